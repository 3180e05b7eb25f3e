/*
 * Picks what an affect acts on by opening the picker that matches its type, then turns the
 * returned position into a name from the global configuration. A feat target may get its own
 * sub-choice appended in parentheses. The pick list is edited either as a check list of candidates
 * drawn from skills, feats, statistics or objects, or, for the other types, as a free text list.
 * Both public functions give up with false when no configuration is loaded.
 */
#include "editors/affect_targets.h"

#include <functional>
#include <string>
#include <vector>

#include "character/affect_types.h"
#include "character/affects.h"
#include "chargen/custom_points.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/feats.h"
#include "rules/selection_pickers.h"
#include "rules/vocabulary.h"

namespace {

using AffectTargetNames = std::vector<std::string>;
constexpr int kSubFeatTextWidth = 127;

// The text at a picked position; none for Cancel or a position past the list.
template <class List>
bool TakePickedAffectTarget(int position, const List& list, std::string& out) {
  // A cancelled picker gives a negative position. The upper check stops a position beyond the list
  // from indexing past it.
  if (position < 0 || position >= static_cast<int>(list.size())) return false;
  // The explicit conversion lets one template take lists whose entries are anything a std::string
  // can be built from.
  out = std::string(list[static_cast<std::size_t>(position)]);
  return true;
}

bool PickedAffectSkillName(int position, std::string& out) {
  if (position < 0 || position >= static_cast<int>(gConfigData->Skills.size())) return false;
  out = gConfigData->Skills[static_cast<std::size_t>(position)].Name;
  return true;
}

bool PickedAffectObjectName(int position, std::string& out) {
  // A negative position is refused before ObjectAt is asked. A null object counts as nothing
  // chosen.
  const Obj_Data* object = position < 0 ? nullptr : gConfigData->ObjectAt(position);
  if (!object) return false;
  out = object->Name;
  return true;
}

// The choice a feat asks for, by its kind; true with nothing to add for a feat
// that asks none, false when the user cancelled.
bool PickSubFeatChoice(const FeatData& feat, std::string& choice) {
  const TConfigData& config = *gConfigData;
  switch (feat.SubFeatKind) {
    case kSubFeatSkillSelection:
      return PickedAffectSkillName(PickSkill(), choice);
    case kSubFeatSmallWeapon:
      return PickedAffectObjectName(PickLightWeapon(), choice);
    case kSubFeatExoticWeapon:
      return PickedAffectObjectName(PickExoticWeapon(), choice);
    case kSubFeatProficientWeapon:
      return PickedAffectObjectName(PickWeapon(), choice);
    case kSubFeatSpellSchool: {
      const int position = PickSpellGroup();
      if (position < 0 || position >= config.SpellGroups.Count()) return false;
      choice = config.SpellGroups[static_cast<std::size_t>(position)].Name;
      return true;
    }
    default:
      // Kinds at or below kSubFeatNone ask nothing: true with an empty choice makes PickFeatTarget
      // use the bare feat name. Any other kind not listed above asks for typed text, starting from
      // an empty box.
      if (feat.SubFeatKind <= kSubFeatNone) return true;
      choice.clear();
      return platform::Ui().InputText("Special", "Enter SubFeat Text:", choice, kSubFeatTextWidth);
  }
}

bool PickFeatTarget(std::string& target) {
  std::string name;
  // A negative result means no feat was chosen.
  if (PickFeat(name, false, "") < 0) return false;
  // When this gives null, the name is used as it stands and no sub-choice is asked.
  const FeatData* feat = gConfigData->Feats.At(gConfigData->Feats.IndexOf(name));
  std::string choice;
  if (feat && !PickSubFeatChoice(*feat, choice)) return false;
  // For example, a feat "Skill Focus" whose kind is a skill selection, with "Climb" picked, gives
  // "Skill Focus (Climb)".
  target = feat && feat->SubFeatKind > kSubFeatNone ? name + " (" + choice + ")" : name;
  return true;
}

// The target the affect's type asks for; false with the target untouched when
// the type has no picker or nothing was chosen.
bool PickTargetOfType(int type, std::string& target) {
  const TConfigData& config = *gConfigData;
  switch (type) {
    case kAffectBonusFeat:
    case kAffectGiveVirtualFeat:
    case kAffectGiveFeatIfRequirements:
      return PickFeatTarget(target);
    case kAffectSkillMod:
    case kAffectClassSkill:
    case kAffectSkillRanks:
      return PickedAffectSkillName(PickSkill(), target);
    case kAffectSaveModifier:
      // The picked position indexes the configuration's save names directly.
      return TakePickedAffectTarget(PickSave(), config.SaveNames.Items, target);
    case kAffectStatModifier:
    case kAffectMaxStatMod:
    case kAffectSetStat:
    case kAffectNoStat:
      return TakePickedAffectTarget(PickStat(), config.StatNames.Items, target);
    case kAffectSympatheticAC: {
      const int position = PickEquipment();
      // A cancelled equipment picker returns quietly. Only a position with no object behind it
      // shows the error box.
      if (position < 0) return false;
      if (!PickedAffectObjectName(position, target)) {
        platform::Ui().MessageBox("No Such Item.", "Error", platform::MB_OK | platform::MB_ICONERROR);
        return false;
      }
      return true;
    }
    case kAffectBonusLanguage:
      return TakePickedAffectTarget(PickLanguage(), config.Languages.Items, target);
    case kAffectCustomPointAdjustment:
    case kAffectRetiredAdjustment:
    case kAffectCustomPointOn:
    case kAffectCustomPointOff: {
      // The position goes to At unchecked. Only a null point is treated as no choice.
      const int position = config.CustomPoints.PickCustomPoint();
      const RGCustomPoint* point = config.CustomPoints.At(position);
      if (!point) return false;
      target = point->Name;
      return true;
    }
    case kAffectArmorBonusIncrease:
      return TakePickedAffectTarget(PickSize(), kSizeWords, target);
    case kAffectNoSpecialAttacks:
    case kAffectNoSpecialQualities:
      return TakePickedAffectTarget(PickAbilityType(), kAbilityKindWords, target);
    case kAffectDamageReduction:
    case kAffectDamageReductionMod:
      return TakePickedAffectTarget(PickDamageCategory(), config.DamageCategories.Items, target);
    // Types without a picker leave the target untouched, so PickAffectTarget keeps the affect's
    // old name.
    default:
      return false;
  }
}

// The candidates of the check list for the type; none for the free-list types.
bool AffectPickListCandidates(int type, AffectTargetNames& candidates) {
  const TConfigData& config = *gConfigData;
  switch (type) {
    case kAffectSkillMod:
    case kAffectClassSkill:
    case kAffectClassSkillOrMod:
    case kAffectSkillRanks:
      // Check-list entries use the skill's display form, while PickTargetOfType stores the plain
      // skill name. kAffectClassSkillOrMod has a check list here but no target picker.
      for (const RGSkillClass& skill : config.Skills) candidates.push_back(skill.GetDisplayName());
      return true;
    case kAffectBonusFeat:
    case kAffectGiveVirtualFeat:
    case kAffectGiveFeatIfRequirements:
      for (const FeatData& feat : config.Feats.Items) candidates.push_back(feat.Name);
      return true;
    case kAffectStatModifier:
    case kAffectSetStat:
      // The statistic names are copied whole, replacing anything in the candidates.
      candidates = config.StatNames.Items;
      return true;
    case kAffectWeaponAttackMod:
    case kAffectWeaponDamageMod:
      for (const Obj_Data& object : config.Objects)
        if (object.Kind == kObjectWeapon) candidates.push_back(object.Name);
      return true;
    case kAffectGiveProficiency:
      for (const Obj_Data& object : config.Objects)
        if (!object.Proficiencies.Empty()) candidates.push_back(object.Name);
      return true;
    default:
      return false;
  }
}

}  // namespace

