// Reading the character text file in its current layout and the three older
// ones, which differ only in how the class levels are stored and still carry a
// race index, money, skills and items in the head; then completing the character.
#include <algorithm>
#include <string>
#include <vector>

#include "character/character.h"
#include "character/text_file_doubts.h"
#include "creatures/creature_source.h"
#include "platform/tagged_reader.h"
#include "platform/ui_services.h"
#include "rules/class_data.h"
#include "rules/config_data.h"
#include "rules/held_class.h"
#include "rules/messages.h"
#include "rules/object_data.h"
#include "rules/text_utils.h"
#include "rules/vocabulary.h"
#include "xmldata/load_report.h"

using platform::ReadIntInto;
using platform::TaggedReader;

namespace {

// Line limits of the format: most lines hold at most 99 characters, race and
// profession names at most 127.
constexpr std::size_t kShortLine = 100;
constexpr std::size_t kLongLine = 128;
// A line read whole, for positions inside it.
constexpr int kOldLevelRows = 20;
constexpr int kLargestSize = 9;

enum class Layout { Current, Rows106, Triples };

Layout LayoutOf(std::string_view firstLine) {
  if (IsExactTag(firstLine, "107 <character file>")) return Layout::Current;
  if (IsExactTag(firstLine, "106 <character file>")) return Layout::Rows106;
  return Layout::Triples;  // "105 <character file>" and the oldest files alike
}

// AddWeaponProficiency's source for what the race gave.
constexpr int kProficiencyOfRace = -2;

// The name of the loaded rules' class at a place of their class list; empty when they have none there.
std::string ClassNameAtPlace(int place) {
  const class_data* cls = gConfigData ? gConfigData->ClassAt(place) : nullptr;
  return cls ? cls->Name : std::string();
}

// What a known spell's class line holds after the class's place: the spell's
// level, then the class's name. An earlier version's line has neither, or the level alone.
struct KnownSpellLineRest {
  std::optional<int> level;
  std::string_view className;
};

KnownSpellLineRest ReadKnownSpellLineRest(std::string_view rest) {
  rest = TrimBlanks(rest);
  const std::size_t blank = rest.find_first_of(" \t");
  const std::vector<std::optional<int>> first = platform::NumbersOfLine(rest.substr(0, blank));
  // A line that names the class without a level before it.
  if (first.empty() || !first[0]) return {std::nullopt, rest};
  KnownSpellLineRest read{first[0],
                          blank == std::string_view::npos ? std::string_view() : TrimBlanks(rest.substr(blank))};
  // A number outside the spell levels is no level.
  if (*read.level < -1 || *read.level >= kSpellLevels) read.level.reset();
  return read;
}

// A class position read from a file; positions the configuration lacks read as none.
int CheckedClass(int position) { return gConfigData && gConfigData->ClassAt(position) ? position : -1; }

// The name, then the hit points after the name's end mark. The mark is the last
// "~" of the line, so a name holding "~" reads back whole. True when the reader
// stands right after the hit points, false when the line had no mark and was consumed.
bool ReadNameLine(character& c, TaggedReader& in) {
  const std::size_t start = in.Tell();
  std::string line;
  if (!in.ReadLine(line, platform::TaggedReader::kWholeLine)) return false;
  const std::size_t mark = line.rfind('~');
  c.Name = CutToField(line.substr(0, mark), CharacterRecord::kNameWidth);
  if (mark == std::string::npos) return false;
  in.Seek(start + mark + 1);
  ReadIntInto(in, c.HitPoints);
  return true;
}

// The older layouts fill the first level slots; the rest keep what they held.
std::size_t OldRows(const character& c) { return std::min<std::size_t>(kOldLevelRows, c.ClassLevels.Items.size()); }

void ReadRows106(character& c, TaggedReader& in) {
  for (std::size_t row = 0; row < OldRows(c); ++row) {
    std::string name;
    if (!in.ReadLine(name, kShortLine)) return;
    ClassLevelPick& level = c.ClassLevels[row];
    level.ClassIndex = FindHeldClass(name, level.KeptClass);
    ReadIntInto(in, level.HitPoints);
    ReadIntInto(in, level.SkillPoints);
    in.ReadLine();
  }
  in.ReadLine();
}

void ReadTriples(character& c, TaggedReader& in, TextFileDoubts& doubts) {
  for (std::size_t row = 0; row < OldRows(c); ++row) {
    ClassLevelPick& level = c.ClassLevels[row];
    ReadIntInto(in, level.HitPoints);
    int position = level.ClassIndex;
    ReadIntInto(in, position);
    level.ClassIndex = CheckedClass(position);
    // These layouts give a level's class only by its place.
    if (position >= 0 && !in.Failed())
      doubts.ClassByPlace(TextFileDoubts::kLevel, std::to_string(row + 1), position, ClassNameAtPlace(position));
    ReadIntInto(in, level.SkillPoints);
  }
  in.ReadLine();
}

void ReadNumbersLine(character& c, TaggedReader& in) {
  ReadIntInto(in, c.LastLevel);
  // Every level loop runs up to the last level: it must lie within the slots.
  c.LastLevel = std::clamp(c.LastLevel, -1, c.ClassLevels.Count() - 1);
  ReadIntInto(in, c.BaseArmorClass);
  ReadIntInto(in, c.ShieldBonus);
  ReadIntInto(in, c.RaceSizeModifier);
  if (!in.Failed() && c.RaceSizeModifier == 1) c.Size = kSmallSize;
  ReadIntInto(in, c.ArmorClass);
  ReadIntInto(in, c.Reserved);
  int raceIndex = -1;
  ReadIntInto(in, raceIndex);
  if (const race_data* race = gConfigData ? gConfigData->RaceAt(raceIndex) : nullptr) c.Race = *race;
  ReadIntInto(in, c.CurrentClass);
  c.CurrentClass = c.ClassLevels.Count() > 0 ? c.ClassLevels[0].ClassIndex : -1;
  c.KeptCurrentClass = c.ClassLevels.Count() > 0 ? c.ClassLevels[0].KeptClass : std::string();
  ReadIntInto(in, c.Age);
  ReadIntInto(in, c.Gender);
  int alignment = c.Alignment;
  ReadIntInto(in, alignment);
  c.Alignment = gConfigData && alignment >= 0 && alignment < gConfigData->AlignmentNames.Count() ? alignment : -1;
  ReadIntInto(in, c.Height);
  ReadIntInto(in, c.Weight);
  ReadIntInto(in, c.StoredMoney);
  ReadIntInto(in, c.Money);
  for (int i = 0; i < 4; ++i) in.ReadInt();
  ReadIntInto(in, c.StoredSkillPoints);
  ReadIntInto(in, c.LanguagesTaken);
  in.ReadLine();
  if (c.StoredMoney >= 0) c.SetCoinsFromMoney();
}

// Whether a number comes next; the reader's position is kept. A damaged count
// stops at the first text that is not a number instead of failing the reader,
// so that the sections after it are still read.
bool NumberFollows(TaggedReader& in) {
  if (in.AtEnd()) return false;
  const std::size_t at = in.Tell();
  in.ReadInt();
  const bool number = !in.Failed();
  in.ClearFailure();
  in.Seek(at);
  return number;
}

// Old-style skills: a count, then ranks and level for the configuration's skills in order.
void ReadOldSkills(character& c, TaggedReader& in) {
  int count = 0;
  ReadIntInto(in, count);
  const int skills = gConfigData ? static_cast<int>(gConfigData->Skills.size()) : 0;
  for (int skill = 0; skill < std::min(count, skills) && NumberFollows(in); ++skill) {
    const int ranks = in.ReadInt();
    const int level = in.ReadInt();
    if (in.Failed()) break;
    // Only the level slots hold ranks.
    if ((ranks <= 0 && level <= 0) || level < 0 || level >= kLevelSlots) continue;
    SkillPick pick;
    pick.Skill = skill;
    pick.LevelRanks[static_cast<std::size_t>(level)] = static_cast<float>(std::clamp(ranks, 0, int(kMostRanks)));
    pick.SumRanks(kLevelSlots);
    pick.ComputePointsSpent(c);
    c.SkillsPicked.Add(pick);
  }
  if (count > 0) in.ReadLine();
}

void ReadAbilities(character& c, TaggedReader& in) {
  AbilityScores& a = c.AbilityScores;
  const std::size_t stats = gConfigData ? gConfigData->StatNames.Items.size() : 0;
  for (std::size_t i = 0; i < stats; ++i) {
    int score = 0, adjustment = 0, modifier = 0;
    score = in.ReadInt();
    adjustment = in.ReadInt();
    modifier = in.ReadInt();
    if (in.Failed()) break;
    // A character made under a shorter stat list has no place for the rest.
    if (i >= a.Scores.size() || i >= a.Adjustments.size() || i >= a.Modifiers.size()) continue;
    a.Scores[i] = score;
    a.Adjustments[i] = adjustment;
    a.Modifiers[i] = modifier;
  }
  in.ReadLine();
}

// Old-style items: a count, then an object position and an unused number for each,
// each bought as one paid item with the other head of a double weapon.
void ReadOldItems(character& c, TaggedReader& in) {
  int count = 0;
  ReadIntInto(in, count);
  for (int i = 0; i < count && NumberFollows(in); ++i) {
    const int position = in.ReadInt();
    in.ReadInt();
    if (in.Failed()) break;
    c.AddItem(position, 0, 1, true);
  }
  in.ReadLine();
}

// What a character keeps of itself while its race is set again from a file:
// everything the file stores on its own lines or sections, so that a race's
// gifts (feats, items, money, features, rolled age and hit points) are not
// given twice or rolled anew.
struct StoredState {
  explicit StoredState(const character& c)
      : feats(c.FeatsPicked),
        proficiencies(c.WeaponProficiencies),
        items(c.ItemsCarried),
        coins(c.Coins),
        features(c.ClassFeatures),
        heldFeatures(c.HeldFeatures),
        raceSkills(c.RaceSkills),
        levels(c.ClassLevels),
        skills(c.SkillsPicked),
        languages(c.Languages),
        hitPoints(c.HitPoints),
        age(c.Age),
        height(c.Height),
        weight(c.Weight),
        gender(c.Gender),
        languagePoints(c.LanguagePoints),
        languagesTaken(c.LanguagesTaken) {}

