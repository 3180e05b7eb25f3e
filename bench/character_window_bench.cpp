// The character window on Qt's offscreen platform, on the shipped rules, with a
// level-20 fighter 10 / wizard 10 carrying 100 items:
//  - opening the window (its eight pages, buttons and grids made, set up and shown),
//    against making the same widgets empty, in the same run ("vs_empty");
//  - one ability typed into the stats grid with the refresh of every grid it
//    touches (its own row, the saves, the levels), against filling the same three
//    lists with the same rows of fixed text ("vs_plain").
// Targets: under 150 ms for the open, under 16 ms (one frame) for the edit.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/window_bench_program.h"
#include "character/character.h"
#include "character/rule_choices.h"
#include "charwindow/character_grids.h"
#include "charwindow/character_window.h"
#include "charwindow/main_page.h"
#include "charwindow/stats_grid.h"
#include "controls/list_editors.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/vocabulary.h"
#include "shell/main_frame.h"
#include "shell/mdi_client.h"
#include "shell/vellumar_app.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Fighter 10 / wizard 10 with 100 items of the configuration.
std::unique_ptr<character> MakeHeavyCharacter(Program& program) {
  auto made = std::make_unique<character>("Bench Hero");
  character& c = *made;
  program.ui.characterWindow = [&c](int kind, void* object) { return AnswerCharacterRequest(c, kind, object) != 0; };
  c.SetRace(*gConfigData->RaceByName("Human"));
  const int fighter = gConfigData->FindClass("Fighter", false);
  const int wizard = gConfigData->FindClass("Wizard", false);
  SelectClass(c, fighter);
  for (int i = 1; i < 10; ++i) c.AddLevel(fighter);
  c.CurrentClass = wizard;
  for (int i = 0; i < 10; ++i) c.AddLevel(wizard);
  for (int i = 0; i < 100; ++i) c.AddItem(i % gConfigData->ObjectCount(), 1, 1, false);
  program.ui.characterWindow = nullptr;
  return made;
}

// The same widgets as the window, made empty: eight pages, nine buttons, the main
// page's edit, four boxes, three lists with their columns, buttons and spinners.
double MakeEmptyWidgets(QMdiArea& area) {
  const auto start = Clock::now();
  auto* window = new QWidget;
  for (int p = 0; p < 8; ++p) {
    auto* page = new QWidget(window);
    page->setGeometry(0, 0, 500, 300);
    if (p != 0) {
      page->hide();
      continue;
    }
    new QLineEdit(page);
    for (int b = 0; b < 4; ++b) new QComboBox(page);
    const int columns[] = {3, 2, 2};
    for (int columnCount : columns) {
      auto* list = new QTreeWidget(page);
      list->setColumnCount(columnCount);
    }
    for (int b = 0; b < 9; ++b) new QPushButton(QStringLiteral("Button"), page);
    for (int s = 0; s < 3; ++s) new QSpinBox(page);
  }
  for (int b = 0; b < 9; ++b) new QPushButton(QStringLiteral("Page"), window);
  QMdiSubWindow* sub = area.addSubWindow(window);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->resize(820, 600);
  sub->show();
  QApplication::processEvents();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  delete sub;
  return seconds;
}

void BM_OpenCharacterWindow(benchmark::State& state) {
  Program& program = TheProgram();
  const std::unique_ptr<character> hero = MakeHeavyCharacter(program);
  RGMDIClient& client = *program.vellumar->Client();
  double window = 0;
  double empty = 0;
  for (auto _ : state) {
    auto copy = std::make_unique<character>(*hero);
    const auto start = Clock::now();
    RGCharacterMDIChild* opened = client.OpenCharacter(std::move(copy), "");
    QApplication::processEvents();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(seconds);
    window += seconds;
    if (!opened || !opened->Ready()) state.SkipWithError("the window was not set up");
    delete client.activeSubWindow();
    empty += MakeEmptyWidgets(client);
  }
  state.counters["vs_empty"] = empty > 0 ? window / empty : 0;
  state.counters["empty_ms"] = empty * 1000.0 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OpenCharacterWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The three lists of the main page filled with fixed rows as the grids fill them.
double FillPlainLists(QTreeWidget& stats, QTreeWidget& saves, QTreeWidget& levels, int statRows, int levelRows) {
  const auto start = Clock::now();
  for (QTreeWidget* list : {&stats, &saves, &levels}) list->clear();
  for (int r = 0; r < statRows; ++r) new QTreeWidgetItem(&stats, {QStringLiteral("Con"), QStringLiteral("14"), QStringLiteral("+2")});
  for (int r = 0; r < 3; ++r) new QTreeWidgetItem(&saves, {QStringLiteral("Fort"), QStringLiteral("7")});
  for (int r = 0; r < levelRows; ++r) new QTreeWidgetItem(&levels, {QStringLiteral("Fighter"), QStringLiteral("10")});
  QApplication::processEvents();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_AbilityEditRefreshesTheGrids(benchmark::State& state) {
  Program& program = TheProgram();
  RGMDIClient& client = *program.vellumar->Client();
  RGCharacterMDIChild* window = client.OpenCharacter(MakeHeavyCharacter(program), "");
  QApplication::processEvents();
  RGCharMain& main = *window->MainPage();
  QTreeWidget stats, saves, levels;
  for (QTreeWidget* list : {&stats, &saves, &levels}) {
    list->setColumnCount(3);
    list->show();
  }
  double edit = 0;
  double plain = 0;
  int score = 10;
  for (auto _ : state) {
    const std::string typed = std::to_string(score);
    score = score == 18 ? 10 : score + 1;
    const auto start = Clock::now();
    controls::SendEndLabelEdit(main.StatsGrid->List(), kConstitution, 1, &typed);
    QApplication::processEvents();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(seconds);
    edit += seconds;
    plain += FillPlainLists(stats, saves, levels, main.StatsGrid->List()->RowCount(),
                            main.LevelGrid->List()->RowCount());
  }
  state.counters["vs_plain"] = plain > 0 ? edit / plain : 0;
  state.counters["plain_ms"] = plain * 1000.0 / static_cast<double>(state.iterations());
  delete client.activeSubWindow();
}
BENCHMARK(BM_AbilityEditRefreshesTheGrids)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
