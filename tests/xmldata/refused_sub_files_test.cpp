// What a crash, a power cut or a sync tool leaves where a sub-file of the
// configuration was (nothing, a file of no bytes or of zero bytes, a folder, a
// file cut short) fails the read of the whole configuration and is named with
// what stands in its place, for every kind of sub-file the configuration
// writes: read without it, the next save would drop its record for good.
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/folders.h"
#include "tests/support/shipped_rules.h"
#include "tests/xmldata/xml_test_support.h"
#include "xmldata/load_report.h"

namespace {

namespace fs = std::filesystem;

class RefusedSubFilesTest : public ConfigFolderTest {
 protected:
  // The shipped rules with their random tables, a table group and a chart,
  // saved as "Mine"; the first sub-file of each kind the save wrote is kept by
  // the kind, its file name's prefix.
  void SetUp() override {
    ConfigFolderTest::SetUp();
    ASSERT_TRUE(LoadShippedRules());
    ASSERT_EQ(gXmlConfig.ReadMainConfig(ShippedDataPath("GeneratorTables.xml").string()), 1);
    gConfigData->Tables.Groups.emplace_back().Name = "Weather";
    gConfigData->Charts.Items.emplace_back().Name = "Prices";
    RGXMLConfig::SetConfigPath(main_);
    ASSERT_TRUE(gXmlConfig.WriteMainConfig(true));
    XmlDocPtr doc = ParseXmlFile(main_).doc;
    ASSERT_TRUE(doc);
    for (xmlNode* e = xmlDocGetRootElement(doc.get())->children; e; e = e->next) {
      std::string href;
      if (e->type != XML_ELEMENT_NODE || !XmlNameIs(e, "include") || !XmlGetAttr(e, href, "href")) continue;
      const std::string name = fs::path(platform::FromStoredPath(href)).filename().string();
      const std::string kind = name.substr(0, name.find("Mine"));
      subFiles_.emplace(kind, SubFile{href, (folder_ / platform::FromStoredPath(href)).lexically_normal()});
    }
  }
  struct SubFile {
    std::string href;
    fs::path file;
  };
  // Reads a main file "Few.xml" that includes the sub-files of the kinds into
  // fresh rules: the result and what the load report noted.
  int Read(const std::vector<std::string>& kinds, std::vector<ReadProblem>& problems) {
    std::string includes;
    for (const std::string& kind : kinds) includes += IncludeElement(subFiles_.at(kind).href);
    const std::string few = Put("Few.xml", SchemaDoc("Main-Config", includes)).string();
    delete gConfigData;
    gConfigData = new TConfigData;
    RGXMLConfig::SetConfigPath(few);
    const LoadReport report;
    const int read = gXmlConfig.ReadMainConfig(few);
    problems = report.Problems();
    return read;
  }

