// Every specific weapon, armor and shield of the shipped tables, picked from the
// gear page's Magic list and bought, is the item the SRD describes at the SRD's
// price, and saved in either form it comes back the same.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "character/affect_types.h"
#include "character/character.h"
#include "character/gear_trade.h"
#include "generators/magic_items.h"
#include "generators/magic_tables.h"
#include "rules/config_data.h"
#include "rules/object_data.h"
#include "tests/xmldata/shipped_character_files_fixture.h"
#include "xmldata/load_report.h"

namespace {

constexpr int kGold = 100;
constexpr int kNoLimit = 99;  // a shield's maximum Dexterity bonus: none

// An item of the SRD's specific weapons, armor and shields tables (Medium):
// price in gp, enhancement bonus, masterwork, weight in twentieths of a pound
// (a sleep arrow is one of the twenty 3-lb. arrows), and for armor and shields
// the maximum Dexterity bonus, the armor check penalty (masterwork counted),
// the arcane spell failure, the armor type (0 light, 1 medium, 2 heavy, 3
// shield) and a Medium human's speed of 30 ft. in it.
struct Specific {
  const char* name;
  int gold;
  int bonus;
  bool masterwork;
  int weight;
  int maxDex = 0, check = 0, spellFailure = 0, type = -1, speed = 0;
  int mighty = 0;  // a composite bow's Mighty rating, shown after its name
};

Specific Weapon(const char* name, int gold, int bonus, bool masterwork, int pounds20) {
  return {name, gold, bonus, masterwork, pounds20};
}
// The SRD's oathbow is a +2 composite longbow (+2 Str bonus).
Specific MightyWeapon(const char* name, int gold, int bonus, int pounds20, int rating) {
  Specific made{name, gold, bonus, true, pounds20};
  made.mighty = rating;
  return made;
}
Specific Armor(const char* name, int gold, int bonus, int pounds20, int maxDex, int check, int failure, int type) {
  return {name, gold, bonus, true, pounds20, maxDex, check, failure, type, type == 0 ? 30 : 20};
}
Specific Shield(const char* name, int gold, int bonus, int pounds20, int check, int failure) {
  return {name, gold, bonus, true, pounds20, kNoLimit, check, failure, 3, 30};
}

// Weights: dagger 1 lb., longsword 4, javelin 2, battleaxe 6, trident 4,
// two-bladed sword 10, short sword 2, composite longbow 3, heavy mace 8,
// greataxe 12, scimitar 4, rapier 2, greatsword 8, warhammer 5;
// twenty arrows 3 lb., ten bolts 1 lb.
const std::vector<Specific> kWeapons = {
    Weapon("Sleep Arrow", 132, 1, true, 3),
    Weapon("Screaming Bolt", 267, 2, true, 2),
    Weapon("Masterwork Silver Dagger", 322, 0, true, 20),
    Weapon("Masterwork Cold Iron Longsword", 330, 0, true, 80),
    Weapon("Javelin of Lightning", 1500, 0, false, 40),
    Weapon("Slaying Arrow", 2282, 1, true, 3),
    Weapon("Adamantine Dagger", 3002, 0, true, 20),
    Weapon("Adamantine Battleaxe", 3010, 0, true, 120),
    Weapon("Greater Slaying Arrow", 4057, 1, true, 3),
    Weapon("Shatterspike", 4315, 1, true, 80),
    Weapon("Dagger of Venom", 8302, 1, true, 20),
    Weapon("Trident of Warning", 10115, 2, true, 80),
    Weapon("Assassin's Dagger", 10302, 2, true, 20),
    Weapon("Shifter's Sorrow", 12780, 1, true, 200),
    Weapon("Trident of Fish Command", 18650, 1, true, 80),
    Weapon("Flame Tongue", 20715, 1, true, 80),
    Weapon("Luck Blade (0 Wishes)", 22060, 2, true, 40),
    Weapon("Sword of Subtlety", 22310, 1, true, 40),
    Weapon("Sword of the Planes", 22315, 1, true, 80),
    Weapon("Nine Lives Stealer", 23057, 2, true, 80),
    MightyWeapon("Oathbow", 25600, 2, 60, 2),
    Weapon("Sword of Life Stealing", 25715, 2, true, 80),
    Weapon("Mace of Terror", 38552, 2, true, 160),
    Weapon("Life-Drinker", 40320, 1, true, 240),
    Weapon("Sylvan Scimitar", 47315, 3, true, 80),
    Weapon("Rapier of Puncturing", 50320, 2, true, 40),
    // A sun blade weighs what the short sword it is wielded as weighs.
    Weapon("Sun Blade", 50335, 2, true, 40),
    Weapon("Frost Brand", 54475, 3, true, 160),
    Weapon("Dwarven Thrower", 60312, 2, true, 100),
    Weapon("Luck Blade (1 Wish)", 62360, 2, true, 40),
    Weapon("Mace of Smiting", 75312, 3, true, 160),
    Weapon("Luck Blade (2 Wishes)", 102660, 2, true, 40),
    Weapon("Holy Avenger", 120630, 2, true, 80),
    Weapon("Luck Blade (3 Wishes)", 142960, 2, true, 40),
};

// Chain shirt +6 Dex as mithral, 0 check, 10%, 10 lb.; elven chain light, +4,
// -2, 20%, 20 lb.; celestial armor light, +8, -2, 15%, 20 lb.; mithral full
// plate medium, +3, -3, 25%, 25 lb.; rhino hide -1; the rest as their armor,
// masterwork: hide +4/-3/20%, breastplate +3/-4/25%, banded mail and full plate
// +1/-6/35%.
const std::vector<Specific> kArmor = {
    Armor("Mithral Shirt", 1100, 0, 200, 6, 0, 10, 0),
    Armor("Dragonhide Plate", 3300, 0, 1000, 1, 5, 35, 2),
    Armor("Elven Chain", 4150, 0, 400, 4, 2, 20, 0),
    Armor("Rhino Hide", 5165, 2, 500, 4, 1, 20, 1),
    Armor("Adamantine Breastplate", 10200, 0, 600, 3, 3, 25, 1),
    Armor("Dwarven Plate", 16500, 0, 1000, 1, 5, 35, 2),
    Armor("Banded Mail of Luck", 18900, 3, 700, 1, 5, 35, 2),
    Armor("Celestial Armor", 22400, 3, 400, 8, 2, 15, 0),
    Armor("Plate Armor of the Deep", 24650, 1, 1000, 1, 5, 35, 2),
    Armor("Breastplate of Command", 25400, 2, 600, 3, 3, 25, 1),
    Armor("Mithral Full Plate of Speed", 26500, 1, 500, 3, 3, 25, 1),
    Armor("Demon Armor", 52260, 4, 1000, 1, 5, 35, 2),
};

// Buckler 5 lb., -1, 5%; light wooden shield 5 lb., -1, 5%; heavy wooden 10 lb.
// and heavy steel 15 lb., -2, 15%; darkwood weighs half and checks 2 less,
// mithral weighs half, checks 3 less and fails 10% less.
const std::vector<Specific> kShields = {
    Shield("Darkwood Buckler", 205, 0, 50, 0, 5),
    Shield("Darkwood Shield", 257, 0, 100, 0, 15),
    Shield("Mithral Heavy Shield", 1020, 0, 150, 0, 5),
    Shield("Caster's Shield", 3153, 1, 100, 0, 5),
    Shield("Spined Shield", 5580, 1, 300, 1, 15),
    Shield("Lion's Shield", 9170, 2, 300, 1, 15),
    Shield("Winged Shield", 17257, 3, 200, 1, 15),
    Shield("Absorbing Shield", 50170, 1, 300, 1, 15),
};

class SpecificArmsFilesTest : public ShippedCharacterFilesTest {
 protected:
  // What a player sees of the carried item at the position.
  struct Seen {
    std::string name;
    int price = 0, bonus = 0;
    bool masterwork = false;
    long long weight = 0;
    int maxDex = 0, check = 0, spellFailure = 0, type = -1, speed = 0;
    bool operator==(const Seen&) const = default;
    friend void PrintTo(const Seen& s, std::ostream* os) {
      *os << s.name << ", " << s.price << " cp, +" << s.bonus << (s.masterwork ? " masterwork, " : ", ") << s.weight
          << " lb./120";
    }
  };
  static Seen See(character& c, int position) {
    const ItemCarried& item = c.ItemsCarried[static_cast<std::size_t>(position)];
    Seen seen{item.GetDisplayName(), c.GetItemPrice(position), item.MagicItem ? item.MagicItem->bonus : -1,
              item.IsMasterwork(), item.FineWeight(c.GetSize(), c.GetItemAffect(item, kAffectMaterialWeightMult))};
    if (item.Object && (item.Object->Kind == kObjectArmor || item.Object->Kind == kObjectShield)) {
      seen.maxDex = item.ObjectValue(kArmorMaxDex);
      seen.check = item.ArmorCheckPenalty();
      seen.spellFailure = item.ObjectValue(kArmorSpellFailure);
      seen.type = item.Object->Kind == kObjectShield ? 3 : item.ObjectValue(kArmorClass);
      seen.speed = c.GetSpeedInArmor(position);
    }
    return seen;
  }

