#pragma once
// The texts the magic item table entry page shows for an entry: the roll range of
// a column and the object criteria.
#include <string>

class RGMagicSpecial;

// The range an entry covers in a roll column, from the sum of the column's
// weights before it (`start`) and its own weight: "--   " for none, one number
// for a weight of 1, "first - last" otherwise (with three trailing blanks
// except in the minor column).
std::string MagicSpecialRollRangeText(int start, int weight, int column);

// "None" without item kinds; otherwise "(Search: text)" when a search text is
// set, followed by the names of the item kinds.
std::string MagicSpecialCriteriaText(const RGMagicSpecial& entry);
