#pragma once
// Pixel-by-pixel drawing of bitmap frames and 3-D edges. Image resources are
// strips of equal frames in one row; source x picks the frame. Pixels of the
// Windows colour 0xFFFF00 (cyan) are transparent. Pixels outside an image read
// as invalid and are never written.
#include <QImage>
#include <QPointF>
#include <QRect>
#include <cmath>
#include <numbers>

namespace controls {

// The transparent colour of frame strips, as a QRgb.
// The point at a distance and an angle (degrees, clockwise from east on screen) from a centre.
inline QPointF PolarPoint(QPointF centre, double radius, double degrees) {
  const double a = degrees * std::numbers::pi / 180.0;
  return centre + QPointF(radius * std::cos(a), radius * std::sin(a));
}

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
