#include "platform/text_file.h"

#include <algorithm>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <random>
#include <memory>
#include <mutex>
#include <set>
#include <type_traits>
#include <vector>

#include "platform/folders.h"
#include "platform/stable_digest.h"
#include "platform/text_codec.h"
#include "platform/ui_services.h"

namespace platform {

namespace {

// What names a safe save's temporary file, before its six random letters.
constexpr std::string_view kTemporaryTag = ".vellumar-";

// Closes the descriptor when the read ends, however it ends.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Sets the reason of a refused read; nothing is read.
std::nullopt_t Refuse(FileReadError reason, FileReadError* error) {
  if (error) *error = reason;
  return std::nullopt;
}

}  // namespace

std::string FileReadErrorText(FileReadError error, const std::filesystem::path& path) {
  const std::string name = path.string();
  switch (error) {
    case FileReadError::None:
      return {};
    case FileReadError::NotFound:
      return "The file " + name + " could not be found.";
    case FileReadError::NotRegular:
      return "The file " + name + " is not a regular file (a folder, pipe or device) and cannot be read.";
    case FileReadError::TooLarge:
      return "The file " + name + " is too large: it is larger than " +
             std::to_string(kMostFileBytes / (1024 * 1024)) + " MB and cannot be read.";
    case FileReadError::Unreadable:
      break;
  }
  return "The file " + name + " could not be read.";
}

namespace {

// Opens a regular file for reading, refusing anything else without blocking:
// opening without blocking and looking at what was opened (not at the name,
// which may change in between) keeps a pipe without a writer from hanging.
FileDescriptor OpenRegular(const std::filesystem::path& path, FileReadError* error, struct stat& st) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) {
    Refuse(errno == ENOENT || errno == ENOTDIR ? FileReadError::NotFound : FileReadError::Unreadable, error);
    return fd;
  }
  if (::fstat(fd.get(), &st) != 0) {
    Refuse(FileReadError::Unreadable, error);
    return FileDescriptor(-1);
  }
  if (!S_ISREG(st.st_mode)) {
    Refuse(FileReadError::NotRegular, error);
    return FileDescriptor(-1);
  }
  // O_NONBLOCK, which kept the open from waiting on a pipe, changes nothing
  // for a regular file, so it is left set.
  return fd;
}

}  // namespace

namespace {

// The whole of a regular file into a buffer of the given type (std::string or FileBlock).
template <class Buffer>
std::optional<Buffer> ReadWholeFile(const std::filesystem::path& path, FileReadError* error, std::uintmax_t limit,
                                    Utf8Check* utf8 = nullptr, FileVersion* version = nullptr) {
  if (error) *error = FileReadError::None;
  struct stat st {};
  FileDescriptor fd = OpenRegular(path, error, st);
  if (fd.get() < 0) return std::nullopt;
  if (st.st_size < 0 || static_cast<std::uintmax_t>(st.st_size) > limit) return Refuse(FileReadError::TooLarge, error);

  // The size is a hint only: the text has room for one byte more, so that a
  // file that grows while it is read is noticed, and is still cut off at the limit.
  const auto size = static_cast<std::size_t>(st.st_size) + 1;
  Buffer bytes = [size] {
    if constexpr (std::is_same_v<Buffer, std::string>)
      return std::string(size, '\0');
    else
      return Buffer(size);
  }();
  std::size_t got = 0;
  for (;;) {
    if (got == bytes.size()) {
      if (got > limit) return Refuse(FileReadError::TooLarge, error);
      const std::uintmax_t past = limit < SIZE_MAX ? limit + 1 : limit;
      const std::uintmax_t room = std::min<std::uintmax_t>(got + std::max<std::size_t>(got / 2, 65536), past);
      if (room <= got) return Refuse(FileReadError::TooLarge, error);
      bytes.resize(static_cast<std::size_t>(room));
    }
    // With a check, the file is read a piece at a time, each piece checked
    // while it is still in the cache.
    constexpr std::size_t kPiece = std::size_t{256} << 10;
    const std::size_t want = utf8 ? std::min(bytes.size() - got, kPiece) : bytes.size() - got;
    ssize_t n = ::read(fd.get(), bytes.data() + got, want);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Refuse(FileReadError::Unreadable, error);
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
    if (utf8) utf8->Take(std::string_view(bytes.data(), got));
  }
  if (got > limit) return Refuse(FileReadError::TooLarge, error);
  bytes.resize(got);
  // A save of the document later asks before it replaces what another program saved since.
  KnownFiles* reading = DocumentFiles::Reading();
  if (reading || version) {
    const FileVersion read{IdentityFromStat(st), DigestOf(std::string_view(bytes.data(), got))};
    if (version) *version = read;
    if (reading) reading->Note(path, read);
  }
  return bytes;
}

}  // namespace

