/*
 * Implements the two number controls. RGSpinner keeps its number as text in an RGEdit: typing in
 * range goes at once to the lent int and the parent, and a finished entry outside the range is
 * refused and set back to the value held when the focus came. RGNumericSpinner keeps value_ itself
 * and draws it, gathers typed digits in typed_ until Enter, focus loss or a step, and reports each
 * change to its parent, which may refuse it. Dragging one box onto another of the same tag swaps
 * their values through RGM_NUMBERDROP.
 */
#include "controls/spinners.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>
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
  // Only the first 23 characters are read; strtoll stops at the first non-digit and saturates on
  // overflow, then the clamp fits int: " -12ab" gives -12, "ab" 0, "99999999999" INT_MAX.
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
  field_->installEventFilter(this);
  connect(field_, &QLineEdit::editingFinished, this, [this] { EvEditFinished(); });
  upDown_ = new RGUpDown(this, w - 19, 2, 20, h - 2);
  upDown_->onDelta = [this](int step) { EvDeltaPos(step); };
  setFocusProxy(field_);
  setGeometry(x, y, w, h);
  SetRange(-1, -1);
  // Rewrites the start value as the field reads it and records it as the value to go back to,
  // without a report.
  SetValue(GetValue(), false);
}

RGSpinner::~RGSpinner() {
  // A field that has the focus ends its entry while the window goes: nothing is left to hear it.
  field_->disconnect(this);
  field_->removeEventFilter(this);
}

void RGSpinner::SetRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
  // Digits and a leading minus sign: a number below the range is refused whole
  // when the entry ends, never read without its sign.
  if (!field_->validator())
    field_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?\\d*")), field_));
}

NumberRange RGSpinner::Range() const {
  NumberRange range;
  // -1 on either side leaves that side open: SetRange(0, -1) gives a minimum of 0 and no maximum.
  if (minimum_ != -1) range.minimum = minimum_;
  if (maximum_ != -1) range.maximum = maximum_;
  return range;
}

int RGSpinner::GetValue() const { return ReadLeadingNumber(field_->text()); }

int RGSpinner::Clamped(int value) const {
  const NumberRange range = Range();
  // With range 1..20, 25 becomes 20 and -3 becomes 1; an open side lets any value through.
  if (range.minimum && value < *range.minimum) value = *range.minimum;
  if (range.maximum && value > *range.maximum) value = *range.maximum;
  return value;
}

void RGSpinner::SetValue(int value, bool notify) {
  // Each value set from code is clamped first and becomes the one a refused entry goes back to.
  value = Clamped(value);
  valueBeforeTyping_ = value;
  // The parent hears the value only when both notifying and this call's notify are set, and before
  // the field shows it.
  if (notifying && notify) NotifyParent(this, RGM_SPINCHANGED, value);
  upDown_->SetPosition(value);
  field_->WriteText(QString::number(value));
}

void RGSpinner::EvValueChange() {
  if (!notifying) return;
  // A lone minus sign is a number not yet typed.
  if (field_->text().trimmed() == QStringLiteral("-")) return;
  const int v = GetValue();
  // A number outside the range is not taken while it is typed ("2" on the way
  // to "25" is); finishing the entry refuses it.
  if (!Range().Holds(v)) return;
  if (lent_) *lent_ = v;
  NotifyParent(this, RGM_SPINCHANGED, v);
  upDown_->SetPosition(v);
}

void RGSpinner::EvEditFinished() {
  // While a refusal's message is up and the old value is written back, any further end of the
  // entry is ignored.
  if (!notifying || refusing_) return;
  const int v = GetValue();
  if (Range().Holds(v) && field_->text().trimmed() != QStringLiteral("-")) {
    valueBeforeTyping_ = v;
    return;
  }
  refusing_ = true;
  RefuseNumber(windowTitle(), Range());
  // Restores and reports the earlier value, since typing may have reported in-range numbers on the
  // way: in 1..20, typing "25" reported 2 before being refused.
  SetValue(valueBeforeTyping_, true);
  refusing_ = false;
}

bool RGSpinner::eventFilter(QObject* watched, QEvent* event) {
  // Each focus-in keeps the current value to go back to, except while refusing, so the focus
  // returning from the message cannot record the refused number.
  if (watched == field_ && event->type() == QEvent::FocusIn && !refusing_) valueBeforeTyping_ = GetValue();
  return QWidget::eventFilter(watched, event);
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
  // The arrows end at the box's right edge, so none of their border is cut off.
  upDown_->setGeometry(width() - 20, 2, 20, height() - 2);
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
  // Clicked or tabbed into, the box takes typed digits.
  setFocusPolicy(Qt::StrongFocus);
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
  // A parent answering -1 refuses the change: at 5, a refused step to 6 leaves 5, and the arrows
  // show whichever value stayed.
  if (notify && NotifyParent(this, RGM_SPINCHANGED, PackTagged(tag, value)) == -1) value_ = previous;
  upDown_->SetPosition(value_);
  return previous;
}

