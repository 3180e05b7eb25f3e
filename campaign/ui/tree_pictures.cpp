/*
 * Draws the editor tree's pictures with QPainter instead of loading them. A table of small drawing
 * functions, one per image number, each paints its picture in a 15 by 14 cell. TreeImageStrip runs
 * each function once, side by side, into one transparent ARGB strip that is kept for the rest of
 * the process. TreeImage cuts one cell out of that strip, and TreeItemIcon builds and caches a
 * QIcon for each pair of normal and selected image numbers. Helper routines draw the outlined
 * polygons, folders, sheets, coins, heads, stars, books and tools that several pictures share.
 */
#include "campaign/ui/tree_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <utility>

#include "controls/picture_palette.h"

namespace {

using namespace controls::palette;

// Draws the outline with the palette's ink pen and fills it in one call. Coordinates in these
// pictures mostly end in .5, so that antialiased lines of width 1 fall on pixel centres and stay
// sharp.
void Shape(QPainter& p, const QPolygonF& outline, const QColor& fill) {
  p.setPen(Ink());
  p.setBrush(fill);
  p.drawPolygon(outline);
}

// The front colour can be changed; the notes folder passes a light blue. The line in the back
// colour at y 6.5 runs across the front.
void ClosedFolder(QPainter& p, const QColor& front = kFolder) {
  Shape(p, QPolygonF({{1.5, 12.5}, {1.5, 3.5}, {5.5, 3.5}, {6.5, 4.5}, {13.5, 4.5}, {13.5, 12.5}}), front);
  p.setPen(Ink(1.0, kFolderBack));
  p.drawLine(QPointF(2.5, 6.5), QPointF(12.5, 6.5));
}

// The back panel is drawn first, then the slanted front, so the front covers the lower part of the
// back.
void OpenFolder(QPainter& p) {
  Shape(p, QPolygonF({{1.5, 12.5}, {1.5, 3.5}, {5.5, 3.5}, {6.5, 4.5}, {12.5, 4.5}, {12.5, 6.5}}), kFolderBack);
  Shape(p, QPolygonF({{1.5, 12.5}, {3.5, 6.5}, {14.5, 6.5}, {12.5, 12.5}}), kFolder);
}

// A paper sheet whose top right corner is cut off by 3 pixels, with up to lines rules 2 pixels
// apart that start 3.5 below the top.
void Sheet(QPainter& p, const QRectF& r, int lines) {
  Shape(p, QPolygonF({r.topLeft(), {r.right() - 3, r.top()}, {r.right(), r.top() + 3}, r.bottomRight(),
                      r.bottomLeft()}),
        kPaper);
  p.setPen(QPen(kTextLine, 1.0));
  for (int i = 0; i < lines; ++i) {
    const double y = r.top() + 3.5 + 2.0 * i;
    // Rules that would come within 1 pixel of the bottom are dropped. For the scroll's sheet (top
    // 2.5, bottom 12.5) the four rules fall at y 6, 8, 10 and 12; 12 is past 11.5, so only three
    // are drawn.
    if (y > r.bottom() - 1) break;
    p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
  }
}

void Coin(QPainter& p, double x, double y) {
  p.setPen(Ink(1.0, kGoldDark));
  p.setBrush(kGold);
  p.drawEllipse(QRectF(x, y, 6, 4));
}

// The body is the upper half of an ellipse 7 wide and 8 high, starting 3 below y. The face is a
// circle 4 across, centred on x with its top at y. It is drawn after the body, so it covers the
// body's top by 1 pixel.
void Head(QPainter& p, double x, double y, const QColor& face, const QColor& body) {
  p.setPen(Ink());
  p.setBrush(body);
  p.drawChord(QRectF(x - 3.5, y + 3, 7, 8), 0, 180 * 16);
  p.setBrush(face);
  p.drawEllipse(QRectF(x - 2, y, 4, 4));
}

void Star(QPainter& p, QPointF c, double outer, double inner, const QColor& fill) {
  QPolygonF star;
  // Ten points alternate the outer and inner radius, 36 degrees apart. The first point is at -90
  // degrees, which is straight up because y grows downward. For the feats star, radius 6.5 around
  // (7.5, 7.5) puts the top point at (7.5, 1).
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 ? inner : outer;
    const double a = -90.0 + 36.0 * i;
    star << c + QPointF(r * std::cos(a * 3.14159265 / 180.0), r * std::sin(a * 3.14159265 / 180.0));
  }
  Shape(p, star, fill);
}

