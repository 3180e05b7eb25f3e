// Creatures of the early letters (A to G) in the shipped creature file, read as
// the program reads it: their figures, attack lines, advancement bands,
// treasure, alignments and feats as the d20 rules and their stat blocks give
// them.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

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
  };
  for (const auto& [name, line] : lines) EXPECT_EQ(Select(name).fullAttackString, line) << name;
}

// Bands as the reader shows them: the first from one die above the creature's
// own; a first band one size up follows an empty band and starts a die late.
TEST_F(ShippedCreaturesEarlyLettersTest, AdvancementBandsShowTheRulesHitDice) {
  const AdvancementBandsOfThree cases[] = {
      {"Abyssal Greater Basilisk", {"--", "--", "--"}},
      {"Avoral", {"Medium-size (8-14)", "Large (15-21)", "--"}},    // 7 HD
      {"Babau", {"--", "Large (9-14)", "Huge (15-21)"}},             // 7 HD Medium, 8-14 Large
  };
  for (const AdvancementBandsOfThree& c : cases) ExpectAllAdvancementBands(c);
}

// Treasure factors (coins: 0 none, 1 a tenth, 2 half, 3 standard, 4 double;
// goods and items: 0 none, 2 half, 4 standard, 5 double), level adjustments,
// alignments and feats taken more than once.
TEST_F(ShippedCreaturesEarlyLettersTest, TreasureAlignmentAndFeatsOfTheirStatBlocks) {
  struct Hoard {
    const char* name;
    int coins, goods, items;
  };
  for (const Hoard& h : {Hoard{"Abyssal Greater Basilisk", 3, 4, 4}, Hoard{"Androsphinx", 3, 4, 4},
                         Hoard{"Aranea", 3, 5, 4}, Hoard{"Avoral", 0, 5, 4}}) {
    const RGMonsterStats& s = *Select(h.name).stats;
    EXPECT_EQ(s.coinsFactor, h.coins) << h.name;
    EXPECT_EQ(s.goodsFactor, h.goods) << h.name;
    EXPECT_EQ(s.itemsFactor, h.items) << h.name;
  }
  const std::pair<const char*, const char*> adjustments[] = {{"Avoral", "--"}};
  for (const auto& [name, adjustment] : adjustments) {
    std::string text;
    Select(name).LevelAdjustmentText(text);
    EXPECT_EQ(text, adjustment) << name;
  }
  EXPECT_EQ(Select("Belker").alignments.usually, 1);
  EXPECT_EQ(Select("Belker").alignments.always, 0);
  EXPECT_EQ(Select("Abyssal Greater Basilisk").augmentedType, "Magical Beast");
  // Toughness taken twice is two feats, each worth 3 hit points in the line.
  const std::pair<const char*, long> toughness[] = {{"Baleen Whale", 2}};
  for (const auto& [name, count] : toughness) {
    const RGCreature& creature = Select(name);
    EXPECT_EQ(std::count(creature.feats.begin(), creature.feats.end(), "Toughness"), count) << name;
  }
}
