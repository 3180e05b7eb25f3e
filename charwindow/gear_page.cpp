/*
 * Runs the gear page: a tree of the rules' objects, the character's carried items and its purse.
 * Each command from the buttons and grids runs a handler that first checks for a character, then
 * calls a gear:: function on it. After a change the handler calls MarkChanged and refreshes the
 * inventory, the money or both. The Free Purchase box is passed as the free flag to purchases;
 * when the rules define no coins, the box is forced on. The selected-item line follows the tree's
 * selection and shows the object's price as coin text.
 */
#include "charwindow/gear_page.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QResizeEvent>
#include <QTreeWidget>
#include <string>
#include <utility>
#include <vector>

#include "character/character.h"
#include "character/gear_trade.h"
#include "charwindow/coins_grid.h"
#include "charwindow/inventory_grid.h"
#include "controls/buttons.h"
#include "controls/control_look.h"
#include "controls/items_tree.h"
#include "controls/list_pictures.h"
#include "generators/magic_items.h"
#include "generators/magic_tables.h"
#include "generators/treasure.h"
#include "platform/ui_services.h"
#include "rules/coins.h"
#include "rules/config_data.h"
#include "rules/object_data.h"
#include "rules/selection_pickers.h"
#include "rules/text_utils.h"

namespace {

// Shared by adding for free and selling when no row is selected.
constexpr const char* kGearNoItemSelected = "No item selected.";


}  // namespace

RGCharGear::RGCharGear(RGCharacterMDIChild* window, int id, const QString& title) : RGPage(window, id, title) {
  const int w = width();
  const int h = height();
  // The sizes given here are set again by PlaceControls at the end of the constructor.
  ItemsTree = new controls::RGItemsList(this, kItemsTree, 5, 5, w / 4, h - 90);
  ItemsTree->SetImageList(controls::ItemCategoryPictures());
  SelectedEdit = new QLineEdit(this);
  SelectedEdit->setReadOnly(true);
  SelectedEdit->setFont(controls::GuiFont());
  SelectedEdit->setText(QStringLiteral("None"));
  Inventory = new RGInventoryGrid(this, kInventoryGrid, w / 4 + 5, 25, w / 2 + w / 4 - 20, h - 125);
  CoinsGrid = new RGCoinsGrid(this, kCoinsGrid, w / 4 + 5, h - 100, w / 2 + 160 - w / 4, 100);
  FreePurchaseBox = new QCheckBox(QStringLiteral("Free Purchase"), this);
  ShowAllBox = new QCheckBox(QStringLiteral("Show All"), this);
  for (QCheckBox* box : {FreePurchaseBox, ShowAllBox}) box->setFont(controls::GuiFont());
  // Buttons are created at the origin; PlaceControls moves them into a 2 by 2 block.
  RerollButton = new controls::RGButton(this, kRerollButton, controls::kNoKey, QStringLiteral("Reroll"), 0, 0, 65, 25);
  StandardButton =
      new controls::RGButton(this, kStandardButton, controls::kNoKey, QStringLiteral("Stan&dard"), 0, 0, 65, 25);
  MagicButton = new controls::RGButton(this, kMagicButton, controls::kNoKey, QStringLiteral("Ma&gic"), 0, 0, 65, 25);
  TreasureButton =
      new controls::RGButton(this, kTreasureButton, controls::kNoKey, QStringLiteral("Treas&ure"), 0, 0, 65, 25);
  PlaceControls();

  auto& r = Responses();
  r.OnCommand(controls::kPurchaseItemCommand, [this] { BuySelected(); });
  r.OnCommand(controls::kAddItemFreeCommand, [this] { AddSelectedFree(); });
  r.OnCommand(RGInventoryGrid::kRemoveSelected, [this] { SellSelected(); });
  r.OnCommand(RGInventoryGrid::kAddQuantity, [this] { CmAddQuantity(); });
  r.OnCommand(RGInventoryGrid::kSubtractQuantity, [this] { CmSubtractQuantity(); });
  r.OnCommand(RGInventoryGrid::kRemoveAll, [this] { CmRemoveAllItems(); });
  r.OnCommand(RGInventoryGrid::kAddMagicItem, [this] { CmAddMagicItem(); });
  r.OnCommand(RGInventoryGrid::kAddGems, [this] { CmAddGems(); });
  r.OnCommand(RGInventoryGrid::kAddArt, [this] { CmAddArt(); });
  r.OnCommand(RGInventoryGrid::kSetMaterial, [this] { CmSetMaterial(); });
  r.OnCommand(RGInventoryGrid::kAddSpecialAbility, [this] { CmAddSpecialAbility(); });
  r.OnCommand(RGInventoryGrid::kAddCustomAbility, [this] { CmAddCustomAbility(); });
  r.OnCommand(RGInventoryGrid::kRemoveSpecialAbility, [this] { CmRemoveSpecialAbility(); });
  r.OnCommand(kTreasureButton, [this] { CmTreasure(); });
  r.OnCommand(kRerollButton, [this] { CmRerollMoney(); });
  r.OnCommand(kStandardButton, [this] { CmStandardKit(); });
  // The selection, not the current item, which a click moves before it selects.
  connect(ItemsTree, &QTreeWidget::itemSelectionChanged, this, [this] { ShowSelectedObject(); });
  // Toggling Show All refills the tree with or without the proficiency filter.
  connect(ShowAllBox, &QCheckBox::toggled, this, [this] { FillItemsList(); });
  // Edits in the grids change items or money the character keeps.
  Inventory->onItemsEdited = [this] {
    MarkChanged();
    // An inventory edit can change money too, so the coins are redrawn.
    RefreshMoney();
  };
  // The coins grid has already redrawn its own cells, so only the changed mark is needed.
  CoinsGrid->onPurseEdited = [this] { MarkChanged(); };
}

