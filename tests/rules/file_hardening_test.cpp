// Files from outside at their worst: pipes, devices, folders and huge files
// where a configuration is expected, numbers at the ends of the int range, and
// records cut short. None may crash, hang or change the configuration held.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <sstream>
#include <string>

#include "platform/folders.h"
#include "platform/tagged_reader.h"
#include "platform/text_file.h"
#include "rules/class_data.h"
#include "rules/config_data.h"
#include "rules/object_data.h"
#include "rules/race_data.h"
#include "rules/skill.h"
#include "rules/skill_pick.h"
#include "tests/rules/fake_pick_character.h"
#include "tests/rules/text_config_support.h"
#include "tests/support/vellumar_test.h"

namespace {

constexpr int kHardeningDisplayStack = 35;

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

std::string WrittenConfig(const TConfigData& config) {
  std::ostringstream out;
  config.WriteTextConfig(out);
  return out.str();
}

}  // namespace

class FileHardeningTest : public VellumarTest {
 protected:
  // Each kind of file that is not a configuration: made, or skipped when the
  // system cannot make it here.
  struct Special {
    const char* what;
    std::filesystem::path path;
    platform::FileReadError error;
  };
  std::vector<Special> SpecialFiles() {
    std::vector<Special> files;
    const auto fifo = TempPath("pipe.vmc");
    if (::mkfifo(fifo.c_str(), 0600) == 0) files.push_back({"named pipe", fifo, platform::FileReadError::NotRegular});
    if (std::filesystem::exists("/dev/zero"))
      files.push_back({"/dev/zero", "/dev/zero", platform::FileReadError::NotRegular});
    const auto folder = TempPath("folder.vmc");
    std::filesystem::create_directory(folder);
    files.push_back({"folder", folder, platform::FileReadError::NotRegular});
    // A sparse file: larger than any configuration, without using the disk.
    const auto huge = TempPath("huge.vmc");
    WriteLegacyFile("huge.vmc", "<config>\n");
    std::filesystem::resize_file(huge, platform::kMostFileBytes + 1);
    files.push_back({"file over the size limit", huge, platform::FileReadError::TooLarge});
    return files;
  }
};

TEST_F(FileHardeningTest, ConfigurationFromASpecialFileIsRefusedAndTheOldOneKept) {
  ASSERT_TRUE(gConfigData->ReadTextConfig(FullConfigPath(), true));
  const std::string before = WrittenConfig(*gConfigData);
  const std::string path = gConfigData->TextConfigPath;
  for (const Special& file : SpecialFiles()) {
    SCOPED_TRACE(file.what);
    ui.calls.clear();
    EXPECT_FALSE(gConfigData->ReadTextConfig(file.path.string(), true));
    EXPECT_FALSE(gConfigData->ReadTextConfig(file.path.string(), false));
    EXPECT_EQ(WrittenConfig(*gConfigData), before);
    EXPECT_EQ(gConfigData->TextConfigPath, path);
    const auto boxes = ui.CallsOf("MessageBox");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, platform::FileReadErrorText(file.error, file.path));
  }
}

TEST_F(FileHardeningTest, SysDataFromASpecialFileIsRefusedAndTheSettingsKept) {
  gConfigData->AutoImport = false;
  gConfigData->Color1 = 0x123456;
  const auto sysData = platform::ProgramFolder() / "SysData.dat";
  for (const Special& file : SpecialFiles()) {
    SCOPED_TRACE(file.what);
    std::filesystem::remove_all(sysData);
    if (file.path == "/dev/zero")
      std::filesystem::create_symlink("/dev/zero", sysData);
    else
      std::filesystem::rename(file.path, sysData);
    EXPECT_FALSE(gConfigData->ReadSysData());
    EXPECT_FALSE(gConfigData->AutoImport);
    EXPECT_EQ(gConfigData->Color1, 0x123456u);
  }
}

