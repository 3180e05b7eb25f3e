/*
 * Asks the user, through pick lists and text prompts, for one character requirement of a chosen
 * kind and builds it as a CharacterRequirement, or gives none so the calling command ends.
 * AskPrerequisiteOfKind serves prerequisites and AskProfessionRequirementOfKind serves
 * professions. Each one dispatches on the kind to helpers that read names from gConfigData by
 * position, checking bounds, so an out-of-range pick turns into none. ChooseNumberInRange turns
 * the number list's place into the number itself. RefuseOwnRequirement is a separate check: it
 * refuses a feat prerequisite that names the very feat whose list it would join.
 */
#include "editors/requirement_questions.h"

#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "editors/deities.h"
#include "editors/pick_spell.h"
#include "editors/record_names.h"
#include "editors/point_type_pick.h"
#include "platform/case_fold.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/selection_pickers.h"
#include "rules/text_utils.h"
#include "rules/vocabulary.h"

namespace {

using RequirementAnswer = std::optional<CharacterRequirement>;

// A text typed by the user; none on Cancel.
std::optional<std::string> AskRequirementText(const char* title, const char* prompt, int maxLength) {
  std::string text;
  // InputText fills `text` and answers false on Cancel; `maxLength` is passed on as the limit of
  // what can be typed.
  if (!platform::Ui().InputText(title, prompt, text, maxLength)) return std::nullopt;
  return text;
}

// FlagPick takes a vector, so the fixed word array is copied into one.
template <std::size_t N>
std::vector<std::string> RequirementWordList(const std::array<std::string_view, N>& words) {
  return std::vector<std::string>(words.begin(), words.end());
}

// A null result covers a missing configuration and a negative or too large position alike, so
// callers need only one check.
const std::string* RequirementObjectName(int position) {
  if (!gConfigData || position < 0 || position >= static_cast<int>(gConfigData->Objects.size())) return nullptr;
  return &gConfigData->Objects[static_cast<std::size_t>(position)].Name;
}

// The pointer points into gConfigData->Skills and holds only while that list is not resized.
const RGSkillClass* RequirementSkillAt(int position) {
  if (!gConfigData || position < 0 || position >= static_cast<int>(gConfigData->Skills.size())) return nullptr;
  return &gConfigData->Skills[static_cast<std::size_t>(position)];
}

std::optional<std::string> RequirementRaceName() {
  // A null from RaceAt, as for a position it does not hold, ends the question with none.
  const race_data* race = gConfigData ? gConfigData->RaceAt(PickRace()) : nullptr;
  if (!race) return std::nullopt;
  return race->Name;
}

std::optional<std::string> RequirementClassName() {
  const class_data* chosen = gConfigData ? gConfigData->ClassAt(PickClass()) : nullptr;
  if (!chosen) return std::nullopt;
  return chosen->Name;
}

std::optional<std::string> RequirementStatName() {
  const int stat = PickStat();
  // The stat's position is checked against StatNames.Count() before indexing.
  if (!gConfigData || stat < 0 || stat >= gConfigData->StatNames.Count()) return std::nullopt;
  return gConfigData->StatNames[static_cast<std::size_t>(stat)];
}

// "Custom" stands for whichever deity the character follows.
std::optional<std::string> RequirementDeityName() {
  const int chosen = PickDeity();
  // PickDeity answers -2 for its custom entry, which is stored as the literal name "Custom" and
  // not looked up.
  if (chosen == -2) return std::string("Custom");
  const RGDeity* deity = gConfigData ? gConfigData->DeityAt(chosen) : nullptr;
  if (!deity) return std::nullopt;
  return deity->Name;
}

std::optional<std::uint32_t> RequirementAlignmentMask() {
  std::uint32_t mask = 0;
  // The dialog gets a copy of the alignment names, or an empty list when no configuration is
  // loaded; the bits it sets in `mask` become the requirement's flags.
  const std::vector<std::string> names =
      gConfigData ? std::vector<std::string>(gConfigData->AlignmentNames.begin(), gConfigData->AlignmentNames.end())
                  : std::vector<std::string>{};
  if (platform::Ui().AlignmentPick(mask, names) != platform::IDOK) return std::nullopt;
  return mask;
}

std::optional<std::uint32_t> RequirementFlagMask(const std::vector<std::string>& names) {
  std::uint32_t mask = 0;
  // Any answer other than IDOK counts as Cancel, even when bits were already set.
  if (platform::Ui().FlagPick(mask, names) != platform::IDOK) return std::nullopt;
  return mask;
}

// The sub-choice of a feat with one, by its selection kind; none on Cancel.
std::optional<std::string> RequirementFeatSubChoice(int selectionKind) {
  switch (selectionKind) {
    case kSubFeatSkillSelection: {
      const RGSkillClass* skill = RequirementSkillAt(PickSkill());
      if (!skill) return std::nullopt;
      return skill->Name;
    }
    case kSubFeatSmallWeapon:
    case kSubFeatExoticWeapon:
    case kSubFeatProficientWeapon: {
      // The three weapon kinds differ only in which pick list is shown; all three answer a
      // position in the configuration's object list.
      const int object = selectionKind == kSubFeatSmallWeapon    ? PickLightWeapon()
                         : selectionKind == kSubFeatExoticWeapon ? PickExoticWeapon()
                                                                 : PickWeapon();
      const std::string* name = RequirementObjectName(object);
      if (!name) return std::nullopt;
      return *name;
    }
    case kSubFeatSpellSchool: {
      const int group = PickSpellGroup();
      // The spell group's position is checked against SpellGroups.Count() before Items is indexed.
      if (!gConfigData || group < 0 || group >= gConfigData->SpellGroups.Count())
        return std::nullopt;
      return gConfigData->SpellGroups.Items[static_cast<std::size_t>(group)].Name;
    }
    // Unreachable from AskRequirementFeat, which calls this only for the kinds
    // RequirementSubChoiceIsPickList accepts.
    default:
      return std::nullopt;
  }
}

// This must list exactly the cases RequirementFeatSubChoice handles; a kind listed here but not
// there would always fall to its default and read as a cancelled pick.
bool RequirementSubChoiceIsPickList(int selectionKind) {
  return selectionKind == kSubFeatSkillSelection || selectionKind == kSubFeatSmallWeapon ||
         selectionKind == kSubFeatExoticWeapon || selectionKind == kSubFeatProficientWeapon ||
         selectionKind == kSubFeatSpellSchool;
}

// Kinds 3 and 24: the feat and its sub-choice. A cancelled pick list gives
// " (Any)" for kind 3; for kind 24 any cancelled question ends the command.
RequirementAnswer AskRequirementFeat(int kind) {
  std::string name;
  const int position = PickFeat(name, false, "");
  // PickFeat fills `name`; the position is looked up again only to read the feat's sub-feat kind.
  const FeatData* feat = gConfigData ? gConfigData->FeatAt(position) : nullptr;
  if (position < 0 || !feat) return std::nullopt;
  const int selection = feat->SubFeatKind;
  // A kind of zero or less means the feat has no sub-choice, so the plain name is stored.
  if (selection <= 0) return CharacterRequirement::Of(kind, name);
  std::optional<std::string> choice;
  if (RequirementSubChoiceIsPickList(selection)) {
    choice = RequirementFeatSubChoice(selection);
    // Example: for Weapon Focus with a proficient-weapon choice of Longsword the name becomes
    // "Weapon Focus (Longsword)"; a cancelled weapon list gives "Weapon Focus (Any)" for kReqFeat
    // and none for kReqMustNotHaveFeat.
    if (!choice && kind == kReqMustNotHaveFeat) return std::nullopt;
    if (!choice) choice = "Any";
  } else {
    // Other sub-feat kinds take free text of up to 128 characters; empty text is accepted and
    // gives "Name ()".
    choice = AskRequirementText("Special", "Enter SubFeat Text:", 128);
    if (!choice) return std::nullopt;
  }
  return CharacterRequirement::Of(kind, name + " (" + *choice + ")");
}

RequirementAnswer AskSkillPrerequisite() {
  const RGSkillClass* skill = RequirementSkillAt(PickSkill());
  if (!skill) return std::nullopt;
  // The minimum rank runs from 1 to 40.
  const std::optional<int> rank = ChooseNumberInRange(1, 40, "Choose Minimum Rank");
  if (!rank) return std::nullopt;
  int subSkills = 0;
  // Only a skill with subskills asks for a count, from 1 to 5; otherwise 0 goes into the flags
  // field. Example: Craft, rank 5, 3 subskills gives Of(kReqSkill, "Craft", 5, 3).
  if (skill->HasSubSkills) {
    const std::optional<int> count = ChooseNumberInRange(1, 5, "Choose Number of Subskills");
    if (!count) return std::nullopt;
    subSkills = *count;
  }
  return CharacterRequirement::Of(kReqSkill, skill->Name, *rank, static_cast<std::uint32_t>(subSkills));
}

RequirementAnswer AskFeatCategories() {
  const std::vector<std::string> categories =
      gConfigData ? std::vector<std::string>(gConfigData->FeatCategories.begin(), gConfigData->FeatCategories.end())
                  : std::vector<std::string>{};
  std::vector<std::string> chosen;
  // Whatever the list returns in `chosen` is joined with kFeatListSeparator into the requirement's
  // name, with the minimum count from 1 to 20 as its value.
  if (platform::Ui().ListPick(categories, chosen, "Categories", true) != platform::IDOK) return std::nullopt;
  const std::optional<int> count = ChooseNumberInRange(1, 20, "Choose minimum number of feats");
  if (!count) return std::nullopt;
  RGStrings joined;
  for (std::string& text : chosen) joined.Add(std::move(text));
  std::string name;
  joined.Join(name, std::string(1, kFeatListSeparator));
  return CharacterRequirement::Of(kReqFeatCategories, name, *count);
}

RequirementAnswer AskFeatList() {
  const std::optional<std::string> text =
      AskRequirementText("Enter Feat List Text", "Ex: Weapon Focus (Longbow)|Weapon Focus (Shortbow)", 1024);
  // Empty text ends the command just like Cancel does; otherwise the list is stored exactly as
  // typed, and NamesFeat later splits it on kFeatListSeparator.
  if (!text || text->empty()) return std::nullopt;
  const std::optional<int> count = ChooseNumberInRange(1, 20, "Choose minimum number of feats");
  if (!count) return std::nullopt;
  return CharacterRequirement::Of(kReqFeatList, *text, *count);
}

// Asks a number and stores it as the value under a fixed or formatted name.
RequirementAnswer NumberRequirement(int kind, int low, int high, const char* prompt, const char* nameFormat) {
  const std::optional<int> number = ChooseNumberInRange(low, high, prompt);
  if (!number) return std::nullopt;
  // The number is both put into the name and stored as the value: "Base Attack Bonus +%d" with 6
  // gives the name "Base Attack Bonus +6" and the value 6.
  return CharacterRequirement::Of(kind, FormatToString(nameFormat, *number), *number);
}

// A name and then a minimum from a number list.
RequirementAnswer RequirementNamedMinimum(int kind, const std::optional<std::string>& name, int low, int high, const char* prompt) {
  // The caller evaluates `name` before this body runs, so the name's pick list always comes before
  // the number list, and a cancelled name skips the number question.
  if (!name) return std::nullopt;
  const std::optional<int> number = ChooseNumberInRange(low, high, prompt);
  if (!number) return std::nullopt;
  return CharacterRequirement::Of(kind, *name, *number);
}

RequirementAnswer TextRequirement(int kind, const char* title, const char* prompt) {
  // Free text of up to 512 characters; empty text is kept as an empty name.
  const std::optional<std::string> text = AskRequirementText(title, prompt, 512);
  if (!text) return std::nullopt;
  return CharacterRequirement::Of(kind, *text);
}

RequirementAnswer RequirementNameOnly(int kind, const std::optional<std::string>& name) {
  if (!name) return std::nullopt;
  return CharacterRequirement::Of(kind, *name);
}

const char* RequirementSaveName(int save) {
  // The caller filters out negative answers; every value other than 0 or 1 gives the Will save.
  if (save == 0) return "Fortitude Save";
  if (save == 1) return "Reflex Save";
  return "Will Save";
}

// ---- Professions ----

RequirementAnswer AskProfessionSkill() {
  const int mode = PickSkillMode();
  std::string name;
  std::uint32_t flags = 0;
  // Mode 0 is a search text with a kind filter, mode 1 any skill, mode 2 only top-level skills;
  // any other answer ends the command.
  if (mode == 0) {
    const std::optional<std::string> text =
        AskRequirementText("Search Text", "Enter Search Text (eg: craft, pro, d.  Enter for None):", 128);
    // A cancelled or empty search text does not end the command; it stands as "Random Skill".
    name = text && !text->empty() ? *text : std::string("Random Skill");
    const std::optional<std::uint32_t> mask = RequirementFlagMask(RequirementWordList(kSkillFilterWords));
    if (!mask) return std::nullopt;
    flags = *mask;
  } else if (mode == 1) {
    const RGSkillClass* skill = RequirementSkillAt(PickSkill());
    if (!skill) return std::nullopt;
    name = skill->Name;
  } else if (mode == 2) {
    const RGSkillClass* skill = RequirementSkillAt(PickTopLevelSkill());
    if (!skill) return std::nullopt;
    name = skill->Name;
  } else {
    return std::nullopt;
  }
  // Only mode 0 fills `flags`, so modes 1 and 2 store 0; the rank here runs from 1 to 12.
  const std::optional<int> rank = ChooseNumberInRange(1, 12, "Select Rank");
  if (!rank) return std::nullopt;
  return CharacterRequirement::Of(kReqSkill, name, *rank, flags);
}

RequirementAnswer AskProfessionEquipment() {
  const std::string* name = RequirementObjectName(PickEquipment());
  if (!name) {
    // An invalid pick is reported before returning, unlike the silent cancels elsewhere.
    platform::Ui().MessageBox("No Such Item.", "Error", platform::MB_OK | platform::MB_ICONERROR);
    return std::nullopt;
  }
  const std::optional<int> quantity = ChooseNumberInRange(1, 20, "Select Quantity");
  // A cancelled quantity list does not end the command; the quantity becomes 1.
  return CharacterRequirement::Of(kReqEquipment, *name, quantity.value_or(1));
}

RequirementAnswer AskProfessionRandomItem() {
  const std::optional<std::string> text =
      AskRequirementText("Search Text", "Enter Search Text (eg: sword, dag, ka.  Enter for None):", 128);
  // As with skills, a cancelled or empty search text becomes the placeholder name, and the
  // questions go on.
  const std::string name = text && !text->empty() ? *text : std::string("Random Equipment");
  const std::optional<std::uint32_t> mask = RequirementFlagMask(RequirementWordList(kItemKindWords));
  if (!mask) return std::nullopt;
  const std::optional<int> level = ChooseNumberInRange(0, 70, "Select Minimum Level");
  if (!level) return std::nullopt;
  // The minimum level (0 to 70) is stored as the value and the item-kind mask as the flags.
  return CharacterRequirement::Of(kReqRandomItem, name, *level, *mask);
}

}  // namespace

