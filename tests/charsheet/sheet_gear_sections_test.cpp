// The weapon, armour, gear and ammunition sections of page one.
#include "charsheet/sheet_gear_sections.h"
#include "charsheet/sheet_page_one.h"
#include "rules/object_data.h"
#include "tests/charsheet/sheet_fixture.h"

using charsheet::DrawGearList;
using charsheet::DrawSheetPageOne;
using platform::RecordingCanvas;

namespace {

class GearSectionsTest : public SheetTest {};

TEST_F(GearSectionsTest, WeaponRowOfASixthLevelFighter) {
  character c("Test");
  Build(c, {14, 10, 10, 10, 10, 10}, {{"Fighter", 6}});
  Give(c, "Longsword", kEquipMainHand);
  RecordingCanvas dc;
  DrawSheetPageOne(dc, c);
  // Base attack +6, Strength +2: +8 and one iterative attack at +3.
  struct Cell {
    int x;
    const char* value;
    int fontHeight;
  };
  const Cell cells[] = {{25, "Longsword", 14}, {225, "+8/+3", 12}, {300, "1d8+2", 12}, {350, "19-20(x2)", 12},
                        {400, "-", 14},        {450, "4 lbs.", 14}, {500, "Med", 14},   {550, "S", 14}};
  for (const Cell& k : cells) {
    const auto* op = TextInRectAt(dc, k.x + 2, 420);
    ASSERT_NE(op, nullptr) << k.value;
    EXPECT_EQ(op->Text, k.value);
    EXPECT_EQ(op->Font.Height, k.fontHeight) << k.value;
  }
  EXPECT_EQ(TextInRectAt(dc, 602, 420), nullptr);  // SPECIAL: not a monk
  // The weapon row carries the caption bars; two empty rows follow, 25 and then 30 below.
  EXPECT_EQ(dc.TextsEqual("WEAPON").size(), 1u);
  const auto names = Frames(dc, 200, 25);
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[0]->Rect.Top, 420);
  EXPECT_EQ(names[1]->Rect.Top, 445);
  EXPECT_EQ(names[2]->Rect.Top, 475);
}

TEST_F(GearSectionsTest, EveryWeaponGetsARowAndAtLeastThreeRowsStand) {
  for (int weapons : {0, 7}) {
    SCOPED_TRACE(weapons);
    character c("Test");
    Build(c, {10, 10, 10, 10, 10, 10}, {{"Fighter", 1}});
    for (int i = 0; i < weapons; ++i) Give(c, "Dagger");
    RecordingCanvas dc;
    DrawSheetPageOne(dc, c);
    const auto names = Frames(dc, 200, 25);
    ASSERT_EQ(names.size(), weapons == 0 ? 3u : 7u);
    EXPECT_EQ(dc.TextsEqual("WEAPON").size(), 1u);
    EXPECT_EQ(dc.FirstText("WEAPON")->Rect.Bottom, 420);
    const int step = weapons == 0 ? 30 : 25;
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i]->Rect.Top, 420 + step * static_cast<int>(i));
    EXPECT_EQ(dc.TextsEqual("Dagger").size(), static_cast<std::size_t>(weapons));
  }
}

TEST_F(GearSectionsTest, ArmourAndShieldRowsThenOneEmptyRow) {
  character c("Test");
  Build(c, {10, 10, 10, 10, 10, 10}, {{"Fighter", 1}});
  const int mail = Give(c, "Chainmail", kEquipWornArmor);
  c.ItemsCarried[static_cast<std::size_t>(mail)].SetMasterwork(true);
  Give(c, "Heavy Steel Shield", kEquipShield);
  RecordingCanvas dc;
  DrawSheetPageOne(dc, c);
  // Three empty weapon rows end at 510; the armour rows start 40 lower, 50 apart.
  const auto captions = dc.TextsEqual("ARMOR");
  ASSERT_EQ(captions.size(), 3u);
  EXPECT_EQ(captions[0]->Rect.Bottom, 550);
  EXPECT_EQ(captions[1]->Rect.Bottom, 600);
  EXPECT_EQ(captions[2]->Rect.Bottom, 650);
  struct Cell {
    int x, y;
    const char* value;
  };
  const Cell cells[] = {
      {305, 550, "+5"},  {380, 550, "Med"},    {430, 550, "-4"},     // masterwork: penalty 5 less 1
      {480, 550, "+2"},  {530, 550, "+30%"},   {580, 550, "20 ft."},  {630, 550, "40 lbs."},
      {305, 600, "+2"},  {380, 600, "Shield"}, {430, 600, "-2"},      {480, 600, "--"},  {530, 600, "+15%"},
      {580, 600, "-"},  // a shield does not slow its bearer
  };
  for (const Cell& k : cells) EXPECT_EQ(BoxValue(dc, k.x, k.y), k.value) << k.x << "," << k.y;
  EXPECT_EQ(BoxValue(dc, 25, 550), "Masterwork Chainmail");
  EXPECT_EQ(BoxValue(dc, 305, 650), "<none>");
  // Medium armour slows a 20-foot character to 15 feet.
  c.Speed = 20;
  RecordingCanvas slow;
  DrawSheetPageOne(slow, c);
  EXPECT_EQ(BoxValue(slow, 580, 550), "15 ft.");
}

