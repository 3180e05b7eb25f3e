// Buying, selling and changing gear against the shipped d20 3.5 rules. Prices in
// copper pieces: a longsword 15 gp, chainmail 150 gp, a heavy steel shield
// 20 gp, a sack 1 sp, a cold weather outfit 8 gp; masterwork weapons 300 gp
// more; a +1 weapon enhancement 2,000 gp, +2 8,000 gp.
#include "character/gear_trade.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "character/character.h"
#include "generators/magic_items.h"
#include "rules/config_data.h"
#include "tests/character/shipped_items_fixture.h"

namespace {

constexpr int kGold = 100;

class GearTradeTest : public ShippedItemsTest {
 protected:
  // The purse plus what selling every item would give back: no trade may change it.
  static long long Holdings(character& c) {
    long long total = c.Coins.GetTotalValue();
    for (int i = 0; i < c.ItemsCarried.Count(); ++i) total += c.GetItemPrice(i);
    return total;
  }
};

TEST_F(GearTradeTest, AFighterKitIsPaidExactlyAndRefundedOnSale) {
  character c = WithPurse(200 * kGold);
  for (const char* name : {"Longsword", "Chainmail", "Heavy Steel Shield"})
    ASSERT_EQ(gear::BuyObject(c, Object(name), false, 1), gear::TradeResult::Done) << name;
  EXPECT_EQ(c.Coins.GetTotalValue(), (200 - 15 - 150 - 20) * kGold);
  ASSERT_EQ(c.ItemsCarried.Count(), 3);

  EXPECT_EQ(gear::SellCarried(c, 1), gear::TradeResult::Done);
  EXPECT_EQ(c.Coins.GetTotalValue(), (200 - 15 - 20) * kGold);
  EXPECT_EQ(c.ItemsCarried.Count(), 2);
  EXPECT_EQ(gear::SellCarried(c, 5), gear::TradeResult::NoItem);
  EXPECT_EQ(gear::SellCarried(c, -1), gear::TradeResult::NoItem);
}

TEST_F(GearTradeTest, APurchaseThePurseCannotPayIsRefusedUnlessFreeOrClothing) {
  character c = WithPurse(10 * kGold);
  EXPECT_EQ(gear::BuyObject(c, Object("Longsword"), false, 1), gear::TradeResult::NotEnoughMoney);
  EXPECT_TRUE(c.ItemsCarried.Empty());
  EXPECT_EQ(c.Coins.GetTotalValue(), 10 * kGold);
  EXPECT_EQ(gear::BuyObject(c, -1, false, 1), gear::TradeResult::NoItem);

  // Free: added to an unchanged purse, and selling it gives nothing back.
  character poor = WithPurse(0);
  ASSERT_EQ(gear::BuyObject(poor, Object("Longsword"), true, 1), gear::TradeResult::Done);
  EXPECT_TRUE(poor.ItemsCarried[0].Free);
  gear::SellCarried(poor, 0);
  EXPECT_EQ(poor.Coins.GetTotalValue(), 0);

  // A second outfit is never refused, but what the purse cannot pay is given, not lent.
  character dressed = WithPurse(8 * kGold);
  ASSERT_EQ(gear::BuyObject(dressed, Object("Cold Weather Outfit"), false, 1), gear::TradeResult::Done);
  EXPECT_EQ(dressed.Coins.GetTotalValue(), 0);
  ASSERT_EQ(gear::BuyObject(dressed, Object("Cold Weather Outfit"), false, 1), gear::TradeResult::Done);
  ASSERT_EQ(dressed.ItemsCarried.Count(), 2);
  EXPECT_TRUE(dressed.ItemsCarried[1].Free);
  gear::SellCarried(dressed, 1);
  EXPECT_EQ(dressed.Coins.GetTotalValue(), 0);
}

TEST_F(GearTradeTest, QuantitiesAtTheEndsOfTheirRangeKeepPurseAndItemsConsistent) {
  struct Case {
    const char* what;
    int bought;
    int quantity;  // what the item holds afterwards; 0: refused
  };
  const Case cases[] = {
      {"zero buys one", 0, 1},
      {"a negative number buys one", -5, 1},
      {"the largest number costs more than any purse", INT_MAX, 0},
      {"three", 3, 3},
  };
  for (const Case& k : cases) {
    character c = WithPurse(1000 * kGold);
    const long long before = Holdings(c);
    const gear::TradeResult result = gear::BuyObject(c, Object("Sack"), false, k.bought);
    EXPECT_EQ(Holdings(c), before) << k.what;
    if (k.quantity == 0) {
      EXPECT_EQ(result, gear::TradeResult::NotEnoughMoney) << k.what;
      EXPECT_TRUE(c.ItemsCarried.Empty()) << k.what;
      continue;
    }
    ASSERT_EQ(c.ItemsCarried.Count(), 1) << k.what;
    EXPECT_EQ(c.ItemsCarried[0].Quantity, k.quantity) << k.what;
    EXPECT_EQ(c.Coins.GetTotalValue(), 1000 * kGold - 10 * k.quantity) << k.what;
  }
}

TEST_F(GearTradeTest, ChangingAQuantityPaysOrRefundsThePriceDifference) {
  character c = WithPurse(10 * kGold);
  ASSERT_EQ(gear::BuyObject(c, Object("Sack"), false, 1), gear::TradeResult::Done);
  ASSERT_EQ(c.Coins.GetTotalValue(), 990);

  EXPECT_EQ(gear::ChangeQuantity(c, 0, 5), gear::TradeResult::Done);
  EXPECT_EQ(c.ItemsCarried[0].Quantity, 6);
  EXPECT_EQ(c.Coins.GetTotalValue(), 940) << "five more sacks at 10 each";
  EXPECT_EQ(gear::ChangeQuantity(c, 0, -2), gear::TradeResult::Done);
  EXPECT_EQ(c.ItemsCarried[0].Quantity, 4);
  EXPECT_EQ(c.Coins.GetTotalValue(), 960);
  EXPECT_EQ(gear::ChangeQuantity(c, 0, -50), gear::TradeResult::Done);
  EXPECT_EQ(c.ItemsCarried[0].Quantity, 1) << "never below one";
  EXPECT_EQ(c.Coins.GetTotalValue(), 990);
  EXPECT_EQ(gear::ChangeQuantity(c, 0, -1), gear::TradeResult::Done);
  EXPECT_EQ(c.Coins.GetTotalValue(), 990) << "at one, subtracting moves no money";

  // More than the purse holds, up to past the int range: refused, nothing changes.
  for (long long delta : {1000LL, 1LL << 31, LLONG_MAX}) {
    EXPECT_EQ(gear::ChangeQuantity(c, 0, delta), gear::TradeResult::NotEnoughMoney) << delta;
    EXPECT_EQ(c.ItemsCarried[0].Quantity, 1) << delta;
    EXPECT_EQ(c.Coins.GetTotalValue(), 990) << delta;
    EXPECT_EQ(c.GetItemPrice(0), 10) << delta;
  }
  EXPECT_EQ(gear::ChangeQuantity(c, 0, LLONG_MIN), gear::TradeResult::Done);
  EXPECT_EQ(c.ItemsCarried[0].Quantity, 1);
  EXPECT_EQ(gear::ChangeQuantity(c, 3, 1), gear::TradeResult::NoItem);

  // A free stack grows to the end of the int range at no cost and sells for nothing.
  character given = WithPurse(0);
  gear::BuyObject(given, Object("Sack"), true, 1);
  EXPECT_EQ(gear::ChangeQuantity(given, 0, 1LL << 31), gear::TradeResult::Done);
  EXPECT_EQ(given.ItemsCarried[0].Quantity, INT_MAX);
  gear::SellCarried(given, 0);
  EXPECT_EQ(given.Coins.GetTotalValue(), 0);
}

TEST_F(GearTradeTest, AnEnhancementPaysExactlyThePriceDifference) {
  character c = WithPurse(10000 * kGold);
  ASSERT_EQ(gear::BuyObject(c, Object("Longsword"), false, 1), gear::TradeResult::Done);
  const int start = c.Coins.GetTotalValue();

  // +1: the magic item (2,000 gp) and masterwork (300 gp).
  ASSERT_EQ(gear::SetEnhancementPaid(c, 0, 1), gear::TradeResult::Done);
  EXPECT_TRUE(c.ItemsCarried[0].IsMasterwork());
  EXPECT_EQ(c.ItemsCarried[0].GetEnhancement(), 1);
  EXPECT_EQ(c.GetItemPrice(0), (15 + 300 + 2000) * kGold);
  EXPECT_EQ(c.Coins.GetTotalValue(), start - 2300 * kGold);
  // +2: the bonus costs 8,000 gp in all, 6,000 more.
  ASSERT_EQ(gear::SetEnhancementPaid(c, 0, 2), gear::TradeResult::Done);
  EXPECT_EQ(c.GetItemPrice(0), (15 + 300 + 8000) * kGold);
  EXPECT_EQ(c.Coins.GetTotalValue(), start - 8300 * kGold);
  // Back to none: refunded, masterwork gone.
  ASSERT_EQ(gear::SetEnhancementPaid(c, 0, 0), gear::TradeResult::Done);
  EXPECT_FALSE(c.ItemsCarried[0].IsMasterwork());
  EXPECT_FALSE(c.ItemsCarried[0].MagicItem.has_value());
  EXPECT_EQ(c.Coins.GetTotalValue(), start);

  // Unaffordable: the item is as it was and the purse unchanged.
  character poor = WithPurse(100 * kGold);
  gear::BuyObject(poor, Object("Longsword"), false, 1);
  EXPECT_EQ(gear::SetEnhancementPaid(poor, 0, 1), gear::TradeResult::NotEnoughMoney);
  EXPECT_EQ(poor.ItemsCarried[0].GetEnhancement(), 0);
  EXPECT_FALSE(poor.ItemsCarried[0].IsMasterwork());
  EXPECT_EQ(poor.Coins.GetTotalValue(), 85 * kGold);
  EXPECT_EQ(poor.GetItemPrice(0), 15 * kGold);

  // Free items cost nothing to enchant; gear takes no enhancement.
  character given = WithPurse(0);
  gear::BuyObject(given, Object("Longsword"), true, 1);
  EXPECT_EQ(gear::SetEnhancementPaid(given, 0, 5), gear::TradeResult::Done);
  EXPECT_EQ(given.ItemsCarried[0].GetEnhancement(), 5);
  gear::BuyObject(given, Object("Sack"), true, 1);
  EXPECT_EQ(gear::SetEnhancementPaid(given, 1, 1), gear::TradeResult::NotApplicable);
}

// The SRD's two-bladed sword is 100 gp; a masterwork double weapon costs 600 gp
// more, once for both heads, and each head's +1 2,000 gp: a +1/+1 two-bladed
// sword is 4,700 gp. Sold, every copper of it comes back.
TEST_F(GearTradeTest, ADoubleWeaponIsMasterworkOnceAndEachHeadPaysItsOwnBonus) {
  character c = WithPurse(10000 * kGold);
  ASSERT_EQ(gear::BuyObject(c, Object("Two-Bladed Sword"), false, 1), gear::TradeResult::Done);
  ASSERT_EQ(c.ItemsCarried.Count(), 2);
  EXPECT_EQ(c.Coins.GetTotalValue(), (10000 - 100) * kGold);
  EXPECT_EQ(c.GetEquipmentCost(), 100 * kGold) << "the weapon is priced once, not once a head";
  ASSERT_EQ(gear::SetEnhancementPaid(c, 0, 1), gear::TradeResult::Done);
  ASSERT_EQ(gear::SetEnhancementPaid(c, 1, 1), gear::TradeResult::Done);
  EXPECT_EQ(c.Coins.GetTotalValue(), (10000 - 4700) * kGold) << "masterwork 600 gp once, 2,000 gp a head";
  EXPECT_EQ(c.GetEquipmentCost(), 4700 * kGold);
  for (const int head : {1, 0}) {
    character sold = c;
    ASSERT_EQ(gear::SellCarried(sold, head), gear::TradeResult::Done) << head;
    EXPECT_TRUE(sold.ItemsCarried.Empty()) << head;
    EXPECT_EQ(sold.Coins.GetTotalValue(), 10000 * kGold) << "selling either head gives back the whole weapon";
  }
}

// The other head comes as the weapon is: a Small gnome hooked hammer strikes
// 1d6 with its hammer and 1d4 with its pick (1d8 and 1d6 Medium), both heads
// given free when the weapon is; a masterwork two-bladed sword (a magic one
// rolled for random gear is) is masterwork at both ends for 600 gp in all,
// 700 gp with the sword's 100.
TEST_F(GearTradeTest, ADoubleWeaponsOtherHeadIsOfTheFirstHeadsSizeGiftAndMasterwork) {
  character small = WithPurse(0);
  small.Size = 3;
  ASSERT_EQ(gear::BuyObject(small, Object("Gnome Hooked Hammer"), true, 1), gear::TradeResult::Done);
  ASSERT_EQ(small.ItemsCarried.Count(), 2);
  for (int head = 0; head < 2; ++head) {
    EXPECT_EQ(small.ItemsCarried[static_cast<std::size_t>(head)].Size, 3) << head;
    EXPECT_TRUE(small.ItemsCarried[static_cast<std::size_t>(head)].Free) << head;
  }
  EXPECT_EQ(small.GetWeaponDamageText(0), "1d6");
  EXPECT_EQ(small.GetWeaponDamageText(1), "1d4");

  character c = WithPurse(0);
  ItemCarried sword(gConfigData->ObjectAt(Object("Two-Bladed Sword")));
  sword.SetMasterwork(true);
  c.ItemsCarried.Add(sword, true);
  ASSERT_EQ(c.ItemsCarried.Count(), 2);
  EXPECT_TRUE(c.ItemsCarried[1].IsMasterwork());
  EXPECT_EQ(c.GetEquipmentCost(), 700 * kGold);
}

// An item holds +10 at most in all, its bonus and its abilities' bonus
// equivalents: a +1 vorpal (+5) holy (+2) longsword stands at +8 and takes
// +3, not +4 or +5; the refusal says why and changes nothing.
TEST_F(GearTradeTest, ABonusThatWouldPassTenInAllIsRefused) {
  character c = WithPurse(0);
  ASSERT_EQ(gear::BuyObject(c, Object("Longsword"), true, 1), gear::TradeResult::Done);
  ASSERT_EQ(gear::SetEnhancementPaid(c, 0, 1), gear::TradeResult::Done);
  ASSERT_EQ(gear::ChangeSpecialAbilities(c, 0, gConfigData->MagicTables,
                                         [](RGMagicItem& magic) {
                                           magic.AddSpecial("Vorpal");
                                           magic.AddSpecial("Holy");
                                           return true;
                                         }),
            gear::TradeResult::Done);
  for (const int bonus : {5, 4}) {
    std::string why;
    EXPECT_EQ(gear::SetEnhancementPaid(c, 0, bonus, &why), gear::TradeResult::PastMostInAll) << bonus;
    EXPECT_EQ(why, "A bonus of +" + std::to_string(bonus) +
                       " would take the item past +10 in all (its bonus and its abilities).");
    EXPECT_EQ(c.ItemsCarried[0].GetEnhancement(), 1) << bonus;
  }
  EXPECT_EQ(gear::SetEnhancementPaid(c, 0, 3), gear::TradeResult::Done);
  EXPECT_EQ(c.ItemsCarried[0].GetEnhancement(), 3);
}

// Masterwork is bought for every item of a stack and, taken off, gives back what
// it took, as any other undone purchase: two longswords 300 gp each.
TEST_F(GearTradeTest, MasterworkIsBoughtForEveryItemOfAStackAndGivenBackWhenTakenOff) {
  character c = WithPurse(1000 * kGold);
  gear::BuyObject(c, Object("Longsword"), false, 2);
  ASSERT_EQ(c.Coins.GetTotalValue(), 970 * kGold);
  ASSERT_EQ(gear::SetMasterworkPaid(c, 0, true), gear::TradeResult::Done);
  EXPECT_TRUE(c.ItemsCarried[0].IsMasterwork());
  EXPECT_EQ(c.Coins.GetTotalValue(), 370 * kGold);
  ASSERT_EQ(gear::SetMasterworkPaid(c, 0, false), gear::TradeResult::Done);
  EXPECT_FALSE(c.ItemsCarried[0].IsMasterwork());
  EXPECT_EQ(c.Coins.GetTotalValue(), 970 * kGold) << "600 gp given back";

  character poor = WithPurse(40 * kGold);
  gear::BuyObject(poor, Object("Longsword"), false, 2);
  EXPECT_EQ(gear::SetMasterworkPaid(poor, 0, true), gear::TradeResult::NotEnoughMoney);
  EXPECT_FALSE(poor.ItemsCarried[0].IsMasterwork());
  EXPECT_EQ(poor.Coins.GetTotalValue(), 10 * kGold);
}

// A magic weapon is masterwork by its making: its masterwork is not taken off
// (the Bonus column's "None" does that), and nothing changes hands.
TEST_F(GearTradeTest, AMagicWeaponKeepsItsMasterwork) {
  character c = WithPurse(3000 * kGold);
  gear::BuyObject(c, Object("Longsword"), false, 1);
  ASSERT_EQ(gear::SetEnhancementPaid(c, 0, 1), gear::TradeResult::Done);
  ASSERT_EQ(c.Coins.GetTotalValue(), (3000 - 15 - 2300) * kGold);
  EXPECT_EQ(gear::SetMasterworkPaid(c, 0, false), gear::TradeResult::NotApplicable);
  EXPECT_TRUE(c.ItemsCarried[0].IsMasterwork());
  EXPECT_EQ(c.GetItemPrice(0), 2315 * kGold);
  EXPECT_EQ(c.Coins.GetTotalValue(), (3000 - 15 - 2300) * kGold);
}

// A double weapon is masterwork whole, both heads for 600 gp (SRD: twice the
// normal increase), whichever head's cell is used, and given back whole: a
// two-bladed sword of 100 gp and a quarterstaff of none.
TEST_F(GearTradeTest, ADoubleWeaponIsMadeMasterworkWhole) {
  for (const auto& [name, gold] : {std::pair<const char*, int>{"Two-Bladed Sword", 100}, {"Quarterstaff", 0}}) {
    SCOPED_TRACE(name);
    character c = WithPurse(1000 * kGold);
    gear::BuyObject(c, Object(name), false, 1);
    ASSERT_EQ(c.ItemsCarried.Count(), 2);
    ASSERT_EQ(c.Coins.GetTotalValue(), (1000 - gold) * kGold);
    ASSERT_EQ(gear::SetMasterworkPaid(c, 1, true), gear::TradeResult::Done);
    EXPECT_TRUE(c.ItemsCarried[0].IsMasterwork());
    EXPECT_TRUE(c.ItemsCarried[1].IsMasterwork());
    EXPECT_EQ(c.Coins.GetTotalValue(), (1000 - gold - 600) * kGold);
    EXPECT_EQ(c.GetEquipmentCost(), (gold + 600) * kGold);
    ASSERT_EQ(gear::SetMasterworkPaid(c, 0, false), gear::TradeResult::Done);
    EXPECT_FALSE(c.ItemsCarried[0].IsMasterwork());
    EXPECT_FALSE(c.ItemsCarried[1].IsMasterwork());
    EXPECT_EQ(c.Coins.GetTotalValue(), (1000 - gold) * kGold);
  }
}

// The SRD adds 6 gp to each piece of masterwork ammunition (a shuriken, made as
// ammunition, the same), over the plain bundle's price: twenty arrows 1 gp +
// 20 x 6 gp, ten crossbow or hand crossbow bolts 1 gp + 60 gp, five repeating
// crossbow bolts 1 gp + 30 gp, ten sling bullets 1 sp + 60 gp, five shuriken
// 1 gp + 30 gp.
TEST_F(GearTradeTest, MasterworkAmmunitionCostsSixGoldAPiece) {
  const struct {
    const char* name;
    int bundles;
    int copper;  // the masterwork bundles' price
  } cases[] = {
      {"Arrows (20)", 1, 12100},         {"Arrows (20)", 2, 24200},
      {"Crossbow Bolts (10)", 1, 6100},  {"Hand Crossbow Bolts (10)", 1, 6100},
      {"Repeating Crossbow Bolts (5)", 1, 3100}, {"Sling Bullets (10)", 1, 6010},
      {"Shuriken", 5, 3100},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.bundles) + " x " + k.name);
    character c = WithPurse(1000 * kGold);
    ASSERT_EQ(gear::BuyObject(c, Object(k.name), false, k.bundles), gear::TradeResult::Done);
    const int plain = c.GetItemPrice(0);
    ASSERT_EQ(gear::SetMasterworkPaid(c, 0, true), gear::TradeResult::Done);
    EXPECT_EQ(c.GetItemPrice(0), k.copper);
    EXPECT_EQ(c.Coins.GetTotalValue(), 1000 * kGold - k.copper);
    ASSERT_EQ(gear::SetMasterworkPaid(c, 0, false), gear::TradeResult::Done);
    EXPECT_EQ(c.Coins.GetTotalValue(), 1000 * kGold - plain);
  }
}

