#include "generators/treasure.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "platform/random.h"
#include "tests/generators/magic_fixture.h"

namespace {

// One band of the treasure tables as the rules print it: rolls first..last give
// count d sides (or the constant `count` when sides is 0) times mult.
struct Band {
  int first = 0, last = 0;
  int count = 0, sides = 0, mult = 1;
  int what = 0;  // column of the band in its row
};

// Parses "15-29: 1d6 x 1,000", "91-95: 1", "05-70: 1d4" or "-" (no band).
bool ParseBand(std::string cell, int what, Band& band) {
  cell.erase(std::remove(cell.begin(), cell.end(), ','), cell.end());
  cell.erase(std::remove(cell.begin(), cell.end(), ' '), cell.end());
  if (cell.empty() || cell == "-") return false;
  band = Band{};
  band.what = what;
  std::istringstream in(cell);
  char dash = 0, colon = 0;
  in >> band.first;
  if (in.peek() == '-') {
    in >> dash >> band.last;
  } else {
    band.last = band.first;
  }
  if (!(in >> colon)) return true;  // a "nothing" range has no amount
  std::string dice;
  std::getline(in, dice, 'x');
  std::size_t d = dice.find('d');
  if (d == std::string::npos) {
    band.count = std::stoi(dice);
  } else {
    band.count = std::stoi(dice.substr(0, d));
    band.sides = std::stoi(dice.substr(d + 1));
  }
  if (!(in >> band.mult)) band.mult = 1;
  return true;
}

// A table row "level | nothing | band | band ...": the bands by column (1 = first after nothing).
std::vector<Band> ParseRow(const std::string& row, int& level) {
  std::vector<std::string> cells;
  std::istringstream in(row);
  std::string cell;
  while (std::getline(in, cell, '|')) cells.push_back(cell);
  level = std::stoi(cells[0]);
  std::vector<Band> bands;
  for (std::size_t i = 1; i < cells.size(); ++i) {
    Band b;
    if (ParseBand(cells[i], static_cast<int>(i) - 1, b)) bands.push_back(b);
  }
  return bands;
}

// The tables as the rules print them.
const char* const kCoinTable[] = {
    "1 | 01-14 | 15-29: 1d6 x 1,000 | 30-52: 1d8 x 100 | 53-95: 2d8 x 10 | 96-100: 1d4 x 10",
    "2 | 01-13 | 14-23: 1d10 x 1,000 | 24-43: 2d10 x 100 | 44-95: 4d10 x 10 | 96-100: 2d8 x 10",
    "3 | 01-11 | 12-21: 2d10 x 1,000 | 22-41: 4d8 x 100 | 42-95: 1d4 x 100 | 96-100: 1d10 x 10",
    "4 | 01-11 | 12-21: 3d10 x 1,000 | 22-41: 4d12 x 1,000 | 42-95: 1d6 x 100 | 96-100: 1d8 x 10",
    "5 | 01-10 | 11-19: 1d4 x 10,000 | 20-38: 1d6 x 1,000 | 39-95: 1d8 x 100 | 96-100: 1d10 x 10",
    "6 | 01-10 | 11-18: 1d6 x 10,000 | 19-37: 1d8 x 1,000 | 38-95: 1d10 x 100 | 96-100: 1d12 x 10",
    "7 | 01-11 | 12-18: 1d10 x 10,000 | 19-35: 1d12 x 1,000 | 36-93: 2d6 x 100 | 94-100: 3d4 x 10",
    "8 | 01-10 | 11-15: 1d12 x 10,000 | 16-29: 2d6 x 1,000 | 30-87: 2d8 x 100 | 88-100: 3d6 x 10",
    "9 | 01-10 | 11-15: 2d6 x 10,000 | 16-29: 2d8 x 1,000 | 30-85: 5d4 x 100 | 86-100: 2d12 x 10",
    "10 | 01-10 | - | 11-24: 2d10 x 1,000 | 25-79: 6d4 x 100 | 80-100: 5d6 x 10",
    "11 | 01-08 | - | 09-14: 3d10 x 1,000 | 15-75: 4d8 x 100 | 76-100: 4d10 x 10",
    "12 | 01-08 | - | 09-14: 3d12 x 1,000 | 15-75: 1d4 x 1,000 | 76-100: 1d4 x 100",
    "13 | 01-08 | - | - | 09-75: 1d4 x 1,000 | 76-100: 1d10 x 100",
    "14 | 01-08 | - | - | 09-75: 1d6 x 1,000 | 76-100: 1d12 x 100",
    "15 | 01-03 | - | - | 04-74: 1d8 x 1,000 | 75-100: 3d4 x 100",
    "16 | 01-03 | - | - | 04-74: 1d12 x 1,000 | 75-100: 3d4 x 100",
    "17 | 01-03 | - | - | 04-68: 3d4 x 1,000 | 69-100: 2d10 x 100",
    "18 | 01-02 | - | - | 03-65: 3d6 x 1,000 | 66-100: 5d4 x 100",
    "19 | 01-02 | - | - | 03-65: 3d8 x 1,000 | 66-100: 3d10 x 100",
    "20 | 01-02 | - | - | 03-65: 4d8 x 1,000 | 66-100: 4d10 x 100",
};

const char* const kGoodsTable[] = {
    "1 | 01-90 | 91-95: 1 | 96-100: 1",        "2 | 01-81 | 82-95: 1d3 | 96-100: 1d3",
    "3 | 01-77 | 78-95: 1d3 | 96-100: 1d3",    "4 | 01-70 | 71-95: 1d4 | 96-100: 1d3",
    "5 | 01-60 | 61-95: 1d4 | 96-100: 1d4",    "6 | 01-56 | 57-92: 1d4 | 93-100: 1d4",
    "7 | 01-48 | 49-88: 1d4 | 89-100: 1d4",    "8 | 01-45 | 46-85: 1d6 | 86-100: 1d4",
    "9 | 01-40 | 41-80: 1d8 | 81-100: 1d4",    "10 | 01-35 | 36-79: 1d8 | 80-100: 1d6",
    "11 | 01-24 | 25-74: 1d10 | 75-100: 1d6",  "12 | 01-17 | 18-70: 1d10 | 71-100: 1d8",
    "13 | 01-11 | 12-66: 1d12 | 67-100: 1d10", "14 | 01-11 | 12-66: 2d8 | 67-100: 2d6",
    "15 | 01-09 | 10-65: 2d10 | 66-100: 2d8",  "16 | 01-07 | 08-64: 4d6 | 65-100: 2d10",
    "17 | 01-04 | 05-63: 4d8 | 64-100: 3d8",   "18 | 01-04 | 05-54: 3d12 | 55-100: 3d10",
    "19 | 01-03 | 04-50: 6d6 | 51-100: 6d6",   "20 | 01-02 | 03-38: 4d10 | 39-100: 7d6",
};

const char* const kItemTable[] = {
    "1 | 01-71 | 72-95: 1 | 96-100: 1 | - | -",
    "2 | 01-49 | 50-85: 1 | 86-100: 1 | - | -",
    "3 | 01-49 | 50-79: 1d3 | 80-100: 1 | - | -",
    "4 | 01-42 | 43-62: 1d4 | 63-100: 1 | - | -",
    "5 | 01-57 | 58-67: 1d4 | 68-100: 1d3 | - | -",
    "6 | 01-54 | 55-59: 1d4 | 60-99: 1d3 | 100: 1 | -",
    "7 | 01-51 | - | 52-97: 1d3 | 98-100: 1 | -",
    "8 | 01-48 | - | 49-96: 1d4 | 97-100: 1 | -",
    "9 | 01-43 | - | 44-91: 1d4 | 92-100: 1 | -",
    "10 | 01-40 | - | 41-88: 1d4 | 89-99: 1 | 100: 1",
    "11 | 01-31 | - | 32-84: 1d4 | 85-98: 1 | 99-100: 1",
    "12 | 01-27 | - | 28-82: 1d6 | 83-97: 1 | 98-100: 1",
    "13 | 01-19 | - | 20-73: 1d6 | 74-95: 1 | 96-100: 1",
    "14 | 01-19 | - | 20-58: 1d6 | 59-92: 1 | 93-100: 1",
    "15 | 01-11 | - | 12-46: 1d10 | 47-90: 1 | 91-100: 1",
    "16 | 01-40 | - | 41-46: 1d10 | 47-90: 1d3 | 91-100: 1",
    "17 | 01-33 | - | - | 34-83: 1d3 | 84-100: 1",
    "18 | 01-24 | - | - | 25-80: 1d4 | 81-100: 1",
    "19 | 01-04 | - | - | 05-70: 1d4 | 71-100: 1",
    "20 | 01-25 | - | - | 26-65: 1d4 | 66-100: 1d3",
};

// How every die of a band is scripted: at 1, at its highest face, or one past it,
// which a die of just that many faces reads as 1 and a larger die as more.
enum class Face { Lowest, Highest, PastHighest };
constexpr Face kFaces[] = {Face::Lowest, Face::Highest, Face::PastHighest};

std::vector<int> Dice(const Band& b, Face face) {
  const int value = face == Face::Lowest ? 1 : face == Face::Highest ? b.sides : b.sides + 1;
  return std::vector<int>(static_cast<std::size_t>(b.sides ? b.count : 0), value);
}

int Amount(const Band& b, Face face) { return b.sides ? b.count * (face == Face::Highest ? b.sides : 1) : b.count; }

// A gem, art object or trade good as the treasure keeps it: one coin worth `value`.
RGCoin Valuable(const char* name, int value) {
  RGCoin coin(1, name, value);
  coin.MakeDefaultAbbreviation();
  return coin;
}

}  // namespace

