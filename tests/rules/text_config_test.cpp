// The text configuration file: full loads, imports, the written form and the
// handling of flawed files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "creatures/monster_stats.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "rules/config_data.h"
#include "tests/rules/text_config_support.h"
#include "tests/support/vellumar_test.h"

namespace {

// Class names in stored order, so tests can check the order a load leaves them in.
std::vector<std::string> ClassNames(const TConfigData& config) {
  std::vector<std::string> names;
  for (const class_data& c : config.Classes) names.push_back(c.Name);
  return names;
}

// Spell names of one class in list order; used to see which new-spell entries reached that class.
std::vector<std::string> SpellNames(const class_data& data) {
  std::vector<std::string> names;
  for (const ClassSpellInfo& spell : data.Spells) names.push_back(spell.SpellName);
  return names;
}

// Lines of a small file; the tests add the entries they need in between.
std::string Config(const std::string& body) { return "<config>\n" + body + "<\\endfile>\n"; }

}  // namespace

// Works on VellumarTest's shared gConfigData and on its recorded ui calls; every helper reads or
// changes that shared state.
class TextConfigTest : public VellumarTest {
 protected:
  // Loads the full fixture as a full load, stops the test on any message box, then clears the
  // recorded calls so each test sees only the calls of its own steps.
  void LoadFixture() {
    ASSERT_TRUE(gConfigData->ReadTextConfig(FullConfigPath(), true));
    // The streamed text is evaluated only when the assertion fails, so front() runs only on a
    // non-empty list.
    ASSERT_TRUE(ui.CallsOf("MessageBox").empty()) << ui.CallsOf("MessageBox").front().text;
    ui.calls.clear();
  }
  // Reads configuration text from memory under a temporary file name; full defaults to true, so a
  // '<config>' body replaces the rules, while an '<import config>' head merges whatever full says.
  bool Load(const std::string& text, bool full = true) {
    return gConfigData->ReadTextConfigText(text, TempPath("test.vmc").string(), full);
  }
  // Splash texts in the order they were shown.
  std::vector<std::string> SplashTexts() const {
    std::vector<std::string> texts;
    for (const auto& call : ui.CallsOf("Splash")) texts.push_back(call.text);
    return texts;
  }
};

// Writes the fixture to disk, reads it into a second configuration and expects a second write to
// match the first byte for byte.
TEST_F(TextConfigTest, FullConfigurationSurvivesWriteAndReload) {
  LoadFixture();
  const auto firstPath = TempPath("first.vmc");
  ASSERT_TRUE(gConfigData->WriteTextConfig(firstPath.string()));
  const std::string first = ReadBytes(firstPath);
  // rfind at position 0 checks the prefix; written lines end in CRLF.
  EXPECT_EQ(first.rfind("<config>\r\n", 0), 0u);
  // 12 is the length of the closing tag with its CR and LF: ten visible characters plus two.
  EXPECT_EQ(first.substr(first.size() - 12), "<\\endfile>\r\n");
  // Objects are written under the plain '<object>' tag and never the v2 tag, though reading
  // accepts both.
  EXPECT_EQ(first.find("<object v2>"), std::string::npos);
  // Writing the configuration also produces SysData.dat in the temporary folder.
  EXPECT_TRUE(std::filesystem::exists(TempPath("SysData.dat")));

  TConfigData second;
  ASSERT_TRUE(second.ReadTextConfig(firstPath.string(), true));
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
  // A record-by-record match proves the written text carries every field the comparison covers,
  // not only that it re-reads without errors.
  ExpectSameRules(*gConfigData, second);
  const auto secondPath = TempPath("second.vmc");
  ASSERT_TRUE(second.WriteTextConfig(secondPath.string()));
  EXPECT_EQ(ReadBytes(secondPath), first);
}

