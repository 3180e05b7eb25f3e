#pragma once
// The document manager: it holds the map document templates, creates map
// documents with their views in windows of the MDI client, keeps each document
// as long as one of its views is open, and offers documents to automation
// controllers on the session bus.
#include <QDBusObjectPath>
#include <QObject>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dungeons/ui/map_host.h"

class Campaign;
class Dungeon;
class RGVellumar;
class TDrawDocument;
class TDrawDocBus;

namespace dungeons {
class TDrawView;
class TDrawListView;
class TMapMDIChild;
}  // namespace dungeons

// A kind of document with its kind of view, as the file dialogs and the
// registration know it.
struct TDocTemplate {
  std::string description;
  std::string extension;
  std::string filter;
  std::uint32_t flags = 0;
  bool hidden = false;  // not offered among the templates the user picks from
};

class RGDocManager : public QObject, public dungeons::MapViewHost {
  Q_OBJECT
 public:
  static constexpr std::uint32_t kDeleteWithLastView = 0x40000000;
  static constexpr std::uint32_t kHidden = 0x02000000;

  explicit RGDocManager(RGVellumar& app, QObject* parent = nullptr);
  ~RGDocManager() override;

  // The drawing template, then the line-list template.
  static const std::vector<TDocTemplate>& Templates();

  // A map document from the drawing template, shown in a new window: a new,
  // empty map without a path, else the map read from the file (a map already
  // open is brought forward instead). Null when the file cannot be read (said in
  // a box). The file goes on the recent-files list. Given `refusal`, nothing is
  // asked: a file that cannot be read, or is not a whole map, gives null with the
  // reason there.
  TDrawDocument* CreateMapDocument(const std::string* path, std::string* refusal = nullptr);
  // The document's line list in a window of its own.
  dungeons::TDrawListView* OpenLineListView(TDrawDocument& doc);

  int DocumentCount() const { return static_cast<int>(entries_.size()); }
  TDrawDocument* DocumentAt(int index) const;
  int ViewCount(const TDrawDocument& doc) const;
  // The drawing view of the document; null when it has none open.
  dungeons::TDrawView* DrawViewOf(const TDrawDocument& doc) const;
  dungeons::TMapMDIChild* WindowOf(const TDrawDocument& doc) const;

  // The document's object on the session bus, offered on first asking; "/" when
  // there is no document or no bus.
  QDBusObjectPath AutomationPath(TDrawDocument* doc);
  // The map of a campaign's dungeon (DungeonMapFile): brought forward when it
  // is open, saved or not; else opened when the file exists, else a new map
  // that is saved there (a dungeon without a map file of its own is given one
  // first). It carries the dungeon's name as its title, the campaign's caption
  // beside it, and refers to objects of the campaign. Null when the file cannot
  // be read.
  TDrawDocument* OpenDungeonMap(Dungeon& dungeon, Campaign& campaign, const std::string& campaignCaption);
  // The campaign's window closes: no map refers to the campaign any more, and
  // each keeps its caption.
  void ForgetCampaign(const Campaign& campaign);
  // The campaign was written: its maps show its caption now, and each open map
  // of the campaign at a file of `mapsBefore` (the dungeons' map files before,
  // in the dungeons' order) goes to the dungeon's map file now, as a Save As
  // gives the copy maps of its own.
  void FollowCampaign(const Campaign& campaign, const std::string& campaignCaption,
                      const std::vector<std::filesystem::path>& mapsBefore = {});

  // ---- What the map views ask ----
  void FillFloorList() override;
  int ChosenFloor() const override;
  void SelectCampaignObject(void* object) override;
  void OpenLineList(TDrawDocument& doc) override;
  bool HasOtherView(const TDrawDocument& doc, const QWidget* view) const override;

 private:
  struct Entry;
  Entry* EntryOf(const TDrawDocument& doc) const;
  // Shows the view in a new window of the MDI client and follows its life.
  dungeons::TMapMDIChild* AddView(Entry& entry, QWidget* view);
  void ViewGone(TDrawDocument* doc, QWidget* view);
  void Release(TDrawDocument* doc, int value);

  RGVellumar& app_;
  std::vector<std::unique_ptr<Entry>> entries_;
  int nextBusNumber_ = 1;
};
