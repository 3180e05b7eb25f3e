// Files no document's Save As may write over though no window shows them: every
// file of a rules set in the data folder, loaded or not, every community file,
// and an open campaign's maps and weather report. Each is refused by the one
// rule of every Save As, with a box that says what keeps the file, and the
// rules set so kept still loads whole.
#include <QMdiSubWindow>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "campaign/campaign.h"
#include "campaign/campaign_editor.h"
#include "campaign/ui/campaign_window.h"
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
#include "tests/support_ui/shell_fixture.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_globals.h"

using namespace resources;
namespace fs = std::filesystem;

namespace {

class KeptFilesSaveAsTest : public ShellTest {
 protected:
  void TearDown() override {
    InstallCreatureDatabase(nullptr);
    ShellTest::TearDown();
  }
  // A campaign with the community Port Town, a dungeon whose map is drawn and a
  // weather report, saved to `path` under the rules loaded now.
  static std::string WriteCampaign(const fs::path& path, const std::string& name) {
    Campaign campaign(0);
    campaign.Name = name;
    campaign.AddDungeon("Keep");
    campaign.FileName = path.string();
    RGPopulation port;
    port.Name = "Port Town";
    campaign.Communities.Communities.push_back(port);
    fs::create_directories(path.parent_path());
    std::ofstream(DungeonMapFile(campaign, campaign.Dungeons.items.front())) << "the map of " << name;
    fs::create_directories(GetExportsFolder());
    std::ofstream(WeatherReportFile(campaign)) << "{\\rtf1 the weather of " << name << "}";
    EXPECT_TRUE(campaign.WriteXmlFile(path));
    return path.string();
  }
  // Runs the Save As and expects it refused: one box, before any replace
  // question, naming the file and saying what keeps it; the file as it was.
  void ExpectRefused(const std::function<void()>& saveAs, const std::vector<std::string>& chosenFirst,
                     const std::vector<int>& answersFirst, const std::string& target, const std::string& keptAs) {
    SCOPED_TRACE(target);
    const std::string bytes = ReadBytes(target);
    ASSERT_FALSE(bytes.empty());
    ui.Reset();
    ui.fileAnswers.assign(chosenFirst.begin(), chosenFirst.end());
    ui.fileAnswers.push_back(target);
    ui.answers.assign(answersFirst.begin(), answersFirst.end());
    ui.answers.insert(ui.answers.end(), {platform::IDYES, platform::IDYES});
    saveAs();
    std::vector<std::string> texts;
    for (const auto& box : ui.CallsOf("MessageBox")) texts.push_back(box.text);
    const std::string refusal =
        "Already open: " + target + "\r\nThis file is " + keptAs + ". Choose another file.";
    EXPECT_EQ(std::count(texts.begin(), texts.end(), refusal), 1) << (texts.empty() ? "no box" : texts.back());
    EXPECT_TRUE(std::none_of(texts.begin(), texts.end(),
                             [](const std::string& text) { return text.find("replace") != std::string::npos; }));
    // Compared whole, not listed: a file written over may be megabytes long.
    EXPECT_TRUE(ReadBytes(target) == bytes) << "written over";
  }
  TCampaignMDIChild* OpenCampaign(const std::string& path) {
    app->Client()->OpenFile(path);
    return ActiveEditor();
  }
  void Activate(QWidget* window) {
    app->Client()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window->parentWidget()));
  }
};

}  // namespace

// With the user's own rules loaded from a folder of theirs, the shipped rules
// in the data folder and a closed campaign's community file are no document's
// to write over: the creature file's Save As, Config > Build and a campaign's
// Save As refuse each, and Load 3.5 Rules then loads every creature type.
TEST_F(KeptFilesSaveAsTest, NoSaveAsWritesOverRulesNotLoadedOrACommunityFile) {
  Start();
  const std::size_t shippedTypes = gConfigData->CreatureTypes.Rows.size();
  const fs::path data = platform::ProgramFolder();
  const std::string shippedMain = (data / "default35.xml").string();
  const std::string animal = (data / "Creatures" / "Typedefault35Animal.xml").string();
  const std::string encounters = (data / "Tables" / "Encountersdefault35.xml").string();
  ASSERT_TRUE(fs::is_regular_file(animal));
  // A campaign saved and closed; its community's file lies beside the campaigns.
  const std::string closed = WriteCampaign(data / "Campaigns" / "Voyage.XML", "Voyage");
  std::string portTown;
  for (const auto& entry : fs::recursive_directory_iterator(data))
    if (entry.path().filename() == "Community_Port_Town.xml") portTown = entry.path().string();
  ASSERT_FALSE(portTown.empty());

  // The user's own rules, with a community of their own, saved in a folder of theirs and loaded.
  const std::string own = TempPath("Own rules/Mine.xml").string();
  fs::create_directories(TempPath("Own rules"));
  ui.fileAnswers = {own};
  ASSERT_TRUE(app->CmSaveConfigAs());
  ASSERT_EQ(gConfigData->ConfigName, "Mine");
  gConfigData->Populations.Communities.emplace_back().Name = "Harbor";
  gConfigData->MarkChanged("a community");
  ASSERT_TRUE(app->CmSaveConfig());
  const std::vector<std::string> harborFiles = gConfigData->Populations.Communities.back().Files.Paths();
  ASSERT_EQ(harborFiles.size(), 1u);
  const std::string harbor = harborFiles.front();
  // A campaign window of another campaign.
  TCampaignMDIChild* other = OpenCampaign(WriteCampaign(TempPath("Elsewhere/Other.XML"), "Other"));
  ASSERT_NE(other, nullptr);

  struct Target {
    std::string path;
    std::string keptAs;
  };
  const std::vector<Target> targets = {
      {animal, "part of the rules default35.xml"},
      {encounters, "part of the rules default35.xml"},
      {shippedMain, "the main file of the rules default35.xml"},
      {portTown, "the community Port Town's file, kept by a campaign or rules"},
      {harbor, "the community Harbor's file, kept by the rules Mine.xml"},
  };
  struct Document {
    const char* name;
    std::function<void()> saveAs;
    std::vector<std::string> chosenFirst;  // the files its command asks for before the target
    std::vector<int> answersFirst;         // and its questions before the target
  };
  const Document documents[] = {
      {"creature file", [this] { app->CmSaveCreaturesAs(); }, {}, {}},
      {"Config > Build", [this] { Run(CM_BUILDCONFIG); }, {own}, {platform::IDOK}},
      {"campaign",
       [this, other] {
         Activate(other);
         other->Editor().CmSaveAs();
       },
       {}, {}},
  };
  for (const Document& document : documents) {
    SCOPED_TRACE(document.name);
    for (const Target& target : targets)
      ExpectRefused(document.saveAs, document.chosenFirst, document.answersFirst, target.path, target.keptAs);
  }
  EXPECT_EQ(other->Editor().FileName, TempPath("Elsewhere/Other.XML").string());

  // The shipped rules load whole, and the closed campaign finds its community.
  ui.Reset();
  Run(CM_RULES35);
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty()) << ui.CallsOf("MessageBox").front().text;
  EXPECT_EQ(gConfigData->ConfigName, "default35");
  EXPECT_EQ(gConfigData->CreatureTypes.Rows.size(), shippedTypes);
  EXPECT_TRUE(std::any_of(gConfigData->CreatureTypes.Rows.begin(), gConfigData->CreatureTypes.Rows.end(),
                          [](const RGCreatureType& type) { return type.name == "Animal"; }));
  TCampaignMDIChild* voyage = OpenCampaign(closed);
  ASSERT_NE(voyage, nullptr);
  ASSERT_EQ(voyage->Editor().EditedCampaign->Communities.Communities.size(), 1u);
  EXPECT_EQ(voyage->Editor().EditedCampaign->Communities.Communities[0].Name, "Port Town");
}