void Book(QPainter& p, bool open) {
  // The closed book is a purple cover with two gold lines. The open book is two paper pages that
  // meet at x 7.5, each tilted 1 pixel, with a purple line on each page.
  if (!open) {
    Shape(p, QPolygonF({{3.5, 1.5}, {12.5, 1.5}, {12.5, 12.5}, {3.5, 12.5}}), kPurple);
    p.setPen(Ink(1.0, kGold));
    p.drawLine(QPointF(5.5, 4.5), QPointF(10.5, 4.5));
    p.drawLine(QPointF(5.5, 6.5), QPointF(9.5, 6.5));
    return;
  }
  Shape(p, QPolygonF({{0.5, 3.5}, {7.5, 4.5}, {7.5, 12.5}, {0.5, 11.5}}), kPaper);
  Shape(p, QPolygonF({{7.5, 4.5}, {14.5, 3.5}, {14.5, 11.5}, {7.5, 12.5}}), kPaper);
  p.setPen(QPen(kPurple, 1.0));
  p.drawLine(QPointF(2.5, 6.5), QPointF(5.5, 7));
  p.drawLine(QPointF(9.5, 7), QPointF(12.5, 6.5));
}

void Tools(QPainter& p, const QColor& handle) {
  // The handle is stroked twice along the same line: a wide ink pen first, then a narrower pen in
  // the handle colour, which leaves an outlined stroke. The head is a steel circle with a white
  // inner circle.
  p.setPen(Ink(2.5));
  p.drawLine(QPointF(3, 12), QPointF(10, 5));
  p.setPen(Ink(1.5, handle));
  p.drawLine(QPointF(3, 12), QPointF(10, 5));
  p.setPen(Ink());
  p.setBrush(kSteel);
  p.drawEllipse(QRectF(8.5, 1.5, 5, 5));
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(10.5, 2.5, 2, 2));
}

using Painter = std::function<void(QPainter&)>;

