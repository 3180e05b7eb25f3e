#pragma once
// Sheet page one: identity, class levels, abilities, hit points, armour class,
// initiative, base attack, attack and save lines, loads and speed, then the
// weapon, armour, gear and ammunition sections.
#include "platform/drawing_canvas.h"

class character;

namespace charsheet {

// Page one at the origin of the canvas (x and y offsets 0).
void DrawSheetPageOne(platform::DrawingCanvas& dc, character& c);
// Six ability rows from page point (x, y) down, 24 apart.
void DrawAbilities(platform::DrawingCanvas& dc, character& c, int x, int y);
// A writing line per class with levels from y: four in the first row (beside
// HOMELAND), six in each later one; returns the y below the last row plus 30.
int DrawClassLevels(platform::DrawingCanvas& dc, character& c, int xOffset, int y, int yOffset);

}  // namespace charsheet
