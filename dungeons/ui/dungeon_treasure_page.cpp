/*
 * Builds and runs the treasure page, which edits one treasure through two lists, three amount
 * boxes, two spinners and five command buttons. SetTreasure binds a record's treasure and fills
 * the controls from it. Each command gets its target through TreasureToEdit: this is the bound
 * treasure or, when none is bound, one the page makes and owns at the shown level and find DC.
 * After a change, each command marks the treasure generated, tells the owner only when the
 * treasure is bound, and rebuilds the lists. Hiding the page drops the binding, so a record that
 * goes away while the page is hidden is never touched.
 */
#include "dungeons/ui/dungeon_treasure_page.h"

#include <QGroupBox>
#include <QHideEvent>
#include <QListWidget>
#include <QPainter>
#include <array>
#include <string>

#include "controls/buttons.h"
#include "controls/control_messages.h"
#include "controls/drop_down_box.h"
#include "controls/spinners.h"
#include "generators/treasure.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"

using platform::qt::LPARAM;
using platform::qt::LRESULT;
using platform::qt::WPARAM;

namespace {

// The amounts offered: coins "None" to "Double" (factors 0 to 4), goods and
// items "None" to "Double" (0 to 5).
constexpr std::array<const char*, 5> kTreasurePageCoinAmounts = {"None", "1/10th", "1/2", "Standard", "Double"};
// A box's index is stored as the factor itself, so the order of these captions fixes which factor
// each one means.
constexpr std::array<const char*, 6> kTreasurePageGoodsAmounts = {"None", "25%", "50%", "75%", "Standard", "Double"};
// The dialog id used for the "Add mundane treasure" choice.
constexpr int kTreasurePageInputBox = 1003;

// Builds an amount box at x 10 and the given y. The placeholder text shows while the box has no
// choice.
controls::RGDropDownBox* TreasurePageAmountBox(QWidget* page, int id, int y, const QString& first) {
  auto* box = new controls::RGDropDownBox(page, id, 10, y, 80, 100);
  box->setPlaceholderText(first);
  return box;
}

// Chooses the entry whose index equals the factor, and no entry when the factor is out of range.
// For example, a coins factor of 5 against the 5 coin entries gives -1, and the box shows its
// placeholder.
void TreasurePageSelect(controls::RGDropDownBox& box, int factor) {
  box.setCurrentIndex(factor >= 0 && factor < box.count() ? factor : -1);
}

}  // namespace

