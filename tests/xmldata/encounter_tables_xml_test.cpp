// The encounter tables document, spells files, and the parts of the main
// configuration that write them: written, read back to equal state, and
// damaged input reported.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "editors/record_references.h"
#include "platform/known_files.h"
#include "rules/config_data.h"
#include "tests/xmldata/xml_test_support.h"
#include "xmldata/creature_database.h"
#include "xmldata/encounter_tables_xml.h"
#include "xmldata/xml_file.h"
#include "xmldata/spells_xml.h"
#include "xmldata/xml_config.h"

namespace {

namespace fs = std::filesystem;

class EncounterTablesXmlTest : public XmlDataTest {
 protected:
  void SetUp() override {
    XmlDataTest::SetUp();
    gEncounterTablesXml.reset();
    gSpellChartDoc.reset();
    gConfigData->ClimateTerrains.AddDefaults();
  }
  void TearDown() override {
    gEncounterTablesXml.reset();
    gSpellChartDoc.reset();
    XmlDataTest::TearDown();
  }
  static void FreshConfig() {
    delete gConfigData;
    gConfigData = new TConfigData;
    gConfigData->ClimateTerrains.AddDefaults();
  }
  // Two tables: one with an environment and encounters of every part, one empty.
  static void AddSampleTables() {
    RGEncounterTable forest;
    forest.name = "Forest Paths";
    forest.encounterLevel = 4;
    forest.diceSize = 20;
    forest.minCR = 3;
    forest.maxCR = 12;
    forest.environment.Select("Temperate");
    forest.environment.Select("Forest");
    EncounterData& wolves = forest.AddDefaultEntry();
    wolves.weight = 7;
    wolves.role = 3;
    wolves.treasurePercent = 40;
    wolves.treasureLevel = 5;
    wolves.notes = "Howling at dusk.\r\n\r\nThey flee at half strength.";
    MonsterData& wolf = wolves.AddNewMonster();
    wolf.name = "Wolf";
    wolf.challengeRating = 6;
    wolf.diceCount = 2;
    wolf.diceSides = 4;
    wolf.number = 5;
    wolves.treasure->coins.Add(RGCoin(30, "Gold", 100));
    wolves.treasure->items.Add(RGMagicItem("Potion"));
    wolves.treasure->generated = true;
    RGCharList hunters;
    hunters.name = "Hunters";
    RGCharListItem hunter;
    hunter.name = "Ayla";
    hunter.path = "Ayla.ch5";
    hunters.AppendEntry(hunter);
    wolves.characterLists.AppendList(hunters);
    EncounterData& quiet = forest.AddDefaultEntry();
    quiet.rolled = false;
    gConfigData->EncounterTables.push_back(forest);
    RGEncounterTable empty;
    empty.name = "Empty";
    gConfigData->EncounterTables.push_back(empty);
  }
  static std::string Text(const fs::path& path) { return ReadBytes(path); }
  // The open creature database, its file on disk holding creatures so named.
  RGXMLCreatures& SavedCreatures(const std::vector<std::string>& names) {
    auto* opened = new RGXMLCreatures(TempPath("Creatures.xml").string());
    opened->NewDocument();
    for (const std::string& name : names) {
      RGMonsterStats stats;
      stats.name = name;
      EXPECT_TRUE(opened->AddMonsterStats(stats));
    }
    EXPECT_TRUE(opened->Save());
    opened->TakeNamesSaved();
    opened->BuildList();
    InstallCreatureDatabase(opened);
    return *opened;
  }
  // A creature renamed in the creature file in memory, and in the tables.
  static void RenameInMemory(RGXMLCreatures& creatures, const std::string& from, const std::string& to) {
    creatures.NoteRename(from, to);
    RenameCreatureReferences(*gConfigData, from, to);
    ASSERT_TRUE(creatures.SelectByName(from));
    creatures.CurrentCreature()->stats->name = to;
    creatures.CurrentCreature()->changed = true;
    creatures.CommitCurrent();
  }
  // A creature deleted from the creature file in memory, its lines from the tables.
  static void DeleteInMemory(RGXMLCreatures& creatures, const std::string& name) {
    ASSERT_TRUE(creatures.SelectByName(name));
    ASSERT_EQ(creatures.DeleteCurrent(), 1);
    RemoveCreatureReferences(*gConfigData, name, &name);
  }
  // A creature made in the creature file in memory and named.
  static void AddInMemory(RGXMLCreatures& creatures, const std::string& name) {
    ASSERT_EQ(creatures.NewCreature(), 1);
    creatures.NoteRename("New Monster", name);
    creatures.CurrentCreature()->stats->name = name;
    creatures.CurrentCreature()->changed = true;
    creatures.CommitCurrent();
  }
  // The configuration's tables file and the copy beside its main file, written.
  std::vector<fs::path> WriteTablesFiles() {
    fs::create_directories(TempPath("Tables"));
    const fs::path tables = TempPath("Tables/Encounters.xml");
    const fs::path copy = TempPath("EncounterTables.xml");
    gConfigData->ConfigFolder = Folder().string();
    gConfigData->EncounterTablesPath = tables.string();
    for (const fs::path& file : {tables, copy}) {
      RGXMLEncounterTables written(file.string());
      EXPECT_TRUE(written.Write());
    }
    return {tables, copy};
  }
  // The names of the monster lines of a tables file, in order.
  static std::vector<std::string> LinesIn(const fs::path& file) {
    std::vector<std::string> names;
    const std::string text = ReadBytes(file);
    const std::string mark = "<vmxml:Monster Name=\"";
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
      const std::size_t start = at + mark.size();
      names.push_back(text.substr(start, text.find('"', start) - start));
    }
    return names;
  }
};

