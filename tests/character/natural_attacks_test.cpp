// How a character's natural weapons strike: once a round each, a primary one at
// the full attack bonus with Strength, a secondary one at -5 with half of it,
// the lone one with half again; secondary all of them beside a wielded weapon.
// Every figure is worked out by hand from the d20 rules.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "character/character.h"
#include "rules/config_data.h"
#include "rules/object_data.h"
#include "tests/character/attack_test_fixture.h"

namespace {

class NaturalAttacksTest : public AttackTest {
 protected:
  static character Fighter(int levels, int strength) { return Human("Fighter", levels, strength, 10); }

  // That many of the weapon, as a template gives two claws; carried, not held, unless the state says.
  static int Carry(character& c, const std::string& object, int quantity, int state = kEquipNone) {
    const int at = AttackTest::Carry(c, object, state);
    c.ItemsCarried[static_cast<std::size_t>(at)].SetQuantity(quantity);
    return at;
  }

  // A natural weapon as a rules file could define it (1d8, no size, natural).
  static void AddNaturalWeapon(const std::string& name, int flags) {
    Obj_Data object(name);
    object.Kind = kObjectWeapon;
    object.ValueCount = kWeaponValueCount;
    object.Values = {};
    object.Values[kWeaponDiceCount] = 1;
    object.Values[kWeaponDieSides] = 8;
    object.Values[kWeaponCritMultiplier] = 2;
    object.Values[kWeaponFlags] = kFlagNaturalAttack | flags;
    gConfigData->Objects.push_back(object);
  }

