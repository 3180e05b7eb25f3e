// Magic items made while entries of the shipped tables gave nothing (a slick
// suit of armour, a ring of protection) take what those entries give now.
#include <algorithm>
#include <string>
#include <vector>

#include "generators/magic_arms_rules.h"
#include "generators/magic_items.h"
#include "generators/magic_tables.h"
#include "platform/case_fold.h"

namespace {

// Whether the item is made with the entry of that table: it is the entry's item
// of the table's kind (a specific item of the entry's), or carries the entry as
// one of its special abilities.
bool MadeWith(const RGMagicItem& item, const RGMagicSpecials& table, const RGMagicSpecial& entry) {
  if (table.kind >= 0) return table.kind == item.kind && platform::EqualsNoCase(item.name, entry.name);
  // A specific weapon, armor or shield is its entry's item, of the entry's kind.
  if (item.specific) return entry.kind == item.kind && platform::EqualsNoCase(item.name, entry.name);
  const int type = AbilityTypeOfItem(item);
  if (type < 0 || !platform::EqualsNoCase(table.name, SpecialAbilityTableName(type))) return false;
  return std::any_of(item.specials.Items.begin(), item.specials.Items.end(),
                     [&entry](const std::string& special) { return platform::EqualsNoCase(special, entry.name); });
}

// Whether the item holds an affect of the type and target of any of the entry's.
bool HoldsAnyOf(const RGMagicItem& item, const RGMagicSpecial& entry) {
  return std::any_of(entry.affects.Items.begin(), entry.affects.Items.end(), [&item](const RGAffect& given) {
    return std::any_of(item.affects.Items.begin(), item.affects.Items.end(), [&given](const RGAffect& held) {
      return held.Type == given.Type && platform::EqualsNoCase(held.Name, given.Name);
    });
  });
}

// The entry's affects of the types listed; all of them when none is.
RGAffects AffectsOfTypes(const RGMagicSpecial& entry, const std::vector<int>& types) {
  if (types.empty()) return entry.affects;
  RGAffects chosen;
  for (const RGAffect& affect : entry.affects.Items)
    if (std::find(types.begin(), types.end(), affect.Type) != types.end()) chosen.Items.push_back(affect);
  return chosen;
}

// Whether the item holds an affect of any of the types listed.
bool HoldsAnyType(const RGMagicItem& item, const std::vector<int>& types) {
  return std::any_of(item.affects.Items.begin(), item.affects.Items.end(), [&types](const RGAffect& held) {
    return std::find(types.begin(), types.end(), held.Type) != types.end();
  });
}

}  // namespace

std::vector<std::string> RGMagicTables::GiveLaterAffects(RGMagicItem& item) const {
  std::vector<std::string> given;
  for (const LaterItemAffects& later : LaterAffects) {
    const RGMagicSpecials* table = FindTable(later.table);
    const int at = table ? table->IndexOfName(later.entry) : -1;
    if (at < 0) continue;
    const RGMagicSpecial& entry = table->Entries[static_cast<std::size_t>(at)];
    if (!MadeWith(item, *table, entry)) continue;
    // What the user gave the item of those kinds stays as it is.
    const bool held = later.types.empty() ? HoldsAnyOf(item, entry) : HoldsAnyType(item, later.types);
    const RGAffects added = AffectsOfTypes(entry, later.types);
    if (added.Empty() || held) continue;
    item.affects.Append(added);
    given.push_back(entry.name);
  }
  return given;
}
