/*
 * Runs the main window around the MDI client, which becomes its central widget. Menus and tool bar
 * share the QActions of actions_, so a command that appears in both has one enabled state, and
 * bmpMenu_ gives those actions their pictures and tip texts. SetMenu must run before
 * SetRecentFiles and before the window list, because both find their menu through actions already
 * placed in the bar. Closing asks the client unless approval came first, and dropped files go to
 * the application.
 */
#include "shell/main_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMdiSubWindow>
#include <QPointer>
#include <algorithm>

#include "platform/qt/command_actions.h"
#include "platform/qt/command_router.h"
#include "platform/qt/menu_builder.h"
#include "resources/command_ids.h"
#include "resources/menu_resource.h"
#include "shell/mdi_client.h"
#include "shell/program_icons.h"
#include "shell/recent_files.h"
#include "shell/vellumar_app.h"
#include "shell/window_messages.h"

using namespace platform::qt;

namespace {

// Tips of the buttons that no menu item names.
std::string OwnTip(int id) {
  switch (id) {
    case resources::CM_FILEPRINTPREVIEW: return "Print Preview";
    case resources::CM_CONTEXTHELP: return "Context Help";
    default: return {};
  }
}

// Tool tips show text literally, so each doubled ampersand is cut to one while single ones stay.
// The search restarts one past the erased position, so "a&&&&b" becomes "a&&b": two visible
// ampersands, as the menu would show them.
QString ToolTipText(std::string text) {
  // "&&" in a menu text is one ampersand on the screen.
  for (auto at = text.find("&&"); at != std::string::npos; at = text.find("&&", at + 1)) text.erase(at, 1);
  return QString::fromStdString(text);
}

}  // namespace

TBmpMenuDecoratedMDIFrame::TBmpMenuDecoratedMDIFrame(const QString& title, RGMDIClient* client)
    : client_(client), actions_(new CommandActions(this)), bmpMenu_(std::make_unique<TBmpMenu>()) {
  setObjectName(QStringLiteral("MainFrame"));
  setWindowTitle(title);
  bmpMenu_->AddNoImageId(resources::CM_FILESAVEAS);
  bmpMenu_->AddNoImageId(resources::CM_RECENTFILE);
  setWindowIcon(ProgramIcon(IDI_CHARACTER, {64}));
  setCentralWidget(client_);
  setAcceptDrops(true);
  auto* status = statusBar();
  status->setSizeGripEnabled(true);
  // Character requests sent to the frame go on to the client, which passes them to the active
  // child; that answer becomes the frame's answer.
  Responses().OnMessage(RGM_CHARACTERREQUEST, [this](WPARAM w, LPARAM l) {
    return SendMessage(client_, RGM_CHARACTERREQUEST, w, l);
  });
  // The tool bar follows the focus and the active child.
  connect(qApp, &QApplication::focusChanged, actions_, [this] { actions_->RefreshAll(); });
  connect(client_, &QMdiArea::subWindowActivated, actions_, [this] { actions_->RefreshAll(); });
}

TBmpMenuDecoratedMDIFrame::~TBmpMenuDecoratedMDIFrame() {
  // Closing children moves the focus; the half-destroyed frame must not route enablers then.
  disconnect(qApp, nullptr, actions_, nullptr);
  disconnect(client_, nullptr, actions_, nullptr);
}

void TBmpMenuDecoratedMDIFrame::SetMenu() {
  // Clearing the bar takes the old menus away, so the remembered window entries are forgotten too;
  // ListWindows must not remove or delete entries of menus that are gone.
  menuBar()->clear();
  windowEntries_.clear();
  BuildMenuBar(*menuBar(), resources::MainMenu(), resources::MainAccelerators(), *actions_);
  if (bmpMenu_) bmpMenu_->SetupMenu(*menuBar());
  // The Window menu lists the open windows below its own commands.
  QAction* cascade = actions_->Find(resources::CM_CASCADECHILDREN);
  for (QAction* top : menuBar()->actions()) {
    QMenu* menu = top->menu();
    if (menu && cascade && menu->actions().contains(cascade))
      connect(menu, &QMenu::aboutToShow, this, [this, menu] { ListWindows(*menu); });
  }
}

void TBmpMenuDecoratedMDIFrame::SetupToolBar(const std::vector<int>& ids, int contextHelpId) {
  toolBar_ = new QToolBar(QStringLiteral("Toolbar"), this);
  toolBar_->setObjectName(QStringLiteral("Toolbar"));
  toolBar_->setIconSize(QSize(24, 24));
  toolBar_->setMovable(true);
  addToolBar(Qt::TopToolBarArea, toolBar_);
  for (int id : ids) {
    if (id == 0) {
      toolBar_->addSeparator();
      continue;
    }
    QAction* action = actions_->Action(id);
    if (bmpMenu_) action->setIcon(bmpMenu_->Picture(id));
    if (id == contextHelpId) action->setCheckable(true);
    // The tip comes from the menu hints first, then from OwnTip, which is empty for all but two
    // ids. The action's text is filled from the tip only when no menu gave one, so a menu item's
    // own text is never replaced.
    std::string tip = GetHintText(id, 128, 2);
    if (tip.empty()) tip = OwnTip(id);
    if (action->text().isEmpty()) action->setText(QString::fromStdString(tip));
    action->setToolTip(ToolTipText(tip));
    toolBar_->addAction(action);
  }
  actions_->RefreshAll();
}

