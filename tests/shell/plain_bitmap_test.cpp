// Bitmap files read without Qt's image readers give the pixels Qt's readers
// give, and any file they do not take is left to Qt's readers.
#include "shell/plain_bitmap.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <cstdint>
#include <fstream>
#include <string>

#include "shell/splash_picture.h"
#include "tests/support/qt_test_application.h"
#include "tests/support/vellumar_test.h"

namespace {

// Encodes the image in memory through a QBuffer in the given format and returns the encoded bytes.
// The result of save is not checked, so a failed encoding gives an empty string.
std::string PlainBitmapTestBytes(const QImage& image, const char* format = "BMP") {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes.toStdString();
}

// Names "BMP" so Qt does not guess the format from the bytes. It converts to RGB32 so both sides
// of a comparison share one format.
QImage PlainBitmapTestQtRead(const std::string& bytes) {
  QImage image;
  image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "BMP");
  return image.convertToFormat(QImage::Format_RGB32);
}

// Writes the lowest size bytes of value at offset at, least significant first. For example, 54
// with size 4 at 10 puts 0x36, 0, 0, 0 in bytes 10 to 13. at + size must not pass the string's
// end.
void PutLittleEndian(std::string& bytes, std::size_t at, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A 32-bit bitmap written by hand, rows downwards (negative height), 3 x 2.
std::string TopDown32BitBitmap() {
  // 54 bytes of headers (14 for the file header, 40 for the info header) plus 3 * 2 pixels of 4
  // bytes, 78 bytes in all. Rows of 12 bytes need no padding.
  std::string bytes(54 + 3 * 2 * 4, '\0');
  bytes[0] = 'B';
  bytes[1] = 'M';
  // The fields are file size at 2, pixel offset at 10, header size at 14, width at 18, height at
  // 22 (-2 means rows run top-down), planes at 26 and bits per pixel at 28. The compression field
  // at 30 stays zero.
  PutLittleEndian(bytes, 2, static_cast<std::uint32_t>(bytes.size()), 4);
  PutLittleEndian(bytes, 10, 54, 4);
  PutLittleEndian(bytes, 14, 40, 4);
  PutLittleEndian(bytes, 18, 3, 4);
  PutLittleEndian(bytes, 22, static_cast<std::uint32_t>(-2), 4);
  PutLittleEndian(bytes, 26, 1, 2);
  PutLittleEndian(bytes, 28, 32, 2);
  // Each value is stored little-endian as blue, green, red, then a fourth byte. So 0x00FF0000 is
  // pure red, and 0xFF000000 is black with only its fourth byte set.
  const std::uint32_t pixels[] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0x00123456, 0xFF000000, 0x00FFFFFF};
  for (std::size_t i = 0; i < 6; ++i) PutLittleEndian(bytes, 54 + 4 * i, pixels[i], 4);
  return bytes;
}

}  // namespace

TEST(PlainBitmapTest, ReadsWhatQtWritesAsQtReadsIt) {
  TestApplication();
  // The splash picture, and a picture whose rows need padding (width 3 at 24 bits).
  QImage odd(3, 5, QImage::Format_RGB32);
  for (int y = 0; y < odd.height(); ++y)
    for (int x = 0; x < odd.width(); ++x) odd.setPixel(x, y, qRgb(40 * x, 50 * y, 7 * x + y));
  for (const QImage& picture : {DrawSplashPicture(), odd}) {
    const std::string bytes = PlainBitmapTestBytes(picture.convertToFormat(QImage::Format_RGB32));
    const QImage plain = ReadPlainBitmap(bytes);
    ASSERT_FALSE(plain.isNull());
    // The reader must give exactly the pixels Qt's own BMP reader gives for the same bytes.
    EXPECT_EQ(plain, PlainBitmapTestQtRead(bytes));
  }
  // Rows downwards, the fourth byte of each pixel ignored.
  const QImage topDown = ReadPlainBitmap(TopDown32BitBitmap());
  // Because the height is negative, the first three stored pixels form row 0. The black at (1, 1)
  // shows that the 0xFF fourth byte is ignored.
  ASSERT_EQ(topDown.size(), QSize(3, 2));
  EXPECT_EQ(topDown.pixel(0, 0), qRgb(0xFF, 0, 0));
  EXPECT_EQ(topDown.pixel(2, 0), qRgb(0, 0, 0xFF));
  EXPECT_EQ(topDown.pixel(0, 1), qRgb(0x12, 0x34, 0x56));
  EXPECT_EQ(topDown.pixel(1, 1), qRgb(0, 0, 0));
  EXPECT_EQ(topDown.pixel(2, 1), qRgb(0xFF, 0xFF, 0xFF));
}

TEST(PlainBitmapTest, RefusesWhatItDoesNotTakeWithoutReadingPastTheBytes) {
  TestApplication();
  const std::string good = TopDown32BitBitmap();
  // Copies the good bitmap and overwrites one header field, so each case differs from a readable
  // file in one place only.
  auto changed = [&good](std::size_t at, std::uint32_t value, int size) {
    std::string bytes = good;
    PutLittleEndian(bytes, at, value, size);
    return bytes;
  };
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"not a bitmap", "GIF89a" + std::string(60, '\0')},
      {"cut in the header", good.substr(0, 40)},
      {"cut in the pixels", good.substr(0, good.size() - 1)},
      {"compressed", changed(30, 1, 4)},
      {"a larger header", changed(14, 124, 4)},
      {"16 bits a pixel", changed(28, 16, 2)},
      {"two planes", changed(26, 2, 2)},
      {"no width", changed(18, 0, 4)},
      {"negative width", changed(18, static_cast<std::uint32_t>(-3), 4)},
      {"no height", changed(22, 0, 4)},
      {"a huge height", changed(22, 0x7FFFFFFF, 4)},
      {"pixels before the header ends", changed(10, 20, 4)},
      {"pixels past the end", changed(10, 0xFFFFFFF0, 4)},
  };
  // Every case must give a null image rather than a picture.
  for (const Case& c : cases) EXPECT_TRUE(ReadPlainBitmap(c.bytes).isNull()) << c.what;
}

class PlainBitmapFileTest : public VellumarTest {};

TEST_F(PlainBitmapFileTest, OtherPicturesAreLeftToQt) {
  TestApplication();
  // A picture of 256 colours and a PNG are read by Qt; a missing file is no picture.
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(qRgb(10, 200, 30));
  picture.setPixel(1, 2, qRgb(250, 0, 5));
  // The picture holds only two colours, so its 8-bit indexed copy keeps both exactly, which the
  // later comparison with picture relies on.
  const QImage indexed = picture.convertToFormat(QImage::Format_Indexed8);
  for (const auto& [name, bytes] : {std::pair<std::string, std::string>{"indexed.bmp", PlainBitmapTestBytes(indexed)},
                                    {"picture.png", PlainBitmapTestBytes(picture, "PNG")}}) {
    // ReadPlainBitmap refuses the indexed BMP and the PNG. LoadBitmapPicture must still read them
    // from the file to the same pixels.
    ASSERT_TRUE(ReadPlainBitmap(bytes).isNull()) << name;
    std::ofstream(TempPath(name), std::ios::binary) << bytes;
    EXPECT_EQ(LoadBitmapPicture(TempPath(name).string()).convertToFormat(QImage::Format_RGB32), picture) << name;
  }
  // A path with no file gives a null image.
  EXPECT_TRUE(LoadBitmapPicture(TempPath("none.bmp").string()).isNull());
}
