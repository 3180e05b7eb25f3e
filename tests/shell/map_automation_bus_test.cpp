// The map document's automation class as a controller sees it through the
// adaptor's properties and methods.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "shell/map_automation_bus.h"
#include "tests/support/qt_test_application.h"
#include "tests/support/vellumar_test.h"

namespace {

// The document is declared before the bus so it is built first and `bus{doc}` binds to a live
// object; members are destroyed in reverse order, so the bus goes before the document.
class MapAutomationBus : public VellumarTest {
 protected:
  TDrawDocument doc;
  TDrawDocBus bus{doc};
};

TEST_F(MapAutomationBus, MembersReachTheDocument) {
  // Setting 0 reads back as 0 through the property, yet the document's current line still holds
  // pen size 1. The property value and the line's penSize are therefore not the same number.
  bus.setProperty("PenSize", QVariant::fromValue<short>(0));
  EXPECT_EQ(bus.property("PenSize").value<short>(), 0);
  EXPECT_EQ(doc.currentLine->penSize, 1);
  bus.setProperty("PenColor", 0x00FF00);
  EXPECT_EQ(bus.property("PenColor").toInt(), 0x00FF00);

  // The methods are found by name at run time; the Q_ARG types must match the declared parameters,
  // or invokeMethod finds nothing and returns false.
  ASSERT_TRUE(QMetaObject::invokeMethod(&bus, "AddPoint", Q_ARG(short, 3), Q_ARG(short, 4)));
  ASSERT_TRUE(QMetaObject::invokeMethod(&bus, "AddPoint", Q_ARG(short, -7), Q_ARG(short, 9)));
  // AddLine turns the two points given so far into one line. The line keeps their order and the
  // pen colour set above, and the document becomes dirty.
  ASSERT_TRUE(QMetaObject::invokeMethod(&bus, "AddLine"));
  ASSERT_EQ(doc.LineCount(), 1);
  EXPECT_EQ(doc.lines[0]->points, (std::vector<TPoint>{{3, 4}, {-7, 9}}));
  EXPECT_EQ(doc.lines[0]->penColor, 0x00FF00u);
  EXPECT_TRUE(doc.IsDirty());

  EXPECT_EQ(bus.property("Application").value<QDBusObjectPath>().path(), QStringLiteral("/Application"));
  // The path is built from the number, so 3 gives "/Documents/3". The controller script addresses
  // "/Documents/1" because the child test registers with 1.
  EXPECT_EQ(TDrawDocBus::PathFor(3), QStringLiteral("/Documents/3"));
}

// Release without an owner does nothing. Once SetRelease is given, each call passes its value on
// in call order, 0 included.
TEST_F(MapAutomationBus, ReleaseGoesToTheOwner) {
  std::vector<int> released;
  bus.Release(2);  // no owner yet: nothing happens
  bus.SetRelease([&](int value) { released.push_back(value); });
  bus.Release(2);
  bus.Release(0);
  EXPECT_EQ(released, (std::vector<int>{2, 0}));
}

// A controller in another process: it sets the pen, draws a line and reads the
// pen back.
constexpr const char* kController = R"sh(
send() { dbus-send --session --print-reply=literal --dest="$DEST" /Documents/1 "$@"; }
send org.freedesktop.DBus.Properties.Set string:org.vellumar.TDrawDoc string:PenSize variant:int16:0 >/dev/null
send org.vellumar.TDrawDoc.AddPoint int16:3 int16:4 >/dev/null
send org.vellumar.TDrawDoc.AddPoint int16:-7 int16:9 >/dev/null
send org.vellumar.TDrawDoc.AddLine >/dev/null
echo "PenSize=$(send org.freedesktop.DBus.Properties.Get string:org.vellumar.TDrawDoc string:PenSize | tr -s ' \n' ' ')"
)sh";

// Runs only inside the private bus the test below starts.
TEST_F(MapAutomationBus, ChildOnAPrivateBus) {
  // Only the process started by DrawsOverTheSessionBus sets this variable, so an ordinary run of
  // the suite skips this test.
  if (!std::getenv("VELLUMAR_MAP_BUS_CHILD")) GTEST_SKIP() << "started by DrawsOverTheSessionBus";
  TestApplication();
  // Registering with 1 puts the document at "/Documents/1", the object every dbus-send in the
  // script targets.
  ASSERT_TRUE(bus.Register(1));
  QProcess controller;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // DEST is this connection's unique bus name, so the script's calls reach this process and no
  // other.
  env.insert(QStringLiteral("DEST"), QDBusConnection::sessionBus().baseService());
  controller.setProcessEnvironment(env);
  QEventLoop loop;
  // The local event loop lets this process dispatch the incoming D-Bus calls while the script
  // runs. It ends when the controller finishes or after 60 seconds, whichever comes first.
  QObject::connect(&controller, &QProcess::finished, &loop, &QEventLoop::quit);
  QTimer::singleShot(60000, &loop, &QEventLoop::quit);
  controller.start(QStringLiteral("sh"), {QStringLiteral("-c"), QString::fromLatin1(kController)});
  loop.exec();
  const std::string out = controller.readAllStandardOutput().toStdString();
  // tr squeezes runs of spaces and newlines in the Get reply to single spaces, so the int16 value
  // can be matched as one piece of text.
  EXPECT_NE(out.find("int16 0"), std::string::npos) << out;
  ASSERT_EQ(doc.LineCount(), 1);
  EXPECT_EQ(doc.lines[0]->points, (std::vector<TPoint>{{3, 4}, {-7, 9}}));
  // The pen size set to 0 over the bus again shows as 1 on the drawn line, as in
  // MembersReachTheDocument.
  EXPECT_EQ(doc.lines[0]->penSize, 1);
}

TEST_F(MapAutomationBus, DrawsOverTheSessionBus) {
  // The runtime folder gets owner-only permissions and serves as XDG_RUNTIME_DIR for the private
  // bus.
  std::filesystem::create_directory(TempPath("run"));
  std::filesystem::permissions(TempPath("run"), std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace);
  // /proc/self/exe names this very test binary, which is run again under dbus-run-session with a
  // filter that selects only the child test.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  // DBUS_SESSION_BUS_ADDRESS is removed so the child cannot reach the outer session bus. The shard
  // variables are removed so sharding cannot filter the single child test away. timeout bounds the
  // whole run, and 2>&1 merges the child's error output into what is read.
  const std::string command = "env -u DBUS_SESSION_BUS_ADDRESS -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX"
                              " QT_QPA_PLATFORM=offscreen VELLUMAR_MAP_BUS_CHILD=1"
                              " ASAN_OPTIONS=detect_leaks=0 XDG_RUNTIME_DIR='" + TempPath("run").string() +
                              "' timeout 120 dbus-run-session -- '" + self +
                              "' --gtest_filter=MapAutomationBus.ChildOnAPrivateBus 2>&1";
  std::string out;
  // If popen fails, out stays empty and the expectations below fail, printing the empty text.
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    ::pclose(pipe);
  }
  // A pass needs gtest's summary of exactly one passed test and no SKIPPED. A child that skipped
  // because the variable did not reach it therefore counts as a failure.
  EXPECT_NE(out.find("[  PASSED  ] 1 test"), std::string::npos) << out;
  EXPECT_EQ(out.find("SKIPPED"), std::string::npos) << out;
}

}  // namespace
