// Swarms and lycanthropes of the shipped creature file, read as the program
// reads it: their figures as the d20 rules work them out, their attack lines,
// and what their kind asks of every form or swarm.
#include <string>
#include <utility>

#include "character/character.h"
#include "creatures/creature.h"
#include "creatures/monster_stats.h"
#include "tests/xmldata/shipped_creatures_fixture.h"

class ShippedSwarmsAndLycanthropesTest : public ShippedCreaturesFixture {};

// Armour class 10 + size + Dexterity + natural + armour + shield; grapple base
// attack + Strength + the grapple size modifier (a swarm's "cannot grapple" has no
// figure of its own, so its grapple is worked the same way); saves the base of its
// type or class and animal + ability + feats. A lycanthrope adds its animal's hit
// dice, base attack and base saves to its human's, its natural armour rises by 2,
// and its animal and hybrid forms take the animal's Strength, Dexterity and
// Constitution gains; the human's dice count the human's Constitution and the
// animal's dice the animal form's, in every form.
TEST_F(ShippedSwarmsAndLycanthropesTest, FiguresFollowTheRules) {
  const CreatureRulesFigures cases[] = {
      // Diminutive animal, 3 HD, Str 3 Dex 15 Con 10 Wis 14, Lightning Reflexes:
      // 10 + 4 + 2; 2 - 4 - 12; Fort 3, Ref 3 + 2 + 2, Will 1 + 2.
      {"Bat Swarm", "3d8", "2", 1, 16, 16, -14, {3, 7, 3}, "--"},
      // Tiny animal, 4 HD, Str 2 Dex 15 Wis 12: 10 + 2 + 2; 3 - 4 - 8; Fort 4, Ref 4 + 2, Will 1 + 1.
      {"Rat Swarm", "4d8", "2", 2, 14, 14, -9, {4, 6, 2}, "--"},
      // Diminutive vermin, 9 HD, Str 1 Dex 19 Con 8: 10 + 4 + 4; 6 - 5 - 12; Fort 6 - 1, Ref 3 + 4, Will 3.
      {"Centipede Swarm", "9d8-9", "4", 1, 18, 18, -11, {5, 7, 3}, "--"},
      // Diminutive vermin, 2 HD, Str 1 Dex 17 Con 10 Wis 10: 10 + 4 + 3; 1 - 5 - 12;
      // Fort 3, Ref 0 + 3, Will 0.
      {"Spider Swarm", "2d8", "1", 1, 17, 17, -16, {3, 3, 0}, "--"},
      // Diminutive magical beast, 12 HD, Str 1 Dex 22 Con 14 Wis 13, Iron Will: 10 + 4 + 6;
      // 12 - 5 - 12; Fort 8 + 2, Ref 8 + 6, Will 4 + 1 + 2; 12 x 2 + 3 for Toughness.
      {"Hellwasp Swarm", "12d10+27", "8", 1, 20, 20, -5, {10, 14, 7}, "--"},
      // 1st-level warrior and 2 HD wolf, Str 13 Dex 11 Con 12 Wis 11, chain shirt and light
      // shield, Iron Will: 10 + 2 + 4 + 1; 1 + 1 + 1; Fort 2 + 3 + 1, Ref 0 + 3, Will 0 + 2;
      // the warrior die at Con 12 and the wolf's two at the wolf form's Con 16: 1 + 2 x 3.
      {"Werewolf (Human Form)", "3d8+7", "3", 4, 17, 10, 3, {6, 3, 2}, "+3"},
      // Wolf form: Str 15 Dex 15 Con 16, natural 2 + 2: 10 + 2 + 4; 2 + 2; Fort 5 + 3, Ref 3 + 2.
      {"Werewolf (Wolf Form)", "3d8+7", "3", 4, 16, 12, 4, {8, 5, 2}, "+3"},
      // Warrior and 1 HD dire rat, Small: Str 13 Dex 17 Con 14, natural 1 + 2: 10 + 1 + 3 + 3;
      // 1 + 1 - 4; Fort 2 + 2 + 2, Ref 2 + 3, Will 2 + 2; hit dice 1 + 2.
      {"Wererat (Dire Rat Form)", "2d8+3", "2", 3, 17, 14, -2, {6, 5, 4}, "+3"},
      // Warrior and 6 HD brown bear, Large: Str 29 Dex 13 Con 20, natural 5 + 2: 10 - 1 + 1 + 7;
      // 5 + 9 + 4; Fort 2 + 5 + 5, Ref 5 + 1, Will 2 + 2; hit dice 1 + 6 x 5.
      {"Werebear (Brown Bear Form)", "7d8+31", "5", 5, 17, 10, 18, {12, 6, 4}, "+3"},
      // 10th-level fighter (base attack 10; Fort 7, Ref 3, Will 3) and 6 HD dire wolf (4; 5, 5, 5: a
      // dire animal's three saves are all good),
      // Str 18 Dex 14 Con 14 Wis 12, natural 2 + 1 for Improved Natural Armor, a +2 chain shirt
      // (4 + 2), a +3 heavy steel shield (2 + 3), +2 resistance on every save, Iron Will:
      // 10 + 2 + 3 + 6 + 5; touch passes by armour and shield, enhancements and all: 10 + 2;
      // 14 + 4; Fort 12 + 2 + 2, Ref 8 + 2 + 2, Will 8 + 1 + 2 + 2. Ten d10 at Con 14
      // (55 + 20) and six d8 at the dire wolf form's Con 20 (27 + 30) average 132: 16d8 (72) + 60.
      {"Werewolf Lord (Human Form)", "16d8+60", "14", 4, 26, 12, 18, {16, 12, 13}, "+3"},
      // Hybrid form, Large: Str 32 Dex 18 Con 20, natural 3 + 2 + 1: 10 - 1 + 4 + 6; 14 + 11 + 4;
      // Fort 12 + 5, Ref 8 + 4, Will 8 + 1 + 2.
      {"Werewolf Lord (Hybrid Form)", "16d8+60", "14", 5, 19, 13, 29, {17, 12, 11}, "+3"},
  };
  for (const CreatureRulesFigures& c : cases) ExpectRulesFigures(c);
  // The lord's statblock shows the rules' touch armour class: 10 + Dexterity 2.
  Select("Werewolf Lord (Human Form)");
  xmlNode* armorClass = ChildElementNamed(ChildElementNamed(db_->CurrentElement(), "Creature-Stats"), "Armor-Class");
  EXPECT_EQ(XmlNodeText(ChildElementNamed(armorClass, "Touch")), "12");
}

