/*
 * Implements CResFile, one file holding named, typed records. The file has a fixed header (magic,
 * version, next id, entry count, a check word that is the complement of the file length, directory
 * offset), then the record bodies, then a directory of entries. Open reads only the header and
 * directory. A body is read on first request through its record type's read function and stays in
 * its entry until unloaded, deleted or closed. Record types live in one list shared by every
 * archive. Save rebuilds the whole file in memory, commits it atomically, then reopens the archive
 * in update mode.
 */
#include "xmldata/record_archive.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <system_error>

#include "platform/case_fold.h"
#include "platform/text_file.h"

namespace {

// ReadHeader compares these bytes ignoring case.
constexpr std::array<char, 4> kMagic = {'D', 'M', 'A', 'N'};
// The directory stores a name's length in one byte, so 255 is the most it can hold.
constexpr std::size_t kMaxNameLength = 255;
constexpr std::size_t kMaxPathLength = 260;
constexpr std::size_t kCopyPiece = 2048;

// A function-local static, so one list serves every CResFile, and FreeRecordTypes empties it for
// all of them.
std::vector<ResRecordType>& RecordTypes() {
  static std::vector<ResRecordType> types;
  return types;
}

// Yields nullptr when neither the type nor type 0 is registered, for example after
// FreeRecordTypes.
const ResRecordType* TypeOf(std::int32_t type) {
  auto& types = RecordTypes();
  auto it = std::find_if(types.begin(), types.end(), [&](const ResRecordType& t) { return t.type == type; });
  if (it != types.end()) return &*it;
  // A type nobody registered is handled as plain bytes.
  it = std::find_if(types.begin(), types.end(), [](const ResRecordType& t) { return t.type == 0; });
  return it != types.end() ? &*it : nullptr;
}

// Little-endian: the bytes 2C 01 00 00 give 300.
std::uint32_t ArchiveU32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

void PutU32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Overwrites four bytes that must already exist; BuildFile first fills the header region with
// zeros for this.
void PutU32At(std::string& out, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

bool ReadExactly(std::FILE* in, void* buffer, std::size_t count) {
  return std::fread(buffer, 1, count, in) == count;
}

// Offsets above INT64_MAX are refused before the cast to off_t.
bool SeekTo(std::FILE* in, std::uint64_t offset) {
  if (offset > static_cast<std::uint64_t>(INT64_MAX)) return false;
  return ::fseeko(in, static_cast<off_t>(offset), SEEK_SET) == 0;
}

}  // namespace

// Every instance tries these registrations, but since the list is shared, only the first instance
// adds them.
CResFile::CResFile() {
  // Types 0 and 1 are plain bytes; registering again leaves a type as it is.
  RegisterRecordType({0, &CResFile::ReadBlob, &CResFile::WriteBlob, &CResFile::FreeBlob});
  RegisterRecordType({kMonsterType, &CResFile::ReadBlob, &CResFile::WriteBlob, &CResFile::FreeBlob});
}

CResFile::~CResFile() { Close(); }

// The first registration of a type wins; a duplicate returns false and changes nothing.
bool CResFile::RegisterRecordType(const ResRecordType& type) {
  auto& types = RecordTypes();
  for (const auto& t : types)
    if (t.type == type.type) return false;
  types.push_back(type);
  return true;
}

void CResFile::FreeRecordTypes() { RecordTypes().clear(); }

// A zero size yields an empty blob without reading. On a short read the unique_ptr frees the
// buffer and nullptr is returned.
void* CResFile::ReadBlob(std::FILE* in, std::uint32_t size) {
  auto blob = std::make_unique<ResBlob>(size);
  if (size > 0 && !ReadExactly(in, blob->data(), size)) return nullptr;
  return blob.release();
}

bool CResFile::WriteBlob(const void* data, std::string& out) {
  const auto* blob = static_cast<const ResBlob*>(data);
  out.append(reinterpret_cast<const char*>(blob->data()), blob->size());
  return true;
}

void CResFile::FreeBlob(void* data) { delete static_cast<ResBlob*>(data); }

// Fails if a file is already open, or if the mode is not "w", "r" or "r+" (case ignored).
bool CResFile::Open(const std::filesystem::path& fileName, std::string_view mode) {
  if (file_) return false;
  const bool create = platform::EqualsNoCase(mode, "w");
  const bool read = platform::EqualsNoCase(mode, "r");
  const bool update = platform::EqualsNoCase(mode, "r+");
  if (!create && !read && !update) return false;
  std::error_code ec;
  const auto status = std::filesystem::status(fileName, ec);
  // A pipe or device could block the open or never end.
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return false;

  // "w+b" truncates any existing file. No header is written until Save, and ids start at 1.
  if (create) {
    file_ = std::fopen(fileName.c_str(), "w+b");
    if (!file_) return false;
    fileName_ = fileName;
    mode_ = Mode::Create;
    version_ = kVersion;
    nextId_ = 1;
    fileLength_ = 0;
    return true;
  }
  // Reading and updating need an existing regular file.
  if (!std::filesystem::is_regular_file(status)) return false;
  file_ = std::fopen(fileName.c_str(), read ? "rb" : "r+b");
  if (!file_) return false;
  fileName_ = fileName;
  mode_ = read ? Mode::Read : Mode::Update;
  if (!ReadHeader() || !ReadDirectory()) {
    Close();
    return false;
  }
  return true;
}

// Takes the file length first because the check word is derived from it. For a 100-byte file the
// stored check must be 0xFFFFFF9B. Files longer than 32 bits can hold are refused.
bool CResFile::ReadHeader() {
  if (::fseeko(file_, 0, SEEK_END) != 0) return false;
  const off_t end = ::ftello(file_);
  if (end < 0) return false;
  fileLength_ = static_cast<std::uint64_t>(end);
  unsigned char header[kHeaderSize];
  if (!SeekTo(file_, 0) || !ReadExactly(file_, header, kHeaderSize)) return false;
  if (!platform::EqualsNoCase(std::string_view(reinterpret_cast<const char*>(header), kMagic.size()),
                              std::string_view(kMagic.data(), kMagic.size())))
    return false;
  // The version is 16-bit little-endian at bytes 4 and 5; a version newer than kVersion is
  // refused.
  version_ = static_cast<std::uint16_t>(header[4] | header[5] << 8);
  if (version_ > kVersion) return false;
  nextId_ = static_cast<std::int32_t>(ArchiveU32(header + 8));
  const std::uint32_t check = ArchiveU32(header + 16);
  if (check != static_cast<std::uint32_t>(~fileLength_) || fileLength_ > UINT32_MAX) return false;
  return true;
}

// Reads the header again for the entry count and the directory offset, which ReadHeader does not
// keep.
bool CResFile::ReadDirectory() {
  unsigned char header[kHeaderSize];
  if (!SeekTo(file_, 0) || !ReadExactly(file_, header, kHeaderSize)) return false;
  const std::uint64_t count = ArchiveU32(header + 12);
  const std::uint64_t directory = ArchiveU32(header + 20);
  if (directory < kHeaderSize || directory > fileLength_) return false;
  // Every entry takes at least its fixed bytes: the count cannot claim more.
  if (count > (fileLength_ - directory) / kEntryFixedSize) return false;
  if (!SeekTo(file_, directory)) return false;
  std::vector<Entry> entries;
  entries.reserve(static_cast<std::size_t>(count));
  for (std::uint64_t i = 0; i < count; ++i) {
    unsigned char fixed[kEntryFixedSize];
    if (!ReadExactly(file_, fixed, kEntryFixedSize)) return false;
    Entry entry;
    entry.size = ArchiveU32(fixed);
    entry.offset = ArchiveU32(fixed + 4);
    entry.type = static_cast<std::int32_t>(ArchiveU32(fixed + 8));
    // One byte, so a name is 0 to 255 bytes long.
    const std::size_t nameLength = fixed[12];
    entry.name.resize(nameLength);
    if (nameLength > 0 && !ReadExactly(file_, entry.name.data(), nameLength)) return false;
    // A body must lie inside the file, after the header.
    if (entry.offset < kHeaderSize ||
        static_cast<std::uint64_t>(entry.offset) + entry.size > fileLength_)
      return false;
    entries.push_back(std::move(entry));
  }
  // entries_ is assigned only once every entry has passed its checks.
  entries_ = std::move(entries);
  return true;
}

bool CResFile::Writable() const { return file_ && mode_ != Mode::Read; }

// Releases the body through its type. It also clears the pointer last handed out by LoadEntry, so
// that caller's copy does not dangle.
void CResFile::FreeData(Entry& entry) {
  if (!entry.data) return;
  if (const ResRecordType* type = TypeOf(entry.type); type && type->release) type->release(entry.data);
  if (entry.owner) *entry.owner = nullptr;
  entry.data = nullptr;
  entry.owner = nullptr;
}

void CResFile::Close() {
  if (!file_) return;
  for (auto& entry : entries_) {
    // Bodies the caller owns are not released, and the caller's pointer is left as it was.
    if (entry.callerOwns) {
      entry.data = nullptr;
      entry.owner = nullptr;
    } else {
      FreeData(entry);
    }
  }
  entries_.clear();
  std::fclose(file_);
  file_ = nullptr;
}

// Case is ignored and the first match in directory order is returned.
CResFile::Entry* CResFile::Find(std::string_view name) {
  for (auto& entry : entries_)
    if (platform::EqualsNoCase(entry.name, name)) return &entry;
  return nullptr;
}

bool CResFile::HasRecord(std::string_view name) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return platform::EqualsNoCase(e.name, name); });
}

