/*
 * Tests RGCheckList and RGSkillList on a RecordingPage that records RGM_CHECKCHANGED. A click on
 * an item's picture changes its image and reports the list's id as wParam and (image << 16) |
 * position as lParam. A click on the text only makes the item current. The tests also cover
 * lookups by text, sorted insertion, and items hung under a parent matched up to its rank suffix.
 * The last test builds the skill list from gConfigData->Skills, with pictures and rank texts taken
 * from a SkillStanding.
 */
#include <QTest>

#include "controls/check_list.h"
#include "rules/config_data.h"
#include "rules/skill.h"
#include "tests/controls/list_fixture.h"

using namespace controls;

namespace {

class CheckListTest : public ListControlsTest {
 protected:
  // Each test gets a fresh shown page holding both lists side by side, with ids 1200 and 1201.
  void SetUp() override {
    ListControlsTest::SetUp();
    page = std::make_unique<RecordingPage>();
    page->Record(RGM_CHECKCHANGED);
    list = new RGCheckList(page.get(), 1200, 5, 5, 250, 250);
    skills = new RGSkillList(page.get(), 1201, 260, 5, 250, 250);
    ShowPage(*page);
  }
  void ClickImage(RGCheckList* on, QTreeWidgetItem* node) {
    QTest::mouseClick(on->viewport(), Qt::LeftButton, {}, on->ImageRect(node).center());
  }
  // Clicks 20 pixels right of the picture on the row's vertical centre, so it lands on the text.
  void ClickText(RGCheckList* on, QTreeWidgetItem* node) {
    QRect text = on->visualItemRect(node);
    QTest::mouseClick(on->viewport(), Qt::LeftButton, {}, QPoint(on->ImageRect(node).right() + 20, text.center().y()));
  }
  std::unique_ptr<RecordingPage> page;
  RGCheckList* list = nullptr;
  RGSkillList* skills = nullptr;
};

// Ticking Elven at position 1 reports (1 << 16) | 1; unticking reports 1, a high word of 0.
// Climb's skill picture is reported as it stands and is not turned into a tick. GetItem past the
// end is an empty optional.
TEST_F(CheckListTest, ClickOnThePictureTicksAndTellsThePage) {
  list->AddItem("Common", kUnticked, nullptr, 0);
  list->AddItem("Elven", kUnticked, nullptr, 0);
  list->AddItem("Climb", kCrossClassSkill, nullptr, 0);
  QTreeWidgetItem* elven = list->topLevelItem(1);

  ClickText(list, elven);
  EXPECT_EQ(list->currentItem(), elven);
  EXPECT_TRUE(page->messages.empty());

  ClickImage(list, elven);
  ASSERT_EQ(page->messages.size(), 1u);
  EXPECT_EQ(page->messages[0].wParam, 1200u);
  EXPECT_EQ(page->messages[0].lParam, (1 << 16) | 1);
  EXPECT_TRUE(RGCheckList::IsChecked(*list->GetItem(1)));
  ClickImage(list, elven);
  ASSERT_EQ(page->messages.size(), 2u);
  EXPECT_EQ(page->messages[1].lParam, 1);
  EXPECT_FALSE(RGCheckList::IsChecked(*list->GetItem(1)));

  ClickImage(list, list->topLevelItem(2));
  ASSERT_EQ(page->messages.size(), 3u);
  EXPECT_EQ(page->messages[2].lParam, (kCrossClassSkill << 16) | 2);
  EXPECT_EQ(list->GetItem(2)->image, kCrossClassSkill);
  EXPECT_FALSE(list->GetItem(3).has_value());
}

// Sorting ignores case, so the order is ant, Moth, Zeal. Zeal's item data 5 reports position 4,
// while Moth, with data 0, reports 1, the index of the first item with its text.
TEST_F(CheckListTest, PositionsComeFromItemDataOrTheFirstItemOfThatText) {
  list->Sorted = true;
  list->AddItem("Zeal", kUnticked, nullptr, 5);
  list->AddItem("ant", kUnticked, nullptr, 0);
  list->AddItem("Moth", kTicked, nullptr, 0);
  ASSERT_EQ(list->GetItem(0)->text, "ant");
  EXPECT_EQ(list->GetItem(2)->text, "Zeal");
  ClickImage(list, list->topLevelItem(2));
  ClickImage(list, list->topLevelItem(1));
  ASSERT_EQ(page->messages.size(), 2u);
  EXPECT_EQ(page->messages[0].lParam, (1 << 16) | 4);
  EXPECT_EQ(page->messages[1].lParam, 1);  // "Moth" untick, at position 1

  // FindItem needs the whole text but ignores case. FindItemAtOrAfter gives the first item not
  // before "b", and none for "zz". SetImageByText on a missing text returns 0.
  EXPECT_NE(list->FindItem("MOTH"), nullptr);
  EXPECT_EQ(list->FindItem("Mot"), nullptr);
  EXPECT_EQ(list->FindItemAtOrAfter("b")->text, "Moth");
  EXPECT_FALSE(list->FindItemAtOrAfter("zz").has_value());
  EXPECT_EQ(list->SetImageByText("zz", 1), 0);
  // With nothing selected SetSelectedItem returns false; once item 0 is current it replaces its
  // text.
  list->clearSelection();
  EXPECT_FALSE(list->SetSelectedItem("x", 1));
  list->setCurrentItem(list->topLevelItem(0));
  EXPECT_TRUE(list->SetSelectedItem("Bee", kTicked));
  EXPECT_EQ(list->GetItem(0)->text, "Bee");
}

// The parent "craft" matches "Craft [Rank 2]" despite the case and rank suffix. "Perform" matches
// nothing, and Lonely is added at the top level instead.
TEST_F(CheckListTest, ParentTextMatchesAnItemUpToItsRanks) {
  list->AddItem("Craft [Rank 2]", kClassSkillRanked, nullptr, 0);
  list->AddItem("Alchemy", kClassSkill, "craft", 0);
  list->AddItem("Lonely", kClassSkill, "Perform", 0);
  ASSERT_EQ(list->topLevelItemCount(), 2);
  ASSERT_EQ(list->topLevelItem(0)->childCount(), 1);
  EXPECT_EQ(list->topLevelItem(0)->child(0)->text(0), "Alchemy");
  EXPECT_EQ(list->GetItem(1)->text, "Lonely");
}

// One row of the skills table: the skill's name and Parent, plus what the standing callbacks
// report for it.
struct SkillRow {
  const char* name;
  const char* parent;
  int kind;
  double ranks;
  int racial;
};

// Deliberately not in alphabetical order: "Tumble" sorts after "Craft".
const SkillRow kSkills[] = {
    {"Tumble", "None", 2, 0, 0},        {"Craft", "None", 1, 0, 1},       {"Knowledge", "None", 0, 0, 0},
    {"Alchemy", "Craft", 1, 2.5, 1},    {"History", "Knowledge", 2, 0, 1}, {"Arcana", "Knowledge", 2, 3, 0},
    {"Spot", "None", 1, 4, 0},
};

struct Expected {
  std::string text;
  int image;
  std::vector<std::pair<std::string, int>> children;
};

// Compares the whole tree two levels deep: the number of rows, each text and NodeImage, and each
// child in order.
void ExpectTree(RGCheckList* list, const std::vector<Expected>& expected) {
  ASSERT_EQ(list->topLevelItemCount(), static_cast<int>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    QTreeWidgetItem* node = list->topLevelItem(static_cast<int>(i));
    EXPECT_EQ(node->text(0).toStdString(), expected[i].text);
    EXPECT_EQ(RGCheckList::NodeImage(node), expected[i].image) << expected[i].text;
    ASSERT_EQ(node->childCount(), static_cast<int>(expected[i].children.size())) << expected[i].text;
    for (std::size_t c = 0; c < expected[i].children.size(); ++c) {
      EXPECT_EQ(node->child(static_cast<int>(c))->text(0).toStdString(), expected[i].children[c].first);
      EXPECT_EQ(RGCheckList::NodeImage(node->child(static_cast<int>(c))), expected[i].children[c].second)
          << expected[i].children[c].first;
    }
  }
}

// The rows keep the order of gConfigData->Skills, not the alphabet, and each sub-skill sits under
// the row its Parent names.
TEST_F(CheckListTest, SkillListHangsSubSkillsUnderTheirOwnParentWithStatusPictures) {
  for (const SkillRow& row : kSkills) {
    RGSkillClass skill(row.name);
    skill.Parent = row.parent;
    gConfigData->Skills.push_back(skill);
  }
  // Skills past the table (added below) are class skills without ranks.
  const auto row = [](int i) {
    return i < static_cast<int>(std::size(kSkills)) ? kSkills[i] : SkillRow{"", "", 1, 0, 0};
  };
  // Each callback gets the skill's index in gConfigData->Skills, which the loop above filled in
  // table order, and answers from the matching row.
  SkillStanding standing;
  standing.classKind = [row](int i) { return row(i).kind; };
  standing.ranks = [row](int i) { return row(i).ranks; };
  standing.racialRanks = [row](int i) { return row(i).racial; };

  skills->Fill(standing, false);
  ExpectTree(skills, {{"Tumble", kCrossClassSkill, {}},
                      {"Craft", kClassSkillRanked, {{"Alchemy [Rank 3]", kClassSkillRanked}}},
                      {"Knowledge", kCrossClassSkillRanked, {{"History [Rank 1]", kCrossClassSkill}, {"Arcana [Rank 3]", kCrossClassSkillRanked}}},
                      {"Spot [Rank 4]", kClassSkillRanked, {}}});

  // Filled again over the same skills, the rows show their new texts and
  // pictures, and none is left current: the page picks its skill again.
  skills->setCurrentItem(skills->topLevelItem(3));
  skills->Fill(standing, true);
  ExpectTree(skills, {{"Tumble", kClassSkill, {}},
                      {"Craft [Rank 1]", kClassSkillRanked, {{"Alchemy [Rank 3]", kClassSkillRanked}}},
                      {"Knowledge", kClassSkillRanked, {{"History [Rank 1]", kClassSkillRanked}, {"Arcana [Rank 3]", kClassSkill}}},
                      {"Spot [Rank 4]", kClassSkill, {}}});
  EXPECT_EQ(skills->currentItem(), nullptr);
  EXPECT_TRUE(skills->selectedItems().isEmpty());

  // A skill added under a group, and one at the top, give other rows.
  RGSkillClass pottery("Pottery");
  pottery.Parent = "Craft";
  gConfigData->Skills.push_back(pottery);
  gConfigData->Skills.emplace_back("Swim");
  skills->Fill(standing, false);
  ExpectTree(skills, {{"Tumble", kCrossClassSkill, {}},
                      {"Craft", kClassSkillRanked, {{"Alchemy [Rank 3]", kClassSkillRanked}, {"Pottery", kClassSkill}}},
                      {"Knowledge", kCrossClassSkillRanked, {{"History [Rank 1]", kCrossClassSkill}, {"Arcana [Rank 3]", kCrossClassSkillRanked}}},
                      {"Spot [Rank 4]", kClassSkillRanked, {}},
                      {"Swim", kClassSkill, {}}});
}

}  // namespace