TEST_F(GearSectionsTest, AttachedWeaponRowShowsItsOwnAttack) {
  character c("Test");
  Build(c, {14, 10, 10, 10, 10, 10}, {{"Fighter", 1}});
  Give(c, "Heavy Steel Shield", kEquipShield);
  const int dagger = Give(c, "Dagger");
  c.ItemsCarried[static_cast<std::size_t>(dagger)].AttachedTo = "Heavy Steel Shield";
  c.ItemsCarried.ResolveAttachments();
  RecordingCanvas dc;
  DrawSheetPageOne(dc, c);
  // Base attack +1 and Strength +2, though no carried item is named "Dagger (on Heavy Steel Shield)".
  EXPECT_EQ(BoxValue(dc, 25, 420), "Dagger (on Heavy Steel Shield)");
  EXPECT_EQ(BoxValue(dc, 225, 420), "+3");
  EXPECT_EQ(BoxValue(dc, 300, 420), "1d4+2");
}

TEST_F(GearSectionsTest, MonkUnarmedStrikeRow) {
  {
    // A first-level monk's flurry of blows: two attacks at -2.
    character c("Test");
    Build(c, {10, 10, 10, 10, 10, 10}, {{"Monk", 1}});
    Give(c, "Unarmed Strike");
    RecordingCanvas dc;
    DrawSheetPageOne(dc, c);
    EXPECT_EQ(BoxValue(dc, 500, 420), "None");
    EXPECT_EQ(BoxValue(dc, 600, 420), "Flurry: -2/-2");
  }
  {
    // Without the flurry the row shows a monk's unarmed damage: 1d6 for a Medium
    // first-level monk, plus Strength.
    const int monk = ClassIndex("Monk");
    auto& features = gConfigData->ClassAt(monk)->Features.Items;
    std::erase_if(features, [](const RGClassFeature& f) { return f.Name == "Flurry of Blows"; });
    character c("Test");
    Build(c, {12, 10, 10, 10, 10, 10}, {{"Monk", 1}});
    Give(c, "Unarmed Strike");
    RecordingCanvas dc;
    DrawSheetPageOne(dc, c);
    EXPECT_EQ(BoxValue(dc, 300, 420), "1d6+1");
    EXPECT_NE(BoxValue(dc, 600, 420), "<none>");
  }
}

TEST_F(GearSectionsTest, CodesOutsideTheirNameTablesLeaveTheCellEmpty) {
  const std::string blade = AddObject("Odd Blade", kObjectWeapon, {1, 6, 2, 0, 4, 9, 0, 0, 0, 0}, 20);
  const std::string plate = AddObject("Odd Plate", kObjectArmor, {3, 4, 1, 10, 30, 20, 0, 9}, 100);
  character c("Test");
  Build(c, {10, 10, 10, 10, 10, 10}, {{"Fighter", 1}});
  const int held = Give(c, blade);
  c.ItemsCarried[static_cast<std::size_t>(held)].Size = 12;  // past Colossal+
  Give(c, plate, kEquipWornArmor);
  RecordingCanvas dc;
  DrawSheetPageOne(dc, c);
  EXPECT_EQ(BoxValue(dc, 25, 420), "Odd Blade");
  EXPECT_EQ(BoxValue(dc, 500, 420), "<none>");  // item size 12
  // One weapon row and two empty ones end at 505; the armour row stands 40 lower.
  EXPECT_EQ(BoxValue(dc, 25, 545), "Odd Plate");
  EXPECT_EQ(BoxValue(dc, 380, 545), "<none>");  // armour type 9
  EXPECT_EQ(BoxValue(dc, 305, 545), "+3");
}

TEST_F(GearSectionsTest, GearListStopsBelowTheBottomAndSkipsSecondHeads) {
  character c("Test");
  Build(c, {10, 10, 10, 10, 10, 10}, {{"Fighter", 1}});
  for (int i = 0; i < 70; ++i) Give(c, "Backpack");
  RecordingCanvas dc;
  DrawSheetPageOne(dc, c);
  // From y 603, rows 25 apart: the fourteenth row ends the list at y 953.
  const auto boxes = Frames(dc, 201, 26);
  ASSERT_EQ(boxes.size(), 42u);
  EXPECT_EQ(dc.TextsEqual("Backpack (2 lbs.)").size(), 42u);
  EXPECT_EQ(boxes.front()->Rect.Top, 603);
  EXPECT_EQ(boxes.back()->Rect.Top, 928);
  EXPECT_EQ(boxes.back()->Rect.Left, 425);
  EXPECT_EQ(Frames(dc, 5, 5).size(), 120u);  // six ammunition blocks of twenty tallies
  EXPECT_EQ(dc.TextsEqual("AMMUNITION").size(), 6u);

  // An object flagged as a second head gets no box, and one blank fewer is drawn.
  const std::string head = AddObject("Second Head", kObjectWeapon, {1, 6, 2, 0, 1, 3, 128, 0, 0, 0}, 10);
  character d("Test");
  Give(d, "Backpack");
  Give(d, head);
  RecordingCanvas list;
  EXPECT_EQ(DrawGearList(list, d, 25, 100, 0, 0, 6), 125);
  EXPECT_EQ(Frames(list, 201, 26).size(), 5u);
  EXPECT_EQ(list.TextsEqual("Second Head (1 lb.)").size(), 0u);
}

}  // namespace