TEST_F(TextConfigTest, FullLoadBuildsTheRulesOfEverySection) {
  LoadFixture();
  TConfigData& c = *gConfigData;
  EXPECT_EQ(c.ConfigName, "full_config");
  EXPECT_EQ(c.GraphicalInterface, 1);
  EXPECT_EQ(c.StatModifier(18), 4);
  EXPECT_EQ(c.GeneralAffects.Count(), 1);
  // Base, then NPC, then prestige classes, each group by name.
  EXPECT_EQ(ClassNames(c),
            (std::vector<std::string>{"Cleric", "Fighter", "Sorcerer", "Wizard", "Adept", "Loremaster"}));
  // Old progression codes fill the table.
  const class_data& fighter = *c.ClassByName("Fighter", false);
  // BaseAttackAt is given index 19 and expected to yield 20; with BaseAttackCode left at -1 this
  // shows the old progression code was turned into table values rather than kept.
  EXPECT_EQ(fighter.BaseAttackAt(19), 20);
  EXPECT_EQ(fighter.ProgressionAt(0, 1), 2);
  EXPECT_EQ(fighter.ProgressionAt(0, 2), 0);
  EXPECT_EQ(fighter.BaseAttackCode, -1);
  EXPECT_EQ(c.ClassByName("Cleric", false)->SpellStat, "Wisdom");
  EXPECT_EQ(c.ClassByName("Sorcerer", false)->SpellStat, "Charisma");
  EXPECT_EQ(c.ClassByName("Loremaster", false)->MaxLevel, 10);
  EXPECT_EQ(c.ClassByName("Loremaster", false)->Features.Count(), 2);
  EXPECT_EQ(c.ClassByName("Wizard", false)->SpellsPerDay(1, 0), 1);
  // Level 2 of the Wizard table yields -1 for column 0 while level 1 yields 1.
  EXPECT_EQ(c.ClassByName("Wizard", false)->SpellsPerDay(2, 0), -1);
  // "<new spell>": sor/wiz, general (spellcasting kinds 1 to 3), a class by name; unknown classes drop it.
  EXPECT_EQ(SpellNames(*c.ClassByName("Sorcerer", false)), (std::vector<std::string>{"Magic Missile", "Light"}));
  EXPECT_EQ(SpellNames(*c.ClassByName("Wizard", false)), (std::vector<std::string>{"Magic Missile", "Light"}));
  EXPECT_EQ(SpellNames(*c.ClassByName("Cleric", false)),
            (std::vector<std::string>{"Cure Light Wounds", "Light", "Bless"}));
  EXPECT_EQ(SpellNames(*c.ClassByName("Adept", false)), (std::vector<std::string>{"Light"}));
  // A prestige class and a non-caster get none of the new spells that the casting classes above
  // received.
  EXPECT_TRUE(c.ClassByName("Loremaster", false)->Spells.Empty());
  EXPECT_TRUE(fighter.Spells.Empty());
  // Races: a head with and without the ability count.
  const race_data& human = *c.RaceByName("Human");
  const race_data& halfling = *c.RaceByName("Halfling");
  EXPECT_EQ(human.Size, 4);
  EXPECT_EQ(human.Names.Count(), 2);
  EXPECT_EQ(halfling.FavoredClass, "Rogue");
  EXPECT_EQ(halfling.Size, 3);
  EXPECT_EQ(halfling.StatAdjustment(0), -2);
  EXPECT_EQ(halfling.StatAdjustment(1), 2);
  EXPECT_EQ(halfling.CreatureType, 8);
  EXPECT_NE(halfling.Features.FindByName("Fearless"), -1);
  EXPECT_EQ(halfling.PointMethods.Name, "Halfling");
  // Classes, races and the whole configuration each carry their own point methods, checked here by
  // count and name.
  EXPECT_EQ(fighter.PointMethods.Count(), 1);
  EXPECT_EQ(c.PointMethods.Name, "All");
  // Skills, sub-skills by display name.
  EXPECT_GE(c.FindSkill("Craft (Alchemy)"), 0);
  EXPECT_GE(c.FindSkill("Craft (Bows)"), 0);
  // FindSkill returns an index that is used directly; the sub-skill lookups above show names like
  // 'Craft (Alchemy)' resolve to separate records beside the parent 'Craft'.
  EXPECT_TRUE(c.Skills[static_cast<std::size_t>(c.FindSkill("Craft"))].HasSubSkills);
  EXPECT_EQ(c.Skills[static_cast<std::size_t>(c.FindSkill("Climb"))].PointType, "Ability Points");
  // Objects: both heads of the double weapon, categories from the proficiency groups.
  const int head = c.FindObject("Quarterstaff", false);
  ASSERT_GE(head, 0);
  // FindObject with true is expected to find the second record of the same name, and
  // FindDoubleWeaponTwin of the first head must return that index.
  EXPECT_EQ(c.FindDoubleWeaponTwin(*c.ObjectAt(head)), c.FindObject("Quarterstaff", true));
  EXPECT_EQ(c.ObjectByName("Chain Shirt")->Size, 9);
  EXPECT_EQ(c.ObjectByName("Backpack")->Icon, 3);
  EXPECT_EQ(c.ObjectCategories, (RGStrings{"Martial Melee Weapons", "Light Armor", "Adventuring Gear"}));
  // Every object's CategoryIndex equals the position of its Category in ObjectCategories.
  for (const Obj_Data& object : c.Objects) EXPECT_EQ(object.CategoryIndex, c.ObjectCategories.IndexOf(object.Category));
  // The other sections.
  EXPECT_EQ(c.FeatCategories, (RGStrings{"General"}));
  EXPECT_EQ(c.ListGens.Items.front().name, "Caravan");  // no category sorts first
  EXPECT_EQ(c.ListGenCategories, (RGStrings{"Military"}));
  EXPECT_EQ(c.Coins.Count(), 4);
  EXPECT_NE(c.FindEncounterTable("Forest Low"), nullptr);
  EXPECT_EQ(c.CreatureTypes.Count(), 9);
  EXPECT_EQ(c.SpellCharts.Count(), 1);
  EXPECT_EQ(c.SpellCharts[0].SpellChart, 1);
  EXPECT_EQ(c.Hazards.Count(), 1);
  EXPECT_EQ(c.Hazards[0].GetChildCount(), 1);
  EXPECT_FALSE(c.BonusTypes.Empty());
  EXPECT_FALSE(c.ClimateTerrains.Empty());
  // The fixture holds no change record, so no changes window is shown.
  EXPECT_TRUE(ui.CallsOf("ShowChanges").empty());
}

