#pragma once
// The small number and name texts of the character document.
#include <string>

#include "rules/text_utils.h"

// An armour check penalty p: "-p" for p of 1 or more, otherwise "+" and |p|, so 0 is "+0".
std::string CheckPenaltyText(int penalty);
// The size name of a size code: "Medium-Size" below 0, the largest size's
// name above the table.
std::string SizeText(int sizeCode);
// The rank text of a sheet: the whole ranks, then "½" (as UTF-8) when there is a fraction.
std::string RankString(float ranks);
