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
  MinRoll = in.ReadInt();
  MaxRoll = in.ReadInt();
  NumDice = std::clamp(in.ReadInt(), 0, kMaxDiceSetting);
  DieSize = std::clamp(in.ReadInt(), 0, kMaxDiceSetting);
  Discards = in.ReadInt();
  LevelsBetweenFeats = in.ReadInt();
  BaseFeats = in.ReadInt();
  Modifier = in.ReadInt();
  in.SkipLine();  // the rest of the number line
  in.SkipLine();  // "<\chargen>"
  return in;
}

bool RGCharGen::IsFeatLevel(int level) const {
  return LevelsBetweenFeats >= 1 && level >= LevelsBetweenFeats && level % LevelsBetweenFeats == 0;
}
