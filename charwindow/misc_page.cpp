#include "charwindow/misc_page.h"

#include "charwindow/character_grids.h"
#include "controls/control_look.h"

RGCharMisc::RGCharMisc(RGCharacterMDIChild* window, int id, const QString& title) : RGPage(window, id, title) {
  setFont(controls::GuiFont());
  MiscGrid = new RGMiscGrid(this, kMiscGrid, 0, 0, 300, 200);
  MiscGrid->setWindowTitle(QStringLiteral("Grid"));
  Bind();
}

void RGCharMisc::Bind() {
  MiscGrid->SetCharacter(GetCharacter());
  MiscGrid->FillList();
}

void RGCharMisc::resizeEvent(QResizeEvent* event) {
  RGPage::resizeEvent(event);
  const int w = width();
  const int h = height();
  MiscGrid->setGeometry(5, h / 2 + 5, w / 3, h / 2 - 5);
  MiscGrid->update();
}
