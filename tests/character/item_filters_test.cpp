/*
 * Checks the item filter against thirteen objects that SetUp appends to the shared configuration.
 * Each table row passes a name and a bit mask, and Matching collects the positions that
 * ObjectMatchesFilter accepts. Kind bits decide which kinds can pass at all, and proficiency,
 * size, damage and flag bits narrow weapons and armour further. Other tests cover the text naming
 * of a mask, positions and kinds that never match, and the words that switch the name filter off.
 * The expected positions assume these thirteen objects fill the list in this order.
 */
#include "character/item_filters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "rules/config_data.h"
#include "tests/support/vellumar_test.h"

namespace {

// Only the kind, the value count and four weapon slots are set, and the filter reads proficiency,
// size code, damage bits and flags from them. A size code of 0 is the unsized case, which passes
// under every size bit.
Obj_Data Weapon(const std::string& name, int proficiency, int sizeCode, int damage, int flags) {
  Obj_Data o(name);
  o.Kind = kObjectWeapon;
  o.ValueCount = kWeaponValueCount;
  o.Values[kWeaponProficiency] = proficiency;
  o.Values[kWeaponSizeCode] = sizeCode;
  o.Values[kWeaponDamageTypes] = damage;
  o.Values[kWeaponFlags] = flags;
  return o;
}

// The proficiency bits test the armour class slot: Full Plate (2) passes the heavy bit and Chain
// Shirt (0) the light one.
Obj_Data Armor(const std::string& name, int kind, int armorClass) {
  Obj_Data o(name);
  o.Kind = kind;
  o.ValueCount = kArmorValueCount;
  o.Values[kArmorClass] = armorClass;
  return o;
}

// These objects carry no values, so only the kind bit and the name can decide for them.
Obj_Data Plain(const std::string& name, int kind) {
  Obj_Data o(name);
  o.Kind = kind;
  return o;
}

class ItemFiltersTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    auto& objects = gConfigData->Objects;
    // The trailing numbers are the positions the rows expect. Claw and Morningstar each carry two
    // damage bits, and only Morningstar passes Blunt with Piercing, so a weapon must carry every
    // damage bit that is set.
    objects.push_back(Weapon("Club", 0, 3, kDamageBludgeoning, 0));                          // 0
    objects.push_back(Weapon("Longsword", 1, 3, kDamageSlashing, 0));                        // 1
    objects.push_back(Weapon("Greatsword", 1, 4, kDamageSlashing, 0));                       // 2
    objects.push_back(Weapon("Shortbow", 1, 3, kDamagePiercing, kFlagRangedOnly));           // 3
    objects.push_back(Weapon("Kama", 2, 2, kDamageSlashing, kFlagMonkWeapon));               // 4
    objects.push_back(Weapon("Sap", 1, 2, kDamageBludgeoning, kFlagSubdual));                // 5
    objects.push_back(Weapon("Claw", 0, 0, kDamageSlashing | kDamagePiercing, 0));           // 6
    objects.push_back(Weapon("Morningstar", 0, 3, kDamageBludgeoning | kDamagePiercing, 0)); // 7
    objects.push_back(Armor("Chain Shirt", kObjectArmor, 0));                                // 8
    objects.push_back(Armor("Full Plate", kObjectArmor, 2));                                 // 9
    objects.push_back(Armor("Tower Shield", kObjectShield, 2));                              // 10
    objects.push_back(Plain("Robe", kObjectClothing));                                       // 11
    objects.push_back(Plain("Rope", kObjectGear));                                           // 12
  }

  // Positions of the objects that pass the filter.
  static std::vector<int> Matching(std::string_view name, std::uint32_t mask) {
    // Positions are tried from 0 upward, so the result is ascending, and it is empty when nothing
    // passes.
    std::vector<int> found;
    for (int i = 0; i < gConfigData->ObjectCount(); ++i)
      if (ObjectMatchesFilter(i, name, mask)) found.push_back(i);
    return found;
  }
};

// Names follow bit order, not the order the flags are written in: Wondrous with Gear gives "Gear,
// Wondrous Item". The two-argument form overwrites its string, as the leading "old" shows.
TEST(ItemKindMaskTextTest, NamesTheSetBitsInOrder) {
  EXPECT_EQ(ItemKindMaskText(0), "");
  EXPECT_EQ(ItemKindMaskText(kFilterWeapon | kFilterMartialOrMedium), "Weapon, Martial Weapon/Medium Armor");
  EXPECT_EQ(ItemKindMaskText(kFilterWondrous | kFilterGear), "Gear, Wondrous Item");
  EXPECT_EQ(ItemKindMaskText(0xC0000000u), "");  // bits 30 and 31 have no name
  std::string all = "old";
  ItemKindMaskText(all, 0xFFFFFFFFu);
  EXPECT_EQ(all.substr(0, 14), "Gear, Weapon, ");
  EXPECT_EQ(all.substr(all.size() - 19), "Wand, Wondrous Item");
}

