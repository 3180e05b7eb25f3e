/*
 * Tests RGSpellGroups, a list of spell groups with a singular and a plural label, and its tagged
 * text form. The labels follow "<spell groups>", each group is a block holding a name line and a
 * specialist line, and "<\spell groups>" closes the section. ReadText expects the caller to have
 * consumed the opening tag already. The helper below does this and checks it. The cases cover
 * exact round trips, keeping the first of two names that differ only in case, lookup by name or
 * specialist, sections that end early, the 127-character cut on names, and line breaks removed on
 * write.
 */
#include "rules/spell_groups.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/tagged_reader.h"
#include "tests/support/vellumar_test.h"

namespace {

std::string Written(const RGSpellGroups& groups) {
  std::ostringstream out;
  groups.WriteText(out);
  return out.str();
}

// Reads a section whose "<spell groups>" line the caller has read.
RGSpellGroups ReadGroupsSection(const std::string& text) {
  platform::TaggedReader in(text);
  EXPECT_EQ(in.ReadLine(), "<spell groups>");
  RGSpellGroups groups;
  groups.ReadText(in);
  return groups;
}

}  // namespace

class SpellGroupsTest : public VellumarTest {};

TEST_F(SpellGroupsTest, DefaultsOfAGroupAndAList) {
  RGSpellGroup group;
  EXPECT_EQ(group.Name, "New Group");
  EXPECT_EQ(group.Specialist, "Group User");
  RGSpellGroups groups;
  EXPECT_TRUE(groups.Empty());
  // The default labels "Group" and "Groups" apply until a section is read.
  EXPECT_EQ(groups.Label, "Group");
  EXPECT_EQ(groups.LabelPlural, "Groups");
}

TEST_F(SpellGroupsTest, SectionRoundTripsIdentically) {
  const std::string text =
      "<spell groups>\nSchool\nSchools\n"
      "<spell group>\nEvocation\nEvoker\n<\\spell group>\n"
      "<spell group>\nIllusion\nIllusionist\n<\\spell group>\n"
      "<\\spell groups>\n";
  RGSpellGroups groups = ReadGroupsSection(text);
  EXPECT_EQ(groups.Label, "School");
  EXPECT_EQ(groups.LabelPlural, "Schools");
  ASSERT_EQ(groups.Count(), 2);
  EXPECT_EQ(groups[1].Name, "Illusion");
  EXPECT_EQ(groups[1].Specialist, "Illusionist");
  // Writing reproduces the input exactly, so the format adds no spacing of its own.
  EXPECT_EQ(Written(groups), text);
  EXPECT_EQ(ReadGroupsSection(Written(groups)), groups);
}

TEST_F(SpellGroupsTest, DuplicateNamesKeepTheFirst) {
  // The second name differs only in case, so it is dropped and the first group's specialist
  // "Evoker" stays.
  RGSpellGroups groups = ReadGroupsSection(
      "<spell groups>\nSchool\nSchools\n"
      "<spell group>\nEvocation\nEvoker\n<\\spell group>\n"
      "<spell group>\nEVOCATION\nBlaster\n<\\spell group>\n"
      "<\\spell groups>\n");
  ASSERT_EQ(groups.Count(), 1);
  EXPECT_EQ(groups[0].Specialist, "Evoker");
}

TEST_F(SpellGroupsTest, FindByNameOrSpecialist) {
  RGSpellGroups groups;
  RGSpellGroup a;
  a.Name = "Evocation";
  a.Specialist = "Evoker";
  RGSpellGroup b;
  b.Name = "Illusion";
  b.Specialist = "Illusionist";
  groups.Add(a);
  groups.Add(b);
  // The flag selects the field: true compares names, false compares specialists. Both ignore case,
  // need the whole text, and never match empty text.
  EXPECT_EQ(groups.Find("illusionist", false), 1);
  EXPECT_EQ(groups.Find("illusionist", true), -1);
  EXPECT_EQ(groups.Find("ILLUSION", true), 1);
  EXPECT_EQ(groups.Find("Illusion", false), -1);
  EXPECT_EQ(groups.Find("Illus", true), -1);  // whole text only
  EXPECT_EQ(groups.Find("", true), -1);
  EXPECT_EQ(groups.Find("", false), -1);
  EXPECT_TRUE(a.Matches("EVOKER", false));
  EXPECT_FALSE(a.Matches("Evoker", true));
}

TEST_F(SpellGroupsTest, SectionsCutShort) {
  // An empty line after the labels ends the section.
  platform::TaggedReader in("School\nSchools\n\n<spell group>\nEvocation\nEvoker\n<\\spell group>\n");
  RGSpellGroups groups;
  groups.ReadText(in);
  EXPECT_TRUE(groups.Empty());
  EXPECT_EQ(groups.Label, "School");
  EXPECT_EQ(groups.LabelPlural, "Schools");
  EXPECT_EQ(in.ReadLine(), "<spell group>");

  // The data ends inside a group: what was read is kept and the reader stops.
  RGSpellGroups cut = ReadGroupsSection("<spell groups>\nSchool\nSchools\n<spell group>\nEvocation\n");
  ASSERT_EQ(cut.Count(), 1);
  EXPECT_EQ(cut[0].Name, "Evocation");
  EXPECT_EQ(cut[0].Specialist, "");

  // A section holding only its tag reads both labels as empty.
  RGSpellGroups empty = ReadGroupsSection("<spell groups>\n");
  EXPECT_TRUE(empty.Empty());
  EXPECT_EQ(empty.Label, "");
}

TEST_F(SpellGroupsTest, AnyLineOpensAGroupAndLongLinesAreCut) {
  const std::string longName(200, 'n');
  // The group's opening line is not checked, so "<group>" also starts a group. The 200-character
  // name is cut to 127.
  RGSpellGroups groups = ReadGroupsSection("<spell groups>\nSchool\nSchools\n<group>\n" + longName +
                                     "\nSpecialist\n<\\spell group>\n<\\spell groups>\n");
  ASSERT_EQ(groups.Count(), 1);
  EXPECT_EQ(groups[0].Name, std::string(127, 'n'));
  EXPECT_EQ(groups[0].Specialist, "Specialist");
}

TEST_F(SpellGroupsTest, WrittenTextsStayOnTheirLine) {
  RGSpellGroups groups;
  // Line breaks are removed on write, "\n" and "\r\n" alike, so each text stays on its own line.
  // The group keeps the default specialist.
  groups.Label = "Sch\nool";
  RGSpellGroup group;
  group.Name = "Evo\r\ncation";
  groups.Add(group);
  RGSpellGroups read = ReadGroupsSection(Written(groups));
  EXPECT_EQ(read.Label, "School");
  ASSERT_EQ(read.Count(), 1);
  EXPECT_EQ(read[0].Name, "Evocation");
  EXPECT_EQ(read[0].Specialist, "Group User");
}
