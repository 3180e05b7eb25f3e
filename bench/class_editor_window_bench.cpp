// The heaviest binds of the class editor pages on Qt's offscreen platform: the
// class skills page showing a class that lists every one of 300 skills (each
// looked up by its display form), and the spells per day grid of 20 x 11 cells.
// The baselines, measured in the same run, fill a plain QListWidget with the
// same 300 texts and a plain QTreeWidget with the same 220 cell texts.
// "vs_plain" is the page's time over the baseline's.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QTreeWidget>
#include <chrono>
#include <string>
#include <vector>

#include "editors/class_level_tables.h"
#include "editors/ui/class_level_grids.h"
#include "editors/ui/class_level_pages.h"
#include "editors/ui/class_name_lists.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"

namespace {

QApplication& ClassEditorBenchApp() {
  static int argc = 1;
  static char name[] = "bench_class_editor_window";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// 300 skills, every tenth specialising the one before; one class lists them all,
// half by their display form and half by their bare name.
void LoadClassEditorRules() {
  static platform::RecordingUi ui;
  platform::InstallUi(&ui);
  delete gConfigData;
  gConfigData = new TConfigData;
  TConfigData& c = *gConfigData;
  class_data cls("Everyman", "Evr");
  for (int i = 0; i < 300; ++i) {
    RGSkillClass skill("Skill " + std::to_string(i));
    if (i % 10 == 9) skill.Parent = "Skill " + std::to_string(i - 1);
    c.Skills.push_back(skill);
    cls.AddClassSkill(i % 2 ? skill.Name : skill.GetDisplayName());
  }
  for (int r = 0; r < kClassLevels; ++r)
    for (int s = 0; s < kSpellLevels; ++s) cls.SetSpellsPerDay(s, r, (r + s) % 5 - 1);
  c.Classes.push_back(cls);
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Report(benchmark::State& state, double pageSeconds, double plainSeconds) {
  const auto n = static_cast<double>(state.iterations());
  state.counters["page_ms"] = 1000.0 * pageSeconds / n;
  state.counters["plain_ms"] = 1000.0 * plainSeconds / n;
  state.counters["vs_plain"] = plainSeconds > 0 ? pageSeconds / plainSeconds : 0;
}

void BM_ClassSkillsPageBind(benchmark::State& state) {
  ClassEditorBenchApp();
  LoadClassEditorRules();
  RGClassEditSkills page(nullptr, RGClassNameListPage::kPageId);
  page.resize(550, 300);
  page.show();
  page.SetItem(0);
  const std::vector<std::string> texts = page.ShownEntries();
  QListWidget plain;
  plain.resize(530, 220);
  plain.show();
  double pageSeconds = 0;
  double plainSeconds = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    page.SetItem(0);
    QApplication::processEvents();
    pageSeconds += SecondsSince(start);

    start = std::chrono::steady_clock::now();
    plain.clear();
    for (const std::string& text : texts) plain.addItem(QString::fromStdString(text));
    plain.setCurrentRow(0);
    QApplication::processEvents();
    plainSeconds += SecondsSince(start);
  }
  Report(state, pageSeconds, plainSeconds);
}
BENCHMARK(BM_ClassSkillsPageBind)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_SpellsPerDayPageBind(benchmark::State& state) {
  ClassEditorBenchApp();
  LoadClassEditorRules();
  RGDailySpellPage page(nullptr, RGDailySpellPage::kPageId);
  page.resize(550, 330);
  page.show();
  class_data& cls = gConfigData->Classes[0];
  QTreeWidget plain;
  plain.setColumnCount(kSpellLevels + 1);
  plain.resize(530, 210);
  plain.show();
  double pageSeconds = 0;
  double plainSeconds = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    page.SetItem(&cls, 0);
    QApplication::processEvents();
    pageSeconds += SecondsSince(start);

    start = std::chrono::steady_clock::now();
    plain.clear();
    for (int r = 0; r < kClassLevels; ++r) {
      auto* row = new QTreeWidgetItem(&plain);
      row->setText(0, QString::number(r + 1));
      for (int s = 0; s < kSpellLevels; ++s)
        row->setText(s + 1, QString::fromStdString(SpellCellText(cls.SpellsPerDay(s, r))));
    }
    QApplication::processEvents();
    plainSeconds += SecondsSince(start);
  }
  Report(state, pageSeconds, plainSeconds);
}
BENCHMARK(BM_SpellsPerDayPageBind)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
