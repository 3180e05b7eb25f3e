// The campaign editor window on its own: pages chosen by the selected item,
// context menus, the tree's images, keys, settings and window messages.
#include <QCoreApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QSplitter>
#include <algorithm>

#include "campaign/ui/campaign_edit.h"
#include "campaign/ui/note_edit.h"
#include "controls/buttons.h"
#include "controls/data_edit.h"
#include "platform/ini.h"
#include "resources/command_ids.h"
#include "shell/intercom_relay.h"
#include "shell/window_messages.h"
#include "tests/campaign_ui/window_fixture.h"

namespace {

// A page for tests: it records its bindings and has a Cancel-role button.
class ProbePage : public controls::RGCampaignControl {
 public:
  explicit ProbePage(QWidget* pane) : controls::RGCampaignControl(pane, 500, "Probe", 0, 0, 550, 300) {
    field = new QLineEdit(this);
    field->setGeometry(10, 10, 100, 20);
    // The field goes in as the first tab stop and the tree after it as the last, so Tab from the
    // tree reaches the field and a second Tab comes back to the tree.
    AddTabStop(field);
    AddTreeTabStop();
    // The button's command id is 2 and its text "&Cancel" gives it Alt+C, so both Escape and Alt+C
    // can press it.
    cancel = new controls::RGButton(this, 2, controls::kEscapeKey, "&Cancel", 10, 40, 80, 24);
    // Counts each press of command 2; the Tab test expects Escape and then Alt+C to bring this to
    // 2.
    Responses().OnCommand(2, [this] { ++cancelled; });
  }
  QLineEdit* field;
  controls::RGButton* cancel;
  // One entry per bind call, in order, so showing the same page for two items leaves two entries.
  std::vector<int> bound;
  int cancelled = 0;
};

TEST_F(CampaignWindowTest, ACampaignWindowShowsTheCampaignsNameAndItsRoots) {
  TCampaignMDIChild& w = Open(0, SmallCampaign());
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Camp"));
  EXPECT_EQ(TopLabels(), (std::vector<std::string>{"Campaign", "Demographics", "Communities", "Tips, Hints and FAQs",
                                                   "Credits"}));
  // The first 34 characters are exactly the first child's line with its newline ("Dungeons |
  // NK_DUNGEONS | 0/0 | -1\n"), so only that line is checked and not the rest of the branch.
  EXPECT_EQ(Tree().Outline(Item("Campaign")).substr(0, 34), "Dungeons | NK_DUNGEONS | 0/0 | -1\n");
  // Opening the window makes exactly one TipNotice call, with that caption and one item.
  const auto notices = ui.CallsOf("TipNotice");
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].caption, "Campaign Information Moved");
  EXPECT_EQ(notices[0].items, std::vector<std::string>{"Campaign Tip"});
  EXPECT_EQ(w.Tree()->toolTip(),
            QStringLiteral("Right-click on an item for more features such as adding/removing items."));
  // With the name emptied, SetCaption falls back to "No Campaign" instead of an empty title.
  w.Editor().EditedCampaign->Name.clear();
  w.SetCaption();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("No Campaign"));
}

