/*
 * Exercises the line-based text form of class skill lists, spell lists, name patterns and weapon
 * proficiencies. Each list reads its body from a TaggedReader until an end line, and the tests
 * read one more line to see how much input was used. Writing appends the list's own end tag, and
 * several tests parse the written text back to compare it. The skill write test adds entries to
 * the global gConfigData skill table to get display names.
 */
#include "rules/name_lists.h"

#include <gtest/gtest.h>

#include <sstream>

#include "rules/config_data.h"
#include "rules/skill.h"
#include "tests/support/vellumar_test.h"

using platform::TaggedReader;

class NameListsTest : public VellumarTest {};

// ---- Name lists ----

TEST_F(NameListsTest, EmptyFirstLineGivesAnEmptyListAndConsumesOnlyThatLine) {
  // The leading blank line ends the body at once, and ReadLine then returns Swim, so only that one
  // line was used.
  TaggedReader in("\nSwim\n<\\endlist>\n");
  ClassSkillsData list;
  list.ReadText(in);
  EXPECT_TRUE(list.Empty());
  EXPECT_EQ(in.ReadLine(), "Swim");
}

TEST_F(NameListsTest, BodyEndsAtTheEndTagOrAnyLeadingPartOfIt) {
  for (const char* end : {"<\\endlist>", "<\\ENDLIST>", "<\\end", "<", "<\\endlist> and more"}) {
    // The forms tried are the exact tag, an uppercase tag, two leading parts of it, and the tag
    // followed by more text; each one ends the body and is used up.
    TaggedReader in(std::string("Climb\nclimb\nSwim\n") + end + "\nafter\n");
    ClassSkillsData list;
    list.ReadText(in);
    EXPECT_EQ(list.Count(), 3) << end;  // repeats are kept
    EXPECT_EQ(in.ReadLine(), "after") << end;
  }
  // No end tag and no final newline: reading stops at the end of input and keeps both names.
  TaggedReader truncated("Climb\nSwim");
  ClassSkillsData list;
  list.ReadText(truncated);
  EXPECT_EQ(list.Count(), 2);
}

TEST_F(NameListsTest, LongLinesKeepTheirFirst127Characters) {
  const std::string line(200, 'a');
  TaggedReader in(line + "\n<\\endlist>\n");
  ClassSkillsData list;
  list.ReadText(in);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Items[0].Name, std::string(127, 'a'));

  // A line past the reader's 255 characters is cut there and read on no further.
  TaggedReader longer(std::string(600, 'b') + "\nSwim\n<\\endlist>\n");
  ClassSkillsData second;
  second.ReadText(longer);
  ASSERT_EQ(second.Count(), 2);
  // A count of two shows the 473 characters beyond the first 127 did not become extra entries.
  EXPECT_EQ(second.Items[0].Name.size(), 127u);
  EXPECT_EQ(second.Items[1].Name, "Swim");
}

TEST_F(NameListsTest, FindIgnoresCaseAndMatchesWholeNames) {
  ClassSkillsData list;
  list.Add("Climb");
  list.Add("Swim");
  EXPECT_EQ(list.Find("SWIM"), 1);
  EXPECT_EQ(list.Find("Swi"), -1);
  // An empty list gives -1.
  EXPECT_EQ(ClassSkillsData().Find("Swim"), -1);
}

TEST_F(NameListsTest, WriteGivesConfiguredSkillsTheirDisplayForm) {
  RGSkillClass alchemy("Alchemy");
  alchemy.Parent = "Craft";
  // Alchemy is configured under the parent Craft, which gives it the display form Craft (Alchemy).
  gConfigData->Skills.push_back(alchemy);
  gConfigData->Skills.push_back(RGSkillClass("Climb"));

  ClassSkillsData list;
  for (const char* name : {"alchemy", "Craft (Alchemy)", "climb", "Longsword", "Craft"}) list.Add(name);
  std::ostringstream out;
  list.WriteText(out);
  // Both alchemy and Craft (Alchemy) are written as Craft (Alchemy), and climb takes the
  // configured case; the unconfigured Longsword and the bare parent Craft are written unchanged.
  EXPECT_EQ(out.str(), "Craft (Alchemy)\nCraft (Alchemy)\nClimb\nLongsword\nCraft\n<\\endlist>\n");

  TaggedReader in(out.str());
  ClassSkillsData back;
  back.ReadText(in);
  // Reading back keeps all five entries, including the two identical lines.
  EXPECT_EQ(back.Count(), 5);
}

// ---- Spell lists ----

