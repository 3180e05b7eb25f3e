// The character exports: file names made from character names, the stylesheet
// and output paths, the HTML export's save, transform and open, and the RTF
// statblock with its questions asked before anything is written.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "charsheet/character_exports.h"
#include "platform/folders.h"
#include "platform/launcher.h"
#include "rules/rtf.h"
#include "tests/support/html_check.h"
#include "tests/charsheet/shipped_characters.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_namespace.h"

namespace fs = std::filesystem;

namespace {

// Stands in for the platform launcher: it records each target passed to Open and returns result,
// so tests can check what an export opened and simulate an open that fails.
class RecordingLauncher : public platform::Launcher {
 public:
  int Open(const std::string& target) override {
    opened.push_back(target);
    return result;
  }
  std::vector<std::string> opened;
  // Starts as a successful open; AFailedTransformIsReportedAndOpensNothing switches it to
  // kOpenNoAssociation to reach the "no program" message.
  int result = platform::kOpenStarted;
};

class CharacterExportTest : public ShippedRulesTest {
 protected:
  void SetUp() override {
    ShippedRulesTest::SetUp();
    // Exports open files through the installed launcher, so this fixture's RecordingLauncher sees
    // every open instead of the desktop.
    platform::InstallLauncher(&launcher);
    gXmlConfig.TakeDocument();
  }
  void TearDown() override {
    // Passing nullptr detaches the member launcher before the fixture that owns it is destroyed;
    // TakeDocument runs here as in SetUp, so each test is bracketed the same way.
    platform::InstallLauncher(nullptr);
    gXmlConfig.TakeDocument();
    ShippedRulesTest::TearDown();
  }

  fs::path Program(const std::string& relative) const { return platform::ProgramFolder() / relative; }

  // Parent folders are created first so nested program paths can be written. Binary mode keeps the
  // bytes exactly as given, which matters when a later check compares a file's bytes with "old" or
  // "kept".
  void WriteFile(const fs::path& path, const std::string& text) const {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

  // A stylesheet that prints the character's name in a paragraph.
  static std::string NameSheet() {
    // Uses kSchemaNamespaceUri as the vmxml prefix so the select can match the Character element's
    // Name attribute. It uses the html output method; the <br/> lets the tests check that output
    // is serialised as HTML rather than XML.
    return std::string("<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\" "
                       "xmlns:vmxml=\"") +
           kSchemaNamespaceUri +
           "\"><xsl:output method=\"html\"/><xsl:template match=\"/\"><html><body><p>"
           "<xsl:value-of select=\"//vmxml:Character/@Name\"/></p><br/></body></html></xsl:template>"
           "</xsl:stylesheet>";
  }

  // The saver of a character window whose character has this path.
  CharacterSaver SaverTo(character& who, const fs::path& path) {
    // who is captured by reference, so the character must outlive the saver; path is copied. Each
    // call counts a save. A failed write yields nullopt, which ExportCharacterHtml treats as a
    // failed save, as the test at 146 shows.
    return [&who, path, this]() -> std::optional<std::string> {
      ++saves;
      if (!WriteCharacterDocument(who, path.string())) return std::nullopt;
      return path.string();
    };
  }

  // Collects the text of every MessageBox call in the order shown, so a test can assert the exact
  // set of messages.
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& call : ui.CallsOf("MessageBox")) texts.push_back(call.text);
    return texts;
  }

  RecordingLauncher launcher;
  int saves = 0;
};

