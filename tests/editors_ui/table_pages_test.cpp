// The random table, table group and chart pages in the configuration editor window.
#include <QLineEdit>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "controls/command_menu.h"
#include "controls/data_edit.h"
#include "controls/spinners.h"
#include "editors/ui/chart_page.h"
#include "editors/ui/table_group_page.h"
#include "editors/ui/table_page.h"
#include "generators/charts.h"
#include "generators/random_tables.h"
#include "rules/class_data.h"
#include "tests/campaign_ui/window_fixture.h"
#include "tests/support_ui/grid_commands.h"

namespace {

// Mode numbers handed to Open: with kTableMode the tree shows the group Wilds, its table Wandering
// and the chart Prices, and kSpellMode is the mode in which the spell chart Spell List is reached.
constexpr int kTableMode = 3;
constexpr int kSpellMode = 5;

// Reads one column of every row in the order the grid shows them, so a test can compare a whole
// column after ranges shift or rows sort.
std::vector<std::string> ColumnTexts(controls::RGGridControl& grid, int column) {
  std::vector<std::string> texts;
  for (int row = 0; row < grid.List()->RowCount(); ++row) texts.push_back(grid.List()->GetCellText(row, column));
  return texts;
}

// Each test starts with one table group, Wilds, holding the empty table Wandering, and one chart,
// Prices. Table() and Charts[0] take the first group and the first chart, so they name these
// records only while the configuration held none before SetUp.
class TablePagesTest : public CampaignWindowTest {
 protected:
  void SetUp() override {
    // The base SetUp runs first because gConfigData must already exist when the records below are
    // appended.
    CampaignWindowTest::SetUp();
    RGTableGroup group;
    group.Name = "Wilds";
    RGTableClass table;
    table.Name = "Wandering";
    group.Tables.push_back(table);
    gConfigData->Tables.Groups.push_back(group);
    RGChart chart;
    chart.Name = "Prices";
    gConfigData->Charts.Items.push_back(chart);
  }

  // A reference into the groups vector, so it stays good only while no group or table is added to
  // or removed from it.
  RGTableClass& Table() { return gConfigData->Tables.Groups[0].Tables[0]; }

  // Opens the table mode and clicks the table's tree item, then fetches the page the host shows
  // for it; EXPECT rather than ASSERT is used because the helper returns a value.
  RGTablePage& TablePage() {
    Open(kTableMode);
    EXPECT_TRUE(Click("Wandering"));
    auto* page = dynamic_cast<RGTablePage*>(window->PageHost()->Page("TablePage"));
    EXPECT_NE(page, nullptr);
    return *page;
  }

  RGChartPage& ChartPage(const std::string& label) {
    EXPECT_TRUE(Click(label));
    auto* page = dynamic_cast<RGChartPage*>(window->PageHost()->Page("ChartPage"));
    EXPECT_NE(page, nullptr);
    return *page;
  }
};

// Ranges are cumulative: each entry starts one past the previous entry's end, the first at Start +
// 1.
TEST_F(TablePagesTest, RangesFollowTheWidthsAndTheStart) {
  RGTablePage& page = TablePage();
  ASSERT_TRUE(page.isVisible());
  EXPECT_EQ(page.Table(), &Table());
  EXPECT_EQ(page.Spinner(RGTablePage::kDiceId)->Value(), 1);
  EXPECT_EQ(page.Spinner(RGTablePage::kSidesId)->Value(), 100);
  EXPECT_EQ(page.Spinner(RGTablePage::kModifierId)->Value(), 0);
  EXPECT_EQ(page.Spinner(RGTablePage::kStartId)->Value(), 0);
  // Showing a table stores its dice back, which changes nothing.
  EXPECT_FALSE(gConfigData->Changed);

  RGTableGrid& grid = *page.Grid();
  for (int i = 0; i < 6; ++i) ChooseGridCommand(grid, RGTableGrid::kAddRollCommand);
  EXPECT_EQ(ColumnTexts(grid, 0), (std::vector<std::string>{"1 - 1", "2 - 2", "3 - 3", "4 - 4", "5 - 5", "6 - 6"}));
  EXPECT_EQ(grid.List()->GetCellText(0, 1), "New Table Roll");

  CommitGridCell(grid, 3, 0, "5");  // the fourth entry widens; later ranges shift by 4
  EXPECT_EQ(ColumnTexts(grid, 0), (std::vector<std::string>{"1 - 1", "2 - 2", "3 - 3", "4 - 8", "9 - 9", "10 - 10"}));
  CommitGridCell(grid, 4, 0, "0");  // an empty range
  EXPECT_EQ(grid.List()->GetCellText(4, 0), "9 - 8");
  CommitGridCell(grid, 4, 0, "");  // an empty text is a width of 1
  EXPECT_EQ(Table().Rolls[4].Weight, 1);

  // A start of 10 offsets every range by 10: the widths 1, 1, 1, 5, 1, 1 give 11, 12, 13, 14 - 18,
  // 19 and 20 - 20.
  page.Spinner(RGTablePage::kStartId)->SetValue(10, true);
  EXPECT_EQ(Table().Start, 10);
  EXPECT_EQ(grid.List()->GetCellText(0, 0), "11 - 11");
  EXPECT_EQ(grid.List()->GetCellText(5, 0), "20 - 20");

  CommitGridCell(grid, 1, 1, "Goblins");
  CommitGridCell(grid, 2, 1, "");  // an empty result is not stored
  EXPECT_EQ(Table().Rolls[1].Result, "Goblins");
  EXPECT_EQ(Table().Rolls[2].Result, "New Table Roll");
}

// The first removal has no selected row, so it only shows the message and both rolls stay; once
// row 0 is selected the removal goes through and the remaining roll is renumbered from 1.
TEST_F(TablePagesTest, RemoveWantsASelectedRoll) {
  RGTablePage& page = TablePage();
  ChooseGridCommand(*page.Grid(), RGTableGrid::kAddRollCommand);
  ChooseGridCommand(*page.Grid(), RGTableGrid::kAddRollCommand);
  ChooseGridCommand(*page.Grid(), RGTableGrid::kRemoveRollCommand);
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].text, "No selection");
  EXPECT_EQ(Table().Rolls.size(), 2u);

  page.Grid()->List()->SelectRow(0);
  ChooseGridCommand(*page.Grid(), RGTableGrid::kRemoveRollCommand);
  ASSERT_EQ(Table().Rolls.size(), 1u);
  EXPECT_EQ(page.Grid()->List()->GetCellText(0, 0), "1 - 1");
}

