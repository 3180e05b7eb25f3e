// The race section of the text configuration file.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

#include "platform/tagged_writer.h"
#include "rules/config_data.h"
#include "rules/definition_sections.h"
#include "rules/text_utils.h"

namespace {

// The favoured class and the vision are fields of their own width; the free
// language line is read with a buffer of 60.
constexpr std::size_t kFreeLanguageBuffer = 60;

bool LineStartsWithDigit(std::string_view line) {
  // The cast keeps std::isdigit defined for chars with the high bit set.
  return !line.empty() && std::isdigit(static_cast<unsigned char>(line.front()));
}

}  // namespace

// Writes the record in the order ReadRaceHead and ReadRaceRecord read it. First come the name, the
// ability count, the favoured class and one line of numbers; tagged sections follow. The count is
// capped at kMaxAbilities, so at most that many adjustments are written.
void TConfigData::WriteRace(std::ostream& out, const race_data& race) const {
  const int abilities = std::min(StatNames.Count(), kMaxAbilities);
  platform::WriteLine(out, "<race>");
  platform::WriteLine(out, race.Name);
  WriteNumberLine(out, abilities);
  platform::WriteLine(out, race.FavoredClass);
  // These eight numbers go in the same order as the field list in ReadRaceHead; changing one order
  // means changing the other.
  out << race.MaleBaseHeight << ' ' << race.FemaleBaseHeight << ' ' << race.MaleBaseWeight << ' '
      << race.FemaleBaseWeight << ' ' << race.HeightDice << ' ' << race.HeightSides << ' ' << race.WeightDice << ' '
      << race.WeightSides << ' ';
  for (int i = 0; i < abilities; ++i) out << race.StatAdjustment(i) << ' ';
  out << race.BaseAge << ' ';
  for (int group = 0; group < kAgeGroups; ++group) out << race.AgeDice[group] << ' ' << race.AgeSides[group] << ' ';
  out << '\n';
  platform::WriteLine(out, "<vision>");
  platform::WriteLine(out, race.Vision);
  platform::WriteLine(out, "<weapon choice>");
  race.WeaponChoices.WriteText(out);
  platform::WriteLine(out, "<weapons>");
  race.Weapons.WriteText(out);
  platform::WriteLine(out, "<languages>");
  race.Languages.Write(out);
  race.Features.Write(out);
  platform::WriteLine(out, "<free language>");
  platform::WriteLine(out, race.FreeLanguage);
  if (race.CommonTongue) platform::WriteLine(out, "<common tongue>");
  // Only a modifier of 1 is written. A race with any other modifier reads back with SizeMod 0, and
  // so with the default size.
  if (race.SizeMod == 1) platform::WriteLine(out, "<small size>");
  platform::WriteLine(out, "<movement>");
  WriteNumberLine(out, race.Speed);
  platform::WriteLine(out, "<frequency>");
  WriteNumberLine(out, race.Frequency);
  // Counts are written as repeated tag lines, and the reader adds one for each tag it meets.
  for (int i = 0; i < race.BonusFeats; ++i) platform::WriteLine(out, "<bonus feat>");
  for (int i = 0; i < race.BonusSkillPoints; ++i) platform::WriteLine(out, "<bonus skill point>");
  if (race.HasNames()) {
    platform::WriteLine(out, "<names>");
    for (const NamingConventionData& name : race.Names.Items) {
      platform::WriteLine(out, name.Pattern);
      // Each pattern line is followed by its gender number line, the pair that the reader's names
      // loop expects.
      WriteNumberLine(out, name.Gender);
    }
    platform::WriteLine(out, "<\\names>");
  }
  race.Affects.WriteText(out);
  platform::WriteLine(out, "<type>");
  // The creature type is stored by name, not by position, so the file survives a reordered type
  // list. A position outside the list writes an empty line.
  const RGCreatureType* type = CreatureTypes.At(race.CreatureType);
  platform::WriteLine(out, type ? std::string_view(type->name) : std::string_view());
  race.Notes.WriteText(out);
  platform::WriteLine(out, "<\\race>");
}

void TConfigData::ReadRaceHead(platform::TaggedReader& in, race_data& race) const {
  // The head has no tag: it is the fixed lines that open every race record.
  race.Name = ReadFieldLine(in, kDefinitionNameBuffer, race_data::kNameWidth);
  std::string line = in.ReadLine(kConfigLineBuffer);
  int abilities = StatNames.Count();
  // The ability count line is optional. If the second line starts with a digit, it is the count,
  // clamped to 0 to kMaxAbilities, and the favoured class is the next line. For example, "25"
  // gives 20. Otherwise, the line is the favoured class, and the count is the configuration's
  // number of StatNames.
  if (LineStartsWithDigit(line)) {
    long long count = 0;
    std::from_chars(line.data(), line.data() + line.size(), count);
    abilities = static_cast<int>(std::clamp<long long>(count, 0, kMaxAbilities));
    line = in.ReadLine(kConfigLineBuffer);
  }
  race.FavoredClass = CutToField(line, race_data::kFavoredClassWidth);
  // The record keeps at most kMaxAbilities adjustments; a larger count is outside the format.
  abilities = std::clamp(abilities, 0, kMaxAbilities);

  // A record cut short keeps its defaults for the numbers it lacks.
  for (int* field : {&race.MaleBaseHeight, &race.FemaleBaseHeight, &race.MaleBaseWeight, &race.FemaleBaseWeight,
                     &race.HeightDice, &race.HeightSides, &race.WeightDice, &race.WeightSides})
    platform::ReadIntInto(in, *field);
  // Adjustments are read by position, matching the configuration's StatNames order used when
  // writing.
  for (int i = 0; i < abilities; ++i) platform::ReadIntInto(in, race.StatAdjustments[static_cast<std::size_t>(i)]);
  platform::ReadIntInto(in, race.BaseAge);
  for (int group = 0; group < kAgeGroups; ++group) {
    platform::ReadIntInto(in, race.AgeDice[static_cast<std::size_t>(group)]);
    platform::ReadIntInto(in, race.AgeSides[static_cast<std::size_t>(group)]);
  }
  in.EndNumberLine();
}

