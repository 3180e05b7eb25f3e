// Writes arbitrary bytes as the note of a set of files whose save under a new
// name was cut off, beside files it may name, and reads it as a start does
// (what is left behind, and whether the set was cut off): the reader must
// neither crash nor hang, and may remove only files the note names.
#include <cstddef>
#include <cstdint>

#include "fuzz/disk_file.h"
#include "platform/file_set_save.h"
#include "platform/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path folder = FuzzScratchFolder() / "set";
  std::filesystem::create_directories(folder);
  platform::SaveFileAtomically(folder / "made.xml", "made");
  WriteFuzzFile("set/.Saga.xml.unfinished-save", data, size);
  platform::FileSetSave::WasCutOff(folder / "Saga.xml");
  platform::FileSetSave::RemoveLeftBehind({FuzzScratchFolder()}, 1);
  return 0;
}
