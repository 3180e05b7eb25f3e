// Creature commands of the tree: copy the current creature and apply a
// template to it.
#include "campaign/tree_commands.h"
#include "character/character.h"
#include "creatures/creature_template.h"
#include "platform/ui_services.h"
#include "rules/messages.h"
#include "rules/selection_pickers.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_globals.h"

void RGTreeCommands::CmCopyCreature() {
  const CommandScope scope(*this);
  if (!CreatureDatabase || !CreatureDatabase->CurrentCreature()) return;
  ReleasePages();
  if (CreatureDatabase->CopyCurrent()) ShowCurrentCreature(tree_.Tree.Selected());
}

void RGTreeCommands::CmApplyTemplate() {
  const CommandScope scope(*this);
  RGCreature* creature = CreatureDatabase ? CreatureDatabase->CurrentCreature() : nullptr;
  if (!creature) return;
  // Without a character there is nothing to check the template against or to
  // take it: the command stops here.
  if (!creature->BuildCharacter(true) || !creature->characterPtr) {
    ErrorMessage("Incomplete creature - unable to create character");
    return;
  }
  character& who = *creature->characterPtr;
  std::string name;
  const int picked = PickFeatForCharacter(name, true, std::string(), who);
  if (picked == kNoFeatQualifies)
    platform::Ui().MessageBox("No template can be applied to this creature.", "Apply Template",
                              platform::MB_OK | platform::MB_ICONINFORMATION);
  if (picked < 0 || name.empty()) return;
  // The character takes the template; the creature's lists, figures, attacks
  // (by the attack rules) and features follow it.
  if (!ApplyCreatureTemplate(*creature, name)) return;
  CreatureDatabase->CommitCurrent();
  ShowCurrentCreature(nullptr);
}
