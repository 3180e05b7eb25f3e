// Start-up, the main window as a user first sees it, and the way out.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <filesystem>
#include <fstream>

#include "platform/ini.h"
#include "platform/qt/command_actions.h"
#include "resources/command_ids.h"
#include "rules/config_data.h"
#include "shell/main_frame.h"
#include "shell/mdi_client.h"
#include "tests/support_ui/shell_fixture.h"
#include "xmldata/xml_config.h"

using namespace resources;
namespace fs = std::filesystem;

namespace {

std::vector<int> ToolBarIds(QToolBar& bar) {
  std::vector<int> ids;
  // The floor list of the map windows is hidden until a map is edited.
  for (QAction* a : bar.actions())
    if (a->isVisible()) ids.push_back(a->isSeparator() ? 0 : a->data().toInt());
  return ids;
}

QStringList MenuTitles(QMenuBar& bar) {
  QStringList titles;
  for (QAction* a : bar.actions()) titles << a->text();
  return titles;
}

}  // namespace

TEST_F(ShellTest, FirstStartLoadsTheShippedRulesAndShowsTheMainWindow) {
  auto& vellumar = StartFirstTime();
  auto* frame = vellumar.MainWindow();
  ASSERT_NE(frame, nullptr);
  // The shipped text rules are converted at the first start; the XML is the configuration.
  const std::string config = (Folder() / "default.xml").string();
  EXPECT_TRUE(fs::exists(config));
  EXPECT_EQ(frame->windowTitle().toStdString(), "Vellumar - " + config);
  EXPECT_EQ(frame->statusBar()->currentMessage(), QStringLiteral("Vellumar successfully loaded"));
  EXPECT_TRUE(frame->windowState() & Qt::WindowMaximized);
  EXPECT_GT(gConfigData->ClassCount(), 10);
  EXPECT_FALSE(gConfigData->Changed);
  // The file dialogs start in the program folder; the folders the program keeps exist.
  EXPECT_EQ(vellumar.DialogFolder(), Folder());
  EXPECT_TRUE(fs::is_directory(Folder() / "Characters"));
  EXPECT_TRUE(fs::is_directory(Folder() / "Temp"));
}

TEST_F(ShellTest, ToolBarHoldsItsButtonsAndSeparatorsInOrder) {
  Start();
  const std::vector<int> expected{24335, 611, 298, 24332, 24333, 0,     27270, 617,   27271, 27275, 27273, 0,    24322,
                                  24323, 24324, 0,   24321, 0,     24351, 24353, 0,     24337, 24340, 0,     2009, 332};
  EXPECT_EQ(ToolBarIds(*app->MainWindow()->ToolBar()), expected);
  EXPECT_EQ(app->MainWindow()->ToolBar()->windowTitle(), QStringLiteral("Toolbar"));
  EXPECT_TRUE(ActionOf(CM_CONTEXTHELP)->isCheckable());
}

TEST_F(ShellTest, EveryMenuIsThereAndCommandsWithoutAWindowAreDisabled) {
  Start();
  auto* frame = app->MainWindow();
  EXPECT_EQ(MenuTitles(*frame->menuBar()),
            (QStringList{"&File", "&Edit", "&Search", "&View", "&Configuration", "C&haracter", "Ca&mpaign",
                         "&Rich Text Docs", "Web &Links", "&Window", "&Help"}));
  frame->Actions().RefreshAll();
  // Commands the application answers are enabled; those whose windows come later are shown disabled.
  for (int id : {CM_ABOUT, CM_EXIT, CM_HELPCONTENTS, CM_UPDATES, CM_HOMEPAGE})
    EXPECT_TRUE(ActionOf(id)->isEnabled()) << id;
  for (int id : {CM_EXPORTSTATBLOCK, CM_CREATEEXPORT, CM_RICHBOLD, CM_EDITFIND, CM_FILECLOSE, CM_SAVECONFIG})
    EXPECT_FALSE(ActionOf(id)->isEnabled()) << id;
  gConfigData->Changed = true;
  frame->Actions().RefreshAll();
  EXPECT_TRUE(ActionOf(CM_SAVECONFIG)->isEnabled());
}

TEST_F(ShellTest, ToolTipsComeFromTheMenuTexts) {
  Start();
  EXPECT_EQ(ActionOf(CM_NEWCHARACTER)->toolTip(), QStringLiteral("New Character (Ctrl+N)"));
  EXPECT_EQ(ActionOf(CM_EDITTREASURE)->toolTip(), QStringLiteral("Coins & Magic Items"));
  EXPECT_EQ(ActionOf(CM_FILEPRINTPREVIEW)->toolTip(), QStringLiteral("Print Preview"));
  EXPECT_EQ(ActionOf(CM_EDITFINDNEXT)->toolTip(), QStringLiteral("Next (F3)"));
}

