/*
 * Charts are named grids: a list of column definitions plus rows of text cells, looked up by a
 * row's first cell and a column's name. A chart can be saved and restored as tagged text blocks
 * and written as RTF, either as a whole document or as a fragment. AddColumn pads existing rows to
 * the column count, but rows read from text or extended by AppendCell may be shorter or longer
 * than the column list, so every accessor checks bounds row by row. When a collection reads a
 * chart whose name it already holds, it merges that chart into the first one through MergeRows.
 */
#include "generators/charts.h"

#include <algorithm>
#include <sstream>

#include "platform/case_fold.h"
#include "rules/rtf.h"
#include "rules/text_utils.h"

using platform::EqualsNoCase;

namespace {

constexpr std::size_t kChartLine = 1024;  // lines of the chart blocks: 1,023 characters
// Columns a chart read from text may have. Each column pads every row read before
// it, so damaged data with thousands of columns after thousands of rows would
// otherwise grow without measure.
constexpr std::size_t kMaxReadColumns = 256;

// This paragraph is written in front of the chart name by both RTF writers.
const char* const kNameParagraph =
    "\\pard\\fi-108\\li108\\tx500\\tqc\\tx1000\\tqc\\tx1500\\tqc\\tx2000\\tqc\\tx2500\\tqc\\tx12000\\fs25\\i ";

}  // namespace

// ---- RGChartColumn ----

void RGChartColumn::WriteText(std::ostream& out) const {
  // The name is stripped of line breaks because the reader takes it back as one line. A width is
  // written only when positive, so a zero or negative width reads back as the default 0.
  out << "<column>\n" << StripLineBreaks(Name) << '\n' << Type << '\n';
  if (Width > 0) out << "<width>\n" << Width << '\n';
  out << "<\\column>\n";
}

void RGChartColumn::ReadText(platform::TaggedReader& in) {
  in.ReadLine(Name, kChartLine);
  platform::ReadIntInto(in, Type);
  in.ReadLine(kChartLine);
  std::string line;
  // Column lines end at the closing tag, an empty line or a failed read. Any line other than
  // "<width>" is skipped, so unknown tags inside a column are ignored.
  while (in.ReadLine(line, kChartLine) && !line.empty() && !IsExactTag(line, "<\\column>")) {
    if (IsExactTag(line, "<width>")) {
      platform::ReadIntInto(in, Width);
      in.ReadLine(kChartLine);
    }
  }
}

// ---- RGChart ----

RGChart::RGChart(int rowCapacity, int /*rowGrowth*/) {
  Columns.reserve(6);
  // The capacity is clamped to 0–1000 before one is added, so a negative or huge argument cannot
  // ask for a vast reservation. For example, 10 reserves 11 rows. The growth argument is unused.
  Rows.reserve(static_cast<std::size_t>(std::clamp(rowCapacity, 0, 1000)) + 1);
}

void RGChart::AddColumn(std::string_view name, std::string_view fill, int type, int width) {
  RGChartColumn column(name);
  column.Type = type;
  column.Width = width;
  AddColumn(column, fill);
}

void RGChart::AddColumn(const RGChartColumn& column, std::string_view fill) {
  Columns.push_back(column);
  // Only rows shorter than the new count are padded; longer rows keep their extra cells. For
  // example, adding a third column to a row of one cell appends the fill twice.
  for (auto& row : Rows)
    while (row.Items.size() < Columns.size()) row.Add(std::string(fill));
}

RGStrings& RGChart::AddRow(std::string_view text) {
  RGStrings row;
  row.Items.assign(Columns.size(), std::string(text));
  Rows.push_back(std::move(row));
  return Rows.back();
}

RGStrings& RGChart::AddRow(const RGStrings& cells) {
  RGStrings row;
  row.Items.reserve(Columns.size());
  // Cells of `cells` beyond the column count are dropped, and missing ones become "--". On a chart
  // with no columns, the added row is empty.
  for (std::size_t i = 0; i < Columns.size(); ++i) row.Add(i < cells.Items.size() ? cells.Items[i] : "--");
  Rows.push_back(std::move(row));
  return Rows.back();
}

