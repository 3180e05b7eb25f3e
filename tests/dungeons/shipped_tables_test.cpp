// The shipped generator data: the sample encounter tables, the sample traps and
// the demographics tables, loaded the way the program loads them (the rules,
// the encounter tables merged as an imported text configuration, the generator
// tables as a configuration sub-file), and what the generators make of them.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dungeons/dungeon.h"
#include "generators/communities.h"
#include "generators/demographics.h"
#include "platform/case_fold.h"
#include "platform/folders.h"
#include "platform/random.h"
#include "rules/config_data.h"
#include "rules/rtf.h"
#include "tests/dungeons/shipped_creature_names.h"
#include "tests/support/vellumar_test.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_config.h"

namespace fs = std::filesystem;

namespace {

fs::path Shipped(const char* name) { return fs::path(VELLUMAR_SOURCE_DATA) / name; }

bool InRoster(const std::string& name) {
  return std::any_of(std::begin(kShippedCreatureNames), std::end(kShippedCreatureNames),
                     [&name](std::string_view n) { return n == name; });
}

}  // namespace

class ShippedTablesTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    ASSERT_TRUE(gConfigData->ReadTextConfig(Shipped("default.vmc").string(), true));
    ASSERT_TRUE(gConfigData->ReadTextConfig(Shipped("EncounterTables.VMC").string(), false));
    ASSERT_EQ(gXmlConfig.ReadMainConfig(Shipped("GeneratorTables.xml").string()), 1);
    // Reads move into the configuration's folder, and a creature's character
    // leaves a file in the current folder: both are the test's own.
    gConfigData->SetConfigFolder(TempPath("default.vmc").string());
    platform::SetCurrentFolder(Folder());
    ui.Reset();
  }
  void TearDown() override {
    InstallCreatureDatabase(nullptr);
    VellumarTest::TearDown();
  }

  // The shipped creature database, opened from a copy.
  void LoadCreatures() {
    auto* database = new RGXMLCreatures(CopyOf("Creatures.xml"));
    InstallCreatureDatabase(database);
    database_ = database;
    ASSERT_EQ(database->Open(CopyOf("Creatures.xml")), 1);
    database->BuildList();
    platform::SetCurrentFolder(Folder());
    ui.Reset();
  }

  // A copy of a shipped file in the test's folder, made once.
  std::string CopyOf(const char* name) const {
    const fs::path copy = TempPath(name);
    if (!fs::exists(copy)) fs::copy_file(Shipped(name), copy);
    return copy.string();
  }

  bool KnownCreature(const std::string& name) const { return database_->FindByName(name) != nullptr; }

  void ExpectNoMessage() const {
    for (const auto& call : ui.CallsOf("MessageBox")) ADD_FAILURE() << call.caption << ": " << call.text;
  }

  RGXMLCreatures* database_ = nullptr;
};

TEST_F(ShippedTablesTest, EveryTableRollsAHundredEncountersOfKnownCreatures) {
  LoadCreatures();
  const auto& tables = gConfigData->EncounterTables;
  ASSERT_EQ(tables.size(), 25u);
  platform::SeedRandom(20260);
  for (const RGEncounterTable& table : tables) {
    // Every creature any entry names, whether or not a roll reaches it.
    for (const EncounterData& entry : table.entries)
      for (const MonsterData& line : entry.monsters) {
        EXPECT_TRUE(InRoster(line.name)) << table.name << ": " << line.name;
        ASSERT_TRUE(KnownCreature(line.name)) << table.name << ": " << line.name;
        // The line's challenge rating is the creature's own.
        ASSERT_TRUE(database_->SelectByName(line.name));
        EXPECT_EQ(line.challengeRating, database_->CurrentCreature()->stats->challengeRating)
            << table.name << ": " << line.name;
      }
    // An entry's treasure is "None" exactly where its creature carries none by its
    // treasure factors (the SRD's "Treasure: None"): such an entry is met without any.
    for (const EncounterData& entry : table.entries) {
      ASSERT_FALSE(entry.monsters.empty()) << table.name;
      ASSERT_TRUE(database_->SelectByName(entry.monsters.front().name));
      const RGMonsterStats& s = *database_->CurrentCreature()->stats;
      EXPECT_EQ(entry.treasurePercent != 0, s.coinsFactor > 0 || s.goodsFactor > 0 || s.itemsFactor > 0)
          << table.name << ": " << entry.monsters.front().name;
    }
    EXPECT_EQ(table.diceSize, table.TotalWeight()) << table.name;
    for (int i = 0; i < 100; ++i) {
      std::unique_ptr<EncounterData> met = table.RollEncounter();
      ASSERT_NE(met, nullptr) << table.name;
      ASSERT_FALSE(met->monsters.empty()) << table.name;
      met->RollMonsterNumbers(0, 0);
      for (const MonsterData& line : met->monsters) {
        EXPECT_GE(line.number, 1) << table.name << ": " << line.name;
        EXPECT_LE(line.number, line.diceCount * line.diceSides + line.modifier) << line.name;
      }
      EXPECT_GE(met->encounterLevel, 1);
    }
  }
  ExpectNoMessage();
}

