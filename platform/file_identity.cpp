/*
 * Turns a stat result into a FileIdentity of device, file number, size and last write in
 * nanoseconds; IdentityOnDisk stats the path and gives one only for a regular file.
 */
#include "platform/file_identity.h"

#include <sys/stat.h>

namespace platform {

FileIdentity IdentityFromStat(const struct stat& st) {
  FileIdentity identity;
  identity.device = static_cast<std::uint64_t>(st.st_dev);
  identity.number = static_cast<std::uint64_t>(st.st_ino);
  identity.size = static_cast<std::int64_t>(st.st_size);
  // Seconds times a billion plus nanoseconds: 2 s and 5 ns give 2000000005.
  identity.writtenNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  return identity;
}

std::optional<FileIdentity> IdentityOnDisk(const std::filesystem::path& path) {
  struct stat st {};
  // A failed stat, a folder or any other non-regular file gives nothing; stat follows a symlink to
  // its target.
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return IdentityFromStat(st);
}

}  // namespace platform
