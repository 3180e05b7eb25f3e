/*
 * Exercises the random tables. Each RGTableRoll covers the values Prev + 1 through Prev + Weight,
 * where Prev is the table's Start plus the weights before it, as kept by RecomputeStarts.
 * RGTableClass rolls its dice plus Modifier and returns the covering roll. RGTableGroup and
 * RGTableCollection hold tables and groups under names that are unique regardless of case, with
 * Table and Group pointers leading back to each owner, which copies must reseat. The text tests
 * write, reread and damage the tagged blocks, and the RTF tests check the documents written for a
 * table and for a list of rolls.
 */
#include "generators/random_tables.h"

#include <sstream>
#include <tuple>

#include "generators/charts.h"
#include "tests/rules/rtf_check.h"
#include "tests/support/cased_letters.h"
#include "tests/support/vellumar_test.h"

namespace {

// Entries are named "Entry 1", "Entry 2" and so on in weight order, and RecomputeStarts(0) then
// sets each Prev from Start; weights {10, 40, 50} give Prev 0, 10 and 50.
RGTableClass MakeTable(const std::string& name, std::initializer_list<int> weights, int start = 0) {
  RGTableClass t;
  t.Name = name;
  t.Start = start;
  int i = 1;
  for (int w : weights) {
    RGTableRoll r;
    r.Weight = w;
    r.Result = "Entry " + std::to_string(i++);
    t.AddRoll(r);
  }
  t.RecomputeStarts(0);
  return t;
}

// Writes a whole collection, opening tag included, into a string.
std::string Text(const RGTableCollection& c) {
  std::ostringstream out;
  c.WriteText(out);
  return out.str();
}

// Reads a block whose opening tag the caller left out.
template <class Block>
Block ReadBlock(const std::string& text) {
  platform::TaggedReader in(text);
  Block b;
  b.ReadText(in);
  return b;
}

}  // namespace

class RandomTablesTest : public VellumarTest {};

// ---- ranges and rolls ----

TEST_F(RandomTablesTest, RollsLandOnTheEntryCoveringTheValue) {
  // Weights 10, 40 and 50 give the ranges 1-10, 11-50 and 51-100. Both edges of each range are
  // tried, and 0 and 101 fall outside every range.
  RGTableClass t = MakeTable("T", {10, 40, 50});
  const std::pair<int, int> cases[] = {{1, 0}, {10, 0}, {11, 1}, {50, 1}, {51, 2}, {100, 2}, {0, -1}, {101, -1}};
  for (auto [value, entry] : cases) {
    RGTableRoll* r = t.Roll(value);
    if (entry < 0)
      EXPECT_EQ(r, nullptr) << value;
    else
      EXPECT_EQ(r, &t.Rolls[static_cast<std::size_t>(entry)]) << value;
  }
}

// The ranges are 1-50, 51-80 and 81-100, and the two six-sided dice are summed with the modifier.
// A total of 51 lands on the first value of the second range, and 42 falls in the first range.
TEST_F(RandomTablesTest, ScriptedDiceRollTheTable) {
  RGTableClass t = MakeTable("T", {50, 30, 20});
  t.NumDice = 2;
  t.NumSides = 6;
  t.Modifier = 40;
  ScriptDice(6, {6, 5, 1, 1});
  EXPECT_EQ(t.Roll()->Result, "Entry 2");  // 6 + 5 + 40 = 51
  EXPECT_EQ(t.Roll()->Result, "Entry 1");  // 1 + 1 + 40 = 42
}

// Start 5 moves the single weight 3 to 6-8. With Start 10, the third entry begins after 10 + 50 +
// 30 = 90, so it covers 91-110.
TEST_F(RandomTablesTest, StartShiftsTheRuns) {
  RGTableClass t = MakeTable("T", {3}, 5);
  EXPECT_EQ(t.Rolls[0].RangeText(), "6 - 8");
  EXPECT_EQ(t.Roll(5), nullptr);
  EXPECT_NE(t.Roll(6), nullptr);
  EXPECT_NE(t.Roll(8), nullptr);
  EXPECT_EQ(t.Roll(9), nullptr);

  RGTableClass three = MakeTable("T", {50, 30, 20}, 10);
  EXPECT_EQ(three.Rolls[2].RangeText(), "91 - 110");
}

