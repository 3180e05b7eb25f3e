/*
 * Moves a creature's base-save affects on its race as its hit dice or sub-types change, working
 * from the own saves kept in CreatureOwnFigures. KeepOwnSaves records them once, while the
 * creature is at its own hit dice. FollowCreatureSaves then rewrites the race's saves from them at
 * whatever hit dice the creature has now. KeepOwnSavesOfNewType reworks them after a template
 * changes the type. FollowSubTypeSaves shifts each save that changes progression, and uses
 * SaveFigures and FollowRecordSaves to move the printed record by the same amount.
 */
#include "creatures/creature_saves.h"

#include <array>
#include <vector>

#include "character/affect_types.h"
#include "creatures/creature.h"
#include "creatures/creature_advancement.h"
#include "creatures/creature_types.h"
#include "creatures/stat_block_check.h"
#include "rules/class_features.h"
#include "rules/config_data.h"
#include "rules/int_range.h"

namespace {

// Matches the three slots of CreatureOwnFigures::saves, so the loops index those slots directly; a
// configuration naming fewer saves skips the rest through SaveName.
constexpr int kSaveCount = 3;


const std::string* SaveName(int save) {
  // Null when no configuration is loaded or it names fewer saves than the index; every caller then
  // skips that save.
  return gConfigData && save < gConfigData->SaveNames.Count() ? &gConfigData->SaveNames[static_cast<std::size_t>(save)]
                                                               : nullptr;
}

// The type's table, and an elemental's element, make the save good.
bool TypeSaysGood(const RGCreature& creature, int type, int save) {
  // Tests bit `save` (0 to 2) of the type's good-save mask, which the sub-types also shape.
  return (TypeGoodSaves(type, creature.subType) & (1u << save)) != 0;
}

int RaceSave(const RGCreature& creature, const std::string& name) {
  return creature.race->Affects.GetValueOf(name, kAffectSaveModifier, "Any");
}

}  // namespace

void KeepOwnSaves(RGCreature& creature) {
  if (!creature.race || !creature.stats || !creature.ownFigures) return;
  CreatureOwnFigures& own = *creature.ownFigures;
  // Away from its own hit dice the race holds an already moved save, which must not be taken as
  // the own figure.
  if (creature.stats->hitDiceCode != own.hitDiceCode) return;
  for (int i = 0; i < kSaveCount; ++i) {
    const std::string* name = SaveName(i);
    auto& kept = own.saves[static_cast<std::size_t>(i)];
    // Only a save with no kept figure and with a race affect is recorded, so the own figures are
    // noted once and a later edit at home does not replace them.
    if (name && !kept && creature.race->Affects.Find(*name, kAffectSaveModifier, "Any"))
      kept = RaceSave(creature, *name);
  }
}

void FollowCreatureSaves(RGCreature& creature) {
  if (!creature.race || !creature.stats || !creature.ownFigures) return;
  const CreatureOwnFigures& own = *creature.ownFigures;
  const int type = OriginalType(creature);
  const int ownHitDice = HitDiceForCode(own.hitDiceCode);
  const int hitDice = creature.stats->HitDiceCount();
  const bool atHome = creature.stats->hitDiceCode == own.hitDiceCode;
  RGAffects& affects = creature.race->Affects;
  for (int i = 0; i < kSaveCount; ++i) {
    const std::string* name = SaveName(i);
    if (!name) continue;
    const auto& kept = own.saves[static_cast<std::size_t>(i)];
    const RGAffect* held = affects.Find(*name, kAffectSaveModifier, "Any");
    if (!kept) {
      // A race without a figure for the save takes its type's once advanced,
      // and holds none again back at its own hit dice.
      if (atHome && held) affects.RemoveAt(affects.IndexOf(held));
      if (!atHome)
        affects.SetOrAdd(TypeSaysGood(creature, type, i) ? GoodBaseSave(hitDice) : PoorBaseSave(hitDice), *name,
                         kAffectSaveModifier, "Any", true);
      continue;
    }
    // A kept figure at or above the good progression's value at its own hit dice counts as good
    // even where the type's table says poor.
    const bool good = TypeSaysGood(creature, type, i) || *kept >= GoodBaseSave(ownHitDice);
    // Worked in long long before clamping. If GoodBaseSave gave 4 at 4 HD and 6 at 8 HD, a good
    // kept 5 advanced to 8 HD becomes 7; back at 4 HD the move is 0 and the 5 returns.
    const long long moved = good ? GoodBaseSave(hitDice) - GoodBaseSave(ownHitDice) : PoorBaseSave(hitDice) - PoorBaseSave(ownHitDice);
    const int value = ClampToInt(*kept + moved);
    // An equal figure is left untouched rather than written again.
    if (value != RaceSave(creature, *name)) affects.SetOrAdd(value, *name, kAffectSaveModifier, "Any", true);
  }
  // The built character still holds the old saves; dropping it makes the next build read the new
  // affects.
  creature.DropCharacter();
}

