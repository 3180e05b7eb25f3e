/*
 * Registers four object categories and eight objects, fills an RGItemsList from them and checks
 * its nodes, pictures and commands. The tree sits on a RecordingPage that records the purchase and
 * add-free commands, so tests compare page->commands. Fill takes a predicate over object indexes
 * plus a flag. GetSelectedItem gives the selected object's index in gConfigData->Objects, or -1
 * for a category or no selection.
 */
#include <QTest>

#include "controls/items_tree.h"
#include "controls/list_pictures.h"
#include "rules/config_data.h"
#include "rules/object_data.h"
#include "tests/controls/list_fixture.h"

using namespace controls;

namespace {

class ItemsTreeTest : public ListControlsTest {
 protected:
  void SetUp() override {
    ListControlsTest::SetUp();
    for (const char* c : {"Simple Melee Weapons", "Martial Melee Weapons", "Gems", "Misc"})
      gConfigData->ObjectCategories.Add(c);
    struct Row {
      const char* name;
      const char* category;
      int icon;
    };
    // Object indexes follow this order: Club 0, Longsword 1, Ruby 2, Pearl 3, Rope 4, Oddity 5,
    // Dagger 6, Spear 7. Longsword's category differs from a registered one only in case, Rope's
    // is "None" and Oddity's matches no category.
    const Row rows[] = {{"Club", "Simple Melee Weapons", -1}, {"Longsword", "martial melee weapons", -1},
                        {"Ruby", "Gems", 3},                  {"Pearl", "Gems", -1},
                        {"Rope", "None", -1},                 {"Oddity", "Nowhere", -1},
                        {"Dagger", "Simple Melee Weapons", -1}, {"Spear", "Simple Melee Weapons", -1}};
    for (const Row& r : rows) {
      Obj_Data object(r.name);
      object.Category = r.category;
      object.Icon = r.icon;
      gConfigData->Objects.push_back(object);
    }
    page = std::make_unique<RecordingPage>();
    page->RecordCommand(kPurchaseItemCommand);
    page->RecordCommand(kAddItemFreeCommand);
    tree = new RGItemsList(page.get(), 226, 5, 5, 250, 300);
    tree->SetImageList(ItemCategoryPictures());
    ShowPage(*page);
  }
  std::vector<std::string> Children(int category) {
    std::vector<std::string> names;
    // The index is a top-level position, which here follows the order the categories were added in
    // SetUp.
    QTreeWidgetItem* node = tree->topLevelItem(category);
    for (int i = 0; i < node->childCount(); ++i) names.push_back(node->child(i)->text(0).toStdString());
    return names;
  }
  // Accepts Club 0, Ruby 2, Dagger 6 and Spear 7, the only objects Fill(..., false) shows.
  static bool Proficient(int object) { return object == 0 || object == 6 || object == 7 || object == 2; }

