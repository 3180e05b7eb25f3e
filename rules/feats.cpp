/*
 * Implements the feat definition's own behaviour and the feat list lookup, reading the rule set
 * through the global gConfigData. SplitFeatChoice strips a "(Choice)" suffix so that IndexOf, and
 * Find and At built on it, can match a display text to its base feat. The category index is never
 * copied but looked up again from the configuration's feat categories, after a copy or when
 * UpdateCategoryGroup derives the group from ClassSpecial. ExportRtf wraps WriteRtf's description
 * in an RTF header and trailer before saving.
 */
#include "rules/feats.h"

#include <sstream>
#include <utility>

#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/object_data.h"
#include "rules/rtf.h"
#include "rules/text_utils.h"

namespace {

bool IsSet(std::string_view text) { return !text.empty() && !IsNone(text); }

bool IsWeaponChoiceKind(int kind) {
  return kind == kSubFeatExoticWeapon || kind == kSubFeatSmallWeapon || kind == kSubFeatProficientWeapon ||
         kind == kSubFeatMartialWeapon;
}

// The category line of the RTF description when no category group is set.
const char* DefaultRtfCategory(int classSpecial) {
  // Metamagic and item creation match the group names UpdateCategoryGroup stores, but both free
  // codes show "Free" here while that method stores "Other".
  switch (classSpecial) {
    case kFeatMetamagic:
      return "Metamagic";
    case kFeatItemCreation:
      return "Item Creation";
    case kFeatFreeForAll:
    case kFeatFreeNoPick:
      return "Free";
    default:
      return "General";
  }
}

}  // namespace

int SplitFeatChoice(std::string_view text, std::string& base) {
  if (text.empty() || IsNone(text)) return 0;
  // Example: "Weapon Focus (Longsword)" finds "(" at 13, the head "Weapon Focus " loses its blank
  // and the result is 1.
  const std::size_t open = text.find('(');
  if (open == std::string_view::npos) {
    base.assign(text);
    return 0;
  }
  // The display form puts one blank before "("; trimming takes it and any more.
  std::string_view head = text.substr(0, open);
  while (!head.empty() && (head.back() == ' ' || head.back() == '\t')) head.remove_suffix(1);
  base.assign(head);
  return 1;
}

// ---- FeatData ----

FeatData::FeatData(std::string_view name) : Name(CutToField(name, kFeatNameWidth)) {}

// CategoryIndex is not copied: an empty CategoryGroup becomes "None", and the index is looked up
// again so the copy matches the current configuration.
FeatData::FeatData(const FeatData& other)
    : Name(other.Name),
      AbilityMinimums(other.AbilityMinimums),
      MinLevel(other.MinLevel),
      MinCasterLevel(other.MinCasterLevel),
      ClassSpecial(other.ClassSpecial),
      MinBaseAttack(other.MinBaseAttack),
      SubFeatKind(other.SubFeatKind),
      TieClassIndex(other.TieClassIndex),
      MultiSelect(other.MultiSelect),
      TieClass(other.TieClass),
      Requirements(other.Requirements),
      Affects(other.Affects),
      AffectChoices(other.AffectChoices),
      Notes(other.Notes),
      CategoryGroup(other.CategoryGroup.empty() ? std::string("None") : other.CategoryGroup),
      PickList(other.PickList) {
  LookUpCategoryIndex();
}

FeatData& FeatData::operator=(const FeatData& other) {
  if (this != &other) {
    // The copy constructor does the category lookup, and the defaulted move assignment then takes
    // every field from the copy, including its fresh CategoryIndex.
    FeatData copy(other);
    *this = std::move(copy);
  }
  return *this;
}

bool FeatData::ChoiceIsWeapon(std::string_view choice) const {
  // A weapon-choosing kind answers true for any choice, empty or not; other kinds need a
  // configuration object by that name whose kind is weapon.
  if (IsWeaponChoiceKind(SubFeatKind)) return true;
  if (!IsSet(choice) || !gConfigData) return false;
  const Obj_Data* object = gConfigData->ObjectByName(choice);
  return object && object->Kind == kObjectWeapon;
}

bool FeatData::OffersWeapon(std::string_view weaponName) const {
  // Only a weapon feat with a non-empty pick list restricts: a weapon missing from that list gives
  // false, anything else true.
  return !IsWeaponChoiceKind(SubFeatKind) || PickList.Empty() || PickList.IndexOf(weaponName) >= 0;
}

