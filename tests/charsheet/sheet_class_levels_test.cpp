// The class level lines of page one: the first row shares its right half with
// HOMELAND and VISION, so a fifth class starts the next row.
#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "charsheet/sheet_page_one.h"
#include "tests/charsheet/sheet_fixture.h"

using charsheet::DrawSheetPageOne;
using platform::RecordingCanvas;

namespace {

class SheetClassLevelsTest : public SheetTest {};

TEST_F(SheetClassLevelsTest, FiveClassesWrapBeforeHomeland) {
  // Classes are listed in configuration order; each label is written at the
  // line's (x, y), its level 15 above.
  const char* names[] = {"Barbarian", "Bard", "Cleric", "Druid", "Fighter", "Monk"};
  std::vector<std::pair<int, const char*>> byPosition;
  for (const char* name : names) byPosition.emplace_back(ClassIndex(name), name);
  std::sort(byPosition.begin(), byPosition.end());
  character c("Test");
  std::vector<std::pair<std::string, int>> levels;
  for (const auto& [index, name] : byPosition) levels.emplace_back(name, 1);
  Build(c, {14, 14, 14, 14, 14, 14}, levels);
  RecordingCanvas dc;
  DrawSheetPageOne(dc, c);

  const std::pair<int, int> expected[] = {{25, 105}, {90, 105}, {155, 105}, {220, 105}, {25, 135}, {90, 135}};
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const auto [x, y] = expected[i];
    const auto* label = TextAtPoint(dc, x, y);
    ASSERT_NE(label, nullptr) << byPosition[i].second;
    EXPECT_EQ(label->Text, byPosition[i].second);
  }
  // HOMELAND keeps its place alone.
  int atHomeland = 0;
  for (const auto& op : dc.Ops())
    if (op.What == platform::CanvasOp::Kind::TextAt && op.Rect.Left == 300 && op.Rect.Top == 105) ++atHomeland;
  EXPECT_EQ(atHomeland, 1);
  // Two rows of classes: the abilities start at 135 + 30 = 165.
  ASSERT_NE(dc.FirstText("STR"), nullptr);
  EXPECT_EQ(dc.FirstText("STR")->Rect.Top, 165);
}

}  // namespace
