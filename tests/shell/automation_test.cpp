// The automation object driven in the program's own process, without a bus.
#include "shell/automation.h"

#include <sys/stat.h>

#include <QApplication>
#include <QStatusBar>
#include <QEvent>
#include <QWidget>
#include <fstream>

#include "shell/main_frame.h"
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
  EXPECT_EQ(automation.NewDocument().path(), "/");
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
  std::vector<std::string> opened;
  automation.SetOpenDocument([&](const std::string& path) { opened.push_back(path); });

  const auto file = TempPath("castle.xml");
  std::ofstream(file) << "<x/>";
  const auto fifo = TempPath("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string refused[] = {
      "",
      "castle.xml",
      file.string() + "\n",
      TempPath("castle\x1b.xml").string(),
      TempPath("missing.xml").string(),
      Folder().string(),
      fifo.string(),
  };
  for (const auto& path : refused) {
    EXPECT_FALSE(RGVellumarAutomation::DocumentPathProblem(path).empty()) << path;
    EXPECT_EQ(automation.OpenDocument(QString::fromStdString(path)).path(), "/");
  }
  EXPECT_TRUE(opened.empty());

  EXPECT_EQ(automation.OpenDocument(QString::fromStdString(file.string())).path(), "/");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], file.string());
}

TEST_F(AutomationTest, OpenDocumentByDefaultTellsTheStatusLine) {
  RGVellumar& vellumar = Start(true);
  RGVellumarAutomation automation(vellumar);
  const auto file = TempPath("castle.xml");
  std::ofstream(file) << "<x/>";
  automation.OpenDocument(QString::fromStdString(file.string()));
  EXPECT_NE(vellumar.MainWindow()->statusBar()->currentMessage().toStdString().find(file.string()),
            std::string::npos);
}
