#pragma once
// Encounters: groups of monsters met at an encounter level, with a treasure,
// character lists and notes. A monster line names a creature of the creature
// database, the dice for how many appear and the number rolled. Holds the
// number-appearing table, the encounter level of lines and of whole
// encounters, the rolls, the "<encounter>" text block and the RTF export.
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "chargen/character_lists.h"
#include "generators/treasure.h"
#include "platform/tagged_reader.h"

class RGClimateTerrains;

// The name of an encounter's role: the creature role names shifted by one, so
// -1 is "None", 0 "Critter" ... 7 "Undead"; "None" for a role outside them.
std::string_view EncounterRoleName(int role);

// One row of the number-appearing table: count dice of sides plus bonus.
struct NumberAppearingDice {
  int sides;
  int count;
  int bonus;
};
inline constexpr std::array<NumberAppearingDice, 7> NumberAppearingTable = {{
    {0, 0, 1},  // 1
    {2, 1, 0},  // 1d2
    {3, 1, 0},  // 1d3
    {3, 1, 1},  // 1d3+1
    {4, 1, 2},  // 1d4+2
    {6, 1, 3},  // 1d6+3
    {6, 1, 5},  // 1d6+5
}};

// The row (0..6) of the number-appearing table for a creature whose challenge
// rating value is crValue (index - 5) met at encounter level el: the weaker the
// creature against the level, the larger the group.
int NumberAppearingRow(double crValue, int el);

// The level of groups met together, whatever their order: every two levels
// double the challenge, so it is the level whose 2^(level/2) the sum of each
// group's 2^(level/2) reaches (two groups of 5 make 7, of 5 and 4 make 6, of 10
// and 4 make 10); 0 for none, and never below 0.
int CombinedEncounterLevel(const std::vector<int>& levels);

class ICreatureSource;
class RGMonsterStats;

// More monsters than this on one line get no hit points of their own (a number
// that large comes from a damaged file).
inline constexpr int kMaxHitPointRolls = 1000;

struct MonsterData {
  static constexpr std::size_t kNameWidth = 127;  // char[128] with its NUL

  // A line the user is about to choose a creature for: "New Monster", CR 1,
  // one die of one side, nothing rolled.
  static MonsterData Unchosen();
  // Named as an unchosen line is: it stands for no creature of the creature
  // file, not even one made from scratch and not yet named.
  bool IsUnchosen() const;
  // Dice count, sides and modifier all below 1.
  bool DiceUnset() const { return diceCount < 1 && diceSides < 1 && modifier < 1; }
  // Takes the dice of a row of the number-appearing table (rows outside 0..6 are ignored).
  void TakeNumberAppearingRow(int row);
  // Takes the creature's challenge rating and the dice of its number-appearing row at el.
  void TakeCreatureFigures(const RGMonsterStats& record, int el);
  // number = the dice plus the modifier, times num / den when both are above 0,
  // at least 1; stored and returned. A new number is a new group: the hit points
  // kept for the old one are dropped.
  int RollNumberAppearing(int num, int den);
  // The number the user sets: at least one creature, since a line is removed, not emptied.
  void SetNumber(int n) { number = n < 1 ? 1 : n; }
  // The line meets the source's current creature: the creature is kept with
  // the line as it is now, and the hit points of every monster appearing are
  // rolled anew on its record.
  void RollHitPoints(ICreatureSource& source);
  // Makes current in the source the creature the line shows: for a line with
  // a number rolled, the creature it was rolled for, kept with it whatever the
  // creature file holds since (a line rolled before lines kept their creature
  // keeps the file's from its first use); else the creature file's of its
  // name. False when there is none.
  bool SelectShownCreature(ICreatureSource& source) const;
  // The hit points of the monsters appearing (at most kMaxHitPointRolls), as they
  // were rolled once: a monster without any yet (a line read from a file that kept
  // none) gets its roll now, and keeps it; a smaller number drops the last ones.
  const std::vector<int>& KeptHitPoints(const RGMonsterStats& record) const;
  // The hit points kept for the monsters appearing, none rolled: what a line
  // whose creature the creature file does not hold now is written with.
  std::span<const int> StoredHitPoints() const;
  // Lets the user pick the line's creature in the monster selection dialog; on
  // success the line takes the creature's name, challenge rating and the dice of
  // its number-appearing row at el, and rolls its number. False on Cancel, when
  // no creature database is loaded or the database has no current creature.
  bool PickMonster(const void* parent, int el, const RGClimateTerrains* environmentFilter, bool templates);
  // A line just added and then named after a creature of the loaded creature
  // file takes that creature's rating and the number-appearing dice of the
  // level it was added at, and another creature's when renamed again; a line
  // whose figures were chosen keeps them. True when the line took the
  // creature's figures.
  bool TakeNamedCreatureFigures();
  // The encounter level this line alone represents; 0 when no number is rolled.
  // A lone creature rated below 1 is EL 1, the lowest level, as a group of
  // such creatures short of one CR 1 creature's worth is.
  int EncounterLevel() const;

  // The name on a line, then challengeRating diceCount diceSides modifier number.
  void WriteText(std::ostream& out) const;
  // Reads the number line after the name line, which the caller has read into
  // `name`, and the rest of that line; false when the numbers were damaged or missing.
  bool ReadText(platform::TaggedReader& in);

