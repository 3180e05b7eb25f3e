/*
 * Reads the whole tip file into memory and walks it line by line from a byte offset, skipping
 * blank lines and lines that start with ";", and decodes each tip line it takes. ReadNext
 * continues from where the last tip ended and wraps to the start. Open must come first. Close
 * hands back the offset, which SaveTipSettings keeps in the ini file next to the StartUp flag.
 */
#include "shell/tip_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/folders.h"
#include "platform/ini.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"

namespace {

constexpr const char* kTipsSection = "Tips";

// The line from `offset` up to its end, without CR or LF; `next` is where the following line starts.
std::string LineAt(const std::string& text, std::size_t offset, std::size_t& next) {
  // For "a\r\nb" from offset 0, end is 2 and next is 3, and the line is "a" once the CR is
  // dropped.
  std::size_t end = text.find('\n', offset);
  next = end == std::string::npos ? text.size() : end + 1;
  if (end == std::string::npos) end = text.size();
  std::string line = text.substr(offset, end - offset);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

TipFile::OpenResult TipFile::Open(const std::filesystem::path& path, long position) {
  Close();
  auto bytes = platform::ReadFileBytes(path);
  // The file is checked before the position, so a negative position with no file reports Missing.
  if (!bytes) return OpenResult::Missing;
  if (position < 0) return OpenResult::Invalid;
  text_ = std::move(*bytes);
  open_ = true;
  std::size_t offset = static_cast<std::size_t>(position);
  if (offset > text_.size()) offset = text_.size();
  // The file may have changed since the position was saved: start at a line.
  if (offset > 0 && text_[offset - 1] != '\n') {
    std::size_t lf = text_.find('\n', offset);
    offset = lf == std::string::npos ? text_.size() : lf + 1;
  }
  next_ = offset;
  // This fails only when no line anywhere is a tip, because ReadNext wraps to 0.
  if (!ReadNext()) {
    Close();
    return OpenResult::Invalid;
  }
  return OpenResult::Opened;
}

// On failure next_ keeps its old value.
bool TipFile::ReadFrom(std::size_t offset) {
  while (offset < text_.size()) {
    std::size_t next = offset;
    std::string line = LineAt(text_, offset, next);
    offset = next;
    if (!line.empty() && line[0] == ';') continue;
    if (line.empty()) continue;  // a blank line is no tip either
    tip_ = platform::DecodeLegacyText(line);
    next_ = offset;
    return true;
  }
  return false;
}

bool TipFile::ReadNext() {
  if (!open_) return false;
  if (ReadFrom(next_)) return true;
  return ReadFrom(0);
}

long TipFile::Close() {
  if (!open_) return 0;
  // An offset too large for a long is saved as 0, which starts the next run at the top.
  long position = next_ > static_cast<std::size_t>(LONG_MAX) ? 0 : static_cast<long>(next_);
  open_ = false;
  text_.clear();
  next_ = 0;
  return position;
}

std::filesystem::path TipFileName() { return platform::ProgramFolder() / "tipfile.tip"; }

long LoadTipPosition() {
  std::string text = platform::GetProfileString(platform::VellumarIniFile(), kTipsSection, "FilePos", "0");
  char* end = nullptr;
  errno = 0;
  long long value = std::strtoll(text.c_str(), &end, 10);
  // "abc" gives 0, and so does a negative or overflowing value; "12x" reads as 12.
  if (end == text.c_str() || errno != 0 || value < 0 || value > LONG_MAX) return 0;
  return static_cast<long>(value);
}

bool LoadTipStartUp() { return platform::GetProfileInt(platform::VellumarIniFile(), kTipsSection, "StartUp", 1) != 0; }

void SaveTipSettings(long position, bool startUp) {
  platform::WriteProfileString(platform::VellumarIniFile(), kTipsSection, "FilePos", std::to_string(position));
  platform::WriteProfileString(platform::VellumarIniFile(), kTipsSection, "StartUp", startUp ? "1" : "0");
}

bool LoadTipShowFlag(const std::string& key) {
  return platform::GetProfileInt(platform::VellumarIniFile(), kTipsSection, key, 1) != 0;
}

void SaveTipShowFlag(const std::string& key, bool show) {
  platform::WriteProfileString(platform::VellumarIniFile(), kTipsSection, key, show ? "1" : "0");
}