class TreasureTest : public MagicFixture {
 protected:
  void SetUp() override {
    MagicFixture::SetUp();
    // One potion per grade, and rope as the one mundane item; every die is a d1.
    Table("Random Magic Item Generation", {Entry("Potion", 0, {1, 1, 1}, 2)}, 1);
    Table("Potions", {Entry("Minor potion", 0, {1, 0, 0}), Entry("Medium potion", 0, {0, 1, 0}),
                      Entry("Major potion", 0, {0, 0, 1})},
          1);
    Table("Mundane Items", {Entry("Gear", 0, {1, 0, 0})}, 1);
    RGMagicSpecial rope = Entry("Rope", 0, {1, 0, 0});
    rope.cost = 100;
    Table("Gear", {rope}, 1);
  }

  static std::vector<std::string> ItemNames(const RGTreasure& t) {
    std::vector<std::string> names;
    for (const auto& item : t.items) names.push_back(item.name);
    return names;
  }

  static std::string Text(const RGTreasure& t) {
    std::ostringstream out;
    t.WriteText(out);
    return out.str();
  }
};

// ---- the tables, band by band ----

namespace {

// Calls `check` for every band of every row of a table, at the band's first and
// last roll, with its dice scripted at each face.
template <typename Check>
void ForEachBandRoll(const char* const (&table)[20], Check check) {
  for (const char* row : table) {
    int level = 0;
    for (const Band& b : ParseRow(row, level)) {
      for (int roll : {b.first, b.last}) {
        for (Face face : kFaces) {
          SCOPED_TRACE(std::string(row) + ", roll " + std::to_string(roll));
          check(level, b, roll, face);
        }
      }
    }
  }
}

}  // namespace

