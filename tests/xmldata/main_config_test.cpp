// Reading a configuration through its includes, the expanded single-file form
// and the removal of a configuration's files, with hand-made small files.
#include <filesystem>
#include <string>
#include <vector>

#include "character/character.h"
#include "rules/config_data.h"
#include "creatures/creature_source.h"
#include "tests/xmldata/xml_test_support.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_config.h"
#include "xmldata/xml_globals.h"

namespace {

namespace fs = std::filesystem;

std::string Skill(const std::string& name) { return "<vmxml:Skill Name=\"" + name + "\" KeyAbility=\"None\"/>"; }

class MainConfigTest : public ConfigFolderTest {};

// A sub-file the configuration names from its folder is part of it: without
// it the next save would drop its record, so the read fails and names it.
TEST_F(MainConfigTest, AMissingSubFileFailsTheReadAndIsNamed) {
  Put("Skills/SkillMineA.xml", SchemaDoc("Config", Skill("Alpha")));
  Put("Mine.xml", SchemaDoc("Main-Config", IncludeElement(".\\Skills\\SkillMineGone.xml") +
                                               IncludeElement(".\\Skills\\SkillMineA.xml") + Skill("Beta")));
  EXPECT_EQ(gXmlConfig.ReadMainConfig(main_), -1);
  EXPECT_TRUE(Errors().empty());
  const auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Reading Files");
  EXPECT_NE(boxes[0].text.find((folder_ / "Skills" / "SkillMineGone.xml").string() + ": the file is missing."),
            std::string::npos)
      << boxes[0].text;
}

TEST_F(MainConfigTest, IncludesOutsideTheFolderAreRefusedUnread) {
  const fs::path outside = WriteFile("Elsewhere.xml", SchemaDoc("Config", Skill("Stolen")));
  const std::string hrefs[] = {"..\\Elsewhere.xml", "../Elsewhere.xml", outside.string(),
                               ".\\Skills\\..\\..\\Elsewhere.xml"};
  std::string inner;
  for (const std::string& href : hrefs) inner += IncludeElement(href);
  // A link inside the folder that points out of it is refused as well.
  fs::create_symlink(outside, folder_ / "Link.xml");
  inner += IncludeElement(".\\Link.xml");
  Put("Mine.xml", SchemaDoc("Main-Config", inner));
  EXPECT_EQ(gXmlConfig.ReadMainConfig(main_), 1);
  EXPECT_FALSE(HasSkill("Stolen"));
  EXPECT_EQ(Errors().size(), 5u);
  for (const std::string& error : Errors())
    EXPECT_EQ(error.rfind("XML Include File outside the configuration folder:\r\n", 0), 0u) << error;
}

// A sub-folder that is a link is followed for each of its files: one pointing
// out of the configuration folder refuses every file in it, one pointing at a
// folder inside lets them all in, and a plain file beside them is read as usual.
TEST_F(MainConfigTest, FilesInLinkedFoldersAreJudgedByWhereTheFolderLeads) {
  fs::create_directories(TempPath("Away"));
  fs::create_directories(folder_ / "Real");
  fs::create_symlink(TempPath("Away"), folder_ / "Out");
  fs::create_symlink(folder_ / "Real", folder_ / "In");
  std::string inner;
  for (const char* name : {"A", "B"}) {
    WriteFile(std::string("Away/Skill") + name + ".xml", SchemaDoc("Config", Skill(std::string("Away ") + name)));
    Put(std::string("Real/Skill") + name + ".xml", SchemaDoc("Config", Skill(std::string("Real ") + name)));
    inner += IncludeElement(std::string(".\\Out\\Skill") + name + ".xml");
    inner += IncludeElement(std::string(".\\In\\Skill") + name + ".xml");
  }
  Put("Plain.xml", SchemaDoc("Config", Skill("Plain")));
  inner += IncludeElement(".\\Plain.xml");
  Put("Mine.xml", SchemaDoc("Main-Config", inner));
  EXPECT_EQ(gXmlConfig.ReadMainConfig(main_), 1);
  EXPECT_FALSE(HasSkill("Away A"));
  EXPECT_FALSE(HasSkill("Away B"));
  EXPECT_TRUE(HasSkill("Real A"));
  EXPECT_TRUE(HasSkill("Real B"));
  EXPECT_TRUE(HasSkill("Plain"));
  ASSERT_EQ(Errors().size(), 2u);
  for (const std::string& error : Errors())
    EXPECT_EQ(error.rfind("XML Include File outside the configuration folder:\r\n.\\Out\\", 0), 0u) << error;
}

// A configuration moved to another folder still names its encounter tables by the
// old full path: that file is missing, not refused, and everything else is read.
TEST_F(MainConfigTest, AMovedConfigurationReportsItsOldTablesPathAsMissing) {
  const std::string gone = TempPath("OldPlace/Tables/EncountersMine.xml").string();
  Put("Mine.xml", SchemaDoc("Main-Config", Skill("Beta") + IncludeElement(gone)));
  EXPECT_EQ(gXmlConfig.ReadMainConfig(main_), 1);
  EXPECT_EQ(Errors(), std::vector<std::string>{"Missing XML Include File:\r\n" + gone});
  EXPECT_TRUE(HasSkill("Beta"));

  ui.calls.clear();
  EXPECT_EQ(gXmlConfig.BuildExpanded(main_, "Expanded.xml"), 1);
  EXPECT_EQ(Errors(), std::vector<std::string>{"Missing XML Include File:\r\n" + gone});
}

// Include elements pass the namespace test every element passes, against the
// root's declaration of the XInclude namespace.
TEST_F(MainConfigTest, IncludesAreRecognisedByTheNamespaceTest) {
  const std::string xi = "http://www.w3.org/2001/XInclude";
  struct Case {
    const char* what;
    std::string element;
    bool read;
  } const cases[] = {
      {"no namespace", "<include href=\"Sub.xml\"/>", true},
      {"the root's prefix", "<xi:include href=\"Sub.xml\"/>", true},
      {"the root's prefix in capitals", "<XI:include xmlns:XI=\"urn:elsewhere\" href=\"Sub.xml\"/>", true},
      {"declared on the element", "<x:include xmlns:x=\"" + xi + "\" href=\"Sub.xml\"/>", true},
      {"the schema namespace", "<vmxml:include href=\"Sub.xml\"/>", false},
      {"another namespace", "<o:include xmlns:o=\"urn:elsewhere\" href=\"Sub.xml\"/>", false},
  };
  Put("Sub.xml", SchemaDoc("Config", Skill("Included")));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gConfigData->Skills.clear();
    Put("Mine.xml", "<vmxml:Main-Config xmlns:vmxml=\"" + std::string(kSchemaNamespaceUri) + "\" xmlns:xi=\"" + xi +
                        "\">" + c.element + "</vmxml:Main-Config>");
    EXPECT_EQ(gXmlConfig.ReadMainConfig(main_), 1);
    EXPECT_EQ(HasSkill("Included"), c.read);
    EXPECT_EQ(gXmlConfig.BuildExpanded(main_, "Expanded.xml"), 1);
    XmlDocPtr expanded = ParseXmlFile(folder_ / "Expanded.xml").doc;
    ASSERT_TRUE(expanded);
    bool merged = false;
    for (xmlNode* e = xmlDocGetRootElement(expanded.get())->children; e; e = e->next)
      merged = merged || XmlNameIs(e, "Skill");
    EXPECT_EQ(merged, c.read);
  }
  EXPECT_TRUE(Errors().empty());
}

