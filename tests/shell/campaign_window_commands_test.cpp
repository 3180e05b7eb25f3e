// The campaign and configuration editor windows as the running program opens
// them: from the menu in each mode, over the shipped rules, and a campaign made
// in the window that is saved, closed and opened again from the recent files.
#include <QMdiSubWindow>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "campaign/campaign.h"
#include "campaign/node_kinds.h"
#include "campaign/tree_menus.h"
#include "campaign/ui/campaign_window.h"
#include "campaign/ui/page_host.h"
#include "campaign/ui/population_edit.h"
#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "campaign/ui/weather_edit.h"
#include "campaign/ui/tree_window.h"
#include "platform/folders.h"
#include "platform/qt/command_actions.h"
#include "platform/qt/command_router.h"
#include "platform/random.h"
#include "resources/command_ids.h"
#include "rules/config_data.h"
#include "shell/main_frame.h"
#include "shell/mdi_client.h"
#include "shell/recent_files.h"
#include "tests/support_ui/shell_fixture.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_globals.h"

using namespace resources;
namespace fs = std::filesystem;

namespace {

class CampaignWindowCommandsTest : public ShellTest {
 protected:
  static std::vector<std::string> TopLabels(RGEditorTree& tree) {
    std::vector<std::string> labels;
    for (RGTreeItem* item = tree.Root()->FirstChild(); item; item = item->NextSibling())
      labels.push_back(item->Label());
    return labels;
  }

  // The labels of every item of the kind below the root item of that label.
  static std::multiset<std::string> LabelsOfKind(RGEditorTree& tree, const std::string& root, int kind) {
    std::multiset<std::string> labels;
    std::vector<RGTreeItem*> open;
    for (RGTreeItem* item = tree.Root()->FirstChild(); item; item = item->NextSibling())
      if (item->Label() == root) open.push_back(item);
    while (!open.empty()) {
      RGTreeItem* item = open.back();
      open.pop_back();
      for (RGTreeItem* child = item->FirstChild(); child; child = child->NextSibling()) {
        if (RGEditorTree::GetNodeKind(child) == kind) labels.insert(child->Label());
        open.push_back(child);
      }
    }
    return labels;
  }

  static RGTreeItem* Find(RGEditorTree& tree, const std::string& label) {
    RGTreeItem* found = nullptr;
    return tree.SearchSubtree(tree.Root(), found, &label, nullptr) ? found : nullptr;
  }

