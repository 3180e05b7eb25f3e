// The encounter entry page, the monster line page and the creature type page
// with its grid, in the creature information window of the running program.
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMimeData>
#include <QPlainTextEdit>

#include "controls/command_menu.h"
#include "controls/data_edit.h"
#include "controls/drop_down_box.h"
#include "controls/list_editors.h"
#include "controls/list_window.h"
#include "controls/spinners.h"
#include "controls/up_down.h"
#include "creatures/encounter_tables.h"
#include "creatures/ui/creature_type_grid.h"
#include "creatures/ui/creature_type_page.h"
#include "creatures/ui/encounter_page.h"
#include "creatures/ui/monster_line_page.h"
#include "platform/qt/command_actions.h"
#include "tests/creatures_ui/creature_window_fixture.h"

namespace {

class EncounterPagesTest : public CreatureWindowTest {
 protected:
  // Starts the program with a table "Test Table" of three entries of weights 2, 3 and 4.
  void OpenWithTable() {
    Start();
    RGEncounterTable table;
    table.name = "Test Table";
    for (int weight : {2, 3, 4}) {
      EncounterData& entry = table.AddDefaultEntry();
      entry.weight = weight;
      entry.AddNewMonster().name = "Goblin";
    }
    table.entries[1].encounterLevel = 5;
    table.entries[1].treasureLevel = 8;
    table.entries[1].treasurePercent = 50;
    table.entries[2].treasurePercent = 35;
    gConfigData->EncounterTables.push_back(table);
    gConfigData->Changed = false;
    app->MainWindow()->Actions().Run(resources::CM_EDITCREATURES);
    QMdiSubWindow* sub = app->Client()->activeSubWindow();
    window = sub ? dynamic_cast<TCampaignMDIChild*>(sub->widget()) : nullptr;
    ASSERT_NE(window, nullptr);
    tableItem = Item("Test Table");
    ASSERT_NE(tableItem, nullptr);
  }
  RGEncounterTable& Table() { return gConfigData->EncounterTables.back(); }
  RGEncounterPage* EntryPage(int position) {
    if (!Click(tableItem->Child(position))) return nullptr;
    return Shown<RGEncounterPage>("EncounterPage");
  }
  RGTreeItem* tableItem = nullptr;
};

TEST_F(EncounterPagesTest, TheEntryPageShowsAndStoresTheEntry) {
  OpenWithTable();
  EXPECT_EQ(tableItem->Child(2)->Label(), "6-9");
  RGEncounterPage* page = EntryPage(1);
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(gConfigData->Changed);  // showing is no change
  EXPECT_EQ(page->TreasurePlus()->Value(), 3);
  EXPECT_EQ(page->EncounterLevel()->Value(), 5);
  EXPECT_EQ(page->TreasureBox()->currentText(), QStringLiteral("50%"));
  EXPECT_EQ(page->TreasurePlus()->Mode(), 0);
  EXPECT_TRUE(page->TreasurePlus()->UpDown()->isEnabled());

  // The level goes up; the treasure level stays, so the modifier shown next time is 2.
  QTest::mouseClick(page->EncounterLevel()->UpDown()->UpArrow(), Qt::LeftButton);
  EXPECT_EQ(Table().entries[1].encounterLevel, 6);
  EXPECT_EQ(Table().entries[1].treasureLevel, 8);
  EXPECT_TRUE(gConfigData->Changed);
  // A new weight renumbers the ranges of the entries after it.
  QTest::mouseClick(page->Weight()->UpDown()->UpArrow(), Qt::LeftButton);
  EXPECT_EQ(Table().entries[1].weight, 4);
  EXPECT_EQ(tableItem->Child(1)->Label(), "3-6");
  EXPECT_EQ(tableItem->Child(2)->Label(), "7-10");

  ASSERT_EQ(EntryPage(2), page);
  gConfigData->Changed = false;
  ASSERT_EQ(EntryPage(1), page);
  EXPECT_EQ(page->TreasurePlus()->Value(), 2);
  EXPECT_FALSE(gConfigData->Changed);

  // 35 % is none of the choices: "None", the modifier read only, the value kept.
  ASSERT_EQ(EntryPage(2), page);
  EXPECT_EQ(page->TreasureBox()->currentText(), QStringLiteral("None"));
  EXPECT_FALSE(page->TreasurePlus()->UpDown()->isEnabled());
  EXPECT_EQ(Table().entries[2].treasurePercent, 35);
  page->TreasureBox()->setCurrentIndex(1);
  page->EvComboCloseUp();
  EXPECT_EQ(Table().entries[2].treasurePercent, -1);
  page->RoleBox()->setCurrentIndex(2);
  page->EvComboCloseUp();
  EXPECT_EQ(Table().entries[2].role, 2);

  page->Notes()->setFocus();
  page->Notes()->selectAll();
  QTest::keyClicks(page->Notes(), QStringLiteral("Ambush"));
  EXPECT_EQ(Table().entries[2].notes, "Ambush");
}

// Edit > Paste in an entry's notes: offered while the clipboard holds text and
// pasting it into the entry, as Ctrl+V does; greyed with an empty clipboard,
// which pastes nothing and changes nothing when the command comes all the same.
TEST_F(EncounterPagesTest, EditPasteInTheNotesPastesWhatTheClipboardHolds) {
  OpenWithTable();
  app->MainWindow()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(app->MainWindow()));
  RGEncounterPage* page = EntryPage(0);
  ASSERT_NE(page, nullptr);
  page->Notes()->setFocus();
  page->Notes()->selectAll();
  QTest::keyClicks(page->Notes(), QStringLiteral("Ambush at the ford"));
  page->Notes()->moveCursor(QTextCursor::End);
  gConfigData->Changed = false;
  platform::qt::CommandActions& actions = app->MainWindow()->Actions();
  auto offered = [&actions](int command) {
    actions.RefreshAll();
    return actions.Action(command)->isEnabled();
  };

