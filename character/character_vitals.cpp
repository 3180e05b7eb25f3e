// Saves and creature type, base attack, hit points and hit dice, character
// level, challenge rating, level-bound general affects, damage reduction and
// spell resistance of a character.
#include <algorithm>
#include <vector>

#include "character/character.h"
#include "character/configured_class.h"
#include "creatures/stat_block_check.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/dice.h"
#include "rules/hit_dice_sorts.h"
#include "rules/int_range.h"
#include "rules/vocabulary.h"

namespace {

constexpr int kUndeadHitDie = 12;
// The Constitution modifier counts on every hit die.
constexpr int kNpcClassKind = 1;
// Dice rolled one by one are bounded, whatever number the affects reach; no
// creature comes near it.
constexpr int kMostRolledHitDice = 10000;

// A class's progression value of a row at a number of class levels; 0 without levels or row.
int ProgressionValue(const class_data& data, int levels, int row) {
  if (levels < 1 || row >= data.ProgressionRowCount()) return 0;
  return std::max(data.ProgressionAt(levels - 1, row), 0);
}

// Each step raises the die one type; twelve sides is the top.
int StepHitDieBy(int sides, int steps) {
  for (int i = 0; i < steps && sides != kUndeadHitDie; ++i) {
    switch (sides) {
      case 0: sides = 4; break;
      case 4: sides = 6; break;
      case 6: sides = 8; break;
      case 8: sides = 10; break;
      default: sides = kUndeadHitDie; break;
    }
  }
  return sides;
}

}  // namespace

// Racial hit dice take every "Increase HD" point.
int StepHitDie(character& c, int sides) { return StepHitDieBy(sides, c.TotalAffects(kAffectIncreaseHitDie)); }

// ---- Saves and creature type ----

int character::GetSaveAbilityModifier(int save) {
  if (!gConfigData || save < 0 || save >= gConfigData->SaveNames.Count() || save >= gConfigData->SaveStats.Count())
    return 0;
  return GetAbilityModifierByName(gConfigData->SaveStats[static_cast<std::size_t>(save)], true);
}

// The progression part of a save (index checked by the caller): the classes',
// or a creature type's where one other than the race's (a template's) replaces them.
long long character::SaveProgression(int save) {
  const int type = GetCreatureType();
  if (type != Race.CreatureType && !IsAugmented()) {
    const RGCreatureType* record = gConfigData->CreatureTypes.At(type);
    if (!record) return 0;
    const int good = save == 0 ? record->goodFort : save == 1 ? record->goodRef : save == 2 ? record->goodWill : 0;
    const int level = GetHitDice();
    return good == 1 ? level / 2 + 2 : level / 3;
  }
  long long r = 0;
  for (int c = 0; c < gConfigData->ClassCount(); ++c)
    r += ProgressionValue(gConfigData->Classes[static_cast<std::size_t>(c)], GetNonEpicClassLevels(c), save + 1);
  return r;
}

int character::GetSave(int save) {
  if (!gConfigData || save < 0 || save >= gConfigData->SaveNames.Count()) return 0;
  long long r = GetSaveAbilityModifier(save);
  r += TotalAffectsFor(gConfigData->SaveNames[static_cast<std::size_t>(save)], kAffectSaveModifier);
  r += TotalAffectsFor("None", kAffectSaveModifier);
  return ClampToInt(r + SaveProgression(save));
}

int character::GetSaveBase(int save) {
  if (!gConfigData || save < 0 || save >= gConfigData->SaveNames.Count()) return 0;
  long long r = SaveProgression(save);
  // A race with hit dice holds its base saves as its save affects; a race
  // without gives racial bonuses there, which are no part of the base.
  if (GetRaceHitDice() > 0) {
    const std::string& name = gConfigData->SaveNames[static_cast<std::size_t>(save)];
    r += static_cast<long long>(SumAffectsFor(name, kAffectSaveModifier, "Any", false)) -
         SumAffectsFor(name, kAffectSaveModifier, "Any", true);
  }
  return ClampToInt(r);
}

