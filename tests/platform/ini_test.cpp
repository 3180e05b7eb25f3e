/*
 * Tests the profile calls that read and write INI-style settings files. Sections and keys match
 * without regard to case, and a write keeps the spelling, comments, blank lines and line ends
 * already in the file. Values that would add lines or break a header or key are refused, and the
 * file is left untouched. A missing file, section or key, a line with no '=', or a pipe or
 * directory in place of the file all read as the caller's default. Each test works in its own
 * temporary folder from VellumarTest.
 */
#include "platform/ini.h"

#include <sys/stat.h>

#include <climits>
#include <fstream>

#include "platform/folders.h"
#include "tests/support/vellumar_test.h"

namespace {

using platform::GetProfileInt;
using platform::GetProfileString;
using platform::WriteProfileString;

class IniTest : public VellumarTest {
 protected:
  // Writes in binary so that the chosen line ends, \n or \r\n, reach the file unchanged; the tests
  // on kept line ends depend on this.
  std::filesystem::path WriteRaw(const std::string& name, const std::string& bytes) {
    auto path = TempPath(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
};

TEST_F(IniTest, WrittenValuesReadBackWithoutRegardToCase) {
  auto ini = TempPath("a.ini");
  // This first write creates the file; the bytes expected below show that a new file gets \r\n
  // line ends.
  ASSERT_TRUE(WriteProfileString(ini, "Config Information", "File", "/data/My Rules/default.xml"));
  ASSERT_TRUE(WriteProfileString(ini, "Tips", "StartUp", "0"));
  ASSERT_TRUE(WriteProfileString(ini, "Tips", "Config Warning", "1"));
  // "tips" matches the existing [Tips] section, so the key is added there rather than under a
  // second header.
  ASSERT_TRUE(WriteProfileString(ini, "tips", "FILEPOS", "17"));
  // Section and key differ from the stored spelling only in case: the value is replaced, but the
  // stored spelling of both names stays.
  ASSERT_TRUE(WriteProfileString(ini, "CONFIG INFORMATION", "file", "/data/other.xml"));  // replaces

  struct Case {
    const char* section;
    const char* key;
    const char* value;
  } cases[] = {
      {"config information", "FILE", "/data/other.xml"},
      {"TIPS", "startup", "0"},
      {"Tips", "config warning", "1"},
      {"Tips", "FilePos", "17"},
  };
  for (const auto& c : cases) EXPECT_EQ(GetProfileString(ini, c.section, c.key, "-"), c.value) << c.key;
  // Each section header appears once, spelled as it was first written.
  EXPECT_EQ(ReadBytes(ini),
            "[Config Information]\r\nFile=/data/other.xml\r\n"
            "[Tips]\r\nStartUp=0\r\nConfig Warning=1\r\nFILEPOS=17\r\n");
}

TEST_F(IniTest, MissingFilesSectionsAndKeysGiveTheDefault) {
  // The file uses \n line ends and holds a comment, spaces around a value, an empty value, a
  // quoted value, a line with no '=', numbers outside the int range, and a value with no digits.
  auto ini = WriteRaw("b.ini",
                      "; settings\n[Tips]\nStartUp = 0 \nEmpty=\nQuoted=\"  spaced  \"\nNoValue\n[Window]\nWidth=-12x\n"
                      "Huge=99999999999\nNegHuge=-99999999999\nWord=abc\n");
  struct Case {
    std::filesystem::path file;
    const char* section;
    const char* key;
    const char* text;  // GetProfileString with default "dflt"
    int number;        // GetProfileInt with default 7
  } cases[] = {
      {TempPath("none.ini"), "Tips", "StartUp", "dflt", 7},
      {ini, "Other", "StartUp", "dflt", 7},
      {ini, "Tips", "Missing", "dflt", 7},
      {ini, "Tips", "NoValue", "dflt", 7},
      {ini, "Tips", "StartUp", "0", 0},
      {ini, "Tips", "Empty", "", 0},
      {ini, "Tips", "Quoted", "  spaced  ", 0},
      {ini, "Window", "Width", "-12x", -12},
      {ini, "Window", "Huge", "99999999999", INT_MAX},
      {ini, "Window", "NegHuge", "-99999999999", INT_MIN},
      {ini, "Window", "Word", "abc", 0},
      {ini, "Window", "StartUp", "dflt", 7},  // the key belongs to another section
  };
  // As the cases show, a value's outer spaces and quotes are removed, and a line with no '='
  // counts as missing. For numbers, leading digits are read ("-12x" gives -12), values out of
  // range clamp to INT_MAX or INT_MIN, and a present key with no digits gives 0 rather than the
  // default.
  for (const auto& c : cases) {
    EXPECT_EQ(GetProfileString(c.file, c.section, c.key, "dflt"), c.text) << c.section << "/" << c.key;
    EXPECT_EQ(GetProfileInt(c.file, c.section, c.key, 7), c.number) << c.section << "/" << c.key;
  }
}

TEST_F(IniTest, AWriteKeepsEveryOtherLineAndTheFilesLineEnds) {
  auto ini = WriteRaw("c.ini", "; top comment\n[Tips]\nStartUp=1\n; about tips\n\n[Window]\nWidth=10\n");
  // As the expected bytes show, the new key goes after the section's last line, the comment, and
  // ahead of the blank line that separates the sections.
  ASSERT_TRUE(WriteProfileString(ini, "Tips", "FilePos", "3"));   // new key at the end of its section
  ASSERT_TRUE(WriteProfileString(ini, "window", "WIDTH", "20"));  // value replaced, key keeps its spelling
  ASSERT_TRUE(WriteProfileString(ini, "Recent Files", "File 1", "/a b/c.ch5"));  // new section at the end
  // Every added line ends with \n, as the file's own lines do.
  EXPECT_EQ(ReadBytes(ini),
            "; top comment\n[Tips]\nStartUp=1\n; about tips\nFilePos=3\n\n[Window]\nWidth=20\n"
            "[Recent Files]\nFile 1=/a b/c.ch5\n");
}

TEST_F(IniTest, WritesThatWouldBreakTheFileAreRefusedAndChangeNothing) {
  auto ini = WriteRaw("d.ini", "[Tips]\r\nStartUp=1\r\n");
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  } cases[] = {
      {"Tips", "StartUp", "1\r\n[Evil]"}, {"Ti]ps", "StartUp", "0"}, {"Tips", "Start=Up", "0"},
      {"Tips\n", "StartUp", "0"},         {"", "StartUp", "0"},      {"Tips", "  ", "0"},
      {"Tips", ";StartUp", "0"},          {"Tips", "[StartUp", "0"},
  };
  // Each case would add a line break, put ']' in a header, put '=' in a key, use an empty or blank
  // name, or begin a key with ';' or '[', which would read as a comment or a header.
  for (const auto& c : cases) EXPECT_FALSE(WriteProfileString(ini, c.section, c.key, c.value)) << c.section;
  // Even after all the refused writes, the file is unchanged byte for byte.
  EXPECT_EQ(ReadBytes(ini), "[Tips]\r\nStartUp=1\r\n");
}

TEST_F(IniTest, APipeOrFolderInPlaceOfTheFileReadsAsMissingAndIsNotWritten) {
  auto fifo = TempPath("pipe.ini");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  auto folder = TempPath("folder.ini");
  std::filesystem::create_directory(folder);
  for (const auto& path : {fifo, folder}) {
    EXPECT_EQ(GetProfileString(path, "Tips", "StartUp", "d"), "d") << path;
    EXPECT_EQ(GetProfileInt(path, "Tips", "StartUp", 1), 1) << path;
    // The write is refused here; the checks below confirm that the pipe and the directory are
    // still what they were.
    EXPECT_FALSE(WriteProfileString(path, "Tips", "StartUp", "0")) << path;
  }
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(IniTest, TheProgramsIniLiesInTheProgramFolderWhateverTheCurrentFolder) {
  std::filesystem::create_directory(TempPath("elsewhere"));
  platform::SetCurrentFolder(TempPath("elsewhere"));
  // The settings file's path is built from the program folder, not from the current folder changed
  // just above.
  EXPECT_EQ(platform::VellumarIniFile(), platform::ProgramFolder() / "Vellumar.ini");
  // A first start: tips show at start-up and the configuration is the default one.
  EXPECT_EQ(GetProfileInt(platform::VellumarIniFile(), "Tips", "StartUp", 1), 1);
  const std::string fallback = (platform::ProgramFolder() / "default.vmc").string();
  EXPECT_EQ(GetProfileString(platform::VellumarIniFile(), "Config Information", "File", fallback), fallback);

  ASSERT_TRUE(WriteProfileString(platform::VellumarIniFile(), "Config Information", "File", "/x/y.xml"));
  // The program folder here is the test folder, since the path above equals
  // ProgramFolder()/Vellumar.ini and the file appears at TempPath("Vellumar.ini").
  EXPECT_TRUE(std::filesystem::exists(TempPath("Vellumar.ini")));
  EXPECT_FALSE(std::filesystem::exists(TempPath("elsewhere/Vellumar.ini")));
  EXPECT_EQ(GetProfileString(platform::VellumarIniFile(), "config information", "file", fallback), "/x/y.xml");
}

}  // namespace
