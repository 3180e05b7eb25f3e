/*
 * Checks ItemCarried and ItemsCarried against a small object list, coin set and material built in
 * SetUp. The tests cover display names, weights, costs, equip rules, the tagged section written
 * for a character and the older form it still reads, attachments between carried items, and the
 * magic and masterwork parts an item can gain. Items reach configuration objects through a handle
 * compared by pointer or by Position, so the fixture's enum must follow the order in which the
 * objects are pushed.
 */
#include "rules/item_carried.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <tuple>

#include "generators/magic_tables.h"
#include "rules/config_data.h"
#include "rules/object_data.h"
#include "rules/vocabulary.h"
#include "tests/rules/fake_pick_character.h"
#include "tests/support/vellumar_test.h"

namespace {

RGAffect ItemAffect(int type, std::string target, int value = 0) {
  RGAffect affect(std::move(target));
  affect.Type = type;
  affect.Value = value;
  return affect;
}

// Gives each kind the value count its record uses, stores the flags in the weapon flags slot, and
// gives weapons size code 3 unless a test changes it.
Obj_Data Object(const char* name, int kind, int cost, int weight, int flags = 0) {
  Obj_Data object(name);
  object.Kind = kind;
  object.Cost = cost;
  object.Weight = weight;
  object.ValueCount = kind == kObjectWeapon ? kWeaponValueCount : kind == kObjectGear ? 0 : kArmorValueCount;
  object.Values[kWeaponFlags] = flags;
  if (kind == kObjectWeapon) object.Values[kWeaponSizeCode] = 3;
  return object;
}

RGCoin ItemCoinType(const char* name, int value, const char* abbreviation, bool isDefault = false) {
  RGCoin coin(0, name, value);
  coin.SetAbbreviation(abbreviation);
  coin.SetPlural("");
  coin.IsDefault = isDefault;
  return coin;
}

// Target, type and value of each affect.
std::vector<std::tuple<std::string, int, int>> Kinds(const RGAffects& affects) {
  std::vector<std::tuple<std::string, int, int>> out;
  for (const RGAffect& a : affects) out.emplace_back(a.Name, a.Type, a.Value);
  return out;
}

std::string Written(const ItemsCarried& items) {
  std::ostringstream out;
  items.Write(out);
  return out.str();
}

// Reads a section as the character file reader does: its first line consumed.
ItemsCarried ReadBack(const std::string& text) {
  platform::TaggedReader in(text);
  in.ReadLine();
  ItemsCarried items;
  items.Read(in);
  return items;
}

}  // namespace

class ItemCarriedTest : public VellumarTest {
 protected:
  // These are positions in gConfigData->Objects in push order. kStaffAlt is the quarterstaff's
  // second head, with the same name and no weight or cost.
  enum { kLongsword, kBow, kStaff, kStaffAlt, kChainShirt, kOutfit, kBackpack, kClaw, kBuckler, kCrossbow, kBite };

  void SetUp() override {
    VellumarTest::SetUp();
    auto& objects = gConfigData->Objects;
    objects.push_back(Object("Longsword", kObjectWeapon, 1500, 40));
    objects.push_back(Object("Composite Longbow", kObjectWeapon, 10000, 30, kFlagMighty));
    objects.push_back(Object("Quarterstaff", kObjectWeapon, 0, 40, kFlagDoubleWeapon));
    objects.push_back(Object("Quarterstaff", kObjectWeapon, 0, 0, kFlagDoubleWeapon | kFlagSecondHead));
    objects.push_back(Object("Chain Shirt", kObjectArmor, 10000, 250));
    objects.push_back(Object("Explorer's Outfit", kObjectClothing, 1000, 80));
    objects.push_back(Object("Backpack", kObjectGear, 200, 20));
    objects.push_back(Object("Claw", kObjectWeapon, 0, 0));
    objects.push_back(Object("Buckler", kObjectShield, 1500, 50));
    objects.push_back(Object("Light Crossbow", kObjectWeapon, 3500, 40, kFlagRangedOnly));
    objects.push_back(Object("Bite", kObjectWeapon, 0, 0));
    objects[kClaw].Values[kWeaponSizeCode] = 0;  // natural weapons
    objects[kBite].Values[kWeaponSizeCode] = 0;

    RGCoins& coins = gConfigData->Coins;
    // Costs are counted in units of the copper piece worth 1 and shown in the default Gold Piece
    // worth 100, so a cost of 1500 reads "15 GP".
    coins.Add(ItemCoinType("Copper Piece", 1, "CP"));
    coins.Add(ItemCoinType("Silver Piece", 10, "SP"));
    coins.Add(ItemCoinType("Gold Piece", 100, "GP", true));

    RGMaterial mithral;
    mithral.Name = "Mithral";
    mithral.Affects.Add(ItemAffect(136, "Mithral"));
    gConfigData->Materials.Add(mithral);
  }

