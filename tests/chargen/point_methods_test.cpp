/*
 * Tests for point methods, which compute a custom point's value from rows of dice, flat modifiers,
 * ability scores and other points. RGPointMethod::RollDice rolls within bounds it adjusts on the
 * row and discards the lowest dice. Roll adds the ability and Other parts and applies the level
 * rule. RGMethods sums every method matching a name and can fall back to the configuration's
 * general table, and ReadCustomPointMethods routes each block it reads to the general table, a
 * class or the races. Dice are scripted through the platform random source so every result can be
 * traced.
 */
#include "chargen/point_methods.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>

#include "platform/random.h"
#include "rules/class_data.h"
#include "rules/config_data.h"
#include "rules/race_data.h"
#include "tests/chargen/fake_point_character.h"
#include "tests/support/vellumar_test.h"

using platform::TaggedReader;

namespace {

// Builds a row with the given dice count, sides and flat modifier, leaving every other field at
// its default.
RGPointMethod Row(int dice, int sides, int modify = 0) {
  RGPointMethod r;
  r.Dice = dice;
  r.Sides = sides;
  r.Modify = modify;
  return r;
}

// Builds a named method from its rows.
RGMethod Method(const std::string& name, std::vector<RGPointMethod> rows) {
  RGMethod m;
  m.Name = name;
  m.Rows = std::move(rows);
  return m;
}

}  // namespace

class PointMethodsTest : public VellumarTest {
 protected:
  void SetUp() override {
    VellumarTest::SetUp();
    // Six stat names make ability indices 0 through 5 valid, so index 6 is past the end.
    gConfigData->StatNames = {"Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom", "Charisma"};
  }
};

TEST_F(PointMethodsTest, NewRowYieldsNothingAndAppliesAtTheFirstLevelOnly) {
  RGPointMethod row;
  EXPECT_EQ(row.Multiplier, 1);
  EXPECT_EQ(row.Ability, -1);
  EXPECT_EQ(row.Other, "None");
  row.Modify = 3;
  // With Levels at its default the row applies only at level 0, adding its modifier there and
  // nothing at level 1.
  EXPECT_EQ(row.Roll(nullptr, 0), 3);
  EXPECT_EQ(row.Roll(nullptr, 1), 0);
}

// Each case scripts the die results drawn, in order.
struct DiceCase {
  const char* what;
  RGPointMethod row;
  std::vector<int> draws;
  int expected;
  // The bounds are checked after the roll because RollDice writes its adjusted MinRoll and MaxRoll
  // back into the row.
  int minAfter;
  int maxAfter;
};

TEST_F(PointMethodsTest, DicePartFollowsBoundsDiscardsModifyAndMultiplier) {
  // Copies a row, applies one change and returns the copy, so each case can set a field inline.
  auto with = [](RGPointMethod r, auto change) {
    change(r);
    return r;
  };
  // For 4d6, dropping the 2 leaves 3+5+6 = 14. A MinRoll of 6 is lowered to 5, one below the
  // sides, so 1, 4 and 3 are rerolled and 5+6+6 = 17. A MaxRoll above the sides or left at 0
  // becomes the sides. A MaxRoll below MinRoll becomes one above it, so 6 and 1 are rerolled until
  // 4. For 2d6+1 times 3, (2+5+1)*3 = 24.
  const std::vector<DiceCase> cases = {
      {"4d6 drop the lowest", with(Row(4, 6), [](auto& r) { r.Discards = 1; }), {3, 5, 2, 6}, 14, 0, 6},
      {"ties drop one die only", with(Row(3, 6), [](auto& r) { r.Discards = 1; }), {2, 2, 6}, 8, 0, 6},
      {"minimum at the sides rerolls below 5",
       with(Row(3, 6), [](auto& r) { r.MinRoll = 6; }), {1, 5, 4, 3, 6, 6}, 17, 5, 6},
      {"one-sided dice", Row(2, 1), {1, 1}, 2, 0, 2},
      {"maximum above the sides", with(Row(1, 4), [](auto& r) { r.MaxRoll = 9; }), {4}, 4, 0, 4},
      {"maximum below the minimum", with(Row(1, 6), [](auto& r) {
         r.MinRoll = 3;
         r.MaxRoll = 2;
       }), {6, 1, 4}, 4, 3, 4},
      {"modifier and multiplier", with(Row(2, 6, 1), [](auto& r) { r.Multiplier = 3; }), {2, 5}, 24, 0, 6},
      {"no dice: negative modify stands", Row(0, 6, -4), {}, -4, 0, 0},
      {"dice: a negative result is 0", Row(1, 2, -4), {2}, 0, 0, 2},
      {"a negative dice count rolls nothing", Row(-3, 6, 2), {}, 2, 0, 6},
      {"more discards than dice", with(Row(2, 6, 1), [](auto& r) { r.Discards = 9; }), {3, 4}, 1, 0, 6},
  };
  // Discarded dice are still drawn, as the "more discards than dice" case shows: both draws are
  // used and only the modifier 1 remains.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RGPointMethod row = c.row;
    // Queues the case's draws; the later check that none are left confirms that every reroll and
    // discarded die was drawn.
    ScriptDice(row.Sides, c.draws);
    EXPECT_EQ(row.RollDice(), c.expected);
    EXPECT_EQ(row.MinRoll, c.minAfter);
    EXPECT_EQ(row.MaxRoll, c.maxAfter);
    EXPECT_EQ(platform::ScriptedValuesLeft(), 0u);
  }
}

