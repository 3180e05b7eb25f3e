/*
 * Builds the program's buttons and the keyboard search that presses them. Each button stores a
 * control id, and SendCommand routes that id to the button's parent. The push buttons and the
 * check box send it on Qt's clicked signal; the graphic and raised buttons send it from their own
 * mouse release handlers. WalkButtons serves all four find and click functions, and
 * PressButtonForKey maps Escape, Enter and mnemonic keys onto them. A file-wide help-cursor flag
 * makes the graphic and raised buttons ignore the mouse while it is set.
 */
#include "controls/buttons.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <functional>

#include "controls/bitmap_drawing.h"
#include "controls/control_look.h"
#include "controls/control_messages.h"
#include "controls/key_preprocessing.h"
#include "platform/qt/command_router.h"

namespace controls {
namespace {

bool gHelpCursorShown = false;

// A control without a parent sends nothing.
void SendCommand(QWidget* control) {
  if (control && control->parentWidget()) platform::qt::RouteCommand(control->parentWidget(), ControlIdOf(control));
}

QList<QWidget*> ChildWindows(QWidget* window) {
  QList<QWidget*> children;
  // Children that are windows of their own are left out of the search.
  for (QObject* o : window->children())
    if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) children.append(w);
  return children;
}

bool WalkButtons(QWidget* window, const std::function<bool(const RGButton&)>& matches, bool press, bool searchChildren) {
  if (!window || window->isHidden()) return false;
  const QList<QWidget*> children = ChildWindows(window);
  // When pressing, a window whose first child is hidden counts as inactive, and nothing is
  // pressed.
  if (press && (children.isEmpty() || children.front()->isHidden())) return false;
  for (QWidget* child : children) {
    auto* button = dynamic_cast<RGButton*>(child);
    if (button && matches(*button) && !button->isHidden() && button->isEnabled()) {
      if (press) button->Click();
      return true;
    }
    // Depth first: a match among a child's children is found before any later sibling.
    if (searchChildren && WalkButtons(child, matches, press, true)) return true;
  }
  return false;
}

}  // namespace

char MnemonicOfCaption(const QString& caption) {
  const QString text = caption.left(127);
  const qsizetype amp = text.indexOf(QLatin1Char('&'));
  // Only the first "&" counts: "Save &as" gives 'A', while "R&&D" and "Go&" give 0; an "&" past
  // the 127th character is never seen.
  if (amp < 0 || amp + 1 >= text.size() || text[amp + 1] == QLatin1Char('&')) return 0;
  const QChar c = text[amp + 1];
  if (c.unicode() >= 0x80) return 0;  // no key of the keyboard's letter row
  const char k = static_cast<char>(c.unicode());
  return (k >= 'a' && k <= 'z') ? static_cast<char>(k - 'a' + 'A') : k;
}

RGButton::RGButton(QWidget* parent, int id, int keyRole, const QString& caption, int x, int y, int w, int h)
    : QPushButton(caption, parent), keyRole_(keyRole) {
  SetControlId(this, id);
  setShortcut(QKeySequence());  // the window around the button presses it from the keyboard
  setAutoDefault(false);
  setGeometry(x, y, w, h);
  mnemonic_ = MnemonicOfCaption(caption);
  connect(this, &QPushButton::clicked, this, [this] { SendCommand(this); });
}

bool RGButton::IsMnemonicHeld() const { return mnemonic_ != 0 && IsKeyHeld(static_cast<unsigned char>(mnemonic_)); }

void RGButton::Click() {
  QPointer<RGButton> self(this);
  // The command is sent directly rather than through click(), so the clicked connection does not
  // send it a second time.
  SendCommand(this);
  if (self) self->setFocus();  // the command may have closed the window
}

bool ClickButtonByMnemonic(QWidget* window, char mnemonic, bool searchChildren) {
  return WalkButtons(window, [mnemonic](const RGButton& b) { return b.Mnemonic() == mnemonic; }, true, searchChildren);
}

bool ClickButtonByKey(QWidget* window, int keyRole, bool searchChildren) {
  return WalkButtons(window, [keyRole](const RGButton& b) { return b.KeyRole() == keyRole; }, true, searchChildren);
}

bool FindButtonByMnemonic(QWidget* window, char mnemonic, bool searchChildren) {
  return WalkButtons(window, [mnemonic](const RGButton& b) { return b.Mnemonic() == mnemonic; }, false, searchChildren);
}

bool FindButtonByKey(QWidget* window, int keyRole, bool searchChildren) {
  return WalkButtons(window, [keyRole](const RGButton& b) { return b.KeyRole() == keyRole; }, false, searchChildren);
}

bool PressButtonForKey(QWidget* window, const QKeyEvent& key, bool dryRun) {
  int role = kNoKey;
  if (IsEscapeKey(key)) role = kEscapeKey;
  if (IsEnterKey(key)) role = kEnterKey;
  // Escape and Enter are matched by key role before any mnemonic, and the search reaches the
  // children's children.
  if (role != kNoKey) return dryRun ? FindButtonByKey(window, role, true) : ClickButtonByKey(window, role, true);
  if (const int k = MnemonicKeyOf(key)) {
    const char m = static_cast<char>(k);
    return dryRun ? FindButtonByMnemonic(window, m, true) : ClickButtonByMnemonic(window, m, true);
  }
  return false;
}

RGTextureButton::RGTextureButton(QWidget* parent, int id, const QString& caption, int x, int y, int w, int h,
                                 int textureId)
    : QPushButton(caption, parent), textureId_(textureId) {
  SetControlId(this, id);
  setAutoDefault(false);
  setGeometry(x, y, w, h);
  connect(this, &QPushButton::clicked, this, [this] { SendCommand(this); });
}

