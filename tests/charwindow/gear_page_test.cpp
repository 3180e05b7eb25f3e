// The gear page on the shipped rules, driven as a user drives it: objects bought
// from the tree, items equipped and enchanted in the inventory grid, the purse
// edited in the coins grid, and the commands of the grids' menus. Prices in
// copper pieces: a longsword 15 gp, chainmail 150 gp (armour +5, Dex at most
// +2), a heavy steel shield 20 gp (+2), a sack 1 sp.
#include <QAction>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <climits>

#include "character/gear_trade.h"
#include "charwindow/coins_grid.h"
#include "charwindow/gear_page.h"
#include "charwindow/inventory_grid.h"
#include "generators/magic_items.h"
#include "controls/command_menu.h"
#include "controls/list_window.h"
#include "platform/qt/command_router.h"
#include "controls/items_tree.h"
#include "rules/object_data.h"
#include "tests/charwindow/character_pages_fixture.h"
#include "tests/editors_ui/cell_drop_down.h"

namespace {

constexpr int kGold = 100;

class GearPageTest : public CharacterPagesTest {
 protected:
  // A human fighter 1 (Str 16, Dex 13) with `gold` gold pieces, on the gear page.
  RGCharGear* FighterOnGearPage(int gold) {
    StartShown();
    window = MakeCharacter("Human", "Fighter", {16, 13, 14, 10, 12, 8}, 1);
    if (!window) return nullptr;
    c = window->GetCharacter();
    c->Money = c->StartingMoney = gold * kGold;
    c->Coins.SetValue(c->Money);
    ShowPage(window, charwindow::CM_GEARPAGE);
    auto* page = dynamic_cast<RGCharGear*>(window->Page(charwindow::kGearPage));
    EXPECT_TRUE(page && page->isVisible());
    return page;
  }

  // A halfling fighter 1 typed Str 16 (14 as a halfling) with 200 gold pieces, on the gear page.
  RGCharGear* HalflingOnGearPage() {
    StartShown();
    window = MakeCharacter("Halfling", "Fighter", {16, 13, 14, 10, 12, 8}, 1);
    if (!window) return nullptr;
    c = window->GetCharacter();
    c->Coins.SetValue(200 * kGold);
    ShowPage(window, charwindow::CM_GEARPAGE);
    return dynamic_cast<RGCharGear*>(window->Page(charwindow::kGearPage));
  }

  // Double-clicks the object in the tree, as a user buys it.
  void BuyFromTree(RGCharGear& page, const char* name) {
    const auto found = page.ItemsTree->findItems(QString::fromLatin1(name), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(found.isEmpty()) << name;
    page.ItemsTree->scrollToItem(found.front());
    page.ItemsTree->setCurrentItem(found.front());
    Settle();
    const QRect cell = page.ItemsTree->visualItemRect(found.front());
    QTest::mouseDClick(page.ItemsTree->viewport(), Qt::LeftButton, {}, cell.center());
    Settle();
  }

  static int RowNamed(RGCharGear& page, const std::string& name) {
    for (int row = 0; row < page.Inventory->List()->RowCount(); ++row)
      if (Cell(page.Inventory, row, RGInventoryGrid::kNameColumn) == name) return row;
    return -1;
  }

  void ChooseInCell(controls::RGGridControl& grid, int row, int column, const char* text) {
    grid.List()->SelectRow(row);
    ChooseInCellDropDown(grid.List()->OpenComboEditor(row, column, false), QString::fromLatin1(text),
                         app->MainWindow());
    Settle();
  }

  void TypeInCell(controls::RGGridControl& grid, int row, int column, const QString& text) {
    QApplication::setActiveWindow(app->MainWindow());
    grid.List()->SelectRow(row);
    controls::RGListSpinner* spin = grid.List()->OpenSpinEditor(row, column);
    ASSERT_NE(spin, nullptr);
    spin->selectAll();
    QTest::keyClicks(spin, text);
    QTest::keyClick(spin, Qt::Key_Return);
    Settle();
  }

  // Chooses a command of the inventory grid's menu for the row.
  void MenuCommand(RGCharGear& page, int row, int command) {
    if (row >= 0) page.Inventory->List()->SelectRow(row);
    QAction* action = controls::FindCommand(page.Inventory->PopupMenu(), command);
    ASSERT_NE(action, nullptr) << command;
    action->trigger();
    Settle();
  }

  int Purse() const { return c->Coins.GetTotalValue(); }
  std::vector<platform::UiCall> Boxes() const { return ui.CallsOf("MessageBox"); }

  RGCharacterMDIChild* window = nullptr;
  character* c = nullptr;
};

TEST_F(GearPageTest, AFighterBuysEquipsAndSellsHisKit) {
  RGCharGear* page = FighterOnGearPage(200);
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->FreePurchaseBox->isChecked());
  EXPECT_TRUE(page->FreePurchaseBox->isEnabled());
  EXPECT_EQ(page->CoinsGrid->List()->RowCount(), c->Coins.Count());
  EXPECT_EQ(c->CalcArmorClass(), 11) << "10 + Dex 1";

  for (const char* name : {"Longsword", "Chainmail", "Heavy Steel Shield"}) BuyFromTree(*page, name);
  EXPECT_TRUE(page->SelectedEdit->text().startsWith(QStringLiteral("Heavy Steel Shield (")));
  EXPECT_EQ(Purse(), (200 - 15 - 150 - 20) * kGold);
  ASSERT_EQ(page->Inventory->List()->RowCount(), 3);
  EXPECT_TRUE(window->Changed());
  EXPECT_TRUE(Boxes().empty());

