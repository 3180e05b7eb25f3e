#pragma once
// The rules of the coin types table: what each column shows, what an edited
// cell stores, the switches, a new coin type and the order of a sorted column.
#include <string>

class RGCoin;

enum CoinTypeColumn : int {
  kCoinNameColumn = 0,
  kCoinAbbreviationColumn = 1,
  kCoinPluralColumn = 2,
  kCoinValueColumn = 3,
  kCoinDefaultColumn = 4,
  kCoinCombineColumn = 5,
};
inline constexpr int kCoinTypeColumnCount = 6;
inline constexpr int kHighestCoinUnitValue = 9999999;

// "New Piece" ("NP", "New Pieces") worth 1, combining, not the default.
RGCoin NewCoinType();
std::string CoinTypeCellText(const RGCoin& coin, int column);
// Stores an edited text cell (name, abbreviation, plural: an empty text stores
// "None"; value: the leading digits, held to 0 .. kHighestCoinUnitValue, an
// empty text 0) and answers what the cell then shows.
std::string StoreCoinTypeCell(RGCoin& coin, int column, const std::string& text);
// Flips the default or combine switch; false for another column.
bool ToggleCoinTypeSwitch(RGCoin& coin, int column);
// The order of a sorted column: ascending puts texts from A to Z and unit
// values from the highest down; the switch columns hold every two rows equal.
bool CoinTypeSortsBefore(const RGCoin& a, const RGCoin& b, int column, bool ascending);
