#pragma once
// What another program (another copy of this one among them) does to a file
// while this one is not looking: its save, a new file renamed over the old.
// Read such files back with saved_files::FileBytes, which this program does
// not count as its own reading.
#include <filesystem>
#include <fstream>
#include <string>

inline void SaveAsAnotherProgram(const std::filesystem::path& file, const std::string& bytes) {
  const std::filesystem::path written = file.string() + ".theirs";
  std::ofstream(written, std::ios::binary) << bytes;
  std::filesystem::rename(written, file);
}
