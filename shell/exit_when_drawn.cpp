/*
 * Installs a filter on the main window that, at the first paint, queues a zero-delay timer which
 * flushes output and ends the process; ExitWhenDrawnRequested decides whether a caller installs
 * it.
 */
#include "shell/exit_when_drawn.h"

#include <unistd.h>

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

class ExitWhenDrawnFilter : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !queued_) {
      queued_ = true;
      // Once the paint is done and what it queued has run, the start is over.
      QTimer::singleShot(0, [] {
        // _exit skips stdio's own flushing, so buffered output is written here first.
        std::fflush(nullptr);
        ::_exit(0);
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool queued_ = false;
};

}  // namespace

bool ExitWhenDrawnRequested() {
  const char* value = std::getenv("VELLUMAR_EXIT_WHEN_DRAWN");
  return value && *value;
}

void ExitOnceDrawn(QWidget& window) { window.installEventFilter(new ExitWhenDrawnFilter(&window)); }
