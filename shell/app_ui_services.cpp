#include "shell/app_ui_services.h"

#include <QApplication>

#include "platform/qt/command_router.h"
#include "platform/qt/qt_message_box.h"
#include "resources/command_ids.h"
#include "shell/main_frame.h"
#include "shell/mdi_client.h"
#include "shell/splash_window.h"
#include "shell/vellumar_app.h"
#include "shell/window_messages.h"

VellumarUi::VellumarUi(RGVellumar& app) : app_(app) {}
VellumarUi::~VellumarUi() = default;

int VellumarUi::MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
  QWidget* parent = QApplication::activeWindow();
  if (!parent) parent = app_.MainWindow();
  return platform::qt::ShowMessageBox(parent, text, caption, flags);
}

void VellumarUi::StatusText(const std::string& text) { app_.StatusMessage("%s", text.c_str()); }

std::string VellumarUi::SplashText() const { return splash_ ? splash_->CurrentText() : std::string(); }

void VellumarUi::SetSplashText(const std::string& text) {
  if (splash_) splash_->SetText(text);
}

void VellumarUi::OpenSplash(const std::string& bitmapPath, const std::string& caption) {
  if (splash_) return;
  splash_ = std::make_unique<RGSplashWindow>(bitmapPath, 300, 328);
  splash_->setWindowTitle(QString::fromStdString(caption));
  splash_->show();
  splash_->raise();
  splash_->setFocus();
  // Long loads run on this thread: paint the window before the work starts.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void VellumarUi::CloseSplash() { splash_.reset(); }

void VellumarUi::ShowChanges(const std::string& rtf) { lastChanges_ = rtf; }

void VellumarUi::ConfigChanged() {
  if (RGMDIClient* client = app_.Client()) client->Broadcast(RGM_REFRESH, 0, 0);
}

bool VellumarUi::SendCharacterRequest(int kind, void* object) {
  auto* frame = app_.MainWindow();
  if (!frame) return false;
  return platform::qt::SendMessage(frame, RGM_CHARACTERREQUEST, static_cast<platform::qt::WPARAM>(kind),
                                   reinterpret_cast<platform::qt::LPARAM>(object)) != 0;
}

void VellumarUi::OpenCreatureFile() { app_.Responses().RunCommand(resources::CM_OPENCREATUREFILE); }
