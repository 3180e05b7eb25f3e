// Turning creature data into what the rules engine understands: a race that
// carries a monster's size, speed, abilities, features, hit dice, saves and
// natural armor, and a character of that race.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "character/affect_types.h"
#include "character/character.h"
#include "creatures/creature.h"
#include "creatures/creature_types.h"
#include "creatures/creature_spell_resistance.h"
#include "creatures/creature_template.h"
#include "creatures/monster_stats.h"
#include "platform/case_fold.h"
#include "rules/class_features.h"
#include "rules/int_range.h"
#include "rules/config_data.h"
#include "rules/feats.h"
#include "rules/race_data.h"
#include "rules/text_utils.h"

namespace {

// Retired affect numbers that the affect list converts as they are added.
constexpr int kRetiredNaturalArmor = 12;
constexpr int kRetiredFortitude = 14;
// A missing ability (score -1) is marked by this adjustment.
constexpr int kMissingAbility = -40;

constexpr std::array<const char*, 6> kStandardAbilities = {"Strength",     "Dexterity", "Constitution",
                                                           "Intelligence", "Wisdom",    "Charisma"};

void AddAffect(race_data& race, std::string_view name, int type, int value) {
  RGAffect affect{std::string(name)};
  affect.Type = type;
  affect.Value = value;
  affect.UpgradeLegacyType();
  race.Affects.Add(affect);
}

// The number formed by the leading digits among the first three characters.
int LeadingSpeed(std::string_view speed) {
  int value = 0;
  for (std::size_t i = 0; i < speed.size() && i < 3; ++i) {
    if (speed[i] < '0' || speed[i] > '9') break;
    value = value * 10 + (speed[i] - '0');
  }
  return value;
}

// What the creature's templates add to an ability by their own affects.
int TemplateScoreChange(const RGStrings& feats, std::string_view ability) {
  long long change = 0;
  for (const std::string& text : feats.Items)
    if (const FeatData* feat = FindTemplateFeat(text))
      for (const RGAffect& affect : feat->Affects)
        if (affect.Type == kAffectStatModifier && platform::EqualsNoCase(affect.Name, ability)) change += affect.Value;
  return ClampToInt(change);
}

int Adjustment(int score) { return score == -1 ? kMissingAbility : AbilityAdjustment(score); }

// Whether a score is one the creature has: neither absent nor taken away by its race.
bool HasScore(int score, int adjustment) {
  return score >= 0 && adjustment >= kLacksAbility;
}

// The score before a race adjustment: an absent score, or one the race takes
// away, stays as it is.
int BaseScore(int score, int adjustment) {
  if (!HasScore(score, adjustment)) return score;
  return ClampToInt(static_cast<long long>(score) - adjustment);
}

void AddQualities(race_data& race, std::string_view qualities) {
  for (const std::string& item : SplitCreatureList(qualities)) {
    if (ContainsNoCase("vision", item)) race.Vision = CutToField(item, race_data::kVisionWidth);
    race.AddFeature(item, 0, 1);
  }
}

}  // namespace

