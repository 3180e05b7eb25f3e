#pragma once
// The misc page of the character window: the grid of the character's custom
// points above the grid of its deity and profession.
#include <QString>

#include "charwindow/character_page.h"

class RGCharPointGrid;
class RGMiscGrid;

class RGCharMisc : public RGPage {
 public:
  enum : int { kMiscGrid = 37260 };

  RGCharMisc(RGCharacterMDIChild* window, int id, const QString& title);

  // The grid takes the window's character and reads it again.
  void Bind();

  RGCharPointGrid* PointGrid = nullptr;
  RGMiscGrid* MiscGrid = nullptr;

  void EnterPage(PageEntry how) override { (void)how; Bind(); }
  void ConfigurationChanged(bool shown) override { (void)shown; Bind(); }

 protected:
  void resizeEvent(QResizeEvent* event) override;
};
