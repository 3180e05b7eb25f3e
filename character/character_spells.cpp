// Spellcasting on a character: spells per day with bonus spells, save DCs,
// school restrictions, which spells of a class list can be cast or still
// learned, the known spells and their grouping by spell level and class.
#include <algorithm>
#include <vector>

#include "character/character.h"
#include "generators/charts.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/int_range.h"
#include "editors/deities.h"
#include "rules/spell_chart_lookup.h"
#include "rules/vocabulary.h"

using platform::EqualsNoCase;

namespace {

// Null when no rules are loaded; otherwise whatever ClassAt gives for the index, which callers
// treat as "no such class" when null.
const class_data* ClassData(int classIndex) { return gConfigData ? gConfigData->ClassAt(classIndex) : nullptr; }

// The class's spells per day of a spell level at a caster level (counted from 1).
int TableSpellsPerDay(const class_data& data, int spellLevel, int casterLevel) {
  // Caster levels count from 1 but the table columns from 0, so caster level 3 reads column 2; a
  // caster level below 1 gives -1, the value every caller reads as "cannot cast this level at
  // all".
  return casterLevel < 1 ? -1 : data.SpellsPerDay(spellLevel, casterLevel - 1);
}

// Whether the class list holds the spell at exactly that level.
bool ListHoldsAtLevel(const class_data& data, std::string_view name, int spellLevel) {
  return std::any_of(data.Spells.begin(), data.Spells.end(), [&](const ClassSpellInfo& entry) {
    return entry.Level == spellLevel && EqualsNoCase(entry.SpellName, name);
  });
}

}  // namespace

// With a class given, this asks the caster level; with -1 it asks instead whether any class, at
// the character's levels in it, casts at that level of its table, so caster level adjustments from
// other sources play no part there.
bool character::CanCastSpells(int classIndex) {
  if (classIndex != -1) return GetCasterLevel(classIndex, false) > 0;
  for (int c = 0; gConfigData && c < gConfigData->ClassCount(); ++c) {
    const int levels = GetClassLevels(c);
    if (levels >= 1 && gConfigData->Classes[static_cast<std::size_t>(c)].CastsAtLevel(levels - 1)) return true;
  }
  return false;
}

// Returns -1 when the class has no entry for the level, and otherwise the table count, with bonus
// spells added on request. With bonus spells on, a score too low for the level turns any count
// into 0. For example, a table count of 2 at spell level 1 with a score of 14 gives 2 + 1 = 3.
int character::GetSpellsPerDay(int spellLevel, int classIndex, int casterLevel, bool withBonus) {
  classIndex = ResolveClass(classIndex);
  const class_data* data = ClassData(classIndex);
  if (!data) return -1;
  if (casterLevel == -1) casterLevel = GetCasterLevel(classIndex, false);
  const int base = TableSpellsPerDay(*data, spellLevel, casterLevel);
  const int stat = data->SpellStatIndex();
  // The table value stands as it is when bonus spells are not asked for, when the level is closed,
  // or when the class names no spell ability.
  if (!withBonus || base == -1 || stat < 0) return base;
  if (!SpellStatReaches(spellLevel, classIndex)) return 0;
  return AddClamped(base, GetBonusSpells(spellLevel, GetAbilityScore(stat, true)));
}

// A class with no spell ability always reaches; otherwise spell level 3, for instance, needs a
// score of 13 or more.
bool character::SpellStatReaches(int spellLevel, int classIndex) {
  const class_data* data = ClassData(ResolveClass(classIndex));
  const int stat = data ? data->SpellStatIndex() : -1;
  // Learning, preparing or casting a spell level takes a score of at least 10 plus that level.
  return stat < 0 || static_cast<long long>(GetAbilityScore(stat, true)) - 10 >= spellLevel;
}

// A score under 10 gives -1 and level 0 never gets a bonus spell. Here bonus spells are only added
// after SpellStatReaches, which already needs a score of at least 10, so that -1 never reaches the
// sum.
int character::GetBonusSpells(int spellLevel, int score) {
  if (score < 10) return -1;
  if (spellLevel <= 0) return 0;
  // One bonus spell of each level up to the ability modifier, and one more of a
  // level for every four points of modifier above it.
  const long long modifier = (static_cast<long long>(score) - 10) / 2;
  // Example: score 18 gives modifier 4, so levels 1 to 4 each get (4 - level) / 4 + 1 = 1; score
  // 26 gives modifier 8, so level 1 gets 7 / 4 + 1 = 2 and level 5 gets 1.
  if (modifier < spellLevel) return 0;
  return ClampToInt((modifier - spellLevel) / 4 + 1);
}

