/*
 * Tests Profession records and the RGProfessions list: defaults, copies that own their
 * requirements, round trips of the text form, and how the reader copes with stray lines, repeated
 * names and early ends. Find is also checked, which ignores case only. Round trips read off the
 * opening "<professions>" line before ReadText.
 */
#include "editors/professions.h"

#include <gtest/gtest.h>

#include <sstream>

#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"

using platform::TaggedReader;

class ProfessionsTest : public VellumarTest {
 protected:
  static std::string Written(const RGProfessions& list) {
    std::ostringstream out;
    list.WriteText(out);
    return out.str();
  }
};

// A copy owns its requirements, so renaming the copy or editing its requirement leaves p
// unchanged.
TEST_F(ProfessionsTest, NewProfessionAndCopiesOwnTheirRequirements) {
  Profession p;
  EXPECT_EQ(p.GetName(), "New Profession");
  EXPECT_TRUE(p.Requirements.Empty());
  CharacterRequirement r;
  r.Name = "Longsword";
  r.Type = kReqEquipment;
  p.Requirements.Add(r);
  Profession copy = p;
  copy.SetName("Guard");
  copy.Requirements.Items[0].Name = "Spear";
  EXPECT_EQ(p.Requirements.Items[0].Name, "Longsword");
  EXPECT_EQ(p.GetName(), "New Profession");
}

TEST_F(ProfessionsTest, ProfessionWithoutRequirementsRoundTrips) {
  RGProfessions list;
  Profession p;
  p.SetName("Beggar");
  list.Add(p);
  // A profession block has no closing tag of its own: it ends at "<\\requirements>", and the
  // list's closing tag follows directly.
  EXPECT_EQ(Written(list), "<professions>\n<profession>\nBeggar\n<requirements>\n<\\requirements>\n<\\professions>\n");
  TaggedReader in(Written(list));
  in.ReadLine();
  RGProfessions back;
  back.ReadText(in);
  ASSERT_EQ(back.Count(), 1);
  EXPECT_EQ(back.Items[0].Name, "Beggar");
  EXPECT_TRUE(back.Items[0].Requirements.Empty());
  EXPECT_TRUE(in.AtEnd());
}

TEST_F(ProfessionsTest, RequirementsRoundTripInOrder) {
  RGProfessions list;
  Profession p;
  p.SetName("Professional Commoner");
  for (const char* name : {"Commoner", "Club", "Profession"}) {
    CharacterRequirement r;
    r.Name = name;
    r.Type = kReqClass;
    r.Value = 1;
    p.Requirements.Add(r);
  }
  list.Add(p);
  TaggedReader in(Written(list));
  in.ReadLine();
  RGProfessions back;
  back.ReadText(in);
  ASSERT_EQ(back.Count(), 1);
  EXPECT_EQ(back.Items[0].Requirements, p.Requirements);
}

// Stray lines before and between blocks are skipped, and tags match regardless of case. Blocks
// named "guard" and "SAGE" repeat existing names and add nothing, so Guard keeps its Spear
// requirement. The upper-case closing tag ends the list, leaving "after".
TEST_F(ProfessionsTest, ReaderKeepsTheFirstOfANameAndSkipsStrayLines) {
  RGProfessions list;
  Profession existing;
  existing.SetName("Guard");
  CharacterRequirement r;
  r.Name = "Spear";
  existing.Requirements.Add(r);
  list.Add(existing);
  TaggedReader in(
      "stray\n"
      "<PROFESSION>\nguard\n<requirements>\n<requirement>\nSword\n0 10 0\n<\\requirement>\n<\\requirements>\n"
      "<profession>\nSage\n<requirements>\n<\\requirements>\n"
      "noise\n"
      "<profession>\nSAGE\n<requirements>\n<\\requirements>\n"
      "<\\PROFESSIONS>\nafter\n");
  list.ReadText(in);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Items[0].Requirements.Items[0].Name, "Spear");
  EXPECT_EQ(list.Items[1].Name, "Sage");
  EXPECT_EQ(in.ReadLine(), "after");
}

// An empty line after a block ends the list and is consumed, so the next "<profession>" stays
// unread.
TEST_F(ProfessionsTest, EmptyLineEndsTheBlock) {
  RGProfessions list;
  TaggedReader in("<profession>\nA\n<requirements>\n<\\requirements>\n\n<profession>\nB\n");
  list.ReadText(in);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(in.ReadLine(), "<profession>");
}

// Find returns null on an empty list. It matches regardless of case but needs the whole name, so
// "Guar" and "Guards" find nothing.
TEST_F(ProfessionsTest, FindIgnoresCaseButNotOtherDifferences) {
  RGProfessions list;
  EXPECT_EQ(list.Find("Guard"), nullptr);
  Profession p;
  p.SetName("Guard");
  list.Add(p);
  EXPECT_EQ(list.Find("GUARD"), &list.Items[0]);
  EXPECT_EQ(list.Find("Guar"), nullptr);
  EXPECT_EQ(list.Find("Guards"), nullptr);
  gConfigData->Professions.Add(p);
  EXPECT_NE(gConfigData->Professions.Find("guard"), nullptr);
}
