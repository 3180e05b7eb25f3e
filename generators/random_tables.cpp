/*
 * Holds the tables of ranged random results: RGTableRoll results inside RGTableClass tables,
 * grouped in RGTableGroup and collected in RGTableCollection. A roll covers the faces Prev+1 to
 * Prev+Weight, and RecomputeStarts lays the rolls end to end from the table's Start. Each roll
 * points back at its table (Table) and each table at its group (Group). The copy and move members
 * and the adding methods reset these links, because vector elements change address when copied or
 * moved. Tables are written as tagged text and as RTF listings, and read back from text, including
 * the older "<table convert>" one-line form; a table or group whose name is already present is
 * dropped.
 */
#include "generators/random_tables.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <sstream>

#include "platform/case_fold.h"
#include "rules/dice.h"
#include "rules/int_range.h"
#include "rules/rtf.h"
#include "rules/text_utils.h"

using platform::EqualsNoCase;

namespace {

constexpr std::size_t kTableLine = 1024;  // lines of the table blocks: 1,023 characters

// A signed decimal number at `i` as the C library's %d reads it (leading white
// space skipped); false when there is none or it does not fit an int.
bool ScanInt(std::string_view s, std::size_t& i, std::int64_t& value) {
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  bool negative = false;
  // A sign is taken before the digits, as %d allows.
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::size_t first = i;
  value = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
    value = value * 10 + (s[i++] - '0');
    // The loop stops once the magnitude passes INT_MAX+1. That value is still needed for
    // "-2147483648", and stopping there keeps the 64-bit accumulator from overflowing.
    if (value > static_cast<std::int64_t>(INT_MAX) + 1) return false;
  }
  if (i == first) return false;
  if (negative) value = -value;
  return value >= INT_MIN && value <= INT_MAX;
}

// These are the RTF paragraph settings each listing line opens with: a hanging indent with tab
// stops, so that ranges and results line up.
const char* const kEntryParagraph = "\\pard\\fi-2340\\li2340\\qj\\tx180\\tx2340 ";

}  // namespace

// ---- RGTableRoll ----

RGTableRoll::RGTableRoll(const RGTableRoll& other)
    : Weight(other.Weight), Prev(other.Prev), Reroll(other.Reroll), Flags(other.Flags), Result(other.Result) {}

// Like the copy constructor, this copies every field but Table; the owning table links the roll
// through AddRoll, InsertRoll or AdoptRolls.
RGTableRoll& RGTableRoll::operator=(const RGTableRoll& other) {
  Weight = other.Weight;
  Prev = other.Prev;
  Reroll = other.Reroll;
  Flags = other.Flags;
  Result = other.Result;
  return *this;
}

bool RGTableRoll::Covers(int value) const {
  // Example: Prev 10 and Weight 5 cover 11 to 15. A weight of 0 covers nothing. The sum is taken
  // in 64 bits, so a Prev near INT_MAX does not overflow.
  return Prev < value && static_cast<std::int64_t>(value) <= static_cast<std::int64_t>(Prev) + Weight;
}

std::string RGTableRoll::RangeText() const {
  // Prev 10 and Weight 5 give "11 - 15".
  return std::to_string(static_cast<std::int64_t>(Prev) + 1) + " - " +
         std::to_string(static_cast<std::int64_t>(Prev) + Weight);
}

bool RGTableRoll::ReadConvertLine(std::string_view line) {
  std::size_t i = 0;
  std::int64_t lo = 0, hi = 0;
  // The dash must directly follow the first number: "1-10" parses, but "1 - 10" does not. Spaces
  // before the second number are skipped by ScanInt.
  if (!ScanInt(line, i, lo) || i >= line.size() || line[i] != '-') return false;
  ++i;
  if (!ScanInt(line, i, hi)) return false;
  while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
  std::size_t end = i;
  while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
  Prev = ClampToInt(lo - 1);
  // The older form's ranges include their upper number, as "1-10" does on any table.
  Weight = ClampToInt(hi - lo + 1);
  // Only the first word after the range is kept: "5-7 Orc chief" gives "Orc", cut to 511
  // characters. A range with no text leaves Result unchanged.
  if (end > i) Result = CutToField(line.substr(i, end - i), 511);
  return true;
}

void RGTableRoll::WriteText(std::ostream& out) const {
  out << "<table item>\n"
      << StripLineBreaks(Result) << '\n'
      << Weight << ' ' << Prev << ' ' << Reroll << ' ' << Flags << '\n'
      << "<\\table item>\n";
}