// A creature deleted from the creature file in memory takes its lines out of
// the tables in memory; the tables on disk keep them, at their places, while
// the creature file on disk holds it (also after a 'save?' answered No, which
// saves nothing). The creature file saved without it takes them out there too.
TEST_F(EncounterTablesXmlTest, TablesOnDiskKeepTheLinesOfACreatureTheCreatureFileOnDiskHolds) {
  RGXMLCreatures& creatures = SavedCreatures({"Wolf", "Bat", "Bear"});
  RGEncounterTable den;
  den.name = "Den";
  EncounterData& entry = den.AddDefaultEntry();
  for (const char* name : {"Bat", "Wolf", "Bear", "Wolf"}) entry.AddNewMonster().name = name;
  gConfigData->EncounterTables = {den};
  const std::vector<std::string> all{"Bat", "Wolf", "Bear", "Wolf"};

  // Renamed, then deleted: the file on disk holds it as "Wolf".
  RenameInMemory(creatures, "Wolf", "Grey Wolf");
  const std::string saved = creatures.SavedNameOf("Grey Wolf");
  ASSERT_EQ(saved, "Wolf");
  ASSERT_TRUE(creatures.SavedFileHolds(saved));
  ASSERT_EQ(creatures.DeleteCurrent(), 1);
  RemoveCreatureReferences(*gConfigData, "Grey Wolf", &saved);
  DeleteInMemory(creatures, "Bat");
  ASSERT_EQ(gConfigData->EncounterTables[0].entries[0].monsters.size(), 1u);
  EXPECT_EQ(gConfigData->EncounterTables[0].entries[0].monsters[0].name, "Bear");

  const std::vector<fs::path> files = WriteTablesFiles();
  for (const fs::path& file : files) EXPECT_EQ(LinesIn(file), all) << file;
  // Written again (the user saves the rules once more) they are still there.
  WriteTablesFiles();
  for (const fs::path& file : files) EXPECT_EQ(LinesIn(file), all) << file;

  ASSERT_TRUE(creatures.Save());
  ASSERT_TRUE(TakeCreatureFileSaveToTables(creatures.TakeNamesSaved()));
  for (const fs::path& file : files) EXPECT_EQ(LinesIn(file), std::vector<std::string>{"Bear"}) << file;
  EXPECT_TRUE(gConfigData->EncounterTables[0].entries[0].takenLines.empty());
  WriteTablesFiles();
  EXPECT_EQ(LinesIn(files[0]), std::vector<std::string>{"Bear"});
  InstallCreatureDatabase(nullptr);
}