  static std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

}  // namespace

TEST_F(CampaignWindowCommandsTest, EachMenuCommandOpensItsModeWithItsRootsAndCaption) {
  Start(true);
  gConfigData->AlphabeticalSort = 0;
  const std::vector<std::string> last{"Tips, Hints and FAQs", "Credits"};
  struct Case {
    int command;
    int mode;
    std::string caption;
    std::vector<std::string> roots;
  };
  const Case cases[] = {
      {CM_NEWCAMPAIGN, 0, "New Campaign", {"Campaign", "Demographics", "Communities"}},
      {CM_EDITCHARACTERCONFIG,
       1,
       "Character Configuration",
       {"Languages", "Languages - Exclusive", "Damage Categories", "Custom Points", "Custom Point Methods", "Skills",
        "Feats", "List Generation", "Gear", "General Affects", "Standard Features", "Classes", "Races", "Professions",
        "Domains", "Deities", "Custom Statblocks"}},
      // The creatures item names the database's current creature.
      {CM_EDITCREATURES,
       2,
       "Creature Information",
       {"Encounter Tables", "Creature: Aboleth", "Creature Types", "Creature Notes"}},
      {CM_EDITTABLES, 3, "Table Configuration", {"Game Tables", "Game Charts"}},
      {CM_EDITTREASURE, 4, "Treasure Configuration", {"Magical Item Tables", "Currency", "Materials"}},
      {CM_EDITSPELLS, 5, "Spell Configuration", {"Spell Charts", "Spell Descriptions"}},
      {CM_EDITNOTESRULES, 6, "Notes and Rules Editing", {"Game Rules", "Hazards and Obstacles"}},
  };
  for (const Case& c : cases) {
    // An earlier change of the configuration is still asked about later.
    gConfigData->Changed = true;
    Run(c.command);
    TCampaignMDIChild* window = ActiveEditor();
    ASSERT_NE(window, nullptr) << c.caption;
    EXPECT_EQ(window->Mode(), c.mode);
    EXPECT_EQ(window->windowTitle().toStdString(), c.caption);
    std::vector<std::string> roots = c.roots;
    roots.insert(roots.end(), last.begin(), last.end());
    EXPECT_EQ(TopLabels(window->Editor().Tree.Tree), roots) << c.caption;
    EXPECT_TRUE(gConfigData->Changed) << c.caption;
    // Whole on the screen of the client.
    const QRect frame = app->Client()->activeSubWindow()->geometry();
    EXPECT_TRUE(app->Client()->viewport()->rect().contains(frame)) << c.caption;
    gConfigData->Changed = false;
    app->Client()->activeSubWindow()->close();
    EXPECT_EQ(ActiveEditor(), nullptr);
  }
}

TEST_F(CampaignWindowCommandsTest, TheShippedRulesShowEveryRecordInTheirEditors) {
  Start(true);
  Run(CM_EDITCHARACTERCONFIG);
  TCampaignMDIChild* window = ActiveEditor();
  ASSERT_NE(window, nullptr);
  RGEditorTree& tree = window->Editor().Tree.Tree;
  const TConfigData& config = *gConfigData;
  ASSERT_GT(config.Classes.size(), 10u);

  std::multiset<std::string> classes, races, feats, objects;
  for (const auto& c : config.Classes) classes.insert(c.Name);
  for (const auto& r : config.Races) races.insert(r.Name);
  for (const auto& f : config.Feats.Items) feats.insert(f.Name);
  for (const auto& o : config.Objects) objects.insert(o.Name);
  EXPECT_EQ(LabelsOfKind(tree, "Classes", NK_CLASS), classes);
  EXPECT_EQ(LabelsOfKind(tree, "Races", NK_RACE), races);
  EXPECT_EQ(LabelsOfKind(tree, "Feats", NK_FEAT), feats);
  EXPECT_EQ(LabelsOfKind(tree, "Gear", NK_OBJECT), objects);
  EXPECT_EQ(LabelsOfKind(tree, "Skills", NK_SKILL).size(), config.Skills.size());

  app->Client()->activeSubWindow()->close();
  Run(CM_EDITTREASURE);
  window = ActiveEditor();
  ASSERT_NE(window, nullptr);
  std::multiset<std::string> tables;
  for (const auto& table : config.MagicTables.Tables)
    if (!table.name.empty()) tables.insert(table.name);
  ASSERT_FALSE(tables.empty());
  EXPECT_EQ(LabelsOfKind(window->Editor().Tree.Tree, "Magical Item Tables", NK_MAGIC_ITEM_TABLE), tables);
}

TEST_F(CampaignWindowCommandsTest, ACampaignMadeInTheWindowComesBackFromTheRecentFilesUnchanged) {
  Start(true);
  ASSERT_NE(CreatureDatabase, nullptr);
  // The shipped encounter tables come in as the program's message about them says.
  ui.answers = {platform::IDYES};  // Yes: the tables go straight into the loaded rules
  ui.fileAnswers = {(platform::ProgramFolder() / "EncounterTables.VMC").string()};
  Run(CM_IMPORTCONFIG);
  ASSERT_FALSE(gConfigData->EncounterTables.empty());
  ui.Reset();
  Run(CM_NEWCAMPAIGN);
  TCampaignMDIChild* window = ActiveEditor();
  ASSERT_NE(window, nullptr);
  RGCampaignEditor& editor = window->Editor();
  RGEditorTree& tree = editor.Tree.Tree;
  // The command on the item of the label (empty: the item selected now).
  auto command = [&](const std::string& label, int id) {
    RGTreeItem* item = label.empty() ? tree.Selected() : Find(tree, label);
    ASSERT_NE(item, nullptr) << label;
    tree.Select(item);
    platform::qt::RouteCommand(window->Tree(), id);
  };
  for (int i = 0; i < 3; ++i) command("Locales", CM_TREEADDITEM);
  command("Dungeons", CM_TREENEWDUNGEON);
  command("New Dungeon", CM_TREEADDITEM);  // "Generate this dungeon randomly"
  command("Notes", CM_TREEADDITEM);
  command("New Note", CM_TREEDELETEITEM);  // "Add new Note" under the note
  ASSERT_EQ(tree.Selected()->Parent()->Label(), "New Note");
  command("", CM_TREEDELETEITEM);
  ASSERT_EQ(tree.Selected()->Parent()->Parent()->Label(), "New Note");
  const std::string third = tree.Selected()->Label();
  Campaign& made = *window->EditedCampaign();
  ASSERT_EQ(made.EncounterGroups.Count(), 3);
  ASSERT_EQ(made.Dungeons.Count(), 1);
  ASSERT_GT(made.Dungeons.items[0].GetRoomCount(), 0);
  ASSERT_EQ(made.Notes.Notes.size(), 1u);
  ASSERT_EQ(made.Notes.Notes[0].GetChildCount(), 1);
  ASSERT_EQ(made.Notes.Notes[0].GetChild(0)->GetChildCount(), 1);
  EXPECT_TRUE(editor.IsCampaignChanged());

  fs::create_directories(TempPath("Campaigns"));
  const std::string path = TempPath("Campaigns/Keep.XML").string();
  ui.fileAnswers = {path};
  // Every write rolls the monsters' hit points afresh: both writes roll the same.
  platform::SeedRandom(7);
  Run(CM_FILESAVE);
  ASSERT_TRUE(fs::exists(path));
  EXPECT_FALSE(editor.IsCampaignChanged());
  EXPECT_EQ(app->RecentFiles().Entries().front(), path);
  const std::string saved = ReadFile(path);

  ui.Reset();
  app->Client()->activeSubWindow()->close();
  EXPECT_TRUE(ui.CallsOf("MessageBox").empty());
  ASSERT_EQ(ActiveEditor(), nullptr);

  Run(CM_RECENTFILE);
  window = ActiveEditor();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle().toStdString(), "New Campaign - Keep.XML");
  EXPECT_EQ(window->EditedCampaign()->FileName, path);
  ASSERT_NE(Find(window->Editor().Tree.Tree, third), nullptr);
  // Written again, the campaign that came back is the same file.
  platform::SeedRandom(7);
  ASSERT_TRUE(window->EditedCampaign()->WriteXmlFile(TempPath("Again.XML")));
  EXPECT_EQ(ReadFile(TempPath("Again.XML")), saved);
}

