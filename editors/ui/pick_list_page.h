#pragma once
// The page shape of a list of texts ticked from choices in a check-list window:
// the list, "Add" (the window) and "Remove" (the selected text). The list's own
// menu runs the same two commands.
#include "controls/campaign_control.h"

namespace controls {
class RGButton;
class RGListClassFeatures;
}  // namespace controls

class RGPickListPage : public controls::RGCampaignControl {
 public:
  static constexpr int kListId = 934;
  static constexpr int kAddId = 214;
  static constexpr int kRemoveId = 215;

  struct Texts {
    QString add, remove;  // button captions
    QString listTip, addTip, removeTip;
  };

  RGPickListPage(QWidget* parent, int id, const Texts& texts);

  controls::RGListClassFeatures* ListBox() const { return listBox_; }

  virtual void FillList() = 0;
  virtual void CmAdd() = 0;
  virtual void CmRemove() = 0;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  controls::RGListClassFeatures* listBox_;
  controls::RGButton* addButton_;
  controls::RGButton* removeButton_;
};
