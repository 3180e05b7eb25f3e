// Attack, damage and weapon queries of characters built against the shipped
// d20 3.5 rules; every expected number is the game's own, worked out by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "character/character.h"
#include "rules/config_data.h"
#include "rules/object_data.h"
#include "rules/vocabulary.h"
#include "tests/character/attack_test_fixture.h"

namespace {

// Fighter 3, Str 16 (+3), Dex 14 (+2), with a heavy steel shield: melee +6, ranged +5.
TEST_F(AttackTest, FighterThreeMeleeAndRanged) {
  character c = Human("Fighter", 3, 16, 14);
  Carry(c, "Heavy Steel Shield", kEquipShield);
  EXPECT_EQ(c.GetBaseAttack(), 3);
  EXPECT_EQ(c.GetGrapple(), 6);
  struct Case {
    const char* object;
    int state;
    int attack, damage;
  };
  const std::vector<Case> cases = {
      {"Longsword", kEquipMainHand, 6, 3},
      {"Longsword", kEquipTwoHands, 6, 4},   // Str +3 and a half in two hands
      {"Longsword", kEquipOffHand, 2, 1},    // -4 in the off hand, half Strength
      {"Longbow", kEquipTwoHands, 5, 0},     // Dexterity to attack, no Strength bonus to damage
      {"Composite Longbow", kEquipTwoHands, 5, 0},  // no mighty rating set
      // A sling hits with Dexterity, even for a stronger character; Strength to damage.
      {"Sling", kEquipMainHand, 5, 3},
      {"Javelin", kEquipMainHand, 5, 3},
  };
  // Each weapon is the only one in hand: an off-hand one beside another would fight as two weapons.
  for (const auto& k : cases) {
    character armed = c;
    const int at = Carry(armed, k.object, k.state);
    EXPECT_TRUE(armed.IsProficientWith(armed.ItemsCarried[static_cast<std::size_t>(at)].Object.Position())) << k.object;
    EXPECT_EQ(armed.GetWeaponAttackBonus(at, -1), k.attack) << k.object << " " << k.state;
    EXPECT_EQ(armed.GetWeaponDamageBonus(at), k.damage) << k.object << " " << k.state;
  }
  std::string text;
  EXPECT_EQ(c.GetWeaponAttackBonus(0, -1), 0);  // the shield is no weapon
  FormatAttackBonuses(c.GetBaseAttack(), 6, text, 6, 0);
  EXPECT_EQ(text, "+6");
}

// A nimble, weak rogue: the sling and the longbow as the rules give them.
TEST_F(AttackTest, SlingAndLongbowOfANimbleCharacter) {
  // Rogue 4: base attack +3; Str 8 (-1), Dex 16 (+3).
  character c = Human("Rogue", 4, 8, 16);
  const int sling = Carry(c, "Sling", kEquipMainHand);
  const int bow = Carry(c, "Shortbow", kEquipTwoHands);
  EXPECT_EQ(c.GetWeaponAttackBonus(sling, -1), 6);
  EXPECT_EQ(c.GetWeaponDamageBonus(sling), -1);  // a sling takes the Strength penalty
  EXPECT_EQ(c.GetWeaponStatModifierAt(bow, false), character::kNoWeaponStat);
  EXPECT_EQ(c.GetWeaponAttackBonus(bow, -1), 6);
  EXPECT_EQ(c.GetWeaponDamageBonus(bow), -1);  // a bow passes on the Strength penalty
  // Not proficient with a longbow: -4.
  const int longbow = Carry(c, "Longbow", kEquipTwoHands);
  EXPECT_EQ(c.GetWeaponAttackBonus(longbow, -1), 2);
  // A crossbow takes no Strength at all; a composite bow without a rating takes the penalty.
  EXPECT_EQ(c.GetWeaponDamageBonus(Carry(c, "Light Crossbow", kEquipTwoHands)), 0);
  EXPECT_EQ(c.GetWeaponDamageBonus(Carry(c, "Composite Shortbow", kEquipTwoHands)), -1);
  // A rogue has no shield proficiency: a heavy steel shield's check penalty of 2
  // falls on every attack, the sling's too. Known, the shield costs the sling nothing.
  Carry(c, "Heavy Steel Shield", kEquipShield);
  EXPECT_EQ(c.GetWeaponAttackBonus(sling, -1), 4);
  ASSERT_TRUE(c.AddFeat("Shield Proficiency", "None", -1, kPickAllFree, {}));
  EXPECT_EQ(c.GetWeaponAttackBonus(sling, -1), 6);
}

// Strength to damage by the weapon and the hand: a bow takes a penalty but no
// bonus, a crossbow neither, a thrown weapon or a sling both, as melee does.
TEST_F(AttackTest, StrengthToDamageOfBowsCrossbowsAndThrownWeapons) {
  struct Case {
    const char* object;
    int strength, state, damage;
  };
  const std::vector<Case> cases = {
      {"Longbow", 8, kEquipTwoHands, -1},        {"Longbow", 16, kEquipTwoHands, 0},
      {"Shortbow", 6, kEquipTwoHands, -2},       {"Heavy Crossbow", 6, kEquipTwoHands, 0},
      {"Hand Crossbow", 16, kEquipMainHand, 0},  {"Javelin", 16, kEquipMainHand, 3},
      {"Dart", 8, kEquipMainHand, -1},           {"Sling", 14, kEquipMainHand, 2},
      {"Dagger", 14, kEquipDualOffHand, 1},      {"Short Sword", 16, kEquipOffHand, 1},
      // A penalty is never made larger by two hands nor smaller by the off hand.
      {"Quarterstaff", 5, kEquipTwoHands, -3},   {"Short Sword", 6, kEquipOffHand, -2},
      {"Dagger", 8, kEquipDualOffHand, -1},      {"Greatsword", 12, kEquipTwoHands, 1},
  };
  for (const Case& k : cases) {
    character c = Human("Fighter", 1, k.strength, 10);
    const int at = Carry(c, k.object, k.state);
    EXPECT_EQ(c.GetWeaponDamageBonus(at), k.damage) << k.object << " Str " << k.strength;
  }
}

// A weapon carried but not wielded is listed as it is swung when drawn: one
// that only two hands can swing (a greatsword, a greataxe, a halberd) with half
// again the Strength bonus, one a hand can hold with the bonus as it is. A
// fighter 8 with Str 18 (+4) beside a longsword in the main hand: the greatsword
// +12/+7 for 2d6+6 (4 + 2), the greataxe 1d12+6, the halberd 1d10+6, the
// longsword 1d8+4 and a stored dagger 1d4+4; with Str 8 (-1) a penalty stays
// whole, 2d6-1. A Small wielder swings a longsword in two hands: 1d6+6.
TEST_F(AttackTest, ACarriedTwoHandedWeaponIsListedAsTwoHandsSwingIt) {
  const struct {
    const char* object;
    int strength, state, size;
    const char *attack, *damage;
  } cases[] = {
      {"Greatsword", 18, kEquipNone, kMediumSize, "+12/+7", "2d6+6"},
      {"Greatsword", 18, kEquipStored, kMediumSize, "+12/+7", "2d6+6"},
      {"Greataxe", 18, kEquipNone, kMediumSize, "+12/+7", "1d12+6"},
      {"Halberd", 18, kEquipNone, kMediumSize, "+12/+7", "1d10+6"},
      {"Longsword", 18, kEquipNone, kMediumSize, "+12/+7", "1d8+4"},
      {"Dagger", 18, kEquipStored, kMediumSize, "+12/+7", "1d4+4"},
      {"Greatsword", 8, kEquipNone, kMediumSize, "+7/+2", "2d6-1"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.object) + " Str " + std::to_string(k.strength));
    character c = Human("Fighter", 8, k.strength, 10);
    Carry(c, "Longsword", kEquipMainHand);
    const int carried = Carry(c, k.object, k.state, k.size);
    EXPECT_EQ(c.GetWeaponAttackText(carried), k.attack);
    EXPECT_EQ(c.GetWeaponDamageText(carried), k.damage);
  }
  character small = Human("Fighter", 8, 18, 10);
  small.Size = kSmallSize;
  const int longsword = Carry(small, "Longsword", kEquipNone, kMediumSize);
  ASSERT_FALSE(small.CanWieldOneHanded(longsword));
  EXPECT_EQ(small.GetWeaponDamageBonus(longsword), 6);
}