// The tree takes the left quarter; the selected line, the inventory and the coins sit right of it;
// the check boxes sit under the tree; and the four buttons sit in two columns at w/2 + 165 and w/2
// + 240.
void RGCharGear::PlaceControls() {
  const int w = width();
  const int h = height();
  ItemsTree->setGeometry(5, 5, w / 4, h - 90);
  SelectedEdit->setGeometry(w / 4 + 5, 5, w / 2 + w / 4 - 20, 22);
  Inventory->setGeometry(w / 4 + 5, 25, w / 2 + w / 4 - 20, h - 125);
  CoinsGrid->setGeometry(w / 4 + 5, h - 100, w / 2 + 160 - w / 4, 100);
  FreePurchaseBox->setGeometry(5, h - 80, 105, 15);
  ShowAllBox->setGeometry(5, h - 60, 85, 15);
  RerollButton->setGeometry(w / 2 + 165, h - 85, 65, 25);
  StandardButton->setGeometry(w / 2 + 165, h - 50, 65, 25);
  MagicButton->setGeometry(w / 2 + 240, h - 85, 65, 25);
  TreasureButton->setGeometry(w / 2 + 240, h - 50, 65, 25);
}

void RGCharGear::resizeEvent(QResizeEvent* event) {
  RGPage::resizeEvent(event);
  PlaceControls();
}

void RGCharGear::EnterPage(PageEntry) {
  FillItemsList();
  RefreshInventory();
  RefreshMoney();
}

void RGCharGear::ConfigurationChanged(bool) {
  RefreshInventory();
  FillItemsList();
  RefreshMoney();
}

void RGCharGear::ItemsChanged() {
  FillItemsList();
  RefreshInventory();
}

bool RGCharGear::FreePurchase() const { return FreePurchaseBox->isChecked(); }

// ---- Lists and money ----

void RGCharGear::FillItemsList() {
  character* c = GetCharacter();
  // Without a character no object counts as proficient; Show All is passed so the tree can list
  // all objects anyway.
  ItemsTree->Fill([c](int object) { return c && c->IsProficientWith(object); }, ShowAllBox->isChecked());
  // A refill can change the selection, so the selected line is shown again.
  ShowSelectedObject();
}

void RGCharGear::RefreshInventory() {
  Inventory->SetCharacter(GetCharacter());
  Inventory->Fill();
}

void RGCharGear::RefreshMoney() {
  if (!gConfigData || gConfigData->Coins.Empty()) {
    // With no coins in the rules, purchases are forced free and the box is locked. Enabling it
    // later does not uncheck it.
    FreePurchaseBox->setChecked(true);
    FreePurchaseBox->setEnabled(false);
  } else {
    FreePurchaseBox->setEnabled(true);
  }
  character* c = GetCharacter();
  // A character with money but an empty purse gets its coins made from that money before the grid
  // shows them.
  if (c && c->Coins.Empty() && c->Money > 0) c->SetCoinsFromMoney();
  // The grid works on the character's own Coins; without a character it is emptied.
  CoinsGrid->SetPurse(c ? &c->Coins : nullptr);
  CoinsGrid->FillList();
}

void RGCharGear::Refresh() {
  RefreshInventory();
  RefreshMoney();
}

void RGCharGear::ShowSelectedObject() {
  const int index = ItemsTree->GetSelectedItem();
  const Obj_Data* object = gConfigData && index >= 0 ? gConfigData->ObjectAt(index) : nullptr;
  if (!object) {
    SelectedEdit->setText(QStringLiteral("None"));
    return;
  }
  RGCoins price;
  // The cost is shown as coin text after the name, in parentheses.
  price.SetValue(object->Cost);
  SelectedEdit->setText(QStringLiteral("%1 (%2)").arg(QString::fromStdString(object->Name),
                                                      QString::fromStdString(price.Format(true))));
}