void FileBlock::resize(std::size_t size) {
  if (size > room_) {
    std::unique_ptr<char[]> bytes(new char[size]);
    if (size_ > 0) std::memcpy(bytes.get(), bytes_.get(), size_);
    bytes_ = std::move(bytes);
    room_ = size;
  }
  size_ = size;
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, FileReadError* error,
                                         std::uintmax_t limit, FileVersion* version) {
  return ReadWholeFile<std::string>(path, error, limit, nullptr, version);
}

std::optional<FileBlock> ReadFileBlock(const std::filesystem::path& path, FileReadError* error,
                                       std::uintmax_t limit, Utf8Check* utf8, FileVersion* version) {
  return ReadWholeFile<FileBlock>(path, error, limit, utf8, version);
}

namespace {

// Fills the buffer as far as the file goes; the count read, or -1 on an error.
ssize_t ReadFull(int fd, char* buffer, std::size_t size) {
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::read(fd, buffer + got, size - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(got);
}

}  // namespace

bool FilesHoldSameBytes(const std::filesystem::path& a, const std::filesystem::path& b) {
  struct stat stA {}, stB {};
  FileDescriptor left = OpenRegular(a, nullptr, stA);
  if (left.get() < 0) return false;
  FileDescriptor right = OpenRegular(b, nullptr, stB);
  if (right.get() < 0 || stA.st_size != stB.st_size) return false;
  constexpr std::size_t kPiece = 65536;
  // Left uncleared: each piece is read before it is compared.
  const std::unique_ptr<char[]> pieceA(new char[kPiece]), pieceB(new char[kPiece]);
  for (;;) {
    const ssize_t n = ReadFull(left.get(), pieceA.get(), kPiece);
    const ssize_t m = ReadFull(right.get(), pieceB.get(), kPiece);
    if (n < 0 || m < 0 || n != m) return false;
    if (n == 0) return true;
    if (std::memcmp(pieceA.get(), pieceB.get(), static_cast<std::size_t>(n)) != 0) return false;
  }
}

bool FileHoldsBytes(const std::filesystem::path& path, std::string_view bytes) {
  struct stat st {};
  FileDescriptor fd = OpenRegular(path, nullptr, st);
  if (fd.get() < 0 || st.st_size < 0 || static_cast<std::uintmax_t>(st.st_size) != bytes.size()) return false;
  constexpr std::size_t kPiece = 65536;
  std::vector<char> piece(kPiece);
  std::size_t at = 0;
  for (;;) {
    const ssize_t n = ReadFull(fd.get(), piece.data(), kPiece);
    if (n < 0 || static_cast<std::size_t>(n) > bytes.size() - at) return false;
    if (n == 0) return at == bytes.size();
    if (std::memcmp(piece.data(), bytes.data() + at, static_cast<std::size_t>(n)) != 0) return false;
    at += static_cast<std::size_t>(n);
  }
}

std::optional<std::string> ReadFilePrefix(const std::filesystem::path& path, std::size_t count,
                                          FileReadError* error) {
  if (error) *error = FileReadError::None;
  struct stat st {};
  FileDescriptor fd = OpenRegular(path, error, st);
  if (fd.get() < 0) return std::nullopt;
  std::string bytes;
  char chunk[65536];
  while (bytes.size() < count) {
    ssize_t n = ::read(fd.get(), chunk, std::min(sizeof chunk, count - bytes.size()));
    if (n < 0) {
      if (errno == EINTR) continue;
      return Refuse(FileReadError::Unreadable, error);
    }
    if (n == 0) break;
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
  return bytes;
}

std::string DropCrBeforeLf(std::string text) {
  std::size_t cr = text.find("\r\n");
  if (cr == std::string::npos) return text;
  // Moved a line at a time: from each CR LF on, up to the next, less the CR.
  std::size_t out = cr;
  std::size_t from = cr + 1;
  while (from < text.size()) {
    std::size_t next = text.find("\r\n", from);
    if (next == std::string::npos) next = text.size();
    std::memmove(text.data() + out, text.data() + from, next - from);
    out += next - from;
    from = next + 1;
  }
  text.resize(out);
  return text;
}

std::optional<std::string> ReadLegacyTextFile(const std::filesystem::path& path, FileReadError* error) {
  auto bytes = ReadFileBytes(path, error);
  if (!bytes) return std::nullopt;
  // UTF-8 as it is read needs no copy.
  if (IsValidUtf8(*bytes)) return DropCrBeforeLf(std::move(*bytes));
  return DropCrBeforeLf(DecodeLegacyText(*bytes));
}

namespace {

bool WriteAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// The depth is per thread; the folders are kept process-wide because a library
// holding a thread-local object with a destructor can never be unloaded.
thread_local int tSyncDepth = 0;
thread_local int tForceFlush = 0;
// DeferredSync scopes, which with a FileSetSave make a set of files whose first failure is kept.
thread_local int tSetDepth = 0;
// UnguardedSaves scopes.
thread_local int tUnguarded = 0;
std::mutex gDeferredMutex;
std::set<std::string> gDeferredFolders;  // folders saved into while deferred

// The test double, when one is installed; the program never installs one.
FileStepHook* gStepHook = nullptr;

StepOutcome Step(FileStep step, const std::filesystem::path& file, int& error) {
  error = 0;
  return gStepHook ? gStepHook->Before(step, file, error) : StepOutcome::Go;
}

// The last failure, kept process-wide for the reason above; saves that fail
// together are one user's action on one thread.
std::mutex gFailureMutex;
SaveFailure gFailure;

bool InSaveSet() { return tSetDepth > 0 || FileSetSave::Current() != nullptr; }

void Fail(SaveError error, const std::filesystem::path& file) {
  std::lock_guard lock(gFailureMutex);
  if (InSaveSet() && gFailure.error != SaveError::None) return;
  gFailure.error = error;
  gFailure.file = file.lexically_normal();
}

// The folder a path names its file in ("." for a bare name).
std::string FolderOf(const std::string& full) {
  const std::size_t slash = full.rfind('/');
  return slash == std::string::npos ? std::string(".") : full.substr(0, slash == 0 ? 1 : slash);
}

// The cause of a failure to make a file in a folder is the folder's.
SaveError FolderError(int error) { return error == ENOENT ? SaveError::NoSuchFolder : SaveErrorFromErrno(error); }

// The cause of a rename of the written file over its target that failed: a
// written file that is gone was removed by another program while it waited.
SaveError RenameError(int error, const std::string& written) {
  if (error == ENOENT && ::access(written.c_str(), F_OK) != 0 && errno == ENOENT) return SaveError::WrittenFileRemoved;
  return SaveErrorFromErrno(error);
}

// Flushes the file system holding `folder`. A disk that reports an error (a
// failing disk, a stick pulled out, network storage gone) may not hold what
// was written to it: that is a failed save.
bool SyncFileSystem(const std::string& folder) {
  int error = 0;
  const StepOutcome outcome = Step(FileStep::FlushFileSystem, folder, error);
  if (outcome == StepOutcome::Stop) return false;
  if (outcome == StepOutcome::Go) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
      const bool synced = ::syncfs(fd) == 0;
      error = errno;
      ::close(fd);
      if (synced) return true;
    } else {
      error = errno;
    }
  }
  Fail(error == 0 ? SaveError::Failed : FolderError(error), folder);
  return false;
}

// Flushes a folder's own entries (a file renamed into it); false when it cannot.
bool FlushFolderEntries(const std::string& folder, int& error) {
  const StepOutcome outcome = Step(FileStep::FlushFolder, folder, error);
  if (outcome != StepOutcome::Go) return false;
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return false;
  }
  // Some file systems cannot flush a folder; the rename is then as safe as they make it.
  const bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
  if (!ok) error = errno;
  ::close(fd);
  return ok;
}

