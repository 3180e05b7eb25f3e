// The black, blue, green, red and white true dragons of the shipped creature file
// at every age, read as the program reads a creature file under the shipped
// configuration.
#include <string>

#include "tests/xmldata/shipped_creatures_fixture.h"

class ShippedChromaticDragonsTest : public ShippedCreaturesFixture {};

// Figures worked by hand from the dragon rules: d12 hit dice with the Constitution
// modifier on each, base attack = HD, natural armour HD - 1, all saves good
// (2 + HD/2); bite at base + Str + size with the full Strength bonus, claws, wings
// and tail slap five less with half, half and one and a half times it.
TEST_F(ShippedChromaticDragonsTest, OlderDragonsShowTheirAgeFigures) {
  const DragonAgeFigures cases[] = {
      // Medium, 9 dice, Str 15 Con 15 Wis 11: AC 10 + 8, touch 10; grapple 9 + 2;
      // Fort 6 + 2, Ref 6, Will 6; bite 9 + 2, claws and wings 11 - 5 with +1.
      {{"Very Young Blue Dragon", "9d12+18", "4", 4, 18, 10, 11, {8, 6, 6}, "+4"},
       "Bite +11 melee (1d8+2), 2 Claws +6 melee (1d6+1), 2 Wings +6 melee (1d4+1)",
       "Medium-size (10-11)"},
      // Large, 16 dice, Str 19 Con 17 Wis 13: AC 10 - 1 + 15, touch 9; grapple 16 + 4 + 4;
      // Fort 10 + 3, Ref 10, Will 10 + 1; bite 16 + 4 - 1, the others 14, tail +4 * 3 / 2.
      {{"Young Adult Black Dragon", "16d12+48", "9", 5, 24, 9, 24, {13, 10, 11}, "--"},
       "Bite +19 melee (2d6+4), 2 Claws +14 melee (1d8+2), 2 Wings +14 melee (1d6+2), "
       "Tail slap +14 melee (1d8+6)",
       "Large (17-18)"},
      // Huge, 21 dice, Str 27 Con 21 Wis 13: AC 10 - 2 + 20, touch 8; grapple 21 + 8 + 8;
      // Fort 12 + 5, Ref 12, Will 12 + 1; bite 21 + 8 - 2, the others 22.
      {{"Mature Adult White Dragon", "21d12+105", "12", 6, 28, 8, 37, {17, 12, 13}, "--"},
       "Bite +27 melee (2d8+8), 2 Claws +22 melee (2d6+4), 2 Wings +22 melee (1d8+4), "
       "Tail slap +22 melee (2d6+12)",
       "Huge (22-23)"},
      // Gargantuan, 32 dice, Str 35 Con 25 Wis 21: AC 10 - 4 + 31, touch 6; grapple
      // 32 + 12 + 12; Fort 18 + 7, Ref 18, Will 18 + 5; bite 32 + 12 - 4, the others 35.
      {{"Ancient Green Dragon", "32d12+224", "21", 7, 37, 6, 56, {25, 18, 23}, "--"},
       "Bite +40 melee (4d6+12), 2 Claws +35 melee (2d8+6), 2 Wings +35 melee (2d6+6), "
       "Tail slap +35 melee (2d8+18)",
       "Gargantuan (33-34)"},
      // Colossal, 40 dice, Str 45 Con 31 Wis 27: AC 10 - 8 + 39, touch 2; grapple
      // 40 + 16 + 17; Fort 22 + 10, Ref 22, Will 22 + 8; bite 40 + 17 - 8, the others 44.
      // The oldest age grows without end, which a band cannot say: it shows two dice.
      {{"Great Wyrm Red Dragon", "40d12+400", "26", 8, 41, 2, 73, {32, 22, 30}, "--"},
       "Bite +49 melee (4d8+17), 2 Claws +44 melee (4d6+8), 2 Wings +44 melee (2d8+8), "
       "Tail slap +44 melee (4d6+25)",
       "Colossal (41-42)"},
  };
  for (const DragonAgeFigures& c : cases) ExpectDragonAgeFigures(c);
}

