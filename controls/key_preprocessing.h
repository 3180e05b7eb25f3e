#pragma once
// Keys reach the windows around the focus before the focus window itself: pages
// and frames see Tab, Escape, Enter and Alt+letter first, walking from the focus
// window up through its parents, and the first that takes the key consumes it.
class QKeyEvent;
class QWidget;

namespace controls {

class KeyPreProcessor {
 public:
  virtual ~KeyPreProcessor() = default;
  // True when the key was taken. With `dryRun` nothing is done: the answer says
  // whether it would be taken (so that menu shortcuts do not claim the key first).
  virtual bool PreProcessKey(QKeyEvent& key, bool dryRun) = 0;
};

// A window that ends its own edit with Enter and Escape (an in-place cell
// editor): while the focus is in it, the pages and frames around it leave those
// two keys alone, so Enter ends the edit and not the window. A list that acts
// on Return (list_keys.h) keeps Return the same way.
class EditKeyOwner {
 public:
  virtual ~EditKeyOwner() = default;
};

// Installs the application-wide filter once; every page and frame calls it.
void InstallKeyPreProcessing();

// True while the key with this code (upper-case letter or digit) is held down.
bool IsKeyHeld(int keyCode);

// The Windows-style key of an Alt+key press: the low byte of a letter or digit key, else 0.
int MnemonicKeyOf(const QKeyEvent& key);
bool IsEscapeKey(const QKeyEvent& key);
bool IsEnterKey(const QKeyEvent& key);
bool IsTabKey(const QKeyEvent& key);  // Tab and Shift+Tab alike

}  // namespace controls
