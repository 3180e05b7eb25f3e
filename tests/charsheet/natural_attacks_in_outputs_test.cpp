// The natural weapons of every shipped template that gives them, as every output
// writes them: the gear grid's damage, the printed sheet's weapon rows, the HTML
// sheet's weapon table, the HTML statblock's Attack and Full Attack lines and
// the RTF statblock's attacks. A natural weapon strikes once a round; the
// template's first is primary, the others secondary (-5, half Strength); its
// lone natural attack adds half again its Strength; beside a wielded weapon all
// of them are secondary, and the full attack joins them with "and".
#include <string>
#include <vector>

#include "rules/object_data.h"
#include "tests/charsheet/attack_outputs.h"
#include "tests/support/shipped_rules.h"

namespace {

class NaturalAttacksInOutputsTest : public AttackOutputsTest {
 protected:
  void SetUp() override {
    AttackOutputsTest::SetUp();
    ASSERT_TRUE(LoadShippedRules());
  }

  // The vampire's and zombie's slam (1d6 when Medium) and the lich's damaging
  // touch (1d8), as natural weapons, where the rules loaded lack them.
  static void AddMissingNaturalWeapon(const std::string& name, int sides, int flags) {
    if (gConfigData->ObjectByName(name)) return;
    AddObject(name, kObjectWeapon, {1, sides, 2, 0, kDamageBludgeoning, 0, kFlagNaturalAttack | flags, 0, 0, 0}, 0);
  }

  // A human fighter 8 (base attack +8) with Str 16, as a player makes it, who took the template.
  void Templated(character& c, const std::string& name) {
    Make(c, "Human", {16, 10, 12, 10, 10, 10}, "Fighter", 8);
    ASSERT_TRUE(c.TakeTemplate(name)) << name;
  }

