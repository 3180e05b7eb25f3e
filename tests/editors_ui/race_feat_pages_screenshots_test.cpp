// Pictures of the race main page and the feat page in the running program on
// the shipped rules, reached through the menu and the tree, for a person to look
// at. Run on a real display with VELLUMAR_PAGE_SHOTS naming the folder for the
// pictures; skipped otherwise.
#include <QApplication>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <string>

#include "campaign/ui/campaign_window.h"
#include "campaign/ui/tree_window.h"
#include "platform/qt/command_actions.h"
#include "resources/command_ids.h"
#include "shell/main_frame.h"
#include "shell/mdi_client.h"
#include "tests/campaign_ui/tree_clicks.h"
#include "tests/support_ui/shell_fixture.h"

namespace {

class RaceFeatPageScreenshots : public ShellTest {
 protected:
  // Clicks the tree item and saves the whole screen once the page has drawn.
  void ShowAndSave(TCampaignMDIChild& window, const std::string& label, const std::string& file) {
    RGEditorTree& tree = window.Editor().Tree.Tree;
    RGTreeItem* item = nullptr;
    ASSERT_TRUE(tree.SearchSubtree(tree.Root(), item, &label, nullptr)) << label;
    ASSERT_TRUE(ClickTreeItem(*window.Tree(), tree, item)) << label;
    QTest::qWait(300);
    QApplication::primaryScreen()->grabWindow(0).save(QString::fromStdString(file));
  }
};

TEST_F(RaceFeatPageScreenshots, RaceMainPageAndFeatPage) {
  const char* folder = std::getenv("VELLUMAR_PAGE_SHOTS");
  if (!folder) GTEST_SKIP() << "VELLUMAR_PAGE_SHOTS names no folder for the pictures";
  Start(false);
  auto* frame = app->MainWindow();
  frame->showMaximized();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
  frame->Actions().Run(resources::CM_EDITCHARACTERCONFIG);
  QMdiSubWindow* sub = app->Client()->activeSubWindow();
  ASSERT_NE(sub, nullptr);
  auto* window = dynamic_cast<TCampaignMDIChild*>(sub->widget());
  ASSERT_NE(window, nullptr);
  sub->showMaximized();
  QTest::qWait(300);
  const std::string base = std::string(folder) + "/";
  ShowAndSave(*window, "Gnome", base + "race-main-page.png");
  ShowAndSave(*window, "Size and Speed", base + "race-size-page.png");
  ShowAndSave(*window, "Lightning Reflexes", base + "feat-page.png");
  ShowAndSave(*window, "Tumble", base + "skill-page.png");
}

}  // namespace