TEST_F(CharacterExportTest, CharacterNamesBecomeFileNamesThatStayInTheirFolder) {
  std::string longName;
  // 300 three-byte signs make a 900-byte name, well over the 200-byte limit.
  for (int i = 0; i < 300; ++i) longName += "\xE2\x82\xAC";  // the euro sign, three bytes
  const struct {
    std::string name;
    std::string stem;
  } cases[] = {
      {"Brom", "Brom"},
      {"../../etc/passwd", "______etc_passwd"},
      {"C:\\Windows\\x", "C__Windows_x"},
      {"two\nlines\t", "two_lines_"},
      {"", "Character"},
      {"\xC3\x89lan", "\xC3\x89lan"},
  };
  // Each '.', '/', '\\', ':', newline and tab becomes '_'. For example, "../../" gives six
  // underscores. An empty name falls back to "Character", and multibyte UTF-8 such as É passes
  // through unchanged.
  for (const auto& c : cases) EXPECT_EQ(ExportFileStem(c.name), c.stem) << c.name;

  // 200 bytes would cut the 67th euro sign: the stem ends after the 66th.
  const std::string stem = ExportFileStem(longName);
  // 66 × 3 = 198 fits in 200, while 67 × 3 = 201 does not, so the cut falls on a character
  // boundary rather than inside a sequence.
  EXPECT_EQ(stem.size(), 198u);
  EXPECT_EQ(stem, longName.substr(0, 198));
}

// The space in "Brom Ironhand" becomes '_' in each output. Spellsheet appends " Spellsheet" to the
// stem. Sheet writes beside its stylesheet and has an empty folder.
TEST_F(CharacterExportTest, EachExportHasItsStylesheetOutputAndFolder) {
  const fs::path root = platform::ProgramFolder();
  const struct {
    HtmlExport kind;
    fs::path stylesheet;
    fs::path output;
    fs::path folder;
  } cases[] = {
      {HtmlExport::Statblock, root / "Stylesheets/Character Statblock 35.XSL", root / "Exports/Brom_Ironhand.HTML",
       root / "Exports"},
      {HtmlExport::Sheet, root / "Character Sheets/Character Sheet.XSL", root / "Character Sheets/Brom_Ironhand.HTML",
       fs::path()},
      {HtmlExport::Spellsheet, root / "Stylesheets/Character Spellsheet.XSL",
       root / "Exports/Brom_Ironhand Spellsheet.HTML", root / "Exports"},
  };
  for (const auto& c : cases) {
    const HtmlExportPaths paths = HtmlExportPathsFor(c.kind, root, "Brom Ironhand");
    EXPECT_EQ(paths.stylesheet, c.stylesheet);
    EXPECT_EQ(paths.output, c.output);
    EXPECT_EQ(paths.folder, c.folder);
  }

  // Folders kept under another case are used as they are.
  fs::create_directories(root / "StyleSheets");
  // Existing folders whose names differ only in case are reused, not duplicated.
  fs::create_directories(root / "exports");
  const HtmlExportPaths found = HtmlExportPathsFor(HtmlExport::Spellsheet, root, "Ilyra");
  EXPECT_EQ(found.stylesheet, root / "StyleSheets/Character Spellsheet.XSL");
  EXPECT_EQ(found.output, root / "exports/Ilyra Spellsheet.HTML");
}

TEST_F(CharacterExportTest, NothingIsExportedWhenTheSaveIsCancelledOrFails) {
  character c = Fighter();
  WriteFile(Program("Stylesheets/Character Statblock 35.XSL"), NameSheet());

  // The user cancelled the save dialog.
  EXPECT_FALSE(ExportCharacterHtml(c, HtmlExport::Statblock, [] { return std::optional<std::string>(); }));
  // A cancelled save must stop the export before the Exports folder is even created.
  EXPECT_FALSE(fs::exists(Program("Exports")));

  // The file cannot be written: a folder stands where the file should go.
  fs::create_directories(TempPath("Brom.XML"));
  EXPECT_FALSE(ExportCharacterHtml(c, HtmlExport::Statblock, SaverTo(c, TempPath("Brom.XML"))));
  // The saver is called exactly once; a failed save is not retried.
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Unable to save " + TempPath("Brom.XML").string() +
                                                  ". A folder stands where the file " +
                                                  TempPath("Brom.XML").string() + " should be."});
  EXPECT_FALSE(fs::exists(Program("Exports")));
  EXPECT_TRUE(launcher.opened.empty());
}

