// Feeds arbitrary bytes to the RTF reader: it must return, never crash, keep its
// nesting bounded, and give text that is valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/rtf_document.h"
#include "platform/text_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  platform::RtfDocument document;
  platform::ReadRtf(bytes, document);
  for (const auto& p : document.paragraphs)
    for (const auto& r : p.runs) {
      if (!platform::IsValidUtf8(r.text)) __builtin_trap();
      if (r.format.halfPoints < 2 || r.format.halfPoints > 3276) __builtin_trap();
    }
  return 0;
}
