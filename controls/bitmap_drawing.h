#pragma once
// Pixel-by-pixel drawing of bitmap frames and 3-D edges. Image resources are
// strips of equal frames in one row; source x picks the frame. Pixels of the
// Windows colour 0xFFFF00 (cyan) are transparent. Pixels outside an image read
// as invalid and are never written.
#include <QImage>
#include <QRect>

namespace controls {

// The transparent colour of frame strips, as a QRgb.
QRgb TransparentColor();

void DrawTransparentBitmap(QImage& target, const QImage& source, int x, int y, int w, int h, int sourceX);
void DrawTransparentBitmapKeyed(QImage& target, const QImage& source, int x, int y, int w, int h, int sourceX,
                                QRgb transparent);
void FillSquare(QImage& target, int x, int y, QRgb colour, int side);
void DrawTransparentScaled(QImage& target, const QImage& source, int x, int y, int w, int h, int sourceX, int side);
// The frame turns about the rectangle's top-left corner by `angle` radians.
void DrawRotatedBitmap(QImage& target, const QImage& source, const QRect& destination, double angle, int sourceX);
void DrawRotatedScaled(QImage& target, const QImage& source, const QRect& destination, double angle, int sourceX,
                       int side);
void DrawRaisedEdge(QImage& target, int x, int y, int w, int h);
void DrawSunkenEdge(QImage& target, int x, int y, int w, int h);
void CopyPixels(QImage& target, const QImage& source, int x, int y, int w, int h, int sourceX);
void TilePixels(QImage& target, const QImage& tile, int x, int y, int w, int h, int tileWidth, int tileHeight);
void DrawPixelFrame(QImage& target, int x, int y, int w, int h, QRgb colour);
void FillPixels(QImage& target, int x, int y, int w, int h, QRgb colour);

}  // namespace controls
