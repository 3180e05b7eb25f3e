/*
 * Rolls a treasure by treasure level from d% tables. Each table row splits 1 to 100 into a run
 * that gives nothing and up to four bands; PickBand finds the band holding a roll, and the band's
 * Amount says how many coins, goods or items it gives. Generate empties the purses when asked,
 * calls RollCoins, RollGoods and RollItems as the switches and factors allow, then sorts the
 * purses. Coin kinds are paid in the configuration's coin types, and each gem or art object
 * becomes one coin entry worth its value in copper. The remaining methods write the treasure as
 * RTF or tagged text, read it back, and list or remove purse entries by their shown text.
 */
#include "generators/treasure.h"

#include <array>
#include <climits>

#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/dice.h"
#include "rules/int_range.h"
#include "rules/text_utils.h"

namespace {

// count d sides, times a multiplier, plus a fixed number; a count of 0 is the
// fixed number alone and rolls nothing.
struct Amount {
  int count = 0;
  int sides = 0;
  int times = 1;
  int plus = 0;
  // The product is formed in 64 bits, so a large multiplier such as 1d12 times 10000 cannot
  // overflow before the plus is added.
  std::int64_t Roll() const { return static_cast<std::int64_t>(RollDice(count, sides)) * times + plus; }
};

// Builds an Amount with no fixed part, as the tables write it: D(2, 8, 10) is 2d8 times 10, from
// 20 to 160.
constexpr Amount D(int count, int sides, int times = 1) { return {count, sides, times, 0}; }
// Rolls no dice and gives exactly one, for a band that grants a single gem, art object or item.
constexpr Amount kOne{0, 0, 1, 1};

// One band of a d% row: the rolls up to `last` (from the end of the band before)
// give `amount` of what `what` stands for. A band with `last` 0 is absent.
struct Band {
  int last = 0;
  int what = 0;
  Amount amount{};
};

// The rolls up to `nothing` give nothing; the bands follow in order up to 100.
struct TreasureRow {
  int nothing = 0;
  std::array<Band, 4> bands{};
};

// The first present band whose `last` reaches the roll wins, so bands must be listed in ascending
// `last`. On the level 1 coins row, rolls up to 14 give nothing, 15 to 29 copper, 30 to 52 silver,
// 53 to 95 gold and 96 to 100 platinum. A roll above every band also gives null.
const Band* PickBand(const TreasureRow& row, int roll) {
  if (roll <= row.nothing) return nullptr;
  for (const Band& b : row.bands)
    if (b.last != 0 && roll <= b.last) return &b;
  return nullptr;
}

// Coin kinds by the unit value of their coin type.
constexpr int kCp = 1, kSp = 10, kGp = 100, kPp = 1000;

// Coins by treasure level 1 to 20.
constexpr std::array<TreasureRow, 20> kCoinRows = {{
    {14, {{{29, kCp, D(1, 6, 1000)}, {52, kSp, D(1, 8, 100)}, {95, kGp, D(2, 8, 10)}, {100, kPp, D(1, 4, 10)}}}},
    {13, {{{23, kCp, D(1, 10, 1000)}, {43, kSp, D(2, 10, 100)}, {95, kGp, D(4, 10, 10)}, {100, kPp, D(2, 8, 10)}}}},
    {11, {{{21, kCp, D(2, 10, 1000)}, {41, kSp, D(4, 8, 100)}, {95, kGp, D(1, 4, 100)}, {100, kPp, D(1, 10, 10)}}}},
    {11, {{{21, kCp, D(3, 10, 1000)}, {41, kSp, D(4, 12, 1000)}, {95, kGp, D(1, 6, 100)}, {100, kPp, D(1, 8, 10)}}}},
    {10, {{{19, kCp, D(1, 4, 10000)}, {38, kSp, D(1, 6, 1000)}, {95, kGp, D(1, 8, 100)}, {100, kPp, D(1, 10, 10)}}}},
    {10, {{{18, kCp, D(1, 6, 10000)}, {37, kSp, D(1, 8, 1000)}, {95, kGp, D(1, 10, 100)}, {100, kPp, D(1, 12, 10)}}}},
    {11, {{{18, kCp, D(1, 10, 10000)}, {35, kSp, D(1, 12, 1000)}, {93, kGp, D(2, 6, 100)}, {100, kPp, D(3, 4, 10)}}}},
    {10, {{{15, kCp, D(1, 12, 10000)}, {29, kSp, D(2, 6, 1000)}, {87, kGp, D(2, 8, 100)}, {100, kPp, D(3, 6, 10)}}}},
    {10, {{{15, kCp, D(2, 6, 10000)}, {29, kSp, D(2, 8, 1000)}, {85, kGp, D(5, 4, 100)}, {100, kPp, D(2, 12, 10)}}}},
    {10, {{{24, kSp, D(2, 10, 1000)}, {79, kGp, D(6, 4, 100)}, {100, kPp, D(5, 6, 10)}}}},
    {8, {{{14, kSp, D(3, 10, 1000)}, {75, kGp, D(4, 8, 100)}, {100, kPp, D(4, 10, 10)}}}},
    {8, {{{14, kSp, D(3, 12, 1000)}, {75, kGp, D(1, 4, 1000)}, {100, kPp, D(1, 4, 100)}}}},
    {8, {{{75, kGp, D(1, 4, 1000)}, {100, kPp, D(1, 10, 100)}}}},
    {8, {{{75, kGp, D(1, 6, 1000)}, {100, kPp, D(1, 12, 100)}}}},
    {3, {{{74, kGp, D(1, 8, 1000)}, {100, kPp, D(3, 4, 100)}}}},
    {3, {{{74, kGp, D(1, 12, 1000)}, {100, kPp, D(3, 4, 100)}}}},
    {3, {{{68, kGp, D(3, 4, 1000)}, {100, kPp, D(2, 10, 100)}}}},
    {2, {{{65, kGp, D(3, 6, 1000)}, {100, kPp, D(5, 4, 100)}}}},
    {2, {{{65, kGp, D(3, 8, 1000)}, {100, kPp, D(3, 10, 100)}}}},
    {2, {{{65, kGp, D(4, 8, 1000)}, {100, kPp, D(4, 10, 100)}}}},
}};

// Goods by treasure level 1 to 20: how many gems or art objects.
constexpr int kGems = 0, kArt = 1;
// Here `what` is kGems or kArt. At level 1, rolls up to 90 give nothing, 91 to 95 one gem and 96
// to 100 one art object; at level 20, 3 to 38 give 4d10 gems and 39 to 100 give 7d6 art objects.
constexpr std::array<TreasureRow, 20> kGoodsRows = {{
    {90, {{{95, kGems, kOne}, {100, kArt, kOne}}}},
    {81, {{{95, kGems, D(1, 3)}, {100, kArt, D(1, 3)}}}},
    {77, {{{95, kGems, D(1, 3)}, {100, kArt, D(1, 3)}}}},
    {70, {{{95, kGems, D(1, 4)}, {100, kArt, D(1, 3)}}}},
    {60, {{{95, kGems, D(1, 4)}, {100, kArt, D(1, 4)}}}},
    {56, {{{92, kGems, D(1, 4)}, {100, kArt, D(1, 4)}}}},
    {48, {{{88, kGems, D(1, 4)}, {100, kArt, D(1, 4)}}}},
    {45, {{{85, kGems, D(1, 6)}, {100, kArt, D(1, 4)}}}},
    {40, {{{80, kGems, D(1, 8)}, {100, kArt, D(1, 4)}}}},
    {35, {{{79, kGems, D(1, 8)}, {100, kArt, D(1, 6)}}}},
    {24, {{{74, kGems, D(1, 10)}, {100, kArt, D(1, 6)}}}},
    {17, {{{70, kGems, D(1, 10)}, {100, kArt, D(1, 8)}}}},
    {11, {{{66, kGems, D(1, 12)}, {100, kArt, D(1, 10)}}}},
    {11, {{{66, kGems, D(2, 8)}, {100, kArt, D(2, 6)}}}},
    {9, {{{65, kGems, D(2, 10)}, {100, kArt, D(2, 8)}}}},
    {7, {{{64, kGems, D(4, 6)}, {100, kArt, D(2, 10)}}}},
    {4, {{{63, kGems, D(4, 8)}, {100, kArt, D(3, 8)}}}},
    {4, {{{54, kGems, D(3, 12)}, {100, kArt, D(3, 10)}}}},
    {3, {{{50, kGems, D(6, 6)}, {100, kArt, D(6, 6)}}}},
    {2, {{{38, kGems, D(4, 10)}, {100, kArt, D(7, 6)}}}},
}};

// Items by treasure level 1 to 20: how many mundane, minor (0), medium (1) or
// major (2) items.
constexpr int kMundane = -1, kMajor = 2;
// Here `what` is kMundane or the grade handed to AddRandomItems. At level 6, rolls up to 54 give
// nothing, 55 to 59 give 1d4 mundane items, 60 to 99 give 1d3 minor items and 100 gives one medium
// item.
constexpr std::array<TreasureRow, 20> kItemRows = {{
    {71, {{{95, kMundane, kOne}, {100, 0, kOne}}}},
    {49, {{{85, kMundane, kOne}, {100, 0, kOne}}}},
    {49, {{{79, kMundane, D(1, 3)}, {100, 0, kOne}}}},
    {42, {{{62, kMundane, D(1, 4)}, {100, 0, kOne}}}},
    {57, {{{67, kMundane, D(1, 4)}, {100, 0, D(1, 3)}}}},
    {54, {{{59, kMundane, D(1, 4)}, {99, 0, D(1, 3)}, {100, 1, kOne}}}},
    {51, {{{97, 0, D(1, 3)}, {100, 1, kOne}}}},
    {48, {{{96, 0, D(1, 4)}, {100, 1, kOne}}}},
    {43, {{{91, 0, D(1, 4)}, {100, 1, kOne}}}},
    {40, {{{88, 0, D(1, 4)}, {99, 1, kOne}, {100, 2, kOne}}}},
    {31, {{{84, 0, D(1, 4)}, {98, 1, kOne}, {100, 2, kOne}}}},
    {27, {{{82, 0, D(1, 6)}, {97, 1, kOne}, {100, 2, kOne}}}},
    {19, {{{73, 0, D(1, 6)}, {95, 1, kOne}, {100, 2, kOne}}}},
    {19, {{{58, 0, D(1, 6)}, {92, 1, kOne}, {100, 2, kOne}}}},
    {11, {{{46, 0, D(1, 10)}, {90, 1, kOne}, {100, 2, kOne}}}},
    {40, {{{46, 0, D(1, 10)}, {90, 1, D(1, 3)}, {100, 2, kOne}}}},
    {33, {{{83, 1, D(1, 3)}, {100, 2, kOne}}}},
    {24, {{{80, 1, D(1, 4)}, {100, 2, kOne}}}},
    {4, {{{70, 1, D(1, 4)}, {100, 2, kOne}}}},
    {25, {{{65, 1, D(1, 4)}, {100, 2, D(1, 3)}}}},
}};

// Levels 21 to 30 roll items on the level 20 row and come with this many major
// items besides; level 0 and levels past 30 count as 30.
constexpr std::array<int, 10> kEpicMajorItems = {1, 2, 4, 6, 9, 12, 17, 23, 31, 42};

// Levels 1 to 20 get no extra major items. Level 21 gets 1 and level 25 gets kEpicMajorItems[4],
// which is 9. Any other level, negatives included, takes the last entry, 42.
int EpicMajorItems(int level) {
  if (level >= 1 && level <= 20) return 0;
  return kEpicMajorItems[static_cast<std::size_t>(level >= 21 && level <= 30 ? level - 21 : 9)];
}

// The row of a level in a table of 20 rows; 0 and anything past the table use the last.
const TreasureRow& RowOf(const std::array<TreasureRow, 20>& rows, int level) {
  // Level 7 reads rows[6]. Level 0, a negative level and level 25 all read rows[19], so epic
  // levels share the level 20 row.
  return rows[static_cast<std::size_t>(level >= 1 && level <= 20 ? level - 1 : 19)];
}

// One d%, used for every band pick and for every reduced-factor check.
int Percent() { return RollDice(1, 100); }

// The reduced goods and items factors "25%", "50%" and "75%" (1, 2 and 3) keep the
// roll on a second d% of at most 25, 50 or 75, and take it away above.
bool ReducedAway(int factor) {
  // Factors 0 and 4 to 6 are never reduced here. With factor 2, the roll is lost when the second
  // d% comes up 51 or more, so about half the rolls are kept.
  if (factor < 1 || factor > 3) return false;
  return Percent() > 25 * factor;
}

// One gem or art object worth `gold` gold pieces.
RGCoin Valuable(const char* name, const char* plural, int gold) {
  // The gold worth is stored in copper as the coin's unit value, widened to 64 bits and clamped to
  // int: a 12000 gp art object becomes one coin of 1200000.
  RGCoin coin(1, name, ClampToInt(static_cast<std::int64_t>(gold) * 100));
  coin.SetPlural(plural);
  coin.MakeDefaultAbbreviation();  // as a read gives it, so that text round trips are exact
  return coin;
}

// The purse writes its RTF lines into a scratch string, which is then appended to the output.
void AddRtfPurse(std::string& out, const RGCoins& purse) {
  std::string lines;
  purse.AppendRtfLines(lines);
  out += lines;
}

}  // namespace

