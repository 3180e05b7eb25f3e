// Hydras, deep and sea monsters, devils and celestials of the shipped
// creature file, read as the program reads it: their figures as the d20 rules
// work them out, their attack lines and their advancement bands.
#include <array>
#include <string>
#include <utility>

#include "creatures/creature.h"
#include "tests/xmldata/shipped_creatures_fixture.h"

class ShippedCreaturesHydrasAndPlanarTest : public ShippedCreaturesFixture {};

// Hit dice with the Constitution modifier once per die (none for undead and
// constructs), 3 for each Toughness and a construct's bonus for its size;
// armour class 10 + size + Dexterity + natural + deflection; grapple base attack
// + Strength + the grapple size modifier (+4 more for Improved Grapple); saves
// the type's base (good HD/2 + 2, poor HD/3) + ability + feats.
TEST_F(ShippedCreaturesHydrasAndPlanarTest, FiguresFollowTheRules) {
  const CreatureRulesFigures cases[] = {
      // Huge magical beast, 7 HD, Str 19 Dex 12 Con 20, natural +8, Iron Will:
      // 10 - 2 + 1 + 8; 7 + 4 + 8; Fort 5 + 5, Ref 5 + 1, Will 2 + 0 + 2.
      {"Seven-Headed Hydra", "7d10+38", "6", 6, 17, 9, 19, {10, 6, 4}, "--"},
      // The cold kind of twelve heads: two CR above the plain hydra; Str 23, natural +13:
      // 10 - 2 + 1 + 13; 12 + 6 + 8; Fort 8 + 5, Ref 8 + 1, Will 4 + 0 + 2.
      {"Twelve-Headed Cryohydra", "12d10+63", "13", 6, 22, 9, 26, {13, 9, 6}, "--"},
      // Large aberration, 11 HD, Str 20 Dex 16 Con 18 Wis 14, natural +10:
      // 10 - 1 + 3 + 10; 8 + 5 + 4; Fort 3 + 4, Ref 3 + 3, Will 7 + 2.
      {"Chuul", "11d8+44", "7", 5, 22, 12, 17, {7, 6, 9}, "--"},
      // Large aberration, 6 HD, Str 15 Dex 15 Con 16 Wis 16, natural +6: 4 + 2 + 4;
      // Fort 2 + 3, Ref 2 + 2, Will 5 + 3.
      {"Drider", "6d8+18", "7", 5, 17, 11, 10, {5, 4, 8}, "+4"},
      // Gargantuan magical beast, 20 HD, Str 34 Dex 10 Con 29 Wis 20, natural +14, Iron Will:
      // 10 - 4 + 14; 20 + 12 + 12; Fort 12 + 9, Ref 12, Will 6 + 5 + 2.
      {"Kraken", "20d10+180", "12", 7, 20, 6, 44, {21, 12, 13}, "--"},
      // Huge animal with all three saves good, 18 HD, Str 23 Dex 15 Con 17 Wis 12, natural +7:
      // 10 - 2 + 2 + 7; 13 + 6 + 8; Fort 11 + 3, Ref 11 + 2, Will 11 + 1; 18 x 3 + 4 x 3 for Toughness.
      {"Dire Shark", "18d8+66", "9", 6, 17, 10, 27, {14, 13, 12}, "--"},
      // Medium incorporeal undead, 9 HD, Dex 15 Wis 12 Cha 14: deflection +2 counts in touch
      // AC too: 10 + 2 + 2; no Strength: grapple is the base attack 4; Fort 3, Ref 3 + 2, Will 6 + 1.
      {"Greater Shadow", "9d12", "8", 4, 14, 14, 4, {3, 5, 7}, "--"},
      // Medium outsider, 12 HD, Str 23 Dex 23 Con 23 Wis 14, natural +13, Improved Grapple and
      // Iron Will: 10 + 6 + 13; touch 10 + 6; 12 + 6 + 4; Fort 8 + 6, Ref 8 + 6, Will 8 + 2 + 2.
      {"Barbed Devil", "12d8+72", "11", 4, 29, 16, 22, {14, 14, 12}, "--"},
      // Large outsider, 14 HD, Str 23 Dex 21 Con 23 Wis 22, natural +18: 10 - 1 + 5 + 18;
      // 14 + 6 + 4; Fort 9 + 6, Ref 9 + 5, Will 9 + 6.
      {"Ice Devil", "14d8+84", "13", 5, 32, 14, 24, {15, 14, 15}, "--"},
      // Medium outsider, 10 HD, Str 25 Dex 12 Con 15 Wis 17, natural +14: 10 + 1 + 14;
      // 10 + 7; Fort 7 + 2, Ref 7 + 1, Will 7 + 3.
      {"Ghaele", "10d8+20", "13", 4, 25, 11, 17, {9, 8, 10}, "--"},
      // Huge construct, 42 HD, Str 37 Dex 7, natural +21: 10 - 2 - 2 + 21; 31 + 13 + 8;
      // all saves poor, 14: Ref 14 - 2; a Huge construct's 40 hit points.
      {"Greater Stone Golem", "42d10+40", "16", 6, 27, 6, 52, {14, 12, 14}, "--"},
  };
  for (const CreatureRulesFigures& c : cases) ExpectRulesFigures(c);
}

