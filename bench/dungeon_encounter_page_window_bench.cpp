// The encounter page of a dungeon room on Qt's offscreen platform: the table of
// a 40-line encounter filled again (as after every click on a row), painted,
// against refilling a plain list widget with the same 40 rows in the same run
// ("vs_plain"). Target: under 16 ms (one frame).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <chrono>
#include <string>
#include <vector>

#include "controls/table_item_list.h"
#include "creatures/encounters.h"
#include "dungeons/ui/dungeon_encounter_page.h"

namespace {

using EncounterPageClock = std::chrono::steady_clock;

QApplication& EncounterPageApp() {
  static int argc = 1;
  static char name[] = "bench_encounter_page";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Kept to the end of the process: Qt's own globals go before static objects would.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

double FillPlainList(QListWidget& list, const std::vector<QString>& rows) {
  const auto start = EncounterPageClock::now();
  list.clear();
  for (const QString& row : rows) list.addItem(row);
  list.repaint();
  QApplication::processEvents();
  return std::chrono::duration<double>(EncounterPageClock::now() - start).count();
}

void BM_EncounterPageRefillsFortyLines(benchmark::State& state) {
  EncounterPageApp();
  EncounterData encounter;
  std::vector<QString> rows;
  for (int i = 0; i < 40; ++i) {
    MonsterData& line = encounter.AddNewMonster();
    line.name = "Monster " + std::to_string(i);
    line.number = i % 7 + 1;
    rows.push_back(QStringLiteral("%1 %2").arg(line.number, 3).arg(QString::fromStdString(line.name)));
  }
  QWidget pane;
  pane.resize(550, 330);
  auto* page = new RGDungeonEncountersPage(&pane, -1);
  page->show();
  pane.show();
  page->SetEncounter(&encounter);
  QApplication::processEvents();
  QListWidget plain;
  plain.resize(360, 150);
  plain.show();
  double refilled = 0;
  double filled = 0;
  int turn = 0;
  for (auto _ : state) {
    // Each refill shows a changed number, as after a click on a row's arrows.
    encounter.monsters[static_cast<std::size_t>(turn++ % 40)].number += 1;
    const auto start = EncounterPageClock::now();
    page->RefreshList();
    page->Table()->repaint();
    QApplication::processEvents();
    const double seconds = std::chrono::duration<double>(EncounterPageClock::now() - start).count();
    state.SetIterationTime(seconds);
    refilled += seconds;
    filled += FillPlainList(plain, rows);
  }
  if (page->Table()->LastRow() != 39) state.SkipWithError("the table does not show 40 lines");
  state.counters["vs_plain"] = filled > 0 ? refilled / filled : 0;
  state.counters["plain_ms"] = filled * 1000.0 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EncounterPageRefillsFortyLines)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
