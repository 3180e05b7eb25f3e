/*
 * Reads, writes, rolls and merges the magic item tables: RGMagicSpecial entries held in
 * RGMagicSpecials tables, held in turn by RGMagicTables. Each entry has a weight for the minor,
 * medium and major columns. A roll throws the table's die and walks the entries weighted in the
 * asked column, each taking a run of faces as wide as its weight. Blocks are written with a count
 * of -1 and read either by count or up to their closing tag. A table read under a name already
 * present is merged by entry name, and FitDie and FollowWeights keep dieSides wide enough for the
 * weights.
 */
#include "generators/magic_tables.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

#include "generators/magic_items.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/dice.h"
#include "rules/int_range.h"
#include "rules/text_utils.h"

using platform::EqualsNoCase;

namespace {

constexpr std::size_t kMagicTableLine = 1024;  // lines of the magic table blocks: 1,023 characters

}  // namespace

// ---- RGMagicSpecial ----

std::string RGMagicSpecial::FormatName(bool withBonus) const {
  // The sign comes from %d for negative bonuses: bonus 2 and "Keen" give "+2 Keen", bonus -1 gives
  // "-1 Keen". A bonus of 0 gives the plain name even when withBonus is set.
  if (withBonus && bonus != 0) return FormatToString("%s%d %s", bonus > 0 ? "+" : "", bonus, name.c_str());
  return name;
}

void RGMagicSpecial::SetObject(int index) { objectName = MagicObjectNameAt(index); }

int RGMagicSpecial::GetObjectIndex() const { return MagicObjectIndex(objectName); }

int RGMagicSpecial::Weight(int column) const {
  switch (column) {
    case kGradeMinor: return minor;
    case kGradeMedium: return medium;
    case kGradeMajor: return major;
    default: return 0;
  }
}

int RGMagicSpecial::RollQuantity() const {
  // The roll is widened to 64 bits before diceMod is added, so an extreme modifier is clamped
  // rather than overflowing.
  return ClampToInt(static_cast<std::int64_t>(RollDice(numDice, numSides)) + diceMod);
}

bool RGMagicSpecial::HasDefaultNotes() const {
  // The one note's text must be "No Description" followed by CR LF, ignoring case.
  return notes.Count() == 1 && EqualsNoCase(notes[0].Text, "No Description\r\n");
}

void RGMagicSpecial::WriteText(std::ostream& out) const {
  out << "<magic special>\n" << StripLineBreaks(name) << '\n' << "<version 101>\n";
  out << bonus << ' ' << minor << ' ' << medium << ' ' << major << ' ' << rollAgain << ' ' << casterLevel << ' '
      << cost << ' ' << kind;
  // The quantity dice follow the kind on its line, where older readers pass over them.
  if (numDice != 0 || numSides != 0 || diceMod != 1) out << ' ' << numDice << ' ' << numSides << ' ' << diceMod;
  out << '\n';
  // Placeholder notes are not written.
  if (!notes.Empty() && !HasDefaultNotes()) notes.WriteText(out);
  if (!affects.Empty()) affects.WriteText(out);
  // Only a name the configuration's objects hold is written, so an object name the configuration
  // lacks is lost on writing.
  if (GetObjectIndex() != -1) out << "<object>\n" << StripLineBreaks(objectName) << '\n';
  // The flags go on their own line and the search string on the next; ReadText reads them in that
  // order.
  if (criteriaFlags != 0) out << "<criteria>\n" << criteriaFlags << '\n' << StripLineBreaks(searchString) << '\n';
  out << "<\\magic special>\n";
}

