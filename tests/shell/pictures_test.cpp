/*
 * Checks the shell's drawn pictures by their pixels: the toolbar command pictures, the program
 * icons at several sizes, the splash picture, and the splash bitmap kept in a folder. Each test
 * calls TestApplication() before it draws anything. The icon test builds a QIcon from every size
 * drawn at once and compares it with ProgramIcon's icon, which draws its sizes when asked, across
 * sizes, modes, states and painting into a rectangle. The splash file test goes through one
 * sequence on one file: first write, a user's own picture, then damaged files.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <fstream>
#include <initializer_list>

#include "resources/command_ids.h"
#include "shell/command_pictures.h"
#include "shell/program_icons.h"
#include "shell/splash_picture.h"
#include "tests/support/qt_test_application.h"
#include "tests/support/vellumar_test.h"

namespace {

using namespace resources;

// An opaque grey in QRgb's 0xAARRGGBB layout, with alpha 0xFF and red, green and blue each 0xC0.
constexpr QRgb kLightGrey = 0xFFC0C0C0;

// Compares every pixel with the top-left one. An image with no pixels runs no loop and counts as
// flat.
bool IsFlat(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != image.pixel(0, 0)) return false;
  return true;
}

TEST(PicturesTest, EveryToolBarCommandHasItsOwnPictureOnLightGrey) {
  TestApplication();
  const int ids[] = {CM_NEWCHARACTER, CM_CHARACTERWIZARD, CM_NEWCAMPAIGN, CM_FILEOPEN, CM_FILESAVE,
                     CM_EDITCHARACTERCONFIG, CM_CHARACTERGENERATION, CM_EDITSPELLS, CM_EDITTREASURE,
                     CM_EDITCREATURES, CM_EDITCUT, CM_EDITCOPY, CM_EDITPASTE, CM_EDITUNDO, CM_EDITFIND,
                     CM_EDITFINDNEXT, CM_FILEPRINT, CM_FILEPRINTPREVIEW, CM_ABOUT, CM_CONTEXTHELP, CM_NEWRTF,
                     CM_OPENRTF, CM_FILECLOSE, CM_EXIT, CM_FONTCOLOR, CM_INPUTCOLOR, CM_EDITTABLES,
                     CM_EDITNOTESRULES, CM_HELPCONTENTS};
  // Every earlier picture is kept, so each new picture is checked against all of them. A picture
  // shared by two commands fails on the later one.
  std::vector<QImage> seen;
  for (int id : ids) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(HasCommandPicture(id));
    const QImage picture = DrawCommandPicture(id);
    ASSERT_EQ(picture.size(), QSize(24, 24));
    EXPECT_EQ(picture.format(), QImage::Format_ARGB32);
    EXPECT_FALSE(IsFlat(picture));
    // The grey shows through around the drawing, and the drawing covers a fair part of the square.
    EXPECT_EQ(picture.pixel(0, 0), kLightGrey);
    // Only one of the two right-hand corners has to be grey, so a drawing may reach either the
    // top-right or the bottom-right corner, but not both.
    EXPECT_EQ(picture.pixel(23, 23) == kLightGrey || picture.pixel(23, 0) == kLightGrey, true);
    int drawn = 0;
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 24; ++x) drawn += picture.pixel(x, y) != kLightGrey;
    // 24 * 24 / 4 is 144 of the 576 pixels, so more than a quarter of the square must differ from
    // the grey.
    EXPECT_GT(drawn, 24 * 24 / 4);
    for (const QImage& other : seen) EXPECT_NE(picture, other);
    seen.push_back(picture);
  }
  // A command with no picture gives false from HasCommandPicture and a null image from
  // DrawCommandPicture.
  EXPECT_FALSE(HasCommandPicture(CM_FILESAVEAS));
  EXPECT_TRUE(DrawCommandPicture(CM_FILESAVEAS).isNull());
}

// For each icon and size, the corners must be fully transparent and the centre fully opaque. At 16
// that checks (0,0), (15,15) and (8,8).
TEST(PicturesTest, ProgramIconsAtEverySizeAndTheSplashPicture) {
  TestApplication();
  for (int id : {IDI_PROGRAM, IDI_CHARACTER}) {
    for (int size : {16, 32, 256}) {
      SCOPED_TRACE(testing::Message() << id << " at " << size);
      const QImage icon = DrawProgramIcon(id, size);
      ASSERT_EQ(icon.size(), QSize(size, size));
      EXPECT_TRUE(icon.hasAlphaChannel());
      EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
      EXPECT_EQ(qAlpha(icon.pixel(size - 1, size - 1)), 0);
      EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    }
  }
  // An id that is not one of the program icons draws nothing.
  EXPECT_TRUE(DrawProgramIcon(1003, 32).isNull());

  const QImage splash = DrawSplashPicture();
  // The bottom rows 285 to 327, 43 rows in all, must all be qRgb(75, 85, 125), while the 285 rows
  // above must hold more than one colour.
  ASSERT_EQ(splash.size(), QSize(300, 328));
  // The progress frame's strip at the foot is one plain colour.
  const QRgb foot = splash.pixel(0, 285);
  EXPECT_EQ(foot, qRgb(75, 85, 125));
  for (int y = 285; y < 328; ++y)
    for (int x = 0; x < 300; ++x) ASSERT_EQ(splash.pixel(x, y), foot) << x << "," << y;
  EXPECT_FALSE(IsFlat(splash.copy(0, 0, 300, 285)));
}

// A program icon whose sizes are drawn when asked gives, for any size, mode and
// state asked, what the icon holding every size drawn beforehand gives.
TEST(PicturesTest, ProgramIconDrawnWhenAskedMatchesEverySizeDrawnAtOnce) {
  TestApplication();
  struct Icon {
    int id;
    std::initializer_list<int> sizes;
  } icons[] = {{IDI_PROGRAM, {16, 32, 48, 64, 128}}, {IDI_CHARACTER, {64}}};
  struct Ask {
    QSize size;
    QIcon::Mode mode;
    QIcon::State state;
  } asks[] = {
      {{16, 16}, QIcon::Normal, QIcon::Off},   {{20, 20}, QIcon::Normal, QIcon::Off},
      {{48, 48}, QIcon::Normal, QIcon::Off},   {{128, 128}, QIcon::Normal, QIcon::Off},
      {{300, 300}, QIcon::Normal, QIcon::Off},  // larger than every picture
      {{40, 24}, QIcon::Normal, QIcon::Off},    // not square
      {{8, 8}, QIcon::Normal, QIcon::Off},      {{32, 32}, QIcon::Disabled, QIcon::Off},
      {{48, 48}, QIcon::Active, QIcon::Off},    {{64, 64}, QIcon::Selected, QIcon::Off},
      {{24, 24}, QIcon::Normal, QIcon::On},     {{100, 100}, QIcon::Disabled, QIcon::On},
  };
  for (const Icon& icon : icons) {
    QIcon atOnce;
    for (int size : icon.sizes) atOnce.addPixmap(QPixmap::fromImage(DrawProgramIcon(icon.id, size)));
    const QIcon whenAsked = ProgramIcon(icon.id, icon.sizes);
    ASSERT_FALSE(whenAsked.isNull());
    // The two icons must list the same sizes for both the Normal and the Disabled mode.
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
      EXPECT_EQ(whenAsked.availableSizes(mode), atOnce.availableSizes(mode)) << icon.id;
    for (const Ask& ask : asks) {
      SCOPED_TRACE(testing::Message() << icon.id << " at " << ask.size.width() << "x" << ask.size.height() << " mode "
                                      << ask.mode << " state " << ask.state);
      // Each ask covers the size chosen and the pixels given, including a size larger than every
      // picture, a size that is not square, and the Disabled, Active, Selected and On variants.
      EXPECT_EQ(whenAsked.actualSize(ask.size, ask.mode, ask.state), atOnce.actualSize(ask.size, ask.mode, ask.state));
      EXPECT_EQ(whenAsked.pixmap(ask.size, ask.mode, ask.state).toImage(),
                atOnce.pixmap(ask.size, ask.mode, ask.state).toImage());
    }
    // Painted into a rectangle, as some styles draw icons.
    QImage painted(40, 40, QImage::Format_ARGB32), expected(40, 40, QImage::Format_ARGB32);
    painted.fill(Qt::transparent);
    expected.fill(Qt::transparent);
    {
      // The painters live in their own block, so both have finished painting before the images are
      // compared.
      QPainter onPainted(&painted), onExpected(&expected);
      whenAsked.paint(&onPainted, QRect(2, 4, 36, 30));
      atOnce.paint(&onExpected, QRect(2, 4, 36, 30));
    }
    EXPECT_EQ(painted, expected) << icon.id;
  }
  // An unknown id gives a null icon even when sizes are asked for.
  EXPECT_TRUE(ProgramIcon(1003, {16, 32}).isNull());
}

// The drawn splash picture is kept once as the program folder's "splash.bmp",
// which reads back as the same pixels; a file already there is never replaced.
class SplashBitmapTest : public VellumarTest {};

// WriteMissingSplashPicture returns true when it writes the file and false when it keeps an
// existing one.
TEST_F(SplashBitmapTest, TheDrawnPictureIsKeptOnceAndReadsBackTheSame) {
  TestApplication();
  ASSERT_TRUE(WriteMissingSplashPicture(Folder()));
  QImage saved(QString::fromStdString(TempPath("splash.bmp").string()));
  ASSERT_FALSE(saved.isNull());
  // Both sides are brought to RGB32, so only the pixels are compared and not the format the BMP
  // reader picks.
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), DrawSplashPicture().convertToFormat(QImage::Format_RGB32));

  // A picture of the user's own is kept; a file that does not decode (left
  // empty or cut short by a crash) is made again.
  QImage own(8, 8, QImage::Format_RGB32);
  own.fill(Qt::red);
  ASSERT_TRUE(own.save(QString::fromStdString(TempPath("splash.bmp").string()), "BMP"));
  const std::string ownBytes = ReadBytes(TempPath("splash.bmp"));
  // A file that decodes is left alone: the call returns false and the bytes stay byte for byte the
  // same.
  EXPECT_FALSE(WriteMissingSplashPicture(Folder()));
  EXPECT_EQ(ReadBytes(TempPath("splash.bmp")), ownBytes);
  for (const char* damaged : {"", "BM cut short"}) {
    // The file is truncated before each damaged content is written, so the empty case really
    // leaves a zero-length file.
    std::ofstream(TempPath("splash.bmp"), std::ios::binary | std::ios::trunc) << damaged;
    EXPECT_TRUE(WriteMissingSplashPicture(Folder())) << damaged;
    EXPECT_FALSE(QImage(QString::fromStdString(TempPath("splash.bmp").string())).isNull()) << damaged;
  }
}

}  // namespace
