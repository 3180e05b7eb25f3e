// Every shipped creature with every template it may take, advanced by hit dice
// before and after the template and set back: its challenge rating is one
// figure (record, page, file, encounters) worked by hand from the SRD 3.5's
// tables; its hit dice of a fraction of a die keep their die; and hit dice and
// sizes taken up and back give the creature back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "character/affect_types.h"
#include "creatures/creature_challenge_rating.h"
#include "creatures/creature_editing.h"
#include "creatures/creature_spell_resistance.h"
#include "creatures/creature_template.h"
#include "platform/case_fold.h"
#include "rules/feats.h"
#include "tests/creatures/shipped_templates_fixture.h"
#include "tests/creatures/srd_size_changes.h"
#include "tests/creatures/srd_undead_templates.h"
#include "tests/support/shipped_rules.h"
#include "tests/xmldata/shipped_creatures_fixture.h"
#include "xmldata/creature_database.h"
#include "xmldata/rule_updates.h"
#include "xmldata/xml_namespace.h"

namespace {

constexpr int kOne = 6;    // challenge rating index of CR 1 (0..5 the fractions)
constexpr int kLarge = 5;  // size index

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

// The creature's advancement line as the creature page shows it.
std::array<std::string, 3> Line(RGCreature& creature) {
  std::array<std::string, 3> line;
  for (int band = 0; band < 3; ++band) creature.AdvancementText(band, line[static_cast<std::size_t>(band)]);
  return line;
}

// A band of a line ("Large (12-16)", "Medium-size (6)"), its hit dice in
// quarters of a die ("1/2" is 2).
struct Band {
  std::string size;
  int from = 0, to = 0;
};
int QuartersOfText(const std::string& text) {
  if (text == "1/4") return 1;
  if (text == "1/2") return 2;
  return 4 * std::atoi(text.c_str());
}
std::string TextOfQuarters(int quarters) {
  if (quarters < 4) return quarters == 1 ? "1/4" : "1/2";
  return std::to_string(quarters / 4);
}
std::optional<Band> ReadBand(const std::string& text) {
  const std::size_t open = text.find(" (");
  if (open == std::string::npos || !text.ends_with(")")) return std::nullopt;
  const std::string dice = text.substr(open + 2, text.size() - open - 3);
  const std::size_t dash = dice.find('-');
  Band band{text.substr(0, open), QuartersOfText(dice.substr(0, dash)), 0};
  band.to = dash == std::string::npos ? band.from : QuartersOfText(dice.substr(dash + 1));
  return band;
}

// SRD, Zombie, Advancement: "As base creature, but double Hit Dice (maximum
// 20)": every band of the base creature's line with its hit dice doubled, and
// nothing beyond 20 hit dice.
std::array<std::string, 3> ZombieLine(const std::array<std::string, 3>& base) {
  constexpr int kTwenty = 80;  // quarters
  std::array<std::string, 3> line;
  for (std::size_t i = 0; i < line.size(); ++i) {
    line[i] = "--";
    const std::optional<Band> band = ReadBand(base[i]);
    if (!band || 2 * band->from > kTwenty) continue;
    const int from = 2 * band->from;
    const int to = std::min(2 * band->to, kTwenty);
    line[i] = band->size + " (" + TextOfQuarters(from) + (to == from ? "" : "-" + TextOfQuarters(to)) + ")";
  }
  return line;
}

// SRD: celestial and fiendish creatures resist spells at HD + 5 (at most
// 25), half-celestials and half-fiends at HD + 10 (at most 35).
int TemplateSpellResistance(const std::string& name, int hitDice) {
  if (name == "Celestial Creature" || name == "Fiendish Creature") return std::min(hitDice + 5, 25);
  if (name == "Half-Celestial" || name == "Half-Fiend") return std::min(hitDice + 10, 35);
  return 0;
}

int SpellResistanceOf(RGCreature& creature) {
  return creature.EnsureCharacterWithFeats() && creature.characterPtr ? creature.characterPtr->GetSpellResistance() : -1;
}

class ShippedTemplatedAdvancementTest : public ShippedTemplatesFixture {
 protected:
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
        const int setCode = multiplied ? 2 * (advancedCode - 2) + 2 : advancedCode;
        // A zombie's hit dice end at 20.
        if (multiplied && setCode > kTwentyHitDice) {
          EXPECT_FALSE(SetCreatureHitDice(creature, setCode)) << what;
          continue;
        }
        ASSERT_TRUE(SetCreatureHitDice(creature, setCode)) << what;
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
    // A zombie's hit dice end at 20: one there is taken down and back instead.
    const int sign = name.ends_with(" Zombie") && code + 5 > kTwentyHitDice ? -1 : 1;
    // Every other creature takes the other order.
    if (creatures++ % 2 == 0) {
      ASSERT_TRUE(SetCreatureHitDice(creature, code + sign * 5)) << name;
      SetCreatureSize(creature, other);
      ASSERT_TRUE(SetCreatureHitDice(creature, code)) << name;
      SetCreatureSize(creature, size);
      EXPECT_EQ(Figures(creature), before) << name << ": hit dice, size, and back";
    } else {
      SetCreatureSize(creature, other);
      ASSERT_TRUE(SetCreatureHitDice(creature, code + sign * 2)) << name;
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

// A zombie advances as its base creature with the hit dice of every band
// doubled, to 20 hit dice at most; a skeleton as its base creature. Worked by
// hand from the base lines: an owlbear (5 HD; 6-8 Large, 9-15 Huge) makes a
// 10 HD zombie, Large at 12-16 HD and Huge at 18-20, also when the owlbear was
// advanced first; an aboleth (8 HD; 9-16 Huge, 17-24 Gargantuan) a 16 HD
// zombie, Huge at 18-20 and no further; a wyvern (7 HD; 8-10 Huge, 11-21
// Gargantuan) the SRD's wyvern zombie, 16-20 HD (Huge); a wolf (2 HD; 3
// Medium, 4-6 Large) a 4 HD zombie, Medium at 6 and Large at 8-12; a dire wolf
// (6 HD; 7-18 Large) 14-20. The SRD's wolf and owlbear skeletons keep the
// lines of a wolf and an owlbear. Then every shipped creature that may be made
// a zombie or a skeleton, each band's last hit die giving the band's size.
TEST_F(ShippedTemplatedAdvancementTest, ZombiesAdvanceAsTheirBaseWithDoubledHitDiceSkeletonsAsTheirBase) {
  struct Case {
    const char* base;
    const char* templateName;
    int advancedFirst;  // the base's hit dice before the template; 0: its own
    std::array<std::string, 3> line;
    std::vector<std::pair<int, int>> sizes;  // hit dice and the size they give
  };
  const Case cases[] = {
      {"Owlbear", "Zombie", 0, {"Large (12-16)", "Huge (18-20)", "--"}, {{11, 5}, {14, 5}, {16, 5}, {18, 6}, {20, 6}}},
      {"Owlbear", "Zombie", 7, {"Large (12-16)", "Huge (18-20)", "--"}, {{16, 5}, {18, 6}, {14, 5}}},
      {"Aboleth", "Zombie", 0, {"Huge (18-20)", "--", "--"}, {{20, 6}}},
      {"Wyvern", "Zombie", 0, {"--", "Huge (16-20)", "--"}, {{15, 5}, {16, 6}}},
      {"Wolf", "Zombie", 0, {"Medium-size (6)", "Large (8-12)", "--"}, {{6, 4}, {7, 4}, {8, 5}, {12, 5}}},
      {"Dire Wolf", "Zombie", 0, {"Large (14-20)", "--", "--"}, {{20, 5}}},
      {"Wolf", "Skeleton", 0, {"Medium-size (3)", "Large (4-6)", "--"}, {{3, 4}, {4, 5}}},
      {"Owlbear", "Skeleton", 0, {"Large (6-8)", "Huge (9-15)", "--"}, {{8, 5}, {9, 6}}},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.templateName) + " " + c.base + " " + std::to_string(c.advancedFirst);
    SCOPED_TRACE(what);
    RGCreature& creature = Select(c.base);
    if (c.advancedFirst > 0) {
      ASSERT_TRUE(SetCreatureHitDice(creature, c.advancedFirst + 2));
    }
    ASSERT_TRUE(ApplyCreatureTemplate(creature, c.templateName));
    EXPECT_EQ(Line(creature), c.line);
    for (const auto& [hitDice, size] : c.sizes) {
      ASSERT_TRUE(SetCreatureHitDice(creature, hitDice + 2));
      EXPECT_EQ(creature.stats->size, size) << hitDice << " HD";
      EXPECT_EQ(Line(creature), c.line) << hitDice << " HD";
    }
  }

  // Advanced before it was made a zombie, the owlbear's zombie is at home at
  // 10 HD, and its base saves are a zombie's at any hit dice (Fort and Ref
  // +1/3 HD, Will +1/2 HD + 2): at 16 HD +5, +5 and +10, at 10 HD +3, +3 and +7.
  RGCreature& zombie = Select("Owlbear");
  ASSERT_TRUE(SetCreatureHitDice(zombie, 7 + 2));
  ASSERT_TRUE(ApplyCreatureTemplate(zombie, "Zombie"));
  for (const auto& [hitDice, saves] : {std::pair{16, std::array{5, 5, 10}}, std::pair{10, std::array{3, 3, 7}}}) {
    ASSERT_TRUE(SetCreatureHitDice(zombie, hitDice + 2));
    std::array<int, 3> made{};
    for (std::size_t i = 0; i < made.size(); ++i)
      made[i] = zombie.race->Affects.GetValueOf(gConfigData->SaveNames[i], kAffectSaveModifier, "Any");
    EXPECT_EQ(made, saves) << "advanced owlbear's zombie at " << hitDice << " HD";
  }
  EXPECT_FALSE(zombie.ownFigures.has_value()) << "at home at 10 HD";

  // Every creature with a line is made a zombie, every other one a skeleton too.
  int zombies = 0, skeletons = 0;
  std::size_t lines = 0;
  for (const std::string& name : AllCreatureNames()) {
    // The line needs no character: only a creature with one is built.
    ASSERT_TRUE(db_->SelectByName(name)) << name;
    const std::array<std::string, 3> base = Line(*db_->CurrentCreature());
    if (base == std::array<std::string, 3>{"--", "--", "--"}) continue;
    const bool skeleton = lines++ % 2 == 0;
    for (const std::string t : {"Zombie", "Skeleton"}) {
      if (t == "Skeleton" && !skeleton) continue;
      RGCreature& creature = Select(name);
      if (!FindTemplateFeat(t)->CanBeTakenBy(*creature.characterPtr) || !ApplyCreatureTemplate(creature, t)) continue;
      const std::array<std::string, 3> want = t == "Zombie" ? ZombieLine(base) : base;
      EXPECT_EQ(Line(creature), want) << t << " " << name;
      ++(t == "Zombie" ? zombies : skeletons);
      if (t != "Zombie") continue;
      for (const std::string& text : want) {
        const std::optional<Band> band = ReadBand(text);
        if (!band || band->to < 4) continue;
        ASSERT_TRUE(SetCreatureHitDice(creature, band->to / 4 + 2)) << name;
        EXPECT_EQ(creature.stats->size, FindSizeByName(band->size)) << "Zombie " << name << " at " << band->to / 4 << " HD";
      }
    }
  }
  EXPECT_GT(zombies, 300);
  EXPECT_GT(skeletons, 150);
}

// A creature's own augmented type stays as its record and race hold it: the
// abyssal greater basilisk is an outsider of the augmented type magical beast,
// shown so. A type a template gave goes with the template: the celestial dire
// wolf (a magical beast of the augmented type animal) is an animal again once
// the template is taken off its feats.
TEST_F(ShippedTemplatedAdvancementTest, ACreaturesOwnAugmentedTypeStaysAndATemplatesGoesWithIt) {
  auto typeName = [](const RGCreature& c) { return gConfigData->CreatureTypes.At(c.stats->creatureType)->name; };
  RGCreature& basilisk = Select("Abyssal Greater Basilisk");
  ReconcileCreatureType(basilisk);
  EXPECT_EQ(typeName(basilisk), "Outsider");
  EXPECT_EQ(basilisk.augmentedType, "Magical Beast");
  EXPECT_FALSE(basilisk.edited);

  RGCreature& wolf = Select("Dire Wolf");
  ASSERT_TRUE(ApplyCreatureTemplate(wolf, "Celestial Creature"));
  EXPECT_EQ(typeName(wolf), "Magical Beast");
  EXPECT_EQ(wolf.augmentedType, "Animal");
  wolf.feats.Remove("Celestial Creature");
  wolf.MarkEdited();
  ASSERT_TRUE(wolf.BuildCharacter(true));
  ReconcileCreatureType(wolf);
  EXPECT_EQ(typeName(wolf), "Animal");
  EXPECT_EQ(wolf.augmentedType, "None");
}

// SRD, Table: Creature Sizes: a tall Large creature takes up 10 ft. and
// reaches 10 ft., a long one reaches 5 ft. A template leaves the body as it
// is: the SRD's wolf skeleton (4-6 HD Large) is a long Large creature, as a
// wolf is, and so are a wolf's zombie (8-12 HD Large), a hyena's skeleton (4-5
// HD Large) and a constrictor snake's zombie (base 6-10 HD Large: 12-20), read
// back from its file too; a troglodyte's zombie is tall. Then every shipped
// creature smaller than Large with a template it may take, grown one size,
// reaches as the base creature grown one size does.
TEST_F(ShippedTemplatedAdvancementTest, TemplatedCreaturesKeepTheirBaseCreaturesBody) {
  struct Case {
    const char* base;
    const char* templateName;  // empty: the shipped creature as it is
    bool readBack;
    int hitDice;  // 0: its own
    int size;     // -1: as the hit dice give it
    const char* faceReach;
  };
  const Case cases[] = {
      {"Wolf Skeleton", "", false, 5, -1, "10 ft./5 ft."},
      {"Wolf", "Skeleton", false, 5, -1, "10 ft./5 ft."},
      {"Wolf", "Zombie", false, 8, -1, "10 ft./5 ft."},
      {"Wolf", "Zombie", true, 8, -1, "10 ft./5 ft."},
      {"Hyena", "Skeleton", false, 4, -1, "10 ft./5 ft."},
      {"Constrictor Snake", "Zombie", false, 12, -1, "10 ft./5 ft."},
      {"Constrictor Snake", "Zombie", true, 0, 6, "15 ft./10 ft."},
      {"Troglodyte", "Zombie", false, 0, 5, "10 ft./10 ft."},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.templateName) + " " + c.base + (c.readBack ? ", read back" : "");
    SCOPED_TRACE(what);
    RGCreature* creature = &Select(c.base);
    if (*c.templateName) {
      ASSERT_TRUE(ApplyCreatureTemplate(*creature, c.templateName));
    }
    std::unique_ptr<RGCreature> back;
    if (c.readBack) {
      back = ReadBack(*creature);
      ASSERT_TRUE(back);
      creature = back.get();
    }
    if (c.hitDice > 0) {
      ASSERT_TRUE(SetCreatureHitDice(*creature, c.hitDice + 2));
    }
    if (c.size >= 0) SetCreatureSize(*creature, c.size);
    EXPECT_EQ(creature->stats->size, c.size >= 0 ? c.size : kLarge);
    EXPECT_EQ(creature->stats->faceReach, c.faceReach);
  }