  // The printed sheet's row of the weapon of that shown name.
  static std::vector<std::string> PrintedRowOf(character& c, const std::string& name) {
    for (int row = 0; row < 4; ++row) {
      std::vector<std::string> cells = PrintedWeaponRow(c, row);
      if (cells.front() == name) return cells;
    }
    return {};
  }
};

struct Strike {
  const char* name;     // as every output shows it
  const char* bonus;    // the one attack a round
  const char* damage;
};

struct TemplateCase {
  std::vector<const char*> templates;
  std::vector<Strike> unarmed;
  // Beside a longsword in the main hand: the sword's full attack and damage,
  // then every natural attack, each secondary.
  const char* sword;
  const char* swordDamage;
  std::vector<Strike> armed;
};

// A human fighter 8 (base attack +8) with Str 16. A half-dragon (Str +8: 24,
// +7): 2 claws +15 (1d4+7) and bite +10 (1d6+3), the SRD's own half-dragon's
// figures. A half-fiend (Str +4: 20, +5): claws +13 (1d4+5), bite +8 (1d6+2). A
// skeleton drops the fighter's levels to one hit die, base attack +0 (Str 16,
// +3): two claws, both primary, +3 (1d4+3). A zombie has two, base attack +1
// (Str +2: 18, +4): its slam alone, +5 and half again, 1d6+6. A vampire (Str +6: 22,
// +6): slam +14 (1d6+9). A lich (Str 16): its touch alone, +11, deals 1d8 and the
// template's +5, no Strength. Beside a longsword every one is secondary: -5 and
// half a Strength bonus (the touch still none); the sword keeps the base attack
// + Str and, from +6, its second attack 5 lower.
const std::vector<TemplateCase> kCases = {
    {{"Black Half-Dragon", "Blue Half-Dragon", "Green Half-Dragon", "Red Half-Dragon", "White Half-Dragon",
      "Brass Half-Dragon", "Bronze Half-Dragon", "Copper Half-Dragon", "Gold Half-Dragon", "Silver Half-Dragon"},
     {{"(2 x)Claw", "+15", "1d4+7"}, {"Bite", "+10", "1d6+3"}},
     "+15/+10",
     "1d8+7",
     {{"(2 x)Claw", "+10", "1d4+3"}, {"Bite", "+10", "1d6+3"}}},
    {{"Half-Fiend"},
     {{"(2 x)Claw", "+13", "1d4+5"}, {"Bite", "+8", "1d6+2"}},
     "+13/+8",
     "1d8+5",
     {{"(2 x)Claw", "+8", "1d4+2"}, {"Bite", "+8", "1d6+2"}}},
    {{"Skeleton"}, {{"(2 x)Claw", "+3", "1d4+3"}}, "+3", "1d8+3", {{"(2 x)Claw", "-2", "1d4+1"}}},
    {{"Zombie"}, {{"Slam", "+5", "1d6+6"}}, "+5", "1d8+4", {{"Slam", "+0", "1d6+2"}}},
    {{"Vampire"}, {{"Slam", "+14", "1d6+9"}}, "+14/+9", "1d8+6", {{"Slam", "+9", "1d6+3"}}},
    {{"Lich"}, {{"Damaging touch", "+11", "1d8+5"}}, "+11/+6", "1d8+3", {{"Damaging touch", "+6", "1d8+5"}}},
};

std::string Entry(const Strike& s) { return std::string(s.name) + " " + s.bonus + " melee (" + s.damage + ", (x2))"; }

std::string Joined(const std::vector<Strike>& strikes) {
  std::string text;
  for (const Strike& s : strikes) text += (text.empty() ? "" : " and ") + Entry(s);
  return text;
}

TEST_F(NaturalAttacksInOutputsTest, EveryShippedTemplatesNaturalAttacksInEveryOutput) {
  AddMissingNaturalWeapon("Slam", 6, 0);
  AddMissingNaturalWeapon("Damaging touch", 8, kFlagTouchAttack);
  for (const TemplateCase& k : kCases) {
    for (const char* name : k.templates) {
      for (const bool armed : {false, true}) {
        SCOPED_TRACE(std::string(name) + (armed ? " with a longsword" : " unarmed"));
        character c("Sariel");
        Templated(c, name);
        if (armed) Buy(c, "Longsword", kEquipMainHand);
        const std::vector<Strike>& strikes = armed ? k.armed : k.unarmed;
        const Outputs o = OutputsOf(c);
        for (const Strike& s : strikes) {
          SCOPED_TRACE(s.name);
          // The window's gear grid shows the damage the model gives.
          const int at = c.ItemsCarried.FindByDisplayName(s.name);
          std::string damage;
          ASSERT_TRUE(c.GetItemStatText(at, damage));
          EXPECT_EQ(damage, s.damage);
          const std::vector<std::string> printed = PrintedRowOf(c, s.name);
          ASSERT_GE(printed.size(), 3u);
          EXPECT_EQ(printed[1], s.bonus);
          EXPECT_EQ(printed[2], s.damage);
          bool inTable = false;
          for (const std::vector<std::string>& row : o.weapons)
            if (row.size() >= 4 && row[0] == s.name) {
              inTable = true;
              EXPECT_EQ((std::vector<std::string>{row[1], row[2], row[3]}),
                        (std::vector<std::string>{s.bonus, s.bonus, s.damage}));
            }
          EXPECT_TRUE(inTable);
          EXPECT_NE(o.attack.find(Entry(s)), std::string::npos) << o.attack;
          EXPECT_NE(o.rtf.find(std::string(s.name) + " " + s.bonus + " (" + s.damage + " (x2))"), std::string::npos);
        }
        const std::string sword = std::string("Longsword ") + k.sword + " melee (" + k.swordDamage + ", 19-20(x2))";
        EXPECT_EQ(o.fullAttack, armed ? sword + " and " + Joined(strikes) : Joined(strikes));
      }
    }
  }
}

// Once the shipped rules hold the vampire's slam: an unarmed vampire fighter 8
// with Str 16 (22 as a vampire, +6) slams once, +8 + 6 = +14, for 1d6 and half
// again his Strength, 9: "Slam +14 melee (1d6+9)", as the SRD's vampire spawn
// with Str 16 slams for 1d6+4.
TEST_F(NaturalAttacksInOutputsTest, AnUnarmedVampireFighterSlamsWithTheShippedSlam) {
  if (!gConfigData->ObjectByName("Slam")) GTEST_SKIP() << "the shipped rules hold no Slam yet";
  character c("Sariel");
  Templated(c, "Vampire");
  const Outputs o = OutputsOf(c);
  EXPECT_EQ(o.fullAttack, "Slam +14 melee (1d6+9, (x2))");
  EXPECT_EQ(PrintedRowOf(c, "Slam").at(1), "+14");
}

}  // namespace
