// Which hands a character's equipped items take, so that neither handing out
// gear nor equipping it puts more in its hands than two hands hold.
#include <string>
#include <vector>

#include "character/character.h"
#include "rules/item_carried.h"
#include "rules/object_data.h"
#include "rules/vocabulary.h"

namespace {

// A natural or unarmed attack is not held in a hand.
bool HandsNotNeededFor(const Obj_Data& object) {
  return object.Kind == kObjectWeapon && object.Values[kWeaponSizeCode] == 0;
}

struct Hands {
  bool main = false;
  bool off = false;
};

// The hands an item in that state holds: a weapon its hand or both, a shield
// the off hand. A buckler, strapped to the forearm, leaves that hand free.
Hands HandsHeldBy(const ItemCarried& item, int state) {
  if (!item.Object) return {};
  const Obj_Data& object = *item.Object;
  if (object.Kind == kObjectShield) return {false, state == kEquipShield && !object.IsBuckler()};
  if (object.Kind != kObjectWeapon || HandsNotNeededFor(object)) return {};
  return {state == kEquipMainHand || state == kEquipDualMainHand || state == kEquipTwoHands,
          state == kEquipOffHand || state == kEquipDualOffHand || state == kEquipTwoHands};
}

// The hands the items other than the one at `skip` hold.
Hands HandsHeld(const ItemsCarried& items, int skip) {
  Hands busy;
  for (int i = 0; i < items.Count(); ++i) {
    if (i == skip) continue;
    const ItemCarried& item = items[static_cast<std::size_t>(i)];
    const Hands held = HandsHeldBy(item, item.EquipState);
    busy.main = busy.main || held.main;
    busy.off = busy.off || held.off;
  }
  return busy;
}

}  // namespace

int character::EquipStateForFreeHands(int position) {
  const ItemCarried* item = CarriedAt(position);
  if (!item || !item->Object) return kEquipNone;
  const Obj_Data& object = *item->Object;
  const bool twoHands = NeedsTwoHands(position);
  const int usual = DefaultEquipState(object.Kind, twoHands);
  // One shield at a time, a buckler too.
  if (object.Kind == kObjectShield && ItemsCarried.FindByEquipState(kEquipShield) >= 0) return kEquipNone;
  // A weapon in one hand takes the main one; the off hand is left to a shield.
  const Hands wanted = HandsHeldBy(*item, usual);
  const Hands busy = HandsHeld(ItemsCarried, position);
  return (wanted.main && busy.main) || (wanted.off && busy.off) ? kEquipNone : usual;
}

void character::EquipInHands(int position, int state) {
  ItemsCarried.SetEquipState(position, state);
  const ItemCarried* item = CarriedAt(position);
  if (!item) return;
  const Hands taken = HandsHeldBy(*item, item->EquipState);
  for (int i = 0; i < ItemsCarried.Count(); ++i) {
    if (i == position) continue;
    const ItemCarried& other = ItemsCarried[static_cast<std::size_t>(i)];
    const Hands held = HandsHeldBy(other, other.EquipState);
    if ((taken.main && held.main) || (taken.off && held.off)) ItemsCarried.SetEquipState(i, kEquipNone);
  }
}

int character::FreeHands() const {
  const Hands busy = HandsHeld(ItemsCarried, -1);
  return (busy.main ? 0 : 1) + (busy.off ? 0 : 1);
}

bool character::WieldsBesideBuckler(int position, int equipState) {
  const ItemCarried* item = CarriedAt(position);
  const int shield = ItemsCarried.FindByEquipState(kEquipShield);
  if (!item || shield < 0) return false;
  // A bow or crossbow shoots beside a buckler unhindered.
  if (item->Object && (item->Object->SpecialFlags() & kFlagRangedOnly)) return false;
  const ItemCarried& worn = ItemsCarried[static_cast<std::size_t>(shield)];
  if (!worn.Object || !worn.Object->IsBuckler()) return false;
  const Hands asked = HandsHeldBy(*item, equipState == -1 ? item->EquipState : equipState);
  // Both hands on a weapon (gripped so, or one only two hands swing) use the
  // buckler's arm, whichever hand is asked.
  return asked.off || SwungInBothHands(position, -1);
}

bool character::SwungInBothHands(int position, int equipState) {
  const ItemCarried* item = CarriedAt(position);
  if (!item) return false;
  const int state = equipState == -1 ? item->EquipState : equipState;
  if (state == kEquipTwoHands) return true;
  if (state == kEquipOffHand || state == kEquipDualOffHand) return false;
  return NeedsTwoHands(position) && !CanWieldOneHanded(position);
}

int character::SingleAttackState(int position) const {
  const ItemCarried* item = CarriedAt(position);
  if (item && item->Object && item->Object->IsNaturalAttack()) return -1;
  return item && item->EquipState == kEquipTwoHands ? kEquipTwoHands : kEquipMainHand;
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
  else if (oneHand) EquipInHands(position, kEquipTwoHands);
}

std::vector<std::string> character::FitHandsToTwo() {
  std::vector<std::string> unheld;
  Hands busy;
  // The first of the list keeps its hands, as an earlier version left more in
  // them than two hands hold; the later one is carried.
  for (int i = 0; i < ItemsCarried.Count(); ++i) {
    const ItemCarried& item = ItemsCarried[static_cast<std::size_t>(i)];
    const Hands held = HandsHeldBy(item, item.EquipState);
    if ((held.main && busy.main) || (held.off && busy.off)) {
      unheld.push_back(item.GetDisplayName());
      ItemsCarried.SetEquipState(i, kEquipNone);
      continue;
    }
    busy.main = busy.main || held.main;
    busy.off = busy.off || held.off;
  }
  return unheld;
}
