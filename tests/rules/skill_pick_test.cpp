/*
 * Exercises skill picks. Each SkillPick holds ranks bought in each of 70 level slots
 * (kLevelSlots), a total, the points spent and an index into gConfigData->Skills; SkillsPicked is
 * the list saved in a character file's "<skills picked>" section. Saving and loading are covered,
 * along with name lookups, damaged input, level removal, per-class point costs through
 * FakePickCharacter, fitting a level's spending to a budget, bonus parsing and armor check
 * penalties.
 */
#include "rules/skill_pick.h"

#include <gtest/gtest.h>

#include <sstream>

#include "rules/config_data.h"
#include "rules/object_data.h"
#include "tests/rules/fake_pick_character.h"
#include "tests/support/vellumar_test.h"

namespace {

// The picks as Write puts them into a character file.
std::string Written(const SkillsPicked& picks) {
  std::ostringstream out;
  picks.Write(out);
  return out.str();
}

// Reads a section written by Write (its "<skills picked>" line consumed, as the
// character file reader does).
SkillsPicked ReadSkillsBack(const std::string& text) {
  // Read expects to start at the count line, so the tag line is skipped first.
  platform::TaggedReader in(text);
  in.ReadLine();
  SkillsPicked picks;
  picks.Read(in);
  return picks;
}

}  // namespace

class SkillPickTest : public VellumarTest {
 protected:
  // Two skills share the name "Alchemy" under different parents, to test that the parent tells
  // them apart. The kClimb..kSpot constants follow this order of adding.
  void SetUp() override {
    VellumarTest::SetUp();
    auto& skills = gConfigData->Skills;
    skills.emplace_back("Climb", true, 0, true);
    skills.emplace_back("Alchemy");
    skills.back().Parent = "Craft";
    skills.emplace_back("Alchemy");
    skills.back().Parent = "Profession";
    skills.emplace_back("Knowledge");
    skills.emplace_back("Spot");
  }
  static constexpr int kClimb = 0, kCraftAlchemy = 1, kProfessionAlchemy = 2, kKnowledge = 3, kSpot = 4;
};

// Ranks in slots 0, 19, 29 and 69 all have to survive. The written line "13 7" holds the points
// spent and the total, 0.5 + 2 + 3 + 1.5 = 7, and the level values follow it. Writing what was
// read must give the same text again.
TEST_F(SkillPickTest, SubSkillAndLateLevelRanksSurviveSaveAndLoad) {
  SkillsPicked picks;
  SkillPick craft;
  craft.Skill = kCraftAlchemy;
  craft.LevelRanks[0] = 0.5f;
  craft.LevelRanks[19] = 2.0f;
  craft.LevelRanks[29] = 3.0f;  // bought at level 30
  craft.LevelRanks[69] = 1.5f;
  craft.SumRanks(kLevelSlots);
  craft.PointsSpent = 13;
  picks.Add(craft);
  SkillPick profession;
  profession.Skill = kProfessionAlchemy;
  profession.LevelRanks[1] = 4.0f;
  profession.SumRanks(kLevelSlots);
  picks.Add(profession);

  std::string text = Written(picks);
  EXPECT_NE(text.find("\nCraft (Alchemy)\n"), std::string::npos) << text;
  EXPECT_NE(text.find("13 7\n0.5 0 "), std::string::npos) << text;

  SkillsPicked back = ReadSkillsBack(text);
  ASSERT_EQ(back.Count(), 2);
  EXPECT_EQ(back[0].Skill, kCraftAlchemy);
  EXPECT_EQ(back[0].LevelRanks, craft.LevelRanks);
  EXPECT_FLOAT_EQ(back[0].TotalRanks, 7.0f);
  EXPECT_EQ(back[0].PointsSpent, 13);
  EXPECT_EQ(back[1].Skill, kProfessionAlchemy);
  EXPECT_FLOAT_EQ(back.GetRanks(kProfessionAlchemy), 4.0f);
  EXPECT_EQ(Written(back), text);
}

TEST_F(SkillPickTest, SkillLineLookups) {
  struct Case {
    const char* line;
    int skill;
  };
  for (const Case& c : {Case{"Craft (Alchemy)", kCraftAlchemy}, Case{"craft (alchemy)", kCraftAlchemy},
                        Case{"Alchemy", kCraftAlchemy},  // the plain name an older writer wrote
                        Case{"Climb", kClimb}, Case{"Skill Error", -1}, Case{"Swim", -1}, Case{"", -1}}) {
    // Each record holds a points and total line "0 0", a levels line, and the skill line. Any of
    // these names replaces the 7 set here, and unknown, "Skill Error" and empty names give -1.
    SkillPick pick;
    pick.Skill = 7;
    platform::TaggedReader in(std::string("0 0\n0 \n") + c.line + "\n");
    pick.Read(in);
    EXPECT_EQ(pick.Skill, c.skill) << c.line;
  }
}

