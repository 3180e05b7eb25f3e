// The features and feats as the sheet, the statblocks and the templates list
// them, one entry at a time.
#include <algorithm>

#include "character/character.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/int_range.h"
#include "rules/requirements.h"

using platform::EqualsNoCase;

namespace {

// A stacking feature whose name holds "%d" shows its count there; the name is
// never used as a format, so every other "%" stays as written.
std::string NameWithCount(const std::string& name, int count) {
  const std::size_t at = name.find("%d");
  if (at == std::string::npos) return name + " (" + std::to_string(count) + ")";
  return name.substr(0, at) + std::to_string(count) + name.substr(at + 2);
}

bool HasAffectOfType(const RGAffects& affects, int type) { return affects.IndexOfType(type) >= 0; }

// Whether a feature of the same name lists before the one at the position. A
// feature chosen with a sub-note (a favored enemy) lists apart from the others
// of its name unless an earlier one made the same choice.
bool ListedEarlier(const RGClassFeatures& features, int position) {
  const RGClassFeature& feature = features.Items[static_cast<std::size_t>(position)];
  const RGAffect* note = feature.Affects.FindNthOfType(kAffectFeatureSubNote, 0);
  for (int i = 0; i < position; ++i) {
    const RGClassFeature& other = features.Items[static_cast<std::size_t>(i)];
    if (!EqualsNoCase(other.Name, feature.Name)) continue;
    const RGAffect* otherNote = other.Affects.FindNthOfType(kAffectFeatureSubNote, 0);
    if (!note || !otherNote || EqualsNoCase(note->Name, otherNote->Name)) return true;
  }
  return false;
}

bool IsTurning(std::string_view name) {
  return EqualsNoCase(name, "Turn Undead") || EqualsNoCase(name, "Rebuke Undead") ||
         EqualsNoCase(name, "Turn or Rebuke Undead");
}

// The ranks of Perform each of the bard's music abilities asks, by the SRD's bard.
struct MusicRanks {
  std::string_view name;  // the feature's name, or its start before a count ("Inspire Courage +%d")
  int ranks;
};
constexpr MusicRanks kBardicMusicRanks[] = {
    {"Countersong", 3},        {"Fascinate", 3},        {"Inspire Courage", 3},
    {"Inspire Competence", 6}, {"Suggestion", 9},       {"Inspire Greatness", 12},
    {"Song of Freedom", 15},   {"Inspire Heroics", 18}, {"Mass Suggestion", 21},
};
constexpr std::string_view kBardicMusic = "Bardic Music";

// The Perform ranks the feature needs: one of the bardic music abilities of a
// class that gives bardic music; 0 for any other feature.
int PerformRanksFor(const RGClassFeature& feature) {
  const class_data* owner = gConfigData ? gConfigData->ClassAt(feature.ClassIndex) : nullptr;
  if (!owner || owner->Features.FindByName(kBardicMusic) < 0) return 0;
  for (const MusicRanks& music : kBardicMusicRanks) {
    const std::string_view name = feature.Name;
    if (name.size() < music.name.size() || !EqualsNoCase(name.substr(0, music.name.size()), music.name)) continue;
    if (name.size() == music.name.size() || name[music.name.size()] == ' ') return music.ranks;
  }
  return 0;
}

std::string PerDay(long long uses, const char* unit) {
  return " (" + std::to_string(std::max(0LL, uses)) + unit + "/day)";
}

}  // namespace

int character::CountClassFeatures() { return ClassFeatures.CountFeatures(this); }

// A bard uses each music ability only with the ranks of a Perform skill it asks.
bool character::CanUseFeature(const RGClassFeature& feature) {
  const int ranks = PerformRanksFor(feature);
  return ranks == 0 || CharacterRequirement::Of(kReqSkill, "Perform", ranks, 1).IsMetBy(*this);
}

std::string character::GetListedFeatureText(int position) {
  if (position < 0 || position >= ClassFeatures.Count()) return {};
  const RGClassFeature& feature = ClassFeatures.Items[static_cast<std::size_t>(position)];
  if (!CanUseFeature(feature)) {
    // The music ability not in reach yet shows as the bardic music it is part of.
    const int music = ClassFeatures.FindByName(kBardicMusic);
    return music >= 0 ? GetFeatureText(ClassFeatures.Items[static_cast<std::size_t>(music)])
                      : std::string(kBardicMusic);
  }
  return GetFeatureText(ClassFeatures.Items[static_cast<std::size_t>(ClassFeatures.PresentStep(position))]);
}

// Features of one name come together: the first lists them all, but for those
// chosen apart; the steps of a feature show as the present one.
const RGClassFeature* character::GetNthClassFeature(int n, bool classFeaturesOnly, int category) {
  if (n < 0) return nullptr;
  int listed = 0;
  for (int i = 0; i < ClassFeatures.Count(); ++i) {
    const RGClassFeature& feature = ClassFeatures.Items[static_cast<std::size_t>(i)];
    if (ListedEarlier(ClassFeatures, i) || ClassFeatures.IsSuperseded(i)) continue;
    if (HasAffectOfType(feature.Affects, kAffectNoFeatDisplay) || !CanUseFeature(feature)) continue;
    if (classFeaturesOnly && feature.Source != kFeatureFromClass) continue;
    if (category >= 0 && feature.Category != category) continue;
    if (listed++ == n) return &feature;
  }
  return nullptr;
}