// Gold value of a gem by d% band. A roll of 60 falls in the 51 to 70 band and gives 4d4 times 10,
// from 40 to 160 gp; only a roll of 100 reaches 2d4 times 1000.
int RollGemValue() {
  const int r = Percent();
  if (r <= 25) return RollDice(4, 4);
  if (r <= 50) return RollDice(2, 4) * 10;
  if (r <= 70) return RollDice(4, 4) * 10;
  if (r <= 90) return RollDice(2, 4) * 100;
  if (r <= 99) return RollDice(4, 4) * 100;
  return RollDice(2, 4) * 1000;
}

// Gold value of an art object by twelve d% bands. A roll of 88 falls in the 86 to 90 band and
// gives 1d4 times 1000 gp.
int RollArtValue() {
  const int r = Percent();
  if (r <= 10) return RollDice(1, 10) * 10;
  if (r <= 25) return RollDice(3, 6) * 10;
  if (r <= 40) return RollDice(1, 6) * 100;
  if (r <= 50) return RollDice(1, 10) * 100;
  if (r <= 60) return RollDice(2, 6) * 100;
  if (r <= 70) return RollDice(3, 6) * 100;
  if (r <= 80) return RollDice(4, 6) * 100;
  if (r <= 85) return RollDice(5, 6) * 100;
  if (r <= 90) return RollDice(1, 4) * 1000;
  if (r <= 95) return RollDice(1, 6) * 1000;
  if (r <= 99) return RollDice(2, 4) * 1000;
  return RollDice(2, 6) * 1000;
}

