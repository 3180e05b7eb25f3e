/*
 * Prints and previews what a document window shows. RunPrintDialog sets up the printer beforehand.
 * TApxPrintout then takes the pages in the printer's range and paints each one, either through the
 * window's PrintablePicture interface or by rendering the widget through a scale transform.
 * PreviewInPlaceOfMain hides the main window and runs a TApxPreviewWin modally, whose paint
 * callback walks every page of a printout. Each tool-bar action runs through the preview's
 * response table: the enabler is checked, the handler moves firstPage_ and lastPage_, and
 * ShowPages refreshes the label, the view mode and every action.
 */
#include "shell/print_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/document_save_as.h"
#include "platform/folders.h"
#include "platform/qt/command_router.h"
#include "platform/qt/modal_run.h"
#include "platform/qt/printable.h"
#include "resources/command_ids.h"
#include "rules/program_folders.h"
#include "shell/program_icons.h"
#include "xmldata/xml_config.h"

using platform::qt::CommandEnabler;

TApxPrintout::TApxPrintout(QPrinter& printer, std::string title, QWidget* window, bool scale)
    : printer_(printer), title_(std::move(title)), window_(window), scale_(scale) {}

// Only the minimum page and the selection start are set; the other two arguments keep what the
// caller passed.
void TApxPrintout::GetDialogInfo(int& minPage, int&, int& selFrom, int&) const {
  minPage = 1;
  selFrom = 0;
}

int TApxPrintout::PageCount() const {
  // A null window, a window that is not a PrintablePicture, or a count below 1 gives one page, so
  // Print visits at least page 1.
  auto* printable = dynamic_cast<platform::qt::PrintablePicture*>(window_);
  return printable ? std::max(printable->PrintPageCount(), 1) : 1;
}

bool TApxPrintout::HasPage(int page) const {
  // A page number of 0 means the printer has no limit there, so setFromTo(0, 0) gives pages 1 to
  // PageCount(). A range past the count is cut to it: with 3 pages, a range of 2 to 9 prints pages
  // 2 and 3.
  int from = printer_.fromPage() > 0 ? printer_.fromPage() : 1;
  int to = printer_.toPage() > 0 ? printer_.toPage() : PageCount();
  return page >= from && page <= to && page <= PageCount();
}

void TApxPrintout::PrintPage(QPainter& painter, int pageNumber) {
  if (!window_) return;
  // The printable area in device pixels; only its size is used, with the origin at the painter's
  // top-left corner.
  const QRect page = printer_.pageLayout().paintRectPixels(printer_.resolution());
  // A window with a picture of its own prints that picture, not its screen.
  if (auto* printable = dynamic_cast<platform::qt::PrintablePicture*>(window_)) {
    printable->PaintPrintPage(painter, QRect(QPoint(0, 0), page.size()), pageNumber);
    return;
  }
  // A window of zero width or height would divide by zero in the scale below, so nothing is
  // painted.
  if (window_->width() <= 0 || window_->height() <= 0) return;
  const qreal screenDpi = window_->logicalDpiX() > 0 ? window_->logicalDpiX() : 96;
  // Unscaled, the window prints at its size on screen: a 600 dpi printer and a 96 dpi screen give
  // s = 6.25.
  qreal s = printer_.resolution() / screenDpi;
  // For example, a 4800 by 6600 page and an 800 by 600 window give min(6, 11) = 6, so the width
  // fills the page.
  if (scale_) {
    // The window's picture fills the page's width or height, keeping its shape; the
    // window is painted through the transform and keeps its own size.
    s = std::min(static_cast<qreal>(page.width()) / window_->width(),
                 static_cast<qreal>(page.height()) / window_->height());
  }
  // Saving and restoring keeps this page's scale out of the next page painted with the same
  // painter.
  painter.save();
  painter.scale(s, s);
  // An empty region renders the whole window; with only DrawChildren the window background is not
  // painted.
  window_->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
  painter.restore();
}

bool TApxPrintout::Print() {
  printer_.setDocName(QString::fromStdString(title_));
  QPainter painter;
  // When the painter cannot start on the printer, nothing is printed and the result is false.
  if (!painter.begin(&printer_)) return false;
  bool first = true;
  const int last = PageCount();
  for (int page = 1; page <= last; ++page) {
    if (!HasPage(page)) continue;
    // A new page comes only between pages actually printed, so a range starting at page 3 leaves
    // no blank sheets before it.
    if (!first && !printer_.newPage()) {
      painter.end();
      return false;
    }
    PrintPage(painter, page);
    first = false;
  }
  return painter.end();
}

