#include "platform/name_table.h"

#include <functional>
#include <string>

#include "platform/case_fold.h"

namespace platform {

std::size_t HashNoCase(std::string_view text) {
  // Most names are short ASCII: folded on the stack.
  char folded[64];
  if (text.size() <= sizeof folded) {
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
      const auto b = static_cast<unsigned char>(text[i]);
      if (b >= 0x80) break;
      folded[i] = static_cast<char>(b >= 'A' && b <= 'Z' ? b + 32 : b);
    }
    if (i == text.size()) return std::hash<std::string_view>{}(std::string_view(folded, i));
  }
  return std::hash<std::string>{}(FoldCase(text));
}

void NoCaseNameTable::Clear() {
  slots_.clear();
  hashes_.clear();
  mask_ = 0;
  count_ = 0;
}

void NoCaseNameTable::AddHashed(std::size_t hash, std::size_t position) {
  if (2 * (count_ + 1) > slots_.size()) Grow();
  Place(hash, static_cast<std::uint32_t>(hash >> 32), static_cast<std::uint32_t>(position + 1));
  ++count_;
}

void NoCaseNameTable::Place(std::size_t hash, std::uint32_t tag, std::uint32_t position) {
  std::size_t at = hash & mask_;
  while (slots_[at].position != 0) at = (at + 1) & mask_;
  slots_[at] = Slot{tag, position};
  hashes_[at] = hash;
}

void NoCaseNameTable::Grow() {
  std::vector<Slot> slots(slots_.empty() ? 16 : 2 * slots_.size());
  std::vector<std::size_t> hashes(slots.size());
  slots.swap(slots_);
  hashes.swap(hashes_);
  mask_ = slots_.size() - 1;
  if (slots.empty()) return;
  // Taken from just past an empty slot, no run of full slots is cut in two, so
  // names of one hash are placed again in the order they were added.
  std::size_t start = 0;
  while (slots[start].position != 0) ++start;
  for (std::size_t n = 0; n < slots.size(); ++n) {
    const std::size_t at = (start + 1 + n) % slots.size();
    if (slots[at].position != 0) Place(hashes[at], slots[at].tag, slots[at].position);
  }
}

}  // namespace platform
