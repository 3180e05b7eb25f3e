// The program's questions through the ui services reach the control set's dialogs.
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "character/choice_prompts.h"
#include "controls/changes_window.h"
#include "controls/check_list.h"
#include "controls/check_list_picker.h"
#include "controls/folder_chooser.h"
#include "controls/input_box.h"
#include "controls/note_type_window.h"
#include "controls/progress_window.h"
#include "controls/radio_choice_dialog.h"
#include "controls/rich_display.h"
#include "controls/spin_dialog.h"
#include "platform/ini.h"
#include "platform/qt/modal_run.h"
#include "shell/app_ui_services.h"
#include "shell/tip_dialog.h"
#include "tests/support_ui/shell_fixture.h"

namespace {

// The shown top-level window of a kind, once the program's question opened it.
template <class W>
W* ShownWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* found = dynamic_cast<W*>(w); found && found->isVisible()) return found;
  return nullptr;
}

// Acts on the window of a kind as soon as the modal run has shown it.
template <class W>
void WhenShown(std::function<void(W&)> act) {
  QTimer::singleShot(0, [act] {
    W* window = ShownWindow<W>();
    ASSERT_NE(window, nullptr);
    act(*window);
  });
}

class AppDialogsTest : public ShellTest {
 protected:
  platform::UiServices& Vui() {
    Start(true);
    return app->Ui();
  }
  // Closes the campaign notice as soon as it shows, unticking its box when asked,
  // and counts it; a notice not shown leaves the count.
  static void CloseNoticeWhenShown(int& shown, bool untick) {
    QTimer::singleShot(0, [&shown, untick] {
      auto* notice = ShownWindow<TCampaignTipDialog>();
      if (!notice) return;
      ++shown;
      EXPECT_EQ(notice->windowTitle(), QStringLiteral("Campaign Information Moved"));
      if (untick) notice->findChild<QCheckBox*>(QString::number(TTipDialog::kShowCheck))->setChecked(false);
      notice->accept();
    });
  }
};

TEST_F(AppDialogsTest, PickListsAndPickWindowsAnswerThroughTheUiServices) {
  platform::UiServices& vui = Vui();
  WhenShown<controls::TInputBoxDialog>([](controls::TInputBoxDialog& box) {
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Weapons"));
    QTest::keyClicks(box.SearchEdit(), QStringLiteral("sw"));
    box.ListBox()->item(0)->setSelected(true);
    box.CmOk();
  });
  EXPECT_EQ(vui.InputBox(1003, {"Dagger", "Longsword", "Club"}, "Weapons", "Select a Weapon:", true), 11);

  // A box that grows its list shows its Add button also to a caller whose list is fixed.
  WhenShown<controls::TInputBoxDialog>([](controls::TInputBoxDialog& box) {
    EXPECT_NE(dynamic_cast<controls::TInputBoxAdd*>(&box), nullptr);
    box.CmCancel();
  });
  EXPECT_EQ(vui.InputBox(1004, {"General"}, "Feat Categories", "Select one of the following:", false), 2);

  std::vector<std::string> items{"A"};
  WhenShown<controls::TInputBoxDialog>([](controls::TInputBoxDialog& box) {
    EXPECT_NE(dynamic_cast<controls::TInputBoxAddRemove*>(&box), nullptr);
    box.ListBox()->item(0)->setSelected(true);
    box.RunCommand(controls::kInputBoxRemoveItem);
    box.CmOk();
  });
  EXPECT_EQ(vui.EditableInputBox(27280, items, "Affect Choices", "Choices available:", false), 10);
  EXPECT_TRUE(items.empty());

  std::vector<std::string> selection{"Any"};
  WhenShown<controls::RGListPick>([](controls::RGListPick& window) {
    window.CmSelectAll();
    window.CmOk();
  });
  EXPECT_EQ(vui.ListPick({"Dwarf", "Elf"}, selection, "Races", true), platform::IDOK);
  EXPECT_EQ(selection, (std::vector<std::string>{"Dwarf", "Elf"}));

  std::uint32_t mask = 2;
  WhenShown<controls::RGFlagPick>([](controls::RGFlagPick& window) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Alignment Selection"));
    window.CmCancel();
  });
  EXPECT_EQ(vui.AlignmentPick(mask, {"Lawful Good", "Neutral"}), platform::IDCANCEL);
  EXPECT_EQ(mask, 2u);
}

