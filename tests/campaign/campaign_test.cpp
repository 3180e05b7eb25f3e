#include "campaign/campaign.h"

#include "creatures/encounter_tables.h"
#include "rules/config_data.h"
#include "tests/campaign/campaign_fixture.h"

TEST_F(CampaignTest, GeneratingRollsNumberedNamedEncountersAtTheGroupsLevel) {
  RGAdventureEncounters group = Group("Crypt", 3, 4);
  group.SetTable(gConfigData->FindEncounterTable("Level 4"));
  ASSERT_TRUE(group.GenerateEncounters(-1));
  ASSERT_EQ(group.Count(), 3);
  for (int i = 0; i < 3; ++i) {
    const AdventureEncounter& e = group.Encounters[static_cast<std::size_t>(i)];
    EXPECT_EQ(e.Name, "Encounter #" + std::to_string(i + 1));
    EXPECT_EQ(e.Number, i);
    EXPECT_EQ(e.Level, 4);
    // The table's one entry at the group's level: 2d1+1 goblins.
    EXPECT_TRUE(e.rolled);
    EXPECT_EQ(e.treasureLevel, 4);
    ASSERT_EQ(e.monsters.size(), 1u);
    EXPECT_EQ(e.monsters[0].name, "Goblin 4");
    EXPECT_EQ(e.monsters[0].number, 3);
    ASSERT_TRUE(e.treasure);
    EXPECT_TRUE(e.treasure->generated);
  }
  EXPECT_TRUE(group.GenerateEncounters(5));
  EXPECT_EQ(group.Count(), 5);
}

// A group's level is the level of the encounters it rolls: a level change
// takes the table of the new level, so the monsters come from the table the
// level and the treasure say.
TEST_F(CampaignTest, ALevelChangeTakesTheTableOfThatLevel) {
  RGAdventureEncounters group = Group("Crypt", 2, 1);
  group.SetTable(gConfigData->FindEncounterTable("Level 1"));
  group.SetLevel(3);
  EXPECT_EQ(group.Level, 3);
  EXPECT_EQ(group.TableName, "Level 3");
  ASSERT_TRUE(group.GenerateEncounters(-1));
  for (const AdventureEncounter& e : group.Encounters) {
    ASSERT_EQ(e.monsters.size(), 1u);
    EXPECT_EQ(e.monsters[0].name, "Goblin 3");
  }
  // A level the table's family lacks keeps the table; a level it has takes
  // that level's table again.
  group.SetLevel(kMostTableLevel + 1);
  EXPECT_EQ(group.TableName, "Level 3");
  group.SetLevel(2);
  EXPECT_EQ(group.TableName, "Level 2");
}

TEST_F(CampaignTest, GeneratingRefusesWithoutCountOrTableAndChangesNothing) {
  RGAdventureEncounters empty = Group("Empty", 0);
  empty.SetTable(gConfigData->FindEncounterTable("Level 1"));
  EXPECT_FALSE(empty.GenerateEncounters(-1));
  EXPECT_FALSE(empty.GenerateEncounters(0));

  RGAdventureEncounters tableless = Group("Road", 2);
  EXPECT_FALSE(tableless.GenerateEncounters(3));
  ASSERT_EQ(tableless.Count(), 2);
  EXPECT_EQ(tableless.Encounters[1].Name, "Road 2");

  // A table that is gone from the configuration counts as none.
  RGAdventureEncounters orphan = Group("Lost", 2);
  orphan.TableName = "Removed Table";
  EXPECT_EQ(orphan.Table(), nullptr);
  EXPECT_FALSE(orphan.GenerateEncounters(-1));
}

