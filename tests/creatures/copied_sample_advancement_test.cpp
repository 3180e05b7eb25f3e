// The SRD's own skeletons and zombies are known by what their template gave
// them, not by their names: a copy (as the creature window's Copy names it) or
// a renamed one advances as the shipped record does, and the shipped record
// keeps to its template's tables at every hit die of its line.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "creatures/creature_advancement.h"
#include "creatures/creature_editing.h"
#include "creatures/creature_template_parts.h"
#include "creatures/monster_filter.h"
#include "rules/feats.h"
#include "tests/creatures/srd_size_changes.h"
#include "tests/creatures/srd_undead_templates.h"
#include "tests/support/shipped_rules.h"
#include "tests/xmldata/shipped_creatures_fixture.h"
#include "xmldata/rule_updates.h"

namespace {


// What the creature page shows of a creature that hit dice may move.
std::vector<std::string> PageFigures(RGCreature& c) {
  EXPECT_EQ(c.EnsureCharacterWithFeats(), 1);
  const RGMonsterStats& s = *c.stats;
  const CreatureArmorClass& ac = c.StatblockArmorClass();
  character& who = *c.characterPtr;
  std::string scores = "scores";
  for (int score : c.abilities) scores += " " + std::to_string(score);
  return {"size " + std::to_string(s.size) + ", CR " + ChallengeRatingText(s.challengeRating),
          "hit dice " + std::to_string(s.hitDiceCode) + "d" + std::to_string(s.hitDieSize) + "+" +
              std::to_string(s.hitPointBonus),
          scores,
          "natural " + std::to_string(ac.bonuses[0]) + ", AC " + std::to_string(ac.total) + ", touch " +
              std::to_string(ac.touch) + ", flat-footed " + std::to_string(ac.flatFooted),
          "saves " + std::to_string(who.GetSave(0)) + " " + std::to_string(who.GetSave(1)) + " " +
              std::to_string(who.GetSave(2)) + ", base attack " + std::to_string(who.GetBaseAttack()) +
              ", grapple " + std::to_string(who.GetGrapple()),
          s.faceReach,
          c.attackString,
          c.fullAttackString};
}

class CopiedSampleAdvancementTest : public ShippedCreaturesFixture {
 protected:
  // The shipped rules with their updates, which bring the templates.
  void SetUp() override {
    ShippedCreaturesFixture::SetUp();
    gConfigData->NameShippedRuleSet();
    ASSERT_TRUE(FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml")));
  }

  // The shipped skeletons and zombies, by the names the SRD gives them.
  std::vector<std::string> SkeletonsAndZombies() {
    std::vector<std::string> names;
    for (const std::string& name : AllCreatureNames())
      if (name.ends_with(" Skeleton") || name.ends_with(" Zombie")) names.push_back(name);
    return names;
  }
};

// Every shipped creature is its template's sample by what it holds: the
// skeletons (undead without Intelligence, Wisdom 10, Charisma 1, damage
// reduction 5/bludgeoning, Improved Initiative), the zombies (the same with
// 5/slashing and Toughness), the lich and the vampire; no undead of its own
// (a ghoul, a wight, a mummy, a vampire spawn) and no other creature is one.
TEST_F(CopiedSampleAdvancementTest, ShippedSamplesAreKnownByWhatTheyHold) {
  int skeletons = 0, zombies = 0;
  for (const std::string& name : AllCreatureNames()) {
    RGCreature& creature = Select(name);
    const FeatData* sampled = SampledTemplate(creature);
    std::string want;
    if (name.ends_with(" Skeleton")) want = "Skeleton";
    if (name.ends_with(" Zombie")) want = "Zombie";
    if (name == "Lich" || name == "Vampire") want = name;
    EXPECT_EQ(sampled ? sampled->Name : std::string(), want) << name;
    skeletons += want == "Skeleton" ? 1 : 0;
    zombies += want == "Zombie" ? 1 : 0;
  }
  EXPECT_EQ(skeletons, 9);
  EXPECT_EQ(zombies, 8);
}

// Every shipped skeleton and zombie, advanced a hit die at a time from its own
// hit dice to the end of its line (a zombie's ends at 20; one without a line
// takes three more): at each, the shipped record's rating is its template's
// table's for the hit dice and its natural armor the template's for its size
// (a skeleton's by its size alone, a zombie's its own moved by the table of
// changes by size and the zombie's bonus for the new size); and a copy, as
// Copy names it ("Chimera Skeleton 2"), and a copy renamed give the shipped
// record's figures at every hit die. Worked by hand from the SRD's chimera
// skeleton (9 HD Large, CR 4; 10-13 HD Large, 14-27 HD Huge): CR 5 at 10 and
// 11 HD, 6 at 12; at 14 HD Huge, natural armor +3.
TEST_F(CopiedSampleAdvancementTest, ACopiedOrRenamedSkeletonOrZombieAdvancesAsTheShippedRecord) {
  int steps = 0;
  for (const std::string& name : SkeletonsAndZombies()) {
    SCOPED_TRACE(name);
    const bool skeleton = name.ends_with(" Skeleton");
    RGCreature& shipped = Select(name);
    const int own = shipped.stats->hitDiceCode;
    const int ownSize = shipped.stats->size;
    const int ownNatural = shipped.StatblockArmorClass().bonuses[0];
    int last = own + 3;
    for (const std::optional<AdvancementBand>& band : CreatureAdvancementBands(shipped))
      if (band) last = static_cast<int>(band->toCode);
    if (!skeleton) last = std::min(last, kTwentyHitDice);
    std::vector<std::vector<std::string>> figures;
    for (int code = own; code <= last; ++code) {
      if (code != own) {
        ASSERT_TRUE(SetCreatureHitDice(shipped, code)) << code - 2 << " HD";
      }
      figures.push_back(PageFigures(shipped));
      const int size = shipped.stats->size;
      const auto at = static_cast<std::size_t>(std::clamp(size, 0, 8));
      const auto ownAt = static_cast<std::size_t>(std::clamp(ownSize, 0, 8));
      const int natural = skeleton ? kSkeletonNaturalArmor[at]
                                   : ownNatural + NaturalArmorChange(ownSize, size) + kZombieNaturalArmorAdded[at] -
                                         kZombieNaturalArmorAdded[ownAt];
      EXPECT_EQ(shipped.StatblockArmorClass().bonuses[0], natural) << code - 2 << " HD";
      const int rating = skeleton ? SkeletonRating(Quarters(code)) : ZombieRating(Quarters(code));
      EXPECT_EQ(ChallengeRatingText(shipped.stats->challengeRating), ChallengeRatingText(rating))
          << code - 2 << " HD";
    }
    for (bool renamed : {false, true}) {
      ASSERT_TRUE(db_->SelectByName(name));
      ASSERT_EQ(db_->CopyCurrent(), 1);
      RGCreature* copy = db_->CurrentCreature();
      ASSERT_TRUE(copy && copy->stats);
      EXPECT_TRUE(copy->stats->name.starts_with(name + " ")) << copy->stats->name;
      if (renamed) {
        ASSERT_TRUE(RenameCreature(*copy, db_->List(), "Renamed " + std::to_string(steps)));
      }
      const std::string what = renamed ? "renamed " + copy->stats->name : copy->stats->name;
      for (int code = own; code <= last; ++code) {
        if (code != own) {
          ASSERT_TRUE(SetCreatureHitDice(*copy, code)) << what << " at " << code - 2 << " HD";
        }
        EXPECT_EQ(PageFigures(*copy), figures[static_cast<std::size_t>(code - own)]) << what << " at " << code - 2 << " HD";
        ++steps;
      }
    }
  }
  EXPECT_GT(steps, 100);
  // The chimera skeleton's copy, as the creature window makes it.
  ASSERT_TRUE(db_->SelectByName("Chimera Skeleton"));
  ASSERT_EQ(db_->CopyCurrent(), 1);
  RGCreature& chimera = *db_->CurrentCreature();
  EXPECT_TRUE(chimera.stats->name.starts_with("Chimera Skeleton ")) << chimera.stats->name;
  for (const auto& [hitDice, challenge] : {std::pair{10, "5"}, std::pair{11, "5"}, std::pair{12, "6"}}) {
    ASSERT_TRUE(SetCreatureHitDice(chimera, hitDice + 2));
    EXPECT_EQ(ChallengeRatingText(chimera.stats->challengeRating), challenge) << hitDice << " HD";
  }
  ASSERT_TRUE(SetCreatureHitDice(chimera, 14 + 2));
  EXPECT_EQ(chimera.stats->size, 6);
  EXPECT_EQ(PageFigures(chimera)[3].substr(0, 10), "natural 3,");
}

// The monster selection's "Templates" box keeps the samples by what they hold
// too: a skeleton copied and renamed stays, with the lich and the shipped
// zombies and skeletons; a ghoul and a wight, undead of their own, do not.
TEST_F(CopiedSampleAdvancementTest, TheTemplatesBoxKeepsCopiedAndRenamedSamples) {
  ASSERT_GT(db_->BuildList(), 0);
  ASSERT_TRUE(db_->SelectByName("Wolf Skeleton"));
  ASSERT_EQ(db_->CopyCurrent(), 1);
  ASSERT_TRUE(RenameCreature(*db_->CurrentCreature(), db_->List(), "Grey Bones"));
  db_->CommitCurrent();
  MonsterFilter filter;
  filter.templated = true;
  const std::vector<std::string> names = FilterMonsterNames(*db_->List(), filter);
  const auto shown = [&names](const char* name) { return std::find(names.begin(), names.end(), name) != names.end(); };
  for (const char* name : {"Grey Bones", "Wolf Skeleton", "Ogre Zombie", "Lich", "Vampire"}) EXPECT_TRUE(shown(name)) << name;
  for (const char* name : {"Ghoul", "Wight", "Wolf"}) EXPECT_FALSE(shown(name)) << name;
  EXPECT_EQ(names.size(), 9u + 8u + 2u + 1u);
}

}  // namespace