// A small configuration with a class the fixture lacks is loaded first, so the full load must drop
// it.
TEST_F(TextConfigTest, FullLoadShowsLoadingProgressAndReplacesRecords) {
  // The result is ignored; only the class it leaves behind matters.
  Load(Config("<class>\nOld Class\nOld\n0 2 8 3 4 10 -1 -1 -1 -1 0 0 \n<\\class>\n"));
  ui.calls.clear();
  ASSERT_TRUE(gConfigData->ReadTextConfig(FullConfigPath(), true));
  const auto texts = SplashTexts();
  EXPECT_EQ(texts.front(), "Loading: Loading Configuration...");
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Loading: Skills..."), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Sorting: Classes..."), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Loading: Encounter Table: Forest Low"), texts.end());
  EXPECT_EQ(gConfigData->FindClass("Old Class", false), -1);
  // A full load opens and closes the splash exactly once, however many sections it reports.
  EXPECT_EQ(ui.CallsOf("OpenSplash").size(), 1u);
  EXPECT_EQ(ui.CallsOf("CloseSplash").size(), 1u);
  EXPECT_FALSE(ui.splashOpen);
}

TEST_F(TextConfigTest, ImportConfigMergesEvenWhenAFullLoadIsAsked) {
  LoadFixture();
  const int skills = gConfigData->SkillCount();
  const std::string import =
      "<import config>\n"
      "<skill>\nClimb\n0 0 5 1 2\nNone\n<\\skill>\n"
      "<skill>\nSwim\n1 1 0 0 2\nNone\n<\\skill>\n"
      "<encounter table>\nForest Low\n9 100 0 0 25\n<\\encounter table>\n"
      "<\\endfile>\n";
  // Even with full true, the '<import config>' head merges: Climb is replaced, so the count rises
  // by one for Swim only; the one encounter table replaces the fixture's of the same name, and the
  // six classes stay.
  ASSERT_TRUE(Load(import, true));
  EXPECT_EQ(gConfigData->SkillCount(), skills + 1);
  EXPECT_EQ(gConfigData->Skills[static_cast<std::size_t>(gConfigData->FindSkill("Climb"))].KeyAbility, 0);
  EXPECT_EQ(gConfigData->EncounterTables.size(), 1u);
  EXPECT_EQ(gConfigData->FindEncounterTable("Forest Low")->encounterLevel, 2);
  EXPECT_EQ(gConfigData->ClassCount(), 6);
  const auto texts = SplashTexts();
  // The splash still opens with the loading text, while the section progress reads 'Importing'.
  EXPECT_EQ(texts.front(), "Loading: Loading Configuration...");
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Importing: Skills..."), texts.end());
}

