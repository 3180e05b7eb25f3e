// The generator and character list pages as the running program reaches them:
// a village generated from the shipped town tables in a new campaign, saved as
// its community file and exported to HTML for the browser; a party of six
// generated from the shipped list generator into a character list, each member
// opened in a character window; and a random table rolled into a rich-text
// window. VELLUMAR_KEEP_SCREENSHOT names a folder that keeps pictures of the pages.
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "campaign/ui/campaign_window.h"
#include "character/character.h"
#include "charsheet/character_exports.h"
#include "campaign/ui/page_host.h"
#include "campaign/ui/population_edit.h"
#include "campaign/ui/tree_window.h"
#include "charwindow/character_window.h"
#include "chargen/character_lists.h"
#include "chargen/ui/char_list_edit.h"
#include "controls/command_menu.h"
#include "controls/data_edit.h"
#include "controls/drop_down_box.h"
#include "controls/spinners.h"
#include "editors/ui/table_page.h"
#include "generators/communities.h"
#include "generators/random_tables.h"
#include "platform/qt/command_actions.h"
#include "platform/qt/command_router.h"
#include "resources/command_ids.h"
#include "rules/config_data.h"
#include "rules/program_folders.h"
#include "shell/main_frame.h"
#include "shell/mdi_client.h"
#include "shell/rich_text_window.h"
#include "tests/shell_services/recording_launcher.h"
#include "tests/support_ui/grid_commands.h"
#include "tests/support_ui/shell_fixture.h"

namespace fs = std::filesystem;

namespace {

class GeneratorPagesInTheProgramTest : public ShellTest {
 protected:
  static RGTreeItem* Find(TCampaignMDIChild& window, const std::string& label) {
    RGEditorTree& tree = window.Editor().Tree.Tree;
    RGTreeItem* found = nullptr;
    return tree.SearchSubtree(tree.Root(), found, &label, nullptr) ? found : nullptr;
  }

  // Selects the item as a click does, and runs a command of its context menu.
  static bool Select(TCampaignMDIChild& window, const std::string& label) {
    RGTreeItem* item = Find(window, label);
    if (!item) return false;
    window.Editor().Tree.Tree.Select(item);
    return true;
  }

  static std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // The page of a new character list in a new campaign; null when it is not shown.
  RGCharListEdit* NewListInANewCampaign() {
    app->MainWindow()->Actions().Run(resources::CM_NEWCAMPAIGN);
    TCampaignMDIChild* window = ActiveEditor();
    if (!window || !Select(*window, "Character Lists")) return nullptr;
    platform::qt::RouteCommand(window->Tree(), 254);  // "Add a character list"
    if (!Select(*window, "New List")) return nullptr;
    return dynamic_cast<RGCharListEdit*>(window->PageHost()->ShownPage());
  }

  // Keeps a picture of the window when asked to.
  static void KeepPicture(QWidget& window, const char* name) {
    const char* keep = std::getenv("VELLUMAR_KEEP_SCREENSHOT");
    if (!keep) return;
    QTest::qWait(50);
    window.grab().save(QString::fromStdString((fs::path(keep) / name).string()));
  }
};

}  // namespace

