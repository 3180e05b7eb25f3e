// The magic item tables shipped in data/default.vmc: every table the generation
// looks up is there and rolls an entry in each column it is rolled in, every base
// object an entry names exists, random items and treasures come out whole from the
// shipped data alone, and prices follow the rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "generators/magic_items.h"
#include "generators/magic_tables.h"
#include "generators/treasure.h"
#include "platform/random.h"
#include "rules/config_data.h"
#include "tests/generators/shipped_magic_fixture.h"

namespace {

// Every table the random generation and the mundane roll look up by name.
const char* const kLookedUp[] = {
    "Random Magic Item Generation", "Armor and Shields", "Armor Special Abilities", "Shield Special Abilities",
    "Random Armor Type", "Random Shield Type", "Specific Armor", "Specific Shield", "Weapons",
    "Weapon Type Determination", "Common Melee Weapons", "Uncommon Weapons", "Common Ranged Weapons",
    "Melee Weapon Special Abilities", "Ranged Weapon Special Abilities", "Specific Weapons", "Potions", "Rings",
    "Rods", "Scroll Types", "Scroll Levels", "Staffs", "Wands", "Minor Wondrous Items", "Medium Wondrous Items",
    "Major Wondrous Items", "Mundane Items", "Mundane Size", "Mundane Armor", "Mundane Weapons"};

// The tables a category of "Random Magic Item Generation" is rolled on in its grade.
std::vector<std::string> TablesOfCategory(int category) {
  switch (category) {
    case 0: return {"Armor and Shields", "Armor Special Abilities", "Shield Special Abilities", "Random Armor Type",
                    "Random Shield Type", "Specific Armor", "Specific Shield"};
    case 1: return {"Weapons", "Weapon Type Determination", "Common Melee Weapons", "Uncommon Weapons",
                    "Common Ranged Weapons", "Melee Weapon Special Abilities", "Ranged Weapon Special Abilities",
                    "Specific Weapons"};
    case 2: return {"Potions"};
    case 3: return {"Rings"};
    case 4: return {"Rods"};
    case 5: return {"Scroll Levels", "Scroll Types"};
    case 6: return {"Staffs"};
    case 7: return {"Wands"};
    case 8: return {"Major Wondrous Items"};
    case 9: return {"Medium Wondrous Items"};
    case 10: return {"Minor Wondrous Items"};
    default: return {};
  }
}

class ShippedMagicTablesTest : public ShippedMagicFixture {
 protected:
  // Whether the category has a weight in the grade's column of the item table.
  bool CategoryInGrade(int category, int grade) const {
    for (const RGMagicSpecial& e : Tables().FindTable("Random Magic Item Generation")->Entries)
      if (e.kind == category && e.Weight(grade) > 0) return true;
    return false;
  }

