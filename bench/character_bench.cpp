// Time of the numbers a character window shows, each computed afresh from the
// character's affect sources: a saving throw and an ability modifier of a human
// fighter 3 / wizard 2 with two magic items on the shipped rules. The baseline
// is a plain sum of the same Strength affects in one loop without stacking.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "character/character.h"
#include "rules/config_data.h"

namespace {

struct CharacterScope {
  CharacterScope() {
    gConfigData = new TConfigData;
    gConfigData->ReadTextConfig((std::filesystem::path(VELLUMAR_SOURCE_DATA) / "default.vmc").string(), true);
    hero = new character("Bench");
    hero->Race = *gConfigData->RaceByName("Human");
    const int fighter = gConfigData->FindClass("Fighter", false);
    const int wizard = gConfigData->FindClass("Wizard", false);
    hero->CurrentClass = fighter;
    for (int i = 0; i < 3; ++i) hero->AddLevel(fighter);
    hero->CurrentClass = wizard;
    for (int i = 0; i < 2; ++i) hero->AddLevel(wizard);
    for (const char* ability : {"Strength", "Constitution"}) {
      ItemCarried item;
      RGAffect affect(ability);
      affect.Type = kAffectStatModifier;
      affect.Value = 2;
      affect.StackAs = "Enhancement";
      item.Affects.Add(affect);
      hero->ItemsCarried.Items.push_back(item);
    }
  }
  ~CharacterScope() {
    delete hero;
    delete gConfigData;
    gConfigData = nullptr;
  }
  character* hero = nullptr;
};

void BM_PlainStrengthSum(benchmark::State& state) {
  CharacterScope scope;
  const character& c = *scope.hero;
  for (auto _ : state) {
    int sum = 0;
    auto add = [&sum](const RGAffects& list) {
      for (const auto& a : list)
        if (a.Type == kAffectStatModifier && a.Name == "Strength") sum += a.Value;
    };
    for (const auto& item : c.ItemsCarried) add(item.Affects);
    add(c.Race.Affects);
    add(c.GeneralAffects);
    for (const auto& feature : c.ClassFeatures) add(feature.Affects);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_PlainStrengthSum);

void BM_StrengthModifier(benchmark::State& state) {
  CharacterScope scope;
  for (auto _ : state) benchmark::DoNotOptimize(scope.hero->GetAbilityModifier(0, true));
}
BENCHMARK(BM_StrengthModifier);

void BM_FortitudeSave(benchmark::State& state) {
  CharacterScope scope;
  for (auto _ : state) benchmark::DoNotOptimize(scope.hero->GetSave(0));
}
BENCHMARK(BM_FortitudeSave);

}  // namespace
