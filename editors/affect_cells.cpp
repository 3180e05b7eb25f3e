/*
 * Maps an RGAffect's fields to and from the text of a grid's columns. Each column has a title and
 * width, a cell text, an optional way to store typed text, and a sort order. AffectCellText
 * renders a field and shows "None" for empty or unset values. StoreAffectCell parses text into the
 * field and returns what the cell should now show, or nothing for columns it does not store.
 * CompareAffectsBy gives a three-way comparison for sorting, and the two choice lists, built once
 * on first use, feed the type and level drop-downs.
 */
#include "editors/affect_cells.h"

#include <array>
#include <cstring>

#include "character/affect_types.h"
#include "character/affects.h"
#include "platform/case_fold.h"
#include "rules/text_utils.h"

namespace {

constexpr std::array<AffectColumnInfo, kAffectColumnCount> kAffectColumns{{
    {"Affect", 200},
    {"Type", 200},
    {"Value", 60},
    {"Level", 60},
    {"Stack-As", 85},
    {"Explanation", 500},
    {"Other", 75},
    {"Prev", 75},
}};

constexpr int kAffectLevelChoiceCount = 70;

// Returns −1 when a is larger, so an ascending sort puts the largest first: (7, 3) gives −1.
int AffectCompareLargestFirst(int a, int b) { return a > b ? -1 : (a < b ? 1 : 0); }

}  // namespace

const AffectColumnInfo& AffectColumnAt(int column) {
  // A column out of range gets an empty title and zero width.
  static const AffectColumnInfo none{"", 0};
  return column >= 0 && column < kAffectColumnCount ? kAffectColumns[static_cast<std::size_t>(column)] : none;
}

std::string AffectCellText(const RGAffect& affect, int column) {
  switch (column) {
    case kAffectColTarget:
      return affect.Name;
    case kAffectColType:
      return affect.Type == kAffectUnset ? "None" : AffectTypeName(affect.Type);
    case kAffectColValue:
      return std::to_string(affect.Value);
    case kAffectColLevel:
      return affect.Level > 0 ? std::to_string(affect.Level) : "None";
    case kAffectColStackAs:
      return affect.StackAs.empty() ? "None" : affect.StackAs;
    case kAffectColExplanation:
      return affect.Type == kAffectUnset ? std::string() : AffectTypeDescription(affect.Type);
    case kAffectColOther:
      // Both an empty point type and one IsNone accepts show as "None".
      return affect.PointType.empty() || IsNone(affect.PointType) ? "None" : affect.PointType;
    case kAffectColPrevious:
      return affect.FromPrevious ? "Yes" : "No";
    default:
      return {};
  }
}

std::optional<std::string> StoreAffectCell(RGAffect& affect, int column, std::string_view text) {
  switch (column) {
    case kAffectColTarget:
      // Empty text stores "None"; any other text is cut to the field width.
      affect.Name = text.empty() ? "None" : CutToField(text, RGAffect::kTextWidth);
      return affect.Name;
    case kAffectColType: {
      // Empty text stores kAffectNone, and so does a name FindAffectType does not know.
      const int type = text.empty() ? kAffectNone : FindAffectType(text);
      affect.Type = type < 0 ? kAffectNone : type;
      return text.empty() ? std::string("None") : AffectCellText(affect, column);
    }
    case kAffectColValue:
      affect.Value = LeadingNumber(text);
      return text.empty() ? std::string("None") : std::to_string(affect.Value);
    case kAffectColLevel:
      // A level is read only when the text starts with a digit; anything else stores 0, which
      // shows "None". For example, "-3" gives 0.
      affect.Level = !text.empty() && text[0] >= '0' && text[0] <= '9' ? LeadingNumber(text) : 0;
      return AffectCellText(affect, column);
    case kAffectColStackAs:
      affect.StackAs = text.empty() ? "None" : CutToField(text, RGAffect::kTextWidth);
      return affect.StackAs;
    // Other columns are not stored from text.
    default:
      return std::nullopt;
  }
}

int CompareAffectsBy(const RGAffect& a, const RGAffect& b, int column) {
  switch (column) {
    case kAffectColTarget:
      // Text columns compare case-insensitively; Type, Value and Level sort largest first. Other
      // columns compare equal.
      return platform::CompareNoCase(a.Name, b.Name);
    case kAffectColStackAs:
      return platform::CompareNoCase(a.StackAs, b.StackAs);
    case kAffectColType:
      return AffectCompareLargestFirst(a.Type, b.Type);
    case kAffectColValue:
      return AffectCompareLargestFirst(a.Value, b.Value);
    case kAffectColLevel:
      return AffectCompareLargestFirst(a.Level, b.Level);
    default:
      return 0;
  }
}

const std::vector<std::string>& AffectTypeChoices() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    // Stops at the count or at the first "\n" entry, whichever comes first, and leaves out "*"
    // entries.
    for (int i = 0; i < kAffectTypeCount && std::strcmp(AffectTypeNames[i], "\n") != 0; ++i)
      if (std::strcmp(AffectTypeNames[i], "*") != 0) list.emplace_back(AffectTypeNames[i]);
    return list;
  }();
  return names;
}

const std::vector<std::string>& AffectLevelChoices() {
  static const std::vector<std::string> levels = [] {
    // "None" takes index 0, so the index of each later entry equals its level, 1 to 70.
    std::vector<std::string> list{"None"};
    for (int level = 1; level <= kAffectLevelChoiceCount; ++level) list.push_back(std::to_string(level));
    return list;
  }();
  return levels;
}
