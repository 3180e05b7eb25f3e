/*
 * Checks custom point definitions and their list: the defaults of a new definition, name lookups
 * that ignore case, de-duplication that keeps the first entry, the tagged text block written out
 * and read back through a TaggedReader, and the pick dialog. Each test builds its own
 * RGCustomPoints. The fixture's ui stub records every dialog call and hands out scripted answers
 * in order.
 */
#include "chargen/custom_points.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/vellumar_test.h"

using platform::TaggedReader;

namespace {

// Sets only the name, flags and abbreviation. The default flags of 6 equal those of a fresh
// definition, so Point("X") differs from a new RGCustomPoint only by its name.
RGCustomPoint Point(const std::string& name, int flags = 6, const std::string& abbreviation = "NP") {
  RGCustomPoint p;
  p.Name = name;
  p.Flags = flags;
  p.Abbreviation = abbreviation;
  return p;
}

}  // namespace

class CustomPointsTest : public VellumarTest {};

TEST_F(CustomPointsTest, NewDefinitionIsActivatedOpenContentWithWideBounds) {
  RGCustomPoint p;
  EXPECT_EQ(p.Name, "New Point");
  EXPECT_EQ(p.Abbreviation, "NP");
  EXPECT_EQ(p.Source, "Vellumar");
  EXPECT_EQ(p.Flags, 6);
  EXPECT_EQ(p.Minimum, -1000);
  EXPECT_EQ(p.Maximum, 1000);
  EXPECT_TRUE(p.Has(RGCustomPoint::kActivated));
  EXPECT_TRUE(p.Has(RGCustomPoint::kOpenContent));
  EXPECT_FALSE(p.Has(RGCustomPoint::kUserAdjust) || p.Has(RGCustomPoint::kLife) || p.Has(RGCustomPoint::kDefense));
}

TEST_F(CustomPointsTest, LookupsIgnoreCaseAndTakeTheFirstInListOrder) {
  RGCustomPoints list;
  EXPECT_EQ(list.FindByName("New Point"), -1);
  EXPECT_EQ(list.FindLifePoint(), nullptr);
  // Vigor and Blood both carry 0x08. Because lookups take the first match in list order, Vigor
  // answers the life lookup. Blood, the only entry with 0x10, answers the defense lookup.
  list.Items = {Point("Mana"), Point("Vigor", 6 | 0x08), Point("Blood", 0x08 | 0x10), Point("New Point")};
  EXPECT_EQ(list.FindByName("new point"), 3);
  EXPECT_EQ(list.FindByName("MANA"), 0);
  EXPECT_EQ(list.FindByName(""), -1);
  EXPECT_EQ(list.FindByName("NP"), -1);  // abbreviations are not names
  EXPECT_EQ(list.FindLifePoint()->Name, "Vigor");
  EXPECT_EQ(list.FindDefensePoint()->Name, "Blood");
}

TEST_F(CustomPointsTest, AddUniqueKeepsTheFirstOfAName) {
  RGCustomPoints list;
  RGCustomPoint first = Point("Action");
  first.Maximum = 5;
  EXPECT_TRUE(list.AddUnique(first));
  // The duplicate, which differs only by case, still returns true, yet nothing is appended and the
  // earlier Maximum of 5 is kept.
  EXPECT_TRUE(list.AddUnique(Point("ACTION")));
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Items[0].Maximum, 5);
}