void RGTreasure::Generate(int newLevel, bool fresh, bool withCoins, bool withGoods) {
  // A positive argument replaces the stored level. With neither a positive argument nor a positive
  // stored level, the treasure is rolled at level 1.
  if (newLevel > 0) level = newLevel;
  if (level <= 0) level = 1;
  if (fresh) {
    coins.Clear();
    gems.Clear();
    artwork.Clear();
    mundane.Clear();
    items.Clear();
  }
  if (rollCoins && coinsFactor > 0 && withCoins) RollCoins(level);
  // Factors 1 to 4 make one goods roll, which ReducedAway may drop for 1 to 3. Factor 5 makes two
  // rolls and factor 6 makes three, each picking its own band.
  if (rollGoods && goodsFactor > 0 && withGoods) {
    RollGoods(level);
    if (goodsFactor > 4) RollGoods(level);
    if (goodsFactor == 6) RollGoods(level);
  }
  // Items are rolled only on a fresh generation, so a call that adds to an existing treasure never
  // adds items.
  if (rollItems && itemsFactor > 0 && fresh) {
    RollItems(level);
    if (itemsFactor > 4) RollItems(level);
    if (itemsFactor == 6) RollItems(level);
  }
  // Purses are kept in ascending worth, as a saved treasure reads back.
  for (RGCoins* purse : {&coins, &gems, &artwork, &mundane}) purse->SortByValue();
  generated = true;
}

