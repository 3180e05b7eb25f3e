#pragma once
// Writing side of the tagged text format. Record writers append lines ending in
// '\n' to a std::ostream; SaveLegacyTextFile turns them into CR LF on disk.
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string_view>

namespace platform {

// A row of numbers, each followed by one blank, then the line end.
void WriteNumberRow(std::ostream& out, std::initializer_list<std::int64_t> numbers);

// A text on its own line.
inline std::ostream& WriteLine(std::ostream& out, std::string_view text) {
  return out << text << '\n';
}

}  // namespace platform
