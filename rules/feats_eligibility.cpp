// Whether a character may take a feat: its prerequisites, the class-special
// rule, repeats, custom points and an open slot.
#include "character/character.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/feats.h"

using platform::EqualsNoCase;

namespace {

bool HasLevelIn(character& c, std::string_view className) {
  // False when there is no configuration, no class by that name, or no level in it.
  const int cls = gConfigData ? gConfigData->FindClass(className, false) : -1;
  return cls >= 0 && c.GetClassLevels(cls) >= 1;
}

// The class-special rules of codes 1 to 6.
bool ClassSpecialAllows(const FeatData& feat, character& c) {
  // The three caster codes need a caster level of at least 1 from GetCasterLevel(-1, false); codes
  // 0 and 7 to 9 pass.
  switch (feat.ClassSpecial) {
    case kFeatMetamagic:
    case kFeatItemCreation:
    case kFeatCasterOnly:
      return c.GetCasterLevel(-1, false) >= 1;
    case kFeatTurning:
      return c.GetTurnUndeadLevel() >= 1;
    case kFeatFighterSpecific:
      return HasLevelIn(c, "Fighter");
    case kFeatWizardSpecific:
      return HasLevelIn(c, "Wizard");
    default:
      return true;
  }
}

}  // namespace

bool FeatData::FindInClassBonusFeats(character& c) const {
  const int current = c.CurrentClass;
  const class_data* data = gConfigData ? gConfigData->ClassAt(current) : nullptr;
  if (!data) return false;
  // An open slot is the current class's bonus feat count less its class-bonus picks: 2 slots with
  // 2 taken gives 0 and false.
  if (c.GetClassBonusFeatCount(current) - c.CountFeatsTaken(current, kPickClassBonus) <= 0) return false;
  // Matched by the feat's name, then by the group entries for item creation or metamagic feats,
  // then by a set category group.
  if (data->BonusFeats.Find(Name)) return true;
  if (ClassSpecial == kFeatItemCreation && data->BonusFeats.Find("Item Creation Feats")) return true;
  if (ClassSpecial == kFeatMetamagic && data->BonusFeats.Find("Metamagic Feats")) return true;
  return !CategoryGroup.empty() && !EqualsNoCase(CategoryGroup, "None") && data->BonusFeats.Find(CategoryGroup);
}

bool FeatData::MeetsPrerequisites(character& c) const {
  if (MinLevel > 0 && c.GetCharacterLevel(false) < MinLevel) return false;
  if (MinCasterLevel > 0 && c.GetCasterLevel(-1, false) < MinCasterLevel) return false;
  if (MinBaseAttack > 0 && c.GetBaseAttack() < MinBaseAttack) return false;
  for (int ability = 0; ability < kFeatAbilityCount; ++ability) {
    const int minimum = AbilityMinimums[static_cast<std::size_t>(ability)];
    if (minimum > 0 && c.GetAbilityScore(ability, true) < minimum) return false;
  }
  if (!ClassSpecialAllows(*this, c)) return false;
  if (!Requirements.IsMetBy(c)) return false;
  // Held out of force (a ranger's style in heavy armour) it is held all the same.
  if (!MultiSelect && gConfigData && c.HoldsFeatIndex(gConfigData->Feats.IndexOf(Name, true))) return false;
  return Affects.AllowsCustomPoints(&c, c.CurrentClass);
}

bool FeatData::CanBeTakenBy(character& c) const {
  if (!MeetsPrerequisites(c)) return false;
  if (ClassSpecial == kFeatFreeForAll || ClassSpecial == kFeatFreeNoPick || ClassSpecial == kFeatTemplate) return true;
  // Slots are tried as general, race bonus, then class bonus: GetFeatCount 3 with 2 normal picks
  // leaves 1 and passes.
  if (c.GetFeatCount() - c.CountFeatsTaken(-1, kPickNormal) >= 1) return true;
  if (c.GetRaceBonusFeatCount() - c.CountFeatsTaken(-1, kPickRaceBonus) >= 1) return true;
  return FindInClassBonusFeats(c);
}

bool FeatsData::CanCharacterTake(character& c, std::string_view text) const {
  // The non-exact lookup lets a display text "Name (Choice)" reach its base feat; an unknown text
  // gives false.
  const FeatData* feat = Find(text, false);
  return feat && feat->CanBeTakenBy(c);
}