// A campaign opened is titled by its name and its file, however it was opened:
// named on the command line (which opens it as if dropped on the window), from
// the recent files or through File > Open. Two campaigns of the default name
// are told apart.
TEST_F(CampaignWindowCommandsTest, ACampaignOpenedIsTitledByItsFileHoweverItWasOpened) {
  Start(true);
  fs::create_directories(TempPath("Campaigns"));
  const std::string barrowmoor = TempPath("Campaigns/Barrowmoor.XML").string();
  const std::string saltmarsh = TempPath("Campaigns/Saltmarsh.XML").string();
  for (const std::string& path : {barrowmoor, saltmarsh}) ASSERT_TRUE(Campaign(0).WriteXmlFile(path));
  app->AddRecentFile(saltmarsh);
  struct Case {
    const char* how;
    std::function<void()> open;
    std::string file;
    const char* title;
  };
  const Case cases[] = {
      {"on the command line", [&] { app->EvDropFiles({barrowmoor}); }, barrowmoor, "New Campaign - Barrowmoor.XML"},
      {"from the recent files", [&] { Run(CM_RECENTFILE); }, saltmarsh, "New Campaign - Saltmarsh.XML"},
      {"through File > Open",
       [&] {
         ui.fileAnswers = {barrowmoor};
         Run(CM_FILEOPEN);
       },
       barrowmoor, "New Campaign - Barrowmoor.XML"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    c.open();
    TCampaignMDIChild* window = ActiveEditor();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle().toStdString(), c.title);
    EXPECT_EQ(window->Editor().FileName, c.file);
    app->Client()->activeSubWindow()->close();
    ASSERT_EQ(ActiveEditor(), nullptr);
  }
}

