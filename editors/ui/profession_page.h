#pragma once
// The page of a profession: its name (typing renames it and its tree item at
// every keystroke) and its requirement list in the grid's profession display,
// with Add and Remove.
#include "controls/campaign_control.h"
#include "editors/ui/editor_page_support.h"

class Profession;
class RGRequirementGrid;
namespace controls {
class RGDataEdit;
class RGTextureButton;
}  // namespace controls

class RGProfessionPage : public controls::RGCampaignControl {
 public:
  static constexpr int kPageId = 37090;
  static constexpr int kNameId = 37091;
  static constexpr int kNameLimit = 50;

  RGProfessionPage(QWidget* parent, int id, const QString& title, int x, int y, int w, int h);

  // Binds the profession and shows it; null keeps the profession shown before.
  void SetItem(Profession* profession);
  Profession* BoundProfession() const { return profession_; }
  void FillRequirements();

  void CmAdd();
  void CmRemove();

  controls::RGDataEdit* NameEdit() const { return nameEdit_; }
  RGRequirementGrid* Grid() const { return grid_; }
  controls::RGTextureButton* AddButton() const { return addButton_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  platform::qt::LRESULT EvEditChanged(int controlId, platform::qt::LPARAM lParam);

  controls::RGDataEdit* nameEdit_;
  TypedNameField typedName_;
  RGRequirementGrid* grid_;
  controls::RGTextureButton* addButton_;
  controls::RGTextureButton* removeButton_;
  Profession* profession_ = nullptr;
};
