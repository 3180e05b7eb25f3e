#include "character/text_file_losses.h"

#include "character/character.h"
#include "rules/held_class.h"
#include "rules/text_utils.h"

namespace {

// A class the loaded rules lack is kept by its name; the text file holds classes by position.
std::string LackedClass(const std::string& kept, const std::string& of) {
  return "the class " + kept + ", which the loaded rules lack, of " + of;
}

}  // namespace

std::vector<std::string> TextFileLosses(const character& who) {
  std::vector<std::string> lost;
  for (const ItemCarried& item : who.ItemsCarried)
    if (item.HasMaterial()) lost.push_back("the material, " + item.Material.Name + ", of " + item.GetDisplayName());
  if (who.NpcHitPointCount > 0 && !who.NpcHitPoints.Values.empty()) lost.push_back("the hit points kept for it as an NPC");
  // The text file's reader gives a character the class of its first level as its current class.
  const ClassLevelPick& first = who.ClassLevels[0];
  if (who.CurrentClass != first.ClassIndex || who.KeptCurrentClass != first.KeptClass) {
    const std::string current = HeldClassName(who.CurrentClass, who.KeptCurrentClass);
    if (!IsNone(current)) lost.push_back("its current class, " + current + " (it comes back with the class of its first level)");
  }
  if (who.Alignment < 0 && !who.KeptAlignment.empty())
    lost.push_back("its alignment, " + who.KeptAlignment + ", which the loaded rules lack");
  for (const FeatPickedData& feat : who.FeatsPicked)
    if (feat.ClassIndex < 0 && !feat.KeptClass.empty()) lost.push_back(LackedClass(feat.KeptClass, "the feat " + feat.DisplayName));
  for (const SpellData& spell : who.Spells)
    if (spell.ClassIndex < 0 && !spell.KeptClass.empty()) lost.push_back(LackedClass(spell.KeptClass, "the spell " + spell.SpellName));
  for (const WeaponProficiencyData& proficiency : who.WeaponProficiencies)
    if (proficiency.Source < 0 && !proficiency.KeptSource.empty())
      lost.push_back(LackedClass(proficiency.KeptSource, "the proficiency with " + proficiency.WeaponName));
  return lost;
}
