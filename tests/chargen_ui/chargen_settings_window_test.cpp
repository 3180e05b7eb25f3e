#include "chargen/ui/chargen_settings_window.h"

#include <QTest>

#include "chargen/chargen_settings.h"
#include "controls/data_edit.h"
#include "controls/spinners.h"
#include "platform/qt/command_router.h"
#include "resources/command_ids.h"
#include "rules/config_data.h"
#include "shell/main_frame.h"
#include "tests/chargen_ui/chargen_windows_fixture.h"

namespace {

class ChargenSettingsWindowTest : public ChargenWindowsTest {
 protected:
  void SetUp() override {
    ChargenWindowsTest::SetUp();
    Start(true);
    ui.Reset();
  }
  static RGCharGen& Settings() { return gConfigData->CharGen; }
  static void Type(RGCharGenWizard& window, int id, int value) {
    controls::RGSpinner* field = window.Field(id);
    field->Field()->selectAll();
    QTest::keyClicks(field->Field(), QString::number(value));
  }
  int Tips() const { return static_cast<int>(ui.CallsOf("TipNotice").size()); }
};

TEST_F(ChargenSettingsWindowTest, CompleteSettingsOpenNothingWithoutForce) {
  struct Case {
    int dice, size, modifier;
  } cases[] = {{3, 6, 0}, {0, 0, 3}};
  bool shown = false;
  WhenShown<RGCharGenWizard>([&](RGCharGenWizard& w) {
    shown = true;
    w.CmCancel();
  });
  for (const Case& c : cases) {
    Settings().NumDice = c.dice, Settings().DieSize = c.size, Settings().Modifier = c.modifier;
    gConfigData->Changed = false;
    EditCharGenSettings(app->MainWindow(), false);
    EXPECT_FALSE(shown);
    EXPECT_EQ(Tips(), 0);
    EXPECT_FALSE(gConfigData->Changed);
  }
}

TEST_F(ChargenSettingsWindowTest, IncompleteSettingsComeBackUntilTheyAreComplete) {
  Settings() = RGCharGen();
  int runs = 0;
  WhenShown<RGCharGenWizard>([&](RGCharGenWizard& w) {
    ++runs;
    if (runs == 1) {
      w.CancelButton()->Click();
      return;
    }
    // Okay stays grey until the dice and the feat levels are set.
    EXPECT_FALSE(w.OkayButton()->isEnabled());
    Type(w, RGCharGenWizard::kNumDiceId, 3);
    Type(w, RGCharGenWizard::kDieSizeId, 6);
    EXPECT_FALSE(w.OkayButton()->isEnabled());
    Type(w, RGCharGenWizard::kLevelsBetweenId, 3);
    EXPECT_TRUE(w.OkayButton()->isEnabled());
    w.OkayButton()->Click();
  });
  EditCharGenSettings(app->MainWindow(), false);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(Tips(), 2);
  // Captioned after the window it leads to, not the campaign editor's tip.
  EXPECT_EQ(ui.CallsOf("TipNotice")[0].caption, "Chargen Configuration");
  EXPECT_EQ(Settings().NumDice, 3);
  EXPECT_EQ(Settings().DieSize, 6);
  EXPECT_EQ(Settings().LevelsBetweenFeats, 3);
  EXPECT_TRUE(gConfigData->Changed);
}

TEST_F(ChargenSettingsWindowTest, TheMenuCommandShowsTheWindowOnceAndMarksTheChange) {
  Settings().NumDice = 4, Settings().DieSize = 6, Settings().Discards = 1;
  Settings().BaseFeats = 45;  // from a damaged file: the window holds it to its range
  gConfigData->Changed = false;
  int runs = 0;
  WhenShown<RGCharGenWizard>([&](RGCharGenWizard& w) {
    ++runs;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Chargen Configuration"));
    EXPECT_EQ(w.Field(RGCharGenWizard::kNumDiceId)->GetValue(), 4);
    w.CmCancel();
  });
  QAction* action = ActionOf(resources::CM_CHARACTERGENERATION);
  ASSERT_NE(action, nullptr);
  app->MainWindow()->Actions().RefreshAll();
  EXPECT_TRUE(action->isEnabled());
  action->trigger();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(Settings().BaseFeats, 20);
  EXPECT_TRUE(gConfigData->Changed);
}

// The sample rolls the window draws leave the stored settings as they are: a
// maximum of 0 (no reroll) stays 0, and looking and cancelling marks nothing.
TEST_F(ChargenSettingsWindowTest, TheDrawnSampleRollsChangeNoSetting) {
  Settings().NumDice = 4, Settings().DieSize = 6, Settings().Discards = 1, Settings().LevelsBetweenFeats = 3;
  Settings().MinRoll = 0, Settings().MaxRoll = 0;
  const RGCharGen before = Settings();
  gConfigData->Changed = false;
  WhenShown<RGCharGenWizard>([](RGCharGenWizard& w) {
    w.grab();
    w.CmCancel();
  });
  ActionOf(resources::CM_CHARACTERGENERATION)->trigger();
  EXPECT_EQ(Settings().MaxRoll, 0);
  EXPECT_TRUE(Settings() == before);
  EXPECT_FALSE(gConfigData->Changed);
}

// A negative modifier keeps its sign; a number of dice past the field's 20 is
// refused with the field's message and the dice stay as they were.
TEST_F(ChargenSettingsWindowTest, TypedNumbersKeepTheirSignAndStayInTheirRange) {
  Settings().NumDice = 4, Settings().DieSize = 6, Settings().Modifier = 0;
  RGCharGenWizard window(app->MainWindow());
  window.show();
  Type(window, RGCharGenWizard::kModifierId, -3);
  EXPECT_EQ(Settings().Modifier, -3);
  controls::RGSpinner* dice = window.Field(RGCharGenWizard::kNumDiceId);
  dice->Field()->setFocus();
  Type(window, RGCharGenWizard::kNumDiceId, 25);
  QTest::keyClick(dice->Field(), Qt::Key_Return);
  const auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Num of Dice");
  EXPECT_EQ(boxes[0].text, "Please enter a number from 0 to 20.");
  EXPECT_EQ(Settings().NumDice, 4);
  EXPECT_EQ(dice->GetValue(), 4);
}

TEST_F(ChargenSettingsWindowTest, OkayNeedsDiceOfAtLeastOne) {
  Settings().NumDice = 0, Settings().DieSize = 0, Settings().Modifier = 3, Settings().LevelsBetweenFeats = 3;
  RGCharGenWizard window(app->MainWindow());
  window.show();
  // Complete by the modifier alone, so Okay is offered, but it closes only with dice.
  EXPECT_TRUE(window.OkayButton()->isEnabled());
  window.CmOk();
  EXPECT_EQ(window.Result(), 0);
  Type(window, RGCharGenWizard::kNumDiceId, 2);
  Type(window, RGCharGenWizard::kDieSizeId, 8);
  window.CmOk();
  EXPECT_EQ(window.Result(), platform::IDOK);
  EXPECT_EQ(Settings().NumDice, 2);
}

}  // namespace
