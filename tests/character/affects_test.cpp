/*
 * Tests RGAffect and the list RGAffects. Values of one bonus type combine by that type's stacking
 * rule, and totals add one such result per configured bonus type. It also covers the filters by
 * target, type and level, point types read from a character, custom-point checks, lookup and
 * update helpers, pick propagation and copying. SetUp fills the default bonus types, which sums,
 * totals and Stacks read at the moment of each call, so a test that pushes or edits an entry
 * changes the results of later calls.
 */
#include "character/affects.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "rules/config_data.h"
#include "tests/character/fake_affect_subject.h"
#include "tests/support/vellumar_test.h"

namespace {

// Sets only target, type, value, bonus type and level; every other field keeps the constructor
// defaults checked in ANewAffectHasItsDefaults.
RGAffect MakeAffect(const std::string& name, int type, int value, const std::string& stackAs, int level = 0) {
  RGAffect a(name);
  a.Type = type;
  a.Value = value;
  a.StackAs = stackAs;
  a.Level = level;
  return a;
}

class AffectsTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    // Totals and Stacks look bonus types up in gConfigData, so the default table must exist before
    // any test body runs.
    gConfigData->BonusTypes.FillDefaults();
  }

  static RGAffects ListOf(std::initializer_list<RGAffect> affects) {
    RGAffects list;
    for (const auto& a : affects) list.Add(a);
    return list;
  }
};

TEST_F(AffectsTest, ANewAffectHasItsDefaults) {
  RGAffect a("Strength");
  EXPECT_EQ(a.Name, "Strength");
  EXPECT_EQ(a.StackAs, "Not Set");
  EXPECT_EQ(a.Type, 0);
  EXPECT_EQ(a.Value, 0);
  EXPECT_EQ(a.Level, 0);
  EXPECT_FALSE(a.FromPrevious);
  EXPECT_EQ(a.Flags, 0);
  EXPECT_EQ(a.PointType, "None");
  EXPECT_TRUE(a.PickList.Empty());
  EXPECT_EQ(RGAffects().Name, "None");
}

// Each row holds affects of a single bonus type and the sum expected from them.
struct StackCase {
  const char* what;
  std::vector<std::pair<const char*, int>> affects;  // bonus type, value
  int sum;
};

