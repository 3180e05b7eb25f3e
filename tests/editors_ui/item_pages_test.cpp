// The equipment, magic special and coin type pages in their editor window.
#include <QCheckBox>

#include "campaign/tree_menus.h"
#include "controls/data_edit.h"
#include "controls/drop_down_box.h"
#include "controls/list_editors.h"
#include "controls/spinners.h"
#include "controls/up_down.h"
#include "editors/ui/coins_edit.h"
#include "editors/ui/gear_edit.h"
#include "editors/ui/item_roll_entry_page.h"
#include "generators/magic_tables.h"
#include "tests/editors_ui/requirement_item_fixture.h"

namespace {

// Builds on the requirement-item fixture's window, tree clicks and page lookups; both page helpers
// open the window only when none is open yet, so a test can change the configuration before
// anything is shown.
class ItemPagesTest : public RequirementItemPagesTest {
 protected:
  // Opens window 1 on first use, clicks the tree item labelled `object` and returns the gear page
  // the host shows; a failed click or a failed page lookup is recorded as a test failure.
  RGGearEdit& GearPage(const std::string& object) {
    if (!window) Open(1);
    EXPECT_TRUE(ClickItem(Item(object)));
    RGGearEdit* page = ShownPage<RGGearEdit>("GearEdit");
    EXPECT_NE(page, nullptr);
    return *page;
  }
  // Chooses an entry of a drop-down list and closes it, as the user does.
  static void Choose(controls::RGDropDownBox& list, int position) {
    // The index is set while the popup is open, as when the user picks an entry from the open
    // list.
    list.showPopup();
    list.setCurrentIndex(position);
    list.hidePopup();
  }
  // The first two configured objects are the longsword and the chain mail the pages below open on;
  // each call indexes the object list again.
  Obj_Data& Sword() { return gConfigData->Objects[0]; }
  Obj_Data& Mail() { return gConfigData->Objects[1]; }