platform::qt::CommandTarget* TBmpMenuDecoratedMDIFrame::RouteClient() { return client_; }

std::string TBmpMenuDecoratedMDIFrame::GetHintText(int id, std::size_t bufferSize, int hintKind) const {
  return bmpMenu_ ? bmpMenu_->GetHintText(id, bufferSize, hintKind) : std::string();
}

// closing_ is raised before the client is asked, so Closing() is true while the children put their
// questions; an approved exit accepts without asking a second time.
void TBmpMenuDecoratedMDIFrame::closeEvent(QCloseEvent* event) {
  closing_ = true;
  if (closeApproved_ || client_->CanClose()) {
    event->accept();
    return;
  }
  // A refused close leaves the window as it was, menus drawn again.
  closing_ = false;
  event->ignore();
}

// The File menu is the top menu holding the Exit action; when the bar has none, the list is left
// as it is.
void TBmpMenuDecoratedMDIFrame::SetRecentFiles(const std::vector<std::string>& paths) {
  QAction* exitAction = actions_->Find(resources::CM_EXIT);
  QMenu* fileMenu = nullptr;
  for (QAction* top : menuBar()->actions())
    if (top->menu() && exitAction && top->menu()->actions().contains(exitAction)) fileMenu = top->menu();
  if (!fileMenu) return;
  if (!recentSeparator_) {
    recentSeparator_ = new QAction(this);
    recentSeparator_->setSeparator(true);
  }
  // The entries are laid out afresh each time, newest first, with their
  // separator between the last of them and Exit.
  fileMenu->removeAction(recentSeparator_);
  // Every possible entry is taken out first, so a shorter list leaves nothing of an earlier,
  // longer one behind: after three paths, a list of one shows only entry 1.
  for (int i = 0; i < TRecentFiles::kMaxEntries; ++i) fileMenu->removeAction(actions_->Action(resources::CM_RECENTFILE + i));
  const int count = std::min(static_cast<int>(paths.size()), static_cast<int>(TRecentFiles::kMaxEntries));
  for (int i = 0; i < count; ++i) {
    QAction* entry = actions_->Action(resources::CM_RECENTFILE + i);
    // Entry i is numbered i+1 as its key, and its path's ampersands are doubled: "R&D.xml" as the
    // first path reads "&1 R&&D.xml" and shows as "1 R&D.xml" with 1 as its mnemonic.
    entry->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(QString::fromStdString(paths[i]).replace("&", "&&")));
    fileMenu->insertAction(exitAction, entry);
  }
  if (count > 0) fileMenu->insertAction(exitAction, recentSeparator_);
}

// The entries from the last opening are removed and deleted first, so opening the menu again and
// again never adds a second list.
void TBmpMenuDecoratedMDIFrame::ListWindows(QMenu& windowMenu) {
  for (QAction* entry : windowEntries_) {
    windowMenu.removeAction(entry);
    delete entry;
  }
  windowEntries_.clear();
  const QList<QMdiSubWindow*> windows = client_->subWindowList();
  if (windows.isEmpty()) return;
  windowEntries_.push_back(windowMenu.addSeparator());
  int number = 0;
  for (QMdiSubWindow* window : windows) {
    QString title = window->windowTitle();
    auto* entry = windowMenu.addAction(QStringLiteral("&%1 %2").arg(++number).arg(title.replace("&", "&&")));
    // Only the active window carries a check; the others show no box.
    const bool active = window == client_->activeSubWindow();
    entry->setCheckable(active);
    entry->setChecked(active);
    // QPointer turns null when the sub-window is deleted, so an entry for a window closed in the
    // meantime does nothing.
    QPointer<QMdiSubWindow> target(window);
    connect(entry, &QAction::triggered, this, [this, target] {
      if (!target) return;
      if (target->isMinimized()) target->showNormal();
      client_->setActiveSubWindow(target);
    });
    windowEntries_.push_back(entry);
  }
}

void TBmpMenuDecoratedMDIFrame::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TBmpMenuDecoratedMDIFrame::dropEvent(QDropEvent* event) {
  std::vector<std::string> paths;
  // Non-local URLs are left out, and the list goes to the application even when it is empty;
  // without an application the drop is accepted and nothing opens.
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) paths.push_back(url.toLocalFile().toStdString());
  event->acceptProposedAction();
  if (RGVellumar* app = GetVellumarApp()) app->EvDropFiles(paths);
}
