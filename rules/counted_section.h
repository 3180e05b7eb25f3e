#pragma once
// Sections that give their record count before the records (carried items, skill
// picks). The count is only an upper bound: a damaged count must neither run
// past the data nor eat the sections after it, so reading stops at the end of
// the data or at the first line that cannot begin a record.
#include <string>

#include "platform/tagged_reader.h"

// Whether the next line begins with a number (blanks before it allowed), as
// every record of these sections does; the reader's position is kept.
inline bool NextLineBeginsNumber(platform::TaggedReader& in) {
  if (in.AtEnd()) return false;
  const std::size_t at = in.Tell();
  const std::string line = in.ReadLine(128);
  in.Seek(at);
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string::npos) return false;
  const char c = line[first];
  return (c >= '0' && c <= '9') || c == '-' || c == '+';
}