void RGMonsterStats::BuildRace(race_data& race) {
  race.Name = CutToField(name, race_data::kNameWidth);
  if (!platform::EqualsNoCase(favoredClass, "None"))
    race.FavoredClass = CutToField(favoredClass, race_data::kFavoredClassWidth);
  if (!speed.empty()) race.Speed = LeadingSpeed(speed);
  // Medium-size and Colossal+ keep the modifier the race has.
  if (size >= 0 && size <= 9 && size != 4 && size != 9) {
    static constexpr std::array<int, 9> kModifiers = {8, 4, 2, 1, 0, -1, -2, -4, -8};
    race.SizeMod = kModifiers[static_cast<std::size_t>(size)];
  }
  race.Size = size;
  for (std::size_t i = 0; i < abilities.size(); ++i) race.StatAdjustments[i] = Adjustment(abilities[i]);

  AddQualities(race, specialQualities);
  for (const std::string& item : SplitCreatureList(specialAttacks)) race.AddFeature(item, 0, 0);
  GiveQualitiesTheirSpellResistance(race);

  if (fortSave == 0 && reflexSave == 0 && willSave == 0) ApplyTypeSaves();
  const std::array<std::int32_t, 3> kept = {fortSave, reflexSave, willSave};

  const int hd = HitDiceCount();
  if (hd > 1) {
    const std::array<int, 3> modifiers = {::StatModifier(abilities[2]), ::StatModifier(abilities[1]),
                                          ::StatModifier(abilities[4])};
    const int good = GoodBaseSave(hd);
    for (std::size_t i = 0; i < 3; ++i) {
      const long long part = static_cast<long long>(kept[i]) - modifiers[i];
      const int base = part == good ? good : PoorBaseSave(hd);
      if (base != 0) AddAffect(race, "Save Bonus", kRetiredFortitude + static_cast<int>(i), base);
    }
  }
  if (naturalArmor > 0) AddAffect(race, "Natural AC", kRetiredNaturalArmor, naturalArmor);
  if (hitDiceCode < 4) {
    AddAffect(race, "Creature HD", kAffectSizeMonsterHitDice, hitDieSize);
  } else {
    AddAffect(race, "Creature Level", kAffectNumMonsterHitDice, hitDiceCode - 2);
    AddAffect(race, "Creature HD", kAffectSizeMonsterHitDice, hitDieSize);
    if (const int bab = BaseAttackBonus(); bab > 0) AddAffect(race, "Base Attack Bonus", kAffectBaseAttack, bab);
  }
  AddAffect(race, "Challenge Rating", FindAffectType("Challenge Rating Mod"), challengeRating);

  fortSave = kept[0];
  reflexSave = kept[1];
  willSave = kept[2];
}

