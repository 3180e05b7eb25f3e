// The spells a built character learns in its spellcasting classes: up to the
// spells-known table where the class has one, a spellbook level by level for an
// arcane class without one, and none for a divine class, which draws on its
// whole list.
#include <algorithm>
#include <string>
#include <vector>

#include "character/character.h"
#include "rules/config_data.h"
#include "rules/dice.h"
#include "rules/int_range.h"

namespace {

constexpr int kArcaneSpellKind = 1;
// A new spellbook holds this many first-level spells plus the Intelligence modifier.
constexpr int kFirstSpellbookSpells = 3;
// Spells added to the spellbook at every later level of the class.
constexpr int kSpellsPerLaterLevel = 2;

bool HasSpellsKnownTable(const class_data& data) {
  for (const auto& row : data.SpellsKnownTable)
    if (std::any_of(row.begin(), row.end(), [](int known) { return known >= 0; })) return true;
  return false;
}

}  // namespace

bool character::LearnRandomSpell(int classIndex, int spellLevel) {
  const class_data* data = gConfigData ? gConfigData->ClassAt(classIndex) : nullptr;
  if (!data) return false;
  std::vector<const ClassSpellInfo*> open;
  for (const ClassSpellInfo& entry : data->Spells)
    if (entry.Level == spellLevel && Spells.Find(entry.SpellName, classIndex) < 0 && IsSpellSchoolAllowed(entry.SpellName))
      open.push_back(&entry);
  if (open.empty()) return false;
  const int count = static_cast<int>(open.size());
  const ClassSpellInfo& chosen = *open[static_cast<std::size_t>(std::clamp(RollDice(1, count), 1, count) - 1)];
  // Whether the class casts the level and has room for it is the same for
  // every spell of the level: asked once, of the spell chosen.
  if (!CanLearnSpell(&chosen, classIndex)) return false;
  AddSpell(chosen.SpellName, chosen.Level, classIndex);
  return true;
}

int character::HighestLearnableSpellLevel(int classIndex) {
  const class_data* data = gConfigData ? gConfigData->ClassAt(classIndex) : nullptr;
  if (!data) return -1;
  const int casterLevel = GetCasterLevel(classIndex, false);
  for (int level = kSpellLevels - 1; level >= 0; --level)
    if (casterLevel >= 1 && data->SpellsPerDay(level, casterLevel - 1) >= 0 && SpellStatReaches(level, classIndex))
      return level;
  return -1;
}

// The spell stat's modifier at the level slot, without the increases of the
// levels after it up to the last one, and without an enhancement worn since.
int character::SpellStatModifierAtSlot(int classIndex, int slot, int last) {
  const class_data* data = gConfigData ? gConfigData->ClassAt(classIndex) : nullptr;
  const int stat = data ? data->SpellStatIndex() : -1;
  if (stat < 0) return 0;
  int later = 0;
  for (int after = slot + 1; after <= last && after < ClassLevels.Count(); ++after)
    later += ClassLevels[static_cast<std::size_t>(after)].AbilityRaised == stat;
  return GetLastingAbilityModifier(stat, later);
}

bool character::KeepsSpellbook(int classIndex) const {
  const class_data* data = gConfigData ? gConfigData->ClassAt(classIndex) : nullptr;
  return data && data->SpellKind == kArcaneSpellKind && !HasSpellsKnownTable(*data);
}

void character::LearnNewSpellbookSpells(int classIndex) {
  // One spell of the highest level now open, one of any level above the cantrips.
  const int highest = HighestLearnableSpellLevel(classIndex);
  if (highest < 1) return;
  for (int i = 0; i < kSpellsPerLaterLevel; ++i) {
    const int level = i == 0 ? highest : std::clamp(RollDice(1, highest), 1, highest);
    if (!LearnRandomSpell(classIndex, level)) {
      // That level's list is exhausted: another level takes the spell.
      for (int other = highest; other >= 1 && !LearnRandomSpell(classIndex, other); --other) {
      }
    }
  }
}

int character::GetSpellbookSpellsLeft(int classIndex) {
  classIndex = ResolveClass(classIndex);
  if (!KeepsSpellbook(classIndex)) return -1;
  const class_data& data = *gConfigData->ClassAt(classIndex);
  long long given = 0;
  int held = 0;
  for (int slot = 0; slot <= LastLevel && slot < ClassLevels.Count(); ++slot) {
    if (ClassLevels[static_cast<std::size_t>(slot)].ClassIndex != classIndex) continue;
    ++held;
    if (!data.CastsAtLevel(std::min(held, kClassLevels) - 1)) continue;
    const bool first = given == 0;
    given += first ? std::max(kFirstSpellbookSpells + SpellStatModifierAtSlot(classIndex, slot, LastLevel), 0)
                   : kSpellsPerLaterLevel;
  }
  // The cantrips come whole with the book; copied spells beyond these leave none to learn.
  long long learned = 0;
  for (const SpellData& spell : Spells)
    if (spell.ClassIndex == classIndex && spell.SpellLevel >= 1) ++learned;
  return ClampToInt(std::max(given - learned, 0LL));
}

void character::LearnProfessionSpells() {
  if (!gConfigData) return;
  // Learning a spell changes no affect.
  SharedTotals shared(*this);
  const int last = LastLevel;
  for (int c = 0; c < gConfigData->ClassCount(); ++c) {
    const class_data& data = gConfigData->Classes[static_cast<std::size_t>(c)];
    if (data.IsDivineCaster() || GetClassLevels(c) < 1) continue;
    if (HasSpellsKnownTable(data)) {
      // Known spells are what the table allows at the class's present level.
      for (int level = 0; level < kSpellLevels; ++level)
        while (LearnRandomSpell(c, level)) {
        }
      continue;
    }
    if (!KeepsSpellbook(c)) continue;
    // A spellbook grows with each level of the class, in spells of the levels
    // it could cast when it reached that level.
    int held = 0;
    for (int index = 0; index <= last; ++index) {
      if (ClassLevels[static_cast<std::size_t>(index)].ClassIndex != c) continue;
      LastLevel = index;
      if (GetCasterLevel(c, false) < 1) continue;
      if (++held == 1) {
        while (LearnRandomSpell(c, 0)) {
        }
        // The first spells follow the spell stat the first level had, before later increases.
        const int first = std::max(kFirstSpellbookSpells + SpellStatModifierAtSlot(c, index, last), 0);
        for (int i = 0; i < first; ++i) LearnRandomSpell(c, 1);
        continue;
      }
      LearnNewSpellbookSpells(c);
    }
    LastLevel = last;
  }
}