// Counts, sides, minimums and discards near the int limit must still finish and give a result that
// is not negative.
TEST_F(PointMethodsTest, AbsurdDiceStillEnd) {
  RGPointMethod huge = Row(2000000000, 2000000000);
  huge.MinRoll = 2000000000;
  huge.Discards = 2000000000;
  int value = huge.RollDice();
  EXPECT_GE(value, 0);
  RGPointMethod big = Row(1, 6, 2000000000);
  // The modifier times the multiplier is far beyond the int range.
  big.Multiplier = 2000000000;
  // With no dice the huge modifier comes back unchanged.
  EXPECT_EQ(Row(0, 0, 2000000000).RollDice(), 2000000000);
  EXPECT_GT(big.RollDice(), 0);  // saturates rather than wrapping
}

TEST_F(PointMethodsTest, LevelsSetWhereARowApplies) {
  // With Levels 3 the row adds its modifier at levels 3, 6 and 9 and at no level between them, nor
  // at level 0.
  RGPointMethod row = Row(0, 0, 5);
  row.Levels = 3;
  for (int level : {0, 1, 2, 3, 4, 5, 6, 9, 10})
    EXPECT_EQ(row.Roll(nullptr, level), level > 0 && level % 3 == 0 ? 5 : 0) << "level " << level;
}

TEST_F(PointMethodsTest, RowThatDoesNotApplyStillRollsItsDice) {
  RGPointMethod row = Row(1, 6);
  ScriptDice(6, {4});
  // The die is still drawn and the bounds still adjusted, although the row adds 0 at level 2.
  EXPECT_EQ(row.Roll(nullptr, 2), 0);
  EXPECT_EQ(platform::ScriptedValuesLeft(), 0u);
  EXPECT_EQ(row.MaxRoll, 6);
}

TEST_F(PointMethodsTest, AbilityPartAddsScoreModifierAndPositiveBonus) {
  FakePointCharacter c;
  c.Scores = {10, 10, 14, 10, 8, 10};  // Constitution modifier 2, Wisdom -1
  RGPointMethod row;
  row.ModifierMult = 1;
  row.BonusMult = 2;
  row.Ability = 2;
  // Constitution 14 has modifier 2: ModifierMult 1 gives 2 and BonusMult 2 on the positive
  // modifier gives 4, for 6 in all.
  EXPECT_EQ(row.Roll(&c, 0), 6);
  row.Ability = 4;
  // Wisdom's modifier -1 is not positive, so only the ModifierMult part counts.
  EXPECT_EQ(row.Roll(&c, 0), -1);
  row.ValueMult = 1;
  // ValueMult adds the score itself, 8, to the modifier part.
  EXPECT_EQ(row.Roll(&c, 0), 8 - 1);
  row.Ability = 6;  // past the stat names: no ability
  EXPECT_EQ(row.Roll(&c, 0), 0);
}

