#pragma once
// What the class editor pages change in a class beyond storing a field: the
// statistic a spell type brings, the hit die choices, which stored class skill
// each shown row stands for, and the spell names the pages offer.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

class TConfigData;
class class_data;

// The box of a class editor page whose record is gone: "Data missing - <what>.
// Please restart Vellumar." under "Missing Data Entry".
void ReportMissingClassData(std::string_view what);

// The statistic a class takes when its spell type changes: "Intelligence" for
// memorised arcane spells, "Wisdom" for divine, "Charisma" for known arcane,
// "None" for every other type.
const char* DefaultSpellStatOf(int spellKind);

// The hit dice the class editor offers, in list order.
inline constexpr int kClassHitDice[] = {4, 6, 8, 10, 12};
inline constexpr int kClassHitDieCount = 5;
// The list position of a die; -1 for a die the list does not offer.
int HitDieChoice(int die);
// The die of a list position; 8 for no position or one past the list.
int HitDieOfChoice(int choice);

// The position in a list of "None" followed by the statistic names that shows
// the statistic: the first, searching from the entry after "None" and wrapping
// round, whose text begins with it (ignoring case). -1 for "None", an empty
// statistic or no match.
int SpellStatListPosition(const std::vector<std::string>& listTexts, std::string_view stat);

// One row of the class skills list: the shown text and the position of the
// class skill it stands for.
struct ClassSkillRow {
  std::string text;
  int position = -1;
};
// The class skills the configuration knows, in class order, each in its display
// form; class skills it does not know are not shown.
std::vector<ClassSkillRow> ClassSkillRows(const TConfigData& config, const class_data& cls);
// Every configured skill in its display form, in configuration order.
std::vector<std::string> SkillDisplayNames(const TConfigData& config);
// Every feat name of the configuration, in order.
std::vector<std::string> FeatNames(const TConfigData& config);
// The names of the configuration's weapon objects, in order.
std::vector<std::string> WeaponObjectNames(const TConfigData& config);

// Appends the text to the list when no entry equals it (ignoring case).
void AppendOnce(std::vector<std::string>& list, std::string_view text);
// Texts in the order first added, each once (ignoring case), for long lists.
class UniqueNames {
 public:
  void Add(std::string_view text);
  bool Holds(std::string_view text) const;
  std::vector<std::string> Take() { return std::move(names_); }

 private:
  std::vector<std::string> names_;
  std::unordered_set<std::string> seen_;
};
// The spell names of every class's spell list, classes in order, each once (ignoring case).
std::vector<std::string> AllClassSpellNames(const TConfigData& config);
// The first cells of the rows of the spell chart of that name, each once; empty without such a chart.
std::vector<std::string> SpellChartFirstColumn(const TConfigData& config, std::string_view chartName);