int character::GetSaveMisc(int save) {
  return ClampToInt(static_cast<long long>(GetSave(save)) - GetSaveBase(save) - GetSaveAbilityModifier(save));
}

int character::GetSaveBonusOfType(int save, std::string_view bonus) {
  if (!gConfigData || save < 0 || save >= gConfigData->SaveNames.Count()) return 0;
  return SumAffectsFor(gConfigData->SaveNames[static_cast<std::size_t>(save)], kAffectSaveModifier, bonus,
                       GetRaceHitDice() > 0);
}

int character::GetSaveOtherBonuses(int save) {
  return ClampToInt(static_cast<long long>(GetSaveMisc(save)) - GetSaveBonusOfType(save, "Racial") -
                    GetSaveBonusOfType(save, "Resistance"));
}

int character::GetCreatureType() {
  int type = Race.CreatureType;
  if (!gConfigData) return type;
  const int count = gConfigData->CreatureTypes.Count();
  auto given = [&](int t, bool withoutRace) {
    return SumAffectsFor(gConfigData->CreatureTypes.Rows[static_cast<std::size_t>(t)].name, kAffectCreatureType, "Any",
                         withoutRace) > 0;
  };
  // A type a template (or an item, a feature) gives outweighs the race's own,
  // whichever comes first in the table: a half-dragon ogre is a dragon.
  for (int t = count - 1; t >= 0; --t)
    if (given(t, true)) return t;
  for (int t = 0; t < count; ++t)
    if (given(t, false)) type = t;
  return type;
}

bool character::IsUndead() {
  if (SumAffectsFor("Undead", kAffectCreatureType, "Any", false) > 0) return true;
  return HasRealRace() && Race.IsUndead();
}

bool character::IsAugmented() { return SumAffects(kAffectAugmentedSubType, "Any") > 0; }

bool character::IsOrdinary() { return HasFeat("Ordinary", false); }

int character::GetBaseAttack() {
  long long total = 0;
  if (!ClassLevelsDropped()) {
    for (int c = 0; gConfigData && c < gConfigData->ClassCount(); ++c)
      total += ProgressionValue(gConfigData->Classes[static_cast<std::size_t>(c)], GetNonEpicClassLevels(c), 0);
  } else if (RaceHitDice <= 0) {
    // The dice a template leaves in place of class levels attack as its type does
    // (a skeleton's half its hit dice); racial dice keep what the race gives.
    total += TypeBaseAttackAt(GetCreatureType(), GetHitDice());
  }
  total += SumAffects(kAffectBaseAttack, "Any");
  // "Base Attack (Set)" sets the bonus to its value.
  const int set = SumAffects(kAffectBaseAttackSet, "Any");
  return set > 0 ? set : ClampToInt(total);
}

// ---- Hit points and hit dice ----

int character::GetBonusHitPoints() { return TotalAffects(kAffectHitPoints); }

int character::GetLevelHitDie(int level) {
  if (IsUndead()) return kUndeadHitDie;
  const class_data* data = ClassOf(GetLevelClass(level));
  // As with the other hit dice affects, only those written on the target "Any"
  // reach class dice: a half-dragon's step is its racial dice's alone.
  return data ? StepHitDieBy(data->HitDie, SumAffectsFor("Any", kAffectIncreaseHitDie, "Any", false)) : 0;
}

std::vector<int> character::HitDieSizes() {
  std::vector<int> sizes;
  if (ClassLevelsDropped())
    return std::vector<int>(static_cast<std::size_t>(std::min(GetHitDice(), kLevelSlots)), TemplateDie());
  for (int level = 0; level <= LastLevel && level < ClassLevels.Count(); ++level)
    sizes.push_back(IsUndead() ? kUndeadHitDie : level == 0 ? GetLevelHitDie(0) : ClassDieSize(level));
  if (GetRaceHitDice() > 0) sizes.push_back(GetRacialHitDie());
  return sizes;
}

