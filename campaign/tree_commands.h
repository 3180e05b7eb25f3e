#pragma once
// The commands of the campaign editor tree's context menus as operations on
// the data behind the selected item: add, delete, copy and move records,
// rebuild the branch that shows them and choose the item selected afterwards.
// What needs a window (the creature page, the character-list page, the
// equipment wizard, saving the campaign, the mailbox) goes through hooks that
// the window fills; without a hook that step is skipped.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "campaign/tree_branches.h"
#include "editors/record_references.h"
#include "xmldata/transform_xml_file.h"

class Dungeon;
class Obj_Data;
class RGDungeonNote;
class RGAdventureEncounters;

class RGTreeCommands {
 public:
  explicit RGTreeCommands(RGCampaignTree& tree) : tree_(tree) {}

  // The first, second and third entries of the context menus: what each does
  // depends on the selected item's kind.
  void CmAddItem();
  void CmDeleteItem();
  void CmCopyItem();

  // The note clipboard, shared by every editor window.
  void CmCopyNote();
  void CmPasteNote();

  // Creature, room export and map-program commands.
  void CmCopyCreature();
  void CmApplyTemplate();
  void CmViewRoomExport();
  void CmSendToMap();

  // ---- Hooks the window fills ----
  // The creature page shows the current creature; the item to select, or none.
  std::function<void(RGTreeItem* select)> showCurrentCreature;
  // The character-list page asks and deletes the list of the item.
  std::function<void(RGTreeItem* listItem)> deleteCharacterList;
  // The equipment wizard on a new object; 2 is Cancel. Without it nothing is added.
  std::function<int(Obj_Data& object)> equipmentWizard;
  // The mailbox: code and text to the map program; true when the map program took it.
  std::function<bool(int code, const std::string& text)> sendToMap;
  // Opens the map of a dungeon sent to the map program; true when a map window shows it.
  std::function<bool(Dungeon& dungeon)> openDungeonMap;
  // The stylesheet transform (xml, stylesheet, output) and the viewer of its
  // output; the program's own unless a test replaces them.
  std::function<bool(const std::string& xml, const std::string& stylesheet, const std::string& output)> transformXml =
      TransformXmlFile;
  std::function<void(const std::string& path)> shellOpen = OpenExportedFile;
  // The note the note editor page edits while it is shown; null otherwise.
  std::function<RGDungeonNote*()> editedNote;
  // Picks one of the configuration's charts: its position, or -1 on Cancel.
  std::function<int()> pickChart;
  // The other editor windows show records of the same rules: before a command
  // of this window moves or removes records, they let go of every record they
  // show; once the command is done, they show the records where they are now.
  std::function<void()> otherEditorsLetGo;
  std::function<void()> otherEditorsShowAgain;

  // The mailbox code of a campaign item sent to the map program.
  static constexpr int kSendToMapCode = 101;

  // Loads the creature database when none is open ("No creature file loaded.
  // Load one now?") and builds its list; false when the command must end.
  static bool RequireCreatures();

 private:
  // Handlers by command; each returns after rebuilding what it changed.
  void AddForKind(RGTreeItem* node, RGNodeData& data);
  void DeleteForKind(RGTreeItem* node, RGNodeData& data);

  // The category choice over one of the configuration's category lists: nullopt
  // on Cancel; an empty text when the choice lies outside the list.
  std::optional<std::string> ChooseCategory(const std::string& caption, const class RGStrings& categories);
  // Rebuilds `branch` with `fill` after the node's record was removed and selects
  // the rebuilt neighbour: the previous sibling, else the next, else the builder's choice.
  void RebuildWithNeighbour(RGTreeItem* node, RGTreeItem* branch, const std::function<void(RGTreeItem*)>& fill);
  // Before a record goes or its list moves: no page, of this window or
  // another, may stay bound to it.
  void ReleasePages();
  // Held by each command that may release pages: at the end of the outermost,
  // the other editors that let go show the records again.
  class CommandScope {
   public:
    explicit CommandScope(RGTreeCommands& commands);
    ~CommandScope();
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;

   private:
    RGTreeCommands& commands_;
  };
  // Before a record that other records name is deleted: says where it is named
  // (by the kind's word and the record's name) and asks; on Yes the pages are
  // released and the record is taken out of those places. False when the record
  // is to stay. The question also names the characters in memory that hold the
  // record (they keep it by its name). A record named nowhere and held by no
  // character is deleted without a question, as before.
  bool ClearReferencesTo(const ReferredRecord& record, const char* kind, const std::string& name);
  // The question of ClearReferencesTo over the places found and the characters
  // that hold the record: true on Yes, and without a question when there are none.
  bool AskToClearPlaces(const std::vector<std::string>& places, const char* kind, const std::string& name,
                        const std::vector<std::string>& holders = {});
  // Before the current creature of the creature database is deleted: the
  // monster lines of encounter tables that name it are listed and taken out on
  // Yes, else it is deleted after a plain question. True when it is deleted.
  bool DeleteCurrentCreature();
  // Every encounter table item made again, after lines of their entries went.
  void RefillEncounterTables();
  // After records were removed or moved within a configuration list: open
  // characters hold positions into those lists, so every window is told.
  void ConfigListsChanged();
  void MarkConfigChanged();
  void MarkCampaignChanged();
  // The Gear root above the item (at most 10 levels up); null when there is none.
  RGTreeItem* FindGearRoot(RGTreeItem* node) const;
  // The encounter group of an adventure-encounter item.
  RGAdventureEncounters* GroupOfEncounterItem(RGTreeItem* encounterItem) const;
  void ShowCurrentCreature(RGTreeItem* select);
  // The campaign's dungeon at the position; null outside the list or without a campaign.
  class Dungeon* DungeonAt(int position) const;
  // The room of a room item (its dungeon through the parent item's position).
  class DungeonRoom* RoomOfItem(RGTreeItem* roomItem) const;
  // Moves or copies a feat, object or list generator into a chosen category.
  void CopyFeat(RGTreeItem* node, bool move);
  void CopyObject(RGTreeItem* node, bool move);
  void CopyListGen(RGTreeItem* node, bool move);
  void MoveOrAddForKind(RGTreeItem* node, RGNodeData& data);
  // The text sent for the item, or nullopt when its kind sends nothing.
  std::optional<std::string> MapText(RGTreeItem* node);

  RGCampaignTree& tree_;
  int commandDepth_ = 0;
  bool othersLetGo_ = false;
};