// A swarm deals its damage to all in its space without an attack roll: its line
// names the damage alone, by its hit dice (1d6 up to 5 HD, 2d6 to 10, 3d6 to 15).
// The others: base attack + Strength (Dexterity at range or with Weapon Finesse)
// + size + Weapon Focus; a secondary natural attack -5 and half Strength to
// damage, a lone one one and a half times Strength.
TEST_F(ShippedSwarmsAndLycanthropesTest, AttackLinesFollowTheRules) {
  const std::pair<const char*, const char*> lines[] = {
      {"Spider Swarm", "Swarm (1d6 plus poison)"},
      {"Locust Swarm", "Swarm (2d6)"},
      {"Hellwasp Swarm", "Swarm (3d6 plus poison)"},
      // Claws 2 + 2; bite 2 + 2 - 5 + 1, half of Str +2.
      {"Werewolf (Hybrid Form)", "2 Claws +4 melee (1d4+2), Bite +0 melee (1d6+1)"},
      // Rapier through Weapon Finesse 1 + 3; bite 1 + 3 - 5, half of Str +1 is nothing;
      // crossbow 1 + 3 without Strength.
      {"Wererat (Hybrid Form)", "Rapier +4 melee (1d6+1), Bite -1 melee (1d6) or Light Crossbow +4 ranged (1d8)"},
      // Claws 5 + 9 - 1; bite 13 - 2 with Multiattack, half of Str +9.
      {"Werebear (Brown Bear Form)", "2 Claws +13 melee (1d8+9), Bite +11 melee (2d6+4)"},
      // Lone bite 14 + 11 - 1 + 1 for Weapon Focus, one and a half times Str +11; Improved
      // Natural Attack makes a Large wolf's 1d8 bite 2d6.
      {"Werewolf Lord (Dire Wolf Form)", "Bite +25 melee (2d6+16)"},
      // +2 bastard sword 14 + 4 + 1 + 2, damage Str 4 + Weapon Specialization 2 + 2; masterwork
      // composite longbow (+4 Str) 14 + 2 + 1, damage its mighty 4.
      {"Werewolf Lord (Human Form)", "Bastard Sword +21/+16/+11 melee (1d10+8) or Composite Longbow +17/+12/+7 ranged (1d8+4)"},
      // Claws 5 + 7 - 1; bite 5 + 7 - 1 - 5, half of Str +7.
      {"Weretiger (Tiger Form)", "2 Claws +11 melee (1d8+7), Bite +6 melee (2d6+3)"},
  };
  for (const auto& [name, line] : lines) EXPECT_EQ(Select(name).fullAttackString, line) << name;
  EXPECT_EQ(Select("Rat Swarm").attackString, "Swarm (1d6 plus disease)");
}

