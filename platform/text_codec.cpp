#include "platform/text_codec.h"

#include <algorithm>

#include <array>
#include <cstdint>
#include <cstring>

namespace platform {
namespace {

// Code points of the bytes 0x80 to 0x9F; undefined bytes keep their own number.
constexpr std::array<std::uint16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};


// Length of the well-formed UTF-8 sequence at `pos`, or 0 when it is malformed.
std::size_t SequenceLength(std::string_view s, std::size_t pos, std::uint32_t* cp) {
  auto b0 = static_cast<unsigned char>(s[pos]);
  if (b0 < 0x80) {
    if (cp) *cp = b0;
    return 1;
  }
  std::size_t len;
  std::uint32_t value;
  std::uint32_t min;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2; value = b0 & 0x1F; min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3; value = b0 & 0x0F; min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4; value = b0 & 0x07; min = 0x10000;
  } else {
    return 0;
  }
  if (pos + len > s.size()) return 0;
  for (std::size_t i = 1; i < len; ++i) {
    auto b = static_cast<unsigned char>(s[pos + i]);
    if ((b & 0xC0) != 0x80) return 0;
    value = (value << 6) | (b & 0x3F);
  }
  if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  if (cp) *cp = value;
  return len;
}

// The Windows-1252 byte of a code point; '?' for one it has no byte for.
char Cp1252Of(std::uint32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (std::size_t k = 0; k < kHighControls.size(); ++k)
    if (kHighControls[k] == cp) return static_cast<char>(0x80 + k);
  return '?';
}

// Appends the byte of the character at `i` (a malformed byte stands for
// itself) and gives the position after it.
std::size_t AppendCp1252Of(std::string& out, std::string_view text, std::size_t i) {
  std::uint32_t cp = 0;
  const std::size_t len = SequenceLength(text, i, &cp);
  if (len == 0) {
    out += text[i];
    return i + 1;
  }
  out += Cp1252Of(cp);
  return i + len;
}

}  // namespace

void AppendUtf8(std::string& out, std::uint32_t cp) {
  // Surrogate halves are no characters of their own.
  if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool IsValidUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    // Most text is ASCII: pass over it 32 and then eight bytes at a time.
    while (i + 32 <= bytes.size()) {
      std::uint64_t words[4];
      std::memcpy(words, bytes.data() + i, sizeof words);
      if ((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080ULL) break;
      i += 32;
    }
    while (i + 8 <= bytes.size()) {
      std::uint64_t word;
      std::memcpy(&word, bytes.data() + i, sizeof word);
      if (word & 0x8080808080808080ULL) break;
      i += 8;
    }
    if (i >= bytes.size()) break;
    std::size_t len = SequenceLength(bytes, i, nullptr);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

void Utf8Check::Take(std::string_view text) {
  // The last byte among the final four that is no continuation byte begins a
  // character; the text is checked up to it unless that character is whole.
  // (Valid UTF-8 never ends in four continuation bytes: then all is checked, and fails.)
  std::size_t upTo = text.size();
  for (std::size_t back = 1; back <= 4 && back <= text.size(); ++back) {
    const std::size_t at = text.size() - back;
    const auto byte = static_cast<unsigned char>(text[at]);
    if ((byte & 0xC0) == 0x80) continue;
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    if (at + length > text.size()) upTo = at;
    break;
  }
  if (valid_ && upTo > checked_) valid_ = IsValidUtf8(text.substr(checked_, upTo - checked_));
  checked_ = std::max(checked_, upTo);
}

bool Utf8Check::Finish(std::string_view text) {
  if (valid_ && text.size() > checked_) valid_ = IsValidUtf8(text.substr(checked_));
  checked_ = text.size();
  return valid_;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (char c : bytes) {
    auto b = static_cast<unsigned char>(c);
    if (b < 0x80)
      out += c;
    else if (b < 0xA0)
      AppendUtf8(out, kHighControls[b - 0x80]);
    else
      AppendUtf8(out, b);
  }
  return out;
}

std::string Utf8ToCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) i = AppendCp1252Of(out, text, i);
  return out;
}

std::vector<std::string> CharactersOutsideCp1252(std::string_view text) {
  std::vector<std::string> found;
  for (std::size_t i = 0; i < text.size();) {
    std::uint32_t cp = 0;
    const std::size_t len = SequenceLength(text, i, &cp);
    // A malformed byte is written as the byte it is.
    if (len > 1 && Cp1252Of(cp) == '?') {
      std::string character(text.substr(i, len));
      if (std::find(found.begin(), found.end(), character) == found.end()) found.push_back(std::move(character));
    }
    i += len == 0 ? 1 : len;
  }
  return found;
}

std::size_t AppendLegacyForm(std::string& out, std::string_view text, bool atEnd) {
  // A sequence is judged on at most four bytes, all of them present before `stop`.
  const std::size_t stop = atEnd ? text.size() : (text.size() > 3 ? text.size() - 3 : 0);
  std::size_t i = 0;
  while (i < stop) {
    // Runs of ASCII without a line end are copied whole.
    std::size_t run = i;
    while (run < stop && static_cast<unsigned char>(text[run]) < 0x80 && text[run] != '\n') ++run;
    out.append(text.data() + i, run - i);
    i = run;
    if (i >= stop) break;
    if (text[i] == '\n') {
      out += "\r\n";
      ++i;
      continue;
    }
    i = AppendCp1252Of(out, text, i);
  }
  return i;
}

namespace {

bool IsXmlChar(std::uint32_t cp) {
  if (cp < 0x20) return cp == 0x9 || cp == 0xA || cp == 0xD;
  return cp != 0xFFFE && cp != 0xFFFF;
}

// Replaces malformed bytes, and when asked characters XML refuses, by U+FFFD.
std::string Repaired(std::string_view bytes, bool xmlOnly) {
  std::string out;
  out.reserve(bytes.size() + 8);
  for (std::size_t i = 0; i < bytes.size();) {
    std::uint32_t cp = 0;
    const std::size_t len = SequenceLength(bytes, i, &cp);
    if (len == 0 || (xmlOnly && !IsXmlChar(cp))) {
      AppendUtf8(out, 0xFFFD);
      i += len == 0 ? 1 : len;
      continue;
    }
    out.append(bytes.substr(i, len));
    i += len;
  }
  return out;
}

}  // namespace

std::string MakeValidUtf8(std::string_view bytes) {
  if (IsValidUtf8(bytes)) return std::string(bytes);
  return Repaired(bytes, false);
}

bool IsXmlText(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b >= 0x20 && b < 0x80) {
      ++i;
      continue;
    }
    std::uint32_t cp = 0;
    const std::size_t len = SequenceLength(text, i, &cp);
    if (len == 0 || !IsXmlChar(cp)) return false;
    i += len;
  }
  return true;
}

std::string MakeXmlText(std::string_view text) {
  if (IsXmlText(text)) return std::string(text);
  return Repaired(text, true);
}

std::string DecodeLegacyText(std::string_view bytes) {
  if (IsValidUtf8(bytes)) return std::string(bytes);
  return Cp1252ToUtf8(bytes);
}

std::size_t Utf8Length(std::string_view text) {
  std::size_t n = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

std::string_view Utf8Prefix(std::string_view text, std::size_t count) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      if (chars == count) return text.substr(0, i);
      ++chars;
    }
  }
  return text;
}

}  // namespace platform
