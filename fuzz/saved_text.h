#pragma once
// What a written block looks like in a saved file: each line ends in CR LF. A
// reader drops exactly one CR before each LF, so a text that itself ends in a CR
// comes back whole, as it does from disk.
#include <string>

inline std::string AsSavedText(const std::string& written) {
  std::string crlf;
  crlf.reserve(written.size() + written.size() / 16);
  for (char c : written) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  return crlf;
}