  void Restore(character& c) const {
    c.FeatsPicked = feats;
    c.WeaponProficiencies = proficiencies;
    c.ItemsCarried = items;
    c.Coins = coins;
    c.ClassFeatures = features;
    c.HeldFeatures = heldFeatures;
    c.RaceSkills = raceSkills;
    c.ClassLevels = levels;
    c.SkillsPicked = skills;
    c.Languages = languages;
    c.HitPoints = hitPoints;
    c.Age = age;
    c.Height = height;
    c.Weight = weight;
    c.Gender = gender;
    c.LanguagePoints = languagePoints;
    c.LanguagesTaken = languagesTaken;
  }

  FeatsPickedArray feats;
  std::vector<WeaponProficiencyData> proficiencies;
  ItemsCarried items;
  RGCoins coins;
  RGClassFeatures features;
  RGClassFeatures heldFeatures;
  RGAffects raceSkills;
  ClassLevels levels;
  SkillsPicked skills;
  RGStrings languages;
  int hitPoints, age, height, weight, gender, languagePoints, languagesTaken;
};

}  // namespace

void character::ClearFileLists() {
  SkillsPicked.Clear();
  RaceSkills.Clear();
  GeneralAffects.Clear();
  FeatsPicked.Clear();
  ItemsCarried.Clear();
  Languages.Clear();
  Spells.Clear();
  Notes = RGDungeonNotes();
  CharacterPoints.Items.clear();
  WeaponProficiencies.clear();
  ClassFeatures.Clear();
  HeldFeatures.Clear();
  Coins = RGCoins();
  DomainPicks.Clear();
  SpellSorts.Clear();
}

