#include "creatures/full_attack_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/affect_types.h"
#include "creatures/creature.h"
#include "generators/magic_tables.h"
#include "rules/object_data.h"
#include "tests/creatures/creature_fixture.h"

namespace {

class FullAttackRulesTest : public CreatureTest {
 protected:
  void SetUp() override {
    CreatureTest::SetUp();
    // Size codes for a Medium wielder: 2 light, 3 one-handed, 4 two-handed.
    gConfigData->Objects = {Weapon("Greataxe", 4),      Weapon("Dagger", 2, 10),
                            Weapon("Shortbow", 3, 60, kFlagRangedOnly),
                            Weapon("Morningstar", 3),   Weapon("Longsword", 3),
                            Weapon("Whip", 3),          Weapon("Warhammer", 3),
                            Weapon("Javelin", 3, 30),   Weapon("Club", 3, 10),
                            Weapon("Lance", 4),         Weapon("Heavy Mace", 3),
                            Weapon("Greatsword", 4)};
    RGMagicSpecials abilities;
    abilities.name = SpecialAbilityTableName(0);
    for (const char* name : {"Vorpal", "Flaming", "Flaming Burst", "Holy"}) {
      RGMagicSpecial ability;
      ability.name = name;
      abilities.Add(ability);
    }
    gConfigData->MagicTables.AddTable(abilities);
  }

  struct Monster {
    const char* name;
    int baseAttack;
    int size;  // 4 Medium, 5 Large, 6 Huge
    int strength, dexterity;
    std::vector<std::string> feats;
    std::vector<std::string> features;
    std::vector<RGCreatureAttack> attacks;
  };

