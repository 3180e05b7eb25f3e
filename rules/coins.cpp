/*
 * Holds coin stacks and purses of them. An RGCoin is one stack, and RGCoins is a list kept
 * ascending by unit value. Change is built by SetValue: it asks the configuration's coin types
 * (gConfigData->Coins) for FindChangeCoin again and again, and each time takes as many of that
 * coin as fit. AddValue, Spend, Consolidate and FormatWorth all rely on it. Sums of worth are
 * taken in 64 bits with AddWide and clamped back to int. Read and Write carry the "<coins>" and
 * "<coin>" text blocks, and a coin read without an abbreviation or plural gets default ones.
 */
#include "rules/coins.h"

#include <algorithm>
#include <limits>

#include "platform/case_fold.h"
#include "platform/text_codec.h"
#include "rules/config_data.h"
#include "rules/int_range.h"
#include "rules/rtf.h"
#include "rules/text_utils.h"

namespace {

// Coin counts and worths come from files and editors; sums are taken in 64 bits,
// held at the ends of that range, so that huge stacks never overflow.
std::int64_t TotalWorth(const std::vector<RGCoin>& coins) {
  std::int64_t total = 0;
  for (const auto& c : coins) total = AddWide(total, c.Worth());
  return total;
}

constexpr std::size_t kCoinLine = 128;         // lines of at most 127 characters
constexpr std::size_t kDescriptionLimit = 20000;  // characters of a coin's description

// The description block: the text up to the next "~".
std::string ReadDescription(platform::TaggedReader& in) {
  // Characters are counted in UTF-8 code points, and each line break counts as one.
  std::string text;
  std::size_t characters = 0;
  std::string line;
  while (in.ReadLine(line, kDescriptionLimit + 1)) {
    std::size_t tilde = line.find('~');
    // Once the limit is reached, lines are still read up to the "~" so the reader stays in step,
    // but their text is no longer kept; the last kept line may overshoot, and CutToField is
    // applied to the result.
    if (characters < kDescriptionLimit) {
      const std::string_view kept = std::string_view(line).substr(0, tilde);
      text += kept;
      characters += platform::Utf8Length(kept);
    }
    if (tilde != std::string::npos) break;
    text += '\n';
    ++characters;
  }
  // The writer ends the text with a line break before the "~" line.
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return CutToField(text, kDescriptionLimit);
}

}  // namespace

// ---- RGCoin ----

RGCoin::RGCoin(int count, std::string_view name, int unitValue)
    : UnitValue(unitValue), Count(count), Name(name) {}

// Name and Plural are copied through GetName and GetPluralName, so a nameless coin's copy stores
// its default name.
RGCoin::RGCoin(const RGCoin& other)
    : UnitValue(other.UnitValue),
      Count(other.Count),
      IsDefault(other.IsDefault),
      Combine(other.Combine),
      Name(other.GetName()),
      Description(other.Description),
      Abbreviation(other.Abbreviation),
      Plural(other.GetPluralName()) {}

// Assignment goes through the copy constructor, so it fills the names the same way a copy does.
RGCoin& RGCoin::operator=(const RGCoin& other) {
  if (this != &other) {
    RGCoin copy(other);
    *this = std::move(copy);
  }
  return *this;
}

// For example, "Gold Piece" becomes "Gold Pieces".
void RGCoin::SetPlural(std::string_view text) {
  if (text.empty())
    Plural = GetName() + "s";
  else
    Plural = text;
}

std::string RGCoin::GetName() const {
  if (!Name.empty()) return Name;
  // The default name depends on the unit value alone: 1, 10, 100 and 1000 have names, and any
  // other value gives "coin".
  switch (UnitValue) {
    case 1: return "Copper Piece";
    case 10: return "Silver Piece";
    case 100: return "Gold Piece";
    case 1000: return "Platinum Piece";
    default: return "coin";
  }
}

// An unset plural falls back to the singular name, not to the name followed by "s".
std::string RGCoin::GetPluralName() const { return Plural.empty() ? GetName() : Plural; }

