// "Affects Editing": edits go straight into the feature's list; Cancel puts the
// list back as it was, OK keeps the edits.
#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <functional>

#include "controls/buttons.h"
#include "controls/grid_messages.h"
#include "editors/ui/affects_window.h"
#include "platform/qt/modal_run.h"
#include "tests/editors_ui/affects_grid_fixture.h"
#include "tests/support_ui/open_question_ui.h"

namespace {

class AffectsWindowTest : public AffectsGridTest {
 protected:
  void SetUp() override {
    AffectsGridTest::SetUp();
    feature.Add(Affect("Climb", kAffectSkillMod, 2));
    feature.Add(Affect("Strength", kAffectStatModifier, 1));
    feature[0].PickList.Items = {"Climb", "Jump"};
    before = feature;
    affectsWindow = std::make_unique<RGAffectsWindow>(nullptr, &feature);
    affectsWindow->show();
    page = nullptr;
  }
  void TearDown() override {
    affectsWindow.reset();
    AffectsGridTest::TearDown();
  }
  // Edits the list in the window: a new affect, a changed value, a removed affect.
  void EditEverything() {
    RGAffectsGrid& grid = *affectsWindow->Grid();
    platform::qt::RouteCommand(affectsWindow.get(), CM_ADDAFFECT);
    grid.List()->SelectRow(0);
    feature[0].Value = 7;
    grid.List()->SelectRow(1);
    platform::qt::RouteCommand(affectsWindow.get(), CM_REMOVEAFFECT);
    ui.pickAnswers = {0};
    grid.List()->SelectRow(0);
    platform::qt::RouteCommand(affectsWindow.get(), CM_UPDATEPICKLIST);
    ASSERT_EQ(feature.Count(), 2);
    ASSERT_NE(feature[0].Value, before[0].Value);
  }

  static std::vector<RGAffect> Items(const RGAffects& list) { return list.Items; }

  RGAffects feature;
  RGAffects before;
  std::unique_ptr<RGAffectsWindow> affectsWindow;
};

TEST_F(AffectsWindowTest, TheWindowShowsTheFeaturesOwnList) {
  EXPECT_EQ(affectsWindow->windowTitle(), QStringLiteral("Affects Editing"));
  RGAffectsGrid& grid = *affectsWindow->Grid();
  EXPECT_EQ(grid.Affects(), &feature);
  ASSERT_EQ(grid.List()->RowCount(), 2);
  EXPECT_EQ(grid.List()->GetCellText(1, kAffectColTarget), "Strength");
  EXPECT_EQ(affectsWindow->SavedCopy().Name, "None");
}

TEST_F(AffectsWindowTest, CancelPutsTheListBackExactly) {
  EditEverything();
  EXPECT_TRUE(gConfigData->Changed);
  affectsWindow->CancelButton()->Click();
  Settle();
  EXPECT_EQ(Items(feature), Items(before));
  EXPECT_EQ(affectsWindow->Result(), platform::IDCANCEL);
}

TEST_F(AffectsWindowTest, CancelWithoutEditsLeavesTheListAsItWas) {
  affectsWindow->CancelButton()->Click();
  EXPECT_EQ(Items(feature), Items(before));
}

TEST_F(AffectsWindowTest, OkayKeepsTheEditsAndMarksNothingItself) {
  EditEverything();
  const std::vector<RGAffect> edited = Items(feature);
  gConfigData->Changed = false;
  affectsWindow->OkayButton()->Click();
  Settle();
  EXPECT_EQ(affectsWindow->Result(), platform::IDOK);
  EXPECT_EQ(Items(feature), edited);
  EXPECT_FALSE(gConfigData->Changed);
}

TEST_F(AffectsWindowTest, EnterAndEscapeInACellEndTheCellEditNotTheWindow) {
  affectsWindow->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(affectsWindow.get()));
  otherGrid = affectsWindow->Grid();
  TypeIntoCell(0, kAffectColValue, QStringLiteral("9"));
  EXPECT_EQ(feature[0].Value, 9);
  EXPECT_TRUE(affectsWindow->isVisible());
  EXPECT_EQ(affectsWindow->Result(), 0);

