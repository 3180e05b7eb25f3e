/*
 * Implements affects, which are typed values on a target counted under a bonus type, and lists of
 * them: their tagged text form, lookups and edits by name, type and bonus type, and stacked sums.
 * Every sum builds a SumQuery through ForQuery, NamedQuery or NamedForQuery. StackedSum runs it
 * for one bonus name; StackedSums runs it for every column of an RGBonusColumns in one pass. In
 * both, Fold combines each selected value under its own bonus type's rule. Whether a bonus type
 * stacks comes from the global gConfigData. The Total sums read the configured bonus types as
 * columns, kept per thread and rebuilt when that configuration changes.
 */
#include "character/affects.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <optional>

#include "platform/case_fold.h"
#include "platform/tagged_writer.h"
#include "rules/config_data.h"
#include "rules/int_range.h"
#include "rules/text_utils.h"

namespace {

using platform::EqualsNoCase;

// An empty bonus name and "Any" in any case both mean every bonus type.
bool IsAny(std::string_view bonusName) { return bonusName.empty() || EqualsNoCase(bonusName, "Any"); }

// Target names are lines of the text form, which hold at most 127 characters.
constexpr std::size_t kAffectLine = RGAffect::kTextWidth + 1;

// One more value into a stacked sum: added for a stacking bonus type, else the
// best bonus, or the worst penalty while nothing positive was seen.
void Fold(int& result, int v, bool stacks) {
  // Example for a type that does not stack, starting at 0: -3 gives -3, then -5 gives -5, then +2
  // gives 2, and a later -1 leaves 2, because a positive result takes max.
  if (stacks)
    result = AddClamped(result, v);
  else if (result <= 0 && v <= 0)
    result = std::min(result, v);
  else
    result = std::max(result, v);
}

// Only the hyphenated spelling counts here; the stored default "Not Set" with a space does not
// match.
bool IsNotSet(std::string_view text) { return EqualsNoCase(text, "Not-Set"); }

}  // namespace

// ---- RGAffect ----

RGAffect RGAffect::CopyWithoutPickList() const {
  RGAffect copy = *this;
  copy.PickList.Clear();
  return copy;
}

bool RGAffect::HasPointType() const { return !PointType.empty() && !EqualsNoCase(PointType, "None"); }

int RGAffect::GetValue(AffectSubject* character, std::string_view className) const {
  // Without a character or a point type the raw Value is returned, and className is ignored.
  if (!character || !HasPointType()) return Value;
  // The custom point value and then the class's point type value are added on, each through
  // AddClamped.
  int v = AddClamped(Value, character->GetCustomPointValue(PointType));
  return AddClamped(v, character->GetPointTypeValue(PointType, className));
}

bool RGAffect::MatchesStackAs(std::string_view bonusName) const {
  // "Any" selects even an affect whose StackAs is "Not-Set"; no other name does.
  if (IsAny(bonusName)) return true;
  if (IsNotSet(bonusName) || IsNotSet(StackAs)) return false;
  return EqualsNoCase(StackAs, bonusName);
}

bool RGAffect::Stacks() const {
  // With no configuration loaded, or a StackAs that is not configured, the bonus type is treated
  // as not stacking.
  if (!gConfigData) return false;
  const RGStack* stack = gConfigData->BonusTypes.Find(StackAs);
  return stack && stack->Stacks;
}

bool RGAffect::IsPickValid(AffectSubject* character) const {
  // Only the "Give Feat if Requirements" type depends on the character; every other type is valid
  // with or without one.
  if (Type != kAffectGiveFeatIfRequirements) return true;
  return character && character->CanCharacterTake(Name);
}