// Only a count of exactly 1 takes the singular; 0 and every other count take the plural.
std::string RGCoin::GetCountName() const { return Count == 1 ? GetName() : GetPluralName(); }

void RGCoin::MakeDefaultAbbreviation() {
  std::string name = GetName();
  // Utf8Prefix takes whole characters, so a multi-byte first letter is kept intact; further blanks
  // after the first one are skipped before the second word's letter.
  std::string_view first = platform::Utf8Prefix(name, 1);
  std::string abbreviation(first);
  std::size_t blank = name.find(' ');
  if (blank != std::string::npos) {
    std::size_t word = name.find_first_not_of(' ', blank);
    if (word != std::string::npos)
      abbreviation += platform::Utf8Prefix(std::string_view(name).substr(word), 1);
  }
  Abbreviation = abbreviation;
}

std::string RGCoin::Format(bool withWorth) const {
  std::string text = FormatToString("%d %s", Count, GetCountName().c_str());
  if (withWorth) {
    std::string worth;
    FormatWorth(worth);
    text += FormatToString(" (worth %s)", worth.c_str());
  }
  return text;
}

// The stack's worth is clamped to int and shown as change in the configuration's coin types,
// abbreviated, so it depends on gConfigData.
void RGCoin::FormatWorth(std::string& out) const {
  RGCoins change;
  change.SetValue(ClampToInt(Worth()));
  change.Format(out, true);
}

void RGCoin::AppendRtfLine(std::string& buffer) const { buffer += RtfEscape(Format(true)) + " \\par"; }

// The amount is turned into coins of this type by integer division and the remainder is ignored:
// unit 10 and amount 25 take 2 coins. A unit value of 0 or less changes nothing.
void RGCoin::SubtractValue(int amount) {
  if (UnitValue > 0) Count = ClampToInt(static_cast<std::int64_t>(Count) - amount / UnitValue);
}

void RGCoin::Write(std::ostream& out) const {
  // GetName is written, so a nameless coin is saved under its default name.
  out << "<coin>\n" << GetName() << '\n' << UnitValue << ' ' << Count << '\n';
  if (!Description.empty()) {
    // The reader drops the one line break before "~", so a text that ends in
    // line breaks keeps them all.
    out << "<notes>\n" << Description << "\n~\n";
  }
  if (!Abbreviation.empty()) out << "<abbrev>\n" << Abbreviation << '\n';
  out << "<plural>\n" << GetPluralName() << '\n';
  if (IsDefault) out << "<default>\n";
  if (!Combine) out << "<no combine>\n";
  out << "<\\coin>\n";
}

void RGCoin::Read(platform::TaggedReader& in) {
  SetName(in.ReadLine(kCoinLine));
  UnitValue = in.ReadInt();
  Count = in.ReadInt();
  in.ReadLine(6);  // the rest of the numbers line

  std::string line;
  while (in.ReadLine(line, kCoinLine)) {
    // An empty line ends the block just like "<\coin>".
    if (line.empty() || IsExactTag(line, "<\\coin>")) break;
    if (IsExactTag(line, "<abbrev>"))
      SetAbbreviation(in.ReadLine(kCoinLine));
    else if (IsExactTag(line, "<plural>"))
      SetPlural(in.ReadLine(kCoinLine));
    else if (IsExactTag(line, "<default>"))
      IsDefault = true;
    else if (IsExactTag(line, "<no combine>"))
      Combine = false;
    else if (IsExactTag(line, "<notes>"))
      SetDescription(ReadDescription(in));
  }
  // Defaults are filled only after every tag has been read, so a "<plural>" or "<abbrev>" anywhere
  // in the block takes precedence.
  if (Abbreviation.empty()) MakeDefaultAbbreviation();
  if (Plural.empty()) SetPlural("");
}

// ---- RGCoins ----

RGCoin* RGCoins::FindByName(std::string_view name) {
  // Compares with str_cmp against GetName and returns the first match, so unnamed coins are found
  // by their default name.
  for (auto& c : Items)
    if (str_cmp(c.GetName(), name) == 0) return &c;
  return nullptr;
}

