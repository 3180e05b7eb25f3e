#include "generators/magic_item_roll.h"

#include <climits>

#include "character/affect_types.h"
#include "character/item_filters.h"
#include "platform/random.h"
#include "tests/generators/magic_fixture.h"

namespace {

RGMagicSpecial WithObject(RGMagicSpecial e, const char* object) {
  e.objectName = object;
  return e;
}

RGMagicSpecial WithCaster(RGMagicSpecial e, int casterLevel) {
  e.casterLevel = casterLevel;
  return e;
}

RGMagicSpecial WithCost(RGMagicSpecial e, int cost) {
  e.cost = cost;
  return e;
}

RGMagicSpecial WithAffect(RGMagicSpecial e, const char* target) {
  e.affects.Add(MakeAffect(target, 44, 1));
  return e;
}

// Weight in the minor column only.
Weights Minor(int w) { return {w, 0, 0}; }

}  // namespace

class MagicItemRollTest : public MagicFixture {
 protected:
  // The category table: one entry per category, each weighted 1 in every column.
  static void Categories(std::initializer_list<int> categories) {
    RGMagicSpecials& t = Table("Random Magic Item Generation", {});
    for (int c : categories) t.Add(Entry("Category " + std::to_string(c), 0, {1, 1, 1}, c));
    t.dieSides = t.Count();
  }

  // Armor and shields as the dice read them: kind 1 armor, 2 shield; bonus 0 with
  // a roll-again is a special ability; bonus 0 without one a specific item.
  static void ArmorTables() {
    Categories({0});
    Table("Armor and Shields", {Entry("+1 armor", 1, Minor(30), 1), Entry("Special ability", 0, Minor(10), 0, 1),
                                Entry("Specific armor", 0, Minor(10), 1), Entry("Specific shield", 0, Minor(10), 2),
                                Entry("+4 shield", 4, Minor(20), 2), Entry("+5 armor", 5, Minor(20), 1)});
    Table("Armor Special Abilities",
          {Entry("Glamered", 1, Minor(40)), WithAffect(Entry("Fortification", 3, Minor(30)), "Fortified"),
           Entry("Etherealness", 5, Minor(20)), Entry("Roll twice", 0, Minor(10), 0, 2)});
    Table("Shield Special Abilities", {WithCaster(Entry("Bashing", 1, Minor(100)), 8)});
    Table("Random Armor Type", {WithObject(Entry("Chain Shirt", 0, Minor(1)), "Chain Shirt")}, 1);
    Table("Random Shield Type", {WithObject(Entry("Heavy Steel Shield", 0, Minor(1)), "Heavy Steel Shield")}, 1);
    // Specific items carry their whole price: 4,150 gp and 9,170 gp.
    Table("Specific Armor",
          {WithCost(WithCaster(WithObject(Entry("Elven Chain", 1, Minor(1)), "Chain Shirt"), 5), 415000)}, 1);
    Table("Specific Shield", {WithCost(Entry("Lion's Shield", 2, Minor(1)), 917000)}, 1);
  }

  // Weapons: "+1" and "+2" bonuses, a roll-again and a specific-weapon entry.
  static void WeaponTables() {
    Categories({1});
    Table("Weapons", {Entry("Roll again", 0, Minor(20), 0, 1), Entry("Specific", 0, Minor(10)),
                      Entry("+1", 1, Minor(50)), Entry("+2", 2, Minor(20))});
    Table("Weapon Type Determination", {Entry("Melee", 0, Minor(50), kMagicCommonMelee),
                                        Entry("Ranged", 0, Minor(50), kMagicCommonRanged)});
    Table("Common Melee Weapons",
          {WithCaster(WithAffect(WithObject(Entry("Longsword", 0, Minor(1)), "Longsword"), "Edge"), 5)}, 1);
    Table("Common Ranged Weapons", {WithObject(Entry("Composite Longbow", 2, Minor(1)), "Composite Longbow")}, 1);
    RGMagicSpecial keen = Entry("Keen", 1, Minor(30));
    keen.criteriaFlags = kFilterWeapon | kFilterSlashing;
    Table("Melee Weapon Special Abilities",
          {keen, WithCaster(Entry("Flaming", 1, Minor(30)), 10), Entry("Roll twice", 0, Minor(40), 0, 2)});
    Table("Specific Weapons",
          {WithCost(WithCaster(WithObject(Entry("Holy Avenger", 5, Minor(1), kMagicCommonMelee), "Longsword"), 18),
                    12063500)},
          1);
  }

