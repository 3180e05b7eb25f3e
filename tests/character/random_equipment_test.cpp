// Random equipment among a few hand-made objects, the clothing test and the
// text of the weight a character carries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/character.h"
#include "character/item_filters.h"
#include "rules/config_data.h"
#include "rules/object_data.h"
#include "tests/support/vellumar_test.h"

namespace {

Obj_Data Object(const std::string& name, int kind, int cost, int weight, int proficiency = 0, int flags = 0) {
  Obj_Data o(name);
  o.Kind = kind;
  o.Cost = cost;
  o.Weight = weight;
  if (kind == kObjectWeapon) {
    o.ValueCount = kWeaponValueCount;
    o.Values[kWeaponProficiency] = proficiency;
    o.Values[kWeaponSizeCode] = 3;
    o.Values[kWeaponFlags] = flags;
  }
  return o;
}

class RandomEquipmentTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    auto& objects = gConfigData->Objects;
    objects.push_back(Object("Club", kObjectWeapon, 0, 30));                      // 0
    objects.push_back(Object("Longsword", kObjectWeapon, 1500, 40, 1));           // 1
    objects.push_back(Object("Dagger", kObjectWeapon, 200, 10));                  // 2
    objects.push_back(Object("Rope", kObjectGear, 100, 100));                     // 3
    objects.push_back(Object("Robe", kObjectClothing, 50, 5));                    // 4
    objects.push_back(Object("Quarterstaff", kObjectWeapon, 0, 20, 0, kFlagDoubleWeapon));  // 5
    objects.push_back(Object("Quarterstaff", kObjectWeapon, 0, 20, 0, kFlagDoubleWeapon | kFlagSecondHead));  // 6
    gConfigData->Coins.Add(RGCoin(0, "cp", 1));
  }

  static ItemCarried Carried(int object, int quantity) {
    ItemCarried item(gConfigData->ObjectAt(object));
    item.Quantity = quantity;
    return item;
  }
};

TEST_F(RandomEquipmentTest, FilterPicksAmongPassingObjects) {
  struct Case {
    const char* name;
    std::string filter;
    std::uint32_t mask;
    int wealth;
    int roll;                // the die over the passing objects
    const char* expected;    // null: nothing is added
  };
  const std::vector<Case> cases = {
      {"simple weapons: club, dagger, quarterstaff", "", kFilterWeapon | kFilterSimpleOrLight, 0, 2, "Dagger"},
      {"name filter", "sword", kFilterWeapon, 0, 1, "Longsword"},
      {"no name test for Random Equipment", "Random Equipment", kFilterGear, 0, 1, "Rope"},
      // A twentieth of 2,000 is 100: the club, the rope and the quarterstaff.
      {"inexpensive only", "", kFilterWeapon | kFilterGear | kFilterInexpensive, 2000, 2, "Rope"},
      // Five pounds at most: every weapon, not the rope.
      {"light weight", "", kFilterWeapon | kFilterGear | kFilterLightWeight, 0, 4, "Quarterstaff"},
      {"nothing passes and no magic", "Plate", kFilterArmor, 0, 1, nullptr},
  };
  for (const Case& k : cases) {
    character c("Picker");
    c.Coins.SetValue(k.wealth);
    ASSERT_EQ(c.GetWealth(), k.wealth) << k.name;
    ScriptDice(1, {k.roll});
    const bool added = c.AddRandomEquipment(k.filter, k.mask);
    EXPECT_EQ(added, k.expected != nullptr) << k.name;
    if (!k.expected) {
      EXPECT_TRUE(c.ItemsCarried.Empty()) << k.name;
      continue;
    }
    ASSERT_GE(c.ItemsCarried.Count(), 1) << k.name;
    EXPECT_EQ(c.ItemsCarried[0].Object->Name, k.expected) << k.name;
    EXPECT_FALSE(c.ItemsCarried[0].Object->IsSecondHead()) << k.name;
  }
}

