#pragma once
// Structural check of RTF output: groups balance, every backslash begins a
// control word or a known control symbol, and the text is 7-bit.
#include <string>
#include <string_view>

// An empty text when the RTF is well formed, otherwise what is wrong and where.
inline std::string RtfProblem(std::string_view rtf, bool wholeDocument = true) {
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  auto hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); };
  if (wholeDocument && rtf.substr(0, 6) != "{\\rtf1") return "does not start with {\\rtf1";
  int depth = 0;
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    char c = rtf[i];
    if (static_cast<unsigned char>(c) >= 0x80) return "8-bit byte at " + std::to_string(i);
    if (c == '{') {
      ++depth;
    } else if (c == '}') {
      if (--depth < 0) return "unbalanced } at " + std::to_string(i);
      bool more = i + 1 < rtf.size() && rtf.find_first_not_of("\r\n", i + 1) != std::string_view::npos;
      if (wholeDocument && depth == 0 && more) return "text after the end at " + std::to_string(i);
    } else if (c == '\\') {
      char n = i + 1 < rtf.size() ? rtf[i + 1] : '\0';
      if (letter(n)) continue;
      if (n == '\\' || n == '{' || n == '}' || n == '~' || n == '-' || n == '_' || n == '*') {
        ++i;
        continue;
      }
      if (n == '\'' && i + 3 < rtf.size() && hex(rtf[i + 2]) && hex(rtf[i + 3])) {
        i += 3;
        continue;
      }
      return "stray backslash at " + std::to_string(i);
    }
  }
  if (depth != 0) return "unclosed groups: " + std::to_string(depth);
  return {};
}