  static void ScrollTables() {
    Categories({5});
    RGMagicSpecial third = WithCaster(Entry("3rd level", 0, {1, 1, 1}), 5);
    third.cost = 37500;
    Table("Scroll Levels", {Entry("1st level", 0, {1, 1, 1}), third});
    Table("Scroll Types", {Entry("Arcane", 0, {1, 1, 1}), Entry("Divine", 0, {1, 1, 1})});
  }

  void Pick(std::initializer_list<int> positions) { ui.pickAnswers.assign(positions.begin(), positions.end()); }
};

// ---- RollItem ----

TEST_F(MagicItemRollTest, AWantedCategoryIsRolledForAtMostFiftyMoreTimes) {
  Table("Random Magic Item Generation", {Entry("Ring", 0, {50, 50, 50}, 3), Entry("Wand", 0, {50, 50, 50}, 7)});
  Table("Rings", {Entry("Ring of Protection", 0, {1, 1, 1})}, 1);
  Table("Wands", {Entry("Wand of Sleep", 0, {1, 1, 1})}, 1);

  std::vector<int> rolls(50, 10);  // rings, none of them potions
  rolls.push_back(60);             // the 51st roll is used whatever it is
  rolls.push_back(1);              // the wand
  ScriptDice(100, rolls);
  RGMagicItem item;
  ASSERT_TRUE(Tables().RollItem(0, item, 2));
  EXPECT_EQ(item.kind, kMagicWand);
  EXPECT_EQ(platform::ScriptedValuesLeft(), 0u);

  ScriptDice(100, {10, 10, 60, 1});
  RGMagicItem wand;
  ASSERT_TRUE(Tables().RollItem(1, wand, 7));
  EXPECT_EQ(wand.name, "Wand of Sleep");
  EXPECT_EQ(platform::ScriptedValuesLeft(), 0u);
}

TEST_F(MagicItemRollTest, SimpleCategoriesTakeTheirEntry) {
  struct Case {
    int category;
    const char* table;
    int kind;
  } cases[] = {{2, "Potions", kMagicPotion},
               {3, "Rings", kMagicRing},
               {4, "Rods", kMagicRod},
               {6, "Staffs", kMagicStaff},
               {7, "Wands", kMagicWand},
               {8, "Major Wondrous Items", kMagicMajorWondrous},
               {9, "Medium Wondrous Items", kMagicMediumWondrous},
               {10, "Minor Wondrous Items", kMagicMinorWondrous}};
  for (const Case& c : cases) {
    Categories({c.category});
    RGMagicSpecial e = WithCaster(WithAffect(WithObject(Entry("Thing", 0, {1, 1, 1}), "Longsword"), "Shine"), 7);
    e.cost = 4200;
    Table(c.table, {e}, 1);
    RGMagicItem item;
    ASSERT_TRUE(Tables().RollItem(2, item, -1)) << c.table;
    EXPECT_EQ(item.name, "Thing");
    EXPECT_EQ(item.kind, c.kind) << c.table;
    EXPECT_EQ(item.cost, 4200);
    EXPECT_EQ(item.objectName, "Longsword");
    EXPECT_EQ(item.affects.Count(), 1);
    EXPECT_EQ(item.casterLevel, 7);
  }
  Categories({11});  // a category without meaning changes nothing
  RGMagicItem item("Kept");
  EXPECT_TRUE(Tables().RollItem(0, item, -1));
  EXPECT_EQ(item.name, "Kept");
}

TEST_F(MagicItemRollTest, MissingTablesAndEmptyRollsFail) {
  RGMagicItem item;
  EXPECT_FALSE(Tables().RollItem(0, item, -1));  // no tables at all
  Categories({2});
  EXPECT_FALSE(Tables().RollItem(0, item, -1));  // no "Potions"
  Table("Potions", {Entry("Cure", 0, {1, 0, 0})}, 10);
  ScriptDice(10, {1, 5});
  EXPECT_FALSE(Tables().RollItem(0, item, -1));  // rolled beyond the weights
}

TEST_F(MagicItemRollTest, APlusNameIsReportedButTheItemIsMade) {
  Categories({2});
  Table("Potions", {Entry("+1 Mystery", 0, {1, 1, 1})}, 1);
  RGMagicItem item;
  EXPECT_TRUE(Tables().RollItem(0, item, -1));
  auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "+what? +1 Mystery 2");
}

// ---- armor and shields by dice ----