// A creature added to the creature file in memory and put in a table: the
// tables on disk leave its lines out while the creature file on disk lacks it,
// the tables in memory keep them, and the creature file saved with it puts them
// in the tables on disk at their places.
TEST_F(EncounterTablesXmlTest, TablesOnDiskNameNoCreatureTheCreatureFileOnDiskLacks) {
  RGXMLCreatures& creatures = SavedCreatures({"Wolf", "Bear"});
  AddInMemory(creatures, "Owlbear");
  EXPECT_EQ(creatures.SavedNameOf("Owlbear"), "Owlbear");
  RGEncounterTable den;
  den.name = "Den";
  EncounterData& entry = den.AddDefaultEntry();
  for (const char* name : {"Owlbear", "Wolf", "Owlbear", "Bear"}) entry.AddNewMonster().name = name;
  den.AddDefaultEntry().AddNewMonster().name = "Owlbear";
  den.entries[1].AddNewMonster();  // not chosen yet
  gConfigData->EncounterTables = {den};

  const std::vector<fs::path> files = WriteTablesFiles();
  for (const fs::path& file : files) EXPECT_EQ(LinesIn(file), (std::vector<std::string>{"Wolf", "Bear", "New Monster"}));
  EXPECT_EQ(gConfigData->EncounterTables[0].entries[0].monsters.size(), 4u);
  gConfigData->ClearChanged();

  ASSERT_TRUE(creatures.Save());
  ASSERT_TRUE(TakeCreatureFileSaveToTables(creatures.TakeNamesSaved()));
  const std::vector<std::string> all{"Owlbear", "Wolf", "Owlbear", "Bear", "Owlbear", "New Monster"};
  for (const fs::path& file : files) EXPECT_EQ(LinesIn(file), all) << file;
  // The rules' own save writes them so too, and the file reads back whole.
  WriteTablesFiles();
  EXPECT_EQ(LinesIn(files[0]), all);
  RGXMLEncounterTables read(files[0].string());
  gConfigData->EncounterTables.clear();
  ASSERT_EQ(read.Open(), kXmlOpened);
  read.Read();
  ASSERT_EQ(gConfigData->EncounterTables.size(), 1u);
  EXPECT_EQ(gConfigData->EncounterTables[0].entries[0].monsters.size(), 4u);
  InstallCreatureDatabase(nullptr);
}