TEST_F(CampaignWindowTest, SelectingAnItemShowsItsPageBoundToItsRecord) {
  TCampaignMDIChild& w = Open(0, SmallCampaign());
  RGPageHost& host = *w.PageHost();
  EXPECT_TRUE(host.Pages().empty());  // pages are made when first needed

  ASSERT_TRUE(Click("Campaign"));
  auto* campaignPage = dynamic_cast<RGCampaignEdit*>(host.Page("CampaignEdit"));
  ASSERT_NE(campaignPage, nullptr);
  EXPECT_EQ(w.GetShownPage(), campaignPage);
  EXPECT_EQ(campaignPage->BoundCampaign(), w.EditedCampaign());
  EXPECT_EQ(campaignPage->NameEdit()->GetText(), QStringLiteral("Camp"));
  // Binding a page to its record must not mark the campaign changed.
  EXPECT_FALSE(w.Editor().IsCampaignChanged());

  ASSERT_TRUE(Click("Detail"));
  auto* notePage = dynamic_cast<RGNoteEdit*>(host.Page("NoteEdit"));
  ASSERT_NE(notePage, nullptr);
  EXPECT_EQ(w.GetShownPage(), notePage);
  EXPECT_TRUE(campaignPage->isHidden());
  EXPECT_EQ(notePage->EditedNote(), &w.EditedCampaign()->Notes[2]);
  // The campaign page was hidden, not destroyed, so the host now holds two pages.
  EXPECT_EQ(host.Pages().size(), 2u);

  // A folder hides every page; an id no page is registered for shows the empty pane.
  ASSERT_TRUE(Click("Dungeons"));
  EXPECT_EQ(w.GetShownPage(), nullptr);
  ASSERT_TRUE(Click("Lore"));
  ASSERT_TRUE(Click("Crypt"));
  EXPECT_EQ(w.GetShownPage(), host.Page("DungeonPage"));
  EXPECT_EQ(host.Pages().size(), 3u);
  // A ShowPage selection for an id with no registration returns false and hides the shown page
  // without making a page, so the count stays at 3.
  PageSelection unknown;
  unknown.outcome = PageSelection::ShowPage;
  unknown.page = "NoSuchPage";
  EXPECT_FALSE(host.Select(unknown));
  EXPECT_EQ(w.GetShownPage(), nullptr);
  EXPECT_EQ(host.Pages().size(), 3u);
  // The page fills the pane.
  ASSERT_TRUE(Click("Rumours"));
  EXPECT_EQ(notePage->geometry(), QRect(QPoint(0, 0), host.size()));
}

TEST_F(CampaignWindowTest, ACategoryLabelLeavesNoPageOnScreen) {
  TCampaignMDIChild& w = Open(0, SmallCampaign());
  ASSERT_TRUE(Click("Rumours"));
  ASSERT_NE(w.GetShownPage(), nullptr);
  // A label that groups items and stands for no record of its own.
  Tree().InsertTreeNode(Item("Notes"), nullptr, NK_NONE, "Local", 25, 25, -1);
  ASSERT_TRUE(Click("Local"));
  EXPECT_EQ(w.GetShownPage(), nullptr);
  // Pages made earlier stay in the host but are all hidden.
  for (QWidget* page : w.PageHost()->Pages()) EXPECT_TRUE(page->isHidden());
}

TEST_F(CampaignWindowTest, ANewPageIsOneRegistration) {
  TCampaignMDIChild& w = Open(0, SmallCampaign());
  ProbePage* made = nullptr;
  // Registering under "DungeonPage" takes over that id for this window. The factory hands the new
  // page back through made, and the binder records args.Number(0) for each item shown.
  w.PageHost()->Register<ProbePage>(
      "DungeonPage",
      [&made](QWidget* pane) {
        made = new ProbePage(pane);
        return made;
      },
      [](ProbePage& page, const PageArgs& args) { page.bound.push_back(args.Number(0)); });
  ASSERT_TRUE(Click("Crypt"));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(w.GetShownPage(), made);
  EXPECT_EQ(made->bound, std::vector<int>{0});
  // Crypt and Forest share one registration, so the page made for Crypt is reused and rebound, not
  // made again.
  ASSERT_TRUE(Click("Forest"));  // the same page, bound with 1
  EXPECT_EQ(made->bound, (std::vector<int>{0, 1}));
  // Only this test's page was ever made, since Crypt and Forest both use the one instance.
  EXPECT_EQ(w.PageHost()->Pages().size(), 1u);
}

TEST_F(CampaignWindowTest, TabFromTheTreeFocusesTheShownPageAndEscapeItsCancelButton) {
  TCampaignMDIChild& w = Open(0, SmallCampaign());
  ProbePage* probe = nullptr;
  w.PageHost()->Register<ProbePage>(
      "DungeonPage",
      [&probe](QWidget* pane) {
        probe = new ProbePage(pane);
        return probe;
      },
      nullptr);
  ASSERT_TRUE(Click("Crypt"));
  w.Tree()->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), w.Tree());
  Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), probe->field);
  Key(Qt::Key_Tab);  // the page's last stop is the tree
  EXPECT_EQ(QApplication::focusWidget(), w.Tree());
  // Focus is on the tree, yet Escape reaches the shown page's Cancel-role button.
  Key(Qt::Key_Escape);
  EXPECT_EQ(probe->cancelled, 1);
  Key(Qt::Key_C, Qt::AltModifier);
  EXPECT_EQ(probe->cancelled, 2);
  // With no page shown Escape stays with the tree.
  ASSERT_TRUE(Click("Dungeons"));
  w.Tree()->setFocus();
  // A folder shows no page, so nothing takes the Escape and the count stays at 2.
  Key(Qt::Key_Escape);
  EXPECT_EQ(probe->cancelled, 2);
}

