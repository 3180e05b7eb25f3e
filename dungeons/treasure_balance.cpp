/*
 * Formats the mean treasure in copper and adds whole gold by integer division; e.g. 250 gives "250
 * CP (2 GP)".
 */
#include "dungeons/treasure_balance.h"

namespace {
constexpr int kCopperPerGold = 100;
}  // namespace

std::string TreasureBalanceText(int averageCopper) {
  std::string text = "Average treasure per encounter: " + std::to_string(averageCopper) + " CP";
  if (averageCopper >= kCopperPerGold) text += " (" + std::to_string(averageCopper / kCopperPerGold) + " GP)";
  return text;
}
