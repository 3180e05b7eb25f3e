#include "charsheet/sheet_pages.h"

#include <algorithm>

#include "character/character.h"
#include "charsheet/sheet_page_one.h"
#include "rules/config_data.h"

namespace charsheet {
namespace {

constexpr int kFixedPages = 3;
// Page y of the daily spells table's top bar, the height of a class row, and
// the distance from the last row to the first spell line.
constexpr int kSpellTableTop = 65;
constexpr int kClassRowHeight = 30;
constexpr int kLinesBelowRows = 50;

int CountCasterRows(character& c) {
  if (!gConfigData) return 0;
  int rows = 0;
  for (int j = 0; j < gConfigData->ClassCount(); ++j)
    if (c.GetCasterLevel(j, false) >= 1) ++rows;
  return rows;
}

}  // namespace

int SpellLinesPerPage(character& c) {
  // The first line stands 50 below the last class row; lines go on while above y 970.
  const long long rows = CountCasterRows(c);
  const long long first = kSpellTableTop + kClassRowHeight * rows + kLinesBelowRows;
  const long long fit = (kSpellLinesBottom - first + kSpellLineHeight - 1) / kSpellLineHeight;
  return static_cast<int>(std::clamp<long long>(fit, 1, kSpellLinesPerBlock));
}

int SheetPageCount(character& c, int spellLineCount) {
  if (!c.HasSpells()) return kFixedPages;
  return std::max(spellLineCount, 0) / SpellLinesPerPage(c) + kFixedPages + 1;
}

namespace {

// The spell lines the spell pages print: every spell the character may cast,
// which for a divine caster is the whole list, not only the spells it knows.
int CountSpellLines(character& c, bool fresh) {
  if (fresh) c.ClearSpellSorts();
  return c.GetSpellSortCount();
}

}  // namespace

int SheetPages::CountSheetPages(bool recount) {
  if (recount || SpellLineCount == -1) SpellLineCount = CountSpellLines(character_, true);
  return SheetPageCount(character_, SpellLineCount);
}

void SheetPages::NextSheetPage() {
  PageCount = SheetPageCount(character_, SpellLineCount);
  if (SheetPage == -1) SheetPage = 0;
  ++SheetPage;
  if (SheetPage >= PageCount) SheetPage = 0;
  BitmapValid = false;
}

void SheetPages::PrepareToDraw() {
  if (SpellLineCount == -1) SpellLineCount = CountSpellLines(character_, true);
  PageCount = SheetPageCount(character_, SpellLineCount);
  if (SheetPage == -1) SheetPage = 0;
  if (SheetPage >= PageCount) SheetPage = PageCount - 1;
}

void SheetPages::DrawSheetPage(platform::DrawingCanvas& dc) {
  charsheet::DrawSheetPage(dc, character_, SheetPage, SpellLineCount);
}

void DrawSheetPage(platform::DrawingCanvas& dc, character& c, int sheetPage, int spellLineCount) {
  // A page asks for the same sums over and over (each weapon row, each skill line).
  character::SharedTotals shared(c);
  dc.SetBackgroundColor(platform::kCanvasWhite);
  switch (sheetPage) {
    case 0: DrawSheetPageOne(dc, c); break;
    case 1: DrawSheetPageTwo(dc, c); break;
    case 2: DrawSheetPageThree(dc, c); break;
    default:
      if (sheetPage > 2 && c.HasSpells()) {
        const int spellPage = sheetPage - kFixedPages;
        const long long firstLine = static_cast<long long>(spellPage) * SpellLinesPerPage(c);
        if (firstLine <= std::max(spellLineCount, 0)) DrawSpellPage(dc, c, spellPage);
      }
      break;
  }
  dc.SetBackgroundMode(platform::BackgroundMode::Opaque);
}

}  // namespace charsheet
