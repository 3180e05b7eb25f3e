// Class levels and features on a character: level queries, skill points per
// level, race and class features given and taken away, and the bookkeeping of
// the level slots.
#include <algorithm>
#include <climits>
#include <cctype>
#include <utility>

#include "character/character.h"
#include "rules/experience_and_loads.h"
#include "character/configured_class.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/dice.h"
#include "rules/int_range.h"
#include "rules/vocabulary.h"

namespace {

// Class levels taken after this character level are epic.
constexpr int kLastNonEpicLevel = 20;
// Random picks tried for an affect before the last one is kept.
constexpr int kPickTries = 15;
constexpr int kPrestigeClassKind = 2;
// A prestige class with at least this many levels may be taken past them by an epic character.
constexpr int kPrestigeEpicMaximum = 10;

// The SRD's paladin and monk may never again raise the class once a level of
// another class has followed their first. The rules file has no field for it:
// the classes are known by their names.
bool ClosedByLaterClass(const class_data& data) {
  return platform::EqualsNoCase(data.Name, "Paladin") || platform::EqualsNoCase(data.Name, "Monk");
}

std::string_view AbilityKindWord(int kind) {
  return kind >= 0 && kind < static_cast<int>(kAbilityKindWords.size()) ? kAbilityKindWords[static_cast<std::size_t>(kind)]
                                                                       : kAbilityKindWords[0];
}

}  // namespace

int character::GetClassLevels(int classIndex) {
  classIndex = ResolveClass(classIndex);
  if (classIndex < 0) return 0;
  int count = 0;
  for (int level = 0; level <= LastLevel && level < ClassLevels.Count(); ++level)
    if (ClassLevels[static_cast<std::size_t>(level)].ClassIndex == classIndex) ++count;
  return count;
}

int character::GetNonEpicClassLevels(int classIndex) {
  classIndex = ResolveClass(classIndex);
  if (classIndex < 0) return 0;
  // Entry i stands at this effective character level: racial hit dice and the
  // level adjustment come first.
  const long long offset = static_cast<long long>(GetCharacterLevel(true)) - (LastLevel + 1);
  int count = 0;
  for (int level = 0; level <= LastLevel && level < ClassLevels.Count(); ++level) {
    if (offset + level + 1 > kLastNonEpicLevel) break;
    if (ClassLevels[static_cast<std::size_t>(level)].ClassIndex == classIndex) ++count;
  }
  return count;
}

int character::GetLastLevelOfClass(int classIndex) {
  classIndex = ResolveClass(classIndex);
  if (classIndex < 0) return 0;
  for (int level = std::min(LastLevel, ClassLevels.Count() - 1); level >= 0; --level)
    if (ClassLevels[static_cast<std::size_t>(level)].ClassIndex == classIndex) return level;
  return 0;
}

int character::GetPrimaryClass() {
  int best = CurrentClass;
  int most = 0;
  for (int c = 0; gConfigData && c < gConfigData->ClassCount(); ++c) {
    int levels = GetClassLevels(c);
    if (levels > most) {
      most = levels;
      best = c;
    }
  }
  return best;
}

int character::GetHighestSpellLevel(int selector) {
  int highest = -1;
  for (int c = 0; gConfigData && c < gConfigData->ClassCount(); ++c) {
    const class_data& data = gConfigData->Classes[static_cast<std::size_t>(c)];
    if (data.SpellKind == 0 || data.SpellKind == 4) continue;
    if (selector == 1 && data.SpellKind != 2) continue;
    if (selector == 2 && data.SpellKind != 1 && data.SpellKind != 3) continue;
    const int casterLevel = GetCasterLevel(c, false);
    for (int spellLevel = kSpellLevels - 1; casterLevel >= 1 && spellLevel > highest; --spellLevel)
      if (GetSpellsPerDay(spellLevel, c, casterLevel, false) > 0) highest = spellLevel;
  }
  return highest;
}

int character::GetClassLevelText(std::string& out, bool fullNames) {
  out.clear();
  if (GetRaceHitDice() > 0) out = Race.Name + " " + std::to_string(GetRaceHitDice());
  if (!gConfigData) return 0;
  for (int c = 0; c < gConfigData->ClassCount(); ++c) {
    const int levels = GetClassLevels(c);
    if (levels < 1) continue;
    const class_data& data = gConfigData->Classes[static_cast<std::size_t>(c)];
    std::string entry = (fullNames ? data.Name : data.Abbreviation) + " " + std::to_string(levels);
    entry[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(entry[0])));
    if (!out.empty()) out += '/';
    out += entry;
  }
  return gConfigData->ClassCount();
}

