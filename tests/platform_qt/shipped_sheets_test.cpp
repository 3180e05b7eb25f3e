// The printed sheets of two characters of the shipped rules, every page to a
// PDF and to pictures in the build folder, where they can be looked at.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <filesystem>
#include <string>

#include "charsheet/sheet_pages.h"
#include "platform/qt/painter_canvas.h"
#include "tests/charsheet/shipped_characters.h"
#include "tests/support/qt_test_application.h"

namespace {

using platform::qt::RenderCanvasImage;
using platform::qt::WriteCanvasPdf;

int DarkPixels(const QImage& image) {
  int dark = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 96) ++dark;
  return dark;
}

class ShippedSheetsTest : public ShippedRulesTest {
 protected:
  // Renders every page of the character's sheet; the number of pages.
  static int Render(character c, const std::string& stem) {
    charsheet::SheetPages pages(c);
    pages.PrepareToDraw();
    const std::filesystem::path folder(VELLUMAR_BINARY_DIR);
    for (int page = 0; page < pages.PageCount; ++page) {
      const QImage image =
          RenderCanvasImage(charsheet::kSheetWidth, charsheet::kSheetPageHeight, [&](platform::DrawingCanvas& dc) {
            charsheet::DrawSheetPage(dc, c, page, pages.SpellLineCount);
          });
      // Every page carries its frames and texts: a blank page would be a fault.
      EXPECT_GT(DarkPixels(image), 5000) << stem << " page " << page;
      image.save(QString::fromStdString((folder / (stem + "_page" + std::to_string(page + 1) + ".png")).string()));
    }
    const std::filesystem::path pdf = folder / (stem + ".pdf");
    std::filesystem::remove(pdf);
    EXPECT_TRUE(WriteCanvasPdf(QString::fromStdString(pdf.string()), charsheet::kSheetWidth,
                               charsheet::kSheetPageHeight, pages.PageCount,
                               [&](platform::DrawingCanvas& dc, int page) {
                                 charsheet::DrawSheetPage(dc, c, page, pages.SpellLineCount);
                               }));
    QFile file(QString::fromStdString(pdf.string()));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.contains(QByteArray("/Count ") + QByteArray::number(pages.PageCount))) << stem;
    return pages.PageCount;
  }
};

TEST_F(ShippedSheetsTest, FighterAndWizardPrintEveryPage) {
  TestApplication();
  // Three pages without spells; the wizard's spells take a fourth.
  EXPECT_EQ(Render(Fighter(), "sheet_fighter"), 3);
  EXPECT_EQ(Render(Wizard(), "sheet_wizard"), 4);
}

}  // namespace
