// One keystroke in the monster selection window over 5,000 creatures: the
// search text grows by a letter and the creature list is refilled from the
// filters, on Qt's offscreen platform. The baseline, measured in the same run,
// filters a plain vector of the same names by the same text and fills a plain
// QListWidget with the result. "vs_plain" is the window's time over the baseline's.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/bench_end.h"
#include "controls/data_edit.h"
#include "creatures/ui/monster_pick.h"
#include "platform/folders.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_globals.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPickCreatures = 5000;

QApplication& PickApp() {
  static int argc = 1;
  static char name[] = "bench_monster_pick_window";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// Names that share their first letters, so that each keystroke still leaves many.
std::string PickCreatureName(int i) {
  static const char* kinds[] = {"Dire Wolf", "Dragon", "Drake", "Goblin", "Golem", "Orc", "Ogre", "Troll"};
  return std::string(kinds[i % 8]) + " " + std::to_string(i);
}

// 5,000 creatures in an open creature database, with their light list built.
std::vector<std::string> InstallPickDatabase() {
  static platform::RecordingUi ui;
  platform::InstallUi(&ui);
  const fs::path& folder = BenchFolder("pick-bench");
  platform::SetProgramFolder(folder);
  platform::SetCurrentFolder(folder);
  gConfigData = new TConfigData;
  gConfigData->CreatureTypes.AddDefaults();
  gConfigData->ClimateTerrains.AddDefaults();
  auto* db = new RGXMLCreatures;
  db->NewDocument();
  std::vector<std::string> names;
  for (int i = 0; i < kPickCreatures; ++i) {
    RGMonsterStats m;
    m.name = PickCreatureName(i);
    m.challengeRating = 1 + i % 30;
    m.creatureType = i % 17;
    names.push_back(m.name);
    db->AddMonsterStats(m);
  }
  InstallCreatureDatabase(db);
  db->BuildList();
  return names;
}

void BM_MonsterPickKeystroke(benchmark::State& state) {
  PickApp();
  static const std::vector<std::string> names = InstallPickDatabase();
  RGMonsterPick pick(nullptr, nullptr, false, QStringLiteral("Monster Selection"));
  QListWidget plain;
  const QString typed = QStringLiteral("dr");
  double window = 0, baseline = 0;
  int shown = 0;
  for (auto _ : state) {
    for (int length = 1; length <= typed.size(); ++length) {
      const QString text = typed.left(length);
      auto start = std::chrono::steady_clock::now();
      pick.SearchEdit()->SetText(text, true);
      window += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      shown = pick.CreatureList()->count();

      start = std::chrono::steady_clock::now();
      const std::string needle = text.toStdString();
      QStringList kept;
      for (const std::string& name : names)
        if (ContainsNoCase(needle, name)) kept.append(QString::fromStdString(name));
      plain.clear();
      plain.addItems(kept);
      baseline += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
  }
  state.counters["shown"] = shown;
  state.counters["ms_per_key"] = 1000.0 * window / (static_cast<double>(state.iterations()) * typed.size());
  state.counters["vs_plain"] = baseline > 0 ? window / baseline : 0;
}
BENCHMARK(BM_MonsterPickKeystroke)->Unit(benchmark::kMillisecond);

}  // namespace
