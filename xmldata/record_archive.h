#pragma once
// The old binary archive of named, typed records ("monster.res"): a 24-byte
// header, the record bodies, then a directory of entries with their names. Read
// to convert old creature files and kept up by the old creature editor. Every
// number read from the file is checked against the file's length before use.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// How one record type is loaded, stored and released. `read` loads `size` bytes
// from the current position of `in` (null on failure), `write` appends the body
// to `out`, `release` frees what `read` made.
struct ResRecordType {
  std::int32_t type = 0;
  void* (*read)(std::FILE* in, std::uint32_t size) = nullptr;
  bool (*write)(const void* data, std::string& out) = nullptr;
  void (*release)(void* data) = nullptr;
};

// The plain-bytes body that the blob operations hand out.
using ResBlob = std::vector<std::uint8_t>;

class CResFile {
 public:
  static constexpr std::size_t kHeaderSize = 24;
  static constexpr std::size_t kEntryFixedSize = 17;
  static constexpr std::uint16_t kVersion = 0x0200;
  // Type 1 records are monster statistics records of exactly this many bytes.
  static constexpr std::int32_t kMonsterType = 1;
  static constexpr std::uint32_t kMonsterBodySize = 7764;

  struct Entry {
    std::uint32_t size = 0;
    std::uint32_t offset = 0;
    std::int32_t type = 0;
    std::int32_t id = 0;  // ids are not stored in the file: 0 after a read
    std::string name;
    void* data = nullptr;
    bool callerOwns = false;
    void** owner = nullptr;
  };

  CResFile();
  CResFile(const CResFile&) = delete;
  CResFile& operator=(const CResFile&) = delete;
  virtual ~CResFile();

  // Modes "w" (create or truncate), "r" and "r+" (an existing regular file whose
  // header and directory pass every check), compared ignoring case.
  bool Open(const std::filesystem::path& fileName, std::string_view mode);
  // Writes the archive anew and reopens it with "r+". Without a new name the
  // archive's own file is replaced; the old file stays untouched until the new
  // one is complete and renamed over it.
  bool Save(const std::filesystem::path& newName = {});
  void Close();
  bool IsOpen() const { return file_ != nullptr; }

  static bool RegisterRecordType(const ResRecordType& type);
  static void FreeRecordTypes();

  bool HasRecord(std::string_view name) const;
  bool HasRecordId(std::int32_t id) const;
  bool AddRecord(std::string_view name, std::int32_t type, void* data, std::uint32_t size, bool archiveOwns,
                 std::int32_t id);
  bool DeleteRecord(std::string_view name);
  bool ReadRecord(std::string_view name, void** out);
  bool ReadFirstOfType(std::int32_t type, void** out);
  bool ReadRecordById(std::int32_t id, void** out);
  bool RenameRecord(std::string_view oldName, std::string_view newName);
  bool UnloadRecord(std::string_view name);

  std::int32_t NextId() const { return nextId_; }
  void IncrementNextId() { ++nextId_; }

  // The directory in order, for walking.
  const std::vector<Entry>& Directory() const { return entries_; }
  std::uint32_t RecordCount() const { return static_cast<std::uint32_t>(entries_.size()); }
  const std::filesystem::path& FileName() const { return fileName_; }

  // The plain-bytes operations of types 0 and 1.
  static void* ReadBlob(std::FILE* in, std::uint32_t size);
  static bool WriteBlob(const void* data, std::string& out);
  static void FreeBlob(void* data);

 protected:
  // Puts the finished bytes in place of the file; tests replace it to make it fail.
  virtual bool CommitFile(const std::filesystem::path& path, const std::string& bytes);

 private:
  bool ReadHeader();
  bool ReadDirectory();
  bool Writable() const;
  bool LoadEntry(Entry& entry, void** out);
  void FreeData(Entry& entry);
  bool BuildFile(std::string& out);
  Entry* Find(std::string_view name);

  std::FILE* file_ = nullptr;
  std::filesystem::path fileName_;
  enum class Mode { Read, Update, Create };
  Mode mode_ = Mode::Read;
  std::uint16_t version_ = kVersion;
  std::int32_t nextId_ = 1;
  std::uint64_t fileLength_ = 0;
  std::vector<Entry> entries_;
};