TEST_F(MagicItemRollTest, AnArmorAbilityPastTheLimitIsRolledAgain) {
  ArmorTables();
  // category; "Special ability" then "+5 armor"; abilities: roll twice (count 3),
  // Fortification (8), Fortification again (held: one more roll), Etherealness would
  // make 13 (one more roll), Glamered (9); then the armor type.
  ScriptDice(100, {1, 35, 90, 95, 50, 50, 80, 10, 1});
  RGMagicItem item;
  ASSERT_TRUE(Tables().RollItem(0, item, 0));
  EXPECT_EQ(platform::ScriptedValuesLeft(), 0u);
  EXPECT_EQ(item.specials, (RGStrings{"Fortification", "Glamered"}));
  // What each ability gives comes with it; the one past the limit gives nothing.
  ASSERT_EQ(item.affects.Count(), 1);
  EXPECT_EQ(item.affects[0].Name, "Fortified");
  EXPECT_EQ(item.bonus, 5);
  EXPECT_EQ(item.kind, kMagicArmor);
  EXPECT_EQ(item.name, "Chain Shirt");
  EXPECT_EQ(item.objectName, "Chain Shirt");
  // A +9 total (9² × 1,000 gp) with the chain shirt (100 gp) and its masterwork part (150 gp).
  EXPECT_EQ(item.cost, 81 * 100000 + 10000 + 15000);
}

TEST_F(MagicItemRollTest, ReachingTheLimitEndsTheArmorAbilities) {
  ArmorTables();
  ScriptDice(100, {1, 35, 90, 95, 80, 1});  // roll twice, then Etherealness: 5 + 5 = 10
  RGMagicItem item;
  ASSERT_TRUE(Tables().RollItem(0, item, 0));
  EXPECT_EQ(platform::ScriptedValuesLeft(), 0u);
  EXPECT_EQ(item.specials, (RGStrings{"Etherealness"}));
}

// A final bonus at the bottom of the int range plus a negative ability, as a
// damaged table gives them: the total stays at the bottom instead of wrapping.
TEST_F(MagicItemRollTest, AnArmorBonusAtTheEndOfTheRangeDoesNotWrap) {
  ArmorTables();
  Table("Armor and Shields", {Entry("Special ability", 0, Minor(50), 0, 1), Entry("Cursed", INT_MIN, Minor(50), 1)});
  Table("Armor Special Abilities", {Entry("Dire", -5, Minor(100))});
  ScriptDice(100, {1, 10, 90, 50, 1});  // category; ability count, the cursed bonus; Dire; armor type
  RGMagicItem item;
  ASSERT_TRUE(Tables().RollItem(0, item, 0));
  EXPECT_EQ(item.bonus, INT_MIN);
  EXPECT_EQ(item.specials, (RGStrings{"Dire"}));
  EXPECT_EQ(item.kind, kMagicArmor);
  EXPECT_EQ(item.cost, 10000 + 15000);  // a bonus below +1 gives the magic no price
}

TEST_F(MagicItemRollTest, ShieldsAndSpecificItems) {
  ArmorTables();
  ScriptDice(100, {1, 35, 70, 5, 1});  // ability, "+4 shield", Bashing, shield type
  RGMagicItem shield;
  ASSERT_TRUE(Tables().RollItem(0, shield, -1));
  EXPECT_EQ(shield.specials, (RGStrings{"Bashing"}));
  EXPECT_EQ(shield.kind, kMagicShield);
  EXPECT_EQ(shield.name, "Heavy Steel Shield");
  EXPECT_EQ(shield.cost, 25 * 100000 + 2000 + 15000);
  EXPECT_EQ(shield.casterLevel, 12);  // three times +4, over bashing's 8

  ScriptDice(100, {1, 20});  // a plain "+1 armor" rolls no abilities
  RGMagicItem plain;
  ASSERT_TRUE(Tables().RollItem(0, plain, -1));
  EXPECT_TRUE(plain.specials.Empty());
  EXPECT_EQ(plain.bonus, 1);

  ScriptDice(100, {1, 45, 1});
  RGMagicItem specific;
  ASSERT_TRUE(Tables().RollItem(0, specific, -1));
  EXPECT_EQ(specific.name, "Elven Chain");
  EXPECT_EQ(specific.kind, kMagicArmor);
  EXPECT_EQ(specific.bonus, 1);
  EXPECT_EQ(specific.casterLevel, 5);
  EXPECT_EQ(specific.cost, 415000);

  ScriptDice(100, {1, 55, 1});
  RGMagicItem lion;
  ASSERT_TRUE(Tables().RollItem(0, lion, -1));
  EXPECT_EQ(lion.name, "Lion's Shield");
  EXPECT_EQ(lion.kind, kMagicShield);
  EXPECT_EQ(lion.cost, 917000);
}