TEST_F(CampaignWindowTest, RightClickMenusFollowTheItemsKind) {
  // The profession goes into the shared configuration before the mode 1 window is opened, so its
  // tree lists Smith under Professions.
  gConfigData->Professions.Add([] {
    Profession smith;
    smith.SetName("Smith");
    return smith;
  }());
  TCampaignMDIChild& w = Open(1);
  ASSERT_TRUE(Click("Professions"));
  ASSERT_TRUE(Click("Smith", Qt::RightButton));
  EXPECT_TRUE(w.Tree()->PopupMenu().isVisible());
  // Each entry reads as the action's id and then its text; the profession menu has no separators.
  EXPECT_EQ(MenuEntries(), (std::vector<std::string>{"254 Delete selected profession", "255 Copy selected profession",
                                                     "2009 About"}));
  w.Tree()->PopupMenu().hide();
  // The menu opens with its right edge at the cursor.
  const QRect rect = w.Tree()->ItemRect(Item("Smith"));
  // The expected x is the item's centre in global coordinates, where the right click landed, so
  // the menu's left edge sits its own width to the left of the cursor.
  EXPECT_EQ(w.Tree()->PopupMenu().pos().x() + w.Tree()->PopupMenu().sizeHint().width(),
            w.Tree()->viewport()->mapToGlobal(rect.center()).x());
}

TEST_F(CampaignWindowTest, AProfessionsMenuAfterARoomsMenuKeepsNoSeparator) {
  TCampaignMDIChild& w = Open(0, SmallCampaign());
  ASSERT_TRUE(Click("Gate", Qt::RightButton));
  // In these entries "-" stands for a separator.
  EXPECT_EQ(MenuEntries(), (std::vector<std::string>{"254 Re-Generate this Room", "255 Remove this Room", "-",
                                                     "27711 View Export...", "-",
                                                     "27605 Send this room to the map program", "-", "2009 About"}));
  w.Tree()->PopupMenu().hide();
  ASSERT_TRUE(Click("Notes", Qt::RightButton));
  // The room menu's separators are gone: the notes menu is built fresh.
  EXPECT_EQ(MenuEntries(), (std::vector<std::string>{"254 Add Notes", "27602 Paste a copied note"}));
  w.Tree()->PopupMenu().hide();
  // A right click on empty space opens no menu.
  const int before = static_cast<int>(MenuEntries().size());
  // The point is near the bottom of the viewport, below the last row, so EvContextMenu returns
  // false and the menu keeps its entries.
  EXPECT_FALSE(w.Tree()->EvContextMenu(QPoint(5, w.Tree()->viewport()->height() - 2)));
  EXPECT_EQ(static_cast<int>(MenuEntries().size()), before);
}

TEST_F(CampaignWindowTest, MenuCommandsReachTheTreeCommands) {
  TCampaignMDIChild& w = Open(0, SmallCampaign());
  ASSERT_TRUE(Click("Lore", Qt::RightButton));
  QAction* add = nullptr;
  // The add action is found by its data id, 255, not by its text.
  for (QAction* action : w.Tree()->PopupMenu().actions())
    if (action->data().toInt() == 255) add = action;
  ASSERT_NE(add, nullptr);
  add->trigger();  // "Add new Note": a sub-note of Lore, selected
  w.Tree()->PopupMenu().hide();
  ASSERT_NE(Tree().Selected(), nullptr);
  EXPECT_EQ(Tree().Selected()->Parent(), Item("Lore"));
  EXPECT_TRUE(w.Editor().IsCampaignChanged());
  // The view shows the new item selected.
  EXPECT_EQ(w.Tree()->currentIndex(), w.Tree()->Model().IndexOf(Tree().Selected()));
}

