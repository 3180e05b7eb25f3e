#pragma once
// Rolls one ability score by the character generation settings.
#include <vector>

class RGCharGen;

class RGStatRoller {
 public:
  // Rolls by the configuration's settings.
  RGStatRoller();
  explicit RGStatRoller(RGCharGen& settings);

  // One ability score, at least 1. Brings the settings into a consistent state
  // first and writes the corrections back into them. A dice count or die size
  // of 0 or less gives 1 at once; counts and sizes above the settings window's
  // range (20) are held to it, so the work stays small whatever a file said.
  int Roll();

 private:
  RGCharGen* settings_;
  std::vector<int> dice_;
};
