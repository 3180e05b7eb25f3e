/*
 * Tests SpellChartLookup, which reads the spell charts in the global config. It finds the level a
 * class abbreviation gets from a spell's Level cell, builds a one-line summary and an RTF entry,
 * checks group membership, searches charts, and reconciles class spell lists with chart levels.
 * Cells are matched by column header, so a row shorter than the header just lacks the later
 * fields. Unreadable level text is reported through message boxes, which the tests read back from
 * the recording UI in call order.
 */
#include "rules/spell_chart_lookup.h"

#include <gtest/gtest.h>

#include <sstream>

#include "generators/charts.h"
#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"

namespace {

// Every column gets "--" and zeros for the other AddColumn arguments. Rows are not padded to the
// column count.
RGChart MakeChart(const char* name, const std::vector<const char*>& columns,
                  const std::vector<std::vector<std::string>>& rows) {
  RGChart chart;
  chart.Name = name;
  for (const char* column : columns) chart.AddColumn(column, "--", 0, 0);
  for (const auto& cells : rows) {
    RGStrings row;
    row.Items = cells;
    chart.Rows.push_back(row);  // kept as given, short rows included
  }
  return chart;
}

// Keeps the message box texts in call order, so a test can compare the exact report sequence.
std::vector<std::string> MessageTexts(const platform::RecordingUi& ui) {
  std::vector<std::string> texts;
  for (const auto& call : ui.CallsOf("MessageBox")) texts.push_back(call.text);
  return texts;
}

}  // namespace

class SpellChartLookupTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    // Blank Page has no Level cell. Odd Levels mixes an item with no number, an oversized number
    // and a valid "Rgr 2".
    gConfigData->SpellCharts.Items.push_back(
        MakeChart("Spell Chart", {"Spell", "Group", "Level", "Range", "Duration", "Brief desc."},
                  {
                      {"Ember Burst", "Evocation [Fire]", "Sor/Wiz 3, Clr 4", "Long", "Instantaneous",
                       "A burst of embers."},
                      {"Glow", "Evocation [Light]", "Brd 0, Clr 0, Sor/Wiz 0", "Touch"},
                      {"Blank Page", "Universal"},
                      {"Odd Levels", "Divination", "Sor/Wiz, Clr 4, Drd 99999999999, Rgr 2"},
                  }));
  }

  // One lookup per test. Clearing gConfigData's charts in the middle of a test changes its later
  // answers, so it reads the config on each call.
  SpellChartLookup lookup;
};

