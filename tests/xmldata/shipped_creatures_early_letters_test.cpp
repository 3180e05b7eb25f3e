// Creatures of the early letters (A to G) in the shipped creature file, read as
// the program reads it: their figures, attack lines, advancement bands,
// treasure, alignments and feats as the d20 rules and their stat blocks give
// them.
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "creatures/creature.h"
#include "tests/xmldata/shipped_creatures_fixture.h"

class ShippedCreaturesEarlyLettersTest : public ShippedCreaturesFixture {};

// Hit dice with the Constitution modifier once per die (none for undead and
// constructs), 3 for each Toughness and a construct's bonus for its size; armour
// class 10 + size + Dexterity + natural + armour + shield; grapple base attack +
// Strength + the grapple size modifier; saves the base of the type (good HD/2 +
// 2, poor HD/3) + ability + save feats.
TEST_F(ShippedCreaturesEarlyLettersTest, FiguresFollowTheRules) {
  const CreatureRulesFigures cases[] = {
      // Large outsider on a magical beast (which keeps its d10 dice, base attack and saves),
      // 18 HD, Str 24 Dex 8 Con 21 Wis 10, natural +9, Great Fortitude, Lightning Reflexes and
      // Iron Will: 10 - 1 - 1 + 9; 18 + 7 + 4; Fort 11 + 5 + 2, Ref 11 - 1 + 2, Will 6 + 0 + 2.
      {"Abyssal Greater Basilisk", "18d10+90", "12", 5, 17, 8, 29, {18, 12, 8}, "--"},
      // Medium outsider, 7 HD, Str 14 Dex 21 Con 12 Wis 13, natural +6: 10 + 5 + 6; 7 + 2;
      // Fort 5 + 1, Ref 5 + 5, Will 5 + 1.
      {"Adult Arrowhawk", "7d8+7", "5", 4, 21, 15, 9, {6, 10, 6}, "--"},
      // Large air elemental, 7 HD, Str 14 Dex 21 Con 13 Wis 11, natural +8: 10 - 1 + 5 + 8;
      // 5 + 2 + 4; Fort 2 + 1, Ref 5 + 5, Will 2 + 0.
      {"Belker", "7d8+7", "6", 5, 22, 14, 11, {3, 10, 2}, "--"},
      // Colossal vermin, 24 HD, Str 27 Dex 13 Con 12, natural +16, no feats: 10 - 8 + 1 + 16;
      // 18 + 8 + 16; Fort 14 + 1, Ref 8 + 1, Will 8.
      {"Colossal Monstrous Centipede", "24d8+24", "9", 8, 19, 3, 42, {15, 9, 8}, "--"},
      // Colossal vermin, 32 HD, Str 31 Dex 15 Con 14, natural +18: 10 - 8 + 2 + 18; 24 + 10 + 16;
      // Fort 18 + 2, Ref 10 + 2, Will 10.
      {"Colossal Monstrous Spider", "32d8+64", "11", 8, 22, 4, 50, {20, 12, 10}, "--"},
      // Large animal, 4 HD, Str 19 Dex 15 Con 19 Wis 12, natural +5: 10 - 1 + 2 + 5; 3 + 4 + 4;
      // Fort 4 + 4, Ref 4 + 2, Will 1 + 1.
      {"Deinonychus", "4d8+16", "3", 5, 16, 11, 11, {8, 6, 2}, "--"},
      // Large animal with all three saves good, 5 HD, Str 22 Dex 17 Con 19 Wis 12, natural +4:
      // 10 - 1 + 3 + 4; 3 + 6 + 4; Fort 4 + 4, Ref 4 + 3, Will 4 + 1; 5 x 4 + 3 for Toughness.
      {"Dire Wolverine", "5d8+23", "4", 5, 16, 12, 13, {8, 7, 5}, "--"},
      // Large outsider, 15 HD, Str 22 Dex 21 Con 16 Wis 13, natural +8: 10 - 1 + 5 + 8;
      // 15 + 6 + 4; Fort 9 + 3, Ref 9 + 5, Will 9 + 1.
      {"Elder Arrowhawk", "15d8+45", "8", 5, 22, 14, 25, {12, 14, 10}, "--"},
      // Huge earth elemental (good Fortitude), 24 HD, Str 33 Dex 8 Con 21, natural +15, Iron Will:
      // 10 - 2 - 1 + 15; 18 + 11 + 8; Fort 14 + 5, Ref 8 - 1, Will 8 + 2.
      {"Elder Earth Elemental", "24d8+120", "11", 6, 22, 7, 37, {19, 7, 10}, "--"},
      // Huge water elemental (good Fortitude), 24 HD, Str 28 Dex 22 Con 21, natural +9,
      // Lightning Reflexes and Iron Will: 10 - 2 + 6 + 9; 18 + 9 + 8; Fort 14 + 5, Ref 8 + 6 + 2,
      // Will 8 + 2.
      {"Elder Water Elemental", "24d8+120", "11", 6, 23, 14, 35, {19, 16, 10}, "--"},
      // Medium magical beast, 2 HD of d10, Str 14 Dex 12 Con 11 Wis 12, natural +3: 10 + 1 + 3;
      // 2 + 2; Fort 3 + 0, Ref 3 + 1, Will 0 + 1.
      {"Ethereal Marauder", "2d10", "3", 4, 14, 11, 4, {3, 4, 1}, "--"},
      // Large outsider without Strength or Dexterity, 20 HD, Con 20 Wis 20, natural +14, Great
      // Fortitude and Iron Will: 10 - 1 + 14; 20 + 4; Fort 12 + 5 + 2, Ref 12, Will 12 + 5 + 2.
      {"Formian Queen", "20d8+100", "17", 5, 23, 9, 24, {19, 12, 19}, "--"},
      // Gargantuan vermin, 12 HD, Str 23 Dex 15 Con 12, natural +10: 10 - 4 + 2 + 10; 9 + 6 + 12;
      // Fort 8 + 1, Ref 4 + 2, Will 4.
      {"Gargantuan Monstrous Centipede", "12d8+12", "6", 7, 18, 8, 27, {9, 6, 4}, "--"},
      // Large outsider, 9 HD, Str 20 Dex 15 Con 16 Wis 18, natural +9: 10 - 1 + 2 + 9; 9 + 5 + 4;
      // Fort 6 + 3, Ref 6 + 2, Will 6 + 4.
      {"Greater Barghest", "9d8+27", "5", 5, 20, 11, 18, {9, 8, 10}, "--"},
      // Huge earth elemental (good Fortitude), 21 HD, Str 31 Dex 8 Con 21, natural +13, Iron Will:
      // 10 - 2 - 1 + 13; 15 + 10 + 8; Fort 12 + 5, Ref 7 - 1, Will 7 + 2.
      {"Greater Earth Elemental", "21d8+105", "9", 6, 20, 7, 33, {17, 6, 9}, "--"},
      // Huge water elemental (good Fortitude), 21 HD, Str 26 Dex 20 Con 21, natural +9,
      // Lightning Reflexes and Iron Will: 10 - 2 + 5 + 9; 15 + 8 + 8; Fort 12 + 5, Ref 7 + 5 + 2,
      // Will 7 + 2.
      {"Greater Water Elemental", "21d8+105", "9", 6, 22, 13, 31, {17, 14, 9}, "--"},
  };
  for (const CreatureRulesFigures& c : cases) ExpectRulesFigures(c);
}

