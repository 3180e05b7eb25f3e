#pragma once
// The weapon proficiencies and the feat sub-choices a character's rules leave to
// the user, and taking a feat together with its sub-choice. Text answers are the
// chosen name, "None" when there is nothing to choose, or "CANCEL".
#include <string>
#include <string_view>

class character;
class FeatData;

// The weapon kinds a rule may ask for (the feat selection kinds of weapons, and
// natural weapons).
enum WeaponChoiceKind : int {
  kChooseExoticWeapon = 2,
  kChooseSmallWeapon = 3,
  kChooseProficientWeapon = 4,
  kChooseMartialWeapon = 7,
  kChooseNaturalWeapon = 10,
};

// The configuration's weapons of the kind for the character, unsorted (for a
// feat, only those it offers): true with the chosen weapon's name in `text`;
// false with "CANCEL" when the user cancelled.
bool ChooseWeaponOfKind(character& who, int kind, std::string& text, const FeatData* feat = nullptr);

// One of the first ten weapon choices of the character's race, asked until one
// is picked, becomes a race proficiency. False without a character or when the
// race offers no choice.
bool ChooseWeaponProficiency(character* who);
// The same over the current class's weapon choices; the pick becomes a
// proficiency of the current class.
void CmWeaponProficiency(character& who);

// Whether a feat of that selection kind chooses a weapon.
bool IsWeaponSelectionKind(int kind);
// A weapon for a weapon feat of that selection kind, or "CANCEL".
std::string ChooseFeatWeapon(const FeatData& feat, character& who);
// One of the skills in which the character has a rank, or "CANCEL".
std::string ChooseFeatSkill(character& who, const std::string& prompt);
// The sub-choice the named feat asks for: "None" for a feat without one, or "CANCEL"
// (also for a feat the configuration lacks).
std::string ChooseFeatSelection(std::string_view featName, character& who);
// Asks the feat's sub-choice and takes the feat with it into the first open slot;
// true when the feat was taken.
bool AddFeatWithSelection(character* who, std::string_view featName);
