// The automation object driven in the program's own process, without a bus.
#include "shell/automation.h"

#include <sys/stat.h>

#include <QApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "dungeons/map_automation.h"
#include "dungeons/map_document.h"
#include "platform/ini.h"
#include "rules/config_data.h"
#include "shell/doc_manager.h"
#include "shell/main_frame.h"
#include "shell/map_automation_bus.h"
#include "shell/mdi_client.h"
#include "tests/support_ui/shell_fixture.h"

namespace {
class AutomationTest : public ShellTest {};
}  // namespace

TEST_F(AutomationTest, NamesOfTheProgram) {
  RGVellumar& vellumar = Start(true);
  RGVellumarAutomation automation(vellumar);
  EXPECT_EQ(automation.Name(), "Vellumar");
  EXPECT_EQ(automation.FullName().toStdString(), (Folder() / "vellumar").string());
  EXPECT_TRUE(automation.FullName().endsWith("/vellumar"));
  EXPECT_EQ(automation.Application().path(), "/Application");
}

// Other programs learn the bus names from the README: they are the ones the program offers.
TEST(AutomationReadme, NamesTheServiceObjectsAndInterfacesOnTheBus) {
  std::ifstream in(std::filesystem::path(VELLUMAR_SOURCE_DATA).parent_path() / "README.md");
  const std::string readme((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(readme.empty());
  for (const std::string& name :
       {std::string("`") + RGVellumarAutomation::kService + "`", std::string("`") + RGVellumarAutomation::kPath + "`",
        std::string("`") + RGVellumarAutomation::kInterface + "`", std::string("`") + TDrawDocBus::kInterface + "`",
        "`" + TDrawDocBus::PathFor(1).replace(QStringLiteral("1"), QStringLiteral("<n>")).toStdString() + "`"})
    EXPECT_NE(readme.find(name), std::string::npos) << name;
  // The example is a call on those names.
  EXPECT_NE(readme.find(std::string("--dest ") + RGVellumarAutomation::kService + " --object-path " +
                        RGVellumarAutomation::kPath),
            std::string::npos);
}

// Remembers whether the window was asked to show without being activated.
class ShowWatcher : public QObject {
 public:
  bool shownWithoutActivating = false;
  bool shown = false;
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      shown = true;
      shownWithoutActivating = static_cast<QWidget*>(object)->testAttribute(Qt::WA_ShowWithoutActivating);
    }
    return false;
  }
};

TEST_F(AutomationTest, VisibleShowsAHiddenWindowWithoutActivatingIt) {
  RGVellumar& vellumar = Start(true);
  RGVellumarAutomation automation(vellumar);
  EXPECT_FALSE(automation.Visible());
  // The offscreen platform activates every window it shows, so the request
  // made of the platform is what is checked here.
  ShowWatcher watcher;
  vellumar.MainWindow()->installEventFilter(&watcher);

  automation.SetVisible(true);
  EXPECT_TRUE(automation.Visible());
  EXPECT_TRUE(watcher.shown);
  EXPECT_TRUE(watcher.shownWithoutActivating);
  // The setting served this one showing only.
  EXPECT_FALSE(vellumar.MainWindow()->testAttribute(Qt::WA_ShowWithoutActivating));

  automation.SetVisible(false);
  EXPECT_FALSE(automation.Visible());
  EXPECT_FALSE(vellumar.MainWindow()->isVisible());
  vellumar.MainWindow()->removeEventFilter(&watcher);
}

TEST_F(AutomationTest, OpenDocumentTakesOnlyARegularFileByItsFullPath) {
  RGVellumar& vellumar = Start(true);
  RGVellumarAutomation automation(vellumar);

  const auto file = TempPath("castle.mpd");
  std::ofstream(file) << "0 Castle\n0\n<\\endmap>\n";
  const auto fifo = TempPath("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string refused[] = {
      "",
      "castle.mpd",
      file.string() + "\n",
      TempPath("castle\x1b.mpd").string(),
      TempPath("missing.mpd").string(),
      Folder().string(),
      fifo.string(),
  };
  for (const auto& path : refused) {
    EXPECT_FALSE(RGVellumarAutomation::DocumentPathProblem(path).empty()) << path;
    EXPECT_EQ(automation.OpenDocument(QString::fromStdString(path)).path(), "/");
  }
  EXPECT_TRUE(RGVellumarAutomation::DocumentPathProblem(file.string()).empty());
  EXPECT_EQ(vellumar.DocManager()->DocumentCount(), 0);

  // Without a session bus the map opens but has no object to hand out.
  EXPECT_EQ(automation.OpenDocument(QString::fromStdString(file.string())).path(), "/");
  ASSERT_EQ(vellumar.DocManager()->DocumentCount(), 1);
  EXPECT_EQ(vellumar.DocManager()->DocumentAt(0)->GetDocPath(), file);
}

