// Armour class of characters built against the shipped d20 3.5 rules; every
// expected number is the game's own, worked out by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "character/character.h"
#include "rules/config_data.h"
#include "rules/vocabulary.h"
#include "tests/support/shipped_rules.h"
#include "tests/support/vellumar_test.h"

namespace {

class ArmorClassTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    const auto path = std::filesystem::path(VELLUMAR_SOURCE_DATA) / "default.vmc";
    ASSERT_TRUE(gConfigData->ReadTextConfig(path.string(), true));
  }

  // A human of the class and level with Dex and Wis as given and 10 elsewhere.
  static character Human(const std::string& className, int levels, int dexterity, int wisdom) {
    character c(className);
    c.Race = *gConfigData->RaceByName("Human");
    const std::vector<int> scores = {10, dexterity, 10, 10, wisdom, 10};
    for (int i = 0; i < 6; ++i) c.SetAbilityScore(i, scores[static_cast<std::size_t>(i)]);
    const int classIndex = gConfigData->FindClass(className, false);
    c.CurrentClass = classIndex;
    for (int i = 0; i < levels; ++i) EXPECT_TRUE(c.AddLevel(classIndex));
    return c;
  }

  static void Carry(character& c, const std::string& object, int state) {
    c.ItemsCarried.AddObjectByName(object, false, false, 4, 1);
    ASSERT_GT(c.ItemsCarried.Count(), 0);
    c.ItemsCarried[static_cast<std::size_t>(c.ItemsCarried.Count() - 1)].EquipState = state;
  }

  static RGAffect Affect(const std::string& target, int type, int value, const std::string& bonus) {
    RGAffect a(target);
    a.Type = type;
    a.Value = value;
    a.StackAs = bonus;
    return a;
  }
};

// Fighter 3, Dex 14 (+2), chain shirt (+4, max Dex +4) and heavy steel shield (+2).
TEST_F(ArmorClassTest, FighterInChainShirtWithShield) {
  character c = Human("Fighter", 3, 14, 10);
  Carry(c, "Chain Shirt", kEquipWornArmor);
  Carry(c, "Heavy Steel Shield", kEquipShield);
  EXPECT_EQ(c.CalcArmorClass(), 18);
  EXPECT_EQ(c.ArmorClass, 18);
  EXPECT_EQ(c.ShieldBonus, 2);
  EXPECT_EQ(c.BaseArmorClass, 10);
  EXPECT_EQ(c.GetTouchAC(), 12);
  EXPECT_EQ(c.GetFlatFootedAC(), 16);
  std::string text;
  c.GetArmorClassText(text);
  EXPECT_EQ(text, "(+2 dex, +4 armor [Chain Shirt], +2 shield [Heavy Steel Shield])");
  // A +1 chain shirt: +1 more, and the touch value keeps out the armour's enhancement too.
  c.ItemsCarried[0].SetEnhancement(1);
  EXPECT_EQ(c.CalcArmorClass(), 19);
  EXPECT_EQ(c.GetTouchAC(), 12);
}

// Touch armour class leaves out armour, shield and natural armour: a creature's
// statblock with natural armour +3, Dex 12 (+1), Small size (+1) and a light
// wooden shield (+1) shows AC 16, touch 12, flat-footed 15.
TEST_F(ArmorClassTest, TouchLeavesOutNaturalArmor) {
  character c = Human("Fighter", 1, 12, 10);
  c.Size = 3;
  c.GeneralAffects.Add(Affect("None", kAffectArmorBonus, 3, "Natural"));
  Carry(c, "Light Wooden Shield", kEquipShield);
  EXPECT_EQ(c.CalcArmorClass(), 16);
  EXPECT_EQ(c.GetTouchAC(), 12);
  EXPECT_EQ(c.GetFlatFootedAC(), 15);
}

