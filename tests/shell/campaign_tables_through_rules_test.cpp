// A campaign whose dungeon and encounter group roll on a table of the user's own
// rules, open while rules without that table are loaded and opened again under
// them: the links are kept by name and saved as they were, the Missing Records
// box names the table and the campaign, and rules with the table give it back.
#include <QMdiSubWindow>
#include <filesystem>
#include <string>
#include <vector>

#include "campaign/campaign.h"
#include "campaign/ui/campaign_window.h"
#include "resources/command_ids.h"
#include "rules/config_data.h"
#include "shell/mdi_client.h"
#include "tests/support_ui/shell_fixture.h"

using namespace resources;
namespace fs = std::filesystem;

namespace {

class CampaignTablesThroughRulesTest : public ShellTest {
 protected:
  std::vector<std::string> MissingRecordsBoxes() const {
    std::vector<std::string> texts;
    for (const auto& box : ui.CallsOf("MessageBox"))
      if (box.caption == "Missing Records") texts.push_back(box.text);
    return texts;
  }
  static int Count(const std::string& text, const std::string& part) {
    int found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
    return found;
  }
  void Activate(TCampaignMDIChild* window) {
    app->Client()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window->parentWidget()));
  }
};

}  // namespace

TEST_F(CampaignTablesThroughRulesTest, ADungeonsAndAGroupsTableTheRulesLackIsKeptSavedAndNamed) {
  Start(true);
  fs::create_directories(TempPath("Campaigns"));
  // The user's own rules: the shipped ones with a table of their own.
  RGEncounterTable bog;
  bog.name = "Bog Table";
  gConfigData->EncounterTables.push_back(bog);
  gConfigData->MarkChanged("Encounter Tables");

  Run(CM_NEWCAMPAIGN);
  TCampaignMDIChild* window = ActiveEditor();
  ASSERT_NE(window, nullptr);
  Campaign& fen = *window->Editor().EditedCampaign;
  fen.Name = "Fen";
  ASSERT_TRUE(fen.AddDungeon("Sunken Crypt"));
  fen.Dungeons.items.back().SetEncounterTable(gConfigData->FindEncounterTable("Bog Table"));
  fen.EncounterGroups.Add(RGAdventureEncounters()).SetTable(gConfigData->FindEncounterTable("Bog Table"));
  const fs::path path = TempPath("Campaigns/Fen.XML");
  ui.fileAnswers = {path.string()};
  ui.answers = {platform::IDNO};  // the rules are not saved
  Run(CM_FILESAVE);
  ASSERT_EQ(Count(ReadBytes(path), "Encounter-Table=\"Bog Table\""), 2);

  // Load 3.5 Rules, their edit not saved: the shipped rules lack the table.
  ui.Reset();
  ui.answers = {platform::IDNO};
  Run(CM_RULES35);
  ASSERT_EQ(gConfigData->FindEncounterTable("Bog Table"), nullptr);
  std::vector<std::string> told = MissingRecordsBoxes();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("these campaigns hold"), std::string::npos) << told[0];
  EXPECT_NE(told[0].find("\nFen - Fen.XML: encounter table \"Bog Table\""), std::string::npos) << told[0];

  // Ctrl+S writes the links as they were.
  ui.Reset();
  Activate(window);
  Run(CM_FILESAVE);
  EXPECT_EQ(Count(ReadBytes(path), "Encounter-Table=\"Bog Table\""), 2);
  EXPECT_EQ(Count(ReadBytes(path), "Encounter-Table=\"None\""), 0);
  // Loaded again, the same rules say nothing new.
  ui.Reset();
  Run(CM_RULES35);
  EXPECT_TRUE(MissingRecordsBoxes().empty());

  // Opened under rules that lack it: said once, kept.
  window->parentWidget()->close();
  ui.Reset();
  app->Client()->OpenFile(path.string());
  TCampaignMDIChild* opened = ActiveEditor();
  ASSERT_NE(opened, nullptr);
  told = MissingRecordsBoxes();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("Fen - Fen.XML: encounter table \"Bog Table\""), std::string::npos) << told[0];

  // Rules that have it: the dungeon and the group roll on it again.
  gConfigData->EncounterTables.push_back(bog);
  const Campaign& again = *opened->Editor().EditedCampaign;
  ASSERT_EQ(again.Dungeons.Count(), 1);
  EXPECT_EQ(again.Dungeons.items[0].EncounterTable(), gConfigData->FindEncounterTable("Bog Table"));
  ASSERT_EQ(again.EncounterGroups.Count(), 1);
  EXPECT_EQ(again.EncounterGroups.Groups[0].Table(), gConfigData->FindEncounterTable("Bog Table"));
}
