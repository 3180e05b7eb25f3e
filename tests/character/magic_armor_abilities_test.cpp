// The standing benefits of the shipped armour and shield special abilities:
// added to a worn +5 chain shirt or heavy steel shield as the gear page adds
// them, each moves its figure by what the d20 rules give the ability, and taking
// the ability off takes the figure with it. A rolled armour of spell resistance
// gives its resistance once worn.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "character/character.h"
#include "character/gear_trade.h"
#include "generators/magic_items.h"
#include "generators/magic_tables.h"
#include "rules/config_data.h"
#include "rules/item_carried.h"
#include "rules/vocabulary.h"
#include "tests/support/shipped_rules.h"
#include "tests/support/vellumar_test.h"

namespace {

enum AbilityFigure { kSpellResistance, kSkillBonus, kMagicReduction };

struct AbilityCase {
  const char* table;
  const char* ability;
  AbilityFigure figure;
  int by;
  const char* skill = "";
};

constexpr const char* kArmorAbilities = "Armor Special Abilities";
constexpr const char* kShieldAbilities = "Shield Special Abilities";

// The figures of the d20 rules' magic armour: spell resistance 13 to 19,
// competence +5, +10 and +15 on Escape Artist (slick), Hide (shadow) and Move
// Silently (silent moves), damage reduction 5/magic (invulnerability).
const std::vector<AbilityCase> kAbilities = {
    {kArmorAbilities, "Spell Resistance (13)", kSpellResistance, 13},
    {kArmorAbilities, "Spell Resistance (15)", kSpellResistance, 15},
    {kArmorAbilities, "Spell Resistance (17)", kSpellResistance, 17},
    {kArmorAbilities, "Spell Resistance (19)", kSpellResistance, 19},
    {kArmorAbilities, "Slick", kSkillBonus, 5, "Escape Artist"},
    {kArmorAbilities, "Improved Slick", kSkillBonus, 10, "Escape Artist"},
    {kArmorAbilities, "Greater Slick", kSkillBonus, 15, "Escape Artist"},
    {kArmorAbilities, "Shadow", kSkillBonus, 5, "Hide"},
    {kArmorAbilities, "Improved Shadow", kSkillBonus, 10, "Hide"},
    {kArmorAbilities, "Greater Shadow", kSkillBonus, 15, "Hide"},
    {kArmorAbilities, "Silent Moves", kSkillBonus, 5, "Move Silently"},
    {kArmorAbilities, "Improved Silent Moves", kSkillBonus, 10, "Move Silently"},
    {kArmorAbilities, "Greater Silent Moves", kSkillBonus, 15, "Move Silently"},
    {kArmorAbilities, "Invulnerability", kMagicReduction, 5},
    {kShieldAbilities, "Spell Resistance (13)", kSpellResistance, 13},
    {kShieldAbilities, "Spell Resistance (15)", kSpellResistance, 15},
    {kShieldAbilities, "Spell Resistance (17)", kSpellResistance, 17},
    {kShieldAbilities, "Spell Resistance (19)", kSpellResistance, 19},
};

class MagicArmorAbilitiesTest : public OnShippedRulesTest {
 protected:
  // A human fighter 5 with 13 in every ability and a purse for magic armour.
  static character FighterFive() {
    character c = ShippedHuman("Fighter", 5, 13);
    EXPECT_EQ(c.LastLevel, 4);
    c.Coins.SetValue(100'000'000);  // a million gold pieces
    return c;
  }

  // Buys the object, wears it in the state and makes it +5 on the gear page; its position.
  static int WearPlusFive(character& c, const char* object, int state) {
    EXPECT_EQ(gear::BuyObject(c, gConfigData->FindObject(object, false), true, 1), gear::TradeResult::Done) << object;
    const int position = c.ItemsCarried.Count() - 1;
    c.ItemsCarried.SetEquipState(position, state);
    EXPECT_EQ(gear::SetEnhancementPaid(c, position, 5), gear::TradeResult::Done) << object;
    return position;
  }

  // The gear page's "Add Special Ability": every grade, then the ability by its place in the table.
  void AddAbility(character& c, int position, const char* table, const char* ability) {
    const RGMagicSpecials* abilities = gConfigData->MagicTables.FindTable(table);
    ASSERT_NE(abilities, nullptr) << table;
    const int at = abilities->IndexOfName(ability);
    ASSERT_GE(at, 0) << ability;
    ui.pickAnswers = {3, at};
    const RGMagicTables& tables = gConfigData->MagicTables;
    const int type = gear::SpecialAbilityTable(c, position);
    EXPECT_EQ(gear::ChangeSpecialAbilities(c, position, tables,
                                           [&](RGMagicItem& magic) { return tables.ChooseSpecialAbility(magic, type) == 1; }),
              gear::TradeResult::Done)
        << ability;
  }