int character::GetLifePointValue() {
  const RGCustomPoint* life = gConfigData ? gConfigData->CustomPoints.FindLifePoint() : nullptr;
  return life ? GetCustomPointValue(life->Name) : 0;
}

int character::GetDefensePointValue() {
  const RGCustomPoint* defense = gConfigData ? gConfigData->CustomPoints.FindDefensePoint() : nullptr;
  return defense ? GetCustomPointValue(defense->Name) : 0;
}

int character::RacialDieSize(bool withModifiers) {
  long long size = TotalAffects(kAffectSizeMonsterHitDice);
  if (!withModifiers) return ClampToInt(size);
  size += SumAffects(kAffectHitDiceModify, "Any");
  const int set = SumAffects(kAffectHitDiceSet, "Any");
  // "Increase HD" on any target raises racial dice (a half-dragon's d8 becomes
  // a d10), up to the d12.
  if (set > 0) return set;
  return size > 0 ? StepHitDie(*this, ClampToInt(size)) : ClampToInt(size);
}

int character::GetRacialHitDie() { return IsUndead() ? kUndeadHitDie : RacialDieSize(true); }

int character::ClassDieSize(int level) {
  // Only affects whose target is written "Any" change class hit dice.
  const int set = SumAffectsFor("Any", kAffectHitDiceSet, "Any", false);
  if (set > 0) return set;
  return ClampToInt(static_cast<long long>(GetLevelHitDie(level)) + SumAffectsFor("Any", kAffectHitDiceModify, "Any", false));
}

std::size_t character::RolledRacialDice() const {
  return RaceHitDice > 0 ? static_cast<std::size_t>(std::min(RaceHitDice, kMostRolledHitDice)) : 0;
}

long long character::RacialHitPointsOfRolls(int constitutionModifier) const {
  long long total = 0;
  for (const int roll : RaceHitDieRolls) total += HitPointsOfDie(roll, constitutionModifier);
  return total;
}

std::span<const int> character::RacialHitDieRolls() const {
  const bool given = racialRollsFigure_ == RaceHitPoints && RaceHitDieRolls.size() == RolledRacialDice();
  return given ? std::span<const int>(RaceHitDieRolls) : std::span<const int>();
}

void character::RollRacialHitDice(int dieSize, int constitutionModifier) {
  RaceHitDieRolls.clear();
  if (dieSize > 0)
    for (std::size_t i = 0; i < RolledRacialDice(); ++i) RaceHitDieRolls.push_back(RollDice(1, dieSize));
  RaceHitPoints = ClampToInt(RacialHitPointsOfRolls(constitutionModifier));
  racialRollsFigure_ = RaceHitPoints;
}

void character::KeepRacialHitPointsAt(int constitutionModifier) {
  const std::size_t dice = RolledRacialDice();
  if (dice == 0 || RaceHitPoints <= 0) {
    RaceHitDieRolls.clear();
  } else if (RaceHitDieRolls.size() != dice || RacialHitPointsOfRolls(constitutionModifier) != RaceHitPoints) {
    // The figure is shared out as evenly as it goes, so that the dice give it
    // back at this Constitution and follow a change of it from there.
    const long long n = static_cast<long long>(dice);
    const long long rolled = static_cast<long long>(RaceHitPoints) - n * constitutionModifier;
    const long long share = rolled >= 0 ? rolled / n : -((-rolled + n - 1) / n);
    const long long over = rolled - share * n;
    RaceHitDieRolls.assign(dice, ClampToInt(share));
    for (long long i = 0; i < over; ++i) RaceHitDieRolls[static_cast<std::size_t>(i)] = ClampToInt(share + 1);
  }
  racialRollsFigure_ = RaceHitPoints;
}

int character::RacialHitPointsFor(int constitutionModifier) {
  if (RaceHitDice <= 0 || RaceHitPoints <= 0) return RaceHitPoints;
  // Racial hit points set apart from their rolls (read from a file) count the modifier as it stands.
  if (RacialHitDieRolls().empty()) KeepRacialHitPointsAt(constitutionModifier);
  RaceHitPoints = ClampToInt(RacialHitPointsOfRolls(constitutionModifier));
  racialRollsFigure_ = RaceHitPoints;
  return RaceHitPoints;
}