  void ExpectNoMessage() const {
    for (const auto& call : ui.CallsOf("MessageBox")) ADD_FAILURE() << call.text;
  }
};

TEST_F(ShippedMagicTablesTest, EveryLookedUpTableAndObjectResolves) {
  for (const char* name : kLookedUp) {
    const RGMagicSpecials* table = Tables().FindTable(name);
    ASSERT_NE(table, nullptr) << name;
    EXPECT_FALSE(table->Empty()) << name;
  }
  for (const RGMagicSpecials& table : Tables().Tables) {
    // A column that is rolled must fill the die, or some rolls give nothing.
    for (int column : {kGradeMinor, kGradeMedium, kGradeMajor}) {
      int sum = table.SumWeights(column, table.Count());
      EXPECT_TRUE(sum == 0 || sum == table.dieSides) << table.name << " column " << column << " sums to " << sum;
    }
    for (const RGMagicSpecial& e : table.Entries) {
      EXPECT_TRUE(e.objectName == "None" || e.GetObjectIndex() >= 0) << table.name << ": " << e.name << " names "
                                                                       << e.objectName;
      EXPECT_FALSE(e.name.empty() || e.name[0] == '+') << table.name << ": " << e.name;
    }
  }

  // Every category with a weight in a grade leads to tables that roll in that grade.
  for (int grade : {kGradeMinor, kGradeMedium, kGradeMajor})
    for (int category = 0; category <= 10; ++category) {
      if (!CategoryInGrade(category, grade)) continue;
      for (const std::string& name : TablesOfCategory(category)) {
        const RGMagicSpecials* table = Tables().FindTable(name);
        ASSERT_NE(table, nullptr) << name;
        EXPECT_GT(table->SumWeights(grade, table->Count()), 0) << name << " in grade " << grade;
      }
    }
  for (int category = 0; category <= 10; ++category)
    EXPECT_TRUE(CategoryInGrade(category, 0) || CategoryInGrade(category, 1) || CategoryInGrade(category, 2))
        << "category " << category;

  // The mundane table names second tables; the weapon type names weapon kinds.
  for (const RGMagicSpecial& e : Tables().FindTable("Mundane Items")->Entries)
    EXPECT_NE(Tables().FindTable(e.name), nullptr) << e.name;
  for (const RGMagicSpecial& e : Tables().FindTable("Weapon Type Determination")->Entries)
    EXPECT_TRUE(e.kind >= kMagicCommonMelee && e.kind <= kMagicCommonRanged) << e.name;
  // Armor and shield entries: a plain bonus, a specific item (bonus 0) or a roll again.
  for (const RGMagicSpecial& e : Tables().FindTable("Armor and Shields")->Entries)
    EXPECT_TRUE(e.rollAgain > 0 ? e.bonus == 0 : (e.kind == kMagicArmor || e.kind == kMagicShield)) << e.name;
}

TEST_F(ShippedMagicTablesTest, RollsWholeItemsOfEveryCategoryAndGrade) {
  for (int grade : {kGradeMinor, kGradeMedium, kGradeMajor})
    for (int category = 0; category <= 10; ++category) {
      if (!CategoryInGrade(category, grade)) continue;
      for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        platform::SeedRandom(seed * 7919u + static_cast<std::uint32_t>(category * 31 + grade));
        RGMagicItem item;
        ASSERT_TRUE(Tables().RollItem(grade, item, category)) << "grade " << grade << " category " << category;
        EXPECT_FALSE(item.name.empty()) << "grade " << grade << " category " << category;
        // Only an item with an enhancement shows a bonus: never "-1 Potion of ...".
        EXPECT_NE(item.GetDisplayName()[0], '-') << item.GetDisplayName();
        EXPECT_NE(item.kind, kMagicNone) << item.name;
        EXPECT_TRUE(item.objectName == "None" || item.GetObjectIndex() >= 0) << item.name;
        // Every item carries its price: armor, shields and weapons rolled or specific,
        // scrolls, potions and the rest.
        EXPECT_GT(item.cost, 0) << item.GetDisplayName();
      }
    }
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    platform::SeedRandom(seed);
    RGMagicItem item;
    ASSERT_TRUE(item.RollMundane()) << "seed " << seed;
    EXPECT_EQ(item.kind, kMagicMundane);
    EXPECT_GE(item.GetObjectIndex(), 0) << item.name;
    EXPECT_GT(item.cost, 0) << item.name;
  }
  ExpectNoMessage();
}