// An open campaign's maps, weather report and communities are its own to keep:
// its own Save As does not write over its community's file, nor another map's
// or rich-text window's Save As over its map or report. A map window on the
// campaign's map still saves as its own file.
TEST_F(KeptFilesSaveAsTest, AnOpenCampaignsMapsReportAndCommunitiesAreKept) {
  Start();
  TCampaignMDIChild* saga = OpenCampaign(WriteCampaign(platform::ProgramFolder() / "Campaigns" / "Saga.XML", "Saga"));
  ASSERT_NE(saga, nullptr);
  const Campaign& campaign = *saga->Editor().EditedCampaign;
  const std::string keep = DungeonMapFile(campaign, campaign.Dungeons.items.front()).string();
  const std::string report = WeatherReportFile(campaign).string();
  const std::vector<std::string> communityFiles = campaign.Communities.Communities.front().Files.Paths();
  ASSERT_EQ(communityFiles.size(), 1u);
  const std::string portTown = communityFiles.front();

  ExpectRefused(
      [this, saga] {
        Activate(saga);
        saga->Editor().CmSaveAs();
      },
      {}, {}, portTown, "the community Port Town's file, kept by the campaign Saga");
  EXPECT_EQ(saga->Editor().FileName, (platform::ProgramFolder() / "Campaigns" / "Saga.XML").string());

  // Another map window, saved as a file of its own; the keep's map drawn as that one is.
  Run(CM_NEWMAP);
  QMdiSubWindow* sub = app->Client()->activeSubWindow();
  auto* cellar = sub ? dynamic_cast<dungeons::TMapMDIChild*>(sub->widget()) : nullptr;
  ASSERT_NE(cellar, nullptr);
  ui.fileAnswers = {TempPath("Cellar.mpd").string()};
  platform::qt::RouteCommand(cellar, CM_FILESAVEAS);
  ASSERT_TRUE(fs::is_regular_file(TempPath("Cellar.mpd")));
  fs::copy_file(TempPath("Cellar.mpd"), keep, fs::copy_options::overwrite_existing);
  ExpectRefused(
      [this, cellar] {
        Activate(cellar);
        platform::qt::RouteCommand(cellar, CM_FILESAVEAS);
      },
      {}, {}, keep, "the map of the dungeon Keep of the campaign Saga");

  const std::string notes = TempPath("Notes.rtf").string();
  std::ofstream(notes) << "{\\rtf1 Notes of the game}";
  TRichEdFrame* rich = app->Client()->OpenRtfFile(notes);
  ASSERT_NE(rich, nullptr);
  ExpectRefused(
      [this, rich] {
        Activate(rich);
        rich->RichEdit()->SaveAs();
      },
      {}, {}, report, "the weather report of the campaign Saga");

  // The map's own window writes its own file.
  app->Client()->OpenMapFile(keep);
  sub = app->Client()->activeSubWindow();
  auto* keepWindow = sub ? dynamic_cast<dungeons::TMapMDIChild*>(sub->widget()) : nullptr;
  ASSERT_NE(keepWindow, nullptr);
  ASSERT_NE(keepWindow, cellar);
  ui.Reset();
  ui.fileAnswers = {keep};
  platform::qt::RouteCommand(keepWindow, CM_FILESAVEAS);
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty()) << ui.CallsOf("MessageBox").front().text;
  EXPECT_EQ(keepWindow->Document().GetDocPath(), fs::path(keep));
}
