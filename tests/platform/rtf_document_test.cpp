// The window-free RTF reader: emphasis, tables, escapes and what it refuses.
#include <gtest/gtest.h>

#include <string>

#include "platform/rtf_document.h"

using platform::ReadRtf;
using platform::RtfDocument;
using platform::RtfReadResult;

namespace {

// Parses the text and checks the result code, printing the input on a mismatch. The document is
// returned even when the code differs.
RtfDocument Read(const std::string& rtf, RtfReadResult expected = RtfReadResult::kOk) {
  RtfDocument doc;
  EXPECT_EQ(ReadRtf(rtf, doc), expected) << rtf;
  return doc;
}

}  // namespace

TEST(RtfDocumentTest, EmphasisFontsColoursAndParagraphs) {
  auto doc = Read(
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss MS Sans Serif;}{\\f1\\froman Times New Roman;}}\n"
      "{\\colortbl ;\\red128\\green0\\blue0;}\n"
      "\\pard\\f1\\fs34\\b Title\\b0\\fs20  \\par\n"
      "\\qc plain \\i it\\i0  \\ul un\\ulnone  \\strike st\\strike0  \\cf2\\cf1 red\\cf0 \\par\n"
      "{\\b grouped} after\\plain reset}");
  // The two \par marks and the trailing group give three paragraphs.
  ASSERT_EQ(doc.paragraphs.size(), 3u);
  const auto& title = doc.paragraphs[0].runs;
  ASSERT_GE(title.size(), 1u);
  EXPECT_EQ(title[0].text, "Title");
  EXPECT_TRUE(title[0].format.bold);
  // \fs counts half points, so \fs34 is 17 points.
  EXPECT_EQ(title[0].format.halfPoints, 34);
  // \f1 looks up the font table, and the name is stored without its ';'.
  EXPECT_EQ(title[0].format.fontName, "Times New Roman");
  const auto& p = doc.paragraphs[1];
  EXPECT_EQ(p.alignment, platform::RtfAlignment::kCenter);
  EXPECT_EQ(p.Text(), "plain it un st red");
  // Finds the run with exactly this text. On a miss it records a failure and returns a default
  // format so the checks below can still run.
  auto runWith = [&](const std::string& text) {
    for (const auto& r : p.runs)
      if (r.text == text) return r.format;
    ADD_FAILURE() << text;
    return platform::RtfCharFormat{};
  };
  EXPECT_TRUE(runWith("it").italic);
  EXPECT_TRUE(runWith("un").underline);
  EXPECT_TRUE(runWith("st").strike);
  EXPECT_TRUE(runWith("red").hasColor);
  // Colour table entry 0 is the empty entry before the first ';', so \cf1 is red 128, green 0,
  // blue 0.
  EXPECT_EQ(runWith("red").rgb, 0x800000u);
  EXPECT_FALSE(runWith("plain ").hasColor);
  const auto& last = doc.paragraphs[2].runs;
  ASSERT_EQ(last.size(), 3u);
  EXPECT_TRUE(last[0].format.bold);
  EXPECT_FALSE(last[1].format.bold);  // the group's end restores the format
  EXPECT_EQ(last[2].text, "reset");
  EXPECT_EQ(last[2].format.fontName, "MS Sans Serif");  // \plain returns to the default font
}

TEST(RtfDocumentTest, EscapesTabsTablesAndSkippedDestinations) {
  struct Case {
    const char* body;
    const char* text;
  };
  const Case cases[] = {
      {"caf\\'e9 \\'80", "caf\xC3\xA9 \xE2\x82\xAC"},
      {"\\u8364?x", "\xE2\x82\xAC" "x"},
      {"\\uc2\\u8364\\'80\\'80y", "\xE2\x82\xAC" "y"},
      {"\\u-10179?\\u-8704?", "\xF0\x9F\x98\x80"},
      {"a\\tab b\\line c", "a\tb\nc"},
      {"\\\\ \\{ \\}", "\\ { }"},
      {"{\\*\\generator Writer 1.0;}{\\info{\\title T}}kept", "kept"},
      {"\\trowd\\cellx100\\cellx200\\intbl a\\cell b\\cell\\row", "a\tb\t\n"},
      {"{\\pict\\bin3 }}}x}y", "y"},
      {"\\unknownword123 z", "z"},
  };
  for (const auto& c : cases) {
    auto doc = Read(std::string("{\\rtf1 ") + c.body + "}");
    EXPECT_EQ(doc.PlainText(), c.text) << c.body;
  }
}

TEST(RtfDocumentTest, DamagedDocumentsAreRefusedOrCutWithoutHarm) {
  RtfDocument doc;
  EXPECT_EQ(ReadRtf("plain text", doc), RtfReadResult::kNotRtf);
  EXPECT_EQ(ReadRtf("", doc), RtfReadResult::kNotRtf);

  std::string deep = "{\\rtf1 a";
  for (int i = 0; i < 10000; ++i) deep += "{";
  // Nesting past the limit stops the read, but the text already read is kept.
  EXPECT_EQ(ReadRtf(deep, doc), RtfReadResult::kTooDeep);
  EXPECT_EQ(doc.PlainText(), "a");

  // A document that ends early keeps its text; text after the end is ignored.
  EXPECT_EQ(Read("{\\rtf1 open {\\b bold").PlainText(), "open bold");
  EXPECT_EQ(Read("{\\rtf1 done}trailing}}}").PlainText(), "done");

  // Sizes far too large or negative end up between 2 and 3276 half points. \cf99 points past the
  // colour table, so no colour is set.
  auto big = Read("{\\rtf1\\fs999999999999999 x\\fs-5 y\\cf99 z\\li99999999 w}");
  ASSERT_EQ(big.paragraphs.size(), 1u);
  for (const auto& r : big.paragraphs[0].runs) {
    EXPECT_GE(r.format.halfPoints, 2);
    EXPECT_LE(r.format.halfPoints, 3276);
    EXPECT_FALSE(r.format.hasColor);
  }
  EXPECT_EQ(big.paragraphs[0].leftIndentTwips, 0);  // the indent came after the text began
  // A backslash or \' at the very end, and a \bin longer than what is left.
  EXPECT_EQ(Read("{\\rtf1 a\\'4").PlainText(), "a");
  EXPECT_EQ(Read("{\\rtf1 a\\bin99999 xyz").PlainText(), "a");
  EXPECT_EQ(Read("{\\rtf1 a\\").PlainText(), "a");
}
