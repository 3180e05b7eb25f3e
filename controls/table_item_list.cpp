/*
 * Runs a scrolling list of table rows. Each RGTableItem shows a number and a text with up and down
 * arrows and three picture buttons, whose pictures come from shared strips; a button's command
 * reaches the item, which reports to its RGTableControl through EvTableRow, and the control passes
 * each report to its own parent. The control keeps rows_ as every row widget made so far and
 * lastRow_ as the index of the last row in use: rows past it are hidden and reused by AddRow, and
 * UpdateScrollRange sizes the scrolled area from lastRow_.
 */
#include "controls/table_item_list.h"

#include <QPainter>
#include <QPolygon>
#include <QScrollBar>
#include <algorithm>

#include "controls/bitmap_drawing.h"
#include "controls/buttons.h"
#include "controls/control_look.h"
#include "controls/control_messages.h"
#include "platform/qt/command_router.h"

namespace controls {
namespace {

constexpr QRgb kTableFrameColour = qRgb(255, 255, 0);
constexpr int kTableArrowWidth = 15;
constexpr int kTableArrowHeight = 12;
constexpr int kTablePictureSide = 20;

// Frames (released, pressed, disabled) of the up arrow, then of the down arrow.
QImage TableArrowStrip() {
  // Six 15 by 12 frames side by side: frame (arrow * 3 + state) starts at that number times 15, so
  // the pressed down arrow starts at 60.
  QImage strip(kTableArrowWidth * 6, kTableArrowHeight, QImage::Format_RGB32);
  strip.fill(TransparentColor());
  QPainter painter(&strip);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QColor colours[] = {QColor(40, 60, 140), QColor(200, 40, 40), QColor(150, 150, 150)};
  for (int arrow = 0; arrow < 2; ++arrow) {
    for (int state = 0; state < 3; ++state) {
      const int x = (arrow * 3 + state) * kTableArrowWidth;
      const QPolygon up{{QPoint(x + 2, 9), QPoint(x + 12, 9), QPoint(x + 7, 3)}};
      const QPolygon down{{QPoint(x + 2, 3), QPoint(x + 12, 3), QPoint(x + 7, 9)}};
      painter.setPen(colours[state]);
      painter.setBrush(colours[state]);
      painter.drawPolygon(arrow == 0 ? up : down);
    }
  }
  return strip;
}

// Frames (released, pressed, disabled) of a die, a cross and a magnifier: roll,
// remove and choose anew.
QImage TablePictureStrip() {
  QImage strip(kTablePictureSide * 9, kTablePictureSide, QImage::Format_RGB32);
  strip.fill(TransparentColor());
  QPainter painter(&strip);
  const QColor ink[] = {QColor(20, 20, 20), QColor(200, 40, 40), QColor(150, 150, 150)};
  for (int picture = 0; picture < 3; ++picture) {
    for (int state = 0; state < 3; ++state) {
      const int x = (picture * 3 + state) * kTablePictureSide;
      // The pressed frame is drawn one pixel down and to the right.
      const int shift = state == 1 ? 1 : 0;
      painter.setPen(QPen(ink[state], 2));
      switch (picture) {
        case 0: {  // a die showing five
          painter.setPen(QPen(ink[state], 1));
          painter.setBrush(QColor(250, 250, 250));
          painter.drawRoundedRect(x + 2 + shift, 2 + shift, 15, 15, 3, 3);
          painter.setPen(Qt::NoPen);
          painter.setBrush(ink[state]);
          const QPoint pips[] = {{6, 6}, {13, 6}, {6, 13}, {13, 13}, {10, 10}};
          for (QPoint pip : pips) painter.drawEllipse(QRect(x + pip.x() - 1 + shift, pip.y() - 1 + shift, 3, 3));
          break;
        }
        case 1:  // a cross
          painter.drawLine(x + 4 + shift, 4 + shift, x + 15 + shift, 15 + shift);
          painter.drawLine(x + 15 + shift, 4 + shift, x + 4 + shift, 15 + shift);
          break;
        default:  // a magnifier
          painter.setBrush(Qt::NoBrush);
          painter.drawEllipse(QPoint(x + 8 + shift, 8 + shift), 5, 5);
          painter.drawLine(x + 12 + shift, 12 + shift, x + 17 + shift, 17 + shift);
          break;
      }
    }
  }
  return strip;
}

}  // namespace

RGTableItem::RGTableItem(QWidget* parent, RGTableControl* control, int id, const QString& text, int x, int y)
    : QWidget(parent), control_(control), text_(text.left(kTextLimit)) {
  SetControlId(this, id);
  setGeometry(x, y, kWidth, kHeight);
  setAutoFillBackground(true);
  QPalette look = palette();
  look.setColor(QPalette::Window, Qt::black);
  setPalette(look);
  // Built at the first item and shared by every item after.
  static const QImage arrows = TableArrowStrip();
  static const QImage pictures = TablePictureStrip();
  // The arrows sit between the number box (0 to 39) and the text box (65 to 274); each button
  // starts at its picture's first frame: 0 and 3 for the arrows, 0, 3 and 6 for the pictures.
  new RGGraphicButton(this, kUpId, QStringLiteral("Up"), 41, 1, kTableArrowWidth, kTableArrowHeight, arrows, 0);
  new RGGraphicButton(this, kDownId, QStringLiteral("Down"), 41, 13, kTableArrowWidth, kTableArrowHeight, arrows, 3);
  new RGGraphicButton(this, kRandom1Id, QStringLiteral("Random"), 280, 1, kTablePictureSide, kTablePictureSide,
                      pictures, 0);
  new RGGraphicButton(this, kRandom2Id, QStringLiteral("Random"), 300, 1, kTablePictureSide, kTablePictureSide,
                      pictures, 3);
  new RGGraphicButton(this, kRandom3Id, QStringLiteral("Random"), 320, 1, kTablePictureSide, kTablePictureSide,
                      pictures, 6);
  // Each button's command, routed by its id, reaches the item; the three pictures report only
  // their own action code, with nothing in the high bits.
  Responses().OnCommand(kUpId, [this] { CmUp(); });
  Responses().OnCommand(kDownId, [this] { CmDown(); });
  Responses().OnCommand(kRandom1Id, [this] { CmRandom(kTableRowFirstButton); });
  Responses().OnCommand(kRandom2Id, [this] { CmRandom(kTableRowSecondButton); });
  Responses().OnCommand(kRandom3Id, [this] { CmRandom(kTableRowThirdButton); });
}

QWidget* RGTableItem::Button(int id) const {
  for (QObject* child : children())
    if (auto* button = qobject_cast<QWidget*>(child); button && ControlIdOf(button) == id) return button;
  return nullptr;
}

void RGTableItem::SetNumber(int n) {
  // A repeated or negative number changes nothing; otherwise only the 40-pixel number box is
  // repainted.
  if (n == number_ || n < 0) return;
  number_ = n;
  update(0, 0, 40, kHeight);
}

void RGTableItem::SetText(const QString& text) { text_ = text.left(kTextLimit); }

void RGTableItem::Report(platform::qt::LPARAM lParam) {
  // The row index travels as wParam; an item without a control reports nowhere.
  if (control_) control_->EvTableRow(static_cast<platform::qt::WPARAM>(rowIndex_), lParam);
}

void RGTableItem::CmUp() {
  SetNumber(number_ + 1);
  // The new number rides in the high 16 bits: number 3 gives 3 * 65536 + kTableRowNumberChanged.
  Report((static_cast<platform::qt::LPARAM>(number_) << 16) + kTableRowNumberChanged);
}

void RGTableItem::CmDown() {
  // At 0 the number stays, and the page still hears of it.
  SetNumber(number_ - 1);
  Report((static_cast<platform::qt::LPARAM>(number_) << 16) + kTableRowNumberChanged);
}

void RGTableItem::CmRandom(int action) { Report(action); }

void RGTableItem::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int h = kHeight;
  painter.fillRect(QRect(QPoint(0, 0), QPoint(39, h - 1)), QColor(kTableFrameColour));
  painter.fillRect(QRect(QPoint(2, 2), QPoint(37, h - 3)), Qt::black);
  painter.fillRect(QRect(QPoint(65, 0), QPoint(274, h - 1)), QColor(kTableFrameColour));
  painter.fillRect(QRect(QPoint(67, 2), QPoint(272, h - 3)), Qt::black);
  painter.setPen(QColor(kTableFrameColour));
  painter.setFont(DisplayFont(18, 700));
  // The number is right-aligned in three characters, so 7 is drawn as two spaces and 7, then
  // centred in the box.
  painter.drawText(QRect(0, 0, 40, h), Qt::AlignCenter | Qt::TextSingleLine,
                   QStringLiteral("%1").arg(number_, 3));
  QFont text = DisplayFont(14, 400);
  painter.setFont(text);
  painter.drawText(QRect(67, 0, 206, h), Qt::AlignCenter | Qt::TextSingleLine, text_);
}

