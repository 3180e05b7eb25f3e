// Time of one total over bonus types: 300 affects summed over the 19 default
// bonus types, as a character refresh asks for every number it shows, against
// the floor: one plain pass over the same affects with each affect's bonus type
// and stacking rule looked up beforehand, giving the same total.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "character/affects.h"
#include "platform/case_fold.h"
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

// What the plain pass needs of an affect, settled before it runs.
struct PlainAffect {
  const RGAffect* affect;
  int column;  // the bonus type it counts for, -1 for none
  bool stacks;
};

void BM_OnePassSumBaseline(benchmark::State& state) {
  ConfigScope config;
  const RGAffects list = MakeAffects(static_cast<int>(state.range(0)));
  std::vector<PlainAffect> plain;
  for (const RGAffect& a : list) {
    const int column = gConfigData->BonusTypes.Find(a.StackAs) ? gConfigData->BonusTypes.IndexOf(a.StackAs) : -1;
    plain.push_back({&a, column, a.Stacks()});
  }
  std::vector<int> sums(static_cast<std::size_t>(gConfigData->BonusTypes.Count()));
  const int expected = list.TotalNamed("Strength", 50, -1);
  int total = 0;
  for (auto _ : state) {
    std::fill(sums.begin(), sums.end(), 0);
    int any = 0;
    for (const PlainAffect& p : plain) {
      const RGAffect& a = *p.affect;
      if (a.Type != 50 || !platform::EqualsNoCase(a.Name, "Strength")) continue;
      for (int* sum : {&any, p.column >= 0 ? &sums[static_cast<std::size_t>(p.column)] : nullptr}) {
        if (!sum) continue;
        if (p.stacks)
          *sum += a.Value;
        else if (*sum <= 0 && a.Value <= 0)
          *sum = std::min(*sum, a.Value);
        else
          *sum = std::max(*sum, a.Value);
      }
    }
    total = 0;
    if (any != 0)
      for (int sum : sums) total += sum;
    benchmark::DoNotOptimize(total);
  }
  if (total != expected) state.SkipWithError("the plain pass gives another total");
  state.SetItemsProcessed(state.iterations());
  state.SetLabel("one total");
}
BENCHMARK(BM_OnePassSumBaseline)->Arg(300);

void BM_TotalFor(benchmark::State& state) {
  ConfigScope config;
  const RGAffects list = MakeAffects(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(list.TotalFor(nullptr, 50, 10));
  state.SetItemsProcessed(state.iterations());
  state.SetLabel("one total");
}
BENCHMARK(BM_TotalFor)->Arg(300);

}  // namespace
