// The skill, race, class and object sections, string lists and notes blocks of
// the text configuration file.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/tagged_reader.h"
#include "rules/config_data.h"
#include "tests/rules/text_config_support.h"
#include "tests/support/vellumar_test.h"

// Fixture whose cfg is the shared gConfigData itself, not a copy, so every read and write below
// acts on the global config. The six stat names are the ones the class defaults below pick from,
// and the default creature types supply the type codes the race cases expect.
class DefinitionSectionsTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    cfg = gConfigData;
    gConfigData->StatNames = RGStrings{"Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom", "Charisma"};
    gConfigData->CreatureTypes.AddDefaults();
  }
  TConfigData* cfg = nullptr;
};

TEST_F(DefinitionSectionsTest, SkillParentModes) {
  struct Case {
    std::string text;
    bool hasParent;
    bool hasSubSkills;
  };
  // Each case is a skill body as the reader sees it after its "<skill>" tag. In these cases the
  // last stats number is 2 where a parent line follows and 1 where none does and the skill has
  // sub-skills. A parent line of "None" leaves HasParent false.
  const Case cases[] = {
      {"Swim\n1 1 0 0 2\nNone\n<\\skill>\n", false, false},
      {"Alchemy\n0 0 3 0 2\nCraft\n<\\skill>\n", true, false},
      {"Craft\n0 0 3 0 1\n<\\skill>\n", false, true},
  };
  for (const Case& test : cases) {
    // The trailing "next" shows ReadSkill stops right after "<\skill>" and leaves the following
    // line unread.
    platform::TaggedReader in(test.text + "next");
    RGSkillClass skill;
    cfg->ReadSkill(in, skill);
    EXPECT_EQ(skill.HasParent(), test.hasParent) << test.text;
    EXPECT_EQ(skill.HasSubSkills, test.hasSubSkills) << test.text;
    EXPECT_EQ(in.ReadLine(), "next");
    // The writer emits the opening "<skill>" tag that the reader leaves to its caller, so a round
    // trip is that tag plus the exact input.
    EXPECT_EQ(TextOf([&](std::ostream& o) { cfg->WriteSkill(o, skill); }), "<skill>\n" + test.text);
  }
  // A parent of sub-skills keeps no parent line in the text form.
  RGSkillClass craft("Craft");
  // Parent is set as well as HasSubSkills, yet the expected text has no "Tools" line. The third
  // stats number of a skill built only from its name comes out as -1.
  craft.HasSubSkills = true;
  craft.Parent = "Tools";
  EXPECT_EQ(TextOf([&](std::ostream& o) { cfg->WriteSkill(o, craft); }), "<skill>\nCraft\n0 0 -1 0 1\n<\\skill>\n");
}

// Inside a skill body a "<synergy>" list drops "JUMP" as a repeat of "Jump" regardless of case,
// and an empty "<point type>" line leaves the point type as "None".
TEST_F(DefinitionSectionsTest, SkillTagsAndAnEmptyPointType) {
  platform::TaggedReader in(
      "Climb\n1 1 0 0 2\nNone\n<synergy>\nJump\nJUMP\n<\\endstrings>\n<point type>\n\n<\\skill>\n");
  RGSkillClass skill;
  cfg->ReadSkill(in, skill);
  EXPECT_EQ(skill.Synergies, (RGStrings{"Jump"}));
  EXPECT_EQ(skill.PointType, "None");
}

// Names longer than their field are cut, not rejected: a 140-character name and a 130-character
// parent both come back as 127 characters.
TEST_F(DefinitionSectionsTest, SkillNamesAreCutToTheirField) {
  const std::string longName(140, 'n');
  const std::string longParent(130, 'p');
  platform::TaggedReader in(longName + "\n0 0 3 0 2\n" + longParent + "\n<\\skill>\n");
  RGSkillClass skill;
  cfg->ReadSkill(in, skill);
  EXPECT_EQ(skill.Name, std::string(127, 'n'));
  EXPECT_EQ(skill.Parent, std::string(127, 'p'));
}

