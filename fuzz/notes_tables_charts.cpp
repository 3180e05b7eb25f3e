// Feeds arbitrary bytes to the notes, random table and chart text blocks, then
// writes what was read as text and as RTF, and reads the written text again.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz/saved_text.h"
#include "generators/charts.h"
#include "generators/random_tables.h"
#include "platform/tagged_reader.h"
#include "platform/text_codec.h"
#include "rules/notes.h"
#include "rules/text_utils.h"

namespace {

// The copy is read only when the first written line is the expected tag. Otherwise the function
// returns without reading.
template <class Block>
void WriteAndReread(const Block& block, const char* tag) {
  std::ostringstream text;
  block.WriteText(text);
  platform::TaggedReader again(AsSavedText(text.str()));
  if (again.ReadLine(1024) != tag) return;
  Block copy;
  copy.ReadText(again);
}

// Notes are written as RTF both ways and as text read back under a 256-character line limit.
// ClearWritten runs before PasteTree copies the first note's tree.
void Exercise(RGDungeonNotes& notes) {
  std::string rtf;
  notes.RtfToText(rtf, "Notes", false, 0);
  std::ostringstream out;
  notes.WriteRtf(out, "", true, 1);
  if (!notes.Empty()) {
    notes[0].WriteRtfWithChildren(out);
    notes.GetRoot(&notes[0]);
  }
  std::ostringstream text;
  notes.WriteText(text);
  platform::TaggedReader again(AsSavedText(text.str()));
  if (again.ReadLine(256) == "<notes>") {
    RGDungeonNotes copy;
    copy.ReadText(again);
  }
  RGDungeonNotes pasted;
  notes.ClearWritten();
  if (!notes.Empty()) pasted.PasteTree(notes, notes[0], "", "");
  // The first note is removed only when another remains.
  if (notes.Count() > 1) notes.RemoveAt(0);
}

void Exercise(RGTableCollection& tables) {
  for (auto& group : tables.Groups)
    for (auto& table : group.Tables) {
      // The roll values include -5, 0 and 1000, so out-of-range rolls are tried too.
      for (int v : {-5, 0, 1, 50, 100, 1000}) table.Roll(v);
      table.RecomputeStarts(1);
      for (const auto& roll : table.Rolls) roll.RangeText();
      table.DiceText();
    }
  WriteAndReread(tables, "<table collection>");
}

void Exercise(RGCharts& charts) {
  for (const auto& chart : charts) {
    std::ostringstream out;
    chart.WriteRtf(out);
    if (chart.RowCount() > 0 && chart.ColumnCount() > 0)
      chart.Lookup(chart.Rows[0].Count() ? chart.Rows[0][0] : "x", chart.Columns[0].Name);
  }
  // Rows are merged only when there are at least two charts. The column index -1 below is passed
  // on as it is.
  if (charts.Count() > 1) charts[0].MergeRows(charts[1]);
  if (!charts.Empty()) charts[0].RemoveColumn(-1);
  WriteAndReread(charts, "<charts>");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  platform::TaggedReader in(platform::DecodeLegacyText(bytes));
  std::string line;
  int rounds = 0;
  // At most 10000 lines are read. A lone "<table>" block is only read and rolled once.
  while (in.ReadLine(line, 1024) && ++rounds < 10000) {
    if (IsExactTag(line, "<notes>")) {
      RGDungeonNotes notes;
      notes.ReadText(in);
      Exercise(notes);
    } else if (IsExactTag(line, "<table collection>")) {
      RGTableCollection tables;
      tables.ReadText(in);
      Exercise(tables);
    } else if (IsExactTag(line, "<charts>")) {
      RGCharts charts(1);
      charts.ReadText(in);
      Exercise(charts);
    } else if (IsExactTag(line, "<table>")) {
      RGTableClass table;
      table.ReadText(in);
      table.Roll(1);
    }
  }
  return 0;
}