bool CResFile::HasRecordId(std::int32_t id) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
}

// Needs a writable archive, a name of at most 255 bytes, and a name not already present (case
// ignored). An id of 0 takes the next id and advances the counter; any other id is stored as
// given. With archiveOwns false, Close leaves the body to the caller.
bool CResFile::AddRecord(std::string_view name, std::int32_t type, void* data, std::uint32_t size, bool archiveOwns,
                         std::int32_t id) {
  if (!Writable() || name.size() > kMaxNameLength || HasRecord(name)) return false;
  Entry entry;
  entry.name.assign(name);
  entry.type = type;
  entry.size = size;
  entry.data = data;
  entry.callerOwns = !archiveOwns;
  if (id == 0) {
    id = NextId();
    IncrementNextId();
  }
  entry.id = id;
  entries_.push_back(std::move(entry));
  return true;
}

// FreeData runs before the entry is erased, so the body is released and the tracked pointer
// cleared first.
bool CResFile::DeleteRecord(std::string_view name) {
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (!platform::EqualsNoCase(it->name, name)) continue;
    FreeData(*it);
    entries_.erase(it);
    return true;
  }
  return false;
}

// A body is read once and reused on later calls. Only the most recent `out` is remembered, so
// FreeData clears only that caller's pointer.
bool CResFile::LoadEntry(Entry& entry, void** out) {
  if (!entry.data) {
    // Monster statistics have one fixed size; anything else is damage.
    if (entry.type == kMonsterType && entry.size != kMonsterBodySize) return false;
    const ResRecordType* type = TypeOf(entry.type);
    if (!type || !type->read || !SeekTo(file_, entry.offset)) return false;
    entry.data = type->read(file_, entry.size);
    if (!entry.data) return false;
  }
  entry.owner = out;
  if (out) *out = entry.data;
  return true;
}

