#include "campaign/ui/campaign_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QSplitter>
#include <QTimer>
#include <algorithm>

#include "campaign/tree_menus.h"

#include "campaign/ui/page_host.h"
#include "campaign/ui/selected_item_label.h"
#include "campaign/ui/tree_item_model.h"
#include "campaign/ui/tree_window.h"
#include "controls/control_messages.h"
#include "controls/buttons.h"
#include "creatures/ui/creature_page_support.h"
#include "resources/command_ids.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"
#include "shell/doc_manager.h"
#include "shell/help_links.h"
#include "shell/intercom_relay.h"
#include "shell/vellumar_app.h"
#include "shell/window_messages.h"
#include "xmldata/transform_xml_file.h"

namespace {

constexpr const char* kSettingsSection = "Campaign Window";
constexpr int kDefaultWidth = 760;
constexpr int kDefaultHeight = 480;
// The tree starts this many pixels left of the window's middle.
constexpr int kSplitterShift = 200;
constexpr int kLeastTreeWidth = 150;

// Every editor window open: they show records of the same rules.
std::vector<TCampaignMDIChild*>& OpenEditors() {
  static std::vector<TCampaignMDIChild*> editors;
  return editors;
}

}  // namespace

TCampaignMDIChild* CampaignWindowOf(QWidget* widget) {
  for (; widget; widget = widget->parentWidget())
    if (auto* window = dynamic_cast<TCampaignMDIChild*>(widget)) return window;
  return nullptr;
}

TCampaignMDIChild::TCampaignMDIChild(QWidget* parent, int mode, const std::string& title,
                                     std::unique_ptr<Campaign> campaign)
    : QWidget(parent), editor_(std::make_unique<RGCampaignEditor>(mode, gConfigData, std::move(campaign))) {
  setObjectName(QStringLiteral("TCampaignMDIChild"));
  OpenEditors().push_back(this);
  setWindowTitle(QString::fromStdString(title));
  setAttribute(Qt::WA_DeleteOnClose, false);
  // The pane and the tree are this window's before the splitter takes them, so
  // every page finds this window as its owner.
  pageHost_ = new RGPageHost(this);
  pageHost_->setGeometry(160, 0, 550, 300);
  tree_ = new RGTreeWindow(this, *editor_, this);
  tree_->setToolTip(QStringLiteral("Right-click on an item for more features such as adding/removing items."));
  splitter_ = new QSplitter(Qt::Horizontal, this);
  splitter_->setObjectName(QStringLiteral("CampaignSplitter"));
  splitter_->setChildrenCollapsible(false);
  splitter_->addWidget(tree_);
  splitter_->addWidget(pageHost_);
  splitter_->setStretchFactor(1, 1);
  // Opened branches widen the tree until their labels show whole, up to the
  // start's limit; the tree never narrows by itself, so a user's drag stays.
  // A burst of expansions (expand all, a rebuilt branch opened again) is
  // measured once, after it: each measure reads up to a thousand labels.
  connect(tree_, &QTreeView::expanded, this, [this] {
    if (!setUpDone_ || widenQueued_) return;
    widenQueued_ = true;
    QTimer::singleShot(0, this, [this] {
      widenQueued_ = false;
      WidenTreeToShownItems();
    });
  });
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(splitter_);
  pageHost_->installEventFilter(this);
  pageHost_->onPageMade = [this](controls::RGCampaignControl& page) { tabHandler_.Add(&page); };
  RegisterAllPages(*pageHost_);

  placement_ = platform::LoadWindowPlacement(kSettingsSection, {kDefaultWidth, kDefaultHeight, 1});
  resize(placement_.width, placement_.height);
  FillHooks();
  RegisterResponses();
  controls::InstallKeyPreProcessing();
  // Another file opened, a merge or a delete takes the creature away with no
  // page asking; the branch is built again once that is done, unless a page
  // moving to another creature has built it meanwhile.
  if (mode == RGCampaignEditor::kCreatureMode)
    creatureWatch_ = std::make_unique<CurrentCreatureWatch>([this](const RGCreature&) {
      if (creatureRefillQueued_) return;
      creatureRefillQueued_ = true;
      const int fills = editor_->Tree.creatureBranchFills;
      QMetaObject::invokeMethod(
          this,
          [this, fills] {
            creatureRefillQueued_ = false;
            if (editor_->Tree.creatureBranchFills == fills) editor_->Commands.showCurrentCreature(nullptr);
          },
          Qt::QueuedConnection);
    });
}