void RGTableRoll::ReadText(platform::TaggedReader& in) {
  in.ReadLine(Result, kTableLine);
  platform::ReadIntInto(in, Weight);
  platform::ReadIntInto(in, Prev);
  platform::ReadIntInto(in, Reroll);
  platform::ReadIntInto(in, Flags);
  // These two reads take the rest of the numbers line and then the closing "<\table item>" line.
  in.ReadLine(kTableLine);
  in.ReadLine(kTableLine);
}

// ---- RGTableClass ----

RGTableClass::RGTableClass(const RGTableClass& other)
    : Rolls(other.Rolls),
      NumDice(other.NumDice),
      NumSides(other.NumSides),
      Modifier(other.Modifier),
      Start(other.Start),
      Notes(other.Notes),
      Flags(other.Flags),
      Name(other.Name) {
  // The copied rolls are linked to this table. Group is not copied, so a copy belongs to no group
  // until one adopts it.
  AdoptRolls();
}

RGTableClass& RGTableClass::operator=(const RGTableClass& other) {
  if (this != &other) {
    Rolls = other.Rolls;
    NumDice = other.NumDice;
    NumSides = other.NumSides;
    Modifier = other.Modifier;
    Start = other.Start;
    Notes = other.Notes;
    Flags = other.Flags;
    Name = other.Name;
    AdoptRolls();
  }
  return *this;
}

RGTableClass::RGTableClass(RGTableClass&& other) noexcept
    : Rolls(std::move(other.Rolls)),
      NumDice(other.NumDice),
      NumSides(other.NumSides),
      Modifier(other.Modifier),
      Start(other.Start),
      Notes(std::move(other.Notes)),
      Flags(other.Flags),
      Name(std::move(other.Name)),
      Group(other.Group) {
  // Unlike a copy, a move carries Group over; the moved rolls are relinked to this table.
  AdoptRolls();
}

RGTableClass& RGTableClass::operator=(RGTableClass&& other) noexcept {
  if (this != &other) {
    Rolls = std::move(other.Rolls);
    NumDice = other.NumDice;
    NumSides = other.NumSides;
    Modifier = other.Modifier;
    Start = other.Start;
    Notes = std::move(other.Notes);
    Flags = other.Flags;
    Name = std::move(other.Name);
    Group = other.Group;
    AdoptRolls();
  }
  return *this;
}

void RGTableClass::AdoptRolls() {
  for (auto& r : Rolls) r.Table = this;
}

void RGTableClass::AddRoll(const RGTableRoll& roll) {
  Rolls.push_back(roll);
  // Rolls point at the table rather than at one another, so a reallocating push_back only needs
  // the new roll linked.
  Rolls.back().Table = this;
}

void RGTableClass::InsertRoll(const RGTableRoll& roll, int index) {
  // The index is clamped into 0..size, so 99 on three rolls appends. Prev values are left alone;
  // RecomputeStarts lays them out again.
  std::size_t at = index < 0 ? 0 : std::min(static_cast<std::size_t>(index), Rolls.size());
  auto it = Rolls.insert(Rolls.begin() + static_cast<std::ptrdiff_t>(at), roll);
  it->Table = this;
}

void RGTableClass::RecomputeStarts(int from) {
  std::int64_t prev = Start;
  for (std::size_t i = 0; i < Rolls.size(); ++i) {
    // Rolls before `from` keep their Prev, but their weights still advance the running total.
    // Example: Start 0 with weights 10, 5, 20 gives Prev 0, 10, 15, covering 1-10, 11-15 and
    // 16-35.
    if (static_cast<std::int64_t>(i) >= from) Rolls[i].Prev = ClampToInt(prev);
    prev += Rolls[i].Weight;
  }
}

RGTableRoll* RGTableClass::Roll(int value) {
  // -1 rolls the table's dice plus Modifier; any other value is looked up as given. The first roll
  // covering the value wins, and a gap gives none.
  if (value == -1) value = ClampToInt(static_cast<std::int64_t>(RollDice(NumDice, NumSides)) + Modifier);
  for (auto& r : Rolls)
    if (r.Covers(value)) return &r;
  return nullptr;
}

int RGTableClass::FindRoll(std::string_view result) const {
  // An empty result never matches.
  if (result.empty()) return -1;
  for (std::size_t i = 0; i < Rolls.size(); ++i)
    if (EqualsNoCase(Rolls[i].Result, result)) return static_cast<int>(i);
  return -1;
}