  // A table "Armor Specials" of entries "Glamered" (minor weights 3), "Shadow" (2)
  // and "Slick" (4).
  void AddArmorSpecials() {
    // Every entry gets bonus -2 so a test can check that a negative bonus survives being shown;
    // the minor weights 3, 2 and 4 give Slick the minor rolls 6 to 9.
    RGMagicSpecials table;
    table.name = "Armor Specials";
    for (auto [name, minor] : {std::pair{"Glamered", 3}, {"Shadow", 2}, {"Slick", 4}}) {
      RGMagicSpecial entry;
      entry.name = name;
      entry.minor = minor;
      entry.bonus = -2;
      table.Add(entry);
    }
    // The tests read this table back as Tables[0], so they rely on the configuration holding no
    // table before it.
    gConfigData->MagicTables.Tables.push_back(table);
  }
  // Opens window 4 on first use and clicks the entry under "Armor Specials"; each test calls
  // AddArmorSpecials before this, so the table is in the configuration when the window opens.
  RGMagicSpecialEdit& SpecialPage(const std::string& entry) {
    if (!window) Open(4);
    EXPECT_TRUE(ClickItem(ChildItem("Armor Specials", entry)));
    RGMagicSpecialEdit* page = ShownPage<RGMagicSpecialEdit>("MagicSpecialEdit");
    EXPECT_NE(page, nullptr);
    return *page;
  }
};

TEST_F(ItemPagesTest, AWeaponShowsItsValuesAndStoresTheThreatAsTwentyLess) {
  RGGearEdit& page = GearPage("Longsword");
  EXPECT_EQ(page.BoundObject(), &Sword());
  EXPECT_EQ(page.NameEdit()->GetText(), QStringLiteral("Longsword"));
  EXPECT_EQ(page.CostSpinner()->GetValue(), 1500);
  EXPECT_EQ(page.WeightSpinner()->GetValue(), 40);
  EXPECT_EQ(page.ItemTypeList()->currentText(), QStringLiteral("Weapon"));
  // The sword shows threat 19; the cases below show the stored form is 20 minus the shown threat.
  EXPECT_EQ(page.NumberField(RGGearEdit::kThreatId)->Value(), 19);
  EXPECT_EQ(page.NumberField(RGGearEdit::kDiceSizeId)->Value(), 8);
  EXPECT_TRUE(page.NumberField(RGGearEdit::kThreatId)->isVisible());
  EXPECT_FALSE(page.NumberField(RGGearEdit::kCheckPenaltyId)->isVisible());
  EXPECT_FALSE(page.SpeedList()->isVisible());
  EXPECT_EQ(page.WeaponSizeList()->currentText(), QStringLiteral("One-Handed"));
  EXPECT_EQ(page.ProficiencyList()->currentText(), QStringLiteral("Martial"));
  EXPECT_TRUE(page.FlagBoxes()[2]->isChecked());  // Slashing

  // Threat 18 stores 2; the ends of the field store 19 and 0.
  const struct {
    int threat;
    int stored;
  } threats[] = {{18, 2}, {1, 19}, {20, 0}};
  for (const auto& c : threats) {
    // Each case sets the field and reads the sword straight back: 18 gives 20 - 18 = 2, 1 gives 19
    // and 20 gives 0.
    page.NumberField(RGGearEdit::kThreatId)->SetValue(c.threat, true);
    EXPECT_EQ(Sword().Values[kWeaponCritRange], c.stored) << c.threat;
  }
  // The arrows stop at the field's ends.
  page.NumberField(RGGearEdit::kThreatId)->SetValue(20, true);
  // At 20 one step up does not pass the field's end, so the stored value stays 0.
  page.NumberField(RGGearEdit::kThreatId)->UpDown()->onDelta(1);
  EXPECT_EQ(Sword().Values[kWeaponCritRange], 0);
}

TEST_F(ItemPagesTest, RangeListsAndCheckBoxesOfAWeapon) {
  // Set before the page opens, so the list has to find 30 among its entries, at position 6.
  Sword().Values[kWeaponRange] = 30;
  RGGearEdit& page = GearPage("Longsword");
  EXPECT_EQ(page.RangeList()->currentIndex(), 6);
  EXPECT_EQ(page.RangeList()->currentText(), QStringLiteral("30 Feet"));
  // Position 40 shows "200 Feet" and stores 200; position 0 then stores 0.
  Choose(*page.RangeList(), 40);
  EXPECT_EQ(page.RangeList()->currentText(), QStringLiteral("200 Feet"));
  EXPECT_EQ(Sword().Values[kWeaponRange], 200);
  Choose(*page.RangeList(), 0);
  EXPECT_EQ(Sword().Values[kWeaponRange], 0);

  // Cleared so the last check proves that the box clicks mark the configuration changed.
  gConfigData->Changed = false;
  QCheckBox* ammo = page.FlagBoxes()[6];
  QCheckBox* natural = page.FlagBoxes()[13];
  ASSERT_EQ(ammo->text(), QStringLiteral("Ammo"));
  ASSERT_EQ(natural->text(), QStringLiteral("Natural Attack"));
  // A click near the box's left edge toggles it; Ammo alone gives 0x200, and Natural Attack then
  // adds 0x400 for 0x600.
  QTest::mouseClick(ammo, Qt::LeftButton, {}, QPoint(5, 7));
  EXPECT_EQ(Sword().Values[kWeaponFlags], 0x200);
  QTest::mouseClick(natural, Qt::LeftButton, {}, QPoint(5, 7));
  EXPECT_EQ(Sword().Values[kWeaponFlags], 0x600);
  // Unticking every ticked box, Slashing included, empties the flags and the damage types;
  // Slashing was ticked while the flags read 0x600, so its tick is held in the damage types.
  for (QCheckBox* box : page.FlagBoxes())
    if (box->isChecked()) QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 7));
  EXPECT_EQ(Sword().Values[kWeaponFlags], 0);
  EXPECT_EQ(Sword().Values[kWeaponDamageTypes], 0);
  EXPECT_TRUE(gConfigData->Changed);
}

TEST_F(ItemPagesTest, ArmourKeepsANegativePenaltyAndShowsItsSpeed) {
  // Set before showing, so the speed list must map 15 to its "15 Feet" entry.
  Mail().Values[kArmorSpeed] = 15;
  RGGearEdit& page = GearPage("Chain Mail");
  EXPECT_EQ(Mail().Values[kArmorCheck], -5);  // being shown stores every value again, sign included
  EXPECT_EQ(Mail().Values[kArmorMaxDex], 2);
  EXPECT_EQ(page.NumberField(RGGearEdit::kCheckPenaltyId)->Value(), -5);
  EXPECT_EQ(page.SpeedList()->currentText(), QStringLiteral("15 Feet"));
  EXPECT_EQ(page.ArmorTypeList()->currentText(), QStringLiteral("Medium Armor"));
  // Storing the shown values again on display does not set Changed.
  EXPECT_FALSE(gConfigData->Changed);
  // -10 is stored with its sign, as -5 was when the page was shown.
  page.NumberField(RGGearEdit::kCheckPenaltyId)->SetValue(-10, true);
  EXPECT_EQ(Mail().Values[kArmorCheck], -10);
  Choose(*page.SpeedList(), 0);
  EXPECT_EQ(Mail().Values[kArmorSpeed], 0);
  Mail().Values[kArmorSpeed] = 0;
  // A speed of 0, rebound through SetObject, is shown as the "No Change" entry.
  page.SetObject(&Mail());
  EXPECT_EQ(page.SpeedList()->currentText(), QStringLiteral("No Change"));
}

