// Time of one total over bonus types: 300 affects summed over the 19 default
// bonus types, as a character refresh asks for every number it shows.
#include <benchmark/benchmark.h>

#include <string>

#include "character/affects.h"
#include "rules/config_data.h"

namespace {

const char* const kTargets[] = {"Strength", "Dexterity", "Constitution", "Spot", "Listen", "Fortitude"};
const int kTypes[] = {50, 50, 50, 17, 17, 49};

RGAffects MakeAffects(int count) {
  RGAffects list;
  for (int i = 0; i < count; ++i) {
    RGAffect a(kTargets[i % 6]);
    a.Type = kTypes[i % 6];
    a.Value = (i % 7) - 2;
    a.Level = i % 20;
    a.StackAs = gConfigData->BonusTypes[static_cast<std::size_t>(i % gConfigData->BonusTypes.Count())].Name;
    list.Add(a);
  }
  return list;
}

struct ConfigScope {
  ConfigScope() {
    gConfigData = new TConfigData;
    gConfigData->BonusTypes.FillDefaults();
  }
  ~ConfigScope() {
    delete gConfigData;
    gConfigData = nullptr;
  }
};

void BM_TotalNamed(benchmark::State& state) {
  ConfigScope config;
  const RGAffects list = MakeAffects(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(list.TotalNamed("Strength", 50, -1));
  state.SetItemsProcessed(state.iterations());
  state.SetLabel("one total");
}
BENCHMARK(BM_TotalNamed)->Arg(300);

void BM_TotalFor(benchmark::State& state) {
  ConfigScope config;
  const RGAffects list = MakeAffects(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(list.TotalFor(nullptr, 50, 10));
  state.SetItemsProcessed(state.iterations());
  state.SetLabel("one total");
}
BENCHMARK(BM_TotalFor)->Arg(300);

}  // namespace
