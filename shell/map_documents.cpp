#include "shell/map_documents.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QTimer>
#include <algorithm>

#include "platform/text_file.h"
#include "shell/map_automation_bus.h"

RGMapDocuments::RGMapDocuments(QObject* parent) : QObject(parent) {}

RGMapDocuments::~RGMapDocuments() = default;

std::string RGMapDocuments::ReadMap(const std::string& path, TDrawDocument& doc) {
  auto text = platform::ReadLegacyTextFile(path);
  if (!text) return "The file " + path + " could not be read.";
  // A damaged map is refused rather than opened in part: the controller cannot
  // be asked whether to go on with what was read.
  if (!doc.ReadMapText(std::move(*text)))
    return "The file " + path + " is not a map Vellumar can open. " + doc.ReadProblem();
  doc.SetDocPath(path);
  doc.SetDirty(false);
  return {};
}

TDrawDocBus* RGMapDocuments::Open(const std::string& path, std::string& problem) {
  auto doc = std::make_unique<TDrawDocument>();
  if (path.empty()) {
    doc->Open(0, "");
  } else {
    problem = ReadMap(path, *doc);
    if (!problem.empty()) return nullptr;
  }
  auto bus = std::make_unique<TDrawDocBus>(*doc);
  if (!bus->Register(next_)) {
    problem = "The map could not be offered on the session bus.";
    return nullptr;
  }
  ++next_;
  TDrawDocBus* offered = bus.get();
  offered->SetRelease([this, offered](int value) { Release(offered, value); });
  entries_.push_back({std::move(doc), std::move(bus)});
  return offered;
}

void RGMapDocuments::Release(TDrawDocBus* bus, int value) {
  // The call that releases is still being answered: the document goes after it.
  QTimer::singleShot(0, this, [this, bus, value] {
    if (value == 2) {
      QCoreApplication::quit();
      return;
    }
    auto it = std::find_if(entries_.begin(), entries_.end(), [bus](const Entry& e) { return e.bus.get() == bus; });
    if (it == entries_.end()) return;
    QDBusConnection::sessionBus().unregisterObject(it->bus->Path());
    entries_.erase(it);
  });
}