  const int sword = RowNamed(*page, "Longsword");
  const int mail = RowNamed(*page, "Chainmail");
  const int shield = RowNamed(*page, "Heavy Steel Shield");
  ASSERT_GE(sword, 0);
  ASSERT_GE(mail, 0);
  ASSERT_GE(shield, 0);
  ChooseInCell(*page->Inventory, mail, RGInventoryGrid::kEquippedColumn, "Worn");
  ChooseInCell(*page->Inventory, shield, RGInventoryGrid::kEquippedColumn, "Equipped");
  ChooseInCell(*page->Inventory, sword, RGInventoryGrid::kEquippedColumn, "Wielded, Main Hand");
  EXPECT_EQ(Cell(page->Inventory, mail, RGInventoryGrid::kEquippedColumn), "Worn");
  EXPECT_EQ(Cell(page->Inventory, shield, RGInventoryGrid::kEquippedColumn), "Equipped");
  EXPECT_EQ(Cell(page->Inventory, sword, RGInventoryGrid::kEquippedColumn), "Wielded, Main Hand");
  EXPECT_EQ(c->CalcArmorClass(), 10 + 1 + 5 + 2);

  // Base attack +1 and Str +3; a longsword deals 1d8 and threatens on 19-20 for x2.
  const int swordPosition = page->Inventory->RowToIndex(sword);
  EXPECT_EQ(c->GetWeaponAttackBonus(swordPosition, -1), 4);
  const ItemCarried& longsword = c->ItemsCarried[static_cast<std::size_t>(swordPosition)];
  EXPECT_EQ(Cell(page->Inventory, sword, RGInventoryGrid::kStatsColumn) +
                longsword.Object->FormatCritical(c->GetCriticalRangeBonus(longsword),
                                                 c->GetCriticalMultiplierBonus(longsword), false),
            "1d8+3/19-20/x2");
  EXPECT_EQ(Cell(page->Inventory, mail, RGInventoryGrid::kStatsColumn), "+5");

  // A second suit worn takes the first off; "Not Worn" takes it off too.
  BuyFromTree(*page, "Padded Armor");
  const int padded = RowNamed(*page, "Padded Armor");
  ASSERT_GE(padded, 0);
  ChooseInCell(*page->Inventory, padded, RGInventoryGrid::kEquippedColumn, "Worn");
  EXPECT_EQ(Cell(page->Inventory, RowNamed(*page, "Chainmail"), RGInventoryGrid::kEquippedColumn), "Not worn");
  EXPECT_EQ(c->CalcArmorClass(), 10 + 1 + 1 + 2);
  ChooseInCell(*page->Inventory, padded, RGInventoryGrid::kEquippedColumn, "Not Worn");
  EXPECT_EQ(Cell(page->Inventory, padded, RGInventoryGrid::kEquippedColumn), "Not worn");
  ChooseInCell(*page->Inventory, RowNamed(*page, "Chainmail"), RGInventoryGrid::kEquippedColumn, "Worn");
  MenuCommand(*page, RowNamed(*page, "Padded Armor"), RGInventoryGrid::kRemoveSelected);
  EXPECT_EQ(Purse(), (200 - 15 - 150 - 20) * kGold);

  // Selling the armour gives its price back and takes its bonus away.
  MenuCommand(*page, RowNamed(*page, "Chainmail"), RGInventoryGrid::kRemoveSelected);
  EXPECT_EQ(Purse(), (200 - 15 - 20) * kGold);
  EXPECT_EQ(page->Inventory->List()->RowCount(), 2);
  EXPECT_EQ(RowNamed(*page, "Chainmail"), -1);
  EXPECT_EQ(c->CalcArmorClass(), 10 + 1 + 2);

  // Full plate (1,500 gp) is more than the purse holds.
  BuyFromTree(*page, "Full Plate");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, "Not enough money.");
  EXPECT_EQ(Boxes()[0].caption, "Broke");
  EXPECT_EQ(Purse(), (200 - 15 - 20) * kGold);
  EXPECT_EQ(page->Inventory->List()->RowCount(), 2);
}

// The grid keeps its rows between refreshes and writes what changed: after a
// sale every row shows the item now at its place, and after a quantity change
// the item's row its new name.
TEST_F(GearPageTest, ARefreshShowsEveryRowsNewValuesAndLeavesNoRowSelected) {
  RGCharGear* page = FighterOnGearPage(200);
  ASSERT_NE(page, nullptr);
  for (const char* name : {"Longsword", "Chainmail", "Heavy Steel Shield", "Sack"}) BuyFromTree(*page, name);
  ChooseInCell(*page->Inventory, RowNamed(*page, "Chainmail"), RGInventoryGrid::kEquippedColumn, "Worn");
  ASSERT_EQ(RowNamed(*page, "Longsword"), 0);

  MenuCommand(*page, 0, RGInventoryGrid::kRemoveSelected);
  EXPECT_EQ(Purse(), (200 - 150 - 20) * kGold - 10);
  using Row = std::vector<std::string>;
  const std::vector<Row> expected = {{"Chainmail", "Worn", "+5"}, {"Heavy Steel Shield", "Not Equipped", "+2"},
                                     {"Sack", "None", ""}};
  ASSERT_EQ(page->Inventory->List()->RowCount(), 3);
  for (int row = 0; row < 3; ++row)
    EXPECT_EQ((Row{Cell(page->Inventory, row, RGInventoryGrid::kNameColumn),
                   Cell(page->Inventory, row, RGInventoryGrid::kEquippedColumn),
                   Cell(page->Inventory, row, RGInventoryGrid::kStatsColumn)}),
              expected[static_cast<std::size_t>(row)])
        << row;
  // The row that showed the longsword is not left selected for a second sale.
  EXPECT_EQ(page->Inventory->List()->GetSelectedRow(), -1);
  platform::qt::RouteCommand(page, RGInventoryGrid::kRemoveSelected);
  Settle();
  ASSERT_FALSE(Boxes().empty());
  EXPECT_EQ(Boxes().back().text, "No item selected.");
  EXPECT_EQ(c->ItemsCarried.Count(), 3);

  ui.pickAnswers = {4};  // 5 more sacks
  MenuCommand(*page, 2, RGInventoryGrid::kAddQuantity);
  EXPECT_EQ(Cell(page->Inventory, 2, RGInventoryGrid::kNameColumn), "(6 x)Sack");
  EXPECT_EQ(Cell(page->Inventory, 0, RGInventoryGrid::kNameColumn), "Chainmail");
}

