// The sample names a race's file holds stay as the name generator made them:
// saves of races nobody edited write the same bytes, from the rules in memory
// or read back from the files, with or without the generator at hand; a race
// without names, or whose naming data changed, gets names made anew.
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "rules/config_data.h"
#include "rules/program_folders.h"
#include "rules/race_data.h"
#include "tests/platform/component_fixture.h"
#include "tests/support/shipped_rules.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_attr.h"

namespace {

namespace fs = std::filesystem;

class RaceSampleNamesTest : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    ASSERT_TRUE(RegisterGenerator(BuiltLibrary()));
    fs::copy(ShippedDataPath("NameRules"), GetNameRulesFolder(), fs::copy_options::recursive);
    ASSERT_TRUE(LoadShippedRules());
    fs::create_directories(TempPath("Rules"));
    main_ = TempPath("Rules/Mine.xml").string();
    RGXMLConfig::SetConfigPath(main_);
  }
  void TearDown() override {
    gXmlConfig.TakeDocument();
    ComponentTest::TearDown();
  }

  // Saves the rules; the bytes of each race file by its name.
  std::map<std::string, std::string> Save() {
    EXPECT_TRUE(gXmlConfig.WriteMainConfig(true));
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(TempPath("Rules/Races")))
      files[entry.path().filename().string()] = ReadBytes(entry.path());
    return files;
  }
  void ReadBack() {
    delete gConfigData;
    gConfigData = new TConfigData;
    RGXMLConfig::SetConfigPath(main_);
    ASSERT_EQ(gXmlConfig.ReadMainConfig(main_), 1);
  }
  // The sample names of a race file, male ones first ("" for one without a name).
  static std::vector<std::string> SampleNames(const std::string& bytes) {
    std::vector<std::string> names;
    XmlDocPtr doc = ParseXmlMemory(bytes).doc;
    xmlNode* race = doc ? xmlFirstElementChild(xmlDocGetRootElement(doc.get())) : nullptr;
    for (xmlNode* e = race ? race->children : nullptr; e; e = e->next) {
      std::string name;
      if (XmlNameIs(e, "Sample-Name-Male") || XmlNameIs(e, "Sample-Name-Female"))
        names.push_back(XmlGetAttr(e, name, "Name") ? name : "");
    }
    return names;
  }
  static bool TenOfEachWithNames(const std::vector<std::string>& names) {
    if (names.size() != 2u * race_data::kSampleNames) return false;
    for (const std::string& name : names)
      if (name.empty()) return false;
    return true;
  }

  std::string main_;
};

TEST_F(RaceSampleNamesTest, UneditedRacesAreSavedWithTheNamesTheyHold) {
  // The shipped rules' races have no names yet: the first save makes ten of each.
  const std::map<std::string, std::string> first = Save();
  ASSERT_EQ(first.size(), 7u);
  for (const auto& [file, bytes] : first) EXPECT_TRUE(TenOfEachWithNames(SampleNames(bytes))) << file;

  EXPECT_EQ(Save(), first);
  ReadBack();
  EXPECT_EQ(Save(), first);
  // Without the generator the names read are written again, and nothing is said.
  platform::SetRegistryFile(TempPath("without-generator.ini"));
  ReadBack();
  ui.Reset();
  EXPECT_EQ(Save(), first);
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
}

TEST_F(RaceSampleNamesTest, ARaceWithoutNamesOrWithOtherNamingDataGetsNewOnes) {
  const std::map<std::string, std::string> first = Save();
  const std::string dwarf = "RaceMineDwarf.xml";
  ASSERT_TRUE(first.count(dwarf));
  struct Case {
    const char* what;
    std::function<void(race_data&)> change;
  } const cases[] = {
      {"the male rule file chosen anew", [](race_data& r) { r.Names.MaleNameFile = "Elf Male.rul"; }},
      {"the female rule file chosen anew", [](race_data& r) { r.Names.FemaleNameFile = "Gnome Female.rul"; }},
      {"a name pattern added", [](race_data& r) { r.AddName("!*r!", 1); }},
      {"names the generator could not make, as a save without it leaves them",
       [](race_data& r) {
         for (std::vector<std::string>& names : r.SampleNames.ByGender) names = {""};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(TempPath("Rules/Races/" + dwarf), std::ios::binary | std::ios::trunc) << first.at(dwarf);
    ReadBack();
    race_data* race = gConfigData->RaceByName("Dwarf");
    ASSERT_NE(race, nullptr);
    c.change(*race);
    const std::map<std::string, std::string> saved = Save();
    EXPECT_TRUE(TenOfEachWithNames(SampleNames(saved.at(dwarf))));
    EXPECT_NE(SampleNames(saved.at(dwarf)), SampleNames(first.at(dwarf)));
    for (const auto& [file, bytes] : first) {
      if (file != dwarf) {
        EXPECT_EQ(saved.at(file), bytes) << file;
      }
    }
  }
}

}  // namespace