// A creature file the configuration includes becomes the open creature database.
TEST_F(MainConfigTest, AnIncludedCreatureFileBecomesTheOpenCreatureDatabase) {
  const fs::path creatures =
      Put("Creatures/Bestiary.xml", SchemaDoc("Creatures", "<vmxml:Creature Name=\"Cave Bear\"/>"));
  Put("Mine.xml", SchemaDoc("Main-Config", IncludeElement(".\\Creatures\\Bestiary.xml")));
  ASSERT_EQ(CreatureDatabase, nullptr);
  EXPECT_EQ(gXmlConfig.ReadMainConfig(main_), 1);
  EXPECT_TRUE(Errors().empty());
  ASSERT_NE(CreatureDatabase, nullptr);
  EXPECT_EQ(LoadedCreatureSource(), &CreatureDatabase->Lookup());
  EXPECT_TRUE(CreatureDatabase->SelectByName("Cave Bear"));
  EXPECT_EQ(fs::path(gConfigData->CreatureFilePath), fs::weakly_canonical(creatures));
  EXPECT_EQ(fs::path(CreatureDatabase->FileName()), fs::weakly_canonical(creatures));
}

TEST_F(MainConfigTest, SelfAndMutualIncludesEndWithAnError) {
  Put("A.xml", SchemaDoc("Config", IncludeElement(".\\B.xml") + Skill("FromA")));
  Put("B.xml", SchemaDoc("Config", IncludeElement("A.xml") + Skill("FromB")));
  Put("Mine.xml", SchemaDoc("Main-Config", IncludeElement("Mine.xml") + IncludeElement("A.xml")));
  EXPECT_EQ(gXmlConfig.ReadMainConfig(main_), 1);
  EXPECT_TRUE(HasSkill("FromA"));
  EXPECT_TRUE(HasSkill("FromB"));
  ASSERT_EQ(Errors().size(), 2u);
  EXPECT_EQ(Errors()[0], "XML Include File includes itself:\r\nMine.xml");
  EXPECT_EQ(Errors()[1], "XML Include File includes itself:\r\nA.xml");
}

