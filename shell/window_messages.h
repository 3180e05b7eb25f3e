#pragma once
// The program's own window messages between the MDI client and its children.
enum : unsigned {
  RGM_REFRESHDUNGEONS = 0x403,
  RGM_REFRESH = 0x408,  // the configuration changed: redraw from it
  RGM_CHARACTERSAVED = 0x40A,
  RGM_SELECTNODE = 0x40B,
  RGM_CHARACTERREQUEST = 0x40C,
  // Other rules are about to take the place of those in memory: let go of every record shown.
  RGM_RULESRELEASE = 0x410,
  // The rules in memory are others now (or stayed, the change cancelled): show them.
  // The LPARAM, when not 0, is the std::vector<CharacterMissingRules> the
  // Missing Records box tells: a window adds what its document has come to lack.
  RGM_RULESREPLACED = 0x411,
};
