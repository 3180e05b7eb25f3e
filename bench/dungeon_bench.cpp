// Generated dungeons of 50 and 100 rooms with their contents (encounters with
// numbers and treasure, hidden treasure, traps, features) on twenty encounter
// tables drawn from a creature file of 3,000 creatures, opened as the program's
// creature database. Timed side by side with the same generation on the same
// creatures held in memory and found through a hash of their names (no file,
// no element read): "vs_memory" is the dungeon's time over that floor's.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

#include "bench/creature_rules.h"
#include "bench/seconds_of.h"
#include "creatures/creature_source.h"
#include "creatures/encounter_tables.h"
#include "creatures/monster_stats.h"
#include "dungeons/dungeon.h"
#include "platform/case_fold.h"
#include "platform/folders.h"
#include "platform/random.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_namespace.h"

namespace {

namespace fs = std::filesystem;

constexpr int kCreatures = 3000;

RGMonsterStats Creature(int i) {
  RGMonsterStats stats = SampleCreature(i, "Creature " + std::to_string(i));
  stats.challengeRating = 6 + i % 20;
  stats.coinsFactor = 3;
  stats.goodsFactor = 4;
  stats.itemsFactor = i % 3 == 0 ? 4 : 0;
  return stats;
}

// The floor's source: the same creatures' records in memory, found by a hash of their names.
class CreaturesInMemory : public ICreatureSource {
 public:
  CreaturesInMemory() {
    for (int i = 0; i < kCreatures; ++i) {
      RGMonsterStats& stats = creatures.emplace_back(Creature(i));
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
  DungeonWorld() {
    platform::InstallUi(&ui);
    folder = fs::temp_directory_path() / ("vellumar-bench-dungeon-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    platform::SetProgramFolder(folder);
    platform::SetCurrentFolder(folder);
    gConfigData = new TConfigData;
    gConfigData->ConfigFolder = folder.string();
    FillCreatureRules(*gConfigData);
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
          m.name = memory.creatures[static_cast<std::size_t>(next++ % kCreatures)].name;
          m.diceCount = 1;
          m.diceSides = 4;
          m.modifier = line;
          entry.monsters.push_back(m);
        }
      }
      table.FitToDice();
      gConfigData->EncounterTables.push_back(std::move(table));
    }
    // The creature file, written and opened as the program opens one.
    const std::string file = (folder / "Creatures.xml").string();
    {
      RGXMLCreatures written;
      written.NewDocument();
      xmlNode* root = xmlDocGetRootElement(written.Document());
      xmlNs* ns = FindSchemaNamespace(written.Document());
      for (int i = 0; i < kCreatures; ++i) {
        RGMonsterStats stats = Creature(i);
        written.WriteMonsterStats(stats, ns, root);
      }
      written.Save(file);
    }
    RGXMLCreatures* database = OpenCreatureDatabase(file, nullptr);
    opened = database && database->Document() != nullptr;
  }
  ~DungeonWorld() {
    InstallCreatureDatabase(nullptr);
    delete gConfigData;
    gConfigData = nullptr;
    platform::InstallUi(nullptr);
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  platform::RecordingUi ui;
  fs::path folder;
  CreaturesInMemory memory;
  bool opened = false;
};

void BM_GenerateDungeon(benchmark::State& state) {
  DungeonWorld world;
  if (!world.opened) {
    state.SkipWithError("the creature file did not open");
    return;
  }
  platform::SeedRandom(20240601);
  const int rooms = static_cast<int>(state.range(0));
  std::int64_t encounters = 0;
  double onDatabase = 0, inMemory = 0;
  ICreatureSource* database = LoadedCreatureSource();
  for (auto _ : state) {
    const double seconds = SecondsOf([&] {
      Dungeon dungeon(rooms, true);
      benchmark::DoNotOptimize(dungeon.rooms.data());
      for (const DungeonRoom& room : dungeon.rooms) encounters += room.encounter.rolled;
    });
    onDatabase += seconds;
    state.SetIterationTime(seconds);
    SetLoadedCreatureSource(&world.memory);
    inMemory += SecondsOf([&] {
      Dungeon dungeon(rooms, true);
      benchmark::DoNotOptimize(dungeon.rooms.data());
    });
    SetLoadedCreatureSource(database);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["encounters/dungeon"] = static_cast<double>(encounters) / n;
  state.counters["dungeon_ms"] = onDatabase / n * 1e3;
  state.counters["memory_ms"] = inMemory / n * 1e3;
  state.counters["vs_memory"] = inMemory > 0 ? onDatabase / inMemory : 0;
}

}  // namespace

BENCHMARK(BM_GenerateDungeon)->Arg(50)->Arg(100)->UseManualTime()->Unit(benchmark::kMicrosecond);
