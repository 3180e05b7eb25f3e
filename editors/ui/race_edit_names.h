#pragma once
// A race's name patterns for each gender and the two name rule files the name
// generator reads for it (the first for male names and as the fallback of
// female names, the second for female names).
#include <QLineEdit>

#include "controls/campaign_control.h"
#include "platform/qt/response_table.h"

class race_data;
namespace controls {
class RGButton;
class RGDataEdit;
class RGDropDownBox;
class RGListClassFeatures;
}  // namespace controls

class RGRaceEditNames : public controls::RGCampaignControl {
 public:
  static constexpr int kPageId = 957;
  static constexpr int kNameEditId = 958;
  static constexpr int kNameListId = 959;
  static constexpr int kKindListId = 960;
  static constexpr int kAddId = 214;
  static constexpr int kRemoveId = 215;
  static constexpr int kFileId = 37022;

  RGRaceEditNames(QWidget* parent, int id);

  void SetItem(race_data* race);
  race_data* Race() const { return race_; }
  int ShownKind() const { return shownKind_; }
  // The position in the race's rows of the row the name edit writes to; -1 for none.
  int BoundRow() const { return boundRow_; }

  controls::RGDataEdit* NameEdit() const { return nameEdit_; }
  QLineEdit* RuleFileLine() const { return ruleFileLine_; }
  controls::RGDropDownBox* KindList() const { return kindList_; }
  controls::RGListClassFeatures* NameList() const { return nameList_; }

  void FillList();
  void EvKindClosed();
  void EvListSelChange();
  platform::qt::LRESULT EvEditChanged(int id, platform::qt::LPARAM lParam);
  void CmAdd();
  void CmRemove();
  void CmFile();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The position in the race's rows of the n-th row of the shown kind; -1 when there is none.
  int RowOfShownKind(int n) const;
  int CountOfShownKind() const;
  void ShowRuleFile();
  void EmptyNameEdit();

  race_data* race_ = nullptr;
  int shownKind_ = 0;
  int boundRow_ = -1;
  // On while the page itself writes into the name edit.
  bool mute_ = true;
  controls::RGDataEdit* nameEdit_;
  QLineEdit* ruleFileLine_;
  controls::RGDropDownBox* kindList_;
  controls::RGListClassFeatures* nameList_;
  controls::RGButton* addButton_;
  controls::RGButton* removeButton_;
  controls::RGButton* fileButton_;
};
