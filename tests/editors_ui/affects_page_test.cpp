// The affects page: its grid edited in place, through its popup menu and its
// column headers, as the configuration editor window shows it.
#include "tests/editors_ui/affects_grid_fixture.h"
#include "tests/support_ui/open_question_ui.h"

namespace {

using AffectsPageTest = AffectsGridTest;

// On an empty list, the add command appends one row that shows every default. Changed stays false
// until that add.
TEST_F(AffectsPageTest, AnAddedAffectShowsItsDefaultsAndMarksTheConfiguration) {
  ShowAffects("General Affects");
  EXPECT_EQ(page->Affects(), &gConfigData->GeneralAffects);
  EXPECT_FALSE(gConfigData->Changed);
  Choose(CM_ADDAFFECT);
  ASSERT_EQ(List().RowCount(), 1);
  const char* expected[] = {"None", "None", "0", "None", "Standard", "Does nothing, display only", "None", "No"};
  for (int column = 0; column < 8; ++column) EXPECT_EQ(Cell(0, column), expected[column]) << column;
  EXPECT_EQ(List().GetSelectedRow(), 0);
  EXPECT_TRUE(gConfigData->Changed);
  ASSERT_EQ(gConfigData->GeneralAffects.Count(), 1);
  EXPECT_EQ(gConfigData->GeneralAffects[0].StackAs, "Standard");
}

TEST_F(AffectsPageTest, TypedAndChosenCellsGoIntoTheAffect) {
  // The test starts from a "None" affect so that every cell it edits has something to change.
  gConfigData->GeneralAffects.Add(Affect("None", kAffectNone, 0));
  ShowAffects("General Affects");
  RGAffect& affect = gConfigData->GeneralAffects[0];

  // The Target cell takes free text here, and no pick question is asked.
  TypeIntoCell(0, kAffectColTarget, "Strength");
  EXPECT_EQ(affect.Name, "Strength");
  EXPECT_TRUE(gConfigData->Changed);

  controls::RGListCombo* types = OpenDropDown(0, kAffectColType);
  ASSERT_NE(types, nullptr);
  EXPECT_EQ(types->findText("*"), -1);  // retired numbers are never offered
  ChooseInDropDown(types, "Stat Modifier");
  EXPECT_EQ(affect.Type, kAffectStatModifier);
  // Choosing a type also refills the explanation column with that type's description.
  EXPECT_EQ(Cell(0, kAffectColExplanation), AffectTypeDescription(kAffectStatModifier));

  TypeIntoCell(0, kAffectColValue, "2");
  EXPECT_EQ(affect.Value, 2);
  EXPECT_EQ(Cell(0, kAffectColValue), "2");

  ChooseInDropDown(OpenDropDown(0, kAffectColStackAs), "Enhancement");
  EXPECT_EQ(affect.StackAs, "Enhancement");
  ChooseInDropDown(OpenDropDown(0, kAffectColLevel), "3");
  EXPECT_EQ(affect.Level, 3);
  // Choosing "None" stores level 0, and a level of 0 shows as "None".
  ChooseInDropDown(OpenDropDown(0, kAffectColLevel), "None");
  EXPECT_EQ(affect.Level, 0);
  EXPECT_EQ(Cell(0, kAffectColLevel), "None");
}

TEST_F(AffectsPageTest, ALevelPastSeventyOpensTheDropDownWithNothingChosen) {
  gConfigData->GeneralAffects.Add(Affect("Strength", kAffectStatModifier, 1, 71));
  ShowAffects("General Affects");
  EXPECT_EQ(Cell(0, kAffectColLevel), "71");
  controls::RGListCombo* levels = OpenDropDown(0, kAffectColLevel);
  ASSERT_NE(levels, nullptr);
  // Level 71 has no matching entry among the 71 entries, so the combo opens with index -1. It is
  // closed without a choice.
  EXPECT_EQ(levels->count(), 71);
  EXPECT_EQ(levels->currentIndex(), -1);
  List().CloseComboEditor();
}

TEST_F(AffectsPageTest, DoubleClicksPickTheTargetAndPointTypeAndSwitchPrev) {
  gConfigData->GeneralAffects.Add(Affect("None", kAffectStatModifier, 1));
  ShowAffects("General Affects");
  RGAffect& affect = gConfigData->GeneralAffects[0];
  // The answer is an index into the stat names the fixture set, so 1 picks "Dexterity".
  ui.pickAnswers = {1};
  DoubleClickCell(0, kAffectColTarget);
  EXPECT_EQ(affect.Name, "Dexterity");
  EXPECT_EQ(Cell(0, kAffectColTarget), "Dexterity");

  ui.pickAnswers = {5 + 6};  // "Strength Modifier"
  DoubleClickCell(0, kAffectColOther);
  EXPECT_EQ(affect.PointType, "Strength Modifier");
  // A pick answered with -1 sets the point type back to "None".
  ui.pickAnswers = {-1};
  DoubleClickCell(0, kAffectColOther);
  EXPECT_EQ(affect.PointType, "None");

  // A double click on the Previous cell turns FromPrevious from false to true.
  DoubleClickCell(0, kAffectColPrevious);
  EXPECT_TRUE(affect.FromPrevious);
  EXPECT_EQ(Cell(0, kAffectColPrevious), "Yes");
  EXPECT_TRUE(gConfigData->Changed);
}

// A window closed from outside (a map released, the bus's Quit) while the
// point type question of a row is open: the program ends the question, which is
// no answer, so the row keeps its point type and the rules stay unmarked; the
// close is done once the question has returned.
TEST_F(AffectsPageTest, ACloseWhileARowsQuestionIsOpenKeepsTheRowAndMarksNothing) {
  RGAffect strength = Affect("Strength", kAffectStatModifier, 1);
  strength.PointType = "Strength Modifier";
  gConfigData->GeneralAffects.Add(strength);
  ShowAffects("General Affects");
  // Changed is cleared after the page is shown, so only the question's outcome can mark the rules.
  gConfigData->Changed = false;
  {
    // The block ends the first question before the second one is made.
    QuestionOpenAtAClose question(ui);
    DoubleClickCell(0, kAffectColOther);
    question.Done();
    EXPECT_EQ(question.CallsOf("InputBox").size(), 1u);
    EXPECT_EQ(gConfigData->GeneralAffects[0].PointType, "Strength Modifier");
    EXPECT_EQ(Cell(0, kAffectColOther), "Strength Modifier");
    EXPECT_FALSE(gConfigData->Changed);
    Settle();
    EXPECT_FALSE(question.document.isVisible()) << "the close is done once the question has returned";
  }
  // So is the free pick list question of an affect type without candidates.
  gConfigData->GeneralAffects[0].Type = 0;
  gConfigData->GeneralAffects[0].PickList.Add("Fire");
  QuestionOpenAtAClose question(ui);
  Choose(CM_UPDATEPICKLIST, 0);
  question.Done();
  EXPECT_EQ(question.CallsOf("InputBox").size(), 1u);
  EXPECT_EQ(gConfigData->GeneralAffects[0].PickList.Items, std::vector<std::string>{"Fire"});
  EXPECT_FALSE(gConfigData->Changed);
  Settle();
  EXPECT_FALSE(question.document.isVisible());
}

TEST_F(AffectsPageTest, CopiedRowsPasteIntoAnotherListAndCutTakesOnlyTheFirst) {
  RGAffects& general = gConfigData->GeneralAffects;
  general.Add(Affect("Climb", kAffectSkillMod, 1));
  general.Add(Affect("Jump", kAffectSkillMod, 2));
  general.Add(Affect("Swim", kAffectSkillMod, 3));
  general[2].PickList.Items = {"Lake"};
  ShowAffects("General Affects");
  EXPECT_FALSE(Offered(CM_PASTEAFFECTS));  // nothing copied since the start
  EXPECT_FALSE(Offered(CM_COPYAFFECTS));   // nor anything selected

  ClickCell(0, kAffectColExplanation);
  // A Ctrl-click adds row 2 to the selection, giving rows 0 and 2.
  ClickCell(2, kAffectColExplanation, Qt::ControlModifier);
  ASSERT_EQ(List().GetSelectedRows(), (std::vector<int>{0, 2}));
  // Copy from row 2's menu takes every selected row, not only the row that was clicked.
  Choose(CM_COPYAFFECTS, 2);

  RGAffects& feat = gConfigData->Feats.Items[0].Affects;
  page->SetItem(&feat);  // as selecting the feat's "Affects" binds it
  ASSERT_EQ(page->Affects(), &feat);
  Choose(CM_PASTEAFFECTS);
  // Both copied rows are appended in order, with Swim's pick list, and the last pasted row ends up
  // selected.
  EXPECT_EQ(Column(kAffectColTarget), (std::vector<std::string>{"Climb", "Swim"}));
  EXPECT_EQ(feat[1].PickList.Items, std::vector<std::string>{"Lake"});
  EXPECT_EQ(List().GetSelectedRow(), 1);

  ClickCell(0, kAffectColExplanation);
  ClickCell(1, kAffectColExplanation, Qt::ControlModifier);
  // With rows 0 and 1 selected, cut removes only Climb and leaves Swim.
  Choose(CM_CUTAFFECT, 1);
  EXPECT_EQ(Column(kAffectColTarget), std::vector<std::string>{"Swim"});
  EXPECT_EQ(gConfigData->ClipboardKind, CLIP_AFFECT);

  page->SetItem(&general);
  Choose(CM_PASTEAFFECTS);
  // Pasting after the cut appends a single Climb, so the cut replaced the clipboard with the first
  // selected row alone.
  EXPECT_EQ(Column(kAffectColTarget), (std::vector<std::string>{"Climb", "Jump", "Swim", "Climb"}));

  // A clipboard of another kind turns paste off.
  gConfigData->SetClipboard(CLIP_CLASS_FEATURE, std::make_shared<int>(0));
  EXPECT_FALSE(Offered(CM_PASTEAFFECTS));
}

TEST_F(AffectsPageTest, HeadersSortAndCommandsActOnTheRowsShown) {
  RGAffects& general = gConfigData->GeneralAffects;
  general.Add(Affect("jump", kAffectSkillMod, 5));
  general.Add(Affect("Climb", kAffectSkillMod, 1));
  general.Add(Affect("Swim", kAffectSkillMod, 3));
  ShowAffects("General Affects");

  // A first header click sorts ascending and a second one descending. Target sorts ignoring case,
  // so "jump" falls between "Climb" and "Swim".
  ClickHeader(kAffectColValue);
  EXPECT_EQ(Column(kAffectColValue), (std::vector<std::string>{"1", "3", "5"}));
  ClickHeader(kAffectColValue);
  EXPECT_EQ(Column(kAffectColValue), (std::vector<std::string>{"5", "3", "1"}));
  ClickHeader(kAffectColTarget);
  EXPECT_EQ(Column(kAffectColTarget), (std::vector<std::string>{"Swim", "jump", "Climb"}));  // Z to A
  ClickHeader(kAffectColTarget);
  EXPECT_EQ(Column(kAffectColTarget), (std::vector<std::string>{"Climb", "jump", "Swim"}));

  // Row 0 shows the list's second affect.
  TypeIntoCell(0, kAffectColValue, "9");
  // After the sort, row 0 shows Climb, the list's second affect, so the typed 9 lands in
  // general[1].
  EXPECT_EQ(general[1].Value, 9);
  // The cut takes Climb out of the list itself, whatever order the rows are shown in.
  Choose(CM_CUTAFFECT, 0);
  ASSERT_EQ(general.Count(), 2);
  EXPECT_EQ(general[0].Name, "jump");
  EXPECT_EQ(general[1].Name, "Swim");
  // Refilled in list order; the rows still reach their own affects.
  ClickCell(1, kAffectColExplanation);
  // After the refill, row 1 is Swim, so removing it leaves only jump.
  Choose(CM_REMOVEAFFECT, 1);
  ASSERT_EQ(general.Count(), 1);
  EXPECT_EQ(general[0].Name, "jump");
}

TEST_F(AffectsPageTest, RemoveWithoutSelectionStillDropsUnsetAffects) {
  RGAffects& general = gConfigData->GeneralAffects;
  general.Add(Affect("Climb", kAffectSkillMod, 1));
  general.Add(Affect("Broken", kAffectUnset, 0));
  ShowAffects("General Affects");
  List().clearSelection();
  // Remove still runs with nothing selected and drops the affect whose type is unset.
  Choose(CM_REMOVEAFFECT);
  ASSERT_EQ(general.Count(), 1);
  EXPECT_EQ(general[0].Name, "Climb");
  EXPECT_TRUE(gConfigData->Changed);
}

TEST_F(AffectsPageTest, UpdatingThePickListEditsTheFirstSelectedAffect) {
  RGAffects& general = gConfigData->GeneralAffects;
  general.Add(Affect("Strength", kAffectStatModifier, 1));
  general.Add(Affect("Dexterity", kAffectStatModifier, 1));
  ShowAffects("General Affects");
  ClickCell(0, kAffectColExplanation);
  ClickCell(1, kAffectColExplanation, Qt::ControlModifier);
  // This answer stands for the choice made in the multi-select question that the pick list command
  // opens.
  ui.selectionAnswers = {std::vector<std::string>{"Strength", "Wisdom"}};
  Choose(CM_UPDATEPICKLIST, 1);
  EXPECT_EQ(general[0].PickList.Items, (std::vector<std::string>{"Strength", "Wisdom"}));
  // Both rows are selected, but only the first selected affect gets the new pick list.
  EXPECT_TRUE(general[1].PickList.Empty());
  EXPECT_TRUE(gConfigData->Changed);
}

}  // namespace