// The SRD's table of mundane items gives alchemical items by the flask, stick,
// dose or bag: 1d4 of each (acid 2d4), an everburning torch alone; a roll of
// several is worth each of them. Counts over many rolls stay within the dice
// and reach both ends.
TEST_F(ShippedMagicTablesTest, AlchemicalItemsComeInTheSrdsCountsPricedByTheCount) {
  struct Row {
    const char* name;
    int least, most;
    int unitGold;
  };
  const Row rows[] = {
      {"Alchemist's Fire (flask)", 1, 4, 20}, {"Acid (flask)", 2, 8, 10},    {"Smokestick", 1, 4, 20},
      {"Holy Water (flask)", 1, 4, 25},       {"Antitoxin (vial)", 1, 4, 50}, {"Everburning Torch", 1, 1, 110},
      {"Tanglefoot Bag", 1, 4, 50},           {"Thunderstone", 1, 4, 30},
  };
  const RGMagicSpecials* table = Tables().FindTable("Alchemical Items");
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->Count(), static_cast<int>(std::size(rows)));
  std::map<std::string, std::pair<int, int>> seen;  // least and most count rolled
  for (std::uint32_t seed = 1; seed <= 6000; ++seed) {
    platform::SeedRandom(seed);
    RGMagicItem item;
    ASSERT_TRUE(item.RollMundane()) << "seed " << seed;
    const auto row = std::find_if(std::begin(rows), std::end(rows), [&](const Row& r) { return item.name == r.name; });
    if (row == std::end(rows)) continue;
    EXPECT_GE(item.quantity, row->least) << item.name;
    EXPECT_LE(item.quantity, row->most) << item.name;
    EXPECT_EQ(item.cost, item.quantity * row->unitGold * 100) << item.name << " x" << item.quantity;
    auto [at, added] = seen.emplace(item.name, std::pair{item.quantity, item.quantity});
    at->second = {std::min(at->second.first, item.quantity), std::max(at->second.second, item.quantity)};
  }
  for (const Row& row : rows) {
    EXPECT_EQ(table->Entries[static_cast<std::size_t>(&row - rows)].name, row.name);
    EXPECT_EQ(seen[row.name], (std::pair{row.least, row.most})) << row.name;
  }
  ExpectNoMessage();
}

TEST_F(ShippedMagicTablesTest, TreasuresComeOutWholeAtEveryLevel) {
  for (int level : {1, 5, 10, 20}) {
    int items = 0;
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
      platform::SeedRandom(seed * 104729u + static_cast<std::uint32_t>(level));
      RGTreasure treasure(level);
      treasure.SetItems(true, 6);  // three item rolls each
      treasure.Generate(level, true, true, true);
      std::int64_t itemsValue = 0;
      for (const RGMagicItem& item : treasure.items) {
        ++items;
        EXPECT_FALSE(item.name.empty()) << "level " << level << " seed " << seed;
        EXPECT_GT(item.cost, 0) << item.GetDisplayName();
        itemsValue += item.cost;
      }
      // The hoard is worth its purses and its items.
      EXPECT_EQ(treasure.TotalValue(), treasure.coins.GetTotalValue() + treasure.gems.GetTotalValue() +
                                           treasure.artwork.GetTotalValue() + treasure.mundane.GetTotalValue() +
                                           itemsValue);
    }
    EXPECT_GT(items, 0) << "level " << level;
  }
  ExpectNoMessage();
}

TEST_F(ShippedMagicTablesTest, PricesFollowTheRules) {
  struct Case {
    const char* object;
    int kind;
    int bonus;
    int gold;
  } const cases[] = {
      {"Longsword", kMagicCommonMelee, 1, 2315},  // 2,000 + 300 masterwork + 15
      {"Full Plate", kMagicArmor, 2, 5650},       // 4,000 + 150 masterwork + 1,500
      {"Heavy Steel Shield", kMagicShield, 1, 1170},
      {"Composite Longbow", kMagicCommonRanged, 3, 18400},
      {"Dire Flail", kMagicUncommonWeapon, 1, 2690},  // a double weapon: 600 masterwork
  };
  for (const Case& c : cases) {
    RGMagicItem item(c.object);
    item.kind = c.kind;
    item.SetObjectName(c.object);
    item.SetEnhancement(c.bonus);
    EXPECT_EQ(item.cost, c.gold * 100) << c.object;
  }

  struct Listed {
    const char* table;
    const char* entry;
    int gold;
    int casterLevel;
  } const listed[] = {
      {"Rings", "Ring of Protection +1", 2000, 5},
      {"Potions", "Potion of Cure Light Wounds", 50, 1},
      {"Wands", "Wand of Fireball (10th)", 22500, 10},
      {"Scroll Levels", "3rd-Level", 375, 5},
  };
  for (const Listed& l : listed) {
    const RGMagicSpecials* table = Tables().FindTable(l.table);
    ASSERT_NE(table, nullptr) << l.table;
    int at = table->IndexOfName(l.entry);
    ASSERT_GE(at, 0) << l.entry;
    EXPECT_EQ(table->Entries[static_cast<std::size_t>(at)].cost, l.gold * 100) << l.entry;
    EXPECT_EQ(table->Entries[static_cast<std::size_t>(at)].casterLevel, l.casterLevel) << l.entry;
  }
}