// The defaults are for rules that hold none: an import leaves the bonus types,
// climates and creature types of the rules it merges into as they are.
TEST_F(TextConfigTest, AnImportKeepsTheRulesOwnBonusTypesClimatesAndCreatureTypes) {
  LoadFixture();
  gConfigData->BonusTypes.Clear();
  // Each list is left holding something the defaults could not have produced, so any refill by the
  // import would show.
  gConfigData->BonusTypes.AddUnique({false, "Racial"});
  gConfigData->ClimateTerrains.Clear();
  gConfigData->ClimateTerrains.Add("Astral Plane", false, true);
  gConfigData->CreatureTypes.Rows.resize(1);
  // An import with full false that carries none of these three lists.
  ASSERT_TRUE(Load("<import config>\n<skill>\nSwim\n1 1 0 0 2\nNone\n<\\skill>\n<\\endfile>\n", false));
  ASSERT_EQ(gConfigData->BonusTypes.Count(), 1);
  // Only the entry added above remains, with its Stacks flag as set.
  EXPECT_FALSE(gConfigData->BonusTypes[0].Stacks);
  ASSERT_EQ(gConfigData->ClimateTerrains.Entries.size(), 1u);
  EXPECT_EQ(gConfigData->ClimateTerrains.Entries[0].name, "Astral Plane");
  EXPECT_EQ(gConfigData->CreatureTypes.Count(), 1);
}