TEST_F(AutomationTest, OpenedMapIsShownInAWindowOfItsOwn) {
  RGVellumar& vellumar = Start(true);
  RGVellumarAutomation automation(vellumar);
  const auto file = TempPath("castle.mpd");
  std::ofstream(file) << "0 Castle\n0\n<title>\nCastle Keep\n<\\endmap>\n";
  automation.OpenDocument(QString::fromStdString(file.string()));
  ASSERT_EQ(vellumar.Client()->subWindowList().size(), 1);
  EXPECT_EQ(vellumar.Client()->subWindowList()[0]->windowTitle().toStdString(), "Castle Keep");
}

// Automation opens the documents it automates, maps, and nothing else: a file
// of any other kind, and a damaged map, are refused at once with the reason;
// no box waits on a person, and the rules, the ini file and the windows stay.
TEST_F(AutomationTest, OpenDocumentTakesMapsOnlyAndAsksNoOne) {
  RGVellumar& vellumar = Start(true);
  RGVellumarAutomation automation(vellumar);
  TDrawDocument drawn;
  TDrawDocAutomation pen(drawn);
  pen.AddPoint(3, 4);
  pen.AddPoint(-7, 9);
  pen.AddLine();
  const std::string whole = drawn.MapText();
  WriteLegacyFile("keep.mpd", whole);
  WriteLegacyFile("torn.mpd", whole.substr(0, whole.find('\n', whole.find('\n') + 1) + 4));
  WriteLegacyFile("rules.vmc", "<config>\r\n<\\endfile>\r\n");
  WriteLegacyFile("tables.vmc", "<import config>\r\n<\\endfile>\r\n");
  WriteLegacyFile("notes.txt", "Just some notes\r\n");
  std::ofstream(TempPath("letter.rtf")) << "{\\rtf1 Dear reader}";
  const std::string ini = ReadBytes(platform::VellumarIniFile());
  const int classes = gConfigData->ClassCount();
  ui.Reset();
  for (const char* name : {"torn.mpd", "rules.vmc", "tables.vmc", "notes.txt", "letter.rtf", "default35.xml"}) {
    const std::string path = TempPath(name).string();
    std::string problem;
    EXPECT_EQ(vellumar.CreateMapDocument(&path, &problem), nullptr) << name;
    EXPECT_NE(problem.find(path + " is not a map Vellumar can open"), std::string::npos) << problem;
    EXPECT_EQ(automation.OpenDocument(QString::fromStdString(path)).path(), "/") << name;
  }
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
  EXPECT_EQ(gConfigData->ClassCount(), classes);
  EXPECT_EQ(gConfigData->ConfigName, "default35");
  EXPECT_EQ(ReadBytes(platform::VellumarIniFile()), ini);
  EXPECT_TRUE(vellumar.Client()->subWindowList().isEmpty());
  EXPECT_EQ(vellumar.DocManager()->DocumentCount(), 0);

  // A whole map opens in a window of its own, unchanged, still without a box.
  automation.OpenDocument(QString::fromStdString(TempPath("keep.mpd").string()));
  ASSERT_EQ(vellumar.DocManager()->DocumentCount(), 1);
  const TDrawDocument& map = *vellumar.DocManager()->DocumentAt(0);
  ASSERT_EQ(map.LineCount(), 1);
  EXPECT_EQ(map.lines[0]->points, (std::vector<TPoint>{{3, 4}, {-7, 9}}));
  EXPECT_FALSE(map.IsDirty());
  EXPECT_EQ(vellumar.Client()->subWindowList().size(), 1);
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
}