const class_data* character::GetCurrentClassData() const { return ClassOf(CurrentClass); }

int character::GetSkillPointsForLevel(int classIndex, bool firstLevel) {
  return SkillPointsWithModifier(classIndex, firstLevel, GetSkillPointIntelligenceModifier());
}

int character::SkillPointsWithModifier(int classIndex, bool firstLevel, long long intelligenceModifier) {
  if (SumAffects(kAffectNoSkills, "Any") > 0) return 0;
  const class_data* data = ClassOf(ResolveClass(classIndex));
  const long long m = intelligenceModifier;
  const long long p = data ? data->SkillPoints : 0;
  long long points = firstLevel ? (m + p) * 4 : m + p;
  // A class level gives at least one point (four at first level) before a race's
  // own bonus points: a human of low Intelligence still gets its extra one.
  if (points < 1) points = firstLevel ? 4 : 1;
  const long long r = Race.BonusSkillPoints;
  if (r > 0) points += firstLevel ? r * 4 : r;
  points += TotalAffects(firstLevel ? kAffectSkillPointsFirstLevel : kAffectSkillPointsPerLevel);
  return ClampToInt(std::max<long long>(points, 1));
}

int character::SkillPointsOfLevel(int level) {
  if (level < 0 || level >= ClassLevels.Count()) return 0;
  const ClassLevelPick& entry = ClassLevels[static_cast<std::size_t>(level)];
  if (entry.ClassIndex < 0) return 0;
  return SkillPointsWithModifier(entry.ClassIndex, IsFirstHitDie(level), LevelIntelligenceModifier(level));
}

// Racial hit dice count their first die's four times skill points among their own.
bool character::IsFirstHitDie(int level) const { return level == 0 && RaceHitDice <= 0; }

int character::LevelIntelligenceModifier(int level) {
  ClassLevelPick& entry = ClassLevels[static_cast<std::size_t>(level)];
  if (!entry.IntelligenceModifier) entry.IntelligenceModifier = ReadLevelIntelligenceModifier(level);
  return *entry.IntelligenceModifier;
}

// A level read from a file that kept no Intelligence of it is believed to have
// given what the file shows it spent and has left: its modifier is the one
// nearest today's (less the increases of later levels) that gives as much. When
// none does (the rules changed since), it is that nearest modifier itself.
// Such a file was saved when the first class level gave four times its points,
// racial dice or not: its level 0 is matched so.
int character::ReadLevelIntelligenceModifier(int level) {
  constexpr int kSearch = 30;
  const ClassLevelPick& entry = ClassLevels[static_cast<std::size_t>(level)];
  int laterIncreases = 0;
  for (int later = level + 1; later <= LastLevel && later < ClassLevels.Count(); ++later)
    if (ClassLevels[static_cast<std::size_t>(later)].AbilityRaised == kIntelligence) ++laterIncreases;
  const int score = kIntelligence < AbilityCount() ? AbilityScores.Scores[kIntelligence] : 0;
  const long long derived = static_cast<long long>(GetSkillPointIntelligenceModifier()) - StatModifier(score) +
                            StatModifier(score - laterIncreases);
  const long long shown = static_cast<long long>(entry.SkillPoints) + SkillsPicked.PointsAtLevel(*this, level);
  for (int distance = 0; distance <= kSearch; ++distance)
    for (const long long m : {derived - distance, derived + distance})
      if (SkillPointsWithModifier(entry.ClassIndex, level == 0, m) == shown) return ClampToInt(m);
  return ClampToInt(derived);
}

void character::ShiftLevelIntelligence(int first, int change) {
  if (change == 0) return;
  for (int level = std::max(first, 0); level <= LastLevel && level < ClassLevels.Count(); ++level) {
    ClassLevelPick& entry = ClassLevels[static_cast<std::size_t>(level)];
    if (entry.ClassIndex < 0 || !entry.IntelligenceModifier) continue;
    const int before = SkillPointsOfLevel(level);
    entry.IntelligenceModifier = AddClamped(*entry.IntelligenceModifier, change);
    entry.SkillPoints = ClampToInt(static_cast<long long>(entry.SkillPoints) + SkillPointsOfLevel(level) - before);
  }
}

