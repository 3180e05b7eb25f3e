#pragma once
// Command ids of the map windows: the drawing view's tools, zoom, grid and
// object commands, the line list's editing commands, and the map window's own.
namespace dungeons {

enum MapCommand : int {
  CM_MAPPEN = 300,
  CM_MAPSELECT = 302,
  CM_MAPPENSIZE = 306,
  CM_MAPPENCOLOR = 307,
  CM_MAPZOOM100 = 308,
  CM_MAPZOOM200 = 309,
  CM_MAPZOOM50 = 310,
  CM_MAPLINE = 311,
  CM_MAPPOLYGON = 312,
  CM_MAPBOX = 313,
  CM_MAPFLOOR = 314,
  CM_MAPMOVETOTOP = 315,
  CM_MAPGRIDUP = 316,
  CM_MAPGRIDDOWN = 317,
  CM_MAPRANDOMDUNGEON = 318,
  CM_MAPFRACTALIZE = 330,
  CM_MAPSHOWGRID = 331,
  CM_MAPROTATE90 = 335,
  CM_MAPROTATEBACK90 = 336,
  CM_MAPROTATE180 = 337,
  CM_MAPPLACETHING = 338,
  CM_MAPDRAWTOOL = 339,
  CM_MAPERASE = 340,
  CM_MAPBACKGROUND = 341,
  CM_MAPZOOMIN = 342,
  CM_MAPZOOMOUT = 343,
  CM_MAPSETUPREFERENCE = 345,
  CM_MAPEDITLABEL = 346,
  CM_MAPLINELIST = 347,  // opens the line list of the map
  CM_MAPDELETE = 24325,
  CM_MAPCLEARALL = 24326,
};

// Cursors of the drawing tools.
enum MapCursorId : int { kPenCursor = 400, kBoxCursor = 402, kLineCursor = 403 };

}  // namespace dungeons
