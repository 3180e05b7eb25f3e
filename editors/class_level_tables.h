#pragma once
// The clicks of the class level tables: a cell raised or lowered together with
// every cell below it in its column, for the spells per day, the spells known and
// the base attack and save progression, and the standard progressions set whole.
#include <string>

class class_data;

// Which spell table of a class the grid shows.
enum ClassSpellTable : int { kSpellsPerDayTable = 0, kSpellsKnownTable = 1 };

// A spell table cell as the grid shows it: "--" for none (-1), "*" below that, else the number.
std::string SpellCellText(int value);
int SpellTableValue(const class_data& cls, int table, int spellLevel, int classLevelIndex);

// Raises the cell at the class level and every cell below it by one, unless the
// cell holds 20 or more. False when nothing changed.
bool RaiseSpellColumn(class_data& cls, int table, int spellLevel, int classLevelIndex);
// Lowers the cell and every cell below it by one; a "none" cell turns them all
// into "*" (-2). A "*" cell changes nothing. False when nothing changed.
bool LowerSpellColumn(class_data& cls, int table, int spellLevel, int classLevelIndex);

// The same on a progression row (0 base attack, s + 1 save s): raising stops at
// 20, lowering at a cell below 0. A row the class does not hold changes nothing.
bool RaiseProgressionColumn(class_data& cls, int row, int classLevelIndex);
bool LowerProgressionColumn(class_data& cls, int row, int classLevelIndex);

// Copies a standard progression (choices in the order the editor offers them)
// into the base attack row or the row of a save. False for a choice outside the
// table or a row the class does not hold.
bool ApplyStandardBaseAttack(class_data& cls, int choice);
bool ApplyStandardSave(class_data& cls, int save, int choice);

// The question for a standard save progression: "Choose Standard Fort Save:" for
// the first save, "Ref" for the second, "Will" for the third, the first's for any other.
const char* StandardSaveQuestion(int save);