TEST_F(PointMethodsTest, DiceCountCanComeFromTheAbility) {
  FakePointCharacter c;
  c.Scores = {10, 10, 14, 10, 10, 10};
  // A negative dice count takes its dice from the ability. With -2 the count is the modifier, here
  // 2 dice of 4 sides, so 3+4 = 7, and the row's own Dice field is left at -2.
  RGPointMethod row = Row(-2, 4);
  row.Ability = 2;  // modifier 2: two dice
  ScriptDice(4, {3, 4});
  EXPECT_EQ(row.Roll(&c, 0), 7);
  EXPECT_EQ(row.Dice, -2);
  c.Bonus = 4;  // score with bonuses 18, modifier 4
  // With -1 the count is the score with bonuses, 18, so eighteen dice each showing 1 sum to 18.
  row.Dice = -1;
  ScriptDice(4, std::vector<int>(18, 1));
  EXPECT_EQ(row.Roll(&c, 0), 18 + 0);
  row.Ability = -1;  // no ability: no dice
  EXPECT_EQ(row.Roll(&c, 0), 0);
}

TEST_F(PointMethodsTest, OtherAddsACustomPointTwiceAndABuiltInTypeOnce) {
  FakePointCharacter c;
  // A custom point whose roll at level 0 is 3.
  RGCharacterPoint luck(&c);
  luck.Name = "Luck";
  luck.SetRoll(0, 3);
  c.Points.Add(luck);
  c.Builtin["Hit Points"] = 12;
  c.LastLevel = 0;
  RGPointMethod row;
  row.Other = "Luck";
  // Other naming a custom point adds its value twice, 3*2 = 6. The built-in Hit Points adds its 12
  // once, and "none" matches neither, so it adds 0.
  EXPECT_EQ(row.Roll(&c, 0), 6);
  row.Other = "Hit Points";
  EXPECT_EQ(row.Roll(&c, 0), 12);
  row.Other = "none";
  EXPECT_EQ(row.Roll(&c, 0), 0);
}

TEST_F(PointMethodsTest, TableSumsItsMethodsAndFallsBackToTheGeneralTableOnce) {
  // The general table has Mana 7 and Ki 1, and the local table has Ki 2, Other 50 and KI 3.
  gConfigData->PointMethods.Items = {Method("Mana", {Row(0, 0, 7)}), Method("Ki", {Row(0, 0, 1)})};
  RGMethods table;
  table.Items = {Method("Ki", {Row(0, 0, 2)}), Method("Other", {Row(0, 0, 50)}), Method("KI", {Row(0, 0, 3)})};
  // Every method matching "ki" in any case is summed, 2+3 = 5, and the general Ki is not added
  // because a local match exists.
  EXPECT_EQ(table.Roll(nullptr, 0, "ki", false), 5);
  // With no local Mana the general table gives 7, and passing true blocks that fallback, giving 0.
  EXPECT_EQ(table.Roll(nullptr, 0, "Mana", false), 7);
  EXPECT_EQ(table.Roll(nullptr, 0, "Mana", true), 0);
  EXPECT_EQ(table.Roll(nullptr, 0, "Nothing", false), 0);
  EXPECT_EQ(table.Roll(nullptr, 0, "", false), 0);
  // The general table with no match returns 0.
  EXPECT_EQ(gConfigData->PointMethods.Roll(nullptr, 0, "Nothing", false), 0);
}

TEST_F(PointMethodsTest, AddReplacesAMethodOfTheSameName) {
  RGMethods table;
  table.Add(Method("Ki", {Row(0, 0, 1), Row(0, 0, 2)}));
  table.Add(Method("Mana", {Row(0, 0, 3)}));
  // Add replaces the method matching in any case where it stands, so KI's one row takes the place
  // of Ki's two and Mana stays second.
  table.Add(Method("KI", {Row(0, 0, 9)}));
  ASSERT_EQ(table.Count(), 2);
  EXPECT_EQ(table.Items[0].Name, "KI");
  EXPECT_EQ(table.Items[0].Rows.size(), 1u);
  EXPECT_EQ(table.FindByName("mana"), 1);
  // An empty name matches nothing.
  EXPECT_EQ(table.FindByName(""), -1);
}