TEST_F(CampaignWindowTest, ExpandingDungeonsSwapsItsFolderImage) {
  TCampaignMDIChild& w = Open(0, SmallCampaign());
  RGTreeItem* dungeons = Item("Dungeons");
  const QModelIndex index = w.Tree()->Model().IndexOf(dungeons);
  w.Tree()->expand(index.parent());
  w.Tree()->expand(index);
  // Opening the branch sets both the image and the selected image to 1; closing it sets the image
  // back to 0.
  EXPECT_EQ(dungeons->Image(), 1);
  EXPECT_EQ(dungeons->SelectedImage(), 1);
  w.Tree()->collapse(index);
  EXPECT_EQ(dungeons->Image(), 0);
  // The tree's own expansion shows in the view.
  Tree().Expand(dungeons, true);
  EXPECT_TRUE(w.Tree()->isExpanded(index));
  EXPECT_EQ(dungeons->Image(), 1);
}

TEST_F(CampaignWindowTest, OpeningABranchWidensTheTreeUntilItsLabelsShowButNeverNarrowsIt) {
  auto campaign = SmallCampaign();
  campaign->Dungeons.items[0].rooms[1].name = "The Long Hall of the Forgotten Kings";
  TCampaignMDIChild& w = Open(0, std::move(campaign));
  const int before = w.Splitter()->sizes()[0];
  RGTreeItem* crypt = Item("Crypt");
  const QModelIndex index = w.Tree()->Model().IndexOf(crypt);
  // Campaign, then Dungeons, then Crypt are opened in turn, so the rooms, the long name among
  // them, become visible.
  w.Tree()->expand(index.parent().parent());
  w.Tree()->expand(index.parent());
  w.Tree()->expand(index);
  // The splitter is only resized once the posted events run.
  QCoreApplication::processEvents();
  const int widened = w.Splitter()->sizes()[0];
  EXPECT_GT(widened, before);
  // The new width is the width the shown labels need, up to two fifths of the window: in a window
  // 760 wide the cap is 760 * 2 / 5 = 304.
  EXPECT_EQ(widened, std::min(w.Tree()->ShownItemsWidth(), w.width() * 2 / 5));
  // Closed again, the branch leaves the tree as wide as it became.
  w.Tree()->collapse(index);
  QCoreApplication::processEvents();
  // Closing the branch makes the labels narrower, but the splitter keeps the width it reached.
  EXPECT_EQ(w.Splitter()->sizes()[0], widened);
}

// Opens every branch below the index one after another, as "expand all" or a
// branch rebuilt and opened again does, before the events run.
void ExpandEveryBranchBelow(QTreeView& view, const QModelIndex& parent) {
  // Depth first: each branch is opened before its children, and items without children are
  // skipped. No events run between the calls.
  const QAbstractItemModel& model = *view.model();
  for (int row = 0; row < model.rowCount(parent); ++row) {
    const QModelIndex index = model.index(row, 0, parent);
    if (!model.hasChildren(index)) continue;
    view.expand(index);
    ExpandEveryBranchBelow(view, index);
  }
}

TEST_F(CampaignWindowTest, ABurstOfExpansionsWidensTheTreeUntilTheWidestLabelShows) {
  auto campaign = SmallCampaign();
  campaign->Dungeons.items[0].rooms[0].name = "Hall of the Forgotten Kings";
  RGAdventureEncounters marches = ForestWithWolves();
  marches.Name = "Marches";
  marches.Encounters[0].Name = "Wolves of the Northern Marches";
  campaign->EncounterGroups.Add(std::move(marches));
  TCampaignMDIChild& w = Open(0, std::move(campaign));
  // At 1000 wide the tree may grow to 400.
  w.resize(1000, 480);
  // A first burst that shows no long label, then one that opens every branch.
  w.Tree()->expand(w.Tree()->Model().IndexOf(Item("Campaign")));
  QCoreApplication::processEvents();
  // This width, taken after the first burst's events ran, is the baseline for the second burst.
  const int before = w.Splitter()->sizes()[0];
  ExpandEveryBranchBelow(*w.Tree(), {});
  QCoreApplication::processEvents();
  EXPECT_GT(w.Splitter()->sizes()[0], before);
  for (const char* label : {"Hall of the Forgotten Kings", "Wolves of the Northern Marches", "Creature Treasure"}) {
    const QModelIndex index = w.Tree()->Model().IndexOf(Item(label));
    ASSERT_TRUE(index.isValid()) << label;
    const QRect shown = w.Tree()->visualRect(index);
    // The label fits when its left edge plus its size hint width lies inside the viewport.
    EXPECT_LE(shown.left() + w.Tree()->sizeHintForIndex(index).width(), w.Tree()->viewport()->width()) << label;
  }
}

