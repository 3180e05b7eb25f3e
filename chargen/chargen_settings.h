#pragma once
// Character generation settings: how an ability score is rolled and how many
// general feats a character gets. Kept once by the configuration and stored as
// the "<chargen>" block of the settings file.
#include <ostream>

#include "platform/tagged_reader.h"

class RGCharGen {
 public:
  // The settings window edits the dice count and size in 0..20; values read
  // from a file are held to the same range.
  static constexpr int kMaxDiceSetting = 20;

  RGCharGen() = default;

  // "<chargen>", the eight values (modifier last), "<\chargen>".
  std::ostream& WriteText(std::ostream& out) const;
  // Called after the "<chargen>" line: the eight values, then the rest of the
  // number line and the end line are skipped.
  platform::TaggedReader& ReadText(platform::TaggedReader& in);

  // True when the level is a positive multiple of LevelsBetweenFeats (at least 1).
  bool IsFeatLevel(int level) const;
  // Dice and size both above 0, or a modifier above 2.
  bool IsComplete() const { return (NumDice > 0 && DieSize > 0) || Modifier > 2; }

  int MinRoll = 0;  // minimum roll per die
  int MaxRoll = 0;  // maximum roll per die; 0 is the die size
  int NumDice = 0;
  int DieSize = 0;
  int Discards = 0;             // lowest dice set aside
  int Modifier = 0;             // added to the sum
  int LevelsBetweenFeats = -1;  // -1: no level is a feat level
  int BaseFeats = 1;            // general feats at first level

  bool operator==(const RGCharGen&) const = default;
};