  // Larger creatures show their body in their own reach; each smaller one
  // takes one kind of template in turn, so that over the file every kind is
  // taken by creatures of every type.
  int grown = 0;
  std::size_t n = 0;
  for (const std::string& name : AllCreatureNames()) {
    ASSERT_TRUE(db_->SelectByName(name)) << name;
    if (db_->CurrentCreature()->stats->size >= kLarge) continue;
    const std::vector<std::string> kinds = TemplatesFor(name);
    if (kinds.empty()) continue;
    const std::string& t = kinds[n++ % kinds.size()];
    RGCreature& base = Select(name);
    const int size = base.stats->size + 1;
    SetCreatureSize(base, size);
    const std::string want = base.stats->faceReach;
    RGCreature& creature = Select(name);
    if (!ApplyCreatureTemplate(creature, t)) continue;
    SetCreatureSize(creature, size);
    EXPECT_EQ(creature.stats->faceReach, want) << t << " " << name << " grown one size";
    ++grown;
  }
  EXPECT_GT(grown, 200);
}

// A creature that resists spells of its own keeps the better of its own
// figure and its template's at every hit dice, and through hit dice and size
// taken up and back. Worked by hand: a barbed devil (12 HD, SR 23) made a
// half-fiend resists at 23 (its own beats 12 + 10), 23 at 13 HD and 24 at 14;
// so a half-celestial bralani (6 HD, SR 17), half-fiend hellcat (8 HD, SR
// 19), ice devil (14 HD, SR 25), bearded devil (6 HD, SR 17), erinyes (9 HD,
// SR 20) and bone devil (10 HD, SR 21). Then every shipped creature with a
// spell resistance of its own and every template giving one that it may take.
TEST_F(ShippedTemplatedAdvancementTest, TemplatedCreaturesKeepTheBetterSpellResistanceThroughHitDiceUpAndBack) {
  struct Case {
    const char* base;
    const char* templateName;
    std::array<int, 3> resistance;  // at its own hit dice, one more, two more
  };
  const Case cases[] = {
      {"Barbed Devil", "Half-Fiend", {23, 23, 24}},   {"Bralani", "Half-Celestial", {17, 17, 18}},
      {"Hellcat", "Half-Fiend", {19, 19, 20}},        {"Ice Devil", "Half-Fiend", {25, 25, 26}},
      {"Bearded Devil", "Half-Fiend", {17, 17, 18}},  {"Erinyes", "Half-Fiend", {20, 20, 21}},
      {"Bone Devil", "Half-Fiend", {21, 21, 22}},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.templateName) + " " + c.base;
    RGCreature& creature = Select(c.base);
    const int code = creature.stats->hitDiceCode;
    const int size = creature.stats->size;
    ASSERT_TRUE(ApplyCreatureTemplate(creature, c.templateName)) << what;
    EXPECT_EQ(SpellResistanceOf(creature), c.resistance[0]) << what;
    for (int added : {1, 2, 0}) {
      ASSERT_TRUE(SetCreatureHitDice(creature, code + added)) << what;
      EXPECT_EQ(SpellResistanceOf(creature), c.resistance[static_cast<std::size_t>(added)]) << what << " +" << added;
    }
    SetCreatureSize(creature, size + 1);
    EXPECT_EQ(SpellResistanceOf(creature), c.resistance[0]) << what << " grown";
    SetCreatureSize(creature, size);
    EXPECT_EQ(SpellResistanceOf(creature), c.resistance[0]) << what << " grown and back";
    const std::string shown = "Spell resistance " + std::to_string(c.resistance[0]);
    EXPECT_GE(creature.race->Features.FindByName(shown), 0) << what << ": " << shown;
  }

