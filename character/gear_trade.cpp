#include "character/gear_trade.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>

#include "character/character.h"
#include "generators/magic_arms_rules.h"
#include "generators/magic_items.h"
#include "generators/magic_tables.h"
#include "generators/treasure.h"
#include "rules/config_data.h"
#include "rules/int_range.h"
#include "rules/object_data.h"
#include "rules/text_utils.h"

namespace gear {

namespace {

ItemCarried* GearItemAt(character& c, int position) {
  if (position < 0 || position >= c.ItemsCarried.Count()) return nullptr;
  return &c.ItemsCarried[static_cast<std::size_t>(position)];
}

// The purse pays (or gets back) the change of an item's price. False, with
// nothing taken, when it cannot pay.
bool GearSettlePriceChange(character& c, long long oldPrice, long long newPrice) {
  if (newPrice > oldPrice) return c.Coins.Spend(ClampToInt(newPrice - oldPrice));
  if (newPrice < oldPrice) c.Coins.AddValue(ClampToInt(oldPrice - newPrice));
  return true;
}

// Runs `change` on the item and, for a head of a double weapon, its other head
// (null for any other item), and settles the change of their prices with the
// purse; both are put back as they were when the purse cannot pay or `change`
// declines.
TradeResult GearChangePaid(character& c, int position,
                           const std::function<bool(ItemCarried& item, ItemCarried* other)>& change) {
  ItemCarried* item = GearItemAt(c, position);
  if (!item) return TradeResult::NoItem;
  const int otherAt = c.ItemsCarried.OtherHeadPosition(position);
  ItemCarried* other = GearItemAt(c, otherAt);
  // A copy keeps affects only with an object: they are kept aside as well.
  struct Kept {
    ItemCarried item;
    RGAffects affects;
  };
  const auto keep = [](const ItemCarried* held) {
    return held ? std::optional<Kept>(Kept{*held, held->Affects}) : std::nullopt;
  };
  const std::optional<Kept> before = keep(item), otherBefore = keep(other);
  auto restore = [&] {
    for (auto [held, kept] : {std::pair{item, &before}, std::pair{other, &otherBefore}}) {
      if (!held || !*kept) continue;
      *held = (*kept)->item;
      held->Affects = (*kept)->affects;
    }
  };
  const auto price = [&] {
    return static_cast<long long>(c.GetItemPrice(position)) + (other ? c.GetItemPrice(otherAt) : 0);
  };
  const long long oldPrice = price();
  if (!change(*item, other)) {
    restore();
    return TradeResult::NotApplicable;
  }
  item->ComputeCost();
  if (other) other->ComputeCost();
  if (!GearSettlePriceChange(c, oldPrice, price())) {
    restore();
    return TradeResult::NotEnoughMoney;
  }
  return TradeResult::Done;
}

}  // namespace

TradeResult BuyObject(character& c, int objectIndex, bool free, int quantity) {
  const Obj_Data* object = gConfigData ? gConfigData->ObjectAt(objectIndex) : nullptr;
  if (!object) return TradeResult::NoItem;
  quantity = std::max(quantity, 1);
  if (!free) {
    ItemCarried probe(object);
    probe.Size = c.Size;
    probe.SetQuantity(quantity);
    if (!c.Coins.CanAfford(probe.ComputeCost())) {
      if (object->Kind != kObjectClothing || !c.HasClothing()) return TradeResult::NotEnoughMoney;
      // Clothing is not refused; what the purse cannot pay for is given, so
      // that selling it returns nothing.
      free = true;
    }
  }
  c.AddItem(objectIndex, free ? 1 : 0, quantity, true);
  return TradeResult::Done;
}

const std::vector<KitObject>& StandardKit() {
  static const std::vector<KitObject> kit = {
      {"Backpack", 1}, {"Waterskin", 1},     {"Trail Rations (per day)", 1}, {"Bedroll", 1},
      {"Sack", 1},     {"Hooded Lantern", 1}, {"Oil (1-pint flask)", 3},      {"Flint and Steel", 1},
  };
  return kit;
}

KitPurchase BuyStandardKit(character& c, bool free) {
  KitPurchase result;
  for (const KitObject& entry : StandardKit()) {
    const int index = gConfigData ? gConfigData->FindObject(entry.name, false) : -1;
    if (index < 0)
      result.missing.push_back(entry.name);
    else if (BuyObject(c, index, free, entry.quantity) == TradeResult::Done)
      ++result.bought;
  }
  return result;
}

TradeResult SellCarried(character& c, int position) {
  if (!GearItemAt(c, position)) return TradeResult::NoItem;
  c.SellItem(position);
  return TradeResult::Done;
}

TradeResult ChangeQuantity(character& c, int position, long long delta) {
  // A double weapon's heads are as many as the weapons.
  return GearChangePaid(c, position, [delta](ItemCarried& item, ItemCarried* other) {
    const long long wanted = AddWide(std::max(item.Quantity, 1), delta);
    item.SetQuantity(static_cast<int>(std::clamp<long long>(wanted, 1, INT_MAX)));
    if (other) other->SetQuantity(item.Quantity);
    return true;
  });
}

void RepriceSpecialAbilities(character& c, int position, const RGMagicTables& tables) {
  ItemCarried* item = GearItemAt(c, position);
  if (!item || !item->MagicItem) return;
  const int table = SpecialAbilityTable(c, position);
  if (table >= 0)
    item->MagicItem->cost = ClampToInt(MagicPartPrice(tables, *item->MagicItem, table));
  else
    item->MagicItem->EnhancementPrice(-1);
  item->ComputeCost();
}

TradeResult ChangeSpecialAbilities(character& c, int position, const RGMagicTables& tables,
                                   const std::function<bool(RGMagicItem&)>& change) {
  const ItemCarried* item = GearItemAt(c, position);
  if (!item || !item->MagicItem) return TradeResult::NotApplicable;
  return GearChangePaid(c, position, [&](ItemCarried& held, ItemCarried*) {
    if (!change(*held.MagicItem)) return false;
    RepriceSpecialAbilities(c, position, tables);
    return true;
  });
}

TradeResult SetEnhancementPaid(character& c, int position, int bonus, std::string* why) {
  const ItemCarried* item = GearItemAt(c, position);
  if (!item || !item->Object) return TradeResult::NoItem;
  const int kind = item->Object->Kind;
  if (kind < kObjectWeapon || kind > kObjectShield) return TradeResult::NotApplicable;
  bonus = std::clamp(bonus, 0, 5);
  if (item->MagicItem && gConfigData) {
    const AbilityFit fit =
        FitOfEnhancement(gConfigData->MagicTables, *item->MagicItem, bonus, SpecialAbilityTable(c, position));
    if (!fit.Fits()) {
      if (why) *why = AbilityRefusalText(fit, FormatToString("A bonus of +%d", bonus));
      return TradeResult::PastMostInAll;
    }
  }
  return GearChangePaid(c, position, [&](ItemCarried& held, ItemCarried* other) {
    held.SetEnhancement(bonus);
    // A magic weapon is masterwork; a double weapon is masterwork whole, so
    // while either head is magic. With no bonus left, the masterwork goes too.
    const bool masterwork = bonus > 0 || (other && other->MagicItem);
    held.SetMasterwork(masterwork);
    if (other) other->SetMasterwork(masterwork);
    // The magic item's price follows its bonus (and its abilities), whether it
    // is new or was there before.
    if (gConfigData && held.MagicItem) RepriceSpecialAbilities(c, position, gConfigData->MagicTables);
    return true;
  });
}

TradeResult SetMightyPaid(character& c, int position, int rating) {
  const ItemCarried* item = GearItemAt(c, position);
  if (!item || !item->Object) return TradeResult::NoItem;
  if (!CanChangeMighty(*item)) return TradeResult::NotApplicable;
  return GearChangePaid(c, position, [&](ItemCarried& held, ItemCarried*) {
    held.SetMighty(std::clamp(rating, 0, 50));
    return true;
  });
}

TradeResult SetMasterworkPaid(character& c, int position, bool on) {
  const ItemCarried* item = GearItemAt(c, position);
  if (!item || !item->Object) return TradeResult::NoItem;
  if (!CanChangeMasterwork(c, position)) return TradeResult::NotApplicable;
  return GearChangePaid(c, position, [on](ItemCarried& held, ItemCarried* other) {
    held.SetMasterwork(on);
    if (other) other->SetMasterwork(on);
    return true;
  });
}

// A specific bow's rating is its make.
bool CanChangeMighty(const ItemCarried& item) { return item.IsCompositeBow() && !item.IsSpecific(); }

bool CanChangeMasterwork(const character& c, int position) {
  if (position < 0 || position >= c.ItemsCarried.Count()) return false;
  const auto& items = c.ItemsCarried;
  const ItemCarried& item = items[static_cast<std::size_t>(position)];
  // A magic or specific item is as it was made: masterwork goes with its bonus.
  const auto made = [](const ItemCarried& held) { return held.MagicItem.has_value(); };
  const int other = items.OtherHeadPosition(position);
  return item.Object && !made(item) && (other < 0 || !made(items[static_cast<std::size_t>(other)]));
}

void RemoveAllItems(character& c) {
  c.ItemsCarried.Clear();
  c.UpdateStartingMoney();
}

void RerollMoney(character& c) {
  c.StartingMoney = 0;
  c.Money = 0;
  c.UpdateStartingMoney();
}

const std::vector<int>& GoodsValues() {
  static const std::vector<int> values = [] {
    std::vector<int> made;
    for (int v = 1; v <= 20; ++v) made.push_back(v);
    for (int v = 30; v <= 200; v += 10) made.push_back(v);
    for (int v = 250; v <= 1000; v += 50) made.push_back(v);
    for (int v = 1100; v <= 3000; v += 100) made.push_back(v);
    for (int v = 4000; made.back() <= 50000; v += 1000) made.push_back(v);
    return made;
  }();
  return values;
}

TradeResult AddGoods(character& c, GoodsKind kind, long long valueInGold, bool free) {
  if (valueInGold < 1) return TradeResult::NotApplicable;
  const long long value = MulWide(valueInGold, kBaseUnitsPerGold);
  // A worth beyond the int range could not be kept, paid or refunded whole.
  if (value > INT_MAX) return TradeResult::NotEnoughMoney;
  if (!free && !c.Coins.CanAfford(static_cast<int>(value))) return TradeResult::NotEnoughMoney;
  const bool gem = kind == GoodsKind::Gem;
  ItemCarried item;
  RGCoin coin(1, gem ? "Gem" : "Artwork", static_cast<int>(value));
  coin.SetPlural(gem ? "Gems" : "Artworks");
  item.Coin = coin;
  item.Free = free;
  item.ComputeCost();
  c.ItemsCarried.Add(item, true);
  // Paid like any purchase, since selling it refunds its worth.
  if (!free) c.Coins.Spend(static_cast<int>(value));
  return TradeResult::Done;
}

int TreasureLevelForChallengeRating(int challengeRating) {
  return challengeRating < 6 ? 1 : challengeRating - 5;
}

void AddTreasureForCharacter(character& c) {
  const int level = TreasureLevelForChallengeRating(c.GetChallengeRating());
  RGTreasure treasure(level);
  treasure.Generate(level, true, true, true);
  c.AddTreasure(treasure, true, true);
}

bool AddMagicItemPaid(character& c, const RGMagicItem& item, bool free) { return c.AddMagicItem(item, free); }

int SpecialAbilityTable(const character& c, int position) {
  if (position < 0 || position >= c.ItemsCarried.Count()) return -1;
  const ItemCarried& item = c.ItemsCarried[static_cast<std::size_t>(position)];
  if (!item.Object) return -1;
  // A magic item knows what it was made as (a throwing axe rolled among the ranged weapons).
  const int made = item.MagicItem ? AbilityTypeOfItem(*item.MagicItem) : -1;
  return made >= 0 ? made : AbilityTypeOfObject(*item.Object);
}

TradeResult ChooseSpecialAbilityPaid(character& c, int position, const RGMagicTables& tables) {
  const int table = SpecialAbilityTable(c, position);
  if (table < 0) return TradeResult::NotApplicable;
  // The head carried, which for a double weapon's other head is not its magic item's base object.
  const int head = c.ItemsCarried[static_cast<std::size_t>(position)].Object.Position();
  return ChangeSpecialAbilities(c, position, tables, [&](RGMagicItem& magic) {
    return tables.ChooseSpecialAbility(magic, table, head) == 1;
  });
}

bool ExchangeCoinStack(RGCoins& purse, int position) {
  if (position < 0 || position >= purse.Count()) return false;
  RGCoin& coin = purse[static_cast<std::size_t>(position)];
  const long long worth = coin.Worth();
  // Change is made in the int range: a larger stack is exchanged in whole coins
  // as far as it goes and keeps the rest.
  const long long unit = std::max(coin.UnitValue, 1);
  const int value = worth <= INT_MAX ? static_cast<int>(worth) : static_cast<int>(INT_MAX / unit * unit);
  RGCoins change;
  if (value > 0) change.SetValue(value);
  const long long made = [&] {
    long long sum = 0;
    for (const RGCoin& c : change) sum += c.Worth();
    return sum;
  }();
  // What change could not be made of stays in the stack.
  const long long left = worth - made;
  coin.Count = coin.UnitValue > 0 ? ClampToInt(left / coin.UnitValue) : 0;
  purse.AddCoins(change);
  purse.SortByValue();
  return true;
}

}  // namespace gear
