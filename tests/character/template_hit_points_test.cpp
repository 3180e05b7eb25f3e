// A template taken on a character keeps the hit points the player rolled: its
// Constitution counts on every stored roll, a half-dragon's larger die is its
// racial dice's alone, and where every hit die becomes a d12 (an undead
// template) the player is asked whether to roll again.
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

}  // namespace