bool character::LoadCharacterFile(const std::filesystem::path& path) {
  std::optional<TaggedReader> in = TaggedReader::FromFile(path);
  if (!in) return false;
  // What is said of the file is said at once, unless a report of a larger load collects it.
  const LoadReport report;
  const CharacterFileRead read = ReadCharacterFile(*in);
  const std::string file = path.string();
  // Refused as a damaged document is: opened, a character cut short would be saved over the whole one.
  if (!read.whole) {
    LoadReport::NoteDamaged(file, static_cast<long>(read.line),
                            read.endedEarly ? "it ends before a whole character"
                                            : "it holds no number where a character file has one");
    return false;
  }
  for (const std::string& doubt : read.doubts.Lines()) LoadReport::NoteUncertain(file, doubt);
  return true;
}

CharacterFileRead character::ReadCharacterFile(TaggedReader& in) {
  CharacterFileRead read;
  // Where the reading stopped short, once a part it began did not end.
  const auto cutShort = [&] {
    read.line = in.LineNumber();
    // A damaged number stops the reader where it stands: the file ended early
    // when no line follows (a number cut to its sign stops it so too).
    in.ClearFailure();
    in.ReadLine();
    read.endedEarly = in.AtEnd();
    return read;
  };
  ClearFileLists();
  const Layout layout = LayoutOf(in.ReadLine(kShortLine));
  const bool afterHitPoints = ReadNameLine(*this, in);
  if (layout == Layout::Triples) {
    ReadTriples(*this, in, read.doubts);
  } else {
    if (afterHitPoints) in.ReadLine();
    if (layout == Layout::Current)
      ClassLevels.Read(in);
    else
      ReadRows106(*this, in);
  }
  ReadNumbersLine(*this, in);
  ReadOldSkills(*this, in);
  ReadAbilities(*this, in);
  ReadOldItems(*this, in);
  if (in.Failed()) return cutShort();

  bool domainPicks = false;
  std::string line;
  for (;;) {
    // The end of the file, an empty line or a tag of no section ends the sections.
    in.ReadLine(line, kShortLine);
    if (line.size() < 2) break;
    if (IsLenientTag(line, "<weapon proficiency>")) {
      ReadWeaponProficiencies(in, read.doubts);
    } else if (IsLenientTag(line, "<spells>")) {
      ReadSpells(in, read.doubts);
    } else if (IsLenientTag(line, "<feats>")) {
      ReadFeats(in, read.doubts);
    } else if (IsLenientTag(line, "<languages>")) {
      Languages.Read(in);
    } else if (IsExactTag(line, "<class features>")) {
      ClassFeatures.Read(in);
      SeparateHeldFeatures();
    } else if (IsExactTag(line, "<coins>")) {
      Coins.Read(in);
    } else if (IsLenientTag(line, "<items carried>")) {
      std::vector<std::string> otherHeads;
      ItemsCarried.Read(in, &otherHeads);
      read.doubts.UnmarkedHeads(otherHeads);
      read.doubts.Said(ItemsCarried.MendEarlierItems());
    } else if (IsExactTag(line, "<deity>")) {
      const std::string name = in.ReadLine(kShortLine);
      Deity.SetName(name);
    } else if (IsExactTag(line, "<size>")) {
      int size = Size;
      ReadIntInto(in, size);
      // A size code outside the size names is not taken.
      if (size >= 0 && size <= kLargestSize) Size = size;
      in.ReadLine();
    } else if (IsExactTag(line, "<race>")) {
      std::string name;
      if (in.ReadLine(name, kLongLine)) SetRaceFromFile(name);
    } else if (IsExactTag(line, "<starting money>")) {
      ReadIntInto(in, StartingMoney);
      in.EndNumberLine();
    } else if (IsExactTag(line, "<domain picks>")) {
      // Only a list that ends with its own closing line was written whole.
      domainPicks = DomainPicks.ReadText(in);
      if (!domainPicks) return cutShort();
    } else if (IsLenientTag(line, "<skills picked>")) {
      SkillsPicked.Read(in);
    } else if (IsExactTag(line, "<notes>")) {
      Notes.ReadText(in);
    } else if (IsExactTag(line, "<profession>")) {
      ProfessionName = in.ReadLine(kLongLine);
    } else if (IsExactTag(line, "<race hitpoints>")) {
      ReadIntInto(in, RaceHitPoints);
      RaceHitDieRolls = platform::WholeNumbersOfLine(in.ReadLine(TaggedReader::kWholeLine));
    } else if (IsExactTag(line, "<race skills>")) {
      in.ReadLine();
      RaceSkills.ReadText(in);
    } else if (IsExactTag(line, "<general affects>")) {
      in.ReadLine();
      GeneralAffects.ReadText(in);
    } else if (IsExactTag(line, "<character points>")) {
      CharacterPoints.ReadText(in);
    } else {
      break;
    }
    // A section that ran into the end of the file (or a damaged number) was cut short.
    if (in.Failed()) return cutShort();
  }
  // The sections are written in one order, the domain picks last: a file of
  // this layout that never reached them was cut.
  if (layout == Layout::Current && !domainPicks) {
    read.line = in.LineNumber();
    read.endedEarly = true;
    return read;
  }
  CompleteLoadedCharacter();
  read.whole = true;
  return read;
}