  struct Table {
    const char* name;
    int category, shield;  // the Magic list's category and, for category 0, armor or shield
    const std::vector<Specific>& items;
  };
  static const std::vector<Table>& Tables() {
    static const std::vector<Table> tables = {{"Specific Weapons", 1, -1, kWeapons},
                                              {"Specific Armor", 0, 0, kArmor},
                                              {"Specific Shield", 0, 1, kShields}};
    return tables;
  }

  // Picks the entry from the gear page's Magic list as a player does ("All"
  // grades, the category, armor or shield, the entry) and buys it.
  bool Buy(character& c, const Table& table, const std::string& name) {
    const RGMagicSpecials* shipped = gConfigData->MagicTables.FindTable(table.name);
    const int entry = shipped ? shipped->IndexOfName(name) : -1;
    if (entry < 0) return false;
    ui.pickAnswers = {3, table.category};
    if (table.shield >= 0) ui.pickAnswers.push_back(table.shield);
    ui.pickAnswers.push_back(entry);
    RGMagicItem picked;
    return gConfigData->MagicTables.PickItem(picked) && gear::AddMagicItemPaid(c, picked, false);
  }

  // The entry's position in the shipped magic table of that name.
  static int At(const char* table, const char* name) {
    return gConfigData->MagicTables.FindTable(table)->IndexOfName(name);
  }