TEST_F(PointMethodsTest, TableBlockRoundTrips) {
  RGMethods table;
  table.Name = "Elf";
  table.Kind = RGMethods::kRaceKind;
  RGPointMethod row = Row(2, 8, -1);
  row.MinRoll = 2;
  row.MaxRoll = 7;
  row.Discards = 1;
  row.Multiplier = 3;
  row.Levels = 4;
  row.Ability = 1;
  row.ModifierMult = 5;
  row.BonusMult = 6;
  row.ValueMult = 7;
  row.Other = "Fortitude";
  table.Items = {Method("Ki", {row, RGPointMethod()})};
  std::ostringstream out;
  table.WriteText(out);
  // The race kind and name come out as a tag and a line before the methods, and each row line is
  // followed by its Other name.
  EXPECT_EQ(out.str(),
            "<custom point methods>\n<race>\nElf\n<method>\nKi\n"
            "<point method>\n3 2 7 2 8 1 -1 4 1 5 6 7\n<other>\nFortitude\n<\\point method>\n"
            "<point method>\n1 0 0 0 0 0 0 0 -1 0 0 0\n<other>\nNone\n<\\point method>\n"
            "<\\method>\n<\\custom point methods>\n");

  std::ostringstream empty;
  // A table with no methods writes nothing, not even its tags.
  RGMethods().WriteText(empty);
  EXPECT_EQ(empty.str(), "");

  TaggedReader in(out.str());
  // Skips the table tag, the kind tag and the name line so ReadText starts at the first method.
  in.ReadLine();
  in.ReadLine();
  in.ReadLine();
  RGMethods back;
  back.ReadText(in);
  EXPECT_EQ(back.Items, table.Items);
  // Reading consumes the closing table tag, which is the last line.
  EXPECT_TRUE(in.AtEnd());
}

TEST_F(PointMethodsTest, ReaderDropsEmptyMethodsAndLetsALaterBlockReplace) {
  // A method with no rows is dropped. An empty name line reads as "All", and the stray line after
  // it is passed over. A later "ki" replaces the earlier Ki in place with its two rows.
  TaggedReader in(
      "<method>\nKi\n<point method>\n1 0 0 0 0 0 1 0 -1 0 0 0\n<other>\nNone\n<\\point method>\n<\\method>\n"
      "<method>\nEmpty\n<\\method>\n"
      "<method>\n\nstray\n<point method>\n1 0 0 0 0 0 4 0 -1 0 0 0\n<\\point method>\n<\\method>\n"
      "<method>\nki\n<point method>\n1 0 0 0 0 0 2 0 -1 0 0 0\n<\\point method>\n"
      "<point method>\n1 0 0 0 0 0 3 0 -1 0 0 0\n<\\point method>\n<\\method>\n"
      "<\\custom point methods>\nafter\n");
  RGMethods table;
  table.ReadText(in);
  ASSERT_EQ(table.Count(), 2);
  EXPECT_EQ(table.Items[0].Name, "ki");
  ASSERT_EQ(table.Items[0].Rows.size(), 2u);
  EXPECT_EQ(table.Items[0].Rows[1].Modify, 3);
  EXPECT_EQ(table.Items[1].Name, "All");  // an empty name line
  EXPECT_EQ(in.ReadLine(), "after");
}

namespace {

// Classes and races for routing, standing in for the configuration's records.
class TestTables : public PointMethodTables {
 public:
  // One class or race name paired with its method table.
  struct Owner {
    std::string name;
    RGMethods table;
  };
  RGMethods& General() override { return general; }
  // Class and race lookups match names in any case and hand back the stored spelling through
  // ownerName.
  RGMethods* ClassTable(std::string_view name, std::string& ownerName) override { return Find(classes, name, ownerName); }
  RGMethods* RaceTable(std::string_view name, std::string& ownerName) override { return Find(races, name, ownerName); }
  int RaceCount() override { return static_cast<int>(races.size()); }
  // Expects an index from 0 to RaceCount() - 1.
  RGMethods* RaceTableAt(int i, std::string& ownerName) override {
    ownerName = races[static_cast<std::size_t>(i)].name;
    return &races[static_cast<std::size_t>(i)].table;
  }

  RGMethods general;
  std::vector<Owner> classes;
  std::vector<Owner> races;

 private:
  static RGMethods* Find(std::vector<Owner>& list, std::string_view name, std::string& ownerName) {
    for (auto& o : list)
      if (platform::EqualsNoCase(o.name, name)) {
        ownerName = o.name;
        return &o.table;
      }
    return nullptr;
  }
};

// A Ki method with one row, then the closing table tag, used as the body after each class or race
// header.
const char* const kKiBlock =
    "<method>\nKi\n<point method>\n1 0 0 0 0 0 2 0 -1 0 0 0\n<other>\nNone\n<\\point method>\n<\\method>\n"
    "<\\custom point methods>\n";

}  // namespace

