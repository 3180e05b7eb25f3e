// Random magic item generation: by dice (RollItem), by lists (PickItem), by a
// guided choice that follows the dice's steps (ChooseItem), and the enchanting
// of a weapon, armor or shield whose base object is already set.
#include "generators/magic_item_roll.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "generators/magic_arms_facts.h"
#include "generators/magic_arms_rules.h"
#include "generators/magic_items.h"
#include "generators/magic_tables.h"
#include "platform/ui_services.h"
#include "rules/dice.h"
#include "rules/int_range.h"
#include "rules/messages.h"
#include "rules/selection_pickers.h"
#include "rules/text_utils.h"

namespace {

constexpr const char* kRandomItemTable = "Random Magic Item Generation";
constexpr const char* kArmorAndShields = "Armor and Shields";
constexpr const char* kWeapons = "Weapons";
constexpr const char* kSelectionPrompt = "Select one of the following:";
constexpr int kMaxCount = 1 << 20;  // an ability count read from data is held to this

// Categories of the entries of the random item table.
enum Category : int {
  kCatArmor = 0,
  kCatWeapons = 1,
  kCatPotions = 2,
  kCatRings = 3,
  kCatRods = 4,
  kCatScrolls = 5,
  kCatStaffs = 6,
  kCatWands = 7,
  kCatMajorWondrous = 8,
  kCatMediumWondrous = 9,
  kCatMinorWondrous = 10,
};

// The table and item kind of the categories whose item comes from one entry.
struct SimpleCategory {
  const char* table;
  int kind;
};

const SimpleCategory* SimpleCategoryOf(int category) {
  static const SimpleCategory kPotions{"Potions", kMagicPotion};
  static const SimpleCategory kRings{"Rings", kMagicRing};
  static const SimpleCategory kRods{"Rods", kMagicRod};
  static const SimpleCategory kStaffs{"Staffs", kMagicStaff};
  static const SimpleCategory kWands{"Wands", kMagicWand};
  static const SimpleCategory kMajor{"Major Wondrous Items", kMagicMajorWondrous};
  static const SimpleCategory kMedium{"Medium Wondrous Items", kMagicMediumWondrous};
  static const SimpleCategory kMinor{"Minor Wondrous Items", kMagicMinorWondrous};
  switch (category) {
    case kCatPotions: return &kPotions;
    case kCatRings: return &kRings;
    case kCatRods: return &kRods;
    case kCatStaffs: return &kStaffs;
    case kCatWands: return &kWands;
    case kCatMajorWondrous: return &kMajor;
    case kCatMediumWondrous: return &kMedium;
    case kCatMinorWondrous: return &kMinor;
    default: return nullptr;
  }
}

int Grow(int count, int add) {
  return ClampInt(static_cast<long long>(count) + add, -kMaxCount, kMaxCount);
}

// Where the entries come from: dice in a grade column, or the user's choice from
// the names of a column.
class EntrySource {
 public:
  EntrySource(const RGMagicTables& tables, int column, bool ask) : tables_(tables), column_(column), ask_(ask) {}

  // One entry of the table; none when the table is missing, the roll lies beyond
  // the weights, or the user cancels.
  const RGMagicSpecial* Take(const char* tableName) const {
    const RGMagicSpecials* table = tables_.FindTable(tableName);
    return table ? Take(*table) : nullptr;
  }
  const RGMagicSpecial* Take(const RGMagicSpecials& table) const {
    return Take(table, [](const RGMagicSpecial&) { return true; });
  }
  // The same, but a user is offered only the entries `offered` passes: a roll
  // may give any entry, which the caller passes over.
  const RGMagicSpecial* Take(const RGMagicSpecials& table,
                             const std::function<bool(const RGMagicSpecial&)>& offered) const {
    if (!ask_) return table.Roll(column_);
    std::vector<const RGMagicSpecial*> entries;
    RGStrings names;
    for (const RGMagicSpecial& entry : table.Entries) {
      if ((column_ != kGradeAll && entry.Weight(column_) < 1) || !offered(entry)) continue;
      entries.push_back(&entry);
      names.Add(entry.FormatName(false));
    }
    const int chosen = ChooseFromList(names);
    return chosen < 0 ? nullptr : entries[static_cast<std::size_t>(chosen)];
  }