void RGTreasure::RollCoins(int atLevel) {
  // One d% on the level's row picks the band. A roll in the nothing run ends the call with no
  // coins.
  const Band* band = PickBand(RowOf(kCoinRows, atLevel), Percent());
  if (!band) return;
  std::int64_t amount = band->amount.Roll();
  // Factor 1 divides by 10 with truncation, 2 halves, 4 doubles and 5 triples. Factor 3, and any
  // value outside 1 to 5, keeps the amount as rolled.
  switch (coinsFactor) {
    case 1: amount /= 10; break;
    case 2: amount /= 2; break;
    case 4: amount *= 2; break;
    case 5: amount *= 3; break;
    default: break;
  }
  // No coins are added when the scaled amount is not positive or when gConfigData is null.
  if (amount <= 0 || !gConfigData) return;
  // A configuration without this coin kind pays it in the largest coin type that
  // divides it; with none at all the coins cannot be made and are left out.
  const RGCoin* type = gConfigData->Coins.FindLargestDivisor(band->what);
  if (!type || type->UnitValue <= 0) return;
  RGCoin coin(*type);
  // The amount times the kind's value gives copper, and dividing by the type's unit value gives
  // the coin count. For example, 50 of the silver kind is 500 copper: with a coin type of unit
  // value 10 that makes 50 coins, and with only a unit value 1 type it makes 500. The result is
  // clamped to int.
  coin.Count = ClampToInt(amount * band->what / type->UnitValue);
  coins.Add(std::move(coin));
}

