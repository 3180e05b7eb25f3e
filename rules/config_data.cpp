/*
 * Implements the configuration's lookups over its string lists, skills, encounter tables and list
 * generators, plus its splash progress text, change tracking and clipboard. ClearAll empties the
 * rule record lists before a full load. SwapRules and CopyRulesFrom both walk ForEachRuleMember,
 * so a configuration built in a second TConfigData can be exchanged with, or copied into, the live
 * one as a whole. FollowsOlderEdition and NameShippedRuleSet work together: naming the shipped
 * rules "SRD 3.5" keeps them from being read as the 3.0 edition. gConfigData is the program-wide
 * pointer to the configuration in use.
 */
#include "rules/config_data.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <type_traits>

#include "creatures/monster_stats.h"
#include "platform/case_fold.h"
#include "platform/ui_services.h"
#include "rules/int_range.h"
#include "rules/program_folders.h"
#include "rules/text_utils.h"

TConfigData* gConfigData = nullptr;

// The record lists grow as a file is read: a record whose move might throw
// would be copied whole, with every text it holds, at each growth.
static_assert(std::is_nothrow_move_constructible_v<race_data> && std::is_nothrow_move_constructible_v<class_data> &&
              std::is_nothrow_move_constructible_v<RGSkillClass> && std::is_nothrow_move_constructible_v<Obj_Data> &&
              std::is_nothrow_move_constructible_v<FeatData> && std::is_nothrow_move_constructible_v<RGListGen> &&
              std::is_nothrow_move_constructible_v<RGEncounterTable> &&
              std::is_nothrow_move_constructible_v<RGDungeonNote>);

TConfigData::TConfigData() = default;

// CreatureArchive is not owned and is never deleted here; the clipboard item goes with its
// shared_ptr.
TConfigData::~TConfigData() {
  if (OwnsCurrentCreature) delete CurrentCreature;
}

void TConfigData::ClearAll() {
  Languages.Clear();
  ExclusiveLanguages.Clear();
  DamageCategories.Clear();
  CreatureTypes.Clear();
  ClimateTerrains.Clear();
  // ---- Record lists: each record's owner clears its list here ----
  EncounterTables.clear();
  ListGens.Clear();
  // The copied note may be one of the notes emptied here.
  CopiedNote = nullptr;
  Races.clear();
  Classes.clear();
  SpellGroups.Clear();
  Skills.clear();
  Objects.clear();
  Materials.Clear();
  Feats.Clear();
  BonusTypes.Clear();
  Coins.Clear();
  CustomPoints.Clear();
  PointMethods.Clear();
  PointBuyTable.Clear();
  Professions.Clear();
  Domains.Clear();
  Deities.Clear();
  Credits.Clear();
  GameRules.Clear();
  Hazards.Clear();
  CreatureNotes.Clear();
  SpellNotes.Clear();
  CustomStatblocks.Clear();
  Tips.Clear();
  Tables.Clear();
  Charts.Clear();
  SpellCharts.Clear();
  MagicTables.Clear();
  Demographics.Clear();
  Populations.Clear();
  Traps.Clear();
  // Rules read whole are marked by what they are read from.
  ShippedEdition.clear();
  // Cleared with the edition mark so the next load's own marks and update ids stand alone, not
  // merged with those of the rules it replaces.
  OwnRules = false;
  AppliedRuleUpdates.clear();
}

const std::string& TConfigData::LanguageAt(int position) const {
  static const std::string kNone;
  // A static empty string lets an out-of-range position still return a reference that stays valid.
  if (position < 0 || position >= Languages.Count()) return kNone;
  return Languages[static_cast<std::size_t>(position)];
}

bool TConfigData::IsExclusiveLanguage(std::string_view text) const { return ExclusiveLanguages.Find(text) != nullptr; }

int TConfigData::FindSave(std::string_view text) const {
  if (text.empty()) return -1;
  // Names are tried before abbreviations. With the defaults, "Fort" is not a name, so it gives
  // position 0 from SaveAbbrevs; the two lists are taken to be parallel.
  int i = SaveNames.IndexOf(text);
  return i >= 0 ? i : SaveAbbrevs.IndexOf(text);
}

