#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "campaign/campaign.h"
#include "character/open_characters.h"
#include "rules/config_data.h"
#include "rules/program_folders.h"
#include "tests/campaign/campaign_fixture.h"
#include "tests/creatures/writing_creature_source.h"
#include "platform/text_file.h"
#include "tests/support/file_faults.h"
#include "tests/support/html_check.h"
#include "xmldata/load_report.h"
#include "xmldata/transform_xml_file.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_globals.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_namespace.h"

namespace {

// Adds a note below the note of that title, as a sub-note.
void AddBelow(RGDungeonNotes& notes, const char* title, const char* text, const char* parent) {
  RGDungeonNote* above = notes.Find(parent);
  ASSERT_NE(above, nullptr);
  above->ChildNotes().AddText(title, text, "None", false);
}

RGPopulation Hamlet() {
  RGPopulation p;
  p.Name = "Hamlet: Old Ford";
  p.WealthLimit = 55;
  RGPopulationRoll roll;
  roll.Class = "Warrior";
  roll.Race = "Human";
  roll.Level = 2;
  roll.Count = 3;
  p.Rolls.push_back(roll);
  return p;
}

// A campaign with every kind of content: 3 groups (one with a table, rolled),
// 2 dungeons, notes three levels deep, a character list.
void Fill(Campaign& c) {
  c.Name = "Shadows of the Fen";
  c.Notes.AddText("World", "The fen.", "None", false);
  AddBelow(c.Notes, "Villages", "Three of them.", "World");
  AddBelow(c.Notes, "Mill", "Burnt down.", "Villages");
  c.AddDungeon("Bog Barrow");
  c.AddDungeon("Drowned Keep");
  c.Dungeons.items[1].notes.AddText("Gate", "Rusted.", "None", false);
  c.Dungeons.items[1].rooms[2].SetName("Peat Cellar");
  // A room's treasure of two gems and an art object of their own worths, found at DC 23.
  RGTreasure& cellar = *c.Dungeons.items[1].rooms[2].treasure;
  cellar.gems.Add(RGCoin(1, "Gem", 1000));
  cellar.gems.Add(RGCoin(1, "Gem", 50000));
  cellar.artwork.Add(RGCoin(1, "Art Object", 70000));
  cellar.findDc = 23;
  cellar.generated = true;

  RGAdventureEncounters road;
  road.Name = "Road";
  road.Level = 3;
  road.Type = 2;
  road.SetTable(gConfigData->FindEncounterTable("Level 3"));
  road.GenerateEncounters(2);
  road.Encounters[0].Type = 5;
  road.Encounters[0].Trap->name = "Snare";
  road.Encounters[0].Trap->searchDc = 15;
  road.Encounters[1].Notes->AddText("Ambush", "From the reeds.", "None", false);
  road.Notes->AddText("Weather", "Rain.", "None", false);
  c.EncounterGroups.Add(road);

  RGAdventureEncounters inn;
  inn.Name = "Inn";
  AdventureEncounter brawl;
  brawl.Name = "Brawl";
  brawl.Treasure = std::make_shared<RGTreasure>(1);
  brawl.Treasure->gems.Add(RGCoin(1, "Gem", 250));
  brawl.Treasure->generated = true;
  inn.AddEncounter(brawl);
  c.EncounterGroups.Add(inn);
  c.EncounterGroups.Add(RGAdventureEncounters());

  RGCharList party;
  party.name = "Party";
  c.CharacterLists.AppendList(party);
}

}  // namespace

TEST_F(CampaignTest, ANewCampaignWritesOnlyItsInfoAndItsCommunities) {
  Campaign campaign;
  XmlDocPtr doc = Parse(campaign.DocumentText());
  ASSERT_TRUE(doc);
  xmlNode* root = xmlDocGetRootElement(doc.get());
  EXPECT_STREQ(reinterpret_cast<const char*>(root->name), "Campaign-File");
  ASSERT_TRUE(root->ns);
  EXPECT_STREQ(reinterpret_cast<const char*>(root->ns->href), kSchemaNamespaceUri);
  EXPECT_STREQ(reinterpret_cast<const char*>(root->ns->prefix), "vmxml");
  EXPECT_TRUE(xmlSearchNsByHref(doc.get(), root, XmlChars(kXIncludeNamespaceUri)));
  EXPECT_EQ(RootChildren(doc.get()), "Info");
  EXPECT_NE(campaign.DocumentText().find("Name=\"New Campaign\""), std::string::npos);

  // The rules' communities are the rules': the campaign's file names only its own.
  gConfigData->Populations.Communities.push_back(Hamlet());
  doc = Parse(campaign.DocumentText());
  EXPECT_EQ(RootChildren(doc.get()), "Info");
  campaign.Communities.Communities.push_back(Hamlet());
  doc = Parse(campaign.DocumentText());
  EXPECT_EQ(RootChildren(doc.get()), "Info Populations");
}

TEST_F(CampaignTest, AFullCampaignComesBackFromItsFileUnchanged) {
  Campaign original;
  Fill(original);
  original.Communities.Communities.push_back(Hamlet());
  const std::filesystem::path path = TempPath("fen.xml");
  ASSERT_TRUE(original.WriteXmlFile(path));
  EXPECT_EQ(original.FileName, path.string());
  // The monster lines keep the hit points they were rolled with, so the text
  // written again is the file's own.
  const std::string written = original.DocumentText();
  EXPECT_EQ(RootChildren(Parse(written).get()),
            "Info Notes Dungeon Dungeon Encounter-Group Encounter-Group Encounter-Group Character-Collection "
            "Populations");

  // The communities are the campaign's: a fresh one gets them back from the file,
  // and the rules take none of them.
  XmlParseResult parsed = ParseXmlFile(path);
  ASSERT_TRUE(parsed.doc);
  Campaign copy;
  copy.ReadXml(parsed.doc.get());
  EXPECT_EQ(copy.DocumentText(), written);

  EXPECT_EQ(copy.Name, "Shadows of the Fen");
  EXPECT_EQ(copy.DungeonCount, 2);
  EXPECT_EQ(copy.Dungeons.items[1].GetMapSettings().name, "Drowned Keep");
  EXPECT_EQ(copy.Dungeons.items[0].GetRoomCount(), 10);
  ASSERT_NE(copy.Notes.Find("Mill"), nullptr);
  EXPECT_EQ(copy.Notes.Find("Mill")->Text, "Burnt down.");
  EXPECT_EQ(copy.Notes.Count(), 1);
  ASSERT_EQ(copy.Notes[0].GetChildCount(), 1);
  ASSERT_EQ(copy.Notes[0].GetChild(0)->GetChildCount(), 1);
  EXPECT_EQ(copy.Notes[0].GetChild(0)->GetChild(0)->Title, "Mill");
  ASSERT_EQ(copy.EncounterGroups.Count(), 3);
  const RGAdventureEncounters& road = copy.EncounterGroups.Groups[0];
  EXPECT_EQ(road.Level, 3);
  EXPECT_EQ(road.Type, 2);
  EXPECT_EQ(road.Table(), gConfigData->FindEncounterTable("Level 3"));
  ASSERT_EQ(road.Count(), 2);
  EXPECT_EQ(road.Encounters[0].Type, 5);
  EXPECT_EQ(road.Encounters[0].Level, 3);
  EXPECT_EQ(*road.Encounters[0].Trap, *original.EncounterGroups.Groups[0].Encounters[0].Trap);
  EXPECT_TRUE(road.Encounters[0].rolled);
  EXPECT_EQ(road.Encounters[0].monsters, original.EncounterGroups.Groups[0].Encounters[0].monsters);
  EXPECT_NE(road.Encounters[1].Notes->Find("Ambush"), nullptr);
  EXPECT_NE(road.Notes->Find("Weather"), nullptr);
  const AdventureEncounter& brawl = copy.EncounterGroups.Groups[1].Encounters[0];
  ASSERT_TRUE(brawl.Treasure);
  EXPECT_EQ(brawl.Treasure->TotalValue(), 250);
  EXPECT_FALSE(brawl.rolled);
  EXPECT_EQ(copy.EncounterGroups.Groups[2].Name, "New Encounter Group");
  EXPECT_EQ(copy.EncounterGroups.Groups[2].Table(), nullptr);
  EXPECT_EQ(copy.CharacterLists.FindList("Party"), 0);

  ASSERT_EQ(copy.Communities.Count(), 1);
  const RGPopulation& hamlet = copy.Communities.Communities[0];
  EXPECT_EQ(hamlet.Name, "Hamlet: Old Ford");
  EXPECT_EQ(hamlet.WealthLimit, 55);
  EXPECT_EQ(hamlet.Rolls, Hamlet().Rolls);
  EXPECT_TRUE(gConfigData->Populations.Empty());

  // Reading the file again adds no community of a name already present.
  copy.ReadXml(parsed.doc.get());
  EXPECT_EQ(copy.Communities.Count(), 1);
}

