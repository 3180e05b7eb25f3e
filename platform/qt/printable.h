#pragma once
// A window that prints a picture of its own rather than what it shows on the
// screen: the printout asks it for the picture's size and lets it paint the
// picture scaled into the page.
class QPainter;
class QRect;
class QSize;

namespace platform::qt {

class PrintablePicture {
 public:
  virtual ~PrintablePicture() = default;
  // The picture's size in its own units.
  virtual QSize PrintSize() const = 0;
  // Paints the picture into `page` (device units of the painter), keeping its shape.
  virtual void PaintForPrint(QPainter& painter, const QRect& page) = 0;
  // A picture of several pages: how many, and page `pageNumber` (from 1) painted as above.
  virtual int PrintPageCount() { return 1; }
  virtual void PaintPrintPage(QPainter& painter, const QRect& page, int pageNumber) {
    (void)pageNumber;
    PaintForPrint(painter, page);
  }
};

}  // namespace platform::qt
