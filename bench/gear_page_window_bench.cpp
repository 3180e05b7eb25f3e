// The gear page of the character window on Qt's offscreen platform, on the
// shipped rules, with a fighter carrying 50, 200 or 800 items (the argument):
// one edit in the inventory grid (masterwork bought or dropped) with the
// refresh that follows it, and one purchase followed by its sale, each
// refilling the inventory and the purse, against refilling a plain QTableWidget
// with the same rows of nine cells in the same run ("vs_plain"), sized as the
// grid so that it draws as many cells. Target: within 8 ms at 200 items. Run
// pinned to one core (taskset -c N) and read the medians; the growth per 4x
// items is the time at one argument over that at the one before.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QTreeWidget>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/settle_events.h"
#include "bench/window_bench_program.h"
#include "character/character.h"
#include "character/gear_trade.h"
#include "character/rule_choices.h"
#include "charwindow/character_ids.h"
#include "charwindow/character_window.h"
#include "charwindow/gear_page.h"
#include "charwindow/inventory_grid.h"
#include "controls/buttons.h"
#include "controls/grid_messages.h"
#include "controls/items_tree.h"
#include "rules/config_data.h"
#include "shell/mdi_client.h"

namespace {

using GearClock = std::chrono::steady_clock;
std::unique_ptr<character> MakeOutfittedFighter(Program& program, int items) {
  auto made = std::make_unique<character>("Bench Fighter");
  character& c = *made;
  program.ui.characterWindow = [&c](int kind, void* object) { return AnswerCharacterRequest(c, kind, object) != 0; };
  c.SetRace(*gConfigData->RaceByName("Human"));
  SelectClass(c, gConfigData->FindClass("Fighter", false));
  program.ui.characterWindow = nullptr;
  // Weapons, armour and gear in turn, given free so that the purse stays full.
  for (int i = 0; c.ItemsCarried.Count() < items; ++i)
    gear::BuyObject(c, i % gConfigData->ObjectCount(), true, 1);
  c.Coins.SetValue(100000000);
  return made;
}

RGCharGear* OpenGearPage(Program& program, benchmark::State& state) {
  RGMDIClient& client = *program.vellumar->Client();
  RGCharacterMDIChild* window =
      client.OpenCharacter(MakeOutfittedFighter(program, static_cast<int>(state.range(0))), "");
  SettleEvents();
  window->Button(charwindow::CM_GEARPAGE)->click();
  SettleEvents();
  auto* page = dynamic_cast<RGCharGear*>(window->Page(charwindow::kGearPage));
  if (!page) state.SkipWithError("no gear page");
  return page;
}

// The grid's rows as texts, filled into a plain table as plainly as it gets.
double FillPlainTable(QTableWidget& table, const std::vector<std::vector<QString>>& rows) {
  const auto start = GearClock::now();
  table.clearContents();
  table.setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int col = 0; col < static_cast<int>(rows[static_cast<std::size_t>(r)].size()); ++col)
      table.setItem(r, col, new QTableWidgetItem(rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)]));
  SettleEvents();
  return std::chrono::duration<double>(GearClock::now() - start).count();
}

std::vector<std::vector<QString>> GridTexts(RGInventoryGrid& grid) {
  std::vector<std::vector<QString>> rows;
  for (int r = 0; r < grid.List()->RowCount(); ++r) {
    std::vector<QString> row;
    for (int col = 0; col < RGInventoryGrid::kInventoryColumns; ++col)
      row.push_back(QString::fromStdString(grid.List()->GetCellText(r, col)));
    rows.push_back(std::move(row));
  }
  return rows;
}

template <class Step>
void RunGearBench(benchmark::State& state, Step step) {
  Program& program = TheProgram();
  RGCharGear* page = OpenGearPage(program, state);
  if (!page) return;
  const auto rows = GridTexts(*page->Inventory);
  // The plain table shows as many cells as the grid, so that both draw the same.
  QTableWidget plain(0, RGInventoryGrid::kInventoryColumns);
  plain.resize(page->Inventory->List()->size());
  for (int col = 0; col < RGInventoryGrid::kInventoryColumns; ++col)
    plain.setColumnWidth(col, page->Inventory->List()->ColumnWidth(col));
  plain.show();
  double stepped = 0;
  double filled = 0;
  for (auto _ : state) {
    const auto start = GearClock::now();
    step(*page);
    SettleEvents();
    const double seconds = std::chrono::duration<double>(GearClock::now() - start).count();
    state.SetIterationTime(seconds);
    stepped += seconds;
    filled += FillPlainTable(plain, rows);
  }
  state.counters["vs_plain"] = filled > 0 ? stepped / filled : 0;
  state.counters["plain_ms"] = filled * 1000.0 / static_cast<double>(state.iterations());
  delete program.vellumar->Client()->activeSubWindow();
}

void BM_MasterworkEditRefreshesTheGearPage(benchmark::State& state) {
  RunGearBench(state, [](RGCharGear& page) {
    page.Inventory->EvCellActivate(0, controls::PackCell(0, RGInventoryGrid::kMasterworkColumn));
  });
}
BENCHMARK(BM_MasterworkEditRefreshesTheGearPage)
    ->Arg(50)
    ->Arg(200)
    ->Arg(800)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_PurchaseAndSaleRefillTheGearPage(benchmark::State& state) {
  RunGearBench(state, [](RGCharGear& page) {
    const auto found = page.ItemsTree->findItems(QStringLiteral("Longsword"), Qt::MatchExactly | Qt::MatchRecursive);
    if (!found.isEmpty()) page.ItemsTree->setCurrentItem(found.front());
    page.BuySelected();
    page.Inventory->List()->SelectRow(page.Inventory->List()->RowCount() - 1);
    page.SellSelected();
  });
}
BENCHMARK(BM_PurchaseAndSaleRefillTheGearPage)
    ->Arg(50)
    ->Arg(200)
    ->Arg(800)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