// When the class resolves to -1 the DC is 0. Otherwise it is 10 plus the spell level plus the
// class's spell ability bonus, clamped to int: level 2 with a bonus of 3 gives 15.
int character::GetSpellSaveDC(int spellLevel, int classIndex) {
  classIndex = ResolveClass(classIndex);
  if (classIndex == -1) return 0;
  const class_data* data = ClassData(classIndex);
  const long long dc = 10LL + spellLevel;
  return data ? AddClamped(dc, data->SpellStatBonus(*this)) : ClampToInt(dc);
}

// True when any spell is known. With none known, true only when the character has a current class
// and some divine caster class has levels, since such a class casts from its whole list.
bool character::HasSpells() {
  if (!Spells.Empty()) return true;
  if (CurrentClass == -1 || !gConfigData) return false;
  for (int c = 0; c < gConfigData->ClassCount(); ++c)
    if (gConfigData->Classes[static_cast<std::size_t>(c)].IsDivineCaster() && GetClassLevels(c) > 0)
      return true;
  return false;
}

bool character::IsSpellSchoolAllowed(std::string_view spell) {
  // Without any barred school affect, every spell is allowed.
  if (SumAffects(kAffectSchoolBarred, "Any") <= 0 || !gConfigData) return true;
  const bool anyAdded = SumAffects(kAffectSchoolAdded, "Any") > 0;
  const SpellChartLookup charts;
  for (const RGSpellGroup& group : gConfigData->SpellGroups) {
    if (TotalAffectsFor(group.Name, kAffectSchoolBarred) < 1) continue;
    // When some school is added back, a barred group that is also added is skipped, so its spells
    // stay allowed.
    if (anyAdded && TotalAffectsFor(group.Name, kAffectSchoolAdded) > 0) continue;
    if (charts.IsSpellInGroup(spell, group.Name)) return false;
  }
  return true;
}

bool character::IsSpellOfOpposedAlignment(std::string_view spell) {
  // Both the character's alignment and its deity's (-1 without a deity) add the descriptors they
  // oppose, so a good character with a lawful deity collects Evil and Chaotic.
  std::vector<std::string_view> opposed;
  const RGDeity* deity = Deity.get();
  for (const int alignment : {Alignment, deity ? deity->Alignment : -1}) {
    if (IsGoodAlignment(alignment)) opposed.push_back("Evil");
    if (IsEvilAlignment(alignment)) opposed.push_back("Good");
    if (IsLawfulAlignment(alignment)) opposed.push_back("Chaotic");
    if (IsChaoticAlignment(alignment)) opposed.push_back("Lawful");
  }
  return SpellChartLookup().HasSpellDescriptor(spell, opposed);
}

// Only the table is asked, without bonus spells, so a level whose table gives 0 still passes; only
// -1 closes it. The school check comes last.
bool character::CanCastSpell(const ClassSpellInfo* entry, int classIndex) {
  if (!entry || entry->Level == -1) return false;
  if (GetSpellsPerDay(entry->Level, classIndex, -1, false) == -1) return false;
  return IsSpellSchoolAllowed(entry->SpellName);
}

bool character::CanCastSpellPick(const SpellData& spell) {
  // The pick is wrapped in a temporary list entry so that the same test serves known spells and
  // class list entries.
  const ClassSpellInfo entry{spell.SpellName, spell.SpellLevel};
  return CanCastSpell(&entry, spell.ClassIndex);
}

bool character::IsOnClassSpellList(int position, int classIndex) {
  const class_data* data = ClassData(ResolveClass(classIndex));
  // A position outside the class list, or an unknown class, is never castable.
  if (!data || position < 0 || position >= data->Spells.Count()) return false;
  return CanCastSpell(&data->Spells.Items[static_cast<std::size_t>(position)], classIndex);
}

