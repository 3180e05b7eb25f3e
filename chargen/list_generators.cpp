/*
 * Reads and writes list generators as tagged text blocks. A collection reads one generator after
 * each "<list gen>" line; the generator reads its name, its category and its rows; each row reads
 * its tagged fields until its closing tag or an empty line. Row numbers are clamped after reading,
 * so any file yields values inside the editor's ranges. Copies turn an empty category into "None",
 * and a collection keeps only the first generator of each name it reads.
 */
#include "chargen/list_generators.h"

#include <algorithm>
#include <utility>

#include "platform/case_fold.h"
#include "platform/tagged_writer.h"
#include "rules/text_utils.h"

namespace {

constexpr std::size_t kListGenLine = 256;  // lines of up to 255 characters

// Outside 0..100 becomes 50: 120 or -1 give 50, while 0 and 100 stay as they are.
int PercentOrHalf(int value) { return value < 0 || value > 100 ? 50 : value; }

// One number after a tag line (blanks and line ends before it skipped), then the
// rest of its line.
int ReadNumberThenSkipLine(platform::TaggedReader& in) {
  int value = in.ReadInt();
  // Without this the next ReadLine would return the remainder of the number line, often empty, and
  // an empty line ends the row early.
  in.SkipLine();
  return value;
}

}  // namespace

// ---- RGListGenItem ----

void RGListGenItem::WriteText(std::ostream& out) const {
  platform::WriteLine(out, "<list gen item>");
  platform::WriteLine(out, "<class>");
  platform::WriteLine(out, className);
  platform::WriteLine(out, "<race>");
  platform::WriteLine(out, race);
  platform::WriteLine(out, "<profession>");
  platform::WriteLine(out, profession);
  out << "<chance>\n" << chance << '\n';
  out << "<sex>\n" << sex << '\n';
  out << "<level>\n" << level << '\n';
  // Three numbers on one line, read back by the three ReadInt calls of the "<number>" tag.
  out << "<number>\n" << diceCount << ' ' << diceSides << ' ' << bonus << '\n';
  platform::WriteLine(out, "<\\list gen item>");
}

void RGListGenItem::ReadText(platform::TaggedReader& in) {
  std::string line;
  while (in.ReadLine(line, kListGenLine)) {
    // Tags it does not know are passed over; a field whose tag is absent keeps its default value.
    if (line.empty() || IsExactTag(line, "<\\list gen item>")) break;
    if (IsExactTag(line, "<class>")) {
      // The value is the whole next line, cut to 255 characters.
      in.ReadLine(className, kListGenLine);
    } else if (IsExactTag(line, "<race>")) {
      in.ReadLine(race, kListGenLine);
    } else if (IsExactTag(line, "<profession>")) {
      in.ReadLine(profession, kListGenLine);
    } else if (IsExactTag(line, "<chance>")) {
      chance = ReadNumberThenSkipLine(in);
    } else if (IsExactTag(line, "<sex>")) {
      sex = ReadNumberThenSkipLine(in);
    } else if (IsExactTag(line, "<level>")) {
      level = ReadNumberThenSkipLine(in);
    } else if (IsExactTag(line, "<number>")) {
      diceCount = in.ReadInt();
      diceSides = in.ReadInt();
      bonus = in.ReadInt();
      in.SkipLine();
    }
  }
  chance = PercentOrHalf(chance);
  sex = PercentOrHalf(sex);
  // Out of range falls to 1 rather than to the nearer bound: level 25 becomes 1, not 20.
  if (level < 1 || level > kMaxLevel) level = 1;
  // Numbers from a file decide how many characters and files a run makes: hold
  // them to what the generator editor allows.
  diceCount = std::clamp(diceCount, 0, kMaxDiceCount);
  diceSides = std::clamp(diceSides, 0, kMaxDiceSides);
  // A bonus of 500 becomes 100; with 50 dice of 100 sides, one row asks for at most 5100
  // characters.
  bonus = std::clamp(bonus, -kMaxBonus, kMaxBonus);
}

// ---- RGListGen ----

RGListGen::RGListGen(const RGListGen& other)
    : rows(other.rows), category(other.category), categoryIndex(other.categoryIndex), name(other.name) {
  // Any spelling HasCategory rejects, such as "NONE" or an empty string, is stored as "None".
  if (!other.HasCategory()) category = "None";
}

RGListGen& RGListGen::operator=(const RGListGen& other) {
  if (this != &other) {
    // Copying first and then moving applies the copy constructor's category rule to assignment as
    // well.
    RGListGen copy(other);
    *this = std::move(copy);
  }
  return *this;
}

bool RGListGen::HasCategory() const { return !category.empty() && !platform::EqualsNoCase(category, "None"); }

void RGListGen::WriteText(std::ostream& out) const {
  platform::WriteLine(out, "<list gen>");
  platform::WriteLine(out, "<name>");
  platform::WriteLine(out, name);
  // An empty category is written as an empty line after "<category>", and ReadText reads that back
  // as "None".
  if (!platform::EqualsNoCase(category, "None")) {
    platform::WriteLine(out, "<category>");
    platform::WriteLine(out, category);
  }
  for (const auto& row : rows) row.WriteText(out);
  platform::WriteLine(out, "<\\list gen>");
}

void RGListGen::ReadText(platform::TaggedReader& in) {
  std::string line;
  while (in.ReadLine(line, kListGenLine)) {
    // An empty line ends the generator as well as its closing tag.
    if (line.empty() || IsExactTag(line, "<\\list gen>")) break;
    if (IsExactTag(line, "<name>")) {
      in.ReadLine(name, kListGenLine);
    } else if (IsExactTag(line, "<category>")) {
      in.ReadLine(category, kListGenLine);
      if (category.empty()) category = "None";
    } else if (IsExactTag(line, "<list gen item>")) {
      RGListGenItem row;
      // The row consumes its own closing line, so this loop resumes at the line after the row.
      row.ReadText(in);
      rows.push_back(std::move(row));
    }
  }
}

// ---- RGListGenCollection ----

int RGListGenCollection::FindByName(std::string_view text) const {
  if (text.empty()) return -1;
  for (std::size_t i = 0; i < Items.size(); ++i)
    if (!Items[i].name.empty() && platform::EqualsNoCase(Items[i].name, text)) return static_cast<int>(i);
  return -1;
}

void RGListGenCollection::ReadOne(platform::TaggedReader& in) {
  RGListGen gen;
  gen.ReadText(in);
  // A generator without a name, or with a name already held (ignoring case), is silently dropped.
  if (!gen.name.empty() && FindByName(gen.name) < 0) Items.push_back(std::move(gen));
}

void RGListGenCollection::WriteText(std::ostream& out) const {
  for (const auto& gen : Items) gen.WriteText(out);
}

RGListGen* RGListGenCollection::At(int index) {
  return index >= 0 && index < Count() ? &Items[static_cast<std::size_t>(index)] : nullptr;
}

const RGListGen* RGListGenCollection::At(int index) const {
  return index >= 0 && index < Count() ? &Items[static_cast<std::size_t>(index)] : nullptr;
}

RGListGen& RGListGenCollection::Add(RGListGen gen) {
  Items.push_back(std::move(gen));
  // The reference points into Items and holds only until Items next grows or loses an earlier
  // element.
  return Items.back();
}

bool RGListGenCollection::RemoveAt(int index) {
  if (index < 0 || index >= Count()) return false;
  // Every later generator's index drops by one.
  Items.erase(Items.begin() + index);
  return true;
}
