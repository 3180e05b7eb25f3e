// The brass, bronze, copper, silver and gold dragons of the shipped creature
// file, read as the program reads a creature file under the shipped
// configuration: every age of every colour is there, and each comes to the
// figures the dragon rules give its age, size and colour.
#include <string>

#include "creatures/monster_stats.h"
#include "tests/xmldata/shipped_creatures_fixture.h"

class ShippedMetallicDragonsTest : public ShippedCreaturesFixture {};

namespace {

// The ages after the wyrmling, youngest first.
const char* const kMetallicDragonAges[] = {"Very Young", "Young",    "Juvenile", "Young Adult", "Adult", "Mature Adult",
                                           "Old",        "Very Old", "Ancient",  "Wyrm",        "Great Wyrm"};

}  // namespace

// Hit dice d12, base attack = hit dice, all saves good (2 + HD/2), natural armour
// one less than the hit dice. The bite is primary with the full Strength bonus;
// claws and wings hit five less with half of it, the tail slap five less with one
// and a half times it.
TEST_F(ShippedMetallicDragonsTest, DragonsShowTheirAgeFigures) {
  const DragonAgeFigures cases[] = {
      // Small, 8 dice, Str 13 Con 13 Wis 13: 8d12+8; AC 10 + 1 + 7, touch 11; grapple
      // 8 + 1 - 4; saves 6 + 1, 6, 6 + 1; bite 8 + 1 + 1, claws 10 - 5 with half of +1.
      {{"Very Young Copper Dragon", "8d12+8", "5", 3, 18, 11, 5, {7, 6, 7}, "+3"},
       "Bite +10 melee (1d6+1), 2 Claws +5 melee (1d4)",
       "Small (9-10)"},
      // Huge, 22 dice, Str 27 (+8) Con 21 (+5) Wis 17 (+3): 22 x 5 = 110; AC 10 - 2 + 21,
      // touch 8; grapple 22 + 8 + 8; saves 13 + 5, 13, 13 + 3; bite 22 + 8 - 2.
      {{"Mature Adult Brass Dragon", "22d12+110", "15", 6, 29, 8, 38, {18, 13, 16}, "--"},
       "Bite +28 melee (2d8+8), 2 Claws +23 melee (2d6+4), 2 Wings +23 melee (1d8+4), "
       "Tail slap +23 melee (2d6+12)",
       "Huge (23-24)"},
      // Large, 18 dice, Str 23 (+6) Con 19 (+4) Wis 19 (+4): 18 x 4 = 72; AC 10 - 1 + 17,
      // touch 9; grapple 18 + 6 + 4; saves 11 + 4, 11, 11 + 4; bite 18 + 6 - 1.
      {{"Young Adult Bronze Dragon", "18d12+72", "12", 5, 26, 9, 28, {15, 11, 15}, "--"},
       "Bite +23 melee (2d6+6), 2 Claws +18 melee (1d8+3), 2 Wings +18 melee (1d6+3), "
       "Tail slap +18 melee (1d8+9)",
       "Large (19-20)"},
      // Gargantuan, 34 dice, Str 35 (+12) Con 25 (+7) Wis 27 (+8): 34 x 7 = 238; AC 10 - 4
      // + 33, touch 6; grapple 34 + 12 + 12; saves 19 + 7, 19, 19 + 8; bite 34 + 12 - 4.
      {{"Ancient Silver Dragon", "34d12+238", "23", 7, 39, 6, 58, {26, 19, 27}, "--"},
       "Bite +42 melee (4d6+12), 2 Claws +37 melee (2d8+6), 2 Wings +37 melee (2d6+6), "
       "Tail slap +37 melee (2d8+18)",
       "Gargantuan (35-36)"},
      // Huge, 31 dice, Str 33 (+11) Con 23 (+6) Wis 19 (+4): 31 x 6 = 186; AC 10 - 2 + 30,
      // touch 8; grapple 31 + 11 + 8; saves 17 + 6, 17, 17 + 4; bite 31 + 11 - 2, Huge dice.
      {{"Ancient Brass Dragon", "31d12+186", "20", 6, 38, 8, 50, {23, 17, 21}, "--"},
       "Bite +40 melee (2d8+11), 2 Claws +35 melee (2d6+5), 2 Wings +35 melee (1d8+5), "
       "Tail slap +35 melee (2d6+16)",
       "Huge (32-33)"},
      // Colossal, 38 dice, Str 45 (+17) Con 31 (+10) Wis 31 (+10): 38 x 10 = 380; AC 10 - 8
      // + 37, touch 2; grapple 38 + 17 + 16; saves 21 + 10, 21, 21 + 10; bite 38 + 17 - 8.
      {{"Wyrm Gold Dragon", "38d12+380", "25", 8, 39, 2, 71, {31, 21, 31}, "--"},
       "Bite +47 melee (4d8+17), 2 Claws +42 melee (4d6+8), 2 Wings +42 melee (2d8+8), "
       "Tail slap +42 melee (4d6+25)",
       "Colossal (39-40)"},
      // Colossal, 41 dice, Str 47 (+18) Con 33 (+11) Wis 33 (+11): 41 x 11 = 451; AC 10 - 8
      // + 40, touch 2; grapple 41 + 18 + 16; saves 22 + 11, 22, 22 + 11; bite 41 + 18 - 8.
      {{"Great Wyrm Gold Dragon", "41d12+451", "27", 8, 42, 2, 75, {33, 22, 33}, "--"},
       "Bite +51 melee (4d8+18), 2 Claws +46 melee (4d6+9), 2 Wings +46 melee (2d8+9), "
       "Tail slap +46 melee (4d6+27)",
       "Colossal (42-43)"},
  };
  for (const DragonAgeFigures& c : cases) ExpectDragonAgeFigures(c);
}

