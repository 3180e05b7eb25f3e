// The rich-text window: the program's own RTF documents open in it with their
// text and emphasis, the Format menu, saving, closing and printing.
#include <QMdiSubWindow>
#include <QImage>
#include <QPrinter>
#include <QPointer>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <typeinfo>

#include "campaign/ui/note_edit.h"
#include "campaign/ui/page_host.h"
#include "campaign/ui/weather_edit.h"
#include "charwindow/notes_page.h"
#include "controls/changes_window.h"
#include "controls/rich_display.h"
#include "creatures/ui/encounter_page.h"
#include "generators/charts.h"
#include "generators/random_tables.h"
#include "generators/treasure.h"
#include "platform/folders.h"
#include "platform/qt/command_actions.h"
#include "platform/qt/command_router.h"
#include "platform/qt/rtf_reader.h"
#include "platform/qt/rtf_writer.h"
#include "resources/command_ids.h"
#include "rules/config_data.h"
#include "rules/notes.h"
#include "rules/rtf.h"
#include "shell/main_frame.h"
#include "shell/mdi_client.h"
#include "shell/print_window.h"
#include "shell/rich_text_window.h"
#include "tests/support_ui/shell_fixture.h"

using namespace resources;
namespace fs = std::filesystem;

namespace {

// Whether some text of the document containing `text` is bold.
bool IsBoldSomewhere(const QTextDocument& doc, const QString& text) {
  // Each fragment is a run of one character format, so the weight is read per fragment; the match
  // needs one fragment to hold all of `text`, and weights from DemiBold up count as bold.
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().text().contains(text) && it.fragment().charFormat().fontWeight() >= QFont::DemiBold)
        return true;
  // Reached when no fragment qualifies, which includes an empty document.
  return false;
}

// The clipboard as X leaves it with no owner: data of no format at all.
void EmptyTheClipboard() { QGuiApplication::clipboard()->setMimeData(new QMimeData); }

class RichTextTest : public ShellTest {
 protected:
  // The result of OpenRtfFile is returned unchecked, and several tests dereference it at once.
  TRichEdFrame* Open(const fs::path& path) { return app->Client()->OpenRtfFile(path.string()); }
  // Rich Text Docs > New RTF: the new window, active, with the focus in its text.
  TRichEdFrame* NewDocument() {
    // The new window is read back as the active sub-window, because Run returns nothing.
    Run(CM_NEWRTF);
    QMdiSubWindow* sub = app->Client()->activeSubWindow();
    // The cast gives null when no sub-window is active or the active one is not a rich-text frame;
    // focus is then left where it was.
    auto* window = sub ? dynamic_cast<TRichEdFrame*>(sub->widget()) : nullptr;
    if (window) window->RichEdit()->setFocus();
    return window;
  }
  // The enabler is found by routing the command from the main window; tests read its `checked`
  // flag as the menu's check mark.
  platform::qt::CommandEnabler State(int id) {
    return platform::qt::RouteEnabler(platform::qt::RouteStart(app->MainWindow()), id);
  }
};

}  // namespace