// The innermost unflushed scope of this thread; a plain pointer, for the reason above.
thread_local UnflushedSaves* tUnflushed = nullptr;

// Flushes the file system of each folder once: a save's sub-folders mostly lie
// on one. False when one reports an error; the others are flushed all the same.
bool FlushFolders(const std::set<std::string>& folders) {
  std::set<dev_t> flushed;
  bool ok = true;
  for (const std::string& folder : folders) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0 && !flushed.insert(st.st_dev).second) continue;
    ok = SyncFileSystem(folder) && ok;
  }
  return ok;
}

// Whether the file, whose state is `st`, holds exactly these bytes. What the
// document knows of it spares the reading when it tells they differ.
bool HoldsBytes(KnownFiles* document, const std::filesystem::path& path, const struct stat& st,
                std::string_view bytes, std::uint64_t digest) {
  if (document)
    if (const FileVersion* known = document->Find(path);
        known && known->identity == IdentityFromStat(st) && known->digest != digest)
      return false;
  return FileHoldsBytes(path, bytes);
}

// Whether this user's class of the file's permissions holds the bit, given as
// the owner's (S_IRUSR, S_IWUSR). A file its owner made read-only is read-only
// for the administrator too.
bool Permits(const struct stat& st, mode_t ownerBit) {
  const uid_t user = ::geteuid();
  if (user == 0 || user == st.st_uid) return (st.st_mode & ownerBit) != 0;
  if (::getegid() == st.st_gid) return (st.st_mode & (ownerBit >> 3)) != 0;
  return (st.st_mode & (ownerBit >> 6)) != 0;
}

