#pragma once
// Sheet page two: the skills table in two columns padded with blank rows, the
// money box with the coins of the purse, the box of custom points (for a
// character that has them) and the notes box down to the bottom of the page.
#include "platform/drawing_canvas.h"

class character;

namespace charsheet {

// The skills table whose header starts at canvas (x, y), drawn at (x - xOffset,
// y - yOffset); returns the canvas y of the row after the last blank row.
int DrawSkills(platform::DrawingCanvas& dc, character& c, int x, int y, int xOffset, int yOffset);
// One line per coin of the purse in its order, from canvas (x, y); the wealth is not shown.
void DrawCoins(platform::DrawingCanvas& dc, character& c, int x, int y, int xOffset, int yOffset, int wealth);

}  // namespace charsheet