TEST_F(MainConfigTest, OnlyAMainFileRenamesTheConfiguration) {
  const fs::path sub = Put("Sub.xml", SchemaDoc("Config", Skill("S")));
  gXmlConfig.SetFileName("Kept.xml");
  EXPECT_EQ(gXmlConfig.ReadMainConfig(sub.string()), 1);
  EXPECT_EQ(gXmlConfig.FileName(), "Kept.xml");
  Put("Mine.xml", SchemaDoc("Main-Config", IncludeElement("Sub.xml")));
  EXPECT_EQ(gXmlConfig.ReadMainConfig(main_), 1);
  EXPECT_EQ(gXmlConfig.FileName(), main_);
}

TEST_F(MainConfigTest, ErrantElementsAndMergeRules) {
  gConfigData->Skills.clear();
  RGSkillClass kept;
  kept.Name = "Climb";
  kept.Untrained = false;
  gConfigData->Skills.push_back(kept);
  Obj_Data object;
  object.Name = "Rope";
  gConfigData->Objects = {object};
  const std::size_t capacity = gConfigData->Objects.capacity();
  Put("Mine.xml", SchemaDoc("Main-Config", "<vmxml:Notes/><vmxml:Coins/><vmxml:Object-Count Total=\"5000\"/>"
                                           "<vmxml:Skill Name=\"CLIMB\" Untrained=\"Yes\"/>"
                                           "<vmxml:Object Name=\"Rope\" Cost=\"7\"/>"));
  EXPECT_EQ(gXmlConfig.ReadMainConfig(main_), 1);
  ASSERT_EQ(Errors().size(), 2u);
  EXPECT_EQ(Errors()[0], "Errant Note in root XML Node.");
  EXPECT_EQ(Errors()[1], "Errant Coins in root XML Node.");
  EXPECT_EQ(gConfigData->Objects.capacity(), capacity);
  ASSERT_EQ(gConfigData->Skills.size(), 1u);
  EXPECT_FALSE(gConfigData->Skills[0].Untrained);  // an existing skill stays
  ASSERT_EQ(gConfigData->Objects.size(), 1u);  // an existing object takes the stored values
  EXPECT_EQ(gConfigData->Objects[0].Cost, 7);

  // An object stored without a name is the editor's new object.
  Put("Mine.xml", SchemaDoc("Main-Config", "<vmxml:Object Cost=\"3\"><vmxml:Gear/></vmxml:Object>"));
  EXPECT_EQ(gXmlConfig.ReadMainConfig(main_), 1);
  ASSERT_EQ(gConfigData->Objects.size(), 2u);
  EXPECT_EQ(gConfigData->Objects[1].Name, "New Object");
  EXPECT_EQ(gConfigData->Objects[1].Cost, 3);
}

