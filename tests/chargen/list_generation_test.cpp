// Characters generated into a character list from list generators, against
// the shipped rules, and the loading and saving of a list's character files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "character/character.h"
#include "chargen/character_lists.h"
#include "chargen/list_generators.h"
#include "editors/deities.h"
#include "editors/professions.h"
#include "platform/random.h"
#include "rules/config_data.h"
#include "rules/program_folders.h"
#include "rules/requirements.h"
#include "tests/chargen/shipped_name_rules.h"
#include "tests/platform/component_fixture.h"
#include "tests/support/shipped_rules.h"
#include "tests/support/vellumar_test.h"

namespace {

namespace fs = std::filesystem;

// Loads default.vmc from the source data before each test. The list folder uses $p, which resolves
// under the test's Folder(), as the file checks in the first test show.
class ListGenerationTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    const auto path = fs::path(VELLUMAR_SOURCE_DATA) / "default.vmc";
    ASSERT_TRUE(gConfigData->ReadTextConfig(path.string(), true));
    list.folder = "$p\\Characters";
  }

  // The count goes into bonus. With a default row's chance of 100 and no dice, bonus alone sets
  // how many characters are made, as the chance and dice cases show.
  static RGListGenItem Row(const std::string& className, const std::string& profession, int count = 1) {
    RGListGenItem row;
    row.className = className;
    row.profession = profession;
    row.bonus = count;
    return row;
  }

  // Loads an entry into the list's working character, expecting 1 for success, and returns that
  // character's number of class levels.
  int LevelOf(int entry) {
    EXPECT_EQ(list.LoadEntry(entry), 1);
    return list.WorkingCharacter().ClassLevelCount();
  }

  RGCharList list;
};

TEST_F(ListGenerationTest, ADefaultRowMakesOneLevelOneCommonerWrittenToTheListsFolder) {
  RGListGenItem row;
  // A default row makes a Human Commoner at level 1 with the Professional Commoner profession. Its
  // file is named after the generated name, inside the list's folder.
  ASSERT_TRUE(row.Generate(list));
  ASSERT_EQ(list.Count(), 1);
  const RGCharListItem& entry = list.entries[0];
  EXPECT_EQ(entry.path, "$p\\Characters\\" + entry.name + ".xml");
  EXPECT_TRUE(fs::is_regular_file(Folder() / "Characters" / (entry.name + ".xml")));

  ASSERT_EQ(list.LoadEntry(0), 1);
  character& who = list.WorkingCharacter();
  EXPECT_EQ(who.Name, entry.name);
  EXPECT_EQ(who.ClassLevelCount(), 1);
  EXPECT_EQ(who.ClassLevels[0].ClassIndex, gConfigData->FindClass("Commoner", false));
  EXPECT_EQ(who.GetRace().Name, "Human");
  EXPECT_EQ(who.ProfessionName, "Professional Commoner");
  EXPECT_GT(who.HitPoints, 0);
  EXPECT_LE(entry.name.size(), 21u);  // humans have no name patterns: a built-in name
}

// A party's cleric comes with two domains, with no window asked: those of the
// deity its profession names, or without one those of the first deity that
// accepts its alignment, which becomes its deity.
TEST_F(ListGenerationTest, AGeneratedClericHasADeitysTwoDomains) {
  // A deity no healer may follow comes first.
  const RGDeity veyla = *gConfigData->DeityByName("Veyla");
  // Ordo is placed ahead of Veyla. It accepts only Lawful Evil and offers War and Death, so
  // Healing and Protection can only come from Veyla if Ordo is passed over.
  gConfigData->Deities.Clear();
  RGDeity& strict = gConfigData->Deities.Add(RGDeity("Ordo"));
  strict.AcceptableAlignments.Add("Lawful Evil");
  strict.DomainsAllowed.AddUnique("War");
  strict.DomainsAllowed.AddUnique("Death");
  gConfigData->Deities.Add(veyla);
  Profession priest = *gConfigData->Professions.Find("Cleric (healer)");
  priest.Name = "Village Priest";
  // The copy drops every deity requirement, so Village Priest covers a profession that names no
  // deity, where the first deity accepting the alignment is taken.
  std::erase_if(priest.Requirements.Items, [](const CharacterRequirement& r) { return r.Type == kReqDeity; });
  gConfigData->Professions.Add(priest);

  for (const char* profession : {"Cleric (healer)", "Village Priest"}) {
    SCOPED_TRACE(profession);
    RGCharList party;
    party.folder = "$p\\Characters";
    RGListGenItem row = Row("Cleric", profession);
    row.level = 3;
    ASSERT_TRUE(row.Generate(party));
    ASSERT_EQ(party.LoadEntry(0), 1);
    character& who = party.WorkingCharacter();
    ASSERT_NE(who.Deity, nullptr);
    EXPECT_EQ(who.Deity->Name, "Veyla");
    std::vector<std::string> domains;
    for (const RGDomainPick& pick : who.DomainPicks) domains.push_back(pick.Name);
    EXPECT_EQ(domains, (std::vector<std::string>{"Healing", "Protection"}));
  }
}

