// The requirement grid on Qt's offscreen platform with 1000 requirements of
// every kind: a refill (what a page does on each binding, add, remove and drop),
// against filling the same list widget with the same rows of fixed text
// ("vs_plain"), in the same run. Target: one frame (16 ms) for 1000 rows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTreeWidget>
#include <QWidget>
#include <string>
#include <vector>

#include "editors/ui/requirement_grid.h"
#include "rules/config_data.h"
#include "rules/requirements.h"

namespace {

QApplication& RequirementBenchApp() {
  static int argc = 1;
  static char name[] = "bench_requirement_grid_window";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

CharacterRequirements ManyRequirements(int count) {
  CharacterRequirements list;
  for (int i = 0; i < count; ++i) {
    CharacterRequirement r;
    r.Type = i % kRequirementTypeCount;
    r.Name = "Requirement " + std::to_string(i);
    r.Value = i % 20;
    r.Extra = static_cast<std::uint32_t>(i % 7);
    r.Count = i % 3;
    r.Negate = (i % 2) != 0;
    list.Add(r);
  }
  return list;
}

struct RequirementBenchSetup {
  RequirementBenchSetup() {
    if (!gConfigData) gConfigData = new TConfigData();
    gConfigData->AlignmentNames = {"Lawful Good", "Neutral Good", "Chaotic Good"};
    gConfigData->AlignmentAbbrevs = {"LG", "NG", "CG"};
    page.resize(800, 600);
    list = ManyRequirements(1000);
  }
  // First, so that the application exists before the page widget is made.
  QApplication& app = RequirementBenchApp();
  QWidget page;
  CharacterRequirements list;
};

RequirementBenchSetup& Setup() {
  static RequirementBenchSetup* setup = new RequirementBenchSetup();
  return *setup;
}

void BM_RequirementGridFill(benchmark::State& state) {
  RequirementBenchSetup& s = Setup();
  RGRequirementGrid grid(&s.page, -1, 5, 35, 700, 500);
  grid.Bind(&s.list, state.range(0) != 0);
  for (auto _ : state) {
    grid.FillList();
    benchmark::DoNotOptimize(grid.List()->RowCount());
  }
}
BENCHMARK(BM_RequirementGridFill)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RequirementGridFill_vs_plain(benchmark::State& state) {
  RequirementBenchSetup& s = Setup();
  QTreeWidget plain(&s.page);
  plain.setColumnCount(4);
  const std::vector<QString> cells{QStringLiteral("Skill"), QStringLiteral("2 x Requirement 1 (Rank 4)"),
                                   QStringLiteral("None"), QStringLiteral("No")};
  for (auto _ : state) {
    plain.clear();
    for (int row = 0; row < s.list.Count(); ++row) {
      auto* item = new QTreeWidgetItem(&plain);
      for (int column = 0; column < 4; ++column) item->setText(column, cells[static_cast<std::size_t>(column)]);
    }
    benchmark::DoNotOptimize(plain.topLevelItemCount());
  }
}
BENCHMARK(BM_RequirementGridFill_vs_plain)->Unit(benchmark::kMillisecond);

}  // namespace