TEST_F(ShellTest, ConfiguredTextConfigurationIsLoadedAndAMissingOneFallsBackToTheShippedRules) {
  fs::copy_file(fs::path(VELLUMAR_SOURCE_DATA) / "default.vmc", TempPath("mine.vmc"));
  ASSERT_TRUE(platform::WriteProfileString(platform::VellumarIniFile(), "Config Information", "File",
                                           TempPath("mine.vmc").string()));
  Start(true);
  EXPECT_EQ(app->MainWindow()->windowTitle().toStdString(), "Vellumar - " + TempPath("mine.xml").string());
  app.reset();

  ASSERT_TRUE(platform::WriteProfileString(platform::VellumarIniFile(), "Config Information", "File",
                                           TempPath("gone.vmc").string()));
  Start(true);
  EXPECT_EQ(app->MainWindow()->windowTitle().toStdString(), "Vellumar - " + TempPath("default.xml").string());
  EXPECT_GT(gConfigData->ClassCount(), 10);
  EXPECT_EQ(platform::GetProfileString(platform::VellumarIniFile(), "Config Information", "File", ""),
            TempPath("default.xml").string());
}

TEST_F(ShellTest, AFlawedConfigurationIsReportedAndNeverWrittenOver) {
  const std::string flawed = "<config>\r\n<class>\r\nFighter\r\nnot a number\r\n";
  WriteLegacyFile("flawed.vmc", flawed);
  const std::string before = ReadBytes(TempPath("flawed.vmc"));
  ASSERT_TRUE(platform::WriteProfileString(platform::VellumarIniFile(), "Config Information", "File",
                                           TempPath("flawed.vmc").string()));
  Start(true);
  auto boxes = ui.CallsOf("MessageBox");
  ASSERT_FALSE(boxes.empty());
  EXPECT_NE(boxes[0].text.find("Flawed config file"), std::string::npos);
  EXPECT_EQ(ReadBytes(TempPath("flawed.vmc")), before);
  EXPECT_GT(gConfigData->ClassCount(), 10);
}

TEST_F(ShellTest, ExitWithAChangedConfigurationAsksAndCancelKeepsTheProgramRunning) {
  Start();
  auto* frame = app->MainWindow();
  gConfigData->Changed = true;
  fs::remove(Folder() / "SysData.dat");
  ui.answers = {platform::IDCANCEL, platform::IDOK};
  frame->Actions().Run(CM_EXIT);
  auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Do you wish to save the configuration file?");
  EXPECT_EQ(boxes[0].caption, "Config Save");
  EXPECT_EQ(boxes[1].text, "You can't close this now!");
  EXPECT_TRUE(frame->isVisible());
  EXPECT_TRUE(gConfigData->Changed);

  ui.Reset();
  ui.answers = {platform::IDNO};
  frame->Actions().Run(CM_EXIT);
  EXPECT_FALSE(frame->isVisible());
  EXPECT_FALSE(gConfigData->Changed);
  EXPECT_TRUE(fs::exists(Folder() / "SysData.dat"));
}

TEST_F(ShellTest, ClosingTheWindowWithAnUnchangedConfigurationAsksNothingAndWritesTheSettings) {
  Start();
  fs::remove(Folder() / "SysData.dat");
  EXPECT_TRUE(app->MainWindow()->close());
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
  EXPECT_TRUE(fs::exists(Folder() / "SysData.dat"));
}

TEST_F(ShellTest, ARefusedCloseLeavesTheFrameOpenAndNotClosing) {
  Start();
  gConfigData->Changed = true;
  ui.answers = {platform::IDCANCEL};
  EXPECT_FALSE(app->MainWindow()->close());
  EXPECT_FALSE(app->MainWindow()->Closing());
}

TEST_F(ShellTest, TransformWritesTheStylesheetsOutputAndNamesWhatIsMissing) {
  Start(true);
  const std::string xml = TempPath("export.xml").string();
  const std::string xsl = TempPath("sheet.xsl").string();
  const std::string out = TempPath("out.html").string();
  std::ofstream(xml) << "<vmxml:Export-File xmlns:vmxml=\"urn:vellumar:vmxml:1\" Name=\"Borin\"/>";
  std::ofstream(xsl) << "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\" "
                        "xmlns:vmxml=\"urn:vellumar:vmxml:1\"><xsl:template match=\"/\"><html><body>"
                        "<xsl:value-of select=\"vmxml:Export-File/@Name\"/></body></html></xsl:template>"
                        "</xsl:stylesheet>";
  EXPECT_FALSE(app->TransformXml(xml, TempPath("none.xsl").string(), out));
  EXPECT_FALSE(app->TransformXml(TempPath("none.xml").string(), xsl, out));
  auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Stylesheet File " + TempPath("none.xsl").string() + " does not exist.");
  EXPECT_EQ(boxes[1].text, "XML File " + TempPath("none.xml").string() + " does not exist.");

  ASSERT_EQ(gXmlConfig.LoadAndClassify(xml), 9);
  EXPECT_TRUE(app->TransformXml(xml, xsl, out));
  EXPECT_NE(ReadBytes(out).find("Borin"), std::string::npos);
  EXPECT_FALSE(ui.splashOpen);
}
