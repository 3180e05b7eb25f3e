/*
 * Answers spell questions from the configuration's spell charts: it finds a chart, lists its spell
 * names, tests a spell's group and bracketed descriptors, builds a one-line summary or an RTF
 * entry, and reads a class's spell level. Most queries use the chart named "Spell Chart". In that
 * chart, column 0 of a row is the spell and column 2 is a level cell such as "Sor/Wiz 3, Clr 4".
 * WalkLevelCell splits that cell for both GetSpellLevel and ReconcileSpellLevels.
 * ReconcileSpellLevels copies the levels into each class's spell list through SetClassSpellLevel.
 * Without a configuration or the chart, the methods return early.
 */
#include "rules/spell_chart_lookup.h"

#include <charconv>

#include "generators/charts.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/messages.h"
#include "rules/rtf.h"
#include "rules/text_utils.h"

namespace {

constexpr std::string_view kSpellChart = "Spell Chart";
// The level cell is found by position, not by column name, so it must stay the third cell of each
// row.
constexpr int kLevelCell = 2;

// The cell, or an empty text when the row does not hold it.
std::string_view CellOrEmpty(const RGChart& chart, int row, int column) {
  const std::string* cell = chart.GetCell(row, column);
  return cell ? std::string_view(*cell) : std::string_view();
}

// The named column's cell of the row; none when the chart lacks the column.
bool NamedCell(const RGChart& chart, int row, std::string_view column, std::string_view& cell) {
  // A missing column gives false. A present column with a short row gives true and an empty cell,
  // so callers still print that column's label.
  int c = chart.FindColumn(column);
  if (c < 0) return false;
  cell = CellOrEmpty(chart, row, c);
  return true;
}

// Walks the items of a level cell ("Sor/Wiz 3, Clr 4") from the left, giving
// each item's class part (blanks trimmed) and number to visit until it returns
// true. An item without a digit, or whose number cannot be read, is reported
// and passed over.
template <class Visit>
void WalkLevelCell(std::string_view cell, const std::string& spell, const char* noDigitMessage, Visit visit) {
  std::string_view rest = cell;
  while (true) {
    std::size_t comma = rest.find(',');
    std::string_view item = rest.substr(0, comma);
    // The class part is everything before the first digit. Because the number text starts with a
    // digit, from_chars fails only on a value too large for int, and any text after the digits is
    // ignored.
    std::size_t digit = item.find_first_of("0123456789");
    if (digit == std::string_view::npos) {
      ErrorMessage(noDigitMessage, spell.c_str());
    } else {
      std::string_view classPart = TrimBlanks(item.substr(0, digit));
      std::string_view numberText = item.substr(digit);
      int level = 0;
      auto [end, ec] = std::from_chars(numberText.data(), numberText.data() + numberText.size(), level);
      (void)end;
      if (ec != std::errc())
        ErrorMessage("No appropriate level in %s: %s", spell.c_str(), std::string(classPart).c_str());
      else if (visit(classPart, level))
        return;
    }
    // An empty cell or a trailing comma still produces one empty item, which is reported as having
    // no digit.
    if (comma == std::string_view::npos) return;
    rest = rest.substr(comma + 1);
  }
}

}  // namespace

const RGChart* SpellChartLookup::FindSpellChart(std::string_view name) const {
  if (!gConfigData) return nullptr;
  int i = gConfigData->SpellCharts.FindByName(name);
  return i < 0 ? nullptr : &gConfigData->SpellCharts[static_cast<std::size_t>(i)];
}

const RGChart* SpellChartLookup::FindChartWithSpell(std::string_view spell) const {
  if (!gConfigData) return nullptr;
  // Charts are searched in configuration order, so the first chart that lists the spell is
  // returned.
  for (const RGChart& chart : gConfigData->SpellCharts)
    if (chart.FindRow(spell) >= 0) return &chart;
  return nullptr;
}

bool SpellChartLookup::ListSpellNames(RGStrings& list, std::string_view chartName) const {
  const RGChart* chart = FindSpellChart(chartName);
  if (!chart) return false;
  list.Clear();
  // A row with no cells adds an empty name, so list positions stay aligned with chart row numbers.
  for (const RGStrings& row : chart->Rows) list.Add(row.Empty() ? std::string() : row[0]);
  return true;
}

bool SpellChartLookup::IsSpellInGroup(std::string_view spell, std::string_view group) const {
  const RGChart* chart = FindSpellChart(kSpellChart);
  if (!chart) return false;
  int column = chart->FindColumn("Group");
  int row = chart->FindRow(spell);
  if (column < 0 || row < 0) return false;
  return ContainsNoCase(group, CellOrEmpty(*chart, row, column));
}

bool SpellChartLookup::HasSpellDescriptor(std::string_view spell, std::span<const std::string_view> descriptors) const {
  if (descriptors.empty()) return false;
  const RGChart* chart = FindSpellChart(kSpellChart);
  if (!chart) return false;
  const int column = chart->FindColumn("Group");
  const int row = chart->FindRow(spell);
  if (column < 0 || row < 0) return false;
  std::string_view cell = CellOrEmpty(*chart, row, column);
  // Descriptors are read from the first bracketed part of the Group cell. For example, "Evocation
  // [Fire, Light]" gives "Fire, Light". The search for ']' starts at '[', so a ']' before it is
  // not taken as the end.
  const std::size_t open = cell.find('[');
  const std::size_t close = cell.find(']', open == std::string_view::npos ? 0 : open);
  if (open == std::string_view::npos || close == std::string_view::npos) return false;
  std::string_view list = cell.substr(open + 1, close - open - 1);
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    const std::string_view named = TrimBlanks(list.substr(0, comma));
    for (std::string_view descriptor : descriptors)
      if (platform::EqualsNoCase(named, descriptor)) return true;
    // The last item has no comma, so the list is emptied to end the loop.
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
  }
  return false;
}

