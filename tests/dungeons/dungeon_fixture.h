#pragma once
// A configuration for dungeon tests: one encounter table for every encounter
// level from 1 to 24, each with one entry of one creature the fake creature
// database knows, and a creature database that is installed while the test runs.
#include <string>

#include "creatures/encounter_tables.h"
#include "dungeons/dungeon.h"
#include "rules/config_data.h"
#include "tests/creatures/fake_creature_source.h"
#include "tests/support/vellumar_test.h"

class DungeonTest : public VellumarTest {
 protected:
  static constexpr int kMostTableLevel = 24;

  void SetUp() override {
    VellumarTest::SetUp();
    SetLoadedCreatureSource(&source);
  }
  void TearDown() override {
    SetLoadedCreatureSource(nullptr);
    VellumarTest::TearDown();
  }

  // Tables "Level 1" .. "Level 24" of one die side: their one entry always comes.
  // Each entry has one line of "Goblin <level>" with 2d1+1 appearing.
  void AddLevelTables() {
    for (int el = 1; el <= kMostTableLevel; ++el) {
      const std::string creature = "Goblin " + std::to_string(el);
      RGMonsterStats& stats = source.Add(creature, 6);
      stats.coinsFactor = 3;
      RGEncounterTable table;
      table.name = "Level " + std::to_string(el);
      table.encounterLevel = el;
      table.diceSize = 1;
      EncounterData& entry = table.AddDefaultEntry();
      entry.weight = 1;
      MonsterData line;
      line.name = creature;
      line.challengeRating = 6;
      line.diceCount = 2;
      line.diceSides = 1;
      line.modifier = 1;
      entry.monsters.push_back(line);
      gConfigData->EncounterTables.push_back(std::move(table));
    }
  }

  static RGTrap Trap(const std::string& name) {
    RGTrap trap;
    trap.name = name;
    trap.type = "Mechanical";
    trap.searchDc = 20;
    trap.disableDc = 20;
    trap.challengeRating = 1;
    return trap;
  }

  FakeCreatureSource source;
};
