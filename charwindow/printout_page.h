#pragma once
// The printout page of the character window: the character as a paper sheet, one
// sheet page at a time in a scrolling view. A sheet page is drawn once into an
// image of 900 x 1000 units; scrolling and uncovering only copy that image, so
// the character's changes show when the page is selected anew or stepped. For the
// printer the same page draws each sheet page onto a paper page.
#include <QImage>

#include "charsheet/sheet_pages.h"
#include "charwindow/character_page.h"
#include "platform/qt/printable.h"

class QScrollArea;

class RGCharPrint : public RGPage, public platform::qt::PrintablePicture {
 public:
  RGCharPrint(RGCharacterMDIChild* window, int id, const QString& title);

  // Which sheet page is shown, how many there are and whether the image still holds it.
  charsheet::SheetPages& Sheet() { return sheet_; }
  // Counts the spell lines when asked or not yet counted; the number of sheet pages.
  int CountSheetPages(bool recount) { return sheet_.CountSheetPages(recount); }
  // The next sheet page, the first after the last; the caller repaints.
  void NextSheetPage() { sheet_.NextSheetPage(); }

  // The scroll range the page's size leaves to the sheet (negative when the page is
  // larger than a sheet page), kept as the last vertical range.
  void UpdateScrollRange();
  int LastScrollRange() const { return lastScrollRange_; }
  QScrollArea* Scroller() const { return scroller_; }
  QWidget* SheetView() const { return view_; }
  // The image of the sheet page last drawn for the screen.
  const QImage& SheetImage() const { return image_; }
  // How often a sheet page was drawn for the screen (copies of the image not counted).
  int ScreenDrawings() const { return screenDrawings_; }

  // Paints the screen view: a copy of the image while it is valid, else a new drawing.
  void PaintSheet(QPainter& painter);

  // ---- What the window asks ----
  // Selected anew: the sheet is drawn again and its spell lines counted again.
  void EnterPage(PageEntry how) override;
  void TurnSheetPage() override;

  // ---- Printing: sheet page `pageNumber` (from 1; -1 prints the first) on a paper page ----
  QSize PrintSize() const override;
  void PaintForPrint(QPainter& painter, const QRect& page) override;
  int PrintPageCount() override { return CountSheetPages(false); }
  void PaintPrintPage(QPainter& painter, const QRect& page, int pageNumber) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The character window shows this page.
  bool IsCurrentPage() const;
  // Draws sheet page SheetPage over the whole of the canvas the painter is set to.
  void DrawCurrentSheetPage(QPainter& painter);

  charsheet::SheetPages sheet_;
  QScrollArea* scroller_ = nullptr;
  QWidget* view_ = nullptr;
  QImage image_;
  int lastScrollRange_ = -1;
  int screenDrawings_ = 0;
};
