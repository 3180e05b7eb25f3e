/*
 * Maps affect type numbers to display names and descriptions, finds a number by name, and converts
 * affects that still carry retired numbers. The two tables run in parallel by index, and each is
 * closed by a "\n" entry at index kAffectTypeCount that FindAffectType uses as its stop. The other
 * lookups guard indexes with IsAffectType, so that entry is never returned. UpgradeLegacyType
 * rewrites an RGAffect's Type, Name and StackAs in place, so a retired number becomes a current
 * type whose Name or StackAs carries what the old number meant.
 */
#include "character/affect_types.h"

#include <cstring>

#include "character/affects.h"
#include "platform/case_fold.h"

// Indexed by type number, so an entry's position is its stored value and must never move. A new
// type goes just before the "\n" end entry, with kAffectTypeCount raised to match. The entry count
// must equal kAffectTypeCount + 1: more will not compile, and fewer leave null pointers at the end
// where the loop in FindAffectType expects the sentinel. Each "*" marks a retired number, and
// every one of them (3 to 8, 10 to 16, 18, 48 and 78) has a branch in UpgradeLegacyType.
const char* const AffectTypeNames[kAffectTypeCount + 1] = {
    "None",                               // 0
    "Masterwork",                         // 1
    "Mighty",                             // 2
    "*",                                  // 3
    "*",                                  // 4
    "*",                                  // 5
    "*",                                  // 6
    "*",                                  // 7
    "*",                                  // 8
    "Bonus Spell",                        // 9
    "*",                                  // 10
    "*",                                  // 11
    "*",                                  // 12
    "*",                                  // 13
    "*",                                  // 14
    "*",                                  // 15
    "*",                                  // 16
    "Skill Mod",                          // 17
    "*",                                  // 18
    "Special Flags",                      // 19
    "Hit Points",                         // 20
    "Class Skill",                        // 21
    "Skill Choice",                       // 22
    "Bonus Feat",                         // 23
    "Increase HD",                        // 24
    "Num Monster HD",                     // 25
    "Size Monster HD",                    // 26
    "Base Attack",                        // 27
    "Speed",                              // 28
    "Material",                           // 29
    "Bonus Language",                     // 30
    "Light Speed",                        // 31
    "No Armor Speed",                     // 32
    "Light Speed (Sm)",                   // 33
    "No Armor Speed (Sm)",                // 34
    "Display Stack",                      // 35
    "Language Point",                     // 36
    "Attack Modifier",                    // 37
    "Damage Modifier",                    // 38
    "Armor Bonus",                        // 39
    "Spell Failure",                      // 40
    "Initiative",                         // 41
    "Caster Level Mod",                   // 42
    "Critical Improvement",               // 43
    "Special Quality",                    // 44
    "Size Adjustment",                    // 45
    "1/3 Speed Adjustment",               // 46
    "Custom Point Adjustment",            // 47
    "*",                                  // 48
    "Save Modifier",                      // 49
    "Stat Modifier",                      // 50
    "Sympathetic AC Modifier",            // 51
    "Max Stat Mod",                       // 52
    "Armor Check Penalty",                // 53
    "Spellcasting Statistic",             // 54
    "Class Skill or Mod",                 // 55
    "Set Stat",                           // 56
    "Set Gender",                         // 57
    "Feature Sub-Note",                   // 58
    "Give Virtual Feat",                  // 59
    "Change melee stat",                  // 60
    "Material Attack Modifier",           // 61
    "Material Damage Modifier",           // 62
    "Material Attack Modifier (Stacks)",  // 63
    "Material Damage Modifier (Stacks)",  // 64
    "Skill Points per Level",             // 65
    "Skill Points at First Level",        // 66
    "Racial Skill Points",                // 67
    "Effective Character Level",          // 68
    "No Feat Display",                    // 69
    "Melee Damage",                       // 70
    "Ranged Damage",                      // 71
    "Give Feat if Requirements",          // 72
    "Domain Pick",                        // 73
    "No Features",                        // 74
    "No Bonus Feats",                     // 75
    "No Stat",                            // 76
    "Skill ranks",                        // 77
    "*",                                  // 78
    "Critical Modifier",                  // 79
    "Change ranged stat",                 // 80
    "Custom Point (On)",                  // 81
    "Custom Point (Off)",                 // 82
    "Face (Width)",                       // 83
    "Face (Height)",                      // 84
    "Face (Reach)",                       // 85
    "Grapple",                            // 86
    "Challenge Rating Base",              // 87
    "Challenge Rating Remove",            // 88
    "Challenge Rating Mod",               // 89
    "Full Feature Display",               // 90
    "Weapon Attack Mod",                  // 91
    "Weapon Damage Mod",                  // 92
    "Give Proficiency",                   // 93
    "Creature Type",                      // 94
    "Armor Bonus Increase",               // 95
    "Armor Bonus Percentage",             // 96
    "Armor Bonus Remove",                 // 97
    "Augmented Sub-Type",                 // 98
    "No Special Attacks",                 // 99
    "No Special Qualities",               // 100
    "No class levels",                    // 101
    "Hit Dice Set",                       // 102
    "Hit Dice Modify",                    // 103
    "Natural Attack # Dice (Best-of)",    // 104
    "Natural Attack # Sides (Best-of)",   // 105
    "Natural Attack # Dice",              // 106
    "Natural Attack # Sides",             // 107
    "Base Attack Remove",                 // 108
    "Hit Dice Multiply",                  // 109
    "No Feats",                           // 110
    "No Skills",                          // 111
    "Give Item",                          // 112
    "Two-Weapon Attack (Off Hand)",       // 113
    "Two-Weapon Attack (All Hands)",      // 114
    "Monk Attack",                        // 115
    "Effective Class Level",              // 116
    "Challenge Rating HD",                // 117
    "Special Attack",                     // 118
    "No Speed Reduction",                 // 119
    "Weapon Familiarity",                 // 120
    "School: Added",                      // 121
    "School: Barred",                     // 122
    "School: Bonus",                      // 123
    "Damage Reduction",                   // 124
    "Damage Reduction Mod",               // 125
    "Spell Resistance",                   // 126
    "Effective Size (Damage)",            // 127
    "Multi-Attack Penalty Offset",        // 128
    "Bonus Feat Selection",               // 129
    "Spell Resistance Mod",               // 130
    "Change melee stat (Small)",          // 131
    "Material - Weight Mult",             // 132
    "Material - Cost Mult",               // 133
    "Material - Enh. Cost Adjust",        // 134
    "Base Attack (Set)",                  // 135
    "Material - Set",                     // 136
    "Item Size",                          // 137
    "Skill Points",                       // 138
    "Spell List",                         // 139
    "\n",
};

