/*
 * Checks the object record: its defaults and copy rules, weight scaling by wearer size and
 * material code, critical range text, masterwork cost, conversion of old weapon critical codes,
 * proficiency grouping and size defaults. Weapon and Armor fill only the value slots their kind
 * uses, so copies and flag reads can be checked against the unused slots. Some tests set
 * gConfigData->ObjectCategories first, because copying and grouping look categories up there by
 * name.
 */
#include "rules/object_data.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "rules/config_data.h"
#include "rules/vocabulary.h"
#include "tests/support/vellumar_test.h"

namespace {

class ObjectDataTest : public VellumarTest {};

// Builds a 1d8, x2 weapon. A sizeCode of 0 gives the natural-weapon results seen in the Claw
// cases.
Obj_Data Weapon(const std::string& name, int proficiency, int flags, int sizeCode = 3) {
  Obj_Data o(name);
  o.Kind = kObjectWeapon;
  o.ValueCount = kWeaponValueCount;
  // Values = {} zeroes every slot before the weapon fields are set.
  o.Values = {};
  o.Values[kWeaponDiceCount] = 1;
  o.Values[kWeaponDieSides] = 8;
  o.Values[kWeaponCritMultiplier] = 2;
  o.Values[kWeaponSizeCode] = sizeCode;
  o.Values[kWeaponFlags] = flags;
  o.Values[kWeaponProficiency] = proficiency;
  return o;
}

// In grouping, the armour-class slot picks Light, Medium or Heavy for values 0, 1 and 2.
Obj_Data Armor(int kind, int weight, int armorClass = 0) {
  Obj_Data o("Plate");
  o.Kind = kind;
  o.ValueCount = kArmorValueCount;
  o.Weight = weight;
  o.Values[kArmorClass] = armorClass;
  return o;
}

TEST_F(ObjectDataTest, NewObjectHasTheRecordDefaults) {
  Obj_Data o("Rope");
  EXPECT_EQ(o.Name, "Rope");
  EXPECT_EQ(o.Kind, kObjectGear);
  EXPECT_EQ(o.ValueCount, 0);
  EXPECT_EQ(o.Icon, -1);
  EXPECT_EQ(o.Size, 0);
  EXPECT_EQ(o.Category, "None");
  EXPECT_EQ(o.CategoryIndex, -1);
  EXPECT_EQ(o.Affects.Name, "None");
  for (int v : o.Values) EXPECT_EQ(v, 0);
  // Names longer than kObjectNameWidth are cut to that width.
  EXPECT_EQ(Obj_Data(std::string(200, 'x')).Name.size(), kObjectNameWidth);
}

TEST_F(ObjectDataTest, CopyMarksUnusedValuesAndLooksUpItsCategoryAgain) {
  gConfigData->ObjectCategories = {"Light Armor", "Heavy Armor"};
  Obj_Data source = Armor(kObjectArmor, 450, 2);
  for (int i = 0; i < kObjectValueSlots; ++i) source.Values[i] = i + 1;
  source.Category = "Heavy Armor";
  source.CategoryIndex = -1;  // stale
  source.Proficiencies.Add("Armor Proficiency (Heavy)");
  source.Affects.Add(RGAffect("Strength"));
  source.Notes.AddText("Plate", "Heavy", "", false);

  // Copying sets each slot past the kind's ValueCount to -1 and looks the category up again by
  // name: "Heavy Armor" is index 1 in the configured list.
  Obj_Data copy(source);
  for (int i = 0; i < kArmorValueCount; ++i) EXPECT_EQ(copy.Values[i], i + 1);
  for (int i = kArmorValueCount; i < kObjectValueSlots; ++i) EXPECT_EQ(copy.Values[i], -1) << i;
  EXPECT_EQ(copy.CategoryIndex, 1);
  EXPECT_EQ(copy.Weight, 450);

  // The copy owns its lists.
  copy.Proficiencies.Add("Extra");
  copy.Affects.Clear();
  copy.Notes.Clear();
  EXPECT_EQ(source.Proficiencies.Count(), 1);
  EXPECT_EQ(source.Affects.Count(), 1);
  EXPECT_EQ(source.Notes.Count(), 1);

  source.Category.clear();
  // An empty category copies as "None" with index -1.
  EXPECT_EQ(Obj_Data(source).Category, "None");
  EXPECT_EQ(Obj_Data(source).CategoryIndex, -1);
}

TEST_F(ObjectDataTest, MovingKeepsEveryValue) {
  std::vector<Obj_Data> list;
  list.push_back(Armor(kObjectArmor, 10));
  list.back().Values[12] = 7;
  // Forty more pushes force the vector to reallocate, and the first object's slot 12 must survive
  // the moves.
  for (int i = 0; i < 40; ++i) list.push_back(Obj_Data("Filler"));
  EXPECT_EQ(list.front().Values[12], 7);
}

TEST_F(ObjectDataTest, ScaledWeightByWearerSizeAndMaterialCode) {
  struct Case {
    int kind, weight, wearerSize, code, expected;
  } cases[] = {
      {kObjectArmor, 250, 3, 4, 125},    // Small wearer, normal material
      {kObjectArmor, 250, 3, 3, 62},     // half weight material
      {kObjectArmor, 250, 6, 0, 1250},   // Huge wearer
      {kObjectShield, 150, 6, 0, 750},   // shields as armour: a heavy steel shield
      {kObjectShield, 150, 3, 4, 75},    // for a Small wearer 7 1/2 lb.
      {kObjectGear, 150, 8, 4, 150},     // gear of no size is not scaled
      {kObjectArmor, 250, 4, 1, 62},     // quarter
      {kObjectArmor, 250, 4, 2, 83},     // third
      {kObjectArmor, 250, 4, -3, 250},   // codes below 1 leave the weight
      {kObjectArmor, 250, 4, 6, 750},    // n - 3 times
      {kObjectArmor, 250, 2, 4, 25},     // Tiny wearer
      {kObjectArmor, 250, 5, 4, 500},    // Large
      {kObjectArmor, 250, 7, 4, 2500},   // Gargantuan and above
      {kObjectArmor, INT_MAX, 8, INT_MAX, INT_MAX},  // held at the range end
  };
  // Armour and shields scale by wearer size. With code 4, Tiny gives a tenth, Small a half, Medium
  // the same, Large double, Huge five times and Gargantuan ten times. Codes 1, 2 and 3 give a
  // quarter, third and half, and a code n above 4 multiplies by n - 3. Results round down (250 / 3
  // is 83), and large results are held at INT_MAX.
  for (const Case& c : cases) {
    Obj_Data o = Armor(c.kind, c.weight);
    EXPECT_EQ(o.ScaledWeight(c.wearerSize, c.code), c.expected)
        << "kind " << c.kind << " size " << c.wearerSize << " code " << c.code;
  }
}

// Clothing and the goods that name a size weigh a quarter for a Small wearer
// (a 2 lb. backpack 1/2 lb., a 5 lb. outfit 1 1/4 lb., kept in tenths).
TEST_F(ObjectDataTest, WhatIsMadeToFitWeighsAQuarterForASmallWearer) {
  struct Case {
    int kind, size, weight, wearerSize, expected;
  } cases[] = {
      {kObjectGear, kMediumSize, 20, kSmallSize, 5},      // backpack
      {kObjectGear, kMediumSize, 40, kSmallSize, 10},     // waterskin
      {kObjectClothing, -1, 50, kSmallSize, 12},          // traveler's outfit, 1.25 lb.
      {kObjectGear, -1, 50, kSmallSize, 50},              // a crowbar: no size, no change
      {kObjectGear, 0, 50, kSmallSize, 50},               // a new object, no size chosen yet
      {kObjectGear, kMediumSize, 20, kMediumSize, 20},
      {kObjectClothing, -1, 50, 5, 50},                   // only Small is scaled
  };
  // For a Small wearer, clothing and gear of Medium size drop to a quarter, rounding down, so 50
  // becomes 12. Gear of size -1 or 0, and any other wearer size, keeps its weight.
  for (const Case& c : cases) {
    Obj_Data o("Goods");
    o.Kind = c.kind;
    o.Size = c.size;
    o.Weight = c.weight;
    EXPECT_EQ(o.ScaledWeight(c.wearerSize, 4), c.expected) << "kind " << c.kind << " size " << c.size;
  }
}

TEST_F(ObjectDataTest, FormatCriticalTable) {
  struct Case {
    int range, multiplier, doublings, bonus;
    const char* withParens;
    const char* plain;
  } cases[] = {
      {1, 2, 0, 0, "19-20(x2)", "/19-20/x2"},
      {0, 2, 0, 0, "(x2)", "/x2"},
      {20, 3, 0, 0, "(--)", "--"},
      {1, 2, 1, 0, "17-20(x2)", "/17-20/x2"},
      {0, 3, 1, 0, "19-20(x3)", "/19-20/x3"},
      {2, 2, 0, 1, "17-20(x2)", "/17-20/x2"},
      {1, 2, -5, 0, "19-20(x2)", "/19-20/x2"},  // no negative doublings
  };
  // Range r covers r + 1 top rolls. A doubling doubles that count and the bonus adds to it, so
  // range 1 doubled and range 2 with bonus 1 both give 17-20. Range 0 prints only the multiplier,
  // range 20 prints dashes, and negative doublings count as none.
  for (const Case& c : cases) {
    Obj_Data o = Weapon("Sword", 1, 0);
    o.Values[kWeaponCritRange] = c.range;
    o.Values[kWeaponCritMultiplier] = c.multiplier;
    EXPECT_EQ(o.FormatCritical(c.doublings, c.bonus, true), c.withParens);
    std::string out = "old";
    // The string overload replaces the old contents and uses the slash form without parentheses.
    o.FormatCritical(out, c.doublings, c.bonus, false);
    EXPECT_EQ(out, c.plain);
  }
}

TEST_F(ObjectDataTest, MasterworkCostByKind) {
  Obj_Data dbl = Weapon("Two-Bladed Sword", 2, kFlagDoubleWeapon);
  dbl.Cost = 10000;
  // A double weapon with Cost 10000 gives 60000, and a plain weapon gives 30000.
  EXPECT_EQ(dbl.MasterworkCost(), 60000);
  EXPECT_EQ(Weapon("Sword", 1, 0).MasterworkCost(), 30000);
  EXPECT_EQ(Armor(kObjectArmor, 10).MasterworkCost(), 15000);
  EXPECT_EQ(Armor(kObjectShield, 10).MasterworkCost(), 15000);
  Obj_Data potion("Potion");
  potion.Cost = 5000;
  // Other objects give ten times Cost, as a wide integer so INT_MAX does not overflow. TotalCost
  // multiplies by the quantity the same way.
  EXPECT_EQ(potion.MasterworkCost(), 50000);
  potion.Cost = INT_MAX;
  EXPECT_EQ(potion.MasterworkCost(), 10LL * INT_MAX);
  EXPECT_EQ(potion.TotalCost(3), 3LL * INT_MAX);
}

TEST_F(ObjectDataTest, OldWeaponCriticalCodes) {
  // Each row, indexed by old code 0 to 8, holds the new range and multiplier. Other codes become
  // range 0 at x2. An argument of 101 converts, while 100 leaves every value as it was.
  const int expected[][2] = {{0, 2}, {1, 2}, {2, 2}, {0, 3}, {0, 3}, {3, 2}, {1, 3}, {1, 4}, {1, 3}};
  for (int code = -1; code <= 9; ++code) {
    Obj_Data o = Weapon("Old", 0, 0);
    o.Values[kWeaponCritMultiplier] = code;
    o.ConvertOldWeaponStats(101);
    const bool known = code >= 0 && code <= 8;
    EXPECT_EQ(o.Values[kWeaponCritRange], known ? expected[code][0] : 0) << code;
    EXPECT_EQ(o.Values[kWeaponCritMultiplier], known ? expected[code][1] : 2) << code;
  }
  Obj_Data o = Weapon("Old", 0, 0);
  o.Values[kWeaponCritMultiplier] = 7;
  o.Values[kWeaponCritRange] = 5;
  const auto before = o.Values;
  o.ConvertOldWeaponStats(100);
  EXPECT_EQ(o.Values, before);
}

TEST_F(ObjectDataTest, ProficiencyGroupsByKindAndClass) {
  struct Case {
    Obj_Data object;
    const char* category;
    std::vector<std::string> proficiencies;
  };
  Obj_Data gear("Rope");
  Obj_Data clothing("Robe");
  clothing.Kind = kObjectClothing;
  Case cases[] = {
      {Weapon("Club", 0, 0), "Simple Melee Weapons", {"Simple Weapon Proficiency"}},
      {Weapon("Sling", 0, kFlagRangedOnly), "Simple Ranged Weapons", {"Simple Weapon Proficiency"}},
      {Weapon("Longsword", 1, 0),
       "Martial Melee Weapons",
       {"Martial Weapon Proficiency", "Martial Weapon Proficiency (Longsword)"}},
      {Weapon("Whip", 2, 0), "Exotic Melee Weapons", {"Exotic Weapon Proficiency", "Exotic Weapon Proficiency (Whip)"}},
      {Weapon("Net", 2, kFlagRangedOnly),
       "Exotic Ranged Weapons",
       {"Exotic Weapon Proficiency", "Exotic Weapon Proficiency (Net)"}},
      {Weapon("Claw", 0, 0, 0), "Natural Weapons", {}},
      {Weapon("Odd", 5, 0), "None", {}},
      {Armor(kObjectArmor, 1, 0), "Light Armor", {"Armor Proficiency (Light)"}},
      {Armor(kObjectArmor, 1, 1), "Medium Armor", {"Armor Proficiency (Medium)"}},
      {Armor(kObjectArmor, 1, 2), "Heavy Armor", {"Armor Proficiency (Heavy)"}},
      {Armor(kObjectArmor, 1, 3), "None", {}},
      {Armor(kObjectShield, 1), "Shields", {"Shield Proficiency"}},
      {clothing, "Clothing", {}},
      {gear, "Misc", {}},
  };
  // The return is -1 here, as no configured category matches, but Category and the proficiency
  // names are still set. Weapons group by proficiency 0, 1 or 2 and the ranged-only flag, and
  // martial and exotic entries also name the weapon. An armour class outside 0 to 2 and an unknown
  // proficiency give "None".
  for (Case& c : cases) {
    EXPECT_EQ(c.object.AssignProficiencyGroup(), -1);
    EXPECT_EQ(c.object.Category, c.category) << c.object.Name;
    EXPECT_EQ(c.object.Proficiencies.Items, c.proficiencies) << c.object.Name;
  }
}

TEST_F(ObjectDataTest, ProficiencyGroupAppendsAgainAndFindsItsIndex) {
  gConfigData->ObjectCategories = {"Simple Melee Weapons", "Martial Ranged Weapons"};
  Obj_Data bow = Weapon("Longbow", 1, kFlagRangedOnly);
  // With the category configured, its index is returned. A second call appends the same two names
  // again instead of replacing them.
  EXPECT_EQ(bow.AssignProficiencyGroup(), 1);
  EXPECT_EQ(bow.CategoryIndex, 1);
  EXPECT_EQ(bow.Category, "Martial Ranged Weapons");
  bow.AssignProficiencyGroup();
  EXPECT_EQ(bow.Proficiencies.Items,
            (std::vector<std::string>{"Martial Weapon Proficiency", "Martial Weapon Proficiency (Longbow)",
                                      "Martial Weapon Proficiency", "Martial Weapon Proficiency (Longbow)"}));
}

TEST_F(ObjectDataTest, DefaultSizeByKind) {
  Obj_Data armor = Armor(kObjectArmor, 1);
  // Armour gets size 4, a weapon with size code 4 gets 5, and a natural weapon or gear gets -1.
  armor.DefaultSize();
  EXPECT_EQ(armor.Size, 4);
  Obj_Data large = Weapon("Greatsword", 1, 0, 4);
  large.DefaultSize();
  EXPECT_EQ(large.Size, 5);
  Obj_Data claw = Weapon("Claw", 0, 0, 0);
  claw.DefaultSize();
  EXPECT_EQ(claw.Size, -1);
  Obj_Data rope("Rope");
  rope.DefaultSize();
  EXPECT_EQ(rope.Size, -1);
}

TEST_F(ObjectDataTest, SizeScalingRules) {
  struct Case {
    int size, value, half, alt, weight;
  } cases[] = {
      {0, 100, 50, 50, 10}, {2, 100, 50, 50, 10},  {3, 100, 100, 100, 50}, {4, 100, 100, 100, 100},
      {5, 100, 100, 200, 200}, {6, 100, 100, 400, 500}, {7, 100, 100, 1000, 1000}, {9, -7, -7, -70, -70},
  };
  // Half halves sizes below 3 and leaves the rest. Alt halves sizes below 3, keeps 3 and 4, and
  // gives 2, 4 and 10 times from 5 up. Fine weight goes a tenth below 3, then half, same, 2, 5 and
  // 10 times. Negative values scale the same way.
  for (const Case& c : cases) {
    EXPECT_EQ(Obj_Data::ScaleBySizeHalf(c.size, c.value), c.half) << c.size;
    EXPECT_EQ(Obj_Data::ScaleBySizeAlt(c.size, c.value), c.alt) << c.size;
    EXPECT_EQ(Obj_Data::ScaleFineWeightBySize(c.size, c.value), c.weight) << c.size;
  }
}

TEST_F(ObjectDataTest, FlagsReadOnlyFromMeaningfulValues) {
  Obj_Data source("Lantern");  // gear: no values at all
  Obj_Data copy(source);       // its unused values read -1, every bit set
  EXPECT_EQ(copy.Values[kWeaponFlags], -1);
  // Flags are read only for kinds that use that slot, so the -1 in a gear copy sets nothing.
  EXPECT_EQ(copy.SpecialFlags(), 0);
  EXPECT_FALSE(copy.IsDoubleWeapon());
  EXPECT_FALSE(copy.IsSecondHead());
}

}  // namespace