  // Only a template with a figure of its own can meet the creature's: each
  // creature takes one of those it may take in turn.
  int resisting = 0;
  std::size_t n = 0;
  for (const std::string& name : AllCreatureNames()) {
    ASSERT_TRUE(db_->SelectByName(name)) << name;
    if (QualitySpellResistance(*db_->CurrentCreature()->race) <= 0) continue;
    RGCreature& base = Select(name);
    const int own = SpellResistanceOf(base);
    ASSERT_GT(own, 0) << name;
    std::vector<std::string> offered;
    for (const char* t : {"Celestial Creature", "Fiendish Creature", "Half-Celestial", "Half-Fiend"})
      if (FindTemplateFeat(t)->CanBeTakenBy(*base.characterPtr)) offered.push_back(t);
    if (offered.empty()) continue;
    const std::string& t = offered[n++ % offered.size()];
    RGCreature& creature = Select(name);
    if (!ApplyCreatureTemplate(creature, t)) continue;
    const int code = creature.stats->hitDiceCode;
    const auto want = [&](int hitDiceCode) {
      return std::max(own, TemplateSpellResistance(t, HitDiceForCode(hitDiceCode)));
    };
    const std::string what = t + " " + name;
    EXPECT_EQ(SpellResistanceOf(creature), want(code)) << what;
    ASSERT_TRUE(SetCreatureHitDice(creature, code + 1)) << what;
    EXPECT_EQ(SpellResistanceOf(creature), want(code + 1)) << what << ", a hit die more";
    ASSERT_TRUE(SetCreatureHitDice(creature, code)) << what;
    EXPECT_EQ(SpellResistanceOf(creature), want(code)) << what << ", a hit die up and back";
    ++resisting;
  }
  EXPECT_GT(resisting, 100);
}

