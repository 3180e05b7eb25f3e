#pragma once
// The two number controls. RGSpinner: an edit field with arrows, kept within an
// optional minimum and maximum (-1: no bound), mirrored into a lent int and
// reported with RGM_SPINCHANGED (lParam the value). RGNumericSpinner: a compact
// box of two or three digits with arrows and optional wrap-around; it reports
// RGM_SPINCHANGED with PackTagged(tag, value), and a page answering -1 refuses it.
#include <QWidget>

#include "platform/qt/response_table.h"

namespace controls {

class RGEdit;
class RGUpDown;

class RGSpinner : public QWidget {
 public:
  RGSpinner(QWidget* parent, int* lentInt, int id, const QString& title, int x, int y, int w, int h, int initialValue,
            int spare = 0);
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

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  int Clamped(int value) const;
  void EvValueChange();
  void EvDeltaPos(int step);
  RGEdit* field_;
  RGUpDown* upDown_;
  int* lent_;
  int spare_;
  int minimum_ = -1;
  int maximum_ = -1;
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

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

 private:
  void EvDeltaPos(int step);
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
};

}  // namespace controls
