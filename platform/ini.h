#pragma once
// Private profile files: "[section]" lines followed by "key=value" lines.
// Section and key names compare without regard to case and may hold blanks;
// values are trimmed, and a value wholly inside matching quotes loses them.
// A file that is missing, not a regular file or too large reads as empty.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The value of the key, or the default when the file, the section or the key is
// missing. A key present with an empty value gives the empty text.
std::string GetProfileString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                             std::string_view defaultValue);

// The leading decimal number of the value (an optional sign, then digits; a value
// without digits gives 0), clamped to the int range; the default when the key is missing.
int GetProfileInt(const std::filesystem::path& file, std::string_view section, std::string_view key,
                  int defaultValue);

// Sets the key, adding the section or the key when missing and keeping every other
// line as it was. Saved through the atomic save; false when the file cannot be read
// or saved, or when a name or the value holds a line break (or the key a '=', the
// section a ']'), since that would change the file's structure.
bool WriteProfileString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                        std::string_view value);

// The program's settings file, "Vellumar.ini" in the settings folder.
std::filesystem::path VellumarIniFile();

}  // namespace platform
