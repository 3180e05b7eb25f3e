// Pictures of the character generation windows as the program shows them, for a
// person to look at: taken only when VELLUMAR_CHARGEN_SCREENSHOTS names a folder
// (run the test program under Xvfb with QT_QPA_PLATFORM=xcb for real X drawing).
#include <QImage>
#include <QPixmap>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "character/character.h"
#include "chargen/ui/character_wizard.h"
#include "chargen/ui/chargen_settings_window.h"
#include "chargen/ui/equipment_wizard.h"
#include "chargen/ui/profession_wizard.h"
#include "controls/drop_down_box.h"
#include "editors/ui/deity_domain_pick.h"
#include "resources/command_ids.h"
#include "rules/config_data.h"
#include "rules/object_data.h"
#include "shell/main_frame.h"
#include "tests/chargen_ui/chargen_windows_fixture.h"

namespace {

namespace fs = std::filesystem;

class ChargenScreenshotsTest : public ChargenWindowsTest {
 protected:
  void SetUp() override {
    const char* folder = std::getenv("VELLUMAR_CHARGEN_SCREENSHOTS");
    if (!folder) GTEST_SKIP() << "no screenshot folder asked for";
    folder_ = folder;
    ChargenWindowsTest::SetUp();
    Start(false);
  }
  void Keep(QWidget& window, const std::string& name) {
    QCoreApplication::processEvents();
    const QImage image = window.grab().toImage();
    EXPECT_FALSE(image.isNull()) << name;
    EXPECT_TRUE(image.save(QString::fromStdString((folder_ / (name + ".png")).string()))) << name;
  }
  fs::path folder_;
};

TEST_F(ChargenScreenshotsTest, EachWindowAsTheUserReachesIt) {
  WhenShown<RGCharGenWizard>([this](RGCharGenWizard& w) {
    Keep(w, "chargen-configuration");
    w.CmCancel();
  });
  app->MainWindow()->Actions().Run(resources::CM_CHARACTERGENERATION);

  WhenShown<RGDeityDomainPick>([this](RGDeityDomainPick& w) {
    Keep(w, "deity-and-domain-selection");
    w.CmCancel();
  });
  WhenShown<RGCharacterWizard>([this](RGCharacterWizard& w) {
    SelectRow(w.RaceList(), QStringLiteral("Elf"));
    SelectRow(w.ClassList(), QStringLiteral("Cleric"));
    SelectRow(w.ProfessionList(), QStringLiteral("Village Adept"));
    w.GenderBox()->setCurrentIndex(1);
    Keep(w, "character-wizard");
    w.CancelButton()->Click();
  });
  app->MainWindow()->Actions().Run(resources::CM_CHARACTERWIZARD);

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

  Obj_Data object("New Object");
  WhenShown<RGAddEquipmentWizard>([this](RGAddEquipmentWizard& w) {
    Keep(w, "equipment-wizard");
    w.CmCancel();
  });
  RunAddEquipmentWizard(app->MainWindow(), object);
}

}  // namespace
