// The demographics and community pages of a campaign window.
#include <QHeaderView>
#include <QLineEdit>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "campaign/tree_menus.h"
#include "campaign/ui/demographics_edit.h"
#include "campaign/ui/population_edit.h"
#include "controls/command_menu.h"
#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "controls/drop_down_box.h"
#include "controls/list_window.h"
#include "controls/spinners.h"
#include "generators/communities.h"
#include "generators/demographics.h"
#include "xmldata/xml_file.h"
#include "platform/launcher.h"
#include "tests/campaign_ui/window_fixture.h"
#include "tests/support_ui/grid_commands.h"

namespace {

namespace fs = std::filesystem;

// Stands in for the platform launcher for as long as it lives. The constructor installs it and the
// destructor removes it again, so a local instance covers one test only. Each Open call records
// its target and reports kOpenStarted without opening anything, which lets a test check which file
// an export tried to show.
class OpenedFiles : public platform::Launcher {
 public:
  OpenedFiles() { platform::InstallLauncher(this); }
  ~OpenedFiles() override { platform::InstallLauncher(nullptr); }
  int Open(const std::string& target) override {
    opened.push_back(target);
    return platform::kOpenStarted;
  }
  // Targets in the order Open received them; an export that shows its result once adds exactly one
  // path.
  std::vector<std::string> opened;
};

// Builds one demographic entry. The dice default to 1d4, so Entry("Human", 80) is weight 80 rolled
// on 1d4, and Entry("Commoner", 90, 4, 4) is weight 90 on 4d4.
RGDemographic Entry(const std::string& name, int weight, int dice = 1, int sides = 4) {
  RGDemographic e;
  e.Name = name;
  e.Weight = weight;
  e.NumDice = dice;
  e.SizeDice = sides;
  return e;
}

// Builds a named table of the given type. SetUp uses type 1 for the class table, 2 for the race
// table, 3 for the size table and 0 for the empty one.
RGDemographics Table(const std::string& name, int type, std::vector<RGDemographic> entries) {
  RGDemographics t;
  t.Name = name;
  t.Type = type;
  t.Entries = std::move(entries);
  return t;
}

// Entry names in stored order, not in grid order, so tests see what a command did to the data
// whatever sorting the grid shows.
std::vector<std::string> Names(const RGDemographics& table) {
  std::vector<std::string> names;
  for (const RGDemographic& e : table.Entries) names.push_back(e.Name);
  return names;
}

// SetUp adds four tables and the community "Old Keep" to the configuration before Open, so the
// window opens over them. Tables are appended in the order Town Classes, Town Races, Sizes, Empty.
// Demographics(i) relies on that order: index 3 is "Empty".
class PopulationPagesTest : public CampaignWindowTest {
 protected:
  void SetUp() override {
    CampaignWindowTest::SetUp();
    auto& tables = gConfigData->Demographics.Tables;
    tables.push_back(Table("Town Classes", 1,
                           {Entry("Commoner", 90, 4, 4), Entry("Expert", 6, 3, 4), Entry("Warrior", 4, 2, 4)}));
    tables.push_back(Table("Town Races", 2, {Entry("Human", 80), Entry("Halfling", 20)}));
    tables.push_back(Table("Sizes", 3, {Entry("Thorp", 10)}));
    tables.push_back(Table("Empty", 0, {}));
    RGPopulation keep;
    keep.Name = "Old Keep";
    gConfigData->Populations.Communities.push_back(keep);
    Open(0, SmallCampaign());
  }

  // Clicks the table's tree label, then fetches the demographics page from the page host by name.
  // EXPECT is used rather than ASSERT because gtest's ASSERT macros only work in functions
  // returning void.
  RGDemographicsEdit& DemographicsPage(const std::string& label) {
    EXPECT_TRUE(Click(label));
    auto* page = dynamic_cast<RGDemographicsEdit*>(window->PageHost()->Page("DemographicsEdit"));
    EXPECT_NE(page, nullptr);
    return *page;
  }

