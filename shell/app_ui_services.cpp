/*
 * Implements the platform ui services on Qt widgets for the running program. Most dialogs open
 * over DialogOwner (the active window, else the main window) and run through RunModal; file,
 * colour, font and print dialogs copy their results back into the caller's data only when
 * accepted. The splash window is deferred: OpenSplash records only the request time and text,
 * later text or progress calls show the window once the splash delay has passed, and Splash()
 * shows it at once. The progress and splash windows live in unique_ptrs until their end calls
 * reset them, and tip dialogs remember which keys they showed this run.
 */
#include "shell/app_ui_services.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>

#include "character/rule_choices.h"
#include "controls/changes_window.h"
#include "controls/check_list_picker.h"
#include "controls/folder_chooser.h"
#include "controls/input_box.h"
#include "controls/note_type_window.h"
#include "controls/progress_window.h"
#include "controls/radio_choice_dialog.h"
#include "controls/spin_dialog.h"
#include "platform/qt/command_router.h"
#include "platform/qt/file_filter.h"
#include "platform/qt/modal_run.h"
#include "platform/qt/qt_message_box.h"
#include "resources/command_ids.h"
#include "shell/main_frame.h"
#include "shell/mdi_client.h"
#include "shell/splash_window.h"
#include "shell/tip_dialog.h"
#include "shell/vellumar_app.h"
#include "shell/window_messages.h"
#include "platform/qt/colors.h"

VellumarUi::VellumarUi(RGVellumar& app) : app_(app) {}
VellumarUi::~VellumarUi() = default;

int VellumarUi::MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
  // The active window comes first so the box stays over a dialog that is already open; the main
  // window serves only when nothing is active.
  QWidget* parent = QApplication::activeWindow();
  if (!parent) parent = app_.MainWindow();
  return platform::qt::ShowMessageBox(parent, text, caption, flags);
}

// The text goes in as an argument to "%s", so percent signs in it are never read as format
// directives.
void VellumarUi::StatusText(const std::string& text) { app_.StatusMessage("%s", text.c_str()); }

namespace {

// About when a wait begins to be felt: a load that ends sooner shows no splash.
std::chrono::steady_clock::duration& SplashDelay() {
  // A function-local static: SetSplashDelay changes the delay for every instance, and it is built
  // on first use.
  static std::chrono::steady_clock::duration delay = std::chrono::milliseconds(100);
  return delay;
}

}  // namespace

void VellumarUi::SetSplashDelay(std::chrono::steady_clock::duration delay) { SplashDelay() = delay; }

// Before the window is shown this is the text waiting for it; with no splash asked, an empty
// string.
std::string VellumarUi::SplashText() const {
  if (splash_) return splash_->CurrentText();
  return splashAsked_ ? splashText_ : std::string();
}

void VellumarUi::SetSplashText(const std::string& text) {
  if (splash_) {
    splash_->SetText(text);
    return;
  }
  // Text set while no splash is asked is dropped.
  if (!splashAsked_) return;
  splashText_ = text;
  // Each text change is another chance to pass the delay, so a long load that keeps setting text
  // shows its splash.
  ShowSplashWhenTheLoadIsLong();
}

// A shown window redisplays its held text; otherwise progress, like new text, checks the delay
// again.
void VellumarUi::SplashProgressGoesOn() {
  if (splash_)
    splash_->ShowHeldText();
  else if (splashAsked_)
    ShowSplashWhenTheLoadIsLong();
}

void VellumarUi::OpenSplash(const std::string& bitmapPath, const std::string& caption) {
  // A second request while one is pending keeps the first time, picture and caption, so the delay
  // counts from the first.
  if (splashAsked_) return;
  splashAsked_ = std::chrono::steady_clock::now();
  splashPicture_ = bitmapPath;
  splashCaption_ = caption;
  splashText_ = "Loading";
}

