// The MDI client's character generation commands: the settings window and the
// character wizard, whose character opens in a character window.
#include <memory>

#include "character/character.h"
#include "chargen/ui/character_wizard.h"
#include "chargen/ui/chargen_settings_window.h"
#include "chargen/ui/chargen_windows.h"
#include "platform/ui_services.h"
#include "resources/command_ids.h"
#include "shell/mdi_client.h"

using namespace resources;

void RGMDIClient::RegisterChargenCommands() {
  InstallChargenWindows();
  auto& r = Responses();
  r.OnCommand(CM_CHARACTERGENERATION, [this] { EditCharGenSettings(this, true); });
  r.OnCommand(CM_CHARACTERWIZARD, [this] { CmCharacterWizard(); });
}

void RGMDIClient::CmCharacterWizard() {
  EditCharGenSettings(this, false);
  auto who = std::make_unique<character>("New Character");
  if (RunCharacterWizard(this, *who, QStringLiteral("Character Wizard")) == platform::IDCANCEL) return;
  OpenCharacter(std::move(who), {});
}
