#include "platform/tagged_reader.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

using platform::TaggedReader;

TEST(TaggedReaderTest, NumberRowsWithAndWithoutTrailingBlankLeaveTheReaderOnTheNextLine) {
  for (const char* text : {"3 4 \nnext\n", "3 4\nnext\n", "3 4 \r\nnext\r\n", "3\n4\nnext"}) {
    TaggedReader in(text);
    EXPECT_EQ(in.ReadInt(), 3) << text;
    EXPECT_EQ(in.ReadInt(), 4) << text;
    in.EndNumberLine();
    EXPECT_EQ(in.ReadLine(), "next") << text;
  }
}

TEST(TaggedReaderTest, MissingNumberTakesTheNextNumberFurtherDown) {
  TaggedReader in("\n\n  7\nafter\n");
  EXPECT_EQ(in.ReadInt(), 7);
  in.EndNumberLine();
  EXPECT_EQ(in.ReadLine(), "after");
}

TEST(TaggedReaderTest, DamagedNumberFailsForGood) {
  TaggedReader in("12 x4\nline\n5\n");
  EXPECT_EQ(in.ReadInt(), 12);
  EXPECT_EQ(in.ReadInt(), 0);
  EXPECT_TRUE(in.Failed());
  std::string line = "unchanged";
  EXPECT_FALSE(in.ReadLine(line));
  EXPECT_EQ(line, "");
  EXPECT_EQ(in.ReadInt(), 0);
  EXPECT_TRUE(in.AtEnd());
}

TEST(TaggedReaderTest, OverflowingNumberFails) {
  TaggedReader in("99999999999\n");
  EXPECT_EQ(in.ReadInt(), 0);
  EXPECT_TRUE(in.Failed());
  TaggedReader big("99999999999 -3\n");
  EXPECT_EQ(big.ReadInt64(), 99999999999LL);
  EXPECT_EQ(big.ReadInt(), -3);
  // The ends of the 64-bit range, signs, and a sign without digits.
  TaggedReader ends("-9223372036854775808 9223372036854775807 +12 -0\n");
  EXPECT_EQ(ends.ReadInt64(), INT64_MIN);
  EXPECT_EQ(ends.ReadInt64(), INT64_MAX);
  EXPECT_EQ(ends.ReadInt(), 12);
  EXPECT_EQ(ends.ReadInt(), 0);
  EXPECT_FALSE(ends.Failed());
  for (const char* text : {"9223372036854775808", "-9223372036854775809", "- 5", "+"}) {
    TaggedReader past(text);
    EXPECT_EQ(past.ReadInt64(), 0) << text;
    EXPECT_TRUE(past.Failed()) << text;
  }
  // The ends of the int range.
  TaggedReader ints("-2147483648 2147483647 2147483648\n");
  EXPECT_EQ(ints.ReadInt(), INT32_MIN);
  EXPECT_EQ(ints.ReadInt(), INT32_MAX);
  EXPECT_EQ(ints.ReadInt(), 0);
  EXPECT_TRUE(ints.Failed());
  TaggedReader half("0.5 2\n");
  EXPECT_DOUBLE_EQ(half.ReadDouble(), 0.5);
  EXPECT_EQ(half.ReadInt(), 2);
}

TEST(TaggedReaderTest, LinesAreCutToTheirBufferAndTheEndReadsEmpty) {
  TaggedReader in("abcdefgh\n\u00e9\u00e9\u00e9\u00e9\nlast");
  EXPECT_EQ(in.ReadLine(5), "abcd");
  EXPECT_EQ(in.ReadLine(3), "\u00e9\u00e9");
  std::string line;
  EXPECT_TRUE(in.ReadLine(line));
  EXPECT_EQ(line, "last");
  EXPECT_FALSE(in.ReadLine(line));
  EXPECT_EQ(line, "");
}

