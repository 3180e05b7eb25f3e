#include "creatures/encounters.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "creatures/climate_terrain.h"
#include "platform/random.h"
#include "rules/config_data.h"
#include "tests/creatures/fake_creature_source.h"
#include "tests/rules/rtf_check.h"
#include "tests/support/vellumar_test.h"

namespace {

class EncounterTest : public VellumarTest {
 protected:
  void TearDown() override {
    SetLoadedCreatureSource(nullptr);
    VellumarTest::TearDown();
  }

  void UseSource() { SetLoadedCreatureSource(&source); }

  static MonsterData Line(std::string name, int cr, int count, int sides, int modifier, int number) {
    MonsterData line;
    line.name = std::move(name);
    line.challengeRating = cr;
    line.diceCount = count;
    line.diceSides = sides;
    line.modifier = modifier;
    line.number = number;
    return line;
  }

  // The line with the hit points of its monsters.
  static MonsterData WithHitPoints(MonsterData line, std::vector<int> hitPoints) {
    line.hitPoints = std::move(hitPoints);
    return line;
  }

  static std::string Write(const EncounterData& encounter) {
    std::ostringstream out;
    encounter.WriteText(out);
    return out.str();
  }

  // Reads an "<encounter>" block as the configuration reader would: the tag first.
  static EncounterData Read(const std::string& text) {
    platform::TaggedReader in(text);
    EXPECT_EQ(in.ReadLine(), "<encounter>");
    EncounterData encounter;
    encounter.ReadText(in);
    return encounter;
  }