// An equipment edit (the longsword made 1d10, 18-20/x3) shows in what the
// character gets when it buys the weapon on the gear page.
TEST_F(GearPageTest, AWeaponEditedInTheRulesFightsAsEditedOnceBought) {
  RGCharGear* page = FighterOnGearPage(200);
  ASSERT_NE(page, nullptr);
  Obj_Data* edited = gConfigData->ObjectAt(gConfigData->FindObject("Longsword", false));
  ASSERT_NE(edited, nullptr);
  edited->Values[kWeaponDieSides] = 10;
  edited->Values[kWeaponCritRange] = 2;
  edited->Values[kWeaponCritMultiplier] = 3;
  BuyFromTree(*page, "Longsword");
  const int row = RowNamed(*page, "Longsword");
  ASSERT_GE(row, 0);
  ChooseInCell(*page->Inventory, row, RGInventoryGrid::kEquippedColumn, "Wielded, Main Hand");
  const int position = page->Inventory->RowToIndex(row);
  EXPECT_EQ(c->GetWeaponAttackBonus(position, -1), 4);
  const ItemCarried& sword = c->ItemsCarried[static_cast<std::size_t>(position)];
  EXPECT_EQ(Cell(page->Inventory, row, RGInventoryGrid::kStatsColumn) +
                sword.Object->FormatCritical(c->GetCriticalRangeBonus(sword), c->GetCriticalMultiplierBonus(sword), false),
            "1d10+3/18-20/x3");
}

// A halfling fighter 1 with Str 16 typed, 14 (+2) as a halfling, buys a longsword and a rapier made
// Small: each takes one hand, so the longsword deals 1d6+2, not the 1d6+3 of a
// two-handed grip; gripped with both hands, it takes the shield off the arm.
TEST_F(GearPageTest, AHalflingsOwnSwordsTakeOneHandBesideItsShield) {
  RGCharGear* page = HalflingOnGearPage();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(c->GetAbilityModifier(0, true), 2);
  for (const char* name : {"Longsword", "Rapier", "Light Wooden Shield"}) BuyFromTree(*page, name);
  const int sword = RowNamed(*page, "Longsword");
  const int rapier = RowNamed(*page, "Rapier");
  const int shield = RowNamed(*page, "Light Wooden Shield");
  ASSERT_GE(sword, 0);
  ASSERT_GE(rapier, 0);
  ASSERT_GE(shield, 0);
  ChooseInCell(*page->Inventory, shield, RGInventoryGrid::kEquippedColumn, "Equipped");
  const struct {
    int row;
    const char* damage;  // Small dice: a longsword 1d6, a rapier 1d4
  } held[] = {{sword, "1d6+2"}, {rapier, "1d4+2"}};
  for (const auto& k : held) {
    ChooseInCell(*page->Inventory, k.row, RGInventoryGrid::kEquippedColumn, "Wielded, Main Hand");
    EXPECT_EQ(Cell(page->Inventory, k.row, RGInventoryGrid::kEquippedColumn), "Wielded, Main Hand");
    EXPECT_EQ(Cell(page->Inventory, k.row, RGInventoryGrid::kStatsColumn), k.damage);
    EXPECT_EQ(Cell(page->Inventory, shield, RGInventoryGrid::kEquippedColumn), "Equipped");
  }
  // Both hands on the longsword: Str +2 and a half, and the shield comes off.
  ChooseInCell(*page->Inventory, sword, RGInventoryGrid::kEquippedColumn, "Wielded, Two Hands");
  EXPECT_EQ(Cell(page->Inventory, sword, RGInventoryGrid::kStatsColumn), "1d6+3");
  EXPECT_EQ(Cell(page->Inventory, shield, RGInventoryGrid::kEquippedColumn), "Not Equipped");
}

// Two hands hold no more than two hands' worth: a weapon chosen for the off
// hand takes the heavy shield off (armour class 10 + Dex 1 + shield 2 = 13
// becomes 11), a second one puts the first down, and the shield equipped again
// puts the off-hand weapon down. A buckler (+1), strapped to the forearm, stays
// beside the off-hand weapon: 12.
TEST_F(GearPageTest, TheOffHandHoldsAWeaponOrAShieldButABuckler) {
  RGCharGear* page = FighterOnGearPage(200);
  ASSERT_NE(page, nullptr);
  for (const char* name : {"Longsword", "Short Sword", "Dagger", "Heavy Steel Shield", "Buckler"})
    BuyFromTree(*page, name);
  const auto row = [&](const char* name) { return RowNamed(*page, name); };
  const auto shown = [&](const char* name) { return Cell(page->Inventory, row(name), RGInventoryGrid::kEquippedColumn); };
  const auto choose = [&](const char* name, const char* state) {
    ChooseInCell(*page->Inventory, row(name), RGInventoryGrid::kEquippedColumn, state);
  };
  choose("Heavy Steel Shield", "Equipped");
  choose("Longsword", "Wielded, Main Hand");
  EXPECT_EQ(c->CalcArmorClass(), 13);
  choose("Short Sword", "Wielded, Off Hand");
  EXPECT_EQ(shown("Short Sword"), "Wielded, Off Hand");
  EXPECT_EQ(shown("Heavy Steel Shield"), "Not Equipped");
  EXPECT_EQ(c->CalcArmorClass(), 11);
  choose("Dagger", "Dual-Wielded, Off Hand");
  EXPECT_EQ(shown("Dagger"), "Dual-Wielded, Off Hand");
  EXPECT_EQ(shown("Short Sword"), "None");
  EXPECT_EQ(shown("Longsword"), "Wielded, Main Hand");
  choose("Heavy Steel Shield", "Equipped");
  EXPECT_EQ(shown("Dagger"), "None");
  EXPECT_EQ(c->CalcArmorClass(), 13);
  choose("Buckler", "Equipped");
  choose("Short Sword", "Wielded, Off Hand");
  EXPECT_EQ(shown("Heavy Steel Shield"), "Not Equipped");
  EXPECT_EQ(shown("Buckler"), "Equipped");
  EXPECT_EQ(shown("Short Sword"), "Wielded, Off Hand");
  EXPECT_EQ(c->CalcArmorClass(), 12);
}