TEST_F(GeneratorPagesInTheProgramTest, AVillageIsGeneratedSavedAndExported) {
  RecordingLauncher browser(ui);
  Start();
  app->MainWindow()->Actions().Run(resources::CM_NEWCAMPAIGN);
  TCampaignMDIChild* window = ActiveEditor();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(Select(*window, "Communities"));
  platform::qt::RouteCommand(window->Tree(), 254);  // "Add a new Community"
  ASSERT_NE(Find(*window, "New Community"), nullptr);
  ASSERT_TRUE(Select(*window, "New Community"));
  auto* page = dynamic_cast<RGPopulationEdit*>(window->PageHost()->ShownPage());
  ASSERT_NE(page, nullptr);

  page->ClassList()->SelectString(QStringLiteral("Standard Classes"));
  page->RaceList()->SelectString(QStringLiteral("Mixed Races"));
  page->SizeList()->SelectString(QStringLiteral("Village"));
  page->SizeList()->onCloseUp();
  platform::qt::RouteCommand(page, RGPopulationEdit::kGenerateId);
  RGPopulation& village = *page->Community();
  EXPECT_GT(village.GetCount(), 600);
  EXPECT_EQ(village.WealthLimit, 200);
  EXPECT_GT(page->Grid()->List()->RowCount(), 3);

  QLineEdit* name = page->NameEdit()->Field();
  name->selectAll();
  QTest::keyClicks(name, QStringLiteral("Millbrook"));
  // The user leaves the field.
  QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(name, &leave);
  EXPECT_EQ(village.Name, "Millbrook");
  EXPECT_NE(Find(*window, "Millbrook"), nullptr);
  KeepPicture(*app->MainWindow(), "population-editor.png");

  platform::qt::RouteCommand(page, RGPopulationEdit::kExportId);
  const fs::path community = village.FilePath;
  EXPECT_EQ(community.filename(), "Community_Millbrook.xml");
  EXPECT_NE(ReadFile(community).find("Community-File"), std::string::npos);
  const fs::path html = fs::path(GetProgramFolder()) / "Exports" / "Millbrook.HTML";
  ASSERT_TRUE(fs::is_regular_file(html));
  EXPECT_NE(ReadFile(html).find("Millbrook"), std::string::npos);
  ASSERT_EQ(browser.opened.size(), 1u);
  EXPECT_EQ(fs::path(browser.opened[0].target), html);
}

TEST_F(GeneratorPagesInTheProgramTest, APartyOfSixIsGeneratedAndEachOpensInACharacterWindow) {
  Start();
  RGCharListEdit* page = NewListInANewCampaign();
  ASSERT_NE(page, nullptr);

  ui.pickAnswers = {gConfigData->ListGenCategories.IndexOf("Parties"), 0};
  platform::qt::RouteCommand(page, RGCharListEdit::kGenerateId);
  RGCharList& party = *page->List();
  ASSERT_EQ(party.Count(), 6);
  ASSERT_EQ(page->Grid()->List()->RowCount(), 6);
  KeepPicture(*app->MainWindow(), "character-list.png");

  for (int row = 0; row < 6; ++row) {
    const std::string name = page->Grid()->List()->GetCellText(row, 0);
    page->Grid()->List()->SelectRow(row);
    ChooseGridCommand(*page->Grid(), RGCharListGrid::kEditCharacterCommand);
    QMdiSubWindow* sub = app->Client()->activeSubWindow();
    auto* characterWindow = sub ? dynamic_cast<RGCharacterMDIChild*>(sub->widget()) : nullptr;
    ASSERT_NE(characterWindow, nullptr) << name;
    EXPECT_EQ(characterWindow->GetCharacter()->Name, name);
    EXPECT_EQ(characterWindow->GetCharacter()->ClassLevelCount(), 1);
    // Generated characters are kept with the others, not loose in the data folder.
    const fs::path file = party.entries[static_cast<std::size_t>(row)].FilePath();
    EXPECT_TRUE(fs::is_regular_file(file)) << file;
    EXPECT_TRUE(fs::equivalent(file.parent_path(), GetCharactersFolder())) << file;
  }
  int characterWindows = 0;
  for (QMdiSubWindow* sub : app->Client()->subWindowList())
    if (dynamic_cast<RGCharacterMDIChild*>(sub->widget())) ++characterWindows;
  EXPECT_EQ(characterWindows, 6);
}

