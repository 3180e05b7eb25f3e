/*
 * Formats the roll range and the object criteria that the magic item table entry page shows for an
 * entry. Ranges are built from the running weight before the entry and the entry's own weight.
 */
#include "editors/item_roll_entry_texts.h"

#include <cstdint>

#include "character/item_filters.h"
#include "generators/magic_tables.h"
#include "rules/text_utils.h"

std::string MagicSpecialRollRangeText(int start, int weight, int column) {
  if (weight == 0) return "--   ";
  // Summed wide: weights come from files.
  const std::int64_t first = static_cast<std::int64_t>(start) + 1;
  if (weight == 1) return std::to_string(first) + "   ";
  const std::int64_t last = static_cast<std::int64_t>(start) + weight;
  // Start 10 and weight 5 give "11 - 15" (plus three blanks outside the minor column); weight 1
  // would give "11   ".
  std::string text = std::to_string(first) + " - " + std::to_string(last);
  if (column != kGradeMinor) text += "   ";
  return text;
}

std::string MagicSpecialCriteriaText(const RGMagicSpecial& entry) {
  if (entry.criteriaFlags == 0) return "None";
  std::string text;
  // A search text of "None" counts as unset.
  if (!entry.searchString.empty() && !IsNone(entry.searchString)) text = "(Search: " + entry.searchString + ")";
  return text + ItemKindMaskText(entry.criteriaFlags);
}
