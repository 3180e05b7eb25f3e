/*
 * Tests community populations: how lines of class, race, level and count are described, totalled
 * and matched, and how Generate and AddMembers fill them from demographic tables. The helpers put
 * tables into the shared gConfigData, where generation finds them by name. Dice are fixed per test
 * with ScriptDice, and message boxes are counted through the fixture's ui record. Later groups
 * write and read community XML files under a Campaigns folder, give each community a file name no
 * other holds, and make town names from a rule file.
 */
#include "generators/communities.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <utility>
#include <string>
#include <vector>

#include "platform/random.h"
#include "rules/config_data.h"
#include "rules/program_folders.h"
#include "tests/platform/component_fixture.h"
#include "xmldata/xml_attr.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_file.h"
#include "xmldata/xml_namespace.h"

namespace fs = std::filesystem;

namespace {

// NumDice and SizeDice are the dice rolled for the entry, so 8 and 1 give 8d1, which is always 8.
// Weight sets the entry's share.
RGDemographic Entry(const std::string& name, int weight, int numDice, int sizeDice) {
  RGDemographic e;
  e.Name = name;
  e.Weight = weight;
  e.NumDice = numDice;
  e.SizeDice = sizeDice;
  return e;
}

// Pushes the table into gConfigData's demographics, where Generate, AddMembers and
// AddMembersHalving look tables up by name.
void AddTable(const std::string& name, std::vector<RGDemographic> entries) {
  RGDemographics t;
  t.Name = name;
  t.Entries = std::move(entries);
  gConfigData->Demographics.Tables.push_back(std::move(t));
}

// A race table whose one entry makes every member human (its roll still draws a die).
void AddHumansOnly() { AddTable("Humans", {Entry("Human", 1, 0, 0)}); }

// Gives the member count of one class, race and level, or 0 when FindRoll finds no line. The key's
// count of 0 plays no part, since matching ignores counts.
int CountOf(const RGPopulation& p, const std::string& className, const std::string& race, int level) {
  RGPopulationRoll key{className, race, level, 0};
  int i = p.FindRoll(key);
  return i < 0 ? 0 : p.Rolls[static_cast<std::size_t>(i)].Count;
}

}  // namespace

class CommunitiesTest : public VellumarTest {};

TEST_F(CommunitiesTest, LinesTellTheirTextInfluenceAndMatch) {
  const struct {
    RGPopulationRoll roll;
    const char* text;
    int influence;
  } cases[] = {
      {{"Commoner", "Human", 3, 4}, "4 x level 3 Human Commoner", 6},
      {{"Expert", "Dwarf", 1, 3}, "3 x level 1 Dwarf Expert", 1},
      {{"Cleric", "Elf", 5, 2}, "2 x level 5 Elf Cleric", 10},
      {{"warrior", "Elf", 3, 3}, "3 x level 3 Elf warrior", 4},
  };
  for (const auto& c : cases) {
    // The text reads "count x level L Race Class" and keeps the class spelling as given.
    EXPECT_EQ(c.roll.Text(), c.text);
    EXPECT_EQ(c.roll.Influence(), c.influence) << c.text;
  }
  RGPopulationRoll line{"Warrior", "Human", 2, 1};
  // Matching ignores the case of class and race and ignores the count, but needs the same level.
  // An empty class or race never matches.
  EXPECT_TRUE(line.Matches({"WARRIOR", "human", 2, 7}));
  EXPECT_FALSE(line.Matches({"Warrior", "Human", 3, 1}));
  EXPECT_FALSE(line.Matches({"", "Human", 2, 1}));
  EXPECT_FALSE(line.IsRace(""));

  RGPopulation p;
  p.Rolls = {cases[0].roll, cases[1].roll, cases[2].roll};
  // Describe joins each line's text with the separator in list order. The totals are 4 + 3 + 2 = 9
  // members and 6 + 1 + 10 = 17 influence.
  EXPECT_EQ(p.Describe(", "), "4 x level 3 Human Commoner, 3 x level 1 Dwarf Expert, 2 x level 5 Elf Cleric");
  EXPECT_EQ(p.GetCount(), 9);
  EXPECT_EQ(p.GetInfluence(), 17);
  // CountRace and CountClass count lines, not members, and match without case. An empty name
  // counts nothing.
  EXPECT_EQ(p.CountRace("elf"), 1);
  EXPECT_EQ(p.CountClass(""), 0);
}

