#pragma once
// The page of a list of features (a class's, a race's, the standard features):
// each feature's name, level, type and whether it is an attack or a quality,
// its affects in the affects window, features copied from the standard ones,
// and cut, copy and paste through the editors' clipboard.
#include <functional>

#include "controls/campaign_control.h"
#include "editors/bound_records.h"
#include "editors/class_editing.h"

class RGAffects;
class RGClassFeature;
class RGClassFeatures;
namespace controls {
class RGButton;
class RGDataEdit;
class RGDropDownBox;
class RGListClassFeatures;
class RGNumericSpinner;
}  // namespace controls

class RGClassEditFeatures : public controls::RGCampaignControl {
 public:
  static constexpr int kPageId = 919;
  static constexpr int kNameId = 920;
  static constexpr int kLevelId = 928;
  static constexpr int kListId = 934;
  static constexpr int kAddId = 214;
  static constexpr int kRemoveId = 215;
  static constexpr int kAffectsId = 37160;
  static constexpr int kPickId = 27355;
  static constexpr int kTypeId = 27400;
  static constexpr int kQualityId = 27401;
  static constexpr int kCutId = 24322;
  static constexpr int kCopyId = 24323;
  static constexpr int kPasteId = 24324;
  static constexpr int kClearAllId = 24326;
  static constexpr int kCopyAllId = 24329;

  RGClassEditFeatures(QWidget* parent, int id);

  // Binds the page to a feature list; null gives the "Missing Data Entry" box.
  void SetItem(RGClassFeatures* features);
  RGClassFeatures* BoundFeatures() const { return features_.Get(); }
  // The feature the fields show; null when none is.
  RGClassFeature* ShownFeature() const;

  // The affects window, run modally on a feature's affects. Until one is given
  // the Affects button and menu entry are greyed.
  using AffectsWindow = std::function<void(QWidget* parent, RGAffects& affects)>;
  void SetAffectsWindow(AffectsWindow window);

  void ShowFeature();
  void EvTypeClosed();
  void EvQualityClosed();
  void CmAdd();
  void CmRemove();
  void CmPick();
  void CmAffects();
  void CmCopyFeature();
  void CmCopyAll();
  void CmCutFeature();
  void CmPaste();
  void CmClearAll();

  controls::RGDataEdit* NameEdit() const { return nameEdit_; }
  controls::RGListClassFeatures* List() const { return list_; }
  controls::RGNumericSpinner* LevelSpinner() const { return level_; }
  controls::RGDropDownBox* TypeList() const { return typeList_; }
  controls::RGDropDownBox* QualityList() const { return qualityList_; }
  controls::RGButton* Button(int id) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  platform::qt::LRESULT EvEditChanged(int id, platform::qt::LPARAM lParam);
  platform::qt::LRESULT EvSpinChanged(int id, int value);
  void FillList();
  int SelectedRow() const;
  void SelectRow(int row);
  // Empties the name field without storing anything.
  void ClearNameEdit();
  // After a command that appended: the last feature is selected and shown, the name field focused.
  void ShowLastAdded();
  void RegisterCommands();

  controls::RGDataEdit* nameEdit_;
  controls::RGListClassFeatures* list_;
  controls::RGButton* add_;
  controls::RGButton* remove_;
  controls::RGButton* affects_;
  controls::RGButton* pick_;
  controls::RGNumericSpinner* level_;
  controls::RGDropDownBox* typeList_;
  controls::RGDropDownBox* qualityList_;
  AffectsWindow runAffectsWindow_;
  BoundRecordList<RGClassFeatures> features_;
  int shownFeature_ = -1;  // position in the list of the feature the fields show
  bool loading_ = false;
};
