/*
 * Exercises the string list, integer and error-message helpers. Write and Read make a round trip
 * through a TaggedReader, Read and ReadAll differ on duplicates, and lookups, splitting and random
 * picks are checked on small lists. Integer parsing and joining are tested along with the message
 * box that ErrorMessage raises, read back through the fixture's recorded ui calls.
 */
#include "rules/rg_strings.h"

#include <gtest/gtest.h>

#include <sstream>

#include "rules/messages.h"
#include "tests/support/vellumar_test.h"

using platform::TaggedReader;

class StringsTest : public VellumarTest {};

// Write stores the empty middle item as "--" and ends the list with the "<\endstrings>" tag.
// Reading that text back keeps "--" as an ordinary item, so an empty item does not come back
// empty.
TEST_F(StringsTest, WritesEmptyMembersAsDashesAndReadsThemBack) {
  RGStrings list{"Red", "", "Blue"};
  std::ostringstream out;
  list.Write(out);
  EXPECT_EQ(out.str(), "Red\n--\nBlue\n<\\endstrings>\n");
  TaggedReader in(out.str());
  RGStrings back;
  back.Read(in);
  EXPECT_EQ(back.Items, (std::vector<std::string>{"Red", "--", "Blue"}));
}

// Read drops "red" as a duplicate of "Red", so its duplicate test ignores case, while ReadAll
// keeps all three. The end tag is matched in any case, and Read stops just past it, leaving
// "after" as the next line.
TEST_F(StringsTest, ReadSkipsDuplicatesReadAllKeepsThem) {
  const std::string text = "Red\nred\nBlue\n<\\ENDSTRINGS>\nafter\n";
  TaggedReader a(text), b(text);
  RGStrings unique, all;
  unique.Read(a);
  all.ReadAll(b);
  EXPECT_EQ(unique.Count(), 2);
  EXPECT_EQ(all.Count(), 3);
  EXPECT_EQ(a.ReadLine(), "after");
}

// A blank line ends the list just as the end tag does; it is consumed, and "<other>" is left for
// the next reader.
TEST_F(StringsTest, EmptyLineEndsTheList) {
  TaggedReader in("One\n\n<other>\n");
  RGStrings list;
  list.Read(in);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(in.ReadLine(), "<other>");
}

// IndexOf ignores case and answers -1 for a missing item. Join on an empty list returns false and
// leaves its output string as it was.
TEST_F(StringsTest, LookupsJoinSplitAndPick) {
  RGStrings list{"Common", "Elven"};
  EXPECT_EQ(list.IndexOf("ELVEN"), 1);
  EXPECT_EQ(list.IndexOf("Dwarven"), -1);
  std::string joined = "untouched";
  EXPECT_FALSE(RGStrings().Join(joined, ", "));
  EXPECT_EQ(joined, "untouched");
  EXPECT_TRUE(list.Join(joined, ", "));
  EXPECT_EQ(joined, "Common, Elven");

  RGStrings split;
  // Split trims the spaces around each piece and drops the empty piece between the two commas.
  EXPECT_TRUE(split.Split("Str, Dex , , Con", ","));
  EXPECT_EQ(split.Items, (std::vector<std::string>{"Str", "Dex", "Con"}));

  // An empty list gives nullptr; with a single item PickRandom has only that item to return.
  // Remove matches without case, so "common" takes out "Common".
  EXPECT_EQ(RGStrings().PickRandom(), nullptr);
  RGStrings one{"Only"};
  EXPECT_EQ(*one.PickRandom(), "Only");
  list.Remove("common");
  EXPECT_EQ(list.Count(), 1);
}

// Parse reads a leading number and ignores what follows, so "12th" gives 12. Text with no number
// still returns true but leaves Value 0 and Unset true; only the empty string returns false.
TEST_F(StringsTest, IntParseAndJoin) {
  struct Case { const char* text; int value; bool unset; bool result; };
  for (auto c : {Case{"-3", -3, false, true}, Case{"12th", 12, false, true}, Case{"word", 0, true, true},
                 Case{"", 0, true, false}}) {
    RGInt v;
    EXPECT_EQ(v.Parse(c.text), c.result) << c.text;
    EXPECT_EQ(v.Value, c.value) << c.text;
    EXPECT_EQ(v.Unset, c.unset) << c.text;
  }
  RGIntArray values(3);
  for (int i : {1, 2, 3}) values.AddValue(i);
  EXPECT_EQ(values.Join(", ", false), "1, 2, 3");
  // With ordinals requested, each number gets its suffix: 1st, 2nd, 3rd.
  EXPECT_EQ(values.Join(", ", true), "1st, 2nd, 3rd");
  values.AddValue(1);
  // With two 1s present, RemoveLowest takes the first one and keeps the rest in order, so
  // "1,2,3,1" becomes "2,3,1".
  EXPECT_EQ(values.RemoveLowest(), 1);
  EXPECT_EQ(values.Join(",", false), "2,3,1");
}

// The 10000-character argument must appear whole, so the message is not cut short. The second call
// shows that directives inside an argument are copied literally rather than expanded again.
TEST_F(StringsTest, ErrorMessageShowsLongArgumentsWhole) {
  std::string big(10000, 'x');
  ErrorMessage("x %s", big.c_str());
  ErrorMessage("Feat missing category: %s", "%s%n%d");
  auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "x " + big);
  EXPECT_EQ(boxes[0].caption, "Error");
  EXPECT_EQ(boxes[0].flags, platform::MB_OK | platform::MB_ICONERROR);
  EXPECT_EQ(boxes[1].text, "Feat missing category: %s%n%d");
}
