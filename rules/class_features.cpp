/*
 * Keeps the features a race or class grants and a character's copies of them, writes and reads
 * them as tagged "<class feature>" blocks inside a "<class features>" section, and works out how a
 * list of them is shown. Stacking is decided per feature by its first "Display Stack" affect. The
 * list methods build on that: they sum a name's stack values, find the position that shows the
 * sum, and group non-stacking features sharing a name stem into steps, of which only the
 * highest-level one shows. CountFeatures and CheckUsesUpToLevel combine these rules for counts and
 * level charts. Copying and granting raise a feature's level to at least 1.
 */
#include "rules/class_features.h"

#include <algorithm>
#include <utility>

#include "character/affect_types.h"
#include "platform/case_fold.h"
#include "platform/tagged_writer.h"
#include "rules/config_data.h"
#include "rules/held_class.h"
#include "rules/int_range.h"
#include "rules/text_utils.h"
#include "rules/vocabulary.h"

namespace {

const RGAffect* FirstOfType(const RGAffects& affects, int type) { return affects.FindNthOfType(type, 0); }

// Feature names come from files and may hold any '%' sequence: only the first
// "%d" is replaced, and nothing in the name is ever used as a format.
std::string FillCount(const std::string& name, int count) {
  // For example, "Sneak Attack +%dd6" with count 3 gives "Sneak Attack +3d6", and "Bardic Music"
  // with count 3 gives "Bardic Music (3)".
  std::string text = name;
  std::size_t at = text.find("%d");
  if (at != std::string::npos)
    text.replace(at, 2, std::to_string(count));
  else
    text += " (" + std::to_string(count) + ")";
  return text;
}

int ReadRowEnd(platform::TaggedReader& in) {
  int value = in.ReadInt();
  in.EndNumberLine();
  return value;
}

}  // namespace

// ---- One feature ----

RGClassFeature::RGClassFeature(std::string name) : Name(std::move(name)) {}

RGClassFeature::RGClassFeature(const RGClassFeature& other)
    : Source(other.Source),
      ClassIndex(other.ClassIndex),
      KeptClass(other.KeptClass),
      Name(other.Name),
      Affects(other.Affects),
      Flags(other.Flags),
      Level(std::max(other.Level, 1)),
      CharLevel(other.CharLevel),
      Notes(other.Notes),
      AbilityKind(other.AbilityKind),
      Category(other.Category) {}

RGClassFeature& RGClassFeature::operator=(const RGClassFeature& other) {
  Assign(other);
  return *this;
}

void RGClassFeature::Assign(const RGClassFeature& other) {
  // Self-assignment copies nothing but still applies the level floor, so the feature ends as a
  // copy would.
  if (this == &other) {
    Level = std::max(Level, 1);
    return;
  }
  Source = other.Source;
  ClassIndex = other.ClassIndex;
  KeptClass = other.KeptClass;
  Name = other.Name;
  Affects.Clear();
  Affects.Append(other.Affects);
  Flags = other.Flags;
  Level = std::max(other.Level, 1);
  CharLevel = other.CharLevel;
  Notes = other.Notes;
  AbilityKind = other.AbilityKind;
  Category = other.Category;
}

void RGClassFeature::InitGranted(const RGClassFeature& definition, int source, int classIndex, int charLevel) {
  // Fields not set here keep a new feature's defaults: no notes and no kept class name.
  RGClassFeature granted(definition.Name);
  granted.Flags = definition.Flags;
  granted.Level = std::max(definition.Level, 1);
  granted.AbilityKind = definition.AbilityKind;
  granted.Category = definition.Category;
  granted.Affects.Append(definition.Affects);
  granted.Source = source;
  granted.ClassIndex = classIndex;
  granted.CharLevel = charLevel;
  // Built aside first, so a definition that is this very feature is read whole.
  *this = std::move(granted);
}

bool RGClassFeature::Stacks() const { return FirstOfType(Affects, kAffectDisplayStack) != nullptr; }

int RGClassFeature::StackValue(AffectSubject* character) const {
  const RGAffect* stack = FirstOfType(Affects, kAffectDisplayStack);
  if (!stack) return 1;
  // Without a character, the affect's stored Value is used; a value of 0 or below, e.g. -2, still
  // counts as 1 use.
  int value = character ? stack->GetValue(character) : stack->Value;
  return value < 1 ? 1 : value;
}

