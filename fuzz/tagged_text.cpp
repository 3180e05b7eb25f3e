// Feeds arbitrary bytes to the tagged text reader: string lists, number rows and lines.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "platform/tagged_reader.h"
#include "platform/text_codec.h"
#include "rules/rg_strings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  platform::TaggedReader in(platform::DecodeLegacyText(bytes));
  int rounds = 0;
  // The round cap stops the loop after 9999 passes, so input on which the reads never reach the
  // end cannot hang the target.
  while (!in.AtEnd() && ++rounds < 10000) {
    std::string line;
    in.ReadLine(line, 512);
    // A line opening with '<' is taken as a tag heading a string list; any other line leads to a
    // number row.
    if (!line.empty() && line[0] == '<') {
      RGStrings list;
      list.Read(in);
      std::ostringstream out;
      list.Write(out);
    } else {
      for (int i = 0; i < 3; ++i) in.ReadInt();
      in.EndNumberLine();
      in.ReadDouble();
    }
  }
  return 0;
}
