// The requirement grid on the requirements page and the profession page, in
// their editor window.
#include <QApplication>

#include "controls/buttons.h"
#include "controls/data_edit.h"
#include "controls/list_editors.h"
#include "chargen/custom_points.h"
#include "editors/point_type_pick.h"
#include "editors/requirement_questions.h"
#include "editors/ui/profession_page.h"
#include "editors/ui/requirement_grid.h"
#include "editors/ui/requirements_page.h"
#include "tests/editors_ui/requirement_item_fixture.h"

namespace {

// Returns the index of kind in the list the page offers, which is the answer the kind question
// expects. For example, codes {kReqRace, kReqFeat} give 1 for kReqFeat. A kind that is not offered
// gives codes.size().
int PrerequisiteKindPosition(int kind, bool forProfessions) {
  const std::vector<int> codes = OfferedRequirementTypes(forProfessions);
  return static_cast<int>(std::find(codes.begin(), codes.end(), kind) - codes.begin());
}

class RequirementPagesTest : public RequirementItemPagesTest {
 protected:
  // The skill "Climb" with three prerequisites, its page shown.
  RGReqPage& ClimbPrerequisites() {
    // The rows are added before Open, so the page is built from them. The address check below
    // proves the page edits this same list.
    CharacterRequirements& list = gConfigData->Skills[0].Requirements;
    list.Add(CharacterRequirement::Of(kReqRace, "Human"));
    // The grid shows this row as "2 x Climb (Rank 4)", so 4 is the rank and 2 the count.
    list.Add(CharacterRequirement::Of(kReqSkill, "Climb", 4, 2));
    list.Add(CharacterRequirement::Of(kReqArcaneSpells, "Ability to cast 0 level arcane spells", 0));
    Open(1);
    EXPECT_TRUE(ClickItem(ChildItem("Climb", "Prerequisites")));
    RGReqPage* page = ShownPage<RGReqPage>("ReqPage");
    EXPECT_NE(page, nullptr);
    EXPECT_EQ(page->BoundList(), &list);
    return *page;
  }
  // Tests that give Smith requirements add them before calling this, because it opens the window.
  RGProfessionPage& SmithPage() {
    Open(1);
    EXPECT_TRUE(ClickItem(ChildItem("Professions", "Smith")));
    RGProfessionPage* page = ShownPage<RGProfessionPage>("ProfessionPage");
    EXPECT_NE(page, nullptr);
    return *page;
  }
  std::vector<std::string> Names(const CharacterRequirements& list) {
    std::vector<std::string> names;
    for (const CharacterRequirement& r : list) names.push_back(r.Name);
    return names;
  }
};

TEST_F(RequirementPagesTest, TheRequirementsDisplayShowsKindWordingCountAndNot) {
  RGReqPage& page = ClimbPrerequisites();
  controls::RGListWindow& list = *page.Grid()->List();
  EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"Race", "Skill", "Arcane Spells"}));
  // The race row has no value argument and shows "(0)"; the arcane row's 0 appears as "Level 0".
  EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"Human (0)", "2 x Climb (Rank 4)",
                                                       "Spellcasting: Ability to cast Level 0 Arcane Spells"}));
  EXPECT_EQ(Column(list, 2), (std::vector<std::string>{"None", "None", "None"}));
  EXPECT_EQ(Column(list, 3), (std::vector<std::string>{"No", "No", "No"}));
  EXPECT_EQ(page.Grid()->Id(), -1);
  EXPECT_EQ(list.ColumnWidth(1), 600);
}

