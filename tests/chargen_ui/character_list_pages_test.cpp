// The character list page and the list generator page in their windows.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>

#include "character/character.h"
#include "chargen/character_lists.h"
#include "chargen/list_generators.h"
#include "chargen/ui/char_list_edit.h"
#include "chargen/ui/character_wizard.h"
#include "chargen/ui/list_gen_edit.h"
#include "rules/config_data.h"
#include "rules/race_data.h"
#include "controls/buttons.h"
#include "controls/command_menu.h"
#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "shell/window_messages.h"
#include "tests/campaign_ui/window_fixture.h"
#include "tests/support_ui/grid_commands.h"
#include "xmldata/character_document.h"

namespace {

namespace fs = std::filesystem;

// The mode number ListGenPageTest hands to Open, in which the window's tree is expected to offer
// the generator "Patrol" to click; OpenWithList opens with mode 0 instead.
constexpr int kCharacterConfigurationMode = 1;

// Builds a small campaign holding one character list and reaches that list's page through the
// campaign tree, so every test works on the list through the window as a user would.
class CharacterListPagesTest : public CampaignWindowTest {
 protected:
  // A campaign holding the list "Heroes", whose characters go to $p\Characters.
  TCampaignMDIChild& OpenWithList(const std::vector<std::string>& characters = {}) {
    // The characters' race is known, so that reading them asks for nothing.
    if (!gConfigData->RaceByName("Human")) gConfigData->Races.push_back(race_data("Human"));
    auto campaign = SmallCampaign();
    RGCharList heroes;
    heroes.name = "Heroes";
    heroes.folder = "$p\\Characters";
    // AppendList returns the list as stored in the campaign, so characters go into that copy and
    // not into the local heroes; the tests later expect each added character to have a file at
    // CharacterFile(name).
    RGCharList& list = campaign->CharacterLists.AppendList(heroes);
    for (const std::string& name : characters) {
      auto who = std::make_unique<character>(name);
      who->SetRace(*gConfigData->RaceByName("Human"));
      EXPECT_TRUE(list.AddCharacter(std::move(who)));
    }
    // The campaign is moved into the window, which from here on owns it; Heroes reads it back
    // through the window.
    return Open(0, std::move(campaign));
  }

  // Reads list 0 of the campaign the window edits, so checks see whatever the page changed rather
  // than the list as it was built.
  RGCharList& Heroes() { return *window->EditedCampaign()->CharacterLists.At(0); }

  // Clicking the tree item is what brings the page up; EXPECT rather than ASSERT is used because a
  // helper returning a reference cannot use ASSERT.
  RGCharListEdit& ListPage() {
    EXPECT_TRUE(Click("Heroes"));
    auto* page = dynamic_cast<RGCharListEdit*>(window->PageHost()->Page("CharListEdit"));
    EXPECT_NE(page, nullptr);
    return *page;
  }

  // The test's own form of "$p\\Characters\\<name>.xml"; RemoveAsksWhetherTheFileGoesToo compares
  // this path with the one the message box shows.
  fs::path CharacterFile(const std::string& name) { return TempPath("Characters") / (name + ".xml"); }

  // ASSERT in a void helper ends only the helper, so a failed read still lets the calling test run
  // on and fail at its own checks.
  static void LoadShippedRules() {
    const auto path = fs::path(VELLUMAR_SOURCE_DATA) / "default.vmc";
    ASSERT_TRUE(gConfigData->ReadTextConfig(path.string(), true));
  }
};

TEST_F(CharacterListPagesTest, TheGridShowsTheCharactersAndDropsThoseWhoseFilesAreGone) {
  OpenWithList({"Ann", "Bob", "Cid"});
  // Bob's file is removed before the page is first shown, so the page's filling of the grid is
  // what finds it missing.
  fs::remove(CharacterFile("Bob"));
  RGCharListEdit& page = ListPage();
  ASSERT_TRUE(page.isVisible());
  EXPECT_EQ(page.NameEdit()->GetText(), QStringLiteral("Heroes"));
  auto* list = page.Grid()->List();
  ASSERT_EQ(list->RowCount(), 2);
  EXPECT_EQ(list->GetCellText(0, 0), "Ann");
  EXPECT_EQ(list->GetCellText(1, 0), "Cid");
  EXPECT_EQ(Heroes().Count(), 2);  // the list itself lost the entry
}

TEST_F(CharacterListPagesTest, RemoveAsksWhetherTheFileGoesToo) {
  OpenWithList({"Ann", "Bob", "Cid"});
  RGCharListEdit& page = ListPage();
  // An empty selection must return before any question: the recorded MessageBox calls stay empty.
  page.CmRemove();  // nothing selected: nothing asked
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());