// A bastard sword or a dwarven waraxe is an exotic weapon in one hand and a
// martial one in two. Str 10, Dex 10: a fighter 1 (martial weapons) wields
// either at +1 in both hands and at 1 - 4 = -3 in one; with Exotic Weapon
// Proficiency in it, +1 in one hand too. A wizard 1 knows neither way: 0 - 4.
TEST_F(AttackTest, BastardSwordAndWaraxeAreMartialInTwoHands) {
  const struct {
    const char* className;
    const char* weapon;
    int state;
    const char* feat;
    int attack;
  } cases[] = {
      {"Fighter", "Bastard Sword", kEquipTwoHands, nullptr, 1},
      {"Fighter", "Bastard Sword", kEquipMainHand, nullptr, -3},
      {"Fighter", "Bastard Sword", kEquipMainHand, "Bastard Sword", 1},
      {"Fighter", "Dwarven Waraxe", kEquipTwoHands, nullptr, 1},
      {"Fighter", "Dwarven Waraxe", kEquipMainHand, nullptr, -3},
      {"Wizard", "Bastard Sword", kEquipTwoHands, nullptr, -4},
      {"Wizard", "Dwarven Waraxe", kEquipTwoHands, nullptr, -4},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.className) + " " + k.weapon + " " + std::to_string(k.state));
    character c = Human(k.className, 1, 10, 10);
    if (k.feat) {
      ASSERT_TRUE(c.AddFeat("Exotic Weapon Proficiency", k.feat, -1, kPickAllFree, {}));
    }
    const int at = Carry(c, k.weapon, k.state);
    EXPECT_EQ(c.GetWeaponAttackBonus(at, -1), k.attack);
  }
}

// An elf wizard 1 with Str 8 and a longbow (elves are proficient): +0 base, Dex 10 to hit, -1 damage.
TEST_F(AttackTest, WeakElfWithALongbow) {
  character c = FirstLevel("Elf", "Wizard", {8, 8, 12, 14, 10, 10});  // Dex 8 + 2 and Con 12 - 2 as an elf
  const int bow = Carry(c, "Longbow", kEquipTwoHands);
  EXPECT_EQ(c.GetAbilityScore(1, true), 10);
  EXPECT_EQ(c.GetWeaponAttackBonus(bow, -1), 0);
  EXPECT_EQ(c.GetWeaponDamageBonus(bow), -1);
}

// Fighter 1 with Str 16 (+3) and Dex 10 (+0): a javelin is thrown with Dexterity
// (+1) and deals Strength damage (+3); in melee a dagger hits with Strength (+4).
TEST_F(AttackTest, ThrownWeaponsHitWithDexterity) {
  character c = Human("Fighter", 1, 16, 10);
  const int javelin = Carry(c, "Javelin", kEquipMainHand);
  EXPECT_EQ(c.GetWeaponAttackBonus(javelin, -1), 1);
  EXPECT_EQ(c.GetWeaponDamageBonus(javelin), 3);
  const int dagger = Carry(c, "Dagger", kEquipMainHand);
  EXPECT_EQ(c.GetWeaponAttackBonus(dagger, -1), 4);
  // The better of Dex and an ability a "Change ranged stat" affect names still counts.
  c.ItemsCarried[static_cast<std::size_t>(javelin)].Affects.Add(StandardAffect("Javelin", kAffectChangeRangedStat, 1));
  EXPECT_EQ(c.GetWeaponAttackBonus(javelin, -1), 4);
}

