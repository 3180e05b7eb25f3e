// Time of building a character from the shipped "Town Guard" profession at 1, 5
// and 10 levels, and from the fighter's and the wizard's professions at 1, 5 and
// 20 levels. Each baseline takes the same class levels on a fresh human without
// the rest of the build (equipment, money, abilities, skills, feats, spells).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "character/character.h"
#include "platform/random.h"
#include "rules/config_data.h"

namespace {

// Loads the shipped rules into the global gConfigData and seeds the random source with 1, so that
// ability rolls repeat from run to run. Each benchmark makes its own scope before its timed loop,
// so loading the rules is never timed. The destructor deletes the rules and sets the global to
// null, so the next benchmark's scope starts from a fresh load.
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

// Returns a named human carrying the given profession name, with abilities rolled only when asked.
// The baselines share this start, so they differ from the profession builds only in the class
// levels taken.
character FreshHuman(const char* profession = "Town Guard", bool rolled = false) {
  character c("Bench");
  c.SetRace(*gConfigData->RaceByName("Human"));
  c.ProfessionName = profession;
  if (rolled) c.RollAbilities();
  return c;
}

void BM_PlainWarriorLevels(benchmark::State& state) {
  RulesScope scope;
  const int warrior = gConfigData->FindClass("Warrior", false);
  const int levels = static_cast<int>(state.range(0));
  for (auto _ : state) {
    character c = FreshHuman();
    c.TakeClassLevel(warrior, true);
    // The first level comes from TakeClassLevel and each further one from AddLevel, so with
    // Arg(10) that is one TakeClassLevel call and nine AddLevel calls.
    for (int i = 1; i < levels; ++i) c.AddLevel(warrior);
    // Reading LastLevel through DoNotOptimize keeps the compiler from dropping the build as
    // unused.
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

// Unlike BM_PlainWarriorLevels, this rolls abilities as BuildProfession does, so the fighter and
// wizard baselines pay for the same roll as their builds.
void PlainLevels(benchmark::State& state, const char* className) {
  RulesScope scope;
  const int cls = gConfigData->FindClass(className, false);
  const int levels = static_cast<int>(state.range(0));
  for (auto _ : state) {
    character c = FreshHuman("Town Guard", true);
    c.TakeClassLevel(cls, true);
    for (int i = 1; i < levels; ++i) c.AddLevel(cls);
    benchmark::DoNotOptimize(c.LastLevel);
  }
}

void BuildProfession(benchmark::State& state, const char* profession) {
  RulesScope scope;
  const int levels = static_cast<int>(state.range(0));
  for (auto _ : state) {
    character c = FreshHuman(profession, true);
    c.BuildFromProfession(levels);
    benchmark::DoNotOptimize(c.LastLevel);
  }
}

// Each wrapper binds one class or profession name to the shared loops, so a fighter or wizard
// baseline and its build run the same argument list.
void BM_PlainFighterLevels(benchmark::State& state) { PlainLevels(state, "Fighter"); }
void BM_BuildFighterSoldier(benchmark::State& state) { BuildProfession(state, "Fighter (soldier)"); }
void BM_PlainWizardLevels(benchmark::State& state) { PlainLevels(state, "Wizard"); }
void BM_BuildWizardScholar(benchmark::State& state) { BuildProfession(state, "Wizard (scholar)"); }
BENCHMARK(BM_PlainFighterLevels)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildFighterSoldier)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainWizardLevels)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildWizardScholar)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