TCampaignMDIChild::~TCampaignMDIChild() {
  std::erase(OpenEditors(), this);
  creatureWatch_.reset();
  // The campaign goes with this window: the maps drawn for it let go of it.
  if (RGDocManager* docs = DocManagerOf(); docs && editor_->EditedCampaign)
    docs->ForgetCampaign(*editor_->EditedCampaign);
  platform::SaveWindowPlacement(kSettingsSection, placement_);
  if (helpMode_) LeaveHelpMode();
  pageHost_->removeEventFilter(this);
  pageHost_->HidePages();
  // The pages and the tree go before the campaign and the tree data they show.
  delete splitter_;
  editor_->Tree.onPageSelection = nullptr;
}

void TCampaignMDIChild::FillHooks() {
  RGCampaignEditor& e = *editor_;
  e.Tree.onPageSelection = [this](const PageSelection& selection) { CarryOut(selection); };
  e.Tree.Tree.onSelChanging = [this](RGTreeItem*, RGTreeItem*) {
    if (tree_ && tree_->isVisible()) tree_->setFocus(Qt::OtherFocusReason);
  };
  e.saveConfig = [] {
    RGVellumar* app = GetVellumarApp();
    return app && app->CmSaveConfig();
  };
  e.saveConfigAs = [] {
    RGVellumar* app = GetVellumarApp();
    return app && app->CmSaveConfigAs();
  };
  e.saveCreatures = [] {
    RGVellumar* app = GetVellumarApp();
    return app && app->CmSaveCreatures();
  };
  e.addRecentFile = [](const std::string& path) {
    if (RGVellumar* app = GetVellumarApp()) app->AddRecentFile(path);
  };
  e.statusMessage = [](const std::string& text) {
    if (RGVellumar* app = GetVellumarApp()) app->StatusMessage("%s", text.c_str());
    else platform::Ui().StatusText(text);
  };
  e.transformXml = [](const std::string& xml, const std::string& stylesheet, const std::string& output) {
    RGVellumar* app = GetVellumarApp();
    return app ? app->TransformXml(xml, stylesheet, output) : TransformXmlFile(xml, stylesheet, output);
  };
  e.Commands.showCurrentCreature = [this](RGTreeItem* select) {
    // Another creature, or the same with other attacks: its branch is built again
    // (an item inside the branch goes with it, so the branch's own item is kept).
    RGEditorTree& tree = editor_->Tree.Tree;
    RGTreeItem* creatures = editor_->FindRootOfKind(NK_CREATURES);
    for (RGTreeItem* up = select ? select->Parent() : nullptr; creatures && up; up = up->Parent())
      if (up == creatures) select = creatures;
    if (creatures) editor_->Tree.FillCreature(creatures, select);
    else if (select) tree.Select(select);
    RebindSelectedPage();
  };
  e.Commands.sendToMap = [](int code, const std::string& text) { return RGIntercomMsg{code, text}.Send(); };
  e.Commands.otherEditorsLetGo = [this] {
    for (TCampaignMDIChild* other : OpenEditors())
      if (other != this && other->editor_->ReleaseRules()) releasedEditors_.emplace_back(other);
  };
  e.Commands.otherEditorsShowAgain = [this] {
    const std::vector<QPointer<TCampaignMDIChild>> released = std::move(releasedEditors_);
    releasedEditors_.clear();
    for (const QPointer<TCampaignMDIChild>& other : released)
      if (other) other->editor_->ShowRules();
  };
  e.Commands.openDungeonMap = [this](Dungeon& dungeon) {
    RGDocManager* docs = DocManagerOf();
    return docs && editor_->EditedCampaign &&
           docs->OpenDungeonMap(dungeon, *editor_->EditedCampaign, editor_->Caption()) != nullptr;
  };
  e.campaignWritten = [this](const std::vector<std::filesystem::path>& mapsBefore) {
    if (RGDocManager* docs = DocManagerOf())
      docs->FollowCampaign(*editor_->EditedCampaign, editor_->Caption(), mapsBefore);
    SetCaption();
  };
}