  const RGMagicTables& Tables() const { return tables_; }
  int Column() const { return column_; }
  bool Asks() const { return ask_; }

 private:
  const RGMagicTables& tables_;
  int column_;
  bool ask_;
};

// The highest caster level among the entries that make up the item; magic arms
// made from the tables (not a specific item, which has its own) take three times
// their enhancement bonus where that is higher.
struct CasterLevel {
  int value = 0;
  bool arms = false;
  void Note(const RGMagicSpecial& entry) { value = std::max(value, entry.casterLevel); }
  int Of(const RGMagicItem& item) const { return arms ? MagicArmsCasterLevel(item.bonus, value) : value; }
};

// A weapon rolls again for an ability whose criteria its base object fails; after
// so many such misses in a row the roll is used up instead, so that a table that
// holds nothing else for the weapon still ends.
constexpr int kCriteriaMisses = 20;

// Whether the ability may join the item; one that may not is told to a user who
// chose it, and a roll simply passes it over.
bool AbilityFits(const EntrySource& source, const RGMagicItem& item, const RGMagicSpecial& ability, int type) {
  const AbilityFit fit = FitOfAbility(source.Tables(), item, ability, type);
  if (!fit.Fits() && source.Asks()) ErrorMessage("%s", AbilityRefusalText(fit, ability.FormatName(false)).c_str());
  return fit.Fits();
}

// Takes the ability: its name and what it gives its holder (a spell resistance, a skill bonus).
void TakeAbility(RGMagicItem& item, const RGMagicSpecial& ability, CasterLevel& level) {
  item.AddSpecial(ability.FormatName(false));
  item.affects.Append(ability.affects);
  level.Note(ability);
}

// Name, object, cost, affects and kind from one entry.
void TakeEntry(RGMagicItem& item, const RGMagicSpecial& entry, int kind, bool withCost) {
  item.name = entry.FormatName(false);
  item.objectName = entry.objectName;
  if (withCost) item.cost = entry.cost;
  item.affects.Append(entry.affects);
  item.kind = kind;
}

// A specific armor, shield or weapon: name, kind, object, bonus, affects and
// price of its entry (an oathbow's Mighty rating among them). A kind below 0 is
// the entry's own: the specific weapons mix melee and ranged.
bool TakeSpecific(const EntrySource& source, const char* tableName, int kind, RGMagicItem& item, CasterLevel& level) {
  const RGMagicSpecial* entry = source.Take(tableName);
  if (!entry) return false;
  TakeEntry(item, *entry, kind < 0 ? entry->kind : kind, true);
  item.bonus = entry->bonus;
  item.specific = true;
  level.Note(*entry);
  return true;
}

// Special abilities of armor or a shield (type 2 or 3), `count` of them, on an item
// whose bonus is set: roll-again entries add their rolls, an ability the item may
// not hold beside its others (held, excluded, past +10 in all) is replaced by
// another roll, and reaching +10 ends the abilities. False when the table is
// missing, a roll gives nothing, the user cancels or the rolls run out.
bool AddArmorAbilities(const EntrySource& source, int type, int count, RGMagicItem& item, CasterLevel& level) {
  if (count <= 0) return true;
  const RGMagicSpecials* table = source.Tables().FindTable(SpecialAbilityTableName(type));
  if (!table) return false;
  int rolls = 0;
  for (int i = 0; i < count && EnhancementInAll(source.Tables(), item, type) < kMostEnhancementInAll; ++i) {
    if (++rolls > kMaxMagicRolls) return false;
    const RGMagicSpecial* entry = source.Take(*table);
    if (!entry) return false;
    if (entry->rollAgain > 0) {
      count = Grow(count, entry->rollAgain);
      level.Note(*entry);
    } else if (!AbilityFits(source, item, *entry, type)) {
      count = Grow(count, 1);
    } else {
      TakeAbility(item, *entry, level);
    }
  }
  return true;
}

// Armor or a shield of a final "Armor and Shields" entry: abilities, then the type
// (name, object, affects); the price follows the type, so that it holds the base
// armor or shield with its masterwork part.
bool FinishArmor(const EntrySource& source, const RGMagicSpecial& final, int count, RGMagicItem& item,
                 CasterLevel& level) {
  item.bonus = final.bonus;
  level.arms = true;
  const bool shield = final.kind == kMagicShield;
  const int abilityType = AbilityTypeOfKind(shield ? kMagicShield : kMagicArmor);
  if (!AddArmorAbilities(source, abilityType, count, item, level)) return false;
  const RGMagicSpecial* type = source.Take(shield ? "Random Shield Type" : "Random Armor Type");
  if (!type) return false;
  TakeEntry(item, *type, shield ? kMagicShield : kMagicArmor, false);
  level.Note(*type);
  PriceMagicArms(source.Tables(), item, abilityType, item.BaseObjectPrice());
  return true;
}

// Category 0, by dice or by choice. The entries of "Armor and Shields" are read
// alike either way: kind 1 armor, kind 2 shield; bonus 0 with a roll-again is a
// special ability, bonus 0 without one a specific armor or shield.
bool MakeArmor(const EntrySource& source, RGMagicItem& item, CasterLevel& level) {
  const RGMagicSpecials* table = source.Tables().FindTable(kArmorAndShields);
  if (!table) return false;
  const RGMagicSpecial* entry = source.Take(*table);
  if (!entry) return false;
  if (entry->bonus == 0 && entry->rollAgain == 0) {
    if (entry->kind == kMagicArmor) return TakeSpecific(source, "Specific Armor", kMagicArmor, item, level);
    if (entry->kind == kMagicShield) return TakeSpecific(source, "Specific Shield", kMagicShield, item, level);
  }
  int count = 0;
  if (entry->bonus == 0 && entry->rollAgain > 0) {
    count = 1;
    level.Note(*entry);
    for (int rolls = 0;;) {
      if (++rolls > kMaxMagicRolls) return false;
      entry = source.Take(*table);
      if (!entry) return false;
      if (entry->rollAgain > 0) {
        count = Grow(count, entry->rollAgain);
        level.Note(*entry);
      }
      if (entry->bonus != 0) break;
    }
  }
  if (entry->kind != kMagicArmor && entry->kind != kMagicShield) {
    item.bonus = entry->bonus;  // an entry of another kind names nothing
    return true;
  }
  return FinishArmor(source, *entry, count, item, level);
}

// Special abilities of a weapon whose base object and bonus are set, `count` of
// them from the type's table (0 melee, 1 ranged): a roll without entry is made
// again (a user's Cancel ends the choice), a roll-again entry adds its further
// rolls, an ability whose criteria the base object fails (keen on a mace) is
// rolled again (kCriteriaMisses of them in a row take one of the rolls), one the
// item may not hold beside its others is replaced by another roll, and reaching
// +10 in all ends the abilities.
bool AddWeaponAbilities(const EntrySource& source, int type, int count, RGMagicItem& item, CasterLevel& level) {
  const RGMagicSpecials* abilities = source.Tables().FindTable(SpecialAbilityTableName(type));
  for (int rolls = 0, misses = 0; count >= 1 && abilities &&
                                  EnhancementInAll(source.Tables(), item, type) < kMostEnhancementInAll;) {
    if (++rolls > kMaxMagicRolls) return false;
    // A user is offered the abilities the weapon may take and the further rolls.
    const RGMagicSpecial* ability = source.Take(*abilities, [&item](const RGMagicSpecial& entry) {
      return entry.rollAgain > 0 || MeetsAbilityCriteria(item, entry);
    });
    if (!ability) {
      if (source.Asks()) return false;
      continue;  // a roll beyond the weights is made again
    }
    if (ability->rollAgain > 0) {
      count = Grow(count, ability->rollAgain - 1);
      level.Note(*ability);
      continue;
    }
    if (!MeetsAbilityCriteria(item, *ability)) {
      if (++misses >= kCriteriaMisses) --count, misses = 0;
      continue;
    }
    misses = 0;
    if (!AbilityFits(source, item, *ability, type)) continue;
    item.AddSpecial(ability->FormatName(false));
    level.Note(*ability);
    --count;
  }
  return true;
}

// Category 1, by dice or by choice.
bool MakeWeapon(const EntrySource& source, RGMagicItem& item, CasterLevel& level) {
  const RGMagicSpecials* table = source.Tables().FindTable(kWeapons);
  if (!table) return false;
  const RGMagicSpecial* entry = source.Take(*table);
  if (!entry) return false;
  if (entry->bonus == 0 && entry->rollAgain == 0) {
    item.SetObjectName("None");
    return TakeSpecific(source, "Specific Weapons", -1, item, level);
  }
  int count = 0;
  if (entry->bonus == 0) {
    count = entry->rollAgain;
    level.Note(*entry);
    for (int rolls = 0;;) {
      if (++rolls > kMaxMagicRolls) return false;
      entry = source.Take(*table);
      if (!entry) return false;
      if (entry->bonus == 0 && entry->rollAgain == 0) continue;
      if (entry->rollAgain > 0) {
        count = Grow(count, entry->rollAgain);
        level.Note(*entry);
      }
      if (entry->bonus != 0) break;
    }
  }
  const int bonus = entry->bonus;

  const RGMagicSpecial* type = source.Take("Weapon Type Determination");
  if (!type) return false;
  const char* weaponTable = WeaponTableName(type->kind);
  if (!weaponTable) return false;
  const RGMagicSpecial* weapon = source.Take(weaponTable);
  if (!weapon) return false;
  const int mighty = type->kind == kMagicCommonRanged ? weapon->bonus : 0;
  item.objectName = weapon->objectName;
  item.kind = type->kind;  // the weapon kind of its type: common melee, uncommon or common ranged
  item.affects.Append(weapon->affects);
  level.Note(*weapon);
  item.bonus = bonus;
  level.arms = true;
  const int abilityType = AbilityTypeOfItem(item);
  if (!AddWeaponAbilities(source, abilityType, count, item, level)) return false;

  item.name = weapon->FormatName(false);
  item.SetMighty(mighty);
  item.objectName = weapon->objectName;
  item.affects.Append(weapon->affects);
  // The weapon's entry is priced as the rules list it, masterwork part included
  // (ammunition by the fifty); without a price the base object gives it.
  PriceMagicArms(source.Tables(), item, abilityType, weapon->cost > 0 ? weapon->cost : item.BaseObjectPrice());
  return true;
}

// A scroll of `spells` spells of the level and type entries: its name, kind, object,
// affects and price (the level entry's price is that of one spell).
void MakeScrollOf(const RGMagicSpecial& scrollLevel, const RGMagicSpecial& scrollType, int spells,
                  RGMagicItem& item, CasterLevel& level) {
  const std::string typeName = scrollType.FormatName(false);
  item.AddSpecial(typeName);
  item.name = FormatToString("%s %s Scroll of %d spells", scrollLevel.FormatName(false).c_str(), typeName.c_str(),
                             spells);
  item.kind = kMagicScroll;
  item.objectName = scrollLevel.objectName;
  item.affects.Append(scrollLevel.affects);
  item.cost = MulClamped(std::max(scrollLevel.cost, 0), spells);
  level.Note(scrollLevel);
  level.Note(scrollType);
}

// Category 5: the spell count is rolled by grade (1d3, 1d4, 1d6) or picked from 1 to 10.
bool MakeScroll(const EntrySource& source, int grade, RGMagicItem& item, CasterLevel& level) {
  const RGMagicSpecial* scrollLevel = source.Take("Scroll Levels");
  if (!scrollLevel) return false;
  const RGMagicSpecial* scrollType = source.Take("Scroll Types");
  if (!scrollType) return false;
  int spells = 0;
  if (source.Asks()) {
    // Over 1 to 10 the chosen position counted from 1 is the number itself.
    spells = PickNumber(1, 10, "Choose Number of Spells");
    if (spells < 0) return false;
  } else {
    spells = RollDice(1, grade <= kGradeMinor ? 3 : grade == kGradeMedium ? 4 : 6);
  }
  MakeScrollOf(*scrollLevel, *scrollType, spells, item, level);
  return true;
}

// The steps of RollItem after the category, shared by the dice and the guided choice.
bool MakeItemOfCategory(const EntrySource& source, int grade, int category, RGMagicItem& item) {
  CasterLevel level;
  bool made = true;
  if (category == kCatArmor) {
    made = MakeArmor(source, item, level);
  } else if (category == kCatWeapons) {
    made = MakeWeapon(source, item, level);
  } else if (category == kCatScrolls) {
    made = MakeScroll(source, grade, item, level);
  } else if (const SimpleCategory* simple = SimpleCategoryOf(category)) {
    const RGMagicSpecial* entry = source.Take(simple->table);
    made = entry != nullptr;
    if (entry) {
      TakeEntry(item, *entry, simple->kind, true);
      level.Note(*entry);
    }
  }
  if (!made) return false;
  item.casterLevel = level.Of(item);
  if (!item.name.empty() && item.name[0] == '+') ErrorMessage("+what? %s %d", item.name.c_str(), category);
  return true;
}

}  // namespace