  // Same as DemographicsPage, for the one community SetUp adds.
  RGPopulationEdit& CommunityPage() {
    EXPECT_TRUE(Click("Old Keep"));
    auto* page = dynamic_cast<RGPopulationEdit*>(window->PageHost()->Page("PopulationEdit"));
    EXPECT_NE(page, nullptr);
    return *page;
  }

  RGDemographics& Demographics(int i) { return gConfigData->Demographics.Tables[static_cast<std::size_t>(i)]; }
  // Index 0 is "Old Keep", the only community SetUp puts into the configuration.
  RGPopulation& Keep() { return gConfigData->Populations.Communities[0]; }

  // Clears first, so the selection is exactly the rows given. Rows are display rows: after a sort
  // they no longer match entry indices.
  static void SelectRows(RGDemographicsGrid& grid, const std::vector<int>& rows) {
    grid.List()->clearSelection();
    for (int row : rows) grid.List()->topLevelItem(row)->setSelected(true);
  }
};

// A table of type 0 shows "None" in its type list. Add on it gives one row with name "None" and
// weight "0", selects that row and marks the configuration changed.
TEST_F(PopulationPagesTest, AddingAndRemovingEntries) {
  RGDemographicsEdit& page = DemographicsPage("Empty");
  ASSERT_TRUE(page.isVisible());
  EXPECT_EQ(page.TypeList()->currentText(), QStringLiteral("None"));
  RGDemographicsGrid& grid = *page.Grid();
  ChooseGridCommand(grid, RGDemographicsGrid::kAddCommand);
  ASSERT_EQ(grid.List()->RowCount(), 1);
  EXPECT_EQ(grid.List()->GetCellText(0, 0), "None");
  EXPECT_EQ(grid.List()->GetCellText(0, 1), "0");
  EXPECT_EQ(grid.List()->GetSelectedRow(), 0);
  EXPECT_TRUE(gConfigData->Changed);

  RGDemographicsEdit& town = DemographicsPage("Town Classes");
  // Rows 0 and 2 are Commoner and Warrior. Removing both in one command leaves only Expert.
  SelectRows(*town.Grid(), {0, 2});
  ChooseGridCommand(*town.Grid(), RGDemographicsGrid::kRemoveCommand);
  EXPECT_EQ(Names(Demographics(0)), std::vector<std::string>{"Expert"});
}

TEST_F(PopulationPagesTest, CopyCutAndPasteCarryEntriesBetweenTables) {
  RGDemographicsEdit& page = DemographicsPage("Town Classes");
  // Copies Commoner and Expert. Paste on another table appends them, and Empty's index is 3.
  SelectRows(*page.Grid(), {0, 1});
  ChooseGridCommand(*page.Grid(), RGDemographicsGrid::kCopyCommand);
  // The host gives back the same RGDemographicsEdit for each table, so the reference `page` now
  // shows Empty and the result here is not needed.
  DemographicsPage("Empty");
  EXPECT_TRUE(page.Grid()->CanRun(RGDemographicsGrid::kPasteCommand));
  ChooseGridCommand(*page.Grid(), RGDemographicsGrid::kPasteCommand);
  EXPECT_EQ(Names(Demographics(3)), (std::vector<std::string>{"Commoner", "Expert"}));

  DemographicsPage("Town Races");
  SelectRows(*page.Grid(), {1});
  // Cut removes Halfling from Town Races. The paste below appends it after the two copied entries,
  // keeping its weight of 20.
  ChooseGridCommand(*page.Grid(), RGDemographicsGrid::kCutCommand);
  EXPECT_EQ(Names(Demographics(1)), std::vector<std::string>{"Human"});
  DemographicsPage("Empty");
  ChooseGridCommand(*page.Grid(), RGDemographicsGrid::kPasteCommand);
  EXPECT_EQ(Names(Demographics(3)), (std::vector<std::string>{"Commoner", "Expert", "Halfling"}));
  EXPECT_EQ(Demographics(3).Entries[2].Weight, 20);

  DemographicsPage("Town Races");
  // Copy All takes Town Races as it now stands, only Human, and the paste appends it after Sizes'
  // own Thorp.
  ChooseGridCommand(*page.Grid(), RGDemographicsGrid::kCopyAllCommand);
  DemographicsPage("Sizes");
  ChooseGridCommand(*page.Grid(), RGDemographicsGrid::kPasteCommand);
  EXPECT_EQ(Names(Demographics(2)), (std::vector<std::string>{"Thorp", "Human"}));
  ChooseGridCommand(*page.Grid(), RGDemographicsGrid::kClearAllCommand);
  EXPECT_TRUE(Demographics(2).Entries.empty());
  // With the table empty, Clear All has nothing to act on and is offered no more.
  EXPECT_FALSE(page.Grid()->CanRun(RGDemographicsGrid::kClearAllCommand));
}

// Renaming Warrior to "Commoner" makes entries 0 and 2 share a name, so the grid can only find
// entries by position, not by name. Sorted by weight ascending, row 0 shows entry 2 (weight 4) and
// row 2 shows entry 0 (weight 90). The edit of row 0 must reach entry 2 and leave entry 0 at 90.
TEST_F(PopulationPagesTest, AfterSortingCommandsActOnTheRowsShownEvenWithTwinNames) {
  Demographics(0).Entries[2].Name = "Commoner";  // two entries of one name
  RGDemographicsEdit& page = DemographicsPage("Town Classes");
  RGDemographicsGrid& grid = *page.Grid();
  grid.SortByColumn(1, false);  // the first click: lightest first
  ASSERT_EQ(grid.List()->GetCellText(0, 1), "4");
  ASSERT_EQ(grid.List()->GetCellText(2, 1), "90");
  controls::NMLVDISPINFO info;
  info.item.iItem = 0;
  info.item.iSubItem = 1;
  info.item.pszText = "7";
  grid.EvEndLabelEdit(info);  // the second Commoner, shown first, takes the edit
  EXPECT_EQ(Demographics(0).Entries[2].Weight, 7);
  EXPECT_EQ(Demographics(0).Entries[0].Weight, 90);

  // The weights are now 90, 6 and 7. Sorted ascending that is 6, 7, 90, so row 0 is Expert.
  // Removing it leaves 90 then 7 in stored order.
  grid.SortByColumn(1, false);
  SelectRows(grid, {0});
  ASSERT_EQ(grid.List()->GetCellText(0, 1), "6");
  ChooseGridCommand(grid, RGDemographicsGrid::kRemoveCommand);
  ASSERT_EQ(Demographics(0).Count(), 2);
  EXPECT_EQ(Demographics(0).Entries[0].Weight, 90);
  EXPECT_EQ(Demographics(0).Entries[1].Weight, 7);
}

// A weight edit reads the leading number of the text. "12abc" gives 12, "abc" gives 0, and " -1"
// gives -1 after the leading space. The cell keeps the typed text, except that empty text is shown
// as "0".
TEST_F(PopulationPagesTest, NumberCellsReadTheNumberTheTextStartsWith) {
  RGDemographicsGrid& grid = *DemographicsPage("Town Races").Grid();
  const struct {
    const char* text;
    int weight;
    const char* shown;
  } cases[] = {{"12abc", 12, "12abc"}, {"abc", 0, "abc"}, {"", 0, "0"}, {" -1", -1, " -1"}};
  // Each case edits Human's weight in row 0, overwriting the last, so the loop ends with Human at
  // -1.
  for (const auto& c : cases) {
    controls::NMLVDISPINFO info;
    info.item.iItem = 0;
    info.item.iSubItem = 1;
    info.item.pszText = c.text;
    grid.EvEndLabelEdit(info);
    EXPECT_EQ(Demographics(1).Entries[0].Weight, c.weight) << c.text;
    EXPECT_EQ(grid.List()->GetCellText(0, 1), c.shown) << c.text;
  }
  // The weight -1 marks the entry: the next Remove takes it too.
  SelectRows(grid, {1});
  // Only Halfling in row 1 is selected, yet the table ends empty because Human, at -1, goes too.
  ChooseGridCommand(grid, RGDemographicsGrid::kRemoveCommand);
  EXPECT_TRUE(Demographics(1).Entries.empty());
}

TEST_F(PopulationPagesTest, NameAndTypeOfATable) {
  RGDemographicsEdit& page = DemographicsPage("Sizes");
  QLineEdit* field = page.NameEdit()->Field();
  // Typing alone does not rename the table. The name is taken when focus leaves the field, and the
  // tree label follows it.
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, QStringLiteral("Town Sizes"));
  EXPECT_EQ(Demographics(2).Name, "Sizes");
  window->Tree()->setFocus();
  EXPECT_EQ(Demographics(2).Name, "Town Sizes");
  EXPECT_NE(Item("Town Sizes"), nullptr);

