#pragma once
// How a character window builds its eight pages: one entry per page in the order
// the window makes them, with the page's id and what makes it. A page class joins
// the window by its entry here; the window itself names no page class but the
// main page's.
#include <array>

class RGCharacterMDIChild;
class RGPage;

struct CharacterPageEntry {
  int id;
  RGPage* (*make)(RGCharacterMDIChild& window, int id);
};

// Main, skills, feats, spells, gear, misc, notes, printout.
const std::array<CharacterPageEntry, 8>& CharacterPageEntries();
