// Saves, hit points, character level and challenge rating of a character.
#include <gtest/gtest.h>

#include "creatures/creature_types.h"
#include "platform/random.h"
#include "tests/character/character_fixture.h"

namespace {

constexpr int kFort = 0, kRef = 1, kWill = 2;

class VitalsTest : public CharacterTest {
 protected:
  // A human with every score 10 (modifier 0) unless changed.
  character Plain(const std::string& name) {
    character c(name);
    GiveRace(c, "Human");
    SetScores(c, {10, 10, 10, 10, 10, 10});
    return c;
  }
};

// The save table: levels, abilities and affects, and the save they give.
TEST_F(VitalsTest, SaveTable) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, int>> levels;
    int constitution, wisdom;
    std::vector<RGAffect> affects;
    int save;
    int expected;
  };
  const std::vector<Case> cases = {
      // Good Fortitude at 3 (+3), Constitution 14 (+2), +1 on every save.
      {"fighter 3", {{"Fighter", 3}}, 14, 10, {Affect("None", kAffectSaveModifier, 1)}, kFort, 6},
      {"fighter 3 reflex", {{"Fighter", 3}}, 14, 10, {}, kRef, 1},
      {"affect on the save's name", {{"Wizard", 1}}, 10, 12, {Affect("Will", kAffectSaveModifier, 2)}, kWill, 5},
      // Will of a wizard 5 and a fighter 15: 4 + 5; the wizard's 10 levels after level 20 are epic.
      {"epic levels", {{"Fighter", 15}, {"Wizard", 10}}, 10, 10, {}, kWill, 9},
      // An undead creature type (good Will) replaces the class progressions: 4 / 2 + 2.
      {"creature type", {{"Fighter", 4}}, 10, 12, {Affect("Undead", kAffectCreatureType, 1)}, kWill, 5},
      {"creature type poor save", {{"Fighter", 4}}, 10, 10, {Affect("Undead", kAffectCreatureType, 1)}, kFort, 1},
      {"augmented keeps the classes", {{"Fighter", 4}}, 10, 10,
       {Affect("Undead", kAffectCreatureType, 1), Affect("None", kAffectAugmentedSubType, 1)}, kFort, 4},
      {"no such save", {{"Fighter", 3}}, 14, 10, {}, 3, 0},
      {"negative save", {{"Fighter", 3}}, 14, 10, {}, -1, 0},
  };
  for (const auto& k : cases) {
    character c = Plain(k.what);
    c.SetAbilityScore(2, k.constitution);
    c.SetAbilityScore(4, k.wisdom);
    TakeLevels(c, k.levels);
    for (const auto& a : k.affects) c.GeneralAffects.Add(a);
    EXPECT_EQ(c.GetSave(k.save), k.expected) << k.what;
  }
}

// The base save is the progression the save counts, the base saves of racial
// hit dice with it; the ability and every bonus stand apart, and base, ability
// and misc add up to the save.
TEST_F(VitalsTest, SaveBaseIsTheProgressionAndThePartsAddUp) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, int>> levels;
    const char* race;
    std::vector<RGAffect> raceAffects;
    std::vector<RGAffect> affects;
    int save;
    int base, ability, misc;
  };
  const auto resistance = [](const char* save) { return Affect(save, kAffectSaveModifier, 3, "Resistance"); };
  const std::vector<Case> cases = {
      // Fighter 5, a cloak of resistance +3: base +4 / +1 / +1, the cloak's 3 apart.
      {"fighter 5 cloak fort", {{"Fighter", 5}}, "Human", {}, {resistance("Fortitude")}, kFort, 4, 0, 3},
      {"fighter 5 cloak ref", {{"Fighter", 5}}, "Human", {}, {resistance("Reflex")}, kRef, 1, 1, 3},
      {"fighter 5 cloak will", {{"Fighter", 5}}, "Human", {}, {resistance("Will")}, kWill, 1, 2, 3},
      // Great Fortitude's +2 and a +1 on every save are no part of the base.
      {"feat and every save", {{"Fighter", 5}}, "Human", {},
       {Affect("Fortitude", kAffectSaveModifier, 2), Affect("None", kAffectSaveModifier, 1)}, kFort, 4, 0, 3},
      // Fighter 15 (Will +5) and wizard 5 (+4): the wizard's levels after the
      // 20th count in neither the save nor its base.
      {"epic levels", {{"Fighter", 15}, {"Wizard", 10}}, "Human", {}, {}, kWill, 9, 2, 0},
      // Two racial hit dice with Fortitude +3 of their own: base 3 + fighter 1's 2.
      {"racial hit dice", {{"Fighter", 1}}, "Orc", {Affect("Fortitude", kAffectSaveModifier, 3)}, {}, kFort, 5, 0, 0},
      // A race without hit dice gives a racial bonus, no base.
      {"racial bonus", {{"Fighter", 1}}, "Human", {Affect("Fortitude", kAffectSaveModifier, 2, "Racial")}, {}, kFort, 2, 0,
       2},
      // An undead creature type (good Will) replaces the class progressions: 4 / 2 + 2.
      {"creature type", {{"Fighter", 4}}, "Human", {}, {Affect("Undead", kAffectCreatureType, 1)}, kWill, 4, 2, 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    character c = Plain(k.what);
    if (std::string(k.race) != "Human") GiveRace(c, k.race);
    for (const auto& a : k.raceAffects) c.Race.Affects.Add(a);
    SetScores(c, {10, 12, 10, 10, 14, 10});
    TakeLevels(c, k.levels);
    for (const auto& a : k.affects) c.GeneralAffects.Add(a);
    EXPECT_EQ(c.GetSaveBase(k.save), k.base);
    EXPECT_EQ(c.GetSaveAbilityModifier(k.save), k.ability);
    EXPECT_EQ(c.GetSaveMisc(k.save), k.misc);
    EXPECT_EQ(c.GetSave(k.save), k.base + k.ability + k.misc);
  }
  character c = Plain("Out of range");
  EXPECT_EQ(c.GetSaveAbilityModifier(7), 0);
  EXPECT_EQ(c.GetSaveBase(3), 0);
}