// A halfling's +1 with slings and thrown weapons, beside its +1 size bonus.
// Halfling fighter 1, Dex 12 + 2 = 14 (+2): a sling hits at 1 + 1 + 2 + 1 = +5.
TEST_F(AttackTest, HalflingsThrowAndSlingBetter) {
  character c = FirstLevel("Halfling", "Fighter", {12, 12, 10, 10, 10, 10});
  struct Case {
    const char* object;
    int attack;
  };
  // Str 12 - 2 = 10 (+0): a short sword hits at 1 + 1 + 0, without the halfling's bonus.
  // Each weapon is made for a Small wielder.
  const std::vector<Case> cases = {{"Sling", 5}, {"Javelin", 5}, {"Dart", 5}, {"Short Sword", 2}};
  for (const Case& k : cases) {
    const int at = Carry(c, k.object, kEquipMainHand, kSmallSize);
    EXPECT_EQ(c.GetWeaponAttackBonus(at, -1), k.attack) << k.object;
  }
}

TEST_F(AttackTest, CompositeBowAddsStrengthUpToItsRating) {
  character c = Human("Fighter", 6, 18, 10);  // Str +4
  const int bow = Carry(c, "Composite Longbow", kEquipTwoHands);
  c.ItemsCarried[static_cast<std::size_t>(bow)].SetMighty(2);
  EXPECT_EQ(c.GetWeaponDamageBonus(bow), 2);
  c.ItemsCarried[static_cast<std::size_t>(bow)].SetMighty(0);
  c.ItemsCarried[static_cast<std::size_t>(bow)].SetMighty(6);
  EXPECT_EQ(c.GetWeaponDamageBonus(bow), 4);
  EXPECT_EQ(c.GetWeaponDamageBonus(-1), 4);  // unarmed
}

// Fighter 6, Str 16: +1 longsword attacks at +10/+5; masterwork counts only without enhancement.
TEST_F(AttackTest, EnhancementMasterworkAndProficiency) {
  character c = Human("Fighter", 6, 16, 10);
  const int sword = Carry(c, "Longsword", kEquipMainHand);
  auto& item = c.ItemsCarried[static_cast<std::size_t>(sword)];
  EXPECT_EQ(c.GetWeaponAttackBonus(sword, -1), 9);
  item.SetMasterwork(true);
  EXPECT_EQ(c.GetWeaponAttackBonus(sword, -1), 10);
  item.SetEnhancement(1);
  EXPECT_EQ(c.GetWeaponAttackBonus(sword, -1), 10);
  EXPECT_EQ(c.GetWeaponDamageBonus(sword), 4);
  std::string text;
  FormatAttackBonuses(c.GetBaseAttack(), c.GetWeaponAttackBonus(sword, -1), text, 6, 0);
  EXPECT_EQ(text, "+10/+5");

  // A wizard is not proficient with a longsword: -4. Wizard 6 base attack +3, Str +3.
  character w = Human("Wizard", 6, 16, 10);
  const int blade = Carry(w, "Longsword", kEquipMainHand);
  EXPECT_FALSE(w.IsProficientWith(w.ItemsCarried[static_cast<std::size_t>(blade)].Object.Position()));
  EXPECT_EQ(w.GetWeaponAttackBonus(blade, -1), 2);
  // A "Give Proficiency" affect on the weapon's name lifts the penalty.
  w.GeneralAffects.Add(StandardAffect("Longsword", kAffectGiveProficiency, 1));
  EXPECT_EQ(w.GetWeaponAttackBonus(blade, -1), 6);
}

// Two-weapon fighting: -6/-10, each 2 less with a light off-hand weapon; the
// Two-Weapon Fighting feat takes 2 and 6 off.
TEST_F(AttackTest, TwoWeaponPenalties) {
  character c = Human("Fighter", 1, 10, 10);  // base attack +1
  const int main = Carry(c, "Longsword", kEquipDualMainHand);
  const int off = Carry(c, "Short Sword", kEquipDualOffHand);
  EXPECT_TRUE(c.IsLightForWielder(off));
  EXPECT_EQ(c.GetWeaponAttackBonus(main, -1), 1 - 4);
  EXPECT_EQ(c.GetWeaponAttackBonus(off, -1), 1 - 8);
  c.ItemsCarried[static_cast<std::size_t>(off)].EquipState = kEquipNone;
  const int heavy = Carry(c, "Longsword", kEquipDualOffHand);
  EXPECT_FALSE(c.IsLightForWielder(heavy));
  EXPECT_EQ(c.GetWeaponAttackBonus(main, -1), 1 - 6);
  EXPECT_EQ(c.GetWeaponAttackBonus(heavy, -1), 1 - 10);
  // Two-Weapon Fighting's affects take 2 and 6 off.
  c.GeneralAffects.Add(StandardAffect("None", kAffectTwoWeaponAllHands, 2));
  c.GeneralAffects.Add(StandardAffect("None", kAffectTwoWeaponOffHand, 4));
  EXPECT_EQ(c.GetWeaponAttackBonus(main, -1), 1 - 4);
  EXPECT_EQ(c.GetWeaponAttackBonus(heavy, -1), 1 - 4);
}