// The elf head has an extra line (2) before its favored class; the orc head does not. Traced
// through the expectations, elf stat 1 reads +2 and stat 2 stays 0, while the orc's six
// adjustments come in stat order (stat 0 +2, stat 5 -2), each followed by its base age.
TEST_F(DefinitionSectionsTest, RaceHeadWithAndWithoutTheAbilityCount) {
  platform::TaggedReader counted("Elf\n2\nWizard\n60 55 90 80 2 6 1 3 1 2 40 4 6 6 6 10 6\n");
  race_data elf;
  cfg->ReadRaceHead(counted, elf);
  EXPECT_EQ(elf.FavoredClass, "Wizard");
  EXPECT_EQ(elf.StatAdjustment(1), 2);
  EXPECT_EQ(elf.StatAdjustment(2), 0);
  EXPECT_EQ(elf.BaseAge, 40);
  EXPECT_EQ(elf.AgeSides[2], 6);

  platform::TaggedReader plain("Orc\nBarbarian\n60 55 150 110 2 12 2 6 2 0 0 -2 0 -2 14 1 4 1 6 2 6\n");
  race_data orc;
  cfg->ReadRaceHead(plain, orc);
  EXPECT_EQ(orc.FavoredClass, "Barbarian");
  EXPECT_EQ(orc.StatAdjustment(0), 2);
  EXPECT_EQ(orc.StatAdjustment(5), -2);
  EXPECT_EQ(orc.BaseAge, 14);
}

TEST_F(DefinitionSectionsTest, RaceSizeTypeAndDuplicates) {
  struct Case {
    std::string body;
    int size;
    int type;
  };
  // "<small size>" gives 3 against the default 4. "<type>" names a creature type whose code comes
  // from the defaults (Giant 7, Dragonkin 8). An empty body gives size 4 and type 8.
  const Case cases[] = {
      {"<small size>\n<type>\nGiant\n", 3, 7},
      {"<type>\nDragonkin\n", 4, 8},
      {"", 4, 8},
  };
  // n numbers the races so each case adds a new name rather than hitting the duplicate rule
  // checked below.
  int n = 0;
  for (const Case& test : cases) {
    const std::string name = "Race " + std::to_string(n++);
    platform::TaggedReader in(name + "\nAny\n0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n" + test.body + "<\\race>\n");
    cfg->ReadRace(in);
    const race_data* race = cfg->RaceByName(name);
    ASSERT_NE(race, nullptr);
    EXPECT_EQ(race->Size, test.size) << test.body;
    EXPECT_EQ(race->CreatureType, test.type) << test.body;
  }
  // Reading a race whose name already exists keeps the first one: the count stays 3 and Race 0
  // keeps size 3, not 4.
  platform::TaggedReader again("Race 0\nAny\n0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n<\\race>\n");
  cfg->ReadRace(again);
  EXPECT_EQ(cfg->RaceCount(), 3);
  EXPECT_EQ(cfg->RaceByName("Race 0")->Size, 3);
}

// A one-character line ends the race section, whether it is one byte or a character encoded in
// several bytes under UTF-8. "<common tongue>" before it still counts, while "<small size>" after
// it is left unread and the size stays 4.
TEST_F(DefinitionSectionsTest, RaceSectionEndsAtAShortLine) {
  for (const char* shortLine : {"x", "\u00e9", "\u00bd", "\u20ac"}) {
    // Cleared on each pass; otherwise the second Gnome would be a duplicate and be ignored.
    cfg->ClearAll();
    platform::TaggedReader in("Gnome\nAny\n0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n<common tongue>\n" +
                              std::string(shortLine) + "\n<small size>\n");
    cfg->ReadRace(in);
    EXPECT_TRUE(cfg->RaceByName("Gnome")->CommonTongue) << shortLine;
    EXPECT_EQ(cfg->RaceByName("Gnome")->Size, 4) << shortLine;
    EXPECT_EQ(in.ReadLine(), "<small size>") << shortLine;
  }
}