// The armor figures the creature page shows.
struct ArmorFigures {
  int size = 0, natural = 0, armorClass = 0, touch = 0, flatFooted = 0;
  bool operator==(const ArmorFigures&) const = default;
};
ArmorFigures ArmorOf(RGCreature& creature) {
  EXPECT_EQ(creature.EnsureCharacterWithFeats(), 1);
  const CreatureArmorClass& ac = creature.StatblockArmorClass();
  return {creature.stats->size, ac.bonuses[0], ac.total, ac.touch, ac.flatFooted};
}
void PrintTo(const ArmorFigures& f, std::ostream* out) {
  *out << "size " << f.size << ", natural " << f.natural << ", AC " << f.armorClass << ", touch " << f.touch
       << ", flat-footed " << f.flatFooted;
}
ArmorFigures Moved(const ArmorFigures& to, const ArmorFigures& from) {
  return {to.size, to.natural - from.natural, to.armorClass - from.armorClass, to.touch - from.touch,
          to.flatFooted - from.flatFooted};
}

// The SRD's own zombies and skeletons advanced through every band of their
// lines keep to their template: natural armor as the template gives it at the
// new size (a skeleton's by its size alone; a zombie's the base creature's
// moved by the table of changes by size, raised by the zombie's size) and the
// rating its table gives the hit dice. Each moves from its own figures as the
// template made from its base creature moves from the same hit dice. Worked by
// hand: the wolf skeleton at 5 HD (Large: Dex 15, natural 2, -1 size) has AC
// 13, touch 11, flat-footed 11, CR 2; the owlbear skeleton at 9 HD (Huge: Dex
// 12, natural 3, -2 size) AC 12, touch 9, flat-footed 11, CR 4; the wyvern
// zombie at 16 HD (Huge: Dex 8, natural 8 + 3 + 4, -2 size) AC 22, touch 7,
// flat-footed 22, CR 5.
TEST_F(ShippedTemplatedAdvancementTest, TheSrdsZombiesAndSkeletonsAdvanceAsTheirTemplateMakesThem) {
  struct HandWorked {
    const char* name;
    int hitDice;
    ArmorFigures armor;
    const char* challenge;
  };
  const HandWorked worked[] = {
      {"Wolf Skeleton", 5, {5, 2, 13, 11, 11}, "2"},
      {"Owlbear Skeleton", 9, {6, 3, 12, 9, 11}, "4"},
      {"Wyvern Zombie", 16, {6, 15, 22, 7, 22}, "5"},
  };
  for (const HandWorked& w : worked) {
    RGCreature& sample = Select(w.name);
    ASSERT_TRUE(SetCreatureHitDice(sample, w.hitDice + 2)) << w.name;
    EXPECT_EQ(ArmorOf(sample), w.armor) << w.name << " at " << w.hitDice << " HD";
    EXPECT_EQ(ChallengeRatingText(OneRating(sample, w.name)), w.challenge) << w.name;
  }

  int bands = 0;
  for (const std::string& name : AllCreatureNames()) {
    const bool skeleton = name.ends_with(" Skeleton");
    if (!skeleton && !name.ends_with(" Zombie")) continue;
    const std::string templateName = skeleton ? "Skeleton" : "Zombie";
    const std::string base = name.substr(0, name.size() - templateName.size() - 1);
    RGCreature& own = Select(name);
    const int ownCode = own.stats->hitDiceCode;
    const ArmorFigures ownArmor = ArmorOf(own);
    // The sample's own hit dice and each band's first and last.
    std::vector<std::pair<int, int>> codes = {{ownCode, ownArmor.size}};
    for (const std::string& text : Line(own))
      if (const std::optional<Band> band = ReadBand(text))
        for (int quarters : {band->from, band->to}) codes.push_back({quarters / 4 + 2, FindSizeByName(band->size)});
    const bool hasBase = db_->SelectByName(base);
    for (const auto& [code, size] : codes) {
      const std::string what = name + " at " + std::to_string(code - 2) + " HD";
      SCOPED_TRACE(what);
      RGCreature& sample = Select(name);
      ASSERT_TRUE(SetCreatureHitDice(sample, code));
      const ArmorFigures armor = ArmorOf(sample);
      EXPECT_EQ(armor.size, size);
      const auto at = static_cast<std::size_t>(std::clamp(size, 0, 8));
      const auto ownAt = static_cast<std::size_t>(std::clamp(ownArmor.size, 0, 8));
      const int natural = skeleton ? kSkeletonNaturalArmor[at]
                                   : ownArmor.natural + NaturalArmorChange(ownArmor.size, size) +
                                         kZombieNaturalArmorAdded[at] - kZombieNaturalArmorAdded[ownAt];
      EXPECT_EQ(armor.natural, natural);
      const int rating = skeleton ? SkeletonRating(Quarters(code)) : ZombieRating(Quarters(code));
      EXPECT_EQ(ChallengeRatingText(OneRating(sample, what)), ChallengeRatingText(rating));
      const int sampleRating = sample.stats->challengeRating;
      ++bands;
      if (!hasBase) continue;  // the SRD's human warrior and commoner are no creatures of the file
      RGCreature& made = Select(base);
      ASSERT_TRUE(ApplyCreatureTemplate(made, templateName));
      if (made.stats->hitDiceCode != ownCode) {
        ASSERT_TRUE(SetCreatureHitDice(made, ownCode));
      }
      const ArmorFigures madeOwn = ArmorOf(made);
      ASSERT_TRUE(SetCreatureHitDice(made, code));
      EXPECT_EQ(Moved(armor, ownArmor), Moved(ArmorOf(made), madeOwn)) << "as the template made from the " << base;
      EXPECT_EQ(made.stats->challengeRating, sampleRating) << "as the template made from the " << base;
    }
  }
  EXPECT_GT(bands, 30);
}

