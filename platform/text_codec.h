#pragma once
// Conversion between the 8-bit Windows-1252 text of the legacy line files and
// the UTF-8 text the program keeps in memory.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

bool IsValidUtf8(std::string_view bytes);

// Checks a text for UTF-8 as it arrives piece by piece, each piece while it is
// still in the cache. The answer is IsValidUtf8's for the whole text.
class Utf8Check {
 public:
  // `text` is every byte so far. The bytes that may begin a character whose
  // last bytes are still to come wait for the next call.
  void Take(std::string_view text);
  // Checks what is left of the whole text; whether all of it is UTF-8.
  bool Finish(std::string_view text);

 private:
  std::size_t checked_ = 0;
  bool valid_ = true;
};

// Every byte maps to a character; the five bytes Windows-1252 leaves undefined
// map to the C1 control of the same number, so any file converts back unchanged.
std::string Cp1252ToUtf8(std::string_view bytes);

// Characters without a Windows-1252 form become '?'. Malformed UTF-8 bytes are
// taken as Windows-1252 bytes, so nothing is lost from text that was never UTF-8.
std::string Utf8ToCp1252(std::string_view text);

// The characters of a UTF-8 text that Windows-1252 has no byte for, which
// Utf8ToCp1252 writes as '?': each once, in the order they first come.
std::vector<std::string> CharactersOutsideCp1252(std::string_view text);

// Appends the legacy form of UTF-8 text to `out` in one pass: Utf8ToCp1252 with
// every LF written as CR LF. Unless `atEnd`, stops before the last three bytes,
// which may begin a sequence that the text still to come completes, and returns
// how many bytes it took; at the end it takes them all.
std::size_t AppendLegacyForm(std::string& out, std::string_view text, bool atEnd);

// Decodes a legacy file's bytes: kept as they are when they are valid UTF-8,
// otherwise read as Windows-1252.
std::string DecodeLegacyText(std::string_view bytes);

// The text with every byte that is no part of a well-formed UTF-8 sequence
// (overlong forms, surrogates and values past U+10FFFF included) replaced by
// U+FFFD; valid text comes back unchanged.
std::string MakeValidUtf8(std::string_view bytes);

// Whether the text is valid UTF-8 holding only characters XML 1.0 allows
// (no C0 control but tab, line feed and carriage return; no U+FFFE or U+FFFF).
bool IsXmlText(std::string_view text);
// The text made valid UTF-8 with every character XML 1.0 refuses replaced by U+FFFD.
std::string MakeXmlText(std::string_view text);

// Appends the UTF-8 form of a code point (a surrogate half becomes U+FFFD).
void AppendUtf8(std::string& out, std::uint32_t cp);

// Number of characters (code points) of a UTF-8 text.
std::size_t Utf8Length(std::string_view text);
// Utf8Length(text) < count, reading no further than the count-th character.
inline bool Utf8ShorterThan(std::string_view text, std::size_t count) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size() && n < count; ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++n;
  return n < count;
}

// The first `count` characters of a UTF-8 text; never cuts inside a sequence.
std::string_view Utf8Prefix(std::string_view text, std::size_t count);

// The value of a hexadecimal digit of either case; -1 for any other character.
inline int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace platform
