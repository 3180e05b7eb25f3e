// A template taken on a character keeps the hit points the player rolled: its
// Constitution counts on every stored roll, racial dice included, a
// half-dragon's larger die is its racial dice's alone, and where every hit die
// becomes a d12 (an undead template) the player is asked whether to roll
// again. A template taken away takes its level adjustment with it, however it
// goes; a creature of racial hit dice alone keeps the hit points it rolled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/character.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "tests/support/shipped_rules.h"
#include "tests/support/vellumar_test.h"

namespace {

// The rolls of a human fighter 8: 10 at 1st level, then 9 at each level.
const std::vector<int> kRolls = {10, 9, 9, 9, 9, 9, 9, 9};

class TemplateHitPointsTest : public OnShippedRulesTest {
 protected:
  // A human fighter 8 with Constitution 12 (+1) and the rolls above: 73 + 8 = 81 hit points.
  static character FighterEight() {
    character c = ShippedHuman("Fighter", 8, 12);
    EXPECT_EQ(c.LastLevel, 7);
    for (int i = 0; i < 8; ++i) c.ClassLevels.SetHitPoints(i, kRolls[static_cast<std::size_t>(i)]);
    c.HitPoints = c.CalcHitPoints(c.GetAbilityModifier(kConstitution, true));
    EXPECT_EQ(c.HitPoints, 81);
    return c;
  }

  static std::vector<int> Rolls(const character& c) {
    std::vector<int> rolls;
    for (int i = 0; i < 8; ++i) rolls.push_back(c.ClassLevels[static_cast<std::size_t>(i)].HitPoints);
    return rolls;
  }
};

TEST_F(TemplateHitPointsTest, ATemplateKeepsTheRollsAndAsksOnlyWhereEveryDieGrows) {
  const struct {
    const char* name;
    int answer;  // to the question whether to roll again; 0: none is asked
    std::vector<int> d12s;  // the new rolls of levels 2 to 8 when rolled again
    int hitPoints;
    std::vector<int> rolls;
    const char* dice;
  } cases[] = {
      // Con 14 (+2): 73 + 16; class hit dice stay d10s.
      {"Red Half-Dragon", 0, {}, 89, kRolls, "8d10+16"},
      {"Silver Half-Dragon", 0, {}, 89, kRolls, "8d10+16"},
      // Con 16 (+3): 73 + 24.
      {"Half-Celestial", 0, {}, 97, kRolls, "8d10+24"},
      // Con 14 (+2).
      {"Half-Fiend", 0, {}, 89, kRolls, "8d10+16"},
      // Undead: no Constitution. No keeps the rolls (73); Yes rolls d12s, the first at its most.
      {"Vampire", platform::IDNO, {}, 73, kRolls, "8d12"},
      {"Vampire", platform::IDYES, {5, 6, 7, 8, 9, 10, 11}, 12 + 56, {12, 5, 6, 7, 8, 9, 10, 11}, "8d12"},
      {"Ghost", platform::IDNO, {}, 73, kRolls, "8d12"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.name) + (k.answer == platform::IDYES ? ", rolled again" : ""));
    character c = FighterEight();
    ui.Reset();
    if (k.answer) ui.answers = {k.answer};
    if (!k.d12s.empty()) ScriptDice(12, k.d12s);
    ASSERT_TRUE(c.TakeTemplate(k.name));
    const auto boxes = ui.CallsOf("MessageBox");
    ASSERT_EQ(boxes.size(), k.answer ? 1u : 0u);
    if (k.answer) {
      EXPECT_EQ(boxes[0].caption, "Hit Points");
      EXPECT_EQ(boxes[0].flags, platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2);
    }
    EXPECT_EQ(c.HitPoints, k.hitPoints);
    EXPECT_EQ(Rolls(c), k.rolls);
    std::string dice;
    c.GetHitDiceText(dice);
    EXPECT_EQ(dice, k.dice);
  }
}