  QGuiApplication::clipboard()->setText(QStringLiteral(", at dusk"));
  EXPECT_TRUE(offered(resources::CM_EDITPASTE));
  EXPECT_FALSE(offered(resources::CM_EDITCOPY)) << "nothing is selected";
  ASSERT_TRUE(actions.Run(resources::CM_EDITPASTE));
  EXPECT_EQ(Table().entries[0].notes, "Ambush at the ford, at dusk");
  EXPECT_TRUE(gConfigData->Changed);

  QGuiApplication::clipboard()->setMimeData(new QMimeData);
  gConfigData->Changed = false;
  EXPECT_FALSE(offered(resources::CM_EDITPASTE));
  actions.Run(resources::CM_EDITPASTE);
  EXPECT_EQ(Table().entries[0].notes, "Ambush at the ford, at dusk");
  EXPECT_FALSE(gConfigData->Changed);
  page->Notes()->selectAll();
  EXPECT_TRUE(offered(resources::CM_EDITCOPY));
  QGuiApplication::clipboard()->clear();
}

TEST_F(EncounterPagesTest, TheMonsterLinePageRenamesTheTreeAtEveryKeystroke) {
  OpenWithTable();
  RGTreeItem* lineItem = tableItem->Child(0)->Child(0);
  ASSERT_TRUE(Click(lineItem));
  auto* page = Shown<RGMonsterTablePage>("MonsterTablePage");
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(gConfigData->Changed);
  MonsterData& line = Table().entries[0].monsters[0];
  EXPECT_EQ(page->Line(), &line);
  EXPECT_EQ(page->NameEdit()->GetText(), QStringLiteral("Goblin"));

  QLineEdit* field = page->NameEdit()->Field();
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, QStringLiteral("Orc"));
  EXPECT_EQ(line.name, "Orc");
  EXPECT_EQ(lineItem->Label(), "Orc");
  EXPECT_TRUE(gConfigData->Changed);
  // A line just added takes the orc's CR 1/2 and its number at EL 1, 1d3+1, and shows them.
  EXPECT_EQ(line.challengeRating, 5);
  EXPECT_EQ(page->DiceSides()->Value(), 3);
  EXPECT_EQ(page->Bonus()->Value(), 1);
  QTest::mouseClick(page->DiceSides()->UpDown()->UpArrow(), Qt::LeftButton);
  EXPECT_EQ(line.diceSides, 4);
  QTest::mouseClick(page->Bonus()->UpDown()->UpArrow(), Qt::LeftButton);
  EXPECT_EQ(line.modifier, 2);
  // Chosen now: typed on, the line keeps the user's figures.
  QTest::keyClicks(field, QStringLiteral(" Zombie"));
  EXPECT_EQ(line.diceSides, 4);
  EXPECT_EQ(line.challengeRating, 5);
}

