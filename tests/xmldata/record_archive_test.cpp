/*
 * Tests CResFile, a binary archive made of a 24-byte little-endian header, a directory of entries
 * and the record bodies. Open checks the header, mode and sizes. AddRecord keeps names unique
 * without regard to case and takes the body only when it succeeds. Save writes loaded records
 * through their registered type and copies unloaded ones byte for byte. It ends in CommitFile,
 * whose failure leaves the old file and the open archive as they were. Record ids are handed out
 * in memory, and only the next id is stored in the header.
 */
#include "xmldata/record_archive.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "tests/support/vellumar_test.h"

namespace {

// Reads four bytes as a little-endian value, the high byte first: bytes 18 00 00 00 give 24.
std::uint32_t U32At(const std::string& b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

// Stores v least significant byte first, the inverse of U32At.
void PutU32(std::string& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i));
}

// The archive owns this blob only once AddRecord succeeds, so the tests delete the blobs whose add
// is refused.
ResBlob* Blob(const std::string& text) { return new ResBlob(text.begin(), text.end()); }

// A record type whose write operation marks what it wrote, so a test can tell
// a body written through it from one copied byte for byte.
constexpr std::int32_t kMarkedType = 7;
int markedWrites = 0;
bool WriteMarked(const void* data, std::string& out) {
  // Counts the calls so a test can tell how many bodies went through this type during one save.
  ++markedWrites;
  const auto* blob = static_cast<const ResBlob*>(data);
  out += "W:";
  out.append(blob->begin(), blob->end());
  return true;
}

// An archive whose final rename fails, as on a full disk or a vanished folder.
class FailingCommitArchive : public CResFile {
 protected:
  // Save's last step. Returning false makes Save fail while the file on disk keeps its old bytes.
  bool CommitFile(const std::filesystem::path&, const std::string&) override { return false; }
};

}  // namespace

class RecordArchiveTest : public VellumarTest {
 protected:
  std::filesystem::path SavedArchive(const std::vector<std::pair<std::string, std::string>>& records) {
    const auto path = TempPath("monster.res");
    CResFile archive;
    EXPECT_TRUE(archive.Open(path, "w"));
    for (const auto& [name, body] : records)
      EXPECT_TRUE(archive.AddRecord(name, 0, Blob(body), static_cast<std::uint32_t>(body.size()), true, 0));
    EXPECT_TRUE(archive.Save());
    return path;
  }
  void Overwrite(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }
};

TEST_F(RecordArchiveTest, AnEmptyArchiveIsItsHeader) {
  const auto path = SavedArchive({});
  const std::string b = ReadBytes(path);
  // The header lies at these offsets: 0 magic, 4 the 16-bit version, 8 the next id, 12 the record
  // count, 16 the complement of the file size, and 20 a value equal to the 24-byte header length
  // here.
  ASSERT_EQ(b.size(), 24u);
  EXPECT_EQ(b.substr(0, 4), "DMAN");
  EXPECT_EQ(static_cast<unsigned char>(b[4]) | static_cast<unsigned char>(b[5]) << 8, 0x0200);
  EXPECT_EQ(U32At(b, 8), 1u);
  EXPECT_EQ(U32At(b, 12), 0u);
  // Storing the size as its complement means an appended byte, or a file cut short, no longer
  // matches.
  EXPECT_EQ(U32At(b, 16), ~24u);
  EXPECT_EQ(U32At(b, 20), 24u);
}

TEST_F(RecordArchiveTest, HeaderChecksOnOpen) {
  const auto path = SavedArchive({{"Orc", "orc body"}});
  const std::string good = ReadBytes(path);
  struct Case {
    const char* what;
    std::string bytes;
    bool opens;
  };
  std::string lower = good;
  // The magic is compared without regard to case.
  lower.replace(0, 4, "dman");
  std::string newer = good;
  newer[4] = 0x01;
  std::string truncated = good.substr(0, good.size() - 1);
  // The stored size is made to agree with the cut file, so only the cut name can make Open fail.
  PutU32(truncated, 16, ~static_cast<std::uint32_t>(truncated.size()));
  std::string pastEnd = good;
  // The first directory entry starts just after the 24-byte header, with the body size at +8 and
  // the offset at +12.
  PutU32(pastEnd, 24 + 8 + 4, 4000);  // the first entry's body offset
  std::string bigCount = good;
  PutU32(bigCount, 12, 0x7FFFFFFF);
  std::string bigSize = good;
  PutU32(bigSize, 24 + 8, 0xFFFFFFF0);  // the first entry's body size
  const Case cases[] = {
      {"as saved", good, true},
      {"magic in lower case", lower, true},
      {"byte appended", good + "x", false},
      {"version 0x0201", newer, false},
      {"name cut short", truncated, false},
      {"body offset past the end", pastEnd, false},
      {"count larger than the directory", bigCount, false},
      {"body size past the end", bigSize, false},
      {"header only half there", good.substr(0, 12), false},
  };
  for (const Case& c : cases) {
    Overwrite(path, c.bytes);
    CResFile archive;
    EXPECT_EQ(archive.Open(path, "r"), c.opens) << c.what;
    EXPECT_EQ(archive.IsOpen(), c.opens) << c.what;
  }
}

