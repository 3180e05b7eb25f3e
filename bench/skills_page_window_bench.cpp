// The skills page of the character window on Qt's offscreen platform, on the
// shipped rules (and on four times their skills), with a human rogue 10: one
// rank added to a skill through the rank spinner with the refresh of the page
// that follows it (the skill's item, its detail, the points line, and the whole
// skill tree when the points changed), against refilling a plain tree widget
// with the same rows, as large as the page's, in the same run ("vs_plain").
// Target: within 8 ms. Run pinned to one core (taskset -c N) and read the
// medians; the growth per 4x skills is the time at 4 over that at 1.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <QToolButton>
#include <QTreeWidget>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/grown_records.h"
#include "bench/settle_events.h"
#include "bench/window_bench_program.h"
#include "character/character.h"
#include "character/rule_choices.h"
#include "charwindow/character_ids.h"
#include "charwindow/character_window.h"
#include "charwindow/skills_page.h"
#include "controls/buttons.h"
#include "controls/check_list.h"
#include "controls/spinners.h"
#include "controls/up_down.h"
#include "rules/config_data.h"
#include "shell/mdi_client.h"

namespace {

using SkillsClock = std::chrono::steady_clock;

std::unique_ptr<character> MakeRogue(Program& program) {
  auto made = std::make_unique<character>("Bench Rogue");
  character& c = *made;
  program.ui.characterWindow = [&c](int kind, void* object) { return AnswerCharacterRequest(c, kind, object) != 0; };
  c.SetRace(*gConfigData->RaceByName("Human"));
  const int rogue = gConfigData->FindClass("Rogue", false);
  SelectClass(c, rogue);
  for (int i = 1; i < 10; ++i) c.AddLevel(rogue);
  program.ui.characterWindow = nullptr;
  return made;
}

// The rows the page's tree holds, filled into a plain tree as plainly as it gets.
double FillPlainTree(QTreeWidget& tree, const std::vector<QString>& rows) {
  const auto start = SkillsClock::now();
  tree.clear();
  for (const QString& row : rows) new QTreeWidgetItem(&tree, {row});
  SettleEvents();
  return std::chrono::duration<double>(SkillsClock::now() - start).count();
}

void BM_RankAddedRefreshesTheSkillsPage(benchmark::State& state) {
  Program& program = TheProgram();
  // The shipped skills, copied under new names until they are `times` as many.
  static const std::size_t shippedSkills = gConfigData->Skills.size();
  const auto times = static_cast<std::size_t>(state.range(0));
  Grow(gConfigData->Skills, shippedSkills * times, static_cast<int>(times));
  RGMDIClient& client = *program.vellumar->Client();
  RGCharacterMDIChild* window = client.OpenCharacter(MakeRogue(program), "");
  SettleEvents();
  window->Button(charwindow::CM_SKILLSPAGE)->click();
  SettleEvents();
  auto* page = dynamic_cast<RGCharSkills*>(window->Page(charwindow::kSkillsPage));
  if (!page) {
    state.SkipWithError("no skills page");
    return;
  }
  std::vector<QString> rows;
  for (int i = 0; i < gConfigData->SkillCount(); ++i)
    rows.push_back(QString::fromStdString(gConfigData->Skills[static_cast<std::size_t>(i)].Name));
  // The plain tree shows as many rows as the page's, so that both draw the same.
  QTreeWidget plain;
  plain.setHeaderHidden(true);
  plain.resize(page->SkillList->size());
  plain.show();
  page->SkillList->setCurrentItem(page->SkillList->FindLabelItem("Hide"));
  SettleEvents();
  double step = 0;
  double filled = 0;
  for (auto _ : state) {
    if (page->RankSpinner->Value() >= page->RankSpinner->Maximum()) {
      page->RemoveButton->click();
      SettleEvents();
    }
    const auto start = SkillsClock::now();
    page->RankSpinner->UpDown()->UpArrow()->click();
    page->RefreshSelection();
    SettleEvents();
    const double seconds = std::chrono::duration<double>(SkillsClock::now() - start).count();
    state.SetIterationTime(seconds);
    step += seconds;
    filled += FillPlainTree(plain, rows);
  }
  state.counters["vs_plain"] = filled > 0 ? step / filled : 0;
  state.counters["plain_ms"] = filled * 1000.0 / static_cast<double>(state.iterations());
  delete client.activeSubWindow();
}
// Argument: how many times the shipped skills are present (run in this order).
BENCHMARK(BM_RankAddedRefreshesTheSkillsPage)
    ->Arg(1)
    ->Arg(4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
