// Feats on a character: slot counts, the queries that ask whether a feat is
// held, adding a feat with its follow-ups, the feats that classes, features and
// feats give, and the removals that keep the list consistent.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "character/character.h"
#include "character/configured_class.h"
#include "character/school_choices.h"
#include "character/stored_figures.h"
#include "platform/case_fold.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/feats.h"
#include "rules/int_range.h"
#include "rules/text_utils.h"

using platform::EqualsNoCase;

namespace {

// Random picks tried for a feat's affect choice before the choice is left out.
constexpr int kFeatPickTries = 15;
// Feats that give feats that give feats: deeper than this is a loop in the rules data.
constexpr int kMaxGrantDepth = 16;
// Slots one record of the rules gives at most: more is damage, not rules.
constexpr int kMaxFeatSlots = 1000;

// Takes the feats the source gave (at the level, or at any for -1) out of the list; the feats taken.
std::vector<FeatPickedData> EraseFeatsGivenBy(std::vector<FeatPickedData>& items, std::string_view source, int level) {
  std::vector<FeatPickedData> gone;
  // "None" marks a feat that nothing gave; it never names a giver.
  if (source.empty() || IsNone(source)) return gone;
  std::erase_if(items, [&](const FeatPickedData& f) {
    const bool goes = EqualsNoCase(f.GivenBy, source) && (level == -1 || f.CharLevel == level);
    if (goes) gone.push_back(f);
    return goes;
  });
  return gone;
}

bool IsFreeForAll(const FeatData* feat) {
  return feat && (feat->ClassSpecial == kFeatFreeForAll || feat->ClassSpecial == kFeatFreeNoPick ||
                  feat->ClassSpecial == kFeatTemplate);
}

}  // namespace

bool character::SplitFeatText(std::string_view text, std::string& name, std::string& choice) {
  if (IsNone(text)) return false;
  const std::size_t open = text.find('(');
  if (open == std::string_view::npos || (gConfigData && gConfigData->Feats.Find(text, true))) {
    name = std::string(text);
    choice = "None";
    return true;
  }
  // The blank before "(" separates name and choice; a name written against its
  // "(" keeps its last letter.
  name = std::string(TrimBlanks(text.substr(0, open)));
  std::string_view rest = TrimBlanks(text.substr(open));
  while (!rest.empty() && rest.back() == ')') rest.remove_suffix(1);
  while (!rest.empty() && rest.front() == '(') rest.remove_prefix(1);
  choice = std::string(rest);
  return true;
}

// ---- Slots and queries ----

int character::GetFeatCount() {
  if (SumAffects(kAffectNoFeats, "Any") > 0 || !gConfigData) return 0;
  const RGCharGen& settings = gConfigData->CharGen;
  long long count = settings.BaseFeats;
  const int levels = GetCharacterLevel(false);
  for (int level = 1; level <= levels; ++level)
    if (settings.IsFeatLevel(level)) ++count;
  return ClampToInt(count + TotalAffects(kAffectBonusFeatSelection));
}

int character::GetRaceBonusFeatCount() {
  if (!HasRealRace() || SumAffects(kAffectNoFeats, "Any") > 0) return 0;
  return ClampToInt(static_cast<long long>(Race.BonusFeats) +
                    Race.Affects.TotalNamed("None", kAffectBonusFeat, GetCharacterLevel(false)));
}

int character::GetClassBonusFeatCount(int classIndex) {
  classIndex = ResolveClass(classIndex);
  if (classIndex < 0 || SumAffects(kAffectNoFeats, "Any") > 0) return 0;
  if (SumAffects(kAffectNoBonusFeats, "Any") > 0) return 0;
  // A class's bonus feats come with its own levels: a fighter 2 / rogue 3 has the
  // fighter's feats of levels 1 and 2, never those of level 4.
  const int held = GetClassLevels(classIndex);
  long long total = 0;
  for (const RGClassFeature& feature : ClassFeatures) {
    if (feature.Source != kFeatureFromClass || feature.ClassIndex != classIndex || feature.Affects.Empty()) continue;
    if (std::max(feature.Level, 1) > held) continue;
    total += feature.Affects.TotalNamed("None", kAffectBonusFeat, held);
  }
  return ClampToInt(total);
}

