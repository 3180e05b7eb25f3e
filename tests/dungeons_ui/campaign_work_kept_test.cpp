// A game master's campaign work as the program keeps it: an encounter group
// whose treasure was rolled on its page, a dungeon of level 3 with ten
// generated rooms (one generated again), the weather and a community, saved,
// closed and opened again with every roll, number and name as shown before.
#include <QListWidget>
#include <QMdiSubWindow>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "campaign/ui/population_edit.h"
#include "campaign/ui/weather_edit.h"
#include "controls/buttons.h"
#include "controls/drop_down_box.h"
#include "controls/rich_display.h"
#include "controls/spinners.h"
#include "controls/up_down.h"
#include "dungeons/ui/dungeon_page.h"
#include "dungeons/ui/dungeon_treasure_page.h"
#include "generators/communities.h"
#include "rules/program_folders.h"
#include "shell/rich_text_window.h"
#include "tests/dungeons_ui/dungeon_encounter_window_fixture.h"

namespace {

namespace fs = std::filesystem;

class CampaignWorkKeptTest : public DungeonEncounterWindowTest {
 protected:
  RGAdventureEncounters& Group() { return *Campaign().EncounterGroups.At(0); }

  // What the campaign shows: its tree, its dungeon with every room's report,
  // its encounter group with every encounter's own treasure, and its
  // communities.
  std::string WhatIsShown() {
    std::string shown;
    ShowItems(Tree().Root(), 0, shown);
    ::Dungeon& dungeon = Dungeon();
    shown += "level " + std::to_string(dungeon.GetLevel()) + ", table " + dungeon.encounterTableName + "\n";
    for (const DungeonRoom& room : dungeon.rooms)
      shown += room.name + ": number " + std::to_string(room.number) + ", level " + std::to_string(room.level) + "\n";
    shown += dungeon.RtfText();
    shown += Group().RtfText();
    for (const AdventureEncounter& encounter : Group().Encounters) {
      shown += encounter.Name + " treasure:";
      if (encounter.Treasure)
        for (const std::string& line : encounter.Treasure->PurseLines()) shown += " " + line;
      shown += "\n";
    }
    for (const RGPopulation& community : Campaign().Communities.Communities)
      shown += community.Name + ": " + community.Describe("|") + "\n";
    return shown;
  }

  static void ShowItems(RGTreeItem* item, int depth, std::string& out) {
    for (RGTreeItem* child = item->FirstChild(); child; child = child->NextSibling()) {
      out += std::string(static_cast<std::size_t>(depth) * 2, ' ') + child->Label() + "\n";
      ShowItems(child, depth + 1, out);
    }
  }

  // The rich-text windows open in the program, by their text.
  std::vector<QString> RichTextWindows() const {
    std::vector<QString> texts;
    for (QMdiSubWindow* sub : app->Client()->subWindowList())
      if (auto* frame = dynamic_cast<TRichEdFrame*>(sub->widget()); frame && frame->RichEdit())
        texts.push_back(frame->RichEdit()->toPlainText());
    return texts;
  }

  // The campaign window's frame in the program's client area.
  QMdiSubWindow* CampaignFrame() const {
    for (QMdiSubWindow* sub : app->Client()->subWindowList())
      if (sub->widget() == window) return sub;
    return nullptr;
  }

