/*
 * Tests magic item behaviour: how display names are built, how enhancement bonuses are priced, the
 * mighty rating on bows, the tagged text block format, and rolling mundane and random items from
 * fixture tables. The helpers turn an item into its text block and read one back. MagicFixture
 * supplies tables, entries and affects, and ScriptDice queues every die result so each table pick
 * is fixed in advance. ui.calls records what the user would have been shown.
 */
#include "generators/magic_items.h"

#include <sstream>

#include "platform/random.h"
#include "tests/generators/magic_fixture.h"

namespace {

std::string Text(const RGMagicItem& item) {
  std::ostringstream out;
  item.WriteText(out);
  return out.str();
}

// ReadLine drops the "<magic item>" tag line first, because ReadText starts at the name line, as
// the reader in ReadingPassesOverLinesThatBeginWithALineBreak shows.
RGMagicItem ReadItem(const std::string& text) {
  platform::TaggedReader in(text);
  in.ReadLine();
  RGMagicItem item;
  item.ReadText(in);
  return item;
}

// Sets kind, object and bonus directly, so no pricing runs and cost keeps the value the
// constructor gives it.
RGMagicItem Item(const char* name, int kind, const char* object, int bonus) {
  RGMagicItem item(name);
  item.kind = kind;
  item.objectName = object;
  item.bonus = bonus;
  return item;
}

}  // namespace

class MagicItemsTest : public MagicFixture {};

// ---- display names ----

TEST_F(MagicItemsTest, DisplayNameCombinesSizeMaterialBonusMightyAndSpecials) {
  RGMagicItem sword = Item("Longsword", kMagicCommonMelee, "Longsword", 1);
  sword.affects.Add(MakeAffect("Large", kAffectItemSize));
  sword.affects.Add(MakeAffect("Masterwork", kAffectMasterwork));
  sword.AddSpecial("Flaming");
  sword.AddSpecial("Keen");
  // Size and masterwork come first, then the signed bonus and the item name, with specials in
  // parentheses and no space before them.
  EXPECT_EQ(sword.GetDisplayName(), "Large Masterwork +1 Longsword(Flaming, Keen)");

  RGMagicItem bow = Item("Composite Longbow", kMagicCommonRanged, "Composite Longbow", 2);
  bow.affects.Add(MakeAffect("Mithral", kAffectMaterialSet));
  bow.SetMighty(3);
  // A mighty rating is appended after a space, in its own parentheses.
  EXPECT_EQ(bow.GetDisplayName(), "Mithral +2 Composite Longbow (Mighty +3)");

  struct Case {
    const char* object;
    int bonus;
    const char* expected;
  } cases[] = {
      {"Longsword", 0, "Blade(Keen)"},        // bonus 0 is not shown
      {"Longsword", -1, "-1 Blade(Keen)"},    // nor hidden when it is the "none" mark
      {"None", 3, "Blade(Keen)"},             // without a base object no bonus shows
      {"Vorpal Thing", 3, "Blade(Keen)"},     // nor for an object the configuration lacks
  };
  // In every case the item name "Blade" is shown rather than the object name. The bonus shows only
  // when it is nonzero and the object is one the configuration knows.
  for (const Case& c : cases) {
    RGMagicItem item = Item("Blade", kMagicCommonMelee, c.object, c.bonus);
    item.AddSpecial("Keen");
    EXPECT_EQ(item.GetDisplayName(), c.expected) << c.object << " " << c.bonus;
  }
}

TEST_F(MagicItemsTest, RtfLineEscapesTheDisplayName) {
  RGMagicItem item("Rod {of} Rule\\");
  std::string out = "x";
  item.WriteRtfLine(out);
  // Braces and backslashes get a backslash, and " \par " ends the line. The text is appended to
  // what out already holds, so the leading "x" stays.
  EXPECT_EQ(out, "xRod \\{of\\} Rule\\\\ \\par ");
}

// ---- prices ----

