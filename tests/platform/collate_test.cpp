// Names ordered by the user's collation: the keys a sort compares agree with
// the comparison of two names, in every locale and for any mix of names.
#include "platform/collate.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unicode/ucol.h>
#include <unicode/uloc.h>
#include <unicode/uset.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "platform/case_fold.h"

using namespace platform;

// Every collator opened in this program is counted: plain ASCII names in the
// language-neutral or an English locale are ordered without loading ICU's
// collation data. ICU's headers give its functions versioned names; this
// definition takes the place of the library's and hands the call on to it.
namespace {
int gCollatorsOpened = 0;
#define COLLATE_TEST_NAME_OF(function) #function
#define COLLATE_TEST_VERSIONED_NAME(function) COLLATE_TEST_NAME_OF(function)
}  // namespace

U_CAPI UCollator* U_EXPORT2 ucol_open(const char* locale, UErrorCode* status) {
  using Open = UCollator* (*)(const char*, UErrorCode*);
  static const Open library = reinterpret_cast<Open>(dlsym(RTLD_NEXT, COLLATE_TEST_VERSIONED_NAME(ucol_open)));
  ++gCollatorsOpened;
  return library(locale, status);
}

namespace {

class CollateTest : public ::testing::Test {
 protected:
  void SetUp() override { SetCollationLocale("C"); }
  void TearDown() override { SetCollationLocale(""); }
};

std::vector<std::string> SortedByKeys(const std::vector<std::string>& names) {
  const CollationKeyList keys = CollationKeys(std::vector<std::string_view>(names.begin(), names.end()));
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
  const CollationKeyList keys = CollationKeys({"bard", "BARD", "Bard"});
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

namespace {

// ICU's own order of names in a locale, at the strength names are ordered by,
// with the folded byte order for names it finds equal.
class IcuOrder {
 public:
  explicit IcuOrder(const std::string& locale) {
    UErrorCode status = U_ZERO_ERROR;
    collator_ = ucol_open(locale.c_str(), &status);
    EXPECT_TRUE(U_SUCCESS(status)) << locale;
    ucol_setStrength(collator_, UCOL_SECONDARY);
  }
  ~IcuOrder() { ucol_close(collator_); }
  IcuOrder(const IcuOrder&) = delete;
  IcuOrder& operator=(const IcuOrder&) = delete;

  int operator()(const std::string& a, const std::string& b) const {
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result = ucol_strcollUTF8(collator_, a.data(), static_cast<int32_t>(a.size()), b.data(),
                                                     static_cast<int32_t>(b.size()), &status);
    EXPECT_TRUE(U_SUCCESS(status));
    if (result != UCOL_EQUAL) return result == UCOL_LESS ? -1 : 1;
    return Sign(CompareNoCase(a, b));
  }
  static int Sign(int value) { return (value > 0) - (value < 0); }

 private:
  UCollator* collator_ = nullptr;
};

// Names where blanks, signs, ignored characters, digits and case decide.
const char* const kAsciiNamesOfSeveralCharacters[] = {
    "", "a-b", "ab", "a b", "A1", "a10", "a2", "_x", "x_", "Ab", "a\tb", "AB", "ch", "CH", "Ch", "h", "i", "c",
    "{z}", "Z~", "9", "a\x01", "aa", "Aa", "z", "ll", "l", "m", "co-op", "coop", "co op", "Co-Op", "O'Brien",
    "OBrien", "x\x7fy", "xy", "x\x1fy", "a.b", "a,b", "1st", "10th", "2nd", "Ring +1", "Ring +2",
    "Ring of  Protection", "Ring of Protection", "Sword, long", "Sword (long)", "sword long"};

// Every ASCII character alone, then the names above.
std::vector<std::string> AsciiNames() {
  std::vector<std::string> names;
  for (int c = 0; c < 0x80; ++c) names.emplace_back(1, static_cast<char>(c));
  names.insert(names.end(), std::begin(kAsciiNamesOfSeveralCharacters), std::end(kAsciiNamesOfSeveralCharacters));
  return names;
}

std::vector<std::string> SortedBy(std::vector<std::string> names, const IcuOrder& order) {
  std::stable_sort(names.begin(), names.end(),
                   [&order](const std::string& a, const std::string& b) { return order(a, b) < 0; });
  return names;
}

}  // namespace

// The built-in order of plain ASCII names must stay ICU's: a newer ICU that
// ranks a character otherwise fails here.
TEST_F(CollateTest, AsciiNamesInTheNeutralOrderAreOrderedAsIcuOrdersThem) {
  const IcuOrder icu("");
  const std::vector<std::string> names = AsciiNames();
  for (std::size_t i = 0; i < names.size(); ++i)
    for (std::size_t j = 0; j < names.size(); ++j) {
      const int expected = icu(names[i], names[j]);
      ASSERT_EQ(IcuOrder::Sign(CollateNames(names[i], names[j])), expected) << i << " " << j;
      const CollationKeyList keys = CollationKeys({names[i], names[j]});
      ASSERT_EQ(IcuOrder::Sign(keys[0].compare(keys[1])), expected) << i << " " << j;
    }
  // ICU's own keys (a list with an accented name takes them) order the ASCII
  // names alike.
  std::vector<std::string> mixed = names;
  mixed.push_back("\u00e9");
  std::vector<std::string> asciiOfMixed = SortedByKeys(mixed);
  asciiOfMixed.erase(std::find(asciiOfMixed.begin(), asciiOfMixed.end(), "\u00e9"));
  EXPECT_EQ(asciiOfMixed, SortedBy(names, icu));
}

TEST_F(CollateTest, EveryLocaleOrdersAsciiNamesAsIcuDoes) {
  // Given as the user gives a locale, with ICU's name for it.
  std::vector<std::pair<std::string, std::string>> locales = {
      {"C", ""},          {"POSIX", ""},          {"C.UTF-8", ""},       {"en", "en"},
      {"en_US", "en_US"}, {"en_GB.UTF-8", "en_GB"}, {"en_001", "en_001"}, {"en_US_POSIX", "en_US_POSIX"},
      {"cs_CZ", "cs_CZ"}, {"da_DK.UTF-8", "da_DK"}, {"de_DE", "de_DE"},   {"tr", "tr"}};
  for (int32_t i = 0; i < ucol_countAvailable(); ++i)
    if (std::string locale = ucol_getAvailable(i); locale.rfind("en", 0) == 0) locales.emplace_back(locale, locale);
  const std::vector<std::string> names = AsciiNames();
  for (const auto& [given, icuName] : locales) {
    SetCollationLocale(given);
    const IcuOrder icu(icuName);
    const std::vector<std::string> expected = SortedBy(names, icu);
    EXPECT_EQ(SortedByKeys(names), expected) << given;
    EXPECT_EQ(SortedByPairs(names), expected) << given;
    for (std::size_t i = 0; i + 1 < expected.size(); ++i)
      ASSERT_EQ(IcuOrder::Sign(CollateNames(expected[i], expected[i + 1])), icu(expected[i], expected[i + 1]))
          << given << ": " << i;
  }
}

TEST_F(CollateTest, OnlyLocalesWithRulesOfTheirOwnOpenACollatorForAsciiNames) {
  // Czech "ch" is one letter after "h"; Danish "aa" is "\u00e5", after "z";
  // ICU's POSIX order puts capitals first.
  const std::vector<std::string> neutral = {"aa", "ab", "Chrudim", "Hora", "Zorro"};
  struct Case {
    const char* locale;
    bool opens;
    std::vector<std::string> sorted;
  } cases[] = {{"C", false, neutral},
               {"POSIX", false, neutral},
               {"en", false, neutral},
               {"en_US", false, neutral},
               {"en_GB.UTF-8", false, neutral},
               {"en_150", false, neutral},
               {"english", true, neutral},
               {"de_DE", true, neutral},
               {"sv", true, neutral},
               {"en_US_POSIX", true, {"Chrudim", "Hora", "Zorro", "aa", "ab"}},
               {"cs_CZ", true, {"aa", "ab", "Hora", "Chrudim", "Zorro"}},
               {"da_DK", true, {"ab", "Chrudim", "Hora", "Zorro", "aa"}}};
  for (const Case& c : cases) {
    SetCollationLocale(c.locale);
    gCollatorsOpened = 0;
    EXPECT_EQ(SortedByKeys({"Hora", "Chrudim", "aa", "Zorro", "ab"}), c.sorted) << c.locale;
    EXPECT_EQ(SortedByPairs({"Hora", "Chrudim", "aa", "Zorro", "ab"}), c.sorted) << c.locale;
    EXPECT_EQ(gCollatorsOpened, c.opens ? 1 : 0) << c.locale;
  }
  // The user's English locale orders plain names without ICU too; an accented
  // name opens the collator once.
  ScopedEnv all("LC_ALL", nullptr), collate("LC_COLLATE", nullptr), lang("LANG", "en_US.UTF-8");
  SetCollationLocale("");
  gCollatorsOpened = 0;
  EXPECT_LT(CollateNames("ab", "Ac"), 0);
  EXPECT_EQ(gCollatorsOpened, 0);
  EXPECT_EQ(SortedByKeys({"Zeal", "\u00c9lan", "Ant"}), (std::vector<std::string>{"Ant", "\u00c9lan", "Zeal"}));
  EXPECT_LT(CollateNames("\u00c9lan", "Zeal"), 0);
  EXPECT_EQ(gCollatorsOpened, 1);
}
