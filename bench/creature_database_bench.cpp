// A generated creature database of 5,000 creatures: opening it, finding one
// creature by name (moving the cursor there and reading it in full) and
// building the light list of every creature, and opening the shipped creature
// file, each against a plain libxml2 parse of the same file measured in the
// same run. The "vs_parse" counter is the operation's time over the plain parse.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "bench/support/bench_end.h"
#include "platform/folders.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "xmldata/creature_database.h"

namespace {

namespace fs = std::filesystem;

constexpr int kCreatures = 5000;
platform::RecordingUi ui;

std::string NameOf(int i) { return "Creature " + std::to_string(i); }

const std::string& GeneratedFile() {
  static const std::string path = [] {
    platform::InstallUi(&ui);
    const fs::path& folder = BenchFolder("creature-database-bench");
    platform::SetProgramFolder(folder);
    platform::SetCurrentFolder(folder);
    gConfigData = new TConfigData;
    gConfigData->StatModDivisor = 2;
    gConfigData->StatModOffset = -5;
    gConfigData->StatNames = RGStrings{"Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom", "Charisma"};
    gConfigData->StatAbbrevs = RGStrings{"Str", "Dex", "Con", "Int", "Wis", "Cha"};
    gConfigData->AlignmentNames = RGStrings{"Lawful Good", "Neutral", "Chaotic Evil"};
    gConfigData->CreatureTypes.AddDefaults();
    gConfigData->ClimateTerrains.AddDefaults();
    gConfigData->ConfigFolder = folder.string();
    RGXMLCreatures db;
    db.NewDocument();
    for (int i = 0; i < kCreatures; ++i) {
      RGMonsterStats m;
      m.name = NameOf(i);
      m.creatureType = i % 17;
      m.hitDiceCode = 3 + i % 20;
      m.hitDieSize = 8;
      m.size = i % 9;
      m.challengeRating = 5 + i % 20;
      m.climateTerrain = 0x3F0u >> (i % 4);
      m.abilities = {10 + i % 9, 12, 14, 2 + i % 15, 12, 6 + i % 10};
      m.attackText = "Bite, 2 Claws, None";
      m.damageText = "Trip, Rake";
      m.speed = "40 ft.";
      m.specialQualities = "Darkvision 60 ft., Scent";
      m.specialAttacks = "Trip";
      m.feats = "Alertness, Track";
      m.skills = "Listen +4, Spot +4";
      db.AddMonsterStats(m);
    }
    const std::string file = (folder / "Creatures.xml").string();
    db.Save(file);
    return file;
  }();
  return path;
}

double PlainParseSeconds(const std::string& file) {
  const auto start = std::chrono::steady_clock::now();
  xmlDoc* doc = xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_RECOVER);
  benchmark::DoNotOptimize(doc);
  xmlFreeDoc(doc);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The plain parse timed alongside, so each benchmark reports its own ratio.
double ParseBaseline(const std::string& file) {
  double best = 1e9;
  for (int i = 0; i < 3; ++i) best = std::min(best, PlainParseSeconds(file));
  return best;
}

RGXMLCreatures* OpenDatabase(const std::string& file) {
  auto* db = new RGXMLCreatures(file);
  if (db->Open() != kXmlOpened) {
    delete db;
    return nullptr;
  }
  InstallCreatureDatabase(db);
  return db;
}

void BM_PlainParse(benchmark::State& state) {
  const std::string& file = GeneratedFile();
  for (auto _ : state) benchmark::DoNotOptimize(PlainParseSeconds(file));
}
BENCHMARK(BM_PlainParse)->Unit(benchmark::kMillisecond);

// Opening the file against its plain parse.
void MeasureOpen(benchmark::State& state, const std::string& file) {
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    RGXMLCreatures* db = OpenDatabase(file);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!db) state.SkipWithError("the generated database did not open");
    InstallCreatureDatabase(nullptr);
  }
  state.counters["vs_parse"] = total / static_cast<double>(state.iterations()) / ParseBaseline(file);
}

void BM_Open(benchmark::State& state) { MeasureOpen(state, GeneratedFile()); }
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);

// The creature file the program ships, under the same configuration.
std::string ShippedFile() {
  GeneratedFile();
  return std::string(VELLUMAR_SOURCE_DATA) + "/Creatures.xml";
}

void BM_PlainParseShipped(benchmark::State& state) {
  const std::string file = ShippedFile();
  for (auto _ : state) benchmark::DoNotOptimize(PlainParseSeconds(file));
}
BENCHMARK(BM_PlainParseShipped)->Unit(benchmark::kMillisecond);

void BM_OpenShipped(benchmark::State& state) { MeasureOpen(state, ShippedFile()); }
BENCHMARK(BM_OpenShipped)->Unit(benchmark::kMillisecond);

void BM_FindByName(benchmark::State& state) {
  const std::string& file = GeneratedFile();
  RGXMLCreatures* db = OpenDatabase(file);
  if (!db) state.SkipWithError("the generated database did not open");
  int i = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    if (db) benchmark::DoNotOptimize(db->SelectByName(NameOf(4000 + (i++ % 1000))));
  }
  const double each =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
      static_cast<double>(state.iterations());
  state.counters["vs_parse"] = each / ParseBaseline(file);
  InstallCreatureDatabase(nullptr);
}
BENCHMARK(BM_FindByName)->Unit(benchmark::kMillisecond);

void BM_BuildList(benchmark::State& state) {
  const std::string& file = GeneratedFile();
  RGXMLCreatures* db = OpenDatabase(file);
  if (!db) state.SkipWithError("the generated database did not open");
  int count = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state)
    if (db) count = db->BuildList();
  const double each =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
      static_cast<double>(state.iterations());
  state.counters["creatures"] = count;
  state.counters["vs_parse"] = each / ParseBaseline(file);
  InstallCreatureDatabase(nullptr);
}
BENCHMARK(BM_BuildList)->Unit(benchmark::kMillisecond);

}  // namespace
