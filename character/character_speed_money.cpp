// Armour penalties, speed with armour and load, item prices and the money a
// character starts with at each level.
#include <algorithm>
#include <array>

#include "character/character.h"
#include "rules/config_data.h"
#include "rules/dice.h"
#include "rules/experience_and_loads.h"
#include "rules/int_range.h"
#include "rules/object_data.h"

namespace {

// Indexes into an item's object values, used with GetObjectValue and ObjectValue.
constexpr int kValueMaxDex = 1;
constexpr int kValueSpellFailure = 3;
constexpr int kValueSlows = 4;
// The first item of this object kind is left out of GetEquipmentCost.
constexpr int kObjectClothingKind = 4;

// Gold pieces by level index.
constexpr std::array<int, 46> kCharacterWealth = {
    -1,      900,     2700,    5400,    9000,    13000,   19000,    27000,    36000,    49000,    66000,    88000,
    110000,  150000,  200000,  260000,  340000,  440000,  580000,   760000,   975000,   1200000,  1500000,  1800000,
    2100000, 2500000, 2900000, 3300000, 3800000, 4300000, 4900000,  5600000,  6300000,  7000000,  7900000,  8800000,
    9900000, 11000000, 12300000, 13600000, 15100000, 16600000, 16600000, 16600000, 16600000, 16600000};
// WealthAt clamps NPC levels to index size - 2, so the last entry is never read and index 20
// (220000) is the cap.
constexpr std::array<int, 22> kNpcGearValue = {-1,    900,   2000,  2500,  3300,  4300,   5600,   7200,
                                               9400,  12000, 16000, 21000, 27000, 35000,  45000,  59000,
                                               77000, 100000, 130000, 170000, 220000, -1};

// How much slowing armour takes from a base speed.
int ArmorSpeedReduction(int speed) {
  // For example, speed 30 loses 10 and becomes 20. Speeds above 100 lose nothing.
  if (speed <= 25) return 5;
  if (speed <= 40) return 10;
  if (speed <= 55) return 15;
  if (speed <= 75) return 20;
  if (speed <= 85) return 25;
  if (speed <= 100) return 30;
  return 0;
}

// Each positive third adds a third of the current value, and each negative one takes one away,
// both by integer division. For example, 30 with +1 gives 40 and with -1 gives 20. At most 64
// steps run either way.
long long ApplyThirds(long long speed, int thirds) {
  for (int i = 0; i < thirds && i < 64; ++i) speed += speed / 3;
  for (int i = 0; i > thirds && i > -64; --i) speed -= speed / 3;
  return speed;
}

}  // namespace

int character::GetArmorMaxDex() const {
  // Returns the object index of the item in the worn-armour state, or -1 when there is none.
  const int at = ItemsCarried.FindByEquipState(kEquipWornArmor);
  return at < 0 ? -1 : ItemsCarried[static_cast<std::size_t>(at)].GetObjectIndex(false);
}

int character::GetShieldMaxDex() const {
  // Returns the object index of the item in the shield state, or -1 when there is none.
  const int at = ItemsCarried.FindByEquipState(kEquipShield);
  return at < 0 ? -1 : ItemsCarried[static_cast<std::size_t>(at)].GetObjectIndex(false);
}

// Armour and load do not stack: the worse of the two counts.
int character::GetArmorCheckPenalty() {
  // For example, armour 4 plus shield 1 is 5, but a heavy load's 6 is larger, so the result is 6.
  long long total = 0;
  for (int state : {static_cast<int>(kEquipWornArmor), static_cast<int>(kEquipShield)}) {
    const int at = ItemsCarried.FindByEquipState(state);
    if (at >= 0) total += ItemsCarried[static_cast<std::size_t>(at)].ArmorCheckPenalty();
  }
  return ClampToInt(std::max(total + TotalAffects(kAffectArmorCheckPenalty), static_cast<long long>(GetLoadCheckPenalty())));
}

// Adds the spell failure values of the worn armour and shield to the spell-failure affects.
int character::GetSpellFailure() {
  long long total = 0;
  for (int state : {static_cast<int>(kEquipWornArmor), static_cast<int>(kEquipShield)}) {
    const int at = ItemsCarried.FindByEquipState(state);
    if (at >= 0) total += ItemsCarried.GetObjectValue(at, kValueSpellFailure);
  }
  return ClampToInt(total + TotalAffects(kAffectSpellFailure));
}

int character::GetItemWeight(const ItemCarried& item) {
  return item.ScaledWeight(GetSize(), GetItemAffect(item, kAffectMaterialWeightMult));
}

std::string character::GetItemWeightText(const ItemCarried& item) {
  std::string text;
  item.GetWeightText(text, GetSize(), GetItemAffect(item, kAffectMaterialWeightMult));
  return text;
}

// Works in fine weight units. An item with Quantity 0 or less counts as one item, and items
// without an Object are skipped.
std::int64_t character::GetFineCarriedLoad() {
  long long load = 0;
  for (const ItemCarried& item : ItemsCarried.Items) {
    if (!item.Object) continue;
    const long long weight = item.FineWeight(GetSize(), GetItemAffect(item, kAffectMaterialWeightMult));
    load = AddWide(load, item.Quantity > 0 ? MulWide(weight, item.Quantity) : weight);
  }
  return load;
}