// A campaign saved with rolled encounter groups and dungeon rooms, opened at a
// fresh start (the creature file waits to be read on first use) or after the
// user deleted its creatures from the creature file, and saved at once, keeps
// every rolled hit point and creature: the file is saved as it was read.
TEST_F(CampaignTest, RolledHitPointsAreSavedAsReadWhileTheCreatureFileLacksTheirCreatures) {
  WritingCreatureSource earlierDatabase;
  earlierDatabase.creatures = source.creatures;
  SetLoadedCreatureSource(&earlierDatabase);
  Campaign earlier;
  Fill(earlier);
  const std::filesystem::path path = TempPath("fen.xml");
  ASSERT_TRUE(earlier.WriteXmlFile(path));
  const std::string before = ReadBytes(path);
  const auto count = [](const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  };
  ASSERT_GT(count(before, "<vmxml:Hit-Points "), 10) << before;
  ASSERT_GT(count(before, "<vmxml:Creature Name="), 5);

  FakeCreatureSource everyCreatureDeleted;
  for (ICreatureSource* database :
       {static_cast<ICreatureSource*>(nullptr), static_cast<ICreatureSource*>(&everyCreatureDeleted)}) {
    SCOPED_TRACE(database ? "creatures deleted" : "fresh start");
    SetLoadedCreatureSource(database);
    if (!database) CreatureDatabase.OpenWhenNeeded([] {});
    Campaign opened;
    opened.ReadXml(ParseXmlFile(path).doc.get());
    opened.FileName = path.string();
    opened.GiveDungeonsOwnMaps(false);
    ASSERT_TRUE(opened.WriteXmlFile(path));
    const std::string after = ReadBytes(path);
    EXPECT_EQ(count(after, "<vmxml:Hit-Points "), count(before, "<vmxml:Hit-Points "));
    EXPECT_EQ(count(after, "<vmxml:Creature Name="), count(before, "<vmxml:Creature Name="));
    EXPECT_TRUE(after == before) << "the campaign file changed";
    // Saved without reading the creature file.
    EXPECT_EQ(CreatureDatabase.Waiting(), !database);
    CreatureDatabase = nullptr;
  }
}

TEST_F(CampaignTest, GroupTablesAreNamedOrNoneAndUnknownTablesReadAsNone) {
  Campaign campaign;
  campaign.EncounterGroups.Add(RGAdventureEncounters());
  const std::string text = campaign.DocumentText();
  EXPECT_NE(text.find("Encounter-Table=\"None\""), std::string::npos);

  struct Case {
    const char* attribute;
    const char* table;  // expected, empty for none
  };
  const Case cases[] = {{"None", ""}, {"NONE", ""}, {"", ""}, {"No Such Table", ""}, {"level 5", "Level 5"}};
  for (const Case& c : cases) {
    const std::string doc = "<vmxml:Campaign-File xmlns:vmxml=\"" + std::string(kSchemaNamespaceUri) +
                            "\"><vmxml:Encounter-Group Name=\"G\" Level=\"2\" Type=\"1\" Encounter-Table=\"" +
                            c.attribute + "\"/></vmxml:Campaign-File>";
    XmlDocPtr parsed = Parse(doc);
    Campaign read;
    read.ReadXml(parsed.get());
    ASSERT_EQ(read.EncounterGroups.Count(), 1) << c.attribute;
    const RGEncounterTable* table = read.EncounterGroups.Groups[0].Table();
    if (*c.table)
      EXPECT_EQ(table, gConfigData->FindEncounterTable(c.table)) << c.attribute;
    else
      EXPECT_EQ(table, nullptr) << c.attribute;
  }
}