TEST_F(MainConfigTest, RecordsReadEarlierInTheSameReadAreMatchedByLaterOnes) {
  FeatData kept;
  kept.Name = "Alertness";
  gConfigData->Feats.Add(kept);
  Obj_Data first("Quarterstaff");
  first.Kind = kObjectWeapon;
  first.ValueCount = kWeaponValueCount;
  first.Values[kWeaponFlags] = kFlagDoubleWeapon;
  Obj_Data second = first;
  second.Values[kWeaponFlags] = kFlagDoubleWeapon | kFlagSecondHead;
  int level = 0;  // marks which file a feat came from
  auto file = [this, &level](const std::string& name, const std::vector<Obj_Data>& objects, const std::string& feat) {
    NewSchemaDoc doc;
    for (const Obj_Data& o : objects) gXmlConfig.WriteObject(o, doc.ns, doc.root, false);
    FeatData f;
    f.Name = feat;
    f.MinLevel = ++level;
    gXmlConfig.WriteFeat(f, doc.ns, doc.root, false);
    Put(name, doc.Text());
  };
  file("A.xml", {first, second}, "Dodge");
  second.Cost = 9;
  first.Cost = 4;
  file("B.xml", {second}, "DODGE");
  file("C.xml", {}, "alertness");
  Put("Mine.xml", SchemaDoc("Main-Config", IncludeElement("A.xml") + IncludeElement("B.xml") + IncludeElement("C.xml")));
  EXPECT_EQ(gXmlConfig.ReadMainConfig(main_), 1);
  ASSERT_EQ(gConfigData->Feats.Count(), 2);
  EXPECT_EQ(gConfigData->Feats.Items[1].Name, "Dodge");
  EXPECT_EQ(gConfigData->Feats.Items[0].MinLevel, 0);
  EXPECT_EQ(gConfigData->Feats.Items[1].MinLevel, 1);
  ASSERT_EQ(gConfigData->Objects.size(), 2u);  // the stored second head replaces its namesake only
  EXPECT_FALSE(gConfigData->Objects[0].IsSecondHead());
  EXPECT_EQ(gConfigData->Objects[0].Cost, 0);
  EXPECT_TRUE(gConfigData->Objects[1].IsSecondHead());
  EXPECT_EQ(gConfigData->Objects[1].Cost, 9);
}

TEST_F(MainConfigTest, ADamagedIncludedFileFailsTheReadAndIsLeftAlone) {
  // Not well formed: the read is refused (a configuration without that file
  // would lose its records at the next save), and the bytes stay as they are.
  const std::string damaged = SchemaDoc("Spells", "<vmxml:SpellChart Name=\"Wizard\"></vmxml:Spells>");
  const fs::path spells = Put("Spells/SpellChartMineWizard.xml", damaged);
  Put("Mine.xml", SchemaDoc("Main-Config", IncludeElement(".\\Spells\\SpellChartMineWizard.xml")));
  EXPECT_EQ(gXmlConfig.ReadMainConfig(main_), -1);
  const auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find(spells.string() + ", line 1: the file is damaged"), std::string::npos)
      << boxes[0].text;
  std::ifstream in(spells, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);
  EXPECT_EQ(std::distance(fs::directory_iterator(spells.parent_path()), {}), 1);
}

TEST_F(MainConfigTest, TrapsAreSavedAndAMergeAddsOnlyNewOnes) {
  RGTrap pit;
  pit.name = "Camouflaged Pit";
  pit.searchDc = 24;
  pit.challengeRating = 3;
  RGTrap needle;
  needle.name = "Poison Needle";
  needle.note = "100% {odd} text";
  gConfigData->Traps.Clear();
  gConfigData->Traps.Add(pit);
  gConfigData->Traps.Add(needle);
  const RGTraps saved = gConfigData->Traps;
  ASSERT_TRUE(gXmlConfig.WriteMainConfig(true));

  EXPECT_EQ(gXmlConfig.ReadMainConfig(main_), 1);  // into a configuration that holds them already
  EXPECT_EQ(gConfigData->Traps, saved);
  gConfigData->Traps.Clear();
  EXPECT_EQ(gXmlConfig.ReadMainConfig(main_), 1);
  EXPECT_EQ(gConfigData->Traps, saved);
}

TEST_F(MainConfigTest, ExpandedFormHoldsEveryRecordInlineAndReadsBack) {
  Put("Skills/SkillMineA.xml", SchemaDoc("Config", Skill("Alpha")));
  Put("Loop.xml", SchemaDoc("Config", IncludeElement("Loop.xml") + Skill("Gamma")));
  Put("Mine.xml", SchemaDoc("Main-Config", IncludeElement(".\\Skills\\SkillMineA.xml") + IncludeElement("Loop.xml") +
                                               IncludeElement("../x.xml") + Skill("Beta")));
  EXPECT_EQ(gXmlConfig.BuildExpanded(main_, "Expanded.xml"), 1);
  EXPECT_EQ(Errors().size(), 2u);
  XmlDocPtr doc = ParseXmlFile(folder_ / "Expanded.xml").doc;
  ASSERT_TRUE(doc);
  EXPECT_EQ(RGXMLConfig::ClassifyDocument(doc.get()), kXmlMainConfig);
  int skills = 0;
  for (xmlNode* e = xmlDocGetRootElement(doc.get())->children; e; e = e->next) {
    EXPECT_FALSE(XmlNameIs(e, "include"));
    skills += XmlNameIs(e, "Skill");
  }
  EXPECT_EQ(skills, 3);
  gConfigData->Skills.clear();
  EXPECT_EQ(gXmlConfig.ReadMainConfig((folder_ / "Expanded.xml").string()), 1);
  EXPECT_TRUE(HasSkill("Alpha") && HasSkill("Beta") && HasSkill("Gamma"));
}