// The SRD prices magic ammunition by the fifty (a +1 bonus is 2,000 gp for fifty
// pieces, 40 gp a piece), beside the masterwork part of 6 gp a piece and the
// plain price; a shuriken is made as ammunition. A +1 shuriken: 40 + 6 + 2 sp =
// 46 gp 2 sp, five of them 231 gp; a +2 one 4 x 2,000 / 50 = 160 gp + 6.2 gp =
// 166.2 gp.
TEST_F(GearTradeTest, AMagicShurikenIsPricedAsAmmunitionByTheFifty) {
  const struct {
    const char* name;
    int bought;
    int bonus;
    int copper;  // what the pieces bought cost, made magic
  } cases[] = {
      {"Shuriken", 1, 1, 4620},
      {"Shuriken", 5, 1, 23100},
      {"Shuriken", 1, 2, 16620},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.bought) + " x +" + std::to_string(k.bonus) + " " + k.name);
    character c = WithPurse(10000 * kGold);
    ASSERT_EQ(gear::BuyObject(c, Object(k.name), false, k.bought), gear::TradeResult::Done);
    ASSERT_EQ(gear::SetEnhancementPaid(c, 0, k.bonus), gear::TradeResult::Done);
    EXPECT_EQ(c.GetItemPrice(0), k.copper);
    EXPECT_EQ(c.Coins.GetTotalValue(), 10000 * kGold - k.copper);
  }
}

