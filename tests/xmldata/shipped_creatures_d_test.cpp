// Creatures of the later letters above challenge rating 3 in the shipped
// creature file, read as the program reads it: their figures as the d20 rules
// work them out, their attack lines and their advancement bands.
#include <array>
#include <string>
#include <utility>

#include "creatures/creature.h"
#include "tests/xmldata/shipped_creatures_fixture.h"

class ShippedCreaturesLateLettersTest : public ShippedCreaturesFixture {};

// Hit dice with the Constitution modifier once per die (none for undead) and 3
// for each Toughness; armour class 10 + size + Dexterity + natural +
// deflection + shield; grapple base attack + Strength + the grapple size
// modifier; saves the type's base (good HD/2 + 2, poor HD/3) + ability + feats.
TEST_F(ShippedCreaturesLateLettersTest, FiguresFollowTheRules) {
  const CreatureRulesFigures cases[] = {
      // Large magical beast, 7 HD, Str 23 Dex 12 Con 17 Wis 17, natural +10, Iron Will and
      // Lightning Reflexes: 10 - 1 + 1 + 10; 7 + 6 + 4; Fort 5 + 3, Ref 5 + 1 + 2, Will 2 + 3 + 2.
      {"Lammasu", "7d10+21", "8", 5, 20, 10, 17, {8, 8, 7}, "+5"},
      // Huge animal, 16 HD, Str 30 Dex 9 Con 25 Wis 12, natural +11, Great Fortitude:
      // 10 - 2 - 1 + 11; 12 + 10 + 8; Fort 10 + 7 + 2, Ref 10 - 1, Will 5 + 1.
      {"Triceratops", "16d8+124", "9", 6, 18, 7, 30, {19, 9, 6}, "--"},
      // Large magical beast, 10 HD, Str 19 Dex 13 Con 17 Wis 16, natural +14, Iron Will.
      {"Roper", "10d10+30", "12", 5, 24, 10, 18, {10, 8, 8}, "--"},
      // Small aberration, 9 HD, Str 1 Dex 29 Con 10 Wis 16, deflection +9 (in touch AC too):
      // 10 + 1 + 9 + 9; 6 - 5 - 4; Fort 3, Ref 3 + 9, Will 6 + 3.
      {"Will-O'-Wisp", "9d8", "6", 3, 29, 29, -3, {3, 12, 9}, "--"},
      // Large dragon, 7 HD, Str 19 Dex 12 Con 15 Wis 12, natural +8: all saves good, 5.
      {"Wyvern", "7d12+14", "6", 5, 18, 10, 15, {7, 6, 6}, "--"},
      // Colossal magical beast, 48 HD, Str 45 Dex 16 Con 35 Wis 14, natural +30, Iron Will:
      // 10 - 8 + 3 + 30; 48 + 17 + 16; Fort 26 + 12, Ref 26 + 3, Will 16 + 2 + 2.
      {"Tarrasque", "48d10+594", "20", 8, 35, 5, 81, {38, 29, 20}, "--"},
      // Medium monstrous humanoid, 6 HD, Str 10 Dex 15 Con 12 Wis 13, natural +3:
      // 10 + 2 + 3; 6 + 0; Fort 2 + 1, Ref 5 + 2, Will 5 + 1.
      {"Medusa", "6d8+6", "7", 4, 15, 12, 6, {3, 7, 6}, "--"},
      // Huge skeleton, 12 HD, Str 21 Dex 17, natural +3: 10 - 2 + 3 + 3; 6 + 5 + 8; no Con.
      // A skeleton of 12 to 14 hit dice is challenge rating 6.
      {"Megaraptor Skeleton", "12d12", "6", 6, 14, 11, 19, {4, 7, 8}, "--"},
      // Huge animal, 9 HD, Str 27 Dex 15 Con 21 Wis 14, natural +6: 6 + 8 + 8.
      {"Orca Whale", "9d8+48", "5", 6, 16, 10, 22, {11, 8, 5}, "--"},
      // Large outsider, 10 HD, Str 23 Dex 15 Con 25 Wis 16, natural +11: 10 - 1 + 2 + 11;
      // 10 + 6 + 4; all saves good, 7: Fort 7 + 7, Ref 7 + 2, Will 7 + 3.
      {"Vrock", "10d8+70", "9", 5, 22, 11, 20, {14, 9, 10}, "+8"},
      // Large outsider, 22 HD, Str 28 Dex 20 Con 20 Wis 25, natural +21: 10 - 1 + 5 + 21;
      // 22 + 9 + 4; all saves good, 13: Fort 13 + 5, Ref 13 + 5, Will 13 + 7.
      {"Solar", "22d8+110", "23", 5, 35, 14, 35, {18, 18, 20}, "--"},
  };
  for (const CreatureRulesFigures& c : cases) ExpectRulesFigures(c);
}