void TCampaignMDIChild::RegisterResponses() {
  using namespace platform::qt;
  auto& r = Responses();
  r.OnCommand(253, [] {});
  r.OnMessage(RGM_REFRESHDUNGEONS, [this](WPARAM, LPARAM) { return LRESULT{editor_->EvRefreshDungeons()}; });
  r.OnMessage(RGM_CHARACTERSAVED, [this](WPARAM w, LPARAM l) { return EvCharacterSaved(w, l); });
  r.OnMessage(RGM_SELECTNODE, [this](WPARAM, LPARAM l) {
    return LRESULT{editor_->EvSelectNode(reinterpret_cast<const void*>(l))};
  });
  r.OnMessage(WM_INTERCOM_MSG, [this](WPARAM, LPARAM l) {
    const auto* message = reinterpret_cast<const RGIntercomMsg*>(l);
    return LRESULT{message ? editor_->EvEncounterSelection(message->value, &message->text) : 0};
  });
  r.OnMessage(RGM_REFRESH, [this](WPARAM, LPARAM) { return EvPagesChanged(); });
  r.OnMessage(RGM_RULESRELEASE, [this](WPARAM, LPARAM) {
    editor_->ReleaseRules();
    return LRESULT{0};
  });
  r.OnMessage(RGM_RULESREPLACED, [this](WPARAM, LPARAM) {
    editor_->ShowRules();
    return LRESULT{0};
  });
  r.OnCommand(resources::CM_FILESAVE, [this] { CmSave(); });
  r.OnCommand(resources::CM_FILESAVEAS, [this] { CmSaveAs(); });
  r.OnCommand(resources::CM_CREATEEXPORT, [this] { CmCreateExport(); });
  r.OnEnable(resources::CM_CREATEEXPORT, [this](CommandEnabler& ce) { ce.Enable(editor_->CeCreateExport()); });
  r.OnCommand(CM_TREENEWDUNGEON, [this] { CmNewDungeon(); });
  r.OnCommand(CM_TREEDELETEDUNGEON, [this] { CmDeleteDungeon(); });
  r.OnCommand(resources::CM_CONTEXTHELP, [this] { CmContextHelp(); });
  r.OnEnable(resources::CM_CONTEXTHELP, [this](CommandEnabler& ce) { ce.SetCheck(helpMode_); });
  // The page shown for the selected item carries out the commands that belong to it.
  r.OnCommand(CM_TREEEXPORTRTF, [this] {
    if (controls::RGCampaignControl* page = GetShownPage()) page->Responses().RunCommand(CM_TREEEXPORTRTF);
  });
  // The tree's item commands reach the tree also when the window gets them first.
  for (int id : {CM_TREEADDITEM, CM_TREEDELETEITEM, CM_TREECOPYITEM, CM_TREECOPYNOTE, CM_TREEPASTENOTE})
    r.OnCommand(id, [this, id] { tree_->Responses().RunCommand(id); });
}

// ---- Set-up, caption and layout ----

void TCampaignMDIChild::SetupWindow() {
  if (setUpDone_) return;
  editor_->SetUp();
  // The roots' labels are never cut at the start; the user drags the splitter for deeper ones.
  const int treeWidth =
      std::min(std::max({kLeastTreeWidth, width() / 2 - kSplitterShift, tree_->ShownItemsWidth()}), width() * 2 / 5);
  splitter_->setSizes({treeWidth, std::max(1, width() - treeWidth)});
  ShowCampaignNotice();
  BuildTabOrder();
  if (QWidget* first = tabHandler_.First()) first->setFocus();
  setUpDone_ = true;
  SetCaption();
}