void RGChart::AppendCell(int row, std::string_view text) {
  // Appending can make a row longer than the column list; the readers and writers cope with that.
  if (row < 0 || row >= RowCount()) return;
  Rows[static_cast<std::size_t>(row)].Add(std::string(text));
}

void RGChart::RemoveColumn(int column) {
  // On a chart with no columns, -1 becomes -1 again and the call does nothing.
  if (column == -1) column = ColumnCount() - 1;
  if (column < 0 || column >= ColumnCount()) return;
  const auto at = static_cast<std::size_t>(column);
  Columns.erase(Columns.begin() + column);
  for (auto& row : Rows)
    if (at < row.Items.size()) row.Items.erase(row.Items.begin() + column);
}

void RGChart::RemoveRow(int row) {
  if (row < 0 || row >= RowCount()) return;
  Rows.erase(Rows.begin() + row);
}

int RGChart::IndexOfRow(const RGStrings* row) const {
  // Rows are compared by address, so an equal copy of a row gives -1.
  for (std::size_t i = 0; i < Rows.size(); ++i)
    if (&Rows[i] == row) return static_cast<int>(i);
  return -1;
}

int RGChart::FindRow(std::string_view key) const {
  if (key.empty()) return -1;
  for (std::size_t i = 0; i < Rows.size(); ++i)
    if (!Rows[i].Items.empty() && EqualsNoCase(Rows[i].Items[0], key)) return static_cast<int>(i);
  return -1;
}

int RGChart::FindColumn(std::string_view name) const {
  if (name.empty()) return -1;
  for (std::size_t i = 0; i < Columns.size(); ++i)
    if (!Columns[i].Name.empty() && EqualsNoCase(Columns[i].Name, name)) return static_cast<int>(i);
  return -1;
}

const std::string* RGChart::GetCell(int row, int column) const {
  if (row < 0 || row >= RowCount() || column < 0) return nullptr;
  const auto& cells = Rows[static_cast<std::size_t>(row)].Items;
  if (static_cast<std::size_t>(column) >= cells.size()) return nullptr;
  return &cells[static_cast<std::size_t>(column)];
}

const std::string* RGChart::Lookup(std::string_view key, std::string_view columnName) const {
  if (key.empty() || columnName.empty()) return nullptr;
  int row = FindRow(key);
  int column = FindColumn(columnName);
  if (row < 0 || column < 0) return nullptr;
  return GetCell(row, column);
}

bool RGChart::SetCell(int row, int column, std::string_view text) {
  if (row < 0 || row >= RowCount() || column < 0) return false;
  auto& cells = Rows[static_cast<std::size_t>(row)].Items;
  if (static_cast<std::size_t>(column) >= cells.size()) return false;
  cells[static_cast<std::size_t>(column)] = std::string(text);
  return true;
}

void RGChart::MergeRows(const RGChart& other) {
  // Merging a chart into itself adds nothing: every key is already present.
  if (&other == this) return;
  for (const auto& row : other.Rows) {
    // A row with no cells or an empty first cell counts as new every time, so merging the same
    // chart twice duplicates such rows. AddRow pads or trims each added row to this chart's
    // columns.
    bool isNew = row.Items.empty() || row.Items[0].empty() || FindRow(row.Items[0]) < 0;
    if (isNew) AddRow(row);
  }
}

void RGChart::WriteRtfTable(std::ostream& out) const {
  // A chart without columns has no share of the width to give: no table then.
  if (Rows.empty() || Columns.empty()) return;
  // Edges are summed in 64 bits, so large widths on many columns cannot overflow. Unset widths
  // share 8000 by integer division: with 3 columns the edges are 2666, 5332 and 7998.
  const auto columns = static_cast<std::int64_t>(Columns.size());
  out << "\\trowd\\trgaph108";
  std::int64_t edge = 0;
  for (const auto& c : Columns) {
    edge += c.Width != 0 ? c.Width : 8000 / columns;
    out << "\\cellx" << edge << "\\clbrdrt\\brdrw15\\brdrs ";
  }
  out << "\\intbl\\fs16\\f1 ";
  for (std::size_t i = 0; i < Columns.size(); ++i) {
    if (i > 0) out << "\\cell ";
    out << RtfEscape(Columns[i].Name);
  }
  out << " \\cell\\row " << '\n';
  for (const auto& row : Rows) {
    out << "\\intbl ";
    for (std::size_t i = 0; i < Columns.size(); ++i) {
      if (i > 0) out << "\\cell ";
      // A short row leaves its missing cells blank, and cells beyond the column count are not
      // written.
      if (i < row.Items.size()) out << RtfEscape(row.Items[i]);
    }
    out << " \\cell\\row" << '\n';
  }
  out << kRtfClosingTabStops << '\n';
}

