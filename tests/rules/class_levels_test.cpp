/*
 * Tests the fixed-size list of per-level class picks. Each entry is written by class name and
 * caster-class name, and names are matched back case-insensitively when read, with unknown class
 * names kept for rewriting. The tests also cover lookups of the last level of a class and setting
 * hit points. Removing a level goes through a fake character that records which class lost a level
 * and how often totals were recounted. The fixture registers Fighter, Wizard and Eldritch Knight,
 * so indices 0, 1 and 2 match the constants.
 */
#include "rules/class_levels.h"

#include <gtest/gtest.h>

#include <sstream>

#include "rules/class_data.h"
#include "rules/config_data.h"
#include "tests/rules/fake_pick_character.h"
#include "tests/support/vellumar_test.h"

namespace {

// Captures Write output as a string for exact comparison and re-reading.
std::string Written(const ClassLevels& levels) {
  std::ostringstream out;
  levels.Write(out);
  return out.str();
}

// Reads into a fresh list of `entries` entries, the "<levels>" line consumed.
ClassLevels ReadInto(const std::string& text, int entries, platform::TaggedReader* rest = nullptr) {
  platform::TaggedReader in(text);
  in.ReadLine();
  ClassLevels levels(entries);
  levels.Read(in);
  // Copies the reader back so a caller can check what follows the section.
  if (rest) *rest = in;
  return levels;
}

}  // namespace

class ClassLevelsTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    // The order of these calls fixes the class indices that the constants rely on.
    gConfigData->Classes.emplace_back("Fighter", "Ftr");
    gConfigData->Classes.emplace_back("Wizard", "Wiz");
    gConfigData->Classes.emplace_back("Eldritch Knight", "EK");
  }
  static constexpr int kFighter = 0, kWizard = 1, kEldritchKnight = 2;
};

TEST_F(ClassLevelsTest, EntriesAreWrittenWithTheirClassNames) {
  ClassLevels levels(3);
  levels[0] = {kWizard, -1, 4, 0};
  levels[1] = {kEldritchKnight, kWizard, 7, 2};
  // With no class, both names are written as "None", even though a caster class is set; entry 0's
  // unset caster class is written as its own class, "Wizard".
  levels[2] = {-1, kWizard, 0, -1};
  EXPECT_EQ(Written(levels),
            "<levels>\n"
            "<level>\nWizard\nWizard\n4 0\n<\\level>\n"
            "<level>\nEldritch Knight\nWizard\n7 2\n<\\level>\n"
            "<level>\nNone\nNone\n0 -1\n<\\level>\n"
            "<\\levels>\n");
}

TEST_F(ClassLevelsTest, RoundTrip) {
  ClassLevels levels(70);
  levels[0] = {kWizard, -1, 4, 0};
  levels[1] = {kEldritchKnight, kWizard, 7, 2};
  // Caster class 17 matches no configured class, so "Fighter", the entry's own class name, is
  // written in its place.
  levels[69] = {kFighter, 17, 10, 3};  // a caster class no class has: the level's own
  ClassLevels back = ReadInto(Written(levels), 70);
  EXPECT_EQ(back[0], (ClassLevelPick{kWizard, kWizard, 4, 0}));  // unset caster class reads as the own class
  EXPECT_EQ(back[1], levels[1]);
  // Entries that were never set read back equal to a default pick.
  EXPECT_EQ(back[2], ClassLevelPick{});
  EXPECT_EQ(back[69], (ClassLevelPick{kFighter, kFighter, 10, 3}));
}

TEST_F(ClassLevelsTest, UnknownNamesReadAsNoClass) {
  ClassLevels back = ReadInto(
      "<levels>\n<level>\nNone\nNone\n1 2\n<\\level>\n<level>\nBard\nwizard\n3 4 \n<\\level>\n<\\levels>\n", 3);
  EXPECT_EQ(back[0], (ClassLevelPick{-1, -1, 1, 2}));
  // A deleted class keeps its name, to be written back as read; names ignore case.
  EXPECT_EQ(back[1], (ClassLevelPick{-1, kWizard, 3, 4, -1, std::nullopt, "Bard"}));
  // The kept name "Bard" is written back as read, and the caster name is written in its configured
  // case.
  EXPECT_NE(Written(back).find("<level>\nBard\nWizard\n3 4\n"), std::string::npos);
}

