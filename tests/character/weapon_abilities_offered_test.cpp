// The special abilities the gear page offers a +1 weapon, over every weapon of
// the shipped rules (both heads of each double weapon) and every ability of the
// shipped tables, against the SRD's words for each ability (worked by hand in
// tests/support/srd_weapon_abilities.h): a sling, a dart, a javelin and a
// shuriken are offered the ranged abilities that fit them, never throwing or
// defending; a mace is never offered keen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/character.h"
#include "character/gear_trade.h"
#include "generators/magic_items.h"
#include "generators/magic_tables.h"
#include "rules/config_data.h"
#include "rules/object_data.h"
#include "tests/character/shipped_items_fixture.h"
#include "tests/support/srd_weapon_abilities.h"

namespace {

class WeaponAbilitiesOfferedTest : public ShippedItemsTest {};

TEST_F(WeaponAbilitiesOfferedTest, EveryShippedWeaponIsOfferedTheAbilitiesTheSrdAllowsIt) {
  const RGMagicTables& tables = gConfigData->MagicTables;
  int weapons = 0;
  for (int i = 0; i < gConfigData->ObjectCount(); ++i) {
    const Obj_Data& object = *gConfigData->ObjectAt(i);
    if (object.Kind != kObjectWeapon || object.Values[kWeaponSizeCode] == 0) continue;  // natural weapons
    const std::string shown = object.Name + (object.IsSecondHead() ? " (second head)" : "");
    const srd::Weapon* weapon = srd::FindWeapon(object.Name, object.IsSecondHead());
    ASSERT_NE(weapon, nullptr) << shown << " is held to no rule here";
    ++weapons;

    // The head alone, given, made +1 in the Bonus column.
    character c = WithPurse(0);
    ItemCarried head(&object);
    head.Free = true;
    c.ItemsCarried.Add(head, false);
    ASSERT_EQ(gear::SetEnhancementPaid(c, 0, 1), gear::TradeResult::Done) << shown;
    const bool ranged = srd::TakesRangedAbilities(*weapon, false);
    const int table = gear::SpecialAbilityTable(c, 0);
    EXPECT_EQ(table, ranged ? 1 : 0) << shown;

    std::vector<std::string> expected;
    for (const RGMagicSpecial& ability : tables.FindTable(SpecialAbilityTableName(ranged ? 1 : 0))->Entries)
      if (ability.rollAgain == 0 && srd::Allows(*weapon, ranged, ability.FormatName(false)))
        expected.push_back(ability.FormatName(false));

    // "Add special ability to item...": every grade ("All"), then the list, cancelled.
    ui.calls.clear();
    ui.pickAnswers = {3, -1};
    EXPECT_EQ(gear::ChooseSpecialAbilityPaid(c, 0, tables), gear::TradeResult::NotApplicable) << shown;
    const auto lists = ui.CallsOf("InputBox");
    ASSERT_EQ(lists.size(), 2u) << shown;
    EXPECT_EQ(lists[1].items, expected) << shown;
  }
  EXPECT_EQ(weapons, static_cast<int>(std::size(srd::kWeapons)) - 3) << "every weapon but the tables' ammunition";
}

}  // namespace
