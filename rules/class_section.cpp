// The class section of the text configuration file, with its tables of spells
// per day and of the per-level progression.
#include <algorithm>
#include <string>

#include "platform/tagged_writer.h"
#include "rules/config_data.h"
#include "rules/definition_sections.h"
#include "rules/text_utils.h"

namespace {

// Columns of a progression table: base attack and up to seven saves.
constexpr int kMostProgressionColumns = 8;

// A prestige class without a maximum level stops at this one.
constexpr int kDefaultPrestigeMaxLevel = 10;

// Pairs a class's SpellKind number with the tag that marks it in the file; WriteClass writes the
// tag, and the fallback branch of ReadClassRecord maps it back.
struct SpellKindTag {
  int kind;
  const char* tag;
};
constexpr SpellKindTag kSpellKindTags[] = {
    {1, "<arcane spells>"}, {2, "<divine spells>"}, {3, "<arcane spells learned>"}, {4, "<previous spellcasting>"}};

}  // namespace

// Writes name and abbreviation lines, then one numbers row whose twelve values must keep the order
// ReadClassHead reads them in, then the tagged blocks and the closing "<\class>" line.
void TConfigData::WriteClass(std::ostream& out, const class_data& data) const {
  platform::WriteLine(out, "<class>");
  platform::WriteLine(out, data.Name);
  platform::WriteLine(out, data.Abbreviation);
  // StartFeat is written as 1 or 0.
  platform::WriteNumberRow(out, {data.AgeGroup, data.SkillPoints, data.HitDie, data.MoneyDice, data.MoneySides,
                                 data.MoneyMultiplier, data.SaveCodes[0], data.SaveCodes[1], data.SaveCodes[2],
                                 data.BaseAttackCode, data.StartFeat ? 1 : 0, data.FeatLevel});
  platform::WriteLine(out, "<class skills>");
  data.ClassSkills.WriteText(out);
  data.Features.Write(out);
  platform::WriteLine(out, "<feats>");
  data.FreeFeats.WriteText(out);
  platform::WriteLine(out, "<weapons>");
  data.Weapons.WriteText(out);
  platform::WriteLine(out, "<weapon choice>");
  data.WeaponChoices.WriteText(out);
  platform::WriteLine(out, "<languages>");
  data.Languages.Write(out);
  platform::WriteLine(out, "<bonus feats>");
  data.BonusFeats.Write(out);
  platform::WriteLine(out, "<spell list>");
  data.Spells.WriteText(out);
  // Writes the "<spells per day>" and "<level progression>" tables together.
  WriteSpellsPerDay(data, out);
  if (data.Kind == 1) platform::WriteLine(out, "<NPC Class>");
  if (data.Kind == 2) platform::WriteLine(out, "<Prestige Class>");
  // Each kind has its own number, so at most one tag is written; a SpellKind outside 1..4 writes
  // none.
  for (const SpellKindTag& kind : kSpellKindTags)
    if (data.SpellKind == kind.kind) platform::WriteLine(out, kind.tag);
  // A spell stat is written only when it isn't a none text; on reading, a missing stat is filled
  // from the spell kind instead.
  if (!IsNoneText(data.SpellStat)) {
    platform::WriteLine(out, "<spell stat>");
    platform::WriteLine(out, data.SpellStat);
  }
  // A MaxLevel of 0 is left out; when such a prestige class is read back it gets
  // kDefaultPrestigeMaxLevel.
  if (data.MaxLevel > 0) {
    platform::WriteLine(out, "<max class level>");
    WriteNumberLine(out, data.MaxLevel);
  }
  data.Requirements.Write(out);
  data.Notes.WriteText(out);
  platform::WriteLine(out, "<\\class>");
}

