// The creature page's ability grid: a modifier of 0 is "+0", and "--" stands
// only for an ability the creature lacks.
#include "charwindow/stats_grid.h"
#include "controls/list_window.h"
#include "creatures/ui/creature_page.h"
#include "tests/creatures_ui/creature_window_fixture.h"

namespace {

class CreaturePageModifiersTest : public CreatureWindowTest {};

TEST_F(CreaturePageModifiersTest, AScoreOfTenIsPlusZeroAndAMissingScoreIsDashes) {
  OpenCreatureInformation();
  ASSERT_TRUE(Click(ItemOfKind(NK_CREATURES)));
  auto* page = Shown<RGCreaturePage>("CreaturePage");
  ASSERT_NE(page, nullptr);
  // The SRD's human commoner zombie: Str 12, Dex 8, Con -, Int -, Wis 10, Cha 1.
  PickWith(*page, "Human Commoner Zombie");
  ASSERT_EQ(CreatureDatabase->CurrentCreature()->Name(), "Human Commoner Zombie");
  const char* scores[] = {"12", "8", "--", "--", "10", "1"};
  const char* modifiers[] = {"+1", "-1", "--", "--", "+0", "-5"};
  const controls::RGListWindow& list = *page->StatsGrid()->List();
  ASSERT_EQ(list.RowCount(), 6);
  for (int row = 0; row < 6; ++row) {
    EXPECT_EQ(list.GetCellText(row, 1), scores[row]) << "row " << row;
    EXPECT_EQ(list.GetCellText(row, 2), modifiers[row]) << "row " << row;
  }
}

}  // namespace
