// The tagged text form of feat definitions: the "<feats>" section, one "<feat>"
// block, and the older forms that counted feats and listed their prerequisites.
#include <string>

#include "platform/case_fold.h"
#include "platform/name_table.h"
#include "platform/tagged_writer.h"
#include "rules/config_data.h"
#include "rules/feats.h"
#include "rules/text_utils.h"

namespace {

// Lines of a feat block hold up to 127 characters.
constexpr std::size_t kFeatLine = 128;

int OldBonusAffectType(int code) {
  if (code == 2) return kAffectHitPoints;
  if (code == 3) return kAffectClassSkill;
  return code != 0 ? kAffectSkillMod : kAffectSkillChoice;
}

CharacterRequirement MakeRequirement(std::string name, int type, int value) {
  CharacterRequirement requirement;
  requirement.Name = std::move(name);
  requirement.Type = type;
  requirement.Value = value;
  return requirement;
}

// The class a class line names, by the name the configuration gives it; empty
// when no class has that name.
std::string ClassNamed(std::string_view name) {
  if (!gConfigData) return {};
  const class_data* found = gConfigData->ClassByName(name, false);
  return found ? found->Name : std::string();
}

}  // namespace

void FeatData::Write(std::ostream& out) const {
  platform::WriteLine(out, "<feat>");
  platform::WriteLine(out, Name);
  out << MinLevel << ' ' << MinCasterLevel << ' ' << ClassSpecial << ' ' << MinBaseAttack << ' ' << SubFeatKind
      << '\n';
  platform::WriteLine(out, TieClassIndex >= 0 && !TieClass.empty() ? std::string_view(TieClass) : "None");
  for (int minimum : AbilityMinimums) out << minimum << ' ';
  out << '\n';
  platform::WriteLine(out, "-1");
  Requirements.Write(out);
  if (MultiSelect) platform::WriteLine(out, "<multiselect>");
  if (!Affects.Empty()) Affects.WriteText(out);
  if (!AffectChoices.Empty()) {
    platform::WriteLine(out, "<affects choices>");
    AffectChoices.WriteText(out);
  }
  Notes.WriteText(out);
  if (!PickList.Empty()) {
    platform::WriteLine(out, "<pick list>");
    PickList.Write(out);
  }
  if (!CategoryGroup.empty() && !platform::EqualsNoCase(CategoryGroup, "None")) {
    platform::WriteLine(out, "<category>");
    platform::WriteLine(out, CategoryGroup);
  }
  platform::WriteLine(out, "<\\feat>");
}

void FeatData::Read(platform::TaggedReader& in) {
  Name = ReadFieldLine(in, kFeatLine, kFeatNameWidth);

  // A record cut short keeps its defaults for the numbers it lacks.
  for (int* field : {&MinLevel, &MinCasterLevel, &ClassSpecial, &MinBaseAttack, &SubFeatKind})
    platform::ReadIntInto(in, *field);
  in.SkipLine();

  std::string_view tieClass;
  in.ReadLineView(tieClass, kFeatLine);
  if (!platform::EqualsNoCase(tieClass, "None")) TieClass = ClassNamed(tieClass);

  for (int& minimum : AbilityMinimums) platform::ReadIntInto(in, minimum);
  in.SkipLine();

  // Old records list prerequisite feats and then counted entries here. The counts
  // only bound the reading: the end of the data ends them too.
  const int featCount = in.ReadInt();
  in.SkipLine();
  std::string line;
  if (featCount >= 0) {
    for (int i = 0; i < featCount && !in.AtEnd(); ++i) {
      in.ReadLine(line, kFeatLine);
      Requirements.Add(MakeRequirement(line, kReqFeat, 0));
    }
    const int entryCount = in.ReadInt();
    in.SkipLine();
    for (int i = 0; i < entryCount && !in.AtEnd(); ++i) {
      in.ReadLine(line, kFeatLine);
      if (IsExactTag(line, "<bonus>")) {
        RGAffect affect(in.ReadLine(kFeatLine));
        const int code = in.ReadInt();
        affect.Value = in.ReadInt();
        in.SkipLine();
        affect.Type = OldBonusAffectType(code);
        Affects.Add(affect);
      } else if (IsExactTag(line, "<multiselect>")) {
        MultiSelect = true;
      } else {
        Requirements.Add(MakeRequirement(line, kReqSkill, 1));
      }
    }
  }

  std::string_view tag;
  while (in.ReadLineView(tag, kFeatLine)) {
    if (tag.empty()) break;
    if (IsExactTag(tag, "<requirements>")) {
      Requirements.Read(in);
    } else if (IsExactTag(tag, "<affects>")) {
      Affects.ReadText(in);
    } else if (IsExactTag(tag, "<affects choices>")) {
      in.SkipLine();  // the block's own "<affects>" line
      AffectChoices.ReadText(in);
    } else if (IsExactTag(tag, "<requirement>")) {
      Requirements.Add(MakeRequirement(in.ReadLine(kFeatLine), kReqSkill, 1));
      in.SkipLine();
    } else if (IsExactTag(tag, "<multiselect>")) {
      MultiSelect = true;
    } else if (IsExactTag(tag, "<notes>")) {
      Notes.ReadText(in);
    } else if (IsExactTag(tag, "<category>")) {
      std::string_view category;
      in.ReadLineView(category, kFeatLine);
      CategoryGroup = category.empty() ? std::string_view("None") : category;
      LookUpCategoryIndex();
    } else if (IsExactTag(tag, "<pick list>")) {
      PickList.Read(in);
    } else {
      break;  // normally "<\feat>"
    }
  }

  if (CategoryGroup.empty() || platform::EqualsNoCase(CategoryGroup, "None")) UpdateCategoryGroup();
}

void FeatsData::Write(std::ostream& out) const {
  platform::WriteLine(out, "<feats>");
  platform::WriteLine(out, "-1");
  for (const FeatData& feat : Items) feat.Write(out);
  platform::WriteLine(out, "<\\feats>");
}

void FeatsData::Read(platform::TaggedReader& in) {
  const int count = in.ReadInt();
  in.SkipLine();
  // The feats present by name, so that a long section is not checked against
  // every feat read before it.
  platform::NoCaseNameTable present;
  for (std::size_t i = 0; i < Items.size(); ++i) present.Add(Items[i].Name, i);
  auto listed = [&](std::string_view name, std::size_t hash) {
    return present.FindHashed(hash, [&](std::size_t at) { return platform::EqualsNoCase(Items[at].Name, name); }) >=
           0;
  };
  std::string base;
  // Each feat is read where it is kept, and dropped again when its name is taken.
  auto readOne = [&] {
    FeatData& feat = Items.emplace_back();
    feat.Read(in);
    const std::size_t hash = platform::HashNoCase(feat.Name);
    if (listed(feat.Name, hash) ||
        (SplitFeatChoice(feat.Name, base) == 1 && listed(base, platform::HashNoCase(base)))) {
      Items.pop_back();
      return;
    }
    present.AddHashed(hash, Items.size() - 1);
  };
  if (count >= 0) {
    // Older files: that many feats without "<feat>" lines. The count is only an
    // upper bound; the end of the data ends the section.
    for (int i = 0; i < count && !in.AtEnd(); ++i) readOne();
    return;
  }
  std::string line;
  while (in.ReadLine(line, kFeatLine)) {
    if (line.empty() || IsExactTag(line, "<\\feats>")) break;
    readOne();
  }
}