// Each double weapon keeps its own other head: more of a +1/+1 two-bladed
// sword are as many of each head (4,700 gp a sword), and of two swords bought
// one after the other, selling one takes its own other head and gives back its
// own price.
TEST_F(GearTradeTest, EachDoubleWeaponKeepsItsOwnOtherHead) {
  character c = WithPurse(20000 * kGold);
  ASSERT_EQ(gear::BuyObject(c, Object("Two-Bladed Sword"), false, 1), gear::TradeResult::Done);
  ASSERT_EQ(gear::SetEnhancementPaid(c, 0, 1), gear::TradeResult::Done);
  ASSERT_EQ(gear::SetEnhancementPaid(c, 1, 1), gear::TradeResult::Done);
  ASSERT_EQ(c.Coins.GetTotalValue(), (20000 - 4700) * kGold);

  auto names = [](const character& holder) {
    std::vector<std::string> shown;
    for (const ItemCarried& item : holder.ItemsCarried) shown.push_back(item.GetDisplayName());
    return shown;
  };
  ASSERT_EQ(gear::ChangeQuantity(c, 0, 1), gear::TradeResult::Done);
  EXPECT_EQ(names(c), (std::vector<std::string>{"(2 x)+1 Two-Bladed Sword", "(2 x)+1 Two-Bladed Sword(Alt.)"}));
  EXPECT_EQ(c.Coins.GetTotalValue(), (20000 - 2 * 4700) * kGold);
  EXPECT_EQ(c.GetEquipmentCost(), 2 * 4700 * kGold);
  ASSERT_EQ(gear::ChangeQuantity(c, 1, -1), gear::TradeResult::Done);
  EXPECT_EQ(names(c), (std::vector<std::string>{"+1 Two-Bladed Sword", "+1 Two-Bladed Sword(Alt.)"}));
  EXPECT_EQ(c.Coins.GetTotalValue(), (20000 - 4700) * kGold);

  // A second sword, plain: 100 gp.
  ASSERT_EQ(gear::BuyObject(c, Object("Two-Bladed Sword"), false, 1), gear::TradeResult::Done);
  ASSERT_EQ(c.Coins.GetTotalValue(), (20000 - 4800) * kGold);
  for (const int head : {2, 3}) {
    SCOPED_TRACE(head);
    character sold = c;
    ASSERT_EQ(gear::SellCarried(sold, head), gear::TradeResult::Done);
    EXPECT_EQ(sold.Coins.GetTotalValue(), (20000 - 4700) * kGold);
    EXPECT_EQ(names(sold), (std::vector<std::string>{"+1 Two-Bladed Sword", "+1 Two-Bladed Sword(Alt.)"}));
  }
  // The first sword sold from its other head: the second stays whole.
  ASSERT_EQ(gear::SellCarried(c, 1), gear::TradeResult::Done);
  EXPECT_EQ(c.Coins.GetTotalValue(), (20000 - 100) * kGold);
  EXPECT_EQ(names(c), (std::vector<std::string>{"Two-Bladed Sword", "Two-Bladed Sword(Alt.)"}));

  // Two bought at once: as many of each head.
  character pair = WithPurse(300 * kGold);
  ASSERT_EQ(gear::BuyObject(pair, Object("Two-Bladed Sword"), false, 2), gear::TradeResult::Done);
  EXPECT_EQ(names(pair), (std::vector<std::string>{"(2 x)Two-Bladed Sword", "(2 x)Two-Bladed Sword(Alt.)"}));
  EXPECT_EQ(pair.Coins.GetTotalValue(), 100 * kGold);
}