int character::CountFeatsTaken(int classIndex, int pickKind) const {
  return static_cast<int>(std::count_if(FeatsPicked.begin(), FeatsPicked.end(), [&](const FeatPickedData& f) {
    return f.ClassIndex == classIndex && f.PickKind == pickKind;
  }));
}

// The level index of each slot of the kind, lowest first: a slot of a character
// level reached through racial hit dice is tied to no level (-1).
std::vector<int> character::FeatSlotLevels(int pickKind, int classIndex) {
  std::vector<int> levels;
  if (!gConfigData || SumAffects(kAffectNoFeats, "Any") > 0) return levels;
  const auto ofCharacterLevel = [this](long long level) {
    return static_cast<int>(std::clamp(level - RaceHitDice - 1, -1LL, static_cast<long long>(LastLevel)));
  };
  if (pickKind == kPickNormal) {
    const RGCharGen& settings = gConfigData->CharGen;
    levels.assign(static_cast<std::size_t>(std::clamp(settings.BaseFeats, 0, kMaxFeatSlots)), ofCharacterLevel(1));
    const int reached = GetCharacterLevel(false);
    for (int level = 1; level <= reached; ++level)
      if (settings.IsFeatLevel(level)) levels.push_back(ofCharacterLevel(level));
  } else if (pickKind == kPickRaceBonus && HasRealRace()) {
    levels.assign(static_cast<std::size_t>(std::clamp(Race.BonusFeats, 0, kMaxFeatSlots)), ofCharacterLevel(1));
    const int reached = GetCharacterLevel(false);
    for (const RGAffect& affect : Race.Affects)
      if (affect.Type == kAffectBonusFeat && IsNone(affect.Name) && affect.Level <= reached)
        levels.insert(levels.end(), static_cast<std::size_t>(std::clamp(affect.Value, 0, kMaxFeatSlots)),
                      ofCharacterLevel(std::max(affect.Level, 1)));
  } else if (pickKind == kPickClassBonus && SumAffects(kAffectNoBonusFeats, "Any") <= 0) {
    classIndex = ResolveClass(classIndex);
    const int held = GetClassLevels(classIndex);
    for (const RGClassFeature& feature : ClassFeatures) {
      if (feature.Source != kFeatureFromClass || feature.ClassIndex != classIndex || feature.Affects.Empty()) continue;
      const int classLevel = std::max(feature.Level, 1);
      if (classLevel > held) continue;
      const int slots = feature.Affects.TotalNamed("None", kAffectBonusFeat, held);
      levels.insert(levels.end(), static_cast<std::size_t>(std::clamp(slots, 0, kMaxFeatSlots)),
                    CharacterLevelOfClassLevel(classIndex, classLevel) - 1);
    }
  }
  std::sort(levels.begin(), levels.end());
  return levels;
}

int character::OpenFeatSlotLevel(int pickKind, int classIndex) {
  const std::vector<int> slots = FeatSlotLevels(pickKind, classIndex);
  if (pickKind == kPickClassBonus) classIndex = ResolveClass(classIndex);
  std::vector<int> taken;
  for (const FeatPickedData& feat : FeatsPicked)
    if (feat.PickKind == pickKind && feat.ClassIndex == classIndex) taken.push_back(feat.CharLevel);
  std::sort(taken.begin(), taken.end());
  // Each feat fills the latest open slot of its level or before: a feat taken
  // later than its slot still fills it.
  std::vector<bool> filled(slots.size(), false);
  for (const int level : taken)
    for (std::size_t i = slots.size(); i-- > 0;)
      if (!filled[i] && slots[i] <= level) {
        filled[i] = true;
        break;
      }
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (!filled[i]) return slots[i];
  return LastLevel;
}

