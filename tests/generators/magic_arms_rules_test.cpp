// Magic weapons, armor and shields of the shipped tables as the rules make them:
// hand-worked prices, the abilities an item may hold together, and rolls over
// many seeds that give only items the rules allow, at the rules' price.
#include "generators/magic_arms_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "generators/magic_arms_facts.h"
#include "generators/magic_item_roll.h"
#include "generators/magic_items.h"
#include "generators/magic_tables.h"
#include "platform/case_fold.h"
#include "platform/random.h"
#include "rules/config_data.h"
#include "rules/object_data.h"
#include "tests/generators/shipped_magic_fixture.h"
#include "tests/support/srd_weapon_abilities.h"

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
}

// Magic ammunition is the fifty pieces its entry names and is priced for them:
// the rules list fifty arrows, bolts or bullets at 350 gp with their masterwork
// part, and the enhancement covers all fifty. Made by the guided choice, as a
// dungeon's treasure has it.
TEST_F(MagicArmsRulesTest, MagicAmmunitionIsTheFiftyPiecesItsEntryNamesAtTheirPrice) {
  auto at = [&](const char* table, const char* name) { return Tables().FindTable(table)->IndexOfName(name); };
  struct Case {
    const char* entry;
    const char* bonus;
    int bundle;  // pieces of the base object
    int copper;
  } const cases[] = {
      // 2,000 + 350 = 2,350 gp.
      {"Arrows (50)", "Weapon +1", 20, 235000},
      {"Crossbow Bolts (50)", "Weapon +1", 10, 235000},
      {"Sling Bullets (50)", "Weapon +1", 10, 235000},
      // 3 x 3 x 2,000 + 350 = 18,350 gp.
      {"Arrows (50)", "Weapon +3", 20, 1835000},
      {"Crossbow Bolts (50)", "Weapon +3", 10, 1835000},
      {"Sling Bullets (50)", "Weapon +3", 10, 1835000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.bonus) + " " + c.entry);
    ui.pickAnswers = {3, at("Random Magic Item Generation", "Weapons"), at("Weapons", c.bonus),
                      at("Weapon Type Determination", "Common Ranged Weapon"), at("Common Ranged Weapons", c.entry)};
    RGMagicItem item;
    ASSERT_TRUE(Tables().ChooseItem(item));
    EXPECT_EQ(item.GetDisplayName(), std::string(c.bonus).substr(7) + " " + c.entry);
    EXPECT_EQ(item.cost, c.copper);
    const AmmunitionPieces pieces = AmmunitionPiecesOf(item);
    EXPECT_EQ(pieces.pieces, 50);
    EXPECT_EQ(pieces.bundle, c.bundle);
  }
}

