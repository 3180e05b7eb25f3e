/*
 * Checks the natural-attack suggestions: a table of damage dice by attack name and size, and how
 * the primary, secondary, ranged and touch marks move an attack's to-hit bonus and Strength
 * modifier. Each test builds a creature from the CreatureTest fixture, runs the suggestion
 * functions on one of its attacks and compares the fields they write.
 */
#include "creatures/attack_suggestion.h"

#include <string>
#include <vector>

#include "creatures/creature.h"
#include "tests/creatures/creature_fixture.h"

namespace {

class AttackSuggestionTest : public CreatureTest {
 protected:
  // Medium-size, Strength 14 (+2) and Dexterity 18 (+4).
  RGCreature Brute() { return MakeCreature("Brute", 4, {14, 18, 10, 10, 10, 10}); }
};

TEST_F(AttackSuggestionTest, DamageDiceBySizeAndName) {
  struct Row {
    const char* name;
    int size;
    NaturalDamage damage;
  };
  // Names match regardless of case ("claw", "BITE"), and sizes outside the table, 9 and -1, give
  // all zeros.
  const std::vector<Row> rows = {
      {"Bite", 0, {0, 0, 1}},   {"claw", 0, {0, 0, 0}},  {"Gore", 0, {0, 0, 0}},    {"Slam", 0, {0, 0, 0}},
      {"Bite", 1, {1, 2, 0}},   {"Sting", 1, {0, 0, 1}}, {"Tail", 1, {0, 0, 1}},    {"Slam", 1, {0, 0, 1}},
      {"Claw", 2, {1, 2, 0}},   {"Tentacle", 2, {0, 0, 1}}, {"BITE", 3, {1, 4, 0}}, {"Tail Slap", 3, {1, 4, 0}},
      {"Fist", 3, {1, 3, 0}},   {"Bite", 4, {1, 6, 0}},  {"Claw", 4, {1, 4, 0}},    {"Bite", 6, {2, 6, 0}},
      {"Tail Whip", 7, {2, 8, 0}}, {"Bite", 8, {4, 6, 0}}, {"Slam", 8, {2, 8, 0}}, {"Bite", 9, {0, 0, 0}},
      {"Bite", -1, {0, 0, 0}},
  };
  for (const Row& row : rows)
    EXPECT_EQ(NaturalDamageBySize(row.name, row.size), row.damage) << row.name << " size " << row.size;
}

TEST_F(AttackSuggestionTest, SuggestedBiteOfAMediumCreature) {
  RGCreature creature = Brute();
  creature.attacks.Items.emplace_back("New Attack");
  RGCreatureAttack& bite = creature.attacks.Items[0];
  bite.primary = 1;
  SuggestAttack(creature, bite, "Bite");
  EXPECT_EQ(bite.name, "Bite");
  EXPECT_EQ(bite.plural, "Bites");
  EXPECT_EQ(bite.numDice, 1);
  EXPECT_EQ(bite.sizeDice, 6);
  EXPECT_EQ(bite.modifier, 3);  // its only natural weapon: half again Str +2
  // Kept so the secondary and ranged cases are checked against the primary bonus rather than a
  // fixed figure.
  const int primaryBonus = bite.bonus;

  // A secondary attack: -5 to hit and half the Strength to damage.
  bite.primary = 0;
  // After a mark changes, both functions run again; the secondary modifier 1 is half of Str +2,
  // rounded down.
  SuggestAttackBonus(creature, bite);
  SuggestDamage(creature, bite);
  EXPECT_EQ(bite.bonus, primaryBonus - 5);
  EXPECT_EQ(bite.modifier, 1);
  // Ranged: Dexterity to hit, no Strength to damage.
  bite.primary = 1;
  bite.ranged = 1;
  SuggestAttackBonus(creature, bite);
  SuggestDamage(creature, bite);
  // Dex +4 replaces Str +2, so the bonus rises by 2.
  EXPECT_EQ(bite.bonus, primaryBonus + 2);
  EXPECT_EQ(bite.modifier, 0);

  // Beside two secondary claws the bite adds all of Str +2, each claw half of
  // it; a touch adds none.
  bite.ranged = 0;
  creature.attacks.Items.push_back(Attack("Claw", 0, 2, 1, 4, 0, false, "Claws"));
  // The reference is taken again because push_back may have moved the vector's items, which would
  // leave bite dangling.
  RGCreatureAttack& bite2 = creature.attacks.Items[0];
  SuggestDamage(creature, bite2);
  EXPECT_EQ(bite2.modifier, 2);
  SuggestDamage(creature, creature.attacks.Items[1]);
  EXPECT_EQ(creature.attacks.Items[1].modifier, 1);
  creature.attacks.Items[0].touch = 1;
  SuggestDamage(creature, creature.attacks.Items[0]);
  EXPECT_EQ(creature.attacks.Items[0].modifier, 0);

  // Tiny: a claw is 1d2, an unknown name one point.
  RGCreature tiny = MakeCreature("Imp", 2);
  // Setting the race size makes SuggestDamage use the size-2 row, whatever MakeCreature gave.
  tiny.race->Size = 2;
  RGCreatureAttack claw("Claw");
  SuggestDamage(tiny, claw);
  EXPECT_EQ(claw.numDice, 1);
  EXPECT_EQ(claw.sizeDice, 2);
  RGCreatureAttack odd("Wing Buffet");
  SuggestDamage(tiny, odd);
  EXPECT_EQ(odd.numDice, 0);
  EXPECT_EQ(odd.modifier, 1);

  // With an empty name SuggestDamage returns false and leaves the dice as they were.
  RGCreatureAttack unnamed("");
  unnamed.numDice = 3;
  EXPECT_FALSE(SuggestDamage(tiny, unnamed));
  EXPECT_EQ(unnamed.numDice, 3);
}

TEST_F(AttackSuggestionTest, MarksMoveTheBonusAndBack) {
  RGCreature creature = Brute();
  RGCreatureAttack attack("Claw");
  attack.bonus = 3;
  // Marking primary adds 5 (3 to 8), and clearing it takes the 5 back off.
  SetAttackPrimary(creature, attack, true);
  EXPECT_EQ(attack.bonus, 8);
  SetAttackPrimary(creature, attack, false);
  EXPECT_EQ(attack.bonus, 3);
  // Ranged swaps Str +2 for Dex +4: 3 - 2 + 4 = 5.
  SetAttackRanged(creature, attack, true);
  EXPECT_EQ(attack.bonus, 5);  // -2 Strength, +4 Dexterity
  EXPECT_EQ(attack.ranged, 1);
  SetAttackRanged(creature, attack, false);
  EXPECT_EQ(attack.bonus, 3);
}

}  // namespace