TEST_F(VitalsTest, CreatureTypeAndUndead) {
  character c = Plain("Typed");
  EXPECT_EQ(c.GetCreatureType(), gConfigData->CreatureTypes.FindByName("Humanoid"));
  EXPECT_FALSE(c.IsUndead());
  c.GeneralAffects.Add(Affect("Monstrous Humanoid", kAffectCreatureType, 1));
  EXPECT_EQ(c.GetCreatureType(), gConfigData->CreatureTypes.FindByName("Monstrous Humanoid"));
  c.Race.Features.Add(RGClassFeature("Undead"));
  EXPECT_TRUE(c.IsUndead());
}

// A type a template gives wins over the race's own, wherever the two stand in
// the type table (a half-dragon ogre is a dragon, though giants come later).
TEST_F(VitalsTest, AGivenTypeOutweighsTheRacesOwn) {
  character c = Plain("Given");
  c.Race.Affects.Add(Affect("Monstrous Humanoid", kAffectCreatureType, 1));
  ASSERT_EQ(c.GetCreatureType(), gConfigData->CreatureTypes.FindByName("Monstrous Humanoid"));
  c.GeneralAffects.Add(Affect("Humanoid", kAffectCreatureType, 1));
  EXPECT_EQ(c.GetCreatureType(), gConfigData->CreatureTypes.FindByName("Humanoid"));
}

// The hit point table: levels, Constitution, scripted dice, affects, and the total.
TEST_F(VitalsTest, HitPointTable) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, int>> levels;
    int constitution;
    std::vector<RGAffect> affects;
    std::vector<int> dice;  // raw values the dice read, one per die in order
    int expected;
  };
  const std::vector<Case> cases = {
      {"fighter 1, Con 14", {{"Fighter", 1}}, 14, {}, {}, 12},
      {"fighter 2 rolls a d10", {{"Fighter", 2}}, 10, {}, {7}, 17},
      // "Hit Dice Set" on the target "Any" makes the class die a d12: 12 reads 12, not 2.
      {"class dice set to d12", {{"Fighter", 2}}, 10, {Affect("Any", kAffectHitDiceSet, 12)}, {12}, 22},
      {"other target leaves class dice", {{"Fighter", 2}}, 10, {Affect("Fighter", kAffectHitDiceSet, 12)}, {12}, 12},
      // "Increase HD" steps class dice only on the target "Any": d12s read 12 and 12;
      // on another target (a half-dragon's racial dice) the d10s stay: 10 and 10.
      {"class dice a type up", {{"Fighter", 2}}, 10, {Affect("Any", kAffectIncreaseHitDie, 1)}, {12}, 24},
      {"racial step leaves class dice", {{"Fighter", 2}}, 10, {Affect("Racial Hit Dice", kAffectIncreaseHitDie, 1)},
       {10}, 20},
      {"bonus hit points", {{"Wizard", 1}}, 8, {Affect("None", kAffectHitPoints, 5)}, {}, 8},
      // Undead: 12 for the first level, a d12 for each further one, no Constitution.
      {"undead 3", {{"Wizard", 3}}, 18, {Affect("Undead", kAffectCreatureType, 1)}, {5, 7}, 24},
      // Two racial d8 with Constitution -4: 1 - 4 counts 1, 8 - 4 counts 4.
      {"racial dice", {}, 3,
       {Affect("None", kAffectNumMonsterHitDice, 2), Affect("None", kAffectSizeMonsterHitDice, 8)}, {1, 8}, 5},
      // "Increase HD" raises racial dice too (a half-dragon's d8 become d10s): 9 and 10 read as they are.
      {"racial dice a type up", {}, 10,
       {Affect("None", kAffectNumMonsterHitDice, 2), Affect("None", kAffectSizeMonsterHitDice, 8),
        Affect("Any", kAffectIncreaseHitDie, 1)},
       {9, 10}, 19},
  };
  for (const auto& k : cases) {
    character c = Plain(k.what);
    c.SetAbilityScore(2, k.constitution);
    TakeLevels(c, k.levels);
    for (const auto& a : k.affects) c.GeneralAffects.Add(a);
    c.UpdateRaceHitDice();
    ScriptDice(12, k.dice);
    EXPECT_EQ(c.RollHitPoints(), k.expected) << k.what;
    EXPECT_EQ(platform::ScriptedValuesLeft(), 0u) << k.what;
  }
}