// Puts the files a set wrote under their temporary names in place: asks the
// set's one question (naming the files it would replace that their document
// never knew), flushes the bytes of them all, renames each over its target and
// flushes the renames, with `folders` (other saves' deferred flushes) flushed
// in the same passes. On No or a failure the files not yet in place are removed.
bool ReplaceWrittenFiles(FileSetSave& set, std::set<std::string> folders) {
  std::vector<FileSetSave::Written> written = set.TakeWritten();
  std::size_t placed = 0;
  auto fail = [&](SaveError error, const std::filesystem::path& file) {
    if (error != SaveError::None) Fail(error, file);
    for (std::size_t i = placed; i < written.size(); ++i) ::unlink(written[i].temporary.c_str());
    return false;
  };
  std::vector<std::filesystem::path> unknown;
  for (const FileSetSave::Written& file : written)
    if (file.unknown) unknown.push_back(FileKey(file.path));
  if (!set.AskOnce(std::move(unknown))) return fail(SaveError::None, {});
  if (written.empty()) return FlushFolders(folders);
  // The files made where none stood are named in the set's note before any is in place.
  std::vector<FileSetSave::Made> made;
  for (const FileSetSave::Written& file : written)
    if (!file.before) made.push_back({file.path, file.written, file.madeDigest});
  if (!set.BeforeMaking(std::move(made))) return fail(SaveError::Failed, written.front().path);
  // Every file's bytes are on disk before any rename can be: a power cut then
  // leaves each target old or new, never empty.
  std::set<std::string> renamedInto;
  for (const FileSetSave::Written& file : written) renamedInto.insert(FolderOf(file.path.native()));
  folders.insert(renamedInto.begin(), renamedInto.end());
  if (!FlushFolders(folders)) return fail(SaveError::None, {});
  for (const FileSetSave::Written& file : written) {
    // The first file a set replaces is replaced only once the set's note is on disk.
    const bool first = !set.Replacing();
    if (first && !set.BeforeFirstReplace(file.path, file.before)) return fail(SaveError::Failed, file.path);
    int error = 0;
    const StepOutcome outcome = Step(FileStep::Rename, file.path, error);
    if (outcome == StepOutcome::Stop) return false;
    if (outcome == StepOutcome::Go && ::rename(file.temporary.c_str(), file.path.c_str()) != 0) error = errno;
    if (outcome != StepOutcome::Go || error != 0)
      return fail(error == 0 ? SaveError::Failed : RenameError(error, file.temporary), file.path);
    ++placed;
    NoteNewFolderEntry(file.path);
    if (file.document) file.document->Note(file.path, {file.written, file.digest});
    // While the first file replaced is still the old one, the whole old set is.
    if (first && !FlushFolderEntries(FolderOf(file.path.native()), error))
      return fail(SaveErrorFromErrno(error), file.path);
  }
  return FlushFolders(renamedInto);
}

}  // namespace

SaveError SaveErrorFromErrno(int error) {
  switch (error) {
    case 0: return SaveError::None;
    case ENOSPC:
    case EDQUOT: return SaveError::DiskFull;
    case EROFS: return SaveError::ReadOnlyFileSystem;
    case EACCES:
    case EPERM: return SaveError::NoPermission;
    case EISDIR: return SaveError::FolderInTheWay;
    case ENOTDIR: return SaveError::FileInTheWay;
    case ENOENT: return SaveError::NoSuchFolder;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ: return SaveError::BadName;
    case EFBIG: return SaveError::TooLarge;
    default: return SaveError::Failed;
  }
}