bool character::HasFeat(std::string_view text, bool includeVirtual) {
  if (FeatsPicked.Empty() || !gConfigData) return false;
  std::string name;
  std::string choice;
  const int split = TConfigData::SplitNameAndChoice(text, name, choice);
  const FeatData* feat = split > 0 ? gConfigData->Feats.Find(name, false) : nullptr;
  const bool anyChoice = split == 2 && EqualsNoCase(choice, "Any");
  const std::vector<bool> inForce = FeatsInForce();
  for (std::size_t i = 0; i < FeatsPicked.Items.size(); ++i) {
    const FeatPickedData& pick = FeatsPicked.Items[i];
    if ((pick.PickKind == kPickVirtual && !includeVirtual) || (!inForce.empty() && !inForce[i])) continue;
    if (EqualsNoCase(pick.DisplayName, text)) return true;
    if (anyChoice && EqualsNoCase(pick.FeatName, name)) return true;
  }
  if (split == 2 && feat && feat->SubFeatKind == kSubFeatSkillSelection)
    return HasFeatForSkillGroup(name, choice, includeVirtual);
  return false;
}

bool character::HasFeatIndex(int featIndex, bool includeVirtual) {
  if (!gConfigData || featIndex < 0) return false;
  const std::vector<bool> inForce = FeatsInForce();
  for (std::size_t i = 0; i < FeatsPicked.Items.size(); ++i) {
    const FeatPickedData& f = FeatsPicked.Items[i];
    if ((includeVirtual || f.PickKind != kPickVirtual) && (inForce.empty() || inForce[i]) &&
        gConfigData->Feats.IndexOf(f.FeatName, true) == featIndex)
      return true;
  }
  return false;
}

bool character::HoldsFeatIndex(int featIndex) const {
  if (!gConfigData || featIndex < 0) return false;
  return std::any_of(FeatsPicked.begin(), FeatsPicked.end(), [&](const FeatPickedData& f) {
    return f.PickKind != kPickVirtual && gConfigData->Feats.IndexOf(f.FeatName, true) == featIndex;
  });
}

bool character::HasFeatForSkillGroup(std::string_view featName, std::string_view group, bool includeVirtual) {
  if (!gConfigData || !gConfigData->Feats.Find(featName, true)) return false;
  const std::vector<bool> inForce = FeatsInForce();
  for (std::size_t i = 0; i < FeatsPicked.Items.size(); ++i) {
    const FeatPickedData& pick = FeatsPicked.Items[i];
    if ((pick.PickKind == kPickVirtual && !includeVirtual) || (!inForce.empty() && !inForce[i])) continue;
    if (!EqualsNoCase(pick.FeatName, featName)) continue;
    const int skill = gConfigData->FindSkill(pick.Choice);
    if (skill >= 0 && EqualsNoCase(gConfigData->Skills[static_cast<std::size_t>(skill)].Parent, group)) return true;
  }
  return false;
}

bool character::HasVirtualFeat(std::string_view displayName) const {
  return std::any_of(FeatsPicked.begin(), FeatsPicked.end(), [&](const FeatPickedData& f) {
    return f.PickKind == kPickVirtual && EqualsNoCase(f.DisplayName, displayName);
  });
}

bool character::IsFreeFeat(std::string_view displayName) const {
  return std::any_of(FeatsPicked.begin(), FeatsPicked.end(),
                     [&](const FeatPickedData& f) { return f.IsGiven() && EqualsNoCase(f.DisplayName, displayName); });
}

// ---- Adding ----

void character::RecomputeHitPoints() { HitPoints = CalcHitPoints(GetAbilityModifier(2, true)); }

