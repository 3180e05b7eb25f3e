/*
 * Builds a community's population as lines of class, race, level and count. Members of the same
 * class, race and level (ignoring case) are merged into one line. A member's race is rolled from a
 * named demographics table of the configuration when one is found, and otherwise from a fixed d100
 * spread. Generate rolls each entry of a class table with levels that halve as counts double, then
 * tops the total up to a target by weight. Totals are summed in 64 bits and clamped to int.
 * MakeName asks an external name generator for a name, using a rule file.
 */
#include "generators/communities.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <unordered_map>

#include "chargen/kestrix_client.h"
#include "platform/case_fold.h"
#include "platform/folders.h"
#include "rules/config_data.h"
#include "rules/dice.h"
#include "rules/messages.h"

namespace {

// Clamping keeps every 64-bit total within int, so sums saturate instead of wrapping.
int HoldInt(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX)); }

// The race of a member when there is no race table: a d100 over the common races.
const char* FixedRace(int roll) {
  // For example, a roll of 85 gives Halfling, 99 gives Half-Elf, and 100 or anything higher gives
  // Half-Orc.
  if (roll <= 79) return "Human";
  if (roll <= 88) return "Halfling";
  if (roll <= 93) return "Elf";
  if (roll <= 96) return "Dwarf";
  if (roll <= 98) return "Gnome";
  if (roll == 99) return "Half-Elf";
  return "Half-Orc";
}

// The key under which a line is merged: class and race ignoring case, and level.
std::string MergeKey(std::string_view className, std::string_view race, int level) {
  std::string key = platform::FoldCase(className);
  // The zero separators keep "ab"+"c" and "a"+"bc" apart, and folding case makes the key ignore
  // case as Matches does.
  key += '\0';
  key += platform::FoldCase(race);
  key += '\0';
  key += std::to_string(level);
  return key;
}

}  // namespace

// ---- RGPopulationRoll ----

bool RGPopulationRoll::IsClass(std::string_view name) const {
  return !name.empty() && platform::EqualsNoCase(name, Class);
}

bool RGPopulationRoll::IsRace(std::string_view name) const {
  return !name.empty() && platform::EqualsNoCase(name, Race);
}

bool RGPopulationRoll::Matches(const RGPopulationRoll& other) const {
  // A roll with an empty class or race never matches, because IsRace and IsClass reject empty
  // names.
  return Level == other.Level && IsRace(other.Race) && IsClass(other.Class);
}

std::string RGPopulationRoll::Text() const {
  return std::to_string(Count) + " x level " + std::to_string(Level) + " " + Race + " " + Class;
}

int RGPopulationRoll::Influence() const {
  // The product is formed in 64 bits. Commoners, Experts and Warriors count half: for example, 3
  // level-5 Warriors give 15/2 = 7.
  std::int64_t influence = static_cast<std::int64_t>(Count) * Level;
  for (const char* npc : {"Commoner", "Expert", "Warrior"})
    if (platform::EqualsNoCase(Class, npc)) return HoldInt(influence / 2);
  return HoldInt(influence);
}

// ---- RGPopulation ----

int RGPopulation::FindRoll(const RGPopulationRoll& roll) const {
  for (std::size_t i = 0; i < Rolls.size(); ++i)
    if (Rolls[i].Matches(roll)) return static_cast<int>(i);
  return -1;
}

int RGPopulation::GetCount() const {
  std::int64_t total = 0;
  for (const RGPopulationRoll& r : Rolls) total += r.Count;
  return HoldInt(total);
}

int RGPopulation::GetInfluence() const {
  std::int64_t total = 0;
  for (const RGPopulationRoll& r : Rolls) total += r.Influence();
  return HoldInt(total);
}

int RGPopulation::GetReadyCash() const {
  // Integer steps throughout: 25 members and a WealthLimit of 100 give 2 × 50 = 100.
  return HoldInt(static_cast<std::int64_t>(GetCount() / 10) * (WealthLimit / 2));
}

int RGPopulation::CountClass(std::string_view name) const {
  if (name.empty()) return 0;
  // This counts lines, not members; use GetCount for members.
  return static_cast<int>(std::count_if(Rolls.begin(), Rolls.end(), [&](const auto& r) { return r.IsClass(name); }));
}

int RGPopulation::CountRace(std::string_view name) const {
  if (name.empty()) return 0;
  return static_cast<int>(std::count_if(Rolls.begin(), Rolls.end(), [&](const auto& r) { return r.IsRace(name); }));
}

std::string RGPopulation::Describe(std::string_view separator) const {
  std::string out;
  for (std::size_t i = 0; i < Rolls.size(); ++i) {
    if (i > 0) out += separator;
    out += Rolls[i].Text();
  }
  return out;
}

void RGPopulation::AddMembers(std::string_view className, std::string_view raceTable, int level, int count) {
  bool rollFailed = false;
  AddMembers(className, raceTable, level, count, rollFailed);
}

