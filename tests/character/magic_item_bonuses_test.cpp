// The standing bonuses of the shipped rings and wondrous items: worn, each moves
// its figures by the bonus the d20 rules give the item; only carried, none, but
// the luckstone, whose bonus is its possessor's; stored, none.
// Bonuses of one type from two items do not stack, and of three rings worn
// only the first two work.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "character/character.h"
#include "generators/magic_tables.h"
#include "rules/config_data.h"
#include "rules/item_carried.h"
#include "rules/vocabulary.h"
#include "tests/support/shipped_rules.h"
#include "tests/support/vellumar_test.h"

namespace {

// What the inventory's "Magical Item" state means: the item is worn.
const int kWornMagic = EquipStateIndex("Magical Item");

enum WornFigure { kAc, kTouch, kFort, kRef, kWill, kStr, kDex, kCon, kInt, kWis, kCha, kSkill, kSr, kDrEvil, kSpeed, kAttack };

struct Move {
  WornFigure figure;
  int by;
  const char* skill = "";
};

struct ItemCase {
  const char* item;
  std::vector<Move> moves;
  bool worksCarried = false;  // the SRD gives its bonus to its possessor
};

// The bonuses as the d20 rules give them, item by item.
const std::vector<ItemCase> kItems = {
    {"Ring of Protection +1", {{kAc, 1}, {kTouch, 1}}},
    {"Ring of Protection +2", {{kAc, 2}, {kTouch, 2}}},
    {"Ring of Protection +3", {{kAc, 3}, {kTouch, 3}}},
    {"Ring of Protection +4", {{kAc, 4}, {kTouch, 4}}},
    {"Ring of Protection +5", {{kAc, 5}, {kTouch, 5}}},
    {"Ring of Climbing", {{kSkill, 5, "Climb"}}},
    {"Ring of Jumping", {{kSkill, 5, "Jump"}}},
    {"Ring of Swimming", {{kSkill, 5, "Swim"}}},
    {"Ring of Improved Climbing", {{kSkill, 10, "Climb"}}},
    {"Ring of Improved Jumping", {{kSkill, 10, "Jump"}}},
    {"Ring of Improved Swimming", {{kSkill, 10, "Swim"}}},
    {"Cloak of Resistance +1", {{kFort, 1}, {kRef, 1}, {kWill, 1}}},
    {"Cloak of Resistance +2", {{kFort, 2}, {kRef, 2}, {kWill, 2}}},
    {"Cloak of Resistance +3", {{kFort, 3}, {kRef, 3}, {kWill, 3}}},
    {"Cloak of Resistance +4", {{kFort, 4}, {kRef, 4}, {kWill, 4}}},
    {"Cloak of Resistance +5", {{kFort, 5}, {kRef, 5}, {kWill, 5}}},
    // An enhancement of natural armour: not against a touch.
    {"Amulet of Natural Armor +1", {{kAc, 1}, {kTouch, 0}}},
    {"Amulet of Natural Armor +2", {{kAc, 2}, {kTouch, 0}}},
    {"Amulet of Natural Armor +3", {{kAc, 3}, {kTouch, 0}}},
    {"Amulet of Natural Armor +4", {{kAc, 4}, {kTouch, 0}}},
    {"Amulet of Natural Armor +5", {{kAc, 5}, {kTouch, 0}}},
    // An armour bonus: not against a touch.
    {"Bracers of Armor +1", {{kAc, 1}, {kTouch, 0}}},
    {"Bracers of Armor +2", {{kAc, 2}, {kTouch, 0}}},
    {"Bracers of Armor +3", {{kAc, 3}, {kTouch, 0}}},
    {"Bracers of Armor +4", {{kAc, 4}, {kTouch, 0}}},
    {"Bracers of Armor +5", {{kAc, 5}, {kTouch, 0}}},
    {"Bracers of Armor +6", {{kAc, 6}, {kTouch, 0}}},
    {"Bracers of Armor +7", {{kAc, 7}, {kTouch, 0}}},
    {"Bracers of Armor +8", {{kAc, 8}, {kTouch, 0}}},
    {"Belt of Giant Strength +4", {{kStr, 4}}},
    {"Belt of Giant Strength +6", {{kStr, 6}}},
    {"Gauntlets of Ogre Power", {{kStr, 2}}},
    {"Gloves of Dexterity +2", {{kDex, 2}}},
    {"Gloves of Dexterity +4", {{kDex, 4}}},
    {"Gloves of Dexterity +6", {{kDex, 6}}},
    {"Amulet of Health +2", {{kCon, 2}}},
    {"Amulet of Health +4", {{kCon, 4}}},
    {"Amulet of Health +6", {{kCon, 6}}},
    {"Headband of Intellect +2", {{kInt, 2}}},
    {"Headband of Intellect +4", {{kInt, 4}}},
    {"Headband of Intellect +6", {{kInt, 6}}},
    {"Periapt of Wisdom +2", {{kWis, 2}}},
    {"Periapt of Wisdom +4", {{kWis, 4}}},
    {"Periapt of Wisdom +6", {{kWis, 6}}},
    {"Cloak of Charisma +2", {{kCha, 2}}},
    {"Cloak of Charisma +4", {{kCha, 4}}},
    {"Cloak of Charisma +6", {{kCha, 6}}},
    {"Mantle of Spell Resistance", {{kSr, 21}}},
    {"Mantle of Faith", {{kDrEvil, 5}}},
    {"Cloak of Elvenkind", {{kSkill, 5, "Hide"}}},
    {"Cloak of the Bat", {{kSkill, 5, "Hide"}}},
    {"Robe of Blending", {{kSkill, 10, "Hide"}}},
    {"Boots of Elvenkind", {{kSkill, 5, "Move Silently"}}},
    {"Eyes of the Eagle", {{kSkill, 5, "Spot"}}},
    {"Robe of Eyes", {{kSkill, 10, "Search"}, {kSkill, 10, "Spot"}}},
    {"Vest of Escape", {{kSkill, 4, "Open Lock"}, {kSkill, 6, "Escape Artist"}}},
    {"Gloves of Swimming and Climbing", {{kSkill, 5, "Swim"}, {kSkill, 5, "Climb"}}},
    {"Circlet of Persuasion",
     {{kSkill, 3, "Bluff"},
      {kSkill, 3, "Diplomacy"},
      {kSkill, 3, "Disguise"},
      {kSkill, 3, "Gather Information"},
      {kSkill, 3, "Handle Animal"},
      {kSkill, 3, "Intimidate"},
      {kSkill, 3, "Use Magic Device"}}},
    {"Boots of Striding and Springing", {{kSpeed, 10}, {kSkill, 5, "Jump"}}},
    {"Robe of Stars", {{kFort, 1}, {kRef, 1}, {kWill, 1}}},
    {"Stone of Good Luck (Luckstone)", {{kFort, 1}, {kRef, 1}, {kWill, 1}}, true},
    {"Ioun Stone (Dusty Rose Prism)", {{kAc, 1}, {kTouch, 1}}},
    {"Ioun Stone (Deep Red Sphere)", {{kDex, 2}}},
    {"Ioun Stone (Incandescent Blue Sphere)", {{kWis, 2}}},
    {"Ioun Stone (Pale Blue Rhomboid)", {{kStr, 2}}},
    {"Ioun Stone (Pink Rhomboid)", {{kCon, 2}}},
    {"Ioun Stone (Pink and Green Sphere)", {{kCha, 2}}},
    {"Ioun Stone (Scarlet and Blue Sphere)", {{kInt, 2}}},
    {"Ioun Stone (Dark Blue Rhomboid)", {{kSkill, 2, "Listen"}, {kSkill, 2, "Spot"}}},
    {"Ioun Stone (Pale Green Prism)", {{kAttack, 1}, {kFort, 1}, {kRef, 1}, {kWill, 1}}},
};

const char* const kItemTables[] = {"Rings", "Minor Wondrous Items", "Medium Wondrous Items", "Major Wondrous Items"};

class MagicItemBonusesTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    ASSERT_TRUE(LoadShippedRules());
  }

  // A human of the class with 13 in every ability and the class's free feats.
  static character Human(const char* cls, int levels) {
    character c("Tester");
    c.SetRace(*gConfigData->RaceByName("Human"));
    for (int i = 0; i < c.AbilityCount(); ++i) c.SetAbilityScore(i, 13);
    const int index = gConfigData->FindClass(cls, false);
    c.CurrentClass = index;
    for (int i = 0; i < levels; ++i) EXPECT_TRUE(c.AddLevel(index));
    c.AddClassFreeFeats(index);
    c.RebuildFeatures();
    return c;
  }

  static int Give(character& c, const std::string& name, int state) {
    const int at = GiveShippedMagicItem(c, name, state);
    EXPECT_GE(at, 0) << name;
    return at;
  }

  static int Value(character& c, const Move& m) {
    c.CalcArmorClass();
    int none = 0;
    switch (m.figure) {
      case kAc: return c.ArmorClass;
      case kTouch: return c.GetTouchAC();
      case kFort: return c.GetSave(0);
      case kRef: return c.GetSave(1);
      case kWill: return c.GetSave(2);
      case kStr: case kDex: case kCon: case kInt: case kWis: case kCha:
        return c.GetAbilityScore(m.figure - kStr, true);
      case kSkill: return c.GetSkillAffectBonus(m.skill);
      case kSr: return c.GetSpellResistance();
      case kDrEvil: return c.GetDamageReduction("evil");
      case kSpeed: return c.GetSpeed(none, none);
      case kAttack: return c.GetWeaponAttackBonus(0, -1);
    }
    return 0;
  }
};