  FakeCreatureSource source;
};

// ---- Number appearing and encounter level ----

TEST_F(EncounterTest, NumberAppearingRowAtEveryBoundary) {
  struct Case {
    double cr;
    int el;
    int row;
  };
  const std::vector<Case> cases = {
      {5, 5, 0}, {5, 4, 0}, {4, 6, 1},  {2, 3, 1},  {3, 6, 2},  {2, 4, 2},   {3, 7, 3},  {2, 5, 3}, {2, 7, 3},
      {2, 8, 4}, {1, 4, 3}, {3, 10, 4}, {3, 12, 4}, {3, 13, 5}, {1, 6, 5},   {2, 12, 5}, {1, 7, 6}, {2, 13, 6},
      {0, 1, 3}, {0, 2, 3}, {0, 3, 6},  {-2, 1, 6}, {-5, 1, 6}, {-5, 20, 6}, {20, 1, 0}, {1, 1, 0}, {1, 2, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberAppearingRow(c.cr, c.el), c.row) << "cr " << c.cr << " el " << c.el;
}

TEST_F(EncounterTest, LineEncounterLevelAtEveryBoundary) {
  struct Case {
    int cr;
    int number;
    int level;
  };
  const std::vector<Case> cases = {
      // nothing rolled
      {6, 0, 0},
      {6, -3, 0},
      // one creature: its rating; a fraction EL 1, the lowest
      {6, 1, 1},
      {0, 1, 1},
      {5, 1, 1},
      {25, 1, 20},
      // CR 1: +2, +3, +4, +5 for 5 to 7, +6, +7 for 9 to 15, +8, +9 for 17 to 31, +10
      {6, 2, 3},
      {6, 3, 4},
      {6, 4, 5},
      {6, 5, 6},
      {6, 7, 6},
      {6, 8, 7},
      {6, 9, 8},
      {6, 15, 8},
      {6, 16, 9},
      {6, 17, 10},
      {6, 31, 10},
      {6, 32, 11},
      {10, 2, 7},
      // fractions: a group of up to g counts as CR 1 (every row below)
      {0, 10, 1},
      {5, 2, 1},
      // damaged ratings and counts stay in range
      {INT_MIN, 1, INT_MIN},
      {INT_MAX, INT_MAX, INT_MAX},
      {-7, 5, 5},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Line("X", c.cr, 1, 1, 0, c.number).EncounterLevel(), c.level) << "cr " << c.cr << " n " << c.number;
}

// Creatures rated below 1 count in groups that make one CR 1 creature (ten of
// 1/10, eight of 1/8, six of 1/6, four of 1/4, three of 1/3, two of 1/2) and
// rate as the CR 1 creatures their groups make, on every row alike: up to one
// group EL 1, more short of two EL 2, two groups EL 3 (as two CR 1 creatures),
// short of four EL 4, four EL 5 (as four), short of eight EL 6, eight EL 7. A
// lone creature is EL 1 too, the lowest level. One line and an encounter of
// that line rate alike.
TEST_F(EncounterTest, EveryFractionRowRatesAsTheCrOneCreaturesItsGroupsMake) {
  struct Span {
    int first, last, level;
  };
  struct Row {
    int cr;  // rating index: 0 is 1/10 ... 5 is 1/2
    std::vector<Span> spans;
  };
  const Row rows[] = {
      {0, {{1, 10, 1}, {11, 19, 2}, {20, 20, 3}, {21, 39, 4}, {40, 40, 5}, {41, 79, 6}, {80, 80, 7}}},
      {1, {{1, 8, 1}, {9, 15, 2}, {16, 16, 3}, {17, 31, 4}, {32, 32, 5}, {33, 63, 6}, {64, 64, 7}}},
      {2, {{1, 6, 1}, {7, 11, 2}, {12, 12, 3}, {13, 23, 4}, {24, 24, 5}, {25, 47, 6}, {48, 48, 7}}},
      {3, {{1, 4, 1}, {5, 7, 2}, {8, 8, 3}, {9, 15, 4}, {16, 16, 5}, {17, 31, 6}, {32, 32, 7}}},
      {4, {{1, 3, 1}, {4, 5, 2}, {6, 6, 3}, {7, 11, 4}, {12, 12, 5}, {13, 23, 6}, {24, 24, 7}}},
      {5, {{1, 2, 1}, {3, 3, 2}, {4, 4, 3}, {5, 7, 4}, {8, 8, 5}, {9, 15, 6}, {16, 16, 7}}},
  };
  for (const Row& row : rows) {
    for (const Span& span : row.spans) {
      for (int n = span.first; n <= span.last; ++n) {
        EXPECT_EQ(Line("X", row.cr, 1, 1, 0, n).EncounterLevel(), span.level) << "cr " << row.cr << " n " << n;
        EncounterData encounter;
        encounter.monsters.push_back(Line("X", row.cr, 1, 1, 0, n));
        EXPECT_EQ(encounter.ComputeEncounterLevel(), span.level) << "cr " << row.cr << " n " << n;
      }
    }
  }
}

// Lines combine as the d20 rules have it, each two levels doubling the challenge:
// the level whose 2^(EL/2) the sum of the lines' 2^(EL/2) reaches, in any order.
// Worked by hand: 5 and 5 make 2 x 5.66 = 11.31 = 2^3.5, level 7; 5 and 4 make
// 9.66, past 2^3 = 8 and short of 11.31, level 6; 10 and 4 make 36, short of
// 2^5.5 = 45.25, level 10; 7 and 8 make 27.31, past 2^4.5 = 22.63, level 9; four
// of 6 make 32 = 2^5, level 10, three make 24, level 9; 7, 5 and 5 make
// 11.31 + 11.31 = 2^4.5, level 9; eight of 1 make 8 x 1.41 = 2^3.5, level 7, as
// one line of eight CR 1 creatures does; 8, 8, 4 and 4 make 40, level 10.
TEST_F(EncounterTest, LinesCombineIntoAnEncounterLevelInAnyOrder) {
  struct Case {
    std::vector<int> levels;  // of single creatures, one line each
    int computed;
  };
  const std::vector<Case> cases = {
      {{}, 0},           {{5}, 5},         {{5, 5}, 7},       {{5, 4}, 6},          {{10, 4}, 10},
      {{5, 6}, 7},       {{7, 8}, 9},      {{6, 6, 6, 6}, 10}, {{6, 6, 6}, 9},      {{7, 5, 5}, 9},
      {{3, 3}, 5},       {{5, 20}, 20},    {{5, 9}, 9},       {{1, 1, 1, 1, 1, 1, 1, 1}, 7},
      {{8, 8, 4, 4}, 10}, {{-5}, 1},       {{5, -5}, 5},      {{-5, -5}, 1},
  };
  for (const Case& c : cases) {
    std::vector<int> order = c.levels;
    std::sort(order.begin(), order.end());
    do {
      EncounterData encounter;
      for (int level : order) {
        encounter.monsters.push_back(Line("Unrolled", 10, 1, 1, 0, 0));  // counts for nothing
        encounter.monsters.push_back(Line("X", level + 5, 1, 1, 0, 1));
      }
      EXPECT_EQ(encounter.ComputeEncounterLevel(), c.computed) << ::testing::PrintToString(order);
      EXPECT_EQ(encounter.UpdateEncounterLevel(), std::max(c.computed, 1));
      EXPECT_EQ(encounter.encounterLevel, std::max(c.computed, 1));
    } while (std::next_permutation(order.begin(), order.end()));
  }

  // Lines of several creatures keep the level of their line: four CR 1/2 orcs
  // (two CR 1 creatures' worth, EL 3, 2^1.5 = 2.83) and an ogre (CR 3, 2.83) make
  // 5.66 = 2^2.5, level 5, either way round; three ogres (EL 6, 8) and a CR 4
  // creature (4) make 12, level 7.
  const std::vector<std::vector<std::pair<int, int>>> groups = {{{5, 4}, {8, 1}}, {{8, 3}, {9, 1}}};
  const int expected[] = {5, 7};
  for (std::size_t g = 0; g < groups.size(); ++g) {
    for (bool reversed : {false, true}) {
      EncounterData encounter;
      auto lines = groups[g];
      if (reversed) std::reverse(lines.begin(), lines.end());
      for (const auto& [cr, number] : lines) encounter.monsters.push_back(Line("X", cr, 1, 1, 0, number));
      EXPECT_EQ(encounter.ComputeEncounterLevel(), expected[g]) << g << " " << reversed;
    }
  }
  // Damaged levels stay in range.
  EXPECT_EQ(CombinedEncounterLevel({INT_MAX, INT_MAX}), INT_MAX);
  EXPECT_EQ(CombinedEncounterLevel({INT_MIN, INT_MAX}), INT_MAX);
  EXPECT_EQ(CombinedEncounterLevel({INT_MIN, INT_MIN}), 0);
}

// The d20 rules rate a lone creature at its challenge rating and count those
// rated below 1 in groups that make one CR 1 creature: a lone CR 1/2 zombie is
// an encounter of EL 1, the lowest level, as two of them are, and so is a lone
// CR 1/10 bat. Beside others a lone one weighs as its fraction: with an ogre
// (CR 3, 2^1.5 = 2.83) a CR 1/2 creature adds 2^0 = 1, and 3.83 falls short of
// 2^2 = 4, EL 3; with a CR 1 creature (1.41) it makes 2.41, past 2^1 = 2, EL 2.
TEST_F(EncounterTest, ALoneCreatureRatedBelowOneIsAnEncounterOfLevelOne) {
  struct Case {
    std::vector<std::pair<int, int>> lines;  // rating index, number
    int level;
  };
  const Case cases[] = {
      {{{5, 1}}, 1}, {{{0, 1}}, 1}, {{{5, 2}}, 1}, {{{5, 1}, {8, 1}}, 3}, {{{5, 1}, {6, 1}}, 2},
  };
  for (const Case& c : cases) {
    const std::string what = ::testing::PrintToString(c.lines);
    EncounterData encounter;
    for (const auto& [rating, number] : c.lines) encounter.monsters.push_back(Line("X", rating, 1, 1, 0, number));
    EXPECT_EQ(encounter.ComputeEncounterLevel(), c.level) << what;
    EXPECT_EQ(encounter.UpdateEncounterLevel(), c.level) << what;
    if (c.lines.size() == 1) {
      EXPECT_EQ(encounter.monsters[0].EncounterLevel(), c.level) << what;
    }
  }
}

// A group rates the same however its creatures are split into lines. Worked
// from the d20 rules: two CR 1/2 creatures (an orc and a hobgoblin, or two
// orcs) are EL 1; four CR 1/4 kobolds EL 1; two kobolds and an orc are one
// CR 1 creature's worth, EL 1; twenty CR 1/10 creatures EL 3 (ten make CR 1,
// twice that is two CR 1 creatures); eight CR 1/2 creatures EL 5, as four CR 1
// creatures and one line of eight are rated; five CR 3 ogres EL 8, however
// the lines split them.
TEST_F(EncounterTest, AGroupRatesTheSameHoweverItsLinesSplitIt) {
  using Lines = std::vector<std::pair<int, int>>;  // rating index, number
  struct Case {
    std::vector<Lines> splits;
    int level;
  };
  const std::vector<Case> cases = {
      {{{{5, 2}}, {{5, 1}, {5, 1}}}, 1},
      {{{{3, 4}}, {{3, 1}, {3, 1}, {3, 1}, {3, 1}}, {{3, 2}, {3, 2}}}, 1},
      {{{{3, 2}, {5, 1}}, {{3, 1}, {5, 1}, {3, 1}}}, 1},
      {{{{0, 20}}, {{0, 10}, {0, 10}}, {{0, 5}, {0, 15}}}, 3},
      {{{{5, 8}}, {{5, 4}, {5, 4}}, {{5, 1}, {5, 3}, {5, 2}, {5, 2}}}, 5},
      {{{{8, 5}}, {{8, 1}, {8, 1}, {8, 1}, {8, 1}, {8, 1}}, {{8, 2}, {8, 3}}}, 8},
  };
  for (const Case& c : cases)
    for (const Lines& lines : c.splits) {
      EncounterData encounter;
      for (const auto& [rating, number] : lines) encounter.monsters.push_back(Line("X", rating, 1, 1, 0, number));
      EXPECT_EQ(encounter.ComputeEncounterLevel(), c.level) << ::testing::PrintToString(lines);
    }
}

TEST_F(EncounterTest, NumberAppearingRollsAndScales) {
  MonsterData line = Line("Goblin", 4, 2, 4, 1, 0);
  ScriptDice(4, {3, 2});
  EXPECT_EQ(line.RollNumberAppearing(3, 2), 9);  // (5 + 1) x 3 / 2
  EXPECT_EQ(line.number, 9);

  ScriptDice(4, {3, 2});
  EXPECT_EQ(line.RollNumberAppearing(3, 0), 6);  // no scaling without both factors

  MonsterData few = Line("Rat", 0, 1, 2, -5, 0);
  for (int roll : {1, 2}) {
    ScriptDice(2, {roll});
    EXPECT_EQ(few.RollNumberAppearing(0, 0), 1);
  }

  MonsterData table;
  table.TakeNumberAppearingRow(5);
  EXPECT_EQ(table.diceCount, 1);
  EXPECT_EQ(table.diceSides, 6);
  EXPECT_EQ(table.modifier, 3);
  table.TakeNumberAppearingRow(0);
  EXPECT_EQ(table.diceCount, 0);
  EXPECT_EQ(table.diceSides, 0);
  EXPECT_EQ(table.modifier, 1);
  EXPECT_EQ(table.RollNumberAppearing(0, 0), 1);

  // Dice from damaged data neither hang nor overflow.
  MonsterData huge = Line("Swarm", 6, INT_MAX, INT_MAX, INT_MAX, 0);
  EXPECT_EQ(huge.RollNumberAppearing(INT_MAX, 1), INT_MAX);
}

// ---- Monster lines and copies ----

TEST_F(EncounterTest, AddAndRemoveMonsterLines) {
  EncounterData encounter;
  encounter.encounterLevel = 4;
  MonsterData& added = encounter.AddNewMonster();
  EXPECT_EQ(added, Line("New Monster", 9, 1, 1, 0, 0));
  EXPECT_FALSE(encounter.RemoveMonster(1));
  EXPECT_FALSE(encounter.RemoveMonster(-1));
  EXPECT_TRUE(encounter.RemoveMonster(0));
  EXPECT_TRUE(encounter.monsters.empty());
}

TEST_F(EncounterTest, ANewEncounterHasATreasureAtItsTreasureLevel) {
  // Built over stale memory, so a level read before it is set shows up.
  alignas(EncounterData) unsigned char storage[sizeof(EncounterData)];
  std::memset(storage, 0x5A, sizeof storage);
  auto* encounter = new (storage) EncounterData();
  ASSERT_NE(encounter->treasure, nullptr);
  EXPECT_EQ(encounter->treasure->level, 1);
  EXPECT_EQ(encounter->treasureLevel, 1);
  encounter->~EncounterData();
}

TEST_F(EncounterTest, CopySharesTheTreasureAndLeavesTheCharacterListsBehind) {
  RGClimateTerrains environment;
  EncounterData original;
  original.environment = &environment;
  original.encounterLevel = 6;
  original.weight = 9;
  original.notes = "Ambush";
  original.rolled = true;
  original.monsters.push_back(Line("Orc", 6, 1, 4, 1, 3));
  RGCharList guards;
  guards.name = "Guards";
  original.characterLists.AppendList(guards);

  EncounterData copy(original);
  EXPECT_EQ(copy.treasure, original.treasure);
  EXPECT_EQ(copy.environment, &environment);
  EXPECT_EQ(copy.monsters, original.monsters);
  EXPECT_EQ(copy.encounterLevel, 6);
  EXPECT_EQ(copy.weight, 9);
  EXPECT_EQ(copy.notes, "Ambush");
  EXPECT_TRUE(copy.rolled);
  EXPECT_TRUE(copy.characterLists.Empty());

  original.treasure->findDc = 20;  // a change the copy sees
  EXPECT_EQ(copy.treasure->findDc, 20);
  copy.monsters[0].number = 7;  // the lines are the copy's own
  EXPECT_EQ(original.monsters[0].number, 3);

  EncounterData assigned;
  assigned.characterLists.AppendList(guards);
  assigned = original;
  EXPECT_EQ(assigned.treasure, original.treasure);
  EXPECT_TRUE(assigned.characterLists.Empty());
}

// ---- Rolls against the creature database ----

TEST_F(EncounterTest, RollingNumbersWithoutADatabaseDoesNothing) {
  EncounterData encounter;
  encounter.encounterLevel = 9;
  encounter.monsters.push_back(Line("Goblin", 4, 1, 6, 0, 0));
  encounter.RollMonsterNumbers(0, 0);
  EXPECT_EQ(encounter.monsters[0].number, 0);
  EXPECT_EQ(encounter.encounterLevel, 9);
}

TEST_F(EncounterTest, RollingNumbersUsesTheDatabaseAndUpdatesTheLevel) {
  source.Add("Goblin", 4);
  UseSource();
  EncounterData encounter;
  encounter.encounterLevel = 2;
  encounter.monsters.push_back(Line("Goblin", 1, 0, 0, 0, 0));   // no dice: the row of CR 1/3 at EL 2
  encounter.monsters.push_back(Line("Mystery", 6, 2, 4, 0, 0));  // unknown: left unrolled, not a goblin
  // The goblins' number, then the hit points of each goblin appearing (one d8
  // of the goblin's record, Constitution 11).
  ScriptDice(6, {3});
  ScriptDice(8, {1, 2, 3, 4, 5, 6, 7, 8});
  encounter.RollMonsterNumbers(0, 0);

  EXPECT_EQ(encounter.monsters[0], WithHitPoints(Line("Goblin", 4, 1, 6, 5, 8), {1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(encounter.monsters[1], Line("Mystery", 6, 2, 4, 0, 0));
  EXPECT_EQ(source.selected, (std::vector<std::string>{"Goblin", "Mystery"}));
  // 8 goblins of CR 1/3 (3 count as one CR 1): past two groups (6, EL 3) and
  // short of four (12, EL 5) gives EL 4; the unrolled line adds nothing.
  EXPECT_EQ(encounter.encounterLevel, 4);
}

TEST_F(EncounterTest, LinesWithoutACurrentCreatureAreSkipped) {
  UseSource();
  EncounterData encounter;
  encounter.monsters.push_back(Line("Nobody", 6, 1, 4, 0, 0));
  encounter.RollMonsterNumbers(0, 0);
  EXPECT_EQ(encounter.monsters[0].number, 0);
  EXPECT_EQ(encounter.encounterLevel, 1);
}

TEST_F(EncounterTest, PickMonsterTakesTheCreatureAndItsRow) {
  RGClimateTerrains environment;
  MonsterData line = Line("Old", 3, 2, 2, 2, 2);
  EXPECT_FALSE(line.PickMonster(nullptr, 7, &environment, true));  // no database
  EXPECT_EQ(line, Line("Old", 3, 2, 2, 2, 2));

  source.Add("Orc", 6);
  UseSource();
  source.picks = {std::nullopt, std::string("orc"), std::string("Ghost")};
  EXPECT_FALSE(line.PickMonster(nullptr, 7, &environment, true));  // Cancel
  EXPECT_EQ(line, Line("Old", 3, 2, 2, 2, 2));
  EXPECT_EQ(source.pickCaption, "Monster Selection");
  EXPECT_EQ(source.pickEnvironment, &environment);
  EXPECT_TRUE(source.pickTemplates);

  ScriptDice(6, {2});
  ScriptDice(8, {1, 2, 3, 4, 5, 6, 7});  // the hit points of the seven orcs
  EXPECT_TRUE(line.PickMonster(nullptr, 7, &environment, false));
  EXPECT_EQ(line, WithHitPoints(Line("orc", 6, 1, 6, 5, 7), {1, 2, 3, 4, 5, 6, 7}));  // CR 1 at EL 7: 1d6+5

  source.current = -1;
  EXPECT_FALSE(line.PickMonster(nullptr, 7, nullptr, false));  // an unknown name and no current creature
  EXPECT_EQ(line.name, "Ghost");
}

TEST_F(EncounterTest, TreasureIsRolledByTheFirstCreaturesFactors) {
  EncounterData encounter;
  encounter.treasurePercent = 100;
  encounter.treasureLevel = 4;
  encounter.monsters.push_back(Line("Goblin", 4, 1, 1, 0, 1));
  EncounterData copy(encounter);

  encounter.RollTreasure();  // no database: a new, empty treasure
  ASSERT_TRUE(encounter.treasure);
  EXPECT_NE(encounter.treasure, copy.treasure);
  EXPECT_EQ(encounter.treasure->level, 4);
  EXPECT_FALSE(encounter.treasure->generated);
  EXPECT_FALSE(encounter.treasureRolled);

  RGMonsterStats& goblin = source.Add("Goblin", 4);
  goblin.coinsFactor = 0;
  goblin.goodsFactor = 0;
  goblin.itemsFactor = 0;
  UseSource();
  encounter.RollTreasure();
  EXPECT_EQ(source.selected.back(), "Goblin");
  EXPECT_TRUE(encounter.treasure->generated);
  EXPECT_TRUE(encounter.treasureRolled);
  EXPECT_FALSE(encounter.treasure->rollCoins);
  EXPECT_FALSE(encounter.treasure->rollGoods);
  EXPECT_FALSE(encounter.treasure->rollItems);
  EXPECT_EQ(encounter.treasure->TotalValue(), 0);

  EncounterData empty;
  empty.treasurePercent = 100;
  empty.RollTreasure();  // no lines: the database reads its current creature again
  EXPECT_EQ(source.reloads, 1);
  EXPECT_TRUE(empty.treasureRolled);

  // A first creature the file lacks takes no other creature's factors: the goblin
  // is still current, and its "no treasure" must not pass to the hippogriff.
  EncounterData missing;
  missing.treasurePercent = 100;
  missing.treasureLevel = 4;
  missing.monsters.push_back(Line("Hippogrif", 4, 1, 1, 0, 1));
  missing.RollTreasure();
  EXPECT_EQ(source.selected.back(), "Hippogrif");
  EXPECT_FALSE(missing.treasureRolled);
  EXPECT_FALSE(missing.treasure->generated);

  source.current = -1;
  EncounterData none;
  none.treasurePercent = 100;
  none.RollTreasure();
  EXPECT_FALSE(none.treasureRolled);
}

// An encounter table entry whose treasure is "None" is met without treasure,
// whatever its creature carries; "Gear" and a percentage roll the creature's.
TEST_F(EncounterTest, AnEntryWithoutTreasureRollsNone) {
  RGMonsterStats& ogre = source.Add("Ogre", 8);
  ogre.coinsFactor = 3;
  ogre.goodsFactor = 4;
  ogre.itemsFactor = 4;
  UseSource();
  struct Case {
    int percent;
    bool treasure;
  };
  for (const Case& c : {Case{0, false}, Case{-7, false}, Case{-1, true}, Case{20, true}, Case{100, true}}) {
    EncounterData encounter;
    if (c.percent == 20) ScriptDice(100, {20});  // the chance comes up
    encounter.treasurePercent = c.percent;
    encounter.treasureLevel = 5;
    encounter.monsters.push_back(Line("Ogre", 8, 1, 1, 0, 1));
    encounter.RollTreasure();
    EXPECT_TRUE(encounter.treasureRolled) << c.percent;
    ASSERT_TRUE(encounter.treasure) << c.percent;
    EXPECT_EQ(encounter.treasure->level, 5);
    EXPECT_EQ(encounter.treasure->generated, c.treasure) << c.percent;
    if (!c.treasure) {
      EXPECT_EQ(encounter.treasure->TotalValue(), 0) << c.percent;
    }
  }
}

// An entry whose treasure is 20%, 50% or 80% has it when the percentile die
// comes up at or under the chance, and else is met without any.
TEST_F(EncounterTest, ATreasureChanceIsRolled) {
  RGMonsterStats& ogre = source.Add("Ogre", 8);
  ogre.coinsFactor = 3;
  UseSource();
  struct Case {
    int percent;
    int roll;
    bool treasure;
  };
  for (const Case& c : {Case{20, 20, true}, Case{20, 21, false}, Case{50, 1, true}, Case{50, 51, false},
                        Case{80, 80, true}, Case{80, 100, false}}) {
    EncounterData encounter;
    encounter.treasurePercent = c.percent;
    encounter.monsters.push_back(Line("Ogre", 8, 1, 1, 0, 1));
    ScriptDice(100, {c.roll});
    encounter.RollTreasure();
    EXPECT_TRUE(encounter.treasureRolled) << c.percent << " " << c.roll;
    EXPECT_EQ(encounter.treasure->generated, c.treasure) << c.percent << " " << c.roll;
  }
}

// A line just added and typed with a creature's name takes the creature's rating
// and the dice of its row at the level the line was added at; chosen figures stay.
TEST_F(EncounterTest, ALineNamedAfterACreatureTakesItsFigures) {
  source.Add("Ogre", 8);  // CR 3
  UseSource();
  EncounterData entry;
  entry.encounterLevel = 5;
  MonsterData& added = entry.AddNewMonster();
  added.name = "Ogre";
  EXPECT_TRUE(added.TakeNamedCreatureFigures());
  // CR 3 at EL 5: past 1.5 x 3, within 2 x 3, row 2, 1d3.
  EXPECT_EQ(added, Line("Ogre", 8, 1, 3, 0, 0));
  ScriptDice(3, {2});
  entry.RollMonsterNumbers(0, 0);
  EXPECT_EQ(entry.monsters[0].number, 2);
  EXPECT_EQ(entry.encounterLevel, 5);  // two ogres

  // Typed on to another creature's name ("Ogre" on the way to "Ogre Mage"), it
  // takes the other's: figures taken by name are no choice.
  source.Add("Ogre Mage", 13);  // CR 8
  added.name = "Ogre Mage";
  EXPECT_TRUE(added.TakeNamedCreatureFigures());
  // CR 8 at EL 5: one alone (the table's first row, no dice and one more).
  EXPECT_EQ(added.challengeRating, 13);
  EXPECT_EQ(added.diceCount, 0);
  EXPECT_EQ(added.diceSides, 0);
  EXPECT_EQ(added.modifier, 1);

  MonsterData unknown = entry.AddNewMonster();
  unknown.name = "Nobody";
  EXPECT_FALSE(unknown.TakeNamedCreatureFigures());
  MonsterData chosen = Line("Ogre", 6, 1, 4, 0, 0);  // read from a file: the user's figures
  EXPECT_FALSE(chosen.TakeNamedCreatureFigures());
  EXPECT_EQ(chosen, Line("Ogre", 6, 1, 4, 0, 0));

  // A number the user sets is at least one creature.
  chosen.SetNumber(0);
  EXPECT_EQ(chosen.number, 1);
  chosen.SetNumber(7);
  EXPECT_EQ(chosen.number, 7);
}

// ---- The "<encounter>" block ----

TEST_F(EncounterTest, TextBlockHasItsLinesInOrder) {
  EncounterData encounter;
  encounter.monsters.push_back(Line("Goblin", 4, 1, 6, 5, 8));
  EXPECT_EQ(Write(encounter), "<encounter>\n1 5 0 0 1\n<monsters>\nGoblin\n4 1 6 5 8\n<\\monsters>\n");
}

TEST_F(EncounterTest, TextBlockRoundTripsWithListsTreasureAndItems) {
  EncounterData encounter;
  encounter.encounterLevel = 4;
  encounter.weight = 7;
  encounter.role = 2;
  encounter.treasurePercent = 50;
  encounter.treasureLevel = 6;
  encounter.notes = "First line\r\nSecond line";
  RGCharList guards;
  guards.name = "Guards";
  guards.folder = "$p\\Characters";
  RGCharListItem ann;
  ann.path = "$p\\Characters\\Ann.xml";
  ann.name = "Ann";
  guards.AppendEntry(ann);
  encounter.characterLists.AppendList(guards);
  encounter.monsters.push_back(Line("Goblin", 4, 1, 6, 5, 8));
  encounter.monsters.push_back(Line("Orc", 6, 0, 0, 0, 0));
  encounter.treasure->level = 6;
  encounter.treasure->generated = true;
  RGCoin gem(1, "Gem", 5000);
  gem.SetAbbreviation("G");
  encounter.treasure->gems.Add(gem);
  RGMagicItem potion("Potion of Cure Light Wounds");
  potion.cost = 5000;
  encounter.treasure->items.Add(potion);

  const std::string text = Write(encounter);
  EncounterData back = Read(text);
  EXPECT_EQ(back.encounterLevel, 4);
  EXPECT_EQ(back.weight, 7);
  EXPECT_EQ(back.role, 2);
  EXPECT_EQ(back.treasurePercent, 50);
  EXPECT_EQ(back.treasureLevel, 6);
  EXPECT_EQ(back.notes, encounter.notes);
  ASSERT_EQ(back.characterLists.Count(), 1);
  EXPECT_EQ(back.characterLists.lists[0].name, "Guards");
  ASSERT_EQ(back.characterLists.lists[0].Count(), 1);
  EXPECT_EQ(back.characterLists.lists[0].entries[0].path, "$p\\Characters\\Ann.xml");
  EXPECT_EQ(back.monsters, encounter.monsters);
  EXPECT_TRUE(back.rolled);  // a line has a number
  ASSERT_TRUE(back.treasure);
  EXPECT_TRUE(back.treasure->generated);
  ASSERT_EQ(back.treasure->gems.Count(), 1);
  EXPECT_EQ(back.treasure->gems[0].UnitValue, 5000);
  ASSERT_EQ(back.treasure->items.Count(), 1);
  EXPECT_EQ(back.treasure->items[0].name, "Potion of Cure Light Wounds");
  EXPECT_EQ(back.treasure->items[0].cost, 5000);
  EXPECT_EQ(Write(back), text);
}

TEST_F(EncounterTest, NotesOfNoneOrOneCharacterAreNotWritten) {
  // One character is one character in any script: "\u00e9", "\u00bd" and "\u20ac" are one byte in Windows-1252.
  for (const char* notes : {"No Notes", "no notes", "x", "", "\u00e9", "\u00bd", "\u20ac", "\u00c9"}) {
    EncounterData encounter;
    encounter.notes = notes;
    EXPECT_EQ(Write(encounter).find("<notes>"), std::string::npos) << notes;
  }
  for (const char* notes : {"ab", "\u00e9\u00e9", "x\u00bd"}) {
    EncounterData two;
    two.notes = notes;
    EXPECT_NE(Write(two).find("<notes>\n" + std::string(notes) + "\n"), std::string::npos) << notes;
  }
}

TEST_F(EncounterTest, UngeneratedTreasureIsNotWritten) {
  EncounterData encounter;
  encounter.treasure->gems.Add(RGCoin(1, "Gem", 100));
  EXPECT_EQ(Write(encounter).find("<treasure>"), std::string::npos);
  encounter.treasure = nullptr;
  EXPECT_EQ(Write(encounter), "<encounter>\n1 5 0 0 1\n<monsters>\n<\\monsters>\n");
}

TEST_F(EncounterTest, TreasureBetweenTwoMonsterLinesKeepsBoth) {
  RGTreasure treasure(3);
  treasure.generated = true;
  treasure.artwork.Add(RGCoin(1, "Artwork", 25000));
  std::ostringstream treasureText;
  treasure.WriteText(treasureText);
  const std::string text =
      "<encounter>\n3 5 0 0 3\n<monsters>\nGoblin\n4 1 6 5 0\n" + treasureText.str() + "Orc\n6 1 1 0 2\n<\\monsters>\n";
  EncounterData back = Read(text);
  ASSERT_EQ(back.monsters.size(), 2u);
  EXPECT_EQ(back.monsters[0].name, "Goblin");
  EXPECT_EQ(back.monsters[1].name, "Orc");
  ASSERT_TRUE(back.treasure);
  EXPECT_EQ(back.treasure->level, 3);
  ASSERT_EQ(back.treasure->artwork.Count(), 1);
  EXPECT_TRUE(back.rolled);
}

TEST_F(EncounterTest, DamagedBlocksEndWithoutHarm) {
  struct Case {
    const char* text;
    std::size_t monsters;
  };
  const std::vector<Case> cases = {
      {"<encounter>\n2 5 0 0 2\n\nGoblin\n4 1 6 5 8\n", 1},                   // an empty line ends the notes phase only
      {"<encounter>\n2 5 0 0 2\n<monsters>\nGoblin\n4 1 6 5 8\n\nOrc\n", 1},  // and the monster lines
      {"<encounter>\n2 5 0 0 2\n<monsters>\nGoblin\n4 x\nOrc\n6 1 1 0 1\n", 0},
      {"<encounter>\n2 5 0 0 2\n<monsters>\nGoblin\n4 1 6 5 8", 1},  // no line end at the very end
      {"<encounter>\nx\n<monsters>\nGoblin\n4 1 6 5 8\n", 0},
      {"<encounter>\n2 5 0 0 2\n<notes>\nnever closed\n", 0},
      {"<encounter>\n", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Read(c.text).monsters.size(), c.monsters) << c.text;

  EncounterData cut =
      Read(std::string("<encounter>\n1 5 0 0 1\n<monsters>\n") + std::string(300, 'N') + "\n6 1 1 0 1\n");
  ASSERT_EQ(cut.monsters.size(), 1u);
  EXPECT_EQ(cut.monsters[0].name.size(), MonsterData::kNameWidth);
}

TEST_F(EncounterTest, LongNoteLinesSurviveTheRoundTrip) {
  EncounterData encounter;
  encounter.notes = std::string(700, 'w') + "\r\n\r\n" + std::string(600, 'v');
  EXPECT_EQ(Read(Write(encounter)).notes, encounter.notes);
}

// ---- RTF ----

TEST_F(EncounterTest, UnrolledEncounterWithoutListsWritesNothing) {
  EncounterData encounter;
  encounter.monsters.push_back(Line("Goblin", 4, 1, 6, 5, 8));
  std::string out = "kept";
  encounter.WriteRtf(out);
  EXPECT_EQ(out, "kept");
}

TEST_F(EncounterTest, RtfOfARolledEncounterAppendsEveryLine) {
  RGMonsterStats& goblin = source.Add("Goblin", 4);
  goblin.size = 3;
  goblin.creatureType = 8;
  goblin.hitDiceCode = 3;
  goblin.hitDieSize = 8;
  goblin.abilities = {11, 13, 12, 10, 9, -1};
  goblin.speed = "30 ft.";
  // The record leaves these to the creature: its own figures are printed.
  goblin.alignment = 0;
  goblin.skills = "";
  goblin.feats = "";
  source.facts = {15, "Morningstar +1 melee", "Morningstar +1 melee", "", "Darkvision", "1d8+1", std::array{3, -1, 0},
                  "LE", "Hide +6", "Alertness", "", std::nullopt};
  gConfigData->AlignmentAbbrevs = {"LG", "NG", "LE"};
  UseSource();

  EncounterData encounter;
  encounter.rolled = true;
  encounter.encounterLevel = 3;
  encounter.monsters.push_back(Line("Goblin", 4, 1, 1, 0, 2));
  encounter.monsters.push_back(Line("Nobody", 7, 1, 1, 0, 0));  // not rolled: left out
  encounter.monsters.push_back(Line("Snark", 7, 1, 1, 0, 1));
  ScriptDice(8, {5, 7});
  std::string out;
  encounter.WriteRtf(out);
  EXPECT_EQ(out,
            "Encounter Level: 3 \\par \n"
            "Goblin (2): CR 1/3; Small Humanoid; HD 1d8+1; hp 5, 7; Init +0; Spd 30 ft.; AC 15; "
            "Atks Morningstar +1 melee; Full Atks Morningstar +1 melee; SA ; SQ Darkvision; AL LE; "
            "SV Fort +3, Ref -1, Will +0; Str: 11; Dex: 13; Con: 12; Int: 10; Wis: 9; Cha: -- \\par "
            "Skills: Hide +6; Feats: Alertness \\par "
            "Snark (1)  CR: \\ 2 \\par");
  EXPECT_EQ(gConfigData->CurrentCreature, &goblin);
  EXPECT_FALSE(gConfigData->OwnsCurrentCreature);
  EXPECT_EQ(source.builds, 1);
}

// The line prints the creature's own initiative (Improved Initiative counted, as
// on its page) and its templates apart from its feats.
TEST_F(EncounterTest, RtfLineTakesThePagesInitiativeAndNamesTemplatesApart) {
  RGMonsterStats& wolf = source.Add("Wolf Skeleton", 6);
  wolf.abilities = {13, 17, -1, -1, 10, 1};  // Dex +3; the record alone knows no feat
  source.facts.initiative = 7;
  source.facts.feats = "Improved Initiative";
  source.facts.templates = "Skeleton";
  UseSource();
  EncounterData encounter;
  encounter.rolled = true;
  encounter.monsters.push_back(Line("Wolf Skeleton", 6, 1, 1, 0, 1));
  std::string out;
  encounter.WriteRtf(out);
  EXPECT_NE(out.find("; Init +7;"), std::string::npos) << out;
  EXPECT_NE(out.find("Feats: Improved Initiative; Templates: Skeleton \\par"), std::string::npos) << out;
}

// The hit points of the monsters met are rolled once, when the encounter is made
// (or at the first export of a line read from a file that kept none), and every
// export after shows the same monsters.
TEST_F(EncounterTest, HitPointsAreRolledOnceAndKept) {
  RGMonsterStats& goblin = source.Add("Goblin", 4);
  goblin.hitDiceCode = 3;  // one hit die
  goblin.hitDieSize = 8;
  goblin.abilities = {11, 13, 10, 10, 9, 6};  // Con 10: no modifier
  UseSource();
  EncounterData encounter;
  encounter.rolled = true;
  encounter.monsters.push_back(Line("Goblin", 4, 1, 1, 1, 0));  // 1d1+1: two goblins
  ScriptDice(8, {1, 5, 7});  // the d1 of the number, then a d8 for each goblin
  encounter.RollMonsterNumbers(0, 0);
  EXPECT_EQ(encounter.monsters[0].hitPoints, (std::vector<int>{5, 7}));

  // Two exports of the encounter, which must show the same monsters.
  auto exportTwice = [](EncounterData& e) {
    std::string first, second;
    e.WriteRtf(first);
    e.WriteRtf(second);
    EXPECT_EQ(second, first);
    return first;
  };
  ScriptDice(8, {1, 1});
  const std::string rtf = exportTwice(encounter);
  EXPECT_NE(rtf.find("; hp 5, 7;"), std::string::npos) << rtf;
  EXPECT_EQ(platform::ScriptedValuesLeft(), 2u);  // no die rolled again
  platform::ClearRandomScript();

  // The text block keeps no hit points: the first export rolls them, for good.
  EncounterData read = Read(Write(encounter));
  ASSERT_EQ(read.monsters.size(), 1u);
  EXPECT_TRUE(read.monsters[0].hitPoints.empty());
  read.rolled = true;
  ScriptDice(8, {3, 4});
  const std::string readRtf = exportTwice(read);
  EXPECT_NE(readRtf.find("; hp 3, 4;"), std::string::npos) << readRtf;

  // A number rolled anew is a new group with hit points of its own; a number
  // made smaller keeps the first monsters'.
  ScriptDice(8, {1, 2, 8});
  encounter.RollMonsterNumbers(0, 0);
  EXPECT_EQ(encounter.monsters[0].hitPoints, (std::vector<int>{2, 8}));
  encounter.monsters[0].number = 1;
  EXPECT_EQ(encounter.monsters[0].KeptHitPoints(goblin), std::vector<int>{2});
}

TEST_F(EncounterTest, RtfLinesNeedARolledNumberAndADatabase) {
  MonsterData line = Line("Goblin", 4, 1, 1, 0, 2);
  EXPECT_EQ(MonsterData::EncounterLineRtf(line), "");  // no database
  source.Add("Goblin", 4);
  UseSource();
  line.number = 0;
  EXPECT_EQ(MonsterData::EncounterLineRtf(line), "");
  line.number = 1;
  source.current = -1;
  source.creatures.clear();
  EXPECT_EQ(MonsterData::EncounterLineRtf(line), "Goblin (1)  CR: \\ 1/3 \\par");
}

TEST_F(EncounterTest, RtfOfDamagedCreatureRecordsStaysInBounds) {
  gConfigData->CreatureTypes.AddDefaults();
  gConfigData->CreatureTypes.Rows.push_back(RGCreatureType{.name = "Swarm"});
  struct Case {
    int type;
    int size;
    int alignment;
    const char* shown;
  };
  const std::vector<Case> cases = {
      {-1, -1, -1, " -- --;"},
      {18, 9, 0, " Colossal+ Swarm;"},
      {99, 10, 50, " -- --;"},
      {INT_MIN, INT_MAX, INT_MIN, " -- --;"},
  };
  UseSource();
  for (const Case& c : cases) {
    source.creatures.clear();
    RGMonsterStats& odd = source.Add("Odd {thing}", 4);
    odd.creatureType = c.type;
    odd.size = c.size;
    odd.alignment = c.alignment;
    odd.hitDiceCode = INT_MIN;
    odd.speed = "fast\\er";
    std::string rtf = MonsterData::EncounterLineRtf(Line("Odd {thing}", 4, 1, 1, 0, 3));
    EXPECT_NE(rtf.find(c.shown), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("; AL --;"), std::string::npos) << rtf;  // the configuration has no abbreviations
    EXPECT_EQ(rtf.rfind("Odd \\{thing\\} (3): CR 1/3;", 0), 0u) << rtf;
    EXPECT_EQ(RtfProblem(rtf, false), "") << rtf;
  }

  source.creatures.clear();
  source.Add("Horde", 6).hitDiceCode = 1;
  std::string rtf = MonsterData::EncounterLineRtf(Line("Horde", 6, 1, 1, 0, INT_MAX));
  EXPECT_LT(rtf.size(), 200000u);  // a damaged count lists a bounded number of hit points

  // A record without its creature's figures has its saves worked out, a negative
  // one signed once (Dex 3: Reflex -4), and its hit dice written as a creature's.
  source.creatures.clear();
  source.Add("Clumsy", 4).abilities = {10, 3, 10, 10, 10, 10};
  gConfigData->StatModDivisor = 2;
  gConfigData->StatModOffset = -5;
  rtf = MonsterData::EncounterLineRtf(Line("Clumsy", 4, 1, 1, 0, 1));
  EXPECT_NE(rtf.find("; SV Fort +0, Ref -4, Will +0;"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find(" HD 1d8; hp"), std::string::npos) << rtf;
}

TEST_F(EncounterTest, RtfHasNotesListsAndTreasure) {
  EncounterData encounter;
  encounter.notes = "Beware {traps}\r\nAnd pits";
  RGCharList guards;
  guards.name = "Gate {Guards}";
  guards.notes.AddText("Orders", "Hold the gate", "", true);
  encounter.characterLists.AppendList(guards);
  encounter.treasureRolled = true;
  encounter.treasure->gems.Add(RGCoin(1, "Gem", 5000));
  std::string out;
  encounter.WriteRtf(out);  // not rolled, but it has a character list
  EXPECT_EQ(out.rfind("\\b Notes: \\b0 \\par Beware \\{traps\\} \\par\nAnd pits \\par\n", 0), 0u) << out;
  EXPECT_NE(out.find("Encounter Level: 1 \\par \n\\b Gate \\{Guards\\} \\par"), std::string::npos) << out;
  EXPECT_NE(out.find("Hold the gate"), std::string::npos) << out;
  EXPECT_NE(out.find(encounter.treasure->WriteRtf()), std::string::npos) << out;
  EXPECT_EQ(RtfProblem(out, false), "") << out;

  EncounterData plain;
  plain.rolled = true;
  std::string noNotes;
  plain.WriteRtf(noNotes);
  EXPECT_EQ(noNotes, "Encounter Level: 1 \\par \n");
}

TEST_F(EncounterTest, RoleNamesAreShiftedByOne) {
  EXPECT_EQ(EncounterRoleName(-1), "None");
  EXPECT_EQ(EncounterRoleName(0), "Critter");
  EXPECT_EQ(EncounterRoleName(7), "Undead");
  EXPECT_EQ(EncounterRoleName(8), "None");
  EXPECT_EQ(EncounterRoleName(-2), "None");
  // Roles at the ends of the int range, as a damaged file gives them.
  for (const char* role : {"2147483647", "-2147483648"}) {
    const EncounterData read = Read(std::string("<encounter>\n4 7 ") + role + " 50 6\n<monsters>\n<\\monsters>\n");
    EXPECT_EQ(EncounterRoleName(read.role), "None") << role;
  }
}

}  // namespace