  std::map<std::string, SubFile> subFiles_;  // by kind ("Class", "Race", ...)
};

TEST_F(RefusedSubFilesTest, AnEmptyMissingFolderOrCutSubFileOfAnyKindFailsTheReadAndIsNamed) {
  const std::vector<std::string> kinds = {"Type",  "Skill",      "Feat",       "Obj",          "Class",     "Race",
                                          "Domain", "Deity",     "ListGen",    "Profession",   "Table",     "Chart",
                                          "SpellChart", "MagicTable", "Demographics", "Encounters"};
  for (const std::string& kind : kinds) ASSERT_TRUE(subFiles_.count(kind)) << kind;
  std::vector<ReadProblem> problems;
  ASSERT_EQ(Read(kinds, problems), 1);
  ASSERT_TRUE(problems.empty());

  struct Damage {
    const char* name;
    std::function<void(const fs::path&, const std::string&)> make;
    const char* why;  // the words of the report; none for a file cut short, which names its line
  } const damages[] = {
      {"emptied", [](const fs::path& file, const std::string&) { std::ofstream(file, std::ios::trunc); },
       "the file is empty (0 bytes)"},
      {"zero bytes in place of its text",
       [](const fs::path& file, const std::string& whole) {
         std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(whole.size(), '\0');
       },
       "the file holds no XML element"},
      {"cut after its declaration",
       [](const fs::path& file, const std::string& whole) {
         std::ofstream(file, std::ios::binary | std::ios::trunc) << whole.substr(0, whole.find("?>") + 3);
       },
       "the file holds no XML element"},
      {"missing", [](const fs::path& file, const std::string&) { fs::remove(file); }, "the file is missing"},
      {"a folder in its place",
       [](const fs::path& file, const std::string&) {
         fs::remove(file);
         fs::create_directory(file);
       },
       "a folder stands in the file's place"},
      {"cut short",
       [](const fs::path& file, const std::string& whole) {
         std::ofstream(file, std::ios::binary | std::ios::trunc) << whole.substr(0, whole.size() / 2);
       },
       nullptr},
  };
  for (const std::string& kind : kinds) {
    const fs::path& file = subFiles_.at(kind).file;
    const std::string whole = ReadBytes(file);
    for (const Damage& damage : damages) {
      SCOPED_TRACE(kind + " sub-file " + damage.name);
      damage.make(file, whole);
      EXPECT_EQ(Read({kind}, problems), -1);
      ASSERT_EQ(problems.size(), 1u);
      EXPECT_EQ(fs::path(problems[0].file), file);
      EXPECT_TRUE(problems[0].damaged);
      if (damage.why) {
        EXPECT_EQ(problems[0].text, damage.why);
      } else {
        EXPECT_GT(problems[0].line, 0);
      }
      fs::remove_all(file);
      std::ofstream(file, std::ios::binary) << whole;
    }
  }
}

// Another document saved where a sub-file was (a creature file's Save As onto
// "Creatures/Type<rules>Animal.xml") fails the read of the whole configuration
// and is named with what it holds and what its name calls for: read without
// it, the rules would lack that record and the next save would drop it for good.
TEST_F(RefusedSubFilesTest, AnotherDocumentInASubFilesPlaceFailsTheReadAndIsNamed) {
  const std::map<std::string, std::string> named = {
      {"Type", "a creature type"},       {"Skill", "a skill"},
      {"Feat", "a feat"},                {"Obj", "an object"},
      {"Class", "a class"},              {"Race", "a race"},
      {"Domain", "a domain"},            {"Deity", "a deity"},
      {"ListGen", "a list generator"},   {"Profession", "a profession"},
      {"Table", "a table group"},        {"Chart", "a chart"},
      {"MagicTable", "a magic item table"}, {"Demographics", "the demographics"},
      {"Encounters", "the encounter tables"}, {"SpellChart", "a spell chart"}};
  struct Other {
    std::string root;
    const char* holds;
  } const others[] = {{"Creatures", "a creature file"},   {"Main-Config", "the main file of a configuration"},
                      {"Campaign-File", "a campaign"},    {"Community-File", "a community"},
                      {"Character-File", "a character"},  {"Encounters", "encounter tables"},
                      {"Config", "other records of the rules"}};
  std::vector<ReadProblem> problems;
  for (const auto& [kind, what] : named) {
    const fs::path& file = subFiles_.at(kind).file;
    const std::string whole = ReadBytes(file);
    const std::string ownRoot = kind == "Encounters" ? "Encounters" : kind == "SpellChart" ? "Spells" : "Config";
    for (const Other& other : others) {
      if (other.root == ownRoot) continue;
      SCOPED_TRACE(kind + " sub-file holding " + other.root);
      std::ofstream(file, std::ios::binary | std::ios::trunc) << SchemaDoc(other.root);
      EXPECT_EQ(Read({kind, "Skill" == kind ? "Feat" : "Skill"}, problems), -1);
      ASSERT_EQ(problems.size(), 1u);
      EXPECT_EQ(fs::path(problems[0].file), file);
      EXPECT_TRUE(problems[0].damaged);
      EXPECT_EQ(problems[0].text, std::string("it holds ") + other.holds + " where its name calls for " + what);
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << whole;
  }
  // Read again as they were, every sub-file's record is back.
  ASSERT_EQ(Read({"Type", "Race", "Skill"}, problems), 1);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(gConfigData->Races.size(), 1u);

  // An included file of no sub-file's place and name holds no record of the
  // rules by its name: one of another kind is passed over, as it always was.
  const fs::path loose = folder_ / "Notes" / "Loose.xml";
  fs::create_directories(loose.parent_path());
  std::ofstream(loose) << SchemaDoc("Character-File");
  subFiles_.emplace("Loose", SubFile{"./Notes/Loose.xml", loose});
  EXPECT_EQ(Read({"Loose", "Skill"}, problems), 1);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(gConfigData->SkillCount(), 1);
}

}  // namespace
