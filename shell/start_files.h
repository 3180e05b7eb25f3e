#pragma once
// The files a start writes of its own (shipped files copied, shipped rules
// converted, settings) are not flushed to disk on the way: a flush waits for
// every dirty page of the file system, other programs' writes included, and on
// a busy disk a first start would wait seconds for them. Before the first of
// them the start leaves a note in the program folder, itself on disk before
// them; the program's normal end (Quit, or the end a shutdown or a logout asks
// for, see end_signals.h) flushes the file systems and removes it.
//
// A start that finds the note knows no more than that an earlier start's files
// may not have reached the disk: it looks for files left damaged (empty, or
// unreadable as what they are) and mends those, keeping their bytes aside and
// telling the user. A file that reads whole stays as it is, whoever wrote it:
// what the user saved since is theirs.
#include <filesystem>
#include <vector>

#include "platform/text_file.h"

// The note's name in the program folder.
inline constexpr const char* kStartFilesNote = ".unsettled-start-files";

// Whether the program folder holds the note of an earlier start: files of that
// start may not be on disk, and the damaged ones are to be mended.
bool StartFilesMayBeLost(const std::filesystem::path& programFolder);

// Saves made while one lives are not flushed; the first of them writes the note
// first, flushed.
class StartFileWrites {
 public:
  explicit StartFileWrites(std::filesystem::path programFolder);
  StartFileWrites(const StartFileWrites&) = delete;
  StartFileWrites& operator=(const StartFileWrites&) = delete;

 private:
  void BeforeFirstSave();
  // A start writes the files it makes itself (shipped files, converted rules,
  // its note) without asking whether another program changed them since: it
  // makes them from what it has just read, or makes again what a crash took.
  platform::UnguardedSaves ownFiles_;
  std::filesystem::path folder_;
  platform::UnflushedSaves unflushed_;
};

// Flushes the file systems of the folders and then removes the note, if there
// is one, unless `keepNote` (files the start found damaged are still to be
// mended); the program's normal end calls it. A disk that cannot say the files
// are on it keeps the note.
void SettleStartFiles(const std::filesystem::path& programFolder, const std::vector<std::filesystem::path>& folders,
                      bool keepNote = false);