bool character::AddFeat(std::string_view name, std::string_view choice, int classIndex, int pickKind,
                        std::string_view source) {
  FeatPickedData entry(name, choice, classIndex, pickKind);
  const FeatData* definition = entry.GetFeatData();
  if (!definition) return false;
  if (HasFeat(entry.DisplayName, false) && !definition->MultiSelect) return false;
  if (!SendCharacterRequest(kRequestFeatPicks, &entry)) ResolveFeatPicks(entry);
  // A feat chosen into a slot takes the level of the slot it fills, which a
  // feat removed may have left open at an earlier level.
  const bool slotted = pickKind == kPickNormal || pickKind == kPickRaceBonus || pickKind == kPickClassBonus;
  entry.CharLevel = slotted ? OpenFeatSlotLevel(pickKind, classIndex) : LastLevel;
  if (!source.empty()) entry.GivenBy = std::string(source);
  FeatsPicked.Add(entry);

  // A template that drops the class levels' dice keeps the levels for when it
  // goes; their features go with the dice until then.
  UpdateRaceHitDice();
  // What a rule takes of every feature, or of the special attacks or qualities,
  // is the race's as much as the classes'.
  const bool takesRaceFeatures = TotalAffects(kAffectNoFeatures) > 0 || TotalAffects(kAffectNoSpecialAttacks) > 0 ||
                                 TotalAffects(kAffectNoSpecialQualities) > 0;
  if (takesRaceFeatures || ClassLevelsDropped()) RemoveUnqualifiedClassFeatures(CurrentClass);
  if (takesRaceFeatures) RemoveUnqualifiedRaceFeatures();
  // The rolls stay the player's, whatever the feat makes of the creature; a
  // template that makes the dice larger asks before rolling them again.
  RecomputeHitPoints();

  // The follow-ups above may have changed the list; the entry's copy still says
  // what it gives. What it gives is marked as its own, to go with it.
  const int carried = ItemsCarried.Count();
  GiveFeatItems(entry);
  ItemsCarried.AddNaturalAttacks(*this);
  MarkItemsGivenBy(entry, carried);
  UpdateRaceHitDice();
  UpdateLevelAdjustment();
  AddFeatGrantedFeats(true);
  return true;
}

bool character::AddFeatByText(std::string_view text, int classIndex, int pickKind, std::string_view source) {
  std::string name;
  std::string choice;
  if (!SplitFeatText(text, name, choice)) return false;
  const bool added = AddFeat(name, choice, classIndex, pickKind, source);
  RecomputeHitPoints();
  return added;
}

bool character::AddRaceFreeFeat(std::string_view text, std::string_view source) {
  return AddFeatByText(text, -1, kPickRaceFree, source);
}

bool character::AddVirtualFeat(std::string_view name, std::string_view choice, std::string_view source) {
  FeatPickedData entry(name, choice, -1, kPickVirtual);
  if (HasVirtualFeat(entry.DisplayName)) return false;
  entry.CharLevel = LastLevel;
  if (!source.empty()) entry.GivenBy = std::string(source);
  FeatsPicked.Add(entry);
  return true;
}

bool character::ChooseFeatSlot(const FeatData* feat, int& pickKind, int& classIndex) {
  classIndex = -1;
  if (IsFreeForAll(feat)) {
    pickKind = kPickAllFree;
  } else if (GetFeatCount() - CountFeatsTaken(-1, kPickNormal) > 0) {
    pickKind = kPickNormal;
  } else if (GetRaceBonusFeatCount() - CountFeatsTaken(-1, kPickRaceBonus) > 0) {
    pickKind = kPickRaceBonus;
  } else if (GetClassBonusFeatCount(-1) != CountFeatsTaken(CurrentClass, kPickClassBonus)) {
    pickKind = kPickClassBonus;
    classIndex = CurrentClass;
  } else {
    return false;
  }
  return true;
}

bool character::TakeFeat(std::string_view name, std::string_view choice, std::string_view source) {
  if (!gConfigData) return false;
  int kind = 0;
  int classIndex = -1;
  if (!ChooseFeatSlot(gConfigData->Feats.Find(name, false), kind, classIndex)) return false;
  return AddFeat(name, choice, classIndex, kind, source);
}

bool character::TakeFeatByText(std::string_view text, std::string_view source) {
  if (!gConfigData) return false;
  std::string name;
  std::string choice;
  if (!SplitFeatText(text, name, choice)) return false;
  int kind = 0;
  int classIndex = -1;
  if (!ChooseFeatSlot(gConfigData->Feats.Find(text, true), kind, classIndex)) return false;
  const bool added = AddFeat(name, choice, classIndex, kind, source);
  RecomputeHitPoints();
  return added;
}