TEST_F(TextConfigTest, FlawedFullLoadKeepsThePreviousConfiguration) {
  LoadFixture();
  std::ostringstream before;
  gConfigData->WriteTextConfig(before);
  const std::string pathBefore = gConfigData->TextConfigPath;
  const std::string nameBefore = gConfigData->ConfigName;
  // Address of the first skill record, so the loop can tell that a failed load left the same
  // objects in place.
  const RGSkillClass* firstSkill = &gConfigData->Skills.front();

  struct Flawed {
    std::string text;
    std::string message;
  };
  // Each case pairs a flawed full-load text with the exact message box it must raise: a file that
  // ends inside its entries, a race begun with no end, and a letter among a skill's numbers.
  const Flawed cases[] = {
      {"<config>\n<alphabetical sort>\n", "Flawed config file at line:\r\n<alphabetical sort> ( / )"},
      {"<config>\n<skill>\nSwim\n1 1 0 0 2\nNone\n<\\skill>\n\n<race>\nElf\n<\\endfile>\n",
       "Flawed config file at line:\r\n<skill> (<race> / Elf)"},
      {"<config>\n<skill>\nSwim\n1 x 0 0 2\nNone\n<\\skill>\n<\\endfile>\n",
       "Flawed config file at line:\r\n<skill> ( / )"},
  };
  for (const Flawed& flawed : cases) {
    ui.calls.clear();
    EXPECT_FALSE(gConfigData->ReadTextConfigText(flawed.text, TempPath("flawed.vmc").string(), true));
    const auto boxes = ui.CallsOf("MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, flawed.message);
    // The box has only an OK button, and the splash is already closed once the failed load
    // returns.
    EXPECT_EQ(boxes[0].flags, platform::MB_OK);
    EXPECT_FALSE(ui.splashOpen);
    std::ostringstream after;
    gConfigData->WriteTextConfig(after);
    // The written text of the rules after the failure matches what was written before it.
    EXPECT_EQ(after.str(), before.str());
    EXPECT_EQ(gConfigData->TextConfigPath, pathBefore);
    EXPECT_EQ(gConfigData->ConfigName, nameBefore);
    EXPECT_EQ(&gConfigData->Skills.front(), firstSkill);  // the very records, not copies
  }
}

// An import that ends without '<\endfile>' reports failure, but Swim, merged before the end,
// stays, and the six classes are untouched.
TEST_F(TextConfigTest, FlawedImportKeepsWhatItMerged) {
  LoadFixture();
  EXPECT_FALSE(Load("<import config>\n<skill>\nSwim\n1 1 0 0 2\nNone\n<\\skill>\n", true));
  EXPECT_GE(gConfigData->FindSkill("Swim"), 0);
  EXPECT_EQ(gConfigData->ClassCount(), 6);
}

// A line holding only '<' stops reading: the sort flag before it is set, the entry after it is
// never read, and the load succeeds without '<\endfile>'.
TEST_F(TextConfigTest, ALineOfOneAngleBracketEndsTheData) {
  EXPECT_TRUE(Load("<config>\n<alphabetical sort>\n<\n<graphical interface>\n"));
  EXPECT_EQ(gConfigData->AlphabeticalSort, 1);
  EXPECT_EQ(gConfigData->GraphicalInterface, 0);
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
}

// A file that cannot be opened keeps the path and rules and makes no ui call at all, not even a
// splash.
TEST_F(TextConfigTest, AFileThatCannotBeOpenedChangesNothing) {
  LoadFixture();
  const std::string path = gConfigData->TextConfigPath;
  EXPECT_FALSE(gConfigData->ReadTextConfig(TempPath("missing.vmc").string(), true));
  EXPECT_EQ(gConfigData->TextConfigPath, path);
  EXPECT_EQ(gConfigData->ClassCount(), 6);
  EXPECT_TRUE(ui.calls.empty());
}

// The same body is read under both tags: '<object>' keeps the fixture's Longsword, whose cost
// stays 1500, while '<object v2>' replaces it, leaving icon -1 and no proficiencies; five objects
// remain, so it is a replacement and not an addition.
TEST_F(TextConfigTest, ObjectV2ReplacesAndObjectKeeps) {
  LoadFixture();
  const std::string body = "\nLongsword\n999 50 1 10 1 10 2 0 4 3 0 1 0 19 \n<category>\nHeirlooms\n<\\object>\n";
  ASSERT_TRUE(Load("<import config>\n<object>" + body + "<\\endfile>\n"));
  EXPECT_EQ(gConfigData->ObjectByName("Longsword")->Cost, 1500);
  ASSERT_TRUE(Load("<import config>\n<object v2>" + body + "<\\endfile>\n"));
  const Obj_Data& replaced = *gConfigData->ObjectByName("Longsword");
  EXPECT_EQ(replaced.Cost, 999);
  EXPECT_EQ(replaced.Category, "Heirlooms");
  EXPECT_EQ(replaced.Icon, -1);
  EXPECT_TRUE(replaced.Proficiencies.Empty());
  EXPECT_EQ(gConfigData->ObjectCount(), 5);
}

TEST_F(TextConfigTest, NameLinesAreCutToTheirLineAndFieldInLetters) {
  // Feat lines hold 127 letters, object names 99; a skill's line is long and
  // its name field 127. A letter of two bytes counts as one.
  const std::string longName(300, 'x');
  // 126 one-byte letters and then a two-byte letter: counted in letters that letter is the 127th,
  // so the cut keeps it whole and drops only 'tail'.
  const std::string accentAtTheCut = std::string(126, 'y') + "\u00e9" + "tail";
  ASSERT_TRUE(Load(Config("<skill>\n" + longName + "\n1 0 0 0 2\nNone\n<\\skill>\n<object>\n" + longName +
                          "\n10 1 0 0 \n<\\object>\n<feats>\n-1\n<feat>\n" + longName +
                          "\n0 0 0 0 0\nNone\n0 0 0 0 0 0 \n-1\n<\\feat>\n<feat>\n" + accentAtTheCut +
                          "\n0 0 0 0 0\nNone\n0 0 0 0 0 0 \n-1\n<\\feat>\n<\\feats>\n")));
  ASSERT_EQ(gConfigData->Skills.size(), 1u);
  EXPECT_EQ(gConfigData->Skills[0].Name, std::string(127, 'x'));
  ASSERT_EQ(gConfigData->ObjectCount(), 1);
  EXPECT_EQ(gConfigData->Objects[0].Name, std::string(99, 'x'));
  ASSERT_EQ(gConfigData->Feats.Count(), 2);
  EXPECT_NE(gConfigData->Feats.Find(std::string(127, 'x'), true), nullptr);
  EXPECT_NE(gConfigData->Feats.Find(std::string(126, 'y') + "\u00e9", true), nullptr);
}

TEST_F(TextConfigTest, EntriesOfOlderFiles) {
  ASSERT_TRUE(
      Load(Config("<general affects>\n<affects>\n<affect>\nNone\n33 1 0 \n<\\affect>\n<\\affects>\n"
                  "<general affects import>\n<affects>\n<affect>\nNone\n31 2 0 \n<\\affect>\n<\\affects>\n"
                  "<change record>\nAdded swimming.\nFixed feats.\n<\\change record>\n"
                  "<stat modifier math>\n3 -4 \n"
                  "<alphabetical sort>\n"
                  "<save stats>\nWisdom\nWisdom\n<\\endstrings>\n"
                  "<save names>\nGuts\n<\\endstrings>\n"
                  "<chargen>\n0 0 4 6 1 0 3 1\n<\\chargen>\n")));
  // '<general affects import>' adds its affect to the one read before it, giving two.
  EXPECT_EQ(gConfigData->GeneralAffects.Count(), 2);
  // '<stat modifier math>' gives the divisor first and the offset second: 3, then -4.
  EXPECT_EQ(gConfigData->StatModDivisor, 3);
  EXPECT_EQ(gConfigData->StatModOffset, -4);
  EXPECT_EQ(gConfigData->AlphabeticalSort, 1);
  EXPECT_EQ(gConfigData->SaveStats, (RGStrings{"Wisdom", "Wisdom"}));
  EXPECT_EQ(gConfigData->SaveNames, (RGStrings{"Guts"}));
  // NumDice is taken from the third number of the '<chargen>' line.
  EXPECT_EQ(gConfigData->CharGen.NumDice, 4);
  const auto changes = ui.CallsOf("ShowChanges");
  ASSERT_EQ(changes.size(), 1u);
  // Change record lines are joined with CRLF after a 'Changes:' head line.
  EXPECT_EQ(changes[0].text, "Changes:\r\nAdded swimming.\r\nFixed feats.\r\n");
  // The changes window comes up while the splash is still open.
  EXPECT_EQ(ui.calls.back().kind, "CloseSplash");

  // A fresh full load with a single general affect holds just that one.
  ASSERT_TRUE(Load(Config("<general affects>\n<affects>\n<affect>\nNone\n35 1 0 \n<\\affect>\n<\\affects>\n")));
  EXPECT_EQ(gConfigData->GeneralAffects.Count(), 1);
}

TEST_F(TextConfigTest, NewSpellsThatWouldEndASpellListAreDropped) {
  const std::string cleric =
      "<class>\nCleric\nClr\n0 2 8 5 4 10 -1 -1 -1 -1 0 0 \n<spell list>\nBless\n1 \n<\\spell list>\n"
      "<divine spells>\n<\\class>\n";
  // An empty line, a lone '<' and the spell list's end tag would end a spell list if written, so a
  // new spell of any of those names is dropped for the class and for the 'general' group, while
  // Aid is kept.
  for (const std::string spell : {"", "<", "<\\spell list>"}) {
    ASSERT_TRUE(Load(Config(cleric + "<new spell>\nCleric\n" + spell + "\n2\n<new spell>\ngeneral\n" + spell +
                            "\n3\n<new spell>\nCleric\nAid\n2\n")));
    EXPECT_EQ(SpellNames(*gConfigData->ClassByName("Cleric", false)), (std::vector<std::string>{"Bless", "Aid"}))
        << spell;
    // Every spell survives writing and reading the configuration again.
    std::ostringstream written;
    gConfigData->WriteTextConfig(written);
    // Reading the written text back must give the very same two spells, so nothing that was
    // dropped reappears.
    ASSERT_TRUE(Load(written.str()));
    EXPECT_EQ(SpellNames(*gConfigData->ClassByName("Cleric", false)), (std::vector<std::string>{"Bless", "Aid"}))
        << spell;
  }
}

// A class or race of a name read before it, in any case, is passed over, and
// new spells go to the first class of their name: within one file, and in an
// import into the classes already there.
TEST_F(TextConfigTest, NamesakesOfClassesAndRacesAreFoundInAnyCase) {
  // Builds a minimal class entry; only the name and abbreviation vary.
  const auto classText = [](const std::string& name, const std::string& abbreviation) {
    return "<class>\n" + name + "\n" + abbreviation + "\n0 2 8 5 4 10 -1 -1 -1 -1 0 0 \n<\\class>\n";
  };
  // Builds a minimal race entry; only the name and movement speed vary.
  const auto raceText = [](const std::string& name, int speed) {
    return "<race>\n" + name + "\n6\nAny\n58 53 120 85 2 10 2 4 0 0 0 0 0 0 15 1 4 1 6 2 6 \n<movement>\n" +
           std::to_string(speed) + "\n<\\race>\n";
  };
  // 'CLERIC', the lower-case form of the accented class and 'ELF' repeat names read before them
  // and are passed over; the classes come out sorted by name.
  ASSERT_TRUE(Load(Config(classText("Cleric", "Clr") + classText("\xC3\x89lu", "E1") + classText("CLERIC", "C2") +
                          classText("\xC3\xA9LU", "E2") + classText("Bard", "Brd") + raceText("Elf", 30) +
                          raceText("ELF", 20) + raceText("Dwarf", 20) + "<new spell>\ncLERIC\nAid\n2\n" +
                          "<new spell>\nBARD\nSleep\n1\n")));
  EXPECT_EQ(ClassNames(*gConfigData), (std::vector<std::string>{"Bard", "Cleric", "\xC3\x89lu"}));
  // A lookup in another case finds the first-read accented class, and its E1 abbreviation shows
  // the later E2 record was dropped.
  EXPECT_EQ(gConfigData->ClassByName("\xC3\xA9lu", false)->Abbreviation, "E1");
  EXPECT_EQ(SpellNames(*gConfigData->ClassByName("Cleric", false)), (std::vector<std::string>{"Aid"}));
  EXPECT_EQ(SpellNames(*gConfigData->ClassByName("Bard", false)), (std::vector<std::string>{"Sleep"}));
  ASSERT_EQ(gConfigData->Races.size(), 2u);
  EXPECT_EQ(gConfigData->RaceByName("elf")->Speed, 30);

  // In this import 'bard' and 'dwarf' match existing records and are passed over, Rogue is new,
  // and the new spell for 'rogue' reaches it.
  ASSERT_TRUE(Load("<import config>\n" + classText("bard", "B2") + classText("Rogue", "Rog") + raceText("dwarf", 40) +
                       "<new spell>\nrogue\nHaste\n3\n<\\endfile>\n",
                   false));
  EXPECT_EQ(ClassNames(*gConfigData), (std::vector<std::string>{"Bard", "Cleric", "\xC3\x89lu", "Rogue"}));
  EXPECT_EQ(gConfigData->ClassByName("Bard", false)->Abbreviation, "Brd");
  EXPECT_EQ(SpellNames(*gConfigData->ClassByName("Rogue", false)), (std::vector<std::string>{"Haste"}));
  ASSERT_EQ(gConfigData->Races.size(), 2u);
  EXPECT_EQ(gConfigData->RaceByName("Dwarf")->Speed, 20);
}

// Each line of three letters becomes one color with the first letter in the lowest byte: 'A B C'
// gives 0x41, 0x42, 0x43 as 0x434241.
TEST_F(TextConfigTest, ColorsInTheConfigurationFile) {
  ASSERT_TRUE(Load(Config("<colors>\nA B C\nd e f\n")));
  EXPECT_EQ(gConfigData->Color1, 0x434241u);
  EXPECT_EQ(gConfigData->Color2, 0x666564u);
}

// Twenty-five names are read, only kMaxAbilities are kept, and exactly one error box is shown.
TEST_F(TextConfigTest, TooManyAbilityNamesAreCut) {
  std::string names;
  for (int i = 0; i < 25; ++i) names += "Ability " + std::to_string(i) + "\n";
  ASSERT_TRUE(Load(Config("<stat names>\n" + names + "<\\endstrings>\n")));
  EXPECT_EQ(gConfigData->StatNames.Count(), kMaxAbilities);
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].caption, "Error");
}

