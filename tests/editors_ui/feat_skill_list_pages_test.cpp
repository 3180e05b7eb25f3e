// The feat, skill, string list and skill synergy pages in the configuration
// editor window, reached from the tree.
#include <QListWidget>

#include "controls/buttons.h"
#include "controls/data_edit.h"
#include "controls/drag_lists.h"
#include "controls/drop_down_box.h"
#include "editors/ui/feat_edit.h"
#include "editors/ui/skill_edit_page.h"
#include "editors/ui/skill_synergies.h"
#include "editors/ui/string_list_pages.h"
#include "tests/editors_ui/race_feat_skill_fixture.h"

namespace {

class FeatSkillListPagesTest : public RaceFeatSkillPagesTest {
 protected:
  FeatData& Feat(int i) { return gConfigData->Feats[static_cast<std::size_t>(i)]; }
  RGSkillClass& Skill(int i) { return gConfigData->Skills[static_cast<std::size_t>(i)]; }
  static std::vector<std::string> Texts(const QListWidget& list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.count(); ++i) texts.push_back(list.item(i)->text().toStdString());
    return texts;
  }
  static int Selected(const QListWidget& list) {
    return list.currentItem() && list.currentItem()->isSelected() ? list.currentRow() : -1;
  }
  RGSkillEditPage& SkillPage(const std::string& label) {
    EXPECT_TRUE(ClickItem(Item(label)));
    return ShownPage<RGSkillEditPage>("SkillEditPage");
  }
};

TEST_F(FeatSkillListPagesTest, FeatNameCategoryChoiceAndMultipleSelect) {
  Open(1);
  ASSERT_TRUE(ClickItem(Item("Weapon Focus")));
  auto& page = ShownPage<RGFeatEdit>("FeatEdit");
  ASSERT_EQ(page.Feat(), &Feat(1));
  EXPECT_EQ(page.CategoryList()->itemText(9), QStringLiteral("Template"));
  EXPECT_EQ(page.SubFeatList()->itemText(9), QStringLiteral("Item From Category"));

  // Ticking "Multiple Select" is an edit of the feat.
  QTest::mouseClick(page.MultipleSelectBox(), Qt::LeftButton);
  EXPECT_TRUE(Feat(1).MultiSelect);
  EXPECT_TRUE(gConfigData->Changed);

  // Closing either list marks it, even without a change.
  Choose(page.CategoryList(), 0);
  EXPECT_TRUE(gConfigData->Changed);
  Choose(page.CategoryList(), 3);
  EXPECT_EQ(Feat(1).ClassSpecial, kFeatFighterSpecific);
  EXPECT_TRUE(ui.CallsOf("ListPick").empty());

  // "Item From Category" asks for the object categories; Cancel keeps the feat's.
  Feat(1).PickList = {"Armor"};
  Choose(page.SubFeatList(), kSubFeatItemFromCategory);
  EXPECT_EQ(Feat(1).SubFeatKind, kSubFeatItemFromCategory);
  auto picks = ui.CallsOf("ListPick");
  ASSERT_EQ(picks.size(), 1u);
  EXPECT_EQ(picks[0].text, "Feats");
  EXPECT_EQ(picks[0].items, gConfigData->ObjectCategories.Items);
  EXPECT_EQ(Feat(1).PickList.Items, (std::vector<std::string>{"Armor"}));
  // Changing the category while the kind is "Item From Category" asks again;
  // unticking every category there stores "Any".
  UntickingListPickUi unticking;
  platform::InstallUi(&unticking);
  Choose(page.CategoryList(), 0);
  platform::InstallUi(&ui);
  EXPECT_EQ(unticking.CallsOf("ListPick").size(), 1u);
  EXPECT_EQ(Feat(1).PickList.Items, (std::vector<std::string>{"Any"}));

  // Another feat's name is refused, naming that feat; the field shows the old name again.
  ui.calls.clear();
  ui.configChangedCount = 0;
  TypeAndLeave(page.NameEdit()->Field(), QStringLiteral("alertness"));
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].text,
            "Another feat is already named \"Alertness\". The name stays \"Weapon Focus\".");
  EXPECT_EQ(Feat(1).Name, "Weapon Focus");
  EXPECT_EQ(page.NameEdit()->GetText(), QStringLiteral("Weapon Focus"));
  EXPECT_EQ(Tree().Selected()->Label(), "Weapon Focus");
  EXPECT_EQ(ui.configChangedCount, 0);

  // Blanks around a name are no part of it: "alertness " is Alertness's name too.
  ui.calls.clear();
  TypeAndLeave(page.NameEdit()->Field(), QStringLiteral("alertness "));
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].text,
            "Another feat is already named \"Alertness\". The name stays \"Weapon Focus\".");
  EXPECT_EQ(Feat(1).Name, "Weapon Focus");

  // A free name counts once the field is left, without the blanks around it;
  // the tree item follows and windows refresh.
  gConfigData->Changed = false;
  TypeAndLeave(page.NameEdit()->Field(), QStringLiteral(" Weapon Mastery  "));
  EXPECT_EQ(Feat(1).Name, "Weapon Mastery");
  EXPECT_EQ(page.NameEdit()->GetText(), QStringLiteral("Weapon Mastery"));
  EXPECT_EQ(Tree().Selected()->Label(), "Weapon Mastery");
  EXPECT_TRUE(gConfigData->Changed);
  EXPECT_EQ(ui.configChangedCount, 1);
}

