// How many pages the sheet has, how "Next Pg" steps through them, and what the
// page dispatch leaves in the drawing state.
#include "charsheet/sheet_pages.h"

#include "tests/charsheet/sheet_fixture.h"

using charsheet::SheetPages;
using charsheet::SpellLinesPerPage;
using platform::RecordingCanvas;

namespace {

class SheetPagesTest : public SheetTest {
 protected:
  static void KnowSpells(character& c, const std::string& cls, int count) {
    for (int i = 0; i < count; ++i) c.AddSpell("Spell " + std::to_string(i), 1, ClassIndex(cls));
  }
};

TEST_F(SheetPagesTest, NonCasterHasThreePagesAndNextCyclesThroughThem) {
  character c("Test");
  Build(c, {10, 10, 10, 10, 10, 10}, {{"Fighter", 2}});
  SheetPages pages(c);
  EXPECT_EQ(pages.CountSheetPages(true), 3);
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    pages.BitmapValid = true;
    pages.NextSheetPage();
    EXPECT_FALSE(pages.BitmapValid);
    seen.push_back(pages.SheetPage);
  }
  // From the page first shown (page 1): 2, 3, then 1 and 2 again.
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
  EXPECT_EQ(pages.PageCount, 3);
}

TEST_F(SheetPagesTest, SpellPagesByBlocksOfLines) {
  struct Case {
    const char* cls;
    int spells;
    int pages;
  };
  // One spellcasting class: 42 lines a page. A cleric has spell pages even without known spells.
  const Case cases[] = {{"Cleric", 0, 4}, {"Wizard", 1, 4}, {"Wizard", 41, 4}, {"Wizard", 42, 5}, {"Wizard", 83, 5},
                        {"Wizard", 84, 6}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.cls) + " " + std::to_string(k.spells));
    character c("Test");
    Build(c, {10, 10, 10, 16, 16, 10}, {{k.cls, 1}});
    KnowSpells(c, k.cls, k.spells);
    EXPECT_EQ(SpellLinesPerPage(c), 42);
    SheetPages pages(c);
    EXPECT_EQ(pages.CountSheetPages(false), k.pages);
    EXPECT_EQ(pages.SpellLineCount, k.spells);
  }
}

TEST_F(SheetPagesTest, TwoSpellcastingClassesPageEveryLine) {
  character c("Test");
  Build(c, {10, 10, 10, 16, 16, 10}, {{"Wizard", 1}, {"Cleric", 1}});
  KnowSpells(c, "Wizard", 83);
  // Two class rows: lines from page y 175 while above 970, 20 apart: 40 a page;
  // 83 lines need three spell pages.
  EXPECT_EQ(SpellLinesPerPage(c), 40);
  SheetPages pages(c);
  EXPECT_EQ(pages.CountSheetPages(true), 6);
}

TEST_F(SheetPagesTest, CountIsKeptUntilRecountAndPaintClampsThePage) {
  character c("Test");
  Build(c, {10, 10, 10, 16, 10, 10}, {{"Wizard", 1}});
  KnowSpells(c, "Wizard", 42);
  SheetPages pages(c);
  EXPECT_EQ(pages.CountSheetPages(false), 5);
  c.Spells.Clear();
  KnowSpells(c, "Wizard", 1);
  EXPECT_EQ(pages.CountSheetPages(false), 5);  // the stored count
  EXPECT_EQ(pages.CountSheetPages(true), 4);
  pages.SheetPage = 9;
  pages.PrepareToDraw();
  EXPECT_EQ(pages.PageCount, 4);
  EXPECT_EQ(pages.SheetPage, 3);
  pages.SheetPage = -1;
  pages.PrepareToDraw();
  EXPECT_EQ(pages.SheetPage, 0);
}

TEST_F(SheetPagesTest, DispatchDrawsPageOneOnlyForPageZeroAndEndsOpaque) {
  character c("Test");
  Build(c, {10, 10, 10, 10, 10, 10}, {{"Fighter", 1}});
  SheetPages pages(c);
  pages.PrepareToDraw();
  RecordingCanvas one;
  pages.DrawSheetPage(one);
  EXPECT_NE(one.FirstText("CHARACTER NAME"), nullptr);
  EXPECT_EQ(one.Mode(), platform::BackgroundMode::Opaque);
  EXPECT_EQ(one.BackgroundColor(), platform::kCanvasWhite);
  for (int page : {7, -3}) {
    RecordingCanvas other;
    charsheet::DrawSheetPage(other, c, page, 0);
    EXPECT_TRUE(other.Ops().empty()) << page;
  }
}

}  // namespace
