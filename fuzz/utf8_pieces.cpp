// Checks arbitrary bytes for UTF-8 in pieces split where the input says, as a
// long file is checked while it is read: the answer must be the one the whole
// text gets at once.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/text_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);
  const std::size_t first = data[0] % (text.size() + 1);
  const std::size_t second = first + data[1] % (text.size() - first + 1);
  platform::Utf8Check check;
  check.Take(text.substr(0, first));
  check.Take(text.substr(0, second));
  if (check.Finish(text) != platform::IsValidUtf8(text)) __builtin_trap();
  return 0;
}
