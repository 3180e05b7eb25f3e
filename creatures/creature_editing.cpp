#include "creatures/creature_editing.h"

#include <algorithm>
#include <string>
#include <vector>

#include "character/affect_types.h"
#include "character/character.h"
#include "creatures/creature.h"
#include "creatures/creature_advancement.h"
#include "creatures/creature_challenge_rating.h"
#include "creatures/creature_saves.h"
#include "creatures/creature_template_parts.h"
#include "creatures/creature_types.h"
#include "creatures/monster_stats.h"
#include "creatures/stat_block_check.h"
#include "platform/case_fold.h"
#include "rules/class_features.h"
#include "rules/config_data.h"
#include "rules/int_range.h"
#include "rules/text_utils.h"
#include "rules/vocabulary.h"

namespace {

struct StepRange {
  int low;
  int high;
};

StepRange RangeOf(CreatureStep field) {
  switch (field) {
    case CreatureStep::ChallengeRating: return {0, 100};
    case CreatureStep::HitDiceCode: return {1, 250};
    default: return {-1, 100};
  }
}

int* NumberOf(RGCreature& creature, CreatureStep field) {
  RGMonsterStats& s = *creature.stats;
  switch (field) {
    case CreatureStep::ChallengeRating: return &s.challengeRating;
    case CreatureStep::LevelAdjustment: return &creature.levelAdjustment;
    case CreatureStep::HitDiceCode: return &s.hitDiceCode;
    case CreatureStep::HitDieSize: return &s.hitDieSize;
    case CreatureStep::AdvanceSameSize: return &s.advanceSameSize;
    case CreatureStep::AdvanceOneLarger: return &s.advanceOneLarger;
    case CreatureStep::AdvanceTwoLarger: return &s.advanceTwoLarger;
  }
  return nullptr;
}

// The part of the stored hit point bonus that the editor's numbers decide:
// Constitution on every die and a construct's bonus for its size.
int EditableHitPoints(const RGCreature& creature) {
  const RGMonsterStats& s = *creature.stats;
  return HitPointBonusFor(s.hitDiceCode, s.hitDieSize, s.size, s.creatureType, creature.ConstitutionScore());
}

// After an edit the bonus moves by what that part moved, so what it holds beyond
// it (Toughness, an aura) stays.
void FollowHitPoints(RGCreature& creature, int before) {
  RGMonsterStats& s = *creature.stats;
  s.hitPointBonus = ClampToInt(static_cast<long long>(s.hitPointBonus) + EditableHitPoints(creature) - before);
}

// A construct's race carries its size bonus as a hit point affect, which its
// character counts; other types carry none. A construct made too small for one
// keeps it at 0 until it is back at its own size, so its race reads as before.
void SyncConstructHitPoints(RGCreature& creature) {
  constexpr std::string_view kConstructSize = "Construct Size";
  race_data* race = creature.race.get();
  if (!race) return;
  const RGMonsterStats& s = *creature.stats;
  const bool construct = IsConstructType(s.creatureType);
  const int bonus = construct ? ConstructHitPoints(s.size) : 0;
  const bool ownSize = !creature.ownFigures || creature.ownFigures->size == s.size;
  if (bonus > 0 || (construct && !ownSize)) {
    race->Affects.SetOrAdd(bonus, kConstructSize, kAffectHitPoints, "Any", bonus > 0);
  } else if (const RGAffect* old = race->Affects.Find(kConstructSize, kAffectHitPoints, "Any")) {
    race->Affects.RemoveAt(race->Affects.IndexOf(old));
  }
}

// Moves the race's base attack by what a new type or new hit dice give over
// the old, so anything the race holds beyond its type stays; grapple and
// weapon bonuses follow it.
void MoveRaceBaseAttack(RGCreature& creature, long long moved) {
  if (moved == 0 || !creature.race) return;
  const RGMonsterStats& s = *creature.stats;
  RGAffects& affects = creature.race->Affects;
  if (RGAffect* baseAttack = affects.Find("Any", kAffectBaseAttack, "Any")) {
    baseAttack->Value = ClampToInt(baseAttack->Value + moved);
    // One made for the advanced creature goes once it is back at its own hit dice.
    const bool atHome = creature.ownFigures && creature.ownFigures->hitDiceCode == s.hitDiceCode;
    if (baseAttack->Value == 0 && atHome) affects.RemoveAt(affects.IndexOf(baseAttack));
    return;
  }
  RGAffect baseAttack{"Base Attack Bonus"};
  baseAttack.Type = kAffectBaseAttack;
  baseAttack.Value = ClampToInt(moved);
  affects.Add(baseAttack);
}

// Advancing or reducing hit dice: the type's progression at the new hit dice over the old.
void FollowBaseAttack(RGCreature& creature, int hitDiceBefore) {
  // A template's new type keeps the original type's progression.
  const int type = OriginalType(creature);
  MoveRaceBaseAttack(creature, static_cast<long long>(TypeBaseAttackAt(type, creature.stats->HitDiceCount())) -
                                   TypeBaseAttackAt(type, hitDiceBefore));
}

int AugmentedSubTypes(character& who) { return who.SumAffectsFor("None", kAffectAugmentedSubType, "Any", false); }

// The creature's own figures, noted before its first change; its own rating is
// the one without its templates, which the advancement rules move.
void KeepOwnFiguresAndRating(RGCreature& creature) {
  if (creature.ownFigures) return;
  KeepOwnFigures(creature);
  if (creature.ownFigures) creature.ownFigures->challengeRating = BaseChallengeRating(creature);
}

// The rating without templates moves by what the advancement rules give the
// new hit dice and size over the old, so a rating set by hand keeps its
// difference; the creature's rating is then its character's with its templates.
void MoveChallengeRating(RGCreature& creature, long long moved) {
  RGMonsterStats& s = *creature.stats;
  if (moved != 0)
    SetBaseChallengeRating(creature,
                           static_cast<int>(std::clamp<long long>(BaseChallengeRating(creature) + moved, 0, 100)));
  if (creature.race) {
    SettleChallengeRating(creature);
  } else if (moved != 0) {
    s.challengeRating = BaseChallengeRating(creature);
  }
}

void FollowChallengeRating(RGCreature& creature, int codeBefore, int sizeBefore) {
  const RGMonsterStats& s = *creature.stats;
  MoveChallengeRating(creature, static_cast<long long>(AdvancedChallengeRating(creature, s.hitDiceCode, s.size)) -
                                    AdvancedChallengeRating(creature, codeBefore, sizeBefore));
}

// The hit dice and their race affects, base attack and saves; the size the
// advancement line gives when the hit dice reach another band of it.
void ChangeHitDice(RGCreature& creature, int hitDiceCode) {
  RGMonsterStats& s = *creature.stats;
  const int codeBefore = s.hitDiceCode;
  const int sizeBefore = s.size;
  const int hitDiceBefore = s.HitDiceCount();
  const std::vector<std::string> templateFeatures = TemplateFeatureNames(creature);
  KeepOwnFiguresAndRating(creature);
  KeepOwnSaves(creature);
  const int bandBefore = AdvancementSizeFor(creature, codeBefore);
  s.hitDiceCode = hitDiceCode;
  if (race_data* race = creature.race.get()) {
    race->Affects.SetOrAdd(hitDiceCode > 2 ? hitDiceCode - 2 : 1, "Any", kAffectNumMonsterHitDice, "Any", true);
    // The attacks follow the base attack when the creature is marked edited.
    FollowBaseAttack(creature, hitDiceBefore);
    FollowCreatureSaves(creature);
  }
  const int band = AdvancementSizeFor(creature, hitDiceCode);
  if (band >= 0 && band != bandBefore) ResizeCreatureFigures(creature, band);
  // The parts a template gives by hit dice follow them.
  FollowTemplateFeatures(creature, templateFeatures);
  FollowChallengeRating(creature, codeBefore, sizeBefore);
}

}  // namespace