void VellumarUi::ShowSplashWhenTheLoadIsLong() {
  // Both callers check splashAsked_ first. With the 100 ms delay, a call 40 ms after the request
  // shows nothing; one 120 ms after shows the window.
  if (std::chrono::steady_clock::now() - *splashAsked_ >= SplashDelay()) ShowSplashWindow();
}

void VellumarUi::ShowSplashWindow() {
  // Callers reach this only while no window is shown, so no window on screen is replaced.
  splash_ = std::make_unique<RGSplashWindow>(splashPicture_, 300, 328);
  splash_->setWindowTitle(QString::fromStdString(splashCaption_));
  splash_->SetText(splashText_);
  splash_->show();
  splash_->raise();
  splash_->setFocus();
  // Long loads run on this thread: paint the window before the work goes on.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

RGSplashWindow* VellumarUi::Splash() {
  // Showing is forced here whatever time has passed.
  if (splashAsked_ && !splash_) ShowSplashWindow();
  return splash_.get();
}

void VellumarUi::CloseSplash() {
  splash_.reset();
  // With the request cleared, text and progress calls do nothing until the next OpenSplash.
  splashAsked_.reset();
}

void VellumarUi::ShowChanges(const std::string& rtf) {
  // Over the splash window while a load shows one, else over the active window.
  QWidget* owner = splash_ ? static_cast<QWidget*>(splash_.get()) : DialogOwner();
  controls::RGChangesWindow window(owner, "Changes");
  window.SetText(rtf, "Changes");
  window.Execute();
}

void VellumarUi::ConfigChanged() {
  // With no client window, nothing is broadcast.
  if (RGMDIClient* client = app_.Client()) client->Broadcast(RGM_REFRESH, 0, 0);
}

bool VellumarUi::SendCharacterRequest(int kind, void* object) {
  // The active window answers first; while none does, the rule choices answer for
  // the character registered as active.
  auto* frame = app_.MainWindow();
  // A non-zero reply from the frame means a window handled the request.
  if (frame && platform::qt::SendMessage(frame, RGM_CHARACTERREQUEST, static_cast<platform::qt::WPARAM>(kind),
                                         reinterpret_cast<platform::qt::LPARAM>(object)) != 0)
    return true;
  return RouteCharacterRequest(kind, object) != 0;
}

void VellumarUi::OpenCreatureFile() { app_.Responses().RunCommand(resources::CM_OPENCREATUREFILE); }

namespace {

// The extension of a filter's first pattern ("Text Files (*.TXT)" gives "TXT");
// empty when it names no one extension ("*.*").
QString FilterExtension(const QString& filter) {
  // It matches "(*." followed by letters or digits and then a space or ")": "(*.TXT *.DOC)" gives
  // TXT, while "(*.*)" fails because * is neither.
  static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.([A-Za-z0-9]+)[ )]"));
  const QRegularExpressionMatch match = pattern.match(filter);
  return match.hasMatch() ? match.captured(1) : QString();
}

// The filter index is 1-based both ways; an index out of range on entry selects nothing, and on
// return a filter not found in the list gives 0.
bool RunFileDialog(QWidget* owner, platform::FileDialogData& data, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(owner);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  if (!data.askReplace) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (!data.title.empty()) dialog.setWindowTitle(QString::fromStdString(data.title));
  const QStringList filters = platform::qt::QtFileFilter(data.filter).split(QStringLiteral(";;"));
  dialog.setNameFilters(filters);
  // The starting suffix comes from the data; in save mode each filter the user picks replaces it
  // when that filter names one extension.
  dialog.setDefaultSuffix(QString::fromStdString(data.defaultExt));
  if (data.filterIndex >= 1 && data.filterIndex <= filters.size()) dialog.selectNameFilter(filters[data.filterIndex - 1]);
  // A name typed without an extension gets the one of the type chosen.
  if (mode == QFileDialog::AcceptSave)
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
      if (const QString extension = FilterExtension(filter); !extension.isEmpty()) dialog.setDefaultSuffix(extension);
    });
  dialog.setDirectory(QString::fromStdString(data.folder));
  // A name holding '*' is a pattern, not a file, so it is not preselected.
  if (!data.fileName.empty() && data.fileName.find('*') == std::string::npos)
    dialog.selectFile(QString::fromStdString(data.fileName));
  // On Cancel, or with no file chosen, the caller's data stays as it was.
  if (platform::qt::RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  data.fileName = dialog.selectedFiles().front().toStdString();
  data.folder = dialog.directory().absolutePath().toStdString();
  // indexOf gives -1 when the filter is missing, and adding 1 makes that 0.
  data.filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
  return true;
}

}  // namespace

