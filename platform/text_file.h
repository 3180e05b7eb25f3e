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

#include "platform/file_set_save.h"
#include "platform/known_files.h"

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
// blocking: a named pipe without a writer is not waited for. The version read
// goes to `version` when given, and is noted for the document whose files are
// read (DocumentFiles).
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, FileReadError* error = nullptr,
                                         std::uintmax_t limit = kMostFileBytes, FileVersion* version = nullptr);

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
                                       std::uintmax_t limit = kMostFileBytes, Utf8Check* utf8 = nullptr,
                                       FileVersion* version = nullptr);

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

// Why a save failed.
enum class SaveError {
  None,
  DiskFull,            // no room left on the disk (or the user's quota is used up)
  ReadOnlyFileSystem,  // the disk is mounted read-only
  ReadOnlyFile,        // the file is read-only and was kept so
  NoPermission,        // no permission to write the file or in its folder
  FolderInTheWay,      // a folder stands where the file should be
  FileInTheWay,        // a file stands where a folder of the path should be
  NoSuchFolder,        // the folder does not exist (or no longer)
  BadName,             // not a valid file name (or too long)
  TooLarge,            // larger than the file system or the program takes
  ChangedOnDisk,       // another program saved the file since its document read or saved it, and it was kept
  WrittenFileRemoved,  // the new bytes, written beside the file, were removed before they could replace it
  Failed,              // a write error of the disk or any other cause
};

// The cause of a failed save, from the system's error number.
SaveError SaveErrorFromErrno(int error);

// A sentence naming the cause and the file (or folder) it concerns, to follow
// "Unable to save ..." and the other save messages.
std::string SaveErrorText(SaveError error, const std::filesystem::path& file);

// What made the last save fail, and the file it concerned.
struct SaveFailure {
  SaveError error = SaveError::None;
  std::filesystem::path file;
};
// A save outside a set (a DeferredSync or FileSetSave scope) forgets the failure
// before it begins; inside a set the first failure is kept, so that the file
// which failed is named when the whole set is reported.
SaveFailure LastSaveFailure();
// Records a failure found by a caller (a folder that vanished before a set of
// files is written); kept as a save's own failure is.
void NoteSaveFailure(SaveError error, const std::filesystem::path& file);
void ForgetSaveFailure();
// SaveErrorText of the last failure; empty when none is recorded.
std::string LastSaveFailureText();

// Writes the bytes to a temporary file beside the target, flushes it, renames
// it over the target and flushes its folder. On any failure the old file is
// left as it was, the cause is recorded (LastSaveFailure) and false is
// returned. A file without write permission, and a file of the document being
// saved (DocumentFiles) that changed on disk since the document last read or
// saved it, are replaced only when the user says so (asked through the ui
// services); a file of a set is asked about by the set, before it writes any.
bool SaveFileAtomically(const std::filesystem::path& path, std::string_view bytes);
bool SaveFileAtomically(const std::filesystem::path& path, std::string_view bytes, SaveError* error);

// Moves a file to a name not yet taken, never over an existing file; false
// (and the cause recorded) when it cannot.
bool MoveFileNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);
// Removes a file through the same steps as the saves; false when it is still there.
bool RemoveSavedFile(const std::filesystem::path& path);

// The steps of a save that reach the disk, as a test double sees them.
// Flush is one file's bytes, FlushFolder one folder's entries, FlushFileSystem
// all that was written to a file system.
enum class FileStep { Write, Flush, Rename, Remove, FlushFolder, FlushFileSystem };
// What a test double makes of a step.
enum class StepOutcome {
  Go,    // the step is taken
  Fail,  // the step fails with `error` as the system would report it
  Stop,  // the program is killed here: neither this step nor any later reaches the disk
};
// Installed by tests to fail or stop saves at a chosen step; null (the
// default) takes every step.
class FileStepHook {
 public:
  virtual ~FileStepHook() = default;
  virtual StepOutcome Before(FileStep step, const std::filesystem::path& file, int& error) = 0;
};
void SetFileStepHook(FileStepHook* hook);

// Removes the temporary files that saves cut off (the program killed, the
// machine stopped) left beside their targets in the folders (and, with
// `depth` above 0, in their sub-folders that deep). A temporary file a save is
// still writing, in this or another running program, is locked and left.
// Answers how many were removed.
int RemoveLeftTemporaryFiles(const std::vector<std::filesystem::path>& folders, int depth = 0);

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
  // Flushes now what the saves so far left to flush, also inside an outer
  // scope: files that must be on disk before the next is written. Inside a
  // set (FileSetSave) the files the set wrote are put in place here, after its
  // question and a flush of their bytes. False (and the cause recorded) when
  // the user says No or the disk reports an error: what was written may not
  // be on it.
  static bool FlushNow();
};

// While one lives on this thread, atomic saves flush their file and folder
// even inside a DeferredSync scope (not inside UnflushedSaves): the main file
// of a set, written once its sub-files are on disk.
class FlushedSaves {
 public:
  FlushedSaves();
  ~FlushedSaves();
  FlushedSaves(const FlushedSaves&) = delete;
  FlushedSaves& operator=(const FlushedSaves&) = delete;
};

// While one lives on this thread, atomic saves skip their flush altogether, and
// so do the deferred flushes of DeferredSync scopes inside it. For files the
// program can make again, whose loss in a machine crash is detected and mended
// at a later start. `beforeFirstSave` runs once, before the first save of the
// scope, outside it (and outside any set or document saving): it notes that
// files follow, and its own saves are flushed, so that the note is on disk
// before the files it covers.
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

// While one lives on this thread, a save that belongs to no set of files
// (FileSetSave) waits for the disk as a save outside any scope does (its file
// flushed before the rename, then its folder), also inside an UnflushedSaves or
// DeferredSync scope: what a start writes in place of a file of the user's (a
// copy of its damaged bytes, the file made again) is on disk before it takes
// its place.
class DurableSaves {
 public:
  DurableSaves();
  ~DurableSaves();
  DurableSaves(const DurableSaves&) = delete;
  DurableSaves& operator=(const DurableSaves&) = delete;

 private:
  UnflushedSaves* unflushed_;
  FlushedSaves flushed_;
};

// Flushes one file's contents to disk; false when it cannot be opened or flushed.
bool FlushFile(const std::filesystem::path& path);

// Flushes the entries of a file's folder (a file renamed or removed there),
// unless the saves of this thread do not wait for the disk (UnflushedSaves);
// false when the disk reports an error.
bool FlushFolderOf(const std::filesystem::path& file);

// Flushes the file system holding each folder that exists, each file system
// once; false (and the cause recorded) when one reports an error.
bool FlushFileSystemsOf(const std::vector<std::filesystem::path>& folders);

// While one lives on this thread, saves replace their files without asking
// whether another program changed them since, and note them for no document
// but the one whose set they belong to: settings files, which every copy of
// the program rewrites whole with its own settings, and a start's own files.
class UnguardedSaves {
 public:
  UnguardedSaves();
  ~UnguardedSaves();
  UnguardedSaves(const UnguardedSaves&) = delete;
  UnguardedSaves& operator=(const UnguardedSaves&) = delete;
  // Whether one lives on this thread.
  static bool Active();
};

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
