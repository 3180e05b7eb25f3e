#pragma once
// The small number and name texts of the character document.
#include <string>

// "+n" for n of 1 or more, otherwise the plain number: 0 is "0".
std::string SignedAboveZero(int n);
// "+n" for n of 0 or more, otherwise the number with its minus sign.
std::string SignedText(int n);
// An armour check penalty p: "-p" for p of 1 or more, otherwise "+" and |p|, so 0 is "+0".
std::string CheckPenaltyText(int penalty);
// The size name of a size code: "Medium-Size" below 0, the largest size's
// name above the table.
std::string SizeText(int sizeCode);
// A weight in tenths of a pound as "12.5 lbs.".
std::string CarriedWeightText(int tenths);
// The rank text of a sheet: the whole ranks, then "½" (as UTF-8) when there is a fraction.
std::string RankString(float ranks);