TEST(TaggedReaderTest, LfOnlyReadsLikeCrLf) {
  TaggedReader lf("<skill>\nName\n2 1 \n<\\skill>\n");
  TaggedReader crlf("<skill>\r\nName\r\n2 1 \r\n<\\skill>\r\n");
  for (TaggedReader* in : {&lf, &crlf}) {
    EXPECT_EQ(in->ReadLine(), "<skill>");
    EXPECT_EQ(in->ReadLine(), "Name");
    EXPECT_EQ(in->ReadInt(), 2);
    EXPECT_EQ(in->ReadInt(), 1);
    in->EndNumberLine();
    EXPECT_EQ(in->ReadLine(), "<\\skill>");
  }
}

// Lines of every length from empty to past the reader's short-line scan, ended
// by LF or CR LF, read back whole by each way of reading a line; a CR that ends
// no line stays in it.
TEST(TaggedReaderTest, LinesOfEveryLengthReadAlikeWithEitherLineEnd) {
  std::vector<std::string> lines;
  for (std::size_t length = 0; length <= 140; ++length) {
    std::string line;
    for (std::size_t i = 0; i < length; ++i) line += static_cast<char>('a' + i % 26);
    lines.push_back(line);
  }
  lines.push_back("cr\rinside");
  for (const char* end : {"\n", "\r\n"}) {
    std::string text;
    for (const std::string& line : lines) text += line + end;
    TaggedReader copied(text), viewed(text), skipped(text);
    for (const std::string& line : lines) {
      EXPECT_EQ(copied.ReadLine(TaggedReader::kWholeLine), line);
      std::string_view view;
      EXPECT_TRUE(viewed.ReadLineView(view, TaggedReader::kWholeLine));
      EXPECT_EQ(view, line);
      skipped.SkipLine();
      EXPECT_EQ(skipped.Tell(), copied.Tell());
    }
    EXPECT_FALSE(copied.ReadLine().size());
    EXPECT_TRUE(copied.Failed());
  }
  // Only the one CR before the LF goes.
  TaggedReader doubled("x\r\r\ny\r");
  EXPECT_EQ(doubled.ReadLine(), "x\r");
  EXPECT_EQ(doubled.ReadLine(), "y\r");
  // A number row ended by two blanks before its CR LF leaves an empty line, as with LF.
  for (const char* text : {"5  \nnext\n", "5  \r\nnext\r\n"}) {
    TaggedReader in(text);
    EXPECT_EQ(in.ReadInt(), 5);
    in.EndNumberLine();
    EXPECT_EQ(in.ReadLine(), "") << text;
    EXPECT_EQ(in.ReadLine(), "next") << text;
  }
}

TEST(TaggedReaderTest, TellAndSeekGiveALineBack) {
  TaggedReader in("one\ntwo\n");
  in.ReadLine();
  auto mark = in.Tell();
  EXPECT_EQ(in.ReadLine(), "two");
  EXPECT_EQ(in.LineNumber(), 2u);
  in.Seek(mark);
  EXPECT_EQ(in.ReadLine(), "two");
}

TEST(TaggedReaderTest, ALongFileIsTakenAsUtf8OrDecodedWhateverPieceHoldsTheDeciding) {
  // A file is read and checked a piece at a time: an accented letter astride
  // the first two pieces stays one letter, and a Windows-1252 byte far in
  // still has the whole file decoded.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("tagged-reader-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::size_t piece = std::size_t{256} << 10;
  for (std::size_t at : {piece - 1, piece - 2, 3 * piece + 5}) {
    std::string text(at, 'a');
    text += "\xC3\xA9\n";
    text += std::string(1000, 'b');
    const std::filesystem::path path = folder / "long.txt";
    {
      std::ofstream(path, std::ios::binary) << text;
    }
    auto utf8 = TaggedReader::FromFile(path);
    ASSERT_TRUE(utf8);
    EXPECT_EQ(utf8->ReadLine(2 * at), std::string(at, 'a') + "\u00e9") << at;

    text[at + 1] = 'x';  // "\xC3" alone: Windows-1252 "Ã"
    {
      std::ofstream(path, std::ios::binary) << text;
    }
    auto legacy = TaggedReader::FromFile(path);
    ASSERT_TRUE(legacy);
    EXPECT_EQ(legacy->ReadLine(2 * at), std::string(at, 'a') + "\u00c3x") << at;
  }
  std::filesystem::remove_all(folder);
}
