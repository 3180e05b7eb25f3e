// Pictures of the creature editor on the adult red dragon and of the monster
// selection window, kept for a person to look at (VELLUMAR_KEEP_SCREENSHOT names
// a folder, or a file beside which they go).
#include <QImage>
#include <QListWidget>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "controls/data_edit.h"
#include "creatures/ui/creature_attack_page.h"
#include "creatures/ui/creature_page.h"
#include "creatures/ui/monster_pick.h"
#include "tests/creatures_ui/creature_window_fixture.h"
#include "tests/support_ui/xvfb_session.h"

namespace {

namespace fs = std::filesystem;

class CreatureScreenshotsTest : public CreatureWindowTest {
 protected:
  void TearDown() override {
    RGXMLCreatures::SetMonsterPicker(nullptr);
    CreatureWindowTest::TearDown();
  }
  void Keep(const QImage& image, const std::string& name) { ASSERT_TRUE(KeepScreenshot(image, TempPath(name))); }
};

TEST_F(CreatureScreenshotsTest, TheCreatureEditorOnTheAdultRedDragonAndTheMonsterSelection) {
  TCampaignMDIChild& w = OpenCreatureInformation();
  w.parentWidget()->resize(900, 560);
  ASSERT_TRUE(Click(ItemOfKind(NK_CREATURES)));
  auto* page = Shown<RGCreaturePage>("CreaturePage");
  ASSERT_NE(page, nullptr);
  PickWith(*page, "Adult Red Dragon");
  ASSERT_EQ(CreatureDatabase->CurrentCreature()->Name(), "Adult Red Dragon");
  QApplication::processEvents();
  const QImage editor = w.parentWidget()->grab().toImage();
  EXPECT_GT(SampledColours(editor), 8u);
  Keep(editor, "creature-editor.png");

  RGMonsterPick pick(app->MainWindow(), nullptr, false, QStringLiteral("Monster Selection"));
  pick.show();
  QTest::keyClicks(pick.SearchEdit()->Field(), QStringLiteral("dragon"));
  pick.CreatureList()->setCurrentRow(0);
  QApplication::processEvents();
  const QImage selection = pick.grab().toImage();
  EXPECT_EQ(selection.size(), QSize(500, 480));
  EXPECT_GT(SampledColours(selection), 8u);
  Keep(selection, "monster-selection.png");
}

// The creature page on the ogre, the aboleth and the clay golem, and the ogre's
// greatclub on the attacks page, at the size the window opens with.
TEST_F(CreatureScreenshotsTest, TheCreaturePageOnThreeCreaturesAndAnAttack) {
  TCampaignMDIChild& w = OpenCreatureInformation();
  w.parentWidget()->resize(900, 560);
  ASSERT_TRUE(Click(ItemOfKind(NK_CREATURES)));
  auto* page = Shown<RGCreaturePage>("CreaturePage");
  ASSERT_NE(page, nullptr);
  for (const char* name : {"Ogre", "Aboleth", "Clay Golem"}) {
    PickWith(*page, name);
    ASSERT_EQ(CreatureDatabase->CurrentCreature()->Name(), name);
    QApplication::processEvents();
    const QImage shot = w.parentWidget()->grab().toImage();
    EXPECT_GT(SampledColours(shot), 8u);
    std::string file = std::string("creature-page-") + name + ".png";
    std::replace(file.begin(), file.end(), ' ', '-');
    Keep(shot, file);
  }
  PickWith(*page, "Ogre");
  ASSERT_TRUE(Click(Item("Greatclub")));
  ASSERT_NE(Shown<RGCreatureAttackPage>("CreatureAttackPage"), nullptr);
  QApplication::processEvents();
  Keep(w.parentWidget()->grab().toImage(), "creature-attack-page.png");
}

}  // namespace
