#include "controls/spinners.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "controls/control_look.h"
#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "controls/up_down.h"
#include "platform/qt/command_router.h"

namespace controls {
namespace {

// Leading blanks, a sign and digits, as a C reader takes them; 0 without digits.
int ReadLeadingNumber(const QString& text) {
  const std::string s = text.left(23).toStdString();
  const long long v = std::strtoll(s.c_str(), nullptr, 10);
  return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

void PaintNumberField(QWidget* w, QColor text) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Base, Qt::black);
  pal.setColor(QPalette::Text, text);
  w->setPalette(pal);
}

}  // namespace

RGSpinner::RGSpinner(QWidget* parent, int* lentInt, int id, const QString& title, int x, int y, int w, int h,
                     int initialValue, int spare)
    : QWidget(parent), lent_(lentInt), spare_(spare) {
  SetControlId(this, id);
  setWindowTitle(title);
  field_ = new RGEdit(this, kSpinnerFieldId, QString::number(initialValue), 2, 2, w - 22, h - 4, 10);
  field_->setFrame(false);
  PaintNumberField(field_, InputColor());
  field_->onChange = [this] { EvValueChange(); };
  upDown_ = new RGUpDown(this, w - 19, 2, 20, h - 2);
  upDown_->onDelta = [this](int step) { EvDeltaPos(step); };
  setFocusProxy(field_);
  setGeometry(x, y, w, h);
  SetRange(-1, -1);
  SetValue(GetValue(), false);
}

void RGSpinner::SetRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
  // Only digits are typed; a minus sign too when nothing bounds the value below.
  const QString pattern = minimum_ == -1 ? QStringLiteral("-?\\d*") : QStringLiteral("\\d*");
  field_->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), field_));
}

int RGSpinner::GetValue() const { return ReadLeadingNumber(field_->text()); }

int RGSpinner::Clamped(int value) const {
  if (minimum_ >= 0 && value < minimum_) value = minimum_;
  if (maximum_ >= 0 && value > maximum_) value = maximum_;
  return value;
}

void RGSpinner::SetValue(int value, bool notify) {
  value = Clamped(value);
  if (notifying && notify) NotifyParent(this, RGM_SPINCHANGED, value);
  upDown_->SetPosition(value);
  field_->WriteText(QString::number(value));
}

void RGSpinner::EvValueChange() {
  if (!notifying) return;
  const int v = GetValue();
  const int c = Clamped(v);
  if (c != v) SetValue(c, true);
  if (lent_) *lent_ = GetValue();
  NotifyParent(this, RGM_SPINCHANGED, GetValue());
  upDown_->SetPosition(c);
}

void RGSpinner::EvDeltaPos(int step) {
  int p = GetValue() + step;
  if (maximum_ != -1 && p > maximum_) p = maximum_;
  if (minimum_ != -1 && p < minimum_) p = minimum_;
  upDown_->SetPosition(p);
  field_->WriteText(QString::number(p));
}

void RGSpinner::resizeEvent(QResizeEvent*) {
  field_->setGeometry(2, 2, width() - 22, height() - 4);
  upDown_->setGeometry(width() - 19, 2, 20, height() - 2);
}

void RGSpinner::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ButtonFace());
  painter.fillRect(QRect(0, 0, width() - 19, 23), QColor(0x80, 0x80, 0x80));
  painter.fillRect(QRect(2, 2, width() - 21, 22), Qt::white);
}

RGNumericSpinner::RGNumericSpinner(QWidget* parent, int id, const QString& title, int x, int y, int mode, int options)
    : QWidget(parent), mode_(mode), options_(options) {
  SetControlId(this, id);
  setWindowTitle(title);
  upDown_ = new RGUpDown(this, 15, 0, 25, 24);
  upDown_->onDelta = [this](int step) { EvDeltaPos(step); };
  upDown_->setEnabled(mode_ != kReadOnly);
  setGeometry(x, y, 40, 24);
  Responses().OnMessage(RGM_NUMBERDROP, [this](WPARAM, LPARAM l) { return EvNumberDrop(l); });
}

void RGNumericSpinner::SetRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
  digits_ = maximum < 100 ? 2 : 3;
  resize(digits_ == 2 ? 43 : 54, 24);
}

int RGNumericSpinner::SetValue(int value, bool notify) {
  setting_ = false;
  const int previous = value_;
  value_ = value;
  if (notify && NotifyParent(this, RGM_SPINCHANGED, PackTagged(tag, value)) == -1) value_ = previous;
  upDown_->SetPosition(value_);
  return previous;
}

int RGNumericSpinner::SetValueQuiet(int value) {
  const int previous = value_;
  value_ = value;
  setting_ = true;
  upDown_->SetPosition(value);
  setting_ = false;
  return previous;
}

void RGNumericSpinner::MoveTo(int x, int y, int w, int h, bool redraw) {
  setGeometry(x, y, w, h);
  if (redraw) update();
}

void RGNumericSpinner::Enable() {
  mode_ = kNormal;
  upDown_->setEnabled(true);
  update();
}

void RGNumericSpinner::Disable() {
  mode_ = kReadOnly;
  upDown_->setEnabled(false);
  update();
}

void RGNumericSpinner::EvDeltaPos(int step) {
  if (setting_) return;
  int p = value_ + step;
  const bool wrap = (options_ & kWrap) != 0;
  if (p > maximum_) p = wrap ? minimum_ : maximum_;
  if (p < minimum_) p = wrap ? maximum_ : minimum_;
  upDown_->SetPosition(p);
  SetValue(p, true);
  update();
}

platform::qt::LRESULT RGNumericSpinner::EvNumberDrop(LPARAM lParam) {
  if (TaggedTag(lParam) != tag) return 0;
  const int previous = SetValueQuiet(TaggedValue(lParam));
  update();
  return previous;
}

void RGNumericSpinner::resizeEvent(QResizeEvent*) { upDown_->setGeometry(width() - 20, 0, 20, 24); }

void RGNumericSpinner::paintEvent(QPaintEvent*) {
  const int r = digits_ == 2 ? 22 : 33;
  QPainter painter(this);
  painter.fillRect(rect(), ButtonFace());
  painter.fillRect(QRect(0, 0, r, 23), QColor(0x80, 0x80, 0x80));
  painter.fillRect(QRect(2, 2, r - 1, 22), Qt::white);
  painter.fillRect(QRect(2, 2, r - 2, 21), Qt::black);
  painter.setPen(InputColor());
  painter.drawText(QRect(2, 2, r - 2, 21), Qt::AlignCenter | Qt::TextSingleLine, QString::number(value_));
}

void RGNumericSpinner::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || (options_ & kNoDrag) || mode_ == kReadOnly) return;
  dragging_ = true;
  mode_ = kNormal;
  update();
}

void RGNumericSpinner::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !dragging_) return;
  dragging_ = false;
  const LPARAM packed = PackTagged(tag, value_);
  const WPARAM id = static_cast<WPARAM>(ControlIdOf(this));
  QWidget* under = QApplication::widgetAt(event->globalPosition().toPoint());
  if (under && under != this) {
    const platform::qt::LRESULT answer = platform::qt::SendMessage(under, RGM_NUMBERDROP, id, packed);
    if (answer > 0) {
      SetValueQuiet(static_cast<int>(answer));
      update();
    }
  }
  platform::qt::SendMessage(parentWidget(), RGM_NUMBERDROP, id, packed);
}

}  // namespace controls