// A dungeon's and a group's table the rules lack (rules loaded without it, or
// a campaign opened under them) is kept by its name: written back as read,
// named once among what the campaign lacks, and the table again once rules
// that have it are loaded.
TEST_F(CampaignTest, ATableTheRulesLackIsKeptByNameAndComesBackWithRulesThatHaveIt) {
  RGEncounterTable bog;
  bog.name = "Bog Table";
  gConfigData->EncounterTables.push_back(bog);
  Campaign campaign;
  ASSERT_TRUE(campaign.AddDungeon("Sunken Crypt"));
  Dungeon& crypt = campaign.Dungeons.items.back();
  crypt.SetEncounterTable(gConfigData->FindEncounterTable("Bog Table"));
  RGAdventureEncounters& group = campaign.EncounterGroups.Add(Group("Marsh", 1));
  group.SetTable(gConfigData->FindEncounterTable("bog table"));
  const std::string saved = campaign.DocumentText();
  EXPECT_TRUE(campaign.MissingEncounterTables().empty());

  // Rules without it: the links stay, the save writes them as they were.
  gConfigData->EncounterTables.pop_back();
  EXPECT_EQ(crypt.EncounterTable(), nullptr);
  EXPECT_EQ(campaign.MissingEncounterTables(), std::vector<std::string>{"encounter table \"Bog Table\""});
  EXPECT_EQ(campaign.DocumentText(), saved);

  // Read under those rules, in any spelling: the same.
  for (const std::string spelling : {"Bog Table", "BOG TABLE"}) {
    std::string text = saved;
    for (std::size_t at = text.find("\"Bog Table\""); at != std::string::npos; at = text.find("\"Bog Table\"", at + 1))
      text.replace(at + 1, 9, spelling);
    XmlDocPtr doc = Parse(text);
    Campaign read;
    read.ReadXml(doc.get());
    ASSERT_EQ(read.Dungeons.Count(), 1);
    ASSERT_EQ(read.EncounterGroups.Count(), 1);
    EXPECT_EQ(read.MissingEncounterTables(), std::vector<std::string>{"encounter table \"" + spelling + "\""});
    EXPECT_EQ(read.DocumentText(), text) << spelling;

    // Rules that have it: both are on it again, under the rules' spelling.
    gConfigData->EncounterTables.push_back(bog);
    EXPECT_EQ(read.Dungeons.items[0].EncounterTable(), gConfigData->FindEncounterTable("Bog Table"));
    EXPECT_EQ(read.EncounterGroups.Groups[0].Table(), gConfigData->FindEncounterTable("Bog Table"));
    EXPECT_TRUE(read.MissingEncounterTables().empty());
    gConfigData->EncounterTables.pop_back();
  }

  // What a campaign lacks is told apart from what a character lacks.
  const std::vector<CharacterMissingRules> lacking{{"Fen - Fen.XML", {"encounter table \"Bog Table\""}, true},
                                                   {"Hero", {"feat \"Bog Lore\""}}};
  EXPECT_EQ(MissingRulesText({lacking[0]}),
            "The loaded rules lack records these campaigns hold. Each is kept as it is and saved unchanged:\n\n"
            "Fen - Fen.XML: encounter table \"Bog Table\"");
  EXPECT_EQ(MissingRulesText(lacking).rfind("The loaded rules lack records these characters and campaigns hold.", 0),
            0u);
}

// The group's report numbers its encounters: the numbers come back from the
// file as they were, gaps of removed encounters included; a file written
// without them numbers the encounters in their order.
TEST_F(CampaignTest, EncounterNumbersComeBackAsTheReportShowedThem) {
  Campaign campaign;
  RGAdventureEncounters& group = campaign.EncounterGroups.Add(RGAdventureEncounters());
  for (const char* name : {"Ford", "Mill", "Tower"}) {
    AdventureEncounter encounter;
    encounter.Name = name;
    group.AddEncounter(encounter);
  }
  ASSERT_TRUE(group.RemoveEncounter(1));
  XmlDocPtr parsed = Parse(campaign.DocumentText());
  Campaign read;
  read.ReadXml(parsed.get());
  ASSERT_EQ(read.EncounterGroups.Count(), 1);
  RGAdventureEncounters& back = *read.EncounterGroups.At(0);
  ASSERT_EQ(back.Count(), 2);
  EXPECT_EQ(back.Encounters[0].Number, 0);
  EXPECT_EQ(back.Encounters[1].Number, 2);
  EXPECT_EQ(back.RtfText(), group.RtfText());

  const std::string older = "<vmxml:Campaign-File xmlns:vmxml=\"" + std::string(kSchemaNamespaceUri) +
                            "\"><vmxml:Encounter-Group Name=\"G\"><vmxml:Adventure-Encounter Name=\"A\"/>"
                            "<vmxml:Adventure-Encounter Name=\"B\"/></vmxml:Encounter-Group></vmxml:Campaign-File>";
  parsed = Parse(older);
  Campaign old;
  old.ReadXml(parsed.get());
  ASSERT_EQ(old.EncounterGroups.At(0)->Count(), 2);
  EXPECT_EQ(old.EncounterGroups.At(0)->Encounters[0].Number, 0);
  EXPECT_EQ(old.EncounterGroups.At(0)->Encounters[1].Number, 1);
}

// Encounters a campaign stored before their levels were worked as now come
// back at the level their monsters make, in its groups and in its dungeons'
// rooms alike: twenty bats (CR 1/10, ten to a CR 1 creature) are two CR 1
// creatures, EL 3; four CR 3 ogres are EL 7. An encounter whose line met no one
// keeps its level.
TEST_F(CampaignTest, StoredEncounterLevelsAreWorkedAgainFromTheMonstersMet) {
  struct Case {
    const char* monster;
    const char* rating;
    int number, stored, read;
  };
  const Case cases[] = {{"Bat", "1/10", 20, 2, 3}, {"Ogre", "3", 4, 5, 7}, {"Ogre", "3", 0, 5, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.monster + std::to_string(c.number));
    const std::string encounter = "<vmxml:Encounter EL=\"" + std::to_string(c.stored) +
                                  "\" Rolled=\"Yes\"><vmxml:Monster Name=\"" + c.monster + "\" CR=\"" + c.rating +
                                  "\" Number=\"" + std::to_string(c.number) + "\"/></vmxml:Encounter>";
    const std::string text = "<vmxml:Campaign-File xmlns:vmxml=\"" + std::string(kSchemaNamespaceUri) +
                             "\"><vmxml:Encounter-Group Name=\"Caves\"><vmxml:Adventure-Encounter Name=\"Roost\">" +
                             encounter +
                             "</vmxml:Adventure-Encounter></vmxml:Encounter-Group><vmxml:Dungeon Name=\"Den\">"
                             "<vmxml:Dungeon-Room Name=\"Hall\" Number=\"1\">" +
                             encounter + "</vmxml:Dungeon-Room></vmxml:Dungeon></vmxml:Campaign-File>";
    XmlDocPtr parsed = Parse(text);
    Campaign read;
    read.ReadXml(parsed.get());
    ASSERT_EQ(read.EncounterGroups.Count(), 1);
    ASSERT_EQ(read.EncounterGroups.At(0)->Count(), 1);
    EXPECT_EQ(read.EncounterGroups.At(0)->Encounters[0].encounterLevel, c.read);
    ASSERT_EQ(read.Dungeons.items.size(), 1u);
    ASSERT_EQ(read.Dungeons.items[0].GetRoomCount(), 1);
    EXPECT_EQ(read.Dungeons.items[0].rooms[0].encounter.encounterLevel, c.read);
  }
}

TEST_F(CampaignTest, ReadingCutsLongNamesKeepsFieldsForEmptyAttributesAndSkipsForeignElements) {
  const std::string longName(200, 'x');
  const std::string doc =
      "<vmxml:Campaign-File xmlns:vmxml=\"" + std::string(kSchemaNamespaceUri) +
      "\" xmlns:other=\"urn:other\">"
      "<vmxml:Info Name=\"" + longName + "\"/>"
      "<other:Encounter-Group Name=\"Foreign\"/>"
      "<vmxml:Encounter-Group Name=\"" + longName + "\" Level=\"\" Type=\"x7\">"
      "<vmxml:Adventure-Encounter Name=\"\" Level=\"99999999999\"/>"
      "</vmxml:Encounter-Group></vmxml:Campaign-File>";
  XmlDocPtr parsed = Parse(doc);
  Campaign campaign;
  campaign.ReadXml(parsed.get());
  EXPECT_EQ(campaign.Name, std::string(127, 'x'));
  ASSERT_EQ(campaign.EncounterGroups.Count(), 1);
  const RGAdventureEncounters& group = campaign.EncounterGroups.Groups[0];
  EXPECT_EQ(group.Name, std::string(127, 'x'));
  EXPECT_EQ(group.Level, 1);  // empty: left as it was
  EXPECT_EQ(group.Type, 0);   // no leading digits: 0
  ASSERT_EQ(group.Count(), 1);
  EXPECT_EQ(group.Encounters[0].Name, "New Encounter");
  EXPECT_EQ(group.Encounters[0].Level, 2147483647);  // held at the end of the range
}