const RGCoin* RGCoins::FindByName(std::string_view name) const {
  return const_cast<RGCoins*>(this)->FindByName(name);
}

const RGCoin* RGCoins::FindByValue(int unitValue) const {
  for (const auto& c : Items)
    if (c.UnitValue == unitValue) return &c;
  return nullptr;
}

const RGCoin* RGCoins::FindByText(std::string_view text) const {
  for (const auto& c : Items)
    if (platform::EqualsNoCase(c.Format(true), text)) return &c;
  return nullptr;
}

// An exact unit value wins; otherwise it takes the largest unit value that divides the amount, or
// null. With types 1, 10 and 100, amount 250 gives 10.
const RGCoin* RGCoins::FindLargestDivisor(int amount) const {
  if (const RGCoin* exact = FindByValue(amount)) return exact;
  const RGCoin* best = nullptr;
  for (const auto& c : Items) {
    if (c.UnitValue > 0 && amount % c.UnitValue == 0 && (!best || c.UnitValue > best->UnitValue)) best = &c;
  }
  return best;
}

// Walks the types in stored (ascending) order: an exact value returns at once, non-combining types
// are otherwise skipped, and a default type not above the amount ends the search. With types 1, 10
// and 100, amount 50 gives 10 and amount 250 runs off the end, giving 100.
const RGCoin* RGCoins::FindChangeCoin(int amount) const {
  for (std::size_t i = 0; i < Items.size(); ++i) {
    const RGCoin& c = Items[i];
    if (c.UnitValue == amount) return &c;
    if (!c.Combine) continue;
    // When even the first type is worth more than the amount, no coin fits and null comes back.
    if (c.UnitValue > amount) return i == 0 ? nullptr : &Items[i - 1];
    if (c.IsDefault) return &c;
  }
  return Items.empty() ? nullptr : &Items.back();
}

int RGCoins::GetTotalValue() const { return ClampToInt(TotalWorth(Items)); }

bool RGCoins::CanAfford(int amount) const { return TotalWorth(Items) >= amount; }

bool RGCoins::SetValue(int amount) {
  // Built aside first, so that a purse may even be made from the coin types themselves.
  std::vector<RGCoin> made;
  // Without a configuration nothing is made: the purse ends up empty and false is returned.
  if (gConfigData) {
    const RGCoins& types = gConfigData->Coins;
    int remaining = amount;
    while (remaining > 0) {
      const RGCoin* coin = types.FindChangeCoin(remaining);
      // A coin worth nothing or more than what is left makes no progress: the
      // rest cannot be paid in these coin types and is dropped.
      if (!coin || coin->UnitValue <= 0 || coin->UnitValue > remaining) break;
      RGCoin change(*coin);
      // With types 1, 10 and 100 and an amount of 250, the first pass makes 2 coins worth 100 and
      // leaves 50, the second makes 5 coins worth 10 and leaves 0.
      change.Count = remaining / coin->UnitValue;
      remaining -= coin->UnitValue * change.Count;
      made.push_back(std::move(change));
    }
  }
  bool any = !made.empty();
  Items = std::move(made);
  // Change is made largest coin first, so sorting restores the ascending order the class keeps.
  SortByValue();
  return any;
}

bool RGCoins::AddValue(int amount) {
  if (amount < 1) return false;
  RGCoins change;
  change.SetValue(amount);
  AddCoins(change);
  return true;
}

// Adding a purse to itself works on a copy, so the loop doesn't walk a list it is changing. Coins
// are matched by name: a known name raises that stack's count (clamped), an unknown one is
// appended. The result is always 1.
int RGCoins::AddCoins(const RGCoins& other) {
  if (&other == this) {
    RGCoins copy(other);
    return AddCoins(copy);
  }
  for (const auto& c : other.Items) {
    if (RGCoin* mine = FindByName(c.GetName()))
      mine->Count = ClampToInt(static_cast<std::int64_t>(mine->Count) + c.Count);
    else
      Items.push_back(c);
  }
  SortByValue();
  return 1;
}

