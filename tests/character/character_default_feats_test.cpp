// Feat slots, prerequisites and skill points of characters built on the shipped
// d20 3.5 rules; every expected number is worked out from the game's rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "character/character.h"
#include "chargen/custom_points.h"
#include "platform/random.h"
#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"

namespace {

class DefaultRulesFeatsTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    const auto path = std::filesystem::path(VELLUMAR_SOURCE_DATA) / "default.vmc";
    ASSERT_TRUE(gConfigData->ReadTextConfig(path.string(), true));
  }

  // A character of the race with the six scores, Str to Cha, before race adjustments.
  static void Make(character& c, const std::string& race, const std::vector<int>& scores) {
    c.Race = *gConfigData->RaceByName(race);
    for (int i = 0; i < 6; ++i) c.SetAbilityScore(i, scores[static_cast<std::size_t>(i)]);
    c.ApplyRaceAdjustments();
    c.UpdateRaceHitDice();
    c.UpdateLevelAdjustment();
  }

  static void Levels(character& c, const std::string& className, int count) {
    const int cls = gConfigData->FindClass(className, false);
    ASSERT_GE(cls, 0) << className;
    c.CurrentClass = cls;
    for (int i = 0; i < count; ++i) ASSERT_TRUE(c.AddLevel(cls));
  }

  static int Skill(const std::string& name) { return gConfigData->FindSkill(name); }
};

TEST_F(DefaultRulesFeatsTest, HumanFighterHasThreeFeatSlotsAtFirstLevel) {
  character c;
  Make(c, "Human", {13, 13, 12, 10, 10, 10});  // Dodge needs Dex 13
  Levels(c, "Fighter", 1);
  // One feat at first level, the human's bonus feat and the fighter's bonus feat.
  EXPECT_EQ(c.GetFeatCount(), 1);
  EXPECT_EQ(c.GetRaceBonusFeatCount(), 1);
  EXPECT_EQ(c.GetClassBonusFeatCount(-1), 1);

  // Three feats fill the general, the race and the class slot in that order; a fourth finds none.
  EXPECT_TRUE(c.TakeFeat("Power Attack", "None", {}));
  EXPECT_TRUE(c.TakeFeat("Cleave", "None", {}));
  // Only the fighter's bonus slot is left: open to fighter bonus feats only.
  EXPECT_TRUE(c.CanCharacterTake("Dodge"));
  EXPECT_FALSE(c.CanCharacterTake("Alertness"));
  EXPECT_TRUE(gConfigData->Feats.Find("Dodge")->FindInClassBonusFeats(c));
  EXPECT_TRUE(c.TakeFeat("Dodge", "None", {}));
  EXPECT_FALSE(c.TakeFeat("Alertness", "None", {}));
  EXPECT_EQ(c.CountFeatsTaken(-1, kPickNormal), 1);
  EXPECT_EQ(c.CountFeatsTaken(-1, kPickRaceBonus), 1);
  EXPECT_EQ(c.CountFeatsTaken(c.CurrentClass, kPickClassBonus), 1);
  EXPECT_FALSE(c.CanCharacterTake("Alertness"));
}

TEST_F(DefaultRulesFeatsTest, PowerAttackNeedsStrengthThirteenAndCleaveNeedsPowerAttack) {
  struct Case {
    int strength;
    bool powerAttack;
  };
  for (const Case& k : {Case{12, false}, Case{13, true}}) {
    character c;
    Make(c, "Human", {k.strength, 10, 10, 10, 10, 10});
    Levels(c, "Fighter", 1);
    EXPECT_EQ(c.CanCharacterTake("Power Attack"), k.powerAttack) << k.strength;
    // Cleave waits for Power Attack.
    EXPECT_FALSE(c.CanCharacterTake("Cleave")) << k.strength;
    RGStrings unmet;
    gConfigData->Feats.Find("Cleave")->Requirements.GetUnmetTexts(c, unmet);
    ASSERT_EQ(unmet.Count(), 1);
    EXPECT_EQ(unmet[0], "Feat: Power Attack");
  }
  character c;
  Make(c, "Human", {13, 10, 10, 10, 10, 10});
  Levels(c, "Fighter", 1);
  ASSERT_TRUE(c.TakeFeat("Power Attack", "None", {}));
  EXPECT_TRUE(c.CanCharacterTake("Cleave"));
  // Power Attack is not taken twice.
  EXPECT_FALSE(c.CanCharacterTake("Power Attack"));
}

