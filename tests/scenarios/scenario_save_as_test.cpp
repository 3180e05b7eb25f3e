// Save As in the whole program as a user runs it: a second new campaign saved
// onto the file the first one has open, and creatures exported onto the
// creature file the program has open, are each refused, and both files keep
// what they held.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/scenarios/scenario_program.h"
#include "tests/scenarios/scenario_user_steps.h"
#include "tests/support/qt_test_application.h"
#include "tests/support/vellumar_test.h"

namespace fs = std::filesystem;

namespace {

class SaveAsScenario : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    TestApplication();
  }
};

// File > New Campaign; the notice shows at the first one of a run.
bool SaveAsScenarioNewCampaign(ScenarioProgram& program, bool notice) {
  if (!program.FocusMainWindow() || !program.Press("alt+f")) return false;
  for (const char* key : {"Down", "Down", "Return"})
    if (!program.Press(key)) return false;
  if (notice && !(program.WaitForFocus("Campaign Information Moved") && program.Press("Return"))) return false;
  return WaitForMaximisedChild(program, "New Campaign");
}

// Waits for the save dialog, replaces its proposed name with the path and confirms it.
bool SaveAsScenarioAnswerDialog(ScenarioProgram& program, const fs::path& path) {
  if (!WaitUntil([&] { return program.Screen().FocusedWindowTitle() == "Save As"; })) return false;
  return program.Press("ctrl+a") && program.Screen().TypeText(path.string()) && program.PressToClose("Return");
}

// Answers the save dialog with a file held elsewhere: the refusal shows, is
// looked at, and its OK ends the save with no other question.
bool SaveAsScenarioRefused(ScenarioProgram& program, const fs::path& path, const std::string& screenshot) {
  if (!SaveAsScenarioAnswerDialog(program, path) || !program.WaitForFocus("Save As")) return false;
  program.Screenshot(screenshot);
  return program.Press("Return") && WaitUntil([&] { return program.OtherWindows().empty(); });
}

}  // namespace

TEST_F(SaveAsScenario, ACampaignOntoAnotherOpenCampaignAndAnExportOntoTheCreatureFileAreRefused) {
  ScenarioProgram program(Folder());
  ASSERT_TRUE(StartAsReturningUser(program, "Campaign Window")) << "no window titled " << program.MainCaption();

  const fs::path first = program.DataFolder() / "Campaigns" / "New Campaign.XML";
  ASSERT_TRUE(SaveAsScenarioNewCampaign(program, true));
  ASSERT_TRUE(program.Press("ctrl+s"));
  ASSERT_TRUE(SaveAsScenarioAnswerDialog(program, first));
  ASSERT_TRUE(WaitUntil([&] { return fs::exists(first); })) << first;
  const std::string firstText = ScenarioFileText(first);

  // A second new campaign saved onto the first one's file: the box names the file, and OK ends the save.
  ASSERT_TRUE(SaveAsScenarioNewCampaign(program, false));
  ASSERT_TRUE(program.Press("ctrl+s"));
  ASSERT_TRUE(SaveAsScenarioRefused(program, first, "save-as-onto-another-campaign"))
      << QuotedTitles(program.OtherWindows());
  EXPECT_EQ(ScenarioFileText(first), firstText);

  // Every creature exported onto the creature file the program has open.
  const fs::path creatures = program.DataFolder() / "Creatures" / "Creatures.xml";
  const std::string creaturesText = ScenarioFileText(creatures);
  ASSERT_FALSE(creaturesText.empty()) << creatures;
  ASSERT_TRUE(program.FocusMainWindow());
  for (const char* key : {"alt+f", "r", "e"}) ASSERT_TRUE(program.Press(key));
  ASSERT_TRUE(program.WaitForFocus("Creatures to Export"));
  ASSERT_TRUE(program.Press("Return"));
  ASSERT_TRUE(SaveAsScenarioRefused(program, creatures, "export-onto-the-creature-file"))
      << QuotedTitles(program.OtherWindows());
  EXPECT_EQ(ScenarioFileText(creatures), creaturesText);
}
