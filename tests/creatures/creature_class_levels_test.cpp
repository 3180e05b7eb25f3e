// A character made from a creature of the creature file and given fighter
// levels, as New Character > Creature makes it: a creature of one hit die or
// less takes its class levels in place of its racial die, one of more keeps its
// racial dice beside them, and either has its race's ability adjustments and
// level adjustment. Every figure is worked by hand from the SRD's hobgoblin and
// gnoll and the fighter's table.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "character/character.h"
#include "creatures/creature.h"
#include "rules/config_data.h"
#include "tests/xmldata/shipped_creatures_fixture.h"

namespace {

// The figures of the creature's character at a number of fighter levels.
struct LevelFigures {
  int fighterLevels;
  int hitDice;
  const char* hitDiceText;
  int hitPoints;
  int baseAttack;
  std::array<int, 3> saves;  // Fortitude, Reflex, Will
  int effectiveLevel;
  int feats;       // general feats the hit dice give
  int bonusFeats;  // the fighter's bonus feats
  int skillPoints;  // racial and class skill points together
  std::vector<int> increases;  // the class levels (1 the first) whose hit die raises an ability
  int experience;  // the least a character of its ECL has; 0 for the creature before its first class level
};

class CreatureClassLevelsTest : public ShippedCreaturesFixture {
 protected:
  character Made(const std::string& name, const std::vector<int>& racialRolls, const std::vector<int>& fighterRolls,
                 int levels) {
    return CreatureCharacter(name, racialRolls, "Fighter", 10, fighterRolls, levels);
  }

  void ExpectFigures(const std::string& name, const std::vector<int>& racialRolls,
                     const std::vector<int>& fighterRolls, const LevelFigures& f) {
    SCOPED_TRACE(name + " fighter " + std::to_string(f.fighterLevels));
    character c = Made(name, racialRolls, fighterRolls, f.fighterLevels);
    EXPECT_EQ(c.GetHitDice(), f.hitDice);
    std::string text;
    c.GetHitDiceText(text);
    EXPECT_EQ(text, f.hitDiceText);
    EXPECT_EQ(c.HitPoints, f.hitPoints);
    EXPECT_EQ(c.GetBaseAttack(), f.baseAttack);
    for (int save = 0; save < 3; ++save) EXPECT_EQ(c.GetSave(save), f.saves[static_cast<std::size_t>(save)]) << save;
    EXPECT_EQ(c.GetCharacterLevel(true), f.effectiveLevel);
    EXPECT_EQ(c.GetFeatCount(), f.feats);
    EXPECT_EQ(c.GetClassBonusFeatCount(-1), f.bonusFeats);
    int skillPoints = c.GetRaceSkillPoints();
    for (int level = 0; level <= c.LastLevel; ++level) skillPoints += c.SkillPointsOfLevel(level);
    EXPECT_EQ(skillPoints, f.skillPoints);
    std::vector<int> increases;
    for (int level = 0; level <= c.LastLevel; ++level)
      if (c.LevelRaisesAbility(level)) increases.push_back(level + 1);
    EXPECT_EQ(increases, f.increases);
    EXPECT_EQ(c.Experience, f.experience);
  }
};

}  // namespace