// Dodge and Standard add, penalties included. Morale keeps the best bonus when there is one, and
// otherwise the worst penalty. Insight is not in the default configuration and takes the largest
// value: 2 and 4 give 4.
TEST_F(AffectsTest, ValuesOfOneBonusTypeCombineByItsStackingRule) {
  const StackCase cases[] = {
      {"dodge adds", {{"Dodge", 1}, {"Dodge", 1}}, 2},
      {"morale takes the best bonus", {{"Morale", 2}, {"Morale", 3}}, 3},
      {"morale takes the worst penalty", {{"Morale", -2}, {"Morale", -3}}, -3},
      {"a bonus beats a penalty", {{"Morale", 2}, {"Morale", -3}}, 2},
      {"in either order", {{"Morale", -3}, {"Morale", 2}}, 2},
      {"standard adds penalties too", {{"Standard", 2}, {"Standard", -3}}, -1},
      {"an unconfigured type does not stack", {{"Insight", 2}, {"Insight", 4}}, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RGAffects list;
    for (auto [stack, value] : c.affects) list.Add(MakeAffect("Strength", 50, value, stack));
    const std::string bonus = c.affects[0].first;
    // All three sums must agree. SumNamed takes -1 as every level, SumFor ignores the target, and
    // SumNamedFor uses 0 as a level limit and matches "strength" ignoring case.
    EXPECT_EQ(list.SumNamed("Strength", 50, -1, bonus), c.sum);
    EXPECT_EQ(list.SumFor(nullptr, 50, -1, bonus), c.sum);
    EXPECT_EQ(list.SumNamedFor(nullptr, "strength", 50, 0, bonus, ""), c.sum);
  }
}

TEST_F(AffectsTest, TotalsAddTheSumOfEachConfiguredBonusType) {
  // Standard adds 2 + -2 = 0, while Morale keeps the bonus 2 over the penalty -2.
  EXPECT_EQ(ListOf({MakeAffect("Strength", 50, 2, "Standard"), MakeAffect("Strength", 50, -2, "Standard")})
                .TotalNamed("Strength", 50, -1),
            0);
  EXPECT_EQ(ListOf({MakeAffect("Strength", 50, 2, "Morale"), MakeAffect("Strength", 50, -2, "Morale")})
                .TotalNamed("Strength", 50, -1),
            2);

  RGAffects mixed = ListOf({MakeAffect("Strength", 50, 2, "Morale"), MakeAffect("Strength", 50, 3, "Morale"),
                            MakeAffect("Strength", 50, 1, "Dodge"), MakeAffect("Strength", 50, 1, "Dodge"),
                            MakeAffect("Strength", 50, 4, "Enhancement"), MakeAffect("Dexterity", 50, 9, "Luck"),
                            MakeAffect("Strength", 49, 9, "Luck")});
  // Morale gives the best of 2 and 3, Dodge stacks to 2, and Enhancement gives 4. One Luck 9 is
  // left out by its target Dexterity and the other by its type 49.
  EXPECT_EQ(mixed.TotalNamed("Strength", 50, -1), 3 + 2 + 4);
  EXPECT_EQ(mixed.TotalNamedFor(nullptr, "Strength", 50, 0, ""), 3 + 2 + 4);
  // TotalFor ignores the target, so the Dexterity Luck 9 joins; the type-49 affect stays out.
  EXPECT_EQ(mixed.TotalFor(nullptr, 50, -1), 3 + 2 + 4 + 9);
  // An empty target matches no affect, so the total is 0.
  EXPECT_EQ(mixed.TotalNamedFor(nullptr, "", 50, 0, ""), 0);
}

TEST_F(AffectsTest, TotalsCountEveryConfiguredBonusTypeOfTheSameNameAndOneCalledAny) {
  // A second "Enhancement" (another case) collects what the first does, each
  // affect combining by the first entry of its name (not stacking).
  gConfigData->BonusTypes.Items.push_back({true, "ENHANCEMENT"});
  const RGAffects list = ListOf({MakeAffect("Strength", 50, 2, "Enhancement"),
                                 MakeAffect("Strength", 50, 4, "enhancement"), MakeAffect("Strength", 50, 1, "Dodge"),
                                 MakeAffect("Strength", 50, 1, "Dodge"), MakeAffect("Strength", 50, -1, "Not-Set")});
  // Both Enhancement entries collect the 2 and the 4 (case is ignored) and each gives 4; Dodge
  // stacks to 2. No entry collects the "Not-Set" -1.
  EXPECT_EQ(list.TotalNamed("Strength", 50, -1), 4 + 4 + 2);
  EXPECT_EQ(list.TotalFor(nullptr, 50, -1), 4 + 4 + 2);
  // A bonus type called "Any" collects every affect: the best 4, then 1 + 1 stacked; the -1 is no better.
  gConfigData->BonusTypes.Items.push_back({false, "Any"});
  EXPECT_EQ(list.TotalNamed("Strength", 50, -1), 4 + 4 + 2 + 6);
}

TEST_F(AffectsTest, TotalsReadTheBonusTypesAsTheyAreNow) {
  // Insight is not configured yet, so a sum over "Any" still takes the best 3, but no entry of the
  // table adds it to the total.
  RGAffects list = ListOf({MakeAffect("Strength", 50, 2, "Insight"), MakeAffect("Strength", 50, 3, "Insight")});
  // The "Any" test sees the affects, but no configured bonus type collects them.
  EXPECT_EQ(list.SumNamed("Strength", 50, -1, "Any"), 3);
  EXPECT_EQ(list.TotalNamed("Strength", 50, -1), 0);
  // After adding a stacking Insight entry, the same list totals 2 + 3 = 5 with no other change.
  gConfigData->BonusTypes.AddUnique({true, "Insight"});
  EXPECT_EQ(list.TotalNamed("Strength", 50, -1), 5);
}

TEST_F(AffectsTest, NotSetIsChosenOnlyByAnyOrAnEmptyBonusName) {
  // "Not-Set" is matched only by an empty or "any" bonus name, never by its own name; other names
  // match ignoring case.
  RGAffect a = MakeAffect("Strength", 50, 1, "Not-Set");
  EXPECT_TRUE(a.MatchesStackAs(""));
  EXPECT_TRUE(a.MatchesStackAs("any"));
  EXPECT_FALSE(a.MatchesStackAs("Not-Set"));
  EXPECT_FALSE(a.MatchesStackAs("Standard"));
  RGAffect b = MakeAffect("Strength", 50, 1, "Dodge");
  EXPECT_TRUE(b.MatchesStackAs("DODGE"));
  EXPECT_FALSE(b.MatchesStackAs("Not-Set"));
}

TEST_F(AffectsTest, SumsFilterByLevelTypeAndTarget) {
  RGAffects list = ListOf({MakeAffect("Spot", 17, 1, "Standard", 0), MakeAffect("Spot", 17, 2, "Standard", 5),
                           MakeAffect("Listen", 17, 4, "Standard", 0), MakeAffect("Spot", 21, 8, "Standard", 0),
                           MakeAffect("Any", 17, 16, "Standard", 0)});
  // Standard adds 1 + 2 = 3 over every level.
  EXPECT_EQ(list.SumNamed("Spot", 17, -1, "Any"), 3);
  // A level of 4 leaves out the level-5 affect, so only the level-0 value 1 counts.
  EXPECT_EQ(list.SumNamed("Spot", 17, 4, "Any"), 1);
  EXPECT_EQ(list.SumNamed("Spot", -1, -1, "Any"), 11);  // every type for -1
  EXPECT_EQ(list.SumNamed("Any", 17, -1, "Any"), 16);   // "Any" is an ordinary target here
  // An empty target matches nothing, not even the affect whose target is "Any".
  EXPECT_EQ(list.SumNamed("", 17, -1, "Any"), 0);
  // SumFor ignores the target: 1 + 2 + 4 + 16 = 23, leaving out only the affect of type 21.
  EXPECT_EQ(list.SumFor(nullptr, 17, -1, "Any"), 23);
  EXPECT_EQ(list.SumFor(nullptr, -1, -1, "Any"), 0);  // SumFor never takes every type
  // SumNamedFor has no "every level" value: -1 is a limit below level 0.
  EXPECT_EQ(list.SumNamedFor(nullptr, "Spot", 17, -1, "Any", ""), 0);
  // The level limit includes its own level, so 5 takes both Spot affects: 1 + 2 = 3.
  EXPECT_EQ(list.SumNamedFor(nullptr, "Spot", 17, 5, "Any", ""), 3);
}

TEST_F(AffectsTest, HugeValuesHoldAtTheEndsOfTheRange) {
  // Three values of INT_MAX would overflow if added plainly; the expected results show the sums
  // holding at INT_MAX, and at INT_MIN for INT_MIN + -5.
  RGAffects list =
      ListOf({MakeAffect("Strength", 50, INT_MAX, "Standard"), MakeAffect("Strength", 50, INT_MAX, "Standard"),
              MakeAffect("Strength", 50, INT_MAX, "Dodge")});
  EXPECT_EQ(list.SumNamed("Strength", 50, -1, "Any"), INT_MAX);
  EXPECT_EQ(list.TotalNamed("Strength", 50, -1), INT_MAX);
  RGAffects low = ListOf({MakeAffect("Strength", 50, INT_MIN, "Standard"), MakeAffect("Strength", 50, -5, "Standard")});
  EXPECT_EQ(low.SumNamed("Strength", 50, -1, "Any"), INT_MIN);
  // SumTypeToLevel holds at the low end as well.
  EXPECT_EQ(low.SumTypeToLevel(50, 0), INT_MIN);
}

TEST_F(AffectsTest, GetValueAddsThePointTypeForTheCharacter) {
  // The fake's maps are keyed in lower case, while the affects name their point types in mixed
  // case.
  FakeAffectSubject character;
  character.pointTypes["class levels"] = 4;
  character.customPoints["mana"] = 10;
  character.pointTypes["mana"] = 10;  // a custom point answers both questions

  RGAffect plain = MakeAffect("Strength", 50, 1, "Standard");
  EXPECT_EQ(plain.GetValue(&character, "Fighter"), 1);
  // A point type of "None" never asks the character.
  EXPECT_TRUE(character.pointTypeCalls.empty());

  RGAffect levels = plain;
  levels.PointType = "Class Levels";
  // 1 + 4 class levels = 5, and the class name given reaches the character's point-type call.
  EXPECT_EQ(levels.GetValue(&character, "Fighter"), 5);
  ASSERT_EQ(character.pointTypeCalls.size(), 1u);
  EXPECT_EQ(character.pointTypeCalls[0].second, "Fighter");
  // Without a character only the plain value 1 is left.
  EXPECT_EQ(levels.GetValue(nullptr), 1);

  RGAffect mana = plain;
  mana.PointType = "Mana";
  // 1 + 10 + 10 = 21, because "mana" answers both as a custom point and as a point type.
  EXPECT_EQ(mana.GetValue(&character), 21);

  RGAffects list = ListOf({levels});
  // SumFor passes the character, SumNamed passes none, and SumNamedFor also passes its last
  // argument as the class name.
  EXPECT_EQ(list.SumFor(&character, 50, -1, "Any"), 5);
  EXPECT_EQ(list.SumNamed("Strength", 50, -1, "Any"), 1);  // plain values only
  EXPECT_EQ(list.SumNamedFor(&character, "Strength", 50, 0, "Any", "Wizard"), 5);
  EXPECT_EQ(character.pointTypeCalls.back().second, "Wizard");
}

TEST_F(AffectsTest, OnlyGiveFeatIfRequirementsAsksWhetherThePickIsValid) {
  FakeAffectSubject character;
  character.takeableFeats.insert("dodge");
  // Type 72 asks the character whether the target feat can be taken, and with no character it is
  // invalid. Type 23 is valid without asking.
  EXPECT_TRUE(MakeAffect("Dodge", 72, 1, "Standard").IsPickValid(&character));
  EXPECT_FALSE(MakeAffect("Cleave", 72, 1, "Standard").IsPickValid(&character));
  EXPECT_TRUE(MakeAffect("Cleave", 23, 1, "Standard").IsPickValid(&character));
  EXPECT_FALSE(MakeAffect("Dodge", 72, 1, "Standard").IsPickValid(nullptr));
}

TEST_F(AffectsTest, AllowsCustomPointsChecksEveryPointTypeAtTheLevelLimit) {
  FakeAffectSubject character;
  character.customPointNames = {"Mana", "Ki"};
  character.customPoints["mana"] = 3;
  character.classLevels = 5;
  // Two costs of -2 to "Mana", at levels 0 and 4; a level limit of -1 counts both.
  RGAffects feat = ListOf({MakeAffect("Mana", 47, -2, "Standard", 0), MakeAffect("Mana", 47, -2, "Standard", 4)});

  EXPECT_FALSE(feat.AllowsCustomPoints(nullptr, -1));
  EXPECT_FALSE(feat.AllowsCustomPoints(&character, -1));  // 3 - 4 < 0
  character.currentClassLevels = 2;
  // With limit 0 only the level-0 cost counts, 3 - 2 = 1, provided a current class is known.
  EXPECT_TRUE(feat.AllowsCustomPoints(&character, 0));  // only the level-0 cost counts
  character.currentClassLevels = -1;
  EXPECT_FALSE(feat.AllowsCustomPoints(&character, 0));  // no known current class
  character.customPoints["mana"] = 4;
  // 4 - 2 - 2 = 0 is allowed, so the pool may be spent down to exactly zero.
  EXPECT_TRUE(feat.AllowsCustomPoints(&character, -1));
}

// A pool's balance refuses no feat by itself: only a feat that takes more of its
// points than it holds is refused. An overspent pool (scores rolled above what
// the point-buy pays for) still allows feats that cost nothing or give points.
TEST_F(AffectsTest, AnOverspentPoolRefusesOnlyFeatsThatSpendItsPoints) {
  struct Case {
    const char* what;
    int pool;
    // Zero stands for no adjustment, and then the feat gets an empty affect list.
    int cost;  // the feat's adjustment of the pool, 0 for none
    bool allowed;
  } cases[] = {
      {"overspent, the feat spends nothing", -3, 0, true},
      {"overspent, the feat gives points", -3, 2, true},
      {"overspent, the feat spends", -3, -1, false},
      {"as many as the cost", 3, -3, true},
      {"fewer than the cost", 2, -3, false},
  };
  for (const Case& k : cases) {
    FakeAffectSubject character;
    character.customPointNames = {"Ability Points"};
    character.customPoints["ability points"] = k.pool;
    character.classLevels = 1;
    const RGAffects feat =
        k.cost == 0 ? RGAffects() : ListOf({MakeAffect("Ability Points", 47, k.cost, "Standard", 0)});
    // -3 with no cost or +2 is allowed, -3 with -1 is refused, 3 with -3 leaves 0 and is allowed,
    // and 2 with -3 is refused.
    EXPECT_EQ(feat.AllowsCustomPoints(&character, -1), k.allowed) << k.what;
  }
}

TEST_F(AffectsTest, FindMatchesTypeTargetAndBonusTypeWithWildCards) {
  RGAffects list = ListOf({MakeAffect("Spot", 17, 1, "Competence"), MakeAffect("Listen", 17, 2, "Standard"),
                           MakeAffect("Spot", 21, 0, "Standard")});
  // Find matches the target ignoring case, and an empty bonus name matches any bonus type.
  EXPECT_EQ(list.Find("spot", 17, "")->Value, 1);
  // Type -1 matches any type; the Spot of type 17 is skipped because its bonus type is Competence.
  EXPECT_EQ(list.Find("Spot", -1, "Standard")->Type, 21);
  // In Find the target "Any" matches any target, unlike in SumNamed.
  EXPECT_EQ(list.Find("Any", 17, "Standard")->Name, "Listen");
  EXPECT_EQ(list.Find("Spot", 17, "Standard"), nullptr);
  EXPECT_EQ(list.Find("", -1, ""), nullptr);
  // FindNthOfType counts from 0, so 1 is the second affect of type 17.
  EXPECT_EQ(list.FindNthOfType(17, 1)->Name, "Listen");
  EXPECT_EQ(list.FindNthOfType(17, 2), nullptr);
  EXPECT_EQ(list.IndexOfType(21), 2);
  EXPECT_EQ(list.IndexOfType(99), -1);
  // IndexOf compares addresses, so an equal copy kept elsewhere gives -1.
  EXPECT_EQ(list.IndexOf(&list[1]), 1);
  RGAffect elsewhere = list[1];
  EXPECT_EQ(list.IndexOf(&elsewhere), -1);
  EXPECT_EQ(list.GetValueOf("Listen", 17, "Any"), 2);
  // A missing affect gives the value 0.
  EXPECT_EQ(list.GetValueOf("Hide", 17, "Any"), 0);
}

TEST_F(AffectsTest, SetOrAddSetsAFoundAffectOrAppendsOne) {
  RGAffects list;
  // With its last argument false, SetOrAdd only updates and returns 0 when nothing matches; with
  // true it appends and stores "Any" as "Standard".
  EXPECT_EQ(list.SetOrAdd(3, "Spot", 17, "Any", false), 0);
  EXPECT_TRUE(list.Empty());
  EXPECT_EQ(list.SetOrAdd(3, "Spot", 17, "Any", true), 1);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list[0].StackAs, "Standard");
  EXPECT_EQ(list[0].Value, 3);
  // "SPOT" finds the existing affect ignoring case, which is updated in place, so the count stays
  // 1.
  EXPECT_EQ(list.SetOrAdd(5, "SPOT", 17, "Standard", true), 1);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list[0].Value, 5);

  // SetOrAddRenamed finds the affect by its old target "Spot" and gives it the new target
  // "Search".
  EXPECT_EQ(list.SetOrAddRenamed(7, "Search", "Spot", 17, "Standard", true), 1);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list[0].Name, "Search");
  EXPECT_EQ(list.SetOrAddRenamed(1, "Hide", "Listen", 17, "Any", true), 1);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list[1].Name, "Hide");
  EXPECT_EQ(list[1].StackAs, "Any");  // exactly the bonus name given

  // An empty bonus name finds "Search" whatever its bonus type, then sets both value and bonus
  // type; with no match it returns false.
  EXPECT_TRUE(list.SetValueAndStackAs(9, "Search", 17, "", "Luck"));
  EXPECT_EQ(list[0].StackAs, "Luck");
  EXPECT_FALSE(list.SetValueAndStackAs(9, "Climb", 17, "", "Luck"));
}

