// Community generation for targets of 100 to 25,000 members, against a plain
// baseline in the same run: the same number of race rolls counted into an
// array, with no lines to merge. The time per member should stay about the
// same as the target grows.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "generators/communities.h"
#include "platform/random.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"

namespace {

RGDemographic Entry(const char* name, int weight, int numDice, int sizeDice) {
  RGDemographic e;
  e.Name = name;
  e.Weight = weight;
  e.NumDice = numDice;
  e.SizeDice = sizeDice;
  return e;
}

// A class table of 11 entries and a race table of 7, set up once.
void SetUpTables() {
  static platform::RecordingUi ui;
  static bool done = [] {
    platform::InstallUi(&ui);
    gConfigData = new TConfigData;
    RGDemographics classes;
    classes.Name = "Classes";
    classes.Entries = {Entry("Commoner", 80, 4, 4), Entry("Expert", 6, 3, 4), Entry("Warrior", 5, 2, 4),
                       Entry("Adept", 2, 1, 6),     Entry("Aristocrat", 2, 1, 4), Entry("Fighter", 1, 1, 8),
                       Entry("Rogue", 1, 1, 8),     Entry("Cleric", 1, 1, 6), Entry("Wizard", 1, 1, 4),
                       Entry("Bard", 1, 1, 6),      Entry("Ranger", 0, 1, 3)};
    RGDemographics races;
    races.Name = "Races";
    races.Entries = {Entry("Human", 79, 0, 0),   Entry("Halfling", 9, 0, 0), Entry("Elf", 5, 0, 0),
                     Entry("Dwarf", 3, 0, 0),    Entry("Gnome", 2, 0, 0),    Entry("Half-Elf", 1, 0, 0),
                     Entry("Half-Orc", 1, 0, 0)};
    gConfigData->Demographics.Tables = {classes, races};
    return true;
  }();
  (void)done;
}

void BM_GenerateCommunity(benchmark::State& state) {
  SetUpTables();
  platform::SeedRandom(7);
  const int target = static_cast<int>(state.range(0));
  for (auto _ : state) {
    RGPopulation community;
    community.Generate("Classes", "Races", 3, target);
    benchmark::DoNotOptimize(community.Rolls.data());
  }
  state.SetItemsProcessed(state.iterations() * target);
}

// The same number of race rolls on the same table, counted without lines.
void BM_BaselineRaceRolls(benchmark::State& state) {
  SetUpTables();
  platform::SeedRandom(7);
  const int target = static_cast<int>(state.range(0));
  const RGDemographics& races = gConfigData->Demographics.Tables[1];
  for (auto _ : state) {
    std::array<int, 8> counts{};
    for (int i = 0; i < target; ++i) ++counts[static_cast<std::size_t>(races.Roll() + 1)];
    benchmark::DoNotOptimize(counts.data());
  }
  state.SetItemsProcessed(state.iterations() * target);
}

}  // namespace

BENCHMARK(BM_BaselineRaceRolls)->Arg(100)->Arg(1000)->Arg(12000)->Arg(25000);
BENCHMARK(BM_GenerateCommunity)->Arg(100)->Arg(1000)->Arg(12000)->Arg(25000);
