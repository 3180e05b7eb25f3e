#pragma once
// What the custom point editor's grid shows of a definition in each column, how
// a typed cell is stored back, which flag a column switches, and how rows sort.
#include <optional>
#include <string>
#include <string_view>

class RGCustomPoint;

enum CustomPointColumn : int {
  kPointColName = 0,
  kPointColAbbrev = 1,
  kPointColSource = 2,
  kPointColMin = 3,
  kPointColMax = 4,
  kPointColUserAdjust = 5,  // the flag columns run to kPointColDefense in bit order
  kPointColLife = 8,
  kPointColDefense = 9,
  kPointColumnCount = 10,
};

struct CustomPointColumnInfo {
  const char* title;
  int width;
};
const CustomPointColumnInfo& CustomPointColumnAt(int column);

// The bounds a typed minimum or maximum is offered within.
inline constexpr int kCustomPointBoundLimit = 1000;

std::string CustomPointCellText(const RGCustomPoint& point, int column);
// Stores a typed name, abbreviation or source ("None" for an empty text) or bound
// (its leading number; 0 for an empty text). The text the cell shows afterwards;
// none for the other columns.
std::optional<std::string> StoreCustomPointCell(RGCustomPoint& point, int column, std::string_view text);
// Inverts the flag of a flag column; false for any other column.
bool ToggleCustomPointFlag(RGCustomPoint& point, int column);
// Below 0 when `a` comes first ascending: names, abbreviations and sources A to Z
// ignoring case, bounds from the largest down, the flag columns by name.
int CompareCustomPointsBy(const RGCustomPoint& a, const RGCustomPoint& b, int column);