TEST_F(MagicItemsTest, EnhancementPriceByKindAndBonus) {
  struct Case {
    int kind, bonus, expectedCost;
  } cases[] = {{kMagicCommonMelee, 2, 800000},  {kMagicCommonRanged, 10, 20000000}, {kMagicArmor, 3, 900000},
               {kMagicShield, 1, 100000},       {kMagicUncommonWeapon, 11, 400000}, {kMagicArmor, 0, 400000},
               {kMagicCommonMelee, -3, 400000}, {kMagicPotion, 2, 123},             {kMagicNone, 2, 123}};
  // EnhancementPrice returns the bonus it priced and overwrites cost. Common weapons cost bonus
  // squared times 200000 (+2 gives 800000). Armor and shields cost bonus squared times 100000 (+3
  // gives 900000). Bonuses 0, -3 and 11 all cost 400000, while potions and kMagicNone keep their
  // cost of 123.
  for (const Case& c : cases) {
    RGMagicItem item = Item("X", c.kind, "None", 5);
    item.cost = 123;
    EXPECT_EQ(item.EnhancementPrice(c.bonus), c.bonus);
    EXPECT_EQ(item.cost, c.expectedCost) << c.kind << " " << c.bonus;
  }
  RGMagicItem item = Item("X", kMagicArmor, "None", 2);
  // The item's bonus of 2 at the armor rate gives 2 squared times 100000, which is 400000.
  EXPECT_EQ(item.EnhancementPrice(-1), 2);  // -1 prices the item's own bonus
  EXPECT_EQ(item.cost, 400000);
}

TEST_F(MagicItemsTest, SetEnhancementAddsTheBaseObjectAndMasterwork) {
  RGMagicItem shirt = Item("Chain Shirt", kMagicArmor, "Chain Shirt", 2);
  shirt.SetEnhancement(2);
  // The price is the +2 armor enhancement (400000) plus two further amounts that appear only
  // because a Chain Shirt object is set.
  EXPECT_EQ(shirt.cost, 400000 + 10000 + 15000);

  RGMagicItem loose = Item("Shirt", kMagicArmor, "None", 2);
  loose.SetEnhancement(-1);  // -1 is priced as any bonus outside 1 to 10
  EXPECT_EQ(loose.cost, 400000);
}

// SetMighty adds a rating only when none is present, and a rating of 0 removes the affect
// outright.
TEST_F(MagicItemsTest, MightyBelongsToCompositeBowsOnly) {
  RGMagicItem bow = Item("Bow", kMagicCommonRanged, "Composite Longbow", 1);
  bow.SetMighty(2);
  EXPECT_EQ(bow.GetMighty(), 2);
  bow.SetMighty(4);  // a rating already present stays
  EXPECT_EQ(bow.GetMighty(), 2);
  bow.SetMighty(0);
  EXPECT_EQ(bow.GetMighty(), 0);
  EXPECT_EQ(bow.affects.IndexOfType(kAffectMighty), -1);

  RGMagicItem sword = Item("Sword", kMagicCommonMelee, "Longsword", 1);
  sword.affects.Add(MakeAffect("Mighty", kAffectMighty, 3));
  // GetMighty reports 0 on a non-composite object even when a mighty affect is present.
  EXPECT_EQ(sword.GetMighty(), 0);
  sword.SetMighty(2);  // the object takes no rating: the present one goes
  EXPECT_TRUE(sword.affects.Empty());
}

// ---- the text blocks ----

TEST_F(MagicItemsTest, BlockRoundTripKeepsTheWrittenFields) {
  RGMagicItem item = Item("Flame Tongue", kMagicCommonMelee, "Longsword", 1);
  item.cost = 2031500;
  item.AddSpecial("Flaming");
  item.AddSpecial("Keen");
  item.affects.Add(MakeAffect("Masterwork", kAffectMasterwork));
  // After the kind on its line, where older readers pass over them.
  item.casterLevel = 12;
  item.quantity = 5;

  // Comparing Text(back) with text proves that reading and writing again gives the same bytes.
  const std::string text = Text(item);
  RGMagicItem back = ReadItem(text);
  EXPECT_EQ(Text(back), text);
  EXPECT_EQ(back.name, "Flame Tongue");
  EXPECT_EQ(back.kind, kMagicCommonMelee);
  EXPECT_EQ(back.bonus, 1);
  EXPECT_EQ(back.cost, 2031500);
  EXPECT_EQ(back.specials, (RGStrings{"Flaming", "Keen"}));
  EXPECT_EQ(back.affects.Count(), 1);
  EXPECT_EQ(back.objectName, "Longsword");
  EXPECT_EQ(back.casterLevel, 12);
  EXPECT_EQ(back.quantity, 5);
  // The 33 characters are the tag line, the name line and the kind line. Caster level and quantity
  // follow the kind on that same line.
  EXPECT_EQ(text.substr(0, 33), "<magic item>\nFlame Tongue\n3 12 5\n");
}

