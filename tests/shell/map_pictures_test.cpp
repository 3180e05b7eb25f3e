/*
 * Checks the map pictures drawn in code: a strip of square thing cells, one per thing type, and a
 * strip of floor tiles, each in colour and black-and-white. The cells are compared by their raw
 * pixel bytes to prove that every type or tile looks different. WriteMissingMapPictures is tested
 * as writing BMP files into a folder only where a file is absent or no longer decodes, and as
 * returning how many it wrote.
 */
#include <fstream>
#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "controls/bitmap_drawing.h"
#include "dungeons/map_object.h"
#include "dungeons/ui/map_pictures.h"
#include "tests/support/qt_test_application.h"
#include "tests/support/vellumar_test.h"

namespace {

using namespace dungeons;

// Counts the pixels in columns x0 to x0 + width - 1, over the full height, that differ from the
// transparent colour. The columns must lie inside the image.
int InkedPixels(const QImage& image, int x0, int width) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = x0; x < x0 + width; ++x)
      if (image.pixel(x, y) != controls::TransparentColor()) ++count;
  return count;
}

class MapPicturesTest : public VellumarTest {};

// Type 0, None, must stay fully transparent. Every other type needs more than 20 inked pixels,
// both in colour and in black and white.
TEST_F(MapPicturesTest, EveryThingTypeButNoneHasAPictureInItsOwnCell) {
  TestApplication();
  for (bool mono : {false, true}) {
    const QImage strip = DrawThingStrip(mono);
    ASSERT_EQ(strip.size(), QSize(kThingCell * kThingTypeCount, kThingCell));
    EXPECT_EQ(InkedPixels(strip, 0, kThingCell), 0) << "type None is drawn";
    std::set<QByteArray> distinct;
    for (int type = 1; type < kThingTypeCount; ++type) {
      EXPECT_GT(InkedPixels(strip, type * kThingCell, kThingCell), 20) << "type " << type << " mono " << mono;
      const QImage cell = strip.copy(type * kThingCell, 0, kThingCell, kThingCell);
      // copy() gives each cell an image of its own, so the bytes compared belong to that cell
      // alone. The set reaches kThingTypeCount - 1 entries only if no two cells are byte for byte
      // equal.
      distinct.insert(QByteArray(reinterpret_cast<const char*>(cell.constBits()), cell.sizeInBytes()));
    }
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kThingTypeCount - 1)) << "two types look the same";
  }
}

// Each pixel of both black-and-white strips must be black, white or the transparent colour. ASSERT
// stops at the first other pixel and prints its coordinates.
TEST_F(MapPicturesTest, BlackAndWhitePicturesHoldOnlyBlackWhiteAndTheTransparentColour) {
  TestApplication();
  const std::set<QRgb> allowed{qRgb(0, 0, 0), qRgb(255, 255, 255), controls::TransparentColor()};
  for (const QImage& image : {DrawThingStrip(true), DrawFloorStrip(true)})
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) ASSERT_TRUE(allowed.count(image.pixel(x, y))) << x << "," << y;
}

// Unlike the thing strip, tile 0 counts here: all kFloorTileCount tiles, the first included, must
// differ.
TEST_F(MapPicturesTest, FloorStripHoldsSixDifferentTiles) {
  TestApplication();
  const QImage strip = DrawFloorStrip(false);
  ASSERT_EQ(strip.size(), QSize(kFloorTile * kFloorTileCount, kFloorTile));
  std::set<QByteArray> distinct;
  for (int tile = 0; tile < kFloorTileCount; ++tile) {
    const QImage cell = strip.copy(tile * kFloorTile, 0, kFloorTile, kFloorTile);
    distinct.insert(QByteArray(reinterpret_cast<const char*>(cell.constBits()), cell.sizeInBytes()));
  }
  EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kFloorTileCount));
}

TEST_F(MapPicturesTest, MissingPicturesAreWrittenAndAUsersOwnAreKept) {
  TestApplication();
  {
    // A 4 by 4 red picture stands for the user's own DungeonDraw.bmp. The first call must write
    // the other three files and leave this one at width 4.
    QImage own(4, 4, QImage::Format_RGB32);
    own.fill(Qt::red);
    ASSERT_TRUE(own.save(QString::fromStdString(TempPath("DungeonDraw.bmp").string()), "BMP"));
  }
  EXPECT_EQ(WriteMissingMapPictures(Folder()), 3);
  EXPECT_EQ(QImage(QString::fromStdString(TempPath("DungeonDraw.bmp").string())).width(), 4);
  const QImage features(QString::fromStdString(TempPath("DungeonFeatures.bmp").string()));
  EXPECT_EQ(features.width(), kThingCell * kThingTypeCount);
  // Pixel (0, 0) lies in the None cell, so it must still be the transparent colour after the BMP
  // is written and read back.
  EXPECT_EQ(features.pixel(0, 0), controls::TransparentColor()) << "the transparent colour survives the file";
  // With every file present and readable, a second call writes nothing.
  EXPECT_EQ(WriteMissingMapPictures(Folder()), 0);
  // One left empty by a crash no longer decodes: it is made again.
  std::ofstream(TempPath("DungeonFeatures.bmp"), std::ios::trunc);
  // The truncated DungeonFeatures.bmp no longer decodes, so it alone is written again, at its full
  // width.
  EXPECT_EQ(WriteMissingMapPictures(Folder()), 1);
  EXPECT_EQ(QImage(QString::fromStdString(TempPath("DungeonFeatures.bmp").string())).width(),
            kThingCell * kThingTypeCount);
}

}  // namespace