  static const Obj_Data* Obj(int position) { return gConfigData->ObjectAt(position); }

  static RGMagicItem Magic(const char* name, int objectPosition, int bonus) {
    RGMagicItem magic(name);
    magic.SetObject(objectPosition);
    magic.bonus = bonus;
    return magic;
  }
};

TEST_F(ItemCarriedTest, DisplayNames) {
  struct Case {
    const char* what;
    ItemCarried item;
    const char* shown;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", ItemCarried(), "Empty Item"});

  // A quantity above one is shown as a "(n x)" prefix; a quantity of one shows no prefix.
  ItemCarried two(Obj(kLongsword));
  two.SetQuantity(2);
  cases.push_back({"quantity", two, "(2 x)Longsword"});

  ItemCarried one(Obj(kLongsword));
  cases.push_back({"quantity one", one, "Longsword"});

  ItemCarried plusZero(Obj(kLongsword));
  plusZero.MagicItem = Magic("Longsword", kLongsword, 0);
  // A magic item shows its bonus with a sign, even for +0 or -2.
  cases.push_back({"bonus 0", plusZero, "+0 Longsword"});

  ItemCarried minusTwo(Obj(kLongsword));
  minusTwo.MagicItem = Magic("Longsword", kLongsword, -2);
  cases.push_back({"negative bonus", minusTwo, "-2 Longsword"});

  ItemCarried bow(Obj(kBow));
  // Masterwork comes first and the Mighty rating trails after a space; a material sits between
  // Masterwork and the name.
  bow.SetMasterwork(true);
  bow.SetMighty(2);
  cases.push_back({"masterwork mighty", bow, "Masterwork Composite Longbow (Mighty +2)"});

  ItemCarried bows = bow;
  bows.SetQuantity(3);
  bows.SetMaterialByName("mithral");
  cases.push_back({"masterwork material", bows, "(3 x)Masterwork Mithral Composite Longbow (Mighty +2)"});

  // The second head is marked by "(Alt.)" straight after the name, with no space between them.
  cases.push_back({"second head", ItemCarried(Obj(kStaffAlt)), "Quarterstaff(Alt.)"});

  ItemCarried alt(Obj(kStaffAlt));
  alt.SetMasterwork(true);
  cases.push_back({"masterwork second head", alt, "Masterwork Quarterstaff(Alt.)"});

  // With a magic item the word Masterwork is not shown, and the specials follow the name in
  // parentheses, separated by commas.
  ItemCarried flaming(Obj(kLongsword));
  flaming.SetMaterialByName("Mithral");
  RGMagicItem magic = Magic("Longsword", kLongsword, 1);
  magic.AddSpecial("Flaming");
  magic.AddSpecial("Keen");
  flaming.MagicItem = magic;
  flaming.SetQuantity(2);
  cases.push_back({"specials", flaming, "(2 x)+1 Mithral Longsword(Flaming, Keen)"});

  ItemCarried magicBow(Obj(kBow));
  magicBow.SetMighty(4);
  magicBow.MagicItem = Magic("Composite Longbow", kBow, 2);
  cases.push_back({"magic mighty", magicBow, "+2 Composite Longbow (Mighty +4)"});

  ItemCarried potions;
  potions.MagicItem = RGMagicItem("Potion of Healing");
  potions.SetQuantity(3);
  cases.push_back({"magic without object", potions, "(3 x)Potion of Healing"});

  // GetDisplayName overwrites its argument and returns the same text.
  for (const Case& c : cases) {
    std::string shown = "old";
    EXPECT_EQ(c.item.GetDisplayName(shown), c.shown) << c.what;
    EXPECT_EQ(shown, c.shown) << c.what;
  }
}

TEST_F(ItemCarriedTest, CoinItemShowsItsCoinButIsNamedCoin) {
  ItemCarried coin;
  coin.Coin = *gConfigData->Coins.FindByName("Gold Piece");
  coin.SetQuantity(5);
  std::string shown;
  // A coin item's name is "Coin", while the text it writes out is the coin's own Format(true).
  EXPECT_EQ(coin.GetDisplayName(shown), "Coin");
  EXPECT_EQ(shown, coin.Coin->Format(true));
  EXPECT_NE(shown.find("5 Gold Pieces"), std::string::npos) << shown;

  // GetFullName appends " (on <mount>)" when the item is attached to something.
  coin.AttachedTo = "Backpack";
  coin.GetFullName(shown);
  EXPECT_EQ(shown, coin.Coin->Format(true) + " (on Backpack)");
}

TEST_F(ItemCarriedTest, WeightTexts) {
  struct Case {
    int tenths;
    int quantity;
    const char* text;
    bool result;
  };
  // Weights are tenths of a pound times the quantity, and a quantity of 0 counts as one: 5 tenths
  // times 3 is 15 tenths, "1 1/2 lb.". A nonzero total below two pounds keeps the singular unit,
  // while 23 tenths gives "2 3/10 lbs.". Zero weight returns false but still writes "0 lbs.", and
  // 1e9 tenths times 1000 must not overflow.
  for (const Case& c : {Case{5, 1, "1/2 lb.", true}, Case{15, 1, "1 1/2 lb.", true}, Case{23, 1, "2 3/10 lbs.", true},
                        Case{10, 1, "1 lb.", true}, Case{20, 1, "2 lbs.", true}, Case{5, 3, "1 1/2 lb.", true},
                        Case{5, 0, "1/2 lb.", true}, Case{0, 1, "0 lbs.", false},
                        Case{1000000000, 1000, "100000000000 lbs.", true}}) {
    gConfigData->Objects[kBackpack].Weight = c.tenths;
    ItemCarried item(Obj(kBackpack));
    item.Quantity = c.quantity;
    std::string text;
    EXPECT_EQ(item.GetWeightText(text, kMediumSize, 0), c.result) << c.tenths << " x" << c.quantity;
    EXPECT_EQ(text, c.text) << c.tenths << " x" << c.quantity;
  }
  // Parts of a pound that are no whole tenth read as the fraction they are:
  // a 1 lb. item of a third-weight material, a 1/2 lb. one of quarter weight.
  for (const Case& c : {Case{10, 1, "1/3 lb.", true}, Case{10, 2, "2/3 lb.", true}, Case{5, 1, "1/8 lb.", true},
                        Case{25, 1, "5/8 lb.", true}, Case{50, 1, "1 1/4 lb.", true}, Case{50, 3, "3 3/4 lbs.", true}}) {
    gConfigData->Objects[kBackpack].Weight = c.tenths;
    ItemCarried item(Obj(kBackpack));
    item.Quantity = c.quantity;
    std::string text;
    const int code = c.tenths == 10 ? 2 : 1;  // a third, else a quarter
    EXPECT_EQ(item.GetWeightText(text, kMediumSize, code), c.result) << c.tenths << " x" << c.quantity;
    EXPECT_EQ(text, c.text) << c.tenths << " x" << c.quantity;
  }
  std::string text;
  // An item with no object writes "--" and returns false.
  EXPECT_FALSE(ItemCarried().GetWeightText(text, kMediumSize, 0));
  EXPECT_EQ(text, "--");
}

TEST_F(ItemCarriedTest, Costs) {
  ItemCarried sword(Obj(kLongsword));
  // The cost is the object's cost times the quantity, and masterwork adds 30000 per item, so two
  // masterwork longswords cost 2 x 31500.
  EXPECT_EQ(sword.ComputeCost(), 1500);
  std::string text = "old";
  EXPECT_EQ(sword.GetCostText(text), 1);
  EXPECT_EQ(text, "15 GP");

  sword.SetMasterwork(true);
  sword.SetQuantity(2);
  EXPECT_EQ(sword.ComputeCost(), 2 * (1500 + 30000));

  ItemCarried bow(Obj(kBow));
  bow.SetMasterwork(true);
  bow.SetMighty(2);
  bow.MagicItem = Magic("Composite Longbow", kBow, 1);
  bow.MagicItem->cost = 7;
  // The bow's cost adds its base cost, masterwork, 2 x 10000 for Mighty +2 and the magic item's
  // own cost. ComputeCost also stores this sum in Cost.
  EXPECT_EQ(bow.ComputeCost(), 10000 + 30000 + 2 * 10000 + 7);
  EXPECT_EQ(bow.Cost, 60007);

  ItemCarried coin;
  coin.Coin = RGCoin(5, "Gold Piece", 100);
  coin.SetQuantity(5);
  EXPECT_EQ(coin.ComputeCost(), 500);  // the quantity is the coin count, not a multiplier

  ItemCarried free;
  EXPECT_EQ(free.ComputeCost(), 0);
  text = "old";
  // With no cost, GetCostText returns 0 and leaves its text as it was.
  EXPECT_EQ(free.GetCostText(text), 0);
  EXPECT_EQ(text, "old");

  ItemCarried many(Obj(kLongsword));
  // A product past INT_MAX is held at INT_MAX, and a quantity of 0 is priced as a single item.
  many.Quantity = INT_MAX;
  EXPECT_EQ(many.ComputeCost(), INT_MAX);
  many.Quantity = 0;
  EXPECT_EQ(many.ComputeCost(), 1500);
}

TEST_F(ItemCarriedTest, EquipStates) {
  ItemsCarried items;
  for (int object : {kChainShirt, kOutfit, kChainShirt, kLongsword, kBackpack}) items.AddObjectByIndex(object, false);
  // Clothing asked to be worn as armour goes into the worn-clothing state instead, so it does not
  // take the armour's place.
  EXPECT_EQ(items.SetEquipState(0, kEquipWornArmor), 5);
  EXPECT_EQ(items.SetEquipState(1, kEquipWornArmor), 5);
  EXPECT_EQ(items[1].EquipState, kEquipWornClothing);  // clothing is worn as clothing
  EXPECT_EQ(items[0].EquipState, kEquipWornArmor);     // and leaves the armour on

  items.SetEquipState(2, kEquipWornArmor);  // a second armour: the first comes off
  EXPECT_EQ(items[0].EquipState, kEquipNone);
  EXPECT_EQ(items.FindByEquipState(kEquipWornArmor), 2);

  items.SetEquipState(3, kEquipMainHand);
  items.SetEquipState(4, kEquipMainHand);  // other states may be shared
  EXPECT_EQ(items[3].EquipState, kEquipMainHand);
  EXPECT_EQ(items[4].EquipState, kEquipMainHand);
  EXPECT_EQ(items.FindByEquipState(kEquipShield), -1);

  items.SetEquipState(9, kEquipWornArmor);  // no such item: nothing changes
  EXPECT_EQ(items[2].EquipState, kEquipWornArmor);
}

TEST_F(ItemCarriedTest, ItemWithCoinAffectsAndMagicItemRoundTrips) {
  gConfigData->Objects[kLongsword].Affects.Add(ItemAffect(37, "Longsword", 1));
  ItemsCarried items;
  ItemCarried sword(Obj(kLongsword));
  sword.SetEnhancement(2);
  sword.MagicItem->AddSpecial("Flaming");
  sword.MagicItem->affects.Add(ItemAffect(44, "Flames"));
  sword.Coin = *gConfigData->Coins.FindByName("Gold Piece");
  sword.SetQuantity(3);
  sword.Free = true;
  sword.Size = 5;
  sword.EquipState = kEquipMainHand;
  sword.SetMaterialByName("Mithral");
  sword.ComputeCost();
  items.Add(sword, false);
  ItemCarried scabbard(Obj(kBackpack));
  scabbard.AttachedTo = "(3 x)+2 Longsword(Flaming)";
  scabbard.Quantity = 0;
  items.Add(scabbard, false);

  std::string text = Written(items);
  // Each item's first line starts with 1 for the tagged form and carries the magic flag third;
  // tagged parts such as "<free>" and "<cost>" follow it.
  EXPECT_EQ(text.rfind("<items carried>\n2\n1 1 1\n<free>\n<cost>\n", 0), 0u) << text;
  ItemsCarried back = ReadBack(text);
  ASSERT_EQ(back.Count(), 2);
  const ItemCarried& item = back[0];
  EXPECT_EQ(item.Object.get(), Obj(kLongsword));
  EXPECT_TRUE(item.Free);
  EXPECT_EQ(item.Cost, sword.Cost);
  EXPECT_EQ(item.Size, 5);
  EXPECT_EQ(item.Quantity, 3);
  EXPECT_EQ(item.EquipState, kEquipMainHand);
  ASSERT_TRUE(item.Coin && item.MagicItem);
  EXPECT_EQ(item.Coin->Count, 3);
  EXPECT_EQ(item.Coin->GetName(), "Gold Piece");
  EXPECT_EQ(item.MagicItem->bonus, 2);
  EXPECT_EQ(item.MagicItem->specials, sword.MagicItem->specials);
  EXPECT_EQ(Kinds(item.MagicItem->affects), Kinds(sword.MagicItem->affects));
  EXPECT_EQ(Kinds(item.Affects), Kinds(sword.Affects));
  EXPECT_TRUE(item.IsMasterwork());
  // The material is not part of the section.
  EXPECT_EQ(item.Material.Name, "None");

  EXPECT_EQ(back[1].AttachedTo, "(3 x)+2 Longsword(Flaming)");
  EXPECT_EQ(back[1].Quantity, 1);  // a quantity of 0 is not written and reads back as 1
  // The rewrite differs from the original only by the scabbard's quantity line, now 1, placed
  // before its "<attached>" tag.
  EXPECT_EQ(Written(back), text.replace(text.find("<attached>"), 0, "<quantity>\n1\n"));
}

TEST_F(ItemCarriedTest, OldFormItemIsRewrittenTagged) {
  // Old form: a first number of 0 marks an untagged item, which is followed directly by its object
  // name; "No Item" names no object.
  ItemsCarried items = ReadBack("<items carried>\n2\n0 1\nLongsword\n0 0\nNo Item\n");
  ASSERT_EQ(items.Count(), 2);
  EXPECT_FALSE(items[0].Tagged);
  EXPECT_EQ(items[0].Object.get(), Obj(kLongsword));
  EXPECT_EQ(items[0].EquipState, kEquipMainHand);
  EXPECT_FALSE(items[1].Object);
  // Written in the tagged form, with the price the old form did not keep.
  EXPECT_EQ(Written(items),
            "<items carried>\n2\n"
            "1 1 0\n<cost>\n1500\n<quantity>\n1\n<Item Name>\nLongsword\n"
            "1 0 0\n<quantity>\n1\n<Item Name>\nNo Item\n");
}

// The feat that gave an item follows the numbers of the item's first line
// (after its head number, which a given item always writes), where an earlier
// reader, which takes the magic flag from the third number, passes over it; a
// line without it names no giver.
TEST_F(ItemCarriedTest, TheFeatThatGaveAnItemFollowsItsNumbers) {
  ItemsCarried items;
  ItemCarried claw(Obj(kClaw));
  claw.Free = true;
  claw.GivenBy = "Red Half-Dragon";
  items.Add(claw, false);
  ItemCarried sword(Obj(kLongsword));
  sword.SetEnhancement(1);
  sword.GivenBy = "3rd Oath";
  items.Add(sword, false);
  items.Add(ItemCarried(Obj(kBackpack)), false);
  const std::string text = Written(items);
  EXPECT_NE(text.find("\n1 0 0 0 Red Half-Dragon\n<free>\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n1 0 1 0 3rd Oath\n"), std::string::npos) << text;
  const ItemsCarried back = ReadBack(text);
  ASSERT_EQ(back.Count(), 3);
  EXPECT_EQ(back[0].GivenBy, "Red Half-Dragon");
  EXPECT_EQ(back[1].GivenBy, "3rd Oath");
  EXPECT_TRUE(back[1].MagicItem.has_value());
  EXPECT_TRUE(back[2].GivenBy.empty());
}

TEST_F(ItemCarriedTest, EachHeadOfADoubleWeaponReloadsAsItself) {
  // Both heads share one name: the item's first line says which head it is,
  // after the numbers older readers take.
  ItemsCarried items;
  items.AddObjectByIndex(kStaff, true);
  const std::string text = Written(items);
  EXPECT_NE(text.find("1 0 0 0\n<quantity>\n1\n<Item Name>\nQuarterstaff\n"), std::string::npos) << text;
  EXPECT_NE(text.find("1 0 0 1\n<quantity>\n1\n<Item Name>\nQuarterstaff\n"), std::string::npos) << text;
  const ItemsCarried back = ReadBack(text);
  ASSERT_EQ(back.Count(), 2);
  EXPECT_EQ(back[0].Object.Position(), kStaff);
  EXPECT_EQ(back[1].Object.Position(), kStaffAlt);
  // A second head alone, from a file that did not say: nothing tells it from a whole weapon.
  EXPECT_EQ(ReadBack("<items carried>\n1\n1 0 0\n<Item Name>\nQuarterstaff\n")[0].Object.Position(), kStaff);
}

TEST_F(ItemCarriedTest, HugeCountEndsAtTheEndOfTheData) {
  // A reader that walked the whole count would not end: the run stops it.
  ItemsCarried items = ReadBack("<items carried>\n2000000000\n1 0 0\n<Item Name>\nLongsword\n");
  EXPECT_EQ(items.Count(), 1);

  platform::TaggedReader in("<items carried>\n2000000000\n1 0 0\n<Item Name>\nBackpack\n<skills picked>\n0\n");
  in.ReadLine();
  ItemsCarried followed;
  followed.Read(in);
  EXPECT_EQ(followed.Count(), 1);
  // Reading stops at the next section's tag and leaves that tag for the caller.
  EXPECT_EQ(in.ReadLine(), "<skills picked>");

  // A count with no items after it reads nothing, and a negative count reads none of the items
  // that follow.
  EXPECT_EQ(ReadBack("<items carried>\n2000000000\n").Count(), 0);
  EXPECT_EQ(ReadBack("<items carried>\n-5\n1 0 0\n<Item Name>\nBackpack\n").Count(), 0);
}

TEST_F(ItemCarriedTest, AttachmentsAreResolvedAgainstTheList) {
  ItemsCarried items;
  items.AddObjectByIndex(kLongsword, false);
  ItemCarried sight(Obj(kBackpack));
  sight.Affects.Add(ItemAffect(91, "None", 1));
  sight.Affects.Add(ItemAffect(92, "None", 1));
  sight.Affects.Add(ItemAffect(37, "Strength", 1));
  sight.AttachedTo = "longsword";
  items.Add(sight, false);
  ItemCarried lost(Obj(kBackpack));
  lost.Affects.Add(ItemAffect(43, "Dagger", 1));
  lost.AttachedTo = "Dagger";
  items.Add(lost, false);

  // The mount is found by display name regardless of case; "Dagger" matches no carried item.
  EXPECT_TRUE(items[1].IsAttachmentPresent(items.Items));
  EXPECT_FALSE(items[2].IsAttachmentPresent(items.Items));
  // Resolving retargets the sight's "None" affects to the mount's own display name and leaves its
  // Strength affect alone. AttachedTo keeps the spelling it was given. The lost item's mount and
  // affect target both become "None".
  EXPECT_EQ(items.ResolveAttachments(), 3);
  EXPECT_EQ(items[1].AttachedTo, "longsword");
  EXPECT_EQ(items[1].Affects[0].Name, "Longsword");
  EXPECT_EQ(items[1].Affects[1].Name, "Longsword");
  EXPECT_EQ(items[1].Affects[2].Name, "Strength");
  EXPECT_EQ(items[2].AttachedTo, "None");  // its mount no longer exists
  EXPECT_EQ(items[2].Affects[0].Name, "None");

  std::string full;
  items[1].GetFullName(full);
  EXPECT_EQ(full, "Backpack (on longsword)");

  // An item cannot be mounted on itself.
  items[0].AttachedTo = "Longsword";
  EXPECT_FALSE(items[0].ResolveAttachment(items.Items));
  EXPECT_EQ(items[0].AttachedTo, "None");
  // Over the whole list too, the first item of a name is the mount: the first
  // "Backpack" named as its own mount loses it, the second keeps the first.
  items[1].AttachedTo = "BACKPACK";
  items[2].AttachedTo = "backpack";
  items.ResolveAttachments();
  EXPECT_EQ(items[1].AttachedTo, "None");
  EXPECT_EQ(items[2].AttachedTo, "backpack");

  RGStrings targets;
  EXPECT_TRUE(items.GetAttachTargets(targets, 1));
  // "Backpack" names the item at the position itself first, so it is not offered.
  EXPECT_EQ(targets, (RGStrings{"Longsword"}));
  targets.Clear();
  // A position past the end of the list offers nothing and returns false.
  EXPECT_FALSE(items.GetAttachTargets(targets, 3));
}

TEST_F(ItemCarriedTest, MasterworkAndMighty) {
  ItemCarried sword(Obj(kLongsword));
  sword.SetMasterwork(true);
  // Setting masterwork twice leaves a single "Masterwork" affect.
  sword.SetMasterwork(true);
  EXPECT_EQ(sword.Affects.Count(), 1);
  EXPECT_EQ(sword.Affects[0].Name, "Masterwork");
  EXPECT_TRUE(sword.IsMasterwork());
  sword.SetMasterwork(false);
  EXPECT_FALSE(sword.IsMasterwork());

  // A rating on a weapon that is not a composite bow removes the Mighty affect.
  sword.Affects.Add(ItemAffect(kAffectMighty, "Mighty", 3));
  sword.SetMighty(2);
  EXPECT_EQ(sword.Affects.IndexOfType(kAffectMighty), -1);
  EXPECT_EQ(sword.GetMighty(), 0);

  ItemCarried bow(Obj(kBow));
  bow.SetMighty(2);
  bow.SetMighty(5);  // an existing rating keeps its value
  EXPECT_EQ(bow.GetMighty(), 2);
  // A rating of 0 removes the Mighty affect and leaves the bow with no affects.
  bow.SetMighty(0);
  EXPECT_EQ(bow.GetMighty(), 0);
  EXPECT_EQ(bow.Affects.Count(), 0);
}

TEST_F(ItemCarriedTest, Enhancement) {
  ItemCarried sword(Obj(kLongsword));
  // SetEnhancement creates a magic item named after the object, and that also makes the item count
  // as masterwork.
  sword.SetEnhancement(1);
  ASSERT_TRUE(sword.MagicItem);
  EXPECT_EQ(sword.MagicItem->name, "Longsword");
  EXPECT_EQ(sword.MagicItem->kind, kMagicCommonMelee);
  EXPECT_EQ(sword.MagicItem->objectName, "Longsword");
  EXPECT_EQ(sword.MagicItem->cost, 200000 + 1500 + 30000);  // a weapon's masterwork part is 300 gp
  EXPECT_TRUE(sword.IsMasterwork());
  EXPECT_EQ(sword.GetEnhancement(), 1);
  EXPECT_EQ(sword.GetDisplayName(), "+1 Longsword");

  sword.SetEnhancement(3);
  EXPECT_EQ(sword.GetEnhancement(), 3);
  // A bonus of 0 drops the magic item altogether.
  sword.SetEnhancement(0);
  EXPECT_FALSE(sword.MagicItem);
  EXPECT_EQ(sword.GetEnhancement(), 0);

  struct Case {
    int object;
    int kind;
  };
  // The magic kind follows the object: armour, shield, or ranged for a weapon flagged ranged-only.
  for (const Case& c : {Case{kChainShirt, kMagicArmor}, Case{kBuckler, kMagicShield},
                        Case{kCrossbow, kMagicCommonRanged}}) {
    ItemCarried item(Obj(c.object));
    item.SetEnhancement(2);
    ASSERT_TRUE(item.MagicItem);
    EXPECT_EQ(item.MagicItem->kind, c.kind);
    EXPECT_EQ(item.GetEnhancement(), 2);
  }
  // Gear and clothing cannot be enhanced: they get no magic item and no masterwork.
  for (int object : {kBackpack, kOutfit}) {
    ItemCarried item(Obj(object));
    item.SetEnhancement(2);
    EXPECT_FALSE(item.MagicItem);
    EXPECT_FALSE(item.IsMasterwork());
  }
}

TEST_F(ItemCarriedTest, MagicItemBringsItsBaseObject) {
  RGMagicItem magic = Magic("Composite Longbow", kBow, 1);
  magic.affects.Add(ItemAffect(kAffectMighty, "Mighty", 3));
  ItemsCarried items;
  // AddMagicItem looks up the magic item's object, marks the item masterwork and takes the Mighty
  // rating from the magic item's affects.
  items.AddMagicItem(magic);
  ASSERT_EQ(items.Count(), 1);
  const ItemCarried& item = items[0];
  EXPECT_EQ(item.Object.get(), Obj(kBow));
  EXPECT_TRUE(item.IsMasterwork());
  EXPECT_EQ(item.GetMighty(), 3);
  EXPECT_EQ(item.GetDisplayName(), "+1 Composite Longbow (Mighty +3)");

  // A magic item with no object, such as a ring, is carried without one.
  items.AddMagicItem(RGMagicItem("Ring of Protection"));
  EXPECT_FALSE(items[1].Object);
  EXPECT_EQ(items[1].GetDisplayName(), "Ring of Protection");
}

TEST_F(ItemCarriedTest, CopiesOwnTheirPartsAndTakeAffectsOnlyWithAnObject) {
  ItemCarried sword(Obj(kLongsword));
  sword.SetEnhancement(1);
  sword.Coin = RGCoin(1, "Gold Piece", 100);
  // The copy gets its own magic item, coin and affects, so changing them leaves the original as it
  // was.
  ItemCarried copy = sword;
  copy.MagicItem->bonus = 4;
  copy.Coin->Count = 9;
  copy.Affects.Clear();
  EXPECT_EQ(sword.MagicItem->bonus, 1);
  EXPECT_EQ(sword.Coin->Count, 1);
  EXPECT_TRUE(sword.IsMasterwork());

  ItemCarried bare;
  bare.Affects.Add(ItemAffect(37, "Strength", 1));
  // An item without an object drops its affects when it is copied.
  ItemCarried bareCopy(bare);
  EXPECT_TRUE(bareCopy.Affects.Empty());
}

TEST_F(ItemCarriedTest, AddingItems) {
  ItemsCarried items;
  // With the second argument true, a double weapon brings its second head right after it, so one
  // Add makes two items.
  items.Add(ItemCarried(Obj(kStaff)), true);
  ASSERT_EQ(items.Count(), 2);
  EXPECT_EQ(items[1].GetDisplayName(), "Quarterstaff(Alt.)");
  items.Add(ItemCarried(Obj(kLongsword)), true);  // not a double weapon: no twin
  EXPECT_EQ(items.Count(), 3);

  // The name matches regardless of case. The first flag adds the second head, and the remaining
  // arguments set free, size and quantity.
  EXPECT_TRUE(items.AddObjectByName("quarterstaff", true, true, 3, 2));
  ASSERT_EQ(items.Count(), 5);
  EXPECT_TRUE(items[3].Free);
  EXPECT_EQ(items[3].Size, 3);
  EXPECT_EQ(items[3].Quantity, 2);
  // The other head is given as the weapon is, and made for the same wielder.
  EXPECT_TRUE(items[4].Free);
  EXPECT_EQ(items[4].Size, 3);
  // A name the rules lack adds nothing, and says so.
  EXPECT_FALSE(items.AddObjectByName("", true, false, 4, 1));
  EXPECT_FALSE(items.AddObjectByName("Greataxe", true, false, 4, 1));
  // An index past the object list adds nothing.
  items.AddObjectByIndex(99, true);
  EXPECT_EQ(items.Count(), 5);

  // Given the second head, AddObjectSized adds it at size 6 and puts the whole quarterstaff after
  // it.
  items.AddObjectSized(*Obj(kStaffAlt), true, 6);
  ASSERT_EQ(items.Count(), 7);
  EXPECT_EQ(items[5].Size, 6);
  EXPECT_EQ(items[6].Object.Position(), kStaff);
}

TEST_F(ItemCarriedTest, NaturalAttacksComeFromAffects) {
  FakePickCharacter character;
  character.Size = 5;
  // Affects are keyed by target name and type. Each added natural weapon takes the character's
  // size.
  character.Affects[{"Claw", 104}] = 1;
  character.Affects[{"Longsword", 106}] = 1;  // not a natural weapon
  ItemsCarried items;
  EXPECT_EQ(items.AddNaturalAttacks(character), gConfigData->ObjectCount());
  ASSERT_EQ(items.Count(), 1);
  EXPECT_EQ(items[0].Object.Position(), kClaw);
  EXPECT_EQ(items[0].Size, 5);

  character.Affects[{"Bite", 106}] = 2;
  items.AddNaturalAttacks(character);
  ASSERT_EQ(items.Count(), 2);  // the claw is carried already
  EXPECT_EQ(items[1].Object.Position(), kBite);
}

TEST_F(ItemCarriedTest, ListLookups) {
  ItemsCarried items;
  items.AddObjectByIndex(kChainShirt, false);
  items.AddObjectByIndex(kLongsword, false);
  ItemCarried coin;
  coin.Coin = RGCoin(2, "Silver Piece", 10);
  items.Add(coin, false);
  items.AddObjectByIndex(kBow, false);
  items.Add(coin, false);

  // Counting starts at 0, so the second weapon is the bow at position 3.
  EXPECT_EQ(items.FindNthOfKind(0, kObjectWeapon), 1);
  EXPECT_EQ(items.FindNthOfKind(1, kObjectWeapon), 3);
  EXPECT_EQ(items.FindNthOfKind(2, kObjectWeapon), -1);
  // The second coin item is at position 4.
  EXPECT_EQ(items.FindNthCoin(1), 4);
  EXPECT_EQ(items.FindNthCoin(2), -1);
  EXPECT_EQ(items.FindByDisplayName("composite LONGBOW"), 3);
  // A coin item matches the display name "coin", yet HasObject does not find "Coin".
  EXPECT_EQ(items.FindByDisplayName("coin"), 2);
  EXPECT_EQ(items.FindByDisplayName("Dagger"), -1);
  EXPECT_TRUE(items.HasObject("chain shirt"));
  EXPECT_FALSE(items.HasObject("Coin"));

  gConfigData->Objects[kChainShirt].Values[kArmorCheck] = -2;
  EXPECT_EQ(items.GetObjectValue(0, kArmorCheck), -2);
  // GetObjectValue returns 0 for an item without an object, for a value index beyond the object's
  // values and for an item index past the list.
  EXPECT_EQ(items.GetObjectValue(2, kArmorCheck), 0);
  EXPECT_EQ(items.GetObjectValue(0, 20), 0);
  EXPECT_EQ(items.GetObjectValue(7, 0), 0);
  EXPECT_EQ(items[1].GetObjectIndex(false), kLongsword);
  EXPECT_EQ(items[1].GetObjectIndex(true), -1);
  EXPECT_EQ(items[2].GetObjectIndex(false), -1);
}

TEST_F(ItemCarriedTest, QuantityMaterialAndSize) {
  ItemCarried coin;
  coin.Coin = RGCoin(1, "Gold Piece", 100);
  // On a coin item the quantity is mirrored in the coin's Count.
  coin.SetQuantity(4);
  EXPECT_EQ(coin.Coin->Count, 4);
  coin.IncreaseQuantity();
  EXPECT_EQ(coin.Coin->Count, 5);
  coin.SetQuantity(1);
  // Decreasing stops at 1.
  coin.DecreaseQuantity();
  EXPECT_EQ(coin.Quantity, 1);
  EXPECT_EQ(coin.Coin->Count, 1);

  ItemCarried sword(Obj(kLongsword));
  EXPECT_FALSE(sword.HasMaterial());
  // Materials are found regardless of case, and the call then returns 1. An unknown name clears
  // the material to "None" and returns 0.
  EXPECT_EQ(sword.SetMaterialByName("MITHRAL"), 1);
  EXPECT_TRUE(sword.HasMaterial());
  EXPECT_EQ(sword.Material.Affects.Count(), 1);
  EXPECT_EQ(sword.SetMaterialByName("Adamantine"), 0);
  EXPECT_EQ(sword.Material.Name, "None");
  EXPECT_FALSE(sword.HasMaterial());

  // SetSizeByName returns the size code it set. An unknown size returns -1 and leaves Size as it
  // was.
  EXPECT_EQ(sword.SetSizeByName("Large"), 5);
  EXPECT_EQ(sword.Size, 5);
  EXPECT_EQ(sword.SetSizeByName("Enormous"), -1);
  EXPECT_EQ(sword.Size, 5);
}

TEST_F(ItemCarriedTest, ObjectsStayFoundWhenTheObjectListGrows) {
  ItemCarried sword(Obj(kLongsword));
  // Pushing 100 objects can move the vector's storage, and the item must still reach its Longsword
  // afterwards.
  for (int i = 0; i < 100; ++i) gConfigData->Objects.push_back(Object("Dagger", kObjectWeapon, 200, 10));
  ASSERT_TRUE(sword.Object);
  EXPECT_EQ(sword.Object->Name, "Longsword");

  Obj_Data outside("Sling");
  EXPECT_FALSE(ItemCarried(&outside).Object);  // only the configuration's objects are held
}
