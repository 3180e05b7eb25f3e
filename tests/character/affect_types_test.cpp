/*
 * Tests the affect type tables, the lookups by name and number, and the upgrade of retired type
 * numbers. The name and description tables each hold kAffectTypeCount entries followed by an end
 * entry of a single newline, and retired entries are named "*". Lookups outside the table fall
 * back to "None", an empty description or -1, and UpgradeLegacyType rewrites an affect's type,
 * target and bonus type.
 */
#include "character/affect_types.h"

#include <gtest/gtest.h>

#include <string>

#include "character/affects.h"
#include "tests/support/vellumar_test.h"

namespace {

class AffectTypesTest : public VellumarTest {};

// The end entry sits at index kAffectTypeCount, so the loop over 0 to kAffectTypeCount - 1 never
// meets it; 16 of the entries it does visit carry the retired mark.
TEST_F(AffectTypesTest, TablesHold140EntriesAndAnEndEntry) {
  EXPECT_STREQ(AffectTypeNames[kAffectTypeCount], "\n");
  EXPECT_STREQ(AffectTypeDescriptions[kAffectTypeCount], "\n");
  int retired = 0;
  for (int i = 0; i < kAffectTypeCount; ++i) {
    EXPECT_STRNE(AffectTypeNames[i], "\n") << i;
    if (std::string(AffectTypeNames[i]) == "*") ++retired;
  }
  EXPECT_EQ(retired, 16);
  EXPECT_STREQ(AffectTypeNames[47], "Custom Point Adjustment");
  EXPECT_STREQ(AffectTypeNames[139], "Spell List");
  EXPECT_STREQ(AffectTypeDescriptions[19], "Placeholder for certain scripts");
}

TEST_F(AffectTypesTest, FindAffectTypeComparesWholeNamesIgnoringCase) {
  EXPECT_EQ(FindAffectType("stat modifier"), 50);
  EXPECT_EQ(FindAffectType("None"), 0);
  EXPECT_EQ(FindAffectType("Spell List"), 139);
  EXPECT_EQ(FindAffectType("*"), 3);  // retired entries answer only to their mark
  // "Stat" is a prefix of "Stat Modifier" yet gives -1, so only a whole name matches; the end
  // entry "\n" is never found either.
  EXPECT_EQ(FindAffectType(""), -1);
  EXPECT_EQ(FindAffectType("Stat"), -1);
  EXPECT_EQ(FindAffectType("\n"), -1);
}

TEST_F(AffectTypesTest, NamesOutsideTheTableFallBack) {
  // -1 and 140 sit just outside 0..139, and the larger values check that there is no wrap-around;
  // all of them get "None", "" and -1.
  for (int type : {-1, 140, 9999, -9999}) {
    EXPECT_STREQ(AffectTypeName(type), "None") << type;
    EXPECT_STREQ(AffectTypeDescription(type), "") << type;
    EXPECT_EQ(CheckedAffectType(type), -1) << type;
  }
  EXPECT_EQ(CheckedAffectType(0), 0);
  EXPECT_EQ(CheckedAffectType(139), 139);
}

// One row per number: the expected target, the new type, the bonus type, and whether
// UpgradeLegacyType reports a conversion.
struct UpgradeCase {
  int type;
  const char* target;  // nullptr: the target stays
  int newType;
  const char* stackAs;
  bool converted;
};

// Stat numbers 3 to 8 become type 50 with the stat as the target. Rows with a null target keep
// "Old Target". Rows that are not converted (27, 0, -1) keep their type but still end with StackAs
// "Standard".
TEST_F(AffectTypesTest, UpgradeLegacyTypeConvertsEveryRetiredNumber) {
  const UpgradeCase cases[] = {
      {3, "Strength", 50, "Standard", true},
      {4, "Dexterity", 50, "Standard", true},
      {5, "Constitution", 50, "Standard", true},
      {6, "Intelligence", 50, "Standard", true},
      {7, "Wisdom", 50, "Standard", true},
      {8, "Charisma", 50, "Standard", true},
      {10, nullptr, 39, "Deflection", true},
      {11, nullptr, 39, "Luck", true},
      {12, nullptr, 39, "Natural", true},
      {78, nullptr, 39, "Class", true},
      {13, "Spell Resistance", 47, "Resistance", true},
      {18, "Spell Resistance", 47, "Resistance", true},
      {14, "Fortitude", 49, "Standard", true},
      {15, "Reflex", 49, "Standard", true},
      {16, "Will", 49, "Standard", true},
      {48, nullptr, 47, "None", true},
      {27, nullptr, 27, "Standard", false},
      {0, nullptr, 0, "Standard", false},
      {-1, nullptr, -1, "Standard", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    RGAffect a("Old Target");
    a.Type = c.type;
    // "Morale" is set first, so that each row shows its bonus type being overwritten, converted or
    // not.
    a.StackAs = "Morale";
    EXPECT_EQ(a.UpgradeLegacyType(), c.converted);
    EXPECT_EQ(a.Type, c.newType);
    EXPECT_EQ(a.Name, c.target ? c.target : "Old Target");
    EXPECT_EQ(a.StackAs, c.stackAs);
  }
}

}  // namespace