// A shuriken is made as ammunition and its table entry is one piece: its magic is
// priced by the fifty like other ammunition, and its masterwork part is 6 gp.
// Masterwork, it is 6 gp + 2 sp = 6.2 gp; +1, 2,000 / 50 = 40 gp more, 46.2 gp;
// +3, 9 x 2,000 / 50 = 360 gp more, 366.2 gp.
TEST_F(MagicArmsRulesTest, AMagicShurikenIsOnePieceOfAmmunition) {
  const RGMagicSpecial* listed = Entry("Uncommon Weapons", "Shuriken");
  ASSERT_NE(listed, nullptr);
  EXPECT_EQ(listed->cost, 620);
  auto at = [&](const char* table, const char* name) { return Tables().FindTable(table)->IndexOfName(name); };
  for (const auto& [bonus, copper] : {std::pair<const char*, int>{"Weapon +1", 4620}, {"Weapon +3", 36620}}) {
    SCOPED_TRACE(bonus);
    ui.pickAnswers = {3, at("Random Magic Item Generation", "Weapons"), at("Weapons", bonus),
                      at("Weapon Type Determination", "Uncommon Weapon"), at("Uncommon Weapons", "Shuriken")};
    RGMagicItem item;
    ASSERT_TRUE(Tables().ChooseItem(item));
    EXPECT_EQ(item.cost, copper);
    const AmmunitionPieces pieces = AmmunitionPiecesOf(item);
    EXPECT_EQ(pieces.pieces, 1);
    EXPECT_EQ(pieces.bundle, 1);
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

// Every weapon the shipped tables roll, against every ability of the table it
// takes, as the SRD's words for each ability have them (worked by hand in
// tests/support/srd_weapon_abilities.h, which the gear page's test holds it to
// as well): a ranged weapon (thrown, a launcher or ammunition) takes the ranged
// abilities, a melee weapon the melee ones, and a melee weapon that can be
// thrown those of the weapons it is rolled among.
TEST_F(MagicArmsRulesTest, EveryShippedWeaponTakesOnlyTheAbilitiesTheRulesAllowIt) {
  int held = 0;
  for (const char* tableName : {"Common Melee Weapons", "Uncommon Weapons", "Common Ranged Weapons"}) {
    for (const RGMagicSpecial& entry : Tables().FindTable(tableName)->Entries) {
      const srd::Weapon* weapon = srd::FindWeapon(entry.name);
      if (!weapon) weapon = srd::FindWeapon(entry.objectName);  // a composite bow of a Strength rating
      ASSERT_NE(weapon, nullptr) << tableName << ": " << entry.name << " is held to no rule here";
      ++held;
      RGMagicItem item = Item(entry.objectName.c_str(), entry.kind, 1, {});
      ASSERT_GE(item.GetObjectIndex(), 0) << entry.name;
      const bool ranged = srd::TakesRangedAbilities(*weapon, entry.kind == kMagicCommonRanged);
      const int type = AbilityTypeOfItem(item);
      EXPECT_EQ(type, ranged ? 1 : 0) << entry.name;
      for (const RGMagicSpecial& ability : Tables().FindTable(SpecialAbilityTableName(type))->Entries) {
        if (ability.rollAgain > 0) continue;
        EXPECT_EQ(MeetsAbilityCriteria(item, ability), srd::Allows(*weapon, ranged, ability.name))
            << ability.name << " on " << entry.name;
      }
    }
  }
  EXPECT_EQ(held, 73) << "the entries of the three weapon tables";
}

// Magic arms take three times their enhancement bonus as caster level, or an
// ability's where that is higher (SRD): made by the guided choice over all the
// shipped tables' entries.
TEST_F(MagicArmsRulesTest, MagicArmsTakeTheRulesCasterLevel) {
  auto at = [&](const char* table, const char* name) { return Tables().FindTable(table)->IndexOfName(name); };
  const int weapons = at("Random Magic Item Generation", "Weapons");
  const int armor = at("Random Magic Item Generation", "Armor and Shields");
  const int again = at("Weapons", "Special Ability and Roll Again");
  struct Case {
    std::vector<int> picks;  // "All", the category, then each list in turn
    const char* shown;
    int casterLevel;
  } const cases[] = {
      // +5: 15, over holy's 7 and flaming's 10.
      {{3, weapons, again, again, at("Weapons", "Weapon +5"), at("Weapon Type Determination", "Common Melee Weapon"),
        // Disruption, for bludgeoning weapons, is not offered a longsword: Holy comes one place sooner.
        at("Common Melee Weapons", "Longsword"), at("Melee Weapon Special Abilities", "Holy") - 1,
        at("Melee Weapon Special Abilities", "Flaming")},
       "+5 Longsword(Holy, Flaming)",
       15},
      // +5: 15, over heavy fortification's 13.
      {{3, armor, at("Armor and Shields", "Special Ability and Roll Again"), at("Armor and Shields", "Armor +5"),
        at("Armor Special Abilities", "Heavy Fortification"), at("Random Armor Type", "Full Plate")},
       "+5 Full Plate(Heavy Fortification)",
       15},
      // +1 and no ability: 3.
      {{3, weapons, at("Weapons", "Weapon +1"), at("Weapon Type Determination", "Common Ranged Weapon"),
        at("Common Ranged Weapons", "Arrows (50)")},
       "+1 Arrows (50)",
       3},
      // +3 gives 9; keen's 10 is higher.
      {{3, weapons, again, at("Weapons", "Weapon +3"), at("Weapon Type Determination", "Common Melee Weapon"),
        at("Common Melee Weapons", "Rapier"), at("Melee Weapon Special Abilities", "Keen")},
       "+3 Rapier(Keen)",
       10},
  };
  for (const Case& c : cases) {
    ui.pickAnswers.assign(c.picks.begin(), c.picks.end());
    RGMagicItem item;
    ASSERT_TRUE(Tables().ChooseItem(item)) << c.shown;
    EXPECT_TRUE(ui.pickAnswers.empty()) << c.shown;
    EXPECT_EQ(item.GetDisplayName(), c.shown);
    EXPECT_EQ(item.casterLevel, c.casterLevel) << c.shown;
  }
}

// The gear page's "Add special ability" offers only what the weapon may take by
// the rules' words and the criteria (no keen for a heavy mace, no returning for
// a longbow, no brilliant energy for a crossbow, never a further roll), and
// refuses what the item already holds or may not hold beside it, saying why.
TEST_F(MagicArmsRulesTest, ChoosingAnAbilityOffersWhatTheWeaponMayTakeAndRefusesWhatItHolds) {
  struct Case {
    const char* object;
    int kind;
    int type;
    const char* ability;
  } const notOffered[] = {
      {"Heavy Mace", kMagicCommonMelee, 0, "Keen"},
      {"Longbow", kMagicCommonRanged, 1, "Returning"},
      {"Light Crossbow", kMagicCommonRanged, 1, "Brilliant Energy"},
      {"Longsword", kMagicCommonMelee, 0, "Roll Twice Again"},
  };
  for (const Case& c : notOffered) {
    RGMagicItem weapon = Item(c.object, c.kind, 1, {"Flaming"});
    ui.pickAnswers = {3, -1};  // "All", then the list cancelled
    ui.calls.clear();
    EXPECT_EQ(Tables().ChooseSpecialAbility(weapon, c.type), 0) << c.ability;
    const std::vector<platform::UiCall> lists = ui.CallsOf("InputBox");
    ASSERT_EQ(lists.size(), 2u) << c.ability;
    const std::vector<std::string>& offered = lists[1].items;
    EXPECT_EQ(std::count(offered.begin(), offered.end(), c.ability), 0) << c.ability << " on " << c.object;
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "Flaming"), 1) << c.object;
  }
  // Held already: refused with the reason.
  RGMagicItem sword = Item("Longsword", kMagicCommonMelee, 1, {"Flaming"});
  auto offeredAt = [&](const char* ability) {
    ui.pickAnswers = {3, -1};
    ui.calls.clear();
    RGMagicItem probe = sword;
    Tables().ChooseSpecialAbility(probe, 0);
    const std::vector<std::string> offered = ui.CallsOf("InputBox")[1].items;
    return static_cast<int>(std::find(offered.begin(), offered.end(), ability) - offered.begin());
  };
  ui.pickAnswers = {3, offeredAt("Flaming")};
  ui.calls.clear();
  EXPECT_EQ(Tables().ChooseSpecialAbility(sword, 0), 0);
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].text, "The item already has Flaming.");
  EXPECT_EQ(sword.specials.Items, (std::vector<std::string>{"Flaming"}));
  ui.pickAnswers = {3, offeredAt("Frost")};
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
        const int type = AbilityTypeOfItem(item);
        // A category rare in a grade may be missed by the generation's rolls for it.
        if (type < 0 && (way == kTreasureArmor || way == kTreasureWeapon)) continue;
        ASSERT_GE(type, 0) << shown;
        if (isSpecific(item) && item.specials.Empty()) continue;
        ++checked;
        EXPECT_GE(item.bonus, 1) << shown;
        // Every ability is an ability of the item's table, once, beside none it excludes.
        const RGMagicSpecials* abilities = Tables().FindTable(SpecialAbilityTableName(type));
        long long total = item.bonus, flat = 0;
        int abilitiesLevel = 0;
        RGMagicItem growing = Item(item.objectName.c_str(), item.kind, item.bonus, {});
        for (const std::string& name : item.specials.Items) {
          const int at = abilities->IndexOfName(name);
          ASSERT_GE(at, 0) << name << " is no ability: " << shown;
          const RGMagicSpecial& entry = abilities->Entries[static_cast<std::size_t>(at)];
          EXPECT_EQ(entry.rollAgain, 0) << shown;
          EXPECT_TRUE(FitOfAbility(Tables(), growing, entry, type).Fits()) << name << ": " << shown;
          EXPECT_TRUE(MeetsAbilityCriteria(growing, entry)) << name << ": " << shown;
          growing.AddSpecial(name);
          total += entry.bonus;
          flat += entry.cost;
          abilitiesLevel = std::max(abilitiesLevel, entry.casterLevel);
        }
        // Three times the enhancement bonus, or an ability's caster level where higher
        // (the tables' other entries for magic arms have none).
        if (!isSpecific(item)) {
          EXPECT_EQ(item.casterLevel, std::max(3 * item.bonus, abilitiesLevel)) << shown;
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
        // Ammunition's magic is priced for fifty pieces: the tables' ammunition
        // entries are fifty, a shuriken one.
        const long long magic = total * total * rate + flat;
        EXPECT_EQ(item.cost, (item.objectName == "Shuriken" ? magic / 50 : magic) + base) << shown;
      }
  EXPECT_GT(checked, 2000);
  EXPECT_GT(withAbilities, 300);
}

}  // namespace
