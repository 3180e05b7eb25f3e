/*
 * Checks custom character points. A point stores a roll and an adjustment for each level, and its
 * total sums only the levels that were rolled. That total is bounded by the definition in
 * gConfigData's CustomPoints that matches the point's name. Definitions are registered with Define
 * before the points that use them. Points that need an owner are added with AddPoint to a
 * FakePointCharacter, whose Affects, Scores and SkillPoints supply bonuses and deductions. The
 * list is also written to and read from the tagged text format, with twenty level rows written per
 * point. Because gConfigData is global, tests that loop over cases clear CustomPoints before each
 * case.
 */
#include "chargen/character_points.h"

#include <gtest/gtest.h>

#include <sstream>

#include "chargen/custom_points.h"
#include "rules/config_data.h"
#include "rules/skill.h"
#include "tests/chargen/fake_point_character.h"
#include "tests/support/vellumar_test.h"

using platform::TaggedReader;

class CharacterPointsTest : public VellumarTest {
 protected:
  // Registers a definition in the global config. Points find it through their Name, so it must be
  // defined under the name the point carries. The defaults give wide bounds, flag value 6 and the
  // abbreviation "NP".
  RGCustomPoint& Define(const std::string& name, int minimum = -1000, int maximum = 1000, int flags = 6,
                        const std::string& abbreviation = "NP") {
    RGCustomPoint p;
    p.Name = name;
    p.Minimum = minimum;
    p.Maximum = maximum;
    p.Flags = flags;
    p.Abbreviation = abbreviation;
    gConfigData->CustomPoints.Items.push_back(p);
    return gConfigData->CustomPoints.Items.back();
  }

  // Constructs the point with the character as owner, so its bonus and skill lookups can reach the
  // character. Returns the copy stored in the character's list, not the local one.
  static RGCharacterPoint& AddPoint(FakePointCharacter& c, const std::string& name) {
    RGCharacterPoint p(&c);
    p.Name = name;
    c.Points.Add(p);
    return c.Points.Items.back();
  }
};

TEST_F(CharacterPointsTest, NewPointHasNoRollsAndTotalsItsBonusWithinBounds) {
  RGCharacterPoint bare;
  EXPECT_EQ(bare.Name, "None");
  // A point that was never rolled reports -1 as the roll at any level and 0 as the adjustment, so
  // its total is 0.
  EXPECT_EQ(bare.Roll(0), -1);
  EXPECT_EQ(bare.Roll(69), -1);
  EXPECT_EQ(bare.Adjustment(69), 0);
  EXPECT_EQ(bare.GetValue(-1), 0);
  EXPECT_EQ(bare.GetDefinition(), nullptr);

  Define("Luck", 2, 10);
  FakePointCharacter c;
  RGCharacterPoint& luck = AddPoint(c, "Luck");
  EXPECT_EQ(luck.GetValue(-1), 2);  // raised to the minimum
  // The affect names the point in lower case and still applies. Its value is added before the
  // bounds: 0 + 5 = 5, which already lies inside 2..10.
  c.Affects.push_back({"luck", 47, 5});
  EXPECT_EQ(luck.GetBonusAdjustment(), 5);
  EXPECT_EQ(luck.GetValue(-1), 5);
}

TEST_F(CharacterPointsTest, TotalSumsRolledLevelsOnly) {
  Define("Luck");
  RGCharacterPoint p;
  p.Name = "Luck";
  p.SetRoll(0, 3);
  p.SetRoll(1, 4);
  p.SetAdjustment(1, -1);
  p.SetAdjustment(2, 5);  // not rolled: counts for its level, not the total
  // Total = (3 + 0) + (4 - 1) = 6. Level 2's adjustment of 5 is left out because that level has no
  // roll, yet GetValue(2) still reports 5.
  EXPECT_EQ(p.GetValue(-1), 6);
  EXPECT_EQ(p.GetValue(1), 3);
  EXPECT_EQ(p.GetValue(2), 5);
  p.SetRoll(3, -7);  // any negative roll is "not rolled"
  p.SetAdjustment(3, 100);
  // Any negative level means the total. A level beyond the stored range gives 0.
  EXPECT_EQ(p.GetValue(-5), 6);
  EXPECT_EQ(p.GetValue(70), 0);
}

