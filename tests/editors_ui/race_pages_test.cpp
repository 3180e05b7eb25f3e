// The race pages in the configuration editor window, reached from the tree.
#include <QListWidget>

#include "controls/data_edit.h"
#include "controls/drag_lists.h"
#include "controls/drop_down_box.h"
#include "controls/list_editors.h"
#include "controls/spinners.h"
#include "controls/up_down.h"
#include <QToolButton>
#include "editors/ui/race_edit_height.h"
#include "editors/ui/race_edit_main.h"
#include "editors/ui/race_edit_names.h"
#include "editors/ui/race_edit_weapons.h"
#include "editors/ui/stat_mod_grid.h"
#include "tests/editors_ui/race_feat_skill_fixture.h"

namespace {

class RacePagesTest : public RaceFeatSkillPagesTest {
 protected:
  race_data& Elf() { return gConfigData->Races[0]; }
  RGRaceEditMain& MainPage(const std::string& race = "Elf") {
    EXPECT_TRUE(ClickItem(Item(race)));
    return ShownPage<RGRaceEditMain>("RaceEditMain");
  }
  template <class Page>
  Page& SubPage(const char* id, const std::string& child, const std::string& race = "Elf") {
    EXPECT_TRUE(ClickItem(ItemUnder(race, child)));
    return ShownPage<Page>(id);
  }
  static std::vector<std::string> Texts(const QListWidget& list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.count(); ++i) texts.push_back(list.item(i)->text().toStdString());
    return texts;
  }
  static int Selected(const QListWidget& list) { return list.currentItem() && list.currentItem()->isSelected() ? list.currentRow() : -1; }
  static std::vector<std::string> Names(const ClassSkillsData& list) {
    std::vector<std::string> names;
    for (const ClassSkillInfo& entry : list) names.push_back(entry.Name);
    return names;
  }
};

TEST_F(RacePagesTest, TextFieldsCountOnceLeftAndTheNameRenamesTheTreeItem) {
  Open(1);
  RGRaceEditMain& page = MainPage();
  ASSERT_EQ(page.Race(), &Elf());
  EXPECT_FALSE(gConfigData->Changed);  // showing a race changes nothing

  QLineEdit* name = page.NameEdit()->Field();
  name->setFocus();
  name->selectAll();
  QTest::keyClicks(name, QStringLiteral("Grey Elf"));
  EXPECT_EQ(Elf().Name, "Elf");  // typing alone stores nothing
  EXPECT_FALSE(gConfigData->Changed);
  QTest::keyClick(name, Qt::Key_Tab);
  EXPECT_EQ(Elf().Name, "Grey Elf");
  EXPECT_EQ(Tree().Selected()->Label(), "Grey Elf");
  EXPECT_TRUE(gConfigData->Changed);

  // The name edit stops at 100 characters; the other fields are cut to their record fields.
  TypeAndLeave(name, QString(120, QChar('n')));
  EXPECT_EQ(Elf().Name.size(), 100u);
  EXPECT_EQ(Tree().Selected()->Label().size(), 60u);
  TypeAndLeave(page.FavoredClassEdit()->Field(), QString(70, QChar('w')));
  EXPECT_EQ(Elf().FavoredClass, std::string(59, 'w'));
  TypeAndLeave(page.VisionEdit()->Field(), QStringLiteral("Low-Light Vision that reaches far away"));
  EXPECT_EQ(Elf().Vision, "Low-Light Vision that reaches");
  TypeAndLeave(page.SubTypeEdit()->Field(), QStringLiteral("Elf"));
  EXPECT_EQ(Elf().SubType, "Elf");
}

