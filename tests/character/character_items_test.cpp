// Buying, selling and upgrading carried items, magic items, treasure, the
// statistic text of an item and the money a character starts with, against the shipped d20 3.5 rules (prices in
// copper pieces: a longsword 15 gp, a chain shirt 100 gp, masterwork weapons
// 300 gp more, masterwork armour 150 gp more).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "character/character.h"
#include "generators/magic_tables.h"
#include "generators/treasure.h"
#include "rules/config_data.h"
#include "rules/object_data.h"
#include "tests/character/shipped_items_fixture.h"
#include "tests/support/vellumar_test.h"

namespace {

// Copper pieces at 100 to the gold piece: the 15 gp longsword is 1500 and the 100 gp chain shirt
// is 10000.
constexpr int kLongsword = 1500;
constexpr int kChainShirt = 10000;

class ItemsTest : public ShippedItemsTest {
 protected:
  // The two heads of a double weapon (each 10 gp), appended to the configuration.
  static int AddDoubleWeapon() {
    // Appends a first head and then a head flagged as the second, both marked double and costing
    // 1000. The first head's index is returned, two from the end.
    for (int head : {0, static_cast<int>(kFlagSecondHead)}) {
      Obj_Data object("Twinblade");
      object.Kind = kObjectWeapon;
      object.ValueCount = kWeaponValueCount;
      object.Values[kWeaponDiceCount] = 1;
      object.Values[kWeaponDieSides] = 6;
      object.Values[kWeaponSizeCode] = 3;
      object.Values[kWeaponFlags] = kFlagDoubleWeapon | head;
      object.Cost = 1000;
      gConfigData->Objects.push_back(object);
    }
    return gConfigData->ObjectCount() - 2;
  }

  // A common melee magic item built on the configured Longsword, with the given enhancement bonus.
  static RGMagicItem MagicLongsword(int bonus) {
    RGMagicItem magic("Longsword");
    magic.kind = kMagicCommonMelee;
    magic.SetObjectName("Longsword");
    magic.bonus = bonus;
    return magic;
  }