using platform::qt::ColorRefFromColor;
using platform::qt::ColorFromColorRef;

QWidget* VellumarUi::DialogOwner() const {
  QWidget* owner = QApplication::activeWindow();
  return owner ? owner : app_.MainWindow();
}

bool VellumarUi::OpenFileDialog(platform::FileDialogData& data) {
  return RunFileDialog(DialogOwner(), data, QFileDialog::AcceptOpen);
}

bool VellumarUi::SaveFileDialog(platform::FileDialogData& data) {
  return RunFileDialog(DialogOwner(), data, QFileDialog::AcceptSave);
}

bool VellumarUi::ChooseColor(std::uint32_t& color, std::array<std::uint32_t, 16>& customColors) {
  // Qt's custom colour slots are shared, so they are loaded before the dialog and read back after
  // it even on Cancel: edits to them survive a cancelled dialog.
  for (int i = 0; i < 16; ++i) QColorDialog::setCustomColor(i, ColorFromColorRef(customColors[i]));
  QColorDialog dialog(ColorFromColorRef(color), DialogOwner());
  const bool chose = platform::qt::RunModal(dialog) == QDialog::Accepted;
  for (int i = 0; i < 16; ++i) customColors[i] = ColorRefFromColor(QColorDialog::customColor(i));
  const QColor chosen = dialog.selectedColor();
  if (!chose || !chosen.isValid()) return false;
  color = ColorRefFromColor(chosen);
  return true;
}

bool VellumarUi::ChooseFont(platform::FontChoice& font) {
  QFont start(QString::fromStdString(font.face));
  // A size of 0 or less keeps Qt's default size.
  if (font.pointSize > 0) start.setPointSizeF(font.pointSize);
  start.setBold(font.bold);
  start.setItalic(font.italic);
  start.setUnderline(font.underline);
  start.setStrikeOut(font.strikeout);
  QFontDialog dialog(start, DialogOwner());
  if (platform::qt::RunModal(dialog) != QDialog::Accepted) return false;
  const QFont chosen = dialog.selectedFont();
  font.face = chosen.family().toStdString();
  font.pointSize = chosen.pointSizeF();
  font.bold = chosen.bold();
  font.italic = chosen.italic();
  font.underline = chosen.underline();
  font.strikeout = chosen.strikeOut();
  return true;
}

bool VellumarUi::PrintDialog(platform::PrintDialogData& data) {
  // The application's one printer is used, so its settings carry over from one dialog to the next.
  QPrinter& printer = app_.Printer();
  // The PDF file offered is this window's own, not the one printed into last.
  if (!data.defaultOutputFile.empty()) {
    const QString offered = QString::fromStdString(data.defaultOutputFile);
    printer.setDocName(QFileInfo(offered).completeBaseName());
    // The document name is always set, but the output file only when the printer already prints to
    // PDF.
    if (printer.outputFormat() == QPrinter::PdfFormat) printer.setOutputFileName(offered);
  }
  QPrintDialog dialog(&printer, DialogOwner());
  dialog.setMinMax(data.minPage, data.maxPage);
  if (platform::qt::RunModal(dialog) != QDialog::Accepted) return false;
  data.printerName = printer.printerName().toStdString();
  // A real printer gives an empty output file, and with it replaceAsked false.
  data.outputFile = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName().toStdString() : "";
  // Its Print button asks before it prints over a file that exists.
  data.replaceAsked = !data.outputFile.empty();
  data.fromPage = printer.fromPage();
  data.toPage = printer.toPage();
  return true;
}