TEST_F(SpellChartLookupTest, LevelByClassFromTheLevelCell) {
  struct Case {
    const char* classText;
    const char* spell;
    int level;
  };
  // The Level cell is split into items such as "Sor/Wiz 3", and each name around a slash matches
  // on its own. Class and spell names are compared ignoring case but in full, so "Cl" does not
  // match "Clr".
  const Case cases[] = {
      {"Sor", "Ember Burst", 3}, {"Wiz", "Ember Burst", 3}, {"Clr", "Ember Burst", 4},
      {"clr", "ember burst", 4}, {"Brd", "Ember Burst", -1}, {"", "Ember Burst", -1},
      {"Cl", "Ember Burst", -1}, {"Brd", "Glow", 0},         {"Wiz", "Glow", 0},
      {"Clr", "Unknown", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(lookup.GetSpellLevel(c.classText, c.spell), c.level) << c.classText;
  EXPECT_TRUE(MessageTexts(ui).empty());

  gConfigData->SpellCharts.Clear();
  EXPECT_EQ(lookup.GetSpellLevel("Clr", "Ember Burst"), -1);
}

TEST_F(SpellChartLookupTest, LevelItemsWithoutANumberAreReported) {
  // "Sor/Wiz" has no number and "Drd 99999999999" is out of range. Both are reported in cell
  // order, and the scan still reaches "Rgr 2".
  EXPECT_EQ(lookup.GetSpellLevel("Rgr", "Odd Levels"), 2);
  EXPECT_EQ(MessageTexts(ui), (std::vector<std::string>{"No level string found in Odd Levels",
                                                         "No appropriate level in Odd Levels: Drd"}));
  ui.Reset();
  // A row with no Level cell gives one report and -1.
  EXPECT_EQ(lookup.GetSpellLevel("Clr", "Blank Page"), -1);
  EXPECT_EQ(MessageTexts(ui), (std::vector<std::string>{"No level string found in Blank Page"}));
}

TEST_F(SpellChartLookupTest, SummaryNamesRangeDurationAndBrief) {
  // On a miss the output becomes the requested name. When there are no charts it stays "old". Glow
  // lacks Duration and brief cells, which leaves "D:  ()".
  std::string out = "old";
  EXPECT_TRUE(lookup.GetSpellSummary(out, "ember burst"));
  EXPECT_EQ(out, "ember burst R: Long D: Instantaneous (A burst of embers.)");
  EXPECT_TRUE(lookup.GetSpellSummary(out, "Glow"));
  EXPECT_EQ(out, "Glow R: Touch D:  ()");
  EXPECT_FALSE(lookup.GetSpellSummary(out, "Unknown"));
  EXPECT_EQ(out, "Unknown");

  gConfigData->SpellCharts.Clear();
  out = "old";
  EXPECT_FALSE(lookup.GetSpellSummary(out, "Glow"));
  EXPECT_EQ(out, "old");
}

TEST_F(SpellChartLookupTest, SpellRtfWritesTheColumnsTheChartHas) {
  std::ostringstream out;
  EXPECT_TRUE(lookup.WriteSpellRtf(out, "Ember Burst"));
  EXPECT_EQ(out.str(),
            "\\b Ember Burst \\b0 \n"
            " \\i Evocation [Fire] \\i0 \n"
            "; Rng: Long\n"
            "; Dur: Instantaneous\n"
            " \\par\\i A burst of embers. \\i0\n"
            " \\par\\par \n");

  std::ostringstream none;
  // A spell that is not found writes nothing to the stream.
  EXPECT_FALSE(lookup.WriteSpellRtf(none, "Unknown"));
  EXPECT_EQ(none.str(), "");

  // With more columns, the entry adds the target in parentheses, save, SR and Source. The missing
  // brief cell still writes empty italics.
  gConfigData->SpellCharts[0] = MakeChart(
      "Spell Chart",
      {"Spell", "Group", "Level", "Range", "Target/Effect", "Duration", "Saving Throw", "Spell Resistance",
       "Source", "Brief desc."},
      {{"Glow", "Evocation", "Clr 0", "Touch", "Object", "10 min./level", "None", "No"}});
  std::ostringstream full;
  EXPECT_TRUE(lookup.WriteSpellRtf(full, "Glow"));
  EXPECT_EQ(full.str(),
            "\\b Glow \\b0 \n \\i Evocation \\i0 \n; Rng: Touch\n (Object)\n; Dur: 10 min./level\n"
            "; Sv: None\n; SR: No\n; Source: \n \\par\\i  \\i0\n \\par\\par \n");
}

// A spell name or cell holding braces, a backslash or letters beyond ASCII is
// plain text: the written entry stays one balanced part of the document.
TEST_F(SpellChartLookupTest, SpellRtfEscapesTheNameAndTheCells) {
  // Braces and the backslash are escaped, and the non-ASCII letter in the Range cell becomes the
  // single \' escape shown below.
  gConfigData->SpellCharts[0] = MakeChart("Spell Chart", {"Spell", "Group", "Range"},
                                          {{"Ward {of} C:\\Keep", "Abjuration}", "Clos\xC3\xA9"}});
  std::ostringstream out;
  ASSERT_TRUE(lookup.WriteSpellRtf(out, "Ward {of} C:\\Keep"));
  EXPECT_EQ(out.str(),
            "\\b Ward \\{of\\} C:\\\\Keep \\b0 \n"
            " \\i Abjuration\\} \\i0 \n"
            "; Rng: Clos\\'e9\n"
            " \\par\\par \n");
}

TEST_F(SpellChartLookupTest, GroupMembership) {
  // The group text is compared ignoring case against the Group cell, so "fire" matches "Evocation
  // [Fire]". Empty text matches any spell that is found.
  EXPECT_TRUE(lookup.IsSpellInGroup("Ember Burst", "fire"));
  EXPECT_TRUE(lookup.IsSpellInGroup("Ember Burst", ""));
  EXPECT_FALSE(lookup.IsSpellInGroup("Ember Burst", "Light"));
  EXPECT_FALSE(lookup.IsSpellInGroup("Unknown", ""));

  // Without a Group column every check fails, even for empty group text.
  gConfigData->SpellCharts[0].RemoveColumn(1);  // no "Group" column
  EXPECT_FALSE(lookup.IsSpellInGroup("Ember Burst", ""));
}

TEST_F(SpellChartLookupTest, ChartsListingSpells) {
  gConfigData->SpellCharts.Items.push_back(MakeChart("Domain Spells", {"Spell"}, {{"Glow"}, {}, {"Ward"}}));

  RGStrings names{"stale"};
  // The chart name is matched ignoring case. The list is replaced, so "stale" is gone, including
  // the blank name from the empty row. On a miss the list is left as it was.
  EXPECT_TRUE(lookup.ListSpellNames(names, "domain spells"));
  EXPECT_EQ(names.Items, (std::vector<std::string>{"Glow", "", "Ward"}));
  EXPECT_FALSE(lookup.ListSpellNames(names, "Missing"));
  EXPECT_EQ(names.Count(), 3);

  EXPECT_EQ(lookup.FindSpellChart("Domain Spells"), &gConfigData->SpellCharts[1]);
  EXPECT_EQ(lookup.FindSpellChart(""), nullptr);
  // Glow is in both charts, and the first chart holding the name wins.
  EXPECT_EQ(lookup.FindChartWithSpell("Glow"), &gConfigData->SpellCharts[0]);
  EXPECT_EQ(lookup.FindChartWithSpell("Ward"), &gConfigData->SpellCharts[1]);
  EXPECT_EQ(lookup.FindChartWithSpell("Nothing"), nullptr);
}

TEST_F(SpellChartLookupTest, ClassListsFollowTheChartLevels) {
  class_data wizard("Wizard", "Wiz");
  wizard.Spells.AddSpell("Glow", 1);
  wizard.Spells.AddSpell("Forgotten", 2);
  // The abbreviations Wiz, Sor and Clr are what the Level cells name. Spells found in a chart are
  // appended after a class's existing entries.
  gConfigData->Classes = {wizard, class_data("Sorcerer", "Sor"), class_data("Cleric", "Clr")};
  auto levels = [](int classIndex) {
    std::vector<std::pair<std::string, int>> out;
    for (const ClassSpellInfo& entry : gConfigData->Classes[static_cast<std::size_t>(classIndex)].Spells)
      out.emplace_back(entry.SpellName, entry.Level);
    return out;
  };
  using Levels = std::vector<std::pair<std::string, int>>;

  // Without the flag, Glow is corrected from 1 to 0 with a report, Forgotten keeps level 2 and
  // chart spells are appended. The reports here say "number string" where GetSpellLevel says
  // "level string".
  lookup.ReconcileSpellLevels(false);
  EXPECT_EQ(levels(0), (Levels{{"Glow", 0}, {"Forgotten", 2}, {"Ember Burst", 3}}));
  EXPECT_EQ(levels(1), (Levels{{"Ember Burst", 3}, {"Glow", 0}}));
  EXPECT_EQ(levels(2), (Levels{{"Ember Burst", 4}, {"Glow", 0}, {"Odd Levels", 4}}));
  EXPECT_EQ(MessageTexts(ui), (std::vector<std::string>{
                                  "Wiz spell Glow changed from level 1 to 0",
                                  "No number string found in Blank Page",
                                  "No number string found in Odd Levels",
                                  "No appropriate level in Odd Levels: Drd",
                              }));
  EXPECT_FALSE(gConfigData->Changed);

  // With the flag, spells the chart does not describe leave the lists.
  ui.Reset();
  // The flag drops Forgotten, which no chart describes, and sets Changed. The unreadable level
  // items are reported again.
  lookup.ReconcileSpellLevels(true);
  EXPECT_EQ(levels(0), (Levels{{"Glow", 0}, {"Ember Burst", 3}}));
  EXPECT_EQ(levels(2).size(), 3U);
  EXPECT_TRUE(gConfigData->Changed);
  EXPECT_EQ(MessageTexts(ui).size(), 3U);  // only the unreadable level items

  // Full class names are accepted; an unknown class is left alone.
  lookup.SetClassSpellLevel("Bolt", "wizard", 2);
  lookup.SetClassSpellLevel("Bolt", "Bard", 2);
  EXPECT_EQ(levels(0).back(), (std::pair<std::string, int>{"Bolt", 2}));

  // With no charts, even the flag run removes nothing: Wizard keeps Glow, Ember Burst and Bolt.
  gConfigData->SpellCharts.Clear();
  lookup.ReconcileSpellLevels(true);
  EXPECT_EQ(levels(0).size(), 3U);
}