TEST_F(GearTradeTest, GoodsValuesAndGoodsBoughtAtTheirWorth) {
  const auto& values = gear::GoodsValues();
  ASSERT_EQ(values.size(), 122u);
  EXPECT_EQ(values.front(), 1);
  EXPECT_EQ(values[19], 20);
  EXPECT_EQ(values[20], 30);
  EXPECT_EQ(values.back(), 51000);
  EXPECT_EQ(values[values.size() - 2], 50000);
  for (std::size_t i = 1; i < values.size(); ++i) EXPECT_LT(values[i - 1], values[i]);

  character c = WithPurse(300 * kGold);
  ASSERT_EQ(gear::AddGoods(c, gear::GoodsKind::Gem, 250, false), gear::TradeResult::Done);
  ASSERT_EQ(c.ItemsCarried.Count(), 1);
  EXPECT_EQ(c.ItemsCarried[0].Cost, 25000);
  std::string shown;
  c.ItemsCarried[0].GetDisplayName(shown);
  EXPECT_EQ(shown, "1 Gem (worth 250 GP)");
  EXPECT_EQ(c.Coins.GetTotalValue(), 50 * kGold);
  EXPECT_EQ(gear::AddGoods(c, gear::GoodsKind::Art, 51, false), gear::TradeResult::NotEnoughMoney);
  gear::SellCarried(c, 0);
  EXPECT_EQ(c.Coins.GetTotalValue(), 300 * kGold);

  for (long long worth : {0LL, -3LL}) EXPECT_EQ(gear::AddGoods(c, gear::GoodsKind::Art, worth, true), gear::TradeResult::NotApplicable);
  EXPECT_EQ(gear::AddGoods(c, gear::GoodsKind::Art, LLONG_MAX, true), gear::TradeResult::NotEnoughMoney);
  ASSERT_EQ(gear::AddGoods(c, gear::GoodsKind::Art, 51000, true), gear::TradeResult::Done);
  EXPECT_EQ(c.Coins.GetTotalValue(), 300 * kGold) << "free goods are not paid for";
  EXPECT_EQ(c.ItemsCarried.Count(), 1);
}