// The total, and flat-footed: caught flat-footed a character loses its Dexterity
// bonus to armour class, if any, and its dodge bonus; a Dexterity penalty stays,
// and so do armour, natural armour, deflection and the monk's Wisdom bonus.
TEST_F(ArmorClassTest, ArmorClassTable) {
  struct Case {
    const char* what;
    const char* className;
    int levels, dexterity, wisdom;
    const char* armor;
    std::vector<RGAffect> affects;
    int armorClass, flatFooted;
    int size = kMediumSize;
  };
  const std::vector<Case> cases = {
      {"nothing", "Fighter", 1, 10, 10, nullptr, {}, 10, 10},
      // Dex 8 (-1): 9 either way.
      {"dex 8", "Fighter", 1, 8, 10, nullptr, {}, 9, 9},
      // Dex 14 (+2): 12, flat-footed 10.
      {"dex 14", "Fighter", 1, 14, 10, nullptr, {}, 12, 10},
      {"dex only", "Fighter", 1, 16, 10, nullptr, {}, 13, 10},
      // Full plate: +8, max Dex +1; flat-footed loses only the +1 allowed.
      {"full plate caps dex", "Fighter", 1, 18, 10, "Full Plate", {}, 19, 18},
      {"max stat mod raises the cap", "Fighter", 1, 18, 10, "Full Plate",
       {Affect("Dexterity", kAffectMaxStatMod, 2, "Standard")}, 21, 18},
      // Dex 8 in full plate: 10 + 8 - 1 = 17, the penalty kept.
      {"dex 8 in full plate", "Fighter", 1, 8, 10, "Full Plate", {}, 17, 17},
      // A dodge bonus counts in the total and is lost flat-footed: 11 and 10; with Dex 14, 13 and 10.
      {"dodge counts", "Fighter", 1, 10, 10, nullptr, {Affect("None", kAffectArmorBonus, 1, "Dodge")}, 11, 10},
      {"dex 14 with dodge", "Fighter", 1, 14, 10, nullptr, {Affect("None", kAffectArmorBonus, 1, "Dodge")}, 13, 10},
      // A racial dodge +4 the total counts (Dex 14): 10 + 2 + 4 = 16; flat-footed loses both: 10.
      {"dex 14 with racial dodge", "Fighter", 1, 14, 10, nullptr, {Affect("Dodge", kAffectArmorBonus, 4, "Standard")},
       16, 10},
      // An armour bonus of an affect (bracers of armour) counts as armour would: 12.
      {"armor affect counts", "Fighter", 1, 10, 10, nullptr, {Affect("None", kAffectArmorBonus, 2, "Armor")}, 12, 12},
      {"deflection and luck", "Fighter", 1, 10, 10, nullptr,
       {Affect("None", kAffectArmorBonus, 2, "Deflection"), Affect("None", kAffectArmorBonus, 1, "Luck")}, 13, 13},
      {"plain bonus", "Fighter", 1, 10, 10, nullptr, {Affect("None", kAffectArmorBonus, 1, "Standard")}, 11, 11},
      {"natural armor", "Fighter", 1, 10, 10, nullptr, {Affect("None", kAffectArmorBonus, 4, "Natural")}, 14, 14},
      {"natural armor at half", "Fighter", 1, 10, 10, nullptr,
       {Affect("None", kAffectArmorBonus, 4, "Natural"), Affect("None", kAffectArmorBonusPercentage, 50, "Natural")},
       12, 12},
      {"natural armor removed", "Fighter", 1, 10, 10, nullptr,
       {Affect("None", kAffectArmorBonus, 4, "Natural"), Affect("None", kAffectArmorBonusRemove, 1, "Natural")}, 10,
       10},
      // Small, Dex 8, natural +6 (as an earth mephit): 10 + 1 - 1 + 6 = 16 either way.
      {"small clumsy natural armor", "Fighter", 1, 8, 10, nullptr, {Affect("None", kAffectArmorBonus, 6, "Natural")},
       16, 16, 3},
      // Monk 5, Wis 16 (+3): +3 and +1 unarmoured, kept flat-footed; nothing in armour.
      {"monk", "Monk", 5, 10, 16, nullptr, {}, 14, 14},
      // Monk 5, Dex 14 (+2): 16; flat-footed loses only the Dexterity: 14.
      {"monk dex 14", "Monk", 5, 14, 16, nullptr, {}, 16, 14},
      {"monk in armor", "Monk", 5, 10, 16, "Chain Shirt", {}, 14, 14},
  };
  for (const auto& k : cases) {
    character c = Human(k.className, k.levels, k.dexterity, k.wisdom);
    c.Size = k.size;
    if (k.armor) Carry(c, k.armor, kEquipWornArmor);
    for (const auto& a : k.affects) c.GeneralAffects.Add(a);
    EXPECT_EQ(c.CalcArmorClass(), k.armorClass) << k.what;
    EXPECT_EQ(c.GetFlatFootedAC(), k.flatFooted) << k.what;
  }
}

