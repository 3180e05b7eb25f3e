// A configuration save under faults: stopped (the program killed) at each of its
// writes, flushes and renames, failed on the way, or into a folder that is gone.
// The next load finds the whole old or the whole new configuration, or is told
// that the save was cut off; no other file of the folder moves or goes.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/text_file.h"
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
    EXPECT_TRUE(loaded == "old" || loaded == "new" || toldCutOff) << "stopped at step " << stop << ": " << loaded;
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
    if (count.taken[i].step == platform::FileStep::FlushFolder) flushBetween = i;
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

TEST_F(ConfigSaveFaultsTest, AFailedSaveKeepsTheMainFileNamesTheFileAndItsCauseAndLeavesTheNote) {
  MakeRules(false);
  ASSERT_TRUE(gXmlConfig.WriteMainConfig(true));
  const std::string oldMain = ReadBytes(folder_ / "Mine.xml");
  MakeRules(true);
  fs::remove(folder_ / "Skills" / "SkillMineB.xml");
  fs::create_directory(folder_ / "Skills" / "SkillMineB.xml");
  EXPECT_FALSE(gXmlConfig.WriteMainConfig(true));
  EXPECT_EQ(platform::LastSaveFailure().error, platform::SaveError::FolderInTheWay);
  EXPECT_EQ(platform::LastSaveFailure().file, folder_ / "Skills" / "SkillMineB.xml");
  EXPECT_EQ(ReadBytes(folder_ / "Mine.xml"), oldMain);
  EXPECT_TRUE(platform::FileSetSave::WasCutOff(folder_ / "Mine.xml"));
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
