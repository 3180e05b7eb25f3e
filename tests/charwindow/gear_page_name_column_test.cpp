// The inventory grid's item column grows to the longest name it shows, so a
// magic item's name is never cut short.
#include <QAbstractItemView>
#include <string>

#include "charwindow/gear_page.h"
#include "charwindow/inventory_grid.h"
#include "controls/list_window.h"
#include "generators/magic_items.h"
#include "tests/charwindow/character_pages_fixture.h"

namespace {

class GearNameColumnTest : public CharacterPagesTest {};

TEST_F(GearNameColumnTest, TheItemColumnShowsTheLongestNameWhole) {
  StartShown();
  RGCharacterMDIChild* window = MakeCharacter("Human", "Fighter", {16, 13, 14, 10, 12, 8}, 1);
  ASSERT_NE(window, nullptr);
  character* c = window->GetCharacter();
  ShowPage(window, charwindow::CM_GEARPAGE);
  auto* page = dynamic_cast<RGCharGear*>(window->Page(charwindow::kGearPage));
  ASSERT_NE(page, nullptr);
  controls::RGListWindow& list = *page->Inventory->List();
  const int before = list.ColumnWidth(RGInventoryGrid::kNameColumn);

  // A short name leaves the column as it was.
  c->ItemsCarried.AddObjectByName("Dagger", false, true, c->Size, 1);
  page->RefreshInventory();
  Settle();
  EXPECT_EQ(list.ColumnWidth(RGInventoryGrid::kNameColumn), before);

  const std::string wand = "Wand of Magic Missile (1st)";
  ASSERT_TRUE(c->AddMagicItem(RGMagicItem(wand), true));
  page->RefreshInventory();
  Settle();
  ASSERT_EQ(Cell(page->Inventory, 1, RGInventoryGrid::kNameColumn), wand);
  // What the view needs to draw every name of the column whole, margins included.
  const int needed = static_cast<const QAbstractItemView&>(list).sizeHintForColumn(RGInventoryGrid::kNameColumn);
  EXPECT_GT(needed, before) << "the name would fit anyway; the test shows nothing";
  EXPECT_GE(list.ColumnWidth(RGInventoryGrid::kNameColumn), needed);
}

}  // namespace