// With weight 0 the range ends before it begins, so Covers fails on both sides and the entry can
// never be rolled.
TEST_F(RandomTablesTest, ZeroWidthEntryIsNeverRolled) {
  RGTableRoll r;
  r.Prev = 5;
  r.Weight = 0;
  EXPECT_EQ(r.RangeText(), "6 - 5");
  EXPECT_FALSE(r.Covers(5));
  EXPECT_FALSE(r.Covers(6));
}

// The weights are 4, 7, 2, 9 and 1 from Start 7, and the third weight becomes 12. Recomputing from
// index 2 must give the same Prev values as recomputing from 0, because the earlier entries did
// not change. An index past the end changes nothing and leaves 39.
TEST_F(RandomTablesTest, RecomputeFromAnEntryMatchesAFullRecompute) {
  RGTableClass t = MakeTable("T", {4, 7, 2, 9, 1}, 7);
  t.Rolls[2].Weight = 12;
  RGTableClass full = t;
  t.RecomputeStarts(2);
  full.RecomputeStarts(0);
  for (std::size_t i = 0; i < t.Rolls.size(); ++i) EXPECT_EQ(t.Rolls[i].Prev, full.Rolls[i].Prev) << i;
  EXPECT_EQ(t.Rolls[4].Prev, 7 + 4 + 7 + 12 + 9);

  t.RecomputeStarts(99);  // past the end: nothing
  EXPECT_EQ(t.Rolls[4].Prev, 39);
}

// Start plus the first weight would be 4294967294, past the int range, so the second entry's
// stored Prev is held at the int maximum. The first entry's range text is still computed wide
// enough to show the real values, and a very negative roll finds nothing.
TEST_F(RandomTablesTest, HugeWidthsDoNotOverflow) {
  RGTableClass t = MakeTable("T", {2147483647, 2147483647}, 2147483647);
  EXPECT_EQ(t.Rolls[1].Prev, 2147483647);
  EXPECT_EQ(t.Roll(-2147483647), nullptr);
  EXPECT_EQ(t.Rolls[0].RangeText(), "2147483648 - 4294967294");
}

// Insert positions out of range are clamped: -3 inserts at the front and 99 at the end, giving
// Dragon, Entry 1, Dragon, Entry 2, Dragon. FindRoll ignores case and returns the first match; an
// empty or unknown name gives -1.
TEST_F(RandomTablesTest, InsertAndFindEntries) {
  RGTableClass t = MakeTable("T", {1, 1});
  RGTableRoll r;
  r.Result = "Dragon";
  t.InsertRoll(r, 1);
  t.InsertRoll(r, -3);
  t.InsertRoll(r, 99);
  ASSERT_EQ(t.Rolls.size(), 5u);
  EXPECT_EQ(t.Rolls[2].Result, "Dragon");
  EXPECT_EQ(t.FindRoll("dragon"), 0);
  EXPECT_EQ(t.FindRoll("Entry 2"), 3);
  EXPECT_EQ(t.FindRoll(""), -1);
  EXPECT_EQ(t.FindRoll("Goblin"), -1);
  for (const auto& roll : t.Rolls) EXPECT_EQ(roll.Table, &t);
}

// A line "a-b text" sets Prev to a - 1 and Weight to b - a + 1, so 3-7 gives 2 and 5, and only the
// first word of the text is kept. Leading spaces are allowed, but a space before the dash or an
// overflowing bound makes the line fail. A failed line leaves Prev 0, Weight 1 and "New Table
// Roll".
TEST_F(RandomTablesTest, ConvertLines) {
  struct Case {
    const char* line;
    bool read;
    int prev;
    int weight;
    const char* result;
  };
  const Case cases[] = {
      {"3-7 Kobold", true, 2, 5, "Kobold"},
      {"1-10 Hill giant", true, 0, 10, "Hill"},
      {" 5-5   Orc", true, 4, 1, "Orc"},
      {"1 -10 Gap", false, 0, 1, "New Table Roll"},
      {"Goblin", false, 0, 1, "New Table Roll"},
      {"99999999999-1 X", false, 0, 1, "New Table Roll"},
  };
  for (const auto& c : cases) {
    RGTableRoll r;
    EXPECT_EQ(r.ReadConvertLine(c.line), c.read) << c.line;
    EXPECT_EQ(r.Prev, c.prev) << c.line;
    EXPECT_EQ(r.Weight, c.weight) << c.line;
    EXPECT_EQ(r.Result, c.result) << c.line;
  }
}

