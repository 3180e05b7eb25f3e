// The character's spells as the statblocks list them (one paragraph per spell
// level and class, the domain spells after the class's own) and as a spell
// sheet describing every spell from the charts.
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "character/character.h"
#include "rules/config_data.h"
#include "rules/int_range.h"
#include "rules/rtf.h"
#include "rules/spell_chart_lookup.h"
#include "rules/text_utils.h"
#include "rules/vocabulary.h"

namespace {

constexpr int kArcaneKind = 1;
constexpr int kDivineKind = 2;
constexpr int kLearnedArcaneKind = 3;
// Ability positions whose modifier sets the sheet's save DC, by spellcasting kind.

// One spell level of one class in the walk: the class's spells per day at its
// caster level (-1 none) and the spells of that level it can cast.
struct SpellPair {
  int spellLevel = 0;
  int classIndex = -1;
  const class_data* data = nullptr;
  int perDay = -1;
  std::string perDayText;  // with bonus spells and the domain slot
  std::vector<const ClassSpellInfo*> spells;
  std::vector<const DomainSpell*> domainSpells;  // after the class's own, as the sheets list them
};

// Spell level by spell level, class by class in configuration order: the
// classes in which the character has a caster level and whose table does not
// give 0 spells of that level. `firstCaster` runs once, before the first pair,
// when some class has a caster level.
void WalkSpellPairs(character& who, const std::function<void()>& firstCaster,
                    const std::function<void(const SpellPair&)>& visit) {
  if (!gConfigData) return;
  const int classes = gConfigData->ClassCount();
  std::vector<int> casterLevels(static_cast<std::size_t>(classes));
  bool anyCaster = false;
  for (int c = 0; c < classes; ++c) {
    casterLevels[static_cast<std::size_t>(c)] = who.GetCasterLevel(c, false);
    anyCaster = anyCaster || casterLevels[static_cast<std::size_t>(c)] >= 1;
  }
  if (!anyCaster) return;
  const std::vector<DomainSpell> domainSpells = who.GetDomainSpells();
  firstCaster();
  for (int level = 0; level < kSpellLevels; ++level)
    for (int c = 0; c < classes; ++c) {
      const int casterLevel = casterLevels[static_cast<std::size_t>(c)];
      if (casterLevel < 1) continue;
      SpellPair pair;
      pair.spellLevel = level;
      pair.classIndex = c;
      pair.data = &gConfigData->Classes[static_cast<std::size_t>(c)];
      // Bonus spells open a level whose table gives none but 0.
      pair.perDay = who.GetSpellsPerDay(level, c, casterLevel, true);
      if (pair.perDay == 0) continue;
      pair.perDayText = who.GetSpellsPerDayText(level, c);
      for (const ClassSpellInfo& entry : pair.data->Spells)
        if (entry.Level == level && who.CanLearnSpellNamed(entry.SpellName, c, -1)) pair.spells.push_back(&entry);
      for (const DomainSpell& spell : domainSpells)
        if (spell.level == level && spell.classIndex == c) pair.domainSpells.push_back(&spell);
      visit(pair);
    }
}

int SheetAbilityFor(int spellKind) {
  switch (spellKind) {
    case kArcaneKind: return kIntelligence;
    case kDivineKind: return kWisdom;
    case kLearnedArcaneKind: return kCharisma;
    default: return -1;
  }
}

}  // namespace

void SpellChartLookup::WriteSpellLine(std::ostream& out, character& who) const {
  WalkSpellPairs(
      who, [&] { out << "Spells: "; },
      [&](const SpellPair& pair) {
        if (pair.perDay >= 0)
          out << "\\b " << RtfEscape(pair.data->Abbreviation) << ' ' << pair.spellLevel << " \\b0 (Sv DC "
              << who.GetSpellSaveDC(pair.spellLevel, pair.classIndex) << ") ";
        std::vector<std::string> names;
        for (const ClassSpellInfo* spell : pair.spells) names.push_back(spell->SpellName);
        for (const DomainSpell* spell : pair.domainSpells)
          names.push_back(DomainSpellLabel(spell->name, spell->domain));
        out << RtfEscape(JoinNames(names)) << "\\par ";
      });
}

void SpellChartLookup::FormatSpellLine(std::string& out, character& who) const {
  std::ostringstream line;
  WriteSpellLine(line, who);
  if (!line.view().empty()) out = line.str();
}

void SpellChartLookup::WriteSpellSheet(std::ostream& out, character& who) const {
  WalkSpellPairs(
      who, [] {},
      [&](const SpellPair& pair) {
        if (pair.perDay >= 0) {
          const int ability = SheetAbilityFor(pair.data->SpellKind);
          const int modifier = ability < 0 ? 0 : who.GetAbilityModifier(ability, true);
          out << "\\b Level " << pair.spellLevel << ' ' << RtfEscape(pair.data->Name) << " Spells: " << pair.perDayText
              << " spells per day - Save DC " << AddClamped(10LL + pair.spellLevel, modifier) << ". \\b0\\par ";
        }
        for (const ClassSpellInfo* spell : pair.spells) WriteSpellRtf(out, spell->SpellName);
        for (const DomainSpell* spell : pair.domainSpells) WriteSpellRtf(out, spell->name);
      });
}

bool SpellChartLookup::ExportSpellSheet(const std::filesystem::path& path, character& who) const {
  std::ostringstream rtf;
  WriteRtfHeader(rtf);
  rtf << "\\b " << RtfEscape(who.Name) << " \\b0 \n \\par\\par \n";
  WriteSpellSheet(rtf, who);
  WriteRtfTrailer(rtf);
  return SaveRtfDocument(path, rtf.str());
}
