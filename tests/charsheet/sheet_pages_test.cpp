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
  // The first `count` spells of levels 1 to 3 of the class's shipped list.
  static void KnowSpells(character& c, const std::string& cls, int count) {
    const int at = ClassIndex(cls);
    for (const ClassSpellInfo& entry : gConfigData->Classes[static_cast<std::size_t>(at)].Spells) {
      if (count == 0) return;
      if (entry.Level < 1 || entry.Level > 3) continue;
      c.AddSpell(entry.SpellName, entry.Level, at);
      --count;
    }
    ADD_FAILURE() << cls << " has too few spells";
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
    int spells;
    int pages;
  };
  // One spellcasting class: 42 lines a page, one line per spell it may cast.
  const Case cases[] = {{1, 4}, {41, 4}, {42, 5}, {83, 5}, {84, 6}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.spells);
    character c("Test");
    Build(c, {10, 10, 10, 16, 16, 10}, {{"Wizard", 5}});
    KnowSpells(c, "Wizard", k.spells);
    EXPECT_EQ(SpellLinesPerPage(c), 42);
    SheetPages pages(c);
    EXPECT_EQ(pages.CountSheetPages(false), k.pages);
    EXPECT_EQ(pages.SpellLineCount, k.spells);
  }
}

TEST_F(SheetPagesTest, ADivineCastersPagesHoldEverySpellItMayCast) {
  // A cleric knows no spells but casts its whole list: a first-level cleric's
  // 0- and 1st-level spells and domain spells fill more than one spell page.
  character c("Test");
  Build(c, {10, 10, 10, 10, 16, 10}, {{"Cleric", 1}});
  SheetPages pages(c);
  const int pageCount = pages.CountSheetPages(true);
  EXPECT_EQ(pages.SpellLineCount, c.GetSpellSortCount());
  EXPECT_GT(pages.SpellLineCount, 42);
  EXPECT_EQ(pageCount, 5);
}

TEST_F(SheetPagesTest, TwoSpellcastingClassesPageEveryLine) {
  character c("Test");
  Build(c, {10, 10, 10, 16, 10, 16}, {{"Wizard", 5}, {"Sorcerer", 1}});
  KnowSpells(c, "Wizard", 83);
  // Two class rows: lines from page y 175 while above 970, 20 apart: 40 a page;
  // 83 lines need three spell pages.
  EXPECT_EQ(SpellLinesPerPage(c), 40);
  SheetPages pages(c);
  EXPECT_EQ(pages.CountSheetPages(true), 6);
}

TEST_F(SheetPagesTest, CountIsKeptUntilRecountAndPaintClampsThePage) {
  character c("Test");
  Build(c, {10, 10, 10, 16, 10, 10}, {{"Wizard", 5}});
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