TEST_F(CharacterExportTest, TheSavedCharacterIsTransformedIntoItsFolderAndOpened) {
  character c = Fighter();
  WriteFile(Program("Stylesheets/Character Statblock 35.XSL"), NameSheet());
  WriteFile(Program("Character Sheets/Character Sheet.XSL"), NameSheet());
  const fs::path saved = TempPath("Brom.XML");

  // The saver writes the character XML to saved, and the statblock stylesheet then transforms that
  // file into Exports.
  const auto statblock = ExportCharacterHtml(c, HtmlExport::Statblock, SaverTo(c, saved));
  ASSERT_TRUE(statblock);
  EXPECT_EQ(*statblock, Program("Exports/Brom_Ironhand.HTML"));
  const std::string html = ReadBytes(*statblock);
  EXPECT_NE(html.find("<p>Brom Ironhand</p>"), std::string::npos);
  // Written as HTML, not as XML.
  EXPECT_EQ(html.find("<?xml"), std::string::npos);
  EXPECT_EQ(html.find("<br/>"), std::string::npos);

  const auto sheet = ExportCharacterHtml(c, HtmlExport::Sheet, SaverTo(c, saved));
  ASSERT_TRUE(sheet);
  EXPECT_EQ(*sheet, Program("Character Sheets/Brom_Ironhand.HTML"));
  // Each successful export is opened once, in the order exported.
  EXPECT_EQ(launcher.opened, (std::vector<std::string>{statblock->string(), sheet->string()}));
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(CharacterExportTest, AFailedTransformIsReportedAndOpensNothing) {
  character c = Fighter();
  const fs::path saved = TempPath("Brom.XML");
  // No stylesheet: reported, nothing opened, though an older export lies there.
  WriteFile(Program("Exports/Brom_Ironhand Spellsheet.HTML"), "old");
  EXPECT_FALSE(ExportCharacterHtml(c, HtmlExport::Spellsheet, SaverTo(c, saved)));
  const std::string stylesheet = Program("Stylesheets/Character Spellsheet.XSL").string();
  // The missing stylesheet is reported by its full path.
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Stylesheet File " + stylesheet + " does not exist."});

  // A stylesheet that does not transform.
  WriteFile(stylesheet, "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                        "<xsl:template match=\"/\"><xsl:message terminate=\"yes\">no</xsl:message></xsl:template>"
                        "</xsl:stylesheet>");
  ui.Reset();
  EXPECT_FALSE(ExportCharacterHtml(c, HtmlExport::Spellsheet, SaverTo(c, saved)));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Could not transform " + saved.string() + " with " + stylesheet + "."});
  // A failed transform leaves the previous output untouched.
  EXPECT_EQ(ReadBytes(Program("Exports/Brom_Ironhand Spellsheet.HTML")), "old");
  EXPECT_TRUE(launcher.opened.empty());

  // A file nothing opens is reported.
  WriteFile(stylesheet, NameSheet());
  // With no program to open the file, the export still succeeds and returns true; only a message
  // reports it.
  launcher.result = platform::kOpenNoAssociation;
  ui.Reset();
  EXPECT_TRUE(ExportCharacterHtml(c, HtmlExport::Spellsheet, SaverTo(c, saved)));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"No program could be found to open " +
                                                 Program("Exports/Brom_Ironhand Spellsheet.HTML").string() + "."});
}

class RtfStatblockTest : public CharacterExportTest {
 protected:
  // Adds count statblocks named "Block 1" to "Block n". The @|Name|@ placeholder in the text is
  // replaced by the character's name when the block is exported, as the check at 265 confirms.
  void AddCustomStatblocks(int count) {
    for (int i = 1; i <= count; ++i)
      gConfigData->CustomStatblocks.AddText("Block " + std::to_string(i), "Custom " + std::to_string(i) + " of @|Name|@",
                                            "None", false);
  }
  // Starts with values unlike the character filter, so ExpectCharacterFilter can tell that the
  // export restored them.
  platform::FileDialogData shared{"Any|*.*", "txt", "/start", "old.txt"};
  std::vector<std::string> viewed;
  // Records the path offered for viewing instead of opening it.
  RtfViewer Viewer() {
    return [this](const std::string& path) { viewed.push_back(path); };
  }
  // The shared dialog data ends with the character filter whatever happened.
  void ExpectCharacterFilter() const {
    EXPECT_EQ(shared.filter, kCharacterFileFilter);
    EXPECT_EQ(shared.defaultExt, "XML");
  }
};

