/*
 * Exercises the RTF writer: the fixed header and trailer, heading styles, line-break conversion,
 * escaping of plain text, sanitizing of text that may already hold RTF, and writing whole files.
 * RtfProblem from rtf_check.h confirms that escaped and sanitized output stays well formed when
 * dropped into a document. The file tests use the fixture's TempPath, ReadBytes and Folder
 * helpers.
 */
#include "rules/rtf.h"

#include <sys/stat.h>
#include <unistd.h>

#include <sstream>

#include "tests/rules/rtf_check.h"
#include "tests/support/vellumar_test.h"

class RtfTest : public VellumarTest {};

// Only the start of the header is compared exactly. The license line is searched for anywhere, and
// the header must end by opening a "{\pard" group that the trailer closes.
TEST_F(RtfTest, HeaderWritesTheFixedTablesAndTheNotice) {
  std::ostringstream out;
  WriteRtfHeader(out);
  const std::string expected =
      "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}{\\f1\\froman Times New Roman;}"
      "{\\f2\\fswiss\\fprq2 System;}{\\f3\\fnil\\fprq2 Verdana;}{\\f4\\fswiss\\fprq2 Arial Black;}"
      "{\\f5\\fswiss\\fprq2 MS Sans Serif;}}\n"
      "{\\colortbl\\red0\\green0\\blue0;\\red128\\green128\\blue128;\\red128\\green0\\blue0;"
      "\\red0\\green128\\blue0;\\red0\\green0\\blue128;}\n"
      "\\viewkind4\\uc1\\pard\\par\\f1\\fs16\\cf0 Black colored text is Open Game Content";
  EXPECT_EQ(out.str().substr(0, expected.size()), expected);
  EXPECT_NE(out.str().find("Open Game License, version 1.0a"), std::string::npos);
  EXPECT_TRUE(out.str().ends_with(" \\par{\\pard\n"));
}

// Together the two must pass RtfProblem as a whole document. The trailer's leading "}" closes the
// group the header left open, and its last "}" closes the "{\rtf1" group.
TEST_F(RtfTest, HeaderAndTrailerAloneMakeAWellFormedDocument) {
  std::ostringstream out;
  WriteRtfHeader(out);
  WriteRtfTrailer(out);
  EXPECT_EQ(RtfProblem(out.str()), "");
  std::string doc = out.str();
  EXPECT_NE(doc.find("}\\fs16\\b Designed with Vellumar"), std::string::npos);
  EXPECT_TRUE(doc.ends_with(" \\b0 \\par \n}"));
}

// Styles 1 to 3 set a font size and restore \fs20 afterwards, style 4 is an inline bold label
// ending in a colon, and style 5 only sets \fs20. Where a closed case is listed, false puts \cf2
// in front. An unknown style such as 9 yields only that \cf2, and -1 when open yields nothing.
TEST_F(RtfTest, HeadingStyles) {
  struct Case {
    int style;
    bool open;
    const char* expected;
  };
  const Case cases[] = {
      {0, true, "\\f1\\b Spells \\b0  \\par"},
      {1, true, "\\f1\\fs34\\b Spells \\b0\\fs20  \\par"},
      {2, true, "\\f1\\fs32\\b Spells \\b0\\fs20  \\par"},
      {3, true, "\\f1\\fs24\\b Spells \\b0\\fs20  \\par"},
      {3, false, "\\cf2\\f1\\fs24\\b Spells \\b0\\fs20  \\par"},
      {4, true, "\\f1\\b Spells \\b0 :"},
      {4, false, "\\cf2\\f1\\b Spells \\b0 :"},
      {5, true, "\\fs20"},
      {5, false, "\\cf2\\fs20"},
      {9, false, "\\cf2"},
      {-1, true, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatRtfHeading("Spells", c.style, c.open), c.expected) << "style " << c.style << " open " << c.open;
}

// ParagraphBreaksToRtf turns each CRLF that is followed by another CRLF into " \par\n" and leaves
// the last CRLF of the run, so two CRLFs give one \par and three give two. A single CRLF or bare
// LFs are left untouched. LineBreaksToRtf turns every CRLF into " \par\n" and ignores a lone LF.
TEST_F(RtfTest, LineBreakConverters) {
  struct Case {
    bool paragraphs;
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {true, "A\r\n\r\nB", "A \\par\n\r\nB"},
      {true, "A\r\n\r\n\r\nB", "A \\par\n \\par\n\r\nB"},
      {true, "A\r\nB", "A\r\nB"},
      {true, "A\n\nB", "A\n\nB"},
      {false, "no breaks", "no breaks"},
      {false, "lone\nLF", "lone\nLF"},
      {false, "A\r\nB\r\n", "A \\par\nB \\par\n"},
  };
  for (const auto& c : cases) {
    std::string text = c.in;
    if (c.paragraphs)
      ParagraphBreaksToRtf(text);
    else
      LineBreaksToRtf(text);
    EXPECT_EQ(text, c.out) << c.in;
  }
}

TEST_F(RtfTest, EscapeMakesPlainTextSafe) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"plain", "plain"},
      {"a{b}c\\d", "a\\{b\\}c\\\\d"},
      {"caf\xC3\xA9", "caf\\'e9"},                  // é is in Windows-1252
      {"\xE2\x82\xAC 5", "\\'80 5"},                // the euro sign is 0x80 there
      {"\xE6\x97\xA5", "\\u26085?"},                // a CJK character is not
      {"\xEF\xBC\xA1", "\\u-223?"},                 // U+FF21: above 32767, written signed
      {"\xF0\x9F\x98\x80", "\\u-10179?\\u-8704?"},  // outside the BMP: a surrogate pair
      {"bad\xE9", "bad\\'e9"},                      // a stray Windows-1252 byte
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RtfEscape(c.in), c.out) << c.in;
    EXPECT_EQ(RtfProblem(RtfEscape(c.in), false), "") << c.in;
  }
}