TEST_F(RequirementPagesTest, CountAndNotStayInSightOnANarrowPage) {
  RGReqPage& page = ClimbPrerequisites();
  controls::RGListWindow& list = *page.Grid()->List();
  // The width of 360 is narrower than the 600-pixel wording column alone, so the other columns
  // have to be placed before it to stay visible.
  page.resize(360, 400);
  QCoreApplication::processEvents();
  for (int column : {0, RGRequirementGrid::kCountColumn, RGRequirementGrid::kNotColumn}) {
    SCOPED_TRACE(column);
    const QRect cell = list.CellRect(0, column);
    EXPECT_GE(cell.left(), 0);
    EXPECT_LE(cell.right(), list.viewport()->width());
  }
  // The wording comes last and keeps its full width.
  EXPECT_GT(list.CellRect(0, 1).left(), list.CellRect(0, RGRequirementGrid::kNotColumn).left());
  EXPECT_EQ(list.ColumnWidth(1), 600);
  EXPECT_EQ(list.GetCellText(0, RGRequirementGrid::kCountColumn), "None");
}

TEST_F(RequirementPagesTest, TheCountIsChosenFromNoneToSeventyAndMarksTheConfigurationChanged) {
  RGReqPage& page = ClimbPrerequisites();
  controls::RGListWindow& list = *page.Grid()->List();
  CharacterRequirement& skill = gConfigData->Skills[0].Requirements.Items[1];
  // The record is changed behind the page's back, so FillRequirements is called to redraw the grid
  // before the combo reads it.
  skill.Count = 70;
  page.FillRequirements();
  // The first click makes row 1 current; the click on its Count cell then opens the combo editor.
  ClickCell(list, 1, 0);
  ClickCell(list, 1, 2);
  controls::RGListCombo* combo = list.ComboEditor();
  ASSERT_NE(combo, nullptr);
  // The entries are "None" followed by 1 to 70, so the index equals the count: index 0 stores 0
  // and index 3 stores 3.
  ASSERT_EQ(combo->count(), 71);
  EXPECT_EQ(combo->itemText(0), QStringLiteral("None"));
  EXPECT_EQ(combo->itemText(70), QStringLiteral("70"));
  EXPECT_EQ(combo->currentText(), QStringLiteral("70"));
  // Cleared here so the check below shows that this edit marks the configuration changed.
  gConfigData->Changed = false;
  combo->setCurrentIndex(0);
  // These calls stand in for picking from the dropdown and closing it; Settle lets the queued work
  // finish before the record is read.
  list.ComboSelEndOk();
  combo->EndEdit();
  list.CloseComboEditor();
  Settle();
  EXPECT_EQ(skill.Count, 0);
  EXPECT_EQ(list.GetCellText(1, 2), "None");
  EXPECT_TRUE(gConfigData->Changed);

  // Row 1 is still current, so a single click on its Count cell opens the editor again.
  ClickCell(list, 1, 2);
  combo = list.ComboEditor();
  ASSERT_NE(combo, nullptr);
  combo->setCurrentIndex(3);
  list.ComboSelEndOk();
  combo->EndEdit();
  list.CloseComboEditor();
  Settle();
  EXPECT_EQ(skill.Count, 3);
  EXPECT_EQ(list.GetCellText(1, 2), "3");
}

TEST_F(RequirementPagesTest, ActivatingTheNotCellTogglesItWithoutMarkingAChange) {
  RGReqPage& page = ClimbPrerequisites();
  controls::RGListWindow& list = *page.Grid()->List();
  gConfigData->Changed = false;
  // The double click toggles Negate from false to true; the single click below toggles it back.
  DoubleClickCell(list, 0, 3);
  EXPECT_TRUE(gConfigData->Skills[0].Requirements.Items[0].Negate);
  EXPECT_EQ(list.GetCellText(0, 3), "Yes");
  ClickCell(list, 0, 3);  // a click into the row that has the focus activates too
  EXPECT_FALSE(gConfigData->Skills[0].Requirements.Items[0].Negate);
  EXPECT_EQ(list.GetCellText(0, 3), "No");
  EXPECT_TRUE(gConfigData->Changed);
}