  // Each case is answer scripted, entries left afterwards, and whether the removed character's
  // file still exists; each pass removes row 0, so the counts fall 3, 2, 1, 0 except that Cancel
  // removes nothing.
  const struct {
    int answer;
    int entries;
    bool fileKept;
  } cases[] = {{platform::IDCANCEL, 3, true}, {platform::IDNO, 2, true}, {0, 1, true}, {platform::IDYES, 0, false}};
  for (const auto& c : cases) {
    // The name is taken before removal, because after it row 0 holds the next character.
    const std::string name = page.Grid()->List()->GetCellText(0, 0);
    page.Grid()->List()->SelectRow(0);
    // 0: no answer scripted, the box's default (Enter) answers.
    ui.answers.clear();
    // With no answer scripted, the box's default button answers; the flags check below makes that
    // No, so the case with 0 behaves as IDNO: entry gone, file kept.
    if (c.answer != 0) ui.answers = {c.answer};
    page.CmRemove();
    // back() is the question this pass asked; earlier passes left their own calls in the record.
    const auto asked = ui.CallsOf("MessageBox").back();
    EXPECT_EQ(asked.text, "Delete the character file of \"" + name + "\" as well?\r\n\r\n" +
                              CharacterFile(name).string());
    EXPECT_EQ(asked.caption, "File Delete");
    // Enter keeps the file.
    EXPECT_EQ(asked.flags & (platform::MB_DEFBUTTON2 | platform::MB_DEFBUTTON3), platform::MB_DEFBUTTON2);
    EXPECT_EQ(Heroes().Count(), c.entries);
    EXPECT_EQ(fs::exists(CharacterFile(name)), c.fileKept) << c.answer;
  }
}

TEST_F(CharacterListPagesTest, TypingRenamesTheListAndItsItemAtEveryKeystroke) {
  OpenWithList();
  RGCharListEdit& page = ListPage();
  QLineEdit* field = page.NameEdit()->Field();
  field->setFocus();
  field->selectAll();
  // Typing over the selected text replaces the name one key at a time; only then do the list and
  // its tree item both read "Villains".
  QTest::keyClicks(field, QStringLiteral("Villains"));
  EXPECT_EQ(Heroes().name, "Villains");
  EXPECT_NE(Item("Villains"), nullptr);
}

TEST_F(CharacterListPagesTest, SetPathAndFile) {
  OpenWithList();
  RGCharListEdit& page = ListPage();
  // No file answer is scripted, so the folder dialog cancels and the folder keeps its value.
  page.CmSetPath();  // Cancel
  EXPECT_EQ(Heroes().folder, "$p\\Characters");
  const std::string elsewhere = TempPath("Party").string();
  ui.fileAnswers = {elsewhere};
  page.CmSetPath();
  EXPECT_EQ(Heroes().folder, elsewhere);

  // A character file from anywhere joins the list where it lies, read only:
  // the file keeps its bytes and its time.
  character dana("Dana");
  ASSERT_EQ(RGXMLCharacter(TempPath("dana.xml").string()).Write(&dana), 0);
  // A hand-written comment is appended to the bytes and the time is moved a day back, so that any
  // rewrite by CmFile would show as a change in either one.
  const std::string bytes = ReadBytes(TempPath("dana.xml")) + "<!-- kept by hand -->\n";
  std::ofstream(TempPath("dana.xml"), std::ios::binary | std::ios::trunc) << bytes;
  const auto written = fs::last_write_time(TempPath("dana.xml")) - std::chrono::hours(24);
  fs::last_write_time(TempPath("dana.xml"), written);
  ui.fileAnswers = {TempPath("dana.xml").string()};
  page.CmFile();
  EXPECT_EQ(ReadBytes(TempPath("dana.xml")), bytes);
  EXPECT_EQ(fs::last_write_time(TempPath("dana.xml")), written);
  ASSERT_EQ(Heroes().Count(), 1);
  EXPECT_EQ(Heroes().entries[0].name, "Dana");
  EXPECT_EQ(page.Grid()->List()->GetCellText(0, 0), "Dana");
  // A file that does not exist adds no entry; the count stays at one.
  ui.fileAnswers = {TempPath("nothing.xml").string()};
  page.CmFile();
  EXPECT_EQ(Heroes().Count(), 1);
}

