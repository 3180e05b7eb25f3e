/*
 * Holds the table of requirement kinds and builds every text form of a requirement: GetText for
 * people, DescribeRequirement for the RTF descriptions, and the two grid columns. Each of these
 * picks its wording by switching on the kind code. Alignment wordings go through
 * FormatAlignmentMask. Skill and alignment lookups read the global config data when it is loaded,
 * and otherwise fall back to the stored name or to fixed rules. A list is stored as a
 * "<requirements>" section of "<requirement>" blocks, and reading a block hands back any line it
 * does not own so the enclosing reader can consume it.
 */
#include "rules/requirements.h"

#include <cctype>
#include <utility>

#include "platform/case_fold.h"
#include "platform/tagged_writer.h"
#include "platform/text_codec.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"
#include "rules/vocabulary.h"

// Row order must match the RequirementKind codes, because a code is used directly as the index.
// The applicability column decides which editors list a kind, as OfferedRequirementTypes shows.
const std::array<RequirementType, kRequirementTypeCount> RequirementTypeTable = {{
    {"None", kOfferedEverywhere},
    {"Race", kOfferedEverywhere},
    {"Skill", kOfferedEverywhere},
    {"Feat", kOfferedEverywhere},
    {"Base Attack Bonus", kOfferedForDefinitions},
    {"Arcane Spells", kOfferedForDefinitions},
    {"Divine Spells", kOfferedForDefinitions},
    {"Alignment", kOfferedEverywhere},
    {"Special: 7 Divinitions", kOfferedForDefinitions},
    {"Weapon Focus (Any Bow)", kOfferedForDefinitions},
    {"Equipment", kOfferedForProfessions},
    {"Class", kOfferedEverywhere},
    {"Stat", kOfferedEverywhere},
    {"Saves", kOfferedForDefinitions},
    {"Spell", kOfferedForDefinitions},
    {"Special", kOfferedEverywhere},
    {"Random Item", kOfferedForProfessions},
    {"Deity", kOfferedEverywhere},
    {"Homeland", kOfferedEverywhere},
    {"Random Skill", kOfferedForProfessions},
    {"Random Feat", kOfferedForProfessions},
    {"Feature", kOfferedForDefinitions},
    {"-Disabled-", kOfferedForDefinitions},
    {"Gender", kOfferedForProfessions},
    {"Must not have feat", kOfferedForDefinitions},
    {"Feats from categories", kOfferedForDefinitions},
    {"List of Feats", kOfferedForDefinitions},
    {"Character Level", kOfferedForDefinitions},
    {"Custom Point", kOfferedForDefinitions},
    {"Size", kOfferedForDefinitions},
    {"Creature Type", kOfferedForDefinitions},
    {"Spellcasting Stat", kOfferedForDefinitions},
}};

namespace {

// Fixed wordings shared by several displays.
constexpr const char* kArcaneFirstLevel = "Spellcasting: Ability to cast First Level Arcane Spells";
constexpr const char* kDivineFirstLevel = "Spellcasting: Ability to cast First Level Divine Spells";
constexpr const char* kSevenDivinations = "Spellcasting: Ability to cast 7 Divinition School Spells";
constexpr const char* kAnyBowFocus = "Feat: Weapon Focus (Any bow, except crossbow)";

// Always the abbreviated form. It is an empty text when no config data is loaded, because
// FormatAlignmentMask clears its output first.
std::string AlignmentAbbreviations(std::uint32_t mask) {
  std::string out;
  FormatAlignmentMask(mask, out, true);
  return out;
}

// Names of the set bits of a mask, in bit order, joined by ", ".
template <std::size_t N>
std::string JoinBitNames(std::uint32_t mask, const std::array<std::string_view, N>& names) {
  std::string out;
  // Bits past the name table or past bit 31 are ignored. For example, mask 0b101 with three names
  // gives the first and third names.
  for (std::size_t bit = 0; bit < N && bit < 32; ++bit) {
    if ((mask & (1u << bit)) == 0) continue;
    if (!out.empty()) out += ", ";
    out += names[bit];
  }
  return out;
}

// The display name of the skill a requirement names, or the name itself.
std::string SkillDisplayNameFor(const std::string& name) {
  // Without config data, or when no skill has this display name, the stored name is shown as is.
  if (gConfigData) {
    int at = gConfigData->FindSkillByDisplayName(name);
    if (at >= 0) return gConfigData->Skills[static_cast<std::size_t>(at)].GetDisplayName();
  }
  return name;
}

// Reinterprets the unsigned Extra so it prints through a %d format.
int Signed(std::uint32_t value) { return static_cast<int>(value); }

}  // namespace

