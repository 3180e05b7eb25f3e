#include "controls/gallery_basic.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <memory>
#include <set>

#include "tests/controls/control_test_support.h"

namespace {

// The gallery draws every basic control; the picture is kept beside the build for a look.
TEST(BasicControlsGallery, DrawsEveryControl) {
  ControlsApplication();
  QWidget window;
  window.resize(640, 340);
  QWidget* page = MakeBasicControlsGalleryPage(&window);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(ShowActive(&window));
  const QImage shot = window.grab().toImage();
  shot.save(QStringLiteral(VELLUMAR_BINARY_DIR "/controls_gallery_basic.png"));
  std::set<QRgb> colours;
  for (int y = 0; y < shot.height(); y += 3)
    for (int x = 0; x < shot.width(); x += 3) colours.insert(shot.pixel(x, y));
  EXPECT_GT(colours.size(), 20u);
  // The number boxes are black with the input colour inside.
  EXPECT_GT(page->findChildren<QWidget*>().size(), 15);
}

}  // namespace