void RGAffect::WriteText(std::ostream& out) const {
  platform::WriteLine(out, "<affect>");
  // Texts stay on their line whatever they hold, so the block reads back intact.
  platform::WriteLine(out, StripLineBreaks(Name));
  // Type, Value and Flags share one row, in the order ReadText reads them back.
  platform::WriteNumberRow(out, {Type, Value, Flags});
  // Level is written only when positive, so a block without the tag leaves Level as the affect
  // already held it.
  if (Level > 0) {
    platform::WriteLine(out, "<level>");
    out << Level << '\n';
  }
  if (FromPrevious) platform::WriteLine(out, "<from previous>");
  // Without the tag a read gives "Standard"; any other bonus type is kept by it.
  if (!StackAs.empty() && !EqualsNoCase(StackAs, "Standard") && !EqualsNoCase(StackAs, "Not Set")) {
    platform::WriteLine(out, "<stack as>");
    platform::WriteLine(out, StripLineBreaks(StackAs));
  }
  if (HasPointType()) {
    platform::WriteLine(out, "<point type>");
    platform::WriteLine(out, StripLineBreaks(PointType));
  }
  if (!PickList.Empty()) {
    platform::WriteLine(out, "<pick list>");
    PickList.Write(out);
  }
  // The closing tag uses a backslash, which is what ReadText stops on.
  platform::WriteLine(out, "<\\affect>");
}

void RGAffect::ReadText(platform::TaggedReader& in) {
  std::string line;
  // The reader must stand just after "<affect>": the first line is the name and the next holds the
  // three numbers.
  in.ReadLine(Name, kAffectLine);
  Type = CheckedAffectType(in.ReadInt());
  Value = in.ReadInt();
  Flags = in.ReadInt();
  // Drops the rest of the number row, so the tag loop starts on the next line.
  in.SkipLine();
  std::string_view tag;
  // Stops at end of input, at an empty line or at the closing tag; tags it does not know are
  // skipped without reading a value.
  while (in.ReadLineView(tag, kAffectLine)) {
    if (tag.empty() || IsExactTag(tag, "<\\affect>")) break;
    if (IsExactTag(tag, "<level>")) {
      Level = in.ReadInt();
      in.SkipLine();
    } else if (IsExactTag(tag, "<from previous>")) {
      FromPrevious = true;
    } else if (IsExactTag(tag, "<stack as>")) {
      in.ReadLine(line, kAffectLine);
      // An empty stack-as line keeps the StackAs the affect already had.
      if (!line.empty()) StackAs = line;
    } else if (IsExactTag(tag, "<point type>")) {
      in.ReadLine(line, kAffectLine);
      PointType = line.empty() ? "None" : line;
    } else if (IsExactTag(tag, "<pick list>")) {
      PickList.Read(in);
    }
  }
  // Only an affect whose StackAs is still exactly "Not Set" after the tags is converted.
  if (StackAs == "Not Set") UpgradeLegacyType();
}

// ---- RGAffects: lookups and edits ----

const RGAffect* RGAffects::Find(std::string_view name, int type, std::string_view bonusName) const {
  // An empty name finds nothing, even if affects with empty names exist.
  if (name.empty()) return nullptr;
  const bool anyName = EqualsNoCase(name, "Any");
  const bool anyBonus = IsAny(bonusName);
  for (const auto& a : Items) {
    // Type -1 matches every type; the first match in list order wins.
    if (type != -1 && a.Type != type) continue;
    if (!anyName && !EqualsNoCase(a.Name, name)) continue;
    if (!anyBonus && !EqualsNoCase(a.StackAs, bonusName)) continue;
    return &a;
  }
  return nullptr;
}

RGAffect* RGAffects::Find(std::string_view name, int type, std::string_view bonusName) {
  // Reuses the const search; the pointer it returns points into this list.
  return const_cast<RGAffect*>(static_cast<const RGAffects&>(*this).Find(name, type, bonusName));
}

const RGAffect* RGAffects::FindNthOfType(int type, int n) const {
  for (const auto& a : Items)
    if (a.Type == type && n-- == 0) return &a;
  return nullptr;
}

RGAffect* RGAffects::FindNthOfType(int type, int n) {
  return const_cast<RGAffect*>(static_cast<const RGAffects&>(*this).FindNthOfType(type, n));
}

int RGAffects::IndexOfType(int type) const {
  for (std::size_t i = 0; i < Items.size(); ++i)
    if (Items[i].Type == type) return static_cast<int>(i);
  return -1;
}