void character::RecalculateSkillPoints() {
  // A creature without skills (a mindless undead) holds the ranks and points of
  // what it was, for when its template goes: its levels give no points to fit them to.
  if (SumAffects(kAffectNoSkills, "Any") > 0) return;
  for (int level = 0; level < ClassLevels.Count(); ++level) {
    ClassLevelPick& entry = ClassLevels[static_cast<std::size_t>(level)];
    if (entry.ClassIndex < 0) {
      // A level of a class the loaded rules lack keeps the points it was read with.
      if (entry.KeptClass.empty()) entry.SkillPoints = -1;
      continue;
    }
    // Each level keeps the points its own Intelligence gave.
    FitLevelSkillPoints(level, SkillPointsOfLevel(level));
  }
}

void character::FitLevelSkillPoints(int level, int points) {
  ClassLevelPick& entry = ClassLevels[static_cast<std::size_t>(level)];
  entry.SkillPoints = points;
  SkillsPicked.FitPointsAtLevel(*this, level, points);
  entry.SkillPoints = ClampToInt(static_cast<long long>(points) - SkillsPicked.PointsAtLevel(*this, level));
}

int character::GetLevelSkillPointsLeft(int level) {
  if (level < 0 || level >= ClassLevels.Count()) return 0;
  return ClampToInt(static_cast<long long>(ClassLevels[static_cast<std::size_t>(level)].SkillPoints) +
                    SumFeatAffects(kAffectSkillPoints, "None", level, "Any"));
}

bool character::FeatureSuppressed(const RGClassFeature& definition) {
  const std::string kind(AbilityKindWord(definition.AbilityKind));
  if (definition.Category == kSpecialAttack) return SumAffectsFor(kind, kAffectNoSpecialAttacks, "Any", false) > 0;
  if (definition.Category == kSpecialQuality) return SumAffectsFor(kind, kAffectNoSpecialQualities, "Any", false) > 0;
  return false;
}

int character::RemoveRaceFeatures() {
  const auto ofRace = [](const RGClassFeature& f) { return f.Source == kFeatureFromRace; };
  std::erase_if(ClassFeatures.Items, ofRace);
  std::erase_if(HeldFeatures.Items, ofRace);
  return ClassFeatures.Count();
}

void character::AddRaceFeatures() {
  RemoveRaceFeatures();
  // The definitions are read from a copy: a request may change the race.
  const RGClassFeatures definitions = Race.Features;
  for (const auto& definition : definitions) {
    if (FeatureSuppressed(definition)) continue;
    RGClassFeature feature;
    feature.InitGranted(definition, kFeatureFromRace, -1, LastLevel + 1);
    feature.Affects.Name = definition.Name;
    if (!SendCharacterRequest(kRequestAffectPicks, &feature.Affects)) ResolvePickLists(feature.Affects);
    ClassFeatures.Add(feature);
    // A copied affect list is named "None"; the character's keeps the feature's name.
    ClassFeatures.Items.back().Affects.Name = definition.Name;
  }
  // Feats that general affects and race features give; feats added may change
  // the lists, so both walks run over copies. A race feature's feats carry its
  // name so that they leave with it.
  const RGAffects general = GeneralAffects;
  GiveFeatureFeats(general, -1, kPickRaceFree, {});
  const std::vector<RGClassFeature> features = ClassFeatures.Items;
  for (const RGClassFeature& feature : features)
    if (feature.Source == kFeatureFromRace) GiveFeatureFeats(feature.Affects, -1, kPickRaceFree, feature.Name);
}

void character::RemoveClassFeatures(int classIndex) {
  // A feature of a class the loaded rules lack is kept by that class's name, not taken as one of no class.
  const auto ofClass = [classIndex](const RGClassFeature& f) {
    return f.Source == kFeatureFromClass && f.ClassIndex == classIndex && f.KeptClass.empty();
  };
  std::erase_if(ClassFeatures.Items, ofClass);
  std::erase_if(HeldFeatures.Items, ofClass);
}