TEST_F(VitalsTest, StoredRollsAndLifePoints) {
  character c = Plain("Stored");
  TakeLevels(c, {{"Fighter", 2}});
  c.SetAbilityScore(2, 14);
  EXPECT_EQ(c.RollHitPoints() >= 14, true);
  EXPECT_EQ(c.ClassLevels[0].HitPoints, 10);
  c.ClassLevels.SetHitPoints(1, 1);
  // 10 - 2 and 1 - 2 (held at 1).
  EXPECT_EQ(c.CalcHitPoints(-2), 9);

  RGCustomPoint life;
  life.Name = "Vitality";
  life.Abbreviation = "VT";
  life.Flags |= RGCustomPoint::kLife;
  gConfigData->CustomPoints.AddUnique(life);
  c.UpdateCustomPoints();
  c.CharacterPoints.At(c.CharacterPoints.FindByName("Vitality"))->SetRoll(0, 30);
  c.CharacterPoints.At(c.CharacterPoints.FindByName("Vitality"))->SetRoll(1, 0);
  c.GeneralAffects.Add(Affect("None", kAffectHitPoints, 2));
  EXPECT_EQ(c.GetLifePointValue(), 30);
  EXPECT_EQ(c.CalcHitPoints(5), 32);
  EXPECT_EQ(c.RollHitPoints(), 32);
}

TEST_F(VitalsTest, HitDiceText) {
  character c = Plain("Dice");
  c.SetAbilityScore(2, 14);
  TakeLevels(c, {{"Fighter", 1}, {"Wizard", 2}});
  c.GeneralAffects.Add(Affect("None", kAffectHitPoints, 3));
  std::string text;
  EXPECT_EQ(c.GetHitDiceText(text), 1);
  EXPECT_EQ(text, "1d10+2 plus 2d4+4+3");
  character undead = Plain("Undead");
  undead.GeneralAffects.Add(Affect("Undead", kAffectCreatureType, 1));
  EXPECT_EQ(undead.GetHitDiceText(text), 0);
}

TEST_F(VitalsTest, StepHitDieStopsAtTwelve) {
  struct Case {
    int sides, steps, expected;
  } cases[] = {{8, 2, 12}, {12, 1, 12}, {0, 1, 4}, {4, 3, 10}, {6, 0, 6}, {7, 1, 12}};
  for (const auto& k : cases) {
    character c = Plain("Stepped");
    if (k.steps) c.GeneralAffects.Add(Affect("None", kAffectIncreaseHitDie, k.steps));
    EXPECT_EQ(StepHitDie(c, k.sides), k.expected) << k.sides << "+" << k.steps;
  }
}

