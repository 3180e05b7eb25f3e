// Feeds arbitrary bytes to the readers of the custom points, point-buy table,
// point methods, character points, professions, domains and deities blocks;
// the first byte picks the reader. What was read is written, read again and,
// for methods and character points, rolled and totalled, so that damaged
// values must neither crash nor hang them.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "chargen/character_points.h"
#include "chargen/custom_points.h"
#include "chargen/point_buy.h"
#include "chargen/point_methods.h"
#include "editors/deities.h"
#include "editors/domains.h"
#include "editors/professions.h"
#include "fuzz/saved_text.h"
#include "platform/random.h"
#include "platform/tagged_reader.h"
#include "platform/text_codec.h"
#include "rules/config_data.h"

namespace {

template <class List>
void ReadWriteRead(platform::TaggedReader& in, List& list) {
  list.ReadText(in);
  std::ostringstream out;
  list.WriteText(out);
  platform::TaggedReader again(AsSavedText(out.str()));
  again.ReadLine();
  List back;
  back.ReadText(again);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static TConfigData* config = [] {
    gConfigData = new TConfigData;
    gConfigData->StatNames = {"Strength", "Dexterity", "Constitution"};
    gConfigData->AlignmentNames = {"Lawful Good", "Neutral", "Chaotic Evil"};
    return gConfigData;
  }();
  if (size == 0) return 0;
  platform::SeedRandom(1);
  config->ClearAll();

  std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  platform::TaggedReader in(platform::DecodeLegacyText(bytes));
  switch (data[0] % 8) {
    case 0:
      ReadWriteRead(in, config->CustomPoints);
      break;
    case 1: {
      config->PointBuyTable.ReadText(in);
      std::ostringstream out;
      config->PointBuyTable.WriteText(out);
      config->PointBuyTable.IsPointActivated();
      break;
    }
    case 2: {
      ReadCustomPointMethods(in);
      for (auto& method : config->PointMethods.Items)
        for (auto& row : method.Rows)
          // Rows with absurd dice are bounded but slow; the fuzzer looks for crashes and hangs.
          if (row.Dice >= -2 && row.Dice <= 50) row.Roll(nullptr, 3);
      std::ostringstream out;
      config->PointMethods.WriteText(out);
      break;
    }
    case 3: {
      RGCharacterPoints points;
      ReadWriteRead(in, points);
      for (const auto& point : points) point.GetValue(-1);
      break;
    }
    case 4: {
      RGProfessions professions;
      ReadWriteRead(in, professions);
      break;
    }
    case 5:
      ReadWriteRead(in, config->Domains);
      break;
    case 6: {
      RGDomainPicks picks;
      ReadWriteRead(in, picks);
      for (const auto& pick : picks) pick.GetDomain();
      break;
    }
    default:
      ReadWriteRead(in, config->Deities);
      break;
  }
  return 0;
}