int RGAffects::IndexOf(const RGAffect* affect) const {
  for (std::size_t i = 0; i < Items.size(); ++i)
    if (&Items[i] == affect) return static_cast<int>(i);
  return -1;
}

int RGAffects::SetOrAdd(int value, std::string_view name, int type, std::string_view bonusName, bool add) {
  if (RGAffect* found = Find(name, type, bonusName)) {
    // Only Value changes; the found affect keeps its name and bonus type.
    found->Value = value;
    return 1;
  }
  if (!add) return 0;
  RGAffect a{std::string(name)};
  a.Type = type;
  a.Value = value;
  // An empty bonusName is searched as every bonus type but stored as an empty StackAs; only "Any"
  // becomes "Standard".
  a.StackAs = EqualsNoCase(bonusName, "Any") ? std::string("Standard") : std::string(bonusName);
  Add(a);
  return 1;
}

int RGAffects::SetOrAddRenamed(int value, std::string_view newName, std::string_view name, int type,
                               std::string_view bonusName, bool add) {
  if (RGAffect* found = Find(name, type, bonusName)) {
    found->Value = value;
    found->Name = newName;
    return 1;
  }
  if (!add) return 0;
  RGAffect a{std::string(newName)};
  a.Type = type;
  a.Value = value;
  // Stored exactly as given, so "Any" is kept as the bonus type here.
  a.StackAs = bonusName;
  Add(a);
  return 1;
}

bool RGAffects::SetValueAndStackAs(int value, std::string_view name, int type, std::string_view bonusName,
                                   std::string_view newBonusName) {
  // The affect is found by its old bonus name, then moved to newBonusName.
  RGAffect* found = Find(name, type, bonusName);
  if (!found) return false;
  found->Value = value;
  found->StackAs = newBonusName;
  return true;
}

int RGAffects::GetValueOf(std::string_view name, int type, std::string_view bonusName) const {
  const RGAffect* found = Find(name, type, bonusName);
  // A missing affect and an affect whose Value is 0 both give 0.
  return found ? found->Value : 0;
}

int RGAffects::GetSpecialFlags() const {
  int i = IndexOfType(kAffectSpecialFlags);
  return i < 0 ? 0 : Items[static_cast<std::size_t>(i)].Flags;
}

int RGAffects::SumTypeToLevel(int type, int level) const {
  int sum = 0;
  for (const auto& a : Items)
    if (a.Type == type && a.Level <= level) sum = AddClamped(sum, a.Value);
  return sum;
}

bool RGAffects::PropagatePick(int position, std::string_view text) {
  // Returns true for a position outside the list too, without changing anything.
  if (position < 0 || position >= Count()) return true;
  std::string pick =
      CutToField(text.empty() ? std::string_view(Items[static_cast<std::size_t>(position)].Name) : text, RGAffect::kTextWidth);
  // The affect at position keeps its own name even when text is given; only the run of
  // FromPrevious affects after it takes the pick.
  for (std::size_t i = static_cast<std::size_t>(position) + 1; i < Items.size() && Items[i].FromPrevious; ++i)
    Items[i].Name = pick;
  return true;
}

int RGAffects::ResolvePrevious() {
  // FromPrevious affects before any other affect get the target "None".
  std::string current = "None";
  for (auto& a : Items) {
    if (a.FromPrevious)
      a.Name = current;
    else
      current = a.Name;
  }
  return 1;
}

int RGAffects::RemoveUnset() {
  int removed = 0;
  // Walking backwards means an erase shifts only affects that were already visited.
  for (std::size_t i = Items.size(); i-- > 0;) {
    if (Items[i].Type == kAffectUnset) {
      Items.erase(Items.begin() + static_cast<std::ptrdiff_t>(i));
      ++removed;
    }
  }
  return removed;
}

int RGAffects::Append(const RGAffects& other) {
  // Indexed and reserved first, so a list may append itself.
  const std::size_t n = other.Items.size();
  Items.reserve(Items.size() + n);
  for (std::size_t i = 0; i < n; ++i) Items.push_back(other.Items[i]);
  return 1;
}