TEST_F(RtfTest, SanitizeKeepsRtfButNeverUnbalancesTheDocument) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"A \\par B", "A \\par B"},                                       // control words stay
      {"{\\b bold} text", "{\\b bold} text"},                           // a group of formatting stays
      {"use {braces}", "use \\{braces\\}"},                             // plain braces are text
      {"open { only", "open \\{ only"},
      {"close } only", "close \\} only"},
      {"{\\b never closed", "\\{\\b never closed"},
      {"{\\b x {y} z}", "{\\b x \\{y\\} z}"},
      {"C:\\1 and \\", "C:\\\\1 and \\\\"},                             // backslashes before no control
      {"\\{ \\} \\\\ \\'e9 \\~", "\\{ \\} \\\\ \\'e9 \\~"},             // escapes already made
      {"na\xC3\xAFve", "na\\'efve"},
      {"\\bin3 }}}", "\\\\bin3 \\}\\}\\}"},                      // would take the braces as data
      {"\\uc9\\u233? }", "\\\\uc9\\u233? \\}"},                     // would skip what follows each \u
      {"\\binding \\ucase", "\\binding \\ucase"},                     // longer words are harmless
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RtfSanitize(c.in), c.out) << c.in;
    EXPECT_EQ(RtfProblem(RtfSanitize(c.in), false), "") << c.in;
  }
}

// The file holds "{\rtf1\n", the body, then "\n}\n". False comes back when the folder is missing,
// when the path is empty, or when the path names a folder.
TEST_F(RtfTest, WriteRtfFileFramesTheBodyAndReportsFailure) {
  auto path = TempPath("doc.rtf");
  ASSERT_TRUE(WriteRtfFile(path, "\\b x\\b0"));
  EXPECT_EQ(ReadBytes(path), "{\\rtf1\n\\b x\\b0\n}\n");

  EXPECT_FALSE(WriteRtfFile(TempPath("missing/doc.rtf"), "x"));
  EXPECT_FALSE(WriteRtfFile("", "x"));
  std::filesystem::create_directories(TempPath("folder.rtf"));
  EXPECT_FALSE(WriteRtfFile(TempPath("folder.rtf"), "x"));
}

// In a 0500 folder no entry can be created or renamed, yet the existing file stays writable. The
// second save must still report failure and leave the old bytes in place.
TEST_F(RtfTest, FailedSaveKeepsTheOldDocument) {
  auto folder = TempPath("locked");
  std::filesystem::create_directories(folder);
  auto path = folder / "doc.rtf";
  ASSERT_TRUE(SaveRtfDocument(path, "{\\rtf1 old}"));
  ::chmod(folder.c_str(), 0500);
  bool saved = SaveRtfDocument(path, "{\\rtf1 new}");
  ::chmod(folder.c_str(), 0700);
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  EXPECT_FALSE(saved);
  EXPECT_EQ(ReadBytes(path), "{\\rtf1 old}");
}

// A relative path is resolved against the working directory, which the fixture sets to Folder().
TEST_F(RtfTest, RelativePathsAreTakenInTheCurrentFolder) {
  ASSERT_TRUE(SaveRtfDocument("relative.rtf", "{\\rtf1}"));
  EXPECT_EQ(ReadBytes(Folder() / "relative.rtf"), "{\\rtf1}");
}
