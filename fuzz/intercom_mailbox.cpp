// Feeds arbitrary bytes to the mailbox reader as the page a peer program left:
// the bytes are copied over the whole page, then the mailbox receives, sets
// itself busy and sends. The text read never runs past its field, comes out as
// valid UTF-8, and a message that waited is taken exactly once.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/intercom.h"
#include "platform/text_codec.h"

namespace {

struct Fixture {
  platform::IntercomPlace place;
  platform::IntercomMailbox mailbox;
  unsigned char* page = nullptr;

  Fixture() {
    const std::string id = std::to_string(::getpid());
    place = {"/vellumar-intercom-fuzz-" + id, "/tmp/vlm-icfuzz-" + id};
    mailbox.Open(place);
    if (!mailbox.IsOpen()) std::abort();
    int fd = ::shm_open(place.sharedName.c_str(), O_RDWR, 0);
    if (fd < 0) std::abort();
    void* view = ::mmap(nullptr, platform::kIntercomPageSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    ::close(fd);
    if (view == MAP_FAILED) std::abort();
    page = static_cast<unsigned char*>(view);
  }
  ~Fixture() {
    ::munmap(page, platform::kIntercomPageSize);
    mailbox.Close();
    ::shm_unlink(place.sharedName.c_str());
    std::error_code ec;
    std::filesystem::remove_all(place.socketFolder, ec);
  }
  static Fixture& Get() {
    static Fixture fixture;
    return fixture;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fixture& f = Fixture::Get();
  const std::size_t n = size < platform::kIntercomPageSize ? size : platform::kIntercomPageSize;
  std::memset(f.page, 0, platform::kIntercomPageSize);
  std::memcpy(f.page, data, n);
  unsigned char* own = f.page + f.mailbox.OwnHalfOffset();
  const bool waiting = own[platform::kIntercomWaitingOffset] != 0;

  std::int32_t value = 0;
  std::string text = "\x01";
  const int result = f.mailbox.Receive(value, text);
  if (result != (waiting ? 0 : 1)) __builtin_trap();
  if (waiting) {
    if (own[platform::kIntercomWaitingOffset] != 0) __builtin_trap();
    if (!platform::IsValidUtf8(text) || platform::Utf8Length(text) > platform::kIntercomTextField) __builtin_trap();
    if (text.find('\0') != std::string::npos) __builtin_trap();
    if (f.mailbox.Receive(value, text) != 1) __builtin_trap();
  } else if (text != "\x01") {
    __builtin_trap();
  }
  f.mailbox.SetBusy(true);
  if (own[platform::kIntercomWaitingOffset] != 0 || own[platform::kIntercomBusyOffset] != 1) __builtin_trap();
  // The peer's owner token is whatever the bytes say: nobody answers to it.
  const unsigned char* peer = f.page + (platform::kIntercomHalfSize - f.mailbox.OwnHalfOffset());
  const std::uint32_t owner = std::uint32_t(peer[0]) | std::uint32_t(peer[1]) << 8 | std::uint32_t(peer[2]) << 16 |
                              std::uint32_t(peer[3]) << 24;
  const int sent = f.mailbox.Send(value, text);
  if (owner != f.mailbox.Token() && sent != 2) __builtin_trap();
  return 0;
}