  std::unique_ptr<RecordingPage> page;
  RGItemsList* tree = nullptr;
};

TEST_F(ItemsTreeTest, FillsCategoriesWithTheirObjects) {
  tree->Fill(Proficient, false);
  ASSERT_EQ(tree->topLevelItemCount(), 4);
  EXPECT_EQ(tree->topLevelItem(1)->text(0), "Martial Melee Weapons");
  EXPECT_EQ(Children(0), (std::vector<std::string>{"Club", "Dagger", "Spear"}));
  EXPECT_TRUE(Children(1).empty());
  EXPECT_EQ(Children(2), std::vector<std::string>{"Ruby"});

  // With the flag set, rejected objects appear too: Longsword under Martial despite its lower-case
  // category, Pearl under Gems, Rope under Misc; Oddity appears nowhere.
  tree->Fill(Proficient, true);
  EXPECT_EQ(Children(1), std::vector<std::string>{"Longsword"});
  EXPECT_EQ(Children(2), (std::vector<std::string>{"Ruby", "Pearl"}));
  EXPECT_EQ(Children(3), std::vector<std::string>{"Rope"});
  // Fill rewrote Rope's "None" to "Misc" in the shared data, while Oddity's unknown category is
  // left as it was.
  EXPECT_EQ(gConfigData->Objects[4].Category, "Misc");
  EXPECT_EQ(gConfigData->Objects[5].Category, "Nowhere");

  // Category pictures from the table; "Gems" takes its first object's own picture.
  EXPECT_EQ(RGItemsList::NodeImage(tree->topLevelItem(0)), 0);
  EXPECT_EQ(RGItemsList::NodeImage(tree->topLevelItem(1)), 2);
  EXPECT_EQ(RGItemsList::NodeImage(tree->topLevelItem(2)), 3);
  // Pearl has no icon of its own (-1), yet its node shows 3, the picture of its Gems category.
  EXPECT_EQ(RGItemsList::NodeImage(tree->topLevelItem(2)->child(1)), 3);
  EXPECT_EQ(RGItemsList::NodeImage(tree->topLevelItem(3)), 11);
  EXPECT_EQ(RGItemsList::CategoryImage("CLOTHING"), 10);
}

// A double weapon is offered once: its other head, an object of the same name,
// comes with it when it is bought.
TEST_F(ItemsTreeTest, ADoubleWeaponIsOfferedOnce) {
  // Objects 8 and 9 are both named Quarterstaff; only the second carries kFlagSecondHead.
  for (const int flags : {int{kFlagDoubleWeapon}, kFlagDoubleWeapon | kFlagSecondHead}) {
    Obj_Data staff("Quarterstaff");
    staff.Category = "Simple Melee Weapons";
    staff.Kind = kObjectWeapon;
    staff.ValueCount = kWeaponValueCount;
    staff.Values[kWeaponFlags] = flags;
    gConfigData->Objects.push_back(staff);
  }
  // Quarterstaff appears only because the flag is true, since Proficient rejects index 8.
  tree->Fill(Proficient, true);
  EXPECT_EQ(Children(0), (std::vector<std::string>{"Club", "Dagger", "Spear", "Quarterstaff"}));
  tree->setCurrentItem(tree->topLevelItem(0)->child(3));
  EXPECT_EQ(tree->GetSelectedItem(), 8) << "the first head";
}

TEST_F(ItemsTreeTest, DoubleClickBuysObjectsAndOnlyOpensCategories) {
  tree->Fill(Proficient, true);
  QTreeWidgetItem* simple = tree->topLevelItem(0);
  simple->setExpanded(false);
  // Double-clicking the collapsed category only expands it: no command is sent, and a category
  // selection reports -1.
  DoubleClick(tree->viewport(), tree->visualItemRect(simple).center());
  EXPECT_TRUE(simple->isExpanded());
  EXPECT_TRUE(page->commands.empty());
  EXPECT_EQ(tree->GetSelectedItem(), -1);

  QTreeWidgetItem* spear = simple->child(2);
  // Spear is child 2 of the category and object 7, so its double click buys index 7.
  DoubleClick(tree->viewport(), tree->visualItemRect(spear).center());
  EXPECT_EQ(page->commands, std::vector<int>{kPurchaseItemCommand});
  EXPECT_EQ(tree->GetSelectedItem(), 7);

  tree->clearSelection();
  EXPECT_EQ(tree->GetSelectedItem(), -1);
}

TEST_F(ItemsTreeTest, RightClickSelectsTheNodeAndOffersPurchase) {
  tree->Fill(Proficient, true);
  QTreeWidgetItem* ruby = tree->topLevelItem(2)->child(0);
  tree->scrollToItem(ruby);
  QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, tree->visualItemRect(ruby).center());
  EXPECT_EQ(tree->GetSelectedItem(), 2);
  ASSERT_TRUE(tree->PopupMenu().isVisible());
  tree->PopupMenu().hide();
  ASSERT_EQ(tree->PopupMenu().actions().size(), 2);
  EXPECT_EQ(tree->PopupMenu().actions()[0]->text(), "Purchase Selected Item");
  tree->PopupMenu().actions()[1]->trigger();
  EXPECT_EQ(page->commands, std::vector<int>{kAddItemFreeCommand});

  // A right click at the viewport's bottom edge, where the test expects no node, must leave the
  // menu hidden.
  QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, QPoint(10, tree->viewport()->height() - 3));
  EXPECT_FALSE(tree->PopupMenu().isVisible());
}

}  // namespace