  // Saved in either form and read back, the character carries what was seen.
  void ExpectBackThroughEitherForm(character& c, const std::vector<Seen>& bought, const std::string& stem) {
    for (const bool document : {true, false}) {
      SCOPED_TRACE(document ? "document" : "text file");
      const std::string path = TempPath(stem + (document ? ".xml" : ".ch5")).string();
      ASSERT_TRUE(Save(c, document, path));
      character back("Read");
      Read(document, path, back);
      ASSERT_EQ(back.ItemsCarried.Count(), static_cast<int>(bought.size()));
      for (int i = 0; i < back.ItemsCarried.Count(); ++i)
        EXPECT_EQ(See(back, i), bought[static_cast<std::size_t>(i)]) << i;
    }
  }
};

TEST_F(SpecificArmsFilesTest, EveryShippedSpecificItemIsBoughtAsTheSrdGivesItAndComesBackSo) {
  character c = ShippedHuman("Fighter", 1, 10);
  constexpr int kPurse = 2000000 * kGold;
  c.Coins.SetValue(kPurse);
  long long paid = 0;
  std::vector<Seen> bought;
  for (const Table& table : Tables()) {
    const RGMagicSpecials* shipped = gConfigData->MagicTables.FindTable(table.name);
    ASSERT_NE(shipped, nullptr) << table.name;
    EXPECT_EQ(shipped->Entries.size(), table.items.size()) << table.name << ": the SRD rows hold every entry";
    for (const Specific& k : table.items) {
      SCOPED_TRACE(k.name);
      const int first = c.ItemsCarried.Count();
      ASSERT_TRUE(Buy(c, table, k.name));
      paid += static_cast<long long>(k.gold) * kGold;
      EXPECT_EQ(c.Coins.GetTotalValue(), kPurse - paid);
      // A double weapon's heads make one weapon: the whole price and weight, the bonus on each.
      Seen seen = See(c, first);
      for (int head = first + 1; head < c.ItemsCarried.Count(); ++head) {
        const Seen other = See(c, head);
        seen.price += other.price;
        seen.weight += other.weight;
        EXPECT_EQ(other.bonus, k.bonus);
      }
      EXPECT_EQ(seen.name, (k.bonus > 0 ? "+" + std::to_string(k.bonus) + " " + k.name : std::string(k.name)) +
                               (k.mighty > 0 ? " (Mighty +" + std::to_string(k.mighty) + ")" : ""));
      EXPECT_EQ(seen.price, k.gold * kGold);
      EXPECT_EQ(seen.bonus, k.bonus);
      EXPECT_EQ(seen.masterwork, k.masterwork);
      EXPECT_EQ(seen.weight, k.weight * 6LL) << "twentieths of a pound";
      EXPECT_EQ(seen.maxDex, k.maxDex);
      EXPECT_EQ(seen.check, k.check);
      EXPECT_EQ(seen.spellFailure, k.spellFailure);
      EXPECT_EQ(seen.type, k.type);
      EXPECT_EQ(seen.speed, k.speed);
      for (int at = first; at < c.ItemsCarried.Count(); ++at) bought.push_back(See(c, at));
    }
  }

  ExpectBackThroughEitherForm(c, bought, "specific");
}

// An earlier version, which knew no mark of a specific item, saved its magic as
// a plain magic item of its base object ("+1 Longsword" at the price of a +1):
// every specific item so saved, in either form, is known again by its table
// name at the read, with its price and weight, and the user is told.
TEST_F(SpecificArmsFilesTest, ASpecificItemWhoseMarkAnEarlierVersionDroppedIsKnownByItsName) {
  character c = ShippedHuman("Fighter", 1, 10);
  c.Coins.SetValue(2000000 * kGold);
  std::vector<Seen> bought;
  for (const Table& table : Tables())
    for (const Specific& k : table.items) ASSERT_TRUE(Buy(c, table, k.name)) << k.name;
  for (int at = 0; at < c.ItemsCarried.Count(); ++at) bought.push_back(See(c, at));
  for (const bool document : {true, false}) {
    SCOPED_TRACE(document ? "document" : "text file");
    const std::string path = TempPath(document ? "unmarked.xml" : "unmarked.ch5").string();
    ASSERT_TRUE(Save(c, document, path));
    // The mark: an attribute of the magic item, or the last number of its line.
    std::string text = ReadBytes(path);
    const std::regex mark = document ? std::regex(" Specific=\"Yes\"") : std::regex(R"((<magic item>\r?\n[^\r\n]*\r?\n-?\d+ -?\d+ -?\d+) 1(\r?\n))");
    const std::string unmarked = std::regex_replace(text, mark, document ? "" : "$1$2");
    ASSERT_NE(unmarked, text);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << unmarked;

    character back("Read");
    const LoadReport report;
    ReadFresh(document, path, back);
    ASSERT_EQ(back.ItemsCarried.Count(), static_cast<int>(bought.size()));
    for (int i = 0; i < back.ItemsCarried.Count(); ++i) EXPECT_EQ(See(back, i), bought[static_cast<std::size_t>(i)]) << i;
    const std::vector<ReadProblem> told = report.Problems();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].text.find("as specific items of the tables"), std::string::npos) << told[0].text;
  }
}

