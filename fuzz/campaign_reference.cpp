// Feeds arbitrary text to the campaign reference reader and the mailbox field
// splitter. Texts keep to their lines of 511 characters, and a written reference settles: read
// back and written again it gives the same text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "campaign/campaign.h"
#include "campaign/campaign_reference.h"
#include "fuzz/dungeon_limits.h"
#include "fuzz/fuzz_session.h"
#include "platform/tagged_reader.h"
#include "platform/text_codec.h"

namespace {

std::string Reread(const std::string& written) {
  platform::TaggedReader in(written);
  if (in.ReadLine() != "<reference>") Fail("written reference does not open", written);
  RGCampaignReference back;
  back.ReadText(in);
  std::string again;
  back.WriteText(again);
  return again;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BeginFuzzInput();
  const std::string text(reinterpret_cast<const char*>(data), size);

  platform::TaggedReader in(text);
  RGCampaignReference reference;
  reference.ReadText(in);
  for (const auto* field : {&reference.link, &reference.group})
    if (*field && platform::Utf8Length(**field) > 511) Fail("reference text longer than its line", **field);

  static Campaign campaign;  // empty: nothing can be found in it
  if (reference.kind != RGCampaignReference::EncounterTableRef && reference.Resolve(campaign))
    Fail("found in an empty campaign", text);

  std::string written;
  reference.WriteText(written);
  const std::string second = Reread(written);
  if (Reread(second) != second) Fail("reference does not settle", second);

  std::string field;
  const int n = size > 0 ? static_cast<int>(data[0] % 8) - 1 : 0;
  GetIntercomField(text, n, field);
  if (field.size() > text.size()) Fail("field longer than its message", field);
  std::string message;
  AppendIntercomField(message, text);
  if (!message.empty() && message.find('~') != message.size() - 1) Fail("sent name holds a separator", message);
  return 0;
}