// Without a creature database both monster entries are passed over whole, so the skills around
// them still load, yet CurrentCreature ends up holding the last monster read, Orc.
TEST_F(TextConfigTest, CreatureRecordsArePassedOverWithoutADatabase) {
  const std::string monster =
      "<short monster>\nGoblin\n3 4 4\nHumanoid\nSmall\nNeutral Evil\nTemperate\n<\\end climate>\n30 ft.\n"
      "Morningstar +1\nMorningstar +1\n5 ft./5 ft.\nNone\nDarkvision\nHide +4\nAlertness\n6 1 1 11 13 12 10 9 6\n";
  const std::string later =
      "<short monster 101>\nOrc\n3 4 4\nHumanoid\nMedium-size\nChaotic Evil\n<\\end climate>\n"
      "20 ft.\nAxe\nAxe\n5 ft.\nNone\nNone\nNone\nNone\n6 1 0 15 10 11 9 8 8\n"
      "<source>\nCore\n\n<\\short monster>\n";
  ASSERT_TRUE(Load(Config(monster + "<skill>\nSwim\n1 1 0 0 2\nNone\n<\\skill>\n" + later +
                          "<skill>\nHide\n1 1 1 0 2\nNone\n<\\skill>\n")));
  EXPECT_EQ(gConfigData->SkillCount(), 2);
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
  ASSERT_NE(gConfigData->CurrentCreature, nullptr);
  EXPECT_EQ(gConfigData->CurrentCreature->name, "Orc");
}

