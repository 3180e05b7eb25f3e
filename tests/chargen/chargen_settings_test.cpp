/*
 * Tests the character-generation settings block and the stat roller that reads it. RGCharGen is
 * checked for its feat-level rule, for reading and writing its text block in field order, and for
 * holding file values into range. RGStatRoller normally takes its settings from
 * gConfigData->CharGen and stores a normalised range back there. ScriptDice queues die results for
 * a given die size, so each expected total is the sum the roller must reach from exactly those
 * values.
 */
#include "chargen/chargen_settings.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>

#include "chargen/stat_roller.h"
#include "platform/random.h"
#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"

class CharGenTest : public VellumarTest {};

TEST_F(CharGenTest, FeatLevels) {
  RGCharGen s;
  // With LevelsBetweenFeats left unset, no level counts as a feat level.
  for (int level = 0; level <= 12; ++level) EXPECT_FALSE(s.IsFeatLevel(level)) << "unset, level " << level;
  s.LevelsBetweenFeats = 3;
  // With a spacing of 3, only positive multiples of 3 are feat levels; 0 and negative levels never
  // are.
  const std::pair<int, bool> cases[] = {{1, false}, {2, false}, {3, true},  {4, false},
                                        {6, true},  {9, true},  {0, false}, {-3, false}};
  for (const auto& [level, expected] : cases) EXPECT_EQ(s.IsFeatLevel(level), expected) << level;
  s.LevelsBetweenFeats = 0;
  EXPECT_FALSE(s.IsFeatLevel(3));
  s.LevelsBetweenFeats = 1;
  EXPECT_TRUE(s.IsFeatLevel(1));
}

TEST_F(CharGenTest, ReadsTheValuesWithTheModifierLast) {
  // The text starts after the opening tag, with the fields in the order MinRoll, MaxRoll, NumDice,
  // DieSize, Discards, LevelsBetweenFeats, BaseFeats, Modifier; ReadText consumes the closing tag,
  // so the next line read is "<next>".
  platform::TaggedReader in("1 6 3 6 0 3 1 2 \n<\\chargen>\n<next>\n");
  RGCharGen s;
  s.ReadText(in);
  EXPECT_EQ(s.MinRoll, 1);
  EXPECT_EQ(s.MaxRoll, 6);
  EXPECT_EQ(s.NumDice, 3);
  EXPECT_EQ(s.DieSize, 6);
  EXPECT_EQ(s.Discards, 0);
  EXPECT_EQ(s.LevelsBetweenFeats, 3);
  EXPECT_EQ(s.BaseFeats, 1);
  EXPECT_EQ(s.Modifier, 2);
  EXPECT_EQ(in.ReadLine(), "<next>");
}

TEST_F(CharGenTest, WritesABlockThatReadsBack) {
  RGCharGen s;
  s.MinRoll = 2;
  s.MaxRoll = 5;
  s.NumDice = 4;
  s.DieSize = 6;
  s.Discards = 1;
  s.Modifier = -3;
  s.LevelsBetweenFeats = 3;
  s.BaseFeats = 2;
  std::ostringstream out;
  s.WriteText(out);
  EXPECT_EQ(out.str(), "<chargen>\n2 5 4 6 1 3 2 -3 \n<\\chargen>\n");

  // WriteText emits the opening tag but ReadText expects it already consumed, hence the ReadLine
  // before reading back.
  platform::TaggedReader in(out.str() + "<after>\n");
  ASSERT_EQ(in.ReadLine(), "<chargen>");
  RGCharGen back;
  back.ReadText(in);
  EXPECT_EQ(back, s);
  EXPECT_EQ(in.ReadLine(), "<after>");
}

TEST_F(CharGenTest, DiceCountAndSizeFromAFileAreHeldToTheWindowRange) {
  // NumDice -7 is raised to 0 and DieSize 2000000000 is lowered to 20; with no dice the settings
  // do not count as complete.
  platform::TaggedReader in("0 0 -7 2000000000 0 3 1 0\n<\\chargen>\n");
  RGCharGen s;
  s.ReadText(in);
  EXPECT_EQ(s.NumDice, 0);
  EXPECT_EQ(s.DieSize, 20);
  EXPECT_FALSE(s.IsComplete());
}

class StatRollerTest : public VellumarTest {
 protected:
  // The roller reads these shared settings and may write a normalised MinRoll and MaxRoll back, so
  // tests inspect them after Roll.
  RGCharGen& Settings() { return gConfigData->CharGen; }
  void Use(int dice, int size, int discards, int modifier, int minRoll = 0, int maxRoll = 0) {
    RGCharGen& s = Settings();
    s.NumDice = dice;
    s.DieSize = size;
    s.Discards = discards;
    s.Modifier = modifier;
    s.MinRoll = minRoll;
    s.MaxRoll = maxRoll;
  }
  static int Roll() { return RGStatRoller().Roll(); }
};

TEST_F(StatRollerTest, FourDiceDropTheLowest) {
  Use(4, 6, 1, 0);
  ScriptDice(6, {3, 5, 2, 6});
  // 3+5+2+6 with the lowest die, 2, dropped gives 14.
  EXPECT_EQ(Roll(), 14);
  EXPECT_EQ(Settings().MaxRoll, 6);  // a maximum of 0 is stored as the die size
  for (int i = 0; i < 200; ++i) {
    int r = Roll();
    EXPECT_GE(r, 3);
    EXPECT_LE(r, 18);
  }
}