bool RGCoins::Spend(int amount) {
  // Nothing to take: a negative amount would otherwise come back as change.
  if (amount <= 0) return amount == 0;
  if (TotalWorth(Items) < amount) return false;

  // Walks the stacks in ascending order and empties each whole stack the remaining amount covers.
  // The first stack worth more is broken, and its change goes back in. With 5 coins of 1 and 2 of
  // 100, spending 30 empties both stacks and adds change for 175 (1×100, 7×10, 5×1 with types 1,
  // 10, 100). Emptied stacks stay in the list with count 0.
  std::int64_t remaining = amount;
  std::size_t i = 0;
  for (; i < Items.size(); ++i) {
    std::int64_t worth = Items[i].Worth();
    // A stack with count 0 is worth 0, so it never stops the walk.
    if (remaining < worth) break;
    Items[i].Count = 0;
    remaining = AddWide(remaining, -worth);  // a worth is a product of two ints: its negation fits
  }
  // The amount used up every stack exactly, so no change is due.
  if (i == Items.size()) return true;

  std::int64_t change = AddWide(Items[i].Worth(), -remaining);  // remaining never drops below 0
  Items[i].Count = 0;
  if (change <= 0) return true;
  RGCoins coins;
  coins.SetValue(ClampToInt(change));
  AddCoins(coins);
  return true;
}

// The total is clamped to int, and any part the coin types cannot pay is dropped by SetValue.
void RGCoins::Consolidate() {
  int total = GetTotalValue();
  Items.clear();
  SetValue(total);
}

bool RGCoins::SortByValue() {
  auto byValue = [](const RGCoin& a, const RGCoin& b) { return a.UnitValue < b.UnitValue; };
  // Returns false and leaves the list alone when it is already in order.
  if (std::is_sorted(Items.begin(), Items.end(), byValue)) return false;
  // Swapping only out-of-order neighbours keeps coins of equal worth in order.
  std::stable_sort(Items.begin(), Items.end(), byValue);
  return true;
}

void RGCoins::Format(std::string& out, bool abbreviations) const {
  out.clear();
  bool any = false;
  // Walks from the most valuable coin down. " and " goes before the first stored stack, ", "
  // before any other stack after the first one printed: 2 GP, 5 SP and 3 CP. Stacks worth less
  // than 1 are skipped; when the first stored stack is skipped, the last one printed still follows
  // ", ".
  for (std::size_t k = Items.size(); k-- > 0;) {
    const RGCoin& c = Items[k];
    if (c.Worth() < 1) continue;
    const char* separator = !any ? "" : (k == 0 ? " and " : ", ");
    std::string name = abbreviations ? c.GetAbbreviation() : c.GetCountName();
    out += FormatToString("%s%d %s", separator, c.Count, name.c_str());
    any = true;
  }
  if (!any) out = "None";
}

std::string RGCoins::Format(bool abbreviations) const {
  std::string text;
  Format(text, abbreviations);
  return text;
}

void RGCoins::AppendRtfLines(std::string& buffer) const {
  for (const auto& c : Items) c.AppendRtfLine(buffer);
}

void RGCoins::Write(std::ostream& out) const {
  out << "<coins>\n";
  for (const auto& c : Items) c.Write(out);
  out << "<\\coins>\n";
}

// Appends to the current items; lines other than "<coin>" are passed over, and an empty line or
// "<\coins>" ends the section.
void RGCoins::Read(platform::TaggedReader& in) {
  std::string line;
  while (in.ReadLine(line, kCoinLine)) {
    if (line.empty() || str_cmp(line, "<\\coins>") == 0) break;
    if (str_cmp(line, "<coin>") != 0) continue;
    RGCoin coin(0, "", 1);
    coin.Read(in);
    // A coin type is listed once; counted entries of a purse all stay.
    if (coin.Count == 0 && FindByName(coin.GetName())) continue;
    Items.push_back(std::move(coin));
  }
}