std::string RGTableClass::DiceText() const {
  // The sign comes from %d: "2d6", "1d20+3", "1d8-1".
  if (Modifier == 0) return FormatToString("%dd%d", NumDice, NumSides);
  return FormatToString("%dd%d%s%d", NumDice, NumSides, Modifier > 0 ? "+" : "", Modifier);
}

// The whole document is built in memory and then saved once. A table without rolls ends after its
// notes, with no dice heading.
bool RGTableClass::WriteRtf(const std::filesystem::path& path) {
  std::ostringstream out;
  out << "{\\rtf1";
  WriteRtfPlainPrologue(out);
  out << "\\par\\deflang1033\\pard\\plain\\f1\\fs16\\cf0 ";
  out << kOpenContentNotice << '\n';
  out << "\\deflang1033\\pard\\plain\\f4\\fs26\\cf0\\i " << RtfEscape(Name) << '\n';
  out << " \\plain\\f1\\fs25\\cf0\\par " << '\n';
  if (!Notes.Empty()) Notes.WriteRtf(out, "", false, 0);
  if (Rolls.empty()) {
    out << "}";
    return SaveRtfDocument(path, out.str());
  }
  out << kEntryParagraph << "\\b " << DiceText() << " Result:" << "\\b0\\par " << '\n';
  for (const auto& r : Rolls)
    out << kEntryParagraph << r.RangeText() << "\\tab " << RtfEscape(r.Result) << " \\par " << '\n';
  out << kRtfClosingTabStops << '\n';
  out << "}";
  return SaveRtfDocument(path, out.str());
}

bool RGTableClass::WriteRollsRtf(const std::filesystem::path& path, int count, int options) {
  std::ostringstream out;
  out << "{\\rtf1";
  WriteRtfPlainPrologue(out);
  out << "\\deflang1033\\pard\\plain\\f4\\fs16\\cf0 ";
  out << kOpenContentNotice << '\n';
  out << "\\deflang1033\\pard\\plain\\f4\\fs26\\cf0\\i " << RtfEscape(Name) << '\n';
  out << " \\plain\\f1\\fs25\\cf0\\par " << '\n';
  for (int i = 0; i < count; ++i) {
    // Each line is an independent roll; a roll that lands in a gap is skipped, so fewer than
    // `count` lines may appear.
    const RGTableRoll* r = Roll(-1);
    if (!r) continue;
    // Bit 1 of options puts "[ ] " before each result.
    if (options & 1) out << "[ ] ";
    out << kEntryParagraph << RtfEscape(r->Result) << " \\par " << '\n';
  }
  out << kRtfClosingTabStops << '\n' << "}";
  return SaveRtfDocument(path, out.str());
}

void RGTableClass::WriteText(std::ostream& out) const {
  out << "<table>\n" << StripLineBreaks(Name) << '\n';
  // Sides come before dice here, and ReadText reads them in the same order.
  out << Start << ' ' << NumSides << ' ' << NumDice << ' ' << Modifier << ' ' << Flags << '\n';
  Notes.WriteText(out);
  for (const auto& r : Rolls) r.WriteText(out);
  out << "<\\table>\n";
}

void RGTableClass::ReadText(platform::TaggedReader& in) {
  in.ReadLine(Name, kTableLine);
  platform::ReadIntInto(in, Start);
  platform::ReadIntInto(in, NumSides);
  platform::ReadIntInto(in, NumDice);
  platform::ReadIntInto(in, Modifier);
  platform::ReadIntInto(in, Flags);
  // This skips the rest of the numbers line.
  in.ReadLine(kTableLine);
  std::string line;
  // An empty line also ends the table; unknown lines are skipped.
  while (in.ReadLine(line, kTableLine) && !line.empty() && !IsExactTag(line, "<\\table>")) {
    if (IsExactTag(line, "<notes>")) {
      Notes.ReadText(in);
    } else if (IsExactTag(line, "<table item>")) {
      RGTableRoll roll;
      roll.ReadText(in);
      AddRoll(roll);
    } else if (IsExactTag(line, "<table convert>")) {
      RGTableRoll roll;
      // A line without a leading range says nothing usable and is passed over.
      if (roll.ReadConvertLine(in.ReadLine(kTableLine))) AddRoll(roll);
    }
  }
  // Every Prev read, including those of converted lines, is replaced by a layout from Start, so
  // only the weights count. Converted "1-10" and "21-30" become 1-10 and 11-20.
  RecomputeStarts(0);
}