int FeatData::UpdateCategoryGroup() {
  switch (ClassSpecial) {
    case kFeatMetamagic:
      CategoryGroup = "Metamagic";
      break;
    case kFeatItemCreation:
      CategoryGroup = "Item Creation";
      break;
    case kFeatFreeForAll:
    case kFeatFreeNoPick:
      CategoryGroup = "Other";
      break;
    default:
      CategoryGroup = "General";
      break;
  }
  return LookUpCategoryIndex();
}

int FeatData::LookUpCategoryIndex() {
  CategoryIndex = -1;
  if (gConfigData && IsSet(CategoryGroup)) CategoryIndex = gConfigData->FeatCategories.IndexOf(CategoryGroup);
  return CategoryIndex;
}

void FeatData::WriteRtf(std::ostream& out) const {
  out << "\\b " << RtfEscape(Name) << " \\b0";
  if (IsSet(CategoryGroup))
    out << "\\i [" << RtfEscape(CategoryGroup) << "] \\i0\\par\n";
  else
    out << "\\i [" << DefaultRtfCategory(ClassSpecial) << "] \\i0\\par\n";

  std::vector<std::string> listed;
  const RGStrings* stats = gConfigData ? &gConfigData->StatNames : nullptr;
  // Zero and negative minimums are skipped; a minimum of 13 at position 0 prints as the
  // configuration's first stat name followed by " 13".
  for (int i = 0; i < kFeatAbilityCount; ++i) {
    if (AbilityMinimums[i] <= 0) continue;
    // A configuration with fewer ability names than the record holds minimums
    // shows the missing names as "None".
    const std::string name = stats && i < stats->Count() ? (*stats)[static_cast<std::size_t>(i)] : "None";
    listed.push_back(name + " " + std::to_string(AbilityMinimums[i]));
  }
  if (MinBaseAttack > 0) listed.push_back("Base Attack +" + std::to_string(MinBaseAttack));
  if (MinLevel > 0) listed.push_back("Level " + std::to_string(MinLevel));
  if (MinCasterLevel > 0) listed.push_back("Caster Level " + std::to_string(MinCasterLevel));
  for (const CharacterRequirement& requirement : Requirements)
    listed.push_back(DescribeRequirement(requirement, RequirementDescriptionStyle::ClassOrFeat));

  out << "Prerequisites: ";
  // The items go out as abilities, base attack, level, caster level, requirements, each escaped
  // alone and joined by ", " with a closing "."; with none the line reads "None.".
  if (listed.empty()) {
    out << "None.";
  } else {
    for (std::size_t i = 0; i < listed.size(); ++i) out << (i ? ", " : "") << RtfEscape(listed[i]);
    out << ".";
  }
  out << " \\par\n";

  if (!Notes.Empty()) {
    // The notes walk keeps work marks on the notes it prints: it runs on a copy.
    RGDungeonNotes notes = Notes;
    notes.WriteRtf(out, "", false, 0);
  }
  if (MultiSelect) out << "This feat can be taken multiple times. \\par\n";
  out << " \\par\n";
}

bool FeatData::ExportRtf(const std::filesystem::path& path) const {
  // The document is built in memory and saved in one SaveRtfDocument call, whose result is
  // returned.
  std::ostringstream rtf;
  WriteRtfHeader(rtf);
  WriteRtf(rtf);
  WriteRtfTrailer(rtf);
  return SaveRtfDocument(path, rtf.str());
}

// ---- FeatsData ----

FeatsData::FeatsData(int initialCapacity) {
  if (initialCapacity > 0) Items.reserve(static_cast<std::size_t>(initialCapacity));
}

// Each feat is tried against the full text first and then the base name, so the earliest feat
// matching either wins: "Weapon Focus (Longsword)" finds a feat named "Weapon Focus" unless an
// earlier entry already matched.
int FeatsData::IndexOf(std::string_view text, bool exact) const {
  std::string base;
  const bool split = !exact && SplitFeatChoice(text, base) == 1;
  for (std::size_t i = 0; i < Items.size(); ++i) {
    const std::string& name = Items[i].Name;
    if (platform::EqualsNoCase(name, text) || (split && platform::EqualsNoCase(name, base)))
      return static_cast<int>(i);
  }
  return -1;
}

FeatData* FeatsData::Find(std::string_view text, bool exact) { return At(IndexOf(text, exact)); }
const FeatData* FeatsData::Find(std::string_view text, bool exact) const { return At(IndexOf(text, exact)); }

FeatData* FeatsData::At(int position) {
  // Negative positions, including -1 from a failed IndexOf, give null.
  return position >= 0 && position < Count() ? &Items[static_cast<std::size_t>(position)] : nullptr;
}
const FeatData* FeatsData::At(int position) const {
  return position >= 0 && position < Count() ? &Items[static_cast<std::size_t>(position)] : nullptr;
}