TEST_F(ListGenerationTest, ChanceAndDiceDecideHowManyAreMade) {
  struct Case {
    int chance, dice, sides, bonus;
    std::vector<int> rolls;  // the chance's d100, then the dice
    int made;
  };
  const Case cases[] = {
      {0, 0, 0, 1, {}, 0},     // chance 0 never makes a character
      {100, 1, 2, -1, {50, 2}, 1}, // 1d2-1: a roll of 2 makes one
      {100, 1, 2, -1, {50, 1}, 0}, // a roll of 1 makes none, and that is no failure
      {100, 0, 0, 3, {}, 3},
  };
  for (const Case& c : cases) {
    RGCharList fresh;
    fresh.folder = "$p\\Characters";
    RGListGenItem row;
    row.chance = c.chance;
    row.diceCount = c.dice;
    row.diceSides = c.sides;
    row.bonus = c.bonus;
    // Scripted rolls are used in order: the d100 for the chance first, then each die. Cases
    // without dice need no rolls.
    if (!c.rolls.empty()) ScriptDice(0, c.rolls);
    // Generate returns true even when no character is made, including chance 0 and a dice total of
    // zero.
    EXPECT_TRUE(row.Generate(fresh));
    EXPECT_EQ(fresh.Count(), c.made) << c.chance << " " << c.bonus;
  }
}

TEST_F(ListGenerationTest, TheShareOfMenDecidesTheGender) {
  // sex is the share of men in percent. 100 makes every character gender 0 and 0 makes every one
  // gender 1, so both ends give a fixed result over four characters.
  for (const auto& [sex, gender] : {std::pair{100, 0}, std::pair{0, 1}}) {
    RGCharList fresh;
    fresh.folder = "$p\\Characters";
    RGListGenItem row;
    row.sex = sex;
    row.bonus = 4;
    ASSERT_TRUE(row.Generate(fresh));
    for (int i = 0; i < fresh.Count(); ++i) {
      ASSERT_EQ(fresh.LoadEntry(i), 1);
      EXPECT_EQ(fresh.WorkingCharacter().Gender, gender) << sex;
    }
  }
}

TEST_F(ListGenerationTest, ARowBelowLevelOneIsRaisedAndStaysRaised) {
  RGListGenItem row;
  // Level 0 is raised to 1 on the row itself as well as on the characters it makes.
  row.level = 0;
  ASSERT_TRUE(row.Generate(list));
  EXPECT_EQ(row.level, 1);
  EXPECT_EQ(LevelOf(0), 1);
}

TEST_F(ListGenerationTest, AMissingProfessionStopsTheGeneratorAndKeepsWhatWasMade) {
  RGListGen gen;
  gen.rows = {Row("Commoner", "Professional Commoner"), Row("Commoner", "No Such Trade"),
              Row("Warrior", "Town Guard")};
  // The unknown profession in the second row makes Generate return false. The first row's
  // character stays both in the list and on disk.
  EXPECT_FALSE(gen.Generate(list));
  ASSERT_EQ(list.Count(), 1);  // the third row never ran
  EXPECT_TRUE(fs::is_regular_file(list.entries[0].FilePath()));
}