void character::SetRaceFromFile(std::string_view name) {
  const race_data* race = gConfigData ? gConfigData->RaceByName(name) : nullptr;
  if (!race) {
    const std::string text(name);
    if (RequireCreatureFile("The race '%s' may require loading a Creature File.  Do so now?", text.c_str()) !=
        platform::IDYES)
      return;
    ICreatureSource* creatures = LoadedCreatureSource();
    if (!creatures || !creatures->SelectByName(name)) return;
    race = creatures->GetCurrentRace();
    if (!race) return;
  }
  const StoredState stored(*this);
  SetRace(*race);
  stored.Restore(*this);
}

void character::ReadWeaponProficiencies(TaggedReader& in, TextFileDoubts& doubts) {
  std::string name;
  while (in.ReadLine(name, kShortLine)) {
    if (name.size() < 2 || IsLenientTag(name, "<\\weapon proficiency>")) break;
    const int place = in.ReadInt();
    if (in.Failed()) break;
    const ClassOnLine held = ClassOfLine(place, in.ReadLine(kClassLineBuffer));
    if (!held.kept.empty()) {
      // One of a class the loaded rules lack keeps the class's name.
      if (AddWeaponProficiency(name, kProficiencyOfRace)) WeaponProficiencies.back().KeptSource = held.kept;
    } else {
      // No class at all is the race's, as the writer gives it.
      AddWeaponProficiency(name, held.position < 0 && !held.byPlace ? kProficiencyOfRace : held.position);
    }
    if (held.byPlace) doubts.ClassByPlace(TextFileDoubts::kProficiency, name, place, ClassNameAtPlace(place));
  }
}