// Three classes read back to back, each ending at "<\class>". A prestige class gets MaxLevel 10, a
// divine caster with no spell stat gets Wisdom, and an arcane caster with an empty "<spell stat>"
// line gets Intelligence.
TEST_F(DefinitionSectionsTest, ClassDefaultsAfterReading) {
  platform::TaggedReader in(
      "Templar\nTem\n1 2 10 5 4 10 -1 -1 -1 -1 0 0 \n<Prestige Class>\n<\\class>\n"
      "Priest\nPri\n1 2 8 5 4 10 -1 -1 -1 -1 0 0 \n<divine spells>\n<\\class>\n"
      "Mage\nMag\n1 2 4 3 4 10 -1 -1 -1 -1 0 0 \n<arcane spells>\n<spell stat>\n\n<\\class>\n");
  for (int i = 0; i < 3; ++i) cfg->ReadClass(in);
  EXPECT_EQ(cfg->ClassByName("Templar", false)->MaxLevel, 10);
  EXPECT_EQ(cfg->ClassByName("Priest", false)->SpellStat, "Wisdom");
  EXPECT_EQ(cfg->ClassByName("Mage", false)->SpellStat, "Intelligence");
}

// Only four rows of 20 are given: row 3 column 19 reads 4 and row 4 stays -1. "<\spells per day>"
// is consumed and "<NPC Class>" is left for the caller.
TEST_F(DefinitionSectionsTest, ShortSpellsPerDayTableLeavesTheNextLine) {
  platform::TaggedReader in(
      "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 \n2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 \n"
      "3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 \n4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 \n"
      "<\\spells per day>\n<NPC Class>\n");
  class_data data;
  cfg->ReadSpellsPerDay(data, in);
  EXPECT_EQ(data.SpellsPerDay(3, 19), 4);
  EXPECT_EQ(data.SpellsPerDay(4, 0), -1);
  EXPECT_EQ(in.ReadLine(), "<NPC Class>");
}

// Each value is level*100+column, so a kept number shows where it came from: level 19 column 0 is
// 1900 and level 0 column 3 is 3. The header asks for 22 by 10; what the class doesn't keep is
// read past up to the end tag.
TEST_F(DefinitionSectionsTest, LevelProgressionLargerThanTheClassIsCut) {
  std::string rows;
  for (int level = 0; level < 22; ++level) {
    for (int column = 0; column < 10; ++column) rows += std::to_string(level * 100 + column) + " ";
    rows += "\n";
  }
  platform::TaggedReader in("22 10 \n" + rows + "<\\level progression>\n<NPC Class>\n");
  class_data data;
  cfg->ReadLevelProgression(data, in);
  EXPECT_EQ(data.ProgressionRowCount(), 4);
  EXPECT_EQ(data.BaseAttackAt(19), 1900);
  EXPECT_EQ(data.ProgressionAt(0, 3), 3);
  EXPECT_EQ(in.ReadLine(), "<NPC Class>");

  // Counts without numbers behind them end with the data instead of looping.
  platform::TaggedReader huge("2000000000 0 \n<\\level progression>\n<NPC Class>\n");
  // Two billion rows of zero columns carry no numbers, so the reader reaches the end tag at once
  // and leaves the next line unread.
  cfg->ReadLevelProgression(data, huge);
  EXPECT_EQ(huge.ReadLine(), "<NPC Class>");
  // Here the numbers run out within the second row, and the reader ends in its failed state.
  platform::TaggedReader damaged("2000000000 3 \n1 2 3\n");
  cfg->ReadLevelProgression(data, damaged);
  EXPECT_TRUE(damaged.Failed());
}

TEST_F(DefinitionSectionsTest, ObjectSizeRoundTrip) {
  for (int size = -1; size < 10; ++size) {
    Obj_Data object("Statue");
    object.Size = size;
    object.Category = "Art";
    // The writer's "<object>" line is the caller's to read.
    platform::TaggedReader in(TextOf([&](std::ostream& o) { cfg->WriteObject(o, object); }).substr(9));
    // Cleared each pass so that ObjectAt(0) is this pass's statue and the count check means one
    // object per read.
    cfg->Objects.clear();
    cfg->ReadObject(in, 1);
    ASSERT_EQ(cfg->ObjectCount(), 1);
    EXPECT_EQ(cfg->ObjectAt(0)->Size, size);
  }
}

