/*
 * Implements a string list that is read and written as tagged text lines, plus integer values that
 * can be rolled, parsed and listed. The RGStrings lookups Find, IndexOf and Remove all compare
 * with EqualsNoCase, so duplicates are detected ignoring case. RGInt sets Value and Base together
 * on every roll and parse, and RGIntArray builds on its parsing and text form.
 */
#include "rules/rg_strings.h"

#include <cstdint>
#include <cstdlib>

#include "platform/case_fold.h"
#include "rules/dice.h"
#include "rules/int_range.h"
#include "rules/text_utils.h"

void RGStrings::Write(std::ostream& out) const {
  // An empty entry is written as "--" because an empty line ends the list when it is read.
  for (const auto& s : Items) out << (s.empty() ? "--" : s) << '\n';
  out << "<\\endstrings>\n";
}

void RGStrings::ReadBody(platform::TaggedReader& in, bool keepDuplicates) {
  std::string_view line;
  while (in.ReadLineView(line, 512)) {
    if (line.empty()) break;
    if (line[0] == '<' && IsExactTag(line, "<\\endstrings>")) break;
    // Unless duplicates are kept, a line matching an existing entry, ignoring case, is skipped.
    if (!keepDuplicates && Find(line)) continue;
    Items.emplace_back(line);
  }
}

void RGStrings::Read(platform::TaggedReader& in) { ReadBody(in, false); }
void RGStrings::ReadAll(platform::TaggedReader& in) { ReadBody(in, true); }

// There is no end tag here: the list ends at an empty line or at the end of input, and duplicates
// are kept.
void RGStrings::ReadLines(platform::TaggedReader& in) {
  std::string line;
  while (in.ReadLine(line, 1 << 16)) {
    if (line.empty()) break;
    Items.push_back(line);
  }
}

const std::string* RGStrings::Find(std::string_view text) const {
  for (const auto& s : Items)
    if (platform::EqualsNoCase(s, text)) return &s;
  return nullptr;
}

void RGStrings::Remove(std::string_view text) {
  int i = IndexOf(text);
  // Removes only the first match.
  if (i >= 0) Items.erase(Items.begin() + i);
}

int RGStrings::IndexOf(std::string_view text) const {
  for (std::size_t i = 0; i < Items.size(); ++i)
    if (platform::EqualsNoCase(Items[i], text)) return static_cast<int>(i);
  return -1;
}

const std::string* RGStrings::PickRandom() const {
  if (Items.empty()) return nullptr;
  // The roll less one becomes the index, so a roll of 1 picks the first entry.
  return &Items[static_cast<std::size_t>(RollDice(1, Count()) - 1)];
}

bool RGStrings::Join(std::string& out, std::string_view separator) const {
  // An empty list leaves out untouched and returns false.
  if (Items.empty()) return false;
  out = Items[0];
  for (std::size_t i = 1; i < Items.size(); ++i) {
    out += separator;
    out += Items[i];
  }
  return true;
}

namespace {
std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}
}  // namespace

// Appends to the existing items and trims the spaces around each item. Runs of the same separator
// after an item are skipped, so "a;;b" with ";" gives "a" and "b". Returns whether the list now
// holds anything.
bool RGStrings::Split(std::string_view text, std::string_view separators) {
  std::string_view rest = text;
  while (true) {
    std::size_t at = rest.find_first_of(separators);
    std::string_view item = Trim(rest.substr(0, at));
    if (!item.empty()) Items.emplace_back(item);
    if (at == std::string_view::npos) break;
    char found = rest[at];
    rest = Trim(rest.substr(at));
    while (!rest.empty() && rest.front() == found) rest.remove_prefix(1);
    rest = Trim(rest);
  }
  return !Items.empty();
}

int RGStrings::AppendTo(RGStrings& other) const {
  for (const auto& s : Items) other.Items.push_back(s);
  return Count();
}

int RGInt::Roll(int count, int sides, int bonus) {
  Value = Base = AddClamped(RollDice(count, sides), bonus);
  return Value;
}

int RGInt::AddRoll(int count, int sides, int bonus) {
  // Adds to the current Value in wide arithmetic and clamps once at the end, so an intermediate
  // sum cannot wrap.
  Value = Base = ClampToInt(AddWide(AddWide(Value, RollDice(count, sides)), bonus));
  return Value;
}

std::string RGInt::ToText(bool ordinal) const { return ordinal ? FormatOrdinal(Value) : std::to_string(Value); }

bool RGInt::Parse(std::string_view text) {
  if (text.empty()) {
    Value = Base = 0;
    Unset = true;
    return false;
  }
  // A leading digit or minus is read by strtol, which stops at the first non-digit ("12x" gives
  // 12), and the result is clamped to int range. Unset is left as it was on this path.
  if ((text[0] >= '0' && text[0] <= '9') || text[0] == '-') {
    std::string s(text);
    long v = std::strtol(s.c_str(), nullptr, 10);
    if (v > INT32_MAX) v = INT32_MAX;
    if (v < INT32_MIN) v = INT32_MIN;
    Value = Base = static_cast<int>(v);
    return true;
  }
  // Any other text sets 0 and Unset but still reports success.
  Value = Base = 0;
  Unset = true;
  return true;
}

bool RGIntArray::AddParsed(std::string_view text) {
  RGInt v;
  bool ok = v.Parse(text);
  // The value is stored even when parsing failed, so the array keeps one entry per input.
  Values.push_back(v);
  return ok;
}

int RGIntArray::Sum() const {
  int total = 0;
  for (const auto& v : Values) total += v.Value;
  return total;
}

int RGIntArray::RemoveLowest() {
  if (Values.empty()) return 0;
  std::size_t lowest = 0;
  // The strict less-than keeps the first of several equal lowest values, and that one is the entry
  // removed.
  for (std::size_t i = 1; i < Values.size(); ++i)
    if (Values[i].Value < Values[lowest].Value) lowest = i;
  Values.erase(Values.begin() + static_cast<long>(lowest));
  return 1;
}

std::string RGIntArray::Join(std::string_view separator, bool ordinal) const {
  std::string out;
  for (std::size_t i = 0; i < Values.size(); ++i) {
    if (i > 0) out += separator;
    out += Values[i].ToText(ordinal);
  }
  return out;
}
