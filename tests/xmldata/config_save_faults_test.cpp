// A configuration save under faults: stopped (the program killed) at each of its
// writes, flushes and renames, failed on the way, or into a folder that is gone.
// The next load finds the whole old or the whole new configuration, or is told
// that the save was cut off; no other file of the folder moves or goes.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/text_file.h"
#include "tests/support/another_program.h"
#include "tests/support/saved_files_digest.h"
#include "rules/config_data.h"
#include "rules/race_data.h"
#include "tests/support/file_faults.h"
#include "tests/xmldata/xml_test_support.h"
#include "xmldata/xml_config.h"

namespace {

namespace fs = std::filesystem;

class ConfigSaveFaultsTest : public ConfigFolderTest {
 protected:
  // Three skills, all trained only (old) or all untrained (new), and the rule
  // set's name to tell the main file's age.
  void MakeRules(bool newer) {
    delete gConfigData;
    gConfigData = new TConfigData;
    RGXMLConfig::SetConfigPath(main_);
    gConfigData->RuleSetName = newer ? "New" : "Old";
    for (const char* name : {"A", "B", "C"}) gConfigData->Skills.emplace_back(name, newer);
  }
  // Loads the configuration as the next start does: "old", "new" or "mixed".
  std::string Load() {
    delete gConfigData;
    gConfigData = new TConfigData;
    RGXMLConfig::SetConfigPath(main_);
    if (gXmlConfig.ReadMainConfig(main_) != 1) return "unreadable";
    int untrained = 0;
    for (const RGSkillClass& s : gConfigData->Skills) untrained += s.Untrained ? 1 : 0;
    if (gConfigData->SkillCount() == 3 && untrained == 0 && gConfigData->RuleSetName == "Old") return "old";
    if (gConfigData->SkillCount() == 3 && untrained == 3 && gConfigData->RuleSetName == "New") return "new";
    return "mixed";
  }
  // Another configuration's files in the same folder, which no save of this one touches.
  std::vector<std::pair<fs::path, std::string>> Bystanders() {
    return {{Put("Classic.xml", SchemaDoc("Main-Config")), {}},
            {Put("Classes/Classic.xml", SchemaDoc("Config")), {}},
            {Put("Skills/SkillClassicA.xml", SchemaDoc("Config")), {}}};
  }
};

TEST_F(ConfigSaveFaultsTest, AStopAtEveryStepLeavesTheOldOrTheNewConfigurationOrSaysItWasCutOff) {
  auto bystanders = Bystanders();
  for (auto& [path, bytes] : bystanders) bytes = ReadBytes(path);
  MakeRules(false);
  ASSERT_TRUE(gXmlConfig.WriteMainConfig(true));
  int steps = 0;
  {
    MakeRules(true);
    FileFaults count;
    ASSERT_TRUE(gXmlConfig.WriteMainConfig(true));
    steps = count.Count();
  }
  ASSERT_GT(steps, 10);
  int cutOff = 0;
  for (int stop = 1; stop <= steps; ++stop) {
    MakeRules(false);
    ASSERT_TRUE(gXmlConfig.WriteMainConfig(true)) << stop;
    MakeRules(true);
    {
      FileFaults faults(FileFaults::Mode::Stop, stop);
      gXmlConfig.WriteMainConfig(true);
      ASSERT_TRUE(faults.Stopped()) << stop;
    }
    const std::string loaded = Load();
    const bool toldCutOff = platform::FileSetSave::WasCutOff(folder_ / "Mine.xml");
    cutOff += toldCutOff ? 1 : 0;
    // Told exactly when the files mix the two saves: a whole set is not called cut off.
    EXPECT_EQ(toldCutOff, loaded == "mixed") << "stopped at step " << stop << ": " << loaded;
    EXPECT_NE(loaded, "unreadable") << stop;
    for (const auto& [path, bytes] : bystanders) EXPECT_EQ(ReadBytes(path), bytes) << stop << " " << path;
    platform::RemoveLeftTemporaryFiles({folder_}, 1);
  }
  EXPECT_GT(cutOff, 0);
  // A save that ends removes the note of the one cut off.
  ASSERT_TRUE(gXmlConfig.WriteMainConfig(true));
  EXPECT_FALSE(platform::FileSetSave::WasCutOff(folder_ / "Mine.xml"));
  EXPECT_EQ(Load(), "new");
}

// The sub-files are on disk before the main file is written; the main file is
// flushed, renamed and its folder flushed.
TEST_F(ConfigSaveFaultsTest, SubFilesAreFlushedBeforeTheMainFileWhichIsFlushedWithItsFolder) {
  MakeRules(true);
  FileFaults count;
  ASSERT_TRUE(gXmlConfig.WriteMainConfig(true));
  const fs::path mainFile = folder_ / "Mine.xml";
  std::size_t mainWrite = count.taken.size(), lastSubFile = 0, flushBetween = 0;
  for (std::size_t i = 0; i < count.taken.size(); ++i) {
    const auto& t = count.taken[i];
    if (t.file == mainFile && t.step == platform::FileStep::Write) mainWrite = std::min(mainWrite, i);
    if (t.step == platform::FileStep::Rename && t.file.parent_path().filename() == "Skills") lastSubFile = i;
  }
  ASSERT_LT(mainWrite, count.taken.size());
  ASSERT_LT(lastSubFile, mainWrite);
  for (std::size_t i = lastSubFile; i < mainWrite; ++i)
    if (count.taken[i].step == platform::FileStep::FlushFileSystem) flushBetween = i;
  EXPECT_GT(flushBetween, lastSubFile);
  ASSERT_GE(count.taken.size(), mainWrite + 4);
  const platform::FileStep order[] = {platform::FileStep::Write, platform::FileStep::Flush,
                                      platform::FileStep::Rename, platform::FileStep::FlushFolder};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(count.taken[mainWrite + i].step, order[i]) << i;
  EXPECT_EQ(count.taken[mainWrite + 3].file, folder_);
}

// Only files the configuration itself included flat move into their sub-folders,
// never a main configuration, never over a file already there.
TEST_F(ConfigSaveFaultsTest, OnlyTheConfigurationsOwnFlatFilesMoveAndNeverOverAnother) {
  const fs::path classic = Put("Classic.xml", SchemaDoc("Main-Config"));
  const fs::path unrelated = Put("ClassUnrelated.xml", SchemaDoc("Config"));
  const fs::path flatSkill = Put("SkillOldFlat.xml", SchemaDoc("Config", "<vmxml:Skill Name=\"Flat\"/>"));
  const fs::path flatRace = Put("RaceOldFlat.xml", SchemaDoc("Config"));
  const fs::path taken = Put("Races/RaceOldFlat.xml", "someone else's");
  Put("Mine.xml", SchemaDoc("Main-Config", IncludeElement("SkillOldFlat.xml") + IncludeElement(".\\RaceOldFlat.xml") +
                                               IncludeElement("Classic.xml")));
  ASSERT_EQ(gXmlConfig.ReadMainConfig(main_), 1);
  ASSERT_TRUE(gXmlConfig.WriteMainConfig(true));
  EXPECT_TRUE(fs::exists(classic));
  EXPECT_TRUE(fs::exists(unrelated));
  EXPECT_FALSE(fs::exists(folder_ / "Classes" / "Classic.xml"));
  EXPECT_FALSE(fs::exists(flatSkill));
  EXPECT_TRUE(fs::exists(folder_ / "Skills" / "SkillOldFlat.xml"));
  EXPECT_TRUE(fs::exists(flatRace));
  EXPECT_EQ(ReadBytes(taken), "someone else's");
}

// A flush the disk reports failing (a failing disk, a stick pulled out,
// storage on the network gone) is a failed save with its cause: before the main
// file is in place, the old main file stays and so does the note of a set that
// replaced files. Only the flush of the note's going, once the save is whole,
// changes nothing.
TEST_F(ConfigSaveFaultsTest, AFlushTheDiskReportsFailingFailsTheSaveWithItsCause) {
  const fs::path mainFile = folder_ / "Mine.xml";
  MakeRules(false);
  ASSERT_TRUE(gXmlConfig.WriteMainConfig(true));
  std::vector<int> flushes;
  int mainRename = 0, subFilesFlushed = 0;
  {
    MakeRules(true);
    FileFaults count;
    ASSERT_TRUE(gXmlConfig.WriteMainConfig(true));
    for (std::size_t i = 0; i < count.taken.size(); ++i) {
      const platform::FileStep step = count.taken[i].step;
      if (step == platform::FileStep::Flush || step == platform::FileStep::FlushFolder ||
          step == platform::FileStep::FlushFileSystem)
        flushes.push_back(static_cast<int>(i) + 1);
      if (step == platform::FileStep::Rename && count.taken[i].file == mainFile) mainRename = static_cast<int>(i) + 1;
      if (step == platform::FileStep::Write && count.taken[i].file == mainFile && !subFilesFlushed)
        subFilesFlushed = flushes.back();
    }
  }
  ASSERT_GT(mainRename, 0);
  ASSERT_GT(subFilesFlushed, 0);
  const int noteGone = flushes.back();
  for (const int at : flushes) {
    MakeRules(false);
    ASSERT_TRUE(gXmlConfig.WriteMainConfig(true)) << at;
    const std::string oldMain = ReadBytes(mainFile);
    MakeRules(true);
    bool saved = false;
    {
      FileFaults faults(FileFaults::Mode::Fail, at, EIO);
      saved = gXmlConfig.WriteMainConfig(true);
    }
    if (at == noteGone) {
      EXPECT_TRUE(saved);
      EXPECT_FALSE(platform::FileSetSave::WasCutOff(mainFile));
      continue;
    }
    EXPECT_FALSE(saved) << "flush failed at step " << at;
    EXPECT_EQ(platform::LastSaveFailure().error, platform::SaveError::Failed) << at;
    EXPECT_NE(platform::LastSaveFailureText().find("The disk reported an error"), std::string::npos) << at;
    if (at > mainRename) continue;
    EXPECT_EQ(ReadBytes(mainFile), oldMain) << at;
    // What the next start finds: the old rules whole, or a note that the save was cut off.
    const bool toldCutOff = platform::FileSetSave::WasCutOff(mainFile);
    EXPECT_EQ(toldCutOff, Load() == "mixed") << at;
    // The flush of the sub-files before the main file: they were replaced, and the note says so.
    if (at == subFilesFlushed) {
      EXPECT_TRUE(toldCutOff);
    }
  }
}

// A sub-file that cannot be written fails the save before any file is
// replaced: the old rules stay whole, and no cut-off save is told.
TEST_F(ConfigSaveFaultsTest, AFailedSaveNamesTheFileAndItsCauseAndReplacesNoFile) {
  MakeRules(false);
  ASSERT_TRUE(gXmlConfig.WriteMainConfig(true));
  const std::string oldMain = ReadBytes(folder_ / "Mine.xml");
  const std::string oldA = ReadBytes(folder_ / "Skills" / "SkillMineA.xml");
  const std::string oldC = ReadBytes(folder_ / "Skills" / "SkillMineC.xml");
  MakeRules(true);
  fs::remove(folder_ / "Skills" / "SkillMineB.xml");
  fs::create_directory(folder_ / "Skills" / "SkillMineB.xml");
  EXPECT_FALSE(gXmlConfig.WriteMainConfig(true));
  EXPECT_EQ(platform::LastSaveFailure().error, platform::SaveError::FolderInTheWay);
  EXPECT_EQ(platform::LastSaveFailure().file, folder_ / "Skills" / "SkillMineB.xml");
  EXPECT_EQ(ReadBytes(folder_ / "Mine.xml"), oldMain);
  EXPECT_EQ(ReadBytes(folder_ / "Skills" / "SkillMineA.xml"), oldA);
  EXPECT_EQ(ReadBytes(folder_ / "Skills" / "SkillMineC.xml"), oldC);
  EXPECT_FALSE(platform::FileSetSave::WasCutOff(folder_ / "Mine.xml"));
}

// A folder that vanished is refused with the reason, never made again.
TEST_F(ConfigSaveFaultsTest, ASaveIntoAVanishedFolderIsRefusedWithTheReason) {
  MakeRules(true);
  fs::remove_all(folder_);
  EXPECT_FALSE(gXmlConfig.WriteMainConfig(true));
  EXPECT_EQ(platform::LastSaveFailure().error, platform::SaveError::NoSuchFolder);
  EXPECT_NE(platform::LastSaveFailureText().find(folder_.string()), std::string::npos);
  EXPECT_FALSE(fs::exists(folder_));
}

// Another copy of the program saved the rules since this one read them: the
// save asks once, naming the files the other copy changed, before it writes
// any; No leaves every file as the other copy saved it.
TEST_F(ConfigSaveFaultsTest, ASaveAfterAnotherCopySavedTheRulesAsksOnceAndNoKeepsTheirs) {
  const fs::path mainFile = folder_ / "Mine.xml", skill = folder_ / "Skills" / "SkillMineA.xml";
  MakeRules(false);
  ASSERT_TRUE(gXmlConfig.WriteMainConfig(true));
  ASSERT_EQ(Load(), "old");
  // The other copy's save: its main file and a sub-file, each a new file renamed over the old.
  for (const fs::path& file : {mainFile, skill}) SaveAsAnotherProgram(file, saved_files::FileBytes(file) + "\n");
  const std::uint64_t theirs = saved_files::FolderDigest(folder_);
  // The rules read, edited to the newer ones.
  gConfigData->RuleSetName = "New";
  for (RGSkillClass& skill : gConfigData->Skills) skill.Untrained = true;
  ui.answers.push_back(platform::IDNO);
  EXPECT_FALSE(gXmlConfig.WriteMainConfig(true));
  auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_LT(boxes[0].text.find(mainFile.string()), boxes[0].text.find(skill.string())) << boxes[0].text;
  EXPECT_EQ(saved_files::FolderDigest(folder_), theirs);
  EXPECT_EQ(platform::LastSaveFailure().error, platform::SaveError::ChangedOnDisk);
  EXPECT_EQ(platform::LastSaveFailure().file, mainFile);

  ui.calls.clear();
  ui.answers.push_back(platform::IDYES);
  EXPECT_TRUE(gXmlConfig.WriteMainConfig(true));
  EXPECT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(Load(), "new");
}

// A sub-file another copy made after this copy read the rules (a skill both
// copies added) is named in the one question, with the main file when that
// changed too; No leaves every file as the other copy saved it.
TEST_F(ConfigSaveFaultsTest, ASubFileAnotherCopyMadeSinceIsNamedInTheOneQuestion) {
  const fs::path mainFile = folder_ / "Mine.xml", added = folder_ / "Skills" / "SkillMineD.xml";
  for (const bool mainChanged : {false, true}) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    MakeRules(false);
    ASSERT_TRUE(gXmlConfig.WriteMainConfig(true));
    ASSERT_EQ(Load(), "old");
    SaveAsAnotherProgram(added, SchemaDoc("Config"));
    if (mainChanged) SaveAsAnotherProgram(mainFile, saved_files::FileBytes(mainFile) + "\n");
    gConfigData->Skills.emplace_back("D", true);
    const std::uint64_t theirs = saved_files::FolderDigest(folder_);
    for (const int answer : {platform::IDNO, platform::IDYES}) {
      ui.calls.clear();
      ui.answers.push_back(answer);
      EXPECT_EQ(gXmlConfig.WriteMainConfig(true), answer == platform::IDYES) << mainChanged;
      const auto boxes = ui.CallsOf("MessageBox");
      ASSERT_EQ(boxes.size(), 1u) << mainChanged;
      EXPECT_NE(boxes[0].text.find(added.string()), std::string::npos) << boxes[0].text;
      EXPECT_EQ(boxes[0].text.find(mainFile.string()) != std::string::npos, mainChanged) << boxes[0].text;
      if (answer == platform::IDNO) {
        EXPECT_EQ(saved_files::FolderDigest(folder_), theirs) << mainChanged;
        EXPECT_EQ(platform::LastSaveFailure().error, platform::SaveError::ChangedOnDisk);
      }
    }
    EXPECT_NE(saved_files::FileBytes(added), SchemaDoc("Config")) << mainChanged;
  }
}