// Flat-footed, a character loses its Dexterity bonus and with it every dodge
// bonus, the Dodge feat's +1 among them; uncanny dodge (rogue 4, barbarian 2)
// keeps both. A monk keeps her Wisdom and monk bonuses either way.
TEST_F(ArmorClassTest, FlatFootedLosesTheDodgeFeatUnlessUncannyDodgeKeepsIt) {
  struct Case {
    const char* className;
    int levels, dexterity, wisdom;
    bool dodge;  // the Dodge feat
    const char* armor;
    int armorClass, touch, flatFooted;
  };
  const Case cases[] = {
      // Dex 14 (+2) and Dodge: 10 + 2 + 1 = 13, touch 13; flat-footed 10.
      {"Fighter", 1, 14, 10, true, nullptr, 13, 13, 10},
      // Rogue 3 has no uncanny dodge yet: the same 13, 13, 10.
      {"Rogue", 3, 14, 10, true, nullptr, 13, 13, 10},
      // Rogue 4 keeps Dex and dodge: 13 flat-footed.
      {"Rogue", 4, 14, 10, true, nullptr, 13, 13, 13},
      // Dex 8 (-1): the penalty stays either way, and the dodge with uncanny dodge: 10.
      {"Rogue", 4, 8, 10, true, nullptr, 10, 10, 10},
      // Barbarian 2 in hide armour (+3, max Dex +4), Dex 14: 15, touch 12, flat-footed 15.
      {"Barbarian", 2, 14, 10, false, "Hide Armor", 15, 12, 15},
      {"Barbarian", 1, 14, 10, false, "Hide Armor", 15, 12, 13},
      // Monk 5, Dex 14, Wis 16, Dodge: 10 + 2 + 3 + 1 + 1 = 17 against touch too;
      // flat-footed 17 - 2 - 1 = 14.
      {"Monk", 5, 14, 16, true, nullptr, 17, 17, 14},
  };
  for (const Case& k : cases) {
    character c = Human(k.className, k.levels, k.dexterity, k.wisdom);
    if (k.dodge) {
      ASSERT_TRUE(c.TakeFeat("Dodge", "None", "Test"));
    }
    if (k.armor) Carry(c, k.armor, kEquipWornArmor);
    const std::string what = std::string(k.className) + " " + std::to_string(k.levels) + " Dex " +
                              std::to_string(k.dexterity) + (k.dodge ? " with Dodge" : "");
    EXPECT_EQ(c.CalcArmorClass(), k.armorClass) << what;
    EXPECT_EQ(c.GetTouchAC(), k.touch) << what;
    EXPECT_EQ(c.GetFlatFootedAC(), k.flatFooted) << what;
  }
}