// Every dungeon draws on a map file of its own, and every campaign writes its
// weather to a report of its own: two "New Dungeon"s of two new campaigns in one
// folder, or two dungeons of one name in one campaign, never share a file.
TEST_F(CampaignTest, EveryDungeonHasAMapAndEveryCampaignAWeatherReportOfItsOwn) {
  Campaign first, second;
  for (Campaign* c : {&first, &second}) {
    c->AddDungeon("New Dungeon");
    c->AddDungeon("New Dungeon");
  }
  const std::vector<std::filesystem::path> maps = {
      DungeonMapFile(first, first.Dungeons.items[0]), DungeonMapFile(first, first.Dungeons.items[1]),
      DungeonMapFile(second, second.Dungeons.items[0]), DungeonMapFile(second, second.Dungeons.items[1])};
  for (std::size_t i = 0; i < maps.size(); ++i) {
    EXPECT_EQ(maps[i].parent_path(), std::filesystem::path(GetCampaignsFolder())) << maps[i];
    EXPECT_EQ(maps[i].extension(), ".mpd") << maps[i];
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(maps[i], maps[j]);
  }
  EXPECT_NE(WeatherReportFile(first), WeatherReportFile(second));
  EXPECT_EQ(WeatherReportFile(first).parent_path(), std::filesystem::path(GetExportsFolder()));
  EXPECT_EQ(WeatherReportFile(first).extension(), ".rtf");

  // The names come back from the campaign's file; a campaign moved to another
  // folder keeps its maps beside it.
  const std::filesystem::path path = TempPath("moved") / "fen.xml";
  std::filesystem::create_directories(path.parent_path());
  ASSERT_TRUE(first.WriteXmlFile(path));
  XmlParseResult parsed = ParseXmlFile(path);
  ASSERT_TRUE(parsed.doc);
  Campaign copy;
  copy.ReadXml(parsed.doc.get());
  copy.FileName = path.string();
  for (int i = 0; i < 2; ++i) {
    const auto index = static_cast<std::size_t>(i);
    EXPECT_EQ(DungeonMapFile(copy, copy.Dungeons.items[index]), path.parent_path() / maps[index].filename());
  }
  EXPECT_EQ(WeatherReportFile(copy), WeatherReportFile(first));
}

// A campaign saved before dungeons and reports had files of their own keeps the
// files named after them; a stored name that would lead elsewhere is not taken.
TEST_F(CampaignTest, ACampaignSavedWithoutFileNamesKeepsTheFilesNamedAfterItsDungeons) {
  const struct {
    const char* attributes;
    const char* map;
  } cases[] = {
      {"", "Bog_Barrow.mpd"},
      {" Map-File=\"Bog_Barrow_0badf00d.mpd\"", "Bog_Barrow_0badf00d.mpd"},
      {" Map-File=\"../elsewhere.mpd\"", "Bog_Barrow.mpd"},
      {" Map-File=\"sub/map.mpd\"", "Bog_Barrow.mpd"},
      {" Map-File=\"/etc/passwd\"", "Bog_Barrow.mpd"},
      {" Map-File=\"notes.txt\"", "Bog_Barrow.mpd"},
      {" Map-File=\".mpd\"", "Bog_Barrow.mpd"},
  };
  for (const auto& c : cases) {
    const std::string doc = "<vmxml:Campaign-File xmlns:vmxml=\"" + std::string(kSchemaNamespaceUri) +
                            "\"><vmxml:Info Name=\"Old Fen\"/><vmxml:Dungeon Name=\"Bog Barrow\" Level=\"2\"" +
                            c.attributes + "/></vmxml:Campaign-File>";
    XmlDocPtr parsed = Parse(doc);
    Campaign campaign;
    campaign.ReadXml(parsed.get());
    campaign.FileName = TempPath("old.xml").string();
    ASSERT_EQ(campaign.Dungeons.Count(), 1);
    EXPECT_EQ(DungeonMapFile(campaign, campaign.Dungeons.items[0]), Folder() / c.map) << c.attributes;
    EXPECT_EQ(WeatherReportFile(campaign), std::filesystem::path(GetExportsFolder()) / "Old_Fen_Weather.rtf");
  }
}

// A campaign saved before maps had names of their own, with two dungeons of one
// name sharing one drawing: the first keeps the drawing, the second gets a map
// of its own, the save names both, and a rename keeps the link.
TEST_F(CampaignTest, TwoOldDungeonsOfOneNameGetTwoMapsAndKeepThemThroughARename) {
  const std::string doc = "<vmxml:Campaign-File xmlns:vmxml=\"" + std::string(kSchemaNamespaceUri) +
                          "\"><vmxml:Info Name=\"Old Fen\"/><vmxml:Dungeon Name=\"Bog Barrow\" Level=\"2\"/>"
                          "<vmxml:Dungeon Name=\"Bog Barrow\" Level=\"3\"/><vmxml:Dungeon Name=\"Drowned Keep\"/>"
                          "</vmxml:Campaign-File>";
  const std::filesystem::path drawing = Folder() / "Bog_Barrow.mpd";
  std::ofstream(drawing) << "drawn\n";
  Campaign campaign;
  campaign.ReadXml(Parse(doc).get());
  campaign.FileName = TempPath("old.xml").string();
  campaign.GiveDungeonsOwnMaps(false);
  ASSERT_EQ(campaign.Dungeons.Count(), 3);
  auto& dungeons = campaign.Dungeons.items;
  EXPECT_EQ(DungeonMapFile(campaign, dungeons[0]), drawing);
  EXPECT_NE(DungeonMapFile(campaign, dungeons[1]), drawing);
  EXPECT_FALSE(dungeons[1].OwnMapFile().empty());
  EXPECT_TRUE(campaign.Changed);
  // Never drawn: still found by its name until the save gives it a file.
  EXPECT_TRUE(dungeons[2].OwnMapFile().empty());

  dungeons[0].SetMapName("Barrow of Bones");
  EXPECT_EQ(DungeonMapFile(campaign, dungeons[0]), drawing);
  const std::filesystem::path path = TempPath("saved.xml");
  ASSERT_TRUE(campaign.WriteXmlFile(path));
  Campaign back;
  back.ReadXml(ParseXmlFile(path).doc.get());
  back.FileName = path.string();
  ASSERT_EQ(back.Dungeons.Count(), 3);
  for (int i = 0; i < 3; ++i) {
    const auto index = static_cast<std::size_t>(i);
    EXPECT_FALSE(back.Dungeons.items[index].OwnMapFile().empty()) << i;
    EXPECT_EQ(DungeonMapFile(back, back.Dungeons.items[index]), DungeonMapFile(campaign, dungeons[index])) << i;
  }
  EXPECT_EQ(DungeonMapFile(back, back.Dungeons.items[0]), drawing);
}