bool RunPrintDialog(QPrinter& printer, platform::PrintDialogData& data, const std::string& title) {
  // Printed into a file, a window's picture goes where the program's other exports go.
  std::error_code made;
  // The Exports folder is made if it is missing, before it is offered as the default output place.
  std::filesystem::create_directories(GetExportsFolder(), made);
  data.defaultOutputFile =
      platform::ToStoredPath(std::filesystem::path(GetExportsFolder()) / (SafeOutputStem(title, "Print") + ".pdf"));
  if (!platform::Ui().PrintDialog(data)) return false;
  // A non-empty output file means the user chose to print into a file.
  if (!data.outputFile.empty()) {
    if (platform::RefuseFileHeldByAnother(data.outputFile, nullptr, "Print")) return false;
    std::error_code ec;
    // The replace question comes only when the dialog has not asked it already and the file exists
    // with content. For a missing file, file_size sets ec, so no question is asked.
    if (!data.replaceAsked && std::filesystem::file_size(platform::ResolvePath(data.outputFile), ec) > 0 && !ec &&
        !platform::ReplaceExistingFile(data.outputFile, "Print"))
      return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(data.outputFile));
  } else {
    // The file name is cleared so that a print after an earlier print to file goes to a real
    // device.
    printer.setOutputFileName({});
    printer.setOutputFormat(QPrinter::NativeFormat);
    if (!data.printerName.empty()) printer.setPrinterName(QString::fromStdString(data.printerName));
  }
  // A range that is unset or reversed, such as 5 to 3, becomes 0 to 0, which HasPage reads as
  // every page.
  if (data.fromPage > 0 && data.toPage >= data.fromPage) printer.setFromTo(data.fromPage, data.toPage);
  else printer.setFromTo(0, 0);
  return true;
}

void PreviewInPlaceOfMain(QWidget* main, QPrinter& printer, QWidget* window, std::function<void()> print) {
  // The paint lambda holds this printout by reference, which stays valid because the preview runs
  // modally within this frame.
  TApxPrintout printout(printer, "Print Preview", window, true);
  TApxPreviewWin preview(
      main, printer,
      [&printout](QPrinter* p) {
        // The preview shows every page, whatever range the last print dialog chose.
        QPainter painter(p);
        for (int page = 1; page <= printout.PageCount(); ++page) {
          // Every page but the first starts a new sheet, as in Print.
          if (page > 1) p->newPage();
          printout.PrintPage(painter, page);
        }
      },
      std::move(print), QStringLiteral("Print Preview"), printout.PageCount());
  // The preview takes the main window's place on screen, and afterwards the main window takes
  // whatever place the preview was moved to.
  preview.setGeometry(main->geometry());
  preview.show();
  main->hide();
  preview.RunModal();
  main->setGeometry(preview.geometry());
  main->showMaximized();
}

