#pragma once
// What an automation controller does to a map through the "TDrawDoc" class:
// set the pen, add points to the current line, add that line to the drawing or
// throw it away. The bus adaptor in the window layer calls these.
#include <cstdint>

#include "dungeons/map_document.h"

class TDrawDocAutomation {
 public:
  explicit TDrawDocAutomation(TDrawDocument& doc) : doc_(doc) {}

  // The document keeps the value as given; the current line's pen is at least 1.
  std::int16_t PenSize() const { return doc_.penSize; }
  void SetPenSize(std::int16_t size);
  std::int32_t PenColor() const { return static_cast<std::int32_t>(doc_.penColor); }
  void SetPenColor(std::int32_t colour);
  // Appends a point to the current line; bounds and views are left alone.
  void AddPoint(std::int16_t x, std::int16_t y);
  // Adds the current line to the drawing (undoable) and starts a new one.
  void AddLine();
  // Starts a new current line; the drawing is unchanged.
  void ClearLine();

  TDrawDocument& Document() { return doc_; }

 private:
  void NewCurrentLine();

  TDrawDocument& doc_;
};