// The spells table has kSpellLevels rows of kClassLevels numbers, each number followed by a blank.
void TConfigData::WriteSpellsPerDay(const class_data& data, std::ostream& out) const {
  platform::WriteLine(out, "<spells per day>");
  for (int spellLevel = 0; spellLevel < kSpellLevels; ++spellLevel) {
    for (int level = 0; level < kClassLevels; ++level) out << data.SpellsPerDay(spellLevel, level) << ' ';
    out << '\n';
  }
  platform::WriteLine(out, "<\\spells per day>");

  // Uses one base attack column plus one per save name, three saves when none are named, and at
  // most kMostProgressionColumns: 3 saves give 4 columns, 9 saves give 8.
  const int saves = SaveNames.Empty() ? 3 : SaveNames.Count();
  const int columns = std::min(saves + 1, kMostProgressionColumns);
  platform::WriteLine(out, "<level progression>");
  // The row and column counts lead the table, so ReadLevelProgression can read a table whose size
  // differs from the class's.
  platform::WriteNumberRow(out, {kClassLevels, columns});
  for (int level = 0; level < kClassLevels; ++level) {
    for (int column = 0; column < columns; ++column) out << data.ProgressionAt(level, column) << ' ';
    out << '\n';
  }
  platform::WriteLine(out, "<\\level progression>");
}

// Before each row it peeks one line: the end tag ends a short table there, having already been
// consumed; any other line is rewound with Seek and read as numbers.
void TConfigData::ReadSpellsPerDay(class_data& data, platform::TaggedReader& in) const {
  std::string_view line;
  for (int spellLevel = 0; spellLevel < kSpellLevels; ++spellLevel) {
    const std::size_t rowStart = in.Tell();
    in.ReadLineView(line, kShortLineBuffer);
    if (IsExactTag(line, "<\\spells per day>")) return;
    in.Seek(rowStart);
    for (int level = 0; level < kClassLevels; ++level) {
      int value = in.ReadInt();
      // A failed number ends the read at once; the values of that row already set stay, and the
      // remaining rows keep their old values.
      if (in.Failed()) return;
      data.SetSpellsPerDay(spellLevel, level, value);
    }
    in.EndNumberLine();
  }
  // After kSpellLevels rows, one more line is passed over; in a table of the written size that
  // line is the closing tag.
  in.SkipLine();
}

void TConfigData::ReadLevelProgression(class_data& data, platform::TaggedReader& in) const {
  const int levels = in.ReadInt();
  const int columns = in.ReadInt();
  in.EndNumberLine();
  // A table larger than the class's is read whole and its surplus dropped; every
  // row then takes at least one number, so damaged counts end with the data.
  if (columns > 0) {
    for (int level = 0; level < levels && !in.Failed(); ++level) {
      for (int column = 0; column < columns && !in.Failed(); ++column) {
        int value = in.ReadInt();
        // Values outside the class's table (beyond kClassLevels rows, kMostProgressionColumns or
        // ProgressionRowCount columns) are still read so the reader stays in step, but they are
        // thrown away.
        if (!in.Failed() && level < kClassLevels && column < kMostProgressionColumns &&
            column < data.ProgressionRowCount())
          data.Progressions[static_cast<std::size_t>(column)][static_cast<std::size_t>(level)] = value;
      }
      in.EndNumberLine();
    }
  }
  in.SkipLine();
}

void TConfigData::ReadClassHead(platform::TaggedReader& in, class_data& data) const {
  data.Name = ReadFieldLine(in, kDefinitionNameBuffer, class_data::kNameWidth);
  data.Abbreviation = ReadFieldLine(in, kDefinitionNameBuffer, class_data::kAbbreviationWidth);
  // A record cut short keeps its defaults for the numbers it lacks.
  for (int* field : {&data.AgeGroup, &data.SkillPoints, &data.HitDie, &data.MoneyDice, &data.MoneySides,
                     &data.MoneyMultiplier})
    platform::ReadIntInto(in, *field);
  // These reads must follow the order of WriteClass's numbers row: three save codes, the base
  // attack code, StartFeat, FeatLevel.
  for (int& code : data.SaveCodes) platform::ReadIntInto(in, code);
  platform::ReadIntInto(in, data.BaseAttackCode);
  platform::ReadIntInto(in, data.StartFeat);
  platform::ReadIntInto(in, data.FeatLevel);
  in.EndNumberLine();
  // A code of 0 or more on the base attack or on any save asks for ApplyProgressionCodes. This
  // runs before the tagged blocks, so a "<level progression>" table in the record is read after
  // the codes are applied.
  const bool anyCode = data.BaseAttackCode >= 0 ||
                       std::any_of(data.SaveCodes.begin(), data.SaveCodes.end(), [](int c) { return c >= 0; });
  if (anyCode) data.ApplyProgressionCodes();
}