// Checks run from cheapest to the count of known spells. A negative known-spells limit means no
// cap, while a limit of 0 blocks learning at that level.
bool character::CanLearnSpell(const ClassSpellInfo* entry, int classIndex) {
  if (!entry || entry->Level == -1 || !IsSpellSchoolAllowed(entry->SpellName)) return false;
  classIndex = ResolveClass(classIndex);
  const class_data* data = ClassData(classIndex);
  if (!data || (data->IsDivineCaster() && IsSpellOfOpposedAlignment(entry->SpellName))) return false;
  const int known = CountKnownAtLevel(classIndex, entry->Level);
  const int casterLevel = GetCasterLevel(classIndex, false);
  if (casterLevel < 1 || !SpellStatReaches(entry->Level, classIndex)) return false;
  const int limit = data->SpellsKnown(entry->Level, casterLevel - 1);
  if (limit >= 0 && known >= limit) return false;
  return TableSpellsPerDay(*data, entry->Level, casterLevel) != -1;
}

// Returns what may still be learned at the level. A limit of 0 or below (none, or no cap) gives
// -1, and a character already past the limit gets a negative number.
int character::GetSpellsKnownLeft(int classIndex, int spellLevel) {
  classIndex = ResolveClass(classIndex);
  const class_data* data = ClassData(classIndex);
  if (!data) return -1;
  const int casterLevel = GetCasterLevel(classIndex, false);
  if (casterLevel < 1) return -1;
  const int limit = data->SpellsKnown(spellLevel, casterLevel - 1);
  return limit > 0 ? limit - CountKnownAtLevel(classIndex, spellLevel) : -1;
}

// Unlike GetSpellsKnownLeft, never negative: it counts only spells beyond a real limit, and 0 when
// there is no cap.
int character::GetSpellsKnownOver(int classIndex, int spellLevel) {
  classIndex = ResolveClass(classIndex);
  const class_data* data = ClassData(classIndex);
  if (!data) return 0;
  const int casterLevel = GetCasterLevel(classIndex, false);
  if (casterLevel < 1) return 0;
  const int limit = data->SpellsKnown(spellLevel, casterLevel - 1);
  if (limit < 0) return 0;
  return std::max(0, CountKnownAtLevel(classIndex, spellLevel) - limit);
}

bool character::CanLearnSpellNamed(std::string_view name, int classIndex, int casterLevel) {
  classIndex = ResolveClass(classIndex);
  const class_data* data = ClassData(classIndex);
  if (!data) return false;
  if (casterLevel == -1) casterLevel = GetCasterLevel(classIndex, false);
  if (casterLevel < 1) return false;
  // Bonus spells count: a paladin whose table gives no first-level spell yet
  // casts the one its Wisdom adds.
  const int onList = data->Spells.Find(name);
  // A spell not on this class list skips the per-day test and is judged by the divine or
  // known-spell rule below.
  if (onList >= 0) {
    const int perDay =
        GetSpellsPerDay(data->Spells.Items[static_cast<std::size_t>(onList)].Level, classIndex, casterLevel, true);
    if (perDay == -1 || perDay == 0) return false;
  }
  // A divine caster draws on its whole list without learning spells, but for the
  // spells of an alignment opposed to its own or its deity's.
  if (data->IsDivineCaster()) return !IsSpellOfOpposedAlignment(name);
  // Any other caster must know the spell under this class, and the level it is known at must give
  // at least one spell a day with bonus spells.
  const int known = Spells.Find(name, classIndex);
  if (known < 0) return false;
  const int perDay = GetSpellsPerDay(Spells[static_cast<std::size_t>(known)].SpellLevel, classIndex, casterLevel, true);
  return perDay != -1 && perDay != 0;
}

// The current class always counts. Another class counts when a level taken in the current class,
// up to LastLevel, carries a feat that adds that class's spell list.
bool character::HasClass(int classIndex) {
  const class_data* data = ClassData(classIndex);
  if (!data) return false;
  if (classIndex == CurrentClass) return true;
  for (int level = 0; level <= LastLevel && level < ClassLevels.Count(); ++level)
    if (ClassLevels[static_cast<std::size_t>(level)].ClassIndex == CurrentClass &&
        SumFeatAffects(kAffectSpellList, data->Name, level, "Any") > 0)
      return true;
  return false;
}