TEST_F(FeatSkillListPagesTest, SkillUpdateRenamesRefusesDuplicatesAndStoresTheControls) {
  Skill(1).PointType = "Gone Points";
  Open(1);
  RGSkillEditPage& page = SkillPage("Armorsmithing (Craft)");
  ASSERT_EQ(page.Skill(), &Skill(1));
  // A point type no custom point has any more shows as skill points; Update stores "None".
  EXPECT_EQ(page.PointTypeList()->currentIndex(), 0);
  EXPECT_EQ(page.PointTypeList()->itemText(1), QStringLiteral("Psionic Points"));
  QTest::mouseClick(page.ExclusiveBox(), Qt::LeftButton);
  Choose(page.AbilityList(), 3);
  EXPECT_EQ(Skill(1).KeyAbility, 3);  // the lists store at once
  EXPECT_FALSE(Skill(1).Exclusive);    // the boxes wait for Update
  EXPECT_TRUE(gConfigData->Changed);
  gConfigData->Changed = false;
  ASSERT_TRUE(ClickButton(page, QStringLiteral("&Update")));
  EXPECT_TRUE(Skill(1).Exclusive);
  EXPECT_EQ(Skill(1).PointType, "None");
  EXPECT_EQ(Tree().Selected()->Label(), "Craft (Armorsmithing)");
  EXPECT_TRUE(gConfigData->Changed);  // the box Update stored

  // Another skill's name is refused and the old name comes back; the skill's own is fine.
  TypeAndLeave(page.NameEdit()->Field(), QStringLiteral("tumble"));
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].text,
            "Another skill is already named \"Tumble\". The name stays \"Armorsmithing\".");
  EXPECT_EQ(Skill(1).Name, "Armorsmithing");
  EXPECT_EQ(page.NameEdit()->GetText(), QStringLiteral("Armorsmithing"));
  TypeAndLeave(page.NameEdit()->Field(), QStringLiteral("Weaponsmithing"));
  EXPECT_EQ(Skill(1).Name, "Weaponsmithing");
  EXPECT_EQ(Tree().Selected()->Label(), "Craft (Weaponsmithing)");
  EXPECT_TRUE(gConfigData->Changed);

  // A point type from the custom points is stored by its name.
  Choose(page.PointTypeList(), 1);
  EXPECT_EQ(Skill(1).PointType, "Psionic Points");
}

