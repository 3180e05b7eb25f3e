/*
 * Builds the shared page base: each page carries its id as its control id, takes its title, fills
 * its background with the button face and starts hidden. Painting lays the optional texture first
 * and the page's own drawing over it. Repaints wait until the window reports it is ready, and
 * Alt-letter presses go to the page's own buttons only while the page is shown.
 */
#include "charwindow/character_page.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

#include "charwindow/character_window.h"
#include "controls/buttons.h"
#include "controls/control_look.h"
#include "controls/control_messages.h"
#include "controls/page_texture.h"

RGPage::RGPage(RGCharacterMDIChild* window, int id, const QString& title)
    : QWidget(window), window_(window), id_(id) {
  controls::SetControlId(this, id);
  setObjectName(title);
  setWindowTitle(title);
  setGeometry(0, 0, 500, 300);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, controls::ButtonFace());
  setPalette(pal);
  hide();
  controls::InstallKeyPreProcessing();
}

character* RGPage::GetCharacter() const { return window_ ? window_->GetCharacter() : nullptr; }

void RGPage::DrawLabel(QPainter& painter, int x, int y, const QString& text) const {
  painter.setFont(controls::LabelFont(12));
  const QFontMetrics metrics(painter.font());
  // Only the text's single-line extent is filled, so the texture around the label stays visible;
  // DrawSmallLabel fills nothing.
  painter.fillRect(QRect(QPoint(x, y), metrics.size(Qt::TextSingleLine, text)), controls::ButtonFace());
  painter.setPen(controls::FontColor());
  painter.drawText(QRect(x, y, 4000, 100), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

void RGPage::DrawSmallLabel(QPainter& painter, int x, int y, const QString& text) const {
  painter.setFont(controls::LabelFont(10));
  painter.setPen(controls::FontColor());
  painter.drawText(QRect(x, y, 4000, 100), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

void RGPage::PaintBackground(QPainter& painter, const QRect& area) const {
  if (!controls::PageTextureShown()) return;
  // The page's x offset continues the window's tiling, so the texture lines up across the page's
  // edge.
  controls::TilePageTexture(painter, area, x());
}

void RGPage::InvalidateArea(int x, int y, int w, int h) {
  // Before the window is ready the request is dropped, not queued.
  if (window_ && window_->Ready()) update(x, y, w, h);
}

void RGPage::MarkChanged() {
  if (window_) window_->SetChanged(true);
}

bool RGPage::PreProcessKey(QKeyEvent& key, bool dryRun) {
  const int letter = controls::MnemonicKeyOf(key);
  // Keys with no mnemonic letter, or a hidden page, are left for other handlers.
  if (!letter || !IsShown()) return false;
  const char m = static_cast<char>(letter);
  // A dry run only reports whether a button has the mnemonic; otherwise that button is clicked.
  return dryRun ? controls::FindButtonByMnemonic(this, m, false) : controls::ClickButtonByMnemonic(this, m, false);
}

void RGPage::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // The background goes first so the page's labels are drawn on top.
  PaintBackground(painter, event->rect());
  PaintPage(painter);
}

void RGPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The whole page is repainted because the texture and the labels depend on its size.
  update();
}
