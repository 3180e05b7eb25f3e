// The statblock forms and their writing for a character.
#include "character/statblocks.h"

#include <ostream>
#include <string>

#include "character/character.h"
#include "rules/rtf.h"
#include "rules/spell_chart_lookup.h"

namespace {

// Categories for Notes: kNoCategory selects the plain notes and kStatblockLogCategory the diary
// entries.
constexpr std::uint32_t kNoCategory = 0;
constexpr std::uint32_t kStatblockLogCategory = 8;

// Head of the long forms 2 and 3: bold name line with profession and classes, then size, type,
// level, and the combat and ability figures separated by semicolons. Each @|Keyword|@ is expanded
// by character::ExpandTemplate.
const char* const kLongHead =
    "\\b @|Name|@, @|Sex|@ @|Race|@ @|Profession|@@|ClassDisplay|@: \\b0 @|Size|@ @|Type|@ (@|Race|@); "
    "Lvl @|Level|@; hp @|HitPoints|@; Init @|Initiative|@; Spd @|Speed|@; AC @|AC|@; AL @|AlignmentShort|@; "
    "SV Fort @|FortSave|@ Ref @|RefSave|@ Will @|WillSave|@; "
    "Str @|Str|@; Dex @|Dex|@; Con @|Con|@; Int @|Int|@; Wis @|Wis|@; Cha @|Cha|@";
// Head of form 4: it has no profession, size, type or level, and its saves and abilities are
// separated by commas.
const char* const kSavesHead =
    "\\b @|Name|@, @|Sex|@ @|Race|@ @|ClassDisplay|@: \\b0 hp @|HitPoints|@; Init @|Initiative|@; "
    "Spd @|Speed|@; AC @|AC|@; AL @|AlignmentShort|@; SV Fort @|FortSave|@, Ref @|RefSave|@, Will @|WillSave|@; "
    "Str @|Str|@, Dex @|Dex|@, Con @|Con|@, Int @|Int|@, Wis @|Wis|@, Cha @|Cha|@";
// Shared by both template functions for any form they do not list.
const char* const kBoldNameLine = "\\b @|Name|@ \\b0 , Level @|Level|@ @|Sex|@ @|Race|@ @|ClassDisplay|@ ";

// The RTF output is escaped as a whole: names and other texts from data can
// neither break the document's groups nor lose their letters beyond ASCII.
std::string ExpandForRtf(character& c, const std::string& templateText) {
  return RtfSanitize(c.ExpandTemplate(templateText));
}

// The long forms close with the damage reduction and spell resistance, when the
// character has either: "\par Special Qualities: DR 10/magic, SR 30".
std::string DefencesLine(character& c, int form) {
  // Only forms 2 to 4 carry this line. FormatStatBlock passes -1 for form 4, so a buffer never
  // gets it.
  if (form < 2 || form > 4) return {};
  std::string figures;
  c.GetDamageReductionText(figures);
  // "DR " is added only when the character reports damage reduction text, and SR gets a leading
  // comma only after a DR entry.
  if (!figures.empty()) figures.insert(0, "DR ");
  if (const int resistance = c.GetSpellResistance(); resistance > 0)
    figures += (figures.empty() ? "SR " : ", SR ") + std::to_string(resistance);
  // The composed line is sanitized on its own, as ExpandForRtf does for the template. An empty
  // result adds nothing.
  return figures.empty() ? std::string() : RtfSanitize("\n\\par Special Qualities: " + figures + " ");
}

}  // namespace

std::string StatBlockTemplate(int form) {
  switch (form) {
    case 0: return "@|Name|@, Level @|Level|@ @|Sex|@ @|Race|@ @|Profession|@@|ClassDisplay|@ ";
    case 1:
      return "@|Name|@; Lvl @|Level|@ @|Sex|@ @|Race|@ @|Profession|@@|ClassDisplay|@; AC @|AC|@; "
             "HP @|HitPoints|@; Atk @|WeaponAttack 1|@ (@|WeaponDamage 1|@); Init @|Initiative|@ ";
    case 2:
    case 3:
      // Forms 2 and 3 share this template. They differ only in the writers below, where form 3
      // adds the notes.
      return std::string(kLongHead) +
             "\n\\par Atks: @|WeaponDisplay|@"
             "\n\\par Skills and Feats: @|SkillDisplay|@; @|FeatDisplay|@; @|FeatFeatureDisplay|@"
             "\n\\par Posessions: @|ItemDisplay|@ ";
    case 4:
      return std::string(kSavesHead) +
             "\n\\par @|WeaponDisplayDMF|@"
             "\n\\par Skills and Feats: @|SkillDisplay|@; @|FeatDisplay|@; @|FeatFeatureDisplay|@"
             "\n\\par Possessions: @|ItemDisplay|@ ";
    default: return kBoldNameLine;
  }
}

std::string BufferStatBlockTemplate(int form) {
  switch (form) {
    case 0: return "@|Name|@, Level @|Level|@ @|Sex|@ @|Race|@ @|ClassDisplay|@ ";
    case 1:
      return "@|Name|@; Lvl @|Level|@ @|Sex|@ @|Race|@ @|ClassDisplay|@; AC @|AC|@; HP @|HitPoints|@; "
             "Atk @|WeaponAttack 1|@ (@|WeaponDamage 1|@); Init @|Initiative|@ ";
    case 2:
    case 3:
      // The buffer's long form leaves out the profession and the feat features that the stream
      // form has.
      return "\\b @|Name|@, @|Sex|@ @|Race|@ @|ClassDisplay|@: \\b0 @|Size|@ @|Type|@ (@|Race|@); Lvl @|Level|@; "
             "hp @|HitPoints|@; Init @|Initiative|@; Spd @|Speed|@; AC @|AC|@; AL @|AlignmentShort|@; "
             "SV Fort @|FortSave|@ Ref @|RefSave|@ Will @|WillSave|@; "
             "Str @|Str|@; Dex @|Dex|@; Con @|Con|@; Int @|Int|@; Wis @|Wis|@; Cha @|Cha|@"
             "\n\\par Atks: @|WeaponDisplay|@"
             "\n\\par Skills and Feats: @|SkillDisplay|@; @|FeatDisplay|@"
             "\n\\par Posessions: @|ItemDisplay|@ ";
    default: return kBoldNameLine;
  }
}

void character::WriteStatBlock(std::ostream& out, int form) {
  // Every form gets the expanded template, the defences line, a paragraph break, and then the
  // spell line.
  out << ExpandForRtf(*this, StatBlockTemplate(form)) << DefencesLine(*this, form) << "\\par ";
  SpellChartLookup().WriteSpellLine(out, *this);
  // Only form 3 goes on to write the notes and then the diary, in that order.
  if (form != 3) return;
  Notes.WriteRtf(out, "Notes", true, kNoCategory);
  Notes.WriteRtf(out, "Diary", true, kStatblockLogCategory);
}

void character::FormatStatBlock(std::string& buffer, int form) {
  // Form 4 falls to the bold name line in BufferStatBlockTemplate, and mapping it to -1 keeps the
  // defences line off it too.
  buffer = ExpandForRtf(*this, BufferStatBlockTemplate(form)) + DefencesLine(*this, form == 4 ? -1 : form);
  if (form != 3) return;
  for (std::uint32_t category : {kNoCategory, kStatblockLogCategory}) {
    std::string notes;
    // A category is appended only when the conversion reports a positive result. The notes come
    // before the diary.
    if (Notes.RtfToText(notes, "Notes", true, category) > 0) buffer += notes;
  }
}