int character::TemplateDie() {
  if (IsUndead()) return kUndeadHitDie;
  return RaceHitDice > 0 ? GetRacialHitDie() : GetLevelHitDie(0);
}

// The roll of each die a template leaves in place of class levels: the rolls of
// the first levels, the first level's die at its most; a die past the levels held
// (a zombie of one level) counts its average, so that it needs nothing stored.
long long character::TemplateDiceHitPoints(int constitutionModifier) {
  const int die = TemplateDie();
  long long total = 0;
  for (int position = 0; position < std::min(GetHitDice(), kLevelSlots); ++position) {
    const int roll = position <= LastLevel ? ClassLevels[static_cast<std::size_t>(position)].HitPoints : die / 2;
    total += HitPointsOfDie(roll, constitutionModifier);
  }
  return total;
}

int character::RollHitPointsImpl(bool store) {
  const int bonus = GetBonusHitPoints();
  const int con = GetAbilityModifier(kConstitution, true);
  if (LastLevel < 0) {
    const long long life = GetLifePointValue();
    RollRacialHitDice(RacialDieSize(true), con);
    return ClampToInt(bonus + (life > 0 ? life : 0) + RaceHitPoints);
  }
  ClassLevelPick& first = ClassLevels[0];
  if (store && !ClassOf(first.ClassIndex) && gConfigData && gConfigData->ClassCount() > 0) first.ClassIndex = 0;

  if (ClassLevelsDropped()) {
    // Only the dice the template leaves are rolled; the other levels keep their rolls for when it goes.
    if (RaceHitDice > 0) {
      RollRacialHitDice(TemplateDie(), con);
      return ClampToInt(static_cast<long long>(RaceHitPoints) + bonus);
    }
    const int die = TemplateDie();
    const int rolled = std::min(GetHitDice(), LastLevel + 1);
    std::vector<int> rolls{die};
    for (int position = 1; position < rolled; ++position) rolls.push_back(RollDice(1, die));
    if (!store) {
      long long total = 0;
      for (const int roll : rolls) total += HitPointsOfDie(roll, con);
      for (int position = rolled; position < GetHitDice(); ++position) total += HitPointsOfDie(die / 2, con);
      return ClampToInt(total + bonus);
    }
    for (int position = 0; position < rolled; ++position)
      ClassLevels.SetHitPoints(position, rolls[static_cast<std::size_t>(position)]);
    return ClampToInt(TemplateDiceHitPoints(con) + bonus);
  }

  if (IsUndead()) {
    if (store) first.HitPoints = kUndeadHitDie;
    long long total = kUndeadHitDie;
    // Racial hit dice count here too; positions past the level slots are summed, not stored.
    const int level = std::min(GetCharacterLevel(false), kMostRolledHitDice);
    for (int position = 1; position < level; ++position) {
      const int roll = RollDice(1, kUndeadHitDie);
      ClassLevels.SetHitPoints(position, roll);
      total += roll;
    }
    return ClampToInt(total + bonus);
  }

  const int firstDie = GetLevelHitDie(0);
  if (store) first.HitPoints = firstDie;
  long long total = static_cast<long long>(firstDie) + con;
  for (int level = 1; level <= LastLevel && level < ClassLevels.Count(); ++level) {
    TDice die(ClassDieSize(level), 1);
    const int roll = die.Roll();
    if (store) ClassLevels.SetHitPoints(level, roll);
    total += static_cast<long long>(roll) + con;
  }
  RollRacialHitDice(RacialDieSize(true), con);
  const long long life = GetLifePointValue();
  return ClampToInt((life > 0 ? life : total) + bonus + RaceHitPoints);
}

int character::RollHitPoints() { return RollHitPointsImpl(true); }

int character::RollHitPointsUnstored() { return RollHitPointsImpl(false); }

