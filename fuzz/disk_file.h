#pragma once
// A scratch folder of the fuzz process and a file in it holding the input bytes,
// so that a file reader is fuzzed through the platform's whole-file read.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

inline const std::filesystem::path& FuzzScratchFolder() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path f =
        std::filesystem::temp_directory_path() / ("vellumar-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(f);
    return f;
  }();
  return folder;
}

inline std::filesystem::path WriteFuzzFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = FuzzScratchFolder() / name;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return file;
}
