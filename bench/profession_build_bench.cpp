// Time of building a character from the shipped "Town Guard" profession at 1, 5
// and 10 levels. The baseline takes the same warrior levels on a fresh human
// without the rest of the build (equipment, money, abilities, skills, feats).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "character/character.h"
#include "platform/random.h"
#include "rules/config_data.h"

namespace {

struct RulesScope {
  RulesScope() {
    gConfigData = new TConfigData;
    gConfigData->ReadTextConfig((std::filesystem::path(VELLUMAR_SOURCE_DATA) / "default.vmc").string(), true);
    platform::SeedRandom(1);
  }
  ~RulesScope() {
    delete gConfigData;
    gConfigData = nullptr;
  }
};

character FreshHuman() {
  character c("Bench");
  c.SetRace(*gConfigData->RaceByName("Human"));
  c.ProfessionName = "Town Guard";
  return c;
}

void BM_PlainWarriorLevels(benchmark::State& state) {
  RulesScope scope;
  const int warrior = gConfigData->FindClass("Warrior", false);
  const int levels = static_cast<int>(state.range(0));
  for (auto _ : state) {
    character c = FreshHuman();
    c.TakeClassLevel(warrior, true);
    for (int i = 1; i < levels; ++i) c.AddLevel(warrior);
    benchmark::DoNotOptimize(c.LastLevel);
  }
}
BENCHMARK(BM_PlainWarriorLevels)->Arg(1)->Arg(5)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_BuildTownGuard(benchmark::State& state) {
  RulesScope scope;
  const int levels = static_cast<int>(state.range(0));
  for (auto _ : state) {
    character c = FreshHuman();
    c.BuildFromProfession(levels);
    benchmark::DoNotOptimize(c.LastLevel);
  }
}
BENCHMARK(BM_BuildTownGuard)->Arg(1)->Arg(5)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