// SRD hobgoblin: 1d8+2 humanoid, Str 13, Dex 13, Con 14, Int 10, Wis 9, Cha 8,
// level adjustment +1; as a character +2 Dex, +2 Con. Having one hit die, it
// replaces it with its fighter levels: the first takes the fighter's d10 at its
// most, four times its skill points (2 + Int 0) and the first level's feat; its
// hit dice are its fighter levels alone, and so are the levels that raise an
// ability (4, 8, ...). It has the experience of a character of its ECL
// (fighter levels + 1). Fighter levels roll 6, 4, 7, 3 after the first.
TEST_F(CreatureClassLevelsTest, AHobgoblinReplacesItsHitDieWithItsFighterLevels) {
  const std::vector<int> rolls = {6, 4, 7, 3};
  const LevelFigures table[] = {
      // The creature itself: its one d8 rolled 5, +2 Con; base attack and
      // Fortitude +2 of its hit die; its humanoid die's (2 + Int 0) x 4 skill points.
      {0, 1, "1d8+2", 7, 1, {4, 1, -1}, 2, 1, 0, 8, {}, 0},
      {1, 1, "1d10+2", 12, 1, {4, 1, -1}, 2, 1, 1, 8, {}, 1000},
      {2, 2, "2d10+4", 20, 2, {5, 1, -1}, 3, 1, 2, 10, {}, 3000},
      {3, 3, "3d10+6", 26, 3, {5, 2, 0}, 4, 2, 2, 12, {}, 6000},
      {4, 4, "4d10+8", 35, 4, {6, 2, 0}, 5, 2, 3, 14, {4}, 10000},
      {5, 5, "5d10+10", 40, 5, {6, 2, 0}, 6, 2, 3, 16, {4}, 15000},
  };
  for (const LevelFigures& f : table) ExpectFigures("Hobgoblin", {5}, rolls, f);
  // Base scores before the race's adjustments: the SRD's hobgoblin warrior's.
  character c = Made("Hobgoblin", {5}, rolls, 1);
  const std::array<int, 6> base = {13, 11, 12, 10, 9, 8};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(c.GetRolledAbilityScore(i), base[static_cast<std::size_t>(i)]) << i;
}

// SRD gnoll: 2d8+2 humanoid, base attack +1, Fort +4 (good +3, Con 13),
// Str 15, Dex 10, Con 13, Int 8, Wis 11, Cha 8, level adjustment +1; as a
// character +4 Str, +2 Con, -2 Int, -2 Cha. With more than one hit die it keeps
// its racial dice and adds its fighter levels: the racial dice took the first
// level's four times skill points ((2 - 1) x (2 + 3) = 5), so each fighter
// level gives 2 - 1 = 1; a feat at hit dice 1, 3, 6; an ability at hit dice 4
// and 8, counted with the racial dice; the experience of its ECL (2 + fighter
// levels + 1). Racial dice roll 5 and 6; fighter levels roll 6, 4, 7, 3 after
// the first.
TEST_F(CreatureClassLevelsTest, AGnollKeepsItsRacialHitDiceBesideItsFighterLevels) {
  const std::vector<int> rolls = {6, 4, 7, 3};
  const LevelFigures table[] = {
      {0, 2, "2d8+2", 13, 1, {4, 0, 0}, 3, 1, 0, 5, {}, 0},
      {1, 3, "1d10+1 plus 2d8+2", 24, 2, {6, 0, 0}, 4, 2, 1, 6, {}, 6000},
      {2, 4, "2d10+2 plus 2d8+2", 31, 3, {7, 0, 0}, 5, 2, 2, 7, {2}, 10000},
      {3, 5, "3d10+3 plus 2d8+2", 36, 4, {7, 1, 1}, 6, 2, 2, 8, {2}, 15000},
      {4, 6, "4d10+4 plus 2d8+2", 44, 5, {8, 1, 1}, 7, 3, 3, 9, {2}, 21000},
      {5, 7, "5d10+5 plus 2d8+2", 48, 6, {8, 1, 1}, 8, 3, 3, 10, {2}, 28000},
  };
  for (const LevelFigures& f : table) ExpectFigures("Gnoll", {5, 6}, rolls, f);
  character c = Made("Gnoll", {5, 6}, rolls, 1);
  const std::array<int, 6> base = {11, 10, 11, 10, 11, 10};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(c.GetRolledAbilityScore(i), base[static_cast<std::size_t>(i)]) << i;
}