// Parallel to AffectTypeNames: entry n describes type n. The two tables must gain entries together
// and keep the same slots marked "*", or a type would be shown with another type's description.
// Only AffectTypeDescription reads this table here, and only with numbers for which IsAffectType
// holds, so the closing "\n" entry is never shown.
const char* const AffectTypeDescriptions[kAffectTypeCount + 1] = {
    "Does nothing, display only",                                                                  // 0
    "If 1, the object with this affect is a Masterwork",                                           // 1
    "The maximum strength bonus applied to a missile weapon",                                      // 2
    "*",                                                                                           // 3
    "*",                                                                                           // 4
    "*",                                                                                           // 5
    "*",                                                                                           // 6
    "*",                                                                                           // 7
    "*",                                                                                           // 8
    "Not yet activated",                                                                           // 9
    "*",                                                                                           // 10
    "*",                                                                                           // 11
    "*",                                                                                           // 12
    "*",                                                                                           // 13
    "*",                                                                                           // 14
    "*",                                                                                           // 15
    "*",                                                                                           // 16
    "Modify a given skill by value",                                                               // 17
    "*",                                                                                           // 18
    "Placeholder for certain scripts",                                                             // 19
    "Adjustment to Hit Points",                                                                    // 20
    "Makes a given skill into a Class Skill",                                                      // 21
    "Gives a modifier to the skill the user chooses",                                              // 22
    "Grants a Bonus Feat",                                                                         // 23
    "Increase HD Size by (value) steps",                                                           // 24
    "Number of Hit Dice starting",                                                                 // 25
    "Size of starting Hit Dice",                                                                   // 26
    "Adjusts Base Attack by value",                                                                // 27
    "A modifier to Speed",                                                                         // 28
    "A special modifier based on Material",                                                        // 29
    "Grants a Bonus Language",                                                                     // 30
    "Adjusts speed by this value when character has light encumberance",                           // 31
    "Adjusts speed by this value when character has no armor",                                     // 32
    "Adjusts speed by this value when small character has light encumberance",                     // 33
    "Adjusts speed by this value when small character has no armor",                               // 34
    "Set this value for Class Features to ensure they only show up once on printouts",             // 35
    "Gives value Language Points",                                                                 // 36
    "Attack Roll Modifier",                                                                        // 37
    "Damage Roll Modifier",                                                                        // 38
    "Adjusts total Armor Class by Value",                                                          // 39
    "Modify the chance of spell failure",                                                          // 40
    "Modify the characters Initiative roll",                                                       // 41
    "Increase the caster level of one previously earned spellcasting class",                       // 42
    "Multiply the threat range for a weapon",                                                      // 43
    "Make a feat show up as a Class Feature, or grant one.",                                       // 44
    "Modify size by X steps",                                                                      // 45
    "Each positive or negative value modifies speed by 1/3rd of it's current value",               // 46
    "Modify the given custom point by value",                                                      // 47
    "*",                                                                                           // 48
    "Modify the given save by value",                                                              // 49
    "Modify the given statistic by value",                                                         // 50
    "Adjusts defensive value only if given item is equipped.",                                     // 51
    "Adjusts the maximum modifier for a given stat.",                                              // 52
    "Adjusts Armor Check Penalty by value.",                                                       // 53
    "Adjusts the primary spellcasting statistic by value.",                                        // 54
    "Given skill becomes a class skill, or is modified by value.",                                 // 55
    "Sets a given stat to the listed value.",                                                      // 56
    "Sets characters gender to given text.",                                                       // 57
    "Adds a parenthetical note to a feature or feat.",                                             // 58
    "Gives a virtual feat - used for prerequisites but not benefits.",                             // 59
    "Changes the melee attack bonus for a feat's selected weapon or all weapons",                  // 60
    "Add an attack modifier to a piece of equipment because of material.",                         // 61
    "Add a damage modifier to a piece of equipment because of material.",                          // 62
    "Stack an attack modifier with magic to a piece of equipment because of material.",            // 63
    "Stack a defense modifier with magic to a piece of equipment because of material.",            // 64
    "Adjusts the number of skill points a character gets, per level.",                             // 65
    "Starting skill points are adjusted by 'value'.",                                              // 66
    "Racial skill points are adjusted by value.",                                                  // 67
    "Adjusts Effective Character Level, must be positive.",                                        // 68
    "Do not show this feat on character sheets or exports.",                                       // 69
    "Adjust melee attack damage by value.",                                                        // 70
    "Adjust ranged attack damage by value.",                                                       // 71
    "Add the given feat only if requirements are met.",                                            // 72
    "A character receives (Value) domain choices.",                                                // 73
    "If this affect is greater than 1, the character receives no class features.",                 // 74
    "If this affect is greater than 1, the character receives no class bonus feats.",              // 75
    "The given stat is set to 'None'.",                                                            // 76
    "Adjusts the skill ranks for a given skill by value.",                                         // 77
    "*",                                                                                           // 78
    "Adjust the threat range for a weapon",                                                        // 79
    "Changes the ranged attack bonus for a feat's selected weapon.",                               // 80
    "Activates the given custom point",                                                            // 81
    "Deactivates the given custom point",                                                          // 82
    "Modify Face (Width) by value",                                                                // 83
    "Modify Face (Height) by value",                                                               // 84
    "Modify Face (Reach) by value",                                                                // 85
    "Modify Grapple bonus by value",                                                               // 86
    "Base challenge rating.  (-1 = 0, 1 = 1/10, 2 = 1/8, 3 = 1/6, 4 = 1/4, 5 = 1/2, 6 = 1, etc)",  // 87
    "Character has no Challenge Rating",                                                           // 88
    "Characters Challenge Rating is adjusted by Value",                                            // 89
    "Display an entire feat, and all selections, as a feature",                                    // 90
    "Modifies the attack value of given weapon",                                                   // 91
    "Modifies the damage value of given weapon",                                                   // 92
    "Give Proficiency in a given weapon or armor",                                                 // 93
    "Sets the creature type to Name",                                                              // 94
    "Increase or decrease a specific armor bonus by Value",                                        // 95
    "Increases or decreases a specific armor bonus by Value as a percentage",                      // 96
    "Remove a given armor bonus if Value is greater than 0",                                       // 97
    "If total Value is greater than 0, creature gains an Augmented Sub-Type",                      // 98
    "Character or Creature receives no special attacks",                                           // 99
    "Character or Creature receives no special qualities",                                         // 100
    "Character or Creature cannot gain class levels",                                              // 101
    "Set Hit Dice to Value.  (Any in Name column = Class HD as well)",                             // 102
    "Modify Hit Dice by Value.  (Any in Name column = Class HD as well)",                          // 103
    "Adjusts number of Natural Attack Dice, taking the best total",                                // 104
    "Adjusts number of Natural Attack Dice sides, taking the best total",                          // 105
    "Adjusts number of Natural Attack Dice",                                                       // 106
    "Adjusts number of Natural Attack Dice sides",                                                 // 107
    "Removes base attack bonus from class levels (if any)",                                        // 108
    "Multiplies all hit dice by (value + 1)",                                                      // 109
    "If value is greater than 0, the character or creature receives no feats",                     // 110
    "If value is greater than 0, the character or creature receives no skills",                    // 111
    "Give an item to the character at no cost",                                                    // 112
    "Improves off-hand attack rating by Value",                                                    // 113
    "Improves two-weapon fighting attack rating by Value",                                         // 114
    "Grants a second attack, but subtracts Value from two hit for first and second",               // 115
    "Increases class level for certain benefits based on existing features",                       // 116
    "Adjusts CR, regardless of other affects that might remove it",                                // 117
    "Gives a Special Attack to the character of (Name)",                                           // 118
    "Character does not lose movement for having a medium or heavy load (or armor)",               // 119
    "Character may select the weapon as a Martial Weapon Proficiency",                             // 120
    "Adds an otherwise unavailable spell group to the character",                                  // 121
    "Bars a spell group from a character",                                                         // 122
    "Character receives (value) added to a given spell group",                                     // 123
    "Damage Reduction (of a given attack mode) is set to (value)",                                 // 124
    "Damage Reduction (of a given attack mode) is modified by (value)",                            // 125
    "Spell Resistance base is set to (value)",                                                     // 126
    "Improves the effective size of the creature's natural attacks by (value)",                    // 127
    "Reduces the Multi Attack Penalty by (value)",                                                 // 128
    "Give the character a bonus feat as if by level advancement",                                  // 129
    "Spell Resistance is modified by (value)",                                                     // 130
    "Changes the melee attack bonus for all small weapons",                                        // 131
    "Multiplies the weight of an object based on material",                                        // 132
    "Multiplies the cost of an item based on material",                                            // 133
    "Adds (value) to the cost of an enchantment placed on the material",                           // 134
    "Set the Base Attack Bonus to (Value)",                                                        // 135
    "Set the material of an object given this affect to (Name)",                                   // 136
    "Sets the size of an item to (Name)",                                                          // 137
    "Gives Skill Points at a certain level",                                                       // 138
    "Grant spells from another classes spell list",                                                // 139
    "\n",
};

