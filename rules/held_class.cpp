/*
 * Resolves a class that a record holds to its position in the loaded rules, and keeps its name
 * when those rules lack it so that it is written back unchanged. ClassOfLine and ClassNameForLine
 * read and write that class on a line of the character file, where the name follows the line's
 * numbers.
 */
#include "rules/held_class.h"

#include "rules/class_data.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"

int FindHeldClass(std::string_view name, std::string& kept) {
  const bool named = !name.empty() && !IsNone(name);
  const int position = named && gConfigData ? gConfigData->FindClass(name, false) : -1;
  kept = position < 0 && named ? std::string(name) : std::string();
  return position;
}

std::string HeldClassName(int position, std::string_view kept) {
  if (const class_data* cls = gConfigData ? gConfigData->ClassAt(position) : nullptr) return cls->Name;
  return kept.empty() ? std::string("None") : std::string(kept);
}

ClassOnLine ClassOfLine(int place, std::string_view name) {
  ClassOnLine read;
  // A class name has the width of its field; what a damaged line holds beyond it is no part of it.
  const std::string cut = CutToField(TrimBlanks(name), class_data::kNameWidth);
  name = TrimBlanks(cut);
  if (!name.empty() && !IsNone(name)) {
    read.position = FindHeldClass(name, read.kept);
    return read;
  }
  // The line has no name, so the place stands as read, and byPlace marks that it was never checked
  // against a name.
  read.position = place;
  read.byPlace = place >= 0;
  return read;
}

std::string ClassNameForLine(int position, std::string_view kept) {
  const std::string name = StripLineBreaks(HeldClassName(position, kept));
  // A line for no class carries nothing after its numbers, and ClassOfLine then reads it by its
  // place.
  return IsNone(name) ? std::string() : name;
}