  // The type list's index is the stored type: index 4 gives Type 4, just as type 0 showed "None".
  // onCloseUp commits the choice, as closing the drop-down would.
  page.TypeList()->setCurrentIndex(4);
  page.TypeList()->onCloseUp();
  EXPECT_EQ(Demographics(2).Type, 4);
}

// The class list offers only type 1 tables and the race list only type 2, so Sizes (type 3) and
// Empty (type 0) appear in neither list.
TEST_F(PopulationPagesTest, ACommunityIsGeneratedFromTheChosenTablesAndSize) {
  RGPopulationEdit& page = CommunityPage();
  ASSERT_TRUE(page.isVisible());
  EXPECT_EQ(page.PopulationSpinner()->GetValue(), RGPopulationEdit::kEmptyPopulation);
  // Only class tables and race tables are offered.
  ASSERT_EQ(page.ClassList()->count(), 1);
  EXPECT_EQ(page.ClassList()->itemText(0), QStringLiteral("Town Classes"));
  ASSERT_EQ(page.RaceList()->count(), 1);
  EXPECT_EQ(page.RaceList()->itemText(0), QStringLiteral("Town Races"));
  EXPECT_EQ(page.SizeList()->count(), 8);

  // Nothing chosen: nothing is generated, and the page says what is missing.
  page.CmGenerate();
  EXPECT_TRUE(Keep().Rolls.empty());
  auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Generate Community");
  EXPECT_EQ(boxes[0].text,
            "The community is generated from a class table, a race table and a size.\r\nChoose the Class table.\r\n"
            "Choose the Race table.\r\nChoose the community's size.");

  page.ClassList()->setCurrentIndex(0);
  page.RaceList()->setCurrentIndex(0);
  // Size index 2 is the "Village" recorded below. Closing the list sets the target population to
  // 650 and the wealth limit to 200 before anything is generated.
  page.SizeList()->setCurrentIndex(2);
  page.SizeList()->onCloseUp();
  EXPECT_EQ(page.PopulationSpinner()->GetValue(), 650);
  EXPECT_EQ(Keep().WealthLimit, 200);
  page.CmGenerate();
  EXPECT_EQ(Keep().ClassDemographic, "Town Classes");
  EXPECT_EQ(Keep().RaceDemographic, "Town Races");
  EXPECT_EQ(Keep().CommunitySize, "Village");
  ASSERT_FALSE(Keep().Rolls.empty());
  // The grid shows one row per roll, and the first column is the roll's count.
  EXPECT_GT(Keep().GetCount(), 600);  // members in proportion to the weights come near the target
  EXPECT_EQ(page.Grid()->List()->RowCount(), static_cast<int>(Keep().Rolls.size()));
  EXPECT_EQ(page.Grid()->List()->GetCellText(0, 0), std::to_string(Keep().Rolls[0].Count));
  // The box count is still the one from the first Generate, so a successful Generate shows no
  // message.
  EXPECT_EQ(ui.CallsOf("MessageBox").size(), 1u) << "a community generated asks nothing";

  // A configuration without a race table: the page says where one is made.
  gConfigData->Demographics.Tables.erase(gConfigData->Demographics.Tables.begin() + 1);
  page.SetItem(&Keep());
  page.ClassList()->setCurrentIndex(0);
  page.SizeList()->setCurrentIndex(2);
  ui.Reset();
  page.CmGenerate();
  boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text,
            "The community is generated from a class table, a race table and a size.\r\nThere is no Race table: add "
            "a table under Demographics and give it the type Race.");
}

