// Feeds arbitrary bytes to the name rule file reader and makes one name from
// what it read, with draws taken from the same bytes: hostile weights,
// unbalanced brackets, dice and self-referring defines must all end cleanly.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The component's engine; the program never links the component library.
#include "kestrix/name_generator.h"
#include "kestrix/rule_file.h"

namespace {

class Silent : public kestrix::MessageBoxService {
 public:
  void Show(const std::string&, const std::string&, kestrix::MessageIcon) override {}
};

class BytesRandom : public kestrix::RandomSource {
 public:
  BytesRandom(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  float Draw() override {
    if (size_ == 0) return 0.0f;
    std::uint8_t b = data_[next_++ % size_];
    return static_cast<float>(b) / 256.0f;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t next_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Silent messages;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  kestrix::RuleSet rules = kestrix::ParseRuleText(bytes, messages);
  BytesRandom random(data, size);
  std::string name = kestrix::DoGenerate(rules, "fuzz.rul", random, messages);
  // A name never outgrows the format's 32767 characters.
  if (name.size() > 4 * 32767) __builtin_trap();
  return 0;
}
