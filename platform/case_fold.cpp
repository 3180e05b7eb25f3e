#include "platform/case_fold.h"

namespace platform {
namespace {

// The letters outside Latin-1 are U+0152/3 (Œ œ), U+0160/1 (Š š), U+0178 (Ÿ,
// whose small letter ÿ is U+00FF) and U+017D/E (Ž ž): C5 92/93, C5 A0/A1,
// C5 B8 and C5 BD/BE in UTF-8; ÿ is C3 BF.

// Writes the small form of the character at `i` and returns the next index.
std::size_t FoldAt(std::string_view s, std::size_t i, std::string& out) {
  auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) {
    out += static_cast<char>(b >= 'A' && b <= 'Z' ? b + 32 : b);
    return i + 1;
  }
  if (i + 1 < s.size()) {
    auto b1 = static_cast<unsigned char>(s[i + 1]);
    // Latin-1 capitals U+00C0..U+00DE (except the sign U+00D7) are C3 80..C3 9E.
    if (b == 0xC3 && b1 >= 0x80 && b1 <= 0x9E && b1 != 0x97) {
      b1 += 0x20;
    } else if (b == 0xC5 && (b1 == 0x92 || b1 == 0xA0 || b1 == 0xBD)) {
      b1 += 1;
    } else if (b == 0xC5 && b1 == 0xB8) {
      b = 0xC3;
      b1 = 0xBF;
    } else {
      out += static_cast<char>(b);
      return i + 1;
    }
    out += static_cast<char>(b);
    out += static_cast<char>(b1);
    return i + 2;
  }
  out += static_cast<char>(b);
  return i + 1;
}

// Writes the capital form of the character at `i` and returns the next index.
std::size_t UpperAt(std::string_view s, std::size_t i, std::string& out) {
  auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) {
    out += static_cast<char>(b >= 'a' && b <= 'z' ? b - 32 : b);
    return i + 1;
  }
  if (i + 1 < s.size()) {
    auto b1 = static_cast<unsigned char>(s[i + 1]);
    // Latin-1 small letters U+00E0..U+00FE (except the sign U+00F7) are C3 A0..C3 BE.
    if (b == 0xC3 && b1 >= 0xA0 && b1 <= 0xBE && b1 != 0xB7) {
      b1 -= 0x20;
    } else if (b == 0xC5 && (b1 == 0x93 || b1 == 0xA1 || b1 == 0xBE)) {
      b1 -= 1;
    } else if (b == 0xC3 && b1 == 0xBF) {
      b = 0xC5;
      b1 = 0xB8;
    } else {
      out += static_cast<char>(b);
      return i + 1;
    }
    out += static_cast<char>(b);
    out += static_cast<char>(b1);
    return i + 2;
  }
  out += static_cast<char>(b);
  return i + 1;
}

}  // namespace

std::string FoldCase(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) i = FoldAt(text, i, out);
  return out;
}

std::string UpperCase(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) i = UpperAt(text, i, out);
  return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x == y) continue;
    unsigned char ux = static_cast<unsigned char>(x), uy = static_cast<unsigned char>(y);
    if (ux < 0x80 && uy < 0x80) {
      if ((ux | 0x20) != (uy | 0x20) || !((ux | 0x20) >= 'a' && (ux | 0x20) <= 'z')) return false;
      continue;
    }
    return FoldCase(a) == FoldCase(b);
  }
  return true;
}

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