// Two failures: a folder that does not exist, and a SysData.dat path taken by a directory; in the
// second the configuration file is still written before the settings step fails.
TEST_F(TextConfigTest, WriteReportsAFileThatCannotBeSaved) {
  LoadFixture();
  EXPECT_FALSE(gConfigData->WriteTextConfig(TempPath("no-such-folder/out.vmc").string()));
  std::filesystem::remove(TempPath("SysData.dat"));
  std::filesystem::create_directory(TempPath("SysData.dat"));  // a folder where the settings go
  EXPECT_FALSE(gConfigData->WriteTextConfig(TempPath("out.vmc").string()));
  EXPECT_TRUE(std::filesystem::exists(TempPath("out.vmc")));
}

// The rules, path and name come back unchanged, and no scratch file is left behind in the
// temporary folder.
TEST_F(TextConfigTest, ReloadRunsInMemory) {
  LoadFixture();
  std::ostringstream before;
  gConfigData->WriteTextConfig(before);
  const std::string path = gConfigData->TextConfigPath;
  ASSERT_TRUE(gConfigData->ReloadViaScratchFile());
  std::ostringstream after;
  gConfigData->WriteTextConfig(after);
  EXPECT_EQ(after.str(), before.str());
  EXPECT_EQ(gConfigData->TextConfigPath, path);
  EXPECT_EQ(gConfigData->ConfigName, "full_config");
  EXPECT_FALSE(std::filesystem::exists(TempPath("001AB4CD.vmc")));
}

// The default file is default.cnf in the current folder, and ConfigName is taken from its stem.
TEST_F(TextConfigTest, DefaultConfigurationComesFromTheCurrentFolder) {
  WriteLegacyFile("default.cnf", Config("<skill>\nSwim\n1 1 0 0 2\nNone\n<\\skill>\n"));
  ASSERT_TRUE(gConfigData->LoadDefaultTextConfig());
  EXPECT_EQ(gConfigData->SkillCount(), 1);
  EXPECT_EQ(gConfigData->ConfigName, "default");
}

// For this input the expected total is eight; counting reads ahead and then rewinds, so Tell is
// back at 0 and the first line can be read again.
TEST_F(TextConfigTest, CountsEntriesForAProgressTotal) {
  platform::TaggedReader in(
      "<config>\n<skill>\nA\n<\\skill>\n<encounter table>\n<colors>\nA B C\nD E F\n<race>\n\n<class>\n");
  EXPECT_EQ(TConfigData::CountTextConfigEntries(in), 1 + 5 + 1 + 1);
  EXPECT_EQ(in.Tell(), 0u);
  EXPECT_EQ(in.ReadLine(), "<config>");
}
