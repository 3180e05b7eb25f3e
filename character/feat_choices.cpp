/*
 * Works out where a new feat goes and which sub-choice it carries. CountFeatSlotsLeft subtracts
 * the feats taken of each pick kind from those allowed. AddFeatInFirstSlot takes the first open
 * kind in the order general, race bonus, class bonus, unless the feat is free by category, and
 * only then asks the sub-choice. ChooseFeatChoice picks the question from the feat's sub-feat
 * kind: a weapon, a skill, a spell school, an object category, an object, or free text. Each
 * question answers a cancel string when the user gives no choice.
 */
#include "character/feat_choices.h"

#include <cstddef>
#include <vector>

#include "character/caster_choices.h"
#include "character/character.h"
#include "character/choice_prompts.h"
#include "character/weapon_choices.h"
#include "platform/case_fold.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/selection_pickers.h"
#include "rules/text_utils.h"

namespace {

// Room for a free-text sub-choice.
constexpr int kFeatTextWidth = 60;

// The category an object without one is filed under when objects are offered by category.
constexpr const char* kMiscCategory = "Misc";

// A negative position (one of the kPick answers) or one past the list gives the cancel string
// instead of an item.
std::string ChosenOrCancel(const std::vector<std::string>& items, int position, const char* cancel) {
  return position < 0 || position >= static_cast<int>(items.size()) ? std::string(cancel)
                                                                     : items[static_cast<std::size_t>(position)];
}

// The display names of the skills passing the test, in configuration order.
template <class Keep>
std::vector<std::string> SkillDisplayNames(Keep keep) {
  std::vector<std::string> names;
  if (!gConfigData) return names;
  for (int i = 0; i < gConfigData->SkillCount(); ++i)
    if (keep(i)) names.push_back(gConfigData->Skills[static_cast<std::size_t>(i)].GetDisplayName());
  return names;
}

std::string AskFeatSkill(const std::vector<std::string>& names) {
  return ChosenOrCancel(names, AskPickList(names, "Select a skill:", "Skill Selection", true), kCancelledChoice);
}

std::string ChooseObjectCategory() {
  std::vector<std::string> categories;
  if (gConfigData)
    for (const std::string& category : gConfigData->ObjectCategories) categories.push_back(category);
  // This one answers "Cancel" rather than kCancelledChoice; IsCancelledChoice still matches it,
  // since it ignores case.
  return ChosenOrCancel(categories, AskPickList(categories, "Object Categories", kSelectOne, false), "Cancel");
}

// The objects of the categories the feat lists, category by category; objects
// without a category are filed under "Misc" on the way.
std::string ChooseObjectOfCategories(const RGStrings& listed) {
  std::vector<std::string> objects;
  if (gConfigData)
    for (const std::string& category : gConfigData->ObjectCategories) {
      if (listed.IndexOf(category) < 0) continue;
      for (Obj_Data& object : gConfigData->Objects) {
        // This writes "Misc" into the configuration's own object, so the filing outlasts this
        // question; such objects appear only when "Misc" is among the configuration's categories
        // and the feat lists it.
        if (object.Category.empty() || IsNone(object.Category)) object.Category = kMiscCategory;
        if (platform::EqualsNoCase(object.Category, category)) objects.push_back(object.Name);
      }
    }
  return ChosenOrCancel(objects, AskPickList(objects, "Object Choices", kSelectOne, false), "Cancel");
}

std::string AskFeatText() {
  std::string text;
  // A refused box or an empty entry counts as cancelled; a longer entry is cut to the field width.
  if (!platform::Ui().InputText("Sub-Feat Selection", "Enter Text:", text, kFeatTextWidth) || text.empty())
    return kCancelledChoice;
  return CutToField(text, kFeatTextWidth);
}

bool IsCancelled(const std::string& choice, CancelRule rule) {
  // Only the strict rule goes through IsCancelledChoice, which ignores case; the lenient rule uses
  // str_cmp.
  return rule == CancelRule::Lenient ? str_cmp(choice, kCancelledChoice) == 0 : IsCancelledChoice(choice);
}

}  // namespace