TEST_F(PointMethodsTest, BlocksAreRoutedToTheGeneralAClassOrTheRaces) {
  TestTables tables;
  tables.classes = {{"Fighter", {}}, {"Monk", {}}};
  tables.races = {{"Elf", {}}, {"Dwarf", {}}, {"Human", {}}};
  // Seven headers. Class "ALL" goes to the general table, "monk" goes to Monk, and race "all" goes
  // to every race. Class "Nope" is reported and skipped, and race "Gnome" is dropped with no
  // message. Race "dwarf" adds Mana to Dwarf, and an empty class name also goes to the general
  // table.
  std::string text = std::string("<class>\nALL\n") + kKiBlock + "<class>\nmonk\n" + kKiBlock + "<race>\nall\n" +
                     kKiBlock + "<class>\nNope\n" + kKiBlock + "<race>\nGnome\n" + kKiBlock + "<race>\ndwarf\n" +
                     "<method>\nMana\n<point method>\n1 0 0 0 0 0 1 0 -1 0 0 0\n<\\point method>\n<\\method>\n"
                     "<\\custom point methods>\n" + "<class>\n\n" +
                     "<method>\nMana\n<point method>\n1 0 0 0 0 0 1 0 -1 0 0 0\n<\\point method>\n<\\method>\n"
                     "<\\custom point methods>\nend\n";
  TaggedReader in(text);
  // Each call reads one header and the block after it.
  for (int block = 0; block < 7; ++block) ReadCustomPointMethods(in, tables);
  EXPECT_EQ(in.ReadLine(), "end");

  // The general table takes the name "All" and the class kind.
  EXPECT_EQ(tables.general.Name, "All");
  EXPECT_EQ(tables.general.Kind, RGMethods::kClassKind);
  EXPECT_EQ(tables.general.Count(), 2);  // Ki, then Mana from the empty name
  // Fighter had no block, so its table stays empty.
  EXPECT_TRUE(tables.classes[0].table.Empty());
  // The table is named with the stored spelling "Monk", not the file's "monk".
  EXPECT_EQ(tables.classes[1].table.Name, "Monk");
  EXPECT_EQ(tables.classes[1].table.Count(), 1);
  for (const auto& race : tables.races) {
    SCOPED_TRACE(race.name);
    // Race "all" names each race's table after that race and gives it a Ki method.
    EXPECT_EQ(race.table.Name, race.name);
    EXPECT_EQ(race.table.Kind, RGMethods::kRaceKind);
    EXPECT_EQ(race.table.FindByName("Ki"), 0);
  }
  EXPECT_EQ(tables.races[1].table.Count(), 2);  // Dwarf also got Mana

  auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  // Only the missing class is reported; the unknown race is not.
  EXPECT_EQ(boxes[0].text, "Class Nope not found.  Skipping method.");
  EXPECT_EQ(boxes[0].caption, "Error");
}

TEST_F(PointMethodsTest, AllRacesWithoutRacesDropsTheBlock) {
  TestTables tables;
  // With no races, race "all" still reads past its block, so the following line is next.
  TaggedReader in(std::string("<race>\nall\n") + kKiBlock + "next\n");
  ReadCustomPointMethods(in, tables);
  EXPECT_EQ(in.ReadLine(), "next");
  EXPECT_TRUE(tables.general.Empty());
}

TEST_F(PointMethodsTest, ConfigurationReaderFillsTheGeneralTableAndWritesItBack) {
  TaggedReader in(std::string("<class>\nAll\n") + kKiBlock);
  // Without a tables argument, the configuration's own tables are used and class "All" fills
  // gConfigData->PointMethods.
  ReadCustomPointMethods(in);
  RGMethods& general = gConfigData->PointMethods;
  ASSERT_EQ(general.Count(), 1);
  std::ostringstream out;
  general.WriteText(out);
  // The general table writes back the same class header and block it was read from.
  EXPECT_EQ(out.str(), std::string("<custom point methods>\n<class>\nAll\n") + kKiBlock);
}

