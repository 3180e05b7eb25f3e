#pragma once
// The texts the chargen configuration window paints beside its number fields:
// what a roll will be, which dice are rolled again or set aside, and on which
// levels a general feat comes.
#include <string>

class RGCharGen;

// "You will roll: 3d6+1"; a negative modifier carries its own sign.
std::string ChargenRollText(const RGCharGen& settings);
// "Rerolling if less than 2 or greater than 5", one side of it, or nothing.
std::string ChargenRerollText(const RGCharGen& settings);
// "Discard the lowest", "Discard the 2 lowest" or nothing.
std::string ChargenDiscardText(const RGCharGen& settings);
// "L 1: Feat", "L 2: --", "L 1: Feat (x 2)" for a level from 1 to 20.
std::string ChargenFeatLevelText(const RGCharGen& settings, int level);