TEST_F(TreasureTest, CoinBandsAtTheirBoundaries) {
  const int units[] = {1, 10, 100, 1000};
  ForEachBandRoll(kCoinTable, [&](int level, const Band& b, int roll, Face face) {
    RGTreasure t(level);
    std::vector<int> script = {roll};
    for (int d : Dice(b, face)) script.push_back(d);
    ScriptDice(100, script);
    t.RollCoins(level);
    EXPECT_EQ(platform::ScriptedValuesLeft(), 0u);
    platform::ClearRandomScript();
    if (b.what == 0) {
      EXPECT_TRUE(t.coins.Empty());
      return;
    }
    ASSERT_EQ(t.coins.Count(), 1);
    EXPECT_EQ(t.coins[0].UnitValue, units[b.what - 1]);
    EXPECT_EQ(t.coins[0].Count, Amount(b, face) * b.mult);
  });
}

TEST_F(TreasureTest, GoodsBandsAtTheirBoundaries) {
  ForEachBandRoll(kGoodsTable, [&](int level, const Band& b, int roll, Face face) {
    RGTreasure t(level);
    std::vector<int> script = {roll};
    for (int d : Dice(b, face)) script.push_back(d);
    // Each gem: d% 1, 4d4 at 1 (4 gp); each art object: d% 1, 1d10 at 1 (10 gp).
    const int count = b.what == 0 ? 0 : Amount(b, face);
    for (int i = 0; i < count; ++i) {
      script.push_back(1);
      for (int d = 0; d < (b.what == 1 ? 4 : 1); ++d) script.push_back(1);
    }
    ScriptDice(100, script);
    t.RollGoods(level);
    EXPECT_EQ(platform::ScriptedValuesLeft(), 0u);
    platform::ClearRandomScript();
    const int gems = b.what == 1 ? count : 0;
    const int art = b.what == 2 ? count : 0;
    EXPECT_EQ(t.gems.Count(), gems);
    EXPECT_EQ(t.artwork.Count(), art);
    if (gems) {
      EXPECT_EQ(t.gems[0].Format(false), "1 Gem");
      EXPECT_EQ(t.gems.GetTotalValue(), gems * 400);
    }
    if (art) {
      EXPECT_EQ(t.artwork.GetTotalValue(), art * 1000);
    }
  });
}

