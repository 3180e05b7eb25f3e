// Feeds arbitrary bytes to the settings file reader as a file, reads a few keys,
// sets one and reads again: the key must then give what was written, the other
// keys what they gave before, and the file must stay readable.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/ini.h"

namespace {

const std::filesystem::path& FuzzFile() {
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("vellumar-ini-fuzz-" + std::to_string(::getpid()) + ".ini");
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& file = FuzzFile();
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  using platform::GetProfileString;
  const std::string file0 = GetProfileString(file, "Config Information", "File", "\x01");
  const std::string width0 = GetProfileString(file, "chargen window", "WIDTH", "\x01");
  platform::GetProfileInt(file, "Tips", "FilePos", -1);

  if (!platform::WriteProfileString(file, "Tips", "StartUp", "42")) __builtin_trap();
  if (GetProfileString(file, "TIPS", "startup", "") != "42") __builtin_trap();
  if (platform::GetProfileInt(file, "Tips", "StartUp", 0) != 42) __builtin_trap();
  if (GetProfileString(file, "Config Information", "File", "\x01") != file0) __builtin_trap();
  if (GetProfileString(file, "chargen window", "WIDTH", "\x01") != width0) __builtin_trap();
  return 0;
}