TEST_F(MagicItemBonusesTest, EachItemMovesItsFiguresWhenWornAndNotWhenCarried) {
  for (const ItemCase& k : kItems) {
    for (const int state : {kWornMagic, static_cast<int>(kEquipNone), static_cast<int>(kEquipStored)}) {
      const bool works = state == kWornMagic || (state == kEquipNone && k.worksCarried);
      character c = Human("Fighter", 1);
      c.AddItem(gConfigData->FindObject("Longsword", false), 1, 1, false);
      c.ItemsCarried.SetEquipState(0, kEquipMainHand);
      std::vector<int> before;
      for (const Move& m : k.moves) before.push_back(Value(c, m));
      Give(c, k.item, state);
      for (std::size_t i = 0; i < k.moves.size(); ++i) {
        const Move& m = k.moves[i];
        EXPECT_EQ(Value(c, m) - before[i], works ? m.by : 0)
            << k.item << " in state " << state << ", figure " << m.figure << " " << m.skill;
      }
    }
  }
}

// Every ring and wondrous item that carries affects is one of the table above.
TEST_F(MagicItemBonusesTest, TheTableHoldsEveryItemGivenAffects) {
  std::set<std::string> shipped, tested;
  for (const char* tableName : kItemTables)
    for (const RGMagicSpecial& entry : gConfigData->MagicTables.FindTable(tableName)->Entries)
      if (!entry.affects.Empty()) shipped.insert(entry.name);
  for (const ItemCase& k : kItems) tested.insert(k.item);
  EXPECT_EQ(shipped, tested);
}

