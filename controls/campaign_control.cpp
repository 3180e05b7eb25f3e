/*
 * Implements the shared base of the editor pages. The constructor looks for the owner from the
 * parent's parent upward. The page keeps its own rectangle, so its rect is restored each time it
 * takes the focus. PreProcessKey sends Tab to HandleTab, which walks tabs_, passes from the last
 * stop to the owner's tree and from the tree back to the first stop; other keys go to
 * PressButtonForKey. Subclasses draw labels with the label font into their own painters, while
 * paintEvent itself draws nothing.
 */
#include "controls/campaign_control.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "controls/buttons.h"
#include "controls/control_look.h"
#include "controls/control_messages.h"

namespace controls {

RGCampaignControl::RGCampaignControl(QWidget* parent, int id, const QString& title, int x, int y, int w, int h)
    : QWidget(parent), x_(x), y_(y), w_(w), h_(h) {
  SetControlId(this, id);
  setWindowTitle(title);
  setGeometry(x, y, w, h);
  // The pane may itself sit in a splitter of the editor window.
  for (QWidget* up = parent ? parent->parentWidget() : nullptr; up && !owner_; up = up->parentWidget())
    owner_ = dynamic_cast<CampaignOwner*>(up);
  // The background is filled with the button face colour, which is all the empty paintEvent leaves
  // showing.
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ButtonFace());
  setPalette(pal);
  InstallKeyPreProcessing();
}

void RGCampaignControl::ShowPage(bool show, bool takeFocus) {
  if (show) {
    if (takeFocus) setFocus();
    this->show();
  } else {
    hide();
  }
  // shown_ follows the request, and ClickHeldButton acts only while it is true.
  shown_ = show;
  QWidget* first = tabs_.First();
  if (first && takeFocus) first->setFocus();
}

// focusInEvent puts back the stored rectangle.
void RGCampaignControl::SetPageRect(const QRect& rect) {
  x_ = rect.x();
  y_ = rect.y();
  w_ = rect.width();
  h_ = rect.height();
  setGeometry(rect);
}

void RGCampaignControl::FocusFirst() {
  if (QWidget* first = tabs_.First()) {
    first->setFocus();
    return;
  }
  // Without tab stops, the first child widget takes the focus.
  for (QObject* o : children())
    if (auto* w = qobject_cast<QWidget*>(o)) {
      w->setFocus();
      return;
    }
}

void RGCampaignControl::ClickHeldButton() {
  if (!shown_) return;
  for (QObject* o : children())
    if (auto* b = dynamic_cast<RGButton*>(o); b && b->IsMnemonicHeld()) {
      b->Click();
      return;
    }
}

void RGCampaignControl::AddTabStopWithTip(QWidget* window, const QString& tip) {
  tabs_.Add(window);
  AddTooltip(window, tip);
}

void RGCampaignControl::AddTooltip(QWidget* window, const QString& tip) {
  if (window) window->setToolTip(tip);
}

QPoint RGCampaignControl::DrawLabel(QPainter& painter, int x, int y, const QString& text) const {
  // The text is drawn in a box 4000 by 100 starting 5 pixels above y, wide enough that one line is
  // not cut short.
  const QPoint at(x, y - 5);
  painter.setFont(LabelFont(12));
  painter.setPen(FontColor());
  painter.drawText(QRect(at, QSize(4000, 100)), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
  return at;
}

void RGCampaignControl::DrawLabels(QPainter& painter, const std::vector<PageLabel>& labels) const {
  for (const PageLabel& label : labels) DrawLabel(painter, label.x, label.y, label.text);
}

QRect RGCampaignControl::LabelRect(const PageLabel& label) {
  const QFontMetrics metrics(LabelFont(12));
  // The same 5-pixel lift as DrawLabel, so the rectangle covers the drawn text.
  return QRect(QPoint(label.x, label.y - 5), QSize(metrics.horizontalAdvance(label.text), metrics.height()));
}

int RGCampaignControl::LabelWidth(std::initializer_list<QString> texts) {
  const QFontMetrics metrics(LabelFont(12));
  int widest = 0;
  for (const QString& text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));
  return widest;
}

QPoint RGCampaignControl::DrawSmallLabel(QPainter& painter, int x, int y, const QString& text, int width) const {
  const QPoint at(x, y);
  painter.setFont(LabelFont(10));
  painter.setPen(FontColor());
  // A width of 0 or less draws the whole text.
  const QString shown = width > 0 ? painter.fontMetrics().elidedText(text, Qt::ElideMiddle, width) : text;
  painter.drawText(QRect(at, QSize(4000, 100)), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, shown);
  return at;
}

QPoint RGCampaignControl::DrawControlLabel(QPainter& painter, const QWidget* control, const QString* text) const {
  if (!control) return {};
  // The control's right edge the Windows way: one past its last pixel.
  const QPoint topRight = control->mapTo(this, QPoint(control->width(), 0));
  const QString label = text ? *text : control->windowTitle().left(127);
  return DrawLabel(painter, topRight.x() + 5, topRight.y() + 5, label);
}

void RGCampaignControl::DrawBitmap(QPainter& painter, const QImage& art, int x, int y, int cx, int cy) {
  // The source rectangle equals the target rectangle, so the art must line up with the page.
  painter.drawImage(QPoint(x, y), art, QRect(x, y, cx, cy));
}

bool RGCampaignControl::HandleTab(bool dryRun) {
  QWidget* focus = QApplication::focusWidget();
  QWidget* tree = GetTreeWindow();
  const int i = tabs_.IndexOfFocus(focus);
  // When the focus is outside the tab stops, the page and the tree, Tab is left to others.
  if (i == -1 && focus != this && focus != tree) return false;
  if (dryRun) return true;
  if (focus == tree || i == -1) {
    if (QWidget* first = tabs_.First()) first->setFocus(Qt::TabFocusReason);
    return true;
  }
  tabs_.SetCurrent(i);
  // From the last stop, the focus goes to the tree: with three stops and the focus on index 2, Tab
  // reaches the tree, and the next Tab from the tree returns to index 0.
  if (i == tabs_.Count() - 1) {
    if (tree) tree->setFocus(Qt::TabFocusReason);
  } else if (QWidget* next = tabs_.Next()) {
    next->setFocus(Qt::TabFocusReason);
  }
  return true;
}

bool RGCampaignControl::PreProcessKey(QKeyEvent& key, bool dryRun) {
  // Shift+Tab gives the same character as Tab, so it also moves forward.
  if (IsTabKey(key)) return HandleTab(dryRun);
  return PressButtonForKey(this, key, dryRun);
}

void RGCampaignControl::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // A page without an owner keeps only Qt's behaviour.
  if (!owner_) return;
  owner_->SetCaption();
  setGeometry(x_, y_, w_, h_);
  // Taking the focus passes it at once to the first stop; then the page and every child repaint.
  FocusFirst();
  update();
  for (QObject* o : children())
    if (auto* w = qobject_cast<QWidget*>(o)) w->update();
}

void RGCampaignControl::paintEvent(QPaintEvent*) {}

}  // namespace controls
