#pragma once
// The definition of one skill of the rule set, with its display name and its
// RTF description.
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

#include "character/affects.h"
#include "rules/notes.h"
#include "rules/requirements.h"
#include "rules/rg_strings.h"

// Whether the text is "Parent (Name)" of the two parts, ignoring case.
bool IsParentAndName(std::string_view text, std::string_view parent, std::string_view name);

class RGSkillClass {
 public:
  // The widest skill name a skill keeps.
  static constexpr std::size_t kNameWidth = 127;

  explicit RGSkillClass(std::string name = "New Skill", bool untrained = false, int keyAbility = -1,
                        bool armorCheck = false, bool exclusive = false);

  // "Parent (Name)" for a specialised skill, else the plain name.
  std::string GetDisplayName() const;
  // Whether the display name equals the text, ignoring case, without building it.
  bool DisplayNameIs(std::string_view text) const;
  bool HasParent() const;
  // The requirement at the position; none past the end.
  const CharacterRequirement* RequirementAt(int position) const { return Requirements.At(position); }

  // The description body.
  void WriteRtfDescription(std::ostream& out) const;
  // The description as a whole RTF file; false when it cannot be written.
  bool ExportRtfDescription(const std::filesystem::path& path) const;

  std::string Name;
  std::string Parent = "None";  // the skill this one specialises, "None" for none
  bool Untrained = false;       // may be used without ranks
  bool ArmorCheck = false;      // the armour check penalty applies
  int KeyAbility = -1;          // position in the configuration's StatNames, -1 none
  bool Exclusive = false;       // only the classes that list it may learn it
  bool HasSubSkills = false;    // the parent of specialised skills
  std::string PointType = "None";  // custom point type that pays for it
  RGStrings Synergies;          // display names of skills giving a synergy bonus
  RGDungeonNotes Notes;
  CharacterRequirements Requirements;
  RGAffects Affects;
};

// Jumping is measured against a base land speed of 30 feet: each full 10 feet
// below it costs 6, each full 10 feet above it gives 4.
int JumpSpeedModifier(int landSpeed);