int TConfigData::StatModifier(int score) const {
  if (StatModDivisor == 0 || score < 0) return 0;
  // 64-bit so that an extreme divisor or offset from a file cannot overflow.
  std::int64_t m = static_cast<std::int64_t>(score) / StatModDivisor + StatModOffset;
  return ClampToInt(m);
}

int TConfigData::GetAlignmentNames(RGStrings& list, std::uint32_t mask) const {
  list.Clear();
  for (int i = 0; i < AlignmentNames.Count(); ++i)
    if (mask & (1u << (i % 32))) list.Add(AlignmentNames[static_cast<std::size_t>(i)]);
  return AlignmentNames.Count();
}

int TConfigData::SplitNameAndChoice(std::string_view text, std::string& name, std::string& choice) {
  if (text.empty()) return 0;
  std::size_t open = text.find('(');
  if (open == std::string_view::npos) {
    name.assign(text);
    choice = "None";
    return 1;
  }
  std::string_view head = text.substr(0, open);
  // For a head of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, leaving an
  // empty name; the same happens when "(" comes first.
  head = head.substr(0, head.find_last_not_of(" \t") + 1);  // trailing blanks only
  name.assign(head);
  std::string_view rest = TrimBlanks(text.substr(open));
  while (!rest.empty() && rest.back() == ')') rest.remove_suffix(1);
  while (!rest.empty() && rest.front() == '(') rest.remove_prefix(1);
  choice.assign(rest);
  return 2;
}

int TConfigData::LevelFromText(std::string_view text) {
  // The levels are tried from 1 upward, so the lowest level the text mentions wins, whatever order
  // its phrases come in; the search is case-sensitive.
  for (int level = 1; level <= 20; ++level)
    if (text.find("at " + FormatOrdinal(level) + " Level") != std::string_view::npos) return level;
  return 0;
}

bool TConfigData::FollowsOlderEdition() const {
  // The source defaults to "SRD 3.0", so every configuration an earlier version
  // converted from the 3.5 rules names 3.0: the 3.5 skill list (Survival, which
  // took the place of 3.0's Wilderness Lore) tells those apart.
  if (FindSkillByBaseName("Survival") >= 0) return false;
  // "3.0" as a number of its own: not "13.0" nor "3.05".
  const auto isDigit = [](char ch) { return ch >= '0' && ch <= '9'; };
  const std::string_view source = RuleSetSource;
  // The search restarts one past each hit so every occurrence is tried: in "SRD 13.0, 3.0" the
  // first hit, after "1", is rejected and the second accepted.
  for (std::size_t at = source.find("3.0"); at != std::string_view::npos; at = source.find("3.0", at + 1)) {
    const std::size_t end = at + 3;
    if ((at == 0 || !isDigit(source[at - 1])) && (end == source.size() || !isDigit(source[end]))) return true;
  }
  return false;
}

void TConfigData::NameShippedRuleSet() {
  // Naming 3.5 here keeps FollowsOlderEdition from finding a standalone "3.0".
  RuleSetSource = "SRD 3.5";
  ShippedEdition = kShippedRulesEdition;
  OwnRules = false;
}

bool TConfigData::HadRuleUpdate(std::string_view id) const {
  // An exact, case-sensitive comparison of the stored ids.
  return std::find(AppliedRuleUpdates.begin(), AppliedRuleUpdates.end(), id) != AppliedRuleUpdates.end();
}

void TConfigData::SetConfigName(std::string_view path) {
  // Both separators count, so a path of either style works. For "rules/my.set.cnf" only the last
  // dot goes, leaving "my.set"; a name such as ".cnf" becomes empty.
  std::size_t sep = path.find_last_of("/\\");
  std::string_view base = sep == std::string_view::npos ? path : path.substr(sep + 1);
  std::size_t dot = base.rfind('.');
  if (dot != std::string_view::npos) base = base.substr(0, dot);
  ConfigName.assign(base);
}

void TConfigData::SetConfigFolder(std::string_view path) {
  // The program folder is set first, and GetParentFolder then works on that value with the path.
  ConfigFolder = GetProgramFolder();
  GetParentFolder(ConfigFolder, path);
}