RGTableControl::RGTableControl(QWidget* parent, int id, const QString& title, int x, int y)
    : QScrollArea(parent), content_(new QWidget) {
  SetControlId(this, id);
  setWindowTitle(title);
  setGeometry(x, y, kWidth, kHeight);
  setFrameShape(QFrame::Box);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The content widget keeps the size UpdateScrollRange gives it instead of following the
  // viewport.
  setWidgetResizable(false);
  content_->setAutoFillBackground(true);
  QPalette look = content_->palette();
  look.setColor(QPalette::Window, Qt::black);
  content_->setPalette(look);
  viewport()->setAutoFillBackground(true);
  viewport()->setPalette(look);
  setWidget(content_);
  verticalScrollBar()->setSingleStep(1);
  horizontalScrollBar()->setSingleStep(1);
  for (int i = 0; i < kFirstRows; ++i) AddRow(1);
  Responses().OnMessage(RGM_TABLEROW, [this](platform::qt::WPARAM w, platform::qt::LPARAM l) {
    return EvTableRow(w, l);
  });
  UpdateScrollRange();
}

void RGTableControl::AddRow(int number, const QString* text) {
  ++lastRow_;
  // Without a text the row is named from its index: index 4 gives "Item 4".
  const QString title = text ? *text : QStringLiteral("Item %1").arg(lastRow_);
  RGTableItem* row = FindRow(lastRow_);
  // A widget already made for this index, hidden by Clear or RemoveRow, is reused with the new
  // text; otherwise one is made a pitch further down and kept in rows_.
  if (!row) {
    row = new RGTableItem(content_, this, lastRow_, title, 5, kRowPitch * lastRow_ + 5);
    row->SetRowIndex(lastRow_);
    rows_.push_back(row);
  } else {
    row->SetText(title);
  }
  row->SetNumber(number);
  row->show();
}