// A creature renamed in the creature file and not saved yet: the tables written
// name it as the file on disk does. Once the creature file is saved, the tables
// on disk take the new name (the monster line and the creature it keeps), each
// file as a save writes it; a tables file another program saved since is left.
TEST_F(EncounterTablesXmlTest, TablesOnDiskNameACreatureAsTheCreatureFileOnDisk) {
  AddSampleTables();
  RGXMLCreatures& creatures = SavedCreatures({"Wolf", "Bat"});
  creatures.NoteRename("Wolf", "Timber Wolf");
  creatures.NoteRename("Timber Wolf", "Dire Wolf");
  creatures.NoteRename("Bat", "Giant Bat");
  creatures.NoteRename("Giant Bat", "Bat");  // back as the file holds it
  EXPECT_EQ(creatures.SavedNameOf("dire wolf"), "Wolf");
  EXPECT_EQ(creatures.SavedNameOf("Bat"), "Bat");
  gConfigData->EncounterTables[0].entries[0].monsters[0].name = "Dire Wolf";
  const std::vector<fs::path> files = WriteTablesFiles();
  const fs::path& tables = files[0];
  const fs::path& copy = files[1];
  for (const fs::path& file : files) EXPECT_NE(Text(file).find("<vmxml:Monster Name=\"Wolf\""), std::string::npos);

  const CreatureNamesSaved saved = creatures.TakeNamesSaved();
  EXPECT_EQ(saved.renames, (std::vector<std::pair<std::string, std::string>>{{"Wolf", "Dire Wolf"}}));
  EXPECT_TRUE(creatures.TakeNamesSaved().renames.empty());
  EXPECT_EQ(creatures.SavedNameOf("Dire Wolf"), "Dire Wolf");
  ASSERT_TRUE(TakeCreatureFileSaveToTables(saved));
  for (const fs::path& file : {tables, copy}) {
    EXPECT_NE(Text(file).find("<vmxml:Monster Name=\"Dire Wolf\""), std::string::npos) << file;
    EXPECT_EQ(Text(file).find("<vmxml:Monster Name=\"Wolf\""), std::string::npos) << file;
    EXPECT_EQ(Text(file).find("<vmxml:Creature Name=\"Wolf\""), std::string::npos) << file;
  }

  // Known as the configuration read it, then saved by another program.
  {
    const platform::DocumentFiles read(&gConfigData->Files);
    ASSERT_TRUE(ParseXmlFile(tables).doc);
  }
  const std::string theirs = Text(tables) + "\n";
  std::ofstream(tables, std::ios::binary | std::ios::trunc) << theirs;
  CreatureNamesSaved back;
  back.renames = {{"Dire Wolf", "Wolf"}};
  EXPECT_FALSE(TakeCreatureFileSaveToTables(back));
  EXPECT_EQ(Text(tables), theirs);
  EXPECT_NE(Text(copy).find("<vmxml:Monster Name=\"Wolf\""), std::string::npos);
  InstallCreatureDatabase(nullptr);
}

// However the tables on disk differ from those in memory (a creature renamed,
// added or deleted and the creature file not saved yet), each encounter is
// written whole, its character lists too; a deleted creature's line goes back
// at its place, lines of a creature added ahead of it or not.
TEST_F(EncounterTablesXmlTest, TablesOnDiskKeepAllElseOfTheirEncounters) {
  const auto deleteBat = [](RGXMLCreatures& creatures) { DeleteInMemory(creatures, "Bat"); };
  // An owlbear made in memory, its line first.
  const auto addOwlbear = [](RGXMLCreatures& creatures) {
    AddInMemory(creatures, "Owlbear");
    std::vector<MonsterData>& lines = gConfigData->EncounterTables[0].entries[0].monsters;
    lines.insert(lines.begin(), lines.front())->name = "Owlbear";
  };
  struct Case {
    const char* what;
    std::function<void(RGXMLCreatures&)> change;
  };
  const Case cases[] = {
      {"renamed", [](RGXMLCreatures& creatures) { RenameInMemory(creatures, "Wolf", "Grey Wolf"); }},
      {"deleted", deleteBat},
      {"added", addOwlbear},
      {"added, then one ahead deleted",
       [&](RGXMLCreatures& creatures) {
         addOwlbear(creatures);
         deleteBat(creatures);
       }},
  };
  for (const Case& c : cases) {
    RGXMLCreatures& creatures = SavedCreatures({"Wolf", "Bat", "Bear"});
    gConfigData->EncounterTables.clear();
    RGEncounterTable& den = gConfigData->EncounterTables.emplace_back();
    den.name = "Den";
    EncounterData& entry = den.AddDefaultEntry();
    for (const char* name : {"Wolf", "Bat", "Bear"}) entry.AddNewMonster().name = name;
    RGCharList hunters;
    hunters.name = "Hunters";
    RGCharListItem hunter;
    hunter.name = "Ayla";
    hunters.AppendEntry(hunter);
    entry.characterLists.AppendList(hunters);
    c.change(creatures);
    for (const fs::path& file : WriteTablesFiles()) {
      EXPECT_EQ(LinesIn(file), (std::vector<std::string>{"Wolf", "Bat", "Bear"})) << c.what << ": " << file;
      EXPECT_NE(Text(file).find("<vmxml:Character-List Name=\"Hunters\""), std::string::npos) << c.what << ": " << file;
    }
  }
  InstallCreatureDatabase(nullptr);
}

