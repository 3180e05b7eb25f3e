// SRD, Zombie: "double the number of Hit Dice", and its advancement "As base
// creature, but double Hit Dice (maximum 20)": a creature advanced and then
// made a zombie is the zombie advanced, to the same end, so the two orders
// give one creature.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "creatures/creature_advancement.h"
#include "creatures/creature_editing.h"
#include "creatures/creature_template.h"
#include "rules/feats.h"
#include "tests/creatures/srd_undead_templates.h"
#include "tests/support/shipped_rules.h"
#include "tests/xmldata/shipped_creatures_fixture.h"
#include "xmldata/rule_updates.h"

namespace {


// What the creature page shows of a creature that hit dice and size may move.
std::string ZombieFigures(RGCreature& c) {
  EXPECT_EQ(c.EnsureCharacterWithFeats(), 1);
  const RGMonsterStats& s = *c.stats;
  const CreatureArmorClass& ac = c.StatblockArmorClass();
  character& who = *c.characterPtr;
  std::string shown = "size " + std::to_string(s.size) + ", CR " + ChallengeRatingText(s.challengeRating) +
                      ", hit dice " + std::to_string(s.hitDiceCode) + "d" + std::to_string(s.hitDieSize) + "+" +
                      std::to_string(s.hitPointBonus) + ", natural " + std::to_string(ac.bonuses[0]) + ", AC " +
                      std::to_string(ac.total) + ", scores";
  for (int score : c.abilities) shown += " " + std::to_string(score);
  return shown + ", saves " + std::to_string(who.GetSave(0)) + " " + std::to_string(who.GetSave(1)) + " " +
         std::to_string(who.GetSave(2)) + ", base attack " + std::to_string(who.GetBaseAttack()) + ", grapple " +
         std::to_string(who.GetGrapple()) + ", " + s.faceReach + " | " + c.attackString;
}

class ZombieHitDiceOrdersTest : public ShippedCreaturesFixture {
 protected:
  void SetUp() override {
    ShippedCreaturesFixture::SetUp();
    gConfigData->NameShippedRuleSet();
    ASSERT_TRUE(FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml")));
  }
};

// Worked by hand: a dire wolf (6 HD; 7-18 HD Large) advanced to 18 HD and made
// a zombie is 20 HD, not 36, Large, CR 6 (the table's 18-20 row); an aboleth
// (8 HD Huge; 9-16 Huge, 17-24 Gargantuan) advanced to 24 HD is a 20 HD zombie
// of the Huge band its line gives 18-20 HD; an androsphinx (12 HD Large, more
// than 10) makes a zombie of 24 HD, its own doubled, and advanced first to 36
// HD (Huge) it is that zombie still, at its own Large size.
TEST_F(ZombieHitDiceOrdersTest, AZombieOfAnAdvancedCreatureEndsWhereAnAdvancedZombieDoes) {
  struct Case {
    const char* base;
    int advancedTo;  // the base's hit dice before the template
    int hitDice, size;
    const char* challenge;
  };
  const Case cases[] = {
      {"Dire Wolf", 18, 20, 5, "6"},
      {"Aboleth", 24, 20, 6, "6"},
      {"Androsphinx", 36, 24, 5, "6"},
  };
  for (const Case& c : cases) {
    RGCreature& creature = Select(c.base);
    ASSERT_TRUE(SetCreatureHitDice(creature, c.advancedTo + 2)) << c.base;
    ASSERT_TRUE(ApplyCreatureTemplate(creature, "Zombie")) << c.base;
    EXPECT_EQ(creature.stats->HitDiceCount(), c.hitDice) << c.base;
    EXPECT_EQ(creature.stats->size, c.size) << c.base;
    EXPECT_EQ(ChallengeRatingText(creature.stats->challengeRating), c.challenge) << c.base;
    EXPECT_FALSE(SetCreatureHitDice(creature, std::max(c.hitDice, 20) + 1 + 2)) << c.base << ": no further";
  }
}

// Every shipped creature the zombie template may take, advanced to the end of
// its line (one without a line eleven hit dice more) and then made a zombie,
// is the creature made a zombie and then advanced as far as a zombie goes:
// twice the base's hit dice, to 20 at most, or its own doubled where those are
// more; the same size, rating, scores, armor, saves, attacks. A creature of an
// augmented type of its own (the abyssal greater basilisk, an outsider of the
// augmented type magical beast) makes an undead zombie, whose hit dice move its
// base attack by the undead's progression.
TEST_F(ZombieHitDiceOrdersTest, EveryCreatureAdvancedThenMadeAZombieIsTheZombieAdvanced) {
  int creatures = 0, pastTwenty = 0, augmented = 0;
  for (const std::string& name : AllCreatureNames()) {
    RGCreature& base = Select(name);
    if (!FindTemplateFeat("Zombie")->CanBeTakenBy(*base.characterPtr)) continue;
    augmented += base.augmentedType != "None" ? 1 : 0;
    const int own = base.stats->hitDiceCode;
    int last = own + 11;
    for (const std::optional<AdvancementBand>& band : CreatureAdvancementBands(base))
      if (band) last = static_cast<int>(band->toCode);
    if (last <= own) continue;
    SCOPED_TRACE(name + " advanced to " + std::to_string(last - 2) + " HD");
    const int ownDoubled = own <= 2 ? own + 1 : 2 * (own - 2) + 2;
    const int want = std::max(std::min(2 * (last - 2) + 2, kTwentyHitDice), ownDoubled);

    RGCreature& templatedFirst = Select(name);
    if (!ApplyCreatureTemplate(templatedFirst, "Zombie")) continue;  // a requirement the build decides
    ASSERT_EQ(templatedFirst.stats->hitDiceCode, ownDoubled);
    if (want != ownDoubled) {
      ASSERT_TRUE(SetCreatureHitDice(templatedFirst, want));
    }
    const std::string zombieAdvanced = ZombieFigures(templatedFirst);

    RGCreature& advancedFirst = Select(name);
    ASSERT_TRUE(SetCreatureHitDice(advancedFirst, last));
    ASSERT_TRUE(ApplyCreatureTemplate(advancedFirst, "Zombie"));
    EXPECT_EQ(advancedFirst.stats->hitDiceCode, want);
    EXPECT_EQ(ZombieFigures(advancedFirst), zombieAdvanced);
    ++creatures;
    pastTwenty += 2 * (last - 2) > 20 ? 1 : 0;
  }
  EXPECT_GT(creatures, 300);
  EXPECT_GT(pastTwenty, 200);
  EXPECT_GE(augmented, 1) << "the abyssal greater basilisk";
}

// SRD, Zombie: a zombie is undead with a base attack of half its hit dice. The
// abyssal greater basilisk (18 HD) makes a zombie of 36 HD, +18; taken down to
// 20 HD it is +10 (by a magical beast's full progression it would be +2).
TEST_F(ZombieHitDiceOrdersTest, AZombieOfACreatureOfItsOwnAugmentedTypeIsUndeadAtEveryHitDie) {
  RGCreature& zombie = Select("Abyssal Greater Basilisk");
  ASSERT_TRUE(ApplyCreatureTemplate(zombie, "Zombie"));
  EXPECT_EQ(gConfigData->CreatureTypes.At(zombie.stats->creatureType)->name, "Undead");
  EXPECT_EQ(zombie.augmentedType, "None");
  for (const auto& [hitDice, baseAttack] : {std::pair{36, 18}, std::pair{20, 10}, std::pair{36, 18}}) {
    ASSERT_TRUE(SetCreatureHitDice(zombie, hitDice + 2)) << hitDice;
    EXPECT_EQ(zombie.BaseAttack(), baseAttack) << hitDice << " HD";
  }
}

}  // namespace
