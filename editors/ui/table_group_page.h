#pragma once
// The page of a group of random tables: the group's name.
#include "controls/campaign_control.h"

class RGTableGroup;
namespace controls {
class RGDataEdit;
}

class RGTableGroupPage : public controls::RGCampaignControl {
 public:
  static constexpr int kPageId = 37147;
  static constexpr int kNameId = 37148;

  RGTableGroupPage(QWidget* parent, int id);

  // Shows the group's name; null is ignored.
  void SetGroup(RGTableGroup* group);
  RGTableGroup* Group() const { return group_; }
  controls::RGDataEdit* NameEdit() const { return nameEdit_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  platform::qt::LRESULT EvEditChanged(int controlId, platform::qt::LPARAM lParam);

  controls::RGDataEdit* nameEdit_;
  RGTableGroup* group_ = nullptr;  // not owned
};