// Fine units become tenths, so GetLoadKind compares against ten times each limit.
int character::GetCarriedLoad() { return ClampToInt(GetFineCarriedLoad() / kFineWeightPerTenth); }

int character::GetLoadLimit(int loadKind) {
  return CarryingCapacity(loadKind, GetAbilityScore(kStrength, true), GetSize());
}

// The first kind whose limit holds is taken, checked light, then medium, then heavy.
int character::GetLoadKind() {
  const long long load = GetCarriedLoad();
  for (int kind : {kLoadLight, kLoadMedium, kLoadHeavy})
    if (load <= 10LL * GetLoadLimit(kind)) return kind;
  return kOverloaded;
}

int character::GetLoadCheckPenalty() {
  const int kind = GetLoadKind();
  // An overloaded character gets the heavy penalty of 6.
  return kind == kLoadLight ? 0 : kind == kLoadMedium ? 3 : 6;
}

int character::GetLoadMaxDex() {
  const int kind = GetLoadKind();
  return kind == kLoadLight ? kNoDexLimit : kind == kLoadMedium ? 3 : 1;
}

// maxDex and checkPenalty are written only when the caller passes them non-zero. Without armour
// the dex limit starts at 20.
int character::GetSpeed(int& maxDex, int& checkPenalty) {
  int dexLimit = 20;
  int penalty = 0;
  const int armor = ItemsCarried.FindByEquipState(kEquipWornArmor);
  if (armor >= 0) {
    dexLimit = ItemsCarried.GetObjectValue(armor, kValueMaxDex);
    penalty = ItemsCarried.GetObjectValue(armor, kArmorCheck);
  }
  const int load = GetLoadKind();
  // Fast movement that armour and load leave comes before they slow the character.
  long long n = static_cast<long long>(Speed) + FastMovement(armor, load, Speed <= 20);
  const bool slowingArmor = armor >= 0 && ItemsCarried.GetObjectValue(armor, kValueSlows) > 0;
  if (load == kOverloaded) {
    // Overloaded drops speed to 0 before speed affects are added, and the load limits on dex and
    // penalty are then skipped.
    n = 0;
  } else {
    // Slowing armour and a medium or heavy load take the same step off, and only once.
    if ((slowingArmor || load != kLoadLight) && TotalAffects(kAffectNoSpeedReduction) <= 0)
      n -= ArmorSpeedReduction(ClampToInt(n));
    if (load != kLoadLight) {
      dexLimit = std::min(dexLimit, GetLoadMaxDex());
      penalty = std::max(penalty, GetLoadCheckPenalty());
    }
  }
  // Max-stat affects on Dexterity raise the dex limit.
  if (maxDex != 0) maxDex = ClampToInt(static_cast<long long>(dexLimit) + TotalAffectsFor("Dexterity", kAffectMaxStatMod));
  if (checkPenalty != 0) checkPenalty = penalty;
  return RoundedSpeed(n + TotalAffects(kAffectSpeed));
}

long long character::FastMovement(int armor, int load, bool small) {
  long long n = 0;
  // A monk's goes in any armour and under a medium load; a barbarian's in heavy
  // armour and under a heavy load.
  if (armor < 0 && load == kLoadLight) n += TotalAffects(small ? kAffectNoArmorSpeedSmall : kAffectNoArmorSpeed);
  // Armour counts as heavy when its armour-class value equals kHeavyArmor.
  const bool heavyArmor = armor >= 0 && ItemsCarried.GetObjectValue(armor, kArmorClass) == kHeavyArmor;
  if (!heavyArmor && (load == kLoadLight || load == kLoadMedium))
    n += TotalAffects(small ? kAffectLightSpeedSmall : kAffectLightSpeed);
  return n;
}

// Rounds down to a multiple of 5 after the thirds. For example, 40 with +1 third gives 53, which
// rounds to 50. A negative n moves toward zero, so -7 gives -5.
int character::RoundedSpeed(long long n) {
  n = ApplyThirds(n, TotalAffects(kAffectThirdSpeedAdjustment));
  return ClampToInt(n - n % 5);
}

// Computed as if unarmoured under a light load.
int character::GetBaseLandSpeed() {
  const long long n = static_cast<long long>(Speed) + TotalAffects(kAffectSpeed);
  return RoundedSpeed(n + FastMovement(-1, kLoadLight, Speed <= 20));
}

int character::GetSpeedInArmor(int position) {
  // A bad position, or an item that is not armour or a shield, gives Speed unrounded.
  if (position < 0 || position >= ItemsCarried.Count()) return Speed;
  const ItemCarried& item = ItemsCarried[static_cast<std::size_t>(position)];
  if (!item.Object || (item.Object->Kind != kObjectArmor && item.Object->Kind != kObjectShield)) return Speed;
  long long n = Speed;
  // Load and fast movement are not counted for a single item.
  if (item.ObjectValue(kValueSlows) > 0 && TotalAffects(kAffectNoSpeedReduction) <= 0)
    n -= ArmorSpeedReduction(Speed);
  n = ApplyThirds(n, TotalAffects(kAffectThirdSpeedAdjustment));
  return ClampToInt(n - n % 5);
}