TEST_F(NameListsTest, SpellListBodyReadsNamesAndLevels) {
  // The level line "1 " with a trailing space still reads as 1.
  TaggedReader in("Light\n0\nMagic Missile\n1 \n<\\spell list>\nafter\n");
  SpellList list;
  list.ReadText(in);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Items[0], (ClassSpellInfo{"Light", 0}));
  EXPECT_EQ(list.Items[1], (ClassSpellInfo{"Magic Missile", 1}));
  EXPECT_EQ(in.ReadLine(), "after");
}

TEST_F(NameListsTest, SpellListRoundTripsAndKeepsDuplicates) {
  SpellList list;
  list.AddSpell("Light", 0);
  list.AddSpell("Light", 0);
  list.AddSpell("Fireball", 3);
  std::ostringstream out;
  list.WriteText(out);
  // Each level is written with a trailing space before the newline.
  EXPECT_EQ(out.str(), "Light\n0 \nLight\n0 \nFireball\n3 \n<\\spell list>\n");
  TaggedReader in(out.str());
  SpellList back;
  back.ReadText(in);
  EXPECT_EQ(back, list);
}

TEST_F(NameListsTest, SpellListEndsAtAnEmptyOrPartialEndLine) {
  for (const char* end : {"", "<\\spell", "<\\SPELL LIST>"}) {
    // The spell list stops at each of these end lines, so Fireball after it is never read.
    TaggedReader in(std::string("Light\n0\n") + end + "\nFireball\n3\n");
    SpellList list;
    list.ReadText(in);
    EXPECT_EQ(list.Count(), 1) << end;
  }
}

TEST_F(NameListsTest, SpellNameWithoutALevelEndsTheBody) {
  // The non-numeric line after Fireball ends the body; Fireball and everything after it are lost.
  TaggedReader in("Light\n0\nFireball\nno level\nHaste\n3\n<\\spell list>\n");
  SpellList list;
  list.ReadText(in);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Items[0].SpellName, "Light");

  // A name with no level line after it adds nothing.
  TaggedReader truncated("Light\n");
  SpellList cut;
  cut.ReadText(truncated);
  EXPECT_TRUE(cut.Empty());
}

TEST_F(NameListsTest, SpellListFind) {
  SpellList list;
  EXPECT_EQ(list.Find("Light"), -1);
  list.AddSpell("Light", 0);
  list.AddSpell("Fireball", 3);
  EXPECT_EQ(list.Find("FIREBALL"), 1);
  EXPECT_EQ(list.Find("Fire"), -1);
}

// ---- Name patterns and proficiencies ----

TEST_F(NameListsTest, NthPatternOfAGender) {
  NameData names;
  for (int gender : {0, 1, 0, 1}) {
    NamingConventionData pattern;
    // Each pattern is named after the count before it is added, giving p0 to p3 with genders 0, 1,
    // 0, 1.
    pattern.Set("p" + std::to_string(names.Count()), gender);
    names.Items.push_back(pattern);
  }
  ASSERT_NE(names.GetNthOfKind(1, 1), nullptr);
  // The index is zero-based among patterns of that gender: (1, 1) is the second gender-1 pattern,
  // p3.
  EXPECT_EQ(names.GetNthOfKind(1, 1)->Pattern, "p3");
  EXPECT_EQ(names.GetNthOfKind(0, 0)->Pattern, "p0");
  // An index past the end or below zero, or a gender with no patterns, gives null.
  EXPECT_EQ(names.GetNthOfKind(2, 1), nullptr);
  EXPECT_EQ(names.GetNthOfKind(-1, 1), nullptr);
  EXPECT_EQ(names.GetNthOfKind(0, 2), nullptr);
}

TEST_F(NameListsTest, DefaultsAndSetters) {
  NameData names;
  EXPECT_EQ(names.MaleNameFile, "None");
  EXPECT_EQ(names.FemaleNameFile, "None");
  NamingConventionData pattern;
  EXPECT_EQ(pattern.Pattern, "!*!*");
  EXPECT_EQ(pattern.Gender, 0);
  pattern.Set(std::string(130, 'x'), 1);
  // 130 characters are cut to 127.
  EXPECT_EQ(pattern.Pattern.size(), 127u);
  EXPECT_EQ(pattern.Gender, 1);

  WeaponProficiencyData proficiency;
  EXPECT_EQ(proficiency.WeaponName, "None");
  EXPECT_EQ(proficiency.Source, -1);
  proficiency.Set("Longbow", 2);
  EXPECT_EQ(proficiency, (WeaponProficiencyData{"Longbow", 2, {}}));
}