// The folder line stops short of the Set Path button: with the button out of the
// way, the strip from its left edge to the page's right edge looks the same
// whether the folder is empty or very long.
TEST_F(CharacterListPagesTest, ALongFolderIsShortenedBeforeTheSetPathButton) {
  OpenWithList();
  RGCharListEdit& page = ListPage();
  page.resize(600, 300);
  QWidget* setPath = nullptr;
  for (QWidget* child : page.findChildren<QWidget*>())
    if (controls::ControlIdOf(child) == RGCharListEdit::kSetPathId) setPath = child;
  ASSERT_NE(setPath, nullptr);
  // With the button hidden, the strip shows only what would be drawn under it, which is where a
  // too-long folder would spill.
  setPath->hide();
  // The strip starts at the button's left edge, 30 pixels down, and reaches the page's right edge
  // and the button's bottom.
  const QRect strip(setPath->x(), 30, page.width() - setPath->x(), setPath->y() + setPath->height() - 30);
  Heroes().folder.clear();
  const QImage empty = page.grab(strip).toImage();
  std::string longFolder = "/srv";
  // Twenty "/campaign-archive-N" parts make a folder far wider than the 600-pixel page.
  for (int i = 0; i < 20; ++i) longFolder += "/campaign-archive-" + std::to_string(i);
  Heroes().folder = longFolder;
  const QImage shown = page.grab(strip).toImage();
  // Equal pictures mean no part of the long folder is drawn at or right of the button's place.
  EXPECT_EQ(shown, empty);
  // The folder itself is drawn: the part left of the button changes.
  const QRect before(100, 30, setPath->x() - 100, 20);
  Heroes().folder.clear();
  const QImage blank = page.grab(before).toImage();
  Heroes().folder = longFolder;
  EXPECT_NE(page.grab(before).toImage(), blank);
}

// A picture of the page for a person to look at, kept in the folder
// VELLUMAR_KEEP_SCREENSHOT names (under xvfb-run with QT_QPA_PLATFORM=xcb).
TEST_F(CharacterListPagesTest, ThePageIsDrawn) {
  const char* folder = std::getenv("VELLUMAR_KEEP_SCREENSHOT");
  // Without the variable the test is skipped, so ordinary runs write no picture.
  if (!folder) GTEST_SKIP() << "no screenshot folder asked for";
  OpenWithList({"Ann", "Bram"});
  std::string longFolder = "/srv";
  for (int i = 0; i < 20; ++i) longFolder += "/campaign-archive-" + std::to_string(i);
  Heroes().folder = longFolder;
  ListPage();
  QCoreApplication::processEvents();
  EXPECT_TRUE(window->window()->grab().toImage().save(QString::fromStdString((fs::path(folder) / "character-list-page.png").string())));
}