int character::GetSpellLevel(std::string_view name, int classIndex) {
  classIndex = ResolveClass(classIndex);
  auto levelIn = [&](int c) {
    const class_data* data = ClassData(c);
    const int at = data ? data->Spells.Find(name) : -1;
    return at < 0 ? -1 : data->Spells.Items[static_cast<std::size_t>(at)].Level;
  };
  // The class's own list wins. Only for the current class are other held class lists searched, in
  // configuration order, the first match giving the level.
  const int own = levelIn(classIndex);
  if (own >= 0) return own;
  if (classIndex != CurrentClass || !gConfigData) return -1;
  for (int c = 0; c < gConfigData->ClassCount(); ++c) {
    if (c == classIndex || !HasClass(c)) continue;
    const int level = levelIn(c);
    if (level >= 0) return level;
  }
  return -1;
}

// No duplicate check is made: adding a spell twice stores it twice.
void character::AddSpell(std::string_view name, int spellLevel, int classIndex) {
  classIndex = ResolveClass(classIndex);
  if (!ClassData(classIndex)) return;
  SpellData spell(classIndex);
  spell.SpellLevel = spellLevel;
  spell.SpellFlag = 0;
  spell.SpellName = name;
  Spells.Add(spell);
}

// Only the first match is removed, matched without regard to case, and spells kept by a class name
// the rules lack are never touched.
void character::RemoveSpell(std::string_view name, int classIndex) {
  classIndex = ResolveClass(classIndex);
  auto& items = Spells.Items;
  const auto at = std::find_if(items.begin(), items.end(), [&](const SpellData& spell) {
    return spell.ClassIndex == classIndex && spell.KeptClass.empty() && EqualsNoCase(spell.SpellName, name);
  });
  if (at != items.end()) items.erase(at);
}

void character::RemoveInvalidSpells() {
  // Whether a spell can be cast does not depend on the other known spells, so
  // one pass leaves nothing that a second pass would remove. A spell of a class
  // the loaded rules lack is kept by the class's name.
  std::erase_if(Spells.Items,
                [&](const SpellData& spell) { return spell.KeptClass.empty() && !CanCastSpellPick(spell); });
}

// Trimming runs from the end of the known list, so the most recently stored spells go first: 2
// over at a level drops the last two of that class whose list level matches.
void character::ForgetSpellsBeyondKnown() {
  if (!gConfigData) return;
  for (int c = 0; c < gConfigData->ClassCount(); ++c) {
    const class_data* data = ClassData(c);
    if (!data) continue;
    for (int level = 0; level < kSpellLevels; ++level) {
      int over = GetSpellsKnownOver(c, level);
      auto& items = Spells.Items;
      for (std::size_t i = items.size(); over > 0 && i-- > 0;) {
        if (items[i].ClassIndex != c || !ListHoldsAtLevel(*data, items[i].SpellName, level)) continue;
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
        --over;
      }
    }
  }
}

// A class index of -1 counts every known spell.
int character::CountSpells(int classIndex) const {
  return static_cast<int>(std::count_if(Spells.begin(), Spells.end(), [&](const SpellData& spell) {
    return classIndex == -1 || spell.ClassIndex == classIndex;
  }));
}

// A spell counts at the level its class list gives, not the level stored with it, so a known spell
// missing from the list counts at no level.
int character::CountKnownAtLevel(int classIndex, int spellLevel) const {
  classIndex = ResolveClass(classIndex);
  const class_data* data = ClassData(classIndex);
  if (!data) return 0;
  return static_cast<int>(std::count_if(Spells.begin(), Spells.end(), [&](const SpellData& spell) {
    return spell.ClassIndex == classIndex && ListHoldsAtLevel(*data, spell.SpellName, spellLevel);
  }));
}

