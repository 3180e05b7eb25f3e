#pragma once
// Prerequisites of classes, feats, skills and professions: the record, its
// list with the "<requirements>" section, the requirement kinds, and every
// wording of a requirement (for people, for the editors' grid, for the RTF
// descriptions), plus the alignment-mask texts the wordings use.
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tagged_reader.h"

class character;
class RGStrings;

// Requirement kinds by code (the `Type` of a requirement).
enum RequirementKind : int {
  kReqNone = 0,
  kReqRace = 1,
  kReqSkill = 2,
  kReqFeat = 3,
  kReqBaseAttack = 4,
  kReqArcaneSpells = 5,
  kReqDivineSpells = 6,
  kReqAlignment = 7,
  kReqSevenDivinations = 8,
  kReqWeaponFocusAnyBow = 9,
  kReqEquipment = 10,
  kReqClass = 11,
  kReqStat = 12,
  kReqSaves = 13,
  kReqSpell = 14,
  kReqSpecial = 15,
  kReqRandomItem = 16,
  kReqDeity = 17,
  kReqHomeland = 18,
  kReqRandomSkill = 19,
  kReqRandomFeat = 20,
  kReqFeature = 21,
  kReqDisabled = 22,
  kReqGender = 23,
  kReqMustNotHaveFeat = 24,
  kReqFeatCategories = 25,
  kReqFeatList = 26,
  kReqCharacterLevel = 27,
  kReqCustomPoint = 28,
  kReqSize = 29,
  kReqCreatureType = 30,
  kReqSpellcastingStat = 31,
};

// Which requirement editors offer a kind.
enum RequirementApplicability : int {
  kOfferedEverywhere = 0,      // definition prerequisites and professions
  kOfferedForDefinitions = 1,  // classes, feats and skills only
  kOfferedForProfessions = 2,  // professions only
};

struct RequirementType {
  const char* Name;
  int Applicability;
};

// The requirement kinds in code order; a code is a position in this table.
inline constexpr int kRequirementTypeCount = 32;
extern const std::array<RequirementType, kRequirementTypeCount> RequirementTypeTable;

bool IsRequirementType(int type);
// The kind's name; "None" for a code outside the table.
const char* RequirementTypeName(int type);
// The codes a type picker lists, in table order: the definition editors leave
// out the profession-only kinds, the profession editor the definition-only ones.
std::vector<int> OfferedRequirementTypes(bool forProfessions);

// The separator of the feat and feat-category lists of kinds 25 and 26.
inline constexpr char kFeatListSeparator = '|';

class CharacterRequirement {
 public:
  std::string Name = "New Requirement";
  int Value = 0;
  int Type = kReqNone;
  // Alignment: mask of allowed alignments; Skill: number of skills of a group.
  std::uint32_t Extra = 0;
  // Above 0: opens or continues a group of alternatives.
  int Count = 0;
  bool Negate = false;

  // A requirement of a kind with its name, value and extra; count 0, not negated.
  static CharacterRequirement Of(int type, std::string name, int value = 0, std::uint32_t extra = 0) {
    CharacterRequirement requirement;
    requirement.Type = type;
    requirement.Name = std::move(name);
    requirement.Value = value;
    requirement.Extra = extra;
    return requirement;
  }

  // The wording for a person: "<type>: " when asked, "Not " when negated, the body.
  std::string GetText(bool withTypeName) const;

  // Whether the character meets this one prerequisite (inverted when negated).
  bool IsMetBy(character& c) const;
  // "List of Feats" and "Feats from categories".
  bool TestFeatList(character& c) const;
  bool TestFeatCategories(character& c) const;

  // One "<requirement>" block.
  void Write(std::ostream& out) const;
  // Reads a block after its "<requirement>" line; a line that belongs to no
  // requirement is given back to the caller.
  void Read(platform::TaggedReader& in);

  bool operator==(const CharacterRequirement&) const = default;
};

class CharacterRequirements {
 public:
  // Race entries are alternatives to each other; an entry with a count opens a
  // group of alternatives of which that many must hold.
  bool IsMetBy(character& c) const;
  // Appends the wording of every unmet entry or group; returns 1.
  int GetUnmetTexts(character& c, RGStrings& out) const;
  const CharacterRequirement* FindByName(std::string_view name) const;
  // The n-th (from 0) requirement of the type, none when there are fewer.
  const CharacterRequirement* FindNthOfType(int n, int type) const;
  bool HasCount(int position) const;
  // Appends copies of every requirement to `other`; returns this list's count.
  int CopyTo(CharacterRequirements& other) const;
  // Exchanges two requirements; 0 when either position is outside the list.
  int Swap(int a, int b);
  const CharacterRequirement* At(int position) const;

  // The "<requirements>" section.
  void Write(std::ostream& out) const;
  // Reads the section after its "<requirements>" line, appending.
  void Read(platform::TaggedReader& in);

  int Count() const { return static_cast<int>(Items.size()); }
  bool Empty() const { return Items.empty(); }
  void Add(CharacterRequirement requirement) { Items.push_back(std::move(requirement)); }
  auto begin() const { return Items.begin(); }
  auto end() const { return Items.end(); }
  bool operator==(const CharacterRequirements&) const = default;

  std::vector<CharacterRequirement> Items;
};

// The body of a requirement line in the RTF descriptions. Skills show a stat
// requirement as a bonus ("%s (+%d)") and saves by name; classes and feats show
// a stat as a minimum ("%s (%d+)") and saves as a bonus.
enum class RequirementDescriptionStyle { Skill, ClassOrFeat };
// The whole line without its RTF ending: the type name, ": " and the detail, or
// the fixed line that replaces both for kinds 0, 5, 6, 8 and 9.
std::string DescribeRequirement(const CharacterRequirement& requirement, RequirementDescriptionStyle style);

// The "Information" column of the requirement grid: the requirements display
// and the profession display.
std::string RequirementInformationText(const CharacterRequirement& requirement);
std::string ProfessionRequirementText(const CharacterRequirement& requirement);

// Fills `out` with the alignments whose bit is set, in alignment order, joined by
// ", ", as abbreviations or names; returns the number of alignment names.
int FormatAlignmentMask(std::uint32_t mask, std::string& out, bool abbreviations);
// Position of an alignment given by name or abbreviation; -1 for "None", 4
// (Neutral) for any other text beginning with N, -1 otherwise.
int AlignmentIndex(std::string_view text);
