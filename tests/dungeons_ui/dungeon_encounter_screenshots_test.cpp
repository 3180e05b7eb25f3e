// Pictures of a generated room's encounter page and treasure page, kept for a
// person to look at (VELLUMAR_KEEP_SCREENSHOT names a folder, or a file beside
// which they go).
#include <QApplication>
#include <QImage>

#include "controls/buttons.h"
#include "creatures/encounters.h"
#include "dungeons/ui/dungeon_encounter_page.h"
#include "dungeons/ui/dungeon_treasure_page.h"
#include "tests/dungeons_ui/dungeon_encounter_window_fixture.h"
#include "tests/support_ui/xvfb_session.h"

namespace {

// The fixture supplies the campaign window with one generated dungeon and the tree helpers; this
// class adds only the keeping of a picture.
class DungeonEncounterScreenshotsTest : public DungeonEncounterWindowTest {
 protected:
  // The assertion stops the test whenever KeepScreenshot returns false, so a picture that could
  // not be kept is never passed over silently.
  void Keep(const QImage& image, const std::string& name) { ASSERT_TRUE(KeepScreenshot(image, TempPath(name))); }
};

TEST_F(DungeonEncounterScreenshotsTest, ARoomsEncounterAndTreasurePages) {
  OpenCampaignWithDungeon();
  // A fixed 900 by 560 frame gives every run pictures of the same size, whichever dungeon was
  // generated.
  window->parentWidget()->resize(900, 560);
  // The room with the most monster lines.
  int room = 0;
  // Strict greater-than keeps the earliest room among ties: monster counts {2, 5, 5} choose index
  // 1, and with no monsters anywhere the choice stays at room 0.
  for (int i = 0; i < Dungeon().GetRoomCount(); ++i)
    if (Dungeon().rooms[static_cast<std::size_t>(i)].encounter.monsters.size() >
        Dungeon().rooms[static_cast<std::size_t>(room)].encounter.monsters.size())
      room = i;
  DungeonRoom& chosen = Dungeon().rooms[static_cast<std::size_t>(room)];
  // If even the fullest room is empty, one Troll is added so that the encounter page has a line to
  // draw.
  if (chosen.encounter.monsters.empty()) {
    chosen.encounter.monsters.push_back(MonsterData{});
    chosen.encounter.monsters.back().name = "Troll";
    chosen.encounter.monsters.back().number = 1;
  }
  ASSERT_TRUE(Click(ChildOfKind(RoomItem(room), NK_ROOM_ENCOUNTER)));
  ASSERT_NE(Shown<RGDungeonEncountersPage>("RoomEncountersPage"), nullptr);
  // Pending paints run before the grab; without this the picture can be taken before the page is
  // drawn.
  QApplication::processEvents();
  const QImage encounter = window->parentWidget()->grab().toImage();
  // More than eight sampled colours rules out a blank or nearly blank picture.
  EXPECT_GT(SampledColours(encounter), 8u);
  Keep(encounter, "dungeon-room-encounter.png");

  ASSERT_TRUE(Click(ChildOfKind(RoomItem(room), NK_TREASURE)));
  auto* treasure = Shown<RGDungeonTreasurePage>("RoomTreasurePage");
  ASSERT_NE(treasure, nullptr);
  // A roll is made only when the room has a treasure with no purse lines; with no treasure at all
  // the page is pictured as it is.
  if (chosen.treasure && chosen.treasure->PurseLines().empty())
    QTest::mouseClick(treasure->Button(RGDungeonTreasurePage::kRollId), Qt::LeftButton);
  QApplication::processEvents();
  const QImage hoard = window->parentWidget()->grab().toImage();
  EXPECT_GT(SampledColours(hoard), 8u);
  Keep(hoard, "dungeon-room-treasure.png");
}

}  // namespace
