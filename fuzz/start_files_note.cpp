// Writes arbitrary bytes as the note of unsettled start files in a scratch
// program folder and reads it as a start does: the reader must neither crash
// nor hang, whatever times and lines the note holds.
#include <cstddef>
#include <cstdint>

#include "fuzz/disk_file.h"
#include "platform/text_file.h"
#include "shell/start_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path kept = [] {
    const std::filesystem::path file = FuzzScratchFolder() / "kept.xml";
    platform::SaveFileAtomically(file, "kept");
    return file;
  }();
  WriteFuzzFile(kStartFilesNote, data, size);
  {
    StartFileWrites writes(FuzzScratchFolder(), "fuzz-boot");
    writes.Suspect(kept);
    platform::SaveFileAtomically(FuzzScratchFolder() / "written.xml", "written");
  }
  StartFileWrites again(FuzzScratchFolder(), "next-boot");
  again.Suspect(kept);
  return 0;
}
