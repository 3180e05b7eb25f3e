/*
 * Renames the first spell of the old name in each class's spell list, leaving classes without it
 * untouched, and counts the classes changed.
 */
#include "editors/spell_chart_rename.h"

#include <string>

#include "rules/class_data.h"
#include "rules/config_data.h"

int RenameSpellInClasses(TConfigData& config, std::string_view oldName, std::string_view newName) {
  int changed = 0;
  for (int i = 0; i < config.ClassCount(); ++i) {
    SpellList& spells = config.ClassAt(i)->Spells;
    const int position = spells.Find(oldName);
    if (position < 0) continue;
    spells.Items[static_cast<std::size_t>(position)].SpellName = std::string(newName);
    ++changed;
  }
  return changed;
}