TEST_F(ItemPagesTest, ChangingTheItemTypeKeepsTheValuesAndFitsTheirCount) {
  RGGearEdit& page = GearPage("Longsword");
  // A copy of the weapon's values, compared with the slots kept after the kind changes.
  const auto before = Sword().Values;
  // The kind constant is used as the list position, so the item type list is ordered like the
  // object kinds.
  Choose(*page.ItemTypeList(), kObjectArmor);
  EXPECT_EQ(Sword().Kind, kObjectArmor);
  // Armour has 8 values; the first four slots keep the weapon's numbers.
  EXPECT_EQ(Sword().ValueCount, 8);
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(Sword().Values[static_cast<std::size_t>(slot)], before[static_cast<std::size_t>(slot)]);
  EXPECT_EQ(page.NumberField(RGGearEdit::kArmorBonusId)->Value(), 1);
  EXPECT_EQ(page.NumberField(RGGearEdit::kMaxDexId)->Value(), 8);
  EXPECT_TRUE(page.NumberField(RGGearEdit::kArmorBonusId)->isVisible());
  // The weapon flag boxes are hidden once the object is armour.
  EXPECT_FALSE(page.FlagBoxes()[0]->isVisible());
  Choose(*page.ItemTypeList(), kObjectShield);
  EXPECT_EQ(Sword().Values[kArmorClass], 3);  // a shield is armour type "Shield"
  Choose(*page.ItemTypeList(), kObjectGear);
  // Gear holds no values at all, and the armour fields are hidden.
  EXPECT_EQ(Sword().ValueCount, 0);
  EXPECT_FALSE(page.NumberField(RGGearEdit::kArmorBonusId)->isVisible());
}

TEST_F(ItemPagesTest, IconNameCostAndWeight) {
  // Icon -1 is shown as the "None" entry at position 0.
  Sword().Icon = -1;
  RGGearEdit& page = GearPage("Longsword");
  EXPECT_EQ(page.IconList()->currentText(), QStringLiteral("None"));
  gConfigData->Changed = false;
  // Position 12 stores icon 11: the list runs one ahead of the stored number because "None" sits
  // first, -1 at position 0.
  Choose(*page.IconList(), 12);
  EXPECT_EQ(page.IconList()->currentText(), QStringLiteral("Gear"));
  EXPECT_EQ(Sword().Icon, 11);
  EXPECT_TRUE(gConfigData->Changed);

  QLineEdit* name = page.NameEdit()->Field();
  name->setFocus();
  name->selectAll();
  // Typing stores the name and relabels the selected tree item at once, without leaving the field.
  QTest::keyClicks(name, QStringLiteral("Bastard Sword"));
  EXPECT_EQ(Sword().Name, "Bastard Sword");
  EXPECT_EQ(Tree().Selected()->Label(), "Bastard Sword");

  // A typed cost beyond the field's range is refused whole, never wrapped or cut:
  // the cost before it stays.
  QLineEdit* cost = page.CostSpinner()->Field();
  const struct {
    const char* typed;
    int stored;
    bool refused;
  } costs[] = {{"0", 0, false}, {"99999999", 99999999, false}, {"4294967296", 99999999, true}, {"123", 123, false}};
  for (const auto& c : costs) {
    // Clears the recorded calls so each case counts only its own message boxes.
    ui.Reset();
    cost->setFocus();
    cost->selectAll();
    QTest::keyClicks(cost, QString::fromUtf8(c.typed));
    // Return commits the typed cost.
    QTest::keyClick(cost, Qt::Key_Return);
    EXPECT_EQ(Sword().Cost, c.stored) << c.typed;
    EXPECT_EQ(ui.CallsOf("MessageBox").size(), c.refused ? 1u : 0u) << c.typed;
  }
  QLineEdit* weight = page.WeightSpinner()->Field();
  weight->setFocus();
  weight->selectAll();
  // The weight is stored while typing, with no Return.
  QTest::keyClicks(weight, QStringLiteral("55"));
  EXPECT_EQ(Sword().Weight, 55);
}