void character::ReadSpells(TaggedReader& in, TextFileDoubts& doubts) {
  std::string name;
  while (in.ReadLine(name, kShortLine)) {
    if (name.size() < 2 || IsLenientTag(name, "<\\spells>")) break;
    const int place = in.ReadInt();
    if (in.Failed()) break;
    const std::string line = in.ReadLine(kClassLineBuffer);
    const KnownSpellLineRest rest = ReadKnownSpellLineRest(line);
    const ClassOnLine held = ClassOfLine(place, rest.className);
    if (held.byPlace) doubts.ClassByPlace(TextFileDoubts::kSpell, name, place, ClassNameAtPlace(place));
    if (!held.kept.empty()) {
      // A spell of a class the loaded rules lack is kept with its class's name.
      SpellData spell(-1);
      spell.KeptClass = held.kept;
      spell.SpellLevel = rest.level.value_or(0);
      spell.SpellName = name;
      Spells.Add(spell);
      continue;
    }
    const class_data* data = gConfigData ? gConfigData->ClassAt(ResolveClass(held.position)) : nullptr;
    if (!data) continue;
    // A spell stored without its level (an earlier version's file) has the level its class's list gives it.
    int level = rest.level.value_or(data->Spells.LevelOf(name));
    if (level < 0 && !rest.level) {
      doubts.SpellWithoutLevel(name, data->Name);
      level = 0;
    }
    AddSpell(name, level, held.position);
  }
}

void character::ReadFeats(TaggedReader& in, TextFileDoubts& doubts) {
  std::string line;
  while (in.ReadLine(line, kShortLine)) {
    if (line.size() < 2 || IsLenientTag(line, "<\\feats>")) break;
    if (IsLenientTag(line, "<feat>")) {
      FeatPickedData feat("None", "None", -1, -1);
      const ClassOnLine held = feat.Read(in);
      if (held.byPlace)
        doubts.ClassByPlace(TextFileDoubts::kFeat, feat.DisplayName, held.position, ClassNameAtPlace(held.position));
      FeatsPicked.Add(feat);
    } else if (!IsLenientTag(line, "<\\feat>")) {
      break;
    }
  }
  // The race is set again from the character's own copy, its stored state kept.
  const StoredState stored(*this);
  SetRace(Race);
  stored.Restore(*this);
}

void character::CompleteLoadedCharacter() {
  RestoreWholeGroupProficiencies();
  if (Notes.Empty()) {
    SetDefaultHair();
    SetDefaultEyes();
    SetDefaultHomeland();
    SetDefaultPlayer();
  }
  RemoveRaceAdjustments();
  ApplyRaceAdjustments();
  // The racial hit dice and the level adjustment come from the race and the feats read.
  UpdateRaceHitDice();
  UpdateLevelAdjustment();
  // The racial hit points the file holds were worked out with the Constitution it holds.
  KeepRacialHitPointsAt(GetAbilityModifier(kConstitution, true));
  Speed = Race.Speed;
  UpdateCustomPoints();
  if (ClassFeatures.Empty() && HeldFeatures.Empty()) RebuildFeatures();
  BringStoredFiguresUpToDate();
  CalcArmorClass();
  // A file that kept no Intelligence of its levels: each is worked out from the points the file shows it gave.
  for (int level = 0; level <= LastLevel && level < ClassLevels.Count(); ++level)
    if (ClassLevels[static_cast<std::size_t>(level)].ClassIndex >= 0) LevelIntelligenceModifier(level);
}

void character::FinishLoading() {
  CompleteLoadedCharacter();
  RecalculateSkillPoints();
}
