// Names ordered by the user's collation: the keys a sort compares agree with
// the comparison of two names, in every locale and for any mix of names.
#include "platform/collate.h"

#include <gtest/gtest.h>
#include <unicode/ucol.h>
#include <unicode/uset.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

using namespace platform;

namespace {

class CollateTest : public ::testing::Test {
 protected:
  void SetUp() override { SetCollationLocale("C"); }
  void TearDown() override { SetCollationLocale(""); }
};

std::vector<std::string> SortedByKeys(const std::vector<std::string>& names) {
  const std::vector<std::string> keys = CollationKeys(std::vector<std::string_view>(names.begin(), names.end()));
  std::vector<std::size_t> order(names.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  std::vector<std::string> sorted;
  for (std::size_t i : order) sorted.push_back(names[i]);
  return sorted;
}

std::vector<std::string> SortedByPairs(std::vector<std::string> names) {
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& a, const std::string& b) { return CollateNames(a, b) < 0; });
  return names;
}

// Sets an environment variable for the test's length.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace

TEST_F(CollateTest, KeysAgreeWithTheComparisonOfTwoNames) {
  // Blanks, signs, digits, control characters and case, in plain ASCII lists
  // and in lists with accented names; Czech joins "c" and "h" into one letter.
  const std::vector<std::string> ascii = {"a-b", "ab", "a b", "A1", "a10", "a2",  "_x",  "x_",  "Ab",  "a\tb",
                                          "",    "AB", "ch",  "h",  "i",   "c",   "{z}", "Z~",  "9",   "a\x01"};
  std::vector<std::string> mixed = ascii;
  for (const char* name : {"\u00e9", "\u00c9a", "\u00dfe", "sse", "\u0160a", "\u00e6", "ae", "\u00d6l", "zz"})
    mixed.push_back(name);
  for (const char* locale : {"C", "de", "sv", "cs", "da", "tr"}) {
    SetCollationLocale(locale);
    for (const auto& names : {ascii, mixed}) {
      const std::vector<std::string> byKeys = SortedByKeys(names);
      EXPECT_EQ(byKeys, SortedByPairs(names)) << locale;
      for (std::size_t i = 0; i + 1 < byKeys.size(); ++i)
        EXPECT_LE(CollateNames(byKeys[i], byKeys[i + 1]), 0) << locale << ": " << byKeys[i] << " " << byKeys[i + 1];
    }
    // The ASCII names keep their order among themselves when accented names join them.
    std::vector<std::string> asciiOfMixed;
    for (const std::string& name : SortedByKeys(mixed))
      if (std::find(ascii.begin(), ascii.end(), name) != ascii.end()) asciiOfMixed.push_back(name);
    EXPECT_EQ(asciiOfMixed, SortedByKeys(ascii)) << locale;
  }
}

TEST_F(CollateTest, CaseIsIgnoredAndAccentsCountAfterTheLetters) {
  EXPECT_EQ(SortedByKeys({"Zeal", "\u00c9lan", "Ant"}), (std::vector<std::string>{"Ant", "\u00c9lan", "Zeal"}));
  EXPECT_EQ(SortedByKeys({"Zealot", "\u00e9lite", "elk", "Elf"}),
            (std::vector<std::string>{"Elf", "\u00e9lite", "elk", "Zealot"}));
  EXPECT_LT(CollateNames("ant", "Zeal"), 0);  // not capitals first, as ICU's own POSIX order has it
  EXPECT_LT(CollateNames("Elan", "\u00e9lan"), 0);
  EXPECT_EQ(CollateNames("\u00c9LAN", "\u00e9lan"), 0);
  EXPECT_EQ(CollateNames("\u0160\u0152\u017d\u0178", "\u0161\u0153\u017e\u00ff"), 0);
  // Equal without regard to case: equal keys, so a stable sort keeps their order.
  const std::vector<std::string> keys = CollationKeys({"bard", "BARD", "Bard"});
  EXPECT_EQ(keys[0], keys[1]);
  EXPECT_EQ(keys[1], keys[2]);
}

TEST_F(CollateTest, TheUsersLocaleComesFromTheEnvironment) {
  struct Case {
    const char* all;
    const char* collate;
    const char* lang;
    bool swedish;
  } cases[] = {{"sv_SE.UTF-8", "C", "C", true},       {nullptr, "sv_SE.UTF-8", "C", true},
               {nullptr, nullptr, "sv_SE.UTF-8@euro", true}, {"POSIX", "sv_SE.UTF-8", nullptr, false},
               {nullptr, "", "de_DE", false},               {nullptr, nullptr, nullptr, false}};
  for (const Case& c : cases) {
    ScopedEnv all("LC_ALL", c.all), collate("LC_COLLATE", c.collate), lang("LANG", c.lang);
    SetCollationLocale("");
    EXPECT_EQ(CollateNames("\u00d6sten", "Zorro") > 0, c.swedish)
        << (c.all ? c.all : "-") << " " << (c.collate ? c.collate : "-") << " " << (c.lang ? c.lang : "-");
  }
}

// The cheap order of plain ASCII names takes it that only a locale's own rules
// join ASCII characters into one letter, never the language-neutral order.
TEST_F(CollateTest, TheLanguageNeutralOrderJoinsNoAsciiCharacters) {
  UErrorCode status = U_ZERO_ERROR;
  UCollator* root = ucol_open("", &status);
  USet* contractions = uset_openEmpty();
  USet* expansions = uset_openEmpty();
  ucol_getContractionsAndExpansions(root, contractions, expansions, true, &status);
  ASSERT_TRUE(U_SUCCESS(status));
  EXPECT_GT(uset_getItemCount(contractions), 0);
  for (int32_t i = 0; i < uset_getItemCount(contractions); ++i) {
    UChar32 start = 0, end = 0;
    UChar text[64];
    status = U_ZERO_ERROR;
    const int32_t length = uset_getItem(contractions, i, &start, &end, text, 64, &status);
    ASSERT_TRUE(U_SUCCESS(status));
    EXPECT_FALSE(length > 0 && std::all_of(text, text + length, [](UChar c) { return c < 0x80; }));
  }
  for (UChar32 c = 0; c < 0x80; ++c) EXPECT_FALSE(uset_contains(expansions, c)) << c;
  uset_close(expansions);
  uset_close(contractions);
  ucol_close(root);
}
