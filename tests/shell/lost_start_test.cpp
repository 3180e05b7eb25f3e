// A start after one that did not end as it should (the program killed, the
// machine stopped, a power cut soon after a first start): what the user changed
// comes through byte for byte, and only files left damaged are mended, their
// bytes kept aside and the user told.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "platform/folders.h"
#include "platform/text_file.h"
#include "rules/class_data.h"
#include "editors/deities.h"
#include "rules/config_data.h"
#include "rules/sysdata.h"
#include "shell/start_files.h"
#include "tests/support/file_faults.h"
#include "tests/support/file_holds.h"
#include "tests/shell/lost_start_fixture.h"

namespace fs = std::filesystem;

namespace {

const fs::path kData(VELLUMAR_SOURCE_DATA);

class LostStartTest : public LostStartFixture {};

// An upgraded folder: the user changed the creature file, a stylesheet and a
// class of the rules. The first start of this version ended uncleanly, and a
// crash left two sheets it wrote damaged, one empty and one blank in part.
// The next start keeps every change of the user's byte for byte and mends the
// two sheets alone, keeping the blank one's bytes and saying so.
TEST_F(LostStartTest, TheUsersChangedFilesComeThroughAndOnlyDamagedOnesAreMended) {
  Start(true);
  app.reset();
  const fs::path creatures = Program("Creatures/Creatures.xml"), sheet = Program("Stylesheets/Dungeon Room 35.XSL");
  const fs::path rules = Program("Classes/Classdefault35Fighter.xml");
  const fs::path emptied = Program("Character Sheets/Character Sheet.XSL");
  const fs::path blank = Program("Stylesheets/Community Table.XSL");
  const std::string myCreatures = Replaced(ReadBytes(creatures), "</vmxml:Creatures>",
                                           "<vmxml:Creature Name=\"Goblin Chief\"/>\n</vmxml:Creatures>");
  const std::string mySheet = Replaced(ReadBytes(sheet), "</xsl:stylesheet>", "<!-- my rooms -->\n</xsl:stylesheet>");
  const std::string myRules = Replaced(ReadBytes(rules), "SkillPoints=\"2\"", "SkillPoints=\"4\"");
  const std::string blanked = std::string(64, '\0') + ReadBytes(blank).substr(64);

  for (const bool whole : {true, false}) {
    SCOPED_TRACE(whole ? "the note whole" : "the note's text lost");
    Write(creatures, myCreatures);
    Write(sheet, mySheet);
    Write(rules, myRules);
    Write(emptied, "");
    Write(blank, blanked);
    LeaveNote(whole);
    ui.Reset();
    Start();
    EXPECT_TRUE(FileHolds(creatures, myCreatures));
    EXPECT_TRUE(FileHolds(sheet, mySheet));
    EXPECT_TRUE(FileHolds(rules, myRules));
    const class_data* fighter = gConfigData->ClassByName("Fighter", false);
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(fighter->SkillPoints, 4);
    EXPECT_TRUE(FileHolds(emptied, ReadBytes(kData / "Character Sheets/Character Sheet.XSL")));
    EXPECT_TRUE(FileHolds(blank, ReadBytes(kData / "Stylesheets/Community Table.XSL")));
    const fs::path kept = blank.string() + ".bak";
    EXPECT_TRUE(FileHolds(kept, blanked));
    const std::string box = OneBox();
    for (const std::string& said :
         {std::string("\"Character Sheets/Character Sheet.XSL\": it was empty."),
          "\"Stylesheets/Community Table.XSL\": part of it was blank; what it held is kept as " +
              platform::ToStoredPath(kept) + "."})
      EXPECT_NE(box.find(said), std::string::npos) << said << "\n" << box;
    EXPECT_EQ(box.find("Creatures.xml"), std::string::npos) << box;
    app.reset();
    // The normal end put this start's files on disk and took the note away.
    EXPECT_FALSE(fs::exists(Program(kStartFilesNote)));
  }
  ui.Reset();
  Start();
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
  EXPECT_TRUE(FileHolds(creatures, myCreatures));
}

// The first start of this version merges this version's fixes into the user's
// changed creature file: the file as it was and the merged file are each on
// disk before they take their places, as a save's are. That start then ends by
// SIGTERM (a shutdown with the program open): the next start keeps the merge.
TEST_F(LostStartTest, TheMergeIntoTheUsersCreatureFileIsSavedAsASaveIs) {
  Start(true);
  app.reset();
  const fs::path creatures = Program("Creatures/Creatures.xml");
  // An earlier version's wolf skeleton, without its long body, and a creature of the user's own.
  const std::string mine =
      Replaced(Replaced(ReadBytes(creatures), "<vmxml:Face-Reach Body=\"Long\">5 ft./5 ft.</vmxml:Face-Reach>",
                        "<vmxml:Face-Reach>5 ft./5 ft.</vmxml:Face-Reach>"),
               "</vmxml:Creatures>", "<vmxml:Creature Name=\"Goblin Chief\"/>\n</vmxml:Creatures>");
  Write(creatures, mine);
  const fs::path backup = creatures.string() + ".bak";
  {
    FileFaults steps;
    ui.Reset();
    Start();
    app.reset();
    // Each step of one file, in order: the backup is in place, with its folder,
    // before the merged file takes the user's file's place.
    std::vector<platform::FileStep> ofBackup, ofFile;
    for (const FileFaults::Taken& taken : steps.taken) {
      if (taken.file == backup) ofBackup.push_back(taken.step);
      if (taken.file == creatures) ofFile.push_back(taken.step);
    }
    using platform::FileStep;
    const std::vector<FileStep> asASave{FileStep::Write, FileStep::Flush, FileStep::Rename};
    EXPECT_EQ(ofBackup, asASave);
    EXPECT_EQ(ofFile, asASave);
    std::size_t backupPlaced = 0, fileWritten = 0;
    for (std::size_t i = 0; i < steps.taken.size(); ++i) {
      if (steps.taken[i].file == backup && steps.taken[i].step == FileStep::Rename) backupPlaced = i;
      if (steps.taken[i].file == creatures && steps.taken[i].step == FileStep::Write && !fileWritten) fileWritten = i;
    }
    ASSERT_LT(backupPlaced + 1, steps.taken.size());
    EXPECT_EQ(steps.taken[backupPlaced + 1].step, FileStep::FlushFolder);
    EXPECT_LT(backupPlaced, fileWritten);
  }
  EXPECT_TRUE(FileHolds(backup, mine));
  const std::string merged = ReadBytes(creatures);
  const auto count = [](const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count(merged, "Goblin Chief"), 1u);
  // The wolf skeleton has its long body again, as this version ships it.
  const std::string longBody = "Body=\"Long\">5 ft./5 ft.";
  EXPECT_EQ(count(merged, longBody), count(ReadBytes(kData / "Creatures.xml"), longBody));
  const std::string box = OneBox();
  EXPECT_NE(box.find("The file as it was is kept as " + platform::ToStoredPath(backup)), std::string::npos) << box;

  // Ended by SIGTERM: the note stays, and the next start comes in another boot.
  for (const bool whole : {true, false}) {
    LeaveNote(whole);
    ui.Reset();
    Start();
    EXPECT_TRUE(FileHolds(creatures, merged));
    EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
    app.reset();
  }
}

// A fresh home: the first start, then the user saves the creature file (a
// flushed save), then a power cut takes the start's files it had not written
// out, the note's text with them. The next start keeps the user's save and
// makes the shipped rules' damaged file again, and says so.
TEST_F(LostStartTest, ACreatureFileSavedAfterTheFirstStartStaysAfterAPowerCut) {
  StartFirstTime(true);
  app.reset();
  const fs::path creatures = Program("Creatures/Creatures.xml");
  const std::string saved = Replaced(ReadBytes(creatures), "</vmxml:Creatures>",
                                     "<vmxml:Creature Name=\"Goblin Chief\"/>\n</vmxml:Creatures>");
  ASSERT_TRUE(platform::SaveFileAtomically(creatures, saved));
  const fs::path classFile = Program("Classes/Classdefault35Fighter.xml");
  const std::string classBytes = ReadBytes(classFile);
  Write(classFile, "");
  Write(Program("NameRules/Elf Male.rul"), "");
  LeaveNote(false);
  ui.Reset();
  Start();
  EXPECT_TRUE(FileHolds(creatures, saved));
  EXPECT_TRUE(FileHolds(classFile, classBytes));
  EXPECT_TRUE(FileHolds(Program("NameRules/Elf Male.rul"), ReadBytes(kData / "NameRules/Elf Male.rul")));
  const std::string box = OneBox();
  for (const char* said :
       {"These were made again from the shipped rules, each alone: \"Classes/Classdefault35Fighter.xml\".",
        "\"NameRules/Elf Male.rul\": it was empty."})
    EXPECT_NE(box.find(said), std::string::npos) << said << "\n" << box;
  EXPECT_EQ(box.find("None of these files has been written to"), std::string::npos) << box;
  EXPECT_GT(gConfigData->ClassCount(), 10);
}

// An evening of rules work: a Fighter's skill points (2 to 4) and a deity's
// title changed, and a deity of the user's own added, in a file of its own that
// the main file names. A start that finds one file of the rules damaged or
// missing, after a start that did not end as it should (or finds the main file
// empty), makes that file alone again from the shipped rules, keeps what it held
// and names it: every other file stays byte for byte, and the edits load.
TEST_F(LostStartTest, AStartMakesAgainOnlyTheRulesFileThatIsDamagedOrMissing) {
  Start(true);
  app.reset();
  const fs::path main = Program("default35.xml"), fighter = Program("Classes/Classdefault35Fighter.xml");
  const fs::path veyla = Program("Deities/Deitydefault35Veyla.xml"), orun = Program("Deities/Deitydefault35Orun.xml");
  const fs::path feat = Program("Feats/Featdefault35Acrobatic.xml");
  const fs::path skill = Program("Skills/Skilldefault35Balance.xml");
  const std::string shippedFeat = ReadBytes(feat), shippedSkill = ReadBytes(skill);
  Write(fighter, Replaced(ReadBytes(fighter), "SkillPoints=\"2\"", "SkillPoints=\"4\""));
  Write(veyla, Replaced(ReadBytes(veyla), "Keeper of the Hearth and Mender of Wounds", "Keeper of the Lamp"));
  Write(orun, Replaced(ReadBytes(veyla), "Name=\"Veyla\"", "Name=\"Orun\""));
  const std::string veylaNamed = "<xi:include href=\".\\Deities\\Deitydefault35Veyla.xml\"/>";
  Write(main, Replaced(ReadBytes(main), veylaNamed,
                       veylaNamed + "\n  <xi:include href=\".\\Deities\\Deitydefault35Orun.xml\"/>"));
  std::map<fs::path, std::string> mine;
  for (const auto& entry : fs::recursive_directory_iterator(Folder()))
    if (entry.is_regular_file() && entry.path().extension() == ".xml") mine[entry.path()] = ReadBytes(entry.path());

  struct Case {
    const char* what;
    fs::path file;
    std::optional<std::string> left;     // what the file holds at the start; none: missing
    bool note;                           // the earlier start left its note
    std::optional<std::string> shipped;  // what it holds after; none: a main file made again
  } const cases[] = {
      {"a sub-file cut", feat, shippedFeat.substr(0, shippedFeat.size() * 2 / 3), true, shippedFeat},
      {"a sub-file missing", skill, std::nullopt, true, shippedSkill},
      {"the main file cut", main, mine[main].substr(0, mine[main].size() / 2), true, std::nullopt},
      {"the main file missing", main, std::nullopt, true, std::nullopt},
      {"the main file empty, without the note", main, "", false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.left)
      Write(c.file, *c.left);
    else
      fs::remove(c.file);
    if (c.note) LeaveNote(true);
    ui.Reset();
    Start();
    const std::string box = OneBox();
    const std::string named = c.file.lexically_relative(Folder()).generic_string();
    EXPECT_NE(box.find("These were made again from the shipped rules, each alone: \"" + named + "\"."),
              std::string::npos)
        << box;
    const fs::path kept = c.file.string() + ".bak";
    if (c.left && !c.left->empty()) {
      EXPECT_TRUE(FileHolds(kept, *c.left));
      EXPECT_NE(box.find("What the damaged files held is kept as \"" + platform::ToStoredPath(kept) + "\"."),
                std::string::npos)
          << box;
    } else {
      EXPECT_FALSE(fs::exists(kept));
    }
    if (c.shipped) {
      EXPECT_TRUE(FileHolds(c.file, *c.shipped));
    }
    for (const auto& [file, bytes] : mine) {
      if (file != c.file) {
        EXPECT_TRUE(FileHolds(file, bytes)) << file;
      }
    }
    const class_data* warrior = gConfigData->ClassByName("Fighter", false);
    ASSERT_NE(warrior, nullptr);
    EXPECT_EQ(warrior->SkillPoints, 4);
    EXPECT_NE(gConfigData->DeityByName("Orun"), nullptr);
    const RGDeity* edited = gConfigData->DeityByName("Veyla");
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(edited->Title, "Keeper of the Lamp");
    app.reset();
    EXPECT_FALSE(fs::exists(Program(kStartFilesNote)));
    for (const auto& [file, bytes] : mine)
      if (!FileHolds(file, bytes)) Write(file, bytes);
    fs::remove(kept);
  }
}

// A first start cut off after the settings file named the rules but before
// SysData.dat was written left no character-generation settings: a start that
// finds none takes the shipped rules' (4d6, the lowest die set aside; a feat at
// first level and at every third); settings of the user's own stay.
TEST_F(LostStartTest, AStartWithoutCharacterGenerationSettingsTakesTheShippedRules) {
  Start(true);
  app.reset();
  RGCharGen shipped;
  shipped.NumDice = 4;  // 4d6, the lowest die set aside
  shipped.DieSize = 6;
  shipped.Discards = 1;
  shipped.BaseFeats = 1;  // a feat at first level, and one at every third level
  shipped.LevelsBetweenFeats = 3;
  RGCharGen own = shipped;
  own.NumDice = 3;
  own.Discards = 0;
  own.LevelsBetweenFeats = 4;
  std::ostringstream ownBlock;
  own.WriteText(ownBlock);
  struct Case {
    const char* what;
    std::optional<std::string> sysData;
    RGCharGen expected;
  } cases[] = {
      {"no settings file", std::nullopt, shipped},
      {"no settings block", "<sysconfig 100>\n<not first run>\n<\\sysconfig>\n", shipped},
      {"the user's own", "<sysconfig 100>\n" + ownBlock.str() + "<not first run>\n<\\sysconfig>\n", own},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(SysDataPath());
    if (c.sysData) Write(SysDataPath(), *c.sysData);
    Start(true);
    EXPECT_EQ(gConfigData->CharGen, c.expected);
    app.reset();
  }
}

}  // namespace