// An ability priced in gold rather than as a bonus adds its price to the enhancement.
TEST_F(MagicItemRollTest, AnAbilityWithAFlatPriceAddsIt) {
  ArmorTables();
  Table("Armor Special Abilities", {WithCost(Entry("Fire Resistance", 0, Minor(100)), 1800000)});
  ScriptDice(100, {1, 35, 90, 1, 1});  // category; special ability, "+5 armor"; Fire Resistance; armor type
  RGMagicItem item;
  ASSERT_TRUE(Tables().RollItem(0, item, 0));
  EXPECT_EQ(platform::ScriptedValuesLeft(), 0u);
  EXPECT_EQ(item.specials, (RGStrings{"Fire Resistance"}));
  // +5 (25,000 gp), the chain shirt with its masterwork part (250 gp) and 18,000 gp.
  EXPECT_EQ(item.cost, 25 * 100000 + 10000 + 15000 + 1800000);
}

// ---- weapons by dice ----

// An ability whose criteria the weapon fails is rolled again: it takes none of
// the weapon's rolls, and only a table that holds nothing else for the weapon
// uses one up, after twenty such rolls in a row.
TEST_F(MagicItemRollTest, WeaponAbilitiesFollowRollAgainAndCriteria) {
  WeaponTables();
  RGMagicSpecial keen = Entry("Keen", 1, Minor(30));
  keen.criteriaFlags = kFilterWeapon | kFilterSlashing;
  Table("Melee Weapon Special Abilities", {keen, WithCaster(Entry("Flaming", 1, Minor(30)), 10),
                                           Entry("Frost", 1, Minor(20)), Entry("Roll twice", 0, Minor(20), 0, 2)});
  // "Roll again" (count 1), "+1"; melee; Longsword; abilities: roll twice (count 2),
  // Keen (the longsword here deals no slashing damage: rolled again), Flaming, Frost.
  ScriptDice(100, {1, 10, 50, 1, 1, 90, 10, 40, 70});
  RGMagicItem item;
  ASSERT_TRUE(Tables().RollItem(0, item, -1));
  EXPECT_EQ(platform::ScriptedValuesLeft(), 0u);
  EXPECT_EQ(item.specials, (RGStrings{"Flaming", "Frost"}));
  EXPECT_EQ(item.bonus, 1);
  EXPECT_EQ(item.name, "Longsword");
  EXPECT_EQ(item.objectName, "Longsword");
  EXPECT_EQ(item.casterLevel, 10);  // flaming's 10 over three times +1
  EXPECT_EQ(item.affects.Count(), 2);  // the weapon's affects are taken twice
  // +1, Flaming and Frost make a +3 total: 2,000 × 3² gp, the longsword's 15 gp and 300 gp of masterwork.
  EXPECT_EQ(item.cost, 1800000 + 1500 + 30000);
  EXPECT_EQ(item.GetDisplayName(), "+1 Longsword(Flaming, Frost)");

  gConfigData->Objects[0].Values[kWeaponDamageTypes] = kDamageSlashing;
  ScriptDice(100, {1, 10, 50, 1, 1, 10});
  RGMagicItem keenSword;
  ASSERT_TRUE(Tables().RollItem(0, keenSword, -1));
  EXPECT_EQ(keenSword.specials, (RGStrings{"Keen"}));
  EXPECT_EQ(keenSword.cost, 800000 + 1500 + 30000);
  EXPECT_EQ(keenSword.casterLevel, 5);  // the weapon entry's 5 over three times +1

  gConfigData->Objects[0].Values[kWeaponDamageTypes] = kDamageBludgeoning;
  Table("Melee Weapon Special Abilities", {WithCaster(keen, 10)}).Entries[0].minor = 100;
  std::vector<int> rolls = {1, 10, 50, 1, 1};
  rolls.insert(rolls.end(), 20, 10);  // Keen twenty times over
  ScriptDice(100, rolls);
  RGMagicItem plain;
  ASSERT_TRUE(Tables().RollItem(0, plain, -1));
  EXPECT_EQ(platform::ScriptedValuesLeft(), 0u);
  EXPECT_TRUE(plain.specials.Empty());
  EXPECT_EQ(plain.bonus, 1);
  EXPECT_EQ(plain.casterLevel, 5);  // an ability it did not take (keen at 10 here) gives it no level
}

