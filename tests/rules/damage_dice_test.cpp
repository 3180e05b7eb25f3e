#include "rules/damage_dice.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <vector>

#include "tests/support/vellumar_test.h"

class DamageDiceTest : public VellumarTest {};

TEST_F(DamageDiceTest, ScalesMediumDiceToTheWieldersSize) {
  struct Case {
    int count, sides, size;
    const char* text;
  };
  const Case cases[] = {
      {1, 8, 4, "1d8"},   {1, 8, 5, "2d6"},    {1, 8, 6, "3d6"},   {1, 8, 3, "1d6"},   {1, 8, 2, "1d4"},
      {1, 2, 1, "--"},    {1, 1, 3, "--"},     {2, 6, 3, "1d10"},  {1, 10, 8, "6d8"},  {2, 10, 5, "4d8"},
      {1, 6, 10, "8d6"},  {1, 4, 12, "12d6"},  {1, 12, 9, "12d6"}, {12, 8, 5, "12d8"}, {4, 6, 2, "2d6"},
      {2, 3, 1, "2d3"},   {2, 12, 3, "2d10"},  {3, 6, 3, "2d6"},   {5, 6, 2, "5d6"},   {12, 6, 1, "4d6"},
      {1, 8, INT_MAX, "12d6"}, {1, 8, INT_MIN, "--"}, {1, 6, -5, "--"},
  };
  for (const Case& c : cases) {
    DamageDice dice(c.count, c.sides, 0);
    dice.ScaleToSize(c.size);
    EXPECT_EQ(dice.Format(), c.text) << c.count << "d" << c.sides << " to size " << c.size;
  }
  DamageDice withBonus(1, 8, 3);
  withBonus.ScaleToSize(6);
  EXPECT_EQ(withBonus.Format(), "3d6+3");
}

// Every Medium weapon damage of the SRD made for each size from Fine to
// Colossal. Tiny and Large are the SRD's Table: Tiny and Large Weapon Damage,
// Small the Small column of its weapon tables; Huge, Gargantuan and Colossal
// repeat the Table: Increased Damage By Size from the Large dice (its rows go on
// past 3d6 and 3d8 as 4d6, 6d6, 8d6, 12d6 and 4d8, 6d8, 8d8, 12d8); Diminutive
// and Fine take one row down from the Tiny dice per size ("--": no dice).
TEST_F(DamageDiceTest, AWeaponMadeForAnySizeDealsTheSizeTablesDamage) {
  struct Row {
    int count, sides;
    std::array<const char*, 9> bySize;  // Fine .. Colossal
  };
  const Row rows[] = {
      {1, 2, {"--", "--", "--", "1d1", "1d2", "1d3", "1d4", "1d6", "1d8"}},
      {1, 3, {"--", "--", "1d1", "1d2", "1d3", "1d4", "1d6", "1d8", "2d6"}},
      {1, 4, {"--", "1d1", "1d2", "1d3", "1d4", "1d6", "1d8", "2d6", "3d6"}},
      {1, 6, {"1d1", "1d2", "1d3", "1d4", "1d6", "1d8", "2d6", "3d6", "4d6"}},
      {1, 8, {"1d2", "1d3", "1d4", "1d6", "1d8", "2d6", "3d6", "4d6", "6d6"}},
      {1, 10, {"1d3", "1d4", "1d6", "1d8", "1d10", "2d8", "3d8", "4d8", "6d8"}},
      {1, 12, {"1d4", "1d6", "1d8", "1d10", "1d12", "3d6", "4d6", "6d6", "8d6"}},  // greataxe
      {2, 4, {"1d2", "1d3", "1d4", "1d6", "2d4", "2d6", "3d6", "4d6", "6d6"}},     // falchion, scythe, spiked chain
      {2, 6, {"1d4", "1d6", "1d8", "1d10", "2d6", "3d6", "4d6", "6d6", "8d6"}},    // greatsword
      {2, 8, {"1d6", "1d8", "1d10", "2d6", "2d8", "3d8", "4d8", "6d8", "8d8"}},
      {2, 10, {"1d6", "1d8", "2d6", "2d8", "2d10", "4d8", "6d8", "8d8", "12d8"}},
  };
  for (const Row& row : rows) {
    for (int size = 0; size < 9; ++size) {
      const std::string medium = DamageDice(row.count, row.sides, 0).Format();
      DamageDice dice(row.count, row.sides, 0);
      dice.ScaleToSize(size);
      EXPECT_EQ(dice.Format(), row.bySize[static_cast<std::size_t>(size)]) << medium << " made for size " << size;
      int count = row.count, sides = row.sides;
      ResizeDice(4, size, count, sides);
      EXPECT_EQ(DamageDice(count, sides, 0).Format(), dice.Format()) << medium << " resized to size " << size;
    }
  }
}