TEST_F(GearTradeTest, TreasureLevelFollowsTheChallengeRating) {
  const int cases[][2] = {{0, 1}, {3, 1}, {5, 1}, {6, 1}, {7, 2}, {9, 4}, {20, 15}};
  for (const auto& [cr, level] : cases) EXPECT_EQ(gear::TreasureLevelForChallengeRating(cr), level) << cr;
}

TEST_F(GearTradeTest, ExchangingAStackMakesTheLargestCoins) {
  // Change runs up to the largest coin once no coin type is the default one.
  for (RGCoin& type : gConfigData->Coins.Items) type.IsDefault = false;
  RGCoins purse;
  purse.Add(RGCoin(1000, "Copper Piece", 1));
  purse.Add(RGCoin(3, "Gold Piece", 100));
  ASSERT_TRUE(gear::ExchangeCoinStack(purse, 0));
  ASSERT_NE(purse.FindByName("Copper Piece"), nullptr);
  EXPECT_EQ(purse.FindByName("Copper Piece")->Count, 0) << "the stack stays, empty";
  ASSERT_NE(purse.FindByName("Platinum Piece"), nullptr);
  EXPECT_EQ(purse.FindByName("Platinum Piece")->Count, 1);
  EXPECT_EQ(purse.GetTotalValue(), 1300);
  EXPECT_FALSE(gear::ExchangeCoinStack(purse, 9));

  // A stack worth more than the int range keeps what could not be changed.
  RGCoins rich;
  rich.Add(RGCoin(9999999, "Platinum Piece", 1000));
  const long long worth = 9999999LL * 1000;
  ASSERT_TRUE(gear::ExchangeCoinStack(rich, 0));
  long long total = 0;
  for (const RGCoin& coin : rich) total += coin.Worth();
  EXPECT_EQ(total, worth);
}

