/*
 * Exercises the weighted magic tables. An RGMagicSpecials holds entries weighted in three grade
 * columns, rolls one die against a column's running sum and sizes that die from its widest column.
 * It also reads and writes entries, tables and the whole RGMagicTables as tagged text. The
 * fixture's Entry builds an entry from a name, a bonus, the minor, medium and major weights, a
 * kind and a roll-again count, as the round-trip checks of those fields show, and ScriptDice feeds
 * Roll its die result. The text tests write a block, read it back through a TaggedReader and
 * compare both text and fields; they also feed older and damaged forms.
 */
#include "generators/magic_tables.h"

#include <array>
#include <sstream>

#include "tests/generators/magic_fixture.h"

namespace {

// Renders a block through its own WriteText, so round trips can compare whole texts and exact
// output can be matched.
template <class Block>
std::string Text(const Block& block) {
  std::ostringstream out;
  block.WriteText(out);
  return out.str();
}

// Reads a block written with its opening tag, which the reader expects consumed.
template <class Block>
Block ReadBack(const std::string& text) {
  platform::TaggedReader in(text);
  // WriteText begins with the block's opening tag, such as "<magic special>", so that line is
  // dropped before ReadText runs.
  in.ReadLine();
  Block block;
  block.ReadText(in);
  return block;
}

// Entry names in table order, so one assertion can check both the order and the dropping of
// duplicates after a merge.
std::vector<std::string> Names(const RGMagicSpecials& table) {
  std::vector<std::string> names;
  for (const auto& e : table.Entries) names.push_back(e.name);
  return names;
}

}  // namespace

class MagicTablesTest : public MagicFixture {};

// ---- rolls and lookups ----

TEST_F(MagicTablesTest, RollWalksTheWeightsOfTheColumn) {
  // Column 0 sums to 100: First covers 1-60, Second has weight 0 and is never hit, and Third
  // covers 61-100. In column 1, First covers 1-10, Second 11-20 and Third 21-100. Column 2 sums to
  // 3, so a roll of 4 finds nothing, and columns 3 and -1 find nothing at all.
  RGMagicSpecials t;
  t.Add(Entry("First", 0, {60, 10, 1}));
  t.Add(Entry("Second", 0, {0, 10, 1}));
  t.Add(Entry("Third", 0, {40, 80, 1}));
  struct Case {
    int column, roll;
    const char* expected;  // nullptr: no entry
  } cases[] = {{0, 1, "First"},   {0, 60, "First"},   {0, 61, "Third"}, {0, 100, "Third"}, {1, 10, "First"},
               {1, 11, "Second"}, {1, 21, "Third"},  {1, 100, "Third"}, {2, 3, "Third"},   {2, 4, nullptr},
               {3, 1, nullptr},   {-1, 1, nullptr}};
  for (const Case& c : cases) {
    ScriptDice(100, {c.roll});
    const RGMagicSpecial* e = t.Roll(c.column);
    // A missing entry and a missing expectation both print as "(none)", so one assertion covers
    // hits and misses and names the column and roll on failure.
    EXPECT_EQ(e ? e->name : "(none)", c.expected ? c.expected : "(none)") << c.column << "/" << c.roll;
  }
}