// A creature's damage as it grows, by the SRD's table of increased damage by
// size (1d2 to 12d6 and 1d10 to 12d8), and back down the same rows as it shrinks,
// from Medium up (a Large 2d8 is a Medium 1d10, by the weapon table too); below
// Medium the dice go as a Medium weapon's.
TEST_F(DamageDiceTest, CreatureDamageStepsAlongTheSizeTable) {
  const std::vector<std::vector<std::string>> chains = {
      {"1d2", "1d3", "1d4", "1d6", "1d8", "2d6", "3d6", "4d6", "6d6", "8d6", "12d6"},
      {"1d10", "2d8", "3d8", "4d8", "6d8", "8d8", "12d8"},
  };
  auto dice = [](const std::string& text) {
    const std::size_t d = text.find('d');
    return std::pair{std::stoi(text.substr(0, d)), std::stoi(text.substr(d + 1))};
  };
  for (const auto& chain : chains) {
    for (std::size_t from = 0; from < chain.size(); ++from) {
      for (std::size_t to = 0; to < chain.size(); ++to) {
        auto [count, sides] = dice(chain[from]);
        ResizeDice(4 + static_cast<int>(from), 4 + static_cast<int>(to), count, sides);
        EXPECT_EQ(DamageDice(count, sides, 0).Format(), chain[to]) << chain[from] << " to " << chain[to];
      }
    }
  }
  struct Case {
    int from, to, count, sides;
    const char* text;
  };
  const Case cases[] = {
      {5, 2, 3, 6, "1d8"},   // a Large greatsword's 3d6: Medium 2d6, then the Tiny weapon's 1d8
      {6, 3, 3, 8, "1d8"},   // Huge 3d8, Large 2d8, Medium 1d10 (a Large greatclub's 2d8), Small 1d8
      {3, 2, 2, 8, "2d6"},   // a Small weapon's 2d8 (a Medium 2d10) is a Tiny one's 2d6
      {2, 3, 1, 8, "2d6"},   // growing from Tiny takes the row up
      {3, 1, 1, 6, "1d3"},   // and shrinking from Small the rows down
      {8, 8, 3, 7, "3d7"},
      {4, 9, 12, 6, "12d6"},  // past the table's ends, and dice it does not hold, nothing changes further
      {4, 1, 5, 6, "5d6"},
      {INT_MIN, INT_MAX, 1, 1, "12d6"},
      {INT_MAX, INT_MIN, 12, 8, "--"},
  };
  for (const Case& c : cases) {
    int count = c.count, sides = c.sides;
    ResizeDice(c.from, c.to, count, sides);
    EXPECT_EQ(DamageDice(count, sides, 0).Format(), c.text) << c.count << "d" << c.sides << " " << c.from << "->" << c.to;
  }
}

// Dice go by the one size table of damage dice (the SRD's weapon tables and its
// table of increased damage by size), a step at a time.
TEST_F(DamageDiceTest, WeaponDiceStepBySize) {
  struct Case {
    int from, to, count, sides, toCount, toSides;
  } cases[] = {
      {4, 6, 1, 8, 3, 6},    // 1d8, 2d6, 3d6
      {4, 3, 1, 8, 1, 6},
      {4, 5, 1, 10, 2, 8},
      {4, 3, 1, 10, 1, 8},
      {4, 3, 1, 12, 1, 10},
      {4, 5, 1, 12, 3, 6},   // a Large greataxe
      {4, 2, 2, 6, 1, 8},    // a Tiny greatsword
      {4, 2, 2, 8, 1, 10},
      {6, 4, 3, 6, 1, 8},    // 3d6, 2d6, 1d8
      {4, 3, 1, 1, 0, 0},
      {4, 5, 3, 7, 3, 7},    // not in the table: unchanged
      {4, 9, 2, 10, 12, 8},  // the end of the table holds
      {4, 4, 1, 8, 1, 8},    // no step
  };
  for (const Case& c : cases) {
    int count = c.count, sides = c.sides;
    ResizeDice(c.from, c.to, count, sides);
    EXPECT_EQ(count, c.toCount) << c.from << "->" << c.to << " " << c.count << "d" << c.sides;
    EXPECT_EQ(sides, c.toSides) << c.from << "->" << c.to << " " << c.count << "d" << c.sides;
  }
}