TEST_F(RacePagesTest, TypeChangeRetargetsTheCreatureTypeAffectOrAddsOne) {
  const std::string type3 = gConfigData->CreatureTypes.At(3)->name;
  const std::string type8 = gConfigData->CreatureTypes.At(8)->name;
  Elf().Affects.Items.emplace_back(type8);
  Elf().Affects.Items.back().Type = RGRaceEditMain::kCreatureTypeAffect;
  Elf().Affects.Items.back().Value = 1;
  Elf().Affects.Items.emplace_back("Listen");
  Elf().Affects.Items.back().Type = 3;
  Elf().Affects.Items.back().Value = 2;
  Open(1);
  RGRaceEditMain& page = MainPage();
  ASSERT_EQ(page.TypeList()->count(), gConfigData->CreatureTypes.Count());
  EXPECT_EQ(page.TypeList()->currentIndex(), 8);

  // Closing the list on the type it had changes nothing.
  Choose(page.TypeList(), 8);
  EXPECT_FALSE(gConfigData->Changed);
  EXPECT_EQ(Elf().Affects.Items.size(), 2u);

  Choose(page.TypeList(), 3);
  EXPECT_EQ(Elf().CreatureType, 3);
  EXPECT_TRUE(gConfigData->Changed);
  ASSERT_EQ(Elf().Affects.Items.size(), 2u);
  EXPECT_EQ(Elf().Affects.Items[0].Name, type3);
  EXPECT_EQ(Elf().Affects.Items[0].Value, 1);
  EXPECT_EQ(Elf().Affects.Items[1].Name, "Listen");  // other affects stay as they were
  EXPECT_EQ(Elf().Affects.Items[1].Value, 2);

  // A race without a creature type affect gains one.
  RGRaceEditMain& dwarf = MainPage("Dwarf");
  Choose(dwarf.TypeList(), 3);
  race_data& d = gConfigData->Races[1];
  ASSERT_EQ(d.Affects.Items.size(), 1u);
  EXPECT_EQ(d.Affects.Items[0].Name, type3);
  EXPECT_EQ(d.Affects.Items[0].Type, RGRaceEditMain::kCreatureTypeAffect);
  EXPECT_EQ(d.Affects.Items[0].Value, 1);
  EXPECT_EQ(d.Affects.Items[0].StackAs, "Any");
}

TEST_F(RacePagesTest, SpinnersStoreBonusFeatsAndSkillPoints) {
  Open(1);
  RGRaceEditMain& page = MainPage();
  page.BonusFeatsSpinner()->SetValue(1, true);
  page.BonusSkillPointsSpinner()->SetValue(4, true);
  EXPECT_EQ(Elf().BonusFeats, 1);
  EXPECT_EQ(Elf().BonusSkillPoints, 4);
  EXPECT_TRUE(gConfigData->Changed);
}

TEST_F(RacePagesTest, ModifierGridShowsEachAbilityAndWritesWithoutMarking) {
  Elf().StatAdjustments[1] = 2;
  Elf().StatAdjustments[2] = -2;
  Open(1);
  RGStatModGrid& grid = *MainPage().Grid();
  controls::RGListWindow& list = *grid.List();
  ASSERT_EQ(list.RowCount(), 6);
  EXPECT_EQ(list.GetCellText(0, 0), "Str");
  EXPECT_EQ(list.GetCellText(5, 0), "Cha");
  EXPECT_EQ(list.GetCellText(1, 1), "2");
  EXPECT_EQ(list.GetCellText(2, 1), "-2");

  // The user edits Strength in place: the race has it at once, the configuration is not marked.
  const auto cell = [&](int row, int column) { return list.CellRect(row, column).center(); };
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell(0, 0));
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell(0, 1));
  auto* spin = list.viewport()->findChild<controls::RGListSpinner*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(spin->Range().minimum.value_or(-99999), -50);
  EXPECT_EQ(spin->Range().maximum.value_or(-99999), 50);
  spin->selectAll();
  QTest::keyClicks(spin, QStringLiteral("2"));
  QTest::keyClick(spin, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(Elf().StatAdjustments[0], 2);
  EXPECT_EQ(list.GetCellText(0, 1), "2");
  EXPECT_TRUE(gConfigData->Changed);

  // An emptied cell stores 0; text that starts with no number too; the ability column opens nothing.
  for (const char* text : {"", "abc"}) {
    const std::string empty = text;
    Elf().StatAdjustments[0] = 2;
    controls::SendEndLabelEdit(&list, 0, 1, &empty);
    EXPECT_EQ(Elf().StatAdjustments[0], 0) << text;
    EXPECT_EQ(list.GetCellText(0, 1), "0") << text;
  }
  EXPECT_EQ(grid.GetCellEditor(0, 0), controls::kNoEditor);
}

TEST_F(RacePagesTest, AbilitiesPastTheRacesTwentyModifiersGetNoRow) {
  for (int i = 6; i < 22; ++i) {
    gConfigData->StatNames.Add("Power " + std::to_string(i));
    gConfigData->StatAbbrevs.Add(std::string("P").append(std::to_string(i)));
  }
  Open(1);
  RGStatModGrid& grid = *MainPage().Grid();
  EXPECT_EQ(grid.List()->RowCount(), kMaxAbilities);
  EXPECT_EQ(grid.GetCellEditor(19, 1), controls::kSpinEditor);
  EXPECT_EQ(grid.GetCellEditor(20, 1), controls::kNoEditor);
  const std::string five = "5";
  controls::SendEndLabelEdit(grid.List(), 21, 1, &five);  // a row the race cannot hold is not written
  EXPECT_EQ(grid.List()->RowCount(), kMaxAbilities);
}