bool VellumarUi::PrintSetupDialog(platform::PrintDialogData& data) {
  QPrinter& printer = app_.Printer();
  QPageSetupDialog dialog(&printer, DialogOwner());
  if (platform::qt::RunModal(dialog) != QDialog::Accepted) return false;
  data.printerName = printer.printerName().toStdString();
  return true;
}

int VellumarUi::InputBox(int resourceId, const std::vector<std::string>& items, const std::string& caption,
                         const std::string& message, bool sorted) {
  // The caller's list stays as it is: a box that lets the user grow it works on a copy.
  std::vector<std::string> copy(items);
  // Only the two add templates get editable boxes; they change the copy, so whatever the user adds
  // never reaches the caller's list.
  if (resourceId == controls::kInputBoxAddTemplate || resourceId == controls::kInputBoxAddRemoveTemplate)
    return EditableInputBox(resourceId, copy, caption, message, sorted);
  controls::TInputBoxDialog box(DialogOwner(), resourceId, copy, caption, message, sorted);
  return box.Execute();
}

int VellumarUi::EditableInputBox(int resourceId, std::vector<std::string>& items, const std::string& caption,
                                 const std::string& message, bool sorted) {
  if (resourceId == controls::kInputBoxAddRemoveTemplate) {
    controls::TInputBoxAddRemove box(DialogOwner(), resourceId, items, caption, message, sorted);
    return box.Execute();
  }
  controls::TInputBoxAdd box(DialogOwner(), resourceId, items, caption, message, sorted);
  return box.Execute();
}

int VellumarUi::ListPick(const std::vector<std::string>& items, std::vector<std::string>& selection,
                         const std::string& title, bool sorted) {
  controls::RGListPick window(DialogOwner(), items, selection, QString::fromStdString(title), sorted);
  return window.Execute();
}

int VellumarUi::FlagPick(std::uint32_t& mask, const std::vector<std::string>& names) {
  controls::RGFlagPick window(DialogOwner(), &mask, names);
  return window.Execute();
}

int VellumarUi::AlignmentPick(std::uint32_t& mask, const std::vector<std::string>& alignmentNames) {
  controls::RGAlignmentPick window(DialogOwner(), &mask, alignmentNames);
  return window.Execute();
}

int VellumarUi::RadioChoice(const std::string& groupTitle, const std::vector<std::optional<std::string>>& choices) {
  controls::RGRadioDialog dialog(DialogOwner(), controls::kRadioDialogTemplate, groupTitle, choices);
  return dialog.Execute();
}

int VellumarUi::SpinNumber(const std::string& message, int initial, int minimum, int maximum) {
  controls::RGSpinDialog dialog(DialogOwner(), 0, message, initial, minimum, maximum);
  return dialog.Execute();
}

int VellumarUi::NoteType() {
  controls::RGNotesDlg window(DialogOwner());
  return window.Execute();
}

int VellumarUi::ExportType() {
  controls::RGCharListExport window(DialogOwner());
  return window.Execute();
}

bool VellumarUi::ChooseFolder(platform::FileDialogData& data, std::string& folder) {
  controls::CFolderDialog dialog(DialogOwner(), folder, data);
  // True only for IDOK; any other result counts as cancelled.
  return dialog.Execute() == platform::IDOK;
}

void VellumarUi::BeginProgress(const std::string& title, int total) {
  // The window is made once and reused: later calls only retitle it, reset its total and show it
  // again.
  if (!progress_) {
    // Owned here alone, not by the main window: centred over it instead.
    QWidget* owner = app_.MainWindow();
    progress_ = std::make_unique<controls::RGProgressWindow>(nullptr, 0, 0, 360, 110, QString::fromStdString(title));
    progress_->EnableCancel();
    progress_->setWindowModality(Qt::ApplicationModal);
    // For example, an owner centred at (500,400) and a window whose rectangle centre is (180,55)
    // move the window to (320,345).
    if (owner) progress_->move(owner->geometry().center() - progress_->rect().center());
  }
  progress_->setWindowTitle(QString::fromStdString(title));
  progress_->SetTotal(total);
  progress_->show();
  progress_->raise();
  QApplication::processEvents();
}