// The rest of a community at level 1 is shared by weight, rounding down: the
// population shown is what was generated, which is what is saved and read back.
TEST_F(PopulationPagesTest, ThePopulationShownAfterGenerateIsTheOneSavedAndReopened) {
  // 1d1 dice: each class brings 1 member of level 1 (modifier 0 for a small
  // town), 2 in all. The other 1348 of the 1350 go 2:1 by weight, rounding down:
  // 1348 * 2 / 3 = 898 and 1348 * 1 / 3 = 449, so 2 + 898 + 449 = 1349.
  gConfigData->Demographics.Tables.push_back(
      Table("Even Classes", 1, {Entry("Commoner", 2, 1, 1), Entry("Warrior", 1, 1, 1)}));
  RGPopulationEdit& page = CommunityPage();
  // "Even Classes" is the second class table, after Town Classes, so it is found by text rather
  // than by index.
  page.ClassList()->setCurrentIndex(page.ClassList()->findText(QStringLiteral("Even Classes")));
  page.RaceList()->setCurrentIndex(0);
  page.SizeList()->setCurrentIndex(page.SizeList()->findText(QStringLiteral("Small Town")));
  page.SizeList()->onCloseUp();
  // Small Town's target is 1350, the figure the comment above divides.
  ASSERT_EQ(page.PopulationSpinner()->GetValue(), 1350);
  page.CmGenerate();
  EXPECT_EQ(Keep().GetCount(), 1349);
  // After Generate the spinner shows the generated count rather than the 1350 target.
  EXPECT_EQ(page.PopulationSpinner()->GetValue(), 1349);

  // Save writes the community to Keep().FilePath, which the parse reads back.
  ASSERT_TRUE(page.CmSave());
  XmlParseResult saved = ParseXmlFile(Keep().FilePath);
  ASSERT_TRUE(saved.doc);
  RGPopulationCollection reopened;
  reopened.ReadXml(saved.doc.get(), nullptr, nullptr);
  ASSERT_EQ(reopened.Count(), 1);
  // Shown from the reopened copy, the spinner reads 1349 from the file, so what was shown, saved
  // and read back agree.
  page.SetItem(&reopened.Communities[0]);
  EXPECT_EQ(page.PopulationSpinner()->GetValue(), 1349);
}