TEST_F(MagicItemBonusesTest, BonusesOfOneTypeFromTwoItemsDoNotStack) {
  const struct {
    std::vector<const char*> items;
    Move move;
  } cases[] = {
      {{"Ring of Protection +1", "Ring of Protection +2"}, {kAc, 2}},
      {{"Ring of Protection +1", "Ioun Stone (Dusty Rose Prism)"}, {kTouch, 2}},  // deflection and insight
      {{"Cloak of Resistance +3", "Cloak of Resistance +1"}, {kWill, 3}},
      {{"Cloak of Resistance +1", "Ioun Stone (Pale Green Prism)"}, {kRef, 2}},  // resistance and competence
      {{"Belt of Giant Strength +4", "Gauntlets of Ogre Power"}, {kStr, 4}},
      {{"Gloves of Dexterity +2", "Ioun Stone (Deep Red Sphere)"}, {kDex, 2}},
      {{"Amulet of Natural Armor +2", "Amulet of Natural Armor +1"}, {kAc, 2}},
      {{"Bracers of Armor +2", "Bracers of Armor +5"}, {kAc, 5}},
      {{"Eyes of the Eagle", "Robe of Eyes"}, {kSkill, 10, "Spot"}},
      {{"Cloak of Elvenkind", "Cloak of the Bat"}, {kSkill, 5, "Hide"}},
      {{"Robe of Stars", "Stone of Good Luck (Luckstone)"}, {kFort, 1}},  // luck and luck
      {{"Robe of Stars", "Stone of Good Luck (Luckstone)"}, {kWill, 1}},
      {{"Cloak of Resistance +3", "Robe of Stars"}, {kRef, 4}},  // resistance and luck
  };
  for (const auto& k : cases) {
    character c = Human("Fighter", 1);
    const int before = Value(c, k.move);
    for (const char* item : k.items) Give(c, item, kWornMagic);
    EXPECT_EQ(Value(c, k.move) - before, k.move.by) << k.items[0] << " and " << k.items[1];
  }
}