TEST_F(ItemPagesTest, RollRangesFollowTheWeightsBeforeTheEntry) {
  AddArmorSpecials();
  RGMagicSpecialEdit& page = SpecialPage("Slick");
  // Slick's minor rolls start after Glamered's 3 and Shadow's 2, so RollStart is 5 and the range
  // runs 6 to 5 + 4 = 9.
  EXPECT_EQ(page.RollStart(kGradeMinor), 5);
  EXPECT_EQ(page.RollRangeText(kGradeMinor), QStringLiteral("6 - 9"));
  // A range of one number is shown with trailing spaces in place of " - n".
  EXPECT_EQ(page.RollRangeText(kGradeMedium), QStringLiteral("3   "));
  auto& entries = gConfigData->MagicTables.Tables[0].Entries;
  // Weight 1 leaves only roll 6; weight 0 leaves no roll, shown as "--".
  page.NumberField(RGMagicSpecialEdit::kMinorId)->SetValue(1, true);
  EXPECT_EQ(entries[2].minor, 1);
  EXPECT_EQ(page.RollRangeText(kGradeMinor), QStringLiteral("6   "));
  page.NumberField(RGMagicSpecialEdit::kMinorId)->SetValue(0, true);
  EXPECT_EQ(page.RollRangeText(kGradeMinor), QStringLiteral("--   "));
  // A negative bonus survives being shown.
  EXPECT_EQ(entries[2].bonus, -2);
  EXPECT_EQ(page.NumberField(RGMagicSpecialEdit::kBonusId)->Value(), -2);
}

// A d10 table whose entries fill it: an entry added from the tree's menu, made
// wider on its page, narrowed and deleted again, can always be rolled, and the
// die is no wider than the widest column.
TEST_F(ItemPagesTest, TheDieFollowsTheWeightsSoEveryEntryCanBeRolled) {
  RGMagicSpecials rings;
  rings.name = "Rings";
  // A d10 filled exactly: weights 6 + 4 = 10 in each column.
  rings.dieSides = 10;
  for (auto [name, weight] : {std::pair{"Protection", 6}, {"Invisibility", 4}}) {
    RGMagicSpecial entry;
    entry.name = name;
    entry.minor = entry.medium = entry.major = weight;
    rings.Add(entry);
  }
  gConfigData->MagicTables.Tables.push_back(rings);
  // A reference to the stored table that the editor changes, not to the local `rings`.
  const RGMagicSpecials& table = gConfigData->MagicTables.Tables.back();
  // Scripts the next die to show the table's highest face, read at each call so it follows the die
  // size, and names the entry Roll returns, or "nothing" when it returns none.
  const auto rolledOnTop = [&table](int column) {
    ScriptDice(table.dieSides, {table.dieSides});
    const RGMagicSpecial* entry = table.Roll(column);
    return entry ? entry->name : std::string("nothing");
  };
  Open(4);
  ASSERT_TRUE(ClickItem(Item("Rings")));
  platform::qt::RouteCommand(window->Tree(), CM_TREEADDITEM);  // "Add a new entry"
  // The added entry takes weight 1 in every column, one roll past the old 10, so the die grows to
  // 11 and its top face rolls the new entry in all three columns.
  ASSERT_EQ(table.Count(), 3);
  EXPECT_EQ(table.dieSides, 11);
  for (int column : {kGradeMinor, kGradeMedium, kGradeMajor}) EXPECT_EQ(rolledOnTop(column), "New Rings") << column;

  RGMagicSpecialEdit* page = ShownPage<RGMagicSpecialEdit>("MagicSpecialEdit");
  ASSERT_NE(page, nullptr);
  // The added entry is the third, after the two rings.
  ASSERT_EQ(page->BoundEntry(), &table.Entries[2]);
  page->NumberField(RGMagicSpecialEdit::kMinorId)->SetValue(8, true);
  // With minor weight 8 its rolls run 11 to 10 + 8 = 18, and the die widens to 18 to reach them.
  EXPECT_EQ(page->RollRangeText(kGradeMinor), QStringLiteral("11 - 18"));
  EXPECT_EQ(table.dieSides, 18);
  EXPECT_EQ(rolledOnTop(kGradeMinor), "New Rings");
  page->NumberField(RGMagicSpecialEdit::kMinorId)->SetValue(1, true);
  // Back to weight 1, the die narrows to 11, the widest column's total.
  EXPECT_EQ(table.dieSides, 11);

  ASSERT_TRUE(ClickItem(ChildItem("Rings", "New Rings")));
  platform::qt::RouteCommand(window->Tree(), CM_TREEADDITEM);  // "Delete selected entry"
  ASSERT_EQ(table.Count(), 2);
  // With two entries left the die returns to 10 and its top face falls on Invisibility, which
  // holds rolls 7 to 10.
  EXPECT_EQ(table.dieSides, 10);
  EXPECT_EQ(rolledOnTop(kGradeMinor), "Invisibility");
}