// Another character's Save As leaves every file of an open character list as it
// was and where it was: the generated party's and a user's own file named
// otherwise than its character.
TEST_F(GeneratorPagesInTheProgramTest, AnotherCharactersSaveAsLeavesEveryListFileAsItWas) {
  Start();
  character dwarf("Thragol Ironmantle");
  const fs::path own = TempPath("Dwarf30.XML");
  ASSERT_TRUE(WriteCharacterDocument(dwarf, own.string()));
  RGCharListEdit* page = NewListInANewCampaign();
  ASSERT_NE(page, nullptr);
  ui.fileAnswers = {own.string()};
  platform::qt::RouteCommand(page, RGCharListEdit::kFileId);
  ui.pickAnswers = {gConfigData->ListGenCategories.IndexOf("Parties"), 0};
  platform::qt::RouteCommand(page, RGCharListEdit::kGenerateId);
  RGCharList& party = *page->List();
  ASSERT_EQ(party.Count(), 7);

  const auto listFiles = [&party] {
    std::map<std::string, std::string> files;
    for (const RGCharListItem& entry : party.entries) files[entry.FilePath().string()] = ReadFile(entry.FilePath());
    for (const auto& file : fs::directory_iterator(GetCharactersFolder()))
      files.emplace(file.path().string(), "");
    return files;
  };
  const auto before = listFiles();
  RGCharacterMDIChild* other = app->Client()->CmNewCharacter();
  ASSERT_NE(other, nullptr);
  ui.fileAnswers = {TempPath("Other.xml").string()};
  ASSERT_TRUE(other->SaveAs());
  EXPECT_EQ(listFiles(), before);
  EXPECT_EQ(ReadFile(own), before.at(own.string()));
  EXPECT_EQ(party.entries[0].path, own.string());
  EXPECT_EQ(page->Grid()->List()->RowCount(), 7);
}

TEST_F(GeneratorPagesInTheProgramTest, ATableIsRolledIntoARichTextWindow) {
  Start();
  app->MainWindow()->Actions().Run(resources::CM_EDITTABLES);
  TCampaignMDIChild* window = ActiveEditor();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(Select(*window, "Game Tables"));
  platform::qt::RouteCommand(window->Tree(), 254);  // "Add new Table Group"
  ASSERT_TRUE(Select(*window, "New Group"));
  platform::qt::RouteCommand(window->Tree(), 254);  // "Add New Table"
  ASSERT_TRUE(Select(*window, "New Table"));
  auto* page = dynamic_cast<RGTablePage*>(window->PageHost()->ShownPage());
  ASSERT_NE(page, nullptr);
  page->Spinner(RGTablePage::kSidesId)->SetValue(6, true);
  const char* results[] = {"A pack of wolves", "Two wandering traders", "A lost child", "An ogre looking for lunch"};
  const char* widths[] = {"2", "2", "1", "1"};
  for (int i = 0; i < 4; ++i) {
    ChooseGridCommand(*page->Grid(), RGTableGrid::kAddRollCommand);
    CommitGridCell(*page->Grid(), i, 1, results[i]);
    CommitGridCell(*page->Grid(), i, 0, widths[i]);
  }
  EXPECT_EQ(page->Grid()->List()->GetCellText(3, 0), "6 - 6");

  const fs::path rolls = TempPath("TableRolls.rtf");
  ui.pickAnswers = {9};  // ten rolls
  ui.fileAnswers = {rolls.string()};
  platform::qt::RouteCommand(page, RGTablePage::kRollId);
  ASSERT_TRUE(fs::is_regular_file(rolls));
  EXPECT_NE(ReadFile(rolls).find("[ ] "), std::string::npos);
  QMdiSubWindow* sub = app->Client()->activeSubWindow();
  ASSERT_NE(sub, nullptr);
  EXPECT_NE(dynamic_cast<TRichEdFrame*>(sub->widget()), nullptr);
  // The rolls beside the table's page, for the picture.
  sub->showNormal();
  sub->setGeometry(app->Client()->viewport()->width() / 2, 0, app->Client()->viewport()->width() / 2,
                   app->Client()->viewport()->height());
  KeepPicture(*app->MainWindow(), "table-page-rolls.png");
}