TEST_F(CharacterPointsTest, DefinitionBoundsTheTotalMaximumLast) {
  struct Case {
    int roll, minimum, maximum, expected;
  };
  // Rows, in order: 1500 is cut to the maximum 1000. A roll of 0 with -5 gives -5 and is raised to
  // the minimum 0. 7 inside 10..5 is raised to 10 and then cut to 5, because the maximum is
  // applied last. 7 inside 0..20 stays 7.
  for (const Case& c : {Case{1500, -1000, 1000, 1000}, Case{0, 0, 20, 0}, Case{7, 10, 5, 5}, Case{7, 0, 20, 7}}) {
    gConfigData->CustomPoints.Clear();
    Define("Luck", c.minimum, c.maximum);
    RGCharacterPoint p;
    p.Name = "Luck";
    p.SetRoll(0, c.roll);
    if (c.roll == 0) p.SetAdjustment(0, -5);
    EXPECT_EQ(p.GetValue(-1), c.expected) << c.roll << " within " << c.minimum << ".." << c.maximum;
  }
  RGCharacterPoint orphan;  // no definition: no bounds
  orphan.Name = "Gone";
  orphan.SetRoll(0, 5000);
  EXPECT_EQ(orphan.GetValue(-1), 5000);
}

// SetLevelValue stores the value minus the roll as the adjustment: 7 - 4 = 3. At level 5, which
// was never rolled, the roll counts as 0, so the adjustment is 7. Levels 70 and -1 are refused
// with false.
TEST_F(CharacterPointsTest, SetLevelValueStoresTheDifferenceToTheRoll) {
  RGCharacterPoint p;
  p.SetRoll(2, 4);
  EXPECT_TRUE(p.SetLevelValue(2, 7));
  EXPECT_EQ(p.Adjustment(2), 3);
  EXPECT_EQ(p.GetValue(2), 7);
  EXPECT_TRUE(p.SetLevelValue(5, 7));
  EXPECT_EQ(p.Adjustment(5), 7);
  EXPECT_EQ(p.GetValue(5), 7);
  EXPECT_FALSE(p.SetLevelValue(70, 1));
  EXPECT_FALSE(p.SetLevelValue(-1, 1));
}

// Only the affect that names "Build" with type 47 counts, giving 30. The costs set here for scores
// 12 and 15, 2 and 5, add up to 7 and are taken off, because the point-buy table's PointName
// matches regardless of case. "Other" is not the table's point, so it keeps its full 100.
TEST_F(CharacterPointsTest, BonusTakesAffectsPointBuyAndOnlyThisPoint) {
  Define("Build");
  gConfigData->StatNames = {"Strength", "Dexterity"};
  gConfigData->PointBuyTable.PointName = "BUILD";
  gConfigData->PointBuyTable.SetCost(2, 12);
  gConfigData->PointBuyTable.SetCost(5, 15);
  FakePointCharacter c;
  c.Scores = {12, 15};
  c.Affects = {{"Build", 47, 30}, {"Other", 47, 100}, {"Build", 46, 100}};
  RGCharacterPoint& build = AddPoint(c, "Build");
  EXPECT_EQ(build.GetBonusAdjustment(), 30 - 7);
  RGCharacterPoint& other = AddPoint(c, "Other");
  EXPECT_EQ(other.GetBonusAdjustment(), 100);
}

TEST_F(CharacterPointsTest, SkillsBoughtWithThePointLowerItsTotal) {
  Define("Training");
  // Only skills whose PointType matches "Training" regardless of case are charged: skill 0 and the
  // last skill.
  for (const char* pointType : {"training", "None", "", "Other", "Training"}) {
    RGSkillClass skill;
    skill.PointType = pointType;
    gConfigData->Skills.push_back(skill);
  }
  FakePointCharacter c;
  c.SkillPoints = {{0, 4}, {1, 50}, {2, 50}, {3, 50}};  // no pick of the last skill
  RGCharacterPoint& training = AddPoint(c, "Training");
  training.SetRoll(0, 10);
  // 10 - 4 = 6. Skill 0's four points are deducted, and the last skill has no pick to charge.
  EXPECT_EQ(training.GetValue(-1), 6);
}

