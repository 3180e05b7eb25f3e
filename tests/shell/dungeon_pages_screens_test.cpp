// Pictures of the dungeon, room, features and trap pages and of the weather page,
// reached through a new campaign's tree as a user does. The pictures are kept in
// the folder VELLUMAR_KEEP_SCREENSHOT names, for a person to look at (run this
// program under xvfb-run with QT_QPA_PLATFORM=xcb to see the real screen).
#include <QApplication>
#include <QImage>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "campaign/node_kinds.h"
#include "campaign/tree_menus.h"
#include "campaign/ui/campaign_window.h"
#include "campaign/ui/page_host.h"
#include "campaign/ui/weather_edit.h"
#include "controls/buttons.h"
#include "platform/folders.h"
#include "platform/qt/command_actions.h"
#include "platform/qt/command_router.h"
#include "platform/random.h"
#include "resources/command_ids.h"
#include "rules/config_data.h"
#include "shell/main_frame.h"
#include "shell/mdi_client.h"
#include "tests/campaign_ui/tree_clicks.h"
#include "tests/support_ui/shell_fixture.h"
#include "tests/support_ui/xvfb_session.h"

namespace fs = std::filesystem;

namespace {

class DungeonPagesScreensTest : public ShellTest {
 protected:
  // Three passes of the event loop let events posted while earlier ones were handled run too,
  // before a picture is taken or the tree is read.
  static void SettleDungeonScreens() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  // Takes the picture from the main window itself; under xcb with a primary screen it takes the
  // whole screen (window 0) instead, so the picture shows what is really on screen.
  QImage Picture() {
    QImage image = app->MainWindow()->grab().toImage();
    if (QScreen* screen = QGuiApplication::primaryScreen(); screen && QGuiApplication::platformName() == "xcb")
      image = screen->grabWindow(0).toImage();
    return image;
  }
};

TEST_F(DungeonPagesScreensTest, TheDungeonRoomAndWeatherPages) {
  Start(false);
  // The main window is made active and the test waits until it is, so the clicks that follow go to
  // it.
  QApplication::setActiveWindow(app->MainWindow());
  ASSERT_TRUE(QTest::qWaitForWindowActive(app->MainWindow()));
  ui.answers = {platform::IDYES};  // Yes: the tables go straight into the loaded rules
  ui.fileAnswers = {(platform::ProgramFolder() / "EncounterTables.VMC").string()};
  app->MainWindow()->Actions().Run(resources::CM_IMPORTCONFIG);
  // The imported tables must be in the loaded rules before the dungeon is made, so its rooms have
  // tables to roll on.
  ASSERT_FALSE(gConfigData->EncounterTables.empty());
  ui.Reset();
  app->MainWindow()->Actions().Run(resources::CM_NEWCAMPAIGN);
  SettleDungeonScreens();
  QMdiSubWindow* sub = app->Client()->activeSubWindow();
  auto* window = sub ? dynamic_cast<TCampaignMDIChild*>(sub->widget()) : nullptr;
  ASSERT_NE(window, nullptr);
  // Maximized, so each page fills the picture.
  sub->showMaximized();
  RGEditorTree& tree = window->Editor().Tree.Tree;
  auto find = [&](const std::string& label) {
    RGTreeItem* found = nullptr;
    return tree.SearchSubtree(tree.Root(), found, &label, nullptr) ? found : nullptr;
  };
  // A fixed seed rolls the same dungeon and weather on every run, so the pictures can be compared.
  platform::SeedRandom(3);
  tree.Select(find("Dungeons"));
  platform::qt::RouteCommand(window->Tree(), CM_TREENEWDUNGEON);
  RGTreeItem* dungeon = find("New Dungeon");
  ASSERT_NE(dungeon, nullptr);
  // The dungeon's first child of room kind; its other children are skipped.
  RGTreeItem* room = dungeon->FirstChild();
  while (room && RGEditorTree::GetNodeKind(room) != NK_ROOM) room = room->NextSibling();
  ASSERT_NE(room, nullptr);
  // Returns the first child of the given node kind, or null when the parent has none.
  auto child = [](RGTreeItem* parent, int kind) {
    RGTreeItem* item = parent->FirstChild();
    while (item && RGEditorTree::GetNodeKind(item) != kind) item = item->NextSibling();
    return item;
  };

  const char* keep = std::getenv("VELLUMAR_KEEP_SCREENSHOT");
  // Unset, the fixture's folder is used; set to a directory, that directory; set to a file path
  // such as /tmp/shots/a.png, its folder /tmp/shots.
  const fs::path folder = keep ? (fs::is_directory(keep) ? fs::path(keep) : fs::path(keep).parent_path()) : Folder();
  const struct {
    RGTreeItem* item;
    const char* page;
    const char* file;
  } shots[] = {{dungeon, "DungeonPage", "dungeon-page.png"},
               {room, "RoomPage", "room-page.png"},
               {child(room, NK_ROOM_FEATURES), "RoomFeaturesPage", "room-features-page.png"},
               {child(room, NK_TRAP), "RoomTrapsPage", "room-trap-page.png"},
               {find("Weather"), "WeatherEdit", "weather-page.png"}};
  for (const auto& shot : shots) {
    // Each item is clicked as a user would, and the named page must then be shown.
    ASSERT_TRUE(ClickTreeItem(*window->Tree(), tree, shot.item)) << shot.page;
    controls::RGCampaignControl* page = window->PageHost()->Page(shot.page);
    ASSERT_NE(page, nullptr) << shot.page;
    ASSERT_TRUE(page->isVisible()) << shot.page;
    // On the weather page a week is generated first, so the picture shows a report: the queued
    // answers choose climate, season and part, answer No twice, and pick 6 chooses seven days.
    if (auto* weather = dynamic_cast<RGWeatherEdit*>(page)) {
      // The report's folder is made first so the export can write there.
      fs::create_directories(weather->ReportPath().parent_path());
      ui.choiceAnswers = {12, 13, 12};
      ui.answers = {platform::IDNO, platform::IDNO};
      ui.pickAnswers = {6};
      QTest::mouseClick(weather->GenerateButton(), Qt::LeftButton);
    }
    SettleDungeonScreens();
    const QImage image = Picture();
    // More than eight sampled colours tells a drawn page from a blank picture.
    EXPECT_GT(SampledColours(image), 8u) << shot.page;
    image.save(QString::fromStdString((folder / shot.file).string()));
  }
}

}  // namespace