// Each kind of document the program exports as RTF is written here first, then opened in a
// rich-text window and checked.
TEST_F(RichTextTest, EveryDocumentTheProgramWritesOpensWithItsTextAndEmphasis) {
  Start(true);
  struct Written {
    std::string file;
    std::string text;  // shown somewhere
    // An empty `bold` skips both bold checks below, as for the chart.
    std::string bold;  // shown in bold
  };
  std::vector<Written> written;

  // The first class and race of the loaded rules are used, and their names are what must show in
  // bold.
  const class_data* fighter = gConfigData->ClassAt(0);
  ASSERT_NE(fighter, nullptr);
  ASSERT_TRUE(fighter->ExportRtfDescription(TempPath("class.rtf")));
  written.push_back({"class.rtf", "Table: The " + fighter->Name, fighter->Name});

  const race_data* race = gConfigData->RaceAt(0);
  ASSERT_NE(race, nullptr);
  ASSERT_TRUE(race->ExportRtfDescription(TempPath("race.rtf")));
  written.push_back({"race.rtf", "base speed", race->Name});

  RGDungeonNotes notes;
  // The escaped bytes put non-ASCII UTF-8 text into the note, so the check below covers its export
  // and reading.
  ASSERT_TRUE(notes.AddText("Hall of Kings", "A long hall, caf\xC3\xA9 and all.", "None", true));
  ASSERT_TRUE(notes[0].ExportRtf(TempPath("notes.rtf")));
  written.push_back({"notes.rtf", "caf\xC3\xA9", "Hall of Kings"});

  RGTableClass table;
  table.Name = "Wandering Things";
  RGTableRoll roll;
  roll.Weight = 10;
  roll.Result = "A lost sheep";
  table.AddRoll(roll);
  table.RecomputeStarts(0);
  ASSERT_TRUE(table.WriteRtf(TempPath("table.rtf")));
  written.push_back({"table.rtf", "A lost sheep", "Result:"});

  RGChart chart;
  chart.Name = "Weather";
  chart.AddColumn("Season", "--", 0, 0);
  chart.AddColumn("Wind", "--", 0, 0);
  chart.Rows.push_back(RGStrings{"Spring", "Gusty"});
  ASSERT_TRUE(chart.WriteRtf(TempPath("chart.rtf")));
  written.push_back({"chart.rtf", "Gusty", ""});

  RGTreasure treasure(5);
  treasure.SetCoins(true, kStandardCoinsFactor);
  ScriptDice(100, {99, 99, 99});
  treasure.RollCoins(5);
  std::ostringstream framed;
  // The treasure gives only a body, so the test wraps it in the shared header and trailer with a
  // bold heading of its own before saving.
  WriteRtfHeader(framed) << "\\b Treasure\\b0\\par " << treasure.WriteRtf();
  WriteRtfTrailer(framed);
  ASSERT_TRUE(SaveRtfDocument(TempPath("treasure.rtf"), framed.str()));
  written.push_back({"treasure.rtf", "Open Game License", "Treasure"});

  for (const auto& w : written) {
    TRichEdFrame* window = Open(TempPath(w.file));
    ASSERT_NE(window->RichEdit(), nullptr);
    const QTextDocument& doc = *window->RichEdit()->document();
    const QString text = doc.toPlainText();
    EXPECT_TRUE(text.contains(QString::fromStdString(w.text))) << w.file << ": " << text.toStdString();
    // A backslash or brace in the plain text would mean the reader showed control words or groups
    // instead of reading them.
    EXPECT_FALSE(text.contains(QLatin1Char('\\'))) << w.file << ": control words shown as text";
    EXPECT_FALSE(text.contains(QLatin1Char('{'))) << w.file;
    if (!w.bold.empty()) {
      EXPECT_TRUE(IsBoldSomewhere(doc, QString::fromStdString(w.bold))) << w.file;
    }
    // All documents but the table and the chart must carry this line.
    EXPECT_TRUE(text.contains(QStringLiteral("Designed with Vellumar")) || w.file == "table.rtf" ||
                w.file == "chart.rtf")
        << w.file;
    // Opened from an .rtf file, the edit is in RTF mode, and the caption is the full path.
    EXPECT_EQ(window->RichEdit()->Format(), RGRichDisplay::kRtf);
    EXPECT_EQ(window->windowTitle().toStdString(), TempPath(w.file).string());
    EXPECT_TRUE(ui.CallsOf("MessageBox").empty()) << w.file;

    // Written out again and read back, the document keeps its text and emphasis.
    QTextDocument again;
    // The round trip writes the shown document back to RTF and reads it into a fresh document, so
    // both the writer and the reader are checked against what was displayed.
    EXPECT_EQ(platform::qt::ReadRtfInto(platform::qt::WriteRtf(doc), again), platform::RtfReadResult::kOk);
    EXPECT_EQ(again.toPlainText(), text) << w.file;
    if (!w.bold.empty()) {
      EXPECT_TRUE(IsBoldSomewhere(again, QString::fromStdString(w.bold))) << w.file;
    }
  }
}

