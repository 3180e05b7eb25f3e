// Comparing files with each other and with bytes in memory, a piece at a time.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/text_file.h"
#include "tests/support/vellumar_test.h"

namespace {

namespace fs = std::filesystem;

class FileCompareTest : public VellumarTest {
 protected:
  fs::path Put(const std::string& name, const std::string& bytes) const {
    const fs::path path = TempPath(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
};

// Several pieces long, with every byte value, so that a fault in the piece
// bookkeeping shows at a piece's end or in the last, partial piece.
std::string FileCompareLongText() {
  std::string text;
  // i*7 cycles through every byte value, and adding i/256 shifts the pattern every 256 bytes so
  // that it never settles into a short repeat; for example, i=257 gives 1799+1=1800, and 1800 &
  // 0xFF = 8.
  for (int i = 0; i < 200000; ++i) text += static_cast<char>((i * 7 + i / 256) & 0xFF);
  return text;
}

// Each case writes its own file contents and compares them with the expected bytes, so the only
// thing that varies is the comparison under test.
TEST_F(FileCompareTest, AFileHoldsExactlyTheBytesOrNot) {
  const std::string longText = FileCompareLongText();
  std::string lastDiffers = longText;
  // Flipping the lowest bit changes the value but keeps the length, so only a comparison of the
  // contents can catch it.
  lastDiffers.back() = static_cast<char>(lastDiffers.back() ^ 1);
  std::string pieceEndDiffers = longText;
  // Offset 65535 is the byte just before 65536, the spot the case's name calls a piece's end; the
  // text keeps its length of 200000.
  pieceEndDiffers[65535] = static_cast<char>(pieceEndDiffers[65535] ^ 1);
  struct Case {
    const char* what;
    std::string inFile;
    std::string expected;
    bool same;
  };
  // The cases cover equal contents, a changed byte, and a length that differs in either direction,
  // with an empty file on both sides of the comparison.
  const std::vector<Case> cases = {
      {"equal, several pieces", longText, longText, true},
      {"equal, empty", "", "", true},
      {"the last byte differs", lastDiffers, longText, false},
      {"a byte at a piece's end differs", pieceEndDiffers, longText, false},
      {"the file is shorter", longText.substr(0, longText.size() - 1), longText, false},
      {"the file is longer", longText + "x", longText, false},
      {"the file is empty", "", "x", false},
  };
  for (const Case& c : cases) {
    // Every case uses the same name, so each write replaces the previous case's file.
    const fs::path file = Put("held.bin", c.inFile);
    EXPECT_EQ(platform::FileHoldsBytes(file, c.expected), c.same) << c.what;
  }
}

TEST_F(FileCompareTest, TwoFilesHoldTheSameBytesOrNot) {
  const std::string longText = FileCompareLongText();
  std::string lastDiffers = longText;
  lastDiffers.back() = static_cast<char>(lastDiffers.back() ^ 1);
  // The long file is written once; each case writes a fresh other.bin to compare against it.
  const fs::path original = Put("original.bin", longText);
  struct Case {
    const char* what;
    std::string other;
    bool same;
  };
  const std::vector<Case> cases = {
      {"a copy", longText, true},
      {"the last byte differs", lastDiffers, false},
      {"one byte shorter", longText.substr(1), false},
      {"empty", "", false},
  };
  for (const Case& c : cases) {
    const fs::path other = Put("other.bin", c.other);
    EXPECT_EQ(platform::FilesHoldSameBytes(original, other), c.same) << c.what;
    // Both argument orders are checked, so a difference in length must be found whichever file is
    // the shorter.
    EXPECT_EQ(platform::FilesHoldSameBytes(other, original), c.same) << c.what;
  }
  // Two separate empty files count as holding the same bytes.
  const fs::path emptyA = Put("emptyA.bin", ""), emptyB = Put("emptyB.bin", "");
  EXPECT_TRUE(platform::FilesHoldSameBytes(emptyA, emptyB));
}

// What is no regular file holds no bytes, and a pipe without a writer is not waited for.
TEST_F(FileCompareTest, WhatIsNoRegularFileNeverCompares) {
  const fs::path file = Put("file.bin", "abc");
  const fs::path fifo = TempPath("pipe");
  // mkfifo returns 0 on success; the ASSERT stops the test if the pipe cannot be made, because the
  // checks below would then test a missing path instead.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directory(TempPath("folder"));
  // These are a name that does not exist, a directory and the pipe; each is used as the file, as
  // either side of a pair, and against itself, and every check expects false.
  for (const fs::path& odd : {TempPath("missing.bin"), TempPath("folder"), fifo}) {
    EXPECT_FALSE(platform::FileHoldsBytes(odd, "")) << odd;
    EXPECT_FALSE(platform::FilesHoldSameBytes(odd, file)) << odd;
    EXPECT_FALSE(platform::FilesHoldSameBytes(file, odd)) << odd;
    EXPECT_FALSE(platform::FilesHoldSameBytes(odd, odd)) << odd;
  }
}

}  // namespace
