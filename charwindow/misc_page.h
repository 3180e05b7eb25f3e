#pragma once
// The misc page of the character window: the grid of the character's deity and
// profession.
#include <QString>

#include "charwindow/character_page.h"

class RGMiscGrid;

class RGCharMisc : public RGPage {
 public:
  enum : int { kMiscGrid = 37260 };

  RGCharMisc(RGCharacterMDIChild* window, int id, const QString& title);

  // The grid takes the window's character and reads it again.
  void Bind();

  RGMiscGrid* MiscGrid = nullptr;

  void EnterPage(PageEntry how) override { (void)how; Bind(); }
  void ConfigurationChanged(bool shown) override { (void)shown; Bind(); }

 protected:
  void resizeEvent(QResizeEvent* event) override;
};
