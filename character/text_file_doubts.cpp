/*
 * Gathers what reading a character text file could not settle and turns it into lines worded for
 * the user. ClassByPlace either records a line of its own when the loaded rules have no class at
 * the given place, or counts the entry by kind and keeps its class name once; the other recorders
 * append lines as they come. Lines puts one summary of the counted entries first, then every
 * separate line in the order it was recorded.
 */
#include "character/text_file_doubts.h"

#include <algorithm>

#include "platform/case_fold.h"
#include "rules/item_carried.h"
#include "rules/text_utils.h"

namespace {

// These four arrays are indexed by Entry, so each must keep the order kLevel, kSpell, kFeat,
// kProficiency and the same four-entry length as byPlace_.
constexpr const char* kDoubtEntryNames[] = {"level", "the spell", "the feat", "the weapon proficiency"};
constexpr const char* kDoubtEntryCounted[] = {"level", "spell", "feat", "weapon proficiency"};
constexpr const char* kDoubtEntryPlurals[] = {"levels", "spells", "feats", "weapon proficiencies"};
// What becomes of an entry whose place names no class.
constexpr const char* kDoubtEntryWithoutClass[] = {"the level has no class", "it was left out",
                                                   "it is kept without a class", "it is kept without a class"};

}  // namespace

// An entry with no class at its place becomes a line of its own and is left out of the counts and
// the class names.
void TextFileDoubts::ClassByPlace(Entry entry, std::string_view entryName, int place, std::string_view className) {
  if (className.empty()) {
    lines_.push_back("the class of " + std::string(kDoubtEntryNames[entry]) + " " + std::string(entryName) +
                     " is given only by its place in the class list, " + std::to_string(place) +
                     ", where the loaded rules have no class: " + kDoubtEntryWithoutClass[entry]);
    return;
  }
  ++byPlace_[static_cast<std::size_t>(entry)];
  // Class names that differ only in case are kept once, in the spelling first seen.
  const bool known = std::any_of(placeClasses_.begin(), placeClasses_.end(),
                                 [&](const std::string& name) { return platform::EqualsNoCase(name, className); });
  if (!known) placeClasses_.emplace_back(className);
}

void TextFileDoubts::SpellWithoutLevel(std::string_view spell, std::string_view className) {
  lines_.push_back("the spell " + std::string(spell) + " is stored without its level, and the spell list of " +
                   std::string(className) + " lacks it: it was taken as a spell of level 0");
}

void TextFileDoubts::UnmarkedHeads(const std::vector<std::string>& weapons) {
  // An empty list adds no line.
  if (!weapons.empty()) lines_.push_back(ItemsCarried::OtherHeadsText(weapons));
}

void TextFileDoubts::Said(const std::vector<std::string>& lines) { lines_.insert(lines_.end(), lines.begin(), lines.end()); }

std::vector<std::string> TextFileDoubts::Lines() const {
  std::vector<std::string> lines;
  std::vector<std::string> counts;
  // Kinds with a zero count are skipped; counts of {0, 1, 3, 0} give "1 spell" and "3 feats",
  // joined with "and" in the summary below.
  for (std::size_t kind = 0; kind < byPlace_.size(); ++kind)
    if (byPlace_[kind] > 0)
      counts.push_back(std::to_string(byPlace_[kind]) + " " +
                       (byPlace_[kind] == 1 ? kDoubtEntryCounted[kind] : kDoubtEntryPlurals[kind]));
  // Counts and class names are only ever added together, so whenever a count exists, placeClasses_
  // has at least one name to join.
  if (!counts.empty())
    lines.push_back("it gives the class of " + JoinedWithAnd(counts) +
                    " only by its place in the class list, as earlier versions wrote it; read as the loaded rules' " +
                    JoinedWithAnd(placeClasses_) + " (saved again, the file names its classes)");
  lines.insert(lines.end(), lines_.begin(), lines_.end());
  return lines;
}