TEST_F(RichTextTest, FormatMenuTogglesEmphasisAndChoosesTheFileFormat) {
  Start(true);
  TRichEdFrame* window = NewDocument();
  ASSERT_NE(window, nullptr);
  // A new document has no file, so its caption is this fixed text.
  EXPECT_EQ(window->windowTitle(), QStringLiteral("New Rich Text File"));
  RGRichDisplay* edit = window->RichEdit();
  edit->setPlainText(QStringLiteral("word"));
  // Everything is selected so that each Format command acts on the whole word.
  edit->selectAll();

  EXPECT_FALSE(State(CM_RICHBOLD).checked);
  Run(CM_RICHBOLD);
  EXPECT_TRUE(State(CM_RICHBOLD).checked);
  EXPECT_TRUE(IsBoldSomewhere(*edit->document(), QStringLiteral("word")));
  Run(CM_RICHBOLD);  // bold on a bold selection removes it
  EXPECT_FALSE(State(CM_RICHBOLD).checked);
  Run(CM_RICHITALIC);
  EXPECT_TRUE(edit->currentCharFormat().fontItalic());

  // A new document starts in RTF; the two format commands exclude each other, so choosing one
  // unchecks the other.
  EXPECT_TRUE(State(CM_RICHRTFFORMAT).checked);
  EXPECT_FALSE(State(CM_RICHTEXTFORMAT).checked);
  Run(CM_RICHTEXTFORMAT);
  EXPECT_TRUE(State(CM_RICHTEXTFORMAT).checked);
  EXPECT_FALSE(State(CM_RICHRTFFORMAT).checked);
  // The document has no file yet, so Save asks for a name and gets this scripted answer.
  ui.fileAnswers = {TempPath("plain.txt").string()};
  Run(CM_FILESAVE);
  // A plain-text save writes exactly the text, with no RTF header and no newline added.
  EXPECT_EQ(ReadBytes(TempPath("plain.txt")), "word");

  // No new file answer is scripted: the same plain.txt is written again, now in RTF, so it starts
  // with the RTF header.
  Run(CM_RICHRTFFORMAT);
  edit->selectAll();
  Run(CM_FILESAVE);
  EXPECT_TRUE(ReadBytes(TempPath("plain.txt")).starts_with("{\\rtf1"));

  // The font dialog's choice goes onto the selection.
  platform::FontChoice font;
  font.face = "DejaVu Serif";
  font.pointSize = 18;
  font.underline = true;
  font.color = 0x000000FF;  // red as 0x00BBGGRR
  // The scripted answer stands in for the font dialog's choice, and the checks below read the
  // selection's format back.
  ui.fontAnswers = {font};
  edit->selectAll();
  Run(CM_RICHFONT);
  EXPECT_EQ(edit->currentCharFormat().fontPointSize(), 18);
  EXPECT_TRUE(edit->currentCharFormat().fontUnderline());
  EXPECT_EQ(edit->currentCharFormat().foreground().color(), QColor(255, 0, 0));

  // Open with the window active reads the document into this window.
  WriteRtfFile(TempPath("other.rtf"), "\\i Other\\i0  text");
  // With a rich-text window active, Open replaces its contents; the single sub-window and the new
  // caption show that no second window was made.
  ui.fileAnswers = {TempPath("other.rtf").string()};
  Run(CM_FILEOPEN);
  EXPECT_EQ(app->Client()->subWindowList().size(), 1);
  EXPECT_EQ(edit->toPlainText(), QStringLiteral("Other text"));
  EXPECT_EQ(window->windowTitle().toStdString(), TempPath("other.rtf").string());
}

// A new document's save dialog starts in the program folder, and once saved the
// window is captioned with its file, on Save As as on Save.
TEST_F(RichTextTest, ASavedDocumentIsCaptionedWithItsFile) {
  Start(true);
  TRichEdFrame* window = NewDocument();
  ASSERT_NE(window, nullptr);
  QMdiSubWindow* sub = app->Client()->activeSubWindow();
  RGRichDisplay* edit = window->RichEdit();
  edit->setPlainText(QStringLiteral("A letter"));
  const std::string first = TempPath("letter.rtf").string();
  ui.fileAnswers = {first};
  Run(CM_FILESAVE);
  // Exactly one dialog was shown, and for the unnamed document it started in the program folder,
  // compared in its stored form.
  ASSERT_EQ(ui.fileDialogs.size(), 1u);
  EXPECT_EQ(ui.fileDialogs[0].folder, platform::ToStoredPath(platform::ProgramFolder()));
  EXPECT_TRUE(fs::exists(first));
  EXPECT_EQ(window->windowTitle().toStdString(), first);
  EXPECT_EQ(sub->windowTitle().toStdString(), first);

  fs::create_directory(TempPath("Letters"));
  const std::string second = TempPath("Letters/copy.rtf").string();
  ui.fileAnswers = {second};
  Run(CM_FILESAVEAS);
  ASSERT_EQ(ui.fileDialogs.size(), 2u);
  // After the first save, the Save As dialog starts in the fixture's Folder() and no longer in the
  // program folder.
  EXPECT_EQ(ui.fileDialogs[1].folder, platform::ToStoredPath(Folder()));
  EXPECT_EQ(window->windowTitle().toStdString(), second);
  EXPECT_EQ(sub->windowTitle().toStdString(), second);
}

