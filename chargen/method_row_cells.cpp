/*
 * Maps the point method grid's thirteen columns onto an RGPointMethod. Titles, widths and editor
 * ranges come from a fixed table, the number columns reach their field through MethodRowNumber,
 * and the stat and Other columns are handled as text. StoreMethodRowCell writes an edited cell
 * into the row and returns what the cell then shows.
 */
#include "chargen/method_row_cells.h"

#include <array>

#include "chargen/point_methods.h"
#include "rules/rg_strings.h"
#include "rules/text_utils.h"

namespace {

// Entries are title, width, low, high, in column order; the stat entry must sit at 8 and Other at
// 12, matching the enum and MethodRowNumber.
constexpr std::array<MethodColumnInfo, kMethodColumnCount> kMethodColumns{{
    {"# Levels", 75, 0, 70},
    {"# Dice", 50, 0, 50},
    {"# Sides", 50, 0, 100},
    {"Modify", 50, 0, 100},
    {"Min Roll", 50, 0, 50},
    {"Max Roll", 50, 0, 50},
    {"Discards", 50, 0, 50},
    {"Mult", 50, 0, 50},
    {"Stat Name", 100, 0, 0},
    {"Mod Mult", 75, 0, 50},
    {"Value Mult", 75, 0, 50},
    {"Bonus Mult", 75, 0, 50},
    {"Other", 75, 0, 0},
}};

}  // namespace

const MethodColumnInfo& MethodColumnAt(int column) {
  static const MethodColumnInfo none{"", 0, 0, 0};
  // A column outside 0..12 gets an empty title, zero width and a 0..0 range.
  return column >= 0 && column < kMethodColumnCount ? kMethodColumns[static_cast<std::size_t>(column)] : none;
}

int* MethodRowNumber(RGPointMethod& row, int column) {
  switch (column) {
    case 0: return &row.Levels;
    case 1: return &row.Dice;
    case 2: return &row.Sides;
    case 3: return &row.Modify;
    case 4: return &row.MinRoll;
    case 5: return &row.MaxRoll;
    case 6: return &row.Discards;
    case 7: return &row.Multiplier;
    case 9: return &row.ModifierMult;
    case 10: return &row.ValueMult;
    case 11: return &row.BonusMult;
    default: return nullptr;
  }
}

std::string MethodRowCellText(const RGPointMethod& row, int column, const RGStrings& statNames) {
  if (column == kMethodColStat)
    return row.Ability >= 0 && row.Ability < statNames.Count() ? statNames[static_cast<std::size_t>(row.Ability)]
                                                               : std::string();
  if (column == kMethodColOther) return row.Other;
  // The const_cast only reuses the column lookup; the field is read and never written.
  const int* number = MethodRowNumber(const_cast<RGPointMethod&>(row), column);
  if (!number) return {};
  // A Levels value of 0 shows as "Starting", 3 as "3".
  return column == kMethodColLevels && *number == 0 ? "Starting" : std::to_string(*number);
}

std::string StoreMethodRowCell(RGPointMethod& row, int column, std::string_view text, const RGStrings& statNames) {
  if (column == kMethodColStat) {
    // The cell keeps the typed text even when IndexOf does not find the name.
    row.Ability = text.empty() ? -1 : statNames.IndexOf(text);
    return std::string(text);
  }
  if (column == kMethodColOther) {
    // An empty Other text is stored and shown as "None".
    row.Other = text.empty() ? "None" : std::string(text);
    return row.Other;
  }
  if (int* number = MethodRowNumber(row, column)) *number = LeadingNumber(text);
  // The shown text is rebuilt from the stored field, so the cell shows the number actually kept.
  return MethodRowCellText(row, column, statNames);
}
