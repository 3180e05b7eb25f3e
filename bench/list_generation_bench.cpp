// Time of generating a list of 100 level-10 town guards from a list generator
// (each built by its profession, finished, named from its race's rule file by
// the name generator and written to its own file) against the model's own
// profession build of the same 100 characters.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <system_error>

#include "bench/name_generator_beside.h"
#include "character/character.h"
#include "chargen/character_lists.h"
#include "chargen/kestrix_client.h"
#include "chargen/list_generators.h"
#include "platform/com_runtime.h"
#include "platform/folders.h"
#include "platform/random.h"
#include "platform/registry.h"
#include "rules/config_data.h"
#include "rules/program_folders.h"
#include "xmldata/rule_updates.h"

namespace {

namespace fs = std::filesystem;

constexpr int kCharacters = 100;
constexpr int kLevel = 10;

struct ListRulesScope {
  ListRulesScope() : folder(fs::temp_directory_path() / "vellumar_list_generation_bench") {
    fs::create_directories(folder);
    platform::SetProgramFolder(folder);
    gConfigData = new TConfigData;
    gConfigData->ReadTextConfig((fs::path(VELLUMAR_SOURCE_DATA) / "default.vmc").string(), true);
    gConfigData->NameShippedRuleSet();
    FillFromRuleUpdates(fs::path(VELLUMAR_SOURCE_DATA) / "RuleUpdates.xml");
    // The name generator beside the benchmark, with the shipped rule files.
    InstallNameGenerator(folder);
    platform::SeedRandom(1);
  }
  ~ListRulesScope() {
    delete gConfigData;
    gConfigData = nullptr;
    platform::SetRegistryFile({});
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  fs::path folder;
};

void BM_ProfessionBuildOfTheSameCharacters(benchmark::State& state) {
  ListRulesScope scope;
  for (auto _ : state) {
    for (int i = 0; i < kCharacters; ++i) {
      auto c = std::make_unique<character>("Bench");
      c->SetRace(*gConfigData->RaceByName("Human"));
      c->ProfessionName = "Town Guard";
      c->BuildFromProfession(kLevel);
      benchmark::DoNotOptimize(c->LastLevel);
    }
  }
}
BENCHMARK(BM_ProfessionBuildOfTheSameCharacters)->Unit(benchmark::kMillisecond);

void BM_GenerateListOfHundred(benchmark::State& state) {
  ListRulesScope scope;
  if (!RGKestrixKeptLoaded().Loaded()) state.SkipWithError("the name generator could not be loaded");
  RGListGen gen;
  RGListGenItem row;
  row.className = "Warrior";
  row.profession = "Town Guard";
  row.level = kLevel;
  row.bonus = kCharacters;
  gen.rows.push_back(row);
  for (auto _ : state) {
    state.PauseTiming();
    std::error_code ec;
    fs::remove_all(scope.folder / "Characters", ec);
    RGCharList list;
    list.folder = "$p\\Characters";
    state.ResumeTiming();
    gen.Generate(list);
    benchmark::DoNotOptimize(list.Count());
  }
}
BENCHMARK(BM_GenerateListOfHundred)->Unit(benchmark::kMillisecond);

}  // namespace
