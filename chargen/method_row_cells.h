#pragma once
// What the point method editor's grid shows of a method row in each column, the
// range its number editor offers, and how an edited cell is stored back.
#include <string>
#include <string_view>

class RGPointMethod;
class RGStrings;

enum MethodRowColumn : int {
  kMethodColLevels = 0,
  kMethodColStat = 8,
  kMethodColOther = 12,
  kMethodColumnCount = 13,
};

struct MethodColumnInfo {
  const char* title;
  int width;
  int low;   // the number editor's range; unused for the stat and Other columns
  int high;
};
const MethodColumnInfo& MethodColumnAt(int column);

// "Starting" for a row of the first level, the stat's name (empty for none), the
// Other text, or the number.
std::string MethodRowCellText(const RGPointMethod& row, int column, const RGStrings& statNames);
// The field a number column edits; null for the stat and Other columns.
int* MethodRowNumber(RGPointMethod& row, int column);
// Stores the edited text; the text the cell shows afterwards.
std::string StoreMethodRowCell(RGPointMethod& row, int column, std::string_view text, const RGStrings& statNames);
