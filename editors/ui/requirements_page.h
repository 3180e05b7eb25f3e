#pragma once
// The page of a "Prerequisites" item (under a skill or a feat) or a
// "Requirements" item (under a class): the requirement list in its grid, with
// Add (the kind and its parameters are asked) and Remove.
#include "controls/campaign_control.h"

class CharacterRequirements;
class RGRequirementGrid;
namespace controls {
class RGTextureButton;
}

class RGReqPage : public controls::RGCampaignControl {
 public:
  static constexpr int kPageId = 37050;

  RGReqPage(QWidget* parent, int id, const QString& title, int x, int y, int w, int h);

  // Binds the list and shows it; null keeps the list shown before.
  void SetItem(CharacterRequirements* list);
  CharacterRequirements* BoundList() const { return list_; }
  void FillRequirements();

  // Add asks a kind and its parameters and appends the requirement; the
  // configuration counts as changed even when the user cancels.
  void CmAdd();
  // Removes the requirement of the selected row.
  void CmRemove();

  RGRequirementGrid* Grid() const { return grid_; }
  controls::RGTextureButton* AddButton() const { return addButton_; }
  controls::RGTextureButton* RemoveButton() const { return removeButton_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  RGRequirementGrid* grid_;
  controls::RGTextureButton* addButton_;
  controls::RGTextureButton* removeButton_;
  CharacterRequirements* list_ = nullptr;
};

// Removes the requirement the grid's selected row shows and refills the grid;
// nothing without a selection. Shared by the requirement and profession pages.
void RemoveSelectedRequirement(RGRequirementGrid& grid);
