/*
 * Checks the rules vocabulary. Lookups by text return a code, or -1 when nothing matches. Names of
 * out-of-range codes read "None". Other tests cover size modifiers, default equip states by object
 * kind, and alignment tests. The last test sets gConfigData's StatNames, so stat lookups and each
 * AbilityScores record follow the names configured when it is built.
 */
#include "rules/vocabulary.h"

#include <gtest/gtest.h>

#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"

class VocabularyTest : public VellumarTest {};

TEST_F(VocabularyTest, WordLookupsMatchWholeWordsIgnoringCase) {
  struct Case {
    // Returns the matched code, or -1 when the text equals no whole word of the lookup's list.
    int (*lookup)(std::string_view);
    const char* text;
    int code;
  };
  // A partial word gives -1 ("Wielded", "Medium", "Sp"), as does an empty string, while case never
  // matters ("WORN" and "worn" both give 3).
  const Case cases[] = {
      {EquipStateIndex, "WORN", 3},  // the first "Worn" wins over clothing's 5
      {EquipStateIndex, "worn", 3},
      {EquipStateIndex, "Wielded, Two Hands", 8},
      {EquipStateIndex, "Magical Item", 10},
      {EquipStateIndex, "Wielded", -1},
      {SizeIndex, "medium-size", 4},
      {SizeIndex, "Medium", -1},
      {SizeIndex, "Colossal+", 9},
      {SizeIndex, "fine", 0},
      {SpellcastingKindIndex, "arcane (learned)", 3},
      {SpellcastingKindIndex, "Other", 5},
      {AbilityKindIndex, "spell-like", 3},
      {AbilityKindIndex, "Sp", -1},
      {AbilityCategoryIndex, "Special Quality", 1},
      {ClassKindIndex, "prestige", 2},
      {ClassKindIndex, "Base", -1},
      {PickKindIndex, "Virtual", 7},
      {PickKindIndex, "race bonus", 1},
      {PickKindIndex, "", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(c.lookup(c.text), c.code) << c.text;
}

TEST_F(VocabularyTest, CodesOutsideTheirListsReadAsNone) {
  EXPECT_EQ(EquipStateName(-1), "None");
  EXPECT_EQ(EquipStateName(0), "None");
  // Code 5 still reads "Worn", although looking up "Worn" gives 3, so names and lookups are not
  // inverses for a repeated word.
  EXPECT_EQ(EquipStateName(5), "Worn");
  EXPECT_EQ(EquipStateName(6), "Dual-Wielded, Main Hand");
  EXPECT_EQ(EquipStateName(11), "None");
  EXPECT_EQ(EquipStateName(1000000), "None");
  EXPECT_EQ(VocabularyWord(kAbilityKindShortWords, 2), "Su");
  EXPECT_EQ(VocabularyWord(kPickKindWords, 8), "None");
  EXPECT_EQ(VocabularyWord(kItemKindWords, 29), "Wondrous Item");
  EXPECT_EQ(VocabularyWord(kWeaponSizeWords, -3), "None");
}

TEST_F(VocabularyTest, SizeModifiers) {
  // Codes 0 to 8 run from +8 down to -8, doubling away from 0 at code 4; code 9 and codes outside
  // 0 to 9 give 0.
  const int expected[] = {8, 4, 2, 1, 0, -1, -2, -4, -8, 0};
  for (int size = 0; size < 10; ++size) EXPECT_EQ(SizeModifier(size), expected[size]) << size;
  EXPECT_EQ(SizeModifier(-1), 0);
  EXPECT_EQ(SizeModifier(10), 0);
}

TEST_F(VocabularyTest, DefaultEquipStateByObjectKind) {
  struct Case {
    int kind;
    bool twoHanded;
    int state;
  };
  // The two-handed flag moves kind 1 from 1 to 8, and kind -1 also gives 8; kind 4 gives 5 either
  // way.
  const Case cases[] = {{0, false, 0}, {0, true, 0}, {1, false, 1}, {1, true, 8},  {2, false, 3},
                        {3, true, 4},  {4, true, 5}, {4, false, 5}, {7, false, 1}, {-1, true, 8}};
  for (const auto& c : cases)
    EXPECT_EQ(DefaultEquipState(c.kind, c.twoHanded), c.state) << c.kind << " " << c.twoHanded;
}

TEST_F(VocabularyTest, GoodAndEvilAlignments) {
  for (int a = -1; a <= 9; ++a) {
    // Good is codes 0, 3 and 6, evil is 2, 5 and 8; -1 and 9 are neither.
    EXPECT_EQ(IsGoodAlignment(a), a == 0 || a == 3 || a == 6) << a;
    EXPECT_EQ(IsEvilAlignment(a), a == 2 || a == 5 || a == 8) << a;
  }
}

TEST_F(VocabularyTest, StatLookupAndAbilityScoresFollowTheConfiguration) {
  // Stat lookup ignores case ("dexterity" finds 1), and a name not configured gives -1.
  gConfigData->StatNames = RGStrings{"Strength", "Dexterity"};
  EXPECT_EQ(FindStatIndex("dexterity"), 1);
  EXPECT_EQ(FindStatIndex("Sanity"), -1);
  AbilityScores two;
  EXPECT_EQ(two.Count(), 2);

  // The added name reaches lookups and records built afterwards, but not `two`.
  gConfigData->StatNames.Add("Sanity");
  EXPECT_EQ(FindStatIndex("Sanity"), 2);
  AbilityScores three;
  EXPECT_EQ(three.Count(), 3);
  EXPECT_EQ(three.Modifiers.size(), 3u);
  EXPECT_EQ(three.Adjustments.size(), 3u);
  EXPECT_EQ(two.Count(), 2);  // a record keeps the size it was built with
}
