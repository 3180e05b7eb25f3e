/*
 * Builds an unparented tab window holding the two gallery pages, each parented to the tabs. The
 * caller owns the returned window and must show it.
 */
#include "controls/control_gallery.h"

#include <QTabWidget>

#include "controls/gallery_basic.h"
#include "controls/gallery_lists.h"

QWidget* MakeControlGallery() {
  auto* tabs = new QTabWidget;
  tabs->setWindowTitle(QStringLiteral("Control Gallery"));
  tabs->addTab(MakeBasicControlsGalleryPage(tabs), QStringLiteral("Fields and Buttons"));
  tabs->addTab(MakeListControlsGalleryPage(tabs), QStringLiteral("Lists and Grids"));
  tabs->resize(1040, 600);
  return tabs;
}