// Any number outside 0 to 139, including -1 (kAffectUnset) and 140 (the "\n" end entry), falls
// back to index kAffectNone. Callers thus always get a printable name such as "None" and never
// read past the table. Retired numbers still come back as "*".
const char* AffectTypeName(int type) {
  return IsAffectType(type) ? AffectTypeNames[type] : AffectTypeNames[kAffectNone];
}

// Unlike the name lookup, an out-of-range number yields an empty text rather than entry 0's, so a
// caller can tell an unknown type from type 0's "Does nothing, display only".
const char* AffectTypeDescription(int type) { return IsAffectType(type) ? AffectTypeDescriptions[type] : ""; }

// A linear scan from 0 in table order that stops at the "\n" entry rather than at
// kAffectTypeCount, and the first name EqualsNoCase accepts wins. For example, "stat modifier"
// returns 50, while "*" returns 3 because several retired slots share that name and 3 comes first.
int FindAffectType(std::string_view name) {
  // An empty name returns unset at once instead of being compared with every entry.
  if (name.empty()) return kAffectUnset;
  // The loop condition checks the sentinel before the body runs, so "\n" itself is never compared
  // with name and cannot be looked up.
  for (int i = 0; std::strcmp(AffectTypeNames[i], "\n") != 0; ++i)
    if (platform::EqualsNoCase(AffectTypeNames[i], name)) return i;
  // No entry matched; callers get the same -1 as for an empty name, so the two cases cannot be
  // told apart from the result.
  return kAffectUnset;
}