std::string SaveErrorText(SaveError error, const std::filesystem::path& file) {
  const std::string name = file.string();
  switch (error) {
    case SaveError::None: return {};
    case SaveError::DiskFull: return "The disk is full (writing " + name + ").";
    case SaveError::ReadOnlyFileSystem: return "The disk holding " + name + " is read-only.";
    case SaveError::ReadOnlyFile: return "The file " + name + " is read-only.";
    case SaveError::NoPermission: return "There is no permission to write " + name + ".";
    case SaveError::FolderInTheWay: return "A folder stands where the file " + name + " should be.";
    case SaveError::FileInTheWay: return "A file stands in the way of the folder of " + name + ".";
    case SaveError::NoSuchFolder: return "The folder " + name + " does not exist.";
    case SaveError::BadName: return name + " is not a valid file name.";
    case SaveError::TooLarge: return "The file " + name + " is too large.";
    case SaveError::WrittenFileRemoved:
      return "What was written for " + name + " was removed by another program (or a copy of Vellumar starting) "
             "before it could take the file's place; " + name + " was left as it was.";
    case SaveError::ChangedOnDisk:
      return "The file " + name + " was changed on disk by another copy of Vellumar or another program, and was left "
             "as it is.";
    case SaveError::Failed: break;
  }
  return "The disk reported an error writing " + name + ".";
}

SaveFailure LastSaveFailure() {
  std::lock_guard lock(gFailureMutex);
  return gFailure;
}

void NoteSaveFailure(SaveError error, const std::filesystem::path& file) { Fail(error, file); }

void ForgetSaveFailure() {
  std::lock_guard lock(gFailureMutex);
  gFailure = {};
}

std::string LastSaveFailureText() {
  const SaveFailure failure = LastSaveFailure();
  return SaveErrorText(failure.error, failure.file);
}

void SetFileStepHook(FileStepHook* hook) { gStepHook = hook; }

DeferredSync::DeferredSync() {
  ++tSyncDepth;
  ++tSetDepth;
}

DeferredSync::~DeferredSync() {
  --tSetDepth;
  if (--tSyncDepth > 0) return;
  // Files a set wrote are put in place only by an explicit FlushNow: a save
  // that ends without one failed, and its set stays as it was.
  std::set<std::string> folders;
  {
    std::lock_guard lock(gDeferredMutex);
    folders.swap(gDeferredFolders);
  }
  FlushFolders(folders);
}

bool DeferredSync::FlushNow() {
  std::set<std::string> folders;
  {
    std::lock_guard lock(gDeferredMutex);
    folders.swap(gDeferredFolders);
  }
  FileSetSave* set = FileSetSave::Current();
  if (set && !set->SavingNote() && set->Waiting()) return ReplaceWrittenFiles(*set, std::move(folders));
  return FlushFolders(folders);
}

UnguardedSaves::UnguardedSaves() { ++tUnguarded; }
UnguardedSaves::~UnguardedSaves() { --tUnguarded; }
bool UnguardedSaves::Active() { return tUnguarded > 0; }

FlushedSaves::FlushedSaves() { ++tForceFlush; }
FlushedSaves::~FlushedSaves() { --tForceFlush; }

UnflushedSaves::UnflushedSaves(std::function<void()> beforeFirstSave)
    : beforeFirstSave_(std::move(beforeFirstSave)), outer_(tUnflushed) {
  tUnflushed = this;
}

UnflushedSaves::~UnflushedSaves() { tUnflushed = outer_; }

void UnflushedSaves::BeforeSave() {
  if (saved_) return;
  // Set first: the note's own save comes back here.
  saved_ = true;
  if (!beforeFirstSave_) return;
  // The note's saves are no files of the scope, nor of a set or document under
  // way: they reach the disk before its first file.
  tUnflushed = outer_;
  {
    const FileSetSave::Outside noSet;
    const DocumentFiles noDocument(nullptr);
    const FlushedSaves flushed;
    beforeFirstSave_();
  }
  tUnflushed = this;
}

DurableSaves::DurableSaves() : unflushed_(tUnflushed) { tUnflushed = nullptr; }

DurableSaves::~DurableSaves() { tUnflushed = unflushed_; }

bool FlushFile(const std::filesystem::path& path) {
  int error = 0;
  if (Step(FileStep::Flush, path, error) != StepOutcome::Go) return false;
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  return fd.get() >= 0 && ::fsync(fd.get()) == 0;
}

bool FlushFolderOf(const std::filesystem::path& file) {
  if (tUnflushed) return true;
  int error = 0;
  return FlushFolderEntries(FolderOf(file.string()), error);
}

bool FlushFileSystemsOf(const std::vector<std::filesystem::path>& folders) {
  std::set<std::string> named;
  // A folder that is not there holds nothing to flush.
  std::error_code ec;
  for (const auto& folder : folders)
    if (std::filesystem::is_directory(folder, ec)) named.insert(folder.string());
  return FlushFolders(named);
}

