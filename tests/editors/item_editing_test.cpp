// The value mappings of the equipment, magic special and coin type pages.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "editors/coin_type_editing.h"
#include "editors/gear_editing.h"
#include "editors/item_roll_entry_texts.h"
#include "generators/magic_tables.h"
#include "rules/coins.h"
#include "rules/object_data.h"
#include "tests/support/vellumar_test.h"

namespace {

// Adds nothing to VellumarTest. It only gives these tests their own suite name.
class ItemEditingTest : public VellumarTest {};

// Speeds 0, 30, 25, 20 and 15 take positions 0 to 4. Position 5 is 10, and any speed not in the
// list, such as 40 or -5, also falls to it.
TEST_F(ItemEditingTest, SpeedAndRangeListsMapToStoredFeet) {
  const struct {
    int speed;
    int position;
  } speeds[] = {{0, 0}, {30, 1}, {25, 2}, {20, 3}, {15, 4}, {10, 5}, {40, 5}, {-5, 5}};
  for (const auto& c : speeds) EXPECT_EQ(GearSpeedPosition(c.speed), c.position) << c.speed;
  EXPECT_EQ(GearSpeedOfPosition(4), 15);
  EXPECT_EQ(GearSpeedOfPosition(0), 0);
  // The reverse mapping gives 10 for positions outside the list, on either side.
  EXPECT_EQ(GearSpeedOfPosition(-1), 10);
  EXPECT_EQ(GearSpeedOfPosition(6), 10);

  // Each point shown is the range divided by 5 (30 → 6, 200 → 40). A range of 7 is not a multiple
  // of 5 and 205 lies past 200, so both give -1, as do the int limits.
  EXPECT_EQ(GearRangePosition(0), 0);
  EXPECT_EQ(GearRangePosition(30), 6);
  EXPECT_EQ(GearRangePosition(200), 40);
  // Ranges the list cannot show select nothing rather than a wrong entry.
  for (int range : {205, 7, -5, INT_MAX, INT_MIN}) EXPECT_EQ(GearRangePosition(range), -1) << range;
}

// The threat number is 20 minus the critical range, and the reverse mapping subtracts from 20
// again: 1 → 19 and 18 → 2.
TEST_F(ItemEditingTest, ThreatNumberIsTwentyLessTheCriticalRange) {
  EXPECT_EQ(GearThreatNumber(1), 19);
  EXPECT_EQ(GearCritRangeOfThreat(18), 2);
  EXPECT_EQ(GearCritRangeOfThreat(20), 0);  // only a natural 20 threatens
  EXPECT_EQ(GearCritRangeOfThreat(1), 19);  // every roll threatens
}

// The 14 boxes own bits in two values, weapon flags and damage types. Storing clears each owned
// bit and then sets those of ticked boxes: boxes 6 and 13 land in the flags and box 2 in the
// damage types. 0x40 belongs to no box and survives both stores.
TEST_F(ItemEditingTest, CheckBoxesSetAndClearTheirBitsOnly) {
  Obj_Data axe("Axe");
  axe.Kind = kObjectWeapon;
  axe.Values[kWeaponDamageTypes] = 0x40;  // a bit no box owns stays
  std::array<bool, 14> ticked{};
  ticked[6] = true;   // Ammo
  ticked[13] = true;  // Natural Attack
  ticked[2] = true;   // Slashing
  StoreGearFlags(axe, ticked);
  EXPECT_EQ(axe.Values[kWeaponFlags], kFlagAmmunition | kFlagNaturalAttack);
  // Also pins the number the two named flags combine to.
  EXPECT_EQ(axe.Values[kWeaponFlags], 0x600);
  EXPECT_EQ(axe.Values[kWeaponDamageTypes], 0x40 | kDamageSlashing);
  // An all-false array unticks every box and clears every owned bit.
  StoreGearFlags(axe, {});
  EXPECT_EQ(axe.Values[kWeaponFlags], 0);
  EXPECT_EQ(axe.Values[kWeaponDamageTypes], 0x40);
}

// The value count follows the kind: a shield gets 8, clothing 0 and a weapon 10.
TEST_F(ItemEditingTest, ValueCountFollowsTheKind) {
  Obj_Data object("Thing");
  object.Kind = kObjectShield;
  FitGearValueCount(object);
  EXPECT_EQ(object.ValueCount, 8);
  object.Kind = kObjectClothing;
  FitGearValueCount(object);
  EXPECT_EQ(object.ValueCount, 0);
  // An old weapon of 8 values keeps its critical code in value 2; it is converted once.
  object.Kind = kObjectWeapon;
  object.ValueCount = 8;
  object.Values[kWeaponCritMultiplier] = 0;
  // The expected critical values come from running ConvertOldWeaponStats on an identical copy, so
  // the test only checks that fitting converts, not how it converts.
  Obj_Data expected = object;
  expected.ConvertOldWeaponStats(101);
  FitGearValueCount(object);
  EXPECT_EQ(object.ValueCount, 10);
  EXPECT_EQ(object.Values[kWeaponCritMultiplier], expected.Values[kWeaponCritMultiplier]);
  EXPECT_EQ(object.Values[kWeaponCritRange], expected.Values[kWeaponCritRange]);
  FitGearValueCount(object);  // a weapon of 10 values is not converted again
  EXPECT_EQ(object.Values[kWeaponCritMultiplier], expected.Values[kWeaponCritMultiplier]);
}

// For each of weapon, armour and shield, a copy of a fresh object given that kind has every value
// 0 and no special flags after fitting. SCOPED_TRACE labels a failure with the kind.
TEST_F(ItemEditingTest, ACopiedEmptyObjectMadeAWeaponOrArmourStartsWithNothingSet) {
  for (int kind : {kObjectWeapon, kObjectArmor, kObjectShield}) {
    SCOPED_TRACE(kind);
    const Obj_Data plain("New Object");
    Obj_Data copy(plain);
    copy.Kind = kind;
    FitGearValueCount(copy);
    for (int i = 0; i < copy.ValueCount; ++i) EXPECT_EQ(copy.Values[static_cast<std::size_t>(i)], 0) << i;
    EXPECT_EQ(copy.SpecialFlags(), 0);
  }
  // Armour made a weapon keeps its first eight values and gains an empty bonus.
  Obj_Data mail("Mail");
  mail.Kind = kObjectArmor;
  mail.ValueCount = kArmorValueCount;
  mail.Values = {5, 2, -5, 30, 20, 0, 0, 1};
  Obj_Data copied(mail);
  copied.Kind = kObjectWeapon;
  FitGearValueCount(copied);
  EXPECT_EQ(copied.Values[kWeaponDiceCount], 5);
  EXPECT_EQ(copied.Values[kWeaponDamageBonus], 0);
  EXPECT_EQ(copied.Values[kWeaponFlags], 0);
}

// Start 5 with weight 4 covers rolls 6 to 9. Weight 1 shows a single roll, and weight 0 shows
// "--". The trailing blanks are part of each expected string.
TEST_F(ItemEditingTest, RollRangeTextsByWeight) {
  EXPECT_EQ(MagicSpecialRollRangeText(5, 4, kGradeMinor), "6 - 9");
  EXPECT_EQ(MagicSpecialRollRangeText(5, 4, kGradeMedium), "6 - 9   ");
  EXPECT_EQ(MagicSpecialRollRangeText(5, 1, kGradeMinor), "6   ");
  EXPECT_EQ(MagicSpecialRollRangeText(5, 0, kGradeMajor), "--   ");
  // Weights from files are summed wide.
  EXPECT_EQ(MagicSpecialRollRangeText(INT_MAX, 2, kGradeMinor), "2147483648 - 2147483649");
}

// With no kind bits set the text is "None". Otherwise the kind names are joined by ", ", preceded
// by "(Search: …)" unless the search text is "None". Bits 0x2 and 0x4 show as "Weapon, Armor".
TEST_F(ItemEditingTest, CriteriaTextNamesSearchAndKinds) {
  RGMagicSpecial entry;
  entry.searchString = "sword";
  EXPECT_EQ(MagicSpecialCriteriaText(entry), "None");  // no kinds: the search text is not shown
  entry.criteriaFlags = 0x2 | 0x4;
  EXPECT_EQ(MagicSpecialCriteriaText(entry), "(Search: sword)Weapon, Armor");
  entry.searchString = "None";
  EXPECT_EQ(MagicSpecialCriteriaText(entry), "Weapon, Armor");
}

// A new coin type's cells read, in column order, its name, abbreviation, plural, unit value and
// two switches.
TEST_F(ItemEditingTest, CoinCellsStoreAndShow) {
  RGCoin coin = NewCoinType();
  std::string row;
  for (int column = 0; column < kCoinTypeColumnCount; ++column) row += CoinTypeCellText(coin, column) + "|";
  EXPECT_EQ(row, "New Piece|NP|New Pieces|1|No|Yes|");

  RGCoin gold(0, "", 100);
  EXPECT_EQ(CoinTypeCellText(gold, kCoinNameColumn), "Gold Piece");
  // Storing an empty name or plural stores "None" and returns it as the text to show.
  EXPECT_EQ(StoreCoinTypeCell(gold, kCoinNameColumn, ""), "None");
  EXPECT_EQ(gold.Name, "None");
  EXPECT_EQ(StoreCoinTypeCell(gold, kCoinPluralColumn, ""), "None");
  EXPECT_EQ(gold.Plural, "None");  // not the name followed by "s"

  const struct {
    const char* typed;
    int stored;
  } values[] = {{"250", 250}, {"", 0}, {"12abc", 12}, {"99999999999", kHighestCoinUnitValue}, {"x", 0}};
  for (const auto& c : values) {
    StoreCoinTypeCell(coin, kCoinValueColumn, c.typed);
    EXPECT_EQ(coin.UnitValue, c.stored) << c.typed;
  }
  // Toggling the combine column flips Combine and returns true. The value column is not a switch,
  // so toggling it returns false.
  EXPECT_TRUE(ToggleCoinTypeSwitch(coin, kCoinCombineColumn));
  EXPECT_FALSE(coin.Combine);
  EXPECT_TRUE(ToggleCoinTypeSwitch(coin, kCoinCombineColumn));
  EXPECT_TRUE(coin.Combine);
  EXPECT_FALSE(ToggleCoinTypeSwitch(coin, kCoinValueColumn));
}

// Names compare regardless of case: "copper" sorts before "Gold" ascending, though a plain byte
// order would put 'G' first.
TEST_F(ItemEditingTest, CoinSortOrders) {
  RGCoin copper(0, "copper", 1);
  RGCoin gold(0, "Gold", 100);
  EXPECT_TRUE(CoinTypeSortsBefore(copper, gold, kCoinNameColumn, true));
  EXPECT_TRUE(CoinTypeSortsBefore(gold, copper, kCoinNameColumn, false));
  EXPECT_TRUE(CoinTypeSortsBefore(gold, copper, kCoinValueColumn, true));  // numbers: highest first
  EXPECT_TRUE(CoinTypeSortsBefore(copper, gold, kCoinValueColumn, false));
  // The default column gives no order, so neither coin sorts before the other.
  EXPECT_FALSE(CoinTypeSortsBefore(copper, gold, kCoinDefaultColumn, true));
  EXPECT_FALSE(CoinTypeSortsBefore(gold, copper, kCoinDefaultColumn, true));
}

}  // namespace