// Attack bonus: base attack + Strength (Dexterity at range or with Weapon
// Finesse) + size; a secondary attack -5, or -2 with Multiattack. Damage adds
// Strength, one and a half times for a lone natural attack, half for a secondary.
// An attack that deals no damage (a web) shows none.
TEST_F(ShippedCreaturesEarlyLettersTest, AttackLinesFollowTheRules) {
  const std::pair<const char*, const char*> lines[] = {
      // Bite through Weapon Finesse 7 + 5, one and a half times Str +2; the ray 7 + 5.
      {"Adult Arrowhawk", "Bite +12 melee (1d8+3) or Electricity Ray +12 ranged touch (2d8)"},
      // 12 + 7 - 1, Str +7.
      {"Androsphinx", "2 Claws +18 melee (2d4+7)"},
      // Bite through Weapon Finesse 3 + 2, Str 11 adds nothing; the web 3 + 2.
      {"Aranea", "Bite +5 melee (1d6) or Web +5 ranged"},
      // Claws or wings, each through Weapon Finesse 7 + 6, Str +2.
      {"Avoral", "2 Claws +13 melee (2d6+2) or 2 Wings +13 melee (2d8+2)"},
      // Bite 12 + 9 - 2; claws -5, half of Str +9; web 12 + 1 - 2.
      {"Bebilith", "Bite +19 melee (2d6+9), 2 Claws +14 melee (2d4+4) or Web +11 ranged"},
      // Wings through Weapon Finesse 5 + 5 - 1, Str +2; bite and claws 9 - 2 with Multiattack.
      {"Belker", "2 Wings +9 melee (1d6+2), Bite +7 melee (1d4+1), 2 Claws +7 melee (1d3+1)"},
      // Longsword in two hands 4 + 4 - 1, Str x1.5; hooves 6 - 5 with Weapon Focus, half Str;
      // composite longbow (+4 Str) 4 + 2 - 1, its mighty +4.
      {"Centaur",
       "Longsword +7 melee (2d6+6), 2 Hooves +3 melee (1d6+2) or Composite Longbow +5 ranged (2d6+4)"},
      // A Gargantuan morningstar in two hands 8 + 12 - 2, Str x1.5; claws 8 + 12 - 2;
      // rock 8 + 2 - 2, Str +12.
      {"Cloud Giant Skeleton",
       "Morningstar +18/+13 melee (4d6+18) or 2 Claws +18 melee (1d8+12) or Rock +8 ranged (2d8+12)"},
      // Lone slam 24 + 9 - 8, one and a half times Str +9.
      {"Colossal Animated Object", "Slam +25 melee (4d6+13)"},
      // Claws 30 + 12 - 8; sting -5, half of Str +12.
      {"Colossal Monstrous Scorpion", "2 Claws +34 melee (2d8+12), Sting +29 melee (2d8+6)"},
      // Bite 15 + 6 - 1 + 1 for Weapon Focus, Str 22 over Dex 21, one and a half times Str +6;
      // the ray 15 + 5 - 1.
      {"Elder Arrowhawk", "Bite +21 melee (2d6+9) or Electricity Ray +19 ranged touch (2d8)"},
      // Through Weapon Finesse 18 + 9 - 2 + 1 for Weapon Focus, Str +6.
      {"Elder Fire Elemental", "2 Slams +26 melee (2d8+6)"},
      // Bite 15 + 6 - 1, Str +6; claws -5, half Str.
      {"Elder Tojanida", "Bite +20 melee (4d6+6), 2 Claws +15 melee (1d8+3)"},
      // Longsword 9 + 5; +1 composite longbow (+5 Str) 9 + 5 + 1, damage 5 + 1; the rope
      // thrown once, 9 + 5.
      {"Erinyes", "Longsword +14/+9 melee (1d8+5) or Composite Longbow +15/+10 ranged (1d8+6) or Rope +14 ranged"},
      // Two each: morningstars and claws 5 + 6 - 1, Str +6; javelins 5 + 0 - 1.
      {"Ettin Skeleton",
       "2 Morningstars +10 melee (2d6+6) or 2 Claws +10 melee (1d6+6) or 2 Javelins +4 ranged (1d8+6)"},
      // Sting 12 + 4 - 1, Str +4; bite 14 - 2 with Multiattack, half Str; javelin 12 + 4 - 1,
      // thrown once a round without Quick Draw.
      {"Formian Myrmarch", "Sting +15 melee (2d4+4), Bite +13 melee (2d6+2) or Javelin +15 ranged (1d6+4)"},
      // Sting 4 + 3, Str +3; claws and bite 7 - 2 with Multiattack, half Str.
      {"Formian Warrior", "Sting +7 melee (2d4+3), 2 Claws +5 melee (1d6+1), Bite +5 melee (1d4+1)"},
      // Lone slam 12 + 7 - 4, one and a half times Str +7.
      {"Gargantuan Animated Object", "Slam +15 melee (2d8+10)"},
      // Lone bite 9 + 6 - 4, one and a half times Str +6.
      {"Gargantuan Monstrous Centipede", "Bite +11 melee (2d8+9)"},
      // Claws 15 + 10 - 4, Str +10; sting -5, half Str.
      {"Gargantuan Monstrous Scorpion", "2 Claws +21 melee (2d6+10), Sting +16 melee (2d6+5)"},
      // Bite 9 + 5 - 1, Str +5; claws -5 without Multiattack, half Str.
      {"Greater Barghest", "Bite +13 melee (1d8+5), 2 Claws +8 melee (1d6+2)"},
      // 31 + 13 - 2, Str +13.
      {"Greater Stone Golem", "2 Slams +42 melee (4d8+13)"},
      // A warrior's longsword 1 + 1 or light crossbow 1 + 0: one or the other.
      {"Aasimar", "Longsword +2 melee (1d8+1) or Light crossbow +1 ranged (1d8)"},
      // A touch that deals no dice shows none: 2 + Dex 1.
      {"Allip", "Incorporeal touch +3 touch"},
      // Six bites and the spittle in the same round.
      {"Gibbering Mouther", "6 Bites +4 melee (1), Spittle +4 ranged touch (1d4)"},
  };
  for (const auto& [name, line] : lines) EXPECT_EQ(Select(name).fullAttackString, line) << name;
}

