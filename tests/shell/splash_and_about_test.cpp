// The splash window of long loads and the about box.
#include <QLabel>
#include <chrono>

#include <QTimer>

#include "platform/folders.h"
#include "platform/launcher.h"
#include "resources/command_ids.h"
#include "rules/config_data.h"
#include "shell/about_dialog.h"
#include "shell/app_ui_services.h"
#include "shell/installation.h"
#include "shell/splash_window.h"
#include "shell/version_info.h"
#include "tests/shell_services/recording_launcher.h"
#include "tests/support_ui/shell_fixture.h"

TEST_F(ShellTest, ProgressRepaintsOnlyWhenTheTextChangesAndALoadReusesAnOpenSplash) {
  Start(true);
  VellumarUi& vui = app->Ui();
  platform::InstallUi(&vui);
  vui.OpenSplash("no such picture.bmp", "Loading...");
  RGSplashWindow* splash = vui.Splash();
  ASSERT_NE(splash, nullptr);
  // The open text "Loading..." shows as "Loading": the splash drops the trailing dots of the text
  // it is opened with.
  EXPECT_EQ(splash->CurrentText(), "Loading");
  // Progress level 2 shows with the prefix "XML: ", as the expectation below shows.
  gConfigData->ShowProgress("Skills...", 2);
  gConfigData->ShowProgress("SKILLS...", 2);
  // The second text differs from the first only in letter case, so it counts as no change: there
  // is one repaint, and the first spelling is kept.
  EXPECT_EQ(splash->Repaints(), 1);
  EXPECT_EQ(splash->CurrentText(), "XML: Skills...");
  // A load that finds a splash shown does not make a second one.
  vui.OpenSplash("no such picture.bmp", "Loading...");
  EXPECT_EQ(vui.Splash(), splash);
  vui.CloseSplash();
  EXPECT_FALSE(vui.SplashOpen());
}

// The splash a load opens, with the program's ui services in force.
RGSplashWindow* OpenLoadSplash(VellumarUi& vui) {
  // Installs the program's ui services first, so that OpenSplash and later progress calls go to
  // the splash window.
  platform::InstallUi(&vui);
  vui.OpenSplash("no such picture.bmp", "Loading...");
  return vui.Splash();
}

TEST_F(ShellTest, ProgressTextsWithinAFrameAreHeldUntilTheLoadGoesOnAFrameLater) {
  Start(true);
  VellumarUi& vui = app->Ui();
  RGSplashWindow* splash = OpenLoadSplash(vui);
  ASSERT_NE(splash, nullptr);
  // With an hour-long frame, every progress call below falls inside one frame, so only the first
  // one can repaint.
  RGSplashWindow::SetFrameInterval(std::chrono::hours(1));
  gConfigData->ShowProgress("Skills...", PROGRESS_LOADING);
  gConfigData->ShowProgress("Feats...", PROGRESS_LOADING);
  gConfigData->ShowProgress("Feats...", PROGRESS_LOADING);
  // The repaint count stays at one, yet the held text and the label already read the latest text,
  // "Feats...".
  EXPECT_EQ(splash->Repaints(), 1);
  EXPECT_EQ(splash->CurrentText(), "Loading: Feats...");
  auto* label = splash->findChild<QLabel*>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), QStringLiteral("Loading: Feats..."));
  // A frame later the same progress paints the text held back, once.
  RGSplashWindow::SetFrameInterval(std::chrono::steady_clock::duration::zero());
  gConfigData->ShowProgress("Feats...", PROGRESS_LOADING);
  EXPECT_EQ(splash->Repaints(), 2);
  // Same text within the new frame: nothing is pending, so the count stays at 2.
  gConfigData->ShowProgress("Feats...", PROGRESS_LOADING);
  EXPECT_EQ(splash->Repaints(), 2);
  // The frame interval is static state shared by every test, so it is put back to 16 ms before
  // closing.
  RGSplashWindow::SetFrameInterval(std::chrono::milliseconds(16));
  vui.CloseSplash();
}