namespace {

// The atomic save with the temporary file's contents written by `write`;
// `bytes`, when known, are those contents.
template <typename Write>
bool SaveAtomicallyWith(const std::filesystem::path& path, Write&& write, const std::string_view* bytes = nullptr) {
  if (!InSaveSet()) ForgetSaveFailure();
  if (path.empty() || !path.has_filename()) {
    Fail(SaveError::BadName, path);
    return false;
  }
  // The set this file belongs to; the set's note is none of its files.
  FileSetSave* set = FileSetSave::Current();
  if (set && set->SavingNote()) set = nullptr;
  // The document whose file this is; a settings file is none's. A set's files
  // are its document's also when saved unguarded (a start's conversion of the
  // shipped rules): the document knows the files it wrote.
  KnownFiles* saving = DocumentFiles::Saving();
  KnownFiles* document = tUnguarded == 0 || (set && set->IsSetDocument(saving)) ? saving : nullptr;
  const std::uint64_t digest = document && bytes ? DigestOf(*bytes) : 0;
  // The temporary file is ".<name>.vellumar-XXXXXX" beside the target. Worked out
  // on the text of the path: saves of thousands of files do this for each.
  const std::string& full = path.native();
  const std::size_t slash = full.rfind('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  std::string tmpl;
  tmpl.reserve(full.size() + 2 + kTemporaryTag.size() + 6);
  tmpl.append(full, 0, nameStart).append(1, '.').append(full, nameStart).append(kTemporaryTag).append("XXXXXX");
  if (tUnflushed) tUnflushed->BeforeSave();
  struct stat st {};
  const bool exists = ::stat(path.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) {
    Fail(SaveError::FolderInTheWay, path);
    return false;
  }
  const bool regular = exists && S_ISREG(st.st_mode);
  const bool unflushed = tUnflushed != nullptr;
  const bool deferred = !unflushed && tSyncDepth > 0 && tForceFlush == 0;
  const bool flush = !unflushed && !deferred;
  // A file of a set that already holds what would be written stays as it is:
  // a set then replaces only what it changes, and the old set stays whole
  // until it does.
  // Nothing is written, so nothing waits to be flushed.
  if (set && regular && bytes && HoldsBytes(document, path, st, *bytes, digest)) {
    if (document) document->Note(path, {IdentityFromStat(st), digest});
    set->DropWritten(path);
    return true;
  }
  // A file of the document that another program saved since the document read
  // or saved it is replaced only when the user says so; a file that holds these
  // very bytes loses nothing. A set asked about its files before it wrote any.
  if (regular && !set && document && document->ChangedOnDisk(path) && !(bytes && FileHoldsBytes(path, *bytes))) {
    if (!UserLetsReplaceChangedFiles({FileKey(path)})) {
      Fail(SaveError::ChangedOnDisk, path);
      return false;
    }
  }
  // A file the user made read-only is replaced only when the user says so; a
  // file that may not even be read is not called read-only.
  if (regular && !Permits(st, S_IWUSR)) {
    const bool readable = Permits(st, S_IRUSR);
    const std::string why =
        readable ? " is read-only." : " may be neither read nor written (its permissions allow neither).";
    if (Ui().MessageBox("The file " + FileKey(path) + why + "\n\nDo you want to replace it anyway?", "Save",
                        MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES) {
      Fail(readable ? SaveError::ReadOnlyFile : SaveError::NoPermission, path);
      return false;
    }
  }
  // A missing folder, or a file where the folder should be, fails here.
  int fd = ::mkstemp(tmpl.data());
  if (fd < 0) {
    const int error = errno;
    Fail(FolderError(error), error == ENAMETOOLONG ? path : std::filesystem::path(FolderOf(full)));
    return false;
  }
  // Held while the file is written: a start clears only temporary files no save holds.
  (void)::flock(fd, LOCK_EX | LOCK_NB);
  // Keep the permissions an existing file had; a new file gets the usual ones.
  const mode_t mode = exists ? (st.st_mode & 07777) : 0644;
  // Some file systems refuse permissions altogether; the save goes on without.
  (void)::fchmod(fd, mode);
  int error = 0;
  // A stop is the program killed: the temporary file stays as it is.
  auto stopped = [&fd](StepOutcome outcome) {
    if (outcome != StepOutcome::Stop) return false;
    ::close(fd);
    return true;
  };
  StepOutcome outcome = Step(FileStep::Write, path, error);
  if (stopped(outcome)) return false;
  bool ok = outcome == StepOutcome::Go;
  if (ok && !write(fd)) {
    ok = false;
    error = errno;
  }
  // A file of a set written in one go with the others (its bytes at hand)
  // waits for them, to be flushed with them before it replaces its target.
  const bool waits = set && deferred && bytes;
  // Any other file a set replaces is on disk before its rename can be.
  if (ok && (flush || (set && regular && !unflushed && !waits))) {
    outcome = Step(FileStep::Flush, path, error);
    if (stopped(outcome)) return false;
    ok = outcome == StepOutcome::Go;
    if (ok && ::fsync(fd) != 0) {
      ok = false;
      error = errno;
    }
  }
  // What the file is once written: a rename keeps it.
  struct stat written {};
  if (ok && ::fstat(fd, &written) != 0) {
    ok = false;
    error = errno;
  }
  if (deferred && !waits) {
    std::lock_guard lock(gDeferredMutex);
    gDeferredFolders.insert(FolderOf(full));
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && waits) {
    // Replaces a file its document never read nor wrote: the set's question names it.
    const bool unknown =
        regular && document && set->NamesUnknownFiles() && set->IsSetDocument(document) && !document->Find(path);
    set->Wrote({tmpl, path, regular ? std::optional(IdentityFromStat(st)) : std::nullopt, IdentityFromStat(written),
                digest, regular ? std::nullopt : std::optional(StableDigestOf(*bytes)), document, unknown});
    return true;
  }
  // A file of the set replaced at once (its bytes were not at hand to wait) is
  // replaced only after the set's one question: a file changed since the
  // document knew it is asked about before this save overwrites it.
  if (ok && set && !set->AskOnce(set->UnknownWaiting())) {
    ok = false;
    error = 0;
  }
  // A file of a set made where none stood is named in the set's note before it is
  // in place. A start's own files, not waited for, are made again after a crash instead.
  if (ok && set && !exists && !unflushed &&
      !set->BeforeMaking({{path, IdentityFromStat(written),
                           bytes ? std::optional(StableDigestOf(*bytes)) : std::nullopt}})) {
    ok = false;
    error = 0;
  }
  // The first file a set replaces is replaced only once the set's note is on disk.
  const bool firstOfSet = ok && set && !set->Replacing();
  if (firstOfSet && !set->BeforeFirstReplace(path, regular ? std::optional(IdentityFromStat(st)) : std::nullopt)) {
    ok = false;
    error = 0;
  }
  if (ok) {
    outcome = Step(FileStep::Rename, path, error);
    if (outcome == StepOutcome::Stop) return false;
    ok = outcome == StepOutcome::Go;
    if (ok && ::rename(tmpl.c_str(), path.c_str()) != 0) {
      ok = false;
      error = errno;
      if (RenameError(error, tmpl) == SaveError::WrittenFileRemoved) {
        Fail(SaveError::WrittenFileRemoved, path);
        return false;
      }
    }
    if (ok) {
      NoteNewFolderEntry(path);
      // A copy's bytes are not at hand: the document no longer knows what the file holds.
      if (document && bytes) document->Note(path, {IdentityFromStat(written), digest});
      else if (document) document->Forget(path);
    }
  }
  if (!ok) {
    ::unlink(tmpl.c_str());
    Fail(error == 0 ? SaveError::Failed : SaveErrorFromErrno(error), path);
    return false;
  }
  // The rename is on disk only once the folder is. The first file a set
  // replaces is on disk before any later one: while it is still the old one,
  // the whole old set is.
  if ((flush || (firstOfSet && !unflushed)) && !FlushFolderEntries(FolderOf(full), error)) {
    Fail(SaveErrorFromErrno(error), path);
    return false;
  }
  return true;
}

// Copies the rest of `from` into `to` inside the kernel, without the bytes
// passing through the program; a file system that cannot copies them through.
bool CopyRest(int from, int to) {
  for (;;) {
    const ssize_t n = ::copy_file_range(from, nullptr, to, nullptr, 1 << 30, 0);
    if (n > 0) continue;
    if (n == 0) return true;
    if (errno == EINTR) continue;
    if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return false;
    std::vector<char> piece(65536);
    for (;;) {
      const ssize_t got = ReadFull(from, piece.data(), piece.size());
      if (got < 0) return false;
      if (got == 0) return true;
      if (!WriteAll(to, std::string_view(piece.data(), static_cast<std::size_t>(got)))) return false;
    }
  }
}

// Whether a name is one of a temporary file of the safe save: ".<name>.vellumar-XXXXXX".
// The tag keeps a start from taking a hidden file of the user's for one.
bool IsTemporaryName(const std::string& name) {
  const std::size_t tail = kTemporaryTag.size() + 6;
  if (name.size() < tail + 2 || name[0] != '.' ||
      std::string_view(name).substr(name.size() - tail, kTemporaryTag.size()) != kTemporaryTag)
    return false;
  return std::all_of(name.end() - 6, name.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  });
}

int RemoveTemporaryFilesIn(const std::filesystem::path& folder, int depth) {
  int removed = 0;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::filesystem::path& entry = it->path();
    std::error_code kind;
    if (it->is_symlink(kind)) continue;
    if (it->is_directory(kind)) {
      if (depth > 0) removed += RemoveTemporaryFilesIn(entry, depth - 1);
      continue;
    }
    if (!it->is_regular_file(kind) || !IsTemporaryName(entry.filename().string())) continue;
    FileDescriptor fd(::open(entry.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW));
    if (fd.get() < 0 || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;
    if (::unlink(entry.c_str()) == 0) ++removed;
  }
  return removed;
}

}  // namespace

bool SaveFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  return SaveAtomicallyWith(path, [bytes](int fd) { return WriteAll(fd, bytes); }, &bytes);
}

