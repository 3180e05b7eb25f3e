#pragma once
// The money side of a character's gear: buying objects, selling and changing
// carried items, upgrades paid by their price difference, goods and treasure, and
// the coin exchange of a purse. Every operation either completes, with the purse
// paying or refunding exactly the change of the items' prices, or changes nothing;
// an item that could not be paid for is never kept as bought.
#include <functional>
#include <string>
#include <vector>

#include "rules/coins.h"

class character;
class ItemCarried;
class RGMagicItem;
class RGMagicTables;

namespace gear {

enum class TradeResult {
  Done,
  NoItem,          // no object or no carried item at that position
  NotEnoughMoney,  // refused; nothing changed
  NotApplicable,   // the item cannot take that change; nothing changed
  PastMostInAll,   // refused: the item would pass +10 in all (bonus and abilities); nothing changed
};

// Base units per gold piece.
inline constexpr int kBaseUnitsPerGold = 100;

// Buys quantity objects of the configuration (at least 1). Without `free` the
// purse must hold their whole price, except that clothing is never refused to a
// character who already carries clothing (what the purse cannot pay of it is
// given). A double weapon's other head comes with it.
TradeResult BuyObject(character& c, int objectIndex, bool free, int quantity);

// The "Standard" kit of adventuring gear: object names and how many of each.
struct KitObject {
  const char* name;
  int quantity;
};
const std::vector<KitObject>& StandardKit();
// What buying the kit did.
struct KitPurchase {
  int bought = 0;                    // kit objects added
  std::vector<std::string> missing;  // kit objects the configuration lacks, in kit order
};
// Buys each object of the kit as BuyObject does; one the purse cannot pay for
// is left out, one the configuration lacks is named in the result.
KitPurchase BuyStandardKit(character& c, bool free);

// Sells the item at the position: its price back to the purse, the item and its
// other head gone.
TradeResult SellCarried(character& c, int position);

// Adds (delta above 0) or takes away (below 0) from the item's quantity, which
// stays between 1 and the int range, and a double weapon's other head's with
// it; the purse pays or gets back the price difference. An increase the purse
// cannot pay is refused.
TradeResult ChangeQuantity(character& c, int position, long long delta);

// Sets the enhancement bonus (0 to 5; 0 drops the magic item and masterwork)
// of a weapon, armour or shield and pays the price difference. A double
// weapon's heads are masterwork together while either is magic. A bonus that
// would take the item past +10 with its abilities is refused, `why` (when
// given) saying so.
TradeResult SetEnhancementPaid(character& c, int position, int bonus, std::string* why = nullptr);
// Sets the mighty rating (0 to 50) of a composite bow and pays the price
// difference; a specific bow's rating (an oathbow's) is not changed.
TradeResult SetMightyPaid(character& c, int position, int rating);
// Whether the item's mighty rating may be set: a composite bow, not a specific one.
bool CanChangeMighty(const ItemCarried& item);
// Makes the item masterwork or plain, a double weapon both its heads, and pays
// or gives back the price difference (on is refused when the purse is short).
// NotApplicable for an item whose masterwork goes with its making (below).
TradeResult SetMasterworkPaid(character& c, int position, bool on);
// Whether the item's masterwork may be bought or given back: an object that
// is not magic, nor a head of a double weapon whose other head is.
bool CanChangeMasterwork(const character& c, int position);

// Empties the carried items; the purse becomes change for the starting money.
void RemoveAllItems(character& c);
// Rolls the starting money again (or takes the level's wealth); items stay.
void RerollMoney(character& c);

// Which goods a value is for.
enum class GoodsKind { Gem, Art };
// The goods values offered, in gold pieces: 1 to 20, 30 to 200 by 10, 250 to 1000
// by 50, 1100 to 3000 by 100, then 4000 by 1000 up to 51000.
const std::vector<int>& GoodsValues();
// Adds one gem or art object worth `valueInGold` gold pieces; without `free`
// the purse pays its value (refused when short).
TradeResult AddGoods(character& c, GoodsKind kind, long long valueInGold, bool free);

// The treasure level for a challenge rating: CR minus 5, at least 1.
int TreasureLevelForChallengeRating(int challengeRating);
// Generates a treasure for the character's challenge rating and gives it free.
void AddTreasureForCharacter(character& c);

// Adds a magic item; without `free` the purse pays its cost (refused when short).
bool AddMagicItemPaid(character& c, const RGMagicItem& item, bool free);

// The special ability table an item uses (0 melee, 1 ranged, 2 shield, 3
// armour), as its magic item was made or else as its object is used; -1 for an
// item without object or of another kind.
int SpecialAbilityTable(const character& c, int position);
// Lets the user choose one special ability of the item's table from those its
// object may take and pays the price difference (ChangeSpecialAbilities).
TradeResult ChooseSpecialAbilityPaid(character& c, int position, const RGMagicTables& tables);
// The magic item's price from its enhancement and the bonuses of its special
// abilities in the table; no money changes hands.
void RepriceSpecialAbilities(character& c, int position, const RGMagicTables& tables);

// Lets `change` alter the item's magic item (add or remove abilities), then
// prices it again and settles the difference with the purse. Refused (and the
// item put back) when the purse cannot pay; NotApplicable when the item has no
// magic item or `change` declined.
TradeResult ChangeSpecialAbilities(character& c, int position, const RGMagicTables& tables,
                                   const std::function<bool(RGMagicItem&)>& change);

// Turns the coin stack at the position into the largest coins that make its
// value and adds them to the purse; the stack's count becomes 0.
bool ExchangeCoinStack(RGCoins& purse, int position);

}  // namespace gear