// On a narrow page the drop-downs give up width so that the race list and the
// population stay inside it; at full width they stand where they always did.
TEST_F(PopulationPagesTest, TheRaceListAndPopulationStayInsideANarrowPage) {
  RGPopulationEdit& page = CommunityPage();
  // QRect::right() is x + width - 1, so a right edge of at most width - 1 lies inside the page.
  // Each width must also leave more than 30 pixels between the class list and the race list, and
  // more than 60 between the size list and the spinner.
  for (int width : {380, 450, 550}) {
    SCOPED_TRACE(width);
    page.resize(width, 300);
    for (QWidget* control : std::initializer_list<QWidget*>{page.RaceList(), page.PopulationSpinner()})
      EXPECT_LE(control->geometry().right(), width - 1);
    EXPECT_LT(page.ClassList()->geometry().right(), page.RaceList()->x() - 30);
    EXPECT_LT(page.SizeList()->geometry().right(), page.PopulationSpinner()->x() - 60);
  }
  // The loop ends at 550 pixels wide, where the race list spans 265 to 414 and the spinner 295 to
  // 379, their full-width places.
  EXPECT_EQ(page.RaceList()->geometry(), QRect(265, 30, 150, page.RaceList()->height()));
  EXPECT_EQ(page.PopulationSpinner()->geometry(), QRect(295, 55, 85, 25));
}