TEST_F(MainConfigTest, RemovalStaysInsideTheFolderAndRefusesTheOpenConfiguration) {
  const fs::path victim = WriteFile("Victim.xml", SchemaDoc("Config", Skill("V")));
  const fs::path sub = Put("Skills/SkillOldA.xml", SchemaDoc("Config", Skill("A")));
  const fs::path old = Put("Old.xml", SchemaDoc("Main-Config", IncludeElement(".\\Skills\\SkillOldA.xml") +
                                                                   IncludeElement("..\\Victim.xml") +
                                                                   IncludeElement(victim.string())));
  Put("Mine.xml", SchemaDoc("Main-Config"));

  gXmlConfig.SetFileName("Something else.xml");  // a later save renamed the document
  EXPECT_EQ(gXmlConfig.RemoveFiles(main_), 0);
  EXPECT_EQ(gXmlConfig.RemoveFiles("MINE.XML"), 0);
  EXPECT_TRUE(fs::exists(folder_ / "Mine.xml"));
  EXPECT_EQ(Errors().size(), 2u);
  EXPECT_EQ(Errors()[0], "This configuration file is currently open.");

  EXPECT_EQ(gXmlConfig.RemoveFiles(old.string()), 1);
  EXPECT_FALSE(fs::exists(old));
  EXPECT_FALSE(fs::exists(sub));
  EXPECT_TRUE(fs::exists(victim));
}

// A received configuration named a private key, a document and .bashrc beside
// it: removal deletes only sub-files of the kind their folder and name stand for,
// and reports every include it leaves.
TEST_F(MainConfigTest, RemovalDeletesOnlySubFilesOfTheKindTheirPlaceNames) {
  const fs::path key = Put("id_rsa", "-----BEGIN PRIVATE KEY-----");
  const fs::path letter = Put("Letter.xml", SchemaDoc("Config", Skill("NotASubFile")));
  const fs::path bashrc = Put(".bashrc", "alias ls=rm");
  const fs::path wrongKind = Put("Feats/FeatOldB.xml", SchemaDoc("Config", Skill("B")));
  const fs::path notXml = Put("Skills/SkillOldC.txt", SchemaDoc("Config", Skill("C")));
  const fs::path skill = Put("Skills/SkillOldA.xml", SchemaDoc("Config", Skill("A")));
  const fs::path tables = Put("Tables/EncountersOld.xml", SchemaDoc("Encounters"));
  std::string includes;
  for (const char* href : {"id_rsa", "Letter.xml", ".bashrc", ".\\Feats\\FeatOldB.xml", ".\\Skills\\SkillOldC.txt",
                           ".\\Skills\\SkillOldA.xml", ".\\Skills\\SkillOldGone.xml"})
    includes += IncludeElement(href);
  const fs::path old = Put("Old.xml", SchemaDoc("Main-Config", includes + IncludeElement(tables.string())));

  std::vector<fs::path> listed;
  EXPECT_EQ(gXmlConfig.RemovableFiles(old.string(), listed), 1);
  EXPECT_EQ(listed, (std::vector<fs::path>{fs::weakly_canonical(skill), fs::weakly_canonical(tables)}));
  const std::vector<std::string> reported = Errors();
  ASSERT_EQ(reported.size(), 6u);
  EXPECT_EQ(reported[0], "XML Include File is no sub-file of the configuration and is kept:\r\nid_rsa");
  EXPECT_EQ(reported[5], "Missing XML Include File:\r\n.\\Skills\\SkillOldGone.xml");

  EXPECT_EQ(gXmlConfig.RemoveFiles(old.string()), 1);
  for (const fs::path& kept : {key, letter, bashrc, wrongKind, notXml}) EXPECT_TRUE(fs::exists(kept)) << kept;
  for (const fs::path& gone : {skill, tables, old}) EXPECT_FALSE(fs::exists(gone)) << gone;
}

