// The spellcasting class a level or an affect counts towards, and the spell group
// choice, answered by scripted users.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/caster_choices.h"
#include "tests/character/rule_choice_fixture.h"

namespace {

using Names = std::vector<std::string>;
using CasterChoicesTest = RuleChoiceTest;

TEST_F(CasterChoicesTest, SpellcastingClassCandidatesFollowTheKind) {
  struct Case {
    int kind;
    Names offered;      // shown when more than one
    std::string taken;  // the class written, empty when none
  };
  // Levels in every class but the Theurge, each casting in its own way.
  const std::vector<Case> cases = {
      {-1, {"Wizard", "Cleric", "Sorcerer", "Psion"}, "Cleric"},
      {1, {"Wizard", "Sorcerer"}, "Sorcerer"},
      {2, {}, "Cleric"},
      {5, {}, "Psion"},
      {3, {}, "Sorcerer"},
      {4, {}, ""},
  };
  // Each case gives the same five levels, Fighter through Psion, and scripts the answer 1, so a
  // list pick takes its second item. That is Cleric of four for kind -1 and Sorcerer of two for
  // kind 1. Kinds 2, 5 and 3 each have one candidate, taken without a list. Kind 4 has none, so
  // the call returns false.
  for (const Case& k : cases) {
    character c;
    GiveLevels(c, {kFighter, kWizard, kCleric, kSorcerer, kPsion});
    // Clearing the scripted UI between cases keeps PickLists to this case's list alone.
    ui.Reset();
    ui.pickAnswers = {1};
    // A non-empty start shows that a call finding no class leaves the text untouched.
    std::string text = "unchanged";
    EXPECT_EQ(ChooseSpellcastingClass(c, text, k.kind), !k.taken.empty()) << k.kind;
    EXPECT_EQ(text, k.taken.empty() ? "unchanged" : k.taken) << k.kind;
    const auto shown = PickLists();
    if (k.offered.empty()) {
      EXPECT_TRUE(shown.empty()) << k.kind << ": a single class is taken without asking";
      continue;
    }
    ASSERT_EQ(shown.size(), 1u) << k.kind;
    EXPECT_EQ(shown[0].items, k.offered);
    EXPECT_EQ(shown[0].caption, "Choose a Spellcasting Class:");
    EXPECT_EQ(shown[0].text, "Spellcasting Class");
    EXPECT_EQ(shown[0].flags, 1u) << "sorted";
  }
}

TEST_F(CasterChoicesTest, OnlyDivineClassIsTakenForAnyKindAndNothingForArcane) {
  character c;
  GiveLevels(c, {kFighter, kCleric});
  std::string text;
  EXPECT_TRUE(ChooseSpellcastingClass(c, text, -1));
  EXPECT_EQ(text, "Cleric");
  text = "keep";
  // With only a Cleric level, kind 1 finds no candidate: the call returns false, keeps the text
  // and shows no list.
  EXPECT_FALSE(ChooseSpellcastingClass(c, text, 1));
  EXPECT_EQ(text, "keep");
  EXPECT_TRUE(PickLists().empty());
}

TEST_F(CasterChoicesTest, SpellcastingClassIsAskedAgainAfterCancelWithoutScolding) {
  character c;
  GiveLevels(c, {kWizard, kSorcerer});
  // -1 answers the first list as Cancel; the same list comes again and 0 takes Wizard, with no
  // message box in between.
  ui.pickAnswers = {-1, 0};
  std::string text;
  EXPECT_TRUE(ChooseSpellcastingClass(c, text, 1));
  EXPECT_EQ(text, "Wizard");
  EXPECT_EQ(PickLists().size(), 2u);
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
}

TEST_F(CasterChoicesTest, LevelCasterClassIsAskedEvenForOneCandidate) {
  character c;
  GiveLevels(c, {kWizard, kPsion, kTheurge, kTheurge});
  ui.pickAnswers = {-1, 0};
  // Level -1 means the last level, the second Theurge level at index 3, which receives Wizard;
  // index 2 stays -1 until asked for by itself.
  ChooseLevelCasterClass(c, -1);
  const auto shown = PickLists();
  ASSERT_EQ(shown.size(), 2u) << "Cancel asks again";
  EXPECT_EQ(shown[0].items, Names{"Wizard"}) << "the Psion casts in another way, the Theurge by others";
  EXPECT_EQ(c.ClassLevels[3].CasterClass, kWizard);
  EXPECT_EQ(c.ClassLevels[2].CasterClass, -1);

  ui.pickAnswers = {0};
  ChooseLevelCasterClass(c, 2);
  EXPECT_EQ(c.ClassLevels[2].CasterClass, kWizard);
}

TEST_F(CasterChoicesTest, LevelCasterClassWithoutCandidateOrLevelChangesNothing) {
  character c;
  GiveLevels(c, {kFighter, kPsion});
  ChooseLevelCasterClass(c, -1);
  EXPECT_TRUE(PickLists().empty());
  EXPECT_EQ(c.ClassLevels[1].CasterClass, -1);

  // With a Wizard level added and answers queued, neither of the two following calls shows a list.
  GiveLevels(c, {kWizard});
  ui.pickAnswers = {0, 0};
  ChooseLevelCasterClass(c, 1);   // past the last level
  ChooseLevelCasterClass(c, -5);
  EXPECT_TRUE(PickLists().empty());
  character fresh;
  ChooseLevelCasterClass(fresh, -1);  // no level at all
  EXPECT_TRUE(PickLists().empty());
}

TEST_F(CasterChoicesTest, SpellGroupChoice) {
  ui.pickAnswers = {1};
  // Answer 1 takes Evocation, the second of the two groups listed.
  EXPECT_EQ(ChooseSpellGroup(), "Evocation");
  EXPECT_EQ(PickLists().at(0).items, (Names{"Abjuration", "Evocation"}));
  EXPECT_EQ(PickLists().at(0).text, "Select one of the following:");

  // With no spell groups configured, the empty list is still shown and the call returns CANCEL.
  gConfigData->SpellGroups.Clear();
  ui.Reset();
  EXPECT_EQ(ChooseSpellGroup(), "CANCEL");
  ASSERT_EQ(PickLists().size(), 1u) << "an empty list is shown all the same";
  EXPECT_TRUE(PickLists()[0].items.empty());
}

}  // namespace