TEST_F(StatRollerTest, DiscardsSetAsideTheLowestDice) {
  Use(3, 6, 2, 0);
  ScriptDice(6, {5, 2, 3});
  // Setting aside 2 and 3 leaves 5; then one kept 2 plus modifier 1 gives 3.
  EXPECT_EQ(Roll(), 5);
  Use(3, 6, 2, 1);
  ScriptDice(6, {2, 2, 2});
  EXPECT_EQ(Roll(), 3);
}

TEST_F(StatRollerTest, DiceAreRerolledIntoTheRange) {
  Use(1, 6, 0, 0, 3, 4);
  // With a range of 3 to 4, the 1, 6 and 2 are rerolled until the 4 lands, using up all four
  // scripted values.
  ScriptDice(6, {1, 6, 2, 4});
  EXPECT_EQ(Roll(), 4);
  EXPECT_EQ(platform::ScriptedValuesLeft(), 0u);

  // A minimum of 0 rerolls nothing.
  Use(3, 6, 0, 0, 0, 0);
  ScriptDice(6, {1, 1, 1, 5});
  // 1+1+1 gives 3 with nothing rerolled, so the 5 stays queued and must be cleared.
  EXPECT_EQ(Roll(), 3);
  EXPECT_EQ(platform::ScriptedValuesLeft(), 1u);
  platform::ClearRandomScript();
}

TEST_F(StatRollerTest, SettingsAreNormalisedAndStored) {
  struct Case {
    int size, minIn, maxIn, minOut, maxOut;
  };
  const Case cases[] = {
      {6, 6, 0, 5, 6},    // minimum at the die size drops below it
      {6, 0, 9, 0, 6},    // maximum above the die size
      {6, 4, 3, 4, 5},    // maximum at or below the minimum
      {6, -3, 1, -3, 2},  // maximum of 1 or less
      {1, 0, 0, 0, 2},    // a one-sided die still has a reachable range
  };
  for (const auto& c : cases) {
    Use(2, c.size, 0, 0, c.minIn, c.maxIn);
    int r = Roll();
    EXPECT_EQ(Settings().MinRoll, c.minOut) << c.size << " " << c.minIn << " " << c.maxIn;
    EXPECT_EQ(Settings().MaxRoll, c.maxOut) << c.size << " " << c.minIn << " " << c.maxIn;
    EXPECT_GE(r, 1);
  }
}

TEST_F(StatRollerTest, MoreDiscardsThanDiceLeaveOnePlusTheModifier) {
  Use(3, 6, 4, 5);
  // With every die set aside the total is 1 plus the modifier, 6; with -3 the result is still 1.
  EXPECT_EQ(Roll(), 6);
  Use(3, 6, 4, -3);
  EXPECT_EQ(Roll(), 1);
}

TEST_F(StatRollerTest, NoDiceOrNoSidesGiveOneAndTouchNothing) {
  const std::pair<int, int> cases[] = {{0, 6}, {3, 0}, {-5, 6}, {6, -1}, {INT_MIN, INT_MIN}, {0, 0}};
  for (const auto& [dice, size] : cases) {
    // The discard, modifier and minimum would each change a normal roll, yet the result stays 1
    // and the settings compare equal, so nothing is normalised or stored.
    Use(dice, size, 1, 9, 7, 0);
    RGCharGen before = Settings();
    EXPECT_EQ(Roll(), 1) << dice << " " << size;
    EXPECT_EQ(Settings(), before) << dice << " " << size;
  }
}

TEST_F(StatRollerTest, HugeSettingsStayBoundedAndEndPromptly) {
  Use(INT_MAX, INT_MAX, 0, 0);
  int r = Roll();
  EXPECT_EQ(Settings().NumDice, RGCharGen::kMaxDiceSetting);
  EXPECT_EQ(Settings().DieSize, RGCharGen::kMaxDiceSetting);
  // Both counts are clamped to kMaxDiceSetting; the bounds match 20 dice of 1 to 20 each.
  EXPECT_GE(r, 20);
  EXPECT_LE(r, 400);

  Use(3, 6, INT_MAX, 0);
  EXPECT_EQ(Roll(), 1);  // every die set aside, plus 1

  Use(3, 6, 0, INT_MAX);
  // A modifier of INT_MAX yields INT_MAX rather than wrapping.
  EXPECT_EQ(Roll(), INT_MAX);

  Use(3, 6, 0, 0, INT_MIN, 0);  // the starting -1 stands for every die
  EXPECT_EQ(Roll(), 1);
}

TEST_F(StatRollerTest, RollsByGivenSettingsWithoutAConfiguration) {
  delete gConfigData;
  gConfigData = nullptr;
  // Without a configuration the default roller returns 1, while a roller given its own RGCharGen
  // still rolls: 4+3 gives 7.
  EXPECT_EQ(RGStatRoller().Roll(), 1);
  RGCharGen own;
  own.NumDice = 2;
  own.DieSize = 4;
  ScriptDice(4, {4, 3});
  EXPECT_EQ(RGStatRoller(own).Roll(), 7);
  // The global is recreated so gConfigData is not left null after this test.
  gConfigData = new TConfigData;
}