// ---- RGAffects: stacked sums ----

struct RGAffects::SumQuery {
  // The filters StackedSum and StackedSums apply: type, level and, when named is set, target name;
  // bonusName is used only by StackedSum.
  AffectSubject* character = nullptr;
  bool named = false;
  std::string_view name;
  int type = 0;
  // With this unset, type -1 is compared literally and matches only affects of type -1.
  bool minusOneTakesEveryType = false;
  int levelLimit = -1;
  // With this unset, a limit of -1 admits only affects with Level of -1 or less.
  bool minusOneTakesEveryLevel = false;
  std::string_view bonusName;
  bool withPoints = false;  // GetValue rather than the plain Value
  std::string_view className;
};

int RGAffects::StackedSum(const SumQuery& q) const {
  const bool everyLevel = q.minusOneTakesEveryLevel && q.levelLimit == -1;
  const bool everyType = q.minusOneTakesEveryType && q.type == -1;
  int result = 0;
  for (const auto& a : Items) {
    // The number tests first: they turn away most affects without comparing a text.
    if (!everyType && a.Type != q.type) continue;
    if (!everyLevel && a.Level > q.levelLimit) continue;
    if (q.named && !EqualsNoCase(a.Name, q.name)) continue;
    if (!a.MatchesStackAs(q.bonusName)) continue;
    // All selected affects share one running result, and each step uses the rule of that affect's
    // own bonus type.
    Fold(result, q.withPoints ? a.GetValue(q.character, q.className) : a.Value, a.Stacks());
  }
  return result;
}

// The columns hold views, so the strings behind names must outlive this object.
RGBonusColumns::RGBonusColumns(std::vector<std::string_view> names) : names_(std::move(names)) {
  kinds_.reserve(names_.size());
  for (std::string_view name : names_) {
    kinds_.push_back(IsAny(name) ? Kind::kEvery : IsNotSet(name) ? Kind::kNothing : Kind::kNamed);
    if (kinds_.back() == Kind::kEvery) everyColumns_.push_back(static_cast<int>(kinds_.size() - 1));
  }
}

// Results are kept per StackAs text, compared case-sensitively, so "standard" and "Standard" are
// kept apart but reach the same columns. Unordered_map references stay valid across inserts, so
// the returned Reach stays usable.
const RGBonusColumns::Reach& RGBonusColumns::ReachOf(std::string_view stackAs) const {
  auto found = reach_.find(stackAs);
  if (found != reach_.end()) return found->second;
  Reach reach;
  RGAffect probe;
  probe.StackAs = stackAs;
  // A probe affect gives the same stacking answer RGAffect::Stacks gives for that name.
  reach.stacks = probe.Stacks();
  reach.first = reachColumns_.size();
  for (int j = 0; j < Count(); ++j)
    if (kinds_[static_cast<std::size_t>(j)] == Kind::kNamed && Selects(j, stackAs)) reachColumns_.push_back(j);
  reach.count = reachColumns_.size() - reach.first;
  return reach_.emplace(std::string(stackAs), reach).first->second;
}

bool RGBonusColumns::Selects(int column, std::string_view stackAs) const {
  const auto at = static_cast<std::size_t>(column);
  switch (kinds_[at]) {
    case Kind::kEvery:
      return true;
    case Kind::kNothing:
      return false;
    case Kind::kNamed:
      break;
  }
  // A column named "Not-Set" selects nothing, so an affect that is not set is never selected by name.
  return EqualsNoCase(stackAs, names_[at]);
}