TEST_F(RacePagesTest, SizeSpeedAndTheDiceOfTheShownAgeGroup) {
  Elf().Speed = 35;
  Elf().AgeDice = {1, 2, 3};
  Open(1);
  auto& page = SubPage<RGRaceEditHeight>("RaceEditHeight", "Size and Speed");
  EXPECT_EQ(page.SpeedList()->currentIndex(), -1);  // 35 ft. is no entry of the list
  EXPECT_EQ(page.SizeList()->currentText(), QStringLiteral("Medium-size"));
  // Without a speed nothing of the three lists is taken.
  Choose(page.SizeList(), 3);
  EXPECT_EQ(Elf().Size, 4);
  Choose(page.SpeedList(), 1);
  EXPECT_EQ(Elf().Speed, 20);
  EXPECT_EQ(Elf().Size, 3);
  EXPECT_EQ(Elf().SizeMod, 1);  // a Small race gets its size modifier at once
  EXPECT_TRUE(gConfigData->Changed);

  EXPECT_EQ(page.Spinner(RGRaceEditHeight::kAgeDiceId)->Value(), 1);
  Choose(page.AgeGroupList(), 2);
  EXPECT_EQ(page.Spinner(RGRaceEditHeight::kAgeDiceId)->Value(), 3);
  page.Spinner(RGRaceEditHeight::kAgeDiceId)->SetValue(5, true);
  EXPECT_EQ(Elf().AgeDice, (std::array<int, kAgeGroups>{1, 2, 5}));
  EXPECT_TRUE(gConfigData->Changed);

  // Weight dice go down to 0, height and age dice stop at 1; bases at 5000, the age at 200.
  const std::vector<std::tuple<int, int, int>> ranges = {
      {RGRaceEditHeight::kWeightDiceId, 0, 20}, {RGRaceEditHeight::kWeightSidesId, 0, 20},
      {RGRaceEditHeight::kHeightDiceId, 1, 20}, {RGRaceEditHeight::kAgeSidesId, 1, 20},
      {RGRaceEditHeight::kMaleHeightId, 0, 5000}, {RGRaceEditHeight::kBaseAgeId, 1, 200}};
  for (auto [id, low, high] : ranges) {
    controls::RGNumericSpinner& spinner = *page.Spinner(id);
    spinner.SetValue(low, false);
    QTest::mouseClick(spinner.UpDown()->DownArrow(), Qt::LeftButton);
    EXPECT_EQ(spinner.Value(), low) << id;
    spinner.SetValue(high, false);
    QTest::mouseClick(spinner.UpDown()->UpArrow(), Qt::LeftButton);
    EXPECT_EQ(spinner.Value(), high) << id;
  }

  // Binding again shows the youngest group.
  ClickItem(Item("Elf"));
  auto& again = SubPage<RGRaceEditHeight>("RaceEditHeight", "Size and Speed");
  EXPECT_EQ(again.ShownAgeGroup(), 0);
  EXPECT_EQ(again.AgeGroupList()->currentText(), QStringLiteral("Youngest"));
  EXPECT_EQ(again.SpeedList()->currentText(), QStringLiteral("20 ft"));
}

TEST_F(RacePagesTest, WeaponListsAddAndRemoveWithoutMarking) {
  Open(1);
  auto& page = SubPage<RGRaceEditWeapons>("RaceEditWeapons", "Weapons");
  // The selection offers the weapons only, in object order.
  ui.pickAnswers = {1, 1, 0};
  ASSERT_TRUE(ClickButton(page, QStringLiteral("&Add")));
  ASSERT_FALSE(ui.CallsOf("InputBox").empty());
  EXPECT_EQ(ui.CallsOf("InputBox")[0].items, (std::vector<std::string>{"Longsword", "Dagger"}));
  page.CmAdd();
  page.CmAdd();
  EXPECT_EQ(Names(Elf().Weapons), (std::vector<std::string>{"Dagger", "Dagger", "Longsword"}));
  EXPECT_EQ(Selected(*page.WeaponList()), 2);

  // Removing the last entry selects the new last one.
  page.CmRemove();
  EXPECT_EQ(Names(Elf().Weapons), (std::vector<std::string>{"Dagger", "Dagger"}));
  EXPECT_EQ(Selected(*page.WeaponList()), 1);
  page.CmAdd();  // Cancel: nothing added
  EXPECT_EQ(Elf().Weapons.Count(), 2);

  // "Weapon Selection" shows and changes only the choices.
  Choose(page.ModeList(), 1);
  EXPECT_TRUE(Texts(*page.WeaponList()).empty());
  ui.pickAnswers = {0};
  page.CmAdd();
  EXPECT_EQ(Names(Elf().WeaponChoices), (std::vector<std::string>{"Longsword"}));
  EXPECT_EQ(Elf().Weapons.Count(), 2);
  page.CmRemove();
  EXPECT_TRUE(Elf().WeaponChoices.Empty());
  EXPECT_EQ(Selected(*page.WeaponList()), -1);
  EXPECT_TRUE(gConfigData->Changed);

  // Binding again shows the free weapons.
  ClickItem(Item("Elf"));
  auto& again = SubPage<RGRaceEditWeapons>("RaceEditWeapons", "Weapons");
  EXPECT_EQ(again.ShownList(), 0);
  EXPECT_EQ(again.ModeList()->currentText(), QStringLiteral("Free Weapon"));
  EXPECT_EQ(Texts(*again.WeaponList()), (std::vector<std::string>{"Dagger", "Dagger"}));
}