TEST_F(CampaignTest, RollingPicksTheEntryTheDieGivesAndATableWithoutEntriesChangesNothing) {
  source.Add("Orc", 7).coinsFactor = 3;
  RGEncounterTable table;
  table.name = "Two";
  table.diceSize = 2;
  for (const char* creature : {"Goblin 1", "Orc"}) {
    EncounterData& entry = table.AddDefaultEntry();
    entry.weight = 1;
    entry.monsters.push_back(MonsterData{.name = creature, .challengeRating = 6, .diceCount = 1, .diceSides = 1});
  }
  AdventureEncounter e;
  e.Level = 6;
  ScriptDice(2, {2});
  e.Roll(&table);
  ASSERT_EQ(e.monsters.size(), 1u);
  EXPECT_EQ(e.monsters[0].name, "Orc");
  // The group meets the orc the creature file rates CR 2, whatever the entry
  // rated it: EL 2, whatever the group's level, and the treasure at it.
  EXPECT_EQ(e.monsters[0].challengeRating, 7);
  EXPECT_EQ(e.treasureLevel, 2);
  EXPECT_TRUE(e.rolled);

  RGEncounterTable bare;
  bare.diceSize = 4;
  AdventureEncounter untouched;
  untouched.notes = "Kept";
  untouched.Roll(&bare);
  untouched.Roll(nullptr);
  EXPECT_FALSE(untouched.rolled);
  EXPECT_EQ(untouched.notes, "Kept");
  EXPECT_TRUE(untouched.monsters.empty());
}

// Treasure per encounter goes by the encounter's own level: three hippogriffs
// (CR 2; three alike add 3) are EL 5 in a level-3 group. A table entry whose
// role adds to its treasure level (8 at EL 5: +3) keeps that much on top; a
// treasure level below the entry's level adds nothing.
TEST_F(CampaignTest, EachEncountersTreasureIsRolledAtItsOwnTreasureLevel) {
  source.Add("Hippogriff", 7).coinsFactor = 3;
  struct Case {
    int entryTreasureLevel;
    int treasureLevel;
  };
  for (const Case& c : {Case{5, 5}, Case{8, 8}, Case{1, 5}}) {
    SCOPED_TRACE(c.entryTreasureLevel);
    RGEncounterTable table;
    table.name = "Hippogriffs";
    table.diceSize = 1;
    EncounterData& entry = table.AddDefaultEntry();
    entry.weight = 1;
    entry.encounterLevel = 5;
    entry.treasureLevel = c.entryTreasureLevel;
    entry.monsters.push_back(MonsterData{.name = "Hippogriff", .challengeRating = 7, .diceCount = 3, .diceSides = 1});
    AdventureEncounter e;
    e.Level = 3;
    e.OwnTreasure();  // the treasure page made it before the roll
    e.Roll(&table);
    EXPECT_EQ(e.encounterLevel, 5);
    EXPECT_EQ(e.treasureLevel, c.treasureLevel);
    ASSERT_TRUE(e.treasure);
    EXPECT_EQ(e.treasure->level, c.treasureLevel);
    EXPECT_EQ(e.OwnTreasure()->level, c.treasureLevel);
  }
}

TEST_F(CampaignTest, AddingNumbersTheEncounterAndRerollingUsesTheGroupsLevel) {
  RGAdventureEncounters group = Group("Keep", 2, 7);
  AdventureEncounter extra;
  extra.Number = 40;
  extra.Level = 2;
  ASSERT_TRUE(group.AddEncounter(extra));
  EXPECT_EQ(group.Encounters[2].Number, 2);
  EXPECT_EQ(group.Encounters[2].Level, 7);

  group.RerollEncounter(0);  // no table: nothing
  EXPECT_FALSE(group.Encounters[0].rolled);
  group.SetTable(gConfigData->FindEncounterTable("Level 2"));
  group.Encounters[1].Level = 1;
  group.RerollEncounter(1);
  EXPECT_EQ(group.Encounters[1].Level, 7);
  EXPECT_TRUE(group.Encounters[1].rolled);
  group.RerollEncounter(3);  // past the end: nothing

  EXPECT_FALSE(group.RemoveEncounter(3));
  EXPECT_FALSE(group.RemoveEncounter(-1));
  EXPECT_TRUE(group.RemoveEncounter(0));
  EXPECT_EQ(group.Encounters[0].Name, "Keep 2");
}

