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

void RGSkillClass::WriteRtfDescription(std::ostream& out) const {
  out << "\\b " << RtfEscape(GetDisplayName()) << " \\b0";
  if (KeyAbility == -1) {
    out << "\\i (None) \\i0\\par\n";
  } else {
    out << "\\i (";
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
  const long long difference = static_cast<long long>(landSpeed) - 30;
  return ClampToInt(difference < 0 ? -6 * (-difference / 10) : 4 * (difference / 10));
}