void RGMonsterStats::ApplyTemplateToRace(race_data& newRace, const race_data& baseRace) {
  newRace.Name = CutToField(name + " " + baseRace.Name, race_data::kNameWidth);
  if (!speed.empty() && speed[0] >= '0' && speed[0] <= '9') newRace.Speed = LeadingSpeed(speed);
  newRace.SizeMod = baseRace.SizeMod;
  for (std::size_t i = 0; i < abilities.size(); ++i) {
    const int adjustment = Adjustment(abilities[i]);
    newRace.StatAdjustments[i] = adjustment < kLacksAbility ? -20 : adjustment + baseRace.StatAdjustments[i];
  }
  AddQualities(newRace, specialQualities);
  for (const std::string& item : SplitCreatureList(specialAttacks)) newRace.AddFeature(item, 0, 1);

  if (HitDiceCount() > 1) {
    std::string_view rest = feats;
    while (true) {
      const std::size_t comma = rest.find(',');
      std::string_view item = rest.substr(0, comma);
      if (!item.empty() && item.front() == ' ') item.remove_prefix(1);
      if (platform::EqualsNoCase(item, "None")) break;
      if (!item.empty()) AddAffect(newRace, item, kAffectBonusFeat, 1);
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
  }
  if (fortSave == 0 && reflexSave == 0 && willSave == 0) ApplyTypeSaves();
  const std::array<std::int32_t, 3> templateSaves = {fortSave, reflexSave, willSave};
  for (std::size_t i = 0; i < 3; ++i)
    if (templateSaves[i] != 0)
      AddAffect(newRace, "Save Bonus", kRetiredFortitude + static_cast<int>(i), templateSaves[i]);
  if (naturalArmor > 0) AddAffect(newRace, "Natural AC", kRetiredNaturalArmor, naturalArmor);
  for (std::size_t i = 0; i < kStandardAbilities.size(); ++i)
    if (setAbilities & (1u << i)) AddAffect(newRace, kStandardAbilities[i], kAffectSetStat, abilities[i]);
  if (hitDiceCode == -1) AddAffect(newRace, "+1 Die Type", kAffectIncreaseHitDie, 1);
  if (hitDiceCode >= 2) {
    AddAffect(newRace, "Monster Level", kAffectNumMonsterHitDice, hitDiceCode - 1);
    AddAffect(newRace, "Monster HD", kAffectSizeMonsterHitDice, hitDieSize);
  }
}

int RGCreature::BuildCharacter(bool withFeats) {
  if (!race || race->Name.empty()) return 0;
  if (!characterPtr) characterPtr = std::make_unique<character>(Name());
  character& c = *characterPtr;
  c.Clear();
  // A quality edited since the creature was read resists spells at its figure now.
  GiveQualitiesTheirSpellResistance(*race);
  c.SetRace(*race);
  // A creature made from scratch and saved before it was named may hold a race
  // of no name ("new race"), of which a character counts nothing: its
  // character takes the race under the creature's name.
  if (c.ShownRaceName().empty() && !Name().empty()) {
    race_data named = *race;
    named.Name = Name();
    c.SetRace(named);
  }
  // The creature's scores already hold its race's adjustments. Applying the race
  // to the fresh character may have nudged an adjustment off the absent marker,
  // so the scores are set as base scores with nothing applied, and the race's
  // own adjustments are put back on them.
  c.RemoveRaceAdjustments();
  const int count = gConfigData ? gConfigData->StatNames.Count() : 0;
  for (int i = 0; i < count && i < static_cast<int>(abilities.size()); ++i) {
    const int score = abilities[static_cast<std::size_t>(i)];
    const int adjustment = race->StatAdjustment(i);
    long long base = BaseScore(score, adjustment);
    // The scores hold what the templates add, which they add again when taken.
    if (HasScore(score, adjustment)) {
      base -= TemplateScoreChange(feats, gConfigData->StatNames[static_cast<std::size_t>(i)]);
      // A creature made smaller may hold less than its race adds (a Small
      // owlbear's Strength 9 against +10): its own copy of the race adds less,
      // so the base score stays a score and the total stays the creature's.
      if (base < 0 && i < kMaxAbilities) {
        c.Race.StatAdjustments[static_cast<std::size_t>(i)] = ClampToInt(adjustment + base);
        base = 0;
      }
    }
    c.SetAbilityScore(i, ClampToInt(base));
  }
  c.ApplyRaceAdjustments(-1);
  if (stats) c.Alignment = stats->alignment;
  // Codes 1 and 2 are a quarter and a half of one die.
  c.FractionOfAHitDie = stats && stats->hitDiceCode >= 1 && stats->hitDiceCode <= 2;
  // A template is part of what the creature is, not a feat it chose: it is
  // taken even when the character is built without feats (as encounters build it).
  bool templated = false;
  for (const std::string& feat : feats.Items)
    if (FindTemplateFeat(feat)) templated = c.TakeFeatByText(feat, "") || templated;
  if (templated) HoldStoredScores(c);
  statblockArmorClass_ = CreatureArmorClass(c);
  if (templated) statblockArmorClass_.LeaveOutFeatDodge(c);
  // The file lists every feat the creature has, its bonus feats too (an
  // elemental's Improved Initiative, a vampire's): one past the creature's
  // count of chosen feats is had as a racial bonus feat.
  if (withFeats)
    for (const std::string& feat : feats.Items)
      if (!FindTemplateFeat(feat) && !c.TakeFeatByText(feat, "")) c.AddFeatByText(feat, -1, kPickRaceBonus, "");
  // Without feats to take, the character is the one with all of them.
  characterBuilt_ = withFeats || feats.Empty() ? CharacterBuilt::WithFeats : CharacterBuilt::WithoutFeats;
  return 1;
}

std::unique_ptr<race_data> RGCreature::CharacterRace() const {
  if (!race) return nullptr;
  auto made = std::make_unique<race_data>(*race);
  if (levelAdjustment > 0 && made->Affects.IndexOfType(kAffectEffectiveCharacterLevel) < 0)
    AddAffect(*made, "Level Adjustment", kAffectEffectiveCharacterLevel, levelAdjustment);
  const int count = gConfigData ? std::min(gConfigData->StatNames.Count(), kMaxAbilities) : 0;
  bool adjusts = false;
  for (int i = 0; i < count; ++i) adjusts = adjusts || made->StatAdjustment(i) != 0;
  if (adjusts) return made;
  // A monster's scores are an ordinary creature's 10 or 11 plus what its kind adds.
  for (int i = 0; i < count && i < static_cast<int>(abilities.size()); ++i) {
    const int score = abilities[static_cast<std::size_t>(i)];
    // What a template of the creature adds to a score is the template's, not its kind's.
    const long long change = TemplateScoreChange(feats, gConfigData->StatNames[static_cast<std::size_t>(i)]);
    const int own = score < 0 ? score : ClampToInt(std::max(0LL, static_cast<long long>(score) - change));
    made->StatAdjustments[static_cast<std::size_t>(i)] = Adjustment(own);
  }
  return made;
}

void RGCreature::HoldStoredScores(character& c) const {
  const int count = std::min(c.AbilityCount(), static_cast<int>(abilities.size()));
  for (int i = 0; i < count; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const int stored = abilities[at];
    if (stored < 0 || c.AbilityScores.Scores[at] < 0) continue;
    const int now = c.GetAbilityScore(i, true);
    // A score a template sets stays whatever the base score is.
    if (now == stored || now < 0) continue;
    c.AbilityScores.Scores[at] = ClampToInt(static_cast<long long>(c.AbilityScores.Scores[at]) + stored - now);
    c.AbilityScores.Modifiers[at] = StatModifier(c.GetAbilityScore(i, true));
  }
}

int RGCreature::EnsureCharacterWithFeats() {
  if (!race || race->Name.empty()) return 0;
  if (characterPtr && characterBuilt_ == CharacterBuilt::WithFeats) return 1;
  return BuildCharacter(true);
}

int RGCreature::ShownArmorClass() { return EnsureCharacterWithFeats() ? statblockArmorClass_.total : 0; }

CreatureArmorClass::CreatureArmorClass(character& c) {
  total = c.CalcArmorClass();
  for (std::size_t i = 0; i < kBonusNames.size(); ++i) bonuses[i] = c.SumAffects(kAffectArmorBonus, kBonusNames[i]);
  // Natural armor as the armor class counts it: raised or taken away by a template;
  // dodge bonuses of either form (a svirfneblin's is aimed at "Dodge").
  bonuses[0] = c.GetNaturalArmorBonus();
  bonuses[2] = c.GetDodgeBonus();
  // Worn armour and bracers do not stack: the part is the better of them, with
  // the shield, as the total counts it.
  armor = static_cast<long long>(c.GetArmorBonus()) + c.ShieldBonus;
  dexterity = c.GetAbilityModifier(1, true);
  flatFooted = c.GetFlatFootedAC();
  touch = c.GetTouchAC();
}

void CreatureArmorClass::LeaveOutFeatDodge(character& c) {
  long long dodge = 0;
  for (const FeatPickedData& pick : c.FeatsPicked)
    if (const FeatData* feat = pick.GetFeatData(); feat && pick.PickKind != kPickVirtual)
      for (const RGAffect& affect : feat->Affects)
        if (affect.Type == kAffectArmorBonus && platform::EqualsNoCase(affect.Name, "Dodge")) dodge += affect.Value;
  total = ClampToInt(total - dodge);
  touch = ClampToInt(touch - dodge);
  bonuses[2] = ClampToInt(bonuses[2] - dodge);
}

void RGCreature::CopyScoresToRecord() {
  if (!stats || !gConfigData) return;
  for (std::size_t i = 0; i < kStandardAbilities.size(); ++i) {
    const int at = gConfigData->StatNames.IndexOf(kStandardAbilities[i]);
    if (at >= 0 && static_cast<std::size_t>(at) < abilities.size())
      stats->abilities[i] = abilities[static_cast<std::size_t>(at)];
  }
}

int RGCreature::ConstitutionScore() const {
  constexpr std::size_t kConstitution = 2;
  const int at = gConfigData ? gConfigData->StatNames.IndexOf(kStandardAbilities[kConstitution]) : -1;
  if (at >= 0 && static_cast<std::size_t>(at) < abilities.size()) return abilities[static_cast<std::size_t>(at)];
  return stats ? stats->abilities[kConstitution] : -1;
}
