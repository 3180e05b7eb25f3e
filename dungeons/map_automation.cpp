/*
 * Drives a drawing document from automation: pen changes go to the document and its current line,
 * points gather in that line, and AddLine hands it to the document before starting a new one with
 * the current pen.
 */
#include "dungeons/map_automation.h"

void TDrawDocAutomation::SetPenSize(std::int16_t size) {
  doc_.penSize = size;
  doc_.currentLine->SetPenSize(size);
}

void TDrawDocAutomation::SetPenColor(std::int32_t colour) {
  doc_.penColor = static_cast<TColor>(colour);
  doc_.currentLine->SetPen(doc_.penColor, 0);
}

void TDrawDocAutomation::AddPoint(std::int16_t x, std::int16_t y) { doc_.currentLine->points.push_back({x, y}); }

void TDrawDocAutomation::AddLine() {
  doc_.AddLine(*doc_.currentLine);
  NewCurrentLine();
}

void TDrawDocAutomation::ClearLine() { NewCurrentLine(); }

// The new line takes the document's pen colour and size, so a pen change made before this call
// carries over.
void TDrawDocAutomation::NewCurrentLine() { doc_.currentLine = std::make_unique<TLine>(doc_.penColor, doc_.penSize); }