// The challenge rating table: levels, affects, and the challenge-rating index.
TEST_F(VitalsTest, ChallengeRatingTable) {
  gConfigData->ClassAt(ClassIndex("Wizard"))->Kind = 1;  // an NPC class for these cases
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, int>> levels;
    std::vector<RGAffect> affects;
    int expected;
  };
  const std::vector<Case> cases = {
      {"no levels", {}, {}, 0},
      {"three core levels", {{"Fighter", 3}}, {}, 8},
      {"one NPC level", {{"Wizard", 1}}, {}, 5},
      {"two NPC levels", {{"Wizard", 2}}, {}, 6},
      {"base 8 and two levels", {{"Fighter", 2}}, {Affect("None", kAffectChallengeRatingBase, 8)}, 10},
      {"removed", {{"Fighter", 5}},
       {Affect("None", kAffectChallengeRatingRemove, 1), Affect("None", kAffectChallengeRatingHitDice, 7)}, 7},
      {"modified", {{"Fighter", 1}}, {Affect("None", kAffectChallengeRatingMod, 2)}, 8},
  };
  for (const auto& k : cases) {
    character c = Plain(k.what);
    TakeLevels(c, k.levels);
    for (const auto& a : k.affects) c.GeneralAffects.Add(a);
    EXPECT_EQ(c.GetChallengeRating(), k.expected) << k.what;
  }
}

TEST_F(VitalsTest, RacialHitDiceAndLevelAdjustment) {
  character c = Plain("Monster");
  c.GeneralAffects.Add(Affect("None", kAffectNumMonsterHitDice, 4));
  c.GeneralAffects.Add(Affect("None", kAffectHitDiceMultiply, 1));
  c.UpdateRaceHitDice();
  EXPECT_EQ(c.GetRaceHitDice(), 8);
  GiveRace(c, "Orc");
  EXPECT_EQ(c.GetRaceHitDice(), 12);  // (2 + 4) x 2
  EXPECT_EQ(c.GetLevelAdjustment(), 1);
  TakeLevels(c, {{"Fighter", 1}});
  EXPECT_EQ(c.GetCharacterLevel(false), 13);
  EXPECT_EQ(c.GetCharacterLevel(true), 14);
}

TEST_F(VitalsTest, GeneralAffectsByLevelAndDamageReduction) {
  gConfigData->GeneralAffects.Add(Affect("None", kAffectHitPoints, 1, "Standard", 2));
  gConfigData->GeneralAffects.Add(Affect("None", kAffectHitPoints, 4, "Standard", 3));
  character c = Plain("General");
  EXPECT_TRUE(c.AddGeneralAffects(2));
  ASSERT_EQ(c.GeneralAffects.Count(), 1);
  EXPECT_EQ(c.GeneralAffects.Name, "General Character Affects");
  EXPECT_EQ(ui.CallsOf("CharacterRequest").size(), 1u);
  EXPECT_TRUE(c.RemoveGeneralAffects(2));
  EXPECT_TRUE(c.GeneralAffects.Empty());

  gConfigData->DamageCategories = RGStrings{"magic", "silver", "adamantine"};
  std::string text;
  EXPECT_FALSE(c.GetDamageReductionText(text));
  EXPECT_EQ(text, "");
  c.GeneralAffects.Add(Affect("magic", kAffectDamageReduction, 5));
  c.GeneralAffects.Add(Affect("adamantine", kAffectDamageReduction, 10));
  EXPECT_TRUE(c.GetDamageReductionText(text));
  EXPECT_EQ(text, "5/magic, 10/adamantine");
  c.GeneralAffects.Add(Affect("Any", kAffectSpellResistance, 12));
  c.GeneralAffects.Add(Affect("Any", kAffectSpellResistanceMod, 2));
  EXPECT_EQ(c.GetSpellResistance(), 14);
}

}  // namespace

namespace {

TEST_F(VitalsTest, BaseAttackTable) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, int>> levels;
    std::vector<RGAffect> affects;
    int expected;
  };
  const std::vector<Case> cases = {
      {"fighter 3 wizard 2", {{"Fighter", 3}, {"Wizard", 2}}, {}, 4},
      {"base attack affect", {{"Wizard", 4}}, {Affect("None", kAffectBaseAttack, 2)}, 4},
      // "Base Attack (Set)" sets the bonus to its value, as its description says.
      {"set", {{"Fighter", 6}}, {Affect("None", kAffectBaseAttackSet, 3)}, 3},
      // Levels after character level 20 add no base attack.
      {"epic", {{"Fighter", 18}, {"Wizard", 6}}, {}, 19},
  };
  for (const auto& k : cases) {
    character c = Plain(k.what);
    TakeLevels(c, k.levels);
    for (const auto& a : k.affects) c.GeneralAffects.Add(a);
    EXPECT_EQ(c.GetBaseAttack(), k.expected) << k.what;
  }
}

}  // namespace