TEST_F(ClassLevelsTest, MoreEntriesThanTheListHoldsAreIgnored) {
  std::string text = "<levels>\n";
  // 75 entries with hit points 0 to 74 are offered to a 70-entry list.
  for (int i = 0; i < 75; ++i) text += "<level>\nFighter\nFighter\n" + std::to_string(i) + " 0\n<\\level>\n";
  text += "<\\levels>\n<feats>\n";
  platform::TaggedReader rest("");
  ClassLevels back = ReadInto(text, 70, &rest);
  // The list keeps 70 entries, the last holding hit points 69. The five extra entries are
  // consumed, leaving the reader at "<feats>".
  EXPECT_EQ(back.Count(), 70);
  EXPECT_EQ(back[69].HitPoints, 69);
  EXPECT_EQ(rest.ReadLine(), "<feats>");
}

TEST_F(ClassLevelsTest, ReadingStopsAtAnEmptyLineAndKeepsEntriesNotRead) {
  ClassLevels levels(3);
  levels[2] = {kFighter, kFighter, 9, 9};
  // No "<levels>" header is read here; the empty line after the first entry ends reading.
  platform::TaggedReader in("<level>\nWizard\nWizard\n5 1\n<\\level>\n\n<level>\nFighter\nFighter\n6 1\n<\\level>\n");
  levels.Read(in);
  EXPECT_EQ(levels[0].HitPoints, 5);
  // Entry 1 stays default and entry 2 keeps the 9 set before reading.
  EXPECT_EQ(levels[1], ClassLevelPick{});
  EXPECT_EQ(levels[2].HitPoints, 9);
}

TEST_F(ClassLevelsTest, FindLastOfClass) {
  ClassLevels levels(5);
  levels[0].ClassIndex = kWizard;
  levels[1].ClassIndex = kFighter;
  levels[2].ClassIndex = kWizard;
  EXPECT_EQ(levels.FindLastOfClass(kWizard), 2);
  EXPECT_EQ(levels.FindLastOfClass(kEldritchKnight), -1);
  // Name lookup ignores case.
  EXPECT_EQ(levels.FindLastOfClassName("fighter"), 1);
  EXPECT_EQ(levels.FindLastOfClassName("Bard"), -1);

  levels.SetHitPoints(1, 8);
  // Index 5 is past the 5-entry list and changes nothing.
  levels.SetHitPoints(5, 8);  // no such entry
  EXPECT_EQ(levels[1].HitPoints, 8);
}

TEST_F(ClassLevelsTest, RemovingTheOnlyLevelOfAClass) {
  FakePickCharacter character;
  character.TakeLevel(kFighter);
  character.TakeLevel(kWizard);
  character.TakeLevel(kFighter);
  character.Levels[1].HitPoints = 3;
  character.Levels[2].HitPoints = 7;
  // Entry 69 is the last of the list's 70.
  character.Levels[69] = {kFighter, -1, 1, 1};
  SkillPick pick;
  pick.LevelRanks[1] = 4.0f;
  pick.LevelRanks[2] = 2.0f;
  character.Skills.Add(pick);
  character.CurrentClass = kWizard;

  // Removing entry 1 shifts later entries down one place: the old entry 2 with 7 hit points
  // becomes entry 1, and the last entry is copied to 68 while keeping its own values.
  character.Levels.RemoveLevel(character, 1);
  EXPECT_EQ(character.Levels[1], (ClassLevelPick{kFighter, -1, 7, 0}));
  EXPECT_EQ(character.Levels[2], ClassLevelPick{});
  EXPECT_EQ(character.Levels[68], (ClassLevelPick{kFighter, -1, 1, 1}));
  EXPECT_EQ(character.Levels[69], (ClassLevelPick{kFighter, -1, 1, 1}));  // the last entry keeps its values
  // Skill ranks move down with the levels: the rank of level 2 becomes that of level 1.
  EXPECT_FLOAT_EQ(character.Skills[0].LevelRanks[1], 2.0f);
  EXPECT_EQ(character.RemovedFor, std::vector<int>{kWizard});
  EXPECT_EQ(character.recounts, 1);
  // No Wizard level remains after the removal, so the current class changes to Fighter.
  EXPECT_EQ(character.CurrentClass, kFighter);

  // Removing a level of a class that keeps levels leaves the current class.
  character.TakeLevel(kWizard);
  character.TakeLevel(kFighter);
  character.CurrentClass = kWizard;
  // Entries 0 to 3 are now Fighter, Fighter, Wizard, Fighter, so removing index 3 leaves Fighter
  // levels and the current class stays Wizard.
  character.Levels.RemoveLevel(character, 3);
  EXPECT_EQ(character.CurrentClass, kWizard);
  EXPECT_EQ(character.RemovedFor.back(), kFighter);

  // Index 70 is past the end: no removal is recorded.
  character.Levels.RemoveLevel(character, 70);  // outside the list: nothing
  EXPECT_EQ(character.RemovedFor.size(), 2u);
}
