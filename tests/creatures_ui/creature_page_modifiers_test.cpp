// The creature page's ability grid: a modifier of 0 is "+0", and "--" stands
// only for an ability the creature lacks. The page's picture is kept for a person
// to look at (VELLUMAR_KEEP_SCREENSHOT names a folder, or a file beside which it goes).
#include <QImage>

#include "charwindow/stats_grid.h"
#include "controls/list_window.h"
#include "creatures/ui/creature_page.h"
#include "tests/creatures_ui/creature_window_fixture.h"
#include "tests/support_ui/xvfb_session.h"

namespace {

class CreaturePageModifiersTest : public CreatureWindowTest {};

TEST_F(CreaturePageModifiersTest, AScoreOfTenIsPlusZeroAndAMissingScoreIsDashes) {
  TCampaignMDIChild& w = OpenCreatureInformation();
  w.parentWidget()->resize(900, 560);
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
  QApplication::processEvents();
  EXPECT_TRUE(KeepScreenshot(w.parentWidget()->grab().toImage(), TempPath("creature-page-modifiers.png")));
}

}  // namespace