// Every column of the community grid is wide enough for its heading.
TEST_F(PopulationPagesTest, TheCommunityGridHeadingsAreNotCut) {
  controls::RGListWindow* list = CommunityPage().Grid()->List();
  const QFontMetrics metrics = list->header()->fontMetrics();
  // Eight pixels beyond the heading's text width allow for the header's padding.
  for (int column = 0; column < list->columnCount(); ++column)
    EXPECT_GT(list->columnWidth(column), metrics.horizontalAdvance(list->headerItem()->text(column)) + 8)
        << list->headerItem()->text(column).toStdString();
}

// A picture of the community page for a person to look at, kept in the folder
// VELLUMAR_KEEP_SCREENSHOT names (under xvfb-run with QT_QPA_PLATFORM=xcb).
TEST_F(PopulationPagesTest, TheCommunityPageIsDrawn) {
  const char* folder = std::getenv("VELLUMAR_KEEP_SCREENSHOT");
  // Without the folder, the test is skipped rather than failed.
  if (!folder) GTEST_SKIP() << "no screenshot folder asked for";
  RGPopulationEdit& page = CommunityPage();
  page.ClassList()->setCurrentIndex(0);
  page.RaceList()->setCurrentIndex(0);
  page.SizeList()->setCurrentIndex(2);
  page.SizeList()->onCloseUp();
  page.CmGenerate();
  // A small editor window, where the page is narrower than its controls' full widths.
  window->window()->resize(600, 420);
  // Lets the resize take effect before the window is grabbed; save returns false if the image
  // cannot be written.
  QCoreApplication::processEvents();
  EXPECT_TRUE(window->window()->grab().toImage().save(QString::fromStdString((fs::path(folder) / "community-page.png").string())));
}

// The page's Save keeps a campaign's community beside the campaign's file and
// the rules' community with the rules, whatever rules are loaded.
TEST_F(PopulationPagesTest, SaveWritesACommunityWhereItsHolderKeepsIt) {
  // The rules live under "My Rules" and the campaign file under "Saga". Hamlet is added to the
  // campaign, while Old Keep stays the rules' community.
  gConfigData->ConfigFolder = TempPath("My Rules").string();
  auto campaign = SmallCampaign();
  campaign->FileName = TempPath("Saga/Camp.XML").string();
  RGPopulation hamlet;
  hamlet.Name = "Hamlet";
  campaign->Communities.Communities.push_back(hamlet);
  Open(0, std::move(campaign));
  for (const auto& [name, file] : {std::pair{"Hamlet", TempPath("Saga/Community_Hamlet.xml")},
                                   std::pair{"Old Keep", TempPath("My Rules/Campaigns/Community_Old_Keep.xml")}}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(Click(name));
    auto* page = dynamic_cast<RGPopulationEdit*>(window->PageHost()->Page("PopulationEdit"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->CmSave());
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(fs::path(page->Community()->FilePath), file);
  }
  // Saving Hamlet wrote nothing into the rules' folder.
  EXPECT_FALSE(fs::exists(TempPath("My Rules/Campaigns/Community_Hamlet.xml")));
}

TEST_F(PopulationPagesTest, SaveAndExportWriteTheCommunityUnderSafeNames) {
  // Catches the export's request to show its HTML, so nothing is opened. It is removed when the
  // test ends.
  OpenedFiles browser;
  fs::create_directories(TempPath("Stylesheets"));
  fs::copy_file(fs::path(VELLUMAR_SOURCE_DATA) / "Stylesheets" / "Community Table.XSL",
                TempPath("Stylesheets") / "Community Table.XSL");
  // One roll, so the exported HTML has an Expert row to find.
  Keep().Rolls.push_back({"Expert", "Human", 3, 2});
  RGPopulationEdit& page = CommunityPage();
  // Export also saves the community: FilePath is set afterwards to Community_Old_Keep.xml under
  // Campaigns.
  page.CmExport();
  const fs::path file = fs::path(Keep().FilePath);
  EXPECT_EQ(file.filename(), "Community_Old_Keep.xml");
  EXPECT_EQ(file.parent_path().filename(), "Campaigns");
  const fs::path html = TempPath("Exports") / "Old_Keep.HTML";
  ASSERT_TRUE(fs::is_regular_file(html));
  std::ifstream in(html);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("Old Keep"), std::string::npos);
  EXPECT_NE(text.str().find("Expert"), std::string::npos);
  ASSERT_EQ(browser.opened.size(), 1u);
  EXPECT_EQ(fs::path(browser.opened[0]), html);

  // A name from a rule file cannot lead the export out of its folder.
  Keep().Name = "../../Elsewhere";
  page.CmExport();
  EXPECT_TRUE(fs::is_regular_file(TempPath("Exports") / "______Elsewhere.HTML"));
}

