/*
 * Frames one client widget and, when the client is an RGRichDisplay, routes the File, font and
 * Format commands to it through the response table, checking the Format items from its state.
 * Printing and preview use the application's shared printer, with each job between BeginPrinting
 * and EndPrinting. A close is refused while the rich display cannot clear its document.
 */
#include "shell/rich_text_window.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QPrinter>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/rich_display.h"
#include "platform/folders.h"
#include "platform/qt/colors.h"
#include "platform/ui_services.h"
#include "resources/command_ids.h"
#include "shell/main_frame.h"
#include "shell/print_window.h"
#include "shell/vellumar_app.h"

using namespace resources;
using platform::qt::CommandEnabler;

namespace {

// The Format menu's attribute toggles and the effect each carries.
constexpr struct {
  int id;
  unsigned effect;
} kToggles[] = {{CM_RICHBOLD, 1}, {CM_RICHITALIC, 2}, {CM_RICHUNDERLINE, 4}, {CM_RICHSTRIKEOUT, 8}};

constexpr int CM_FILENEW = 24331;

}  // namespace

// The cast gives null for any other client, and then only the print commands are registered; both
// return at once without a rich display.
TRichEdFrame::TRichEdFrame(QWidget* parent, const std::string& title, QWidget* client)
    : QWidget(parent), client_(client), richEdit_(dynamic_cast<RGRichDisplay*>(client)) {
  setObjectName(QStringLiteral("TRichEdFrame"));
  setWindowTitle(QString::fromStdString(title));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  if (client_) {
    client_->setParent(this);
    layout->addWidget(client_);
    setFocusProxy(client_);
  }
  SetupWindow();

  auto& r = Responses();
  r.OnCommand(CM_FILEPRINT, [this] { CmPrint(); });
  r.OnCommand(CM_FILEPRINTPREVIEW, [this] { CmPrintPreview(); });
  if (!richEdit_) return;
  // The caption names the document's file once it has one, however it got it.
  connect(richEdit_, &RGRichDisplay::FileNameChanged, this, [this](const QString& fileName) {
    if (!fileName.isEmpty()) setWindowTitle(fileName);
  });
  r.OnCommand(CM_FILENEW, [this] { richEdit_->NewFile(); });
  r.OnCommand(CM_FILEOPEN, [this] { richEdit_->Open(); });
  r.OnCommand(CM_FILESAVE, [this] { richEdit_->Save(); });
  r.OnCommand(CM_FILESAVEAS, [this] { richEdit_->SaveAs(); });
  r.OnCommand(CM_RICHFONT, [this] { CmFont(); });
  r.OnEnable(CM_RICHFONT, [](CommandEnabler&) {});
  for (int id : {37203, 37204}) {
    r.OnCommand(id, [] {});
    r.OnEnable(id, [](CommandEnabler&) {});
  }
  for (const auto& t : kToggles) {
    unsigned effect = t.effect;
    // The effects 1, 2, 4 and 8 are separate bits, so each toggle is checked on its own.
    r.OnCommand(t.id, [this, effect] { richEdit_->ToggleCharAttribute(effect); });
    r.OnEnable(t.id, [this, effect](CommandEnabler& ce) { ce.SetCheck(richEdit_->HasCharAttribute(effect)); });
  }
  r.OnCommand(CM_RICHTEXTFORMAT, [this] { richEdit_->SetFormat(RGRichDisplay::kPlainText); });
  r.OnEnable(CM_RICHTEXTFORMAT,
             [this](CommandEnabler& ce) { ce.SetCheck(richEdit_->Format() != RGRichDisplay::kRtf); });
  r.OnCommand(CM_RICHRTFFORMAT, [this] { richEdit_->SetFormat(RGRichDisplay::kRtf); });
  r.OnEnable(CM_RICHRTFFORMAT, [this](CommandEnabler& ce) { ce.SetCheck(richEdit_->Format() == RGRichDisplay::kRtf); });
}

void TRichEdFrame::SetupWindow() {
  if (!richEdit_) return;
  // The system's variable-pitch font for text that carries no font of its own.
  richEdit_->document()->setDefaultFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
}

// A frame without a rich display always closes.
bool TRichEdFrame::CanClose() { return !richEdit_ || richEdit_->CanClear(); }

void TRichEdFrame::closeEvent(QCloseEvent* event) {
  if (CanClose()) event->accept();
  else event->ignore();
}

void TRichEdFrame::CmPrint() {
  RGVellumar* app = GetVellumarApp();
  if (!app || !richEdit_) return;
  QPrinter& printer = app->Printer();
  platform::PrintDialogData data;
  // A document with no pages still offers page 1.
  data.maxPage = std::max(richEdit_->document()->pageCount(), 1);
  const std::string title = richEdit_->FileName().empty() ? std::string("Untitled") : richEdit_->FileName();
  // The dialog shows the file name's stem, "Sheet" for "notes/Sheet.rtf", while the printer's job
  // takes the whole name; a cancelled dialog returns before printing begins.
  if (!RunPrintDialog(printer, data, platform::FromStoredPath(title).stem().string())) return;
  printer.setDocName(QString::fromStdString(title));
  app->BeginPrinting();
  richEdit_->document()->print(&printer);
  app->EndPrinting();
}

void TRichEdFrame::CmPrintPreview() {
  RGVellumar* app = GetVellumarApp();
  if (!app || !richEdit_) return;
  QPrinter& printer = app->Printer();
  printer.setDocName(QStringLiteral("Print Preview"));
  QTextDocument* document = richEdit_->document();
  app->BeginPrinting();
  {
    // The preview lives in its own scope so it is destroyed before EndPrinting; its print action
    // runs CmPrint.
    TApxPreviewWin preview(
        this, printer, [document](QPrinter* p) { document->print(p); }, [this] { CmPrint(); },
        QStringLiteral("Print Preview"), 0);
    preview.setWindowModality(Qt::ApplicationModal);
    // The preview takes the main window's size, or 800 by 600 without one.
    preview.resize(app->MainWindow() ? app->MainWindow()->size() : QSize(800, 600));
    preview.show();
    preview.RunModal();
  }
  app->EndPrinting();
}

void TRichEdFrame::CmFont() {
  if (!richEdit_) return;
  QTextCharFormat current = richEdit_->currentCharFormat();
  QFont font = current.font();
  platform::FontChoice choice;
  choice.face = font.family().toStdString();
  choice.pointSize = font.pointSizeF();
  choice.bold = font.bold();
  choice.italic = font.italic();
  choice.underline = font.underline();
  choice.strikeout = font.strikeOut();
  choice.color = platform::qt::ColorRefFromColor(current.foreground().color());
  // A cancelled dialog leaves the text unchanged.
  if (!platform::Ui().ChooseFont(choice)) return;
  QTextCharFormat f;
  f.setFontFamilies({QString::fromStdString(choice.face)});
  // A font sized in pixels reports a point size under zero, and then the size is left as it was.
  if (choice.pointSize > 0) f.setFontPointSize(choice.pointSize);
  f.setFontWeight(choice.bold ? QFont::Bold : QFont::Normal);
  f.setFontItalic(choice.italic);
  f.setFontUnderline(choice.underline);
  f.setFontStrikeOut(choice.strikeout);
  f.setForeground(platform::qt::ColorFromColorRef(choice.color));
  // Merging changes only the properties set here.
  richEdit_->mergeCurrentCharFormat(f);
}