// A choice the rules demand is asked again when the user cancels it; but a
// Quit or close from outside while it is open ends it for good: it is not asked
// again, nobody is told it was not optional, and the close happens.
TEST_F(AppDialogsTest, AChoiceThatIsNotOptionalEndsWhenTheProgramIsAskedToClose) {
  // The program's own questions, as the running program asks them.
  platform::InstallUi(&Vui());
  QWidget document;
  document.show();
  bool closed = false;
  int asks = 0;
  int scolded = 0;
  // Each box telling that the choice is not optional is counted and closed.
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* box = ShownWindow<QMessageBox>();
    if (!box || box->windowTitle() != QStringLiteral("Invalid Selection")) return;
    ++scolded;
    box->reject();
  });
  watch.start(0);
  const int answer = AskUntilAnswered(
      [&] {
        ++asks;
        // The first pick list meets a close from outside; a later one is cancelled.
        QTimer::singleShot(0, [&] {
          if (asks == 1) platform::qt::PutOffWhileModal(document, [&] { closed = true; });
          else platform::qt::ModalRun::CancelAll();
        });
        return AskPickList({"Abjuration", "Conjuration"}, "School", "Choose a school:", false);
      },
      true);
  watch.stop();
  EXPECT_EQ(answer, kPickCancelled);
  EXPECT_EQ(asks, 1);
  EXPECT_EQ(scolded, 0);
  QCoreApplication::processEvents();
  EXPECT_TRUE(closed);
}

TEST_F(AppDialogsTest, SmallDialogsAnswerTheirCodesThroughTheUiServices) {
  platform::UiServices& vui = Vui();
  WhenShown<controls::RGRadioDialog>([](controls::RGRadioDialog& dialog) {
    dialog.Choice(2)->setChecked(true);
    dialog.CmOk();
  });
  EXPECT_EQ(vui.RadioChoice("Select a Climate", {"Cold", "Temperate", "Warm"}), 13);

  WhenShown<controls::RGSpinDialog>([](controls::RGSpinDialog& dialog) { dialog.CmOk(); });
  EXPECT_EQ(vui.SpinNumber("How many?", 7, 0, 9), 17);

  WhenShown<controls::RGNotesDlg>([](controls::RGNotesDlg& window) {
    window.Choice(controls::RGNotesDlg::kPlayer)->setChecked(true);
    window.CmOk();
  });
  EXPECT_EQ(vui.NoteType(), 15);
  WhenShown<controls::RGCharListExport>([](controls::RGCharListExport& window) { window.CmOk(); });
  EXPECT_EQ(vui.ExportType(), 12);

  WhenShown<controls::RGChangesWindow>([](controls::RGChangesWindow& window) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Changes"));
    EXPECT_TRUE(window.Display()->toPlainText().startsWith(QStringLiteral("Skill renamed")));
    window.OkayButton()->click();
  });
  vui.ShowChanges("Skill renamed\r\n");

  std::string folder;
  platform::FileDialogData data;
  data.folder = Folder().string();
  data.filter = "Campaign Files (*.cmp)|*.cmp|";
  WhenShown<controls::CFolderDialog>([](controls::CFolderDialog& dialog) { dialog.accept(); });
  EXPECT_TRUE(vui.ChooseFolder(data, folder));
  EXPECT_EQ(std::filesystem::path(folder), std::filesystem::canonical(Folder()));
}

TEST_F(AppDialogsTest, EnterAnswersATipQuestionWithItsDefaultButton) {
  platform::UiServices& vui = Vui();
  struct Case {
    unsigned defaultButton;
    int answer;
  };
  for (const Case& c : {Case{0, platform::IDYES}, Case{platform::MB_DEFBUTTON2, platform::IDNO},
                        Case{platform::MB_DEFBUTTON3, platform::IDCANCEL}}) {
    WhenShown<TYesNoCancelTipDialog>([](TYesNoCancelTipDialog& question) {
      EXPECT_EQ(question.windowTitle(), QStringLiteral("Overwrite Configuration?"));
      QWidget* focus = QApplication::focusWidget();
      QTest::keyClick(focus ? focus : &question, Qt::Key_Return);
    });
    EXPECT_EQ(vui.TipQuestion("Config Warning", "Overwrite?", "Overwrite Configuration?", c.defaultButton), c.answer)
        << c.defaultButton;
  }
}

TEST_F(AppDialogsTest, AFileDialogShowsTheTitleItIsGiven) {
  platform::UiServices& vui = Vui();
  platform::FileDialogData data;
  data.folder = Folder().string();
  data.filter = "Extensible Markup Language (*.XML)|*.XML|";
  data.title = "Save a copy to import into";
  WhenShown<QFileDialog>([](QFileDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Save a copy to import into"));
    dialog.reject();
  });
  EXPECT_FALSE(vui.SaveFileDialog(data));
}

