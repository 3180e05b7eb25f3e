/*
 * Checks how files are recognised before loading: the kind number RGXMLConfig gives a file or a
 * parsed document, the root name read from a file's first bytes, and the first-line test for old
 * text configurations. It also pins the helpers the loaders lean on: attribute text to numbers and
 * flags, safe file names, splitting the configuration path, and wildcard lookup. LoadAndClassify
 * keeps what it parsed in gXmlConfig for Document to return, and a call that finds no readable
 * file leaves nothing there.
 */
#include <sys/stat.h>

#include <climits>
#include <string>
#include <vector>

#include "rules/config_data.h"
#include "tests/xmldata/xml_test_support.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_file.h"

namespace {

class XmlClassifyTest : public XmlDataTest {};

struct ClassifyCase {
  const char* what;
  std::string content;
  int loadKind;      // LoadAndClassify
  int documentKind;  // ClassifyDocument and ClassifyXmlFile
  bool keepsDocument;
};

TEST_F(XmlClassifyTest, FilesClassifyByFirstLineOrRoot) {
  const std::string ns = kSchemaNamespaceUri;
  // Kinds 1 to 9 follow the schema root, matched case for case, with Community-File and
  // Campaign-File known only to LoadAndClassify; 0 is another root in the schema namespace. -1
  // means no schema document, -2 an old text configuration, and -3 a file refused as not well
  // formed, which keeps no document; the broken html still gives -1 and keeps one.
  const std::vector<ClassifyCase> cases = {
      {"main", SchemaDoc("Main-Config"), 1, 1, true},
      {"encounters", SchemaDoc("Encounters"), 2, 2, true},
      {"creatures", SchemaDoc("Creatures"), 3, 3, true},
      {"lower-case creatures", SchemaDoc("creatures"), 0, 0, true},
      {"spells", SchemaDoc("Spells"), 4, 4, true},
      {"sub-file", SchemaDoc("Config"), 5, 5, true},
      {"character", SchemaDoc("Character-File"), 6, 6, true},
      {"community", SchemaDoc("Community-File"), 7, 0, true},
      {"campaign", SchemaDoc("Campaign-File"), 8, 0, true},
      {"export", SchemaDoc("Export-File"), 9, 9, true},
      {"other root", SchemaDoc("Something"), 0, 0, true},
      {"root outside the namespace that declares it", "<Main-Config xmlns:vmxml=\"" + ns + "\"/>", 1, 1, true},
      {"no namespace", "<Main-Config><Stats/></Main-Config>", -1, -1, true},
      {"another namespace", "<vmxml:Main-Config xmlns:vmxml=\"urn:other\"/>", -1, -1, true},
      // Not well formed: refused whole, never classified as what a repair could save of it.
      {"cut short", "<vmxml:Creatures xmlns:vmxml=\"" + ns + "\"><vmxml:Creature Name=\"x\">", -3, -3, false},
      {"cut inside the root's start tag", "<?xml version=\"1.0\"?>\n<vmxml:Creatures xmlns:vm", -3, -3, false},
      {"markup without any element", "<?xml version=\"1.0\"?>\n<!-- nothing -->\n", -1, -1, true},
      {"foreign markup not well formed", "<html><body><p>open</body></html>", -1, -1, true},
      {"old text configuration", "<CONFIG>\r\n<stats>\r\n", -2, -2, false},
      {"old import configuration", "<import config>\n", -2, -2, false},
      {"first line with a trailing blank", "<config> \r\n", -1, -1, true},
      {"empty file", "", -1, -1, false},
      {"not XML", "\x01\x02 plain bytes", -1, -1, true},
  };
  for (const ClassifyCase& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile("case.xml", c.content);
    EXPECT_EQ(gXmlConfig.LoadAndClassify("case.xml"), c.loadKind);
    EXPECT_EQ(gXmlConfig.Document() != nullptr, c.keepsDocument);
    // A document left behind classifies as the file would; with none, ClassifyDocument gives -1.
    EXPECT_EQ(RGXMLConfig::ClassifyDocument(gXmlConfig.Document()), c.keepsDocument ? c.documentKind : -1);
    // ClassifyXmlFile reads the file again by name and gives the document's kind, so community and
    // campaign files give 0.
    EXPECT_EQ(RGXMLConfig::ClassifyXmlFile("case.xml"), c.documentKind);
  }
}

// A file's root seen from its first bytes, as a Save As looks at the file it
// would replace: past what may stand before the root, and nothing for text
// that begins otherwise or is cut before the name ends.
TEST_F(XmlClassifyTest, TheLeadingElementNameIsTheRootsPastWhatStandsBeforeIt) {
  // A byte-order mark, the XML declaration, comments and a DOCTYPE with an internal subset are
  // passed over even when they hold text like <note>; the name ends at a blank, slash or >, keeps
  // what follows its last colon, and is empty when the text starts otherwise, a comment never
  // closes, the text ends inside the name or a blank follows the <.
  const struct {
    std::string text;
    const char* name;
  } cases[] = {
      {SchemaDoc("Community-File"), "Community-File"},
      {"\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<!-- a <note> -->\n<vmxml:Main-Config/>", "Main-Config"},
      {"<!DOCTYPE x [<!ENTITY e \"<y>\">]>\n<Creatures>", "Creatures"},
      {"<?xml version=\"1.0\"?><Spells\tn='1'>", "Spells"},
      {"{\\rtf1 the weather}", ""},
      {"<!-- never closed <Config>", ""},
      {"<Config", ""},
      {"< Config>", ""},
      {"<a:b:Community-File>", "Community-File"},  // no name keeps a colon, whatever its prefixes
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(LeadingElementName(c.text), c.name) << c.text;
}

TEST_F(XmlClassifyTest, NamesThatAreNoReadableFileGiveMinusOneWithoutWaiting) {
  WriteFile("Main.xml", SchemaDoc("Main-Config"));
  ASSERT_EQ(gXmlConfig.LoadAndClassify("Main.xml"), 1);
  // Every classification starts from an empty slot: no stale document is handed on.
  EXPECT_EQ(gXmlConfig.LoadAndClassify(""), -1);
  EXPECT_EQ(gXmlConfig.Document(), nullptr);
  EXPECT_EQ(gXmlConfig.LoadAndClassify("missing.xml"), -1);
  std::filesystem::create_directories(TempPath("folder.xml"));
  EXPECT_EQ(gXmlConfig.LoadAndClassify("folder.xml"), -1);
  // A FIFO with no writer would block a plain read, so the test only finishes if this name is
  // turned away with -1 like the missing file and the folder.
  ASSERT_EQ(::mkfifo(TempPath("pipe.xml").c_str(), 0600), 0);
  EXPECT_EQ(gXmlConfig.LoadAndClassify("pipe.xml"), -1);
  EXPECT_FALSE(IsOldTextConfig(TempPath("pipe.xml").c_str()));
  EXPECT_EQ(gXmlConfig.Document(), nullptr);
}

TEST_F(XmlClassifyTest, FilesAreFoundInTheConfigurationFolderWhateverTheCaseOfTheirNames) {
  std::filesystem::path folder = TempPath("Rules");
  WriteFile("Rules/Spells/Arcane.XML", SchemaDoc("Spells"));
  gConfigData->ConfigFolder = folder.string();
  // The file sits at Spells/Arcane.XML under the configuration folder; a name in other case with a
  // backslash separator still finds it as spells.
  EXPECT_EQ(gXmlConfig.LoadAndClassify("spells\\arcane.xml"), 4);
}

TEST_F(XmlClassifyTest, OldTextConfigurationsAreKnownByTheirFirstLine) {
  EXPECT_TRUE(IsOldTextConfig(nullptr));
  EXPECT_FALSE(IsOldTextConfig(""));
  EXPECT_FALSE(IsOldTextConfig("missing.vmc"));
  // Only a first line that is exactly <config> or <import config>, in any case, counts; it may end
  // in CRLF, LF or the end of the file, but a trailing blank, a leading line or blank, or a longer
  // word fail.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"<config>\r\n", true},          {"<Import Config>\n", true}, {"<config>", true},
      {"<config> \r\n", false},        {"\r\n<config>\r\n", false}, {" <config>\n", false},
      {"<configuration>\n", false},    {"", false},
      {std::string(120, 'x') + "\n", false},
  };
  for (const auto& [text, expected] : cases) {
    WriteFile("first.vmc", text);
    EXPECT_EQ(IsOldTextConfig("first.vmc"), expected) << text;
  }
}

TEST_F(XmlClassifyTest, AttributeConversionsFollowTheirTable) {
  // The digits after an optional minus are read up to the first other character, so -12abc gives
  // -12 and 3.9 gives 3; a plus or leading blank gives 0, and values past the int range clamp to
  // INT_MAX or INT_MIN.
  const std::vector<std::pair<const char*, int>> numbers = {
      {"-12abc", -12}, {"+5", 0},  {" 7", 0},    {"", 0},          {nullptr, 0},        {"-", 0},
      {"42", 42},      {"007", 7}, {"3.9", 3}, {"2147483648", INT_MAX}, {"-99999999999", INT_MIN},
  };
  for (const auto& [text, expected] : numbers) EXPECT_EQ(XmlAttrToInt(text), expected) << (text ? text : "null");
  const std::vector<std::pair<const char*, bool>> flags = {
      {"yes", true}, {"Yes", true}, {"Y", true},   {"1", true},  {"No", false},
      {"t", false},  {"0", false},  {"", false},   {nullptr, false}, {" yes", false},
  };
  for (const auto& [text, expected] : flags) EXPECT_EQ(XmlAttrToBool(text), expected) << (text ? text : "null");
  EXPECT_EQ(XmlAttrToInt64("4102444800"), 4102444800);
  EXPECT_EQ(XmlAttrToInt64("-99999999999999999999"), INT64_MIN);
  EXPECT_EQ(XmlAttrToInt64("99999999999999999999"), INT64_MAX);
}

TEST_F(XmlClassifyTest, SafeFileNamesReplaceEachUnsafeCharacterByOneUnderscore) {
  // In Bob's: Sword.X the apostrophe, colon, blank and dot each become one underscore; the
  // three-byte curly apostrophe also becomes a single underscore while É is kept.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Bob's: Sword.X", "Bob_s__Sword_X"},
      {"a/b\\c", "a_b_c"},
      {"Élan\xE2\x80\x99s Ring", "Élan_s_Ring"},
      {"Plain-Name_1", "Plain-Name_1"},
      {"", ""},
  };
  for (const auto& [text, expected] : cases) {
    std::string name = text;
    MakeSafeFileName(name);
    EXPECT_EQ(name, expected);
  }
}

