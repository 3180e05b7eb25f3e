// A total over every bonus type is gathered in one pass; it must equal the
// sum, bonus type by bonus type, of the single-type sums, whatever the bonus
// names hold (case, "Not-Set", names no bonus type has, a bonus type listed twice).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/character/character_fixture.h"

namespace {

TEST_F(CharacterTest, TotalsEqualTheSumOfEveryBonusType) {
  auto& stacks = gConfigData->BonusTypes.Items;
  stacks.push_back({false, "morale"});  // a second entry of a listed name
  stacks.push_back({true, "Not-Set"});
  stacks.push_back({false, "No"});

  const char* const bonuses[] = {"Standard", "Morale", "MORALE", "Dodge", "Not-Set", "Unknown",
                                 "Any",      "None",   "No",     "Luck",  "Sacred"};
  const char* const targets[] = {"Strength", "strength", "None", "Longsword"};
  const int types[] = {kAffectStatModifier, kAffectSpeed, kAffectWeaponAttackMod};

  character c("Mixed");
  TakeLevels(c, {{"Fighter", 3}});
  ItemCarried ring;
  ItemCarried cloak;
  unsigned seed = 12345;
  const auto next = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  for (int i = 0; i < 240; ++i) {
    RGAffect a = Affect(targets[next(4)], types[next(3)], static_cast<int>(next(11)) - 5, bonuses[next(11)],
                        static_cast<int>(next(5)));
    RGAffects& list = i % 3 == 0 ? c.GeneralAffects : i % 3 == 1 ? ring.Affects : cloak.Affects;
    list.Add(a);
  }
  c.ItemsCarried.Items.push_back(ring);
  c.ItemsCarried.Items.push_back(cloak);

  int nonZero = 0;
  for (int type : types) {
    long long expected = 0;
    if (c.SumAffects(type, "Any") != 0)
      for (const auto& stack : stacks) expected += c.SumAffects(type, stack.Name);
    EXPECT_EQ(c.TotalAffects(type), expected) << type;
    nonZero += expected != 0;
    for (const char* target : targets) {
      long long expectedFor = 0;
      if (c.SumAffectsFor(target, type, "Any", false) != 0)
        for (const auto& stack : stacks) expectedFor += c.SumAffectsFor(target, type, stack.Name, false);
      EXPECT_EQ(c.TotalAffectsFor(target, type), expectedFor) << type << ' ' << target;
      nonZero += expectedFor != 0;
    }
  }
  EXPECT_GE(nonZero, 8);  // the mix gives totals, not only zeros
}

}  // namespace