// Several rule sets share a folder, and a main file names more than its own
// (a main file made again by an earlier version took in every file whose name
// began as its own's): Remove deletes only this configuration's own files,
// never another set's (one its main file names, one named as a save of a set
// names its files, whether that set's main file is there or not) nor a copy,
// and says which it keeps and why.
TEST_F(MainConfigTest, RemovalNeverDeletesAnotherRuleSetsFilesOrACopy) {
  const fs::path balance = Put("Skills/Skilldefault35Balance.xml", SchemaDoc("Config", Skill("Balance")));
  const fs::path lore = Put("Skills/SkillMyLore.xml", SchemaDoc("Config", Skill("Lore")));
  const fs::path copy = Put("Skills/Skilldefault35Balance (copy).xml", SchemaDoc("Config", Skill("Balance")));
  const fs::path jump = Put("Skills/Skilldefault35houseJump.xml", SchemaDoc("Config", Skill("Jump")));
  const fs::path tumble = Put("Skills/Skilldefault35gritTumble.xml", SchemaDoc("Config", Skill("Tumble")));
  const fs::path swim = Put("Skills/SkillhomebrewSwim.xml", SchemaDoc("Config", Skill("Swim")));
  const fs::path shared = Put("Skills/SkillsharedClimb.xml", SchemaDoc("Config", Skill("Climb")));
  Put("Tables/Encountershomebrew.xml", SchemaDoc("Encounters"));
  Put("default35house.xml", SchemaDoc("Main-Config", IncludeElement(".\\Skills\\Skilldefault35houseJump.xml") +
                                                         IncludeElement(".\\Skills\\SkillsharedClimb.xml")));
  std::string includes;
  for (const fs::path& file : {balance, lore, copy, jump, tumble, swim, shared})
    includes += IncludeElement(".\\Skills\\" + file.filename().string());
  const fs::path removed = Put("default35.xml", SchemaDoc("Main-Config", includes));

  std::vector<fs::path> listed;
  EXPECT_EQ(gXmlConfig.RemovableFiles(removed.string(), listed), 1);
  EXPECT_EQ(listed, (std::vector<fs::path>{fs::weakly_canonical(balance), fs::weakly_canonical(lore)}));
  const std::vector<std::string> reported = Errors();
  ASSERT_EQ(reported.size(), 1u);
  for (const std::string said :
       {"Skills/Skilldefault35Balance (copy).xml: it is a copy of Skills/Skilldefault35Balance.xml, which the "
        "configuration names",
        "Skills/Skilldefault35houseJump.xml: the configuration default35house.xml names it too",
        "Skills/SkillsharedClimb.xml: the configuration default35house.xml names it too",
        "Skills/Skilldefault35gritTumble.xml: it is named as the configuration \"default35grit\" names its files",
        "Skills/SkillhomebrewSwim.xml: it is named as the configuration \"homebrew\" names its files"})
    EXPECT_NE(reported[0].find(said), std::string::npos) << said << "\n" << reported[0];

  EXPECT_EQ(gXmlConfig.RemoveFiles(removed.string()), 1);
  for (const fs::path& kept : {copy, jump, tumble, swim, shared}) EXPECT_TRUE(fs::exists(kept)) << kept;
  for (const fs::path& gone : {balance, lore, removed}) EXPECT_FALSE(fs::exists(gone)) << gone;
}

}  // namespace

