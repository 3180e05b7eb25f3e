#pragma once
// The page of a treasure of a room or an encounter: its coins and goods, its
// magic items, the amounts it is rolled with, its level and the DC to find it;
// it rolls the treasure anew and adds or removes coins, goods and magic items.
#include <memory>

#include "controls/campaign_control.h"

class QGroupBox;
class QListWidget;
class RGTreasure;
namespace controls {
class RGDropDownBox;
class RGNumericSpinner;
class RGTextureButton;
}  // namespace controls

class RGDungeonTreasurePage : public controls::RGCampaignControl {
 public:
  static constexpr int kCoinsListId = 37240;
  static constexpr int kMagicListId = 37241;
  static constexpr int kRollId = 250;
  static constexpr int kAddMagicId = 37244;
  static constexpr int kRemoveMagicId = 37245;
  static constexpr int kAddCoinsId = 37242;
  static constexpr int kRemoveCoinsId = 37243;
  static constexpr int kCoinsAmountId = 756;
  static constexpr int kGoodsAmountId = 757;
  static constexpr int kItemsAmountId = 758;
  static constexpr int kLevelId = 751;
  static constexpr int kFindDcId = 752;
  static constexpr int kTextLimit = 127;

  RGDungeonTreasurePage(QWidget* parent, int id);
  ~RGDungeonTreasurePage() override;

  // Shows the treasure (also none).
  void SetTreasure(RGTreasure* treasure);
  // The treasure shown: the bound one, or the one the page made for itself.
  RGTreasure* Treasure() const { return treasure_; }
  void RefreshLists();

  void CmRoll();
  void CmAddMagic();
  void CmRemoveMagic();
  void CmAddCoins();
  void CmRemoveCoins();
  // The amount box `id` was closed: only its own factor follows it.
  void CbAmountChanged(int id);

  QListWidget* CoinsList() const { return coinsList_; }
  QListWidget* MagicList() const { return magicList_; }
  controls::RGDropDownBox* AmountBox(int id) const;
  controls::RGNumericSpinner* LevelSpinner() const { return level_; }
  controls::RGNumericSpinner* FindDcSpinner() const { return findDc_; }
  controls::RGTextureButton* Button(int id) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  platform::qt::LRESULT EvSpinChanged(int id, int value);
  // The shown treasure; when none is bound, a new one held by the page at the
  // level and find DC the page shows.
  RGTreasure& TreasureToEdit();
  void Edited();

  QGroupBox* group_;
  QListWidget* coinsList_;
  QListWidget* magicList_;
  controls::RGDropDownBox* coinsAmount_;
  controls::RGDropDownBox* goodsAmount_;
  controls::RGDropDownBox* itemsAmount_;
  controls::RGNumericSpinner* level_;
  controls::RGNumericSpinner* findDc_;
  RGTreasure* treasure_ = nullptr;
  std::unique_ptr<RGTreasure> own_;
  bool bound_ = false;
};
