// A configuration folder moved elsewhere (a program folder copied to another
// machine or renamed) still finds its encounter tables: new saves name them
// from the configuration's folder, and files saved before with their full path
// find them at the same place under the folder they now lie in.
#include <filesystem>
#include <string>
#include <vector>

#include "creatures/encounter_tables.h"
#include "rules/config_data.h"
#include "tests/xmldata/xml_test_support.h"
#include "xmldata/encounter_tables_xml.h"
#include "xmldata/main_config_paths.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_globals.h"

namespace fs = std::filesystem;

namespace {

class MovedConfigurationTest : public XmlDataTest {
 protected:
  void SetUp() override {
    XmlDataTest::SetUp();
    gEncounterTablesXml.reset();
    gConfigData->ClimateTerrains.AddDefaults();
  }
  void TearDown() override {
    gEncounterTablesXml.reset();
    XmlDataTest::TearDown();
  }

  static void FreshConfigIn(const fs::path& folder) {
    delete gConfigData;
    gConfigData = new TConfigData;
    gConfigData->ClimateTerrains.AddDefaults();
    RGXMLConfig::SetConfigPath((folder / "Mine.xml").string());
  }

  // Writes the tables file "Tables/EncountersMine.xml" under the folder with one table, "Bog".
  static void WriteBogTables(const fs::path& folder) {
    RGEncounterTable bog;
    bog.name = "Bog";
    gConfigData->EncounterTables.push_back(bog);
    fs::create_directories(folder / "Tables");
    ASSERT_TRUE(RGXMLEncounterTables((folder / "Tables" / "EncountersMine.xml").string()).Write());
    gConfigData->EncounterTables.clear();
  }

  // Reads the folder's "Mine.xml" afresh: true when it held the table "Bog" and nothing was reported.
  bool ReadsBogFrom(const fs::path& folder) {
    FreshConfigIn(folder);
    ui.calls.clear();
    const int read = gXmlConfig.ReadMainConfig((folder / "Mine.xml").string());
    return read == 1 && Errors().empty() && gConfigData->FindEncounterTable("Bog") != nullptr;
  }
};

TEST_F(MovedConfigurationTest, ASavedConfigurationReadsItsTablesAfterItsFolderMoved) {
  const fs::path before = TempPath("Before");
  fs::create_directories(before);
  FreshConfigIn(before);
  RGEncounterTable bog;
  bog.name = "Bog";
  gConfigData->EncounterTables.push_back(bog);
  gConfigData->Skills.emplace_back().Name = "Swim";
  ASSERT_TRUE(gXmlConfig.WriteMainConfig(true));

  const fs::path after = TempPath("After");
  fs::rename(before, after);
  EXPECT_TRUE(ReadsBogFrom(after)) << (Errors().empty() ? "" : Errors()[0]);
  EXPECT_GE(gConfigData->FindSkill("Swim"), 0);
  // The tables are named by where they were found, whatever folder is current later.
  ASSERT_NE(gEncounterTablesXml, nullptr);
  EXPECT_EQ(fs::path(gEncounterTablesXml->FileName()).filename(), "EncountersMine.xml");
  EXPECT_TRUE(fs::path(gEncounterTablesXml->FileName()).is_absolute());
}

TEST_F(MovedConfigurationTest, AFullTablesPathWrittenBeforeStillLoads) {
  const fs::path folder = TempPath("Now");
  WriteBogTables(folder);
  struct Case {
    std::string what;
    std::string href;
  };
  const std::vector<Case> cases = {
      {"the full path, still there", (folder / "Tables" / "EncountersMine.xml").string()},
      {"the full path of a folder that moved", TempPath("Then/Tables/EncountersMine.xml").string()},
      {"a drive path written on another system", "C:\\Games\\Vellumar\\Tables\\EncountersMine.xml"},
  };
  for (const Case& c : cases) {
    WriteFile("Now/Mine.xml", SchemaDoc("Main-Config", IncludeElement(c.href)));
    EXPECT_TRUE(ReadsBogFrom(folder)) << c.what << ": " << (Errors().empty() ? "" : Errors()[0]);
  }

  // Looked for once more under its folder's name only: a tables file elsewhere in
  // the configuration folder is not taken for it.
  fs::rename(folder / "Tables" / "EncountersMine.xml", folder / "EncountersMine.xml");
  const std::string gone = TempPath("Then/Tables/EncountersMine.xml").string();
  WriteFile("Now/Mine.xml", SchemaDoc("Main-Config", IncludeElement(gone)));
  FreshConfigIn(folder);
  ui.calls.clear();
  EXPECT_EQ(gXmlConfig.ReadMainConfig((folder / "Mine.xml").string()), 1);
  EXPECT_EQ(Errors(), std::vector<std::string>{"Missing XML Include File:\r\n" + gone});
}

TEST_F(MovedConfigurationTest, TheFolderAndNameOfAFullPath) {
  struct Case {
    const char* href;
    const char* moved;
  };
  const std::vector<Case> cases = {
      {"/old/place/Tables/EncountersMine.xml", "Tables/EncountersMine.xml"},
      {"C:\\Games\\Tables\\EncountersMine.xml", "Tables/EncountersMine.xml"},
      {"d:/Tables/x.xml", "Tables/x.xml"},
      {"/x.xml", "x.xml"},
      {".\\Tables\\EncountersMine.xml", ""},  // relative: resolved as it is
      {"Tables/x.xml", ""},
      {"", ""},
      {"/old/Tables/", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(MovedIncludeHref(c.href), c.moved) << c.href;
}

}  // namespace
