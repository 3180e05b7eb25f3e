// Settings and data an earlier version left beside the program are copied once
// into the settings and data folders; the files beside the program stay.
#include "shell/earlier_program_files.h"

#include <fstream>

#include "platform/folders.h"
#include "platform/ini.h"
#include "tests/support/file_faults.h"
#include "tests/support/vellumar_test.h"

namespace {

namespace fs = std::filesystem;

class EarlierProgramFilesTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    platform::SetProgramFolder(TempPath("data"));
    platform::SetSettingsFolder(TempPath("config"));
    fs::create_directories(TempPath("data"));
  }
  fs::path Earlier() const { return TempPath("program"); }
  fs::path Beside(const std::string& name) const { return Earlier() / name; }
  fs::path Data(const std::string& name) const { return TempPath("data") / name; }
  void Write(const fs::path& path, const std::string& bytes) const {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // What an earlier version left in a build folder: its settings and rules with
  // full paths into that folder, a character, and the build's own files.
  void LeaveEarlierFiles() {
    const std::string old = Earlier().generic_string() + "/";
    Write(Beside("Vellumar.ini"), "[Config Information]\nFile=" + old + "default35.xml\n");
    Write(Beside("SysData.dat"), "<sysconfig 100>\r\n<\\sysconfig>\r\n");
    Write(Beside("default35.xml"), "<include href=\"" + old + "Tables/Encountersdefault35.xml\"/>\n");
    Write(Beside("Tables/Encountersdefault35.xml"), "<tables/>\n");
    Write(Beside("Characters/Brannoc.xml"), "<character/>\n");
    Write(Beside("vellumar"), "\x7f" "ELF program");
    Write(Beside("build.ninja"), "rule cxx\n");
    Write(Beside("CMakeFiles/rules.xml"), "<build/>\n");
    Write(Beside("Temp/scratch.xml"), "<scratch/>\n");
  }
};

TEST_F(EarlierProgramFilesTest, SettingsAndDataAreCopiedOnceAndTheOriginalsStay) {
  LeaveEarlierFiles();
  const EarlierFilesCopy copy = TakeOverEarlierProgramFiles(Earlier());
  EXPECT_TRUE(copy.copied);
  EXPECT_EQ(copy.files, 5);
  EXPECT_EQ(copy.failed, 0);
  // The settings name the configuration in the data folder, which names its sub-files there.
  EXPECT_EQ(platform::GetProfileString(TempPath("config/Vellumar.ini"), "Config Information", "File", ""),
            Data("default35.xml").generic_string());
  EXPECT_TRUE(fs::is_regular_file(TempPath("config/SysData.dat")));
  EXPECT_EQ(ReadBytes(Data("default35.xml")),
            "<include href=\"" + Data("Tables/Encountersdefault35.xml").generic_string() + "\"/>\n");
  EXPECT_EQ(ReadBytes(Data("Tables/Encountersdefault35.xml")), "<tables/>\n");
  EXPECT_EQ(ReadBytes(Data("Characters/Brannoc.xml")), "<character/>\n");
  // The program, the build's files and the temporary folder are not the user's data.
  for (const char* other : {"vellumar", "build.ninja", "CMakeFiles", "Temp"})
    EXPECT_FALSE(fs::exists(Data(other))) << other;
  // Nothing beside the program changed.
  EXPECT_NE(ReadBytes(Beside("Vellumar.ini")).find(Beside("default35.xml").generic_string()), std::string::npos);
  EXPECT_TRUE(fs::is_regular_file(Beside("Characters/Brannoc.xml")));

  // Until the user was told, each start tells of the takeover, with its counts.
  const EarlierFilesCopy untold = TakeOverEarlierProgramFiles(Earlier());
  EXPECT_TRUE(untold.copied);
  EXPECT_EQ(untold.files, 5);
  EarlierFilesTold();
  // Once the settings are in their folder, nothing is copied again.
  Write(Beside("Characters/Later.xml"), "<character/>\n");
  EXPECT_FALSE(TakeOverEarlierProgramFiles(Earlier()).copied);
  EXPECT_FALSE(fs::exists(Data("Characters/Later.xml")));
}

TEST_F(EarlierProgramFilesTest, NothingIsCopiedWithoutEarlierSettingsOrIntoTheFolderItself) {
  // A folder holding only the installed program: no earlier version ran there.
  Write(Beside("vellumar"), "\x7f" "ELF program");
  Write(Beside("default35.xml"), "<config/>\n");
  EXPECT_FALSE(TakeOverEarlierProgramFiles(Earlier()).copied);
  EXPECT_FALSE(fs::exists(Data("default35.xml")));
  // Data kept in the folder the program runs from is where it belongs already.
  Write(Data("Vellumar.ini"), "[Tips]\n");
  EXPECT_FALSE(TakeOverEarlierProgramFiles(TempPath("data")).copied);
  EXPECT_FALSE(fs::exists(TempPath("config/Vellumar.ini")));
  // Settings of their own already there: the earlier files are left alone.
  Write(Beside("Vellumar.ini"), "[Tips]\n");
  Write(TempPath("config/SysData.dat"), "<sysconfig 100>\r\n<\\sysconfig>\r\n");
  EXPECT_FALSE(TakeOverEarlierProgramFiles(Earlier()).copied);
  EXPECT_FALSE(fs::exists(TempPath("config/Vellumar.ini")));
}

}  // namespace

namespace {

// A takeover killed at any of its saves is taken up at the next start: the
// settings come last, so until they are there the takeover is not done. The
// next start tells of it, killed right after the settings too, and counts
// every file copied, by the start cut off as well.
TEST_F(EarlierProgramFilesTest, ATakeoverCutOffAtAnySaveIsTakenUpAtTheNextStart) {
  LeaveEarlierFiles();
  int steps = 0;
  {
    FileFaults count;
    TakeOverEarlierProgramFiles(Earlier());
    steps = count.Count();
    ASSERT_FALSE(count.taken.empty());
    EXPECT_EQ(count.taken.back().file.filename(), "config");  // the settings' folder flushed last
  }
  for (int stop = 1; stop <= steps; ++stop) {
    fs::remove_all(TempPath("data"));
    fs::remove_all(TempPath("config"));
    fs::create_directories(TempPath("data"));
    {
      FileFaults faults(FileFaults::Mode::Stop, stop);
      TakeOverEarlierProgramFiles(Earlier());
    }
    const EarlierFilesCopy again = TakeOverEarlierProgramFiles(Earlier());
    EXPECT_TRUE(again.copied) << stop;
    EXPECT_EQ(again.files, 5) << stop;
    EXPECT_EQ(again.failed, 0) << stop;
    EXPECT_EQ(platform::GetProfileString(TempPath("config/Vellumar.ini"), "Config Information", "File", ""),
              Data("default35.xml").generic_string())
        << stop;
    EXPECT_EQ(ReadBytes(Data("Characters/Brannoc.xml")), "<character/>\n") << stop;
    EXPECT_EQ(ReadBytes(Data("default35.xml")),
              "<include href=\"" + Data("Tables/Encountersdefault35.xml").generic_string() + "\"/>\n")
        << stop;
    EarlierFilesTold();
    EXPECT_FALSE(TakeOverEarlierProgramFiles(Earlier()).copied) << stop;
  }
}

}  // namespace
