/*
 * Maps the rule words to the integer codes that records store and back, by a linear search over
 * the constant word lists, where a code is a word's position. A word lookup compares the whole
 * text without case and returns the first match, so the duplicate "Worn" resolves to 3. Numeric
 * tables give 0 for a code out of range instead of indexing past them. FindStatIndex and
 * AbilityScores read gConfigData when called and fall back to -1 or empty vectors when it is null.
 */
#include "rules/vocabulary.h"

#include "platform/case_fold.h"
#include "rules/config_data.h"

int VocabularyIndex(std::span<const std::string_view> words, std::string_view text) {
  for (std::size_t i = 0; i < words.size(); ++i)
    if (platform::EqualsNoCase(words[i], text)) return static_cast<int>(i);
  return -1;
}

std::string_view VocabularyWord(std::span<const std::string_view> words, int code) {
  if (code < 0 || static_cast<std::size_t>(code) >= words.size()) return "None";
  return words[static_cast<std::size_t>(code)];
}

int EquipStateIndex(std::string_view text) { return VocabularyIndex(kEquipStateWords, text); }
int AbilityKindIndex(std::string_view text) { return VocabularyIndex(kAbilityKindWords, text); }
int AbilityCategoryIndex(std::string_view text) { return VocabularyIndex(kAbilityCategoryWords, text); }
int SizeIndex(std::string_view text) { return VocabularyIndex(kSizeWords, text); }
int ClassKindIndex(std::string_view text) { return VocabularyIndex(kClassKindWords, text); }
int SpellcastingKindIndex(std::string_view text) { return VocabularyIndex(kSpellcastingKindWords, text); }

int PickKindIndex(std::string_view text) {
  if (text.empty()) return -1;
  return VocabularyIndex(kPickKindWords, text);
}

// With no configuration loaded the result is -1.
int FindStatIndex(std::string_view text) {
  // Reads the configuration's list each time: abilities added after start-up count.
  if (!gConfigData) return -1;
  return gConfigData->StatNames.IndexOf(text);
}

std::string_view EquipStateName(int code) { return VocabularyWord(kEquipStateWords, code); }

int SizeModifier(int sizeCode) {
  // Code 3 (Small) gives 1 and code 7 (Gargantuan) gives -4; code 9 (Colossal+) holds 0, the same
  // as an out-of-range code.
  if (sizeCode < 0 || static_cast<std::size_t>(sizeCode) >= kSizeModifiers.size()) return 0;
  return kSizeModifiers[static_cast<std::size_t>(sizeCode)];
}

int GrappleSizeModifier(int sizeCode) {
  // Code 5 (Large) gives 4; the signs are opposite to SizeModifier.
  if (sizeCode < 0 || static_cast<std::size_t>(sizeCode) >= kGrappleSizeModifiers.size()) return 0;
  return kGrappleSizeModifiers[static_cast<std::size_t>(sizeCode)];
}

// Only clothing (kind 4) asked for "Worn" (3) changes, to the second "Worn" (5); every other pair
// keeps the state asked for.
int EquipStateForKind(int state, int objectKind) { return state == 3 && objectKind == 4 ? 5 : state; }

int DefaultEquipState(int objectKind, bool twoHanded) {
  switch (objectKind) {
    case 0:
      return 0;  // gear: "None"
    case 2:
      return 3;  // armour: "Worn"
    case 3:
      return 4;  // shield: "Equipped"
    case 4:
      return 5;  // clothing: the second "Worn"
    default:
      // Weapons (kind 1) and any unlisted kind are wielded: 8 ("Wielded, Two Hands") when
      // two-handed, otherwise 1 ("Wielded, Main Hand").
      return twoHanded ? 8 : 1;
  }
}

// The codes form a grid of three rows (lawful, neutral, chaotic) by three columns (good, neutral,
// evil), so good is column 0 and evil column 2. Code 4 is neither, and codes outside 0 to 8 are
// never good, evil, lawful or chaotic.
bool IsGoodAlignment(int alignment) { return alignment == 0 || alignment == 3 || alignment == 6; }
bool IsEvilAlignment(int alignment) { return alignment == 2 || alignment == 5 || alignment == 8; }
bool IsLawfulAlignment(int alignment) { return alignment >= 0 && alignment <= 2; }
bool IsChaoticAlignment(int alignment) { return alignment >= 6 && alignment <= 8; }

AbilityScores::AbilityScores() {
  // The sizes come from the ability names at construction, so abilities added later do not resize
  // an existing object; without a configuration all three vectors are empty.
  std::size_t n = gConfigData ? gConfigData->StatNames.Items.size() : 0;
  Scores.assign(n, 0);
  Modifiers.assign(n, 0);
  Adjustments.assign(n, 0);
}
