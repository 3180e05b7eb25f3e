#pragma once
// A drop-down list without an edit field, unsorted, that tells its page when its
// list closes: pages act on the entry the user settled on, not on every entry
// the list passes over while it is open.
#include <QComboBox>
#include <functional>

namespace controls {

class RGDropDownBox : public QComboBox {
 public:
  // Entries are cut to `textLimit` characters.
  RGDropDownBox(QWidget* parent, int id, int x, int y, int w, int textLimit = 100);

  // Appends an entry; its position.
  int AddString(const QString& text);
  // Selects the first entry whose whole text equals `text` without regard to case;
  // its position, or -1 (and no selection) when none does.
  int SelectString(const QString& text);
  // The selected entry's text; empty without a selection.
  QString SelectedText() const { return currentIndex() < 0 ? QString() : currentText(); }

  // Runs when the list closes, and when a key or the wheel picks an entry while
  // it is closed: what a closed list shows is what its page has stored.
  std::function<void()> onCloseUp;

  void showPopup() override;
  void hidePopup() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int textLimit_;
  // A click or Enter in the open list is being handled: Qt closes the list
  // before it makes the entry chosen current.
  bool choosingInList_ = false;
  // The close-up waits for the entry chosen in the list to become current.
  bool closeUpPending_ = false;
};

}  // namespace controls
