/*
 * Exposes the running program on the session bus. RGVellumarAutomation exports its slots and
 * properties at a fixed object path and passes visibility, name and document requests on to
 * RGVellumar. Document requests go through Offer, which asks the program for a map and returns
 * that document's object path, or "/" with an error reply when the call came over the bus. Quit
 * waits one turn of the event loop, so the reply goes out before the windows are asked.
 */
#include "shell/automation.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "platform/qt/modal_run.h"
#include "shell/doc_manager.h"
#include "shell/main_frame.h"
#include "shell/mdi_client.h"
#include "shell/vellumar_app.h"

namespace {

// No object: what the map document calls return while no map document exists.
const QDBusObjectPath kNoObject(QStringLiteral("/"));

// A session bus is there when its address is given or the user's runtime
// folder holds it; without one, nothing is started for us.
bool SessionBusAvailable() {
  // Any non-empty address counts; it is not checked further.
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ec;
  // The error_code overload makes a missing runtime folder give false rather than throw.
  return runtime && *runtime && std::filesystem::is_socket(std::filesystem::path(runtime) / "bus", ec);
}

}  // namespace

bool RGVellumar::IsVisible() const { return frame_ && frame_->isVisible(); }

void RGVellumar::SetVisible(bool shown) {
  if (!frame_) return;
  if (!shown) {
    frame_->hide();
    return;
  }
  // Shown on top, where it was and as large as it was, leaving the focus to
  // the program that asked.
  const bool without = frame_->testAttribute(Qt::WA_ShowWithoutActivating);
  frame_->setAttribute(Qt::WA_ShowWithoutActivating, true);
  frame_->show();
  frame_->raise();
  frame_->setAttribute(Qt::WA_ShowWithoutActivating, without);
}

std::string RGVellumar::GetFullName() const { return start_.executable.string(); }

RGVellumarAutomation::RGVellumarAutomation(RGVellumar& app, QObject* parent) : QObject(parent), app_(app) {}

bool RGVellumarAutomation::Register() {
  if (!SessionBusAvailable()) return false;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  if (!bus.registerObject(kPath, this, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties))
    return false;
  // A second running program keeps its object under its unique bus name.
  bus.registerService(kService);
  return true;
}

bool RGVellumarAutomation::Visible() const { return app_.IsVisible(); }
void RGVellumarAutomation::SetVisible(bool shown) { app_.SetVisible(shown); }
QString RGVellumarAutomation::FullName() const { return QString::fromStdString(app_.GetFullName()); }

std::string RGVellumarAutomation::DocumentPathProblem(const std::string& path) {
  if (path.empty()) return "No file name was given.";
  // Any byte below 0x20, such as a tab or newline, or 0x7F refuses the path.
  for (unsigned char c : path)
    if (c < 0x20 || c == 0x7F) return "The file name holds a control character.";
  const std::filesystem::path p(path);
  if (!p.is_absolute()) return "The file name is not a full path.";
  std::error_code ec;
  // The error_code overload turns an unreadable or missing path into a refusal instead of an
  // exception.
  if (!std::filesystem::is_regular_file(p, ec)) return "The file " + path + " is not a file that can be opened.";
  return {};
}

QDBusObjectPath RGVellumarAutomation::Offer(const std::string* path) {
  std::string problem;
  if (TDrawDocument* doc = app_.CreateMapDocument(path, &problem); doc && app_.DocManager()) {
    const QDBusObjectPath object = app_.DocManager()->AutomationPath(doc);
    // The document manager answers "/" when the document has no bus object; a direct caller gets
    // that back as it is, while a bus caller gets an error instead.
    if (object.path() != kNoObject.path() || !calledFromDBus()) return object;
    problem = "The map could not be offered on the session bus.";
  }
  // Used when the program made no map and gave no reason.
  if (problem.empty()) problem = "No map could be made.";
  if (calledFromDBus()) sendErrorReply(QDBusError::Failed, QString::fromStdString(problem));
  return kNoObject;
}

QDBusObjectPath RGVellumarAutomation::NewDocument() { return Offer(nullptr); }

QDBusObjectPath RGVellumarAutomation::OpenDocument(const QString& Name) {
  const std::string path = Name.toStdString();
  const std::string problem = DocumentPathProblem(path);
  if (!problem.empty()) {
    if (calledFromDBus()) sendErrorReply(QDBusError::InvalidArgs, QString::fromStdString(problem));
    return kNoObject;
  }
  return Offer(&path);
}

void RGVellumarAutomation::Quit() {
  // A zero-delay timer runs the quit after this slot returns, so the bus reply is sent first.
  QTimer::singleShot(0, this, [this] { QuitWhenWindowsAgree(); });
}

void RGVellumarAutomation::QuitWhenWindowsAgree() {
  // A true result ends this call; the lambda lets the quit be tried again.
  if (platform::qt::PutOffWhileModal(*this, [this] { QuitWhenWindowsAgree(); })) return;
  if (TBmpMenuDecoratedMDIFrame* frame = app_.MainWindow()) {
    // When any window refuses to close, the quit ends here and is not tried again.
    if (!frame->Client().CanClose()) return;
    // The approval is set before close(), since close() runs the frame's own close handling.
    frame->SetCloseApproved(true);
    if (!frame->close()) return;
  }
  // With no main window, the program quits at once.
  QCoreApplication::quit();
}
