#include "creatures/encounters.h"

#include <algorithm>
#include <climits>
#include <map>
#include <cstdint>
#include <utility>

#include "creatures/creature_source.h"
#include "creatures/monster_stats.h"
#include "platform/case_fold.h"
#include "platform/tagged_writer.h"
#include "platform/text_codec.h"
#include "rules/config_data.h"
#include "rules/dice.h"
#include "rules/int_range.h"
#include "rules/rtf.h"
#include "rules/text_utils.h"
#include "rules/vocabulary.h"

namespace {

constexpr std::size_t kMonsterNameLine = 1024;    // monster names are cut to their field after reading
constexpr std::size_t kEncounterSectionLine = 512;  // lines of up to 511 characters
// Note lines are read whole: a paragraph longer than a line buffer must not lose its end.
constexpr std::size_t kNoteLine = 1 << 20;

// Dice of damaged data are held here, so the roll and its sum stay in range.
constexpr int kMaxRolledDice = 1000;
constexpr int kMaxDieSides = 1000000;

std::string_view SizeName(int size) {
  return size >= 0 && size < static_cast<int>(kSizeWords.size()) ? kSizeWords[static_cast<std::size_t>(size)] : "--";
}

// The built-in name of a type; for a type the configuration added, its row's name.
std::string EncounterCreatureTypeName(int type) {
  if (type >= 0 && type < static_cast<int>(kCreatureTypeNames.size()))
    return std::string(kCreatureTypeNames[static_cast<std::size_t>(type)]);
  if (gConfigData)
    if (const RGCreatureType* row = gConfigData->CreatureTypes.At(type)) return row->name;
  return "--";
}

std::string AlignmentAbbreviation(int alignment) {
  if (gConfigData && alignment >= 0 && alignment < gConfigData->AlignmentAbbrevs.Count())
    return gConfigData->AlignmentAbbrevs[static_cast<std::size_t>(alignment)];
  return "--";
}

// The configuration's current creature becomes the database's record, which
// the database keeps.
void MakeConfigurationCurrent(RGMonsterStats* record) {
  if (!gConfigData || gConfigData->CurrentCreature == record) return;
  if (gConfigData->OwnsCurrentCreature) delete gConfigData->CurrentCreature;
  gConfigData->CurrentCreature = record;
  gConfigData->OwnsCurrentCreature = false;
}

// "+2", "+0", "-1".
std::string SignedFigure(int value) { return FormatToString("%s%d", value >= 0 ? "+" : "", value); }

void AppendStatistics(std::string& out, const MonsterData& line, RGMonsterStats& stats,
                      const CreatureCharacterFacts& facts) {
  out += FormatToString(" %s %s;", RtfEscape(SizeName(stats.size)).c_str(),
                        RtfEscape(EncounterCreatureTypeName(stats.creatureType)).c_str());
  // The hit dice as the creature's page gives them, with their bonus ("2d12+3").
  const std::string hitDice =
      facts.hitDice.empty() ? HitDiceCountText(stats.hitDiceCode) + FormatToString("d%d", stats.hitDieSize)
                            : facts.hitDice;
  out += FormatToString(" HD %s; hp", RtfEscape(hitDice).c_str());
  const std::vector<int>& hitPoints = line.KeptHitPoints(stats);
  for (std::size_t i = 0; i < hitPoints.size(); ++i) {
    out += FormatToString(" %d", hitPoints[i]);
    if (i + 1 < hitPoints.size()) out += ",";
  }
  // The page's figure: the built creature's, with its feats' affects.
  const int initiative = facts.initiative.value_or(stats.InitiativeBonus());
  out += FormatToString("; Init %s", SignedFigure(initiative).c_str());
  out += FormatToString("; Spd %s", RtfEscape(stats.speed).c_str());
  out += FormatToString("; AC %d", facts.armorClass);
  out += FormatToString("; Atks %s", RtfEscape(facts.attacks).c_str());
  out += FormatToString("; Full Atks %s", RtfEscape(facts.fullAttacks).c_str());
  out += FormatToString("; SA %s", RtfEscape(facts.specialAttacks).c_str());
  out += FormatToString("; SQ %s", RtfEscape(facts.specialQualities).c_str());
  const std::string alignment = facts.alignment.empty() ? AlignmentAbbreviation(stats.alignment) : facts.alignment;
  out += FormatToString("; AL %s", RtfEscape(alignment).c_str());
  // The creature's own saves; a record alone has its saves worked out.
  std::array<int, 3> saves{};
  if (facts.saves) {
    saves = *facts.saves;
  } else {
    stats.ComputeSaves();
    saves = {stats.fortSave, stats.reflexSave, stats.willSave};
  }
  out += FormatToString("; SV Fort %s, Ref %s, Will %s", SignedFigure(saves[0]).c_str(), SignedFigure(saves[1]).c_str(),
                        SignedFigure(saves[2]).c_str());
  static constexpr std::array<const char*, 6> kAbilityLabels = {"Str", "Dex", "Con", "Int", "Wis", "Cha"};
  for (std::size_t i = 0; i < kAbilityLabels.size(); ++i) {
    if (stats.abilities[i] <= -1)
      out += FormatToString("; %s: --", kAbilityLabels[i]);
    else
      out += FormatToString("; %s: %d", kAbilityLabels[i], stats.abilities[i]);
  }
  out += " \\par ";
  const std::string& skills = facts.skills.empty() ? stats.skills : facts.skills;
  const std::string& feats = facts.feats.empty() ? stats.feats : facts.feats;
  out += FormatToString("Skills: %s; Feats: %s", RtfEscape(skills).c_str(), RtfEscape(feats).c_str());
  if (!facts.templates.empty()) out += FormatToString("; Templates: %s", RtfEscape(facts.templates).c_str());
  out += " \\par ";
}

}  // namespace

