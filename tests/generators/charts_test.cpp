/*
 * Tests the chart grid and its collection. Covered are lookups by row key and column name, edits
 * that keep rows in step with columns, the plain-text block format, and RTF output. The helpers
 * here build a three-column spell chart and capture WriteText and WriteRtf output as strings.
 * ReadCharts passes text through a TaggedReader into a collection built with a spell-chart flag.
 * Most tests either read back what was written or compare exact output strings.
 */
#include "generators/charts.h"

#include <sstream>

#include "tests/rules/rtf_check.h"
#include "tests/support/vellumar_test.h"

namespace {

// Builds three columns, Spell, Range and Duration, each with default cell "--", type 0 and width
// 0, plus two rows. The first cell of each row is the key that Lookup and FindRow search.
RGChart SpellChart() {
  RGChart c;
  c.Name = "Spell Chart";
  for (const char* name : {"Spell", "Range", "Duration"}) c.AddColumn(name, "--", 0, 0);
  c.AddRow(RGStrings{"Light", "Touch", "10 min./level"});
  c.AddRow(RGStrings{"Sleep", "Medium", "1 min./level"});
  return c;
}

// Captures the whole collection's text block, as WriteText emits it, so tests can compare exact
// strings.
std::string Text(const RGCharts& charts) {
  std::ostringstream out;
  charts.WriteText(out);
  return out.str();
}

std::string Rtf(const RGChart& chart) {
  std::ostringstream out;
  chart.WriteRtf(out);
  return out.str();
}

// Callers leave out the opening <charts> line, so ReadText begins at a <chart> line. The
// spellChart value given to the constructor is what later shows up as each read chart's
// SpellChart.
RGCharts ReadCharts(const std::string& text, std::uint8_t spellChart = 0) {
  platform::TaggedReader in(text);
  RGCharts charts(spellChart);
  charts.ReadText(in);
  return charts;
}

}  // namespace

class ChartsTest : public VellumarTest {};

// ---- lookups ----

TEST_F(ChartsTest, LookupByRowKeyAndColumnName) {
  RGChart c = SpellChart();
  // Row keys and column names match without regard to case.
  ASSERT_NE(c.Lookup("light", "range"), nullptr);
  EXPECT_EQ(*c.Lookup("light", "range"), "Touch");
  EXPECT_EQ(*c.Lookup("SLEEP", "Duration"), "1 min./level");
  // A missing column, an empty key, an empty column name or an unknown row all give a null pointer
  // rather than a cell.
  EXPECT_EQ(c.Lookup("light", "Area"), nullptr);
  EXPECT_EQ(c.Lookup("", "Range"), nullptr);
  EXPECT_EQ(c.Lookup("Light", ""), nullptr);
  EXPECT_EQ(c.Lookup("Darkness", "Range"), nullptr);
}

TEST_F(ChartsTest, RowAndColumnSearchEdges) {
  RGChart c = SpellChart();
  // These rows are pushed directly, so they keep their own cell counts instead of being padded to
  // three cells.
  c.Rows.push_back(RGStrings());         // a row without cells never matches
  c.Rows.push_back(RGStrings{"Short"});  // nor does a cell it lacks
  c.Columns[1].Name = "";
  // The result is 3 because the cell-less row at index 2 is skipped. An empty search string never
  // matches, even against the column whose name was just cleared.
  EXPECT_EQ(c.FindRow("short"), 3);
  EXPECT_EQ(c.FindRow(""), -1);
  EXPECT_EQ(c.FindColumn(""), -1);
  // Row 3 holds one cell, so column 1 is outside it although the chart has three columns.
  // Too-large and negative indexes likewise give null.
  EXPECT_EQ(c.GetCell(3, 1), nullptr);
  EXPECT_EQ(c.GetCell(99, 0), nullptr);
  EXPECT_EQ(c.GetCell(0, -1), nullptr);
  EXPECT_EQ(c.Lookup("Short", "Duration"), nullptr);
  // IndexOfRow takes a pointer into Rows. A pointer to a vector outside the chart gives -1.
  EXPECT_EQ(c.IndexOfRow(&c.Rows[1]), 1);
  RGStrings elsewhere;
  EXPECT_EQ(c.IndexOfRow(&elsewhere), -1);
}

// ---- edits ----

TEST_F(ChartsTest, AddColumnPadsEveryShortRow) {
  RGChart c;
  c.AddColumn("A", "--", 0, 0);
  c.AddColumn("B", "--", 0, 0);
  c.AddRow("x");
  c.AddRow("y");
  // The new column's default "fill" is appended to each existing row, and its type 3 and width
  // 1500 are kept on the column.
  c.AddColumn("C", "fill", 3, 1500);
  for (const auto& row : c.Rows) {
    ASSERT_EQ(row.Count(), 3);
    EXPECT_EQ(row[2], "fill");
  }
  EXPECT_EQ(c.Columns[2].Type, 3);
  EXPECT_EQ(c.Columns[2].Width, 1500);
}