std::optional<int> ChooseNumberInRange(int low, int high, const char* prompt) {
  // The pick list answers the chosen entry's place counted from 1.
  const int place = PickNumber(low, high, prompt);
  if (place < 1) return std::nullopt;
  // Example: low 0, high 9: place 1 gives 0 and place 10 gives 9; a place of 0 or below gives
  // none.
  return low + place - 1;
}

std::optional<CharacterRequirement> AskPrerequisite() {
  // The argument chooses the prerequisite list of kinds; AskProfessionRequirement passes false for
  // the profession list.
  const int kind = PickRequirementType(true);
  if (kind <= kReqNone) return std::nullopt;
  return AskPrerequisiteOfKind(kind);
}

std::optional<CharacterRequirement> AskPrerequisiteOfKind(int kind) {
  switch (kind) {
    case kReqRace:
      return RequirementNameOnly(kind, RequirementRaceName());
    case kReqSkill:
      return AskSkillPrerequisite();
    case kReqFeat:
    case kReqMustNotHaveFeat:
      return AskRequirementFeat(kind);
    case kReqBaseAttack:
      return NumberRequirement(kind, 1, 80, "Choose minimum Base Attack", "Base Attack Bonus +%d");
    case kReqArcaneSpells:
      return NumberRequirement(kind, 0, 9, "Choose spell level", "Ability to cast %d level arcane spells");
    case kReqDivineSpells:
      return NumberRequirement(kind, 0, 9, "Choose spell level", "Ability to cast %d level divine spells");
    case kReqAlignment: {
      const std::optional<std::uint32_t> mask = RequirementAlignmentMask();
      if (!mask) return std::nullopt;
      // Alignment has a fixed name and value 0; the chosen alignments are held only in the mask.
      return CharacterRequirement::Of(kind, "Alignment", 0, *mask);
    }
    case kReqSevenDivinations:
      // These two kinds ask nothing and store a fixed text.
      return CharacterRequirement::Of(kind, "Ability to cast 7 Divinitions");
    case kReqWeaponFocusAnyBow:
      return CharacterRequirement::Of(kind, "Weapon Focus (Any Bow except Crossbow)");
    case kReqClass:
      return RequirementNamedMinimum(kind, RequirementClassName(), 1, 20, "Choose Minimum Level");
    case kReqStat:
      return RequirementNamedMinimum(kind, RequirementStatName(), 1, 50, "Choose Minimum Value");
    case kReqSaves: {
      const int save = PickSave();
      if (save < 0) return std::nullopt;
      // The save is picked first, then a minimum from 1 to 80, stored under the save's name.
      return RequirementNamedMinimum(kind, std::string(RequirementSaveName(save)), 1, 80, "Choose minimum save");
    }
    case kReqSpell: {
      std::string spell;
      // PickSpell fills `spell`; a negative answer, or no configuration loaded, ends the command.
      if (!gConfigData || PickSpell(*gConfigData, spell) < 0) return std::nullopt;
      return CharacterRequirement::Of(kind, spell);
    }
    case kReqSpecial:
      return TextRequirement(kind, "Special Text", "Enter special text:");
    case kReqDeity:
      return RequirementNameOnly(kind, RequirementDeityName());
    case kReqHomeland:
      return TextRequirement(kind, "Homeland", "Required Homeland:");
    case kReqFeature:
      return TextRequirement(kind, "Class/Race Feature", "Enter feature text:");
    case kReqDisabled:
      // This kind cannot be chosen; the user is told so and nothing is built.
      platform::Ui().MessageBox(kRequirementInvalidSelection, "Vellumar", platform::MB_OK);
      return std::nullopt;
    case kReqFeatCategories:
      return AskFeatCategories();
    case kReqFeatList:
      return AskFeatList();
    case kReqCharacterLevel: {
      const std::optional<int> level = ChooseNumberInRange(1, 70, "Choose minimum level");
      if (!level) return std::nullopt;
      // The level is the value, and the name is the fixed text "None".
      return CharacterRequirement::Of(kind, "None", *level);
    }
    case kReqCustomPoint: {
      // Cancel in the point type list ends the command, like every other question here.
      std::string pointType;
      if (!PickPointType(pointType)) return std::nullopt;
      return RequirementNamedMinimum(kind, pointType, 1, 200, "Choose minimum value");
    }
    case kReqSize: {
      const int size = PickSize();
      // The picked size indexes kSizeWords only after a bounds check.
      if (size < 0 || size >= static_cast<int>(kSizeWords.size())) return std::nullopt;
      return CharacterRequirement::Of(kind, std::string(kSizeWords[static_cast<std::size_t>(size)]));
    }
    case kReqCreatureType: {
      // A null from CreatureTypes.At, as for a position it does not hold, ends the question.
      const RGCreatureType* type = gConfigData ? gConfigData->CreatureTypes.At(PickCreatureType()) : nullptr;
      if (!type) return std::nullopt;
      return CharacterRequirement::Of(kind, type->name);
    }
    case kReqSpellcastingStat: {
      const std::optional<int> score = ChooseNumberInRange(1, 50, "Choose Minimum Value");
      if (!score) return std::nullopt;
      // The minimum score goes under the fixed name "Spellcasting".
      return CharacterRequirement::Of(kind, "Spellcasting", *score);
    }
    default:
      return std::nullopt;
  }
}