TEST_F(DefaultRulesFeatsTest, SkillPointsOfRoguesAndAWizardFromTheRules) {
  struct Case {
    const char* race;
    const char* className;
    int intelligence;  // before race adjustments
    int levels;
    int points;  // summed over the levels
  };
  const Case cases[] = {
      // Human rogue, Int 14 (+2): (8 + 2) x 4 + 4 = 44; the second level adds 8 + 2 + 1 = 11.
      {"Human", "Rogue", 14, 1, 44},
      {"Human", "Rogue", 14, 2, 55},
      // Int 8 (-1): (8 - 1) x 4 + 4 = 32, then 8 - 1 + 1 = 8.
      {"Human", "Rogue", 8, 2, 40},
      // Half-orc wizard, Int 8 - 2 = 6 (-2): (2 - 2) x 4 is below 1, so the minimum 1 per level x 4.
      {"Half-Orc", "Wizard", 8, 1, 4},
  };
  for (const Case& k : cases) {
    character c;
    Make(c, k.race, {10, 10, 10, k.intelligence, 10, 10});
    Levels(c, k.className, k.levels);
    EXPECT_EQ(c.GetUnspentSkillPoints(), k.points) << k.race << " " << k.className << " " << k.levels;
    c.RecalculateSkillPoints();
    EXPECT_EQ(c.GetUnspentSkillPoints(), k.points) << "recalculated";
  }
}

TEST_F(DefaultRulesFeatsTest, RogueBuysClassAndCrossClassRanksWithinTheirLimits) {
  character c;
  Make(c, "Human", {10, 10, 10, 10, 10, 10});
  Levels(c, "Rogue", 1);
  const int hide = Skill("Hide");
  const int spellcraft = Skill("Spellcraft");
  ASSERT_GE(hide, 0);
  ASSERT_GE(spellcraft, 0);
  // Level 1: class skill 1 + 3 = 4 ranks, cross-class (1 + 3) / 2 = 2.
  EXPECT_EQ(c.GetMaxSkillRanks(hide), 4.0f);
  EXPECT_EQ(c.GetMaxSkillRanks(spellcraft), 2.0f);
  EXPECT_EQ(c.GetSkillClassStatus(hide), 1);
  EXPECT_TRUE(c.IsCrossClassSkill(spellcraft));
  // (8 + 0) x 4 + 4 = 36 points. A class rank costs one, a cross-class half rank one.
  ASSERT_EQ(c.GetUnspentSkillPoints(), 36);
  EXPECT_TRUE(c.CanRaiseSkill(hide, -1, true));
  EXPECT_TRUE(c.CanRaiseSkill(spellcraft, -1, true));
  EXPECT_EQ(c.GetSkillRanks(hide, true), 1.0f);
  EXPECT_EQ(c.GetSkillRanks(spellcraft, true), 0.5f);
  EXPECT_TRUE(c.HasFractionalRanks(spellcraft));
  EXPECT_EQ(c.GetUnspentSkillPoints(), 34);
  EXPECT_EQ(c.GetSpentSkillPoints(), 2);
  // Selling gives the point back.
  EXPECT_TRUE(c.CanRaiseSkill(spellcraft, -1, false));
  EXPECT_EQ(c.GetSkillRanks(spellcraft, true), 0.0f);
  EXPECT_EQ(c.GetUnspentSkillPoints(), 35);

  // A second level: points are taken from the first level that has some and
  // given back at the last level where some were spent.
  Levels(c, "Rogue", 1);
  const int first = c.ClassLevels[0].SkillPoints;
  const int second = c.ClassLevels[1].SkillPoints;
  EXPECT_EQ(second, 8 + 0 + 1);
  ASSERT_TRUE(c.CanRaiseSkill(spellcraft, -1, true));
  EXPECT_EQ(c.ClassLevels[0].SkillPoints, first - 1);
  EXPECT_EQ(c.ClassLevels[1].SkillPoints, second);
  ASSERT_TRUE(c.CanRaiseSkill(spellcraft, -1, false));
  EXPECT_EQ(c.ClassLevels[0].SkillPoints, first);
}

