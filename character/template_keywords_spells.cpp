// Keyword values of spellcasting: the spell line, spells per day with their
// save DCs, and the character's spell list.
#include <string>
#include <vector>

#include "character/character.h"
#include "character/template_keywords.h"
#include "rules/config_data.h"
#include "rules/spell_chart_lookup.h"

namespace {

// The classes with a caster level of 1 or more, in configuration order.
std::vector<int> CastingClasses(character& c) {
  std::vector<int> classes;
  for (int i = 0; i < gConfigData->ClassCount(); ++i)
    if (c.GetCasterLevel(i, false) >= 1) classes.push_back(i);
  return classes;
}

// "Wizard (Lv 3): 4 (DC 13) , 3 (DC 14) -- -- ..." for one class, then the text.
std::string DailySpellsLine(character& c, int classIndex, const std::string& tail) {
  // The table is read at the class level; a ranger or paladin casts at half of it.
  const int casterLevel = c.GetCasterLevel(classIndex, true);
  std::string line = gConfigData->ClassAt(classIndex)->Name + " (Lv " + std::to_string(casterLevel) + "): ";
  for (int level = 0; level < kSpellLevels; ++level) {
    const std::string perDay = c.GetSpellsPerDayText(level, classIndex);
    if (perDay.empty()) {
      line += "-- ";
      continue;
    }
    if (level > 0) line += ", ";
    line += perDay + " (DC " + std::to_string(c.GetSpellSaveDC(level, classIndex)) + ") ";
  }
  return line + tail;
}

}  // namespace

bool EvaluateSpellKeyword(character& c, int keyword, const KeywordArguments& args, std::string& value) {
  const int n = args.position;
  switch (keyword) {
    case kKwSpellInfo:
      // Without a spellcasting class nothing is written and the value stays as it was.
      SpellChartLookup().FormatSpellLine(value, c);
      return true;
    case kKwDailySpells: {
      const std::vector<int> classes = CastingClasses(c);
      value.clear();
      if (n < 0) {
        for (int i : classes) value += DailySpellsLine(c, i, args.text);
      } else if (n < static_cast<int>(classes.size())) {
        value = DailySpellsLine(c, classes[static_cast<std::size_t>(n)], args.text);
      }
      return true;
    }
    case kKwSpellsDaily:
    case kKwSpellDC: {
      value.clear();
      const std::vector<int> classes = CastingClasses(c);
      const int m = args.second;
      if (n < 0 || m < 0 || n >= static_cast<int>(classes.size())) return true;
      const int classIndex = classes[static_cast<std::size_t>(n)];
      const std::string perDay = c.GetSpellsPerDayText(m, classIndex);
      if (perDay.empty()) {
        value = "--";
      } else {
        value = keyword == kKwSpellsDaily ? perDay : std::to_string(c.GetSpellSaveDC(m, classIndex));
      }
      return true;
    }
    case kKwSpellData: {
      value.clear();
      std::string line;
      if (n >= 0) {
        if (n <= c.CountSpells(c.CurrentClass) && c.GetSpellText(n, line, false)) value = line;
        return true;
      }
      const int lines = c.GetSpellSortCount();
      for (int i = 0; i < lines && c.GetSpellText(i, line, false); ++i) {
        value += line;
        if (!args.text.empty()) value += args.text + "\n";
      }
      return true;
    }
    default: return false;
  }
}