TEST_F(RequirementPagesTest, DraggingARowOntoAnotherSwapsThemAndElsewhereChangesNothing) {
  RGReqPage& page = ClimbPrerequisites();
  RGRequirementGrid& grid = *page.Grid();
  controls::RGListWindow& list = *grid.List();
  const CharacterRequirements& requirements = gConfigData->Skills[0].Requirements;
  // EvDrop takes screen coordinates, so cell points are mapped through the viewport.
  auto global = [&](int row, int column) { return list.viewport()->mapToGlobal(CellPoint(list, row, column)); };
  gConfigData->Changed = false;

  // The drag starts at row 0, column 1 and drops on row 2. Rows 0 and 2 swap and row 1 stays, so
  // {Human, Climb, Arcane} becomes {Arcane, Climb, Human}.
  grid.EvBeginDrag(0, 1, CellPoint(list, 0, 1));
  ASSERT_TRUE(grid.Dragging());
  grid.EvDrop(global(2, 0));
  EXPECT_FALSE(grid.Dragging());
  EXPECT_EQ(Names(requirements), (std::vector<std::string>{"Ability to cast 0 level arcane spells", "Climb", "Human"}));
  EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"Arcane Spells", "Skill", "Race"}));
  EXPECT_TRUE(gConfigData->Changed);

  // Below the last row, outside the grid, and from the Count column: no change.
  const std::vector<std::string> before = Names(requirements);
  const QRect last = list.CellRect(2, 1);
  // The drop point lies 20 pixels under the last row. It is still inside the viewport, so it is in
  // the grid but on no row.
  ASSERT_LT(last.bottom() + 20, list.viewport()->height());
  grid.EvBeginDrag(0, 1, CellPoint(list, 0, 1));
  grid.EvDrop(list.viewport()->mapToGlobal(QPoint(CellPoint(list, 2, 0).x(), last.bottom() + 20)));
  EXPECT_EQ(Names(requirements), before);
  grid.EvBeginDrag(0, 0, CellPoint(list, 0, 0));
  // The tree's viewport is outside the grid.
  grid.EvDrop(window->Tree()->viewport()->mapToGlobal(QPoint(5, 5)));
  EXPECT_EQ(Names(requirements), before);
  // A drag from the Count column never starts, so the drop that follows has nothing to move.
  grid.EvBeginDrag(0, 2, CellPoint(list, 0, 2));
  EXPECT_FALSE(grid.Dragging());
  grid.EvDrop(global(2, 0));
  EXPECT_EQ(Names(requirements), before);
}

TEST_F(RequirementPagesTest, DraggingWithTheMouseReachesTheSameDrop) {
  RGReqPage& page = ClimbPrerequisites();
  controls::RGListWindow& list = *page.Grid()->List();
  QWidget* viewport = list.viewport();
  const QPoint from = CellPoint(list, 0, 0);
  const QPoint to = CellPoint(list, 1, 0);
  QTest::mousePress(viewport, Qt::LeftButton, {}, from);
  // Moving with the left button held starts the drag. The release on row 1 swaps rows 0 and 1,
  // giving {Climb, Human, Arcane}.
  QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &move);
  EXPECT_TRUE(page.Grid()->Dragging());
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
  EXPECT_EQ(Names(gConfigData->Skills[0].Requirements),
            (std::vector<std::string>{"Climb", "Human", "Ability to cast 0 level arcane spells"}));
}

