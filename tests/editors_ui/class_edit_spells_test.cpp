// The class spells page.
#include "editors/ui/class_edit_spells.h"

#include "controls/buttons.h"
#include "controls/drag_lists.h"
#include "tests/editors_ui/class_editor_fixture.h"

namespace {

using Names = std::vector<std::string>;

// Fixture for the class spells page; its helpers read the page's list in row order and a class's
// stored spells in storage order, so each test can compare what is shown with what is kept.
class ClassEditSpellsTest : public ClassEditorTest {
 protected:
  // Reaches the class's "Spells" item through the tree. A later call with another class name
  // rebinds the page; the first test keeps using its earlier reference after switching to
  // "Cleric".
  RGClassEditSpells& SpellsPage(const std::string& className = "Wizard") {
    auto* page = OpenClassPage<RGClassEditSpells>("ClassEditSpells", className, "Spells");
    EXPECT_NE(page, nullptr);
    return *page;
  }
  // Reads each row's text from the page's list widget, top to bottom, as std::string so it
  // compares directly with a Names literal.
  static Names Shown(const RGClassEditSpells& page) {
    Names names;
    for (int i = 0; i < page.List()->count(); ++i) names.push_back(page.List()->item(i)->text().toStdString());
    return names;
  }
  // Returns each stored entry as a name and level pair in storage order, so a test checks both
  // what was added and at which level.
  static std::vector<std::pair<std::string, int>> Stored(const SpellList& spells) {
    std::vector<std::pair<std::string, int>> entries;
    for (const ClassSpellInfo& spell : spells) entries.emplace_back(spell.SpellName, spell.Level);
    return entries;
  }
};

// No level is shown at first (ShownLevel is -1), so the list is empty until a level box is
// clicked.
TEST_F(ClassEditSpellsTest, TheListStaysEmptyUntilALevelIsChosen) {
  RGClassEditSpells& page = SpellsPage();
  EXPECT_EQ(page.ShownLevel(), -1);
  EXPECT_TRUE(Shown(page).empty());
  QTest::mouseClick(page.LevelBox(1), Qt::LeftButton);
  EXPECT_EQ(page.ShownLevel(), 1);
  EXPECT_EQ(Shown(page), (Names{"Sleep", "Magic Missile"}));
  // One box at a time; clicking the shown level's box goes back to level 0.
  QTest::mouseClick(page.LevelBox(0), Qt::LeftButton);
  EXPECT_EQ(Shown(page), (Names{"Light"}));
  EXPECT_FALSE(page.LevelBox(1)->isChecked());
  QTest::mouseClick(page.LevelBox(1), Qt::LeftButton);
  QTest::mouseClick(page.LevelBox(1), Qt::LeftButton);
  // Of the two clicks on box 1, the first shows level 1 and the second clicks the box already
  // shown, so the page falls back to level 0 and box 0 is checked again.
  EXPECT_EQ(page.ShownLevel(), 0);
  EXPECT_TRUE(page.LevelBox(0)->isChecked());
  // The level stays when another class is shown.
  SpellsPage("Cleric");
  // Level 0 stays chosen across the rebind, so the list now holds the Cleric's level-0 entry,
  // spelled "light".
  EXPECT_EQ(Shown(page), (Names{"light"}));
}

TEST_F(ClassEditSpellsTest, AddWithoutAChartOffersTheSpellsOfAllClasses) {
  gConfigData->SpellCharts.Items.push_back(SpellChartOf("Spell Chart", {"Fireball", "Sleep"}));
  gConfigData->SpellCharts.Items.push_back(SpellChartOf("Psionics", {"Mind Thrust"}));
  RGClassEditSpells& page = SpellsPage("Cleric");
  QTest::mouseClick(page.LevelBox(2), Qt::LeftButton);
  // The -1 answer to the chart question means no chart is picked, so the second question offers
  // spells from the configuration's classes rather than from a chart.
  ui.pickAnswers = {-1};  // no chart
  ui.selectionAnswers = {Names{"Fireball", "Sleep"}};
  QTest::mouseClick(page.AddButton(), Qt::LeftButton);
  // Exactly two questions are asked: the chart choice first, then the spell selection.
  ASSERT_EQ(ui.calls.size(), 2u);
  EXPECT_EQ(ui.calls[0].text, "Choose a Spell Chart:");
  EXPECT_EQ(ui.calls[1].text, "Spells");
  EXPECT_EQ(ui.calls[1].items, (Names{"Light", "Sleep", "Magic Missile", "Bless", "Fireball"}));
  // The picked names are appended at the shown level, 2, so the last stored entry of the class is
  // "Sleep" at level 2.
  EXPECT_EQ(Stored(Class(2).Spells).back(), std::make_pair(std::string("Sleep"), 2));
  EXPECT_EQ(Shown(page), (Names{"Fireball", "Sleep"}));
  EXPECT_TRUE(gConfigData->Changed);
}

// With a single chart no chart question is asked. The duplicated "Haste" in the chart is offered
// only once.
TEST_F(ClassEditSpellsTest, AddKeepsSpellsTheClassHasAtOtherLevels) {
  gConfigData->SpellCharts.Items.push_back(SpellChartOf("Spell Chart", {"Sleep", "Haste", "Haste"}));
  RGClassEditSpells& page = SpellsPage();
  QTest::mouseClick(page.LevelBox(3), Qt::LeftButton);
  // The one chart is taken without a question; each spell offered once.
  ui.selectionAnswers = {Names{"Sleep", "Haste"}};
  QTest::mouseClick(page.AddButton(), Qt::LeftButton);
  EXPECT_EQ(ui.calls.back().items, (Names{"Sleep", "Haste"}));
  EXPECT_EQ(Shown(page), (Names{"Haste"}));  // "Sleep" stays at level 1
  // Add New adds it again at the shown level.
  ui.textAnswers = {std::string("Sleep, Dream")};
  QTest::mouseClick(page.AddNewButton(), Qt::LeftButton);
  EXPECT_EQ(ui.calls.back().caption, "New Spell");
  // "Sleep, Dream" is split at the comma and both parts are appended at level 3, although "Sleep"
  // is already stored at level 1.
  EXPECT_EQ(Shown(page), (Names{"Haste", "Sleep", "Dream"}));
  // Every box cleared in the pick window adds "Any".
  ui.selectionAnswers = {Names{"Any"}};
  QTest::mouseClick(page.AddButton(), Qt::LeftButton);
  // The cleared pick window stores "Any" at the shown level 3, as the last entry of the class the
  // page was opened for.
  EXPECT_EQ(Stored(Class(1).Spells).back(), std::make_pair(std::string("Any"), 3));
}

// A second "light" is stored at level 1. Row 2 of the level-1 list is that "light", but Remove
// drops the earlier level-0 "Light", so the level-1 entry survives.
TEST_F(ClassEditSpellsTest, RemoveTakesTheFirstEntryOfTheNameAtAnyLevel) {
  Class(1).Spells.AddSpell("light", 1);
  RGClassEditSpells& page = SpellsPage();
  QTest::mouseClick(page.LevelBox(1), Qt::LeftButton);
  page.List()->setCurrentRow(2);
  QTest::mouseClick(page.RemoveButton(), Qt::LeftButton);
  EXPECT_EQ(Stored(Class(1).Spells), (std::vector<std::pair<std::string, int>>{
                                         {"Sleep", 1}, {"Magic Missile", 1}, {"light", 1}}));
  EXPECT_EQ(Shown(page), (Names{"Sleep", "Magic Missile", "light"}));
  EXPECT_TRUE(gConfigData->Changed);
}

// Add with no level chosen asks nothing and leaves Changed false. After SetItem(nullptr) the page
// reports the missing list, and choosing a level shows nothing.
TEST_F(ClassEditSpellsTest, WithoutALevelOrSpellsAddChangesNothingAndMarksNothing) {
  RGClassEditSpells& page = SpellsPage();
  QTest::mouseClick(page.AddButton(), Qt::LeftButton);
  EXPECT_TRUE(ui.calls.empty());
  EXPECT_FALSE(gConfigData->Changed);
  page.SetItem(nullptr);
  EXPECT_EQ(ui.calls.back().text, "Data missing - spell list.  Please restart Vellumar.");
  QTest::mouseClick(page.LevelBox(0), Qt::LeftButton);
  EXPECT_TRUE(Shown(page).empty());
}

}  // namespace