// Reduced back below its first fighter level, a hobgoblin is the 1 HD creature
// again: its d8 rolled anew (6, +2 Con), base attack +1, at the ECL it had. A
// gnoll reduced from fighter 2 to 1 goes back to ECL 4: its experience is
// one short of ECL 5's 10,000.
TEST_F(CreatureClassLevelsTest, ReducedBelowItsFighterLevelsACreatureIsItselfAgain) {
  const int fighter = gConfigData->FindClass("Fighter", false);
  character hobgoblin = Made("Hobgoblin", {5}, {}, 1);
  ScriptDice(8, {6});
  ASSERT_TRUE(hobgoblin.RemoveLevel(fighter));
  EXPECT_EQ(hobgoblin.GetRaceHitDice(), 1);
  EXPECT_EQ(hobgoblin.HitPoints, 8);
  std::string text;
  hobgoblin.GetHitDiceText(text);
  EXPECT_EQ(text, "1d8+2");
  EXPECT_EQ(hobgoblin.GetBaseAttack(), 1);
  EXPECT_EQ(hobgoblin.GetCharacterLevel(true), 2);
  EXPECT_EQ(hobgoblin.Experience, 1000);

  character gnoll = Made("Gnoll", {5, 6}, {6}, 2);
  ASSERT_TRUE(gnoll.RemoveLevel(fighter));
  EXPECT_EQ(gnoll.GetCharacterLevel(true), 4);
  EXPECT_EQ(gnoll.Experience, 9999);
  EXPECT_EQ(gnoll.CalcHitPoints(gnoll.GetAbilityModifier(kConstitution, true)), 24);
}

// The races a character takes from the creature file adjust its abilities as
// the SRD's racial traits do. The warrior races' entries are 1st-level warriors
// whose scores before their racial adjustments were 13, 11, 12, 10, 9, 8; the
// other creatures' scores are an ordinary 10 or 11 plus their kind's.
TEST_F(CreatureClassLevelsTest, CreatureRacesAdjustAbilitiesAsTheSrdsRacialTraits) {
  const struct {
    const char* name;
    std::array<int, 6> traits;  // Str, Dex, Con, Int, Wis, Cha
  } races[] = {
      {"Dwarf Warrior", {0, 0, 2, 0, 0, -2}},       {"Elf Warrior", {0, 2, -2, 0, 0, 0}},
      {"Gnome Warrior", {-2, 0, 2, 0, 0, 0}},       {"Halfling Warrior", {-2, 2, 0, 0, 0, 0}},
      {"Goblin", {-2, 2, 0, 0, 0, -2}},             {"Hobgoblin", {0, 2, 2, 0, 0, 0}},
      {"Kobold", {-4, 2, -2, 0, 0, 0}},             {"Orc", {4, 0, 0, -2, -2, -2}},
      {"Merfolk", {0, 2, 2, 0, 0, 2}},              {"Duergar Warrior", {0, 0, 2, 0, 0, -4}},
      {"Drow Warrior", {0, 2, -2, 2, 0, 2}},        {"Svirfneblin Warrior", {-2, 2, 0, 0, 2, -4}},
      {"Aasimar", {0, 0, 0, 0, 2, 2}},              {"Tiefling", {0, 2, 0, 2, 0, -2}},
      {"Gnoll", {4, 0, 2, -2, 0, -2}},              {"Bugbear", {4, 2, 2, 0, 0, -2}},
      {"Lizardfolk", {2, 0, 2, -2, 0, 0}},          {"Troglodyte", {0, -2, 4, -2, 0, 0}},
      {"Ogre", {10, -2, 4, -4, 0, -4}},             {"Minotaur", {8, 0, 4, -4, 0, -2}},
  };
  for (const auto& r : races) {
    const std::unique_ptr<race_data> race = Select(r.name).CharacterRace();
    ASSERT_NE(race, nullptr) << r.name;
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(race->StatAdjustment(i), r.traits[static_cast<std::size_t>(i)]) << r.name << " " << i;
  }
}