TEST_F(CampaignTest, AverageTreasureDividesByEveryEncounterTruncating) {
  RGAdventureEncounters group = Group("Hoard", 3);
  EXPECT_EQ(Group("None", 0).AverageTreasureValue(), 0);
  EXPECT_EQ(group.AverageTreasureValue(), 0);
  group.Encounters[1].treasure = std::make_shared<RGTreasure>(1);
  group.Encounters[1].treasure->gems.Add(RGCoin(1, "Gem", 100));
  EXPECT_EQ(group.AverageTreasureValue(), 33);  // 100 / 3
  // The encounter's own treasure, rolled on its Treasure page, counts as well.
  group.Encounters[0].Treasure = std::make_shared<RGTreasure>(1);
  group.Encounters[0].Treasure->gems.Add(RGCoin(1, "Gem", 900));
  EXPECT_EQ(group.AverageTreasureValue(), 333);  // (100 + 900) / 3
}

TEST_F(CampaignTest, FindByNameIgnoresCaseAndNeverMatchesAnEmptyName) {
  Campaign campaign;
  campaign.EncounterGroups.Add(Group("Sunken Temple", 2));
  campaign.EncounterGroups.Add(Group("Old Road", 1));
  EXPECT_EQ(campaign.EncounterGroups.FindByName("old ROAD"), campaign.EncounterGroups.At(1));
  EXPECT_EQ(campaign.EncounterGroups.FindByName(""), nullptr);
  EXPECT_EQ(campaign.EncounterGroups.FindByName("Old"), nullptr);
  RGAdventureEncounters* temple = campaign.EncounterGroups.At(0);
  EXPECT_EQ(temple->FindByName("sunken temple 2"), temple->At(1));
  EXPECT_EQ(temple->FindByName(""), nullptr);
}

TEST_F(CampaignTest, DungeonsAreAddedAndRemovedWithTheirCountAndTheChangedFlag) {
  Campaign campaign(2);
  EXPECT_EQ(campaign.DungeonCount, 2);
  EXPECT_EQ(campaign.Dungeons.items[0].GetRoomCount(), 25);
  EXPECT_FALSE(campaign.Changed);

  ASSERT_TRUE(campaign.AddDungeon("Goblin Warren"));
  EXPECT_EQ(campaign.DungeonCount, 3);
  EXPECT_TRUE(campaign.Changed);
  Dungeon* warren = campaign.FindDungeon("GOBLIN warren");
  ASSERT_NE(warren, nullptr);
  EXPECT_EQ(warren->GetRoomCount(), 10);
  EXPECT_EQ(warren->mapFile, "Goblin Warren.mpd");
  EXPECT_EQ(campaign.GetDungeonName(2)->name, "Goblin Warren");
  EXPECT_EQ(campaign.GetDungeonName(3), nullptr);
  EXPECT_EQ(campaign.GetDungeonName(-1), nullptr);
  EXPECT_EQ(campaign.FindDungeon(""), nullptr);

  campaign.Changed = false;
  EXPECT_FALSE(campaign.RemoveDungeon(3));
  EXPECT_FALSE(campaign.Changed);
  EXPECT_TRUE(campaign.RemoveDungeon(0));
  EXPECT_EQ(campaign.DungeonCount, 2);
  EXPECT_TRUE(campaign.Changed);
  EXPECT_EQ(campaign.GetDungeonName(1)->name, "Goblin Warren");
}

TEST_F(CampaignTest, OutputFilesNamedAfterNamesStayInTheirFolder) {
  const std::filesystem::path folder = Folder() / "Exports";
  struct Case {
    const char* name;
    const char* file;
  };
  const Case cases[] = {
      {"Sunken Temple", "Sunken_Temple.rtf"},
      {"../../etc/passwd", "______etc_passwd.rtf"},
      {"C:\\Windows\\x", "C__Windows_x.rtf"},
      {"line\nbreak", "line_break.rtf"},
      {"", "_.rtf"},
  };
  for (const Case& c : cases) {
    const std::filesystem::path path = CampaignOutputFile(folder, c.name, "rtf");
    EXPECT_EQ(path.parent_path(), folder) << c.name;
    EXPECT_EQ(path.filename().string(), c.file) << c.name;
  }
}