TEST_F(CommunitiesTest, ReadyCashIsTenthsOfTheCountTimesHalfTheWealthLimit) {
  RGPopulation p;
  // With the default wealth limit of 40, 95 members give 95 / 10 = 9 tenths; 9 times 40 / 2 = 20
  // is 180. With 9 members the tenths round down to 0.
  p.Rolls = {{"Commoner", "Human", 1, 95}};
  EXPECT_EQ(p.GetReadyCash(), 180);
  p.Rolls[0].Count = 9;
  EXPECT_EQ(p.GetReadyCash(), 0);
}

TEST_F(CommunitiesTest, HalvingDoublesTheMembersDownToLevelOne) {
  AddHumansOnly();
  RGPopulation p;
  // From level 8, each step halves the level and doubles the count. With the stop flag true the
  // level-1 line is left out; with false it gets 8 members.
  p.AddMembersHalving("Fighter", "Humans", 8, true);
  EXPECT_EQ(p.Describe("|"), "1 x level 8 Human Fighter|2 x level 4 Human Fighter|4 x level 2 Human Fighter");
  p.Rolls.clear();
  p.AddMembersHalving("Fighter", "Humans", 8, false);
  EXPECT_EQ(p.Describe("|"),
            "1 x level 8 Human Fighter|2 x level 4 Human Fighter|4 x level 2 Human Fighter|8 x level 1 Human Fighter");
  // Starting at level 1 gives a single level-1 member whatever the flag, and level 0 adds nobody.
  for (bool stop : {true, false}) {
    RGPopulation one;
    one.AddMembersHalving("Fighter", "Humans", 1, stop);
    EXPECT_EQ(one.Describe("|"), "1 x level 1 Human Fighter");
    one.AddMembersHalving("Fighter", "Humans", 0, stop);
    EXPECT_EQ(one.GetCount(), 1);
  }
}

TEST_F(CommunitiesTest, RacesComeFromTheFixedSplitWithoutARaceTableAndRollErrorsAreRecorded) {
  const std::pair<int, const char*> split[] = {{1, "Human"},  {79, "Human"},     {80, "Halfling"}, {88, "Halfling"},
                                               {89, "Elf"},   {93, "Elf"},       {94, "Dwarf"},    {96, "Dwarf"},
                                               {97, "Gnome"}, {98, "Gnome"},     {99, "Half-Elf"}, {100, "Half-Orc"}};
  for (auto [roll, race] : split) {
    RGPopulation p;
    // "No Such Table" makes AddMembers fall back on the fixed d100 split, and each boundary roll
    // is scripted. The split is 1-79 Human, 80-88 Halfling, 89-93 Elf, 94-96 Dwarf, 97-98 Gnome,
    // 99 Half-Elf and 100 Half-Orc.
    ScriptDice(100, {roll});
    p.AddMembers("Commoner", "No Such Table", 1, 1);
    ASSERT_EQ(p.Rolls.size(), 1u);
    EXPECT_EQ(p.Rolls[0].Race, race) << roll;
  }

  AddTable("Nobody", {Entry("Elf", 0, 0, 0)});
  RGPopulation p;
  // A table whose only weight is 0 cannot be rolled, so both members go to one Roll Error line.
  p.AddMembers("Commoner", "Nobody", 1, 2);
  EXPECT_EQ(p.Describe("|"), "2 x level 1 Roll Error Commoner");
  EXPECT_EQ(ui.CallsOf("MessageBox").size(), 1u);  // one message for the table, not one per member
}

