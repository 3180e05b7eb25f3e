// Feeds arbitrary bytes to the whole text configuration reader, as a full load
// and as an import, counts its entries, and writes what was read and reads it
// back: every section reader it routes to must neither crash nor hang.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "platform/tagged_reader.h"
#include "platform/text_codec.h"
#include "platform/ui_services.h"
#include "rules/class_data.h"
#include "rules/config_data.h"
#include "rules/object_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static platform::RecordingUi ui;
  static const bool installed = [] {
    platform::InstallUi(&ui);
    return true;
  }();
  (void)installed;
  ui.Reset();  // the messages of one input only
  const std::string text = platform::DecodeLegacyText(std::string_view(reinterpret_cast<const char*>(data), size));

  delete gConfigData;
  gConfigData = new TConfigData;
  {
    platform::TaggedReader in(text);
    TConfigData::CountTextConfigEntries(in);
  }
  gConfigData->ReadTextConfigText(text, "fuzz.vmc", true);
  gConfigData->ReadTextConfigText(text, "fuzz.vmc", false);

  // Sums and sizes computed from what was read: extreme numbers must not overflow.
  for (const class_data& data : gConfigData->Classes) {
    data.Features.CountFeatures();
    for (int i = 0; i < data.Features.Count() && i < 64; ++i) {
      int running = 0;
      data.Features.CheckUsesUpToLevel(data.Features.Items[static_cast<std::size_t>(i)].Name, 20, i, running);
    }
  }
  for (int i = 0; i < gConfigData->ObjectCount() && i < 64; ++i) {
    Obj_Data object = gConfigData->Objects[static_cast<std::size_t>(i)];
    object.DefaultSize();
  }

  std::ostringstream written;
  gConfigData->WriteTextConfig(written);
  TConfigData again;
  again.ReadTextConfigText(written.str(), "again.vmc", true);
  return 0;
}