// A line not yet chosen names no creature: the creature file saved with a
// creature of its name (a new creature's) renamed or deleted leaves it in the
// tables on disk, as in those in memory.
TEST_F(EncounterTablesXmlTest, TablesOnDiskKeepTheLinesNotYetChosen) {
  struct Case {
    const char* what;
    void (*change)(RGXMLCreatures&);
  };
  const Case cases[] = {
      {"renamed", [](RGXMLCreatures& creatures) { RenameInMemory(creatures, "New Monster", "Owlbear"); }},
      {"deleted", [](RGXMLCreatures& creatures) { DeleteInMemory(creatures, "New Monster"); }},
  };
  for (const Case& c : cases) {
    FreshConfig();  // whose files know no tables file written before
    RGXMLCreatures& creatures = SavedCreatures({"New Monster", "Wolf"});
    RGEncounterTable den;
    den.name = "Den";
    EncounterData& entry = den.AddDefaultEntry();
    entry.AddNewMonster();
    entry.AddNewMonster().name = "Wolf";
    gConfigData->EncounterTables = {den};
    const std::vector<fs::path> files = WriteTablesFiles();
    c.change(creatures);
    ASSERT_TRUE(creatures.Save());
    ASSERT_TRUE(TakeCreatureFileSaveToTables(creatures.TakeNamesSaved()));
    const std::vector<MonsterData>& lines = gConfigData->EncounterTables[0].entries[0].monsters;
    ASSERT_EQ(lines.size(), 2u) << c.what;
    EXPECT_TRUE(lines[0].IsUnchosen()) << c.what;
    for (const fs::path& file : files)
      EXPECT_EQ(LinesIn(file), (std::vector<std::string>{"New Monster", "Wolf"})) << c.what << ": " << file;
  }
  InstallCreatureDatabase(nullptr);
}