// A whole community on a race table that cannot be rolled (no entries, or no
// weight) shows the table's error once; every member is recorded as a roll error.
TEST_F(CommunitiesTest, ARaceTableThatCannotBeRolledIsReportedOncePerCommunity) {
  // Town shares members by weights 3 and 1. Each race table fails: one has no entries, and the
  // other has only weights of 0.
  AddTable("Town", {Entry("Commoner", 3, 0, 0), Entry("Warrior", 1, 0, 0)});
  AddTable("No Races", {});
  AddTable("Weightless", {Entry("Elf", 0, 0, 0), Entry("Dwarf", 0, 0, 0)});
  for (const char* races : {"No Races", "Weightless"}) {
    SCOPED_TRACE(races);
    ui.calls.clear();
    RGPopulation p;
    // Generate still succeeds and places all 40 members, each line with the Roll Error race. There
    // is a single message, and its text starts with "Roll: ".
    ASSERT_TRUE(p.Generate("Town", races, 0, 40));
    EXPECT_EQ(p.GetCount(), 40);
    EXPECT_EQ(p.CountRace("Roll Error"), static_cast<int>(p.Rolls.size()));
    const auto boxes = ui.CallsOf("MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.rfind("Roll: ", 0), 0u);

    ui.calls.clear();
    // A later halving call on the same race table shows one message of its own for all 15 members.
    p.AddMembersHalving("Warrior", races, 8, false);  // 1 + 2 + 4 + 8 members
    EXPECT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  }
}

TEST_F(CommunitiesTest, MembersOfTheSameClassRaceAndLevelShareOneLine) {
  AddTable("Mixed", {Entry("Human", 1, 0, 0), Entry("Elf", 1, 0, 0)});
  RGPopulation p;
  // A die of size 2 picks each member's race. Rolls 1, 2, 1 give Human, Elf, Human, and the two
  // Humans share one line.
  ScriptDice(2, {1, 2, 1});
  p.AddMembers("Wizard", "Mixed", 3, 3);
  EXPECT_EQ(p.Describe("|"), "2 x level 3 Human Wizard|1 x level 3 Elf Wizard");
  // An existing line of another spelling takes the members.
  p.Rolls[0].Class = "WIZARD";
  // The existing line is matched by class without case, so the new Human raises its count to 3 and
  // no third line appears.
  ScriptDice(2, {1});
  p.AddMembers("Wizard", "Mixed", 3, 1);
  EXPECT_EQ(p.Rolls[0].Count, 3);
  EXPECT_EQ(p.Rolls.size(), 2u);
}

TEST_F(CommunitiesTest, GenerateWithoutAClassTableFailsEmpty) {
  RGPopulation p;
  p.Rolls = {{"Commoner", "Human", 1, 5}};
  // A missing class table makes Generate return false, and the lines it held are cleared.
  EXPECT_FALSE(p.Generate("Missing", "Humans", 0, 100));
  EXPECT_TRUE(p.Rolls.empty());
}

TEST_F(CommunitiesTest, AWeightlessEntryStillGivesItsHighestLocal) {
  AddTable("Warriors", {Entry("Warrior", 0, 1, 1)});
  RGPopulation p;
  // A weight of 0 gets no level-1 share, but the entry's 1d1 still gives one member of level 1.
  // The empty race table name falls back on the d100 split, where 50 is Human.
  ScriptDice(100, {1, 50});  // the 1d1, then the race d100
  EXPECT_TRUE(p.Generate("Warriors", "", 0, 0));
  EXPECT_EQ(p.Describe("|"), "1 x level 1 Human Warrior");
}

TEST_F(CommunitiesTest, TheSizeModifierSetsThePassesAndTheHalving) {
  AddHumansOnly();
  AddTable("Fighters", {Entry("Fighter", 5, 0, 0)});
  const struct {
    int modifier;
    int passes;
  } cases[] = {{12, 4}, {6, 2}, {5, 1}, {3, 1}, {0, 1}};
  for (const auto& c : cases) {
    RGPopulation p;
    // Each case checks the count at the level equal to the modifier, so modifier 0 looks at level
    // 0 and expects nobody. No case adds level-1 Fighters, because the total of 0 leaves no share
    // of the rest.
    EXPECT_TRUE(p.Generate("Fighters", "Humans", c.modifier, 0));
    EXPECT_EQ(CountOf(p, "Fighter", "Human", c.modifier), c.modifier > 0 ? c.passes : 0) << c.modifier;
    EXPECT_EQ(CountOf(p, "Fighter", "Human", 1), 0) << c.modifier;
  }
  // An entry rolling 4 with a weight: 1 of level 4, 2 of level 2, nobody of level 1.
  RGPopulation four;
  EXPECT_TRUE(four.Generate("Fighters", "Humans", 4, 0));
  EXPECT_EQ(four.Describe("|"), "1 x level 4 Human Fighter|2 x level 2 Human Fighter");
}

TEST_F(CommunitiesTest, SmallCommunitiesMayGainDruidsAndRangers) {
  AddHumansOnly();
  AddTable("Wild", {Entry("Druid", 1, 0, 0), Entry("Ranger", 1, 0, 0), Entry("Fighter", 1, 0, 0)});
  RGPopulation p;
  // Per entry its dice (none here), then the d100, then one race die per member.
  // Druid: 96 gives level 7 (1 + 2 members); Ranger: 95 gives level -3 (nobody);
  // Fighter: 100 gives nothing but to Druids and Rangers.
  ScriptDice(100, {96, 1, 1, 1, 95, 100});
  EXPECT_TRUE(p.Generate("Wild", "Humans", -3, 0));
  EXPECT_EQ(p.Describe("|"), "1 x level 7 Human Druid|2 x level 3 Human Druid");
  // Every scripted value is used: the Druid's 96, three race dice for its three members, then 95
  // and 100.
  EXPECT_EQ(platform::ScriptedValuesLeft(), 0u);
}

TEST_F(CommunitiesTest, TheRestJoinAtLevelOneByWeight) {
  AddHumansOnly();
  // Two weightless entries of level 8 give 15 members each; the rest of 100 is
  // shared 91, 5, 3 and 1 parts of 100.
  AddTable("Town", {Entry("Commoner", 91, 0, 0), Entry("Expert", 5, 0, 0), Entry("Warrior", 3, 0, 0),
                    Entry("Adept", 1, 0, 0), Entry("Fighter", 0, 8, 1), Entry("Rogue", 0, 8, 1)});
  RGPopulation p;
  // Fighter and Rogue each roll 8d1 = 8 and halve 8, 4, 2, 1, giving 15 members, 8 of them at
  // level 1. That leaves 100 - 30 = 70. Rounding down, 70 x 91 / 100 gives 63, 70 x 5 / 100 gives
  // 3, 70 x 3 / 100 gives 2, and 70 x 1 / 100 gives 0.
  EXPECT_TRUE(p.Generate("Town", "Humans", 0, 100));
  EXPECT_EQ(CountOf(p, "Fighter", "Human", 1), 8);
  EXPECT_EQ(CountOf(p, "Commoner", "Human", 1), 63);
  EXPECT_EQ(CountOf(p, "Expert", "Human", 1), 3);
  EXPECT_EQ(CountOf(p, "Warrior", "Human", 1), 2);
  EXPECT_EQ(CountOf(p, "Adept", "Human", 1), 0);
  EXPECT_EQ(p.GetCount(), 30 + 68);
}

TEST_F(CommunitiesTest, MarkedOrNegativeWeightsNeverDivideByZero) {
  AddHumansOnly();
  // The weights sum to 0: only the positive weight shares the rest.
  AddTable("Marked", {Entry("Commoner", 3, 0, 0), Entry("Expert", -3, 0, 0)});
  RGPopulation p;
  // 3 + -3 sums to 0, yet all 10 members go to Commoner, the one positive weight.
  EXPECT_TRUE(p.Generate("Marked", "Humans", 0, 10));
  EXPECT_EQ(p.Describe("|"), "10 x level 1 Human Commoner");

  AddTable("Negative", {Entry("Commoner", -1, 0, 0), Entry("Expert", -5, 0, 0)});
  // With no positive weight nobody joins, and the lines of the earlier Generate are cleared.
  EXPECT_TRUE(p.Generate("Negative", "Humans", 0, 10));
  EXPECT_TRUE(p.Rolls.empty());
}

// ---- community files ----

class CommunityFileTest : public CommunitiesTest {
 protected:
  // Only the parsed document is kept; the rest of the parse result is dropped.
  static XmlDocPtr Parse(const fs::path& path) { return ParseXmlFile(path).doc; }
};

TEST_F(CommunityFileTest, WrittenUnderTheConfigurationFolderWithAttributesInOrder) {
  // The configuration folder decides where the community file goes. The test also checks that the
  // configuration's own file name survives the write.
  gConfigData->ConfigFolder = (Folder() / "config").string();
  gXmlConfig.SetFileName("Main.xml");
  RGPopulation p;
  p.Name = "Port. Blue's";
  p.ClassDemographic = "Classes";
  p.RaceDemographic = "Races";
  p.CommunitySize = "Town";
  p.Rolls = {{"Commoner", "Human", 1, 95}, {"Fighter", "Elf", 3, 2}};

  XmlDocPtr config(xmlNewDoc(XmlChars("1.0")));
  xmlNs* ns = nullptr;
  xmlNode* root = NewSchemaRoot(config.get(), "Campaign-File", true, &ns);
  // WriteXml saves the community to its own file and adds an include of that file under the
  // campaign root.
  ASSERT_TRUE(p.WriteXml(ns, root));

  // Each '.', space and apostrophe of "Port. Blue's" becomes '_', giving
  // Community_Port__Blue_s.xml under Campaigns.
  const fs::path expected = Folder() / "config" / "Campaigns" / "Community_Port__Blue_s.xml";
  EXPECT_EQ(p.FilePath, expected.string());
  ASSERT_TRUE(fs::is_regular_file(expected));
  EXPECT_EQ(gXmlConfig.FileName(), "Main.xml");  // the configuration's own name stays
  EXPECT_NE(XmlDocumentText(config.get()).find("<vmxml:include href=\"./Campaigns/Community_Port__Blue_s.xml\"/>"),
            std::string::npos);

  const std::string text = ReadBytes(expected);
  EXPECT_NE(text.find("<vmxml:Community-File xmlns:vmxml=\"urn:vellumar:vmxml:1\" "
                      "xmlns:xi=\"http://www.w3.org/2001/XInclude\">"),
            std::string::npos)
      << text;
  // Count 97 is 95 + 2. Ready-Cash 180 is 97 / 10 = 9 times 40 / 2 = 20, using the default wealth
  // limit of 40.
  EXPECT_NE(text.find("<vmxml:Population Name=\"Port. Blue's\" Count=\"97\" Influence=\"53\" "
                      "Class-Demographic=\"Classes\" Race-Demographic=\"Races\" Community-Size=\"Town\" "
                      "Wealth-Limit=\"40\" Ready-Cash=\"180\">"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("<vmxml:Population-Roll Class=\"Fighter\" Race=\"Elf\" Level=\"3\" Count=\"2\" Influence=\"6\"/>"),
            std::string::npos);
}

TEST_F(CommunityFileTest, AFailedSaveIsReportedAndLeavesTheFilePath) {
  // A file where the folder should be.
  std::ofstream(Folder() / "Campaigns") << "x";
  RGPopulation p;
  // The Campaigns folder cannot be made, so WriteXml returns false, shows one Error box and leaves
  // FilePath at "None".
  EXPECT_FALSE(p.WriteXml(nullptr, nullptr));
  EXPECT_EQ(p.FilePath, "None");
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].caption, "Error");
}

