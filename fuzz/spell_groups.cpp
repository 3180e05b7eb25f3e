// Feeds arbitrary bytes to the "<spell groups>" section reader, then checks that
// a written section reads back to the same text. (The first write may join two
// names that differed only by a stray CR, which the next read then merges, so
// the check starts from the second write.)
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "fuzz/saved_text.h"
#include "platform/tagged_reader.h"
#include "platform/text_codec.h"
#include "rules/spell_groups.h"

namespace {

std::string Written(const RGSpellGroups& groups) {
  std::ostringstream out;
  groups.WriteText(out);
  return out.str();
}

RGSpellGroups ReadBack(const std::string& section) {
  platform::TaggedReader in(AsSavedText(section));
  in.ReadLine();  // "<spell groups>"
  RGSpellGroups groups;
  groups.ReadText(in);
  return groups;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  platform::TaggedReader in(platform::DecodeLegacyText(bytes));
  RGSpellGroups groups;
  groups.ReadText(in);
  for (const auto& group : groups) groups.Find(group.Specialist, false);

  const std::string second = Written(ReadBack(Written(groups)));
  const std::string third = Written(ReadBack(second));
  if (second != third) std::abort();
  return 0;
}
