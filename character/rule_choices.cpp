/*
 * Answers the rule choices a character leaves open by asking the user through pick lists: requests
 * sent by the character model, the targets and "$" keywords of affects, a feat's sub-choice and
 * its affect choices, and the set-up when a class is picked. Three function-local statics hold the
 * shared state: the active request character, the head of a stack of scoped request answerers
 * linked through their outer pointers, and the installed domain selection. ChooseClassFeaturePick
 * and ResolveFeatAffectChoices walk affects in list order, first trying ResolvePickKeyword or a
 * caster-class choice and then offering the filtered pick list.
 */
#include "character/rule_choices.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "character/affect_types.h"
#include "character/affects.h"
#include "character/caster_choices.h"
#include "character/character.h"
#include "character/choice_prompts.h"
#include "character/feat_choices.h"
#include "character/school_choices.h"
#include "character/weapon_choices.h"
#include "platform/case_fold.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/messages.h"
#include "rules/selection_pickers.h"
#include "rules/text_utils.h"
#include "rules/vocabulary.h"

namespace {

// The spellcasting kind of a class whose levels count towards another class's casting.
constexpr int kCastsForAnotherClass = 4;

// A function-local static, so the setter, getter and router share one pointer from first use; it
// stays null until SetActiveRequestCharacter is called.
character*& ActiveCharacter() {
  static character* active = nullptr;
  return active;
}

// Head of the stack of live ScopedRequestAnswerer objects, each linking to the one below through
// outer_; null when none is alive.
ScopedRequestAnswerer*& InnermostRequestAnswerer() {
  static ScopedRequestAnswerer* innermost = nullptr;
  return innermost;
}

// Holds an empty function until InstallDomainSelection runs; ChooseDomains tests it, so with none
// installed nothing is asked.
DomainSelection& InstalledDomainSelection() {
  static DomainSelection selection;
  return selection;
}

// A pick list the user may not cancel: the chosen position, or kPickNotListed.
int AskMandatory(const std::vector<std::string>& items, const std::string& caption) {
  // Callers treat any negative result as no pick and index their own vector with any other.
  return AskUntilAnswered([&] { return AskPickList(items, caption, kSelectOne, false); }, true);
}

// The pick list is emptied with the choice, so OfferedPicks has nothing left to offer for this
// affect.
void TakeChoice(RGAffect& affect, std::string name) {
  affect.Name = std::move(name);
  affect.PickList.Clear();
}

// One of the feats the character may take now; false when none may be taken or
// the answer is not among them.
bool ChooseTakeableFeat(character& who, RGAffect& affect) {
  // Only feats that pass CanBeTakenBy are listed, so the answered position indexes this vector
  // directly; without configuration data the list stays empty and the call returns false.
  std::vector<std::string> feats;
  if (gConfigData)
    for (const FeatData& feat : gConfigData->Feats)
      if (feat.CanBeTakenBy(who)) feats.push_back(feat.Name);
  if (feats.empty()) return false;
  const int position = AskMandatory(feats, AffectPickCaption(affect, nullptr));
  if (position < 0) return false;
  TakeChoice(affect, feats[static_cast<std::size_t>(position)]);
  return true;
}

// Both types target a spellcasting class, so the "$previous" keywords on them ask for a class
// rather than falling back to ResolveByType.
bool IsCasterLevelType(int type) { return type == kAffectCasterLevelMod || type == kAffectEffectiveClassLevel; }

struct Keyword {
  std::string_view text;
  int value;  // spellcasting kind of a "$previous" keyword, weapon kind of a weapon keyword
};
// A value of -1 is passed to ChooseSpellcastingClass as "any spellcasting kind".
constexpr std::array<Keyword, 4> kCasterKeywords = {{
    {"$previouscasting", -1}, {"$previousarcane", 1}, {"$previousdivine", 2}, {"$previousothercast", 5}}};
constexpr std::array<Keyword, 5> kWeaponKeywords = {{{"$naturalweapon", kChooseNaturalWeapon},
                                                     {"$exoticweapon", kChooseExoticWeapon},
                                                     {"$martialweapon", kChooseMartialWeapon},
                                                     {"$smallweapon", kChooseSmallWeapon},
                                                     {"$proficientweapon", kChooseProficientWeapon}}};

// Shared by both keyword tables whatever their size; the match ignores case, the first matching
// entry wins, and null means the name is not a keyword of that table.
template <std::size_t N>
const Keyword* FindKeyword(const std::array<Keyword, N>& table, std::string_view name) {
  for (const Keyword& keyword : table)
    if (platform::EqualsNoCase(name, keyword.text)) return &keyword;
  return nullptr;
}

// The choice the affect's type implies for a target of "None".
bool ResolveByType(character& who, RGAffect& affect) {
  // Only skill types and the requirement-checked feat type imply a choice; any other type leaves
  // the affect unresolved.
  if (IsSkillAffectType(affect.Type)) return ChooseSkillTarget(affect);
  if (affect.Type == kAffectGiveFeatIfRequirements) return ChooseTakeableFeat(who, affect);
  return false;
}

// The entries of the affect's pick list the user may be offered.
std::vector<std::string> OfferedPicks(character& who, const RGAffect& affect) {
  std::vector<std::string> offered;
  // Order is kept, so a position answered from this vector maps back to the pick list's text.
  for (const std::string& entry : affect.PickList) {
    if (affect.Type == kAffectGiveFeatIfRequirements && gConfigData) {
      // Only entries naming a known feat that the character cannot take are dropped; an entry that
      // is no feat stays on offer.
      const FeatData* feat = gConfigData->Feats.Find(entry);
      if (feat && !feat->CanBeTakenBy(who)) continue;
    }
    offered.push_back(entry);
  }
  return offered;
}

// A school given up is asked by what it asks, and a specialist gives up more
// than one: "Choose the second school to give up".
std::string BarredSchoolCaption(const RGAffect& affect, const RGAffects* list) {
  static constexpr std::array<const char*, 5> kOrdinals = {"first", "second", "third", "fourth", "fifth"};
  int barred = 0;
  int ordinal = 0;
  // Matching is by address, so the affect must be an element of the list itself: a copy gets
  // ordinal 0 and the generic caption.
  if (list)
    for (const RGAffect& other : *list) {
      if (other.Type != kAffectSchoolBarred) continue;
      ++barred;
      if (&other == &affect) ordinal = barred;
    }
  // Example: with three barred schools and this affect the second, barred is 3 and ordinal is 2,
  // giving "Choose the second school to give up"; a single barred school gives the generic text.
  if (barred < 2 || ordinal < 1) return "Choose a school to give up";
  if (ordinal <= static_cast<int>(kOrdinals.size()))
    return FormatToString("Choose the %s school to give up", kOrdinals[static_cast<std::size_t>(ordinal - 1)]);
  // Past the fifth, the number is used: the sixth gives "Choose school 6 to give up".
  return FormatToString("Choose school %d to give up", ordinal);
}

}  // namespace