// The breakdown names every part of the total, so its parts add up to it.
TEST_F(ArmorClassTest, TheBreakdownNamesEveryPart) {
  struct Case {
    const char* className;
    int levels, dexterity, wisdom;
    int size;
    bool dodge;
    const char* armor;
    std::vector<RGAffect> affects;
    const char* text;
  };
  const std::vector<Case> cases = {
      // Monk 5, Dex 14, Wis 16, Dodge: 17 = 10 + 2 + 3 + 1 + 1.
      {"Monk", 5, 14, 16, kMediumSize, true, nullptr, {}, "(+2 dex, +3 wis, +1 monk, +1 dodge)"},
      // A Small bard with Dex 14 and Dodge: 14 = 10 + 2 + 1 + 1.
      {"Bard", 1, 14, 10, 3, true, nullptr, {}, "(+2 dex, +1 size, +1 dodge)"},
      // Full plate lets Dex 18 give +1; a luck bonus is one no other entry names.
      {"Fighter", 1, 18, 10, kMediumSize, false, "Full Plate", {Affect("None", kAffectArmorBonus, 1, "Luck")},
       "(+1 dex, +8 armor [Full Plate], +1 misc)"},
      // A monk in armour has no Wisdom or monk bonus to name.
      {"Monk", 5, 14, 16, kMediumSize, false, "Chain Shirt", {}, "(+2 dex, +4 armor [Chain Shirt])"},
  };
  for (const Case& k : cases) {
    character c = Human(k.className, k.levels, k.dexterity, k.wisdom);
    c.Size = k.size;
    if (k.dodge) {
      ASSERT_TRUE(c.TakeFeat("Dodge", "None", "Test"));
    }
    if (k.armor) Carry(c, k.armor, kEquipWornArmor);
    for (const auto& a : k.affects) c.GeneralAffects.Add(a);
    std::string text;
    c.GetArmorClassText(text);
    EXPECT_EQ(text, k.text) << k.className;
  }
}

TEST_F(ArmorClassTest, DexterityLimitAndBreakdown) {
  character c = Human("Fighter", 1, 18, 10);  // Dex +4
  EXPECT_EQ(c.GetMaxDexBonus(), 4);
  Carry(c, "Full Plate", kEquipWornArmor);
  EXPECT_EQ(c.GetMaxDexBonus(), 1);
  EXPECT_EQ(c.GetDexBonusToAC(), 1);
  c.GeneralAffects.Add(Affect("None", kAffectArmorBonus, 2, "Armor"));
  c.GeneralAffects.Add(Affect("None", kAffectArmorBonus, 1, "Dodge"));
  std::string text;
  c.GetArmorClassText(text);
  // An "Armor" affect below the armour's +8 adds nothing: of two armour bonuses
  // the better counts. The dodge bonus adds 1: 10 + 1 + 1 + 8.
  EXPECT_EQ(text, "(+1 dex, +1 dodge, +8 armor [Full Plate])");
  EXPECT_EQ(c.ArmorClass, 20);

  character bare = Human("Fighter", 1, 10, 10);
  bare.GetArmorClassText(text);
  EXPECT_EQ(text, "");
}

// On the shipped rules with their updates (which add the insight bonus type).
class ArmorClassBonusTypesTest : public ArmorClassTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    ASSERT_TRUE(LoadShippedRules());
  }
};