// Magic ammunition of the weapon tables, made by the guided choice (a dungeon's
// treasure) and bought, is the fifty pieces the rules price it for: the
// enhancement and 350 gp for the fifty with their masterwork part, weighing as
// fifty (arrows 3 lb. the 20, bolts 1 lb. the 10, bullets 5 lb. the 10). A
// second bundle costs and weighs as much again; saved in either form, it comes
// back the same.
TEST_F(SpecificArmsFilesTest, MagicAmmunitionOfTheTablesIsBoughtAsItsFiftyPieces) {
  struct Case {
    const char* entry;
    int bonus;
    int copper;
    int pounds20;  // weight of the fifty in twentieths of a pound
  } const cases[] = {
      // 2,000 + 350 gp; 50 x 3/20 lb. = 7 1/2 lb.
      {"Arrows (50)", 1, 235000, 150},
      // 50 x 1/10 lb. = 5 lb.
      {"Crossbow Bolts (50)", 1, 235000, 100},
      // 50 x 5/10 lb. = 25 lb.
      {"Sling Bullets (50)", 1, 235000, 500},
      // 2 x 2 x 2,000 + 350 gp.
      {"Arrows (50)", 2, 835000, 150},
      {"Crossbow Bolts (50)", 2, 835000, 100},
      {"Sling Bullets (50)", 2, 835000, 500},
  };
  character c = ShippedHuman("Fighter", 1, 10);
  constexpr int kPurse = 100000 * kGold;
  c.Coins.SetValue(kPurse);
  long long paid = 0;
  std::vector<Seen> bought;
  for (const Case& k : cases) {
    const std::string name = "+" + std::to_string(k.bonus) + " " + k.entry;
    SCOPED_TRACE(name);
    ui.pickAnswers = {3, At("Random Magic Item Generation", "Weapons"),
                      At("Weapons", ("Weapon +" + std::to_string(k.bonus)).c_str()),
                      At("Weapon Type Determination", "Common Ranged Weapon"), At("Common Ranged Weapons", k.entry)};
    RGMagicItem chosen;
    ASSERT_TRUE(gConfigData->MagicTables.ChooseItem(chosen));
    const int position = c.ItemsCarried.Count();
    ASSERT_TRUE(gear::AddMagicItemPaid(c, chosen, false));
    ASSERT_EQ(c.ItemsCarried.Count(), position + 1);
    paid += k.copper;
    EXPECT_EQ(c.Coins.GetTotalValue(), kPurse - paid);
    const Seen seen = See(c, position);
    EXPECT_EQ(seen.name, name);
    EXPECT_EQ(seen.price, k.copper);
    EXPECT_EQ(seen.bonus, k.bonus);
    EXPECT_TRUE(seen.masterwork);
    EXPECT_EQ(seen.weight, k.pounds20 * 6LL) << "twentieths of a pound";

    ASSERT_EQ(gear::ChangeQuantity(c, position, 1), gear::TradeResult::Done);
    paid += k.copper;
    EXPECT_EQ(c.GetItemPrice(position), 2 * k.copper);
    EXPECT_EQ(c.Coins.GetTotalValue(), kPurse - paid);
    std::string weight;
    const ItemCarried& two = c.ItemsCarried[static_cast<std::size_t>(position)];
    two.GetWeightText(weight, c.GetSize(), c.GetItemAffect(two, kAffectMaterialWeightMult));
    EXPECT_EQ(weight, PoundsText(k.pounds20 * 12LL)) << "two bundles";
    bought.push_back(See(c, position));
  }

  ExpectBackThroughEitherForm(c, bought, "ammunition");
}

