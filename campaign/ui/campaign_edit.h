#pragma once
// The page of the "Campaign" item: the campaign's name. Typing stores the name
// at once and gives the window the new caption.
#include "controls/campaign_control.h"

class Campaign;
namespace controls {
class RGDataEdit;
}

class RGCampaignEdit : public controls::RGCampaignControl {
 public:
  static constexpr int kPageId = 37020;
  static constexpr int kNameId = 37021;
  static constexpr int kNameLimit = 50;

  RGCampaignEdit(QWidget* parent, int id);

  // Shows the campaign's name; nothing is marked changed. Null changes nothing.
  void SetCampaign(Campaign* campaign);
  Campaign* BoundCampaign() const { return boundCampaign_; }
  controls::RGDataEdit* NameEdit() const { return nameEdit_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  platform::qt::LRESULT EvEditChanged(int controlId);
  controls::RGDataEdit* nameEdit_;
  Campaign* boundCampaign_ = nullptr;
};