TEST_F(MagicItemRollTest, ACompositeBowTakesTheEntryBonusAsMighty) {
  WeaponTables();
  ScriptDice(100, {1, 90, 60, 1});  // "+2", ranged, Composite Longbow (bonus 2)
  RGMagicItem bow;
  ASSERT_TRUE(Tables().RollItem(0, bow, -1));
  EXPECT_EQ(bow.GetMighty(), 2);
  EXPECT_EQ(bow.GetDisplayName(), "+2 Composite Longbow (Mighty +2)");
}

TEST_F(MagicItemRollTest, ASpecificWeaponKeepsItsEntryKindAndCasterLevel) {
  WeaponTables();
  ScriptDice(100, {1, 25, 1});
  RGMagicItem item("Old");
  ASSERT_TRUE(Tables().RollItem(0, item, -1));
  EXPECT_EQ(item.name, "Holy Avenger");
  EXPECT_EQ(item.kind, kMagicCommonMelee);
  EXPECT_EQ(item.bonus, 5);
  EXPECT_EQ(item.objectName, "Longsword");
  EXPECT_EQ(item.casterLevel, 18);
  EXPECT_EQ(item.cost, 12063500);  // the entry's price: 120,635 gp
}

// A specific weapon rolled carries what its entry gives, as one chosen or
// picked does: an oathbow its +2 Mighty rating.
TEST_F(MagicItemRollTest, ARolledSpecificBowKeepsItsEntrysMightyRating) {
  WeaponTables();
  RGMagicSpecial oathbow = WithObject(Entry("Oathbow", 2, Minor(1), kMagicCommonRanged), "Composite Longbow");
  oathbow.affects.Add(MakeAffect("Mighty", kAffectMighty, 2));
  Table("Specific Weapons", {oathbow}, 1);
  ScriptDice(100, {1, 25, 1});
  RGMagicItem item;
  ASSERT_TRUE(Tables().RollItem(0, item, -1));
  EXPECT_EQ(item.name, "Oathbow");
  EXPECT_EQ(item.GetMighty(), 2);
}

// ---- scrolls ----

TEST_F(MagicItemRollTest, ScrollSpellsByGrade) {
  ScrollTables();
  struct Case {
    int grade, die, roll, spells;
  } cases[] = {{2, 6, 6, 6}, {1, 4, 4, 4}, {0, 3, 3, 3}};
  for (const Case& c : cases) {
    ScriptDice(c.die, {1, 2, 1, c.roll});  // category, "3rd level", "Arcane", the spells
    RGMagicItem item;
    ASSERT_TRUE(Tables().RollItem(c.grade, item, -1));
    EXPECT_EQ(item.name, "3rd level Arcane Scroll of " + std::to_string(c.spells) + " spells");
    EXPECT_EQ(item.specials, (RGStrings{"Arcane"}));
    EXPECT_EQ(item.kind, kMagicScroll);
    EXPECT_EQ(item.cost, 37500 * c.spells);  // 375 gp for each 3rd-level spell
    EXPECT_EQ(item.casterLevel, 5);
  }
}

// ---- loops that tables can never satisfy ----

TEST_F(MagicItemRollTest, GenerationLoopsEndOnTablesThatCanNeverSatisfyThem) {
  WeaponTables();
  // Weapon abilities that the minor column can never give.
  for (auto& e : gConfigData->MagicTables.FindTable("Melee Weapon Special Abilities")->Entries) e.minor = 0;
  ScriptDice(100, {1, 10, 50, 1, 1});
  RGMagicItem weapon;
  EXPECT_FALSE(Tables().RollItem(0, weapon, -1));

  // A weapons table whose roll-again entries never lead to a bonus.
  Table("Weapons", {Entry("Roll again", 0, Minor(100), 0, 1)});
  EXPECT_FALSE(Tables().RollItem(0, weapon, -1));
  RGMagicItem base;
  base.objectName = "Longsword";
  EXPECT_FALSE(Tables().RollWeapon(0, base));
  Table("Weapons", {Entry("Nothing", 0, Minor(100))});
  EXPECT_FALSE(Tables().RollWeapon(0, base));
  EXPECT_FALSE(Tables().RollWeapon(1, base));  // a column without weights

  ArmorTables();
  // Armor and shields that never give a bonus after a special ability.
  Table("Armor and Shields", {Entry("Special ability", 0, Minor(100), 0, 1)});
  RGMagicItem armor;
  EXPECT_FALSE(Tables().RollItem(0, armor, 0));
  Table("Armor and Shields", {Entry("Ability", 0, Minor(100), 4)});
  EXPECT_FALSE(Tables().RollArmor(0, armor, false));  // nothing but abilities

  // Abilities that can never fit under the limit, nor ever appear.
  Table("Armor and Shields", {Entry("Ability", 0, Minor(50), 4, 1), Entry("+9 armor", 9, Minor(50), 1)});
  Table("Armor Special Abilities", {Entry("Big", 5, Minor(100))});
  ScriptDice(100, {1, 60});  // an ability, then the +9
  EXPECT_FALSE(Tables().RollArmor(0, armor, false));
  Table("Armor Special Abilities", {Entry("Big", 1, Minor(0))});
  ScriptDice(100, {1, 60});
  EXPECT_FALSE(Tables().RollArmor(0, armor, false));
}

