#include "controls/key_preprocessing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QWidget>
#include <set>

#include "controls/list_keys.h"

namespace controls {
namespace {

class KeyFilter : public QObject {
 public:
  using QObject::QObject;
  std::set<int> held;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (type == QEvent::KeyRelease) {
      if (!key->isAutoRepeat()) held.erase(key->key());
      return false;
    }
    // A key the focus window ignores travels on to its parents; it is looked at once.
    QWidget* focus = QApplication::focusWidget();
    if (focus ? widget != focus : !widget->isWindow()) return false;
    if (type == QEvent::KeyPress && !key->isAutoRepeat()) held.insert(key->key());
    const bool dryRun = type == QEvent::ShortcutOverride;
    // An MDI child without a focusable control leaves the focus on its frame: the
    // child still sees the keys first, as the window the user is working in.
    QWidget* first = widget;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(widget); frame && frame->widget()) first = frame->widget();
    const bool editKey = IsEnterKey(*key) || IsEscapeKey(*key);
    // A modal window's keys are its own: Return in a pick list must not press its owner's OK.
    for (QWidget* w = first; w; w = w->isWindow() && w->isModal() ? nullptr : w->parentWidget()) {
      if (editKey && dynamic_cast<EditKeyOwner*>(w)) return false;
      if (IsEnterKey(*key) && ListTakesReturn(*w)) return false;
      if (auto* pre = dynamic_cast<KeyPreProcessor*>(w); pre && pre->PreProcessKey(*key, dryRun)) {
        if (dryRun) key->accept();  // the key comes as a key press instead of a shortcut
        return true;
      }
    }
    return false;
  }
};

KeyFilter* gFilter = nullptr;

}  // namespace

void InstallKeyPreProcessing() {
  if (gFilter || !QCoreApplication::instance()) return;
  gFilter = new KeyFilter(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(gFilter);
}

bool IsKeyHeld(int keyCode) { return gFilter && gFilter->held.count(keyCode) != 0; }

int MnemonicKeyOf(const QKeyEvent& key) {
  if (!(key.modifiers() & Qt::AltModifier)) return 0;
  const int k = key.key();
  if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) return k;
  return 0;
}

bool IsEscapeKey(const QKeyEvent& key) { return key.key() == Qt::Key_Escape && !(key.modifiers() & Qt::AltModifier); }

bool IsEnterKey(const QKeyEvent& key) {
  return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && !(key.modifiers() & Qt::AltModifier);
}

bool IsTabKey(const QKeyEvent& key) {
  return (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) &&
         !(key.modifiers() & (Qt::AltModifier | Qt::ControlModifier));
}

}  // namespace controls
