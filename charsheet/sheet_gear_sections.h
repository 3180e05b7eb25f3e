#pragma once
// The lower half of sheet page one: the weapon table with its caption bars, the
// armour table, a box for every carried item and the ammunition tallies. Each
// takes canvas coordinates and the page's offsets and draws at (x - xOffset, y - yOffset).
#include "platform/drawing_canvas.h"

class character;

namespace charsheet {

// The weapon row of the carried item at the position (caption bars above it with
// withHeader); returns y + 25, or y untouched for a position that holds no item.
int DrawWeaponRow(platform::DrawingCanvas& dc, character& c, int x, int y, int xOffset, int yOffset, int itemPosition,
                  bool withHeader);
// count empty weapon rows 30 apart, the first with the caption bars when withHeader; returns y + 30 count.
int DrawEmptyWeaponRows(platform::DrawingCanvas& dc, int x, int y, int xOffset, int yOffset, int count,
                        bool withHeader);
// The armour row of the carried item at the position, always under its caption
// bars; an empty armour row for -1 or an item without object. Returns y.
int DrawArmorRow(platform::DrawingCanvas& dc, character& c, int x, int y, int xOffset, int yOffset, int itemPosition);
// The armour columns with their captions and no values. Returns y.
int DrawEmptyArmorRow(platform::DrawingCanvas& dc, int x, int y, int xOffset, int yOffset);
// A box per carried item in three columns, then blank boxes up to minimumSlots,
// stopping below canvas y 950; returns the y after the last box.
int DrawGearList(platform::DrawingCanvas& dc, character& c, int x, int y, int xOffset, int yOffset, int minimumSlots);
// An "AMMUNITION" line with two rows of ten tally boxes.
void DrawAmmunition(platform::DrawingCanvas& dc, int x, int y, int xOffset, int yOffset);

}  // namespace charsheet
