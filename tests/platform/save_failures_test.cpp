// The safe save under faults: each failure keeps the old file and says its
// cause; a stop (the program killed) at any step leaves the old file or the
// new one whole; temporary files of cut-off saves are cleared by a start;
// sets of files leave a note while they are saved.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/text_file.h"
#include "tests/support/file_faults.h"
#include "tests/support/vellumar_test.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class SaveFailuresTest : public VellumarTest {
 protected:
  int Entries() const {
    int n = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(Folder())) ++n;
    return n;
  }
};

}  // namespace

TEST_F(SaveFailuresTest, EachFailureKeepsTheOldFileAndNamesItsCause) {
  const fs::path file = TempPath("Hero.XML");
  struct Case {
    const char* name;
    fs::path target;                  // what is saved
    int failAt;                       // the step that fails (0: none)
    int error;                        // as the system reports it there
    SaveError cause;
    fs::path named;                   // the file or folder the cause names
    const char* words;                // in the sentence
  };
  const Case cases[] = {
      {"disk full at the write", file, 1, ENOSPC, SaveError::DiskFull, file, "disk is full"},
      {"disk full at the flush", file, 2, EDQUOT, SaveError::DiskFull, file, "disk is full"},
      {"read-only disk at the rename", file, 3, EROFS, SaveError::ReadOnlyFileSystem, file, "read-only"},
      {"write error", file, 1, EIO, SaveError::Failed, file, "error"},
      {"too large", file, 1, EFBIG, SaveError::TooLarge, file, "too large"},
      {"no permission", file, 3, EACCES, SaveError::NoPermission, file, "no permission"},
      {"no such folder", TempPath("gone") / "x.txt", 0, 0, SaveError::NoSuchFolder, TempPath("gone"), "does not exist"},
      {"a file where a folder should be", TempPath("Hero.XML") / "x.txt", 0, 0, SaveError::FileInTheWay,
       TempPath("Hero.XML"), "stands in the way"},
      {"a folder where the file should be", TempPath("Folder.xml"), 0, 0, SaveError::FolderInTheWay,
       TempPath("Folder.xml"), "folder stands where"},
  };
  fs::create_directory(TempPath("Folder.xml"));
  for (const Case& c : cases) {
    ASSERT_TRUE(SaveFileAtomically(file, "old")) << c.name;
    SaveError error = SaveError::None;
    {
      FileFaults faults(FileFaults::Mode::Fail, c.failAt, c.error);
      EXPECT_FALSE(SaveFileAtomically(c.target, "new", &error)) << c.name;
    }
    EXPECT_EQ(error, c.cause) << c.name;
    EXPECT_EQ(LastSaveFailure().file, c.named) << c.name;
    const std::string text = LastSaveFailureText();
    EXPECT_NE(text.find(c.words), std::string::npos) << c.name << ": " << text;
    EXPECT_NE(text.find(c.named.string()), std::string::npos) << c.name << ": " << text;
    EXPECT_EQ(ReadBytes(file), "old") << c.name;
    EXPECT_EQ(Entries(), 2) << c.name;  // no temporary file is left
  }
  // A save that works forgets the failure before it.
  ASSERT_TRUE(SaveFileAtomically(file, "new"));
  EXPECT_EQ(LastSaveFailure().error, SaveError::None);
  EXPECT_TRUE(LastSaveFailureText().empty());
}

// A file without write permission is replaced only when the user says so; it stays read-only.
TEST_F(SaveFailuresTest, AReadOnlyFileIsReplacedOnlyWhenTheUserSaysSo) {
  const fs::path file = TempPath("Locked.xml");
  for (int answer : {IDNO, IDYES}) {
    ui.calls.clear();
    ASSERT_TRUE(SaveFileAtomically(file, "old"));
    ::chmod(file.c_str(), 0444);
    ui.answers.push_back(answer);
    SaveError error = SaveError::None;
    EXPECT_EQ(SaveFileAtomically(file, "new", &error), answer == IDYES);
    ASSERT_EQ(ui.CallsOf("MessageBox").size(), 1u);
    EXPECT_NE(ui.CallsOf("MessageBox")[0].text.find("read-only"), std::string::npos);
    EXPECT_EQ(ReadBytes(file), answer == IDYES ? "new" : "old");
    EXPECT_EQ(error, answer == IDNO ? SaveError::ReadOnlyFile : SaveError::None);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
    ::chmod(file.c_str(), 0644);
  }
}

// A save writes, flushes, renames and flushes its folder, in this order; a
// stop at any step leaves the old file or the new, whole.
TEST_F(SaveFailuresTest, AStopAtAnyStepLeavesTheOldFileOrTheNewWhole) {
  const fs::path file = TempPath("Map.mpd");
  {
    ASSERT_TRUE(SaveFileAtomically(file, "old"));
    FileFaults count;
    ASSERT_TRUE(SaveFileAtomically(file, "new"));
    ASSERT_EQ(count.taken.size(), 4u);
    const FileStep order[] = {FileStep::Write, FileStep::Flush, FileStep::Rename, FileStep::FlushFolder};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(count.taken[i].step, order[i]) << i;
    EXPECT_EQ(count.taken[3].file, Folder());
  }
  for (int stop = 1; stop <= 4; ++stop) {
    ASSERT_TRUE(SaveFileAtomically(file, "old"));
    {
      FileFaults faults(FileFaults::Mode::Stop, stop);
      SaveFileAtomically(file, "new");
    }
    EXPECT_EQ(ReadBytes(file), stop <= 3 ? "old" : "new") << stop;
    // What a kill leaves beside the file a start clears.
    RemoveLeftTemporaryFiles({Folder()});
    EXPECT_EQ(Entries(), 1) << stop;
  }
}