  static RGAffect Affect(const std::string& name, int type) {
    RGAffect a(name);
    a.Type = type;
    return a;
  }
};

TEST_F(ItemsTest, AddItemPaysWhatThePurseCanPay) {
  struct Case {
    const char* what;
    int purse, free, quantity;
    int expectedPurse;
  };
  // A purse smaller than the price is left as it is, yet the item is still added, as the count
  // check shows; a free item never touches the purse.
  const std::vector<Case> cases = {
      {"paid", 10000, 0, 1, 10000 - kLongsword},
      {"three paid", 10000, 0, 3, 10000 - 3 * kLongsword},
      {"free", 10000, 1, 1, 10000},
      {"a purse worth less pays nothing", 1000, 0, 1, 1000},
  };
  for (const auto& k : cases) {
    character c = WithPurse(k.purse);
    c.Size = 3;
    c.AddItem(Object("Longsword"), k.free, k.quantity, true);
    ASSERT_EQ(c.ItemsCarried.Count(), 1) << k.what;
    const ItemCarried& item = c.ItemsCarried[0];
    EXPECT_EQ(item.Free, k.free == 1) << k.what;
    EXPECT_EQ(item.Quantity, k.quantity) << k.what;
    // The item takes the character's size, set to 3 just before.
    EXPECT_EQ(item.Size, 3) << k.what;
    EXPECT_EQ(c.GetWealth(), k.expectedPurse) << k.what;
  }
  character c = WithPurse(100);
  // -1 and ObjectCount(), one past the last object, are out of range: nothing is added and nothing
  // is paid.
  c.AddItem(-1, 0, 1, false);
  c.AddItem(gConfigData->ObjectCount(), 0, 1, false);
  EXPECT_EQ(c.ItemsCarried.Count(), 0);
  EXPECT_EQ(c.GetWealth(), 100);
}

TEST_F(ItemsTest, SellingPaysThePriceBack) {
  character c = WithPurse(20000);
  c.AddItem(Object("Longsword"), 0, 1, false);
  c.AddItem(Object("Chain Shirt"), 1, 1, false);
  ASSERT_EQ(c.GetWealth(), 20000 - kLongsword);
  c.SellItem(1);  // given, so nothing comes back
  EXPECT_EQ(c.GetWealth(), 20000 - kLongsword);
  c.SellItem(0);
  EXPECT_EQ(c.GetWealth(), 20000);
  // The given chain shirt paid nothing back but was still removed.
  EXPECT_EQ(c.ItemsCarried.Count(), 0);
  c.SellItem(0);  // nothing there
  EXPECT_EQ(c.GetWealth(), 20000);
}

TEST_F(ItemsTest, SellingOneHeadOfADoubleWeaponRemovesBoth) {
  const int first = AddDoubleWeapon();
  character c = WithPurse(0);
  c.AddItem(Object("Dagger"), 1, 1, false);
  c.AddItem(first, 1, 1, false);  // a first head alone
  c.AddItem(first, 1, 1, true);   // a whole weapon
  // The dagger, the lone first head and the two heads of the whole weapon make four entries.
  ASSERT_EQ(c.ItemsCarried.Count(), 4);
  EXPECT_TRUE(c.ItemsCarried[3].Free);  // the other head of a free weapon is free too
  // The lone head is made paid so its sale shows in the purse: one head's 1000.
  c.ItemsCarried[1].Free = false;
  c.SellItem(1);
  EXPECT_EQ(c.GetWealth(), 1000);  // the sold head only
  // A head alone goes alone: the whole weapon keeps both its heads.
  ASSERT_EQ(c.ItemsCarried.Count(), 3);
  EXPECT_EQ(c.ItemsCarried[0].Object.Position(), Object("Dagger"));
  EXPECT_EQ(c.ItemsCarried[1].Object.Position(), first);
  EXPECT_TRUE(c.ItemsCarried[2].Object.IsSecondHead());
  c.SellItem(2);
  EXPECT_EQ(c.ItemsCarried.Count(), 1) << "either head of a whole weapon takes the other with it";
}

TEST_F(ItemsTest, BuyingMasterwork) {
  struct Case {
    const char* what;
    const char* object;  // nullptr: an item without object
    bool free;
    int purse;
    int expected, expectedPurse;
  };
  // BuyItem returns 1 when the item becomes masterwork, -3 when the purse cannot pay and -2 for an
  // item without an object. Masterwork adds 30000 to a weapon (40000 leaves 10000) and 15000 to
  // armour. 29999 is one short, and a free item is upgraded without paying.
  const std::vector<Case> cases = {
      {"weapon", "Longsword", false, 40000, 1, 10000},
      {"armour", "Chain Shirt", false, 40000, 1, 25000},
      {"not affordable", "Longsword", false, 29999, -3, 29999},
      {"free but not affordable", "Longsword", true, 100, 1, 100},
      {"no object", nullptr, false, 40000, -2, 40000},
  };
  for (const auto& k : cases) {
    character c = WithPurse(k.purse);
    if (k.object) {
      c.ItemsCarried.AddObjectByName(k.object, false, k.free, 4, 1);
    } else {
      c.ItemsCarried.Add(ItemCarried(), false);
    }
    EXPECT_EQ(c.BuyItem(0), k.expected) << k.what;
    EXPECT_EQ(c.ItemsCarried[0].IsMasterwork(), k.expected == 1) << k.what;
    EXPECT_EQ(c.GetWealth(), k.expectedPurse) << k.what;
  }
  character c = WithPurse(0);
  // An empty list and a negative position both give -1.
  EXPECT_EQ(c.BuyItem(0), -1);
  EXPECT_EQ(c.BuyItem(-1), -1);
}

TEST_F(ItemsTest, MagicItems) {
  // A +1 longsword: 15 gp, 300 gp masterwork, 2,000 gp for the bonus.
  constexpr int kPlusOneLongsword = 231500;
  struct Case {
    const char* what;
    int bonus;
    std::vector<RGAffect> affects;
    bool free;
    int purse;
    bool added;
    int cost, purseAfter;
    bool masterwork;
  };
  // Exactly the price is enough, and one copper less adds nothing. A free item records its cost
  // without paying it. A bonus of 0 stores no magic item and costs as a plain sword, unless a
  // Masterwork affect adds its 30000.
  const std::vector<Case> cases = {
      {"bought", 1, {}, false, 300000, true, kPlusOneLongsword, 300000 - kPlusOneLongsword, true},
      {"exactly affordable", 1, {}, false, kPlusOneLongsword, true, kPlusOneLongsword, 0, true},
      {"not affordable", 1, {}, false, kPlusOneLongsword - 1, false, 0, kPlusOneLongsword - 1, false},
      {"free", 1, {}, true, 0, true, kPlusOneLongsword, 0, true},
      {"no bonus: a plain sword", 0, {}, false, 5000, true, kLongsword, 5000 - kLongsword, false},
      {"no bonus, masterwork", 0, {Affect("Masterwork", kAffectMasterwork)}, true, 0, true, kLongsword + 30000, 0,
       true},
  };
  for (const auto& k : cases) {
    character c = WithPurse(k.purse);
    RGMagicItem magic = MagicLongsword(k.bonus);
    for (const auto& a : k.affects) magic.affects.Add(a);
    EXPECT_EQ(c.AddMagicItem(magic, k.free), k.added) << k.what;
    EXPECT_EQ(c.GetWealth(), k.purseAfter) << k.what;
    if (!k.added) {
      EXPECT_EQ(c.ItemsCarried.Count(), 0) << k.what;
      continue;
    }
    ASSERT_EQ(c.ItemsCarried.Count(), 1) << k.what;
    const ItemCarried& item = c.ItemsCarried[0];
    EXPECT_EQ(item.Object.Position(), Object("Longsword")) << k.what;
    EXPECT_EQ(item.MagicItem.has_value(), k.bonus != 0) << k.what;
    EXPECT_EQ(item.IsMasterwork(), k.masterwork) << k.what;
    EXPECT_EQ(item.Cost, k.cost) << k.what;
    EXPECT_EQ(item.Free, k.free) << k.what;
  }
}

TEST_F(ItemsTest, MagicItemSizeQuantityAndLeftovers) {
  character c = WithPurse(0);
  RGMagicItem magic = MagicLongsword(1);
  // The Large size affect sets the item's size to 5, and the magic item's quantity becomes the
  // carried quantity.
  magic.affects.Add(Affect("Large", kAffectItemSize));
  magic.quantity = 2;
  ASSERT_TRUE(c.AddMagicItem(magic, true));
  EXPECT_EQ(c.ItemsCarried[0].Size, 5);
  EXPECT_EQ(c.ItemsCarried[0].Quantity, 2);

  // A magic item without object or bonus leaves nothing to carry.
  RGMagicItem nothing("Nothing");
  nothing.bonus = 0;
  EXPECT_FALSE(c.AddMagicItem(nothing, true));
  EXPECT_EQ(c.ItemsCarried.Count(), 1);
  // Selling a bought magic item gives back what it cost: no money is made.
  character buyer = WithPurse(300000);
  ASSERT_TRUE(buyer.AddMagicItem(MagicLongsword(1), false));
  buyer.SellItem(0);
  EXPECT_EQ(buyer.GetWealth(), 300000);
}

TEST_F(ItemsTest, Treasure) {
  RGTreasure treasure;
  treasure.coins.SetValue(12345);
  treasure.gems.Add(RGCoin(1, "Pearl", 10000));
  treasure.artwork.Add(RGCoin(1, "Silver Chalice", 5000));
  treasure.items.Add(MagicLongsword(1));

  character taker = WithPurse(100);
  // The coins go into the purse, and the gems, artwork and magic item come in as free entries in
  // that order, so the equipment cost stays 0.
  EXPECT_TRUE(taker.AddTreasure(treasure, true, true));
  EXPECT_EQ(taker.GetWealth(), 100 + 12345);
  ASSERT_EQ(taker.ItemsCarried.Count(), 3);
  EXPECT_EQ(taker.ItemsCarried[0].Coin->Name, "Pearl");
  EXPECT_EQ(taker.ItemsCarried[0].Cost, 10000);
  EXPECT_TRUE(taker.ItemsCarried[0].Free);
  EXPECT_EQ(taker.ItemsCarried[1].Coin->Name, "Silver Chalice");
  EXPECT_TRUE(taker.ItemsCarried[2].MagicItem.has_value());
  EXPECT_EQ(taker.GetEquipmentCost(), 0);

  // Without the coins, and a magic item the purse cannot pay for.
  character poor = WithPurse(100);
  // With both flags false, the coins stay out. The gems and artwork come in as paid entries
  // without charging the purse, so their 15000 shows in the equipment cost. The 231500 sword is
  // beyond 100, so it is left out and the call returns false.
  EXPECT_FALSE(poor.AddTreasure(treasure, false, false));
  EXPECT_EQ(poor.GetWealth(), 100);
  EXPECT_EQ(poor.ItemsCarried.Count(), 2);
  EXPECT_EQ(poor.GetEquipmentCost(), 15000);
}

TEST_F(ItemsTest, EquipmentCostLeavesOutFreeItemsAndTheFirstClothing) {
  character c = WithPurse(0);
  c.ItemsCarried.AddObjectByName("Longsword", false, false, 4, 1);
  c.ItemsCarried.AddObjectByName("Explorer's Outfit", false, false, 4, 1);
  c.ItemsCarried.AddObjectByName("Artisan's Outfit", false, false, 4, 1);
  c.ItemsCarried.AddObjectByName("Chain Shirt", false, true, 4, 1);
  // The Explorer's Outfit, the first clothing, is left out and the Chain Shirt is free. That
  // leaves the longsword plus 100 for the Artisan's Outfit.
  EXPECT_EQ(c.GetEquipmentCost(), kLongsword + 100);
}

TEST_F(ItemsTest, StatTextOfWeaponsAndArmour) {
  character c = WithPurse(0);
  c.SetAbilityScore(0, 14);
  c.ItemsCarried.AddObjectByName("Longsword", false, false, 4, 1);
  c.ItemsCarried.AddObjectByName("Longsword", false, false, 3, 1);
  c.ItemsCarried.AddObjectByName("Chain Shirt", false, false, 4, 1);
  c.ItemsCarried.AddObjectByName("Chain Shirt", false, false, 4, 1);
  c.ItemsCarried.AddObjectByName("Explorer's Outfit", false, false, 4, 1);
  // The second chain shirt gets +2 enhancement, so its armour text is +6 against the plain +4.
  c.ItemsCarried[3].SetEnhancement(2);
  c.ItemsCarried[0].EquipState = kEquipMainHand;
  struct Case {
    int position;
    bool written;
    const char* text;
  };
  // Only weapons and armour write text. The outfit at 4, position 5 past the end and -1 write
  // nothing and leave the text empty.
  const std::vector<Case> cases = {
      {0, true, "1d8+2"},  // Str 14
      {1, true, "1d6+2"},  // a Small longsword
      {2, true, "+4"},
      {3, true, "+6"},
      {4, false, ""},
      {5, false, ""},
      {-1, false, ""},
  };
  for (const auto& k : cases) {
    std::string out;
    EXPECT_EQ(c.GetItemStatText(k.position, out), k.written) << k.position;
    EXPECT_EQ(out, k.text) << k.position;
  }
  // A natural attack affect on the weapon replaces its dice.
  RGAffect dice("Longsword");
  // Both affects target the longsword by name. The first type sets the dice count to 2 and the
  // next type sets the sides to 6; the Strength bonus still applies.
  dice.Type = kAffectNaturalAttackDice;
  dice.Value = 2;
  dice.StackAs = "Standard";
  RGAffect sides = dice;
  sides.Type = kAffectNaturalAttackDice + 1;
  sides.Value = 6;
  c.GeneralAffects.Add(dice);
  c.GeneralAffects.Add(sides);
  std::string out;
  EXPECT_TRUE(c.GetItemStatText(0, out));
  EXPECT_EQ(out, "2d6+2");
}

TEST_F(ItemsTest, StartingGoldNeverBelowOnePerDie) {
  class_data& fighter = *gConfigData->ClassAt(gConfigData->FindClass("Fighter", false));
  fighter.MoneyDice = 3;
  fighter.MoneySides = 4;
  fighter.MoneyMultiplier = 10;
  character c("Poor");
  c.CurrentClass = gConfigData->FindClass("Fighter", false);
  // Each of the three d4 rolls is 1: 3 x 10 gp is 30 gp, or 3000 copper. The result is also kept
  // as StartingMoney.
  ScriptDice(4, {1, 1, 1});
  EXPECT_EQ(c.GetStartingMoneyForLevel(0), 3 * 10 * 100);
  EXPECT_EQ(c.StartingMoney, 3000);
  // At index 1 the result is 90000 less the 3000 already received.
  EXPECT_EQ(c.GetStartingMoneyForLevel(1), 90000 - 3000);

  // No dice at all still gives one times the multiplier.
  fighter.MoneyDice = 0;
  character none("None");
  none.CurrentClass = gConfigData->FindClass("Fighter", false);
  // With no level taken the answer is 0. Once LastLevel is 0, a die count of 0 still yields one
  // times the multiplier, 10 gp.
  EXPECT_EQ(none.GetStartingMoneyForLevel(-1), 0);  // no level yet
  none.LastLevel = 0;
  EXPECT_EQ(none.GetStartingMoneyForLevel(-1), 1000);
}

TEST_F(ItemsTest, UpdateStartingMoneyFillsThePurse) {
  struct Case {
    const char* what;
    int lastLevel, money, startingMoney;
    int expectedMoney, expectedPurse;
  };
  // At first level Money is kept when set and otherwise takes StartingMoney. At level 4, Money
  // below the level's wealth is raised to 540000, and Money above it is left unchanged.
  const std::vector<Case> cases = {
      {"first level keeps its money", 0, 700, 500, 700, 700},
      {"first level takes the starting money", 0, 0, 500, 500, 500},
      {"level 4 is raised to its wealth", 3, 700, 500, 540000, 540000},
      {"level 4 richer than its wealth", 3, 600000, 500, 600000, 0},
  };
  for (const auto& k : cases) {
    character c("Heir");
    c.LastLevel = k.lastLevel;
    c.Money = k.money;
    c.StartingMoney = k.startingMoney;
    c.UpdateStartingMoney();
    EXPECT_EQ(c.Money, k.expectedMoney) << k.what;
    EXPECT_EQ(c.GetWealth(), k.expectedPurse) << k.what;
  }
}

}  // namespace
