// The name rules on the shipped rules grown to scale (scale 1: 2,000 feats and
// objects, 150 skills; scale 4: four times that), each timed in the same run
// beside the cheapest plain way to do the same work:
// - a name field's check of a typed name (done at every keystroke of some
//   pages), against comparing the name with every other feat's, case aside;
// - the save's search for two records of one name, against putting every
//   name, folded, into a hash set per list;
// - the search for every place that names a feat before it is deleted,
//   against one pass comparing every requirement name, feat list entry and
//   affect target of the rules with the feat's name;
// - a feat renamed and back, every place that names it following (done at
//   every keystroke of the pages that store each one), against two such passes.
// The "vs_floor" counter is the rule's time over its floor's.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <unordered_set>

#include "bench/grown_records.h"
#include "bench/seconds_of.h"
#include "editors/record_names.h"
#include "editors/record_references.h"
#include "platform/case_fold.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"

namespace {

platform::RecordingUi ui;

TConfigData& Rules(int scale) {
  static std::map<int, TConfigData*> made;
  if (TConfigData* found = made[scale]) return *found;
  platform::InstallUi(&ui);
  auto* config = new TConfigData;
  gConfigData = config;
  config->ReadTextConfig(std::string(VELLUMAR_SOURCE_DATA) + "/default.vmc", true);
  Grow(config->Feats.Items, 2000u * scale, scale);
  Grow(config->Objects, 2000u * scale, scale);
  Grow(config->Classes, 200u * scale, scale);
  Grow(config->Races, 200u * scale, scale);
  Grow(config->Skills, 150u * scale, scale);
  return *(made[scale] = config);
}

template <class Rule, class Floor>
void TimeBesideFloor(benchmark::State& state, const Rule& rule, const Floor& floor) {
  double ruled = 0;
  double plain = 0;
  for (auto _ : state) {
    ruled += SecondsOf(rule);
    state.PauseTiming();
    plain += SecondsOf(floor);
    state.ResumeTiming();
  }
  state.counters["vs_floor"] = plain > 0 ? ruled / plain : 0;
}

void BM_TypedFeatNameChecked(benchmark::State& state) {
  TConfigData& c = Rules(static_cast<int>(state.range(0)));
  const FeatData& feat = c.Feats.Items.back();
  const std::string typed = "Trail Sense";
  TimeBesideFloor(
      state, [&] { benchmark::DoNotOptimize(RefuseRecordName(c, feat, typed)); },
      [&] {
        bool taken = false;
        for (const FeatData& other : c.Feats.Items)
          taken = taken || (&other != &feat && platform::EqualsNoCase(other.Name, typed));
        benchmark::DoNotOptimize(taken);
      });
}

void BM_SaveLooksForSharedNames(benchmark::State& state) {
  TConfigData& c = Rules(static_cast<int>(state.range(0)));
  const auto names = [](const auto& list) {
    std::unordered_set<std::string> seen;
    bool shared = false;
    for (const auto& record : list) shared = !seen.insert(platform::FoldCase(record.Name)).second || shared;
    return shared;
  };
  TimeBesideFloor(
      state, [&] { benchmark::DoNotOptimize(FindSharedRecordName(c)); },
      [&] {
        benchmark::DoNotOptimize(names(c.Skills) || names(c.Feats.Items) || names(c.Objects) || names(c.Classes) ||
                                 names(c.Races) || names(c.Professions.Items) || names(c.SpellCharts.Items) ||
                                 names(c.Materials.Items) || names(c.Demographics.Tables));
      });
}

// The plain pass: every requirement name, feat list entry and affect target of
// the rules compared with the name; the number that match.
int PlainPassOver(const TConfigData& c, const std::string& name) {
  int hits = 0;
  const auto affects = [&name, &hits](const RGAffects& list) {
    for (const RGAffect& a : list.Items) hits += platform::EqualsNoCase(a.Name, name);
  };
  for (const FeatData& f : c.Feats.Items) {
    for (const CharacterRequirement& r : f.Requirements) hits += platform::EqualsNoCase(r.Name, name);
    affects(f.Affects);
  }
  for (const class_data& k : c.Classes) {
    for (const CharacterRequirement& r : k.Requirements) hits += platform::EqualsNoCase(r.Name, name);
    for (const ClassSkillInfo& e : k.FreeFeats) hits += platform::EqualsNoCase(e.Name, name);
    for (const std::string& e : k.BonusFeats.Items) hits += platform::EqualsNoCase(e, name);
    for (const RGClassFeature& feature : k.Features.Items) affects(feature.Affects);
  }
  for (const race_data& r : c.Races) {
    for (const RGClassFeature& feature : r.Features.Items) affects(feature.Affects);
    affects(r.Affects);
  }
  for (const RGSkillClass& s : c.Skills) {
    for (const CharacterRequirement& r : s.Requirements) hits += platform::EqualsNoCase(r.Name, name);
    affects(s.Affects);
  }
  for (const Obj_Data& o : c.Objects) {
    for (const std::string& e : o.Proficiencies.Items) hits += platform::EqualsNoCase(e, name);
    affects(o.Affects);
  }
  for (const Profession& p : c.Professions.Items)
    for (const CharacterRequirement& r : p.Requirements) hits += platform::EqualsNoCase(r.Name, name);
  for (const RGMagicSpecials& table : c.MagicTables.Tables)
    for (const RGMagicSpecial& entry : table.Entries) affects(entry.affects);
  for (const RGDomain& d : c.Domains) affects(d.Affects);
  for (const RGMaterial& m : c.Materials.Items) affects(m.Affects);
  for (const RGClassFeature& feature : c.StandardFeatures.Items) affects(feature.Affects);
  affects(c.GeneralAffects);
  return hits;
}

void BM_PlacesThatNameAFeat(benchmark::State& state) {
  TConfigData& c = Rules(static_cast<int>(state.range(0)));
  const ReferredRecord powerAttack{ReferredKind::Feat, c.Feats.IndexOf("Power Attack", true)};
  TimeBesideFloor(
      state, [&] { benchmark::DoNotOptimize(FindReferences(c, powerAttack)); },
      [&] { benchmark::DoNotOptimize(PlainPassOver(c, "Power Attack")); });
}

void BM_RenamedFeatFollowed(benchmark::State& state) {
  TConfigData& c = Rules(static_cast<int>(state.range(0)));
  const ReferredRecord powerAttack{ReferredKind::Feat, c.Feats.IndexOf("Power Attack", true)};
  std::string& name = c.Feats.Items[static_cast<std::size_t>(powerAttack.position)].Name;
  TimeBesideFloor(
      state,
      [&] {
        for (const char* next : {"Mighty Blow", "Power Attack"}) {
          benchmark::DoNotOptimize(RenameReferences(c, powerAttack, next));
          name = next;
        }
      },
      [&] { benchmark::DoNotOptimize(PlainPassOver(c, "Power Attack") + PlainPassOver(c, "Mighty Blow")); });
}

}  // namespace

BENCHMARK(BM_TypedFeatNameChecked)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveLooksForSharedNames)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlacesThatNameAFeat)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenamedFeatFollowed)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
