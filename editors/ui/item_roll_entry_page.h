#pragma once
// The page of one entry of a magic item table: its name, kind and enhancement
// bonus, its weight in the minor, medium and major roll columns (with the
// range of rolls each weight gives), roll again, caster level, cost, and the
// base object or the criteria that find one.
#include <array>

#include "controls/campaign_control.h"

class RGMagicSpecial;
class RGMagicSpecials;
namespace controls {
class RGDataEdit;
class RGDropDownBox;
class RGNumericSpinner;
class RGSpinner;
class RGTextureButton;
}  // namespace controls

class RGMagicSpecialEdit : public controls::RGCampaignControl {
 public:
  static constexpr int kPageId = 37110;
  enum ControlId {
    kNameId = 37111,
    kTypeId = 37112,
    kBonusId = 37113,
    kPickObjectId = 37114,
    kMinorId = 37115,
    kMediumId = 37116,
    kMajorId = 37117,
    kRollAgainId = 37118,
    kCasterLevelId = 37119,
    kCostId = 37120,
    kCriteriaId = 37122,
  };

  RGMagicSpecialEdit(QWidget* parent, int id);

  // Binds the entry at `position` of the table; a null table keeps the entry
  // shown before, a position past the end leaves the page without an entry.
  void SetItem(RGMagicSpecials* table, int position);
  RGMagicSpecial* BoundEntry() const { return entry_; }
  // The sum of a roll column's weights before the entry, as of its binding.
  int RollStart(int column) const { return starts_[static_cast<std::size_t>(column)]; }
  // The roll range text the page shows for a column.
  QString RollRangeText(int column) const;
  QString ObjectText() const;
  QString CriteriaText() const;

  platform::qt::LRESULT EvSpinChanged(int controlId, platform::qt::LPARAM lParam);
  void EvTypeClosed();
  void CmPickObject();
  void CmCriteria();

  controls::RGDataEdit* NameEdit() const { return nameEdit_; }
  controls::RGDropDownBox* TypeList() const { return typeList_; }
  controls::RGNumericSpinner* NumberField(int controlId) const;
  controls::RGSpinner* CostSpinner() const { return cost_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  platform::qt::LRESULT EvEditChanged(int controlId, platform::qt::LPARAM lParam);

  controls::RGDataEdit* nameEdit_;
  controls::RGDropDownBox* typeList_;
  controls::RGTextureButton* pickObject_;
  controls::RGTextureButton* criteria_;
  std::array<controls::RGNumericSpinner*, 6> numbers_{};  // bonus, minor, medium, major, roll again, caster level
  controls::RGSpinner* cost_;
  RGMagicSpecials* table_ = nullptr;
  RGMagicSpecial* entry_ = nullptr;
  std::array<int, 3> starts_{};
};