// A halfling warrior's +1 on every save is its race's, not its warrior level's:
// made a rogue 1 with base scores 11 (Dex 13, Str 9), its hit die gives way and
// the bonus stays: Fort 0 + 0 + 1, Ref 2 + 1 + 1, Will 0 + 0 + 1; base attack +0.
TEST_F(CreatureClassLevelsTest, AHalflingsRacialSaveBonusOutlivesItsWarriorLevel) {
  RGCreature& creature = Select("Halfling Warrior");
  const std::unique_ptr<race_data> race = creature.CharacterRace();
  ASSERT_NE(race, nullptr);
  character c("Hero");
  c.SetRace(*race);
  c.RemoveRaceAdjustments();
  for (int i = 0; i < 6; ++i) c.SetAbilityScore(i, 11);
  c.ApplyRaceAdjustments(-1);
  const int rogue = gConfigData->FindClass("Rogue", false);
  c.CurrentClass = rogue;
  ASSERT_TRUE(c.AddLevel(rogue));
  EXPECT_EQ(c.GetSave(0), 1);
  EXPECT_EQ(c.GetSave(1), 4);
  EXPECT_EQ(c.GetSave(2), 1);
  EXPECT_EQ(c.GetBaseAttack(), 0);
  EXPECT_EQ(c.GetCharacterLevel(true), 1);
}

// A race taken from a creature gives its gear; what it holds in its hands fits
// two hands (a hobgoblin's longsword and shield, its javelins carried).
TEST_F(CreatureClassLevelsTest, ACreatureRacesGearFitsTwoHands) {
  for (const char* name : {"Hobgoblin", "Gnoll", "Orc", "Goblin", "Kobold", "Bugbear", "Lizardfolk", "Duergar Warrior",
                           "Drow Warrior", "Dwarf Warrior", "Troglodyte", "Ogre", "Minotaur"}) {
    const std::unique_ptr<race_data> race = Select(name).CharacterRace();
    ASSERT_NE(race, nullptr) << name;
    character c("Hero");
    c.SetRace(*race);
    EXPECT_EQ(c.FitHandsToTwo(), std::vector<std::string>{}) << name << " holds more than two hands hold";
  }
}

// A monster character has the wealth of a character of its ECL (racial hit
// dice + class levels + level adjustment), from the wealth table by level: 2nd
// 900 gp, 3rd 2,700, 4th 5,400, 5th 9,000, 6th 13,000. The hobgoblin (ECL 2
// before its first fighter level and at it, its die giving way) has 900, 900,
// 2,700, 5,400 at fighter 0 to 3; the gnoll (ECL 3 + fighter levels) 2,700,
// 5,400, 9,000, 13,000. The same whether the purse grows level by level or the
// money is made anew for the character as it stands, as a character built at
// its level is.
TEST_F(CreatureClassLevelsTest, AMonsterCharacterHasTheWealthOfItsEcl) {
  const struct {
    const char* name;
    std::vector<int> racialRolls;
    std::array<int, 4> gold;  // at fighter 0 to 3
  } creatures[] = {
      {"Hobgoblin", {5}, {900, 900, 2700, 5400}},
      {"Gnoll", {5, 6}, {2700, 5400, 9000, 13000}},
  };
  for (const auto& k : creatures) {
    for (int levels = 0; levels <= 3; ++levels) {
      SCOPED_TRACE(std::string(k.name) + " fighter " + std::to_string(levels));
      const int copper = k.gold[static_cast<std::size_t>(levels)] * 100;
      character c = Made(k.name, k.racialRolls, {6, 4, 7}, levels);
      EXPECT_EQ(c.GetWealth(), copper);
      c.Money = 0;
      c.Coins.Clear();
      c.UpdateStartingMoney();
      EXPECT_EQ(c.GetWealth(), copper);
    }
  }
  // Losing a level takes back its wealth: the hobgoblin back to its own die
  // keeps the 900 gp of its ECL 2, the gnoll at fighter 1 is at ECL 4's 5,400.
  const int fighter = gConfigData->FindClass("Fighter", false);
  character hobgoblin = Made("Hobgoblin", {5}, {6}, 2);
  ASSERT_TRUE(hobgoblin.RemoveLevel(fighter));
  EXPECT_EQ(hobgoblin.GetWealth(), 90000);
  ScriptDice(8, {6});
  ASSERT_TRUE(hobgoblin.RemoveLevel(fighter));
  EXPECT_EQ(hobgoblin.GetWealth(), 90000);
  character gnoll = Made("Gnoll", {5, 6}, {6}, 2);
  ASSERT_TRUE(gnoll.RemoveLevel(fighter));
  EXPECT_EQ(gnoll.GetWealth(), 540000);
}

