#pragma once
// The program's one modal dialog for picking one text of a list: a prompt, a
// "Partial Search" field that narrows the list as the user types, and the list.
// Its result is 10 plus the chosen entry's position in the caller's full list,
// whatever the filtering and sorting on screen, or 2 when nothing was chosen.
// Two kinds let the user grow the list, or grow and shrink it, while it is open.
#include <QDialog>
#include <string>
#include <vector>

#include "platform/ui_services.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace controls {

// Dialog templates of the three kinds of box.
constexpr int kInputBoxTemplate = 1003;
constexpr int kInputBoxAddTemplate = 1004;
constexpr int kInputBoxAddRemoveTemplate = 27280;
// A choice the user may put off: "Learn &Later" ends the box with kPickListLater.
constexpr int kInputBoxLaterTemplate = platform::UiServices::kPickListLaterTemplate;

// Command ids of the box's own buttons and controls.
constexpr int kInputBoxAddItem = 295;
constexpr int kInputBoxRemoveItem = 233;
constexpr int kInputBoxList = 1005;
constexpr int kInputBoxSearch = 101;
constexpr int kInputBoxLater = 296;

class TInputBoxDialog : public QDialog {
 public:
  // The box works on its own copy of `items` and writes it back to the caller's
  // list only when it ends with a choice, so Cancel leaves the list as it was.
  TInputBoxDialog(QWidget* parent, int resourceId, std::vector<std::string>& items, const std::string& caption,
                  const std::string& message, bool sorted);

  // Shows the box modally; its result.
  int Execute();

  // Refills the list from the entries holding the search text (ignoring case);
  // the first entry shown becomes current and selected (in the box that also
  // removes, current only).
  void FilterList();
  // A change of the search text: the list refilled with its first entry current.
  void EvSearchChange();
  virtual void CmOk();
  void CmCancel();
  // A button's command.
  virtual void RunCommand(int id);
  // Escape and the close box end the box as Cancel does.
  void reject() override;
  // Down in the search moves into the list, Up on the list's first entry back.
  bool eventFilter(QObject* watched, QEvent* event) override;

  QLineEdit* SearchEdit() const { return search_; }
  QListWidget* ListBox() const { return list_; }
  QPushButton* Button(int id) const;
  // The texts the list shows, top to bottom.
  std::vector<std::string> ShownEntries() const;
  // The entries as the box now holds them (the caller's list gets them on OK).
  const std::vector<std::string>& Entries() const { return entries_; }

 protected:
  // The position in the entries of the selected row; -1 for none.
  int SelectedPosition() const;
  void AddButton(int id, const QString& text, int x, int y, bool isDefault);
  // Ends the box with `result`; the caller's list takes the entries unless it is 2.
  void EndWith(int result);
  std::vector<std::string> entries_;
  bool selectsFirstEntry_ = true;

 private:
  std::vector<std::string>& items_;
  bool sorted_;
  QLabel* message_;
  QLabel* searchLabel_;
  QLineEdit* search_;
  QListWidget* list_;
  std::vector<std::pair<int, QPushButton*>> buttons_;
};

// Adds an "&Add New" button: the user types a new entry, appended to the list.
class TInputBoxAdd : public TInputBoxDialog {
 public:
  TInputBoxAdd(QWidget* parent, int resourceId, std::vector<std::string>& items, const std::string& caption,
               const std::string& message, bool sorted);
  void RunCommand(int id) override;
  void CmAddItem();
};

// Adds "&Add New" and "&Remove"; OK always accepts the edited list, with 10 when
// nothing is selected.
class TInputBoxAddRemove : public TInputBoxDialog {
 public:
  TInputBoxAddRemove(QWidget* parent, int resourceId, std::vector<std::string>& items, const std::string& caption,
                     const std::string& message, bool sorted);
  void CmOk() override;
  void RunCommand(int id) override;
  void CmAddItem();
  void CmRemoveItem();
};

// Asks for the text of a new entry ("Add Item to List", "Enter text:"); false on
// Cancel. Texts are at most 255 characters.
bool AskNewEntry(QWidget* parent, std::string& text);

}  // namespace controls
