// Time of expanding keyword templates for a level-20 fighter 10 / wizard 10
// carrying 40 items, with skills, feats and known spells: the longest statblock
// form (form 3 with its lists) and a template of all 157 keywords. The floor is
// what any expansion has to do at least: every affect of the character summed
// once by type and target with stacking, and the same markers found and replaced
// by their texts, looked up by marker.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "bench/affect_sums_floor.h"
#include "character/character.h"
#include "character/keyword_template.h"
#include "character/statblocks.h"
#include "rules/config_data.h"

namespace {

const char* const kObjects[] = {"Longsword", "Dagger", "Shortbow", "Chainmail", "Heavy Steel Shield",
                                "Backpack",  "Rapier", "Dart",     "Explorer's Outfit", "Silk Rope (50 ft.)"};
const char* const kSkills[] = {"Climb", "Jump", "Spellcraft", "Concentration", "Ride", "Swim", "Intimidate"};

struct Scope {
  Scope() {
    gConfigData = new TConfigData;
    gConfigData->ReadTextConfig((std::filesystem::path(VELLUMAR_SOURCE_DATA) / "default.vmc").string(), true);
    hero = new character("Bench");
    hero->Race = *gConfigData->RaceByName("Human");
    const int scores[] = {16, 14, 14, 16, 10, 10};
    for (int i = 0; i < 6; ++i) hero->SetAbilityScore(i, scores[i]);
    for (const char* name : {"Fighter", "Wizard"}) {
      const int index = gConfigData->FindClass(name, false);
      hero->CurrentClass = index;
      for (int i = 0; i < 10; ++i) hero->AddLevel(index);
    }
    hero->RebuildFeatures();
    for (int i = 0; i < 40; ++i) hero->ItemsCarried.AddObjectByName(kObjects[i % 10], false, false, 4, 1);
    hero->ItemsCarried[0].EquipState = kEquipMainHand;
    hero->ItemsCarried[3].EquipState = kEquipWornArmor;
    for (const char* skill : kSkills) {
      SkillPick pick;
      pick.Skill = gConfigData->FindSkill(skill);
      pick.TotalRanks = 10;
      hero->SkillsPicked.Add(pick);
    }
    const int wizard = gConfigData->FindClass("Wizard", false);
    for (const ClassSpellInfo& spell : gConfigData->Classes[static_cast<std::size_t>(wizard)].Spells)
      hero->AddSpell(spell.SpellName, spell.Level, wizard);
    hero->CalcArmorClass();
    for (int k = 0; k < kTemplateKeywordCount; ++k)
      everyKeyword += "@|" + std::string(TemplateKeywords[static_cast<std::size_t>(k)]) + " 1 1|@, ";
  }
  ~Scope() {
    delete hero;
    delete gConfigData;
    gConfigData = nullptr;
  }
  character* hero = nullptr;
  std::string everyKeyword;
};

// Each marker's text as the character gives it, for the floor.
std::unordered_map<std::string, std::string> ReadyValues(character& hero, const std::string& text) {
  std::unordered_map<std::string, std::string> values;
  ExpandMarkers(text, [&](std::string_view marker) {
    std::optional<std::string> value = hero.EvaluateKeyword(marker);
    if (value) values.emplace(std::string(marker), *value);
    return value;
  });
  return values;
}

void ExpansionFloor(benchmark::State& state, character& hero, const std::string& text) {
  const auto values = ReadyValues(hero, text);
  const auto ready = [&values](std::string_view marker) -> std::optional<std::string> {
    auto found = values.find(std::string(marker));
    if (found == values.end()) return std::nullopt;
    return found->second;
  };
  if (ExpandMarkers(text, ready) != hero.ExpandTemplate(text)) state.SkipWithError("ready values differ");
  AffectSumsFloor sums;
  for (auto _ : state) {
    benchmark::DoNotOptimize(sums.Sum(hero));
    benchmark::DoNotOptimize(ExpandMarkers(text, ready));
  }
}

void BM_StatBlockForm3Floor(benchmark::State& state) {
  Scope scope;
  ExpansionFloor(state, *scope.hero, StatBlockTemplate(3));
}
BENCHMARK(BM_StatBlockForm3Floor)->Unit(benchmark::kMicrosecond);

void BM_ExpandStatBlockForm3(benchmark::State& state) {
  Scope scope;
  const std::string text = StatBlockTemplate(3);
  for (auto _ : state) benchmark::DoNotOptimize(scope.hero->ExpandTemplate(text));
}
BENCHMARK(BM_ExpandStatBlockForm3)->Unit(benchmark::kMicrosecond);

void BM_EveryKeywordFloor(benchmark::State& state) {
  Scope scope;
  ExpansionFloor(state, *scope.hero, scope.everyKeyword);
}
BENCHMARK(BM_EveryKeywordFloor)->Unit(benchmark::kMicrosecond);

void BM_ExpandEveryKeyword(benchmark::State& state) {
  Scope scope;
  for (auto _ : state) benchmark::DoNotOptimize(scope.hero->ExpandTemplate(scope.everyKeyword));
}
BENCHMARK(BM_ExpandEveryKeyword)->Unit(benchmark::kMicrosecond);

}  // namespace