TEST_F(ItemPagesTest, PickObjectAndCriteriaOfAnEntry) {
  AddArmorSpecials();
  RGMagicSpecialEdit& page = SpecialPage("Shadow");
  RGMagicSpecial& entry = gConfigData->MagicTables.Tables[0].Entries[1];
  // Each answer is taken by the next pick dialog; 1 picks the second object, the chain mail.
  ui.pickAnswers = {1};
  page.CmPickObject();
  EXPECT_EQ(entry.objectName, "Chain Mail");
  EXPECT_EQ(page.ObjectText(), QStringLiteral("Chain Mail"));
  // -1 leaves no object, stored and shown as "None".
  ui.pickAnswers = {-1};
  page.CmPickObject();
  EXPECT_EQ(entry.objectName, "None");
  EXPECT_EQ(page.ObjectText(), QStringLiteral("None"));

  // Text "mail" with an empty kind mask stores no criteria flags, and the page shows "None".
  ui.textAnswers = {std::string("mail")};
  ui.maskAnswers = {0u};
  page.CmCriteria();
  EXPECT_EQ(entry.criteriaFlags, 0u);
  EXPECT_EQ(page.CriteriaText(), QStringLiteral("None"));
  // No text answer stores "None" as the search string, while mask 0x4 shows "Armor".
  ui.textAnswers = {std::nullopt};
  ui.maskAnswers = {0x4u};
  page.CmCriteria();
  EXPECT_EQ(entry.searchString, "None");
  EXPECT_EQ(page.CriteriaText(), QStringLiteral("Armor"));
  ui.textAnswers = {std::string("chain")};
  ui.maskAnswers = {std::nullopt};
  page.CmCriteria();
  EXPECT_EQ(entry.searchString, "None");  // Cancel in the kinds keeps everything
}

