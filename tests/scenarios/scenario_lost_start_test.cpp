// A data folder of the previous version, which the user changed (the creature
// file, a sheet, a class's skill points, a deity's title), meets this version:
// its first run renews the creature file and is then ended by SIGTERM, as a
// shutdown with the program open ends it. That end is Quit's, without a
// question: the start's files are settled and its note goes. A rules file then
// cut is the user's to mend: the next start writes nothing. After a power cut
// in a start's write window (its note left) the next start makes that file
// alone again from the shipped rules; every other file of the user's stays.
#include <gtest/gtest.h>

#include <csignal>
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

TEST_F(LostStartScenario, TheUsersFilesComeThroughAShutdownAndAPowerCut) {
  ScenarioProgram program(Folder());
  ASSERT_FALSE(program.Screen().Display().empty()) << "Xvfb could not be started";
  ASSERT_TRUE(program.InstallConverted());
  const fs::path data = program.DataFolder();
  const fs::path creatures = data / "Creatures/Creatures.xml", sheet = data / "Stylesheets/Dungeon Room 35.XSL";
  const fs::path fighter = data / "Classes/Classdefault35Fighter.xml", veyla = data / "Deities/Deitydefault35Veyla.xml";
  const fs::path feat = data / "Feats/Featdefault35Acrobatic.xml";
  // The previous version's wolf skeleton and a creature of the user's own; a
  // sheet, a class and a deity the user changed.
  const std::string mine = LostStartEdited(
      LostStartEdited(ScenarioFileText(creatures), "<vmxml:Face-Reach Body=\"Long\">5 ft./5 ft.</vmxml:Face-Reach>",
                      "<vmxml:Face-Reach>5 ft./5 ft.</vmxml:Face-Reach>"),
      "</vmxml:Creatures>", "<vmxml:Creature Name=\"Goblin Chief\"/>\n</vmxml:Creatures>");
  const std::string mySheet =
      LostStartEdited(ScenarioFileText(sheet), "</xsl:stylesheet>", "<!-- my rooms -->\n</xsl:stylesheet>");
  const std::string myFighter = LostStartEdited(ScenarioFileText(fighter), "SkillPoints=\"2\"", "SkillPoints=\"4\"");
  const std::string myVeyla =
      LostStartEdited(ScenarioFileText(veyla), "Keeper of the Hearth and Mender of Wounds", "Keeper of the Lamp");
  const std::string shippedFeat = ScenarioFileText(feat);
  LostStartWrite(creatures, mine);
  LostStartWrite(sheet, mySheet);
  LostStartWrite(fighter, myFighter);
  LostStartWrite(veyla, myVeyla);

  // The first run of this version says what it renewed.
  ASSERT_TRUE(program.Start());
  ASSERT_TRUE(WaitUntil([&] { return !program.OtherWindows().empty(); })) << "no message at the first run";
  ASSERT_TRUE(program.WaitForFocus("Vellumar"));
  program.Screenshot("lost-start-renewal-told");
  ASSERT_TRUE(program.PressToClose("Return"));
  ASSERT_TRUE(program.WaitFor(program.MainCaption()));
  // A shutdown: SIGTERM ends the program as Quit does, and the note of the start goes.
  ASSERT_EQ(program.EndBySignal(SIGTERM), 0);
  EXPECT_FALSE(fs::exists(data / kStartFilesNote));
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

  // The user saves the creature file again; another program then cuts a rules
  // file short. The start's files were on disk: the cut file is the user's, and
  // the start writes nothing, saying the rules were not loaded.
  const std::string saved =
      LostStartEdited(merged, "</vmxml:Creatures>", "<vmxml:Creature Name=\"Hobgoblin Chief\"/>\n</vmxml:Creatures>");
  const std::string cut = shippedFeat.substr(0, shippedFeat.size() / 2);
  LostStartWrite(creatures, saved);
  LostStartWrite(feat, cut);
  const auto everyFileKept = [&](const std::string& featHolds) {
    EXPECT_TRUE(FileHolds(creatures, saved));
    EXPECT_TRUE(FileHolds(sheet, mySheet));
    EXPECT_TRUE(FileHolds(fighter, myFighter));
    EXPECT_TRUE(FileHolds(veyla, myVeyla));
    EXPECT_TRUE(FileHolds(feat, featHolds));
  };
  ASSERT_TRUE(program.Start());
  ASSERT_TRUE(WaitUntil([&] { return !program.OtherWindows().empty(); })) << "no message for the cut file";
  ASSERT_TRUE(program.WaitForFocus("Vellumar"));
  program.Screenshot("lost-start-rules-file-cut-after-a-shutdown");
  ASSERT_TRUE(program.PressToClose("Return"));
  ASSERT_TRUE(program.WaitFor("Vellumar - Shipped rules in memory"));
  everyFileKept(cut);
  ASSERT_EQ(program.EndBySignal(SIGTERM), 0);

  // Then a power cut while a start wrote its files: the note is left with its
  // text lost, and the settings that start wrote without waiting are empty.
  // The next start makes the cut file alone again, keeping what it held.
  LostStartWrite(data / kStartFilesNote, "");
  LostStartWrite(program.IniFile().parent_path() / "SysData.dat", "");
  ASSERT_TRUE(program.Start());
  ASSERT_TRUE(WaitUntil([&] { return !program.OtherWindows().empty(); })) << "no message for the mended file";
  ASSERT_TRUE(program.WaitForFocus("Vellumar"));
  program.Screenshot("lost-start-rules-file-made-again");
  ASSERT_TRUE(program.PressToClose("Return"));
  ASSERT_TRUE(program.WaitFor(program.MainCaption()));
  everyFileKept(shippedFeat);
  EXPECT_TRUE(FileHolds(feat.string() + ".bak", cut));
  // File > Exit: the normal end puts the files on disk and takes the note away.
  ASSERT_TRUE(program.FocusMainWindow());
  ASSERT_TRUE(program.Press("alt+f"));
  ASSERT_TRUE(program.Press("x"));
  ASSERT_EQ(program.WaitForExit(), 0);
  EXPECT_FALSE(fs::exists(data / kStartFilesNote));
}
