/*
 * Carries short messages through a shared page split into two halves, with a datagram socket per
 * owner for wake-ups. Open binds the owner's token-named socket first, then creates the page
 * exclusively or opens and checks an existing one, maps it and writes its token into its own half.
 * An owner counts as alive when its socket accepts a connection. Send fills the peer's half and
 * only then sets the peer's waiting flag and pings its socket; Receive copies its own half out
 * before clearing that flag. Close clears the own token and removes the page name when no live
 * peer remains.
 */
#include "platform/intercom.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/text_codec.h"

namespace platform {

namespace {

// Fixed little-endian order whatever the host: bytes 01 02 00 00 read as 513.
std::uint32_t ReadLe32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

void WriteLe32(unsigned char* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// The busy and waiting bytes are the only coordination between the two
// processes: the text is written before the waiting byte is set, and read
// before it is cleared.
unsigned char LoadFlag(unsigned char* p) { return std::atomic_ref<unsigned char>(*p).load(std::memory_order_acquire); }
void StoreFlag(unsigned char* p, unsigned char v) {
  std::atomic_ref<unsigned char>(*p).store(v, std::memory_order_release);
}

std::uint32_t ReadOwner(const unsigned char* half) { return ReadLe32(half); }

std::optional<sockaddr_un> SocketAddress(const std::filesystem::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string text = path.string();
  if (text.empty() || text.size() >= sizeof address.sun_path) return std::nullopt;
  std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
  return address;
}

// True when a socket is bound at `token`'s path in the folder: its owner runs.
bool OwnerAlive(const std::filesystem::path& folder, std::uint32_t token) {
  if (token == 0) return false;
  auto address = SocketAddress(IntercomSocketPath(folder, token));
  if (!address) return false;
  int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  // Connecting a datagram socket succeeds only when a socket is bound at the path, so a socket
  // file left by an ended process counts as gone.
  bool alive = ::connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0;
  ::close(fd);
  return alive;
}

// Wakes the owner with one byte; a full queue already holds a wake-up.
void Notify(const std::filesystem::path& folder, std::uint32_t token) {
  auto address = SocketAddress(IntercomSocketPath(folder, token));
  if (!address) return;
  int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  // MSG_DONTWAIT keeps a full queue from holding the sender up and MSG_NOSIGNAL avoids a signal; a
  // failed send is ignored.
  const char byte = 1;
  (void)::sendto(fd, &byte, 1, MSG_DONTWAIT | MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&*address),
                 sizeof *address);
  ::close(fd);
}

// The socket folder exists, is a real folder of this user and nobody else's
// to enter; created with mode 0700 when missing.
bool PrepareSocketFolder(const std::filesystem::path& folder) {
  if (folder.empty()) return false;
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st {};
  // lstat rather than stat: a symbolic link in the folder's place is not a folder and is refused.
  if (::lstat(folder.c_str(), &st) != 0) return false;
  return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

std::uint32_t RandomToken() {
  std::uint32_t token = 0;
  // Zero means no owner and is never returned; a failed or short getrandom falls back to a value
  // made from the process id.
  while (token == 0) {
    if (::getrandom(&token, sizeof token, 0) != static_cast<ssize_t>(sizeof token)) token = 0;
    if (token == 0) token = static_cast<std::uint32_t>(::getpid()) ^ 0x5EED0001u;
  }
  return token;
}

// A page this user alone may use: a regular object of this user, no group or
// other access, of the mailbox's size (0 while its creator is still sizing it).
bool PageAcceptable(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return false;
  if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0) return false;
  if (st.st_size == 0) return ::ftruncate(fd, kIntercomPageSize) == 0;
  return st.st_size == static_cast<off_t>(kIntercomPageSize);
}

}  // namespace

std::filesystem::path IntercomSocketPath(const std::filesystem::path& folder, std::uint32_t token) {
  char name[32];
  // Eight hex digits: token 0x1a2b gives "intercom-00001a2b.sock".
  std::snprintf(name, sizeof name, "intercom-%08x.sock", token);
  return folder / name;
}

IntercomPlace DefaultIntercomPlace() {
  const std::string uid = std::to_string(::geteuid());
  std::filesystem::path base = "/tmp";
  // The runtime folder counts only when it is an absolute path to an existing folder; for user id
  // 1000 the result is "/$INTERCOM$.1000" and a base/vellumar-1000 socket folder.
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/') {
    std::error_code ec;
    if (std::filesystem::is_directory(runtime, ec)) base = runtime;
  }
  return {"/$INTERCOM$." + uid, base / ("vellumar-" + uid)};
}

