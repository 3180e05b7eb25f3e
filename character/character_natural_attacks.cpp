// Which of a character's natural weapons strike as primary attacks, which as
// secondary ones, which is its one natural attack, and which are touches.
#include <string>
#include <vector>

#include "character/character.h"
#include "platform/case_fold.h"
#include "rules/feats.h"
#include "rules/object_data.h"

namespace {

bool IsWielded(int state) {
  return state == kEquipMainHand || state == kEquipOffHand || state == kEquipDualMainHand ||
         state == kEquipDualOffHand || state == kEquipTwoHands;
}

bool GivesNaturalAttack(const RGAffect& affect) {
  return affect.Type == kAffectNaturalAttackDiceBest || affect.Type == kAffectNaturalAttackDice;
}

// How a list of affects (a template's, a race's) ranks the natural weapon: the
// first natural weapon it gives that the character carries is its primary one,
// the others it gives are secondary, as a half-dragon's claws and bite.
enum class Ranking { Unnamed, First, Later };

Ranking RankIn(const RGAffects& affects, const ItemsCarried& items, std::string_view name) {
  bool first = true;
  for (const RGAffect& affect : affects) {
    if (!GivesNaturalAttack(affect) || !items.HasObject(affect.Name)) continue;
    if (platform::EqualsNoCase(affect.Name, name)) return first ? Ranking::First : Ranking::Later;
    first = false;
  }
  return Ranking::Unnamed;
}

}  // namespace

// The lists of affects that give natural weapons: the templates' and other
// feats', and the race's (a real race's).
static std::vector<const RGAffects*> NaturalAttackSources(character& c, bool realRace) {
  std::vector<const RGAffects*> sources;
  for (const FeatPickedData& pick : c.FeatsPicked) {
    const FeatData* feat = pick.PickKind == kPickVirtual ? nullptr : pick.GetFeatData();
    if (!feat) continue;
    sources.push_back(&pick.Affects);
    sources.push_back(&feat->Affects);
  }
  if (realRace) sources.push_back(&c.Race.Affects);
  return sources;
}

bool character::IsNaturalTouchAttack(int position) {
  const Obj_Data* weapon = WeaponAt(position);
  if (!weapon || !weapon->IsNaturalAttack()) return false;
  if (weapon->SpecialFlags() & kFlagTouchAttack) return true;
  for (const RGAffects* affects : NaturalAttackSources(*this, HasRealRace()))
    for (const RGAffect& affect : *affects)
      if (affect.Type == kAffectNaturalAttackDiceBest && (affect.Flags & kNaturalDiceTouch) &&
          platform::EqualsNoCase(affect.Name, weapon->Name))
        return true;
  return false;
}

NaturalAttackRole character::GetNaturalAttackRole(int position) {
  const Obj_Data* weapon = WeaponAt(position);
  if (!weapon || !weapon->IsNaturalAttack()) return NaturalAttackRole::None;
  // Beside a wielded weapon every natural attack is a secondary one.
  long long naturalAttacks = 0;
  for (const ItemCarried& item : ItemsCarried) {
    const Obj_Data* object = item.Object.get();
    if (!object || object->Kind != kObjectWeapon) continue;
    if (object->IsNaturalAttack()) naturalAttacks += item.Quantity > 1 ? item.Quantity : 1;
    else if (IsWielded(item.EquipState)) return NaturalAttackRole::Secondary;
  }
  if (naturalAttacks == 1) return NaturalAttackRole::Lone;
  // Primary where anything names it first; secondary only where something names it after another.
  bool later = false;
  for (const RGAffects* affects : NaturalAttackSources(*this, HasRealRace())) {
    const Ranking rank = RankIn(*affects, ItemsCarried, weapon->Name);
    if (rank == Ranking::First) return NaturalAttackRole::Primary;
    later = later || rank == Ranking::Later;
  }
  return later ? NaturalAttackRole::Secondary : NaturalAttackRole::Primary;
}
