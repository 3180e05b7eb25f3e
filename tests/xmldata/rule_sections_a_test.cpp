// Skills, classes, races, custom points, point buy and point methods through
// their elements and sub-files.
#include <filesystem>
#include <string>
#include <vector>

#include "rules/config_data.h"
#include "tests/xmldata/rule_section_fixture.h"
#include "tests/xmldata/xml_test_support.h"
#include "xmldata/sub_file_xml.h"
#include "xmldata/xml_config.h"

namespace {



// Writing with the sub-file flag set puts the skill in Skills/SkillCore35Open_Lock.xml and leaves
// only an include in the main document. The name is built from "Skill", the configuration name
// "Core35" set in SetUp, and the skill name with its space turned into an underscore.
TEST_F(RuleSectionsTest, SkillGoesToItsSubFileWithAnIncludeAndRoundTrips) {
  RGSkillClass skill("Open Lock", true, 1, true, false);
  skill.Synergies.Add("Disable Device");
  skill.Synergies.Add("Search");
  skill.PointType = "Skill Points";

  NewSchemaDoc main;
  // Declaring the include namespace on the main root first lets the written include use the bare
  // xi: prefix that the expected string looks for. In the next test, where the root declares
  // nothing, each include must declare it itself.
  xmlNewNs(main.root, XmlChars(kXIncludeNamespaceUri), XmlChars(kXIncludePrefix));
  gXmlConfig.WriteSkill(skill, main.ns, main.root, true);
  EXPECT_NE(main.Text().find("<xi:include href=\".\\Skills\\SkillCore35Open_Lock.xml\"/>"), std::string::npos)
      << main.Text();
  // Writing a sub-file must leave the configuration's current file name at the fixture's
  // "Test.xml".
  EXPECT_EQ(gXmlConfig.FileName(), "Test.xml");

  const std::filesystem::path file = Folder() / "Skills" / "SkillCore35Open_Lock.xml";
  ASSERT_TRUE(std::filesystem::exists(file));
  doc_ = ParseXmlFile(file).doc;
  ASSERT_TRUE(doc_);
  xmlNode* root = xmlDocGetRootElement(doc_.get());
  EXPECT_TRUE(XmlNameIs(root, "Config"));
  const std::string fileText = ReadBytes(file);
  // The sub-file is a document of its own, so it declares both the schema and include namespaces
  // on its own root.
  EXPECT_NE(fileText.find("xmlns:vmxml="), std::string::npos);
  EXPECT_NE(fileText.find("xmlns:xi="), std::string::npos);
  EXPECT_EQ(Occurrences(fileText, "<vmxml:Synergy>"), 2);
  // Exactly one of the Parent and SubSkills elements is written for the skill.
  EXPECT_EQ(Occurrences(fileText, "<vmxml:Parent>") + Occurrences(fileText, "<vmxml:SubSkills>"), 1);

  RGSkillClass back;
  // Starting the target with Untrained false means a true read back can only have come from the
  // file.
  back.Untrained = false;
  gXmlConfig.ReadSkill(doc_.get(), back, Ns(), FirstElement(root));
  EXPECT_EQ(back.Name, "Open Lock");
  EXPECT_TRUE(back.Untrained);
  EXPECT_TRUE(back.ArmorCheck);
  EXPECT_EQ(back.KeyAbility, 1);
  EXPECT_EQ(back.Synergies, skill.Synergies);
  EXPECT_EQ(back.PointType, "Skill Points");
  // A skill with no parent reads back with the text "None".
  EXPECT_EQ(back.Parent, "None");
}

// Each case starts from a skill with key ability 3, untrained set and point type "Old", so the
// expectations show whether a read overwrites or resets a field. A missing KeyAbility resets to -1
// and a missing Untrained to false, rather than keeping the old values.
TEST_F(RuleSectionsTest, SkillReadCases) {
  struct Case {
    std::string element;
    int keyAbility;
    bool untrained;
    bool hasSubSkills;
    std::string parent;
    std::string pointType;
  };
  // KeyAbility is looked up by name in StatNames: "Wisdom" is index 4 (Strength 0 through Wisdom
  // 4), and "Luck", matching no name, gives -1. A Point child sets PointType, while an empty
  // PointType element gives "None".
  const std::vector<Case> cases = {
      {"<vmxml:Skill Name=\"x\" KeyAbility=\"Luck\"/>", -1, false, false, "None", "None"},
      {"<vmxml:Skill Name=\"x\" KeyAbility=\"Wisdom\" Untrained=\"Yes\"/>", 4, true, false, "None", "None"},
      {"<vmxml:Skill Name=\"x\"><vmxml:SubSkills>Yes</vmxml:SubSkills></vmxml:Skill>", -1, false, true, "None",
       "None"},
      {"<vmxml:Skill><vmxml:Parent>Knowledge</vmxml:Parent><vmxml:Point>Ki</vmxml:Point></vmxml:Skill>", -1, false,
       false, "Knowledge", "Ki"},
      {"<vmxml:Skill><vmxml:PointType/></vmxml:Skill>", -1, false, false, "None", "None"},
  };
  for (const Case& c : cases) {
    RGSkillClass skill("s", true, 3);
    skill.PointType = "Old";
    {
    xmlNode* element = Parsed(c.element);
    gXmlConfig.ReadSkill(doc_.get(), skill, Ns(), element);
  }
    EXPECT_EQ(skill.KeyAbility, c.keyAbility) << c.element;
    EXPECT_EQ(skill.Untrained, c.untrained) << c.element;
    EXPECT_EQ(skill.HasSubSkills, c.hasSubSkills) << c.element;
    EXPECT_EQ(skill.Parent, c.parent) << c.element;
    // Only cases whose text mentions a point element check PointType; for the first three it is
    // left unchecked.
    if (c.element.find("Point") != std::string::npos) {
      EXPECT_EQ(skill.PointType, c.pointType) << c.element;
    }
  }

  // A key ability that names no ability is written as a text that reads back as none.
  RGSkillClass orphan("Orphan", false, 9);
  RGSkillClass back("b", false, 2);
  {
    // Key ability 9 lies past the six configured abilities, so the writer has no name for it and
    // writes a text the reader can't match.
    xmlNode* element = RoundTrip([&](xmlNs* ns, xmlNode* root) { gXmlConfig.WriteSkill(orphan, ns, root, false); });
    gXmlConfig.ReadSkill(doc_.get(), back, Ns(), element);
  }
  EXPECT_EQ(back.KeyAbility, -1);
  // The orphan keeps its constructed point type, and that writes no PointType element at all.
  EXPECT_EQ(Occurrences(text_, "<vmxml:PointType>"), 0);
}

// "Open Lock" and "Open.Lock" both reduce to Open_Lock, and "open lock" differs from that only in
// case, so the later two take the suffixes _2 and _3. Writing "Open Lock" again finds its own
// stored path instead of taking _4.
TEST_F(RuleSectionsTest, NamesThatBecomeTheSameFileNameGetFilesOfTheirOwn) {
  RGSkillClass first("Open Lock");
  RGSkillClass second("Open.Lock");
  RGSkillClass third("open lock");
  first.Synergies.Add("first");
  second.Synergies.Add("second");
  third.Synergies.Add("third");
  NewSchemaDoc main;
  // The first skill appears twice in the list, so its second write exercises reuse of the file it
  // was already given.
  for (const RGSkillClass* s : {&first, &second, &third, &first}) gXmlConfig.WriteSkill(*s, main.ns, main.root, true);

  const std::vector<std::pair<std::string, std::string>> expected = {
      {"SkillCore35Open_Lock.xml", "Open Lock"},
      {"SkillCore35Open_Lock_2.xml", "Open.Lock"},
      {"SkillCore35open_lock_3.xml", "open lock"},
  };
  for (const auto& [file, name] : expected) {
    // Each file must hold the skill whose name it was assigned, which shows no later write
    // replaced an earlier one.
    doc_ = ParseXmlFile(Folder() / "Skills" / file).doc;
    ASSERT_TRUE(doc_) << file;
    RGSkillClass back;
    gXmlConfig.ReadSkill(doc_.get(), back, Ns(), FirstElement(xmlDocGetRootElement(doc_.get())));
    EXPECT_EQ(back.Name, name) << file;
  }
  // Writing the first again reused its own file: four includes, three files.
  // The main document here declares no include namespace; each include declares it.
  EXPECT_EQ(Occurrences(main.Text(), "<xi:include xmlns:xi=\"http://www.w3.org/2001/XInclude\" href="), 4)
      << main.Text();
  // Only the two includes of "Open Lock" contain "Open_Lock.xml"; the _2 name and the lower-case
  // _3 name don't match this text.
  EXPECT_EQ(Occurrences(main.Text(), "Open_Lock.xml"), 2);
  // Three files in Skills, one per distinct skill, since the repeated write reused the first file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder() / "Skills"), {}), 3);
}

TEST_F(RuleSectionsTest, SubSkillsOfOnePlainNameGetFilesOfTheirOwn) {
  // "Craft (alchemy)" and "Profession (alchemy)" are two skills: one shared file
  // would hold only the later.
  RGSkillClass craft("alchemy");
  // Both skills have the plain name "alchemy" and differ only in Parent, which the file name
  // doesn't include, so the second takes the _2 suffix.
  craft.Parent = "Craft";
  RGSkillClass profession("alchemy");
  profession.Parent = "Profession";
  NewSchemaDoc main;
  for (const RGSkillClass* s : {&craft, &profession}) gXmlConfig.WriteSkill(*s, main.ns, main.root, true);
  // If a file fails to parse, the lambda skips the read and returns a default skill's parent
  // rather than reading from a null document.
  const auto parentIn = [this](const std::string& file) {
    RGSkillClass back;
    if ((doc_ = ParseXmlFile(Folder() / "Skills" / file).doc))
      gXmlConfig.ReadSkill(doc_.get(), back, Ns(), FirstElement(xmlDocGetRootElement(doc_.get())));
    return back.Parent;
  };
  EXPECT_EQ(parentIn("SkillCore35alchemy.xml"), "Craft");
  EXPECT_EQ(parentIn("SkillCore35alchemy_2.xml"), "Profession");
}

TEST_F(RuleSectionsTest, NamesDifferingOnlyInTheCaseOfAccentedLettersGetFilesOfTheirOwn) {
  // Stored paths are found without regard to case, accented letters too: one
  // shared file would hold only the later skill.
  RGSkillClass first("\xC3\x89lan");    // Élan
  RGSkillClass second("\xC3\xA9lan");   // élan
  first.Synergies.Add("first");
  second.Synergies.Add("second");
  NewSchemaDoc main;
  for (const RGSkillClass* s : {&first, &second}) gXmlConfig.WriteSkill(*s, main.ns, main.root, true);

  const auto nameIn = [this](const std::string& file) {
    RGSkillClass back;
    if ((doc_ = ParseXmlFile(Folder() / "Skills" / file).doc))
      gXmlConfig.ReadSkill(doc_.get(), back, Ns(), FirstElement(xmlDocGetRootElement(doc_.get())));
    return back.Name;
  };
  // The file names keep the names' UTF-8 bytes as they are. Only the second name, equal to the
  // first without regard to case, takes _2.
  EXPECT_EQ(nameIn("SkillCore35\xC3\x89lan.xml"), first.Name);
  EXPECT_EQ(nameIn("SkillCore35\xC3\xA9lan_2.xml"), second.Name);
}

// The class sub-file Classes/ClassCore35Fighter.xml must carry every progression row and spell
// table, so that a class read from it equals the original.
TEST_F(RuleSectionsTest, ClassProgressionRoundTripsThroughItsSubFile) {
  class_data fighter("Fighter", "Ftr");
  fighter.Kind = 2;
  fighter.SpellKind = 2;
  fighter.SpellStat = "Wisdom";
  fighter.HitDie = 10;
  fighter.StartFeat = true;
  fighter.FeatLevel = 2;
  fighter.AddClassSkill("Climb");
  fighter.AddFreeFeat("Power Attack");
  fighter.AddWeapon("Longsword");
  fighter.AddWeaponChoice("Any Martial");
  fighter.Languages = {"Orc"};
  fighter.BonusFeats = {"Fighter Bonus"};
  fighter.Spells.AddSpell("Bless", 1);
  // Four rows: base attack plus one row for each of the three save names the fixture configures.
  ASSERT_EQ(fighter.ProgressionRowCount(), 4);
  // Row 0 is base attack and rows 1 to 3 are the saves. At level index 5, for example, they hold
  // 6, 5, 2 and 2.
  for (int level = 0; level < kClassLevels; ++level) {
    fighter.Progressions[0][static_cast<std::size_t>(level)] = level + 1;
    fighter.Progressions[1][static_cast<std::size_t>(level)] = 2 + (level + 1) / 2;
    fighter.Progressions[2][static_cast<std::size_t>(level)] = (level + 1) / 3;
    fighter.Progressions[3][static_cast<std::size_t>(level)] = (level + 1) / 3;
  }
  fighter.SetSpellsPerDay(1, 0, 2);
  fighter.SetSpellsKnown(1, 0, 4);
  // After a set of -5 the stored count reads -2, and the file carries that -2 for spell level 2.
  fighter.SetSpellsPerDay(2, 3, -5);

  NewSchemaDoc main;
  gXmlConfig.WriteClass(fighter, main.ns, main.root, true);
  EXPECT_EQ(fighter.SpellsPerDay(2, 3), -2);
  const std::filesystem::path file = Folder() / "Classes" / "ClassCore35Fighter.xml";
  ASSERT_TRUE(std::filesystem::exists(file));
  const std::string fileText = ReadBytes(file);
  // Unlike the skill file, the class file declares no include namespace.
  EXPECT_EQ(fileText.find("xmlns:xi="), std::string::npos);
  // One ClassLevel and one BAB element per level, and one Save per level and save name: 20 levels
  // times 3 saves gives 60.
  EXPECT_EQ(Occurrences(fileText, "<vmxml:ClassLevel "), 20);
  EXPECT_EQ(Occurrences(fileText, "<vmxml:BAB "), 20);
  EXPECT_EQ(Occurrences(fileText, "<vmxml:Save "), 60);
  EXPECT_NE(fileText.find("<vmxml:DailySpells Level=\"2\" Number=\"-2\""), std::string::npos);

  doc_ = ParseXmlFile(file).doc;
  ASSERT_TRUE(doc_);
  // The target starts under another name and abbreviation, so each expectation shows that the
  // field came from the file.
  class_data back("new class", "new");
  gXmlConfig.ReadClass(doc_.get(), back, Ns(), FirstElement(xmlDocGetRootElement(doc_.get())));
  EXPECT_EQ(back.Name, "Fighter");
  EXPECT_EQ(back.Abbreviation, "Ftr");
  EXPECT_EQ(back.Kind, 2);
  EXPECT_EQ(back.SpellKind, 2);
  EXPECT_EQ(back.SpellStat, "Wisdom");
  EXPECT_EQ(back.HitDie, 10);
  EXPECT_TRUE(back.StartFeat);
  EXPECT_EQ(back.FeatLevel, 2);
  EXPECT_EQ(back.Progressions, fighter.Progressions);
  EXPECT_EQ(back.SpellsPerDayTable, fighter.SpellsPerDayTable);
  EXPECT_EQ(back.SpellsKnownTable, fighter.SpellsKnownTable);
  EXPECT_EQ(back.ClassSkills, fighter.ClassSkills);
  EXPECT_EQ(back.FreeFeats, fighter.FreeFeats);
  EXPECT_EQ(back.Weapons, fighter.Weapons);
  EXPECT_EQ(back.WeaponChoices, fighter.WeaponChoices);
  EXPECT_EQ(back.Languages, fighter.Languages);
  EXPECT_EQ(back.BonusFeats, fighter.BonusFeats);
  EXPECT_EQ(back.Spells, fighter.Spells);
}

// Each case starts with every progression cell at 7, and with the counts for spell level 3 at
// level index 5 also at 7, so an expected 7 means the read left that field alone.
TEST_F(RuleSectionsTest, ClassLevelReadCases) {
  struct Case {
    std::string level;
    int perDay;  // spell level 3 at the level index 5
    int known;
    int bab;
    int fort;
    int will;
  };
  // A DailySpells without Known resets the known count to -1, and spell level 12 changes nothing.
  // A BAB, or a named Save, without Value gives -1. A Save named "Luck" is skipped, and one with
  // no Name lands on the Fortitude row.
  const std::vector<Case> cases = {
      {"<vmxml:DailySpells Level=\"3\" Number=\"2\"/>", 2, -1, 7, 7, 7},
      {"<vmxml:DailySpells Level=\"3\" Number=\"1\" Known=\"4\"/>", 1, 4, 7, 7, 7},
      {"<vmxml:DailySpells Level=\"12\" Number=\"1\"/><vmxml:BAB/>", 7, 7, -1, 7, 7},
      {"<vmxml:Save Name=\"Luck\" Value=\"9\"/><vmxml:Save Value=\"3\"/>", 7, 7, 7, 3, 7},
      {"<vmxml:Save Name=\"Will\"/>", 7, 7, 7, 7, -1},
  };
  for (const Case& c : cases) {
    class_data cls;
    for (auto& row : cls.Progressions) row.fill(7);
    cls.SetSpellsPerDay(3, 5, 7);
    cls.SetSpellsKnown(3, 5, 7);
    {
    xmlNode* element = Parsed("<vmxml:Class><vmxml:ClassLevel Number=\"5\">" + c.level +
                                "</vmxml:ClassLevel><vmxml:ClassLevel Number=\"20\"><vmxml:BAB Value=\"1\"/>"
                                "</vmxml:ClassLevel></vmxml:Class>");
    gXmlConfig.ReadClass(doc_.get(), cls, Ns(), element);
  }
    EXPECT_EQ(cls.SpellsPerDay(3, 5), c.perDay) << c.level;
    EXPECT_EQ(cls.SpellsKnown(3, 5), c.known) << c.level;
    EXPECT_EQ(cls.ProgressionAt(5, 0), c.bab) << c.level;
    EXPECT_EQ(cls.ProgressionAt(5, 1), c.fort) << c.level;
    EXPECT_EQ(cls.ProgressionAt(5, 3), c.will) << c.level;
    // The second ClassLevel's BAB of 1 never reaches ProgressionAt(19, 0), which stays 7 in every
    // case.
    EXPECT_EQ(cls.ProgressionAt(19, 0), 7) << c.level;
  }
}

// Five save names against a class built with four rows: the read grows the rows to six, base
// attack plus five saves.
TEST_F(RuleSectionsTest, SavesAddedAfterAClassWasMadeGrowItsRows) {
  class_data cls;  // made with three saves: four rows
  gConfigData->SaveNames = {"Fortitude", "Reflex", "Will", "Sanity", "Luck"};
  {
    xmlNode* element = Parsed("<vmxml:Class><vmxml:ClassLevel Number=\"2\"><vmxml:Save Name=\"Luck\" Value=\"4\"/>"
                              "</vmxml:ClassLevel></vmxml:Class>");
    gXmlConfig.ReadClass(doc_.get(), cls, Ns(), element);
  }
  ASSERT_EQ(cls.ProgressionRowCount(), 6);
  // "Luck" is save index 4, so its row is 5 and takes 4; the new "Sanity" row 4 holds -1, since no
  // value was read for it.
  EXPECT_EQ(cls.ProgressionAt(2, 5), 4);
  EXPECT_EQ(cls.ProgressionAt(2, 4), -1);
  // And a class with fewer rows than saves is written with "-1" for the missing ones.
  class_data small;
  // Two rows cover only base attack and Fortitude, yet the writer still emits one Save per
  // configured name and level, with "-1" for the rows the class lacks.
  small.Progressions.resize(2);
  RoundTrip([&](xmlNs* ns, xmlNode* root) { gXmlConfig.WriteClass(small, ns, root, false); });
  EXPECT_EQ(Occurrences(text_, "<vmxml:Save Name=\"Luck\" Value=\"-1\"/>"), 20);
}

// The update names "wizard", which matches "Wizard" without regard to case, and adds only what the
// class lacks. Spellcraft and Sleep already exist, so Sleep keeps level 1, while Concentration,
// Shield and one free feat are added.
TEST_F(RuleSectionsTest, ClassUpdateAddsOnlyWhatIsMissing) {
  class_data wizard("Wizard", "Wiz");
  wizard.AddClassSkill("Spellcraft");
  wizard.Spells.AddSpell("Sleep", 1);
  gConfigData->Classes.push_back(wizard);
  xmlNode* update = Parsed(
      "<vmxml:Class-Update Name=\"wizard\"><vmxml:ClassSkill>Spellcraft</vmxml:ClassSkill>"
      "<vmxml:ClassSkill>Concentration</vmxml:ClassSkill><vmxml:ClassSpell Name=\"Sleep\" Level=\"2\"/>"
      "<vmxml:ClassSpell Name=\"Shield\" Level=\"1\"/><vmxml:ClassFeat>Scribe Scroll</vmxml:ClassFeat>"
      "</vmxml:Class-Update>");
  gXmlConfig.ReadClassUpdate(doc_.get(), Ns(), update);
  const class_data& after = gConfigData->Classes.back();
  ASSERT_EQ(after.ClassSkills.Count(), 2);
  EXPECT_EQ(after.ClassSkills.Items[1].Name, "Concentration");
  ASSERT_EQ(after.Spells.Count(), 2);
  EXPECT_EQ(after.Spells.Items[0].Level, 1);
  EXPECT_EQ(after.Spells.Items[1].SpellName, "Shield");
  EXPECT_EQ(after.FreeFeats.Count(), 1);

  const auto classes = gConfigData->Classes;
  {
    xmlNode* element = Parsed("<vmxml:Class-Update Name=\"Bard\"><vmxml:ClassSkill>Perform</vmxml:ClassSkill>"
                                    "</vmxml:Class-Update>");
    gXmlConfig.ReadClassUpdate(doc_.get(), Ns(), element);
  }
  // An update naming the unknown "Bard" changes no class and makes no ui call.
  EXPECT_EQ(gConfigData->Classes.size(), classes.size());
  EXPECT_EQ(gConfigData->Classes.back().ClassSkills, classes.back().ClassSkills);
  EXPECT_TRUE(ui.calls.empty());
}

// Adjustments of +2 and -2 at ability indices 1 and 4 write two StatMod elements; the zero entries
// write none.
TEST_F(RuleSectionsTest, RaceRoundTripsWithItsNameData) {
  race_data elf("Elf");
  elf.StatAdjustments[1] = 2;
  elf.StatAdjustments[4] = -2;
  elf.Size = 5;
  // Size 5 gives a size modifier of -1 and is written as "Large".
  elf.UpdateSizeModifier();
  elf.Speed = 40;
  elf.BaseAge = 110;
  elf.AgeDice = {4, 6, 10};
  elf.AgeSides = {6, 6, 6};
  // A name file of "None" is not written, so only the female NameFile element appears.
  elf.Names.MaleNameFile = "None";
  elf.Names.FemaleNameFile = "ElfFemale.rul";
  elf.AddName("!Ael*", 0);
  elf.AddName("!Syl*", 1);
  elf.AddWeapon("Longbow");
  elf.AddWeaponChoice("Rapier");
  elf.Languages = {"Elven", "Sylvan"};

  NewSchemaDoc main;
  gXmlConfig.WriteRace(elf, main.ns, main.root, true);
  const std::filesystem::path file = Folder() / "Races" / "RaceCore35Elf.xml";
  const std::string fileText = ReadBytes(file);
  EXPECT_EQ(Occurrences(fileText, "<vmxml:StatMod "), 2);
  EXPECT_NE(fileText.find("Size=\"Large\""), std::string::npos);
  EXPECT_EQ(Occurrences(fileText, "<vmxml:NameFile "), 1);
  EXPECT_NE(fileText.find("Gender=\"Female\" FileName=\"ElfFemale.rul\""), std::string::npos);
  EXPECT_EQ(Occurrences(fileText, "<vmxml:Age "), 3);
  // The file carries Affects and Notes elements as well.
  EXPECT_NE(fileText.find("<vmxml:Affects"), std::string::npos);
  EXPECT_NE(fileText.find("<vmxml:Notes"), std::string::npos);

  doc_ = ParseXmlFile(file).doc;
  ASSERT_TRUE(doc_);
  race_data back("new race");
  gXmlConfig.ReadRace(doc_.get(), back, Ns(), FirstElement(xmlDocGetRootElement(doc_.get())));
  EXPECT_EQ(back.Name, "Elf");
  EXPECT_EQ(back.StatAdjustments, elf.StatAdjustments);
  EXPECT_EQ(back.Size, 5);
  EXPECT_EQ(back.SizeMod, -1);
  EXPECT_EQ(back.Speed, 40);
  EXPECT_EQ(back.BaseAge, 110);
  EXPECT_EQ(back.AgeDice, elf.AgeDice);
  EXPECT_EQ(back.Names, elf.Names);
  EXPECT_EQ(back.Weapons, elf.Weapons);
  EXPECT_EQ(back.WeaponChoices, elf.WeaponChoices);
  EXPECT_EQ(back.Languages, (RGStrings{"Elven", "Sylvan"}));
}

// A race with a sample name but no name files writes one empty Sample-Name-Male and one empty
// Sample-Name-Female element, and its names still read back equal.
TEST_F(RuleSectionsTest, SampleNamesWithoutTheGeneratorAreOneOfEachWithoutName) {
  race_data dwarf("Dwarf");
  dwarf.AddName("!Thor*", 0);
  xmlNode* element = RoundTrip([&](xmlNs* ns, xmlNode* root) { gXmlConfig.WriteRaceElement(dwarf, ns, root, true); });
  EXPECT_EQ(Occurrences(text_, "<vmxml:Sample-Name-Male/>"), 1) << text_;
  EXPECT_EQ(Occurrences(text_, "<vmxml:Sample-Name-Female/>"), 1);
  race_data back("new race");
  gXmlConfig.ReadRace(doc_.get(), back, Ns(), element);
  EXPECT_EQ(back.Names, dwarf.Names);

  race_data plain("Plain");
  // A race with no names writes neither sample elements nor NameFile elements.
  RoundTrip([&](xmlNs* ns, xmlNode* root) { gXmlConfig.WriteRaceElement(plain, ns, root, true); });
  EXPECT_EQ(Occurrences(text_, "Sample-Name"), 0);
  EXPECT_EQ(Occurrences(text_, "<vmxml:NameFile"), 0);
}

// A fresh race has Size 4, BaseAge 15 and AgeDice[0] of 2, as the cases that don't touch those
// fields show.
TEST_F(RuleSectionsTest, RaceReadCases) {
  struct Case {
    std::string child;
    int size;
    int sizeMod;
    int baseAge;
    int ageDice0;
    int adjustment0;
  };
  // Size names match without regard to case ("large" gives 5 and modifier -1); an unknown size
  // gives -1 and modifier 0. Age Number selects a dice entry: 0 sets AgeDice[0] to 9, while 3 or
  // no Number leaves it at 2, and Base 40 is read each time. StatMod names match without regard to
  // case, and unknown ones are skipped.
  const std::vector<Case> cases = {
      {"<vmxml:Statistics Size=\"large\"/>", 5, -1, 15, 2, 0},
      {"<vmxml:Statistics Size=\"Enormous\"/>", -1, 0, 15, 2, 0},
      {"<vmxml:Age Base=\"40\" Number=\"3\" Dice=\"9\" Sides=\"9\"/>", 4, 0, 40, 2, 0},
      {"<vmxml:Age Base=\"40\" Number=\"0\" Dice=\"9\"/>", 4, 0, 40, 9, 0},
      {"<vmxml:Age Base=\"40\" Dice=\"9\"/>", 4, 0, 40, 2, 0},
      {"<vmxml:StatMod Name=\"Luck\" Value=\"4\"/>", 4, 0, 15, 2, 0},
      {"<vmxml:StatMod Name=\"strength\" Value=\"4\"/>", 4, 0, 15, 2, 4},
  };
  for (const Case& c : cases) {
    race_data race("r");
    {
    xmlNode* element = Parsed("<vmxml:Race>" + c.child + "</vmxml:Race>");
    gXmlConfig.ReadRace(doc_.get(), race, Ns(), element);
  }
    EXPECT_EQ(race.Size, c.size) << c.child;
    EXPECT_EQ(race.SizeMod, c.sizeMod) << c.child;
    EXPECT_EQ(race.BaseAge, c.baseAge) << c.child;
    EXPECT_EQ(race.AgeDice[0], c.ageDice0) << c.child;
    EXPECT_EQ(race.StatAdjustments[0], c.adjustment0) << c.child;
  }
}

TEST_F(RuleSectionsTest, AbilityPositionsBeyondTheRaceTableAreIgnored) {
  gConfigData->StatNames.Clear();
  // StatNames gets kMaxAbilities + 5 names, more than the race's adjustment table holds.
  for (int a = 0; a < kMaxAbilities + 5; ++a) gConfigData->StatNames.Add("Ability" + std::to_string(a));
  race_data race("r");
  const std::string last = "Ability" + std::to_string(kMaxAbilities + 4);
  {
    // The last name's position falls outside the table and is dropped, while "Ability19" lands in
    // the table's last slot, kMaxAbilities - 1.
    xmlNode* element = Parsed("<vmxml:Race><vmxml:StatMod Name=\"" + last +
                             "\" Value=\"3\"/><vmxml:StatMod Name=\"Ability19\" Value=\"2\"/></vmxml:Race>");
    gXmlConfig.ReadRace(doc_.get(), race, Ns(), element);
  }
  EXPECT_EQ(race.StatAdjustments[kMaxAbilities - 1], 2);
  RoundTrip([&](xmlNs* ns, xmlNode* root) { gXmlConfig.WriteRaceElement(race, ns, root, false); });
  // Only the one stored adjustment is written back.
  EXPECT_EQ(Occurrences(text_, "<vmxml:StatMod "), 1);
}

TEST_F(RuleSectionsTest, CustomPointsAndPointBuy) {
  RGCustomPoint point;
  point.Name = "Ki";
  point.Abbreviation = "KI";
  xmlNode* element = RoundTrip([&](xmlNs* ns, xmlNode* root) { gXmlConfig.WriteCustomPoint(point, ns, root); });
  // A custom point with only a name and abbreviation set writes Flags 6, Min -1000 and Max 1000,
  // and reads back equal.
  EXPECT_NE(text_.find("Flags=\"6\" Min=\"-1000\" Max=\"1000\""), std::string::npos) << text_;
  RGCustomPoint back;
  gXmlConfig.ReadCustomPoint(doc_.get(), back, Ns(), element);
  EXPECT_EQ(back, point);

  struct Case {
    std::string element;
    std::string pointName;
    std::vector<std::pair<int, int>> rows;  // score, cost
  };
  // The table starts with 13 costing 5 and 15 costing 8, and PointName stays "Stat Points" unless
  // the Point attribute gives one. A Point without Cost is skipped, and 14 at cost 6 is inserted
  // between the rows in score order. Score 15 at cost 7 replaces the old cost, and Value -1 is
  // skipped.
  const std::vector<Case> cases = {
      {"<vmxml:PointBuy/>", "Stat Points", {{13, 5}, {15, 8}}},
      {"<vmxml:PointBuy Point=\"Build\"><vmxml:Point Value=\"14\"/></vmxml:PointBuy>", "Build", {{13, 5}, {15, 8}}},
      {"<vmxml:PointBuy><vmxml:Point Value=\"14\" Cost=\"6\"/></vmxml:PointBuy>",
       "Stat Points",
       {{13, 5}, {14, 6}, {15, 8}}},
      {"<vmxml:PointBuy><vmxml:Point Value=\"15\" Cost=\"7\"/><vmxml:Point Value=\"-1\" Cost=\"1\"/></vmxml:PointBuy>",
       "Stat Points",
       {{13, 5}, {15, 7}}},
  };
  for (const Case& c : cases) {
    RGPointBuyTable table;
    // SetCost takes the cost first and the score second, so this makes the row 13 costing 5.
    table.SetCost(5, 13);
    table.SetCost(8, 15);
    {
    xmlNode* element = Parsed(c.element);
    gXmlConfig.ReadPointBuy(doc_.get(), table, Ns(), element);
  }
    EXPECT_EQ(table.PointName, c.pointName) << c.element;
    std::vector<std::pair<int, int>> rows;
    for (const RGPointBuy& row : table.Rows) rows.emplace_back(row.Score, row.Cost);
    EXPECT_EQ(rows, c.rows) << c.element;
  }
}

// Only methods named after a configured custom point survive a read, and each name only once: of
// Hit Points, Mana and Hit Points again, one method comes back.
TEST_F(RuleSectionsTest, MethodsKeepOnlyKnownPointsOnce) {
  RGCustomPoint hp;
  hp.Name = "Hit Points";
  gConfigData->CustomPoints.AddUnique(hp);
  RGMethods table;
  table.Name = "Fighter";
  RGMethod method;
  method.Name = "Hit Points";
  RGPointMethod row;
  row.Dice = 1;
  row.Sides = 10;
  row.Ability = 2;
  row.ModifierMult = 1;
  row.Other = "Ki";
  method.Rows.push_back(row);
  RGPointMethod orphan;
  // Ability 40 names no configured ability and reads back as -1.
  orphan.Ability = 40;
  method.Rows.push_back(orphan);
  table.Items.push_back(method);
  RGMethod unknown;
  unknown.Name = "Mana";
  table.Items.push_back(unknown);
  table.Items.push_back(method);

  RGMethods back;
  {
    xmlNode* element = RoundTrip([&](xmlNs* ns, xmlNode* root) { gXmlConfig.WriteMethods(table, ns, root); });
    gXmlConfig.ReadMethods(doc_.get(), back, Ns(), element);
  }
  // Ability 2 is written by name, index 2 of StatNames being Constitution.
  EXPECT_NE(text_.find("Stat=\"Constitution\""), std::string::npos);
  EXPECT_EQ(back.Name, "Fighter");
  ASSERT_EQ(back.Count(), 1);
  ASSERT_EQ(back.Items[0].Rows.size(), 2u);
  EXPECT_EQ(back.Items[0].Rows[0], row);
  EXPECT_EQ(back.Items[0].Rows[1].Ability, -1);
}

}  // namespace