TEST_F(RichTextTest, PreviewShowsTheDocumentUntilDone) {
  Start();
  WriteRtfFile(TempPath("p.rtf"), "\\b Preview me\\b0");
  TRichEdFrame* window = Open(TempPath("p.rtf"));
  window->RichEdit()->setFocus();
  bool seen = false;
  // Run blocks while the preview is up, and nothing runs events between its return and the check
  // of `seen`, so a true `seen` proves the lambda ran during the preview.
  QTimer::singleShot(0, [&] {
    auto* preview = window->findChild<TApxPreviewWin*>();
    // An ASSERT inside the lambda returns only from the lambda; `seen` then stays false and the
    // check after Run fails.
    ASSERT_NE(preview, nullptr);
    seen = true;
    // During the preview the print count is 1; it drops back to 0 once CM_PREVIEWDONE ends it, and
    // the preview child is gone.
    EXPECT_EQ(app->PrintCount(), 1);
    EXPECT_EQ(preview->PageText(), QStringLiteral("Page 1"));
    preview->Responses().RunCommand(CM_PREVIEWDONE);
  });
  Run(CM_FILEPRINTPREVIEW);
  EXPECT_TRUE(seen);
  EXPECT_EQ(app->PrintCount(), 0);
  EXPECT_EQ(window->findChild<TApxPreviewWin*>(), nullptr);
}

TEST_F(RichTextTest, ClosingAChangedDocumentAsksToSaveIt) {
  Start(true);
  WriteRtfFile(TempPath("doc.rtf"), "\\b Heading\\b0\\par Body");
  TRichEdFrame* window = Open(TempPath("doc.rtf"));
  // A QPointer turns null if the sub-window is deleted, so the check after closing holds whether
  // the window is destroyed or only hidden.
  QPointer<QMdiSubWindow> sub = app->Client()->activeSubWindow();
  // Unchanged: closes without a question.
  Run(CM_FILECLOSE);
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
  EXPECT_TRUE(sub.isNull() || !sub->isVisible());

  window = Open(TempPath("doc.rtf"));
  window->RichEdit()->moveCursor(QTextCursor::End);
  window->RichEdit()->insertPlainText(QStringLiteral(" more"));
  // An unsaved edit makes Close ask once; the scripted Cancel leaves the window open.
  ui.answers = {platform::IDCANCEL};
  Run(CM_FILECLOSE);
  ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_TRUE(app->Client()->activeSubWindow() != nullptr) << "Cancel keeps the window";

  // Yes saves and then closes; the file is read back to show the added text and the bold heading
  // were both written.
  ui.answers = {platform::IDYES};
  Run(CM_FILECLOSE);
  QTextDocument saved;
  platform::qt::ReadRtfInto(ReadBytes(TempPath("doc.rtf")), saved);
  EXPECT_TRUE(saved.toPlainText().contains(QStringLiteral("Body more")));
  EXPECT_TRUE(IsBoldSomewhere(saved, QStringLiteral("Heading")));
  EXPECT_TRUE(app->Client()->subWindowList().isEmpty());
}