void RGTableControl::EnsureRows(int count) {
  const int keep = lastRow_;
  while (RowCount() < count) {
    // lastRow_ points at the last widget so AddRow makes a new one, hidden at once; restoring
    // lastRow_ keeps new rows out of use. With 3 widgets, lastRow_ 1 and count 5, widgets 3 and 4
    // are made.
    lastRow_ = RowCount() - 1;
    AddRow(1);
    rows_.back()->hide();
  }
  lastRow_ = keep;
}

RGTableItem* RGTableControl::FindRow(int index) const {
  if (index < 0 || index >= RowCount()) return nullptr;
  return rows_[static_cast<std::size_t>(index)];
}

void RGTableControl::SetRow(int index, int number, const QString& text) {
  RGTableItem* row = FindRow(index);
  // An index beyond the widgets made is ignored; a row past lastRow_ is shown without being
  // counted in use.
  if (!row) return;
  row->SetNumber(number);
  row->SetText(text);
  row->update();
  row->show();
}

void RGTableControl::RemoveRow(int index) {
  // Later rows move up by copying numbers and texts: with rows 0 to 3 in use, removing 1 copies 2
  // into 1 and 3 into 2, hides 3 and leaves lastRow_ at 2. A negative index counts as 0.
  for (int i = std::max(index, 0); i < lastRow_; ++i) {
    RGTableItem* next = FindRow(i + 1);
    if (next) SetRow(i, next->Number(), next->Text());
  }
  if (RGTableItem* last = FindRow(lastRow_)) last->hide();
  if (lastRow_ >= 0) --lastRow_;
}

void RGTableControl::Clear(bool redraw) {
  // Rows are only hidden, kept for AddRow to reuse.
  for (int i = 0; i <= lastRow_; ++i)
    if (RGTableItem* row = FindRow(i)) row->hide();
  if (redraw) repaint();
  lastRow_ = -1;
}

void RGTableControl::UpdateScrollRange() {
  // The scrolled area is as tall as the rows in use need; it is at least as wide
  // as a row, so that the row's last button can be scrolled to.
  const int rowsBottom = kRowPitch * lastRow_ + 5 + RGTableItem::kHeight + 5;
  content_->resize(std::max(250, RGTableItem::kWidth + 5), std::max({lastRow_ * 30 + 10, rowsBottom, 0}));
  viewport()->update();
}

platform::qt::LRESULT RGTableControl::EvTableRow(platform::qt::WPARAM wParam, platform::qt::LPARAM lParam) {
  // Each row report goes on unchanged to the parent, and the answer is 1 whatever the parent
  // answers.
  platform::qt::SendMessage(parentWidget(), RGM_TABLEROW, wParam, lParam);
  return 1;
}

}  // namespace controls
