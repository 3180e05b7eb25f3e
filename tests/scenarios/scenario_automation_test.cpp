// Another program drives the running program over the session bus: it asks it
// to open a map, which shows in a window of its own without a box, and then to
// quit, which ends the program by itself with no question left open.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QImage>
#include <QString>
#include <filesystem>
#include <string>

#include "dungeons/map_document.h"
#include "dungeons/random_map.h"
#include "platform/random.h"
#include "shell/automation.h"
#include "tests/scenarios/scenario_program.h"
#include "tests/support/qt_test_application.h"
#include "tests/support/vellumar_test.h"

namespace {

namespace fs = std::filesystem;

class AutomationScenario : public VellumarTest {};

constexpr const char* kAutomationMapTitle = "Sunken Vault";

// A generated dungeon map with a title of its own, written where a user keeps maps.
fs::path AutomationScenarioMap(const fs::path& folder) {
  fs::create_directories(folder);
  TDrawDocument doc;
  platform::SeedRandom(64);
  GenerateRandomDungeon(doc, {0, 0}, {600, 480}, 24, 65, 30, 70);
  doc.mapTitle = kAutomationMapTitle;
  const fs::path file = folder / "sunken vault.mpd";
  doc.SetDocPath(file);
  return doc.Commit(true) ? file : fs::path();
}

QDBusMessage AutomationScenarioCall(QDBusConnection& bus, const QString& method, const QVariantList& args = {}) {
  QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(RGVellumarAutomation::kService),
                                                     QString::fromLatin1(RGVellumarAutomation::kPath),
                                                     QString::fromLatin1(RGVellumarAutomation::kInterface), method);
  call.setArguments(args);
  return bus.call(call, QDBus::Block, kScenarioPatience * 1000);
}

}  // namespace

TEST_F(AutomationScenario, SecondProgramOpensAMapAndQuits) {
  TestApplication();
  const fs::path map = AutomationScenarioMap(TempPath("maps"));
  ASSERT_FALSE(map.empty()) << "the map could not be written";

  ScenarioBus bus;
  ASSERT_FALSE(bus.Address().empty()) << "no session bus could be started";
  ScenarioProgram program(Folder());
  ASSERT_FALSE(program.Screen().Display().empty()) << "Xvfb could not be started";
  ASSERT_TRUE(program.InstallConverted());
  ASSERT_TRUE(program.StartAndWaitForMainWindow({}, &bus));

  // The second program: a connection of its own to the same bus.
  QDBusConnection controller =
      QDBusConnection::connectToBus(QString::fromStdString(bus.Address()), QStringLiteral("scenario-controller"));
  ASSERT_TRUE(controller.isConnected()) << controller.lastError().message().toStdString();
  ASSERT_TRUE(WaitUntil([&] {
    return controller.interface()->isServiceRegistered(QString::fromLatin1(RGVellumarAutomation::kService)).value();
  })) << "the program did not offer itself on the bus";

  const QImage before = program.SettledScreen();
  const QDBusMessage opened = AutomationScenarioCall(controller, QStringLiteral("OpenDocument"),
                                                     {QString::fromStdString(map.string())});
  ASSERT_EQ(opened.type(), QDBusMessage::ReplyMessage) << opened.errorMessage().toStdString();
  EXPECT_TRUE(opened.arguments().value(0).value<QDBusObjectPath>().path().startsWith(QStringLiteral("/Documents/")));
  // The map shows in a window of the program (the screenshot is looked at) and
  // joins the recent files; no box comes with it.
  EXPECT_TRUE(program.WaitForScreenChange(before)) << "nothing new was drawn";
  EXPECT_NE(ScenarioFileText(program.IniFile()).find(map.string()), std::string::npos)
      << "the map is not among the recent files";
  EXPECT_TRUE(program.OtherWindows().empty()) << "a window besides the main window: " << program.OtherWindows().front();
  program.Screenshot("automation-map");

  const QDBusMessage quit = AutomationScenarioCall(controller, QStringLiteral("Quit"));
  EXPECT_EQ(quit.type(), QDBusMessage::ReplyMessage) << quit.errorMessage().toStdString();
  EXPECT_EQ(program.WaitForExit(), 0) << "the program did not end by itself";
  QDBusConnection::disconnectFromBus(QStringLiteral("scenario-controller"));
}
