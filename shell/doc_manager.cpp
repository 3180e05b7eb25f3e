/*
 * Keeps the open map documents, each owned by an entry together with weak pointers to its views
 * and an optional session-bus object. CreateMapDocument and OpenLineListView build views and hand
 * them to AddView, which puts each in a new MDI child window and ties its destruction to ViewGone.
 * When an entry's last view goes, the entry, its document and its bus object go with it.
 * AutomationPath creates the bus object on first request, and the object's release callback closes
 * the document's windows or exits the program. OpenDungeonMap, ForgetCampaign and FollowCampaign
 * keep documents tied to a campaign's dungeon map files.
 */
#include "shell/doc_manager.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <filesystem>

#include "campaign/campaign.h"
#include "dungeons/map_document.h"
#include "dungeons/ui/map_child.h"
#include "dungeons/ui/map_list_view.h"
#include "dungeons/ui/map_view.h"
#include "platform/folders.h"
#include "platform/qt/command_router.h"
#include "platform/ui_services.h"
#include "shell/map_automation_bus.h"
#include "shell/mdi_client.h"
#include "shell/vellumar_app.h"
#include "shell/window_messages.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMapIcon = 1001;

}  // namespace

// The views are QPointers, so a destroyed widget reads as null instead of dangling; the bus stays
// null until AutomationPath first asks for it.
struct RGDocManager::Entry {
  std::unique_ptr<TDrawDocument> doc;
  std::vector<QPointer<QWidget>> views;
  std::unique_ptr<TDrawDocBus> bus;
};

RGDocManager::RGDocManager(RGVellumar& app, QObject* parent) : QObject(parent), app_(app) {}

RGDocManager::~RGDocManager() {
  // Windows still open are the frame's; they must not call back into a manager that is gone.
  for (auto& entry : entries_)
    for (auto& view : entry->views)
      if (view) view->disconnect(this);
}

// Built once, on the first call; the drawing template comes first, so index 0 is the one
// CreateMapDocument uses.
const std::vector<TDocTemplate>& RGDocManager::Templates() {
  static const std::vector<TDocTemplate> templates{
      {"Vellumar", "mpd", "*.mpd", 0x4C200000, false},
      {"Line List", "mpd", "*.mpd", kDeleteWithLastView | kHidden, true},
  };
  return templates;
}

// Matches by the identity of the owned document, not by its path; null for a document whose last
// view has already gone.
RGDocManager::Entry* RGDocManager::EntryOf(const TDrawDocument& doc) const {
  for (const auto& entry : entries_)
    if (entry->doc.get() == &doc) return entry.get();
  return nullptr;
}

// An index of -1 or of DocumentCount() gives null; indexes follow creation order and shift down
// when an earlier entry is erased.
TDrawDocument* RGDocManager::DocumentAt(int index) const {
  return index >= 0 && index < DocumentCount() ? entries_[static_cast<std::size_t>(index)]->doc.get() : nullptr;
}

int RGDocManager::ViewCount(const TDrawDocument& doc) const {
  const Entry* entry = EntryOf(doc);
  if (!entry) return 0;
  // Only views whose widget still lives are counted, so a destroyed view that ViewGone has not yet
  // removed is left out.
  return static_cast<int>(std::count_if(entry->views.begin(), entry->views.end(), [](const auto& v) { return !v.isNull(); }));
}

dungeons::TMapMDIChild* RGDocManager::WindowOf(const TDrawDocument& doc) const {
  const Entry* entry = EntryOf(doc);
  if (!entry) return nullptr;
  // Line-list views are passed over, so a document shown only as a line list has no window here;
  // the result is also null when the draw view's parent is not a TMapMDIChild.
  for (const auto& view : entry->views)
    if (view && qobject_cast<dungeons::TDrawView*>(view.data()))
      return qobject_cast<dungeons::TMapMDIChild*>(view->parentWidget());
  return nullptr;
}

dungeons::TDrawView* RGDocManager::DrawViewOf(const TDrawDocument& doc) const {
  dungeons::TMapMDIChild* window = WindowOf(doc);
  return window ? window->DrawView() : nullptr;
}

