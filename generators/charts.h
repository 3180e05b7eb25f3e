#pragma once
// Charts: named grids of texts looked up by a row's first cell and a column's
// name. The configuration keeps two collections, its charts and its spell charts.
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tagged_reader.h"
#include "rules/rg_strings.h"

class RGChartColumn {
 public:
  RGChartColumn() = default;
  explicit RGChartColumn(std::string_view name) : Name(name) {}

  // The "<column>" block; the reader runs after the opening tag was read.
  void WriteText(std::ostream& out) const;
  void ReadText(platform::TaggedReader& in);

  bool operator==(const RGChartColumn&) const = default;

  std::string Name = "None";
  int Type = 0;   // kept and written, never interpreted
  int Width = 0;  // width in the RTF table in twips; 0 = an equal share of 8000
};

class RGChart {
 public:
  RGChart() : RGChart(10, 50) {}
  // The row list is made with room for rowCapacity + 1 rows; the text reader uses 10 and 50.
  RGChart(int rowCapacity, int rowGrowth);

  // Appends a column; every row shorter than the new column count is padded with `fill`.
  void AddColumn(std::string_view name, std::string_view fill, int type, int width);
  void AddColumn(const RGChartColumn& column, std::string_view fill);
  // A row of one cell per column, each holding `text`.
  RGStrings& AddRow(std::string_view text);
  // A row of one cell per column: the i-th text of `cells`, or "--" where it has none.
  RGStrings& AddRow(const RGStrings& cells);
  void AppendCell(int row, std::string_view text);
  // -1 removes the last column; rows too short to hold the cell keep what they have.
  void RemoveColumn(int column);
  void RemoveRow(int row);

  // Position of that very row object, -1 when it is not one of this chart's rows.
  int IndexOfRow(const RGStrings* row) const;
  // First row whose first cell equals the key (ignoring case); -1 for an empty key.
  int FindRow(std::string_view key) const;
  // First column of that name (ignoring case; unnamed columns never match); -1 for an empty name.
  int FindColumn(std::string_view name) const;
  // The cell's text, or nullptr when the row or the cell does not exist.
  const std::string* GetCell(int row, int column) const;
  // The cell at the row of `key` and the column of `columnName`, or nullptr.
  const std::string* Lookup(std::string_view key, std::string_view columnName) const;
  // Replaces an existing cell; false when the row does not hold that cell.
  bool SetCell(int row, int column, std::string_view text);
  // Appends (padded to this chart's columns) every row of `other` whose key is new here.
  void MergeRows(const RGChart& other);

  // The chart as a whole RTF document; false when the file could not be written.
  bool WriteRtf(const std::filesystem::path& path) const;
  // The chart's name paragraph and table inside an RTF document another writer produces.
  void WriteRtf(std::ostream& out) const;

  // The "<chart>" block; the reader runs after the opening tag was read.
  void WriteText(std::ostream& out) const;
  void ReadText(platform::TaggedReader& in);

  int ColumnCount() const { return static_cast<int>(Columns.size()); }
  int RowCount() const { return static_cast<int>(Rows.size()); }

  std::string Name = "New Chart";
  std::uint8_t SpellChart = 0;  // 1 on charts read into the spell-chart collection
  std::vector<RGChartColumn> Columns;
  std::vector<RGStrings> Rows;  // cell i of a row belongs to column i

 private:
  void WriteRtfTable(std::ostream& out) const;
};

class RGCharts {
 public:
  RGCharts() = default;
  explicit RGCharts(std::uint8_t spellChart) : SpellChart(spellChart) {}

  // Position of the chart of that name (ignoring case); -1 for an empty name or none.
  int FindByName(std::string_view name) const;

  // The "<charts>" block. Reading merges a chart whose name is already present
  // into that chart row by row; charts read while SpellChart is set are marked.
  void WriteText(std::ostream& out) const;
  void ReadText(platform::TaggedReader& in);

  int Count() const { return static_cast<int>(Items.size()); }
  bool Empty() const { return Items.empty(); }
  void Clear() { Items.clear(); }
  RGChart& operator[](std::size_t i) { return Items[i]; }
  const RGChart& operator[](std::size_t i) const { return Items[i]; }
  auto begin() const { return Items.begin(); }
  auto end() const { return Items.end(); }

  std::vector<RGChart> Items;
  std::uint8_t SpellChart = 0;  // the spell-chart mark of the configuration's spell charts
};
