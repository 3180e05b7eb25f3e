// The flat table of record positions by name, case aside.
#include "platform/name_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/case_fold.h"
#include "tests/support/cased_letters.h"

using namespace platform;

TEST(NameTableTest, NamesEqualButForCaseHashAlike) {
  for (const CasedLetter& l : CasedLetters()) {
    SCOPED_TRACE(l.capital + l.small);
    EXPECT_EQ(HashNoCase("Sword of " + l.capital + "x"), HashNoCase("sWORD OF " + l.small + "X"));
  }
  const std::string longName(100, 'Q');  // past the names folded on the stack
  EXPECT_EQ(HashNoCase(longName), HashNoCase(FoldCase(longName)));
}

// Every printable ASCII character at every place of a name: letters hash as
// their other case does, and the characters next to the letters in the code
// table ('@', '[', '`', '{') are not taken for letters.
TEST(NameTableTest, OnlyLettersFoldWhereverTheyStand) {
  for (int place = 0; place < 11; ++place)
    for (char c = ' '; c <= '~'; ++c) {
      std::string name = "abcdefghijk";
      name[static_cast<std::size_t>(place)] = c;
      std::string other = name;
      other[static_cast<std::size_t>(place)] = static_cast<char>(c ^ 0x20);
      const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
      EXPECT_EQ(HashNoCase(name) == HashNoCase(other), letter) << name << " " << other;
      EXPECT_EQ(HashNoCase(name), HashNoCase(FoldCase(name))) << name;
    }
}

TEST(NameTableTest, FindsTheFirstMatchingNamesakeAsAScanWould) {
  // Namesakes in other cases, added among thousands of names, across every growth of the table.
  std::vector<std::string> names;
  for (int i = 0; i < 3000; ++i) {
    std::string name = "Feat " + std::to_string(i % 700) + (i % 3 == 0 ? "" : "É");
    if (i % 2) name = UpperCase(name);
    names.push_back(name);
  }
  NoCaseNameTable table;
  for (std::size_t i = 0; i < names.size(); ++i) table.Add(names[i], i);
  ASSERT_EQ(table.Size(), names.size());
  auto scan = [&](const std::string& name, std::size_t skip) -> std::ptrdiff_t {
    for (std::size_t i = 0; i < names.size(); ++i)
      if (EqualsNoCase(names[i], name) && skip-- == 0) return static_cast<std::ptrdiff_t>(i);
    return -1;
  };
  for (const std::string& name : {std::string("feat 5"), std::string("FEAT 699é"), std::string("Feat 12É"),
                                  std::string("Feat 700"), std::string("Feat 5 "), std::string("")}) {
    SCOPED_TRACE(name);
    for (std::size_t skip = 0; skip < 3; ++skip) {
      std::size_t seen = 0;
      const std::ptrdiff_t found = table.Find(name, [&](std::size_t at) {
        return EqualsNoCase(names[at], name) && seen++ == skip;
      });
      EXPECT_EQ(found, scan(name, skip));
    }
  }
  // A table of namesakes alone: their run of slots, wherever it starts, keeps its order as the table grows.
  for (int n = 0; n < 50; ++n) {
    NoCaseNameTable namesakes;
    const std::string name = "Skill " + std::to_string(n);
    for (std::size_t i = 0; i < 12; ++i) namesakes.Add(i % 2 ? UpperCase(name) : name, i);
    for (std::size_t skip = 0; skip < 12; ++skip) {
      std::size_t seen = 0;
      EXPECT_EQ(namesakes.Find(name, [&](std::size_t) { return seen++ == skip; }), static_cast<std::ptrdiff_t>(skip));
    }
  }
  table.Clear();
  EXPECT_EQ(table.Find("feat 5", [](std::size_t) { return true; }), -1);
}
