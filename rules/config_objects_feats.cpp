// The configuration's lookups, copies and category lists over objects and feats.
#include <cstddef>

#include "platform/case_fold.h"
#include "rules/category_lister.h"
#include "rules/config_data.h"
#include "rules/messages.h"
#include "rules/text_utils.h"

// Scans the objects in order and returns the index of the first one whose name matches without
// regard to case and whose second-head flag equals secondHead, or -1 if there is none. A double
// weapon's two heads can share a name, and this flag tells them apart.
int TConfigData::FindObject(std::string_view text, bool secondHead) const {
  for (std::size_t i = 0; i < Objects.size(); ++i)
    if (Objects[i].IsSecondHead() == secondHead && platform::EqualsNoCase(Objects[i].Name, text))
      return static_cast<int>(i);
  return -1;
}

// Returns the first object whose name matches without regard to case, whichever head it is, or -1
// if none does.
int TConfigData::FindObjectAny(std::string_view text) const {
  for (std::size_t i = 0; i < Objects.size(); ++i)
    if (platform::EqualsNoCase(Objects[i].Name, text)) return static_cast<int>(i);
  return -1;
}

// A -1 from either finder lands here and gives null, so ObjectByName returns null when no name
// matches.
Obj_Data* TConfigData::ObjectAt(int position) {
  return position >= 0 && position < ObjectCount() ? &Objects[static_cast<std::size_t>(position)] : nullptr;
}

const Obj_Data* TConfigData::ObjectAt(int position) const {
  return position >= 0 && position < ObjectCount() ? &Objects[static_cast<std::size_t>(position)] : nullptr;
}

Obj_Data* TConfigData::ObjectByName(std::string_view text) { return ObjectAt(FindObjectAny(text)); }
const Obj_Data* TConfigData::ObjectByName(std::string_view text) const { return ObjectAt(FindObjectAny(text)); }

// Returns -1 for a position outside the list. The index one past the last value slot reads the
// Icon instead of a value. Any other stat out of range falls back to slot 0, so a stat of -3 reads
// Values[0].
int TConfigData::ObjectStat(int position, int stat) const {
  const Obj_Data* object = ObjectAt(position);
  if (!object) return -1;
  if (stat == kObjectValueSlots) return object->Icon;
  if (stat < 0 || stat > kObjectValueSlots) stat = 0;
  return object->Values[static_cast<std::size_t>(stat)];
}

// An ordinary object counts as present only if it matches a record whose second-head flag is
// false. A double weapon must match a double weapon that has the same name and the same head flag.
bool TConfigData::HasObject(const Obj_Data& object) const {
  if (!object.IsDoubleWeapon()) return FindObject(object.Name, false) >= 0;
  for (const Obj_Data& o : Objects)
    if (o.IsDoubleWeapon() && o.IsSecondHead() == object.IsSecondHead() && platform::EqualsNoCase(o.Name, object.Name))
      return true;
  return false;
}

// Gives the index of the other head: a double weapon with the same name but the opposite
// second-head flag. Returns -1 for an object that is not a double weapon, or when no twin exists.
int TConfigData::FindDoubleWeaponTwin(const Obj_Data& object) const {
  if (!object.IsDoubleWeapon()) return -1;
  for (std::size_t i = 0; i < Objects.size(); ++i) {
    const Obj_Data& o = Objects[i];
    if (o.IsDoubleWeapon() && o.IsSecondHead() != object.IsSecondHead() && platform::EqualsNoCase(o.Name, object.Name))
      return static_cast<int>(i);
  }
  return -1;
}

// Appends a copy of the feat at `position` and returns the new last entry, or null for a bad
// position. With an empty category, the copy keeps the source's group and index.
FeatData* TConfigData::DuplicateFeat(int position, std::string_view category) {
  const FeatData* source = Feats.At(position);
  if (!source) return nullptr;
  FeatData copy(*source);
  if (!category.empty()) {
    copy.CategoryGroup = category;
    copy.CategoryIndex = FeatCategories.IndexOf(category);
  }
  Feats.Add(std::move(copy));
  return Feats.At(Feats.Count() - 1);
}

// The copy is taken before push_back because growing the vector can move the record that `source`
// points to. The returned pointer lasts only until Objects grows again.
Obj_Data* TConfigData::DuplicateObject(int position, std::string_view category) {
  const Obj_Data* source = ObjectAt(position);
  if (!source) return nullptr;
  Obj_Data copy(*source);
  if (!category.empty()) {
    copy.Category = category;
    copy.LookUpCategoryIndex();
  } else {
    copy.AssignProficiencyGroup();
  }
  Objects.push_back(std::move(copy));
  return &Objects.back();
}

// Without emptyFirst, the lister starts from the categories already listed, so existing positions
// stay put. Either way, every feat's CategoryIndex is set again.
void TConfigData::RebuildFeatCategories(bool emptyFirst) {
  if (emptyFirst) FeatCategories.Clear();
  CategoryLister categories(FeatCategories);
  for (FeatData& feat : Feats) ListFeatCategory(categories, feat);
}

int TConfigData::ListFeatCategory(CategoryLister& categories, FeatData& feat) {
  // A feat with no category is reported but is still listed under the empty group.
  if (feat.CategoryGroup.empty()) ErrorMessage("Feat missing category: %s", feat.Name.c_str());
  return feat.CategoryIndex = categories.List(feat.CategoryGroup);
}

int TConfigData::ListObjectCategory(CategoryLister& categories, Obj_Data& object) {
  return object.CategoryIndex = categories.List(object.Category);
}

// Works like RebuildFeatCategories, but over the objects; it reports no error for an empty
// category.
void TConfigData::RebuildObjectCategories(bool emptyFirst) {
  if (emptyFirst) ObjectCategories.Clear();
  CategoryLister categories(ObjectCategories);
  for (Obj_Data& object : Objects) ListObjectCategory(categories, object);
}