TEST_F(TreasureTest, ItemBandsAtTheirBoundaries) {
  const char* names[] = {"", "Rope", "Minor potion", "Medium potion", "Major potion"};
  ForEachBandRoll(kItemTable, [&](int level, const Band& b, int roll, Face face) {
    RGTreasure t(level);
    std::vector<int> script = {roll};
    for (int d : Dice(b, face)) script.push_back(d);
    ScriptDice(100, script);
    t.RollItems(level);
    platform::ClearRandomScript();
    const int count = b.what == 0 ? 0 : Amount(b, face);
    ASSERT_EQ(t.items.Count(), count);
    if (count) {
      EXPECT_EQ(t.items[0].name, names[b.what]);
    }
  });
}

// Above level 20 a treasure is the level 20 row and, besides whatever that row
// gives, 1, 2, 4, 6, 9, 12, 17, 23, 31 or 42 major items for levels 21 to 30.
TEST_F(TreasureTest, LevelsPastTheTablesUseTheirLastRows) {
  struct Case {
    int level, roll, medium, major;
  } cases[] = {
      {21, 26, 1, 1},    // 26-65: 1d4 medium, and one major for level 21
      {25, 65, 1, 9},    // the same band and nine majors for level 25
      {25, 66, 0, 10},   // 66-100: 1d3 major, and nine more
      {25, 25, 0, 9},    // nothing on the row, the nine majors still
      {30, 66, 0, 43},   // forty-two majors for level 30
      {31, 26, 1, 42},   // past 30 as 30
      {0, 100, 0, 43},   // level 0 as 30
      {20, 25, 0, 0},    // level 20 itself adds none
      {22, 1, 0, 2},
      {23, 1, 0, 4},
      {24, 1, 0, 6},
      {26, 1, 0, 12},
      {27, 1, 0, 17},
      {28, 1, 0, 23},
      {29, 1, 0, 31},
  };
  for (const Case& c : cases) {
    RGTreasure t(c.level);
    ScriptDice(100, {c.roll, 1});
    t.RollItems(c.level);
    platform::ClearRandomScript();
    const std::vector<std::string> names = ItemNames(t);
    ASSERT_EQ(t.items.Count(), c.medium + c.major) << c.level << " " << c.roll;
    EXPECT_EQ(std::count(names.begin(), names.end(), "Medium potion"), c.medium) << c.level << " " << c.roll;
    EXPECT_EQ(std::count(names.begin(), names.end(), "Major potion"), c.major) << c.level << " " << c.roll;
  }
  // A reduced items factor that takes the roll away takes the majors with it.
  RGTreasure reduced(25);
  reduced.SetItems(true, 1);
  ScriptDice(100, {66, 26});
  reduced.RollItems(25);
  EXPECT_TRUE(reduced.items.Empty());
  platform::ClearRandomScript();
  // Coins and goods of levels 0 and above 20 use the row of level 20.
  for (int level : {0, 25}) {
    RGTreasure t(level);
    ScriptDice(100, {66, 1, 1, 1, 1, 3, 1, 1, 1, 1, 1, 1, 1});
    t.RollCoins(level);
    ASSERT_EQ(t.coins.Count(), 1);
    EXPECT_EQ(t.coins[0].UnitValue, 1000);
    EXPECT_EQ(t.coins[0].Count, 400);
    platform::ClearRandomScript();
  }
}