// Attack bonus: base attack + Strength (Dexterity at range) + size; a secondary
// attack -5, or -2 with Multiattack; an off-hand weapon -2 with Two-Weapon
// Fighting. Damage adds Strength, one and a half times for a lone natural attack
// or a weapon in two hands, half for a secondary attack or the off hand.
TEST_F(ShippedCreaturesHydrasAndPlanarTest, AttackLinesFollowTheRules) {
  const std::pair<const char*, const char*> lines[] = {
      // Nine heads: 9 + 5 - 2 + 1 (Weapon Focus), Str +5 for each of many bites.
      {"Nine-Headed Pyrohydra", "9 Bites +13 melee (1d10+5)"},
      // Twelve heads: 12 + 6 - 2 + 1; Improved Natural Attack makes a Huge 1d10 bite 2d8.
      {"Twelve-Headed Hydra", "12 Bites +17 melee (2d8+6)"},
      // Tentacles 20 + 12 - 4; arms and bite 28 - 5 at half of Str +12.
      {"Kraken", "2 Tentacles +28 melee (2d8+12), 6 Arms +23 melee (1d6+6), Bite +23 melee (4d6+6)"},
      // Chain in two hands 15 + 10 - 1 + 1, Str x1.5, and its iteratives; bite and tail
      // 15 + 10 - 1 - 2 with Multiattack, half Str; or two claws 15 + 10 - 1 with all of it
      // and the same bite and tail.
      {"Horned Devil",
       "Spiked chain +25/+20/+15 melee (2d6+15), Bite +22 melee (2d8+5), Tail +22 melee (2d6+5) or 2 Claws +24 "
       "melee (2d6+10), Bite +22 melee (2d8+5), Tail +22 melee (2d6+5)"},
      // Bite 10 + 5 - 1; claws and sting 14 - 2 with Multiattack, half of Str +5.
      {"Bone Devil", "Bite +14 melee (1d8+5), 2 Claws +12 melee (1d4+2), Sting +12 melee (3d4+2)"},
      // Two daggers 4 + 2 - 1 - 2 with Two-Weapon Fighting and a light off-hand dagger, the
      // off hand at half Str; bite 4 + 2 - 1 - 5 + 1; bow 4 + 2 - 1.
      {"Drider",
       "Dagger +3 melee (1d6+2), Off-hand dagger +3 melee (1d6+1), Bite +1 melee (1d4+1) or Shortbow +5 ranged "
       "(1d8)"},
      // Lone tail slap of a Gargantuan whale: 9 + 12 - 4, Str +12 x1.5.
      {"Baleen Whale", "Tail slap +17 melee (1d8+18)"},
  };
  for (const auto& [name, line] : lines) EXPECT_EQ(Select(name).fullAttackString, line) << name;
}

// Bands as the reader shows them: the first from one die above the creature's own.
TEST_F(ShippedCreaturesHydrasAndPlanarTest, AdvancementBandsShowTheRulesHitDice) {
  const AdvancementBandsOfThree cases[] = {
      {"Chuul", {"Large (12-16)", "Huge (17-33)", "--"}},
      {"Kraken", {"Gargantuan (21-32)", "Colossal (33-60)", "--"}},
      {"Frost Worm", {"Huge (15-21)", "Gargantuan (22-42)", "--"}},
      {"Dire Shark", {"Huge (19-32)", "Gargantuan (33-54)", "--"}},
      {"Lillend", {"Large (8-10)", "Huge (11-21)", "--"}},
      // Hydras grow no further: a hydra's heads are its hit dice.
      {"Eleven-Headed Hydra", {"--", "--", "--"}},
  };
  for (const AdvancementBandsOfThree& c : cases) ExpectAllAdvancementBands(c);
}