// Fighter 1, Str 14 (+2): longsword and short sword at -1/-5, at +1/+1 with the
// feat Two-Weapon Fighting; the off hand deals half the Strength bonus.
TEST_F(AttackTest, LongswordAndShortSwordWithTheShippedFeat) {
  character c = Human("Fighter", 1, 14, 15);
  const int main = Carry(c, "Longsword", kEquipDualMainHand);
  const int off = Carry(c, "Short Sword", kEquipDualOffHand);
  EXPECT_EQ(c.GetWeaponAttackBonus(main, -1), -1);
  EXPECT_EQ(c.GetWeaponAttackBonus(off, -1), -5);
  EXPECT_EQ(c.GetWeaponDamageBonus(main), 2);
  EXPECT_EQ(c.GetWeaponDamageBonus(off), 1);
  ASSERT_TRUE(c.CanCharacterTake("Two-Weapon Fighting"));
  ASSERT_TRUE(c.TakeFeat("Two-Weapon Fighting", "None", {}));
  EXPECT_EQ(c.GetWeaponAttackBonus(main, -1), 1);
  EXPECT_EQ(c.GetWeaponAttackBonus(off, -1), 1);
}

// The quarterstaff is a double weapon (1d6/1d6): a fighter 1 with Str 14 (+2)
// fights with both ends as with two weapons, its other end light: -1 and -5,
// +1 and +1 with Two-Weapon Fighting, 1d6+2 and 1d6+1 (half the Strength
// bonus in the off hand); swung by one end in both hands, +3 and 1d6+3.
TEST_F(AttackTest, AQuarterstaffFightsWithBothEnds) {
  character c = Human("Fighter", 1, 14, 10);
  ASSERT_TRUE(c.ItemsCarried.AddObjectByName("Quarterstaff", true, false, kMediumSize, 1));
  ASSERT_EQ(c.ItemsCarried.Count(), 2);
  c.EquipInHands(0, kEquipDualMainHand);
  c.EquipInHands(1, kEquipDualOffHand);
  EXPECT_TRUE(c.IsLightForWielder(1));
  EXPECT_EQ(c.GetWeaponAttackText(0), "-1");
  EXPECT_EQ(c.GetWeaponAttackText(1), "-5");
  ASSERT_TRUE(c.TakeFeat("Two-Weapon Fighting", "None", {}));
  EXPECT_EQ(c.GetWeaponAttackText(0), "+1");
  EXPECT_EQ(c.GetWeaponAttackText(1), "+1");
  EXPECT_EQ(c.GetWeaponDamageText(0), "1d6+2");
  EXPECT_EQ(c.GetWeaponDamageText(1), "1d6+1");
  c.EquipInHands(0, kEquipTwoHands);
  EXPECT_EQ(c.ItemsCarried[1].EquipState, kEquipNone) << "both hands hold the other end";
  EXPECT_EQ(c.GetWeaponAttackText(0), "+3");
  EXPECT_EQ(c.GetWeaponDamageText(0), "1d6+3");
}

// The off hand strikes once a round, whatever the base attack; Improved
// Two-Weapon Fighting gives it a second attack at -5 and Greater Two-Weapon
// Fighting a third at -10. A human fighter with Str 16 (+3): at base attack +8
// the longsword beside a light short sword attacks at -4, 7/2, the short sword
// once at -8, +3; a longsword in the off hand is no light weapon: -6 and -10,
// +5/+0 and +1. Two-Weapon Fighting takes 2 and 6 off: +9/+4 and +9, +9/+4 with
// the improved feat. At base attack +16: the main hand +17/+12/+7/+2, the off
// hand +17/+12/+7 with all three feats. "Wielded" hands fight as "Dual-Wielded" ones.
TEST_F(AttackTest, TheOffHandStrikesOnceAndOnceMoreForEachTwoWeaponFeat) {
  const struct {
    int levels;
    const char* off;
    int mainState, offState;
    std::vector<const char*> feats;
    const char *main, *offHand;
  } cases[] = {
      {8, "Short Sword", kEquipDualMainHand, kEquipDualOffHand, {}, "+7/+2", "+3"},
      {8, "Short Sword", kEquipMainHand, kEquipOffHand, {}, "+7/+2", "+3"},
      {8, "Dagger", kEquipMainHand, kEquipDualOffHand, {}, "+7/+2", "+3"},
      {8, "Longsword", kEquipDualMainHand, kEquipDualOffHand, {}, "+5/+0", "+1"},
      {8, "Short Sword", kEquipDualMainHand, kEquipDualOffHand, {"Two-Weapon Fighting"}, "+9/+4", "+9"},
      {8, "Short Sword", kEquipMainHand, kEquipOffHand, {"Two-Weapon Fighting", "Improved Two-Weapon Fighting"},
       "+9/+4", "+9/+4"},
      {16, "Short Sword", kEquipDualMainHand, kEquipDualOffHand,
       {"Two-Weapon Fighting", "Improved Two-Weapon Fighting"}, "+17/+12/+7/+2", "+17/+12"},
      {16, "Short Sword", kEquipDualMainHand, kEquipDualOffHand,
       {"Two-Weapon Fighting", "Improved Two-Weapon Fighting", "Greater Two-Weapon Fighting"}, "+17/+12/+7/+2",
       "+17/+12/+7"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.levels) + " " + k.off + " with " + std::to_string(k.feats.size()) + " feats");
    character c = Human("Fighter", k.levels, 16, 10);
    for (const char* feat : k.feats) ASSERT_TRUE(c.AddFeat(feat, "None", -1, kPickAllFree, {})) << feat;
    const int main = Carry(c, "Longsword", k.mainState);
    const int off = Carry(c, k.off, k.offState);
    EXPECT_EQ(c.GetWeaponAttackText(main), k.main);
    EXPECT_EQ(c.GetWeaponAttackText(off), k.offHand);
  }
}

