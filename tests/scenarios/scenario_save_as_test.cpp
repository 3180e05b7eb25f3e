// Save As in the whole program as a user runs it: a second new campaign saved
// onto the file the first one has open, creatures exported onto the creature
// file the program has open, and the creature file saved onto a file of the
// shipped rules while the user's own are loaded, are each refused, the files
// keep what they held, and the shipped rules then load whole.
#include <gtest/gtest.h>

#include <QImage>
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

// Where the maximised creature editor shows its "Creature Types" item.
constexpr struct {
  int x;
  int y;
} kCreatureTypesItem{89, 98};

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

TEST_F(SaveAsScenario, TheCreatureFileOntoRulesNotLoadedIsRefusedAndThoseRulesLoadWhole) {
  ScenarioProgram program(Folder());
  ASSERT_TRUE(StartAsReturningUser(program, "Campaign Window")) << "no window titled " << program.MainCaption();

  // The user's own rules, saved in a folder of theirs (Config > Save As), are the rules loaded now.
  const fs::path own = Folder() / "My rules" / "Mine.xml";
  fs::create_directories(own.parent_path());
  ASSERT_TRUE(program.FocusMainWindow());
  for (const char* key : {"alt+f", "g", "a"}) ASSERT_TRUE(program.Press(key));
  ASSERT_TRUE(SaveAsScenarioAnswerDialog(program, own));
  program.RulesLoaded(own);
  ASSERT_TRUE(program.WaitFor(program.MainCaption())) << QuotedTitles(program.OtherWindows());

  // Creature Database > Save As onto a creature type's file of the shipped 3.5
  // rules, beside the creature file. Yes to whatever is asked, as a hurried
  // user answers: the refusal has no Yes, and its OK ends the save.
  const fs::path animal = program.DataFolder() / "Creatures" / "Typedefault35Animal.xml";
  const std::string animalText = ScenarioFileText(animal);
  ASSERT_FALSE(animalText.empty()) << animal;
  ASSERT_TRUE(program.FocusMainWindow());
  for (const char* key : {"alt+f", "r", "a"}) ASSERT_TRUE(program.Press(key));
  // The dialog opens beside the creature file, among the shipped creature
  // types' files: the name alone is typed, as a user picks it there.
  ASSERT_TRUE(SaveAsScenarioAnswerDialog(program, animal.filename()));
  ASSERT_TRUE(program.WaitForFocus("Save As")) << QuotedTitles(program.OtherWindows());
  program.Screenshot("creature-file-onto-rules-not-loaded");
  ASSERT_TRUE(program.Press("alt+y"));
  if (!program.OtherWindows().empty()) {
    ASSERT_TRUE(program.Press("Return"));
  }
  ASSERT_TRUE(WaitUntil([&] { return program.OtherWindows().empty(); })) << QuotedTitles(program.OtherWindows());
  // Compared whole, not listed: the creature file written over it would be megabytes long.
  EXPECT_TRUE(ScenarioFileText(animal) == animalText) << "written over";

  // Config > Load 3.5 Rules loads them with no box; Configuration > Creatures
  // shows their creature types, Animal among them.
  ASSERT_TRUE(program.FocusMainWindow());
  for (const char* key : {"alt+f", "g", "5"}) ASSERT_TRUE(program.Press(key));
  program.RulesLoaded({});
  ASSERT_TRUE(program.WaitFor(program.MainCaption())) << QuotedTitles(program.OtherWindows());
  EXPECT_TRUE(program.OtherWindows().empty()) << QuotedTitles(program.OtherWindows());
  program.Screenshot("shipped-rules-loaded");
  ASSERT_TRUE(program.FocusMainWindow());
  QImage before = program.SettledScreen();
  ASSERT_TRUE(program.Press("alt+c") && program.Press("u"));
  ASSERT_TRUE(program.WaitForScreenChange(before)) << "no editor came";
  // The editor's notice, shown at its first opening, is read and closed.
  if (!program.OtherWindows().empty()) {
    ASSERT_TRUE(program.PressToClose("Return"));
  }
  ASSERT_TRUE(WaitUntil([&] { return program.OtherWindows().empty(); })) << QuotedTitles(program.OtherWindows());
  // "Creature Types", the third item of its tree.
  before = program.SettledScreen();
  ASSERT_TRUE(program.Screen().Click(kCreatureTypesItem.x, kCreatureTypesItem.y));
  ASSERT_TRUE(program.WaitForScreenChange(before)) << "no creature types shown";
  program.Screenshot("shipped-rules-creature-types");
}
