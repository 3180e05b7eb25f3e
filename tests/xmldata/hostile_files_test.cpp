// Files made to hurt the readers: entities that blow a small file up, includes
// that fan out, and bytes that are no UTF-8. Each file is small and made here.
#include <libxml/parser.h>

#include <filesystem>
#include <string>

#include "rules/config_data.h"
#include "tests/xmldata/xml_test_support.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_entities.h"

namespace {

namespace fs = std::filesystem;

// A document with an internal subset declaring one entity of `entityBytes` letters.
std::string WithEntity(std::size_t entityBytes, const std::string& rootName, const std::string& inner) {
  return "<!DOCTYPE vmxml:" + rootName + " [<!ENTITY e \"" + std::string(entityBytes, 'x') + "\">]>" +
         SchemaDoc(rootName, inner);
}

std::string Repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Whether the text parses as XML without any repair, as xmllint takes it.
bool ParsesStrictly(const std::string& text) {
  xmlParserCtxt* context = xmlNewParserCtxt();
  xmlDoc* doc = xmlCtxtReadMemory(context, text.data(), static_cast<int>(text.size()), "strict.xml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  const bool ok = doc && context->wellFormed;
  xmlFreeDoc(doc);
  xmlFreeParserCtxt(context);
  return ok;
}

class HostileFilesTest : public ConfigFolderTest {
 protected:
  void SetUp() override {
    ConfigFolderTest::SetUp();
    gConfigData->Skills.clear();
  }
};

// A 65 KB file whose one 50 KB entity is named 5,000 times in an attribute, and a
// 110 KB file naming it 20,000 times in element text: a gigabyte once expanded.
TEST_F(HostileFilesTest, EntitiesThatBlowAFileUpAreRefusedWithTheFileNamed) {
  const std::string inAttribute =
      WithEntity(50000, "Main-Config", "<vmxml:Skill Name=\"" + Repeated("&e;", 5000) + "\"/>");
  const std::string inText = WithEntity(50000, "Main-Config",
                                        "<vmxml:Notes Type=\"Credits\"><vmxml:Note Title=\"T\"><vmxml:Body>" +
                                            Repeated("&e;", 20000) + "</vmxml:Body></vmxml:Note></vmxml:Notes>");
  for (const std::string& text : {inAttribute, inText}) {
    ui.calls.clear();
    const fs::path file = Put("Mine.xml", text);
    EXPECT_EQ(gXmlConfig.ReadMainConfig(main_), -1);
    ASSERT_FALSE(Errors().empty());
    EXPECT_NE(Errors()[0].find(file.string()), std::string::npos) << Errors()[0];
    EXPECT_EQ(gConfigData->Skills.size(), 0u);
    EXPECT_EQ(gConfigData->Credits.Count(), 0);
  }
  // Nested entities multiply: three levels of ten make a thousand copies.
  const std::string nested = "<!DOCTYPE vmxml:Config [<!ENTITY a \"" + std::string(1000, 'y') +
                             "\"><!ENTITY b \"" + Repeated("&a;", 10) + "\"><!ENTITY c \"" + Repeated("&b;", 10) +
                             "\">]>" + SchemaDoc("Config", "<vmxml:Skill Name=\"&c;&c;&c;\"/>");
  XmlDocPtr parsed = ParseXmlMemory(nested).doc;
  std::string name;
  if (parsed) XmlGetAttr(FirstElement(xmlDocGetRootElement(parsed.get())), name, "Name");
  EXPECT_LE(name.size(), EntityExpansionLimit(nested.size()));
}

TEST_F(HostileFilesTest, EntitiesOfOrdinarySizeStillRead) {
  Put("Mine.xml", "<!DOCTYPE vmxml:Main-Config [<!ENTITY co \"Acme\"><!ENTITY full \"&co; &amp; Sons\">]>" +
                      SchemaDoc("Main-Config", "<vmxml:Skill Name=\"&full; Lore\" KeyAbility=\"None\"/>"));
  EXPECT_EQ(gXmlConfig.ReadMainConfig(main_), 1);
  EXPECT_TRUE(HasSkill("Acme & Sons Lore"));
  EXPECT_TRUE(Errors().empty());
}

// Nine files of a few hundred bytes, each naming the next ten times: read as
// written that is 10^8 reads; each file is read once.
TEST_F(HostileFilesTest, IncludesThatFanOutReadEachFileOnce) {
  for (int i = 1; i <= 9; ++i) {
    const std::string next = i < 9 ? Repeated(IncludeElement("F" + std::to_string(i + 1) + ".xml"), 10) : "";
    Put("F" + std::to_string(i) + ".xml",
        SchemaDoc("Config", next + "<vmxml:Skill Name=\"S" + std::to_string(i) + "\" KeyAbility=\"None\"/>"));
  }
  Put("Mine.xml", SchemaDoc("Main-Config", Repeated(IncludeElement("F1.xml"), 10)));
  EXPECT_EQ(gXmlConfig.ReadMainConfig(main_), 1);
  for (int i = 1; i <= 9; ++i) EXPECT_TRUE(HasSkill("S" + std::to_string(i))) << i;
  ASSERT_EQ(Errors().size(), 1u);
  // The deepest file is the first named again.
  EXPECT_EQ(Errors()[0], "XML Include File named more than once, read only the first time:\r\nF9.xml");

  ui.calls.clear();
  EXPECT_EQ(gXmlConfig.BuildExpanded(main_, "Expanded.xml"), 1);
  EXPECT_EQ(Errors().size(), 1u);
  XmlDocPtr expanded = ParseXmlFile(folder_ / "Expanded.xml").doc;
  ASSERT_TRUE(expanded);
  EXPECT_EQ(RGXMLConfig::CountChildren("Skill", FindSchemaNamespace(expanded.get()), xmlDocGetRootElement(expanded.get())),
            9);
}

// Names holding FF FE and the overlong C0 80 read as U+FFFD, so the configuration
// written back parses without repair; so does text that came in damaged from memory.
TEST_F(HostileFilesTest, MalformedUtf8ReadsAsReplacementCharactersAndEverySavedFileParses) {
  Put("Mine.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" +
                      SchemaDoc("Main-Config", "<vmxml:Skill Name=\"Bad\xFF\xFE\" KeyAbility=\"None\"/>"
                                               "<vmxml:Skill Name=\"Over\xC0\x80long\" KeyAbility=\"None\"/>"));
  EXPECT_EQ(gXmlConfig.ReadMainConfig(main_), 1);
  EXPECT_TRUE(HasSkill("Bad\xEF\xBF\xBD\xEF\xBF\xBD"));
  EXPECT_TRUE(HasSkill("Over\xEF\xBF\xBD\xEF\xBF\xBDlong"));
  // A declared single-byte encoding is converted, not replaced.
  EXPECT_EQ(XmlListText(FirstElement(xmlDocGetRootElement(
                ParseXmlMemory("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a><b>caf\xE9</b></a>").doc.get()))
                            ->children),
            "caf\xC3\xA9");

  RGSkillClass raw;
  raw.Name = "Raw\x01\xFF name";
  gConfigData->Skills.push_back(raw);
  ASSERT_TRUE(gXmlConfig.WriteMainConfig(true));
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".xml") continue;
    ++files;
    EXPECT_TRUE(ParsesStrictly(ReadBytes(entry.path()))) << entry.path();
  }
  EXPECT_GT(files, 3);
  gConfigData->Skills.clear();
  EXPECT_EQ(gXmlConfig.ReadMainConfig(main_), 1);
  EXPECT_TRUE(HasSkill("Raw\xEF\xBF\xBD\xEF\xBF\xBD name"));
}

// Feats/ cannot take files (a file stands in its place, which stops root as
// well as anyone): the save fails, says so, and the main file stays as it was.
TEST_F(HostileFilesTest, ASaveWhoseSubFilesFailKeepsThePreviousMainFile) {
  FeatData alertness;
  alertness.Name = "Alertness";
  gConfigData->Feats.Add(alertness);
  ASSERT_TRUE(gXmlConfig.WriteMainConfig(true));
  const std::string before = ReadBytes(main_);
  fs::remove_all(folder_ / "Feats");
  Put("Feats", "not a folder");
  FeatData dodge;
  dodge.Name = "Dodge";
  gConfigData->Feats.Add(dodge);
  EXPECT_FALSE(gXmlConfig.WriteMainConfig(true));
  EXPECT_EQ(ReadBytes(main_), before);
  // Once the folder can be written again, the next save succeeds.
  fs::remove(folder_ / "Feats");
  EXPECT_TRUE(gXmlConfig.WriteMainConfig(true));
  EXPECT_NE(ReadBytes(main_), before);
}

}  // namespace
