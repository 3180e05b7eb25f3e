#include "chargen/chargen_settings.h"

#include <algorithm>

#include "platform/tagged_writer.h"

std::ostream& RGCharGen::WriteText(std::ostream& out) const {
  platform::WriteLine(out, "<chargen>");
  // Files already written rely on this order: the modifier comes last.
  platform::WriteNumberRow(out,
                           {MinRoll, MaxRoll, NumDice, DieSize, Discards, LevelsBetweenFeats, BaseFeats, Modifier});
  platform::WriteLine(out, "<\\chargen>");
  return out;
}

platform::TaggedReader& RGCharGen::ReadText(platform::TaggedReader& in) {
  // Settings cut short keep what they were for the numbers that are missing.
  for (int* field : {&MinRoll, &MaxRoll, &NumDice, &DieSize, &Discards, &LevelsBetweenFeats, &BaseFeats, &Modifier})
    platform::ReadIntInto(in, *field);
  NumDice = std::clamp(NumDice, 0, kMaxDiceSetting);
  DieSize = std::clamp(DieSize, 0, kMaxDiceSetting);
  in.SkipLine();  // the rest of the number line
  in.SkipLine();  // "<\chargen>"
  return in;
}

bool RGCharGen::IsFeatLevel(int level) const {
  return LevelsBetweenFeats >= 1 && level >= LevelsBetweenFeats && level % LevelsBetweenFeats == 0;
}
