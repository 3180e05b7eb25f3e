#pragma once
// The level editor: a modal window in which the user goes through a character's
// levels one by one, changing or rolling again the hit points of a level and the
// spellcasting class it counts towards. Changes go into the character at once;
// Cancel puts the hit points back as they were when the editor opened.
#include <vector>

#include "controls/frame_window.h"
#include "controls/grid_control.h"

class QCheckBox;
class character;
namespace controls {
class RGCheckBox;
class RGTextureButton;
}  // namespace controls

// One row per class level: the level, its class, "Reroll", its hit points
// (editable) and its caster class (activated to choose).
class RGCharLevelGrid : public controls::RGGridControl {
 public:
  enum Column : int { kLevelColumn = 0, kClassColumn = 1, kRerollColumn = 2, kHitPointsColumn = 3, kCasterColumn = 4 };
  static constexpr int kRerollAllCommand = 37052;

  RGCharLevelGrid(QWidget* parent, int id, int x, int y, int w, int h, character& who);

  void SetShowConstitution(bool shown) { showConstitution_ = shown; }
  bool ShowConstitution() const { return showConstitution_; }
  void Fill();
  // Rolls the level's hit die again; a level of a class the configuration lacks keeps its roll.
  void RerollLevel(int level);
  // Asks for the level's caster class and shows it.
  void ChooseCasterClass(int level);

  void SetupWindow() override;
  void EvEndLabelEdit(const controls::NMLVDISPINFO& info) override;
  controls::LRESULT EvCellActivate(controls::WPARAM wParam, controls::LPARAM lParam) override;
  void FillCellCombo(controls::RGListCombo&, int, int) override {}
  void InitCellSpinner(controls::RGListSpinner& spinner, int row, int column) override;
  int GetCellEditor(int row, int column) override;
  void EvRButtonDown(const QPoint& point) override;

 private:
  int ShownModifier();
  int HitDieOf(int level);
  void ShowRow(int level);
  // Something of the character changed: the total is recomputed and the editor repainted.
  void Changed();

  character& character_;
  bool showConstitution_ = false;
};

class RGLevelEdit : public controls::RGFrameWindow {
 public:
  static constexpr int kGridId = 37051;
  static constexpr int kShowConstitutionCheck = 150;

  RGLevelEdit(QWidget* parent, character& who);

  RGCharLevelGrid* Grid() const { return grid_; }
  controls::RGCheckBox* ShowConstitutionBox() const { return check_; }
  controls::RGTextureButton* RerollButton() const { return reroll_; }
  // Whether the editor changed the character (hit points or caster classes).
  bool Modified() const;

  void CmRerollAll();
  void CmShowConstitution();
  // The total hit points, computed from the stored rolls, stored in the character.
  int RecomputeTotal();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Cancel: the hit points of every level go back to what they were.
  void PutBack() override;

 private:
  struct LevelState {
    int hitPoints;
    int casterClass;
  };
  std::vector<LevelState> Snapshot() const;

  character& character_;
  RGCharLevelGrid* grid_;
  controls::RGTextureButton* reroll_;
  controls::RGCheckBox* check_;
  std::vector<LevelState> opened_;
  bool filled_ = false;
};
