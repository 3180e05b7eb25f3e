// The skill section of the text configuration file.
#include <string>

#include "platform/tagged_writer.h"
#include "rules/config_data.h"
#include "rules/definition_sections.h"
#include "rules/text_utils.h"

namespace {

// How the number row tells what follows it.
constexpr int kParentOfSubSkills = 1;  // no further line
constexpr int kParentLineFollows = 2;  // the parent skill's name follows

// The skill's name and its parent's name are fields of 127 characters.

}  // namespace

void TConfigData::WriteSkill(std::ostream& out, const RGSkillClass& skill) const {
  platform::WriteLine(out, "<skill>");
  platform::WriteLine(out, skill.Name);
  const int mode = skill.HasSubSkills ? kParentOfSubSkills : kParentLineFollows;
  out << (skill.Untrained ? 1 : 0) << ' ' << (skill.ArmorCheck ? 1 : 0) << ' ' << skill.KeyAbility << ' '
      << (skill.Exclusive ? 1 : 0) << ' ' << mode << '\n';
  if (mode == kParentLineFollows) platform::WriteLine(out, skill.Parent);
  if (!skill.Synergies.Empty()) {
    platform::WriteLine(out, "<synergy>");
    skill.Synergies.Write(out);
  }
  skill.Notes.WriteText(out);
  if (!skill.Requirements.Empty()) skill.Requirements.Write(out);
  skill.Affects.WriteText(out);
  if (!IsNoneText(skill.PointType)) {
    platform::WriteLine(out, "<point type>");
    platform::WriteLine(out, skill.PointType);
  }
  platform::WriteLine(out, "<\\skill>");
}

void TConfigData::ReadSkill(platform::TaggedReader& in, RGSkillClass& skill) const {
  skill.Name = ReadFieldLine(in, kConfigLineBuffer, RGSkillClass::kNameWidth);
  // A record cut short keeps its defaults for the numbers it lacks.
  platform::ReadIntInto(in, skill.Untrained);
  platform::ReadIntInto(in, skill.ArmorCheck);
  platform::ReadIntInto(in, skill.KeyAbility);
  platform::ReadIntInto(in, skill.Exclusive);
  int mode = 0;
  platform::ReadIntInto(in, mode);
  in.EndNumberLine();
  if (mode == kParentOfSubSkills) skill.HasSubSkills = true;
  if (mode == kParentLineFollows) skill.Parent = ReadFieldLine(in, kConfigLineBuffer, RGSkillClass::kNameWidth);

  std::string_view line;
  while (in.ReadLineView(line, kConfigLineBuffer)) {
    if (line.empty() || IsExactTag(line, "<\\skill>")) break;
    if (IsExactTag(line, "<synergy>")) {
      ReadStringList(in, skill.Synergies);
    } else if (IsExactTag(line, "<requirements>")) {
      skill.Requirements.Read(in);
    } else if (IsExactTag(line, "<affects>")) {
      skill.Affects.ReadText(in);
    } else if (IsExactTag(line, "<notes>")) {
      skill.Notes.ReadText(in);
    } else if (IsExactTag(line, "<point type>")) {
      in.ReadLine(skill.PointType, kConfigLineBuffer);
      if (skill.PointType.empty()) skill.PointType = "None";
    }
  }
}