namespace {

// Two campaigns saved before maps had names of their own, East.xml and
// West.xml, in a new folder, each with a dungeon "Hall" beside one drawing
// Hall.mpd.
void PutTwoOldCampaignsBesideOneDrawing(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "Hall.mpd") << "drawn\n";
  for (const char* name : {"East", "West"})
    std::ofstream(folder / (std::string(name) + ".xml"))
        << "<vmxml:Campaign-File xmlns:vmxml=\"" << kSchemaNamespaceUri << "\"><vmxml:Info Name=\"" << name
        << "\"/><vmxml:Dungeon Name=\"Hall\" Level=\"2\"/></vmxml:Campaign-File>";
}

}  // namespace

// Two campaigns saved before maps had names of their own, in one folder, each
// with a dungeon "Hall" beside one drawing Hall.mpd: the first to claim the
// drawing by a save keeps it, and the second gets a copy of it under a name of
// its own, whether it was opened after the first's save or beside it.
TEST_F(CampaignTest, TheSecondOldCampaignToClaimADrawingGetsACopyOfItsOwn) {
  // Opened as the program opens a campaign file.
  const auto open = [](const std::filesystem::path& file) {
    auto campaign = std::make_unique<Campaign>();
    campaign->ReadXml(ParseXmlFile(file).doc.get());
    campaign->FileName = file.string();
    campaign->GiveDungeonsOwnMaps(false);
    return campaign;
  };
  // The map file the saved campaign names for its dungeon.
  const auto mapNamed = [](const std::filesystem::path& file) {
    Campaign back;
    back.ReadXml(ParseXmlFile(file).doc.get());
    return back.Dungeons.Count() == 1 ? back.Dungeons.items[0].OwnMapFile() : std::string("?");
  };
  for (const bool together : {false, true}) {
    SCOPED_TRACE(together ? "opened together" : "opened after the other's save");
    const std::filesystem::path folder = TempPath(together ? "together" : "after");
    PutTwoOldCampaignsBesideOneDrawing(folder);
    const std::filesystem::path east = folder / "East.xml", west = folder / "West.xml";

    std::unique_ptr<Campaign> eastCampaign = open(east);
    std::unique_ptr<Campaign> westCampaign = together ? open(west) : nullptr;
    ASSERT_TRUE(eastCampaign->WriteXmlFile(east));
    if (!westCampaign) westCampaign = open(west);
    ASSERT_TRUE(westCampaign->WriteXmlFile(west));

    EXPECT_EQ(mapNamed(east), "Hall.mpd");
    const std::string westMap = mapNamed(west);
    EXPECT_NE(westMap, "Hall.mpd");
    ASSERT_FALSE(westMap.empty());
    EXPECT_EQ(DungeonMapFile(*westCampaign, westCampaign->Dungeons.items[0]), folder / westMap);
    EXPECT_EQ(ReadBytes(folder / westMap), "drawn\n");
    EXPECT_TRUE(westCampaign->Changed);
  }
}

// The second old campaign to claim a drawing gets a copy of it as its save
// begins; a save that the user then refuses (the file changed on disk) or that
// cannot be written leaves its map named as before and no copy behind, so the
// open map does not go on drawing into a file the campaign does not name. Its
// next save that is written makes the copy.
TEST_F(CampaignTest, ARefusedOrFailedSaveKeepsTheMapNamesAndLeavesNoCopy) {
  const auto filesIn = [](const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  };
  for (const bool refused : {true, false}) {
    SCOPED_TRACE(refused ? "refused" : "failed");
    const std::filesystem::path folder = TempPath(refused ? "refused" : "failed");
    PutTwoOldCampaignsBesideOneDrawing(folder);
    const std::filesystem::path east = folder / "East.xml", west = folder / "West.xml";
    // West opened as the program opens it, beside East; East's save claims the drawing.
    Campaign westCampaign;
    ASSERT_EQ(gXmlConfig.LoadAndClassify(west.string()), kXmlCampaign);
    westCampaign.Files = gXmlConfig.HeldFile();
    westCampaign.ReadXml(gXmlConfig.Document());
    westCampaign.FileName = west.string();
    westCampaign.GiveDungeonsOwnMaps(false);
    westCampaign.Changed = false;
    Campaign eastCampaign;
    eastCampaign.ReadXml(ParseXmlFile(east).doc.get());
    eastCampaign.FileName = east.string();
    ASSERT_TRUE(eastCampaign.WriteXmlFile(east));

    if (refused) std::ofstream(west, std::ios::app) << "\n<!-- saved by another program -->\n";
    const std::string westBytes = ReadBytes(west);
    const std::vector<std::string> before = filesIn(folder);
    const Dungeon& hall = westCampaign.Dungeons.items[0];
    ASSERT_EQ(hall.OwnMapFile(), "Hall.mpd");
    ui.calls.clear();
    {
      std::optional<FailedAt> unwritable;
      if (refused)
        ui.answers.push_back(platform::IDNO);
      else
        unwritable.emplace(platform::FileStep::Write, west);
      EXPECT_FALSE(westCampaign.WriteXmlFile(west));
    }
    EXPECT_EQ(ui.CallsOf("MessageBox").size(), refused ? 1u : 0u);
    EXPECT_EQ(hall.OwnMapFile(), "Hall.mpd");
    EXPECT_EQ(DungeonMapFile(westCampaign, hall), folder / "Hall.mpd");
    EXPECT_FALSE(westCampaign.Changed);
    EXPECT_EQ(filesIn(folder), before);
    EXPECT_EQ(ReadBytes(west), westBytes);

    if (refused) ui.answers.push_back(platform::IDYES);
    ASSERT_TRUE(westCampaign.WriteXmlFile(west));
    EXPECT_NE(hall.OwnMapFile(), "Hall.mpd");
    EXPECT_EQ(ReadBytes(DungeonMapFile(westCampaign, hall)), "drawn\n");
  }
}

// A stored map or report name that would lead elsewhere is dropped, and the
// load's report says which and what stands instead.
TEST_F(CampaignTest, ARefusedMapOrReportLinkIsNamedByTheLoadReport) {
  const std::string doc = "<vmxml:Campaign-File xmlns:vmxml=\"" + std::string(kSchemaNamespaceUri) +
                          "\"><vmxml:Info Name=\"Old Fen\" Weather-Report=\"../../x.rtf\"/>"
                          "<vmxml:Dungeon Name=\"Bog Barrow\" Map-File=\"/etc/passwd\"/>"
                          "<vmxml:Dungeon Name=\"Keep\" Map-File=\"Keep_1a2b.mpd\"/></vmxml:Campaign-File>";
  const LoadReport report;
  Campaign campaign;
  campaign.ReadXml(Parse(doc).get());
  const std::vector<ReadProblem> problems = report.Problems();
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].where, "Info \"Old Fen\" / Weather-Report");
  EXPECT_EQ(problems[0].text, "../../x.rtf");
  EXPECT_EQ(problems[1].where, "Dungeon \"Bog Barrow\" / Map-File");
  EXPECT_EQ(problems[1].text, "/etc/passwd");
  const std::string text = report.Text();
  EXPECT_NE(text.find("Dungeon \"Bog Barrow\" / Map-File holds \"/etc/passwd\", which is not a plain name of a map "
                      "file beside the campaign; the link is dropped"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Weather-Report holds \"../../x.rtf\", which is not a plain name of a report file"),
            std::string::npos)
      << text;
  EXPECT_EQ(campaign.Dungeons.items[1].OwnMapFile(), "Keep_1a2b.mpd");
}

