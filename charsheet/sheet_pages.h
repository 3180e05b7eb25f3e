#pragma once
// The printed character sheet as a sequence of 900 x 1000 pages: three fixed
// pages, then for a spellcaster one spell page per block of spell lines. Sheet
// page n covers canvas y 1000 n to 1000 n + 999; each page is drawn with y
// offset 1000 n so that it lands at the origin of its surface.
#include "platform/drawing_canvas.h"

class character;

namespace charsheet {

inline constexpr int kSheetWidth = 900;
inline constexpr int kSheetPageHeight = 1000;
// The spell lines a spell page holds when one class row stands above them.
inline constexpr int kSpellLinesPerBlock = 42;
// Page y the spell lines of a spell page stay above, and their distance apart.
inline constexpr int kSpellLinesBottom = 970;
inline constexpr int kSpellLineHeight = 20;

// Spell lines that fit on a spell page of the character: the daily spells
// table has one row per spellcasting class, and every row takes room from the
// lines, so each page's block is only as long as what is printed of it.
int SpellLinesPerPage(character& c);
// 3 without spells; otherwise the fixed pages and spellLineCount / lines per page + 1 spell pages.
int SheetPageCount(character& c, int spellLineCount);

// Which page of the sheet is shown and how many there are.
class SheetPages {
 public:
  explicit SheetPages(character& c) : character_(c) {}

  // Counts the spell lines when asked or not yet counted; the page count (not stored).
  int CountSheetPages(bool recount);
  // The next page, back to the first after the last; the drawing is no longer valid.
  void NextSheetPage();
  // Before a page is drawn: counts the spell lines when not yet counted, stores
  // the page count and brings SheetPage into 0 .. PageCount - 1.
  void PrepareToDraw();
  // Draws the page SheetPage (see DrawSheetPage below).
  void DrawSheetPage(platform::DrawingCanvas& dc);

  bool BitmapValid = false;  // the last drawing for the screen may be shown again
  int SpellLineCount = -1;   // -1 while not counted
  int PageCount = -1;
  int SheetPage = -1;  // -1 before the first page is shown

 private:
  character& character_;
};

// Draws sheet page `sheetPage` at the origin of the canvas: page one, two, three
// or a spell page; nothing for any other page.
void DrawSheetPage(platform::DrawingCanvas& dc, character& c, int sheetPage, int spellLineCount);

// Pages two and three and the spell pages, each drawn at the origin of the canvas.
void DrawSheetPageTwo(platform::DrawingCanvas& dc, character& c);
void DrawSheetPageThree(platform::DrawingCanvas& dc, character& c);
// Spell page spellPage (0 for the first, sheet page 4) with its block of SpellLinesPerPage lines.
void DrawSpellPage(platform::DrawingCanvas& dc, character& c, int spellPage);

}  // namespace charsheet