int ChooseGrade() {
  RGStrings grades{"Minor Item", "Medium Item", "Major Item", "All"};
  return ChooseFromList(grades);
}

int ChooseFromList(const RGStrings& names) {
  int result = platform::Ui().InputBox(1003, names.Items, "Selection", kSelectionPrompt, false);
  int position = result - 10;
  return position >= 0 && position < names.Count() ? position : -1;
}

bool RGMagicTables::RollItem(int grade, RGMagicItem& item, int category) const {
  EntrySource dice(*this, grade, false);
  const RGMagicSpecials* table = FindTable(kRandomItemTable);
  if (!table) return false;
  const RGMagicSpecial* entry = dice.Take(*table);
  if (!entry) return false;
  // Up to 50 more rolls for a wanted category; the last entry is used whatever it is.
  for (int again = 0; category >= 0 && entry->kind != category && again < 50; ++again) {
    entry = dice.Take(*table);
    if (!entry) return false;
  }
  return MakeItemOfCategory(dice, grade, entry->kind, item);
}

bool RGMagicTables::ChooseItem(RGMagicItem& item) const {
  int grade = ChooseGrade();
  if (grade < 0) return false;
  EntrySource choice(*this, GradeColumn(grade), true);
  const RGMagicSpecial* entry = choice.Take(kRandomItemTable);
  if (!entry) return false;
  return MakeItemOfCategory(choice, grade, entry->kind, item);
}