std::string AffectPickCaption(const RGAffect& affect, const RGAffects* list) {
  std::string caption = affect.Type == kAffectSchoolBarred ? BarredSchoolCaption(affect, list)
                                                           : FormatToString("%s [%d]", AffectTypeName(affect.Type), affect.Value);
  // No suffix without a list or when the list's name is "None".
  if (list && !IsNone(list->Name)) caption += " (From " + list->Name + ")";
  return caption;
}

bool IsSkillAffectType(int type) {
  return type == kAffectSkillMod || type == kAffectClassSkill || type == kAffectClassSkillOrMod ||
         type == kAffectSkillRanks;
}

bool ChooseSkillTarget(RGAffect& affect) {
  if (!gConfigData || gConfigData->Skills.empty()) return false;
  const int skill = AskUntilAnswered([] { return PickSkill(); }, false);
  // The range check keeps a cancelled or stray picker answer from indexing the skills.
  if (skill < 0 || skill >= gConfigData->SkillCount()) return false;
  affect.Name = gConfigData->Skills[static_cast<std::size_t>(skill)].Name;
  return true;
}

int AnswerCharacterRequest(character& who, int kind, void* object) {
  switch (kind) {
    case kRequestWeaponChoice:
      return ChooseWeaponProficiency(&who) ? 1 : 0;
    case kRequestFeatChoice:
      // A feat request without its FeatData answers 0; with one, it answers 1 whatever
      // AddFeatWithSelection does.
      if (!object) return 0;
      AddFeatWithSelection(&who, static_cast<const FeatData*>(object)->Name);
      return 1;
    case kRequestAffectPicks:
      // A null list comes back false from ChooseClassFeaturePick and so answers 0.
      return ChooseClassFeaturePick(who, static_cast<RGAffects*>(object)) ? 1 : 0;
    default:
      // A taken feat's own choices are the feats page's; unanswered, the model resolves them.
      return 0;
  }
}