// StackedSum for every column in one pass: the same affects in the same order
// reach each column's sum, so each equals its own StackedSum.
int RGAffects::StackedSums(const SumQuery& q, const RGBonusColumns& columns, int* out, bool* matched) const {
  // out must hold columns.Count() ints.
  const bool everyLevel = q.minusOneTakesEveryLevel && q.levelLimit == -1;
  const bool everyType = q.minusOneTakesEveryType && q.type == -1;
  const int count = columns.Count();
  std::fill(out, out + count, 0);
  int any = 0;
  if (matched) *matched = false;
  for (const auto& a : Items) {
    if (!everyType && a.Type != q.type) continue;
    if (!everyLevel && a.Level > q.levelLimit) continue;
    if (q.named && !EqualsNoCase(a.Name, q.name)) continue;
    // matched is set before any bonus type test, so it is true even when no column selects the
    // affect.
    if (matched) *matched = true;
    const int v = q.withPoints ? a.GetValue(q.character, q.className) : a.Value;
    const RGBonusColumns::Reach& reach = columns.ReachOf(a.StackAs);
    // any is the "Any" sum, kept apart from the columns, so it equals StackedSum with "Any".
    Fold(any, v, reach.stacks);
    for (int j : columns.EveryColumns()) Fold(out[j], v, reach.stacks);
    for (std::size_t k = reach.first; k < reach.first + reach.count; ++k)
      Fold(out[columns.NamedColumn(k)], v, reach.stacks);
  }
  return any;
}

// The three kinds of query the sums answer, without their bonus name.
RGAffects::SumQuery RGAffects::ForQuery(AffectSubject* character, int type, int levelLimit) {
  // Type is compared literally, a level limit of -1 takes every level, and values include points.
  SumQuery q;
  q.character = character;
  q.type = type;
  q.levelLimit = levelLimit;
  q.minusOneTakesEveryLevel = true;
  q.withPoints = true;
  return q;
}

RGAffects::SumQuery RGAffects::NamedQuery(std::string_view name, int type, int levelLimit) {
  // No character and plain values; -1 takes every type and every level.
  SumQuery q;
  q.named = true;
  q.name = name;
  q.type = type;
  q.minusOneTakesEveryType = true;
  q.levelLimit = levelLimit;
  q.minusOneTakesEveryLevel = true;
  return q;
}

RGAffects::SumQuery RGAffects::NamedForQuery(AffectSubject* character, std::string_view name, int type, int levelLimit,
                                             std::string_view className) {
  // -1 takes every type, but the level limit is compared literally; values include points for
  // className.
  SumQuery q;
  q.character = character;
  q.named = true;
  q.name = name;
  q.type = type;
  q.minusOneTakesEveryType = true;
  q.levelLimit = levelLimit;
  q.withPoints = true;
  q.className = className;
  return q;
}

int RGAffects::SumForColumns(AffectSubject* character, int type, int levelLimit, const RGBonusColumns& columns,
                             int* out, bool* matched) const {
  return StackedSums(ForQuery(character, type, levelLimit), columns, out, matched);
}

int RGAffects::SumNamedForColumns(AffectSubject* character, std::string_view name, int type, int levelLimit,
                                  std::string_view className, const RGBonusColumns& columns, int* out,
                                  bool* matched) const {
  // An empty name clears the outputs without scanning the list.
  if (name.empty()) {
    std::fill(out, out + columns.Count(), 0);
    if (matched) *matched = false;
    return 0;
  }
  return StackedSums(NamedForQuery(character, name, type, levelLimit, className), columns, out, matched);
}

int RGAffects::SumFor(AffectSubject* character, int type, int levelLimit, std::string_view bonusName) const {
  SumQuery q = ForQuery(character, type, levelLimit);
  q.bonusName = bonusName;
  return StackedSum(q);
}

int RGAffects::SumNamed(std::string_view name, int type, int levelLimit, std::string_view bonusName) const {
  if (name.empty()) return 0;
  SumQuery q = NamedQuery(name, type, levelLimit);
  q.bonusName = bonusName;
  return StackedSum(q);
}

int RGAffects::SumNamedFor(AffectSubject* character, std::string_view name, int type, int levelLimit,
                           std::string_view bonusName, std::string_view className) const {
  if (name.empty()) return 0;
  SumQuery q = NamedForQuery(character, name, type, levelLimit, className);
  q.bonusName = bonusName;
  return StackedSum(q);
}

namespace {

// The configured bonus types as columns, kept while they stay the same.
struct BonusTypeColumns {
  // A copy of the configured list, so the views held by columns stay valid.
  std::vector<RGStack> types;  // the names the columns look at live here
  // Empty until the constructor replaces it.
  RGBonusColumns columns{{}};