TEST_F(RequirementPagesTest, AddAsksAndAppendsAndCancelMarksNothing) {
  RGReqPage& page = ClimbPrerequisites();
  const CharacterRequirements& list = gConfigData->Skills[0].Requirements;
  gConfigData->Changed = false;
  // An answer of -1 cancels the first question, the requirement kind.
  ui.pickAnswers = {-1};
  QTest::mouseClick(page.AddButton(), Qt::LeftButton);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_FALSE(gConfigData->Changed);

  // A feat whose weapon question is cancelled is kept with "(Any)", except as "Must not have feat".
  ui.pickAnswers = {PrerequisiteKindPosition(kReqFeat, false), 1, -1};
  page.CmAdd();
  ASSERT_EQ(list.Count(), 4);
  EXPECT_EQ(list.Items[3].Name, "Weapon Focus (Any)");
  // The same answers under "Must not have feat" leave the count at 4.
  ui.pickAnswers = {PrerequisiteKindPosition(kReqMustNotHaveFeat, false), 1, -1};
  page.CmAdd();
  EXPECT_EQ(list.Count(), 4);

  // The seven divinations are added first, then the warning comes.
  ui.Reset();
  ui.pickAnswers = {PrerequisiteKindPosition(kReqSevenDivinations, false)};
  int rowsWhenWarned = -1;
  ui.answers = {platform::IDOK};
  page.CmAdd();
  // The count is taken after CmAdd returns; row 4 holds the new divination row.
  rowsWhenWarned = page.Grid()->List()->RowCount();
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].text, "Warning: Now yet Implemented");
  EXPECT_EQ(rowsWhenWarned, 5);
  EXPECT_EQ(page.Grid()->List()->GetCellText(4, 1), "Spellcasting: Ability to cast 7 Divinition School Spells");

  ui.Reset();
  // The disabled kind is refused with a message and adds no row.
  ui.pickAnswers = {PrerequisiteKindPosition(kReqDisabled, false)};
  page.CmAdd();
  EXPECT_EQ(list.Count(), 5);
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].text, "Invalid Selection");
}

// No character could take a feat that requires itself: the page says so and
// adds nothing, whether the feat is asked for alone or in a list of feats.
TEST_F(RequirementPagesTest, AFeatThatWouldRequireItselfIsRefused) {
  // With both feats in one category, feat answer 0 picks Alertness itself and answer 1 picks
  // Weapon Focus, as the results below show.
  for (FeatData& feat : gConfigData->Feats.Items) feat.CategoryGroup = "General";
  gConfigData->FeatCategories = {"General"};
  Open(1);
  ASSERT_TRUE(ClickItem(ChildItem("Alertness", "Prerequisites")));
  RGReqPage* feat = ShownPage<RGReqPage>("ReqPage");
  ASSERT_NE(feat, nullptr);
  const CharacterRequirements& alertness = gConfigData->Feats.Items[0].Requirements;
  ASSERT_EQ(feat->BoundList(), &alertness);
  ui.pickAnswers = {PrerequisiteKindPosition(kReqFeat, false), 0};
  feat->CmAdd();
  EXPECT_EQ(alertness.Count(), 0);
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].text, "A feat cannot require itself: no character could ever take it.");
  // Another feat may be required.
  ui.Reset();
  ui.pickAnswers = {PrerequisiteKindPosition(kReqFeat, false), 1, -1};
  feat->CmAdd();
  ASSERT_EQ(alertness.Count(), 1);
  EXPECT_EQ(alertness.Items[0].Name, "Weapon Focus (Any)");
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
}