// A buckler's arm may wield a weapon, in the off hand or on a two-handed grip,
// at -1 on that weapon's attacks besides the penalties of two weapons; a bow
// shoots beside it unhindered, and the main hand's weapon takes nothing. A human
// fighter 8 with Str 16 (+3), Dex 10: a longsword +11/+6; beside a light short
// sword +7/+2 and +3 - 1; a greatsword +10/+5; a longbow +8/+3.
TEST_F(AttackTest, ABucklersArmWieldsAtMinusOne) {
  const struct {
    std::vector<std::pair<const char*, int>> weapons;
    std::vector<const char*> attacks;
  } cases[] = {
      {{{"Longsword", kEquipMainHand}}, {"+11/+6"}},
      {{{"Longsword", kEquipDualMainHand}, {"Short Sword", kEquipDualOffHand}}, {"+7/+2", "+2"}},
      {{{"Longsword", kEquipMainHand}, {"Short Sword", kEquipOffHand}}, {"+7/+2", "+2"}},
      {{{"Greatsword", kEquipTwoHands}}, {"+10/+5"}},
      {{{"Longbow", kEquipTwoHands}}, {"+8/+3"}},
      // Carried, a greatsword is listed as both hands swing it, the buckler's arm
      // among them; a battleaxe carried would be swung in the free hand.
      {{{"Longsword", kEquipMainHand}, {"Greatsword", kEquipNone}}, {"+11/+6", "+10/+5"}},
      {{{"Longsword", kEquipMainHand}, {"Battleaxe", kEquipNone}}, {"+11/+6", "+11/+6"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.weapons.front().first + std::string(k.weapons.size() > 1 ? " and another" : ""));
    character c = Human("Fighter", 8, 16, 10);
    Carry(c, "Buckler", kEquipShield);
    for (const auto& [weapon, state] : k.weapons) Carry(c, weapon, state);
    for (std::size_t i = 0; i < k.weapons.size(); ++i)
      EXPECT_EQ(c.GetWeaponAttackText(static_cast<int>(i) + 1), k.attacks[i]) << k.weapons[i].first;
  }
}

// Grapple: base attack + Str + the size's grapple modifier, which a race carries
// as a Grapple affect (Small -4). Fighter 1 with Str 14 before race adjustments:
// a gnome's or halfling's Str 12 (+1) gives 1 + 1 - 4.
TEST_F(AttackTest, GrappleOfTheShippedRaces) {
  const std::vector<std::pair<const char*, int>> cases = {
      {"Human", 1 + 2}, {"Dwarf", 1 + 2}, {"Gnome", 1 + 1 - 4}, {"Halfling", 1 + 1 - 4}};
  for (const auto& [race, grapple] : cases) {
    character c = FirstLevel(race, "Fighter", {14, 10, 10, 10, 10, 10});
    EXPECT_EQ(c.GetGrapple(), grapple) << race;
  }
}

TEST_F(AttackTest, AmmunitionAndNonWeapons) {
  character c = Human("Fighter", 3, 16, 14);
  const int arrows = Carry(c, "Arrows (20)", kEquipNone);
  EXPECT_EQ(c.GetWeaponAttackBonus(arrows, -1), 0);
  EXPECT_EQ(c.GetWeaponAttackBonus(99, -1), 0);
  EXPECT_EQ(c.GetWeaponAttackBonus(-1, -1), 0);
}

TEST_F(AttackTest, HowWeaponsAreHeld) {
  character c = Human("Fighter", 1, 10, 10);  // Medium
  const int dagger = Carry(c, "Dagger", kEquipNone);
  const int sword = Carry(c, "Longsword", kEquipNone);
  const int greatsword = Carry(c, "Greatsword", kEquipNone);
  const int rapier = Carry(c, "Rapier", kEquipNone);
  EXPECT_TRUE(c.IsLightForWielder(rapier));  // finesse weapons count as light
  EXPECT_FALSE(c.CanWieldOneHanded(greatsword));
  const int bow = Carry(c, "Longbow", kEquipNone);
  EXPECT_TRUE(c.IsLightForWielder(dagger));
  EXPECT_FALSE(c.IsLightForWielder(sword));
  EXPECT_FALSE(c.NeedsTwoHands(sword));
  EXPECT_TRUE(c.CanWieldOneHanded(sword));
  EXPECT_TRUE(c.NeedsTwoHands(greatsword));
  EXPECT_TRUE(c.NeedsTwoHands(bow));
  EXPECT_FALSE(c.CanWieldOneHanded(bow));
  const auto index = [&](int at) { return c.ItemsCarried[static_cast<std::size_t>(at)].Object.Position(); };
  EXPECT_TRUE(c.IsLightWeapon(index(dagger)));
  EXPECT_FALSE(c.IsLightWeapon(index(sword)));
  EXPECT_TRUE(c.IsLightWeapon(index(bow)));  // ranged only
  // A Small wielder holds a longsword in two hands and a short sword in one.
  character small = Human("Fighter", 1, 10, 10);
  small.Size = 3;
  const int longsword = Carry(small, "Longsword", kEquipNone);
  const int shortsword = Carry(small, "Short Sword", kEquipNone);
  EXPECT_TRUE(small.NeedsTwoHands(longsword));
  EXPECT_FALSE(small.CanWieldOneHanded(longsword));
  EXPECT_FALSE(small.NeedsTwoHands(shortsword));
  EXPECT_FALSE(small.IsLightForWielder(shortsword));
}

// Monk 5 unarmed without a flurry: monk base attack +3 instead of the class table.
TEST_F(AttackTest, MonkAndFlurry) {
  character c = Human("Monk", 5, 14, 10);  // Str +2
  EXPECT_EQ(c.CountMonkLevels(), 5);
  EXPECT_EQ(c.GetMonkBaseAttack(), 3);
  std::string text;
  FormatAttackBonuses(3, 5, text, 4, 0);
  EXPECT_EQ(text, "+5");  // monk base attack 3 gives one attack
  FormatAttackBonuses(4, 6, text, 4, 0);
  EXPECT_EQ(text, "+6/+3");
  FormatAttackBonuses(6, 4, text, 6, 1);  // mode 1: an extra attack, 2 less each
  EXPECT_EQ(text, "+2/+2/-3");
  FormatAttackBonuses(0, -1, text, 6, 0);
  EXPECT_EQ(text, "-1");
  // Base attack +22 (a solar's), total +35: four attacks at most, 22/17/12/7.
  FormatAttackBonuses(22, 35, text, 6, 0);
  EXPECT_EQ(text, "+35/+30/+25/+20");

  character f = Human("Fighter", 1, 10, 10);
  EXPECT_FALSE(f.GetFlurryAttackText(3, 2, "Flurry", text));
  EXPECT_EQ(text, "None");
  f.GeneralAffects.Add(StandardAffect("Flurry", kAffectMonkAttack, 1));
  EXPECT_TRUE(f.GetFlurryAttackText(3, 2, "Flurry", text));
  EXPECT_EQ(text, "Flurry: +3/+3");  // base attack +3 gives no further attack
}

// The flurry of blows of the monk's own table, Str 10: two attacks 2 lower
// up to 4th level, 1 lower from 5th, at the base attack from 9th, a third from
// 11th; a further attack 5 lower for each 5 points of base attack above +5
// (an attack of 0 written "+0", as the SRD's monk table has it).
TEST_F(AttackTest, FlurryOfBlowsByMonkLevel) {
  const struct {
    int levels, base;
    const char* flurry;
  } cases[] = {
      {2, 1, "Flurry: -1/-1"},          {4, 3, "Flurry: +1/+1"},
      {5, 3, "Flurry: +2/+2"},          {7, 5, "Flurry: +4/+4"},
      {8, 6, "Flurry: +5/+5/+0"},      {9, 6, "Flurry: +6/+6/+1"},
      {11, 8, "Flurry: +8/+8/+8/+3"},   {16, 12, "Flurry: +12/+12/+12/+7/+2"},
  };
  for (const auto& k : cases) {
    character c = Human("Monk", k.levels, 10, 10);
    ASSERT_EQ(c.GetBaseAttack(), k.base) << k.levels;
    std::string text;
    EXPECT_TRUE(c.GetFlurryAttackText(k.base, 0, "Flurry", text));
    EXPECT_EQ(text, k.flurry) << "monk " << k.levels;
  }
}

// How a weapon is held, by the wielder's size, the size the weapon was made for
// and its kind: light, one-handed and two-handed for a wielder of its own size,
// a step heavier for each size the wielder is smaller and a step lighter for each
// size larger; past two-handed it is too large. A rapier, a finesse blade,
// counts as light; made for a larger wielder it takes two hands as any blade.
TEST_F(AttackTest, HandsTakenByWielderAndWeaponSize) {
  enum Held { Light, OneHanded, TwoHanded, TooLarge };
  const struct {
    int wielder, made;
    const char* object;
    Held held;
  } cases[] = {
      {4, 4, "Dagger", Light},           {4, 4, "Short Sword", Light},    {4, 4, "Longsword", OneHanded},
      {4, 4, "Greatsword", TwoHanded},   {4, 3, "Longsword", Light},      {4, 5, "Longsword", TwoHanded},
      {4, 5, "Greatsword", TooLarge},    {3, 3, "Short Sword", Light},    {3, 3, "Longsword", OneHanded},
      {3, 3, "Greatsword", TwoHanded},   {3, 4, "Short Sword", OneHanded}, {3, 4, "Longsword", TwoHanded},
      {3, 4, "Greatsword", TooLarge},    {3, 3, "Rapier", OneHanded},     {3, 4, "Rapier", TwoHanded},
      {5, 4, "Greatsword", OneHanded},   {5, 4, "Longsword", Light},
  };
  for (const auto& k : cases) {
    character c = Human("Fighter", 1, 10, 10);
    c.Size = k.wielder;
    c.ItemsCarried.AddObjectByName(k.object, false, false, k.made, 1);
    const int at = c.ItemsCarried.Count() - 1;
    const std::string trace = std::string(k.object) + " made " + std::to_string(k.made) + " for " +
                              std::to_string(k.wielder);
    EXPECT_EQ(static_cast<int>(c.GetWeaponHandling(at)), static_cast<int>(k.held)) << trace;
    EXPECT_EQ(c.NeedsTwoHands(at), k.held >= TwoHanded) << trace;
    EXPECT_EQ(c.CanWieldOneHanded(at), k.held <= OneHanded) << trace;
    const bool finesse = std::string(k.object) == "Rapier";
    EXPECT_EQ(c.IsLightForWielder(at), k.held == Light || finesse) << trace;
  }
  // The handling alone, for sizes read from a file.
  EXPECT_EQ(HandlingFor(3, 3, 3), WeaponHandling::OneHanded);
  EXPECT_EQ(HandlingFor(0, 9, 4), WeaponHandling::TooLarge);
  EXPECT_EQ(HandlingFor(9, 0, 1), WeaponHandling::Light);
}

// A weapon made for another size than its wielder's: -2 on attacks for each size
// between them. A fighter 1, Str 10: +1 as a Medium wielder, +2 as a Small one.
// Natural attacks and the unarmed strike are the wielder's own.
TEST_F(AttackTest, AWeaponMadeForAnotherSizeCostsTwoPerSize) {
  const struct {
    int wielder, made;
    const char* object;
    int attack;
  } cases[] = {
      {4, 4, "Longsword", 1},  {4, 3, "Longsword", -1}, {4, 5, "Longsword", -1}, {4, 6, "Greatsword", -3},
      {3, 3, "Rapier", 2},     {3, 4, "Rapier", 0},     {3, 5, "Dagger", -2},     {4, 2, "Dagger", -3},
      {3, 4, "Unarmed Strike", 2},
  };
  for (const auto& k : cases) {
    character c = Human("Fighter", 1, 10, 10);
    c.Size = k.wielder;
    c.ItemsCarried.AddObjectByName(k.object, false, false, k.made, 1);
    const int at = c.ItemsCarried.Count() - 1;
    EXPECT_EQ(c.GetWeaponAttackBonus(at, kEquipMainHand), k.attack)
        << k.object << " made " << k.made << " for " << k.wielder;
  }
}

// A grip with both hands and a shield exclude each other; a buckler, strapped to
// the forearm, stays with a two-handed weapon.
TEST_F(AttackTest, TwoHandedGripAndShieldExcludeEachOther) {
  const struct {
    const char* shield;
    bool gripFirst;
    int shieldState, gripState;
  } cases[] = {
      {"Light Wooden Shield", false, kEquipNone, kEquipTwoHands},
      {"Light Wooden Shield", true, kEquipShield, kEquipNone},
      {"Heavy Steel Shield", true, kEquipShield, kEquipNone},
      {"Buckler", false, kEquipShield, kEquipTwoHands},
      {"Buckler", true, kEquipShield, kEquipTwoHands},
  };
  for (const auto& k : cases) {
    character c = Human("Fighter", 1, 10, 10);
    const int sword = Carry(c, "Greatsword", kEquipNone);
    const int shield = Carry(c, k.shield, kEquipNone);
    if (k.gripFirst) c.ItemsCarried.SetEquipState(sword, kEquipTwoHands);
    c.ItemsCarried.SetEquipState(shield, kEquipShield);
    if (!k.gripFirst) c.ItemsCarried.SetEquipState(sword, kEquipTwoHands);
    EXPECT_EQ(c.ItemsCarried[static_cast<std::size_t>(shield)].EquipState, k.shieldState) << k.shield << k.gripFirst;
    EXPECT_EQ(c.ItemsCarried[static_cast<std::size_t>(sword)].EquipState, k.gripState) << k.shield << k.gripFirst;
  }
}

// Two hands hold a weapon each, a weapon in both, or a weapon and a shield:
// equipping an item puts down whatever held a hand it takes. A buckler, strapped
// to the forearm, leaves its hand to a weapon. A human fighter 8 with Dex 10:
// armour class 10, a heavy shield +2, a light one or a buckler +1.
TEST_F(AttackTest, EquippingPutsDownWhatHeldTheHandsItTakes) {
  const struct {
    const char* what;
    std::vector<const char*> items;
    std::vector<std::pair<int, int>> steps;  // item, state, in order
    std::vector<int> states;
    int armorClass;
  } cases[] = {
      {"an off-hand weapon takes the shield off",
       {"Longsword", "Short Sword", "Heavy Steel Shield"},
       {{2, kEquipShield}, {0, kEquipMainHand}, {1, kEquipOffHand}},
       {kEquipMainHand, kEquipOffHand, kEquipNone},
       10},
      {"a dual-wielded off hand too",
       {"Longsword", "Short Sword", "Heavy Steel Shield"},
       {{0, kEquipDualMainHand}, {2, kEquipShield}, {1, kEquipDualOffHand}},
       {kEquipDualMainHand, kEquipDualOffHand, kEquipNone},
       10},
      {"a shield puts the off-hand weapon down",
       {"Longsword", "Short Sword", "Heavy Steel Shield"},
       {{0, kEquipMainHand}, {1, kEquipOffHand}, {2, kEquipShield}},
       {kEquipMainHand, kEquipNone, kEquipShield},
       12},
      {"one weapon to the off hand",
       {"Longsword", "Short Sword", "Dagger"},
       {{0, kEquipMainHand}, {2, kEquipOffHand}, {1, kEquipOffHand}},
       {kEquipMainHand, kEquipOffHand, kEquipNone},
       10},
      {"one weapon to the main hand",
       {"Longsword", "Short Sword"},
       {{0, kEquipMainHand}, {1, kEquipDualMainHand}},
       {kEquipNone, kEquipDualMainHand},
       10},
      {"both hands on a greatsword",
       {"Longsword", "Dagger", "Greatsword"},
       {{0, kEquipMainHand}, {1, kEquipOffHand}, {2, kEquipTwoHands}},
       {kEquipNone, kEquipNone, kEquipTwoHands},
       10},
      {"a weapon in one hand leaves no grip with both",
       {"Greatsword", "Dagger"},
       {{0, kEquipTwoHands}, {1, kEquipOffHand}},
       {kEquipNone, kEquipOffHand},
       10},
      {"a light shield beside a one-handed weapon",
       {"Longsword", "Light Wooden Shield"},
       {{1, kEquipShield}, {0, kEquipMainHand}},
       {kEquipMainHand, kEquipShield},
       11},
      {"a buckler beside two weapons",
       {"Longsword", "Short Sword", "Buckler"},
       {{2, kEquipShield}, {0, kEquipMainHand}, {1, kEquipOffHand}},
       {kEquipMainHand, kEquipOffHand, kEquipShield},
       11},
      {"a buckler beside a greatsword",
       {"Greatsword", "Buckler"},
       {{0, kEquipTwoHands}, {1, kEquipShield}},
       {kEquipTwoHands, kEquipShield},
       11},
      {"one shield at a time",
       {"Heavy Steel Shield", "Buckler"},
       {{0, kEquipShield}, {1, kEquipShield}},
       {kEquipNone, kEquipShield},
       11},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    character c = Human("Fighter", 8, 10, 10);
    for (const char* item : k.items) Carry(c, item, kEquipNone);
    for (const auto& [item, state] : k.steps) c.EquipInHands(item, state);
    for (std::size_t i = 0; i < k.states.size(); ++i) EXPECT_EQ(c.ItemsCarried[i].EquipState, k.states[i]) << k.items[i];
    EXPECT_EQ(c.CalcArmorClass(), k.armorClass);
  }
}

// Armour or a shield worn without its proficiency puts its check penalty on
// attack rolls; with the proficiency it costs nothing there. A masterwork (or
// magic) heavy steel shield's penalty is 2 - 1 = 1, a chain shirt's 2, full
// plate's 6, a light wooden shield's 1. A finesse blade takes a shield's
// penalty once, not twice for finesse and the missing proficiency.
TEST_F(AttackTest, ArmourWithoutProficiencyCostsItsCheckPenaltyOnAttacks) {
  const struct {
    const char* what;
    const char* className;
    int levels, strength, dexterity;
    const char* weapon;
    std::vector<const char*> worn;  // armour first, then a shield
    bool masterworkShield;
    bool shieldProficiency;  // the feat taken besides the class's
    const char* attacks;
  } cases[] = {
      // Monk 10, Str 14: monk base attack 7 + 2, one further attack 5 lower.
      {"monk unarmed", "Monk", 10, 14, 10, "Unarmed Strike", {}, false, false, "+9/+4"},
      {"monk, shield", "Monk", 10, 14, 10, "Unarmed Strike", {"Heavy Steel Shield"}, true, false, "+8/+3"},
      {"monk, shield known", "Monk", 10, 14, 10, "Unarmed Strike", {"Heavy Steel Shield"}, true, true, "+9/+4"},
      // Wizard 5, Str 10: base attack 2 with a quarterstaff.
      {"wizard", "Wizard", 5, 10, 10, "Quarterstaff", {}, false, false, "+2"},
      {"wizard, chain shirt", "Wizard", 5, 10, 10, "Quarterstaff", {"Chain Shirt"}, false, false, "+0"},
      {"wizard, plate and shield", "Wizard", 5, 10, 10, "Dagger", {"Full Plate", "Light Wooden Shield"}, false, false,
       "-5"},
      // Fighter 5, Str 10: proficient with both, base attack 5.
      {"fighter", "Fighter", 5, 10, 10, "Longsword", {"Full Plate", "Heavy Steel Shield"}, false, false, "+5"},
      // Rogue 5, Dex 16: base attack 3 + Dex 3 with Weapon Finesse, less the shield's 2 once.
      {"rogue finesse, shield", "Rogue", 5, 10, 16, "Rapier", {"Heavy Steel Shield"}, false, false, "+4"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    character c = Human(k.className, k.levels, k.strength, k.dexterity);
    if (std::string(k.className) == "Rogue") {
      ASSERT_TRUE(c.AddFeat("Weapon Finesse", "None", -1, kPickAllFree, {}));
    }
    if (k.shieldProficiency) {
      ASSERT_TRUE(c.AddFeat("Shield Proficiency", "None", -1, kPickAllFree, {}));
    }
    const int weapon = Carry(c, k.weapon, kEquipMainHand);
    for (const char* worn : k.worn) {
      const std::string name = worn;
      const bool shield = name.find("Shield") != std::string::npos;
      const int at = Carry(c, name, shield ? kEquipShield : kEquipWornArmor);
      if (shield && k.masterworkShield) c.ItemsCarried[static_cast<std::size_t>(at)].SetMasterwork(true);
    }
    EXPECT_EQ(c.GetIterativeAttackText(weapon, -1), k.attacks);
  }
}

// A tower shield costs its bearer 2 on attack rolls, proficient or not; other
// shields cost a proficient bearer nothing. A fighter 1 with Str 10 and a
// longsword: 1 - 2 = -1 with a tower shield (a +1 one too), +1 with a heavy
// steel shield; a fighter 6: +6/+1 less 2. A wizard 5 (base attack 2) with a
// dagger, not proficient with the tower shield: 2 - 10 for its check penalty - 2 = -10.
// What every attack takes besides base, ability and size shows the same.
TEST_F(AttackTest, ATowerShieldCostsTwoOnAttackRolls) {
  const struct {
    const char* what;
    const char* className;
    int levels;
    const char* weapon;
    const char* shield;
    int enhancement;
    const char* attacks;
    int misc;
  } cases[] = {
      {"fighter 1, tower shield", "Fighter", 1, "Longsword", "Tower Shield", 0, "-1", -2},
      {"fighter 1, +1 tower shield", "Fighter", 1, "Longsword", "Tower Shield", 1, "-1", -2},
      {"fighter 1, heavy steel shield", "Fighter", 1, "Longsword", "Heavy Steel Shield", 0, "+1", 0},
      {"fighter 6, tower shield", "Fighter", 6, "Longsword", "Tower Shield", 0, "+4/-1", -2},
      {"wizard 5, tower shield", "Wizard", 5, "Dagger", "Tower Shield", 0, "-10", -12},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    character c = Human(k.className, k.levels, 10, 10);
    const int weapon = Carry(c, k.weapon, kEquipMainHand);
    const int shield = Carry(c, k.shield, kEquipShield);
    if (k.enhancement) c.ItemsCarried[static_cast<std::size_t>(shield)].SetEnhancement(k.enhancement);
    EXPECT_EQ(c.GetIterativeAttackText(weapon, -1), k.attacks);
    EXPECT_EQ(c.GetAttackMisc(), k.misc);
  }
}

}  // namespace
