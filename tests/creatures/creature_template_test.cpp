// The shipped templates applied to shipped creatures: every figure the creature
// page shows and the creature file keeps, held to figures worked by hand from
// the SRD 3.5's template rules; and applied to the base creatures of the SRD's
// own templated creatures, against those creatures.
#include "creatures/creature_template.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "character/affect_types.h"
#include "creatures/creature_editing.h"
#include "creatures/full_attack_rules.h"
#include "creatures/template_attack_dice.h"
#include "creatures/template_qualities.h"
#include "rules/feats.h"
#include "rules/object_data.h"
#include "tests/support/shipped_rules.h"
#include "tests/xmldata/shipped_creatures_fixture.h"
#include "xmldata/rule_updates.h"

namespace {

using Names = std::set<std::string>;

// What the creature page shows of a creature and its file keeps.
struct ShownFigures {
  std::string type, augmented, hitDice;
  int hitPoints = 0, armorClass = 0, natural = 0;
  std::array<int, 6> abilities{};
  std::array<int, 3> saves{};
  int baseAttack = 0, grapple = 0;
  std::string challenge, levelAdjustment, damageReduction;
  int spellResistance = 0;
  Names features;  // special attacks and qualities
  std::string attack, fullAttack;

  bool operator==(const ShownFigures&) const = default;
};

class ShippedTemplatesTest : public ShippedCreaturesFixture {
 protected:
  void SetUp() override {
    ShippedCreaturesFixture::SetUp();
    // The templates come as an update to the shipped rules, as at a start.
    gConfigData->NameShippedRuleSet();
    ASSERT_TRUE(FillFromRuleUpdates(ShippedDataPath("RuleUpdates.xml")));
  }

  static ShownFigures Shown(RGCreature& creature) {
    EXPECT_EQ(creature.EnsureCharacterWithFeats(), 1);
    character& who = *creature.characterPtr;
    const RGMonsterStats& s = *creature.stats;
    ShownFigures f;
    f.type = gConfigData->CreatureTypes.At(s.creatureType)->name;
    f.augmented = creature.augmentedType;
    creature.HitDiceText(f.hitDice);
    f.hitPoints = creature.stats->AverageHitPoints();
    f.armorClass = creature.ShownArmorClass();
    f.natural = creature.StatblockArmorClass().bonuses[0];
    for (std::size_t i = 0; i < f.abilities.size(); ++i) f.abilities[i] = creature.abilities[i];
    for (int i = 0; i < 3; ++i) f.saves[static_cast<std::size_t>(i)] = who.GetSave(i);
    f.baseAttack = who.GetBaseAttack();
    f.grapple = who.GetGrapple();
    // The page shows the character's; encounters and the file read the record's.
    f.challenge = ChallengeRatingText(who.GetChallengeRating());
    EXPECT_EQ(s.challengeRating, who.GetChallengeRating()) << s.name;
    creature.LevelAdjustmentText(f.levelAdjustment);
    f.damageReduction = creature.DamageReductionText();
    f.spellResistance = who.GetSpellResistance();
    for (const RGClassFeature& feature : creature.race->Features) f.features.insert(feature.Name);
    f.attack = creature.attackString;
    f.fullAttack = creature.fullAttackString;
    return f;
  }

  RGCreature& Templated(const std::string& base, const std::string& name) {
    RGCreature& creature = Select(base);
    EXPECT_TRUE(ApplyCreatureTemplate(creature, name)) << name << " " << base;
    return creature;
  }

