// Reads arbitrary bytes as a character text file, of whichever layout its first
// line selects, through the platform's whole-file read; the character is then
// written, read and written again, and the two writings must agree, so that
// damaged counts, codes and numbers must neither crash, hang nor corrupt it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "character/character.h"
#include "editors/deities.h"
#include "fuzz/disk_file.h"
#include "fuzz/fuzz_session.h"
#include "fuzz/saved_text.h"
#include "fuzz/small_character_rules.h"
#include "platform/tagged_reader.h"
#include "rules/config_data.h"

namespace {

std::string Written(character& c) {
  std::ostringstream out;
  c.WriteCharacterFile(out);
  return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BeginFuzzInput(FillSmallCharacterRules);

  character first;
  if (!first.LoadCharacterFile(WriteFuzzFile("fuzz.ch5", data, size))) return 0;
  first.GetHair();
  first.AddLogEntry();
  first.RenumberLogEntries();

  // One writing settles what completing a loaded character changes; from then
  // on a character must write as it was read.
  character second;
  platform::TaggedReader settle(AsSavedText(Written(first)));
  second.ReadCharacterFile(settle);
  const std::string text = Written(second);
  character third;
  platform::TaggedReader again(AsSavedText(text));
  third.ReadCharacterFile(again);
  const std::string back = Written(third);
  if (back != text) {
    std::size_t at = 0;
    while (at < text.size() && at < back.size() && text[at] == back[at]) ++at;
    std::fprintf(stderr, "written and read back differ at %zu:\n[%s]\n[%s]\n", at, text.substr(at, 120).c_str(),
                 back.substr(at, 120).c_str());
    std::abort();
  }
  return 0;
}
