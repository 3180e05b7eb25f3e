// A data folder of the previous version, which the user changed, meets this
// version: its first run renews the creature file and is then ended without
// the program's normal end (SIGTERM, as a shutdown with the program open
// sends), and a power cut takes what that run had not written out. The next
// start keeps the user's creatures, sheet and rules edits, and a creature file
// the user saved in between.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "shell/start_files.h"
#include "tests/scenarios/scenario_program.h"
#include "tests/support/file_holds.h"
#include "tests/support/vellumar_test.h"

namespace {

namespace fs = std::filesystem;

class LostStartScenario : public VellumarTest {};

std::string LostStartEdited(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

void LostStartWrite(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

TEST_F(LostStartScenario, TheUsersFilesComeThroughAKilledRunAndAPowerCut) {
  ScenarioProgram program(Folder());
  ASSERT_FALSE(program.Screen().Display().empty()) << "Xvfb could not be started";
  ASSERT_TRUE(program.InstallConverted());
  const fs::path data = program.DataFolder();
  const fs::path creatures = data / "Creatures/Creatures.xml", sheet = data / "Stylesheets/Dungeon Room 35.XSL";
  const fs::path rules = data / "Classes/Classdefault35Fighter.xml";
  // The previous version's wolf skeleton and a creature of the user's own; a
  // sheet and a class the user changed.
  const std::string mine = LostStartEdited(
      LostStartEdited(ScenarioFileText(creatures), "<vmxml:Face-Reach Body=\"Long\">5 ft./5 ft.</vmxml:Face-Reach>",
                      "<vmxml:Face-Reach>5 ft./5 ft.</vmxml:Face-Reach>"),
      "</vmxml:Creatures>", "<vmxml:Creature Name=\"Goblin Chief\"/>\n</vmxml:Creatures>");
  const std::string mySheet =
      LostStartEdited(ScenarioFileText(sheet), "</xsl:stylesheet>", "<!-- my rooms -->\n</xsl:stylesheet>");
  const std::string myRules = LostStartEdited(ScenarioFileText(rules), "SkillPoints=\"2\"", "SkillPoints=\"4\"");
  LostStartWrite(creatures, mine);
  LostStartWrite(sheet, mySheet);
  LostStartWrite(rules, myRules);

  // The first run of this version says what it renewed.
  ASSERT_TRUE(program.Start());
  ASSERT_TRUE(WaitUntil([&] { return !program.OtherWindows().empty(); })) << "no message at the first run";
  ASSERT_TRUE(program.WaitForFocus("Vellumar"));
  program.Screenshot("lost-start-renewal-told");
  ASSERT_TRUE(program.PressToClose("Return"));
  ASSERT_TRUE(program.WaitFor(program.MainCaption()));
  // Ended by SIGTERM: the note of the start stays.
  program.Stop();
  EXPECT_TRUE(fs::exists(data / kStartFilesNote));
  EXPECT_TRUE(FileHolds(creatures.string() + ".bak", mine));
  const std::string merged = ScenarioFileText(creatures);
  EXPECT_NE(merged.find("Goblin Chief"), std::string::npos);
  // The wolf skeleton has its long body again.
  const auto longBodies = [](const std::string& text) {
    std::size_t n = 0;
    for (std::size_t at = text.find("Body=\"Long\">5 ft./5 ft."); at != std::string::npos; at = text.find("Body=\"Long\">5 ft./5 ft.", at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(longBodies(merged), longBodies(mine) + 1);

  // The user saves the creature file again; then the power goes: the note
  // loses its text, and the settings the run wrote without waiting are empty.
  const std::string saved =
      LostStartEdited(merged, "</vmxml:Creatures>", "<vmxml:Creature Name=\"Hobgoblin Chief\"/>\n</vmxml:Creatures>");
  LostStartWrite(creatures, saved);
  LostStartWrite(data / kStartFilesNote, "");
  LostStartWrite(program.IniFile().parent_path() / "SysData.dat", "");

  ASSERT_TRUE(program.StartAndWaitForMainWindow()) << "no window titled " << program.MainCaption();
  // Once the start has settled, nothing but the main window is up: there is nothing to tell.
  program.Screenshot("lost-start-after-power-cut");
  EXPECT_TRUE(program.OtherWindows().empty()) << "a message came";
  EXPECT_TRUE(FileHolds(creatures, saved));
  EXPECT_TRUE(FileHolds(sheet, mySheet));
  EXPECT_TRUE(FileHolds(rules, myRules));
  // File > Exit: the normal end puts the files on disk and takes the note away.
  ASSERT_TRUE(program.FocusMainWindow());
  ASSERT_TRUE(program.Press("alt+f"));
  ASSERT_TRUE(program.Press("x"));
  ASSERT_EQ(program.WaitForExit(), 0);
  EXPECT_FALSE(fs::exists(data / kStartFilesNote));
}