TEST_F(ListGenerationTest, TheShippedPartyMakesSixCharactersInSixFiles) {
  // The shipped Village Party belongs to Parties. It makes six level-one characters, and the first
  // is a Town Guard.
  RGListGen* party = gConfigData->ListGens.At(gConfigData->ListGens.FindByName("Village Party"));
  ASSERT_NE(party, nullptr);
  EXPECT_EQ(party->category, "Parties");
  ASSERT_TRUE(party->Generate(list));
  ASSERT_EQ(list.Count(), 6);
  std::set<fs::path> files;
  for (int i = 0; i < list.Count(); ++i) {
    files.insert(list.entries[static_cast<std::size_t>(i)].FilePath());
    EXPECT_EQ(LevelOf(i), 1);
  }
  // Same names still get their own files.
  EXPECT_EQ(files.size(), 6u);
  ASSERT_EQ(list.LoadEntry(0), 1);
  EXPECT_EQ(list.WorkingCharacter().ProfessionName, "Town Guard");
}

// A generated character knows a language more for each point of its
// Intelligence modifier, learned as the wizard learns them.
TEST_F(ListGenerationTest, GeneratedCharactersKnowTheLanguagesOfTheirIntelligence) {
  // Intelligence is ability 3. A score of 14 gives (14 - 10) / 2 = 2 languages, and a score of 11
  // or less gives none.
  ASSERT_TRUE(Row("Wizard", "Wizard (scholar)", 3).Generate(list));
  ASSERT_EQ(list.Count(), 3);
  int learned = 0;
  for (int i = 0; i < list.Count(); ++i) {
    ASSERT_EQ(list.LoadEntry(i), 1);
    character& who = list.WorkingCharacter();
    const int score = who.GetAbilityScore(3, true);
    EXPECT_EQ(who.Languages.Count(), score > 11 ? (score - 10) / 2 : 0) << "Intelligence " << score;
    learned += who.Languages.Count();
  }
  EXPECT_GT(learned, 0);
}

// Nobody is asked a generated character's choices: a window that would answer
// them as Return does (the first of every list: always a universalist) is never
// asked, and the wizards' schools are drawn, so more than one comes up.
TEST_F(ListGenerationTest, AGeneratedWizardsSchoolIsDrawnWithoutAsking) {
  std::vector<int> asked;
  // The stub records each kind of request. For affect picks it takes the first entry of every pick
  // list, and for any other kind it returns false.
  ui.characterWindow = [&](int kind, void* object) {
    asked.push_back(kind);
    if (kind != kRequestAffectPicks) return false;
    for (RGAffect& affect : *static_cast<RGAffects*>(object))
      if (!affect.PickList.Empty()) {
        affect.Name = affect.PickList[0];
        affect.PickList.Clear();
      }
    return true;
  };
  // A fixed seed makes the twelve wizards draw the same schools on every run, so the count of
  // schools is repeatable.
  platform::SeedRandom(7);
  ASSERT_TRUE(Row("Wizard", "Wizard (scholar)", 12).Generate(list));
  EXPECT_TRUE(asked.empty()) << asked.size() << " questions";
  EXPECT_TRUE(ui.CallsOf("InputBox").empty());
  std::set<std::string> schools;
  for (int i = 0; i < list.Count(); ++i) {
    ASSERT_EQ(list.LoadEntry(i), 1);
    for (const char* school : {"Universalist", "Abjurer", "Conjurer", "Diviner", "Enchanter", "Evoker", "Illusionist",
                               "Necromancer", "Transmuter"})
      if (list.WorkingCharacter().HasFeat(school, false)) schools.insert(school);
  }
  // More than two distinct schools among twelve wizards shows that schools are drawn rather than
  // fixed to the first choice.
  EXPECT_GT(schools.size(), 2u);
}

TEST_F(ListGenerationTest, LoadingAnEntryReportsWhatHappened) {
  character who("Ann");
  // A null target gives -1. An empty or unknown path gives -3. A successful read into the given
  // character gives 1. LoadEntry and SaveEntry give 0 for an index past the end.
  EXPECT_EQ(LoadListCharacter("$p\\Characters\\Ann.xml", nullptr), -1);
  EXPECT_EQ(LoadListCharacter("", &who), -3);
  EXPECT_EQ(LoadListCharacter("$p\\Characters\\Nobody.xml", &who), -3);

  // AddCharacter writes the character to the list folder under its name. A later LoadListCharacter
  // therefore reads Ann back over a character named Other.
  EXPECT_TRUE(list.AddCharacter(std::make_unique<character>("Ann")));
  EXPECT_EQ(list.entries[0].path, "$p\\Characters\\Ann.xml");
  character read("Other");
  EXPECT_EQ(LoadListCharacter("$p\\Characters\\Ann.xml", &read), 1);
  EXPECT_EQ(read.Name, "Ann");
  EXPECT_EQ(list.LoadEntry(5), 0);
  EXPECT_EQ(list.SaveEntry(5), 0);
}