TApxPreviewWin::TApxPreviewWin(QWidget* parent, QPrinter& printer, std::function<void(QPrinter*)> paint,
                               std::function<void()> print, const QString& title, int maxPage)
    : QMainWindow(parent, Qt::Window), printer_(printer), maxPage_(std::max(maxPage, 1)), countPages_(maxPage <= 0) {
  setObjectName(QStringLiteral("TApxPreviewWin"));
  // A parent's top-level title wins; `title` is used only without a parent.
  setWindowTitle(parent ? parent->window()->windowTitle() : title);
  setWindowIcon(QIcon(QPixmap::fromImage(DrawProgramIcon(1001, 32))));
  preview_ = new QPrintPreviewWidget(&printer_, this);
  preview_->setObjectName(QStringLiteral("PreviewLayout"));
  setCentralWidget(preview_);
  connect(preview_, &QPrintPreviewWidget::paintRequested, this, [paint](QPrinter* p) {
    if (paint) paint(p);
  });
  connect(preview_, &QPrintPreviewWidget::previewChanged, this, [this] {
    if (countPages_ && preview_->pageCount() != maxPage_) {
      maxPage_ = std::max(preview_->pageCount(), 1);
      ShowPages();
    }
  });

  auto* bar = new QToolBar(QStringLiteral("Preview"), this);
  bar->setObjectName(QStringLiteral("PreviewBar"));
  QFont gadgetFont = bar->font();
  gadgetFont.setPointSize(10);
  bar->setFont(gadgetFont);
  addToolBar(Qt::TopToolBarArea, bar);
  // Each action keeps its command id in its data, which ShowPages reads back to refresh it.
  auto add = [this, bar](int id, const QString& text) {
    QAction* a = bar->addAction(text);
    a->setData(id);
    connect(a, &QAction::triggered, this, [this, id] {
      CommandEnabler ce;
      ce.id = id;
      // When an enabler answers and disables the command, it does nothing. Otherwise the command
      // runs and the view follows the new pages.
      if (Responses().RunEnabler(ce) && !ce.enabled) return;
      Responses().RunCommand(id);
      ShowPages();
    });
    return a;
  };
  add(CM_PREVIEWPREV, tr("Previous"));
  add(CM_PREVIEWNEXT, tr("Next"));
  bar->addSeparator();
  add(CM_PREVIEWONE, tr("One Page"))->setCheckable(true);
  add(CM_PREVIEWTWO, tr("Two Pages"))->setCheckable(true);
  bar->addSeparator();
  pageLabel_ = new QLabel(QStringLiteral("Page 1"), bar);
  pageLabel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  pageLabel_->setMinimumWidth(pageLabel_->fontMetrics().averageCharWidth() * 10);
  bar->addWidget(pageLabel_);
  bar->addSeparator();
  add(resources::CM_FILEPRINT, tr("Print"));
  bar->addSeparator();
  add(CM_PREVIEWDONE, tr("Done"));

  auto& r = Responses();
  r.OnCommand(CM_PREVIEWPREV, [this] {
    // Both ends move together, so a two-page view stays two pages wide; at page 1 nothing moves.
    if (firstPage_ > 1) --firstPage_, --lastPage_;
  });
  r.OnEnable(CM_PREVIEWPREV, [this](CommandEnabler& ce) { ce.Enable(firstPage_ != 1); });
  r.OnCommand(CM_PREVIEWNEXT, [this] {
    // Next stops once the last page shown is the last page: pages 2 and 3 of 3 stay where they
    // are.
    if (lastPage_ > 0 && lastPage_ < maxPage_) ++firstPage_, ++lastPage_;
  });
  // The empty page 0 beside the only page is no place to go on from.
  r.OnEnable(CM_PREVIEWNEXT, [this](CommandEnabler& ce) { ce.Enable(lastPage_ > 0 && lastPage_ != maxPage_); });
  r.OnCommand(CM_PREVIEWONE, [this] {
    twoPages_ = false;
    lastPage_ = firstPage_;
  });
  r.OnCommand(CM_PREVIEWTWO, [this] {
    if (twoPages_) return;
    twoPages_ = true;
    // On the last page, the pair moves back so it ends there (page 5 of 5 shows 4 and 5).
    // Otherwise the next page joins, so page 2 becomes 2 and 3.
    if (firstPage_ == maxPage_) {
      // With one page the second shows page 0, which is empty.
      if (maxPage_ >= 2) firstPage_ = maxPage_ - 1, lastPage_ = maxPage_;
      else lastPage_ = 0;
    } else {
      lastPage_ = firstPage_ + 1;
    }
  });
  // Facing pages are offered only for portrait paper, whose height is at least its width.
  r.OnEnable(CM_PREVIEWTWO, [this](CommandEnabler& ce) { ce.Enable(Portrait()); });
  r.OnCommand(resources::CM_FILEPRINT, [print] {
    if (print) print();
  });
  // Done ends the modal loop with Cancel, as closing the window does.
  r.OnCommand(CM_PREVIEWDONE, [this] { EndModal(platform::IDCANCEL); });
  ShowPages();
}

bool TApxPreviewWin::Portrait() const {
  const QRect page = printer_.pageLayout().fullRectPixels(printer_.resolution());
  return page.height() >= page.width();
}

QString TApxPreviewWin::PageText() const {
  // A range shows only when the second page is a real, different page; page 0 beside page 1 reads
  // as "Page 1".
  if (twoPages_ && lastPage_ != firstPage_ && lastPage_ > 0)
    return QStringLiteral("Page %1 - %2").arg(firstPage_).arg(lastPage_);
  return QStringLiteral("Page %1").arg(firstPage_);
}

void TApxPreviewWin::ShowPages() {
  pageLabel_->setText(PageText());
  preview_->setViewMode(twoPages_ ? QPrintPreviewWidget::FacingPagesView : QPrintPreviewWidget::SinglePageView);
  // The widget is never asked for page 0.
  preview_->setCurrentPage(std::max(firstPage_, 1));
  // Every action with a non-zero id is refreshed. Its enabler sets whether it is enabled, and One
  // Pages and Two Pages are checked by the view mode.
  for (QAction* a : findChildren<QAction*>()) {
    bool ok = false;
    int id = a->data().toInt(&ok);
    if (!ok || id == 0) continue;
    CommandEnabler ce;
    ce.id = id;
    Responses().RunEnabler(ce);
    a->setEnabled(ce.enabled);
    if (id == CM_PREVIEWONE) a->setChecked(!twoPages_);
    if (id == CM_PREVIEWTWO) a->setChecked(twoPages_);
  }
}

int TApxPreviewWin::RunModal() {
  const platform::qt::ModalRun run(*this, [this] { EndModal(platform::IDCANCEL); });
  QEventLoop loop;
  // loop_ points at this loop only while exec runs, so EndModal outside a run does nothing.
  loop_ = &loop;
  int result = loop.exec();
  loop_ = nullptr;
  return result;
}

void TApxPreviewWin::EndModal(int result) {
  if (loop_) loop_->exit(result);
}

void TApxPreviewWin::closeEvent(QCloseEvent* event) {
  EndModal(platform::IDCANCEL);
  // Ignoring the close keeps the window alive, so PreviewInPlaceOfMain can still read its geometry
  // before the preview leaves its stack frame.
  event->ignore();
}