// ---- enchanting a chosen weapon, armor or shield ----

TEST_F(MagicItemRollTest, RollWeaponEnchantsTheBaseObject) {
  Table("Weapons", {Entry("+1", 1, Minor(50)), Entry("Roll again", 0, Minor(30), 0, 1),
                    Entry("Blank", 0, Minor(10)), WithAffect(Entry("+2 Bane", 2, Minor(10)), "Bane")});
  // The abilities come from the weapon's own ability table, never from the rows of
  // "Weapons": each once, and never beside one they exclude.
  Table("Melee Weapon Special Abilities", {Entry("Flaming", 1, Minor(40)), Entry("Frost", 1, Minor(10)),
                                           Entry("Roll twice", 0, Minor(20), 0, 2), Entry("Holy", 2, Minor(15)),
                                           Entry("Unholy", 2, Minor(15))});
  // source "+2 Bane"; blank, roll again (count 1); blank, roll again (2), "+1" gives 1;
  // abilities: roll twice (3), Flaming (2), Flaming again (held: rolled again),
  // Holy (1), Unholy (excluded: rolled again), Frost (0).
  ScriptDice(100, {95, 85, 60, 85, 60, 10, 60, 10, 10, 75, 90, 45});
  RGMagicItem item("Sword");
  item.objectName = "Longsword";
  ASSERT_TRUE(Tables().RollWeapon(0, item));
  EXPECT_EQ(platform::ScriptedValuesLeft(), 0u);
  EXPECT_EQ(item.bonus, 1);
  EXPECT_EQ(item.name, "Longsword");
  EXPECT_EQ(item.objectName, "Longsword");  // the source entry names no object
  EXPECT_EQ(item.specials, (RGStrings{"Flaming", "Holy", "Frost"}));
  EXPECT_EQ(item.affects.Count(), 1);
  // +1 +1 +2 +1 = +5: 25 × 2,000 gp, with the longsword and its masterwork part.
  EXPECT_EQ(item.cost, 25 * 200000 + item.BaseObjectPrice());

  ScriptDice(100, {95, 95});  // a bonus at once: no abilities
  RGMagicItem plain;
  plain.objectName = "Longsword";
  ASSERT_TRUE(Tables().RollWeapon(0, plain));
  EXPECT_EQ(plain.bonus, 2);
  EXPECT_TRUE(plain.specials.Empty());

  gConfigData->MagicTables.Clear();
  EXPECT_FALSE(Tables().RollWeapon(0, plain));
}

TEST_F(MagicItemRollTest, RollArmorEnchantsAShield) {
  // The table as the dice read it: kind 1 armor, 2 shield, bonus 0 a specific item
  // or (with a roll-again) a special ability.
  Table("Armor and Shields", {Entry("+1 shield", 1, Minor(40), 2), Entry("Specific shield", 0, Minor(10), 2),
                              Entry("Ability", 0, Minor(30), 4, 1), Entry("+2 armor", 2, Minor(20), 1)});
  Table("Shield Special Abilities",
        {WithAffect(Entry("Bashing", 1, Minor(50)), "Bash"), WithAffect(Entry("Blinding", 1, Minor(50)), "Blind")});
  // ability, ability (count 2), "+2 armor" and a specific shield give a shield no
  // bonus, "+1 shield"; Bashing, Bashing again (held: rolled again), Blinding.
  ScriptDice(100, {60, 60, 90, 45, 10, 10, 10, 70});
  RGMagicItem shield("Shield");
  shield.objectName = "Heavy Steel Shield";
  ASSERT_TRUE(Tables().RollArmor(0, shield, true));
  EXPECT_EQ(platform::ScriptedValuesLeft(), 0u);
  EXPECT_EQ(shield.bonus, 1);
  EXPECT_EQ(shield.specials, (RGStrings{"Bashing", "Blinding"}));
  // Each ability's affects, once.
  ASSERT_EQ(shield.affects.Count(), 2);
  EXPECT_EQ(shield.affects[0].Name, "Bash");
  EXPECT_EQ(shield.affects[1].Name, "Blind");
  EXPECT_EQ(shield.kind, kMagicShield);
  EXPECT_EQ(shield.cost, 9 * 100000 + 2000 + 15000);  // +1 +1 +1 = +3
  EXPECT_EQ(shield.name, "Heavy Steel Shield");

  // A plain bonus makes no ability roll: armor needs no ability table then.
  ScriptDice(100, {45, 90});
  RGMagicItem plain("Same");
  EXPECT_TRUE(Tables().RollArmor(0, plain, false));
  EXPECT_EQ(plain.name, "Same");
  EXPECT_EQ(plain.bonus, 2);
  EXPECT_TRUE(plain.specials.Empty());
  EXPECT_EQ(plain.cost, 4 * 100000);

  ScriptDice(100, {60, 90});  // an ability for armor, which has no table here
  EXPECT_FALSE(Tables().RollArmor(0, plain, false));
}