// A halfling fighter (Str 14, +2) whose rapier is made Medium in the Size
// cell: a one-handed blade one size too large takes both hands, so the grip
// becomes two-handed and the Equipped list offers no one-handed state; it
// deals a Medium rapier's 1d6 with Str +2 and a half, and costs 2 on attacks.
TEST_F(GearPageTest, AHalflingGripsAMediumRapierWithBothHands) {
  RGCharGear* page = HalflingOnGearPage();
  ASSERT_NE(page, nullptr);
  BuyFromTree(*page, "Rapier");
  const int rapier = RowNamed(*page, "Rapier");
  ASSERT_GE(rapier, 0);
  ChooseInCell(*page->Inventory, rapier, RGInventoryGrid::kEquippedColumn, "Wielded, Main Hand");
  // Base attack +1, Small +1, Str +2.
  EXPECT_EQ(c->GetWeaponAttackBonus(rapier, -1), 4);
  ChooseInCell(*page->Inventory, rapier, RGInventoryGrid::kSizeColumn, "Medium-size");
  EXPECT_EQ(Cell(page->Inventory, rapier, RGInventoryGrid::kEquippedColumn), "Wielded, Two Hands");
  EXPECT_EQ(Cell(page->Inventory, rapier, RGInventoryGrid::kStatsColumn), "1d6+3");
  EXPECT_EQ(c->GetWeaponAttackBonus(rapier, -1), 2);
  page->Inventory->List()->SelectRow(rapier);
  controls::RGListCombo* combo =
      page->Inventory->List()->OpenComboEditor(rapier, RGInventoryGrid::kEquippedColumn, false);
  ASSERT_NE(combo, nullptr);
  EXPECT_LT(combo->findText(QStringLiteral("Wielded, Main Hand"), Qt::MatchFixedString), 0);
  ChooseInCellDropDown(combo, QStringLiteral("Wielded, Two Hands"), app->MainWindow());
  Settle();
  EXPECT_EQ(Cell(page->Inventory, rapier, RGInventoryGrid::kEquippedColumn), "Wielded, Two Hands");
}

TEST_F(GearPageTest, FreePurchasesCostNothingAndSellForNothing) {
  RGCharGear* page = FighterOnGearPage(0);
  ASSERT_NE(page, nullptr);
  BuyFromTree(*page, "Longsword");
  EXPECT_EQ(page->Inventory->List()->RowCount(), 0);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].caption, "Broke");

  page->FreePurchaseBox->setChecked(true);
  BuyFromTree(*page, "Longsword");
  ASSERT_EQ(page->Inventory->List()->RowCount(), 1);
  EXPECT_EQ(Purse(), 0);
  MenuCommand(*page, 0, RGInventoryGrid::kRemoveSelected);
  EXPECT_EQ(page->Inventory->List()->RowCount(), 0);
  EXPECT_EQ(Purse(), 0);

  // Nothing selected: both commands say so.
  page->Inventory->List()->clearSelection();
  page->ItemsTree->setCurrentItem(nullptr);
  page->ItemsTree->clearSelection();
  for (int command : {static_cast<int>(RGInventoryGrid::kRemoveSelected), controls::kAddItemFreeCommand}) {
    platform::qt::RouteCommand(page, command);
    Settle();
    EXPECT_EQ(Boxes().back().text, "No item selected.") << command;
  }

  // Without coin types nothing can be paid for: every purchase is free.
  gConfigData->Coins.Clear();
  ShowPage(window, charwindow::CM_MAINPAGE);
  ShowPage(window, charwindow::CM_GEARPAGE);
  EXPECT_TRUE(page->FreePurchaseBox->isChecked());
  EXPECT_FALSE(page->FreePurchaseBox->isEnabled());
}