TEST_F(AffectsTest, SpecialFlagsAndPlainLevelSums) {
  RGAffect flags = MakeAffect("Script", 19, 0, "Standard");
  flags.Flags = 0x24;
  RGAffects list = ListOf({MakeAffect("Any", 20, 5, "Standard", 1), flags, MakeAffect("Any", 20, 7, "Morale", 3)});
  // Only the type-19 affect has flags, so the list's flags are exactly its own; an empty list
  // gives 0.
  EXPECT_EQ(list.GetSpecialFlags(), 0x24);
  EXPECT_EQ(RGAffects().GetSpecialFlags(), 0);
  // SumTypeToLevel adds values up to the level limit: level 2 takes only the 5, and level 3 takes
  // 5 + 7 = 12.
  EXPECT_EQ(list.SumTypeToLevel(20, 2), 5);
  EXPECT_EQ(list.SumTypeToLevel(20, 3), 12);
}

TEST_F(AffectsTest, PicksPropagateToTheFollowingFromPreviousAffects) {
  RGAffect first = MakeAffect("Longsword", 91, 1, "Standard");
  RGAffect follow = MakeAffect("?", 92, 2, "Standard");
  follow.FromPrevious = true;
  RGAffect other = MakeAffect("Keep", 92, 2, "Standard");
  RGAffects list = ListOf({first, follow, follow, other, follow});

  // An empty pick gives the target of affect 0 to the FromPrevious affects that directly follow
  // it.
  EXPECT_TRUE(list.PropagatePick(0, ""));
  EXPECT_EQ(list[1].Name, "Longsword");
  EXPECT_EQ(list[2].Name, "Longsword");
  EXPECT_EQ(list[4].Name, "?");  // the walk ends at the first affect without the flag

  // A 200-character pick is cut to 127 in the followers, while affect 0 keeps its own target.
  EXPECT_TRUE(list.PropagatePick(0, std::string(200, 'x')));
  EXPECT_EQ(list[1].Name, std::string(127, 'x'));
  EXPECT_EQ(list[0].Name, "Longsword");
  EXPECT_TRUE(list.PropagatePick(99, "Nothing"));  // outside the list: nothing to give

  // ResolvePrevious gives each FromPrevious affect the target of the affect before it, so the last
  // one takes "Keep".
  EXPECT_EQ(list.ResolvePrevious(), 1);
  EXPECT_EQ(list[1].Name, "Longsword");
  EXPECT_EQ(list[4].Name, "Keep");
  RGAffects leading = ListOf({follow});
  leading.ResolvePrevious();
  // A FromPrevious affect with nothing before it gets "None".
  EXPECT_EQ(leading[0].Name, "None");
}

