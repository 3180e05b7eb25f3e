// The name edit of the encounter page, the room page's edit it is built on: it
// names an adventure encounter (longer names than a room's), is the first of
// the page's tab stops, and never renames a room.
#include <QApplication>
#include <string>

#include "controls/buttons.h"
#include "controls/data_edit.h"
#include "dungeons/ui/dungeon_encounter_page.h"
#include "tests/dungeons_ui/dungeon_encounter_window_fixture.h"

namespace {

class DungeonEncounterNameEditTest : public DungeonEncounterWindowTest {
 protected:
  // A group "Forest" with the adventure encounter of the name, shown on the page.
  RGDungeonEncountersPage* PageOnAdventure(const std::string& name) {
    RGEncounterGroups& groups = Campaign().EncounterGroups;
    RGAdventureEncounters group;
    group.Name = "Forest";
    AdventureEncounter adventure;
    adventure.Name = name;
    group.Encounters.push_back(adventure);
    groups.Add(std::move(group));
    if (!window->Editor().Tree.FillEncounterGroups(&groups, Item("Locales"))) return nullptr;
    if (!Click(Item(name))) return nullptr;
    return Shown<RGDungeonEncountersPage>("RoomEncountersPage");
  }
  AdventureEncounter& Adventure() {
    RGEncounterGroups& groups = Campaign().EncounterGroups;
    return *groups.At(groups.Count() - 1)->At(0);
  }
  // The key pressed in the window that has the keyboard.
  static void Key(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key);
  }
};

TEST_F(DungeonEncounterNameEditTest, AnAdventureNameLongerThanARoomsIsKeptWhole) {
  OpenCampaignWithDungeon();
  const std::string longName = "The Wolves of the Northern Pass, Who Hunt the Old Road at Night";  // 63 characters
  RGDungeonEncountersPage* page = PageOnAdventure(longName);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->NameEdit()->GetText().toStdString(), longName);
  page->NameEdit()->Field()->setFocus();
  page->NameEdit()->Field()->end(false);
  QTest::keyClicks(page->NameEdit()->Field(), QStringLiteral("!"));
  EXPECT_EQ(Adventure().Name, longName + "!");
  // At most 127 characters, as the encounter's name holds.
  QTest::keyClicks(page->NameEdit()->Field(), QString(80, QLatin1Char('x')));
  EXPECT_EQ(Adventure().Name.size(), 127u);

  // On a room's encounter the edit is hidden; the room keeps its name.
  const std::string roomName = Dungeon().rooms[0].name;
  ASSERT_TRUE(Click(ChildOfKind(RoomItem(0), NK_ROOM_ENCOUNTER)));
  EXPECT_TRUE(page->NameEdit()->isHidden());
  page->NameEdit()->SetText(QStringLiteral("Renamed"), true);
  EXPECT_EQ(Dungeon().rooms[0].name, roomName);
}

TEST_F(DungeonEncounterNameEditTest, TabGoesFromTheNameThroughTheControlsToTheTree) {
  OpenCampaignWithDungeon();
  RGDungeonEncountersPage* page = PageOnAdventure("Wolves");
  ASSERT_NE(page, nullptr);
  app->MainWindow()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(app->MainWindow()));
  window->Tree()->setFocus();
  Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), page->NameEdit()->Field());
  Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), page->RoleBox());
  Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), page->NumberButton());
  Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), page->AddButton());
  Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), window->Tree());
}

}  // namespace