// ---- choices ----

TEST_F(MagicItemRollTest, ChooseGradeAndListsGoThroughThePickBox) {
  Pick({3});
  EXPECT_EQ(ChooseGrade(), 3);
  auto box = ui.CallsOf("InputBox").back();
  EXPECT_EQ(box.caption, "Selection");
  EXPECT_EQ(box.text, "Select one of the following:");
  EXPECT_EQ(box.items, (std::vector<std::string>{"Minor Item", "Medium Item", "Major Item", "All"}));
  EXPECT_EQ(ChooseGrade(), -1);  // nothing scripted: Cancel
  Pick({5});
  EXPECT_EQ(ChooseFromList(RGStrings{"a", "b"}), -1);  // a position outside the list
}

TEST_F(MagicItemRollTest, PickItemChoosesEveryPart) {
  ScrollTables();
  Pick({2, 0, 1, 1, 2});  // major; the scroll category; "3rd level"; "Divine"; "3 Spells"
  RGMagicItem scroll;
  ASSERT_TRUE(Tables().PickItem(scroll));
  EXPECT_EQ(scroll.name, "3rd level Divine Scroll of 3 spells");
  EXPECT_EQ(scroll.cost, 3 * 37500);
  EXPECT_EQ(scroll.kind, kMagicScroll);
  EXPECT_EQ(scroll.specials, (RGStrings{"Divine"}));
  EXPECT_EQ(ui.CallsOf("InputBox").back().items.size(), 8u);

  Pick({0, 0, 0, 0});  // Cancel at the number of spells gives one spell
  RGMagicItem one;
  ASSERT_TRUE(Tables().PickItem(one));
  EXPECT_EQ(one.name, "1st level Arcane Scroll of 1 spells");

  ArmorTables();
  Pick({3, 0, 1, 0});  // all entries; armor category; "Shield"; the one specific shield
  RGMagicItem shield;
  ASSERT_TRUE(Tables().PickItem(shield));
  EXPECT_EQ(shield.name, "Lion's Shield");
  EXPECT_EQ(shield.kind, kMagicShield);
  EXPECT_EQ(shield.bonus, 2);
  EXPECT_EQ(shield.cost, 917000);
}

TEST_F(MagicItemRollTest, CancelLeavesThePickedItemAsItWas) {
  ScrollTables();
  for (int answers = 0; answers < 3; ++answers) {
    std::vector<int> picks = {0, 0, 1};
    picks.resize(static_cast<std::size_t>(answers));
    ui.pickAnswers.assign(picks.begin(), picks.end());
    RGMagicItem item("Old");
    EXPECT_FALSE(Tables().PickItem(item)) << answers;
    EXPECT_EQ(item.name, "Old");
    EXPECT_TRUE(item.specials.Empty());
  }
}