// Entries whose chances, grade or price once strayed from the rules' tables: the
// weight of an entry in a column is the width of its d% range there.
TEST_F(ShippedMagicTablesTest, EntriesCarryTheRulesChancesAndPrices) {
  struct Row {
    const char* table;
    const char* entry;
    int minor, medium, major;
    int gold;  // -1: not compared
  } const rows[] = {
      {"Specific Weapons", "Oathbow", 0, 2, 4, 25600},
      {"Specific Weapons", "Sword of Life Stealing", 0, 3, 5, -1},
      {"Specific Weapons", "Screaming Bolt", 10, 0, 0, 267},
      {"Staffs", "Staff of Healing", 0, -1, 6, -1},
      {"Staffs", "Staff of Size Alteration", 0, -1, 2, -1},
      {"Rods", "Rod of the Python", 0, -1, 4, -1},
      {"Rods", "Rod of Flame Extinguishing", 0, -1, 3, -1},
      {"Potions", "Potion of Haste", -1, 2, -1, -1},
      {"Potions", "Oil of Keen Edge", -1, 2, -1, -1},
      {"Wands", "Wand of Mirror Image", -1, 2, -1, -1},
      {"Wands", "Wand of Restoration", -1, -1, 2, -1},
      {"Wands", "Wand of Stoneskin", -1, -1, 1, -1},
      // The rings' medium column as the rules' d% ranges give it; protection +4 and
      // wizardry (II) are major rings only.
      {"Rings", "Ring of Evasion", 0, 5, -1, 25000},
      {"Rings", "Ring of Minor Spell Storing", 0, 5, -1, -1},
      {"Rings", "Ring of Wizardry (I)", 0, 4, -1, -1},
      {"Rings", "Ring of Protection +4", 0, 0, -1, -1},
      {"Rings", "Ring of Wizardry (II)", 0, 0, -1, -1},
      // The potions' major column: the cure potions and fly are common, the strongest
      // enhancements rare, and the +1 fang, weapon and vestment oils are no major item.
      {"Potions", "Potion of Cure Serious Wounds", -1, -1, 8, 750},
      {"Potions", "Potion of Cure Moderate Wounds", -1, -1, 5, 300},
      {"Potions", "Potion of Fly", -1, -1, 5, -1},
      {"Potions", "Potion of Blur", -1, -1, 2, -1},
      {"Potions", "Oil of Greater Magic Weapon +1", -1, -1, 0, -1},
      {"Potions", "Oil of Greater Magic Weapon +5", -1, -1, 1, 3000},
      {"Potions", "Oil of Magic Vestment +2", -1, -1, 4, -1},
      // The wondrous lists weigh each item 1 in each column.
      {"Minor Wondrous Items", "Bag of Tricks (Rust)", 1, 1, 1, 3000},
      {"Minor Wondrous Items", "Bag of Tricks (Tan)", 1, 1, 1, 6300},
      {"Minor Wondrous Items", "Amulet of Mighty Fists +1", 1, 1, 1, 6000},
      {"Minor Wondrous Items", "Goggles of Minute Seeing", 1, 1, 1, 1250},
      {"Medium Wondrous Items", "Boots of Levitation", 1, 1, 1, 7500},
      {"Medium Wondrous Items", "Amulet of Mighty Fists +2", 1, 1, 1, 24000},
      {"Medium Wondrous Items", "Talisman of the Sphere", 1, 1, 1, 9000},
      {"Major Wondrous Items", "Drums of Panic", 1, 1, 1, 30000},
      {"Major Wondrous Items", "Dimensional Shackles", 1, 1, 1, 28000},
      {"Shield Special Abilities", "Greater Acid Resistance", 0, 0, 1, 66000},
      // The protection from arrows potion at 10/magic is no major potion; the major
      // column has it at 15/magic, 1,500 gp.
      {"Potions", "Potion of Protection from Arrows", 2, 1, 0, 300},
      {"Potions", "Potion of Protection from Arrows 15/magic", 0, 0, 1, 1500},
      // Random armor type, one column for all grades: 01 padded, 02 leather, 03-17
      // studded leather, 18-32 chain shirt, 33-42 hide, 43 scale mail, 44 chainmail,
      // 45-57 breastplate, 58 splint mail, 59 banded mail, 60 half-plate, 61-100 full plate.
      {"Random Armor Type", "Padded Armor", 1, 1, 1, -1},
      {"Random Armor Type", "Leather Armor", 1, 1, 1, -1},
      {"Random Armor Type", "Studded Leather Armor", 15, 15, 15, -1},
      {"Random Armor Type", "Chain Shirt", 15, 15, 15, -1},
      {"Random Armor Type", "Hide Armor", 10, 10, 10, -1},
      {"Random Armor Type", "Scale Mail", 1, 1, 1, -1},
      {"Random Armor Type", "Chainmail", 1, 1, 1, -1},
      {"Random Armor Type", "Breastplate", 13, 13, 13, -1},
      {"Random Armor Type", "Splint Mail", 1, 1, 1, -1},
      {"Random Armor Type", "Banded Mail", 1, 1, 1, -1},
      {"Random Armor Type", "Half-Plate", 1, 1, 1, -1},
      {"Random Armor Type", "Full Plate", 40, 40, 40, -1},
      // Armor special abilities (minor, medium, major ranges).
      {"Armor Special Abilities", "Shadow", -1, 3, -1, -1},
      {"Armor Special Abilities", "Silent Moves", -1, 3, -1, -1},
      {"Armor Special Abilities", "Spell Resistance (13)", -1, 2, 0, -1},
      {"Armor Special Abilities", "Improved Slick", -1, 10, -1, -1},
      {"Armor Special Abilities", "Improved Shadow", 1, 10, 3, -1},
      {"Armor Special Abilities", "Improved Silent Moves", 1, 10, -1, -1},
      {"Armor Special Abilities", "Acid Resistance", -1, 5, 3, -1},
      {"Armor Special Abilities", "Cold Resistance", -1, 5, 3, -1},
      {"Armor Special Abilities", "Electricity Resistance", -1, 5, 3, -1},
      {"Armor Special Abilities", "Fire Resistance", -1, 5, 3, -1},
      {"Armor Special Abilities", "Sonic Resistance", -1, 5, 3, -1},
      {"Armor Special Abilities", "Improved Acid Resistance", -1, -1, 5, -1},
      {"Armor Special Abilities", "Improved Cold Resistance", -1, -1, 5, -1},
      {"Armor Special Abilities", "Improved Electricity Resistance", -1, -1, 5, -1},
      {"Armor Special Abilities", "Improved Fire Resistance", 0, 0, 5, 42000},
      {"Armor Special Abilities", "Improved Sonic Resistance", -1, -1, 5, -1},
      {"Armor Special Abilities", "Ghost Touch", 0, 5, 5, -1},
      {"Armor Special Abilities", "Invulnerability", -1, 5, 2, -1},
      {"Armor Special Abilities", "Moderate Fortification", -1, 5, 5, -1},
      {"Armor Special Abilities", "Spell Resistance (15)", -1, 5, -1, -1},
      {"Armor Special Abilities", "Wild", -1, 5, 1, -1},
      {"Armor Special Abilities", "Spell Resistance (17)", -1, -1, 5, -1},
      {"Armor Special Abilities", "Heavy Fortification", -1, -1, 2, -1},
      {"Armor Special Abilities", "Spell Resistance (19)", -1, -1, 2, -1},
      {"Armor Special Abilities", "Roll Twice Again", 1, -1, 1, -1},
      // Shield special abilities, major column.
      {"Shield Special Abilities", "Improved Acid Resistance", -1, -1, 5, -1},
      {"Shield Special Abilities", "Improved Cold Resistance", -1, -1, 5, -1},
      {"Shield Special Abilities", "Improved Electricity Resistance", -1, -1, 5, -1},
      {"Shield Special Abilities", "Improved Fire Resistance", -1, -1, 5, -1},
      {"Shield Special Abilities", "Improved Sonic Resistance", -1, -1, 5, -1},
      {"Shield Special Abilities", "Spell Resistance (15)", -1, -1, 2, -1},
      {"Shield Special Abilities", "Wild", -1, -1, 1, -1},
      {"Shield Special Abilities", "Heavy Fortification", -1, -1, 4, -1},
      {"Shield Special Abilities", "Reflecting", -1, -1, 2, -1},
      {"Shield Special Abilities", "Undead Controlling", -1, -1, 1, -1},
      {"Shield Special Abilities", "Spell Resistance (19)", -1, -1, 1, -1},
      {"Shield Special Abilities", "Roll Twice Again", -1, -1, 1, -1},
      // Masterwork shields: a tenth of a d1000 roll, split as the rules split it.
      {"Mundane Armor", "Buckler", 17, 17, 17, 165},
      {"Mundane Armor", "Light Wooden Shield", 23, 23, 23, 153},
      {"Mundane Armor", "Heavy Wooden Shield", 23, 23, 23, 157},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.table) + ": " + r.entry);
    const RGMagicSpecials* table = Tables().FindTable(r.table);
    ASSERT_NE(table, nullptr);
    const int at = table->IndexOfName(r.entry);
    ASSERT_GE(at, 0);
    const RGMagicSpecial& e = table->Entries[static_cast<std::size_t>(at)];
    const int weights[] = {r.minor, r.medium, r.major};
    for (int column : {kGradeMinor, kGradeMedium, kGradeMajor}) {
      if (weights[column] >= 0) {
        EXPECT_EQ(e.Weight(column), weights[column]) << "column " << column;
      }
    }
    if (r.gold >= 0) {
      EXPECT_EQ(e.cost, r.gold * 100);
    }
  }
  EXPECT_EQ(Tables().FindTable("Mundane Armor")->dieSides, 1000);
  // Items of one grade only, and reflecting only on shields.
  EXPECT_LT(Tables().FindTable("Minor Wondrous Items")->IndexOfName("Boots of Levitation"), 0);
  EXPECT_LT(Tables().FindTable("Medium Wondrous Items")->IndexOfName("Drums of Panic"), 0);
  EXPECT_LT(Tables().FindTable("Armor Special Abilities")->IndexOfName("Reflecting"), 0);
  EXPECT_GE(Tables().FindTable("Shield Special Abilities")->IndexOfName("Reflecting"), 0);
}