// Touch armour class leaves out armour, shield and natural armour bonuses and
// their enhancements; flat-footed leaves out the Dexterity bonus and dodge
// bonuses; every other bonus to armour class reaches both. A fighter with Dex 14
// (+2) and nothing else has 12, touch 12, flat-footed 10; each case adds one bonus.
TEST_F(ArmorClassBonusTypesTest, EachBonusTypeReachesTouchAndFlatFootedAsTheRulesSay) {
  struct Case {
    const char* what;
    const char* target;
    const char* bonusType;
    int value;
    const char* armor;   // worn, with no enhancement of its own
    const char* shield;  // carried
    int armorClass, touch, flatFooted;
    int size = kMediumSize;
  };
  const Case cases[] = {
      // Bracers' +3: 15; touch 12; flat-footed 13.
      {"armour bonus", "Armor", "Armor", 3, nullptr, nullptr, 15, 12, 13},
      // A shield spell's +4: 16, 12, 14; beside a heavy shield's +2 the better counts.
      {"shield bonus", "Shield", "Shield", 4, nullptr, nullptr, 16, 12, 14},
      {"shield bonus beside a shield", "Shield", "Shield", 4, nullptr, "Heavy Steel Shield", 16, 12, 14},
      {"natural armour", "Natural Armor", "Natural", 3, nullptr, nullptr, 15, 12, 13},
      // An amulet's +2 enhancement of natural armour: 14, 12, 12.
      {"enhanced natural armour", "Natural", "Enhancement", 2, nullptr, nullptr, 14, 12, 12},
      // A chain shirt (+4) enhanced by 2: 10 + 2 + 6 = 18; touch 12; flat-footed 16.
      {"enhanced armour", "Armor", "Enhancement", 2, "Chain Shirt", nullptr, 18, 12, 16},
      // A heavy steel shield (+2) enhanced by 3: 17, 12, 15.
      {"enhanced shield", "Shield", "Enhancement", 3, nullptr, "Heavy Steel Shield", 17, 12, 15},
      // Without armour worn an armour enhancement has nothing to raise.
      {"enhancement without armour", "Armor", "Enhancement", 2, nullptr, nullptr, 12, 12, 10},
      {"deflection", "Armor Class", "Deflection", 2, nullptr, nullptr, 14, 14, 12},
      {"insight", "Armor Class", "Insight", 2, nullptr, nullptr, 14, 14, 12},
      {"luck", "Armor Class", "Luck", 2, nullptr, nullptr, 14, 14, 12},
      {"sacred", "Armor Class", "Sacred", 2, nullptr, nullptr, 14, 14, 12},
      {"profane", "Armor Class", "Profane", 2, nullptr, nullptr, 14, 14, 12},
      {"untyped", "Armor Class", "Standard", 2, nullptr, nullptr, 14, 14, 12},
      // Haste's +1 dodge: 13, 13, and flat-footed loses it with Dexterity: 10.
      {"dodge", "Armor Class", "Dodge", 1, nullptr, nullptr, 13, 13, 10},
      // A race's dodge +4 given as a bonus aimed at "Dodge": 16, 16, 10.
      {"racial dodge", "Dodge", "Standard", 4, nullptr, nullptr, 16, 16, 10},
      // Small: +1 to all three: 13, 13, 11.
      {"size", "Armor Class", "Standard", 0, nullptr, nullptr, 13, 13, 11, 3},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    character c = Human("Fighter", 1, 14, 10);
    c.Size = k.size;
    if (k.armor) Carry(c, k.armor, kEquipWornArmor);
    if (k.shield) Carry(c, k.shield, kEquipShield);
    if (k.value != 0) c.GeneralAffects.Add(Affect(k.target, kAffectArmorBonus, k.value, k.bonusType));
    EXPECT_EQ(c.CalcArmorClass(), k.armorClass);
    EXPECT_EQ(c.GetTouchAC(), k.touch);
    EXPECT_EQ(c.GetFlatFootedAC(), k.flatFooted);
  }
}

// A fighter with Dex 14 in a +1 chain shirt (4 + 1), with a +1 heavy steel
// shield (2 + 1) and an amulet of natural armor +1: 10 + 2 + 5 + 3 + 1 = 21;
// touch 10 + 2 = 12; flat-footed 19. A spell's +3 enhancement of the armour and
// a shield spell's +4 are better than the items' own: 10 + 2 + 7 + 4 + 1 = 24,
// and touch stays 12.
TEST_F(ArmorClassBonusTypesTest, TouchPassesByMagicArmourShieldAndAmulet) {
  character c = Human("Fighter", 1, 14, 10);
  Carry(c, "Chain Shirt", kEquipWornArmor);
  Carry(c, "Heavy Steel Shield", kEquipShield);
  for (ItemCarried& item : c.ItemsCarried.Items) item.SetEnhancement(1);
  ASSERT_GE(GiveShippedMagicItem(c, "Amulet of Natural Armor +1", EquipStateIndex("Magical Item")), 0);
  EXPECT_EQ(c.CalcArmorClass(), 21);
  EXPECT_EQ(c.GetTouchAC(), 12);
  EXPECT_EQ(c.GetFlatFootedAC(), 19);
  c.GeneralAffects.Add(Affect("Armor", kAffectArmorBonus, 3, "Enhancement"));
  c.GeneralAffects.Add(Affect("Shield", kAffectArmorBonus, 4, "Shield"));
  EXPECT_EQ(c.CalcArmorClass(), 24);
  EXPECT_EQ(c.GetTouchAC(), 12);
  EXPECT_EQ(c.GetFlatFootedAC(), 22);
}

}  // namespace
