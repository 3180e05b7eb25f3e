/*
 * Offers pick lists of the configuration's spell groups and of the character's spellcasting
 * classes. ClassesWithLevels walks the configured classes in order and keeps the names of those
 * the character has levels in whose spell kind a predicate accepts. The choosing functions then
 * take a lone candidate or ask through AskCasterClass, and map the chosen name back to a result.
 * Without gConfigData every candidate list is empty, and nothing is chosen.
 */
#include "character/caster_choices.h"

#include <cstddef>
#include <vector>

#include "character/character.h"
#include "character/choice_prompts.h"
#include "rules/config_data.h"

namespace {

constexpr const char* kCasterCaption = "Choose a Spellcasting Class:";
constexpr const char* kCasterMessage = "Spellcasting Class";

enum SpellKind : int { kArcane = 1, kDivine = 2, kLearnedArcane = 3, kOtherCasting = 5 };

// Wanted -1 accepts kinds 1, 2, 3 and 5; wanted 1 (arcane) accepts 1 and 3; any other value
// accepts only itself, e.g. 2 accepts only 2.
bool KindMatches(int classKind, int wanted) {
  switch (wanted) {
    case -1:
      return classKind == kArcane || classKind == kLearnedArcane || classKind == kDivine || classKind == kOtherCasting;
    case kArcane:
      return classKind == kArcane || classKind == kLearnedArcane;
    default:
      return classKind == wanted;
  }
}

// Names of the configured classes, in their order, in which the character has a
// level and whose spellcasting kind passes the test.
template <class Keep>
std::vector<std::string> ClassesWithLevels(character& who, Keep keep) {
  std::vector<std::string> names;
  if (!gConfigData) return names;
  for (int i = 0; i < gConfigData->ClassCount(); ++i) {
    const class_data& data = gConfigData->Classes[static_cast<std::size_t>(i)];
    if (who.GetClassLevels(i) > 0 && keep(data.SpellKind)) names.push_back(data.Name);
  }
  return names;
}

// The pick list shown until a class is picked; -1 when it never was.
int AskCasterClass(const std::vector<std::string>& names) {
  return AskUntilAnswered([&] { return AskPickList(names, kCasterCaption, kCasterMessage, true); }, false);
}

}  // namespace

std::string ChooseSpellGroup() {
  std::vector<std::string> names;
  if (gConfigData)
    for (const RGSpellGroup& group : gConfigData->SpellGroups) names.push_back(group.Name);
  // A negative position is a cancelled pick and returns kCancelledChoice; with no configuration
  // the list shown is empty.
  const int position = AskPickList(names, "Selection", "Select one of the following:", false);
  return position < 0 ? std::string(kCancelledChoice) : names[static_cast<std::size_t>(position)];
}

void ChooseLevelCasterClass(character& who, int level) {
  // -1 stands for the last level taken; a level above LastLevel or past the ClassLevels slots
  // changes nothing.
  if (level == -1) level = who.LastLevel;
  if (level < 0 || level > who.LastLevel || level >= who.ClassLevels.Count()) return;
  // Unlike ChooseSpellcastingClass with kind -1, kind 5 is not offered here.
  const std::vector<std::string> names = ClassesWithLevels(who, [](int kind) {
    return kind == kArcane || kind == kDivine || kind == kLearnedArcane;
  });
  if (names.empty()) return;
  const int position = AskCasterClass(names);
  if (position < 0) return;
  // The name is turned back into a class index; the level is set only when the configuration still
  // finds it.
  const int classIndex = gConfigData->FindClass(names[static_cast<std::size_t>(position)], false);
  if (classIndex >= 0) who.ClassLevels[static_cast<std::size_t>(level)].CasterClass = classIndex;
}

bool ChooseSpellcastingClass(character& who, std::string& text, int kind) {
  const std::vector<std::string> names =
      ClassesWithLevels(who, [kind](int classKind) { return KindMatches(classKind, kind); });
  if (names.empty()) return false;
  // A single candidate is taken without a pick list, so nothing can be cancelled.
  const int position = names.size() == 1 ? 0 : AskCasterClass(names);
  if (position < 0) return false;
  text = names[static_cast<std::size_t>(position)];
  return true;
}
