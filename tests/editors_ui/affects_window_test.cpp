// "Affects Editing": edits go straight into the feature's list; Cancel puts the
// list back as it was, OK keeps the edits.
#include <QTimer>

#include "controls/buttons.h"
#include "editors/ui/affects_window.h"
#include "tests/editors_ui/affects_grid_fixture.h"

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

TEST_F(AffectsWindowTest, RunsModallyUntilClosed) {
  affectsWindow.reset();
  QTimer::singleShot(0, [] {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* opened = dynamic_cast<RGAffectsWindow*>(top); opened && opened->isVisible())
        opened->OkayButton()->Click();
  });
  EXPECT_EQ(EditAffectsInWindow(nullptr, &feature), platform::IDOK);
}

}  // namespace