void RGPopulation::AddMembers(std::string_view className, std::string_view raceTable, int level, int count,
                              bool& rollFailed) {
  if (count <= 0) return;
  // Without a configuration or a table of that name, races come from FixedRace.
  const RGDemographics* races = gConfigData ? gConfigData->Demographics.Find(raceTable) : nullptr;

  // Each member joins the first line of its class, race and level. The lines are
  // indexed by that key for this call, so a large community merges in linear time.
  std::unordered_map<std::string, std::size_t> index;
  index.reserve(Rolls.size() + 16);
  // Existing lines with an empty class or race are left out of the index, since they match
  // nothing. When two existing lines share a key, emplace keeps the first.
  for (std::size_t i = 0; i < Rolls.size(); ++i)
    if (!Rolls[i].Class.empty() && !Rolls[i].Race.empty())
      index.emplace(MergeKey(Rolls[i].Class, Rolls[i].Race, Rolls[i].Level), i);

  for (int member = 0; member < count; ++member) {
    std::string race;
    if (races) {
      // After the first failed roll the flag stays set, and later rolls are made with false. A
      // failed roll yields the race "Roll Error", which merges like any other race.
      const int entry = races->Roll(!rollFailed);
      if (entry < 0) rollFailed = true;
      race = entry < 0 ? "Roll Error" : races->Entries[static_cast<std::size_t>(entry)].Name;
    } else {
      race = FixedRace(RollDice(1, 100));
    }
    // A line with an empty class or race matches no other line.
    if (className.empty() || race.empty()) {
      Rolls.push_back(RGPopulationRoll{std::string(className), race, level, 1});
      continue;
    }
    // The index given is the position the new line will take. When the key is already present,
    // nothing is inserted and the found line is used.
    auto [it, added] = index.emplace(MergeKey(className, race, level), Rolls.size());
    if (added) {
      Rolls.push_back(RGPopulationRoll{std::string(className), std::move(race), level, 1});
    } else {
      int& lineCount = Rolls[it->second].Count;
      // A line's count stops at INT_MAX rather than wrapping.
      if (lineCount < INT_MAX) ++lineCount;
    }
  }
}

void RGPopulation::AddMembersHalving(std::string_view className, std::string_view raceTable, int level,
                                     bool stopAbove1) {
  bool rollFailed = false;
  AddMembersHalving(className, raceTable, level, stopAbove1, rollFailed);
}

void RGPopulation::AddMembersHalving(std::string_view className, std::string_view raceTable, int level,
                                     bool stopAbove1, bool& rollFailed) {
  // For example, level 8 adds 1 member at 8, 2 at 4, 4 at 2 and 8 at 1. With stopAbove1 set, the
  // loop stops before level 1, giving only the first three groups.
  if (level < 1) return;
  int count = 1;
  for (;;) {
    AddMembers(className, raceTable, level, count, rollFailed);
    if (level <= 1) break;
    level /= 2;
    count *= 2;
    if (stopAbove1 && level <= 1) break;
  }
}

bool RGPopulation::Generate(std::string_view classTable, std::string_view raceTable, int modifier, int target) {
  Rolls.clear();
  const RGDemographics* classes = gConfigData ? gConfigData->Demographics.Find(classTable) : nullptr;
  if (!classes) return false;
  // The generation may not change the tables, but work on a copy all the same:
  // the race table is looked up in the same collection on every call.
  const RGDemographics table = *classes;

  bool rollFailed = false;
  // At least one pass is made: a modifier of 9 gives 3 passes, and any modifier below 6 gives 1.
  const int passes = std::max(modifier / 3, 1);
  for (int pass = 0; pass < passes; ++pass) {
    for (const RGDemographic& entry : table.Entries) {
      std::int64_t n = static_cast<std::int64_t>(entry.DiceRoll()) + modifier;
      // Only a modifier below -1 opens a 5% chance per entry for Druids and Rangers to gain 10
      // levels.
      if (modifier < -1 && RollDice(1, 100) > 95) {
        if (platform::EqualsNoCase(entry.Name, "Druid")) n += 10;
        if (platform::EqualsNoCase(entry.Name, "Ranger")) n += 10;
      }
      // Entries with a positive weight stop before level 1, leaving level 1 to the weighted top-up
      // below.
      AddMembersHalving(entry.Name, raceTable, HoldInt(n), entry.Weight > 0, rollFailed);
    }
  }

  const int present = GetCount();
  // The result is true whenever the class table exists, even if the target is already exceeded.
  // Rolls were cleared at the start either way.
  if (present >= target) return true;

  // The rest at level 1, shared by weight. Only positive weights share, so marked
  // or damaged weights can neither divide by zero nor give negative counts.
  const std::int64_t remaining = static_cast<std::int64_t>(target) - present;
  std::int64_t shares = 0;
  for (const RGDemographic& entry : table.Entries)
    if (entry.Weight > 0) shares += entry.Weight;
  if (shares <= 0) return true;
  for (const RGDemographic& entry : table.Entries)
    if (entry.Weight >= 1) AddMembers(entry.Name, raceTable, 1, HoldInt(remaining * entry.Weight / shares), rollFailed);
  return true;
}

int RGPopulation::MakeName(std::string& out) const {
  std::filesystem::path ruleFile = platform::ResolvePath(MakeNameRulesPath("Towns and Cities.rul"));
  std::error_code ec;
  // A missing rule file, or an error while checking it, returns before the generator is bound.
  if (!std::filesystem::is_regular_file(ruleFile, ec)) return kNoRuleFile;

  RGKestrix kestrix;
  if (kestrix.Bind() != 0) return kNoNameGenerator;
  try {
    kestrix.SetRuleFile(ruleFile.string());
    // `out` is changed only when both calls succeed.
    out = kestrix.GetGeneratedName();
  } catch (const platform::OleException& e) {
    // A component that fails its calls is treated like one that could not be bound.
    ErrorMessage("OLE Error Code: %s", OleErrorText(e.Code).c_str());
    return kNoNameGenerator;
  }
  return kNamed;
}

// ---- RGPopulationCollection ----

int RGPopulationCollection::FindByName(std::string_view name) const {
  // An empty name finds nothing. Otherwise the first community whose name matches, ignoring case,
  // is returned.
  if (name.empty()) return -1;
  for (std::size_t i = 0; i < Communities.size(); ++i)
    if (platform::EqualsNoCase(Communities[i].Name, name)) return static_cast<int>(i);
  return -1;
}