ScopedRequestAnswerer::ScopedRequestAnswerer(const character& who, RequestAnswerer answerer)
    : who_(&who), answerer_(std::move(answerer)), outer_(InnermostRequestAnswerer()) {
  // Pushes this scope after saving the previous head, so a nested wizard for the same character
  // takes over its requests.
  InnermostRequestAnswerer() = this;
}

// Restores the previous head rather than unlinking this scope, so scopes must end in the reverse
// order of their creation, or the head would point at a destroyed object.
ScopedRequestAnswerer::~ScopedRequestAnswerer() { InnermostRequestAnswerer() = outer_; }

const RequestAnswerer* RequestAnswererFor(const character* who) {
  // The innermost scope for this character decides: if its answerer is empty the result is null,
  // without looking at outer scopes for the same character.
  for (const ScopedRequestAnswerer* scope = InnermostRequestAnswerer(); scope; scope = scope->outer_)
    if (scope->who_ == who) return scope->answerer_ ? &scope->answerer_ : nullptr;
  return nullptr;
}

void SetActiveRequestCharacter(character* who) { ActiveCharacter() = who; }
character* ActiveRequestCharacter() { return ActiveCharacter(); }

int RouteCharacterRequest(int kind, void* object) {
  character* who = ActiveCharacter();
  return who ? AnswerCharacterRequest(*who, kind, object) : 0;
}

// Returns false either without a list or when the user cancels a pick list; affects before that
// point keep their targets and the rest stay unresolved.
bool ChooseClassFeaturePick(character& who, RGAffects* list) {
  if (!list) return false;
  for (int i = 0; i < list->Count(); ++i) {
    RGAffect& affect = (*list)[static_cast<std::size_t>(i)];
    if (affect.FromPrevious) {
      list->PropagatePick(i, {});
      continue;
    }
    if (ResolvePickKeyword(who, affect)) {
      list->PropagatePick(i, {});
      continue;
    }
    if (affect.Type == kAffectCasterLevelMod) {
      const Keyword* keyword = FindKeyword(kCasterKeywords, affect.Name);
      // "$previouscasting" and any other target mean any spellcasting kind.
      ChooseSpellcastingClass(who, affect.Name, keyword ? keyword->value : -1);
      list->PropagatePick(i, {});
      affect.PickList.Clear();
      continue;
    }
    const std::vector<std::string> offered = OfferedPicks(who, affect);
    if (offered.empty()) {
      ResolvePickKeyword(who, affect);
      list->PropagatePick(i, {});
      continue;
    }
    std::size_t chosen = 0;
    // A single offered entry is taken without asking.
    if (offered.size() > 1) {
      const int position = AskMandatory(offered, AffectPickCaption(affect, list));
      if (position < 0) return false;
      chosen = static_cast<std::size_t>(position);
    }
    TakeChoice(affect, offered[chosen]);
    list->PropagatePick(i, {});
  }
  return true;
}

