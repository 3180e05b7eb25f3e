/*
 * Ties the process mailbox to the Qt event loop. IntercomOpen watches the mailbox's notify handle
 * with a socket notifier parented to the window and posts WM_INTERCOM to that window when
 * notifications are taken. IntercomClose deletes that notifier and closes the mailbox.
 */
#include "platform/qt/intercom_notifier.h"

#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>

#include "platform/intercom.h"
#include "platform/qt/command_router.h"

namespace platform::qt {

namespace {
QPointer<QSocketNotifier>& Notifier() {
  static QPointer<QSocketNotifier> notifier;
  return notifier;
}
}  // namespace

int IntercomOpen(QWidget* window) {
  // Closing first means a second open replaces the earlier notifier and mailbox half rather than
  // adding to them.
  IntercomClose();
  IntercomMailbox& mailbox = ProcessIntercom();
  mailbox.Open(CurrentIntercomPlace());
  if (!window || mailbox.NotifyHandle() < 0) return 0;
  auto* notifier = new QSocketNotifier(mailbox.NotifyHandle(), QSocketNotifier::Read, window);
  QPointer<QWidget> owner(window);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [owner] {
    if (ProcessIntercom().TakeNotifications() > 0 && owner) PostMessage(owner, WM_INTERCOM);
  });
  Notifier() = notifier;
  return 0;
}

int IntercomClose() {
  delete Notifier().data();
  Notifier() = nullptr;
  return ProcessIntercom().Close();
}

}  // namespace platform::qt
