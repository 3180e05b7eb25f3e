// Which hands a character's equipped items take, so that handing out gear does
// not put more in its hands than two hands hold.
#include "character/character.h"
#include "rules/item_carried.h"
#include "rules/object_data.h"
#include "rules/vocabulary.h"

namespace {

// A natural or unarmed attack is not held in a hand.
bool HandsNotNeededFor(const Obj_Data& object) {
  return object.Kind == kObjectWeapon && object.Values[kWeaponSizeCode] == 0;
}

bool HandsStateTakesMainHand(int state) {
  return state == kEquipMainHand || state == kEquipDualMainHand || state == kEquipTwoHands;
}

bool HandsStateTakesOffHand(int state) {
  return state == kEquipOffHand || state == kEquipDualOffHand || state == kEquipTwoHands || state == kEquipShield;
}

}  // namespace

int character::EquipStateForFreeHands(int position) {
  const ItemCarried* item = CarriedAt(position);
  if (!item || !item->Object) return kEquipNone;
  const Obj_Data& object = *item->Object;
  const bool twoHands = NeedsTwoHands(position);
  const int usual = DefaultEquipState(object.Kind, twoHands);
  const bool weapon = object.Kind == kObjectWeapon;
  // Only weapons and shields are held.
  if (HandsNotNeededFor(object) || (!weapon && object.Kind != kObjectShield)) return usual;

  bool mainHandBusy = false;
  bool offHandBusy = false;
  for (int i = 0; i < ItemsCarried.Count(); ++i) {
    const ItemCarried& other = ItemsCarried[static_cast<std::size_t>(i)];
    if (i == position || (other.Object && HandsNotNeededFor(*other.Object))) continue;
    const int state = other.EquipState;
    mainHandBusy = mainHandBusy || HandsStateTakesMainHand(state);
    offHandBusy = offHandBusy || HandsStateTakesOffHand(state);
  }
  if (!weapon) return offHandBusy ? kEquipNone : usual;
  if (twoHands) return mainHandBusy || offHandBusy ? kEquipNone : usual;
  return mainHandBusy ? kEquipNone : usual;
}

void character::RegripWeapon(int position) {
  const Obj_Data* weapon = WeaponAt(position);
  if (!weapon || HandsNotNeededFor(*weapon)) return;
  const int state = CarriedAt(position)->EquipState;
  const bool oneHand = state == kEquipMainHand || state == kEquipOffHand || state == kEquipDualMainHand ||
                       state == kEquipDualOffHand;
  if (!oneHand && state != kEquipTwoHands) return;
  if (CanWieldOneHanded(position)) return;
  const bool tooLarge = GetWeaponHandling(position) == WeaponHandling::TooLarge;
  if (tooLarge) ItemsCarried.SetEquipState(position, kEquipNone);
  else if (oneHand) ItemsCarried.SetEquipState(position, kEquipTwoHands);
}