void RGTreasure::RollGoods(int atLevel) {
  // The band roll is made before ReducedAway draws its own d%, so the two rolls are independent.
  const int roll = Percent();
  if (ReducedAway(goodsFactor)) return;
  const Band* band = PickBand(RowOf(kGoodsRows, atLevel), roll);
  if (!band) return;
  const std::int64_t count = band->amount.Roll();
  // Each gem or art object is added as its own entry with its own value. At level 9, a roll of 60
  // gives 1d8 gems, each valued separately by RollGemValue.
  for (std::int64_t i = 0; i < count; ++i) {
    if (band->what == kGems)
      gems.Add(Valuable("Gem", "Gems", RollGemValue()));
    else
      artwork.Add(Valuable("Artwork", "Artworks", RollArtValue()));
  }
}

void RGTreasure::RollItems(int atLevel) {
  // Rolls in the same order as RollGoods. When ReducedAway drops the roll, the epic major items
  // are skipped as well.
  const int roll = Percent();
  if (ReducedAway(itemsFactor)) return;
  if (const Band* band = PickBand(RowOf(kItemRows, atLevel), roll)) {
    if (band->what == kMundane)
      AddMundaneItems(band->amount.Roll());
    else
      AddRandomItems(band->what, band->amount.Roll());
  }
  // This runs even when the band roll gave nothing. At levels 1 to 20 the count is 0 and nothing
  // is added; at level 23 four major items follow.
  AddRandomItems(kMajor, EpicMajorItems(atLevel));
}

void RGTreasure::AddMundaneItems(std::int64_t count) {
  // Failures are counted over the whole call, not per item. After kMundaneFailures failed rolls in
  // total the loop stops, so fewer than `count` items may be added.
  int failures = 0;
  for (std::int64_t made = 0; made < count;) {
    RGMagicItem item;
    if (item.RollMundane()) {
      items.Add(std::move(item));
      ++made;
    } else if (++failures >= kMundaneFailures) {
      break;
    }
  }
}

void RGTreasure::AddRandomItems(int grade, std::int64_t count) {
  for (std::int64_t i = 0; i < count; ++i) {
    RGMagicItem item;
    // RollRandom's result is not checked, so every pass adds an item.
    item.RollRandom(grade);
    items.Add(std::move(item));
  }
}

int RGTreasure::TotalValue() const {
  // The sum is taken in 64 bits so large purses cannot overflow before ClampToInt caps the total
  // at the int range.
  std::int64_t total = static_cast<std::int64_t>(coins.GetTotalValue()) + gems.GetTotalValue() +
                       artwork.GetTotalValue() + mundane.GetTotalValue();
  for (const auto& item : items) total += item.cost;
  return ClampToInt(total);
}