// The pictures by image number; the numbers are those the tree's items carry.
const std::array<Painter, kTreeImageCount>& Pictures() {
  // A function-local static, built on first use and shared by all later calls. The position in the
  // list is the image number, so inserting an entry shifts each later picture to a new number. A
  // list shorter than kTreeImageCount would leave empty functions, which throw
  // std::bad_function_call when TreeImageStrip calls them.
  static const std::array<Painter, kTreeImageCount> pictures = {
      // 0, 1: a closed and an open folder (dungeons)
      [](QPainter& p) { ClosedFolder(p); },
      [](QPainter& p) { OpenFolder(p); },
      // 2: a door
      [](QPainter& p) {
        Shape(p, QPolygonF({{3.5, 13.5}, {3.5, 2.5}, {11.5, 2.5}, {11.5, 13.5}}), kWood);
        p.setPen(Ink(1.0, kGold));
        // The single gold point on the door is the knob.
        p.drawPoint(QPointF(9.5, 8.5));
      },
      // 3: a scroll
      [](QPainter& p) {
        Sheet(p, QRectF(3.5, 2.5, 8, 10), 4);
        p.setPen(Ink());
        p.setBrush(kPaper);
        // The rolled top edge is drawn after the sheet, so it covers the sheet's top.
        p.drawEllipse(QRectF(1.5, 1.5, 11, 2));
      },
      // 4: a map
      [](QPainter& p) {
        // The zig-zag top and bottom edges make a folded map; the dotted red line runs across it.
        Shape(p, QPolygonF({{1.5, 3.5}, {5.5, 1.5}, {9.5, 3.5}, {13.5, 1.5}, {13.5, 10.5}, {9.5, 12.5}, {5.5, 10.5},
                            {1.5, 12.5}}),
              QColor(230, 220, 170));
        p.setPen(QPen(kRed, 1.0, Qt::DotLine));
        p.drawLine(QPointF(3, 9), QPointF(11, 5));
      },
      // 5: a trap: spiked jaws
      [](QPainter& p) {
        // Three spikes, each 4 wide, share their base corners along y 11.5, and a red line runs
        // under them.
        Shape(p, QPolygonF({{1.5, 11.5}, {3.5, 5.5}, {5.5, 11.5}, {7.5, 5.5}, {9.5, 11.5}, {11.5, 5.5}, {13.5, 11.5}}),
              kSteel);
        p.setPen(Ink(1.5, kRed));
        p.drawLine(QPointF(1, 12.5), QPointF(14, 12.5));
      },
      // 6: a creature's head with horns
      [](QPainter& p) {
        p.setPen(Ink());
        p.setBrush(kGreen);
        p.drawEllipse(QRectF(3.5, 3.5, 8, 9));
        // The horns are drawn after the head, so they cover its outline where they overlap.
        Shape(p, QPolygonF({{4.5, 5.5}, {2.5, 1.5}, {6.5, 4}}), Qt::white);
        Shape(p, QPolygonF({{10.5, 5.5}, {12.5, 1.5}, {8.5, 4}}), Qt::white);
        p.setPen(Ink(1.0, kRed));
        p.drawPoint(QPointF(6, 7));
        p.drawPoint(QPointF(9, 7));
      },
      // 7: treasure: a stack of coins
      [](QPainter& p) {
        // Three coins are stacked 3 apart upward, at y 9.5, 6.5 and 3.5, and the middle one is
        // moved 1 to the right. Each coin is 4 high, so they overlap by 1. The fourth coin lies
        // beside the stack.
        for (int i = 0; i < 3; ++i) Coin(p, 2.5 + (i % 2), 9.5 - 3.0 * i);
        Coin(p, 8.5, 9.5);
      },
      // 8: adventures: two crossed swords
      [](QPainter& p) {
        // Each blade is drawn twice, a wide ink pen and then a narrow steel pen, for an outlined
        // blade. flip swaps the x ends, so the two blades cross at the middle.
        for (int flip : {0, 1}) {
          const double x0 = flip ? 13 : 2;
          const double x1 = flip ? 2 : 13;
          p.setPen(Ink(2.5));
          p.drawLine(QPointF(x0, 1.5), QPointF(x1, 12.5));
          p.setPen(Ink(1.0, kSteel));
          p.drawLine(QPointF(x0, 1.5), QPointF(x1, 12.5));
        }
        // The two short wooden strokes at the lower ends are the grips.
        p.setPen(Ink(1.5, kWood));
        p.drawLine(QPointF(3, 10), QPointF(5, 12));
        p.drawLine(QPointF(12, 10), QPointF(10, 12));
      },
      // 9, 10: a closed and an open spell book (magic, affects)
      [](QPainter& p) { Book(p, false); },
      [](QPainter& p) { Book(p, true); },
      // 11: a key
      [](QPainter& p) {
        p.setPen(Ink());
        p.setBrush(kGold);
        p.drawEllipse(QRectF(1.5, 4.5, 5, 5));
        p.setPen(Ink(1.5, kGoldDark));
        p.drawLine(QPointF(6.5, 7), QPointF(13.5, 7));
        p.drawLine(QPointF(12, 7), QPointF(12, 10));
      },
      // 12: a list with bullets (groups and lists)
      [](QPainter& p) {
        Shape(p, QPolygonF({{2.5, 1.5}, {12.5, 1.5}, {12.5, 12.5}, {2.5, 12.5}}), kPaper);
        // Three rows 3 apart, at y 4, 7 and 10, each with a blue bullet and a grey rule.
        for (int i = 0; i < 3; ++i) {
          p.setPen(Ink(1.5, kBlue));
          p.drawPoint(QPointF(4.5, 4 + 3 * i));
          p.setPen(QPen(kTextLine, 1.0));
          p.drawLine(QPointF(6.5, 4 + 3 * i), QPointF(10.5, 4 + 3 * i));
        }
      },
      // 13, 14: skills: a tool, and the same lit when selected
      [](QPainter& p) { Tools(p, kWood); },
      [](QPainter& p) {
        // The selected picture puts the same tool over a pale yellow disc drawn without outline,
        // so it stands out from image 13.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 240, 150));
        p.drawEllipse(QRectF(0.5, 0.5, 14, 13));
        Tools(p, kRed);
      },
      // 15: classes: a helmet
      [](QPainter& p) {
        // The helmet's outline has a notch from x 5.5 to 9.5 at the bottom, and a red plume line
        // sits on top.
        Shape(p, QPolygonF({{2.5, 12.5}, {2.5, 6.5}, {4.5, 2.5}, {10.5, 2.5}, {12.5, 6.5}, {12.5, 12.5}, {9.5, 12.5},
                            {9.5, 8.5}, {5.5, 8.5}, {5.5, 12.5}}),
              kSteel);
        p.setPen(Ink(1.0, kRed));
        p.drawLine(QPointF(7.5, 0.5), QPointF(7.5, 2.5));
      },
      // 16: feats and features: a star
      [](QPainter& p) { Star(p, QPointF(7.5, 7.5), 6.5, 2.8, kGold); },
      // 17: a gem
      [](QPainter& p) {
        Shape(p, QPolygonF({{2.5, 5.5}, {5.5, 2.5}, {9.5, 2.5}, {12.5, 5.5}, {7.5, 12.5}}), QColor(90, 190, 220));
        // The white line across the gem at y 5.5 follows its upper facet edge.
        p.setPen(QPen(Qt::white, 1.0));
        p.drawLine(QPointF(4, 5.5), QPointF(11, 5.5));
      },
      // 18: a potion
      [](QPainter& p) {
        p.setPen(Ink());
        p.setBrush(kRed);
        p.drawEllipse(QRectF(3.5, 5.5, 8, 8));
        // The neck is drawn after the flask in sky blue and meets the flask's top at y 5.5.
        Shape(p, QPolygonF({{6.5, 1.5}, {8.5, 1.5}, {8.5, 5.5}, {6.5, 5.5}}), kSky);
      },
      // 19: a sword
      [](QPainter& p) {
        p.setPen(Ink(2.5));
        p.drawLine(QPointF(3, 12), QPointF(12, 3));
        p.setPen(Ink(1.0, kSteel));
        p.drawLine(QPointF(3, 12), QPointF(12, 3));
        // The short gold stroke across the blade near its lower end is the crossguard.
        p.setPen(Ink(1.5, kGoldDark));
        p.drawLine(QPointF(2, 8), QPointF(6, 12));
      },
      // 20: people: two heads (races, demographics, communities)
      [](QPainter& p) {
        // The second head is 5 to the right and 1 lower. Its body covers 2 pixels of the first
        // one's shoulder.
        Head(p, 5, 2, kSkin, kBlue);
        Head(p, 10, 3, QColor(200, 150, 110), kGreen);
      },
      // 21: gear: a backpack
      [](QPainter& p) {
        p.setPen(Ink());
        p.setBrush(kWood);
        p.drawRoundedRect(QRectF(3.5, 3.5, 8, 9), 2, 2);
        p.setBrush(QColor(180, 120, 60));
        p.drawRect(QRectF(4.5, 7.5, 6, 3));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(5.5, 0.5, 4, 5), 0, 180 * 16);
      },
      // 22: domains and deities: a sun
      [](QPainter& p) {
        p.setPen(Ink(1.0, kGoldDark));
        // Eight rays 45 degrees apart run from radius 4.5 to 6.5 about (7.5, 7). They start just
        // outside the gold disc of radius 3.5, which is drawn next.
        for (int i = 0; i < 8; ++i) {
          const double a = i * 3.14159265 / 4.0;
          p.drawLine(QPointF(7.5 + 4.5 * std::cos(a), 7 + 4.5 * std::sin(a)),
                     QPointF(7.5 + 6.5 * std::cos(a), 7 + 6.5 * std::sin(a)));
        }
        p.setPen(Ink());
        p.setBrush(kGold);
        p.drawEllipse(QRectF(4, 3.5, 7, 7));
      },
      // 23: weather: a cloud before the sun
      [](QPainter& p) {
        p.setPen(Ink());
        p.setBrush(kGold);
        p.drawEllipse(QRectF(7.5, 1.5, 6, 6));
        p.setBrush(Qt::white);
        QPainterPath cloud;
        cloud.addEllipse(QRectF(1.5, 6.5, 6, 5));
        cloud.addEllipse(QRectF(4.5, 4.5, 6, 6));
        cloud.addEllipse(QRectF(7.5, 7.5, 6, 5));
        // simplified() merges the three overlapping ellipses into one outline, so the pen draws
        // only the cloud's outer edge and not the circles inside it.
        p.drawPath(cloud.simplified());
      },
      // 24: languages and word lists: a speech bubble
      [](QPainter& p) {
        p.setPen(Ink());
        p.setBrush(kSky);
        QPainterPath bubble;
        bubble.addRoundedRect(QRectF(1.5, 1.5, 12, 8), 3, 3);
        bubble.addPolygon(QPolygonF({{4, 9}, {4, 13}, {8, 9}}));
        // As with the cloud, simplified() joins the rounded box and its tail so that no outline
        // shows where they meet.
        p.drawPath(bubble.simplified());
        p.setPen(QPen(kInk, 1.0));
        p.drawLine(QPointF(4, 5.5), QPointF(11, 5.5));
      },
      // 25: a notes folder: a folder with a sheet in it
      [](QPainter& p) {
        // Reuses the closed folder with another front colour and puts a sheet with two rules over
        // it.
        ClosedFolder(p, QColor(150, 190, 240));
        Sheet(p, QRectF(5.5, 1.5, 7, 8), 2);
      },
      // 26: a note: a sheet with lines
      [](QPainter& p) { Sheet(p, QRectF(2.5, 0.5, 10, 13), 5); },
      // 27: the campaign: a tower with a flag
      [](QPainter& p) {
        // The outline steps up and down along the top for the battlements.
        Shape(p, QPolygonF({{3.5, 13.5}, {3.5, 5.5}, {2.5, 5.5}, {2.5, 3.5}, {4.5, 3.5}, {4.5, 4.5}, {6.5, 4.5},
                            {6.5, 3.5}, {8.5, 3.5}, {8.5, 4.5}, {10.5, 4.5}, {10.5, 3.5}, {12.5, 3.5}, {12.5, 5.5},
                            {11.5, 5.5}, {11.5, 13.5}}),
              kSteel);
        p.setPen(Ink());
        p.drawLine(QPointF(7.5, 3.5), QPointF(7.5, 0.5));
        Shape(p, QPolygonF({{7.5, 0.5}, {11.5, 1.5}, {7.5, 2.5}}), kRed);
        p.setBrush(kInk);
        // The dark rectangle at the bottom of the tower is its door.
        p.drawRect(QRectF(6.5, 9.5, 2, 4));
      },
      // 28: tables and charts: a grid
      [](QPainter& p) {
        Shape(p, QPolygonF({{1.5, 2.5}, {13.5, 2.5}, {13.5, 12.5}, {1.5, 12.5}}), kPaper);
        p.setPen(QPen(kBlue, 1.0));
        p.drawLine(QPointF(1.5, 5.5), QPointF(13.5, 5.5));
        p.drawLine(QPointF(1.5, 8.5), QPointF(13.5, 8.5));
        p.drawLine(QPointF(5.5, 2.5), QPointF(5.5, 12.5));
        p.drawLine(QPointF(9.5, 2.5), QPointF(9.5, 12.5));
      },
      // 29: a die
      [](QPainter& p) {
        // A hexagon with three white lines meeting at its centre, like the visible edges of a
        // cube.
        Shape(p, QPolygonF({{7.5, 0.5}, {13.5, 4}, {13.5, 10.5}, {7.5, 13.5}, {1.5, 10.5}, {1.5, 4}}),
              QColor(230, 60, 60));
        p.setPen(QPen(Qt::white, 1.0));
        p.drawLine(QPointF(1.5, 4), QPointF(7.5, 7.5));
        p.drawLine(QPointF(13.5, 4), QPointF(7.5, 7.5));
        p.drawLine(QPointF(7.5, 7.5), QPointF(7.5, 13.5));
      },
  };
  return pictures;
}

}  // namespace

