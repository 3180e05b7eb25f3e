/*
 * Implements the race record's lookups, dice rolls and RTF description. The height, weight and age
 * rolls add RollDice results to the record's base numbers, summing in 64 bits and narrowing
 * through ClampToInt. SizeFromModifier and UpdateSizeModifier keep the size code and the size
 * modifier in step, one from the other. The description takes ability and creature type names from
 * the global configuration and expands random name patterns for its samples. ExportRtfDescription
 * wraps that body in an RTF header and trailer and saves the result.
 */
#include "rules/race_data.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <sstream>
#include <utility>

#include "chargen/name_patterns.h"
#include "creatures/creature_types.h"
#include "platform/case_fold.h"
#include "rules/config_data.h"
#include "rules/dice.h"
#include "rules/int_range.h"
#include "rules/rtf.h"
#include "rules/vocabulary.h"

namespace {


// The number of ability positions the configuration names, never past the table.
int ConfiguredAbilities() {
  return gConfigData ? std::min(gConfigData->StatNames.Count(), kMaxAbilities) : 0;
}

}  // namespace

race_data::race_data(std::string name) : Name(std::move(name)) {}

const std::string* race_data::FeatureName(int position) const {
  const RGClassFeature* feature = Features.At(position);
  return feature ? &feature->Name : nullptr;
}

const std::string* race_data::WeaponChoiceAt(int position) const { return WeaponChoices.NameAt(position); }

const std::string* race_data::WeaponAt(int position) const { return Weapons.NameAt(position); }