std::optional<CharacterRequirement> AskProfessionRequirement() {
  const int kind = PickRequirementType(false);
  if (kind <= kReqNone) return std::nullopt;
  return AskProfessionRequirementOfKind(kind);
}

std::optional<CharacterRequirement> AskProfessionRequirementOfKind(int kind) {
  switch (kind) {
    case kReqRace:
      return RequirementNameOnly(kind, RequirementRaceName());
    case kReqSkill:
      return AskProfessionSkill();
    case kReqFeat: {
      std::string name;
      // Profession feats take no sub-choice: the plain name is stored even for a feat that has
      // one.
      if (PickFeat(name, false, "") < 0) return std::nullopt;
      return CharacterRequirement::Of(kind, name);
    }
    case kReqAlignment: {
      const std::optional<std::uint32_t> mask = RequirementAlignmentMask();
      if (!mask) return std::nullopt;
      return CharacterRequirement::Of(kind, "Alignment", 0, *mask);
    }
    case kReqEquipment:
      return AskProfessionEquipment();
    case kReqClass: {
      const std::optional<std::string> name = RequirementClassName();
      if (!name) return std::nullopt;
      // A cancelled level list does not end the command; the minimum level becomes 0.
      return CharacterRequirement::Of(kind, *name, ChooseNumberInRange(1, 70, "Select Minimum Level").value_or(0));
    }
    case kReqStat:
      // For professions a stat is named alone, with no minimum value.
      return RequirementNameOnly(kind, RequirementStatName());
    case kReqRandomItem:
      return AskProfessionRandomItem();
    case kReqDeity:
      return RequirementNameOnly(kind, RequirementDeityName());
    case kReqHomeland:
      return TextRequirement(kind, "Homeland", "Required Homeland:");
    case kReqGender: {
      const int gender = PickGender();
      if (gender < 0) return std::nullopt;
      // Answer 0 is stored as "Male" and any other as "Female", with the answer as the value.
      return CharacterRequirement::Of(kind, gender == 0 ? "Male" : "Female", gender);
    }
    case kReqSpecial:
    case kReqRandomSkill:
    case kReqRandomFeat:
      // These kinds are in the profession list but are refused here with a message.
      platform::Ui().MessageBox(kProfessionKindNotAllowed, "Invalid Selection", platform::MB_OK | platform::MB_ICONERROR);
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

namespace {

// Whether the requirement asks for the feat `feat` itself, alone or in a list of feats.
bool NamesFeat(const CharacterRequirement& requirement, std::string_view feat) {
  if (requirement.Type == kReqFeat) return SameRecordName(requirement.Name, feat);
  if (requirement.Type != kReqFeatList) return false;
  std::string_view list = requirement.Name;
  // Looping while start <= size also checks the empty piece of an empty list or of a trailing
  // separator; with npos clamped to the size, start passes the size after the last piece. Example:
  // "X<sep>Y" (size 3) checks "X", then "Y", then start 4 ends the loop.
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t end = std::min(list.find(kFeatListSeparator, start), list.size());
    if (SameRecordName(list.substr(start, end - start), feat)) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

std::optional<std::string> RefuseOwnRequirement(const TConfigData& config, const CharacterRequirements& list,
                                                const CharacterRequirement& requirement) {
  // The list is matched to its feat by address, so only a feat's own Requirements member is
  // caught, never a copy of it and never another record's list; any text returned is the refusal
  // to show, and none accepts the requirement.
  for (const FeatData& feat : config.Feats.Items)
    if (&feat.Requirements == &list && NamesFeat(requirement, feat.Name))
      return "A feat cannot require itself: no character could ever take it.";
  return std::nullopt;
}