TEST_F(GearPageTest, QuantitiesPayTheirDifferenceAndStopAtOne) {
  RGCharGear* page = FighterOnGearPage(1);
  ASSERT_NE(page, nullptr);
  BuyFromTree(*page, "Sack");
  ASSERT_EQ(Purse(), 90);
  ui.pickAnswers = {4};  // 5
  MenuCommand(*page, 0, RGInventoryGrid::kAddQuantity);
  EXPECT_EQ(ui.CallsOf("InputBox").back().text, "Add How Many?");
  EXPECT_EQ(c->ItemsCarried[0].Quantity, 6);
  EXPECT_EQ(Purse(), 40);
  ui.pickAnswers = {49};  // 50 more sacks: 5 gp, more than is left
  MenuCommand(*page, 0, RGInventoryGrid::kAddQuantity);
  EXPECT_EQ(Boxes().back().text, "Not enough money.");
  EXPECT_EQ(c->ItemsCarried[0].Quantity, 6);
  EXPECT_EQ(Purse(), 40);
  ui.pickAnswers = {49};  // take 50 away: one stays
  MenuCommand(*page, 0, RGInventoryGrid::kSubtractQuantity);
  EXPECT_EQ(c->ItemsCarried[0].Quantity, 1);
  EXPECT_EQ(Purse(), 90);
  ui.pickAnswers = {0};
  MenuCommand(*page, 0, RGInventoryGrid::kSubtractQuantity);
  EXPECT_EQ(c->ItemsCarried[0].Quantity, 1);
  EXPECT_EQ(Purse(), 90);
  ui.pickAnswers = {-1};
  MenuCommand(*page, 0, RGInventoryGrid::kAddQuantity);
  EXPECT_EQ(c->ItemsCarried[0].Quantity, 1);
}

// A +1 vorpal (+5) holy (+2) longsword stands at +8 of the +10 an item may hold:
// the Bonus column refuses +5 with the reason, as adding an ability does.
TEST_F(GearPageTest, TheBonusColumnKeepsAnItemWithinTenInAll) {
  RGCharGear* page = FighterOnGearPage(200000);
  ASSERT_NE(page, nullptr);
  BuyFromTree(*page, "Longsword");
  ChooseInCell(*page->Inventory, 0, RGInventoryGrid::kBonusColumn, "+1");
  ASSERT_EQ(gear::ChangeSpecialAbilities(*c, 0, gConfigData->MagicTables,
                                         [](RGMagicItem& magic) {
                                           magic.AddSpecial("Vorpal");
                                           magic.AddSpecial("Holy");
                                           return true;
                                         }),
            gear::TradeResult::Done);
  const int purse = Purse();
  ChooseInCell(*page->Inventory, 0, RGInventoryGrid::kBonusColumn, "+5");
  ASSERT_FALSE(Boxes().empty());
  EXPECT_EQ(Boxes().back().text, "A bonus of +5 would take the item past +10 in all (its bonus and its abilities).");
  EXPECT_EQ(Cell(page->Inventory, 0, RGInventoryGrid::kBonusColumn), "+1");
  EXPECT_EQ(Purse(), purse);
}

TEST_F(GearPageTest, EnhancementsAndMasterworkArePaidByTheirPriceDifference) {
  RGCharGear* page = FighterOnGearPage(3000);
  ASSERT_NE(page, nullptr);
  BuyFromTree(*page, "Longsword");
  ASSERT_EQ(Purse(), 2985 * kGold);

  // +1: 2,000 gp for the bonus and 300 gp for masterwork.
  ChooseInCell(*page->Inventory, 0, RGInventoryGrid::kBonusColumn, "+1");
  EXPECT_EQ(Cell(page->Inventory, 0, RGInventoryGrid::kBonusColumn), "+1");
  EXPECT_EQ(Cell(page->Inventory, 0, RGInventoryGrid::kMasterworkColumn), "Y");
  EXPECT_EQ(Purse(), 685 * kGold);
  // A magic weapon's masterwork goes with its bonus: the "M" cell offers no choice.
  EXPECT_EQ(page->Inventory->GetCellEditor(0, RGInventoryGrid::kMasterworkColumn), controls::kNoEditor);
  // +2 costs 8,000 gp in all: refused, the row and the purse as they were.
  ChooseInCell(*page->Inventory, 0, RGInventoryGrid::kBonusColumn, "+2");
  ASSERT_FALSE(Boxes().empty());
  EXPECT_EQ(Boxes().back().text, "You cannot afford this enhancement.");
  EXPECT_EQ(Cell(page->Inventory, 0, RGInventoryGrid::kBonusColumn), "+1");
  EXPECT_EQ(Purse(), 685 * kGold);
  // None: refunded, masterwork gone.
  ChooseInCell(*page->Inventory, 0, RGInventoryGrid::kBonusColumn, "None");
  EXPECT_EQ(Cell(page->Inventory, 0, RGInventoryGrid::kMasterworkColumn), "N");
  EXPECT_EQ(Purse(), 2985 * kGold);

  // "Y" in the "M" cell buys masterwork, "N" gives its price back.
  ChooseInCell(*page->Inventory, 0, RGInventoryGrid::kMasterworkColumn, "Y");
  EXPECT_EQ(Cell(page->Inventory, 0, RGInventoryGrid::kMasterworkColumn), "Y");
  EXPECT_EQ(Purse(), 2685 * kGold);
  ChooseInCell(*page->Inventory, 0, RGInventoryGrid::kMasterworkColumn, "N");
  EXPECT_EQ(Cell(page->Inventory, 0, RGInventoryGrid::kMasterworkColumn), "N");
  EXPECT_EQ(Purse(), 2985 * kGold);

  // Special abilities need a bonus.
  MenuCommand(*page, 0, RGInventoryGrid::kAddSpecialAbility);
  EXPECT_EQ(Boxes().back().text,
            "An item must have an enhancement bonus of +1 or\r\ngreater to have special abilities.");
}