bool RGMagicTables::PickItem(RGMagicItem& item) const {
  int grade = ChooseGrade();
  if (grade < 0) return false;
  EntrySource choice(*this, GradeColumn(grade), true);
  const RGMagicSpecial* entry = choice.Take(kRandomItemTable);
  if (!entry) return false;

  CasterLevel level;
  const int category = entry->kind;
  if (category == kCatArmor) {
    int shield = ChooseFromList(RGStrings{"Armor", "Shield"});
    if (shield < 0) return false;
    if (!TakeSpecific(choice, shield == 0 ? "Specific Armor" : "Specific Shield",
                      shield == 0 ? kMagicArmor : kMagicShield, item, level))
      return false;
  } else if (category == kCatWeapons) {
    if (!TakeSpecific(choice, "Specific Weapons", -1, item, level)) return false;
  } else if (category == kCatScrolls) {
    const RGMagicSpecial* scrollLevel = choice.Take("Scroll Levels");
    if (!scrollLevel) return false;
    const RGMagicSpecial* scrollType = choice.Take("Scroll Types");
    if (!scrollType) return false;
    RGStrings counts;
    for (int n = 1; n <= 8; ++n) counts.Add(FormatToString("%d %s", n, n == 1 ? "Spell" : "Spells"));
    const int spells = std::max(ChooseFromList(counts), 0) + 1;
    MakeScrollOf(*scrollLevel, *scrollType, spells, item, level);
  } else if (const SimpleCategory* simple = SimpleCategoryOf(category)) {
    const RGMagicSpecial* picked = choice.Take(simple->table);
    if (!picked) return false;
    TakeEntry(item, *picked, simple->kind, true);
    level.Note(*picked);
  } else {
    return false;  // a category without a list of its own
  }
  item.casterLevel = level.value;
  return true;
}