TEST_F(RecordArchiveTest, OpenRefusesWhatIsNotAnArchiveFile) {
  CResFile archive;
  EXPECT_FALSE(archive.Open(TempPath("missing.res"), "r"));
  // Open refuses a folder, refuses the mode "a", accepts "W" in capitals, and refuses a second
  // Open on an archive that is already open.
  EXPECT_FALSE(archive.Open(Folder(), "r"));
  EXPECT_FALSE(archive.Open(TempPath("x.res"), "a"));
  ASSERT_TRUE(archive.Open(TempPath("x.res"), "W"));
  EXPECT_FALSE(archive.Open(TempPath("y.res"), "w"));  // already open
}

TEST_F(RecordArchiveTest, RecordNames) {
  CResFile archive;
  ASSERT_TRUE(archive.Open(TempPath("a.res"), "w"));
  // 255 characters is the longest name accepted.
  EXPECT_TRUE(archive.AddRecord(std::string(255, 'n'), 0, Blob("a"), 1, true, 0));
  ResBlob* tooLong = Blob("b");
  EXPECT_FALSE(archive.AddRecord(std::string(256, 'n'), 0, tooLong, 1, true, 0));
  delete tooLong;
  EXPECT_TRUE(archive.AddRecord("Goblin", 0, Blob("c"), 1, true, 0));
  ResBlob* twin = Blob("d");
  // Names are unique without regard to case, so "GOBLIN" collides with "Goblin".
  EXPECT_FALSE(archive.AddRecord("GOBLIN", 0, twin, 1, true, 0));
  delete twin;
  EXPECT_TRUE(archive.HasRecord("goblin"));
  EXPECT_EQ(archive.RecordCount(), 2u);
}

TEST_F(RecordArchiveTest, SaveWritesLoadedRecordsByTheirTypeAndCopiesTheRest) {
  // Type 7 is read and freed as a plain blob but written through WriteMarked.
  CResFile::RegisterRecordType({kMarkedType, &CResFile::ReadBlob, &WriteMarked, &CResFile::FreeBlob});
  const auto path = SavedArchive({{"Kept", "kept bytes"}});
  markedWrites = 0;
  {
    CResFile archive;
    ASSERT_TRUE(archive.Open(path, "r+"));
    ASSERT_TRUE(archive.AddRecord("Marked", kMarkedType, Blob("new"), 3, true, 0));
    ASSERT_TRUE(archive.Save());
    // "Kept" was never loaded, so it was copied; only the new record went through the type.
    EXPECT_EQ(markedWrites, 1);
  }
  CResFile archive;
  ASSERT_TRUE(archive.Open(path, "r"));
  void* kept = nullptr;
  void* marked = nullptr;
  // Lookup by name ignores case.
  ASSERT_TRUE(archive.ReadRecord("kept", &kept));
  ASSERT_TRUE(archive.ReadRecord("Marked", &marked));
  const auto* k = static_cast<ResBlob*>(kept);
  const auto* m = static_cast<ResBlob*>(marked);
  EXPECT_EQ(std::string(k->begin(), k->end()), "kept bytes");
  EXPECT_EQ(std::string(m->begin(), m->end()), "W:new");
  archive.Close();
  EXPECT_EQ(kept, nullptr);  // the archive freed what it owned and cleared the owner
}

