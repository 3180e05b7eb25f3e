// Magic weapons, armor and shields of the shipped tables as the rules make them:
// hand-worked prices, the abilities an item may hold together, and rolls over
// many seeds that give only items the rules allow, at the rules' price.
#include "generators/magic_arms_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generators/magic_item_roll.h"
#include "generators/magic_items.h"
#include "generators/magic_tables.h"
#include "platform/case_fold.h"
#include "platform/random.h"
#include "rules/config_data.h"
#include "rules/object_data.h"
#include "tests/generators/shipped_magic_fixture.h"

namespace {

class MagicArmsRulesTest : public ShippedMagicFixture {
 protected:
  static RGMagicItem Item(const char* object, int kind, int bonus, const std::vector<std::string>& abilities) {
    RGMagicItem item(object);
    item.SetObjectName(object);
    item.kind = kind;
    item.bonus = bonus;
    for (const std::string& ability : abilities) item.AddSpecial(ability);
    return item;
  }

  const RGMagicSpecial* Entry(const char* table, std::string_view name) const {
    const RGMagicSpecials* found = Tables().FindTable(table);
    const int at = found ? found->IndexOfName(name) : -1;
    return at < 0 ? nullptr : &found->Entries[static_cast<std::size_t>(at)];
  }
};

// Prices in gold pieces, worked by hand from the rules' tables: the bonus and the
// abilities' bonus equivalents in all, squared, times 2,000 gp for a weapon and
// 1,000 gp for armor and shields, plus abilities priced in gold, plus the base item
// and its masterwork part (300 gp a weapon, 150 gp armor or a shield).
TEST_F(MagicArmsRulesTest, PricesAreTheRulesPrices) {
  struct Case {
    const char* object;
    int kind;
    int bonus;
    std::vector<std::string> abilities;
    long long gold;
  } const cases[] = {
      // +1 +3 +3 = +7: 49,000 + 100 + 150.
      {"Chain Shirt", kMagicArmor, 1, {"Moderate Fortification", "Spell Resistance (15)"}, 49250},
      // +1 +1 = +2: 8,000 + 15 + 300.
      {"Longsword", kMagicCommonMelee, 1, {"Flaming"}, 8315},
      // +2 +2 = +4: 32,000 + 315.
      {"Longsword", kMagicCommonMelee, 2, {"Holy"}, 32315},
      // +5 +5 = +10, the most an item may have: 200,000 + 315.
      {"Longsword", kMagicCommonMelee, 5, {"Vorpal"}, 200315},
      // +1: 1,000, Shadow 3,750 gp, leather 10 + 150.
      {"Leather Armor", kMagicArmor, 1, {"Shadow"}, 4910},
      // +1: 1,000, Glamered 2,700 gp and Greater Fire Resistance 66,000 gp, full plate 1,500 + 150.
      {"Full Plate", kMagicArmor, 1, {"Glamered", "Greater Fire Resistance"}, 71350},
      // +1 +2 = +3: 9,000 + 20 + 150.
      {"Heavy Steel Shield", kMagicShield, 1, {"Arrow Deflection"}, 9170},
      // +2 +1 +3 = +6: 72,000 + 75 + 300 (a longbow).
      {"Longbow", kMagicCommonRanged, 2, {"Distance", "Speed"}, 72375},
      // A plain +3 breastplate: 9,000 + 200 + 150.
      {"Breastplate", kMagicArmor, 3, {}, 9350},
  };
  for (const Case& c : cases) {
    RGMagicItem item = Item(c.object, c.kind, c.bonus, c.abilities);
    ASSERT_GE(item.GetObjectIndex(), 0) << c.object;
    PriceMagicArms(Tables(), item, AbilityTypeOfKind(c.kind), item.BaseObjectPrice());
    EXPECT_EQ(item.cost, c.gold * 100) << item.GetDisplayName();
  }

  // Magic ammunition is priced by the fifty: the rules list fifty arrows, bolts
  // or bullets at 350 gp with their masterwork part, so +1 arrows cost 2,000 + 350.
  for (const char* ammunition : {"Arrows (50)", "Crossbow Bolts (50)", "Sling Bullets (50)"}) {
    const RGMagicSpecial* entry = Entry("Common Ranged Weapons", ammunition);
    ASSERT_NE(entry, nullptr) << ammunition;
    EXPECT_EQ(entry->cost, 35000) << ammunition;
    RGMagicItem arrows = Item(entry->objectName.c_str(), kMagicCommonRanged, 1, {});
    PriceMagicArms(Tables(), arrows, 1, entry->cost);
    EXPECT_EQ(arrows.cost, 235000) << ammunition;
  }
}

TEST_F(MagicArmsRulesTest, AnAbilityJoinsOnlyWhereTheRulesAllowIt) {
  struct Case {
    const char* object;
    int kind;
    int bonus;
    std::vector<std::string> held;
    const char* table;
    const char* ability;
    AbilityFit::Reason reason;
  } const cases[] = {
      {"Longsword", kMagicCommonMelee, 1, {"Flaming"}, "Melee Weapon Special Abilities", "Flaming", AbilityFit::kHeld},
      {"Longsword", kMagicCommonMelee, 1, {"Flaming"}, "Melee Weapon Special Abilities", "Frost", AbilityFit::kFits},
      {"Longsword", kMagicCommonMelee, 1, {"Flaming"}, "Melee Weapon Special Abilities", "Flaming Burst",
       AbilityFit::kExcluded},
      {"Longsword", kMagicCommonMelee, 2, {"Holy"}, "Melee Weapon Special Abilities", "Unholy", AbilityFit::kExcluded},
      {"Longsword", kMagicCommonMelee, 2, {"Anarchic"}, "Melee Weapon Special Abilities", "Axiomatic",
       AbilityFit::kExcluded},
      // +5 +5 +2 = +12.
      {"Longsword", kMagicCommonMelee, 5, {"Vorpal"}, "Melee Weapon Special Abilities", "Holy", AbilityFit::kPastTen},
      // +5 +2 +3 = +10 exactly.
      {"Longsword", kMagicCommonMelee, 5, {"Holy"}, "Melee Weapon Special Abilities", "Speed", AbilityFit::kFits},
      {"Leather Armor", kMagicArmor, 1, {"Shadow"}, "Armor Special Abilities", "Shadow", AbilityFit::kHeld},
      {"Leather Armor", kMagicArmor, 1, {"Shadow"}, "Armor Special Abilities", "Improved Shadow",
       AbilityFit::kExcluded},
      {"Chain Shirt", kMagicArmor, 1, {"Light Fortification"}, "Armor Special Abilities", "Heavy Fortification",
       AbilityFit::kExcluded},
      // +5 +5 (Spell Resistance (19)): a flat-priced ability still fits at +10.
      {"Full Plate", kMagicArmor, 5, {"Spell Resistance (19)"}, "Armor Special Abilities", "Glamered",
       AbilityFit::kFits},
      {"Full Plate", kMagicArmor, 5, {"Spell Resistance (19)"}, "Armor Special Abilities", "Light Fortification",
       AbilityFit::kPastTen},
      {"Heavy Steel Shield", kMagicShield, 1, {"Arrow Deflection"}, "Shield Special Abilities", "Arrow Deflection",
       AbilityFit::kHeld},
  };
  for (const Case& c : cases) {
    const RGMagicItem item = Item(c.object, c.kind, c.bonus, c.held);
    const RGMagicSpecial* ability = Entry(c.table, c.ability);
    ASSERT_NE(ability, nullptr) << c.ability;
    const AbilityFit fit = FitOfAbility(Tables(), item, *ability, AbilityTypeOfKind(c.kind));
    EXPECT_EQ(fit.reason, c.reason) << item.GetDisplayName() << " + " << c.ability;
    EXPECT_EQ(AbilityRefusalText(fit, c.ability).empty(), fit.Fits()) << c.ability;
  }
}

// The gear page's "Add special ability" refuses what the rules refuse, saying why.
TEST_F(MagicArmsRulesTest, ChoosingAnAbilityTheItemMayNotHoldIsRefusedWithAReason) {
  RGMagicItem sword = Item("Longsword", kMagicCommonMelee, 1, {"Flaming"});
  const RGMagicSpecials* melee = Tables().FindTable("Melee Weapon Special Abilities");
  ui.pickAnswers = {3, melee->IndexOfName("Flaming")};  // "All", then Flaming again
  EXPECT_EQ(Tables().ChooseSpecialAbility(sword, 0), 0);
  EXPECT_EQ(sword.specials.Count(), 1);
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].text, "The item already has Flaming.");
  ui.pickAnswers = {3, melee->IndexOfName("Frost")};
  EXPECT_EQ(Tables().ChooseSpecialAbility(sword, 0), 1);
  EXPECT_EQ(sword.specials.Items, (std::vector<std::string>{"Flaming", "Frost"}));
}