std::string RGClassFeature::GetDisplayName(int count, const RGClassFeatures* characterFeatures,
                                           AffectSubject* character) const {
  // For example, two "Bardic Music" features with stack values 3 and 2 turn a count of 2 into 5,
  // shown as "Bardic Music (5)".
  if (count > 1 && characterFeatures) count = characterFeatures->GetCountByName(Name, character);
  // GetCountByName gives -1 for an empty name; it becomes 0, which shows the plain name.
  if (count == -1) count = 0;
  std::string text = count != 0 ? FillCount(Name, count) : Name;
  if (const RGAffect* subNote = FirstOfType(Affects, kAffectFeatureSubNote)) text += " (" + subNote->Name + ")";
  return text;
}

void RGClassFeature::WriteText(std::ostream& out) const {
  platform::WriteLine(out, "<class feature>");
  platform::WriteLine(out, Name);
  platform::WriteLine(out, "<type>");
  platform::WriteNumberRow(out, {AbilityKind, Category});
  // Fields at their defaults are left out: no source, no granting class, empty affects, notes or
  // flags, and levels of 1 or less. A level left out reads back as 0, which copying raises to 1.
  if (Source >= 0) {
    platform::WriteLine(out, "<from>");
    platform::WriteNumberRow(out, {Source});
  }
  if (const std::string grantingClass = HeldClassName(ClassIndex, KeptClass); !IsNone(grantingClass)) {
    platform::WriteLine(out, "<class>");
    platform::WriteLine(out, grantingClass);
  }
  if (!Affects.Empty()) Affects.WriteText(out);
  if (!Notes.Empty()) Notes.WriteText(out);
  if (Flags != 0) {
    platform::WriteLine(out, "<flags>");
    // Flags are written as a 64-bit number so the top bit of the 32 still prints as a positive
    // figure; the reader takes 64 bits and casts back.
    platform::WriteNumberRow(out, {static_cast<std::int64_t>(Flags)});
  }
  if (Level > 1) {
    platform::WriteLine(out, "<level>");
    platform::WriteNumberRow(out, {Level});
  }
  if (CharLevel > 1) {
    platform::WriteLine(out, "<char level>");
    platform::WriteNumberRow(out, {CharLevel});
  }
  platform::WriteLine(out, "<\\class feature>");
}

void RGClassFeature::ReadText(platform::TaggedReader& in) {
  constexpr std::size_t kLine = 128;
  // The line right after "<class feature>" is always the name. Tags follow until an empty line or
  // the closing tag, and tags not handled here are passed over.
  in.ReadLine(Name, kLine);
  std::string_view line;
  while (in.ReadLineView(line, kLine)) {
    if (line.empty() || IsExactTag(line, "<\\class feature>")) break;
    if (IsExactTag(line, "<flags>")) {
      Flags = static_cast<std::uint32_t>(in.ReadInt64());
      in.EndNumberLine();
    } else if (IsExactTag(line, "<type>")) {
      AbilityKind = in.ReadInt();
      Category = ReadRowEnd(in);
      // Codes from a file that name no kind or category read as unset.
      if (AbilityKind < kAbilityNone || AbilityKind > kAbilitySpellLike) AbilityKind = kAbilityNone;
      if (Category != kSpecialAttack && Category != kSpecialQuality) Category = kSpecialAttack;
    } else if (IsExactTag(line, "<from>")) {
      Source = ReadRowEnd(in);
    } else if (IsExactTag(line, "<class>")) {
      // A class name the rules lack gives index -1 and is kept in KeptClass, so WriteText puts the
      // same name back.
      ClassIndex = FindHeldClass(in.ReadLine(kLine), KeptClass);
    } else if (IsExactTag(line, "<level>")) {
      Level = ReadRowEnd(in);
    } else if (IsExactTag(line, "<char level>")) {
      CharLevel = ReadRowEnd(in);
    } else if (IsExactTag(line, "<affects>")) {
      Affects.ReadText(in);
    } else if (IsExactTag(line, "<notes>")) {
      Notes.ReadText(in);
    }
  }
}