// A luckstone's +1 luck is on every skill check as on every save: each skill of
// the rules, a specialised one too, gains 1 while its possessor wears or carries
// it and nothing while it is stored.
TEST_F(MagicItemBonusesTest, ALuckstoneGivesItsLuckOnEverySkill) {
  for (const int state : {kWornMagic, static_cast<int>(kEquipNone), static_cast<int>(kEquipStored)}) {
    character c = Human("Fighter", 1);
    std::vector<int> before;
    for (int skill = 0; skill < gConfigData->SkillCount(); ++skill) before.push_back(c.GetSkillMiscModifier(skill));
    Give(c, "Stone of Good Luck (Luckstone)", state);
    for (int skill = 0; skill < gConfigData->SkillCount(); ++skill)
      EXPECT_EQ(c.GetSkillMiscModifier(skill) - before[static_cast<std::size_t>(skill)], state == kEquipStored ? 0 : 1)
          << gConfigData->Skills[static_cast<std::size_t>(skill)].GetDisplayName();
  }
}

// Armour and bracers both give an armour bonus: the better one counts.
TEST_F(MagicItemBonusesTest, BracersAndArmourGiveTheBetterArmourBonus) {
  const struct {
    const char* bracers;
    int ac;
  } cases[] = {{"Bracers of Armor +2", 10 + 1 + 4}, {"Bracers of Armor +6", 10 + 1 + 6}};
  for (const auto& k : cases) {
    character c = Human("Fighter", 1);
    c.AddItem(gConfigData->FindObject("Chain Shirt", false), 1, 1, false);
    c.ItemsCarried.SetEquipState(0, kEquipWornArmor);
    Give(c, k.bracers, kWornMagic);
    c.CalcArmorClass();
    EXPECT_EQ(c.ArmorClass, k.ac) << k.bracers;
    EXPECT_EQ(c.GetTouchAC(), 11) << k.bracers;
  }
}

// Of three rings worn the third does nothing; the rings only carried take no place.
TEST_F(MagicItemBonusesTest, AThirdRingWornDoesNothing) {
  character c = Human("Fighter", 1);
  const int ac = Value(c, {kAc, 0});
  Give(c, "Ring of Swimming", kEquipNone);
  Give(c, "Ring of Climbing", kWornMagic);
  const int jumping = Give(c, "Ring of Jumping", kWornMagic);
  Give(c, "Ring of Protection +3", kWornMagic);
  EXPECT_EQ(Value(c, {kAc, 0}), ac);
  EXPECT_EQ(Value(c, {kSkill, 0, "Climb"}), 5);
  EXPECT_EQ(Value(c, {kSkill, 0, "Jump"}), 5);
  EXPECT_EQ(Value(c, {kSkill, 0, "Swim"}), 0);
  c.ItemsCarried.SetEquipState(jumping, kEquipNone);
  EXPECT_EQ(Value(c, {kAc, 0}), ac + 3);
  EXPECT_EQ(Value(c, {kSkill, 0, "Jump"}), 0);
}

// A barbarian with Dexterity 14 in studded leather: AC 15, touch 12; with a
// ring of protection +1, 16 and 13. A monk 10 in a mantle of spell resistance: SR 21.
TEST_F(MagicItemBonusesTest, BarbarianWithRingAndMonkWithMantle) {
  character barbarian = Human("Barbarian", 1);
  barbarian.SetAbilityScore(1, 14);
  barbarian.AddItem(gConfigData->FindObject("Studded Leather Armor", false), 1, 1, false);
  barbarian.ItemsCarried.SetEquipState(0, kEquipWornArmor);
  barbarian.CalcArmorClass();
  EXPECT_EQ(barbarian.ArmorClass, 15);
  EXPECT_EQ(barbarian.GetTouchAC(), 12);
  Give(barbarian, "Ring of Protection +1", kWornMagic);
  barbarian.CalcArmorClass();
  EXPECT_EQ(barbarian.ArmorClass, 16);
  EXPECT_EQ(barbarian.GetTouchAC(), 13);

  character monk = Human("Monk", 10);
  EXPECT_EQ(monk.GetSpellResistance(), 0);
  Give(monk, "Mantle of Spell Resistance", kWornMagic);
  EXPECT_EQ(monk.GetSpellResistance(), 21);
}