std::string_view EncounterRoleName(int role) {
  if (role < -1 || role >= static_cast<int>(kRoleNames.size()) - 1) return kRoleNames[0];
  return kRoleNames[static_cast<std::size_t>(role + 1)];
}

int NumberAppearingRow(double crValue, int el) {
  const double level = el;
  if (level <= crValue) return 0;
  if (level <= 1.5 * crValue) return 1;
  if (level <= 2.0 * crValue) return 2;
  if (static_cast<double>(2 * static_cast<std::int64_t>(el) / 5) <= crValue) return 3;
  if (level <= 4.0 * crValue) return 4;
  if (level <= 6.0 * crValue) return 5;
  return 6;
}

int CombinedEncounterLevel(const std::vector<int>& levels) {
  if (levels.empty()) return 0;
  const int highest = *std::max_element(levels.begin(), levels.end());
  // A group far below the strongest adds less than the rounding can show.
  constexpr int kReach = 60;
  // Each level counts 2^(level/2) from an even base at or below the lowest level
  // that counts: as a + b * sqrt(2), a from even steps above the base, b from odd.
  int lowest = highest;
  for (int level : levels)
    if (level >= static_cast<long long>(highest) - kReach) lowest = std::min(lowest, level);
  const long long base = lowest - (((lowest % 2) + 2) % 2);
  unsigned __int128 a = 0, b = 0;
  for (int level : levels) {
    if (level < static_cast<long long>(highest) - kReach) continue;
    const long long step = level - base;
    (step % 2 == 0 ? a : b) += static_cast<unsigned __int128>(1) << (step / 2);
  }
  // Whether the sum reaches 2^(k/2), k counted from the base, worked in whole numbers.
  auto reaches = [&](long long k) {
    if (k % 2 == 0) {
      const unsigned __int128 power = static_cast<unsigned __int128>(1) << (k / 2);
      if (a >= power) return true;
      const unsigned __int128 d = power - a;  // b * sqrt(2) >= d
      return 2 * b * b >= d * d;
    }
    const unsigned __int128 power = static_cast<unsigned __int128>(1) << ((k - 1) / 2);
    if (b >= power) return true;
    const unsigned __int128 d = power - b;  // a >= d * sqrt(2)
    return a * a >= 2 * d * d;
  };
  long long k = highest - base;
  while (reaches(k + 1)) ++k;
  // Creatures too weak to count alone (a single goblin, level 0 or below) make a level of 0 at most.
  return ClampToInt(std::max(0LL, base + k));
}

// ---- MonsterData ----

MonsterData MonsterData::Unchosen() {
  MonsterData line;
  line.name = "New Monster";
  line.challengeRating = 1;
  line.diceCount = 1;
  line.diceSides = 1;
  line.modifier = 0;
  line.number = 0;
  return line;
}

