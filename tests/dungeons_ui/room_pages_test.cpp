// The room, features and trap pages of a campaign window.
#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <string>

#include "controls/buttons.h"
#include "controls/data_edit.h"
#include "controls/drop_down_box.h"
#include "controls/spinners.h"
#include "controls/up_down.h"
#include "dungeons/ui/room_features_page.h"
#include "dungeons/ui/room_page.h"
#include "dungeons/ui/trap_page.h"
#include "platform/random.h"
#include "tests/campaign_ui/window_fixture.h"

namespace {

class RoomPagesTest : public CampaignWindowTest {
 protected:
  void SetUp() override {
    CampaignWindowTest::SetUp();
    // Each test starts from the small campaign opened in window slot 0, nothing changed yet.
    Open(0, SmallCampaign());
  }

  // The fixture campaign's first dungeon, whose rooms are Gate at index 0 and Altar at index 1.
  Dungeon& Crypt() { return window->EditedCampaign()->Dungeons.items[0]; }
  DungeonRoom& Altar() { return Crypt().rooms[1]; }

  template <class Page>
  Page& Shown(RGTreeItem* item, const char* id) {
    // Clicks the tree item, looks up the page registered under the id, and checks that it is the
    // one the window now shows.
    EXPECT_TRUE(ClickItem(item));
    auto* page = dynamic_cast<Page*>(window->PageHost()->Page(id));
    EXPECT_NE(page, nullptr);
    EXPECT_EQ(window->GetShownPage(), page);
    return *page;
  }
  // The child of the room's item with that label.
  RGTreeItem* RoomChild(const std::string& room, const std::string& label) {
    RGTreeItem* item = Item(room);
    // Walks the room item's children by sibling links. It returns null when the room or the label
    // is not found.
    for (RGTreeItem* child = item ? item->FirstChild() : nullptr; child; child = child->NextSibling())
      if (child->Label() == label) return child;
    return nullptr;
  }

  // The list opens, the entry is chosen, the list closes.
  static void ChooseInRoomList(controls::RGDropDownBox& box, int index) {
    box.showPopup();
    box.setCurrentIndex(index);
    box.hidePopup();
  }
  static void RetypeRoomText(controls::RGDataEdit& edit, const QString& text) {
    // Selecting all first makes the typed text replace the field's contents instead of being
    // inserted.
    edit.Field()->selectAll();
    QTest::keyClicks(edit.Field(), text);
  }

