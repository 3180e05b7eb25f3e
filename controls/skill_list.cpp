/*
 * Builds the skill tree's rows from the configured skill table and one character's standing, then
 * puts them into the RGSkillList widget. Fill reads each skill's class kind, ranks and racial
 * ranks through the standing's optional callbacks. It lays out skills whose Parent is "None" as
 * top rows first and grouped skills under them second, raising a group row's image as its members
 * gain ranks. SkillRowsPlan applies the list's own parent and sorting rules away from the widget,
 * and Show either rebuilds the tree or rewrites it in place.
 */
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "controls/check_list.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/skill.h"

namespace controls {

// One row the skill list is to show.
struct SkillListRow {
  std::string text;
  int image = 0;
  std::vector<std::unique_ptr<SkillListRow>> children;
};

namespace {

// Only a positive count is shown: ("Swim", 3) gives "Swim [Rank 3]", while a count of 0 or below
// gives "Swim".
std::string SkillLabel(const std::string& name, int shownRanks) {
  return shownRanks > 0 ? name + " [Rank " + std::to_string(shownRanks) + "]" : name;
}

// Kind 1 gives kClassSkill, any other positive kind kCrossClassSkill, and 0 or below
// kSkillNotAllowed.
int PlainImage(int kind) { return kind == 1 ? kClassSkill : kind > 0 ? kCrossClassSkill : kSkillNotAllowed; }

// The rows of the list, laid out item by item as the list itself lays them
// out (the same parent and group searches), away from the widget.
class SkillRowsPlan {
 public:
  explicit SkillRowsPlan(bool sorted) : sorted_(sorted) {}

  // As RGCheckList::AddItem: under the first top row whose name is the parent
  // text, else at the top.
  void Add(const std::string& text, int image, const std::string* parentText) {
    // Without a parent, or when no top row bears the parent's name, the row goes to the top;
    // children are never searched here.
    std::vector<std::unique_ptr<SkillListRow>>* under = &tops;
    if (parentText)
      for (const auto& top : tops)
        if (platform::EqualsNoCase(RGCheckList::NameOfLabel(top->text), *parentText)) {
          under = &top->children;
          break;
        }
    auto at = under->end();
    // Sorted lists insert before the first row whose text compares greater without case, so equal
    // texts keep their arrival order; unsorted lists append.
    if (sorted_)
      at = std::find_if(under->begin(), under->end(),
                        [&](const auto& row) { return platform::CompareNoCase(row->text, text) > 0; });
    under->insert(at, std::make_unique<SkillListRow>(SkillListRow{text, image, {}}));
  }

  // As RGCheckList::FindLabelItem: depth first, the first row of that name.
  SkillListRow* FindLabel(const std::string& name) const {
    const auto named = [&](const SkillListRow& row) { return platform::EqualsNoCase(RGCheckList::NameOfLabel(row.text), name); };
    for (const auto& top : tops) {
      if (named(*top)) return top.get();
      for (const auto& child : top->children)
        if (named(*child)) return child.get();
    }
    return nullptr;
  }

  std::vector<std::unique_ptr<SkillListRow>> tops;

 private:
  bool sorted_;
};

}  // namespace

void RGSkillList::Fill(const SkillStanding& character, bool raceView) {
  if (!gConfigData) {
    DeleteAllItems();
    return;
  }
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
    // Ranks arrive as a double: non-finite values count as 0, the rest are clamped to ±1e6 and
    // truncated toward zero, so 2.9 becomes 2.
    s.ranks = std::isfinite(ranks) ? static_cast<int>(std::clamp(ranks, -1e6, 1e6)) : 0;
    s.racial = character.racialRanks ? character.racialRanks(i) : 0;
    s.label = SkillLabel(skills[i].Name, s.ranks + s.racial);
    standing.push_back(std::move(s));
  }

  SkillRowsPlan plan(Sorted);
  for (std::size_t i = 0; i < skills.size(); ++i) {
    if (!platform::EqualsNoCase(skills[i].Parent, "None")) continue;
    const Standing& s = standing[i];
    // Race view ranks a top skill only by racial ranks; otherwise a skill with ranks is ranked as
    // class or cross-class by its kind, and one without shows its bare name.
    if (raceView)
      plan.Add(s.label, s.racial > 0 ? kClassSkillRanked : kClassSkill, nullptr);
    else if (s.ranks > 0)
      plan.Add(s.label, s.kind == 1 ? kClassSkillRanked : kCrossClassSkillRanked, nullptr);
    else
      plan.Add(skills[i].Name, PlainImage(s.kind), nullptr);
  }

  for (std::size_t i = 0; i < skills.size(); ++i) {
    const std::string& group = skills[i].Parent;
    if (platform::EqualsNoCase(group, "None")) continue;
    // The group's own row, matched by its name and not by order: skills are not sorted.
    SkillListRow* groupRow = plan.FindLabel(group);
    // A skill whose group has no row is left out of the list.
    if (!groupRow) continue;
    const int groupImage = groupRow->image;
    const Standing& s = standing[i];
    int image;
    // A group's image only moves up: a ranked class member makes it class-ranked, a ranked
    // cross-class member cross-ranked unless already class-ranked, and race view lifts a
    // not-allowed or cross-class group to kClassSkill.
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
    // Add may insert into tops or a child list, but rows live behind unique_ptr, so groupRow still
    // points at the same row afterwards.
    plan.Add(s.label, image, &group);
    groupRow->image = newGroupImage;
  }
  Show(plan.tops);
}

void RGSkillList::Show(const std::vector<std::unique_ptr<SkillListRow>>& tops) {
  // Items are reused only when the count of top rows and each top row's count of children match
  // the plan; otherwise the tree is built anew.
  bool sameRows = topLevelItemCount() == static_cast<int>(tops.size());
  for (int i = 0; sameRows && i < topLevelItemCount(); ++i)
    sameRows = topLevelItem(i)->childCount() == static_cast<int>(tops[static_cast<std::size_t>(i)]->children.size());
  if (!sameRows) {
    DeleteAllItems();
    for (const auto& top : tops) {
      QTreeWidgetItem* item = MakeItem(top->text, top->image, 0);
      addTopLevelItem(item);
      for (const auto& child : top->children) item->addChild(MakeItem(child->text, child->image, 0));
      if (!top->children.empty()) item->setExpanded(true);
    }
    return;
  }
  // As after a rebuild, no row is current until the page picks its skill again.
  const QModelIndex wasCurrent = currentIndex();
  {
    // Blocked so clearing the selection sends no selection-change signals to the page.
    const QSignalBlocker quiet(selectionModel());
    selectionModel()->clear();
  }
  if (wasCurrent.isValid()) update(wasCurrent);
  const auto write = [](QTreeWidgetItem* item, const SkillListRow& row) {
    const QString text = QString::fromStdString(row.text);
    if (item->text(0) != text) item->setText(0, text);
    if (NodeImage(item) != row.image) SetNodeImage(item, row.image);
  };
  for (int i = 0; i < topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = topLevelItem(i);
    const SkillListRow& top = *tops[static_cast<std::size_t>(i)];
    write(item, top);
    for (int c = 0; c < item->childCount(); ++c) write(item->child(c), *top.children[static_cast<std::size_t>(c)]);
    if (!top.children.empty()) item->setExpanded(true);
  }
}

}  // namespace controls