bool MonsterData::IsUnchosen() const { return platform::EqualsNoCase(name, Unchosen().name); }

void MonsterData::TakeNumberAppearingRow(int row) {
  if (row < 0 || row >= static_cast<int>(NumberAppearingTable.size())) return;
  const NumberAppearingDice& dice = NumberAppearingTable[static_cast<std::size_t>(row)];
  diceCount = dice.count;
  diceSides = dice.sides;
  modifier = dice.bonus;
}

int MonsterData::RollNumberAppearing(int num, int den) {
  const int count = std::clamp(diceCount, 0, kMaxRolledDice);
  const int sides = std::clamp(diceSides, -kMaxDieSides, kMaxDieSides);
  std::int64_t n = static_cast<std::int64_t>(RollDice(count, sides)) + modifier;
  if (num > 0 && den > 0) n = n * num / den;
  number = n < 1 ? 1 : ClampToInt(n);
  hitPoints.clear();
  return number;
}

void MonsterData::RollHitPoints(ICreatureSource& source) {
  hitPoints.clear();
  if (const RGMonsterStats* record = source.CurrentRecord()) KeptHitPoints(*record);
  keptCreature = source.CurrentCreatureText();
}

bool MonsterData::SelectShownCreature(ICreatureSource& source) const {
  if (number > 0 && !keptCreature.empty() && source.SelectKept(keptCreature)) {
    const RGMonsterStats* kept = source.CurrentRecord();
    // A line renamed since describes another creature than the one it kept.
    if (kept && platform::EqualsNoCase(kept->name, name)) return true;
  }
  if (!source.SelectByName(name)) return false;
  // A line rolled before lines kept their creature keeps the file's from its
  // first use; one that kept something else (another creature's, the line
  // renamed since; an element without the creature's figures) keeps it as read.
  if (number > 0 && keptCreature.empty() && source.CurrentRecord()) keptCreature = source.CurrentCreatureText();
  return true;
}

const std::vector<int>& MonsterData::KeptHitPoints(const RGMonsterStats& record) const {
  const std::size_t count = static_cast<std::size_t>(std::clamp(number, 0, kMaxHitPointRolls));
  if (hitPoints.size() > count) hitPoints.resize(count);
  while (hitPoints.size() < count) hitPoints.push_back(record.RollHitPoints());
  return hitPoints;
}

std::span<const int> MonsterData::StoredHitPoints() const {
  const std::size_t count = static_cast<std::size_t>(std::clamp(number, 0, kMaxHitPointRolls));
  return std::span<const int>(hitPoints).first(std::min(count, hitPoints.size()));
}

void MonsterData::TakeCreatureFigures(const RGMonsterStats& record, int el) {
  TakeNumberAppearingRow(NumberAppearingRow(ChallengeRatingValue(record.challengeRating), el));
  challengeRating = record.challengeRating;
}

bool MonsterData::PickMonster(const void* parent, int el, const RGClimateTerrains* environmentFilter, bool templates) {
  ICreatureSource* source = LoadedCreatureSource();
  if (!source) return false;
  std::optional<std::string> chosen =
      source->PickMonster(parent, "Monster Selection", environmentFilter, templates, name);
  if (!chosen) return false;
  name = CutToField(*chosen, kNameWidth);
  source->SelectByName(name);
  const RGMonsterStats* record = source->CurrentRecord();
  if (!record) return false;
  TakeCreatureFigures(*record, el);
  levelAddedAt.reset();
  RollNumberAppearing(0, 0);
  RollHitPoints(*source);
  return true;
}

bool MonsterData::TakeNamedCreatureFigures() {
  if (!levelAddedAt) return false;
  ICreatureSource* source = LoadedCreatureSource();
  if (!source || !source->Holds(name) || !source->SelectByName(name)) return false;
  const RGMonsterStats* record = source->CurrentRecord();
  if (!record) return false;
  TakeCreatureFigures(*record, *levelAddedAt);
  return true;
}

