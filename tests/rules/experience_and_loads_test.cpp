// Experience thresholds, loads by Strength and size, money and height texts.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "rules/experience_and_loads.h"

namespace {

TEST(ExperienceAndLoadsTest, ExperienceForLevel) {
  const std::vector<std::pair<int, int>> cases = {{-5, 0}, {0, 0}, {1, 0}, {2, 1000}, {3, 3000},
                                                  {4, 6000}, {20, 190000}, {INT_MAX, INT_MAX}};
  for (const auto& [level, xp] : cases) EXPECT_EQ(ExperienceForLevel(level), xp) << level;
}

TEST(ExperienceAndLoadsTest, CarryingCapacity) {
  struct Case {
    int kind, strength, size, pounds;
  };
  // The medium load is two thirds of the heavy load, rounded down: the rules'
  // table gives Str 3 up to 20 lb., Str 13 up to 100 lb. and Str 18 up to 200 lb.;
  // a Small creature carries three quarters (Str 6: 40 lb., so 30 lb.).
  const std::vector<Case> cases = {
      {kLoadLight, 10, 4, 33},   {kLoadMedium, 10, 4, 66},    {kLoadMedium, 3, 4, 20},
      {kLoadMedium, 13, 4, 100}, {kLoadMedium, 6, 3, 30},     {kLoadLight, 13, 4, 50},
      {kLoadMedium, 18, 4, 200}, {kLoadHeavy, 16, 4, 230},    {kLoadOverHead, 16, 4, 230},
      {kLoadDrag, 18, 4, 1500},  {kLoadHeavy, 18, 3, 225},    {kLoadOffGround, 10, 4, 200},
      {kLoadLight, -1, 4, 130},  {kLoadHeavy, 0, 4, 0},       {kLoadHeavy, 29, 4, 1400},
      // Past the table: ten more points of Strength carry four times as much.
      {kLoadHeavy, 30, 4, 1600}, {kLoadHeavy, 39, 4, 5600},  {kLoadDrag, INT_MAX, 4, INT_MAX},
      // Bigger and smaller creatures, Str 10 (heavy 100 lb., light 33 lb.): Fine
      // an eighth, Diminutive a quarter, Tiny half, Large twice, Huge four times,
      // Gargantuan eight and Colossal sixteen times; a size code past the table as Medium.
      {kLoadHeavy, 10, 0, 12},   {kLoadHeavy, 10, 1, 25},     {kLoadHeavy, 10, 2, 50},
      {kLoadHeavy, 10, 5, 200},  {kLoadLight, 10, 5, 66},     {kLoadHeavy, 10, 6, 400},
      {kLoadHeavy, 10, 7, 800},  {kLoadHeavy, 10, 8, 1600},   {kLoadHeavy, 10, -1, 100},
      {kLoadHeavy, 10, 12, 100},
  };
  for (const auto& k : cases)
    EXPECT_EQ(CarryingCapacity(k.kind, k.strength, k.size), k.pounds) << k.kind << " " << k.strength << " " << k.size;
}

TEST(ExperienceAndLoadsTest, MoneyAndHeight) {
  std::string text;
  FormatCopper(1234, true, text);
  EXPECT_EQ(text, "Money: 12 gp, 3 sp, 4 cp");
  FormatCopper(5, false, text);
  EXPECT_EQ(text, "; Money: 5 cp");
  FormatCopper(100, true, text);
  EXPECT_EQ(text, "Money: 1 gp");
  FormatCopper(0, true, text);
  EXPECT_EQ(text, "Money: ");
  EXPECT_EQ(InchesToFeet(70), 5);
  EXPECT_EQ(InchesRemainder(70), 10);
}

}  // namespace
