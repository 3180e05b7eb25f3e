// Save As follows one rule in every window: a character, a campaign, a map, the
// creature file and its exports, the configuration and a rich-text file each
// refuse a file another window has open (or the program keeps open) before any
// replace question, offer only their own types and write the type chosen, give
// a copy companion files of its own, and change nothing when the save fails.
#include <QMdiSubWindow>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "campaign/campaign.h"
#include "campaign/ui/campaign_window.h"
#include "character/character.h"
#include "charsheet/character_exports.h"
#include "charwindow/character_window.h"
#include "controls/rich_display.h"
#include "dungeons/map_document.h"
#include "dungeons/ui/map_child.h"
#include "platform/folders.h"
#include "platform/qt/command_router.h"
#include "resources/command_ids.h"
#include "rules/config_data.h"
#include "rules/program_folders.h"
#include "shell/mdi_client.h"
#include "shell/rich_text_window.h"
#include "tests/support/file_faults.h"
#include "tests/support_ui/shell_fixture.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_globals.h"

using namespace resources;
namespace fs = std::filesystem;

namespace {

// One kind of document as the user has it open.
struct DocumentKind {
  const char* name;
  // Opens a document of the kind in the program, kept in a file of its own in `folder`.
  std::function<void(const fs::path& folder)> open;
  // The kind's Save As, as its menu command runs it.
  std::function<void()> saveAs;
  // The document's file and folder now; empty for an export, which keeps none.
  std::function<std::string()> where;
  // The filter its dialog offers: its own types and nothing else; the first one's extension.
  std::string types;
  std::string extension;
  // Another of its own types, and how a file of that type begins; empty when it has one type.
  std::string otherExtension = {};
  std::string otherTypeStart = {};
  // The files a copy of the document must have of its own (a campaign's maps and report).
  std::function<std::vector<fs::path>()> companions = [] { return std::vector<fs::path>{}; };
};

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SaveAsEveryDocumentTest : public ShellTest {
 protected:
  void TearDown() override {
    InstallCreatureDatabase(nullptr);
    ShellTest::TearDown();
  }
  template <class Window>
  Window* Active() const {
    QMdiSubWindow* sub = app->Client()->activeSubWindow();
    return sub ? dynamic_cast<Window*>(sub->widget()) : nullptr;
  }
  // The window of that kind last opened, made active again.
  template <class Window>
  Window* Activate(Window* window) {
    if (window) app->Client()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window->parentWidget()));
    return window;
  }
  // A creature type's sub-file of the loaded rules ("Creatures/Type<rules><type>.xml").
  static std::string RulesCreatureTypeFile() {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(platform::ProgramFolder() / "Creatures", ec))
      if (entry.path().filename().string().starts_with("Type" + gConfigData->ConfigName))
        return entry.path().string();
    return {};
  }
  std::string WriteCreatureFile(const fs::path& path, const std::vector<std::string>& names) {
    RGXMLCreatures db(path.string());
    db.NewDocument();
    for (const std::string& name : names) {
      RGMonsterStats m;
      m.name = name;
      EXPECT_TRUE(db.AddMonsterStats(m));
    }
    EXPECT_TRUE(db.Save());
    return path.string();
  }
  int CreaturesIn(const std::string& path) {
    RGXMLCreatures db(path);
    if (db.Open() != kXmlOpened) return -1;
    int count = 0;
    for (bool more = db.SelectFirst(false); more; more = db.SelectNext(false)) ++count;
    return count;
  }
  // A campaign with a dungeon whose map is drawn and a weather report, saved to `path`.
  std::string WriteCampaign(const fs::path& path, const std::string& name) {
    Campaign campaign(0);
    campaign.Name = name;
    campaign.AddDungeon("Keep");
    campaign.FileName = path.string();
    fs::create_directories(path.parent_path());
    std::ofstream(DungeonMapFile(campaign, campaign.Dungeons.items.front())) << "the map of " << name;
    fs::create_directories(GetExportsFolder());
    std::ofstream(WeatherReportFile(campaign)) << "the weather of " << name;
    EXPECT_TRUE(campaign.WriteXmlFile(path));
    return path.string();
  }

  RGCharacterMDIChild* hero = nullptr;
  TCampaignMDIChild* saga = nullptr;
  dungeons::TMapMDIChild* map = nullptr;
  TRichEdFrame* notes = nullptr;

  std::vector<DocumentKind> Kinds() {
    return {
        {"character",
         [this](const fs::path& folder) {
           character who("Hero");
           const std::string path = (folder / "Hero.XML").string();
           ASSERT_TRUE(WriteCharacterDocument(who, path));
           app->Client()->OpenFile(path);
           hero = Active<RGCharacterMDIChild>();
           ASSERT_NE(hero, nullptr);
         },
         [this] { Activate(hero)->SaveAs(); }, [this] { return hero->FileName(); },
         "Extensible Markup Language (*.XML)|*.XML|Character Files (v1.03) (*.CH5)|*.CH5", "XML", "CH5",
         "107 <character file>"},
        {"campaign",
         [this](const fs::path& folder) {
           app->Client()->OpenFile(WriteCampaign(folder / "Saga.XML", "Saga"));
           saga = ActiveEditor();
           ASSERT_NE(saga, nullptr);
         },
         [this] { Activate(saga)->Editor().CmSaveAs(); },
         [this] {
           return saga->Editor().FileName + " in " + CampaignFolder(*saga->Editor().EditedCampaign).string();
         },
         "Extensible Markup Language (*.XML)|*.XML", "XML", "", "",
         [this] {
           const Campaign& campaign = *saga->Editor().EditedCampaign;
           return std::vector<fs::path>{DungeonMapFile(campaign, campaign.Dungeons.items.front()),
                                        WeatherReportFile(campaign)};
         }},
        {"map",
         [this](const fs::path& folder) {
           Run(CM_NEWMAP);
           map = Active<dungeons::TMapMDIChild>();
           ASSERT_NE(map, nullptr);
           ui.fileAnswers = {(folder / "Cellar.mpd").string()};
           platform::qt::RouteCommand(map, CM_FILESAVEAS);
           ASSERT_EQ(map->Document().GetDocPath(), folder / "Cellar.mpd");
         },
         [this] { platform::qt::RouteCommand(Activate(map), CM_FILESAVEAS); }, [this] { return map->Document().GetDocPath().string(); },
         "Map Files (v1.00) (*.MPD)|*.MPD", "mpd"},
        {"creature file",
         [this](const fs::path& folder) {
           ui.fileAnswers = {WriteCreatureFile(folder / "Beasts.xml", {"Wolf", "Bear"})};
           Run(CM_OPENCREATUREFILE);
           ASSERT_TRUE(CreatureDatabase->SelectFirst(false));
         },
         [this] { app->CmSaveCreaturesAs(); }, [] { return gConfigData->CreatureFilePath; },
         "Extensible Markup Language (*.XML)|*.XML", "XML"},
        {"creature export", [](const fs::path&) {},
         [this] {
           ui.selectionAnswers = {std::vector<std::string>{"Wolf"}};
           app->CmExportCreatures();
         },
         [] { return std::string(); }, "Extensible Markup Language (*.XML)|*.XML", "XML"},
        {"configuration", [](const fs::path&) {}, [this] { app->CmSaveConfigAs(); },
         [] { return gConfigData->TextConfigPath + " in " + gConfigData->ConfigFolder; },
         // Its main file is written as ".xml" whatever the case the name has.
         "Extensible Markup Language (*.XML)|*.XML", "xml"},
        {"rich text",
         [this](const fs::path& folder) {
           const fs::path path = folder / "Notes.rtf";
           std::ofstream(path) << "{\\rtf1 Notes of the game}";
           notes = app->Client()->OpenRtfFile(path.string());
           ASSERT_NE(notes, nullptr);
         },
         [this] { Activate(notes)->RichEdit()->SaveAs(); }, [this] { return notes->RichEdit()->FileName(); },
         "Rich Text Files (*.RTF)|*.RTF|Text Files (*.TXT)|*.TXT", "rtf", "txt", "Notes of the game"},
    };
  }
};

}  // namespace

