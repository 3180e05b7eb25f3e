// The spells a character may still learn in its current class and the spells it
// knows there, filtered by spell level, and learning one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/spell_learning.h"
#include "tests/character/rule_choice_fixture.h"

namespace {

using Names = std::vector<std::string>;

class SpellLearningTest : public RuleChoiceTest {
 protected:
  // A wizard of level 1 who casts three cantrips and one first-level spell a
  // day and may know two first-level spells; third-level spells are beyond him.
  void SetUp() override {
    RuleChoiceTest::SetUp();
    // The shared wizard record is filled before GiveLevels, so the hero's wizard level already
    // sees these spells and slots.
    class_data& wizard = gConfigData->Classes[kWizard];
    wizard.Spells.AddSpell("Sleep", 1);
    wizard.Spells.AddSpell("Light", 0);
    wizard.Spells.AddSpell("Fireball", 3);
    wizard.Spells.AddSpell("Shield", 1);
    wizard.Spells.AddSpell("Grease", 1);
    // No slots are set for third level, which is why Fireball is never offered even when level 3
    // is ticked.
    wizard.SetSpellsPerDay(0, 0, 3);
    wizard.SetSpellsPerDay(1, 0, 1);
    wizard.SetSpellsKnown(1, 0, 2);
    GiveLevels(hero, {kWizard});
  }
  static Names NamesOf(const std::vector<LearnableSpell>& spells) {
    Names names;
    for (const LearnableSpell& spell : spells) names.push_back(spell.name);
    return names;
  }
  // The filter starts all false, so only listed levels are ticked and an empty list ticks none.
  static SpellLevelFilter Levels(std::initializer_list<int> shown) {
    SpellLevelFilter levels{};
    for (int level : shown) levels[static_cast<std::size_t>(level)] = true;
    return levels;
  }

  character hero{"Wizard"};
};

TEST_F(SpellLearningTest, OnlyTickedLevelsWithSlotsAreOfferedUntilTheLimitIsReached) {
  EXPECT_TRUE(SpellsToLearn(hero, Levels({})).empty());
  // Names come in the order the spells were added in SetUp, not sorted by level, so Sleep precedes
  // Light.
  EXPECT_EQ(NamesOf(SpellsToLearn(hero, Levels({0, 1, 3}))), (Names{"Sleep", "Light", "Shield", "Grease"}));
  EXPECT_EQ(NamesOf(SpellsToLearn(hero, Levels({1}))), (Names{"Sleep", "Shield", "Grease"}));

  ASSERT_TRUE(LearnSpell(hero, {"Sleep", 1}));
  // Two first-level spells may be known; Sleep uses one, leaving 1.
  EXPECT_EQ(hero.GetSpellsKnownLeft(-1, 1), 1);
  EXPECT_EQ(NamesOf(SpellsToLearn(hero, Levels({1}))), (Names{"Shield", "Grease"})) << "a known spell is not offered";
  EXPECT_EQ(KnownSpellsShown(hero, Levels({1})), (Names{"Sleep"}));
  EXPECT_TRUE(KnownSpellsShown(hero, Levels({0})).empty());

  ASSERT_TRUE(LearnSpell(hero, {"Shield", 1}));
  EXPECT_EQ(hero.GetSpellsKnownLeft(-1, 1), 0);
  EXPECT_TRUE(SpellsToLearn(hero, Levels({1})).empty()) << "no first-level spell is left to learn";
  // With first level full, ticking levels 0 and 1 still offers the cantrip.
  EXPECT_EQ(NamesOf(SpellsToLearn(hero, Levels({0, 1}))), (Names{"Light"}));

  hero.RemoveSpell("Sleep", -1);
  // Removing Sleep frees a slot: it is offered again in its first place, ahead of Grease, while
  // Shield stays known.
  EXPECT_EQ(NamesOf(SpellsToLearn(hero, Levels({1}))), (Names{"Sleep", "Grease"}));
}

TEST_F(SpellLearningTest, SpellsKnownInAnotherClassAreNotShownAndNoClassOffersNothing) {
  hero.AddSpell("Sleep", 1, kSorcerer);
  EXPECT_TRUE(KnownSpellsShown(hero, Levels({1})).empty());
  // With CurrentClass at -1, nothing is offered or shown, and learning fails.
  hero.CurrentClass = -1;
  EXPECT_TRUE(SpellsToLearn(hero, Levels({0, 1})).empty());
  EXPECT_TRUE(KnownSpellsShown(hero, Levels({1})).empty());
  EXPECT_FALSE(LearnSpell(hero, {"Sleep", 1}));
}

}  // namespace
