// Which of a character's natural weapons strike as primary attacks, which as
// secondary ones, which is its one natural attack, which are touches, which
// strike beside the weapons it wields, and which give way to the same weapon
// its body has from a template.
#include <algorithm>
#include <string>
#include <string_view>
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

// Claws and slams are struck with a hand or an arm, as the creature rules know
// them; beside a weapon each needs a hand it leaves free.
bool IsClaw(const Obj_Data& weapon) { return platform::EqualsNoCase(weapon.Name, "Claw"); }
bool IsSlam(const Obj_Data& weapon) { return platform::EqualsNoCase(weapon.Name, "Slam"); }

constexpr std::string_view kSingleActionsOnly = "Single actions only";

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

// As many of the item as strike, named as a statblock names them ("Claw",
// "(2 x)Claw").
std::string NameOfStrikes(ItemCarried strikes, int count) {
  strikes.SetQuantity(count);
  std::string name;
  strikes.GetFullName(name);
  return name;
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

bool character::TakesSingleActionsOnly() {
  if (Race.Features.FindByName(kSingleActionsOnly) >= 0) return true;
  RGClassFeature quality;
  for (int n = 0; GetFeatSpecialAbility(n, quality, 0); ++n)
    if (platform::EqualsNoCase(quality.Name, kSingleActionsOnly)) return true;
  return false;
}

bool character::NaturalWeaponHeldBack(int position) const {
  const ItemCarried* item = CarriedAt(position);
  const Obj_Data* weapon = item ? item->Object.get() : nullptr;
  if (!weapon || weapon->Kind != kObjectWeapon || !weapon->IsNaturalAttack() || !item->GivenBy.empty()) return false;
  return std::any_of(ItemsCarried.begin(), ItemsCarried.end(), [&](const ItemCarried& given) {
    return &given != item && !given.GivenBy.empty() && given.Object &&
           platform::EqualsNoCase(given.Object->Name, weapon->Name);
  });
}

bool character::FightsWith(int position) const {
  if (position < 0 || position >= ItemsCarried.Count()) return false;
  const Obj_Data* object = ItemsCarried[static_cast<std::size_t>(position)].Object.get();
  return object && object->Kind == kObjectWeapon && !NaturalWeaponHeldBack(position);
}

int character::FindNthWeapon(int n) const {
  if (n < 0) return -1;
  for (int i = 0, found = 0; i < ItemsCarried.Count(); ++i)
    if (FightsWith(i) && found++ == n) return i;
  return -1;
}

bool character::WieldsWeapon() const {
  for (const ItemCarried& item : ItemsCarried) {
    const Obj_Data* object = item.Object.get();
    if (object && object->Kind == kObjectWeapon && !object->IsNaturalAttack() && IsWielded(item.EquipState))
      return true;
  }
  return false;
}

int character::NaturalStrikesBesideWeapons(int position) {
  const Obj_Data* weapon = WeaponAt(position);
  if (!weapon || !weapon->IsNaturalAttack() || NaturalWeaponHeldBack(position) || !WieldsWeapon() ||
      TakesSingleActionsOnly())
    return 0;
  const int strikes = std::max(CarriedAt(position)->Quantity, 1);
  const auto needsHand = [this](int at, const Obj_Data& natural) {
    return IsClaw(natural) || IsSlam(natural) || IsNaturalTouchAttack(at);
  };
  if (!needsHand(position, *weapon)) return strikes;
  // A claw joins the weapon only as a further secondary attack beside a natural
  // weapon that needs no hand (a half-dragon's bite); claws that are all its
  // natural weapons give way to the weapon (a skeleton's).
  if (IsClaw(*weapon)) {
    bool besideOther = false;
    for (int i = 0; i < ItemsCarried.Count() && !besideOther; ++i) {
      const Obj_Data* other = WeaponAt(i);
      besideOther = other && other->IsNaturalAttack() && !NaturalWeaponHeldBack(i) && !needsHand(i, *other);
    }
    if (!besideOther) return 0;
  }
  return std::min(strikes, FreeHands());
}

std::string character::NaturalStrikesBesideWeaponsName(int position) {
  const int beside = NaturalStrikesBesideWeapons(position);
  if (beside < 1) return {};
  return NameOfStrikes(*CarriedAt(position), beside);
}

std::string character::NaturalAttackActionName(int position) {
  const NaturalAttackRole role = GetNaturalAttackRole(position, NaturalFigures::Unarmed);
  if (role != NaturalAttackRole::Primary && role != NaturalAttackRole::Lone) return {};
  return NameOfStrikes(*CarriedAt(position), 1);
}

NaturalAttackRole character::GetNaturalAttackRole(int position, NaturalFigures figures) {
  const Obj_Data* weapon = WeaponAt(position);
  if (!weapon || !weapon->IsNaturalAttack() || NaturalWeaponHeldBack(position)) return NaturalAttackRole::None;
  // Beside a wielded weapon a natural attack made with it is a secondary one;
  // one that is not strikes instead of the weapon, as it would unarmed.
  if (figures == NaturalFigures::AsCarried && NaturalStrikesBesideWeapons(position) > 0)
    return NaturalAttackRole::Secondary;
  long long naturalAttacks = 0;
  for (int i = 0; i < ItemsCarried.Count(); ++i) {
    const ItemCarried& item = ItemsCarried[static_cast<std::size_t>(i)];
    const Obj_Data* object = item.Object.get();
    if (object && object->IsNaturalAttack() && !NaturalWeaponHeldBack(i))
      naturalAttacks += item.Quantity > 1 ? item.Quantity : 1;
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
