#include "platform/qt/command_router.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace platform::qt {
namespace {

CommandTarget* gApplicationTarget = nullptr;
// Clients within clients are followed this deep, so that a loop cannot hang the road.
constexpr int kMostClients = 4;

template <class Visit>
bool WalkRoad(QWidget* start, Visit&& visit) {
  CommandTarget* passed = nullptr;  // the last window on the road
  for (QWidget* w = start; w; w = w->parentWidget()) {
    auto* target = dynamic_cast<CommandTarget*>(w);
    if (!target) continue;
    if (CommandTarget* client = target->RouteClient(); client && client != passed) {
      // A client that has clients of its own (the MDI client's active child and
      // that child's view) lets the innermost answer first.
      CommandTarget* chain[kMostClients];
      int depth = 0;
      for (CommandTarget* c = client; c && c != passed && depth < kMostClients; c = c->RouteClient()) chain[depth++] = c;
      for (int i = depth - 1; i >= 0; --i)
        if (visit(*chain[i])) return true;
    }
    if (visit(*target)) return true;
    passed = target;
  }
  return gApplicationTarget && visit(*gApplicationTarget);
}

}  // namespace

void SetApplicationTarget(CommandTarget* target) { gApplicationTarget = target; }
CommandTarget* ApplicationTarget() { return gApplicationTarget; }

namespace {

bool IsMenu(const QWidget* widget) { return qobject_cast<const QMenuBar*>(widget) || qobject_cast<const QMenu*>(widget); }

// The last widget to hold the keyboard that is no menu: a menu bar opened with
// Alt and a letter takes the keyboard from it until the menu closes.
QPointer<QWidget>& KeyboardBeforeMenus() {
  static QPointer<QWidget> widget;
  static bool watching = false;
  if (!watching && qApp) {
    watching = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
      if (now && !IsMenu(now)) widget = now;
    });
  }
  return widget;
}

}  // namespace

QWidget* RouteStart(QWidget* frame) {
  QWidget* focus = QApplication::focusWidget();
  QPointer<QWidget>& before = KeyboardBeforeMenus();
  if (focus && !IsMenu(focus)) before = focus;
  // The menus act on what had the keyboard before they took it, as they do when opened by a click.
  if (focus && IsMenu(focus)) focus = before;
  if (focus && frame && (focus == frame || frame->isAncestorOf(focus))) return focus;
  return frame;
}

bool RouteCommand(QWidget* start, int id) {
  return WalkRoad(start, [id](CommandTarget& t) { return t.Responses().RunCommand(id); });
}

CommandEnabler RouteEnabler(QWidget* start, int id) {
  CommandEnabler enabler;
  enabler.id = id;
  bool decided = WalkRoad(start, [&](CommandTarget& t) {
    if (t.Responses().RunEnabler(enabler)) return true;
    return t.Responses().HasCommand(id);
  });
  if (!decided) enabler.enabled = false;
  return enabler;
}

LRESULT SendMessage(QWidget* target, unsigned message, WPARAM wParam, LPARAM lParam) {
  auto* t = dynamic_cast<CommandTarget*>(target);
  return t ? t->Responses().RunMessage(message, wParam, lParam) : 0;
}

void PostMessage(QWidget* target, unsigned message, WPARAM wParam, LPARAM lParam) {
  if (!target) return;
  QPointer<QWidget> guard(target);
  QTimer::singleShot(0, target, [guard, message, wParam, lParam] {
    if (guard) SendMessage(guard, message, wParam, lParam);
  });
}

}  // namespace platform::qt
