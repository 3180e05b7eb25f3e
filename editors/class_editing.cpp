/*
 * Helpers behind the class editor pages. They cover a missing-record message box, the default
 * spell statistic and hit die mappings, the lookup from a class's skills to the configured skills,
 * and name lists gathered from skills, feats, weapons, spells and spell charts. Lists that must
 * hold each name once go through UniqueNames, which keeps a case-folded set beside the names in
 * their first-added order.
 */
#include "editors/class_editing.h"

#include <unordered_map>

#include "platform/case_fold.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"

void ReportMissingClassData(std::string_view what) {
  platform::Ui().MessageBox("Data missing - " + std::string(what) + ".  Please restart Vellumar.", "Missing Data Entry",
                            platform::MB_OK);
}

const char* DefaultSpellStatOf(int spellKind) {
  switch (spellKind) {
    case 1: return "Intelligence";
    case 2: return "Wisdom";
    case 3: return "Charisma";
    default: return "None";
  }
}

int HitDieChoice(int die) {
  for (int i = 0; i < kClassHitDieCount; ++i)
    if (kClassHitDice[i] == die) return i;
  return -1;
}

int HitDieOfChoice(int choice) { return choice >= 0 && choice < kClassHitDieCount ? kClassHitDice[choice] : 8; }

int SpellStatListPosition(const std::vector<std::string>& listTexts, std::string_view stat) {
  // An empty list gives -1 here, before the modulo below could divide by a zero count.
  if (stat.empty() || IsNone(stat) || listTexts.empty()) return -1;
  const int count = static_cast<int>(listTexts.size());
  // "None" heads the list: it is looked at last.
  for (int step = 0; step < count; ++step) {
    // Example: for {"None", "Strength", "Intelligence"} and "Int", the steps visit positions 1, 2
    // and then 0. Position 2 matches, so the result is 2.
    const int position = (1 + step) % count;
    if (platform::StartsWithNoCase(listTexts[static_cast<std::size_t>(position)], stat)) return position;
  }
  return -1;
}

std::vector<ClassSkillRow> ClassSkillRows(const TConfigData& config, const class_data& cls) {
  // The lookup of TConfigData::FindSkillByDisplayName, made once for every class
  // skill: the first skill whose name, or (for a specialised skill) whose display
  // form, equals the text ignoring case.
  std::unordered_map<std::string, std::size_t> byName;
  for (std::size_t i = 0; i < config.Skills.size(); ++i) {
    const RGSkillClass& skill = config.Skills[i];
    // emplace leaves an existing key alone, so when two skills fold to the same text the earlier
    // one wins, as in a first-match search.
    byName.emplace(platform::FoldCase(skill.Name), i);
    if (skill.HasParent()) byName.emplace(platform::FoldCase(skill.GetDisplayName()), i);
  }
  std::vector<ClassSkillRow> rows;
  for (int i = 0; i < cls.ClassSkills.Count(); ++i) {
    const auto found = byName.find(platform::FoldCase(*cls.ClassSkills.NameAt(i)));
    // Each row keeps its position in ClassSkills, so edits reach the stored entry even when rows
    // are skipped. For example, {A, X, B} with X unknown gives rows at positions 0 and 2.
    if (found == byName.end()) continue;
    rows.push_back({config.Skills[found->second].GetDisplayName(), i});
  }
  return rows;
}

std::vector<std::string> SkillDisplayNames(const TConfigData& config) {
  std::vector<std::string> names;
  names.reserve(config.Skills.size());
  for (const RGSkillClass& skill : config.Skills) names.push_back(skill.GetDisplayName());
  return names;
}

std::vector<std::string> FeatNames(const TConfigData& config) {
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(config.Feats.Count()));
  for (const FeatData& feat : config.Feats) names.push_back(feat.Name);
  return names;
}

std::vector<std::string> WeaponObjectNames(const TConfigData& config) {
  std::vector<std::string> names;
  for (const Obj_Data& object : config.Objects)
    if (object.Kind == kObjectWeapon) names.push_back(object.Name);
  return names;
}

void AppendOnce(std::vector<std::string>& list, std::string_view text) {
  for (const std::string& entry : list)
    if (platform::EqualsNoCase(entry, text)) return;
  list.emplace_back(text);
}

void UniqueNames::Add(std::string_view text) {
  // insert reports success only for a folded text not seen before, so the first spelling added is
  // the one kept.
  if (seen_.insert(platform::FoldCase(text)).second) names_.emplace_back(text);
}

bool UniqueNames::Holds(std::string_view text) const { return seen_.count(platform::FoldCase(text)) != 0; }

std::vector<std::string> AllClassSpellNames(const TConfigData& config) {
  UniqueNames names;
  for (const class_data& cls : config.Classes)
    for (const ClassSpellInfo& spell : cls.Spells) names.Add(spell.SpellName);
  return names.Take();
}

std::vector<std::string> SpellChartFirstColumn(const TConfigData& config, std::string_view chartName) {
  UniqueNames names;
  const int position = config.SpellCharts.FindByName(chartName);
  // Without a chart of that name, the result is an empty list.
  if (position < 0) return {};
  const RGChart& chart = config.SpellCharts[static_cast<std::size_t>(position)];
  for (int row = 0; row < chart.RowCount(); ++row)
    if (const std::string* cell = chart.GetCell(row, 0)) names.Add(*cell);
  return names.Take();
}
