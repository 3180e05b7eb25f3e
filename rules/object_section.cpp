// The object section of the text configuration file.
#include <algorithm>
#include <string>

#include "platform/case_fold.h"
#include "platform/tagged_writer.h"
#include "rules/config_data.h"
#include "rules/definition_sections.h"
#include "rules/text_utils.h"
#include "rules/vocabulary.h"

namespace {

// Size names match exactly here ("Small" but not "S"); -1 for none.
int ExactSizeIndex(std::string_view text) {
  for (std::size_t i = 0; i < kSizeWords.size(); ++i)
    if (IsExactTag(text, kSizeWords[i])) return static_cast<int>(i);
  return -1;
}

}  // namespace

void TConfigData::WriteObject(std::ostream& out, const Obj_Data& object) const {
  const int values = std::clamp(object.ValueCount, 0, kObjectValueSlots);
  platform::WriteLine(out, "<object>");
  platform::WriteLine(out, object.Name);
  out << object.Cost << ' ' << object.Weight << ' ' << object.Kind << ' ' << values << ' ';
  for (int i = 0; i < values; ++i) out << object.Values[static_cast<std::size_t>(i)] << ' ';
  out << '\n';
  object.Affects.WriteText(out);
  platform::WriteLine(out, "<size>");
  const bool sized = object.Size >= 0 && object.Size < static_cast<int>(kSizeWords.size());
  platform::WriteLine(out, sized ? kSizeWords[static_cast<std::size_t>(object.Size)] : std::string_view("None"));
  object.Notes.WriteText(out);
  if (!object.Proficiencies.Empty()) {
    platform::WriteLine(out, "<proficiency list>");
    object.Proficiencies.Write(out);
  }
  if (!IsNoneText(object.Category)) {
    platform::WriteLine(out, "<category>");
    platform::WriteLine(out, object.Category);
  }
  if (object.Icon >= 0) {
    platform::WriteLine(out, "<icon>");
    WriteNumberLine(out, object.Icon);
  }
  platform::WriteLine(out, "<\\object>");
}

void TConfigData::ReadObjectHead(platform::TaggedReader& in, Obj_Data& object) const {
  object.Name = CutToField(in.ReadLine(kDefinitionNameBuffer), kObjectNameWidth);
  object.Cost = in.ReadInt();
  object.Weight = in.ReadInt();
  object.Kind = in.ReadInt();
  const int values = in.ReadInt();
  // More values than the record holds are read and dropped; the count read only
  // bounds the reading, which ends with the data.
  for (int i = 0; i < values && !in.Failed(); ++i) {
    int value = in.ReadInt();
    if (i < kObjectValueSlots) object.Values[static_cast<std::size_t>(i)] = value;
  }
  object.ValueCount = std::clamp(values, 0, kObjectValueSlots);
  in.EndNumberLine();
  if (object.Kind == kObjectWeapon && object.ValueCount != kWeaponValueCount) {
    // The older weapon layout kept a critical code.
    object.ConvertOldWeaponStats(101);
    object.ValueCount = kWeaponValueCount;
  }
}

void TConfigData::ReadObject(platform::TaggedReader& in, int version) {
  Obj_Data object;
  ReadObjectHead(in, object);

  std::string line;
  while (in.ReadLine(line, kConfigLineBuffer)) {
    if (EndsDefinitionSection(line) || IsExactTag(line, "<\\object>")) break;
    if (IsExactTag(line, "<affects>")) {
      object.Affects.ReadText(in);
    } else if (IsExactTag(line, "<size>")) {
      object.Size = ExactSizeIndex(in.ReadLine(kConfigLineBuffer));
    } else if (IsExactTag(line, "<notes>")) {
      object.Notes.ReadText(in);
    } else if (IsExactTag(line, "<category>")) {
      in.ReadLine(object.Category, kConfigLineBuffer);
      if (object.Category.empty()) object.Category = "None";
    } else if (IsExactTag(line, "<icon>")) {
      object.Icon = ReadNumberLine(in);
    } else if (IsExactTag(line, "<proficiency list>")) {
      ReadStringList(in, object.Proficiencies);
    }
  }
  if (IsNoneText(object.Category)) object.AssignProficiencyGroup();

  if (!HasObject(object)) {
    Objects.push_back(Obj_Data(object));
    return;
  }
  if (version != 2) return;
  // "<object v2>" replaces the object of that name and head in place.
  for (Obj_Data& existing : Objects) {
    if (existing.IsSecondHead() == object.IsSecondHead() && platform::EqualsNoCase(existing.Name, object.Name)) {
      existing = std::move(object);
      return;
    }
  }
}
