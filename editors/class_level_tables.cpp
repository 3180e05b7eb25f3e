/*
 * Edits a class's level tables a column at a time. A click on a cell steps that cell and every
 * cell at a higher class level by one, in either spell table or in a progression row. Only the
 * indices and the clicked cell's value are checked before stepping, and every step is clamped to
 * the int range. Standard base attack and save progressions are copied whole from
 * kBaseAttackProgressions and kSaveProgressions.
 */
#include "editors/class_level_tables.h"

#include <climits>

#include "rules/class_data.h"

namespace {

// Tables read from files may hold any number: steps never wrap round.
int StepClamped(int value, int step) {
  const long long next = static_cast<long long>(value) + step;
  // Example: value INT_MAX and step 1 give INT_MAX + 1 in long long, which is held back to
  // INT_MAX.
  return next > INT_MAX ? INT_MAX : next < INT_MIN ? INT_MIN : static_cast<int>(next);
}

bool IsSpellCell(int spellLevel, int classLevelIndex) {
  return spellLevel >= 0 && spellLevel < kSpellLevels && classLevelIndex >= 0 && classLevelIndex < kClassLevels;
}

void SetSpellTableValue(class_data& cls, int table, int spellLevel, int classLevelIndex, int value) {
  if (table == kSpellsKnownTable)
    cls.SetSpellsKnown(spellLevel, classLevelIndex, value);
  else
    cls.SetSpellsPerDay(spellLevel, classLevelIndex, value);
}

bool IsProgressionCell(const class_data& cls, int row, int classLevelIndex) {
  return row >= 0 && row < cls.ProgressionRowCount() && classLevelIndex >= 0 && classLevelIndex < kClassLevels;
}

int& ProgressionCell(class_data& cls, int row, int classLevelIndex) {
  return cls.Progressions[static_cast<std::size_t>(row)][static_cast<std::size_t>(classLevelIndex)];
}

}  // namespace

std::string SpellCellText(int value) {
  if (value == -1) return "--";
  if (value < -1) return "*";
  return std::to_string(value);
}

int SpellTableValue(const class_data& cls, int table, int spellLevel, int classLevelIndex) {
  return table == kSpellsKnownTable ? cls.SpellsKnown(spellLevel, classLevelIndex)
                                    : cls.SpellsPerDay(spellLevel, classLevelIndex);
}

bool RaiseSpellColumn(class_data& cls, int table, int spellLevel, int classLevelIndex) {
  if (!IsSpellCell(spellLevel, classLevelIndex)) return false;
  // Only the clicked cell is tested against 20, so a lower cell already at 20 still becomes 21.
  if (SpellTableValue(cls, table, spellLevel, classLevelIndex) >= 20) return false;
  for (int r = classLevelIndex; r < kClassLevels; ++r)
    SetSpellTableValue(cls, table, spellLevel, r, StepClamped(SpellTableValue(cls, table, spellLevel, r), 1));
  return true;
}

bool LowerSpellColumn(class_data& cls, int table, int spellLevel, int classLevelIndex) {
  if (!IsSpellCell(spellLevel, classLevelIndex)) return false;
  const int value = SpellTableValue(cls, table, spellLevel, classLevelIndex);
  // A "*" cell (below -1) stops the click.
  if (value < -1) return false;
  for (int r = classLevelIndex; r < kClassLevels; ++r) {
    // The clicked cell's value is read once. When it is -1, every cell from here down becomes -2
    // whatever it held; otherwise each cell steps down by one. Example: clicking 0 makes it -1,
    // and clicking again turns the whole rest of the column into -2.
    const int next = value == -1 ? -2 : StepClamped(SpellTableValue(cls, table, spellLevel, r), -1);
    SetSpellTableValue(cls, table, spellLevel, r, next);
  }
  return true;
}

bool RaiseProgressionColumn(class_data& cls, int row, int classLevelIndex) {
  if (!IsProgressionCell(cls, row, classLevelIndex)) return false;
  if (ProgressionCell(cls, row, classLevelIndex) >= 20) return false;
  for (int r = classLevelIndex; r < kClassLevels; ++r) ProgressionCell(cls, row, r) = StepClamped(ProgressionCell(cls, row, r), 1);
  return true;
}

bool LowerProgressionColumn(class_data& cls, int row, int classLevelIndex) {
  if (!IsProgressionCell(cls, row, classLevelIndex)) return false;
  // Lowering a cell at 0 is allowed and gives -1; only a clicked cell already below 0 is refused.
  if (ProgressionCell(cls, row, classLevelIndex) < 0) return false;
  for (int r = classLevelIndex; r < kClassLevels; ++r) ProgressionCell(cls, row, r) = StepClamped(ProgressionCell(cls, row, r), -1);
  return true;
}

bool ApplyStandardBaseAttack(class_data& cls, int choice) {
  // Row 0 is the base attack row, so the class needs at least one progression row.
  if (choice < 0 || choice >= kProgressionCodes || cls.ProgressionRowCount() < 1) return false;
  cls.Progressions[0] = kBaseAttackProgressions[static_cast<std::size_t>(choice)];
  return true;
}

bool ApplyStandardSave(class_data& cls, int save, int choice) {
  // Save s lives in row s + 1. For example, a class with 4 progression rows accepts saves 0 to 2.
  if (choice < 0 || choice >= kProgressionCodes || save < 0 || save + 1 >= cls.ProgressionRowCount()) return false;
  cls.Progressions[static_cast<std::size_t>(save + 1)] = kSaveProgressions[static_cast<std::size_t>(choice)];
  return true;
}

const char* StandardSaveQuestion(int save) {
  switch (save) {
    case 1: return "Choose Standard Ref Save:";
    case 2: return "Choose Standard Will Save:";
    default: return "Choose Standard Fort Save:";
  }
}
