#include "creatures/creature_editing.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "character/affect_types.h"
#include "character/character.h"
#include "creatures/creature.h"
#include "creatures/creature_types.h"
#include "tests/creatures/creature_fixture.h"
#include "tests/support/shipped_rules.h"

namespace {

class CreatureEditingTest : public CreatureTest {
 protected:
  static int RaceAffect(const RGCreature& creature, int type) {
    return creature.race->Affects.GetValueOf("Any", type, "Any");
  }
};

TEST_F(CreatureEditingTest, HitDiceCodesSetTheMonsterHitDiceOfTheRace) {
  RGCreature creature = MakeCreature("Ogre");
  creature.stats->hitDiceCode = 0;
  const std::vector<int> expected = {1, 1, 1, 2, 3};  // codes 1 ("1/4"), 2 ("1/2"), 3 (one die), 4, 5
  for (int code = 1; code <= 5; ++code) {
    ASSERT_TRUE(StepCreatureNumber(creature, CreatureStep::HitDiceCode, 1));
    EXPECT_EQ(creature.stats->hitDiceCode, code);
    EXPECT_EQ(RaceAffect(creature, kAffectNumMonsterHitDice), expected[static_cast<std::size_t>(code - 1)])
        << "code " << code;
  }
  EXPECT_TRUE(StepCreatureNumber(creature, CreatureStep::HitDieSize, 1));
  EXPECT_EQ(RaceAffect(creature, kAffectSizeMonsterHitDice), creature.stats->hitDieSize);
  EXPECT_EQ(creature.changed, 1);
}

// Hit dice added or taken away bring the base attack and the saves of the
// creature's type: base attack 3/4 of the hit dice (giant), all of them
// (outsider) or half (undead), moved from what the race had so that anything
// above its type stays; good saves HD/2 + 2, poor ones HD/3 (a race without
// save figures has its type's).
TEST_F(CreatureEditingTest, HitDiceBringTheBaseAttackAndSavesOfTheType) {
  constexpr int kGiant = 7, kOutsider = 12, kUndead = 15;
  struct Case {
    const char* what;
    int type;
    int code;        // hit dice + 2
    int baseAttack;  // the race's before; -1: the race has none
    int step;
    int expectedBaseAttack;
    std::vector<int> saves;  // Fortitude, Reflex, Will
  };
  const Case cases[] = {
      {"ogre, 4 to 8 HD", kGiant, 6, 3, 4, 6, {6, 2, 2}},           // 3 x 8 / 4 = 6; 8/2 + 2, 8/3, 8/3
      {"ogre, 8 back to 4 HD", kGiant, 10, 6, -4, 3, {4, 1, 1}},     // 3; 4/2 + 2, 4/3, 4/3
      {"one above its type stays", kGiant, 6, 4, 4, 7, {6, 2, 2}},   // 4 + (6 - 3)
      {"outsider, 6 to 8 HD", kOutsider, 8, 6, 2, 8, {6, 6, 6}},      // 8; all good
      {"undead, 4 to 12 HD", kUndead, 6, 2, 8, 6, {4, 4, 8}},         // 12 / 2; good Will
      {"one die without a figure", kGiant, 3, -1, 3, 3, {4, 1, 1}},  // 3 x 4 / 4 = 3
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RGCreature creature = MakeCreature("Creature");
    creature.stats->creatureType = c.type;
    creature.stats->hitDiceCode = c.code;
    if (c.baseAttack >= 0) {
      RGAffect baseAttack("Base Attack Bonus");
      baseAttack.Type = kAffectBaseAttack;
      baseAttack.Value = c.baseAttack;
      creature.race->Affects.Add(baseAttack);
    }
    ASSERT_TRUE(StepCreatureNumber(creature, CreatureStep::HitDiceCode, c.step));
    EXPECT_EQ(RaceAffect(creature, kAffectBaseAttack), c.expectedBaseAttack);
    EXPECT_EQ(creature.BaseAttack(), c.expectedBaseAttack);
    std::vector<int> saves;
    for (const char* save : {"Fortitude", "Reflex", "Will"})
      saves.push_back(creature.race->Affects.GetValueOf(save, kAffectSaveModifier, "Any"));
    EXPECT_EQ(saves, c.saves);
  }
}

// A humanoid made from scratch takes the SRD's humanoid type, good Reflex
// saves: at 3 HD its base saves are Fortitude +1, Reflex +3 and Will +1, by
// the built-in rows and by the shipped rules alike.
TEST_F(CreatureEditingTest, AHumanoidMadeFromScratchHasAGoodReflexSave) {
  for (const bool shipped : {false, true}) {
    SCOPED_TRACE(shipped ? "shipped rules" : "built-in rows");
    if (shipped) {
      gConfigData->CreatureTypes.Clear();
      ASSERT_TRUE(LoadShippedRules());
    }
    RGCreature creature = MakeCreature("Marsh Raider");
    ASSERT_TRUE(creature.BuildCharacter(false));
    const int humanoid = gConfigData->CreatureTypes.FindByName("Humanoid");
    ASSERT_EQ(ApplyCreatureType(creature, humanoid), humanoid);
    ASSERT_TRUE(SetCreatureHitDice(creature, 3 + 2));
    std::vector<int> saves;
    for (const char* save : {"Fortitude", "Reflex", "Will"})
      saves.push_back(creature.race->Affects.GetValueOf(save, kAffectSaveModifier, "Any"));
    EXPECT_EQ(saves, (std::vector<int>{1, 3, 1}));
  }
}

namespace {

// The creature given the type and that many hit dice, the type first or last;
// false when either is refused.
bool TypeAndHitDiceSet(RGCreature& creature, int type, int hitDice, bool typeFirst) {
  if (typeFirst && ApplyCreatureType(creature, type) != type) return false;
  if (!SetCreatureHitDice(creature, hitDice + 2)) return false;  // codes 0-2 are fractions
  return typeFirst || ApplyCreatureType(creature, type) == type;
}

}  // namespace

// A creature made from scratch (a Medium humanoid of one die, as the database
// makes it) takes its base attack from the type chosen, at every hit die and
// whichever of type and hit dice is set first. The types' progressions:
// full (= HD) for Dragon, Magical Beast, Monstrous Humanoid and Outsider; half
// (HD/2, down) for Fey and Undead; three quarters (3 x HD/4, down) for the rest,
// as for the older Beast and Shapechanger. At 1, 2 and 8 HD: full 1, 2, 8;
// three quarters 0, 1, 6; half 0, 1, 4. Its claw (Str 11, Medium) hits at the
// base attack, in the attack line too.
TEST_F(CreatureEditingTest, ACreatureMadeFromScratchHasTheBaseAttackOfItsTypeInEitherOrder) {
  enum Progression { kFull, kThreeQuarters, kHalf };
  const std::vector<std::pair<std::string, Progression>> progressions = {
      {"Aberration", kThreeQuarters}, {"Animal", kThreeQuarters},        {"Beast", kThreeQuarters},
      {"Construct", kThreeQuarters},  {"Dragon", kFull},                 {"Elemental", kThreeQuarters},
      {"Fey", kHalf},                 {"Giant", kThreeQuarters},         {"Humanoid", kThreeQuarters},
      {"Magical Beast", kFull},       {"Monstrous Humanoid", kFull},     {"Ooze", kThreeQuarters},
      {"Outsider", kFull},            {"Plant", kThreeQuarters},         {"Shapechanger", kThreeQuarters},
      {"Undead", kHalf},              {"Vermin", kThreeQuarters}};
  const std::map<int, std::array<int, 3>> byHitDice = {{1, {1, 0, 0}}, {2, {2, 1, 1}}, {8, {8, 6, 4}}};
  for (const bool shipped : {false, true}) {
    SCOPED_TRACE(shipped ? "shipped rules" : "built-in rows");
    if (shipped) {
      gConfigData->CreatureTypes.Clear();
      ASSERT_TRUE(LoadShippedRules());
    }
    // Every type of the table is held; "None" names no type of the rules.
    for (const RGCreatureType& row : gConfigData->CreatureTypes.Rows) {
      const auto held = [&](const auto& p) { return p.first == row.name; };
      EXPECT_TRUE(row.name == "None" || std::ranges::any_of(progressions, held)) << row.name;
    }
    for (const auto& [typeName, progression] : progressions) {
      const int type = gConfigData->CreatureTypes.FindByName(typeName);
      ASSERT_GE(type, 0) << typeName;
      for (const auto& [hitDice, expected] : byHitDice) {
        for (const bool typeFirst : {true, false}) {
          SCOPED_TRACE(typeName + " at " + std::to_string(hitDice) + " HD, " + (typeFirst ? "type" : "hit dice") +
                       " first");
          RGCreature creature = MakeCreature("New Monster");
          creature.abilities.assign(6, 11);
          creature.attacks.Items = {Attack("Claw", 0, 1, 1, 4, 0, true)};
          creature.AttackText(creature.attackString);
          ASSERT_TRUE(creature.BuildCharacter(false));
          ASSERT_TRUE(TypeAndHitDiceSet(creature, type, hitDice, typeFirst));
          const int baseAttack = expected[static_cast<std::size_t>(progression)];
          EXPECT_EQ(creature.BaseAttack(), baseAttack);
          ASSERT_TRUE(creature.BuildCharacter(false));
          EXPECT_EQ(creature.characterPtr->GetBaseAttack(), baseAttack);
          EXPECT_EQ(creature.attackString, "Claw +" + std::to_string(baseAttack) + " melee (1d4)");
        }
      }
    }
  }
}

// SRD, Elemental type: good Reflex saves for air and fire elementals, good
// Fortitude saves for earth and water ones (poor the others). An elemental
// made from scratch (scores 11) at 8 HD: good 8/2 + 2 = +6, poor 8/3 = +2,
// whichever of sub-type, type and hit dice is set first; a sub-type changed to
// another element moves the saves with it.
TEST_F(CreatureEditingTest, AnElementalMadeFromScratchHasTheGoodSaveOfItsElement) {
  const int elemental = gConfigData->CreatureTypes.FindByName("Elemental");
  struct Element {
    const char* subType;
    std::vector<int> saves;  // Fortitude, Reflex, Will
  };
  const Element elements[] = {{"Air", {2, 6, 2}},
                              {"Earth, Extraplanar", {6, 2, 2}},
                              {"Extraplanar, Fire", {2, 6, 2}},
                              {"Water", {6, 2, 2}}};
  enum Order { kSubTypeFirst, kSubTypeBetween, kSubTypeLast };
  // The race's base saves, which the record's saves (scores of 11 add nothing) match.
  auto saves = [](const RGCreature& creature) {
    std::vector<int> race;
    for (int i = 0; i < 3; ++i)
      race.push_back(creature.race->Affects.GetValueOf(gConfigData->SaveNames[static_cast<std::size_t>(i)],
                                                       kAffectSaveModifier, "Any"));
    EXPECT_EQ(creature.saves, race) << "the record's saves";
    return race;
  };
  for (const Element& element : elements) {
    for (const Order order : {kSubTypeFirst, kSubTypeBetween, kSubTypeLast}) {
      SCOPED_TRACE(std::string(element.subType) + ", order " + std::to_string(order));
      RGCreature creature = MakeCreature("New Monster");
      creature.abilities.assign(6, 11);
      ASSERT_TRUE(creature.BuildCharacter(false));
      if (order == kSubTypeFirst) {
        ASSERT_TRUE(SetCreatureSubType(creature, element.subType));
      }
      ASSERT_EQ(ApplyCreatureType(creature, elemental), elemental);
      if (order == kSubTypeBetween) {
        ASSERT_TRUE(SetCreatureSubType(creature, element.subType));
      }
      ASSERT_TRUE(SetCreatureHitDice(creature, 8 + 2));
      if (order == kSubTypeLast) {
        ASSERT_TRUE(SetCreatureSubType(creature, element.subType));
      }
      EXPECT_EQ(creature.race->SubType, element.subType);
      EXPECT_EQ(saves(creature), element.saves);
    }
  }
  // Air made earth: the good save goes from Reflex to Fortitude; no element, none.
  RGCreature creature = MakeCreature("New Monster");
  creature.abilities.assign(6, 11);
  ASSERT_TRUE(creature.BuildCharacter(false));
  ASSERT_EQ(ApplyCreatureType(creature, elemental), elemental);
  ASSERT_TRUE(SetCreatureHitDice(creature, 8 + 2));
  ASSERT_TRUE(SetCreatureSubType(creature, "Air"));
  ASSERT_TRUE(SetCreatureSubType(creature, "Earth"));
  EXPECT_EQ(saves(creature), (std::vector<int>{6, 2, 2}));
  ASSERT_TRUE(SetCreatureSubType(creature, "None"));
  EXPECT_EQ(saves(creature), (std::vector<int>{2, 2, 2}));
  EXPECT_FALSE(SetCreatureSubType(creature, "None"));
}

// "Add attack to creature" on a creature made from scratch (Medium, Str 11, 1 HD)
// gives an attack at the creature's figures whichever comes first, the attack
// or the type and 8 hit dice: its base attack (SRD: full 8, three quarters 6,
// half 4 at 8 HD; 15, 11 and 7 at 15 HD) with Str +0 and size +0, in both
// attack lines. A second attack added is made so beside it, the two follow
// the hit dice to 15, and both become an outsider's +15.
TEST_F(CreatureEditingTest, ANewAttackTakesTheCreaturesFiguresInEitherOrder) {
  enum Progression { kFull, kThreeQuarters, kHalf };
  const std::vector<std::pair<std::string, Progression>> types = {
      {"Humanoid", kThreeQuarters}, {"Outsider", kFull}, {"Dragon", kFull},   {"Magical Beast", kFull},
      {"Undead", kHalf},            {"Fey", kHalf},      {"Giant", kThreeQuarters}, {"Elemental", kThreeQuarters}};
  const std::array<int, 3> at8 = {8, 6, 4}, at15 = {15, 11, 7};
  const int outsider = gConfigData->CreatureTypes.FindByName("Outsider");
  auto lines = [](int bonus, int attacks) {
    std::string line;
    for (int i = 0; i < attacks; ++i) line += (i ? " or " : "") + ("New Attack +" + std::to_string(bonus) + " melee");
    return line;
  };
  for (const auto& [typeName, progression] : types) {
    const int type = gConfigData->CreatureTypes.FindByName(typeName);
    ASSERT_GE(type, 0) << typeName;
    const auto p = static_cast<std::size_t>(progression);
    for (const bool attackFirst : {true, false}) {
      SCOPED_TRACE(typeName + (attackFirst ? ", attack first" : ", hit dice first"));
      RGCreature creature = MakeCreature("New Monster");
      creature.abilities.assign(6, 11);
      ASSERT_TRUE(creature.BuildCharacter(false));
      if (attackFirst) {
        EXPECT_EQ(creature.AddNewAttack().bonus, 0);  // a humanoid of 1 HD: 3/4 x 1 = 0
        EXPECT_EQ(creature.attackString, lines(0, 1));
      }
      ASSERT_TRUE(TypeAndHitDiceSet(creature, type, 8, true));
      if (!attackFirst) creature.AddNewAttack();
      EXPECT_EQ(creature.attacks.Items.at(0).bonus, at8[p]);
      EXPECT_EQ(creature.attackString, lines(at8[p], 1));
      EXPECT_EQ(creature.fullAttackString, lines(at8[p], 1));
      EXPECT_EQ(creature.AddNewAttack().bonus, at8[p]);
      EXPECT_EQ(creature.attackString, lines(at8[p], 2));
      EXPECT_EQ(creature.fullAttackString, lines(at8[p], 2));
      ASSERT_TRUE(SetCreatureHitDice(creature, 15 + 2));
      EXPECT_EQ(creature.attackString, lines(at15[p], 2));
      ASSERT_EQ(ApplyCreatureType(creature, outsider), outsider);
      EXPECT_EQ(creature.attackString, lines(15, 2));
      EXPECT_EQ(creature.fullAttackString, lines(15, 2));
    }
  }
}

// A new attack hits with the creature's Strength and size, or its Dexterity
// with Weapon Finesse: a Large creature of 4 HD (giant, +3), Str 21 (+5), Dex 16
// (+3), size -1: 3 + 5 - 1 = +7; with Weapon Finesse the better of the two,
// still +7; at Str 12 (+1) with Weapon Finesse 3 + 3 - 1 = +5.
TEST_F(CreatureEditingTest, ANewAttackHitsWithStrengthOrFinesseAndSize) {
  RGCreature creature = MakeCreature("Ogre", 5, {21, 16, 15, 6, 10, 7});
  creature.stats->hitDiceCode = 6;
  creature.stats->creatureType = gConfigData->CreatureTypes.FindByName("Giant");
  creature.race->Affects.SetOrAdd(3, "Any", kAffectBaseAttack, "Any", true);
  EXPECT_EQ(creature.AddNewAttack().bonus, 7);
  creature.feats.Add("Weapon Finesse");
  creature.MarkEdited();
  EXPECT_EQ(creature.AddNewAttack().bonus, 7);
  RGCreature finesse = MakeCreature("Sprite", 5, {12, 16, 15, 6, 10, 7});
  finesse.stats->hitDiceCode = 6;
  finesse.race->Affects.SetOrAdd(3, "Any", kAffectBaseAttack, "Any", true);
  finesse.feats.Add("Weapon Finesse");
  EXPECT_EQ(finesse.AddNewAttack().bonus, 5);
  EXPECT_EQ(finesse.attacks.Items.at(0).primary, 1);
  EXPECT_EQ(finesse.attacks.Items.at(0).name, "New Attack");
}

// A new attack deals its Strength share (SRD, improving monsters: half again
// the Strength bonus for a natural weapon made alone, a penalty whole): the
// new attack is a way to attack of its own beside a rhinoceros's gore (Large,
// Str 26, +8: 1d8+12, as the gore's 2d6+12). Once given its dice it reads as
// the gore does, and its record holds the figure.
TEST_F(CreatureEditingTest, ANewAttackDealsItsStrengthShare) {
  struct Case {
    int strength;
    int modifier;
  };
  // +8: 12; +2: 3; +1: 1; +0: 0; -2: -2 whole; no Strength score: none.
  const Case cases[] = {{26, 12}, {15, 3}, {13, 1}, {11, 0}, {7, -2}, {-1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.strength);
    RGCreature creature = MakeCreature("Rhinoceros", 5, {c.strength, 10, 21, 2, 13, 2});
    creature.attacks.Items.push_back(Attack("Gore", 13, 1, 2, 6, 12, true, "Gores"));
    RGCreatureAttack& added = creature.AddNewAttack();
    EXPECT_EQ(added.modifier, c.modifier);
    if (c.strength != 26) continue;
    added.numDice = 1;
    added.sizeDice = 8;
    std::string line;
    creature.FullAttackText(line);
    EXPECT_NE(line.find("New Attack +"), std::string::npos) << line;
    EXPECT_NE(line.find("melee (1d8+12)"), std::string::npos) << line;
  }
}

// A creature of CR 3 made from scratch at 1 HD and taken to 8 HD rises by the
// added 7 HD over its type's hit dice per step, whichever is set first:
// dragon and outsider 7 / 2 = 3 (CR 6); animal, magical beast and monstrous
// humanoid 7 / 3 = 2 (CR 5); the others 7 / 4 = 1 (CR 4). At 2 HD the one added
// die makes no step.
TEST_F(CreatureEditingTest, ACreatureMadeFromScratchRatesAsItsTypeAdvancesInEitherOrder) {
  const std::map<std::string, int> perStep = {
      {"Aberration", 4}, {"Animal", 3},        {"Construct", 4}, {"Dragon", 2},        {"Elemental", 4},
      {"Fey", 4},        {"Giant", 4},         {"Humanoid", 4},  {"Magical Beast", 3}, {"Monstrous Humanoid", 3},
      {"Ooze", 4},       {"Outsider", 2},      {"Plant", 4},     {"Undead", 4},        {"Vermin", 4}};
  constexpr int kCrThree = 8;  // ratings index from 1/10; 6 is CR 1
  for (const auto& [typeName, hitDicePerStep] : perStep) {
    const int type = gConfigData->CreatureTypes.FindByName(typeName);
    ASSERT_GE(type, 0) << typeName;
    for (const int hitDice : {2, 8}) {
      for (const bool typeFirst : {true, false}) {
        SCOPED_TRACE(typeName + " at " + std::to_string(hitDice) + " HD, " + (typeFirst ? "type" : "hit dice") +
                     " first");
        RGCreature creature = MakeCreature("New Monster");
        creature.stats->challengeRating = kCrThree;
        ASSERT_TRUE(creature.BuildCharacter(false));
        ASSERT_TRUE(TypeAndHitDiceSet(creature, type, hitDice, typeFirst));
        EXPECT_EQ(creature.stats->challengeRating, kCrThree + (hitDice - 1) / hitDicePerStep);
      }
    }
  }
}

// A record's own base attack beyond its type stays when its type changes: an
// ogre (giant, 4 HD: 3 x 4/4 = +3) held at +4 becomes an outsider of 4 HD at
// 4 (its hit dice) + 1 = +5.
TEST_F(CreatureEditingTest, ATypeChangedKeepsWhatTheRecordHoldsBeyondItsType) {
  RGCreature ogre = MakeCreature("Ogre", 5);
  ogre.stats->hitDiceCode = 6;
  ogre.stats->creatureType = gConfigData->CreatureTypes.FindByName("Giant");
  ogre.race->Affects.SetOrAdd(4, "Any", kAffectBaseAttack, "Any", true);
  ASSERT_TRUE(ogre.BuildCharacter(false));
  const int outsider = gConfigData->CreatureTypes.FindByName("Outsider");
  ASSERT_EQ(ApplyCreatureType(ogre, outsider), outsider);
  EXPECT_EQ(ogre.BaseAttack(), 5);
}

TEST_F(CreatureEditingTest, StepsOutsideTheirRangesAreRefused) {
  RGCreature creature = MakeCreature("Ogre");
  struct Row {
    CreatureStep field;
    int start, step;
    bool accepted;
  };
  const std::vector<Row> rows = {
      {CreatureStep::HitDiceCode, 1, -1, false},     {CreatureStep::HitDiceCode, 250, 1, false},
      {CreatureStep::ChallengeRating, 100, 1, false}, {CreatureStep::ChallengeRating, 0, -1, false},
      {CreatureStep::ChallengeRating, 99, 1, true},   {CreatureStep::LevelAdjustment, -1, -1, false},
      {CreatureStep::LevelAdjustment, 0, -1, true},   {CreatureStep::AdvanceTwoLarger, 100, 1, false},
      {CreatureStep::AdvanceSameSize, 0, -1, true},   {CreatureStep::HitDieSize, 4, -1, false},
      {CreatureStep::HitDieSize, 12, 1, false},
  };
  for (const Row& row : rows) {
    const int before = row.start;
    // Set the start through the same number the page steps.
    int* number = nullptr;
    switch (row.field) {
      case CreatureStep::HitDiceCode: number = &creature.stats->hitDiceCode; break;
      case CreatureStep::HitDieSize: number = &creature.stats->hitDieSize; break;
      case CreatureStep::ChallengeRating: number = &creature.stats->challengeRating; break;
      case CreatureStep::LevelAdjustment: number = &creature.levelAdjustment; break;
      case CreatureStep::AdvanceSameSize: number = &creature.stats->advanceSameSize; break;
      default: number = &creature.stats->advanceTwoLarger; break;
    }
    *number = before;
    EXPECT_EQ(StepCreatureNumber(creature, row.field, row.step), row.accepted) << "start " << row.start;
    EXPECT_EQ(*number, row.accepted ? before + row.step : before);
    EXPECT_EQ(CreatureStepValue(creature, row.field), *number);
  }
  // The rating and the level adjustment go on the race.
  creature.stats->challengeRating = 9;
  ASSERT_TRUE(StepCreatureNumber(creature, CreatureStep::ChallengeRating, 1));
  EXPECT_EQ(creature.race->Affects.GetValueOf("Any", kAffectChallengeRatingBase, "Racial"), 10);
  creature.levelAdjustment = 2;
  ASSERT_TRUE(StepCreatureNumber(creature, CreatureStep::LevelAdjustment, 1));
  EXPECT_EQ(RaceAffect(creature, kAffectEffectiveCharacterLevel), 3);

  RGCreature bare;
  EXPECT_FALSE(StepCreatureNumber(bare, CreatureStep::ChallengeRating, 1));
}

TEST_F(CreatureEditingTest, RenamingNeedsANewNameAndTheListEntry) {
  RGCreatures list;
  list.Add(MakeCreature("Ogre"));
  RGCreature creature = MakeCreature("Ogre");
  EXPECT_FALSE(RenameCreature(creature, &list, ""));
  EXPECT_FALSE(RenameCreature(creature, &list, "OGRE"));
  EXPECT_EQ(creature.stats->name, "Ogre");
  ASSERT_TRUE(RenameCreature(creature, &list, "Ogre Mage"));
  EXPECT_EQ(creature.stats->name, "Ogre Mage");
  EXPECT_EQ(creature.race->Name, "Ogre Mage");
  EXPECT_EQ(list.At(0)->stats->name, "Ogre Mage");

  // A name longer than its field is cut to 126 characters.
  ASSERT_TRUE(RenameCreature(creature, &list, std::string(300, 'x')));
  EXPECT_EQ(creature.stats->name.size(), 126u);
  EXPECT_EQ(list.At(0)->stats->name, creature.stats->name);
  // Without the old name in the list nothing changes.
  RGCreature stranger = MakeCreature("Wyvern");
  EXPECT_FALSE(RenameCreature(stranger, &list, "Drake"));
  EXPECT_EQ(stranger.stats->name, "Wyvern");
}

TEST_F(CreatureEditingTest, TheChosenTypeSetsHitDieRaceAndSaves) {
  RGCreature creature = MakeCreature("Thing");
  ASSERT_TRUE(creature.BuildCharacter(false));
  EXPECT_EQ(ApplyCreatureType(creature, 4), 4);  // Dragon: d12
  EXPECT_EQ(creature.stats->hitDieSize, 12);
  EXPECT_EQ(creature.race->CreatureType, 4);
  EXPECT_EQ(creature.race->Affects.GetValueOf("Dragon", kAffectCreatureType, "Any"), 1);
  EXPECT_EQ(RaceAffect(creature, kAffectSizeMonsterHitDice), 12);
  // The race's own type affect never forces a type: a later choice stands.
  ASSERT_TRUE(creature.BuildCharacter(false));
  EXPECT_EQ(ApplyCreatureType(creature, 15), 15);  // Undead: d12 as well
  EXPECT_EQ(creature.race->Affects.GetValueOf("Undead", kAffectCreatureType, "Any"), 1);
}

TEST_F(CreatureEditingTest, AbilityScoresAreKeptWithTheirAffects) {
  RGCreature creature = MakeCreature("Ogre", 5, {21, 8, 15, 6, 10, 7});
  ASSERT_TRUE(creature.BuildCharacter(false));
  SetCreatureAbilityScore(creature, 0, 25);
  EXPECT_EQ(creature.abilities[0], 25);
  EXPECT_EQ(creature.abilities[1], 8);
  EXPECT_EQ(creature.characterPtr->AbilityScores.Modifiers[0], 7);
  EXPECT_EQ(creature.changed, 1);
}

// The stored bonus of "NdS+B" moves with the Constitution, hit dice, size and
// type it is made of and keeps what else it holds (Toughness); a construct's
// race carries its size bonus.
TEST_F(CreatureEditingTest, TheHitPointBonusFollowsWhatItIsMadeOf) {
  RGCreature ogre = MakeCreature("Ogre", 5, {21, 8, 15, 6, 10, 7});
  ogre.stats->hitDiceCode = 6;  // 4d8
  ogre.stats->creatureType = 7;
  ogre.stats->hitPointBonus = 11;  // 4 x 2 for Con 15, 3 for Toughness
  ASSERT_TRUE(ogre.BuildCharacter(false));
  SetCreatureAbilityScore(ogre, 2, 17);
  EXPECT_EQ(ogre.stats->hitPointBonus, 4 * 3 + 3);
  ASSERT_TRUE(StepCreatureNumber(ogre, CreatureStep::HitDiceCode, 1));
  EXPECT_EQ(ogre.stats->hitPointBonus, 5 * 3 + 3);
  ASSERT_TRUE(StepCreatureNumber(ogre, CreatureStep::HitDieSize, 1));
  SetCreatureSize(ogre, 6);  // Huge: Con 17 + 4 = 21
  EXPECT_EQ(ogre.stats->hitPointBonus, 5 * 5 + 3);

  RGCreature golem = MakeCreature("Golem", 5, {24, 9, -1, -1, 11, 1});
  golem.stats->hitDiceCode = 13;  // 11d10
  golem.stats->hitDieSize = 10;
  golem.stats->creatureType = 3;
  golem.stats->hitPointBonus = 30;
  golem.race->Affects.SetOrAdd(30, "Construct Size", kAffectHitPoints, "Any", true);
  const auto sizeBonus = [&golem] { return golem.race->Affects.Find("Construct Size", kAffectHitPoints, "Any"); };
  SetCreatureSize(golem, 6);  // Huge
  EXPECT_EQ(golem.stats->hitPointBonus, 40);
  ASSERT_NE(sizeBonus(), nullptr);
  EXPECT_EQ(sizeBonus()->Value, 40);
  ASSERT_TRUE(golem.BuildCharacter(false));
  EXPECT_EQ(ApplyCreatureType(golem, 7), 7);  // a giant has no Constitution here and no size bonus
  EXPECT_EQ(golem.stats->hitPointBonus, 0);
  EXPECT_EQ(sizeBonus(), nullptr);
  EXPECT_EQ(ApplyCreatureType(golem, 3), 3);
  EXPECT_EQ(golem.stats->hitPointBonus, 40);
  ASSERT_NE(sizeBonus(), nullptr);
  EXPECT_EQ(sizeBonus()->Value, 40);
}

// SRD: the Constitution modifier applies to every hit die, and each die gives at
// least 1 hit point. A 4 HD creature with Toughness (+3), its Constitution
// taken from 1 to 30 (modifier -5 to +10): "4dS+B (average)" counts a die's mean
// plus the modifier and never below 1 a die; its rolls take the modifier on
// each die, at least 1. Worked for each die (4 dice average 10, 14, 18, 22, 26):
// d8 at -2 is 18 - 8 + 3 = 13 (4d8-5), at -3 18 - 12 + 3 = 9 (4d8-9), at -4 a
// die's mean 0.5 is held at 1: 4 + 3 = 7 (4d8-11); d4 is held from -2, d6 from
// -3, d10 at -5; d12 never within these scores (6.5 - 5 = 1.5).
TEST_F(CreatureEditingTest, LowConstitutionNeverGivesMoreHitPoints) {
  struct Die {
    int sides;
    std::array<int, 5> average;  // modifiers -5, -4, -3, -2, -1
  };
  const Die dice[] = {
      {4, {7, 7, 7, 7, 9}},      {6, {7, 7, 7, 9, 13}},     {8, {7, 7, 9, 13, 17}},
      {10, {7, 9, 13, 17, 21}},  {12, {9, 13, 17, 21, 25}},
  };
  for (const Die& die : dice) {
    RGCreature creature = MakeCreature("Ogre", 5, {21, 8, 10, 6, 10, 7});
    creature.stats->hitDiceCode = 6;  // 4 HD
    creature.stats->hitDieSize = die.sides;
    creature.stats->creatureType = 7;
    creature.stats->hitPointBonus = 3;  // Toughness at Con 10
    ASSERT_TRUE(creature.BuildCharacter(false));
    int fewer = 0;
    for (int con = 1; con <= 30; ++con) {
      SCOPED_TRACE(testing::Message() << "d" << die.sides << ", Con " << con);
      SetCreatureAbilityScore(creature, 2, con);
      const int mod = con / 2 - 5;
      const int meanOfDice = 4 * die.sides / 2 + 2;  // 4 x (sides + 1) / 2
      const int average = mod < 0 ? die.average[static_cast<std::size_t>(mod + 5)] : meanOfDice + 4 * mod + 3;
      const int bonus = average - meanOfDice;
      const int shown = creature.stats->AverageHitPoints();
      EXPECT_EQ(shown, average);
      EXPECT_GE(shown, fewer) << "a lower score gave more";
      fewer = shown;
      std::string text;
      creature.HitDiceText(text);
      EXPECT_EQ(text, "4d" + std::to_string(die.sides) + (bonus > 0 ? "+" : "") + (bonus ? std::to_string(bonus) : ""));
      // Rolled as encounters roll it, the record given the creature's scores as
      // a lookup gives them: every die low, then every die high.
      creature.CopyScoresToRecord();
      ScriptDice(die.sides, {1, 1, 1, 1});
      EXPECT_EQ(creature.stats->RollHitPoints(), 4 * std::max(1, 1 + mod) + 3);
      ScriptDice(die.sides, std::vector<int>(4, die.sides));
      EXPECT_EQ(creature.stats->RollHitPoints(), 4 * std::max(1, die.sides + mod) + 3);
    }
  }
}

// An ogre's attacks follow each figure they are made of, as the rules give them:
// a Large giant of 4 HD (base attack +3), Str 21 (+5), Dex 8 (-1), Weapon Focus
// (greatclub). Greatclub 3 + 5 - 1 + 1 = +8 with 1.5 x Str in two hands; javelin
// 3 - 1 - 1 = +1 with Str; a bite beside them 3 + 5 - 1 - 5 = +2 with half of Str.
TEST_F(CreatureEditingTest, AttacksFollowTheFiguresTheyAreMadeOf) {
  gConfigData->Objects.push_back(Weapon("Greatclub", 4));
  gConfigData->Objects.push_back(Weapon("Javelin", 3, 30));
  RGCreature ogre = MakeCreature("Ogre", 5, {21, 8, 15, 6, 10, 7});
  ogre.stats->hitDiceCode = 6;
  ogre.stats->creatureType = 7;
  ogre.race->Affects.SetOrAdd(3, "Any", kAffectBaseAttack, "Any", true);
  ogre.feats.Add("Weapon Focus (greatclub)");
  ogre.attacks.Items = {Attack("Greatclub", 8, 1, 2, 8, 7, true),
                        Attack("Javelin", 1, 1, 1, 8, 5, true, "Javelins", "ranged"),
                        Attack("Bite", 2, 1, 1, 6, 2, false)};
  ogre.AttackText(ogre.attackString);
  ogre.FullAttackText(ogre.fullAttackString);
  ogre.NoteAttackFigures();
  ASSERT_TRUE(ogre.BuildCharacter(false));

  auto feats = [&](auto change) {
    return [&, change] {
      change();
      ogre.MarkEdited();
    };
  };
  struct Step {
    const char* what;
    std::function<void()> edit;
    std::array<int, 3> bonuses;    // greatclub, javelin, bite
    std::array<int, 3> modifiers;
  };
  const Step steps[] = {
      // 8 HD: base attack 3/4 x 8 = +6.
      {"8 hit dice", [&] { StepCreatureNumber(ogre, CreatureStep::HitDiceCode, 4); }, {11, 4, 5}, {7, 5, 2}},
      // Str 25 (+7): 1.5 x 7 = 10 in two hands, 7 thrown, 3 for the bite.
      {"Strength 25", [&] { SetCreatureAbilityScore(ogre, 0, 25); }, {13, 4, 7}, {10, 7, 3}},
      {"Dexterity 12", [&] { SetCreatureAbilityScore(ogre, 1, 12); }, {13, 6, 7}, {10, 7, 3}},
      // Huge: Str 33 (+11), Dex 10 (+0), size -2; 1.5 x 11 = 16 in two hands.
      {"Huge", [&] { SetCreatureSize(ogre, 6); }, {16, 4, 10}, {16, 11, 5}},
      {"Weapon Focus given up", feats([&] { ogre.feats.Remove("Weapon Focus (greatclub)"); }), {15, 4, 10}, {16, 11, 5}},
      // Multiattack: -2 for the bite in place of -5.
      {"Multiattack", feats([&] { ogre.feats.Add("Multiattack"); }), {15, 4, 13}, {16, 11, 5}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.edit();
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(ogre.attacks.Items[i].bonus, step.bonuses[i]) << ogre.attacks.Items[i].name;
      EXPECT_EQ(ogre.attacks.Items[i].modifier, step.modifiers[i]) << ogre.attacks.Items[i].name;
    }
    if (std::string(step.what) == "Huge") {
      // One size up, each attack's damage one row up the size table.
      EXPECT_EQ(ogre.attacks.Items[0].numDice * 100 + ogre.attacks.Items[0].sizeDice, 308) << "greatclub 2d8 to 3d8";
      EXPECT_EQ(ogre.attacks.Items[1].numDice * 100 + ogre.attacks.Items[1].sizeDice, 206) << "javelin 1d8 to 2d6";
      EXPECT_EQ(ogre.attacks.Items[2].numDice * 100 + ogre.attacks.Items[2].sizeDice, 108) << "bite 1d6 to 1d8";
    }
    if (std::string(step.what) == "8 hit dice") {
      // The bite made alone: 6 + 5 - 1, all of Str +5.
      EXPECT_EQ(ogre.attackString,
                "Greatclub +11 melee (2d8+7) or Javelin +4 ranged (1d8+5) or Bite +10 melee (1d6+5)");
      EXPECT_EQ(ogre.fullAttackString,
                "Greatclub +11/+6 melee (2d8+7), Bite +5 melee (1d6+2) or Javelin +4 ranged (1d8+5)");
      ogre.fullAttackString = "Greatclub and bite, as the game master has it";
    }
  }
  // A line typed on the page stays as typed; the other follows (the bite alone:
  // 6 + 11 - 2, all of Str +11), with the Huge ogre's dice.
  EXPECT_EQ(ogre.fullAttackString, "Greatclub and bite, as the game master has it");
  EXPECT_EQ(ogre.attackString,
            "Greatclub +15 melee (3d8+16) or Javelin +4 ranged (2d6+11) or Bite +15 melee (1d8+11)");
}

}  // namespace
