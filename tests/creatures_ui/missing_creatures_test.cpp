// An encounter table that names a creature the creature file lacks
// ("Hippogrif", where the file has the Hippogriff): the import of the table,
// its page and the roll of an encounter group on it name the creature, and the
// roll leaves its line unrolled rather than take another creature's figures.
#include <QLabel>
#include <fstream>
#include <string>

#include "campaign/campaign.h"
#include "campaign/tree_menus.h"
#include "controls/buttons.h"
#include "creatures/encounter_tables.h"
#include "creatures/ui/encounter_table_page.h"
#include "platform/qt/command_router.h"
#include "tests/creatures_ui/creature_window_fixture.h"

namespace {

class MissingCreaturesTest : public CreatureWindowTest {
 protected:
  std::vector<std::string> Boxes(const char* caption) const {
    std::vector<std::string> texts;
    for (const auto& call : ui.CallsOf("MessageBox"))
      if (call.caption == caption) texts.push_back(call.text);
    return texts;
  }
};

TEST_F(MissingCreaturesTest, TheImportTheTablePageAndTheRollNameACreatureTheFileLacks) {
  Start();
  ASSERT_NE(CreatureDatabase, nullptr);
  // One table of EL 3 rolled on a d5: its one entry (weight 5) is always met.
  const std::string file = TempPath("Hills.VMC").string();
  std::ofstream(file, std::ios::binary)
      << "<import config>\r\n<encounter table>\r\nHippogrif Hills\r\n3 5 0 0 25\r\n<encounter>\r\n3 5 0 0 3\r\n"
         "<monsters>\r\nHippogrif\r\n7 1 2 0 0\r\nOgre\r\n8 1 1 0 0\r\n<\\monsters>\r\n<\\encounter table>\r\n"
         "<\\endfile>\r\n";
  ui.answers = {platform::IDYES};  // Yes: the table goes straight into the loaded rules
  ui.fileAnswers = {file};
  Run(resources::CM_IMPORTCONFIG);
  RGEncounterTable* hills = gConfigData->FindEncounterTable("Hippogrif Hills");
  ASSERT_NE(hills, nullptr);
  EXPECT_EQ(Boxes("Missing Creatures"),
            std::vector<std::string>{"Not in the creature file: Hippogrif.\r\nTheir lines will not be rolled."});

  // The table's page.
  ui.Reset();
  Run(resources::CM_EDITCREATURES);
  window = ActiveEditor();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(Click(Item("Hippogrif Hills")));
  auto* page = Shown<RGEncounterTablePage>("EncounterTablePage");
  ASSERT_NE(page, nullptr);
  std::vector<std::string> notes;
  for (const QLabel* label : page->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
    if (label->isVisible() && !label->text().isEmpty()) notes.push_back(label->text().toStdString());
  EXPECT_EQ(notes, std::vector<std::string>{"Not in the creature file: Hippogrif."});

  // An encounter group rolled on it: the ogres are rolled, the Hippogrif line is not.
  Run(resources::CM_NEWCAMPAIGN);
  window = ActiveEditor();
  ASSERT_NE(window, nullptr);
  Tree().Select(Item("Locales"));
  platform::qt::RouteCommand(window->Tree(), CM_TREEADDITEM);
  Campaign& campaign = *window->EditedCampaign();
  ASSERT_EQ(campaign.EncounterGroups.Count(), 1);
  RGAdventureEncounters& group = *campaign.EncounterGroups.At(0);
  group.SetTable(hills);
  group.Level = 3;
  ui.calls.clear();
  Tree().Select(Item(group.Name));
  platform::qt::RouteCommand(window->Tree(), CM_TREEADDITEM);  // "Generate encounters"
  ASSERT_FALSE(group.Encounters.empty());
  for (const AdventureEncounter& encounter : group.Encounters) {
    ASSERT_EQ(encounter.monsters.size(), 2u);
    EXPECT_EQ(encounter.monsters[0].number, 0);
    EXPECT_GE(encounter.monsters[1].number, 1);
  }
  EXPECT_EQ(Boxes("Missing Creatures"),
            std::vector<std::string>{"Not in the creature file: Hippogrif.\r\nTheir lines were not rolled."});

  // A dungeon whose rooms are rolled on it says the same, once.
  ASSERT_TRUE(campaign.AddDungeon("Hippogrif Den"));
  Dungeon& den = campaign.Dungeons.items.back();
  den.encounterTableName = "Hippogrif Hills";
  den.SetLevel(3);
  window->Editor().Tree.FillDungeons(window->Editor().FindRootOfKind(NK_DUNGEONS));
  ui.calls.clear();
  ASSERT_TRUE(Click(Item("Hippogrif Den")));
  platform::qt::RouteCommand(window->Tree(), CM_TREEADDITEM);  // "Generate rooms"
  // Every room that meets monsters meets the table's one encounter.
  bool met = false;
  for (int i = 0; i < den.GetRoomCount(); ++i)
    for (const MonsterData& line : den.GetRoom(i)->encounter.monsters) met = met || line.name == "Hippogrif";
  ASSERT_TRUE(met);
  EXPECT_EQ(Boxes("Missing Creatures"),
            std::vector<std::string>{"Not in the creature file: Hippogrif.\r\nTheir lines were not rolled."});
}

}  // namespace