  static void ExpectShown(const ShownFigures& got, const ShownFigures& want, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(got.type, want.type);
    EXPECT_EQ(got.augmented, want.augmented);
    EXPECT_EQ(got.hitDice, want.hitDice);
    EXPECT_EQ(got.hitPoints, want.hitPoints);
    EXPECT_EQ(got.armorClass, want.armorClass);
    EXPECT_EQ(got.natural, want.natural);
    EXPECT_EQ(got.abilities, want.abilities);
    EXPECT_EQ(got.saves, want.saves);
    EXPECT_EQ(got.baseAttack, want.baseAttack);
    EXPECT_EQ(got.grapple, want.grapple);
    EXPECT_EQ(got.challenge, want.challenge);
    EXPECT_EQ(got.levelAdjustment, want.levelAdjustment);
    EXPECT_EQ(got.damageReduction, want.damageReduction);
    EXPECT_EQ(got.spellResistance, want.spellResistance);
    EXPECT_EQ(got.features, want.features);
    EXPECT_EQ(got.attack, want.attack);
    EXPECT_EQ(got.fullAttack, want.fullAttack);
  }
};

// The ways to attack that the attack lines offer, in any order.
Names AttackWays(const ShownFigures& f) {
  Names ways;
  for (const std::string& line : {f.attack, f.fullAttack}) {
    for (std::size_t start = 0;;) {
      const std::size_t at = line.find(" or ", start);
      ways.insert(line.substr(start, at == std::string::npos ? std::string::npos : at - start));
      if (at == std::string::npos) break;
      start = at + 4;
    }
  }
  return ways;
}

constexpr int kNone = -1;  // an ability the creature lacks

struct HandWorked {
  const char* templateName;
  const char* base;
  ShownFigures figures;
};

// Each template on creatures of several types, sizes and hit dice, its figures
// worked by hand from the SRD's rules for the template and the base creature's
// own stat block (attack lines: a weapon and a primary natural attack at their
// full bonus, a secondary natural attack at -5 and half Strength, made alone at
// the full bonus and Strength; a single natural attack takes 1 1/2 Strength).
const HandWorked kHandWorked[] = {
    // Dire wolf, 6 HD: a magical beast keeping its animal hit dice, base attack
    // and saves; Int 2 becomes 3; SR 6 + 5; the 4-7 HD row: resistance 5, DR
    // 5/magic, CR 3 + 1; a level adjustment of "--" stays.
    {"Celestial Creature", "Dire Wolf",
     {"Magical Beast", "Animal", "6d8+18", 45, 14, 3, {25, 15, 17, 3, 12, 10}, {8, 7, 6}, 4, 15, "4", "--",
      "5/magic", 11,
      {"Trip", "Low-light vision", "Scent", "Darkvision 60 ft.", "Spell resistance 11",
       "Resistance to acid 5, cold 5 and electricity 5", "Damage reduction 5/magic", "Smite evil"},
      "Bite +11 melee (1d8+10)", "Bite +11 melee (1d8+10)"}},
    // Dire lion, 8 HD: the 8-11 HD row: resistance 10, DR 5/magic, CR 5 + 2; SR 13.
    {"Celestial Creature", "Dire Lion",
     {"Magical Beast", "Animal", "8d8+24", 60, 15, 4, {25, 15, 17, 3, 12, 10}, {9, 8, 7}, 6, 17, "7", "--",
      "5/magic", 13,
      {"Improved grab", "Pounce", "Rake 1d6+3", "Low-light vision", "Scent", "Darkvision 60 ft.",
       "Spell resistance 13", "Resistance to acid 10, cold 10 and electricity 10", "Damage reduction 5/magic",
       "Smite evil"},
      "Claw +13 melee (1d6+7) or Bite +12 melee (1d8+7)", "2 Claws +13 melee (1d6+7), Bite +7 melee (1d8+3)"}},
    // Small dire rat, 1 HD: the 1-3 HD row: cold and fire 5, no DR, CR as the base's 1/3; SR 1 + 5.
    {"Fiendish Creature", "Dire Rat",
     {"Magical Beast", "Animal", "1d8+1", 5, 15, 1, {10, 17, 12, 3, 12, 4}, {3, 5, 3}, 0, -4, "1/3", "--", "None", 6,
      {"Disease", "Low-light vision", "Scent", "Darkvision 60 ft.", "Spell resistance 6",
       "Resistance to cold 5 and fire 5", "Smite good"},
      "Bite +4 melee (1d4)", "Bite +4 melee (1d4)"}},
    // Dire bear, 12 HD: the 12+ HD row: cold and fire 10, DR 10/magic, CR 7 + 2; SR 17.
    {"Fiendish Creature", "Dire Bear",
     {"Magical Beast", "Animal", "12d8+51", 105, 17, 7, {31, 13, 19, 3, 12, 10}, {12, 9, 9}, 9, 23, "9", "--",
      "10/magic", 17,
      {"Improved grab", "Low-light vision", "Scent", "Darkvision 60 ft.", "Spell resistance 17",
       "Resistance to cold 10 and fire 10", "Damage reduction 10/magic", "Smite good"},
      "Claw +19 melee (2d4+10) or Bite +18 melee (2d8+10)", "2 Claws +19 melee (2d4+10), Bite +13 melee (2d8+5)"}},
    // Unicorn, 4 HD: an outsider keeping 4d10 and its saves' bases; Str +4, Dex +2,
    // Con +4, Int +2, Wis +4, Cha +4; natural armor 6 + 1; Con 25 gives +7 a die;
    // saves 4 + 7, 4 + 4, 1 + 7; horn +4 -1 +7 +3 (its magic) (1d8+7+3); hooves
    // +4 -1 +7 -5 (1d4+3); CR 3 + 1, LA 4 + 4, DR 5/magic, SR 4 + 10.
    {"Half-Celestial", "Unicorn",
     {"Outsider", "Magical Beast", "4d10+28", 50, 20, 7, {24, 19, 25, 12, 25, 28}, {11, 8, 8}, 4, 15, "4", "+8",
      "5/magic", 14,
      {"Darkvision 60 ft.", "Magic circle against evil", "Spell-like abilities", "Immunity to poison",
       "charm and compulsion", "Low-light vision", "Scent", "Wild empathy", "Immunity to disease",
       "Resistance to acid 10, cold 10 and electricity 10", "+4 racial bonus on Fortitude saves against poison",
       "Spell resistance 14", "Damage reduction 5/magic", "Daylight", "Smite evil"},
      "Horn +13 melee (1d8+10) or Hoof +10 melee (1d4+7)", "Horn +13 melee (1d8+10), 2 Hooves +5 melee (1d4+3)"}},
    // Gnoll, 2 HD: Str 19, Dex 14, Con 15, Int 12, Cha 10; natural 1 + 1; claws
    // 1d4 and a bite 1d6 at Medium; battleaxe 1 + 4 (1d8+4); CR 1 + 1, LA 1 + 4;
    // Int 12 brings its spell-like abilities.
    {"Half-Fiend", "Gnoll",
     {"Outsider", "Humanoid", "2d8+4", 13, 18, 2, {19, 14, 15, 12, 11, 10}, {5, 2, 0}, 1, 5, "2", "+5", "5/magic",
      12,
      {"Darkvision 60 ft.", "Immunity to poison", "Resistance to acid 10, cold 10, electricity 10 and fire 10",
       "Spell resistance 12", "Damage reduction 5/magic", "Smite good", "Spell-like abilities"},
      "Battleaxe +5 melee (1d8+4) or Shortbow +3 ranged (1d6) or Claw +5 melee (1d4+4) or Bite +5 melee (1d6+4)",
      "Battleaxe +5 melee (1d8+4), Bite +0 melee (1d6+2) or Shortbow +3 ranged (1d6) or 2 Claws +5 melee (1d4+4), "
      "Bite +0 melee (1d6+2)"}},
    // Ogre, 4 HD: a dragon of d10s; Str 29, Con 17, Int 8, Cha 9; 4d10 + 4 x 3 +
    // 3 (Toughness); natural 5 + 4; greatclub 3 -1 +9 +1 (Weapon Focus)
    // (2d8 + 1 1/2 x 9); Large claws 1d6 and bite 1d8; CR 3 + 2, LA 2 + 3.
    {"Red Half-Dragon", "Ogre",
     {"Dragon", "Giant", "4d10+15", 37, 20, 9, {29, 8, 17, 8, 10, 9}, {7, 0, 1}, 3, 16, "5", "+5", "None", 0,
      {"Darkvision 60 ft.", "Low-light vision", "Immunity to sleep, paralysis and fire",
       "Breath weapon (30-ft. cone of fire, 6d8)"},
      "Greatclub +12 melee (2d8+13) or Javelin +1 ranged (1d8+9) or Claw +11 melee (1d6+9) or Bite +11 melee (1d8+9)",
      "Greatclub +12 melee (2d8+13), Bite +6 melee (1d8+4) or Javelin +1 ranged (1d8+9) or 2 Claws +11 melee "
      "(1d6+9), Bite +6 melee (1d8+4)"}},
    // Gnoll, Medium: 2d10 with Con 15; Str 23; natural 1 + 4; claws 1d4, bite 1d6.
    {"Blue Half-Dragon", "Gnoll",
     {"Dragon", "Humanoid", "2d10+4", 15, 19, 5, {23, 10, 15, 10, 11, 10}, {5, 0, 0}, 1, 7, "3", "+4", "None", 0,
      {"Darkvision 60 ft.", "Low-light vision", "Immunity to sleep, paralysis and electricity",
       "Breath weapon (60-ft. line of lightning, 6d8)"},
      "Battleaxe +7 melee (1d8+6) or Shortbow +1 ranged (1d6) or Claw +7 melee (1d4+6) or Bite +7 melee (1d6+6)",
      "Battleaxe +7 melee (1d8+6), Bite +2 melee (1d6+3) or Shortbow +1 ranged (1d6) or 2 Claws +7 melee (1d4+6), "
      "Bite +2 melee (1d6+3)"}},
    // Harpy, 7 HD: an incorporeal undead of 7d12 without Constitution; Cha 21;
    // no natural armor but a deflection bonus of +5; saves and attacks as the
    // harpy's; CR 4 + 2, LA 3 + 5.
    {"Ghost", "Harpy",
     {"Undead", "Monstrous Humanoid", "7d12", 45, 17, 0, {10, 15, kNone, 7, 12, 21}, {2, 7, 6}, 7, 7, "6", "+8",
      "None", 0,
      {"Captivating song", "Darkvision 60 ft.", "Incorporeal traits", "Rejuvenation", "Turn resistance +4",
       "Undead traits", "Manifestation"},
      "Club +7 melee (1d6) or Claw +7 melee (1d3)", "Club +7/+2 melee (1d6), 2 Claws +2 melee (1d3)"}},
    // Orc warrior, 1 HD: 1d12 without Constitution; Str 23, Dex 15, Int 10, Wis 9,
    // Cha 10; natural +6 with studded leather; Reflex 0 + 2 + 2 (Lightning
    // Reflexes; it had Alertness already); a slam 1d6 with 1 1/2 Strength; CR
    // 1/2 + 2, LA 0 + 8, DR 10/silver and magic.
    {"Vampire", "Orc",
     {"Undead", "Humanoid", "1d12", 6, 21, 6, {23, 15, kNone, 10, 9, 10}, {2, 4, -1}, 1, 7, "2", "+8",
      "10/silver and magic", 0,
      {"Darkvision 60 ft.", "Light sensitivity", "Alternate form", "Damage reduction 10/silver and magic",
       "Fast healing 5", "Gaseous form", "Resistance to cold 10 and electricity 10", "Spider climb",
       "Turn resistance +4", "Undead traits", "Blood drain", "Children of the night", "Create spawn", "Dominate",
       "Energy drain"},
      "Falchion +7 melee (2d4+9) or Javelin +3 ranged (1d6+6) or Slam +7 melee (1d6+9)",
      "Falchion +7 melee (2d4+9) or Javelin +3 ranged (1d6+6) or Slam +7 melee (1d6+9)"}},
};

TEST_F(ShippedTemplatesTest, EachTemplateGivesTheFiguresItsRulesGive) {
  for (const HandWorked& k : kHandWorked) {
    const std::string what = std::string(k.templateName) + " " + k.base;
    RGCreature& creature = Templated(k.base, k.templateName);
    ExpectShown(Shown(creature), k.figures, what);
    EXPECT_EQ(creature.feats.Items.back(), k.templateName) << what;
  }
}

// Written back and read again, and built as encounters build it (without its
// feats), the templated creature shows the same figures: the template is held
// once, never twice.
TEST_F(ShippedTemplatesTest, ATemplatedCreatureReadsBackAndBuildsAsItWasShown) {
  Names done;
  for (const HandWorked& k : kHandWorked) {
    // Written back, a base creature is templated for the rest of the test.
    if (!done.insert(k.base).second) continue;
    const std::string what = std::string(k.templateName) + " " + k.base;
    RGCreature& creature = Templated(k.base, k.templateName);
    ASSERT_EQ(creature.BuildCharacter(false), 1);
    const int challenge = creature.characterPtr->GetChallengeRating();
    const int armorClass = creature.StatblockArmorClass().total;
    const int strength = creature.characterPtr->GetAbilityScore(0, true);
    EXPECT_EQ(challenge, creature.stats->challengeRating) << what;
    EXPECT_EQ(armorClass, k.figures.armorClass) << what;
    EXPECT_EQ(strength, k.figures.abilities[0]) << what;
    db_->CommitCurrent();
    ASSERT_TRUE(db_->SelectByName("Ogre Mage"));
    ExpectShown(Shown(Select(k.base)), k.figures, what + " read back");
  }
}

// A template's requirements keep it to the creatures its rules allow (type,
// alignment, Intelligence, Charisma, a living or corporeal body, the lich's
// Craft Wondrous Item), so "Apply template to creature" offers only those.
TEST_F(ShippedTemplatesTest, OnlyTheTemplatesThatApplyAreOffered) {
  const std::vector<std::string> templates = {"Celestial Creature", "Fiendish Creature", "Half-Celestial",
                                              "Half-Fiend",         "Red Half-Dragon",   "Skeleton",
                                              "Zombie",             "Lich",              "Vampire",
                                              "Ghost"};
  const std::vector<std::pair<std::string, Names>> cases = {
      // Neutral animal, Int 2: no half-celestial or half-fiend (Int 4), no lich or vampire.
      {"Dire Wolf", {"Celestial Creature", "Fiendish Creature", "Red Half-Dragon", "Skeleton", "Zombie", "Ghost"}},
      // Chaotic evil giant, Int 6, Cha 7: nothing good, no humanoid's template.
      {"Ogre", {"Fiendish Creature", "Half-Fiend", "Red Half-Dragon", "Skeleton", "Zombie", "Ghost"}},
      // Chaotic good magical beast.
      {"Unicorn", {"Celestial Creature", "Half-Celestial", "Red Half-Dragon", "Skeleton", "Zombie", "Ghost"}},
      // Chaotic evil humanoid of Cha 6: a vampire, but no lich without Craft Wondrous Item.
      {"Orc", {"Fiendish Creature", "Half-Fiend", "Red Half-Dragon", "Skeleton", "Zombie", "Vampire", "Ghost"}},
      // A mindless neutral ooze without a skeleton: fiendish (oozes may be), half-dragon.
      {"Gelatinous Cube", {"Fiendish Creature", "Red Half-Dragon"}},
      // Already undead.
      {"Ogre Zombie", {}},
  };
  for (const auto& [base, offered] : cases) {
    RGCreature& creature = Select(base);
    Names got;
    for (const std::string& name : templates) {
      const FeatData* feat = FindTemplateFeat(name);
      ASSERT_NE(feat, nullptr) << name;
      if (feat->CanBeTakenBy(*creature.characterPtr)) got.insert(name);
    }
    EXPECT_EQ(got, offered) << base;
  }
  EXPECT_EQ(FindTemplateFeat("Toughness"), nullptr) << "a feat that is no template";
  EXPECT_FALSE(ApplyCreatureTemplate(Select("Ogre"), "Toughness"));
  EXPECT_EQ(Select("Ogre").feats, (RGStrings{"Toughness", "Weapon Focus (greatclub)"}));
}

// The SRD's own zombies and skeletons: the template applied to each base
// creature gives the sample's figures, but where the sample departs from the
// template's rules or the creature file cannot follow them.
TEST_F(ShippedTemplatesTest, TheSrdsZombiesAndSkeletonsComeFromTheirBaseCreatures) {
  struct Sample {
    const char* base;
    const char* templateName;
    const char* sample;
    // The figures that depart, each with the reason in a comment.
    std::set<std::string> departing;
  };
  const Sample samples[] = {
      // The sample's kobold has Str 8, the template's +2 on the kobold's 9 gives
      // 11 (and its attacks and grapple); the sample wears no leather armor and
      // carries a light crossbow where the kobold has a sling.
      {"Kobold", "Zombie", "Kobold Zombie", {"armor class", "Strength", "grapple", "attacks"}},
      // The sample carries a greatclub and has lost the troglodyte's claws;
      // the template keeps its club and claws.
      {"Troglodyte", "Zombie", "Troglodyte Zombie", {"attacks"}},
      // The sample drops the bugbear's leather armor (keeping its shield), and
      // its slam and javelin take +3 and +2 where Str 17 gives 1 1/2 x 3 and 3.
      {"Bugbear", "Zombie", "Bugbear Zombie", {"armor class", "attacks"}},
      // The sample drops the ogre's hide armor.
      {"Ogre", "Zombie", "Ogre Zombie", {"armor class"}},
      {"Minotaur", "Zombie", "Minotaur Zombie", {}},
      // The sample's slam deals a Huge creature's 2d6 on a Large one and drops
      // the wyvern's sting, bite and wings, which the template keeps.
      {"Wyvern", "Zombie", "Wyvern Zombie", {"attacks"}},
      // The sample's natural armor is 8 where the render's 10 raised by 3 for a
      // Large zombie is 13, and it drops the render's claws.
      {"Gray Render", "Zombie", "Gray Render Zombie", {"armor class", "attacks"}},
      {"Wolf", "Skeleton", "Wolf Skeleton", {}},
      {"Owlbear", "Skeleton", "Owlbear Skeleton", {}},
      {"Troll", "Skeleton", "Troll Skeleton", {}},
      // The chimera's three heads bite at their full bonus (+7), as primary
      // attacks the lost Multiattack does not move; its claws go to +2.
      {"Chimera", "Skeleton", "Chimera Skeleton", {}},
      // The sample drops the ettin's hide armor.
      {"Ettin", "Skeleton", "Ettin Skeleton", {"armor class"}},
      // The sample drops the giant's chain shirt and slams; the giant's
      // oversized weapon is a special attack in the creature file, which the
      // template takes away.
      {"Cloud Giant", "Skeleton", "Cloud Giant Skeleton", {"armor class", "attacks", "features"}},
      // The dragon loses its immunity to fire (a feature of no kind); the tail
      // slap's 1 1/2 Strength belongs to dragons.
      {"Young Adult Red Dragon", "Skeleton", "Young Adult Red Dragon Skeleton", {"features", "attacks"}},
  };
  for (const Sample& k : samples) {
    SCOPED_TRACE(k.sample);
    const ShownFigures want = Shown(Select(k.sample));
    const ShownFigures got = Shown(Templated(k.base, k.templateName));
    const std::vector<std::pair<std::string, bool>> figures = {
        {"type", got.type == want.type && got.augmented == want.augmented},
        {"hit dice", got.hitDice == want.hitDice && got.hitPoints == want.hitPoints},
        {"armor class", got.armorClass == want.armorClass},
        {"Strength", got.abilities[0] == want.abilities[0]},
        {"other abilities", std::equal(got.abilities.begin() + 1, got.abilities.end(), want.abilities.begin() + 1)},
        {"saves", got.saves == want.saves},
        {"base attack", got.baseAttack == want.baseAttack},
        {"grapple", got.grapple == want.grapple},
        {"challenge rating", got.challenge == want.challenge && got.levelAdjustment == want.levelAdjustment},
        {"damage reduction", got.damageReduction == want.damageReduction},
        {"features", got.features == want.features},
        {"attacks", AttackWays(got) == AttackWays(want)},
    };
    for (const auto& [figure, same] : figures)
      EXPECT_EQ(same, k.departing.count(figure) == 0) << figure;
  }
}

// A zombie or skeleton keeps none of the base creature's special qualities: its
// damage reduction is the template's alone (5/slashing, 5/bludgeoning) whatever
// the base creature had; a zombie flies clumsily, and a skeleton's wings no
// longer carry it (a perfect flyer flies by magic and still does).
TEST_F(ShippedTemplatesTest, ZombiesAndSkeletonsKeepNoneOfTheBaseCreaturesQualities) {
  const std::pair<const char*, const char*> undead[] = {{"Zombie", "5/slashing"}, {"Skeleton", "5/bludgeoning"}};
  int withReduction = 0;
  for (const std::string& name : AllCreatureNames()) {
    if (Select(name).DamageReductionText() == "None") continue;
    for (const auto& [templateName, reduction] : undead) {
      RGCreature& creature = Select(name);
      if (!FindTemplateFeat(templateName)->CanBeTakenBy(*creature.characterPtr)) continue;
      ASSERT_TRUE(ApplyCreatureTemplate(creature, templateName)) << name;
      EXPECT_EQ(creature.DamageReductionText(), reduction) << templateName << " " << name;
      ++withReduction;
    }
  }
  EXPECT_GT(withReduction, 100);

  struct Flying {
    const char* base;
    const char* templateName;
    const char* speed;
  };
  const Flying flying[] = {
      {"Wyvern", "Zombie", "20 ft., fly 60 ft. (clumsy)"},
      {"Wyvern", "Skeleton", "20 ft."},
      {"Young Adult Red Dragon", "Skeleton", "40 ft."},
      {"Young Adult Red Dragon", "Zombie", "40 ft., fly 150 ft. (clumsy)"},
      {"Owlbear", "Zombie", "30 ft."},
  };
  for (const Flying& f : flying)
    EXPECT_EQ(Templated(f.base, f.templateName).stats->speed, f.speed) << f.templateName << " " << f.base;
  EXPECT_EQ(SpeedAfterTemplate("Skeleton", "30 ft., fly 50 ft. (perfect), swim 20 ft."),
            "30 ft., fly 50 ft. (perfect), swim 20 ft.");
  EXPECT_EQ(SpeedAfterTemplate("Zombie", "fly 40 ft. (good)"), "fly 40 ft. (clumsy)");
  EXPECT_EQ(SpeedAfterTemplate("Celestial Creature", "20 ft., fly 60 ft. (poor)"), "20 ft., fly 60 ft. (poor)");
}

// A zombie's slam and a skeleton's claws deal their templates' damage by size,
// Fine to Colossal, where it parts from the size table (a Gargantuan slam 2d8,
// a Colossal claw 2d8); a Gargantuan roc made a zombie slams for 2d8.
TEST_F(ShippedTemplatesTest, ZombieSlamsAndSkeletonClawsDealTheirTemplatesDamage) {
  const std::array<const char*, 9> slam = {"1d1", "1d2", "1d3", "1d4", "1d6", "1d8", "2d6", "2d8", "4d6"};
  const std::array<const char*, 9> claw = {"1d1", "1d1", "1d2", "1d3", "1d4", "1d6", "1d8", "2d6", "2d8"};
  for (int size = 0; size < 9; ++size) {
    const auto at = static_cast<std::size_t>(size);
    int count = 1, sides = 6;
    TemplateAttackDiceAt("Zombie", "Slam", size, count, sides);
    EXPECT_EQ(std::to_string(count) + "d" + std::to_string(sides), slam[at]) << "slam at size " << size;
    count = 1, sides = 4;
    TemplateAttackDiceAt("Skeleton", "Claw", size, count, sides);
    EXPECT_EQ(std::to_string(count) + "d" + std::to_string(sides), claw[at]) << "claw at size " << size;
  }
  RGCreature& roc = Templated("Roc", "Zombie");
  const int at = roc.attacks.FindByName("Slam");
  ASSERT_GE(at, 0);
  EXPECT_EQ(roc.attacks.Items[static_cast<std::size_t>(at)].numDice, 2);
  EXPECT_EQ(roc.attacks.Items[static_cast<std::size_t>(at)].sizeDice, 8);
}

// Every shipped Huge and Gargantuan creature made a zombie or a skeleton and
// then made each larger size, where the templates' tables part from the size
// table of damage dice, keeps its slam or claws on its template's table (a
// zombie aboleth made Gargantuan slams 2d8, not 3d6; a Gargantuan skeleton made
// Colossal claws for 2d8, not 3d6); back at its own size it has its own dice
// again. A base creature's own better slam or claws are no part of the table.
TEST_F(ShippedTemplatesTest, ZombieSlamsAndSkeletonClawsKeepTheirTablesAtEveryLargerSize) {
  constexpr int kHuge = 6, kColossal = 8;
  struct Undead {
    const char* templateName;
    const char* attack;
    std::array<const char*, 9> bySize;  // Fine .. Colossal, the SRD's template table
  };
  const Undead kinds[] = {
      {"Zombie", "Slam", {"1d1", "1d2", "1d3", "1d4", "1d6", "1d8", "2d6", "2d8", "4d6"}},
      {"Skeleton", "Claw", {"1d1", "1d1", "1d2", "1d3", "1d4", "1d6", "1d8", "2d6", "2d8"}},
  };
  auto dice = [](RGCreature& c, const char* attack) {
    const int at = c.attacks.FindByName(attack);
    if (at < 0) return std::string("none");
    const RGCreatureAttack& a = c.attacks.Items[static_cast<std::size_t>(at)];
    return std::to_string(a.numDice) + "d" + std::to_string(a.sizeDice);
  };
  int resized = 0;
  for (const std::string& name : AllCreatureNames()) {
    ASSERT_TRUE(db_->SelectByName(name));
    if (db_->CurrentCreature()->stats->size < kHuge) continue;
    for (const Undead& kind : kinds) {
      RGCreature& creature = Select(name);
      const int own = creature.stats->size;
      if (own > kColossal || !FindTemplateFeat(kind.templateName)->CanBeTakenBy(*creature.characterPtr)) continue;
      ASSERT_TRUE(ApplyCreatureTemplate(creature, kind.templateName)) << name;
      const std::string ownDice = dice(creature, kind.attack);
      if (ownDice != kind.bySize[static_cast<std::size_t>(own)]) continue;
      for (int size = own + 1; size <= kColossal; ++size) {
        SetCreatureSize(creature, size);
        EXPECT_EQ(dice(creature, kind.attack), kind.bySize[static_cast<std::size_t>(size)])
            << kind.templateName << " " << name << " made size " << size;
        ++resized;
      }
      SetCreatureSize(creature, own);
      EXPECT_EQ(dice(creature, kind.attack), ownDice) << kind.templateName << " " << name << " back";
    }
  }
  EXPECT_GT(resized, 100) << resized;
}

// A weapon held in two hands deals half again the Strength bonus and a
// composite bow adds Strength only up to its rating, after a template as before
// it: a half-celestial centaur (Strength 18 + 4 = 22, +6) swings its longsword,
// held in both hands as the SRD's centaur does, for 2d6+9, and its composite
// longbow (+4 Str bonus) still shoots for 2d6+4. Every shipped creature with a
// two-handed weapon (one made for two hands, or one the SRD's stat block holds
// in both) or a composite bow takes a template that raises its Strength, and
// each such attack moves by what its rule gives the new Strength over the old.
TEST_F(ShippedTemplatesTest, TwoHandedWeaponsAndMightyBowsFollowTheStrengthATemplateGives) {
  RGCreature& centaur = Templated("Centaur", "Half-Celestial");
  EXPECT_EQ(centaur.attackString,
            "Longsword +9 melee (2d6+9) or Hoof +10 melee (1d6+6) or Composite Longbow +6 ranged (2d6+4)");

  // One-handed weapons the SRD's stat blocks swing in both hands.
  const std::set<std::pair<std::string, std::string>> inBothHands = {
      {"Centaur", "Longsword"},   {"Cloud Giant", "Morningstar"}, {"Cloud Giant Skeleton", "Morningstar"},
      {"Titan", "Warhammer"},     {"Janni", "Scimitar"},          {"Grimlock", "Battleaxe"},
      {"Sahuagin", "Trident"},    {"Wereboar (Hybrid Form)", "Battleaxe"},
  };
  // The SRD's composite bows and their "(+N Str bonus)".
  const std::map<std::string, int> bowRatings = {
      {"Bralani", 4}, {"Centaur", 4},   {"Erinyes", 5},  {"Solar", 5}, {"Storm Giant", 14},
      {"Weretiger (Human Form)", 1},    {"Werewolf Lord (Human Form)", 4},
  };
  const std::vector<std::string> raising = {"Red Half-Dragon", "Half-Fiend", "Half-Celestial", "Zombie", "Vampire"};
  auto modifier = [](int score) { return score / 2 - 5; };
  auto halfAgain = [](int bonus) { return bonus > 0 ? bonus + bonus / 2 : bonus; };
  int followed = 0;
  std::size_t n = 0;
  for (const std::string& name : AllCreatureNames()) {
    ASSERT_TRUE(db_->SelectByName(name));
    const RGCreature& read = *db_->CurrentCreature();
    struct Wielded {
      std::string attack;
      int modifier;
      int rating;  // a bow's; -1 for a weapon in two hands
    };
    std::vector<Wielded> wielded;
    for (const RGCreatureAttack& a : read.attacks.Items) {
      const Obj_Data* weapon = AttackWeapon(a);
      if (!weapon || IsOffHandAttack(a) || a.touch || !a.primary) continue;
      if (a.ranged && (weapon->SpecialFlags() & kFlagMighty)) {
        ASSERT_TRUE(bowRatings.count(name)) << name << "'s " << a.name << ": its rating is not listed";
        wielded.push_back({a.name, a.modifier, bowRatings.at(name)});
      } else if (!a.ranged && (weapon->Values[kWeaponSizeCode] >= 4 || inBothHands.count({name, a.name}))) {
        wielded.push_back({a.name, a.modifier, -1});
      }
    }
    if (wielded.empty() || read.abilities[0] < 0) continue;
    RGCreature& base = Select(name);
    std::vector<std::string> offered;
    for (const std::string& t : raising)
      if (FindTemplateFeat(t)->CanBeTakenBy(*base.characterPtr)) offered.push_back(t);
    if (offered.empty()) continue;
    const std::string& templateName = offered[n++ % offered.size()];
    const int before = modifier(base.abilities[0]);
    RGCreature& creature = Templated(name, templateName);
    const int after = modifier(creature.abilities[0]);
    EXPECT_GT(after, before) << templateName << " " << name;
    for (const Wielded& w : wielded) {
      const int at = creature.attacks.FindByName(w.attack);
      ASSERT_GE(at, 0) << name << " " << w.attack;
      const int want = w.rating >= 0 ? w.modifier + std::min(after, w.rating) - std::min(before, w.rating)
                                     : w.modifier + halfAgain(after) - halfAgain(before);
      EXPECT_EQ(creature.attacks.Items[static_cast<std::size_t>(at)].modifier, want)
          << templateName << " " << name << "'s " << w.attack;
      ++followed;
    }
  }
  EXPECT_GT(followed, 30) << followed;
}

// SRD, Treasure: a zombie, a skeleton and a ghost have none, a lich standard
// coins and double goods and items, a vampire double standard; the other
// templates keep the base creature's (an ogre's standard: coins 3, goods and
// items 4). Coins: 3 standard, 4 double; goods and items: 4 standard, 5 double.
TEST_F(ShippedTemplatesTest, TemplatesSetTheTreasureTheirRulesGive) {
  struct Case {
    const char* base;
    const char* templateName;
    std::array<int, 3> treasure;  // coins, goods, items
  };
  const Case cases[] = {
      {"Ogre", "Skeleton", {0, 0, 0}},          {"Ogre", "Zombie", {0, 0, 0}},
      {"Ogre", "Ghost", {0, 0, 0}},             {"Orc", "Vampire", {4, 5, 5}},
      {"Ogre", "Fiendish Creature", {3, 4, 4}}, {"Ogre", "Half-Fiend", {3, 4, 4}},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.templateName) + " " + c.base;
    RGCreature& creature = Templated(c.base, c.templateName);
    const RGMonsterStats& s = *creature.stats;
    EXPECT_EQ((std::array<int, 3>{s.coinsFactor, s.goodsFactor, s.itemsFactor}), c.treasure) << what;
  }
  // An orc wizard who can craft wondrous items, made a lich.
  RGCreature& orc = Select("Orc");
  orc.feats.Add("Craft Wondrous Item");
  orc.MarkEdited();
  ASSERT_TRUE(ApplyCreatureTemplate(orc, "Lich"));
  EXPECT_EQ((std::array<int, 3>{orc.stats->coinsFactor, orc.stats->goodsFactor, orc.stats->itemsFactor}),
            (std::array<int, 3>{3, 5, 5}));
}