TEST_F(SkillPickTest, DeletedSkillIsWrittenAsSkillError) {
  SkillsPicked picks;
  SkillPick pick;
  // Index 12 is past the five configured skills.
  pick.Skill = 12;
  picks.Add(pick);
  std::string text = Written(picks);
  EXPECT_NE(text.find("\nSkill Error\n"), std::string::npos);
  EXPECT_EQ(ReadSkillsBack(text)[0].Skill, -1);
}

TEST_F(SkillPickTest, OlderLinesOfTwentyValuesStillRead) {
  std::string levels;
  for (int i = 0; i < 20; ++i) levels += std::to_string(i % 3) + " ";
  // Twenty level values fill slots 0 to 19 and leave the rest zero; slot 19 holds 19 % 3 = 1.
  // Reading stops before "<race skills>" and leaves it unread.
  platform::TaggedReader in("<skills picked>\n1 \n4 3.5\n" + levels + "\nSpot\n<race skills>\n");
  in.ReadLine();
  SkillsPicked picks;
  picks.Read(in);
  ASSERT_EQ(picks.Count(), 1);
  EXPECT_EQ(picks[0].Skill, kSpot);
  EXPECT_EQ(picks[0].PointsSpent, 4);
  EXPECT_FLOAT_EQ(picks[0].TotalRanks, 3.5f);
  EXPECT_FLOAT_EQ(picks[0].LevelRanks[19], 1.0f);
  EXPECT_FLOAT_EQ(picks[0].LevelRanks[20], 0.0f);
  EXPECT_EQ(in.ReadLine(), "<race skills>");
}

TEST_F(SkillPickTest, DamagedValuesReadAsNothing) {
  // The total "nan" reads as 0. Among the levels, "1e30" is capped at 73, while "inf", "-nan" and
  // "x" read as 0 and "+0.5" as 0.5.
  platform::TaggedReader in("0 nan\n1e30 inf -nan x 2 +0.5\nSpot\n");
  SkillPick pick;
  pick.Read(in);
  EXPECT_FLOAT_EQ(pick.TotalRanks, 0.0f);
  // More ranks than any character holds (level 70 plus three) are held to that.
  EXPECT_FLOAT_EQ(pick.LevelRanks[0], 73.0f);
  EXPECT_FLOAT_EQ(pick.LevelRanks[1], 0.0f);
  EXPECT_FLOAT_EQ(pick.LevelRanks[2], 0.0f);
  EXPECT_FLOAT_EQ(pick.LevelRanks[3], 0.0f);
  EXPECT_FLOAT_EQ(pick.LevelRanks[4], 2.0f);
  EXPECT_FLOAT_EQ(pick.LevelRanks[5], 0.5f);
  EXPECT_EQ(pick.Skill, kSpot);

  // Huge ranks set in memory cost the most points an int holds, never an
  // undefined conversion.
  pick.LevelRanks[0] = 1e30f;
  // A character with a single level, in class 0.
  FakePickCharacter character;
  character.TakeLevel(0);
  EXPECT_EQ(pick.PointsAtLevel(character, 0), std::numeric_limits<int>::max());
  EXPECT_EQ(pick.ComputePointsSpent(character), std::numeric_limits<int>::max());
}

TEST_F(SkillPickTest, HugeCountEndsAtTheEndOfTheData) {
  SkillsPicked one;
  SkillPick pick;
  pick.Skill = kClimb;
  one.Add(pick);
  std::string text = Written(one);
  // The count line "1" is found as "\n1\n" and replaced, so the section claims two billion picks
  // but holds one.
  text.replace(text.find("\n1\n"), 3, "\n2000000000\n");

  // A reader that walked the whole count would not end: the run stops it.
  SkillsPicked atEnd = ReadSkillsBack(text);
  EXPECT_EQ(atEnd.Count(), 1);

  // With a section after it, the reader stops at that section's line and leaves it.
  platform::TaggedReader in(text + "<race skills>\n<affects>\n");
  in.ReadLine();
  SkillsPicked followed;
  followed.Read(in);
  EXPECT_EQ(followed.Count(), 1);
  EXPECT_EQ(in.ReadLine(), "<race skills>");
}