  // Every trap field is filled with a distinct value, so comparing whole traps checks that all
  // fields were copied.
  static RGTrap ExampleTrap(const std::string& name, int cr, int search, int disable) {
    RGTrap trap;
    trap.name = name;
    trap.type = "mechanical";
    trap.trigger = "location";
    trap.reset = "manual";
    trap.special = "never miss";
    trap.attack = "+10 melee";
    trap.damage = "1d4/x4";
    trap.cost = "1,400 gp";
    trap.note = "hidden under straw";
    trap.challengeRating = cr;
    trap.searchDc = search;
    trap.disableDc = disable;
    return trap;
  }
};

TEST_F(RoomPagesTest, TheRoomPageRenamesItsRoomAndItsItem) {
  auto& page = Shown<RGDungeonRoomPage>(Item("Altar"), "RoomPage");
  EXPECT_EQ(page.DungeonIndex(), 0);
  EXPECT_EQ(page.RoomIndex(), 1);
  EXPECT_EQ(page.NameEdit()->GetText(), QStringLiteral("Altar"));
  EXPECT_FALSE(window->Editor().IsCampaignChanged());
  RetypeRoomText(*page.NameEdit(), QStringLiteral("Black Altar"));
  EXPECT_EQ(Altar().name, "Black Altar");
  EXPECT_EQ(Crypt().rooms[0].name, "Gate");
  EXPECT_EQ(Tree().Selected()->Label(), "Black Altar");
  EXPECT_TRUE(window->Editor().IsCampaignChanged());

  // A room that is no longer there is left alone.
  page.SetRoom(0, 5);
  RetypeRoomText(*page.NameEdit(), QStringLiteral("Nowhere"));
  EXPECT_EQ(Altar().name, "Black Altar");
  page.SetRoom(3, 0);
  page.repaint();
}

TEST_F(RoomPagesTest, TheFeaturesPageShowsAndStoresTableEntries) {
  Altar().majorFeatures[0] = 100;
  Altar().minorFeatures[1] = 3;
  Altar().majorFeatures[5] = 42;
  auto& page = Shown<RGDungeonFeaturesPage>(RoomChild("Altar", "Features"), "RoomFeaturesPage");
  // The major list has 101 entries, so a stored 100 selects its last entry; an empty slot, -1,
  // shows as no selection.
  ASSERT_EQ(page.MajorBox(0)->count(), 101);
  EXPECT_EQ(page.MajorBox(0)->currentText(), QStringLiteral("Workbench"));
  EXPECT_EQ(page.MinorBox(1)->currentIndex(), 3);
  EXPECT_EQ(page.MinorBox(0)->currentIndex(), -1);

  // Choosing index 0 stores 0 ("Nothing"), which differs from the empty slot -1.
  ChooseInRoomList(*page.MajorBox(0), 0);
  EXPECT_EQ(page.MajorBox(0)->currentText(), QStringLiteral("Nothing"));
  EXPECT_EQ(Altar().majorFeatures[0], 0);
  // Slots past the four shown stay as they were; empty lists store empty slots.
  EXPECT_EQ(Altar().majorFeatures[5], 42);
  EXPECT_EQ(Altar().minorFeatures[0], -1);
  EXPECT_EQ(Altar().minorFeatures[1], 3);
  EXPECT_TRUE(window->Editor().IsCampaignChanged());
  // The Gate room's slots are untouched, so the page writes only to its own room.
  EXPECT_EQ(Crypt().rooms[0].majorFeatures[0], -1);
}

TEST_F(RoomPagesTest, RollingOnTheFeaturesPageReplacesTheFeatures) {
  Altar().majorFeatures.fill(7);
  auto& page = Shown<RGDungeonFeaturesPage>(RoomChild("Altar", "Features"), "RoomFeaturesPage");
  // d% 30: only minor features, 1d4 = 2 of them, d% 12 and 13.
  ScriptDice(100, {30, 2, 12, 13});
  QTest::mouseClick(page.RollButton(), Qt::LeftButton);
  // All four scripted dice were consumed, so the roll made exactly those four calls.
  EXPECT_EQ(platform::ScriptedValuesLeft(), 0u);
  // The roll clears all eight major slots, not just the four shown, even though they were all
  // filled with 7.
  EXPECT_EQ(Altar().majorFeatures, (std::array<int, 8>{-1, -1, -1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(Altar().minorFeatures[0], 12);
  EXPECT_EQ(Altar().minorFeatures[1], 13);
  EXPECT_EQ(Altar().minorFeatures[2], -1);
  // The boxes are reloaded from the new values after the roll.
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(page.MajorBox(slot)->currentIndex(), -1) << slot;
  EXPECT_EQ(page.MinorBox(0)->currentIndex(), 12);
  EXPECT_EQ(page.MinorBox(1)->currentIndex(), 13);
  EXPECT_TRUE(window->Editor().IsCampaignChanged());
}

TEST_F(RoomPagesTest, AnExampleTrapOverwritesEveryFieldAndRenamesTheItem) {
  gConfigData->Traps.Add(ExampleTrap("Pit", 2, 20, 20));
  gConfigData->Traps.Add(ExampleTrap("Scything Blade", 5, 21, 22));
  RGTrap& trap = Altar().trap;
  trap.searchDc = 30;
  trap.challengeRating = 9;
  auto& page = Shown<RGDungeonTrapsPage>(RoomChild("Altar", "No Trap"), "RoomTrapsPage");
  // The page edits the room's own trap object, not a copy.
  EXPECT_EQ(page.Trap(), &trap);
  ASSERT_EQ(page.ExampleList()->count(), 2);
  EXPECT_EQ(page.ExampleList()->currentIndex(), -1);
  EXPECT_EQ(page.Spinner(RGDungeonTrapsPage::kSearchDcId)->Value(), 30);
  EXPECT_EQ(page.Spinner(RGDungeonTrapsPage::kChallengeRatingId)->Value(), 9);
  EXPECT_EQ(page.Edit(RGDungeonTrapsPage::kNameId)->GetText(), QStringLiteral("No Trap"));

  ChooseInRoomList(*page.ExampleList(), 1);
  // Choosing an example overwrites every field of the room's trap and renames the tree item after
  // it. The list then returns to no selection.
  EXPECT_EQ(trap, ExampleTrap("Scything Blade", 5, 21, 22));
  EXPECT_EQ(Tree().Selected()->Label(), "Scything Blade");
  EXPECT_EQ(page.Edit(RGDungeonTrapsPage::kDamageId)->GetText(), QStringLiteral("1d4/x4"));
  EXPECT_EQ(page.Spinner(RGDungeonTrapsPage::kDisableDcId)->Value(), 22);
  EXPECT_EQ(page.ExampleList()->currentIndex(), -1);
  EXPECT_TRUE(window->Editor().IsCampaignChanged());
  // The example itself is untouched by later edits of the room's copy.
  RetypeRoomText(*page.Edit(RGDungeonTrapsPage::kNameId), QStringLiteral("Rusty Blade"));
  EXPECT_EQ(trap.name, "Rusty Blade");
  EXPECT_EQ(Tree().Selected()->Label(), "Rusty Blade");
  // The room holds its own copy, so renaming it leaves the configured example's name as it was.
  EXPECT_EQ(gConfigData->Traps.At(1)->name, "Scything Blade");
}

TEST_F(RoomPagesTest, EachTrapControlEditsItsOwnField) {
  RGTrap& trap = Altar().trap;
  auto& page = Shown<RGDungeonTrapsPage>(RoomChild("Altar", "No Trap"), "RoomTrapsPage");
  // Member pointers pair each text control id with the trap field it must write, so one loop
  // checks all eight.
  const struct {
    int id;
    std::string RGTrap::*field;
  } texts[] = {
      {RGDungeonTrapsPage::kTypeId, &RGTrap::type},       {RGDungeonTrapsPage::kAttackId, &RGTrap::attack},
      {RGDungeonTrapsPage::kDamageId, &RGTrap::damage},   {RGDungeonTrapsPage::kTriggerId, &RGTrap::trigger},
      {RGDungeonTrapsPage::kResetId, &RGTrap::reset},     {RGDungeonTrapsPage::kCostId, &RGTrap::cost},
      {RGDungeonTrapsPage::kSpecialId, &RGTrap::special}, {RGDungeonTrapsPage::kNoteId, &RGTrap::note},
  };
  for (const auto& t : texts) {
    const std::string typed = "text " + std::to_string(t.id);
    RetypeRoomText(*page.Edit(t.id), QString::fromStdString(typed));
    EXPECT_EQ(trap.*t.field, typed) << t.id;
  }
  // Other fields keep their texts; the tree item keeps its label.
  EXPECT_EQ(trap.name, "No Trap");
  EXPECT_EQ(Tree().Selected()->Label(), "No Trap");
  // The note takes more than the other texts.
  RetypeRoomText(*page.Edit(RGDungeonTrapsPage::kNoteId), QString(400, QLatin1Char('n')));
  EXPECT_EQ(trap.note, std::string(400, 'n'));
  RetypeRoomText(*page.Edit(RGDungeonTrapsPage::kCostId), QString(400, QLatin1Char('c')));
  EXPECT_EQ(trap.cost, std::string(255, 'c'));

  const struct {
    int id;
    int RGTrap::*field;
    int start;
  } numbers[] = {
      {RGDungeonTrapsPage::kChallengeRatingId, &RGTrap::challengeRating, 0},
      {RGDungeonTrapsPage::kSearchDcId, &RGTrap::searchDc, 10},
      {RGDungeonTrapsPage::kDisableDcId, &RGTrap::disableDc, 10},
  };
  for (const auto& n : numbers) {
    trap.*n.field = n.start;
    // After setting the field directly, ShowTrap reloads the page, so the spinner's up arrow
    // starts from that value and adds 1.
    page.ShowTrap(&trap);
    QTest::mouseClick(page.Spinner(n.id)->UpDown()->UpArrow(), Qt::LeftButton);
    EXPECT_EQ(trap.*n.field, n.start + 1) << n.id;
  }
}

TEST_F(RoomPagesTest, RandomPicksAnExampleAndAnEmptyListChangesNothing) {
  auto& page = Shown<RGDungeonTrapsPage>(RoomChild("Altar", "No Trap"), "RoomTrapsPage");
  // With no examples configured the list is empty, and Random leaves the trap and the changed flag
  // alone.
  ASSERT_TRUE(gConfigData->Traps.Empty());
  EXPECT_EQ(page.ExampleList()->count(), 0);
  const RGTrap before = Altar().trap;
  QTest::mouseClick(page.RandomButton(), Qt::LeftButton);
  EXPECT_EQ(Altar().trap, before);
  EXPECT_FALSE(window->Editor().IsCampaignChanged());

  gConfigData->Traps.Add(ExampleTrap("Pit", 2, 20, 20));
  // The example is added after the page was shown, and ShowTrap is called again before Random is
  // clicked.
  page.ShowTrap(&Altar().trap);
  QTest::mouseClick(page.RandomButton(), Qt::LeftButton);
  EXPECT_EQ(Altar().trap, ExampleTrap("Pit", 2, 20, 20));
  // The tree item keeps its label.
  EXPECT_EQ(Tree().Selected()->Label(), "No Trap");
  EXPECT_EQ(page.Edit(RGDungeonTrapsPage::kNameId)->GetText(), QStringLiteral("Pit"));
}

TEST_F(RoomPagesTest, AnExampleNoLongerInTheConfigurationIsIgnored) {
  gConfigData->Traps.Add(ExampleTrap("Pit", 2, 20, 20));
  auto& page = Shown<RGDungeonTrapsPage>(RoomChild("Altar", "No Trap"), "RoomTrapsPage");
  // The list was filled while the example existed; after the configuration is cleared, choosing
  // its entry changes nothing.
  gConfigData->Traps.Clear();
  const RGTrap before = Altar().trap;
  ChooseInRoomList(*page.ExampleList(), 0);
  EXPECT_EQ(Altar().trap, before);
}

}  // namespace
