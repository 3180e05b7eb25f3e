// The QPainter canvas draws sheet pages offscreen into an image, a PNG and a PDF.
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include <filesystem>

#include "character/character.h"
#include "charsheet/sheet_pages.h"
#include "charsheet/sheet_primitives.h"
#include "platform/qt/painter_canvas.h"
#include "rules/config_data.h"
#include "tests/support/qt_test_application.h"
#include "tests/support/vellumar_test.h"

using platform::qt::RenderCanvasImage;
using platform::qt::WriteCanvasPdf;

namespace {

// Black allows some tolerance for anti-aliased edges, while white must be exact, so any tint
// counts as not white.
bool IsBlack(QRgb p) { return qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60; }
bool IsWhite(QRgb p) { return qRed(p) == 255 && qGreen(p) == 255 && qBlue(p) == 255; }

class PainterCanvasTest : public VellumarTest {
 protected:
  // The Qt application must exist before any painting.
  void SetUp() override {
    VellumarTest::SetUp();
    TestApplication();
  }
};

// A 50 x 40 box at (100, 100) spans x 100 to 149, so column 149 is its right frame and 151 lies
// outside it. The thick grey box is checked in its frame at 302 and white at its centre. The title
// bar is checked for black and the shaded bar for grey.
TEST_F(PainterCanvasTest, BoxFrameIsBlackItsInsideWhiteAndBarsFilled) {
  const QImage image = RenderCanvasImage(900, 1000, [](platform::DrawingCanvas& dc) {
    dc.FillRect({0, 0, 900, 1000}, platform::CanvasRgb(0, 0, 255));  // the box must paint its own inside
    charsheet::DrawBox(dc, 100, 100, 50, 40, {}, {}, 0, 1);
    charsheet::DrawBox(dc, 300, 100, 50, 40, {}, {}, charsheet::BoxThickFrame | charsheet::BoxGreyFrame, 1);
    charsheet::DrawTitleBar(dc, 500, 100, 60, 23, {}, {});
    charsheet::DrawShadedBar(dc, 600, 100, 30, 30, {}, {}, false);
  });
  ASSERT_EQ(image.size(), QSize(900, 1000));
  EXPECT_TRUE(IsBlack(image.pixel(100, 120)));  // left edge
  EXPECT_TRUE(IsBlack(image.pixel(120, 100)));  // top edge
  EXPECT_TRUE(IsBlack(image.pixel(149, 120)));  // right edge, inside the end coordinate
  EXPECT_TRUE(IsWhite(image.pixel(125, 120)));
  EXPECT_FALSE(IsWhite(image.pixel(150 + 1, 120)));  // beyond the frame: the background
  EXPECT_EQ(image.pixel(302, 120), qRgb(200, 200, 200));  // a five-wide grey frame
  EXPECT_TRUE(IsWhite(image.pixel(325, 120)));
  EXPECT_TRUE(IsBlack(image.pixel(530, 110)));
  EXPECT_EQ(image.pixel(615, 115), qRgb(200, 200, 200));
}

// Black text on a black ground: only an opaque background paints the white cell, so white pixels
// can appear in the top half only.
TEST_F(PainterCanvasTest, OpaqueTextFillsItsCellTransparentTextDoesNot) {
  const QImage image = RenderCanvasImage(200, 100, [](platform::DrawingCanvas& dc) {
    dc.FillRect({0, 0, 200, 100}, platform::kCanvasBlack);
    dc.SetBackgroundColor(platform::kCanvasWhite);
    dc.SetTextColor(platform::kCanvasBlack);
    dc.SetBackgroundMode(platform::BackgroundMode::Opaque);
    dc.TextInRect({0, 0, 200, 50}, "BONUS", 0x25);
    dc.SetBackgroundMode(platform::BackgroundMode::Transparent);
    dc.TextInRect({0, 50, 200, 100}, "BONUS", 0x25);
  });
  int whiteTop = 0;
  int whiteBottom = 0;
  // Counts white pixels separately for the top half (y below 50) and the bottom half.
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x)
      if (IsWhite(image.pixel(x, y))) ++(y < 50 ? whiteTop : whiteBottom);
  EXPECT_GT(whiteTop, 50);
  EXPECT_EQ(whiteBottom, 0);
}