TEST_F(SkillPickTest, RemoveLevelShiftsLaterLevelsDown) {
  SkillPick pick;
  // Slots hold 1 to 70. RemoveLevel(0) moves each later slot down by one and clears the last, and
  // a negative level leaves everything unchanged.
  for (int i = 0; i < kLevelSlots; ++i) pick.LevelRanks[static_cast<std::size_t>(i)] = static_cast<float>(i + 1);
  pick.RemoveLevel(0);
  EXPECT_FLOAT_EQ(pick.LevelRanks[0], 2.0f);
  EXPECT_FLOAT_EQ(pick.LevelRanks[68], 70.0f);
  EXPECT_FLOAT_EQ(pick.LevelRanks[69], 0.0f);

  SkillPick before = pick;
  pick.RemoveLevel(-1);
  EXPECT_EQ(pick.LevelRanks, before.LevelRanks);

  SkillsPicked picks;
  picks.Add(before);
  picks.Add(before);
  // The list applies the removal to every pick and returns 2 here, with two picks. In each pick,
  // slot 67 takes slot 68's 70 and slot 68 takes the cleared 0.
  EXPECT_EQ(picks.RemoveLevel(67), 2);
  EXPECT_FLOAT_EQ(picks[1].LevelRanks[67], 70.0f);
  EXPECT_FLOAT_EQ(picks[1].LevelRanks[68], 0.0f);
}

TEST_F(SkillPickTest, PointsAreTruncatedAfterEveryLevel) {
  FakePickCharacter character;
  character.TakeLevel(0);  // the skill is a class skill of class 0
  character.TakeLevel(1);  // and cross-class for class 1
  character.TakeLevel(0);
  character.SkillKinds[{1, kSpot}] = 2;
  SkillPick pick;
  pick.Skill = kSpot;
  pick.LevelRanks = {};
  pick.LevelRanks[0] = 0.5f;
  pick.LevelRanks[1] = 0.5f;
  pick.LevelRanks[2] = 0.5f;
  pick.LevelRanks[3] = 9.0f;  // past the last level: not counted

  // Level 0 is in class 0, where Spot is a class skill, so half a rank costs no whole point. At
  // 70, past the character's three levels, nothing is counted.
  EXPECT_EQ(pick.PointsAtLevel(character, 0), 0);
  EXPECT_EQ(pick.PointsAtLevel(character, 1), 1);  // cross-class half rank costs one point
  EXPECT_EQ(pick.PointsAtLevel(character, 70), 0);
  // 0.5 -> 0, 0 + 1 -> 1, 1.5 -> 1: truncation after each level, not at the end.
  EXPECT_EQ(pick.ComputePointsSpent(character), 1);
  // ComputePointsSpent also stores its result in PointsSpent.
  EXPECT_EQ(pick.PointsSpent, 1);

  // With kind 0 in class 1, ranks there cost nothing, so the total falls to 0.
  character.SkillKinds[{1, kSpot}] = 0;  // may not be bought in class 1
  EXPECT_EQ(pick.ComputePointsSpent(character), 0);

  // RanksInClass adds the ranks bought at the levels taken in that class: class 1 has level 1 with
  // 0.5, and class 0 has levels 0 and 2, giving 1.0.
  EXPECT_FLOAT_EQ(pick.RanksInClass(character, 1), 0.5f);
  EXPECT_FLOAT_EQ(pick.RanksInClass(character, -1), 1.0f);  // the current class, 0
}

TEST_F(SkillPickTest, FittingALevelTakesRanksOffTheFirstPicks) {
  FakePickCharacter character;
  character.TakeLevel(0);
  SkillsPicked picks;
  for (int skill : {kClimb, kSpot, kKnowledge}) {
    SkillPick pick;
    pick.Skill = skill;
    pick.LevelRanks[0] = 3.0f;
    pick.SumRanks(kLevelSlots);
    picks.Add(pick);
  }
  picks[2].LevelRanks[0] = 4.0f;
  // Each rank of these class skills costs one point, so 3 + 3 + 4 = 10.
  EXPECT_EQ(picks.PointsAtLevel(character, 0), 10);

  // The budget of 5 is taken by the picks in order, and ranks are cut from the pick where it runs
  // out and from all after it.
  EXPECT_EQ(picks.FitPointsAtLevel(character, 0, 5), 3);
  // The first pick fits (3), the second is cut to 2, the third loses everything.
  EXPECT_FLOAT_EQ(picks[0].LevelRanks[0], 3.0f);
  EXPECT_FLOAT_EQ(picks[1].LevelRanks[0], 2.0f);
  EXPECT_FLOAT_EQ(picks[1].TotalRanks, 2.0f);
  EXPECT_FLOAT_EQ(picks[2].LevelRanks[0], 0.0f);
  EXPECT_EQ(picks.PointsAtLevel(character, 0), 5);
}