// Attack bonus: base attack + Strength (Dexterity at range or with Weapon
// Finesse) + size; a secondary attack -5, or -2 with Multiattack. Damage adds
// Strength, one and a half times for a lone natural attack, half for a secondary.
TEST_F(ShippedCreaturesLateLettersTest, AttackLinesFollowTheRules) {
  const std::pair<const char*, const char*> lines[] = {
      // Claws 10 + 6 - 1; bite and talons 15 - 2 (Multiattack), half of Str +6.
      {"Vrock", "2 Claws +15 melee (2d6+6), Bite +13 melee (1d8+3), 2 Talons +13 melee (1d6+3)"},
      // 48 + 17 - 8; the others 57 - 5, half of Str +17.
      {"Tarrasque",
       "Bite +57 melee (4d8+17), 2 Horns +52 melee (1d10+8), 2 Claws +52 melee (1d12+8), Tail slap +52 melee (3d8+8)"},
      // Lone bite: 6 + 8 - 2, one and a half times Str +8.
      {"Orca Whale", "Bite +12 melee (2d6+12)"},
      // Talons 6 + 5 - 1; foreclaws and bite 10 - 5 (no Multiattack), half of Str +5.
      {"Megaraptor", "Talons +9 melee (2d8+5), 2 Foreclaws +4 melee (1d4+2), Bite +4 melee (2d6+2)"},
      // Shock through Weapon Finesse: 6 + 9 + 1, electricity only.
      {"Will-O'-Wisp", "Shock +16 touch (2d8)"},
      // A magic greatsword in two hands: 22 + 9 - 1 + 5, Str x1.5 + 5; or the slam alone at
      // full bonus, 22 + 9 - 1, Str x1.5; or the bow 22 + 5 - 1 + 2 with its Strength rating +5.
      {"Solar",
       "Dancing greatsword +35/+30/+25/+20 melee (3d6+18) or Slam +30 melee (2d8+13) or Composite Longbow +28/+23/+18/+13 ranged (2d6+7)"},
  };
  for (const auto& [name, line] : lines) EXPECT_EQ(Select(name).fullAttackString, line) << name;
  // Each secondary attack made alone: 7 + 4 - 1, all of Str +4.
  EXPECT_EQ(Select("Wyvern").attackString,
            "Sting +10 melee (1d6+4) or Bite +10 melee (2d8+4) or Wing +10 melee (1d8+4) or Talon +10 melee (2d6+4)");
}

// Bands as the reader shows them: the first from one die above the creature's own.
TEST_F(ShippedCreaturesLateLettersTest, AdvancementBandsShowTheRulesHitDice) {
  const AdvancementBandsOfThree cases[] = {
      {"Lammasu", {"Large (8-10)", "Huge (11-21)", "--"}},
      {"Triceratops", {"Huge (17-32)", "Gargantuan (33-48)", "--"}},
      {"Shadow Mastiff", {"Medium-size (5-6)", "Large (7-12)", "--"}},
      // 7 HD Large: the rules' first band is one size up, 8-10 HD (Huge).
      {"Wyvern", {"--", "Huge (8-10)", "Gargantuan (11-21)"}},
      // Advances by character class only.
      {"Medusa", {"--", "--", "--"}},
  };
  for (const AdvancementBandsOfThree& c : cases) ExpectAllAdvancementBands(c);
}
