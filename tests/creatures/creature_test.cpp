#include "creatures/creature.h"

#include <gtest/gtest.h>

#include "character/affect_types.h"
#include "rules/feats.h"
#include "rules/object_data.h"
#include "tests/creatures/creature_fixture.h"

// The lines of a Medium creature of base attack +3 and Str 14 (+2), with no
// weapons in the configuration: every attack is a natural one.
TEST_F(CreatureTest, AttackLines) {
  struct Case {
    const char* what;
    std::vector<RGCreatureAttack> attacks;
    const char* single;
    const char* full;
  };
  RGCreatureAttack sting = Attack("Sting", 0, 1, 1, 4, 0, true);
  sting.touch = 1;
  RGCreatureAttack spit = Attack("Spit", 2, 1, 2, 6, 0, true);
  spit.ranged = 1;
  spit.touch = 1;
  RGCreatureAttack rock = Attack("Rock", 1, 1, 2, 8, 0, false);
  rock.ranged = 1;
  RGCreatureAttack javelin = Attack("Javelin", 1, 1, 1, 8, 5, true);
  javelin.ranged = 1;
  RGCreatureAttack spikes = Attack("Spike", 8, 6, 1, 8, 2, true, "Spikes");
  spikes.ranged = 1;
  spikes.other = "all at once";
  const Case cases[] = {
      // The claws made alone: 3 + 2, all of Str.
      {"bite and claws",
       {Attack("Bite", 5, 1, 1, 8, 2, true), Attack("Claw", 0, 2, 1, 4, 1, false, "Claws")},
       "Bite +5 melee (1d8+2) or Claw +5 melee (1d4+2)",
       "Bite +5 melee (1d8+2), 2 Claws +0 melee (1d4+1)"},
      {"negatives show their own sign", {Attack("Tail", -1, 1, 1, 6, -2, true)}, "Tail -1 melee (1d6-2)",
       "Tail -1 melee (1d6-2)"},
      {"kinds and a zero bonus", {sting, spit}, "Sting +0 touch (1d4) or Spit +2 ranged touch (2d6)",
       "Sting +0 touch (1d4) or Spit +2 ranged touch (2d6)"},
      // Each primary attack is a way to attack.
      {"a melee or a ranged attack",
       {Attack("Greatclub", 8, 1, 2, 8, 7, true), javelin},
       "Greatclub +8 melee (2d8+7) or Javelin +1 ranged (1d8+5)",
       "Greatclub +8 melee (2d8+7) or Javelin +1 ranged (1d8+5)"},
      // A volley loosed all at once keeps its number in the single attack.
      {"natural attacks or a volley",
       {Attack("Claw", 10, 2, 2, 4, 5, true, "Claws"), Attack("Bite", 8, 1, 1, 8, 2, false), spikes},
       "Claw +10 melee (2d4+5) or Bite +5 melee (1d8+2) or 6 Spikes +8 ranged (1d8+2)",
       "2 Claws +10 melee (2d4+5), Bite +8 melee (1d8+2) or 6 Spikes +8 ranged (1d8+2)"},
      // A secondary attack goes with the natural attacks it is listed after.
      {"secondary attacks stay with their own way",
       {Attack("Slam", 16, 1, 2, 6, 10, true), Attack("Stamp", 11, 2, 2, 6, 5, false, "Stamps"),
        Attack("Gore", 16, 1, 2, 8, 15, true)},
       "Slam +16 melee (2d6+10) or Stamp +5 melee (2d6+2) or Gore +16 melee (2d8+15)",
       "Slam +16 melee (2d6+10), 2 Stamps +11 melee (2d6+5) or Gore +16 melee (2d8+15)"},
      // Attacks all secondary are made as they are.
      {"no primary attack", {rock}, "Rock +1 ranged (2d8)", "Rock +1 ranged (2d8)"},
      {"an attack without dice shows none",
       {Attack("Antennae", 3, 1, 0, 0, 0, true), Attack("Tentacle", 4, 2, 0, 0, 0, false, "Tentacles")},
       "Antennae +3 melee or Tentacle +5 melee", "Antennae +3 melee, 2 Tentacles +4 melee"},
      {"no attacks", {}, "None", "None"},
  };
  for (const Case& c : cases) {
    RGCreature creature = MakeCreature("Creature", 4, {14, 10, 10, 10, 10, 10});
    RGAffect baseAttack("Base Attack Bonus");
    baseAttack.Type = kAffectBaseAttack;
    baseAttack.Value = 3;
    creature.race->Affects.Add(baseAttack);
    creature.attacks.Items = c.attacks;
    std::string single, full;
    creature.AttackText(single);
    creature.FullAttackText(full);
    EXPECT_EQ(single, c.single) << c.what;
    EXPECT_EQ(full, c.full) << c.what;
  }
}