TEST_F(TreasureTest, GemAndArtValuesByRoll) {
  struct Case {
    int roll, count, sides, mult;
  } gems[] = {{1, 4, 4, 1},     {25, 4, 4, 1},    {26, 2, 4, 10},   {50, 2, 4, 10},  {51, 4, 4, 10},
              {70, 4, 4, 10},   {71, 2, 4, 100},  {90, 2, 4, 100},  {91, 4, 4, 100}, {99, 4, 4, 100},
              {100, 2, 4, 1000}},
    art[] = {{1, 1, 10, 10},   {10, 1, 10, 10},  {11, 3, 6, 10},   {25, 3, 6, 10},   {26, 1, 6, 100},
             {40, 1, 6, 100},  {41, 1, 10, 100}, {50, 1, 10, 100}, {51, 2, 6, 100},  {60, 2, 6, 100},
             {61, 3, 6, 100},  {70, 3, 6, 100},  {71, 4, 6, 100},  {80, 4, 6, 100},  {81, 5, 6, 100},
             {85, 5, 6, 100},  {86, 1, 4, 1000}, {90, 1, 4, 1000}, {91, 1, 6, 1000}, {95, 1, 6, 1000},
             {96, 2, 4, 1000}, {99, 2, 4, 1000}, {100, 2, 6, 1000}};
  for (const Case& c : gems) {
    std::vector<int> script = {c.roll};
    script.insert(script.end(), static_cast<std::size_t>(c.count), c.sides);
    ScriptDice(100, script);
    EXPECT_EQ(RollGemValue(), c.count * c.sides * c.mult) << "gem " << c.roll;
    EXPECT_EQ(platform::ScriptedValuesLeft(), 0u);
  }
  for (const Case& c : art) {
    std::vector<int> script = {c.roll};
    script.insert(script.end(), static_cast<std::size_t>(c.count), c.sides);
    ScriptDice(100, script);
    EXPECT_EQ(RollArtValue(), c.count * c.sides * c.mult) << "art " << c.roll;
    EXPECT_EQ(platform::ScriptedValuesLeft(), 0u);
  }
}

// ---- factors and generation ----

TEST_F(TreasureTest, CoinsFactorScalesTheAmount) {
  struct Case {
    int factor, gold;
  } cases[] = {{1, 7}, {2, 35}, {3, 70}, {4, 140}, {5, 210}, {9, 70}};
  for (const Case& c : cases) {
    RGTreasure t(1);
    t.SetCoins(true, c.factor);
    ScriptDice(8, {53, 3, 4});  // level 1 gold: 2d8 x 10 = 70
    t.RollCoins(1);
    ASSERT_EQ(t.coins.Count(), 1) << c.factor;
    EXPECT_EQ(t.coins[0].Count, c.gold) << c.factor;
  }
}

// "25%", "50%" and "75%" give goods or items in 25, 50 and 75 of 100 treasures: a
// second d% of at most 25, 50 or 75 keeps the first roll, a higher one takes it away.
TEST_F(TreasureTest, ReducedFactorsTakeASecondPercentRoll) {
  struct Case {
    int factor, second;
    bool kept;
  } cases[] = {{1, 1, true},  {1, 25, true},  {1, 26, false}, {1, 100, false}, {2, 50, true},
               {2, 51, false}, {3, 75, true},  {3, 76, false}, {4, 100, true},  {4, 1, true}};
  for (const Case& c : cases) {
    for (int first : {1, 100}) {  // whatever the first roll was
      RGTreasure t(1);
      t.SetGoods(true, c.factor);
      // Factor 4 takes no second roll: the next d% is the art object's value.
      ScriptDice(100, {first, c.second, 1, 1});
      t.RollGoods(1);
      platform::ClearRandomScript();
      EXPECT_EQ(!t.artwork.Empty(), c.kept && first == 100) << c.factor << " " << c.second;
    }
    RGTreasure t(1);
    t.SetItems(true, c.factor);
    ScriptDice(100, {100, c.second});
    t.RollItems(1);
    platform::ClearRandomScript();
    EXPECT_EQ(t.items.Count(), c.kept ? 1 : 0) << c.factor << " " << c.second;
  }
}