void character::AddClassFeatures(int classIndex, int level) {
  if (level == -1) RemoveClassFeatures(classIndex);
  const class_data* data = ClassOf(classIndex);
  if (!data || TotalAffects(kAffectNoFeatures) > 0) return;
  const int held = GetClassLevels(classIndex);
  const RGClassFeatures definitions = data->Features;
  for (const auto& definition : definitions) {
    const int at = std::max(definition.Level, 1);
    if (level == -1 ? at > held : at != level) continue;
    GrantClassFeature(definition, classIndex, level == -1 ? CharacterLevelOfClassLevel(classIndex, at) : LastLevel + 1);
  }
}

void character::GrantClassFeature(const RGClassFeature& definition, int classIndex, int charLevel) {
  if (FeatureSuppressed(definition) || ClassLevelsDropped()) return;
  RGClassFeature feature;
  feature.InitGranted(definition, kFeatureFromClass, classIndex, charLevel);
  feature.Affects.Name = definition.Name;
  NarrowFeaturePicks(feature, classIndex);
  if (!SendCharacterRequest(kRequestAffectPicks, &feature.Affects)) ResolvePickLists(feature.Affects);
  ClassFeatures.Add(feature);
  // A copied affect list is named "None"; the character's keeps the feature's name.
  ClassFeatures.Items.back().Affects.Name = definition.Name;
}

int character::CharacterLevelOfClassLevel(int classIndex, int classLevel) const {
  int reached = 0;
  for (int level = 0; level <= LastLevel && level < ClassLevels.Count(); ++level)
    if (ClassLevels[static_cast<std::size_t>(level)].ClassIndex == classIndex && ++reached == classLevel) return level + 1;
  return LastLevel + 1;
}

// Every feature of every level held, once: a class feature the character has
// already (with the choices made for it) is kept, a missing one is given.
void character::RebuildFeatures() {
  AddRaceFeatures();
  if (TotalAffects(kAffectNoFeatures) > 0) return;
  GiveMissingClassFeatures(false);
}

std::vector<RGClassFeature> character::GiveMissingClassFeatures(bool withFeats) {
  std::vector<RGClassFeature> given;
  if (ClassLevelsDropped()) return given;
  for (int c = 0; gConfigData && c < gConfigData->ClassCount(); ++c) {
    const int levels = GetClassLevels(c);
    if (levels < 1) continue;
    std::vector<const RGClassFeature*> held;
    for (const RGClassFeatures* list : {&ClassFeatures, &HeldFeatures})
      for (const RGClassFeature& f : *list)
        if (f.Source == kFeatureFromClass && f.ClassIndex == c) held.push_back(&f);
    // Copies: granting may ask the character window, which may change the configuration.
    std::vector<std::pair<RGClassFeature, int>> missing;
    for (const RGClassFeature& definition : gConfigData->Classes[static_cast<std::size_t>(c)].Features) {
      const int at = std::max(definition.Level, 1);
      if (at > levels) continue;
      const auto kept = std::find_if(held.begin(), held.end(), [&](const RGClassFeature* f) {
        return std::max(f->Level, 1) == at && platform::EqualsNoCase(f->Name, definition.Name);
      });
      if (kept != held.end()) held.erase(kept);
      else missing.emplace_back(definition, at);
    }
    // One held of the same class level under a name the rules no longer give is that feature, renamed.
    std::erase_if(missing, [&](const auto& m) { return TakeFeatureOfLevel(held, m.second); });
    for (const auto& [definition, at] : missing) {
      const int before = ClassFeatures.Count();
      GrantClassFeature(definition, c, CharacterLevelOfClassLevel(c, at));
      if (ClassFeatures.Count() == before) continue;
      given.push_back(ClassFeatures.Items.back());
      if (withFeats) GiveFeaturesFeats(given.back());
    }
  }
  return given;
}

void character::RemoveUnqualifiedRaceFeatures() {
  // A race feature comes with character levels, racial hit dice counted: a
  // monster without class levels keeps its own. One not reached goes, with its feats.
  EraseLostFeatures([this](const RGClassFeature& f) {
    return f.Source == kFeatureFromRace && f.ClassIndex == -1 && std::max(f.Level, 1) > GetCharacterLevel(false);
  });
  // What a template or rule takes is held out of force for when it goes.
  HoldFeaturesTakenAway(kFeatureFromRace);
}

