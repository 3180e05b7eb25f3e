// Pictures of every class editor page for the shipped wizard, reached through the
// Character Configuration window's tree as a user does. The pictures are kept in
// the folder VELLUMAR_KEEP_SCREENSHOT names, for a person to look at (run this
// program under xvfb-run with QT_QPA_PLATFORM=xcb to see the real screen).
#include <QImage>
#include <QMdiSubWindow>
#include <QScreen>
#include <cstdlib>
#include <filesystem>

#include "campaign/ui/campaign_window.h"
#include "campaign/ui/page_host.h"
#include "campaign/ui/tree_item_model.h"
#include "campaign/ui/tree_window.h"
#include "editors/ui/class_edit_spells.h"
#include "shell/main_frame.h"
#include "tests/charwindow/character_window_fixture.h"
#include "tests/support_ui/xvfb_session.h"

namespace fs = std::filesystem;

namespace {

// Uses the character window fixture unchanged: the full program, shown, rather than the class
// editor samples.
class ClassPagesScreensTest : public CharacterWindowTest {};

TEST_F(ClassPagesScreensTest, EveryPageOfTheShippedWizard) {
  StartShown();
  // The command opens the Character Configuration window as the active sub-window; Settle lets it
  // finish laying out before it is looked up.
  Run(resources::CM_EDITCHARACTERCONFIG);
  Settle();
  QMdiSubWindow* sub = Client().activeSubWindow();
  auto* w = sub ? dynamic_cast<TCampaignMDIChild*>(sub->widget()) : nullptr;
  ASSERT_NE(w, nullptr);
  // The window is maximized so each page is pictured at full size.
  sub->showMaximized();
  Settle();
  RGEditorTree& model = w->Editor().Tree.Tree;
  RGTreeItem* classes = nullptr;
  // The loop keeps the last root child labelled "Classes"; the Wizard search below works the same
  // way.
  for (RGTreeItem* item = model.Root()->FirstChild(); item; item = item->NextSibling())
    if (item->Label() == "Classes") classes = item;
  ASSERT_NE(classes, nullptr);
  RGTreeItem* wizard = nullptr;
  for (RGTreeItem* item = classes->FirstChild(); item; item = item->NextSibling())
    if (item->Label() == "Wizard") wizard = item;
  ASSERT_NE(wizard, nullptr);

  const char* keep = std::getenv("VELLUMAR_KEEP_SCREENSHOT");
  // A directory in the variable is used as it is; any other value is taken as a file path and its
  // parent folder is used. When the variable is unset, the fixture's Folder() is used.
  const fs::path folder = keep ? (fs::is_directory(keep) ? fs::path(keep) : fs::path(keep).parent_path()) : Folder();
  // An empty label stands for the class item itself. Two labels lead to the same DailySpellPage,
  // once for spells per day and once for spells known.
  const struct {
    const char* label;
    const char* page;
  } shots[] = {{"", "ClassEditMain"},           {"Class Skills", "ClassEditSkills"},
               {"Feats", "ClassEditFeats"},     {"Bonus Feat Selection", "ClassEditBonusFeats"},
               {"Weapons", "ClassEditWeapons"}, {"Spells", "ClassEditSpells"},
               {"Features", "ClassEditFeatures"}, {"Spells Per Day", "DailySpellPage"},
               {"Spells Known", "DailySpellPage"}, {"Level Progress", "ProgressPage"}};
  RGTreeWindow& tree = *w->Tree();
  tree.expand(tree.Model().IndexOf(classes));
  tree.expand(tree.Model().IndexOf(wizard));
  for (const auto& shot : shots) {
    RGTreeItem* item = wizard;
    // The empty loop body walks the Wizard's children until one carries the label, leaving item
    // null when none does.
    if (*shot.label)
      for (item = wizard->FirstChild(); item && item->Label() != shot.label; item = item->NextSibling()) {
      }
    ASSERT_NE(item, nullptr) << shot.label;
    tree.scrollTo(tree.Model().IndexOf(item));
    // The item is scrolled into view and clicked at its centre, as a user would, and the selection
    // is checked before the page is looked up.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.ItemRect(item).center());
    ASSERT_EQ(model.Selected(), item) << shot.label;
    controls::RGCampaignControl* page = w->PageHost()->Page(shot.page);
    ASSERT_NE(page, nullptr) << shot.page;
    ASSERT_TRUE(page->isVisible()) << shot.page;
    // The spells page shows its list once a level is chosen.
    if (auto* spells = dynamic_cast<RGClassEditSpells*>(page); spells && spells->ShownLevel() < 0)
      QTest::mouseClick(spells->LevelBox(1), Qt::LeftButton);
    Settle();
    QImage image = app->MainWindow()->grab().toImage();
    // Under xcb the whole screen is grabbed instead of the main window, so the picture shows what
    // is really drawn.
    if (QScreen* screen = QGuiApplication::primaryScreen(); screen && QGuiApplication::platformName() == "xcb")
      image = screen->grabWindow(0).toImage();
    // Each picture must yield more than 8 sampled colours, which catches an empty or single-colour
    // page.
    EXPECT_GT(SampledColours(image), 8u) << shot.page;
    // Spaces become dashes: "Spells Per Day" gives "class-page-Spells-Per-Day.png", and the empty
    // label gives "class-page-Main.png".
    std::string name = std::string("class-page-") + (*shot.label ? shot.label : "Main") + ".png";
    for (char& c : name)
      if (c == ' ') c = '-';
    image.save(QString::fromStdString((folder / name).string()));
  }
}

}  // namespace