// Earlier versions kept "+1 Arrows (50)" priced as twenty arrows: its magic held
// the table's 2,350 gp less twenty arrows and a masterwork part of 150 gp
// (2,199 gp), and the item cost 1 + 10 + 2,199 = 2,210 gp. Read again in either
// form, it is priced for its fifty pieces, 2,350 gp, and the user is told; an
// item priced right is left alone. They priced a +1 shuriken as a weapon too,
// 2,000 gp of magic over the masterwork shuriken's 6.2 gp: read again, its magic
// is 2,000 / 50 = 40 gp, 46.2 gp in all, told in the same word.
TEST_F(SpecificArmsFilesTest, MagicAmmunitionAnEarlierVersionPricedOtherwiseIsPricedAgainWithAWord) {
  for (const bool document : {true, false}) {
    SCOPED_TRACE(document ? "document" : "text file");
    character c = ShippedHuman("Fighter", 1, 10);
    c.Coins.SetValue(10000 * kGold);
    for (const char* entry : {"Arrows (50)", "Crossbow Bolts (50)"}) {
      ui.pickAnswers = {3, At("Random Magic Item Generation", "Weapons"), At("Weapons", "Weapon +1"),
                        At("Weapon Type Determination", "Common Ranged Weapon"), At("Common Ranged Weapons", entry)};
      RGMagicItem chosen;
      ASSERT_TRUE(gConfigData->MagicTables.ChooseItem(chosen));
      ASSERT_TRUE(gear::AddMagicItemPaid(c, chosen, false));
    }
    ASSERT_EQ(gear::BuyObject(c, gConfigData->FindObject("Shuriken", false), false, 1), gear::TradeResult::Done);
    ASSERT_EQ(gear::SetEnhancementPaid(c, 2, 1), gear::TradeResult::Done);
    ASSERT_EQ(c.ItemsCarried.Count(), 3);
    ItemCarried& arrows = c.ItemsCarried[0];
    arrows.MagicItem->cost = 219900;
    arrows.Cost = 221000;
    ItemCarried& shuriken = c.ItemsCarried[2];
    shuriken.MagicItem->cost = 200000;
    shuriken.Cost = 200620;
    const std::string path = TempPath(document ? "earlier.xml" : "earlier.ch5").string();
    ASSERT_TRUE(Save(c, document, path));

    character back("Read");
    const LoadReport report;
    ReadFresh(document, path, back);
    ASSERT_EQ(back.ItemsCarried.Count(), 3);
    EXPECT_EQ(back.GetItemPrice(0), 235000);
    EXPECT_EQ(back.GetItemPrice(1), 235000);
    EXPECT_EQ(back.ItemsCarried[0].MagicItem->cost, 200000) << "the +1 alone";
    EXPECT_EQ(back.GetItemPrice(2), 4620);
    const std::vector<ReadProblem> told = report.Problems();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].uncertain);
    EXPECT_NE(told[0].text.find(": +1 Arrows (50) and +1 Shuriken priced again"), std::string::npos) << told[0].text;
  }
}