// Breath reach follows size (line: Large 80 ft., Huge 100, Gargantuan 120; cone:
// Medium 30, Huge 50, Gargantuan 60, Colossal 70), damage one step per age (the
// white's d6 one die per age, the others two). Crush comes at Huge and tail sweep
// at Gargantuan, each with one and a half times the Strength bonus; frightful
// presence, damage reduction and spell resistance from young adult on.
TEST_F(ShippedChromaticDragonsTest, AbilitiesFollowSizeAndAge) {
  struct Case {
    const char* name;
    const char* breath;
    const char* crush;      // "" where the dragon has none
    const char* tailSweep;  // "" where the dragon has none
    const char* reduction;  // ""  where the dragon has none
    bool frightful;
  };
  const Case cases[] = {
      {"Juvenile Red Dragon", "Breath weapon (40-ft. cone, 8d10 fire)", "", "", "", false},
      {"Young Adult Black Dragon", "Breath weapon (80-ft. line, 10d4 acid)", "", "", "5/magic", true},
      {"Adult Red Dragon", "Breath weapon (50-ft. cone, 12d10 fire)", "Crush 2d8+16", "", "5/magic", true},
      {"Mature Adult White Dragon", "Breath weapon (50-ft. cone, 7d6 cold)", "Crush 2d8+12", "", "10/magic", true},
      {"Very Old Blue Dragon", "Breath weapon (100-ft. line, 18d8 electricity)", "Crush 2d8+16", "", "15/magic",
       true},
      {"Ancient Green Dragon", "Breath weapon (60-ft. cone, 20d6 acid)", "Crush 4d6+18", "Tail sweep 2d6+18",
       "15/magic", true},
      {"Great Wyrm Red Dragon", "Breath weapon (70-ft. cone, 24d10 fire)", "Crush 4d8+25", "Tail sweep 2d8+25",
       "20/magic", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(db_->SelectByName(c.name));
    const auto built = db_->BuildCurrentCharacter();
    const std::string& attacks = built.specialAttacks;
    const std::string& qualities = built.specialQualities;
    EXPECT_EQ(attacks.substr(0, attacks.find(')') + 1), c.breath);
    auto has = [](const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; };
    // The expected part where one is given, else no ability of that kind at all.
    auto expectPart = [&has](const std::string& text, const char* kind, const std::string& expected) {
      EXPECT_TRUE(expected.empty() ? !has(text, kind) : has(text, expected)) << kind << " in: " << text;
    };
    expectPart(attacks, "Crush", c.crush);
    expectPart(attacks, "Tail sweep", c.tailSweep);
    expectPart(qualities, "Damage reduction", *c.reduction ? std::string("Damage reduction ") + c.reduction : "");
    EXPECT_EQ(has(attacks, "Frightful presence"), c.frightful) << attacks;
    EXPECT_EQ(has(qualities, "Spell resistance"), c.frightful) << qualities;
  }
}

// Every colour ships at all twelve ages, each at its size, and each takes one feat
// and one more for every three hit dice (a colour's ages lie three hit dice apart).
TEST_F(ShippedChromaticDragonsTest, EveryAgeOfEveryColourShipsAtItsSizeWithItsFeats) {
  struct Colour {
    const char* name;
    int wyrmlingHitDice;
    const char* sizes;  // by age, wyrmling first: Tiny, Small, Medium, Large, Huge, Gargantuan, Colossal
  };
  const Colour colours[] = {{"Black", 4, "TSMMLLHHHHGG"},
                            {"Blue", 6, "SMMLLHHHHGGG"},
                            {"Green", 5, "SMMLLHHHHGGG"},
                            {"Red", 7, "MLLLHHHGGGGC"},
                            {"White", 3, "TSMMLLHHHHGG"}};
  const char* const ages[] = {"Very Young", "Young",    "Juvenile", "Young Adult", "Adult",
                              "Mature Adult", "Old",   "Very Old", "Ancient",     "Wyrm", "Great Wyrm"};
  const std::string sizeLetters = "TSMLHGC";  // Tiny is size 2
  for (const Colour& colour : colours) {
    std::string name = std::string(colour.name) + " Dragon Wyrmling";
    int hitDice = colour.wyrmlingHitDice;
    for (std::size_t age = 0; age <= std::size(ages); ++age) {
      if (age > 0) {
        name = std::string(ages[age - 1]) + " " + colour.name + " Dragon";
        hitDice += 3;
      }
      SCOPED_TRACE(name);
      ASSERT_TRUE(db_->SelectByName(name));
      RGCreature& creature = Select(name);
      EXPECT_EQ(creature.stats->HitDiceCount(), hitDice);
      EXPECT_EQ(creature.stats->size, static_cast<int>(sizeLetters.find(colour.sizes[age])) + 2);
      EXPECT_EQ(creature.feats.Count(), 1 + hitDice / 3);
    }
  }
}