// ---- groups and collections ----

TEST_F(RandomTablesTest, GroupsKeepNamesUnique) {
  // A new name returns 1. A name already present, ignoring case, is not added and returns its
  // position plus one, so "LOOT" gives 1 and "other" gives 2, and the first Loot keeps its single
  // roll.
  RGTableGroup g;
  RGTableClass loot = MakeTable("Loot", {1});
  EXPECT_EQ(g.AddTable(loot), 1);
  RGTableClass other = MakeTable("Other", {1});
  EXPECT_EQ(g.AddTable(other), 1);
  RGTableClass again = MakeTable("LOOT", {1, 2});
  EXPECT_EQ(g.AddTable(again), 1);  // position 0, plus 1
  RGTableClass third = MakeTable("other", {1});
  EXPECT_EQ(g.AddTable(third), 2);
  ASSERT_EQ(g.Tables.size(), 2u);
  EXPECT_EQ(g.Tables[0].Rolls.size(), 1u);
  EXPECT_EQ(g.FindTable("OTHER"), 1);
  EXPECT_EQ(g.FindTable(""), -1);
  for (const auto& t : g.Tables) {
    EXPECT_EQ(t.Group, &g);
    for (const auto& r : t.Rolls) EXPECT_EQ(r.Table, &t);
  }

  g.Name = "Treasure";
  RGTableCollection c;
  c.Groups.push_back(g);
  c.Groups.push_back(RGTableGroup());
  // A default group is found as "new group", and the collection's FindTable searches every group.
  // The groups copied into Groups point their tables back at the stored group.
  EXPECT_EQ(c.FindGroup("new group"), 1);
  EXPECT_EQ(c.FindGroup(""), -1);
  EXPECT_EQ(c.FindTable("loot"), &c.Groups[0].Tables[0]);
  EXPECT_EQ(c.FindTable("missing"), nullptr);
  EXPECT_EQ(c.Groups[0].Tables[0].Group, &c.Groups[0]);
}

// Copying a group must reseat every back pointer into the copy (Group, Table and the note's Owner)
// and keep the note's child notes.
TEST_F(RandomTablesTest, CopiesKeepEntriesAndNotes) {
  RGTableClass t = MakeTable("T", {2, 3});
  t.Notes.AddText("About", "text", "None", true);
  RGDungeonNote child;
  child.Title = "Detail";
  child.Parent = "About";
  t.Notes[0].ChildNotes().Notes.push_back(child);
  RGTableGroup g;
  g.AddTable(t);
  RGTableGroup copy(g);
  const RGTableClass& c = copy.Tables[0];
  EXPECT_EQ(c.Group, &copy);
  EXPECT_EQ(c.Rolls[1].Table, &c);
  ASSERT_EQ(c.Notes.Count(), 1);
  EXPECT_EQ(c.Notes[0].GetChildCount(), 1);
  EXPECT_EQ(c.Notes[0].Owner, &c.Notes);
}

// ---- text blocks ----

TEST_F(RandomTablesTest, WrittenBlocks) {
  // The table line begins with Start and NumSides. The item line begins with the weight and ends
  // with the flags, and a flag value above the int range is written as given.
  RGTableCollection c;
  RGTableGroup g;
  g.Name = "Wilds";
  RGTableClass t = MakeTable("Beasts", {10});
  t.Rolls[0].Result = "Wolf";
  t.Rolls[0].Flags = 4000000000u;
  g.AddTable(t);
  c.Groups.push_back(g);
  EXPECT_EQ(Text(c),
            "<table collection>\n<table group>\nWilds\n0\n<table>\nBeasts\n0 100 1 0 0\n"
            "<table item>\nWolf\n10 0 0 4000000000\n<\\table item>\n<\\table>\n<\\table group>\n"
            "<\\table collection>\n");
}