TEST_F(EncounterPagesTest, TheCreatureTypeGridEditsSortsAndGrows) {
  OpenWithTable();
  ASSERT_TRUE(Click(ItemOfKind(NK_CREATURE_TYPES)));
  auto* page = Shown<RGCreatureTypePage>("CreatureTypePage");
  ASSERT_NE(page, nullptr);
  RGCreatureTypeGrid& grid = *page->Grid();
  controls::RGListWindow& list = *grid.List();
  const std::vector<std::pair<std::string, int>> columns = {{"Creature Type", 150}, {"Base Attack", 75},
                                                            {"Hit Dice", 75},       {"Fort", 50},
                                                            {"Refl", 50},           {"Will", 50},
                                                            {"Base Skills", 125},   {"Bonus Skills", 75}};
  ASSERT_EQ(list.ColumnCount(), 8);
  for (int c = 0; c < 8; ++c) {
    EXPECT_EQ(list.headerItem()->text(c).toStdString(), columns[c].first);
    EXPECT_EQ(list.ColumnWidth(c), columns[c].second);
  }
  RGCreatureTypes& types = gConfigData->CreatureTypes;
  ASSERT_EQ(list.RowCount(), types.Count());
  EXPECT_EQ(list.GetCellText(4, 2), "d12");
  EXPECT_EQ(list.GetCellText(4, 3), "Good");

  std::string good = "good";
  controls::SendEndLabelEdit(&list, 4, 3, &good);
  EXPECT_EQ(types.At(4)->goodFort, 0);  // only an upper-case G is good
  std::string tens = "d10", ones = "d1", fours = "d4", none;
  controls::SendEndLabelEdit(&list, 0, 2, &tens);
  EXPECT_EQ(types.At(0)->hitDie, 10);
  controls::SendEndLabelEdit(&list, 0, 2, &ones);
  EXPECT_EQ(types.At(0)->hitDie, 12);
  controls::SendEndLabelEdit(&list, 0, 2, &fours);
  EXPECT_EQ(types.At(0)->hitDie, 0);
  controls::SendEndLabelEdit(&list, 0, 2, &none);
  EXPECT_EQ(types.At(0)->hitDie, 8);
  std::string nonsense = "As a wizard, roughly";
  controls::SendEndLabelEdit(&list, 0, 1, &nonsense);
  EXPECT_EQ(types.At(0)->baseAttack, -1);
  grid.Refresh();
  EXPECT_EQ(list.GetCellText(0, 1), "--");
  EXPECT_TRUE(gConfigData->Changed);

  // Two clicks on "Base Attack" give the rows in the reverse order.
  QHeaderView* header = list.header();
  emit header->sectionClicked(1);
  std::vector<std::string> first;
  for (int r = 0; r < list.RowCount(); ++r) first.push_back(list.GetCellText(r, 1));
  EXPECT_EQ(first.front(), "Total HD x 1/2 (As wizard)");
  emit header->sectionClicked(1);
  std::vector<std::string> second;
  for (int r = 0; r < list.RowCount(); ++r) second.push_back(list.GetCellText(r, 1));
  EXPECT_EQ(second.front(), "--");
  EXPECT_EQ(second.back(), "Total HD x 1/2 (As wizard)");
  // Edits of a sorted grid go to the type of the row's name.
  const int row = static_cast<int>(std::find(second.begin(), second.end(), "Total HD (As fighter)") - second.begin());
  const std::string typeName = list.GetCellText(row, 0);
  std::string bad = "Bad";
  controls::SendEndLabelEdit(&list, row, 5, &bad);
  EXPECT_EQ(types.At(types.FindByName(typeName))->goodWill, 0);

  const int before = types.Count();
  // The grid's menu item, twice.
  QAction* add = controls::FindCommand(grid.PopupMenu(), RGCreatureTypeGrid::kAddCreatureTypeCommand);
  ASSERT_NE(add, nullptr);
  EXPECT_EQ(add->text(), QStringLiteral("Add new Creature Type"));
  add->trigger();
  add->trigger();
  EXPECT_EQ(types.Count(), before + 2);
  EXPECT_EQ(types.At(before)->name, "New Creature Type");
  EXPECT_EQ(types.At(before + 1)->name, "New Creature Type");
  EXPECT_EQ(list.RowCount(), before + 2);
}

}  // namespace
