#pragma once
// The small read-only grids of the character window: the saving throws, the
// level summary (with its menu to add or take away a level of a class), and the
// deity and profession, chosen by a double click. Each shows what its last
// FillList read from the character its owner gave it.
#include <functional>

#include "controls/grid_control.h"

class QWidget;
class character;

// The commands of the level summary's menu, sent to the grid's owner.
inline constexpr int kAddClassLevelCommand = 27410;
inline constexpr int kRemoveClassLevelCommand = 27411;

class RGCharSaveGrid : public controls::RGGridControl {
 public:
  RGCharSaveGrid(QWidget* parent, int id, int x, int y, int w, int h);
  void SetCharacter(character* who) { character_ = who; }
  // One row per save of the configuration: its abbreviation and its total.
  void FillList();
  void SetupWindow() override;
  int GetCellEditor(int, int) override { return controls::kNoEditor; }

 private:
  character* character_ = nullptr;  // not owned
};

class RGCharLevelShortGrid : public controls::RGGridControl {
 public:
  RGCharLevelShortGrid(QWidget* parent, int id, int x, int y, int w, int h);
  void SetCharacter(character* who) { character_ = who; }
  // Level, ECL, creature type, adjustment and hit points (recomputed and stored
  // in the character), the stat points of an active point-buy table, then one
  // row per class with levels and the current class without any.
  void FillList();
  // The class of the selected row; -1 for a summary row, no selection or a name
  // that is no class.
  int SelectedClass();
  // A level of the selected row's class is added, or its last level taken away.
  void AddClassLevel();
  void RemoveClassLevel();

  void SetupWindow() override;
  int GetCellEditor(int, int) override { return controls::kNoEditor; }
  void EvRButtonDown(const QPoint& point) override;

 private:
  character* character_ = nullptr;  // not owned
};

// The profession wizard the misc grid runs: it answers 2 when the user cancelled.
using ProfessionWizardRunner = std::function<int(QWidget* parent, character& who)>;
// Installed by the character generation windows; without one no wizard opens.
void InstallProfessionWizard(ProfessionWizardRunner runner);

class RGMiscGrid : public controls::RGGridControl {
 public:
  RGMiscGrid(QWidget* parent, int id, int x, int y, int w, int h);
  void SetCharacter(character* who) { character_ = who; }
  // "Deity" and "Profession".
  void FillList();
  void ChooseDeity();
  void ChooseProfession();

  void SetupWindow() override;
  int GetCellEditor(int, int) override { return controls::kNoEditor; }
  controls::LRESULT EvCellActivate(controls::WPARAM wParam, controls::LPARAM lParam) override;

 private:
  character* character_ = nullptr;  // not owned
};