  std::set<std::string> CreaturesOfTable(const std::string& name) {
    std::set<std::string> creatures;
    const RGEncounterTable* table = gConfigData->FindEncounterTable(name);
    EXPECT_NE(table, nullptr) << name;
    if (!table) return creatures;
    for (const EncounterData& entry : table->entries)
      for (const MonsterData& line : entry.monsters) creatures.insert(line.name);
    return creatures;
  }
};

TEST_F(CampaignWorkKeptTest, ACampaignSurvivesSaveCloseAndReopenAsItWasShown) {
  OpenCampaignWithDungeon();

  // The dungeon at level 3 takes the level-3 table; its ten rooms are generated
  // at that level, and the fifth once more on its own.
  ASSERT_TRUE(Click(Item("New Dungeon")));
  auto* dungeonPage = Shown<RGDungeonPage>("DungeonPage");
  ASSERT_NE(dungeonPage, nullptr);
  for (int i = 0; i < 2; ++i)
    QTest::mouseClick(dungeonPage->LevelSpinner()->UpDown()->UpArrow(), Qt::LeftButton);
  ASSERT_EQ(Dungeon().GetLevel(), 3);
  EXPECT_EQ(Dungeon().encounterTableName, "Underground EL 3");
  Command("New Dungeon", CM_TREEADDITEM);  // "Generate this dungeon randomly"
  ASSERT_TRUE(Click(RoomItem(4)));
  Command("Room 5", CM_TREEADDITEM);  // "Re-Generate this Room"
  ASSERT_EQ(Dungeon().GetRoomCount(), 10);
  const std::set<std::string> levelThree = CreaturesOfTable("Underground EL 3");
  int encounters = 0;
  for (int i = 0; i < 10; ++i) {
    const DungeonRoom& room = Dungeon().rooms[static_cast<std::size_t>(i)];
    EXPECT_EQ(room.number, i);
    EXPECT_EQ(room.name, "Room " + std::to_string(i + 1));
    EXPECT_EQ(RoomItem(i)->Label(), room.name);
    EXPECT_EQ(room.level, 3);
    if (!room.encounter.rolled) continue;
    ++encounters;
    for (const MonsterData& line : room.encounter.monsters) EXPECT_EQ(levelThree.count(line.name), 1u) << line.name;
  }
  EXPECT_GT(encounters, 0);

  // An encounter group rolled from the level-3 table; the first encounter's
  // treasure rolled on its page: 200 gp (d% 50 is gold at level 3, 1d4 x 100 gp
  // with a 2), no goods, no items.
  Command("Locales", CM_TREEADDITEM);
  ASSERT_TRUE(Click(Item("New Encounter Group")));
  ASSERT_NE(Shown<RGDungeonPage>("DungeonPage"), nullptr);
  const auto& tables = gConfigData->EncounterTables;
  int levelThreeTable = -1;
  for (int i = 0; i < static_cast<int>(tables.size()); ++i)
    if (tables[static_cast<std::size_t>(i)].name == "Underground EL 3") levelThreeTable = i;
  ui.pickAnswers = {levelThreeTable};
  dungeonPage->CmSelectTable();
  ASSERT_EQ(Group().Level, 3);
  Command("New Encounter Group", CM_TREEADDITEM);  // "Reroll this group"
  ASSERT_EQ(Group().Count(), 5);
  // The monsters met set an encounter's own treasure level; this one's is made
  // 3 so that the dice below fall on that row.
  AdventureEncounter& met = *Group().At(0);
  met.treasureLevel = 3;
  if (met.Treasure) met.Treasure->level = 3;
  ASSERT_TRUE(Click(ChildOfKind(Item("Encounter #1"), NK_TREASURE)));
  auto* treasurePage = Shown<RGDungeonTreasurePage>("RoomTreasurePage");
  ASSERT_NE(treasurePage, nullptr);
  EXPECT_EQ(treasurePage->LevelSpinner()->Value(), 3);
  ScriptDice(100, {50, 2, 1, 1});
  QTest::mouseClick(treasurePage->Button(RGDungeonTreasurePage::kRollId), Qt::LeftButton);
  ASSERT_NE(Group().At(0)->Treasure, nullptr);
  EXPECT_EQ(Group().At(0)->Treasure->coins.GetTotalValue(), 20000);
  const QString treasureShown = treasurePage->CoinsList()->item(0)->text();
  // The group's rich-text export shows it, as the saved campaign does.
  EXPECT_NE(Group().RtfText().find(treasureShown.toStdString() + " \\par"), std::string::npos);

  // A week of summer weather, opened in a rich-text window when offered.
  ASSERT_TRUE(Click(Item("Weather")));
  auto* weather = Shown<RGWeatherEdit>("WeatherEdit");
  ASSERT_NE(weather, nullptr);
  ui.Reset();
  ui.choiceAnswers = {12, 13, 12};
  ui.answers = {platform::IDNO, platform::IDNO, platform::IDYES};
  ui.pickAnswers = {6};
  QTest::mouseClick(weather->GenerateButton(), Qt::LeftButton);
  const fs::path report = weather->ReportPath();
  EXPECT_EQ(report.parent_path(), fs::path(GetExportsFolder()));
  ASSERT_TRUE(fs::is_regular_file(report));
  const QString weatherShown = weather->Display()->toPlainText();
  EXPECT_TRUE(weatherShown.contains(QStringLiteral("Temperate Weather for 7 days in the middle of Summer")))
      << weatherShown.toStdString();
  const std::vector<QString> opened = RichTextWindows();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], weatherShown);

  // A community named at random, its tree item with it, generated from the
  // shipped tables.
  Command("Communities", CM_TREEADDITEM);
  ASSERT_TRUE(Click(Item("New Community")));
  auto* community = Shown<RGPopulationEdit>("PopulationEdit");
  ASSERT_NE(community, nullptr);
  community->CmRandom();
  const std::string name = community->Community()->Name;
  ASSERT_NE(name, "New Community");
  EXPECT_EQ(Tree().Selected()->Label(), name);
  community->ClassList()->setCurrentIndex(0);
  community->RaceList()->setCurrentIndex(0);
  Choose(*community->SizeList(), 2);
  community->CmGenerate();
  ASSERT_FALSE(community->Community()->Rolls.empty());

  // Saved, closed, opened again.
  const std::string before = WhatIsShown();
  const fs::path file = TempPath("Kept.XML");
  ui.Reset();
  ui.fileAnswers = {file.string()};
  ui.answers = {platform::IDNO};  // the configuration's changes are not saved with it
  window->CmSave();
  ASSERT_TRUE(fs::is_regular_file(file));
  QMdiSubWindow* frame = CampaignFrame();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(frame->close());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  window = nullptr;
  for (QMdiSubWindow* sub : app->Client()->subWindowList())
    ASSERT_EQ(dynamic_cast<TCampaignMDIChild*>(sub->widget()), nullptr) << "the campaign window is closed";
  app->Client()->OpenFile(file.string());
  window = ActiveEditor();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(WhatIsShown(), before);

  // The pages show what they showed.
  ASSERT_TRUE(Click(ChildOfKind(Item("Encounter #1"), NK_TREASURE)));
  treasurePage = Shown<RGDungeonTreasurePage>("RoomTreasurePage");
  ASSERT_NE(treasurePage, nullptr);
  ASSERT_EQ(treasurePage->CoinsList()->count(), 1);
  EXPECT_EQ(treasurePage->CoinsList()->item(0)->text(), treasureShown);
  ASSERT_TRUE(Click(Item("Weather")));
  weather = Shown<RGWeatherEdit>("WeatherEdit");
  ASSERT_NE(weather, nullptr);
  EXPECT_EQ(weather->Display()->toPlainText(), weatherShown);
}

}  // namespace