// ---- Buying and selling ----

void RGCharGear::NotEnoughMoney() {
  platform::Ui().MessageBox("Not enough money.", "Broke", platform::MB_OK | platform::MB_ICONERROR);
}

void RGCharGear::BuySelected() {
  character* c = GetCharacter();
  const int index = ItemsTree->GetSelectedItem();
  if (!c || index < 0) return;
  // Buys one of the selected object. Not enough money shows a message; any other result except
  // Done changes nothing.
  switch (gear::BuyObject(*c, index, FreePurchase(), 1)) {
    case gear::TradeResult::NotEnoughMoney: NotEnoughMoney(); return;
    case gear::TradeResult::Done: break;
    default: return;
  }
  MarkChanged();
  Refresh();
}

void RGCharGear::AddSelectedFree() {
  character* c = GetCharacter();
  const int index = ItemsTree->GetSelectedItem();
  // Unlike BuySelected, a missing selection is reported with a message.
  if (index < 0) {
    platform::Ui().MessageBox(kGearNoItemSelected, "", platform::MB_OK);
    return;
  }
  // Always free, whatever the Free Purchase box says.
  if (!c || gear::BuyObject(*c, index, true, 1) != gear::TradeResult::Done) return;
  MarkChanged();
  Refresh();
}

void RGCharGear::CmStandardKit() {
  character* c = GetCharacter();
  if (!c) return;
  const gear::KitPurchase purchase = gear::BuyStandardKit(*c, FreePurchase());
  // The changed mark is set only if something was bought, but the page is refreshed either way
  // before missing names are reported.
  if (purchase.bought > 0) MarkChanged();
  Refresh();
  if (purchase.missing.empty()) return;
  platform::Ui().MessageBox("The standard kit names objects the rules do not have, so they were not bought: " +
                                QuotedList(purchase.missing) + ".",
                            "Standard Kit", platform::MB_OK | platform::MB_ICONWARNING);
}

void RGCharGear::SellSelected() {
  character* c = GetCharacter();
  const int position = Inventory->GetSelectedIndex();
  if (position < 0) {
    platform::Ui().MessageBox(kGearNoItemSelected, "", platform::MB_OK);
    return;
  }
  if (!c) return;
  // The character is marked changed before the sale, whatever SellCarried does.
  MarkChanged();
  gear::SellCarried(*c, position);
  Refresh();
}

void RGCharGear::CmRemoveAllItems() {
  character* c = GetCharacter();
  if (!c) return;
  gear::RemoveAllItems(*c);
  MarkChanged();
  Refresh();
}

void RGCharGear::CmRerollMoney() {
  character* c = GetCharacter();
  if (!c) return;
  gear::RerollMoney(*c);
  MarkChanged();
  // Money alone changes, so only the coins are redrawn.
  RefreshMoney();
}

void RGCharGear::ChangeQuantity(bool add) {
  character* c = GetCharacter();
  const int position = Inventory->GetSelectedIndex();
  if (!c || position < 0) return;
  // The picker allows 1 to 50; a result below 1 cancels. Subtracting passes the count as a
  // negative number.
  const int count = PickNumber(1, 50, add ? "Add How Many?" : "Remove How Many?");
  if (count < 1) return;
  // Only a money shortfall is reported; every other result marks the character changed and
  // refreshes.
  if (gear::ChangeQuantity(*c, position, add ? count : -count) == gear::TradeResult::NotEnoughMoney) {
    NotEnoughMoney();
    return;
  }
  MarkChanged();
  Refresh();
}

void RGCharGear::CmAddQuantity() { ChangeQuantity(true); }
void RGCharGear::CmSubtractQuantity() { ChangeQuantity(false); }

// ---- Magic items, treasure and goods ----

void RGCharGear::CmAddMagicItem() {
  character* c = GetCharacter();
  if (!c || !gConfigData) return;
  RGMagicItem item;
  // A cancelled or failed pick adds nothing.
  if (!gConfigData->MagicTables.PickItem(item)) return;
  if (!gear::AddMagicItemPaid(*c, item, FreePurchase())) {
    platform::Ui().MessageBox("Unable to add magical item.", "Enough money?", platform::MB_OK | platform::MB_ICONERROR);
    return;
  }
  MarkChanged();
  Refresh();
}

void RGCharGear::CmTreasure() {
  character* c = GetCharacter();
  if (!c) return;
  gear::AddTreasureForCharacter(*c);
  MarkChanged();
  Refresh();
  // Also repaints the page itself.
  update();
}