TEST_F(EncounterTablesXmlTest, TablesRoundTripToEqualState) {
  AddSampleTables();
  const fs::path first = TempPath("first.xml");
  RGXMLEncounterTables written(first.string());
  ASSERT_TRUE(written.Write());
  const std::string text = Text(first);
  // The blank line becomes a paragraph mark; a quiet encounter keeps an empty
  // character collection and no monster or notes.
  EXPECT_NE(text.find("<vmxml:Notes>Howling at dusk. \\par\n\nThey flee at half strength.</vmxml:Notes>"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("TreasureEL=\"1\">\n      <vmxml:Character-Collection/>\n    </vmxml:Encounter>"),
            std::string::npos)
      << text;

  FreshConfig();
  RGXMLEncounterTables read(first.string());
  ASSERT_EQ(read.Open(), kXmlOpened);
  read.Read();
  ASSERT_EQ(gConfigData->EncounterTables.size(), 2u);
  const RGEncounterTable& forest = gConfigData->EncounterTables[0];
  EXPECT_EQ(forest.environment.Count(), 2);
  ASSERT_EQ(forest.Count(), 2);
  EXPECT_EQ(forest.entries[0].environment, &forest.environment);
  EXPECT_EQ(forest.entries[0].notes, "Howling at dusk.\r\n\r\nThey flee at half strength.");
  EXPECT_TRUE(forest.entries[0].treasure->generated);
  EXPECT_EQ(forest.entries[1].notes, "No Notes");
  EXPECT_FALSE(forest.entries[1].treasure->generated);

  const fs::path second = TempPath("second.xml");
  ASSERT_TRUE(RGXMLEncounterTables(second.string()).Write());
  EXPECT_EQ(Text(second), text);
}

TEST_F(EncounterTablesXmlTest, TablesOfNamesPresentAreNotReadAgain) {
  AddSampleTables();
  const fs::path file = TempPath("tables.xml");
  ASSERT_TRUE(RGXMLEncounterTables(file.string()).Write());
  gConfigData->EncounterTables.resize(1);
  gConfigData->EncounterTables[0].name = "FOREST PATHS";
  gConfigData->EncounterTables[0].entries.clear();
  RGXMLEncounterTables read(file.string(), true);
  read.Read();
  ASSERT_EQ(gConfigData->EncounterTables.size(), 2u);
  EXPECT_EQ(gConfigData->EncounterTables[0].Count(), 0);
  EXPECT_EQ(gConfigData->EncounterTables[1].name, "Empty");
}

TEST_F(EncounterTablesXmlTest, DamagedTablesDocumentsAreReportedAndDropped) {
  struct Case {
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {"<?xml version=\"1.0\"?>", "empty document\n"},
      {"<Encounters><Encounter-Table Name=\"x\"/></Encounters>", "Document of the wrong type, Namespace not found\n"},
  };
  for (const Case& c : cases) {
    ui.calls.clear();
    RGXMLEncounterTables tables("t.xml");
    tables.Adopt(ParseXmlMemory(c.text).doc);
    tables.Read();
    EXPECT_EQ(tables.Document(), nullptr);
    EXPECT_EQ(Errors(), std::vector<std::string>{c.error});
  }
  // Odd values stay within their fields' ranges and unknown children are skipped.
  RGXMLEncounterTables odd("odd.xml");
  odd.Adopt(ParseXmlMemory(SchemaDoc("Encounters",
                                     "<vmxml:Encounter-Table Name=\"" + std::string(300, 'n') +
                                         "\" EL=\"-99999999999\" DiceSize=\"x\"><vmxml:Climate-Terrain Name=\"Lava\"/>"
                                         "<vmxml:Encounter Weight=\"12\"><vmxml:Monster/><vmxml:Spell/>"
                                         "</vmxml:Encounter></vmxml:Encounter-Table>"))
                .doc);
  odd.Read();
  ASSERT_EQ(gConfigData->EncounterTables.size(), 1u);
  const RGEncounterTable& table = gConfigData->EncounterTables[0];
  EXPECT_EQ(table.name.size(), 127u);
  EXPECT_EQ(table.encounterLevel, -2147483647 - 1);
  EXPECT_EQ(table.diceSize, 0);
  EXPECT_TRUE(table.environment.Empty());
  ASSERT_EQ(table.Count(), 1);
  EXPECT_EQ(table.entries[0].weight, 12);
  ASSERT_EQ(table.entries[0].monsters.size(), 1u);
  EXPECT_EQ(table.entries[0].monsters[0], MonsterData());
}

TEST_F(EncounterTablesXmlTest, SpellsFilesAreReadOnceAndWrongOnesRefused) {
  std::string rows;
  for (int i = 0; i < 600; ++i) rows += "<vmxml:Row><vmxml:Cell>Spell " + std::to_string(i) + "</vmxml:Cell></vmxml:Row>";
  const fs::path spells = WriteFile(
      "Spells.xml", SchemaDoc("Spells", "<vmxml:SpellChart Name=\"Wizard\"><vmxml:Column Name=\"Name\"/>" + rows +
                                            "</vmxml:SpellChart>"));
  EXPECT_EQ(gXmlConfig.ReadSpellChartFile(spells.string()), 1);
  EXPECT_EQ(gXmlConfig.ReadSpellChartFile(""), 1);  // the file name kept from before
  ASSERT_EQ(gConfigData->SpellCharts.Count(), 1);
  EXPECT_EQ(gConfigData->SpellCharts[0].RowCount(), 600);
  EXPECT_EQ(gConfigData->SpellCharts[0].SpellChart, 1);
  EXPECT_NE(gSpellChartDoc, nullptr);
  EXPECT_TRUE(Errors().empty());

  struct Case {
    std::string file;
    std::string text;
    int result;
    std::string error;
  };
  const Case cases[] = {
      {"Config.xml", SchemaDoc("Config", "<vmxml:SpellChart Name=\"Cleric\"/>"), -4,
       "Document of the wrong type, root node incorrect"},
      {"Bare.xml", "<Spells><SpellChart Name=\"Cleric\"/></Spells>", -3,
       "Document of the wrong type, Namespace not found\n"},
      {"Empty.xml", "", -1, "Unable to open file: "},
  };
  for (const Case& c : cases) {
    ui.calls.clear();
    const fs::path file = WriteFile(c.file, c.text);
    EXPECT_EQ(gXmlConfig.ReadSpellChartFile(file.string()), c.result) << c.file;
    EXPECT_EQ(gSpellChartDoc, nullptr);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0].rfind(c.error, 0), 0u) << Errors()[0];
  }
  EXPECT_EQ(gConfigData->SpellCharts.Count(), 1);
}

