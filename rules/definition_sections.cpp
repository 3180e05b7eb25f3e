// The string-list reader and the notes blocks of the text configuration file.
#include "rules/definition_sections.h"

#include <sstream>
#include <string>

#include "platform/tagged_writer.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"

// Reads one entry per line until the input ends, an empty line comes, or the end tag matches
// leniently. Without keepDuplicates, an entry that list.Find already reports is not added again,
// so a repeated name keeps its first place.
void TConfigData::ReadStringList(platform::TaggedReader& in, RGStrings& list, bool keepDuplicates) {
  std::string_view line;
  while (in.ReadLineView(line, kStringListBuffer)) {
    if (line.empty() || IsLenientTag(line, "<\\endstrings>")) break;
    if (keepDuplicates || !list.Find(line)) list.Add(std::string(line));
  }
}

void TConfigData::ReadNotesBlock(RGDungeonNotes& notes, platform::TaggedReader& in) { notes.ReadText(in); }

void TConfigData::WriteNotesBlock(std::string_view tag, const RGDungeonNotes& notes, std::ostream& out) {
  // Empty notes write nothing, not even their tag, so a reader meets only sections that hold text.
  if (notes.Empty()) return;
  // The notes writer frames its notes as a "<notes>" section: only the tag differs here.
  std::ostringstream section;
  notes.WriteText(section);
  std::string text = section.str();
  constexpr std::string_view kNotesTag = "<notes>\n";
  // Text that does not start with exactly this line is written whole after the tag.
  if (text.compare(0, kNotesTag.size(), kNotesTag) == 0) text.erase(0, kNotesTag.size());
  platform::WriteLine(out, tag);
  out << text;
}

void TConfigData::WriteRulesNotes(std::ostream& out) const {
  WriteNotesBlock("<rules>", GameRules, out);
  WriteNotesBlock("<hazards>", Hazards, out);
  WriteNotesBlock("<creature notes>", CreatureNotes, out);
  WriteNotesBlock("<tips>", Tips, out);
  WriteNotesBlock("<spell notes>", SpellNotes, out);
  WriteNotesBlock("<custom statblocks>", CustomStatblocks, out);
}
