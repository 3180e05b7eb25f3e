/*
 * Reads and writes professions as tagged text and keeps them in a vector that is searched by name
 * (ignoring case) or reached by position. Position-based access and removal ignore positions out
 * of range. The list reader keeps the first profession of each name.
 */
#include "editors/professions.h"

#include "platform/case_fold.h"
#include "platform/tagged_writer.h"
#include "rules/text_utils.h"

namespace {
constexpr std::size_t kProfessionLine = 128;
}  // namespace

void Profession::WriteText(std::ostream& out) const {
  platform::WriteLine(out, "<profession>");
  platform::WriteLine(out, Name);
  // There is no closing line, so the reader depends on the requirements' own end to find where a
  // profession stops.
  Requirements.Write(out);
}

void Profession::ReadText(platform::TaggedReader& in) {
  in.ReadLine(Name, kProfessionLine);
  // The line after the name is skipped unread; it is taken to be the "<requirements>" tag.
  in.SkipLine();  // "<requirements>"
  Requirements.Read(in);
}

Profession* RGProfessions::Find(std::string_view name) {
  for (auto& profession : Items)
    if (platform::EqualsNoCase(profession.Name, name)) return &profession;
  return nullptr;
}

const Profession* RGProfessions::Find(std::string_view name) const {
  return const_cast<RGProfessions*>(this)->Find(name);
}

Profession* RGProfessions::At(int position) {
  // Null for any position out of range, including negative ones.
  return position >= 0 && position < Count() ? &Items[static_cast<std::size_t>(position)] : nullptr;
}

const Profession* RGProfessions::At(int position) const {
  return position >= 0 && position < Count() ? &Items[static_cast<std::size_t>(position)] : nullptr;
}

Profession& RGProfessions::Add(const Profession& profession) {
  Items.push_back(profession);
  return Items.back();
}

void RGProfessions::RemoveAt(int position) {
  if (position >= 0 && position < Count()) Items.erase(Items.begin() + position);
}

void RGProfessions::WriteText(std::ostream& out) const {
  platform::WriteLine(out, "<professions>");
  for (const auto& profession : Items) profession.WriteText(out);
  platform::WriteLine(out, "<\\professions>");
}

void RGProfessions::ReadText(platform::TaggedReader& in) {
  std::string line;
  while (in.ReadLine(line, kProfessionLine)) {
    // Lines that are not "<profession>" are skipped until an empty line or the closing tag.
    if (line.empty() || IsExactTag(line, "<\\professions>")) break;
    if (!IsExactTag(line, "<profession>")) continue;
    Profession profession;
    profession.ReadText(in);
    // A profession whose name is taken is read in full and then dropped.
    if (!Find(profession.Name)) Items.push_back(std::move(profession));
  }
}