TEST_F(ShippedTablesTest, EachLevelFromOneToTwentyHasItsUndergroundTable) {
  for (int level = 1; level <= 20; ++level) {
    const RGEncounterTable* table = nullptr;
    for (const RGEncounterTable& t : gConfigData->EncounterTables)
      if (t.encounterLevel == level) {
        table = &t;
        break;
      }
    ASSERT_NE(table, nullptr) << level;
    EXPECT_EQ(table->name, "Underground EL " + std::to_string(level));
    // Climates and the Underground terrain, from the bit set of the text line.
    EXPECT_TRUE(table->environment.Has("Underground")) << level;
    EXPECT_TRUE(table->environment.Has("Cold") && table->environment.Has("Warm")) << level;
    EXPECT_FALSE(table->environment.Has("Forest")) << level;
  }
  const RGEncounterTable* forest = gConfigData->FindEncounterTable("Temperate Forest");
  ASSERT_NE(forest, nullptr);
  EXPECT_TRUE(forest->environment.Has("Forest"));
  EXPECT_TRUE(forest->environment.Has("Temperate"));
  EXPECT_FALSE(forest->environment.Has("Cold"));
}

TEST_F(ShippedTablesTest, FiftyRoomDungeonGetsEncountersTrapsAndTreasureWithoutAMessage) {
  LoadCreatures();
  platform::SeedRandom(7);
  Dungeon dungeon(50, true);
  ASSERT_EQ(dungeon.GetRoomCount(), 50);
  ASSERT_NE(dungeon.EncounterTable(), nullptr);
  EXPECT_EQ(dungeon.EncounterTable()->name, "Underground EL 1");

  // Deeper down, on the level-5 table.
  const auto& tables = gConfigData->EncounterTables;
  const auto level5 = std::find_if(tables.begin(), tables.end(),
                                   [](const RGEncounterTable& t) { return t.name == "Underground EL 5"; });
  ASSERT_NE(level5, tables.end());
  dungeon.SetEncounterTableIndex(static_cast<int>(level5 - tables.begin()));
  dungeon.SetLevel(5);
  dungeon.RegenerateRooms();

  int encounters = 0, traps = 0, treasures = 0;
  for (const DungeonRoom& room : dungeon.rooms) {
    if (room.encounter.rolled) {
      ++encounters;
      ASSERT_FALSE(room.encounter.monsters.empty());
      for (const MonsterData& line : room.encounter.monsters) {
        EXPECT_TRUE(KnownCreature(line.name)) << line.name;
        EXPECT_GE(line.number, 1) << line.name;
      }
    }
    if (room.trap.name != "No Trap") {
      ++traps;
      const int at = gConfigData->Traps.FindByName(room.trap.name);
      ASSERT_GE(at, 0) << room.trap.name;
      EXPECT_EQ(room.trap.searchDc, gConfigData->Traps.At(at)->searchDc);
    }
    if (room.treasure && room.treasure->generated) ++treasures;
  }
  // Half the rooms hold monsters by the contents table; a trap or hidden
  // treasure comes in about one room of ten.
  EXPECT_GT(encounters, 10);
  EXPECT_GT(traps, 0);
  EXPECT_GT(treasures, 0);
  const std::string report = dungeon.RtfText();
  EXPECT_NE(report.find("Encounter Level"), std::string::npos);
  for (const DungeonRoom& room : dungeon.rooms) {
    if (room.trap.name == "No Trap") continue;
    EXPECT_NE(report.find("\\b Trap: \\b0 " + RtfEscape(room.trap.name) + " (CR "), std::string::npos) << room.trap.name;
  }
  ExpectNoMessage();
}