TEST_F(MagicItemsTest, CursedAndZeroBonusesSurviveAndAnObjectTheRulesLackIsWrittenBackAsRead) {
  RGMagicItem item = Item("Sword of Woe", kMagicCommonMelee, "Doom Blade", -2);
  // The bonus and object tags are written even when the bonus is negative and the object is
  // unknown.
  EXPECT_EQ(Text(item), "<magic item>\nSword of Woe\n3\n<bonus>\n-2\n<object>\nDoom Blade\n<\\magic item>\n");
  RGMagicItem back = ReadItem(Text(item));
  EXPECT_EQ(back.bonus, -2);
  EXPECT_EQ(back.objectName, "Doom Blade");
  // The unknown object name is kept, but it matches no configured object.
  EXPECT_EQ(back.GetObjectIndex(), -1);

  item.bonus = 0;
  EXPECT_EQ(ReadItem(Text(item)).bonus, 0);
  item.bonus = -1;
  item.objectName = "None";
  // With a bonus of -1 and the object "None", both tags are left out, so -1 reads as no bonus.
  EXPECT_EQ(Text(item), "<magic item>\nSword of Woe\n3\n<\\magic item>\n");
}

TEST_F(MagicItemsTest, ReadingPassesOverLinesThatBeginWithALineBreak) {
  // The block is a name line, then the kind line where "extra" is ignored. Lines starting with
  // "\r" are skipped, and "4500 gp" reads as 4500.
  platform::TaggedReader in("Wand\n11 extra\n\r\r\n<cost>\n4500 gp\n\rstray\n<bonus>\n2\nTrailing\n");
  RGMagicItem item;
  item.ReadText(in);
  EXPECT_EQ(item.kind, 11);
  EXPECT_EQ(item.cost, 4500);
  EXPECT_EQ(item.bonus, 2);
  EXPECT_TRUE(in.AtEnd());  // "Trailing" ended the block and was consumed
}

TEST_F(MagicItemsTest, ItemListEndsAtAnEmptyLine) {
  // Lines before the first "<magic item>" are skipped. The empty line after block A ends the list,
  // so B is never read.
  platform::TaggedReader in(
      "junk\n<magic item>\nA\n6\n<\\magic item>\n\n<magic item>\nB\n6\n<\\magic item>\n<\\magic items>\n");
  RGMagicItems items;
  items.ReadText(in);
  ASSERT_EQ(items.Count(), 1);
  EXPECT_EQ(items[0].name, "A");

  RGMagicItems two;
  two.Add(Item("A", 6, "None", -1));
  two.Add(Item("B", 7, "None", -1));
  std::ostringstream out;
  two.WriteText(out);
  platform::TaggedReader again(out.str());
  // Drops the list's own opening tag, just as ReadItem does for a single item.
  again.ReadLine();
  RGMagicItems back;
  back.ReadText(again);
  ASSERT_EQ(back.Count(), 2);
  EXPECT_EQ(back[1].kind, 7);
}

// ---- mundane items ----

class MundaneTest : public MagicFixture {
 protected:
  void SetUp() override {
    MagicFixture::SetUp();
    // The rope quantity is 1d4+2 and its cost of 100 is per unit.
    RGMagicSpecial rope = Entry("Rope", 0, {1, 0, 0}, 0);
    rope.cost = 100;
    rope.numDice = 1;
    rope.numSides = 4;
    rope.diceMod = 2;
    // Mundane Items splits 50/50 between Gear and Mundane Weapons, so rolls 1 to 50 give Gear.
    Table("Mundane Items", {Entry("Gear", 0, {50, 0, 0}), Entry("Mundane Weapons", 0, {50, 0, 0})});
    Table("Gear", {rope}, 1);
    RGMagicSpecial large = Entry("Large", 0, {1, 0, 0});
    large.affects.Add(MakeAffect("Large", kAffectItemSize));
    Table("Mundane Size", {large}, 1);
    RGMagicSpecial swords = Entry("Swords", 1, {1, 0, 0});
    swords.affects.Add(MakeAffect("Masterwork", kAffectMasterwork));
    RGMagicSpecial longsword = Entry("Longsword", 0, {1, 0, 0});
    longsword.objectName = "Longsword";
    longsword.cost = 1500;
    longsword.affects.Add(MakeAffect("Steel", kAffectMaterialSet));
    Table("Mundane Weapons", {swords}, 1);
    Table("Swords", {longsword}, 1);
  }
};

