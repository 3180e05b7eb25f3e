/*
 * Builds the control gallery, which must be a QTabWidget with two tabs. For each tab it grabs a
 * picture, saves it under the build directory and expects more than twenty sampled colours.
 */
#include "controls/control_gallery.h"

#include <gtest/gtest.h>

#include <QTabWidget>
#include <memory>
#include <set>

#include "tests/controls/control_test_support.h"

// Both halves of the gallery draw; each tab's picture is kept beside the build.
TEST(ControlGallery, EveryTabIsDrawn) {
  ControlsApplication();
  std::unique_ptr<QWidget> gallery(MakeControlGallery());
  auto* tabs = qobject_cast<QTabWidget*>(gallery.get());
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->count(), 2);
  ASSERT_TRUE(ShowActive(tabs));
  for (int i = 0; i < tabs->count(); ++i) {
    tabs->setCurrentIndex(i);
    const QImage shot = tabs->grab().toImage();
    shot.save(QStringLiteral(VELLUMAR_BINARY_DIR "/control_gallery_%1.png").arg(i));
    std::set<QRgb> colours;
    // Every third pixel in each direction is sampled, so a tab drawn in one flat colour would give
    // a single colour and fail.
    for (int y = 0; y < shot.height(); y += 3)
      for (int x = 0; x < shot.width(); x += 3) colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 20u) << "tab " << i;
  }
}