const QImage& TreeImageStrip() {
  // Drawn once on the first call, because C++ initializes a function static only once, and
  // returned by reference after that.
  static const QImage strip = [] {
    QImage image(kTreeImageCount * kTreeImageWidth, kTreeImageHeight, QImage::Format_ARGB32);
    // A new QImage's pixels are undefined, so it is filled transparent first; parts of a cell that
    // no picture paints stay see-through.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < kTreeImageCount; ++i) {
      // Each picture draws in its own coordinates from 0 to 15. translate moves it to cell i (x 45
      // for image 3), and the clip, set before the translate in strip coordinates, keeps strokes
      // that stray past the cell out of its neighbours. save and restore undo both, along with any
      // pen or brush the picture leaves set.
      p.save();
      p.setClipRect(i * kTreeImageWidth, 0, kTreeImageWidth, kTreeImageHeight);
      p.translate(i * kTreeImageWidth, 0);
      Pictures()[static_cast<std::size_t>(i)](p);
      p.restore();
    }
    return image;
  }();
  return strip;
}

QImage TreeImage(int index) {
  // Numbers outside the strip give a null image, which TreeItemIcon leaves out of the icon.
  if (index < 0 || index >= kTreeImageCount) return {};
  // Returns a separate image of one cell; index 2 copies columns 30 to 44.
  return TreeImageStrip().copy(index * kTreeImageWidth, 0, kTreeImageWidth, kTreeImageHeight);
}

QIcon TreeItemIcon(int image, int selectedImage) {
  // Kept to the end of the process: pixmaps must not outlive the application object's end.
  static auto* made = new std::map<std::pair<int, int>, QIcon>;
  // try_emplace adds a default icon only for a pair not seen before. For a known pair, inserted is
  // false and the cached icon is returned unchanged. A pair with both numbers out of range is also
  // cached, as an empty icon.
  auto [it, inserted] = made->try_emplace({image, selectedImage});
  if (inserted) {
    const QImage normal = TreeImage(image);
    const QImage selected = TreeImage(selectedImage);
    // The selected image is given the Selected mode. When image and selectedImage are equal, both
    // modes show the same picture.
    if (!normal.isNull()) it->second.addPixmap(QPixmap::fromImage(normal), QIcon::Normal);
    if (!selected.isNull()) it->second.addPixmap(QPixmap::fromImage(selected), QIcon::Selected);
  }
  return it->second;
}