TEST_F(ShellTest, ALoadShowsItsSplashOnlyOnceItHasLastedTheDelay) {
  Start(true);
  VellumarUi& vui = app->Ui();
  platform::InstallUi(&vui);
  // The splash delay is static; an hour-long delay keeps this load counted as quick for as long as
  // the test runs.
  VellumarUi::SetSplashDelay(std::chrono::hours(1));
  vui.OpenSplash("no such picture.bmp", "Loading...");
  gConfigData->ShowProgress("Skills...", PROGRESS_LOADING);
  // A quick load: the progress is kept, no window is shown.
  EXPECT_TRUE(vui.SplashOpen());
  // SplashOpen reports the load's splash state while ShownSplash stays null, because no window has
  // been made yet.
  EXPECT_EQ(vui.ShownSplash(), nullptr);
  EXPECT_EQ(vui.SplashText(), "Loading: Skills...");
  // Past the delay, the load's next progress shows the window with its text.
  VellumarUi::SetSplashDelay(std::chrono::steady_clock::duration::zero());
  gConfigData->ShowProgress("Skills...", PROGRESS_LOADING);
  RGSplashWindow* shown = vui.ShownSplash();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->isVisible());
  EXPECT_EQ(shown->CurrentText(), "Loading: Skills...");
  // Puts the shared delay back to 100 ms so that later tests see the usual timing.
  VellumarUi::SetSplashDelay(std::chrono::milliseconds(100));
  vui.CloseSplash();
  EXPECT_FALSE(vui.SplashOpen());
  EXPECT_EQ(vui.ShownSplash(), nullptr);
}

TEST_F(ShellTest, AboutBoxFillsItsProductLineFromTheVersionStrings) {
  TestApplication();
  TPracticeAboutDlg about(nullptr, &ProgramVersionResource());
  EXPECT_EQ(about.windowTitle(), QStringLiteral("About Vellumar Extended"));
  // Control 22001 is the product line built from the program's own version strings.
  EXPECT_EQ(about.ControlText(22001), QStringLiteral("Vellumar Extended Version 05.12.13a Developer"));
  EXPECT_FALSE(about.ControlText(22002).isEmpty());
  EXPECT_TRUE(about.ControlText(22003).isEmpty());

  // Two fields are left empty here: the product line then becomes just "Version 05.12.13a", and
  // the fourth field fills control 22003.
  VersionResource partial{"Vellumar Extended", std::nullopt, std::nullopt, "Test Build"};
  TPracticeAboutDlg other(nullptr, &partial);
  EXPECT_EQ(other.ControlText(22001), QStringLiteral("Version 05.12.13a"));
  EXPECT_EQ(other.ControlText(22003), QStringLiteral("Test Build"));
}

// Help > About names the licence the rules data comes under, and its link opens
// the program folder's copy of the licence, or says why it cannot.
TEST_F(ShellTest, AboutBoxPointsToTheLicenceOfTheRulesData) {
  Start(true);
  // The link below can only open the copy if the program folder holds the licence file.
  ASSERT_TRUE(std::filesystem::is_regular_file(platform::ProgramFolder() / "OGL-1.0a.txt"));
  // The recording launcher notes each open request instead of opening anything and returns its
  // result field.
  RecordingLauncher launcher(ui);
  QString texts, note;
  // Run blocks inside the modal dialog, so a zero-delay timer is needed to act on the dialog once
  // its event loop runs.
  QTimer::singleShot(0, [&] {
    auto* about = qobject_cast<TPracticeAboutDlg*>(QApplication::activeModalWidget());
    // With no about box active, texts and note stay empty and the expectations below fail.
    if (!about) return;
    for (const QLabel* label : about->findChildren<QLabel*>()) texts += label->text() + "\n";
    note = about->ControlText(TPracticeAboutDlg::kLicenceNoteId);
    // The note label is found by its object name, which is its id as a number; emitting
    // linkActivated works as a click on the link.
    emit about->findChild<QLabel*>(QString::number(TPracticeAboutDlg::kLicenceNoteId))->linkActivated("licence");
    about->accept();
  });
  Run(resources::CM_ABOUT);
  EXPECT_TRUE(texts.contains(QStringLiteral("System Reference Document 3.5, Open Game Content under the Open Game License 1.0a")))
      << texts.toStdString();
  EXPECT_TRUE(note.contains(QStringLiteral(">OGL-1.0a.txt</a>"))) << note.toStdString();
  ASSERT_EQ(launcher.opened.size(), 1u);
  EXPECT_EQ(launcher.opened[0].target, (platform::ProgramFolder() / "OGL-1.0a.txt").string());
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());

  // A launcher result of not found makes OpenLicence report the missing file in a message box.
  launcher.result = platform::kOpenFileNotFound;
  TPracticeAboutDlg::OpenLicence();
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_NE(ui.CallsOf("MessageBox")[0].text.find("OGL-1.0a.txt was not found"), std::string::npos);
}
