/*
 * Checks the text and program folder helpers with table-driven cases: lenient tag comparison,
 * ordinals, case-folding search, word and line splitting, replacement, field cutting and number
 * parsing. Each row carries its expected result, and failures stream the input so the failing row
 * is named. The folder test uses the VellumarTest fixture so paths resolve below its program
 * folder.
 */
#include "rules/text_utils.h"

#include <gtest/gtest.h>

#include "rules/program_folders.h"
#include "tests/support/vellumar_test.h"

TEST(TextUtilsTest, StrCmpIsTheLenientTagRule) {
  struct Case { const char* a; const char* b; int sign; };
  // Comparison ignores case and stops where the shorter side ends, so a prefix compares equal
  // ('Gold' with 'Gold Piece', '' with anything), while '>' against a letter decides order, as in
  // '<note>' before '<notes>'.
  const Case cases[] = {
      {"", "<note>", 0},          {"<\\note", "<\\notes>", 0}, {"<note>", "<notes>", -1},
      {"<\\coins", "<\\coins>", 0}, {"Gold", "Gold Piece", 0},  {"<CLASS>", "<class>", 0},
      {"<coin>", "<coins>", -1},  {"abc", "abd", -1},           {"B", "a", 1},
  };
  for (const auto& c : cases) {
    int r = str_cmp(c.a, c.b);
    // Only the sign is compared here; the check after the loop expects exactly 1 for 'B' against
    // 'a'.
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
  }
  EXPECT_EQ(str_cmp("B", "a"), 1);
  EXPECT_TRUE(IsExactTag("<RACE>", "<race>"));
  EXPECT_FALSE(IsExactTag("<ra", "<race>"));
  EXPECT_TRUE(IsLenientTag("<ra", "<race>"));
}

TEST(TextUtilsTest, FormatOrdinalTable) {
  struct Case { int n; const char* text; };
  // 11 and 13 take 'th' but 111 takes 'st'; 0 and -10 get no suffix, while -1 takes 'th'.
  for (auto c : {Case{1, "1st"}, Case{2, "2nd"}, Case{3, "3rd"}, Case{4, "4th"}, Case{11, "11th"},
                 Case{13, "13th"}, Case{21, "21st"}, Case{22, "22nd"}, Case{23, "23rd"}, Case{24, "24th"},
                 Case{100, "100th"}, Case{111, "111st"}, Case{0, "0"}, Case{-1, "-1th"}, Case{-10, "-10"}})
    EXPECT_EQ(FormatOrdinal(c.n), c.text) << c.n;
}

TEST(TextUtilsTest, SearchAndCompare) {
  // The first argument is searched for in the second, and an empty one is found anywhere.
  EXPECT_TRUE(ContainsNoCase("", "abc"));
  EXPECT_TRUE(ContainsNoCase("SWORD", "longsword"));
  EXPECT_FALSE(ContainsNoCase("longsword", "sword"));
  EXPECT_FALSE(PrefixMismatch("", "x"));
  EXPECT_FALSE(PrefixMismatch("GOL", "gold"));
  // PrefixMismatch is false when the first text, ignoring case, is a prefix of the second, and
  // true when it runs longer.
  EXPECT_TRUE(PrefixMismatch("golden", "gold"));
  // Every cased letter of Windows-1252 folds, and a match never starts inside a character.
  EXPECT_TRUE(ContainsNoCase("\u0161AR", "Lady \u0160arlota"));
  EXPECT_TRUE(ContainsNoCase("\u00c9P\u00c9E", "long \u00e9p\u00e9e"));
  // A lower-case é is not found inside the two characters Ã and ©, so matching works on whole
  // characters, not on bytes.
  EXPECT_FALSE(ContainsNoCase("\u00e9", "\u00c3\u00a9"));
  EXPECT_FALSE(PrefixMismatch("\u0178V", "\u00ffvonne"));
  EXPECT_TRUE(PrefixMismatch("\u00e9", "\u00ea"));
  EXPECT_EQ(CompareTextCaseSensitive("abc", "abcd"), 0);
  EXPECT_EQ(CompareTextCaseSensitive("abcd", "abc"), 1);
  EXPECT_EQ(CompareTextCaseSensitive("abc", "abd"), -1);
}

TEST(TextUtilsTest, WordsLinesAndReplacement) {
  std::string word;
  std::string_view text = " Hello World";
  // The first word comes back lower-cased, and the rest keeps its leading space; an empty input
  // yields a null view and an empty word.
  auto rest = SplitFirstWord(text, word);
  EXPECT_EQ(word, "hello");
  EXPECT_EQ(rest, " World");
  EXPECT_EQ(SplitFirstWord("", word).data(), nullptr);
  EXPECT_EQ(word, "");

  std::string lines = "a\r\nb";
  NormalizeLineBreaks(lines);
  EXPECT_EQ(lines, "a\nb");
  std::string single = "abc";
  NormalizeLineBreaks(single);
  // NormalizeLineBreaks also adds a final newline when the text has none.
  EXPECT_EQ(single, "abc\n");
  EXPECT_EQ(StripLineBreaks("a\r\nb\n"), "ab");

  std::string grow = "aXa";
  // Replacing 'a' by 'aa' does not loop over the inserted text, giving exactly one extra 'a' per
  // match.
  ReplaceAll(grow, "a", "aa");  // a replacement containing its own search ends
  EXPECT_EQ(grow, "aaXaa");
  std::string empty = "abc";
  ReplaceAll(empty, "", "x");
  EXPECT_EQ(empty, "abc");
  EXPECT_EQ(DivideRoundingOne(7, 3), 3);
  EXPECT_EQ(DivideRoundingOne(8, 3), 2);
  // CutToField counts letters: three two-byte é cut to two keep four bytes.
  EXPECT_EQ(CutToField("\u00e9\u00e9\u00e9", 2), "\u00e9\u00e9");
}

class ProgramFoldersTest : public VellumarTest {};

TEST_F(ProgramFoldersTest, FoldersLieBelowTheProgramFolder) {
  std::string path = "$p\\Characters\\Ann.xml";
  ReplaceToken(path, "$p", GetProgramFolder());
  EXPECT_EQ(path, Folder().string() + "\\Characters\\Ann.xml");
  EXPECT_EQ(GetNameRulesFolder(), (Folder() / "NameRules").string());
  EXPECT_EQ(MakeExportsPath("a.htm"), (Folder() / "Exports" / "a.htm").string());

  std::string out = "unchanged";
  // A path with no backslash leaves the output untouched.
  GetParentFolder(out, "bare.txt");
  EXPECT_EQ(out, "unchanged");
  GetParentFolder(out, "C:\\Games\\x.vmc");
  EXPECT_EQ(out, "C:\\Games");
}

TEST(TextUtilsTest, LeadingNumberReadsTypedTextsLikeTheCLibrary) {
  struct Case { const char* text; int value; };
  // Leading spaces and a sign are accepted and the digits stop at the first other character, so
  // '0x10' gives 0 and '4 5' gives 4; values past the int range clamp to its limits.
  for (auto c : {Case{"12abc", 12}, Case{"  -7", -7}, Case{"+3", 3}, Case{"abc", 0}, Case{"", 0}, Case{"-", 0},
                 Case{"0x10", 0}, Case{"99999999999999999999", 2147483647}, Case{"-99999999999", -2147483647 - 1},
                 Case{"4 5", 4}})
    EXPECT_EQ(LeadingNumber(c.text), c.value) << c.text;
}