void character::RemoveUnqualifiedClassFeatures(int classIndex) {
  // A feature of a class the loaded rules lack is kept by that class's name.
  EraseLostFeatures([this, classIndex](const RGClassFeature& f) {
    return f.Source == kFeatureFromClass && f.KeptClass.empty() && f.ClassIndex == classIndex &&
           std::max(f.Level, 1) > GetClassLevels(classIndex);
  });
  HoldFeaturesTakenAway(kFeatureFromClass);
}

int character::CanAddLevel(int classIndex) {
  classIndex = ResolveClass(classIndex);
  if (classIndex == -1) return 3;
  if (LastLevel + 1 >= ClassLevels.Count()) return 1;
  const class_data* data = ClassOf(classIndex);
  if (!data) return 3;
  const int held = GetClassLevels(classIndex);
  const int most = data->MaxLevel;
  if (data->Kind == kPrestigeClassKind) {
    // An epic character may go on past a long prestige class's last level.
    if (held >= most && (most < kPrestigeEpicMaximum || GetCharacterLevel(true) < kLastNonEpicLevel)) return 2;
  } else if (most > 0 && held >= most) {
    return most > 1 ? 2 : 4;
  }
  if (ClosedByLaterClass(*data) && LeftClass(classIndex)) return kLevelClassLeft;
  if (TotalAffects(kAffectNoClassLevels) > 0 &&
      static_cast<long long>(LastLevel) + 1 >= static_cast<long long>(SumAffects(kAffectHitDiceMultiply, "Any")) + 1)
    return 4;
  return 0;
}

bool character::LeftClass(int classIndex) const {
  bool taken = false;
  for (int level = 0; level <= LastLevel && level < ClassLevels.Count(); ++level) {
    const int held = ClassLevels[static_cast<std::size_t>(level)].ClassIndex;
    if (taken && held >= 0 && held != classIndex) return true;
    taken = taken || held == classIndex;
  }
  return false;
}

bool character::AddLevel(int classIndex) {
  classIndex = ResolveClass(classIndex);
  if (CanAddLevel(classIndex) != 0) return false;
  const int wealthHeld = WealthLevelsHeld();
  if (LastLevel < 0) HitPoints = 0;
  AddGeneralAffects(LastLevel + 2);
  UpdateRaceHitDice();
  UpdateLevelAdjustment();

  ++LastLevel;
  RecountRacialDice();
  ClassLevelPick& entry = ClassLevels[static_cast<std::size_t>(LastLevel)];
  entry = ClassLevelPick{classIndex, -1, 0, 0};
  const int die = GetLevelHitDie(LastLevel);
  entry.HitPoints = LastLevel == 0 ? die : RollDice(1, die);
  const long long gained = static_cast<long long>(entry.HitPoints) + GetAbilityModifier(2, true);
  HitPoints = ClampToInt(HitPoints + std::max<long long>(gained, 1));
  if (RaceHitPoints < 1 && GetRaceHitDice() > 0) HitPoints = RollHitPoints();
  entry.IntelligenceModifier = GetSkillPointIntelligenceModifier();
  entry.SkillPoints = SkillPointsOfLevel(LastLevel);
  const int classLevel = GetClassLevels(classIndex);
  if (classLevel == 1) AddClassWeaponProficiencies(classIndex);
  // A monster has the experience of a character of its ECL.
  Experience = std::max(Experience, ExperienceForLevel(GetCharacterLevel(true)));
  // The wealth of the ECL reached; a racial die giving way to the level leaves it as it was.
  MoveLevelMoney(WealthBetweenLevels(wealthHeld, GetCharacterLevel(true)), true);
  ResetCustomPoints(LastLevel);
  AddClassFeatures(classIndex, classLevel);
  SpellSorts.Clear();
  AddFeatGrantedFeatsAtLevel(LastLevel + 1, -1);
  AddFeatGrantedFeatsAtLevel(classLevel, classIndex);
  return true;
}

// A level's money is given when it is taken and taken back when it is lost; the
// first level of a rich character can bring a negative amount, which moves the other way.
void character::MoveLevelMoney(int amount, bool give) {
  if (amount == 0 || amount == INT_MIN) return;
  if ((amount > 0) == give) Coins.AddValue(amount > 0 ? amount : -amount);
  else Coins.Spend(amount > 0 ? amount : -amount);
}