// Saving a campaign asks about the configuration only when rules were edited,
// and names what was edited: rolling groups, a dungeon and the weather, or a
// community (which the campaign's file keeps), asks nothing. After No the rules
// stay marked changed, for Config > Save and the way out.
TEST_F(CampaignWindowCommandsTest, ACampaignSaveAsksAboutTheRulesOnlyWhenTheyWereEditedAndNamesWhat) {
  Start(true);
  fs::create_directories(TempPath("Campaigns"));
  TCampaignMDIChild* window = nullptr;
  // The command on the item of the label.
  auto command = [&](const std::string& label, int id) {
    RGEditorTree& tree = window->Editor().Tree.Tree;
    RGTreeItem* item = Find(tree, label);
    ASSERT_NE(item, nullptr) << label;
    tree.Select(item);
    platform::qt::RouteCommand(window->Tree(), id);
  };
  struct Case {
    const char* name;
    std::function<void()> edit;
    const char* question;  // the configuration question; empty for none
  } const cases[] = {
      {"an encounter group added and rolled",
       [&] {
         command("Locales", CM_TREEADDITEM);
         command("New Encounter Group", CM_TREEADDITEM);
       },
       ""},
      {"a dungeon generated",
       [&] {
         command("Dungeons", CM_TREENEWDUNGEON);
         command("New Dungeon", CM_TREEADDITEM);
       },
       ""},
      {"a community added and renamed",
       [&] {
         command("Communities", CM_TREEADDITEM);
         window->Editor().Tree.Tree.Select(Find(window->Editor().Tree.Tree, "New Community"));
         auto* page = dynamic_cast<RGPopulationEdit*>(window->PageHost()->Page("PopulationEdit"));
         ASSERT_NE(page, nullptr);
         // Typed into the name field, which tells its page so.
         page->NameEdit()->SetText(QStringLiteral("Hommlet"), false);
         platform::qt::SendMessage(page, controls::RGM_EDITCHANGED, RGPopulationEdit::kNameId, 1 << 16);
         ASSERT_GE(window->Editor().EditedCampaign->Communities.FindByName("Hommlet"), 0);
       },
       ""},
      {"the weather generated",
       [&] {
         window->Editor().Tree.Tree.Select(Find(window->Editor().Tree.Tree, "Weather"));
         auto* page = dynamic_cast<RGWeatherEdit*>(window->PageHost()->Page("WeatherEdit"));
         ASSERT_NE(page, nullptr);
         // Temperate, Summer, Middle, not a desert, not a sea coast, 7 days; not opened.
         ui.choiceAnswers = {12, 13, 12};
         ui.answers = {platform::IDNO, platform::IDNO, platform::IDNO};
         ui.pickAnswers = {6};
         page->CmGenerate();
       },
       ""},
      {"a demographics table added", [&] { command("Demographics", CM_TREEADDITEM); },
       "Your configuration (Demographics) has changed.\r\nDo you wish to save the configuration file?"},
  };
  int saved = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.Reset();
    Run(CM_NEWCAMPAIGN);
    window = ActiveEditor();
    ASSERT_NE(window, nullptr);
    c.edit();
    ui.Reset();
    const std::string path = TempPath("Campaigns/Saga" + std::to_string(++saved) + ".XML").string();
    ui.fileAnswers = {path};
    ui.answers = {platform::IDNO};
    Run(CM_FILESAVE);
    EXPECT_FALSE(window->Editor().IsCampaignChanged());
    const auto boxes = ui.CallsOf("MessageBox");
    ASSERT_EQ(boxes.size(), std::string_view(c.question).empty() ? 0u : 1u);
    if (!boxes.empty()) {
      EXPECT_EQ(boxes[0].text, c.question);
    }
    // No keeps the edit marked: Config > Save still offers to save it.
    app->MainWindow()->Actions().RefreshAll();
    EXPECT_EQ(gConfigData->Changed, !boxes.empty());
    EXPECT_EQ(ActionOf(CM_SAVECONFIG)->isEnabled(), !boxes.empty());
    gConfigData->Changed = false;
    app->Client()->activeSubWindow()->close();
    ASSERT_EQ(ActiveEditor(), nullptr);
  }
  // The community renamed was saved with its campaign.
  EXPECT_NE(ReadFile(TempPath("Campaigns/Saga3.XML")).find("Community_Hommlet.xml"), std::string::npos);
  EXPECT_NE(ReadFile(TempPath("Campaigns/Community_Hommlet.xml")).find("Hommlet"), std::string::npos);
}

