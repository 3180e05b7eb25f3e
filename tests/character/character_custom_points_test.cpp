// Custom points on a character and the point-type names that turn into numbers;
// values that refer to themselves end instead of recursing.
#include <gtest/gtest.h>

#include "tests/character/character_fixture.h"

namespace {

class CustomPointsTest : public CharacterTest {
 protected:
  // The fighter gains 5 luck points at its first level and 2 at every later one.
  void SetUp() override {
    CharacterTest::SetUp();
    RGMethod luck;
    luck.Name = "Luck Points";
    RGPointMethod first;
    first.Modify = 5;
    RGPointMethod later;
    later.Modify = 2;
    later.Levels = 1;
    luck.Rows = {first, later};
    gConfigData->ClassAt(ClassIndex("Fighter"))->PointMethods.Add(luck);
  }

  character Plain(const std::string& name) {
    character c(name);
    GiveRace(c, "Human");
    SetScores(c, {10, 10, 10, 10, 10, 10});
    return c;
  }
};

// The point-type table: name, class name, and the number it stands for.
TEST_F(CustomPointsTest, PointTypeTable) {
  character c = Plain("Typed");
  c.SetAbilityScore(0, 8);  // Strength modifier -1
  c.SetAbilityScore(2, 14);
  TakeLevels(c, {{"Fighter", 3}, {"Wizard", 2}});
  c.HitPoints = 33;
  struct Case {
    const char* name;
    const char* className;
    int expected;
  } cases[] = {
      {"", "", 0},
      {"None", "", 0},
      {"Size Modifier", "", 0},
      {"Fortitude", "", 5},  // fighter 3 (+3) and wizard 2 (+0), Constitution +2
      {"will", "", 4},  // fighter 3 (+1) and wizard 2 (+3)
      {"Refl", "", 1},
      {"Hit Points", "", 33},
      {"Class Levels", "Fighter", 3},
      {"Class Levels", "Paladin", 5},  // no such class: every class level
      {"Class Levels", "", 5},
      {"Character Levels", "", 5},
      {"Half Character Levels", "", 2},
      {"Strength", "", 8},
      {"Con", "", 14},
      {"Strength Modifier", "", -1},
      {"Strength Modifier x Class Levels", "", -5},
      {"Strength Modifier x Class Levels", "Fighter", -3},
      {"Strength Modifier x Half Class Levels", "Fighter", -1},  // -3 / 2 toward zero
      {"Constitution Modifier x Half Class Levels", "", 5},
      {"Str Modifier", "", 0},  // the modifier forms name stats by their full names only
      {"Luck Points", "", 9},  // 5 + 2 + 2 from the fighter levels; wizard levels give none
      {"LP", "", 9},
  };
  for (const auto& k : cases) EXPECT_EQ(c.GetPointTypeValue(k.name, k.className), k.expected) << k.name;
}

TEST_F(CustomPointsTest, UnrolledLevelsAreRolledOnFirstUse) {
  character c = Plain("Lucky");
  TakeLevels(c, {{"Fighter", 2}});
  RGCharacterPoint& point = *c.CharacterPoints.At(0);
  // Each level rolled its points; a point read from an older file has none.
  EXPECT_EQ(point.Roll(1), 2);
  point.ClearRolls(0);
  EXPECT_EQ(c.GetCustomPointValue("Luck Points"), 7);
  EXPECT_EQ(point.Roll(0), 5);
  EXPECT_EQ(point.Roll(1), 2);
  EXPECT_EQ(point.Roll(2), RGCharacterPoint::kNotRolled);
  // A level without a roll is rolled when the value is asked next.
  TakeLevels(c, {{"Fighter", 1}});
  point.ClearRolls(2);
  EXPECT_EQ(c.GetCustomPointValue("lp"), 9);
  EXPECT_EQ(c.GetCustomPointForClass("Luck Points", -1), 9);
  EXPECT_EQ(c.AdjustCustomPoint("Luck Points", -4), 1);
  EXPECT_EQ(c.GetCustomPointValue("Luck Points"), 5);
  EXPECT_EQ(c.ResetCustomPoints(1), 1);
  EXPECT_EQ(c.GetCustomPointValue("Nothing"), 0);
  // Without class levels the general table is asked for level 0 and nothing is kept.
  character none = Plain("None");
  EXPECT_EQ(none.RollCustomPoint("Luck Points", 0), 0);
}

TEST_F(CustomPointsTest, UpdateAddsOnePointPerDefinition) {
  character c = Plain("Updated");
  RGCustomPoint mana;
  mana.Name = "Mana";
  mana.Abbreviation = "MP";
  gConfigData->CustomPoints.AddUnique(mana);
  EXPECT_EQ(c.UpdateCustomPoints(), 2);
  EXPECT_EQ(c.UpdateCustomPoints(), 2);
  ASSERT_EQ(c.CharacterPoints.Count(), 2);
  EXPECT_EQ(c.CharacterPoints.At(1)->Name, "Mana");
  EXPECT_EQ(c.CharacterPoints.At(1)->Owner, static_cast<PointCharacter*>(&c));
}

// Configuration data may make a value depend on itself; the inner request
// counts 0 and the outer one ends.
TEST_F(CustomPointsTest, SelfReferringValuesEnd) {
  character c = Plain("Looped");
  TakeLevels(c, {{"Fighter", 2}});
  RGAffect saveLoop = Affect("Fortitude", kAffectSaveModifier, 1);
  saveLoop.PointType = "Fortitude";
  c.GeneralAffects.Add(saveLoop);
  // Inner save: +1 + 3 = 4; outer: the affect is 1 + 4, and the class gives 3.
  EXPECT_EQ(c.GetSave(0), 8);

  RGAffect pointLoop = Affect("Luck Points", kAffectCustomPointAdjustment, 1);
  pointLoop.PointType = "Luck Points";
  c.GeneralAffects.Add(pointLoop);
  // Rolls 5 + 2, and the adjustment counts its own point as 0.
  EXPECT_EQ(c.GetCustomPointValue("Luck Points"), 8);

  // A method row whose Other is the point being rolled.
  RGMethod echo;
  echo.Name = "Luck Points";
  RGPointMethod row;
  row.Levels = 1;
  row.Other = "Luck Points";
  echo.Rows = {row};
  gConfigData->ClassAt(ClassIndex("Wizard"))->PointMethods.Add(echo);
  TakeLevels(c, {{"Wizard", 1}});
  const int value = c.GetCustomPointValue("Luck Points");
  EXPECT_GE(value, 8);
  EXPECT_LE(value, 100);
}

}  // namespace