void TConfigData::ShowProgress(std::string_view text, int kind) const {
  platform::UiServices& ui = platform::Ui();
  // Without an open splash, nothing is built or shown.
  if (!ui.SplashOpen()) return;
  std::string shown(text);
  switch (kind) {
    case PROGRESS_LOADING:
      shown = "Loading: " + shown;
      break;
    case PROGRESS_IMPORTING:
      shown = "Importing: " + shown;
      break;
    case PROGRESS_XML:
      shown = "XML: " + shown;
      break;
    case PROGRESS_BUILDING:
      shown = "Building: " + shown;
      break;
    case PROGRESS_TRANSFORMING:
      shown = "Transforming: " + shown;
      break;
    default:
      break;  // no caller passes another kind: the text alone
  }
  // The same message again, in any case, only advances the splash's progress, so a repeated call
  // does not reset the text.
  if (platform::EqualsNoCase(shown, ui.SplashText())) {
    ui.SplashProgressGoesOn();
    return;
  }
  ui.SetSplashText(shown);
}

void TConfigData::SetClipboard(int kind, std::shared_ptr<void> item) {
  ClipboardKind = kind;
  // Move assignment releases the old item; shared_ptr<void> destroys it through the deleter of its
  // original type once no other owner remains.
  ClipboardItem = std::move(item);
}

int TConfigData::FindSkill(std::string_view text) const {
  for (std::size_t i = 0; i < Skills.size(); ++i)
    if (Skills[i].DisplayNameIs(text)) return static_cast<int>(i);
  return -1;
}

int TConfigData::FindSkillByDisplayName(std::string_view text) const {
  for (std::size_t i = 0; i < Skills.size(); ++i) {
    const RGSkillClass& skill = Skills[i];
    // Any skill matches on its plain name, but only a skill with a parent matches on its display
    // name.
    if (platform::EqualsNoCase(skill.Name, text) || (skill.HasParent() && skill.DisplayNameIs(text)))
      return static_cast<int>(i);
  }
  return -1;
}

RGSkillClass* TConfigData::FirstSkillByDisplayName(std::string_view text) {
  // This goes through FindSkill, not FindSkillByDisplayName. The pointer refers into the Skills
  // vector, so it is invalidated when that vector reallocates.
  int at = FindSkill(text);
  return at < 0 ? nullptr : &Skills[static_cast<std::size_t>(at)];
}

int TConfigData::FindSkillByBaseName(std::string_view text) const {
  std::size_t open = text.find('(');
  if (open == std::string_view::npos) return FindSkillByDisplayName(text);
  std::string_view base = text.substr(0, open);
  while (!base.empty() && (base.back() == ' ' || base.back() == '\t')) base.remove_suffix(1);
  return FindSkillByDisplayName(base);
}

// ---- Encounter tables and list generators ----

RGEncounterTable* TConfigData::FindEncounterTable(std::string_view name) {
  for (auto& table : EncounterTables)
    if (platform::EqualsNoCase(table.name, name)) return &table;
  return nullptr;
}

RGEncounterTable* TConfigData::EncounterTableById(int id) {
  // The first table whose encounter level equals the id wins.
  for (auto& table : EncounterTables)
    if (table.encounterLevel == id) return &table;
  return nullptr;
}

const RGEncounterTable* TConfigData::EncounterTableById(int id) const {
  // Shares the non-const search; nothing is modified through the cast.
  return const_cast<TConfigData*>(this)->EncounterTableById(id);
}

std::unique_ptr<RGEncounterTable> TConfigData::CopyEncounterTableById(int id) const {
  const RGEncounterTable* table = EncounterTableById(id);
  return table ? std::make_unique<RGEncounterTable>(*table) : nullptr;
}

namespace {

// The chosen table's name with its level number put to the new level ("Forest
// EL 1" -> "Forest EL 3"); empty when the name holds no such number.
std::string NameAtLevel(const RGEncounterTable& chosen, int level) {
  const std::string& name = chosen.name;
  const std::string number = std::to_string(chosen.encounterLevel);
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  for (std::size_t from = std::string::npos;;) {
    // The search runs backward, so the last standalone occurrence is replaced: "Forest 12 EL 1"
    // becomes "Forest 12 EL 3". In "Area 11" at level 1, both 1s touch a digit, so the result is
    // empty.
    const std::size_t at = name.rfind(number, from);
    if (at == std::string::npos) return {};
    const std::size_t end = at + number.size();
    if ((at == 0 || !isDigit(name[at - 1])) && (end == name.size() || !isDigit(name[end])))
      return name.substr(0, at) + std::to_string(level) + name.substr(end);
    // Stops before at - 1 would wrap to npos and send rfind back to the end of the name.
    if (at == 0) return {};
    from = at - 1;
  }
}

}  // namespace