// The shipped point-buy pool is switched off; switched on or off, a pool the
// scores overspend shows it and refuses no feat that costs none of its points.
TEST_F(DefaultRulesFeatsTest, AnOverspentPoolRefusesNoFeat) {
  RGCustomPoint* pool = gConfigData->CustomPoints.At(gConfigData->CustomPoints.FindByName("Ability Points"));
  ASSERT_NE(pool, nullptr);
  EXPECT_FALSE(pool->Has(RGCustomPoint::kActivated));
  for (const bool activated : {false, true}) {
    if (activated) pool->Flags |= RGCustomPoint::kActivated;
    character c;
    // Rolled scores cost 16 + 6 + 6 + 2 + 2 + 2 = 34 of the pool's 25 points.
    Make(c, "Human", {18, 14, 14, 10, 10, 10});
    Levels(c, "Fighter", 1);
    EXPECT_EQ(c.GetCustomPointValue("Ability Points"), 25 - 34);
    EXPECT_TRUE(c.CanCharacterTake("Power Attack")) << activated;
    EXPECT_TRUE(c.CanCharacterTake("Alertness")) << activated;
  }
}

// Cross-class ranks: (level + 3) / 2 with the half rank kept; class skills level + 3.
TEST_F(DefaultRulesFeatsTest, CrossClassMaximumKeepsTheHalfRank) {
  struct Case {
    int levels;
    float crossClass, classSkill;
  };
  const Case cases[] = {{1, 2.0f, 4.0f}, {2, 2.5f, 5.0f}, {7, 5.0f, 10.0f}, {20, 11.5f, 23.0f}};
  for (const Case& k : cases) {
    character c;
    Make(c, "Human", {10, 10, 10, 10, 10, 10});
    Levels(c, "Fighter", k.levels);
    EXPECT_EQ(c.GetMaxSkillRanks(Skill("Hide")), k.crossClass) << k.levels;
    EXPECT_EQ(c.GetMaxSkillRanks(Skill("Climb")), k.classSkill) << k.levels;
  }
}

// The shipped rules give a feat at first level and at every third level.
TEST_F(DefaultRulesFeatsTest, GeneralFeatsAtFirstAndEveryThirdLevel) {
  const std::vector<std::pair<int, int>> cases = {{1, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}, {12, 5}, {20, 7}};
  for (const auto& [levels, feats] : cases) {
    character c;
    Make(c, "Human", {10, 10, 10, 10, 10, 10});
    Levels(c, "Wizard", levels);
    EXPECT_EQ(c.GetFeatCount(), feats) << levels;
  }
}

// A ranger gets its free feats once, however many levels pass; the character
// window asks for a class's free feats after every level.
TEST_F(DefaultRulesFeatsTest, FreeFeatsOfAClassAreGivenOnce) {
  character c;
  Make(c, "Human", {10, 10, 10, 10, 10, 10});
  const int ranger = gConfigData->FindClass("Ranger", false);
  c.CurrentClass = ranger;
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(c.AddLevel(ranger));
    c.AddClassFreeFeats(ranger);
  }
  for (const char* feat : {"Simple Weapon Proficiency", "Martial Weapon Proficiency", "Shield Proficiency"}) {
    const auto held = std::count_if(c.FeatsPicked.begin(), c.FeatsPicked.end(),
                                    [&](const FeatPickedData& f) { return f.DisplayName == feat; });
    EXPECT_EQ(held, 1) << feat;
  }
}

