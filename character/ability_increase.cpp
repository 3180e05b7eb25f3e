/*
 * Lets the user pick which ability a qualifying character level raises, listing each ability the
 * character has with its current score, and applies the pick through the character model. The
 * question repeats until answered, and a raised Intelligence passes its new and old modifiers to
 * IntModifierChanged.
 */
#include "character/ability_increase.h"

#include <string>
#include <vector>

#include "character/character.h"
#include "character/choice_prompts.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"
#include "rules/vocabulary.h"

bool ChooseLevelAbilityIncrease(character& who, int levelPosition) {
  if (levelPosition == -1) levelPosition = who.LastLevel;
  if (!gConfigData || !who.LevelRaisesAbility(levelPosition)) return false;
  std::vector<int> abilities;
  std::vector<std::string> items;
  for (int i = 0; i < who.AbilityCount() && i < gConfigData->StatNames.Count(); ++i) {
    const int score = who.AbilityScores.Scores[static_cast<std::size_t>(i)];
    // An ability the character lacks has no score to raise.
    if (score < 0) continue;
    abilities.push_back(i);
    items.push_back(FormatToString("%s (%d)", gConfigData->StatNames[static_cast<std::size_t>(i)].c_str(), score));
  }
  if (items.empty()) return false;
  // The number shown adds racial hit dice to the level slot counted from zero: with 2 racial hit
  // dice, slot 3 reads as level 6.
  const std::string message = FormatToString("Character level %d raises one ability score by one:",
                                             who.GetRaceHitDice() + levelPosition + 1);
  const int position =
      AskUntilAnswered([&] { return AskPickList(items, "Ability Increase", message, false); }, true);
  // abilities maps list positions back to ability indexes, since abilities without a score are
  // left out of the list.
  if (position < 0 || position >= static_cast<int>(abilities.size())) return false;
  const int ability = abilities[static_cast<std::size_t>(position)];
  const int intelligenceBefore = who.GetAbilityModifier(kIntelligence, false);
  who.RaiseAbilityAtLevel(levelPosition, ability);
  // A higher Intelligence gives the level its skill points at once, as a typed score does.
  if (ability == kIntelligence) who.IntModifierChanged(who.GetAbilityModifier(kIntelligence, false), intelligenceBefore);
  return true;
}