TDrawDocument* RGDocManager::CreateMapDocument(const std::string* path, std::string* refusal) {
  if (path) {
    for (const auto& entry : entries_) {
      // The first open document whose stored path is the same file wins, and no new document or
      // view is made; its window is activated only when an MDI client exists.
      if (!platform::SameFile(platform::ToStoredPath(entry->doc->GetDocPath()), *path)) continue;
      // One document per file: two would overwrite each other's changes.
      if (dungeons::TMapMDIChild* window = WindowOf(*entry->doc)) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()); sub && app_.Client())
          app_.Client()->setActiveSubWindow(sub);
      }
      return entry->doc.get();
    }
  }
  // Without a primary screen both resolutions fall back to 96; fractional values are truncated, so
  // 96.5 gives 96.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int dpiX = screen ? static_cast<int>(screen->logicalDotsPerInchX()) : 96;
  const int dpiY = screen ? static_cast<int>(screen->logicalDotsPerInchY()) : 96;
  auto entry = std::make_unique<Entry>();
  entry->doc = std::make_unique<TDrawDocument>(dpiX, dpiY);
  if (path) entry->doc->SetDocPath(*path);
  // On any failure below, the unique_ptr entry is destroyed on return, so nothing is added to
  // entries_ and no view exists.
  if (refusal && path) {
    // No one can be asked whether to go on with part of a map: it is refused.
    if (!entry->doc->OpenWhole()) {
      *refusal = entry->doc->Recovered()
                     ? "The file " + *path + " is not a map Vellumar can open. " + entry->doc->ReadProblem()
                     : "The map " + *path + " could not be opened.";
      return nullptr;
    }
  } else if (!entry->doc->Open(0)) {
    // A damaged map has said where it is damaged.
    if (!entry->doc->Recovered())
      platform::Ui().MessageBox("The map " + *path + " could not be opened.", "Open Map",
                                platform::MB_OK | platform::MB_ICONERROR);
    return nullptr;
  }
  // Only a file that opened successfully reaches the recent-files list.
  if (path) app_.AddRecentFile(*path);
  TDrawDocument* doc = entry->doc.get();
  // The document pointer was taken before the move and stays valid, because only the entry's
  // unique_ptr moves, not the document; AddView then gets the stored entry.
  entries_.push_back(std::move(entry));
  auto* view = new dungeons::TDrawView(*doc, this, platform::ProgramFolder());
  AddView(*entries_.back(), view);
  return doc;
}

dungeons::TDrawListView* RGDocManager::OpenLineListView(TDrawDocument& doc) {
  Entry* entry = EntryOf(doc);
  if (!entry) return nullptr;
  auto* view = new dungeons::TDrawListView(doc, this);
  AddView(*entry, view);
  return view;
}

void RGDocManager::OpenLineList(TDrawDocument& doc) { OpenLineListView(doc); }

dungeons::TMapMDIChild* RGDocManager::AddView(Entry& entry, QWidget* view) {
  TDrawDocument* doc = entry.doc.get();
  entry.views.emplace_back(view);
  // The lambda captures raw pointers; ViewGone looks the document up again, so it is harmless if
  // the entry is already gone.
  connect(view, &QObject::destroyed, this, [this, doc, view] { ViewGone(doc, view); });
  auto* window = new dungeons::TMapMDIChild(*doc, view);
  // Without an MDI client the window is still created, but OpenChild is not called for it.
  if (app_.Client()) app_.Client()->OpenChild(window, kMapIcon);
  view->setFocus();
  return window;
}

void RGDocManager::ViewGone(TDrawDocument* doc, QWidget* view) {
  const auto found = std::find_if(entries_.begin(), entries_.end(), [doc](const auto& e) { return e->doc.get() == doc; });
  if (found == entries_.end()) return;
  auto& views = (*found)->views;
  // Null pointers are dropped too, tidying away any other views already destroyed.
  std::erase_if(views, [view](const QPointer<QWidget>& v) { return v.isNull() || v.data() == view; });
  // A document lives as long as one of its views.
  if (views.empty()) {
    // Only a registered object (non-empty path) is unregistered; erasing the entry then destroys
    // the document and the bus.
    if ((*found)->bus && !(*found)->bus->Path().isEmpty())
      QDBusConnection::sessionBus().unregisterObject((*found)->bus->Path());
    entries_.erase(found);
  }
}

QDBusObjectPath RGDocManager::AutomationPath(TDrawDocument* doc) {
  Entry* entry = doc ? EntryOf(*doc) : nullptr;
  if (!entry) return QDBusObjectPath(QStringLiteral("/"));
  // Bus numbers start at 1 and advance only on a successful Register, so the first two documents
  // asked get 1 and 2. An object whose registration failed stays in place, and the empty-path
  // check below returns "/" for it.
  if (!entry->bus) {
    entry->bus = std::make_unique<TDrawDocBus>(*doc);
    entry->bus->SetRelease([this, doc](int value) { Release(doc, value); });
    if (!entry->bus->Register(nextBusNumber_)) return QDBusObjectPath(QStringLiteral("/"));
    ++nextBusNumber_;
  }
  if (entry->bus->Path().isEmpty()) return QDBusObjectPath(QStringLiteral("/"));
  return QDBusObjectPath(entry->bus->Path());
}

// A controller lets go of a map: 2 ends the program, anything else closes the map.
void RGDocManager::Release(TDrawDocument* doc, int value) {
  // Both actions are deferred by a zero timer so they run after the bus call returns; with this as
  // the context, they are dropped if the manager is destroyed first.
  RGVellumar* app = &app_;
  if (value == 2) {
    QTimer::singleShot(0, this, [app] { app->CmExit(); });
    return;
  }
  QTimer::singleShot(0, this, [this, doc] {
    Entry* entry = EntryOf(*doc);
    if (!entry) return;
    // Copied because closing a sub-window destroys its view, which runs ViewGone and can erase the
    // entry and its views mid-loop. Each view sits in a TMapMDIChild, inside a QMdiSubWindow.
    const std::vector<QPointer<QWidget>> views = entry->views;
    for (const auto& view : views)
      if (view && view->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(view->parentWidget()->parentWidget())) sub->close();
  });
}