void race_data::AddFeature(std::string_view text, int abilityKind, int category) {
  // The duplicate check uses the trimmed name, so " Darkvision" after "Darkvision" adds nothing.
  if (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  if (text.empty() || Features.FindByName(text) >= 0) return;
  RGClassFeature feature{std::string(text)};
  feature.AbilityKind = abilityKind;
  feature.Category = category;
  Features.Add(feature);
}

void race_data::AddName(std::string_view pattern, int gender) {
  NamingConventionData entry;
  entry.Set(pattern, gender);
  Names.Items.push_back(std::move(entry));
}

std::string race_data::RandomName(int gender) const {
  int count = 0;
  // Counting the gender's patterns first keeps the roll within them. With three female patterns, a
  // roll of 2 asks GetNthOfKind for position 1, the second female pattern.
  for (const auto& entry : Names.Items)
    if (entry.Gender == gender) ++count;
  if (count == 0) return std::string(kDefaultNamePattern);
  const NamingConventionData* picked = Names.GetNthOfKind(RollDice(1, count) - 1, gender);
  return picked ? picked->Pattern : std::string(kDefaultNamePattern);
}

bool race_data::IsUndead() const { return Features.FindByName("Undead") >= 0; }

int race_data::RollHeight(bool female) const {
  // A zero base height of either gender, or zero height dice, counts as missing data. A male base
  // of 60 with 3d6 rolling 10 gives 70.
  if (MaleBaseHeight == 0 || HeightDice == 0 || FemaleBaseHeight == 0) return -1;
  const std::int64_t r = RollDice(HeightDice, HeightSides);
  return ClampToInt(r + (female ? FemaleBaseHeight : MaleBaseHeight));
}

int race_data::RollWeightForHeight(bool female, int height) const {
  // A zero female base weight is not a reason to refuse: only the male data is tested.
  if (MaleBaseWeight == 0 || WeightDice == 0) return -1;
  // A height of 70 against a male base height of 60 gives 10. With 3d6 rolling 9, the weight is 10
  // × 9 + 60 = 150. A height at or below the base gives 0, and so only the base weight.
  const std::int64_t above = std::max<std::int64_t>(
      static_cast<std::int64_t>(height) - (female ? FemaleBaseHeight : MaleBaseHeight), 0);
  const std::int64_t r = RollDice(WeightDice, WeightSides);
  return ClampToInt(above * r + (female ? FemaleBaseWeight : MaleBaseWeight));
}

int race_data::RollStartingAge(int group) const {
  // Groups outside 0 to 2 return 0 instead of indexing past AgeDice and AgeSides.
  if (group < 0 || group >= kAgeGroups) return 0;
  const auto g = static_cast<std::size_t>(group);
  // A set of dice without dropping the lowest is the plain sum of the dice.
  return ClampToInt(static_cast<std::int64_t>(RollDice(AgeDice[g], AgeSides[g])) + BaseAge);
}

race_data& race_data::SizeFromModifier() {
  // Each power-of-two modifier maps to one size code. Here +1 maps to 3 and -1 maps to 5; a
  // modifier of 0, or any value not listed, falls to kMediumSize.
  switch (SizeMod) {
    case 8: Size = 0; break;
    case 4: Size = 1; break;
    case 2: Size = 2; break;
    case 1: Size = 3; break;
    case -1: Size = 5; break;
    case -2: Size = 6; break;
    case -4: Size = 7; break;
    case -8: Size = 8; break;
    default: Size = kMediumSize; break;
  }
  return *this;
}

int race_data::UpdateSizeModifier() {
  // Unlike the general size table, a Colossal+ race keeps the Colossal modifier.
  if (Size >= 0 && Size <= 8) SizeMod = kSizeModifiers[static_cast<std::size_t>(Size)];
  else if (Size == 9) SizeMod = -8;
  // Size codes outside 0 to 9, such as -1 for not given, leave SizeMod as it was.
  return SizeMod;
}

const RGCreatureType* race_data::CreatureTypeRecord() const {
  // Returns null when no configuration is loaded; otherwise the configuration's list decides what
  // a position outside it gives.
  return gConfigData ? gConfigData->CreatureTypes.At(CreatureType) : nullptr;
}

int race_data::SkillModTotal(std::string_view skillName) const {
  std::int64_t total = 0;
  for (const RGAffect& affect : Affects)
    if (affect.Type == kAffectSkillMod && platform::EqualsNoCase(affect.Name, skillName)) total += affect.Value;
  return ClampToInt(total);
}

int race_data::StatAdjustment(int ability) const {
  if (ability < 0 || ability >= kMaxAbilities) return 0;
  return StatAdjustments[static_cast<std::size_t>(ability)];
}

void race_data::WriteRtfDescription(std::ostream& out) const {
  out << "\\b " << RtfEscape(Name) << " \\b0\\par" << '\n';

  bool any = false;
  // Only nonzero adjustments print, separated by commas: +2 prints as " +2", and -2 as " -2", with
  // the minus coming from the number itself. gConfigData is read here only when
  // ConfiguredAbilities is above 0, which needs it non-null.
  for (int i = 0; i < ConfiguredAbilities(); ++i) {
    const int a = StatAdjustments[static_cast<std::size_t>(i)];
    if (a == 0) continue;
    if (any) out << ", ";
    out << RtfEscape(gConfigData->StatNames[static_cast<std::size_t>(i)]) << (a > 0 ? " +" : " ") << a;
    any = true;
  }
  // The adjustment line and its paragraph break appear only when some adjustment is nonzero.
  if (any) out << " \\par" << '\n';

  // A size code outside kSizeWords, such as -1, prints no word, but the space and the creature
  // type still print.
  if (Size >= 0 && Size < static_cast<int>(kSizeWords.size())) out << kSizeWords[static_cast<std::size_t>(Size)];
  out << ' ';
  if (const RGCreatureType* type = CreatureTypeRecord()) out << RtfEscape(type->name);
  out << " \\par" << '\n';

  // The article goes by the first letter alone and counts Y as a vowel: "Elf" gives "An Elf".
  const bool vowel = !Name.empty() && std::string_view("aeiouyAEIOUY").find(Name.front()) != std::string_view::npos;
  out << (vowel ? "An" : "A") << ' ' << RtfEscape(Name) << " has a base speed of " << Speed << " ft. \\par" << '\n';

  for (const RGClassFeature& feature : Features) out << RtfEscape(feature.Name) << " \\par" << '\n';

  out << "Automatic Languages: ";
  bool anyLanguage = false;
  // Automatic languages come from the race's bonus-language affects, not from Languages, which
  // lists the bonus languages a member may learn.
  for (const RGAffect& affect : Affects) {
    if (affect.Type != kAffectBonusLanguage) continue;
    if (anyLanguage) out << ", ";
    out << RtfEscape(affect.Name);
    anyLanguage = true;
  }
  out << (anyLanguage ? ". \\par" : "None. \\par") << '\n';

  out << "Bonus Languages: ";
  for (std::size_t i = 0; i < Languages.Items.size(); ++i) {
    if (i > 0) out << ", ";
    out << RtfEscape(Languages.Items[i]) << ' ';
  }
  out << (Languages.Empty() ? "Any. \\par" : ". \\par") << '\n';

  out << "Favored Class: " << RtfEscape(FavoredClass) << " \\par" << '\n';

  if (HasNames()) {
    const char* lines[] = {"Sample Male Names: ", "Sample Female Names: "};
    for (int gender = 0; gender < 2; ++gender) {
      out << lines[gender];
      // Each sample is a fresh random pattern expanded on the spot, so samples may repeat and may
      // differ between calls.
      for (int i = 0; i < kSampleNames; ++i) {
        if (i > 0) out << ", ";
        out << RtfEscape(ExpandNamePattern(RandomName(gender)));
      }
      out << ". \\par" << '\n';
    }
  }

  if (!Notes.Empty()) {
    // The notes walk keeps work marks on the notes it prints: it runs on a copy.
    RGDungeonNotes notes = Notes;
    notes.WriteRtf(out, "", false, 0);
  }
  out << " \\par" << '\n';
}

bool race_data::ExportRtfDescription(const std::filesystem::path& path) const {
  // The whole document is built in memory and handed to SaveRtfDocument in one piece; its result
  // is returned.
  std::ostringstream rtf;
  WriteRtfHeader(rtf);
  WriteRtfDescription(rtf);
  WriteRtfTrailer(rtf);
  return SaveRtfDocument(path, rtf.str());
}
