// The character wizard on Qt's offscreen platform, on the shipped rules: a human
// "Town Guard" of level 20 built through the wizard's window (lists filled,
// choices made, Select pressed), against the model's own profession build of
// the same character in the same run ("vs_profession_build"). The window should
// add little to the build.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <chrono>
#include <filesystem>

#include "character/character.h"
#include "chargen/ui/character_wizard.h"
#include "controls/drop_down_box.h"
#include "platform/random.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"

namespace {

using Clock = std::chrono::steady_clock;

// Builds one QApplication on the offscreen platform, once per process: argc and argv are static
// because QApplication keeps references to them, and the platform variable must be set before
// construction.
QApplication& WizardBenchApp() {
  static int argc = 1;
  static char name[] = "bench_character_wizard_window";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// Order matters: the application exists before the rules load, and the recording UI is installed
// before any code that may call it; it lives as long as the static that holds it.
struct WizardBenchRules {
  WizardBenchRules() {
    WizardBenchApp();
    ui.pickAnswers.assign(1000000, 0);
    platform::InstallUi(&ui);
    gConfigData = new TConfigData;
    gConfigData->ReadTextConfig((std::filesystem::path(VELLUMAR_SOURCE_DATA) / "default.vmc").string(), true);
  }
  platform::RecordingUi ui;
};

// Built on first call only, so every benchmark shares one application, UI and configuration.
WizardBenchRules& Rules() {
  static WizardBenchRules rules;
  return rules;
}

// Makes the row with this text both current and selected; Qt's fixed-string match compares whole
// texts, ignoring case.
void SelectWizardRow(QListWidget* list, const char* text) {
  const auto found = list->findItems(QString::fromLatin1(text), Qt::MatchFixedString);
  list->setCurrentItem(found.front());
  found.front()->setSelected(true);
}

double SecondsOfWizardBuild() {
  const auto start = Clock::now();
  character who("New Character");
  RGCharacterWizard wizard(nullptr, who, QStringLiteral("Character Wizard"));
  SelectWizardRow(wizard.RaceList(), "Human");
  SelectWizardRow(wizard.ClassList(), "Warrior");
  SelectWizardRow(wizard.ProfessionList(), "Town Guard");
  // Index 19 is the twentieth entry of the level box.
  wizard.LevelBox()->setCurrentIndex(19);
  wizard.GenderBox()->setCurrentIndex(0);
  wizard.CmOk();
  benchmark::DoNotOptimize(who.HitPoints);
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The baseline build: the same race, class, profession and level set straight on the model, with
// no window.
double SecondsOfProfessionBuild() {
  const auto start = Clock::now();
  character who("New Character");
  who.SetRace(*gConfigData->RaceByName("Human"));
  who.CurrentClass = gConfigData->FindClass("Warrior", false);
  who.ProfessionName = "Town Guard";
  who.BuildFromProfession(20);
  benchmark::DoNotOptimize(who.HitPoints);
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_WizardLevel20(benchmark::State& state) {
  Rules();
  double wizard = 0;
  double plain = 0;
  unsigned seed = 1;
  for (auto _ : state) {
    // Both builds start from the same seed, so they roll the same numbers; the seed then advances,
    // giving each iteration new rolls.
    platform::SeedRandom(seed);
    wizard += SecondsOfWizardBuild();
    platform::SeedRandom(seed++);
    plain += SecondsOfProfessionBuild();
    // Cleared each time so the recorded calls do not pile up across iterations.
    Rules().ui.calls.clear();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["wizard_ms"] = 1000 * wizard / n;
  state.counters["vs_profession_build_ms"] = 1000 * plain / n;
  // A ratio of 0 means the baseline took no measurable time.
  state.counters["ratio"] = plain > 0 ? wizard / plain : 0;
}
BENCHMARK(BM_WizardLevel20)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
