/*
 * Tests for GenerateRaceName, which names a race member from a rule file in the NameRules folder
 * through a registered name component and falls back to the race's own patterns. The kind picks
 * the file and the pattern. The return value tells the source: 0 when the component ran, 1 when a
 * rule file exists but the component could not be bound, and 2 when no rule file was found.
 */
#include "chargen/race_names.h"

#include "rules/program_folders.h"
#include "rules/race_data.h"
#include "tests/platform/component_fixture.h"

namespace {

class RaceNamesTest : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    // The rule folder exists before each test so rule files can be written into it.
    std::filesystem::create_directories(GetNameRulesFolder());
    // Patterns for kind 0 and kind 1, used when no rule file gives the name.
    race.AddName("Malepattern", 0);
    race.AddName("Femalepattern", 1);
  }
  // A rule file in NameRules whose only name is `name`.
  void WriteRuleFile(const std::string& file, const std::string& name) {
    WriteRules("NameRules/" + file, {"#generate", name});
  }

  race_data race{"Elf"};
};

TEST_F(RaceNamesTest, TheRuleFileFollowsKindAndFallsBackToHumanNames) {
  ASSERT_TRUE(RegisterGenerator(BuiltLibrary()));
  // "Human Names.rul" serves when the race's own files are unset, absent or refused.
  WriteRuleFile("Human Names.rul", "Human");
  struct Case {
    const char* what;
    std::vector<std::string> present;  // rule files on disk besides "Human Names.rul"
    std::string male, female;
    int kind;
    const char* name;
  } cases[] = {
      {"kind 0 takes the first file", {"M.rul", "F.rul"}, "M.rul", "F.rul", 0, "M"},
      {"kind 1 takes the second file", {"M.rul", "F.rul"}, "M.rul", "F.rul", 1, "F"},
      {"kind 1 without the second file takes the first", {"M.rul"}, "M.rul", "F.rul", 1, "M"},
      {"neither file", {}, "M.rul", "F.rul", 1, "Human"},
      {"files not set", {"M.rul"}, "None", "None", 0, "Human"},
      {"a name is found without regard to case", {"M.rul"}, "m.RUL", "None", 0, "M"},
      {"names with folders are refused", {"M.rul"}, "../NameRules/M.rul", "None", 0, "Human"},
      {"absolute names are refused", {"M.rul"}, GetNameRulesFolder() + "/M.rul", "None", 0, "Human"},
  };
  for (const auto& c : cases) {
    // Each case starts with neither race file on disk.
    std::filesystem::remove(TempPath("NameRules/M.rul"));
    std::filesystem::remove(TempPath("NameRules/F.rul"));
    // Each file's only name is its first letter, so the result shows which file was used.
    for (const auto& file : c.present) WriteRuleFile(file, file.substr(0, 1));
    race.Names.MaleNameFile = c.male;
    race.Names.FemaleNameFile = c.female;
    std::string name;
    EXPECT_EQ(GenerateRaceName(race, c.kind, name), 0) << c.what;
    EXPECT_EQ(name, c.name) << c.what;
  }
  // None of these cases shows a message.
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
}

TEST_F(RaceNamesTest, WithoutAnyRuleFileTheRacesPatternGivesTheName) {
  ASSERT_TRUE(RegisterGenerator(BuiltLibrary()));
  race.Names.MaleNameFile = "M.rul";
  std::string name;
  // The component is bound, but neither M.rul nor the human file exists, so the kind 1 pattern
  // comes back with 2.
  EXPECT_EQ(GenerateRaceName(race, 1, name), 2);
  EXPECT_EQ(name, "Femalepattern");
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
}

TEST_F(RaceNamesTest, AMissingComponentIsReportedAndThePatternsServe) {
  WriteRuleFile("Human Names.rul", "Human");
  std::string name;
  EXPECT_EQ(GenerateRaceName(race, 0, name), 1);
  EXPECT_EQ(name, "Malepattern");
  auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  // The failed bind is shown as its error code.
  EXPECT_EQ(boxes[0].text, "OLE Error Code: 800401F3");

  // The bind is tried first: the message shows also when no rule file exists.
  std::filesystem::remove(TempPath("NameRules/Human Names.rul"));
  EXPECT_EQ(GenerateRaceName(race, 1, name), 2);
  EXPECT_EQ(name, "Femalepattern");
  EXPECT_EQ(ui.CallsOf("MessageBox").size(), 2u);
}

TEST_F(RaceNamesTest, ARaceWithoutPatternsOfTheKindUsesTheDefaultPattern) {
  race_data patternless{"Orc"};
  patternless.AddName("Onlyfemale", 1);
  std::string name;
  EXPECT_EQ(GenerateRaceName(patternless, 0, name), 2);  // no component and no rule file
  // "!*!*": consonant, vowel, consonant, vowel, the first in upper case.
  ASSERT_EQ(name.size(), 4u);
  EXPECT_TRUE(name[0] >= 'A' && name[0] <= 'Z') << name;
  // The kind 1 pattern is not borrowed for kind 0.
  EXPECT_NE(name, "Onlyfemale");
}

TEST_F(RaceNamesTest, ARuleFileProblemGivesAnEmptyNameFromTheComponent) {
  ASSERT_TRUE(RegisterGenerator(BuiltLibrary()));
  race.Names.MaleNameFile = "Broken.rul";
  // A rule file whose name line the component rejects.
  WriteRules("NameRules/Broken.rul", {"#generate", "A (0)"});
  std::string name = "old";
  // The component still counts as the source, so 0 is returned, the name is cleared and one
  // message is captioned "Invalid Rule File".
  EXPECT_EQ(GenerateRaceName(race, 0, name), 0);
  EXPECT_EQ(name, "");
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].caption, "Invalid Rule File");
}

}  // namespace
