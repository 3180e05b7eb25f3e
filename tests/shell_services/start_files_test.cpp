#include "shell/start_files.h"

#include <chrono>
#include <fstream>

#include "platform/text_file.h"
#include "tests/support/vellumar_test.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kThisBoot = "this-boot";

class StartFilesTest : public VellumarTest {
 protected:
  fs::path Note() const { return Folder() / kStartFilesNote; }
  // A file written at the given time.
  fs::path FileAt(const std::string& name, fs::file_time_type when) const {
    const fs::path path = TempPath(name);
    std::ofstream(path, std::ios::binary) << name;
    fs::last_write_time(path, when);
    return path;
  }
  void WriteNote(const std::string& text, fs::file_time_type when) const {
    std::ofstream(Note(), std::ios::binary | std::ios::trunc) << text;
    fs::last_write_time(Note(), when);
  }
  static std::string Count(fs::file_time_type t) { return std::to_string(t.time_since_epoch().count()); }
};

// The note goes down before the first file a start writes and says the start
// finished once it ends; a start that writes nothing leaves none.
TEST_F(StartFilesTest, TheNoteComesBeforeTheFirstFileAndSaysWhenTheStartFinished) {
  { StartFileWrites nothing(Folder(), kThisBoot); }
  EXPECT_FALSE(fs::exists(Note()));
  {
    StartFileWrites writes(Folder(), kThisBoot);
    ASSERT_TRUE(platform::SaveFileAtomically(TempPath("a.xml"), "a"));
    const std::string begun = ReadBytes(Note());
    EXPECT_EQ(begun.rfind("boot this-boot\n", 0), 0u) << begun;
    EXPECT_EQ(begun.find("written"), std::string::npos) << begun;
    EXPECT_FALSE(writes.MayBeLost());
  }
  const std::string ended = ReadBytes(Note());
  EXPECT_NE(ended.find("\nsince "), std::string::npos) << ended;
  EXPECT_NE(ended.find("\nwritten\n"), std::string::npos) << ended;
  EXPECT_EQ(ReadBytes(TempPath("a.xml")), "a");

  // A later start of the same boot finds the files whole in memory: nothing is suspect.
  StartFileWrites later(Folder(), kThisBoot);
  EXPECT_FALSE(later.MayBeLost());
  EXPECT_FALSE(later.Suspect(TempPath("a.xml")));
}

// A note left in another boot makes suspect what its start may have written:
// what it wrote and finished, or everything since it began when it never said
// it finished or its text was lost; never a file saved after it finished.
TEST_F(StartFilesTest, ANoteOfAnotherBootMakesSuspectWhatItsStartWrote) {
  const auto now = fs::file_time_type::clock::now();
  const auto began = now - 3h, finished = now - 2h;
  const fs::path before = FileAt("before.xml", now - 4h);
  const fs::path during = FileAt("during.xml", now - 150min);
  const fs::path after = FileAt("after.xml", now - 1h);
  struct Case {
    std::string text;
    fs::file_time_type noteTime;
    bool before, during, after;
  };
  const Case cases[] = {
      {"boot other\nsince " + Count(began) + "\nwritten\n", finished, false, true, false},
      {"boot other\n", began, false, true, true},                          // the start never finished
      {"", finished, true, true, true},                                    // the crash took the text
      {"boot other\nup-to " + Count(now - 4h) + "\nsince " + Count(began) + "\nwritten\n", finished, true, true, false},
  };
  for (const Case& c : cases) {
    WriteNote(c.text, c.noteTime);
    StartFileWrites writes(Folder(), kThisBoot);
    EXPECT_TRUE(writes.MayBeLost()) << c.text;
    EXPECT_EQ(writes.Suspect(before), c.before) << c.text;
    EXPECT_EQ(writes.Suspect(during), c.during) << c.text;
    EXPECT_EQ(writes.Suspect(after), c.after) << c.text;
    EXPECT_FALSE(writes.Suspect(TempPath("missing.xml"))) << c.text;
    // The lost start's note is now this start's, and carries its times on.
    EXPECT_EQ(ReadBytes(Note()).rfind("boot this-boot\n", 0), 0u) << c.text;
  }
}

// Until the files of a start of this boot are on disk, a second start of this
// boot keeps their times in its note, so that a crash after it mends them too.
TEST_F(StartFilesTest, ASecondStartOfTheBootKeepsTheFirstStartsFilesSuspect) {
  {
    StartFileWrites first(Folder(), kThisBoot);
    ASSERT_TRUE(platform::SaveFileAtomically(TempPath("first.xml"), "1"));
  }
  // The first start ended an hour ago; the user saved a file since.
  const auto firstDone = fs::file_time_type::clock::now() - 1h;
  fs::last_write_time(Note(), firstDone);
  fs::last_write_time(TempPath("first.xml"), firstDone - 1s);
  const fs::path between = FileAt("between.xml", firstDone + 30min);
  {
    StartFileWrites second(Folder(), kThisBoot);
    ASSERT_TRUE(platform::SaveFileAtomically(TempPath("second.xml"), "2"));
  }
  StartFileWrites afterCrash(Folder(), "next-boot");
  ASSERT_TRUE(afterCrash.MayBeLost());
  EXPECT_TRUE(afterCrash.Suspect(TempPath("first.xml")));
  EXPECT_TRUE(afterCrash.Suspect(TempPath("second.xml")));
  EXPECT_FALSE(afterCrash.Suspect(between));
}

// Where the system gives no boot identity, a start flushes its files as it
// ends; a note found then is mended once and removed, not at every start.
TEST_F(StartFilesTest, WithoutABootIdentityALostStartIsMendedOnce) {
  WriteNote("boot other\n", fs::file_time_type::clock::now() - 1h);
  {
    StartFileWrites writes(Folder(), "");
    EXPECT_TRUE(writes.MayBeLost());
    ASSERT_TRUE(platform::SaveFileAtomically(TempPath("a.xml"), "a"));
  }
  EXPECT_FALSE(fs::exists(Note()));
  StartFileWrites again(Folder(), "");
  EXPECT_FALSE(again.MayBeLost());
}

// The program's end flushes and removes its boot's note; another boot's stays
// for the start that mends its files.
TEST_F(StartFilesTest, SettlingRemovesOnlyThisBootsNote) {
  WriteNote("boot other\n", fs::file_time_type::clock::now());
  SettleStartFiles(Folder(), {Folder()}, kThisBoot);
  EXPECT_TRUE(fs::exists(Note()));
  WriteNote("boot this-boot\nsince 1\nwritten\n", fs::file_time_type::clock::now());
  SettleStartFiles(Folder(), {Folder()}, kThisBoot);
  EXPECT_FALSE(fs::exists(Note()));
}

}  // namespace