// What makes a swarm a swarm rides on its sub-type and its special qualities: the
// rules it follows (no grapple, no flanking, whole-space damage) and how weapons
// hurt it. Its attack line stays the damage alone when the creature is written back.
TEST_F(ShippedSwarmsAndLycanthropesTest, SwarmsKeepTheirSwarmRules) {
  const std::pair<const char*, const char*> swarms[] = {
      {"Bat Swarm", "Half damage from slashing and piercing"},
      {"Rat Swarm", "Half damage from slashing and piercing"},
      {"Centipede Swarm", "Immune to weapon damage"},
      {"Spider Swarm", "Immune to weapon damage"},
      {"Locust Swarm", "Immune to weapon damage"},
      {"Hellwasp Swarm", "Immune to weapon damage"},
  };
  for (const auto& [name, weapons] : swarms) {
    SCOPED_TRACE(name);
    RGCreature& swarm = Select(name);
    EXPECT_NE(swarm.subType.find("Swarm"), std::string::npos);
    ASSERT_NE(swarm.race, nullptr);
    EXPECT_GE(swarm.race->Features.FindByName("Swarm traits"), 0);
    EXPECT_GE(swarm.race->Features.FindByName(weapons), 0);
    EXPECT_GE(swarm.race->Features.FindByName("Distraction"), 0);
  }

  Select("Centipede Swarm").changed = 1;
  db_->CommitCurrent();
  EXPECT_EQ(Select("Centipede Swarm").attackString, "Swarm (2d6 plus poison)");
}

// A lycanthrope changes shape, not its dice or its mind: every form keeps the hit
// dice and their average, base attack, challenge rating, level adjustment and Will
// save of the others (the lord's human form adds the +2 resistance it wears); only
// the animal and hybrid forms shrug off all but silver.
TEST_F(ShippedSwarmsAndLycanthropesTest, LycanthropeFormsShareWhatShapeDoesNotChange) {
  struct Forms {
    const char* human;
    const char* animal;
    const char* hybrid;
    int hitDice, averageHitPoints, baseAttack, will, humanWill;
  };
  const Forms cases[] = {
      {"Werewolf (Human Form)", "Werewolf (Wolf Form)", "Werewolf (Hybrid Form)", 3, 20, 2, 2, 2},
      {"Wererat (Human Form)", "Wererat (Dire Rat Form)", "Wererat (Hybrid Form)", 2, 12, 1, 4, 4},
      {"Werebear (Human Form)", "Werebear (Brown Bear Form)", "Werebear (Hybrid Form)", 7, 62, 5, 4, 4},
      {"Wereboar (Human Form)", "Wereboar (Boar Form)", "Wereboar (Hybrid Form)", 4, 34, 3, 3, 3},
      {"Weretiger (Human Form)", "Weretiger (Tiger Form)", "Weretiger (Hybrid Form)", 7, 50, 5, 4, 4},
      {"Werewolf Lord (Human Form)", "Werewolf Lord (Dire Wolf Form)", "Werewolf Lord (Hybrid Form)", 16, 132, 14,
       11, 13},
  };
  for (const Forms& c : cases) {
    SCOPED_TRACE(c.human);
    std::string challenge;
    for (const char* name : {c.human, c.animal, c.hybrid}) {
      SCOPED_TRACE(name);
      ASSERT_TRUE(db_->SelectByName(name));
      RGCreature& form = *db_->CurrentCreature();
      ASSERT_EQ(form.BuildCharacter(false), 1);
      EXPECT_EQ(form.stats->HitDiceCount(), c.hitDice);
      EXPECT_EQ(form.stats->AverageHitPoints(), c.averageHitPoints);
      EXPECT_EQ(form.characterPtr->GetBaseAttack(), c.baseAttack);
      // Iron Will is a lycanthrope's bonus feat.
      EXPECT_EQ(form.characterPtr->GetSave(2) + 2, name == c.human ? c.humanWill : c.will);
      std::string text;
      form.LevelAdjustmentText(text);
      EXPECT_EQ(text, "+3");
      if (challenge.empty()) challenge = ChallengeRatingText(form.stats->challengeRating);
      EXPECT_EQ(ChallengeRatingText(form.stats->challengeRating), challenge);
      const bool silverOnly = form.race->Features.FindByName("Damage reduction 10/silver") >= 0;
      EXPECT_EQ(silverOnly, name != c.human);
    }
  }
}
