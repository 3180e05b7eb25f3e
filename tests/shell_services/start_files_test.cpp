#include "shell/start_files.h"

#include <fstream>

#include "platform/text_file.h"
#include "tests/support/file_faults.h"
#include "tests/support/vellumar_test.h"

namespace {

namespace fs = std::filesystem;
using platform::FileStep;

class StartFilesTest : public VellumarTest {
 protected:
  fs::path Note() const { return Folder() / kStartFilesNote; }
  // The steps the saves took on one file, in order, each with the folder flush
  // that came right after it.
  static std::vector<FileStep> StepsOn(const FileFaults& faults, const fs::path& file) {
    std::vector<FileStep> steps;
    for (std::size_t i = 0; i < faults.taken.size(); ++i) {
      if (faults.taken[i].file != file) continue;
      steps.push_back(faults.taken[i].step);
      if (i + 1 < faults.taken.size() && faults.taken[i + 1].step == FileStep::FlushFolder)
        steps.push_back(FileStep::FlushFolder);
    }
    return steps;
  }
  // Where the save of a file first took a step.
  static std::size_t FirstStepOn(const FileFaults& faults, const fs::path& file) {
    for (std::size_t i = 0; i < faults.taken.size(); ++i)
      if (faults.taken[i].file == file) return i;
    return faults.taken.size();
  }
};

// The note is on disk, flushed with its folder, before the first file a start
// writes, which is not waited for; a start that writes nothing leaves none.
TEST_F(StartFilesTest, TheNoteIsOnDiskBeforeTheFirstFileTheStartWrites) {
  { StartFileWrites nothing(Folder()); }
  EXPECT_FALSE(fs::exists(Note()));
  EXPECT_FALSE(StartFilesMayBeLost(Folder()));
  const fs::path first = TempPath("a.xml"), second = TempPath("b.xml");
  FileFaults faults;
  {
    StartFileWrites writes(Folder());
    ASSERT_TRUE(platform::SaveFileAtomically(first, "a"));
    ASSERT_TRUE(platform::SaveFileAtomically(second, "b"));
  }
  EXPECT_EQ(StepsOn(faults, Note()),
            (std::vector<FileStep>{FileStep::Write, FileStep::Flush, FileStep::Rename, FileStep::FlushFolder}));
  EXPECT_LT(FirstStepOn(faults, Note()), FirstStepOn(faults, first));
  EXPECT_EQ(FirstStepOn(faults, first), 4u);
  // The start's own files are not waited for.
  EXPECT_EQ(StepsOn(faults, second), (std::vector<FileStep>{FileStep::Write, FileStep::Rename}));
  EXPECT_TRUE(StartFilesMayBeLost(Folder()));
  EXPECT_EQ(ReadBytes(first), "a");
}

// Whatever an earlier start's note holds (its text, none, a version's old
// form), it tells only that its files may not be on disk; a later start's
// files are covered by it and leave it as it is.
TEST_F(StartFilesTest, AnyNoteLeftTellsThatFilesMayNotBeOnDisk) {
  for (const std::string& text : {std::string(), std::string("boot other\nsince 1\nwritten\n"), std::string("\n\n")}) {
    std::ofstream(Note(), std::ios::binary | std::ios::trunc) << text;
    EXPECT_TRUE(StartFilesMayBeLost(Folder()));
    {
      StartFileWrites writes(Folder());
      ASSERT_TRUE(platform::SaveFileAtomically(TempPath("a.xml"), "a"));
    }
    EXPECT_EQ(ReadBytes(Note()), text);
  }
}

// The program's end flushes the file systems and then removes the note; a
// disk that cannot say its files are on it keeps the note.
TEST_F(StartFilesTest, SettlingRemovesTheNoteOnceTheFilesAreOnDisk) {
  {
    StartFileWrites writes(Folder());
    ASSERT_TRUE(platform::SaveFileAtomically(TempPath("a.xml"), "a"));
  }
  {
    FileFaults failing(FileFaults::Mode::Fail, 1, EIO);
    SettleStartFiles(Folder(), {Folder()});
    EXPECT_TRUE(fs::exists(Note()));
  }
  FileFaults faults;
  SettleStartFiles(Folder(), {Folder()});
  EXPECT_FALSE(fs::exists(Note()));
  ASSERT_EQ(faults.taken.size(), 2u);
  EXPECT_EQ(faults.taken[0].step, FileStep::FlushFileSystem);
  EXPECT_EQ(faults.taken[1].step, FileStep::Remove);
  // Without a note there is nothing to flush.
  FileFaults none;
  SettleStartFiles(Folder(), {Folder()});
  EXPECT_TRUE(none.taken.empty());
}

}  // namespace
