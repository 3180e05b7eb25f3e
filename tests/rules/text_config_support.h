/*
 * Gives the text configuration tests a path to the hand-written full fixture, a way to capture
 * what a writer callable puts into a stream, and a field-by-field comparison of two loaded
 * configurations. ExpectSameRules walks skills, classes, races, objects and feats by index, so
 * both configurations must hold their records in the same order. It then compares the top-level
 * lists, settings and section counts, and finally the written text of the note sections. Count
 * mismatches use ASSERT, so the index loops never run past the shorter list.
 */
#pragma once
// Helpers of the text configuration tests: the hand-written fixture and a
// record-by-record comparison of two configurations.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"

// The hand-written configuration that touches every section.
inline std::string FullConfigPath() { return TestDataPath("text_config/full_config.vmc").string(); }

// The text one record writes.
template <class Write>
std::string TextOf(Write write) {
  // Write is any callable taking a std::ostream&, so a record's own writer can be compared as
  // text.
  std::ostringstream out;
  write(out);
  return out.str();
}

// Every rule list of the two configurations holds the same records.
inline void ExpectSameRules(const TConfigData& a, const TConfigData& b) {
  // ASSERT_EQ returns from this helper on a count mismatch, which keeps the loop from indexing
  // past the shorter list; the later sections are then not compared at all.
  ASSERT_EQ(a.SkillCount(), b.SkillCount());
  for (int i = 0; i < a.SkillCount(); ++i) {
    const RGSkillClass& x = a.Skills[static_cast<std::size_t>(i)];
    const RGSkillClass& y = b.Skills[static_cast<std::size_t>(i)];
    EXPECT_EQ(x.GetDisplayName(), y.GetDisplayName());
    EXPECT_EQ(x.KeyAbility, y.KeyAbility);
    EXPECT_EQ(x.Untrained, y.Untrained);
    EXPECT_EQ(x.HasSubSkills, y.HasSubSkills);
    EXPECT_EQ(x.PointType, y.PointType);
    EXPECT_EQ(x.Synergies, y.Synergies);
    EXPECT_EQ(x.Requirements, y.Requirements);
    EXPECT_EQ(x.Affects.Items, y.Affects.Items);
    // Notes are compared only by how many there are, so two skills with different note texts still
    // match.
    EXPECT_EQ(x.Notes.Count(), y.Notes.Count());
  }
  ASSERT_EQ(a.ClassCount(), b.ClassCount());
  for (int i = 0; i < a.ClassCount(); ++i) {
    // ClassAt is dereferenced directly; the loop keeps i below ClassCount, which both sides share
    // after the assertion.
    const class_data& x = *a.ClassAt(i);
    const class_data& y = *b.ClassAt(i);
    EXPECT_EQ(x.Name, y.Name);
    EXPECT_EQ(x.Abbreviation, y.Abbreviation);
    EXPECT_EQ(x.Kind, y.Kind);
    EXPECT_EQ(x.SpellKind, y.SpellKind);
    EXPECT_EQ(x.SpellStat, y.SpellStat);
    EXPECT_EQ(x.MaxLevel, y.MaxLevel);
    EXPECT_EQ(x.HitDie, y.HitDie);
    EXPECT_EQ(x.StartFeat, y.StartFeat);
    EXPECT_EQ(x.Progressions, y.Progressions);
    EXPECT_EQ(x.SpellsPerDayTable, y.SpellsPerDayTable);
    EXPECT_EQ(x.Spells, y.Spells);
    EXPECT_EQ(x.ClassSkills, y.ClassSkills);
    EXPECT_EQ(x.FreeFeats, y.FreeFeats);
    EXPECT_EQ(x.Weapons, y.Weapons);
    EXPECT_EQ(x.WeaponChoices, y.WeaponChoices);
    EXPECT_EQ(x.Languages, y.Languages);
    EXPECT_EQ(x.BonusFeats, y.BonusFeats);
    EXPECT_EQ(x.Requirements, y.Requirements);
    EXPECT_EQ(x.PointMethods, y.PointMethods);
    // Features of classes, and of races below, are compared only by count, not by content.
    EXPECT_EQ(x.Features.Count(), y.Features.Count());
  }
  ASSERT_EQ(a.RaceCount(), b.RaceCount());
  for (int i = 0; i < a.RaceCount(); ++i) {
    const race_data& x = *a.RaceAt(i);
    const race_data& y = *b.RaceAt(i);
    EXPECT_EQ(x.Name, y.Name);
    EXPECT_EQ(x.FavoredClass, y.FavoredClass);
    EXPECT_EQ(x.StatAdjustments, y.StatAdjustments);
    EXPECT_EQ(x.Size, y.Size);
    EXPECT_EQ(x.Speed, y.Speed);
    EXPECT_EQ(x.CreatureType, y.CreatureType);
    EXPECT_EQ(x.CommonTongue, y.CommonTongue);
    EXPECT_EQ(x.BonusFeats, y.BonusFeats);
    EXPECT_EQ(x.AgeDice, y.AgeDice);
    EXPECT_EQ(x.Languages, y.Languages);
    EXPECT_EQ(x.Names, y.Names);
    EXPECT_EQ(x.Weapons, y.Weapons);
    EXPECT_EQ(x.PointMethods, y.PointMethods);
    EXPECT_EQ(x.Features.Count(), y.Features.Count());
  }
  ASSERT_EQ(a.ObjectCount(), b.ObjectCount());
  for (int i = 0; i < a.ObjectCount(); ++i) {
    const Obj_Data& x = *a.ObjectAt(i);
    const Obj_Data& y = *b.ObjectAt(i);
    EXPECT_EQ(x.Name, y.Name);
    EXPECT_EQ(x.Cost, y.Cost);
    EXPECT_EQ(x.Weight, y.Weight);
    EXPECT_EQ(x.Kind, y.Kind);
    // Only the first ValueCount values are compared, so entries beyond that count may differ.
    EXPECT_EQ(x.ValueCount, y.ValueCount);
    for (int v = 0; v < x.ValueCount; ++v)
      EXPECT_EQ(x.Values[static_cast<std::size_t>(v)], y.Values[static_cast<std::size_t>(v)]);
    EXPECT_EQ(x.Size, y.Size);
    EXPECT_EQ(x.Icon, y.Icon);
    EXPECT_EQ(x.Category, y.Category);
    EXPECT_EQ(x.CategoryIndex, y.CategoryIndex);
    EXPECT_EQ(x.Proficiencies, y.Proficiencies);
  }
  // Feats are compared by name and category only; their other fields are not checked here.
  ASSERT_EQ(a.Feats.Count(), b.Feats.Count());
  for (int i = 0; i < a.Feats.Count(); ++i) {
    EXPECT_EQ(a.FeatAt(i)->Name, b.FeatAt(i)->Name);
    EXPECT_EQ(a.FeatAt(i)->CategoryGroup, b.FeatAt(i)->CategoryGroup);
    EXPECT_EQ(a.FeatAt(i)->CategoryIndex, b.FeatAt(i)->CategoryIndex);
  }
  EXPECT_EQ(a.StatNames, b.StatNames);
  EXPECT_EQ(a.StatAbbrevs, b.StatAbbrevs);
  EXPECT_EQ(a.SaveNames, b.SaveNames);
  EXPECT_EQ(a.SaveAbbrevs, b.SaveAbbrevs);
  EXPECT_EQ(a.SaveStats, b.SaveStats);
  EXPECT_EQ(a.AlignmentNames, b.AlignmentNames);
  EXPECT_EQ(a.AlignmentAbbrevs, b.AlignmentAbbrevs);
  EXPECT_EQ(a.Languages, b.Languages);
  EXPECT_EQ(a.FeatCategories, b.FeatCategories);
  EXPECT_EQ(a.ObjectCategories, b.ObjectCategories);
  EXPECT_EQ(a.ListGenCategories, b.ListGenCategories);
  EXPECT_EQ(a.GeneralAffects.Items, b.GeneralAffects.Items);
  EXPECT_EQ(a.CreatureTypes, b.CreatureTypes);
  EXPECT_EQ(a.ListGens.Items, b.ListGens.Items);
  EXPECT_EQ(a.CustomPoints.Items, b.CustomPoints.Items);
  EXPECT_EQ(a.PointBuyTable.Rows, b.PointBuyTable.Rows);
  EXPECT_EQ(a.PointMethods, b.PointMethods);
  EXPECT_EQ(a.SpellGroups, b.SpellGroups);
  EXPECT_EQ(a.StatModDivisor, b.StatModDivisor);
  EXPECT_EQ(a.StatModOffset, b.StatModOffset);
  EXPECT_EQ(a.GraphicalInterface, b.GraphicalInterface);
  // Coins are compared by their formatted text and by count.
  EXPECT_EQ(a.Coins.Format(false), b.Coins.Format(false));
  EXPECT_EQ(a.Coins.Count(), b.Coins.Count());
  EXPECT_EQ(a.Professions.Count(), b.Professions.Count());
  // These sections are compared only by the number of entries they hold.
  EXPECT_EQ(a.MagicTables.Count(), b.MagicTables.Count());
  EXPECT_EQ(a.EncounterTables.size(), b.EncounterTables.size());
  EXPECT_EQ(a.Domains.Count(), b.Domains.Count());
  EXPECT_EQ(a.Deities.Count(), b.Deities.Count());
  EXPECT_EQ(a.Tables.Count(), b.Tables.Count());
  EXPECT_EQ(a.Charts.Count(), b.Charts.Count());
  EXPECT_EQ(a.SpellCharts.Count(), b.SpellCharts.Count());
  // An array of pointers to members lets one loop compare seven note sections by what each writes,
  // which covers their contents and not just their counts.
  const RGDungeonNotes TConfigData::*notes[] = {
      &TConfigData::Credits, &TConfigData::GameRules,  &TConfigData::Hazards,         &TConfigData::CreatureNotes,
      &TConfigData::Tips,    &TConfigData::SpellNotes, &TConfigData::CustomStatblocks};
  for (auto member : notes)
    EXPECT_EQ(TextOf([&](std::ostream& o) { (a.*member).WriteText(o); }),
              TextOf([&](std::ostream& o) { (b.*member).WriteText(o); }));
}
