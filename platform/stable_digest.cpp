/*
 * Turns a 64-bit digest into sixteen lower-case hexadecimal digits, most significant first, and
 * parses only that exact form back.
 */
#include "platform/stable_digest.h"

namespace platform {

std::string DigestText(std::uint64_t digest) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(16, '0');
  // Fills from the right, four bits per digit: 0x1F gives "000000000000001f".
  for (int i = 15; i >= 0; --i, digest >>= 4) text[static_cast<std::size_t>(i)] = kDigits[digest & 0xF];
  return text;
}

std::optional<std::uint64_t> DigestFromText(std::string_view text) {
  if (text.size() != 16) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    int digit;
    // Upper-case digits are refused, so only DigestText's own form parses.
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else return std::nullopt;
    value = value << 4 | static_cast<std::uint64_t>(digit);
  }
  return value;
}

}  // namespace platform
