// Maps in the running program: a new map from the File menu filled by Random
// Dungeon, saved and opened again from the recent files, its line list, the
// open-any-file route for map files, closing and printing.
#include <QMdiSubWindow>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "character/character.h"
#include "charsheet/character_exports.h"
#include "charwindow/character_window.h"
#include "dungeons/map_document.h"
#include "dungeons/ui/map_child.h"
#include "dungeons/ui/map_commands.h"
#include "dungeons/ui/map_list_view.h"
#include "dungeons/ui/map_view.h"
#include "platform/qt/command_router.h"
#include "resources/command_ids.h"
#include "shell/doc_manager.h"
#include "shell/main_frame.h"
#include "shell/mdi_client.h"
#include "shell/recent_files.h"
#include "tests/support_ui/shell_fixture.h"

using namespace resources;
using namespace dungeons;
namespace fs = std::filesystem;

namespace {

class MapWindowsTest : public ShellTest {
 protected:
  RGDocManager& Docs() { return *app->DocManager(); }
  // Commands reach the active map window through the frame, as the menus send them.
  void RunOnMap(int id) { platform::qt::RouteCommand(app->Client()->activeSubWindow()->widget(), id); }
  TDrawView& View(TDrawDocument& doc) {
    TDrawView* view = Docs().DrawViewOf(doc);
    EXPECT_NE(view, nullptr);
    return *view;
  }
  void CloseAll() {
    for (QMdiSubWindow* sub : app->Client()->subWindowList()) sub->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

}  // namespace

TEST_F(MapWindowsTest, ARandomDungeonIsSavedAndOpensAgainFromTheRecentFilesUnchanged) {
  Start();
  Run(CM_NEWMAP);
  ASSERT_EQ(Docs().DocumentCount(), 1);
  TDrawDocument* doc = Docs().DocumentAt(0);
  ASSERT_EQ(app->Client()->subWindowList().size(), 1);
  EXPECT_EQ(app->Client()->subWindowList()[0]->windowTitle(), QStringLiteral("New Map"));

  RunOnMap(CM_MAPRANDOMDUNGEON);
  EXPECT_GT(doc->LineCount(), 3);
  EXPECT_GT(doc->ThingCount(), 0);
  EXPECT_TRUE(doc->IsDirty());
  const std::string text = doc->MapText();

  const fs::path file = Folder() / "Maps" / "Cellar.mpd";
  fs::create_directories(file.parent_path());
  ui.fileAnswers.push_back(file.string());
  RunOnMap(CM_FILESAVE);
  ASSERT_TRUE(fs::exists(file));
  EXPECT_FALSE(doc->IsDirty());
  EXPECT_EQ(app->RecentFiles().GetMenuText(CM_RECENTFILE), file.string());

  // Closing the map's last window ends the document without a question.
  CloseAll();
  EXPECT_EQ(Docs().DocumentCount(), 0);
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());

  Run(CM_RECENTFILE);
  ASSERT_EQ(Docs().DocumentCount(), 1);
  EXPECT_EQ(Docs().DocumentAt(0)->MapText(), text);
  EXPECT_FALSE(Docs().DocumentAt(0)->IsDirty());
}

TEST_F(MapWindowsTest, APenLineAppearsInTheLineList) {
  Start();
  Run(CM_NEWMAP);
  TDrawDocument& doc = *Docs().DocumentAt(0);
  TDrawView& view = View(doc);
  RunOnMap(CM_MAPLINELIST);
  ASSERT_EQ(Docs().ViewCount(doc), 2);
  auto* list = app->Client()->findChild<TDrawListView*>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count(), 0);
  EXPECT_TRUE(RGDocManager::Templates()[1].hidden) << "the line list is not offered as a kind of document";

