#pragma once
// The schools a wizard's specialization gives up are each a school other than
// his own, and each is given up once: a pick of a school leaves out those the
// feat already names.
#include <string_view>

struct RGAffect;
class FeatPickedData;

// Whether the affect names a spell group (school): "School: Added", "School: Barred" or "School: Bonus".
bool IsSchoolAffectType(int type);
// Whether picking `school` for the feat's school affect `affect` would name a
// school again that the feat's own affects or its choices so far already name.
// False for an affect that names no school.
bool SchoolChosenForFeat(const FeatPickedData& pick, const RGAffect& affect, std::string_view school);