const RGEncounterTable* TConfigData::TableFollowingLevel(const RGEncounterTable* chosen, int level) const {
  // A null chosen table gives null; an unchanged level gives the chosen table back.
  if (!chosen || chosen->encounterLevel == level) return chosen;
  // A table of the same family at the new level comes first, so a forest
  // dungeon stays in the forest.
  if (const std::string sibling = NameAtLevel(*chosen, level); !sibling.empty())
    for (const RGEncounterTable& table : EncounterTables)
      if (table.encounterLevel == level && platform::EqualsNoCase(table.name, sibling)) return &table;
  // Without one the chosen table stays: the first table of the level may be of
  // another terrain, and the user chose this one.
  return chosen;
}

std::unique_ptr<EncounterData> TConfigData::RollEncounterTableByLevel(int level) const {
  const RGEncounterTable* table = EncounterTableById(level);
  return table ? table->RollEncounter() : nullptr;
}

RGListGen* TConfigData::DuplicateListGen(int position, std::string_view category) {
  const RGListGen* source = ListGens.At(position);
  if (!source) return nullptr;
  // The copy is taken before Add, so the source is never read after the list grows.
  RGListGen copy(*source);
  if (!category.empty()) {
    copy.category = category;
    // The index stays -1 while the new category is unlisted, until RebuildListGenCategories adds
    // it.
    copy.categoryIndex = ListGenCategories.IndexOf(category);
  }
  return &ListGens.Add(std::move(copy));
}

void TConfigData::RebuildListGenCategories(bool emptyFirst) {
  // Without emptying, existing categories keep their positions and new ones are appended; after
  // emptying, the order is that of first appearance among the generators.
  if (emptyFirst) ListGenCategories.Clear();
  for (auto& gen : ListGens) {
    if (gen.HasCategory() && ListGenCategories.IndexOf(gen.category) < 0) ListGenCategories.Add(gen.category);
    gen.categoryIndex = gen.HasCategory() ? ListGenCategories.IndexOf(gen.category) : -1;
  }
}

// ---- Whole-configuration exchange (the safe full load) ----