// "Port Town" and "Port.Town" make one file name: each gets a file of its own,
// and both come back with the campaign.
TEST_F(CampaignTest, NearNamedCommunitiesGetAFileEachAndBothComeBack) {
  Campaign campaign;
  for (const char* name : {"Port Town", "Port.Town"}) {
    RGPopulation community = Hamlet();
    community.Name = name;
    community.WealthLimit = name[4] == ' ' ? 100 : 200;
    campaign.Communities.Communities.push_back(community);
  }
  const std::filesystem::path path = TempPath("ports.xml");
  ASSERT_TRUE(campaign.WriteXmlFile(path));
  const std::string saved = ReadBytes(path);
  EXPECT_NE(saved.find("href=\"Community_Port_Town.xml\""), std::string::npos) << saved;
  EXPECT_NE(saved.find("href=\"Community_Port_Town_2.xml\""), std::string::npos) << saved;

  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Campaign reopened;
    reopened.ReadXml(ParseXmlFile(path).doc.get());
    ASSERT_EQ(reopened.Communities.Count(), 2);
    for (const auto& [name, wealth] : {std::pair{"Port Town", 100}, std::pair{"Port.Town", 200}}) {
      const int at = reopened.Communities.FindByName(name);
      ASSERT_GE(at, 0) << name;
      EXPECT_EQ(reopened.Communities.Communities[static_cast<std::size_t>(at)].WealthLimit, wealth) << name;
    }
    // Saved again, each keeps its file.
    ASSERT_TRUE(reopened.WriteXmlFile(path));
  }
}

// The rules' communities are the rules': a campaign's save names and writes
// only its own, also where the rules have one of the same name, and keeps
// naming its files that could not be read.
TEST_F(CampaignTest, ACampaignSavesOnlyItsOwnCommunities) {
  const auto community = [](const char* name, int wealth) {
    RGPopulation made;
    made.Name = name;
    made.WealthLimit = wealth;
    return made;
  };
  Campaign campaign;
  campaign.Communities.Communities = {community("Port Town", 100), community("Hamlet", 40)};
  campaign.Communities.UnreadFiles = {"Community_Gone.xml"};
  gConfigData->Populations.Communities = {community("Port Town", 999), community("Rivertown", 40)};
  const std::filesystem::path path = TempPath("fen.xml");
  ASSERT_TRUE(campaign.WriteXmlFile(path));
  const std::string text = ReadBytes(path);
  for (const char* file : {"Community_Port_Town.xml", "Community_Hamlet.xml", "Community_Gone.xml"})
    EXPECT_NE(text.find(file), std::string::npos) << file;
  EXPECT_EQ(text.find("Rivertown"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(Folder() / "Campaigns" / "Community_Rivertown.xml"));

  Campaign back;
  back.ReadXml(ParseXmlFile(path).doc.get());
  const int port = back.Communities.FindByName("Port Town");
  ASSERT_GE(port, 0);
  EXPECT_EQ(back.Communities.Communities[static_cast<std::size_t>(port)].WealthLimit, 100);
  EXPECT_EQ(gConfigData->Populations.Count(), 2);
}

TEST_F(CampaignTest, ADocumentWithoutRootIsReportedAndLeftToItsOwner) {
  XmlDocPtr empty(xmlNewDoc(XmlChars("1.0")));
  Campaign campaign;
  campaign.Name = "Kept";
  campaign.ReadXml(empty.get());
  EXPECT_EQ(campaign.Name, "Kept");
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].text, "empty document\n");
  // The document is still the caller's: it can be used and freed (the sanitizer
  // would report a second free).
  EXPECT_EQ(xmlDocGetRootElement(empty.get()), nullptr);
  campaign.ReadXml(nullptr);
  EXPECT_EQ(ui.CallsOf("MessageBox").size(), 2u);
}

TEST_F(CampaignTest, AFailedSaveIsReportedAndTheOldFileKept) {
  Campaign campaign;
  const std::filesystem::path path = TempPath("kept.xml");
  ASSERT_TRUE(campaign.WriteXmlFile(path));
  const std::string before = ReadBytes(path);
  campaign.Name = "Changed";

  // A folder where the file should be, and a file where its folder should be.
  std::filesystem::create_directories(TempPath("a folder.xml"));
  EXPECT_FALSE(campaign.WriteXmlFile(TempPath("a folder.xml")));
  EXPECT_FALSE(campaign.WriteXmlFile(path / "inside.xml"));
  EXPECT_EQ(ReadBytes(path), before);

  // A community file that cannot be written makes the save incomplete, and its
  // cause stays the save's though a community after it is written.
  campaign.Communities.Communities.push_back(Hamlet());
  RGPopulation later = Hamlet();
  later.Name = "Later";
  campaign.Communities.Communities.push_back(later);
  std::filesystem::create_directories(TempPath("Community_Hamlet__Old_Ford.xml"));
  EXPECT_FALSE(campaign.WriteXmlFile(path));
  EXPECT_EQ(platform::LastSaveFailure().error, platform::SaveError::FolderInTheWay);
  // The campaign file is kept, and its next opening is told the save was cut off.
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_TRUE(platform::FileSetSave::WasCutOff(path));
}

// Stopped (the program killed) at each write, flush and rename of a campaign
// save, the campaign and its community come back both old or both new, or the
// save is known to have been cut off, and only then.
TEST_F(CampaignTest, AStopAtEveryStepLeavesTheCampaignWithItsCommunitiesOrSaysItWasCutOff) {
  const std::filesystem::path path = TempPath("fen.xml");
  // The community that wrote or read its file saves it again.
  RGPopulationCollection communities;
  communities.Communities.push_back(Hamlet());
  auto save = [&](const char* name, int wealth, FileFaults* faults = nullptr) {
    Campaign campaign;
    campaign.Name = name;
    campaign.Communities = communities;
    campaign.Communities.Communities[0].WealthLimit = wealth;
    const bool saved = campaign.WriteXmlFile(path);
    communities = campaign.Communities;
    return faults ? true : saved;
  };
  ASSERT_TRUE(save("Old", 55));
  int steps = 0;
  {
    FileFaults count;
    ASSERT_TRUE(save("New", 66));
    steps = count.Count();
  }
  for (int stop = 1; stop <= steps; ++stop) {
    ASSERT_TRUE(save("Old", 55));
    {
      FileFaults faults(FileFaults::Mode::Stop, stop);
      save("New", 66, &faults);
    }
    XmlParseResult parsed = ParseXmlFile(path);
    ASSERT_TRUE(parsed.doc) << stop;
    Campaign back;
    back.ReadXml(parsed.doc.get());
    ASSERT_EQ(back.Communities.Count(), 1) << stop;
    const std::string read = back.Name + " " + std::to_string(back.Communities.Communities[0].WealthLimit);
    // Told exactly when the two files are of two saves: a whole campaign is not called cut off.
    EXPECT_EQ(platform::FileSetSave::WasCutOff(path), read != "Old 55" && read != "New 66")
        << "stopped at step " << stop << ": " << read;
  }
}