bool SpellChartLookup::GetSpellSummary(std::string& out, std::string_view spell) const {
  const RGChart* chart = FindSpellChart(kSpellChart);
  if (!chart) return false;
  // The bare spell name is left in out even when the row is missing and false is returned.
  out = spell;
  int row = chart->FindRow(spell);
  if (row < 0) return false;
  std::string_view cell;
  // For example, Range "Long", Duration "Instantaneous" and Brief desc. "Fire burst" give
  // "Fireball R: Long D: Instantaneous (Fire burst)".
  if (NamedCell(*chart, row, "Range", cell)) (out += " R: ") += cell;
  if (NamedCell(*chart, row, "Duration", cell)) (out += " D: ") += cell;
  if (NamedCell(*chart, row, "Brief desc.", cell)) ((out += " (") += cell) += ")";
  return true;
}

bool SpellChartLookup::WriteSpellRtf(std::ostream& out, std::string_view spell) const {
  const RGChart* chart = FindSpellChart(kSpellChart);
  if (!chart) return false;
  int row = chart->FindRow(spell);
  if (row < 0) return false;

  struct Part {
    std::string_view column, before, after;
  };
  // Parts are written in this order. A column the chart lacks drops its labels too, while an empty
  // cell still prints them.
  static constexpr Part kParts[] = {
      {"Group", " \\i ", " \\i0 \n"},
      {"Range", "; Rng: ", "\n"},
      {"Target/Effect", " (", ")\n"},
      {"Duration", "; Dur: ", "\n"},
      {"Saving Throw", "; Sv: ", "\n"},
      {"Spell Resistance", "; SR: ", "\n"},
      {"Source", "; Source: ", "\n"},
      {"Brief desc.", " \\par\\i ", " \\i0\n"},
  };
  // The name and the cells are the chart's plain text: a brace or a backslash in
  // them must not end a group of the document or start a control word.
  out << "\\b " << RtfEscape(spell) << " \\b0 \n";
  std::string_view cell;
  for (const Part& part : kParts)
    if (NamedCell(*chart, row, part.column, cell)) out << part.before << RtfEscape(cell) << part.after;
  out << " \\par\\par \n";
  return true;
}

int SpellChartLookup::GetSpellLevel(std::string_view classText, std::string_view spell) const {
  if (classText.empty()) return -1;
  const RGChart* chart = FindSpellChart(kSpellChart);
  if (!chart) return -1;
  int row = chart->FindRow(spell);
  if (row < 0) return -1;

  int result = -1;
  WalkLevelCell(CellOrEmpty(*chart, row, kLevelCell), std::string(spell), "No level string found in %s",
                [&](std::string_view classPart, int level) {
                  // For "Sor/Wiz 3" the part before the slash is tried first, then the part after
                  // it. With classText "Wiz" the first part fails and the second gives 3. Names
                  // must match whole, so "Wiz" does not match "Wizard". Returning true stops the
                  // walk, so a class listed twice keeps its first level.
                  std::size_t slash = classPart.find('/');
                  if (slash != std::string_view::npos) {
                    if (platform::EqualsNoCase(classPart.substr(0, slash), classText)) result = level;
                    classPart = classPart.substr(slash + 1);
                  }
                  if (result < 0 && platform::EqualsNoCase(classPart, classText)) result = level;
                  return result >= 0;
                });
  return result;
}

void SpellChartLookup::SetClassSpellLevel(std::string_view spell, std::string_view classText, int level) const {
  class_data* data = gConfigData ? gConfigData->ClassByName(classText, true) : nullptr;
  if (!data) return;
  const int at = data->Spells.Find(spell);
  // A spell not yet in the class is added at the level. An existing entry is changed only when its
  // level differs, with a message naming the old and new levels.
  if (at < 0) {
    data->Spells.AddSpell(spell, level);
    return;
  }
  ClassSpellInfo& entry = data->Spells.Items[static_cast<std::size_t>(at)];
  if (entry.Level == level) return;
  ErrorMessage("%s spell %s changed from level %d to %d", std::string(classText).c_str(), std::string(spell).c_str(),
               entry.Level, level);
  entry.Level = level;
}

void SpellChartLookup::ReconcileSpellLevels(bool removeUnlisted) const {
  const RGChart* chart = FindSpellChart(kSpellChart);
  if (!chart) return;
  if (removeUnlisted) {
    // The configuration is marked changed first. Then every class loses each spell that no row of
    // the Spell Chart names.
    MarkConfigChanged(gConfigData);
    for (class_data& data : gConfigData->Classes)
      std::erase_if(data.Spells.Items, [&](const ClassSpellInfo& entry) { return chart->FindRow(entry.SpellName) < 0; });
  }
  for (const RGStrings& row : chart->Rows) {
    const std::string spell = row.Empty() ? std::string() : row[0];
    const std::string cell = row.Count() > kLevelCell ? row[kLevelCell] : std::string();
    // A row shorter than three cells gives an empty level cell, which is reported. The visitor
    // returns false so every item is applied: "Sor/Wiz 3" sets level 3 for both Sor and Wiz.
    WalkLevelCell(cell, spell, "No number string found in %s", [&](std::string_view classPart, int level) {
      std::size_t slash = classPart.find('/');
      if (slash != std::string_view::npos) {
        SetClassSpellLevel(spell, classPart.substr(0, slash), level);
        classPart = classPart.substr(slash + 1);
      }
      SetClassSpellLevel(spell, classPart, level);
      return false;
    });
  }
}