TEST_F(AffectsTest, RemoveUnsetAndAppend) {
  RGAffects list = ListOf(
      {MakeAffect("A", -1, 0, "Standard"), MakeAffect("B", 17, 0, "Standard"), MakeAffect("C", -1, 0, "Standard")});
  EXPECT_EQ(list.RemoveUnset(), 2);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list[0].Name, "B");

  list[0].PickList.Add("Spot");
  // Append copies pick lists too, and returns the number appended: 1, not a growing count.
  EXPECT_EQ(list.Append(list), 1);  // a list may append itself
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list[1], list[0]);
  EXPECT_EQ(list[1].PickList.Count(), 1);
  EXPECT_TRUE(list[0].CopyWithoutPickList().PickList.Empty());
}

TEST_F(AffectsTest, ACopiedListIsNamedNone) {
  RGAffects list;
  list.Name = "General Character Affects";
  list.Add(MakeAffect("Spot", 17, 1, "Standard"));
  // A copy-constructed list is named "None", while assignment copies the affects and keeps the
  // target's own name.
  RGAffects copy(list);
  EXPECT_EQ(copy.Name, "None");
  EXPECT_EQ(copy.Count(), 1);
  RGAffects assigned;
  assigned.Name = "Mine";
  assigned = list;
  EXPECT_EQ(assigned.Name, "Mine");
  EXPECT_EQ(assigned.Count(), 1);
}

TEST_F(AffectsTest, StacksFollowsTheConfiguration) {
  // Stacks looks the bonus type up ignoring case. Insight is unconfigured and does not stack, and
  // editing the Morale entry changes the next answer.
  EXPECT_TRUE(MakeAffect("x", 50, 1, "dodge").Stacks());
  EXPECT_FALSE(MakeAffect("x", 50, 1, "Morale").Stacks());
  EXPECT_FALSE(MakeAffect("x", 50, 1, "Insight").Stacks());
  gConfigData->BonusTypes.Find("Morale")->Stacks = true;
  EXPECT_TRUE(MakeAffect("x", 50, 1, "Morale").Stacks());
}

}  // namespace
