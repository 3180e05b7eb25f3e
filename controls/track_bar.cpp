/*
 * Draws a value in large type above a slider that stays hidden until a click on the value or on
 * the ".." button toggles it. Each finished slider move repaints the value and reports the
 * position to the parent page. RGTrackCR replaces the drawn text and font through the virtual
 * ValueText and ValueFont to show challenge-rating names. RGDisplayCR shows those same names in a
 * static control.
 */
#include "controls/track_bar.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>

#include "controls/control_look.h"
#include "controls/control_messages.h"

namespace controls {

// Positions 0 to 5 map to the six fractions; from 6 upward the name is the position less 5, so 6
// gives "1" and 75 gives "70".
QString ChallengeRatingName(int position) {
  static const char* const kFractions[] = {"1/10", "1/8", "1/6", "1/4", "1/3", "1/2"};
  if (position >= 0 && position < 6) return QString::fromLatin1(kFractions[position]);
  return QString::number(position - 5);
}

// The slider takes the bottom 15 pixels and the button sits at the right edge just above it. The
// click area is what is left; for a 50 by 35 bar that is 35 by 20.
RGTrackBar::RGTrackBar(QWidget* parent, int id, const QString& title, int x, int y, int w, int h) : QWidget(parent) {
  SetControlId(this, id);
  setWindowTitle(title);
  setGeometry(x, y, w, h);
  slider_ = new QSlider(Qt::Horizontal, this);
  SetControlId(slider_, kTrackSliderId);
  slider_->setGeometry(0, h - 15, w, 15);
  slider_->setRange(1, 100);
  slider_->hide();
  button_ = new QPushButton(QStringLiteral(".."), this);
  SetControlId(button_, kTrackButtonId);
  button_->setGeometry(w - 14, h - 30, 14, 15);
  button_->setFocusPolicy(Qt::NoFocus);
  clickArea_ = QRect(0, 0, w - 15, h - 15);
  connect(button_, &QPushButton::clicked, this, [this] { ToggleSlider(); });
  // Line and page steps and the released thumb are reported; dragging the thumb is not.
  connect(slider_, &QSlider::actionTriggered, this, [this](int action) {
    switch (action) {
      case QAbstractSlider::SliderSingleStepAdd:
      case QAbstractSlider::SliderSingleStepSub:
      case QAbstractSlider::SliderPageStepAdd:
      case QAbstractSlider::SliderPageStepSub:
        EvSliderMoved(slider_->sliderPosition());
        break;
      default:
        break;
    }
  });
  connect(slider_, &QSlider::sliderReleased, this, [this] { EvSliderMoved(slider_->sliderPosition()); });
}

void RGTrackBar::SetRange(int minimum, int maximum) { slider_->setRange(minimum, maximum); }
void RGTrackBar::SetPosition(int position) {
  slider_->setValue(position);
  update();
}
// sliderPosition follows the thumb even while it is being dragged, before the value is set.
int RGTrackBar::GetPosition() const { return slider_->sliderPosition(); }

void RGTrackBar::SetRuler(int gap) {
  slider_->setTickInterval(gap);
  slider_->setTickPosition(QSlider::TicksBelow);
}

void RGTrackBar::ToggleSlider() {
  sliderShown_ = !sliderShown_;
  slider_->setVisible(sliderShown_);
  // Only hiding asks the parent to repaint the bar's rectangle.
  if (!sliderShown_ && parentWidget()) parentWidget()->update(geometry());
}

void RGTrackBar::EvSliderMoved(int position) {
  slider_->setValue(position);
  update();
  if (parentWidget()) parentWidget()->update(geometry());
  // Multiplying by 65536 puts the position in the high word with a zero low word; position 7 sends
  // 458752.
  NotifyParent(this, RGM_TRACKCHANGED, static_cast<LPARAM>(position) * 65536);
}

QString RGTrackBar::ValueText() const { return QString::number(GetPosition()); }
QFont RGTrackBar::ValueFont() const { return DisplayFont(18, QFont::Bold); }

void RGTrackBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QString text = ValueText();
  QFont font = ValueFont();
  // A long value ("1/10") is drawn smaller rather than cut by the button beside it.
  while (font.pixelSize() > 9 && QFontMetrics(font).horizontalAdvance(text) > clickArea_.width())
    font.setPixelSize(font.pixelSize() - 1);
  painter.setFont(font);
  painter.setPen(FontColor());
  painter.drawText(clickArea_, Qt::AlignCenter | Qt::TextSingleLine, text);
}

void RGTrackBar::mousePressEvent(QMouseEvent* event) {
  // Only left clicks inside the click area toggle the slider; the slider and the button take their
  // own clicks.
  if (event->button() == Qt::LeftButton && clickArea_.contains(event->position().toPoint())) ToggleSlider();
}

RGTrackCR::RGTrackCR(QWidget* parent, int id, const QString& title, int x, int y)
    : RGTrackBar(parent, id, title, x, y, 50, 35) {
  // Positions 0 to 75 run from "1/10" to "70", with a tick every 4 positions.
  SetRange(0, 75);
  SetRuler(4);
}

QString RGTrackCR::ValueText() const { return ChallengeRatingName(GetPosition()); }
QFont RGTrackCR::ValueFont() const { return DisplayFont(18, QFont::Normal); }

RGDisplayCR::RGDisplayCR(QWidget* parent, int id, const QString& text, int x, int y, int w, int h, int value)
    : RGStatic(parent, id, text, x, y, w, h, value) {}

// The stored index is what GetCR answers; the shown text becomes the rating's name.
int RGDisplayCR::SetCR(int index) {
  if (index < 0) return index;
  index_ = index;
  SetText(ChallengeRatingName(index));
  return index;
}

}  // namespace controls
