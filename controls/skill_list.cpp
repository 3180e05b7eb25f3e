#include <cmath>

#include "controls/check_list.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/skill.h"

namespace controls {
namespace {

std::string SkillLabel(const std::string& name, int shownRanks) {
  return shownRanks > 0 ? name + " [Rank " + std::to_string(shownRanks) + "]" : name;
}

int PlainImage(int kind) { return kind == 1 ? kClassSkill : kind > 0 ? kCrossClassSkill : kSkillNotAllowed; }

}  // namespace

void RGSkillList::Fill(const SkillStanding& character, bool raceView) {
  DeleteAllItems();
  if (!gConfigData) return;
  const auto& skills = gConfigData->Skills;
  struct Standing {
    int kind, ranks, racial;
    std::string label;
  };
  std::vector<Standing> standing;
  standing.reserve(skills.size());
  for (int i = 0; i < static_cast<int>(skills.size()); ++i) {
    Standing s;
    s.kind = character.classKind ? character.classKind(i) : 0;
    double ranks = character.ranks ? character.ranks(i) : 0.0;
    s.ranks = std::isfinite(ranks) ? static_cast<int>(std::clamp(ranks, -1e6, 1e6)) : 0;
    s.racial = character.racialRanks ? character.racialRanks(i) : 0;
    s.label = SkillLabel(skills[i].Name, s.ranks + s.racial);
    standing.push_back(std::move(s));
  }

  for (std::size_t i = 0; i < skills.size(); ++i) {
    if (!platform::EqualsNoCase(skills[i].Parent, "None")) continue;
    const Standing& s = standing[i];
    if (raceView)
      AddItem(s.label, s.racial > 0 ? kClassSkillRanked : kClassSkill, nullptr, 0);
    else if (s.ranks > 0)
      AddItem(s.label, s.kind == 1 ? kClassSkillRanked : kCrossClassSkillRanked, nullptr, 0);
    else
      AddItem(skills[i].Name, PlainImage(s.kind), nullptr, 0);
  }

  for (std::size_t i = 0; i < skills.size(); ++i) {
    const std::string& group = skills[i].Parent;
    if (platform::EqualsNoCase(group, "None")) continue;
    // The group's own item, matched by its name and not by order: skills are not sorted.
    QTreeWidgetItem* groupNode = FindLabelItem(group);
    if (!groupNode) continue;
    int groupImage = NodeImage(groupNode);
    const Standing& s = standing[i];
    int image;
    int newGroupImage = groupImage;
    if (raceView) {
      image = s.racial > 0 ? kClassSkillRanked : kClassSkill;
      if (s.racial > 0)
        newGroupImage = kClassSkillRanked;
      else if (groupImage == kSkillNotAllowed || groupImage == kCrossClassSkill)
        newGroupImage = kClassSkill;
    } else if (s.ranks > 0 && s.kind == 1) {
      image = kClassSkillRanked;
      newGroupImage = kClassSkillRanked;
    } else if (s.ranks > 0) {
      image = kCrossClassSkillRanked;
      if (groupImage != kClassSkillRanked) newGroupImage = kCrossClassSkillRanked;
    } else {
      image = PlainImage(s.kind);
    }
    AddItem(s.label, image, group.c_str(), 0);
    if (newGroupImage != groupImage) SetNodeImage(groupNode, newGroupImage);
  }
}

}  // namespace controls