std::string RGTreasure::WriteRtf() const {
  std::string out;
  // A treasure with no worth gives an empty string, so a caller can leave the treasure section out
  // entirely.
  if (TotalValue() <= 0) return out;
  out += FormatToString("\\b Treasure Level: \\b0 %d \\par", level) + "\n";
  // The find DC line appears only when the DC is positive. Coins appear only when their purse has
  // entries, while the other purses and the items are always asked to append.
  if (findDc > 0) out += FormatToString("\\b Find DC: \\b0 %d \\par", findDc) + "\n";
  if (!coins.Empty()) AddRtfPurse(out, coins);
  out += "\n";
  AddRtfPurse(out, gems);
  out += "\r";
  AddRtfPurse(out, artwork);
  out += "\r";
  AddRtfPurse(out, mundane);
  out += "\r";
  items.WriteRtf(out);
  out += "\r";
  return out;
}

void RGTreasure::AddMundaneRoll(MundaneRoll kind) {
  // A d2 of 1 picks coins and a 2 picks goods.
  if (kind == MundaneRoll::Random) kind = RollDice(1, 2) == 1 ? MundaneRoll::Coins : MundaneRoll::Goods;
  // Passing level 0 keeps the stored level, and passing `fresh` as false neither empties the
  // purses nor rolls items. A goods roll still repeats for factors 5 and 6 and can be dropped for
  // factors 1 to 3.
  Generate(0, false, kind == MundaneRoll::Coins, kind == MundaneRoll::Goods);
}

std::vector<std::string> RGTreasure::PurseLines() const {
  std::vector<std::string> lines;
  for (const RGCoins* purse : {&coins, &gems, &artwork, &mundane})
    for (const RGCoin& coin : purse->Items) lines.push_back(coin.Format(true));
  return lines;
}

bool RGTreasure::RemoveCoinByText(std::string_view text) {
  for (RGCoins* purse : {&coins, &gems, &artwork, &mundane}) {
    for (auto it = purse->Items.begin(); it != purse->Items.end(); ++it) {
      // The search stops at the first match, so of two identical entries only the earlier one is
      // removed. Returning straight after erase means the invalidated iterator is never used.
      if (platform::EqualsNoCase(it->Format(true), text)) {
        purse->Items.erase(it);
        return true;
      }
    }
  }
  return false;
}

void RGTreasure::WriteText(std::ostream& out) const {
  out << "<treasure>\n";
  // The nine header numbers go on one line, in the order ReadText expects, with each flag written
  // as 0 or 1.
  out << level << ' ' << findDc << ' ' << (rollCoins ? 1 : 0) << ' ' << coinsFactor << ' ' << (rollGoods ? 1 : 0)
      << ' ' << goodsFactor << ' ' << (rollItems ? 1 : 0) << ' ' << itemsFactor << ' ' << (generated ? 1 : 0) << '\n';
  coins.Write(out);
  gems.Write(out);
  artwork.Write(out);
  mundane.Write(out);
  items.WriteText(out);
  out << "<\\treasure>\n";
}

void RGTreasure::ReadText(platform::TaggedReader& in) {
  // Each slot starts with the field's current value, so a number whose read fails leaves that
  // field unchanged.
  std::array<int, 9> numbers = {level, findDc, rollCoins, coinsFactor, rollGoods, goodsFactor, rollItems, itemsFactor,
                                generated};
  for (int& n : numbers) {
    int v = in.ReadInt();
    if (!in.Failed()) n = v;
  }
  level = numbers[0];
  findDc = numbers[1];
  rollCoins = numbers[2] != 0;
  coinsFactor = numbers[3];
  rollGoods = numbers[4] != 0;
  goodsFactor = numbers[5];
  rollItems = numbers[6] != 0;
  itemsFactor = numbers[7];
  generated = numbers[8] != 0;
  // Discards the rest of the header line, reading at most 256 characters.
  in.ReadLine(256);

  // The coins purse comes back as change for its worth; the other purses as read.
  coins.Read(in);
  // Consolidate rewrites what was read as change for the same worth, so the coin entries may
  // differ from the file's while the total stays the same.
  coins.Consolidate();
  for (RGCoins* purse : {&gems, &artwork, &mundane}) {
    // One line is skipped before each of the gems, artwork and mundane purses, one before the
    // items and one after them.
    in.SkipLine();
    purse->Read(in);
  }
  in.SkipLine();
  items.ReadText(in);
  in.SkipLine();
}
