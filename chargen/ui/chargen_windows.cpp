/*
 * Installs the deity and domain selection and the profession wizard as callbacks. The selection
 * counts as made for any result but Cancel, and the wizard's own result is returned unchanged.
 */
#include "chargen/ui/chargen_windows.h"

#include <QApplication>

#include "character/rule_choices.h"
#include "chargen/ui/profession_wizard.h"
#include "charwindow/character_grids.h"
#include "editors/ui/deity_domain_pick.h"
#include "platform/ui_services.h"

void InstallChargenWindows() {
  // The window the user works in owns the selection.
  InstallDomainSelection(
      [](character& who) { return RunDeityDomainPick(QApplication::activeWindow(), who) != platform::IDCANCEL; });
  InstallProfessionWizard([](QWidget* parent, character& who) { return RunProfessionWizard(parent, who); });
}
