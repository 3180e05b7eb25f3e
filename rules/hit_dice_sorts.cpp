/*
 * Gathers hit dice by die size and writes them as hit-dice text. Add sums each size's count and
 * bonus into one entry, and Format joins the entries in the order in which their sizes first came,
 * then adds FlatBonus.
 */
#include "rules/hit_dice_sorts.h"

#include "rules/text_utils.h"

namespace {
// A positive number gets its "+"; a negative one carries its own minus.
const char* SignText(int value) { return value > 0 ? "+" : ""; }
}  // namespace

RGHDSort* RGHDSorts::FindBySides(int sides) {
  for (auto& entry : Items)
    if (entry.Sides == sides) return &entry;
  return nullptr;
}

bool RGHDSorts::Add(int count, int sides, int bonus) {
  if (count < 1) {
    FlatBonus += bonus;
    // It returns false because no entry was made or joined; only the bonus is kept.
    return false;
  }
  if (sides < 1) return false;
  if (RGHDSort* entry = FindBySides(sides)) {
    entry->Count += count;
    entry->Bonus += bonus;
  } else {
    Items.push_back(RGHDSort{count, sides, bonus});
  }
  return true;
}

void RGHDSorts::Format(std::string& out) const {
  out.clear();
  for (std::size_t i = 0; i < Items.size(); ++i) {
    const RGHDSort& e = Items[i];
    // Only entries after the first get the " plus " joiner: {2,8,0} and {2,6,3} with FlatBonus 1
    // give "2d8 plus 2d6+3+1".
    const char* plus = i > 0 ? " plus " : "";
    if (e.Bonus == 0)
      out += FormatToString("%s%dd%d", plus, e.Count, e.Sides);
    else
      out += FormatToString("%s%dd%d%s%d", plus, e.Count, e.Sides, SignText(e.Bonus), e.Bonus);
  }
  if (FlatBonus != 0) out += FormatToString("%s%d", SignText(FlatBonus), FlatBonus);
}

std::string RGHDSorts::Format() const {
  std::string text;
  Format(text);
  return text;
}