// Only codes 0 through 31 are kinds; negative codes and larger codes are not.
bool IsRequirementType(int type) { return type >= 0 && type < kRequirementTypeCount; }

const char* RequirementTypeName(int type) {
  return IsRequirementType(type) ? RequirementTypeTable[static_cast<std::size_t>(type)].Name : "None";
}

std::vector<int> OfferedRequirementTypes(bool forProfessions) {
  // A picker drops only the kinds meant solely for the other editor, so kinds offered everywhere
  // appear in both. For professions, a definition-only kind such as Base Attack Bonus (4) is
  // skipped, while Equipment (10) stays.
  const int excluded = forProfessions ? kOfferedForDefinitions : kOfferedForProfessions;
  std::vector<int> codes;
  for (int type = 0; type < kRequirementTypeCount; ++type)
    if (RequirementTypeTable[static_cast<std::size_t>(type)].Applicability != excluded) codes.push_back(type);
  return codes;
}

// ---- Wording ----

std::string CharacterRequirement::GetText(bool withTypeName) const {
  std::string text;
  if (withTypeName) {
    text += RequirementTypeName(Type);
    text += ": ";
  }
  // Negation goes after the type prefix, so a negated class requirement with its type name reads
  // "Class: Not Wizard (Level 3)".
  if (Negate) text += "Not ";
  switch (Type) {
    case kReqNone:
      text += "None";
      break;
    case kReqClass:
      // A level of 0 or less shows only the class name.
      text += Value > 0 ? FormatToString("%s (Level %d)", Name.c_str(), Value) : Name;
      break;
    case kReqSkill: {
      std::string skill = SkillDisplayNameFor(Name);
      // A nonzero Extra is shown as a count of skills. For example, Extra 2 and Value 4 on "Craft"
      // give "2 x Craft (Rank 4)".
      text += Extra != 0 ? FormatToString("%d x %s (Rank %d)", Signed(Extra), skill.c_str(), Value)
                         : FormatToString("%s (Rank %d)", skill.c_str(), Value);
      break;
    }
    case kReqStat:
      text += Value > 0 ? FormatToString("%s (Value %d)", Name.c_str(), Value) : Name;
      break;
    case kReqSpellcastingStat:
      text += Value > 0 ? FormatToString("Spellcasting Stat (Value %d)", Value) : std::string("Spellcasting Stat");
      break;
    case kReqBaseAttack:
      text += FormatToString("+%d", Value);
      break;
    case kReqArcaneSpells:
      text += FormatToString("Spellcasting: Ability to cast Level %d Arcane Spells", Value);
      break;
    case kReqDivineSpells:
      text += FormatToString("Spellcasting: Ability to cast Level %d Divine Spells", Value);
      break;
    case kReqAlignment:
      text += AlignmentAbbreviations(Extra);
      break;
    case kReqSevenDivinations:
      text += kSevenDivinations;
      break;
    case kReqWeaponFocusAnyBow:
      text += kAnyBowFocus;
      break;
    case kReqSaves:
      text += FormatToString("%s (+%d)", Name.c_str(), Value);
      break;
    case kReqEquipment:
      // Quantities below 2 show the bare name, so 1 and 0 look the same.
      text += Value < 2 ? Name : FormatToString("%s (x%d)", Name.c_str(), Value);
      break;
    case kReqFeatCategories:
    case kReqFeatList:
      text += FormatToString("%s (x%d)", Name.c_str(), Value);
      break;
    default:
      // Covers race, feat, spell and the other name-based kinds. A value of 0 or less shows just
      // the name; otherwise the value is appended in parentheses, as in "Dodge (1)".
      text += Value < 1 ? Name : FormatToString("%s (%d)", Name.c_str(), Value);
      break;
  }
  return text;
}