namespace {

TEST_F(MainConfigTest, TheMethodTablesOfClassesAndRacesComeBackToTheirOwners) {
  RGCustomPoint fate;
  fate.Name = "Fate";
  gConfigData->CustomPoints.Items = {fate};
  RGMethod method;
  method.Name = "Fate";
  method.Rows.emplace_back();
  method.Rows[0].Modify = 3;
  gConfigData->PointMethods.Items = {method};
  gConfigData->PointMethods.Name = "All";
  class_data fighter;
  fighter.Name = "Fighter";
  method.Rows[0].Modify = 5;
  fighter.PointMethods.Items = {method};
  gConfigData->Classes.push_back(fighter);
  race_data elf;
  elf.Name = "Fighter";  // a race may share a class's name
  method.Rows[0].Modify = 7;
  elf.PointMethods.Items = {method};
  gConfigData->Races.push_back(elf);
  ASSERT_TRUE(gXmlConfig.WriteMainConfig(true));

  gConfigData->PointMethods.Items.clear();
  gConfigData->Classes[0].PointMethods.Items.clear();
  gConfigData->Races[0].PointMethods.Items.clear();
  EXPECT_EQ(gXmlConfig.ReadMainConfig(main_), 1);
  auto modifyOf = [](const RGMethods& table) { return table.Count() == 1 ? table.Items[0].Rows.at(0).Modify : -1; };
  EXPECT_EQ(modifyOf(gConfigData->PointMethods), 3);
  EXPECT_EQ(modifyOf(gConfigData->Classes[0].PointMethods), 5);
  EXPECT_EQ(modifyOf(gConfigData->Races[0].PointMethods), 7);
  EXPECT_EQ(gConfigData->Races[0].PointMethods.Kind, RGMethods::kRaceKind);
}

// The bonus types and climates a user's rules hold are the ones in force and are
// saved as read, though the creature types' and skills' files the main file
// includes are read before its own table; the defaults come only to rules that
// hold none.
TEST_F(MainConfigTest, TheBonusTypesAndClimatesOfTheFileAreInForceAndSavedAsRead) {
  RGCreatureType type;
  type.name = "Aberration";
  gConfigData->CreatureTypes.Rows = {type};
  RGSkillClass listen;
  listen.Name = "Listen";
  gConfigData->Skills = {listen};
  gConfigData->BonusTypes.Clear();
  gConfigData->BonusTypes.FillDefaults();
  gConfigData->BonusTypes.Find("Racial")->Stacks = false;
  gConfigData->BonusTypes.Find("Morale")->Stacks = true;
  gConfigData->BonusTypes.AddUnique({true, "Fate"});
  gConfigData->ClimateTerrains.Clear();
  gConfigData->ClimateTerrains.Add("Astral Plane", false, true);
  gConfigData->ClimateTerrains.Add("Cold", true, false);
  auto stacks = [] {
    std::string text;
    for (const RGStack& s : gConfigData->BonusTypes) text += s.Name + (s.Stacks ? "+ " : " ");
    return text;
  };
  auto climates = [] {
    std::string text;
    for (const RGClimateTerrain& t : gConfigData->ClimateTerrains.Entries) text += t.name + " ";
    return text;
  };
  const std::string stacking = stacks();
  for (int round = 1; round <= 2; ++round) {
    ASSERT_TRUE(gXmlConfig.WriteMainConfig(true)) << round;
    gConfigData->ClearAll();
    ASSERT_EQ(gXmlConfig.ReadMainConfig(main_), 1) << round;
    ASSERT_TRUE(HasSkill("Listen")) << round;
    EXPECT_EQ(stacks(), stacking) << round;
    EXPECT_EQ(climates(), "Astral Plane Cold ") << round;
  }
  // Racial bonuses of +2 and +4 on Listen: the better counts; morale bonuses of +1 and +2 add up.
  character c("Listener");
  for (auto [value, bonus] : {std::pair{2, "Racial"}, {4, "Racial"}, {1, "Morale"}, {2, "Morale"}}) {
    RGAffect affect("Listen");
    affect.Type = kAffectSkillMod;
    affect.Value = value;
    affect.StackAs = bonus;
    c.GeneralAffects.Add(affect);
  }
  EXPECT_EQ(c.GetSkillMiscModifier(gConfigData->FindSkill("Listen")), 4 + 3);

  // Rules whose files hold no table take the defaults, once the whole read is done.
  Put("Mine.xml", SchemaDoc("Main-Config", IncludeElement("Sub.xml")));
  Put("Sub.xml", SchemaDoc("Config", Skill("Spot")));
  gConfigData->ClearAll();
  ASSERT_EQ(gXmlConfig.ReadMainConfig(main_), 1);
  RGStacks defaults;
  defaults.FillDefaults();
  ASSERT_EQ(gConfigData->BonusTypes.Count(), defaults.Count());
  EXPECT_TRUE(gConfigData->BonusTypes.Find("Racial")->Stacks);
  RGClimateTerrains defaultClimates;
  defaultClimates.AddDefaults();
  const std::string defaultNames = [&] {
    std::string text;
    for (const RGClimateTerrain& t : defaultClimates.Entries) text += t.name + " ";
    return text;
  }();
  EXPECT_EQ(climates(), defaultNames);
}

}  // namespace
