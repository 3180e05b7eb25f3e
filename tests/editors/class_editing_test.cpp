// What the class editor pages change in a class beyond storing a field.
#include "editors/bound_records.h"
#include "editors/class_editing.h"

#include <gtest/gtest.h>

#include "editors/pick_spell.h"
#include "tests/editors/class_editor_samples.h"
#include "tests/support/vellumar_test.h"

namespace {

// The fixture fills the global configuration with the class editor samples before each test.
class ClassEditingTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    FillClassEditorSamples(*gConfigData);
  }
  TConfigData& config() { return *gConfigData; }
};

TEST_F(ClassEditingTest, SpellTypesBringTheirStatistic) {
  // Of spell kinds 0 to 6, only kinds 1 to 3 bring a default statistic.
  const char* expected[] = {"None", "Intelligence", "Wisdom", "Charisma", "None", "None", "None"};
  for (int kind = 0; kind < 7; ++kind) EXPECT_STREQ(DefaultSpellStatOf(kind), expected[kind]) << kind;
}

TEST_F(ClassEditingTest, HitDiceMapToListPositions) {
  const struct {
    int die;
    int choice;
  } cases[] = {{4, 0}, {6, 1}, {8, 2}, {10, 3}, {12, 4}, {20, -1}, {0, -1}, {-4, -1}};
  for (const auto& c : cases) EXPECT_EQ(HitDieChoice(c.die), c.choice) << c.die;
  // In reverse, position 4 gives 12, and an out-of-range position such as -1 or 5 gives 8.
  EXPECT_EQ(HitDieOfChoice(4), 12);
  EXPECT_EQ(HitDieOfChoice(-1), 8);  // nothing shown stores a d8
  EXPECT_EQ(HitDieOfChoice(5), 8);
}

TEST_F(ClassEditingTest, TheStatisticIsFoundByItsBeginningAfterNone) {
  // The first entry that begins with the statistic wins, regardless of case. "Int" finds
  // Intelligence at 3 before the exact "Int" at 5, and "N" finds "None" at 0. The word "None"
  // itself and empty text give -1.
  const std::vector<std::string> list{"None", "Strength", "Dexterity", "Intelligence", "Wisdom", "Int"};
  const struct {
    const char* stat;
    int position;
  } cases[] = {{"Wisdom", 4},  {"wis", 4},  {"Int", 3},    {"None", -1},   {"", -1},
               {"Luck", -1},   {"N", 0},    {"STRENGTH", 1}};
  for (const auto& c : cases) EXPECT_EQ(SpellStatListPosition(list, c.stat), c.position) << c.stat;
}

TEST_F(ClassEditingTest, ClassSkillRowsShowKnownSkillsInDisplayFormAndKeepTheirPlace) {
  // Class 0 is the Fighter, holding Climb, Armorsmithing and Swim. Each row's position is its
  // index in that record, so leaving out the unknown Swim shifts no other row.
  const std::vector<ClassSkillRow> rows = ClassSkillRows(config(), *config().ClassAt(0));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].text, "Climb");
  EXPECT_EQ(rows[0].position, 0);
  EXPECT_EQ(rows[1].text, "Craft (Armorsmithing)");
  EXPECT_EQ(rows[1].position, 1);  // "Swim" is not shown but stays in the record
}

TEST_F(ClassEditingTest, OfferedNames) {
  // Skills come in configuration order, with specialised skills in "Parent (Name)" form after the
  // plain ones.
  EXPECT_EQ(SkillDisplayNames(config()), (std::vector<std::string>{"Climb", "Craft", "Spellcraft", "Knowledge",
                                                                   "Craft (Armorsmithing)", "Knowledge (Arcana)"}));
  EXPECT_EQ(FeatNames(config()), (std::vector<std::string>{"Alertness", "Dodge", "Power Attack"}));
  // Rope is gear, so only the two weapons appear.
  EXPECT_EQ(WeaponObjectNames(config()), (std::vector<std::string>{"Longsword", "Dagger"}));
  // Each spell once, the first spelling kept, classes in order.
  EXPECT_EQ(AllClassSpellNames(config()), (std::vector<std::string>{"Light", "Sleep", "Magic Missile", "Bless"}));
}

