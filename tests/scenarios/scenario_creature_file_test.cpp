// Creatures looked at in the creature information leave the creature file as
// it was: File > Creature Database > Save waits for an edit, and the save after
// one rewrites only the creature edited.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <map>
#include <string>

#include "tests/scenarios/scenario_program.h"
#include "tests/scenarios/scenario_user_steps.h"
#include "tests/support/qt_test_application.h"
#include "tests/support/vellumar_test.h"
#include "xmldata/shipped_forms.h"
#include "xmldata/xml_file.h"

namespace fs = std::filesystem;

namespace {

class CreatureFileScenario : public VellumarTest {
 protected:
  // Screenshots are read with Qt's images and fonts.
  void SetUp() override {
    VellumarTest::SetUp();
    TestApplication();
  }
};

// Each creature of a creature file's text by name, as its record's digest.
std::map<std::string, std::uint64_t> CreatureFileScenarioRecords(const std::string& text) {
  std::map<std::string, std::uint64_t> records;
  XmlParseResult parsed = ParseXmlMemory(text);
  ForEachCreatureRecord(parsed.doc.get(),
                        [&](xmlNode* e, const std::string& name) { records[name] = RecordDigest(e); });
  return records;
}

// The File menu opened on its Creature Database commands.
bool CreatureFileScenarioMenu(ScenarioProgram& program) { return program.Press("alt+f") && program.Press("r"); }

}  // namespace

// The window opens on the Aboleth; Alt+N pages to the Adult Black Dragon, whose
// speed is then edited in its field, and Alt+N pages on before the save.
TEST_F(CreatureFileScenario, CreaturesLookedAtStayAsReadAndAnEditRewritesOnlyItsCreature) {
  ScenarioProgram program(Folder());
  ASSERT_TRUE(StartAsReturningUser(program, "Campaign Window")) << "no window titled " << program.MainCaption();
  const fs::path file = program.DataFolder() / "Creatures" / "Creatures.xml";
  const std::string before = ScenarioFileText(file);
  const auto written = fs::last_write_time(file);
  ASSERT_TRUE(OpenCreatureInformation(program));
  // The creature's row of the tree (its second), clicked twice: its page shows
  // and the tree keeps the keyboard.
  ASSERT_TRUE(program.FocusMainWindow());
  for (int click = 0; click < 2; ++click) ASSERT_TRUE(program.Screen().ClickInWindow(program.MainCaption(), 110, 82));
  for (int move = 0; move < 4; ++move) ASSERT_TRUE(program.Press("alt+n"));
  ASSERT_TRUE(CreatureFileScenarioMenu(program));
  program.Screenshot("creature-file-save-waits-for-an-edit");
  ASSERT_TRUE(program.Press("Escape") && program.Press("Escape"));
  EXPECT_EQ(fs::last_write_time(file), written);

  // The Speed field, across the page on its third line of texts.
  ASSERT_TRUE(program.Screen().ClickInWindow(program.MainCaption(), 700, 348));
  ASSERT_TRUE(program.Press("ctrl+a"));
  ASSERT_TRUE(program.Screen().TypeText("70 ft., fly 150 ft. (poor), swim 60 ft."));
  ASSERT_TRUE(program.Press("Tab") && program.Press("alt+n"));
  ASSERT_TRUE(CreatureFileScenarioMenu(program));
  program.Screenshot("creature-file-save-after-an-edit");
  ASSERT_TRUE(program.Press("s"));
  ASSERT_TRUE(WaitUntil([&] { return fs::last_write_time(file) != written; })) << "the creature file was not saved";
  const std::string after = ScenarioFileText(file);
  EXPECT_NE(after.find("<vmxml:Speed>70 ft., fly 150 ft. (poor), swim 60 ft.</vmxml:Speed>"), std::string::npos);
  std::map<std::string, std::uint64_t> expected = CreatureFileScenarioRecords(before);
  const std::map<std::string, std::uint64_t> saved = CreatureFileScenarioRecords(after);
  ASSERT_EQ(saved.size(), expected.size());
  expected.at("Adult Black Dragon") = saved.at("Adult Black Dragon");
  EXPECT_TRUE(saved == expected) << "a creature only looked at was written anew";
}