// Bands as the reader shows them: the first from one die above the creature's
// own, also when it is one size up.
TEST_F(ShippedCreaturesEarlyLettersTest, AdvancementBandsShowTheRulesHitDice) {
  const AdvancementBandsOfThree cases[] = {
      {"Abyssal Greater Basilisk", {"--", "--", "--"}},
      {"Avoral", {"Medium-size (8-14)", "Large (15-21)", "--"}},    // 7 HD
      {"Babau", {"--", "Large (8-14)", "Huge (15-21)"}},             // 7 HD Medium, 8-14 Large
      {"Chain Devil", {"Medium-size (9-16)", "--", "--"}},            // 8 HD
      {"Dire Tiger", {"Large (17-32)", "Huge (33-48)", "--"}},        // 16 HD
      {"Djinni", {"Large (8-10)", "Huge (11-21)", "--"}},             // 7 HD
      {"Elder Arrowhawk", {"Large (16-24)", "Huge (25-32)", "--"}},  // 15 HD
      {"Elder Tojanida", {"Large (16-24)", "Huge (25-45)", "--"}},    // 15 HD
      {"Flamebrother Salamander", {"Small (5-6)", "--", "--"}},       // 4 HD
      {"Formian Queen", {"--", "Huge (21-30)", "Gargantuan (31-40)"}},  // 20 HD Large, 21-30 Huge
      {"Formian Taskmaster", {"Medium-size (7-9)", "Large (10-12)", "--"}},  // 6 HD
      {"Formian Warrior", {"Medium-size (5-8)", "Large (9-12)", "--"}},      // 4 HD
      {"Formian Worker", {"--", "Medium-size (2-3)", "--"}},  // 1 HD Small, 2-3 HD one size up
      {"Giant Ant Queen", {"Large (5-6)", "Huge (7-8)", "--"}},       // 4 HD
      {"Giant Squid", {"Huge (13-18)", "Gargantuan (19-36)", "--"}},  // 12 HD
      {"Greater Stone Golem", {"--", "--", "--"}},
  };
  for (const AdvancementBandsOfThree& c : cases) ExpectAllAdvancementBands(c);
}