TEST_F(RacePagesTest, NamesPageEditsRowsOfTheShownKindAndKeepsOnlyTheRuleFilesName) {
  Elf().AddName("Aerin", 0);
  Elf().AddName("Caela", 1);
  Elf().AddName("Belvar", 0);
  Elf().Names.FemaleNameFile = "Elf Female.rul";
  Open(1);
  auto& page = SubPage<RGRaceEditNames>("RaceEditNames", "Names");
  EXPECT_EQ(Texts(*page.NameList()), (std::vector<std::string>{"Aerin", "Belvar"}));
  EXPECT_EQ(page.RuleFileLine()->text(), QStringLiteral("File: None"));
  Choose(page.KindList(), 1);
  EXPECT_EQ(Texts(*page.NameList()), (std::vector<std::string>{"Caela"}));
  EXPECT_EQ(page.RuleFileLine()->text(), QStringLiteral("File: Elf Female.rul"));

  // A male row chosen, then "Female": the edit still writes that row, which becomes female.
  Choose(page.KindList(), 0);
  page.NameList()->setCurrentRow(1);
  EXPECT_EQ(page.NameEdit()->GetText(), QStringLiteral("Belvar"));
  Choose(page.KindList(), 1);
  QLineEdit* name = page.NameEdit()->Field();
  name->setFocus();
  name->selectAll();
  QTest::keyClicks(name, QStringLiteral("Belwen"));
  EXPECT_EQ(Elf().Names.Items[2].Pattern, "Belvar");  // typing alone stores nothing
  EXPECT_FALSE(gConfigData->Changed);
  QTest::keyClick(name, Qt::Key_Tab);
  EXPECT_EQ(Elf().Names.Items[2].Pattern, "Belwen");
  EXPECT_EQ(Elf().Names.Items[2].Gender, 1);
  EXPECT_TRUE(gConfigData->Changed);

  // Add appends a highlighted but unbound "New Name" of the shown kind.
  page.CmAdd();
  EXPECT_EQ(Texts(*page.NameList()), (std::vector<std::string>{"Caela", "Belwen", "New Name"}));
  EXPECT_EQ(Selected(*page.NameList()), 2);
  EXPECT_EQ(page.BoundRow(), -1);
  EXPECT_TRUE(page.NameEdit()->GetText().isEmpty());
  // Removing the last row of the kind selects the new last one; male rows stay.
  page.CmRemove();
  EXPECT_EQ(Texts(*page.NameList()), (std::vector<std::string>{"Caela", "Belwen"}));
  EXPECT_EQ(Selected(*page.NameList()), 1);
  EXPECT_EQ(Elf().Names.Items[0].Pattern, "Aerin");

  // The rule file chosen anywhere is kept by its name alone, for the kind shown.
  ui.fileAnswers = {"/any/dir/Elf.rul", ""};
  ASSERT_TRUE(ClickButton(page, QStringLiteral("F&ile")));
  EXPECT_EQ(Elf().Names.FemaleNameFile, "Elf.rul");
  EXPECT_EQ(Elf().Names.MaleNameFile, "None");
  EXPECT_EQ(page.RuleFileLine()->text(), QStringLiteral("File: Elf.rul"));
  ASSERT_EQ(ui.fileDialogs.size(), 1u);
  EXPECT_EQ(ui.fileDialogs[0].filter, "Kestrix Rule File (*.RUL)|*.RUL");
  page.CmFile();  // Cancel keeps the file
  EXPECT_EQ(Elf().Names.FemaleNameFile, "Elf.rul");
}

}  // namespace