namespace {

// Calls `f` on each pair of members that holds rule data or a setting.
template <class A, class B, class F>
void ForEachRuleMember(A& a, B& b, F f) {
  // Both exchanges use this one list, so they always cover the same members; StatConfig and
  // ChangedParts are not among them either.
  f(a.EncounterTables, b.EncounterTables);
  f(a.ListGens, b.ListGens);
  f(a.Races, b.Races);
  f(a.Classes, b.Classes);
  f(a.SpellGroups, b.SpellGroups);
  f(a.Languages, b.Languages);
  f(a.ExclusiveLanguages, b.ExclusiveLanguages);
  f(a.DamageCategories, b.DamageCategories);
  f(a.CharGen, b.CharGen);
  f(a.ClimateTerrains, b.ClimateTerrains);
  f(a.CreatureTypes, b.CreatureTypes);
  f(a.GeneralAffects, b.GeneralAffects);
  f(a.BonusTypes, b.BonusTypes);
  f(a.Coins, b.Coins);
  f(a.CustomPoints, b.CustomPoints);
  f(a.PointMethods, b.PointMethods);
  f(a.PointBuyTable, b.PointBuyTable);
  f(a.Professions, b.Professions);
  f(a.Domains, b.Domains);
  f(a.Deities, b.Deities);
  f(a.Tables, b.Tables);
  f(a.Charts, b.Charts);
  f(a.SpellCharts, b.SpellCharts);
  f(a.MagicTables, b.MagicTables);
  f(a.Demographics, b.Demographics);
  f(a.Populations, b.Populations);
  f(a.Traps, b.Traps);
  f(a.Credits, b.Credits);
  f(a.GameRules, b.GameRules);
  f(a.Hazards, b.Hazards);
  f(a.CreatureNotes, b.CreatureNotes);
  f(a.Tips, b.Tips);
  f(a.SpellNotes, b.SpellNotes);
  f(a.CustomStatblocks, b.CustomStatblocks);
  f(a.Skills, b.Skills);
  f(a.Objects, b.Objects);
  f(a.Materials, b.Materials);
  f(a.Feats, b.Feats);
  f(a.StandardFeatures, b.StandardFeatures);
  f(a.StatModDivisor, b.StatModDivisor);
  f(a.StatModOffset, b.StatModOffset);
  f(a.StatNames, b.StatNames);
  f(a.StatAbbrevs, b.StatAbbrevs);
  f(a.SaveNames, b.SaveNames);
  f(a.SaveAbbrevs, b.SaveAbbrevs);
  f(a.SaveStats, b.SaveStats);
  f(a.AlignmentNames, b.AlignmentNames);
  f(a.AlignmentAbbrevs, b.AlignmentAbbrevs);
  f(a.FeatCategories, b.FeatCategories);
  f(a.ObjectCategories, b.ObjectCategories);
  f(a.ListGenCategories, b.ListGenCategories);
  f(a.Color1, b.Color1);
  f(a.Color2, b.Color2);
  f(a.GraphicalInterface, b.GraphicalInterface);
  f(a.AlphabeticalSort, b.AlphabeticalSort);
  f(a.AutoImport, b.AutoImport);
  f(a.FirstRun, b.FirstRun);
  f(a.ConfigName, b.ConfigName);
  f(a.ConfigFolder, b.ConfigFolder);
  f(a.EncounterTablesPath, b.EncounterTablesPath);
  f(a.Files, b.Files);
  f(a.CreatureFilePath, b.CreatureFilePath);
  f(a.RuleSetSource, b.RuleSetSource);
  f(a.RuleSetName, b.RuleSetName);
  f(a.ShippedEdition, b.ShippedEdition);
  f(a.OwnRules, b.OwnRules);
  f(a.AppliedRuleUpdates, b.AppliedRuleUpdates);
  f(a.TextConfigPath, b.TextConfigPath);
}

}  // namespace

void TConfigData::MarkChanged(std::string_view part) {
  Changed = true;
  // Each part is recorded once, compared exactly: two edits of "Classes" leave one entry.
  if (!part.empty() && std::find(ChangedParts.begin(), ChangedParts.end(), part) == ChangedParts.end())
    ChangedParts.emplace_back(part);
}

void TConfigData::ClearChanged() {
  Changed = false;
  ChangedParts.clear();
}

void TConfigData::SwapRules(TConfigData& other) {
  // Exchanging with oneself changes nothing, so it returns at once; CopyRulesFrom also skips
  // self-assignment.
  if (&other == this) return;
  ForEachRuleMember(*this, other, [](auto& mine, auto& theirs) {
    using std::swap;
    // The using-declaration lets argument-dependent lookup find a member type's own swap, falling
    // back to std::swap's moves.
    swap(mine, theirs);
  });
}

void TConfigData::CopyRulesFrom(const TConfigData& other) {
  if (&other == this) return;
  // Each member is copy-assigned in turn; other keeps its values.
  ForEachRuleMember(*this, other, [](auto& mine, const auto& theirs) { mine = theirs; });
}

// ---- Skills and professions added by the editors ----

RGSkillClass* TConfigData::AddNewSkill() {
  Skills.emplace_back("New Skill");
  return &Skills.back();
}

RGSkillClass* TConfigData::DuplicateSkill(int position) {
  if (position < 0 || position >= SkillCount()) return nullptr;
  // The copy is taken before push_back, which may reallocate Skills and leave a reference to the
  // source dangling.
  RGSkillClass copy = Skills[static_cast<std::size_t>(position)];
  Skills.push_back(std::move(copy));
  return &Skills.back();
}

Profession* TConfigData::DuplicateProfession(int position) {
  const Profession* source = Professions.At(position);
  if (!source) return nullptr;
  Profession copy = *source;
  // An out-of-range position gives null from At; otherwise the copy is added, and a pointer to the
  // added record is returned.
  return &Professions.Add(copy);
}