void ResolveFeatChoices(character& who, FeatPickedData& pick) {
  const FeatData* definition = pick.GetFeatData();
  if (!definition) return;
  // "Choice" counts as unset, like an empty text or "None", with case ignored.
  const bool open = pick.Choice.empty() || IsNone(pick.Choice) || platform::EqualsNoCase(pick.Choice, "Choice");
  // A class's bare weapon-group proficiency covers the whole group: no weapon to choose.
  if (open && !who.GivesWholeWeaponGroup(pick)) {
    std::string choice = ChooseFeatChoice(who, definition->Name);
    // A cancelled or empty answer is stored as "None", and the display name then stays as it was.
    if (choice.empty() || IsCancelledChoice(choice)) choice = "None";
    pick.Choice = choice;
    if (!IsNone(choice)) pick.DisplayName = definition->Name + " (" + choice + ")";
  }
  // The affect choices are asked even when the feat's own choice was already set.
  ResolveFeatAffectChoices(who, pick);
}

void ResolveFeatAffectChoices(character& who, FeatPickedData& pick) {
  const FeatData* definition = pick.GetFeatData();
  if (!definition) return;
  const RGAffects& choices = definition->AffectChoices;
  // The definition's affects are never changed: each resolved target goes into a copy appended to
  // the pick's affects.
  for (const RGAffect& affect : choices) {
    if (affect.FromPrevious) {
      pick.Affects.Add(affect);
      continue;
    }
    if (affect.Type == kAffectCasterLevelMod) {
      RGAffect copy = affect;
      ChooseSpellcastingClass(who, copy.Name, -1);
      pick.Affects.Add(copy);
      continue;
    }
    if (!IsNone(affect.Name) && IsFeatGivingType(affect.Type) && gConfigData)
      for (const std::string& category : gConfigData->FeatCategories) {
        if (!platform::EqualsNoCase(category, affect.Name)) continue;
        RGAffect copy = affect;
        if (ChooseFeatOfCategory(who, copy, category)) pick.Affects.Add(copy);
      }
    if (!affect.PickList.Empty()) {
      std::vector<std::string> offered = OfferedPicks(who, affect);
      std::erase_if(offered, [&](const std::string& entry) { return SchoolChosenForFeat(pick, affect, entry); });
      if (offered.empty()) continue;
      std::size_t chosen = 0;
      if (offered.size() > 1) {
        const int position = AskMandatory(offered, AffectPickCaption(affect, &choices));
        // A cancel here drops this affect from the pick instead of ending the walk.
        if (position < 0) continue;
        chosen = static_cast<std::size_t>(position);
      }
      RGAffect copy = affect.CopyWithoutPickList();
      copy.Name = offered[chosen];
      pick.Affects.Add(copy);
      continue;
    }
    RGAffect copy = affect;
    ResolvePickKeyword(who, copy);
    pick.Affects.Add(copy);
  }
  // Runs after every affect is appended, so from-previous copies can follow the targets resolved
  // before them.
  pick.Affects.ResolvePrevious();
}

bool ChooseFeatOfCategory(character& who, RGAffect& affect, const std::string& category) {
  std::string name;
  const int picked = AskUntilAnswered([&] { return PickFeatForCharacter(name, false, category, who); }, true);
  // Both a negative answer and an empty name count as no feat of the category.
  if (picked < 0 || name.empty()) return false;
  affect.Name = name;
  return true;
}