bool SaveFileAtomically(const std::filesystem::path& path, std::string_view bytes, SaveError* error) {
  const bool saved = SaveFileAtomically(path, bytes);
  if (error) *error = saved ? SaveError::None : LastSaveFailure().error;
  return saved;
}

bool MoveFileNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
  int error = 0;
  const StepOutcome outcome = Step(FileStep::Rename, to, error);
  if (outcome == StepOutcome::Stop) return false;
  if (outcome == StepOutcome::Go) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    error = errno;
    // A file system that cannot refuse the replacement in the rename: a new
    // link fails on an existing name all the same.
    if ((error == EINVAL || error == ENOSYS) && ::link(from.c_str(), to.c_str()) == 0) {
      ::unlink(from.c_str());
      return true;
    }
    if (error == EINVAL || error == ENOSYS) error = errno;
  }
  Fail(error == EEXIST ? SaveError::Failed : SaveErrorFromErrno(error), to);
  return false;
}

bool RemoveSavedFile(const std::filesystem::path& path) {
  int error = 0;
  const StepOutcome outcome = Step(FileStep::Remove, path, error);
  if (outcome == StepOutcome::Stop) return false;
  return outcome == StepOutcome::Go && (::unlink(path.c_str()) == 0 || errno == ENOENT);
}

