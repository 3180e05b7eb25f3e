#include <gtest/gtest.h>

#include <filesystem>

#include "character/affect_types.h"
#include "creatures/creature.h"
#include "platform/folders.h"
#include "rules/program_folders.h"
#include "tests/creatures/creature_fixture.h"
#include "tests/xmldata/shipped_creatures_fixture.h"

namespace {

RGMonsterStats Monster(int hitDiceCode, std::array<std::int32_t, 6> scores) {
  RGMonsterStats m;
  m.name = "Test Beast";
  m.hitDiceCode = hitDiceCode;
  m.hitDieSize = 8;
  m.abilities = scores;
  m.creatureType = 1;  // Animal
  return m;
}

int Affect(const race_data& race, const std::string& target, int type) {
  return race.Affects.GetValueOf(target, type, "Any");
}

}  // namespace

class CreatureToCharacterTest : public CreatureTest {};

TEST_F(CreatureToCharacterTest, OneHitDieGivesNoSaveBonuses) {
  RGMonsterStats m = Monster(3, {10, 10, 10, 10, 10, 10});
  m.fortSave = 5;
  m.challengeRating = 6;
  race_data race("new race");
  m.BuildRace(race);
  EXPECT_EQ(race.Affects.IndexOfType(kAffectSaveModifier), -1);
  EXPECT_EQ(race.Affects.IndexOfType(kAffectNumMonsterHitDice), -1);
  EXPECT_EQ(Affect(race, "Creature HD", kAffectSizeMonsterHitDice), 8);
  EXPECT_EQ(Affect(race, "Challenge Rating", FindAffectType("Challenge Rating Mod")), 6);
  EXPECT_EQ(race.Name, "Test Beast");
}

TEST_F(CreatureToCharacterTest, SaveBasesFromTheRecordsSaves) {
  struct Case {
    int code, fort, reflex, dexterity;
    int fortBase, reflexBase;
  };
  const Case cases[] = {
      {6, 6, 1, 10, 4, 1},   // 4 HD, Con +2: 6 - 2 is the good value 4; else trunc(4/3)
      {6, 3, 1, 10, 1, 1},
      {8, 1, 7, 14, 2, 5},   // 6 HD, Dex +2: 7 - 2 is the good 5
      {8, 1, 6, 14, 2, 2},   // 6 - 2 is not 5
  };
  for (const Case& c : cases) {
    RGMonsterStats m = Monster(c.code, {10, c.dexterity, 14, 10, 10, 10});
    m.fortSave = c.fort;
    m.reflexSave = c.reflex;
    m.willSave = 1;
    race_data race("new race");
    m.BuildRace(race);
    EXPECT_EQ(Affect(race, "Fortitude", kAffectSaveModifier), c.fortBase) << c.code << "/" << c.fort;
    EXPECT_EQ(Affect(race, "Reflex", kAffectSaveModifier), c.reflexBase) << c.code << "/" << c.reflex;
    EXPECT_EQ(m.reflexSave, c.reflex);  // the record keeps its saves
    EXPECT_EQ(Affect(race, "Creature Level", kAffectNumMonsterHitDice), c.code - 2);
  }
}

TEST_F(CreatureToCharacterTest, SpeedSizeAbilitiesAndQualities) {
  RGMonsterStats m = Monster(3, {-1, 10, 15, 3, 12, 7});
  m.speed = "Fly 60 ft.";
  m.size = 6;  // Huge
  m.specialQualities = "Darkvision 60 ft., Scent";
  m.specialAttacks = "Trample, None, Gore";
  m.naturalArmor = 3;
  race_data race("new race");
  m.BuildRace(race);
  EXPECT_EQ(race.Speed, 0);
  EXPECT_EQ(race.SizeMod, -2);
  EXPECT_EQ(race.Size, 6);
  EXPECT_EQ(race.StatAdjustments[0], -40);  // no Strength at all
  EXPECT_EQ(race.StatAdjustments[2], 4);
  EXPECT_EQ(race.StatAdjustments[5], -4);
  EXPECT_EQ(race.Vision, "Darkvision 60 ft.");
  ASSERT_EQ(race.Features.Count(), 3);
  EXPECT_EQ(race.Features.At(1)->Name, "Scent");
  EXPECT_EQ(race.Features.At(1)->Category, kSpecialQuality);
  EXPECT_EQ(race.Features.At(2)->Name, "Trample");
  EXPECT_EQ(race.Features.At(2)->Category, kSpecialAttack);
  const RGAffect* natural = race.Affects.Find("Natural AC", kAffectArmorBonus, "Natural");
  ASSERT_NE(natural, nullptr);
  EXPECT_EQ(natural->Value, 3);
}

TEST_F(CreatureToCharacterTest, TemplatesOverABaseRace) {
  race_data base("Base");
  base.StatAdjustments[2] = 4;
  base.StatAdjustments[0] = 2;
  base.Speed = 30;
  base.SizeMod = 1;
  RGMonsterStats t = Monster(-1, {14, 10, -1, 10, 10, 10});
  t.name = "Tmpl";
  t.speed = "Fly 60 ft.";
  t.fortSave = 1;
  t.setAbilities = 0x20;
  race_data made = base;
  t.ApplyTemplateToRace(made, base);
  EXPECT_EQ(made.Name, "Tmpl Base");
  EXPECT_EQ(made.StatAdjustments[2], -20);  // no Constitution whatever the base has
  EXPECT_EQ(made.StatAdjustments[0], 6);    // +4 over the base's +2
  EXPECT_EQ(made.Speed, 30);                // a speed text not starting with a digit keeps the copy
  EXPECT_EQ(made.SizeMod, 1);
  EXPECT_EQ(Affect(made, "+1 Die Type", kAffectIncreaseHitDie), 1);
  EXPECT_EQ(Affect(made, "Fortitude", kAffectSaveModifier), 1);
  EXPECT_EQ(Affect(made, "Charisma", kAffectSetStat), 10);
}