  // The RTF of a rolled line: "Name (N): CR x;" and the creature's statistics
  // from the creature database, or "Name (N)  CR: \ x \par" for a creature it
  // does not know. Empty for a line without a number or without a database.
  // Works on a copy of the line; makes the creature the configuration's current one.
  static std::string EncounterLineRtf(const MonsterData& line);

  std::string name;
  int challengeRating = 1;  // index: 0..5 are 1/10 .. 1/2, n >= 6 is CR n - 5
  int diceCount = 1;
  int diceSides = 1;
  int modifier = 0;
  int number = 0;  // as rolled; 0: not rolled
  // One per monster appearing, rolled once and then written and read with the
  // line, so that every export shows the same group. Filled on first use, also
  // while the line is written.
  mutable std::vector<int> hitPoints{};
  // The creature a line with a number rolled was rolled for, its element as
  // text: the group shows it, its hit dice, rating and hit points, and writes
  // it back, however the creature file changes the creature since or whether it
  // holds it at all (not read yet, or the creature deleted). Taken when the line
  // meets the creature, read and written with the line. Empty for none.
  mutable std::string keptCreature{};

  // The level of the encounter a line was added to while its rating and dice
  // are still the ones it was added with; none once they were chosen (picked,
  // set by the user or read from a file). Not written.
  std::optional<int> levelAddedAt{};

  // The written fields alike; whether the figures were chosen does not count.
  bool operator==(const MonsterData& other) const {
    return name == other.name && challengeRating == other.challengeRating && diceCount == other.diceCount &&
           diceSides == other.diceSides && modifier == other.modifier && number == other.number &&
           hitPoints == other.hitPoints && keptCreature == other.keptCreature;
  }
};

class EncounterData {
 public:
  EncounterData();
  // A copy shares the treasure and the environment, copies the monster lines,
  // numbers, flags and notes, and starts with no character lists.
  EncounterData(const EncounterData& other);
  EncounterData& operator=(const EncounterData& other);
  EncounterData(EncounterData&&) noexcept = default;
  EncounterData& operator=(EncounterData&&) noexcept = default;
  ~EncounterData() = default;

  // Removes the monster line at the index; false when there is none.
  bool RemoveMonster(int index);
  // Appends "New Monster", rated at the encounter's level, one die of one side.
  MonsterData& AddNewMonster();

  // The encounter's level, the same however its creatures are split into lines:
  // the creatures of each whole rating rate as one line of them, those rated
  // below 1 as one group by their shares of a CR 1 creature (a lone one weighs
  // as its fraction), and the groups combine as CombinedEncounterLevel has it.
  // Any creature met makes EL 1 at least; none, 0.
  int ComputeEncounterLevel() const;
  // Stores the combined level, at least 1, and returns it.
  int UpdateEncounterLevel();
  // An encounter stored as met (a dungeon room's, an encounter group's, which
  // are written only once rolled) is rolled; a level stored with monsters met
  // is worked again from them, as the levels are worked now.
  void TakeStoredAsRolled();

  // Rolls every line's number appearing from the creature database (lines
  // without dice take their row's dice first), then updates the level. A line
  // whose creature the database lacks is left as it was. Nothing happens
  // without a creature database.
  void RollMonsterNumbers(int num, int den);
  // A new treasure at treasureLevel, rolled by the first line's creature's
  // treasure factors; left empty when there is no creature database or no
  // current creature.
  void RollTreasure();
  // An encounter drawn from a table, met at `level`: its monsters' numbers are
  // rolled (scaled by num/den) and its level worked from them; its treasure is
  // rolled at that level plus what the table's entry adds for its role above
  // its own level; it is marked rolled.
  void RollDrawnAt(int level, int num, int den);

  // The "<encounter>" block; the reader starts after the "<encounter>" line.
  void WriteText(std::ostream& out) const;
  void ReadText(platform::TaggedReader& in);

  // Appends the RTF of a rolled encounter (or one with character lists): notes,
  // level, monster lines, lists and treasure.
  void WriteRtf(std::string& out);

  bool HasNotes() const;

  std::shared_ptr<RGTreasure> treasure;            // shared with the encounter's copies
  const RGClimateTerrains* environment = nullptr;  // the table's list; not owned
  std::vector<MonsterData> monsters;
  // Lines taken out with a creature deleted from the creature file while the
  // file on disk still holds it, named as it does there, each with the place
  // it left, in the order taken: the tables on disk keep them until that file
  // is saved without the creature. Neither shown nor rolled.
  struct TakenLine {
    std::size_t place = 0;
    MonsterData line;
  };
  std::vector<TakenLine> takenLines;
  RGCharListCollection characterLists;
  int encounterLevel = 1;
  int weight = 5;
  int role = 0;             // see EncounterRoleName
  static constexpr int kTreasureGear = -1;
  int treasurePercent = 0;  // -1 gear, 0 or less none, above 0 a percentage
  int treasureLevel = 1;
  bool treasureRolled = false;
  bool rolled = false;
  std::string notes = "No Notes";  // "No Notes": none
};
