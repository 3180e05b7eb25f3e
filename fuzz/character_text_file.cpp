// Reads arbitrary bytes as a character text file, of whichever layout its first
// line selects, through the platform's whole-file read; the character is then
// written, read and written again, and the two writings must agree and read as
// whole characters, so that damaged counts, codes, class places and names and
// numbers must neither crash, hang nor corrupt it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "character/character.h"
#include "character/text_file_doubts.h"
#include "editors/deities.h"
#include "fuzz/disk_file.h"
#include "fuzz/fuzz_session.h"
#include "fuzz/saved_text.h"
#include "fuzz/small_character_rules.h"
#include "platform/tagged_reader.h"
#include "rules/config_data.h"

namespace {

[[noreturn]] void Refused(const char* what) {
  std::fprintf(stderr, "the character as %s was refused as cut short\n", what);
  std::abort();
}

std::string Written(character& c) {
  std::ostringstream out;
  c.WriteCharacterFile(out);
  return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BeginFuzzInput(FillSmallCharacterRules);

  character first;
  // A file refused as cut short leaves what was read of it, which must still
  // write and read back as any character does.
  first.LoadCharacterFile(WriteFuzzFile("fuzz.ch5", data, size));
  first.GetHair();
  first.AddLogEntry();
  first.RenumberLogEntries();

  // One writing settles what completing a loaded character changes; from then
  // on a character must write as it was read.
  // What the writer writes is always a whole character.
  character second;
  platform::TaggedReader settle(AsSavedText(Written(first)));
  if (!second.ReadCharacterFile(settle).whole) Refused("written");
  const std::string text = Written(second);
  character third;
  platform::TaggedReader again(AsSavedText(text));
  if (!third.ReadCharacterFile(again).whole) Refused("written again");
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