TEST_F(TablePagesTest, RollWritesTheChosenNumberOfTickedResults) {
  RGTablePage& page = TablePage();
  // With no rolls at all the command stops at its warning and never asks for a number or a file.
  page.CmRoll();
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].caption, "Not enough rolls");
  EXPECT_TRUE(ui.fileDialogs.empty());

  ChooseGridCommand(*page.Grid(), RGTableGrid::kAddRollCommand);
  CommitGridCell(*page.Grid(), 0, 0, "100");  // the one entry covers every roll of 1d100
  CommitGridCell(*page.Grid(), 0, 1, "Wolves");
  ui.pickAnswers = {-1};  // no number chosen: nothing more is asked
  page.CmRoll();
  EXPECT_TRUE(ui.fileDialogs.empty());

  // Picking index 4 writes five results to the chosen file, and the save dialog proposes
  // TableRolls.rtf as the file name.
  const std::string path = TempPath("rolls.rtf").string();
  ui.pickAnswers = {4};  // the fifth number, 5
  ui.fileAnswers = {path};
  page.CmRoll();
  ASSERT_EQ(ui.fileDialogs.size(), 1u);
  EXPECT_EQ(ui.fileDialogs[0].fileName, "TableRolls.rtf");
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  // Counts every occurrence, overlapping ones included, by starting each search one character past
  // the last hit.
  auto count = [&](const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.str().find(what); at != std::string::npos; at = text.str().find(what, at + 1)) ++n;
    return n;
  };
  // The single entry covers 1 to 100, so each of the five rolls lands on Wolves, and each result
  // is written with an unticked box.
  EXPECT_EQ(count("[ ] "), 5u);
  EXPECT_EQ(count("Wolves"), 5u);
}

// Typing alone leaves the group's name as it was; the name is stored, and the tree item
// relabelled, only when focus moves to the tree.
TEST_F(TablePagesTest, AGroupIsRenamedOnceTheFieldIsLeft) {
  Open(kTableMode);
  ASSERT_TRUE(Click("Wilds"));
  auto* page = dynamic_cast<RGTableGroupPage*>(window->PageHost()->Page("TableGroupPage"));
  ASSERT_NE(page, nullptr);
  QLineEdit* field = page->NameEdit()->Field();
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, QStringLiteral("Forest"));
  EXPECT_EQ(gConfigData->Tables.Groups[0].Name, "Wilds");
  window->Tree()->setFocus();
  EXPECT_EQ(gConfigData->Tables.Groups[0].Name, "Forest");
  EXPECT_NE(Item("Forest"), nullptr);
}

// A chart row with no columns has no cells to show, so the grid stays empty until columns exist;
// after two columns the one row appears with "--" in its first cell.
TEST_F(TablePagesTest, ChartRowsAppearOnceTheChartHasColumns) {
  Open(kTableMode);
  RGChartPage& page = ChartPage("Prices");
  RGChart& chart = gConfigData->Charts[0];
  RGChartGrid& grid = *page.Grid();
  ChooseGridCommand(grid, RGChartGrid::kAddRowCommand);
  EXPECT_EQ(chart.RowCount(), 1);
  EXPECT_EQ(grid.List()->RowCount(), 0);
  ChooseGridCommand(grid, RGChartGrid::kAddColumnCommand);
  ChooseGridCommand(grid, RGChartGrid::kAddColumnCommand);
  ASSERT_EQ(grid.List()->RowCount(), 1);
  EXPECT_EQ(grid.List()->GetCellText(0, 0), "--");
  EXPECT_EQ(chart.Columns[1].Name, "Column");

  // Remove this column before any click removes the last one.
  chart.Columns[0].Name = "Item";
  // The removal takes column 1, so the renamed column 0 is the one that stays.
  ChooseGridCommand(grid, RGChartGrid::kRemoveColumnCommand);
  ASSERT_EQ(chart.ColumnCount(), 1);
  EXPECT_EQ(chart.Columns[0].Name, "Item");
}

