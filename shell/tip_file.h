#pragma once
// The tip-of-the-day file "tipfile.tip" of the program folder and the tip
// settings of the ini file. The file holds one tip a line; a line that begins
// with ";" is a comment. Reading wraps from the end of the file to its start,
// and the read position is kept between runs as a byte offset.
#include <filesystem>
#include <string>

class TipFile {
 public:
  enum class OpenResult { Opened, Missing, Invalid };

  // Reads the file and takes the first tip at or after `position` (a position
  // inside a line starts at the next line; one past the end starts over).
  // Missing: no file could be read. Invalid: a negative position, or a file
  // without a single tip.
  OpenResult Open(const std::filesystem::path& path, long position);
  // The tip after the current one; after the last, the first again. False when
  // the file is not open.
  bool ReadNext();
  bool IsOpen() const { return open_; }
  const std::string& Tip() const { return tip_; }
  // Where the next read starts, and the file closed; 0 when it was not open.
  long Close();

 private:
  // The first tip from `offset` on, without wrapping; false at the end.
  bool ReadFrom(std::size_t offset);
  std::string text_;
  std::size_t next_ = 0;
  std::string tip_;
  bool open_ = false;
};

// "tipfile.tip" in the program folder.
std::filesystem::path TipFileName();

// The tip of the day's "FilePos" and "StartUp" keys of section "Tips"; a missing
// or damaged position reads as 0, "StartUp" defaults to on.
long LoadTipPosition();
bool LoadTipStartUp();
void SaveTipSettings(long position, bool startUp);
// The "show this message again" flag of a notice or question, under its key.
bool LoadTipShowFlag(const std::string& key);
void SaveTipShowFlag(const std::string& key, bool show);
