/*
 * Tests an object of the configuration against an item filter, and spells out a filter mask as
 * words. The filter has two parts. The first is a name fragment, tested by case-insensitive
 * containment unless the filter name is empty, "None" or "Random Equipment". The second is a bit
 * mask: the bit numbered by the object's kind must be set, and then a weapon is tested on
 * proficiency, ranged, monk, subdual, damage and size bits, and armour on proficiency bits only.
 */
#include "character/item_filters.h"

#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/object_data.h"
#include "rules/text_utils.h"
#include "rules/vocabulary.h"

namespace {

// The three proficiency bits are adjacent (6 to 8), so a class of 0 to 2 picks its bit by shifting
// the lowest one; class 1 gives kFilterMartialOrMedium.
constexpr std::uint32_t kProficiencyBits = kFilterSimpleOrLight | kFilterMartialOrMedium | kFilterExoticOrHeavy;
constexpr std::uint32_t kSizeBits = kFilterSmallSize | kFilterMediumSize | kFilterLargeSize;

// With none of bits 6 to 8 set any class passes; otherwise the class's own bit must be set.
bool PassesProficiency(int proficiencyClass, std::uint32_t mask) {
  if ((mask & kProficiencyBits) == 0) return true;
  // Once any proficiency bit is asked for, a class outside 0 to 2 fails.
  if (proficiencyClass < 0 || proficiencyClass > 2) return false;
  return (mask & (kFilterSimpleOrLight << proficiencyClass)) != 0;
}

bool PassesWeaponTests(const Obj_Data& o, std::uint32_t mask) {
  if (!PassesProficiency(o.Values[kWeaponProficiency], mask)) return false;
  const int flags = o.SpecialFlags();
  // Each set bit demands its flag and an unset bit asks nothing, so several damage bits must all
  // be dealt: blunt and piercing together pass only a weapon doing both.
  if ((mask & kFilterRangedOnly) && !(flags & kFlagRangedOnly)) return false;
  if ((mask & kFilterMonk) && !(flags & kFlagMonkWeapon)) return false;
  if ((mask & kFilterSubdual) && !(flags & kFlagSubdual)) return false;
  const int damage = o.Values[kWeaponDamageTypes];
  if ((mask & kFilterBlunt) && !(damage & kDamageBludgeoning)) return false;
  if ((mask & kFilterPiercing) && !(damage & kDamagePiercing)) return false;
  if ((mask & kFilterSlashing) && !(damage & kDamageSlashing)) return false;
  // The size test comes last because the switch returns its result; size codes other than 2, 3 and
  // 4 pass whatever size bits are set.
  if (mask & kSizeBits) {
    switch (o.Values[kWeaponSizeCode]) {
      case 2:
        return (mask & kFilterSmallSize) != 0;
      case 3:
        return (mask & kFilterMediumSize) != 0;
      case 4:
        return (mask & kFilterLargeSize) != 0;
      default:
        break;  // other size codes are not sized
    }
  }
  return true;
}

}  // namespace

void ItemKindMaskText(std::string& out, std::uint32_t mask) {
  out.clear();
  // Only bits below the word table's size are named; a mask with bits 1 and 2 gives
  // kItemKindWords[1] and kItemKindWords[2] joined by ", ".
  for (std::size_t bit = 0; bit < kItemKindWords.size(); ++bit) {
    if (!(mask & (1u << bit))) continue;
    if (!out.empty()) out += ", ";
    out += kItemKindWords[bit];
  }
}

std::string ItemKindMaskText(std::uint32_t mask) {
  std::string text;
  ItemKindMaskText(text, mask);
  return text;
}

bool HasNameFilter(std::string_view filterName) {
  return !filterName.empty() && !platform::EqualsNoCase(filterName, "None") &&
         !platform::EqualsNoCase(filterName, "Random Equipment");
}

bool NameMatchesFilter(std::string_view filterName, std::string_view name) {
  return !HasNameFilter(filterName) || ContainsNoCase(filterName, name);
}

bool ObjectPassesFilterTests(const Obj_Data& object, std::uint32_t mask) {
  // A kind outside gear to clothing fails even with a bit set. Armour passes its armour class
  // value as the proficiency class. Shields, gear and clothing pass on the kind bit alone.
  if (object.Kind < kObjectGear || object.Kind > kObjectClothing) return false;
  if (!(mask & (1u << object.Kind))) return false;
  if (object.Kind == kObjectWeapon) return PassesWeaponTests(object, mask);
  if (object.Kind == kObjectArmor) return PassesProficiency(object.Values[kArmorClass], mask);
  return true;
}

bool ObjectMatchesFilter(int objectIndex, std::string_view filterName, std::uint32_t mask) {
  const Obj_Data* object = gConfigData ? gConfigData->ObjectAt(objectIndex) : nullptr;
  if (!object) return false;
  return NameMatchesFilter(filterName, object->Name) && ObjectPassesFilterTests(*object, mask);
}