// ---- The list ----

const RGClassFeature* RGClassFeatures::At(int position) const {
  if (position < 0 || position >= Count()) return nullptr;
  return &Items[static_cast<std::size_t>(position)];
}

int RGClassFeatures::FindByName(std::string_view name, bool last) const {
  if (name.empty()) return -1;
  int found = -1;
  // Names compare without case; with last set, the scan runs to the end and keeps the latest
  // match.
  for (int i = 0; i < Count(); ++i) {
    if (!platform::EqualsNoCase(Items[static_cast<std::size_t>(i)].Name, name)) continue;
    if (!last) return i;
    found = i;
  }
  return found;
}

int RGClassFeatures::GetCountByName(std::string_view name, AffectSubject* character) const {
  if (name.empty()) return -1;
  ClampedSum count;
  for (const auto& feature : Items)
    if (platform::EqualsNoCase(feature.Name, name) && feature.Stacks()) count += feature.StackValue(character);
  return count.Value();
}

int RGClassFeatures::IsFirstStacked(std::string_view name, int position) const {
  if (name.empty()) return -1;
  // Non-stacking features of the name before the first stacking one are passed over. For [A, A
  // stacking, A stacking], position 1 gives 1, while positions 0 and 2 give 0.
  for (int i = 0; i < Count(); ++i) {
    const RGClassFeature& feature = Items[static_cast<std::size_t>(i)];
    if (platform::EqualsNoCase(feature.Name, name) && feature.Stacks()) return i == position ? 1 : 0;
  }
  return 2;
}

namespace {

// The name up to its figure, without the blanks before it; empty when the name
// starts with its figure.
std::string_view StepStem(std::string_view name) {
  // "Slow Fall 20 ft." stops at '2' and gives "Slow Fall"; "Sneak Attack +1d6" drops " +" and
  // gives "Sneak Attack"; a name with no digit or parenthesis is its own stem.
  const std::size_t figure = name.find_first_of("0123456789(");
  std::string_view stem = name.substr(0, figure);
  while (!stem.empty() && (stem.back() == ' ' || stem.back() == '+' || stem.back() == '-')) stem.remove_suffix(1);
  return stem;
}

bool IsStep(const RGClassFeature& feature) {
  return !feature.Stacks() && !FirstOfType(feature.Affects, kAffectFeatureSubNote) && !StepStem(feature.Name).empty();
}

}  // namespace

int RGClassFeatures::PresentStep(int position) const {
  if (position < 0 || position >= Count()) return position;
  const RGClassFeature& feature = Items[static_cast<std::size_t>(position)];
  if (!IsStep(feature)) return position;
  const std::string_view stem = StepStem(feature.Name);
  int present = position;
  // Each candidate is weighed against the best found so far; levels below 1 count as 1, and a tie
  // keeps the earlier one. Same-class "Slow Fall 20 ft." (level 4), "Slow Fall 30 ft." (6) and
  // "Slow Fall 40 ft." (8) at positions 0 to 2 give 2 for every position.
  for (int i = 0; i < Count(); ++i) {
    const RGClassFeature& other = Items[static_cast<std::size_t>(i)];
    const RGClassFeature& best = Items[static_cast<std::size_t>(present)];
    // A feature of the same name is the same step: the list shows the first of a name.
    if (i == present || other.Source != feature.Source || other.ClassIndex != feature.ClassIndex || !IsStep(other) ||
        platform::EqualsNoCase(other.Name, best.Name) || !platform::EqualsNoCase(StepStem(other.Name), stem))
      continue;
    const int level = std::max(other.Level, 1);
    const int bestLevel = std::max(best.Level, 1);
    if (level > bestLevel) present = i;
  }
  return present;
}

bool RGClassFeatures::IsSuperseded(int position) const {
  const int present = PresentStep(position);
  // The present step can carry this feature's own name: with "X 20" (level 1), "X 30" (5), "X 20"
  // (9), position 0 gets present step 2. A feature of the same name is the same step, so it is not
  // superseded.
  return present != position &&
         !platform::EqualsNoCase(Items[static_cast<std::size_t>(present)].Name, Items[static_cast<std::size_t>(position)].Name);
}

