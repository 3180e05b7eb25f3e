#include "rules/config_data.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "creatures/monster_stats.h"
#include "platform/case_fold.h"
#include "platform/ui_services.h"
#include "rules/program_folders.h"
#include "rules/text_utils.h"

TConfigData* gConfigData = nullptr;

TConfigData::TConfigData() = default;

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
  Skills.clear();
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
}

const std::string& TConfigData::LanguageAt(int position) const {
  static const std::string kNone;
  if (position < 0 || position >= Languages.Count()) return kNone;
  return Languages[static_cast<std::size_t>(position)];
}

bool TConfigData::IsExclusiveLanguage(std::string_view text) const { return ExclusiveLanguages.Find(text) != nullptr; }

int TConfigData::FindSave(std::string_view text) const {
  if (text.empty()) return -1;
  int i = SaveNames.IndexOf(text);
  return i >= 0 ? i : SaveAbbrevs.IndexOf(text);
}

int TConfigData::StatModifier(int score) const {
  if (StatModDivisor == 0 || score < 0) return 0;
  // 64-bit so that an extreme divisor or offset from a file cannot overflow.
  std::int64_t m = static_cast<std::int64_t>(score) / StatModDivisor + StatModOffset;
  return static_cast<int>(std::clamp<std::int64_t>(m, INT_MIN, INT_MAX));
}

int TConfigData::GetAlignmentNames(RGStrings& list, std::uint32_t mask) const {
  list.Clear();
  for (int i = 0; i < AlignmentNames.Count(); ++i)
    if (mask & (1u << (i % 32))) list.Add(AlignmentNames[static_cast<std::size_t>(i)]);
  return AlignmentNames.Count();
}

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}
}  // namespace

int TConfigData::SplitNameAndChoice(std::string_view text, std::string& name, std::string& choice) {
  if (text.empty()) return 0;
  std::size_t open = text.find('(');
  if (open == std::string_view::npos) {
    name.assign(text);
    choice = "None";
    return 1;
  }
  std::string_view head = text.substr(0, open);
  while (!head.empty() && IsBlank(head.back())) head.remove_suffix(1);
  name.assign(head);
  std::string_view rest = TrimBlanks(text.substr(open));
  while (!rest.empty() && rest.back() == ')') rest.remove_suffix(1);
  while (!rest.empty() && rest.front() == '(') rest.remove_prefix(1);
  choice.assign(rest);
  return 2;
}

int TConfigData::LevelFromText(std::string_view text) {
  for (int level = 1; level <= 20; ++level)
    if (text.find("at " + FormatOrdinal(level) + " Level") != std::string_view::npos) return level;
  return 0;
}

void TConfigData::SetConfigName(std::string_view path) {
  std::size_t sep = path.find_last_of("/\\");
  std::string_view base = sep == std::string_view::npos ? path : path.substr(sep + 1);
  std::size_t dot = base.rfind('.');
  if (dot != std::string_view::npos) base = base.substr(0, dot);
  ConfigName.assign(base);
}

void TConfigData::SetConfigFolder(std::string_view path) {
  ConfigFolder = GetProgramFolder();
  GetParentFolder(ConfigFolder, path);
}

void TConfigData::ShowProgress(std::string_view text, int kind) const {
  platform::UiServices& ui = platform::Ui();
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
  if (platform::EqualsNoCase(shown, ui.SplashText())) return;
  ui.SetSplashText(shown);
}

void TConfigData::SetClipboard(int kind, std::shared_ptr<void> item) {
  ClipboardKind = kind;
  ClipboardItem = std::move(item);
}

int TConfigData::FindSkill(std::string_view text) const {
  for (std::size_t i = 0; i < Skills.size(); ++i)
    if (platform::EqualsNoCase(Skills[i].GetDisplayName(), text)) return static_cast<int>(i);
  return -1;
}

int TConfigData::FindSkillByDisplayName(std::string_view text) const {
  for (std::size_t i = 0; i < Skills.size(); ++i) {
    const RGSkillClass& skill = Skills[i];
    if (platform::EqualsNoCase(skill.Name, text) ||
        (skill.HasParent() && platform::EqualsNoCase(skill.GetDisplayName(), text)))
      return static_cast<int>(i);
  }
  return -1;
}

RGSkillClass* TConfigData::FirstSkillByDisplayName(std::string_view text) {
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