TEST_F(CommunityFileTest, ALargeCommunityIsWrittenAndReadBackEqual) {
  AddTable("Classes", {Entry("Commoner", 91, 4, 4), Entry("Expert", 5, 3, 4), Entry("Warrior", 3, 2, 4),
                       Entry("Aristocrat", 1, 1, 4), Entry("Wizard", 0, 1, 8), Entry("Cleric", 0, 1, 8)});
  AddTable("Races", {Entry("Human", 79, 0, 0), Entry("Halfling", 9, 0, 0), Entry("Elf", 5, 0, 0),
                     Entry("Dwarf", 3, 0, 0), Entry("Gnome", 2, 0, 0), Entry("Half-Elf", 1, 0, 0),
                     Entry("Half-Orc", 1, 0, 0)});
  RGPopulationCollection communities;
  communities.Communities.resize(1);
  RGPopulation& city = communities.Communities[0];
  city.Name = "Large City";
  city.WealthLimit = 40000;
  ASSERT_TRUE(city.Generate("Classes", "Races", 12, 12000));
  // The level-1 shares round down: at most one member per weighted entry is lost.
  EXPECT_GE(city.GetCount(), 12000 - 4);
  EXPECT_LE(city.GetCount(), 12000);

  XmlDocPtr campaign(xmlNewDoc(XmlChars("1.0")));
  xmlNs* ns = nullptr;
  xmlNode* root = NewSchemaRoot(campaign.get(), "Campaign-File", true, &ns);
  // Writing the collection writes each community's file and sets its FilePath, which is parsed
  // below.
  ASSERT_TRUE(communities.WriteXml(ns, root));

  // Opening the community file reads it with the document alone.
  XmlDocPtr file = Parse(city.FilePath);
  ASSERT_TRUE(file);
  RGPopulationCollection back;
  // With a null namespace and node, ReadXml finds the population elements from the document
  // itself.
  back.ReadXml(file.get(), nullptr, nullptr);
  ASSERT_EQ(back.Count(), 1);
  const RGPopulation& read = back.Communities[0];
  EXPECT_EQ(read.Name, city.Name);
  EXPECT_EQ(read.WealthLimit, 40000);
  // After the round trip the lines compare equal in order, class, race, level and count.
  EXPECT_EQ(read.Rolls, city.Rolls);
  EXPECT_EQ(read.GetCount(), city.GetCount());
  EXPECT_EQ(read.GetReadyCash(), city.GetReadyCash());
}

