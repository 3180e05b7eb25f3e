/*
 * Lets the user pick a spell chart, and then a spell from that chart's first column or from every
 * class's spells. ChosenEntry turns a pick list's answer, minus 10, into the chosen entry, or null
 * when it falls outside the list.
 */
#include "editors/pick_spell.h"

#include <vector>

#include "editors/class_editing.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"

namespace {

// The chosen entry of a pick list, or null.
const std::string* ChosenEntry(const std::vector<std::string>& items, int result) {
  const int position = result - 10;
  return position >= 0 && position < static_cast<int>(items.size()) ? &items[static_cast<std::size_t>(position)]
                                                                    : nullptr;
}

}  // namespace

int PickSpellChart(const TConfigData& config, std::string& chartName) {
  const RGCharts& charts = config.SpellCharts;
  if (charts.Count() == 0) return -1;
  // A single chart is taken without showing a list.
  if (charts.Count() == 1) {
    chartName = charts[0].Name;
    return 1;
  }
  std::vector<std::string> names;
  for (const RGChart& chart : charts) names.push_back(chart.Name);
  const int result = platform::Ui().InputBox(1003, names, "Chart Selection", "Choose a Spell Chart:", true);
  const std::string* chosen = ChosenEntry(names, result);
  if (!chosen) return -1;
  chartName = *chosen;
  return 1;
}

int PickSpell(const TConfigData& config, std::string& spellName) {
  std::string chartName;
  std::vector<std::string> spells;
  // A cancelled chart choice also lands in the other branch, so the list then offers every class's
  // spells.
  if (PickSpellChart(config, chartName) == 1) {
    // Every row's first cell, as the chart lists them.
    const int position = config.SpellCharts.FindByName(chartName);
    // A chart name that is not found leaves the list empty.
    if (position >= 0)
      for (const RGStrings& row : config.SpellCharts[static_cast<std::size_t>(position)].Rows)
        spells.push_back(row.Empty() ? std::string() : row[0]);
  } else {
    spells = AllClassSpellNames(config);
  }
  const int result = platform::Ui().InputBox(1003, spells, "Spell Selection", "Choose a Spell:", true);
  const std::string* chosen = ChosenEntry(spells, result);
  if (!chosen) return -1;
  spellName = *chosen;
  return 1;
}