// SRD, Skeleton, Damage: a creature with hands that had claws already takes
// the skeleton's claw damage where it is better. An ettercap (Medium) claws
// for 1d4 where its own dealt 1d3, a girallon (Large) with its four claws for
// 1d6 where they dealt 1d4. A creature without hands keeps its own claws: a
// griffon's and a lion's 1d4 (Large); and one whose own are better keeps them:
// a tiger's 1d8.
TEST_F(ShippedTemplatesTest, SkeletonsWithHandsClawForTheBetterDamage) {
  const std::tuple<const char*, const char*> cases[] = {
      {"Ettercap", "2 Claws 1d4"}, {"Girallon", "4 Claws 1d6"}, {"Griffon", "2 Claws 1d4"},
      {"Lion", "2 Claws 1d4"},     {"Tiger", "2 Claws 1d8"},
  };
  for (const auto& [base, claws] : cases) {
    RGCreature& creature = Templated(base, "Skeleton");
    const int at = creature.attacks.FindByName("Claw");
    ASSERT_GE(at, 0) << base;
    const RGCreatureAttack& a = creature.attacks.Items[static_cast<std::size_t>(at)];
    EXPECT_EQ(std::to_string(a.number) + " Claws " + std::to_string(a.numDice) + "d" + std::to_string(a.sizeDice),
              claws)
        << base;
  }
}