// Each colour starts from its wyrmling's hit dice and gains three for every age
// after it, at the size its age table gives; natural armour is one less than the
// hit dice, and the feats are one plus one for every three hit dice.
TEST_F(ShippedMetallicDragonsTest, EveryAgeOfEveryColourIsShipped) {
  struct Colour {
    const char* name;
    int wyrmlingHitDice;
    const char* sizes;  // by age, very young first: Small, Medium, Large, Huge, Gargantuan, Colossal
  };
  const Colour colours[] = {{"Brass", 4, "SMMLLHHHHGG"},
                            {"Copper", 5, "SMMLLHHHHGG"},
                            {"Bronze", 6, "MMLLHHHHGGG"},
                            {"Silver", 7, "MMLLHHHHGGC"},
                            {"Gold", 8, "LLLHHHGGGCC"}};
  const std::string sizeLetters = "TSMLHGC";  // Tiny is size 2
  for (const Colour& colour : colours) {
    int hitDice = colour.wyrmlingHitDice;
    for (std::size_t age = 0; age < std::size(kMetallicDragonAges); ++age) {
      hitDice += 3;
      const std::string name = std::string(kMetallicDragonAges[age]) + " " + colour.name + " Dragon";
      SCOPED_TRACE(name);
      ASSERT_TRUE(db_->SelectByName(name));
      RGCreature& creature = Select(name);
      EXPECT_EQ(creature.stats->HitDiceCount(), hitDice);
      EXPECT_EQ(creature.stats->size, static_cast<int>(sizeLetters.find(colour.sizes[age])) + 2);
      // Dexterity 10: all that a touch leaves out is the natural armour.
      EXPECT_EQ(creature.characterPtr->CalcArmorClass() - creature.characterPtr->GetTouchAC(), hitDice - 1);
      EXPECT_EQ(creature.feats.Count(), 1 + hitDice / 3);
    }
  }
}

