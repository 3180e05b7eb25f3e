// The grids of the affects and custom point editors on Qt's offscreen platform:
//  - a list of 1000 affects filled into the affects grid and sorted by a column,
//    against filling a plain list widget with the same rows of fixed text and
//    letting it sort them itself ("vs_plain");
//  - a character's 20 custom points filled into the character point grid
//    (72 columns), against the same plain fill.
// Target: under 16 ms (one frame) for each.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTreeWidget>
#include <memory>
#include <string>

#include "character/affects.h"
#include "chargen/character_points.h"
#include "chargen/custom_points.h"
#include "charwindow/char_point_grid.h"
#include "controls/grid_messages.h"
#include "editors/affect_cells.h"
#include "editors/ui/affects_grid.h"
#include "rules/config_data.h"

namespace {

QApplication& AffectsGridBenchApp() {
  static int argc = 1;
  static char name[] = "bench_affects_grid_window";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

struct AffectsGridBenchConfig {
  AffectsGridBenchConfig() {
    AffectsGridBenchApp();
    gConfigData = new TConfigData;
    gConfigData->BonusTypes.FillDefaults();
  }
  ~AffectsGridBenchConfig() {
    delete gConfigData;
    gConfigData = nullptr;
  }
};

RGAffects ManyAffects(int count) {
  RGAffects list;
  for (int i = 0; i < count; ++i) {
    RGAffect affect("Target " + std::to_string((i * 7919) % count));
    affect.Type = 1 + i % 100;
    affect.Value = (i * 31) % 41 - 20;
    affect.Level = i % 20;
    affect.StackAs = "Standard";
    list.Add(affect);
  }
  return list;
}

// The plain way: the same rows of text into a list widget, sorted by the widget.
void FillPlainList(QTreeWidget& plain, int rows, int columns) {
  plain.clear();
  plain.setColumnCount(columns);
  for (int r = 0; r < rows; ++r) {
    auto* item = new QTreeWidgetItem(&plain);
    for (int c = 0; c < columns; ++c) item->setText(c, QString::number((r * 7919 + c) % rows));
  }
}

void BM_AffectsGridFillAndSort(benchmark::State& state) {
  AffectsGridBenchConfig config;
  RGAffects list = ManyAffects(static_cast<int>(state.range(0)));
  QWidget page;
  auto* grid = new RGAffectsGrid(&page, &list, 37061, 0, 0, 800, 600);
  controls::NMLISTVIEW click;
  click.iSubItem = kAffectColValue;
  for (auto _ : state) {
    grid->FillList();
    grid->EvColumnClick(click);
  }
}
BENCHMARK(BM_AffectsGridFillAndSort)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_AffectsGridFillAndSort_vs_plain(benchmark::State& state) {
  AffectsGridBenchApp();
  QTreeWidget plain;
  const int rows = static_cast<int>(state.range(0));
  for (auto _ : state) {
    FillPlainList(plain, rows, kAffectColumnCount);
    plain.sortItems(kAffectColValue, Qt::AscendingOrder);
  }
}
BENCHMARK(BM_AffectsGridFillAndSort_vs_plain)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_CharPointGridFill(benchmark::State& state) {
  AffectsGridBenchConfig config;
  RGCharacterPoints points;
  for (int i = 0; i < state.range(0); ++i) {
    RGCustomPoint definition;
    definition.Name = "Point " + std::to_string(i);
    gConfigData->CustomPoints.Items.push_back(definition);
    RGCharacterPoint point;
    point.Name = definition.Name;
    for (int level = 0; level < 20; ++level) point.SetRoll(level, level + i);
    points.Add(point);
  }
  QWidget page;
  auto* grid = new RGCharPointGrid(&page, -1, 0, 0, 800, 600);
  grid->SetPoints(&points);
  for (auto _ : state) grid->FillList();
}
BENCHMARK(BM_CharPointGridFill)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_CharPointGridFill_vs_plain(benchmark::State& state) {
  AffectsGridBenchApp();
  QTreeWidget plain;
  for (auto _ : state) FillPlainList(plain, static_cast<int>(state.range(0)), 72);
}
BENCHMARK(BM_CharPointGridFill_vs_plain)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
