// Constructs, outsiders, nightshades and the sample skeletons and zombies of
// the later letters in the shipped creature file, read as the program reads it:
// their figures as the d20 rules work them out, attack lines and bands.
#include <array>
#include <string>
#include <utility>

#include "creatures/creature.h"
#include "tests/xmldata/shipped_creatures_fixture.h"

class ShippedCreaturesFTest : public ShippedCreaturesFixture {};

// Hit dice with the Constitution modifier once per die, 3 for Toughness and the
// hit points a construct's size or an aura adds; armour class
// 10 + size + Dexterity + natural + armour; touch without armour and natural;
// grapple base attack + Strength + the grapple size modifier; saves the
// type's base (good HD/2 + 2, poor HD/3) + ability + save feats.
TEST_F(ShippedCreaturesFTest, FiguresFollowTheRules) {
  const CreatureRulesFigures cases[] = {
      // Large construct, 15 HD (BAB 11, saves 5), Str 35 Dex 13 Wis 17, natural +16, full plate +8,
      // Great Fortitude: 10 - 1 + 1 + 16 + 8; touch 10 - 1 + 1; 11 + 12 + 4; Fort 5 + 2, Ref 5 + 1,
      // Will 5 + 3.
      {"Marut", "15d10+30", "15", 5, 34, 10, 27, {7, 6, 8}, "--"},
      // Large construct, 8 HD (BAB 6, saves 2), Str 21 Dex 11 Wis 17, natural +10, plate +8,
      // Great Fortitude: 10 - 1 + 10 + 8; 6 + 5 + 4; Fort 2 + 2.
      {"Zelekhut", "8d10+30", "9", 5, 27, 9, 15, {4, 2, 5}, "+7"},
      // Huge construct, 10 HD (BAB 7, saves 3), Str 31 Dex 17 Wis 11, natural +10:
      // 10 - 2 + 3 + 10; 7 + 10 + 8.
      {"Retriever", "10d10+40", "11", 6, 21, 11, 25, {3, 6, 3}, "--"},
      // Huge outsider, 14 HD (saves 9), Str 25 Dex 13 Con 27 Wis 22, natural +18:
      // 10 - 2 + 1 + 18; 14 + 7 + 8; Fort 9 + 8, Ref 9 + 1, Will 9 + 6.
      {"Nalfeshnee", "14d8+112", "14", 6, 27, 9, 29, {17, 10, 15}, "--"},
      // Medium outsider, 12 HD (saves 8), Str 20 Dex 17 Con 23 Wis 16, natural +14: 10 + 3 + 14.
      {"Trumpet Archon", "12d8+72", "14", 4, 27, 13, 17, {14, 11, 11}, "+8"},
      // Large outsider, 15 HD (saves 9), Str 22 Dex 13 Con 16 Wis 15, natural +8: 15 + 6 + 4.
      {"Noble Salamander", "15d8+45", "10", 5, 18, 10, 25, {12, 10, 11}, "--"},
      // Large magical beast, 4 HD, Str 21 Dex 13 Con 21 Wis 12, natural +4: 10 - 1 + 1 + 4;
      // 4 + 5 + 4; Fort 4 + 5, Will 1 + 1.
      {"Spider Eater", "4d10+20", "5", 5, 14, 10, 13, {9, 5, 2}, "--"},
      // Large skeleton of 9 HD (BAB 4), Str 19 Dex 15, natural +2: 10 - 1 + 2 + 2; Will 4 + 2.
      {"Chimera Skeleton", "9d12", "4", 5, 13, 11, 12, {3, 5, 6}, "--"},
      // Huge skeleton of 17 HD (BAB 8), Str 35 Dex 15, natural +3: 10 - 2 + 2 + 3; 8 + 12 + 8.
      {"Cloud Giant Skeleton", "17d12", "7", 6, 13, 10, 28, {5, 7, 10}, "--"},
      // Large zombie of 12 HD (BAB 6), Str 21 Dex 8, natural 5 + 3: 10 - 1 - 1 + 8; Ref 4 - 1.
      {"Minotaur Zombie", "12d12+3", "4", 5, 16, 8, 15, {4, 3, 8}, "--"},
      // Large zombie of 20 HD (BAB 10), Str 25 Dex 8, natural +8: 10 - 1 - 1 + 8; 10 + 7 + 4.
      {"Gray Render Zombie", "20d12+3", "6", 5, 16, 8, 21, {6, 5, 12}, "--"},
      // Gargantuan undead of 25 HD (BAB 12), Str 48 Dex 10 Wis 20, natural +29, the aura's +2 on
      // saves and grapple, Great Fortitude and Iron Will: 10 - 4 + 29; 12 + 19 + 12 + 2;
      // Fort 8 + 2 + 2, Ref 8 + 2, Will 14 + 5 + 2 + 2.
      {"Nightcrawler", "25d12+50", "18", 7, 35, 6, 45, {12, 10, 23}, "--"},
      // Medium skeleton of 1 HD (BAB 0), Str 13 Dex 13, natural +2, heavy shield +2:
      // 10 + 1 + 2 + 2; touch 10 + 1; 0 + 1; Fort 0, Ref 0 + 1, Will 2.
      {"Human Warrior Skeleton", "1d12", "1/3", 4, 15, 11, 1, {0, 1, 2}, "--"},
      // Medium undead of 5 fighter levels (BAB 5; Fort 4, Ref 1, Will 1), Str 22 Dex 17 Wis 14,
      // natural +6, chain shirt +4: 10 + 3 + 6 + 4; 5 + 6; Fort 4, Ref 1 + 3 + 2, Will 1 + 2.
      {"Vampire", "5d12", "7", 4, 23, 13, 11, {4, 6, 3}, "+8"},
  };
  for (const CreatureRulesFigures& c : cases) ExpectRulesFigures(c);
}