// A click on an object of the tree shows that object and its price, whatever
// was selected before.
TEST_F(GearPageTest, AClickInTheTreeShowsTheObjectClicked) {
  RGCharGear* page = FighterOnGearPage(200);
  ASSERT_NE(page, nullptr);
  for (const char* name : {"Longsword", "Dagger"}) {
    const auto found = page->ItemsTree->findItems(QString::fromLatin1(name), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(found.isEmpty()) << name;
    page->ItemsTree->scrollToItem(found.front());
    Settle();
    QTest::mouseClick(page->ItemsTree->viewport(), Qt::LeftButton, {},
                      page->ItemsTree->visualItemRect(found.front()).center());
    Settle();
    EXPECT_EQ(page->SelectedEdit->text().toStdString(),
              std::string(name) + (std::string(name) == "Longsword" ? " (15 GP)" : " (2 GP)"));
  }
}

// A click into the "M" cell of the selected row buys nothing: like the Bonus
// cell it opens the cell's choice, and only "Y" chosen pays for masterwork (a
// longsword 300 gp); "N" gives back what it took. A double click buys nothing.
TEST_F(GearPageTest, TheMasterworkCellBuysOnlyWhatTheUserChooses) {
  RGCharGear* page = FighterOnGearPage(1000);
  ASSERT_NE(page, nullptr);
  BuyFromTree(*page, "Longsword");
  ASSERT_EQ(Purse(), 985 * kGold);
  controls::RGListWindow& list = *page->Inventory->List();
  const QPoint cell = list.CellRect(0, RGInventoryGrid::kMasterworkColumn).center();
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell);  // selects the row
  Settle();
  ASSERT_EQ(list.GetSelectedRow(), 0);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell);  // a click into the selected row
  Settle();
  EXPECT_EQ(Purse(), 985 * kGold);
  EXPECT_EQ(Cell(page->Inventory, 0, RGInventoryGrid::kMasterworkColumn), "N");
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, cell);
  Settle();
  EXPECT_EQ(Purse(), 985 * kGold);
  EXPECT_EQ(Cell(page->Inventory, 0, RGInventoryGrid::kMasterworkColumn), "N");

  ChooseInCell(*page->Inventory, 0, RGInventoryGrid::kMasterworkColumn, "Y");
  EXPECT_EQ(Cell(page->Inventory, 0, RGInventoryGrid::kMasterworkColumn), "Y");
  EXPECT_EQ(Purse(), 685 * kGold);
  ChooseInCell(*page->Inventory, 0, RGInventoryGrid::kMasterworkColumn, "N");
  EXPECT_EQ(Cell(page->Inventory, 0, RGInventoryGrid::kMasterworkColumn), "N");
  EXPECT_EQ(Purse(), 985 * kGold);
}

// Twenty masterwork arrows: 1 gp and 6 gp a piece, 121 gp.
TEST_F(GearPageTest, MasterworkArrowsCostSixGoldAPiece) {
  RGCharGear* page = FighterOnGearPage(200);
  ASSERT_NE(page, nullptr);
  BuyFromTree(*page, "Arrows (20)");
  ASSERT_EQ(Purse(), 199 * kGold);
  ChooseInCell(*page->Inventory, 0, RGInventoryGrid::kMasterworkColumn, "Y");
  EXPECT_EQ(Cell(page->Inventory, 0, RGInventoryGrid::kNameColumn), "Masterwork Arrows (20)");
  EXPECT_EQ(Purse(), 79 * kGold);
}

// A +1 sling is offered the ranged abilities that fit a sling (distance,
// seeking), never the melee table's throwing or defending, nor the returning
// of a weapon that is thrown.
TEST_F(GearPageTest, ASlingIsOfferedTheRangedAbilitiesThatFitIt) {
  RGCharGear* page = FighterOnGearPage(5000);
  ASSERT_NE(page, nullptr);
  BuyFromTree(*page, "Sling");
  ChooseInCell(*page->Inventory, 0, RGInventoryGrid::kBonusColumn, "+1");
  ui.pickAnswers = {3, -1};  // every grade, then the list cancelled
  MenuCommand(*page, 0, RGInventoryGrid::kAddSpecialAbility);
  const auto lists = ui.CallsOf("InputBox");
  ASSERT_GE(lists.size(), 2u);
  const std::vector<std::string>& offered = lists.back().items;
  auto has = [&](const char* ability) { return std::find(offered.begin(), offered.end(), ability) != offered.end(); };
  for (const char* ability : {"Distance", "Seeking", "Flaming", "Bane"}) EXPECT_TRUE(has(ability)) << ability;
  for (const char* ability : {"Throwing", "Defending", "Returning", "Brilliant Energy", "Roll Twice Again"})
    EXPECT_FALSE(has(ability)) << ability;
}

TEST_F(GearPageTest, GoodsAreChosenFromTheirValues) {
  RGCharGear* page = FighterOnGearPage(300);
  ASSERT_NE(page, nullptr);
  ui.pickAnswers = {39};  // "250": after "Random", 20 values to 20 and 18 to 200
  MenuCommand(*page, -1, RGInventoryGrid::kAddGems);
  const platform::UiCall asked = ui.CallsOf("InputBox").back();
  EXPECT_EQ(asked.caption, "Goods Value");
  EXPECT_EQ(asked.text, "Select a value or Random:");
  ASSERT_EQ(asked.items.size(), 123u);
  EXPECT_EQ(asked.items[0], "Random");
  EXPECT_EQ(asked.items[39], "250");
  EXPECT_EQ(asked.items.back(), "51000");
  ASSERT_EQ(c->ItemsCarried.Count(), 1);
  EXPECT_EQ(c->ItemsCarried[0].Cost, 25000);
  EXPECT_EQ(Purse(), 50 * kGold);

  ui.pickAnswers = {39};
  MenuCommand(*page, -1, RGInventoryGrid::kAddArt);
  EXPECT_EQ(Boxes().back().text, "Not enough money.");
  EXPECT_EQ(c->ItemsCarried.Count(), 1);
}