int character::GetItemPrice(int position) {
  if (position < 0 || position >= ItemsCarried.Count()) return 0;
  ItemCarried& item = ItemsCarried[static_cast<std::size_t>(position)];
  if (item.Free) return 0;
  // A cost below 1 is computed once and stored in the item.
  if (item.Cost < 1) item.ComputeCost();
  return item.Cost;
}

int character::GetEquipmentCost() {
  long long total = 0;
  bool clothingLeftOut = false;
  for (int i = 0; i < ItemsCarried.Count(); ++i) {
    const ItemCarried& item = ItemsCarried[static_cast<std::size_t>(i)];
    // Only the first clothing item is left out. Any later clothing is priced.
    if (!clothingLeftOut && item.Object && item.Object->Kind == kObjectClothingKind) {
      clothingLeftOut = true;
      continue;
    }
    if (!item.Free) total += GetItemPrice(i);
  }
  return ClampToInt(total);
}

int character::GetWealth() const { return Coins.GetTotalValue(); }

int character::GetCoinCount(int unitValue) const {
  const RGCoin* coin = Coins.FindByValue(unitValue);
  return coin ? coin->Count : 0;
}

void character::SetCoinsFromMoney() {
  // Coins are set only when the config defines coin kinds.
  if (gConfigData && !gConfigData->Coins.Empty()) Coins.SetValue(StoredMoney);
}

// Gold of the wealth table at a level index; past its end the table's last step holds.
int character::WealthAt(int index) const {
  if (IsNpc) {
    // Levels past index 20 use its value, and the trailing entry is never reached.
    const int at = std::clamp<int>(index, 0, static_cast<int>(kNpcGearValue.size()) - 2);
    return kNpcGearValue[static_cast<std::size_t>(at)];
  }
  // Index 0 gives -1, and callers floor or replace it. Levels above the table's end get 16600000.
  const int at = std::clamp<int>(index, 0, static_cast<int>(kCharacterWealth.size()) - 1);
  return kCharacterWealth[static_cast<std::size_t>(at)];
}

int character::RollStartingGold() {
  const class_data* data = gConfigData ? gConfigData->ClassAt(CurrentClass) : nullptr;
  if (!data) return 0;
  // The class's money dice are rolled; a roll below 1 counts as 1, and the result is multiplied by
  // the class multiplier and by 100. For example, a roll of 10 with multiplier 10 gives 10000.
  TDice dice(data->MoneySides, data->MoneyDice);
  const int rolled = std::max(dice.Roll(), 1);
  return ClampToInt(static_cast<long long>(rolled) * data->MoneyMultiplier * 100);
}

int character::GetStartingMoneyForLevel(int level) {
  // A level of -1 means the current LastLevel.
  const int n = level == -1 ? LastLevel : level;
  if (n < 0) return 0;
  if (n == 0) {
    // Level 0 rolls only once. After that, Money or StartingMoney keeps the earlier roll.
    if (Money >= 1 || StartingMoney >= 1) return StartingMoney;
    Money = StartingMoney = RollStartingGold();
    return StartingMoney;
  }
  // Level 1 tops up to the table's 900 gold: 90000 minus what was rolled.
  if (n == 1) return ClampToInt(100LL * WealthAt(1) - StartingMoney);
  // Higher levels add the step between table entries. For example, level 2 gives (2700 - 900) ×
  // 100 = 180000.
  return ClampToInt(100LL * (static_cast<long long>(WealthAt(n)) - WealthAt(n - 1)));
}

int character::WealthLevelsHeld() const {
  const int level = GetCharacterLevel(true);
  if (LastLevel >= 0) return level;
  // Without class levels, only a creature with racial hit dice and a character level of at least 2
  // holds wealth levels.
  return GetRaceHitDice() > 0 && level >= 2 ? level : 0;
}

int character::WealthBetweenLevels(int held, int reached) {
  // Past the wealth table's end a level brings nothing more.
  const int last = std::min(reached, static_cast<int>(kCharacterWealth.size()));
  long long money = 0;
  for (int level = std::max(held, 0); level < last; ++level) money += GetStartingMoneyForLevel(level);
  return ClampToInt(money);
}

void character::UpdateStartingMoney() {
  // A monster has the wealth of a character of its ECL.
  const int level = GetCharacterLevel(true) - 1;
  // Past the first level, Money is raised to the table value and never lowered. Negative entries
  // count as 0.
  if (LastLevel != 0 || level != 0) {
    const int value = ClampToInt(100LL * std::max(WealthAt(level), 0));
    if (value > Money) {
      Money = value;
      Coins.SetValue(Money);
    }
    return;
  }
  // At the first level, an empty purse is rolled, or restored from StartingMoney if one was rolled
  // before.
  if (Money < 1 && StartingMoney < 1) {
    Money = StartingMoney = RollStartingGold();
  } else if (Money < 1) {
    Money = StartingMoney;
  }
  Coins.SetValue(Money);
}
