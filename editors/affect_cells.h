#pragma once
// What the affects grid shows of an affect in each column, how a typed or chosen
// cell text is stored back into the affect, and how rows compare when sorted.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct RGAffect;

// The columns of the affects grid, in their order.
enum AffectColumn : int {
  kAffectColTarget = 0,
  kAffectColType = 1,
  kAffectColValue = 2,
  kAffectColLevel = 3,
  kAffectColStackAs = 4,
  kAffectColExplanation = 5,
  kAffectColOther = 6,
  kAffectColPrevious = 7,
  kAffectColumnCount = 8,
};

// The column's title and width in pixels.
struct AffectColumnInfo {
  const char* title;
  int width;
};
const AffectColumnInfo& AffectColumnAt(int column);

// The text of the affect's cell in that column; empty for a column outside the grid.
std::string AffectCellText(const RGAffect& affect, int column);

// Stores the text an in-place editor ended with into the affect. The text the
// cell shows afterwards, or none for a column that takes no typed text.
std::optional<std::string> StoreAffectCell(RGAffect& affect, int column, std::string_view text);

// How two affects compare by a column: below 0 when `a` comes first in the
// ascending direction. Texts run A to Z ignoring case, numbers from the largest
// down; the columns without an order compare equal.
int CompareAffectsBy(const RGAffect& a, const RGAffect& b, int column);

// The names the Type drop-down offers: every type name up to the table's end
// mark, without the retired ones.
const std::vector<std::string>& AffectTypeChoices();
// The Level drop-down: "None", then "1" to "70".
const std::vector<std::string>& AffectLevelChoices();
