#include "charwindow/printout_page.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <string>

#include "character/character.h"
#include "charwindow/character_ids.h"
#include "charwindow/character_window.h"
#include "platform/qt/painter_canvas.h"
#include "platform/ui_services.h"

namespace {

using charsheet::kSheetPageHeight;
using charsheet::kSheetWidth;

void PrintoutPageMessage(const char* text) { platform::Ui().MessageBox(text, "Vellumar", platform::MB_OK); }

// The sheet page itself inside the scroll area: a 900 x 1000 surface the page paints.
class PrintoutSheetView : public QWidget {
 public:
  PrintoutSheetView(RGCharPrint* page, QWidget* parent) : QWidget(parent), page_(page) {
    setObjectName(QStringLiteral("SheetView"));
    setFixedSize(kSheetWidth, kSheetPageHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    page_->PaintSheet(painter);
  }

 private:
  RGCharPrint* page_;
};

}  // namespace

RGCharPrint::RGCharPrint(RGCharacterMDIChild* window, int id, const QString& title)
    : RGPage(window, id, title), sheet_(*window->GetCharacter()) {
  scroller_ = new QScrollArea(this);
  scroller_->setObjectName(QStringLiteral("SheetScroller"));
  scroller_->setFrameShape(QFrame::NoFrame);
  scroller_->setBackgroundRole(QPalette::Window);
  view_ = new PrintoutSheetView(this, scroller_);
  scroller_->setWidget(view_);
  // One unit a step, as the sheet's own units.
  scroller_->verticalScrollBar()->setSingleStep(1);
  scroller_->horizontalScrollBar()->setSingleStep(1);
  scroller_->setGeometry(rect());
  UpdateScrollRange();
}

bool RGCharPrint::IsCurrentPage() const {
  const RGCharacterMDIChild* window = GetCharacterWindow();
  return window && window->CurrentPage() == Id();
}

void RGCharPrint::UpdateScrollRange() {
  // The scroll area keeps its bars to what lies outside its view; a page larger
  // than the sheet leaves them nothing to scroll.
  lastScrollRange_ = kSheetPageHeight - height();
}

void RGCharPrint::resizeEvent(QResizeEvent* event) {
  RGPage::resizeEvent(event);
  scroller_->setGeometry(rect());
  if (IsCurrentPage()) UpdateScrollRange();
}

void RGCharPrint::DrawCurrentSheetPage(QPainter& painter) {
  painter.fillRect(QRect(0, 0, kSheetWidth, kSheetPageHeight), Qt::white);
  platform::qt::PainterCanvas canvas(painter);
  sheet_.DrawSheetPage(canvas);
}

void RGCharPrint::PaintSheet(QPainter& painter) {
  if (!IsCurrentPage()) {
    painter.fillRect(view_->rect(), Qt::white);
    return;
  }
  sheet_.PrepareToDraw();
  if (sheet_.BitmapValid && !image_.isNull()) {
    painter.drawImage(0, 0, image_);
    return;
  }
  QImage image(kSheetWidth, kSheetPageHeight, QImage::Format_RGB32);
  if (image.isNull()) {
    PrintoutPageMessage("Null bitmap.");
    return;
  }
  image_ = std::move(image);
  UpdateScrollRange();
  {
    QPainter onImage(&image_);
    DrawCurrentSheetPage(onImage);
  }
  ++screenDrawings_;
  if (!painter.isActive()) PrintoutPageMessage("Could not blit BitMap");
  else painter.drawImage(0, 0, image_);
  sheet_.BitmapValid = true;
}

void RGCharPrint::EnterPage(PageEntry) {
  sheet_.BitmapValid = false;
  CountSheetPages(true);
  UpdateScrollRange();
  view_->update();
}

void RGCharPrint::TurnSheetPage() {
  NextSheetPage();
  view_->update();
}

QSize RGCharPrint::PrintSize() const { return {kSheetWidth, kSheetPageHeight}; }

void RGCharPrint::PaintForPrint(QPainter& painter, const QRect& page) { PaintPrintPage(painter, page, 1); }

void RGCharPrint::PaintPrintPage(QPainter& painter, const QRect& page, int pageNumber) {
  sheet_.BitmapValid = false;
  character* c = GetCharacter();
  RGCharacterMDIChild* window = GetCharacterWindow();
  if (c && window) {
    const std::string caption = "Character '" + c->Name + "'";
    window->SetCaption(caption);
    setWindowTitle(QString::fromStdString(caption));
  }
  sheet_.PrepareToDraw();
  // The print dialog's "no page" stands for the first.
  sheet_.SheetPage = std::max(pageNumber, 1) - 1;
  if (!painter.isActive() || page.width() <= 0 || page.height() <= 0) {
    PrintoutPageMessage("Could not send BitMap to Printer");
    return;
  }
  // The sheet is drawn on the paper itself, scaled to it keeping its shape, so
  // that its text stays text and its lines stay sharp at the printer's resolution.
  painter.save();
  platform::qt::FitUnitsToArea(painter, page, kSheetWidth, kSheetPageHeight);
  DrawCurrentSheetPage(painter);
  painter.restore();
}
