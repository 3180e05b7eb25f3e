/*
 * Builds a skill's display name, matches text against that name without case, and writes the
 * skill's RTF description. The display name is "Parent (Name)" only when HasParent holds.
 * DisplayNameIs and the RTF heading both rely on that same test. The key ability is named from the
 * global configuration's StatNames. The file also turns a land speed into a jump modifier.
 */
#include "rules/skill.h"

#include <sstream>
#include <utility>

#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/int_range.h"
#include "rules/rtf.h"

RGSkillClass::RGSkillClass(std::string name, bool untrained, int keyAbility, bool armorCheck, bool exclusive)
    : Name(std::move(name)),
      Untrained(untrained),
      ArmorCheck(armorCheck),
      KeyAbility(keyAbility),
      Exclusive(exclusive) {}

bool RGSkillClass::HasParent() const {
  // An empty parent line means no parent, as "None" does.
  return !Parent.empty() && !platform::EqualsNoCase(Parent, "None");
}

std::string RGSkillClass::GetDisplayName() const { return HasParent() ? Parent + " (" + Name + ")" : Name; }

// The three extra bytes are " (" and ")". For example, parent "Craft" and name "Alchemy" need a
// text of 5 + 7 + 3 = 15 bytes, with " (" at offset 5 and the name starting at offset 7.
bool IsParentAndName(std::string_view text, std::string_view parent, std::string_view name) {
  // Letters that differ only in case are as long in UTF-8, so the parts sit at fixed places.
  if (text.size() != parent.size() + name.size() + 3 || text.substr(parent.size(), 2) != " (" || text.back() != ')')
    return false;
  return platform::EqualsNoCase(text.substr(0, parent.size()), parent) &&
         platform::EqualsNoCase(text.substr(parent.size() + 2, name.size()), name);
}

bool RGSkillClass::DisplayNameIs(std::string_view text) const {
  return HasParent() ? IsParentAndName(text, Parent, Name) : platform::EqualsNoCase(Name, text);
}

void RGSkillClass::WriteRtfDescription(std::ostream& out) const {
  out << "\\b " << RtfEscape(GetDisplayName()) << " \\b0";
  if (KeyAbility == -1) {
    out << "\\i (None) \\i0\\par\n";
  } else {
    out << "\\i (";
    // With no configuration, or with a position outside StatNames, the parentheses are written
    // empty instead of reading out of range.
    const RGStrings* stats = gConfigData ? &gConfigData->StatNames : nullptr;
    if (stats && KeyAbility >= 0 && KeyAbility < stats->Count())
      out << RtfEscape((*stats)[static_cast<std::size_t>(KeyAbility)]);
    out << ") \\i0\\par\n";
  }
  if (!platform::EqualsNoCase(PointType, "None")) out << "\\i " << RtfEscape(PointType) << " \\i0\\par\n";
  if (!Requirements.Empty()) {
    out << "Requirements: \\par\n";
    for (const auto& requirement : Requirements)
      out << RtfEscape(DescribeRequirement(requirement, RequirementDescriptionStyle::Skill)) << " \\par\n";
  }
  if (!Untrained) out << "Trained Only \\par\n";
  if (ArmorCheck) out << "Armor Applies \\par\n";
  if (Exclusive) out << "Exclusive \\par\n";
  if (!Notes.Empty()) {
    // The notes walk keeps work marks on the notes it prints: it runs on a copy.
    RGDungeonNotes notes = Notes;
    notes.WriteRtf(out, "", false, 0);
  }
  out << " \\par\n";
}

bool RGSkillClass::ExportRtfDescription(const std::filesystem::path& path) const {
  std::ostringstream rtf;
  WriteRtfHeader(rtf);
  WriteRtfDescription(rtf);
  WriteRtfTrailer(rtf);
  return SaveRtfDocument(path, rtf.str());
}

int JumpSpeedModifier(int landSpeed) {
  // The subtraction is done in long long so that speeds near the int minimum cannot overflow. The
  // negative branch divides the magnitude, so only whole 10-foot steps count: 15 gives -15, then
  // -6 * 1 = -6; 55 gives 25, then 4 * 2 = 8.
  const long long difference = static_cast<long long>(landSpeed) - 30;
  return ClampToInt(difference < 0 ? -6 * (-difference / 10) : 4 * (difference / 10));
}