// After a character is saved anywhere the grid shows what the files now hold;
// no file of the list is written, renamed or removed, least of all a file the
// user chose that is named otherwise than its character.
TEST_F(CharacterListPagesTest, ASavedCharacterIsShownByItsNewNameAndEveryFileStaysAsItWas) {
  OpenWithList({"Ann", "Bea"});
  RGCharListEdit& page = ListPage();
  character dwarf("Thragol Ironmantle");
  // The file's name differs from its character's name, so any renaming to match the character
  // would show in the snapshot.
  const fs::path own = TempPath("Dwarf30.XML");
  ASSERT_EQ(RGXMLCharacter(own.string()).Write(&dwarf), 0);
  ui.fileAnswers = {own.string()};
  page.CmFile();
  ASSERT_EQ(Heroes().Count(), 3);
  // Ann is renamed Bea and saved in her own window.
  character ann("x");
  // The test expects 1 from LoadListCharacter once the file is read.
  ASSERT_EQ(LoadListCharacter(Heroes().entries[0].path, &ann), 1);
  ann.Name = "Bea";
  // Ann's file is rewritten with the name Bea, so two list entries now name the same character.
  ASSERT_EQ(RGXMLCharacter(CharacterFile("Ann").string()).Write(&ann), 0);

  // Every file in the campaign folder and the characters folder is read in full before and after
  // the message; equal maps prove no file was written, renamed, removed or added.
  std::map<fs::path, std::string> before;
  for (const fs::path& folder : {Folder(), TempPath("Characters")})
    for (const auto& file : fs::directory_iterator(folder))
      if (file.is_regular_file()) before[file.path()] = ReadBytes(file.path());
  EXPECT_EQ(platform::qt::SendMessage(window.get(), RGM_CHARACTERSAVED), 1);
  std::map<fs::path, std::string> after;
  for (const fs::path& folder : {Folder(), TempPath("Characters")})
    for (const auto& file : fs::directory_iterator(folder))
      if (file.is_regular_file()) after[file.path()] = ReadBytes(file.path());
  EXPECT_EQ(after, before);

  EXPECT_EQ(Heroes().entries[0].name, "Bea");
  // The entry takes the new name but keeps its old path; the original Bea's entry is untouched.
  EXPECT_EQ(Heroes().entries[0].path, "$p\\Characters\\Ann.xml");
  EXPECT_EQ(Heroes().entries[1].path, "$p\\Characters\\Bea.xml");
  EXPECT_EQ(Heroes().entries[2].name, "Thragol Ironmantle");
  // The user's own file keeps its full path, not one under "$p\\Characters".
  EXPECT_EQ(Heroes().entries[2].path, own.string());
  ASSERT_EQ(page.Grid()->List()->RowCount(), 3);
  EXPECT_EQ(page.Grid()->List()->GetCellText(0, 0), "Bea");
}

TEST_F(CharacterListPagesTest, GenerateRunsTheGeneratorOfTheChosenCategory) {
  LoadShippedRules();
  // A category with no generator in it, so the second question offers nothing.
  gConfigData->ListGenCategories.Add("Unused");
  OpenWithList();
  RGCharListEdit& page = ListPage();
  // The -1 answer cancels the empty table question, and nothing is added.
  ui.pickAnswers = {gConfigData->ListGenCategories.IndexOf("Unused"), -1};
  page.CmGenerate();
  ASSERT_EQ(ui.CallsOf("InputBox").size(), 2u);
  EXPECT_TRUE(ui.CallsOf("InputBox")[1].items.empty());
  EXPECT_EQ(Heroes().Count(), 0);

  ui.pickAnswers = {gConfigData->ListGenCategories.IndexOf("Parties"), 0};
  page.CmGenerate();
  // Calls 2 and 3, since the first attempt recorded calls 0 and 1.
  EXPECT_EQ(ui.CallsOf("InputBox")[2].caption, "List Generation Categories");
  EXPECT_EQ(ui.CallsOf("InputBox")[3].caption, "List Generation Table");
  EXPECT_EQ(ui.CallsOf("InputBox")[3].items, std::vector<std::string>{"Village Party"});
  // Picking table 0, "Village Party", adds six characters to the list and six rows to the grid.
  ASSERT_EQ(Heroes().Count(), 6);
  ASSERT_EQ(page.Grid()->List()->RowCount(), 6);
  EXPECT_EQ(page.Grid()->List()->GetCellText(0, 1), "1");
  EXPECT_FALSE(page.Grid()->List()->GetCellText(0, 3).empty());
}