  static RGCreature Build(const Monster& m) {
    RGCreature creature = MakeCreature(m.name, m.size, {m.strength, m.dexterity, 10, 10, 10, 10});
    RGAffect baseAttack("Base Attack Bonus");
    baseAttack.Type = kAffectBaseAttack;
    baseAttack.Value = m.baseAttack;
    creature.race->Affects.Add(baseAttack);
    for (const std::string& feat : m.feats) creature.feats.Add(feat);
    for (const std::string& feature : m.features) creature.race->Features.Add(RGClassFeature(feature));
    creature.attacks.Items = m.attacks;
    return creature;
  }
};

TEST_F(FullAttackRulesTest, AWeaponIsKnownByItsWholeName) {
  const std::pair<const char*, const char*> names[] = {
      {"Longsword", "Longsword"},
      {"Off-hand dagger", "Dagger"},
      {"Vorpal longsword", "Longsword"},
      {"Flaming Burst longsword", "Longsword"},  // an ability of two words
      {"Holy flaming whip", "Whip"},              // two abilities
      {"Heavy mace of disruption", "Heavy Mace"},
      {"Lance", "Lance"},
      {"Sonic lance", ""},  // a yrthak's lance of sound is no lance
      {"Light lance", ""},  // nor is a word no special ability
      {"Bite", ""},
  };
  for (const auto& [attack, weapon] : names) {
    const Obj_Data* found = AttackWeapon(RGCreatureAttack(attack));
    EXPECT_EQ(found ? found->Name : std::string(), weapon) << attack;
  }
}

// What a full attack changes, for a creature of each rule, with its SRD 3.5
// figures. Records hold a weapon's and a primary natural attack's single attack,
// the other hands' and secondary attacks' as made beside them.
TEST_F(FullAttackRulesTest, FullAttacksOfTheRules) {
  struct Case {
    Monster monster;
    const char* full;
  };
  const Case cases[] = {
      // Two-weapon penalties: a drider (BAB 4, Large, Str 15, Dex 15) with Two-Weapon
      // Fighting and a light dagger in the other hand: -2 on each, the record of the
      // main hand +5 (4 + 2 - 1), the other's +3 at half of Str.
      {{"Drider", 4, 5, 15, 15, {"Two-Weapon Fighting", "Weapon Focus (bite)"}, {},
        {Attack("Dagger", 5, 1, 1, 6, 2, true), Attack("Off-hand dagger", 3, 1, 1, 6, 1, false),
         Attack("Bite", 1, 1, 1, 4, 1, false), Attack("Shortbow", 5, 1, 1, 8, 0, true, "Shortbows", "ranged")}},
       "Dagger +3 melee (1d6+2), Off-hand dagger +3 melee (1d6+1), Bite +1 melee (1d4+1) or Shortbow +5 ranged "
       "(1d8)"},
      // Multiweapon Fighting with one-handed weapons: -4 on the athach's main hand and
      // the two others, for morningstars and for rocks (BAB 10, Huge, Str 26, Dex 13).
      {{"Athach", 10, 6, 26, 13, {"Multiweapon Fighting", "Weapon Focus (bite)"}, {},
        {Attack("Morningstar", 16, 1, 3, 6, 8, true),
         Attack("Off-hand morningstar", 12, 2, 3, 6, 4, false, "Off-hand morningstars"),
         Attack("Bite", 12, 1, 2, 8, 4, false), Attack("Rock", 9, 1, 2, 6, 8, true, "Rocks", "ranged"),
         Attack("Off-hand rock", 5, 2, 2, 6, 4, false, "Off-hand rocks", "ranged")}},
       "Morningstar +12/+7 melee (3d6+8), 2 Off-hand morningstars +12 melee (3d6+4), Bite +12 melee (2d8+4) or "
       "Rock +5 ranged (2d6+8), 2 Off-hand rocks +5 ranged (2d6+4)"},
      // Improved Two-Weapon Fighting: the balor's whip, the weapon of its other hand,
      // strikes twice. The whip is one-handed, so Two-Weapon Fighting leaves -4 on each
      // hand: the longsword 33 - 4, the +1 whip 20 - 1 + 12 + 1 - 4 = 28 (the SRD
      // prints +31 and +30, a light weapon's -2).
      {{"Balor", 20, 5, 35, 25, {"Two-Weapon Fighting", "Improved Two-Weapon Fighting", "Weapon Focus (longsword)"}, {},
        {Attack("Vorpal longsword", 33, 1, 2, 6, 8, true), Attack("Flaming whip", 28, 1, 1, 4, 4, false),
         Attack("Slam", 31, 2, 1, 10, 7, true, "Slams")}},
       "Vorpal longsword +29/+24/+19/+14 melee (2d6+8), Flaming whip +28/+23 melee (1d4+4) or 2 Slams +31 melee "
       "(1d10+7)"},
      // Multiweapon Fighting with six one-handed longswords: -4 on the marilith's
      // primary hand (25 - 4, BAB 16) as on each of the five others (16 - 1 + 9 + 1 - 4);
      // the tail slap goes with the swords and with the slams.
      {{"Marilith", 16, 5, 29, 19, {"Multiattack", "Multiweapon Fighting", "Weapon Focus (longsword)"}, {},
        {Attack("Longsword", 25, 1, 2, 6, 9, true),
         Attack("Off-hand longsword", 21, 5, 2, 6, 4, false, "Off-hand longswords"),
         Attack("Tail slap", 22, 1, 4, 6, 4, false, "Tail slaps"), Attack("Slam", 24, 6, 1, 8, 9, true, "Slams")}},
       "Longsword +21/+16/+11/+6 melee (2d6+9), 5 Off-hand longswords +21 melee (2d6+4), Tail slap +22 melee "
       "(4d6+4) or 6 Slams +24 melee (1d8+9), Tail slap +22 melee (4d6+4)"},
      // The hands that hold the hound archon's greatsword strike no slam beside it:
      // the slam goes with the bite alone (BAB 6, Str 15).
      {{"Hound Archon", 6, 4, 15, 10, {}, {},
        {Attack("Bite", 8, 1, 1, 8, 2, true), Attack("Slam", 3, 1, 1, 4, 1, false),
         Attack("Greatsword", 8, 1, 2, 6, 3, true)}},
       "Bite +8 melee (1d8+2), Slam +3 melee (1d4+1) or Greatsword +8/+3 melee (2d6+3)"},
      // Each head of an ettin guides an arm: each morningstar has its iteratives (BAB 7).
      {{"Ettin", 7, 5, 23, 8, {}, {"Superior two-weapon fighting"},
        {Attack("Morningstar", 12, 2, 2, 6, 6, true, "Morningstars"),
         Attack("Javelin", 5, 2, 1, 8, 6, true, "Javelins", "ranged")}},
       "2 Morningstars +12/+7 melee (2d6+6) or 2 Javelins +5 ranged (1d8+6)"},
      // A zombie makes a single attack a round, whatever its base attack (+6).
      {{"Minotaur Zombie", 6, 5, 21, 8, {}, {"Single actions only"},
        {Attack("Greataxe", 10, 1, 3, 6, 7, true), Attack("Gore", 10, 1, 1, 8, 5, true),
         Attack("Slam", 10, 1, 1, 8, 5, true)}},
       "Greataxe +10 melee (3d6+7) or Gore +10 melee (1d8+5) or Slam +10 melee (1d8+5)"},
      // Without Quick Draw the titan throws one javelin a round (BAB 20).
      {{"Titan", 20, 6, 43, 12, {}, {},
        {Attack("Warhammer", 37, 1, 4, 6, 27, true), Attack("Javelin", 22, 1, 2, 6, 19, true, "Javelins", "ranged"),
         Attack("Slam", 34, 2, 1, 8, 16, true, "Slams")}},
       "Warhammer +37/+32/+27/+22 melee (4d6+27) or Javelin +22 ranged (2d6+19) or 2 Slams +34 melee (1d8+16)"},
      // With it, as often as its base attack lets it.
      {{"Titan with Quick Draw", 20, 6, 43, 12, {"Quick Draw"}, {},
        {Attack("Javelin", 22, 1, 2, 6, 19, true, "Javelins", "ranged")}},
       "Javelin +22/+17/+12/+7 ranged (2d6+19)"},
      // The yrthak's sonic lance is no weapon: one attack at base attack +12.
      {{"Yrthak", 12, 6, 20, 14, {"Multiattack"}, {},
        {Attack("Bite", 15, 1, 2, 8, 5, true), Attack("Claw", 13, 2, 1, 6, 2, false, "Claws"),
         Attack("Sonic lance", 12, 1, 6, 6, 0, true, "Sonic lances", "ranged touch")}},
       "Bite +15 melee (2d8+5), 2 Claws +13 melee (1d6+2) or Sonic lance +12 ranged touch (6d6)"},
      // A secondary natural attack goes with every weapon and with the natural attacks
      // it is listed after: the lizardfolk's bite beside the claws and beside the club.
      {{"Lizardfolk", 1, 4, 13, 10, {"Multiattack"}, {},
        {Attack("Claw", 2, 2, 1, 4, 1, true, "Claws"), Attack("Bite", 0, 1, 1, 4, 0, false),
         Attack("Club", 2, 1, 1, 6, 1, true), Attack("Javelin", 1, 1, 1, 6, 1, true, "Javelins", "ranged")}},
       "2 Claws +2 melee (1d4+1), Bite +0 melee (1d4) or Club +2 melee (1d6+1), Bite +0 melee (1d4) or Javelin +1 "
       "ranged (1d6+1)"},
      // The horned devil's bite and tail go with the claws listed after them too.
      {{"Horned Devil", 15, 5, 31, 25, {"Multiattack", "Weapon Focus (spiked chain)"}, {},
        {Attack("Spiked chain", 25, 1, 2, 6, 15, true), Attack("Bite", 22, 1, 2, 8, 5, false),
         Attack("Tail", 22, 1, 2, 6, 5, false), Attack("Claw", 24, 2, 2, 6, 10, true, "Claws")}},
       "Spiked chain +25/+20/+15 melee (2d6+15), Bite +22 melee (2d8+5), Tail +22 melee (2d6+5) or 2 Claws +24 melee "
       "(2d6+10), Bite +22 melee (2d8+5), Tail +22 melee (2d6+5)"},
      // The lamia's Wisdom-draining touch is made on its own; the claws go with the dagger.
      {{"Lamia", 9, 5, 18, 15, {}, {},
        {Attack("Touch", 12, 1, -1, -1, 0, true, "Touches", "touch"), Attack("Dagger", 12, 1, 1, 6, 4, true),
         Attack("Claw", 7, 2, 1, 4, 2, false, "Claws")}},
       "Touch +12 touch or Dagger +12/+7 melee (1d6+4), 2 Claws +7 melee (1d4+2)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.monster.name);
    if (std::string(c.monster.name) == "Horned Devil") gConfigData->Objects.push_back(Weapon("Spiked chain", 4));
    const RGCreature creature = Build(c.monster);
    std::string full;
    creature.FullAttackText(full);
    EXPECT_EQ(full, c.full);
  }
}

// The single-attack line: each primary attack; an attack made all at once keeps
// its number; beside them each secondary attack made alone, at the full bonus
// and all of Strength; a creature whose attacks are all secondary makes them as
// they are. SRD 3.5 figures.
TEST_F(FullAttackRulesTest, AttackLinesOfTheRules) {
  RGCreatureAttack heads = Attack("Bite", 6, 5, 1, 10, 3, true, "Bites");
  heads.other = "all at once";
  RGCreatureAttack spikes = Attack("Spike", 8, 6, 1, 8, 2, true, "Spikes", "ranged");
  spikes.other = "poison, all at once";
  struct Case {
    Monster monster;
    const char* single;
  };
  const Case cases[] = {
      {{"Five-Headed Hydra", 5, 6, 17, 12, {}, {}, {heads}}, "5 Bites +6 melee (1d10+3)"},
      // The bite alone: 6 + 5 - 1, all of Str +5.
      {{"Manticore", 6, 5, 20, 15, {"Multiattack", "Weapon Focus (spikes)"}, {},
        {Attack("Claw", 10, 2, 2, 4, 5, true, "Claws"), Attack("Bite", 8, 1, 1, 8, 2, false), spikes}},
       "Claw +10 melee (2d4+5) or Bite +10 melee (1d8+5) or 6 Spikes +8 ranged (1d8+2)"},
      // The gore alone: 6 + 4 - 1, all of Str +4.
      {{"Minotaur", 6, 5, 19, 10, {}, {},
        {Attack("Greataxe", 9, 1, 3, 6, 6, true), Attack("Gore", 4, 1, 1, 8, 2, false)}},
       "Greataxe +9 melee (3d6+6) or Gore +9 melee (1d8+4)"},
      // Talons and bite alone: 7 + 4 - 1, all of Str +4.
      {{"Wyvern", 7, 5, 19, 12, {"Multiattack"}, {},
        {Attack("Sting", 10, 1, 1, 6, 4, true), Attack("Bite", 8, 1, 2, 8, 4, false),
         Attack("Talon", 8, 2, 2, 6, 4, false, "Talons")}},
       "Sting +10 melee (1d6+4) or Bite +10 melee (2d8+4) or Talon +10 melee (2d6+4)"},
      // The mohrg's tongue strikes beside the slam at its full bonus: 7 + 5.
      {{"Mohrg", 7, 4, 21, 19, {}, {},
        {Attack("Slam", 12, 1, 1, 6, 7, true), Attack("Tongue", 12, 1, -1, -1, 0, false, "Tongues", "touch")}},
       "Slam +12 melee (1d6+7) or Tongue +12 touch"},
      // A horse's hooves are secondary however it uses them.
      {{"Heavy Horse", 2, 5, 16, 13, {}, {}, {Attack("Hoof", -1, 2, 1, 6, 1, false, "Hooves")}},
       "Hoof -1 melee (1d6+1)"},
      // The off hand's dagger stands behind the main hand's.
      {{"Drider", 4, 5, 15, 15, {"Two-Weapon Fighting"}, {},
        {Attack("Dagger", 5, 1, 1, 6, 2, true), Attack("Off-hand dagger", 3, 1, 1, 6, 1, false)}},
       "Dagger +5 melee (1d6+2)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.monster.name);
    const RGCreature creature = Build(c.monster);
    std::string single;
    creature.AttackText(single);
    EXPECT_EQ(single, c.single);
  }
}

}  // namespace