TEST_F(CustomPointsTest, WritesOneBlockWithTheNumbersOnOneLine) {
  RGCustomPoints list;
  std::ostringstream empty;
  list.WriteText(empty);
  // An empty list writes nothing, not even the outer tags.
  EXPECT_EQ(empty.str(), "");

  RGCustomPoint p = Point("Luck", 0x1F, "LK");
  p.Source = "House Rules";
  p.Minimum = 0;
  p.Maximum = 20;
  list.Items.push_back(p);
  std::ostringstream out;
  list.WriteText(out);
  // Flags, minimum and maximum share one line, in decimal: 0x1F is written as 31, followed by 0
  // and 20.
  EXPECT_EQ(out.str(),
            "<custom points>\n<custom point>\nLuck\nLK\nHouse Rules\n31 0 20\n<\\custom point>\n<\\custom points>\n");

  TaggedReader in(out.str());
  // ReadText starts after the outer opening tag, so the test consumes that tag first. AtEnd
  // afterwards shows that ReadText also consumes the closing tag.
  ASSERT_EQ(in.ReadLine(), "<custom points>");
  RGCustomPoints back;
  back.ReadText(in);
  ASSERT_EQ(back.Count(), 1);
  EXPECT_EQ(back.Items[0], p);
  EXPECT_TRUE(in.AtEnd());
}

TEST_F(CustomPointsTest, ReadingKeepsTheFirstOfADuplicateAndSkipsStrayLines) {
  TaggedReader in(
      "stray\n"
      "<CUSTOM POINT>\nAction\nAP\nCore\n6 0 3\n<\\custom point>\n"
      "<custom point>\nAction\nXX\nOther\n1 5 9\nanything\n"
      "<custom point>\nFocus\n\n\n8 -2 40 \n<\\custom point>\n"
      "<\\Custom Points>\nafter\n");
  RGCustomPoints list;
  // Traced: the stray line is skipped and tags match in any case. The second Action block has no
  // end tag before the next opening tag and leaves the first Action as it was. Focus reads empty
  // abbreviation and source lines as empty, and the space after 40 is ignored. Reading stops at
  // the mixed-case closing tag, so "after" stays unread.
  list.ReadText(in);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Items[0].Abbreviation, "AP");
  EXPECT_EQ(list.Items[0].Maximum, 3);
  EXPECT_EQ(list.Items[1].Name, "Focus");
  EXPECT_EQ(list.Items[1].Abbreviation, "");
  EXPECT_EQ(list.Items[1].Source, "");
  EXPECT_EQ(list.Items[1].Flags, 8);
  EXPECT_EQ(list.Items[1].Minimum, -2);
  EXPECT_EQ(in.ReadLine(), "after");
}

TEST_F(CustomPointsTest, EmptyLineOrTruncatedDataEndsTheBlock) {
  TaggedReader blank("<custom point>\nA\nA\nA\n6 0 1\n<\\custom point>\n\n<custom point>\nB\n");
  RGCustomPoints list;
  list.ReadText(blank);
  // Reading ends at the empty line, so only A is kept.
  EXPECT_EQ(list.Count(), 1);

  TaggedReader cut("<custom point>\nCut\nC\n");
  RGCustomPoints partial;
  partial.ReadText(cut);  // must end, whatever it keeps
  // For a block cut off partway, the only promise is that reading returns. Whether Cut is kept is
  // left open.
  EXPECT_LE(partial.Count(), 1);
}

TEST_F(CustomPointsTest, PickAnswersThePositionInTheUnsortedListOrMinusOne) {
  RGCustomPoints list;
  list.Items = {Point("Zeal"), Point("Mana"), Point("Awe")};
  // One answer is used per PickCustomPoint call. -1 comes back unchanged, and 2 is returned as the
  // position of Awe in Items.
  ui.pickAnswers = {-1, 2};
  EXPECT_EQ(list.PickCustomPoint(), -1);
  EXPECT_EQ(list.PickCustomPoint(), 2);
  auto picks = ui.CallsOf("InputBox");
  ASSERT_EQ(picks.size(), 2u);
  EXPECT_EQ(picks[1].caption, "Custom Point Selection");
  EXPECT_EQ(picks[1].text, "Choose a Point type:");
  EXPECT_EQ(picks[1].flags, 1u);  // shown sorted
  // Names go to the dialog in Items order, so the returned 2 indexes Items directly whatever order
  // the dialog displays.
  EXPECT_EQ(picks[1].items, (std::vector<std::string>{"Zeal", "Mana", "Awe"}));
}
