#pragma once
// A digest of bytes that is the same on every machine and in every build, so
// that digests written into data files (the earlier forms of shipped files)
// still match the bytes they were made from: 64-bit FNV-1a.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class StableDigest {
 public:
  StableDigest& Add(std::string_view bytes) {
    for (unsigned char c : bytes) value_ = (value_ ^ c) * 0x100000001b3ULL;
    return *this;
  }
  std::uint64_t Value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

inline std::uint64_t StableDigestOf(std::string_view bytes) { return StableDigest().Add(bytes).Value(); }

// Sixteen lower-case hexadecimal digits, and back; nothing for any other text.
std::string DigestText(std::uint64_t digest);
std::optional<std::uint64_t> DigestFromText(std::string_view text);

}  // namespace platform