int CreatureStepValue(const RGCreature& creature, CreatureStep field) {
  if (!creature.stats) return 0;
  return *NumberOf(const_cast<RGCreature&>(creature), field);
}

bool StepCreatureNumber(RGCreature& creature, CreatureStep field, int step) {
  if (!creature.stats) return false;
  int* number = NumberOf(creature, field);
  long long result = static_cast<long long>(*number) + step;
  if (field == CreatureStep::HitDieSize) {
    // The die steps through the real dice only.
    result = HitDieSteppedBy(*number, step);
    if (result == 0) return false;
  } else if (const StepRange range = RangeOf(field); result < range.low || result > range.high) {
    return false;
  }
  if (field == CreatureStep::HitDiceCode) return SetCreatureHitDice(creature, static_cast<int>(result));
  const int hitPointsBefore = EditableHitPoints(creature);
  *number = static_cast<int>(result);
  FollowHitPoints(creature, hitPointsBefore);
  const int value = *number;
  race_data* race = creature.race.get();
  switch (field) {
    case CreatureStep::ChallengeRating:
      // A templated creature's step moves its rating without templates, which
      // theirs add to.
      if (race) {
        SetBaseChallengeRating(creature, IsTemplated(creature)
                                             ? std::clamp(BaseChallengeRating(creature) + step, 0, 100)
                                             : value);
        SettleChallengeRating(creature);
        if (creature.characterPtr) creature.characterPtr->SetRace(*race);
      }
      break;
    case CreatureStep::LevelAdjustment:
      if (race) race->Affects.SetOrAdd(value, "Any", kAffectEffectiveCharacterLevel, "Any", true);
      break;
    case CreatureStep::HitDieSize:
      if (race) race->Affects.SetOrAdd(value, "Any", kAffectSizeMonsterHitDice, "Any", true);
      break;
    default:
      break;
  }
  creature.MarkEdited();
  return true;
}