// The communities are the campaign's: a campaign open through Load 3.5 Rules
// (the same rules read again) keeps its community, and its next save names the
// community's file.
TEST_F(CampaignWindowCommandsTest, AnOpenCampaignKeepsItsCommunitiesThroughARulesSwitch) {
  Start(true);
  fs::create_directories(TempPath("Campaigns"));
  Run(CM_NEWCAMPAIGN);
  TCampaignMDIChild* window = ActiveEditor();
  ASSERT_NE(window, nullptr);
  RGEditorTree& tree = window->Editor().Tree.Tree;
  tree.Select(Find(tree, "Communities"));
  platform::qt::RouteCommand(window->Tree(), CM_TREEADDITEM);
  tree.Select(Find(tree, "New Community"));
  auto* page = dynamic_cast<RGPopulationEdit*>(window->PageHost()->Page("PopulationEdit"));
  ASSERT_NE(page, nullptr);
  page->NameEdit()->SetText(QStringLiteral("Hommlet"), false);
  platform::qt::SendMessage(page, controls::RGM_EDITCHANGED, RGPopulationEdit::kNameId, 1 << 16);
  ASSERT_GE(window->Editor().EditedCampaign->Communities.FindByName("Hommlet"), 0);

  ui.Reset();
  Run(CM_RULES35);
  EXPECT_GE(window->Editor().EditedCampaign->Communities.FindByName("Hommlet"), 0);
  const std::string path = TempPath("Campaigns/Kept.XML").string();
  ui.fileAnswers = {path};
  ui.answers = {platform::IDNO};
  app->Client()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window->parentWidget()));
  Run(CM_FILESAVE);
  EXPECT_NE(ReadFile(path).find("Community_Hommlet.xml"), std::string::npos);
}

