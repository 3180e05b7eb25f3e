#include "shell/app_ui_services.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/qt/command_router.h"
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
  QWidget* parent = QApplication::activeWindow();
  if (!parent) parent = app_.MainWindow();
  return platform::qt::ShowMessageBox(parent, text, caption, flags);
}

void VellumarUi::StatusText(const std::string& text) { app_.StatusMessage("%s", text.c_str()); }

std::string VellumarUi::SplashText() const { return splash_ ? splash_->CurrentText() : std::string(); }

void VellumarUi::SetSplashText(const std::string& text) {
  if (splash_) splash_->SetText(text);
}

void VellumarUi::OpenSplash(const std::string& bitmapPath, const std::string& caption) {
  if (splash_) return;
  splash_ = std::make_unique<RGSplashWindow>(bitmapPath, 300, 328);
  splash_->setWindowTitle(QString::fromStdString(caption));
  splash_->show();
  splash_->raise();
  splash_->setFocus();
  // Long loads run on this thread: paint the window before the work starts.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void VellumarUi::CloseSplash() { splash_.reset(); }

void VellumarUi::ShowChanges(const std::string& rtf) { lastChanges_ = rtf; }

void VellumarUi::ConfigChanged() {
  if (RGMDIClient* client = app_.Client()) client->Broadcast(RGM_REFRESH, 0, 0);
}

bool VellumarUi::SendCharacterRequest(int kind, void* object) {
  auto* frame = app_.MainWindow();
  if (!frame) return false;
  return platform::qt::SendMessage(frame, RGM_CHARACTERREQUEST, static_cast<platform::qt::WPARAM>(kind),
                                   reinterpret_cast<platform::qt::LPARAM>(object)) != 0;
}

void VellumarUi::OpenCreatureFile() { app_.Responses().RunCommand(resources::CM_OPENCREATUREFILE); }

namespace {

// "Description|*.A;*.B|...||..." as the Qt dialog reads it: "Description (*.A *.B);;...".
QString QtFilter(const std::string& filter) {
  QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
  QStringList entries;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].isEmpty()) break;
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    QString description = parts[i];
    if (!description.contains(QLatin1Char('('))) description += QStringLiteral(" (") + patterns + QLatin1Char(')');
    entries << description;
  }
  return entries.join(QStringLiteral(";;"));
}

bool RunFileDialog(QWidget* owner, platform::FileDialogData& data, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(owner);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setNameFilter(QtFilter(data.filter));
  dialog.setDefaultSuffix(QString::fromStdString(data.defaultExt));
  dialog.setDirectory(QString::fromStdString(data.folder));
  if (!data.fileName.empty() && data.fileName.find('*') == std::string::npos)
    dialog.selectFile(QString::fromStdString(data.fileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  data.fileName = dialog.selectedFiles().front().toStdString();
  data.folder = dialog.directory().absolutePath().toStdString();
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
  for (int i = 0; i < 16; ++i) QColorDialog::setCustomColor(i, ColorFromColorRef(customColors[i]));
  QColor chosen = QColorDialog::getColor(ColorFromColorRef(color), DialogOwner());
  for (int i = 0; i < 16; ++i) customColors[i] = ColorRefFromColor(QColorDialog::customColor(i));
  if (!chosen.isValid()) return false;
  color = ColorRefFromColor(chosen);
  return true;
}

bool VellumarUi::ChooseFont(platform::FontChoice& font) {
  QFont start(QString::fromStdString(font.face));
  if (font.pointSize > 0) start.setPointSizeF(font.pointSize);
  start.setBold(font.bold);
  start.setItalic(font.italic);
  start.setUnderline(font.underline);
  start.setStrikeOut(font.strikeout);
  bool ok = false;
  QFont chosen = QFontDialog::getFont(&ok, start, DialogOwner());
  if (!ok) return false;
  font.face = chosen.family().toStdString();
  font.pointSize = chosen.pointSizeF();
  font.bold = chosen.bold();
  font.italic = chosen.italic();
  font.underline = chosen.underline();
  font.strikeout = chosen.strikeOut();
  return true;
}

bool VellumarUi::PrintDialog(platform::PrintDialogData& data) {
  QPrinter& printer = app_.Printer();
  QPrintDialog dialog(&printer, DialogOwner());
  dialog.setMinMax(data.minPage, data.maxPage);
  if (dialog.exec() != QDialog::Accepted) return false;
  data.printerName = printer.printerName().toStdString();
  data.outputFile = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName().toStdString() : "";
  data.fromPage = printer.fromPage();
  data.toPage = printer.toPage();
  return true;
}

bool VellumarUi::PrintSetupDialog(platform::PrintDialogData& data) {
  QPrinter& printer = app_.Printer();
  QPageSetupDialog dialog(&printer, DialogOwner());
  if (dialog.exec() != QDialog::Accepted) return false;
  data.printerName = printer.printerName().toStdString();
  return true;
}

int VellumarUi::TipQuestion(const std::string& key, const std::string& text, const std::string& caption) {
  TYesNoCancelTipDialog dialog(DialogOwner(), key);
  dialog.ShowAtStartup();
  dialog.SetTipText(text);
  dialog.setWindowTitle(QString::fromStdString(caption));
  return dialog.exec();
}