bool character::TakeTemplate(std::string_view text) {
  const std::vector<int> before = HitDieSizes();
  if (!TakeFeatByText(text, {})) return false;
  const std::vector<int> after = HitDieSizes();
  bool grew = false;
  for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i) grew = grew || after[i] > before[i];
  const std::string question = std::string(text) +
                               " makes the hit dice larger.\n\nRoll the hit points again on the larger dice? "
                               "No keeps the rolls made so far.";
  if (grew && platform::Ui().MessageBox(question, "Hit Points",
                                        platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2) ==
                  platform::IDYES)
    HitPoints = RollHitPoints();
  return true;
}

int character::AddClassFreeFeats(int classIndex) {
  classIndex = ResolveClass(classIndex);
  const class_data* data = ClassOf(classIndex);
  if (!data) return 0;
  const ClassSkillsData freeFeats = data->FreeFeats;
  for (const ClassSkillInfo& free : freeFeats) {
    // The class gives each of its free feats once, however often this is asked
    // (every level does); a feat that may be repeated would otherwise pile up.
    // A feat named bare counts as given whatever choice came with it.
    const bool alreadyGiven = std::any_of(FeatsPicked.begin(), FeatsPicked.end(), [&](const FeatPickedData& f) {
      return f.PickKind == kPickClassFree && f.ClassIndex == classIndex &&
             (EqualsNoCase(f.DisplayName, free.Name) || EqualsNoCase(f.FeatName, free.Name));
    });
    if (alreadyGiven) continue;
    if (!HasFeat(free.Name, false) || HasFeatIndex(gConfigData->Feats.IndexOf(free.Name, false), false))
      AddFeat(free.Name, "None", classIndex, kPickClassFree, {});
  }
  const int held = GetClassLevels(CurrentClass);
  if (held == 0) return 0;
  // Adding feats may change the features; the walk runs over a copy.
  const std::vector<RGClassFeature> features = ClassFeatures.Items;
  for (const RGClassFeature& feature : features) {
    if (feature.Affects.Empty()) continue;
    const bool race = feature.Source == kFeatureFromRace;
    if (!race && (feature.Source != kFeatureFromClass || feature.ClassIndex != classIndex)) continue;
    if (std::max(feature.Level, 1) != held) continue;
    GiveFeatureFeats(feature.Affects, classIndex, race ? kPickRaceFree : kPickClassFree, feature.Name);
  }
  return static_cast<int>(features.size());
}

void character::GiveFeatureFeats(const RGAffects& affects, int classIndex, int pickKind, std::string_view source) {
  for (const RGAffect& affect : affects) {
    const bool gives = (affect.Type == kAffectBonusFeat && !IsNone(affect.Name)) ||
                       (affect.Type == kAffectGiveFeatIfRequirements && CanCharacterTake(affect.Name));
    if (gives) AddFeatByText(affect.Name, classIndex, pickKind, source);
  }
}

void character::GrantFeatsOf(const FeatPickedData& entry, int exactLevel) {
  const FeatData* definition = entry.GetFeatData();
  const bool own = !entry.Affects.Empty();
  if (!own && !definition) return;
  const RGAffects affects = own ? entry.Affects : definition->Affects;
  // Granted feats carry the giver's display name so that they leave with it.
  const std::string source = entry.DisplayName;
  const int reached = entry.PickKind == kPickClassFree && entry.ClassIndex >= 0 ? GetClassLevels(entry.ClassIndex)
                                                                                 : GetCharacterLevel(true);
  for (const RGAffect& affect : affects) {
    const bool levelOk = exactLevel >= 0 ? affect.Level == exactLevel : reached >= affect.Level;
    if (!levelOk) continue;
    if (affect.Type == kAffectBonusFeat && !IsNone(affect.Name)) {
      AddFeatByText(affect.Name, entry.ClassIndex, kPickFeatFree, source);
    } else if (affect.Type == kAffectGiveVirtualFeat && !IsNone(affect.Name)) {
      AddVirtualFeat(affect.Name, entry.Choice, source);
    } else if (affect.Type == kAffectGiveFeatIfRequirements && !IsNone(affect.Name) && gConfigData) {
      const FeatData* target = gConfigData->Feats.Find(affect.Name, false);
      // A given feat takes no slot: its prerequisites decide.
      if (target && target->MeetsPrerequisites(*this)) AddFeatByText(affect.Name, entry.ClassIndex, kPickFeatFree, source);
    }
  }
}

