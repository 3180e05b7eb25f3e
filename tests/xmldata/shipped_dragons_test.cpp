// The true dragons of the shipped creature file, read as the program reads a
// creature file under the shipped configuration: each comes to the figures the
// dragon rules give its age and colour.
#include <string>

#include "creatures/monster_stats.h"
#include "tests/xmldata/shipped_creatures_fixture.h"

class ShippedDragonsTest : public ShippedCreaturesFixture {};

// A true dragon has d12 hit dice, a base attack equal to them and all three saves
// good (2 + HD/2); its natural armour is one less than its hit dice; its bite is a
// primary attack with the full Strength bonus, claws and wings hit five less with
// half of it.
TEST_F(ShippedDragonsTest, DragonsShowTheirAgeFigures) {
  const DragonAgeFigures cases[] = {
      // Medium, 8 dice, Str 17 Con 15 Wis 15, natural +7: AC 17, touch 10; grapple 8 + 3;
      // Fort 6 + 2, Ref 6, Will 6 + 2; bite 8 + 3, claws and wings 11 - 5 with +1.
      {{"Gold Dragon Wyrmling", "8d12+16", "5", 4, 17, 10, 11, {8, 6, 8}, "+4"},
       "Bite +11 melee (1d8+3), 2 Claws +6 melee (1d6+1), 2 Wings +6 melee (1d4+1)",
       "Medium-size (9-10)"},
      // Small, 7 dice, Str 13 Con 13 Wis 15, natural +6: AC 10 + 1 + 6, touch 11; grapple
      // 7 + 1 - 4; Fort 5 + 1, Ref 5, Will 5 + 2; bite 7 + 1 + 1, claws 9 - 5 with +0.
      {{"Silver Dragon Wyrmling", "7d12+7", "4", 3, 17, 11, 4, {6, 5, 7}, "+4"},
       "Bite +9 melee (1d6+1), 2 Claws +4 melee (1d4)", "Small (8-9)"},
      // Medium, 9 dice, Str 15 Con 15, natural +8: AC 18, touch 10; grapple 9 + 2; Fort 6 + 2,
      // Ref 6, Will 6; bite 9 + 2, claws and wings 11 - 5 with +1; the juvenile has 12 dice.
      {{"Young White Dragon", "9d12+18", "4", 4, 18, 10, 11, {8, 6, 6}, "+3"},
       "Bite +11 melee (1d8+2), 2 Claws +6 melee (1d6+1), 2 Wings +6 melee (1d4+1)",
       "Medium-size (10-11)"},
      // Large, 13 dice, Str 25 Con 17 Wis 13, natural +12: AC 10 - 1 + 12, touch 9; grapple
      // 13 + 7 + 4; Fort 8 + 3, Ref 8, Will 8 + 1; bite 13 + 7 - 1, claws and wings 19 - 5 with
      // +3, the tail slap with one and a half times Strength.
      {{"Young Red Dragon", "13d12+39", "7", 5, 21, 9, 24, {11, 8, 9}, "+6"},
       "Bite +19 melee (2d6+7), 2 Claws +14 melee (1d8+3), 2 Wings +14 melee (1d6+3), "
       "Tail slap +14 melee (1d8+10)",
       "Large (14-15)"},
  };
  for (const DragonAgeFigures& c : cases) ExpectDragonAgeFigures(c);
}

// The breath weapon's reach follows the dragon's size (a line twice as long as the
// cone: Tiny 30/15 ft., Small 40/20, Medium 60/30, Large 80/40, Huge 100/50) and its
// damage one die for each age category.
TEST_F(ShippedDragonsTest, BreathWeaponsFollowSizeAndAge) {
  struct Case {
    const char* name;
    const char* breath;
  };
  const Case cases[] = {
      {"White Dragon Wyrmling", "Breath weapon (15-ft. cone, 1d6 cold)"},       // Tiny, 1st age
      {"Very Young White Dragon", "Breath weapon (20-ft. cone, 2d6 cold)"},     // Small, 2nd
      {"Young White Dragon", "Breath weapon (30-ft. cone, 3d6 cold)"},         // Medium, 3rd
      {"Green Dragon Wyrmling", "Breath weapon (20-ft. cone, 2d6 acid)"},       // Small, 1st
      {"Silver Dragon Wyrmling", "Breath weapon (20-ft. cone, 2d8 cold)"},      // Small, 1st
      {"Red Dragon Wyrmling", "Breath weapon (30-ft. cone, 2d10 fire)"},        // Medium, 1st
      {"Very Young Red Dragon", "Breath weapon (40-ft. cone, 4d10 fire)"},      // Large, 2nd
      {"Young Gold Dragon", "Breath weapon (40-ft. cone, 6d10 fire)"},          // Large, 3rd
      {"Gold Dragon Wyrmling", "Breath weapon (30-ft. cone, 2d10 fire)"},       // Medium, 1st
      {"Young Green Dragon", "Breath weapon (30-ft. cone, 6d6 acid)"},          // Medium, 3rd
      {"Young Silver Dragon", "Breath weapon (30-ft. cone, 6d8 cold)"},         // Medium, 3rd
      {"Juvenile Blue Dragon", "Breath weapon (80-ft. line, 8d8 electricity)"}, // Large, 4th
      {"Adult Red Dragon", "Breath weapon (50-ft. cone, 12d10 fire)"},          // Huge, 6th
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(db_->SelectByName(c.name));
    const std::string attacks = db_->BuildCurrentCharacter().specialAttacks;
    EXPECT_EQ(attacks.substr(0, attacks.find(')') + 1), c.breath);
  }
}