std::string DescribeRequirement(const CharacterRequirement& requirement, RequirementDescriptionStyle style) {
  // Only stat and save lines differ by style; every other kind reads the same for skills and for
  // classes or feats.
  const bool skill = style == RequirementDescriptionStyle::Skill;
  const std::string& name = requirement.Name;
  std::string detail;
  switch (requirement.Type) {
    case kReqNone:
      return "None";
    // These kinds return a fixed line with no type prefix. The two spell kinds always say First
    // Level, whatever Value holds.
    case kReqArcaneSpells:
      return kArcaneFirstLevel;
    case kReqDivineSpells:
      return kDivineFirstLevel;
    case kReqSevenDivinations:
      return kSevenDivinations;
    case kReqWeaponFocusAnyBow:
      return kAnyBowFocus;
    case kReqSkill:
      // Unlike GetText, the stored name is used without looking up the skill's display name, and
      // Extra is not shown.
      detail = FormatToString("%s (Rank %d)", name.c_str(), requirement.Value);
      break;
    case kReqBaseAttack:
      detail = FormatToString("+%d", requirement.Value);
      break;
    case kReqAlignment:
      detail = AlignmentAbbreviations(requirement.Extra);
      break;
    case kReqStat:
      detail = skill ? FormatToString("%s (+%d)", name.c_str(), requirement.Value)
                     : FormatToString("%s (%d+)", name.c_str(), requirement.Value);
      break;
    case kReqSaves:
      // In skill style a save is named without its value.
      detail = skill ? name : FormatToString("%s (+%d)", name.c_str(), requirement.Value);
      break;
    default:
      detail = name;
      break;
  }
  return std::string(RequirementTypeName(requirement.Type)) + ": " + detail;
}

// Close to GetText without the type prefix or the negation. The difference is that kinds in the
// default branch, stats included, always show their value, even 0, and a feat shows only its name.
std::string RequirementInformationText(const CharacterRequirement& requirement) {
  const char* name = requirement.Name.c_str();
  const int value = requirement.Value;
  switch (requirement.Type) {
    case kReqNone:
      return "None";
    case kReqSkill:
      return requirement.Extra != 0 ? FormatToString("%d x %s (Rank %d)", Signed(requirement.Extra), name, value)
                                    : FormatToString("%s (Rank %d)", name, value);
    case kReqFeat:
      return requirement.Name;
    case kReqBaseAttack:
      return FormatToString("+%d", value);
    case kReqArcaneSpells:
      return FormatToString("Spellcasting: Ability to cast Level %d Arcane Spells", value);
    case kReqDivineSpells:
      return FormatToString("Spellcasting: Ability to cast Level %d Divine Spells", value);
    case kReqAlignment:
      return AlignmentAbbreviations(requirement.Extra);
    case kReqSevenDivinations:
      return kSevenDivinations;
    case kReqWeaponFocusAnyBow:
      return kAnyBowFocus;
    case kReqEquipment:
      return value >= 2 ? FormatToString("%s (x%d)", name, value) : requirement.Name;
    case kReqClass:
      return value >= 1 ? FormatToString("%s (Level %d)", name, value) : requirement.Name;
    case kReqSaves:
      return FormatToString("%s (+%d)", name, value);
    case kReqFeatCategories:
    case kReqFeatList:
      return FormatToString("%s (x%d)", name, value);
    default:
      return FormatToString("%s (%d)", name, value);
  }
}

