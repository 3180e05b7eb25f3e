#pragma once
// The page of one material of the configuration: its name. Its affects have the
// affects page.
#include "controls/campaign_control.h"

class RGMaterial;
namespace controls {
class RGDataEdit;
}

class RGMaterialEdit : public controls::RGCampaignControl {
 public:
  static constexpr int kNameId = 920;

  RGMaterialEdit(QWidget* parent, int id);

  // Shows the material's name; null leaves the page as it was.
  void SetMaterial(RGMaterial* material);
  RGMaterial* BoundMaterial() const;
  controls::RGDataEdit* NameEdit() const { return nameEdit_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  platform::qt::LRESULT EvEditChanged(int id, platform::qt::LPARAM lParam);
  controls::RGDataEdit* nameEdit_;
  // The position in the configuration's materials, found again at each use: the
  // list may move its materials when it grows.
  int materialIndex_ = -1;
  RGMaterial* material_ = nullptr;
};