// An edit is its holder's to save: renaming the rules' community in a campaign
// window marks the rules changed (so closing and the way out ask for them), and
// renaming one the campaign added marks the campaign, which holds it alone. The
// page saves each to a file its holder gives it.
TEST_F(PopulationPagesTest, ACommunityEditIsSavedByWhoeverHoldsIt) {
  Campaign& campaign = *window->EditedCampaign();
  // Adding under "Communities" in the campaign window creates "New Community", held by the
  // campaign and not by the rules.
  ASSERT_TRUE(Click("Communities"));
  platform::qt::RouteCommand(window->Tree(), CM_TREEADDITEM);
  struct Case {
    const char* label;
    const char* name;
    bool rules;  // the community is the rules'
  } const cases[] = {{"Old Keep", "Old Tower", true}, {"New Community", "Fen Village", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ASSERT_TRUE(Click(c.label));
    auto* page = dynamic_cast<RGPopulationEdit*>(window->PageHost()->Page("PopulationEdit"));
    ASSERT_NE(page, nullptr);
    // Both flags are cleared per case, so each case sees only the mark its own rename makes.
    gConfigData->ClearChanged();
    campaign.Changed = false;
    page->NameEdit()->SetText(QString::fromUtf8(c.name), false);
    // Sends the edit-changed notification for the name control, which is what commits the name
    // typed into the field.
    platform::qt::SendMessage(page, controls::RGM_EDITCHANGED, RGPopulationEdit::kNameId, 1 << 16);
    EXPECT_EQ(gConfigData->Changed, c.rules);
    EXPECT_EQ(campaign.Changed, !c.rules);
    // The rules find the new name only when they hold the community, so "Fen Village" stays out of
    // the configuration.
    EXPECT_EQ(gConfigData->Populations.FindByName(c.name) >= 0, c.rules);
    ASSERT_TRUE(page->CmSave());
    EXPECT_TRUE(fs::is_regular_file(page->Community()->FilePath));
  }
  // The configuration still holds only Old Keep; the added community went to the campaign.
  EXPECT_EQ(gConfigData->Populations.Count(), 1);
}

TEST_F(PopulationPagesTest, RandomWithoutTheRuleFileKeepsTheNameAndSaysWhy) {
  RGPopulationEdit& page = CommunityPage();
  // Where "Towns and Cities.rul" is not found, Random leaves the name as it was in the data, in
  // the field and in the tree label, and says why in one box.
  page.CmRandom();
  EXPECT_EQ(Keep().Name, "Old Keep");
  EXPECT_EQ(page.NameEdit()->GetText(), QStringLiteral("Old Keep"));
  EXPECT_EQ(Tree().Selected()->Label(), "Old Keep");
  const auto boxes = ui.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Random Name");
  EXPECT_NE(boxes[0].text.find("Towns and Cities.rul"), std::string::npos) << boxes[0].text;
}

}  // namespace