TEST_F(CharacterPointsTest, FindByNameMatchesNamesThenAbbreviations) {
  Define("Spell Points", -1000, 1000, 6, "NP");
  Define("Luck", -1000, 1000, 6, "LK");
  RGCharacterPoints list;
  for (const char* name : {"Orphan", "Luck", "Spell Points"}) {
    RGCharacterPoint p;
    p.Name = name;
    list.Add(p);
  }
  // Names and abbreviations are both matched regardless of case. "np" finds Spell Points through
  // the abbreviation it was defined with. "orphan" has no definition and is found by its name
  // alone. An empty name finds nothing.
  EXPECT_EQ(list.FindByName("np"), 2);
  EXPECT_EQ(list.FindByName("SPELL POINTS"), 2);
  EXPECT_EQ(list.FindByName("lk"), 1);
  EXPECT_EQ(list.FindByName("orphan"), 0);
  EXPECT_EQ(list.FindByName(""), -1);
  EXPECT_EQ(list.FindByName("nothing"), -1);
}

TEST_F(CharacterPointsTest, ActivationFollowsTheFlagAndTheOnOffAffects) {
  struct Case {
    int flags;
    bool withCharacter;
    int on, off;
    bool active;
  };
  // With flag value 4 the point starts active, and an affect of type 82 turns it off. With flag 0
  // it starts inactive, and an affect of type 81 turns it on, which wins even when a type 82
  // affect is also present. Without a character no affects are consulted, so only the flag
  // decides.
  const Case cases[] = {
      {4, false, 0, 0, true},  {4, true, 0, 0, true},  {4, true, 0, 1, false}, {4, true, 1, 0, true},
      {0, false, 0, 0, false}, {0, true, 0, 0, false}, {0, true, 1, 0, true},  {0, true, 1, 1, true},
  };
  for (const Case& k : cases) {
    gConfigData->CustomPoints.Clear();
    Define("Ki", -1000, 1000, k.flags);
    FakePointCharacter c;
    if (k.on) c.Affects.push_back({"ki", 81, k.on});
    if (k.off) c.Affects.push_back({"KI", 82, k.off});
    RGCharacterPoint& p = AddPoint(c, "Ki");
    EXPECT_EQ(p.IsActive(k.withCharacter ? &c : nullptr), k.active)
        << "flags " << k.flags << " character " << k.withCharacter << " on " << k.on << " off " << k.off;
  }
  RGCharacterPoint orphan;
  orphan.Name = "Gone";
  // A point with no matching definition is inactive.
  EXPECT_FALSE(orphan.IsActive(nullptr));
}

TEST_F(CharacterPointsTest, BlockWritesTwentyLevelsAndReadsThemBack) {
  RGCharacterPoints list;
  // An empty list writes nothing at all, not even its tags.
  EXPECT_EQ([&] {
    std::ostringstream out;
    list.WriteText(out);
    return out.str();
  }(), "");
  RGCharacterPoint p;
  p.Name = "Ki";
  p.SetRoll(0, 3);
  p.SetAdjustment(0, -1);
  p.SetRoll(19, 9);
  p.SetRoll(25, 4);
  list.Add(p);
  std::ostringstream out;
  list.WriteText(out);
  // Each level row is "adjustment roll", and levels never rolled are written as "0 -1". Only
  // levels 0 through 19 are written, so level 25's roll is lost on the way out.
  std::string expected = "<character points>\n<character point>\nKi\n-1 3\n";
  for (int level = 1; level < 19; ++level) expected += "0 -1\n";
  expected += "0 9\n<\\character point>\n<\\character points>\n";
  EXPECT_EQ(out.str(), expected);

  FakePointCharacter owner;
  RGCharacterPoints back(&owner);
  // The extra "after" line shows that reading stops right after the closing tag. The line read
  // first is the list's opening tag, which ReadText expects to be gone already.
  TaggedReader in(out.str() + "after\n");
  in.ReadLine();
  back.ReadText(in);
  ASSERT_EQ(back.Count(), 1);
  const RGCharacterPoint& read = back.Items[0];
  // Every point read takes the owner of the list it is read into.
  EXPECT_EQ(read.Owner, &owner);
  EXPECT_EQ(read.Roll(0), 3);
  EXPECT_EQ(read.Adjustment(0), -1);
  EXPECT_EQ(read.Roll(19), 9);
  EXPECT_EQ(read.Roll(25), -1);  // beyond the stored levels
  EXPECT_EQ(in.ReadLine(), "after");
}

