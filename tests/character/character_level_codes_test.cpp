// Why a level cannot be added, NPC hit points and the small weapon questions
// that nothing else in the rules asks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/character/character_fixture.h"

namespace {

// Each case starts fresh: Fighter's maximum goes back to 20 and Loremaster's to 10, the character
// gets all scores at 10 and no current class, then setUp runs. The returned codes seen here are 0
// where a level may be added, 1 with all 70 slots taken, 2 at a class or prestige maximum, 3 for
// class index -1, and 4 for a one-level class or surplus levels under the no-class-levels rule.
TEST_F(CharacterTest, CanAddLevelCodes) {
  const int fighter = ClassIndex("Fighter");
  const int loremaster = ClassIndex("Loremaster");
  struct Case {
    const char* what;
    std::function<void(character&)> setUp;
    int classIndex;
    int expected;
  };
  // This writes into the shared config data, so a limit set by one case would leak into the next
  // unless the loop resets it.
  const auto maxLevel = [](int classIndex, int most) { gConfigData->ClassAt(classIndex)->MaxLevel = most; };
  const std::vector<Case> cases = {
      {"first level", [](character&) {}, fighter, 0},
      {"no class", [](character&) {}, -1, 3},
      {"all 70 slots taken",
       [&](character& c) {
         maxLevel(fighter, 0);
         TakeLevels(c, {{"Fighter", 70}});
       },
       fighter, 1},
      {"second level of a one-level class",
       [&](character& c) {
         // A maximum of 1 gets its own code 4, unlike the code 2 of the maximum-5 case below.
         maxLevel(fighter, 1);
         TakeLevels(c, {{"Fighter", 1}});
       },
       fighter, 4},
      {"class at its maximum of 5",
       [&](character& c) {
         maxLevel(fighter, 5);
         TakeLevels(c, {{"Fighter", 5}});
       },
       fighter, 2},
      {"class below its maximum",
       [&](character& c) {
         maxLevel(fighter, 5);
         TakeLevels(c, {{"Fighter", 4}});
       },
       fighter, 0},
      {"prestige class at 10 below level 20",
       [&](character& c) { TakeLevels(c, {{"Fighter", 9}, {"Loremaster", 10}}); }, loremaster, 2},
      {"prestige class at 10 from level 20",
       [&](character& c) { TakeLevels(c, {{"Fighter", 10}, {"Loremaster", 10}}); }, loremaster, 0},
      {"prestige class without levels",
       [&](character&) { maxLevel(loremaster, 0); }, loremaster, 2},
      {"prestige class at a short maximum, epic",
       [&](character& c) {
         // Epic levels do not lift a prestige class's own short maximum: Loremaster capped at 5
         // still gives 2 at character level 25. At the full maximum of 10, 9 Fighter levels give 2
         // but 10 give 0, so the cap only stops below character level 20.
         maxLevel(loremaster, 5);
         TakeLevels(c, {{"Fighter", 20}, {"Loremaster", 5}});
       },
       loremaster, 2},
      {"no class levels past the hit dice",
       [&](character& c) {
         // Two Fighter levels under these two affects give 4, while the single level of the next
         // case gives 0.
         TakeLevels(c, {{"Fighter", 2}});
         c.GeneralAffects.Add(Affect("None", kAffectNoClassLevels, 1));
         c.GeneralAffects.Add(Affect("None", kAffectHitDiceMultiply, 1));
       },
       fighter, 4},
      {"no class levels within the hit dice",
       [&](character& c) {
         TakeLevels(c, {{"Fighter", 1}});
         c.GeneralAffects.Add(Affect("None", kAffectNoClassLevels, 1));
         c.GeneralAffects.Add(Affect("None", kAffectHitDiceMultiply, 1));
       },
       fighter, 0},
  };
  for (const auto& k : cases) {
    maxLevel(fighter, 20);
    maxLevel(loremaster, 10);
    character c("Climber");
    SetScores(c, {10, 10, 10, 10, 10, 10});
    // This is what makes the "no class" case, which passes -1, yield code 3.
    c.CurrentClass = -1;
    k.setUp(c);
    EXPECT_EQ(c.CanAddLevel(k.classIndex), k.expected) << k.what;
  }
}

TEST_F(CharacterTest, NpcHitPoints) {
  character c("Guard");
  // With no entries yet, index 0 is already out of range; the valid indices run from 0 to the
  // count less one.
  EXPECT_FALSE(c.SetNpcHitPoints(0, 5));
  c.AddNpcHitPoints(7);
  c.AddNpcHitPoints(9);
  EXPECT_EQ(c.NpcHitPointCount, 2);
  EXPECT_TRUE(c.SetNpcHitPoints(1, 4));
  // Both Value and Base take the new number.
  EXPECT_EQ(c.NpcHitPoints.Values[1].Value, 4);
  EXPECT_EQ(c.NpcHitPoints.Values[1].Base, 4);
  // Index 2 equals the count of two, one past the last entry, and is refused.
  EXPECT_FALSE(c.SetNpcHitPoints(2, 4));
  EXPECT_FALSE(c.SetNpcHitPoints(-1, 4));
  c.NpcHitPointCount = 2000000000;  // as a damaged file may say
  // With a count of two billion, rolling leaves the list empty rather than filling it.
  c.RollNpcHitPoints();
  EXPECT_TRUE(c.NpcHitPoints.Values.empty());
}

TEST_F(CharacterTest, SmallWeaponQueries) {
  Obj_Data dagger("Test Dagger");
  dagger.Kind = kObjectWeapon;
  dagger.ValueCount = kWeaponValueCount;
  dagger.Values[kWeaponSizeCode] = 2;
  gConfigData->Objects.push_back(dagger);
  const int index = gConfigData->ObjectCount() - 1;

  character c("Duelist");
  // The weapon's size code is 2: size 4 gives a step of 1 and size 3 a step of 0, and an object
  // index of -1 also gives 0.
  c.Size = 4;
  EXPECT_EQ(c.GetWeaponSizeStep(index), 1);
  c.Size = 3;
  EXPECT_EQ(c.GetWeaponSizeStep(index), 0);
  EXPECT_EQ(c.GetWeaponSizeStep(-1), 0);

  EXPECT_EQ(c.GetImprovedCriticalCode("Test Dagger", 0), -1);  // without the feat
  c.FeatsPicked.Add(FeatPickedData("Improved Critical", "Test Dagger", -1, kPickAllFree));
  const int codes[] = {1, 2, 6, 7, 8, 9};
  // Attack types 0 to 5 map to the codes 1, 2, 6, 7, 8 and 9; types 6 and -1, and a weapon without
  // the feat, give -1.
  for (int type = 0; type < 6; ++type) EXPECT_EQ(c.GetImprovedCriticalCode("Test Dagger", type), codes[type]) << type;
  EXPECT_EQ(c.GetImprovedCriticalCode("Test Dagger", 6), -1);
  EXPECT_EQ(c.GetImprovedCriticalCode("Test Dagger", -1), -1);
  EXPECT_EQ(c.GetImprovedCriticalCode("Longsword", 0), -1);

  // Chosen feats give the first attack and damage affect of their definition.
  FeatData sharp("Sharp Edge");
  sharp.Affects.Add(Affect("None", kAffectAttackModifier, 2));
  sharp.Affects.Add(Affect("None", kAffectAttackModifier, 5));
  sharp.Affects.Add(Affect("None", kAffectDamageModifier, 1));
  gConfigData->Feats.Add(sharp);
  c.FeatsPicked.Add(FeatPickedData("Sharp Edge", "Test Dagger", -1, kPickNormal));
  c.FeatsPicked.Add(FeatPickedData("Sharp Edge", "Test Dagger", -1, kPickVirtual));
  c.FeatsPicked.Add(FeatPickedData("Sharp Edge", "test dagger", -1, kPickAllFree));
  // Only two of the three picks count. The result 4 is twice the first attack affect of 2, the
  // later 5 never being read, and the damage of 2 is twice the single damage affect of 1.
  EXPECT_EQ(c.GetFeatAttackModifier("Test Dagger"), 4);
  EXPECT_EQ(c.GetFeatDamageModifier("Test Dagger"), 2);
  EXPECT_EQ(c.GetFeatAttackModifier("Longsword"), 0);
}

}  // namespace