TEST_F(SaveFailuresTest, AStartClearsOnlyTemporaryFilesNoSaveIsWriting) {
  fs::create_directories(TempPath("Classes/Deep"));
  const std::vector<std::pair<fs::path, bool>> files{
      {TempPath(".Hero.XML.vellumar-a1B2c3"), true},
      {TempPath("Classes/.ClassFighter.xml.vellumar-Zz9x0Q"), true},
      {TempPath("Classes/Deep/.x.xml.vellumar-abcdef"), false},  // deeper than asked
      {TempPath(".unsettled-start-files"), false},
      {TempPath(".Hero.XML.unfinished-save"), false},
      {TempPath(".Hero.XML.vellumar-a1B2c"), false},
      {TempPath("Hero.XML.vellumar-a1B2c3"), false},
      {TempPath(".vellumar-abcdef"), false},
      // Hidden files of the user's that merely end in six letters.
      {TempPath(".notes.backup"), false},
      {TempPath(".Hero.XML.a1B2c3"), false},
  };
  for (const auto& [path, removed] : files) std::ofstream(path) << "x";
  // A save still writing, here or in another running program, holds its file.
  const fs::path writing = TempPath(".Other.xml.vellumar-q1w2e3");
  std::ofstream(writing) << "x";
  const int held = ::open(writing.c_str(), O_RDONLY);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);

  EXPECT_EQ(RemoveLeftTemporaryFiles({Folder()}, 1), 2);
  for (const auto& [path, removed] : files) EXPECT_EQ(fs::exists(path), !removed) << path;
  EXPECT_TRUE(fs::exists(writing));
  ::close(held);
}

TEST_F(SaveFailuresTest, ASetOfFilesLeavesANoteUntilItsMainFileIsInPlace) {
  const fs::path main = TempPath("Campaign.xml");
  {
    FileFaults count;
    FileSetSave set(main);
    ASSERT_TRUE(set.Begun());
    // The note is on disk first: written, flushed, renamed, its folder flushed.
    ASSERT_EQ(count.taken.size(), 4u);
    EXPECT_EQ(count.taken[1].step, FileStep::Flush);
    EXPECT_TRUE(FileSetSave::WasCutOff(main));
    ASSERT_TRUE(SaveFileAtomically(main, "whole"));
    const std::size_t before = count.taken.size();
    set.Finish();
    EXPECT_FALSE(FileSetSave::WasCutOff(main));
    // The note's going is flushed with its folder, so no power cut brings it back.
    ASSERT_EQ(count.taken.size(), before + 2);
    EXPECT_EQ(count.taken[before].step, FileStep::Remove);
    EXPECT_EQ(count.taken[before + 1].step, FileStep::FlushFolder);
  }
  {
    // A start's own saves, which do not wait for the disk, do not wait for it there either.
    const UnflushedSaves start([] {});
    FileFaults count;
    FileSetSave set(main);
    ASSERT_TRUE(SaveFileAtomically(main, "whole"));
    const std::size_t before = count.taken.size();
    set.Finish();
    ASSERT_EQ(count.taken.size(), before + 1);
    EXPECT_EQ(count.taken[before].step, FileStep::Remove);
  }
  {
    FileSetSave set(main);
    // A set whose first file fails keeps the failure, also past later saves.
    FileFaults faults(FileFaults::Mode::Fail, 1, ENOSPC);
    EXPECT_FALSE(SaveFileAtomically(TempPath("community.xml"), "x"));
    EXPECT_TRUE(SaveFileAtomically(TempPath("other.xml"), "x"));
    EXPECT_EQ(LastSaveFailure().error, SaveError::DiskFull);
    EXPECT_EQ(LastSaveFailure().file, TempPath("community.xml"));
  }
  EXPECT_TRUE(FileSetSave::WasCutOff(main));
  // Without its note on disk the set is not begun.
  FileFaults faults(FileFaults::Mode::Fail, 1, EROFS);
  FileSetSave refused(TempPath("Other.xml"));
  EXPECT_FALSE(refused.Begun());
  EXPECT_EQ(LastSaveFailure().error, SaveError::ReadOnlyFileSystem);
}

TEST_F(SaveFailuresTest, AMoveNeverGoesOverAnExistingFile) {
  const fs::path from = TempPath("ClassFighter.xml"), to = TempPath("Classes.xml");
  std::ofstream(from) << "moved";
  std::ofstream(to) << "kept";
  EXPECT_FALSE(MoveFileNoReplace(from, to));
  EXPECT_EQ(ReadBytes(to), "kept");
  EXPECT_EQ(ReadBytes(from), "moved");
  fs::remove(to);
  EXPECT_TRUE(MoveFileNoReplace(from, to));
  EXPECT_EQ(ReadBytes(to), "moved");
  EXPECT_FALSE(fs::exists(from));
}