TEST_F(SpecificArmsFilesTest, AMithralShirtAndShieldWornGiveTheirOwnFigures) {
  character c = ShippedHuman("Fighter", 1, 10);
  c.Coins.SetValue(10000 * kGold);
  ASSERT_TRUE(Buy(c, Tables()[1], "Mithral Shirt"));
  ASSERT_TRUE(Buy(c, Tables()[2], "Mithral Heavy Shield"));
  // Worn, a mithral shirt lets a Dexterity bonus of +6 count, checks nothing,
  // fails 10% and leaves 30 ft.; the mithral heavy shield adds 5% and nothing more.
  c.ItemsCarried.SetEquipState(c.ItemsCarried.FindByDisplayName("Mithral Shirt"), kEquipWornArmor);
  c.ItemsCarried.SetEquipState(c.ItemsCarried.FindByDisplayName("Mithral Heavy Shield"), kEquipShield);
  c.SetAbilityScore(kDexterity, 30);
  int maxDex = 1, check = 1;
  EXPECT_EQ(c.GetSpeed(maxDex, check), 30);
  EXPECT_EQ(maxDex, 6);
  EXPECT_EQ(c.GetArmorCheckPenalty(), 0);
  EXPECT_EQ(c.GetSpellFailure(), 15);
}

// A sun blade is a +2 bastard sword wielded as a short sword: whoever is
// proficient with either is proficient with it, it is light for a Medium
// wielder, and Weapon Focus in either applies once. Bought and drawn in the
// main hand by a human of Str 10: a fighter 1 (martial weapons) attacks at
// 1 + 2 = +3, a rogue 1 (the short sword among its weapons) at 0 + 2 = +2, a
// wizard 1 (neither) at 0 + 2 - 4 = -2, each for 1d10+2 at 19-20. A fighter 1
// with Weapon Focus (Short Sword) or (Bastard Sword), or both, at +4. In the
// off hand beside a longsword, light: -4 and -8, the longsword 1 - 4 = -3 and
// the sun blade 1 + 2 - 8 = -5.
TEST_F(SpecificArmsFilesTest, ASunBladeIsWieldedAsAShortSword) {
  const struct {
    const char* className;
    std::vector<const char*> feats;
    const char* attack;
  } cases[] = {
      {"Fighter", {}, "+3"},
      {"Rogue", {}, "+2"},
      {"Wizard", {}, "-2"},
      {"Fighter", {"Weapon Focus (Short Sword)"}, "+4"},
      {"Fighter", {"Weapon Focus (Bastard Sword)"}, "+4"},
      {"Fighter", {"Weapon Focus (Short Sword)", "Weapon Focus (Bastard Sword)"}, "+4"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.className) + " with " + std::to_string(k.feats.size()) + " feats");
    character c = ShippedHuman(k.className, 1, 10);
    c.AddClassFreeFeats(c.CurrentClass);
    for (const char* feat : k.feats) {
      std::string name, choice;
      TConfigData::SplitNameAndChoice(feat, name, choice);
      ASSERT_TRUE(c.AddFeat(name, choice, -1, kPickAllFree, {})) << feat;
    }
    c.Coins.SetValue(60000 * kGold);
    ASSERT_TRUE(Buy(c, Tables()[0], "Sun Blade"));
    const int blade = c.ItemsCarried.Count() - 1;
    c.ItemsCarried.SetEquipState(blade, kEquipMainHand);
    EXPECT_EQ(c.GetWeaponAttackText(blade), k.attack);
    EXPECT_EQ(c.GetWeaponDamageText(blade), "1d10+2");
    EXPECT_TRUE(c.IsLightForWielder(blade));
  }
  character c = ShippedHuman("Fighter", 1, 10);
  c.AddClassFreeFeats(c.CurrentClass);
  c.Coins.SetValue(60000 * kGold);
  ASSERT_TRUE(Buy(c, Tables()[0], "Sun Blade"));
  const int blade = c.ItemsCarried.Count() - 1;
  ASSERT_EQ(gear::BuyObject(c, gConfigData->FindObject("Longsword", false), true, 1), gear::TradeResult::Done);
  const int longsword = c.ItemsCarried.Count() - 1;
  c.ItemsCarried.SetEquipState(longsword, kEquipMainHand);
  c.ItemsCarried.SetEquipState(blade, kEquipOffHand);
  EXPECT_EQ(c.GetWeaponAttackText(longsword), "-3");
  EXPECT_EQ(c.GetWeaponAttackText(blade), "-5");
}