// ---- RGTableGroup ----

RGTableGroup::RGTableGroup(const RGTableGroup& other)
    : Tables(other.Tables), Flags(other.Flags), Name(other.Name), Notes(other.Notes) {
  // The copied tables are pointed at this group.
  AdoptTables();
}

RGTableGroup& RGTableGroup::operator=(const RGTableGroup& other) {
  if (this != &other) {
    Tables = other.Tables;
    Flags = other.Flags;
    Name = other.Name;
    Notes = other.Notes;
    AdoptTables();
  }
  return *this;
}

RGTableGroup::RGTableGroup(RGTableGroup&& other) noexcept
    : Tables(std::move(other.Tables)), Flags(other.Flags), Name(std::move(other.Name)), Notes(std::move(other.Notes)) {
  AdoptTables();
}

RGTableGroup& RGTableGroup::operator=(RGTableGroup&& other) noexcept {
  if (this != &other) {
    Tables = std::move(other.Tables);
    Flags = other.Flags;
    Name = std::move(other.Name);
    Notes = std::move(other.Notes);
    AdoptTables();
  }
  return *this;
}

void RGTableGroup::AdoptTables() {
  for (auto& t : Tables) t.Group = this;
}

int RGTableGroup::AddTable(RGTableClass& table) {
  int present = FindTable(table.Name);
  // A name already present adds nothing and answers that table's position plus one; a new table is
  // appended and answers 1. Both the caller's table and the stored copy get this group.
  if (present >= 0) return present + 1;
  table.Group = this;
  Tables.push_back(table);
  Tables.back().Group = this;
  return 1;
}

int RGTableGroup::FindTable(std::string_view name) const {
  // An empty name never matches, so unnamed tables are always added.
  if (name.empty()) return -1;
  for (std::size_t i = 0; i < Tables.size(); ++i)
    if (EqualsNoCase(Tables[i].Name, name)) return static_cast<int>(i);
  return -1;
}

void RGTableGroup::WriteText(std::ostream& out) const {
  out << "<table group>\n" << StripLineBreaks(Name) << '\n' << Flags << '\n';
  Notes.WriteText(out);
  for (const auto& t : Tables) t.WriteText(out);
  out << "<\\table group>\n";
}

void RGTableGroup::ReadText(platform::TaggedReader& in) {
  in.ReadLine(Name, kTableLine);
  platform::ReadIntInto(in, Flags);
  in.ReadLine(kTableLine);
  std::string line;
  while (in.ReadLine(line, kTableLine) && !line.empty() && !IsExactTag(line, "<\\table group>")) {
    if (IsExactTag(line, "<notes>")) {
      Notes.ReadText(in);
    } else if (IsExactTag(line, "<table>")) {
      RGTableClass table;
      table.ReadText(in);
      // A table whose name the group already holds is dropped.
      AddTable(table);
    }
  }
}

// ---- RGTableCollection ----

int RGTableCollection::FindGroup(std::string_view name) const {
  if (name.empty()) return -1;
  for (std::size_t i = 0; i < Groups.size(); ++i)
    if (EqualsNoCase(Groups[i].Name, name)) return static_cast<int>(i);
  return -1;
}

// The first match across the groups, in order, is returned. The pointer lasts only until that
// group's Tables vector changes.
RGTableClass* RGTableCollection::FindTable(std::string_view name) {
  if (name.empty()) return nullptr;
  for (auto& g : Groups) {
    int i = g.FindTable(name);
    if (i >= 0) return &g.Tables[static_cast<std::size_t>(i)];
  }
  return nullptr;
}

void RGTableCollection::WriteText(std::ostream& out) const {
  out << "<table collection>\n";
  for (const auto& g : Groups) g.WriteText(out);
  out << "<\\table collection>\n";
}

void RGTableCollection::ReadText(platform::TaggedReader& in) {
  std::string line;
  while (in.ReadLine(line, kTableLine) && !line.empty() && !IsExactTag(line, "<\\table collection>")) {
    if (!IsExactTag(line, "<table group>")) continue;
    RGTableGroup group;
    group.ReadText(in);
    // A group whose name is present is dropped whole, tables included; groups are only appended.
    if (FindGroup(group.Name) < 0) Groups.push_back(std::move(group));
  }
}