  QTest::mousePress(view.viewport(), Qt::LeftButton, {}, QPoint(40, 40));
  for (int i = 1; i <= 5; ++i) QTest::mouseMove(view.viewport(), QPoint(40 + 10 * i, 40 + 6 * i));
  QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, QPoint(90, 70));
  ASSERT_EQ(doc.LineCount(), 1);
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text(), TDrawListView::LineText(*doc.GetLine(0)));
  EXPECT_TRUE(list->item(0)->text().startsWith(QStringLiteral("Color = R0 G0 B0, Size = 1, Points = ")));

  // The list closes without asking while the drawing is open; the drawing asks.
  ui.answers.push_back(platform::IDNO);
  CloseAll();
  const auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "This map has been changed.  Do you wish to save it now?");
  EXPECT_EQ(Docs().DocumentCount(), 0);
}

TEST_F(MapWindowsTest, MapFilesOpenThroughTheOpenFileRouteOnceEach) {
  const fs::path file = Folder() / "Keep.mpd";
  std::ofstream(file) << "0 Keep\r\n0\r\n<title>\r\nOld Keep\r\n<\\endmap>\r\n";
  const fs::path damaged = Folder() / "Broken.MPD";
  std::ofstream(damaged) << "not a map at all";
  Start();
  app->Client()->OpenFile(file.string());
  ASSERT_EQ(Docs().DocumentCount(), 1);
  EXPECT_EQ(app->Client()->activeSubWindow()->windowTitle(), QStringLiteral("Old Keep"));
  // The same file again brings its window forward instead of a second copy.
  app->Client()->OpenFile(file.string());
  EXPECT_EQ(Docs().DocumentCount(), 1);
  EXPECT_EQ(app->Client()->subWindowList().size(), 1);

  // A damaged map is not opened: it says where it is damaged.
  ui.calls.clear();
  app->Client()->OpenFile(damaged.string());
  EXPECT_EQ(Docs().DocumentCount(), 1);
  const auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, damaged.string() + ": The map is damaged at line 1. It was not opened.");

  // A character an older version saved as a map file is a character still.
  const fs::path hero = Folder() / "Hero.MPD";
  character saved("Hero");
  ASSERT_TRUE(WriteCharacterDocument(saved, hero.string()));
  ui.calls.clear();
  app->Client()->OpenFile(hero.string());
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
  EXPECT_EQ(Docs().DocumentCount(), 1);
  ASSERT_NE(dynamic_cast<RGCharacterMDIChild*>(app->Client()->activeSubWindow()->widget()), nullptr);
}

TEST_F(MapWindowsTest, ACancelledCloseKeepsTheChangedMapOpen) {
  Start();
  Run(CM_NEWMAP);
  TDrawDocument& doc = *Docs().DocumentAt(0);
  RunOnMap(CM_MAPRANDOMDUNGEON);
  ui.answers.push_back(platform::IDCANCEL);
  CloseAll();
  EXPECT_EQ(Docs().DocumentCount(), 1);
  EXPECT_TRUE(doc.IsDirty());
  // Yes saves where the user chooses, then closes.
  const fs::path file = Folder() / "Saved.mpd";
  ui.answers.push_back(platform::IDYES);
  ui.fileAnswers.push_back(file.string());
  CloseAll();
  EXPECT_TRUE(fs::exists(file));
  EXPECT_EQ(Docs().DocumentCount(), 0);
}

TEST_F(MapWindowsTest, AMapPrintsOnOnePage) {
  Start();
  Run(CM_NEWMAP);
  RunOnMap(CM_MAPRANDOMDUNGEON);
  const fs::path pdf = TempPath("map.pdf");
  ui.printAnswers = {pdf.string()};
  Run(CM_FILEPRINT);
  ASSERT_TRUE(fs::exists(pdf));
  EXPECT_GT(fs::file_size(pdf), 2000u);
  std::ifstream in(pdf, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int pages = 0;
  for (std::size_t at = bytes.find("/Type /Page"); at != std::string::npos; at = bytes.find("/Type /Page", at + 1))
    pages += bytes.compare(at, 12, "/Type /Pages") != 0;
  EXPECT_EQ(pages, 1);
}