TDrawDocument* RGDocManager::OpenDungeonMap(Dungeon& dungeon, Campaign& campaign, const std::string& campaignCaption) {
  fs::path file = DungeonMapFile(campaign, dungeon);
  std::string path = file.string();
  std::error_code ec;
  TDrawDocument* doc = nullptr;
  // A map sent before and not saved yet has no file, but is the dungeon's map all
  // the same: a second one would overwrite it when saved.
  const auto isOpen = [this](const std::string& mapPath) {
    return std::any_of(entries_.begin(), entries_.end(), [&mapPath](const auto& entry) {
      return platform::SameFile(platform::ToStoredPath(entry->doc->GetDocPath()), mapPath);
    });
  };
  bool open = isOpen(path);
  // A dungeon saved before it had a map of its own, and never drawn, gets one:
  // the file named after it could be drawn by another dungeon of that name.
  if (!open && dungeon.OwnMapFile().empty() && !fs::exists(file, ec)) {
    // Marking the campaign changed lets the dungeon's new file name be saved with it; the path and
    // the open check are then redone for the new name.
    dungeon.GiveOwnMapFile();
    campaign.Changed = true;
    file = DungeonMapFile(campaign, dungeon);
    path = file.string();
    open = isOpen(path);
  }
  // When the map is open, CreateMapDocument returns the existing document. Otherwise a new empty
  // map gets the path, and its folder is made ahead so a later save can write there; errors are
  // ignored.
  if (open || fs::is_regular_file(file, ec)) {
    doc = CreateMapDocument(&path);
  } else {
    doc = CreateMapDocument(nullptr);
    if (doc) {
      fs::create_directories(file.parent_path(), ec);
      doc->SetDocPath(file);
    }
  }
  if (!doc) return nullptr;
  doc->campaign = &campaign;
  doc->campaignCaption = campaignCaption;
  // A title the document already has is kept; only an empty one takes the dungeon's map name.
  if (!doc->mapTitle) doc->mapTitle = dungeon.GetMapSettings().name;
  // The view was built before the campaign and caption were set, so its caption is refreshed here.
  if (dungeons::TDrawView* view = DrawViewOf(*doc)) view->UpdateCaption();
  return doc;
}

void RGDocManager::ForgetCampaign(const Campaign& campaign) {
  for (auto& entry : entries_)
    if (entry->doc->campaign == &campaign) entry->doc->campaign = nullptr;
}

void RGDocManager::FollowCampaign(const Campaign& campaign, const std::string& campaignCaption,
                                  const std::vector<fs::path>& mapsBefore) {
  const std::vector<fs::path> mapsNow = DungeonMapFiles(campaign);
  for (auto& entry : entries_) {
    TDrawDocument& doc = *entry->doc;
    if (doc.campaign != &campaign) continue;
    // Unsaved drawing goes with the map to the copy; the original keeps its map as last saved.
    const std::string path = platform::ToStoredPath(doc.GetDocPath());
    // Maps are paired by index, and the loop stops at the shorter list: a map at mapsBefore[2]
    // moves to mapsNow[2]. A map matching none keeps its path but still takes the new caption.
    for (std::size_t i = 0; i < mapsBefore.size() && i < mapsNow.size(); ++i)
      if (platform::SameFile(path, mapsBefore[i].string())) {
        doc.SetDocPath(mapsNow[i]);
        break;
      }
    doc.campaignCaption = campaignCaption;
    if (dungeons::TDrawView* view = DrawViewOf(doc)) view->UpdateCaption();
  }
}

void RGDocManager::FillFloorList() {
  app_.FillFloorList();
  app_.SelectFloor(0);
}

int RGDocManager::ChosenFloor() const {
  const int position = app_.FloorListPosition();
  // A position of 3 gives floor 2; a position of 0 or any negative position gives -1.
  return position < 0 ? -1 : position - 1;
}

void RGDocManager::SelectCampaignObject(void* object) {
  if (app_.Client())
    platform::qt::SendMessage(app_.Client(), RGM_SELECTNODE, 0, reinterpret_cast<platform::qt::LPARAM>(object));
}

bool RGDocManager::HasOtherView(const TDrawDocument& doc, const QWidget* view) const {
  const Entry* entry = EntryOf(doc);
  if (!entry) return false;
  // Dead views are not counted, and an unknown document gives false.
  return std::any_of(entry->views.begin(), entry->views.end(),
                     [view](const QPointer<QWidget>& v) { return !v.isNull() && v.data() != view; });
}
