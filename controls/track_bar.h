#pragma once
// A number in large type with a slider shown on demand under it: a click on the
// number or on ".." shows or hides the slider. Every finished move of the slider
// reaches the page as RGM_TRACKCHANGED with the position in the high word.
#include <QRect>
#include <QString>
#include <QWidget>

#include "controls/data_edit.h"

class QPushButton;
class QSlider;

namespace controls {

constexpr int kTrackSliderId = 100;
constexpr int kTrackButtonId = 101;

// Challenge ratings by slider position: "1/10" "1/8" "1/6" "1/4" "1/3" "1/2", then 1 upwards.
QString ChallengeRatingName(int position);

class RGTrackBar : public QWidget {
 public:
  RGTrackBar(QWidget* parent, int id, const QString& title, int x, int y, int w, int h);
  void SetRange(int minimum, int maximum);
  void SetPosition(int position);
  int GetPosition() const;
  void SetRuler(int gap);
  void ToggleSlider();
  bool SliderShown() const { return sliderShown_; }
  QSlider* Slider() const { return slider_; }
  QPushButton* Button() const { return button_; }
  // The part above the slider and left of the button, where the value is drawn.
  QRect ClickArea() const { return clickArea_; }
  virtual QString ValueText() const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  virtual QFont ValueFont() const;

 private:
  void EvSliderMoved(int position);
  QSlider* slider_;
  QPushButton* button_;
  bool sliderShown_ = false;
  QRect clickArea_;
};

// The creature pages' challenge-rating track bar: 50 by 35, positions 0 to 75.
class RGTrackCR : public RGTrackBar {
 public:
  RGTrackCR(QWidget* parent, int id, const QString& title, int x, int y);
  QString ValueText() const override;

 protected:
  QFont ValueFont() const override;
};

// A challenge rating shown the same way, without a slider.
class RGDisplayCR : public RGStatic {
 public:
  RGDisplayCR(QWidget* parent, int id, const QString& text, int x, int y, int w, int h, int value = 0);
  // A negative index is ignored and answered as it came.
  int SetCR(int index);
  int GetCR() const { return index_; }

 private:
  int index_ = 0;
};

}  // namespace controls
