#pragma once
// The ids of the character window: its eight pages (the control id each page has
// in the window) and the commands of its buttons and menus.
namespace charwindow {

enum PageId : int {
  kMainPage = 107,
  kSkillsPage = 280,
  kFeatsPage = 279,
  kSpellsPage = 281,
  kGearPage = 283,
  kMiscPage = 660,
  kNotesPage = 37100,
  kPrintPage = 282,
};

enum CommandId : int {
  CM_NEXTPAGE = 204,
  CM_MAINPAGE = 205,
  CM_SKILLSPAGE = 206,
  CM_FEATSPAGE = 207,
  CM_SPELLSPAGE = 208,
  CM_PRINTOUTPAGE = 209,
  CM_GEARPAGE = 212,
  CM_MISCPAGE = 659,
  CM_NOTESPAGE = 37108,
  // The RTF statblock; the HTML exports keep the main menu's ids (resources/command_ids.h).
  CM_EXPORTRTFSTATBLOCK = 619,
};

// The help topic the MDI client gives a character window.
inline constexpr int kCharacterWindowHelpId = 23000;

}  // namespace charwindow
