// The magic item tables shipped in data/default.vmc: every table the generation
// looks up is there and rolls an entry in each column it is rolled in, every base
// object an entry names exists, random items and treasures come out whole from the
// shipped data alone, and prices follow the rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "generators/magic_items.h"
#include "generators/magic_tables.h"
#include "generators/treasure.h"
#include "platform/random.h"
#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"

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

class ShippedMagicTablesTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    const auto path = std::filesystem::path(VELLUMAR_SOURCE_DATA) / "default.vmc";
    ASSERT_TRUE(gConfigData->ReadTextConfig(path.string(), true));
  }

  const RGMagicTables& Tables() const { return gConfigData->MagicTables; }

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

}  // namespace
