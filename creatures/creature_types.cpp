/*
 * Keeps the table of creature types and turns stat-block text into numbers. Built-in rows come
 * from a fixed table plus the per-type default saves and formulas. Rows are written and read back
 * as tagged text blocks and looked up by case-insensitive name or by index. Reading keeps the
 * first row of any name and stops at the closing tag, an empty line or a failed read.
 */
#include "creatures/creature_types.h"

#include <array>

#include "creatures/monster_stats.h"
#include "platform/case_fold.h"
#include "platform/tagged_writer.h"
#include "rules/text_utils.h"

namespace {

// Row i describes kCreatureTypeNames[i]; AddDefaults copies each field into the row as it stands.
struct BuiltInRow {
  int baseAttack;
  int hitDie;
  CreatureTypeFacts facts;
};
// Base attack, hit die and the improving-monsters facts of the built-in types,
// in the order of kCreatureTypeNames; the formulas and good saves are the
// per-type defaults of the monster rules.
constexpr std::array<BuiltInRow, 18> kBuiltInRows = {{{0, 8, {4, false}},    // Aberration
                                                      {0, 8, {3, true}},     // Animal
                                                      {0, 10, {3, true}},    // Beast
                                                      {0, 10, {4, false}},   // Construct
                                                      {1, 12, {2, true}},    // Dragon
                                                      {0, 8, {4, false}},    // Elemental
                                                      {2, 6, {4, false}},    // Fey
                                                      {0, 8, {4, false}},    // Giant
                                                      {0, 8, {4, false}},    // Humanoid
                                                      {1, 10, {3, true}},    // Magical Beast
                                                      {1, 8, {3, false}},    // Monstrous Humanoid
                                                      {0, 10, {4, true}},    // Ooze
                                                      {1, 8, {2, false}},    // Outsider
                                                      {0, 8, {4, false}},    // Plant
                                                      {0, 8, {4, false}},    // Shapechanger
                                                      {2, 12, {4, false}},   // Undead
                                                      {0, 8, {4, true}},     // Vermin
                                                      {0, 8, {4, false}}}};  // None

// The most characters read from one line of a type block, for the name and for the tags.
constexpr std::size_t kCreatureTypeLine = 128;

}  // namespace

std::ostream& RGCreatureType::WriteText(std::ostream& out) const {
  platform::WriteLine(out, "<creature type>");
  platform::WriteLine(out, name);
  // The eight numbers share one line, in the exact order ReadText reads them back.
  platform::WriteNumberRow(out, {baseAttack, hitDie, goodFort, goodRef, goodWill, skillFormula, featFormula, spare});
  platform::WriteLine(out, "<\\creature type>");
  return out;
}

platform::TaggedReader& RGCreatureType::ReadText(platform::TaggedReader& in) {
  name = CutToField(in.ReadLine(kCreatureTypeLine), kNameWidth);
  baseAttack = in.ReadInt();
  hitDie = in.ReadInt();
  goodFort = in.ReadInt();
  goodRef = in.ReadInt();
  goodWill = in.ReadInt();
  skillFormula = in.ReadInt();
  featFormula = in.ReadInt();
  spare = in.ReadInt();
  // The eight numbers are read first, so the order here must match WriteText field for field.
  in.SkipLine();  // the rest of the number line
  in.SkipLine();  // "<\creature type>"
  return in;
}

int RGCreatureTypes::FindByName(std::string_view name) const {
  // An empty name matches no row, even a row whose name is empty.
  if (name.empty()) return -1;
  for (std::size_t i = 0; i < Rows.size(); ++i)
    if (platform::EqualsNoCase(Rows[i].name, name)) return static_cast<int>(i);
  return -1;
}

const RGCreatureType* RGCreatureTypes::At(int index) const {
  // An index outside the table gives null, so a creature's stored type number must be checked
  // before use.
  if (index < 0 || index >= Count()) return nullptr;
  return &Rows[static_cast<std::size_t>(index)];
}

RGCreatureType* RGCreatureTypes::At(int index) {
  if (index < 0 || index >= Count()) return nullptr;
  return &Rows[static_cast<std::size_t>(index)];
}

void RGCreatureTypes::AddDefaults() {
  // Rows are appended after any already held, with no check for a name that is already there.
  for (std::size_t i = 0; i < kBuiltInRows.size(); ++i) {
    int type = static_cast<int>(i);
    unsigned saves = DefaultTypeGoodSaves(type);
    RGCreatureType row;
    row.name = std::string(kCreatureTypeNames[i]);
    row.baseAttack = kBuiltInRows[i].baseAttack;
    row.hitDie = kBuiltInRows[i].hitDie;
    // Save bits: 1 is Fortitude, 2 Reflex, 4 Will; a mask of 5 gives good Fortitude and Will.
    row.goodFort = (saves & 1u) ? 1 : 0;
    row.goodRef = (saves & 2u) ? 1 : 0;
    row.goodWill = (saves & 4u) ? 1 : 0;
    row.skillFormula = DefaultTypeSkillFormula(type);
    row.featFormula = DefaultTypeFeatFormula(type);
    Rows.push_back(std::move(row));
  }
}

std::ostream& RGCreatureTypes::WriteText(std::ostream& out) const {
  platform::WriteLine(out, "<creature types>");
  for (const auto& row : Rows) row.WriteText(out);
  platform::WriteLine(out, "<\\creature types>");
  return out;
}

platform::TaggedReader& RGCreatureTypes::ReadText(platform::TaggedReader& in) {
  std::string line;
  while (true) {
    in.ReadLine(line, kCreatureTypeLine);
    // Any line that is not an opening tag is skipped until the closing tag or an empty line ends
    // the list.
    if (line.empty() || IsExactTag(line, "<\\creature types>")) break;
    if (!IsExactTag(line, "<creature type>")) continue;
    RGCreatureType row;
    row.ReadText(in);
    // A row cut short by the end of the data or a damaged number is dropped.
    if (in.Failed()) break;
    // A name already held keeps its first row, whether it came from AddDefaults or from earlier in
    // the text.
    if (FindByName(row.name) < 0) Rows.push_back(std::move(row));
  }
  return in;
}

CreatureTypeFacts FactsOfType(std::string_view typeName) {
  for (std::size_t i = 0; i < kBuiltInRows.size(); ++i)
    if (platform::EqualsNoCase(kCreatureTypeNames[i], typeName)) return kBuiltInRows[i].facts;
  // A name outside the built-in list gets default-built facts.
  return {};
}

// Reads the characters after the first one: "d10" gives 10, "d12" gives 12 and "d6" gives 6. A '1'
// followed by anything but '0' gives 12, so "d1" gives 12. An unknown digit, as in "d4", gives 0,
// and empty text gives 8.
int HitDieFromText(std::string_view text) {
  if (text.empty()) return 8;
  char second = text.size() > 1 ? text[1] : '\0';
  char third = text.size() > 2 ? text[2] : '\0';
  switch (second) {
    case '1':
      return third == '0' ? 10 : 12;
    case '6':
      return 6;
    case '8':
      return 8;
    default:
      return 0;
  }
}

// Only text starting with a capital G counts as a good save; "good" in lower case gives 0.
int GoodSaveFromText(std::string_view text) { return !text.empty() && text[0] == 'G' ? 1 : 0; }