TEST_F(DefinitionSectionsTest, ObjectValueLayouts) {
  // An older weapon record (a critical code, fewer values) gets the ten-value layout.
  platform::TaggedReader old("Axe\n600 60 1 8 1 8 3 0 4 3 0 1 \n<\\object>\n");
  cfg->ReadObject(old, 1);
  // The old record has no category line, yet the read fills in "Martial Melee Weapons" alongside
  // the ten-value layout.
  const Obj_Data& axe = *cfg->ObjectByName("Axe");
  EXPECT_EQ(axe.ValueCount, 10);
  EXPECT_EQ(axe.Category, "Martial Melee Weapons");

  // More values than the record holds are read past, keeping the line layout.
  std::string values;
  for (int i = 0; i < 25; ++i) values += std::to_string(i) + " ";
  // The line announces 25 values; 20 are kept (Values[19] is 19) and the other five are consumed,
  // so "<icon>" still reads as 7 and "next" follows the end tag.
  platform::TaggedReader wide("Relic\n1 1 0 25 " + values + "\n<icon>\n7 \n<\\object>\nnext\n");
  cfg->ReadObject(wide, 1);
  const Obj_Data& relic = *cfg->ObjectByName("Relic");
  EXPECT_EQ(relic.ValueCount, 20);
  EXPECT_EQ(relic.Values[19], 19);
  EXPECT_EQ(relic.Icon, 7);
  EXPECT_EQ(wide.ReadLine(), "next");
}

TEST_F(DefinitionSectionsTest, StringListBodies) {
  // The list ends at a line starting "<\" (here "<\end", with no closing bracket), which is
  // consumed. "common" is dropped as a case-insensitive repeat of "Common".
  platform::TaggedReader in("Common\ncommon\nElven\n<\\end\nAfter\n");
  RGStrings list;
  TConfigData::ReadStringList(in, list);
  EXPECT_EQ(list, (RGStrings{"Common", "Elven"}));
  EXPECT_EQ(in.ReadLine(), "After");

  platform::TaggedReader dup("Will\nWill\n\nAfter\n");
  RGStrings kept;
  // With the third argument true, repeats are kept; an empty line ends the list, so "After" is not
  // taken.
  TConfigData::ReadStringList(dup, kept, true);
  EXPECT_EQ(kept, (RGStrings{"Will", "Will"}));
}

// A later note naming an existing "Dangers" as its parent becomes that note's child rather than a
// new top-level entry: the count stays 1.
TEST_F(DefinitionSectionsTest, NotesBlockNestsUnderAnExistingParent) {
  const std::string note =
      "<note>\nFalling\nDamage.\n\n<data>\n-1 0 0\n<parent>\nDangers\n<group>\nDangers\n<\\note>\n<\\notes>\n";
  platform::TaggedReader first("<note>\nDangers\nAll of them.\n\n<\\note>\n<\\notes>\n");
  TConfigData::ReadNotesBlock(cfg->Hazards, first);
  platform::TaggedReader second(note);
  TConfigData::ReadNotesBlock(cfg->Hazards, second);
  ASSERT_EQ(cfg->Hazards.Count(), 1);
  EXPECT_EQ(cfg->Hazards[0].GetChildCount(), 1);

  const std::string written =
      TextOf([&](std::ostream& o) { TConfigData::WriteNotesBlock("<hazards>", cfg->Hazards, o); });
  EXPECT_EQ(written.rfind("<hazards>\n<note>\nDangers\n", 0), 0u);
  // Nine is the length of "<\notes>" plus its newline, so the written block closes with that tag.
  // An empty list such as Tips writes nothing at all, not even its header tag.
  EXPECT_EQ(written.substr(written.size() - 9), "<\\notes>\n");
  EXPECT_TRUE(TextOf([&](std::ostream& o) { TConfigData::WriteNotesBlock("<tips>", cfg->Tips, o); }).empty());
}
