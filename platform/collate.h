#pragma once
// The order of names in the lists the user reads: the collation of the user's
// locale ("Ant", "Élan", "Zeal"), without regard to case. Names that collate
// equal fall back to the byte order of their case-folded texts, so only names
// equal without regard to case tie, and a stable sort keeps those in order.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Negative, zero or positive like strcmp.
int CollateNames(std::string_view a, std::string_view b);

// The keys of CollationKeys, held end to end in one block.
class CollationKeyList {
 public:
  std::size_t size() const { return ends_.size(); }
  std::string_view operator[](std::size_t i) const {
    const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(bytes_).substr(begin, ends_[i] - begin);
  }

 private:
  friend CollationKeyList CollationKeys(const std::vector<std::string_view>& names);
  std::string bytes_;
  std::vector<std::size_t> ends_;
};

// A key per name whose byte order (string_view's comparison) is CollateNames'
// order among the keys of one call. A sort of many names compares the keys
// rather than collating the names again at every step.
CollationKeyList CollationKeys(const std::vector<std::string_view>& names);

// The locale whose collation orders names ("de_DE", "sv"). Empty, the start
// value, takes the user's: LC_ALL, LC_COLLATE or LANG; "C" and "POSIX" give
// the language-neutral order.
void SetCollationLocale(std::string_view locale);

}  // namespace platform
