#pragma once
// The files of one document (a configuration with its sub-files, a campaign, a
// community, a character, a map, a creature file), each as the document last
// read or saved it. A save that finds one of them holding other bytes knows that
// another program, another copy of this one or another document of this copy
// saved it since, and asks before it replaces it.
//
// Each document keeps its own: two windows on one file each know the version
// they read, so the second to save hears of the first's save. Files are noted
// while a DocumentFiles scope of the document lives on the thread.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/file_identity.h"

namespace platform {

// A file as it was read or saved: which file stood at its path, and what it held.
struct FileVersion {
  FileIdentity identity;
  std::uint64_t digest = 0;  // DigestOf its bytes
  bool operator==(const FileVersion&) const = default;
};

// Tells two texts apart: texts of one digest are taken for the same.
std::uint64_t DigestOf(std::string_view bytes);

// The path as the user knows it: whole (a relative path is taken from the
// working folder) and without "." or ".." steps. The files a document knows are
// named so, and so they are named to the user.
std::string FileKey(const std::filesystem::path& path);

class KnownFiles {
 public:
  void Note(const std::filesystem::path& path, const FileVersion& version);
  // The version noted for the path; null when none is.
  const FileVersion* Find(const std::filesystem::path& path) const;
  void Forget(const std::filesystem::path& path);
  void Clear();
  bool Empty() const { return files_.empty(); }
  // Every file known, by its key (FileKey), in no particular order.
  std::vector<std::string> Paths() const;

  // Whether the file at the path holds other bytes than when the document last
  // read or saved it. False for a file the document never knew and for one no
  // longer there. A file only touched (written again with the same bytes) is
  // not changed, and is known again as it stands now.
  bool ChangedOnDisk(const std::filesystem::path& path);
  // Every known file changed so, in the order of their names.
  std::vector<std::filesystem::path> ChangedOnDisk();

  // The main file of the set the files were last read or saved as; empty when
  // they are no set's. A set saved under another main file is not these files.
  const std::string& MainFile() const { return main_; }
  void SetMainFile(const std::filesystem::path& path);

  // A set's save begins a round: the files it notes are the set's; when it
  // ends whole, KeepRound drops every file not noted in the round (files of
  // records since removed, the files of the set under its old name).
  unsigned BeginRound() { return ++round_; }
  void KeepRound(unsigned round);

 private:
  struct Known {
    FileVersion version;
    unsigned round = 0;
  };
  bool ChangedOnDisk(const std::string& key, Known& known);

  std::unordered_map<std::string, Known> files_;
  std::string main_;
  unsigned round_ = 0;
};

// While one lives on this thread, the thread works on the document's files:
// each save notes the version it wrote, and a save of a file the document
// knows that changed on disk since is made only when the user says so (a set
// asks once for all its files, before it writes any). With `reads`, each
// whole-file read notes the version it read too. Null: the files that follow
// are no document's (a look at a file's kind, a backup copy, a set's note).
// The innermost scope holds.
class DocumentFiles {
 public:
  explicit DocumentFiles(KnownFiles* files, bool reads = true);
  ~DocumentFiles();
  DocumentFiles(const DocumentFiles&) = delete;
  DocumentFiles& operator=(const DocumentFiles&) = delete;
  // The files saves note into, and the files reads note into; null for none.
  static KnownFiles* Saving();
  static KnownFiles* Reading();

 private:
  KnownFiles* outerSaving_;
  KnownFiles* outerReading_;
};

}  // namespace platform