TEST_F(CharacterPointsTest, ReaderTakesTheRowsPresentUpToSeventy) {
  // The stray line before the first point is passed over. "Short" gives only two rows, so its
  // levels from 2 on stay unrolled.
  std::string text = "stray\n<character point>\nShort\n2 5\n0 6\n<\\character point>\n<character point>\nLong\n";
  for (int level = 0; level < 75; ++level) text += "0 " + std::to_string(level) + "\n";
  // "Dup" and "DUP" are both kept: reading does not check for duplicate names.
  text += "<character point>\nDup\n<\\character point>\n<character point>\nDUP\n<\\character point>\n";
  // The closing list tag is recognised regardless of case.
  text += "<\\CHARACTER POINTS>\nafter\n";
  RGCharacterPoints list;
  TaggedReader in(text);
  list.ReadText(in);
  ASSERT_EQ(list.Count(), 4);
  EXPECT_EQ(list.Items[0].Adjustment(0), 2);
  EXPECT_EQ(list.Items[0].Roll(1), 6);
  EXPECT_EQ(list.Items[0].Roll(2), -1);
  EXPECT_EQ(list.Items[1].Roll(69), 69);  // seventy rows, the seventy-first closes the point
  EXPECT_EQ(list.Items[2].Name, "Dup");
  EXPECT_EQ(list.Items[3].Name, "DUP");
  // Rows 71 to 75 were lines the list passed over; the list still ends at its closing line.
  EXPECT_EQ(in.ReadLine(), "after");
}

TEST_F(CharacterPointsTest, ReaderEndsOnDamagedOrCutData) {
  RGCharacterPoints list;
  // The last row stops after "3" with no second number. The read ends there, but the point and its
  // complete first row are kept.
  TaggedReader cut("<character point>\nKi\n1 2\n3");
  list.ReadText(cut);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Items[0].Roll(0), 2);
  // The row "1 x" does not parse, which leaves level 0 unrolled, yet the point is still added.
  TaggedReader damaged("<character point>\nKi\n1 x\n<\\character point>\n<\\character points>\nafter\n");
  RGCharacterPoints other;
  other.ReadText(damaged);
  EXPECT_EQ(other.Count(), 1);
  EXPECT_EQ(other.Items[0].Roll(0), -1);
}

TEST_F(CharacterPointsTest, AdjustAddsAtTheLastRolledLevelAndCarriesShortfallBack) {
  RGCharacterPoint p;
  // With nothing rolled, Adjust has no level to change.
  EXPECT_EQ(p.Adjust(1), 0);  // nothing rolled
  p.SetRoll(0, 4);
  p.SetRoll(1, 2);
  // The change lands on the last rolled level, here level 1: its adjustment goes from 0 to 3.
  EXPECT_EQ(p.Adjust(3), 1);
  EXPECT_EQ(p.Adjustment(1), 3);
  // -20 is more than the whole total of 4 + 2 + 3 = 9. The value returned differs, and the total
  // stays 9.
  EXPECT_EQ(p.Adjust(-20), -1);
  EXPECT_EQ(p.GetValue(-1), 9);
  // Level 1 holds 2 + 3 = 5 and drops to 0. The remaining 2 is carried back to level 0, so 4
  // becomes 2 and the total is 2.
  EXPECT_EQ(p.Adjust(-7), 1);
  EXPECT_EQ(p.GetValue(1), 0);
  EXPECT_EQ(p.GetValue(0), 2);
  EXPECT_EQ(p.GetValue(-1), 2);
}

TEST_F(CharacterPointsTest, AdjustmentAffectNamingItsOwnPointGivesAFiniteTotal) {
  Define("Ki");
  Define("Focus");
  FakePointCharacter c;
  c.LastLevel = 0;
  RGMethods none;
  c.Table = &none;
  RGCharacterPoint& ki = AddPoint(c, "Ki");
  ki.SetRoll(0, 3);
  AddPoint(c, "Focus").SetRoll(0, 1);
  // The first affect on Ki draws on Ki itself. Working out the total must not recurse without end.
  // The fake character counts its GetCustomPointValue calls, and the count has to stay under 100.
  c.Affects = {{"Ki", 47, 2, "Ki"}, {"Ki", 47, 1, "Focus"}, {"Focus", 47, 0, "Ki"}};
  int total = c.GetCustomPointValue("Ki");
  EXPECT_EQ(total, 3 + 2 + 1 + (1 + 0));
  EXPECT_LT(c.customPointCalls, 100);
}
