// Generated dungeons of 50 and 100 rooms with their contents (encounters with
// numbers and treasure, hidden treasure, traps, features) on twenty encounter
// tables drawn from a creature database of 3,000 creatures, against the plain
// baseline of rolling the same number of encounters and hidden treasures
// without any dungeon around them.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>

#include "creatures/creature_source.h"
#include "creatures/encounter_tables.h"
#include "creatures/monster_stats.h"
#include "dungeons/dungeon.h"
#include "platform/case_fold.h"
#include "platform/random.h"
#include "rules/config_data.h"

namespace {

// A creature database of generated creatures, looked up by name through an index.
class GeneratedCreatures : public ICreatureSource {
 public:
  explicit GeneratedCreatures(int count) {
    for (int i = 0; i < count; ++i) {
      RGMonsterStats& stats = creatures.emplace_back();
      stats.name = "Creature " + std::to_string(i);
      stats.challengeRating = 6 + i % 20;
      stats.coinsFactor = 3;
      stats.goodsFactor = 4;
      stats.itemsFactor = i % 3 == 0 ? 4 : 0;
      index.emplace(platform::FoldCase(stats.name), &stats);
    }
  }
  bool SelectByName(std::string_view name) override {
    auto it = index.find(platform::FoldCase(name));
    if (it == index.end()) return false;
    current = it->second;
    return true;
  }
  RGMonsterStats* CurrentRecord() override { return current; }
  CreatureCharacterFacts BuildCurrentCharacter() override { return {}; }
  std::optional<std::string> PickMonster(const void*, std::string_view, const RGClimateTerrains*, bool,
                                         std::string_view) override {
    return std::nullopt;
  }

  std::deque<RGMonsterStats> creatures;
  std::unordered_map<std::string, RGMonsterStats*> index;
  RGMonsterStats* current = nullptr;
};

struct DungeonWorld {
  DungeonWorld() : source(3000) {
    gConfigData = new TConfigData;
    int value = 1;
    for (const char* name : {"Copper Piece", "Silver Piece", "Gold Piece", "Platinum Piece"}) {
      RGCoin coin(0, name, value);
      coin.MakeDefaultAbbreviation();
      coin.SetPlural("");
      gConfigData->Coins.Add(coin);
      value *= 10;
    }
    for (int t = 0; t < 12; ++t) {
      RGTrap trap;
      trap.name = "Trap " + std::to_string(t);
      gConfigData->Traps.Add(trap);
    }
    // Twenty tables, one per encounter level, of twenty entries with one to three lines each.
    int next = 0;
    for (int el = 1; el <= 20; ++el) {
      RGEncounterTable table;
      table.name = "Level " + std::to_string(el);
      table.encounterLevel = el;
      for (int e = 0; e < 20; ++e) {
        EncounterData& entry = table.AddDefaultEntry();
        for (int line = 0; line <= e % 3; ++line) {
          MonsterData m;
          m.name = source.creatures[static_cast<std::size_t>(next++ % 3000)].name;
          m.diceCount = 1;
          m.diceSides = 4;
          m.modifier = line;
          entry.monsters.push_back(m);
        }
      }
      table.FitToDice();
      gConfigData->EncounterTables.push_back(std::move(table));
    }
    SetLoadedCreatureSource(&source);
  }
  ~DungeonWorld() {
    SetLoadedCreatureSource(nullptr);
    delete gConfigData;
    gConfigData = nullptr;
  }
  GeneratedCreatures source;
};

void BM_GenerateDungeon(benchmark::State& state) {
  DungeonWorld world;
  platform::SeedRandom(20240601);
  const int rooms = static_cast<int>(state.range(0));
  std::int64_t encounters = 0;
  for (auto _ : state) {
    Dungeon dungeon(rooms, true);
    benchmark::DoNotOptimize(dungeon.rooms.data());
    for (const DungeonRoom& room : dungeon.rooms) encounters += room.encounter.rolled;
  }
  state.counters["encounters/dungeon"] =
      benchmark::Counter(static_cast<double>(encounters) / static_cast<double>(state.iterations()));
  state.counters["rooms/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * rooms, benchmark::Counter::kIsRate);
}

// The baseline: for each room one encounter rolled on the level-1 table with
// its numbers and treasure, and one hidden treasure.
void BM_RollContentsBaseline(benchmark::State& state) {
  DungeonWorld world;
  platform::SeedRandom(20240601);
  const int rooms = static_cast<int>(state.range(0));
  const RGEncounterTable& table = gConfigData->EncounterTables.front();
  for (auto _ : state) {
    for (int i = 0; i < rooms; ++i) {
      std::unique_ptr<EncounterData> encounter = table.RollEncounter();
      if (encounter) {
        encounter->RollMonsterNumbers(0, 0);
        encounter->RollTreasure();
      }
      RGTreasure treasure(1);
      treasure.Generate(0, true, true, true);
      benchmark::DoNotOptimize(encounter.get());
      benchmark::DoNotOptimize(treasure.TotalValue());
    }
  }
  state.counters["rooms/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * rooms, benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_RollContentsBaseline)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GenerateDungeon)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);