int RGMagicTables::ChooseSpecialAbility(RGMagicItem& item, int type, int objectIndex) const {
  int grade = ChooseGrade();
  if (grade < 0) return 0;
  const RGMagicSpecials* table = FindTable(SpecialAbilityTableName(type));
  if (!table) return 0;
  EntrySource choice(*this, GradeColumn(grade), true);
  // Offered: the abilities the item may take by the rules' words; a further roll is none.
  const RGMagicSpecial* ability = choice.Take(*table, [&](const RGMagicSpecial& entry) {
    return entry.rollAgain == 0 && MeetsAbilityCriteria(item, entry, objectIndex);
  });
  if (!ability || !AbilityFits(choice, item, *ability, type < 0 || type > 2 ? 3 : type)) return 0;
  item.AddSpecial(ability->FormatName(false));
  item.affects.Append(ability->affects);
  return 1;
}

void RGMagicTables::RemoveSpecialAbility(RGMagicItem& item, int position, int type) const {
  if (position < 0 || position >= item.specials.Count()) return;
  const auto at = item.specials.Items.begin() + position;
  const std::string name = *at;
  item.specials.Items.erase(at);
  const RGMagicSpecials* table = FindTable(SpecialAbilityTableName(type));
  const int entry = table ? table->IndexOfName(name) : -1;
  if (entry < 0) return;
  auto& held = item.affects.Items;
  for (const RGAffect& given : table->Entries[static_cast<std::size_t>(entry)].affects)
    if (const auto found = std::find(held.begin(), held.end(), given); found != held.end()) held.erase(found);
}

