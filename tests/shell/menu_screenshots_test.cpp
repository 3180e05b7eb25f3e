// Pictures of the menus a session changes, for a person to look at: the File
// menu after three files were opened, the Creature Database menu on the
// shipped creatures, and the Window menu listing the open windows. Run on a
// real display with VELLUMAR_MENU_SHOTS naming the folder for the pictures;
// skipped otherwise.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/qt/command_actions.h"
#include "resources/command_ids.h"
#include "shell/main_frame.h"
#include "shell/mdi_client.h"
#include "tests/support_ui/shell_fixture.h"

using namespace resources;

namespace {

// The menu of the bar (or a submenu of it) that holds the action.
QMenu* MenuHolding(QMenuBar* bar, QAction* action) {
  for (QAction* top : bar->actions()) {
    if (!top->menu()) continue;
    if (top->menu()->actions().contains(action)) return top->menu();
    for (QAction* sub : top->menu()->actions())
      if (sub->menu() && sub->menu()->actions().contains(action)) return sub->menu();
  }
  return nullptr;
}

// Opens the menu at the point and saves it alone and the whole screen with it.
void SaveMenuPicture(QMenu* menu, QPoint at, const std::string& folder, const char* name) {
  menu->popup(at);
  if (!QTest::qWaitForWindowExposed(menu)) return;
  QTest::qWait(200);
  const QString base = QString::fromStdString(folder) + "/";
  menu->grab().save(base + name);
  QApplication::primaryScreen()->grabWindow(0).save(base + "screen-" + name);
  menu->hide();
}

class MenuScreenshots : public ShellTest {};

TEST_F(MenuScreenshots, FileCreatureAndWindowMenusAfterASession) {
  const char* folder = std::getenv("VELLUMAR_MENU_SHOTS");
  if (!folder) GTEST_SKIP() << "VELLUMAR_MENU_SHOTS names no folder for the pictures";
  Start(false);
  auto* frame = app->MainWindow();
  frame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
  for (const char* name : {"one.rtf", "two.rtf", "three.rtf"}) {
    std::ofstream(TempPath(name)) << "{\\rtf1 " << name << "}";
    app->AddRecentFile(TempPath(name).string());
    app->Client()->OpenFile(TempPath(name).string());
  }
  frame->Actions().RefreshAll();
  QMenu* file = MenuHolding(frame->menuBar(), ActionOf(CM_EXIT));
  QMenu* creatures = MenuHolding(frame->menuBar(), ActionOf(CM_SAVECREATURESAS));
  QMenu* window = MenuHolding(frame->menuBar(), ActionOf(CM_CASCADECHILDREN));
  ASSERT_TRUE(file && creatures && window);
  SaveMenuPicture(file, frame->mapToGlobal(QPoint(0, 40)), folder, "file-menu.png");
  SaveMenuPicture(creatures, frame->mapToGlobal(QPoint(200, 200)), folder, "creature-menu.png");
  SaveMenuPicture(window, frame->mapToGlobal(QPoint(600, 40)), folder, "window-menu.png");
}

}  // namespace
