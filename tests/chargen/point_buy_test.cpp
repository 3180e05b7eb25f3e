/*
 * Tests for the point-buy table, which prices the ability scores bought with a custom point.
 * SetCost keeps rows in ascending score order, while ReadText appends rows in file order up to the
 * closing table tag. WriteText emits a block that ReadText reads back. IsPointActivated looks up
 * the named point among the configuration's custom points, and TotalCost prices a character's
 * scores.
 */
#include "chargen/point_buy.h"

#include <gtest/gtest.h>

#include <sstream>

#include "rules/config_data.h"
#include "tests/chargen/fake_point_character.h"
#include "tests/support/vellumar_test.h"

using platform::TaggedReader;

class PointBuyTest : public VellumarTest {
 protected:
  // Collects the row scores in stored order so a test can check both ordering and duplicates.
  static std::vector<int> Scores(const RGPointBuyTable& t) {
    std::vector<int> out;
    for (const auto& r : t.Rows) out.push_back(r.Score);
    return out;
  }
};

TEST_F(PointBuyTest, SetCostKeepsAscendingScoresAndReplacesExistingOnes) {
  RGPointBuyTable table;
  EXPECT_EQ(table.PointName, "None");
  // Scores 10, 8, 12 and 9 arrive out of order with costs 2, 0, 4 and 1, and SetCost places each
  // by score, giving 8, 9, 10, 12.
  for (int score : {10, 8, 12, 9}) table.SetCost(score - 8, score);
  EXPECT_EQ(Scores(table), (std::vector<int>{8, 9, 10, 12}));
  // Pricing score 9 a second time replaces its cost 1 with 7 instead of adding a row.
  table.SetCost(7, 9);
  EXPECT_EQ(Scores(table), (std::vector<int>{8, 9, 10, 12}));
  EXPECT_EQ(table.GetCost(9), 7);
  EXPECT_EQ(table.GetCost(12), 4);
  EXPECT_EQ(table.GetCost(8), 0);
  EXPECT_EQ(table.GetCost(30), 0);  // no row reads like a free score
}

TEST_F(PointBuyTest, ReaderAppendsInFileOrderAndKeepsOnlyFirstPricedScore) {
  // The first line is the point name, a stray line between blocks is passed over, and the closing
  // tag matches in upper case, so the line after it is left unread.
  TaggedReader in(
      "Build Points\n"
      "<point buy>\n8 0\n<\\point buy>\n"
      "<point buy>\n8 2\n<\\point buy>\n"
      "<point buy>\n12 4\n<\\point buy>\n"
      "<point buy>\n12 5\n<\\point buy>\n"
      "stray\n"
      "<point buy>\n10 2\n<\\point buy>\n"
      "<\\POINT BUY TABLE>\nafter\n");
  RGPointBuyTable table;
  table.ReadText(in);
  EXPECT_EQ(table.PointName, "Build Points");
  // Reading neither sorts nor merges, so both 8 rows and both 12 rows stay, and GetCost answers
  // from the first match: 0 for 8 and 4 for 12.
  EXPECT_EQ(Scores(table), (std::vector<int>{8, 8, 12, 10}));
  EXPECT_EQ(table.GetCost(8), 0);
  EXPECT_EQ(table.GetCost(12), 4);
  EXPECT_EQ(in.ReadLine(), "after");
}

TEST_F(PointBuyTest, RoundTripsItsBlock) {
  RGPointBuyTable table;
  table.PointName = "Build Points";
  table.SetCost(2, 10);
  table.SetCost(-1, 7);
  std::ostringstream out;
  table.WriteText(out);
  // WriteText opens with the table tag and the name, then writes one block per row as score then
  // cost, lowest score first.
  EXPECT_EQ(out.str(),
            "<point buy table>\nBuild Points\n<point buy>\n7 -1\n<\\point buy>\n<point buy>\n10 2\n<\\point buy>\n"
            "<\\point buy table>\n");
  TaggedReader in(out.str());
  // Skips the opening tag, since ReadText expects to start at the name line.
  in.ReadLine();
  RGPointBuyTable back;
  back.ReadText(in);
  EXPECT_EQ(back.Rows, table.Rows);
  EXPECT_EQ(back.PointName, table.PointName);
}

TEST_F(PointBuyTest, ActivationFollowsTheNamedCustomPoint) {
  RGPointBuyTable table;
  // An empty name line leaves the name at its default "None".
  TaggedReader in("\n<\\point buy table>\n");
  table.ReadText(in);
  EXPECT_EQ(table.PointName, "None");
  RGCustomPoint none;
  none.Name = "None";
  gConfigData->CustomPoints.Items.push_back(none);  // even a point called "None" is not the table's
  EXPECT_EQ(table.FindCustomPoint(), nullptr);
  EXPECT_FALSE(table.IsPointActivated());

  RGCustomPoint build;
  build.Name = "Build Points";
  gConfigData->CustomPoints.Items.push_back(build);
  // The point is found although the name differs from the stored one in case.
  table.PointName = "build points";
  ASSERT_NE(table.FindCustomPoint(), nullptr);
  EXPECT_TRUE(table.IsPointActivated());
  // The open-content flag turns activation off while the point is still found.
  gConfigData->CustomPoints.Items.back().Flags = RGCustomPoint::kOpenContent;
  EXPECT_FALSE(table.IsPointActivated());
  table.PointName = "Missing";
  EXPECT_FALSE(table.IsPointActivated());
}

TEST_F(PointBuyTest, TotalCostPricesTheUnadjustedScoreOfEveryAbility) {
  gConfigData->StatNames = {"Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom", "Charisma"};
  RGPointBuyTable table;
  // Costs rise by one per score from 10 and by one more per score from 15: 10 costs 0, 14 costs 4,
  // 15 costs 6 and 16 costs 8.
  for (int score = 10; score <= 16; ++score) table.SetCost(score - 10 + (score >= 15 ? score - 14 : 0), score);
  FakePointCharacter c;
  c.Scores = {8, 10, 12, 14, 15, 16};
  c.Bonus = 4;  // bonuses never enter the price
  // Score 8 has no row, so it costs 0, the same as the row for 10.
  EXPECT_EQ(table.TotalCost(c), 0 + 0 + 2 + 4 + 6 + 8);
}
