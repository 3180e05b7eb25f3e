// Feeds arbitrary bytes to the map file reader and to the reader of copied lines.
// Whatever was read is written again; that text must read back whole, and after
// one such round the text must no longer change.
#include <cstddef>
#include <cstdint>
#include <string>

#include "dungeons/map_document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  gMapExtent = {0, 0, 5000, 5000};

  TDrawDocument first;
  first.ReadMapText(bytes);
  const std::string written = first.MapText();

  TDrawDocument second;
  if (!second.ReadMapText(written)) __builtin_trap();
  const std::string again = second.MapText();
  TDrawDocument third;
  if (!third.ReadMapText(again) || third.MapText() != again) __builtin_trap();
  if (second.LineCount() != first.LineCount() || second.ThingCount() != first.ThingCount()) __builtin_trap();

  TDrawDocument pasted;
  const TPoint drop{40, 60};
  pasted.ReadSelection(bytes, &drop);
  for (const auto& line : pasted.lines) {
    if (!line->filled) __builtin_trap();
  }
  std::string copied;
  if (pasted.LineCount() > 0) pasted.CommitSelection(copied, pasted.GetLine(0));
  return 0;
}
