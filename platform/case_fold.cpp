#include "platform/case_fold.h"

namespace platform {
namespace {

// The letters outside Latin-1 (U+0152/3 Œ œ, U+0160/1 Š š, U+017D/E Ž ž) and
// Ÿ U+0178, whose small letter ÿ U+00FF lies in Latin-1, in UTF-8.
struct LetterPair {
  unsigned char capital[2];
  unsigned char small[2];
};
constexpr LetterPair kPairs[] = {
    {{0xC5, 0x92}, {0xC5, 0x93}},
    {{0xC5, 0xA0}, {0xC5, 0xA1}},
    {{0xC5, 0xBD}, {0xC5, 0xBE}},
    {{0xC5, 0xB8}, {0xC3, 0xBF}},
};

// Writes the character at `i` in small (toUpper false) or capital form and
// returns the next index. Latin-1 capitals U+00C0..U+00DE (C3 80..C3 9E) are
// their small letters less 0x20, except the signs × and ÷ (C3 97, C3 B7).
std::size_t MapCaseAt(std::string_view s, std::size_t i, bool toUpper, std::string& out) {
  auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) {
    if (toUpper && b >= 'a' && b <= 'z') b -= 32;
    if (!toUpper && b >= 'A' && b <= 'Z') b += 32;
    out += static_cast<char>(b);
    return i + 1;
  }
  if (i + 1 < s.size()) {
    auto b1 = static_cast<unsigned char>(s[i + 1]);
    const unsigned char from = toUpper ? 0xA0 : 0x80;
    if (b == 0xC3 && b1 >= from && b1 <= from + 0x1E && b1 != from + 0x17) {
      out += static_cast<char>(b);
      out += static_cast<char>(toUpper ? b1 - 0x20 : b1 + 0x20);
      return i + 2;
    }
    for (const LetterPair& pair : kPairs) {
      const unsigned char* match = toUpper ? pair.small : pair.capital;
      const unsigned char* other = toUpper ? pair.capital : pair.small;
      if (b == match[0] && b1 == match[1]) {
        out += static_cast<char>(other[0]);
        out += static_cast<char>(other[1]);
        return i + 2;
      }
    }
  }
  out += static_cast<char>(b);
  return i + 1;
}

std::string MapCase(std::string_view text, bool toUpper) {
  // Names are mostly ASCII: their letters change in place, and only from the
  // first other byte on is each character mapped on its own.
  std::string out(text);
  const unsigned char first = toUpper ? 'a' : 'A';
  std::size_t i = 0;
  for (; i < out.size(); ++i) {
    const auto b = static_cast<unsigned char>(out[i]);
    if (b >= 0x80) break;
    if (b >= first && b <= first + 25) out[i] = static_cast<char>(b ^ 0x20);
  }
  if (i == out.size()) return out;
  out.resize(i);
  while (i < text.size()) i = MapCaseAt(text, i, toUpper, out);
  return out;
}

}  // namespace

std::string FoldCase(std::string_view text) { return MapCase(text, false); }

std::string UpperCase(std::string_view text) { return MapCase(text, true); }

int CompareNoCase(std::string_view a, std::string_view b) {
  std::string fa = FoldCase(a), fb = FoldCase(b);
  int c = fa.compare(fb);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  // Only as many bytes as the prefix has: a case never changes a length.
  return prefix.size() <= text.size() && FoldCase(text.substr(0, prefix.size())) == FoldCase(prefix);
}

}  // namespace platform