// In a full round a manufactured weapon wielded in the main hand attacks again
// at -5 for every 5 points of base attack past +1 (+6: two attacks, +11: three,
// +16: four); natural weapons attack once, and the single-attack line shows one
// bonus. The kolyarut: base attack +9 (13 HD construct, 3/4), longsword +13/+8.
TEST_F(CreatureTest, FullAttackLinesGiveAWeaponItsIterativeAttacks) {
  for (const char* name : {"Longsword", "Javelin"}) gConfigData->Objects.push_back(Weapon(name, 3));
  RGCreatureAttack javelin = Attack("Javelin", 5, 1, 1, 6, 3, true);
  javelin.ranged = 1;
  struct Case {
    const char* what;
    int baseAttack;
    std::vector<RGCreatureAttack> attacks;
    const char* single;
    const char* full;
  };
  const Case cases[] = {
      {"kolyarut", 9, {Attack("Longsword", 13, 1, 1, 8, 5, true), Attack("Slam", 11, 1, 1, 6, 3, true)},
       "Longsword +13 melee (1d8+5) or Slam +11 melee (1d6+3)",
       "Longsword +13/+8 melee (1d8+5) or Slam +11 melee (1d6+3)"},
      {"base attack +5: one attack", 5, {Attack("Longsword", 8, 1, 1, 8, 3, true)}, "Longsword +8 melee (1d8+3)",
       "Longsword +8 melee (1d8+3)"},
      {"+16: four attacks, a 0 signed", 16, {Attack("Longsword", 15, 1, 1, 8, 4, true)}, "Longsword +15 melee (1d8+4)",
       "Longsword +15/+10/+5/+0 melee (1d8+4)"},
      {"natural weapons", 13, {Attack("Claw", 15, 2, 1, 6, 4, true, "Claws"), Attack("Bite", 10, 1, 2, 6, 2, false)},
       "Claw +15 melee (1d6+4) or Bite +13 melee (2d6)", "2 Claws +15 melee (1d6+4), Bite +10 melee (2d6+2)"},
      // Untrained, a one-handed weapon in the other hand leaves -6 on the main hand's.
      {"the off hand and a weapon beside others", 11,
       {Attack("Longsword", 12, 1, 1, 8, 3, true), Attack("Off-hand Longsword", 2, 1, 1, 8, 1, false),
        Attack("Longsword", 9, 4, 1, 8, 3, true, "Longswords")},
       "Longsword +12 melee (1d8+3) or Longsword +9 melee (1d8+3)",
       "Longsword +6/+1/-4 melee (1d8+3), Off-hand Longsword +2 melee (1d8+1) or 4 Longswords +9 melee (1d8+3)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RGCreature creature = MakeCreature("Creature");
    RGAffect baseAttack("Base Attack Bonus");
    baseAttack.Type = kAffectBaseAttack;
    baseAttack.Value = c.baseAttack;
    creature.race->Affects.Add(baseAttack);
    creature.attacks.Items = c.attacks;
    std::string single, full;
    creature.AttackText(single);
    creature.FullAttackText(full);
    EXPECT_EQ(single, c.single);
    EXPECT_EQ(full, c.full);
  }
  // Without a race the type gives the base attack: an 11-HD outsider has +11.
  RGCreature outsider;
  outsider.stats = std::make_unique<RGMonsterStats>();
  outsider.stats->creatureType = 12;
  outsider.stats->hitDiceCode = 13;
  outsider.attacks.Items = {Attack("Longsword", 14, 1, 1, 8, 3, true)};
  std::string full;
  outsider.FullAttackText(full);
  EXPECT_EQ(full, "Longsword +14/+9/+4 melee (1d8+3)");
}

// An edit of the attacks rewrites the lines that read as the attacks gave them;
// a line typed on the creature page stays as typed.
TEST_F(CreatureTest, AttackLinesThatFollowTheAttacksFollowTheirEdits) {
  RGCreature ogre = MakeCreature("Ogre", 5);
  ogre.attacks.Items = {Attack("Greatclub", 8, 1, 2, 8, 7, true), Attack("Javelin", 1, 1, 1, 8, 5, true)};
  ogre.attacks.Items[1].ranged = 1;
  ogre.AttackText(ogre.attackString);
  ogre.FullAttackText(ogre.fullAttackString);
  RGCreature::LinesFollowingAttacks following = ogre.AttackLinesFollowing();
  EXPECT_TRUE(following.attack);
  EXPECT_TRUE(following.fullAttack);
  ogre.attacks.Items[0].bonus = 10;
  ogre.attacks.Items[0].modifier = 10;
  ogre.RewriteAttackLines(following);
  EXPECT_EQ(ogre.attackString, "Greatclub +10 melee (2d8+10) or Javelin +1 ranged (1d8+5)");
  EXPECT_EQ(ogre.fullAttackString, "Greatclub +10 melee (2d8+10) or Javelin +1 ranged (1d8+5)");

  ogre.fullAttackString = "Greatclub +10 melee (2d8+10/x2)";
  following = ogre.AttackLinesFollowing();
  EXPECT_TRUE(following.attack);
  EXPECT_FALSE(following.fullAttack);
  ogre.attacks.Items[1].modifier = 7;
  ogre.RewriteAttackLines(following);
  EXPECT_EQ(ogre.attackString, "Greatclub +10 melee (2d8+10) or Javelin +1 ranged (1d8+7)");
  EXPECT_EQ(ogre.fullAttackString, "Greatclub +10 melee (2d8+10/x2)");

  // A creature without attacks reads "None"; its first attack joins the lines.
  RGCreature blob = MakeCreature("Blob");
  following = blob.AttackLinesFollowing();
  blob.attacks.Items.push_back(Attack("Slam", 2, 1, 1, 6, 1, true));
  blob.RewriteAttackLines(following);
  EXPECT_EQ(blob.attackString, "Slam +2 melee (1d6+1)");
  EXPECT_EQ(blob.fullAttackString, "Slam +2 melee (1d6+1)");
}

// The hit dice line is the record's dice and its stored bonus.
TEST_F(CreatureTest, HitDiceTextShowsTheStoredBonus) {
  struct Case {
    int code, die, bonus;
    const char* text;
  };
  const Case cases[] = {{6, 8, 11, "4d8+11"}, {13, 10, 30, "11d10+30"}, {3, 8, -1, "1d8-1"}, {2, 10, 0, "1/2d10"}};
  for (const Case& c : cases) {
    RGCreature creature = MakeCreature("Beast", 4, {10, 10, 20, 10, 10, 10});
    creature.stats->hitDiceCode = c.code;
    creature.stats->hitDieSize = c.die;
    creature.stats->hitPointBonus = c.bonus;
    std::string text;
    creature.HitDiceText(text);
    EXPECT_EQ(text, c.text);
  }
}

TEST_F(CreatureTest, AdvancementBands) {
  struct Case {
    int size, same, one, two, band;
    const char* text;
  };
  const Case cases[] = {
      {4, 3, 4, 0, 0, "Medium-size (5-8)"},   // 4 hit dice, bands follow one another
      {4, 3, 4, 0, 1, "Large (9-13)"},
      {4, 3, 0, 5, 1, "Large (9)"},           // width 0 before a band: one die
      {4, 3, 0, 0, 1, "--"},                  // width 0 closing the line: no band
      {4, -1, 2, 0, 0, "--"},                 // a negative width: no band, and
      {4, -1, 2, 0, 1, "Large (5-7)"},        // the next band starts at once
      {4, 0, -1, 0, 0, "Medium-size (5)"},    // a one-die band closed by "no band"
      {8, 2, 2, 4, 2, "Colossal (11-15)"},    // nothing beyond Colossal
      {4, 3, 4, 0, 3, "--"},
  };
  for (const Case& c : cases) {
    RGCreature creature = MakeCreature("Beast", c.size);
    creature.stats->hitDiceCode = 6;
    creature.stats->advanceSameSize = c.same;
    creature.stats->advanceOneLarger = c.one;
    creature.stats->advanceTwoLarger = c.two;
    std::string text;
    creature.AdvancementText(c.band, text);
    EXPECT_EQ(text, c.text) << "band " << c.band << " size " << c.size;
  }
  RGCreature creature = MakeCreature("Odd");
  creature.stats->advanceSameSize = -4;
  std::string text;
  creature.AdvancementText(0, text);
  EXPECT_EQ(text, "--");
  EXPECT_EQ(creature.stats->advanceSameSize, -4);  // shown, not changed
}

TEST_F(CreatureTest, SetAttackUpdatesTheAttackOfThatNameAndKeepsRaceAffectsInStep) {
  RGCreature creature = MakeCreature("Wolf");
  creature.SetAttack("Bite", "Bites", "Trip", 3, 1, 1, 6, 1, true);
  creature.SetAttack("bite", "Bites", "Trip", 4, 1, 2, 4, 1, true);
  ASSERT_EQ(creature.attacks.Count(), 1);
  EXPECT_EQ(creature.attacks.Items[0].name, "bite");
  EXPECT_EQ(creature.attacks.Items[0].bonus, 4);
  const RGAffects& affects = creature.race->Affects;
  EXPECT_EQ(affects.GetValueOf("bite", FindAffectType("Natural Attack # Dice"), "Any"), 2);
  EXPECT_EQ(affects.GetValueOf("bite", FindAffectType("Natural Attack # Sides"), "Any"), 4);

  // Natural-attack affects whose attack is gone are removed; a race's gear stays.
  RGAffect stale("Gore");
  stale.Type = FindAffectType("Give Item");
  stale.Value = 1;
  creature.race->Affects.Add(stale);
  Obj_Data rope("Rope");
  gConfigData->Objects.push_back(rope);
  RGAffect gear("Rope");
  gear.Type = FindAffectType("Give Item");
  gear.Value = 1;
  creature.race->Affects.Add(gear);
  creature.SyncNaturalAttacks();
  EXPECT_EQ(creature.race->Affects.Find("Gore", -1, "Any"), nullptr);
  EXPECT_NE(creature.race->Affects.Find("Rope", -1, "Any"), nullptr);
}

TEST_F(CreatureTest, DefaultSavesFollowTheCreatureType) {
  RGCreature creature = MakeCreature("Wight");
  creature.stats->hitDiceCode = 8;  // 6 hit dice
  creature.stats->creatureType = 15;  // Undead: good Will only
  creature.ApplyDefaultSaves();
  EXPECT_EQ(creature.saves, (std::vector<int>{2, 2, 5}));
  EXPECT_EQ(creature.race->Affects.GetValueOf("Will", kAffectSaveModifier, "Any"), 5);
  EXPECT_EQ(creature.race->Affects.GetValueOf("Fortitude", kAffectSaveModifier, "Any"), 2);
}

TEST_F(CreatureTest, AHugeDragonGetsItsTableRow) {
  RGCreature creature = MakeCreature("Red Dragon", 6, {25, 10, 21, 14, 15, 14});  // Strength modifier +7
  ASSERT_EQ(creature.BuildCharacter(false), 1);
  creature.MakeDragon(-1);
  struct Row {
    const char* name;
    int number, dice, sides, modifier;
    bool primary;
  };
  const Row expected[] = {{"Bite", 1, 2, 8, 7, true},
                          {"Claw", 2, 2, 6, 3, false},
                          {"Wing", 2, 1, 8, 3, false},
                          {"Tail Slap", 1, 2, 6, 10, false},
                          {"Crush", 1, 2, 6, 10, false}};
  ASSERT_EQ(creature.attacks.Count(), 5);
  for (std::size_t i = 0; i < 5; ++i) {
    const RGCreatureAttack& a = creature.attacks.Items[i];
    EXPECT_EQ(a.name, expected[i].name);
    EXPECT_EQ(a.number, expected[i].number) << a.name;
    EXPECT_EQ(a.numDice, expected[i].dice) << a.name;
    EXPECT_EQ(a.sizeDice, expected[i].sides) << a.name;
    EXPECT_EQ(a.modifier, expected[i].modifier) << a.name;
    EXPECT_EQ(a.primary == 1, expected[i].primary) << a.name;
    EXPECT_EQ(a.other, "None");
  }
  EXPECT_EQ(creature.stats->faceReach, "15 ft./10 ft. (15 ft. with bite)");
  EXPECT_EQ(creature.race->Speed, 60);
  EXPECT_EQ(creature.alignments.always, 1);
  EXPECT_EQ(creature.race->Affects.GetValueOf("Draconic", kAffectBonusLanguage, "Draconic"), 1);
}

TEST_F(CreatureTest, LevelAdjustmentText) {
  RGCreature creature = MakeCreature("Imp");
  std::string text;
  creature.LevelAdjustmentText(text);
  EXPECT_EQ(text, "--");
  creature.levelAdjustment = 2;
  creature.LevelAdjustmentText(text);
  EXPECT_EQ(text, "+2");
}

// What a template adds to the level adjustment ("same as the base creature +2")
// counts only on a creature that has one, and one of Intelligence below 3 (a
// zombie, an animal) has none: it can take no class levels.
TEST_F(CreatureTest, LevelAdjustmentAfterATemplate) {
  struct Case {
    int levelAdjustment;
    int intelligence;
    const char* text;
  };
  const Case cases[] = {{-1, 10, "--"}, {0, 10, "+2"}, {3, 10, "+5"}, {3, 2, "--"}, {3, -1, "--"}};
  gConfigData->BonusTypes.FillDefaults();
  for (const Case& k : cases) {
    RGCreature creature = MakeCreature("Imp", 4, {10, 10, 10, k.intelligence, 10, 10});
    RGAffect template_("Any");
    template_.Type = kAffectEffectiveCharacterLevel;
    template_.Value = 2;
    template_.StackAs = "Standard";
    creature.race->Affects.Add(template_);
    creature.levelAdjustment = k.levelAdjustment;
    ASSERT_EQ(creature.BuildCharacter(true), 1);
    std::string text;
    creature.LevelAdjustmentText(text);
    EXPECT_EQ(text, k.text) << k.levelAdjustment << " " << k.intelligence;
  }
}

// A creature that takes a single action a round (a zombie) makes no full
// attack: its full attack line offers each attack alone, as its attack line does.
TEST_F(CreatureTest, ASingleActionCreatureMakesEachAttackAlone) {
  RGCreature creature = MakeCreature("Zombie Bear", 4, {14, 10, 10, 10, 10, 10});
  RGAffect baseAttack("Base Attack Bonus");
  baseAttack.Type = kAffectBaseAttack;
  baseAttack.Value = 3;
  creature.race->Affects.Add(baseAttack);
  creature.attacks.Items = {Attack("Bite", 5, 1, 1, 8, 2, true), Attack("Claw", 0, 2, 1, 4, 1, false, "Claws")};
  std::string single, full;
  creature.FullAttackText(full);
  ASSERT_EQ(full, "Bite +5 melee (1d8+2), 2 Claws +0 melee (1d4+1)");
  creature.race->Features.Add(RGClassFeature("Single actions only"));
  creature.AttackText(single);
  creature.FullAttackText(full);
  EXPECT_EQ(single, "Bite +5 melee (1d8+2) or Claw +5 melee (1d4+2)");
  EXPECT_EQ(full, single);
}

// The features a creature takes back from its character hold the special
// qualities and the special attacks its feats (a template) give, each once.
TEST_F(CreatureTest, FeaturesTakenBackHoldTheFeatsQualitiesAndAttacksOnce) {
  FeatData gift("Gift");
  gift.ClassSpecial = kFeatTemplate;
  for (auto [name, type] : {std::pair{"Darkvision 60 ft.", kAffectSpecialQuality}, std::pair{"Smite evil", kAffectSpecialAttack}}) {
    RGAffect ability(name);
    ability.Type = type;
    ability.Value = 1;
    gift.Affects.Add(ability);
  }
  gConfigData->Feats.Add(gift);
  RGCreature creature = MakeCreature("Gifted");
  creature.race->Features.Add(RGClassFeature("Scent"));
  creature.feats = RGStrings{"Gift"};
  for (int time = 0; time < 2; ++time) {
    ASSERT_EQ(creature.BuildCharacter(true), 1);
    creature.CopyFeaturesToRace();
    std::vector<std::string> names;
    for (const RGClassFeature& f : creature.race->Features) names.push_back(f.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Scent", "Darkvision 60 ft.", "Smite evil"})) << time;
  }
}

TEST_F(CreatureTest, CreatureListsSplitAtCommasUpToNone) {
  EXPECT_EQ(SplitCreatureList("Bite,  2 claws, None, x"), (std::vector<std::string>{"Bite", "2 claws"}));
  EXPECT_TRUE(SplitCreatureList("none").empty());
  EXPECT_TRUE(SplitCreatureList("").empty());
}