void character::AddFeatGrantedFeats(bool onlyLast) {
  if (grant_depth_ >= kMaxGrantDepth) return;
  ++grant_depth_;
  for (int i = onlyLast ? FeatsPicked.Count() - 1 : 0; i >= 0 && i < FeatsPicked.Count(); ++i) {
    const FeatPickedData entry = FeatsPicked[static_cast<std::size_t>(i)];
    if (entry.PickKind == kPickFeatFree) continue;
    GrantFeatsOf(entry, -1);
  }
  --grant_depth_;
}

void character::AddFeatGrantedFeatsAtLevel(int level, int classIndex) {
  if (grant_depth_ >= kMaxGrantDepth) return;
  ++grant_depth_;
  for (int i = 0; i < FeatsPicked.Count(); ++i) {
    const FeatPickedData entry = FeatsPicked[static_cast<std::size_t>(i)];
    if (entry.PickKind == kPickFeatFree) continue;
    if (entry.PickKind == kPickClassFree && (classIndex == -1 || entry.ClassIndex != classIndex)) continue;
    GrantFeatsOf(entry, level);
  }
  --grant_depth_;
}

void character::ResolveFeatPicks(FeatPickedData& entry) {
  const FeatData* definition = entry.GetFeatData();
  if (!definition) return;
  for (const RGAffect& choice : definition->AffectChoices) {
    if (choice.PickList.Empty()) continue;
    RGAffect copy = choice.CopyWithoutPickList();
    bool found = false;
    for (int tries = 0; tries < kFeatPickTries && !found; ++tries) {
      if (const std::string* pick = choice.PickList.PickRandom()) copy.Name = *pick;
      found = copy.IsPickValid(this) && !SchoolChosenForFeat(entry, copy, copy.Name);
    }
    if (found) entry.Affects.Add(copy);
  }
}

// ---- Removing ----

int character::RemoveFeats(int classIndex, int pickKind) {
  // A feat of a class the loaded rules lack is kept by that class's name: it is of no other class, nor of none.
  std::vector<FeatPickedData> gone;
  const auto erase = [&](int ofClass, int kind) {
    return std::erase_if(FeatsPicked.Items, [&](const FeatPickedData& f) {
      const bool goes = f.ClassIndex == ofClass && f.KeptClass.empty() && f.PickKind == kind;
      if (goes) gone.push_back(f);
      return goes;
    });
  };
  const std::size_t removed = erase(classIndex, pickKind);
  // The feats given by feats are given again by those still held; what they
  // gave to carry stays with a feat given again.
  if (removed > 0 && pickKind != kPickFeatFree) {
    erase(-1, kPickFeatFree);
    UpdateRaceHitDice();
    UpdateLevelAdjustment();
    AddFeatGrantedFeats(false);
  }
  if (removed > 0) FollowFeatsRemoved(gone);
  return static_cast<int>(removed);
}

int character::RemoveClassFreeFeats(int classIndex) { return RemoveFeats(ResolveClass(classIndex), kPickClassFree); }
int character::RemoveRaceFreeFeats() { return RemoveFeats(-1, kPickRaceFree); }
int character::RemoveFeatGrantedFeats() { return RemoveFeats(-1, kPickFeatFree); }

bool character::RemoveFeat(std::string_view displayName) {
  return RemoveFeatAndWhatItGave(displayName, -1,
                                 [&](const FeatPickedData& f) { return EqualsNoCase(f.DisplayName, displayName); });
}