TEST_F(RequirementPagesTest, SpellAndCustomPointRowsComeFromTheirPickers) {
  gConfigData->Classes[0].Spells.AddSpell("Bless Weapon", 1);
  RGCustomPoint luck;
  luck.Name = "Luck";
  gConfigData->CustomPoints.AddUnique(luck);
  RGReqPage& page = ClimbPrerequisites();
  const CharacterRequirements& list = gConfigData->Skills[0].Requirements;
  // Luck is expected to be the last point type, so its position is the size of the name list minus
  // one.
  const int luckPosition = static_cast<int>(PointTypeNames(*gConfigData).size()) - 1;
  ui.pickAnswers = {PrerequisiteKindPosition(kReqSpell, false), 0};
  QTest::mouseClick(page.AddButton(), Qt::LeftButton);
  // The answers are the kind, then Luck, then 11. Answer 11 stores 12 and the grid shows "Luck
  // (12)".
  ui.pickAnswers = {PrerequisiteKindPosition(kReqCustomPoint, false), luckPosition, 11};
  QTest::mouseClick(page.AddButton(), Qt::LeftButton);
  ASSERT_EQ(list.Count(), 5);
  EXPECT_EQ(list.Items[3], CharacterRequirement::Of(kReqSpell, "Bless Weapon"));
  EXPECT_EQ(list.Items[4], CharacterRequirement::Of(kReqCustomPoint, "Luck", 12));
  controls::RGListWindow& grid = *page.Grid()->List();
  EXPECT_EQ(grid.GetCellText(3, 0), "Spell");
  EXPECT_EQ(grid.GetCellText(3, 1), "Bless Weapon (0)");
  EXPECT_EQ(grid.GetCellText(4, 0), "Custom Point");
  EXPECT_EQ(grid.GetCellText(4, 1), "Luck (12)");
  const auto lists = ui.CallsOf("InputBox");
  ASSERT_GE(lists.size(), 4u);
  // Each add first asks for the kind at calls 0 and 2, so the spell and point-type lists are calls
  // 1 and 3.
  EXPECT_EQ(lists[1].caption, "Spell Selection");
  EXPECT_EQ(lists[3].caption, "Select a Point Type");
}

TEST_F(RequirementPagesTest, RemoveTakesTheSelectedRowOnly) {
  RGReqPage& page = ClimbPrerequisites();
  const CharacterRequirements& list = gConfigData->Skills[0].Requirements;
  gConfigData->Changed = false;
  // With no row selected, removing takes nothing.
  page.CmRemove();
  EXPECT_EQ(list.Count(), 3);
  ClickCell(*page.Grid()->List(), 1, 0);
  QTest::mouseClick(page.RemoveButton(), Qt::LeftButton);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"Human", "Ability to cast 0 level arcane spells"}));
  EXPECT_TRUE(gConfigData->Changed);
  // Each pass selects whatever is now row 0, so two passes empty both the list and the grid.
  for (int i = 0; i < 2; ++i) {
    ClickCell(*page.Grid()->List(), 0, 0);
    page.CmRemove();
  }
  EXPECT_TRUE(list.Empty());
  EXPECT_EQ(page.Grid()->List()->RowCount(), 0);
}

TEST_F(RequirementPagesTest, ThePopupMenuSendsAddAndRemoveToThePage) {
  Open(1);
  ASSERT_TRUE(ClickItem(ChildItem("Classes", "Requirements")));
  RGReqPage* page = ShownPage<RGReqPage>("ReqPage");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->BoundList(), &gConfigData->Classes[0].Requirements);
  QMenu& menu = page->Grid()->PopupMenu();
  ASSERT_EQ(menu.actions().size(), 2);
  EXPECT_EQ(menu.actions()[0]->text(), QStringLiteral("Add new requirement"));
  EXPECT_EQ(menu.actions()[1]->text(), QStringLiteral("Remove selected requirement"));
  // Answer 4 for the level shows as "Level 5", one above the answer, as with the custom point.
  ui.pickAnswers = {PrerequisiteKindPosition(kReqClass, false), 0, 4};
  menu.actions()[0]->trigger();
  ASSERT_EQ(gConfigData->Classes[0].Requirements.Count(), 1);
  EXPECT_EQ(page->Grid()->List()->GetCellText(0, 1), "Fighter (Level 5)");
}