  struct Figures {
    std::string attack;
    std::string damage;
  };
  static Figures Of(character& c, int at) {
    std::string damage;
    EXPECT_TRUE(c.GetItemStatText(at, damage));
    return {c.GetWeaponAttackText(at), damage};
  }
};

// A fighter 4 with Str 14 (+2), base attack +4. A bite alone is his one natural
// attack: +6 and half again his Strength, 1d6+3. With two claws beside it no
// attack is alone and, nothing naming one first, each is primary: bite +6
// (1d6+2), claws +6 (1d4+2). Str 8 (-1): a penalty is never made larger, the
// lone bite +3 for 1d6-1.
TEST_F(NaturalAttacksTest, ALoneNaturalAttackAddsHalfAgainItsStrength) {
  character c = Fighter(4, 14);
  const int bite = Carry(c, "Bite", 1);
  EXPECT_EQ(c.GetNaturalAttackRole(bite), NaturalAttackRole::Lone);
  EXPECT_EQ(Of(c, bite).attack, "+6");
  EXPECT_EQ(Of(c, bite).damage, "1d6+3");
  const int claws = Carry(c, "Claw", 2);
  EXPECT_EQ(c.GetNaturalAttackRole(bite), NaturalAttackRole::Primary);
  EXPECT_EQ(Of(c, bite).damage, "1d6+2");
  EXPECT_EQ(Of(c, claws).attack, "+6");
  EXPECT_EQ(Of(c, claws).damage, "1d4+2");

  character weak = Fighter(4, 8);
  const int weakBite = Carry(weak, "Bite", 1);
  EXPECT_EQ(Of(weak, weakBite).attack, "+3");
  EXPECT_EQ(Of(weak, weakBite).damage, "1d6-1");
}

// What gives natural weapons ranks them: its first is primary, the others
// secondary, -5 and half Strength. A race giving bite, then claws: fighter 6,
// Str 16 (+3), bite +9 (1d6+3), claws +4 (1d4+1). Multiattack's offset of 3
// leaves the claws -2: +7. A Str 9 (-1) creature's claws keep the whole penalty.
TEST_F(NaturalAttacksTest, TheFirstNaturalAttackGivenIsPrimaryTheOthersSecondary) {
  character c = Fighter(6, 16);
  for (const char* name : {"Bite", "Claw"}) c.Race.Affects.Add(StandardAffect(name, kAffectNaturalAttackDiceBest, 1));
  const int claws = Carry(c, "Claw", 2);
  const int bite = Carry(c, "Bite", 1);
  EXPECT_EQ(c.GetNaturalAttackRole(bite), NaturalAttackRole::Primary);
  EXPECT_EQ(c.GetNaturalAttackRole(claws), NaturalAttackRole::Secondary);
  EXPECT_EQ(Of(c, bite).attack, "+9");
  EXPECT_EQ(Of(c, bite).damage, "1d6+3");
  EXPECT_EQ(Of(c, claws).attack, "+4");
  EXPECT_EQ(Of(c, claws).damage, "1d4+1");
  c.GeneralAffects.Add(StandardAffect("None", kAffectMultiAttackPenaltyOffset, 3));
  EXPECT_EQ(Of(c, claws).attack, "+7");
  c.SetAbilityScore(kStrength, 9);
  EXPECT_EQ(Of(c, claws).damage, "1d4-1");
  // Asked as held in a hand, as a creature's suggested figures ask, a natural
  // weapon strikes as that hand would: no secondary penalty, full Strength.
  EXPECT_EQ(c.GetWeaponAttackBonus(claws, kEquipMainHand), 6 - 1);
  EXPECT_EQ(c.GetWeaponDamageBonus(claws, kEquipMainHand), -1);
}

// A weapon wielded makes every natural attack secondary, the lone one too; one
// only carried does not. Fighter 6, Str 16: the bite +4 (1d6+1) beside a
// longsword in hand or in both hands, +9 (1d6+4) when the sword is stowed.
TEST_F(NaturalAttacksTest, BesideAWieldedWeaponEveryNaturalAttackIsSecondary) {
  for (const int state : {kEquipMainHand, kEquipTwoHands, kEquipDualMainHand, kEquipNone, kEquipStored}) {
    SCOPED_TRACE(state);
    character c = Fighter(6, 16);
    const int bite = Carry(c, "Bite", 1);
    Carry(c, "Longsword", 1, state);
    const bool wielded = state != kEquipNone && state != kEquipStored;
    EXPECT_EQ(c.GetNaturalAttackRole(bite), wielded ? NaturalAttackRole::Secondary : NaturalAttackRole::Lone);
    EXPECT_EQ(Of(c, bite).attack, wielded ? "+4" : "+9");
    EXPECT_EQ(Of(c, bite).damage, wielded ? "1d6+1" : "1d6+4");
  }
}

// Beside a wielded weapon a bite always strikes; a claw or slam only from a hand
// the gear leaves free (a buckler leaves its hand free), a claw only beside a
// natural weapon that needs no hand. A fighter 6, Str 16 (+3), base attack +6,
// whose race gives a bite and two claws: beside a longsword one claw and the
// bite, beside a shield, a greatsword or a second weapon the bite alone. Claws
// alone give way to the weapon; a slam alone strikes beside it from the free
// hand. A character of single actions strikes with nothing beside its weapon,
// which attacks once: +9 where the base attack would give +9/+4.
TEST_F(NaturalAttacksTest, AClawOrSlamStrikesBesideAWeaponOnlyFromAFreeHand) {
  const struct {
    const char* what;
    std::vector<const char*> natural;  // given by the race, in order, each carried as many as it says
    std::vector<std::pair<const char*, int>> gear;
    bool singleActions;
    std::vector<int> beside;  // strikes of each natural weapon beside the weapons
    const char* sword;        // the first weapon's full attack
  } cases[] = {
      {"a longsword", {"Bite", "Claw"}, {{"Longsword", kEquipMainHand}}, false, {1, 1}, "+9/+4"},
      {"a longsword and a buckler", {"Bite", "Claw"}, {{"Longsword", kEquipMainHand}, {"Buckler", kEquipShield}},
       false, {1, 1}, "+9/+4"},
      {"a longsword and a shield", {"Bite", "Claw"},
       {{"Longsword", kEquipMainHand}, {"Heavy Steel Shield", kEquipShield}}, false, {1, 0}, "+9/+4"},
      {"a greatsword", {"Bite", "Claw"}, {{"Greatsword", kEquipTwoHands}}, false, {1, 0}, "+9/+4"},
      {"two weapons", {"Bite", "Claw"}, {{"Longsword", kEquipMainHand}, {"Dagger", kEquipOffHand}}, false, {1, 0},
       "+5/+0"},
      {"a longsword carried", {"Bite", "Claw"}, {{"Longsword", kEquipNone}}, false, {0, 0}, "+9/+4"},
      {"claws alone", {"Claw"}, {{"Longsword", kEquipMainHand}}, false, {0}, "+9/+4"},
      {"a slam", {"Slam"}, {{"Longsword", kEquipMainHand}}, false, {1}, "+9/+4"},
      {"a slam and a shield", {"Slam"}, {{"Longsword", kEquipMainHand}, {"Heavy Steel Shield", kEquipShield}}, false,
       {0}, "+9/+4"},
      {"single actions", {"Bite", "Claw"}, {{"Longsword", kEquipMainHand}}, true, {0, 0}, "+9"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    character c = Fighter(6, 16);
    if (k.singleActions) c.Race.Features.Add(RGClassFeature("Single actions only"));
    std::vector<int> natural;
    for (const char* name : k.natural) {
      c.Race.Affects.Add(StandardAffect(name, kAffectNaturalAttackDiceBest, 1));
      natural.push_back(Carry(c, name, std::string(name) == "Claw" ? 2 : 1));
    }
    const int sword = Carry(c, k.gear.front().first, 1, k.gear.front().second);
    for (std::size_t i = 1; i < k.gear.size(); ++i) Carry(c, k.gear[i].first, 1, k.gear[i].second);
    for (std::size_t i = 0; i < natural.size(); ++i) {
      EXPECT_EQ(c.NaturalStrikesBesideWeapons(natural[i]), k.beside[i]) << k.natural[i];
      // What strikes beside the weapon is secondary; the rest strikes as unarmed.
      if (k.beside[i] > 0) {
        EXPECT_EQ(c.GetNaturalAttackRole(natural[i]), NaturalAttackRole::Secondary) << k.natural[i];
      }
    }
    EXPECT_EQ(c.GetWeaponAttackText(sword), k.sword);
  }
}

// A fighter 6 with Str 16 (+3), base attack +6, a longsword in hand, whose race
// gives two claws and then a bite (claws primary). Beside the sword both strike
// as secondary attacks, +6 + 3 - 5 = +4 with half his Strength, +1. Without
// weapons the claws strike as primary, +9 and +3, the bite still secondary, +4
// and +1; an attack action strikes with one claw, never the bite. A bite that is
// his only natural weapon strikes unarmed as the lone one, +9 with half again
// his Strength, +4, and an attack action strikes with it.
TEST_F(NaturalAttacksTest, UnarmedANaturalWeaponStrikesAsItsRoleWithoutWeaponsHasIt) {
  const struct {
    const char* what;
    std::vector<const char*> natural;  // given by the race, in order
    // As carried and unarmed, each natural weapon's attack and damage bonus.
    std::vector<std::vector<int>> figures;
    std::vector<const char*> action;  // the name an attack action strikes with
  } cases[] = {
      {"claws and a bite", {"Claw", "Bite"}, {{4, 1, 9, 3}, {4, 1, 4, 1}}, {"Claw", ""}},
      {"a bite alone", {"Bite"}, {{4, 1, 9, 4}}, {"Bite"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    character c = Fighter(6, 16);
    std::vector<int> natural;
    for (const char* name : k.natural) {
      c.Race.Affects.Add(StandardAffect(name, kAffectNaturalAttackDiceBest, 1));
      natural.push_back(Carry(c, name, std::string(name) == "Claw" ? 2 : 1));
    }
    Carry(c, "Longsword", 1, kEquipMainHand);
    for (std::size_t i = 0; i < natural.size(); ++i) {
      SCOPED_TRACE(k.natural[i]);
      const int at = natural[i];
      EXPECT_EQ((std::vector<int>{c.GetWeaponAttackBonus(at, -1), c.GetWeaponDamageBonus(at),
                                  c.GetWeaponAttackBonus(at, -1, false, NaturalFigures::Unarmed),
                                  c.GetWeaponDamageBonus(at, -1, NaturalFigures::Unarmed)}),
                k.figures[i]);
      EXPECT_EQ(c.NaturalAttackActionName(at), k.action[i]);
    }
  }
}

// A natural weapon strikes once a round, whatever the base attack: a fighter 16
// with Str 12 (+1) claws +17, where his longsword has +17/+12/+7/+2.
TEST_F(NaturalAttacksTest, ANaturalWeaponNeverTakesFurtherAttacks) {
  character c = Fighter(16, 12);
  const int claws = Carry(c, "Claw", 2);
  EXPECT_EQ(c.GetIterativeAttackText(claws), "+17");
  EXPECT_EQ(c.GetWeaponAttackText(claws), "+17");
  const int sword = Carry(c, "Longsword", 1);
  EXPECT_EQ(c.GetIterativeAttackText(sword), "+17/+12/+7/+2");
}

// A touch carries its own damage and no Strength: a fighter 4 with Str 16 (+3)
// touches +7 for 1d8 alone, and +2 for 1d8 beside a wielded longsword; a
// "Weapon Damage Mod" on it (a lich's +5) still counts, 1d8+5. Its object may
// say it is a touch, or the affect that gives its dice, as a template does.
TEST_F(NaturalAttacksTest, ANaturalTouchAttackAddsNoStrength) {
  for (const bool flaggedObject : {true, false}) {
    SCOPED_TRACE(flaggedObject ? "a touch object" : "touch dice");
    AddNaturalWeapon(flaggedObject ? "Damaging touch" : "Chilling touch", flaggedObject ? kFlagTouchAttack : 0);
    const std::string name = flaggedObject ? "Damaging touch" : "Chilling touch";
    character c = Fighter(4, 16);
    if (!flaggedObject) {
      RGAffect dice = StandardAffect(name, kAffectNaturalAttackDiceBest, 1);
      dice.Flags = kNaturalDiceTouch;
      c.Race.Affects.Add(dice);
    }
    const int touch = Carry(c, name, 1);
    EXPECT_EQ(Of(c, touch).attack, "+7");
    EXPECT_EQ(Of(c, touch).damage, "1d8");
    const int sword = Carry(c, "Longsword", 1, kEquipMainHand);
    EXPECT_EQ(Of(c, touch).attack, "+2");
    EXPECT_EQ(Of(c, touch).damage, "1d8");
    c.GeneralAffects.Add(StandardAffect(name, kAffectWeaponDamageMod, 5));
    EXPECT_EQ(Of(c, touch).damage, "1d8+5");
    EXPECT_EQ(Of(c, sword).damage, "1d8+3");  // the sword keeps its Strength
  }
}

}  // namespace