TEST_F(CampaignWindowTest, WindowMessagesReachTheEditor) {
  TCampaignMDIChild& w = Open(0, SmallCampaign());
  Campaign& campaign = *w.EditedCampaign();
  // The record's address travels as the LPARAM. The call returns 1 and selects Crypt in both the
  // editor tree and the view.
  EXPECT_EQ(platform::qt::SendMessage(&w, RGM_SELECTNODE, 0,
                                      reinterpret_cast<platform::qt::LPARAM>(&campaign.Dungeons.items[0])),
            1);
  EXPECT_EQ(Tree().Selected(), Item("Crypt"));
  EXPECT_EQ(w.Tree()->currentIndex(), w.Tree()->Model().IndexOf(Item("Crypt")));

  // The request names its item by a path split on "~". Handling it returns 0 and selects Wolves.
  RGIntercomMsg request{2, "Camp~Forest~Wolves~"};
  EXPECT_EQ(platform::qt::SendMessage(&w, WM_INTERCOM_MSG, 0, reinterpret_cast<platform::qt::LPARAM>(&request)), 0);
  EXPECT_EQ(Tree().Selected(), Item("Wolves"));

  campaign.Dungeons.items[0].SetMapName("Tomb");
  // Crypt's record was renamed to "Tomb" behind the tree's back; the refresh message rebuilds the
  // branch, so an item labelled Tomb appears.
  EXPECT_EQ(platform::qt::SendMessage(&w, RGM_REFRESHDUNGEONS), 0);
  EXPECT_NE(Item("Tomb"), nullptr);
  EXPECT_EQ(platform::qt::SendMessage(&w, RGM_CHARACTERSAVED), 1);  // no page keeps character lists yet
  EXPECT_EQ(platform::qt::SendMessage(&w, RGM_REFRESH), 0);
}

TEST_F(CampaignWindowTest, ConfigurationWindowsDisableExportAndToggleHelp) {
  TCampaignMDIChild& w = Open(4);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Treasure Configuration"));
  // Mode 4 is a configuration window, so the export command is reported disabled.
  EXPECT_FALSE(platform::qt::RouteEnabler(&w, resources::CM_CREATEEXPORT).enabled);
  // The context-help command both sets help mode and makes its enabler report checked.
  EXPECT_TRUE(platform::qt::RouteCommand(&w, resources::CM_CONTEXTHELP));
  EXPECT_TRUE(w.HelpMode());
  EXPECT_TRUE(platform::qt::RouteEnabler(&w, resources::CM_CONTEXTHELP).checked);
  QTest::mouseClick(w.Tree()->viewport(), Qt::RightButton);  // a right click leaves help mode
  EXPECT_FALSE(w.HelpMode());
}

TEST_F(CampaignWindowTest, WindowSizeAndStateComeFromTheSettingsFile) {
  const auto ini = platform::VellumarIniFile();
  platform::WriteProfileString(ini, "Campaign Window", "Width", "640");
  // "word" is not a number, so the height falls back to 480, while the width and state are read as
  // written.
  platform::WriteProfileString(ini, "Campaign Window", "Height", "word");
  platform::WriteProfileString(ini, "Campaign Window", "State", "2");
  {
    // The scope ends before the reads below, so destroying the window writes its placement back
    // first; the bad height is replaced by "480".
    TCampaignMDIChild w(nullptr, 3, "New Campaign", nullptr);
    EXPECT_EQ(w.Placement(), (platform::WindowPlacement{640, 480, 2}));
  }
  EXPECT_EQ(platform::GetProfileString(ini, "Campaign Window", "Width", ""), "640");
  EXPECT_EQ(platform::GetProfileString(ini, "Campaign Window", "Height", ""), "480");
  EXPECT_EQ(platform::GetProfileString(ini, "Campaign Window", "State", ""), "2");
}

}  // namespace
