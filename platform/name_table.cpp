#include "platform/name_table.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/case_fold.h"

namespace platform {

namespace {

constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// Capitals A-Z made small in eight ASCII bytes at once: a byte is marked when
// it is at least 'A' and not above 'Z', and the mark becomes its 0x20 bit.
std::uint64_t FoldAsciiWord(std::uint64_t word) {
  const std::uint64_t atLeastA = word + 0x3F3F3F3F3F3F3F3FULL;     // high bit from 'A' (0x41) up
  const std::uint64_t aboveZ = word + 0x2525252525252525ULL;       // high bit from '[' (0x5B) up
  return word | ((atLeastA & ~aboveZ & kHighBits) >> 2);
}

std::uint64_t LoadWord(const char* bytes, std::size_t count) {
  std::uint64_t word = 0;
  std::memcpy(&word, bytes, count);
  return word;
}

// A hash of already folded bytes, eight at a time, with the length and a final
// mix so that both halves of the result vary with every byte.
std::uint64_t HashWords(std::string_view bytes, bool foldAscii) {
  std::uint64_t hash = 0x9E3779B97F4A7C15ULL ^ bytes.size();
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t word = LoadWord(bytes.data() + i, 8);
    if (foldAscii) word = FoldAsciiWord(word);
    hash = std::rotl((hash ^ word) * 0xBF58476D1CE4E5B9ULL, 31);
  }
  if (i < bytes.size()) {
    std::uint64_t word = LoadWord(bytes.data() + i, bytes.size() - i);
    if (foldAscii) word = FoldAsciiWord(word);
    hash = std::rotl((hash ^ word) * 0xBF58476D1CE4E5B9ULL, 31);
  }
  hash ^= hash >> 33;
  hash *= 0xFF51AFD7ED558CCDULL;
  hash ^= hash >> 33;
  hash *= 0xC4CEB9FE1A85EC53ULL;
  hash ^= hash >> 33;
  return hash;
}

bool IsAsciiText(std::string_view text) {
  std::size_t i = 0;
  std::uint64_t high = 0;
  for (; i + 8 <= text.size(); i += 8) high |= LoadWord(text.data() + i, 8);
  if (i < text.size()) high |= LoadWord(text.data() + i, text.size() - i);
  return (high & kHighBits) == 0;
}

}  // namespace

std::size_t HashNoCase(std::string_view text) {
  // Most names are ASCII, folded word by word as they are hashed; others are
  // folded whole first. Both hash the folded bytes alike.
  if (IsAsciiText(text)) return static_cast<std::size_t>(HashWords(text, true));
  return static_cast<std::size_t>(HashWords(FoldCase(text), false));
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