TEST_F(GearTradeTest, RemovingEverythingLeavesTheStartingMoneyAsChange) {
  character c = WithPurse(0);
  ASSERT_TRUE(c.AddLevel(gConfigData->FindClass("Fighter", false)));
  c.StartingMoney = c.Money = 120 * kGold;
  c.Coins.SetValue(c.Money);
  gear::BuyObject(c, Object("Longsword"), false, 1);
  gear::AddGoods(c, gear::GoodsKind::Gem, 10, true);
  gear::RemoveAllItems(c);
  EXPECT_TRUE(c.ItemsCarried.Empty());
  EXPECT_EQ(c.Coins.GetTotalValue(), 120 * kGold);
  ASSERT_NE(c.Coins.FindByName("Gold Piece"), nullptr) << "the shipped rules make change up to gold";
  EXPECT_EQ(c.Coins.FindByName("Gold Piece")->Count, 120);
}

TEST_F(GearTradeTest, SpecialAbilityTablesFollowTheObjectKind) {
  character c = WithPurse(0);
  for (const char* name : {"Longsword", "Longbow", "Heavy Steel Shield", "Chainmail", "Sack"})
    gear::BuyObject(c, Object(name), true, 1);
  ASSERT_EQ(c.ItemsCarried.Count(), 5);
  const int tables[] = {0, 1, 2, 3, -1};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(gear::SpecialAbilityTable(c, i), tables[i]) << i;
  EXPECT_EQ(gear::SpecialAbilityTable(c, 5), -1);
}

