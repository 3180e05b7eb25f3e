#include "platform/collate.h"

#include <unicode/ucol.h>
#include <unicode/ucoleitr.h>
#include <unicode/uset.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <numeric>
#include <string>
#include <vector>

#include "platform/case_fold.h"

namespace platform {
namespace {

std::mutex gLocaleMutex;
std::string gLocale;                      // guarded by gLocaleMutex; empty: the user's
std::atomic<unsigned> gLocaleVersion{0};  // bumped on every change of gLocale

// A POSIX locale name in ICU's form: "de_DE.UTF-8@euro" gives "de_DE". "C"
// and "POSIX" (which ICU would take for a tailoring of its own that puts every
// capital before the small letters) give the language-neutral root, "".
std::string IcuLocale(std::string_view name) {
  name = name.substr(0, name.find_first_of(".@"));
  if (name == "C" || name == "POSIX") return {};
  return std::string(name);
}

// The user's collation locale, as the C library chooses it.
std::string UserLocale() {
  for (const char* variable : {"LC_ALL", "LC_COLLATE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return value;
  }
  return {};
}

struct CollatorClose {
  void operator()(UCollator* collator) const { ucol_close(collator); }
};
using CollatorPtr = std::unique_ptr<UCollator, CollatorClose>;
struct SetClose {
  void operator()(USet* set) const { uset_close(set); }
};
using SetPtr = std::unique_ptr<USet, SetClose>;

using AsciiRanks = std::array<std::uint8_t, 128>;

// The rank of every ASCII character in the collation, equal characters sharing
// one; 0 for characters the collation ignores.
AsciiRanks RanksOf(const UCollator* collator) {
  auto order = [collator](UChar a, UChar b) {
    return ucol_strcoll(collator, &a, 1, &b, 1);
  };
  std::array<UChar, 128> chars;
  std::iota(chars.begin(), chars.end(), UChar{0});
  std::stable_sort(chars.begin(), chars.end(), [&](UChar a, UChar b) { return order(a, b) == UCOL_LESS; });
  AsciiRanks ranks{};
  std::uint8_t rank = 0;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const UChar c = chars[i];
    if (ucol_strcoll(collator, &c, 1, &c, 0) == UCOL_EQUAL) continue;  // as the empty text: rank 0
    if (rank == 0 || order(chars[i - 1], c) != UCOL_EQUAL) ++rank;
    ranks[c] = rank;
  }
  return ranks;
}

// Whether every ASCII character is one collation element and no contraction
// is made of ASCII characters alone. The language-neutral order has neither an
// ASCII contraction nor an ASCII character of several elements, so only what
// the locale's tailoring touches needs checking (Czech "ch", Danish "aa"); the
// full list of contractions would cost more than a large load.
bool AsciiIsPlain(const UCollator* collator) {
  UErrorCode status = U_ZERO_ERROR;
  SetPtr tailored(ucol_getTailoredSet(collator, &status));
  if (U_FAILURE(status)) return false;
  bool asciiTailored = false;
  const int32_t items = uset_getItemCount(tailored.get());
  for (int32_t i = 0; i < items; ++i) {
    UChar32 start = 0, end = 0;
    std::array<UChar, 32> text;
    status = U_ZERO_ERROR;
    const int32_t length =
        uset_getItem(tailored.get(), i, &start, &end, text.data(), static_cast<int32_t>(text.size()), &status);
    if (U_FAILURE(status)) return false;  // longer than any rule of ASCII letters should be; take no risk
    if (length > 0 && std::all_of(text.begin(), text.begin() + length, [](UChar c) { return c < 0x80; }))
      return false;
    if (length == 0 && start < 0x80) asciiTailored = true;
  }
  // Opening the elements of a text makes ICU build its table of expansions,
  // which costs about as much as opening the collator.
  if (!asciiTailored) return true;
  for (UChar c = 0; c < 0x80; ++c) {
    status = U_ZERO_ERROR;
    UCollationElements* elements = ucol_openElements(collator, &c, 1, &status);
    int count = 0;
    while (U_SUCCESS(status) && ucol_next(elements, &status) != UCOL_NULLORDER) ++count;
    ucol_closeElements(elements);
    if (U_FAILURE(status) || count > 1) return false;
  }
  return true;
}

// One collator and what makes comparing plain ASCII names cheap.
struct Collation {
  CollatorPtr collator;
  // When set, two all-ASCII names compare as the sequences of their characters'
  // ranks with rank 0 skipped, which is what the collator would answer: true
  // when every ASCII character is one collation element whose secondary weight
  // adds nothing to its primary one, and no rule joins ASCII characters.
  bool asciiByRank = false;
  AsciiRanks ranks{};
};

Collation OpenCollation() {
  std::string locale;
  {
    std::lock_guard<std::mutex> lock(gLocaleMutex);
    locale = IcuLocale(gLocale.empty() ? UserLocale() : gLocale);
  }
  Collation collation;
  UErrorCode status = U_ZERO_ERROR;
  collation.collator.reset(ucol_open(locale.c_str(), &status));
  if (U_FAILURE(status)) {
    collation.collator.reset();
    return collation;
  }
  UCollator* collator = collation.collator.get();
  if (AsciiIsPlain(collator)) {
    ucol_setStrength(collator, UCOL_PRIMARY);
    const AsciiRanks primary = RanksOf(collator);
    ucol_setStrength(collator, UCOL_SECONDARY);
    collation.ranks = RanksOf(collator);
    collation.asciiByRank = collation.ranks == primary;
  }
  // Secondary strength: accents count, case does not.
  ucol_setStrength(collator, UCOL_SECONDARY);
  return collation;
}

// Opening a collator costs far more than many comparisons: each thread keeps
// one (collators are not shared between threads) until the locale changes.
// Without a collator, names keep the folded byte order alone.
const Collation& CurrentCollation() {
  struct Cached {
    Collation collation;
    unsigned version = 0;
    bool open = false;
  };
  thread_local Cached cached;
  const unsigned version = gLocaleVersion.load(std::memory_order_acquire);
  if (!cached.open || cached.version != version) {
    cached.collation = OpenCollation();
    cached.version = version;
    cached.open = true;
  }
  return cached.collation;
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The ranks of the characters that count, then the folded text for names the
// collation finds equal; no rank is 0, so the shorter of two names that agree
// as far as it goes ends first.
std::string AsciiKey(const AsciiRanks& ranks, std::string_view name) {
  std::string key(2 * name.size() + 1, '\0');
  char* out = key.data();
  for (char c : name)
    if (std::uint8_t rank = ranks[static_cast<unsigned char>(c)]) *out++ = static_cast<char>(rank);
  *out++ = '\0';
  for (char c : name) *out++ = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;  // FoldCase of ASCII
  key.resize(static_cast<std::size_t>(out - key.data()));
  return key;
}

// ICU's key at the collator's strength, whose only zero byte ends it, then the
// folded text.
std::string IcuKey(const UCollator* collator, std::string_view name) {
  std::vector<UChar> text(name.size() + 1);
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strFromUTF8WithSub(text.data(), static_cast<int32_t>(text.size()), &length, name.data(),
                       static_cast<int32_t>(name.size()), 0xFFFD, nullptr, &status);
  std::string key;
  if (U_SUCCESS(status)) {
    key.resize(4 * name.size() + 16);
    for (int pass = 0; pass < 2; ++pass) {
      const int32_t size = ucol_getSortKey(collator, text.data(), length, reinterpret_cast<uint8_t*>(key.data()),
                                           static_cast<int32_t>(key.size()));
      const bool fits = size > 0 && static_cast<std::size_t>(size) <= key.size();
      key.resize(static_cast<std::size_t>(std::max(size, 0)));
      if (fits) break;
    }
  }
  if (key.empty()) key += '\0';
  key += FoldCase(name);
  return key;
}

}  // namespace

std::vector<std::string> CollationKeys(const std::vector<std::string_view>& names) {
  const Collation& collation = CurrentCollation();
  const bool byRank = collation.asciiByRank && std::all_of(names.begin(), names.end(), IsAscii);
  std::vector<std::string> keys;
  keys.reserve(names.size());
  for (std::string_view name : names) {
    if (byRank)
      keys.push_back(AsciiKey(collation.ranks, name));
    else if (collation.collator)
      keys.push_back(IcuKey(collation.collator.get(), name));
    else
      keys.push_back(FoldCase(name));
  }
  return keys;
}

int CollateNames(std::string_view a, std::string_view b) {
  int order = 0;
  if (const UCollator* collator = CurrentCollation().collator.get()) {
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result = ucol_strcollUTF8(collator, a.data(), static_cast<int32_t>(a.size()), b.data(),
                                                     static_cast<int32_t>(b.size()), &status);
    if (U_SUCCESS(status) && result != UCOL_EQUAL) order = result == UCOL_LESS ? -1 : 1;
  }
  return order != 0 ? order : CompareNoCase(a, b);
}

void SetCollationLocale(std::string_view locale) {
  std::lock_guard<std::mutex> lock(gLocaleMutex);
  gLocale = locale;
  gLocaleVersion.fetch_add(1, std::memory_order_release);
}

}  // namespace platform