// Converts a retired type number into the current type that does the same job, moving what the old
// number meant into Name or StackAs, and returns true. Any other type keeps its number and false
// is returned. StackAs is set before the type is examined, so even on a false return it reads
// "Standard" afterwards.
bool RGAffect::UpgradeLegacyType() {
  // Ordered to match retired numbers 3 to 8, so Type - 3 indexes it: 3 gives Strength and 8 gives
  // Charisma.
  static const char* const kStats[] = {"Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom", "Charisma"};
  // Ordered to match retired numbers 14 to 16: Type - 14 gives 0 for Fortitude up to 2 for Will.
  static const char* const kSaves[] = {"Fortitude", "Reflex", "Will"};
  // The stat and save conversions keep this "Standard" stacking. The armor, spell resistance and
  // 48 branches overwrite it with the bonus type the old number implied.
  StackAs = "Standard";
  // The range checks come before any indexing, so kStats is read only with 0 to 5 and kSaves only
  // with 0 to 2. For example, a retired Type 5 becomes a Stat Modifier named "Constitution".
  if (Type >= 3 && Type <= 8) {
    // Name is taken from the old Type before Type is overwritten; swapping the two lines would
    // index kStats with 50 - 3.
    Name = kStats[Type - 3];
    // The stat now travels in Name, which is where a Stat Modifier affect names the statistic it
    // changes.
    Type = kAffectStatModifier;
  } else if (Type >= 14 && Type <= 16) {
    // As with stats, Name must be set while Type still holds the old number.
    Name = kSaves[Type - 14];
    Type = kAffectSaveModifier;
  } else if (Type == 10 || Type == 11 || Type == 12 || Type == 78) {
    // The retired armor bonuses keep their target; only the bonus type told them apart.
    StackAs = Type == 10 ? "Deflection" : Type == 11 ? "Luck" : Type == 12 ? "Natural" : "Class";
    Type = kAffectArmorBonus;
  } else if (Type == 13 || Type == 18) {
    Name = "Spell Resistance";
    StackAs = "Resistance";
    Type = kAffectCustomPointAdjustment;
  } else if (Type == 48) {
    StackAs = "None";
    Type = kAffectCustomPointAdjustment;
  } else {
    return false;
  }
  // Only a converted affect reaches this point. Each branch leaves a Type for which IsAffectType
  // holds and whose name is not "*" (50, 49, 39 or 47), so a second call returns false.
  return true;
}