TEST_F(SkillPickTest, FittingEndsWhenTakingRanksCannotHelp) {
  FakePickCharacter character;
  character.TakeLevel(0);
  character.SkillKinds[{0, kClimb}] = 0;  // costs nothing, so removing ranks never lowers the sum
  character.SkillKinds[{0, kSpot}] = 2;
  SkillsPicked picks;
  SkillPick climb;
  climb.Skill = kClimb;
  climb.LevelRanks[0] = 2.0f;
  picks.Add(climb);
  SkillPick spot;
  spot.Skill = kSpot;
  spot.LevelRanks[0] = 0.5f;
  picks.Add(spot);

  // A budget of -1 can never be met. Fitting takes both picks down to zero ranks and then stops.
  picks.FitPointsAtLevel(character, 0, -1);
  EXPECT_FLOAT_EQ(picks[0].LevelRanks[0], 0.0f);
  EXPECT_FLOAT_EQ(picks[1].LevelRanks[0], 0.0f);  // a half rank never goes below none
  // For level 75, past the last slot, the test expects 2.
  EXPECT_EQ(picks.FitPointsAtLevel(character, 75, 0), 2);
}

TEST_F(SkillPickTest, ListLookups) {
  SkillsPicked picks;
  SkillPick a;
  a.Skill = kSpot;
  a.PointsSpent = 4;
  a.TotalRanks = 2.5f;
  picks.Add(a);
  SkillPick b;
  b.Skill = kClimb;
  b.PointsSpent = 3;
  picks.Add(b);
  // Find answers the position in the list, or -1. GetRanks gives the pick's TotalRanks, or 0 when
  // the skill is not picked. TotalPointsSpent adds up PointsSpent, 4 + 3.
  EXPECT_EQ(picks.Find(kClimb), 1);
  EXPECT_EQ(picks.Find(kKnowledge), -1);
  EXPECT_FLOAT_EQ(picks.GetRanks(kSpot), 2.5f);
  EXPECT_FLOAT_EQ(picks.GetRanks(kKnowledge), 0.0f);
  EXPECT_EQ(picks.TotalPointsSpent(), 7);
  // GetSkill points into gConfigData->Skills, or gives nullptr when the index is out of range.
  EXPECT_EQ(picks[0].GetSkill(), &gConfigData->Skills[kSpot]);
  b.Skill = 99;
  EXPECT_EQ(b.GetSkill(), nullptr);
}

TEST_F(SkillPickTest, ParseSkillBonus) {
  struct Case {
    const char* text;
    int result;
    const char* name;  // the name afterwards ("-" when untouched)
  };
  for (const Case& c : {
           // The text before the sign, with spaces and underscores trimmed, must name a skill. A
           // full "Craft (Alchemy)" is kept, while "Knowledge (arcana)" comes back as "Knowledge".
           // At most four digits are read, so +123456 gives 1234. No sign, or a space after the
           // sign, gives 0 but still sets the name; an unknown or missing name gives 0 and leaves
           // it untouched.
           Case{"Climb+4", 4, "Climb"},
           Case{"Climb -2", -2, "Climb"},
           Case{"  Climb __ +3", 3, "Climb"},
           Case{"Craft (Alchemy)+123456", 1234, "Craft (Alchemy)"},
           Case{"Knowledge (arcana) +5", 5, "Knowledge"},
           Case{"Climb", 0, "Climb"},
           Case{"Climb+ 2", 0, "Climb"},
           Case{"Swim+3", 0, "-"},
           Case{"+3", 0, "-"},
       }) {
    std::string name = "-";
    EXPECT_EQ(ParseSkillBonus(name, c.text), c.result) << c.text;
    EXPECT_EQ(name, c.name) << c.text;
  }
}

TEST_F(SkillPickTest, ArmorCheckPenalties) {
  Obj_Data chainmail("Chainmail");
  chainmail.Kind = kObjectArmor;
  chainmail.ValueCount = kArmorValueCount;
  chainmail.Values[kArmorCheck] = -5;
  gConfigData->Objects.push_back(chainmail);

  // The given penalty applies to Climb but not to Spot, and Swim is not a configured skill, so it
  // also gives 0.
  EXPECT_EQ(SkillArmorCheckPenalty("Climb", -3), -3);
  EXPECT_EQ(SkillArmorCheckPenalty("Spot", -3), 0);
  EXPECT_EQ(SkillArmorCheckPenalty("Swim", -3), 0);
  // The armor is found by name without case and its kArmorCheck value is used for Climb; an
  // unknown armor gives 0.
  EXPECT_EQ(ObjectArmorCheckPenalty("Climb", "chainmail"), -5);
  EXPECT_EQ(ObjectArmorCheckPenalty("Spot", "Chainmail"), 0);
  EXPECT_EQ(ObjectArmorCheckPenalty("Climb", "Plate"), 0);
}
