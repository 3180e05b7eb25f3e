#pragma once
// Which file stands at a path (its disk and number there), its size and its
// last write: a file replaced or rewritten since has another identity.
#include <cstdint>
#include <filesystem>
#include <optional>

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

}  // namespace platform