// Every field is moved from its default, including a negative modifier, a reroll, braces in a
// result and a note holding a blank line and tag-like text. A lost or mangled field therefore
// shows up in the comparisons.
TEST_F(RandomTablesTest, CollectionRoundTrips) {
  RGTableCollection c;
  RGTableGroup g;
  g.Name = "Wilds";
  g.Flags = 7;
  g.Notes.AddText("Group note", "g", "None", true);
  RGTableClass t = MakeTable("Beasts", {10, 40, 50}, 3);
  t.NumDice = 2;
  t.NumSides = 20;
  t.Modifier = -2;
  t.Flags = 9;
  t.Rolls[1].Reroll = 1;
  t.Rolls[1].Result = "Bear {big}";
  t.Notes.AddText("Origin", "From the north\r\n\r\n<data>", "None", true);
  t.Notes[0].OpenContent = false;
  g.AddTable(t);
  RGTableClass weather = MakeTable("Weather", {1});
  g.AddTable(weather);
  c.Groups.push_back(g);
  c.Groups.push_back(RGTableGroup());

  // The opening tag is consumed here because RGTableCollection::ReadText expects to start after
  // it.
  auto reread = [](const RGTableCollection& from) {
    platform::TaggedReader in(Text(from));
    EXPECT_EQ(in.ReadLine(), "<table collection>");
    RGTableCollection to;
    to.ReadText(in);
    return to;
  };
  RGTableCollection back = reread(c);
  // A blank line of a note's text survives as its paragraph mark only, so the
  // text settles after the first reading; everything else reads back as written.
  EXPECT_EQ(Text(reread(back)), Text(back));
  ASSERT_EQ(back.Groups.size(), 2u);
  ASSERT_EQ(back.Groups[0].Tables.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const RGTableClass& a = c.Groups[0].Tables[i];
    const RGTableClass& b = back.Groups[0].Tables[i];
    EXPECT_EQ(b.Name, a.Name);
    EXPECT_EQ(std::tie(b.Start, b.NumSides, b.NumDice, b.Modifier, b.Flags),
              std::tie(a.Start, a.NumSides, a.NumDice, a.Modifier, a.Flags));
    ASSERT_EQ(b.Rolls.size(), a.Rolls.size());
    for (std::size_t k = 0; k < a.Rolls.size(); ++k)
      EXPECT_EQ(std::tie(b.Rolls[k].Result, b.Rolls[k].Weight, b.Rolls[k].Prev, b.Rolls[k].Reroll, b.Rolls[k].Flags),
                std::tie(a.Rolls[k].Result, a.Rolls[k].Weight, a.Rolls[k].Prev, a.Rolls[k].Reroll, a.Rolls[k].Flags));
  }
  const RGTableClass* b = back.FindTable("beasts");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Modifier, -2);
  EXPECT_EQ(b->Rolls[1].Result, "Bear {big}");
  // Start 3 plus the weights 10 and 40 puts the third entry's Prev at 53.
  EXPECT_EQ(b->Rolls[2].Prev, 53);
  ASSERT_EQ(b->Notes.Count(), 1);
  EXPECT_FALSE(b->Notes[0].OpenContent);
  EXPECT_EQ(b->Notes[0].Text, "From the north\r\n\r\n<data>");  // as typed
  EXPECT_EQ(back.Groups[0].Flags, 7u);
  EXPECT_EQ(back.Groups[0].Notes.Count(), 1);
}

// The stored starts, 50 and -4, are ignored: from Start 2, A gets Prev 2 and B gets 2 + 2 = 4. A
// convert line that parses appends Kobold with weight 5, and its own Prev of 2 is replaced by 4 +
// 3 = 7. A convert line that does not parse adds nothing, and the unknown tag is passed over.
TEST_F(RandomTablesTest, StoredStartsAreReplacedByRunningSums) {
  RGTableClass t = ReadBlock<RGTableClass>(
      "Odd\n2 6 1 0 0\n"
      "<table item>\nA\n2 50 0 0\n<\\table item>\n"
      "<table item>\nB\n3 -4 0 0\n<\\table item>\n"
      "<table convert>\n3-7 Kobold\n"
      "<table convert>\nnot a range\n"
      "<something else>\n"
      "<\\table>\nafter\n");
  ASSERT_EQ(t.Rolls.size(), 3u);
  EXPECT_EQ(t.Rolls[0].Prev, 2);
  EXPECT_EQ(t.Rolls[1].Prev, 4);
  EXPECT_EQ(t.Rolls[2].Prev, 7);
  EXPECT_EQ(t.Rolls[2].Result, "Kobold");
  EXPECT_EQ(t.Rolls[2].Weight, 5);
}