TEST_F(TreasureTest, GenerateRollsEachPartAsTheFactorsSay) {
  RGTreasure t(1);
  t.SetCoins(true, 3);
  t.SetGoods(true, 6);  // three goods rolls, each with its own d%
  t.SetItems(true, 5);  // two item rolls
  // coins: 96 1d4x10 platinum; goods: three art objects; items: two minor potions.
  // Each potion's two d1 rolls take a value of their own.
  ScriptDice(100, {96, 2, 100, 1, 1, 100, 1, 2, 100, 1, 3, 100, 1, 1, 100, 1, 1});
  t.Generate(0, true, true, true);
  EXPECT_EQ(platform::ScriptedValuesLeft(), 0u);
  EXPECT_EQ(t.level, 1);
  EXPECT_TRUE(t.generated);
  EXPECT_EQ(t.coins.GetTotalValue(), 20000);
  EXPECT_EQ(t.artwork.Count(), 3);
  EXPECT_EQ(t.artwork.GetTotalValue(), (10 + 20 + 30) * 100);
  EXPECT_EQ(ItemNames(t), (std::vector<std::string>{"Minor potion", "Minor potion"}));

  // Zero factors and switched-off parts roll nothing.
  RGTreasure none(4);
  none.SetCoins(true, 0);
  none.SetGoods(false, 4);
  none.SetItems(true, 0);
  none.Generate(0, true, true, true);
  EXPECT_EQ(platform::ScriptedValuesLeft(), 0u);
  EXPECT_EQ(none.TotalValue(), 0);
  EXPECT_TRUE(none.generated);
}

TEST_F(TreasureTest, ARerollOfCoinsKeepsGoodsAndItems) {
  RGTreasure t(0);
  ScriptDice(100, {1, 1, 1});  // nothing at level 1 for all three
  t.Generate(0, true, true, true);
  EXPECT_EQ(t.level, 1);

  t.gems.Add(RGCoin(1, "Gem", 5000));
  t.items.Add(RGMagicItem("Kept"));
  ScriptDice(6, {15, 2});  // level 1 copper: 1d6 x 1,000
  t.Generate(0, false, true, false);
  EXPECT_EQ(platform::ScriptedValuesLeft(), 0u);
  EXPECT_EQ(t.coins.GetTotalValue(), 2000);
  EXPECT_EQ(t.gems.Count(), 1);
  EXPECT_EQ(ItemNames(t), (std::vector<std::string>{"Kept"}));

  ScriptDice(6, {15, 3});  // rolled coins are never merged into present entries
  t.Generate(0, false, true, false);
  EXPECT_EQ(t.coins.Count(), 2);

  ScriptDice(100, {1, 1, 1});
  t.Generate(7, true, true, true);  // fresh empties everything
  EXPECT_EQ(t.level, 7);
  EXPECT_EQ(t.TotalValue(), 0);
  EXPECT_TRUE(t.items.Empty());
}

TEST_F(TreasureTest, MundaneItemsAreGivenUpAfterTenFailures) {
  gConfigData->MagicTables.FindTable("Mundane Items")->dieSides = 100;
  std::vector<int> script = {50, 4};                 // level 4 mundane: 1d4 = 4
  script.insert(script.end(), 10, 100);               // ten rolls beyond the weights
  script.push_back(1);                                // never used
  ScriptDice(100, script);
  RGTreasure t(4);
  t.RollItems(4);
  EXPECT_TRUE(t.items.Empty());
  EXPECT_EQ(platform::ScriptedValuesLeft(), 1u);

  platform::ClearRandomScript();
  // Failures between successes are retried; a rope takes two d1 rolls.
  ScriptDice(100, {50, 3, 100, 1, 1, 100, 1, 1, 1, 1});
  RGTreasure u(4);
  u.RollItems(4);
  EXPECT_EQ(ItemNames(u), (std::vector<std::string>{"Rope", "Rope", "Rope"}));
}

