#pragma once
// Lookups on the configuration's spell charts: the chart named "Spell Chart"
// has one row per spell (its name in the first cell), named columns such as
// "Range" or "Duration", and a third cell listing the spell's level per class
// ("Sor/Wiz 3, Clr 4").
#include <filesystem>
#include <span>
#include <ostream>
#include <string>
#include <string_view>

#include "rules/rg_strings.h"

class RGChart;
class character;

class SpellChartLookup {
 public:
  // Empties the list and fills it with the first cell of every row of the named
  // spell chart; false when there is no such chart.
  bool ListSpellNames(RGStrings& list, std::string_view chartName) const;
  // True when the group text occurs in the spell's "Group" cell, ignoring case.
  bool IsSpellInGroup(std::string_view spell, std::string_view group) const;
  // True when the bracketed list of the spell's "Group" cell names one of the
  // descriptors ("Evil" of "Abjuration [Evil]", "Necromancy [Death, Evil]").
  bool HasSpellDescriptor(std::string_view spell, std::span<const std::string_view> descriptors) const;
  // "<spell> R: <range> D: <duration> (<brief>)" for the columns the chart has.
  bool GetSpellSummary(std::string& out, std::string_view spell) const;
  // The spell's description in RTF; writes nothing for an unknown spell.
  bool WriteSpellRtf(std::ostream& out, std::string_view spell) const;
  // The spell's level for the class (name or abbreviation as the cell writes
  // it); -1 when the class is not listed or the spell is unknown.
  int GetSpellLevel(std::string_view classText, std::string_view spell) const;

  // Puts the spell into the class (named or abbreviated) at the level; a spell
  // already listed at another level is moved there, with a message.
  void SetClassSpellLevel(std::string_view spell, std::string_view classText, int level) const;
  // Brings every class's spell list in line with the levels of "Spell Chart";
  // with the flag, spells the chart does not describe leave the lists.
  void ReconcileSpellLevels(bool removeUnlisted) const;

  // The character's spells in one paragraph per spell level and class, headed
  // "Spells: " (character_spell_lines.cpp). FormatSpellLine leaves the text as
  // it was for a character without a caster level.
  void WriteSpellLine(std::ostream& out, character& who) const;
  void FormatSpellLine(std::string& out, character& who) const;
  // Every spell of the character described, by spell level and class; the
  // export wraps it in a whole RTF document and is false when it cannot be saved.
  void WriteSpellSheet(std::ostream& out, character& who) const;
  bool ExportSpellSheet(const std::filesystem::path& path, character& who) const;

  const RGChart* FindSpellChart(std::string_view name) const;
  // The first spell chart that has a row for the spell.
  const RGChart* FindChartWithSpell(std::string_view spell) const;
};
