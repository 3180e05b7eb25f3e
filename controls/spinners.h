#pragma once
// The two number controls. RGSpinner: an edit field with arrows, kept within an
// optional minimum and maximum (-1: no bound), mirrored into a lent int and
// reported with RGM_SPINCHANGED (lParam the value). RGNumericSpinner: a compact
// box of two or three digits with arrows and optional wrap-around; it reports
// RGM_SPINCHANGED with PackTagged(tag, value), and a page answering -1 refuses it.
// Both take typed numbers (the box once it has the focus, and the mouse wheel):
// a finished entry outside the range is refused with a message naming the range.
#include <QString>
#include <QWidget>

#include "controls/number_entry.h"
#include "platform/qt/response_table.h"

namespace controls {

class RGEdit;
class RGUpDown;

class RGSpinner : public QWidget {
 public:
  RGSpinner(QWidget* parent, int* lentInt, int id, const QString& title, int x, int y, int w, int h, int initialValue,
            int spare = 0);
  ~RGSpinner() override;
  // Off until the owner has filled the control: no reports, no clamping of typing.
  bool notifying = false;

  void SetRange(int minimum, int maximum);
  int Minimum() const { return minimum_; }
  int Maximum() const { return maximum_; }
  // The field's text read as a decimal number (0 when it holds none).
  int GetValue() const;
  void SetValue(int value, bool notify);
  RGEdit* Field() const { return field_; }
  RGUpDown* UpDown() const { return upDown_; }
  // The bounds other than -1.
  NumberRange Range() const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int Clamped(int value) const;
  void EvValueChange();
  // The user finished an entry (Enter, or the field lost the focus).
  void EvEditFinished();
  void EvDeltaPos(int step);
  RGEdit* field_;
  RGUpDown* upDown_;
  int* lent_;
  int spare_;
  int minimum_ = -1;
  int maximum_ = -1;
  // What a refused entry goes back to: the value the field held before the typing began.
  int valueBeforeTyping_ = 0;
  bool refusing_ = false;
};

class RGNumericSpinner : public QWidget, public platform::qt::CommandTarget {
 public:
  enum Mode { kNormal = 0, kReadOnly = 3 };
  enum Option { kWrap = 2, kNoDrag = 4 };

  RGNumericSpinner(QWidget* parent, int id, const QString& title, int x, int y, int mode, int options);
  // Travels in the high word of the control's messages; drops swap only within one tag.
  int tag = 0;

  // Two digits (43 wide) below a maximum of 100, else three (54 wide).
  void SetRange(int minimum, int maximum);
  // Both answer the previous value; neither repaints.
  int SetValue(int value, bool notify);
  int SetValueQuiet(int value);
  int Value() const { return value_; }
  int Minimum() const { return minimum_; }
  int Maximum() const { return maximum_; }
  int Digits() const { return digits_; }
  int Mode() const { return mode_; }
  void MoveTo(int x, int y, int w, int h, bool redraw);
  void Enable();
  void Disable();
  RGUpDown* UpDown() const { return upDown_; }
  // The digits typed since the box took the focus, not yet taken; empty when none.
  const QString& TypedText() const { return typed_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void keyPressEvent(QKeyEvent*) override;
  void focusOutEvent(QFocusEvent*) override;
  void wheelEvent(QWheelEvent*) override;

 private:
  void EvDeltaPos(int step);
  // Takes the typed number as the value when the range holds it; refuses it otherwise.
  void TakeTypedNumber();
  platform::qt::LRESULT EvNumberDrop(platform::qt::LPARAM lParam);
  RGUpDown* upDown_;
  int mode_;
  int options_;
  int minimum_ = 0;
  int maximum_ = 10;
  int value_ = 0;
  int digits_ = 2;
  bool dragging_ = false;
  bool setting_ = false;
  QString typed_;
  int wheelRemainder_ = 0;
};

}  // namespace controls
