#pragma once
// The "$INTERCOM$" mailbox: a shared page of 4096 bytes through which the program
// and an outside map program pass short messages. Each side owns one half; a
// sender writes into the other side's half and wakes its owner.
//
// Layout of each 2048-byte half (little-endian): owner token (4 bytes, 0 = no
// owner), value (signed 4 bytes), busy byte, waiting byte, text (2038 bytes,
// zero-terminated). The page lives in POSIX shared memory named per user, mode
// 0600. A window handle cannot cross processes, so the owner field holds a
// random token instead, and the owner is woken by a datagram to a local socket
// named after that token in a per-user folder of mode 0700.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::size_t kIntercomPageSize = 4096;
inline constexpr std::size_t kIntercomHalfSize = 2048;
inline constexpr std::size_t kIntercomValueOffset = 4;
inline constexpr std::size_t kIntercomBusyOffset = 8;
inline constexpr std::size_t kIntercomWaitingOffset = 9;
inline constexpr std::size_t kIntercomTextOffset = 10;
inline constexpr std::size_t kIntercomTextField = kIntercomHalfSize - kIntercomTextOffset;  // 2038
// The longest text a message carries: the field less its zero byte.
inline constexpr std::size_t kIntercomMaxText = kIntercomTextField - 1;

// Where a mailbox lives: its shared-memory name and its socket folder.
struct IntercomPlace {
  std::string sharedName;             // "/..." as shm_open takes it
  std::filesystem::path socketFolder;  // created with mode 0700 when missing
};

// The user's own mailbox: "/$INTERCOM$.<uid>", sockets in
// $XDG_RUNTIME_DIR/vellumar-<uid> (or /tmp/vellumar-<uid> without it).
IntercomPlace DefaultIntercomPlace();

class IntercomMailbox {
 public:
  IntercomMailbox() = default;
  ~IntercomMailbox();
  IntercomMailbox(const IntercomMailbox&) = delete;
  IntercomMailbox& operator=(const IntercomMailbox&) = delete;

  // Creates or opens the page and takes a half: the creator takes the half at 0
  // and clears the page; an opener of an existing page takes the half at 2048
  // and leaves the page as it is. A page left behind by owners that are gone is
  // taken over as new. A page that is not this user's alone, or of the wrong
  // size, is refused and the mailbox stays closed. Failures are not reported
  // (the result is 0); IsOpen tells.
  int Open(const IntercomPlace& place);
  // Gives up the own half (owner 0) and the socket; the last owner out removes
  // the page. Returns 0.
  int Close();

  // 0 sent; 1 the peer is busy or has a message waiting (nothing is written);
  // 2 the peer's half has no owner, or its owner is gone. Texts longer than
  // the field are cut; the text travels as Windows-1252.
  int Send(std::int32_t value, std::string_view text);
  // 0 with the value and the text (UTF-8) copied out; 1 when nothing waits (the
  // outputs are unchanged). The text is read no further than its field, even
  // when the peer wrote no zero byte.
  int Receive(std::int32_t& value, std::string& text);
  // Busy true also drops a waiting message. Returns 0.
  int SetBusy(bool busy);

  bool IsOpen() const { return page_ != nullptr; }
  // True when this mailbox created the page (its half is at 0).
  bool Created() const { return created_; }
  std::size_t OwnHalfOffset() const { return created_ ? 0 : kIntercomHalfSize; }
  // The token written into the own owner field; 0 when closed.
  std::uint32_t Token() const { return token_; }

  // A descriptor that becomes readable when the peer has sent; -1 without one.
  int NotifyHandle() const { return socket_; }
  // Reads the pending wake-ups; their number.
  int TakeNotifications();

 private:
  unsigned char* OwnHalf() const;
  unsigned char* PeerHalf() const;
  void CloseSocket();

  IntercomPlace place_;
  unsigned char* page_ = nullptr;
  bool created_ = false;
  std::uint32_t token_ = 0;
  int socket_ = -1;
  std::filesystem::path socketPath_;
};

// The socket file of the owner with `token` in `folder`.
std::filesystem::path IntercomSocketPath(const std::filesystem::path& folder, std::uint32_t token);

// The program's own mailbox and the place it opens at (the default place until
// a test sets another).
IntercomMailbox& ProcessIntercom();
void SetIntercomPlace(const IntercomPlace& place);
const IntercomPlace& CurrentIntercomPlace();

// The process mailbox's operations.
int IntercomSend(std::int32_t value, std::string_view text);
int IntercomReceive(std::int32_t& value, std::string& text);
int IntercomSetBusy(bool busy);

}  // namespace platform