void RGMagicSpecial::ReadText(platform::TaggedReader& in) {
  in.ReadLine(name, kMagicTableLine);

  // The current form marks itself; older files carry the description here instead.
  std::string line = in.ReadLine(kMagicTableLine);
  // Without the version tag, the line is either the opening of a "<description>" block or the
  // description itself. Each line is joined with CR LF, and the result replaces the notes as one
  // "Description" note.
  if (!IsExactTag(line, "<version 101>")) {
    std::string text;
    if (IsExactTag(line, "<description>")) {
      while (in.ReadLine(line, kMagicTableLine) && !IsExactTag(line, "<\\description>")) text += line + "\r\n";
    } else {
      text = line + "\r\n";
    }
    notes.Clear();
    notes.AddText("Description", text, "None", false);
  }

  // The eight numbers are read in the order WriteText writes them.
  platform::ReadIntInto(in, bonus);
  platform::ReadIntInto(in, minor);
  platform::ReadIntInto(in, medium);
  platform::ReadIntInto(in, major);
  platform::ReadIntInto(in, rollAgain);
  platform::ReadIntInto(in, casterLevel);
  platform::ReadIntInto(in, cost);
  platform::ReadIntInto(in, kind);
  // The rest of the numbers line is read. The dice are taken only when all three numbers parse;
  // otherwise the defaults (0, 0, 1) stay, which WriteText leaves out.
  const std::vector<std::optional<int>> dice = platform::NumbersOfLine(in.ReadLine(kMagicTableLine));
  if (dice.size() >= 3 && dice[0] && dice[1] && dice[2]) {
    numDice = *dice[0];
    numSides = *dice[1];
    diceMod = *dice[2];
  }

  // The tagged parts may come in any order. The first line that is none of them ends the entry.
  while (in.ReadLine(line, kMagicTableLine)) {
    if (IsExactTag(line, "<affects>")) {
      affects.ReadText(in);
    } else if (IsExactTag(line, "<object>")) {
      in.ReadLine(objectName, kMagicTableLine);
    } else if (IsExactTag(line, "<\\affects>")) {
      continue;
    } else if (IsExactTag(line, "<criteria>")) {
      std::int64_t flags = in.ReadInt64();
      // The flags are read as 64 bits and kept in 32, and only when the read succeeded.
      if (!in.Failed()) criteriaFlags = static_cast<std::uint32_t>(flags);
      // This skips the rest of the flags line, so that the next read takes the search string line.
      in.ReadLine(kMagicTableLine);
      in.ReadLine(searchString, kMagicTableLine);
      if (searchString.empty()) searchString = "None";
    } else if (IsExactTag(line, "<notes>")) {
      notes.Clear();
      notes.ReadText(in);
    } else {
      break;  // "<\magic special>" or anything else ends the entry
    }
  }
}

// ---- RGMagicSpecials ----

const RGMagicSpecial* RGMagicSpecials::Roll(int column) const {
  // Example with dieSides 100 and minor weights 50, 0, 30: a roll of 1-50 gives the first entry.
  // The second entry is passed over without using a face. A roll of 51-80 gives the third entry,
  // and 81-100 gives none.
  const int r = RollDice(1, dieSides);
  std::int64_t start = 1;
  for (const auto& e : Entries) {
    const int w = e.Weight(column);
    if (w > 0 && r >= start && r < start + w) return &e;
    start += w;
  }
  return nullptr;
}

// n counts only the entries weighted in the column, so it indexes the same list ListNames builds
// for that column.
const RGMagicSpecial* RGMagicSpecials::EntryAt(int n, int column) const {
  if (n < 0) return nullptr;
  for (const auto& e : Entries) {
    if (column != kGradeAll && e.Weight(column) < 1) continue;
    if (n-- == 0) return &e;
  }
  return nullptr;
}

void RGMagicSpecials::ListNames(RGStrings& out, int column) const {
  for (const auto& e : Entries)
    if (column == kGradeAll || e.Weight(column) > 0) out.Add(e.FormatName(false));
}

int RGMagicSpecials::IndexOfName(std::string_view text) const {
  for (std::size_t i = 0; i < Entries.size(); ++i)
    if (EqualsNoCase(Entries[i].FormatName(false), text)) return static_cast<int>(i);
  return -1;
}

int RGMagicSpecials::SumWeights(int column, int count) const {
  std::int64_t sum = 0;
  // A negative count sums nothing; a count beyond the entries sums them all. The 64-bit total is
  // clamped to int.
  const std::size_t n = count < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(count), Entries.size());
  for (std::size_t i = 0; i < n; ++i) sum += Entries[i].Weight(column);
  return ClampToInt(sum);
}

void RGMagicSpecials::MergeFrom(const RGMagicSpecials& other) {
  if (&other != this)  // a table merged into itself already holds every name
    for (const auto& e : other.Entries)
      if (IndexOfName(e.FormatName(false)) < 0) Entries.push_back(e);
  FitDie();
}

// The die is only raised. With 100 sides, a widest column of 120 gives 120, and one of 80 leaves
// 100.
void RGMagicSpecials::FitDie() { dieSides = std::max(dieSides, WidestColumn()); }

int RGMagicSpecials::WidestColumn() const {
  int widest = 0;
  // Each column is summed on its own, since each grade rolls only its own column.
  for (int column : {kGradeMinor, kGradeMedium, kGradeMajor}) widest = std::max(widest, SumWeights(column, Count()));
  return widest;
}

RGMagicSpecial RGMagicSpecials::NewEntry() const {
  RGMagicSpecial entry;
  entry.name = "New " + name;
  entry.notes.AddText("Description", "No Description", "None", false);
  // An empty table counts every column as used, so its first entry is weighted everywhere.
  auto used = [this](int column) {
    return Empty() || std::any_of(Entries.begin(), Entries.end(),
                                  [column](const RGMagicSpecial& e) { return e.Weight(column) > 0; });
  };
  entry.minor = used(kGradeMinor) ? 1 : 0;
  entry.medium = used(kGradeMedium) ? 1 : 0;
  entry.major = used(kGradeMajor) ? 1 : 0;
  return entry;
}

