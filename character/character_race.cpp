// Replacing a character's race and redoing what a race gives it.
#include "character/character.h"
#include "character/configured_class.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/object_data.h"
#include "rules/vocabulary.h"

namespace {


// The size a race without a size code has, from its size modifier.
int SizeFromModifier(int modifier) {
  switch (modifier) {
    case 1: return kSmallSize;
    case 2: return 2;
    case 4: return 1;
    case 8: return 0;
    case -1: return 5;
    case -2: return 6;
    case -4: return 7;
    case -8: return 8;
    default: return kMediumSize;
  }
}

}  // namespace

bool character::RacialDieGivesWay() const {
  if (LastLevel < 0 || !HasRealRace()) return false;
  // The race's own count, before any template multiplies it.
  long long dice = 0;
  for (const RGAffect& affect : Race.Affects)
    if (affect.Type == kAffectNumMonsterHitDice) dice += affect.Value;
  return dice == 1;
}

bool character::RaceAffectGivesWay(int type, std::string_view target) const {
  switch (type) {
    case kAffectNumMonsterHitDice:
    case kAffectSizeMonsterHitDice:
    case kAffectBaseAttack:
      break;
    case kAffectSaveModifier:
      // A bonus on every save ("None") is a racial one, not the die's base save.
      if (target.empty() || !gConfigData || !gConfigData->SaveNames.Find(target)) return false;
      break;
    default:
      return false;
  }
  return RacialDieGivesWay();
}

int character::GetAgeCategory() {
  const class_data* data = ClassOf(CurrentClass);
  return data ? data->AgeGroup : 0;
}

void character::RollHeightAndWeight(bool keepSet) {
  const bool female = Gender == 1;
  if (!keepSet || Height == 0) Height = std::max(Race.RollHeight(female), 0);
  if (!keepSet || Weight == 0) Weight = std::max(Race.RollWeightForHeight(female, Height), 0);
}

int character::ResizeItems() {
  const int size = GetSize();
  for (ItemCarried& item : ItemsCarried.Items)
    if (item.Object && item.Object->Size == 0) item.Size = size;
  return ItemsCarried.Count();
}

bool character::SetRace(const race_data& race) {
  UpdateRaceHitDice();
  UpdateLevelAdjustment();
  const bool wasUndead = IsUndead();
  const int oldHitDice = GetRaceHitDice();
  const int oldSizeHitDice = TotalAffects(kAffectSizeMonsterHitDice);
  const int oldIntelligence = GetAbilityModifier(kIntelligence, true);
  RemoveRaceAdjustments();
  const bool sameRace = platform::EqualsNoCase(race.Name, Race.Name);
  if (!sameRace) RemoveFeats(-1, kPickRaceBonus);
  // The argument may be a part of this character; copy before replacing.
  const race_data copy = race;
  Race = copy;
  RaceSizeModifier = Race.SizeMod;
  Size = Race.Size;
  ResizeItems();
  if (Size == -1) Size = SizeFromModifier(RaceSizeModifier);
  Speed = Race.Speed;
  ApplyRaceAdjustments();
  // The race's Intelligence was the character's at every level it has taken.
  ShiftLevelIntelligence(0, GetAbilityModifier(kIntelligence, true) - oldIntelligence);
  if (!sameRace) {
    AddRaceWeaponProficiencies();
    RemoveRaceFreeFeats();
    const int level = GetCharacterLevel(false);
    const RGAffects affects = Race.Affects;
    for (const RGAffect& affect : affects) {
      if (affect.Type == kAffectBonusFeat && !platform::EqualsNoCase(affect.Name, "None") && affect.Level <= level)
        AddRaceFreeFeat(affect.Name, Race.Name);
      else if (affect.Type == kAffectSetGender)
        Gender = platform::EqualsNoCase(affect.Name, "Female") ? 1 : 0;
    }
    for (const RGAffect& affect : affects) {
      if (affect.Type != kAffectGiveItem || ItemsCarried.HasObject(affect.Name)) continue;
      if (!GiveObject(affect.Name, affect.Value, Race.Name)) continue;
      // A race's weapons beside its shield (a hobgoblin's longsword, shield and
      // javelins) go to the hands left free; the rest are carried.
      const int last = ItemsCarried.Count() - 1;
      ItemsCarried[static_cast<std::size_t>(last)].EquipState = EquipStateForFreeHands(last);
    }
  }
  UpdateRaceHitDice();
  UpdateLevelAdjustment();
  if (wasUndead != IsUndead() || oldHitDice != GetRaceHitDice() ||
      oldSizeHitDice != TotalAffects(kAffectSizeMonsterHitDice))
    HitPoints = RollHitPoints();
  // Racial dice bring the wealth of the ECL: the second level's and those above
  // (a goblin of ECL 1 takes its class's gold with its first class level).
  if (GetRaceHitDice() > 0 && Coins.Empty()) Coins.AddValue(WealthBetweenLevels(1, GetCharacterLevel(true)));
  if (!sameRace) {
    RaceSkills.Clear();
    AddRaceFeatures();
  }
  if (LastLevel + 1 <= 1) {
    RecalculateSkillPoints();
    CalcLanguagePoints(true);
  }
  if (CurrentClass >= 0 && LastLevel + 1 <= 1 && !sameRace) {
    Age = Race.RollStartingAge(GetAgeCategory());
    RollHeightAndWeight(false);
  }
  if (!sameRace && !Race.WeaponChoices.Empty()) SendCharacterRequest(kRequestWeaponChoice, nullptr);
  return true;
}