TEST_F(EncounterTablesXmlTest, MainConfigurationKeepsItsEncounterTables) {
  const fs::path folder = TempPath("Cfg");
  fs::create_directories(folder);
  RGXMLConfig::SetConfigPath((folder / "Mine.xml").string());
  AddSampleTables();
  ASSERT_TRUE(gXmlConfig.WriteMainConfig(true));
  const fs::path tables = folder / "Tables" / "EncountersMine.xml";
  EXPECT_TRUE(fs::is_regular_file(tables));
  EXPECT_EQ(Text(folder / "EncounterTables.xml"), Text(tables));
  ASSERT_NE(gEncounterTablesXml, nullptr);
  EXPECT_EQ(gEncounterTablesXml->FileName(), "EncounterTables.xml");
  EXPECT_EQ(fs::path(gConfigData->EncounterTablesPath), tables);
  const std::string main = Text(folder / "Mine.xml");
  // Named from the configuration's folder, so that the folder can move.
  EXPECT_NE(main.find("<xi:include href=\".\\Tables\\EncountersMine.xml\"/>\n</vmxml:Main-Config>"),
            std::string::npos);

  // The second save writes the copy again where it was; the configuration does
  // not include it, so it is not moved into Tables.
  ASSERT_TRUE(gXmlConfig.WriteMainConfig(true));
  EXPECT_FALSE(fs::exists(folder / "Tables" / "EncounterTables.xml"));
  EXPECT_TRUE(fs::is_regular_file(folder / "EncounterTables.xml"));

  const std::string expected = Text(tables);
  FreshConfig();
  gEncounterTablesXml.reset();
  RGXMLConfig::SetConfigPath((folder / "Mine.xml").string());
  EXPECT_EQ(gXmlConfig.ReadMainConfig((folder / "Mine.xml").string()), 1);
  EXPECT_TRUE(Errors().empty());
  ASSERT_EQ(gConfigData->EncounterTables.size(), 2u);
  EXPECT_EQ(gConfigData->EncounterTables[0].Count(), 2);
  ASSERT_NE(gEncounterTablesXml, nullptr);
  const fs::path again = TempPath("again.xml");
  ASSERT_TRUE(RGXMLEncounterTables(again.string()).Write());
  EXPECT_EQ(Text(again), expected);

  // The expanded single file holds the tables inline and reads back the same.
  ASSERT_EQ(gXmlConfig.BuildExpanded((folder / "Mine.xml").string(), (folder / "Whole.xml").string()), 1);
  FreshConfig();
  RGXMLConfig::SetConfigPath((folder / "Whole.xml").string());
  EXPECT_EQ(gXmlConfig.ReadMainConfig((folder / "Whole.xml").string()), 1);
  ASSERT_EQ(gConfigData->EncounterTables.size(), 2u);
  ASSERT_TRUE(RGXMLEncounterTables(again.string()).Write());
  EXPECT_EQ(Text(again), expected);
}