// A monk's bonus feats at levels 1, 2 and 6 come without their prerequisites:
// Stunning Fist wants base attack +8, Deflect Arrows Dex 13, Improved Trip Int 13.
TEST_F(DefaultRulesFeatsTest, MonkBonusFeatsIgnorePrerequisites) {
  struct Case {
    int level;
    const char* first;
    const char* second;
  };
  const Case pairs[] = {{1, "Improved Grapple", "Stunning Fist"},
                        {2, "Combat Reflexes", "Deflect Arrows"},
                        {6, "Improved Disarm", "Improved Trip"}};
  for (const int pick : {1, 2}) {
    character c;
    Make(c, "Human", {10, 10, 10, 10, 10, 10});
    const int monk = gConfigData->FindClass("Monk", false);
    c.CurrentClass = monk;
    // Every die shows `pick`, so each feature's pick list gives its first or second name.
    ScriptDice(2, std::vector<int>(1000, pick));
    for (int level = 1; level <= 6; ++level) {
      ASSERT_TRUE(c.AddLevel(monk));
      c.AddClassFreeFeats(monk);
    }
    platform::ClearRandomScript();
    for (const Case& k : pairs) {
      const char* wanted = pick == 1 ? k.first : k.second;
      const char* other = pick == 1 ? k.second : k.first;
      EXPECT_TRUE(c.HasFeat(wanted, false)) << wanted;
      EXPECT_FALSE(c.HasFeat(other, false)) << other;
    }
    EXPECT_FALSE(gConfigData->Feats.Find("Stunning Fist")->CanBeTakenBy(c));
  }
}

}  // namespace

namespace {

// A dwarf fighter 8 (no race bonus feat): general feats at levels 1, 3 and 6,
// fighter bonus feats at levels 1, 2, 4, 6 and 8, each taken as its level came.
void MakeFighterEight(character& c) {
  c.Race = *gConfigData->RaceByName("Dwarf");
  for (int i = 0; i < 6; ++i) c.SetAbilityScore(i, 13);
  const int fighter = gConfigData->FindClass("Fighter", false);
  c.CurrentClass = fighter;
  const std::vector<std::vector<const char*>> taken = {
      {"Alertness", "Power Attack"}, {"Cleave"}, {"Blind-Fight"}, {"Improved Initiative"}, {},
      {"Endurance", "Combat Reflexes"}, {}, {"Dodge"}};
  for (const std::vector<const char*>& feats : taken) {
    ASSERT_TRUE(c.AddLevel(fighter));
    for (const char* feat : feats) ASSERT_TRUE(c.TakeFeat(feat, "None", {})) << feat;
  }
}

}  // namespace

// A feat swapped in on the feats page for one of an earlier level fills that
// level's slot: losing the last level takes only that level's feat.
TEST_F(DefaultRulesFeatsTest, AFeatTakenInAFreedSlotTakesThatSlotsLevel) {
  struct Case {
    const char* removed;
    const char* taken;
    int kind;
    int level;  // the slot's level index: the 3rd level's general slot, the 2nd level's fighter slot
  };
  const Case cases[] = {{"Blind-Fight", "Toughness", kPickNormal, 2},
                        {"Cleave", "Improved Unarmed Strike", kPickClassBonus, 1}};
  for (const Case& swap : cases) {
    SCOPED_TRACE(swap.taken);
    character c;
    MakeFighterEight(c);
    ASSERT_TRUE(c.RemoveFeat(swap.removed));
    ASSERT_TRUE(c.TakeFeat(swap.taken, "None", {}));
    const FeatPickedData* feat = c.FeatsPicked.FindByDisplayName(swap.taken);
    ASSERT_NE(feat, nullptr);
    EXPECT_EQ(feat->PickKind, swap.kind);
    EXPECT_EQ(feat->CharLevel, swap.level);

    // Reduced to fighter 7: the 8th level's Dodge goes, the swapped-in feat stays.
    ASSERT_TRUE(c.RemoveLevel(-1));
    c.RemoveUnavailableFeats();
    EXPECT_FALSE(c.HasFeat("Dodge", false));
    EXPECT_TRUE(c.HasFeat(swap.taken, false));
    // Every slot of fighter 7 is filled: 3 general, 4 fighter bonus.
    EXPECT_EQ(c.CountFeatsTaken(-1, kPickNormal), 3);
    EXPECT_EQ(c.CountFeatsTaken(c.CurrentClass, kPickClassBonus), 4);
  }
}
