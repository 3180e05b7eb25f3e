/*
 * Tests the line-based text format of affects. WriteText writes an "<affect>" block with the
 * target, a line of type, value and flags, tag lines only for fields away from their defaults, and
 * a closing tag. ReadText reads blocks from a TaggedReader placed after "<affects>" and stops at
 * "<\affects>" or at any other line, which it consumes. Reading upgrades retired types, turns type
 * numbers outside the table into -1, cuts long lines to 127 characters and keeps what was read
 * when the input is damaged or cut.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "character/affects.h"
#include "platform/tagged_reader.h"
#include "tests/support/vellumar_test.h"

namespace {

class AffectsTextTest : public VellumarTest {
 protected:
  static std::string TextOf(const RGAffect& a) {
    std::ostringstream out;
    a.WriteText(out);
    return out.str();
  }
  // Reads an affect list from the text that follows "<affects>".
  static RGAffects ReadList(const std::string& text, platform::TaggedReader* rest = nullptr) {
    platform::TaggedReader in(text);
    RGAffects list;
    list.ReadText(in);
    // Copies the reader out, so a test can check which line reading left next.
    if (rest) *rest = in;
    return list;
  }
};

TEST_F(AffectsTextTest, APlainAffectWritesExactlyFourLines) {
  RGAffect a("Strength");
  a.Type = 50;
  a.Value = 2;
  // With level 0, point type "None", no previous flag, an empty pick list and bonus type "Not
  // Set", no tag lines appear; the number line ends with a space.
  EXPECT_EQ(TextOf(a), "<affect>\nStrength\n50 2 0 \n<\\affect>\n");
}

TEST_F(AffectsTextTest, OptionalLinesAppearOnlyWhenSet) {
  RGAffect a("Weapon Focus");
  a.Type = 91;
  a.Value = -1;
  a.Flags = 3;
  a.Level = 4;
  a.FromPrevious = true;
  a.PointType = "Class Levels";
  a.PickList.Add("Longsword");
  // An empty pick is written as "--", and the pick list closes with "<\endstrings>".
  a.PickList.Add("");
  EXPECT_EQ(TextOf(a),
            "<affect>\nWeapon Focus\n91 -1 3 \n<level>\n4\n<from previous>\n<point type>\nClass Levels\n"
            "<pick list>\nLongsword\n--\n<\\endstrings>\n<\\affect>\n");
  // An empty point type and level 0 both leave their lines out.
  a.PointType = "";
  a.Level = 0;
  EXPECT_EQ(TextOf(a).find("<point type>"), std::string::npos);
  EXPECT_EQ(TextOf(a).find("<level>"), std::string::npos);
}

TEST_F(AffectsTextTest, AListRoundTripsAndGetsTheStandardBonusType) {
  RGAffects list;
  RGAffect a("Weapon Focus");
  a.Type = 91;
  a.Value = -1;
  a.Flags = 3;
  a.Level = 4;
  a.FromPrevious = true;
  a.PointType = "Class Levels";
  a.PickList.Add("Longsword");
  a.PickList.Add("Rapier");
  list.Add(a);
  RGAffect b("Spot");
  b.Type = 17;
  b.Value = 2;
  list.Add(b);
  // A bonus type other than "Standard" has a tag of its own, so that it comes back.
  RGAffect c("Armor Class");
  c.Type = 39;
  c.Value = 1;
  c.StackAs = "Deflection";
  list.Add(c);

  std::ostringstream out;
  list.WriteText(out);
  std::string text = out.str();
  // The list text starts with the "<affects>" header, which ReadList expects to be already read.
  ASSERT_EQ(text.rfind("<affects>\n", 0), 0u);
  EXPECT_NE(text.find("<affect>\nArmor Class\n39 1 0 \n<stack as>\nDeflection\n<\\affect>\n"), std::string::npos);
  RGAffects back = ReadList(text.substr(std::string("<affects>\n").size()));
  ASSERT_EQ(back.Count(), 3);
  a.StackAs = "Standard";  // a plain affect reads back as "Standard"
  b.StackAs = "Standard";
  EXPECT_EQ(back[0], a);
  EXPECT_EQ(back[1], b);
  EXPECT_EQ(back[2], c);

  // An empty list writes nothing, not even the header.
  std::ostringstream empty;
  RGAffects().WriteText(empty);
  EXPECT_EQ(empty.str(), "");
}

TEST_F(AffectsTextTest, RetiredTypesAreUpgradedOnRead) {
  // Type 4 becomes type 50 with target Dexterity, and 11 becomes 39 with bonus type Luck and keeps
  // its target. 27 keeps its type but gets "Standard".
  RGAffects list = ReadList(
      "<affect>\nIgnored\n4 2 0 \n<\\affect>\n"
      "<affect>\nAC\n11 1 0 \n<\\affect>\n"
      "<affect>\nBAB\n27 1 0 \n<\\affect>\n<\\affects>\n");
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list[0].Type, 50);
  EXPECT_EQ(list[0].Name, "Dexterity");
  EXPECT_EQ(list[0].StackAs, "Standard");
  EXPECT_EQ(list[1].Type, 39);
  EXPECT_EQ(list[1].Name, "AC");
  EXPECT_EQ(list[1].StackAs, "Luck");
  EXPECT_EQ(list[2].Type, 27);
  EXPECT_EQ(list[2].StackAs, "Standard");
}

TEST_F(AffectsTextTest, ReadingStopsAtTheFirstOtherLineAndConsumesIt) {
  platform::TaggedReader rest("");
  // Tags are read ignoring case, and the number line needs no trailing space; the line after
  // "<\affects>" is left to the caller.
  RGAffects list = ReadList("<AFFECT>\nSpot\n17 1 0\n<\\affect>\n<\\affects>\nnext line\n", &rest);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(rest.ReadLine(), "next line");

  // A first line that is not an affect ends the list and is consumed, so "<affect>" is what the
  // caller reads next.
  list = ReadList("<something else>\n<affect>\nSpot\n17 1 0\n<\\affect>\n", &rest);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(rest.ReadLine(), "<affect>");
}

TEST_F(AffectsTextTest, TypeNumbersOutsideTheTableReadAsUnset) {
  // 140, 99999 and -7 fall outside 0..139 and read as -1, which RemoveUnset then drops; 139 is the
  // last valid type.
  RGAffects list = ReadList(
      "<affect>\nA\n140 1 0\n<\\affect>\n"
      "<affect>\nB\n99999 1 0\n<\\affect>\n"
      "<affect>\nC\n-7 1 0\n<\\affect>\n"
      "<affect>\nD\n139 1 0\n<\\affect>\n<\\affects>\n");
  ASSERT_EQ(list.Count(), 4);
  EXPECT_EQ(list[0].Type, -1);
  EXPECT_EQ(list[1].Type, -1);
  EXPECT_EQ(list[2].Type, -1);
  EXPECT_EQ(list[3].Type, 139);
  EXPECT_EQ(list.RemoveUnset(), 3);
}

TEST_F(AffectsTextTest, DamagedOrCutInputEndsTheListEarly) {
  // Letters where the numbers belong stop the reader for good.
  RGAffects list = ReadList("<affect>\nSpot\nseventeen 1 0\n<\\affect>\n<affect>\nListen\n17 1 0\n<\\affect>\n");
  EXPECT_EQ(list.Count(), 1);
  // A file that stops inside an affect keeps what was read.
  list = ReadList("<affect>\nSpot\n17 3 0\n<level>\n");
  ASSERT_EQ(list.Count(), 1);
  // The value 3 of the cut block survives.
  EXPECT_EQ(list[0].Value, 3);
  // An empty line ends an affect's tag lines; unknown tags are skipped.
  list = ReadList("<affect>\nSpot\n17 3 0\n<unknown>\n<from previous>\n\n<\\affects>\n");
  ASSERT_EQ(list.Count(), 1);
  EXPECT_TRUE(list[0].FromPrevious);
}

TEST_F(AffectsTextTest, LongLinesAreCutTo127Characters) {
  // The 300-character target and 200-character point type each come back as 127 characters.
  RGAffects list = ReadList("<affect>\n" + std::string(300, 'n') + "\n17 1 0\n<point type>\n" + std::string(200, 'p') +
                            "\n<\\affect>\n");
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list[0].Name, std::string(127, 'n'));
  EXPECT_EQ(list[0].PointType, std::string(127, 'p'));
}

TEST_F(AffectsTextTest, LineBreaksInTextsDoNotSplitTheBlock) {
  // A target taken from an XML attribute may hold a line break ("&#10;").
  RGAffects list;
  // Line breaks, "\r\n" included, are dropped from the target and point type when written, so each
  // block keeps its line count and the next affect and the "after" line still read in step.
  RGAffect a("Two\nLines");
  a.Type = 17;
  a.Value = 3;
  a.PointType = "Class\r\nLevels";
  list.Add(a);
  RGAffect b("Listen");
  b.Type = 17;
  b.Value = 1;
  list.Add(b);
  std::ostringstream out;
  list.WriteText(out);
  out << "after\n";
  platform::TaggedReader rest("");
  RGAffects back = ReadList(out.str().substr(std::string("<affects>\n").size()), &rest);
  ASSERT_EQ(back.Count(), 2);
  EXPECT_EQ(back[0].Name, "TwoLines");
  EXPECT_EQ(back[0].Value, 3);
  EXPECT_EQ(back[0].PointType, "ClassLevels");
  EXPECT_EQ(back[1].Name, "Listen");
  EXPECT_EQ(rest.ReadLine(), "after");
}

TEST_F(AffectsTextTest, AnEmptyPointTypeLineReadsAsNone) {
  // An empty point-type line reads as "None", the same as the default.
  RGAffects list = ReadList("<affect>\nSpot\n17 1 0\n<point type>\n\n<\\affect>\n");
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list[0].PointType, "None");
}

}  // namespace