  explicit BonusTypeColumns(const std::vector<RGStack>& stacks) : types(stacks) {
    std::vector<std::string_view> names;
    names.reserve(types.size());
    for (const RGStack& stack : types) names.emplace_back(stack.Name);
    columns = RGBonusColumns(std::move(names));
  }

  static const RGBonusColumns& Current() {
    // One per thread. It is rebuilt whenever the configured list differs, which also drops every
    // ReachOf result kept so far. gConfigData must be non-null here.
    thread_local std::optional<BonusTypeColumns> kept;
    if (!kept || kept->types != gConfigData->BonusTypes.Items) kept.emplace(gConfigData->BonusTypes.Items);
    return kept->columns;
  }
};

}  // namespace

// The sum over every configured bonus type, each combined by its own rule, in
// one pass over the affects; nothing when the sum over "Any" is 0.
int RGAffects::TotalOverBonusTypes(const SumQuery& q) const {
  if (!gConfigData) return 0;
  const RGBonusColumns& columns = BonusTypeColumns::Current();
  // Up to 64 columns are summed on the stack; more use a heap vector.
  constexpr int kFewColumns = 64;
  std::array<int, kFewColumns> few{};
  std::vector<int> many;
  int* partials = few.data();
  if (columns.Count() > kFewColumns) {
    many.resize(static_cast<std::size_t>(columns.Count()));
    partials = many.data();
  }
  if (StackedSums(q, columns, partials) == 0) return 0;
  int total = 0;
  for (int j = 0; j < columns.Count(); ++j) total = AddClamped(total, partials[j]);
  return total;
}

int RGAffects::TotalFor(AffectSubject* character, int type, int levelLimit) const {
  return TotalOverBonusTypes(ForQuery(character, type, levelLimit));
}

int RGAffects::TotalNamed(std::string_view name, int type, int levelLimit) const {
  if (name.empty()) return 0;
  return TotalOverBonusTypes(NamedQuery(name, type, levelLimit));
}

int RGAffects::TotalNamedFor(AffectSubject* character, std::string_view name, int type, int levelLimit,
                             std::string_view className) const {
  if (name.empty()) return 0;
  return TotalOverBonusTypes(NamedForQuery(character, name, type, levelLimit, className));
}

bool RGAffects::AllowsCustomPoints(AffectSubject* character, int classIndex) const {
  if (!character) return false;
  // Any classIndex other than -1 only selects the current class's level count; its value is not
  // otherwise used.
  int limit = character->ClassLevelCount();
  if (classIndex != -1) {
    limit = character->CurrentClassLevelCount();
    if (limit < 0) return false;
  }
  for (const std::string& point : character->CustomPointsInForce()) {
    // A negative total means the affects spend that many points.
    const int cost = TotalNamed(point, kAffectCustomPointAdjustment, limit);
    // The balance alone refuses nothing: a pool overspent by the scores still
    // allows the feats that take none of its points.
    if (cost >= 0) continue;
    // The wider type keeps the sum from overflowing int. Example: a cost of -3 with 2 points held
    // gives -1 and refuses; with 5 held it passes.
    if (static_cast<std::int64_t>(cost) + character->GetCustomPointValue(point) < 0) return false;
  }
  return true;
}

// ---- RGAffects: text form ----

void RGAffects::WriteText(std::ostream& out) const {
  // An empty list writes nothing, not even the outer tags.
  if (Items.empty()) return;
  platform::WriteLine(out, "<affects>");
  for (const auto& a : Items) a.WriteText(out);
  platform::WriteLine(out, "<\\affects>");
}

void RGAffects::ReadText(platform::TaggedReader& in) {
  std::string_view line;
  // The first line that is not "<affect>" is consumed, whether it is the closing tag or anything
  // else.
  while (in.ReadLineView(line, kAffectLine) && IsExactTag(line, "<affect>")) {
    // Affects are appended to whatever the list already holds; the placeholder name is replaced by
    // the name read.
    RGAffect& a = Items.emplace_back("New");
    a.ReadText(in);
  }
}
