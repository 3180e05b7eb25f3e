/*
 * Paints the page's window title as its only content.
 */
#include "charwindow/placeholder_page.h"

#include <QPainter>

void RGPlaceholderPage::PaintPage(QPainter& painter) { DrawLabel(painter, 10, 10, windowTitle()); }