// The page's controls stand apart, at least a pixel between any two: the two buttons included.
TEST_F(ItemPagesTest, TheEntryPagesControlsDoNotTouch) {
  AddArmorSpecials();
  RGMagicSpecialEdit& page = SpecialPage("Shadow");
  std::vector<QWidget*> controls;
  // Only the page's own visible children are compared; widgets nested inside them are left out.
  for (QWidget* child : page.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (child->isVisible()) controls.push_back(child);
  // Keeps the pairwise check from passing on a page with almost no controls.
  ASSERT_GE(controls.size(), 10u);
  // Each pair is tested once, the first rectangle grown by two pixels on every side; the window
  // titles name a failing pair.
  for (std::size_t i = 0; i < controls.size(); ++i)
    for (std::size_t j = i + 1; j < controls.size(); ++j)
      EXPECT_FALSE(controls[i]->geometry().adjusted(-2, -2, 2, 2).intersects(controls[j]->geometry()))
          << controls[i]->windowTitle().toStdString() << " / " << controls[j]->windowTitle().toStdString();
}

TEST_F(ItemPagesTest, TheEntryNameCountsOnceTheFieldIsLeft) {
  AddArmorSpecials();
  RGMagicSpecialEdit& page = SpecialPage("Glamered");
  EXPECT_EQ(page.NameEdit()->GetText(), QStringLiteral("Glamered"));  // without the bonus
  QLineEdit* name = page.NameEdit()->Field();
  name->setFocus();
  name->selectAll();
  QTest::keyClicks(name, QStringLiteral("Veiled"));
  // Unlike the gear name, typing alone leaves the entry's name unchanged.
  EXPECT_EQ(gConfigData->MagicTables.Tables[0].Entries[0].name, "Glamered");
  // Moving focus to the type list commits the name and relabels the tree item.
  page.TypeList()->setFocus();
  EXPECT_EQ(gConfigData->MagicTables.Tables[0].Entries[0].name, "Veiled");
  EXPECT_EQ(Tree().Selected()->Label(), "Veiled");
  // A price beyond 32 bits is held to the field's end.
  QLineEdit* cost = page.CostSpinner()->Field();
  cost->setFocus();
  cost->selectAll();
  QTest::keyClicks(cost, QStringLiteral("9999999999"));
  // Unlike the gear cost, which refuses a number out of range, this field cuts 9999999999 down to
  // 99999999.
  EXPECT_EQ(gConfigData->MagicTables.Tables[0].Entries[0].cost, 99999999);
}

TEST_F(ItemPagesTest, CoinTypesAreAddedEditedToggledSortedAndRemoved) {
  // Starts with no coin types, so the grid is empty.
  gConfigData->Coins.Clear();
  Open(4);
  ASSERT_TRUE(Click("Currency"));
  RGCoinsEdit* page = ShownPage<RGCoinsEdit>("CoinsEdit");
  ASSERT_NE(page, nullptr);
  RGCoinsEditGrid& grid = *page->Grid();
  controls::RGListWindow& list = *grid.List();
  EXPECT_EQ(list.RowCount(), 0);
  gConfigData->Changed = false;
  // Two actions: the first adds a coin type, the second removes the selected one.
  ASSERT_EQ(grid.PopupMenu().actions().size(), 2);
  grid.PopupMenu().actions()[0]->trigger();
  ASSERT_EQ(list.RowCount(), 1);
  EXPECT_TRUE(gConfigData->Changed);
  std::vector<std::string> row;
  for (int column = 0; column < 6; ++column) row.push_back(list.GetCellText(0, column));
  // The new row's defaults, read cell by cell across six columns.
  EXPECT_EQ(row, (std::vector<std::string>{"New Piece", "NP", "New Pieces", "1", "No", "Yes"}));

  // Combine toggles off and on again.
  DoubleClickCell(list, 0, 5);
  EXPECT_FALSE(gConfigData->Coins[0].Combine);
  EXPECT_EQ(list.GetCellText(0, 5), "No");
  ClickCell(list, 0, 5);  // the row is selected: one click activates
  EXPECT_TRUE(gConfigData->Coins[0].Combine);

  // The plural cleared stores "None".
  ClickCell(list, 0, 2);
  // Clicking the Plural cell opens a text editor inside the list's viewport; Return commits it.
  controls::RGListText* text = list.viewport()->findChild<controls::RGListText*>();
  ASSERT_NE(text, nullptr);
  text->clear();
  QTest::keyClick(text, Qt::Key_Return);
  Settle();
  // A cleared plural is stored as "None".
  EXPECT_EQ(gConfigData->Coins[0].Plural, "None");
  EXPECT_EQ(list.GetCellText(0, 2), "None");

  gConfigData->Coins.Add(RGCoin(0, "", 100));
  gConfigData->Coins.Add(RGCoin(0, "Silver", 10));
  // Rebinding the page lists the two coins added behind its back; the unnamed coin worth 100 is
  // shown as "Gold Piece".
  page->SetItem(&gConfigData->Coins);
  EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"New Piece", "Gold Piece", "Silver"}));
  // The first sort by value is descending: the lowest worth first.
  grid.SortByColumn(3);
  EXPECT_EQ(Column(list, 3), (std::vector<std::string>{"1", "10", "100"}));
  // A second sort on the same column reverses the order.
  grid.SortByColumn(3);
  EXPECT_EQ(Column(list, 3), (std::vector<std::string>{"100", "10", "1"}));
  // After the reversed sort, row 1 is Silver, worth 10; removing it leaves New Piece and Gold
  // Piece in stored order, so the selected row is mapped back to its stored coin.
  ClickCell(list, 1, 0);
  grid.PopupMenu().actions()[1]->trigger();
  ASSERT_EQ(gConfigData->Coins.Count(), 2);
  EXPECT_EQ(gConfigData->Coins[0].GetName(), "New Piece");
  EXPECT_EQ(gConfigData->Coins[1].GetName(), "Gold Piece");
  // Remove without a selected row does nothing.
  list.clearSelection();
  // Called straight, with no row selected.
  grid.RemoveCoinType();
  EXPECT_EQ(gConfigData->Coins.Count(), 2);
}

}  // namespace
