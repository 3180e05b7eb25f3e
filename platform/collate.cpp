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
#include <optional>
#include <string>
#include <string_view>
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

// The language-neutral order of the ASCII characters that count, lowest first,
// case and accents aside; the characters of one entry are equal. The others
// (the remaining control characters and DEL) are ignored. English has no rules
// of its own, so this is its order too. Knowing it spares loading ICU's data
// (a few milliseconds of every start) when every name is plain ASCII.
constexpr std::string_view kNeutralAsciiOrder[] = {
    "\t", "\n", "\v", "\f", "\r", " ",  "_",  "-",  ",",  ";",  ":",  "!",  "?",  ".",  "'",  "\"", "(",  ")",  "[",
    "]",  "{",  "}",  "@",  "*",  "/",  "\\", "&",  "#",  "%",  "`",  "^",  "+",  "<",  "=",  ">",  "|",  "~",  "$",
    "0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "Aa", "Bb", "Cc", "Dd", "Ee", "Ff", "Gg", "Hh", "Ii",
    "Jj", "Kk", "Ll", "Mm", "Nn", "Oo", "Pp", "Qq", "Rr", "Ss", "Tt", "Uu", "Vv", "Ww", "Xx", "Yy", "Zz"};

constexpr AsciiRanks NeutralAsciiRanks() {
  AsciiRanks ranks{};
  std::uint8_t rank = 0;
  for (std::string_view equal : kNeutralAsciiOrder) {
    ++rank;
    for (char c : equal) ranks[static_cast<unsigned char>(c)] = rank;
  }
  return ranks;
}
constexpr AsciiRanks kNeutralAsciiRanks = NeutralAsciiRanks();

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

// The ICU name of the collation locale in force.
std::string CollationLocale() {
  std::lock_guard<std::mutex> lock(gLocaleMutex);
  return IcuLocale(gLocale.empty() ? UserLocale() : gLocale);
}

// Whether the locale orders ASCII as the language-neutral order does: that
// order itself and English, alone or of a region ("en_GB", "en_001"), but no
// variant ("en_US_POSIX" has rules of its own).
bool OrdersAsciiNeutrally(std::string_view locale) {
  if (locale.empty() || locale == "en") return true;
  if (locale.size() < 5 || locale.substr(0, 3) != "en_") return false;
  const std::string_view region = locale.substr(3);
  auto all = [region](auto test) { return std::all_of(region.begin(), region.end(), test); };
  return (region.size() == 2 && all([](char c) { return c >= 'A' && c <= 'Z'; })) ||
         (region.size() == 3 && all([](char c) { return c >= '0' && c <= '9'; }));
}

Collation OpenCollation(const std::string& locale) {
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

// The locale in force and, once a name needs it, its collator. Opening a
// collator costs far more than many comparisons: each thread keeps one
// (collators are not shared between threads) until the locale changes.
// Without a collator, names keep the folded byte order alone.
struct CollationState {
  unsigned version = 0;
  bool known = false;
  std::string locale;
  bool neutralAscii = false;  // ASCII names need no collator
  std::optional<Collation> collation;

  const Collation& Opened() {
    if (!collation) collation = OpenCollation(locale);
    return *collation;
  }
};

CollationState& CurrentState() {
  thread_local CollationState state;
  const unsigned version = gLocaleVersion.load(std::memory_order_acquire);
  if (!state.known || state.version != version) {
    state.locale = CollationLocale();
    state.neutralAscii = OrdersAsciiNeutrally(state.locale);
    state.collation.reset();
    state.version = version;
    state.known = true;
  }
  return state;
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The ranks of the characters that count, then the folded text for names the
// collation finds equal; no rank is 0, so the shorter of two names that agree
// as far as it goes ends first.
void AppendAsciiKey(const AsciiRanks& ranks, std::string_view name, std::string& key) {
  const std::size_t start = key.size();
  key.resize(start + 2 * name.size() + 1);
  char* out = key.data() + start;
  for (char c : name)
    if (std::uint8_t rank = ranks[static_cast<unsigned char>(c)]) *out++ = static_cast<char>(rank);
  *out++ = '\0';
  for (char c : name) *out++ = FoldAscii(c);  // FoldCase of ASCII
  key.resize(static_cast<std::size_t>(out - key.data()));
}

// The order of two ASCII names by their characters' ranks, rank 0 skipped:
// the order of the first parts of their keys.
int CompareByRank(const AsciiRanks& ranks, std::string_view a, std::string_view b) {
  auto rankOf = [&ranks](char c) { return ranks[static_cast<unsigned char>(c)]; };
  auto i = a.begin(), j = b.begin();
  for (;;) {
    while (i != a.end() && rankOf(*i) == 0) ++i;
    while (j != b.end() && rankOf(*j) == 0) ++j;
    if (i == a.end() || j == b.end()) return (i != a.end()) - (j != b.end());
    if (rankOf(*i) != rankOf(*j)) return rankOf(*i) < rankOf(*j) ? -1 : 1;
    ++i;
    ++j;
  }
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

CollationKeyList::CollationKeyList(std::size_t expectedNames) {
  CollationState& state = CurrentState();
  if (state.neutralAscii) {
    mode_ = Mode::AsciiRanks;
    ranks_ = &kNeutralAsciiRanks;
  } else {
    const Collation& collation = state.Opened();
    collator_ = collation.collator.get();
    if (collation.asciiByRank) {
      mode_ = Mode::AsciiRanks;
      ranks_ = &collation.ranks;
    } else {
      mode_ = collator_ ? Mode::Collator : Mode::Folded;
    }
  }
  ends_.reserve(expectedNames);
  if (mode_ == Mode::AsciiRanks) {
    names_.reserve(expectedNames);
    // Room for names of up to a dozen characters: a rank and a folded byte each.
    bytes_.reserve(expectedNames * 25);
  }
}

void CollationKeyList::Append(std::string_view name) {
  switch (mode_) {
    case Mode::AsciiRanks:
      AppendAsciiKey(*ranks_, name, bytes_);
      break;
    case Mode::Collator:
      bytes_ += IcuKey(collator_, name);
      break;
    case Mode::Folded:
      bytes_ += FoldCase(name);
      break;
  }
  ends_.push_back(bytes_.size());
}

// ASCII ranks cannot be compared with the collator's keys: once a name is not
// plain ASCII, every key of the list is the collator's.
void CollationKeyList::RemakeWithCollator() {
  if (!collator_) collator_ = CurrentState().Opened().collator.get();
  mode_ = collator_ ? Mode::Collator : Mode::Folded;
  bytes_.clear();
  ends_.clear();
  for (std::string_view name : names_) Append(name);
}

void CollationKeyList::Add(std::string_view name) {
  if (mode_ == Mode::AsciiRanks) {
    if (IsAscii(name)) {
      names_.push_back(name);
    } else {
      RemakeWithCollator();
      names_.clear();
    }
  }
  Append(name);
}

void CollationKeyList::Finish() { names_ = {}; }

CollationKeyList CollationKeys(const std::vector<std::string_view>& names) {
  CollationKeyList keys(names.size());
  for (std::string_view name : names) keys.Add(name);
  keys.Finish();
  return keys;
}

int CollateNames(std::string_view a, std::string_view b) {
  CollationState& state = CurrentState();
  int order = 0;
  if (state.neutralAscii && IsAscii(a) && IsAscii(b)) {
    order = CompareByRank(kNeutralAsciiRanks, a, b);
  } else if (const UCollator* collator = state.Opened().collator.get()) {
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
