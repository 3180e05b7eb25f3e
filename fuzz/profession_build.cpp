// Builds characters from the shipped professions for as long as it is let run:
// the bytes give the random seed, the level count and the profession. Every
// character must be legal: the levels asked for (at most 21), feats whose
// prerequisites hold, skill ranks within their maximums, no overspent skill
// points and money of at least the smallest minimum the build rolls (3 x 100).
// A feat the class, race or another feat gives (a monk's bonus feat) waives its
// prerequisites.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "character/character.h"
#include "editors/professions.h"
#include "platform/random.h"
#include "rules/config_data.h"
#include "rules/feats.h"

namespace {

bool LoadShippedRules() {
  gConfigData = new TConfigData;
  const auto path = std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "default.vmc";
  return gConfigData->ReadTextConfig(path.string(), true) && !gConfigData->Professions.Empty();
}

[[noreturn]] void Illegal(const std::string& profession, int levels, const std::string& what) {
  std::fprintf(stderr, "%s at %d levels: %s\n", profession.c_str(), levels, what.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool loaded = LoadShippedRules();
  if (!loaded) std::abort();
  if (size < 6) return 0;
  const std::uint32_t seed = data[0] | (data[1] << 8) | (data[2] << 16) | (static_cast<std::uint32_t>(data[3]) << 24);
  const int levels = data[4] % 25;
  const Profession& profession = *gConfigData->Professions.At(data[5] % gConfigData->Professions.Count());

  platform::SeedRandom(seed);
  character c("Fuzz");
  c.SetRace(*gConfigData->RaceByName("Human"));
  c.RollAbilities();
  c.ProfessionName = profession.Name;
  if (c.BuildFromProfession(levels) != 0) Illegal(profession.Name, levels, "not built");

  const int expected = levels < 1 ? 1 : (levels > 21 ? 21 : levels);
  if (c.LastLevel + 1 != expected) Illegal(profession.Name, levels, "levels " + std::to_string(c.LastLevel + 1));
  for (int i = 0; i < c.FeatsPicked.Count(); ++i) {
    const FeatPickedData& entry = c.FeatsPicked[static_cast<std::size_t>(i)];
    const FeatData* feat = entry.GetFeatData();
    if (!feat) Illegal(profession.Name, levels, "feat " + entry.DisplayName + " not in the rules");
    if (!entry.IsGiven() && !feat->Requirements.IsMetBy(c)) Illegal(profession.Name, levels, "feat " + entry.DisplayName);
  }
  for (int s = 0; s < gConfigData->SkillCount(); ++s)
    if (c.GetSkillRanks(s, false) > c.GetMaxSkillRanks(s)) Illegal(profession.Name, levels, "ranks of skill " + std::to_string(s));
  for (int i = 0; i < gConfigData->ClassCount(); ++i)
    if (c.GetUnspentClassSkillPoints(i) < 0) Illegal(profession.Name, levels, "skill points overspent");
  if (c.GetWealth() < 300) Illegal(profession.Name, levels, "money " + std::to_string(c.GetWealth()));
  return 0;
}