namespace {

// How many creatures of each fractional rating (1/10 .. 1/2) count as one creature of CR 1.
constexpr std::array<std::int64_t, 6> kGroupOfOne = {10, 8, 6, 4, 3, 2};
// A fractional creature's share of a CR 1 creature, in 120ths (the common multiple of the groups).
constexpr std::int64_t kShareOfOne = 120;
// Counts beyond this come only from damaged files; held here, the doubling below cannot overflow.
constexpr std::int64_t kMaxGroupCount = std::int64_t{1} << 50;

// The level of `count` creatures of which `perOne` make one creature of level `level`
// (perOne 1 for a whole rating): every doubling of the group adds two levels, a
// group between two doublings one. Creatures rated below 1 count in groups of
// one CR 1 creature (level 1): two groups rate as two CR 1 creatures, EL 3.
int GroupLevel(std::int64_t count, std::int64_t perOne, std::int64_t level) {
  count = std::min(count, kMaxGroupCount);
  if (perOne > 1 && count <= perOne) return 1;
  std::int64_t s = perOne;
  std::int64_t e = level;
  while (true) {
    if (2 * s > count) return ClampToInt(e + 1);
    if (2 * s == count) return ClampToInt(e + 2);
    s *= 2;
    e += 2;
  }
}

bool IsFractionalRating(int c) { return c >= 0 && c < static_cast<int>(kGroupOfOne.size()); }

}  // namespace

int MonsterData::EncounterLevel() const {
  const std::int64_t n = number;
  const std::int64_t c = challengeRating;
  if (n < 1) return 0;
  if (n == 1) return IsFractionalRating(challengeRating) ? 1 : ClampToInt(c - 5);
  const std::int64_t g = IsFractionalRating(challengeRating) ? kGroupOfOne[static_cast<std::size_t>(c)] : 1;
  return GroupLevel(n, g, IsFractionalRating(challengeRating) ? 1 : std::max<std::int64_t>(c - 5, 0));
}

void MonsterData::WriteText(std::ostream& out) const {
  platform::WriteLine(out, name);
  out << challengeRating << ' ' << diceCount << ' ' << diceSides << ' ' << modifier << ' ' << number << '\n';
}

bool MonsterData::ReadText(platform::TaggedReader& in) {
  challengeRating = in.ReadInt();
  diceCount = in.ReadInt();
  diceSides = in.ReadInt();
  modifier = in.ReadInt();
  number = in.ReadInt();
  const bool complete = !in.Failed();
  in.SkipLine();
  return complete;
}

std::string MonsterData::EncounterLineRtf(const MonsterData& original) {
  const MonsterData line = original;
  ICreatureSource* source = LoadedCreatureSource();
  if (line.number < 1 || !source) return {};
  const std::string cr = ChallengeRatingText(line.challengeRating);
  const std::string name = RtfEscape(line.name);
  // The creature the line was rolled for, with the hit points rolled on it.
  if (!original.SelectShownCreature(*source))
    return FormatToString("%s (%d)  CR: \\ %s \\par", name.c_str(), line.number, cr.c_str());
  std::string out = FormatToString("%s (%d): CR %s;", name.c_str(), line.number, cr.c_str());
  RGMonsterStats* record = source->CurrentRecord();
  if (!record) return out + " \\par";
  const CreatureCharacterFacts facts = source->BuildCurrentCharacter();
  MakeConfigurationCurrent(record);
  // The hit points rolled now are kept with the line itself, not its copy.
  AppendStatistics(out, original, *record, facts);
  return out;
}

// ---- EncounterData ----

// Made in the body: the treasure is declared before treasureLevel, so the level is
// not yet set while the members are initialised.
EncounterData::EncounterData() { treasure = std::make_shared<RGTreasure>(treasureLevel); }

EncounterData::EncounterData(const EncounterData& other)
    : treasure(other.treasure),
      environment(other.environment),
      monsters(other.monsters),
      takenLines(other.takenLines),
      encounterLevel(other.encounterLevel),
      weight(other.weight),
      role(other.role),
      treasurePercent(other.treasurePercent),
      treasureLevel(other.treasureLevel),
      treasureRolled(other.treasureRolled),
      rolled(other.rolled),
      notes(other.notes) {}

EncounterData& EncounterData::operator=(const EncounterData& other) {
  if (this != &other) {
    EncounterData copy(other);
    *this = std::move(copy);
  }
  return *this;
}

bool EncounterData::RemoveMonster(int index) {
  if (index < 0 || index >= static_cast<int>(monsters.size())) return false;
  monsters.erase(monsters.begin() + index);
  return true;
}