namespace {

// A campaign document whose communities are the files those references name.
std::string CampaignNamingCommunities(std::initializer_list<const char*> hrefs) {
  std::string doc = "<vmxml:Campaign-File xmlns:vmxml=\"" + std::string(kSchemaNamespaceUri) + "\"><vmxml:Populations>";
  for (const char* href : hrefs) doc += "<vmxml:include href=\"" + std::string(href) + "\"/>";
  return doc + "</vmxml:Populations></vmxml:Campaign-File>";
}

}  // namespace

TEST_F(CampaignTest, IncludesAreReadOnlyFromTheCommunitiesFolder) {
  // A community file outside the folder, which a reference tries to reach.
  std::filesystem::create_directories(Folder() / "Campaigns");
  RGPopulation outside = Hamlet();
  outside.Name = "Outside";
  {
    std::ofstream out(Folder() / "Community_Outside.xml");
    out << outside.DocumentText();
  }
  RGPopulation inside = Hamlet();
  inside.Name = "Inside";
  {
    std::ofstream out(Folder() / "Campaigns" / "Community_Inside.xml");
    out << inside.DocumentText();
  }
  XmlDocPtr parsed = Parse(CampaignNamingCommunities({"./Campaigns/../Community_Outside.xml", "/etc/passwd",
                                                      ".\\Campaigns\\Community_Inside.xml",
                                                      "./Campaigns/Community_Missing.xml"}));
  Campaign campaign;
  campaign.ReadXml(parsed.get());
  ASSERT_EQ(campaign.Communities.Count(), 1);
  EXPECT_EQ(campaign.Communities.Communities[0].Name, "Inside");
}

// A community file that cannot be read, or is missing, is left as it is, and
// the campaign keeps naming it: the next save must not drop the only way back
// to it once mended or back. A missing one is said, with its name.
TEST_F(CampaignTest, ACommunityFileThatCannotBeReadStaysNamedByTheCampaign) {
  std::filesystem::create_directories(Folder() / "Campaigns");
  RGPopulation inside = Hamlet();
  inside.Name = "Inside";
  std::ofstream(Folder() / "Campaigns" / "Community_Inside.xml") << inside.DocumentText();
  RGPopulation cut = Hamlet();
  cut.Name = "Cut";
  const std::string whole = cut.DocumentText();
  const std::filesystem::path cutFile = Folder() / "Campaigns" / "Community_Cut.xml";
  std::ofstream(cutFile, std::ios::binary) << whole.substr(0, whole.size() / 2);
  const std::string cutBytes = ReadBytes(cutFile);
  XmlDocPtr parsed = Parse(CampaignNamingCommunities(
      {"./Campaigns/Community_Cut.xml", "./Campaigns/Community_Inside.xml", "./Campaigns/Community_Gone.xml"}));
  Campaign campaign;
  ui.calls.clear();
  campaign.ReadXml(parsed.get());
  ASSERT_EQ(campaign.Communities.Count(), 1);
  const auto boxes = ui.CallsOf("MessageBox");
  EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [](const auto& box) {
    return box.text.find("Community_Gone.xml: the community file is missing") != std::string::npos;
  }));

  // The files it could not read stay named as they were; the one it read is
  // the campaign's now, beside its file.
  const std::filesystem::path path = TempPath("kept.xml");
  ASSERT_TRUE(campaign.WriteXmlFile(path));
  const std::string saved = ReadBytes(path);
  EXPECT_NE(saved.find("href=\"./Campaigns/Community_Cut.xml\""), std::string::npos);
  EXPECT_NE(saved.find("href=\"Community_Inside.xml\""), std::string::npos);
  EXPECT_NE(saved.find("href=\"./Campaigns/Community_Gone.xml\""), std::string::npos);
  EXPECT_EQ(ReadBytes(cutFile), cutBytes);

  // Mended, it is read with the campaign again.
  std::ofstream(cutFile, std::ios::binary) << whole;
  Campaign reopened;
  reopened.ReadXml(ParseXmlFile(path).doc.get());
  EXPECT_GE(reopened.Communities.FindByName("Cut"), 0);
  EXPECT_GE(reopened.Communities.FindByName("Inside"), 0);
  EXPECT_EQ(reopened.Communities.UnreadFiles, std::vector<std::string>{"./Campaigns/Community_Gone.xml"});
}

// A campaign's community files are found where the campaign put them, beside
// its file, whatever rules are loaded: a campaign saved under the rules of one
// folder, edited and saved while the user's own rules from another folder are
// loaded, has the edit when it is read again under either.
TEST_F(CampaignTest, ACampaignFindsItsCommunitiesWhateverRulesAreLoaded) {
  const std::filesystem::path first = TempPath("Shipped Rules"), own = TempPath("My Rules");
  const std::filesystem::path path = TempPath("Campaigns/Fen.xml");
  std::filesystem::create_directories(path.parent_path());
  const auto loadRulesOf = [](const std::filesystem::path& folder) { gConfigData->ConfigFolder = folder.string(); };
  const auto wealthRead = [&path] {
    Campaign back;
    back.ReadXml(ParseXmlFile(path).doc.get());
    return back.Communities.Count() == 1 ? back.Communities.Communities[0].WealthLimit : -1;
  };
  loadRulesOf(first);
  Campaign campaign;
  campaign.Communities.Communities.push_back(Hamlet());
  ASSERT_TRUE(campaign.WriteXmlFile(path));
  loadRulesOf(own);
  campaign.Communities.Communities[0].WealthLimit = 99;
  ASSERT_TRUE(campaign.WriteXmlFile(path));
  for (const auto& rules : {first, own}) {
    SCOPED_TRACE(rules.filename().string());
    loadRulesOf(rules);
    EXPECT_EQ(wealthRead(), 99);
    EXPECT_FALSE(std::filesystem::exists(rules / "Campaigns"));
  }
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
}