// A document's Save As asks about an existing file itself, after it checked the
// file: the dialog does not. The type shown first is the one asked for, a name
// typed without an extension gets the one of the type chosen, and the type
// chosen comes back.
TEST_F(AppDialogsTest, ASaveDialogOffersTheTypeAskedForAndGivesBackTheTypeChosen) {
  platform::UiServices& vui = Vui();
  platform::FileDialogData data;
  data.folder = Folder().string();
  data.filter = "Extensible Markup Language (*.XML)|*.XML|Character Files (v1.03) (*.CH5)|*.CH5";
  data.defaultExt = "CH5";
  data.filterIndex = 2;
  data.askReplace = false;
  WhenShown<QFileDialog>([](QFileDialog& dialog) {
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(dialog.selectedNameFilter(), QStringLiteral("Character Files (v1.03) (*.CH5)"));
    dialog.selectNameFilter(QStringLiteral("Extensible Markup Language (*.XML)"));
    emit dialog.filterSelected(QStringLiteral("Extensible Markup Language (*.XML)"));
    EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("XML"));
    dialog.selectFile(QStringLiteral("Hero"));
    QMetaObject::invokeMethod(&dialog, "accept");
  });
  ASSERT_TRUE(vui.SaveFileDialog(data));
  EXPECT_EQ(data.fileName, (Folder() / "Hero.XML").string());
  EXPECT_EQ(data.filterIndex, 1);
}

// The print dialog offers the window's own PDF file, not the one printed into last.
TEST_F(AppDialogsTest, ThePrintDialogOffersTheWindowsOwnPdfFile) {
  platform::UiServices& vui = Vui();
  QPrinter& printer = app->Printer();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(TempPath("Last Window.pdf").string()));
  platform::PrintDialogData data;
  data.defaultOutputFile = TempPath("This Window.pdf").string();
  QString offered;
  QTimer::singleShot(0, [&offered] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    offered = dialog->printer()->outputFileName();
    dialog->reject();
  });
  EXPECT_FALSE(vui.PrintDialog(data));
  EXPECT_EQ(offered.toStdString(), data.defaultOutputFile);
  EXPECT_EQ(printer.docName(), QStringLiteral("This Window"));
}

TEST_F(AppDialogsTest, LongWorkShowsABarThatFillsAndStopsWhenCancelled) {
  platform::UiServices& vui = Vui();
  auto& program = static_cast<VellumarUi&>(vui);
  vui.BeginProgress("Building", 4);
  ASSERT_NE(program.Progress(), nullptr);
  EXPECT_TRUE(program.Progress()->isVisible());
  EXPECT_EQ(program.Progress()->windowTitle(), QStringLiteral("Building"));
  EXPECT_TRUE(vui.StepProgress("Skills"));
  EXPECT_EQ(program.Progress()->Gauge()->value(), 25);
  EXPECT_EQ(program.Progress()->TextLabel()->text(), QStringLiteral("Skills"));
  program.Progress()->CancelButton()->click();
  EXPECT_FALSE(vui.StepProgress("Classes"));
  vui.EndProgress();
  EXPECT_EQ(program.Progress(), nullptr);
  // Without a begun bar, steps go on.
  EXPECT_TRUE(vui.StepProgress("Feats"));
}

// The notice shows once a run, as a tip of the day does: a second campaign or
// configuration editor opened with its box still ticked does not bring it back.
TEST_F(AppDialogsTest, TheCampaignNoticeShowsOnceARun) {
  platform::UiServices& vui = Vui();
  int shown = 0;
  for (int opened = 0; opened < 3; ++opened) {
    CloseNoticeWhenShown(shown, false);
    vui.TipNotice("Campaign Tip", "Campaign Data is now loading.", "Campaign Information Moved");
    QApplication::processEvents();
  }
  EXPECT_EQ(shown, 1);
  EXPECT_NE(platform::GetProfileString(platform::VellumarIniFile(), "Tips", "Campaign Tip", "1"), "0")
      << "the box left ticked";
}

TEST_F(AppDialogsTest, TheCampaignNoticeShowsUntilItsBoxIsUnticked) {
  platform::UiServices& vui = Vui();
  int shown = 0;
  CloseNoticeWhenShown(shown, true);
  vui.TipNotice("Campaign Tip", "Campaign Data is now loading.", "Campaign Information Moved");
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(platform::GetProfileString(platform::VellumarIniFile(), "Tips", "Campaign Tip", ""), "0");
  CloseNoticeWhenShown(shown, true);
  vui.TipNotice("Campaign Tip", "Campaign Data is now loading.", "Campaign Information Moved");
  QApplication::processEvents();
  EXPECT_EQ(shown, 1);
}

// Every character window asks for the tip of the day as it opens; a run shows
// it once, as a start does, not after each character the wizard makes.
TEST_F(AppDialogsTest, TheTipOfTheDayShowsOnceARun) {
  platform::UiServices& vui = Vui();
  int shown = 0;
  for (int window = 0; window < 3; ++window) {
    QTimer::singleShot(0, [&shown] {
      if (auto* tip = ShownWindow<TTipDialog>()) {
        ++shown;
        tip->accept();
      }
    });
    vui.TipOfTheDay("Software\\Dunmarrow\\CharTips");
    QApplication::processEvents();
  }
  EXPECT_EQ(shown, 1);
}

}  // namespace
