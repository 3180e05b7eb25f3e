#include "shell/mdi_client.h"

#include <QMdiSubWindow>
#include <QMenu>

#include "platform/qt/command_router.h"
#include "platform/ui_services.h"
#include "resources/command_ids.h"
#include "rules/config_data.h"
#include "shell/program_icons.h"
#include "shell/vellumar_app.h"
#include "shell/window_messages.h"

using namespace platform::qt;
using namespace resources;

RGMDIClient::RGMDIClient(RGVellumar& app, QWidget* parent) : QMdiArea(parent), app_(app) {
  setObjectName(QStringLiteral("RGMDIClient"));
  setBackground(QColor(128, 128, 128));
  auto& r = Responses();
  for (unsigned m : {RGM_REFRESHDUNGEONS, RGM_REFRESH, RGM_CHARACTERSAVED, RGM_SELECTNODE})
    r.OnMessage(m, [this, m](WPARAM w, LPARAM l) {
      Broadcast(m, w, l);
      return LRESULT{0};
    });
  r.OnMessage(RGM_CHARACTERREQUEST, [this](WPARAM w, LPARAM l) { return SendToActive(RGM_CHARACTERREQUEST, w, l); });
  r.OnCommand(CM_FILECLOSE, [this] { CmFileClose(); });
  r.OnEnable(CM_FILECLOSE, [this](CommandEnabler& ce) { ce.Enable(activeSubWindow() != nullptr); });
  r.OnCommand(CM_CASCADECHILDREN, [this] { cascadeSubWindows(); });
  r.OnCommand(CM_TILECHILDREN, [this] { tileSubWindows(); });
  r.OnCommand(CM_ARRANGEICONS, [this] {
    for (QMdiSubWindow* sub : subWindowList())
      if (sub->isMinimized()) sub->showMinimized();
  });
  r.OnCommand(CM_CLOSECHILDREN, [this] { closeAllSubWindows(); });
  auto anyChild = [this](CommandEnabler& ce) { ce.Enable(!subWindowList().isEmpty()); };
  for (int id : {CM_CASCADECHILDREN, CM_TILECHILDREN, CM_ARRANGEICONS, CM_CLOSECHILDREN}) r.OnEnable(id, anyChild);
}

void RGMDIClient::Broadcast(unsigned message, WPARAM wParam, LPARAM lParam) {
  for (QMdiSubWindow* sub : subWindowList()) SendMessage(sub->widget(), message, wParam, lParam);
}

LRESULT RGMDIClient::SendToActive(unsigned message, WPARAM wParam, LPARAM lParam) {
  QMdiSubWindow* active = activeSubWindow();
  return active ? SendMessage(active->widget(), message, wParam, lParam) : 0;
}

QMdiSubWindow* RGMDIClient::OpenChild(QWidget* window, int iconId) {
  bool maximised = activeSubWindow() && activeSubWindow()->isMaximized();
  QMdiSubWindow* sub = addSubWindow(window);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setWindowIcon(QIcon(QPixmap::fromImage(DrawProgramIcon(iconId, 32))));
  // The sub-window's own close key would take Ctrl+W from the character wizard.
  for (QAction* action : sub->systemMenu() ? sub->systemMenu()->actions() : QList<QAction*>{})
    action->setShortcut({});
  if (maximised) sub->showMaximized();
  else sub->show();
  return sub;
}

void RGMDIClient::CmFileClose() {
  if (QMdiSubWindow* active = activeSubWindow()) active->close();
}

bool RGMDIClient::CanClose() {
  if (gConfigData && gConfigData->Changed) {
    int answer = platform::Ui().MessageBox("Do you wish to save the configuration file?", "Config Save",
                                           platform::MB_YESNOCANCEL | platform::MB_ICONERROR);
    if (answer == platform::IDCANCEL) return false;
    // A save that failed keeps the program open rather than losing the changes.
    if (answer == platform::IDYES && !app_.CmSaveConfig()) return false;
    gConfigData->Changed = false;
  }
  if (gConfigData) gConfigData->WriteSysData();
  bool childrenAgree = true;
  for (QMdiSubWindow* sub : subWindowList()) {
    auto* target = dynamic_cast<CommandTarget*>(sub->widget());
    if (target && !target->CanClose()) childrenAgree = false;
  }
  if (!childrenAgree)
    platform::Ui().MessageBox("A window is somehow still open.", "Vellumar", platform::MB_OK);
  return childrenAgree;
}
