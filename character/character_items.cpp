// What a character carries and owns: buying, selling and upgrading carried
// items, magic items and treasure, and the short statistic text of an item.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "character/character.h"
#include "creatures/template_attack_dice.h"
#include "generators/magic_arms_facts.h"
#include "generators/treasure.h"
#include "rules/config_data.h"
#include "rules/damage_dice.h"
#include "rules/int_range.h"
#include "rules/object_data.h"
#include "rules/text_utils.h"

namespace {

// The "sides" affects of natural attacks follow their "dice" affects.
constexpr int kAffectNaturalAttackSidesBest = kAffectNaturalAttackDiceBest + 1;
constexpr int kAffectNaturalAttackSides = kAffectNaturalAttackDice + 1;

}  // namespace

bool character::GetItemStatText(int position, std::string& out, NaturalFigures figures) {
  const ItemCarried* item = CarriedAt(position);
  if (!item || !item->Object) return false;
  const Obj_Data& object = *item->Object;
  if (object.Kind == kObjectWeapon) {
    DamageDice dice(object.Values[kWeaponDiceCount], object.Values[kWeaponDieSides], GetWeaponDamageBonus(position, -1, figures));
    if (!object.Name.empty()) {
      dice.ApplyNaturalAttackSums(SumAffectsFor(object.Name, kAffectNaturalAttackDiceBest, "None", false),
                                  SumAffectsFor(object.Name, kAffectNaturalAttackSidesBest, "None", false),
                                  SumAffectsFor(object.Name, kAffectNaturalAttackDice, "Any", false),
                                  SumAffectsFor(object.Name, kAffectNaturalAttackSides, "Any", false));
    }
    // A template's own attack goes by the template's table of sizes (a vampire's
    // slam, a lich's touch of one size), any other by the damage dice table.
    std::vector<std::string> feats;
    for (const FeatPickedData& feat : FeatsPicked) feats.push_back(feat.FeatName);
    ResizeTemplatedAttackDice(feats, object.Name, kMediumSize,
                              ClampToInt(static_cast<long long>(item->Size) + GetDamageSizeShift(object.Name)),
                              dice.DiceCount, dice.DiceSides);
    dice.Format(out);
    return true;
  }
  if (object.Kind == kObjectArmor || object.Kind == kObjectShield) {
    const int bonus = ClampToInt(static_cast<long long>(object.Values[kArmorBonus]) + item->GetEnhancement());
    out = SignedText(bonus);
    return true;
  }
  return false;
}

void character::AddItem(int objectIndex, int free, int quantity, bool withTwin) {
  const Obj_Data* object = gConfigData ? gConfigData->ObjectAt(objectIndex) : nullptr;
  if (!object) return;
  ItemCarried item(object);
  item.Free = free == 1;
  item.Size = Size;
  item.SetQuantity(quantity);
  const int before = ItemsCarried.Count();
  ItemsCarried.Add(item, withTwin);
  // The other head of a weapon given for free is given as well; what was bought is paid whole.
  long long price = 0;
  for (int i = before; i < ItemsCarried.Count(); ++i) {
    ItemsCarried[static_cast<std::size_t>(i)].Free = item.Free;
    price += GetItemPrice(i);
  }
  Coins.Spend(ClampToInt(price));
}

int character::SellItem(int position) {
  if (!CarriedAt(position)) return ItemsCarried.ResolveAttachments();
  // A double weapon's other head goes with it, and its part of the price.
  const int other = ItemsCarried.OtherHeadPosition(position);
  long long price = GetItemPrice(position);
  if (other >= 0) price += GetItemPrice(other);
  for (const int at : {std::max(position, other), std::min(position, other)})
    if (at >= 0) ItemsCarried.Items.erase(ItemsCarried.Items.begin() + at);
  if (price > 0) Coins.AddValue(ClampToInt(price));
  return ItemsCarried.ResolveAttachments();
}

int character::BuyItem(int position) {
  if (position < 0 || position >= ItemsCarried.Count()) return -1;
  ItemCarried& item = ItemsCarried[static_cast<std::size_t>(position)];
  if (!item.Object) return -2;
  const int cost = ClampToInt(item.MasterworkPrice());
  if (!item.Free && !Coins.CanAfford(cost)) return -3;
  item.SetMasterwork(true);
  Coins.Spend(cost);
  return 1;
}

bool character::AddMagicItem(const RGMagicItem& magicItem, bool free) {
  ItemCarried item;
  item.SetMagicItem(magicItem);
  RGMagicItem& held = *item.MagicItem;
  if (const RGAffect* material = held.affects.FindNthOfType(kAffectMaterialSet, 0))
    item.SetMaterialByName(material->Name);
  if (const RGAffect* size = held.affects.FindNthOfType(kAffectItemSize, 0)) item.SetSizeByName(size->Name);
  item.Free = free;
  if (held.quantity > 0) item.SetQuantity(held.quantity);
  held.PriceAsCarriedMagic();
  if (const SpecificArmsFacts* facts = FindSpecificArmsFacts(held.name); held.specific && facts && facts->damage) {
    // What its material does to its damage (a silver blade's 1 less) goes with the item.
    RGAffect damage(held.name);
    damage.Type = kAffectMaterialDamage;
    damage.Value = facts->damage;
    item.Affects.Add(damage);
  }
  if (held.bonus == 0 && !held.specific) {
    // No bonus: what is left is the plain (perhaps masterwork) object.
    if (held.affects.IndexOfType(kAffectMasterwork) < 0) item.SetMasterwork(false);
    item.MagicItem.reset();
    if (!item.Object && !item.Coin) return false;
  }
  // A double weapon comes with its other head: masterwork as the weapon is, and
  // of a specific weapon what the item is (its price stays with the first head).
  std::vector<ItemCarried> added{item};
  if (std::optional<ItemCarried> other = ItemsCarried::OtherHeadOf(item)) added.push_back(std::move(*other));
  // The cost of what is finally added, without a magic item that was dropped.
  long long cost = 0;
  for (ItemCarried& piece : added) cost += piece.ComputeCost();
  if (!free && Coins.GetTotalValue() < cost) return false;
  for (const ItemCarried& piece : added) ItemsCarried.Add(piece, false);
  // An item that is not free is bought: adding it must not make money out of nothing.
  if (!free) Coins.Spend(ClampToInt(cost));
  return true;
}

bool character::AddTreasure(const RGTreasure& treasure, bool free, bool takeCoins) {
  if (takeCoins) Coins.AddCoins(treasure.coins);
  for (const RGCoins* purse : {&treasure.gems, &treasure.artwork}) {
    for (const RGCoin& coin : *purse) {
      ItemCarried item;
      item.Coin = coin;
      item.Quantity = coin.Count > 0 ? coin.Count : 1;
      item.Free = free;
      item.ComputeCost();
      ItemsCarried.Add(item, true);
    }
  }
  for (const RGMagicItem& magic : treasure.items)
    if (!AddMagicItem(magic, free)) return false;
  return true;
}
