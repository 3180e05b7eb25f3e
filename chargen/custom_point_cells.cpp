/*
 * Maps the custom point grid's columns onto RGCustomPoint fields: three text columns, two bound
 * columns and five flag columns. Display, storing, toggling and sorting all share the helpers
 * below. The text and bound lookups return pointers into the point, so one lookup serves both
 * reading and writing.
 */
#include "chargen/custom_point_cells.h"

#include <array>

#include "chargen/custom_points.h"
#include "platform/case_fold.h"
#include "rules/text_utils.h"

namespace {

// Indexed by CustomPointColumn value, so this order must match the enum.
constexpr std::array<CustomPointColumnInfo, kPointColumnCount> kCustomPointColumns{{
    {"Point", 200},
    {"Abbrev", 75},
    {"Source", 100},
    {"Min", 50},
    {"Max", 50},
    {"User Adjust", 100},
    {"Open Content", 100},
    {"Activated", 100},
    {"Life", 75},
    {"Defense", 75},
}};

int CustomPointFlagOfColumn(int column) {
  // Flag columns map in order onto bits: column 5 gives 0x01 (kUserAdjust), column 8 gives 0x08
  // (kLife) and column 9 gives 0x10 (kDefense). Every other column gives 0, which callers read as
  // "not a flag column".
  return column >= kPointColUserAdjust && column <= kPointColDefense ? 1 << (column - kPointColUserAdjust) : 0;
}

std::string* CustomPointTextField(RGCustomPoint& point, int column) {
  switch (column) {
    case kPointColName:
      return &point.Name;
    case kPointColAbbrev:
      return &point.Abbreviation;
    case kPointColSource:
      return &point.Source;
    default:
      return nullptr;
  }
}

int* CustomPointBoundField(RGCustomPoint& point, int column) {
  return column == kPointColMin ? &point.Minimum : (column == kPointColMax ? &point.Maximum : nullptr);
}

}  // namespace

const CustomPointColumnInfo& CustomPointColumnAt(int column) {
  static const CustomPointColumnInfo none{"", 0};
  // A column out of range gets an empty title and zero width instead of an out-of-bounds read.
  return column >= 0 && column < kPointColumnCount ? kCustomPointColumns[static_cast<std::size_t>(column)] : none;
}

std::string CustomPointCellText(const RGCustomPoint& point, int column) {
  // The cast only lets the shared pointer lookups run; this function reads through them and never
  // writes.
  auto& editable = const_cast<RGCustomPoint&>(point);
  if (const std::string* text = CustomPointTextField(editable, column)) return *text;
  if (const int* bound = CustomPointBoundField(editable, column)) return std::to_string(*bound);
  if (const int flag = CustomPointFlagOfColumn(column)) return point.Has(flag) ? "Yes" : "No";
  return {};
}

std::optional<std::string> StoreCustomPointCell(RGCustomPoint& point, int column, std::string_view text) {
  if (std::string* field = CustomPointTextField(point, column)) {
    *field = text.empty() ? "None" : std::string(text);
    return *field;
  }
  if (int* bound = CustomPointBoundField(point, column)) {
    *bound = LeadingNumber(text);
    return std::to_string(*bound);
  }
  return std::nullopt;
}

bool ToggleCustomPointFlag(RGCustomPoint& point, int column) {
  const int flag = CustomPointFlagOfColumn(column);
  if (!flag) return false;
  point.Flags ^= flag;
  return true;
}

int CompareCustomPointsBy(const RGCustomPoint& a, const RGCustomPoint& b, int column) {
  // Returns -1 when the first value is larger, so bound columns sort largest first.
  auto largestFirst = [](int x, int y) { return x > y ? -1 : (x < y ? 1 : 0); };
  switch (column) {
    case kPointColAbbrev:
      return platform::CompareNoCase(a.Abbreviation, b.Abbreviation);
    case kPointColSource:
      return platform::CompareNoCase(a.Source, b.Source);
    case kPointColMin:
      return largestFirst(a.Minimum, b.Minimum);
    case kPointColMax:
      return largestFirst(a.Maximum, b.Maximum);
    default:
      return platform::CompareNoCase(a.Name, b.Name);
  }
}