TEST_F(RecordArchiveTest, IdsAreHandedOutAndNotKeptInTheFile) {
  const auto path = TempPath("ids.res");
  {
    CResFile archive;
    ASSERT_TRUE(archive.Open(path, "w"));
    ASSERT_TRUE(archive.AddRecord("One", 0, Blob("1"), 1, true, 0));
    // Ids start at 1 and the next one is 2.
    EXPECT_EQ(archive.NextId(), 2);
    EXPECT_TRUE(archive.HasRecordId(1));
    ASSERT_TRUE(archive.Save());
  }
  // The next id is stored at offset 8 of the header. The record's own id is not stored, so after
  // reopening, id 1 finds nothing while NextId is still 2.
  EXPECT_EQ(U32At(ReadBytes(path), 8), 2u);
  CResFile archive;
  ASSERT_TRUE(archive.Open(path, "r"));
  void* data = nullptr;
  EXPECT_FALSE(archive.ReadRecordById(1, &data));
  EXPECT_EQ(archive.NextId(), 2);
}

TEST_F(RecordArchiveTest, AFailedSaveKeepsTheOriginalArchive) {
  const auto path = SavedArchive({{"Orc", "orc body"}});
  const std::string before = ReadBytes(path);
  FailingCommitArchive archive;
  ASSERT_TRUE(archive.Open(path, "r+"));
  ASSERT_TRUE(archive.AddRecord("Ogre", 0, Blob("ogre"), 4, true, 0));
  EXPECT_FALSE(archive.Save());
  EXPECT_EQ(ReadBytes(path), before);
  // Still open as it was: the unloaded record is read from its old place.
  void* data = nullptr;
  ASSERT_TRUE(archive.ReadRecord("Orc", &data));
  const auto* orc = static_cast<ResBlob*>(data);
  EXPECT_EQ(std::string(orc->begin(), orc->end()), "orc body");
  EXPECT_TRUE(archive.HasRecord("Ogre"));
}

TEST_F(RecordArchiveTest, ReadOnlyArchivesAreNotWritten) {
  const auto path = SavedArchive({{"Orc", "x"}});
  CResFile archive;
  ASSERT_TRUE(archive.Open(path, "r"));
  ResBlob* blob = Blob("y");
  // A read-only archive refuses both adds and saves.
  EXPECT_FALSE(archive.AddRecord("Ogre", 0, blob, 1, true, 0));
  delete blob;
  EXPECT_FALSE(archive.Save());
}

TEST_F(RecordArchiveTest, MonsterRecordsMustHaveTheirFixedSize) {
  const auto path = TempPath("m.res");
  {
    CResFile archive;
    ASSERT_TRUE(archive.Open(path, "w"));
    ASSERT_TRUE(archive.AddRecord("Short", CResFile::kMonsterType, Blob("too short"), 9, true, 0));
    // Both records are accepted on add and on save. It is reading that checks the body length
    // against the fixed monster size.
    ASSERT_TRUE(archive.AddRecord("Full", CResFile::kMonsterType, new ResBlob(CResFile::kMonsterBodySize), 7764,
                                  true, 0));
    ASSERT_TRUE(archive.Save());
  }
  CResFile archive;
  ASSERT_TRUE(archive.Open(path, "r"));
  void* data = nullptr;
  EXPECT_FALSE(archive.ReadRecord("Short", &data));
  EXPECT_TRUE(archive.ReadRecord("Full", &data));
}

TEST_F(RecordArchiveTest, DeleteRenameAndUnload) {
  CResFile archive;
  ASSERT_TRUE(archive.Open(TempPath("d.res"), "w"));
  ASSERT_TRUE(archive.AddRecord("Orc", 0, Blob("o"), 1, true, 0));
  void* data = nullptr;
  ASSERT_TRUE(archive.ReadRecord("Orc", &data));
  // Rename finds the record without regard to case. Delete frees the loaded body and clears the
  // pointer that the read filled in. A second delete or unload of the name fails.
  ASSERT_TRUE(archive.RenameRecord("orc", "Half-Orc"));
  EXPECT_TRUE(archive.HasRecord("Half-Orc"));
  EXPECT_TRUE(archive.DeleteRecord("Half-Orc"));
  EXPECT_EQ(data, nullptr);
  EXPECT_FALSE(archive.DeleteRecord("Half-Orc"));
  EXPECT_FALSE(archive.UnloadRecord("Half-Orc"));
  EXPECT_EQ(archive.RecordCount(), 0u);
}
