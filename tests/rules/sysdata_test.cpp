// SysData.dat: defaults, switches and colours.
#include "rules/sysdata.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"

class SysDataTest : public VellumarTest {};

TEST_F(SysDataTest, MissingFileKeepsTheDefaults) {
  EXPECT_FALSE(FileExists(SysDataPath()));
  // Without SysData.dat the read fails and the defaults remain: auto import and first run on, sort
  // 0, Color1 0 and Color2 0x00FFFF.
  EXPECT_FALSE(gConfigData->ReadSysData());
  EXPECT_TRUE(gConfigData->AutoImport);
  EXPECT_TRUE(gConfigData->FirstRun);
  EXPECT_EQ(gConfigData->AlphabeticalSort, 0);
  EXPECT_EQ(gConfigData->Color1, 0u);
  EXPECT_EQ(gConfigData->Color2, 0x00FFFFu);
}

TEST_F(SysDataTest, SwitchesAndColoursRoundTrip) {
  TConfigData& c = *gConfigData;
  c.AutoImport = false;
  c.FirstRun = false;
  c.AlphabeticalSort = 1;
  // Colours are 0xBBGGRR values, written as three raw bytes in red, green, blue order with spaces
  // between them.
  c.Color1 = 0x80FF00u;  // red 0, green 255, blue 128
  c.Color2 = 0x0181A0u;
  c.CharGen.NumDice = 4;
  ASSERT_TRUE(c.WriteSysData());
  const std::string bytes = ReadBytes(SysDataPath());
  EXPECT_EQ(bytes.rfind("<sysconfig 100>\r\n<chargen>\r\n", 0), 0u);
  // A switch tag is written only when its setting differs from the default, and the tags come in
  // this order.
  EXPECT_NE(bytes.find("<no import>\r\n<not first run>\r\n<alphabetical sort>\r\n<colors>\r\n"), std::string::npos);
  // The length is given explicitly because the first colour byte is zero.
  EXPECT_NE(bytes.find(std::string("\0 \xFF \x80\r\n", 7)), std::string::npos);

  TConfigData read;
  EXPECT_TRUE(read.ReadSysData());
  EXPECT_FALSE(read.AutoImport);
  EXPECT_FALSE(read.FirstRun);
  EXPECT_EQ(read.AlphabeticalSort, 1);
  EXPECT_EQ(read.Color1, 0x80FF00u);
  EXPECT_EQ(read.Color2, 0x0181A0u);
  EXPECT_EQ(read.CharGen, c.CharGen);

  // Writing what was read yields identical bytes.
  ASSERT_TRUE(read.WriteSysData());
  EXPECT_EQ(ReadBytes(SysDataPath()), bytes);
}

TEST_F(SysDataTest, DefaultsWriteNoSwitches) {
  ASSERT_TRUE(gConfigData->WriteSysData());
  const std::string bytes = ReadBytes(SysDataPath());
  EXPECT_EQ(bytes.find("<no import>"), std::string::npos);
  EXPECT_EQ(bytes.find("<not first run>"), std::string::npos);
  EXPECT_EQ(bytes.find("<alphabetical sort>"), std::string::npos);
}

TEST_F(SysDataTest, WhiteSpaceComponentsBecomeTheNextLowerCode) {
  // Codes 9, 13 and 32 count as white space. Each is lowered until it no longer does: 9 to 8, 13
  // past 12, 11, 10 and 9 to 8, and 32 to 31.
  gConfigData->Color1 = 0x200D09u;  // 9, 13, 32
  ASSERT_TRUE(gConfigData->WriteSysData());
  TConfigData read;
  ASSERT_TRUE(read.ReadSysData());
  EXPECT_EQ(read.Color1, 0x1F0808u);
}

TEST_F(SysDataTest, AnyVersionLineAndADamagedEnd) {
  // The version number is not checked, and the colour bytes are letters: "A B C" gives red 0x41,
  // green 0x42, blue 0x43, that is 0x434241.
  WriteLegacyFile("SysData.dat", "<sysconfig 999>\n<not first run>\n<colors>\nA B C\nD E F\n<\\sysconfig>\n");
  EXPECT_TRUE(gConfigData->ReadSysData());
  EXPECT_FALSE(gConfigData->FirstRun);
  EXPECT_EQ(gConfigData->Color1, 0x434241u);

  TConfigData damaged;
  // The empty line makes the read fail. The "<no import>" read before it stays applied, and
  // FirstRun keeps its default.
  WriteLegacyFile("SysData.dat", "<sysconfig 100>\n<no import>\n\n<not first run>\n<\\sysconfig>\n");
  EXPECT_FALSE(damaged.ReadSysData());
  EXPECT_FALSE(damaged.AutoImport);
  EXPECT_TRUE(damaged.FirstRun);
}

TEST_F(SysDataTest, SaveFailureIsReported) {
  // A directory at the file's path makes the write fail and return false.
  std::filesystem::create_directory(SysDataPath());
  EXPECT_FALSE(gConfigData->WriteSysData());
}
