// Feeds arbitrary bytes to the creature rule readers: the "<creature types>" and
// "<chargen>" blocks and the packed monster statistics record, then runs the
// rules on whatever was read (rolls, hit points, saves) so that damaged values
// must neither crash nor hang them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "chargen/chargen_settings.h"
#include "chargen/stat_roller.h"
#include "creatures/creature_types.h"
#include "creatures/monster_stats.h"
#include "fuzz/saved_text.h"
#include "platform/random.h"
#include "platform/tagged_reader.h"
#include "platform/text_codec.h"
#include "rules/config_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static TConfigData* config = [] {
    gConfigData = new TConfigData;
    gConfigData->StatModDivisor = 2;
    gConfigData->StatModOffset = -5;
    return gConfigData;
  }();
  platform::SeedRandom(1);
  config->CreatureTypes.Clear();

  std::string bytes(reinterpret_cast<const char*>(data), size);
  {
    platform::TaggedReader in(platform::DecodeLegacyText(bytes));
    config->CreatureTypes.ReadText(in);
    std::ostringstream out;
    config->CreatureTypes.WriteText(out);
    platform::TaggedReader again(AsSavedText(out.str()));
    again.ReadLine();
    RGCreatureTypes back;
    back.ReadText(again);
    if (!(back == config->CreatureTypes)) std::abort();
  }
  {
    platform::TaggedReader in(platform::DecodeLegacyText(bytes));
    config->CharGen.ReadText(in);
    RGStatRoller().Roll();
  }
  if (config->CreatureTypes.Empty()) config->CreatureTypes.AddDefaults();

  RGMonsterStats m;
  if (m.Unpack({data, size})) {
    std::vector<std::uint8_t> packed = m.Pack();
    RGMonsterStats back;
    if (!back.Unpack(packed) || !(back == m)) std::abort();
    m.AverageHitPoints();
    m.RollHitPoints();
    m.ApplyTypeSaves();
    m.ApplyTypeHitDie();
    m.ArmorClass();
    m.MeleeAttackBonus();
    m.RangedAttackBonus();
    m.InitiativeBonus();
    CreatureTypeSkillPoints(m.creatureType, m.abilities[3], m.HitDiceCount());
    CreatureTypeFeatCount(m.creatureType, m.HitDiceCount());
    ChallengeRatingText(m.challengeRating);
    HitDiceCountText(m.hitDiceCode);
  }
  return 0;
}
