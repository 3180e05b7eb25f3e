#pragma once
// The gear page of the character window: the configuration's objects as a tree
// to buy from, the carried items, the purse, and the commands that buy, sell and
// change items, add magic items, goods and treasure, and reroll the money. The
// page holds nothing of its own: every change goes to the character through its
// gear trade, which keeps purse and items consistent.
#include <QString>
#include <string>

#include "charwindow/character_page.h"

class QCheckBox;
class QLineEdit;
class RGCoinsGrid;
class RGInventoryGrid;
namespace controls {
class RGButton;
class RGItemsList;
}  // namespace controls

class RGCharGear : public RGPage {
 public:
  // Control and command ids of the page.
  enum : int {
    kItemsTree = 226,
    kInventoryGrid = 227,
    kSelectedEdit = 38166,
    kCoinsGrid = 37250,
    kFreePurchaseBox = 508,
    kShowAllBox = 509,
    kRerollButton = 38154,
    kStandardButton = 38161,
    kMagicButton = 500,
    kTreasureButton = 510,
  };

  RGCharGear(RGCharacterMDIChild* window, int id, const QString& title);

  void FillItemsList();
  void RefreshInventory();
  // Coin types, the purse made from the money amount when empty, and the coins grid.
  void RefreshMoney();
  void ShowSelectedObject();
  void BuySelected();
  void AddSelectedFree();
  void SellSelected();
  void CmStandardKit();
  void CmRemoveAllItems();
  void CmRerollMoney();
  void CmAddQuantity();
  void CmSubtractQuantity();
  void CmAddMagicItem();
  void CmTreasure();
  void CmAddGems();
  void CmAddArt();
  void CmSetMaterial();
  void CmAddSpecialAbility();
  void CmAddCustomAbility();
  void CmRemoveSpecialAbility();

  controls::RGItemsList* ItemsTree = nullptr;
  QLineEdit* SelectedEdit = nullptr;
  RGInventoryGrid* Inventory = nullptr;
  RGCoinsGrid* CoinsGrid = nullptr;
  QCheckBox* FreePurchaseBox = nullptr;
  QCheckBox* ShowAllBox = nullptr;
  controls::RGButton* RerollButton = nullptr;
  controls::RGButton* StandardButton = nullptr;
  controls::RGButton* MagicButton = nullptr;
  controls::RGButton* TreasureButton = nullptr;

  void EnterPage(PageEntry how) override;
  void ConfigurationChanged(bool shown) override;
  void ItemsChanged() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool FreePurchase() const;
  // The inventory and the purse shown again after a change.
  void Refresh();
  void ChangeQuantity(bool add);
  void AddGoods(bool gems);
  void NotEnoughMoney();
  // The selected item's position when it can carry special abilities (a weapon,
  // armour or shield); -1 otherwise. For adding, an item without an enhancement
  // is refused with a message.
  int SpecialAbilityItem(bool adding);
  void PlaceControls();
};