// Two campaigns, each with communities of its own, through Load 3.5 Rules and
// a copy, as the user makes them: each file names its own communities and no
// other's (a community of the same name as another campaign's gets a file of
// its own), an edit saved in the copy leaves the original's community as it
// was, and the rules saved as the user's own name none of them.
TEST_F(CampaignWindowCommandsTest, EachCampaignSavesOnlyItsOwnCommunitiesThroughARulesLoadAndACopy) {
  Start(true);
  fs::create_directories(TempPath("Campaigns"));
  const auto newCampaign = [&](std::initializer_list<std::pair<const char*, int>> communities) {
    Run(CM_NEWCAMPAIGN);
    TCampaignMDIChild* window = ActiveEditor();
    EXPECT_NE(window, nullptr);
    RGEditorTree& tree = window->Editor().Tree.Tree;
    for (const auto& [name, wealth] : communities) {
      tree.Select(Find(tree, "Communities"));
      platform::qt::RouteCommand(window->Tree(), CM_TREEADDITEM);
      tree.Select(Find(tree, "New Community"));
      auto* page = dynamic_cast<RGPopulationEdit*>(window->PageHost()->Page("PopulationEdit"));
      EXPECT_NE(page, nullptr);
      if (!page) break;
      page->NameEdit()->SetText(QString::fromUtf8(name), false);
      platform::qt::SendMessage(page, controls::RGM_EDITCHANGED, RGPopulationEdit::kNameId, 1 << 16);
      page->Community()->WealthLimit = wealth;
    }
    return window;
  };
  const auto save = [&](TCampaignMDIChild* window, int command, const std::string& file) {
    app->Client()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window->parentWidget()));
    ui.Reset();
    ui.fileAnswers = {TempPath("Campaigns/" + file).string()};
    ui.answers = {platform::IDNO};
    Run(command);
  };
  // The value of the first attribute of that name in the text.
  const auto attribute = [](const std::string& text, const std::string& name, std::size_t from = 0) {
    const std::size_t at = text.find(name + "=\"", from);
    if (at == std::string::npos) return std::string();
    const std::size_t start = at + name.size() + 2;
    return text.substr(start, text.find('"', start) - start);
  };
  // The community files the saved file links to, in its order.
  const auto linked = [&](const std::string& file) {
    std::vector<std::string> hrefs;
    const std::string text = ReadFile(TempPath("Campaigns/" + file));
    for (std::size_t at = text.find("href=\""); at != std::string::npos; at = text.find("href=\"", at + 1))
      hrefs.push_back(attribute(text, "href", at));
    return hrefs;
  };
  const auto links = [&](const std::string& file) {
    const std::vector<std::string> hrefs = linked(file);
    return std::set<std::string>(hrefs.begin(), hrefs.end());
  };
  // "name wealth" of each community the saved file names, read from the community files beside it.
  const auto named = [&](const std::string& file) {
    std::vector<std::string> communities;
    for (const std::string& href : linked(file)) {
      const std::string community = ReadFile(TempPath("Campaigns/" + href));
      communities.push_back(attribute(community, "Name") + " " + attribute(community, "Wealth-Limit"));
    }
    return communities;
  };
  using Names = std::vector<std::string>;
  const Names north{"Port Town 100", "Oak Ford 40"}, south{"Oak Ford 7"};

  TCampaignMDIChild* first = newCampaign({{"Port Town", 100}, {"Oak Ford", 40}});
  save(first, CM_FILESAVE, "North.XML");
  TCampaignMDIChild* second = newCampaign({{"Oak Ford", 7}});
  save(second, CM_FILESAVE, "South.XML");
  EXPECT_EQ(named("North.XML"), north);
  EXPECT_EQ(named("South.XML"), south);

  ui.Reset();
  Run(CM_RULES35);
  save(first, CM_FILESAVE, "North.XML");
  save(second, CM_FILESAVE, "South.XML");
  EXPECT_EQ(named("North.XML"), north);
  EXPECT_EQ(named("South.XML"), south);
  EXPECT_EQ(links("North.XML"), (std::set<std::string>{"Community_Oak_Ford.xml", "Community_Port_Town.xml"}));
  EXPECT_EQ(links("South.XML"), std::set<std::string>{"Community_Oak_Ford_2.xml"});

  // The copy, edited and saved, has files of its own; the original keeps its.
  save(first, CM_FILESAVEAS, "North Copy.XML");
  RGEditorTree& copyTree = first->Editor().Tree.Tree;
  copyTree.Select(Find(copyTree, "Port Town"));
  auto* page = dynamic_cast<RGPopulationEdit*>(first->PageHost()->Page("PopulationEdit"));
  ASSERT_NE(page, nullptr);
  page->Community()->WealthLimit = 999;
  save(first, CM_FILESAVE, "North Copy.XML");
  EXPECT_EQ(named("North.XML"), north);
  EXPECT_EQ(named("North Copy.XML"), (Names{"Port Town 999", "Oak Ford 40"}));
  const std::set<std::string> original = links("North.XML"), copy = links("North Copy.XML");
  EXPECT_EQ(copy.size(), 2u);
  for (const std::string& link : copy) EXPECT_EQ(original.count(link), 0u) << link;

  ui.Reset();
  ui.fileAnswers = {TempPath("Mine.xml").string()};
  Run(CM_SAVECONFIGAS);
  ASSERT_TRUE(fs::is_regular_file(TempPath("Mine.xml")));
  EXPECT_EQ(ReadFile(TempPath("Mine.xml")).find("Community_"), std::string::npos);
}

