// Class rules of the shipped 3.5 classes that go beyond their tables: the
// paladin's and the monk's levels after another class, the bard's music by
// Perform ranks and the wizard's spellbook growing with his levels. Figures
// from the SRD.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "character/cancellable_change.h"
#include "character/character.h"
#include "character/spell_learning.h"
#include "platform/random.h"
#include "rules/config_data.h"
#include "tests/support/shipped_rules.h"
#include "tests/support/vellumar_test.h"

namespace {

class ClassRulesTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    ASSERT_TRUE(LoadShippedRules());
  }

  static int Class(const std::string& name) { return gConfigData->FindClass(name, false); }

  static character Human(const std::string& name, const std::vector<int>& scores = {13, 13, 13, 13, 13, 13}) {
    character c(name);
    c.SetRace(*gConfigData->RaceByName("Human"));
    for (int i = 0; i < static_cast<int>(scores.size()); ++i) c.SetAbilityScore(i, scores[static_cast<std::size_t>(i)]);
    return c;
  }

  // Levels in order, class by class, each class made current first.
  static void TakeLevels(character& c, const std::vector<std::pair<std::string, int>>& levels) {
    for (const auto& [name, count] : levels) {
      c.CurrentClass = Class(name);
      for (int i = 0; i < count; ++i) ASSERT_TRUE(c.AddLevel(Class(name))) << name;
    }
  }
};

// A paladin who gains a level of another class may never again raise her
// paladin level; a monk who gains a new class, or raises another, may never
// again raise her monk level. Levels of another class taken before the first
// paladin or monk level close nothing, and other classes know no such rule.
TEST_F(ClassRulesTest, APaladinOrMonkWhoTookAnotherClassAdvancesNoFurther) {
  const struct {
    const char* what;
    std::vector<std::pair<std::string, int>> levels;
    const char* next;
    int expected;
  } cases[] = {
      {"paladin 4/ranger 4", {{"Paladin", 4}, {"Ranger", 4}}, "Paladin", character::kLevelClassLeft},
      {"paladin 4/ranger 4, ranger 5", {{"Paladin", 4}, {"Ranger", 4}}, "Ranger", 0},
      {"monk 2/druid 8", {{"Monk", 2}, {"Druid", 8}}, "Monk", character::kLevelClassLeft},
      {"paladin 1/fighter 1/paladin", {{"Paladin", 1}, {"Fighter", 1}}, "Paladin", character::kLevelClassLeft},
      {"druid 8 then monk 2", {{"Druid", 8}, {"Monk", 2}}, "Monk", 0},
      {"fighter 2 then paladin 3", {{"Fighter", 2}, {"Paladin", 3}}, "Paladin", 0},
      {"paladin 6", {{"Paladin", 6}}, "Paladin", 0},
      {"fighter 4/wizard 4", {{"Fighter", 4}, {"Wizard", 4}}, "Fighter", 0},
  };
  for (const auto& k : cases) {
    character c = Human(k.what);
    TakeLevels(c, k.levels);
    EXPECT_EQ(c.CanAddLevel(Class(k.next)), k.expected) << k.what;
    const int before = c.LastLevel;
    EXPECT_EQ(c.AddLevel(Class(k.next)), k.expected == 0) << k.what;
    EXPECT_EQ(c.LastLevel, before + (k.expected == 0 ? 1 : 0)) << k.what;
  }
}

// The bard's music by the SRD: each ability at its bard level and with its
// ranks of a Perform skill. A bard short of the ranks does not list it, in any
// output's list or in the text the saved file gives it; one rank more and it
// is there.
TEST_F(ClassRulesTest, TheBardListsEachMusicAbilityOnlyWithItsPerformRanks) {
  const struct {
    const char* name;
    int level, ranks;
  } music[] = {{"Countersong", 1, 3},        {"Fascinate", 1, 3},         {"Inspire Courage", 1, 3},
               {"Inspire Competence", 3, 6}, {"Suggestion", 6, 9},        {"Inspire Greatness", 9, 12},
               {"Song of Freedom", 12, 15},  {"Inspire Heroics", 15, 18}, {"Mass Suggestion", 18, 21}};
  // Bard levels at which the next ability comes, and the ranks it asks.
  const std::pair<int, int> steps[] = {{1, 3}, {3, 6}, {6, 9}, {9, 12}, {12, 15}, {15, 18}, {18, 21}};
  character c = Human("Lyra", {10, 13, 10, 13, 10, 16});
  const int bard = Class("Bard");
  const int sing = gConfigData->FindSkillByDisplayName("Perform (sing)");
  ASSERT_GE(sing, 0);
  c.CurrentClass = bard;
  for (const auto& [level, ranks] : steps) {
    while (c.GetClassLevels(bard) < level) ASSERT_TRUE(c.AddLevel(bard));
    for (const int held : {ranks - 1, ranks}) {
      c.StepSkillRanksToward(sing, static_cast<float>(held), -1);
      ASSERT_EQ(c.GetSkillRanks(sing, true), static_cast<float>(held)) << "bard " << level;
      std::vector<std::string> listed;
      std::string text;
      for (int n = 0; c.GetClassFeatureText(n, false, -1, text); ++n) listed.push_back(text);
      std::vector<std::string> saved;
      for (int i = 0; i < c.ClassFeatures.Count(); ++i) saved.push_back(c.GetListedFeatureText(i));
      for (const auto& m : music) {
        const auto startsWith = [&](const std::string& entry) { return entry.rfind(m.name, 0) == 0; };
        const bool expected = level >= m.level && held >= m.ranks;
        EXPECT_EQ(std::any_of(listed.begin(), listed.end(), startsWith), expected)
            << m.name << ", bard " << level << " with " << held << " ranks";
        EXPECT_EQ(std::any_of(saved.begin(), saved.end(), startsWith), expected)
            << m.name << ", bard " << level << " with " << held << " ranks";
      }
      EXPECT_TRUE(std::any_of(listed.begin(), listed.end(),
                              [](const std::string& entry) { return entry.rfind("Bardic Music", 0) == 0; }));
    }
  }
}