// The SRD's oathbow is a +2 composite longbow (+2 Str bonus): a Strength bonus
// counts up to +2, a penalty in full, whatever the purse. Bought and drawn by a
// human fighter 8 (base attack +8, Dex 10): +10/+5 for 1d8+2 and the Strength
// it may take, 1d8+4 at Str 18 (+4, held to 2), 1d8+3 at Str 12 (+1), 1d8+1 at
// Str 8 (-1). Its rating is its make: the gear page changes it for nothing.
// Stored by an earlier version without the rating, it takes it when read, and
// reading says so.
TEST_F(SpecificArmsFilesTest, AnOathbowIsACompositeLongbowOfMightyTwo) {
  character c = ShippedHuman("Fighter", 8, 10);
  c.AddClassFreeFeats(c.CurrentClass);
  c.Coins.SetValue(30000 * kGold);
  ASSERT_TRUE(Buy(c, Tables()[0], "Oathbow"));
  const int bow = c.ItemsCarried.Count() - 1;
  c.ItemsCarried.SetEquipState(bow, kEquipTwoHands);
  EXPECT_EQ(c.ItemsCarried[static_cast<std::size_t>(bow)].GetDisplayName(), "+2 Oathbow (Mighty +2)");
  for (const auto& [strength, damage] : std::vector<std::pair<int, const char*>>{
           {18, "1d8+4"}, {12, "1d8+3"}, {10, "1d8+2"}, {8, "1d8+1"}}) {
    c.SetAbilityScore(kStrength, strength);
    EXPECT_EQ(c.GetWeaponDamageText(bow), damage) << "Str " << strength;
    EXPECT_EQ(c.GetWeaponAttackText(bow), "+10/+5");
  }
  const int paid = c.Coins.GetTotalValue();
  EXPECT_EQ(gear::SetMightyPaid(c, bow, 4), gear::TradeResult::NotApplicable);
  EXPECT_EQ(c.ItemsCarried[static_cast<std::size_t>(bow)].GetMighty(), 2);
  EXPECT_EQ(c.Coins.GetTotalValue(), paid);

  c.SetAbilityScore(kStrength, 18);
  ItemCarried& held = c.ItemsCarried[static_cast<std::size_t>(bow)];
  for (RGAffects* affects : {&held.Affects, &held.MagicItem->affects})
    std::erase_if(affects->Items, [](const RGAffect& a) { return a.Type == kAffectMighty; });
  ASSERT_EQ(c.GetWeaponDamageText(bow), "1d8+2");
  for (const bool document : {true, false}) {
    SCOPED_TRACE(document ? "document" : "text file");
    const std::string path = TempPath(document ? "oathbow.xml" : "oathbow.ch5").string();
    ASSERT_TRUE(Save(c, document, path));
    character back("Read");
    ReadFresh(document, path, back);
    ASSERT_EQ(back.ItemsCarried.Count(), 1);
    EXPECT_EQ(back.GetWeaponDamageText(0), "1d8+4");
    EXPECT_EQ(back.BroughtUpToDate,
              std::vector<std::string>{"the item \"+2 Oathbow (Mighty +2)\": what it gives its wearer"});
  }
}

}  // namespace
