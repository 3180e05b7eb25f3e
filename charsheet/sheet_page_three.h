#pragma once
// Sheet page three and the spell pages. Page three lists in two columns what
// the character has as feats and abilities (feats, templates, class features,
// domains, special abilities of feats and items), padded with blank lines, then
// the languages it knows down to the bottom of the page. A spell page shows the
// daily spells of every spellcasting class and a block of spell lines.
#include "platform/drawing_canvas.h"

class character;

namespace charsheet {

// Page three from canvas (x, y), drawn at (x - xOffset, y - yOffset).
void DrawFeatsAndLanguages(platform::DrawingCanvas& dc, character& c, int x, int y, int xOffset, int yOffset);

}  // namespace charsheet