// However the template goes, by the feats page, a removal of its own level or a
// Reduce, the level adjustment it gave goes with it.
TEST_F(TemplateHitPointsTest, ATemplateTakenAwayTakesItsLevelAdjustment) {
  const struct {
    const char* how;
    void (*remove)(character&);
  } removals[] = {
      {"removed", [](character& c) { c.RemoveFeat("Red Half-Dragon"); }},
      {"removed as taken at its level",
       [](character& c) { c.RemoveFeatExact("Red Half-Dragon", kPickAllFree, -1, {}, c.LastLevel); }},
      {"given up by the features that gave it", [](character& c) { c.RemoveFeatsGivenBy("The Sire", -1); }},
      // Reduce: the last level goes, then the feats no longer open to the character.
      {"reduced",
       [](character& c) {
         c.RemoveLevel(-1);
         c.RemoveUnavailableFeats();
       }},
  };
  for (const auto& r : removals) {
    SCOPED_TRACE(r.how);
    character c = FighterEight();
    ASSERT_TRUE(c.AddFeat("Red Half-Dragon", "None", -1, kPickAllFree, "The Sire"));
    ASSERT_EQ(c.GetLevelAdjustment(), 3);
    r.remove(c);
    // The template, taken at the 8th level, goes with it however it is removed; a plain fighter has no level adjustment.
    ASSERT_FALSE(c.HasFeat("Red Half-Dragon", false));
    EXPECT_EQ(c.GetLevelAdjustment(), 0);
    EXPECT_EQ(c.GetCharacterLevel(true), c.LastLevel + 1);
  }
}

// A creature's racial hit dice count its Constitution as it now stands, as its
// class levels do: a half-dragon gnoll fighter 2 (Con +2 makes its modifier +2
// from +1) gains a hit point on each of its four hit dice, and its racial dice
// read d10s.
TEST_F(TemplateHitPointsTest, RacialHitDiceFollowTheConstitution) {
  const race_data gnoll = ShippedRaceWithHitDice("Gnoll", 2, 8);

  const struct {
    const char* what;
    void (*change)(character&);
    int hitPoints;
    const char* dice;
  } cases[] = {
      // (10 + 2) + (7 + 2) + (5 + 2) + (6 + 2): the racial d8s stay as rolled, with the new modifier.
      {"half-dragon", [](character& c) { ASSERT_TRUE(c.TakeTemplate("Red Half-Dragon")); }, 36, "4d10+8"},
      // Constitution 13 raised to 15 by hand, as the main page's spinner does.
      {"Constitution raised",
       [](character& c) {
         c.SetAbilityScore(kConstitution, 15);
         c.HitPoints = c.CalcHitPoints(c.GetAbilityModifier(kConstitution, true));
       },
       36, "2d10+4 plus 2d8+4"},
      // Drained to 1 (-5) and given back: each racial die counts 1 while drained, and the rolls come back whole.
      {"Constitution drained and given back",
       [](character& c) {
         c.SetAbilityScore(kConstitution, 1);
         c.HitPoints = c.CalcHitPoints(c.GetAbilityModifier(kConstitution, true));
         EXPECT_EQ(c.HitPoints, 5 + 2 + 1 + 1);
         c.SetAbilityScore(kConstitution, 13);
         c.HitPoints = c.CalcHitPoints(c.GetAbilityModifier(kConstitution, true));
       },
       32, "2d10+2 plus 2d8+2"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    character c = ShippedCreature(gnoll, 13, {5, 6});
    ASSERT_EQ(c.RaceHitPoints, 13);
    c.CurrentClass = gConfigData->FindClass("Fighter", false);
    ScriptDice(10, {7});
    ASSERT_TRUE(c.AddLevel(-1));
    ASSERT_TRUE(c.AddLevel(-1));
    c.HitPoints = c.CalcHitPoints(c.GetAbilityModifier(kConstitution, true));
    ASSERT_EQ(c.HitPoints, 11 + 8 + 13);
    ui.answers = {platform::IDNO};
    k.change(c);
    EXPECT_EQ(c.HitPoints, k.hitPoints);
    std::string text;
    c.GetHitDiceText(text);
    EXPECT_EQ(text, k.dice);
  }
}

// A creature of racial hit dice and no class levels has the hit points it
// rolled, however often they are worked out again.
TEST_F(TemplateHitPointsTest, RacialHitPointsAreRolledOnce) {
  // Four d8s with Con +2: 7 + 5 + 3 + 8 + 8.
  character c = ShippedCreature(ShippedRaceWithHitDice("Ogre", 4, 8), 15, {7, 5, 3, 8});
  ASSERT_EQ(c.HitPoints, 31);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(c.CalcHitPoints(c.GetAbilityModifier(kConstitution, true)), 31) << i;
}

}  // namespace
