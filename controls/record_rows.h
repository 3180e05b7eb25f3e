#pragma once
// Grids whose rows carry a pointer to the record they show, as item data: the
// pointer is only ever compared with the records of the list the grid shows, so
// a row left over from an older state of the list is never followed.
#include <unordered_set>
#include <vector>

#include "controls/list_window.h"

namespace controls {

// The record among `records` that the row's item data names; null for none.
template <class Record>
Record* RecordOfRow(const RGListWindow& list, std::vector<Record>& records, int row) {
  if (row < 0 || row >= list.RowCount()) return nullptr;
  const LPARAM data = list.GetItemData(row);
  // Rows of an unsorted grid show the records in order: the row's own position is tried first.
  if (static_cast<std::size_t>(row) < records.size() && reinterpret_cast<LPARAM>(&records[static_cast<std::size_t>(row)]) == data)
    return &records[static_cast<std::size_t>(row)];
  for (Record& record : records)
    if (reinterpret_cast<LPARAM>(&record) == data) return &record;
  return nullptr;
}

// Its position in `records`; -1 for none.
template <class Record>
int RecordIndexOfRow(const RGListWindow& list, std::vector<Record>& records, int row) {
  const Record* record = RecordOfRow(list, records, row);
  return record ? static_cast<int>(record - records.data()) : -1;
}

// Sorts the rows by their records; `compare` answers below 0 when the first
// record comes first in the ascending direction. Rows without a record go last.
template <class Record, class Compare>
void SortRowsByRecords(RGListWindow& list, const std::vector<Record>& records, Compare compare, bool ascending) {
  std::unordered_set<LPARAM> known;
  for (const Record& record : records) known.insert(reinterpret_cast<LPARAM>(&record));
  list.SortRows([&](LPARAM a, LPARAM b) {
    const bool knownA = known.count(a) != 0;
    const bool knownB = known.count(b) != 0;
    if (!knownA || !knownB) return knownA && !knownB;
    const int order = compare(*reinterpret_cast<const Record*>(a), *reinterpret_cast<const Record*>(b));
    return ascending ? order < 0 : order > 0;
  });
}

}  // namespace controls