IntercomMailbox::~IntercomMailbox() { Close(); }

unsigned char* IntercomMailbox::OwnHalf() const { return page_ + OwnHalfOffset(); }
unsigned char* IntercomMailbox::PeerHalf() const { return page_ + (created_ ? kIntercomHalfSize : 0); }

int IntercomMailbox::Open(const IntercomPlace& place) {
  Close();
  if (place.sharedName.size() < 2 || place.sharedName[0] != '/' ||
      place.sharedName.find('/', 1) != std::string::npos || !PrepareSocketFolder(place.socketFolder))
    return 0;
  place_ = place;

  // The own socket comes first, so that the peer finds the owner alive as soon
  // as the token is in the page.
  std::uint32_t token = RandomToken();
  while (OwnerAlive(place_.socketFolder, token)) token = RandomToken();
  // Tokens whose socket is live are skipped above, so a file already at this path was left by an
  // ended owner; it is unlinked before bind, which would fail on it.
  const auto path = IntercomSocketPath(place_.socketFolder, token);
  auto address = SocketAddress(path);
  if (!address) return 0;
  int sock = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (sock < 0) return 0;
  ::unlink(path.c_str());
  if (::bind(sock, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
    ::close(sock);
    return 0;
  }
  socket_ = sock;
  socketPath_ = path;

  bool created = true;
  // O_EXCL makes exactly one side the creator; fchmod sets 0600 whatever the umask, and on failure
  // the new name is removed so no unsized page remains.
  int fd = ::shm_open(place_.sharedName.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd >= 0) {
    if (::fchmod(fd, 0600) != 0 || ::ftruncate(fd, kIntercomPageSize) != 0) {
      ::close(fd);
      ::shm_unlink(place_.sharedName.c_str());
      fd = -1;
    }
  } else if (errno == EEXIST) {
    // The page exists: this side takes the half at 2048, unless both owners prove gone below.
    created = false;
    fd = ::shm_open(place_.sharedName.c_str(), O_RDWR | O_CLOEXEC, 0);
    if (fd >= 0 && !PageAcceptable(fd)) {
      ::close(fd);
      fd = -1;
    }
  }
  // Any failure so far also drops the socket bound above, so no token-named socket outlives a
  // failed Open.
  if (fd < 0) {
    CloseSocket();
    return 0;
  }
  void* view = ::mmap(nullptr, kIntercomPageSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  ::close(fd);
  if (view == MAP_FAILED) {
    CloseSocket();
    return 0;
  }
  page_ = static_cast<unsigned char*>(view);

  if (!created) {
    // Both halves are checked, since the page's creator may have left while its opener stayed.
    const bool firstAlive = OwnerAlive(place_.socketFolder, ReadOwner(page_));
    const bool secondAlive = OwnerAlive(place_.socketFolder, ReadOwner(page_ + kIntercomHalfSize));
    // Nobody holds the page any more: it is taken over as if new.
    if (!firstAlive && !secondAlive) created = true;
  }
  created_ = created;
  // Clearing also wipes any message a gone owner left, so a taken-over page starts without owners
  // or flags.
  if (created_) std::memset(page_, 0, kIntercomPageSize);
  token_ = token;
  unsigned char* own = OwnHalf();
  StoreFlag(own + kIntercomBusyOffset, 0);
  StoreFlag(own + kIntercomWaitingOffset, 0);
  // The token goes in last; from then on the peer's Send finds this owner, whose socket is already
  // bound.
  WriteLe32(own, token_);
  return 0;
}

void IntercomMailbox::CloseSocket() {
  if (socket_ >= 0) ::close(socket_);
  socket_ = -1;
  if (!socketPath_.empty()) ::unlink(socketPath_.c_str());
  socketPath_.clear();
}

int IntercomMailbox::Close() {
  if (page_) {
    WriteLe32(OwnHalf(), 0);
    // The name is removed only when the peer half has no owner or its owner is gone; a live peer
    // keeps the page for whoever opens next.
    if (ReadOwner(PeerHalf()) == 0 || !OwnerAlive(place_.socketFolder, ReadOwner(PeerHalf())))
      ::shm_unlink(place_.sharedName.c_str());
    ::munmap(page_, kIntercomPageSize);
    page_ = nullptr;
  }
  CloseSocket();
  token_ = 0;
  created_ = false;
  return 0;
}

int IntercomMailbox::Send(std::int32_t value, std::string_view text) {
  if (!page_) return 2;
  unsigned char* peer = PeerHalf();
  const std::uint32_t owner = ReadOwner(peer);
  if (owner == 0 || !OwnerAlive(place_.socketFolder, owner)) return 2;
  // Nothing is written while the peer is busy or still holds the previous message, so an unread
  // message is not overwritten.
  if (LoadFlag(peer + kIntercomWaitingOffset) != 0 || LoadFlag(peer + kIntercomBusyOffset) != 0) return 1;
  std::string bytes = Utf8ToCp1252(text);
  // Cut after conversion and counted in bytes, so the zero byte always fits: a 2040-byte text
  // keeps 2037 bytes.
  if (bytes.size() > kIntercomMaxText) bytes.resize(kIntercomMaxText);
  WriteLe32(peer + kIntercomValueOffset, static_cast<std::uint32_t>(value));
  std::memcpy(peer + kIntercomTextOffset, bytes.data(), bytes.size());
  peer[kIntercomTextOffset + bytes.size()] = 0;
  // Set only after the value and text are in place; this release store pairs with the acquire load
  // in the peer's Receive.
  StoreFlag(peer + kIntercomWaitingOffset, 1);
  Notify(place_.socketFolder, owner);
  return 0;
}

int IntercomMailbox::Receive(std::int32_t& value, std::string& text) {
  if (!page_) return 1;
  unsigned char* own = OwnHalf();
  if (LoadFlag(own + kIntercomWaitingOffset) == 0) return 1;
  // Copied out first: the peer may write while the text is decoded. A text
  // without its zero byte ends with its field.
  unsigned char field[kIntercomTextField];
  std::memcpy(field, own + kIntercomTextOffset, sizeof field);
  const void* end = std::memchr(field, 0, sizeof field);
  const std::size_t length = end ? static_cast<const unsigned char*>(end) - field : sizeof field;
  value = static_cast<std::int32_t>(ReadLe32(own + kIntercomValueOffset));
  text = DecodeLegacyText(std::string_view(reinterpret_cast<const char*>(field), length));
  // Cleared last, so a Send sees the half free only after the copy is taken.
  StoreFlag(own + kIntercomWaitingOffset, 0);
  return 0;
}

int IntercomMailbox::SetBusy(bool busy) {
  if (!page_) return 0;
  unsigned char* own = OwnHalf();
  if (busy) StoreFlag(own + kIntercomWaitingOffset, 0);
  StoreFlag(own + kIntercomBusyOffset, busy ? 1 : 0);
  return 0;
}

int IntercomMailbox::TakeNotifications() {
  if (socket_ < 0) return 0;
  int count = 0;
  char buffer[64];
  while (::recv(socket_, buffer, sizeof buffer, MSG_DONTWAIT) >= 0) ++count;
  return count;
}

namespace {
IntercomPlace& PlaceSlot() {
  // Fixed on first use to the default place; SetIntercomPlace replaces it, and a mailbox keeps the
  // place it was opened with until its next Open.
  static IntercomPlace place = DefaultIntercomPlace();
  return place;
}
}  // namespace

IntercomMailbox& ProcessIntercom() {
  static IntercomMailbox mailbox;
  return mailbox;
}

void SetIntercomPlace(const IntercomPlace& place) { PlaceSlot() = place; }
const IntercomPlace& CurrentIntercomPlace() { return PlaceSlot(); }

// These act on the process mailbox as it stands: before it is opened, Send gives 2, Receive 1 and
// SetBusy 0.
int IntercomSend(std::int32_t value, std::string_view text) { return ProcessIntercom().Send(value, text); }
int IntercomReceive(std::int32_t& value, std::string& text) { return ProcessIntercom().Receive(value, text); }
int IntercomSetBusy(bool busy) { return ProcessIntercom().SetBusy(busy); }

}  // namespace platform