bool ResolvePickKeyword(character& who, RGAffect& affect) {
  const std::string name = affect.Name;
  // A feat category is matched before the "$" test, so a plain category name such as a target of a
  // feat-giving affect still opens the feat picker.
  if (!IsNone(name) && IsFeatGivingType(affect.Type) && gConfigData && gConfigData->FeatCategories.IndexOf(name) >= 0)
    return ChooseFeatOfCategory(who, affect, name);
  // Any other name not starting with "$" is already a target; an affect with a pick list is left
  // for its caller to offer.
  if (!IsNone(name) && !name.starts_with('$')) return false;
  if (!affect.PickList.Empty()) return false;
  if (!IsNone(name)) {
    if (platform::EqualsNoCase(name, "$skill")) return ChooseSkillTarget(affect);
    if (platform::EqualsNoCase(name, "$okayfeat")) return ChooseTakeableFeat(who, affect);
    if (const Keyword* keyword = FindKeyword(kCasterKeywords, name)) {
      if (IsCasterLevelType(affect.Type)) {
        std::string chosen;
        if (!ChooseSpellcastingClass(who, chosen, keyword->value)) return false;
        TakeChoice(affect, chosen);
        return true;
      }
      // On another type the keyword asks what the type implies.
    } else if (const Keyword* weapon = FindKeyword(kWeaponKeywords, name)) {
      std::string chosen;
      if (!ChooseWeaponOfKind(who, weapon->value, chosen)) return false;
      TakeChoice(affect, chosen);
      return true;
    } else {
      // An unknown "$" keyword is reported both as an error message and in the status text, and
      // the target stays unset.
      ErrorMessage("Unknown pick string: %s", name.c_str());
      platform::Ui().StatusText(FormatToString("Unknown pick string: %s", name.c_str()));
      return false;
    }
  }
  // Reached for a target of "None" and for a caster keyword on a type that takes no class.
  return ResolveByType(who, affect);
}

ClassSelection SelectClass(character& who, int classIndex) {
  ClassSelection result;
  const class_data* chosen = gConfigData ? gConfigData->ClassAt(classIndex) : nullptr;
  // A negative index or a class the configuration lacks returns all flags false and changes
  // nothing.
  if (classIndex < 0 || !chosen) return result;
  result.changed = true;
  // The first-level set-up runs only for a character with no level yet and no caster level in the
  // class.
  if (who.LastLevel < 0 && who.GetCasterLevel(classIndex, false) < 1) {
    result.firstLevel = true;
    who.CurrentClass = classIndex;
    // The level must exist before its class index is written and before age, feats and money that
    // may depend on it are set.
    who.AddLevel(classIndex);
    if (chosen->HasWeaponChoice()) CmWeaponProficiency(who);
    who.ClassLevels[0].ClassIndex = classIndex;
    who.Age = who.Race.RollStartingAge(who.GetAgeCategory());
    who.RollHeightAndWeight(true);
    who.AddClassFreeFeats(classIndex);
    // Money holds the starting money; the gold rolled for the class is kept apart and taken back.
    who.Money = 0;
    who.UpdateStartingMoney();
    if (who.HasDomainPicksLeft()) ChooseDomains(who);
    if (chosen->SpellKind == kCastsForAnotherClass) ChooseLevelCasterClass(who, -1);
    result.rerollAbilities = gConfigData->PointBuyTable.IsPointActivated();
  }
  who.CurrentClass = classIndex;
  // Hit points are recomputed on both paths, after the class is current.
  who.HitPoints = who.CalcHitPoints(who.GetAbilityModifier(kConstitution, true));
  return result;
}

void ChooseDomains(character& who) {
  // A change the user called off asks nothing more.
  if (!gConfigData || gConfigData->Domains.Empty() || ChoicesCalledOff()) return;
  // Any false answer from the selection, such as a cancel, calls off the change it belongs to.
  if (const DomainSelection& selection = InstalledDomainSelection(); selection && !selection(who)) CallOffChoices();
}

// Replaces any earlier selection; an empty function makes ChooseDomains ask nothing.
void InstallDomainSelection(DomainSelection selection) { InstalledDomainSelection() = std::move(selection); }