TEST_F(CharacterListPagesTest, NewAddsALevelOneHumanOfTheFirstClass) {
  LoadShippedRules();
  OpenWithList();
  RGCharListEdit& page = ListPage();
  page.CmNew();
  ASSERT_EQ(Heroes().Count(), 1);
  EXPECT_EQ(Heroes().entries[0].name, "New Character");
  // The new character gets a file under the list's folder at once.
  EXPECT_TRUE(fs::exists(CharacterFile("New Character")));
  EXPECT_EQ(page.Grid()->List()->GetCellText(0, 2), "Human");
  EXPECT_EQ(page.Grid()->List()->GetCellText(0, 1), "1");
}

// Okay with the first race, class and profession each list offers, or Cancel,
// once the wizard shows.
void AnswerCharacterWizardOnce(bool okay) {
  // A zero-time single shot runs only once the event loop turns, which is inside the wizard's own
  // loop; so this must be called before CmWizard, and it answers just one wizard.
  QTimer::singleShot(0, [okay] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* wizard = dynamic_cast<RGCharacterWizard*>(w);
      if (!wizard || !wizard->isVisible()) continue;
      if (!okay) {
        wizard->CancelButton()->Click();
        return;
      }
      for (QListWidget* list : {wizard->RaceList(), wizard->ClassList(), wizard->ProfessionList()}) {
        list->setCurrentRow(0);
        // Setting the row current is not enough; the item is also selected so the wizard takes it.
        list->item(0)->setSelected(true);
      }
      wizard->OkayButton()->Click();
      return;
    }
    // Reached when no visible wizard is among the top-level widgets: the test fails instead of
    // hanging.
    ADD_FAILURE() << "no character wizard shown";
  });
}

TEST_F(CharacterListPagesTest, WizardAddsTheCharacterItBuildsAndNothingOnCancel) {
  LoadShippedRules();
  OpenWithList();
  RGCharListEdit& page = ListPage();
  ASSERT_TRUE(page.WizardButton()->isEnabled());
  AnswerCharacterWizardOnce(false);
  page.CmWizard();
  EXPECT_EQ(Heroes().Count(), 0);

  AnswerCharacterWizardOnce(true);
  page.CmWizard();
  ASSERT_EQ(Heroes().Count(), 1);
  // The file is named after the character the wizard built, whatever name that is.
  EXPECT_TRUE(fs::exists(CharacterFile(Heroes().entries[0].name)));
  ASSERT_EQ(page.Grid()->List()->RowCount(), 1);
  EXPECT_EQ(page.Grid()->List()->GetCellText(0, 1), "1");
  EXPECT_EQ(page.Grid()->List()->GetCellText(0, 2), gConfigData->RaceAt(0)->Name);
}

TEST_F(CharacterListPagesTest, DeletingTheListAsksFirst) {
  OpenWithList({"Ann"});
  ListPage();
  RGTreeItem* item = Item("Heroes");
  // The parent is kept before deletion, since afterwards item no longer exists; selection is
  // expected to move to it.
  RGTreeItem* lists = item->Parent();
  // No keeps the list, Yes deletes it: the count goes 1, then 0.
  ui.answers = {platform::IDNO};
  window->Editor().Commands.deleteCharacterList(item);
  EXPECT_EQ(window->EditedCampaign()->CharacterLists.Count(), 1);
  ui.answers = {platform::IDYES};
  window->Editor().Commands.deleteCharacterList(item);
  EXPECT_EQ(window->EditedCampaign()->CharacterLists.Count(), 0);
  EXPECT_EQ(Item("Heroes"), nullptr);
  EXPECT_EQ(Tree().Selected(), lists);
  EXPECT_EQ(ui.CallsOf("MessageBox")[0].caption, "Delete character list?");
}