bool character::RemoveFeatExact(std::string_view displayName, int pickKind, int classIndex, std::string_view source,
                                int level) {
  return RemoveFeatAndWhatItGave(displayName, level, [&](const FeatPickedData& f) {
    return EqualsNoCase(f.DisplayName, displayName) && f.PickKind == pickKind && f.ClassIndex == classIndex &&
           f.KeptClass.empty() && (source.empty() || EqualsNoCase(f.GivenBy, source)) &&
           (level == -1 || f.CharLevel == level);
  });
}

bool character::RemoveFeatAndWhatItGave(std::string_view displayName, int level,
                                        const std::function<bool(const FeatPickedData&)>& isIt) {
  // The feats it gave and the feat go together, and what follows follows once.
  std::vector<FeatPickedData> gone = EraseFeatsGivenBy(FeatsPicked.Items, displayName, level);
  auto& items = FeatsPicked.Items;
  const auto it = std::find_if(items.begin(), items.end(), isIt);
  const bool found = it != items.end();
  if (found) {
    gone.push_back(*it);
    items.erase(it);
  }
  FollowFeatsRemoved(gone);
  RecomputeHitPoints();
  return found;
}

int character::RemoveFeatsGivenBy(std::string_view source, int level) {
  const std::vector<FeatPickedData> gone = EraseFeatsGivenBy(FeatsPicked.Items, source, level);
  if (!gone.empty()) {
    FollowFeatsRemoved(gone);
    RecomputeHitPoints();
  }
  return static_cast<int>(gone.size());
}

int character::RemoveUnavailableFeats() {
  std::vector<FeatPickedData> gone;
  for (bool again = true; again;) {
    again = false;
    auto& items = FeatsPicked.Items;
    const auto it = std::find_if(items.begin(), items.end(),
                                 [&](const FeatPickedData& f) { return !f.IsAvailableTo(*this, false); });
    if (it != items.end()) {
      gone.push_back(*it);
      items.erase(it);
      again = true;
    }
  }
  if (!gone.empty()) {
    FollowFeatsRemoved(gone);
    RecomputeHitPoints();
  }
  return static_cast<int>(gone.size());
}

void character::FollowFeatsRemoved(const std::vector<FeatPickedData>& removed) {
  // The racial hit dice and the level adjustment are what the feats held give.
  UpdateRaceHitDice();
  UpdateLevelAdjustment();
  // What a template held of the classes and the race comes back as it was; what
  // an earlier release took for good is built from them.
  RestoreFeatures();
  TakeItemsOfFeatsGone();
  const std::vector<std::string> fitted = FitHitPointRollsToDice();
  if (fitted.empty()) return;
  RecomputeHitPoints();
  if (!keptByUser_) return;
  // Named are the templates removed, which give hit dice, or else the feats
  // removed that no other feat removed with them gave.
  std::vector<std::string> names, templates;
  for (const FeatPickedData& feat : removed) {
    const bool given = std::any_of(removed.begin(), removed.end(), [&](const FeatPickedData& other) {
      return &other != &feat && EqualsNoCase(other.DisplayName, feat.GivenBy);
    });
    if (given) continue;
    names.push_back(feat.DisplayName);
    if (feat.IsTemplate()) templates.push_back(feat.DisplayName);
  }
  TellFeatsRemoved(Name, templates.empty() ? names : templates, fitted);
}

bool RGClassFeature::RemoveGrantedFeats(character& c) const {
  if (Affects.Empty()) return false;
  const int kind = Source == kFeatureFromRace ? kPickRaceFree : kPickClassFree;
  // A feature counts character levels from 1, a feat entry level slots from 0;
  // both were set at the same moment.
  const int level = CharLevel > 0 ? CharLevel - 1 : -1;
  for (const RGAffect& affect : Affects)
    if ((affect.Type == kAffectBonusFeat || affect.Type == kAffectGiveFeatIfRequirements) && !IsNone(affect.Name))
      c.RemoveFeatExact(affect.Name, kind, ClassIndex, Name, level);
  return true;
}
