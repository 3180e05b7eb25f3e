// What the attacks page suggests for a shipped creature that fights with
// weapons: the weapon's own attack bonus and damage, not the natural attack
// table's.
#include <string>

#include "creatures/attack_suggestion.h"
#include "creatures/creature.h"
#include "tests/xmldata/shipped_creatures_fixture.h"

class ShippedAttackSuggestionsTest : public ShippedCreaturesFixture {};

// The ogre: Large giant of 4 HD, base attack +3, Dexterity 8, Weapon Focus
// (greatclub). Greatclub in two hands: 3 + Str - 1 + 1, damage 2d8 + 1.5 x Str;
// thrown javelin: 3 - 1 - 1, damage 1d8 + Str.
TEST_F(ShippedAttackSuggestionsTest, AnOgresWeaponsFollowItsStrength) {
  struct Case {
    int strength;
    int club, clubDamage, javelin, javelinDamage;
  };
  const Case cases[] = {
      {21, 8, 7, 1, 5},    // Str +5: 5 x 1.5 = 7.5
      {25, 10, 10, 1, 7},  // Str +7: 7 x 1.5 = 10.5
  };
  auto expectSuggested = [](RGCreature& ogre, const char* name, int bonus, int dice, int sides, int modifier) {
    RGCreatureAttack& attack = ogre.attacks.Items[static_cast<std::size_t>(ogre.attacks.FindByName(name))];
    ASSERT_TRUE(SuggestAttackBonus(ogre, attack));
    ASSERT_TRUE(SuggestDamage(ogre, attack));
    EXPECT_EQ(attack.bonus, bonus) << name;
    EXPECT_EQ(attack.numDice, dice) << name;
    EXPECT_EQ(attack.sizeDice, sides) << name;
    EXPECT_EQ(attack.modifier, modifier) << name;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.strength);
    RGCreature& ogre = Select("Ogre");
    ogre.abilities[0] = c.strength;
    expectSuggested(ogre, "Greatclub", c.club, 2, 8, c.clubDamage);
    expectSuggested(ogre, "Javelin", c.javelin, 1, 8, c.javelinDamage);
  }
  // A weapon without dice takes its own, sized for the creature: a greatclub's
  // 1d10 is 2d8 at Large. Held as a secondary attack it hits 5 lower and adds
  // half of Str +5.
  RGCreature& ogre = Select("Ogre");
  RGCreatureAttack& club = ogre.attacks.Items[static_cast<std::size_t>(ogre.attacks.FindByName("Greatclub"))];
  club.numDice = -1;
  club.sizeDice = -1;
  club.primary = 0;
  ASSERT_TRUE(SuggestAttackBonus(ogre, club));
  ASSERT_TRUE(SuggestDamage(ogre, club));
  EXPECT_EQ(club.bonus, 3);
  EXPECT_EQ(club.numDice, 2);
  EXPECT_EQ(club.sizeDice, 8);
  EXPECT_EQ(club.modifier, 2);
}
