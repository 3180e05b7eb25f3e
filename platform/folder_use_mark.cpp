#include "platform/folder_use_mark.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

FolderUseMark::FolderUseMark(const std::filesystem::path& folder) {
  fd_ = ::open(MarkFileOf(folder).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW, 0644);
  // A folder that takes no mark (read-only, or without locks) tells nothing.
  if (fd_ < 0) return;
  // Every running copy holds the lock shared: only a copy alone gets it whole.
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    (void)::flock(fd_, LOCK_SH | LOCK_NB);
    return;
  }
  // Any other error is a file system without locks: it tells nothing either.
  shared_ = errno == EWOULDBLOCK;
  (void)::flock(fd_, LOCK_SH | LOCK_NB);
}

FolderUseMark::~FolderUseMark() {
  if (fd_ >= 0) ::close(fd_);
}

std::filesystem::path FolderUseMark::MarkFileOf(const std::filesystem::path& folder) {
  return folder / ".in-use-by-vellumar";
}

}  // namespace platform
