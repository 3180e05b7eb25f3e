#pragma once
// The program's buttons. A press reaches the parent window as the button's
// command id, routed up the parent chain like every command.
#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QWidget>

class QKeyEvent;

namespace controls {

enum ButtonKeyRole { kNoKey = 0, kEscapeKey = 1, kEnterKey = 2 };

// The character after a caption's first "&", upper-cased when a letter; 0 when the
// first "&" ends the caption or is doubled.
char MnemonicOfCaption(const QString& caption);

// Push button with a key role and the mnemonic of its caption.
class RGButton : public QPushButton {
 public:
  RGButton(QWidget* parent, int id, int keyRole, const QString& caption, int x, int y, int w, int h);
  char Mnemonic() const { return mnemonic_; }
  void SetMnemonic(char c) { mnemonic_ = c; }
  int KeyRole() const { return keyRole_; }
  bool IsMnemonicHeld() const;
  // The parent receives the button's command, then the button takes the focus.
  void Click();

 private:
  char mnemonic_ = 0;
  int keyRole_ = kNoKey;
};

// Searches `window`'s children in order (depth first with `searchChildren`) for a
// button with the mnemonic, or the key role, and presses it. A hidden window or a
// window whose first child is hidden finds nothing; hidden and disabled buttons
// are passed over, so keys never run an action the window has switched off.
bool ClickButtonByMnemonic(QWidget* window, char mnemonic, bool searchChildren);
bool ClickButtonByKey(QWidget* window, int keyRole, bool searchChildren);
bool FindButtonByMnemonic(QWidget* window, char mnemonic, bool searchChildren);
bool FindButtonByKey(QWidget* window, int keyRole, bool searchChildren);
// Escape, Enter or Alt+letter pressed in `window`: presses the matching button
// (searching children's children). With `dryRun` only tells whether one would be.
bool PressButtonForKey(QWidget* window, const QKeyEvent& key, bool dryRun);

// Plain glyph button (Add, Remove, Roll, Generate).
class RGTextureButton : public QPushButton {
 public:
  RGTextureButton(QWidget* parent, int id, const QString& caption, int x, int y, int w, int h, int textureId = 441);
  int TextureId() const { return textureId_; }

 private:
  int textureId_;
};

// Makes the button's font smaller (down to 9 pixels) until its caption fits
// inside the button's width.
void ShrinkCaptionToFit(QPushButton& button);

// The context-help cursor of the character and campaign windows: while it shows,
// graphic buttons ignore the mouse.
void SetHelpCursorShown(bool shown);
bool HelpCursorShown();

// Button drawn from a strip of frames: released, pressed, disabled, each w by h.
class RGGraphicButton : public QWidget {
 public:
  RGGraphicButton(QWidget* parent, int id, const QString& caption, int x, int y, int w, int h, const QImage& strip,
                  int firstFrame);
  int State() const { return state_; }
  // Where in the strip the frame now drawn starts.
  int FrameX() const;
  // Answers whether the button was disabled before.
  bool EnableWindow(bool enable);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

 private:
  QImage strip_;
  int firstFrame_;
  int state_ = 0;
};

// Flat caption button that looks raised under the mouse and sunken when pressed.
class RGRaisedButton : public QWidget {
 public:
  RGRaisedButton(QWidget* parent, int id, const QString& caption, int x, int y, int w, int h);
  int State() const { return state_; }
  void EnableWindow(bool enable);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void leaveEvent(QEvent*) override;

 private:
  void SetState(int state);
  int state_ = 0;
};

// Check box in the system's interface font; a click is a command to the parent.
class RGCheckBox : public QCheckBox {
 public:
  RGCheckBox(QWidget* parent, int id, const QString& text, int x, int y, int w, int h);
};

}  // namespace controls
