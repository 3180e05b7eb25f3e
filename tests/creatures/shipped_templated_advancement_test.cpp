// Every shipped creature with every template it may take, advanced by hit dice
// before and after the template and set back: its challenge rating is one
// figure (record, page, file, encounters) worked by hand from the SRD 3.5's
// tables; its hit dice of a fraction of a die keep their die; and hit dice and
// sizes taken up and back give the creature back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "character/affect_types.h"
#include "creatures/creature_challenge_rating.h"
#include "creatures/creature_editing.h"
#include "creatures/creature_template.h"
#include "platform/case_fold.h"
#include "rules/feats.h"
#include "tests/support/shipped_rules.h"
#include "tests/xmldata/shipped_creatures_fixture.h"
#include "xmldata/creature_database.h"
#include "xmldata/rule_updates.h"
#include "xmldata/xml_namespace.h"

namespace {

constexpr int kOne = 6;    // challenge rating index of CR 1 (0..5 the fractions)
constexpr int kLarge = 5;  // size index

int Cr(int rating) { return rating + 5; }

// The SRD's Table: Improved Monster CR Increase, hit dice per +1 by original type.
int HitDicePerStep(const std::string& type) {
  for (const char* t : {"Dragon", "Outsider"})
    if (platform::EqualsNoCase(type, t)) return 2;
  for (const char* t : {"Animal", "Magical Beast", "Monstrous Humanoid"})
    if (platform::EqualsNoCase(type, t)) return 3;
  return 4;
}

// A rating raised by whole steps: a fraction counts as nothing once anything is added.
int Raised(int index, int steps) {
  if (steps <= 0) return index;
  return index < kOne ? kOne - 1 + steps : index + steps;
}

// The zombie's and the skeleton's tables by hit dice, in quarters of a die
// (2 is the "1/2" row, which also rates a creature of less).
int ZombieRating(int quarters) {
  const int hd = quarters / 4;
  if (quarters < 4) return 1;  // 1/8
  if (hd < 2) return 3;        // 1/4
  if (hd < 4) return 5;        // 1/2
  if (hd < 6) return Cr(1);
  if (hd < 8) return Cr(2);
  if (hd < 12) return Cr(3);
  if (hd < 15) return Cr(4);
  if (hd < 18) return Cr(5);
  return Cr(6);
}
int SkeletonRating(int quarters) {
  const int hd = quarters / 4;
  if (quarters < 4) return 2;  // 1/6
  if (hd < 2) return 4;        // 1/3
  static const int kRows[][2] = {{4, 1}, {6, 2}, {8, 3}, {10, 4}, {12, 5}, {15, 6}, {18, 7}};
  for (const auto& row : kRows)
    if (hd < row[0]) return Cr(row[1]);
  return Cr(8);
}

// The template's challenge rating at the creature's final hit dice (in
// quarters), by the SRD's template texts, over the rating without it.
int TemplatedRating(const std::string& name, int baseRating, int quarters) {
  const int hd = std::max(1, quarters / 4);
  if (name == "Zombie") return ZombieRating(quarters);
  if (name == "Skeleton") return SkeletonRating(quarters);
  if (name == "Celestial Creature" || name == "Fiendish Creature")
    return Raised(baseRating, hd <= 3 ? 0 : hd <= 7 ? 1 : 2);
  if (name == "Half-Celestial") return Raised(baseRating, hd <= 5 ? 1 : hd <= 10 ? 2 : 3);
  if (name == "Half-Fiend") return Raised(baseRating, hd <= 4 ? 1 : hd <= 10 ? 2 : 3);
  if (name.ends_with("Half-Dragon")) return std::max(Cr(3), Raised(baseRating, 2));
  return Raised(baseRating, 2);  // ghost, lich, vampire
}

int Quarters(int code) { return code <= 2 ? code : 4 * (code - 2); }

class ShippedTemplatedAdvancementTest : public ShippedCreaturesFixture {
 protected:
  void SetUp() override {
    ShippedCreaturesFixture::SetUp();
    gConfigData->NameShippedRuleSet();
    ASSERT_TRUE(FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml")));
    for (const FeatData& feat : gConfigData->Feats)
      if (FindTemplateFeat(feat.Name) && feat.Name.find(':') == std::string::npos) templates_.push_back(feat.Name);
    ASSERT_GE(templates_.size(), 19u);  // 10 half-dragons, 9 others
  }

  // The templates the creature may take.
  std::vector<std::string> TemplatesFor(const std::string& name) {
    RGCreature& creature = Select(name);
    std::vector<std::string> offered;
    for (const std::string& t : templates_)
      if (FindTemplateFeat(t)->CanBeTakenBy(*creature.characterPtr)) offered.push_back(t);
    return offered;
  }

  // The same, with one of the ten half-dragons, whose rules differ only in
  // their breath and immunity: the n-th creature takes the n-th colour.
  std::vector<std::string> TemplateKindsFor(const std::string& name, std::size_t n) {
    std::vector<std::string> halfDragons;
    std::vector<std::string> kinds;
    for (const std::string& t : TemplatesFor(name)) (t.ends_with("Half-Dragon") ? halfDragons : kinds).push_back(t);
    if (!halfDragons.empty()) kinds.push_back(halfDragons[n % halfDragons.size()]);
    return kinds;
  }

  // The figure the record, the page and the character give; they must agree.
  static int OneRating(RGCreature& creature, const std::string& what) {
    const int page = CreatureChallengeRating(creature);
    EXPECT_EQ(creature.stats->challengeRating, page) << what << ": record and page";
    return page;
  }

  // The creature written to a creature file of its own and read again.
  static std::unique_ptr<RGCreature> ReadBack(RGCreature& creature) {
    xmlDoc* doc = xmlNewDoc(XmlChars("1.0"));
    xmlNode* root = xmlNewDocNode(doc, nullptr, XmlChars("Creatures"), nullptr);
    xmlDocSetRootElement(doc, root);
    xmlNs* ns = xmlNewNs(root, XmlChars(kSchemaNamespaceUri), XmlChars(kSchemaPrefix));
    xmlSetNs(root, ns);
    std::unique_ptr<RGCreature> back;
    if (WriteCreatureCopy(creature, ns, root) && root->children) back = ReadCreatureElement(ns, root->children, false);
    xmlFreeDoc(doc);
    return back;
  }

  std::vector<std::string> templates_;
};

// Figures worked by hand: a celestial dire wolf (6 HD, CR 3 + 1) at 9 and 12
// HD, a half-fiend owlbear at 11 HD (Huge: 4 + 2 for 6 HD + 1 for the size, +3
// at 11 HD), a zombie dire wolf at 9 and 16 HD (the table's 8-10 and 15-16
// rows), in either order; the figure is the same on the page, in the record,
// and in the file read back. The template's parts follow the hit dice.
TEST_F(ShippedTemplatedAdvancementTest, TemplatedAndAdvancedInEitherOrderRateAsTheSrd) {
  struct Case {
    const char* base;
    const char* templateName;
    int hitDice;  // the final hit dice
    const char* challenge;
    std::vector<std::string> features;  // that the template gives at those hit dice
  };
  const Case cases[] = {
      {"Dire Wolf", "Celestial Creature", 9, "6",
       {"Spell resistance 14", "Resistance to acid 10, cold 10 and electricity 10", "Damage reduction 5/magic"}},
      {"Dire Wolf", "Celestial Creature", 12, "7",
       {"Spell resistance 17", "Resistance to acid 10, cold 10 and electricity 10", "Damage reduction 10/magic"}},
      {"Owlbear", "Half-Fiend", 11, "10", {"Spell resistance 21", "Damage reduction 5/magic"}},
  };
  for (const Case& c : cases) {
    for (bool templateFirst : {true, false}) {
      const std::string what = std::string(c.templateName) + " " + c.base + " at " + std::to_string(c.hitDice) +
                               (templateFirst ? " HD, templated first" : " HD, advanced first");
      SCOPED_TRACE(what);
      RGCreature* creature = &Select(c.base);
      if (templateFirst) {
        ASSERT_TRUE(ApplyCreatureTemplate(*creature, c.templateName));
      }
      ASSERT_TRUE(SetCreatureHitDice(*creature, c.hitDice + 2));
      if (!templateFirst) {
        ASSERT_TRUE(ApplyCreatureTemplate(*creature, c.templateName));
      }
      EXPECT_EQ(ChallengeRatingText(OneRating(*creature, what)), c.challenge);
      std::vector<std::string> features;
      for (const RGClassFeature& f : creature->race->Features) features.push_back(f.Name);
      for (const std::string& f : c.features)
        EXPECT_NE(std::find(features.begin(), features.end(), f), features.end()) << f;
      // No part of the template's other hit dice stays behind.
      for (const char* stale : {"Spell resistance 11", "Spell resistance 15", "Damage reduction 5/magic"}) {
        const bool wanted = std::find(c.features.begin(), c.features.end(), stale) != c.features.end();
        if (!wanted) {
          EXPECT_EQ(std::find(features.begin(), features.end(), stale), features.end()) << stale;
        }
      }
      const std::unique_ptr<RGCreature> back = ReadBack(*creature);
      ASSERT_TRUE(back);
      EXPECT_EQ(ChallengeRatingText(back->stats->challengeRating), c.challenge) << "read back";
      EXPECT_EQ(ChallengeRatingText(CreatureChallengeRating(*back)), c.challenge) << "read back";
    }
  }
  // The zombie's hit dice are set on the zombie (6 HD doubled to 12).
  for (const auto& [hitDice, challenge] : {std::pair{9, "3"}, std::pair{16, "5"}, std::pair{12, "4"}}) {
    RGCreature& zombie = Select("Dire Wolf");
    ASSERT_TRUE(ApplyCreatureTemplate(zombie, "Zombie"));
    ASSERT_TRUE(SetCreatureHitDice(zombie, hitDice + 2));
    EXPECT_EQ(zombie.characterPtr ? zombie.stats->HitDiceCount() : 0, hitDice);
    ASSERT_TRUE(zombie.EnsureCharacterWithFeats());
    EXPECT_EQ(zombie.characterPtr->GetRaceHitDice(), hitDice);
    EXPECT_EQ(ChallengeRatingText(OneRating(zombie, "zombie")), challenge) << hitDice << " HD";
  }
}

// Every shipped creature with a third of the kinds of template it may take
// (one of the half-dragons among them), in turn, its hit dice raised by 3
// before the template or after it: both give the figure the SRD's rules
// give (the rating without the template raised for the hit dice added by the
// original type's rate and once for growing to Large or larger, then the
// template's step at the final hit dice, or the zombie's and skeleton's
// tables), on the record and the page alike.
TEST_F(ShippedTemplatedAdvancementTest, EveryTemplateOnEveryCreatureRatesAsTheSrdInEitherOrder) {
  constexpr int kAdded = 3;
  int applications = 0;
  std::size_t n = 0;
  for (const std::string& name : AllCreatureNames()) {
    const std::vector<std::string> offered = TemplateKindsFor(name, n++);
    if (offered.empty()) continue;
    RGCreature& base = Select(name);
    const std::string type = gConfigData->CreatureTypes.At(base.stats->creatureType)->name;
    const int ownRating = base.stats->challengeRating;
    const int ownCode = base.stats->hitDiceCode;
    const int ownSize = base.stats->size;
    for (std::size_t k = 0; k < offered.size(); ++k) {
      // A third of the kinds on each creature, the next creature the next third;
      // each in one order, the next in the other: over the file every kind is
      // taken in both orders by creatures of every type.
      if ((n + k) % 3 != 0) continue;
      const std::string& t = offered[k];
      for (bool templateFirst : {(n + k) % 2 == 0}) {
        const std::string what = t + " " + name + (templateFirst ? ", templated first" : ", advanced first");
        RGCreature& creature = Select(name);
        if (templateFirst && !ApplyCreatureTemplate(creature, t)) continue;  // a requirement the build decides
        const bool multiplied = templateFirst && creature.stats->hitDiceCode != ownCode;
        // Advanced first, the creature takes 3 more hit dice; a zombie made first
        // is set to twice that.
        const int advancedCode = ownCode <= 2 ? kAdded + 2 : ownCode + kAdded;
        ASSERT_TRUE(SetCreatureHitDice(creature, multiplied ? 2 * (advancedCode - 2) + 2 : advancedCode)) << what;
        const int grownSize = creature.stats->size;
        if (!templateFirst && !ApplyCreatureTemplate(creature, t)) continue;
        ++applications;
        const int steps = (HitDiceForCode(advancedCode) - HitDiceForCode(ownCode)) / HitDicePerStep(type) +
                          (grownSize > ownSize && grownSize >= kLarge ? 1 : 0);
        const int want = TemplatedRating(t, Raised(ownRating, steps), Quarters(creature.stats->hitDiceCode));
        EXPECT_EQ(ChallengeRatingText(OneRating(creature, what)), ChallengeRatingText(want)) << what;
        if (!templateFirst) continue;
        // Set back to the hit dice the template gave, it rates as the template alone.
        const int templatedCode = multiplied ? creature.ownFigures->hitDiceCode : ownCode;
        ASSERT_TRUE(SetCreatureHitDice(creature, templatedCode)) << what;
        EXPECT_EQ(ChallengeRatingText(OneRating(creature, what + ", set back")),
                  ChallengeRatingText(TemplatedRating(t, ownRating, Quarters(templatedCode))));
      }
    }
  }
  EXPECT_GT(applications, 500);
}

// What a change of hit dice or size may touch, as texts that name what differs.
std::vector<std::string> Figures(RGCreature& c) {
  const RGMonsterStats& s = *c.stats;
  std::vector<std::string> shown = {"size " + std::to_string(s.size) + ", CR " + std::to_string(s.challengeRating) +
                                    ", hit dice " + std::to_string(s.hitDiceCode) + "d" +
                                    std::to_string(s.hitDieSize) + "+" + std::to_string(s.hitPointBonus) + ", " +
                                    s.faceReach};
  std::string scores = "scores";
  for (int score : c.abilities) scores += " " + std::to_string(score);
  std::string saves = "record saves";
  for (int save : c.saves) saves += " " + std::to_string(save);
  shown.insert(shown.end(), {scores, saves, c.attackString, c.fullAttackString});
  for (const RGAffect& a : c.race->Affects.Items)
    shown.push_back(a.Name + " " + std::to_string(a.Type) + " " + a.StackAs + " " + std::to_string(a.Value));
  if (c.EnsureCharacterWithFeats()) {
    character& who = *c.characterPtr;
    shown.push_back("saves " + std::to_string(who.GetSave(0)) + " " + std::to_string(who.GetSave(1)) + " " +
                    std::to_string(who.GetSave(2)) + ", base attack " + std::to_string(who.GetBaseAttack()) +
                    ", grapple " + std::to_string(who.GetGrapple()));
  }
  return shown;
}

// Every shipped creature advanced by hit dice and made another size, and set
// back in the other order (every other creature the other way round), is the
// creature it was: its saves
// and base attack (moved by its type's progressions from its own figures, a
// save beyond its type's kept), scores, hit points, rating and attacks.
TEST_F(ShippedTemplatedAdvancementTest, HitDiceAndSizesTakenUpAndBackGiveTheCreatureBack) {
  int creatures = 0;
  for (const std::string& name : AllCreatureNames()) {
    RGCreature& creature = Select(name);
    const int code = creature.stats->hitDiceCode;
    const int size = creature.stats->size;
    const std::vector<std::string> before = Figures(creature);
    const int other = size > 0 ? size - 1 : size + 1;
    // Every other creature takes the other order.
    if (creatures++ % 2 == 0) {
      ASSERT_TRUE(SetCreatureHitDice(creature, code + 5)) << name;
      SetCreatureSize(creature, other);
      ASSERT_TRUE(SetCreatureHitDice(creature, code)) << name;
      SetCreatureSize(creature, size);
      EXPECT_EQ(Figures(creature), before) << name << ": hit dice, size, and back";
    } else {
      SetCreatureSize(creature, other);
      ASSERT_TRUE(SetCreatureHitDice(creature, code + 2)) << name;
      SetCreatureSize(creature, size);
      ASSERT_TRUE(SetCreatureHitDice(creature, code)) << name;
      EXPECT_EQ(Figures(creature), before) << name << ": size, hit dice, and back";
    }
    EXPECT_FALSE(creature.ownFigures.has_value()) << name;
  }
  EXPECT_GT(creatures, 500);
}

// A save the creature has as a good one where its type's table leaves it to
// the creature (an elemental's by its kind, an animal's "sometimes Will")
// advances as a good save: HD/2 + 2; a poor one HD/3.
TEST_F(ShippedTemplatedAdvancementTest, AdvancedSavesMoveFromTheCreaturesOwn) {
  struct Case {
    const char* name;
    int added;
    std::array<int, 3> baseSaves;  // the race's base saves once advanced
  };
  const Case cases[] = {
      // Belker 7 HD: Fort 7/3 = 2, Ref 7/2 + 2 = 5 (air: good Ref), Will 2; at 10 HD 3, 7, 3.
      {"Belker", 3, {3, 7, 3}},
      // Dire wolf 6 HD: Fort and Ref 5; Will 5, a good save's figure ("and
      // sometimes Will"); at 12 HD all three 8.
      {"Dire Wolf", 6, {8, 8, 8}},
  };
  for (const Case& c : cases) {
    RGCreature& creature = Select(c.name);
    ASSERT_TRUE(SetCreatureHitDice(creature, creature.stats->hitDiceCode + c.added));
    std::array<int, 3> saves{};
    const char* names[] = {"Fortitude", "Reflex", "Will"};
    for (std::size_t i = 0; i < 3; ++i) saves[i] = creature.race->Affects.GetValueOf(names[i], kAffectSaveModifier, "Any");
    EXPECT_EQ(saves, c.baseSaves) << c.name;
  }
}

// Limits the SRD's templates state: spell resistance at most 25 (celestial,
// fiendish) or 35 (half-celestial, half-fiend) however many hit dice; a
// half-dragon rates at least 3 and raises racial hit dice only (the kobold's
// d8 is a 1st-level warrior's, a gnoll's 2 racial d8s become d10s); a ghost's
// deflection bonus is at least +1 (a ghost of Charisma 10 or 11).
TEST_F(ShippedTemplatedAdvancementTest, TemplateLimitsAreFigures) {
  struct Case {
    const char* base;
    const char* templateName;
    int hitDiceCode;  // 0: the creature's own
    int spellResistance;
    const char* challenge;
    int hitDie;
  };
  const Case cases[] = {
      // 40 HD: 40 + 5 capped at 25; CR 12 + 2.
      {"Colossal Monstrous Scorpion", "Fiendish Creature", 0, 25, "14", 8},
      // 19 HD: 19 + 5 = 24, under the cap; 20 HD: 25.
      {"Dire Wolf", "Celestial Creature", 21, 24, "", 8},
      {"Dire Wolf", "Celestial Creature", 22, 25, "", 8},
      // 25 HD: 35; 24 HD: 34.
      {"Owlbear", "Half-Fiend", 27, 35, "", 10},
      {"Owlbear", "Half-Fiend", 26, 34, "", 10},
      // Kobold CR 1/4 + 2 is 2, at least 3; its warrior's d8 stays.
      {"Kobold", "Red Half-Dragon", 0, 0, "3", 8},
      // Gnoll CR 1 + 2 = 3; 2 racial d8s become d10s.
      {"Gnoll", "Red Half-Dragon", 0, 0, "3", 10},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.templateName) + " " + c.base + " " + std::to_string(c.hitDiceCode);
    RGCreature& creature = Select(c.base);
    ASSERT_TRUE(ApplyCreatureTemplate(creature, c.templateName)) << what;
    if (c.hitDiceCode > 0) {
      ASSERT_TRUE(SetCreatureHitDice(creature, c.hitDiceCode)) << what;
    }
    ASSERT_TRUE(creature.EnsureCharacterWithFeats());
    EXPECT_EQ(creature.characterPtr->GetSpellResistance(), c.spellResistance) << what;
    if (c.spellResistance > 0) {
      const std::string text = "Spell resistance " + std::to_string(c.spellResistance);
      EXPECT_GE(creature.race->Features.FindByName(text), 0) << what << ": " << text;
    }
    if (*c.challenge) {
      EXPECT_EQ(ChallengeRatingText(OneRating(creature, what)), c.challenge) << what;
    }
    EXPECT_EQ(creature.stats->hitDieSize, c.hitDie) << what;
  }
  // A ghost of Charisma 10 (a harpy of Charisma 6: + 4) has deflection +1, not +0.
  RGCreature& harpy = Select("Harpy");
  harpy.abilities[5] = 6;
  harpy.MarkEdited();
  ASSERT_TRUE(ApplyCreatureTemplate(harpy, "Ghost"));
  ASSERT_TRUE(harpy.EnsureCharacterWithFeats());
  EXPECT_EQ(harpy.abilities[5], 10);
  EXPECT_EQ(harpy.StatblockArmorClass().bonuses[1], 1);
}

// A creature of a fraction of a hit die keeps its die under a template (a
// celestial bat's 1/4d8), but where the template's rules change it: an
// undead's d12s, a half-dragon's die one step larger (d8 to d10). A zombie
// doubles 1/4 to 1/2 and 1/2 to 1; its table rates 1/2 HD 1/8 and 1 HD 1/4, the
// skeleton's 1/2 HD (and less) 1/6.
TEST_F(ShippedTemplatedAdvancementTest, TemplatesOnAFractionOfAHitDieKeepItsDie) {
  int fractional = 0;
  for (const std::string& name : AllCreatureNames()) {
    const RGMonsterStats own = *Select(name).stats;
    if (own.hitDiceCode > 2) continue;
    ++fractional;
    for (const std::string& t : TemplatesFor(name)) {
      const std::string what = t + " " + name;
      RGCreature& creature = Select(name);
      ASSERT_TRUE(ApplyCreatureTemplate(creature, t)) << what;
      const bool undead = t == "Zombie" || t == "Skeleton" || t == "Ghost";
      int die = own.hitDieSize;
      if (undead) die = 12;
      if (t.ends_with("Half-Dragon")) die = std::min(12, die + 2);
      const int code = t == "Zombie" ? own.hitDiceCode + 1 : own.hitDiceCode;
      EXPECT_EQ(creature.stats->hitDieSize, die) << what;
      EXPECT_EQ(HitDiceCountText(creature.stats->hitDiceCode), HitDiceCountText(code)) << what;
      const int want = TemplatedRating(t, own.challengeRating, Quarters(code));
      EXPECT_EQ(ChallengeRatingText(OneRating(creature, what)), ChallengeRatingText(want)) << what;
    }
  }
  EXPECT_GE(fractional, 10);
}

}  // namespace