  ClickIntoSelectedRow(0, kAffectColTarget);
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(dynamic_cast<QLineEdit*>(editor), nullptr);
  QTest::keyClicks(editor, QStringLiteral("Swim"));
  QTest::keyClick(editor, Qt::Key_Escape);
  Settle();
  EXPECT_EQ(feature[0].Name, "Climb");
  EXPECT_TRUE(affectsWindow->isVisible());
  // With no cell open, Enter is the list's, as a double click is: it opens the
  // current cell again, and the window goes on.
  ASSERT_EQ(QApplication::focusWidget(), &List());
  QTest::keyClick(&List(), Qt::Key_Return);
  Settle();
  EXPECT_NE(dynamic_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
  EXPECT_EQ(affectsWindow->Result(), 0);
  EXPECT_TRUE(affectsWindow->isVisible());
}

TEST_F(AffectsWindowTest, AddAndTheWindowsButtonsStayInSightWhenItGrows) {
  affectsWindow->resize(1600, 1000);
  const QRect grid = affectsWindow->Grid()->geometry();
  for (controls::RGButton* button :
       {affectsWindow->AddButton(), affectsWindow->OkayButton(), affectsWindow->CancelButton()}) {
    EXPECT_TRUE(affectsWindow->rect().contains(button->geometry())) << button->text().toStdString();
    EXPECT_GT(button->geometry().top(), grid.bottom()) << button->text().toStdString();
    EXPECT_TRUE(button->isVisible());
  }
  affectsWindow->AddButton()->Click();
  ASSERT_EQ(feature.Count(), 3);
  EXPECT_EQ(feature[2].Name, "None");
  EXPECT_EQ(affectsWindow->Grid()->List()->RowCount(), 3);
  EXPECT_EQ(affectsWindow->Grid()->List()->GetSelectedRow(), 2);
}

TEST_F(AffectsWindowTest, RunsModallyUntilClosed) {
  affectsWindow.reset();
  QTimer::singleShot(0, [] {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* opened = dynamic_cast<RGAffectsWindow*>(top); opened && opened->isVisible())
        opened->OkayButton()->Click();
  });
  EXPECT_EQ(EditAffectsInWindow(nullptr, &feature), platform::IDOK);
}

// A document window closed by the program (a Quit or a map released over the
// session bus) while the point type question of a row the window opened with is
// open: the question and the window answer Cancel, and the list is put back only
// once the window has returned, exactly as it was, with nothing marked changed;
// the close is done afterwards.
TEST_F(AffectsWindowTest, ACloseWhileThePointTypeQuestionIsOpenPutsTheListBackThenCloses) {
  affectsWindow.reset();
  feature[0].PointType = "Strength Modifier";
  before = feature;
  gConfigData->Changed = false;
  QWidget document;
  document.show();
  OpenQuestionUi question;
  question.whileOpen = [&] {
    EXPECT_FALSE(document.close()) << "the close waits";
    EXPECT_EQ(feature[1].Value, 9) << "nothing is put back under the open question";
  };
  platform::InstallUi(&question);
  QTimer::singleShot(0, [this] {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* opened = dynamic_cast<RGAffectsWindow*>(top); opened && opened->isVisible()) {
        feature[1].Value = 9;  // an edit in the window, which Cancel takes back
        platform::qt::SendMessage(opened->Grid(), controls::RGM_CELLACTIVATE, 0, kAffectColOther << 16);
      }
  });
  const int result = EditAffectsInWindow(nullptr, &feature);
  platform::InstallUi(&ui);
  EXPECT_EQ(result, platform::IDCANCEL);
  EXPECT_EQ(question.CallsOf("InputBox").size(), 1u);
  EXPECT_EQ(Items(feature), Items(before));
  EXPECT_FALSE(gConfigData->Changed);
  EXPECT_TRUE(document.isVisible());
  Settle();
  EXPECT_FALSE(document.isVisible()) << "the close is done once the window has returned";
}

}  // namespace
