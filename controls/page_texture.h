#pragma once
// The textured page background (bitmap 421, 320 by 240), drawn in code: a pale
// parchment that tiles without seams, shown behind pages when the configuration's
// graphical interface setting is on.
#include <QImage>

class QPainter;
class QRect;

namespace controls {

inline constexpr int kPageTextureId = 421;
inline constexpr int kPageTextureWidth = 320;
inline constexpr int kPageTextureHeight = 240;

// The picture, drawn once and kept.
const QImage& PageTexture();

// Whether pages draw the texture (the configuration's graphical interface setting).
bool PageTextureShown();

// Tiles the texture over `area` row by row from the top; each row's first tile
// starts `offsetX` (reduced modulo the texture's width) into the picture, so a
// page continues the texture of the window it lies in.
void TilePageTexture(QPainter& painter, const QRect& area, int offsetX);

}  // namespace controls