int TypeForcedByCharacter(RGCreature& creature) {
  character* who = creature.characterPtr.get();
  if (!who || !gConfigData) return -1;
  const RGCreatureTypes& types = gConfigData->CreatureTypes;
  for (int i = 0; i < types.Count(); ++i)
    if (who->SumAffectsFor(types.At(i)->name, kAffectCreatureType, "Any", true) > 0) return i;
  return -1;
}

namespace {

// The type's hit die, race affects and saves, not yet marked as an edit; a
// type the character forces wins.
void TakeCreatureType(RGCreature& creature, int type) {
  RGMonsterStats& s = *creature.stats;
  const int hitPointsBefore = EditableHitPoints(creature);
  s.creatureType = type;
  const int forced = TypeForcedByCharacter(creature);
  if (forced >= 0 && forced != s.creatureType) s.creatureType = forced;
  const RGCreatureType* row = gConfigData ? gConfigData->CreatureTypes.At(s.creatureType) : nullptr;
  if (row) {
    s.hitDieSize = row->hitDie;
    if (race_data* race = creature.race.get()) {
      race->Affects.SetOrAdd(row->hitDie, "Any", kAffectSizeMonsterHitDice, "Any", true);
      race->Affects.SetOrAddRenamed(1, row->name, "Any", kAffectCreatureType, "Any", true);
      race->CreatureType = s.creatureType;
    }
    creature.ApplyDefaultSaves();
  }
  FollowHitPoints(creature, hitPointsBefore);
  SyncConstructHitPoints(creature);
}

}  // namespace

int ApplyCreatureType(RGCreature& creature, int type) {
  if (!creature.stats) return type;
  // The attacks take the new base attack from the figures they were made with.
  creature.FollowAttackFigures();
  const int hitDice = creature.stats->HitDiceCount();
  const int progressionBefore = OriginalType(creature);
  // An advanced creature's rating rises by the new type's hit dice per step, as
  // though it had been advanced as that type.
  const int ratingBefore = AdvancedChallengeRating(creature, creature.stats->hitDiceCode, creature.stats->size);
  TakeCreatureType(creature, type);
  // The chosen type's progression replaces the old one's at the hit dice the
  // creature has; a template's new type keeps the original type's.
  MoveRaceBaseAttack(creature, static_cast<long long>(TypeBaseAttackAt(OriginalType(creature), hitDice)) -
                                   TypeBaseAttackAt(progressionBefore, hitDice));
  MoveChallengeRating(creature,
                      static_cast<long long>(AdvancedChallengeRating(creature, creature.stats->hitDiceCode,
                                                                     creature.stats->size)) -
                          ratingBefore);
  creature.MarkEdited();
  return creature.stats->creatureType;
}

bool SetCreatureHitDice(RGCreature& creature, int hitDiceCode) {
  if (!creature.stats) return false;
  const StepRange range = RangeOf(CreatureStep::HitDiceCode);
  const int most = std::min(MostHitDiceCode(creature), range.high);
  if (hitDiceCode < range.low || hitDiceCode > most) return false;
  // The attacks take the change from the figures they were made with: a
  // creature never edited yet has them noted now.
  creature.FollowAttackFigures();
  const int hitPointsBefore = EditableHitPoints(creature);
  const std::vector<int> savesBefore = SaveFigures(creature);
  ChangeHitDice(creature, hitDiceCode);
  FollowHitPoints(creature, hitPointsBefore);
  SyncConstructHitPoints(creature);
  FollowRecordSaves(creature, savesBefore);
  // The attacks follow from the own figures, then these may go.
  creature.MarkEdited();
  LetGoOwnFiguresAtHome(creature);
  return true;
}