void TCampaignMDIChild::WidenTreeToShownItems() {
  const QList<int> sizes = splitter_->sizes();
  if (sizes.size() != 2) return;
  const int wanted = std::min(tree_->ShownItemsWidth(), width() * 2 / 5);
  if (wanted <= sizes[0]) return;
  splitter_->setSizes({wanted, std::max(1, sizes[0] + sizes[1] - wanted)});
}

void TCampaignMDIChild::ShowCampaignNotice() {
  platform::Ui().TipNotice(
      "Campaign Tip",
      "Campaign Data is now loading.  Configuration Data, such as Classes, Races, and more can be found by Selecting "
      "Configuration -> and then choosing the appropriate editor.",
      "Campaign Information Moved");
}

void TCampaignMDIChild::PlaceWindow(QMdiSubWindow& frame) const {
  if (!frame.isMaximized()) {
    // The stored size may come from a larger screen: the window stays whole inside the client area.
    QSize size(placement_.width, placement_.height);
    QPoint at = frame.pos();
    if (const QWidget* area = frame.parentWidget()) {
      size = size.boundedTo(area->size()).expandedTo(frame.minimumSizeHint());
      at.setX(std::max(0, std::min(at.x(), area->width() - size.width())));
      at.setY(std::max(0, std::min(at.y(), area->height() - size.height())));
    }
    frame.setGeometry(QRect(at, size));
  }
  if (placement_.state == 2) frame.showMaximized();
  else if (placement_.state == 0) frame.showMinimized();
  const_cast<TCampaignMDIChild*>(this)->TrackPlacement();
}

void TCampaignMDIChild::TrackPlacement() {
  auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
  if (!frame) return;
  placementTracker_.reset();
  placementTracker_ = std::make_unique<controls::MdiFramePlacement>(*frame, placement_);
}

QWidget* TCampaignMDIChild::TreeWindow() { return tree_; }

void TCampaignMDIChild::SetCaption() {
  if (!setUpDone_) return;
  const std::string caption = editor_->Caption();
  setWindowTitle(QString::fromStdString(caption));
  // The campaign's maps name it as its window does.
  if (RGDocManager* docs = DocManagerOf(); docs && editor_->EditedCampaign)
    docs->FollowCampaign(*editor_->EditedCampaign, caption);
}

RGDocManager* TCampaignMDIChild::DocManagerOf() {
  RGVellumar* app = GetVellumarApp();
  return app ? app->DocManager() : nullptr;
}

void TCampaignMDIChild::PageEdited() { editor_->PageEdited(); }

void TCampaignMDIChild::RenameSelectedItem(const std::string& name) {
  RGEditorTree& tree = editor_->Tree.Tree;
  if (tree.Selected()) tree.SetLabel(tree.Selected(), CutToField(name, kTreeLabelWidth));
}

controls::RGCampaignControl* TCampaignMDIChild::GetShownPage() const { return pageHost_->ShownPage(); }

void TCampaignMDIChild::LayoutPages() {
  if (!pageHost_) return;
  pageHost_->MovePages(QRect(QPoint(0, 0), pageHost_->size()));
  update();
}

void TCampaignMDIChild::BuildTabOrder() {
  tabHandler_ = controls::RGTabHandler();
  tabHandler_.Add(tree_);
  for (controls::RGCampaignControl* page : pageHost_->Pages()) tabHandler_.Add(page);
}

