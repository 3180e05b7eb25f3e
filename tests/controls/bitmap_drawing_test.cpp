/*
 * Checks the bitmap helpers in controls on small RGB32 images filled with known colours, so every
 * pixel read back shows whether a call drew it. Each frame is cut from a horizontal strip at a
 * source x offset, and pixels equal to TransparentColor are skipped. The tests expect the rotated
 * and scaled routines to match the plain copy at angle zero and side one. The edge, square and
 * tile helpers are checked for exact shades, for which side wins at the corners, and for clipping
 * at the image border.
 */
#include "controls/bitmap_drawing.h"

#include <gtest/gtest.h>

#include "platform/qt/colors.h"

namespace {

using namespace controls;

// Any pixel a draw call leaves alone still reads this one colour afterwards.
QImage Uniform(int w, int h, QRgb colour) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// A strip whose pixels say where they came from: red the column, green the row.
QImage NumberedStrip(int w, int h) {
  // Each channel holds one number, so a strip column or row stays readable from the target only
  // while it is below 256.
  QImage strip(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) strip.setPixel(x, y, qRgb(x, y, 7));
  return strip;
}

// The mask to 24 bits keeps the alpha byte out of the comparison. In the ColorRef layout, qRgb(10,
// 20, 30) becomes 0x1E for blue, 0x14 for green and 0x0A for red in the low byte.
TEST(BitmapDrawing, TransparentColourIsTheWindowsCyan) {
  EXPECT_EQ(TransparentColor() & 0xFFFFFF, 0x00FFFFu);  // 0xFFFF00 as 0x00BBGGRR is cyan, not yellow
  EXPECT_EQ(platform::qt::ColorRefFromRgb(qRgb(10, 20, 30)), 0x001E140Au);
  EXPECT_EQ(platform::qt::RgbFromColorRef(0x0000FFFF) & 0xFFFFFF, qRgb(255, 255, 0) & 0xFFFFFFu);
}

// The reference is a deep copy taken before drawing, so the equality check covers every pixel that
// any of the three calls might write.
TEST(BitmapDrawing, AllTransparentFrameLeavesTargetUnchanged) {
  QImage target = Uniform(20, 20, qRgb(1, 2, 3));
  const QImage before = target.copy();
  const QImage strip = Uniform(45, 15, TransparentColor());
  DrawTransparentBitmap(target, strip, 2, 2, 15, 15, 15);
  DrawTransparentScaled(target, strip, 2, 2, 15, 15, 15, 3);
  DrawRotatedBitmap(target, strip, QRect(2, 2, 15, 15), 1.0, 15);
  EXPECT_EQ(target, before);
}

// With source x 45 and a width of 15, the frame uses strip columns 45 to 59. Target (5,3) gets
// column 45, row 0, and target (19,17) gets 45 + 14 = 59, row 14.
TEST(BitmapDrawing, SourceXSelectsTheFrameColumns) {
  QImage target = Uniform(30, 20, qRgb(0, 0, 0));
  DrawTransparentBitmap(target, NumberedStrip(90, 15), 5, 3, 15, 15, 45);
  EXPECT_EQ(target.pixel(5, 3), qRgb(45, 0, 7));
  EXPECT_EQ(target.pixel(19, 17), qRgb(59, 14, 7));
  EXPECT_EQ(target.pixel(20, 3), qRgb(0, 0, 0));  // column 60 is not drawn
  EXPECT_EQ(target.pixel(4, 3), qRgb(0, 0, 0));
}

// The transparent strip pixel (17,4) lies at offset (2,4) inside the frame that starts at source x
// 15. It therefore lands on target (6+2, 8+4) = (8,12) in all four results.
TEST(BitmapDrawing, RotationZeroAndSideOneEqualThePlainCopy) {
  QImage strip = NumberedStrip(45, 15);
  strip.setPixel(17, 4, TransparentColor());
  QImage plain = Uniform(40, 40, qRgb(9, 9, 9));
  QImage rotated = plain.copy(), scaled = plain.copy(), rotatedScaled = plain.copy();
  DrawTransparentBitmap(plain, strip, 6, 8, 15, 15, 15);
  DrawRotatedBitmap(rotated, strip, QRect(6, 8, 15, 15), 0.0, 15);
  DrawTransparentScaled(scaled, strip, 6, 8, 15, 15, 15, 1);
  DrawRotatedScaled(rotatedScaled, strip, QRect(6, 8, 15, 15), 0.0, 15, 1);
  EXPECT_EQ(rotated, plain);
  EXPECT_EQ(scaled, plain);
  EXPECT_EQ(rotatedScaled, plain);
  EXPECT_EQ(plain.pixel(8, 12), qRgb(9, 9, 9));  // the transparent pixel kept the background
}

// A single opaque pixel in an otherwise transparent 3×3 frame makes the rotated position easy to
// find. The turn is about the destination's top-left corner (20,20).
TEST(BitmapDrawing, QuarterTurnAboutTheTopLeftCorner) {
  QImage target = Uniform(40, 40, qRgb(0, 0, 0));
  QImage strip = Uniform(3, 3, TransparentColor());
  strip.setPixel(2, 0, qRgb(200, 0, 0));  // j = 2, i = 0
  DrawRotatedBitmap(target, strip, QRect(20, 20, 3, 3), 3.14159265358979 / 2, 0);
  // (j c - i s, i c + j s) = (0, 2) after truncation toward zero.
  EXPECT_EQ(target.pixel(20, 22), qRgb(200, 0, 0));
}

// The rectangle (2,2,10,8) spans x 2..11 and y 2..9. On grey 128 the raised edge draws top and
// left 50 lighter (178) and bottom and right 75 darker (53).
TEST(BitmapDrawing, RaisedAndSunkenEdgesOnGrey) {
  QImage raised = Uniform(20, 20, qRgb(128, 128, 128));
  DrawRaisedEdge(raised, 2, 2, 10, 8);
  EXPECT_EQ(raised.pixel(5, 2), qRgb(178, 178, 178));   // top
  EXPECT_EQ(raised.pixel(2, 5), qRgb(178, 178, 178));   // left
  EXPECT_EQ(raised.pixel(5, 9), qRgb(53, 53, 53));      // bottom
  EXPECT_EQ(raised.pixel(11, 5), qRgb(53, 53, 53));     // right
  EXPECT_EQ(raised.pixel(2, 9), qRgb(178, 178, 178));   // bottom-left: lighter
  EXPECT_EQ(raised.pixel(11, 2), qRgb(53, 53, 53));     // top-right: darker
  EXPECT_EQ(raised.pixel(5, 5), qRgb(128, 128, 128));   // inside untouched
  EXPECT_EQ(raised.pixel(12, 5), qRgb(128, 128, 128));  // outside untouched

  // The sunken edge swaps the sides: top and left become 50 darker (78), and bottom and right
  // become 50 lighter (178).
  QImage sunken = Uniform(20, 20, qRgb(128, 128, 128));
  DrawSunkenEdge(sunken, 2, 2, 10, 8);
  EXPECT_EQ(sunken.pixel(5, 2), qRgb(78, 78, 78));
  EXPECT_EQ(sunken.pixel(2, 5), qRgb(78, 78, 78));
  EXPECT_EQ(sunken.pixel(5, 9), qRgb(178, 178, 178));
  EXPECT_EQ(sunken.pixel(11, 5), qRgb(178, 178, 178));
}

// Every call reaches past the 5×5 border, and one starts far outside it. The in-range pixels must
// still be drawn: (3,3) is the raised edge's top-left corner and (4,4) is the square's first
// pixel.
TEST(BitmapDrawing, EdgesNeverWriteOutsideTheImage) {
  QImage image = Uniform(5, 5, qRgb(128, 128, 128));
  DrawRaisedEdge(image, 3, 3, 10, 10);
  DrawSunkenEdge(image, -40, -40, 10, 10);
  FillSquare(image, 4, 4, qRgb(1, 1, 1), 9);
  EXPECT_EQ(image.pixel(3, 3), qRgb(178, 178, 178));
  EXPECT_EQ(image.pixel(4, 4), qRgb(1, 1, 1));
}

// With the numbered 4×2 tile, the first target row starts at tile column 5 mod 4 = 1. The second
// row does not continue that phase; it restarts at column 0 on tile row 2 mod 2 = 0.
TEST(BitmapDrawing, TileRestartsLaterRowsAtColumnZero) {
  QImage target = Uniform(10, 3, qRgb(0, 0, 0));
  DrawPixelFrame(target, 0, 0, 10, 3, qRgb(0, 0, 0));
  TilePixels(target, NumberedStrip(4, 2), 5, 1, 3, 2, 4, 2);
  EXPECT_EQ(target.pixel(5, 1), qRgb(1, 1, 7));  // first row starts at tile column 5 mod 4, row 1 mod 2
  EXPECT_EQ(target.pixel(5, 2), qRgb(0, 0, 7));  // later rows start at column 0, next tile row
}

}  // namespace
