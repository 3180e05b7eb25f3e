#pragma once
// Printing what a window shows: a printout that paints the window scaled to the
// page (the window itself keeps its size), and the preview window that shows
// such pages with its own small tool bar, run modally in place of the main window.
#include <QMainWindow>
#include <functional>
#include <string>

#include "platform/qt/response_table.h"
#include "platform/ui_services.h"

class QLabel;
class QPainter;
class QPrinter;
class QPrintPreviewWidget;
class QTextDocument;

// Commands of the preview's tool bar.
enum : int {
  CM_PREVIEWPREV = 24500,
  CM_PREVIEWNEXT = 24501,
  CM_PREVIEWONE = 24502,
  CM_PREVIEWTWO = 24503,
  IDC_PREVIEWPAGE = 24504,
  CM_PREVIEWDONE = 24505,
};

class TApxPrintout {
 public:
  TApxPrintout(QPrinter& printer, std::string title, QWidget* window, bool scale);

  const std::string& Title() const { return title_; }
  // The page range the print dialog offers: from page 1.
  void GetDialogInfo(int& minPage, int& maxPage, int& selFrom, int& selTo) const;
  // The pages of the window's picture: a printable picture's own count, else 1.
  int PageCount() const;
  // Pages between the printer's first and last page (every page for none), both included.
  bool HasPage(int page) const;
  // Paints the window (a printable picture: its page) into the page through a painter transform.
  void PrintPage(QPainter& painter, int page);
  // Prints every page in the printer's range onto it; false when the printer failed.
  bool Print();

 private:
  QPrinter& printer_;
  std::string title_;
  QWidget* window_;
  bool scale_;
};

// Shows the print dialog, offering a PDF file named after `title` in the Exports
// folder, and sets the printer from the answer; false on Cancel. A PDF file
// another window has open is refused, and one that exists is replaced only when
// the user says so.
bool RunPrintDialog(QPrinter& printer, platform::PrintDialogData& data, const std::string& title);

// Previews every page of the window's picture (a printout titled "Print
// Preview", scaled) modally in place of the main window, which afterwards takes
// the preview's place, maximised. `print` is what the preview's Print button does.
void PreviewInPlaceOfMain(QWidget* main, QPrinter& printer, QWidget* window, std::function<void()> print);

class TApxPreviewWin : public QMainWindow, public platform::qt::CommandTarget {
  Q_OBJECT
 public:
  // `paint` draws the previewed pages onto the printer it is given; `print` is
  // what the tool bar's Print button does. A `maxPage` of 0 counts the pages painted.
  TApxPreviewWin(QWidget* parent, QPrinter& printer, std::function<void(QPrinter*)> paint,
                 std::function<void()> print, const QString& title, int maxPage = 1);

  // Runs until Done or Close; the result is Cancel (2).
  int RunModal();
  void EndModal(int result);

  int FirstPage() const { return firstPage_; }
  int LastPage() const { return lastPage_; }
  bool TwoPages() const { return twoPages_; }
  QString PageText() const;
  QPrintPreviewWidget* Preview() const { return preview_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowPages();
  bool Portrait() const;
  QPrinter& printer_;
  QPrintPreviewWidget* preview_;
  QLabel* pageLabel_;
  int firstPage_ = 1;
  int lastPage_ = 1;
  int maxPage_ = 1;
  bool countPages_ = false;
  bool twoPages_ = false;
  class QEventLoop* loop_ = nullptr;
};