TEST_F(CommunityFileTest, ReadingDropsRepeatedLinesAndCommunities) {
  const std::string xml = R"(<?xml version="1.0"?>
<vmxml:Community-File xmlns:vmxml="urn:vellumar:vmxml:1" xmlns:other="urn:other">
 <vmxml:Population Name="Hamlet" Count="999" Wealth-Limit="" Class-Demographic="Classes">
  <vmxml:Population-Roll Class="Commoner" Race="Human" Level="1" Count="5"/>
  <vmxml:Population-Roll Class="commoner" Race="HUMAN" Level="1" Count="7"/>
  <Population-Roll Class="Adept" Race="Elf" Level="2" Count="x"/>
  <other:Population-Roll Class="Foreign" Race="Elf" Level="2" Count="1"/>
 </vmxml:Population>
 <vmxml:Population Name="hamlet"/>
 <Population/>
</vmxml:Community-File>)";
  XmlParseResult parsed = ParseXmlMemory(xml);
  RGPopulationCollection c;
  // The Count attribute is ignored in favour of the lines, and an empty Wealth-Limit gives 40. The
  // commoner line repeating class, race and level in other case is dropped, keeping 5. The
  // unprefixed roll with Count "x" reads as 0, and the other namespace is skipped. The second
  // Hamlet is dropped by name regardless of case, and the bare Population gets "New Community".
  c.ReadXml(parsed.doc.get(), nullptr, nullptr);
  ASSERT_EQ(c.Count(), 2);
  const RGPopulation& hamlet = c.Communities[0];
  EXPECT_EQ(hamlet.WealthLimit, 40);
  EXPECT_EQ(hamlet.ClassDemographic, "Classes");
  EXPECT_EQ(hamlet.Describe("|"), "5 x level 1 Human Commoner|0 x level 2 Elf Adept");
  EXPECT_EQ(c.Communities[1].Name, "New Community");

  XmlDocPtr empty(xmlNewDoc(XmlChars("1.0")));
  // An empty document shows one message and leaves the communities already read in place.
  c.ReadXml(empty.get(), nullptr, nullptr);
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].text, "empty document\n");
  EXPECT_EQ(c.Count(), 2);
}

