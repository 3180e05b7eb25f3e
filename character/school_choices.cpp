/*
 * Decides whether a school choice for a feat's school affect would repeat a school already named
 * there. Names are compared without regard to case, and only among affects of the three school
 * types.
 */
#include "character/school_choices.h"

#include <algorithm>

#include "character/affect_types.h"
#include "character/affects.h"
#include "platform/case_fold.h"
#include "rules/feat_picks.h"
#include "rules/feats.h"

namespace {

bool ListNamesSchool(const RGAffects& list, std::string_view school) {
  return std::any_of(list.begin(), list.end(), [&](const RGAffect& a) {
    return IsSchoolAffectType(a.Type) && platform::EqualsNoCase(a.Name, school);
  });
}

}  // namespace

bool IsSchoolAffectType(int type) {
  return type == kAffectSchoolAdded || type == kAffectSchoolBarred || type == kAffectSchoolBonus;
}

bool SchoolChosenForFeat(const FeatPickedData& pick, const RGAffect& affect, std::string_view school) {
  if (!IsSchoolAffectType(affect.Type)) return false;
  // The pick's own affects are searched first. A null definition still leaves that answer.
  if (ListNamesSchool(pick.Affects, school)) return true;
  const FeatData* definition = pick.GetFeatData();
  return definition && ListNamesSchool(definition->Affects, school);
}