TEST_F(MundaneTest, APlainEntryGivesNameCostQuantityAndKind) {
  // 10 falls in Gear, 1 picks Rope, and 3 on 1d4 plus 2 gives quantity 5, so cost is 5 times 100.
  ScriptDice(100, {10, 1, 3});  // Gear, Rope, quantity 1d4 = 3
  RGMagicItem item;
  ASSERT_TRUE(item.RollMundane());
  EXPECT_EQ(item.name, "Rope");
  EXPECT_EQ(item.kind, kMagicMundane);
  EXPECT_EQ(item.quantity, 5);
  EXPECT_EQ(item.cost, 500);  // 5 at 100 each
  EXPECT_EQ(item.bonus, 0);
}

TEST_F(MundaneTest, WeaponsTakeSizeEntryAndSubTable) {
  // 60 falls in the second weight, so Mundane Weapons is used. The next rolls pick the Large size,
  // the Swords entry and the Longsword from the Swords table.
  ScriptDice(100, {60, 1, 1, 1});  // Mundane Weapons, size, Swords, Longsword
  RGMagicItem item;
  ASSERT_TRUE(item.RollMundane());
  EXPECT_EQ(item.name, "Longsword");
  EXPECT_EQ(item.objectName, "Longsword");
  EXPECT_EQ(item.cost, 1500);
  EXPECT_EQ(item.bonus, 1);
  EXPECT_EQ(item.quantity, 1);
  // The name gathers affects from the size entry, the Swords entry and the Longsword entry.
  EXPECT_EQ(item.GetDisplayName(), "Large Masterwork Steel +1 Longsword");
}

TEST_F(MundaneTest, WeaponsWithoutSubTableTakeTheEntryItself) {
  // Swords was the last table added in SetUp, so erasing the final table removes it.
  gConfigData->MagicTables.Tables.erase(gConfigData->MagicTables.Tables.end() - 1);  // "Swords"
  RGMagicSpecials* weapons = gConfigData->MagicTables.FindTable("Mundane Weapons");
  weapons->Entries[0].objectName = "Longsword";
  weapons->Entries[0].cost = 900;
  ScriptDice(100, {60, 1, 1});
  RGMagicItem item;
  ASSERT_TRUE(item.RollMundane());
  EXPECT_EQ(item.name, "Swords");
  EXPECT_EQ(item.objectName, "Longsword");
  EXPECT_EQ(item.cost, 900);
}

TEST_F(MundaneTest, MissingTablesAndEmptyRollsFailQuietly) {
  gConfigData->MagicTables.FindTable("Mundane Items")->dieSides = 200;
  // With 200 sides, a roll of 150 falls past the base table's total weight of 100, so nothing is
  // picked.
  ScriptDice(200, {150});  // beyond the base table's weights
  RGMagicItem item;
  EXPECT_FALSE(item.RollMundane());

  // Gear is still picked by the roll, but no table carries that name any more.
  gConfigData->MagicTables.FindTable("Gear")->name = "Other";
  ScriptDice(100, {10});
  EXPECT_FALSE(item.RollMundane());

  gConfigData->MagicTables.FindTable("Mundane Items")->name = "Gone";
  EXPECT_FALSE(item.RollMundane());
  EXPECT_TRUE(ui.calls.empty());  // the user sees no message
}

// ---- random items ----

TEST_F(MagicItemsTest, RollRandomMakesElevenAttempts) {
  Table("Random Magic Item Generation", {Entry("Potion", 0, {1, 1, 1}, 2)});
  RGMagicSpecial cure = Entry("Cure Light Wounds", 0, {1, 1, 1});
  cure.cost = 5000;
  cure.casterLevel = 1;
  Table("Potions", {cure}, 1);

  // Eleven rolls of 100 all miss, and the assertion that no scripted values are left shows exactly
  // eleven attempts were made.
  std::vector<int> misses(11, 100);
  ScriptDice(100, misses);
  RGMagicItem item;
  EXPECT_FALSE(item.RollRandom(0));
  EXPECT_EQ(platform::ScriptedValuesLeft(), 0u);

  misses.resize(10);
  misses.push_back(1);
  // Ten misses and then a 1 let the eleventh attempt pick the potion, which is filled from the
  // Potions table.
  ScriptDice(100, misses);
  EXPECT_TRUE(item.RollRandom(0));
  EXPECT_EQ(item.name, "Cure Light Wounds");
  EXPECT_EQ(item.kind, kMagicPotion);
  EXPECT_EQ(item.cost, 5000);
  EXPECT_EQ(item.casterLevel, 1);
}