// Here the Extra of a skill or of a random item is a bit mask, not a count as in the other
// wordings. Its set bits are named from kSkillFilterWords or kItemKindWords. Class and stat lines
// carry their type word, and any kind not listed shows only its name.
std::string ProfessionRequirementText(const CharacterRequirement& requirement) {
  const char* name = requirement.Name.c_str();
  const int value = requirement.Value;
  switch (requirement.Type) {
    case kReqNone:
      return "None";
    case kReqSkill:
      if (requirement.Extra != 0) {
        std::string flags = JoinBitNames(requirement.Extra, kSkillFilterWords);
        return FormatToString("%s (Rank %d) (%s)", name, value, flags.c_str());
      }
      return FormatToString("%s (Rank %d)", name, value);
    case kReqAlignment:
      return AlignmentAbbreviations(requirement.Extra);
    case kReqEquipment:
      return value > 1 ? FormatToString("%s (x%d)", name, value) : requirement.Name;
    case kReqClass:
      return value > 0 ? FormatToString("Class %s (Level %d)", name, value) : FormatToString("Class %s", name);
    case kReqStat:
      return value > 0 ? FormatToString("Stat %s (Value %d)", name, value) : FormatToString("Stat %s", name);
    case kReqRandomItem:
      if (requirement.Extra != 0) {
        std::string kinds = JoinBitNames(requirement.Extra, kItemKindWords);
        return FormatToString("%s (Level %d) (%s)", name, value, kinds.c_str());
      }
      return FormatToString("%s (Level %d)", name, value);
    case kReqSpellcastingStat:
      return value > 0 ? FormatToString("Spellcasting Stat (Value %d)", value) : std::string("Spellcasting Stat");
    default:
      return requirement.Name;
  }
}

// ---- Alignment masks ----

int FormatAlignmentMask(std::uint32_t mask, std::string& out, bool abbreviations) {
  // Cleared first, so callers always get a fresh text. With no config data the result is empty and
  // the returned count is 0.
  out.clear();
  if (!gConfigData) return 0;
  const RGStrings& names = gConfigData->AlignmentNames;
  const RGStrings& abbrevs = gConfigData->AlignmentAbbrevs;
  bool first = true;
  // A mask has 32 bits; alignments past the 32nd have none.
  for (int i = 0; i < names.Count() && i < 32; ++i) {
    if ((mask & (1u << i)) == 0) continue;
    if (!first) out += ", ";
    first = false;
    const auto at = static_cast<std::size_t>(i);
    // An abbreviation list shorter than the names shows the name instead.
    out += abbreviations && i < abbrevs.Count() ? abbrevs[at] : names[at];
  }
  // The count of alignment names, not of bits set.
  return names.Count();
}

int AlignmentIndex(std::string_view text) {
  if (gConfigData) {
    const RGStrings& names = gConfigData->AlignmentNames;
    // Names are matched first, ignoring case. An abbreviation counts only at a position that also
    // has a name, so a match is always a valid name index.
    int at = names.IndexOf(text);
    if (at >= 0) return at;
    const RGStrings& abbrevs = gConfigData->AlignmentAbbrevs;
    for (int i = 0; i < abbrevs.Count() && i < names.Count(); ++i)
      if (platform::EqualsNoCase(abbrevs[static_cast<std::size_t>(i)], text)) return i;
  }
  // The "None" test must come before the N-prefix rule, since "None" itself begins with N.
  if (platform::EqualsNoCase(text, "None")) return -1;
  // Also reached when no config data is loaded, so in that case any text starting with N maps to
  // 4.
  if (!text.empty() && (text[0] == 'N' || text[0] == 'n')) return 4;
  return -1;
}

// ---- Tagged text ----

void CharacterRequirement::Write(std::ostream& out) const {
  platform::WriteLine(out, "<requirement>");
  platform::WriteLine(out, Name);
  // Extra is widened to 64 bits so a mask with bit 31 set is written as a positive number; Read
  // narrows it back.
  platform::WriteNumberRow(out, {Value, Type, static_cast<std::int64_t>(Extra)});
  // The count row and the "<not>" tag are written only when they differ from the defaults. A block
  // without them therefore reads back into a fresh record as count 0 and not negated.
  if (Count > 0) {
    platform::WriteLine(out, "<count>");
    platform::WriteNumberRow(out, {Count});
  }
  if (Negate) platform::WriteLine(out, "<not>");
  platform::WriteLine(out, "<\\requirement>");
}

