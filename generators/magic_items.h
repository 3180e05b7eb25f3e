#pragma once
// Magic and mundane items: the item of a treasure, the magic part of a carried
// item, or what the random magic item generation makes. Prices are in copper
// pieces; the base object is named, and found in the configuration's objects.
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "character/affects.h"
#include "platform/tagged_reader.h"
#include "rules/rg_strings.h"

class Obj_Data;

// The configuration's object named so (first heads only): its position, -1 when absent.
int MagicObjectIndex(std::string_view objectName);
// The name of the configuration object at the position; "None" when there is none.
std::string MagicObjectNameAt(int index);

class RGMagicItem {
 public:
  explicit RGMagicItem(std::string_view name = {});

  void SetName(std::string_view text) { name = text; }
  // objectName becomes the name of the configuration object at `index`, "None" when none.
  void SetObject(int index);
  void SetObjectName(std::string_view text) { objectName = text; }
  // Position of objectName among the configuration's objects; -1 when absent.
  int GetObjectIndex() const;
  // The configuration object at GetObjectIndex(); none when absent.
  const Obj_Data* GetObject() const;
  // The base object's name as the loaded rules spell it; one they lack keeps the
  // name the item holds, so that it is written back as it was read ("None" for none).
  std::string WrittenObjectName() const;
  // Takes the base object of that name: the loaded rules' own, else the name as given.
  void SetObjectByName(std::string_view text);
  void AddSpecial(std::string_view ability) { specials.Add(std::string(ability)); }

  // Prices an enhancement bonus (-1 takes `bonus`) for kinds 1 to 5 and returns the
  // bonus used; other kinds keep their cost.
  int EnhancementPrice(int enhancement);
  // The price of `enhancement` itself, plus the base object's cost and its masterwork
  // price (30,000 for a weapon, 60,000 for a double one, 15,000 otherwise) when the
  // item has a base object.
  void SetEnhancement(int enhancement);
  // The base object's cost and its masterwork price (30,000 for a weapon, 60,000 for
  // a double one, 15,000 otherwise); 0 without a base object. Ammunition of the
  // tables ("Arrows (50)" of "Arrows (20)") is its pieces' share of the bundle's
  // cost and 600 a piece for the masterwork.
  std::int64_t BaseObjectPrice() const;
  // Leaves in `cost` what the item adds to a carried object that holds it: a weapon,
  // armor or shield priced whole (SetEnhancement and the generation) loses its base
  // object's price; one priced below that takes its enhancement's price. A
  // specific item keeps its whole price, which the carried item is priced by.
  void PriceAsCarriedMagic();
  // The strength rating of a composite bow; 0 for any other base object.
  int GetMighty() const;
  // Adds the rating when it is not 0 and none is present; removes a present one when
  // it is 0 or the base object takes no rating.
  void SetMighty(int strength);

  // "Large Masterwork +1 Longsword(Flaming, Keen)" and its kin.
  std::string GetDisplayName() const;
  // Appends the display name (as RTF) and " \par ".
  void WriteRtfLine(std::string& out) const;

  // Fills the item from the configuration's mundane item tables; false when a
  // table or a roll is missing (the item may then hold what was set so far).
  // Its quantity is rolled on the entry's dice (one at least) and its cost is
  // the price of each of them.
  bool RollMundane();
  // The random magic item generation of the grade, up to 11 attempts on this item.
  bool RollRandom(int grade);

  // The "<magic item>" block; the reader starts after the "<magic item>" line.
  void WriteText(std::ostream& out) const;
  void ReadText(platform::TaggedReader& in);

  std::string name;
  RGStrings specials;  // names of the special abilities, in order
  int kind = 0;        // the item kinds of the magic item tables (RGMagicKind)
  std::string objectName = "None";
  int bonus = -1;  // enhancement bonus; -1 = none
  int quantity = 1;
  int cost = 0;  // copper pieces
  int casterLevel = 0;
  int spare = 0;
  std::string text = "None";
  RGAffects affects;
  // A specific item of the tables (a sleep arrow, a mithral shirt): `cost` is the
  // price of one whole item, its base object, masterwork and material included.
  bool specific = false;
};

// Attempts of RGMagicItem::RollRandom.
inline constexpr int kRandomItemAttempts = 11;

class RGMagicItems {
 public:
  // WriteRtfLine of every item in order.
  void WriteRtf(std::string& out) const;
  // The "<magic items>" block; the reader starts after the "<magic items>" line and
  // appends what it reads.
  void WriteText(std::ostream& out) const;
  void ReadText(platform::TaggedReader& in);

  int Count() const { return static_cast<int>(Items.size()); }
  bool Empty() const { return Items.empty(); }
  void Add(RGMagicItem item) { Items.push_back(std::move(item)); }
  void Clear() { Items.clear(); }
  RGMagicItem& operator[](std::size_t i) { return Items[i]; }
  const RGMagicItem& operator[](std::size_t i) const { return Items[i]; }
  auto begin() { return Items.begin(); }
  auto end() { return Items.end(); }
  auto begin() const { return Items.begin(); }
  auto end() const { return Items.end(); }

  std::vector<RGMagicItem> Items;
};