TEST_F(GearPageTest, TheCoinsGridExchangesAndTakesTypedNumbers) {
  RGCharGear* page = FighterOnGearPage(0);
  ASSERT_NE(page, nullptr);
  c->Coins.Clear();
  RGCoin copper(*gConfigData->Coins.FindByName("Copper Piece"));
  copper.Count = 1000;
  c->Coins.Add(copper);
  page->RefreshMoney();
  ASSERT_EQ(page->CoinsGrid->List()->RowCount(), 1);
  EXPECT_EQ(Cell(page->CoinsGrid, 0, RGCoinsGrid::kAbbrevColumn), "CP");

  // The shipped coins make change up to the gold piece, their default coin.
  page->CoinsGrid->EvCellActivate(0, controls::PackCell(0, RGCoinsGrid::kCoinColumn));
  ASSERT_EQ(page->CoinsGrid->List()->RowCount(), 2);
  EXPECT_EQ(Cell(page->CoinsGrid, 1, RGCoinsGrid::kCoinColumn), "Gold Piece");
  EXPECT_EQ(Cell(page->CoinsGrid, 1, RGCoinsGrid::kNumberColumn), "10");
  // Without a default coin, change runs up to the platinum piece.
  for (RGCoin& type : gConfigData->Coins.Items) type.IsDefault = false;
  c->Coins.Clear();
  c->Coins.Add(copper);
  page->RefreshMoney();
  page->CoinsGrid->EvCellActivate(0, controls::PackCell(0, RGCoinsGrid::kCoinColumn));
  ASSERT_EQ(page->CoinsGrid->List()->RowCount(), 2);
  EXPECT_EQ(Cell(page->CoinsGrid, 0, RGCoinsGrid::kNumberColumn), "0");
  EXPECT_EQ(Cell(page->CoinsGrid, 0, RGCoinsGrid::kValueColumn), "None");
  EXPECT_EQ(Cell(page->CoinsGrid, 1, RGCoinsGrid::kCoinColumn), "Platinum Piece");
  EXPECT_EQ(Cell(page->CoinsGrid, 1, RGCoinsGrid::kNumberColumn), "1");
  EXPECT_EQ(Purse(), 1000);

  TypeInCell(*page->CoinsGrid, 1, RGCoinsGrid::kNumberColumn, QStringLiteral("0"));
  EXPECT_EQ(Cell(page->CoinsGrid, 1, RGCoinsGrid::kValueColumn), "None");
  EXPECT_EQ(c->Coins.Count(), 2) << "the coin stays";
  EXPECT_EQ(Purse(), 0);
  TypeInCell(*page->CoinsGrid, 1, RGCoinsGrid::kNumberColumn, QStringLiteral("12"));
  EXPECT_EQ(Purse(), 12000);
}

TEST_F(GearPageTest, EveryColumnTitleOfTheGearGridsShowsWhole) {
  RGCharGear* page = FighterOnGearPage(0);
  ASSERT_NE(page, nullptr);
  for (controls::RGGridControl* grid : {static_cast<controls::RGGridControl*>(page->Inventory),
                                        static_cast<controls::RGGridControl*>(page->CoinsGrid)}) {
    controls::RGListWindow& list = *grid->List();
    const QFontMetrics metrics = list.header()->fontMetrics();
    for (int column = 0; column < list.ColumnCount(); ++column) {
      const QString title = list.headerItem()->text(column);
      EXPECT_GE(list.ColumnWidth(column), metrics.horizontalAdvance(title)) << title.toStdString();
    }
  }
  EXPECT_GE(page->Inventory->List()->ColumnWidth(RGInventoryGrid::kSizeColumn),
            page->Inventory->List()->fontMetrics().horizontalAdvance(QStringLiteral("Medium-size")));
}

TEST_F(GearPageTest, RemoveAllAndRerollStartFromTheStartingMoney) {
  RGCharGear* page = FighterOnGearPage(120);
  ASSERT_NE(page, nullptr);
  BuyFromTree(*page, "Longsword");
  MenuCommand(*page, 0, RGInventoryGrid::kRemoveAll);
  EXPECT_EQ(page->Inventory->List()->RowCount(), 0);
  EXPECT_EQ(Purse(), 120 * kGold);

  // A fighter's starting gold is 6d4 x 10 gp: all fours make 240 gp.
  ScriptDice(4, {4, 4, 4, 4, 4, 4});
  page->RerollButton->click();
  Settle();
  EXPECT_EQ(Purse(), 240 * kGold);
}

// The standard kit buys what the purse can pay, in order, and skips the rest.
TEST_F(GearPageTest, TheStandardKitSkipsWhatThePurseCannotPay) {
  RGCharGear* page = FighterOnGearPage(0);
  ASSERT_NE(page, nullptr);
  c->Coins.SetValue(210);  // a backpack is 2 gp, a waterskin 1 gp
  page->StandardButton->click();
  Settle();
  std::vector<std::string> names;
  for (const ItemCarried& item : c->ItemsCarried) names.push_back(item.Object ? item.Object->Name : "?");
  // 2 gp for the backpack leaves 1 sp: the waterskin (1 gp) is skipped, the bedroll (1 sp) bought.
  EXPECT_EQ(names, (std::vector<std::string>{"Backpack", "Bedroll"}));
  EXPECT_EQ(Purse(), 0);
  EXPECT_TRUE(Boxes().empty());
}

// Every object of the kit is bought; one the rules lack is named to the user.
TEST_F(GearPageTest, TheStandardKitBuysItAllAndNamesWhatTheRulesLack) {
  RGCharGear* page = FighterOnGearPage(100);
  ASSERT_NE(page, nullptr);
  auto carried = [this] {
    std::vector<std::string> names;
    for (const ItemCarried& item : c->ItemsCarried) names.push_back(item.Object ? item.Object->Name : "?");
    return names;
  };
  page->StandardButton->click();
  Settle();
  EXPECT_EQ(carried(), (std::vector<std::string>{"Backpack", "Waterskin", "Trail Rations (per day)", "Bedroll",
                                                 "Sack", "Hooded Lantern", "Oil (1-pint flask)", "Flint and Steel"}));
  EXPECT_TRUE(Boxes().empty());

  MenuCommand(*page, 0, RGInventoryGrid::kRemoveAll);
  gConfigData->ObjectAt(gConfigData->FindObject("Hooded Lantern", false))->Name = "Shuttered Lantern";
  page->StandardButton->click();
  Settle();
  EXPECT_EQ(carried().size(), 7u);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].caption, "Standard Kit");
  EXPECT_NE(Boxes()[0].text.find("\"Hooded Lantern\""), std::string::npos) << Boxes()[0].text;
}