TEST_F(RtfStatblockTest, AChosenFormIsWrittenBetweenHeaderAndTrailerAndOfferedForViewing) {
  character c = Fighter();
  const std::string path = TempPath("Brom.rtf").string();
  ui.choiceAnswers = {11};  // "Short Information"
  ui.fileAnswers = {path};
  ui.answers = {platform::IDYES};
  ASSERT_EQ(ExportRtfStatblock(c, shared, Viewer()), path);

  ASSERT_EQ(ui.fileDialogs.size(), 1u);
  // The RTF dialog gets its own filter and extension; its file name is the export stem plus
  // ".rtf".
  EXPECT_EQ(ui.fileDialogs[0].filter, "Rich Text Files (*.RTF)|*.RTF");
  EXPECT_EQ(ui.fileDialogs[0].defaultExt, "rtf");
  EXPECT_EQ(ui.fileDialogs[0].fileName, "Brom_Ironhand.rtf");

  std::ostringstream header, trailer, body;
  WriteRtfHeader(header);
  WriteRtfTrailer(trailer);
  c.WriteStatBlock(body, 1);
  // The file is the RTF header, then what WriteStatBlock writes for 1 (what choice 11 produced
  // here), then a "\n \\par" line, then the trailer.
  EXPECT_EQ(ReadBytes(path), header.str() + body.str() + "\n \\par" + trailer.str());
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Character Statblock File " + path +
                                                 " exported.\r\nWould you like to view/edit this file now?"});
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].caption, "Export Complete");
  // Answering IDYES to the completion question hands the path to the viewer.
  EXPECT_EQ(viewed, std::vector<std::string>{path});
  ExpectCharacterFilter();
  // The chosen path stays in the shared data even though the filter and extension go back to the
  // character ones.
  EXPECT_EQ(shared.fileName, path);
}

TEST_F(RtfStatblockTest, WithThreeCustomStatblocksTheChoiceComesFirst) {
  character c = Fighter();
  AddCustomStatblocks(3);
  const std::string path = TempPath("Brom.rtf").string();
  ui.fileAnswers = {path};
  // The pick is a zero-based index, so 1 selects "Block 2". The checks at 265 and 266 confirm that
  // only that block is written.
  ui.pickAnswers = {1};
  ui.answers = {platform::IDNO};
  ASSERT_TRUE(ExportRtfStatblock(c, shared, Viewer()));
  // With three custom statblocks the form question is skipped entirely.
  EXPECT_TRUE(ui.CallsOf("ExportType").empty());
  const auto picks = ui.CallsOf("InputBox");
  ASSERT_EQ(picks.size(), 1u);
  EXPECT_EQ(picks[0].caption, "Statblock Selection");
  EXPECT_EQ(picks[0].text, "Select one of the following:");
  EXPECT_EQ(picks[0].items, (std::vector<std::string>{"Block 1", "Block 2", "Block 3"}));
  const std::string rtf = ReadBytes(path);
  EXPECT_NE(rtf.find("Custom 2 of Brom Ironhand"), std::string::npos);
  EXPECT_EQ(rtf.find("Custom 1"), std::string::npos);
  EXPECT_TRUE(viewed.empty());
}