// Attack bonus: base attack + Strength (Dexterity at range) + size, plus weapon
// enhancement and Weapon Focus; a secondary attack -5, or -2 with Multiattack.
// Damage adds Strength, one and a half times for a lone natural attack or a
// weapon in two hands, half for a secondary.
TEST_F(ShippedCreaturesFTest, AttackLinesFollowTheRules) {
  const std::pair<const char*, const char*> lines[] = {
      // 11 + 12 - 1, full Strength on each of two slams.
      {"Marut", "2 Slams +22 melee (2d6+12)"},
      // Bite 14 + 7 - 2 + 1 with Weapon Focus; claws 14 + 7 - 2 - 2 with Multiattack at half of Str +7.
      {"Nalfeshnee", "Bite +20 melee (2d8+7), 2 Claws +17 melee (1d8+3)"},
      // Claws 7 + 10 - 2; bite five less (mindless, no Multiattack), half of Str +10; with them
      // the eye ray, a ranged touch 7 + 3 - 2 (written out: the records cannot join it).
      {"Retriever", "4 Claws +15 melee (2d6+10), Bite +10 melee (1d8+5), Eye ray +8 ranged touch"},
      // A +3 longspear: 15 + 6 - 1 + 3, the book's damage +9; tail slap 15 + 6 - 1 - 2, half
      // of Str +6.
      {"Noble Salamander", "Longspear +23/+18/+13 melee (1d8+9), Tail slap +18 melee (2d8+3)"},
      // The aura's +2 on attack and damage: bite 12 + 19 - 4 + 2, 19 + 2; sting five
      // less, half of Str +19 + 2.
      {"Nightcrawler", "Bite +29 melee (4d6+21), Sting +24 melee (2d8+11)"},
      // A skeleton keeps its natural weapons and loses Multiattack: three heads at
      // 4 + 4 - 1, all in one full attack, claws five less at half Strength.
      {"Chimera Skeleton",
       "Dragon bite +7 melee (2d6+4), Lion bite +7 melee (1d8+4), Gore +7 melee (1d8+4), 2 Claws +2 melee "
       "(1d6+2)"},
      // One attack a round, so no second with the greataxe: in two hands, 6 + 5 - 1, Str +5
      // x1.5; gore or slam alone with the book's Str +5 once.
      {"Minotaur Zombie", "Greataxe +10 melee (3d6+7) or Gore +10 melee (1d8+5) or Slam +10 melee (1d8+5)"},
      // Lone slam 5 + 6, Str +6 x1.5; a +1 longsword with Weapon Focus and Specialization
      // 5 + 6 + 1 + 1, Str +6 + 1 + 2.
      {"Vampire", "Slam +11 melee (1d6+9) or Longsword +13 melee (1d8+9)"},
  };
  for (const auto& [name, line] : lines) EXPECT_EQ(Select(name).fullAttackString, line) << name;
}

// Bands as the reader shows them: the first from one die above the creature's own.
TEST_F(ShippedCreaturesFTest, AdvancementBandsShowTheRulesHitDice) {
  const AdvancementBands cases[] = {
      {"Marut", "Large (16-28)", "Huge (29-45)"},
      {"Nalfeshnee", "Huge (15-20)", "Gargantuan (21-42)"},
      {"Retriever", "Huge (11-15)", "Gargantuan (16-30)"},
      {"Trumpet Archon", "Medium-size (13-18)", "Large (19-36)"},
      // 4 HD Large, straight to Huge from the first die added: 5-12 HD (Huge).
      {"Spider Eater", "--", "Huge (5-12)"},
      // Doubled wyvern dice, 16-20 HD (Huge): 15 HD, which doubling never gives,
      // stays its own size in a one-die band.
      {"Wyvern Zombie", "Large (15)", "Huge (16-20)"},
      // A zombie that already has the most dice the template allows does not advance.
      {"Gray Render Zombie", "--", "--"},
  };
  for (const AdvancementBands& c : cases) ExpectAdvancementBands(c);
}
