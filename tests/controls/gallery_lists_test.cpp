/*
 * Builds the list-controls gallery page. It checks that the page holds two filled grids, two
 * filled check lists, one items list with five rows and five drag lists. It also checks that the
 * sample records lent for the fill are gone from the configuration and that the page's picture
 * saves. A second case edits the modifier column of grid 300 and checks that negative values pass
 * through the spinner and back into the cell unchanged.
 */
#include <QImage>
#include <QTest>

#include "controls/check_list.h"
#include "controls/drag_lists.h"
#include "controls/gallery_lists.h"
#include "controls/grid_control.h"
#include "controls/items_tree.h"
#include "controls/list_editors.h"
#include "rules/config_data.h"
#include "tests/controls/list_fixture.h"

using namespace controls;

namespace {

class GalleryTest : public ListControlsTest {};

// The controls carry no meta-object of their own, so they are found by their C++ type.
template <class Control>
std::vector<Control*> ControlsOf(QWidget* page) {
  std::vector<Control*> found;
  // findChildren searches all descendants, so controls nested in inner widgets are found too.
  for (QWidget* w : page->findChildren<QWidget*>())
    if (auto* c = dynamic_cast<Control*>(w)) found.push_back(c);
  return found;
}

TEST_F(GalleryTest, ShowsEveryListControlFilledAndDrawsThem) {
  std::unique_ptr<QWidget> page(MakeListControlsGalleryPage(nullptr));
  ShowPage(*page);
  auto grids = ControlsOf<RGGridControl>(page.get());
  ASSERT_EQ(grids.size(), 2u);
  for (auto* grid : grids) EXPECT_GT(grid->List()->RowCount(), 0);
  auto checks = ControlsOf<RGCheckList>(page.get());
  ASSERT_EQ(checks.size(), 2u);
  for (auto* list : checks) EXPECT_GT(list->topLevelItemCount(), 0);
  ASSERT_EQ(ControlsOf<RGItemsList>(page.get()).size(), 1u);
  RGItemsList* items = ControlsOf<RGItemsList>(page.get())[0];
  EXPECT_EQ(items->topLevelItemCount(), 5);
  EXPECT_EQ(ControlsOf<RGDragList>(page.get()).size(), 5u);
  // The sample records were only lent for the fill.
  EXPECT_EQ(gConfigData->ObjectCount(), 0);

  QImage shot = page->grab().toImage();
  ASSERT_FALSE(shot.isNull());
  EXPECT_TRUE(shot.save(QString::fromUtf8(VELLUMAR_BINARY_DIR) + "/list_controls_gallery.png"));
}

TEST_F(GalleryTest, SignedModifiersTravelWholeThroughTheSampleGrid) {
  std::unique_ptr<QWidget> page(MakeListControlsGalleryPage(nullptr));
  ShowPage(*page);
  RGGridControl* grid = nullptr;
  for (auto* g : ControlsOf<RGGridControl>(page.get()))
    if (g->Id() == 300) grid = g;
  ASSERT_NE(grid, nullptr);
  RGListWindow* list = grid->List();
  for (int row : {3, 0}) {
    QPoint cell = list->CellRect(row, 2).center();
    // The first click selects the row and the second opens the cell's spinner.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell);
    // Only direct children of the viewport are searched, which is where the cell editors are
    // placed.
    auto* spin = list->viewport()->findChild<RGListSpinner*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(spin, nullptr);
    // The spinner opens on the cell's value: -20 in row 3 and -4 in row 0.
    EXPECT_EQ(spin->GetValue(), row == 3 ? -20 : -4);
    QTest::keyClick(spin, Qt::Key_Return);
    // Running pending deleteLater calls removes the closed spinner, so the next row's lookup
    // cannot find the old one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(list->GetCellText(row, 2), row == 3 ? "-20" : "-4");
  }
}

}  // namespace