// The whole document is built in memory and handed to SaveRtfDocument in one call; its result is
// returned.
bool RGChart::WriteRtf(const std::filesystem::path& path) const {
  std::ostringstream out;
  out << "{\\rtf1";
  WriteRtfPlainPrologue(out);
  out << "\\par\\deflang1033\\pard\\plain\\f1\\fs16\\cf0 ";
  out << kOpenContentNotice << '\n';
  out << kNameParagraph << RtfEscape(Name) << '\n';
  out << " \\plain\\f1\\fs25\\cf0\\par\\i0 " << '\n';
  WriteRtfTable(out);
  out << "}";
  return SaveRtfDocument(path, out.str());
}

void RGChart::WriteRtf(std::ostream& out) const {
  // The fragment form has no RTF header of its own and relies on the surrounding document.
  out << kNameParagraph << RtfEscape(Name) << '\n' << " \\i0\\par " << '\n';
  WriteRtfTable(out);
}

void RGChart::WriteText(std::ostream& out) const {
  out << "<chart>\n" << StripLineBreaks(Name) << '\n';
  for (const auto& c : Columns) c.WriteText(out);
  for (const auto& row : Rows) {
    out << "<row>\n";
    // One cell per line: a line break inside a cell would split it in two.
    RGStrings cells;
    cells.Items.reserve(row.Items.size());
    for (const auto& cell : row.Items) cells.Add(StripLineBreaks(cell));
    cells.Write(out);
  }
  out << "<\\chart>\n";
}

void RGChart::ReadText(platform::TaggedReader& in) {
  in.ReadLine(Name, kChartLine);
  std::string line;
  // The chart block ends at its closing tag, an empty line or a failed read. Lines between known
  // blocks are ignored.
  while (in.ReadLine(line, kChartLine) && !line.empty() && !IsExactTag(line, "<\\chart>")) {
    if (IsExactTag(line, "<column>")) {
      RGChartColumn column;
      column.ReadText(in);
      // A column past the limit is still read in full, so the reader stays in step with the text,
      // but it is not added.
      if (Columns.size() < kMaxReadColumns) AddColumn(column, "--");
    } else if (IsExactTag(line, "<row>")) {
      RGStrings row;
      // Rows are kept exactly as read, with no padding or trimming, so a row may be shorter or
      // longer than the column list.
      row.ReadAll(in);
      Rows.push_back(std::move(row));
    }
  }
}

// ---- RGCharts ----

int RGCharts::FindByName(std::string_view name) const {
  if (name.empty()) return -1;
  for (std::size_t i = 0; i < Items.size(); ++i)
    if (EqualsNoCase(Items[i].Name, name)) return static_cast<int>(i);
  return -1;
}

void RGCharts::WriteText(std::ostream& out) const {
  out << "<charts>\n";
  for (const auto& c : Items) c.WriteText(out);
  out << "<\\charts>\n";
}

void RGCharts::ReadText(platform::TaggedReader& in) {
  std::string line;
  while (in.ReadLine(line, kChartLine) && !line.empty() && !IsExactTag(line, "<\\charts>")) {
    if (!IsExactTag(line, "<chart>")) continue;
    RGChart chart(10, 50);
    chart.ReadText(in);
    // Without the collection's mark, a chart read here keeps SpellChart at 0, since the chart
    // reader never sets it.
    if (SpellChart) chart.SpellChart = 1;
    int present = FindByName(chart.Name);
    // For a duplicate name, the later chart's columns are dropped. Only its rows with new keys are
    // appended, fitted to the first chart's columns.
    if (present < 0)
      Items.push_back(std::move(chart));
    else
      Items[static_cast<std::size_t>(present)].MergeRows(chart);
  }
}
