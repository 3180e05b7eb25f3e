// The class skills, free feats, weapons and bonus feats pages.
#include "editors/ui/class_name_lists.h"

#include "controls/buttons.h"
#include "controls/drag_lists.h"
#include "tests/editors_ui/class_editor_fixture.h"

namespace {

using Names = std::vector<std::string>;

// Fixture for the class skills, free feats, weapons and bonus feats pages, opened for "Fighter" by
// default.
class ClassNameListsTest : public ClassEditorTest {
 protected:
  template <class Page>
  Page& ListPage(const std::string& pageId, const std::string& child, const std::string& className = "Fighter") {
    auto* page = OpenClassPage<Page>(pageId, className, child);
    EXPECT_NE(page, nullptr);
    return *page;
  }
  // Stored names in storage order, used for skills, feats and weapon lists alike.
  static Names Stored(const ClassSkillsData& list) {
    Names names;
    for (const ClassSkillInfo& entry : list) names.push_back(entry.Name);
    return names;
  }
  static void Select(RGClassNameListPage& page, int row) { page.List()->setCurrentRow(row); }
};

// Only skills the configuration knows are shown, in display form. Stored "Armorsmithing" appears
// as "Craft (Armorsmithing)", while stored "Swim" is not shown at all.
TEST_F(ClassNameListsTest, SkillsShowKnownSkillsInDisplayForm) {
  auto& page = ListPage<RGClassEditSkills>("ClassEditSkills", "Class Skills");
  EXPECT_EQ(page.ShownEntries(), (Names{"Climb", "Craft (Armorsmithing)"}));
  EXPECT_EQ(page.List()->currentRow(), 0);
}

// An OK replaces the whole stored list. "Swim" and "Armorsmithing" go, and "climb" adds no second
// Climb. The six offered items are the configuration's skills.
TEST_F(ClassNameListsTest, SkillsPickedReplaceTheClassSkills) {
  auto& page = ListPage<RGClassEditSkills>("ClassEditSkills", "Class Skills");
  ui.selectionAnswers = {Names{"Climb", "Knowledge (Arcana)", "climb"}};
  QTest::mouseClick(page.AddButton(), Qt::LeftButton);
  ASSERT_EQ(ui.calls.back().kind, "ListPick");
  EXPECT_EQ(ui.calls.back().text, "Skills");
  EXPECT_EQ(ui.calls.back().items.size(), 6u);
  // Skills the configuration does not know are dropped by an OK.
  EXPECT_EQ(Stored(Class(0).ClassSkills), (Names{"Climb", "Knowledge (Arcana)"}));
  // After the OK the selection lands on row 1, the second kept skill.
  EXPECT_EQ(page.List()->currentRow(), 1);
  EXPECT_TRUE(gConfigData->Changed);

  // Everything cleared leaves "Any", which the page does not show.
  ui.selectionAnswers = {Names{"Any"}};
  QTest::mouseClick(page.AddButton(), Qt::LeftButton);
  EXPECT_EQ(Stored(Class(0).ClassSkills), (Names{"Any"}));
  EXPECT_TRUE(page.ShownEntries().empty());

  // Cancel changes nothing.
  gConfigData->Changed = false;
  // This third Add gets no prepared selection answer, and the stored "Any" stays with Changed
  // still false.
  QTest::mouseClick(page.AddButton(), Qt::LeftButton);
  EXPECT_EQ(Stored(Class(0).ClassSkills), (Names{"Any"}));
  EXPECT_FALSE(gConfigData->Changed);
}

// Blocks go straight to storage. Spaces around parts are dropped, the empty part between ",," is
// skipped, and the parts are appended after the three stored skills with no check against known
// skills.
TEST_F(ClassNameListsTest, BlocksAppendEveryPartAsTyped) {
  auto& skills = ListPage<RGClassEditSkills>("ClassEditSkills", "Class Skills");
  ui.textAnswers = {std::string("a, b,,c")};
  skills.Responses().RunCommand(RGClassNameListPage::kAddBlockId);
  EXPECT_EQ(ui.calls.back().caption, "Skill Block");
  EXPECT_EQ(ui.calls.back().text, "Enter Skills, Separated By Commas:");
  EXPECT_EQ(Stored(Class(0).ClassSkills), (Names{"Climb", "Armorsmithing", "Swim", "a", "b", "c"}));

  auto& feats = ListPage<RGClassEditFeats>("ClassEditFeats", "Feats");
  // "Dodge, Dodge" appends both copies. The second block, " , ", holds only empty parts and adds
  // nothing.
  ui.textAnswers = {std::string("Dodge, Dodge"), std::string(" , ")};
  feats.Responses().RunCommand(RGClassNameListPage::kAddBlockId);
  EXPECT_EQ(ui.calls.back().caption, "Feat Block");
  feats.Responses().RunCommand(RGClassNameListPage::kAddBlockId);
  EXPECT_EQ(Stored(Class(0).FreeFeats), (Names{"Alertness", "Homebrew Feat", "Dodge", "Dodge"}));
  EXPECT_EQ(feats.ShownEntries(), Stored(Class(0).FreeFeats));
}

// Row 1 shows "Craft (Armorsmithing)", and removing it deletes the stored bare "Armorsmithing".
// "Swim" stays stored and remains hidden.
TEST_F(ClassNameListsTest, ASkillStoredByItsBareNameCanBeRemoved) {
  auto& page = ListPage<RGClassEditSkills>("ClassEditSkills", "Class Skills");
  Select(page, 1);
  QTest::mouseClick(page.RemoveButton(), Qt::LeftButton);
  EXPECT_EQ(Stored(Class(0).ClassSkills), (Names{"Climb", "Swim"}));
  EXPECT_EQ(page.ShownEntries(), (Names{"Climb"}));
  EXPECT_EQ(page.List()->currentRow(), 0);  // the selection stays inside the list
  EXPECT_TRUE(gConfigData->Changed);
}

// "Homebrew Feat" is shown and kept although the configuration has no such feat, unlike unknown
// skills.
TEST_F(ClassNameListsTest, FreeFeatsKeepFeatsTheConfigurationLacks) {
  auto& page = ListPage<RGClassEditFeats>("ClassEditFeats", "Feats");
  EXPECT_EQ(page.ShownEntries(), (Names{"Alertness", "Homebrew Feat"}));
  ui.selectionAnswers = {Names{"Alertness", "Homebrew Feat", "Dodge"}};
  QTest::mouseClick(page.AddButton(), Qt::LeftButton);
  EXPECT_EQ(ui.calls.back().text, "Feats");
  EXPECT_EQ(Stored(Class(0).FreeFeats), (Names{"Alertness", "Homebrew Feat", "Dodge"}));
  // Removing the last entry selects the new last.
  Select(page, 2);
  QTest::mouseClick(page.RemoveButton(), Qt::LeftButton);
  EXPECT_EQ(page.ShownEntries(), (Names{"Alertness", "Homebrew Feat"}));
  EXPECT_EQ(page.List()->currentRow(), 1);
}

// Mode 0 lists the class's free weapons. Mode 1 lists WeaponChoices, which starts empty here.
TEST_F(ClassNameListsTest, WeaponsGoToTheListOfTheMode) {
  auto& page = ListPage<RGClassEditWeapons>("ClassEditWeapons", "Weapons");
  EXPECT_EQ(page.ShownEntries(), (Names{"Longsword"}));
  ChooseInList(*page.ModeList(), 1);
  EXPECT_EQ(page.Mode(), 1);
  EXPECT_TRUE(page.ShownEntries().empty());
  // Both adds pick index 1, "Dagger", from the offered weapons, and the duplicate is stored twice
  // in the choice list only.
  ui.pickAnswers = {1, 1};  // "Dagger", twice
  QTest::mouseClick(page.AddButton(), Qt::LeftButton);
  QTest::mouseClick(page.AddButton(), Qt::LeftButton);
  EXPECT_EQ(ui.calls.back().caption, "Selection");
  EXPECT_EQ(ui.calls.back().items, (Names{"Longsword", "Dagger"}));
  EXPECT_EQ(Stored(Class(0).WeaponChoices), (Names{"Dagger", "Dagger"}));
  EXPECT_EQ(Stored(Class(0).Weapons), (Names{"Longsword"}));
  EXPECT_EQ(page.List()->currentRow(), -1);
  // Binding again shows the free weapons.
  ListPage<RGClassEditWeapons>("ClassEditWeapons", "Weapons", "Wizard");
  EXPECT_EQ(page.Mode(), 0);
}

// Each Add first asks whether to add a feat (0) or a feat category (1). Picking "Metamagic" as a
// category twice still stores it once.
TEST_F(ClassNameListsTest, BonusFeatsTakeFeatsAndCategories) {
  auto& page = ListPage<RGClassEditBonusFeats>("ClassEditBonusFeats", "Bonus Feat Selection");
  ui.pickAnswers = {1, 1, 1, 1};  // "Feat Category", then "Metamagic", twice
  QTest::mouseClick(page.AddButton(), Qt::LeftButton);
  QTest::mouseClick(page.AddButton(), Qt::LeftButton);
  EXPECT_EQ(Class(0).BonusFeats.Items, (Names{"Metamagic"}));
  EXPECT_TRUE(gConfigData->Changed);

  // Choosing feats opens the "Bonus Feats" selection. Dodge is added after Metamagic, and the
  // stored list is shown in the same order.
  ui.pickAnswers = {0};
  ui.selectionAnswers = {Names{"Metamagic", "Dodge"}};
  QTest::mouseClick(page.AddButton(), Qt::LeftButton);
  EXPECT_EQ(ui.calls.back().text, "Bonus Feats");
  EXPECT_EQ(Class(0).BonusFeats.Items, (Names{"Metamagic", "Dodge"}));
  EXPECT_EQ(page.ShownEntries(), (Names{"Metamagic", "Dodge"}));
  // Cancel of the first question ends there.
  const std::size_t before = ui.calls.size();
  // With no prepared answer only the first question is recorded, so the count grows by exactly
  // one.
  QTest::mouseClick(page.AddButton(), Qt::LeftButton);
  EXPECT_EQ(ui.calls.size(), before + 1);
}

// Right-clicking the first row opens the list's menu. Every action that is not a separator must be
// disabled except the two whose data ids are 214 and 215.
TEST_F(ClassNameListsTest, TheListMenuOffersOnlyAddAndRemove) {
  auto& page = ListPage<RGClassEditFeats>("ClassEditFeats", "Feats");
  QMenu& menu = page.List()->PopupMenu();
  QTest::mouseClick(page.List()->viewport(), Qt::RightButton, {}, page.List()->visualItemRect(page.List()->item(0)).center());
  for (QAction* action : menu.actions()) {
    if (action->isSeparator()) continue;
    const int id = action->data().toInt();
    EXPECT_EQ(action->isEnabled(), id == 214 || id == 215) << id;
  }
  // The menu is hidden at the end so it does not stay open after the test.
  menu.hide();
}

// SetItem(-1) binds no class and reports it. A later Add only repeats a message box instead of
// opening a pick window.
TEST_F(ClassNameListsTest, AMissingClassIsReported) {
  auto& page = ListPage<RGClassEditSkills>("ClassEditSkills", "Class Skills");
  page.SetItem(-1);
  EXPECT_EQ(ui.calls.back().text, "Data missing - class not found.  Please restart Vellumar.");
  QTest::mouseClick(page.AddButton(), Qt::LeftButton);
  EXPECT_EQ(ui.calls.back().kind, "MessageBox");
}

}  // namespace
