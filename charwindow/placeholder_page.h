#pragma once
// A page of the character window that this version does not fill yet: it takes
// its place in the page cycle and shows its name.
#include "charwindow/character_page.h"

class RGPlaceholderPage : public RGPage {
 public:
  RGPlaceholderPage(RGCharacterMDIChild* window, int id, const QString& title) : RGPage(window, id, title) {}

 protected:
  void PaintPage(QPainter& painter) override;
};