TEST_F(PointMethodsTest, ConfigurationReaderRoutesToItsClassesAndRaces) {
  gConfigData->AddNewClass()->Name = "Monk";
  gConfigData->AddNewRace()->Name = "Elf";
  gConfigData->AddNewRace()->Name = "Dwarf";
  // "MONK" finds Monk in any case, and each of the two calls reads one header and block.
  TaggedReader in(std::string("<class>\nMONK\n") + kKiBlock + "<race>\nall\n" + kKiBlock);
  ReadCustomPointMethods(in);
  ReadCustomPointMethods(in);
  const RGMethods& monk = gConfigData->ClassByName("Monk", false)->PointMethods;
  EXPECT_EQ(monk.Name, "Monk");
  EXPECT_EQ(monk.FindByName("Ki"), 0);
  for (int i = 0; i < gConfigData->RaceCount(); ++i) {
    const RGMethods& table = gConfigData->RaceAt(i)->PointMethods;
    EXPECT_EQ(table.Name, gConfigData->RaceAt(i)->Name);
    EXPECT_EQ(table.Kind, RGMethods::kRaceKind);
    EXPECT_EQ(table.FindByName("Ki"), 0);
  }
  // Neither block reaches the general table.
  EXPECT_TRUE(gConfigData->PointMethods.Empty());
}

// Ki's rows name Ki itself and Focus, and Focus's row names Ki again, yet the value is still
// computed.
TEST_F(PointMethodsTest, OtherNamingItsOwnPointGivesAFiniteValue) {
  FakePointCharacter c;
  RGCharacterPoint ki(&c);
  ki.Name = "Ki";
  c.Points.Add(ki);
  RGCharacterPoint focus(&c);
  focus.Name = "Focus";
  c.Points.Add(focus);
  RGMethods table;
  RGPointMethod self = Row(0, 0, 2);
  self.Levels = 0;
  self.Other = "Ki";
  RGPointMethod through = Row(0, 0, 1);
  through.Other = "Focus";
  RGPointMethod back = Row(0, 0, 5);
  back.Other = "Ki";
  table.Items = {Method("Ki", {self, through}), Method("Focus", {back})};
  c.Table = &table;
  c.LastLevel = 2;
  int value = c.GetCustomPointValue("Ki");
  EXPECT_GE(value, 2);
  // Fewer than 1000 calls for the cycle from Ki through Focus back to Ki shows the lookup is cut
  // off.
  EXPECT_LT(c.customPointCalls, 1000);
}

// Rows read with numbers at the ends of the int range roll without overflow:
// bounds derived from the sides stay in range and the product of multiplier and
// dice is held at the top of the int range, or at 0 when it is negative.
TEST_F(PointMethodsTest, RowsWithNumbersAtTheEndsOfTheRangeRollWithoutOverflow) {
  struct Case {
    const char* line;  // multiplier min max dice sides discards modify levels ability mults
    int low;
    int high;
  };
  // One die with the most negative sides stays within 0 and INT_MAX. A thousand dice times a
  // multiplier of INT_MAX give INT_MAX, and a negative multiplier gives 0. With no dice the
  // multiplier times the modifier stands, held at INT_MAX or INT_MIN.
  const Case cases[] = {
      {"1 -2147483648 0 1 -2147483648 0 0 0 -1 0 0 0", 0, INT_MAX},
      {"1 2147483647 0 2 -2147483648 0 -2147483648 0 -1 0 0 0", 0, 0},
      {"2147483647 0 0 1000 2147483647 0 2147483647 0 -1 0 0 0", INT_MAX, INT_MAX},
      {"-2147483648 0 0 1000 2147483647 0 2147483647 0 -1 0 0 0", 0, 0},
      {"2147483647 0 0 0 0 0 2147483647 0 -1 0 0 0", INT_MAX, INT_MAX},
      {"-2147483648 0 0 0 0 0 2147483647 0 -1 0 0 0", INT_MIN, INT_MIN},
  };
  FakePointCharacter character;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The row is read from a file holding the line and its closing tag.
    WriteLegacyFile("row.txt", std::string(c.line) + "\n<\\point method>\n");
    auto in = TaggedReader::FromFile(TempPath("row.txt"));
    ASSERT_TRUE(in);
    RGPointMethod row;
    row.ReadText(*in);
    // Level 0, so the row applies.
    const int value = row.Roll(&character, 0);
    EXPECT_GE(value, c.low);
    EXPECT_LE(value, c.high);
  }
}
