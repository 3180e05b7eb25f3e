#pragma once
// Reader of the line-oriented tagged text format: line reads bounded by the
// reader's buffer size mixed with formatted number reads that skip blanks and
// line ends. A damaged number stops the reader for good: every later read is
// empty, so open blocks close and the caller sees the data end early.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_file.h"

namespace platform {

class TaggedReader {
 public:
  // A buffer size that never cuts a line.
  static constexpr std::size_t kWholeLine = static_cast<std::size_t>(-1);

  // `text` is UTF-8 with lines ending in LF or CR LF (a CR before an LF is not
  // part of the line, and a CR LF ends a number row as an LF does).
  explicit TaggedReader(std::string text);
  // The same on bytes read from a file (UTF-8).
  explicit TaggedReader(FileBlock bytes);
  // A copy holds its own text and reads on from the same place.
  TaggedReader(const TaggedReader& other);
  TaggedReader& operator=(const TaggedReader& other);
  TaggedReader(TaggedReader&& other) noexcept;
  TaggedReader& operator=(TaggedReader&& other) noexcept;

  // Reads a legacy line file (Windows-1252 or UTF-8); nothing when it cannot be
  // read, and the reason in `error` when given.
  static std::optional<TaggedReader> FromFile(const std::filesystem::path& path, FileReadError* error = nullptr);

  // Reads the next line without its line end. A line of `bufferSize` characters or
  // more is cut to bufferSize - 1 characters and the rest of it is dropped.
  // At the end of the data, or after a failure, the line is empty and the result false.
  bool ReadLine(std::string& line, std::size_t bufferSize = 512);
  std::string ReadLine(std::size_t bufferSize = 512);
  // The same as a view of the reader's own text, which stays as long as the reader.
  bool ReadLineView(std::string_view& line, std::size_t bufferSize = 512);

  // Reads and discards one line of up to 128 characters.
  void SkipLine();

  // Formatted number input: skips blanks and line ends, then reads an optional sign
  // and digits. Anything else, an overflow or the end of the data fails for good and
  // gives 0.
  int ReadInt();
  std::int64_t ReadInt64();
  double ReadDouble();

  // After the last number of a row: skips at most two characters, up to and
  // including the next line end (CR LF counting as one).
  void EndNumberLine();

  bool Failed() const { return failed_; }
  bool AtEnd() const { return failed_ || pos_ >= text_.size(); }

  // Number of lines begun so far (1 for the first line once it has been read).
  std::size_t LineNumber() const;

  // Positions for giving a line back or looking ahead.
  std::size_t Tell() const { return pos_; }
  void Seek(std::size_t pos);
  // Clears a failure, for readers that look ahead and step back.
  void ClearFailure() { failed_ = false; }

 private:
  void SkipSpace();
  // ReadInt and ReadInt64: the number in the range of Int, or a failure.
  template <class Int>
  Int ReadNumber();
  // Position of the next LF from the read position on; npos when there is none.
  std::size_t FindLineEnd() const;
  bool TakeNumberText(std::string& digits, bool allowFraction);

  // The text is held in one of the two; text_ views it.
  void ViewText() { text_ = inBlock_ ? block_.View() : std::string_view(owned_); }
  std::string owned_;
  FileBlock block_;
  bool inBlock_ = false;
  std::string_view text_;
  std::size_t pos_ = 0;
  bool failed_ = false;
};

// The numbers the rest of a line holds, one for each word separated by blanks:
// a word that is no whole number (the "-" of a number not kept) gives nothing.
// A file whose lines end after the numbers an older reader takes, and that
// older readers pass over, carries its later values so.
std::vector<std::optional<int>> NumbersOfLine(std::string_view rest);
// The same where every word is a whole number; nothing otherwise, for a list
// that counts only whole.
std::vector<int> WholeNumbersOfLine(std::string_view rest);

// Reads a number into the field; the field keeps its value when the read fails.
inline void ReadIntInto(TaggedReader& in, int& field) {
  int v = in.ReadInt();
  if (!in.Failed()) field = v;
}
inline void ReadIntInto(TaggedReader& in, std::uint32_t& field) {
  std::int64_t v = in.ReadInt64();
  if (!in.Failed()) field = static_cast<std::uint32_t>(v);
}
// Reads a 0/1 number into a flag; the flag keeps its value when the read fails.
inline void ReadIntInto(TaggedReader& in, bool& flag) {
  int v = in.ReadInt();
  if (!in.Failed()) flag = v != 0;
}

}  // namespace platform