// Space and reach follow the size (a Tiny dragon has no reach but bites at 5 ft.;
// Large and larger bite 5 ft. farther than they reach), and a metallic dragon flies
// poorly up to Huge and clumsily, 50 ft. faster, from Gargantuan on.
TEST_F(ShippedDragonsTest, SpaceReachAndFlightFollowSize) {
  struct Case {
    const char* name;
    const char* spaceAndReach;
    const char* speed;  // null: not checked
  };
  const Case cases[] = {
      {"Black Dragon Wyrmling", "2-1/2 ft./0 ft. (5 ft. with bite)", nullptr},
      {"Copper Dragon Wyrmling", "2-1/2 ft./0 ft. (5 ft. with bite)", nullptr},
      {"Very Young Green Dragon", "5 ft./5 ft.", nullptr},
      {"Young Adult Black Dragon", "10 ft./5 ft. (10 ft. with bite)", nullptr},
      {"Ancient Brass Dragon", "15 ft./10 ft. (15 ft. with bite)", "60 ft., burrow 30 ft., fly 200 ft. (poor)"},
      {"Wyrm Brass Dragon", "20 ft./15 ft. (20 ft. with bite)", "60 ft., burrow 30 ft., fly 250 ft. (clumsy)"},
      {"Very Old Bronze Dragon", "15 ft./10 ft. (15 ft. with bite)", "40 ft., fly 150 ft. (poor), swim 60 ft."},
      {"Ancient Bronze Dragon", "20 ft./15 ft. (20 ft. with bite)", "40 ft., fly 200 ft. (clumsy), swim 60 ft."},
      {"Ancient Copper Dragon", "15 ft./10 ft. (15 ft. with bite)", "40 ft., fly 150 ft. (poor)"},
      {"Great Wyrm Copper Dragon", "20 ft./15 ft. (20 ft. with bite)", "40 ft., fly 200 ft. (clumsy)"},
      {"Old Gold Dragon", "20 ft./15 ft. (20 ft. with bite)", "60 ft., fly 250 ft. (clumsy), swim 60 ft."},
      {"Wyrm Gold Dragon", "30 ft./20 ft. (30 ft. with bite)", "60 ft., fly 250 ft. (clumsy), swim 60 ft."},
      {"Ancient Silver Dragon", "20 ft./15 ft. (20 ft. with bite)", "40 ft., fly 200 ft. (clumsy)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RGMonsterStats& stats = *Select(c.name).stats;
    EXPECT_EQ(stats.faceReach, c.spaceAndReach);
    if (c.speed) {
      EXPECT_EQ(stats.speed, c.speed);
    }
  }
}

// A dragon takes one feat, and one more for every three hit dice.
TEST_F(ShippedDragonsTest, FeatsFollowHitDice) {
  struct Case {
    const char* name;
    int feats;
  };
  const Case cases[] = {
      {"Silver Dragon Wyrmling", 3},  // 7 HD
      {"Gold Dragon Wyrmling", 3},    // 8 HD
      {"Young Green Dragon", 4},      // 11 HD
      {"Very Young Gold Dragon", 4},  // 11 HD
      {"Juvenile Brass Dragon", 5},   // 13 HD
      {"Young Gold Dragon", 5},       // 14 HD
      {"Juvenile Blue Dragon", 6},    // 15 HD
      {"Adult Red Dragon", 8},        // 22 HD
  };
  for (const Case& c : cases) EXPECT_EQ(Select(c.name).feats.Count(), c.feats) << c.name;
}