TEST_F(TreasureTest, AMissingCoinKindIsPaidInADividingCoin) {
  gConfigData->Coins.Clear();
  AddCoin("Copper Piece", 1, "CP");
  AddCoin("Gold Piece", 100, "GP");
  RGTreasure t(1);
  ScriptDice(8, {30, 5});  // level 1 silver: 1d8 x 100 = 500 sp
  t.RollCoins(1);
  ASSERT_EQ(t.coins.Count(), 1);
  EXPECT_EQ(t.coins[0].UnitValue, 1);
  EXPECT_EQ(t.coins[0].Count, 5000);

  gConfigData->Coins.Clear();
  ScriptDice(8, {30, 5});
  t.RollCoins(1);  // no coin types at all: the coins cannot be made
  EXPECT_EQ(t.coins.Count(), 1);
}

// ---- value, text and RTF ----

TEST_F(TreasureTest, TheCoinsPurseIsReadAsChange) {
  platform::TaggedReader in(
      "2 0 1 3 1 4 1 4 1 extra\n<coins>\n<coin>\nCopper Piece\n1 250\n<\\coin>\n<\\coins>\n"
      "<coins>\n<\\coins>\n<coins>\n<\\coins>\n<coins>\n<\\coins>\n<magic items>\n<\\magic items>\n<\\treasure>\n");
  RGTreasure t;
  t.ReadText(in);
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(t.level, 2);
  ASSERT_EQ(t.coins.Count(), 2);
  EXPECT_EQ(t.coins.Format(true), "2 GP and 5 SP");
}

TEST_F(TreasureTest, TextRoundTripKeepsNumbersPursesAndItems) {
  RGTreasure t(12);
  t.findDc = 25;
  t.SetCoins(false, 5);
  t.SetGoods(true, 1);
  t.SetItems(false, 6);
  t.generated = true;
  t.levelFixed = true;  // not stored
  RGCoin gold(*gConfigData->Coins.FindByValue(100));
  gold.Count = 5;
  t.coins.Add(gold);  // the purse is already change: it reads back as it is
  RGCoin platinum(*gConfigData->Coins.FindByValue(1000));
  platinum.Count = 3;
  t.coins.Add(platinum);
  RGCoin gem = Valuable("Gem", 5000);
  gem.SetPlural("Gems");
  t.gems.Add(gem);
  t.gems.Add(gem);
  t.artwork.Add(Valuable("Artwork", 12000));
  t.mundane.Add(Valuable("Silk", 300));
  RGMagicItem sword("Longsword");
  sword.objectName = "Longsword";
  sword.bonus = 2;
  t.items.Add(sword);

  const std::string text = Text(t);
  platform::TaggedReader in(text);
  in.ReadLine();
  RGTreasure back;
  back.ReadText(in);
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(Text(back), text);
  EXPECT_EQ(back.level, 12);
  EXPECT_EQ(back.findDc, 25);
  EXPECT_FALSE(back.rollCoins);
  EXPECT_EQ(back.coinsFactor, 5);
  EXPECT_TRUE(back.rollGoods);
  EXPECT_EQ(back.goodsFactor, 1);
  EXPECT_FALSE(back.rollItems);
  EXPECT_EQ(back.itemsFactor, 6);
  EXPECT_TRUE(back.generated);
  EXPECT_FALSE(back.levelFixed);
  EXPECT_EQ(back.gems.Count(), 2);
  EXPECT_EQ(back.TotalValue(), t.TotalValue());
  EXPECT_EQ(back.items[0].GetDisplayName(), "+2 Longsword");
}

TEST_F(TreasureTest, RtfListsTheTreasureInItsOrder) {
  RGTreasure empty(3);
  empty.items.Add(RGMagicItem("Worthless"));
  EXPECT_EQ(empty.WriteRtf(), "");

  RGTreasure t(5);
  RGCoin gold(*gConfigData->Coins.FindByValue(100));
  gold.Count = 3;
  t.coins.Add(gold);
  t.gems.Add(RGCoin(1, "Gem", 100));
  RGMagicItem potion("Potion {of} Healing");
  potion.cost = 5000;
  t.items.Add(potion);
  EXPECT_EQ(t.WriteRtf(),
            "\\b Treasure Level: \\b0 5 \\par\n"
            "3 Gold Pieces (worth 3 GP) \\par\n"
            "1 Gem (worth 1 GP) \\par\r\r\r"
            "Potion \\{of\\} Healing \\par \r");

  t.findDc = 20;
  EXPECT_EQ(t.WriteRtf().rfind("\\b Treasure Level: \\b0 5 \\par\n\\b Find DC: \\b0 20 \\par\n3 Gold", 0), 0u);
}