FeatSlotsLeft CountFeatSlotsLeft(character& who) {
  FeatSlotsLeft left;
  // A template that takes the feats away (a skeleton) leaves no slot, and the
  // feats it holds out of force for when it goes overspend none.
  if (who.FeatsTakenAway()) return left;
  // Each count can fall below zero when more feats are held than allowed; only one or more counts
  // as an open slot.
  left.general = who.GetFeatCount() - who.CountFeatsTaken(-1, kPickNormal);
  left.raceBonus = who.GetRaceBonusFeatCount() - who.CountFeatsTaken(-1, kPickRaceBonus);
  // Bonus feats taken are counted for the current class only.
  left.classBonus = who.GetClassBonusFeatCount(-1) - who.CountFeatsTaken(who.CurrentClass, kPickClassBonus);
  return left;
}

bool IsFreeFeatCategory(int classSpecial) { return classSpecial == kFeatFreeForAll || classSpecial == kFeatTemplate; }

std::string ChooseFeatPageSkill(character& who) {
  // Skills with at least one rank come first; with none ranked, every skill is offered.
  std::vector<std::string> names = SkillDisplayNames([&](int skill) { return who.GetSkillRanks(skill, true) >= 1.0f; });
  if (names.empty()) names = SkillDisplayNames([](int) { return true; });
  return AskFeatSkill(names);
}

std::string ChooseFeatPageSkillFromList(character& who, const RGStrings& listed) {
  // Unlike the unlisted case, there is no fallback here: with no ranked listed skill the pick list
  // gets no items.
  const std::vector<std::string> names = SkillDisplayNames([&](int skill) {
    return who.GetSkillRanks(skill, true) >= 1.0f &&
           listed.IndexOf(gConfigData->Skills[static_cast<std::size_t>(skill)].Name) >= 0;
  });
  return AskFeatSkill(names);
}

std::string ChooseFeatChoice(character& who, std::string_view featName) {
  const FeatData* feat = gConfigData ? gConfigData->Feats.Find(featName, false) : nullptr;
  if (!feat) return kCancelledChoice;
  if (IsWeaponSelectionKind(feat->SubFeatKind)) {
    std::string weapon;
    // The weapon arrives through the out-parameter.
    ChooseWeaponOfKind(who, feat->SubFeatKind, weapon, feat);
    return weapon;
  }
  switch (feat->SubFeatKind) {
    case kSubFeatNone:
      return "None";
    case kSubFeatSkillSelection:
      return feat->PickList.Empty() ? ChooseFeatPageSkill(who) : ChooseFeatPageSkillFromList(who, feat->PickList);
    case kSubFeatSpellSchool:
      return ChooseSpellGroup();
    case kSubFeatItemCategory:
      return ChooseObjectCategory();
    case kSubFeatItemFromCategory:
      return ChooseObjectOfCategories(feat->PickList);
    default:
      return AskFeatText();
  }
}

FeatAddOutcome AddFeatInFirstSlot(character& who, std::string_view featName, bool freeByCategory, CancelRule rule) {
  const FeatData* feat = gConfigData ? gConfigData->Feats.Find(featName, false) : nullptr;
  int pickKind = kPickAllFree;
  int classIndex = -1;
  // A feat free by its category skips slot counting and goes in as free to all, with no class.
  if (!(freeByCategory && feat && IsFreeFeatCategory(feat->ClassSpecial))) {
    const FeatSlotsLeft left = CountFeatSlotsLeft(who);
    if (left.general >= 1) {
      pickKind = kPickNormal;
    } else if (left.raceBonus >= 1) {
      pickKind = kPickRaceBonus;
    } else if (left.classBonus >= 1) {
      // Only an open slot: a character that lost levels may hold more than it is allowed now.
      pickKind = kPickClassBonus;
      classIndex = who.CurrentClass;
    } else {
      return FeatAddOutcome::NoSlot;
    }
  }
  // The sub-choice is asked only after a slot is found, so a character with no slot is never
  // asked.
  const std::string choice = ChooseFeatChoice(who, featName);
  if (IsCancelled(choice, rule)) return FeatAddOutcome::Cancelled;
  // The class index is set only for a class bonus slot and stays -1 otherwise.
  who.AddFeat(featName, choice, classIndex, pickKind, {});
  return FeatAddOutcome::Added;
}
