#pragma once
// Which file stands at a path (its disk and number there), its size and its
// last write, and the identity of each file as this program last read or saved
// it. A save that finds a file no longer as the program knew it knows that
// another program (another copy of this one among them) saved it since.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

struct stat;

namespace platform {

struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t number = 0;  // the file's number on its disk
  std::int64_t size = 0;
  std::int64_t writtenNs = 0;  // the last write, in nanoseconds
  bool operator==(const FileIdentity&) const = default;
};

FileIdentity IdentityFromStat(const struct stat& st);

// The identity of the regular file at the path now; nothing when there is none.
std::optional<FileIdentity> IdentityOnDisk(const std::filesystem::path& path);

// While one lives on this thread, whole-file reads are not remembered: a look
// at a file (its kind, its bytes to keep a copy) is no version of it that the
// program holds, and a save after it still asks about another program's changes.
class UnrememberedReads {
 public:
  UnrememberedReads();
  ~UnrememberedReads();
  UnrememberedReads(const UnrememberedReads&) = delete;
  UnrememberedReads& operator=(const UnrememberedReads&) = delete;
};

// Remembers the identity of a file this program read. The set it belongs to
// (a save of a set names its files so) is kept.
void RememberReadFile(const std::filesystem::path& path, const FileIdentity& identity);

// Remembers the identity of a file this program saved, with the main file of
// the set saved with it (empty: saved on its own).
void RememberSavedFile(const std::filesystem::path& path, const FileIdentity& identity,
                       const std::filesystem::path& setMainFile);

// A file moved by the program is known under its new name only.
void RememberMovedFile(const std::filesystem::path& from, const std::filesystem::path& to);
void ForgetFile(const std::filesystem::path& path);

// Whether the file at the path, whose identity is `now`, is not the one this
// program last read or saved there. False for a file the program never read or
// saved: nothing tells what it was.
bool ChangedSinceKnown(const std::filesystem::path& path, const FileIdentity& now);

// The main file and the files the program last saved with it as one set, of
// those on disk, that changed since the program last read or saved them.
std::vector<std::filesystem::path> ChangedFilesOfSet(const std::filesystem::path& mainFile);

}  // namespace platform
