// A skeleton or zombie made from a character with class levels drops the hit
// dice of those levels (to one, which a zombie doubles) and raises them to d12s;
// its base attack is half its hit dice, its saves the undead's at them, its
// challenge rating the template's by them; it has no skills, its feats are the
// template's and the class and race features go. The character keeps its levels,
// rolls, feats and ranks: taken away, the template gives the rogue back whole.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "character/character.h"
#include "character/feat_choices.h"
#include "creatures/monster_stats.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "tests/support/shipped_rules.h"
#include "tests/support/vellumar_test.h"

namespace {

using Strings = std::vector<std::string>;

// What the sheets and statblocks show of a character.
struct Shown {
  std::string hitDice;
  int hitPoints = 0;
  int baseAttack = 0;
  int grapple = 0;
  std::vector<int> saves;
  int initiative = 0;
  std::string challengeRating;
  Strings feats;
  Strings features;
  std::string skills;
  float hideRanks = 0.0f;
  Strings languages;  // learned
  bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* os) {
  *os << s.hitDice << ", " << s.hitPoints << " hp, base attack " << s.baseAttack << ", grapple " << s.grapple
      << ", saves";
  for (const int save : s.saves) *os << ' ' << save;
  *os << ", init " << s.initiative << ", CR " << s.challengeRating << ", feats:";
  for (const std::string& feat : s.feats) *os << " [" << feat << ']';
  *os << ", features:";
  for (const std::string& feature : s.features) *os << " [" << feature << ']';
  *os << ", skills: [" << s.skills << "], Hide " << s.hideRanks << ", languages:";
  for (const std::string& language : s.languages) *os << ' ' << language;
}

Shown ShownOf(character& c) {
  Shown shown;
  c.GetHitDiceText(shown.hitDice);
  shown.hitPoints = c.HitPoints;
  shown.baseAttack = c.GetBaseAttack();
  shown.grapple = c.GetGrapple();
  for (int save = 0; save < 3; ++save) shown.saves.push_back(c.GetSave(save));
  shown.initiative = c.GetInitiative();
  shown.challengeRating = ChallengeRatingText(c.GetChallengeRating());
  shown.feats = c.ListedFeatTexts();
  std::string text;
  for (int n = 0; c.GetClassFeatureText(n, false, -1, text); ++n) shown.features.push_back(text);
  shown.skills = c.EvaluateKeyword("SkillDisplay").value_or("");
  shown.hideRanks = c.GetSkillRanks(gConfigData->FindSkill("Hide"), true);
  shown.languages = c.Languages.Items;
  return shown;
}

class TemplateClassLevelsTest : public OnShippedRulesTest {
 protected:
  // A human rogue 6: Str 12, Dex 14, Con 12, Int 12, Wis 10, Cha 10; hit dice
  // rolled 6 4 3 5 2 6 (26 + 6 for Constitution: 32); Iron Will, Improved
  // Initiative and Weapon Finesse; 9 ranks of Hide and of Tumble; Elven learned.
  static character RogueSix() {
    return ShippedRogueSix({"Iron Will", "Improved Initiative", "Weapon Finesse"}, {"Hide", "Tumble"});
  }
};

TEST_F(TemplateClassLevelsTest, ASkeletonOrZombieRogueShowsTheTemplatesFiguresAndGivesTheRogueBack) {
  const Strings proficiencies = {"Simple Weapon Proficiency", "Armor Proficiency (Light)"};
  character rogue = RogueSix();
  const Shown asRogue = ShownOf(rogue);
  // The SRD's rogue 6: base attack +4 (+5 grapple with Str +1), Fort 2 + 1,
  // Ref 5 + 2, Will 2 + 2 for Iron Will; Init +2 + 4; sneak attack +3d6, trap
  // sense +2. The human's extra feat and skill points are features of its own.
  ASSERT_EQ(asRogue.hitDice, "6d6+6");
  ASSERT_EQ(asRogue.hitPoints, 32);
  ASSERT_EQ(asRogue.baseAttack, 4);
  ASSERT_EQ(asRogue.grapple, 5);
  ASSERT_EQ(asRogue.saves, (std::vector<int>{3, 7, 4}));
  ASSERT_EQ(asRogue.initiative, 6);
  ASSERT_EQ(asRogue.challengeRating, "6");
  ASSERT_EQ(asRogue.features, (Strings{"Extra Feat", "Extra Skill Points", "Sneak Attack +3d6", "Trapfinding",
                                       "Evasion", "Trap Sense +2", "Uncanny Dodge"}));
  ASSERT_EQ(asRogue.hideRanks, 9.0f);

  const struct {
    const char* name;
    Shown shown;
  } cases[] = {
      // One d12 of the six class levels, its roll the first level's 6; base attack
      // +0 (grapple +1 with Str 12); Fort +0, Ref +0 + 3 (Dex 16), Will +2; Init
      // +3 + 4; CR 1/3. No skill, no feature; its feats Improved Initiative and
      // the weapons and armour it was taught.
      {"Skeleton",
       {"1d12", 6, 0, 1, {0, 3, 2}, 7, "1/3", {proficiencies[0], proficiencies[1], "Improved Initiative"}, {}, "None",
        0.0f, {"Elven"}}},
      // Two d12s, the first two levels' 6 and 4, and Toughness's 3: 13; base attack
      // +1 (grapple +3 with Str 14); Fort +0, Ref +0 + 1 (Dex 12), Will +1 + 2;
      // Init +1; CR 1/2. The language learned stays with the character.
      {"Zombie",
       {"2d12+3", 13, 1, 3, {0, 1, 3}, 1, "1/2", {proficiencies[0], proficiencies[1], "Toughness"}, {}, "None", 0.0f,
        {"Elven"}}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    character c = RogueSix();
    ui.answers = {platform::IDNO};
    ASSERT_TRUE(c.TakeTemplate(k.name));
    EXPECT_EQ(ShownOf(c), k.shown);
    EXPECT_EQ(c.LastLevel, 5);
    // A mindless undead takes no class level, and has no feat slot to fill or overspend.
    EXPECT_EQ(c.CanAddLevel(-1), 4);
    const FeatSlotsLeft slots = CountFeatSlotsLeft(c);
    EXPECT_EQ(std::vector<int>({slots.general, slots.raceBonus, slots.classBonus}), std::vector<int>({0, 0, 0}));

    ASSERT_TRUE(c.RemoveFeatWithDependents(k.name));
    EXPECT_EQ(ShownOf(c), asRogue);
    EXPECT_EQ(c.CanAddLevel(-1), 0);
  }
}

}  // namespace

// A zombie of a human warrior 1 has two hit dice where the warrior had one: the
// first the warrior's roll (its d8 at its most, 8), the second, which no level
// rolled, the average of a d12 (6); with Toughness 8 + 6 + 3 = 17 (the SRD's
// human commoner zombie is 2d12+3). Rolled again, the first die is a d12 at its
// most: 12 + 6 + 3 = 21. Base attack +1, CR 1/2 either way.
TEST_F(TemplateClassLevelsTest, AZombieOfOneLevelCountsTheDieNoLevelRolledAtItsAverage) {
  for (const int answer : {platform::IDNO, platform::IDYES}) {
    SCOPED_TRACE(answer == platform::IDYES ? "rolled again" : "rolls kept");
    character warrior = ShippedHumanRolled("Warrior", {10, 10, 10, 10, 10, 10}, {8});
    ui.answers = {answer};
    ASSERT_TRUE(warrior.TakeTemplate("Zombie"));
    std::string dice;
    warrior.GetHitDiceText(dice);
    EXPECT_EQ(dice, "2d12+3");
    EXPECT_EQ(warrior.HitPoints, answer == platform::IDYES ? 21 : 17);
    EXPECT_EQ(warrior.GetBaseAttack(), 1);
    EXPECT_EQ(ChallengeRatingText(warrior.GetChallengeRating()), "1/2");
    ASSERT_TRUE(warrior.RemoveFeatWithDependents("Zombie"));
    // The warrior's d8 holds at most 8 again.
    EXPECT_EQ(warrior.HitPoints, 8);
  }
}
