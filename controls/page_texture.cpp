#include "controls/page_texture.h"

#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "rules/config_data.h"

namespace controls {
namespace {

// A repeatable value in [0, 1) for a lattice point.
double LatticeValue(int x, int y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / static_cast<double>(0x1000000);
}

// Smoothed noise whose lattice of `cell` pixels wraps at the picture's edges, so
// the picture continues itself when tiled. `cell` divides both sides.
double WrappingNoise(int px, int py, int cell, std::uint32_t seed) {
  const int columns = kPageTextureWidth / cell;
  const int rows = kPageTextureHeight / cell;
  const int cx = px / cell;
  const int cy = py / cell;
  const double fx = (px % cell) / static_cast<double>(cell);
  const double fy = (py % cell) / static_cast<double>(cell);
  const double sx = fx * fx * (3 - 2 * fx);
  const double sy = fy * fy * (3 - 2 * fy);
  const double a = LatticeValue(cx % columns, cy % rows, seed);
  const double b = LatticeValue((cx + 1) % columns, cy % rows, seed);
  const double c = LatticeValue(cx % columns, (cy + 1) % rows, seed);
  const double d = LatticeValue((cx + 1) % columns, (cy + 1) % rows, seed);
  return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

QImage DrawParchment() {
  QImage image(kPageTextureWidth, kPageTextureHeight, QImage::Format_RGB32);
  // Octaves from broad clouds to fine grain; every cell size divides 320 and 240.
  struct Octave {
    int cell;
    double weight;
  };
  constexpr Octave octaves[] = {{80, 0.40}, {40, 0.25}, {20, 0.17}, {10, 0.10}, {5, 0.08}};
  for (int y = 0; y < kPageTextureHeight; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < kPageTextureWidth; ++x) {
      double n = 0;
      std::uint32_t seed = 421;
      for (const Octave& o : octaves) n += o.weight * WrappingNoise(x, y, o.cell, seed++);
      // Faint fibres running across the sheet.
      const double fibre = 0.5 + 0.5 * std::sin((y + 6.0 * WrappingNoise(x, y, 40, 97)) * 2.0 * std::numbers::pi / 8.0);
      const double shade = (n - 0.5) * 26.0 + (fibre - 0.5) * 4.0;
      auto channel = [shade](int base) { return std::clamp(static_cast<int>(std::lround(base + shade)), 0, 255); };
      line[x] = qRgb(channel(233), channel(222), channel(196));
    }
  }
  return image;
}

}  // namespace

const QImage& PageTexture() {
  static const QImage texture = DrawParchment();
  return texture;
}

bool PageTextureShown() { return gConfigData && gConfigData->GraphicalInterface == 1; }

void TilePageTexture(QPainter& painter, const QRect& area, int offsetX) {
  const QImage& tile = PageTexture();
  const int w = tile.width();
  const int h = tile.height();
  int start = offsetX % w;
  if (start < 0) start += w;
  for (int y = 0; y < area.bottom() + 1; y += h) {
    if (y + h <= area.top()) continue;
    // The first tile of a row starts inside the picture; the others at its left edge.
    int x = 0;
    painter.drawImage(QPoint(x, y), tile, QRect(start, 0, w - start, h));
    for (x = w - start; x < area.right() + 1; x += w) painter.drawImage(QPoint(x, y), tile);
  }
}

}  // namespace controls
