#include "chargen/name_patterns.h"

#include <gtest/gtest.h>

#include "platform/random.h"
#include "tests/support/vellumar_test.h"

class NamePatternsTest : public VellumarTest {};

TEST_F(NamePatternsTest, ExpandWithScriptedDice) {
  struct Case {
    const char* pattern;
    std::vector<int> dice;
    const char* name;
  };
  const Case cases[] = {
      {"^a", {2}, "Cha"},                    // opening double consonant, capitalised
      {"@^a", {1}, "rka"},                   // not first: the inner table, lower case
      {"a^", {17}, "Ang"},                   // inner table after a letter
      {"!@!", {1, 48}, "BZ"},                // "@" turns the capital on again
      {"@bob", {}, "bob"},
      {"@", {}, ""},
      {"@@x", {}, "X"},
      {"&", {14}, "Aa"},
      {"&&", {1, 8}, "Aiay"},
      {"*", {18}, "Y"},
      {"x*", {17}, "Xy"},
      {"Th*!*", {1, 48, 7}, "Thaze"},
      {"@al'@!**!", {1, 1, 9, 48}, "al'Baiz"},
      {"", {}, ""},
      {"9!", {3}, "9c"},
  };
  for (const Case& c : cases) {
    ScriptDice(0, c.dice);
    EXPECT_EQ(ExpandNamePattern(c.pattern), c.name) << c.pattern;
    EXPECT_EQ(platform::ScriptedValuesLeft(), 0u) << c.pattern;  // one die per mark, none for "@"
    platform::ClearRandomScript();
  }
}

TEST_F(NamePatternsTest, ExpandDrawsFromTheWholeLetterTables) {
  // Dice of 48 and 18 sides: the last consonant "z" and the last vowel "y" occur.
  ScriptDice(0, {48, 18, 48, 18});
  EXPECT_EQ(ExpandNamePattern("!*!*"), "Zyzy");
  // A long pattern expands to at most two characters per mark.
  const std::string pattern(127, '&');
  const std::string name = ExpandNamePattern(pattern);
  EXPECT_EQ(name.size(), 2 * pattern.size());
}

TEST_F(NamePatternsTest, ExpandLeavesOtherBytesAlone) {
  // A leading non-ASCII character is written unchanged and still uses up the capital.
  ScriptDice(0, {1});
  EXPECT_EQ(ExpandNamePattern("\xC3\xA9!"), "\xC3\xA9" "b");
}

TEST_F(NamePatternsTest, BuiltinNameWithScriptedDice) {
  std::string buffer(name_patterns::kBuiltinNameBuffer);
  ScriptDice(0, {10, 17, 47, 1});  // "Th*!*"
  MakeBuiltinName(buffer);
  EXPECT_EQ(buffer, "Thyxa");
  EXPECT_EQ(platform::ScriptedValuesLeft(), 0u);

  // The built-in maker rolls 16, 17 and 47 sides: a result one above wraps to the first entry.
  buffer = name_patterns::kBuiltinNameBuffer;
  ScriptDice(0, {17, 48, 18, 18, 48});  // pattern 1 "!**!"
  MakeBuiltinName(buffer);
  EXPECT_EQ(buffer, "Baab");

  buffer = name_patterns::kBuiltinNameBuffer;
  ScriptDice(0, {9, 1, 1, 9, 48});  // "@al'@!**!"
  MakeBuiltinName(buffer);
  EXPECT_EQ(buffer, "al'Baib");
}

TEST_F(NamePatternsTest, BuiltinNameStopsAtTheEndOfTheBuffer) {
  std::string buffer = "AAA";
  ScriptDice(0, {8, 1, 1, 1, 5, 5});  // "@!*!'@!*!*!"
  MakeBuiltinName(buffer);
  EXPECT_EQ(buffer, "bab");
  EXPECT_EQ(platform::ScriptedValuesLeft(), 2u);  // no die rolled past the end

  platform::ClearRandomScript();
  std::string empty;
  ScriptDice(0, {1, 1});
  MakeBuiltinName(empty);
  EXPECT_EQ(empty, "");
  EXPECT_EQ(platform::ScriptedValuesLeft(), 1u);
}

TEST_F(NamePatternsTest, BuiltinNamesNeverHoldZ) {
  bool sawY = false;
  for (int i = 0; i < 5000; ++i) {
    std::string buffer(name_patterns::kBuiltinNameBuffer);
    MakeBuiltinName(buffer);
    ASSERT_EQ(buffer.find_first_of("zZ"), std::string::npos) << buffer;
    ASSERT_FALSE(buffer.empty());
    ASSERT_LE(buffer.size(), 9u) << buffer;
    if (buffer.find('y') != std::string::npos) sawY = true;
  }
  EXPECT_TRUE(sawY);
}