TEST_F(FeatSkillListPagesTest, SkillParentShowsAtOnceAndUnsavedTicksAreLost) {
  Open(1);
  RGSkillEditPage& page = SkillPage("Tumble");
  // Only skills without a parent are offered.
  ui.pickAnswers = {0};
  ASSERT_TRUE(ClickButton(page, QStringLiteral("&Parent")));
  ASSERT_EQ(ui.CallsOf("InputBox").size(), 1u);
  EXPECT_EQ(ui.CallsOf("InputBox")[0].items, (std::vector<std::string>{"Craft", "Tumble", "Jump"}));
  EXPECT_EQ(Skill(2).Parent, "Craft");
  EXPECT_EQ(Tree().Selected()->Label(), "Tumble");  // the tree follows at the next Update

  QTest::mouseClick(page.ExclusiveBox(), Qt::LeftButton);
  ClickItem(Item("Jump"));
  RGSkillEditPage& again = SkillPage("Tumble");
  EXPECT_FALSE(again.ExclusiveBox()->isChecked());
  EXPECT_FALSE(Skill(2).Exclusive);
}

TEST_F(FeatSkillListPagesTest, StringListSetBlockSplitsAtCommas) {
  struct Case {
    std::string typed;
    std::vector<std::string> list;
  };
  const std::vector<Case> cases = {{"Common, Elven ,, Dwarven", {"Common", "Elven", "Dwarven"}},
                                   {",,", {",,"}},
                                   {"", {""}}};
  Open(1);
  ASSERT_TRUE(ClickItem(Item("Languages")));
  auto& page = ShownPage<RGStringListEdit>("StringListEdit");
  EXPECT_FALSE(gConfigData->Changed);  // binding marks nothing
  for (const Case& c : cases) {
    ui.textAnswers = {c.typed};
    ASSERT_TRUE(ClickButton(page, QStringLiteral("Set B&lock")));
    EXPECT_EQ(gConfigData->Languages.Items, c.list) << c.typed;
    EXPECT_EQ(Texts(*page.ListBox()), c.list) << c.typed;
    EXPECT_EQ(page.TextEdit()->GetText().toStdString(), c.list[0]) << c.typed;
  }
  EXPECT_TRUE(gConfigData->Changed);
  // Cancel keeps the list.
  page.CmSetBlock();
  EXPECT_EQ(gConfigData->Languages.Items, (std::vector<std::string>{""}));
}

TEST_F(FeatSkillListPagesTest, StringListEditsTheSelectedEntryInPlace) {
  Open(1);
  ASSERT_TRUE(ClickItem(Item("Languages")));
  auto& page = ShownPage<RGStringListEdit>("StringListEdit");
  EXPECT_EQ(page.TextEdit()->GetText(), QStringLiteral("Common"));
  page.ListBox()->setCurrentRow(1);
  EXPECT_EQ(page.TextEdit()->GetText(), QStringLiteral("Elven"));
  TypeAndLeave(page.TextEdit()->Field(), QStringLiteral("Sylvan"));
  EXPECT_EQ(gConfigData->Languages.Items, (std::vector<std::string>{"Common", "Sylvan", "Dwarven"}));
  EXPECT_EQ(Texts(*page.ListBox())[1], "Sylvan");
  EXPECT_EQ(Selected(*page.ListBox()), 1);

  // Add puts "New" at the end for typing over; Add and Remove do not mark by themselves.
  gConfigData->Changed = false;
  page.CmAdd();
  EXPECT_EQ(gConfigData->Languages.Items.back(), "New");
  EXPECT_EQ(Selected(*page.ListBox()), 3);
  EXPECT_TRUE(page.TextEdit()->Field()->hasFocus());
  page.CmRemove();
  EXPECT_EQ(Selected(*page.ListBox()), 2);
  EXPECT_EQ(page.TextEdit()->GetText(), QStringLiteral("Dwarven"));
  EXPECT_TRUE(gConfigData->Changed);
  for (int i = 0; i < 3; ++i) page.CmRemove();
  EXPECT_TRUE(gConfigData->Languages.Empty());
  EXPECT_TRUE(page.TextEdit()->GetText().isEmpty());

  // Typing with no entry selected stores nothing.
  TypeAndLeave(page.TextEdit()->Field(), QStringLiteral("Orc"));
  EXPECT_TRUE(gConfigData->Languages.Empty());
}