// The rope row has one cell while the chart has two columns; opening the page pads the short row
// with "Empty" in the chart itself, not only in the grid.
TEST_F(TablePagesTest, ShortChartRowsAreFilledAndOnlySortableColumnsSort) {
  RGChart& chart = gConfigData->Charts[0];
  chart.AddColumn("Item", "", 1, 0);
  chart.AddColumn("Cost", "", 0, 0);
  RGStrings b;
  b.Add("rope");
  chart.Rows.push_back(b);
  RGStrings a;
  a.Add("Axe");
  a.Add("5 gp");
  chart.Rows.push_back(a);
  Open(kTableMode);
  RGChartPage& page = ChartPage("Prices");
  RGChartGrid& grid = *page.Grid();
  EXPECT_EQ(*chart.GetCell(0, 1), "Empty");  // the chart itself is lengthened
  EXPECT_EQ(grid.List()->GetCellText(0, 1), "Empty");

  // Sorting follows each column's type: Cost was added with type 0 and does not reorder, while
  // Item, type 1, sorts descending first (rope before Axe) and ascending on the next click.
  grid.SortByColumn(1);  // type 0: no sorting
  EXPECT_EQ(ColumnTexts(grid, 0), (std::vector<std::string>{"rope", "Axe"}));
  grid.SortByColumn(0);  // the first click sorts descending
  EXPECT_EQ(ColumnTexts(grid, 0), (std::vector<std::string>{"rope", "Axe"}));
  grid.SortByColumn(0);
  EXPECT_EQ(ColumnTexts(grid, 0), (std::vector<std::string>{"Axe", "rope"}));
  // A sorted row still edits its own chart row.
  CommitGridCell(grid, 0, 1, "6 gp");
  EXPECT_EQ(*chart.GetCell(1, 1), "6 gp");
}

// The class holds two spells named Light. The rename in Prices must leave them alone, while the
// rename in the chart marked SpellChart changes only the first matching class spell.
TEST_F(TablePagesTest, RenamingASpellInTheSpellChartRenamesItInTheClasses) {
  class_data wizard("Wizard");
  wizard.Spells.AddSpell("Light", 0);
  wizard.Spells.AddSpell("Light", 0);
  gConfigData->Classes.push_back(wizard);
  RGChart spells;
  spells.Name = "Spell List";
  spells.SpellChart = 1;
  spells.AddColumn("Name", "", 1, 0);
  spells.AddRow(std::string_view("Light"));
  gConfigData->SpellCharts.Items.push_back(spells);
  RGChart& prices = gConfigData->Charts[0];
  prices.AddColumn("Name", "", 1, 0);
  prices.AddRow(std::string_view("Light"));

  Open(kTableMode);
  CommitGridCell(*ChartPage("Prices").Grid(), 0, 0, "Lamp");  // an ordinary chart touches no class
  EXPECT_EQ(gConfigData->Classes[0].Spells.Items[0].SpellName, "Light");
  Open(kSpellMode);
  CommitGridCell(*ChartPage("Spell List").Grid(), 0, 0, "Daylight");
  EXPECT_EQ(gConfigData->Classes[0].Spells.Items[0].SpellName, "Daylight");
  EXPECT_EQ(gConfigData->Classes[0].Spells.Items[1].SpellName, "Light");  // only the first
}

TEST_F(TablePagesTest, TabMovesToTheNextCellButNotPastTheLastRow) {
  RGChart& chart = gConfigData->Charts[0];
  chart.AddColumn("A", "", 0, 0);
  chart.AddColumn("B", "", 0, 0);
  chart.AddRow(std::string_view("x"));
  chart.AddRow(std::string_view("y"));
  Open(kTableMode);
  RGChartGrid& grid = *ChartPage("Prices").Grid();
  // Sends the grid the same cell-tab message its cell editor would send, with the row and column
  // packed into one value.
  auto tab = [&](int row, int column) {
    platform::qt::SendMessage(&grid, controls::RGM_CELLTAB, 0, controls::PackCell(row, column));
  };
  // Row 1 is the last row, and tabbing from it opens no cell editor.
  tab(1, 0);
  EXPECT_EQ(grid.List()->findChild<controls::RGListText*>(), nullptr);
  tab(0, 1);  // after the last column: the first cell of the next row
  auto* editor = grid.List()->findChild<controls::RGListText*>();
  ASSERT_NE(editor, nullptr);
}

}  // namespace
