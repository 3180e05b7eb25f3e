#pragma once
// Edit fields that report to their page: RGDataEdit on every change of its text,
// its inner RGEdit once more when the user leaves the field after a change.
#include <QLineEdit>
#include <QWidget>
#include <functional>

namespace controls {

constexpr int kDataEditFieldId = 278;
constexpr int kSpinnerFieldId = 275;

// Plain edit field; its owner is its parent, the owner's parent the page.
class RGEdit : public QLineEdit {
 public:
  RGEdit(QWidget* parent, int id, const QString& text, int x, int y, int w, int h, int textLimit);
  bool Changed() const { return changed_; }
  void SetChanged(bool changed) { changed_ = changed; }
  // Writes the text; the change handler runs at once, even when the text is the same.
  void WriteText(const QString& text);
  // Runs on every change of the text, typed or written.
  std::function<void()> onChange;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool changed_ = false;
};

class RGDataEdit : public QWidget {
 public:
  RGDataEdit(QWidget* parent, int id, const QString& defaultText, const QString& initialText, int x, int y, int w,
             int h, int textLimit);
  RGEdit* Field() const { return field_; }
  const QString& DefaultText() const { return defaultText_; }
  // With notify false the page hears nothing of this change.
  bool SetText(const QString& text, bool notify);
  QString GetText() const { return field_->text(); }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void EvEditChange();
  RGEdit* field_;
  QString defaultText_;
  bool notify_ = true;
};

// Owner-drawn text in the display font.
class RGStatic : public QWidget {
 public:
  RGStatic(QWidget* parent, int id, const QString& text, int x, int y, int w, int h, int value = 0);
  void SetText(const QString& text);
  QString Text() const { return text_; }
  int Value() const { return value_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString text_;
  int fontHeight_ = 14;
  int value_;
};

}  // namespace controls
