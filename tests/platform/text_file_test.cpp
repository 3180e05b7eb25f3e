#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/text_codec.h"
#include "platform/text_file.h"
#include "tests/support/vellumar_test.h"

using namespace platform;

class TextFileTest : public VellumarTest {};

TEST_F(TextFileTest, Windows1252FileReadsAsUtf8AndWritesBackByteForByte) {
  const std::string bytes = "Caf\xE9 \xBD ration\r\nsecond line \x80\r\n";
  auto path = TempPath("legacy.txt");
  ASSERT_TRUE(SaveFileAtomically(path, bytes));

  auto text = ReadLegacyTextFile(path);
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, "Caf\u00e9 \u00bd ration\nsecond line \u20ac\n");

  auto out = TempPath("back.txt");
  ASSERT_TRUE(SaveLegacyTextFile(out, *text));
  EXPECT_EQ(ReadBytes(out), bytes);
}

TEST_F(TextFileTest, Utf8FileIsKeptAndUnmappableCharactersBecomeQuestionMarks) {
  EXPECT_EQ(DecodeLegacyText("\xC3\xA9t\xC3\xA9"), "\u00e9t\u00e9");
  EXPECT_EQ(Utf8ToCp1252("a\u4e2db"), "a?b");
  EXPECT_EQ(Utf8Prefix("\u00e9\u00e9\u00e9", 2), "\u00e9\u00e9");
  EXPECT_EQ(Utf8Length("\u00e9a"), 2u);
}

TEST_F(TextFileTest, FailedSaveKeepsTheOldFileAndReportsFailure) {
  auto path = TempPath("keep.txt");
  ASSERT_TRUE(SaveFileAtomically(path, "old contents"));
  EXPECT_FALSE(SaveFileAtomically(Folder() / "missing-folder" / "x.txt", "new"));

  // A folder that cannot be written: the rename never happens, the old file stays.
  if (::geteuid() != 0) {
    ::chmod(Folder().c_str(), 0500);
    EXPECT_FALSE(SaveFileAtomically(path, "new contents"));
    ::chmod(Folder().c_str(), 0700);
  }
  EXPECT_EQ(ReadBytes(path), "old contents");
  // No temporary file is left behind.
  int entries = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(Folder())) ++entries;
  EXPECT_EQ(entries, 1);
}