// Rolled items over many seeds, at every grade: by the random item generation (as
// treasure has them) and by enchanting a chosen weapon, armor or shield (as random
// equipment does).
TEST_F(MagicArmsRulesTest, RolledArmsAndArmorAreTheRulesItemsAtTheRulesPrice) {
  auto isSpecific = [&](const RGMagicItem& item) {
    for (const char* table : {"Specific Armor", "Specific Shield", "Specific Weapons"})
      if (Entry(table, item.name)) return true;
    return false;
  };
  // The base item's price: the weapon's listed price (masterwork included) when the
  // weapon tables list it, else the object and its masterwork part.
  auto basePrice = [&](const RGMagicItem& item, bool listed) -> long long {
    if (listed)
      for (const char* table : {"Common Melee Weapons", "Uncommon Weapons", "Common Ranged Weapons"})
        if (const RGMagicSpecial* weapon = Entry(table, item.name)) return weapon->cost;
    const Obj_Data* object = item.GetObject();
    if (!object) return 0;
    if (object->Kind != kObjectWeapon) return object->Cost + 15000;
    return object->Cost + ((object->SpecialFlags() & kFlagDoubleWeapon) != 0 ? 60000 : 30000);
  };

  enum Way { kTreasureArmor, kTreasureWeapon, kChainShirt, kShield, kLongsword, kLongbow };
  int checked = 0, withAbilities = 0;
  for (int grade : {kGradeMinor, kGradeMedium, kGradeMajor})
    for (Way way : {kTreasureArmor, kTreasureWeapon, kChainShirt, kShield, kLongsword, kLongbow})
      for (std::uint32_t seed = 1; seed <= 150; ++seed) {
        platform::SeedRandom(seed * 2654435761u + static_cast<std::uint32_t>(grade * 7 + way));
        RGMagicItem item;
        bool rolled = false;
        if (way == kTreasureArmor || way == kTreasureWeapon) {
          rolled = Tables().RollItem(grade, item, way == kTreasureArmor ? 0 : 1);
        } else {
          const char* object = way == kChainShirt ? "Chain Shirt"
                               : way == kShield   ? "Heavy Steel Shield"
                               : way == kLongsword ? "Longsword"
                                                   : "Longbow";
          const int kind = way == kChainShirt ? kMagicArmor
                           : way == kShield   ? kMagicShield
                           : way == kLongsword ? kMagicCommonMelee
                                               : kMagicCommonRanged;
          item = Item(object, kind, -1, {});
          item.name = object;
          rolled = way == kChainShirt || way == kShield ? Tables().RollArmor(grade, item, way == kShield)
                                                        : Tables().RollWeapon(grade, item);
        }
        const std::string shown = item.GetDisplayName() + " (grade " + std::to_string(grade) + ", way " +
                                  std::to_string(way) + ", seed " + std::to_string(seed) + ")";
        ASSERT_TRUE(rolled) << shown;
        const int type = AbilityTypeOfKind(item.kind);
        // A category rare in a grade may be missed by the generation's rolls for it.
        if (type < 0 && (way == kTreasureArmor || way == kTreasureWeapon)) continue;
        ASSERT_GE(type, 0) << shown;
        if (isSpecific(item) && item.specials.Empty()) continue;
        ++checked;
        EXPECT_GE(item.bonus, 1) << shown;
        // Every ability is an ability of the item's table, once, beside none it excludes.
        const RGMagicSpecials* abilities = Tables().FindTable(SpecialAbilityTableName(type));
        long long total = item.bonus, flat = 0;
        RGMagicItem growing = Item(item.objectName.c_str(), item.kind, item.bonus, {});
        for (const std::string& name : item.specials.Items) {
          const int at = abilities->IndexOfName(name);
          ASSERT_GE(at, 0) << name << " is no ability: " << shown;
          const RGMagicSpecial& entry = abilities->Entries[static_cast<std::size_t>(at)];
          EXPECT_EQ(entry.rollAgain, 0) << shown;
          EXPECT_TRUE(FitOfAbility(Tables(), growing, entry, type).Fits()) << name << ": " << shown;
          growing.AddSpecial(name);
          total += entry.bonus;
          flat += entry.cost;
        }
        for (std::size_t i = 0; i < item.specials.Items.size(); ++i)
          for (std::size_t j = i + 1; j < item.specials.Items.size(); ++j) {
            const std::string& a = item.specials.Items[i];
            const std::string& b = item.specials.Items[j];
            EXPECT_FALSE(platform::EqualsNoCase(a, b)) << shown;
            const bool opposed = (a == "Holy" && b == "Unholy") || (a == "Unholy" && b == "Holy") ||
                                 (a == "Axiomatic" && b == "Anarchic") || (a == "Anarchic" && b == "Axiomatic");
            EXPECT_FALSE(opposed) << shown;
          }
        EXPECT_LE(total, 10) << shown;
        if (!item.specials.Empty()) ++withAbilities;
        const long long rate = type <= 1 ? 200000 : 100000;
        const long long base = basePrice(item, way == kTreasureWeapon);
        EXPECT_EQ(item.cost, total * total * rate + flat + base) << shown;
      }
  EXPECT_GT(checked, 2000);
  EXPECT_GT(withAbilities, 300);
}

}  // namespace