TEST_F(ChartsTest, AddRowMakesOneCellPerColumn) {
  RGChart c;
  for (const char* name : {"A", "B", "C"}) c.AddColumn(name, "--", 0, 0);
  // A short row is padded with the columns' "--" default and a long row is cut to three cells. A
  // single string fills every cell, giving {"x","x","x"}.
  EXPECT_EQ(c.AddRow(RGStrings{"one"}).Items, (std::vector<std::string>{"one", "--", "--"}));
  EXPECT_EQ(c.AddRow(RGStrings{"1", "2", "3", "4", "5"}).Items, (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(c.AddRow("x").Items, (std::vector<std::string>{"x", "x", "x"}));
}

TEST_F(ChartsTest, RemoveColumnAndCellEdits) {
  RGChart c = SpellChart();
  // This row has only two cells, so removing the last column leaves it as it is.
  c.Rows.push_back(RGStrings{"Short", "Only"});
  // -1 removes the last column, here Duration, and drops the third cell of each row that has one.
  c.RemoveColumn(-1);
  ASSERT_EQ(c.ColumnCount(), 2);
  EXPECT_EQ(c.Rows[0].Items, (std::vector<std::string>{"Light", "Touch"}));
  EXPECT_EQ(c.Rows[2].Items, (std::vector<std::string>{"Short", "Only"}));
  c.RemoveColumn(7);  // no such column: nothing
  EXPECT_EQ(c.ColumnCount(), 2);

  // SetCell returns true on success and false for column 5 or row -1, which lie outside the chart.
  EXPECT_TRUE(c.SetCell(1, 1, "Long"));
  EXPECT_EQ(*c.GetCell(1, 1), "Long");
  EXPECT_FALSE(c.SetCell(1, 5, "x"));
  EXPECT_FALSE(c.SetCell(-1, 0, "x"));
  // AppendCell grows row 2 past the column count to three cells. An unknown row index such as 40
  // is ignored.
  c.AppendCell(2, "extra");
  EXPECT_EQ(c.Rows[2].Count(), 3);
  c.AppendCell(40, "ignored");
  // Removing row 0 drops Light, so Sleep moves to index 0. Row 10 does not exist, so two rows
  // remain.
  c.RemoveRow(0);
  c.RemoveRow(10);
  EXPECT_EQ(c.RowCount(), 2);
  EXPECT_EQ(c.Rows[0][0], "Sleep");
}

TEST_F(ChartsTest, MergeRowsAddsOnlyNewKeys) {
  RGChart c = SpellChart();
  RGChart other;
  other.Rows.push_back(RGStrings{"light", "Far"});
  other.Rows.push_back(RGStrings{"Shield", "Personal"});
  other.Rows.push_back(RGStrings{"", "blank key"});
  other.Rows.push_back(RGStrings());
  // A row of other is added only when its key is not already present, ignoring case. So "light" is
  // skipped, while Shield, the blank-key row and the cell-less row are added, each padded with
  // "--" to three cells. That gives 2 + 3 = 5 rows.
  c.MergeRows(other);
  ASSERT_EQ(c.RowCount(), 5);
  EXPECT_EQ(*c.Lookup("light", "Range"), "Touch");
  EXPECT_EQ(c.Rows[2].Items, (std::vector<std::string>{"Shield", "Personal", "--"}));
  EXPECT_EQ(c.Rows[3].Items, (std::vector<std::string>{"", "blank key", "--"}));
  EXPECT_EQ(c.Rows[4].Items, (std::vector<std::string>{"--", "--", "--"}));
  // Merging a chart into itself finds every key already present and adds nothing.
  c.MergeRows(c);
  EXPECT_EQ(c.RowCount(), 5);
}

// ---- text blocks ----

TEST_F(ChartsTest, WrittenBlock) {
  RGCharts charts;
  RGChart c;
  c.Name = "Weather";
  c.AddColumn("Day", "--", 0, 0);
  c.AddColumn("Sky", "--", 2, 3000);
  c.AddRow(RGStrings{"1", ""});
  charts.Items.push_back(c);
  // The expected layout is the name after <chart>, then each column as its name and type. A
  // <width> line appears only when the width is not 0. Each row lists its cells, then
  // <\endstrings>, and the empty cell is written as "--".
  EXPECT_EQ(Text(charts),
            "<charts>\n<chart>\nWeather\n<column>\nDay\n0\n<\\column>\n<column>\nSky\n2\n<width>\n3000\n<\\column>\n"
            "<row>\n1\n--\n<\\endstrings>\n<\\chart>\n<\\charts>\n");
}

TEST_F(ChartsTest, RoundTripKeepsEmptyCellsInTheirColumns) {
  RGCharts charts;
  RGChart c = SpellChart();
  c.AddRow(RGStrings{"Web", "", "10 min./level"});
  c.Columns[0].Width = 2500;
  charts.Items.push_back(c);
  RGChart other;
  other.Name = "Other";
  charts.Items.push_back(other);

  // ReadText starts after the <charts> line, so the test consumes that line first.
  platform::TaggedReader in(Text(charts));
  ASSERT_EQ(in.ReadLine(), "<charts>");
  RGCharts back;
  back.ReadText(in);
  ASSERT_EQ(back.Count(), 2);
  EXPECT_EQ(back[0].Columns, c.Columns);
  ASSERT_EQ(back[0].RowCount(), 3);
  // Web's empty cell was written as "--" and reads back as "--", which keeps Duration in the third
  // column.
  EXPECT_EQ(back[0].Rows[2].Items, (std::vector<std::string>{"Web", "--", "10 min./level"}));
  EXPECT_EQ(*back[0].Lookup("web", "Duration"), "10 min./level");
  // A default-constructed collection gives each chart it reads a SpellChart of 0.
  EXPECT_EQ(back[0].SpellChart, 0);
  // Writing what was read reproduces the text exactly, because the empty cell had already become
  // "--" in the first write.
  EXPECT_EQ(Text(back), Text(charts));
}

TEST_F(ChartsTest, ChartsOfOneNameMergeOnReading) {
  const std::string text =
      "<chart>\nWeather\n<column>\nDay\n0\n<\\column>\n<row>\nCalm\n<\\endstrings>\n<\\chart>\n"
      "<chart>\nweather\n<column>\nIgnored\n0\n<\\column>\n<row>\nStorm\n<\\endstrings>\n"
      "<row>\nCalm\n<\\endstrings>\n<\\chart>\n<\\charts>\n";
  // The second chart's name differs only in case, so it merges into the first. Its Ignored column
  // is dropped, Calm is already present, and only Storm is added.
  RGCharts charts = ReadCharts(text, 1);
  ASSERT_EQ(charts.Count(), 1);
  EXPECT_EQ(charts[0].Name, "Weather");
  EXPECT_EQ(charts[0].ColumnCount(), 1);
  ASSERT_EQ(charts[0].RowCount(), 2);
  EXPECT_EQ(charts[0].Rows[1][0], "Storm");
  EXPECT_EQ(charts[0].SpellChart, 1);
  // FindByName ignores case and never matches an empty name.
  EXPECT_EQ(charts.FindByName("WEATHER"), 0);
  EXPECT_EQ(charts.FindByName(""), -1);
  EXPECT_EQ(charts.FindByName("Climate"), -1);
}

TEST_F(ChartsTest, ReadingKeepsRowsAsRead) {
  // A row read before any column keeps all three cells instead of being cut to the column count.
  // The width line yields -5 from its leading number.
  RGCharts charts = ReadCharts(
      "<chart>\nLate\n<row>\nA\nB\nC\n<\\endstrings>\n<column>\nX\n0\n<width>\n-5 junk\n<\\column>\n<row>\nonly\n"
      "<\\endstrings>\n<\\chart>\n");
  ASSERT_EQ(charts.Count(), 1);
  const RGChart& c = charts[0];
  EXPECT_EQ(c.Rows[0].Count(), 3);  // a long row stays long
  EXPECT_EQ(c.Rows[1].Count(), 1);
  EXPECT_EQ(c.Columns[0].Width, -5);
}

TEST_F(ChartsTest, ColumnsAfterRowsPadTheRowsWithinBounds) {
  std::string text = "<chart>\nWide\n<row>\n<\\endstrings>\n<row>\nk\n<\\endstrings>\n";
  // There are a thousand column blocks after two rows. The reader stops adding columns below that
  // count, yet still pads each row to the columns it did add.
  for (int i = 0; i < 1000; ++i) text += "<column>\nC\n0\n<\\column>\n";
  RGCharts charts = ReadCharts(text + "<\\chart>\n");
  ASSERT_EQ(charts.Count(), 1);
  EXPECT_LT(charts[0].ColumnCount(), 1000);
  EXPECT_EQ(charts[0].Rows[0].Count(), charts[0].ColumnCount());
  // The row holding only "k" is padded with "--" for the columns read after it.
  EXPECT_EQ(charts[0].Rows[1][1], "--");
}

// ---- RTF ----

TEST_F(ChartsTest, CellEdgesFollowTheWidths) {
  RGChart c;
  c.AddColumn("A", "--", 0, 0);
  c.AddColumn("B", "--", 0, 3000);
  c.AddColumn("C", "--", 0, 0);
  c.AddRow("x");
  // With widths 0, 3000 and 0 the edges fall at 2666, 5666 and 8332. Each zero-width column takes
  // 8000 / 3 = 2666 by integer division, and the set width adds its own 3000. The header row lists
  // the column names.
  EXPECT_NE(Rtf(c).find("\\trowd\\trgaph108\\cellx2666\\clbrdrt\\brdrw15\\brdrs \\cellx5666\\clbrdrt\\brdrw15\\brdrs "
                        "\\cellx8332\\clbrdrt\\brdrw15\\brdrs \\intbl\\fs16\\f1 A\\cell B\\cell C \\cell\\row \n"
                        "\\intbl x\\cell x\\cell x \\cell\\row\n"),
            std::string::npos)
      << Rtf(c);

  RGChart four;
  for (const char* name : {"1", "2", "3", "4"}) four.AddColumn(name, "--", 0, 0);
  four.AddRow("y");
  std::string rtf = Rtf(four);
  // Four zero-width columns each take 8000 / 4 = 2000, giving edges at 2000, 4000, 6000 and 8000.
  for (const char* edge : {"\\cellx2000\\", "\\cellx4000\\", "\\cellx6000\\", "\\cellx8000\\"})
    EXPECT_NE(rtf.find(edge), std::string::npos) << edge;
}

TEST_F(ChartsTest, ChartInsideADocument) {
  RGChart c = SpellChart();
  c.Rows.push_back(RGStrings{"Short"});
  // Braces in a cell must come out escaped in the RTF.
  c.Rows[0][1] = "Touch {close}";
  std::string rtf = Rtf(c);
  EXPECT_TRUE(rtf.starts_with("\\pard\\fi-108\\li108\\tx500\\tqc\\tx1000\\tqc\\tx1500\\tqc\\tx2000\\tqc\\tx2500\\tqc"
                              "\\tx12000\\fs25\\i Spell Chart\n \\i0\\par \n\\trowd"));
  // The one-cell row still emits a cell for each of the three columns, leaving the missing ones
  // empty.
  EXPECT_NE(rtf.find("\\intbl Short\\cell \\cell  \\cell\\row\n"), std::string::npos);
  EXPECT_NE(rtf.find("Touch \\{close\\}"), std::string::npos);
  EXPECT_TRUE(rtf.ends_with("\\pard\\tx750\\tqc\\tx1250\\tqc\\tx1750\\tqc\\tx2250\\tqc\\tx2750\\tqc\\tx3250 \n"));
  // RtfProblem gives an empty string when its check finds nothing. The fragment is checked with
  // false, and the whole files below with the default.
  EXPECT_EQ(RtfProblem(rtf, false), "");
}

TEST_F(ChartsTest, ChartWithoutRowsOrColumnsHasNoTable) {
  RGChart c;
  c.AddColumn("A", "--", 0, 0);
  // A chart with columns but no rows, or with rows but no columns, writes no table row definition
  // at all.
  EXPECT_EQ(Rtf(c).find("\\trowd"), std::string::npos);
  RGChart noColumns;
  noColumns.Rows.push_back(RGStrings{"x"});
  EXPECT_EQ(Rtf(noColumns).find("\\trowd"), std::string::npos);

  auto path = TempPath("Chart.rtf");
  // Writing to a path produces a whole document that closes with a plain paragraph and the final
  // brace, still with no table.
  ASSERT_TRUE(c.WriteRtf(path));
  std::string doc = ReadBytes(path);
  EXPECT_EQ(RtfProblem(doc), "") << doc;
  EXPECT_TRUE(doc.ends_with(" \\plain\\f1\\fs25\\cf0\\par\\i0 \n}"));
  EXPECT_EQ(doc.find("\\trowd"), std::string::npos);
}

TEST_F(ChartsTest, ChartDocument) {
  RGChart c = SpellChart();
  // The name holds non-ASCII bytes, which the document must write as an RTF hex escape rather than
  // raw.
  c.Name = "Spells \xC3\xA0 la carte";
  auto path = TempPath("Chart.rtf");
  ASSERT_TRUE(c.WriteRtf(path));
  std::string doc = ReadBytes(path);
  EXPECT_EQ(RtfProblem(doc), "") << doc;
  EXPECT_TRUE(doc.starts_with("{\\rtf1\\ansi\\deff0"));
  EXPECT_NE(doc.find("\\par\\deflang1033\\pard\\plain\\f1\\fs16\\cf0 Black colored text"), std::string::npos);
  EXPECT_NE(doc.find("\\fs25\\i Spells \\'e0 la carte\n \\plain\\f1\\fs25\\cf0\\par\\i0 \n\\trowd"), std::string::npos);
  EXPECT_TRUE(doc.ends_with("\\tx3250 \n}"));

  // WriteRtf returns false for a path inside a folder that does not exist.
  EXPECT_FALSE(c.WriteRtf(TempPath("nowhere/Chart.rtf")));
}
