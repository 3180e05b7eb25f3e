#include "creatures/creature_advancement.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "character/affect_types.h"
#include "creatures/creature_editing.h"
#include "tests/creatures/creature_fixture.h"

namespace {

class CreatureAdvancementTest : public CreatureTest {
 protected:
  static constexpr int kAnimal = 1, kGiant = 7, kHumanoid = 8, kOutsider = 12;

  static RGCreature Creature(int type, int hitDice, int challengeRating, int size = 4, std::vector<int> scores = {}) {
    RGCreature creature = MakeCreature("Creature", size, std::move(scores));
    creature.stats->creatureType = type;
    creature.stats->hitDiceCode = hitDice + 2;
    creature.stats->challengeRating = challengeRating;
    creature.race->Affects.SetOrAdd(challengeRating, "Any", kAffectChallengeRatingBase, "Racial", true);
    return creature;
  }
};

// The SRD's Table: Changes to Statistics by Size, row by row, and repeated for
// more than one size; a smaller size takes the rows back.
TEST_F(CreatureAdvancementTest, SizeChangesFollowTheTableOfChangesBySize) {
  struct Row {
    int strength, dexterity, constitution, naturalArmor;
  };
  const std::array<Row, 8> rows = {{
      {0, -2, 0, 0},  // Fine to Diminutive
      {2, -2, 0, 0},  // Diminutive to Tiny
      {4, -2, 0, 0},  // Tiny to Small
      {4, -2, 2, 0},  // Small to Medium
      {8, -2, 4, 2},  // Medium to Large
      {8, -2, 4, 3},  // Large to Huge
      {8, 0, 4, 4},   // Huge to Gargantuan
      {8, 0, 4, 5},   // Gargantuan to Colossal
  }};
  auto expect = [](int from, int to, const Row& row) {
    const SizeChange change = SizeChangeBetween(from, to);
    EXPECT_EQ(change.strength, row.strength) << from << " to " << to;
    EXPECT_EQ(change.dexterity, row.dexterity) << from << " to " << to;
    EXPECT_EQ(change.constitution, row.constitution) << from << " to " << to;
    EXPECT_EQ(change.naturalArmor, row.naturalArmor) << from << " to " << to;
  };
  for (int size = 0; size < 8; ++size) {
    const Row& row = rows[static_cast<std::size_t>(size)];
    expect(size, size + 1, row);
    expect(size + 1, size, {-row.strength, -row.dexterity, -row.constitution, -row.naturalArmor});
  }
  expect(4, 6, {16, -4, 8, 5});
  expect(0, 8, {42, -12, 18, 14});
  expect(8, 9, {0, 0, 0, 0});  // nothing is larger than Colossal
  expect(5, 5, {0, 0, 0, 0});
}

// Space and reach by size (tall and long creatures), a reach beyond the usual
// kept as far beyond it, and a swarm that reaches nowhere.
TEST_F(CreatureAdvancementTest, SpaceAndReachFollowTheSize) {
  struct Case {
    const char* text;
    int from, to;
    bool longBodied;
    const char* made;
  };
  const Case cases[] = {
      {"10 ft./10 ft.", 5, 6, false, "15 ft./15 ft."},
      {"10 ft./5 ft.", 5, 6, true, "15 ft./10 ft."},
      {"15 ft./10 ft.", 6, 4, true, "5 ft./5 ft."},
      {"5 ft./5 ft.", 4, 2, false, "2-1/2 ft./0 ft."},
      {"5 ft./5 ft.", 4, 1, true, "1 ft./0 ft."},
      {"5 ft./5 ft.", 3, 0, false, "1/2 ft./0 ft."},
      {"2-1/2 ft./0 ft.", 2, 8, true, "30 ft./20 ft."},
      {"2-1/2 ft./0 ft.", 2, 7, false, "20 ft./20 ft."},
      {"10 ft./10 ft.", 5, 9, false, "30 ft./30 ft."},  // Colossal+ as Colossal
      {"10 ft./0 ft.", 5, 6, true, "15 ft./0 ft."},
      {"15 ft./10 ft. (15 ft. with bite)", 6, 7, true, "20 ft./15 ft. (20 ft. with bite)"},
      {"10 ft./10 ft. (20 ft. with tentacle)", 5, 3, false, "5 ft./5 ft. (15 ft. with tentacle)"},
      {"varies", 4, 6, false, "varies"},
      {"10 ft./5 ft.", 5, 5, false, "10 ft./5 ft."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SpaceAndReachAt(c.text, c.from, c.to, c.longBodied), c.made) << c.text << " " << c.from << "->" << c.to;
}

// The SRD's Table: Improved Monster CR Increase, for every built-in type: +1 per
// 2 HD for dragons and outsiders, per 3 for animals, magical beasts and
// monstrous humanoids (and the older rules' beasts), per 4 for every other.
TEST_F(CreatureAdvancementTest, EachTypeAddsChallengeRatingForItsHitDice) {
  const std::array<int, 18> perType = {4, 3, 3, 4, 2, 4, 4, 4, 4, 3, 3, 4, 2, 4, 4, 4, 4, 4};
  for (int type = 0; type < 18; ++type)
    EXPECT_EQ(HitDicePerChallengeRating(type), perType[static_cast<std::size_t>(type)])
        << gConfigData->CreatureTypes.At(type)->name;
}

// The challenge rating of hit dice added, taken away and added again, and of a
// size grown to Large or larger (once); one set by hand keeps its difference.
TEST_F(CreatureAdvancementTest, TheChallengeRatingFollowsHitDiceAndSize) {
  struct Step {
    const char* what;
    std::function<void(RGCreature&)> change;
    const char* challenge;
  };
  auto hitDice = [](int count) { return [count](RGCreature& c) { ASSERT_TRUE(SetCreatureHitDice(c, count + 2)); }; };
  auto size = [](int s) { return [s](RGCreature& c) { SetCreatureSize(c, s); }; };
  auto byHand = [](int step) {
    return [step](RGCreature& c) { ASSERT_TRUE(StepCreatureNumber(c, CreatureStep::ChallengeRating, step)); };
  };
  struct Case {
    const char* what;
    RGCreature creature;
    std::vector<Step> steps;
  };
  RGCreature augmented = Creature(kOutsider, 4, 8);
  augmented.augmentedType = "Humanoid";
  const Case cases[] = {
      {"a 1-HD animal of CR 1/3", Creature(kAnimal, 1, 4),
       {{"4 HD: 1/3 and 1 more", hitDice(4), "1"},
        {"7 HD", hitDice(7), "2"},
        {"back to 1 HD", hitDice(1), "1/3"}}},
      {"a 12-HD giant of CR 8", Creature(kGiant, 12, 13, 5),
       {{"8 HD", hitDice(8), "7"},
        {"6 HD: a part of 4 adds nothing", hitDice(6), "7"},
        {"16 HD", hitDice(16), "9"},
        {"2 set by hand", byHand(2), "11"},
        {"back to 12 HD", hitDice(12), "10"}}},
      {"a Medium humanoid of CR 1", Creature(kHumanoid, 1, 6),
       {{"Small", size(3), "1"},
        {"Large", size(5), "2"},
        {"Gargantuan: once for the size", size(7), "2"},
        {"Medium", size(4), "1"}}},
      {"an outsider that was a humanoid", augmented, {{"8 HD: by the humanoid's rate", hitDice(8), "4"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RGCreature creature = c.creature;
    for (const Step& step : c.steps) {
      step.change(creature);
      EXPECT_EQ(ChallengeRatingText(creature.stats->challengeRating), step.challenge) << step.what;
      EXPECT_EQ(creature.race->Affects.GetValueOf("Any", kAffectChallengeRatingBase, "Racial"),
                creature.stats->challengeRating)
          << step.what;
    }
  }
}

// A creature of 4 HD, Medium, with bands of 5-8 HD (Medium), 9-13 HD (Large)
// and 14-16 HD (Huge): hit dice reaching a band take its size; a size chosen in
// the list stays while the hit dice move within their band.
TEST_F(CreatureAdvancementTest, HitDiceReachingABandTakeItsSize) {
  RGCreature creature = Creature(kGiant, 4, 7, 4, {10, 10, 10, 10, 10, 10});
  creature.stats->advanceSameSize = 3;
  creature.stats->advanceOneLarger = 4;
  creature.stats->advanceTwoLarger = 2;
  const std::array<int, 21> bySize = {4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6};  // 0-20 HD
  for (int hitDice = 0; hitDice <= 20; ++hitDice)
    EXPECT_EQ(AdvancementSizeFor(creature, hitDice + 2), bySize[static_cast<std::size_t>(hitDice)]) << hitDice;

  struct Step {
    int hitDice, chosenSize, size;
    const char* band;
  };
  const Step steps[] = {
      {8, -1, 4, "Medium-size (5-8)"}, {9, -1, 5, "Medium-size (5-8)"},  {10, 6, 6, "Medium-size (5-8)"},
      {13, -1, 6, "Medium-size (5-8)"}, {14, -1, 6, "Medium-size (5-8)"}, {9, -1, 5, "Medium-size (5-8)"},
      {4, -1, 4, "Medium-size (5-8)"},
  };
  for (const Step& step : steps) {
    ASSERT_TRUE(SetCreatureHitDice(creature, step.hitDice + 2));
    if (step.chosenSize >= 0) SetCreatureSize(creature, step.chosenSize);
    EXPECT_EQ(creature.stats->size, step.size) << step.hitDice << " HD";
    std::string band;
    creature.AdvancementText(0, band);
    EXPECT_EQ(band, step.band) << step.hitDice << " HD";
  }
  EXPECT_FALSE(creature.ownFigures.has_value());

  creature.stats->advanceSameSize = creature.stats->advanceOneLarger = creature.stats->advanceTwoLarger = 0;
  EXPECT_EQ(AdvancementSizeFor(creature, 30), -1);
}

// Scores are worked from the creature's own, so one that stopped at 1 on the
// way comes back whole; a score or dice edited at another size are taken as
// that size's and come back by the table from there.
TEST_F(CreatureAdvancementTest, FiguresComeBackFromTheirOwnAndKeepEdits) {
  RGCreature creature = Creature(kHumanoid, 1, 6, 3, {3, 12, 11, 10, 10, 10});
  creature.stats->faceReach = "5 ft./5 ft.";
  creature.attacks.Items = {Attack("Slam", 0, 1, 1, 4, -4, true)};
  for (int size : {1, 0, 8, 2}) SetCreatureSize(creature, size);
  EXPECT_EQ(creature.abilities[0], 1);  // 3 - 4 for Tiny stops at 1
  SetCreatureSize(creature, 3);
  EXPECT_EQ(creature.abilities[0], 3);
  EXPECT_EQ(creature.abilities[1], 12);
  EXPECT_EQ(creature.stats->faceReach, "5 ft./5 ft.");
  EXPECT_EQ(creature.attacks.Items[0].numDice * 100 + creature.attacks.Items[0].sizeDice, 104);
  EXPECT_FALSE(creature.ownFigures.has_value());

  SetCreatureSize(creature, 5);  // Large: Str 3 + 4 + 8, the slam 1d4, 1d6, 1d8
  EXPECT_EQ(creature.abilities[0], 15);
  EXPECT_EQ(creature.attacks.Items[0].numDice * 100 + creature.attacks.Items[0].sizeDice, 108);
  ASSERT_TRUE(creature.BuildCharacter(false));
  SetCreatureAbilityScore(creature, 0, 19);
  creature.attacks.Items[0].numDice = 2;
  creature.attacks.Items[0].sizeDice = 6;
  creature.stats->faceReach = "10 ft./5 ft.";
  SetCreatureSize(creature, 4);  // Medium: 19 - 8; 2d6 one row down; a long Medium creature
  EXPECT_EQ(creature.abilities[0], 11);
  EXPECT_EQ(creature.attacks.Items[0].numDice * 100 + creature.attacks.Items[0].sizeDice, 108);
  EXPECT_EQ(creature.stats->faceReach, "5 ft./5 ft.");
  SetCreatureSize(creature, 5);
  EXPECT_EQ(creature.abilities[0], 19);
  EXPECT_EQ(creature.attacks.Items[0].numDice * 100 + creature.attacks.Items[0].sizeDice, 206);
  EXPECT_EQ(creature.stats->faceReach, "10 ft./5 ft.");
}

}  // namespace