// Entries are appended without clearing, so callers build only into an empty list. The order is
// spell level, then class in configuration order, with all domain spells of a level after every
// class's spells. Returns whether anything was added.
bool character::BuildSpellSorts() {
  if (!gConfigData) return false;
  const int classes = gConfigData->ClassCount();
  std::vector<int> casterLevels(static_cast<std::size_t>(classes));
  for (int c = 0; c < classes; ++c) casterLevels[static_cast<std::size_t>(c)] = GetCasterLevel(c, false);
  const std::vector<DomainSpell> domainSpells = GetDomainSpells();
  bool added = false;
  for (int spellLevel = 0; spellLevel < kSpellLevels; ++spellLevel) {
    for (int c = 0; c < classes; ++c) {
      const int casterLevel = casterLevels[static_cast<std::size_t>(c)];
      if (casterLevel < 1) continue;
      for (const ClassSpellInfo& entry : gConfigData->Classes[static_cast<std::size_t>(c)].Spells)
        if (entry.Level == spellLevel && CanLearnSpellNamed(entry.SpellName, c, casterLevel)) {
          SpellSorts.Add({entry.SpellName, c, spellLevel, {}, {}});
          added = true;
        }
    }
    // The domain spells follow the class spells of their level.
    for (const DomainSpell& spell : domainSpells)
      if (spell.level == spellLevel) {
        SpellSorts.Add({spell.name, spell.classIndex, spellLevel, spell.domain, {}});
        added = true;
      }
  }
  return added;
}

bool character::HasSpellSorts() const { return !SpellSorts.Empty(); }

void character::ClearSpellSorts() { SpellSorts.Clear(); }

// The build is lazy. A character with nothing to list rebuilds on every call, since the list stays
// empty.
int character::GetSpellSortCount() {
  if (SpellSorts.Empty()) BuildSpellSorts();
  return SpellSorts.Count();
}

// Returns false for a line outside the list; otherwise the line is the class abbreviation, the
// spell level, a space, then the name, which the long form replaces with the chart summary.
bool character::GetSpellText(int line, std::string& out, bool longForm) {
  if (SpellSorts.Empty()) BuildSpellSorts();
  if (line < 0 || line >= SpellSorts.Count()) return false;
  const RGSpellSort& sort = SpellSorts[static_cast<std::size_t>(line)];
  const class_data* data = ClassData(sort.ClassIndex);
  std::string name = sort.SpellName;
  if (longForm) SpellChartLookup().GetSpellSummary(name, sort.SpellName);
  // A domain spell is marked right after its name, before the summary.
  if (!sort.Domain.empty()) name.replace(0, sort.SpellName.size(), DomainSpellLabel(sort.SpellName, sort.Domain));
  // An unknown class leaves only the level, for example "1 Bless".
  out = (data ? data->Abbreviation : std::string()) + std::to_string(sort.SpellLevel) + " " + name;
  return true;
}

// The first class in configuration order with a caster level that lists the spell and gets at
// least one a day with bonus spells decides; a divine class needs no more, any other must be able
// to use it.
bool character::CanCastNamedSpell(std::string_view name) {
  for (int c = 0; gConfigData && c < gConfigData->ClassCount(); ++c) {
    const int casterLevel = GetCasterLevel(c, false);
    if (casterLevel < 1) continue;
    const class_data& data = gConfigData->Classes[static_cast<std::size_t>(c)];
    const int at = data.Spells.Find(name);
    if (at < 0) continue;
    if (GetSpellsPerDay(data.Spells.Items[static_cast<std::size_t>(at)].Level, c, casterLevel, true) <= 0) continue;
    if (data.IsDivineCaster() || CanLearnSpellNamed(name, c, casterLevel)) return true;
  }
  return false;
}

// Counts the rows of the chart named "Spell Chart" whose first cell names a castable spell of the
// group; a missing chart gives 0 and empty rows are skipped.
int character::CountCastableSpellsInGroup(std::string_view group) {
  const SpellChartLookup charts;
  const RGChart* chart = charts.FindSpellChart("Spell Chart");
  if (!chart) return 0;
  int count = 0;
  for (const RGStrings& row : chart->Rows) {
    if (row.Empty()) continue;
    if (CanCastNamedSpell(row[0]) && charts.IsSpellInGroup(row[0], group)) ++count;
  }
  return count;
}

int character::GetDomainSpellSlots(int spellLevel, int classIndex) {
  // The class tables hold the spells of the class alone; the class that gives
  // domains adds one slot to each level from the first that it reaches.
  classIndex = ResolveClass(classIndex);
  const class_data* data = ClassData(classIndex);
  // Only levels 1 and up within the spell levels, for a divine class that can pick domains and has
  // a table entry at the level, can get a slot.
  if (spellLevel < 1 || spellLevel >= kSpellLevels || !data || !data->IsDivineCaster() ||
      !CanPickDomains() || GetSpellsPerDay(spellLevel, classIndex, -1, false) < 0)
    return 0;
  const int levels = GetClassLevels(classIndex);
  for (const RGClassFeature& feature : data->Features)
    if (std::max(feature.Level, 1) <= levels && feature.Affects.IndexOfType(kAffectDomainPick) >= 0) return 1;
  return 0;
}