// The tables file the configuration names from its folder is one of its files:
// read without it, the next save would write empty tables in its place.
TEST_F(EncounterTablesXmlTest, ATablesIncludeThatIsGoneFailsTheRead) {
  const fs::path folder = TempPath("Cfg");
  fs::create_directories(folder);
  RGXMLConfig::SetConfigPath((folder / "Mine.xml").string());
  AddSampleTables();
  gConfigData->Skills.emplace_back().Name = "Climb";
  ASSERT_TRUE(gXmlConfig.WriteMainConfig(true));
  fs::remove(folder / "Tables" / "EncountersMine.xml");
  FreshConfig();
  RGXMLConfig::SetConfigPath((folder / "Mine.xml").string());
  EXPECT_EQ(gXmlConfig.ReadMainConfig((folder / "Mine.xml").string()), -1);
  EXPECT_TRUE(Errors().empty());
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_NE(ui.CallsOf("MessageBox")[0].text.find((folder / "Tables" / "EncountersMine.xml").string() +
                                                  ": the file is missing."),
            std::string::npos);
}

TEST_F(EncounterTablesXmlTest, AnOldTablesFileReferenceIsNamedButNotRead) {
  const fs::path folder = TempPath("Cfg");
  fs::create_directories(folder);
  RGXMLConfig::SetConfigPath((folder / "Mine.xml").string());
  AddSampleTables();
  ASSERT_TRUE(RGXMLEncounterTables((folder / "Old.xml").string()).Write());
  FreshConfig();
  RGXMLConfig::SetConfigPath((folder / "Mine.xml").string());
  WriteFile("Cfg/Mine.xml", SchemaDoc("Main-Config", "<vmxml:Encounter-File FileName=\"Gone.xml\"/>"
                                                     "<vmxml:Encounter-File FileName=\"Old.xml\"/>"));
  EXPECT_EQ(gXmlConfig.ReadMainConfig((folder / "Mine.xml").string()), 1);
  ASSERT_NE(gEncounterTablesXml, nullptr);
  EXPECT_EQ(gEncounterTablesXml->FileName(), "Old.xml");
  EXPECT_EQ(gConfigData->EncounterTablesPath, "Old.xml");
  EXPECT_TRUE(gConfigData->EncounterTables.empty());
}

TEST_F(EncounterTablesXmlTest, CommunitiesAreWrittenWithTheConfigurationOnlyWhenAny) {
  const fs::path folder = TempPath("Cfg");
  fs::create_directories(folder);
  RGXMLConfig::SetConfigPath((folder / "Mine.xml").string());
  ASSERT_TRUE(gXmlConfig.WriteMainConfig(true));
  EXPECT_EQ(Text(folder / "Mine.xml").find("Populations"), std::string::npos);

  gConfigData->Populations.Communities.emplace_back().Name = "Hollow Town";
  ASSERT_TRUE(gXmlConfig.WriteMainConfig(true));
  const std::string main = Text(folder / "Mine.xml");
  const std::size_t populations = main.find("<vmxml:Populations>");
  ASSERT_NE(populations, std::string::npos);
  EXPECT_LT(populations, main.find("<vmxml:Notes Type=\"Credits\""));
  EXPECT_TRUE(fs::is_regular_file(folder / "Campaigns" / "Community_Hollow_Town.xml"));
  // The next start reads the community back from its file.
  gConfigData->Populations.Communities.front().ClassDemographic = "Town Classes";
  ASSERT_TRUE(gXmlConfig.WriteMainConfig(true));
  gConfigData->Populations.Clear();
  EXPECT_EQ(gXmlConfig.ReadMainConfig((folder / "Mine.xml").string()), 1);
  ASSERT_EQ(gConfigData->Populations.Count(), 1);
  EXPECT_EQ(gConfigData->Populations.Communities[0].ClassDemographic, "Town Classes");
}

}  // namespace
