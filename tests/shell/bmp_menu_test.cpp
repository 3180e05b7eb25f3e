// Command pictures and tool tips of the main window's menus.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <vector>

#include "resources/command_ids.h"
#include "shell/bmp_menu.h"
#include "shell/command_pictures.h"
#include "shell/main_frame.h"
#include "tests/support_ui/shell_fixture.h"

// Each case gives a menu text, the buffer size, whether the accelerator is wanted, and the
// expected tip: the mnemonic ampersand and a trailing "..." are dropped, and the part after a tab
// or backspace becomes " (accelerator)".
TEST(HintText, FromMenuTexts) {
  struct Case {
    const char* text;
    std::size_t buffer;
    bool accelerator;
    const char* tip;
  } cases[] = {
      {"&New Character...\tCtrl+N", 128, true, "New Character (Ctrl+N)"},
      {"&New Character...\tCtrl+N", 128, false, "New Character"},
      {"Save &As...", 128, true, "Save As"},
      {"&Find...\bCtrl+F", 128, true, "Find (Ctrl+F)"},
      // The text did not fit: cut to the buffer, and no accelerator.
      {"&New Character...\tCtrl+N", 10, true, "New Char"},
      // It fitted, but the accelerator would not.
      {"&Open\tCtrl+O", 13, true, "Open"},
      {"C&oins && Magic Items...", 128, true, "Coins && Magic Items"},
      {"", 128, true, ""},
  };
  // Streaming the menu text names the failing case.
  for (const auto& c : cases) EXPECT_EQ(HintFromMenuText(c.text, c.buffer, c.accelerator), c.tip) << c.text;
}

TEST_F(ShellTest, SaveAsAndTheFirstRecentFileNeverShowAPicture) {
  Start(true);
  TBmpMenu& menu = *app->MainWindow()->BmpMenu();
  // Both ids are in the no-image set, so neither the picture nor the action's icon may be filled
  // in.
  EXPECT_TRUE(menu.IsNoImageId(resources::CM_FILESAVEAS));
  EXPECT_TRUE(menu.IsNoImageId(resources::CM_RECENTFILE));
  EXPECT_TRUE(menu.Picture(resources::CM_FILESAVEAS).isNull());
  EXPECT_TRUE(ActionOf(resources::CM_FILESAVEAS)->icon().isNull());
  // Only the hint kind of tool bar buttons is answered.
  EXPECT_EQ(menu.GetHintText(resources::CM_NEWCHARACTER, 128, 2), "New Character (Ctrl+N)");
  EXPECT_EQ(menu.GetHintText(resources::CM_NEWCHARACTER, 128, 1), "");
  // An id with no menu command behind it gets an empty hint.
  EXPECT_EQ(menu.GetHintText(99999, 128, 2), "");
}

TEST_F(ShellTest, PicturesAreCachedAndLightGreyIsTransparent) {
  Start(true);
  TBmpMenu& menu = *app->MainWindow()->BmpMenu();
  QIcon save = menu.Picture(resources::CM_FILESAVE);
  ASSERT_FALSE(save.isNull());
  // The first call built the picture; asking again for the same id must reuse it, so the count
  // stays put.
  int count = menu.ImageCount();
  menu.Picture(resources::CM_FILESAVE);
  EXPECT_EQ(menu.ImageCount(), count);
  // Converting to ARGB32 makes qAlpha read a real alpha channel; the corner pixel, light grey in
  // the source, must come out fully transparent.
  QImage image = save.pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
  EXPECT_FALSE(ActionOf(resources::CM_FILESAVE)->icon().isNull());
}

// Every menu, sub-menus too, gives its command items their pictures by the time
// it is shown; commands without a picture, and Save As, show none.
TEST_F(ShellTest, EachMenuShowsItsItemsPictures) {
  Start(true);
  auto* frame = app->MainWindow();
  TBmpMenu& pictures = *frame->BmpMenu();
  std::vector<QMenu*> menus;
  for (QAction* top : frame->menuBar()->actions())
    if (top->menu()) menus.push_back(top->menu());
  // An index loop, not a range loop, because sub-menus are appended to the vector while it is
  // walked.
  for (std::size_t i = 0; i < menus.size(); ++i)
    for (QAction* item : menus[i]->actions())
      if (item->menu()) menus.push_back(item->menu());
  for (QMenu* menu : menus) {
    // Pictures are filled in when a menu is shown, so each menu is popped up before its items are
    // checked.
    menu->popup(frame->mapToGlobal(QPoint(10, 10)));
    for (QAction* item : menu->actions()) {
      bool ok = false;
      const int id = item->data().toInt(&ok);
      // Separators, items without a positive command id, and sub-menu entries carry no picture of
      // their own.
      if (!ok || id <= 0 || item->menu()) continue;
      SCOPED_TRACE(testing::Message() << menu->title().toStdString() << " " << id);
      const bool pictured = HasCommandPicture(id) && !pictures.IsNoImageId(id);
      EXPECT_EQ(item->icon().isNull(), !pictured);
      if (pictured) {
        // An equal cache key shows the item holds the cached picture and not a fresh copy.
        EXPECT_EQ(item->icon().cacheKey(), pictures.Picture(id).cacheKey());
      }
    }
    menu->hide();
  }
  // These commands appear in menus only, yet still get a picture.
  for (int menuOnly : {resources::CM_EXIT, resources::CM_NEWRTF, resources::CM_FILECLOSE, resources::CM_HELPCONTENTS}) {
    QAction* item = ActionOf(menuOnly);
    ASSERT_TRUE(item) << menuOnly;
    EXPECT_FALSE(item->icon().isNull()) << menuOnly;
  }
}

TEST(EmbossPicture, ShapeInShadowOverAHighlightCopy) {
  QPalette palette;
  palette.setColor(QPalette::Button, QColor(192, 192, 192));
  palette.setColor(QPalette::Light, Qt::white);
  palette.setColor(QPalette::Dark, QColor(128, 128, 128));
  // A 4×4 transparent image whose only shape is one red pixel at (1,1).
  QImage picture(4, 4, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  picture.setPixel(1, 1, qRgb(255, 0, 0));
  QImage out = EmbossPicture(picture, palette);
  // The shape is drawn in the Dark colour, the highlight copy one pixel down and right in Light,
  // and untouched pixels stay transparent.
  EXPECT_EQ(out.pixel(1, 1), qRgb(128, 128, 128));
  EXPECT_EQ(out.pixel(2, 2), qRgb(255, 255, 255));
  EXPECT_EQ(qAlpha(out.pixel(0, 0)), 0);
}
