// More creatures of the shipped creature file, read as the program reads a creature
// file under the shipped configuration: each comes to the figures the rules give it.
#include <string>

#include "tests/xmldata/shipped_creatures_fixture.h"

class ShippedCreaturesCTest : public ShippedCreaturesFixture {
 protected:
  // The figures, and the file's flat-footed armour class: the rules' figure, which
  // keeps a Dexterity penalty and loses a dodge bonus.
  struct HandWorked {
    CreatureRulesFigures figures;
    int flatFooted;
  };

  void ExpectHandWorked(const HandWorked& c) {
    ExpectRulesFigures(c.figures);
    xmlNode* stats = ChildElementNamed(db_->FindByName(c.figures.name), "Creature-Stats");
    EXPECT_EQ(XmlNodeText(ChildElementNamed(ChildElementNamed(stats, "Armor-Class"), "Flat-Footed")),
              std::to_string(c.flatFooted))
        << c.figures.name;
  }
};

// Hit dice with the Constitution modifier once per die (a creature without
// Constitution adds none), 3 for Toughness and a construct's bonus for its size
// (Large 30, Colossal 80); armour class 10 + size
// + Dexterity + natural + armour + shield + dodge, touch without armour and natural,
// flat-footed without a Dexterity bonus and dodge; grapple base attack + Strength + the
// grapple size modifier (+ racial); saves the type's base (good HD/2 + 2, poor
// HD/3) + ability + save feats.
TEST_F(ShippedCreaturesCTest, AddedCreaturesShowTheirRulesFigures) {
  const HandWorked cases[] = {
      // Small outsider, 3 dice, Str 17 Dex 8 Con 13, natural +6, Toughness: 10 + 1 - 1 + 6;
      // 3 + 3 - 4; Fort 3 + 1, Ref 3 - 1, Will 3; 3 x 1 + 3.
      {{"Earth Mephit", "3d8+6", "3", 3, 16, 10, 2, {4, 2, 3}, "+3"}, 16},
      // Str 14 Dex 10 Con 13, natural +5, Toughness: 3 x 1 + 3.
      {{"Ooze Mephit", "3d8+6", "3", 3, 16, 11, 1, {4, 3, 3}, "+3"}, 16},
      // Tiny construct of half a die, Str 8 Dex 14, Wis 1: 10 + 2 + 2; 0 - 1 - 8; Will 0 - 5.
      {{"Tiny Animated Object", "1/2d10", "1/2", 2, 14, 14, -9, {0, 2, -5}, "--"}, 12},
      // Large construct of 4 dice, Str 16, natural +5: 10 - 1 + 5; 3 + 3 + 4; saves 1, Will 1 - 5.
      {{"Large Animated Object", "4d10+30", "3", 5, 14, 9, 10, {1, 1, -4}, "--"}, 14},
      // Colossal construct of 32 dice, Str 28 Dex 4, natural +12: 10 - 8 - 3 + 12; 24 + 9 + 16.
      {{"Colossal Animated Object", "32d10+80", "10", 8, 11, -1, 49, {10, 7, 5}, "--"}, 11},
      // Tiny vermin of half a die, Str 3 Dex 10 Con 14, natural +2: 10 + 2 + 2; the book's
      // grapple takes Dexterity, 0 + 0 - 8; Fort 2 + 2.
      {{"Tiny Monstrous Scorpion", "1/2d8+2", "1/4", 2, 14, 12, -8, {4, 0, 0}, "--"}, 14},
      // Colossal vermin of 40 dice, Str 35 Dex 8 Con 16, natural +25: 10 - 8 - 1 + 25;
      // 30 + 12 + 16; Fort 22 + 3, Ref 13 - 1, Will 13.
      {{"Colossal Monstrous Scorpion", "40d8+120", "12", 8, 26, 1, 58, {25, 12, 13}, "--"}, 26},
      // Large animal of 4 dice, Str 15 Dex 11 Con 10 Wis 12, natural +3: 10 - 1 + 3; 3 + 2 + 4.
      {{"Manta Ray", "4d8", "1", 5, 12, 9, 9, {4, 4, 2}, "--"}, 12},
      // Huge animal of 12 dice, Str 26 Dex 17 Con 13, natural +6, +4 on grapple: 9 + 8 + 8 + 4;
      // 12 x 1 + 2 x 3 for Toughness taken twice.
      {{"Giant Squid", "12d8+18", "9", 6, 17, 11, 29, {9, 11, 5}, "--"}, 14},
      // Small elemental of 2 dice (good Reflex), Str 15 Con 13, natural +6, Great Fortitude:
      // grapple 1 + 2 - 4.
      {{"Magmin", "2d8+2", "3", 3, 17, 11, -1, {3, 3, 0}, "--"}, 17},
      // Small monstrous humanoid of 3 dice, Dex 14 Wis 5 Cha 16, natural +2, studded leather +3,
      // buckler +1: 10 + 1 + 2 + 2 + 4; madness puts Charisma in place of Wisdom: Will 3 + 3.
      // An insane derro takes no level adjustment.
      {{"Derro", "3d8+3", "3", 3, 19, 13, -1, {2, 5, 6}, "--"}, 17},
      // Small warrior, Dex 13 Con 12, Toughness, banded mail +6, buckler +1 and a dodge bonus
      // of +4 that flat-footed loses: 10 + 1 + 1 + 4 + 7; +2 on every save; grapple 1 + 0 - 4.
      {{"Svirfneblin Warrior", "1d8+4", "1", 3, 23, 16, -3, {5, 3, 2}, "+3"}, 18},
      // Warrior, Str 13 Con 14 Wis 9, chainmail +5 and heavy shield +2.
      {{"Duergar Warrior", "1d8+5", "1", 4, 17, 10, 2, {4, 0, -1}, "+1"}, 17},
      // Tiny dragon of 4 dice, Str 11 Con 13, natural +3: 10 + 2 + 3; 4 + 0 - 8; Fort 4 + 1.
      {{"Black Dragon Wyrmling", "4d12+4", "3", 2, 15, 12, -4, {5, 4, 4}, "+3"}, 15},
      // Small dragon of 6 dice, Str 13 Con 13, natural +5: 10 + 1 + 5; 6 + 1 - 4; Fort 5 + 1.
      {{"Very Young White Dragon", "6d12+6", "3", 3, 16, 11, 3, {6, 5, 5}, "+3"}, 16},
      // Small outsider of 3 dice, Str 12 Dex 21 Con 12 Wis 13, natural +4: 10 + 1 + 5 + 4; 3 + 1 - 4.
      {{"Juvenile Arrowhawk", "3d8+3", "3", 3, 20, 16, 0, {4, 8, 4}, "--"}, 15},
      // Huge elemental of 16 dice (good Fortitude), Str 29 Dex 8 Con 21, natural +11, Iron
      // Will: 10 - 2 - 1 + 11; 12 + 9 + 8; Fort 10 + 5, Ref 5 - 1, Will 5 + 2.
      {{"Huge Earth Elemental", "16d8+80", "7", 6, 18, 7, 29, {15, 4, 7}, "--"}, 18},
      // 24 dice (good Reflex), Str 22 Dex 33 Con 18, natural +8, Iron Will: 10 - 2 + 11 + 8;
      // 18 + 6 + 8; Fort 8 + 4, Ref 14 + 11, Will 8 + 2.
      {{"Elder Air Elemental", "24d8+96", "11", 6, 27, 19, 32, {12, 25, 10}, "--"}, 16},
  };
  for (const HandWorked& c : cases) ExpectHandWorked(c);
}

