// The character window's printing: the printed sheet of the printout page on the
// printer, one sheet page a paper page, and its preview in place of the main window.
#include <QPrinter>
#include <string>

#include "character/character.h"
#include "charwindow/character_ids.h"
#include "charwindow/character_window.h"
#include "charwindow/printout_page.h"
#include "platform/qt/command_router.h"
#include "platform/text_codec.h"
#include "platform/ui_services.h"
#include "resources/command_ids.h"
#include "shell/main_frame.h"
#include "shell/print_window.h"
#include "shell/vellumar_app.h"

using namespace charwindow;

namespace {

// A printout's title is the window's caption, at most this many characters.
constexpr std::size_t kPrintTitleLength = 260;

// The application when a character with a class can be printed; null otherwise.
RGVellumar* PrintingAppFor(const character* c) {
  if (!c || c->CurrentClass < 0) return nullptr;
  return GetVellumarApp();
}

}  // namespace

void RGCharacterMDIChild::RegisterPrintResponses() {
  auto& r = Responses();
  r.OnCommand(resources::CM_FILEPRINT, [this] { CmPrint(); });
  r.OnCommand(resources::CM_FILEPRINTPREVIEW, [this] { CmPrintPreview(); });
  auto usablePrinter = [](platform::qt::CommandEnabler& ce) {
    RGVellumar* app = GetVellumarApp();
    ce.Enable(app && app->Printer().isValid());
  };
  r.OnEnable(resources::CM_FILEPRINT, usablePrinter);
  r.OnEnable(resources::CM_FILEPRINTPREVIEW, usablePrinter);
}

void RGCharacterMDIChild::CmPrint() {
  RGVellumar* app = PrintingAppFor(character_.get());
  if (!app) return;
  if (currentPage_ != kPrintPage) CmPrintout();
  auto* page = dynamic_cast<RGCharPrint*>(Page(kPrintPage));
  if (!page) return;
  platform::Ui().MessageBox("Prepared to print.", "", platform::MB_OK);
  QPrinter& printer = app->Printer();
  const std::string caption = windowTitle().toStdString();
  TApxPrintout printout(printer, std::string(platform::Utf8Prefix(caption, kPrintTitleLength)), page, true);
  platform::PrintDialogData data;
  data.minPage = 0;
  data.maxPage = page->CountSheetPages(false);
  if (!RunPrintDialog(printer, data, printout.Title())) return;
  app->BeginPrinting();
  const bool printed = printout.Print();
  app->EndPrinting();
  // A printer that could not be started has had no page: the user is told.
  if (!printed) platform::Ui().MessageBox("Could not send BitMap to Printer", "Vellumar", platform::MB_OK);
}

void RGCharacterMDIChild::CmPrintPreview() {
  RGVellumar* app = PrintingAppFor(character_.get());
  if (!app || !app->MainWindow()) return;
  CmPrintout();
  RGPage* page = Page(kPrintPage);
  if (!page) return;
  QPrinter& printer = app->Printer();
  app->BeginPrinting();
  PreviewInPlaceOfMain(app->MainWindow(), printer, page, [this] { CmPrint(); });
  app->EndPrinting();
}
