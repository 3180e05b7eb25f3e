#pragma once
// The questions of the interactive magic item generation. The operations
// themselves are members of RGMagicTables (generators/magic_tables.h); their
// lists go through the ui services, so a headless run answers Cancel.
#include "rules/rg_strings.h"

// "Minor Item", "Medium Item", "Major Item" or "All": 0 to 3, -1 on Cancel.
int ChooseGrade();
// One of the names: its position, -1 on Cancel.
int ChooseFromList(const RGStrings& names);

// The roll column of a chosen grade: the grade itself, all entries for "All".
inline int GradeColumn(int chosenGrade) { return chosenGrade == 3 ? -1 : chosenGrade; }