// A lone natural attack adds one and a half times Strength, a secondary one half
// and hits five less; Weapon Finesse takes Dexterity when it is higher; a negative
// Strength counts in full.
TEST_F(ShippedCreaturesCTest, AttackLinesFollowTheRules) {
  struct Case {
    const char* name;
    const char* fullAttack;
  };
  const Case cases[] = {
      {"Juvenile Tojanida", "Bite +6 melee (2d6+2), 2 Claws +1 melee (1d4+1)"},
      {"Small Monstrous Scorpion", "2 Claws +1 melee (1d3-1), Sting -4 melee (1d3-1)"},
      {"Juvenile Arrowhawk", "Bite +9 melee (1d6+1) or Electricity Ray +9 ranged touch (2d6)"},
      {"Huge Monstrous Scorpion", "2 Claws +11 melee (1d8+6), Sting +6 melee (2d4+3)"},
      {"Large Animated Object", "Slam +5 melee (1d8+4)"},
      {"Huge Monstrous Centipede", "Bite +5 melee (2d6+4)"},
      // Through Weapon Finesse 15 + 8 - 2 + 1 for Weapon Focus.
      {"Greater Fire Elemental", "2 Slams +22 melee (2d8+5)"},
      {"Svirfneblin Warrior", "Heavy Pick +2 melee (1d4) or Light Crossbow +3 ranged (1d6)"},
  };
  for (const Case& c : cases) EXPECT_EQ(Select(c.name).fullAttackString, c.fullAttack) << c.name;
  // Attacks a creature makes one or the other of read as alternatives.
  EXPECT_EQ(Select("Magmin").attackString, "Burning Touch +4 touch (1d8) or Slam +4 melee (1d3+3)");
}

// Bands as the reader reads them: the first from one die above the creature's own,
// each later one from one die past the last.
TEST_F(ShippedCreaturesCTest, AdvancementBandsShowTheRulesHitDice) {
  const AdvancementBands cases[] = {
      {"Earth Mephit", "Small (4-6)", "Medium-size (7-9)"},  // 3 HD
      {"Giant Octopus", "Large (9-12)", "Huge (13-24)"},     // 8 HD
      {"Elder Air Elemental", "Huge (25-48)", "--"},         // 24 HD
      {"Black Dragon Wyrmling", "Tiny (5-6)", "--"},         // 4 HD
      {"Magmin", "Small (3-4)", "Medium-size (5-6)"},        // 2 HD
      {"Tiny Animated Object", "--", "--"},
  };
  for (const AdvancementBands& c : cases) ExpectAdvancementBands(c);
}

// Hoards: a true dragon's is triple (coins 5, goods and items 6), the deep folk's
// double goods, a mindless construct's none.
TEST_F(ShippedCreaturesCTest, TreasureAlignmentAndHomes) {
  const TreasureFactors hoards[] = {{"Bronze Dragon Wyrmling", 5, 6, 6},
                                     {"Duergar Warrior", 3, 5, 4},
                                     {"Colossal Animated Object", 0, 0, 0},
                                     {"Fire Mephit", 3, 4, 4}};
  for (const TreasureFactors& h : hoards) ExpectTreasureFactors(h);
  RGCreature& bronze = Select("Bronze Dragon Wyrmling");
  EXPECT_EQ(bronze.alignments.always, 1);
  EXPECT_EQ(bronze.alignments.texts.IndexOf("Lawful Good"), 0);
  EXPECT_TRUE(bronze.climates.Has("Temperate"));
  EXPECT_TRUE(bronze.climates.Has("Hill"));
  RGCreature& mephit = Select("Steam Mephit");
  EXPECT_EQ(mephit.alignments.usually, 1);
  EXPECT_EQ(mephit.climates.Count(), 0);  // a creature of the elemental planes
  EXPECT_EQ(mephit.subType, "Extraplanar, Fire");
}