// Loads the shipped rules from the source tree, then builds a fifth-level human fighter with free
// feats, measures and gear.
TEST_F(PainterCanvasTest, PageOneOfAFifthLevelFighterToPngAndPdf) {
  ASSERT_TRUE(gConfigData->ReadTextConfig((std::filesystem::path(VELLUMAR_SOURCE_DATA) / "default.vmc").string(), true));
  character c("Brannoc Steelhand");
  c.Race = *gConfigData->RaceByName("Human");
  c.ApplyRaceAdjustments();
  const int scores[] = {16, 13, 14, 10, 12, 8};
  // Ability scores are set by index 0 to 5 in the order of the configuration's stats.
  for (int i = 0; i < 6; ++i) c.SetAbilityScore(i, scores[i]);
  const int fighter = gConfigData->FindClass("Fighter", false);
  c.CurrentClass = fighter;
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(c.AddLevel(fighter));
    c.AddClassFreeFeats(fighter);
  }
  c.Height = 72;
  c.Weight = 190;
  c.Alignment = 0;
  for (const char* name : {"Longsword", "Longbow", "Dagger", "Chainmail", "Heavy Steel Shield", "Backpack",
                           "Bedroll", "Arrows (20)"})
    c.ItemsCarried.AddObjectByName(name, false, true, c.Size, 1);
  // Indices follow the order the items were added: 3 is the chainmail, 4 the shield.
  c.ItemsCarried.SetEquipState(3, kEquipWornArmor);
  c.ItemsCarried.SetEquipState(4, kEquipShield);

  charsheet::SheetPages pages(c);
  // Must run before drawing: it fills PageCount and SpellLineCount, which the PDF pass below uses.
  pages.PrepareToDraw();
  const QImage image = RenderCanvasImage(charsheet::kSheetWidth, charsheet::kSheetPageHeight,
                                         [&](platform::DrawingCanvas& dc) { pages.DrawSheetPage(dc); });
  const std::filesystem::path out = std::filesystem::path(VELLUMAR_BINARY_DIR) / "sheet_page_one.png";
  ASSERT_TRUE(image.save(QString::fromStdString(out.string())));
  // The frame of the experience box: its top edge at (600, 30).
  EXPECT_TRUE(IsBlack(image.pixel(600, 30)));
  // The STR title bar at (15, 140) 59 x 23, and white paper at the bottom right.
  EXPECT_TRUE(IsBlack(image.pixel(20, 142)));
  EXPECT_TRUE(IsWhite(image.pixel(890, 990)));

  const std::filesystem::path pdf = std::filesystem::path(VELLUMAR_BINARY_DIR) / "sheet_page_one.pdf";
  // Removes any earlier output so that the checks read only the file written now.
  std::filesystem::remove(pdf);
  ASSERT_TRUE(WriteCanvasPdf(QString::fromStdString(pdf.string()), charsheet::kSheetWidth,
                             charsheet::kSheetPageHeight, pages.PageCount,
                             [&](platform::DrawingCanvas& dc, int page) {
                               charsheet::DrawSheetPage(dc, c, page, pages.SpellLineCount);
                             }));
  QFile file(QString::fromStdString(pdf.string()));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF-"));
  EXPECT_TRUE(bytes.contains("/Count 3"));  // one paper page per sheet page
}

// Writing into a folder that does not exist fails instead of creating it.
TEST_F(PainterCanvasTest, PdfToAFolderThatDoesNotExistFails) {
  const QString path = QString::fromStdString((Folder() / "missing" / "sheet.pdf").string());
  EXPECT_FALSE(WriteCanvasPdf(path, 900, 1000, 1, [](platform::DrawingCanvas&, int) {}));
}

}  // namespace