TEST_F(RichTextTest, TypingAndPastingTellTheParent) {
  Start(true);
  QWidget page;
  int reports = 0;
  struct Page : QWidget, platform::qt::CommandTarget {};
  Page holder;
  // Page mixes QWidget with CommandTarget so it can take the kEditChanged message; the handler
  // expects the control id 7 as WPARAM and 0 as LPARAM.
  holder.Responses().OnMessage(RGRichDisplay::kEditChanged, [&](platform::qt::WPARAM w, platform::qt::LPARAM l) {
    EXPECT_EQ(w, 7u);
    EXPECT_EQ(l, 0);
    ++reports;
    return platform::qt::LRESULT{0};
  });
  // The edit is made as a child of holder with id 7, so holder's Qt ownership frees it.
  auto* edit = new RGRichDisplay(&holder, 7, "", 0, 0, 100, 40);
  // sendEvent delivers the key synchronously, so the report count can be checked at once.
  QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QApplication::sendEvent(edit, &key);
  EXPECT_EQ(reports, 1);
  // A clipboard that offers nothing pastes nothing, and that is no change.
  EmptyTheClipboard();
  // Pasting from an empty clipboard leaves the text "a" and sends no report.
  edit->Responses().RunCommand(CM_EDITPASTE);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(edit->toPlainText(), QStringLiteral("a"));
  // The pasted "xe" lands at the cursor after "a", giving "axe" and a second report.
  QGuiApplication::clipboard()->setText(QStringLiteral("xe"));
  edit->Responses().RunCommand(CM_EDITPASTE);
  EXPECT_EQ(reports, 2);
  EXPECT_EQ(edit->toPlainText(), QStringLiteral("axe"));
  EXPECT_TRUE(edit->CanClose());
}

