#pragma once
// Magic item tables: named tables of weighted entries from which magic items,
// their special abilities and mundane items are rolled. The configuration holds
// one list of them; tables read under a name already present are merged.
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "character/affects.h"
#include "platform/tagged_reader.h"
#include "rules/notes.h"
#include "rules/rg_strings.h"

class RGMagicItem;

// Item kinds of table entries and of magic items.
enum RGMagicKind : int {
  kMagicNone = 0,
  kMagicArmor = 1,
  kMagicShield = 2,
  kMagicCommonMelee = 3,
  kMagicUncommonWeapon = 4,
  kMagicCommonRanged = 5,
  kMagicPotion = 6,
  kMagicRing = 7,
  kMagicRod = 8,
  kMagicScroll = 9,
  kMagicStaff = 10,
  kMagicWand = 11,
  kMagicMinorWondrous = 12,
  kMagicMediumWondrous = 13,
  kMagicMajorWondrous = 14,
  kMagicMundane = 15,
};

// Roll columns of a table; the interactive choices add "all entries" (-1).
enum RGMagicGrade : int { kGradeAll = -1, kGradeMinor = 0, kGradeMedium = 1, kGradeMajor = 2 };

// One table entry.
class RGMagicSpecial {
 public:
  RGMagicSpecial() = default;

  // With the bonus and a non-zero bonus "+2 Name" / "-1 Name"; otherwise the name.
  std::string FormatName(bool withBonus) const;

  // The base object: the configuration object at `index` ("None" when there is none).
  void SetObject(int index);
  void SetObjectName(std::string_view text) { objectName = text; }
  // Position of objectName among the configuration's objects; -1 when absent.
  int GetObjectIndex() const;

  // The weight in a roll column (0 minor, 1 medium, 2 major); 0 for any other column.
  int Weight(int column) const;
  // RollDice(numDice, numSides) + diceMod; 1 for the defaults.
  int RollQuantity() const;
  // The notes are the one placeholder note "No Description".
  bool HasDefaultNotes() const;

  // The "<magic special>" block; the reader starts after the "<magic special>" line
  // and also takes the two older forms of the description. The quantity dice,
  // when not the defaults, end the line of numbers.
  void WriteText(std::ostream& out) const;
  void ReadText(platform::TaggedReader& in);

  std::string name = "New Table Roll";
  RGDungeonNotes notes;
  int kind = kMagicNone;
  int bonus = 1;
  std::string objectName = "None";
  int minor = 1;
  int medium = 1;
  int major = 1;
  int rollAgain = 0;  // above 0: this many further rolls
  int casterLevel = 0;
  int cost = 0;  // copper pieces
  int numDice = 0;
  int numSides = 0;
  int diceMod = 1;
  std::uint32_t criteriaFlags = 0;  // object filter mask; 0 = no criteria
  std::string searchString = "None";
  RGAffects affects;
};

// One named table.
class RGMagicSpecials {
 public:
  // Rolls the table's die and walks the entries weighted in `column`; none when the
  // roll lies beyond the weights.
  const RGMagicSpecial* Roll(int column) const;
  // The n-th entry (from 0) among those weighted in `column`, or of all for -1.
  const RGMagicSpecial* EntryAt(int n, int column) const;
  // Appends the names of the entries weighted in `column` (all for -1).
  void ListNames(RGStrings& out, int column) const;
  // Position of the first entry of that name (ignoring case); -1 when none.
  int IndexOfName(std::string_view text) const;
  // Sum of the weights in `column` of the first `count` entries.
  int SumWeights(int column, int count) const;
  // Appends a copy of every entry of `other` whose name is not yet here, then FitDie.
  void MergeFrom(const RGMagicSpecials& other);
  // Raises the die to at least the sum of each column's weights.
  void FitDie();
  // The largest sum of a roll column's weights.
  int WidestColumn() const;
  // An entry to add to the table, "New <table>", weighted 1 in each roll column
  // the table uses (a column where no entry weighs is not one: a rod is never
  // minor) and in every column of an empty table.
  RGMagicSpecial NewEntry() const;
  // After an entry was added, removed or reweighted, with WidestColumn as it was
  // before: a die that reached no further than that follows the widest column up
  // or down (at least 1), so that every entry can come up and no roll finds
  // nothing; a die set wider, whose top rolls find nothing, is only raised.
  void FollowWeights(int widestBefore);

