#pragma once
// What the campaign and configuration editor window does, without the window:
// its mode and campaign, the tree and the tree's commands, saving and closing,
// the campaign's HTML export, adding and removing dungeons and the requests
// that other windows and the outside map program send. The window shows it,
// asks the user through the ui services and fills the hooks below.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "campaign/campaign.h"
#include "campaign/tree_branches.h"
#include "campaign/tree_commands.h"
#include "platform/ui_services.h"

class TConfigData;

class RGCampaignEditor {
 public:
  // Mode 0 edits a campaign: the one given (the editor owns it from now on) or
  // a new, never saved one. Modes 1 to 6 edit parts of the configuration and
  // keep no campaign.
  RGCampaignEditor(int mode, TConfigData* config, std::unique_ptr<Campaign> campaign = nullptr);
  // The mode that edits the creatures, their encounter tables and types.
  static constexpr int kCreatureMode = 2;
  RGCampaignEditor(const RGCampaignEditor&) = delete;
  RGCampaignEditor& operator=(const RGCampaignEditor&) = delete;

  // "Character Configuration", ...; in mode 0 the campaign's name, or
  // "No Campaign" when it is empty, and " - " and its file's name while InFile.
  std::string Caption() const;
  static const char* ModeCaption(int mode);

  // Builds the roots of the mode with their branches. Building is no change:
  // the configuration's changed flag stays as it was (a change made in another
  // window before is still asked about).
  void SetUp();
  // The first root of that kind, or the first such child of a root; null when none.
  RGTreeItem* FindRootOfKind(int kind);

  // ---- File commands ----
  // Modes 1 to 6 save the configuration. A never saved campaign runs Save As;
  // otherwise it is written to FileName. Afterwards a changed configuration is
  // offered for saving. True when the campaign is saved (always in modes 1 to 6).
  bool CmSave();
  // False when cancelled or the write failed.
  bool CmSaveAs();
  // Asks to save a changed creature file (the creature window), a changed
  // campaign, then a changed configuration; false keeps the window open
  // (Cancel, or a save that did not happen).
  bool CanClose();
  bool CeCreateExport() const { return EditedCampaign && Mode == 0; }
  // Applies the campaign stylesheet to the campaign as it is in memory (its
  // file is not written) and opens the HTML file; an export file this window
  // did not write is replaced only when the user says so.
  void CmCreateExport();
  // The dungeons item's "Add a new dungeon" and a dungeon item's "Delete this dungeon".
  void CmNewDungeon();
  void CmDeleteDungeon();

  // ---- Messages ----
  // Rebuilds the dungeons branch of a window with a campaign; 0.
  int EvRefreshDungeons();
  // Selects the item that stands for the object; whether one was selected.
  int EvSelectNode(const void* object);
  // The map program's encounter requests: value 1 asks the user to pick an
  // encounter, value 2 names the object to select. Null text: no message (0).
  int EvEncounterSelection(int value, const std::string* text);

  // ---- Other rules put in memory ----
  // Before the rules in memory give way to others, or another window moves
  // records of them: the pages let go of their records and the tree of its
  // items, whose shape is kept by their labels. False when they had let go already.
  bool ReleaseRules();
  // The tree built again from the rules now in memory, opened and selected
  // where it was as far as the new rules have items of the same labels.
  void ShowRules();

  // A page stored an edit of the record the selected item stands for: the
  // campaign counts as changed when that record is part of the window's
  // campaign, the configuration otherwise.
  void PageEdited();
  // The items' changed flags after an edit that the tree commands made.
  bool IsCampaignChanged() const { return CampaignChanged || (EditedCampaign && EditedCampaign->Changed); }

  const int Mode;
  TConfigData* const Config;
  std::unique_ptr<Campaign> EditedCampaign;
  bool CampaignChanged = false;
  bool NewCampaign = false;
  int EncounterSelection = 0;
  std::string FileName;
  // The campaign was read from FileName or saved to it.
  bool InFile = false;
  // The campaign's Save As dialog; its file name is the path last saved.
  platform::FileDialogData FileData;
  RGCampaignTree Tree;
  RGTreeCommands Commands;

  // ---- Hooks the window fills ----
  // The application's configuration Save and Save As; false when nothing was saved.
  std::function<bool()> saveConfig;
  std::function<bool()> saveConfigAs;
  // The application's creature file Save; false when nothing was saved.
  std::function<bool()> saveCreatures;
  std::function<void(const std::string& path)> addRecentFile;
  std::function<void(const std::string& text)> statusMessage;
  // The campaign was written (under its file or another): each dungeon's map
  // file as it was before, in the dungeons' order. A Save As gives the copy maps
  // of its own, and the open maps follow.
  std::function<void(const std::vector<std::filesystem::path>& mapsBefore)> campaignWritten;
  // The stylesheet transform and the viewer of its output.
  std::function<bool(const std::string& xml, const std::string& stylesheet, const std::string& output)> transformXml;
  std::function<void(const std::string& path)> shellOpen;

 private:
  // Writes the campaign to the path and records it; false (reported) when the
  // file could not be written. A copy gets companion files of its own.
  bool WriteCampaign(const std::string& path, bool asCopy = false);
  // The question after a save of a changed configuration.
  void OfferConfigSave();
  bool SaveConfig();
  int SelectObject(const void* object);
  int SelectNamedRequest(const std::string& text);

  // The export file this window wrote last.
  std::string lastExport_;
  // The tree's shape while other rules are put in memory.
  RGEditorTree::LabelShape releasedShape_;
  bool released_ = false;
};