TEST_F(RtfStatblockTest, CancelledQuestionsLeaveEveryFileAsItWas) {
  character c = Fighter();
  const std::string path = TempPath("Brom.rtf").string();
  WriteFile(path, "kept");

  // The form asked for and cancelled.
  ui.choiceAnswers = {platform::IDCANCEL};
  EXPECT_FALSE(ExportRtfStatblock(c, shared, Viewer()));
  EXPECT_TRUE(ui.fileDialogs.empty());

  // "Custom" without a custom statblock.
  ui.Reset();
  // Choice 15 selects a custom form; with no custom statblocks the export stops with a message.
  ui.choiceAnswers = {15};
  EXPECT_FALSE(ExportRtfStatblock(c, shared, Viewer()));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"No Stat Blocks found."});
  EXPECT_TRUE(ui.fileDialogs.empty());

  // The file dialog cancelled.
  ui.Reset();
  // No file answer is queued, so the file dialog cancels. The shared data must still end with the
  // character filter.
  ui.choiceAnswers = {10};
  EXPECT_FALSE(ExportRtfStatblock(c, shared, Viewer()));
  EXPECT_EQ(ui.fileDialogs.size(), 1u);
  ExpectCharacterFilter();

  // The custom statblock choice cancelled after the file was chosen.
  AddCustomStatblocks(1);
  ui.Reset();
  // shared is reset so ExpectCharacterFilter at 305 proves the reset happened again on this path.
  shared = {"Any|*.*", "txt", "/start", "old.txt"};
  ui.choiceAnswers = {15};
  ui.fileAnswers = {path};
  ui.answers = {platform::IDYES};  // the file may be replaced
  // A pick of -1 cancels the custom choice after replacement was already confirmed.
  ui.pickAnswers = {-1};
  EXPECT_FALSE(ExportRtfStatblock(c, shared, Viewer()));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{path + " already exists.\r\nDo you want to replace it?"});
  EXPECT_EQ(ui.CallsOf("InputBox").size(), 1u);
  ExpectCharacterFilter();

  // The file still holds "kept": nothing is written until every question is answered, even after
  // the replace prompt got yes.
  EXPECT_EQ(ReadBytes(path), "kept");
  EXPECT_TRUE(viewed.empty());
}

TEST_F(CharacterExportTest, TheShippedStylesheetsMakeValidHtmlOfAFighterAndAWizard) {
  // The shipped stylesheets are copied from the source data into the program folder, so the real
  // files are transformed.
  const fs::path shipped = fs::path(VELLUMAR_SOURCE_DATA);
  for (const char* sheet : {"Stylesheets/Character Statblock 35.XSL", "Stylesheets/Character Spellsheet.XSL",
                            "Character Sheets/Character Sheet.XSL"}) {
    fs::create_directories(Program(sheet).parent_path());
    fs::copy_file(shipped / sheet, Program(sheet));
  }
  struct Expected {
    character who;
    std::vector<std::string> texts;  // on the statblock and the sheet
  };
  std::vector<Expected> characters;
  characters.push_back({Fighter(), {"Brom Ironhand", "Human", "Fighter", "Strength", "Longsword", "Chainmail"}});
  characters.push_back({Wizard(), {"Ilyra Moonwhisper", "Elf", "Wizard", "Intelligence", "Quarterstaff"}});
  for (Expected& e : characters) {
    SCOPED_TRACE(e.who.Name);
    // The saved XML is named by the same stem rule, so each character gets its own file.
    const fs::path saved = TempPath(ExportFileStem(e.who.Name) + ".XML");
    for (HtmlExport kind : {HtmlExport::Statblock, HtmlExport::Sheet, HtmlExport::Spellsheet}) {
      const auto output = ExportCharacterHtml(e.who, kind, SaverTo(e.who, saved));
      ASSERT_TRUE(output) << ::testing::PrintToString(BoxTexts());
      const std::string html = ReadBytes(*output);
      // ReadHtml must find no HTML errors in any of the six outputs.
      EXPECT_EQ(ReadHtml(html).errors, 0) << output->string();
      EXPECT_NE(html.find(e.who.Name), std::string::npos);
      // The spellsheet is checked only for the name; the other texts are expected on the statblock
      // and the sheet.
      if (kind == HtmlExport::Spellsheet) continue;
      for (const std::string& text : e.texts) EXPECT_NE(html.find(text), std::string::npos) << text;
    }
  }
  // Across all six exports, no message box appears.
  EXPECT_TRUE(BoxTexts().empty());
}

}  // namespace