int RGClassFeatures::CountFeatures(AffectSubject* character) const {
  ClampedSum total;
  for (int i = 0; i < Count(); ++i) {
    if (IsSuperseded(i)) continue;  // shown as its present step
    const std::string& name = Items[static_cast<std::size_t>(i)].Name;
    // Two stacking "Bardic Music" features of values 1 and 2 plus "Evasion" give 4: the first adds
    // the summed 3, the second adds nothing, and Evasion adds 1.
    switch (IsFirstStacked(name, i)) {
      case 1:
        total += GetCountByName(name, character);
        break;
      case 0:
        break;  // counted with the first stacking feature of its name
      default:
        total += 1;  // an empty name, or a name no feature stacks
        break;
    }
  }
  return total.Value();
}

int RGClassFeatures::CheckUsesUpToLevel(std::string_view name, int classLevel, int position, int& runningCount,
                                        AffectSubject* character) const {
  if (name.empty()) return -1;
  int result = -1;
  bool marked = false;
  // A non-stacking feature of the name at or before the position ends the scan with -1. Each
  // stacking one there adds its uses; the first sets 0, and each further one sets 1 and marks the
  // result. Later stacking ones add their uses, except that while unmarked, one above classLevel
  // sets 2 instead of adding.
  for (int i = 0; i < Count(); ++i) {
    const RGClassFeature& feature = Items[static_cast<std::size_t>(i)];
    if (!platform::EqualsNoCase(feature.Name, name)) continue;
    const bool stacks = feature.Stacks();
    const bool after = i > position;
    if (!after && !stacks) return -1;
    // "Bardic Music" stacking at positions 0 (level 1, value 1) and 3 (level 2, value 1), asked at
    // position 0: classLevel 1 returns 2 and adds 1; classLevel 2 returns 0 and adds 2.
    if (after && std::max(feature.Level, 1) > classLevel && !marked) {
      result = 2;
      continue;
    }
    if (after && !stacks) continue;
    runningCount = AddClamped(runningCount, feature.StackValue(character));
    if (!after) {
      if (result != -1) marked = true;
      if (result == 0)
        result = 1;
      else if (result == -1)
        result = 0;
    }
  }
  return result;
}

int RGClassFeatures::FormatNames(std::string& out, int category) const {
  bool listed = false;
  for (const auto& feature : Items) {
    if (category != -1 && feature.Category != category) continue;
    if (listed) out += ", ";
    listed = true;
    out += feature.Name;
    if (feature.AbilityKind == kAbilitySupernatural || feature.AbilityKind == kAbilitySpellLike) {
      out += " (";
      out += VocabularyWord(kAbilityKindShortWords, feature.AbilityKind);
      out += ")";
    }
  }
  // When nothing was listed, out is replaced by "None", dropping any text it held before the call.
  if (!listed) {
    out = "None";
    return 0;
  }
  return 1;
}

int RGClassFeatures::CopyFrom(const RGClassFeatures& other) {
  // The count is taken before appending, so copying a list into itself returns its old size, not
  // the doubled one.
  const int count = other.Count();
  // Copy first: the other list may be this one.
  std::vector<RGClassFeature> copies(other.Items.begin(), other.Items.end());
  for (auto& feature : copies) Items.push_back(std::move(feature));
  return count;
}

void RGClassFeatures::Write(std::ostream& out) const {
  platform::WriteLine(out, "<class features>");
  for (const auto& feature : Items) feature.WriteText(out);
  platform::WriteLine(out, "<\\class features>");
}

void RGClassFeatures::Read(platform::TaggedReader& in) {
  std::string_view line;
  while (in.ReadLineView(line, 128)) {
    if (line.empty() || IsExactTag(line, "<\\class features>")) break;
    // Lines other than a "<class feature>" opening are passed over, up to an empty line or the
    // closing tag.
    if (!IsExactTag(line, "<class feature>")) continue;
    // Read where it is kept: a level read as 0 stays 0.
    Items.emplace_back().ReadText(in);
  }
}

// With no configuration loaded, every score gives modifier 0.
int StatModifier(int score) { return gConfigData ? gConfigData->StatModifier(score) : 0; }