// A file of the folder that no community here read or saved is another's; a
// community renamed leaves its old file; files once given stay.
TEST_F(CommunityFileTest, EachCommunityGetsAFileNoOtherHas) {
  fs::create_directories(Folder() / "Campaigns");
  std::ofstream(Folder() / "Campaigns" / "Community_Old_Keep.xml") << "another's\n";
  RGPopulationCollection c;
  for (const char* name : {"Old Keep", "Port Town", "Port.Town", "port town 2", "Renamed"}) {
    c.Communities.emplace_back();
    c.Communities.back().Name = name;
  }
  c.Communities[4].OwnFile = "Community_Before.xml";
  // Old Keep's name belongs to a file no community claims, so it gets _2. Port.Town maps to Port
  // Town's name and gets _2. "port town 2" then clashes with that name regardless of case and gets
  // _2_2. Renamed leaves its old file for one built from its name.
  c.GiveOwnFiles();
  std::vector<std::string> files;
  for (const RGPopulation& community : c.Communities) files.push_back(community.FileName());
  EXPECT_EQ(files, (std::vector<std::string>{"Community_Old_Keep_2.xml", "Community_Port_Town.xml",
                                             "Community_Port_Town_2.xml", "Community_port_town_2_2.xml",
                                             "Community_Renamed.xml"}));
  // Taken in another order, each keeps the file it was given.
  std::swap(c.Communities[1], c.Communities[2]);
  // A second pass keeps each community's given file even though their order changed.
  c.GiveOwnFiles();
  EXPECT_EQ(c.Communities[1].FileName(), "Community_Port_Town_2.xml");
  EXPECT_EQ(c.Communities[2].FileName(), "Community_Port_Town.xml");
}

