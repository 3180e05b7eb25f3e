// A change to the rules, end to end: a feat added in the Character Configuration
// editor (reached through the Configuration menu) and named, the configuration
// saved, the program started again, and the feat taken by a character of the
// character wizard on its feats page, as a user does all of it.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/ini.h"
#include "tests/scenarios/scenario_program.h"
#include "tests/support/vellumar_test.h"

namespace {

namespace fs = std::filesystem;

class RulesChangeScenario : public VellumarTest {};

constexpr const char* kRulesChangeFeat = "Stalwart Resolve";

// Where the maximised main window shows what the scenario clicks: the wizard's
// lists and button (relative to the wizard's own window), and the available
// feats list of a character window opened at the top left of the client area.
struct RulesChangePoint {
  int x;
  int y;
};
constexpr RulesChangePoint kWizardHuman{30, 42};
constexpr RulesChangePoint kWizardFighter{210, 98};
constexpr RulesChangePoint kWizardFirstProfession{440, 12};
constexpr RulesChangePoint kWizardSelect{52, 309};
constexpr RulesChangePoint kFirstAvailableFeat{60, 119};
constexpr int kAvailableFeatsBottom = 650;

// The row of the selected entry in a list column of the screen: the first
// pixel down the column in the selection's blue.
std::optional<int> RulesChangeSelectedRow(const QImage& screen, int x, int top, int bottom) {
  for (int y = top; y < bottom && y < screen.height(); ++y) {
    const QColor c = screen.pixelColor(x, y);
    if (c.blue() > 150 && c.red() < 120 && c.blue() - c.red() > 80) return y + 6;
  }
  return std::nullopt;
}

// The first file in the folder whose text holds the words.
fs::path RulesChangeFileHolding(const fs::path& folder, const std::string& words) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (ScenarioFileText(entry.path()).find(words) != std::string::npos) return entry.path();
  return {};
}

}  // namespace

TEST_F(RulesChangeScenario, FeatAddedInTheEditorIsTakenAfterARestart) {
  ScenarioProgram program(Folder());
  ASSERT_FALSE(program.Screen().Display().empty()) << "Xvfb could not be started";
  ASSERT_TRUE(program.InstallConverted());
  // This user has read the tip of the day and the editor's notice before.
  platform::WriteProfileString(program.IniFile(), "Tips", "StartUp", "0");
  platform::WriteProfileString(program.IniFile(), "Tips", "Campaign Tip", "0");
  ASSERT_TRUE(program.StartAndWaitForMainWindow());

  // Configuration > Character Info opens the editor with the focus in its tree;
  // F selects the Feats branch, whose menu adds a feat in a chosen category.
  QImage before = program.SettledScreen();
  ASSERT_TRUE(program.Press("alt+c") && program.Press("c"));
  ASSERT_TRUE(program.WaitForScreenChange(before)) << "no editor came";
  ASSERT_TRUE(program.Press("F") && program.Press("Menu"));
  ASSERT_TRUE(program.Press("Down") && program.Press("Return"));
  ASSERT_TRUE(program.WaitForFocus("Feat Categories")) << "no category was asked";
  // The search narrows the list to the entry meant, which Return takes.
  ASSERT_TRUE(program.Screen().TypeText("General") && program.Press("Return"));
  ASSERT_TRUE(program.WaitUntilGone("Feat Categories"));

  // The rebuilt branch selects the new feat and the tree keeps the keys; Tab
  // takes them to the feat's name on its page.
  ASSERT_TRUE(program.FocusMainWindow());
  ASSERT_TRUE(program.Press("Tab"));
  ASSERT_TRUE(program.Press("ctrl+a") && program.Screen().TypeText(kRulesChangeFeat) && program.Press("Tab"));

  // File > Config > Save writes the feat's own file; File > Exit asks nothing more.
  ASSERT_TRUE(program.Press("alt+f") && program.Press("g") && program.Press("s"));
  const fs::path featFile = program.DataFolder() / "Feats" / "Featdefault35Stalwart_Resolve.xml";
  EXPECT_TRUE(WaitUntil([&] { return ScenarioFileText(featFile).find(kRulesChangeFeat) != std::string::npos; }))
      << "the feat was not saved with the configuration";
  ASSERT_TRUE(program.Press("alt+f") && program.Press("x"));
  ASSERT_EQ(program.WaitForExit(), 0) << "still open: " << (program.OtherWindows().empty() ? "" : program.OtherWindows().front());

  // Started again: a human of the wizard's first profession takes the feat on its feats page.
  ASSERT_TRUE(program.StartAndWaitForMainWindow());
  ASSERT_TRUE(program.Press("ctrl+w"));
  ASSERT_TRUE(program.WaitForFocus("Character Wizard")) << "no wizard";
  for (const RulesChangePoint& p : {kWizardHuman, kWizardFighter, kWizardFirstProfession, kWizardSelect})
    ASSERT_TRUE(program.Screen().ClickInWindow("Character Wizard", p.x, p.y));
  ASSERT_TRUE(program.WaitUntilGone("Character Wizard")) << "the wizard did not take the choices";
  ASSERT_TRUE(program.FocusMainWindow());
  before = program.SettledScreen();
  ASSERT_TRUE(program.Press("alt+t"));
  ASSERT_TRUE(program.WaitForScreenChange(before)) << "no feats page";
  ASSERT_TRUE(program.Screen().ClickInWindow(program.MainCaption(), kFirstAvailableFeat.x, kFirstAvailableFeat.y));
  before = program.SettledScreen();
  ASSERT_TRUE(program.Screen().TypeText("Stalwart"));
  ASSERT_TRUE(program.WaitForScreenChange(before));
  const std::optional<int> row =
      RulesChangeSelectedRow(program.SettledScreen(), 20, kFirstAvailableFeat.y - 8, kAvailableFeatsBottom);
  ASSERT_TRUE(row) << "the feat is not offered";
  before = program.SettledScreen();
  ASSERT_TRUE(program.Screen().DoubleClick(kFirstAvailableFeat.x, *row));
  ASSERT_TRUE(program.WaitForScreenChange(before)) << "the feat was not taken";

  // Saved under its own name in the Characters folder, the character holds the feat.
  ASSERT_TRUE(program.Press("ctrl+s"));
  ASSERT_TRUE(program.WaitForFocus("Save As")) << "no Save As box";
  ASSERT_TRUE(program.Press("Return"));
  ASSERT_TRUE(program.WaitUntilGone("Save As"));
  EXPECT_TRUE(WaitUntil(
      [&] { return !RulesChangeFileHolding(program.DataFolder() / "Characters", kRulesChangeFeat).empty(); }))
      << "no saved character holds the feat";
  EXPECT_TRUE(program.OtherWindows().empty()) << "a window besides the main window: " << program.OtherWindows().front();
  program.Screenshot("rules-change-feat-taken");
}