MonsterData& EncounterData::AddNewMonster() {
  MonsterData line = MonsterData::Unchosen();
  line.challengeRating = ClampToInt(static_cast<std::int64_t>(encounterLevel) + 5);
  line.levelAddedAt = encounterLevel;
  monsters.push_back(std::move(line));
  return monsters.back();
}

int EncounterData::ComputeEncounterLevel() const {
  // Creatures of one rating are one group however the lines split them, and the
  // creatures rated below 1 one group counted in shares of a CR 1 creature: so
  // an orc and a hobgoblin rate as two orcs do.
  std::map<int, std::int64_t> byRating;
  std::int64_t fractionalCreatures = 0;
  std::int64_t fractionalShares = 0;
  int loneFraction = 0;
  for (const auto& line : monsters) {
    if (line.number < 1) continue;
    const std::int64_t n = line.number;
    if (IsFractionalRating(line.challengeRating)) {
      const std::size_t at = static_cast<std::size_t>(line.challengeRating);
      fractionalCreatures = std::min(fractionalCreatures + n, kMaxGroupCount);
      fractionalShares = std::min(fractionalShares + n * (kShareOfOne / kGroupOfOne[at]), kMaxGroupCount);
      loneFraction = line.challengeRating;
    } else {
      std::int64_t& count = byRating[line.challengeRating];
      count = std::min(count + n, kMaxGroupCount);
    }
  }
  std::vector<int> levels;
  for (const auto& [rating, count] : byRating) {
    MonsterData group;
    group.challengeRating = rating;
    group.number = ClampToInt(count);
    levels.push_back(group.EncounterLevel());
  }
  // A lone creature rated below 1 weighs as its fraction beside others (CR 1/2
  // as level 0, 1/10 as -5); alone it is EL 1, as below.
  if (fractionalCreatures == 1)
    levels.push_back(loneFraction - 5);
  else if (fractionalCreatures > 1)
    levels.push_back(GroupLevel(fractionalShares, kShareOfOne, 1));
  // Creatures met are an encounter of EL 1 at least, however weak.
  return levels.empty() ? 0 : std::max(1, CombinedEncounterLevel(levels));
}

int EncounterData::UpdateEncounterLevel() {
  encounterLevel = std::max(ComputeEncounterLevel(), 1);
  return encounterLevel;
}

void EncounterData::TakeStoredAsRolled() {
  rolled = true;
  if (std::any_of(monsters.begin(), monsters.end(), [](const MonsterData& line) { return line.number >= 1; }))
    UpdateEncounterLevel();
}

void EncounterData::RollMonsterNumbers(int num, int den) {
  ICreatureSource* source = LoadedCreatureSource();
  if (!source) return;
  for (auto& line : monsters) {
    // A creature the file lacks has no figures of its own: its line stays
    // unrolled (the roll's caller names it) rather than take another's.
    if (!source->SelectByName(line.name)) continue;
    const RGMonsterStats* record = source->CurrentRecord();
    if (!record) continue;
    if (line.DiceUnset()) line.TakeCreatureFigures(*record, encounterLevel);
    // The group meets the creature as the file has it now, at its rating now:
    // the encounter's level counts the creatures met.
    line.challengeRating = record->challengeRating;
    line.RollNumberAppearing(num, den);
    line.RollHitPoints(*source);
  }
  UpdateEncounterLevel();
}

void EncounterData::RollTreasure() {
  treasure = std::make_shared<RGTreasure>(treasureLevel);
  // An entry whose treasure is "None" is met without any: its treasure is rolled, and empty.
  if (treasurePercent != kTreasureGear && treasurePercent <= 0) {
    treasureRolled = true;
    return;
  }
  // An entry with a chance of treasure has it only when the percentile roll comes up.
  if (treasurePercent > 0 && treasurePercent < 100 && RollDice(1, 100) > treasurePercent) {
    treasureRolled = true;
    return;
  }
  ICreatureSource* source = LoadedCreatureSource();
  if (!source) return;
  // A first creature the file lacks has no factors; the creature current before
  // is another one, so the treasure stays unrolled, as the creature's line does.
  if (!monsters.empty()) {
    if (!source->SelectByName(monsters.front().name)) return;
  } else {
    source->ReloadCurrent();
  }
  const RGMonsterStats* record = source->CurrentRecord();
  if (!record) return;
  treasure->SetCoins(record->coinsFactor > 0, record->coinsFactor);
  treasure->SetGoods(record->goodsFactor > 0, record->goodsFactor);
  treasure->SetItems(record->itemsFactor > 0, record->itemsFactor);
  treasure->Generate(0, true, true, true);
  treasureRolled = true;
}

