#pragma once
// The fixed rule words behind the small integer codes that records store (equip
// state, size, class kind, spellcasting kind, ability kind, feat pick kind...),
// the lookups between a word and its code, and the size-modifier table.
#include <array>
#include <span>
#include <string_view>
#include <vector>

// Each list's code is the position of the word in it.
inline constexpr std::array<std::string_view, 11> kEquipStateWords = {"None",
                                                                      "Wielded, Main Hand",
                                                                      "Wielded, Off Hand",
                                                                      "Worn",
                                                                      "Equipped",
                                                                      "Worn",
                                                                      "Dual-Wielded, Main Hand",
                                                                      "Dual-Wielded, Off Hand",
                                                                      "Wielded, Two Hands",
                                                                      "Stored",
                                                                      "Magical Item"};

// Word n names bit n of an item-kind mask; the first five are also object kinds 0 to 4.
inline constexpr std::array<std::string_view, 30> kItemKindWords = {"Gear",
                                                                    "Weapon",
                                                                    "Armor",
                                                                    "Shield",
                                                                    "Clothing",
                                                                    "Masterwork",
                                                                    "Simple Weapon/Light Armor",
                                                                    "Martial Weapon/Medium Armor",
                                                                    "Exotic Weapon/Heavy Armor",
                                                                    "Ranged Weapon Only",
                                                                    "Inexpensive Only",
                                                                    "Blunt Weapon",
                                                                    "Piercing Weapon",
                                                                    "Slashing Weapon",
                                                                    "Monk Weapon",
                                                                    "Subdual Damage Weapon",
                                                                    "Small Size",
                                                                    "Medium Size",
                                                                    "Large Size",
                                                                    "Light weight",
                                                                    "Minor Magical",
                                                                    "Medium Magical",
                                                                    "Major Magical",
                                                                    "Potion",
                                                                    "Ring",
                                                                    "Rod",
                                                                    "Scroll",
                                                                    "Staff",
                                                                    "Wand",
                                                                    "Wondrous Item"};

// Word n names bit n of the skill mask of a skill requirement.
inline constexpr std::array<std::string_view, 8> kSkillFilterWords = {
    "Class Skill",     "Cross Class Skill", "STR Key Ability", "DEX Key Ability",
    "CON Key Ability", "INT Key Ability",   "WIS Key Ability", "CHA Key Ability"};

inline constexpr std::array<std::string_view, 4> kAbilityKindWords = {"None", "Extraordinary", "Supernatural",
                                                                      "Spell-like"};
inline constexpr std::array<std::string_view, 4> kAbilityKindShortWords = {"None", "Ex", "Su", "Sp"};
inline constexpr std::array<std::string_view, 2> kAbilityCategoryWords = {"Special Attack", "Special Quality"};
inline constexpr std::array<std::string_view, 3> kClassKindWords = {"Core", "NPC", "Prestige"};
inline constexpr std::array<std::string_view, 6> kSpellcastingKindWords = {
    "None", "Arcane", "Divine", "Arcane (Learned)", "Previous", "Other"};

inline constexpr std::array<std::string_view, 10> kSizeWords = {
    "Fine", "Diminutive", "Tiny", "Small", "Medium-size", "Large", "Huge", "Gargantuan", "Colossal", "Colossal+"};
inline constexpr std::array<int, 10> kSizeModifiers = {8, 4, 2, 1, 0, -1, -2, -4, -8, 0};
// Grapple checks take a size modifier of their own, growing with size.
inline constexpr std::array<int, 10> kGrappleSizeModifiers = {-16, -12, -8, -4, 0, 4, 8, 12, 16, 0};
inline constexpr int kSmallSize = 3;
inline constexpr int kMediumSize = 4;

// Positions of the six abilities in a character's scores and the ability lists.
inline constexpr int kStrength = 0;
inline constexpr int kDexterity = 1;
inline constexpr int kConstitution = 2;
inline constexpr int kIntelligence = 3;
inline constexpr int kWisdom = 4;
inline constexpr int kCharisma = 5;

// Weapon size code w is size code w + 1.
inline constexpr std::array<std::string_view, 5> kWeaponSizeWords = {"None", "Tiny", "Small", "Med", "Large"};
// The three damage-type bits of a weapon.
inline constexpr std::array<std::string_view, 3> kDamageKindWords = {"Blunt", "Pierce", "Slashing"};
inline constexpr std::array<std::string_view, 8> kPickKindWords = {
    "Normal", "Race Bonus", "Class Bonus", "Class Free", "Race Free", "All Free", "Feat Free", "Virtual"};

// Code of the first word equal to the text (whole text, ignoring case); -1 when none.
int VocabularyIndex(std::span<const std::string_view> words, std::string_view text);
// The word of a code; "None" for a code outside the list, so a damaged code
// read from a file never indexes past a table.
std::string_view VocabularyWord(std::span<const std::string_view> words, int code);

int EquipStateIndex(std::string_view text);  // "Worn" gives 3, never 5
int AbilityKindIndex(std::string_view text);
int AbilityCategoryIndex(std::string_view text);
int SizeIndex(std::string_view text);
int ClassKindIndex(std::string_view text);
int SpellcastingKindIndex(std::string_view text);
// An empty text gives -1 without searching.
int PickKindIndex(std::string_view text);
// Position of the name in the configuration's current ability names; -1 when absent.
int FindStatIndex(std::string_view text);

// A negative or unknown code gives "None".
std::string_view EquipStateName(int code);
// Size codes 0 to 9; any other code gives 0.
int SizeModifier(int sizeCode);
int GrappleSizeModifier(int sizeCode);
// Equip state an item of the object kind takes when it is first carried.
int DefaultEquipState(int objectKind, bool twoHanded);
// The state an item of the object kind (-1 without object) takes when asked
// for `state`: "Worn" names armour's code, and clothing wears with its own.
int EquipStateForKind(int state, int objectKind);

// Alignment codes: Lawful Good 0 ... Chaotic Evil 8.
bool IsGoodAlignment(int alignment);
bool IsEvilAlignment(int alignment);
bool IsLawfulAlignment(int alignment);
bool IsChaoticAlignment(int alignment);

// Per ability of the configuration (as many entries as ability names when built):
// the score, its modifier and the race adjustment included in the score.
struct AbilityScores {
  AbilityScores();
  int Count() const { return static_cast<int>(Scores.size()); }

  std::vector<int> Scores;
  std::vector<int> Modifiers;
  std::vector<int> Adjustments;
};
