// Time of recomputing what a character sheet shows (abilities, saves, attacks
// and damage of every weapon, armour class, speed) for a level-20 fighter 10 /
// wizard 5 / rogue 5 carrying 100 items with 300 general affects, from scratch
// and after one item is equipped. The floor is every affect of the character's
// sources summed once by type and target with stacking, plainly: whatever the
// recompute does beyond that is the cost of asking for each sum on its own.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>

#include "bench/affect_sums_floor.h"
#include "character/character.h"
#include "rules/config_data.h"

namespace {

const char* const kObjects[] = {"Longsword", "Dagger", "Shortbow", "Sling", "Chain Shirt",
                                "Heavy Steel Shield", "Rapier", "Greatsword", "Arrows (20)", "Full Plate"};
const char* const kTargets[] = {"Strength", "Dexterity", "Constitution", "None", "Longsword", "Fortitude"};
const int kTypes[] = {50, 50, 50, 39, 91, 49};
const char* const kBonuses[] = {"Standard", "Enhancement", "Luck", "Deflection", "Dodge"};

struct Scope {
  Scope() {
    gConfigData = new TConfigData;
    gConfigData->ReadTextConfig((std::filesystem::path(VELLUMAR_SOURCE_DATA) / "default.vmc").string(), true);
    hero = new character("Bench");
    hero->Race = *gConfigData->RaceByName("Human");
    for (const auto& [name, count] : {std::pair{"Fighter", 10}, std::pair{"Wizard", 5}, std::pair{"Rogue", 5}}) {
      const int index = gConfigData->FindClass(name, false);
      hero->CurrentClass = index;
      for (int i = 0; i < count; ++i) hero->AddLevel(index);
    }
    hero->RebuildFeatures();
    for (int i = 0; i < 100; ++i) hero->ItemsCarried.AddObjectByName(kObjects[i % 10], false, false, 4, 1);
    for (int i = 0; i < 300; ++i) {
      RGAffect a(kTargets[i % 6]);
      a.Type = kTypes[i % 6];
      a.Value = (i % 5) - 1;
      a.StackAs = kBonuses[i % 5];
      hero->GeneralAffects.Add(a);
    }
    hero->ItemsCarried[0].EquipState = kEquipMainHand;
    hero->ItemsCarried[4].EquipState = kEquipWornArmor;
  }
  ~Scope() {
    delete hero;
    delete gConfigData;
    gConfigData = nullptr;
  }
  character* hero = nullptr;
};

int Recompute(character& c) {
  long long sum = 0;
  for (int i = 0; i < 6; ++i) sum += c.GetAbilityModifier(i, true);
  for (int s = 0; s < 3; ++s) sum += c.GetSave(s);
  sum += c.GetBaseAttack() + c.GetGrapple();
  for (int i = 0; i < c.ItemsCarried.Count(); ++i) {
    if (c.ItemsCarried[static_cast<std::size_t>(i)].EquipState == kEquipNone) continue;
    sum += c.GetWeaponAttackBonus(i, -1) + c.GetWeaponDamageBonus(i);
  }
  sum += c.CalcArmorClass() + c.GetTouchAC() + c.GetFlatFootedAC();
  int maxDex = 1, penalty = 1;
  sum += c.GetSpeed(maxDex, penalty);
  return static_cast<int>(sum);
}

void BM_OnePassAffectSumsFloor(benchmark::State& state) {
  Scope scope;
  AffectSumsFloor floor;
  floor.Sum(*scope.hero);
  for (int i = 0; i < 6; ++i)
    if (floor.Total(kTypes[i], kTargets[i]) != scope.hero->TotalAffectsFor(kTargets[i], kTypes[i]))
      state.SkipWithError("the floor's totals differ from the character's");
  for (auto _ : state) benchmark::DoNotOptimize(floor.Sum(*scope.hero));
  state.counters["totals"] = static_cast<double>(floor.Sum(*scope.hero));
}
BENCHMARK(BM_OnePassAffectSumsFloor)->Unit(benchmark::kMicrosecond);

void BM_FullRecompute(benchmark::State& state) {
  Scope scope;
  for (auto _ : state) benchmark::DoNotOptimize(Recompute(*scope.hero));
}
BENCHMARK(BM_FullRecompute)->Unit(benchmark::kMicrosecond);

// Recomputes after equipping or putting away one shield, with the sums shared
// over each recompute as a sheet page shares them, or not.
void RecomputeAfterEquip(benchmark::State& state, bool sharing) {
  Scope scope;
  bool on = false;
  for (auto _ : state) {
    on = !on;
    scope.hero->ItemsCarried[5].EquipState = on ? kEquipShield : kEquipNone;
    std::optional<character::SharedTotals> shared;
    if (sharing) shared.emplace(*scope.hero);
    benchmark::DoNotOptimize(Recompute(*scope.hero));
  }
}

void BM_RecomputeAfterEquip(benchmark::State& state) { RecomputeAfterEquip(state, false); }
BENCHMARK(BM_RecomputeAfterEquip)->Unit(benchmark::kMicrosecond);

void BM_RecomputeAfterEquipSharingSums(benchmark::State& state) { RecomputeAfterEquip(state, true); }
BENCHMARK(BM_RecomputeAfterEquipSharingSums)->Unit(benchmark::kMicrosecond);

}  // namespace