// An earlier version kept a campaign's community files in the Campaigns folder
// of the rules loaded at its save: under those rules the campaign reads them,
// and its next save keeps them beside itself, to be found under any rules.
// Under other rules a file not found is said, and the campaign keeps its link
// as it was, so that it reads the file under the first rules again.
TEST_F(CampaignTest, AnEarlierVersionsCommunityIsFoundWhereItWasKept) {
  const std::filesystem::path first = TempPath("Shipped Rules"), own = TempPath("My Rules");
  const std::filesystem::path campaigns = TempPath("Saga");
  std::filesystem::create_directories(first / "Campaigns");
  std::filesystem::create_directories(campaigns);
  std::ofstream(first / "Campaigns" / "Community_Hamlet__Old_Ford.xml") << Hamlet().DocumentText();
  const std::string earlier = CampaignNamingCommunities({"./Campaigns/Community_Hamlet__Old_Ford.xml"});
  std::ofstream(campaigns / "Old.xml") << earlier;
  std::ofstream(campaigns / "Elsewhere.xml") << earlier;
  const auto loadRulesOf = [](const std::filesystem::path& folder) { gConfigData->ConfigFolder = folder.string(); };
  const auto open = [](const std::filesystem::path& file) {
    auto campaign = std::make_unique<Campaign>();
    campaign->ReadXml(ParseXmlFile(file).doc.get());
    campaign->FileName = file.string();
    return campaign;
  };

  // Under other rules: said, and the link kept as it was read.
  loadRulesOf(own);
  ui.calls.clear();
  std::unique_ptr<Campaign> elsewhere = open(campaigns / "Elsewhere.xml");
  EXPECT_EQ(elsewhere->Communities.Count(), 0);
  const auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("Community_Hamlet__Old_Ford.xml: the community file is missing"), std::string::npos)
      << boxes[0].text;
  ASSERT_TRUE(elsewhere->WriteXmlFile(campaigns / "Elsewhere.xml"));
  EXPECT_NE(ReadBytes(campaigns / "Elsewhere.xml").find("href=\"./Campaigns/Community_Hamlet__Old_Ford.xml\""),
            std::string::npos);
  loadRulesOf(first);
  EXPECT_EQ(open(campaigns / "Elsewhere.xml")->Communities.Count(), 1);

  // Under the first rules: read, then saved beside the campaign.
  std::unique_ptr<Campaign> old = open(campaigns / "Old.xml");
  ASSERT_EQ(old->Communities.Count(), 1);
  ASSERT_TRUE(old->WriteXmlFile(campaigns / "Old.xml"));
  EXPECT_NE(ReadBytes(campaigns / "Old.xml").find("href=\"Community_Hamlet__Old_Ford.xml\""), std::string::npos);
  loadRulesOf(own);
  std::unique_ptr<Campaign> reopened = open(campaigns / "Old.xml");
  ASSERT_EQ(reopened->Communities.Count(), 1);
  EXPECT_EQ(reopened->Communities.Communities[0].WealthLimit, Hamlet().WealthLimit);
}

// The export is made from the campaign in memory, communities whole: every
// figure the saved campaign holds for a treasure and a community is on the page.
TEST_F(CampaignTest, TheShippedStylesheetShowsTheWholeCampaignAsValidHtml) {
  // Worths are written in the configuration's coins: 100 copper to the gold piece.
  for (const auto& [name, value, abbreviation] : {std::tuple{"Copper Piece", 1, "CP"},
                                                  std::tuple{"Silver Piece", 10, "SP"},
                                                  std::tuple{"Gold Piece", 100, "GP"}}) {
    RGCoin coin(0, name, value);
    coin.SetAbbreviation(abbreviation);
    gConfigData->Coins.Add(coin);
  }
  Campaign campaign;
  Fill(campaign);
  campaign.Communities.Communities.push_back(Hamlet());
  const std::filesystem::path xml = TempPath("fen.xml"), html = TempPath("fen.html");
  std::ofstream(xml, std::ios::binary) << campaign.ExportText();
  EXPECT_FALSE(std::filesystem::exists(TempPath("Community_Hamlet__Old_Ford.xml")))
      << "the export writes no community file";
  ASSERT_GE(gXmlConfig.LoadAndClassify(xml.string()), 0);
  const auto stylesheet = std::filesystem::path(VELLUMAR_SOURCE_DATA) / "Stylesheets" / "Campaign Stylesheet 35.XSL";
  ASSERT_TRUE(TransformXmlFile(xml.string(), stylesheet.string(), html.string()));
  std::ifstream in(html, std::ios::binary);
  const HtmlReading page = ReadHtml(std::string(std::istreambuf_iterator<char>(in), {}));
  EXPECT_EQ(page.errors, 0);
  for (const char* shown : {"Shadows of the Fen", "Burnt down.", "Bog Barrow", "Drowned Keep", "Rusted.",
                            "Room 10", "Room 3: Peat Cellar", "Goblin 1", "Road", "Snare", "From the reeds.", "Rain.",
                            "Brawl", "1 Gem", "No encounters yet.", "Party", "Hamlet: Old Ford", "find DC 23"})
    EXPECT_NE(page.text.find(shown), std::string::npos) << shown;
  EXPECT_EQ(page.text.find("Room 10: Room 10"), std::string::npos) << "a room named after its number is named once";
  EXPECT_TRUE(ReadHtml("<html><body><p>open</zz></body></html>").errors > 0) << "the check itself sees faults";

  // The figures of the saved file (and of the community's own file), each as the page shows it.
  ASSERT_TRUE(campaign.WriteXmlFile(TempPath("saved.xml")));
  std::vector<std::string> figures;
  for (const char* file : {"saved.xml", "Community_Hamlet__Old_Ford.xml"}) {
    XmlDocPtr saved = Parse(ReadBytes(Folder() / file));
    ASSERT_TRUE(saved) << file;
    std::vector<xmlNode*> stack = {xmlDocGetRootElement(saved.get())};
    while (!stack.empty()) {
      xmlNode* e = stack.back();
      stack.pop_back();
      for (xmlNode* child = e->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE) stack.push_back(child);
      std::string value;
      const bool treasure = e->parent && (XmlNameIs(e->parent, "Coins") || XmlNameIs(e, "Magic-Item"));
      if (treasure && XmlGetNonEmptyAttr(e, value, "Worth") && !XmlNameIs(e->parent, "Coins"))
        figures.push_back(value);
      if (treasure && XmlNameIs(e, "Coin") && XmlGetNonEmptyAttr(e, value, "Worth")) {
        std::string purse;
        XmlGetAttr(e->parent, purse, "Name");
        if (purse != "Coins") figures.push_back("(worth " + value + ")");
      }
      if (XmlNameIs(e, "Population"))
        for (const char* name : {"Count", "Influence", "Wealth-Limit", "Ready-Cash", "Community-Size"})
          if (XmlGetNonEmptyAttr(e, value, name)) figures.push_back(value);
      if (XmlNameIs(e, "Population-Roll"))
        for (const char* name : {"Class", "Race", "Level", "Count", "Influence"})
          if (XmlGetNonEmptyAttr(e, value, name)) figures.push_back(value);
    }
  }
  // 500 GP, 10 GP and 700 GP, and the hamlet's 3 x level 2 Human Warrior, influence 3 * 2 / 2 = 3.
  EXPECT_GE(figures.size(), 3u + 5u + 5u);
  for (const std::string& figure : figures) EXPECT_NE(page.text.find(figure), std::string::npos) << figure;
  for (const char* worth : {"1 Gem (worth 500 GP)", "1 Gem (worth 10 GP)", "1 Art Object (worth 700 GP)"})
    EXPECT_NE(page.text.find(worth), std::string::npos) << worth;
}