// After the weights change, a die that fitted the widest column follows it; a die
// set wider (its top rolls finding nothing) is only raised when an entry would
// lie beyond it.
TEST_F(MagicTablesTest, TheDieFollowsTheWidestColumnUnlessSetWider) {
  struct Case {
    const char* what;
    int die;
    std::vector<Weights> before, after;
    int widest, dieAfter;
  };
  const std::vector<Case> cases = {
      {"an entry added to a full d100", 100, {{60, 50, 0}, {40, 50, 0}}, {{60, 50, 0}, {40, 50, 0}, {1, 1, 1}}, 101, 101},
      {"an entry widened", 101, {{60, 50, 0}, {40, 50, 0}, {1, 1, 1}}, {{60, 50, 0}, {40, 50, 0}, {8, 1, 1}}, 108, 108},
      {"an entry narrowed", 108, {{60, 50, 0}, {40, 50, 0}, {8, 1, 1}}, {{60, 50, 0}, {40, 50, 0}, {1, 1, 1}}, 101, 101},
      {"an entry removed", 101, {{60, 50, 0}, {40, 50, 0}, {1, 1, 1}}, {{60, 50, 0}, {40, 50, 0}}, 100, 100},
      {"the widest column counts", 100, {{60, 50, 0}, {40, 50, 0}}, {{60, 50, 0}, {40, 70, 0}}, 120, 120},
      {"a die already too narrow", 90, {{60, 50, 0}, {40, 50, 0}}, {{60, 50, 0}, {39, 50, 0}}, 100, 100},
      {"a wider die kept", 100, {{60, 0, 0}, {20, 0, 0}}, {{60, 0, 0}, {30, 0, 0}}, 90, 100},
      {"a wider die raised", 100, {{60, 0, 0}, {20, 0, 0}}, {{60, 0, 0}, {50, 0, 0}}, 110, 110},
      {"the last entry removed", 10, {{10, 10, 10}}, {}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RGMagicSpecials t;
    t.dieSides = c.die;
    for (const auto& weights : c.before) t.Add(Entry("Before", 0, weights));
    // The widest column is taken before the change and handed to FollowWeights, which compares it
    // with the die to tell whether the die had fitted it. In "a wider die kept" the die is 100,
    // the old widest 80 and the new widest 90, so 100 stays; with a new widest of 110 it becomes
    // 110. With no entries left the widest is 0 and the die falls to 1.
    const int widest = t.WidestColumn();
    t.Entries.clear();
    for (const auto& weights : c.after) t.Add(Entry("After", 0, weights));
    EXPECT_EQ(t.WidestColumn(), c.widest);
    t.FollowWeights(widest);
    EXPECT_EQ(t.dieSides, c.dieAfter);
  }
}

// A new entry is weighted only in the columns its table rolls: the rods, never
// minor, get none that comes up as a minor item; an empty table every column.
TEST_F(MagicTablesTest, ANewEntryTakesTheColumnsItsTableUses) {
  struct Case {
    std::vector<std::array<int, 3>> weights;
    std::array<int, 3> added;
  };
  // As the cases show, the new entry gets weight 1 in a column only if some existing entry is
  // weighted there. The rods' minor column sums to 0, giving {0, 1, 1}; an all-zero table gets
  // nothing, and an empty table gets 1 everywhere.
  const Case cases[] = {
      {{{0, 5, 3}, {0, 2, 4}}, {0, 1, 1}},  // rods
      {{{20, 0, 0}, {0, 0, 0}}, {1, 0, 0}},
      {{{0, 0, 0}}, {0, 0, 0}},
      {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {1, 1, 1}},
      {{}, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    RGMagicSpecials table;
    table.name = "Rods";
    for (const auto& [minor, medium, major] : c.weights) table.Add(Entry("Rod", 0, {minor, medium, major}));
    const RGMagicSpecial added = table.NewEntry();
    EXPECT_EQ((std::array<int, 3>{added.minor, added.medium, added.major}), c.added)
        << ::testing::PrintToString(c.weights);
    // The new entry's name is "New " followed by the table's name.
    EXPECT_EQ(added.name, "New Rods");
  }
}

// Cloak is {5,0,0}, Boots {0,7,0} and Belt {3,2,0}. EntryAt counts only entries weighted in the
// given column: column 1 holds Boots then Belt, so index 0 is Boots, index 1 Belt and index 2
// nothing. kGradeAll counts every entry, so its index 1 is Boots.
TEST_F(MagicTablesTest, EntryAtAndListNamesCountOnlyTheColumnsEntries) {
  RGMagicSpecials t;
  t.Add(Entry("Cloak", 0, {5, 0, 0}));
  t.Add(Entry("Boots", 2, {0, 7, 0}));
  t.Add(Entry("Belt", 0, {3, 2, 0}));

  EXPECT_EQ(t.EntryAt(0, 1)->name, "Boots");
  EXPECT_EQ(t.EntryAt(1, 1)->name, "Belt");
  EXPECT_EQ(t.EntryAt(2, 1), nullptr);
  EXPECT_EQ(t.EntryAt(1, kGradeAll)->name, "Boots");
  EXPECT_EQ(t.EntryAt(-1, kGradeAll), nullptr);

  RGStrings names;
  t.ListNames(names, 0);
  EXPECT_EQ(names, (RGStrings{"Cloak", "Belt"}));
  names.Clear();
  t.ListNames(names, kGradeAll);
  EXPECT_EQ(names, (RGStrings{"Cloak", "Boots", "Belt"}));  // names without their bonus

  // IndexOfName ignores case and gives -1 when the name is absent. SumWeights adds one column over
  // the first n entries: column 0 over two entries gives 5 + 0 = 5, and column 1 over 99, past the
  // three entries, gives 0 + 7 + 2 = 9.
  EXPECT_EQ(t.IndexOfName("BELT"), 2);
  EXPECT_EQ(t.IndexOfName("Helm"), -1);
  EXPECT_EQ(t.SumWeights(0, 2), 5);
  EXPECT_EQ(t.SumWeights(1, 99), 9);
}

// The bonus prefix carries its sign, as in "+2" or "-1", and is left out at 0; withBonus false
// drops it whatever the bonus.
TEST_F(MagicTablesTest, FormatNameShowsANonZeroBonus) {
  struct Case {
    int bonus;
    bool withBonus;
    const char* expected;
  } cases[] = {{0, true, "Flaming"}, {-1, true, "-1 Flaming"}, {2, true, "+2 Flaming"}, {2, false, "Flaming"}};
  for (const Case& c : cases) EXPECT_EQ(Entry("Flaming", c.bonus).FormatName(c.withBonus), c.expected);
}

// Ability names match regardless of case, and the second argument picks the table: 0 for the melee
// abilities, 2 for the shield abilities. Only those two tables are set up, so a name missing from
// its type's table gives 0.
TEST_F(MagicTablesTest, SpecialAbilityBonusLooksTheAbilityUpInTheTableOfItsType) {
  Table("Melee Weapon Special Abilities", {Entry("Keen", 1), Entry("Holy", 2)});
  Table("Shield Special Abilities", {Entry("Bashing", 1)});
  EXPECT_EQ(Tables().SpecialAbilityBonus("keen", 0), 1);
  EXPECT_EQ(Tables().SpecialAbilityBonus("Holy", 0), 2);
  EXPECT_EQ(Tables().SpecialAbilityBonus("Vorpal", 0), 0);
  EXPECT_EQ(Tables().SpecialAbilityBonus("Bashing", 2), 1);
  EXPECT_EQ(Tables().SpecialAbilityBonus("Keen", 1), 0);  // no ranged table
  EXPECT_EQ(Tables().SpecialAbilityBonus("Bashing", 9), 0);  // any other type is armor
}

// ---- the text blocks ----

TEST_F(MagicTablesTest, CurrentFormKeepsEveryWrittenField) {
  // Every field is moved away from its default, so a field dropped by WriteText or ReadText
  // changes either the text or one of the checks below.
  RGMagicSpecial e = Entry("Flame Tongue", 1, {10, 20, 30}, kMagicCommonMelee, 2);
  e.casterLevel = 12;
  e.cost = 2030000;
  e.objectName = "Longsword";
  e.criteriaFlags = 0x80000002u;
  e.searchString = "sword";
  e.notes.AddText("Description", "Burns.\r\n", "None", false);
  e.affects.Add(MakeAffect("Fire", 44, 6));
  e.numDice = 2;  // the quantity dice, 2d4 + 0
  e.numSides = 4;
  e.diceMod = 0;

  RGMagicTables tables;
  RGMagicSpecials t;
  t.name = "Specific Weapons";
  t.kind = 3;
  t.dieSides = 60;
  t.Add(e);
  tables.Tables.push_back(t);

  const std::string text = Text(tables);
  RGMagicTables back = ReadBack<RGMagicTables>(text);
  // Writing what was read must reproduce the first text byte for byte.
  EXPECT_EQ(Text(back), text);
  ASSERT_EQ(back.Count(), 1);
  const RGMagicSpecials& table = back.Tables[0];
  EXPECT_EQ(table.name, "Specific Weapons");
  EXPECT_EQ(table.kind, 3);
  EXPECT_EQ(table.dieSides, 60);
  ASSERT_EQ(table.Count(), 1);
  const RGMagicSpecial& r = table.Entries[0];
  EXPECT_EQ(r.name, "Flame Tongue");
  EXPECT_EQ(r.bonus, 1);
  EXPECT_EQ(r.minor, 10);
  EXPECT_EQ(r.medium, 20);
  EXPECT_EQ(r.major, 30);
  EXPECT_EQ(r.rollAgain, 2);
  EXPECT_EQ(r.casterLevel, 12);
  EXPECT_EQ(r.cost, 2030000);
  EXPECT_EQ(r.kind, kMagicCommonMelee);
  EXPECT_EQ(r.objectName, "Longsword");
  EXPECT_EQ(r.criteriaFlags, 0x80000002u);
  EXPECT_EQ(r.searchString, "sword");
  ASSERT_EQ(r.notes.Count(), 1);
  EXPECT_EQ(r.notes[0].Text, "Burns.");  // the line break ending it is the block's own
  ASSERT_EQ(r.affects.Count(), 1);
  EXPECT_EQ(r.affects[0].Value, 6);
  EXPECT_EQ(r.numDice, 2);
  EXPECT_EQ(r.numSides, 4);
  EXPECT_EQ(r.diceMod, 0);
}

// The quantity dice end the line of numbers, where older readers pass over them:
// a line without them, or with a damaged or short tail, rolls one.
TEST_F(MagicTablesTest, QuantityDiceEndTheLineOfNumbers) {
  // The first eight numbers are read in every case: cost 1000 and kind 15 always come out, and the
  // reader still stops after the closing tag, so "Next" follows. Only a complete, valid tail of
  // three numbers sets the dice. A missing, two-number, non-numeric or overflowing tail gives 0
  // dice of 0 sides with modifier 1.
  struct Case {
    const char* numbers;
    int numDice, numSides, diceMod;
  } cases[] = {
      {"0 12 12 12 0 0 1000 15 2 4 0", 2, 4, 0},
      {"0 12 12 12 0 0 1000 15 1 6 -1", 1, 6, -1},
      {"0 12 12 12 0 0 1000 15", 0, 0, 1},
      {"0 12 12 12 0 0 1000 15 2 4", 0, 0, 1},
      {"0 12 12 12 0 0 1000 15 2 x 0", 0, 0, 1},
      {"0 12 12 12 0 0 1000 15 2 99999999999 0", 0, 0, 1},
  };
  for (const Case& c : cases) {
    // The reader starts past the opening tag, as ReadText expects: first the name, then a version
    // line, then the numbers.
    platform::TaggedReader in(std::string("Acid\n<version 101>\n") + c.numbers + "\n<\\magic special>\nNext\n");
    RGMagicSpecial e;
    e.ReadText(in);
    EXPECT_EQ(e.cost, 1000) << c.numbers;
    EXPECT_EQ(e.kind, 15) << c.numbers;
    const std::array<int, 3> read = {e.numDice, e.numSides, e.diceMod};
    const std::array<int, 3> expected = {c.numDice, c.numSides, c.diceMod};
    EXPECT_EQ(read, expected) << c.numbers;
    EXPECT_EQ(in.ReadLine(), "Next") << c.numbers;
  }
}

// The placeholder "no description" counts as default notes, and an object name outside the known
// objects is left out. The written block therefore holds only the name, the version and the
// numbers: bonus 0, weight 1 in each column and no quantity dice.
TEST_F(MagicTablesTest, PlaceholderNotesAndUnknownObjectsAreNotWritten) {
  RGMagicSpecial e = Entry("Oil");
  e.notes.AddText("Description", "no description\r\n", "None", false);
  e.objectName = "Flask of Nothing";
  EXPECT_TRUE(e.HasDefaultNotes());
  EXPECT_EQ(Text(e), "<magic special>\nOil\n<version 101>\n0 1 1 1 0 0 0 0\n<\\magic special>\n");
}

// Blocks with no version line carry the description before the numbers, either as a tagged block
// whose lines are joined with "\r\n" or as one untagged line. Both become a single note titled
// "Description", and the numbers that follow still set bonus 2, caster level 3, cost 100 and kind
// 7.
TEST_F(MagicTablesTest, OlderFormsBecomeTheDescriptionNote) {
  struct Case {
    const char* text;
    const char* description;
  } cases[] = {
      {"Ring\n<description>\nFirst line\nSecond line\n<\\description>\n2 5 5 5 0 3 100 7\n<\\magic special>\n",
       "First line\r\nSecond line\r\n"},
      {"Ring\nA plain old description\n2 5 5 5 0 3 100 7\n<\\magic special>\n", "A plain old description\r\n"},
  };
  for (const Case& c : cases) {
    platform::TaggedReader in(c.text);
    RGMagicSpecial e;
    e.ReadText(in);
    EXPECT_EQ(e.name, "Ring");
    ASSERT_EQ(e.notes.Count(), 1) << c.text;
    EXPECT_EQ(e.notes[0].Title, "Description");
    EXPECT_EQ(e.notes[0].Text, c.description);
    EXPECT_EQ(e.bonus, 2);
    EXPECT_EQ(e.casterLevel, 3);
    EXPECT_EQ(e.cost, 100);
    EXPECT_EQ(e.kind, 7);
    EXPECT_TRUE(in.AtEnd());
  }
}

// The criteria flags keep all 32 bits and the search string reads as "None" here. The stray
// "<\affects>" tag is passed over, the object line is still read, and reading stops at the block's
// closing tag.
TEST_F(MagicTablesTest, CriteriaWithoutSearchTextReadsAsNone) {
  platform::TaggedReader in("Keen\n<version 101>\n1 1 1 1 0 0 0 0\n<criteria>\n4294967295 x\n\n<\\affects>\n"
                            "<object>\nLongsword\n<\\magic special>\nNext\n");
  RGMagicSpecial e;
  e.ReadText(in);
  EXPECT_EQ(e.criteriaFlags, 0xFFFFFFFFu);
  EXPECT_EQ(e.searchString, "None");
  EXPECT_EQ(e.objectName, "Longsword");
  EXPECT_EQ(in.ReadLine(), "Next");
}

// Table names match regardless of case, so "RINGS" joins "Rings" and its entries are appended. An
// entry whose name matches an existing one ignoring case is dropped, so the first Invisibility
// keeps minor weight 40. After the merge the minor column sums to 60 + 40 + 0 = 100, the medium to
// 180 and the major to 40, and the die grows to the widest.
TEST_F(MagicTablesTest, TablesOfOneNameAreMergedAndTheDieGrows) {
  const std::string text =
      "-1\n"
      "<magic specials>\nRings\n7 100 -1\n"
      "<magic special>\nProtection\n<version 101>\n1 60 60 10 0 0 0 7\n<\\magic special>\n"
      "<magic special>\nInvisibility\n<version 101>\n0 40 30 10 0 0 0 7\n<\\magic special>\n"
      "<\\magic specials>\n"
      "<magic specials>\nRINGS\n7 100 -1\n"
      "<magic special>\ninvisibility\n<version 101>\n0 1 1 1 0 0 0 7\n<\\magic special>\n"
      "<magic special>\nRegeneration\n<version 101>\n0 0 90 20 0 0 0 7\n<\\magic special>\n"
      "<\\magic specials>\n"
      "<\\magic tables>\n";
  platform::TaggedReader in(text);
  RGMagicTables tables;
  tables.ReadText(in);
  ASSERT_EQ(tables.Count(), 1);
  const RGMagicSpecials& t = tables.Tables[0];
  EXPECT_EQ(Names(t), (std::vector<std::string>{"Protection", "Invisibility", "Regeneration"}));
  EXPECT_EQ(t.Entries[1].minor, 40);  // the first of a name is kept
  EXPECT_EQ(t.dieSides, 180);         // the medium column: 60 + 30 + 90
}

// The third header number counts a table's entries. With a count of 2, both entries are read and
// the collection stops before its own closing tag, leaving it for the caller. With counts of two
// billion and one entry of data, reading ends when the text runs out.
TEST_F(MagicTablesTest, CountedBlocksReadTheirEntriesAndStopAtTheEndOfTheData) {
  const std::string entry = "Oil\n<version 101>\n1 1 1 1 0 0 0 0\n<\\magic special>\n";
  {
    platform::TaggedReader in("1\n<magic specials>\nT\n0 100 2\n" + entry + entry +
                              "<\\magic specials>\n<\\magic tables>\n");
    RGMagicTables tables;
    tables.ReadText(in);
    ASSERT_EQ(tables.Count(), 1);
    EXPECT_EQ(tables.Tables[0].Count(), 2);
    EXPECT_EQ(in.ReadLine(), "<\\magic tables>");
  }
  {
    platform::TaggedReader in("2000000000\n<magic specials>\nT\n0 100 2000000000\n" + entry);
    RGMagicTables tables;
    tables.ReadText(in);
    ASSERT_EQ(tables.Count(), 1);
    EXPECT_LE(tables.Tables[0].Count(), 2);
  }
}

// Reading a table while the splash is open puts the table's name into the splash text.
TEST_F(MagicTablesTest, ReadingATableShowsItsNameOnTheSplash) {
  ui.splashOpen = true;
  platform::TaggedReader in("Potions\n6 100 -1\n<\\magic specials>\n");
  RGMagicSpecials t;
  t.ReadText(in);
  EXPECT_EQ(ui.splashText, "Loading: Table (Potions)...");
}