// The breath weapon reaches by size (line: Small 40 ft., Medium 60, Large 80, Huge
// 100, Gargantuan 120, Colossal 140; a cone half as long) and deals one step of its
// colour's dice for each age. Huge and larger dragons crush (Huge 2d8, Gargantuan
// 4d6, Colossal 4d8), Gargantuan and larger sweep with the tail (2d6, Colossal 2d8),
// both with one and a half times Strength; frightful presence comes at young adult.
TEST_F(ShippedMetallicDragonsTest, SpecialAttacksFollowSizeAndAge) {
  struct Case {
    const char* name;
    const char* specialAttacks;
  };
  const Case cases[] = {
      // Small, 2nd age of 2d4; no spell-like abilities before young.
      {"Very Young Copper Dragon", "Breath weapon (40-ft. line, 4d4 acid), Slow gas"},
      // Medium, 2nd age of 2d6; speaks with animals from the egg.
      {"Very Young Bronze Dragon",
       "Breath weapon (60-ft. line, 4d6 electricity), Repulsion gas, Spell-like abilities"},
      // Large, 4th age of 2d10; casts from young.
      {"Juvenile Gold Dragon", "Breath weapon (40-ft. cone, 8d10 fire), Weakening gas, Spell-like abilities, Spells"},
      // Large, 5th age of 2d6.
      {"Young Adult Bronze Dragon",
       "Breath weapon (80-ft. line, 10d6 electricity), Repulsion gas, Frightful presence, Spell-like abilities, "
       "Spells"},
      // Huge, 7th age of 1d6; Str 27: 8 x 3 / 2 = 12.
      {"Mature Adult Brass Dragon",
       "Breath weapon (100-ft. line, 7d6 fire), Sleep gas, Crush 2d8+12, Frightful presence, Spell-like abilities, "
       "Spells"},
      // Huge, 10th age of 1d6; Str 33: 11 x 3 / 2 = 16; no tail sweep below Gargantuan.
      {"Ancient Brass Dragon",
       "Breath weapon (100-ft. line, 10d6 fire), Sleep gas, Crush 2d8+16, Frightful presence, Spell-like abilities, "
       "Spells"},
      // Gargantuan, 10th age of 2d8; Str 35: 12 x 3 / 2 = 18.
      {"Ancient Silver Dragon",
       "Breath weapon (60-ft. cone, 20d8 cold), Paralyzing gas, Crush 4d6+18, Tail sweep 2d6+18, Frightful presence, "
       "Spell-like abilities, Spells"},
      // Gargantuan, 12th age of 2d6; Str 39: 14 x 3 / 2 = 21.
      {"Great Wyrm Bronze Dragon",
       "Breath weapon (120-ft. line, 24d6 electricity), Repulsion gas, Crush 4d6+21, Tail sweep 2d6+21, "
       "Frightful presence, Spell-like abilities, Spells"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(db_->SelectByName(c.name)) << c.name;
    EXPECT_EQ(db_->BuildCurrentCharacter().specialAttacks, c.specialAttacks) << c.name;
  }
}

// Damage reduction against magic: 5 at young adult and adult, 10 at mature adult
// and old, 15 at very old and ancient, 20 for wyrms and great wyrms; none before,
// and no spell resistance before young adult either. The figure is the record's too.
TEST_F(ShippedMetallicDragonsTest, DamageReductionGrowsEveryTwoAges) {
  struct Case {
    const char* name;
    const char* reduction;  // null: none
  };
  const Case cases[] = {
      {"Juvenile Silver Dragon", nullptr},   {"Young Adult Copper Dragon", "5/magic"},
      {"Adult Gold Dragon", "5/magic"},      {"Mature Adult Silver Dragon", "10/magic"},
      {"Old Brass Dragon", "10/magic"},      {"Very Old Copper Dragon", "15/magic"},
      {"Ancient Bronze Dragon", "15/magic"}, {"Wyrm Gold Dragon", "20/magic"},
      {"Great Wyrm Brass Dragon", "20/magic"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(db_->SelectByName(c.name));
    const std::string qualities = db_->BuildCurrentCharacter().specialQualities;
    if (!c.reduction) {
      EXPECT_EQ(qualities.find("Damage reduction"), std::string::npos);
      EXPECT_EQ(qualities.find("Spell resistance"), std::string::npos);
      continue;
    }
    EXPECT_NE(qualities.find(std::string("Damage reduction ") + c.reduction), std::string::npos) << qualities;
    EXPECT_NE(qualities.find("Spell resistance"), std::string::npos) << qualities;
    xmlNode* stats = ChildElementNamed(db_->CurrentElement(), "Creature-Stats");
    std::string recorded;
    EXPECT_TRUE(XmlGetAttr(ChildElementNamed(stats, "Damage-Reduction"), recorded, "String"));
    EXPECT_EQ(recorded, c.reduction);
  }
}
