/*
 * Relays intercom messages to the MDI client's windows: the client answers WM_INTERCOM by
 * receiving the waiting message and sending it, as a pointer in lParam, to each of its child
 * windows.
 */
#include "shell/intercom_relay.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/intercom.h"
#include "platform/qt/command_router.h"
#include "platform/qt/intercom_notifier.h"
#include "platform/text_codec.h"
#include "shell/mdi_client.h"

using namespace platform::qt;

bool RGIntercomMsg::Send() const {
  // The message's own buffer holds 1023 characters and its zero byte.
  return platform::IntercomSend(value, platform::Utf8Prefix(text, 1023)) == 0;
}

bool RGIntercomMsg::Broadcast(QWidget* window) {
  if (!window) return true;
  const auto lParam = reinterpret_cast<LPARAM>(this);
  // In an MDI area the documents are the subwindows' widgets, not the area's direct children.
  if (auto* area = qobject_cast<QMdiArea*>(window)) {
    for (QMdiSubWindow* sub : area->subWindowList()) SendMessage(sub->widget(), WM_INTERCOM_MSG, 0, lParam);
    return true;
  }
  for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    SendMessage(child, WM_INTERCOM_MSG, 0, lParam);
  return true;
}

bool EvIntercom(QWidget* client) {
  // The busy flag is cleared before reading, and the handler returns true even when nothing was
  // received.
  platform::IntercomSetBusy(false);
  RGIntercomMsg message;
  if (platform::IntercomReceive(message.value, message.text) == 0) message.Broadcast(client);
  return true;
}

void InstallIntercomRelay(RGMDIClient& client) {
  QWidget* window = &client;
  client.Responses().OnMessage(WM_INTERCOM, [window](WPARAM, LPARAM) { return LRESULT(EvIntercom(window)); });
  IntercomOpen(window);
  QObject::connect(window, &QObject::destroyed, [] { IntercomClose(); });
}
