#include "platform/qt/modal_run.h"

#include <QApplication>
#include <QEvent>
#include <QDialog>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <utility>
#include <vector>

namespace platform::qt {

namespace {

struct Run {
  const ModalRun* run;
  QPointer<QWidget> window;
  std::function<void()> cancel;
  bool cancelled = false;
};

struct PutOff {
  QPointer<QObject> context;
  std::function<void()> action;
};

// The runs on the stack, the outermost first, and what waits for their end.
std::vector<Run>& Runs() {
  static std::vector<Run> runs;
  return runs;
}

std::vector<PutOff>& Waiting() {
  static std::vector<PutOff> waiting;
  return waiting;
}

// The widget is a run's window or lies in one, also in a window of its own (a list's pop-up).
bool InsideARun(const QWidget& widget) {
  for (const QWidget* w = &widget; w; w = w->parentWidget())
    for (const Run& run : Runs())
      if (run.window == w) return true;
  return false;
}

// The document windows (the main frame, the MDI children) whose close waits for
// the runs; the windows of the runs themselves, their popups and tips close freely.
bool CloseWaits(const QWidget& widget) {
  const bool documentWindow =
      qobject_cast<const QMdiSubWindow*>(&widget) || (widget.isWindow() && widget.windowType() == Qt::Window);
  return documentWindow && !InsideARun(widget);
}

// Present while runs are on the stack: holds the closes of document windows.
class CloseHolder : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Close || Runs().empty() || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!CloseWaits(*widget)) return false;
    event->ignore();
    QPointer<QWidget> target(widget);
    PutOffWhileModal(*widget, [target] {
      if (target) target->close();
    });
    return true;
  }
};

std::unique_ptr<CloseHolder>& Holder() {
  static std::unique_ptr<CloseHolder> holder;
  return holder;
}

void RunWaiting() {
  // A run begun since (a question of another put-off action) ends first.
  if (!Runs().empty()) {
    ModalRun::CancelAll();
    return;
  }
  std::vector<PutOff> waiting;
  waiting.swap(Waiting());
  for (PutOff& putOff : waiting)
    if (putOff.context) putOff.action();
}

}  // namespace

ModalRun::ModalRun(QWidget& window, std::function<void()> cancel) {
  if (!window.isVisible() && window.windowModality() == Qt::NonModal) window.setWindowModality(Qt::ApplicationModal);
  if (Runs().empty() && qApp) {
    Holder() = std::make_unique<CloseHolder>();
    qApp->installEventFilter(Holder().get());
  }
  Runs().push_back({this, &window, std::move(cancel)});
}

ModalRun::~ModalRun() {
  std::erase_if(Runs(), [this](const Run& run) { return run.run == this; });
  if (!Runs().empty()) return;
  Holder().reset();
  // The caller of the last run still holds its windows until it returns to the event loop.
  if (!Waiting().empty()) QTimer::singleShot(0, qApp, RunWaiting);
}

bool ModalRun::Any() { return !Runs().empty(); }

void ModalRun::CancelAll() {
  for (std::size_t i = Runs().size(); i-- > 0;) {
    // A cancel may end runs and so change the list: it is read afresh each time.
    if (i >= Runs().size() || Runs()[i].cancelled) continue;
    Runs()[i].cancelled = true;
    const std::function<void()> cancel = Runs()[i].cancel;
    if (cancel) cancel();
  }
}

int RunModal(QDialog& dialog) {
  const ModalRun run(dialog, [&dialog] { dialog.reject(); });
  return dialog.exec();
}

bool ClosePutOff() { return !Waiting().empty(); }

bool PutOffWhileModal(QObject& context, std::function<void()> action) {
  if (Runs().empty()) return false;
  Waiting().push_back({&context, std::move(action)});
  ModalRun::CancelAll();
  return true;
}

}  // namespace platform::qt