bool VellumarUi::StepProgress(const std::string& text) {
  // With no progress window, the work is told to go on.
  if (!progress_) return true;
  progress_->SetText(QString::fromStdString(text));
  progress_->Step();
  // The work runs on this thread: let the bar paint and the Cancel button be pressed.
  QApplication::processEvents();
  // False once Cancel is pressed; the caller is expected to stop stepping.
  return !progress_->Cancelled();
}

void VellumarUi::EndProgress() { progress_.reset(); }

bool VellumarUi::ClosePutOff() const { return platform::qt::ClosePutOff(); }

void VellumarUi::WaitUntil(const std::function<bool()>& done) {
  // When the condition already holds, no event loop is entered.
  if (done()) return;
  // The windows paint and the program answers its other callers; what the user
  // types or clicks waits, so no command starts in the middle of the work.
  QEventLoop loop;
  QTimer poll;
  // The condition is checked every 10 ms; the first true check quits the loop.
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  poll.start(10);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  // Quitting the application ends every event loop at once; the work still
  // has to finish before its caller goes on.
  if (!done()) UiServices::WaitUntil(done);
}

bool VellumarUi::InputText(const std::string& title, const std::string& prompt, std::string& text, int maxLength) {
  QInputDialog dialog(DialogOwner());
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(QString::fromStdString(title));
  dialog.setLabelText(QString::fromStdString(prompt));
  dialog.setTextValue(QString::fromStdString(text));
  if (auto* edit = dialog.findChild<QLineEdit*>()) edit->setMaxLength(maxLength);
  if (platform::qt::RunModal(dialog) != QDialog::Accepted) return false;
  // The result is cut to maxLength here too, which covers a dialog whose line edit was not found.
  text = dialog.textValue().left(maxLength).toStdString();
  return true;
}

void VellumarUi::TipOfTheDay(const std::string& keyName) {
  // The key is recorded before the dialog is asked, so a second call with the same key returns at
  // once even when the tip was not shown.
  if (!tipsOfTheDayShown_.insert(keyName).second) return;
  TTipDialog dialog(DialogOwner(), TTipDialog::kTipOfTheDay, keyName);
  if (dialog.ShowAtStartup()) platform::qt::RunModal(dialog);
}

void VellumarUi::TipNotice(const std::string& key, const std::string& text, const std::string& caption) {
  // Like a tip of the day, a notice shows once a run, not at every window that asks for it.
  if (noticesShown_.count(key)) return;
  TCampaignTipDialog dialog(DialogOwner(), key);
  if (!dialog.ShowAtStartup()) return;
  dialog.SetTipText(text);
  dialog.setWindowTitle(QString::fromStdString(caption));
  noticesShown_.insert(key);
  platform::qt::RunModal(dialog);
}

int VellumarUi::TipQuestion(const std::string& key, const std::string& text, const std::string& caption,
                            unsigned defaultButton) {
  TYesNoCancelTipDialog dialog(DialogOwner(), key);
  // DEFBUTTON3 is tested first and wins when several flags are set; with neither flag, Yes is the
  // default.
  dialog.SetDefaultButton((defaultButton & platform::MB_DEFBUTTON3)   ? platform::IDCANCEL
                          : (defaultButton & platform::MB_DEFBUTTON2) ? platform::IDNO
                                                                      : platform::IDYES);
  // Unlike TipNotice, its result does not decide whether the question runs.
  dialog.ShowAtStartup();
  dialog.SetTipText(text);
  dialog.setWindowTitle(QString::fromStdString(caption));
  // Returns the dialog's result code.
  return platform::qt::RunModal(dialog);
}
