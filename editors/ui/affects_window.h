#pragma once
// "Affects Editing": a popup window over the affects of one class or race
// feature. Edits go straight into the feature's list; Cancel puts back the list
// as it was when the window opened.
#include <memory>

#include "controls/frame_window.h"

class RGAffects;
class RGAffectsGrid;
namespace controls {
class RGButton;
}

class RGAffectsWindow : public controls::RGFrameWindow {
 public:
  static constexpr int kGridId = 37061;

  RGAffectsWindow(QWidget* parent, RGAffects* affects);
  ~RGAffectsWindow() override;

  // Hands the grid the edited list and fills it (done once when the window is made).
  void LoadList();
  RGAffectsGrid* Grid() const { return grid_; }
  // Adds an affect, as the grid's popup menu does.
  controls::RGButton* AddButton() const { return add_; }
  const RGAffects& SavedCopy() const { return *saved_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // Cancel: the list as it was when the window opened.
  void PutBack() override;

 private:
  RGAffects* affects_;  // not owned
  RGAffectsGrid* grid_;
  controls::RGButton* add_;
  std::unique_ptr<RGAffects> saved_;
};

// Runs the window modally on the list; IDOK or IDCANCEL.
int EditAffectsInWindow(QWidget* parent, RGAffects* affects);
