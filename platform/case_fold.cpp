#include "platform/case_fold.h"

namespace platform {
namespace {

// Folds one character at `i`, appending it to `out`; returns the next index.
std::size_t FoldAt(std::string_view s, std::size_t i, std::string& out) {
  auto b = static_cast<unsigned char>(s[i]);
  if (b >= 'A' && b <= 'Z') {
    out += static_cast<char>(b + 32);
    return i + 1;
  }
  // Latin-1 capitals U+00C0..U+00DE (except U+00D7) are C3 80..C3 9E in UTF-8.
  if (b == 0xC3 && i + 1 < s.size()) {
    auto b1 = static_cast<unsigned char>(s[i + 1]);
    if (b1 >= 0x80 && b1 <= 0x9E && b1 != 0x97) {
      out += static_cast<char>(0xC3);
      out += static_cast<char>(b1 + 0x20);
      return i + 2;
    }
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
  std::string ft = FoldCase(text), fp = FoldCase(prefix);
  return ft.compare(0, fp.size(), fp) == 0;
}

}  // namespace platform