TEST_F(SaveAsEveryDocumentTest, EveryDocumentSavesAsOneWay) {
  Start();
  // Other windows' files: a campaign, a map and a rich-text file, each open in a window of its own.
  const std::string others = WriteCampaign(TempPath("Campaigns/Others.XML"), "Others");
  app->Client()->OpenFile(others);
  ASSERT_NE(ActiveEditor(), nullptr);
  const std::string othersMap = TempPath("Others.mpd").string();
  Run(CM_NEWMAP);
  ui.fileAnswers = {othersMap};
  platform::qt::RouteCommand(Active<dungeons::TMapMDIChild>(), CM_FILESAVEAS);
  ASSERT_TRUE(fs::is_regular_file(othersMap));
  const std::string othersRtf = TempPath("Others.rtf").string();
  std::ofstream(othersRtf) << "{\\rtf1 Their notes}";
  app->Client()->OpenRtfFile(othersRtf);
  // The creature file the program has open.
  ui.fileAnswers = {WriteCreatureFile(TempPath("Bestiary.xml"), {"Wolf", "Bear", "Owl"})};
  Run(CM_OPENCREATUREFILE);
  const std::string bestiary = TempPath("Bestiary.xml").string();
  ASSERT_EQ(gConfigData->CreatureFilePath, bestiary);
  const std::string rules = gConfigData->TextConfigPath;
  // A file the rules include, in the folder the creature file's dialog opens.
  const std::string rulesSubFile = RulesCreatureTypeFile();
  ASSERT_FALSE(rulesSubFile.empty());

  for (const DocumentKind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    const fs::path folder = TempPath(std::string("Own ") + kind.name);
    fs::create_directories(folder);
    ui.Reset();
    kind.open(folder);
    const std::string before = kind.where();
    const std::string creatureFile = gConfigData->CreatureFilePath;
    const int creatures = CreaturesIn(creatureFile);

    // Onto another window's file of its type, or the creature file or rules the
    // program keeps open: refused before the replace question (scripted Yes),
    // nothing written.
    std::vector<std::string> targets{others, kind.name == std::string("creature file") ? rules : creatureFile};
    targets.push_back(rulesSubFile);
    if (kind.types.starts_with("Map")) targets = {othersMap};
    if (kind.types.starts_with("Rich")) targets = {othersRtf};
    for (const std::string& target : targets) {
      SCOPED_TRACE(target);
      const std::string bytes = Bytes(target);
      ui.Reset();
      ui.fileAnswers = {target};
      ui.answers = {platform::IDYES, platform::IDYES};
      kind.saveAs();
      const auto boxes = ui.CallsOf("MessageBox");
      ASSERT_FALSE(boxes.empty());
      EXPECT_EQ(boxes[0].text.rfind("Already open: " + target, 0), 0u) << boxes[0].text;
      EXPECT_EQ(boxes.size(), 1u);
      EXPECT_EQ(Bytes(target), bytes);
      EXPECT_EQ(kind.where(), before);
      ASSERT_EQ(ui.fileDialogs.size(), 1u);
      EXPECT_EQ(ui.fileDialogs[0].filter, kind.types);
    }
    EXPECT_EQ(CreaturesIn(creatureFile), creatures);

    // A save that fails changes neither the document's file nor its folder.
    {
      ui.Reset();
      const fs::path failing = folder / ("Failing." + kind.extension);
      ui.fileAnswers = {failing.string()};
      FileFaults faults(FileFaults::Mode::Fail, 1);
      kind.saveAs();
      EXPECT_FALSE(fs::exists(failing));
      EXPECT_EQ(kind.where(), before);
    }

    // Under a new name in its own folder: the copy is the document's now, with
    // companion files of its own; the original's stay as they were.
    const std::vector<fs::path> companions = kind.companions();
    std::vector<std::string> companionBytes;
    for (const fs::path& file : companions) companionBytes.push_back(Bytes(file));
    ui.Reset();
    const fs::path copy = folder / ("Copy." + kind.extension);
    ui.fileAnswers = {copy.string()};
    kind.saveAs();
    EXPECT_TRUE(fs::is_regular_file(copy));
    EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
    if (kind.name != std::string("creature export")) {
      EXPECT_NE(kind.where(), before);
      EXPECT_EQ(kind.where().rfind(copy.string(), 0), 0u) << kind.where();
    }
    const std::vector<fs::path> copies = kind.companions();
    ASSERT_EQ(copies.size(), companions.size());
    for (std::size_t i = 0; i < companions.size(); ++i) {
      EXPECT_NE(copies[i], companions[i]);
      EXPECT_EQ(Bytes(copies[i]), companionBytes[i]);
      EXPECT_EQ(Bytes(companions[i]), companionBytes[i]);
    }

    // To another of its own types: the type chosen is the type written.
    if (!kind.otherExtension.empty()) {
      ui.Reset();
      const fs::path other = folder / ("Other." + kind.otherExtension);
      ui.fileAnswers = {other.string()};
      kind.saveAs();
      EXPECT_EQ(kind.where(), other.string());
      const std::string written = Bytes(other);
      EXPECT_NE(written.find(kind.otherTypeStart), std::string::npos) << written.substr(0, 80);
      EXPECT_EQ(written.find("<?xml"), std::string::npos);
      EXPECT_EQ(written.find("{\\rtf"), std::string::npos);
    }
  }
  EXPECT_EQ(CreaturesIn(bestiary), 3);
}

