// The RTF description of a class: title, kind, hit die, requirements, class
// skills, and its level and spells-per-day charts.
#include <algorithm>
#include <sstream>

#include "generators/charts.h"
#include "rules/class_data.h"
#include "rules/config_data.h"
#include "rules/rtf.h"
#include "rules/text_utils.h"

namespace {

// The chart shows one row per level up to the class's highest level.
int ChartLevels(int maxLevel) { return maxLevel >= 1 ? std::min(maxLevel, kMostChartLevels) : kClassLevels; }

// Turns a 1-based chart level into a 0-based table index, capped at the last stored level: level 1
// gives 0, and every chart row past kClassLevels repeats the last stored level's values.
int LevelIndex(int level) { return std::min(level - 1, kClassLevels - 1); }

// "(Ability)" of the skill shown under that name, "(None)" when there is none.
std::string KeyAbilityOf(const std::string& skillText) {
  // Without a loaded configuration no skill or ability can be looked up, so the text falls back as
  // for an unknown skill.
  if (!gConfigData) return "(None)";
  const int skill = gConfigData->FindSkill(skillText);
  if (skill < 0) return "(None)";
  const int ability = gConfigData->Skills[static_cast<std::size_t>(skill)].KeyAbility;
  // A skill's key ability may be -1 or lie outside the stat names, so it is range-checked before
  // indexing StatNames.
  if (ability < 0 || ability >= gConfigData->StatNames.Count()) return "(None)";
  return "(" + gConfigData->StatNames[static_cast<std::size_t>(ability)] + ")";
}

}  // namespace

void class_data::WriteRtfDescription(std::ostream& out) const {
  // Sets the tab stops, turns on underline and bold for the "Name (Abbreviation)" title, then
  // turns both off again; every user text goes through RtfEscape.
  out << "\\pard\\tx720\\tx10992\\tx11908\\tx12824\\tx13740\\tx14656   \\ul\\b\\fs20\\par " << RtfEscape(Name) << " ("
      << RtfEscape(Abbreviation) << ")"
      << "\\ulnone\\b0\\par" << '\n';
  // Kind 1 and kind 2 each add a line; any other kind adds none.
  if (Kind == 1) out << "NPC Class \\par" << '\n';
  if (Kind == 2) out << "Prestige Class \\par" << '\n';
  out << "Hit Die: d" << HitDie << " \\par" << '\n';

  if (!Requirements.Empty()) {
    out << "Requirements: \\par" << '\n';
    for (const auto& requirement : Requirements)
      out << RtfEscape(DescribeRequirement(requirement, RequirementDescriptionStyle::ClassOrFeat)) << " \\par" << '\n';
  }

  // A class with no listed skills gets a fixed sentence instead of a list.
  if (ClassSkills.Empty()) {
    out << "Class Skills: The " << RtfEscape(Name)
        << " can choose any ten skills to be class skills. One or two of these skills can be skills exclusive to "
           "some other class. \\par"
        << '\n';
  } else {
    out << "Class Skills: The " << RtfEscape(Name) << "'s class skills (and the key ability for each skill) are ";
    bool first = true;
    for (const auto& entry : ClassSkills) {
      if (!first) out << ", ";
      // The key ability suffix is joined to the name before escaping, so "Climb" with Strength
      // prints as "Climb(Strength)".
      out << RtfEscape(entry.Name + KeyAbilityOf(entry.Name));
      first = false;
    }
    out << ". \\par" << '\n';
  }

  const int levels = ChartLevels(MaxLevel);
  RGChart table;
  table.Name = "Table: The " + Name;
  // Five narrow numeric columns and one wide "Special" column; each is created with "--" and the
  // given width.
  for (const char* column : {"Lev", "BAB", "Fort", "Refl", "Will"}) table.AddColumn(column, "--", 0, 500);
  table.AddColumn("Special", "--", 0, 4500);
  for (int level = 1; level <= levels; ++level) {
    const int index = LevelIndex(level);
    RGStrings cells;
    cells.Add(FormatToString(" %d", level));
    cells.Add(FormatToString("+%d", BaseAttackAt(index)));
    for (int row = 1; row <= 3; ++row) cells.Add(FormatToString("+%d", ProgressionAt(index, row)));
    std::string special;
    for (const RGClassFeature& feature : Features) {
      // Features with level 0 or below count as level 1, so they appear on the first row rather
      // than nowhere.
      if (std::max(feature.Level, 1) != level) continue;
      if (!special.empty()) special += ", ";
      special += feature.Name;
    }
    cells.Add(special.empty() ? "--" : special);
    table.AddRow(cells);
  }
  table.WriteRtf(out);

  // The spells-per-day chart is written only for a class that has a spell list, and it uses the
  // same rows as the level chart.
  if (!Spells.Empty()) {
    RGChart spells;
    spells.Name = "Spells Per Day";
    spells.AddColumn("Level", "--", 0, 750);
    for (int spellLevel = 0; spellLevel < kSpellLevels; ++spellLevel)
      spells.AddColumn(FormatToString("Lv%d", spellLevel), "--", 0, 500);
    for (int level = 1; level <= levels; ++level) {
      RGStrings cells;
      cells.Add(FormatToString(" %d", level));
      for (int spellLevel = 0; spellLevel < kSpellLevels; ++spellLevel) {
        const int perDay = SpellsPerDay(spellLevel, LevelIndex(level));
        // A per-day value of -1 is shown as "--"; any other value, 0 included, is printed as a
        // number.
        cells.Add(perDay == -1 ? std::string("--") : FormatToString("%d", perDay));
      }
      spells.AddRow(cells);
    }
    spells.WriteRtf(out);
  }

  if (!Notes.Empty()) {
    // The notes walk keeps work marks on the notes it prints: it runs on a copy.
    RGDungeonNotes notes = Notes;
    notes.WriteRtf(out, "", false, 0);
  }
}

// Builds the whole document in memory (header, description, trailer) and hands it to
// SaveRtfDocument in one piece; the result is whatever that save returns.
bool class_data::ExportRtfDescription(const std::filesystem::path& path) const {
  std::ostringstream rtf;
  WriteRtfHeader(rtf);
  WriteRtfDescription(rtf);
  WriteRtfTrailer(rtf);
  return SaveRtfDocument(path, rtf.str());
}