TEST_F(FeatSkillListPagesTest, LanguagePickTicksFromTheLanguages) {
  gConfigData->ExclusiveLanguages = {"Elven"};
  Open(1);
  ASSERT_TRUE(ClickItem(Item("Languages - Exclusive")));
  auto& page = ShownPage<RGStringListPick>("StringListPick");
  EXPECT_EQ(Texts(*page.ListBox()), (std::vector<std::string>{"Elven"}));
  ui.selectionAnswers = {std::vector<std::string>{"Common", "Elven"}, std::nullopt};
  page.CmAdd();
  auto picks = ui.CallsOf("ListPick");
  ASSERT_EQ(picks.size(), 1u);
  EXPECT_EQ(picks[0].text, "Add/Remove");
  EXPECT_EQ(picks[0].items, gConfigData->Languages.Items);
  EXPECT_EQ(Texts(*page.ListBox()), (std::vector<std::string>{"Common", "Elven"}));
  EXPECT_EQ(Selected(*page.ListBox()), 1);
  EXPECT_TRUE(gConfigData->Changed);
  // Cancel changes nothing; nothing ticked leaves "Any".
  gConfigData->Changed = false;
  page.CmAdd();
  EXPECT_FALSE(gConfigData->Changed);
  UntickingListPickUi unticking;
  platform::InstallUi(&unticking);
  page.CmAdd();
  platform::InstallUi(&ui);
  EXPECT_EQ(gConfigData->ExclusiveLanguages.Items, (std::vector<std::string>{"Any"}));
  EXPECT_EQ(Texts(*page.ListBox()), (std::vector<std::string>{"Any"}));
  EXPECT_TRUE(gConfigData->Changed);
  gConfigData->Changed = false;
  page.ListBox()->setCurrentRow(0);
  page.CmRemove();
  EXPECT_TRUE(gConfigData->ExclusiveLanguages.Empty());
  EXPECT_TRUE(gConfigData->Changed);
}

TEST_F(FeatSkillListPagesTest, SynergiesListSkillsInTheirDisplayForm) {
  Skill(2).Synergies = {"Jump", "Old Skill"};
  Open(1);
  ASSERT_TRUE(ClickItem(ItemUnder("Tumble", "Synergies")));
  auto& page = ShownPage<RGSkillSynergies>("SkillSynergies");
  // An entry that names no skill shows as stored.
  EXPECT_EQ(Texts(*page.ListBox()), (std::vector<std::string>{"Jump", "Old Skill"}));
  EXPECT_EQ(Selected(*page.ListBox()), 0);

  ui.selectionAnswers = {std::vector<std::string>{"Jump", "Craft (Armorsmithing)"}};
  page.CmAdd();
  auto picks = ui.CallsOf("ListPick");
  ASSERT_EQ(picks.size(), 1u);
  EXPECT_EQ(picks[0].items, (std::vector<std::string>{"Craft", "Craft (Armorsmithing)", "Tumble", "Jump"}));
  EXPECT_EQ(Skill(2).Synergies.Items, (std::vector<std::string>{"Jump", "Craft (Armorsmithing)"}));
  EXPECT_TRUE(gConfigData->Changed);

  // Remove leaves no entry selected.
  gConfigData->Changed = false;
  page.ListBox()->setCurrentRow(1);
  page.CmRemove();
  EXPECT_EQ(Skill(2).Synergies.Items, (std::vector<std::string>{"Jump"}));
  EXPECT_EQ(Selected(*page.ListBox()), -1);
  EXPECT_TRUE(gConfigData->Changed);

  // Nothing ticked leaves "Any", shown as stored.
  UntickingListPickUi unticking;
  platform::InstallUi(&unticking);
  page.CmAdd();
  platform::InstallUi(&ui);
  EXPECT_EQ(Skill(2).Synergies.Items, (std::vector<std::string>{"Any"}));
  EXPECT_EQ(Texts(*page.ListBox()), (std::vector<std::string>{"Any"}));
}

}  // namespace
