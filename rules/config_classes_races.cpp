// The configuration's lists of races and classes: lookups, and the adding,
// duplicating and deleting that the editors call.
#include <algorithm>
#include <utility>

#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/list_positions.h"

namespace {

template <class List>
auto* ElementAt(List& list, int position) {
  // Null for a negative or past-the-end position; the negative test comes first so the cast to
  // size_t cannot wrap. The decltype gives a null of the element pointer type, const for a const
  // list, so both returns share one type; list[0] there is not evaluated, so an empty list is
  // fine.
  if (position < 0 || static_cast<std::size_t>(position) >= list.size()) return decltype(&list[0])(nullptr);
  return &list[static_cast<std::size_t>(position)];
}

// Copies before appending: the record copied lives in the list that grows.
template <class List>
auto* AppendCopyOf(List& list, int position) {
  auto* source = ElementAt(list, position);
  // A bad position gives null, which DuplicateClass and DuplicateRace pass on unchanged.
  if (!source) return source;
  auto copy = *source;
  list.push_back(std::move(copy));
  return &list.back();
}

}  // namespace

// A linear scan in which the first match wins, so of two races sharing a name only the earlier is
// ever found.
int TConfigData::FindRace(std::string_view name) const {
  for (std::size_t i = 0; i < Races.size(); ++i)
    if (platform::EqualsNoCase(Races[i].Name, name)) return static_cast<int>(i);
  return -1;
}

race_data* TConfigData::RaceAt(int position) { return ElementAt(Races, position); }
const race_data* TConfigData::RaceAt(int position) const { return ElementAt(Races, position); }
// FindRace's -1 fails RaceAt's range check, so an unknown name gives null.
race_data* TConfigData::RaceByName(std::string_view name) { return RaceAt(FindRace(name)); }

int TConfigData::FindClass(std::string_view text, bool byAbbreviation) const {
  for (std::size_t i = 0; i < Classes.size(); ++i) {
    const class_data& c = Classes[i];
    // The test runs class by class, so an earlier class's abbreviation beats a later class's name:
    // with class 0 abbreviated "Ftr" and class 1 named "Ftr", FindClass("Ftr", true) gives 0.
    if (platform::EqualsNoCase(c.Name, text) || (byAbbreviation && platform::EqualsNoCase(c.Abbreviation, text)))
      return static_cast<int>(i);
  }
  return -1;
}

class_data* TConfigData::ClassAt(int position) { return ElementAt(Classes, position); }
const class_data* TConfigData::ClassAt(int position) const { return ElementAt(Classes, position); }
class_data* TConfigData::ClassByName(std::string_view text, bool byAbbreviation) {
  return ClassAt(FindClass(text, byAbbreviation));
}

bool TConfigData::IsClassSkill(int classPosition, int skillPosition) const {
  const class_data* c = ClassAt(classPosition);
  // A bad class or skill position answers false instead of indexing out of range.
  if (!c || skillPosition < 0 || skillPosition >= SkillCount()) return false;
  const RGSkillClass& skill = Skills[static_cast<std::size_t>(skillPosition)];
  return std::any_of(c->ClassSkills.begin(), c->ClassSkills.end(), [&](const ClassSkillInfo& listed) {
    return platform::EqualsNoCase(listed.Name, skill.Name) || IsParentAndName(listed.Name, skill.Parent, skill.Name);
  });
}

class_data* TConfigData::AddNewClass() {
  // Nothing checks for duplicates: a second call adds a second "New Class", and FindClass finds
  // only the first.
  Classes.emplace_back("New Class", "New");
  return &Classes.back();
}

race_data* TConfigData::AddNewRace() {
  Races.emplace_back("New Race");
  return &Races.back();
}

class_data* TConfigData::DuplicateClass(int position) { return AppendCopyOf(Classes, position); }
race_data* TConfigData::DuplicateRace(int position) { return AppendCopyOf(Races, position); }
void TConfigData::DeleteClass(int position) { EraseAt(Classes, position); }
void TConfigData::DeleteRace(int position) { EraseAt(Races, position); }
