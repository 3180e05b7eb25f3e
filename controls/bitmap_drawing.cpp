/*
 * Draws frames of one-row image strips into a QImage one pixel at a time, and also outlines,
 * fills, tiles and shaded 3-D edges. Every read goes through GetPixel and every write through
 * SetPixel, which skip coordinates outside their image, so callers may pass rectangles that
 * overhang either image. Transparency compares only the RGB against TransparentColor(). The edge
 * functions shade from a copy of the target, so each pass sees the original pixels.
 */
#include "controls/bitmap_drawing.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/qt/colors.h"

namespace controls {
namespace {

constexpr platform::qt::COLORREF kTransparentRef = 0xFFFF00;

// Forcing the alpha byte to 0xFF makes pixels of images with and without alpha read alike.
std::optional<QRgb> GetPixel(const QImage& image, int x, int y) {
  if (!image.valid(x, y)) return std::nullopt;
  return image.pixel(x, y) | 0xFF000000u;
}

void SetPixel(QImage& image, int x, int y, QRgb colour) {
  if (image.valid(x, y)) image.setPixel(x, y, colour | 0xFF000000u);
}

// Only the low 24 bits, the RGB, are compared, so alpha never decides transparency.
bool IsTransparent(QRgb rgb, QRgb transparent) { return (rgb & 0xFFFFFF) == (transparent & 0xFFFFFF); }

QRgb Shifted(QRgb rgb, int delta) {
  // Each channel moves by delta and is clamped: red 240 with +50 gives 255, and 30 with -75 gives
  // 0.
  auto part = [delta](int v) { return std::clamp(v + delta, 0, 255); };
  return qRgb(part(qRed(rgb)), part(qGreen(rgb)), part(qBlue(rgb)));
}

// The rows and columns of an edge in the order a later pass overrides an earlier
// one: top row, bottom row, right column, left column.
template <class Pass>
void ForEachEdge(int w, int h, int top, int bottom, int right, int left, Pass&& pass) {
  for (int j = 0; j < w; ++j) pass(j, 0, top);
  for (int j = 0; j < w; ++j) pass(j, h - 1, bottom);
  for (int i = 0; i < h; ++i) pass(w - 1, i, right);
  for (int i = 0; i < h; ++i) pass(0, i, left);
}

}  // namespace

QRgb TransparentColor() { return platform::qt::RgbFromColorRef(kTransparentRef); }

// Source rows start at 0 and source columns at sourceX, so with 32-pixel frames sourceX 64 draws
// the third frame; transparent and out-of-range source pixels leave the target as it was.
void DrawTransparentBitmapKeyed(QImage& target, const QImage& source, int x, int y, int w, int h, int sourceX,
                                QRgb transparent) {
  for (int i = 0; i < h; ++i)
    for (int j = 0; j < w; ++j)
      if (auto p = GetPixel(source, sourceX + j, i); p && !IsTransparent(*p, transparent)) SetPixel(target, x + j, y + i, *p);
}

void DrawTransparentBitmap(QImage& target, const QImage& source, int x, int y, int w, int h, int sourceX) {
  DrawTransparentBitmapKeyed(target, source, x, y, w, h, sourceX, TransparentColor());
}

void FillSquare(QImage& target, int x, int y, QRgb colour, int side) {
  FillPixels(target, x, y, side, side, colour);
}

// Each opaque source pixel fills a side-by-side square at its unscaled target position, so squares
// start one pixel apart and later ones cover earlier ones where they overlap.
void DrawTransparentScaled(QImage& target, const QImage& source, int x, int y, int w, int h, int sourceX, int side) {
  for (int i = 0; i < h; ++i)
    for (int j = 0; j < w; ++j)
      if (auto p = GetPixel(source, sourceX + j, i); p && !IsTransparent(*p, TransparentColor()))
        FillSquare(target, x + j, y + i, *p, side);
}

// Source pixel (j, i) lands at (j·cos − i·sin, i·cos + j·sin) from the top-left, truncated toward
// zero; with angle π/2 the pixel (3, 0) lands at (0, 3), a clockwise turn on screen because y
// grows downward.
void DrawRotatedBitmap(QImage& target, const QImage& source, const QRect& destination, double angle, int sourceX) {
  const double c = std::cos(angle), s = std::sin(angle);
  for (int i = 0; i < destination.height(); ++i)
    for (int j = 0; j < destination.width(); ++j)
      if (auto p = GetPixel(source, sourceX + j, i); p && !IsTransparent(*p, TransparentColor()))
        SetPixel(target, destination.left() + static_cast<int>(std::trunc(j * c - i * s)),
                 destination.top() + static_cast<int>(std::trunc(i * c + j * s)), *p);
}

void DrawRotatedScaled(QImage& target, const QImage& source, const QRect& destination, double angle, int sourceX,
                       int side) {
  const float c = static_cast<float>(std::cos(angle)), s = static_cast<float>(std::sin(angle));
  for (int i = 0; i < destination.height(); ++i)
    for (int j = 0; j < destination.width(); ++j)
      if (auto p = GetPixel(source, sourceX + j, i); p && !IsTransparent(*p, TransparentColor()))
        FillSquare(target, destination.left() + static_cast<int>(std::trunc(j * c - i * s)),
                   destination.top() + static_cast<int>(std::trunc(i * c + j * s)), *p, side);
}

void DrawRaisedEdge(QImage& target, int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return;
  const QImage original = target.copy();  // every pass reads the unchanged pixels
  // Top and left brighten by 50, bottom and right darken by 75. Each pass shades the original
  // pixel, so a corner takes the last pass's shade: (0, 0) ends at +50 from the left column and
  // (w-1, 0) at -75 from the right.
  ForEachEdge(w, h, 50, -75, -75, 50, [&](int j, int i, int delta) {
    auto p = GetPixel(original, x + j, y + i);
    if (p && !IsTransparent(*p, TransparentColor())) SetPixel(target, x + j, y + i, Shifted(*p, delta));
  });
}

void DrawSunkenEdge(QImage& target, int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return;
  const QImage original = target.copy();
  // The area's pixels move one down and right, read from the copy; the last row and column are
  // never sources, so writes stay inside the w by h area.
  for (int i = 0; i + 1 < h; ++i)
    for (int j = 0; j + 1 < w; ++j)
      if (auto p = GetPixel(original, x + j, y + i); p && !IsTransparent(*p, TransparentColor()))
        SetPixel(target, x + j + 1, y + i + 1, *p);
  // The edges are then shaded opposite to DrawRaisedEdge: top and left darken by 50, bottom and
  // right lighten by 50.
  ForEachEdge(w, h, -50, 50, 50, -50, [&](int j, int i, int delta) {
    auto p = GetPixel(original, x + j, y + i);
    if (p && !IsTransparent(*p, TransparentColor())) SetPixel(target, x + j, y + i, Shifted(*p, delta));
  });
}

// No colour is keyed out here: every source pixel inside the image is copied.
void CopyPixels(QImage& target, const QImage& source, int x, int y, int w, int h, int sourceX) {
  for (int i = 0; i < h; ++i)
    for (int j = 0; j < w; ++j)
      if (auto p = GetPixel(source, sourceX + j, i)) SetPixel(target, x + j, y + i, *p);
}

void TilePixels(QImage& target, const QImage& tile, int x, int y, int w, int h, int tileWidth, int tileHeight) {
  if (tileWidth <= 0 || tileHeight <= 0) return;
  // The tile is aligned to target coordinates: with y 70 and tileHeight 32, the first row drawn is
  // tile row 6.
  int row = y % tileHeight;
  for (int i = 0; i < h; ++i, row = (row + 1) % tileHeight) {
    int column = i == 0 ? x % tileWidth : 0;
    for (int j = 0; j < w; ++j, column = (column + 1) % tileWidth)
      if (auto p = GetPixel(tile, column, row)) SetPixel(target, x + j, y + i, *p);
  }
}

// A one-pixel outline; zero or negative sizes draw nothing, and a w of 1 writes the single column
// twice.
void DrawPixelFrame(QImage& target, int x, int y, int w, int h, QRgb colour) {
  for (int j = 0; j < w; ++j) {
    SetPixel(target, x + j, y, colour);
    SetPixel(target, x + j, y + h - 1, colour);
  }
  for (int i = 0; i < h; ++i) {
    SetPixel(target, x, y + i, colour);
    SetPixel(target, x + w - 1, y + i, colour);
  }
}

void FillPixels(QImage& target, int x, int y, int w, int h, QRgb colour) {
  for (int i = 0; i < h; ++i)
    for (int j = 0; j < w; ++j) SetPixel(target, x + j, y + i, colour);
}

}  // namespace controls
