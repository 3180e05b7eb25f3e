#pragma once
// Whole-file reads and the one way the program saves a file.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <streambuf>
#include <string_view>
#include <vector>

namespace platform {

class Utf8Check;

// Whole files read from outside are at most this large: a larger file is not
// one the program writes, and reading it could exhaust memory.
inline constexpr std::uintmax_t kMostFileBytes = 256u * 1024u * 1024u;

// Why a whole-file read gave nothing.
enum class FileReadError {
  None,
  NotFound,    // no such file
  NotRegular,  // a folder, pipe, socket or device: reading it may never end
  TooLarge,    // more than the limit
  Unreadable,  // no permission or a read error
};

// A sentence naming the failure and the file, for an error message.
std::string FileReadErrorText(FileReadError error, const std::filesystem::path& path);

// The bytes of a regular file of at most `limit` bytes, or nothing (and the
// reason in `error` when given). Anything but a regular file is refused without
// blocking: a named pipe without a writer is not waited for.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, FileReadError* error = nullptr,
                                         std::uintmax_t limit = kMostFileBytes);

// Bytes in a block of their own, not filled with zeros before they are read
// into it: a large file is then written to memory once, not twice.
class FileBlock {
 public:
  FileBlock() = default;
  explicit FileBlock(std::size_t size) : bytes_(new char[size]), size_(size), room_(size) {}
  char* data() { return bytes_.get(); }
  const char* data() const { return bytes_.get(); }
  std::size_t size() const { return size_; }
  // Keeps the first bytes that fit; a smaller size keeps the block.
  void resize(std::size_t size);
  std::string_view View() const { return {bytes_.get(), size_}; }

 private:
  std::unique_ptr<char[]> bytes_;
  std::size_t size_ = 0;
  std::size_t room_ = 0;
};

// The same bytes as ReadFileBytes, refused alike, in a block. With a check
// given, the bytes are taken to it a piece at a time as they are read; its
// Finish on the block gives the answer.
std::optional<FileBlock> ReadFileBlock(const std::filesystem::path& path, FileReadError* error = nullptr,
                                       std::uintmax_t limit = kMostFileBytes, Utf8Check* utf8 = nullptr);

// The first `count` bytes of a regular file (fewer when it is shorter), refused
// as ReadFileBytes refuses.
std::optional<std::string> ReadFilePrefix(const std::filesystem::path& path, std::size_t count,
                                          FileReadError* error = nullptr);

// Whether two regular files hold the same bytes, read side by side a piece at a
// time (a large library compared at every start is never held in memory);
// false when either is no regular file or cannot be read. Never blocks on a pipe.
bool FilesHoldSameBytes(const std::filesystem::path& a, const std::filesystem::path& b);

// Whether a regular file holds exactly these bytes, read a piece at a time as above.
bool FileHoldsBytes(const std::filesystem::path& path, std::string_view bytes);

// The text with every CR LF turned into LF; other CRs are kept.
std::string DropCrBeforeLf(std::string text);

// A legacy line file as UTF-8 text with every CR LF turned into LF; read as
// ReadFileBytes reads.
std::optional<std::string> ReadLegacyTextFile(const std::filesystem::path& path, FileReadError* error = nullptr);

// Writes the bytes to a temporary file beside the target, flushes it and renames
// it over the target. On any failure the old file is left as it was and false
// is returned.
bool SaveFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Copies a file through the atomic save and reads the copy back; true only when
// the target then holds exactly the source's bytes.
bool CopyFileVerified(const std::filesystem::path& from, const std::filesystem::path& to);

// Saves as SaveFileAtomically does, unless the file already holds exactly these
// bytes: then nothing is written (no wait for the disk) and true is returned.
// For small settings files rewritten with the same contents again and again.
bool SaveFileIfChanged(const std::filesystem::path& path, std::string_view bytes);

// While one lives on this thread, atomic saves skip their own flush to disk; when
// the outermost one ends it flushes each file system written to once. Saves that
// write hundreds of files (a configuration with its sub-files) would otherwise
// wait for the disk once per file.
class DeferredSync {
 public:
  DeferredSync();
  ~DeferredSync();
  DeferredSync(const DeferredSync&) = delete;
  DeferredSync& operator=(const DeferredSync&) = delete;
};

// While one lives on this thread, atomic saves skip their flush altogether, and
// so do the deferred flushes of DeferredSync scopes inside it. For files the
// program can make again, whose loss in a machine crash is detected and mended
// at a later start. `beforeFirstSave` runs once, before the first save of the
// scope (its own saves are not flushed either): it notes that files follow.
class UnflushedSaves {
 public:
  explicit UnflushedSaves(std::function<void()> beforeFirstSave = {});
  ~UnflushedSaves();
  UnflushedSaves(const UnflushedSaves&) = delete;
  UnflushedSaves& operator=(const UnflushedSaves&) = delete;
  // Whether any file was saved in the scope so far.
  bool Saved() const { return saved_; }
  // Each save of the scope calls it before it writes anything.
  void BeforeSave();

 private:
  std::function<void()> beforeFirstSave_;
  UnflushedSaves* outer_ = nullptr;
  bool saved_ = false;
};

// Flushes one file's contents to disk; false when it cannot be opened or flushed.
bool FlushFile(const std::filesystem::path& path);

// Flushes the file system holding each folder, each file system once.
void FlushFileSystemsOf(const std::vector<std::filesystem::path>& folders);

// The legacy form of UTF-8 text: Windows-1252 with CR LF line ends.
std::string EncodeLegacyText(std::string_view text);

// A stream whose text is kept in the legacy form as it is written: the bytes
// EncodeLegacyText would give for all of it, without a whole UTF-8 copy first.
class LegacyTextStream : public std::ostream {
 public:
  LegacyTextStream();
  // The encoded bytes once everything is written.
  const std::string& Bytes() { return buffer_.Bytes(); }

 private:
  class Buffer : public std::streambuf {
   public:
    Buffer();
    const std::string& Bytes();

   protected:
    int_type overflow(int_type c) override;

   private:
    void Drain(bool atEnd);
    std::array<char, 16384> chunk_{};
    std::string encoded_;
  };
  Buffer buffer_;
};

// Saves UTF-8 text (lines ending in LF) as a legacy line file.
bool SaveLegacyTextFile(const std::filesystem::path& path, std::string_view text);

}  // namespace platform