int RemoveLeftTemporaryFiles(const std::vector<std::filesystem::path>& folders, int depth) {
  int removed = 0;
  for (const auto& folder : folders) removed += RemoveTemporaryFilesIn(folder, depth);
  return removed;
}

bool CopyFileVerified(const std::filesystem::path& from, const std::filesystem::path& to) {
  struct stat st {};
  FileDescriptor source = OpenRegular(from, nullptr, st);
  if (source.get() < 0 || st.st_size < 0 || static_cast<std::uintmax_t>(st.st_size) > kMostFileBytes) return false;
  return SaveAtomicallyWith(to, [&source](int fd) { return CopyRest(source.get(), fd); }) &&
         FilesHoldSameBytes(from, to);
}

bool SaveFileIfChanged(const std::filesystem::path& path, std::string_view bytes) {
  if (FileHoldsBytes(path, bytes)) return true;
  return SaveFileAtomically(path, bytes);
}

std::string EncodeLegacyText(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  AppendLegacyForm(out, text, true);
  return out;
}

LegacyTextStream::Buffer::Buffer() { setp(chunk_.data(), chunk_.data() + chunk_.size()); }

void LegacyTextStream::Buffer::Drain(bool atEnd) {
  const std::string_view pending(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  const std::size_t taken = AppendLegacyForm(encoded_, pending, atEnd);
  // The start of a sequence that may go on moves to the front for the next bytes.
  const std::size_t kept = pending.size() - taken;
  std::memmove(chunk_.data(), pending.data() + taken, kept);
  setp(chunk_.data(), chunk_.data() + chunk_.size());
  pbump(static_cast<int>(kept));
}

LegacyTextStream::Buffer::int_type LegacyTextStream::Buffer::overflow(int_type c) {
  Drain(false);
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

const std::string& LegacyTextStream::Buffer::Bytes() {
  Drain(true);
  return encoded_;
}

LegacyTextStream::LegacyTextStream() : std::ostream(nullptr) { rdbuf(&buffer_); }

bool SaveLegacyTextFile(const std::filesystem::path& path, std::string_view text) {
  return SaveFileAtomically(path, EncodeLegacyText(text));
}

}  // namespace platform