bool character::RemoveLevel(int classIndex) {
  classIndex = ResolveClass(classIndex);
  if (LastLevel < 0 || LastLevel >= ClassLevels.Count()) return false;
  const int n = LastLevel;
  const int effectiveLevel = GetCharacterLevel(true);
  RemoveGeneralAffects(n + 1);
  UpdateRaceHitDice();
  UpdateLevelAdjustment();
  if (n == 0) ResetSkillPoints();
  --LastLevel;
  ClassLevelPick& entry = ClassLevels[static_cast<std::size_t>(n)];
  // The ability increase of the character level no longer reached goes with it.
  TakeBackAbilityIncrease(n);
  long long hitPoints = static_cast<long long>(HitPoints) - entry.HitPoints;
  const int con = GetAbilityModifier(2, true);
  if (con > 0) hitPoints -= con;
  HitPoints = ClampToInt(hitPoints);
  RecountRacialDice();
  entry = ClassLevelPick{-1, -1, 0, -1};
  SkillsPicked.RemoveLevel(n);
  for (auto& pick : SkillsPicked) pick.SumRanks(kLevelSlots);
  if (GetClassLevels(classIndex) == 0) {
    RemoveClassFreeFeats(classIndex);
    RemoveFeats(classIndex, kPickClassBonus);
    RemoveClassWeaponProficiencies(classIndex);
    const int firstClass = ClassLevels[0].ClassIndex;
    if (firstClass >= 0) AddClassFreeFeats(firstClass);
  }
  // The spells of the levels held, not of a skeleton's dice, which cast none:
  // those it knew wait for the template to go.
  const int dropped = std::exchange(TemplateHitDice, 0);
  RemoveInvalidSpells();
  ForgetSpellsBeyondKnown();
  TemplateHitDice = dropped;
  // A racial die back from under the levels keeps the ECL it had.
  const int removedLevelExperience = ExperienceForLevel(effectiveLevel);
  if (GetCharacterLevel(true) < effectiveLevel && Experience >= removedLevelExperience)
    Experience = removedLevelExperience - 1;
  ResetCustomPoints(LastLevel);
  RemoveUnqualifiedClassFeatures(classIndex);
  MoveLevelMoney(WealthBetweenLevels(WealthLevelsHeld(), effectiveLevel), false);
  SpellSorts.Clear();
  return true;
}

void character::ResolvePickList(RGAffect& affect) {
  if (affect.PickList.Empty()) return;
  // While a profession is built, a choice of feats goes to one it names: a
  // ranger's combat styles follow one another as its profession lists them.
  if (affect.Type == kAffectBonusFeat && !professionFeats_.empty()) {
    RGStrings named;
    for (const std::string& pick : affect.PickList)
      if (std::any_of(professionFeats_.begin(), professionFeats_.end(),
                      [&](const std::string& feat) { return platform::EqualsNoCase(feat, pick); }))
        named.Add(pick);
    if (!named.Empty()) affect.PickList = named;
  }
  for (int tries = 0; tries < kPickTries; ++tries) {
    if (const std::string* pick = affect.PickList.PickRandom()) affect.Name = *pick;
    if (affect.IsPickValid(this)) break;
  }
  affect.PickList.Clear();
}

void character::ResolvePickLists(RGAffects& list) {
  for (int i = 0; i < list.Count(); ++i) {
    RGAffect& affect = list[static_cast<std::size_t>(i)];
    if (affect.PickList.Empty()) continue;
    ResolvePickList(affect);
    list.PropagatePick(i, affect.Name);
  }
}

void character::RollNpcHitPoints() {
  // The count comes from a file: it only hints at the room to keep.
  NpcHitPoints = RGIntArray(std::clamp(NpcHitPointCount, 0, kLevelSlots));
}

bool character::SetNpcHitPoints(int position, int value) {
  if (position < 0 || position >= static_cast<int>(NpcHitPoints.Values.size())) return false;
  NpcHitPoints.Values[static_cast<std::size_t>(position)] = RGInt(value);
  return true;
}

void character::AddNpcHitPoints(int value) {
  NpcHitPoints.Values.emplace_back(value == -1 ? RollHitPointsUnstored() : value);
  NpcHitPointCount = static_cast<int>(NpcHitPoints.Values.size());
}