int character::CalcHitPoints(int constitutionModifier) {
  const long long bonus = GetBonusHitPoints();
  const long long life = GetLifePointValue();
  if (LastLevel < 0) {
    // The racial dice are rolled once; afterwards their roll is kept, as a class level's is.
    if (RaceHitPoints <= 0) RollRacialHitDice(RacialDieSize(true), constitutionModifier);
    return ClampToInt(bonus + (life > 0 ? life : 0) + RacialHitPointsFor(constitutionModifier));
  }
  if (ClassLevelsDropped()) {
    // Racial dice are the template's own; without them the first levels' rolls are.
    if (RaceHitDice > 0) return ClampToInt(bonus + RacialHitPointsFor(constitutionModifier));
    return ClampToInt(bonus + TemplateDiceHitPoints(constitutionModifier));
  }
  long long sum = 0;
  for (int level = 0; level <= LastLevel && level < ClassLevels.Count(); ++level)
    sum += HitPointsOfDie(ClassLevels[static_cast<std::size_t>(level)].HitPoints, constitutionModifier);
  return ClampToInt((life > 0 ? life : sum) + bonus + RacialHitPointsFor(constitutionModifier));
}

void character::AddHitPointsToLastLevel(int amount) {
  if (LastLevel < 0 || CurrentClass < 0 || LastLevel >= ClassLevels.Count()) return;
  ClassLevelPick& last = ClassLevels[static_cast<std::size_t>(LastLevel)];
  if (last.ClassIndex < 0) return;
  const int cap = GetLevelHitDie(LastLevel);
  last.HitPoints = std::min(ClampToInt(static_cast<long long>(last.HitPoints) + amount), cap);
  HitPoints = CalcHitPoints(GetAbilityModifier(kConstitution, true));
}

int character::GetHitDiceText(std::string& out) {
  RGHDSorts sorts;
  const int bonus = GetBonusHitPoints();
  if (ClassLevelsDropped() && !IsUndead()) {
    const long long con = GetAbilityModifier(kConstitution, true);
    sorts.Add(GetHitDice(), TemplateDie(), ClampToInt(con * GetHitDice()));
    sorts.FlatBonus += bonus;
    sorts.Format(out);
    return 1;
  }
  if (IsUndead()) {
    const int level = GetHitDice();
    if (level < 1) return 0;
    sorts.Add(level, kUndeadHitDie, 0);
    sorts.FlatBonus += bonus;
    sorts.Format(out);
    return 1;
  }
  const int con = GetAbilityModifier(kConstitution, true);
  for (int level = 0; level <= LastLevel && level < ClassLevels.Count(); ++level) sorts.Add(1, GetLevelHitDie(level), con);
  sorts.FlatBonus += bonus;
  // The racial dice as the affects make them (a half-dragon's d8s are d10s).
  const int racialDie = RacialDieSize(true);
  if (RaceHitDice >= 1 && TotalAffects(kAffectSizeMonsterHitDice) >= 1 && racialDie >= 1)
    sorts.Add(RaceHitDice, racialDie, ClampToInt(static_cast<long long>(con) * RaceHitDice));
  sorts.Format(out);
  return 1;
}

// ---- Character level and challenge rating ----

void character::UpdateRaceHitDice() {
  const long long n = TotalAffects(kAffectNumMonsterHitDice);
  const long long m = SumAffects(kAffectHitDiceMultiply, "Any");
  RaceHitDice = ClampToInt(m > 0 ? n * (m + 1) : n);
  // Class levels' dice dropped "to a minimum of 1", then multiplied as the racial ones are.
  const bool dropped = TotalAffects(kAffectNoClassLevels) > 0;
  TemplateHitDice = !dropped ? 0 : RaceHitDice > 0 ? RaceHitDice : ClampToInt(m > 0 ? m + 1 : 1);
}

void character::ForgetRacialHitPoints() {
  RaceHitPoints = 0;
  RaceHitDieRolls.clear();
  racialRollsFigure_ = RaceHitPoints;
}

