#include "generators/magic_arms_facts.h"

#include <algorithm>
#include <iterator>

#include "generators/magic_items.h"
#include "generators/magic_tables.h"
#include "platform/case_fold.h"
#include "rules/int_range.h"
#include "rules/object_data.h"

namespace {

// The SRD's specific weapons, armor and shields that are something other than
// their base object made masterwork (and magic), with its own figures. Mithral
// weighs about half, lets 2 more Dexterity count, checks 3 less (masterwork
// counted) and fails 10% less, one armor category lighter; darkwood weighs half
// and checks 2 less; where the SRD gives an item's figures outright (the mithral
// shirt's 10 lb., celestial armor's), they stand. A weight is for a Medium
// wearer or wielder.
constexpr SpecificArmsFacts kTable[] = {
    {.name = "Javelin of Lightning", .masterwork = false},
    {.name = "Masterwork Silver Dagger", .damage = -1},
    {.name = "Sleep Arrow", .pieces = 20},
    {.name = "Screaming Bolt", .pieces = 10},
    {.name = "Slaying Arrow", .pieces = 20},
    {.name = "Greater Slaying Arrow", .pieces = 20},
    // "Wielded as if it were a short sword with respect to weight and ease of use":
    // 2 lb., light, and proficiency with a bastard sword or a short sword serves.
    {.name = "Sun Blade", .wieldedAs = "Short Sword", .weight = 20},
    {.name = "Mithral Shirt", .weight = 100, .maxDex = 6, .check = 0, .spellFailure = 10, .armorClass = 0},
    {.name = "Elven Chain", .weight = 200, .maxDex = 4, .check = 2, .spellFailure = 20, .armorClass = 0},
    {.name = "Rhino Hide", .check = 1},
    {.name = "Celestial Armor", .weight = 200, .maxDex = 8, .check = 2, .spellFailure = 15, .armorClass = 0},
    {.name = "Mithral Full Plate of Speed", .weight = 250, .maxDex = 3, .check = 3, .spellFailure = 25, .armorClass = 1},
    {.name = "Darkwood Buckler", .weight = 25, .check = 0},
    {.name = "Darkwood Shield", .weight = 50, .check = 0},
    {.name = "Mithral Heavy Shield", .weight = 75, .check = 0, .spellFailure = 5},
};

}  // namespace

std::int64_t AmmunitionPieces::ShareOf(std::int64_t bundleFigure) const {
  return Any() ? MulWide(bundleFigure, pieces) / bundle : bundleFigure;
}

AmmunitionPieces AmmunitionPiecesOf(const RGMagicItem& item) {
  if (item.specific) {
    const SpecificArmsFacts* facts = FindSpecificArmsFacts(item.name);
    return facts && facts->pieces > 1 ? AmmunitionPieces{1, facts->pieces} : AmmunitionPieces{};
  }
  if (item.kind < kMagicCommonMelee || item.kind > kMagicCommonRanged) return {};
  AmmunitionPieces counted{CountInName(item.name), CountInName(item.objectName)};
  if (counted.pieces == 0 && counted.bundle == 0)
    if (const Obj_Data* object = item.GetObject(); object && object->MasterworkPieces() == 1) counted = {1, 1};
  return counted.Any() ? counted : AmmunitionPieces{};
}

std::int64_t MagicPriceOfPieces(const RGMagicItem& item, std::int64_t price) {
  if (item.specific) return price;
  const AmmunitionPieces ammunition = AmmunitionPiecesOf(item);
  return ammunition.Any() ? MulWide(price, ammunition.pieces) / kMagicAmmunitionLot : price;
}

const SpecificArmsFacts* FindSpecificArmsFacts(std::string_view name) {
  const auto found = std::find_if(std::begin(kTable), std::end(kTable),
                                  [&](const SpecificArmsFacts& facts) { return platform::EqualsNoCase(facts.name, name); });
  return found == std::end(kTable) ? nullptr : &*found;
}