// The caster level sets the DC to identify and to dispel an item: these once
// strayed from the rules' item descriptions by up to six levels.
TEST_F(ShippedMagicTablesTest, EntriesCarryTheRulesCasterLevels) {
  struct Row {
    const char* table;
    const char* entry;
    int casterLevel;
  } const rows[] = {
      {"Rings", "Ring of Water Walking", 9},
      {"Rods", "Rod of Negation", 15},
      {"Specific Weapons", "Mace of Smiting", 11},
      {"Specific Weapons", "Sword of the Planes", 15},
      {"Specific Weapons", "Shatterspike", 13},
      {"Shield Special Abilities", "Reflecting", 14},
      {"Minor Wondrous Items", "Horseshoes of Speed", 3},
      {"Medium Wondrous Items", "Cube of Frost Resistance", 5},
      {"Medium Wondrous Items", "Winged Boots", 5},
      {"Medium Wondrous Items", "Belt of Giant Strength +4", 10},
      {"Medium Wondrous Items", "Chime of Interruption", 7},
      {"Medium Wondrous Items", "Circlet of Blasting (Major)", 17},
      {"Medium Wondrous Items", "Horn of the Tritons", 8},
      {"Major Wondrous Items", "Belt of Giant Strength +6", 10},
      {"Major Wondrous Items", "Eyes of Petrification", 11},
      {"Major Wondrous Items", "Censer of Controlling Air Elementals", 17},
  };
  for (const Row& r : rows) {
    const RGMagicSpecials* table = Tables().FindTable(r.table);
    ASSERT_NE(table, nullptr) << r.table;
    const int at = table->IndexOfName(r.entry);
    ASSERT_GE(at, 0) << r.table << ": " << r.entry;
    EXPECT_EQ(table->Entries[static_cast<std::size_t>(at)].casterLevel, r.casterLevel) << r.table << ": " << r.entry;
  }
}

}  // namespace
