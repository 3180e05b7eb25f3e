// Writes arbitrary bytes as the tip file of a scratch program folder and reads
// tips from it at a position taken from the first bytes: the whole-file read,
// the line splitting and the wrap to the start must neither crash nor hang, and
// every tip read is a line that is neither empty nor a comment.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fuzz/disk_file.h"
#include "platform/folders.h"
// The tip file reader lives beside its window but needs no window library.
#include "shell/tip_file.cpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    platform::SetProgramFolder(FuzzScratchFolder());
    return true;
  }();
  (void)ready;
  std::int32_t position = 0;
  if (size >= sizeof position) {
    std::memcpy(&position, data, sizeof position);
    data += sizeof position;
    size -= sizeof position;
  }
  WriteFuzzFile("tipfile.tip", data, size);
  TipFile file;
  if (file.Open(TipFileName(), position) != TipFile::OpenResult::Opened) return 0;
  for (int i = 0; i < 64; ++i) {
    if (!file.ReadNext()) std::abort();
    if (file.Tip().empty() || file.Tip()[0] == ';') std::abort();
  }
  file.Close();
  return 0;
}