RGDungeonTreasurePage::RGDungeonTreasurePage(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Page"), 0, 0, 550, 330),
      group_(new QGroupBox(this)),
      coinsList_(new QListWidget(this)),
      magicList_(new QListWidget(this)),
      coinsAmount_(TreasurePageAmountBox(this, kCoinsAmountId, 190, QStringLiteral("Coins"))),
      goodsAmount_(TreasurePageAmountBox(this, kGoodsAmountId, 210, QStringLiteral("Goods"))),
      itemsAmount_(TreasurePageAmountBox(this, kItemsAmountId, 230, QStringLiteral("Items"))),
      level_(new controls::RGNumericSpinner(this, kLevelId, QStringLiteral("Treasure Level"), 150, 200,
                                            controls::RGNumericSpinner::kNormal, 0)),
      findDc_(new controls::RGNumericSpinner(this, kFindDcId, QStringLiteral("Find DC"), 150, 230,
                                             controls::RGNumericSpinner::kNormal, 0)) {
  // The group box frames the amount boxes and spinners; lowering it keeps it behind those
  // controls.
  group_->setGeometry(7, 175, 310, 85);
  group_->lower();
  controls::SetControlId(coinsList_, kCoinsListId);
  controls::SetControlId(magicList_, kMagicListId);
  coinsList_->setGeometry(5, 5, 300, 80);
  magicList_->setGeometry(5, 90, 300, 80);
  // Coins get five amounts, while goods and items share the six-entry list.
  for (const char* amount : kTreasurePageCoinAmounts) coinsAmount_->AddString(QString::fromUtf8(amount));
  for (controls::RGDropDownBox* box : {goodsAmount_, itemsAmount_})
    for (const char* amount : kTreasurePageGoodsAmounts) box->AddString(QString::fromUtf8(amount));
  for (controls::RGDropDownBox* box : {coinsAmount_, goodsAmount_, itemsAmount_}) {
    box->setMaxVisibleItems(6);
    // A choice takes effect only when the drop-down closes, and it is routed by the box's own id.
    box->onCloseUp = [this, box] { CbAmountChanged(controls::ControlIdOf(box)); };
  }
  // The spinners are set quietly, so these starting values never reach EvSpinChanged or a
  // treasure.
  level_->SetRange(1, 20);
  level_->SetValueQuiet(1);
  findDc_->SetRange(0, 50);
  findDc_->SetValueQuiet(0);

  // The Roll button keeps its caption as given; only the four add and remove buttons have their
  // captions shrunk to fit 65 pixels.
  auto* roll = new controls::RGTextureButton(this, kRollId, QStringLiteral("Roll"), 5, 263, 65, 29);
  for (auto* button : {new controls::RGTextureButton(this, kAddMagicId, QStringLiteral("Add Magic"), 70, 263, 65, 29),
                       new controls::RGTextureButton(this, kRemoveMagicId, QStringLiteral("Rem Magic"), 135, 263, 65, 29),
                       new controls::RGTextureButton(this, kAddCoinsId, QStringLiteral("Add Coins"), 200, 263, 65, 29),
                       new controls::RGTextureButton(this, kRemoveCoinsId, QStringLiteral("Rem Coins"), 265, 263, 65,
                                                     29)})
    controls::ShrinkCaptionToFit(*button);
  Responses().OnCommand(kRollId, [this] { CmRoll(); });
  Responses().OnCommand(kAddMagicId, [this] { CmAddMagic(); });
  Responses().OnCommand(kRemoveMagicId, [this] { CmRemoveMagic(); });
  Responses().OnCommand(kAddCoinsId, [this] { CmAddCoins(); });
  Responses().OnCommand(kRemoveCoinsId, [this] { CmRemoveCoins(); });
  // The spinner's id comes in the message's first parameter, and its new value is taken from the
  // tagged second parameter.
  Responses().OnMessage(controls::RGM_SPINCHANGED, [this](WPARAM w, LPARAM l) {
    return EvSpinChanged(static_cast<int>(w), controls::TaggedValue(l));
  });

  AddTabStopWithTip(coinsList_, QStringLiteral("Coins and mundane treasure"));
  AddTabStopWithTip(magicList_, QStringLiteral("Magical treasure"));
  AddTabStopWithTip(coinsAmount_, QStringLiteral("Amount of Coins"));
  AddTabStopWithTip(goodsAmount_, QStringLiteral("Amount of Goods"));
  AddTabStopWithTip(itemsAmount_, QStringLiteral("Amount of mundane and magical items"));
  AddTabStopWithTip(roll, QStringLiteral("Roll up a random treasure"));
  AddTreeTabStop();
  AddTooltip(level_, QStringLiteral("The level of this treasure"));
  AddTooltip(findDc_, QStringLiteral("DC to find the treasure if hidden"));
}

RGDungeonTreasurePage::~RGDungeonTreasurePage() = default;

// Only the three amount ids map to a box; any other id gives null, which CbAmountChanged treats as
// nothing to do.
controls::RGDropDownBox* RGDungeonTreasurePage::AmountBox(int id) const {
  if (id == kCoinsAmountId) return coinsAmount_;
  if (id == kGoodsAmountId) return goodsAmount_;
  if (id == kItemsAmountId) return itemsAmount_;
  return nullptr;
}

// Searches the page's direct children for the texture button carrying the id. It gives null when
// none does, for example for an id that belongs to a list.
controls::RGTextureButton* RGDungeonTreasurePage::Button(int id) const {
  for (QObject* child : children())
    if (auto* button = dynamic_cast<controls::RGTextureButton*>(child); button && controls::ControlIdOf(button) == id)
      return button;
  return nullptr;
}

void RGDungeonTreasurePage::SetTreasure(RGTreasure* treasure) {
  treasure_ = treasure;
  // Being bound is what lets edits reach the owner (see Edited) and what hideEvent clears.
  bound_ = treasure != nullptr;
  if (!treasure) {
    // Nothing bound: the page shows the empty treasure at level 1 that Roll starts from.
    own_.reset();
    level_->SetValueQuiet(1);
    findDc_->SetValueQuiet(0);
    coinsList_->clear();
    magicList_->clear();
    update();
    return;
  }
  // A stored factor that its box does not offer leaves that box without a choice, rather than
  // showing some other amount.
  TreasurePageSelect(*coinsAmount_, treasure->coinsFactor);
  TreasurePageSelect(*goodsAmount_, treasure->goodsFactor);
  TreasurePageSelect(*itemsAmount_, treasure->itemsFactor);
  // Set quietly, so that showing a treasure does not count as the user fixing its level.
  level_->SetValueQuiet(treasure->level);
  findDc_->SetValueQuiet(treasure->findDc);
  level_->update();
  findDc_->update();
  RefreshLists();
}

// Without a treasure the lists are left as they are; SetTreasure(nullptr) clears them itself.
void RGDungeonTreasurePage::RefreshLists() {
  if (!treasure_) return;
  coinsList_->clear();
  for (const std::string& line : treasure_->PurseLines()) coinsList_->addItem(QString::fromStdString(line));
  magicList_->clear();
  // The magic list follows the order of the items, so a row number in it is also the item's index,
  // which CmRemoveMagic relies on.
  for (const RGMagicItem& item : treasure_->items) magicList_->addItem(QString::fromStdString(item.GetDisplayName()));
  // Only the band of the page holding the lists is repainted.
  InvalidateArea(5, 50, 300, 200);
}

RGTreasure& RGDungeonTreasurePage::TreasureToEdit() {
  if (!treasure_) {
    // Rolled at the level and find DC the page shows.
    own_ = std::make_unique<RGTreasure>(level_->Value());
    own_->findDc = findDc_->Value();
    treasure_ = own_.get();
  }
  return *treasure_;
}

void RGDungeonTreasurePage::Edited() {
  // A treasure the page made for itself belongs to no record.
  if (bound_ && Owner()) Owner()->PageEdited();
}

void RGDungeonTreasurePage::CmRoll() {
  RGTreasure& treasure = TreasureToEdit();
  // Rolls the treasure anew at its own level and amounts.
  treasure.Generate(0, true, true, true);
  treasure.generated = true;
  Edited();
  RefreshLists();
}

void RGDungeonTreasurePage::CmAddMagic() {
  RGTreasure& treasure = TreasureToEdit();
  RGMagicItem item;
  // Without configuration data, or when the magic tables choose nothing, no item is added. The
  // treasure is still marked generated and refreshed.
  if (gConfigData && gConfigData->MagicTables.ChooseItem(item)) treasure.items.Add(std::move(item));
  treasure.generated = true;
  Edited();
  RefreshLists();
}

void RGDungeonTreasurePage::CmRemoveMagic() {
  if (!treasure_) return;
  const int row = magicList_->currentRow();
  // The current row must be a valid item index and must actually be selected. A current row left
  // over after deselection removes nothing.
  if (row < 0 || row >= treasure_->items.Count() || !magicList_->currentItem()->isSelected()) return;
  treasure_->items.Items.erase(treasure_->items.Items.begin() + row);
  treasure_->generated = true;
  Edited();
  RefreshLists();
}

void RGDungeonTreasurePage::CmAddCoins() {
  RGTreasure& treasure = TreasureToEdit();
  // The treasure is made before the answer is known, so even a cancelled choice leaves an unbound
  // page holding a treasure of its own.
  const int answer = platform::Ui().InputBox(kTreasurePageInputBox, {"Random", "Coins", "Goods"},
                                             "Add mundane treasure", "Select one of the following:", false);
  // Only answers 10 to 12 are taken; any other answer, such as a cancel, returns without a change.
  if (answer < 10 || answer > 12) return;
  static constexpr RGTreasure::MundaneRoll kKinds[] = {RGTreasure::MundaneRoll::Random,
                                                       RGTreasure::MundaneRoll::Coins,
                                                       RGTreasure::MundaneRoll::Goods};
  // Answers map in order to the buttons: 10 is Random, 11 is Coins, 12 is Goods.
  treasure.AddMundaneRoll(kKinds[answer - 10]);
  treasure.generated = true;
  Edited();
  RefreshLists();
}

void RGDungeonTreasurePage::CmRemoveCoins() {
  if (!treasure_) return;
  QListWidgetItem* line = coinsList_->currentItem();
  if (!line || !line->isSelected()) return;
  // The coin is matched by the line's text cut to kTextLimit (127) characters.
  treasure_->RemoveCoinByText(line->text().left(kTextLimit).toStdString());
  treasure_->generated = true;
  Edited();
  RefreshLists();
}

void RGDungeonTreasurePage::CbAmountChanged(int id) {
  controls::RGDropDownBox* box = AmountBox(id);
  // A box without a choice (a factor it does not offer) leaves its factor alone.
  if (!treasure_ || !box || box->currentIndex() < 0) return;
  const int factor = box->currentIndex();
  // AmountBox has already limited id to the three amount ids, so only kItemsAmountId reaches the
  // last branch.
  int& stored = id == kCoinsAmountId   ? treasure_->coinsFactor
                : id == kGoodsAmountId ? treasure_->goodsFactor
                                       : treasure_->itemsFactor;
  // Choosing the amount already stored is not counted as an edit.
  if (stored == factor) return;
  stored = factor;
  Edited();
}

LRESULT RGDungeonTreasurePage::EvSpinChanged(int id, int value) {
  if (!treasure_) return 0;
  if (id == kLevelId) {
    treasure_->level = value;
    // Only a level set by hand marks the level as fixed; a change of the find DC does not.
    treasure_->levelFixed = true;
  } else if (id == kFindDcId) {
    treasure_->findDc = value;
  } else {
    return 0;
  }
  Edited();
  return 0;
}

void RGDungeonTreasurePage::paintEvent(QPaintEvent* event) {
  controls::RGCampaignControl::paintEvent(event);
  QPainter painter(this);
  DrawLabel(painter, 95, 195, QStringLiteral("Coins"));
  DrawLabel(painter, 95, 215, QStringLiteral("Goods"));
  DrawLabel(painter, 95, 235, QStringLiteral("Items"));
  DrawLabel(painter, 195, 210, QStringLiteral("Treasure Level"));
  DrawLabel(painter, 195, 240, QStringLiteral("Find DC"));
}

void RGDungeonTreasurePage::hideEvent(QHideEvent* event) {
  // Hidden by the window, which hides before it binds: the record may go
  // before the page is shown again.
  if (isHidden() && bound_) {
    // After this, edits work on a treasure the page owns and no longer notify the owner, until
    // SetTreasure binds a record again.
    treasure_ = nullptr;
    bound_ = false;
  }
  controls::RGCampaignControl::hideEvent(event);
}