TEST_F(RandomEquipmentTest, ADoubleWeaponComesWithItsOtherHead) {
  character c("Staff");
  ScriptDice(1, {1});
  ASSERT_TRUE(c.AddRandomEquipment("Quarterstaff", kFilterWeapon));
  ASSERT_EQ(c.ItemsCarried.Count(), 2);
  EXPECT_FALSE(c.ItemsCarried[0].Object->IsSecondHead());
  EXPECT_TRUE(c.ItemsCarried[1].Object->IsSecondHead());
}

TEST_F(RandomEquipmentTest, WeightCarriedText) {
  struct Case {
    std::vector<std::pair<int, int>> items;  // object, quantity
    int total;
    const char* text;
  };
  const std::vector<Case> cases = {
      {{}, 0, "0 lbs."},
      {{{0, 0}}, 30, "3 lbs."},              // a quantity of 0 counts the object once
      {{{2, 2}, {4, 1}}, 25, "2 1/2 lbs."},
      {{{2, 1}, {4, 1}}, 15, "1 1/2 lb."},    // fewer than 2 whole pounds: singular
      {{{4, 1}, {4, 0}, {4, 1}}, 15, "1 1/2 lb."},
      {{{5, 3}, {4, 1}}, 65, "6 1/2 lbs."},
      {{{2, 2}}, 20, "2 lbs."},               // one blank, not the two of "2  lbs."
      {{{2, 1}}, 10, "1 lb."},
  };
  for (const Case& k : cases) {
    character c("Porter");
    for (auto [object, quantity] : k.items) c.ItemsCarried.Items.push_back(Carried(object, quantity));
    std::string text;
    EXPECT_EQ(c.GetWeightCarriedText(text), k.total) << k.text;
    EXPECT_EQ(text, k.text);
  }

  // Three tenths alone.
  gConfigData->Objects.push_back(Object("Feather", kObjectGear, 0, 3));
  character c("Light");
  c.ItemsCarried.Items.push_back(Carried(gConfigData->ObjectCount() - 1, 1));
  std::string text;
  EXPECT_EQ(c.GetWeightCarriedText(text), 3);
  EXPECT_EQ(text, "3/10 lb.");
}

// A Small wearer's robe and bedroll weigh a quarter of a Medium one's (a 5 lb.
// bedroll 1 1/4 lb., a 1/2 lb. robe 1/8 lb.), and quarters add up exactly: four
// Small bedrolls weigh 5 lb., not four times a weight cut to the tenth.
TEST_F(RandomEquipmentTest, SmallGoodsWeighExactQuartersAndAddUp) {
  gConfigData->Objects.push_back(Object("Bedroll", kObjectGear, 1, 50));
  gConfigData->Objects.back().Size = kMediumSize;
  const int bedroll = gConfigData->ObjectCount() - 1;
  struct Case {
    int object, quantity;
    const char* item;
    const char* carried;
    int tenths;
  };
  for (const Case& k : {Case{bedroll, 1, "1 1/4 lb.", "1 1/4 lb.", 12}, Case{bedroll, 4, "5 lbs.", "5 lbs.", 50},
                        Case{bedroll, 3, "3 3/4 lbs.", "3 3/4 lbs.", 37}, Case{4, 1, "1/8 lb.", "1/8 lb.", 1},
                        Case{4, 2, "1/4 lb.", "1/4 lb.", 2}}) {
    character c("Pip");
    c.Size = kSmallSize;
    c.ItemsCarried.Items.push_back(Carried(k.object, k.quantity));
    EXPECT_EQ(c.GetItemWeightText(c.ItemsCarried[0]), k.item) << k.item;
    std::string text;
    EXPECT_EQ(c.GetWeightCarriedText(text), k.tenths) << k.carried;
    EXPECT_EQ(text, k.carried);
  }
}

TEST_F(RandomEquipmentTest, HasClothing) {
  character c("Dresser");
  EXPECT_FALSE(c.HasClothing());
  c.ItemsCarried.Items.push_back(Carried(3, 1));
  c.ItemsCarried.Items.push_back(ItemCarried());
  EXPECT_FALSE(c.HasClothing());
  c.ItemsCarried.Items.push_back(Carried(4, 1));
  EXPECT_TRUE(c.HasClothing());
}

}  // namespace
