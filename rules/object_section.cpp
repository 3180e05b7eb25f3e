// The object section of the text configuration file.
#include <algorithm>
#include <string>
#include <utility>

#include "platform/case_fold.h"
#include "platform/name_table.h"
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
  object.Name = ReadFieldLine(in, kDefinitionNameBuffer, kObjectNameWidth);
  // A record cut short keeps its defaults for the numbers it lacks.
  platform::ReadIntInto(in, object.Cost);
  platform::ReadIntInto(in, object.Weight);
  platform::ReadIntInto(in, object.Kind);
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

namespace {

// The object a read object would duplicate: for a single object one of its name
// that is not a second head (as HasObject asks), for a head of a double weapon
// the double weapon of its name and head.
bool Duplicates(const Obj_Data& present, const Obj_Data& read) {
  if (!platform::EqualsNoCase(present.Name, read.Name)) return false;
  if (!read.IsDoubleWeapon()) return !present.IsSecondHead();
  return present.IsDoubleWeapon() && present.IsSecondHead() == read.IsSecondHead();
}

// Reads the section's tags up to "<\object>" after the head lines.
void ReadObjectTags(const TConfigData& config, platform::TaggedReader& in, Obj_Data& object) {
  std::string_view line;
  while (in.ReadLineView(line, kConfigLineBuffer)) {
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
      config.ReadStringList(in, object.Proficiencies);
    }
  }
  if (IsNoneText(object.Category)) object.AssignProficiencyGroup();
}

// The object just read, the last of the list, stays there when it is new; a
// present one stays instead, unless an "<object v2>" (version 2) replaces it in
// place. `index`, when given, finds the present one.
void StoreReadObject(RecordList<Obj_Data>& objects, int version, ObjectNameIndex* index) {
  const Obj_Data& read = objects.back();
  const std::size_t before = objects.size() - 1;
  Obj_Data* present = nullptr;
  const std::size_t hash = index ? platform::HashNoCase(read.Name) : 0;
  if (index) {
    const int at = index->FindHashed(hash, [&](std::size_t position) { return Duplicates(objects[position], read); });
    if (at >= 0) present = &objects[static_cast<std::size_t>(at)];
  } else {
    for (std::size_t i = 0; i < before; ++i)
      if (Duplicates(objects[i], read)) {
        present = &objects[i];
        break;
      }
  }
  if (!present) {
    if (index) index->AddHashed(hash, static_cast<int>(before));
    return;
  }
  if (version == 2) *present = std::move(objects.back());
  objects.pop_back();
}

}  // namespace

ObjectNameIndex::ObjectNameIndex(const RecordList<Obj_Data>& objects) {
  for (std::size_t i = 0; i < objects.size(); ++i) Add(objects[i].Name, static_cast<int>(i));
}

// Each object is read where a new one is kept.
void TConfigData::ReadObject(platform::TaggedReader& in, int version) {
  Obj_Data& object = Objects.emplace_back();
  ReadObjectHead(in, object);
  ReadObjectTags(*this, in, object);
  StoreReadObject(Objects, version, nullptr);
}

void TConfigData::ReadObject(platform::TaggedReader& in, int version, ObjectNameIndex& index) {
  Obj_Data& object = Objects.emplace_back();
  ReadObjectHead(in, object);
  ReadObjectTags(*this, in, object);
  StoreReadObject(Objects, version, &index);
}