void RGCharGear::AddGoods(bool gems) {
  character* c = GetCharacter();
  if (!c) return;
  // "Random" is entry 0, so entry n names GoodsValues()[n - 1]: choosing entry 3 takes
  // GoodsValues()[2].
  std::vector<std::string> entries{"Random"};
  for (int value : gear::GoodsValues()) entries.push_back(std::to_string(value));
  const int chosen = PickEntry(entries, "Goods Value", "Select a value or Random:");
  if (chosen < 0) return;
  // Random rolls a gem value or an art value, matching the kind of goods being added.
  const int gold = chosen == 0 ? (gems ? RollGemValue() : RollArtValue())
                               : gear::GoodsValues()[static_cast<std::size_t>(chosen - 1)];
  // Any result other than Done is reported as a money shortfall.
  if (gear::AddGoods(*c, gems ? gear::GoodsKind::Gem : gear::GoodsKind::Art, gold, FreePurchase()) !=
      gear::TradeResult::Done) {
    NotEnoughMoney();
    return;
  }
  MarkChanged();
  Refresh();
}

void RGCharGear::CmAddGems() { AddGoods(true); }
void RGCharGear::CmAddArt() { AddGoods(false); }

// ---- Materials and special abilities ----

void RGCharGear::CmSetMaterial() {
  character* c = GetCharacter();
  const int position = Inventory->GetSelectedIndex();
  if (!c || position < 0 || !gConfigData) return;
  // "None" is the first choice and is passed to SetMaterialByName like any material name.
  std::vector<std::string> entries{"None"};
  for (const RGMaterial& material : gConfigData->Materials.Items) entries.push_back(material.GetName());
  const int chosen = PickEntry(entries, "Material Selection", "Please choose the material:");
  if (chosen < 0) return;
  c->ItemsCarried[static_cast<std::size_t>(position)].SetMaterialByName(entries[static_cast<std::size_t>(chosen)]);
  MarkChanged();
  // A material changes only the item, so the money is not redrawn.
  RefreshInventory();
}

// Returns the selected item's inventory position when it has a special-ability table, else -1.
// When adding, the item must also already be a magic item.
int RGCharGear::SpecialAbilityItem(bool adding) {
  character* c = GetCharacter();
  const int position = Inventory->GetSelectedIndex();
  if (!c || !gConfigData || gear::SpecialAbilityTable(*c, position) < 0) return -1;
  if (adding && !c->ItemsCarried[static_cast<std::size_t>(position)].MagicItem) {
    platform::Ui().MessageBox("An item must have an enhancement bonus of +1 or\r\ngreater to have special abilities.", "",
                              platform::MB_OK);
    return -1;
  }
  return position;
}

void RGCharGear::CmAddSpecialAbility() {
  const int position = SpecialAbilityItem(true);
  if (position < 0) return;
  // SpecialAbilityItem has already checked the character and gConfigData, so both are used
  // directly here.
  const gear::TradeResult result = gear::ChooseSpecialAbilityPaid(*GetCharacter(), position, gConfigData->MagicTables);
  // A money shortfall shows its message; any result except Done then leaves the page unchanged.
  if (result == gear::TradeResult::NotEnoughMoney) NotEnoughMoney();
  if (result != gear::TradeResult::Done) return;
  MarkChanged();
  Refresh();
}

void RGCharGear::CmAddCustomAbility() {
  const int position = SpecialAbilityItem(true);
  if (position < 0) return;
  std::string name = "Custom";
  // The name may be up to 127 characters; cancelling or leaving it empty adds nothing.
  if (!platform::Ui().InputText("Special Ability", "Enter Custom Ability:", name, 127) || name.empty()) return;
  // A custom ability adds no bonus, so the price stays.
  gear::ChangeSpecialAbilities(*GetCharacter(), position, gConfigData->MagicTables, [&](RGMagicItem& magic) {
    magic.AddSpecial(name);
    return true;
  });
  MarkChanged();
  Refresh();
}

void RGCharGear::CmRemoveSpecialAbility() {
  const int position = SpecialAbilityItem(false);
  if (position < 0) return;
  character& c = *GetCharacter();
  const ItemCarried& item = c.ItemsCarried[static_cast<std::size_t>(position)];
  if (!item.MagicItem || item.MagicItem->specials.Empty()) return;
  // A copy of the names is offered, and the chosen index is passed to RemoveSpecialAbility
  // together with the item's table.
  const std::vector<std::string> abilities = item.MagicItem->specials.Items;
  const int chosen = PickEntry(abilities, "Selection", kSelectOne);
  if (chosen < 0) return;
  const RGMagicTables& tables = gConfigData->MagicTables;
  const int table = gear::SpecialAbilityTable(c, position);
  gear::ChangeSpecialAbilities(c, position, tables, [&](RGMagicItem& magic) {
    tables.RemoveSpecialAbility(magic, chosen, table);
    return true;
  });
  MarkChanged();
  Refresh();
}