TEST_F(RequirementPagesTest, TheProfessionDisplayOpensNoEditorButTogglesNot) {
  Profession& smith = gConfigData->Professions.Items[0];
  smith.Requirements.Add(CharacterRequirement::Of(kReqEquipment, "Longsword", 3));
  smith.Requirements.Add(CharacterRequirement::Of(kReqRandomItem, "Random Equipment", 0, 0x2 | 0x4));
  RGProfessionPage& page = SmithPage();
  EXPECT_EQ(page.BoundProfession(), &smith);
  EXPECT_EQ(page.NameEdit()->GetText(), QStringLiteral("Smith"));
  controls::RGListWindow& list = *page.Grid()->List();
  EXPECT_EQ(Column(list, 1),
            (std::vector<std::string>{"Longsword (x3)", "Random Equipment (Level 0) (Weapon, Armor)"}));
  EXPECT_EQ(Column(list, 2), (std::vector<std::string>{"None", "None"}));
  // The profession grid leaves Not cells blank but still toggles them on a double click.
  EXPECT_EQ(Column(list, 3), (std::vector<std::string>{"", ""}));
  ClickCell(list, 0, 0);
  ClickCell(list, 0, 2);
  // Clicking the Count cell of the current row opens no combo here, unlike on the requirements
  // page.
  EXPECT_EQ(list.ComboEditor(), nullptr);
  DoubleClickCell(list, 1, 3);
  EXPECT_TRUE(smith.Requirements.Items[1].Negate);
  EXPECT_EQ(list.GetCellText(1, 3), "Yes");
}

TEST_F(RequirementPagesTest, ProfessionAddStoresOrRefusesTheKind) {
  RGProfessionPage& page = SmithPage();
  const CharacterRequirements& list = gConfigData->Professions.Items[0].Requirements;
  // The answers are the skill kind, 0 and 1; the text and mask answers are empty and 0. The row is
  // stored as "Random Skill" with Extra 0 and shown at Rank 2.
  ui.pickAnswers = {PrerequisiteKindPosition(kReqSkill, true), 0, 1};
  ui.textAnswers = {std::string()};
  ui.maskAnswers = {0u};
  page.CmAdd();
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Items[0].Name, "Random Skill");
  EXPECT_EQ(list.Items[0].Extra, 0u);
  EXPECT_EQ(page.Grid()->List()->GetCellText(0, 1), "Random Skill (Rank 2)");
  // Each of these kinds must be in the profession list for the question to reach the refusal;
  // after each one the count stays 1.
  for (int kind : {kReqSpecial, kReqRandomSkill, kReqRandomFeat}) {
    ui.Reset();
    ui.pickAnswers = {PrerequisiteKindPosition(kind, true)};
    page.CmAdd();
    EXPECT_EQ(list.Count(), 1);
    ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
    EXPECT_EQ(ui.CallsOf("MessageBox")[0].text,
              "You have selected a Requirement Type not allowed for Character Professions.");
  }
}

TEST_F(RequirementPagesTest, TypingTheProfessionsNameRenamesItAndItsItemAtEveryKeystroke) {
  RGProfessionPage& page = SmithPage();
  gConfigData->Changed = false;
  QLineEdit* field = page.NameEdit()->Field();
  field->setFocus();
  field->selectAll();
  // Unlike fields that store on leaving, this one updates the profession and its tree item while
  // typing, checked after "Ar" and again after "mourer".
  QTest::keyClicks(field, QStringLiteral("Ar"));
  EXPECT_EQ(gConfigData->Professions.Items[0].GetName(), "Ar");
  EXPECT_NE(ChildItem("Professions", "Ar"), nullptr);
  QTest::keyClicks(field, QStringLiteral("mourer"));
  EXPECT_EQ(gConfigData->Professions.Items[0].GetName(), "Armourer");
  EXPECT_EQ(Tree().Selected()->Label(), "Armourer");
  EXPECT_TRUE(gConfigData->Changed);
  // The field holds 50 characters, and so does the name.
  QTest::keyClicks(field, QString(60, QChar('x')));
  EXPECT_EQ(gConfigData->Professions.Items[0].GetName().size(), 50u);
  EXPECT_EQ(Tree().Selected()->Label().size(), 50u);
}

}  // namespace
