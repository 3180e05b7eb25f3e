// Encounter groups as RTF documents.
#include "campaign/campaign.h"
#include "rules/rtf.h"
#include "rules/text_utils.h"

namespace {

// The file keeps the line ends of a text-mode stream: CR LF.
std::string LfAsCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

// The notes as RTF, without heading or filter, after what `out` holds.
void AppendNotesRtf(RGDungeonNotes* notes, std::string& out) {
  std::string text;
  if (notes && notes->RtfToText(text, "", false, 0) > 0) out += text;
}

}  // namespace

void AdventureEncounter::WriteRtf(std::string& out) {
  // Names come from files and users: escaped, so they cannot break the document.
  out += "\\b\\fs25 " + std::to_string(static_cast<long long>(Number) + 1) + ") " + RtfEscape(Name) + " \\fs20 ";
  if (encounterLevel > 0) out += "EL: " + std::to_string(encounterLevel);
  // The heading's bold ends with or without a level.
  out += " \\b0 \\par \n";
  AppendNotesRtf(Notes.get(), out);
  if (rolled || !characterLists.Empty()) {
    std::string part;
    EncounterData::WriteRtf(part);
    out += part;
    out += "\n";
  }
  // The treasure rolled or set for the encounter itself, as the saved file has it.
  if (Treasure && Treasure->generated) {
    const std::string treasure = Treasure->WriteRtf();
    if (!treasure.empty()) out += treasure + "\n";
  }
  out += " \\par \n";
}

std::string RGAdventureEncounters::RtfText() {
  std::string out =
      "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}{\\f1\\froman Times New Roman;}"
      "{\\f2\\fswiss\\fprq2 System;}{\\f3\\fnil\\fprq2 Visitation;}{\\f4\\fswiss\\fprq2 Arial Black;}"
      "{\\f5\\fswiss\\fprq2 MS Sans Serif;}}\n"
      "{\\colortbl\\red0\\green0\\blue0;\\red128\\green128\\blue128;}\n";
  out += "\\par\\deflang1033\\pard\\plain\\f1\\fs16\\cf0 ";
  out += "This material is Open Game Content, and is licensed for public use under the terms of the Open Game "
         "License v1.0a. \\par \n";
  out += "\\deflang1033\\pard\\plain\\f4\\fs26\\cf0\\i " + RtfEscape(Name) + "\n \\plain\\f1\\fs20\\cf0\\par \n";
  AppendNotesRtf(Notes.get(), out);
  for (AdventureEncounter& encounter : Encounters) encounter.WriteRtf(out);
  out += "\n}";
  return LfAsCrLf(out);
}

bool RGAdventureEncounters::WriteRtfFile(const std::filesystem::path& path) {
  return SaveRtfDocument(path, RtfText());
}