TEST_F(ShippedTablesTest, SampleTrapsCarryTheirRulesNumbers) {
  struct Case {
    const char* name;
    int cr, search, disable;
    const char* price;
  };
  // Figures of the rules' sample traps.
  // A magic device trap's price carries the experience its making costs.
  const Case cases[] = {{"Basic Arrow Trap", 1, 20, 20, "2,000 gp"},
                        {"Camouflaged Pit Trap", 1, 24, 20, "1,800 gp"},
                        {"Deeper Pit Trap", 1, 20, 23, "1,300 gp"},
                        {"Acid Arrow Trap", 3, 27, 27, "3,000 gp, 240 XP"},
                        {"Lightning Bolt Trap", 4, 28, 28, "7,500 gp, 600 XP"},
                        {"Fireball Trap", 5, 28, 28, "12,000 gp, 960 XP"},
                        {"Camouflaged Pit Trap (20 ft. deep)", 2, 24, 19, "3,400 gp"},
                        {"Poison Needle Trap (CR 2)", 2, 22, 17, "4,720 gp"},
                        {"Extended Bane Trap", 3, 27, 27, "3,500 gp, 280 XP"},
                        {"Spiked Pit Trap (60 ft. deep)", 4, 20, 20, "4,000 gp"},
                        {"Spiked Pit Trap (80 ft. deep)", 5, 20, 20, "5,000 gp"},
                        {"Spiked Pit Trap (100 ft. deep)", 6, 20, 20, "6,000 gp"},
                        {"Acid Arrow Trap (18th level)", 8, 27, 27, "83,500 gp, 4,680 XP"},
                        {"Word of Chaos Trap", 8, 32, 32, "46,000 gp, 3,680 XP"},
                        {"Forcecage and Summon Monster VII Trap", 10, 32, 32, "241,000 gp, 7,280 XP"}};
  for (const Case& c : cases) {
    const int at = gConfigData->Traps.FindByName(c.name);
    ASSERT_GE(at, 0) << c.name;
    const RGTrap& trap = *gConfigData->Traps.At(at);
    EXPECT_EQ(trap.challengeRating, c.cr) << c.name;
    EXPECT_EQ(trap.searchDc, c.search) << c.name;
    EXPECT_EQ(trap.disableDc, c.disable) << c.name;
    EXPECT_EQ(trap.cost, c.price) << c.name;
  }
  // How each trap is made ready again: a spiked pit's cover and a flooded room are
  // reset by hand, a sprung poison needle has to be repaired.
  const std::pair<const char*, const char*> resets[] = {{"Camouflaged Pit Trap", "Manual"},
                                                        {"Spiked Pit Trap (CR 3)", "Manual"},
                                                        {"Spiked Pit Trap (80 ft. deep)", "Manual"},
                                                        {"Water-Filled Room", "Manual"},
                                                        {"Poison Needle Trap (CR 2)", "Repair"}};
  for (const auto& [name, reset] : resets) {
    const int at = gConfigData->Traps.FindByName(name);
    ASSERT_GE(at, 0) << name;
    EXPECT_EQ(gConfigData->Traps.At(at)->reset, reset) << name;
  }
  // The traps' spells, poisons, bypasses and targets are the rules' own.
  const std::pair<const char*, const char*> effects[] = {
      {"Extended Bane Trap", "extended bane, 3rd-level cleric"},
      {"Poison Needle Trap (CR 2)", "blue whinnis, DC 14 Fortitude resists"},
      {"Fusillade of Darts", "1d4 darts at each target in two adjacent squares"},
      {"Falling Block Trap", "all in two adjacent squares"},
      {"Wide-Mouth Spiked Pit Trap", "First target in each of two adjacent squares"},
      {"Wide-Mouth Spiked Pit with Poisoned Spikes",
       "Hidden lock bypass (Search DC 25, Open Lock DC 30); all targets in a 10-ft. square"},
      {"Poisoned Spiked Pit Trap", "first target in each of two adjacent squares"}};
  for (const auto& [name, effect] : effects) {
    const int at = gConfigData->Traps.FindByName(name);
    ASSERT_GE(at, 0) << name;
    EXPECT_NE(gConfigData->Traps.At(at)->special.find(effect), std::string::npos) << name;
  }
  // The strong acid arrow trap sees through disguises before it fires.
  const int seeing = gConfigData->Traps.FindByName("Acid Arrow Trap (18th level)");
  ASSERT_GE(seeing, 0);
  EXPECT_EQ(gConfigData->Traps.At(seeing)->trigger, "Visual (true seeing)");
  // Every level from 1 to 10 has traps, and every trap is found and disabled
  // against a DC a rogue can reach.
  std::set<int> levels;
  for (int i = 0; i < gConfigData->Traps.Count(); ++i) {
    const RGTrap& trap = *gConfigData->Traps.At(i);
    levels.insert(trap.challengeRating);
    EXPECT_GE(trap.searchDc, 10) << trap.name;
    EXPECT_LE(trap.searchDc, 35) << trap.name;
    EXPECT_GE(trap.disableDc, 10) << trap.name;
    EXPECT_LE(trap.disableDc, 35) << trap.name;
  }
  EXPECT_EQ(levels, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(ShippedTablesTest, StandardClassTableFollowsTheTownRules) {
  const RGDemographicCollection& all = gConfigData->Demographics;
  const int at = all.FindByName("Standard Classes");
  ASSERT_GE(at, 0);
  const RGDemographics& classes = all.Tables[static_cast<std::size_t>(at)];
  EXPECT_EQ(classes.Type, 1);
  // Highest-level locals: commoners 4d4, experts 3d4, warriors 2d4, fighters and rogues 1d8, paladins and rangers 1d3.
  struct Dice {
    const char* name;
    int count, sides;
  };
  for (const Dice& d : {Dice{"Commoner", 4, 4}, Dice{"Expert", 3, 4}, Dice{"Warrior", 2, 4}, Dice{"Fighter", 1, 8},
                        Dice{"Rogue", 1, 8}, Dice{"Paladin", 1, 3}, Dice{"Ranger", 1, 3}, Dice{"Adept", 1, 6}}) {
    const int e = classes.FindEntry(d.name);
    ASSERT_GE(e, 0) << d.name;
    EXPECT_EQ(classes.Entries[static_cast<std::size_t>(e)].NumDice, d.count) << d.name;
    EXPECT_EQ(classes.Entries[static_cast<std::size_t>(e)].SizeDice, d.sides) << d.name;
    EXPECT_NE(gConfigData->FindClass(d.name, false), -1) << d.name;
  }
  // The rest of the people: 91% commoners, 5% warriors, 3% experts, half a
  // percent each of aristocrats and adepts; the player classes add none.
  const double total = classes.TotalWeight();
  auto share = [&](const char* name) {
    return classes.Entries[static_cast<std::size_t>(classes.FindEntry(name))].Weight / total;
  };
  EXPECT_DOUBLE_EQ(share("Commoner"), 0.91);
  EXPECT_DOUBLE_EQ(share("Warrior"), 0.05);
  EXPECT_DOUBLE_EQ(share("Expert"), 0.03);
  EXPECT_DOUBLE_EQ(share("Aristocrat"), 0.005);
  EXPECT_DOUBLE_EQ(share("Adept"), 0.005);
  EXPECT_EQ(share("Wizard"), 0.0);
}

TEST_F(ShippedTablesTest, VillageIsGeneratedFromTheShippedTables) {
  const RGDemographicCollection& all = gConfigData->Demographics;
  // Every entry of a class or race table names a class or race of the rules.
  for (const RGDemographics& table : all.Tables)
    for (const RGDemographic& e : table.Entries) {
      if (table.Type == 1) {
        EXPECT_NE(gConfigData->FindClass(e.Name, false), -1) << table.Name << ": " << e.Name;
      } else if (table.Type == 2) {
        EXPECT_NE(gConfigData->RaceByName(e.Name), nullptr) << table.Name << ": " << e.Name;
      }
    }

  platform::SeedRandom(650);
  RGPopulation village;
  // A village: level modifier -1, 650 people.
  ASSERT_TRUE(village.Generate("Standard Classes", "Mixed Races", -1, 650));
  // The level-1 people are shared out by weight and each share rounds down: the
  // five weighted classes leave the village at most five short of its size.
  EXPECT_LE(village.GetCount(), 650);
  EXPECT_GE(village.GetCount(), 645);
  const RGDemographics& races = all.Tables[static_cast<std::size_t>(all.FindByName("Mixed Races"))];
  int commoners = 0;
  for (const RGPopulationRoll& roll : village.Rolls) {
    EXPECT_GE(races.FindEntry(roll.Race.c_str()), 0) << roll.Race;
    EXPECT_GE(roll.Level, 1);
    if (roll.Class == "Commoner") commoners += roll.Count;
  }
  // Most people are commoners, and most of them human.
  EXPECT_GT(commoners, village.GetCount() / 2);
  EXPECT_GT(village.CountRace("Human"), 0);
  EXPECT_GT(village.GetReadyCash(), 0);
  ExpectNoMessage();
}
