/*
 * Reads and writes the "<spell groups>" section of the configuration text. Each group is a tagged
 * block holding its name line and its specialist line; the section holds the two labels and then
 * every group. Both readers expect the caller to have already consumed their opening tag line.
 * Group lookups compare the whole text, ignoring case.
 */
#include "rules/spell_groups.h"

#include "platform/case_fold.h"
#include "platform/tagged_writer.h"
#include "rules/text_utils.h"

namespace {

constexpr std::size_t kLine = 128;

// Each text is one line of the section: a line break inside it would split it.
void WriteTextLine(std::ostream& out, std::string_view text) { platform::WriteLine(out, StripLineBreaks(text)); }

}  // namespace

bool RGSpellGroup::Matches(std::string_view text, bool byName) const {
  return platform::EqualsNoCase(byName ? Name : Specialist, text);
}

void RGSpellGroup::WriteText(std::ostream& out) const {
  platform::WriteLine(out, "<spell group>");
  WriteTextLine(out, Name);
  WriteTextLine(out, Specialist);
  platform::WriteLine(out, "<\\spell group>");
}

void RGSpellGroup::ReadText(platform::TaggedReader& in) {
  in.ReadLine(Name, kLine);
  in.ReadLine(Specialist, kLine);
  // The end line is read and thrown away without being checked.
  in.ReadLine(kLine);
}

int RGSpellGroups::Find(std::string_view text, bool byName) const {
  if (text.empty()) return -1;
  for (std::size_t i = 0; i < Items.size(); ++i)
    if (Items[i].Matches(text, byName)) return static_cast<int>(i);
  return -1;
}

void RGSpellGroups::WriteText(std::ostream& out) const {
  platform::WriteLine(out, "<spell groups>");
  WriteTextLine(out, Label);
  WriteTextLine(out, LabelPlural);
  for (const auto& group : Items) group.WriteText(out);
  platform::WriteLine(out, "<\\spell groups>");
}

void RGSpellGroups::ReadText(platform::TaggedReader& in) {
  in.ReadLine(Label, kLine);
  in.ReadLine(LabelPlural, kLine);
  std::string line;
  while (in.ReadLine(line, kLine)) {
    // Reaching the end of the data, an empty line or the end tag closes the section.
    if (line.empty() || IsExactTag(line, "<\\spell groups>")) break;
    // Any other line opens a group.
    RGSpellGroup group;
    group.ReadText(in);
    // The first group with a given name wins. A group with an empty name is always kept, because
    // Find returns -1 for empty text.
    if (Find(group.Name, true) < 0) Items.push_back(std::move(group));
  }
}
