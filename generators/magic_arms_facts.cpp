#include "generators/magic_arms_facts.h"

#include <algorithm>
#include <array>

#include "generators/magic_items.h"
#include "generators/magic_tables.h"
#include "platform/case_fold.h"
#include "rules/int_range.h"

namespace {

SpecificArmsFacts Ammunition(std::string_view name, int pieces) {
  SpecificArmsFacts facts{name};
  facts.pieces = pieces;
  return facts;
}

SpecificArmsFacts Armor(std::string_view name, int weight, int maxDex, int check, int spellFailure, int armorClass) {
  SpecificArmsFacts facts{name};
  facts.weight = weight;
  facts.maxDex = maxDex;
  facts.check = check;
  facts.spellFailure = spellFailure;
  facts.armorClass = armorClass;
  return facts;
}

SpecificArmsFacts Shield(std::string_view name, int weight, int check, int spellFailure) {
  SpecificArmsFacts facts{name};
  facts.weight = weight;
  facts.check = check;
  facts.spellFailure = spellFailure;
  return facts;
}

// The SRD's specific weapons, armor and shields that are something other than
// their base object made masterwork (and magic), with its own figures. Mithral
// weighs about half, lets 2 more Dexterity count, checks 3 less (masterwork
// counted) and fails 10% less, one armor category lighter; darkwood weighs half
// and checks 2 less; where the SRD gives an item's figures outright (the mithral
// shirt's 10 lb., celestial armor's), they stand.
const std::array<SpecificArmsFacts, 14>& Table() {
  static const std::array<SpecificArmsFacts, 14> table = [] {
    SpecificArmsFacts javelin{"Javelin of Lightning"};
    javelin.masterwork = false;
    SpecificArmsFacts silver{"Masterwork Silver Dagger"};
    silver.damage = -1;
    SpecificArmsFacts rhino{"Rhino Hide"};
    rhino.check = 1;
    return std::array<SpecificArmsFacts, 14>{{
        javelin,
        silver,
        Ammunition("Sleep Arrow", 20),
        Ammunition("Screaming Bolt", 10),
        Ammunition("Slaying Arrow", 20),
        Ammunition("Greater Slaying Arrow", 20),
        Armor("Mithral Shirt", 100, 6, 0, 10, 0),
        Armor("Elven Chain", 200, 4, 2, 20, 0),
        rhino,
        Armor("Celestial Armor", 200, 8, 2, 15, 0),
        Armor("Mithral Full Plate of Speed", 250, 3, 3, 25, 1),
        Shield("Darkwood Buckler", 25, 0, -1),
        Shield("Darkwood Shield", 50, 0, -1),
        Shield("Mithral Heavy Shield", 75, 0, 5),
    }};
  }();
  return table;
}

// The count a name ends with, "(50)"; 0 when it ends with none.
int CountInName(std::string_view name) {
  const std::size_t open = name.rfind('(');
  if (open == std::string_view::npos || name.size() < open + 3 || name.back() != ')') return 0;
  long long count = 0;
  for (const char digit : name.substr(open + 1, name.size() - open - 2)) {
    if (digit < '0' || digit > '9' || count > 1000000) return 0;
    count = count * 10 + (digit - '0');
  }
  return static_cast<int>(count);
}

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
  const AmmunitionPieces counted{CountInName(item.name), CountInName(item.objectName)};
  return counted.Any() ? counted : AmmunitionPieces{};
}

const SpecificArmsFacts* FindSpecificArmsFacts(std::string_view name) {
  const auto& table = Table();
  const auto found = std::find_if(table.begin(), table.end(),
                                  [&](const SpecificArmsFacts& facts) { return platform::EqualsNoCase(facts.name, name); });
  return found == table.end() ? nullptr : &*found;
}