// A goblin (1 HD, level adjustment +0) is of ECL 1 with or without its first
// fighter level: its race brings no wealth, and that level brings the fighter's
// starting gold, 6d4 x 10 gp: here 1 + 2 + 3 + 4 + 1 + 2 = 13, 130 gp.
TEST_F(CreatureClassLevelsTest, AGoblinOfEclOneTakesItsClasssStartingGold) {
  character c = Made("Goblin", {5}, {}, 0);
  EXPECT_EQ(c.GetCharacterLevel(true), 1);
  EXPECT_EQ(c.GetWealth(), 0);
  const int fighter = gConfigData->FindClass("Fighter", false);
  ScriptDice(4, {1, 2, 3, 4, 1, 2});
  ASSERT_TRUE(c.AddLevel(fighter));
  EXPECT_EQ(c.GetCharacterLevel(true), 1);
  EXPECT_EQ(c.GetWealth(), 13000);
}

// A creature of one hit die has its type's skill points for it, four times at
// the first die: a humanoid's 2 + Int mod, an outsider's 8 + Int mod, at least
// one a die. Its die's ranks give way with the die to its first class level,
// whose points are the class's, and are back with the die.
TEST_F(CreatureClassLevelsTest, AOneHitDieCreaturesRacialDieHasItsSkillPoints) {
  const struct {
    const char* name;
    int points;
  } creatures[] = {
      {"Hobgoblin", (2 + 0) * 4},  // Int 10
      {"Orc", (2 - 1) * 4},        // Int 8
      {"Drow Warrior", (2 + 1) * 4},  // Int 12
      {"Aasimar", (8 + 0) * 4},    // outsider, Int 10
      {"Tiefling", (8 + 1) * 4},   // outsider, Int 12
  };
  for (const auto& k : creatures) EXPECT_EQ(Made(k.name, {5}, {}, 0).GetRaceSkillPoints(), k.points) << k.name;

  character c = Made("Hobgoblin", {5}, {}, 0);
  const int hide = gConfigData->FindSkill("Hide");
  c.SetRaceSkillRanksAt(hide, 4);
  EXPECT_EQ(c.GetRaceSkillPointsLeft(), 4);
  EXPECT_EQ(c.GetSkillAffectBonus("Hide"), 4);
  const int fighter = gConfigData->FindClass("Fighter", false);
  ASSERT_TRUE(c.AddLevel(fighter));
  EXPECT_EQ(c.GetRaceSkillPoints(), 0);
  EXPECT_EQ(c.GetRaceSkillPointsLeft(), 0);
  EXPECT_EQ(c.GetSkillAffectBonus("Hide"), 0);
  EXPECT_EQ(c.SkillPointsOfLevel(0), (2 + 0) * 4);
  ScriptDice(8, {6});
  ASSERT_TRUE(c.RemoveLevel(fighter));
  EXPECT_EQ(c.GetSkillAffectBonus("Hide"), 4);
  EXPECT_EQ(c.GetRaceSkillPointsLeft(), 4);
}
