#pragma once
// Case of names: every letter of Windows-1252 that has both cases (ASCII,
// Latin-1 and Š/š, Œ/œ, Ž/ž, Ÿ/ÿ), in its UTF-8 form. Changing the case never
// changes a character's length in bytes, so positions in a folded copy are
// positions in the text. Ordering here compares the folded texts byte by byte;
// lists shown to the user are ordered by platform/collate.h.
#include <string>
#include <string_view>

namespace platform {

// The text with its capitals made small.
std::string FoldCase(std::string_view text);
// The text with its small letters made capitals (ß, µ and ƒ have no capital
// in Windows-1252 and stay).
std::string UpperCase(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);
// Negative, zero or positive like strcmp, over the folded texts.
int CompareNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

}  // namespace platform
