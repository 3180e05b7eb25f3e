#pragma once
// Free functions that let the user choose one rule item of the configuration (an
// object, a stat, a race, a class, a skill, a feat, a weapon ...) or a number from
// the pick list, and answer which one: an index the caller uses, or -1 when the
// user cancelled. They read the configuration and change nothing.
#include <string>
#include <vector>

class character;

// The prompt of a pick list that asks for one entry.
inline constexpr const char* kSelectOne = "Select one of the following:";

int PickEquipment();
int PickStat();
// 0 "Random", 1 "Selection", 2 "Random Childskill".
int PickSkillMode();
// Requirement kinds offered for definitions (prerequisites) or for professions;
// answers the kind's code.
int PickRequirementType(bool prerequisite);
// The code of the kind at `position` of the list PickRequirementType shows; -1 past its end.
int RequirementTypeFromChoice(int position, bool prerequisite);
int PickRace();
int PickAbilityType();
int PickSize();
int PickCreatureType();
int PickGender();
int PickClass();
int PickLanguage();
int PickDamageCategory();
// The category's index; `chosen` receives its text, or "Cancelled" on Cancel.
int PickFeatCategory(std::string& chosen);
// Feats or templates, of one category group when one is given (empty: any). The
// chosen feat's index in the configuration's feat list; its name goes to `name`,
// which Cancel leaves alone.
int PickFeat(std::string& name, bool templates, const std::string& category);
// As PickFeat, listing only feats the character may take: kNoFeatQualifies (and
// no list shown) when none qualifies, else the chosen feat's position among those listed.
constexpr int kNoFeatQualifies = -2;
int PickFeatForCharacter(std::string& name, bool templates, const std::string& category, character& who);
int PickSkill();
// A skill with specialised skills; its index found by name.
int PickTopLevelSkill();
// One of the texts in the pick list with its caption and prompt: the chosen
// position, -1 on Cancel.
int PickEntry(const std::vector<std::string>& entries, const std::string& caption, const std::string& prompt);
// The numbers low to high: the chosen number's position counted from 1.
int PickNumber(int low, int high, const std::string& prompt);
// Weapons of Size below Medium and any "Rapier"; exotic weapons; every weapon.
// The chosen weapon's object index (its first head).
int PickLightWeapon();
int PickExoticWeapon();
int PickWeapon();
int PickSpellGroup();
int PickSave();