void CharacterRequirement::Read(platform::TaggedReader& in) {
  constexpr std::size_t kLine = 1024;
  in.ReadLine(Name, kLine);
  Value = in.ReadInt();
  Type = in.ReadInt();
  // Read as 64-bit to match Write, then truncated to the low 32 bits.
  Extra = static_cast<std::uint32_t>(in.ReadInt64());
  in.EndNumberLine();
  // A code from a file that is no kind reads as unset.
  if (!IsRequirementType(Type)) Type = kReqNone;
  // Old files wrote "Any Evil" without its mask.
  if (Type == kReqAlignment && Extra == 0 && platform::EqualsNoCase(Name, "Any Evil")) Extra = 292;

  std::string_view line;
  // Optional tags follow the number row in any order until the closing tag. Lines starting with a
  // digit are read and dropped, while any other unknown line is handed back.
  while (true) {
    // The position before each line is kept so that a line starting the next item can be put back
    // with Seek.
    const std::size_t before = in.Tell();
    // An empty line or the end of input ends the block quietly.
    if (!in.ReadLineView(line, kLine) || line.empty()) break;
    if (IsExactTag(line, "<\\requirement>")) break;
    if (IsExactTag(line, "<count>")) {
      Count = in.ReadInt();
      in.EndNumberLine();
    } else if (IsExactTag(line, "<not>")) {
      Negate = true;
    } else if (!std::isdigit(static_cast<unsigned char>(line[0]))) {
      // Not ours: the enclosing reader reads it again.
      in.Seek(before);
      break;
    }
  }
}

void CharacterRequirements::Write(std::ostream& out) const {
  platform::WriteLine(out, "<requirements>");
  // Each requirement writes its own block, so the section is those blocks in list order between
  // the two tags.
  for (const auto& requirement : Items) requirement.Write(out);
  platform::WriteLine(out, "<\\requirements>");
}

void CharacterRequirements::Read(platform::TaggedReader& in) {
  std::string_view line;
  // A line shorter than two characters, counted as UTF-8, ends the section, as does the closing
  // tag. Lines other than a block opener are skipped.
  while (in.ReadLineView(line, 128)) {
    if (platform::Utf8ShorterThan(line, 2) || IsExactTag(line, "<\\requirements>")) break;
    if (!IsExactTag(line, "<requirement>")) continue;
    // The record is default-constructed first, so a block that stops early keeps the defaults of
    // the fields it did not reach.
    Items.emplace_back().Read(in);
  }
}

// ---- List operations ----

const CharacterRequirement* CharacterRequirements::FindByName(std::string_view name) const {
  // Compares ignoring case; when names repeat, the first match wins.
  for (const auto& requirement : Items)
    if (platform::EqualsNoCase(requirement.Name, name)) return &requirement;
  return nullptr;
}

const CharacterRequirement* CharacterRequirements::FindNthOfType(int n, int type) const {
  for (const auto& requirement : Items)
    if (requirement.Type == type && n-- == 0) return &requirement;
  return nullptr;
}

const CharacterRequirement* CharacterRequirements::At(int position) const {
  // Negative positions and positions at or past the size give null.
  if (position < 0 || position >= Count()) return nullptr;
  return &Items[static_cast<std::size_t>(position)];
}

bool CharacterRequirements::HasCount(int position) const {
  const CharacterRequirement* requirement = At(position);
  // False for a position outside the list as well as for an entry with count 0.
  return requirement && requirement->Count > 0;
}

int CharacterRequirements::CopyTo(CharacterRequirements& other) const {
  const int count = Count();
  // Copy first: the other list may be this one.
  std::vector<CharacterRequirement> copies = Items;
  for (auto& requirement : copies) other.Items.push_back(std::move(requirement));
  return count;
}

int CharacterRequirements::Swap(int a, int b) {
  // Both positions are checked before swapping, so an out-of-range index changes nothing.
  if (!At(a) || !At(b)) return 0;
  std::swap(Items[static_cast<std::size_t>(a)], Items[static_cast<std::size_t>(b)]);
  return 1;
}