// SRD, Zombie, Advancement: "double Hit Dice (maximum 20)": a zombie's hit dice
// are set to 20 at most, typed or stepped, whether the template made it (a
// zombie dire wolf at 20 HD rates 6, its 21 and 26 are refused) or it is one
// of the SRD's own (the wyvern zombie, whose line ends at 20). A skeleton has
// no such end: the chimera skeleton's line runs to 27 HD.
TEST_F(ShippedTemplatedAdvancementTest, AZombiesHitDiceEndAtTwenty) {
  RGCreature& zombie = Select("Dire Wolf");
  ASSERT_TRUE(ApplyCreatureTemplate(zombie, "Zombie"));
  ASSERT_TRUE(SetCreatureHitDice(zombie, 20 + 2));
  EXPECT_EQ(ChallengeRatingText(OneRating(zombie, "zombie dire wolf")), "6");
  for (int hitDice : {21, 26}) EXPECT_FALSE(SetCreatureHitDice(zombie, hitDice + 2)) << hitDice << " HD";
  EXPECT_FALSE(StepCreatureNumber(zombie, CreatureStep::HitDiceCode, 1));
  EXPECT_EQ(zombie.stats->HitDiceCount(), 20);
  EXPECT_TRUE(StepCreatureNumber(zombie, CreatureStep::HitDiceCode, -1));
  EXPECT_EQ(zombie.stats->HitDiceCount(), 19);

  RGCreature& wyvern = Select("Wyvern Zombie");
  EXPECT_TRUE(SetCreatureHitDice(wyvern, 20 + 2));
  EXPECT_FALSE(SetCreatureHitDice(wyvern, 21 + 2));
  EXPECT_EQ(wyvern.stats->HitDiceCount(), 20);

  RGCreature& chimera = Select("Chimera Skeleton");
  EXPECT_TRUE(SetCreatureHitDice(chimera, 27 + 2));
}

}  // namespace