TEST_F(XmlClassifyTest, TheConfigurationPathSetsNameAndFolder) {
  // An empty path gives 0; otherwise the name is the file name without extension and the folder
  // what stands before the last backslash, while a bare name takes the test's folder.
  EXPECT_EQ(RGXMLConfig::SetConfigPath(""), 0);
  EXPECT_EQ(RGXMLConfig::SetConfigPath("C:\\Games\\Rules\\default35.xml"), 1);
  EXPECT_EQ(gConfigData->ConfigName, "default35");
  EXPECT_EQ(gConfigData->ConfigFolder, "C:\\Games\\Rules");
  EXPECT_EQ(RGXMLConfig::SetConfigPath("modern.xml"), 1);
  EXPECT_EQ(gConfigData->ConfigName, "modern");
  EXPECT_EQ(std::filesystem::path(gConfigData->ConfigFolder), Folder());
}

TEST_F(XmlClassifyTest, FileExistsTakesWildcards) {
  // The * matches any run of characters, so Class*.xml finds ClassFighter.xml and Race*.xml finds
  // nothing.
  WriteFile("ClassFighter.xml", SchemaDoc("Config"));
  EXPECT_TRUE(RGXMLConfig::FileExists("ClassFighter.xml"));
  EXPECT_TRUE(RGXMLConfig::FileExists("Class*.xml"));
  EXPECT_FALSE(RGXMLConfig::FileExists("Race*.xml"));
  EXPECT_FALSE(RGXMLConfig::FileExists("missing.xml"));
}

}  // namespace
