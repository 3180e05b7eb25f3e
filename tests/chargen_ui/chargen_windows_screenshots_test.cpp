// Pictures of the character generation windows as the program shows them, for a
// person to look at: taken only when VELLUMAR_CHARGEN_SCREENSHOTS names a folder
// (run the test program under Xvfb with QT_QPA_PLATFORM=xcb for real X drawing).
#include <QImage>
#include <QMdiSubWindow>
#include <QPixmap>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "character/character.h"
#include "chargen/ui/character_wizard.h"
#include "chargen/ui/chargen_settings_window.h"
#include "chargen/ui/equipment_wizard.h"
#include "chargen/ui/profession_wizard.h"
#include "charwindow/character_ids.h"
#include "charwindow/character_window.h"
#include "charwindow/spells_page.h"
#include "controls/buttons.h"
#include "controls/drop_down_box.h"
#include "editors/ui/deity_domain_pick.h"
#include "platform/random.h"
#include "resources/command_ids.h"
#include "rules/config_data.h"
#include "rules/object_data.h"
#include "shell/main_frame.h"
#include "shell/mdi_client.h"
#include "tests/chargen_ui/chargen_windows_fixture.h"

namespace {

namespace fs = std::filesystem;

class ChargenScreenshotsTest : public ChargenWindowsTest {
 protected:
  void SetUp() override {
    const char* folder = std::getenv("VELLUMAR_CHARGEN_SCREENSHOTS");
    // Skipping here returns before the base set-up runs, so a run that names no folder never
    // starts the program.
    if (!folder) GTEST_SKIP() << "no screenshot folder asked for";
    folder_ = folder;
    ChargenWindowsTest::SetUp();
    Start(false);
  }
  // Keep first runs pending events so layouts and paints queued by the last step appear in the
  // grab. It saves the picture as the given name plus ".png" in the folder. A null image or a
  // failed save fails the test, reported with that name.
  void Keep(QWidget& window, const std::string& name) {
    QCoreApplication::processEvents();
    const QImage image = window.grab().toImage();
    EXPECT_FALSE(image.isNull()) << name;
    EXPECT_TRUE(image.save(QString::fromStdString((folder_ / (name + ".png")).string()))) << name;
  }
  fs::path folder_;
};

TEST_F(ChargenScreenshotsTest, EachWindowAsTheUserReachesIt) {
  // Each watch is set before the command that shows its window, because the command waits inside
  // the modal window. The act grabs the window, then cancels it so the command returns.
  WhenShown<RGCharGenWizard>([this](RGCharGenWizard& w) {
    Keep(w, "chargen-configuration");
    w.CmCancel();
  });
  app->MainWindow()->Actions().Run(resources::CM_CHARACTERGENERATION);

  // Watches last until the test ends, so this one also acts on any deity and domain window that
  // the later steps show.
  WhenShown<RGDeityDomainPick>([this](RGDeityDomainPick& w) {
    Keep(w, "deity-and-domain-selection");
    w.CmCancel();
  });
  // The wizard is filled in only for the picture and then cancelled, so no character window is
  // made here.
  WhenShown<RGCharacterWizard>([this](RGCharacterWizard& w) {
    SelectRow(w.RaceList(), QStringLiteral("Elf"));
    SelectRow(w.ClassList(), QStringLiteral("Cleric"));
    SelectRow(w.ProfessionList(), QStringLiteral("Village Adept"));
    w.GenderBox()->setCurrentIndex(1);
    Keep(w, "character-wizard");
    w.CancelButton()->Click();
  });
  app->MainWindow()->Actions().Run(resources::CM_CHARACTERWIZARD);

  // This window is shown without waiting and saved under the same name as the watched one, so this
  // grab's file replaces any earlier one of that name.
  character who("Ann");
  RGDeityDomainPick pick(app->MainWindow(), who);
  pick.show();
  Keep(pick, "deity-and-domain-selection");

  WhenShown<RGProfessionWizard>([this](RGProfessionWizard& w) {
    SelectRow(w.ProfessionList(), QStringLiteral("Town Guard"));
    Keep(w, "profession-wizard");
    w.CmCancel();
  });
  RunProfessionWizard(app->MainWindow(), who);

  // The equipment wizard is run on a fresh object that is used only by this step.
  Obj_Data object("New Object");
  WhenShown<RGAddEquipmentWizard>([this](RGAddEquipmentWizard& w) {
    Keep(w, "equipment-wizard");
    w.CmCancel();
  });
  RunAddEquipmentWizard(app->MainWindow(), object);
}

// What the wizard builds from a core class's profession: the character window's
// main, skills, feats, spells (levels 0 to 3 ticked), gear pages and the printed
// sheet's third page of a human fighter 5, wizard 5, cleric 5 and ranger 5.
TEST_F(ChargenScreenshotsTest, TheWizardsCoreClassesOfLevelFive) {
  // The single watch captures these by reference, so on each pass it reads the class and
  // profession set by the loop at that time.
  const char* className = "";
  const char* profession = "";
  WhenShown<RGCharacterWizard>([&](RGCharacterWizard& w) {
    ASSERT_TRUE(SelectRow(w.RaceList(), QStringLiteral("Human")));
    ASSERT_TRUE(SelectRow(w.ClassList(), QString::fromUtf8(className)));
    ASSERT_TRUE(SelectRow(w.ProfessionList(), QString::fromUtf8(profession)));
    // Row 4 is the fifth row of the level box, which gives the level-five characters the test is
    // named for.
    w.LevelBox()->setCurrentIndex(4);
    w.GenderBox()->setCurrentIndex(1);
    w.OkayButton()->Click();
  });
  for (const auto& [cls, prof] :
       {std::pair{"Fighter", "Fighter (soldier)"}, {"Wizard", "Wizard (scholar)"}, {"Cleric", "Cleric (healer)"},
        {"Ranger", "Ranger (scout)"}}) {
    className = cls, profession = prof;
    // Seeding the random source with the same value before each build repeats each class's rolls
    // from run to run, so the pictures stay comparable.
    platform::SeedRandom(5);
    app->MainWindow()->Actions().Run(resources::CM_CHARACTERWIZARD);
    // The character window the wizard made is taken from the active sub-window. A missing or other
    // widget fails this pass, with the class named.
    QMdiSubWindow* sub = app->Client()->activeSubWindow();
    auto* window = sub ? dynamic_cast<RGCharacterMDIChild*>(sub->widget()) : nullptr;
    ASSERT_NE(window, nullptr) << cls;
    sub->showMaximized();
    // File names start from the lower-cased class; for example, "Fighter" gives "fighter-5", and
    // then "fighter-5-main", "fighter-5-skills" and so on.
    const std::string name = QString::fromUtf8(cls).toLower().toStdString() + "-5";
    Keep(*app->MainWindow(), name + "-main");
    window->CmSkills();
    Keep(*app->MainWindow(), name + "-skills");
    window->CmFeats();
    Keep(*app->MainWindow(), name + "-feats");
    window->CmSpells();
    auto* spells = dynamic_cast<RGCharSpells*>(window->Page(charwindow::kSpellsPage));
    ASSERT_NE(spells, nullptr);
    // This ticks the check boxes for spell levels 0 to 3, so spells of those levels show in the
    // picture.
    for (int level = 0; level < 4; ++level) spells->SpellLevelChecks[static_cast<std::size_t>(level)]->click();
    Keep(*app->MainWindow(), name + "-spells");
    window->CmGear();
    Keep(*app->MainWindow(), name + "-gear");
    // The printed sheet's third page lists the class features with their choices.
    for (int page = 1; page <= 3; ++page) window->CmPrintout();
    Keep(*app->MainWindow(), name + "-sheet-3");
    // The character is marked unchanged before every sub-window is closed, so the close does not
    // stop on it before the next class.
    window->SetChanged(false);
    app->Client()->closeAllSubWindows();
    // Running events lets the closes finish, so on the next pass the active sub-window is the new
    // character's.
    QCoreApplication::processEvents();
  }
}

}  // namespace
