#pragma once
// The files a start writes (shipped files copied, shipped rules converted,
// settings) are not flushed to disk on the way: a flush waits for every dirty
// page of the file system, other programs' writes included, and on a busy disk
// a first start would wait seconds for them. A note in the program folder tells
// that files of a start may not be on disk yet. The program's normal end flushes
// and removes it; a start that finds a note left in an earlier boot of the
// machine (a crash may have taken those files) makes them again.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/text_file.h"

// The note's name in the program folder.
inline constexpr const char* kStartFilesNote = ".unsettled-start-files";

// The identity of the machine's present boot; empty when the system gives none.
std::string CurrentBootId();

// Saves made while one lives are not flushed; the first of them writes the note
// first. Without a boot identity the saves are flushed once at the end, as a
// configuration save's are.
class StartFileWrites {
 public:
  // Reads the note the program folder holds from an earlier start.
  explicit StartFileWrites(std::filesystem::path programFolder, std::string bootId = CurrentBootId());
  ~StartFileWrites();
  StartFileWrites(const StartFileWrites&) = delete;
  StartFileWrites& operator=(const StartFileWrites&) = delete;

  // Whether an earlier start's files may have been lost or damaged: its note
  // was left in another boot, or the crash took the note's own text.
  bool MayBeLost() const { return lost_; }
  // Whether a file is one such a start may have left damaged: it exists and
  // was last written while a start was writing its files. A save made between
  // starts (the user's, flushed as always) is not suspect.
  bool Suspect(const std::filesystem::path& file) const;

  // When the starts whose files are not yet on disk wrote them, in the file
  // system's own times (those of the files themselves).
  struct Times {
    std::optional<std::filesystem::file_time_type> upTo;   // earlier starts' files, all written by then
    std::optional<std::filesystem::file_time_type> since;  // the last start began writing then
    std::optional<std::filesystem::file_time_type> until;  // and had written all by then
  };

 private:
  void BeforeFirstSave();
  // A start writes the files it makes itself (shipped files, converted rules,
  // its note) without asking whether another program changed them since: it
  // makes them from what it has just read, or makes again what a crash took.
  platform::UnguardedSaves ownFiles_;
  std::filesystem::path folder_;
  std::string bootId_;
  bool lost_ = false;
  bool thisBoot_ = false;  // the note was written in this boot
  bool noteBegun_ = false;     // this start's note is written
  bool sinceWritten_ = false;  // its text says when its start began writing
  Times noted_;            // what the note says, carried into this start's
  Times suspect_;          // when the lost start's files were written
  std::optional<platform::UnflushedSaves> unflushed_;
  std::optional<platform::DeferredSync> flushedAtEnd_;
};

// Flushes the file systems of the folders and removes the note, when the note
// was written in this boot; the program's normal end calls it.
void SettleStartFiles(const std::filesystem::path& programFolder, const std::vector<std::filesystem::path>& folders,
                      const std::string& bootId = CurrentBootId());