TEST_F(ItemFiltersTest, FilterTable) {
  const struct {
    const char* name;
    std::uint32_t mask;
    std::vector<int> expected;
  } cases[] = {
      {"", kFilterWeapon, {0, 1, 2, 3, 4, 5, 6, 7}},
      {"", kFilterWeapon | kFilterSimpleOrLight, {0, 6, 7}},
      {"", kFilterWeapon | kFilterMartialOrMedium | kFilterExoticOrHeavy, {1, 2, 3, 4, 5}},
      {"", kFilterWeapon | kFilterRangedOnly, {3}},
      {"", kFilterWeapon | kFilterMonk, {4}},
      {"", kFilterWeapon | kFilterSubdual, {5}},
      {"", kFilterWeapon | kFilterBlunt, {0, 5, 7}},
      {"", kFilterWeapon | kFilterBlunt | kFilterPiercing, {7}},
      {"", kFilterWeapon | kFilterSlashing, {1, 2, 4, 6}},
      // Bits 16 and 17 reject the Large weapon; the unsized natural weapon passes.
      {"", kFilterWeapon | kFilterSmallSize | kFilterMediumSize, {0, 1, 3, 4, 5, 6, 7}},
      {"", kFilterWeapon | kFilterLargeSize, {2, 6}},
      {"", kFilterArmor, {8, 9}},
      {"", kFilterArmor | kFilterExoticOrHeavy, {9}},
      {"", kFilterShield | kFilterSimpleOrLight, {10}},  // shields take no proficiency test
      {"", kFilterClothing | kFilterGear, {11, 12}},
      {"", kFilterWeapon | kFilterArmor | kFilterSimpleOrLight, {0, 6, 7, 8}},
      {"", kFilterInexpensive | kFilterLightWeight | kFilterMasterwork, {}},
      {"", kFilterGear | kFilterInexpensive | kFilterLightWeight, {12}},
      {"sword", kFilterWeapon, {1, 2}},
      {"SWORD", kFilterWeapon | kFilterLargeSize, {2}},
      {"Random Equipment", kFilterWeapon | kFilterRangedOnly, {3}},
      {"random equipment", kFilterGear, {12}},
      {"None", kFilterClothing, {11}},
      {"Axe", kFilterWeapon, {}},
  };
  // The rows share one test, so each failure prints the row's name and its mask in hex.
  for (const auto& c : cases)
    EXPECT_EQ(Matching(c.name, c.mask), c.expected) << "name '" << c.name << "' mask " << std::hex << c.mask;
}

// Proficiency 5 lies outside the three proficiency bits, so the weapon passes when none of them is
// set and fails even when all three are.
TEST_F(ItemFiltersTest, ProficiencyClassOutsideTheBitsFailsOnlyWhenBitsAreSet) {
  gConfigData->Objects.push_back(Weapon("Odd", 5, 3, 0, 0));
  const int odd = gConfigData->ObjectCount() - 1;
  EXPECT_TRUE(ObjectMatchesFilter(odd, "", kFilterWeapon));
  EXPECT_FALSE(ObjectMatchesFilter(odd, "", kFilterWeapon | kFilterSimpleOrLight | kFilterMartialOrMedium |
                                              kFilterExoticOrHeavy));
}

// Positions -1 and ObjectCount() are out of range, and kinds 7 and -1 are unknown, so none of them
// pass even with every bit set.
TEST_F(ItemFiltersTest, PositionsOutsideTheListAndUnknownKindsNeverMatch) {
  EXPECT_FALSE(ObjectMatchesFilter(-1, "", 0xFFFFFFFFu));
  EXPECT_FALSE(ObjectMatchesFilter(gConfigData->ObjectCount(), "", 0xFFFFFFFFu));
  EXPECT_FALSE(ObjectPassesFilterTests(Plain("Strange", 7), 0xFFFFFFFFu));
  EXPECT_FALSE(ObjectPassesFilterTests(Plain("Strange", -1), 0xFFFFFFFFu));
}

// The empty string and the words None and Random Equipment, in any case, turn the name filter off,
// but Random alone does not. NameMatchesFilter looks for its first argument inside the second, and
// an empty filter matches any name.
TEST(ItemFilterNameTest, NameFilterWords) {
  EXPECT_FALSE(HasNameFilter(""));
  EXPECT_FALSE(HasNameFilter("NONE"));
  EXPECT_FALSE(HasNameFilter("Random Equipment"));
  EXPECT_TRUE(HasNameFilter("Random"));
  EXPECT_TRUE(NameMatchesFilter("bow", "Longbow"));
  EXPECT_FALSE(NameMatchesFilter("Longbow", "bow"));
  EXPECT_TRUE(NameMatchesFilter("", "anything"));
}

}  // namespace