bool character::GetClassFeatureText(int n, bool classFeaturesOnly, int category, std::string& out) {
  const RGClassFeature* feature = GetNthClassFeature(n, classFeaturesOnly, category);
  if (!feature) return false;
  out = GetFeatureText(*feature);
  return true;
}

std::string character::GetFeatureText(const RGClassFeature& feature) {
  const int count = ClassFeatures.GetCountByName(feature.Name, this);
  std::string text = count > 0 ? NameWithCount(feature.Name, count) : feature.Name;
  if (const RGAffect* note = feature.Affects.FindNthOfType(kAffectFeatureSubNote, 0)) text += " (" + note->Name + ")";
  return text + GetDailyUsesText(feature.Name);
}

// The class levels of the classes that give the feature by now.
int character::LevelsOfClassesWith(std::string_view feature) {
  long long levels = 0;
  for (int c = 0; gConfigData && c < gConfigData->ClassCount(); ++c) {
    const int held = GetClassLevels(c);
    for (const RGClassFeature& given : gConfigData->Classes[static_cast<std::size_t>(c)].Features) {
      if (!EqualsNoCase(given.Name, feature) || held < std::max(given.Level, 1)) continue;
      levels += held;
      break;
    }
  }
  return ClampToInt(levels);
}

// Healing by class level times the Charisma bonus; turning three times plus the
// Charisma modifier, four more for each Extra Turning; bardic music once per
// bard level; a monk's stunning attack once per monk level and once more per
// four other levels, anyone else's once per four levels.
std::string character::GetDailyUsesText(std::string_view name) {
  const int charisma = GetAbilityModifier(kCharisma, true);
  if (EqualsNoCase(name, "Lay on Hands")) {
    if (charisma < 1) return {};
    return PerDay(static_cast<long long>(LevelsOfClassesWith(name)) * charisma, " hp");
  }
  if (IsTurning(name)) {
    long long extra = 0;
    for (const FeatPickedData& pick : FeatsPicked)
      if (EqualsNoCase(pick.FeatName, "Extra Turning")) extra += 4;
    return PerDay(3LL + charisma + extra, "");
  }
  if (EqualsNoCase(name, "Bardic Music")) return PerDay(LevelsOfClassesWith(name), "");
  if (EqualsNoCase(name, "Stunning Fist")) {
    const long long monk = CountMonkLevels();
    const long long others = static_cast<long long>(GetCharacterLevel(false)) - monk;
    return PerDay(monk > 0 ? monk + others / 4 : others / 4, "");
  }
  return {};
}

std::string character::GetFeatText(const FeatPickedData& pick) {
  std::string text;
  pick.GetText(text, true, true);
  return text + GetDailyUsesText(pick.FeatName);
}

std::vector<std::string> character::ListedFeatTexts() {
  std::vector<std::string> texts;
  const std::vector<bool> inForce = FeatsInForce();
  for (std::size_t i = 0; i < FeatsPicked.Items.size(); ++i) {
    const FeatPickedData& pick = FeatsPicked.Items[i];
    if (!pick.IsListedAsFeat() || (!inForce.empty() && !inForce[i])) continue;
    std::string text = GetFeatText(pick);
    if (std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(std::move(text));
  }
  return texts;
}

const std::string* character::GetRaceFeatureText(int n) const { return Race.FeatureName(n); }

const FeatPickedData* character::GetNthFeat(int n) const {
  if (n < 0) return nullptr;
  int listed = 0;
  const std::vector<bool> inForce = FeatsInForce();
  for (std::size_t i = 0; i < FeatsPicked.Items.size(); ++i) {
    const FeatPickedData& pick = FeatsPicked.Items[i];
    if (pick.IsListedAsFeat() && (inForce.empty() || inForce[i]) && listed++ == n) return &pick;
  }
  return nullptr;
}

const FeatPickedData* character::GetNthFeatInCategory(int n, std::string_view category) const {
  if (n < 0) return nullptr;
  if (category.empty()) return n < FeatsPicked.Count() ? &FeatsPicked[static_cast<std::size_t>(n)] : nullptr;
  int listed = 0;
  const std::vector<bool> inForce = FeatsInForce();
  for (std::size_t i = 0; i < FeatsPicked.Items.size(); ++i) {
    const FeatPickedData& pick = FeatsPicked.Items[i];
    const FeatData* feat = pick.GetFeatData();
    // A pick whose feat is no longer configured belongs to no category.
    if (!feat || (!inForce.empty() && !inForce[i])) continue;
    if (!EqualsNoCase(feat->CategoryGroup, "None") && !EqualsNoCase(feat->CategoryGroup, category)) continue;
    if (listed++ == n) return &pick;
  }
  return nullptr;
}

int character::CountFeatsInCategory(std::string_view category, int limit) const {
  int count = 0;
  const std::vector<bool> inForce = FeatsInForce();
  for (std::size_t i = 0; i < FeatsPicked.Items.size(); ++i) {
    const FeatPickedData& pick = FeatsPicked.Items[i];
    if (limit >= 0 && count >= limit) break;
    const FeatData* feat = pick.GetFeatData();
    if (!feat || (!inForce.empty() && !inForce[i])) continue;
    if (!EqualsNoCase(feat->CategoryGroup, "None") && EqualsNoCase(feat->CategoryGroup, category)) ++count;
  }
  return count;
}

int character::GetRaceFeatureCount() const { return Race.Features.Count(); }