// A copy's communities leave every file to the original, the one it could not
// read too: each is given one of its own, which no file of the folder is.
TEST_F(CommunityFileTest, ACopysCommunitiesLeaveTheirFilesToTheOriginal) {
  // The campaigns' folder, which the two campaigns share.
  const fs::path folder = Folder() / "Campaigns";
  RGPopulationCollection original;
  for (const char* name : {"Port Town", "Hamlet"}) {
    original.Communities.emplace_back();
    original.Communities.back().Name = name;
  }
  original.Communities[0].WealthLimit = 100;
  // Only Port Town was ever written; the original also names a file it could not read.
  ASSERT_TRUE(original.WriteCommunityFile(original.Communities[0], folder));
  original.UnreadFiles = {"Community_Gone.xml"};
  const std::string written = ReadBytes(folder / "Community_Port_Town.xml");

  RGPopulationCollection copy = original;
  // The copy shares the folder with the original, and every file on disk is avoided. Port Town
  // gets _2, Hamlet takes its plain name, and the original's unread file list is not carried over.
  copy.GiveCopyOwnFiles(folder);
  std::vector<std::string> files;
  for (const RGPopulation& community : copy.Communities) files.push_back(community.FileName());
  EXPECT_EQ(files, (std::vector<std::string>{"Community_Port_Town_2.xml", "Community_Hamlet.xml"}));
  EXPECT_TRUE(copy.UnreadFiles.empty());
  copy.Communities[0].WealthLimit = 999;
  // Writing the copy's community goes to its _2 file, leaving the original's bytes unchanged.
  ASSERT_TRUE(copy.WriteCommunityFile(copy.Communities[0], folder));
  EXPECT_EQ(ReadBytes(folder / "Community_Port_Town.xml"), written);
}

// ---- names ----

class CommunityNameTest : public ComponentTest {};

TEST_F(CommunityNameTest, NamesComeFromTheTownsRuleFile) {
  RGPopulation p;
  std::string name = "kept";
  // Without the towns rule file, MakeName returns kNoRuleFile, shows nothing and leaves the name
  // alone.
  EXPECT_EQ(p.MakeName(name), RGPopulation::kNoRuleFile);
  EXPECT_EQ(name, "kept");
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());

  fs::create_directories(GetNameRulesFolder());
  WriteRules("NameRules/Towns and Cities.rul", {"#generate", "Town{1d1000000}"});
  // A rule file without a registered generator shows one message and still keeps the name.
  EXPECT_EQ(p.MakeName(name), RGPopulation::kNoNameGenerator);  // no component registered
  EXPECT_EQ(name, "kept");
  EXPECT_EQ(ui.CallsOf("MessageBox").size(), 1u);

  // Once a generator is registered, a fresh non-empty name replaces the old one.
  ASSERT_TRUE(RegisterGenerator(BuiltLibrary()));
  EXPECT_EQ(p.MakeName(name), RGPopulation::kNamed);
  EXPECT_NE(name, "kept");
  EXPECT_FALSE(name.empty());
}