// Reads into a local record and appends it only if FindClass finds no class of that name, so a
// duplicate name keeps the first class.
void TConfigData::ReadClass(platform::TaggedReader& in) {
  class_data data;
  ReadClassRecord(in, data);
  if (FindClass(data.Name, false) < 0) Classes.push_back(std::move(data));
}

// The new record is the last element while names.Find is given its position; a result of 0 or more
// drops it again.
void TConfigData::ReadClass(platform::TaggedReader& in, RecordNameIndex& names) {
  // Read where a new class is kept (a class record is large).
  class_data& data = Classes.emplace_back();
  ReadClassRecord(in, data);
  if (names.Find(Classes, data.Name, Classes.size() - 1) >= 0) Classes.pop_back();
}

// Reads the head, then tagged blocks until "<\class>" or a line EndsDefinitionSection accepts;
// that ending line is consumed here.
void TConfigData::ReadClassRecord(platform::TaggedReader& in, class_data& data) {
  ReadClassHead(in, data);

  std::string_view line;
  while (in.ReadLineView(line, kConfigLineBuffer)) {
    if (EndsDefinitionSection(line) || IsLenientTag(line, "<\\class>")) break;
    if (IsLenientTag(line, "<weapon choice>")) {
      data.WeaponChoices.ReadText(in);
    } else if (IsLenientTag(line, "<weapons>")) {
      data.Weapons.ReadText(in);
    } else if (IsLenientTag(line, "<feats>")) {
      data.FreeFeats.ReadText(in);
    } else if (IsExactTag(line, "<class skills>")) {
      data.ClassSkills.ReadText(in);
    } else if (IsExactTag(line, "<class features>")) {
      data.Features.Read(in);
    } else if (IsExactTag(line, "<features>")) {
      std::string feature;
      while (in.ReadLine(feature, kConfigLineBuffer)) {
        if (feature.empty() || IsExactTag(feature, "<\\endlist>")) break;
        data.AddFeature(feature, kAbilityNone, kSpecialQuality);
      }
    } else if (IsLenientTag(line, "<languages>")) {
      ReadStringList(in, data.Languages);
    } else if (IsLenientTag(line, "<bonus feats>")) {
      ReadStringList(in, data.BonusFeats);
    } else if (IsExactTag(line, "<spell stat>")) {
      in.ReadLine(data.SpellStat, kConfigLineBuffer);
      // An empty stat line is stored as "None".
      if (data.SpellStat.empty()) data.SpellStat = "None";
    } else if (IsExactTag(line, "<notes>")) {
      data.Notes.ReadText(in);
    } else if (IsLenientTag(line, "<spells per day>")) {
      ReadSpellsPerDay(data, in);
    } else if (IsExactTag(line, "<level progression>")) {
      ReadLevelProgression(data, in);
    } else if (IsLenientTag(line, "<spell list>")) {
      data.Spells.ReadText(in);
    } else if (IsLenientTag(line, "<NPC Class>")) {
      data.Kind = 1;
    } else if (IsLenientTag(line, "<Prestige Class>")) {
      data.Kind = 2;
    } else if (IsExactTag(line, "<max class level>")) {
      data.MaxLevel = ReadNumberLine(in);
    } else if (IsExactTag(line, "<requirements>")) {
      data.Requirements.Read(in);
    } else {
      // Any other line is tried against the spell-kind tags and ignored if none matches; when
      // several appear, the last one read sets SpellKind.
      for (const SpellKindTag& kind : kSpellKindTags)
        if (IsExactTag(line, kind.tag)) data.SpellKind = kind.kind;
    }
  }

  // A prestige class read without a maximum level stops at kDefaultPrestigeMaxLevel.
  if (data.Kind == 2 && data.MaxLevel == 0) data.MaxLevel = kDefaultPrestigeMaxLevel;
  // Only a stat still none is filled: kind 1 gets Intelligence, 2 Wisdom, 3 Charisma; kind 4 and
  // other kinds keep it as read.
  if (IsNoneText(data.SpellStat)) {
    if (data.SpellKind == 1) data.SpellStat = "Intelligence";
    if (data.SpellKind == 2) data.SpellStat = "Wisdom";
    if (data.SpellKind == 3) data.SpellStat = "Charisma";
  }
}
