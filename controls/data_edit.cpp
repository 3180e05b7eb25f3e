/*
 * RGDataEdit wraps a frameless RGEdit that fills it and reports to its page. Each text change
 * sends RGM_EDITCHANGED with 0, unless SetText asked for silence. Leaving the field after a change
 * sends the report once more, with kEditLeftAfterChange. RGStatic paints one line of text, cut to
 * 255 characters, in the display font on the button face.
 */
#include "controls/data_edit.h"

#include <QPainter>

#include "controls/control_look.h"
#include "controls/control_messages.h"

namespace controls {

RGEdit::RGEdit(QWidget* parent, int id, const QString& text, int x, int y, int w, int h, int textLimit)
    : QLineEdit(parent) {
  SetControlId(this, id);
  setMaxLength(textLimit);
  setGeometry(x, y, w, h);
  setText(text);
  // textChanged fires for typed and programmatic changes alike.
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (onChange) onChange();
  });
}

void RGEdit::WriteText(const QString& text) {
  // setText with an equal text emits no textChanged, so onChange is called directly and the write
  // is still reported.
  if (this->text() == text) {
    if (onChange) onChange();
  } else {
    setText(text);
  }
}

void RGEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  changed_ = false;
}

void RGEdit::focusOutEvent(QFocusEvent* event) {
  if (changed_) {
    changed_ = false;  // one report per change, however often the window loses the focus
    // NotifyParent is given the owner, so the report goes to the owner's parent with the owner's
    // id: for a data edit, that is its page.
    if (QWidget* owner = parentWidget()) NotifyParent(owner, RGM_EDITCHANGED, kEditLeftAfterChange);
  }
  QLineEdit::focusOutEvent(event);
}

RGDataEdit::RGDataEdit(QWidget* parent, int id, const QString& defaultText, const QString& initialText, int x, int y,
                       int w, int h, int textLimit)
    : QWidget(parent), defaultText_(defaultText) {
  SetControlId(this, id);
  setWindowTitle(initialText);
  setGeometry(x, y, w, h);
  field_ = new RGEdit(this, kDataEditFieldId, initialText, 0, 0, w, h, textLimit);
  field_->setFrame(false);
  field_->onChange = [this] { EvEditChange(); };
  setFocusProxy(field_);
}

void RGDataEdit::EvEditChange() {
  field_->SetChanged(true);
  if (notify_) NotifyParent(this, RGM_EDITCHANGED, 0);
}

bool RGDataEdit::SetText(const QString& text, bool notify) {
  // notify_ holds only for this write and is true again afterward. A silent write still marks the
  // field changed.
  notify_ = notify;
  field_->WriteText(text);
  notify_ = true;
  return true;
}

void RGDataEdit::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  field_->setGeometry(0, 0, width(), height());
}

RGStatic::RGStatic(QWidget* parent, int id, const QString& text, int x, int y, int w, int h, int value)
    : QWidget(parent), text_(text.left(255)), value_(value) {
  SetControlId(this, id);
  setGeometry(x, y, w, h);
}

void RGStatic::SetText(const QString& text) {
  text_ = text.left(255);
  repaint();
}

void RGStatic::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ButtonFace());
  painter.setFont(DisplayFont(fontHeight_, QFont::Normal));
  painter.setPen(FontColor());
  painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text_);
}

}  // namespace controls
