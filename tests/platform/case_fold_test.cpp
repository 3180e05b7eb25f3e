// Case of every Windows-1252 letter in its UTF-8 form.
#include "platform/case_fold.h"

#include <gtest/gtest.h>

#include "platform/text_codec.h"
#include "tests/support/cased_letters.h"

using namespace platform;

TEST(CaseFoldTest, EveryCasedWindows1252LetterPairs) {
  const std::vector<CasedLetter> letters = CasedLetters();
  ASSERT_EQ(letters.size(), 60u);  // 26 ASCII, 30 Latin-1, Š Œ Ž Ÿ
  for (const CasedLetter& l : letters) {
    SCOPED_TRACE(l.capital + l.small);
    ASSERT_EQ(Utf8ToCp1252(l.capital).size(), 1u);  // the table holds letters of Windows-1252
    ASSERT_EQ(Utf8ToCp1252(l.small).size(), 1u);
    EXPECT_EQ(FoldCase(l.capital), l.small);
    EXPECT_EQ(FoldCase(l.small), l.small);
    EXPECT_EQ(UpperCase(l.small), l.capital);
    EXPECT_EQ(UpperCase(l.capital), l.capital);
    const std::string mixed = l.capital + "ar" + l.small + "X", other = l.small + "AR" + l.capital + "x";
    EXPECT_TRUE(EqualsNoCase(mixed, other));
    EXPECT_EQ(CompareNoCase(mixed, other), 0);
    EXPECT_TRUE(StartsWithNoCase(mixed, l.small + "A"));
    // A changed case keeps every character where it was.
    EXPECT_EQ(FoldCase(mixed).size(), mixed.size());
    EXPECT_EQ(UpperCase(other).size(), other.size());
  }
}

TEST(CaseFoldTest, LettersOfOneCaseAndSignsStay) {
  for (std::string_view letter : kUncasedLetters) {
    EXPECT_EQ(FoldCase(letter), letter);
    EXPECT_EQ(UpperCase(letter), letter);
  }
  // The signs between the Latin-1 letters and other characters sharing their lead bytes.
  for (std::string_view sign : {"×", "÷", "ő", "Ő", "ſ", "‰", "€", "[", "{"}) {
    EXPECT_EQ(FoldCase(sign), sign);
    EXPECT_EQ(UpperCase(sign), sign);
  }
  EXPECT_FALSE(EqualsNoCase("×", "÷"));
  EXPECT_FALSE(EqualsNoCase("Šara", "Sara"));
  EXPECT_FALSE(EqualsNoCase("Ÿ", "Y"));
  EXPECT_FALSE(StartsWithNoCase("Še", "šek"));
}
