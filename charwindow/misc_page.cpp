/*
 * Shows two grids of the window's character, its custom points above another grid, and rebinds
 * both to the current character when the page is built, entered or reconfigured.
 */
#include "charwindow/misc_page.h"

#include "character/character.h"
#include "charwindow/char_point_grid.h"
#include "charwindow/character_grids.h"
#include "controls/control_look.h"

RGCharMisc::RGCharMisc(RGCharacterMDIChild* window, int id, const QString& title) : RGPage(window, id, title) {
  setFont(controls::GuiFont());
  PointGrid = new RGCharPointGrid(this, -1, 0, 0, 300, 200);
  MiscGrid = new RGMiscGrid(this, kMiscGrid, 0, 0, 300, 200);
  MiscGrid->setWindowTitle(QStringLiteral("Grid"));
  Bind();
}

void RGCharMisc::Bind() {
  character* who = GetCharacter();
  // With no character, the point grid is bound to null points instead of the refill being skipped.
  PointGrid->SetPoints(who ? &who->CharacterPoints : nullptr);
  PointGrid->FillList();
  MiscGrid->SetCharacter(GetCharacter());
  MiscGrid->FillList();
}

void RGCharMisc::resizeEvent(QResizeEvent* event) {
  RGPage::resizeEvent(event);
  const int w = width();
  const int h = height();
  // For example, w=600 and h=400 give the points grid 400x200 at (5,5) and the misc grid 200x195
  // at (5,205).
  PointGrid->setGeometry(5, 5, w / 3 + w / 3, h / 2);
  MiscGrid->setGeometry(5, h / 2 + 5, w / 3, h / 2 - 5);
  PointGrid->update();
  MiscGrid->update();
}
