#pragma once
// Positions of records by name, case aside, in one flat table: the records
// keep their names, so adding one copies nothing and allocates nothing of its
// own. A look-up hands the caller each position added under a name that
// hashes alike, and the caller tells whether its record is the one sought.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// A hash of the text with its capitals made small: texts EqualsNoCase finds
// equal hash alike.
std::size_t HashNoCase(std::string_view text);

class NoCaseNameTable {
 public:
  std::size_t Size() const { return count_; }
  void Clear();
  void Add(std::string_view name, std::size_t position) { AddHashed(HashNoCase(name), position); }
  // The same for a name whose HashNoCase is known.
  void AddHashed(std::size_t hash, std::size_t position);

  // The first position, in the order they were added, whose name may equal
  // `name` and for which `matches(position)` holds; -1 when there is none.
  template <class Matches>
  std::ptrdiff_t Find(std::string_view name, Matches matches) const {
    return slots_.empty() ? -1 : FindHashed(HashNoCase(name), matches);
  }
  // The same for a name whose HashNoCase is known.
  template <class Matches>
  std::ptrdiff_t FindHashed(std::size_t hash, Matches matches) const {
    if (slots_.empty()) return -1;
    const auto tag = static_cast<std::uint32_t>(hash >> 32);
    for (std::size_t at = hash & mask_;; at = (at + 1) & mask_) {
      const Slot& slot = slots_[at];
      if (slot.position == 0) return -1;
      if (slot.tag == tag && matches(static_cast<std::size_t>(slot.position - 1)))
        return static_cast<std::ptrdiff_t>(slot.position - 1);
    }
  }

 private:
  struct Slot {
    std::uint32_t tag = 0;       // the high bits of the name's hash
    std::uint32_t position = 0;  // the record's position + 1; 0 for an empty slot
  };
  void Place(std::size_t hash, std::uint32_t tag, std::uint32_t position);
  void Grow();

  std::vector<Slot> slots_;
  std::vector<std::size_t> hashes_;  // by slot, to place the names again when the table grows
  std::size_t mask_ = 0;
  std::size_t count_ = 0;
};

}  // namespace platform