// A wizard's spellbook: every cantrip and 3 + his Intelligence modifier
// first-level spells at 1st level, two more spells at each later level. The
// spells left to learn count down as he learns them; a built wizard has none
// left; a sorcerer, a cleric or a fighter keeps no spellbook.
TEST_F(ClassRulesTest, TheWizardsSpellbookCountsTheSpellsLeftToLearn) {
  character wizard = Human("Ilyra", {10, 13, 10, 16, 10, 10});  // Int 16: +3
  TakeLevels(wizard, {{"Wizard", 1}});
  EXPECT_EQ(wizard.GetSpellbookSpellsLeft(-1), 6);
  for (const char* spell : {"Sleep", "Shield", "Magic Missile", "Mage Armor"})
    wizard.AddSpell(spell, 1, Class("Wizard"));
  wizard.AddSpell("Light", 0, Class("Wizard"));  // a cantrip counts for nothing
  EXPECT_EQ(wizard.GetSpellbookSpellsLeft(-1), 2);
  TakeLevels(wizard, {{"Wizard", 4}});
  EXPECT_EQ(wizard.GetSpellbookSpellsLeft(-1), 2 + 4 * 2);

  for (const char* cls : {"Sorcerer", "Cleric", "Fighter"}) {
    character other = Human(cls);
    TakeLevels(other, {{cls, 3}});
    EXPECT_EQ(other.GetSpellbookSpellsLeft(-1), -1) << cls;
  }

  // Built at 5th, the wizard learned his 3 + Int first spells and 2 a level.
  for (std::uint32_t seed = 1; seed <= 3; ++seed) {
    platform::SeedRandom(seed);
    character built = Human("Built");
    built.ProfessionName = "Wizard (scholar)";
    ASSERT_EQ(built.BuildFromProfession(5, true), 0);
    ASSERT_EQ(built.GetClassLevels(Class("Wizard")), 5);
    EXPECT_EQ(built.GetSpellbookSpellsLeft(Class("Wizard")), 0) << "seed " << seed;
  }
}

// A later wizard level asks for its two spells, each from the spells above the
// cantrips he may learn; Cancel leaves the rest to learn.
TEST_F(ClassRulesTest, ALaterWizardLevelAsksForItsTwoSpells) {
  character c = Human("Ilyra", {10, 13, 10, 13, 10, 10});
  TakeLevels(c, {{"Wizard", 1}});
  EXPECT_EQ(ChooseNewSpellbookSpells(c), 0);  // the first level's are chosen on the spells page
  EXPECT_TRUE(ui.CallsOf("InputBox").empty());
  TakeLevels(c, {{"Wizard", 1}});
  const int left = c.GetSpellbookSpellsLeft(-1);
  ui.pickAnswers = {0, 0};
  EXPECT_EQ(ChooseNewSpellbookSpells(c), 2);
  EXPECT_EQ(c.GetSpellbookSpellsLeft(-1), left - 2);
  const auto asked = ui.CallsOf("InputBox");
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].caption, "Spellbook");
  EXPECT_EQ(asked[0].text, "Wizard level 2 adds two spells to the spellbook. Spell 1 of 2:");
  for (const std::string& item : asked[0].items) EXPECT_EQ(item.find("(level 0)"), std::string::npos) << item;
  EXPECT_NE(std::find(asked[0].items.begin(), asked[0].items.end(), "Sleep (level 1)"), asked[0].items.end());

  TakeLevels(c, {{"Wizard", 1}});
  // Int 13: 3 + 1 first spells, none learned yet, and 2 for the third level.
  EXPECT_EQ(c.GetSpellbookSpellsLeft(-1), 4 + 2);
  ui.Reset();
  ui.pickAnswers = {platform::RecordingUi::kAnswerLater};
  EXPECT_EQ(ChooseNewSpellbookSpells(c), 0);
  EXPECT_EQ(c.GetSpellbookSpellsLeft(-1), 4 + 2);
  EXPECT_EQ(ui.CallsOf("InputBox").size(), 1u);
}

// Cancel in the spellbook choice calls the new level off, as every other choice
// a level asks does; "Learn Later" keeps the level with its spells left to learn.
TEST_F(ClassRulesTest, CancelInTheSpellbookChoiceCallsTheLevelOff) {
  const int wizard = Class("Wizard");
  for (const int answer : {-1, platform::RecordingUi::kAnswerLater}) {
    character c = Human("Ilyra", {10, 13, 10, 13, 10, 10});
    TakeLevels(c, {{"Wizard", 1}});
    const int left = c.GetSpellbookSpellsLeft(wizard);
    ui.Reset();
    ui.pickAnswers = {answer};
    const bool stands = ChangeUnlessCancelled(c, {[&] { c.AddLevel(wizard); }, [&] { ChooseNewSpellbookSpells(c); }});
    EXPECT_EQ(ui.CallsOf("InputBox").size(), 1u) << answer;
    const bool later = answer == platform::RecordingUi::kAnswerLater;
    EXPECT_EQ(stands, later) << answer;
    EXPECT_EQ(c.GetClassLevels(wizard), later ? 2 : 1) << answer;
    EXPECT_EQ(c.GetSpellbookSpellsLeft(wizard), later ? left + 2 : left) << answer;
  }
}

}  // namespace