// Sums of "Display Stack" values and a weapon's size code at the top of the
// int range, read from a file, stay at the top instead of overflowing.
TEST_F(FileHardeningTest, ExtremeNumbersFromAFileAreHeldAtTheEndsOfTheRange) {
  TConfigData source;
  class_data fighter("Fighter", "Ftr");
  for (int i = 0; i < 3; ++i) {
    RGClassFeature feature("Weapon Training");
    RGAffect stack("None");
    stack.Type = kHardeningDisplayStack;
    stack.Value = 7777;
    stack.StackAs = "Standard";
    feature.Affects.Add(stack);
    fighter.Features.Add(feature);
  }
  source.Classes.push_back(fighter);
  Obj_Data sword("Huge Sword");
  sword.Kind = kObjectWeapon;
  sword.ValueCount = kWeaponValueCount;
  sword.Values[kWeaponSizeCode] = 8888;
  source.Objects.push_back(sword);
  std::string text = WrittenConfig(source);
  ASSERT_NE(text.find("7777"), std::string::npos);
  ASSERT_NE(text.find("8888"), std::string::npos);
  text = Replaced(Replaced(text, "7777", "2147483647"), "8888", "2147483647");
  WriteLegacyFile("extreme.vmc", text);

  ASSERT_TRUE(gConfigData->ReadTextConfig(TempPath("extreme.vmc").string(), true));
  const class_data* read = gConfigData->ClassByName("Fighter", false);
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->Features.Count(), 3);
  EXPECT_EQ(read->Features.GetCountByName("Weapon Training"), INT_MAX);
  EXPECT_EQ(read->Features.CountFeatures(), INT_MAX);
  int running = 0;
  EXPECT_EQ(read->Features.CheckUsesUpToLevel("Weapon Training", 20, 0, running), 0);
  EXPECT_EQ(running, INT_MAX);

  Obj_Data* weapon = gConfigData->ObjectByName("Huge Sword");
  ASSERT_NE(weapon, nullptr);
  ASSERT_EQ(weapon->Values[kWeaponSizeCode], INT_MAX);
  weapon->DefaultSize();
  EXPECT_EQ(weapon->Size, INT_MAX);
}

// An imported file that ends just after a record's name: the record keeps its
// defaults for every number it could not read.
TEST_F(FileHardeningTest, RecordsCutShortAfterTheirNameKeepTheirDefaults) {
  gConfigData->StatModDivisor = 2;
  gConfigData->StatModOffset = -5;
  struct Case {
    const char* text;
  };
  const Case cases[] = {{"<import config>\n<skill>\nSwim\n"},
                        {"<import config>\n<class>\nMonk\nMnk\n"},
                        {"<import config>\n<race>\nElf\nWizard\n"},
                        {"<import config>\n<stat modifier math>\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    WriteLegacyFile("cut.vmc", c.text);
    gConfigData->ReadTextConfig(TempPath("cut.vmc").string(), false);
  }
  const RGSkillClass fresh;
  const int swim = gConfigData->FindSkill("Swim");
  ASSERT_GE(swim, 0);
  EXPECT_EQ(gConfigData->Skills[static_cast<std::size_t>(swim)].KeyAbility, fresh.KeyAbility);
  EXPECT_EQ(gConfigData->Skills[static_cast<std::size_t>(swim)].Untrained, fresh.Untrained);

  const class_data freshClass;
  const class_data* monk = gConfigData->ClassByName("Monk", false);
  ASSERT_NE(monk, nullptr);
  EXPECT_EQ(monk->HitDie, freshClass.HitDie);
  EXPECT_EQ(monk->MoneyDice, freshClass.MoneyDice);
  EXPECT_EQ(monk->Progressions, freshClass.Progressions);  // no code 0 rows: not full attack, no strong saves

  const race_data freshRace;
  const race_data* elf = gConfigData->RaceAt(gConfigData->FindRace("Elf"));
  ASSERT_NE(elf, nullptr);
  EXPECT_EQ(elf->MaleBaseHeight, freshRace.MaleBaseHeight);
  EXPECT_EQ(elf->BaseAge, freshRace.BaseAge);
  EXPECT_EQ(elf->AgeDice, freshRace.AgeDice);

  EXPECT_EQ(gConfigData->StatModDivisor, 2);
  EXPECT_EQ(gConfigData->StatModOffset, -5);
  EXPECT_EQ(gConfigData->StatModifier(18), 4);
}

// Ranks no character can hold: held to the most a character holds when read,
// and fitting a level to its budget ends even for ranks set far beyond that.
TEST_F(FileHardeningTest, SkillRanksBeyondAnyCharacterAreBounded) {
  gConfigData->Skills.emplace_back("Climb", true, 0, true);
  platform::TaggedReader in("0 20000000\n20000000 -5 1e38\nClimb\n");
  SkillPick read;
  read.Read(in);
  EXPECT_FLOAT_EQ(read.TotalRanks, 70.0f * 73.0f);  // what 70 levels of 73 ranks sum to
  EXPECT_FLOAT_EQ(read.LevelRanks[0], kMostRanks);
  EXPECT_FLOAT_EQ(read.LevelRanks[1], 0.0f);
  EXPECT_FLOAT_EQ(read.LevelRanks[2], kMostRanks);

  FakePickCharacter character;
  character.TakeLevel(0);
  SkillsPicked picks;
  SkillPick huge;
  huge.Skill = 0;
  huge.LevelRanks[0] = 20000000.0f;  // taking one rank from a float this large leaves it unchanged
  picks.Add(huge);
  picks.FitPointsAtLevel(character, 0, 4);
  EXPECT_FLOAT_EQ(picks[0].LevelRanks[0], 4.0f);
  EXPECT_EQ(picks.PointsAtLevel(character, 0), 4);
}