// A fighter 5 with 13 in every ability wearing a ring of protection +2, a cloak
// of resistance +1 and gloves of Dexterity +2 (Dexterity 15, +2): AC 10 + 2 Dex
// + 2 deflection = 14, touch 14, flat-footed 12; Fortitude 4 + 1 + 1 = 6,
// Reflex 1 + 2 + 1 = 4, Will 1 + 1 + 1 = 3; a longsword +5 + 1 Str = +6, a
// longbow +5 + 2 Dex = +7.
TEST_F(MagicItemBonusesTest, FighterFiveWithRingCloakAndGloves) {
  character c = Human("Fighter", 5);
  c.AddItem(gConfigData->FindObject("Longsword", false), 1, 1, false);
  c.ItemsCarried.SetEquipState(0, kEquipMainHand);
  c.AddItem(gConfigData->FindObject("Longbow", false), 1, 1, false);
  c.ItemsCarried.SetEquipState(1, kEquipTwoHands);
  for (const char* item : {"Ring of Protection +2", "Cloak of Resistance +1", "Gloves of Dexterity +2"})
    Give(c, item, kWornMagic);
  c.CalcArmorClass();
  EXPECT_EQ(c.ArmorClass, 14);
  EXPECT_EQ(c.GetTouchAC(), 14);
  EXPECT_EQ(c.GetFlatFootedAC(), 12);
  EXPECT_EQ(c.GetSave(0), 6);
  EXPECT_EQ(c.GetSave(1), 4);
  EXPECT_EQ(c.GetSave(2), 3);
  EXPECT_EQ(c.GetWeaponAttackBonus(0, -1), 6);
  EXPECT_EQ(c.GetWeaponAttackBonus(1, -1), 7);
}

// A headband's enhancement earns no skill points: a human wizard with
// Intelligence 13 wearing a headband of intellect +4 (17) takes at 2nd level
// 2 + 1 (Intelligence 13) + 1 (human) = 4 points, not 6.
TEST_F(MagicItemBonusesTest, AHeadbandOfIntellectEarnsNoSkillPoints) {
  character c = Human("Wizard", 1);
  Give(c, "Headband of Intellect +4", kWornMagic);
  EXPECT_EQ(c.GetAbilityModifier(kIntelligence, true), 3);
  ASSERT_TRUE(c.AddLevel(gConfigData->FindClass("Wizard", false)));
  EXPECT_EQ(c.SkillPointsOfLevel(1), 4);
}

// A wizard's first spellbook holds three 1st-level spells and one per point of
// the Intelligence bonus he began with, and each later level adds two: a human
// wizard 3 with Intelligence 13 (+1) has 3 + 1 + 2 + 2 = 8 to learn, with 15
// (+2) 9. A headband worn since adds nothing to his first level.
TEST_F(MagicItemBonusesTest, AHeadbandOfIntellectAddsNoSpellToTheFirstSpellbook) {
  const struct {
    int intelligence;
    const char* headband;
    int left;
  } cases[] = {
      {13, nullptr, 8},
      {13, "Headband of Intellect +2", 8},
      {13, "Headband of Intellect +4", 8},
      {15, nullptr, 9},
      {15, "Headband of Intellect +6", 9},
  };
  for (const auto& k : cases) {
    character c = Human("Wizard", 3);
    c.SetAbilityScore(kIntelligence, k.intelligence);
    c.Spells.Clear();
    if (k.headband) Give(c, k.headband, kWornMagic);
    EXPECT_EQ(c.GetSpellbookSpellsLeft(-1), k.left) << k.intelligence << " " << (k.headband ? k.headband : "bare");
  }
}

}  // namespace