void ShrinkCaptionToFit(QPushButton& button) {
  QFont font = button.font();
  // A font sized in points has no pixel size, so one is estimated from its height: a font 16
  // pixels high gives 13.
  if (font.pixelSize() <= 0) font.setPixelSize(QFontMetrics(font).height() * 3 / 4 + 1);
  // The button's frame and margins take a few pixels on either side.
  const int room = button.width() - 8;
  // The font shrinks one pixel at a time and never below 9; an 80-pixel button leaves 72 pixels
  // for the caption.
  while (font.pixelSize() > 9 && QFontMetrics(font).horizontalAdvance(button.text()) > room)
    font.setPixelSize(font.pixelSize() - 1);
  button.setFont(font);
}

void SetHelpCursorShown(bool shown) { gHelpCursorShown = shown; }
bool HelpCursorShown() { return gHelpCursorShown; }

RGGraphicButton::RGGraphicButton(QWidget* parent, int id, const QString& caption, int x, int y, int w, int h,
                                 const QImage& strip, int firstFrame)
    : QWidget(parent), strip_(strip.convertToFormat(QImage::Format_RGB32)), firstFrame_(firstFrame) {
  SetControlId(this, id);
  setWindowTitle(caption);
  setGeometry(x, y, w, h);
}

// Each frame is as wide as the button. The frame is state 0 or 1 while enabled and 2 when
// disabled, counted from firstFrame: a pressed 24-pixel button with firstFrame 3 draws from x 96.
int RGGraphicButton::FrameX() const { return width() * (firstFrame_ + (isEnabled() ? state_ : 2)); }

bool RGGraphicButton::EnableWindow(bool enable) {
  const bool wasDisabled = !isEnabled();
  setEnabled(enable);
  update();
  return wasDisabled;
}

void RGGraphicButton::paintEvent(QPaintEvent*) {
  QImage canvas(size(), QImage::Format_RGB32);
  // Filling with the button face first lets transparent strip pixels show that colour.
  canvas.fill(ButtonFace());
  DrawTransparentBitmap(canvas, strip_, 0, 0, width(), height(), FrameX());
  QPainter(this).drawImage(0, 0, canvas);
}

void RGGraphicButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || HelpCursorShown()) return;
  if (state_ != 1) {
    state_ = 1;
    repaint();
  }
}

void RGGraphicButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int before = state_;
  // The state returns to released even while the help cursor shows, but then without a repaint.
  state_ = 0;
  if (HelpCursorShown()) return;
  QPointer<RGGraphicButton> self(this);
  // Only a release inside the button sends the command; the QPointer covers a command that
  // destroys the button.
  if (rect().contains(event->position().toPoint())) SendCommand(this);
  if (self && before != state_) repaint();
}

RGRaisedButton::RGRaisedButton(QWidget* parent, int id, const QString& caption, int x, int y, int w, int h)
    : QWidget(parent) {
  SetControlId(this, id);
  setWindowTitle(caption.left(127));
  setGeometry(x, y, w, h);
  // Tracking lets mouseMoveEvent see the pointer without a held button, which gives the raised
  // look.
  setMouseTracking(true);
}

void RGRaisedButton::SetState(int state) {
  if (state_ == state) return;
  state_ = state;
  repaint();
}

// States are 0 flat, 1 raised under the mouse, 2 sunken while pressed and 3 disabled with grey
// text. This sets 0 or 3 directly, bypassing SetState, and relies on update() for the repaint.
void RGRaisedButton::EnableWindow(bool enable) {
  update();
  state_ = enable ? 0 : 3;
  setEnabled(enable);
}

void RGRaisedButton::paintEvent(QPaintEvent*) {
  QImage canvas(size(), QImage::Format_RGB32);
  canvas.fill(ButtonFace());
  {
    QPainter painter(&canvas);
    painter.setFont(DisplayFont(14, 600));
    painter.setPen(state_ == 3 ? QColor(0xC0, 0xC0, 0xC0) : FontColor());
    painter.drawText(canvas.rect(), Qt::AlignCenter, windowTitle());
  }
  // The edges shade what the text left on the canvas; the sunken edge also moves the caption one
  // pixel down and right.
  if (state_ == 1) DrawRaisedEdge(canvas, 0, 0, width(), height());
  if (state_ == 2) DrawSunkenEdge(canvas, 0, 0, width(), height());
  QPainter(this).drawImage(0, 0, canvas);
}

void RGRaisedButton::mouseMoveEvent(QMouseEvent* event) {
  if (HelpCursorShown() || state_ == 3) return;
  // Inside the button, a held left button sinks it and no button raises it; outside, it goes flat.
  if (rect().contains(event->position().toPoint()))
    SetState((event->buttons() & Qt::LeftButton) ? 2 : 1);
  else if (state_ == 1 || state_ == 2)
    SetState(0);
}

void RGRaisedButton::leaveEvent(QEvent*) {
  if (state_ == 1 || state_ == 2) SetState(0);
}

void RGRaisedButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || HelpCursorShown() || state_ == 3) return;
  if (rect().contains(event->position().toPoint())) SetState(2);
}

void RGRaisedButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || HelpCursorShown() || state_ == 3) return;
  if (!rect().contains(event->position().toPoint())) return;
  // A release inside leaves the button raised, because the pointer is still over it, before the
  // command goes out.
  SetState(1);
  SendCommand(this);
}

RGCheckBox::RGCheckBox(QWidget* parent, int id, const QString& text, int x, int y, int w, int h)
    : QCheckBox(text, parent) {
  SetControlId(this, id);
  setFont(GuiFont());
  setGeometry(x, y, w, h);
  connect(this, &QCheckBox::clicked, this, [this] { SendCommand(this); });
}

}  // namespace controls