bool RGMagicTables::RollWeapon(int grade, RGMagicItem& item) const {
  const RGMagicSpecials* table = FindTable(kWeapons);
  if (!table) return false;
  const RGMagicSpecial* source = table->Roll(grade);

  // Rolls beyond the weights are made again, within the bound of every loop.
  int rolls = 0;
  auto next = [&]() -> const RGMagicSpecial* {
    while (++rolls <= kMaxMagicRolls)
      if (const RGMagicSpecial* e = table->Roll(grade)) return e;
    return nullptr;
  };

  // The bonus comes from a row that gives one; a specific weapon's row has none to
  // give an object already chosen, and a roll-again row adds an ability.
  int count = 0;
  const RGMagicSpecial* entry = nullptr;
  for (;;) {
    entry = next();
    if (!entry) return false;
    if (entry->bonus > 0) break;
    if (entry->rollAgain > 0) count = Grow(count, entry->rollAgain);
  }
  item.bonus = entry->bonus;
  if (item.GetObjectIndex() != -1) item.name = MagicObjectNameAt(item.GetObjectIndex());
  if (source) {
    // The entry's object replaces the base object only when it names one: an entry
    // without an object would otherwise strip the weapon of the base it was made for.
    if (MagicObjectIndex(source->objectName) != -1) item.objectName = source->objectName;
    item.affects.Append(source->affects);
  }

  const int type = AbilityTypeOfItem(item) == 1 ? 1 : 0;
  EntrySource dice(*this, grade, false);
  CasterLevel level;
  level.arms = true;
  if (!AddWeaponAbilities(dice, type, count, item, level)) return false;
  PriceMagicArms(*this, item, type, item.BaseObjectPrice());
  item.casterLevel = level.Of(item);
  return true;
}

bool RGMagicTables::RollArmor(int grade, RGMagicItem& item, bool shield) const {
  const RGMagicSpecials* table = FindTable(kArmorAndShields);
  if (!table) return false;
  // The bonus comes from a row of the item's own kind that gives one; a specific
  // item's row has none to give an object already chosen, and a roll-again row
  // adds an ability.
  const int kind = shield ? kMagicShield : kMagicArmor;
  int count = 0;
  const RGMagicSpecial* entry = nullptr;
  for (int rolls = 0;;) {
    if (++rolls > kMaxMagicRolls) return false;
    entry = table->Roll(grade);
    if (!entry) continue;
    if (entry->rollAgain > 0) count = Grow(count, entry->rollAgain);
    if (entry->kind == kind && entry->bonus > 0) break;
  }
  item.bonus = entry->bonus;
  item.kind = kind;

  EntrySource dice(*this, grade, false);
  CasterLevel level;
  level.arms = true;
  const int type = AbilityTypeOfKind(kind);
  if (!AddArmorAbilities(dice, type, count, item, level)) return false;
  PriceMagicArms(*this, item, type, item.BaseObjectPrice());
  item.casterLevel = level.Of(item);
  if (item.GetObjectIndex() != -1) item.name = MagicObjectNameAt(item.GetObjectIndex());
  return true;
}