// A save of rules nobody edited writes nothing, and so waits for no disk.
TEST_F(ConfigSaveFaultsTest, ASaveOfUneditedRulesTakesNoStepOnTheDisk) {
  MakeRules(true);
  ASSERT_TRUE(gXmlConfig.WriteMainConfig(true));
  const std::uint64_t before = saved_files::FolderDigest(folder_);
  FileFaults count;
  ASSERT_TRUE(gXmlConfig.WriteMainConfig(true));
  EXPECT_EQ(count.Count(), 0);
  EXPECT_EQ(saved_files::FolderDigest(folder_), before);
}

// Without the name generator's library the save says so once, in words, and
// writes no sample name.
TEST_F(ConfigSaveFaultsTest, AMissingNameGeneratorIsReportedOnceInWords) {
  MakeRules(true);
  for (const char* name : {"Dwarf", "Elf", "Gnome", "Halfling", "Orc"}) {
    race_data race(name);
    race.AddName("!Thor*", 0);
    gConfigData->Races.push_back(race);
  }
  ASSERT_TRUE(gXmlConfig.WriteMainConfig(true));
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Errors()[0].find("OLE Error Code"), std::string::npos);
  EXPECT_NE(Errors()[0].find("name generator"), std::string::npos);
  EXPECT_EQ(ReadBytes(folder_ / "Races" / "RaceMineDwarf.xml").find("Name=\"\""), std::string::npos);
}

}  // namespace