TEST_F(DamageDiceTest, FormatShowsTheBonusWithItsSign) {
  struct Case {
    int count, sides, bonus;
    const char* text;
  };
  for (const Case& c : {Case{2, 6, -1, "2d6-1"}, Case{2, 6, 2, "2d6+2"}, Case{1, 6, 0, "1d6"},
                        Case{0, 6, 3, "--"}, Case{2, 0, 0, "--"}, Case{-1, 4, 0, "--"}}) {
    std::string out;
    DamageDice(c.count, c.sides, c.bonus).Format(out);
    EXPECT_EQ(out, c.text);
  }
  EXPECT_EQ(DamageDice().Format(), "1d6");
}

TEST_F(DamageDiceTest, NaturalAttackSumsOverrideTheDice) {
  struct Case {
    int count, sides;                    // current dice
    int bestCount, bestSides, plainCount, plainSides;
    const char* text;
  };
  const Case cases[] = {
      {1, 8, 1, 10, 0, 0, "1d10"},  // 1 x 5 beats 1 x 4
      {2, 6, 1, 10, 0, 0, "2d6"},   // 1 x 5 does not beat 2 x 3
      {1, 8, 2, 4, 0, 0, "1d8"},    // equal is not better
      {1, 8, 0, 0, 0, 0, "1d8"},
      {1, 8, 1, 10, 2, 4, "2d4"},   // plain dice replace whatever Best-of did
      {1, 8, 0, 0, 3, 0, "1d8"},    // both plain sums must be above 0
      {1, 8, 0, 0, 0, 6, "1d8"},
      {1, 3, 5, 1, 0, 0, "1d3"},    // halves truncate: 5 x 0 is no gain
  };
  for (const Case& c : cases) {
    DamageDice dice(c.count, c.sides, 2);
    dice.ApplyNaturalAttackSums(c.bestCount, c.bestSides, c.plainCount, c.plainSides);
    EXPECT_EQ(dice.DiceBonus, 2);
    DamageDice shown(dice.DiceCount, dice.DiceSides, 0);
    EXPECT_EQ(shown.Format(), c.text);
  }
}

// The SRD 3.5 monk table: Small, Medium and Large monks at levels 1-3, 4-7,
// 8-11, 12-15, 16-19 and 20.
TEST_F(DamageDiceTest, AMonksUnarmedStrikeFollowsTheMonkTable) {
  const char* const small[] = {"1d4", "1d6", "1d8", "1d10", "2d6", "2d8"};
  const char* const medium[] = {"1d6", "1d8", "1d10", "2d6", "2d8", "2d10"};
  const char* const large[] = {"1d8", "2d6", "2d8", "3d6", "3d8", "4d8"};
  const auto band = [](int level) {
    return level < 4 ? 0 : level < 8 ? 1 : level < 12 ? 2 : level < 16 ? 3 : level < 20 ? 4 : 5;
  };
  for (int level = 1; level <= 20; ++level) {
    const int b = band(level);
    EXPECT_EQ(MonkUnarmedDamage(level, 3).Format(), small[b]) << "Small, level " << level;
    EXPECT_EQ(MonkUnarmedDamage(level, 4).Format(), medium[b]) << "Medium, level " << level;
    EXPECT_EQ(MonkUnarmedDamage(level, 5).Format(), large[b]) << "Large, level " << level;
    EXPECT_EQ(UnarmedStrikeDamage(level, 4, false).Format(), medium[b]);
  }
  // The older edition's rules keep their own table.
  EXPECT_EQ(UnarmedStrikeDamage(12, 4, true).Format(), "1d12");
  EXPECT_EQ(UnarmedStrikeDamage(20, 3, true).Format(), "2d6");
  EXPECT_EQ(UnarmedStrikeDamage(20, 5, true).Format(), "1d20");
}

// The older edition's table.
TEST_F(DamageDiceTest, UnarmedDamageByLevelAndSize) {
  struct Case {
    int level;
    int smallCount, smallDie;
    int mediumCount, mediumDie;
  };
  const Case cases[] = {
      {0, 1, 4, 1, 6},   {3, 1, 4, 1, 6},   {4, 1, 6, 1, 8},   {7, 1, 6, 1, 8},   {8, 1, 8, 1, 10},
      {11, 1, 8, 1, 10}, {12, 1, 10, 1, 12}, {15, 1, 10, 1, 12}, {16, 2, 6, 1, 20}, {40, 2, 6, 1, 20},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UnarmedDamageDiceCount(c.level, 3), c.smallCount) << c.level;
    EXPECT_EQ(UnarmedDamageDieSize(c.level, 3), c.smallDie) << c.level;
    EXPECT_EQ(UnarmedDamageDiceCount(c.level, 4), c.mediumCount) << c.level;
    EXPECT_EQ(UnarmedDamageDieSize(c.level, 4), c.mediumDie) << c.level;
    EXPECT_EQ(UnarmedDamageDieSize(c.level, 6), c.mediumDie) << "every other size as medium";
  }
}
