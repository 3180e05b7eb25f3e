#pragma once
// Whole-file reads and the one way the program saves a file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The file's bytes, or nothing when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// The text with every CR LF turned into LF; other CRs are kept.
std::string DropCrBeforeLf(std::string text);

// A legacy line file as UTF-8 text with every CR LF turned into LF.
std::optional<std::string> ReadLegacyTextFile(const std::filesystem::path& path);

// Writes the bytes to a temporary file beside the target, flushes it and renames
// it over the target. On any failure the old file is left as it was and false
// is returned.
bool SaveFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// The legacy form of UTF-8 text: Windows-1252 with CR LF line ends.
std::string EncodeLegacyText(std::string_view text);

// Saves UTF-8 text (lines ending in LF) as a legacy line file.
bool SaveLegacyTextFile(const std::filesystem::path& path, std::string_view text);

}  // namespace platform