// A special attack named with its damage adds the share of Strength it had
// before the template raised Strength: a half-fiend barbed devil (Str 23 + 4 =
// 27) impales for 3d8+12 (1 1/2 x 8) where it did 3d8+9 (1 1/2 x 6); a
// half-celestial lammasu's rake (Str 23 + 4 = 27) deals 1d6+4 (1/2 x 8) where
// it dealt 1d6+3 (1/2 x 6). Damage that is no share of Strength stays.
TEST_F(ShippedTemplatesTest, SpecialAttackDamageFollowsTheStrengthATemplateGives) {
  const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
      {"Barbed Devil", "Half-Fiend", "Impale 3d8+9", "Impale 3d8+12"},
      {"Lammasu", "Half-Celestial", "Rake 1d6+3", "Rake 1d6+4"},
  };
  for (const auto& [base, templateName, before, after] : cases) {
    const std::string what = std::string(templateName) + " " + base;
    ASSERT_GE(Select(base).race->Features.FindByName(before), 0) << base << ": " << before;
    RGCreature& creature = Templated(base, templateName);
    EXPECT_GE(creature.race->Features.FindByName(after), 0) << what << ": " << after;
    EXPECT_LT(creature.race->Features.FindByName(before), 0) << what << ": " << before;
  }
}

