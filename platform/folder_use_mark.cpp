#include "platform/folder_use_mark.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace platform {

namespace {

// Each running copy holds a lock of its own on one byte of the mark file, its
// slot, taken in one step in the mode it keeps and held while it runs; it then
// looks whether any other slot is held. Since a copy locks before it looks, of
// two copies started together the later one always sees the earlier.
constexpr off_t kSlots = 4096;

std::function<void()> gBeforeLook;

bool LockSlot(int fd, off_t slot, int& error) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = slot;
  lock.l_len = 1;
  if (::fcntl(fd, F_OFD_SETLK, &lock) == 0) return true;
  error = errno;
  return false;
}

}  // namespace

FolderUseMark::FolderUseMark(const std::filesystem::path& folder) {
  fd_ = ::open(MarkFileOf(folder).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW, 0644);
  // A folder that takes no mark (read-only, or without locks) tells nothing.
  if (fd_ < 0) return;
  for (off_t slot = 0; slot < kSlots && slot_ < 0; ++slot) {
    int error = 0;
    if (LockSlot(fd_, slot, error)) {
      slot_ = slot;
      break;
    }
    // Any other error is a file system without these locks: it tells nothing either.
    if (error != EAGAIN && error != EACCES) return;
  }
  // Every slot held: a great many copies run.
  if (slot_ < 0) {
    shared_ = true;
    return;
  }
  if (std::function<void()> run = std::exchange(gBeforeLook, nullptr)) run();
  // The locks of this copy's own open file never stand in the way of its look.
  struct flock other {};
  other.l_type = F_WRLCK;
  other.l_whence = SEEK_SET;
  other.l_start = 0;
  other.l_len = kSlots;
  if (::fcntl(fd_, F_OFD_GETLK, &other) == 0) shared_ = other.l_type != F_UNLCK;
}

FolderUseMark::~FolderUseMark() {
  if (fd_ >= 0) ::close(fd_);
}

std::filesystem::path FolderUseMark::MarkFileOf(const std::filesystem::path& folder) {
  return folder / ".in-use-by-vellumar";
}

void FolderUseMark::BeforeNextLook(std::function<void()> run) { gBeforeLook = std::move(run); }

}  // namespace platform