void EncounterData::RollDrawnAt(int level, int num, int den) {
  // Treasure goes by the level of the monsters met, not the level they were drawn for.
  const long long rolePlus = std::max(0LL, static_cast<long long>(treasureLevel) - encounterLevel);
  encounterLevel = level;
  RollMonsterNumbers(num, den);
  treasureLevel = ClampToInt(encounterLevel + rolePlus);
  RollTreasure();
  rolled = true;
}

bool EncounterData::HasNotes() const {
  return !platform::Utf8ShorterThan(notes, 2) && !platform::EqualsNoCase(notes, "No Notes");
}

void EncounterData::WriteText(std::ostream& out) const {
  platform::WriteLine(out, "<encounter>");
  out << encounterLevel << ' ' << weight << ' ' << role << ' ' << treasurePercent << ' ' << treasureLevel << '\n';
  if (HasNotes()) {
    std::string text = notes;
    ParagraphBreaksToRtf(text);
    NormalizeLineBreaks(text);
    platform::WriteLine(out, "<notes>");
    platform::WriteLine(out, text);
    platform::WriteLine(out, "<\\notes>");
  }
  if (characterLists.Count() > 0) characterLists.WriteText(out);
  platform::WriteLine(out, "<monsters>");
  for (const auto& line : monsters) line.WriteText(out);
  if (treasure && treasure->generated) treasure->WriteText(out);
  platform::WriteLine(out, "<\\monsters>");
}

void EncounterData::ReadText(platform::TaggedReader& in) {
  encounterLevel = in.ReadInt();
  weight = in.ReadInt();
  role = in.ReadInt();
  treasurePercent = in.ReadInt();
  treasureLevel = in.ReadInt();
  in.SkipLine();

  // Notes and character lists, up to "<monsters>" (an empty line or the end too).
  std::string line;
  while (true) {
    in.ReadLine(line, kEncounterSectionLine);
    if (IsLenientTag(line, "<monsters>")) break;
    if (IsExactTag(line, "<character list collection>")) {
      characterLists.ReadText(in);
    } else if (IsExactTag(line, "<notes>")) {
      std::vector<std::string> lines;
      while (in.ReadLine(line, kNoteLine)) {
        if (line.empty()) continue;
        if (IsLenientTag(line, "<\\notes>")) break;
        lines.push_back(line);
      }
      notes = TextFromNormalizedLines(lines);
    }
  }

  // Monster lines and the treasure, up to "<\monsters>" or an empty line.
  while (true) {
    in.ReadLine(line, kMonsterNameLine);
    if (line.empty() || IsExactTag(line, "<\\monsters>")) break;
    if (IsExactTag(line, "<treasure>")) {
      treasure = std::make_shared<RGTreasure>(1);
      treasure->ReadText(in);
      continue;
    }
    MonsterData monster;
    monster.name = CutToField(line, MonsterData::kNameWidth);
    if (!monster.ReadText(in)) break;  // a line cut short by damaged numbers is dropped
    if (monster.number > 0) rolled = true;
    monsters.push_back(std::move(monster));
  }
}

void EncounterData::WriteRtf(std::string& out) {
  if (!rolled && characterLists.Empty()) return;
  if (str_cmp(notes, "No Notes") != 0) {
    std::string text = notes;
    LineBreaksToRtf(text);
    out += "\\b Notes: \\b0 \\par ";
    out += RtfSanitize(text);
    out += " \\par\n";
  }
  out += FormatToString("Encounter Level: %d \\par \n", encounterLevel);
  for (const auto& line : monsters)
    if (line.number > 0) out += MonsterData::EncounterLineRtf(line);
  for (auto& list : characterLists.lists) {
    out += "\\b " + RtfEscape(list.name) + " \\par";
    // The statblocks of the list's characters are written with the character model.
    std::string notesRtf;
    if (list.notes.RtfToText(notesRtf, "", false, 0) > 0) out += notesRtf;
  }
  if (treasure && (treasureRolled || treasure->generated)) out += treasure->WriteRtf();
}