bool TCampaignMDIChild::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pageHost_ && event->type() == QEvent::Resize) LayoutPages();
  if (helpMode_) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
      LeaveHelpMode();
      return true;
    }
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      QWidget* under = QApplication::widgetAt(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
      int topic = controls::ControlIdOf(under);
      if (topic == 100 && under) topic = controls::ControlIdOf(under->parentWidget());
      if (topic > 0) {
        ShowHelpTopic(topic);
        LeaveHelpMode();
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

// ---- Pages ----

void TCampaignMDIChild::CarryOut(const PageSelection& selection) {
  // While the tree has the keyboard, a new selection leaves it there: keys typed
  // to move through the tree must never edit the page just shown. Tab or a click
  // takes the user into the page.
  const bool treeKeepsFocus = tree_ && focusWidget() == tree_;
  pageHost_->Select(selection, !treeKeepsFocus);
  if (selection.tabNext)
    if (QWidget* next = tabHandler_.Next(); next && !treeKeepsFocus) next->setFocus(Qt::TabFocusReason);
}

void TCampaignMDIChild::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // The window itself takes no keys (the client gives it the focus when it opens
  // it): the focus goes on to the tree, the first stop of its Tab order.
  if (tree_ && tree_->isVisible()) tree_->setFocus(event->reason());
}

void TCampaignMDIChild::RebindSelectedPage() { editor_->Tree.TvnSelChanged(editor_->Tree.Tree.Selected()); }

platform::qt::LRESULT TCampaignMDIChild::EvPagesChanged() {
  update();
  pageHost_->UpdatePages();
  return 0;
}

platform::qt::LRESULT TCampaignMDIChild::EvCharacterSaved(platform::qt::WPARAM wParam, platform::qt::LPARAM lParam) {
  // The page that keeps character lists answers; without one the message is done.
  for (controls::RGCampaignControl* page : pageHost_->Pages())
    if (page->Responses().HasMessage(RGM_CHARACTERSAVED))
      return page->Responses().RunMessage(RGM_CHARACTERSAVED, wParam, lParam);
  return 1;
}

// ---- Commands ----

bool TCampaignMDIChild::CanClose() { return editor_->CanClose(); }

void TCampaignMDIChild::closeEvent(QCloseEvent* event) {
  if (CanClose()) event->accept();
  else event->ignore();
}

void TCampaignMDIChild::CmSave() {
  editor_->CmSave();
  SetCaption();
}

void TCampaignMDIChild::CmSaveAs() {
  editor_->CmSaveAs();
  SetCaption();
}

void TCampaignMDIChild::CmCreateExport() { editor_->CmCreateExport(); }

void TCampaignMDIChild::CmNewDungeon() { editor_->CmNewDungeon(); }

void TCampaignMDIChild::CmDeleteDungeon() { editor_->CmDeleteDungeon(); }

void TCampaignMDIChild::CmContextHelp() {
  if (helpMode_) {
    LeaveHelpMode();
    return;
  }
  helpMode_ = true;
  controls::SetHelpCursorShown(true);
  setCursor(Qt::WhatsThisCursor);
  qApp->installEventFilter(this);
}

void TCampaignMDIChild::LeaveHelpMode() {
  helpMode_ = false;
  controls::SetHelpCursorShown(false);
  unsetCursor();
  qApp->removeEventFilter(this);
}

bool TCampaignMDIChild::PreProcessKey(QKeyEvent& key, bool dryRun) {
  if (key.key() == Qt::Key_F1 && key.modifiers() == Qt::NoModifier) {
    const int topic = controls::ControlIdOf(QApplication::focusWidget());
    if (topic <= 0) return false;
    if (!dryRun) ShowHelpTopic(topic);
    return true;
  }
  if (controls::IsTabKey(key)) {
    QWidget* focus = QApplication::focusWidget();
    const int i = tabHandler_.IndexOfFocus(focus);
    if (i < 0 && focus != this && focus != tree_) return false;
    if (dryRun) return true;
    QWidget* next = nullptr;
    if (i < 0) {
      next = tabHandler_.First();
    } else {
      tabHandler_.SetCurrent(i);
      next = tabHandler_.Next();
    }
    // With no page shown the search ends on a hidden one: the focus stays, so
    // that what the user types next is not lost in a page nobody sees.
    if (next && next->isVisible() && next->isEnabled()) next->setFocus(Qt::TabFocusReason);
    return true;
  }
  if (controls::IsEscapeKey(key) || controls::IsEnterKey(key) || controls::MnemonicKeyOf(key)) {
    QWidget* page = GetShownPage();
    return page && controls::PressButtonForKey(page, key, dryRun);
  }
  return false;
}