TEST_F(MagicItemRollTest, ChooseItemFollowsTheStepsOfTheDice) {
  WeaponTables();
  // minor; weapons; "Roll again" (count 1); "+2"; melee; Longsword; "Flaming",
  // the first ability offered: keen is not offered a longsword that deals no
  // slashing damage, the further roll is.
  Pick({0, 0, 0, 3, 0, 0, 0});
  RGMagicItem sword;
  ASSERT_TRUE(Tables().ChooseItem(sword));
  EXPECT_EQ(sword.bonus, 2);
  EXPECT_EQ(sword.name, "Longsword");
  EXPECT_EQ(sword.specials, (RGStrings{"Flaming"}));
  EXPECT_EQ(sword.casterLevel, 10);
  EXPECT_EQ(ui.CallsOf("InputBox").back().items, (std::vector<std::string>{"Flaming", "Roll twice"}));
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());

  ScrollTables();
  Pick({1, 0, 0, 0, 9});  // medium; scroll; levels; types; the tenth number
  RGMagicItem scroll;
  ASSERT_TRUE(Tables().ChooseItem(scroll));
  EXPECT_EQ(scroll.name, "1st level Arcane Scroll of 10 spells");
  auto numbers = ui.CallsOf("InputBox").back();
  EXPECT_EQ(numbers.caption, "Number Selection");
  EXPECT_EQ(numbers.text, "Choose Number of Spells");
  EXPECT_EQ(numbers.items.front(), "1");
  EXPECT_EQ(numbers.items.back(), "10");

  Pick({1, 0, 0, 0});  // Cancel at the number of spells
  RGMagicItem cancelled;
  EXPECT_FALSE(Tables().ChooseItem(cancelled));
}

// The guided choice reads "Armor and Shields" as the dice do: kind 1 armor, kind
// 2 shield, bonus 0 a specific item or (with a roll-again) a special ability.
TEST_F(MagicItemRollTest, ChooseItemReadsArmorAndShieldEntriesAsTheDiceDo) {
  ArmorTables();
  // The entries in the minor column: 0 "+1 armor", 1 "Special ability", 2 "Specific
  // armor", 3 "Specific shield", 4 "+4 shield", 5 "+5 armor".
  struct Case {
    const char* what;
    std::vector<int> picks;  // grade, category, then the lists in order
    const char* name;
    int kind, bonus, cost;
    RGStrings specials;
  } cases[] = {
      {"a plain shield", {0, 0, 4, 0}, "Heavy Steel Shield", kMagicShield, 4, 16 * 100000 + 2000 + 15000, {}},
      {"a shield with an ability",
       {0, 0, 1, 4, 0, 0},
       "Heavy Steel Shield",
       kMagicShield,
       4,
       25 * 100000 + 2000 + 15000,
       {"Bashing"}},
      {"a specific shield", {0, 0, 3, 0}, "Lion's Shield", kMagicShield, 2, 917000, {}},
      {"a specific armor", {0, 0, 2, 0}, "Elven Chain", kMagicArmor, 1, 415000, {}},
      {"a plain armor", {0, 0, 5, 0}, "Chain Shirt", kMagicArmor, 5, 25 * 100000 + 10000 + 15000, {}},
      // Two abilities: Etherealness would take 8 past 10 and is asked again.
      {"armor near the limit",
       {0, 0, 1, 1, 5, 1, 2, 0, 0},
       "Chain Shirt",
       kMagicArmor,
       5,
       81 * 100000 + 10000 + 15000,
       {"Fortification", "Glamered"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui.pickAnswers.assign(c.picks.begin(), c.picks.end());
    RGMagicItem item;
    ASSERT_TRUE(Tables().ChooseItem(item));
    EXPECT_TRUE(ui.pickAnswers.empty());
    EXPECT_EQ(item.name, c.name);
    EXPECT_EQ(item.kind, c.kind);
    EXPECT_EQ(item.bonus, c.bonus);
    EXPECT_EQ(item.cost, c.cost);
    EXPECT_EQ(item.specials, c.specials);
  }
}

TEST_F(MagicItemRollTest, ChooseSpecialAbilityAddsTheNameAndItsAffects) {
  Table("Ranged Weapon Special Abilities",
        {WithAffect(Entry("Seeking", 1, {0, 1, 1}), "Seek"), WithAffect(Entry("Distance", 1, {1, 1, 1}), "Far")});
  Pick({1, 0});  // medium; its first entry
  RGMagicItem bow;
  EXPECT_EQ(Tables().ChooseSpecialAbility(bow, 1), 1);
  EXPECT_EQ(bow.specials, (RGStrings{"Seeking"}));
  ASSERT_EQ(bow.affects.Count(), 1);
  EXPECT_EQ(bow.affects[0].Name, "Seek");

  Pick({0});  // Cancel at the list
  EXPECT_EQ(Tables().ChooseSpecialAbility(bow, 1), 0);
  Pick({0, 0});  // no melee table
  EXPECT_EQ(Tables().ChooseSpecialAbility(bow, 0), 0);
  EXPECT_EQ(bow.specials.Count(), 1);
}
