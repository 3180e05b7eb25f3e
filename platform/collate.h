#pragma once
// The order of names in the lists the user reads: the collation of the user's
// locale ("Ant", "Élan", "Zeal"), without regard to case. Names that collate
// equal fall back to the byte order of their case-folded texts, so only names
// equal without regard to case tie, and a stable sort keeps those in order.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct UCollator;

namespace platform {

// Negative, zero or positive like strcmp.
int CollateNames(std::string_view a, std::string_view b);

// Collation keys of names given one at a time, held end to end in one block:
// a caller that walks its records anyway adds each name while the record is
// at hand. The byte order of two keys (string_view's comparison) is
// CollateNames' order among the keys of one list. A change of the collation
// locale while a list is made is not followed.
class CollationKeyList {
 public:
  explicit CollationKeyList(std::size_t expectedNames = 0);
  // While every name is plain ASCII, its view is kept until Finish: should a
  // later name be one that ASCII ranks cannot order, every key is made again
  // by the collator.
  void Add(std::string_view name);
  // Drops the views Add kept; the keys stay.
  void Finish();

  std::size_t size() const { return ends_.size(); }
  std::string_view operator[](std::size_t i) const {
    const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(bytes_).substr(begin, ends_[i] - begin);
  }

 private:
  enum class Mode { AsciiRanks, Collator, Folded };
  void Append(std::string_view name);
  void RemakeWithCollator();

  Mode mode_ = Mode::Folded;
  const std::array<std::uint8_t, 128>* ranks_ = nullptr;  // of AsciiRanks
  const UCollator* collator_ = nullptr;                    // of Collator
  std::string bytes_;
  std::vector<std::size_t> ends_;
  std::vector<std::string_view> names_;
};

// The keys of a whole list at once.
CollationKeyList CollationKeys(const std::vector<std::string_view>& names);

// The locale whose collation orders names ("de_DE", "sv"). Empty, the start
// value, takes the user's: LC_ALL, LC_COLLATE or LANG; "C" and "POSIX" give
// the language-neutral order.
void SetCollationLocale(std::string_view locale);

}  // namespace platform
