#pragma once
// Case of names: every letter of Windows-1252 that has both cases (ASCII,
// Latin-1 and Š/š, Œ/œ, Ž/ž, Ÿ/ÿ), in its UTF-8 form. Changing the case never
// changes a character's length in bytes, so positions in a folded copy are
// positions in the text. Ordering here compares the folded texts byte by byte;
// lists shown to the user are ordered by platform/collate.h.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// A capital of ASCII made small; any other byte stays as it is.
constexpr char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

// The text with its capitals made small.
std::string FoldCase(std::string_view text);
// The text with its small letters made capitals (ß, µ and ƒ have no capital
// in Windows-1252 and stay).
std::string UpperCase(std::string_view text);
// Inline: the readers hold each tag line against chains of tags, most of which
// differ from it in length; ASCII is compared here, other letters folded.
inline bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x >= 0x80 || y >= 0x80) return FoldCase(a) == FoldCase(b);
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  }
  return true;
}
// Negative, zero or positive like strcmp, over the folded texts.
int CompareNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

}  // namespace platform