// Only the first record with a given name is kept; later records with that name are read through
// and dropped.
void TConfigData::ReadRace(platform::TaggedReader& in) {
  race_data race;
  ReadRaceRecord(in, race);
  if (FindRace(race.Name) < 0) Races.push_back(std::move(race));
}

void TConfigData::ReadRace(platform::TaggedReader& in, RecordNameIndex& names) {
  race_data race;
  ReadRaceRecord(in, race);
  // Same as the plain overload, but the name is looked up through the caller's RecordNameIndex.
  if (names.Find(Races, race.Name) < 0) Races.push_back(std::move(race));
}

void TConfigData::ReadRaceRecord(platform::TaggedReader& in, race_data& race) {
  ReadRaceHead(in, race);

  std::string_view line;
  // Reading stops at the end of the definition section or at "<\race>". Unrecognised lines are
  // skipped, so tags may appear in any order.
  while (in.ReadLineView(line, kConfigLineBuffer)) {
    if (EndsDefinitionSection(line) || IsLenientTag(line, "<\\race>")) break;
    if (IsExactTag(line, "<vision>")) {
      race.Vision = ReadFieldLine(in, kConfigLineBuffer, race_data::kVisionWidth);
    } else if (IsLenientTag(line, "<weapon choice>")) {
      race.WeaponChoices.ReadText(in);
    } else if (IsLenientTag(line, "<weapons>")) {
      race.Weapons.ReadText(in);
    } else if (IsExactTag(line, "<languages>")) {
      // The list is cleared first because a new race starts with "Any"; a list in the file
      // replaces it rather than adding to it.
      race.Languages.Clear();
      ReadStringList(in, race.Languages);
    } else if (IsLenientTag(line, "<free language>")) {
      // This line is kept as read with a 60-byte buffer and, unlike Vision, is not cut to a field
      // width.
      race.FreeLanguage = in.ReadLine(kFreeLanguageBuffer);
    } else if (IsLenientTag(line, "<common tongue>")) {
      race.CommonTongue = true;
    } else if (IsExactTag(line, "<affects>")) {
      race.Affects.ReadText(in);
    } else if (IsExactTag(line, "<type>")) {
      int type = CreatureTypes.FindByName(in.ReadLine(kConfigLineBuffer));
      race.CreatureType = type >= 0 ? type : 8;  // Humanoid
    } else if (IsExactTag(line, "<names>")) {
      std::string pattern;
      while (in.ReadLine(pattern, kConfigLineBuffer)) {
        if (EndsDefinitionSection(pattern) || IsLenientTag(pattern, "<\\names>")) break;
        // Each pattern is followed by a number line giving its gender, 0 for male and 1 for
        // female.
        race.AddName(pattern, ReadNumberLine(in));
      }
    } else if (IsExactTag(line, "<class features>")) {
      race.Features.Read(in);
    } else if (IsExactTag(line, "<features>")) {
      std::string feature;
      while (in.ReadLine(feature, kConfigLineBuffer)) {
        // This older list form ends at an empty line or "<\endlist>". Each name becomes a special
        // quality with no ability kind, and AddFeature skips duplicates.
        if (feature.empty() || IsExactTag(feature, "<\\endlist>")) break;
        race.AddFeature(feature, kAbilityNone, kSpecialQuality);
      }
    } else if (IsLenientTag(line, "<bonus feat>")) {
      ++race.BonusFeats;
    } else if (IsLenientTag(line, "<bonus skill point>")) {
      ++race.BonusSkillPoints;
    } else if (IsLenientTag(line, "<small size>")) {
      race.SizeMod = 1;
    } else if (IsExactTag(line, "<notes>")) {
      race.Notes.ReadText(in);
    } else if (IsLenientTag(line, "<movement>")) {
      race.Speed = ReadNumberLine(in);
    } else if (IsExactTag(line, "<frequency>")) {
      race.Frequency = ReadNumberLine(in);
    }
  }
  // Size follows only the modifier once every tag is read: "<small size>" gives SizeMod 1 and so
  // size code 3; without it, SizeMod 0 gives kMediumSize.
  race.SizeFromModifier();
}