// Treasure factors, level adjustments, alignments and feats taken more than once.
TEST_F(ShippedCreaturesEarlyLettersTest, TreasureAlignmentAndFeatsOfTheirStatBlocks) {
  const TreasureFactors hoards[] = {{"Abyssal Greater Basilisk", 3, 4, 4},
                                    {"Androsphinx", 3, 4, 4},
                                    {"Aranea", 3, 5, 4},  // double goods
                                    {"Avoral", 0, 5, 4},
                                    {"Ethereal Filcher", 0, 4, 5},
                                    {"Giant Ant Queen", 1, 2, 2}};
  for (const TreasureFactors& h : hoards) ExpectTreasureFactors(h);
  const std::pair<const char*, const char*> adjustments[] = {
      {"Avoral", "--"}, {"Chain Devil", "+6"}, {"Ghaele", "--"}};
  for (const auto& [name, adjustment] : adjustments) {
    std::string text;
    Select(name).LevelAdjustmentText(text);
    EXPECT_EQ(text, adjustment) << name;
  }
  for (const char* name : {"Belker", "Giant Eagle"}) {
    EXPECT_EQ(Select(name).alignments.usually, 1) << name;
    EXPECT_EQ(Select(name).alignments.always, 0) << name;
  }
  EXPECT_EQ(Select("Abyssal Greater Basilisk").augmentedType, "Magical Beast");
  // "Often" is neither usually nor always.
  EXPECT_EQ(Select("Duergar Warrior").alignments.usually, 0);
  EXPECT_EQ(Select("Duergar Warrior").alignments.always, 0);
  RGCreature& criosphinx = Select("Criosphinx");
  EXPECT_EQ(criosphinx.alignments.always, 1);
  EXPECT_EQ(criosphinx.alignments.texts.Items, std::vector<std::string>{"Neutral"});
  // "Usually evil (any)".
  RGCreature& salamander = Select("Flamebrother Salamander");
  EXPECT_EQ(salamander.alignments.usually, 1);
  EXPECT_EQ(salamander.alignments.texts.Items,
            (std::vector<std::string>{"Lawful Evil", "Neutral Evil", "Chaotic Evil"}));
  EXPECT_EQ(Select("Ethereal Marauder").stats->hitDieSize, 10);
  // Toughness taken twice is two feats, each worth 3 hit points in the line.
  const std::pair<const char*, long> toughness[] = {{"Baleen Whale", 2}, {"Dire Shark", 4}, {"Elasmosaurus", 2},
                                                     {"Giant Squid", 2}};
  for (const auto& [name, count] : toughness) {
    const RGCreature& creature = Select(name);
    EXPECT_EQ(std::count(creature.feats.begin(), creature.feats.end(), "Toughness"), count) << name;
  }
}
