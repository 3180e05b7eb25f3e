// Writes arbitrary bytes as a name rule file and parses it from disk, as the
// component does when a rule file is set: the platform read and the rule reader
// must neither crash nor hang.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/disk_file.h"
#include "kestrix/rule_file.h"

namespace {

class Silent : public kestrix::MessageBoxService {
 public:
  void Show(const std::string&, const std::string&, kestrix::MessageIcon) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Silent messages;
  const auto file = WriteFuzzFile("fuzz.rul", data, size);
  kestrix::ParseFile(file.string(), messages);
  return 0;
}