bool PickAffectTarget(RGAffect& affect) {
  if (!gConfigData) return false;
  std::string target;
  if (!PickTargetOfType(affect.Type, target)) return false;
  // The name is written only after a successful pick, so a cancel never blanks it.
  affect.Name = target;
  return true;
}

bool UpdateAffectPickList(RGAffect& affect) {
  if (!gConfigData) return false;
  AffectTargetNames candidates;
  if (AffectPickListCandidates(affect.Type, candidates)) {
    // The current pick list is passed in as the starting selection.
    std::vector<std::string> selection = affect.PickList.Items;
    if (platform::Ui().ListPick(candidates, selection, "Selections", true) != platform::IDOK) return false;
    // The list is rebuilt from the returned selection, and an entry Find already sees is skipped,
    // so repeats in the selection are stored once.
    affect.PickList.Clear();
    for (std::string& entry : selection)
      if (!affect.PickList.Find(entry)) affect.PickList.Add(std::move(entry));
    return true;
  }
  std::vector<std::string> choices = affect.PickList.Items;
  // Any result other than IDCANCEL replaces the items. The true return comes either way.
  if (platform::Ui().EditableInputBox(27280, choices, "Affect Choices", "Choices available:", false) !=
      platform::IDCANCEL)
    affect.PickList.Items = std::move(choices);
  return true;
}