// A celestial or fiendish creature resists spells at its hit dice + 5: a
// creature of a quarter or a half of one hit die has no whole die, so 5 (a
// celestial bat of 1/4 HD, a fiendish cat and a celestial weasel of 1/2 HD);
// one of 1 HD has 6 (a celestial dog).
TEST_F(ShippedTemplatesTest, ACreatureOfAFractionOfAHitDieResistsSpellsAtFive) {
  const std::tuple<const char*, const char*, int> cases[] = {
      {"Bat", "Celestial Creature", 5},
      {"Cat", "Fiendish Creature", 5},
      {"Weasel", "Celestial Creature", 5},
      {"Dog", "Celestial Creature", 6},
  };
  for (const auto& [base, templateName, resistance] : cases) {
    RGCreature& creature = Templated(base, templateName);
    ASSERT_EQ(creature.EnsureCharacterWithFeats(), 1);
    EXPECT_EQ(creature.characterPtr->GetSpellResistance(), resistance) << templateName << " " << base;
    EXPECT_GE(creature.race->Features.FindByName("Spell resistance " + std::to_string(resistance)), 0)
        << templateName << " " << base;
  }
}

// The SRD builds its lich on an 11th-level human wizard and its vampire on a
// 5th-level human fighter, which the creature file does not hold: each is made
// here from the templated creature by taking back, by hand, what the SRD's
// template gave it; the template applied to it gives the creature again.
TEST_F(ShippedTemplatesTest, TheLichAndTheVampireComeFromTheirBaseCharacters) {
  struct Base {
    const char* templated;
    std::array<int, 6> abilities;  // the base character's, its Constitution assumed
    int hitDie, hitPointBonus, challengeRating;
    std::vector<std::string> featsGiven;  // the template's bonus feats, not the base's
    std::vector<std::string> featuresKept;
  };
  const Base bases[] = {
      // Int 17 + 2, Wis 12 + 2, Cha 10 + 2; d4s; CR 11.
      {"Lich", {10, 16, 12, 17, 12, 10}, 4, 11, 16, {}, {"Spells"}},
      // Str 16 + 6, Dex 13 + 4, Int 10 + 2, Wis 12 + 2, Cha 8 + 4; d10s; CR 5.
      {"Vampire", {16, 13, 14, 10, 12, 8}, 10, 10, 10,
       {"Alertness", "Combat Reflexes", "Dodge", "Improved Initiative", "Lightning Reflexes"}, {}},
  };
  for (const Base& b : bases) {
    SCOPED_TRACE(b.templated);
    ShownFigures want = Shown(Select(b.templated));
    // The file's Reflex +6 (1 + 3 + Lightning Reflexes): built from the file the
    // vampire's character takes only the feats its slots allow.
    if (b.templated == std::string("Vampire")) want.saves[1] = 6;
    RGCreature& base = Select(b.templated);
    const RGCreatureAttack given = base.attacks.Items.front();  // the touch or slam the template gave
    RGMonsterStats& s = *base.stats;
    const int humanoid = gConfigData->CreatureTypes.FindByName("Humanoid");
    s.creatureType = humanoid;
    s.hitDieSize = b.hitDie;
    s.hitPointBonus = b.hitPointBonus;
    s.challengeRating = b.challengeRating;
    base.levelAdjustment = 0;
    for (std::size_t i = 0; i < b.abilities.size(); ++i) base.abilities[i] = b.abilities[i];
    for (const std::string& feat : b.featsGiven) base.feats.Remove(feat);
    race_data& race = *base.race;
    race.CreatureType = humanoid;
    RGAffects& affects = race.Affects;
    affects.SetOrAddRenamed(1, "Humanoid", "Undead", kAffectCreatureType, "Any", false);
    affects.SetOrAdd(b.hitDie, "Any", kAffectSizeMonsterHitDice, "Any", false);
    affects.SetOrAdd(b.challengeRating, "Any", kAffectChallengeRatingBase, "Any", false);
    std::erase_if(affects.Items, [](const RGAffect& a) {
      return a.Type == kAffectDamageReduction || a.Type == kAffectNoStat ||
             (a.Type == kAffectArmorBonus && a.StackAs == "Natural");
    });
    std::erase_if(race.Features.Items, [&](const RGClassFeature& f) {
      return std::find(b.featuresKept.begin(), b.featuresKept.end(), f.Name) == b.featuresKept.end();
    });
    base.attacks.Items.erase(base.attacks.Items.begin());
    base.SyncNaturalAttacks();
    // The weapons follow the base's Strength and feats.
    base.MarkEdited();
    ASSERT_NE(Shown(base).type, want.type);

    ASSERT_TRUE(ApplyCreatureTemplate(base, b.templated));
    ShownFigures got = Shown(base);
    // The SRD's lich and vampire are undead (augmented humanoid); the creature
    // file records no augmented type for them.
    EXPECT_EQ(got.augmented, "Humanoid");
    got.augmented = want.augmented;
    // The lines offer the same attacks; the template's come after the base's own.
    EXPECT_EQ(AttackWays(got), AttackWays(want));
    got.attack = want.attack;
    got.fullAttack = want.fullAttack;
    ExpectShown(got, want, b.templated);
    // The template's own attack, as the file holds it (its other effects are text).
    const int at = base.attacks.FindByName(given.name);
    ASSERT_GE(at, 0);
    RGCreatureAttack made = base.attacks.Items[static_cast<std::size_t>(at)];
    made.other = given.other;
    EXPECT_EQ(made, given);
  }
}

}  // namespace
