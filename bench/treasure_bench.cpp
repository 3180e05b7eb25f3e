// Treasures per second at treasure levels 1, 10 and 20: coins, goods and items
// on a full set of magic item tables (the thirty named tables, 20 entries each),
// with the total value and the RTF of each treasure as an encounter shows it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "generators/magic_tables.h"
#include "generators/treasure.h"
#include "platform/random.h"
#include "rules/config_data.h"
#include "rules/object_data.h"

namespace {

// Each entry weighs 5 at every grade, with cost and caster level rising with the bonus: bonus 2
// gives cost 3000 and caster level 5.
RGMagicSpecial Entry(const std::string& name, int bonus, int kind, int rollAgain = 0) {
  RGMagicSpecial e;
  e.name = name;
  e.bonus = bonus;
  e.kind = kind;
  e.rollAgain = rollAgain;
  e.minor = e.medium = e.major = 5;
  e.cost = 1000 * (bonus + 1);
  e.casterLevel = bonus + 3;
  return e;
}

// A table of `count` plain entries named after it; the die fits the weights.
void AddTable(const std::string& name, int count, int kind = 0, const char* object = "None") {
  // Bonuses cycle 0, 1, 2 by i % 3, so "Potions 5" has bonus 1; every entry takes the same object
  // name.
  RGMagicSpecials t;
  t.name = name;
  for (int i = 0; i < count; ++i) {
    RGMagicSpecial e = Entry(name + " " + std::to_string(i + 1), i % 3, kind);
    e.objectName = object;
    t.Add(e);
  }
  t.dieSides = 1;
  t.FitDie();
  gConfigData->MagicTables.AddTable(t);
}

void AddWeighted(const std::string& name, std::initializer_list<RGMagicSpecial> entries) {
  // As AddTable, but with entries given in full, so a table can mix kinds, bonuses and rollAgain.
  RGMagicSpecials t;
  t.name = name;
  for (const auto& e : entries) t.Add(e);
  t.dieSides = 1;
  t.FitDie();
  gConfigData->MagicTables.AddTable(t);
}

// Builds the whole configuration the treasure generator reads through gConfigData before any
// benchmark iteration; the destructor deletes it again.
struct ConfigScope {
  ConfigScope() {
    gConfigData = new TConfigData;
    const char* coins[] = {"Copper Piece", "Silver Piece", "Gold Piece", "Platinum Piece"};
    // The value is multiplied by 10 after each coin: copper 1, silver 10, gold 100, platinum 1000.
    int value = 1;
    for (const char* name : coins) {
      RGCoin coin(0, name, value);
      coin.MakeDefaultAbbreviation();
      coin.SetPlural("");
      gConfigData->Coins.Add(coin);
      value *= 10;
    }
    for (const char* name : {"Longsword", "Longbow", "Chain Shirt", "Heavy Shield"}) {
      Obj_Data o(name);
      // The kind follows the first letter: "Chain Shirt" is armour, "Heavy Shield" a shield, the
      // other two weapons.
      o.Kind = name[0] == 'C' ? kObjectArmor : name[0] == 'H' ? kObjectShield : kObjectWeapon;
      o.ValueCount = kWeaponValueCount;
      o.Cost = 1000;
      gConfigData->Objects.push_back(o);
    }

    RGMagicSpecials categories;
    categories.name = "Random Magic Item Generation";
    // Eleven entries, one for each kind from 0 to 10.
    for (int c = 0; c <= 10; ++c) categories.Add(Entry("Category " + std::to_string(c), 0, c));
    categories.FitDie();
    gConfigData->MagicTables.AddTable(categories);

    // Only the "Ability" entries carry rollAgain 1.
    AddWeighted("Armor and Shields", {Entry("+1 armor", 1, 1), Entry("+2 shield", 2, 2), Entry("Ability", 0, 0, 1),
                                      Entry("Specific armor", 0, 1), Entry("Specific shield", 0, 2)});
    AddWeighted("Weapons", {Entry("+1", 1, 0), Entry("+2", 2, 0), Entry("+3", 3, 0), Entry("Ability", 0, 0, 1),
                            Entry("Specific", 0, 0)});
    AddWeighted("Weapon Type Determination", {Entry("Melee", 0, 3), Entry("Uncommon", 0, 4), Entry("Ranged", 0, 5)});
    AddWeighted("Mundane Items", {Entry("Mundane Armor", 0, 15), Entry("Mundane Weapons", 0, 15),
                                  Entry("Adventuring Gear", 0, 15)});
    for (const char* abilities : {"Armor Special Abilities", "Shield Special Abilities",
                                  "Melee Weapon Special Abilities", "Ranged Weapon Special Abilities"})
      AddTable(abilities, 20);
    AddTable("Random Armor Type", 20, 1, "Chain Shirt");
    AddTable("Random Shield Type", 20, 2, "Heavy Shield");
    AddTable("Specific Armor", 20, 1, "Chain Shirt");
    AddTable("Specific Shield", 20, 2, "Heavy Shield");
    AddTable("Common Melee Weapons", 20, 3, "Longsword");
    AddTable("Uncommon Weapons", 20, 4, "Longsword");
    AddTable("Common Ranged Weapons", 20, 5, "Longbow");
    AddTable("Specific Weapons", 20, 3, "Longsword");
    for (const char* table : {"Potions", "Rings", "Rods", "Scroll Types", "Scroll Levels", "Staffs", "Wands",
                              "Minor Wondrous Items", "Medium Wondrous Items", "Major Wondrous Items", "Mundane Size",
                              "Mundane Armor", "Mundane Weapons", "Adventuring Gear"})
      AddTable(table, 20);
  }
  // Clears the global pointer after deleting, so nothing later reads a freed configuration.
  ~ConfigScope() {
    delete gConfigData;
    gConfigData = nullptr;
  }
};

// A fixed seed makes every run draw the same treasures; each iteration generates one at the given
// level, totals its value and writes its RTF, so all three are timed, and the item counts are
// summed for the per-treasure average.
void BM_Treasure(benchmark::State& state) {
  ConfigScope config;
  platform::SeedRandom(20240601);
  const int level = static_cast<int>(state.range(0));
  std::int64_t items = 0;
  for (auto _ : state) {
    RGTreasure treasure(level);
    treasure.Generate(level, true, true, true);
    benchmark::DoNotOptimize(treasure.TotalValue());
    std::string rtf = treasure.WriteRtf();
    benchmark::DoNotOptimize(rtf.data());
    items += treasure.items.Count();
  }
  const double treasures = static_cast<double>(state.iterations());
  state.counters["treasures/s"] = benchmark::Counter(treasures, benchmark::Counter::kIsRate);
  // std::max with 1 keeps the average from dividing by zero when no iteration ran.
  state.counters["items/treasure"] = benchmark::Counter(static_cast<double>(items) / std::max(treasures, 1.0));
}

}  // namespace

// The argument is the treasure level, read through state.range(0).
BENCHMARK(BM_Treasure)->Arg(1)->Arg(10)->Arg(20);
