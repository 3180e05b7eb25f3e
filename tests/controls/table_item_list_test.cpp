#include "controls/table_item_list.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "tests/controls/control_test_support.h"

namespace {

using namespace controls;

class TableItemListTest : public ControlTest {
 protected:
  void SetUp() override {
    page.Record(RGM_TABLEROW);
    page.resize(400, 200);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
  }
  void Click(int row, int button) {
    RGTableItem* item = table->FindRow(row);
    ASSERT_NE(item, nullptr);
    table->ensureWidgetVisible(item);
    QWidget* target = item->Button(button);
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(3, 3));
  }
  ReceivedMessage Last() const { return page.messages.empty() ? ReceivedMessage{} : page.messages.back(); }

  RecordingPage page;
  RGTableControl* table = new RGTableControl(&page, 866, QStringLiteral("Table"), 5, 5);
};

TEST_F(TableItemListTest, ANewControlShowsTwelveNumberedItems) {
  EXPECT_EQ(table->LastRow(), 11);
  ASSERT_EQ(table->RowCount(), 12);
  EXPECT_EQ(table->FindRow(12), nullptr);
  EXPECT_EQ(table->FindRow(-1), nullptr);
  for (int i = 0; i < 12; ++i) {
    RGTableItem* row = table->FindRow(i);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Text(), QStringLiteral("Item %1").arg(i));
    EXPECT_EQ(row->Number(), 1);
    EXPECT_EQ(row->RowIndex(), i);
    EXPECT_EQ(row->geometry(), QRect(5, 27 * i + 5, 350, 26));
    EXPECT_FALSE(row->isHidden());
  }
  EXPECT_EQ(table->size(), QSize(360, 150));
}

// Each report reaches the page as the row's index, the action in the low word
// and, for the arrows, the row's new number in the high word.
TEST_F(TableItemListTest, ClicksReachThePageWithTheRowAndAction) {
  table->SetRow(3, 4, QStringLiteral("Orc"));
  table->SetRow(5, 0, QStringLiteral("Kobold"));
  struct Case {
    int row, button;
    ReceivedMessage expected;
    int numberAfter;
  } cases[] = {
      {3, RGTableItem::kUpId, {RGM_TABLEROW, 3, (5 << 16) + 1}, 5},
      {3, RGTableItem::kDownId, {RGM_TABLEROW, 3, (4 << 16) + 1}, 4},
      // At 0 the number stays and the page still hears of it.
      {5, RGTableItem::kDownId, {RGM_TABLEROW, 5, 1}, 0},
      {2, RGTableItem::kRandom1Id, {RGM_TABLEROW, 2, 2}, 1},
      {2, RGTableItem::kRandom2Id, {RGM_TABLEROW, 2, 3}, 1},
      {2, RGTableItem::kRandom3Id, {RGM_TABLEROW, 2, 4}, 1},
      {11, RGTableItem::kRandom3Id, {RGM_TABLEROW, 11, 4}, 1},
  };
  for (const Case& c : cases) {
    page.messages.clear();
    Click(c.row, c.button);
    ASSERT_EQ(page.messages.size(), 1u) << c.row << " " << c.button;
    EXPECT_EQ(Last(), c.expected) << c.row << " " << c.button;
    EXPECT_EQ(table->FindRow(c.row)->Number(), c.numberAfter) << c.row << " " << c.button;
  }
}

TEST_F(TableItemListTest, ClearHidesRowsUntilTheyAreSetAgain) {
  table->Clear(true);
  EXPECT_EQ(table->LastRow(), -1);
  table->SetRow(3, 7, QStringLiteral("Gnoll"));
  EXPECT_FALSE(table->FindRow(3)->isHidden());
  EXPECT_EQ(table->FindRow(3)->Number(), 7);
  EXPECT_EQ(table->FindRow(3)->Text(), QStringLiteral("Gnoll"));
  for (int i : {0, 1, 2, 4}) EXPECT_TRUE(table->FindRow(i)->isHidden()) << i;
  // A row that does not exist is not addressed.
  table->SetRow(12, 1, QStringLiteral("Nowhere"));
  EXPECT_EQ(table->RowCount(), 12);

  // The number is shown right-aligned in three places: the set row's number box
  // differs from a row of the same text with another number.
  table->SetRow(4, 123, QStringLiteral("Gnoll"));
  const QImage seven = table->FindRow(3)->grab(QRect(0, 0, 40, 26)).toImage();
  const QImage big = table->FindRow(4)->grab(QRect(0, 0, 40, 26)).toImage();
  EXPECT_NE(seven, big);
  EXPECT_EQ(seven.pixelColor(0, 0), QColor(255, 255, 0));  // the yellow frame
  EXPECT_EQ(seven.pixelColor(3, 3), QColor(Qt::black));
}

TEST_F(TableItemListTest, RemoveRowMovesTheLaterRowsUp) {
  table->Clear(false);
  for (int i = 0; i < 3; ++i) table->SetRow(i, i + 1, QStringLiteral("Line %1").arg(i));
  table->SetLastRow(2);
  table->RemoveRow(0);
  EXPECT_EQ(table->LastRow(), 1);
  EXPECT_EQ(table->FindRow(0)->Text(), QStringLiteral("Line 1"));
  EXPECT_EQ(table->FindRow(0)->Number(), 2);
  EXPECT_EQ(table->FindRow(1)->Text(), QStringLiteral("Line 2"));
  EXPECT_TRUE(table->FindRow(2)->isHidden());
}

// Rows beyond the first twelve are made on demand, hidden, and keep the pitch.
TEST_F(TableItemListTest, MoreRowsAreMadeOnDemandAndScrolledTo) {
  table->Clear(true);
  table->EnsureRows(40);
  ASSERT_EQ(table->RowCount(), 40);
  EXPECT_EQ(table->LastRow(), -1);
  EXPECT_TRUE(table->FindRow(39)->isHidden());
  EXPECT_EQ(table->FindRow(39)->geometry().top(), 27 * 39 + 5);
  EXPECT_EQ(table->FindRow(39)->RowIndex(), 39);
  table->SetRow(39, 2, QStringLiteral("Last"));
  table->SetLastRow(39);
  table->UpdateScrollRange();
  EXPECT_GE(table->Content()->height(), table->FindRow(39)->geometry().bottom());
  page.messages.clear();
  Click(39, RGTableItem::kRandom2Id);
  EXPECT_EQ(Last(), (ReceivedMessage{RGM_TABLEROW, 39, 3}));
}

TEST(TableItem, SetNumberIgnoresNegativesAndKeepsTheTextLimit) {
  ControlsApplication();
  RGTableItem row(nullptr, nullptr, 1, QString(200, QLatin1Char('x')), 0, 0);
  EXPECT_EQ(row.Text().size(), 127);
  row.SetNumber(-3);
  EXPECT_EQ(row.Number(), 0);
  row.SetNumber(9);
  EXPECT_EQ(row.Number(), 9);
  // Without a list around it a click reports to no one.
  row.CmUp();
  EXPECT_EQ(row.Number(), 10);
}

}  // namespace
