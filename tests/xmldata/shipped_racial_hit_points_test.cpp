// Every shipped creature's racial hit dice, rolled once and worked again as its
// Constitution changes: each die gives its roll with the modifier the creature
// has now, and at least 1, as a class level's die does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "character/character.h"
#include "platform/random.h"
#include "tests/support/shipped_rules.h"
#include "tests/xmldata/shipped_creatures_fixture.h"

namespace {

constexpr int kLacking = -1;  // no Constitution score

// The Constitution modifier the character has with `score`, written plainly:
// (score - 10) / 2 rounded down, with the score as its affects leave it; none
// without a score, or for a creature that lacks the ability (undead, constructs).
int PlainModifier(character& c, int score) {
  if (score < 0 || c.LacksAbility(kConstitution)) return 0;
  const int shown = c.GetAbilityScore(kConstitution, true);
  return shown >= 10 ? (shown - 10) / 2 : -((11 - shown) / 2);
}

// The racial hit points the rolls give at a modifier: each die's roll with the
// modifier, at least 1 a die.
int ByTheRule(const std::vector<int>& rolls, int modifier) {
  int total = 0;
  for (const int roll : rolls) total += std::max(1, roll + modifier);
  return total;
}

class ShippedRacialHitPointsTest : public ShippedCreaturesFixture {
 protected:
  // A character of the creature's race without class levels, its racial dice rolled as `rolls` give (the die
  // faces) or from the seed when none are given.
  character Rolled(const std::string& name, const std::vector<int>& rolls, unsigned seed) {
    EXPECT_TRUE(db_->SelectByName(name)) << name;
    const RGCreature* creature = db_->CurrentCreature();
    if (!creature || !creature->race) return character(name);
    platform::SeedRandom(seed);
    if (!rolls.empty()) return ShippedCreature(*creature->race, 10, rolls);
    character c(name);
    for (int i = 0; i < c.AbilityCount(); ++i) c.SetAbilityScore(i, 10);
    c.SetRace(*creature->race);
    return c;
  }

  // The hit points at a new Constitution score, as the main page's spinner works them.
  static int AtConstitution(character& c, int score) {
    c.SetAbilityScore(kConstitution, score);
    c.HitPoints = c.CalcHitPoints(c.GetAbilityModifier(kConstitution, true));
    return c.HitPoints;
  }
};

// Worked by hand: an owlbear's 5d10 rolling 1, 10, 5, 1 and 10 has 27 at
// Constitution 10; at 3 (-4) each die gives at least 1: 1 + 6 + 1 + 1 + 6 = 15,
// and at 10 again the 27 it rolled. An aboleth's 8d8 rolling 1, 8, 1, 8, 4, 1,
// 8 and 4 has 35 at 10 and 30 at 8 (-1): three 1s stay 1, the rest lose 1
// (7 + 7 + 3 + 7 + 3), and 17 at 3 (1 + 4 + 1 + 4 + 1 + 1 + 4 + 1). At 1 (-5)
// the owlbear's dice give 1 + 5 + 1 + 1 + 5; without a score they give their rolls.
TEST_F(ShippedRacialHitPointsTest, EachDieGivesItsRollWithTheModifierAndAtLeastOne) {
  const struct {
    const char* name;
    std::vector<int> rolls;
    std::vector<std::pair<int, int>> hitPointsAt;  // Constitution score, hit points
  } cases[] = {
      {"Owlbear", {1, 10, 5, 1, 10}, {{10, 27}, {3, 15}, {10, 27}, {1, 13}, {kLacking, 27}, {12, 32}}},
      {"Aboleth", {1, 8, 1, 8, 4, 1, 8, 4}, {{10, 35}, {8, 30}, {3, 17}, {10, 35}}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    character c = Rolled(k.name, k.rolls, 1);
    ASSERT_EQ(c.RaceHitDieRolls, k.rolls);
    for (const auto& [score, hitPoints] : k.hitPointsAt) EXPECT_EQ(AtConstitution(c, score), hitPoints) << score;
  }

  // Every shipped creature, rolled from a seed at the Constitution its race
  // gives, then worked at scores from 1 to 30 and without one.
  const std::vector<int> scores = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 15, 19, 30, kLacking, 3, 10};
  int creatures = 0;
  unsigned seed = 0;
  for (const std::string& name : AllCreatureNames()) {
    SCOPED_TRACE(name);
    character c = Rolled(name, {}, ++seed);
    const std::vector<int> rolls = c.RaceHitDieRolls;
    ASSERT_EQ(static_cast<int>(rolls.size()), c.GetRaceHitDice());
    for (const int roll : rolls) ASSERT_TRUE(roll >= 1 && roll <= c.GetRacialHitDie()) << roll;
    ++creatures;
    // The racial part of the hit points (a construct's bonus and a lycanthrope's class levels add to it).
    for (const int score : scores) {
      AtConstitution(c, score);
      EXPECT_EQ(c.RaceHitPoints, ByTheRule(rolls, PlainModifier(c, score))) << "Constitution " << score;
    }
  }
  EXPECT_GT(creatures, 500);
}

}  // namespace