// Building is in memory only: a creature shown or written back leaves no
// character file behind, in the Temp folder or the current one.
TEST_F(CreatureToCharacterTest, BuildCharacterNeedsARace) {
  RGCreature creature = MakeCreature("Ogre", 5, {21, 8, 15, 6, 10, 7});
  const std::filesystem::path byProduct = MakeTempPath("monster.ch5");
  std::filesystem::create_directories(byProduct.parent_path());
  std::filesystem::remove(byProduct);
  ASSERT_EQ(creature.BuildCharacter(true), 1);
  character* built = creature.characterPtr.get();
  EXPECT_EQ(built->GetAbilityScore(0, true), 21);
  EXPECT_EQ(built->Name, "Ogre");
  EXPECT_FALSE(std::filesystem::exists(byProduct));
  EXPECT_FALSE(std::filesystem::exists(platform::CurrentFolder() / "monster.ch5"));
  creature.race->Name.clear();
  EXPECT_EQ(creature.BuildCharacter(false), 0);
  creature.race.reset();
  EXPECT_EQ(creature.BuildCharacter(false), 0);
  EXPECT_EQ(creature.characterPtr.get(), built);
  EXPECT_EQ(built->GetAbilityScore(0, true), 21);
  EXPECT_FALSE(std::filesystem::exists(byProduct));
}

// A creature's race carries the adjustments of its scores (score rounded down to
// even, minus 10), and its character shows the scores themselves, however the
// fresh character's own scores met those adjustments: Str 15 (+4), Dex 8 (-2),
// Con 15 (+4), Int 2 (-8), Wis 12 (+2), Cha 9 (-2).
TEST_F(CreatureToCharacterTest, BuiltCharacterKeepsTheScoresItsRaceAdjusts) {
  const std::vector<int> scores = {15, 8, 15, 2, 12, 9};
  const std::array<int, 6> adjustments = {4, -2, 4, -8, 2, -2};
  for (int fresh : {1, 3, 7, 10, 18}) {
    SCOPED_TRACE(fresh);
    RGCreature creature = MakeCreature("Basilisk", 4, scores);
    for (std::size_t i = 0; i < adjustments.size(); ++i) creature.race->StatAdjustments[i] = adjustments[i];
    creature.characterPtr = std::make_unique<character>("Basilisk");
    for (int i = 0; i < 6; ++i) creature.characterPtr->SetAbilityScore(i, fresh);
    for (int round = 0; round < 2; ++round) {
      ASSERT_EQ(creature.BuildCharacter(false), 1);
      for (int i = 0; i < 6; ++i)
        EXPECT_EQ(creature.characterPtr->GetAbilityScore(i, true), scores[static_cast<std::size_t>(i)]) << i;
    }
  }
}

// A creature's "Spell resistance N" quality is the spell resistance of its
// character, from the record's qualities or its race's, and follows the quality
// when it is edited or taken away.
TEST_F(CreatureToCharacterTest, SpellResistanceFollowsTheQuality) {
  RGMonsterStats m = Monster(6, {14, 10, 12, 10, 10, 10});
  m.specialQualities = "Darkvision 60 ft., Spell resistance 19";
  race_data race("new race");
  m.BuildRace(race);
  character fromRecord("From the record");
  fromRecord.SetRace(race);
  EXPECT_EQ(fromRecord.GetSpellResistance(), 19);

  RGCreature creature = MakeCreature("Ogre Mage", 5, {21, 10, 17, 14, 14, 17});
  creature.race->AddFeature("Spell resistance 19", 0, 1);
  auto built = [&creature] {
    EXPECT_EQ(creature.BuildCharacter(false), 1);
    return creature.characterPtr->GetSpellResistance();
  };
  EXPECT_EQ(built(), 19);
  EXPECT_EQ(built(), 19);  // built again, not twice as much
  creature.race->Features.Items[0].Name = "Spell resistance 23";
  EXPECT_EQ(built(), 23);
  creature.race->Features.Clear();
  EXPECT_EQ(built(), 0);
}

class ShippedCreatureArmorTest : public ShippedCreaturesFixture {};

// Worn armour and bracers of armor do not stack: the statblock's armour part is
// the better of the two, as the total counts it. The mummy lord's +2 half-plate
// gives 7 + 2 = 9; bracers of armor +3 or +8 beside it leave the part at 9 and
// the total as it was, and bracers +10 make the part 10 and the total one more.
TEST_F(ShippedCreatureArmorTest, TheStatblocksArmourPartIsTheBetterOfArmourAndBracers) {
  struct Case {
    int bracers;
    int armor;
    int totalChange;
  };
  for (const Case& c : {Case{0, 9, 0}, Case{3, 9, 0}, Case{8, 9, 0}, Case{10, 10, 1}}) {
    RGCreature& lord = Select("Mummy Lord");
    const int total = lord.ShownArmorClass();
    if (c.bracers > 0) {
      RGAffect bracers{"Bracers of armor"};
      bracers.Type = kAffectArmorBonus;
      bracers.StackAs = "Armor";
      bracers.Value = c.bracers;
      lord.race->Affects.Add(bracers);
      lord.MarkEdited();
    }
    EXPECT_EQ(lord.ShownArmorClass() - total, c.totalChange) << "bracers +" << c.bracers;
    EXPECT_EQ(lord.StatblockArmorClass().armor, c.armor) << "bracers +" << c.bracers;
  }
}