// A table or group whose name repeats an earlier one, ignoring case, is dropped with everything in
// it. So the first Loot keeps its one roll, and group g's table B is lost.
TEST_F(RandomTablesTest, DuplicateNamesAreDroppedOnReading) {
  RGTableGroup g = ReadBlock<RGTableGroup>(
      "G\n0\n<table>\nLoot\n0 100 1 0 0\n<table item>\nGold\n1 0 0 0\n<\\table item>\n<\\table>\n"
      "<table>\nLOOT\n0 100 1 0 0\n<\\table>\n<\\table group>\n");
  ASSERT_EQ(g.Tables.size(), 1u);
  EXPECT_EQ(g.Tables[0].Name, "Loot");
  EXPECT_EQ(g.Tables[0].Rolls.size(), 1u);

  RGTableCollection c = ReadBlock<RGTableCollection>(
      "<table group>\nG\n0\n<table>\nA\n0 100 1 0 0\n<\\table>\n<\\table group>\n"
      "<table group>\ng\n0\n<table>\nB\n0 100 1 0 0\n<\\table>\n<\\table group>\n<\\table collection>\n");
  ASSERT_EQ(c.Groups.size(), 1u);
  EXPECT_EQ(c.Groups[0].Tables.size(), 1u);
  EXPECT_EQ(c.Groups[0].Tables[0].Name, "A");
}

// The non-numeric second number stops the table after Start is read as 0, so no items follow.
// Reading of the whole collection also ends there, so group H is never read.
TEST_F(RandomTablesTest, DamagedNumbersStopTheBlocks) {
  RGTableCollection c = ReadBlock<RGTableCollection>(
      "<table group>\nG\n0\n<table>\nT\n0 x 1 0 0\n<table item>\nLost\n1 0 0 0\n<\\table item>\n<\\table>\n"
      "<\\table group>\n<table group>\nH\n0\n<\\table group>\n");
  ASSERT_EQ(c.Groups.size(), 1u);
  ASSERT_EQ(c.Groups[0].Tables.size(), 1u);
  const RGTableClass& t = c.Groups[0].Tables[0];
  EXPECT_EQ(t.Start, 0);
  EXPECT_EQ(t.NumSides, 100);  // the field keeps its value
  EXPECT_TRUE(t.Rolls.empty());
}

// ---- RTF ----

TEST_F(RandomTablesTest, DiceHeadings) {
  struct Case {
    int dice, sides, modifier;
    const char* text;
  };
  const Case cases[] = {{1, 100, 0, "1d100"}, {2, 6, 1, "2d6+1"}, {1, 20, -2, "1d20-2"}, {1, 20, 0, "1d20"}};
  for (const auto& c : cases) {
    RGTableClass t = MakeTable("T", {20});
    t.NumDice = c.dice;
    t.NumSides = c.sides;
    t.Modifier = c.modifier;
    EXPECT_EQ(t.DiceText(), c.text);
    auto path = TempPath("Table.rtf");
    ASSERT_TRUE(t.WriteRtf(path));
    EXPECT_NE(ReadBytes(path).find(std::string("\\b ") + c.text + " Result:\\b0\\par \n"), std::string::npos) << c.text;
  }
}