TEST_F(TreasureTest, RemoveCoinByTextSearchesThePursesInOrder) {
  RGTreasure t(1);
  RGCoin gold(*gConfigData->Coins.FindByValue(100));
  gold.Count = 2;
  t.coins.Add(gold);
  t.gems.Add(RGCoin(1, "Gem", 100));
  t.artwork.Add(RGCoin(1, "Gem", 100));
  EXPECT_TRUE(t.RemoveCoinByText("1 GEM (worth 1 GP)"));
  EXPECT_TRUE(t.gems.Empty());
  EXPECT_EQ(t.artwork.Count(), 1);
  EXPECT_FALSE(t.RemoveCoinByText("9 Gems (worth 9 GP)"));
  EXPECT_TRUE(t.RemoveCoinByText("2 Gold Pieces (worth 2 GP)"));
  EXPECT_TRUE(t.coins.Empty());
}

// A rolled hoard holds its gems and art objects in ascending worth, the order in
// which a saved treasure reads back, so saving it again writes the same file.
TEST_F(TreasureTest, RolledPursesAreKeptInAscendingWorth) {
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    platform::SeedRandom(seed);
    RGTreasure t(20);
    t.SetGoods(true, 6);  // three goods rolls
    t.Generate(20, true, true, true);
    for (const RGCoins* purse : {&t.coins, &t.gems, &t.artwork}) {
      EXPECT_TRUE(std::is_sorted(purse->Items.begin(), purse->Items.end(),
                                 [](const RGCoin& a, const RGCoin& b) { return a.UnitValue < b.UnitValue; }))
          << "seed " << seed;
    }
  }
}

// A roll added by hand keeps everything already in the treasure: a d2 of 1 rolls
// coins, of 2 goods; the purses are shown coins first, then gems, art, mundane.
TEST_F(TreasureTest, AMundaneRollAddedByHandKeepsThePurses) {
  RGTreasure t(1);
  RGCoin gold(*gConfigData->Coins.FindByValue(100));
  gold.Count = 2;
  t.coins.Add(gold);
  t.items.Add(RGMagicItem("Kept"));

  // d2 2: goods; d% 93 at level 1 is one gem; d% 10 gives 4d4 gp: 1+2+3+4.
  ScriptDice(100, {2, 93, 10, 1, 2, 3, 4});
  t.AddMundaneRoll(RGTreasure::MundaneRoll::Random);
  EXPECT_EQ(platform::ScriptedValuesLeft(), 0u);
  EXPECT_EQ(t.coins.GetTotalValue(), 200);
  ASSERT_EQ(t.gems.Count(), 1);
  EXPECT_EQ(t.gems.GetTotalValue(), 1000);
  EXPECT_EQ(ItemNames(t), (std::vector<std::string>{"Kept"}));
  EXPECT_TRUE(t.generated);

  // Coins chosen: d% 15 at level 1 is 1d6 x 1,000 copper; a 2 adds 2,000 cp.
  ScriptDice(100, {15, 2});
  t.AddMundaneRoll(RGTreasure::MundaneRoll::Coins);
  EXPECT_EQ(platform::ScriptedValuesLeft(), 0u);
  EXPECT_EQ(t.coins.GetTotalValue(), 2200);
  EXPECT_EQ(t.gems.Count(), 1);

  // d2 1: coins, and nothing at d% 1.
  ScriptDice(100, {1, 1});
  t.AddMundaneRoll(RGTreasure::MundaneRoll::Random);
  EXPECT_EQ(platform::ScriptedValuesLeft(), 0u);
  EXPECT_EQ(t.coins.GetTotalValue(), 2200);

  t.artwork.Add(RGCoin(1, "Artwork", 5000));
  const std::vector<std::string> lines = t.PurseLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2], t.gems.Items[0].Format(true));
  EXPECT_EQ(lines[3], "1 Artwork (worth 5 PP)");  // 5,000 cp
  // Every shown line is what removing by text finds.
  for (const std::string& line : lines) EXPECT_TRUE(t.RemoveCoinByText(line)) << line;
  EXPECT_EQ(t.TotalValue(), 0);
}