int character::DomainCasterClass(int spellLevel) {
  // The divine class that gives the domains casts their spells.
  if (!gConfigData) return -1;
  // The first class in configuration order with a domain slot at that level casts the domain
  // spells of it; -1 when none has.
  for (int c = 0; c < gConfigData->ClassCount(); ++c)
    if (GetDomainSpellSlots(spellLevel, c) > 0) return c;
  return -1;
}

std::vector<DomainSpell> character::GetDomainSpells() {
  std::vector<DomainSpell> spells;
  if (!gConfigData || !CanPickDomains()) return spells;
  // Picks whose domain is not in the loaded rules are skipped, and each domain spell goes to the
  // caster class of its own level, so spells of levels with no domain slot are dropped.
  for (const RGDomainPick& pick : DomainPicks) {
    const RGDomain* domain = pick.GetDomain();
    if (!domain) continue;
    for (const ClassSpellInfo& entry : domain->Spells) {
      const int caster = DomainCasterClass(entry.Level);
      if (caster >= 0) spells.push_back({entry.SpellName, entry.Level, domain->Name, caster});
    }
  }
  return spells;
}

// For example, spell "Bless" and domain "War" give "Bless (War domain)".
std::string DomainSpellLabel(std::string_view spell, std::string_view domain) {
  return std::string(spell) + " (" + std::string(domain) + " domain)";
}

int character::GetSchoolSpellSlots(int spellLevel, int classIndex) {
  // A specialist prepares one more spell of the school at each level it casts:
  // the "School: Bonus" of the feats and features its class gave it.
  classIndex = ResolveClass(classIndex);
  // No slot is given for a level the class cannot cast at all with bonus spells.
  if (!ClassData(classIndex) || GetSpellsPerDay(spellLevel, classIndex, -1, true) <= 0) return 0;
  long long slots = 0;
  for (const FeatPickedData& pick : FeatsPicked) {
    // Virtual picks and picks of other classes add nothing; for a real pick, both its own affects
    // and those of its feat definition are summed.
    if (pick.ClassIndex != classIndex || pick.PickKind == kPickVirtual) continue;
    slots += pick.Affects.SumTypeToLevel(kAffectSchoolBonus, kLevelSlots);
    if (const FeatData* feat = pick.GetFeatData()) slots += feat->Affects.SumTypeToLevel(kAffectSchoolBonus, kLevelSlots);
  }
  for (const RGClassFeature& feature : ClassFeatures)
    if (feature.Source == kFeatureFromClass && feature.ClassIndex == classIndex)
      slots += feature.Affects.SumTypeToLevel(kAffectSchoolBonus, kLevelSlots);
  // The sum is clamped to int and never below 0.
  return std::max(ClampToInt(slots), 0);
}

// Empty for a closed level; otherwise the count with bonus spells, followed by "+" and the domain
// and school slots when there are any: 3 a day with one domain slot gives "3+1".
std::string character::GetSpellsPerDayText(int spellLevel, int classIndex) {
  const int perDay = GetSpellsPerDay(spellLevel, classIndex, -1, true);
  if (perDay < 0) return {};
  const long long extra =
      static_cast<long long>(GetDomainSpellSlots(spellLevel, classIndex)) + GetSchoolSpellSlots(spellLevel, classIndex);
  return std::to_string(perDay) + (extra > 0 ? "+" + std::to_string(extra) : std::string());
}

// Closed levels are skipped and the rest are joined with '/', giving for example "4/3+1/2+1".
std::string character::GetSpellCountText(int classIndex) {
  std::string joined;
  for (int level = 0; level < kSpellLevels; ++level) {
    const std::string perDay = GetSpellsPerDayText(level, classIndex);
    if (perDay.empty()) continue;
    if (!joined.empty()) joined += '/';
    joined += perDay;
  }
  return joined;
}
