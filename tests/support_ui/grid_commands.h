#pragma once
// Driving a grid as its in-place editors and its popup menu do.
#include <gtest/gtest.h>

#include <QAction>

#include "controls/command_menu.h"
#include "controls/grid_control.h"

// Ends a cell edit with the text, as the grid's in-place editor reports it.
inline void CommitGridCell(controls::RGGridControl& grid, int row, int column, const char* text) {
  controls::NMLVDISPINFO info;
  info.item.iItem = row;
  info.item.iSubItem = column;
  info.item.pszText = text;
  grid.EvEndLabelEdit(info);
}

// Chooses the command in the grid's popup menu.
inline void ChooseGridCommand(controls::RGGridControl& grid, int command) {
  QAction* action = controls::FindCommand(grid.PopupMenu(), command);
  ASSERT_NE(action, nullptr) << command;
  action->trigger();
}