// Exit with two changed campaigns: each question names its campaign, and
// Cancel in the first stops the exit there, with nothing more asked or said.
TEST_F(CampaignWindowCommandsTest, AnEditInOneWindowLeavesTheUserInIt) {
  // Every other editor window shows its records again after an add; none of
  // them may take the focus, and with it the front, from the window in use.
  Start();
  app->MainWindow()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(app->MainWindow()));
  Run(CM_EDITCREATURES);
  TCampaignMDIChild* creatures = ActiveEditor();
  ASSERT_NE(creatures, nullptr);
  creatures->Editor().Tree.Tree.Select(Find(creatures->Editor().Tree.Tree, "Creature: Aboleth"));
  Run(CM_NEWCAMPAIGN);
  TCampaignMDIChild* campaign = ActiveEditor();
  ASSERT_NE(campaign, nullptr);
  ASSERT_NE(campaign, creatures);
  RGEditorTree& tree = campaign->Editor().Tree.Tree;
  tree.Select(Find(tree, "Dungeons"));
  platform::qt::RouteCommand(campaign->Tree(), 880);  // "Add a new dungeon"
  tree.Select(Find(tree, "New Dungeon"));
  ui.Reset();
  ui.answers = {platform::IDYES};
  platform::qt::RouteCommand(campaign->Tree(), 254);  // "Generate this dungeon randomly"
  EXPECT_EQ(ActiveEditor(), campaign);
  EXPECT_TRUE(campaign->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(CampaignWindowCommandsTest, CancelAtExitStopsAtTheFirstCampaignAsked) {
  Start();
  std::vector<std::string> names;
  for (const char* name : {"North March", "South March"}) {
    Run(CM_NEWCAMPAIGN);
    TCampaignMDIChild* window = ActiveEditor();
    ASSERT_NE(window, nullptr);
    window->Editor().EditedCampaign->Name = name;
    window->Editor().CampaignChanged = true;
    names.push_back(name);
  }
  gConfigData->Changed = false;
  const auto asked = [this] {
    std::vector<std::string> campaigns;
    for (const auto& box : ui.CallsOf("MessageBox")) {
      EXPECT_EQ(box.caption, "Campaign has changed.") << box.text;
      for (const char* name : {"North March", "South March"})
        if (box.text.find(std::string("\"").append(name).append("\"")) != std::string::npos) campaigns.push_back(name);
    }
    return campaigns;
  };
  ui.Reset();
  ui.answers = {platform::IDCANCEL};
  Run(CM_EXIT);
  EXPECT_EQ(asked().size(), 1u);
  EXPECT_EQ(ui.CallsOf("MessageBox").size(), 1u);
  EXPECT_TRUE(app->MainWindow()->isVisible());
  EXPECT_EQ(app->Client()->subWindowList().size(), 2);

  ui.Reset();
  ui.answers = {platform::IDNO, platform::IDNO};
  Run(CM_EXIT);
  std::vector<std::string> both = asked();
  std::sort(both.begin(), both.end());
  EXPECT_EQ(both, names);
  EXPECT_FALSE(app->MainWindow()->isVisible());
}