void KeepOwnSavesOfNewType(RGCreature& creature) {
  if (!creature.race || !creature.stats || !creature.ownFigures) return;
  CreatureOwnFigures& own = *creature.ownFigures;
  const int type = OriginalType(creature);
  const int ownHitDice = HitDiceForCode(own.hitDiceCode);
  const int hitDice = creature.stats->HitDiceCount();
  for (int i = 0; i < kSaveCount; ++i) {
    const std::string* name = SaveName(i);
    auto& kept = own.saves[static_cast<std::size_t>(i)];
    // Every kept figure is cleared first, so a save the race has no affect for keeps none.
    kept.reset();
    if (!name || !creature.race->Affects.Find(*name, kAffectSaveModifier, "Any")) continue;
    const long long moved = TypeSaysGood(creature, type, i) ? GoodBaseSave(hitDice) - GoodBaseSave(ownHitDice)
                                                            : PoorBaseSave(hitDice) - PoorBaseSave(ownHitDice);
    // The reverse of FollowCreatureSaves' step, by the type's table alone: the race's figure now,
    // less the progression's rise since the own hit dice, is the own figure that later comes back
    // to it.
    kept = ClampToInt(RaceSave(creature, *name) - moved);
  }
}

void FollowSubTypeSaves(RGCreature& creature, std::string_view before) {
  if (!creature.race || !creature.stats) return;
  const int type = OriginalType(creature);
  const unsigned was = TypeGoodSaves(type, before);
  const unsigned now = TypeGoodSaves(type, creature.subType);
  if (was == now) return;
  // Taken before the race changes, since SaveFigures reads the race's affects; FollowRecordSaves
  // at the end moves the record by the difference.
  const std::vector<int> figuresBefore = SaveFigures(creature);
  const int hitDice = creature.stats->HitDiceCount();
  for (int i = 0; i < kSaveCount; ++i) {
    const unsigned bit = 1u << i;
    const std::string* name = SaveName(i);
    if (!name || !((was ^ now) & bit)) continue;
    // The gap between the two progressions at the given hit dice, added when the save became good
    // and taken away when it became poor.
    const auto moved = [good = (now & bit) != 0](int dice) {
      return static_cast<long long>(good ? 1 : -1) * (GoodBaseSave(dice) - PoorBaseSave(dice));
    };
    creature.race->Affects.SetOrAdd(ClampToInt(RaceSave(creature, *name) + moved(hitDice)), *name,
                                    kAffectSaveModifier, "Any", true);
    // The kept figure moves by the gap at the own hit dice, so FollowCreatureSaves afterwards
    // lands on the same race figure.
    if (creature.ownFigures)
      if (auto& kept = creature.ownFigures->saves[static_cast<std::size_t>(i)])
        *kept = ClampToInt(*kept + moved(HitDiceForCode(creature.ownFigures->hitDiceCode)));
  }
  creature.DropCharacter();
  FollowRecordSaves(creature, figuresBefore);
}

std::vector<int> SaveFigures(const RGCreature& creature) {
  std::vector<int> saves;
  if (!creature.race || !gConfigData) return saves;
  for (int i = 0; i < gConfigData->SaveNames.Count(); ++i) {
    const auto at = static_cast<std::size_t>(i);
    long long figure = RaceSave(creature, gConfigData->SaveNames[at]);
    // -1 when the configuration names no ability for this save or the name is not a known stat.
    const int ability = at < gConfigData->SaveStats.Items.size() ? gConfigData->StatNames.IndexOf(gConfigData->SaveStats[at]) : -1;
    if (ability >= 0 && static_cast<std::size_t>(ability) < creature.abilities.size()) {
      const int score = creature.abilities[static_cast<std::size_t>(ability)];
      // A negative score marks a missing ability, which adds no modifier.
      if (score >= 0) figure += StatModifier(score);
    }
    saves.push_back(ClampToInt(figure));
  }
  return saves;
}

void FollowRecordSaves(RGCreature& creature, const std::vector<int>& before) {
  const std::vector<int> now = SaveFigures(creature);
  // Lists of different sizes leave the record unchanged.
  if (now.size() != before.size() || creature.saves.size() != now.size()) return;
  for (std::size_t i = 0; i < now.size(); ++i)
    creature.saves[i] = ClampToInt(static_cast<long long>(creature.saves[i]) + now[i] - before[i]);
}