TEST_F(ListGenerationTest, ACharacterThatCannotBeWrittenIsNotAddedAndTheUserIsTold) {
  // A plain file named blocker sits where the list folder should be, so writing fails.
  // AddCharacter then returns false, adds no entry and shows one Error box.
  std::ofstream(Folder() / "blocker") << "a file where the folder should be\n";
  list.folder = "$p\\blocker";
  EXPECT_FALSE(list.AddCharacter(std::make_unique<character>("Ann")));
  EXPECT_EQ(list.Count(), 0);
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].caption, "Error");
}

TEST_F(ListGenerationTest, WithoutTheNameGeneratorTheUserIsToldOnceAndPatternsServe) {
  RGListGen gen;
  // Four characters meet the same missing generator, yet the box appears only once, with the
  // missing-component code. Every name still comes out non-empty.
  gen.rows = {Row("Commoner", "Professional Commoner", 2), Row("Warrior", "Town Guard", 2)};
  ASSERT_TRUE(gen.Generate(list));
  ASSERT_EQ(list.Count(), 4);
  for (const RGCharListItem& entry : list.entries) EXPECT_FALSE(entry.name.empty());
  const auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "OLE Error Code: 800401F3");
}

class ListGenerationNamesTest : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    // Registers the built generator library, loads the shipped rules and name rules, then resets
    // the ui record so only the test's own dialogs are counted.
    ASSERT_TRUE(RegisterGenerator(BuiltLibrary()));
    ASSERT_TRUE(LoadShippedRules());
    CopyShippedNameRules();
    ui.Reset();
  }
};

// Dwarf men of a list without a folder of its own: named from the dwarf male
// rules, written to the program's Characters folder.
TEST_F(ListGenerationNamesTest, CharactersAreNamedByTheirRacesRulesAndKeptInTheCharactersFolder) {
  RGCharList list;
  // With sex 100 every character is a man, so every name must come from the dwarf male rules. A
  // list with no folder of its own writes to the program's Characters folder but still records $p
  // paths.
  RGListGenItem row{.className = "Warrior", .race = "Dwarf", .profession = "Town Guard", .sex = 100, .bonus = 3};
  platform::SeedRandom(9);
  ASSERT_TRUE(row.Generate(list));
  ASSERT_EQ(list.Count(), 3);
  const std::set<std::string> dwarfNames = GivenNamesOf("Dwarf Male.rul");
  for (const RGCharListItem& entry : list.entries) {
    // Only the first word of each name is checked against the given names in the rule file.
    EXPECT_EQ(dwarfNames.count(FirstWord(entry.name)), 1u) << entry.name;
    EXPECT_EQ(entry.path.rfind("$p\\Characters\\", 0), 0u) << entry.path;
    EXPECT_TRUE(fs::equivalent(entry.FilePath().parent_path(), GetCharactersFolder())) << entry.path;
    EXPECT_TRUE(fs::is_regular_file(entry.FilePath())) << entry.path;
  }
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
}

TEST_F(ListGenerationTest, TheWorkingCharacterCanBeHandedOver) {
  ASSERT_TRUE(list.AddCharacter(std::make_unique<character>("Ann")));
  // LoadEntry(-1) fills the list's working character. Once that character is taken, the list holds
  // none until the next LoadEntry(-1) makes a new one, which is a different object from the one
  // handed over.
  ASSERT_EQ(list.LoadEntry(-1), 1);
  std::unique_ptr<character> taken = list.TakeWorkingCharacter();
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(taken->Name, "Ann");
  EXPECT_EQ(list.PeekWorkingCharacter(), nullptr);
  EXPECT_EQ(list.LoadEntry(-1), 1);  // a new working character is made
  EXPECT_NE(list.PeekWorkingCharacter(), taken.get());
}


}  // namespace
