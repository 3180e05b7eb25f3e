/*
 * Holds the coin type grid's per-column rules: the text each cell shows, how typed text is stored
 * back, the two Yes/No switches, and the sort order. Text columns store "None" for empty input.
 * The value column clamps numbers to 0 through kHighestCoinUnitValue. The value sort puts larger
 * values first when ascending.
 */
#include "editors/coin_type_editing.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/case_fold.h"
#include "rules/coins.h"

RGCoin NewCoinType() {
  RGCoin coin(0, "New Piece", 1);
  coin.Plural = "New Pieces";
  coin.Abbreviation = "NP";
  coin.IsDefault = false;
  coin.Combine = true;
  return coin;
}

std::string CoinTypeCellText(const RGCoin& coin, int column) {
  switch (column) {
    case kCoinNameColumn:
      return coin.GetName();
    case kCoinAbbreviationColumn:
      return coin.GetAbbreviation();
    case kCoinPluralColumn:
      return coin.GetPluralName();
    case kCoinValueColumn:
      return std::to_string(coin.UnitValue);
    case kCoinDefaultColumn:
      return coin.IsDefault ? "Yes" : "No";
    case kCoinCombineColumn:
      return coin.Combine ? "Yes" : "No";
    default:
      return {};
  }
}

std::string StoreCoinTypeCell(RGCoin& coin, int column, const std::string& text) {
  // The "None" substitute serves only the text columns; the value column reads the original text.
  const std::string stored = text.empty() ? std::string("None") : text;
  switch (column) {
    case kCoinNameColumn:
      coin.SetName(stored);
      return stored;
    case kCoinAbbreviationColumn:
      coin.SetAbbreviation(stored);
      return stored;
    case kCoinPluralColumn:
      coin.SetPlural(stored);
      return stored;
    case kCoinValueColumn: {
      if (text.empty()) {
        coin.UnitValue = 0;
        return "0";
      }
      // Read wide and held to the spinner's range, so a long number never wraps.
      const long long number = std::strtoll(text.c_str(), nullptr, 10);
      coin.UnitValue = static_cast<int>(std::clamp<long long>(number, 0, kHighestCoinUnitValue));
      return std::to_string(coin.UnitValue);
    }
    default:
      // Other columns, the Yes/No switches among them, leave the coin alone and echo the text. The
      // switches change only through ToggleCoinTypeSwitch.
      return text;
  }
}

bool ToggleCoinTypeSwitch(RGCoin& coin, int column) {
  if (column == kCoinDefaultColumn) {
    coin.IsDefault = !coin.IsDefault;
    return true;
  }
  if (column == kCoinCombineColumn) {
    coin.Combine = !coin.Combine;
    return true;
  }
  return false;
}

bool CoinTypeSortsBefore(const RGCoin& a, const RGCoin& b, int column, bool ascending) {
  int order = 0;
  switch (column) {
    case kCoinNameColumn:
      order = platform::CompareNoCase(a.GetName(), b.GetName());
      break;
    case kCoinAbbreviationColumn:
      order = platform::CompareNoCase(a.GetAbbreviation(), b.GetAbbreviation());
      break;
    case kCoinPluralColumn:
      order = platform::CompareNoCase(a.GetPluralName(), b.GetPluralName());
      break;
    case kCoinValueColumn:
      // Numbers run the other way: the highest first when ascending.
      order = a.UnitValue > b.UnitValue ? -1 : (a.UnitValue < b.UnitValue ? 1 : 0);
      break;
    default:
      // Columns without an order give false both ways, so every pair counts as equal.
      return false;
  }
  // Descending flips the test rather than negating the result, so equal values never sort before
  // each other in either direction.
  return ascending ? order < 0 : order > 0;
}
