/*
 * Checks the average-treasure text, which adds a whole gold figure only from 100 copper on.
 */
#include "dungeons/treasure_balance.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TreasureBalanceTest, GoldIsToldFromOneGoldPieceOn) {
  const struct {
    int copper;
    std::string text;
  } cases[] = {
      {0, "Average treasure per encounter: 0 CP"},
      {99, "Average treasure per encounter: 99 CP"},
      {100, "Average treasure per encounter: 100 CP (1 GP)"},
      {250, "Average treasure per encounter: 250 CP (2 GP)"},
      {123456, "Average treasure per encounter: 123456 CP (1234 GP)"},
  };
  // The gold figure is truncated: 250 CP shows 2 GP and 123456 CP shows 1234 GP.
  for (const auto& c : cases) EXPECT_EQ(TreasureBalanceText(c.copper), c.text) << c.copper;
}

}  // namespace