void SetCreatureSize(RGCreature& creature, int size) {
  if (!creature.stats || size < 0 || size >= static_cast<int>(kSizeWords.size())) return;
  RGMonsterStats& s = *creature.stats;
  creature.FollowAttackFigures();
  const int hitPointsBefore = EditableHitPoints(creature);
  const int sizeBefore = s.size;
  const std::vector<int> savesBefore = SaveFigures(creature);
  KeepOwnFiguresAndRating(creature);
  ResizeCreatureFigures(creature, size);
  FollowHitPoints(creature, hitPointsBefore);
  SyncConstructHitPoints(creature);
  FollowChallengeRating(creature, s.hitDiceCode, sizeBefore);
  FollowRecordSaves(creature, savesBefore);
  creature.MarkEdited();
  LetGoOwnFiguresAtHome(creature);
}

namespace {

// The race is of that type: its own type, or a "Creature Type" affect of its.
bool RaceHoldsType(const RGCreature& creature, int type) {
  const RGCreatureType* row = gConfigData ? gConfigData->CreatureTypes.At(type) : nullptr;
  if (!creature.race || !row) return false;
  return creature.race->CreatureType == type ||
         creature.race->Affects.GetValueOf(row->name, kAffectCreatureType, "Any") > 0;
}

void SettleForcedType(RGCreature& creature) {
  character* who = creature.characterPtr.get();
  if (!who || !creature.stats || !gConfigData) return;
  RGMonsterStats& s = *creature.stats;
  const int forced = TypeForcedByCharacter(creature);
  if (forced >= 0 && forced != s.creatureType) {
    const int old = s.creatureType;
    s.creatureType = forced;
    if (AugmentedSubTypes(*who) >= 1) {
      const RGCreatureType* oldRow = gConfigData->CreatureTypes.At(old);
      creature.augmentedType = oldRow ? oldRow->name : std::string("None");
    } else {
      // Without the augmented subtype the new type replaces the creature's,
      // and the type the creature was augmented from goes with its own (a
      // zombie of an abyssal basilisk is undead, no more a magical beast).
      creature.augmentedType = "None";
      TakeCreatureType(creature, forced);
      creature.MarkEdited();
    }
    return;
  }
  if (forced >= 0 || platform::EqualsNoCase(creature.augmentedType, "None")) return;
  // A type its race holds is the creature's own, its augmented type with it (an
  // abyssal basilisk, an outsider of the augmented type magical beast); a type
  // a template gave stays no longer than the template.
  if (RaceHoldsType(creature, s.creatureType)) return;
  const int augmented = gConfigData->CreatureTypes.FindByName(creature.augmentedType);
  if (augmented >= 0 && AugmentedSubTypes(*who) < 1) {
    creature.augmentedType = "None";
    TakeCreatureType(creature, augmented);
    creature.MarkEdited();
  }
}

}  // namespace

void ReconcileCreatureType(RGCreature& creature) {
  // Settling the type the creature's own affects force is no edit of the
  // user's: the record stays as read and leaves nothing to save.
  const std::uint8_t changed = creature.changed;
  const bool edited = creature.edited;
  SettleForcedType(creature);
  creature.changed = changed;
  creature.edited = edited;
}

bool SetCreatureSubType(RGCreature& creature, std::string_view text) {
  if (creature.subType == text) return false;
  const std::string before = creature.subType;
  creature.subType = std::string(text);
  if (creature.race) creature.race->SubType = creature.subType;
  FollowSubTypeSaves(creature, before);
  creature.MarkEdited();
  return true;
}

bool RenameCreature(RGCreature& creature, RGCreatures* list, std::string_view newName) {
  if (!creature.stats || newName.empty() || platform::EqualsNoCase(newName, creature.stats->name)) return false;
  const int entry = list ? list->FindByName(creature.stats->name) : -1;
  if (entry < 0) return false;
  const std::string name = CutToField(newName, 126);
  if (RGCreature* listed = list->At(entry); listed && listed->stats) listed->stats->name = name;
  creature.stats->name = name;
  if (creature.race) creature.race->Name = name;
  creature.MarkEdited();
  return true;
}

void SetCreatureAbilityScore(RGCreature& creature, int ability, int score) {
  character* who = creature.characterPtr.get();
  if (!who || !creature.stats || ability < 0 || ability >= who->AbilityCount()) return;
  const int hitPointsBefore = EditableHitPoints(creature);
  who->SetAbilityScore(ability, score);
  who->ApplyRaceAdjustments();
  auto& scores = who->AbilityScores;
  const auto at = static_cast<std::size_t>(ability);
  if (at < scores.Modifiers.size()) scores.Modifiers[at] = StatModifier(who->GetAbilityScore(ability, true));
  const int count = who->AbilityCount();
  creature.abilities.resize(static_cast<std::size_t>(count), -1);
  for (int i = 0; i < count; ++i) creature.abilities[static_cast<std::size_t>(i)] = who->GetAbilityScore(i, true);
  FollowHitPoints(creature, hitPointsBefore);
  creature.MarkEdited();
}
