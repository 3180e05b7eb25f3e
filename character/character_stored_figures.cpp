// Figures an earlier version stored with a character that the rules now loaded
// give otherwise, brought up to date when the character is read.
#include <string>
#include <vector>

#include "character/character.h"
#include "character/stored_figures.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"

void character::BringStoredFiguresUpToDate() {
  BroughtUpToDate.clear();
  if (gConfigData) {
    for (ItemCarried& item : ItemsCarried.Items) {
      if (!item.MagicItem) continue;
      for (const std::string& part : gConfigData->MagicTables.GiveLaterAffects(*item.MagicItem))
        BroughtUpToDate.push_back("the item \"" + item.GetDisplayName() + "\": what " +
                                  (part == item.MagicItem->name ? "it" : "\"" + part + "\"") + " gives its wearer");
    }
  }
  // A roll stored while the level's die was larger (a template that made every
  // die a d12) cannot stand on the die the level has now.
  const std::vector<int> dice = HitDieSizes();
  bool lowered = false;
  for (int level = 0; level <= LastLevel && level < ClassLevels.Count(); ++level) {
    const int die = level < static_cast<int>(dice.size()) ? dice[static_cast<std::size_t>(level)] : 0;
    ClassLevelPick& pick = ClassLevels[static_cast<std::size_t>(level)];
    if (die < 1 || pick.HitPoints <= die) continue;
    BroughtUpToDate.push_back("the hit points rolled at level " + std::to_string(level + 1) + ": " +
                              std::to_string(pick.HitPoints) + " is more than a d" + std::to_string(die) +
                              " gives, now " + std::to_string(die));
    pick.HitPoints = die;
    lowered = true;
  }
  if (lowered) RecomputeHitPoints();
}

std::string BroughtUpToDateText(const std::string& name, const std::vector<std::string>& changes) {
  if (changes.empty()) return {};
  std::string text = "Reading " + name + " brought these figures up to date with the loaded rules:";
  for (const std::string& change : changes) text += "\n- " + change;
  text += "\n\nThe character is marked as changed: save it to keep them.";
  return text;
}

void TellBroughtUpToDate(const std::string& name, const std::vector<std::string>& changes) {
  const std::string text = BroughtUpToDateText(name, changes);
  if (!text.empty()) platform::Ui().MessageBox(text, "Figures Brought Up To Date", platform::MB_OK | platform::MB_ICONINFORMATION);
}