// ---- Sorting ----

class InventoryOrderTest : public GearPageTest {
 protected:
  static ItemCarried Named(const char* object) {
    return ItemCarried(gConfigData->ObjectAt(gConfigData->FindObject(object, false)));
  }
  static std::uint32_t Param(int column, int direction) {
    return static_cast<std::uint32_t>(column) | (static_cast<std::uint32_t>(direction) << 16);
  }
};

TEST_F(InventoryOrderTest, RowsCompareByNameMasterworkMightyAndBonus) {
  StartShown();
  ItemCarried sword = Named("Longsword");
  ItemCarried other = Named("Longsword");
  ItemCarried fine = Named("Longsword");
  fine.SetMasterwork(true);
  ItemCarried strongBow = Named("Composite Longbow");
  strongBow.SetMighty(4);
  ItemCarried weakBow = Named("Composite Longbow");
  weakBow.SetMighty(2);
  ItemCarried cursed = Named("Dagger");
  cursed.SetEnhancement(-1);
  ItemCarried dagger = Named("Dagger");
  ItemCarried pair = Named("Dagger");
  pair.SetQuantity(2);

  struct Case {
    const char* what;
    const ItemCarried* first;
    const ItemCarried* second;
    int column;
    int ascending;  // expected sign ascending; descending is its negation
  };
  const Case cases[] = {
      {"same name", &sword, &other, 0, 0},
      {"A to Z", &dagger, &sword, 0, -1},
      {"a stack's count is part of its name", &pair, &dagger, 0, -1},
      {"masterwork first", &fine, &sword, 2, -1},
      {"plain after masterwork", &sword, &fine, 2, 1},
      {"two plain", &sword, &dagger, 2, 0},
      {"mighty 4 before 2", &strongBow, &weakBow, 3, -1},
      {"mighty 2 before none", &weakBow, &sword, 3, -1},
      {"no mighty, equal", &sword, &dagger, 3, 0},
      {"bonus 0 before -1", &dagger, &cursed, 4, -1},
      {"equipped", &sword, &dagger, 1, 0},
      {"size", &sword, &dagger, 5, 0},
      {"stats", &sword, &dagger, 6, 0},
      {"special", &sword, &dagger, 7, 0},
      {"attached", &sword, &dagger, 8, 0},
      {"no such column", &sword, &dagger, 99, 0},
      {"no first item", nullptr, &sword, 2, 0},
      {"no second item", &sword, nullptr, 0, 0},
  };
  auto sign = [](int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); };
  for (const Case& k : cases) {
    EXPECT_EQ(sign(RGInventoryGrid::CompareRows(k.first, k.second, Param(k.column, 1))), k.ascending) << k.what;
    EXPECT_EQ(sign(RGInventoryGrid::CompareRows(k.first, k.second, Param(k.column, 0xABCD))), k.ascending) << k.what;
    EXPECT_EQ(sign(RGInventoryGrid::CompareRows(k.first, k.second, Param(k.column, 0))), -k.ascending) << k.what;
  }
}

TEST_F(InventoryOrderTest, HeaderClicksAlternateAndEditsReachTheRowsOwnItem) {
  RGCharGear* page = FighterOnGearPage(1000);
  ASSERT_NE(page, nullptr);
  page->FreePurchaseBox->setChecked(true);
  for (const char* name : {"Dagger", "Longsword", "Club", "Longsword"}) BuyFromTree(*page, name);
  RGInventoryGrid& grid = *page->Inventory;
  auto names = [&] {
    std::vector<std::string> shown;
    for (int row = 0; row < grid.List()->RowCount(); ++row) shown.push_back(Cell(&grid, row, 0));
    return shown;
  };
  controls::NMLISTVIEW click;
  click.iSubItem = RGInventoryGrid::kNameColumn;
  grid.EvColumnClick(click);
  EXPECT_EQ(names(), (std::vector<std::string>{"Longsword", "Longsword", "Dagger", "Club"})) << "first click: Z to A";
  grid.EvColumnClick(click);
  EXPECT_EQ(names(), (std::vector<std::string>{"Club", "Dagger", "Longsword", "Longsword"}));
  grid.Fill();
  EXPECT_EQ(names(), (std::vector<std::string>{"Club", "Dagger", "Longsword", "Longsword"})) << "kept after a refill";

  // The second of two longswords is made masterwork: that very item changes.
  const int second = 3;
  ItemCarried* item = grid.ItemOfRow(second);
  ASSERT_NE(item, nullptr);
  ChooseInCell(grid, second, RGInventoryGrid::kMasterworkColumn, "Y");
  EXPECT_TRUE(item->IsMasterwork());
  EXPECT_FALSE(grid.ItemOfRow(2)->IsMasterwork());

  click.iSubItem = RGInventoryGrid::kMasterworkColumn;
  grid.EvColumnClick(click);
  EXPECT_EQ(grid.ItemOfRow(3), item) << "descending: masterwork last";
  grid.EvColumnClick(click);
  EXPECT_EQ(grid.ItemOfRow(0), item) << "ascending: masterwork first";
}

}  // namespace