bool CResFile::ReadRecord(std::string_view name, void** out) {
  if (!file_) return false;
  Entry* entry = Find(name);
  return entry && LoadEntry(*entry, out);
}

// Returns the first entry of the type in directory order.
bool CResFile::ReadFirstOfType(std::int32_t type, void** out) {
  if (!file_) return false;
  for (auto& entry : entries_)
    if (entry.type == type) return LoadEntry(entry, out);
  return false;
}

bool CResFile::ReadRecordById(std::int32_t id, void** out) {
  if (!file_) return false;
  for (auto& entry : entries_)
    if (entry.id == id) return LoadEntry(entry, out);
  return false;
}

// Changes only the in-memory directory; the file changes on the next Save.
bool CResFile::RenameRecord(std::string_view oldName, std::string_view newName) {
  if (!file_ || newName.size() > kMaxNameLength) return false;
  Entry* entry = Find(oldName);
  if (!entry) return false;
  entry->name.assign(newName);
  return true;
}

// Frees a loaded body; the next read loads it again from the file at the entry's offset.
bool CResFile::UnloadRecord(std::string_view name) {
  Entry* entry = Find(name);
  if (!entry) return false;
  FreeData(*entry);
  return true;
}

// Bodies are appended in entry order, each directory entry then gets its new offset and size, and
// the header is filled in last. An unloaded body is copied from the current file at its old
// offset. That is why entry offsets must stay the old ones until the copy is done.
bool CResFile::BuildFile(std::string& out) {
  out.assign(kHeaderSize, '\0');
  std::vector<std::pair<std::uint32_t, std::uint32_t>> placed;  // new offset and size per entry
  placed.reserve(entries_.size());
  for (auto& entry : entries_) {
    const std::size_t start = out.size();
    if (entry.data) {
      const ResRecordType* type = TypeOf(entry.type);
      if (!type || !type->write || !type->write(entry.data, out)) return false;
    } else {
      if (!SeekTo(file_, entry.offset)) return false;
      char piece[kCopyPiece];
      for (std::uint32_t left = entry.size; left > 0;) {
        const std::size_t n = std::min<std::size_t>(left, kCopyPiece);
        if (!ReadExactly(file_, piece, n)) return false;
        out.append(piece, n);
        left -= static_cast<std::uint32_t>(n);
      }
    }
    // Every body must end within 32-bit range, since offsets and sizes are stored in four bytes.
    if (out.size() > UINT32_MAX) return false;
    placed.emplace_back(static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(out.size() - start));
  }
  const std::size_t directory = out.size();
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    // Each directory entry holds size, offset, type, a one-byte name length, four zero bytes, then
    // the name, in the order ReadDirectory expects.
    PutU32(out, placed[i].second);
    PutU32(out, placed[i].first);
    PutU32(out, static_cast<std::uint32_t>(entries_[i].type));
    out.push_back(static_cast<char>(entries_[i].name.size()));
    PutU32(out, 0);  // reserved
    out += entries_[i].name;
  }
  if (out.size() > UINT32_MAX) return false;
  std::memcpy(out.data(), kMagic.data(), kMagic.size());
  out[4] = static_cast<char>(version_ & 0xFF);
  out[5] = static_cast<char>(version_ >> 8);
  PutU32At(out, 8, static_cast<std::uint32_t>(nextId_));
  PutU32At(out, 12, static_cast<std::uint32_t>(entries_.size()));
  // Taken after the directory is appended, so the check covers the whole file, as ReadHeader
  // requires.
  PutU32At(out, 16, ~static_cast<std::uint32_t>(out.size()));
  PutU32At(out, 20, static_cast<std::uint32_t>(directory));
  // Entries take their new offsets here, before the commit; Save restores the old ones if the
  // commit fails.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    entries_[i].offset = placed[i].first;
    entries_[i].size = placed[i].second;
  }
  return true;
}

bool CResFile::CommitFile(const std::filesystem::path& path, const std::string& bytes) {
  return platform::SaveFileAtomically(path, bytes);
}

// An empty newName saves over the current file. Otherwise the absolute path must fit in
// kMaxPathLength characters.
bool CResFile::Save(const std::filesystem::path& newName) {
  if (!Writable()) return false;
  std::filesystem::path target = fileName_;
  if (!newName.empty()) {
    std::error_code ec;
    target = std::filesystem::absolute(newName, ec);
    if (ec || target.native().size() > kMaxPathLength) return false;
  }
  // Offsets change only once the new file is in place, so a failure leaves the
  // archive open and readable as it was.
  std::vector<Entry> before = entries_;
  std::string bytes;
  if (!BuildFile(bytes) || !CommitFile(target, bytes)) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      entries_[i].offset = before[i].offset;
      entries_[i].size = before[i].size;
    }
    return false;
  }
  // Reopening frees every body the archive owns and clears caller pointers to them, so later reads
  // come from the new file. If the reopen fails, the archive stays closed and Save returns false
  // even though the file was written.
  Close();
  return Open(target, "r+");
}
