// Placeholders for the pages drawn after page one; they draw nothing until
// those pages are written.
#include "charsheet/sheet_pages.h"

namespace charsheet {

void DrawSheetPageTwo(platform::DrawingCanvas&, character&) {}
void DrawSheetPageThree(platform::DrawingCanvas&, character&) {}
void DrawSpellPage(platform::DrawingCanvas&, character&, int) {}

}  // namespace charsheet
