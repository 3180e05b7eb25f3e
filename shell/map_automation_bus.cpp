/*
 * Puts a map document's automation wrapper on the session bus at "/Documents/<n>", with all its
 * slots and properties exported. path_ is set only when registration succeeds. Application points
 * controllers at the application's own object, and Release hands its value to the owner's
 * callback, if one is set.
 */
#include "shell/map_automation_bus.h"

#include <QDBusConnection>

#include "shell/automation.h"

TDrawDocBus::TDrawDocBus(TDrawDocument& doc, QObject* parent) : QObject(parent), automation_(doc) {}

QString TDrawDocBus::PathFor(int number) { return QStringLiteral("/Documents/%1").arg(number); }

bool TDrawDocBus::Register(int number) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  const QString path = PathFor(number);
  if (!bus.registerObject(path, this, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties))
    return false;
  path_ = path;
  return true;
}

QDBusObjectPath TDrawDocBus::Application() const {
  return QDBusObjectPath(QString::fromLatin1(RGVellumarAutomation::kPath));
}

void TDrawDocBus::Release(int value) {
  if (release_) release_(value);
}
