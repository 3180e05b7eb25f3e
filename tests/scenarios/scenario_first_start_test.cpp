// A new user's first start of the whole program: the shipped rules load without
// a single box, the tip of the day comes up when the first character window
// opens, and once switched off it stays away at the next start.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "platform/ini.h"
#include "tests/scenarios/scenario_program.h"
#include "tests/support/vellumar_test.h"

namespace {

class FirstStartScenario : public VellumarTest {};

constexpr const char* kFirstStartTipCaption = "Tip of the Day";

std::string FirstStartTitles(const std::vector<std::string>& titles) {
  std::string text;
  for (const auto& t : titles) text += "\"" + t + "\" ";
  return text;
}

}  // namespace

TEST_F(FirstStartScenario, RulesLoadQuietlyAndTheTipShowsOnceUntilSwitchedOff) {
  ScenarioProgram program(Folder());
  ASSERT_FALSE(program.Screen().Display().empty()) << "Xvfb could not be started";
  ASSERT_TRUE(program.InstallFresh());

  // The very first start converts the shipped rules; the splash comes and goes,
  // and nothing else is left on the screen.
  ASSERT_TRUE(program.StartAndWaitForMainWindow()) << "no window titled " << program.MainCaption();
  EXPECT_TRUE(WaitUntil([&] { return program.OtherWindows().empty(); }))
      << "left on the screen: " << FirstStartTitles(program.OtherWindows());
  EXPECT_EQ(platform::GetProfileString(program.IniFile(), "Config Information", "File", ""),
            (program.DataFolder() / "default35.xml").string());

  // The first character window brings the tip of the day, once.
  ASSERT_TRUE(program.Press("ctrl+n"));
  ASSERT_TRUE(program.WaitForFocus(kFirstStartTipCaption)) << "no tip of the day";
  const QImage tip = program.Screenshot("first-start-tip");
  // Alt+S switches "Show Tips on Startup" off (the box is clicked a moment after
  // the key, as a button pressed by its letter is); Enter presses Close.
  ASSERT_TRUE(program.Press("alt+s"));
  ASSERT_TRUE(program.WaitForScreenChange(tip)) << "the tick did not go";
  ASSERT_TRUE(program.Press("Return"));
  ASSERT_TRUE(program.WaitUntilGone(kFirstStartTipCaption));
  EXPECT_TRUE(program.OtherWindows().empty()) << "left on the screen: " << FirstStartTitles(program.OtherWindows());
  EXPECT_EQ(platform::GetProfileString(program.IniFile(), "Tips", "StartUp", ""), "0");

  // File > Exit ends the program without a question.
  ASSERT_TRUE(program.FocusMainWindow());
  ASSERT_TRUE(program.Press("alt+f"));
  ASSERT_TRUE(program.Press("x"));
  ASSERT_EQ(program.WaitForExit(), 0) << "still open: " << FirstStartTitles(program.OtherWindows());

  // The next start loads the converted rules; a new character comes without the tip.
  ASSERT_TRUE(program.Start());
  ASSERT_TRUE(program.WaitFor(program.MainCaption())) << "not shown again";
  ASSERT_TRUE(program.FocusMainWindow()) << program.Screen().FocusedWindowTitle();
  EXPECT_TRUE(WaitUntil([&] { return program.OtherWindows().empty(); }))
      << "left on the screen: " << FirstStartTitles(program.OtherWindows());
  const QImage before = program.SettledScreen();
  ASSERT_TRUE(program.Press("ctrl+n"));
  ASSERT_TRUE(program.WaitForScreenChange(before)) << "no character window came";
  // Once the screen has settled, nothing but the main window is up.
  program.Screenshot("first-start-second-start");
  EXPECT_TRUE(program.OtherWindows().empty()) << "shown besides: " << FirstStartTitles(program.OtherWindows());
}