  // The "<magic specials>" block; the reader starts after the "<magic specials>" line.
  void WriteText(std::ostream& out) const;
  void ReadText(platform::TaggedReader& in);

  int Count() const { return static_cast<int>(Entries.size()); }
  bool Empty() const { return Entries.empty(); }
  void Add(RGMagicSpecial entry) { Entries.push_back(std::move(entry)); }

  std::vector<RGMagicSpecial> Entries;
  std::string name = "Table";
  int kind = -1;
  int dieSides = 100;
};

// The configuration's list of magic item tables and the generation of magic items.
// The special ability table of a melee weapon (type 0), ranged weapon (1),
// shield (2) or armor (any other type).
const char* SpecialAbilityTableName(int type);
// The weapon table of a magic weapon kind ("Common Ranged Weapons"); null for
// any other kind.
const char* WeaponTableName(int kind);

class RGMagicTables {
 public:
  // The first table of that name (ignoring case); none when absent.
  const RGMagicSpecials* FindTable(std::string_view name) const;
  RGMagicSpecials* FindTable(std::string_view name);
  // Adds a table, merging it into a present table of the same name.
  void AddTable(RGMagicSpecials table);

  // Bonus of the named special ability in the melee (type 0), ranged (1), shield (2)
  // or armor (any other type) ability table; 0 when the table or the ability is absent.
  int SpecialAbilityBonus(std::string_view ability, int type) const;

  // The "<magic tables>" block; the reader starts after the "<magic tables>" line.
  void WriteText(std::ostream& out) const;
  void ReadText(platform::TaggedReader& in);

  // ---- Generation (generators/magic_item_roll.cpp) ----
  // A random item of the grade (0 minor, 1 medium, 2 major) and category (-1 any).
  // False when a table is missing or a roll gives nothing; the item then keeps
  // what was set so far.
  bool RollItem(int grade, RGMagicItem& item, int category) const;
  // Every part of the item chosen from lists; false on Cancel.
  bool PickItem(RGMagicItem& item) const;
  // The steps of RollItem with each roll replaced by a choice; false on Cancel.
  bool ChooseItem(RGMagicItem& item) const;
  // Adds one chosen special ability of the type (0 melee, 1 ranged, 2 shield,
  // other armor), offering only those the item may take (MeetsAbilityCriteria,
  // the object at `objectIndex` standing for its base object when given); 1 when
  // one was added, else 0.
  int ChooseSpecialAbility(RGMagicItem& item, int type, int objectIndex = -1) const;
  // Takes the item's special ability at the position away, and with it what the
  // ability of that name in the type's table gives (one of each of its affects).
  void RemoveSpecialAbility(RGMagicItem& item, int position, int type) const;
  // Enchant an item whose base object is already set.
  bool RollWeapon(int grade, RGMagicItem& item) const;
  bool RollArmor(int grade, RGMagicItem& item, bool shield) const;

  // ---- Items made before their entries gave anything (generators/later_item_affects.cpp) ----
  // Each part of the item (its own entry, by its name in a table of its kind,
  // and each special ability in its kind's ability table) that is one of
  // LaterAffects and whose affects' types and targets the item holds none of
  // takes the entry's affects: what it gives its wearer now. An entry that only
  // gained affects of some types gives those, to an item holding none of them.
  // Answers those parts' names; a part the user gave affects of that kind stays as it is.
  std::vector<std::string> GiveLaterAffects(RGMagicItem& item) const;

  int Count() const { return static_cast<int>(Tables.size()); }
  bool Empty() const { return Tables.empty(); }
  void Clear() {
    Tables.clear();
    LaterAffects.clear();
  }

  std::vector<RGMagicSpecials> Tables;
  // An entry, by table and name, that the shipped rules first shipped giving
  // nothing, or without affects of the types listed, and that gives them since.
  struct LaterItemAffects {
    std::string table, entry;
    std::vector<int> types;  // the affect types added later; none: all the entry gives
  };
  // As the shipped rule updates name them; none for rules of the user's own.
  std::vector<LaterItemAffects> LaterAffects;
};

// Bound on the rolls of one generation loop: tables whose weights can never give
// what a loop waits for end the attempt instead of rolling forever.
inline constexpr int kMaxMagicRolls = 100;