TEST_F(ClassEditingTest, APageFindsItsListAgainWhenTheClassListGrows) {
  // Get() still returns the current address of the bound record after 40 classes are added, even
  // though adding them can move the Classes storage.
  BoundRecordList<SpellList> spells;
  spells.Bind(&config(), &config().Classes[1].Spells, &class_data::Spells);
  BoundClassRecord cls;
  cls.Bind(&config(), &config().Classes[2]);
  for (int i = 0; i < 40; ++i) config().AddNewClass();
  EXPECT_EQ(spells.Get(), &config().Classes[1].Spells);
  EXPECT_EQ(cls.Get(), &config().Classes[2]);
  // Once the class is gone the page holds nothing.
  config().Classes.resize(1);
  EXPECT_EQ(spells.Get(), nullptr);
  EXPECT_EQ(cls.Get(), nullptr);
  // A list of no class or race is kept as given.
  BoundRecordList<RGClassFeatures> standard;
  // The member pointers name where such a list could sit inside a class or race. StandardFeatures
  // lies in neither, so Get() returns it as bound.
  standard.Bind(&config(), &config().StandardFeatures, &class_data::Features, &race_data::Features);
  EXPECT_EQ(standard.Get(), &config().StandardFeatures);
}

TEST_F(ClassEditingTest, MissingRecordsAreReportedWithTheRestartAdvice) {
  // The report is a single OK message box that wraps the given reason in a fixed prefix and the
  // restart advice.
  ReportMissingClassData("class not found");
  ASSERT_EQ(ui.calls.size(), 1u);
  EXPECT_EQ(ui.calls[0].text, "Data missing - class not found.  Please restart Vellumar.");
  EXPECT_EQ(ui.calls[0].caption, "Missing Data Entry");
  EXPECT_EQ(ui.calls[0].flags, platform::MB_OK);
}

// ---- Spell chart and spell pickers ----

TEST_F(ClassEditingTest, OneSpellChartIsTakenWithoutAQuestion) {
  // With no spell charts the picker returns -1 and leaves the name alone. With exactly one chart
  // it takes that chart's name, returns 1 and shows no dialog.
  std::string chart = "unchanged";
  EXPECT_EQ(PickSpellChart(config(), chart), -1);
  EXPECT_EQ(chart, "unchanged");
  config().SpellCharts.Items.push_back(SpellChartOf("Spell Chart", {"Fireball"}));
  EXPECT_EQ(PickSpellChart(config(), chart), 1);
  EXPECT_EQ(chart, "Spell Chart");
  EXPECT_TRUE(ui.calls.empty());
}

TEST_F(ClassEditingTest, WithSeveralChartsTheUserPicksOne) {
  config().SpellCharts.Items.push_back(SpellChartOf("Spell Chart", {"Fireball", "Haste"}));
  config().SpellCharts.Items.push_back(SpellChartOf("Psionics", {"Mind Thrust"}));
  std::string spell;
  ui.pickAnswers = {1, 0};  // the chart "Psionics", then its first row
  // Two dialogs appear in order: first the chart, then a spell from the chosen chart's rows.
  EXPECT_EQ(PickSpell(config(), spell), 1);
  EXPECT_EQ(spell, "Mind Thrust");
  ASSERT_EQ(ui.calls.size(), 2u);
  EXPECT_EQ(ui.calls[0].caption, "Chart Selection");
  EXPECT_EQ(ui.calls[0].text, "Choose a Spell Chart:");
  EXPECT_EQ(ui.calls[1].caption, "Spell Selection");
  EXPECT_EQ(ui.calls[1].text, "Choose a Spell:");

  // Cancelling the chart offers the spells of every class.
  ui.calls.clear();
  // After the chart is cancelled, index 3 of the spell list is "Bless"; that list matches
  // AllClassSpellNames.
  ui.pickAnswers = {-1, 3};
  EXPECT_EQ(PickSpell(config(), spell), 1);
  EXPECT_EQ(spell, "Bless");
  EXPECT_EQ(ui.calls[1].items, (std::vector<std::string>{"Light", "Sleep", "Magic Missile", "Bless"}));
  // Cancelling both dialogs returns -1 and keeps the previous spell.
  ui.pickAnswers = {-1, -1};
  spell = "kept";
  EXPECT_EQ(PickSpell(config(), spell), -1);
  EXPECT_EQ(spell, "kept");
}

}  // namespace