void RGMagicSpecials::FollowWeights(int widestBefore) {
  // Example: a die of 100 whose widest column was 100 follows the column down to 90 when that
  // column now sums to 90. A die of 120 set above 100 stays 120 at 90 and is raised only past 120.
  // The floor of 1 keeps a die with every weight at 0 valid.
  if (dieSides <= widestBefore)
    dieSides = std::max(1, WidestColumn());
  else
    FitDie();
}

void RGMagicSpecials::WriteText(std::ostream& out) const {
  // The count is written as -1, so ReadText takes the tag-driven path.
  out << "<magic specials>\n" << StripLineBreaks(name) << '\n' << kind << ' ' << dieSides << " -1\n";
  for (const auto& e : Entries) e.WriteText(out);
  out << "<\\magic specials>\n";
}

void RGMagicSpecials::ReadText(platform::TaggedReader& in) {
  in.ReadLine(name, kMagicTableLine);
  if (gConfigData) gConfigData->ShowProgress(FormatToString("Table (%s)...", name.c_str()), PROGRESS_LOADING);
  int count = -1;
  platform::ReadIntInto(in, kind);
  platform::ReadIntInto(in, dieSides);
  platform::ReadIntInto(in, count);
  // This skips the rest of the header line.
  in.ReadLine(kMagicTableLine);

  if (count >= 0) {
    // The count is only an upper bound: the data may end long before it.
    for (int i = 0; i < count && !in.AtEnd(); ++i) {
      RGMagicSpecial entry;
      entry.ReadText(in);
      Entries.push_back(std::move(entry));
    }
    // One more line is taken after the counted entries: the block's closing line.
    in.ReadLine(kMagicTableLine);
    return;
  }
  std::string line;
  // The uncounted form reads entry blocks until the closing tag or an empty line, and skips any
  // other line.
  while (in.ReadLine(line, kMagicTableLine) && !line.empty() && !IsExactTag(line, "<\\magic specials>")) {
    if (!IsExactTag(line, "<magic special>")) continue;
    RGMagicSpecial entry;
    entry.ReadText(in);
    Entries.push_back(std::move(entry));
  }
}

// ---- RGMagicTables ----

const RGMagicSpecials* RGMagicTables::FindTable(std::string_view name) const {
  for (const auto& t : Tables)
    if (EqualsNoCase(t.name, name)) return &t;
  return nullptr;
}

RGMagicSpecials* RGMagicTables::FindTable(std::string_view name) {
  // The const_cast is sound here because this overload is only reached through a non-const object.
  return const_cast<RGMagicSpecials*>(static_cast<const RGMagicTables*>(this)->FindTable(name));
}

void RGMagicTables::AddTable(RGMagicSpecials table) {
  // A merge keeps the present table's name, kind and die, raised by FitDie.
  if (RGMagicSpecials* present = FindTable(table.name))
    present->MergeFrom(table);
  else
    Tables.push_back(std::move(table));
}

const char* SpecialAbilityTableName(int type) {
  switch (type) {
    case 0: return "Melee Weapon Special Abilities";
    case 1: return "Ranged Weapon Special Abilities";
    case 2: return "Shield Special Abilities";
    default: return "Armor Special Abilities";
  }
}

const char* WeaponTableName(int kind) {
  switch (kind) {
    case kMagicCommonRanged: return "Common Ranged Weapons";
    case kMagicCommonMelee: return "Common Melee Weapons";
    case kMagicUncommonWeapon: return "Uncommon Weapons";
    default: return nullptr;
  }
}

int RGMagicTables::SpecialAbilityBonus(std::string_view ability, int type) const {
  const RGMagicSpecials* table = FindTable(SpecialAbilityTableName(type));
  if (!table) return 0;
  RGStrings names;
  // Listing every entry (kGradeAll) makes a name's position equal to its entry's index.
  table->ListNames(names, kGradeAll);
  int i = names.IndexOf(ability);
  return i < 0 ? 0 : table->Entries[static_cast<std::size_t>(i)].bonus;
}

void RGMagicTables::WriteText(std::ostream& out) const {
  // The count is written as -1, so ReadText reads tables by tag.
  out << "<magic tables>\n-1\n";
  for (const auto& t : Tables) t.WriteText(out);
  out << "<\\magic tables>\n";
}

void RGMagicTables::ReadText(platform::TaggedReader& in) {
  int count = -1;
  platform::ReadIntInto(in, count);
  in.ReadLine(kMagicTableLine);

  if (count >= 0) {
    for (int i = 0; i < count && !in.AtEnd(); ++i) {
      // In the counted form, each table's "<magic specials>" line is read past before the table
      // itself.
      in.ReadLine(kMagicTableLine);
      RGMagicSpecials table;
      table.ReadText(in);
      AddTable(std::move(table));
    }
    return;
  }
  std::string line;
  while (in.ReadLine(line, kMagicTableLine) && !line.empty() && !IsExactTag(line, "<\\magic tables>")) {
    if (!IsExactTag(line, "<magic specials>")) continue;
    RGMagicSpecials table;
    table.ReadText(in);
    AddTable(std::move(table));
  }
}
