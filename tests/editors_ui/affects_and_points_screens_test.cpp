// Pictures of the "Affects Editing" window and the custom point editor as the
// program shows them on the shipped rules, checked for being drawn at all and
// kept for a person to look at (VELLUMAR_KEEP_SCREENSHOT names the folder). Run
// on an X display (QT_QPA_PLATFORM=xcb under Xvfb) they are grabs of the screen.
#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <filesystem>

#include "campaign/ui/campaign_window.h"
#include "campaign/ui/page_host.h"
#include "chargen/ui/custom_point_edit.h"
#include "controls/buttons.h"
#include "editors/ui/affects_window.h"
#include "editors/ui/affects_grid.h"
#include "tests/charwindow/character_window_fixture.h"
#include "tests/support_ui/xvfb_session.h"

namespace {

namespace fs = std::filesystem;

class AffectsAndPointsScreensTest : public CharacterWindowTest {
 protected:
  // The screen where there is one, else the window itself; kept when asked.
  QImage Keep(QWidget& shown, const std::string& name) {
    Settle();
    QTest::qWait(50);
    QImage image = QGuiApplication::platformName() == "xcb"
                       ? QGuiApplication::primaryScreen()->grabWindow(0).toImage()
                       : shown.grab().toImage();
    const fs::path file = TempPath(name);
    image.save(QString::fromStdString(file.string()));
    if (const char* keep = std::getenv("VELLUMAR_KEEP_SCREENSHOT"); keep && fs::is_directory(keep))
      fs::copy_file(file, fs::path(keep) / name, fs::copy_options::overwrite_existing);
    return image;
  }
};

TEST_F(AffectsAndPointsScreensTest, TheAffectsWindowAndTheCustomPointEditorAreDrawn) {
  StartShown();
  class_data& fighter = *gConfigData->ClassByName("Fighter", false);
  ASSERT_FALSE(fighter.Features.Items.empty());
  RGAffects& affects = fighter.Features.Items[0].Affects;
  RGAffect strength("Strength");
  strength.Type = kAffectStatModifier;
  strength.Value = 2;
  strength.StackAs = "Enhancement";
  affects.Add(strength);
  RGAffect climb("Climb");
  climb.Type = kAffectSkillMod;
  climb.Value = 4;
  climb.StackAs = "Competence";
  climb.PointType = "Class Levels";
  affects.Add(climb);

  RGAffectsWindow window(app->MainWindow(), &affects);
  window.show();
  window.raise();
  window.Grid()->List()->SelectRow(0);
  const QImage affectsShot = Keep(window, "affects-window.png");
  EXPECT_GT(SampledColours(affectsShot), 8u);
  // Maximised (no window manager makes it the screen's size by itself).
  window.setGeometry(window.screen()->availableGeometry());
  window.showMaximized();
  const QImage maximisedShot = Keep(window, "affects-window-maximised.png");
  EXPECT_GT(SampledColours(maximisedShot), 8u);
  for (QWidget* button : {static_cast<QWidget*>(window.AddButton()), static_cast<QWidget*>(window.OkayButton()),
                          static_cast<QWidget*>(window.CancelButton())})
    EXPECT_TRUE(window.rect().contains(button->geometry()));
  window.CancelButton()->Click();

  RGCustomPoint fate;
  fate.Name = "Fate";
  fate.Abbreviation = "FT";
  fate.Flags |= RGCustomPoint::kUserAdjust;
  gConfigData->CustomPoints.Items.push_back(fate);
  RGCustomPoint mana;
  mana.Name = "Mana";
  mana.Abbreviation = "MP";
  mana.Minimum = 0;
  mana.Maximum = 200;
  gConfigData->CustomPoints.Items.push_back(mana);
  Run(resources::CM_EDITCHARACTERCONFIG);
  Settle();
  auto* editor = dynamic_cast<TCampaignMDIChild*>(Client().activeSubWindow()->widget());
  ASSERT_NE(editor, nullptr);
  Client().activeSubWindow()->showMaximized();
  ASSERT_TRUE(editor->Editor().Tree.Tree.SelectNodeByLabel("Custom Points"));
  Settle();
  auto* page = dynamic_cast<RGCustomPointEdit*>(editor->PageHost()->Page("CustomPointEdit"));
  ASSERT_TRUE(page && page->isVisible());
  const QImage pointsShot = Keep(*app->MainWindow(), "custom-point-editor.png");
  EXPECT_GT(SampledColours(pointsShot), 8u);
}

}  // namespace
