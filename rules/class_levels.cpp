#include "rules/class_levels.h"

#include <string>

#include "rules/class_data.h"
#include "rules/config_data.h"
#include "rules/held_class.h"
#include "rules/pick_character.h"
#include "rules/skill_pick.h"
#include "rules/text_utils.h"

namespace {

constexpr std::size_t kClassLevelLine = 128;
// Class names are fields of 129 characters; their lines get room for all of them.
constexpr std::size_t kClassNameBuffer = class_data::kNameWidth + 1;

}  // namespace

void ClassLevels::SetHitPoints(int level, int hitPoints) {
  if (level >= 0 && level < Count()) Items[static_cast<std::size_t>(level)].HitPoints = hitPoints;
}

int ClassLevels::FindLastOfClass(int classIndex) const {
  for (int i = Count() - 1; i >= 0; --i)
    if (Items[static_cast<std::size_t>(i)].ClassIndex == classIndex) return i;
  return -1;
}

int ClassLevels::FindLastOfClassName(std::string_view className) const {
  if (!gConfigData) return -1;
  int classIndex = gConfigData->FindClass(className, false);
  return classIndex < 0 ? -1 : FindLastOfClass(classIndex);
}

void ClassLevels::RemoveLevel(PickCharacter& character, int position) {
  if (position < 0 || position >= Count()) return;
  int removedClass = Items[static_cast<std::size_t>(position)].ClassIndex;
  for (std::size_t i = static_cast<std::size_t>(position); i + 1 < Items.size(); ++i) {
    const int raised = Items[i].AbilityRaised;
    Items[i] = Items[i + 1];
    Items[i].AbilityRaised = raised;
  }
  character.GetSkillsPicked().RemoveLevel(position);
  character.RemoveLevel(removedClass);
  character.RecalculateSkillPoints();
  if (character.GetClassLevels(removedClass) == 0 && !Items.empty()) character.SetCurrentClass(Items[0].ClassIndex);
}

std::string ClassLevelPick::ClassName() const { return HeldClassName(ClassIndex, KeptClass); }

std::string ClassLevelPick::CasterName() const {
  const std::string own = ClassName();
  if (IsNone(own)) return own;
  const std::string caster = HeldClassName(CasterClass, KeptCasterClass);
  return IsNone(caster) ? own : caster;
}

void ClassLevels::Write(std::ostream& out) const {
  out << "<levels>\n";
  for (const ClassLevelPick& level : Items) {
    out << "<level>\n";
    // A class the rules lack is written back as read, and so is the caster class.
    out << level.ClassName() << '\n' << level.CasterName() << '\n';
    // After the two numbers every reader takes, the ones older readers pass over:
    // the level's Intelligence modifier ("-" when none is kept) and the ability
    // its increase raised.
    out << level.HitPoints << ' ' << level.SkillPoints;
    const bool raised = level.AbilityRaised >= 0;
    if (level.IntelligenceModifier)
      out << ' ' << *level.IntelligenceModifier;
    else if (raised)
      out << " -";
    if (raised) out << ' ' << level.AbilityRaised;
    out << '\n';
    out << "<\\level>\n";
  }
  out << "<\\levels>\n";
}

void ClassLevels::Read(platform::TaggedReader& in) {
  std::size_t entry = 0;
  std::string line;
  while (in.ReadLine(line, kClassLevelLine)) {
    if (line.empty() || IsExactTag(line, "<\\levels>")) break;
    if (!IsExactTag(line, "<level>")) continue;
    ClassLevelPick level;
    level.ClassIndex = FindHeldClass(in.ReadLine(kClassNameBuffer), level.KeptClass);
    level.CasterClass = FindHeldClass(in.ReadLine(kClassNameBuffer), level.KeptCasterClass);
    level.HitPoints = in.ReadInt();
    level.SkillPoints = in.ReadInt();
    // An older file has no third number: its levels' Intelligence is worked out when the character is completed.
    const std::vector<std::optional<int>> more = platform::NumbersOfLine(in.ReadLine(kClassLevelLine));
    if (!more.empty()) level.IntelligenceModifier = more[0];
    // An ability the rules have no place for was raised by no level of theirs.
    const int stats = gConfigData ? gConfigData->StatNames.Count() : 0;
    if (more.size() > 1 && more[1] && *more[1] >= 0 && *more[1] < stats) level.AbilityRaised = *more[1];
    in.SkipLine();  // "<\level>"
    // The list has its fixed number of entries; a file with more is not allowed
    // to write past them.
    if (entry < Items.size()) Items[entry] = level;
    ++entry;
  }
}