void character::RecountRacialDice() {
  UpdateRaceHitDice();
  if (RacialDieGivesWay()) {
    ForgetRacialHitPoints();
  } else if (LastLevel < 0 && RaceHitDice > 0 && RaceHitPoints <= 0) {
    const int con = GetAbilityModifier(kConstitution, true);
    RollRacialHitDice(RacialDieSize(true), con);
    HitPoints = AddClamped(HitPoints, RaceHitPoints);
  }
}

void character::UpdateLevelAdjustment() { LevelAdjustment = std::max(SumAffects(kAffectEffectiveCharacterLevel, "Any"), 0); }

int character::GetCharacterLevel(bool withLevelAdjustment) const {
  long long level = static_cast<long long>(RaceHitDice) + LastLevel + 1;
  if (withLevelAdjustment) level += LevelAdjustment;
  return ClampToInt(level);
}

int character::GetChallengeRating() {
  UpdateRaceHitDice();
  long long base = TotalAffects(kAffectChallengeRatingBase);
  const int hd = TotalAffects(kAffectChallengeRatingHitDice);
  if (TotalAffects(kAffectChallengeRatingRemove) > 0) return hd;
  int heroLevels = 0;
  int npcLevels = 0;
  // Class levels whose dice a template dropped rate nothing.
  for (int level = 0; !ClassLevelsDropped() && level <= LastLevel && level < ClassLevels.Count(); ++level)
    if (const class_data* data = ClassOf(ClassLevels[static_cast<std::size_t>(level)].ClassIndex))
      ++(data->Kind == kNpcClassKind ? npcLevels : heroLevels);
  // Levels of NPC classes alone rate one less than the level (a first level
  // rates 1/2); beside other classes each counts half.
  float levels = heroLevels == 0 && npcLevels >= 2 ? static_cast<float>(npcLevels - 1)
                                                   : static_cast<float>(heroLevels) + 0.5f * static_cast<float>(npcLevels);
  levels += static_cast<float>(TotalAffects(kAffectChallengeRatingMod));
  if (base < 6 && levels > 0.5f) base = 5;
  // Beside a rating of its own, "Challenge Rating HD" is the least the
  // character rates (a half-dragon rates at least 3).
  int rating = 0;
  if (base < 5 && levels == 0.5f) rating = 5;
  else if (base == 5 && levels == 0.5f) rating = 6;
  else rating = ClampToInt(base + static_cast<long long>(levels));
  return std::max(rating, hd);
}

bool character::AddGeneralAffects(int characterLevel) {
  if (!gConfigData) return true;
  for (const auto& affect : gConfigData->GeneralAffects) {
    if (affect.Level != characterLevel) continue;
    GeneralAffects.Add(affect);
    GeneralAffects.Name = "General Character Affects";
    if (!SendCharacterRequest(kRequestAffectPicks, &GeneralAffects)) ResolvePickLists(GeneralAffects);
  }
  return true;
}

bool character::RemoveGeneralAffects(int characterLevel) {
  std::erase_if(GeneralAffects.Items, [characterLevel](const RGAffect& a) { return a.Level == characterLevel; });
  return true;
}

// Damage reduction and spell resistance from several sources do not stack: the
// best one counts (the bonus name "No" takes every affect, keeping the best of
// the sources), and the modifiers add to it.
int character::GetDamageReduction(std::string_view category) {
  return ClampToInt(static_cast<long long>(SumAffectsFor(category, kAffectDamageReduction, "No", false)) +
                    SumAffectsFor(category, kAffectDamageReductionMod, "Any", false));
}

int character::GetSpellResistance() {
  return ClampToInt(static_cast<long long>(SumAffectsFor("Any", kAffectSpellResistance, "No", false)) +
                    SumAffectsFor("Any", kAffectSpellResistanceMod, "Any", false));
}

bool character::GetDamageReductionText(std::string& out) {
  out.clear();
  if (!gConfigData) return false;
  for (const auto& category : gConfigData->DamageCategories) {
    const int value = GetDamageReduction(category);
    if (value <= 0) continue;
    if (!out.empty()) out += ", ";
    out += std::to_string(value) + "/" + category;
  }
  return !out.empty();
}
