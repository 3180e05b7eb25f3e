// Random equipment a filter describes (an ordinary object or a magic item), and
// the weight of everything a character carries.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "character/character.h"
#include "character/item_filters.h"
#include "generators/magic_arms_rules.h"
#include "generators/magic_tables.h"
#include "rules/config_data.h"
#include "rules/dice.h"
#include "rules/object_data.h"
#include "rules/text_utils.h"

namespace {

constexpr std::uint32_t kMagicKindBits = kFilterPotion | kFilterRing | kFilterRod | kFilterScroll | kFilterStaff |
                                         kFilterWand | kFilterWondrous;
constexpr int kMagicItemAttempts = 10;
// The "Light weight" bit admits objects of at most five pounds for the wearer.
constexpr int kLightWeightLimit = 50;
// The weight code of an object's own material.
constexpr int kNormalWeightCode = 4;
// Categories of the random magic item table that a filter without passing objects asks for.
constexpr int kCategoryArmorAndShields = 0;
constexpr int kCategoryWeapons = 1;

// 0 minor, 1 medium, 2 major; -1 when the filter asks for no magic.
int MagicGrade(std::uint32_t mask) {
  if (mask & kFilterMinorMagic) return kGradeMinor;
  if (mask & kFilterMediumMagic) return kGradeMedium;
  if (mask & kFilterMajorMagic) return kGradeMajor;
  return -1;
}

}  // namespace

void character::AddRolledMagicItem(std::string_view filterName, const std::function<bool(RGMagicItem&)>& roll) {
  ItemCarried item;
  for (int attempt = 1; attempt <= kMagicItemAttempts; ++attempt) {
    RGMagicItem magic;
    // The carried item adds its object's own cost to the magic's.
    if (roll(magic)) magic.PriceAsCarriedMagic();
    item = ItemCarried();
    item.SetMagicItem(magic);
    item.Size = Size;
    item.ComputeCost();
    if (!HasNameFilter(filterName) || attempt == kMagicItemAttempts ||
        ContainsNoCase(filterName, item.GetDisplayName()))
      break;
  }
  ItemsCarried.Add(item, true);
}

bool character::AddRandomEquipment(std::string_view filterName, std::uint32_t mask) {
  if (!gConfigData) return false;
  const int grade = MagicGrade(mask);
  if (mask & kMagicKindBits) {
    int rolled = RollDice(1, 3) - 1;
    if (grade >= 0) rolled = grade;
    AddRolledMagicItem(filterName, [rolled](RGMagicItem& magic) { return magic.RollRandom(rolled); });
    return true;
  }

  const bool nameFilter = HasNameFilter(filterName);
  const int wealth = GetWealth();
  std::vector<int> passing;
  for (int i = 0; i < gConfigData->ObjectCount(); ++i) {
    const Obj_Data& o = *gConfigData->ObjectAt(i);
    // A second head comes with its double weapon, never on its own.
    if (o.IsSecondHead()) continue;
    if (nameFilter && !ContainsNoCase(filterName, o.Name)) continue;
    if ((mask & kFilterInexpensive) && o.Cost > wealth / 20) continue;
    if ((mask & kFilterLightWeight) && o.ScaledWeight(Size, kNormalWeightCode) > kLightWeightLimit) continue;
    if (!ObjectPassesFilterTests(o, mask)) continue;
    passing.push_back(i);
  }

  if (!passing.empty()) {
    const int count = static_cast<int>(passing.size());
    const int r = std::clamp(RollDice(1, count), 1, count);
    const int index = passing[static_cast<std::size_t>(r - 1)];
    const Obj_Data& object = *gConfigData->ObjectAt(index);
    ItemCarried item(&object);
    item.Size = Size;
    if (grade >= 0) {
      RGMagicItem magic(object.Name);
      magic.SetObject(index);
      magic.kind = MagicKindOfObject(object);
      bool filled = false;
      if (object.Kind == kObjectWeapon)
        filled = gConfigData->MagicTables.RollWeapon(grade, magic);
      else if (object.Kind == kObjectArmor || object.Kind == kObjectShield)
        filled = gConfigData->MagicTables.RollArmor(grade, magic, object.Kind == kObjectShield);
      // An object the tables could not enchant stays a plain one.
      if (filled) {
        magic.PriceAsCarriedMagic();
        item.SetMagicItem(magic);
      }
    }
    item.ComputeCost();
    ItemsCarried.Add(item, true);
    return true;
  }

  if (grade < 0) return false;
  int category = -1;
  if (mask & kFilterWeapon)
    category = kCategoryWeapons;
  else if (mask & (kFilterArmor | kFilterShield))
    category = kCategoryArmorAndShields;
  else
    return false;
  AddRolledMagicItem(filterName, [grade, category](RGMagicItem& magic) {
    return gConfigData->MagicTables.RollItem(grade, magic, category);
  });
  return true;
}

bool character::HasClothing() {
  for (const ItemCarried& item : ItemsCarried)
    if (item.Object && item.Object->Kind == kObjectClothing) return true;
  return false;
}

int character::GetWeightCarriedText(std::string& out) {
  out = PoundsText(GetFineCarriedLoad());
  return GetCarriedLoad();
}