// Every text box of the program's windows, rich or plain, read-only or not: a
// clipboard that offers nothing, as X leaves it after a new login or once the
// program that copied has quit, pastes nothing by Ctrl+V or by Edit > Paste;
// text on the clipboard is pasted by Ctrl+V where the box takes typing.
TEST_F(RichTextTest, AnEmptyClipboardPastesNothingIntoAnyTextBox) {
  Start(true);
  // Each command opens one of the program's windows, so their text boxes exist for the search
  // below.
  for (int command : {CM_NEWRTF, CM_NEWCHARACTER, CM_NEWCAMPAIGN, CM_EDITCHARACTERCONFIG, CM_EDITCREATURES}) Run(command);
  // The editor windows make a page the first time an item of its kind is selected.
  for (QWidget* top : QApplication::topLevelWidgets())
    for (RGPageHost* host : top->findChildren<RGPageHost*>())
      for (const char* page : {"NoteEdit", "TextEdit", "WeatherEdit", "EncounterPage"}) host->Obtain(page);
  // The changes window is built here with the main window as parent, so the search over top-level
  // widgets reaches its box.
  const controls::RGChangesWindow changes(app->MainWindow(), "Changes");
  std::set<std::string> holders;
  // Each box is recorded under the dynamic type name of its parent widget, and SCOPED_TRACE labels
  // any failure with that type.
  const auto pasteInto = [&holders](auto* box) {
    const std::string holder = typeid(*box->parentWidget()).name();
    holders.insert(holder);
    SCOPED_TRACE(holder);
    box->setPlainText(QStringLiteral("Old"));
    box->moveCursor(QTextCursor::End);
    EmptyTheClipboard();
    // Both Ctrl+V and the routed Edit > Paste are tried on the empty clipboard, and neither may
    // change "Old".
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    platform::qt::RouteCommand(box, CM_EDITPASTE);
    EXPECT_EQ(box->toPlainText(), QStringLiteral("Old"));
    QGuiApplication::clipboard()->setText(QStringLiteral(" sword"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // Read-only boxes must keep "Old" even with text on the clipboard; the others append it at the
    // end.
    EXPECT_EQ(box->toPlainText(), box->isReadOnly() ? QStringLiteral("Old") : QStringLiteral("Old sword"));
  };
  for (QWidget* top : QApplication::topLevelWidgets()) {
    // QTextEdit and QPlainTextEdit are separate classes, so each kind is searched for on its own.
    for (QTextEdit* box : top->findChildren<QTextEdit*>()) pasteInto(box);
    for (QPlainTextEdit* box : top->findChildren<QPlainTextEdit*>()) pasteInto(box);
  }
  // The clipboard is cleared so " sword" does not reach later tests.
  QGuiApplication::clipboard()->clear();
  // Every listed holder must have given at least one box; names are compared as typeid strings
  // because that is what `holders` stores.
  for (const char* holder : {typeid(TRichEdFrame).name(), typeid(RGCharNotes).name(), typeid(RGNoteEdit).name(),
                             typeid(RGTextEdit).name(), typeid(RGWeatherEdit).name(), typeid(RGEncounterPage).name(),
                             typeid(controls::RGChangesWindow).name()})
    EXPECT_TRUE(holders.count(holder)) << "no text box was found in " << holder;
}

TEST_F(RichTextTest, PrintedToPdfTheFirstPageShowsTheFirstLine) {
  // The test is skipped unless both poppler tools are on the PATH.
  if (std::system("command -v pdftotext >/dev/null 2>&1 && command -v pdftoppm >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "poppler-utils are not installed";
  Start();
  WriteRtfFile(TempPath("print.rtf"), "\\fs48\\b Dragon Hoard Ledger\\b0\\par second line");
  TRichEdFrame* window = Open(TempPath("print.rtf"));
  window->RichEdit()->setFocus();
  // Pending events are processed first so that the window size recorded is the settled one.
  QApplication::processEvents();
  const QSize before = window->size();
  ui.printAnswers = {TempPath("out.pdf").string()};
  Run(CM_FILEPRINT);
  ASSERT_TRUE(fs::exists(TempPath("out.pdf")));
  EXPECT_EQ(app->Printer().docName(), QString::fromStdString(TempPath("print.rtf").string()));
  // Only page 1 is turned into text, so the heading must be on the first page.
  const std::string cmd = "pdftotext -f 1 -l 1 '" + TempPath("out.pdf").string() + "' '" + TempPath("out.txt").string() + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_NE(ReadBytes(TempPath("out.txt")).find("Dragon Hoard Ledger"), std::string::npos);
  // The page as an image: the large first line leaves ink near the top, below the margin.
  const std::string render = "pdftoppm -f 1 -l 1 -r 40 -png '" + TempPath("out.pdf").string() + "' '" +
                             TempPath("page").string() + "'";
  ASSERT_EQ(std::system(render.c_str()), 0);
  QImage page(QString::fromStdString(TempPath("page-1.png").string()));
  ASSERT_FALSE(page.isNull());
  int inkTop = 0, inkBottom = 0;
  // Dark pixels (gray below 128) are counted in the top fifth and in the rest; for a page 440 rows
  // high, rows 0 to 87 count as the top.
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (qGray(page.pixel(x, y)) < 128) ++(y < page.height() / 5 ? inkTop : inkBottom);
  EXPECT_GT(inkTop, 20);
  // Ink below the top fifth must be under a tenth of the top's: with inkTop 300 the rest may hold
  // at most 29 dark pixels.
  EXPECT_LT(inkBottom, inkTop / 10);
  // Printing must leave the window's size as it was and the print count back at 0.
  EXPECT_EQ(window->size(), before);
  EXPECT_EQ(app->PrintCount(), 0);

  // An unnamed document prints as "Untitled"; Cancel prints nothing.
  Run(CM_NEWRTF);
  auto* untitled = dynamic_cast<TRichEdFrame*>(app->Client()->activeSubWindow()->widget());
  ASSERT_NE(untitled, nullptr);
  QString many;
  // Three hundred lines are enough that the document needs more than one page.
  for (int i = 1; i <= 300; ++i) many += QStringLiteral("Line %1\n").arg(i);
  untitled->RichEdit()->setPlainText(many);
  untitled->RichEdit()->setFocus();
  ui.printAnswers = {TempPath("untitled.pdf").string()};
  Run(CM_FILEPRINT);
  EXPECT_EQ(app->Printer().docName(), QStringLiteral("Untitled"));
  // Every page of a long document is printed.
  const std::string info = "pdfinfo '" + TempPath("untitled.pdf").string() + "' > '" + TempPath("info.txt").string() + "'";
  ASSERT_EQ(std::system(info.c_str()), 0);
  const std::string pages = ReadBytes(TempPath("info.txt"));
  // The page count is read from the text after "Pages:", which is 6 characters long; stoi skips
  // the spaces before the number.
  const auto at = pages.find("Pages:");
  ASSERT_NE(at, std::string::npos);
  EXPECT_GT(std::stoi(pages.substr(at + 6)), 1);
  // No print answer is scripted this time, and the last print dialog must report IDCANCEL.
  Run(CM_FILEPRINT);
  EXPECT_EQ(ui.CallsOf("PrintDialog").back().result, platform::IDCANCEL);
}