// At the very first start, which converts the shipped rules, the files the
// rules include are held as at every later start.
TEST_F(SaveAsEveryDocumentTest, AtTheFirstStartTheRulesFilesAreHeldToo) {
  StartFirstTime(true);
  const std::string subFile = RulesCreatureTypeFile();
  ASSERT_FALSE(subFile.empty());
  const std::string bytes = Bytes(subFile);
  ui.fileAnswers = {subFile};
  ui.answers = {platform::IDYES};
  app->CmSaveCreaturesAs();
  const auto boxes = ui.CallsOf("MessageBox");
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes[0].text.rfind("Already open: " + subFile, 0), 0u) << boxes[0].text;
  EXPECT_EQ(Bytes(subFile), bytes);
}

// The commands that write a file the user names follow the same rule: Config >
// Build and a Transform's output refuse the rules' files and the creature file
// before any replace question, and offer only their own types.
TEST_F(SaveAsEveryDocumentTest, BuildAndTransformWriteOnlyFilesOfTheirOwn) {
  Start();
  const std::string rules = gConfigData->TextConfigPath;
  const std::string subFile = RulesCreatureTypeFile();
  ui.fileAnswers = {WriteCreatureFile(TempPath("Bestiary.xml"), {"Wolf"})};
  Run(CM_OPENCREATUREFILE);
  const std::string bestiary = gConfigData->CreatureFilePath;
  const std::string xsl = TempPath("sheet.xsl").string();
  std::ofstream(xsl) << "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                        "<xsl:template match=\"/\"><html/></xsl:template></xsl:stylesheet>";
  struct Case {
    const char* command;
    int id;
    std::vector<std::string> chosen;  // the files picked before the output
    std::vector<int> answers;         // to the command's own questions
    std::string types;
    std::string extension;  // of its first type
  };
  const Case cases[] = {
      {"Build", CM_BUILDCONFIG, {rules}, {platform::IDOK, platform::IDOK},
       "Extensible Markup Language (*.XML)|*.XML", "XML"},
      {"Transform", CM_TRANSFORM, {bestiary, xsl}, {platform::IDNO},
       "Web File (*.HTML)|*.HTML;*.HTM;*.PHP|Extensible Markup Language (*.XML)|*.XML|All Files (*.*)|*.*", "HTML"},
  };
  for (const Case& c : cases) {
    for (const std::string& target : {rules, subFile, bestiary}) {
      SCOPED_TRACE(std::string(c.command) + " onto " + target);
      const std::string bytes = Bytes(target);
      ui.Reset();
      ui.fileAnswers.assign(c.chosen.begin(), c.chosen.end());
      ui.fileAnswers.push_back(target);
      ui.answers.assign(c.answers.begin(), c.answers.end());
      ui.answers.insert(ui.answers.end(), {platform::IDYES, platform::IDYES});
      Run(c.id);
      std::vector<std::string> texts;
      for (const auto& box : ui.CallsOf("MessageBox")) texts.push_back(box.text);
      ASSERT_FALSE(texts.empty());
      EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                              [&](const std::string& text) { return text.rfind("Already open: " + target, 0) == 0; }),
                1);
      EXPECT_TRUE(std::none_of(texts.begin(), texts.end(),
                               [](const std::string& text) { return text.find("replace") != std::string::npos; }));
      EXPECT_EQ(Bytes(target), bytes);
      EXPECT_EQ(ui.fileDialogs.back().filter, c.types);
    }
    // A file of its own is written; a name typed without its type's extension gets it.
    SCOPED_TRACE(c.command);
    ui.Reset();
    const std::string own = TempPath(std::string(c.command) + " output").string();
    ui.fileAnswers.assign(c.chosen.begin(), c.chosen.end());
    ui.fileAnswers.push_back(own);
    ui.answers.assign(c.answers.begin(), c.answers.end());
    Run(c.id);
    EXPECT_TRUE(fs::is_regular_file(own + "." + c.extension));
  }
}