int RGNumericSpinner::SetValueQuiet(int value) {
  const int previous = value_;
  value_ = value;
  // While set, EvDeltaPos ignores any step the arrows report as their position is moved.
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
  // The arrows, the arrow keys and the wheel step from the value; half-typed digits go.
  typed_.clear();
  int p = value_ + step;
  const bool wrap = (options_ & kWrap) != 0;
  // Past an end the value stops there, or with kWrap jumps to the other end: in 0..10, 10 plus one
  // gives 0 with kWrap and 10 without.
  if (p > maximum_) p = wrap ? minimum_ : maximum_;
  if (p < minimum_) p = wrap ? maximum_ : minimum_;
  upDown_->SetPosition(p);
  SetValue(p, true);
  update();
}

platform::qt::LRESULT RGNumericSpinner::EvNumberDrop(LPARAM lParam) {
  // Only a box of the same tag takes the drop: it takes the dragged value quietly and answers its
  // own previous value for the dragged box to take.
  if (TaggedTag(lParam) != tag) return 0;
  const int previous = SetValueQuiet(TaggedValue(lParam));
  update();
  return previous;
}

void RGNumericSpinner::keyPressEvent(QKeyEvent* event) {
  if (mode_ == kReadOnly) {
    QWidget::keyPressEvent(event);
    return;
  }
  const QString text = event->text();
  // Room for a sign and one digit more than the larger bound has: whatever is
  // typed past that could only be refused as well.
  const qsizetype longest =
      QString::number(std::max(std::llabs(minimum_), std::llabs(maximum_))).size() + 2;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // With nothing typed, Enter and Escape go on to the base handler.
      if (typed_.isEmpty()) break;
      TakeTypedNumber();
      return;
    case Qt::Key_Escape:
      if (typed_.isEmpty()) break;
      typed_.clear();
      update();
      return;
    case Qt::Key_Backspace:
      typed_.chop(1);
      update();
      return;
    case Qt::Key_Up:
    case Qt::Key_Down:
      EvDeltaPos(event->key() == Qt::Key_Up ? 1 : -1);
      return;
    default:
      // In -5..120 the larger magnitude 120 has 3 digits, so up to 5 characters are kept; isDigit
      // accepts any script's digits, and the bound at '9' keeps only 0 to 9.
      if (text.size() == 1 && text[0].isDigit() && text[0].unicode() <= '9' && typed_.size() < longest) {
        typed_ += text;
        update();
        return;
      }
      if (text == QStringLiteral("-") && typed_.isEmpty()) {
        typed_ = text;
        update();
        return;
      }
      break;
  }
  QWidget::keyPressEvent(event);
}

void RGNumericSpinner::focusOutEvent(QFocusEvent* event) {
  if (!typed_.isEmpty()) TakeTypedNumber();
  QWidget::focusOutEvent(event);
  update();
}

void RGNumericSpinner::TakeTypedNumber() {
  // typed_ is emptied first, so a refused entry is dropped and a focus loss during the refusal's
  // message finds nothing left to take.
  const QString typed = std::exchange(typed_, QString());
  update();
  const std::optional<long long> number = ReadWholeNumber(typed);
  if (!number) return;  // a lone minus sign: nothing was typed
  const NumberRange range{minimum_, maximum_};
  if (!range.Holds(*number)) {
    RefuseNumber(windowTitle(), range);
    return;
  }
  if (*number == value_) return;
  SetValue(static_cast<int>(*number), true);
}

void RGNumericSpinner::wheelEvent(QWheelEvent* event) {
  if (mode_ == kReadOnly) {
    QWidget::wheelEvent(event);
    return;
  }
  // One step a notch (120); finer wheels gather their turns into notches.
  wheelRemainder_ += event->angleDelta().y();
  // The remainder keeps its sign: deltas of 60 and 60 give one step on the second; -150 gives one
  // step down and leaves -30.
  const int steps = wheelRemainder_ / 120;
  wheelRemainder_ %= 120;
  for (int i = 0; i < std::abs(steps); ++i) EvDeltaPos(steps > 0 ? 1 : -1);
  event->accept();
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
  painter.drawText(QRect(2, 2, r - 2, 21), Qt::AlignCenter | Qt::TextSingleLine,
                   typed_.isEmpty() ? QString::number(value_) : typed_);
  // The box that takes typing shows it with a frame in the digits' colour.
  if (hasFocus()) painter.drawRect(QRect(2, 2, r - 3, 20));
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
    // The widget under the pointer hears the drop first, with this box's id and its tagged value.
    const platform::qt::LRESULT answer = platform::qt::SendMessage(under, RGM_NUMBERDROP, id, packed);
    // Only a positive answer is taken, so a box whose previous value was 0 does not give it back.
    if (answer > 0) {
      SetValueQuiet(static_cast<int>(answer));
      update();
    }
  }
  // The parent hears of every drop, whether or not a widget took it.
  platform::qt::SendMessage(parentWidget(), RGM_NUMBERDROP, id, packed);
}

}  // namespace controls