// Braces and backslashes in names, results and notes are escaped in the RTF. Each roll shows its
// range and a tab before its result. Even a table with no entries writes a document that
// RtfProblem accepts.
TEST_F(RandomTablesTest, TableDocument) {
  RGTableClass t = MakeTable("Loot {rare}", {50, 50});
  t.Rolls[0].Result = "Gold \\ gems";
  t.Notes.AddText("Source", "Notes {here}", "None", true);
  auto path = TempPath("Table.rtf");
  ASSERT_TRUE(t.WriteRtf(path));
  std::string doc = ReadBytes(path);
  EXPECT_EQ(RtfProblem(doc), "") << doc;
  EXPECT_TRUE(doc.starts_with("{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}"));
  EXPECT_NE(doc.find("{\\f3\\fnil\\fprq2 Visitation;}"), std::string::npos);
  EXPECT_NE(doc.find("{\\colortbl\\red0\\green0\\blue0;\\red128\\green128\\blue128;}\n"
                     "\\par\\deflang1033\\pard\\plain\\f1\\fs16\\cf0 Black colored text is Open Game Content"),
            std::string::npos);
  EXPECT_NE(doc.find("\\deflang1033\\pard\\plain\\f4\\fs26\\cf0\\i Loot \\{rare\\}\n \\plain\\f1\\fs25\\cf0\\par \n"),
            std::string::npos);
  EXPECT_NE(doc.find("\\b Source"), std::string::npos);
  EXPECT_NE(doc.find("\\pard\\fi-2340\\li2340\\qj\\tx180\\tx2340 1 - 50\\tab Gold \\\\ gems \\par \n"),
            std::string::npos);
  EXPECT_TRUE(doc.ends_with("\\pard\\tx750\\tqc\\tx1250\\tqc\\tx1750\\tqc\\tx2250\\tqc\\tx2750\\tqc\\tx3250 \n}"));

  RGTableClass empty;
  ASSERT_TRUE(empty.WriteRtf(path));
  std::string small = ReadBytes(path);
  EXPECT_EQ(RtfProblem(small), "");
  EXPECT_TRUE(small.ends_with("\\cf0\\par \n}"));
}

// The entries cover 1-5 and 6-10 on a d12, so 3 and 8 give Entry 1 and Entry 2, and 11 gives
// nothing. A last argument of 1 puts "[ ]" before each entry, and 0 leaves it out.
TEST_F(RandomTablesTest, RollsDocument) {
  RGTableClass t = MakeTable("Encounters", {5, 5});
  t.NumSides = 12;
  ScriptDice(12, {3, 11, 8});  // 11 falls past the last entry: nothing is written for it
  auto path = TempPath("TableRolls.rtf");
  ASSERT_TRUE(t.WriteRollsRtf(path, 3, 1));
  std::string doc = ReadBytes(path);
  EXPECT_EQ(RtfProblem(doc), "") << doc;
  EXPECT_NE(doc.find("\\deflang1033\\pard\\plain\\f4\\fs16\\cf0 Black colored text"), std::string::npos);
  const std::string entry = "[ ] \\pard\\fi-2340\\li2340\\qj\\tx180\\tx2340 ";
  EXPECT_NE(doc.find(entry + "Entry 1 \\par \n" + entry + "Entry 2 \\par \n\\pard\\tx750"), std::string::npos) << doc;

  ScriptDice(12, {1});
  ASSERT_TRUE(t.WriteRollsRtf(path, 1, 0));
  EXPECT_EQ(ReadBytes(path).find("[ ]"), std::string::npos);
}

// A path whose folder does not exist makes both writers return false and leaves no file behind.
TEST_F(RandomTablesTest, RtfWritersReportFailure) {
  RGTableClass t = MakeTable("T", {1});
  auto path = TempPath("missing/Table.rtf");
  EXPECT_FALSE(t.WriteRtf(path));
  EXPECT_FALSE(t.WriteRollsRtf(path, 2, 1));
  EXPECT_FALSE(std::filesystem::exists(path));
}

// Every cased letter pair from CasedLetters is tried in group, table and chart names. A lookup
// that ignores case for only some letters fails on those letters.
TEST_F(RandomTablesTest, TablesAndChartsAreFoundWhateverTheCaseOfAnyLetter) {
  for (const CasedLetter& l : CasedLetters()) {
    SCOPED_TRACE(l.capital);
    RGTableCollection collection;
    collection.Groups.resize(1);
    collection.Groups[0].Name = l.capital + "roup";
    RGTableClass table = MakeTable(l.capital + "arlota", {1});
    collection.Groups[0].AddTable(table);
    EXPECT_EQ(collection.FindGroup(l.small + "ROUP"), 0);
    RGTableClass* found = collection.FindTable(l.small + "ARLOTA");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Name, l.capital + "arlota");

    RGCharts charts;
    RGChart chart;
    chart.Name = "Ch" + l.small + "art";
    charts.Items.push_back(chart);
    EXPECT_EQ(charts.FindByName("CH" + l.capital + "ART"), 0);
  }
}