  static int Figure(character& c, const AbilityCase& k) {
    switch (k.figure) {
      case kSpellResistance: return c.GetSpellResistance();
      case kSkillBonus: return c.GetSkillAffectBonus(k.skill);
      case kMagicReduction: return c.GetDamageReduction("magic");
    }
    return 0;
  }
};

TEST_F(MagicArmorAbilitiesTest, EachAbilityMovesItsFigureWhileWorn) {
  for (const AbilityCase& k : kAbilities) {
    const bool shield = std::string(k.table) == kShieldAbilities;
    for (const int state : {shield ? static_cast<int>(kEquipShield) : static_cast<int>(kEquipWornArmor),
                            static_cast<int>(kEquipNone)}) {
      SCOPED_TRACE(std::string(k.table) + ": " + k.ability + (state == kEquipNone ? ", carried" : ", worn"));
      character c = FighterFive();
      const int position = WearPlusFive(c, shield ? "Heavy Steel Shield" : "Chain Shirt", state);
      const int before = Figure(c, k);
      AddAbility(c, position, k.table, k.ability);
      EXPECT_EQ(Figure(c, k) - before, state == kEquipNone ? 0 : k.by);
      // The gear page's "Remove Special Ability" takes the benefit away with the ability.
      const RGMagicTables& tables = gConfigData->MagicTables;
      const int type = gear::SpecialAbilityTable(c, position);
      gear::ChangeSpecialAbilities(c, position, tables, [&](RGMagicItem& magic) {
        tables.RemoveSpecialAbility(magic, 0, type);
        return true;
      });
      EXPECT_TRUE(c.ItemsCarried[static_cast<std::size_t>(position)].MagicItem->specials.Empty());
      EXPECT_EQ(Figure(c, k), before);
    }
  }
}

// Every ability of the two tables that gives a standing figure is one of the
// table above; the rest (energy resistance, fortification, ghost touch, ...)
// carry no affect.
TEST_F(MagicArmorAbilitiesTest, TheTableHoldsEveryAbilityGivenAffects) {
  std::set<std::pair<std::string, std::string>> shipped, tested;
  for (const char* table : {kArmorAbilities, kShieldAbilities})
    for (const RGMagicSpecial& entry : gConfigData->MagicTables.FindTable(table)->Entries)
      if (!entry.affects.Empty()) shipped.emplace(table, entry.name);
  for (const AbilityCase& k : kAbilities) tested.emplace(k.table, k.ability);
  EXPECT_EQ(shipped, tested);
}

// The d100 result that gives the entry in the table's column.
int RollGiving(const char* tableName, int column, const std::string& name) {
  const RGMagicSpecials* table = gConfigData->MagicTables.FindTable(tableName);
  EXPECT_NE(table, nullptr) << tableName;
  int start = 1;
  for (const RGMagicSpecial& entry : table ? table->Entries : std::vector<RGMagicSpecial>{}) {
    if (entry.name == name && entry.Weight(column) > 0) return start;
    start += entry.Weight(column);
  }
  ADD_FAILURE() << name << " has no chance in " << tableName;
  return 1;
}

// A major item rolled as a +5 chain shirt of spell resistance (19), as a
// treasure gives it: carried it gives nothing; worn, spell resistance 19.
TEST_F(MagicArmorAbilitiesTest, ARolledArmourOfSpellResistanceGivesItsResistanceWorn) {
  const RGMagicSpecials* categories = gConfigData->MagicTables.FindTable("Random Magic Item Generation");
  ASSERT_NE(categories, nullptr);
  std::string armorCategory;
  for (const RGMagicSpecial& entry : categories->Entries)
    if (entry.kind == 0 && entry.Weight(kGradeMajor) > 0) armorCategory = entry.name;
  ScriptDice(100, {RollGiving("Random Magic Item Generation", kGradeMajor, armorCategory),
                   RollGiving("Armor and Shields", kGradeMajor, "Special Ability and Roll Again"),
                   RollGiving("Armor and Shields", kGradeMajor, "Armor +5"),
                   RollGiving(kArmorAbilities, kGradeMajor, "Spell Resistance (19)"),
                   RollGiving("Random Armor Type", kGradeMajor, "Chain Shirt")});
  RGMagicItem armor;
  ASSERT_TRUE(gConfigData->MagicTables.RollItem(kGradeMajor, armor, 0));
  EXPECT_EQ(armor.objectName, "Chain Shirt");
  EXPECT_EQ(armor.bonus, 5);
  EXPECT_EQ(armor.specials, RGStrings{"Spell Resistance (19)"});

  character c = FighterFive();
  ASSERT_TRUE(gear::AddMagicItemPaid(c, armor, true));
  const int position = c.ItemsCarried.Count() - 1;
  c.ItemsCarried.SetEquipState(position, kEquipNone);
  EXPECT_EQ(c.GetSpellResistance(), 0);
  c.ItemsCarried.SetEquipState(position, kEquipWornArmor);
  EXPECT_EQ(c.GetSpellResistance(), 19);
}

}  // namespace