// The standard kit at the rules' prices: backpack 2 gp, waterskin 1 gp, a day's
// trail rations 5 sp, bedroll 1 sp, sack 1 sp, hooded lantern 7 gp, three
// flasks of oil at 1 sp, flint and steel 1 gp: 12 gp in all.
TEST_F(GearTradeTest, TheStandardKitBuysEveryObjectItNames) {
  character c = WithPurse(20 * kGold);
  const gear::KitPurchase kit = gear::BuyStandardKit(c, false);
  EXPECT_EQ(kit.bought, 8);
  EXPECT_TRUE(kit.missing.empty());
  EXPECT_EQ(c.Coins.GetTotalValue(), 8 * kGold);
  std::vector<std::string> carried;
  for (const ItemCarried& item : c.ItemsCarried)
    carried.push_back(item.Object->Name + " x" + std::to_string(item.Quantity));
  EXPECT_EQ(carried, (std::vector<std::string>{"Backpack x1", "Waterskin x1", "Trail Rations (per day) x1",
                                               "Bedroll x1", "Sack x1", "Hooded Lantern x1", "Oil (1-pint flask) x3",
                                               "Flint and Steel x1"}));

  // An object the rules lack is named; the rest is bought.
  gConfigData->ObjectAt(Object("Hooded Lantern"))->Name = "Shuttered Lantern";
  character d = WithPurse(20 * kGold);
  const gear::KitPurchase lacking = gear::BuyStandardKit(d, false);
  EXPECT_EQ(lacking.bought, 7);
  EXPECT_EQ(lacking.missing, (std::vector<std::string>{"Hooded Lantern"}));
  EXPECT_EQ(d.Coins.GetTotalValue(), 15 * kGold);
}

}  // namespace