class ListGenPageTest : public CampaignWindowTest {
 protected:
  // Adds "Patrol" in "Guards" to the global generators and rebuilds the categories before opening,
  // so the tree built by Open shows it.
  RGListGenEdit& Page() {
    RGListGen gen;
    gen.name = "Patrol";
    gen.category = "Guards";
    gConfigData->ListGens.Add(gen);
    gConfigData->RebuildListGenCategories(true);
    Open(kCharacterConfigurationMode);
    EXPECT_TRUE(Click("Patrol"));
    auto* page = dynamic_cast<RGListGenEdit*>(window->PageHost()->Page("ListGenEdit"));
    EXPECT_NE(page, nullptr);
    return *page;
  }
  // Reads generator 0 of the global list, where Page's "Patrol" is expected to be.
  RGListGen& Patrol() { return *gConfigData->ListGens.At(0); }
};

TEST_F(ListGenPageTest, RowsAreAddedWithTheirDefaultsAndEditedByTheCommitRules) {
  RGListGenEdit& page = Page();
  // Only opening the page: the config must not count as changed until the grid edits it.
  EXPECT_FALSE(gConfigData->Changed);  // showing a generator changes nothing
  RGListGenGrid& grid = *page.Grid();
  EXPECT_EQ(grid.List()->RowCount(), 0);
  ChooseGridCommand(grid, RGListGenGrid::kAddCommand);
  ChooseGridCommand(grid, RGListGenGrid::kAddCommand);
  EXPECT_TRUE(gConfigData->Changed);
  ASSERT_EQ(grid.List()->RowCount(), 2);
  std::vector<std::string> row;
  // Nine columns; the new row starts with the defaults listed below.
  for (int c = 0; c < 9; ++c) row.push_back(grid.List()->GetCellText(0, c));
  EXPECT_EQ(row, (std::vector<std::string>{"Commoner", "Human", "Professional Commoner", "1", "50", "100", "0", "0",
                                           "1"}));

  const struct {
    int column;
    const char* text;
    const char* shown;
  } cases[] = {{1, "", "Random"}, {0, "", "None"}, {2, "", "None"}, {2, "Town Guard", "Town Guard"},
               {4, "-5", "0"},    {3, "0", "0"},   {3, "", "1"},    {5, "0", "0"},
               {7, "12x", "12x"}};
  for (const auto& c : cases) {
    CommitGridCell(grid, 1, c.column, c.text);
    EXPECT_EQ(grid.List()->GetCellText(1, c.column), c.shown) << c.column << " " << c.text;
  }
  // Row 1's fields after all cases: "12x" stays shown as typed while diceSides reads 12.
  const RGListGenItem& edited = Patrol().rows[1];
  EXPECT_EQ(edited.race, "Random");
  EXPECT_EQ(edited.className, "None");
  EXPECT_EQ(edited.profession, "Town Guard");
  EXPECT_EQ(edited.sex, 0);
  EXPECT_EQ(edited.level, 1);
  EXPECT_EQ(edited.chance, 0);
  EXPECT_EQ(edited.diceSides, 12);
  EXPECT_TRUE(gConfigData->Changed);

  // Reset so that only the removal below can set Changed again.
  gConfigData->Changed = false;
  ChooseGridCommand(grid, RGListGenGrid::kRemoveCommand);  // nothing selected
  EXPECT_EQ(Patrol().rows.size(), 2u);
  grid.List()->SelectRow(0);
  ChooseGridCommand(grid, RGListGenGrid::kRemoveCommand);
  ASSERT_EQ(Patrol().rows.size(), 1u);
  // Row 0 was removed, so the row left is the edited one.
  EXPECT_EQ(Patrol().rows[0].race, "Random");
  EXPECT_TRUE(gConfigData->Changed);
}

TEST_F(ListGenPageTest, TypingRenamesTheGeneratorAtEveryKeystroke) {
  RGListGenEdit& page = Page();
  QLineEdit* field = page.NameEdit()->Field();
  field->setFocus();
  field->selectAll();
  // Each key renames the generator and its tree item, and marks the config changed.
  QTest::keyClicks(field, QStringLiteral("Watch"));
  EXPECT_EQ(Patrol().name, "Watch");
  EXPECT_NE(Item("Watch"), nullptr);
  EXPECT_TRUE(gConfigData->Changed);
}

}  // namespace
