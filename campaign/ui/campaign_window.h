#pragma once
// The campaign and configuration editor window: the item tree on the left, the
// pane of editor pages on the right, the page of the selected item shown. Mode 0
// edits a campaign, modes 1 to 6 a part of the configuration. What it does
// lives in RGCampaignEditor; the window shows it and asks the user.
#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "campaign/campaign_editor.h"
#include "controls/campaign_control.h"
#include "controls/key_preprocessing.h"
#include "controls/mdi_frame_placement.h"
#include "controls/tab_handler.h"
#include "platform/qt/response_table.h"
#include "platform/window_settings.h"

class QMdiSubWindow;
class QSplitter;
class CurrentCreatureWatch;
class RGDocManager;
class RGPageHost;
class RGTreeWindow;

class TCampaignMDIChild : public QWidget,
                          public platform::qt::CommandTarget,
                          public controls::CampaignOwner,
                          public controls::KeyPreProcessor {
  Q_OBJECT
 public:
  // The title shows until the window is set up; then the mode's caption.
  // Mode 0 takes the campaign given (null: a new one); the window owns it.
  TCampaignMDIChild(QWidget* parent, int mode, const std::string& title, std::unique_ptr<Campaign> campaign);
  ~TCampaignMDIChild() override;

  // Builds the tree, shows the campaign notice once and sets the caption.
  void SetupWindow();
  // Gives the sub-window around this window the stored size and state.
  void PlaceWindow(QMdiSubWindow& frame) const;

  RGCampaignEditor& Editor() { return *editor_; }
  int Mode() const { return editor_->Mode; }
  Campaign* EditedCampaign() const { return editor_->EditedCampaign.get(); }
  RGTreeWindow* Tree() const { return tree_; }
  RGPageHost* PageHost() const { return pageHost_; }
  QSplitter* Splitter() const { return splitter_; }
  // Widens the tree so the labels of its shown items fit, never beyond two fifths of the window.
  void WidenTreeToShownItems();
  controls::RGTabHandler& TabHandler() { return tabHandler_; }
  bool SetUpDone() const { return setUpDone_; }
  bool HelpMode() const { return helpMode_; }

  // controls::CampaignOwner
  QWidget* TreeWindow() override;
  void SetCaption() override;
  void PageEdited() override;
  void RenameSelectedItem(const std::string& name) override;

  // The page shown; null when none is.
  controls::RGCampaignControl* GetShownPage() const;
  // Fits every page to the pane.
  void LayoutPages();
  // The tree, then every page made so far.
  void BuildTabOrder();

  // ---- Commands and messages ----
  bool CanClose() override;
  void CmSave();
  void CmSaveAs();
  void CmCreateExport();
  void CmNewDungeon();
  void CmDeleteDungeon();
  void CmContextHelp();
  platform::qt::LRESULT EvPagesChanged();
  platform::qt::LRESULT EvCharacterSaved(platform::qt::WPARAM wParam, platform::qt::LPARAM lParam);

  bool PreProcessKey(QKeyEvent& key, bool dryRun) override;

  // The size and state the window is saved with.
  platform::WindowPlacement Placement() const { return placement_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillHooks();
  void RegisterResponses();
  void CarryOut(const PageSelection& selection);
  void RebindSelectedPage();
  void ShowCampaignNotice();
  void LeaveHelpMode();
  // Follows the sub-window's size and state, so that they can be saved when it goes.
  void TrackPlacement();
  // The program's map documents; null without a program.
  static RGDocManager* DocManagerOf();

  std::unique_ptr<RGCampaignEditor> editor_;
  QSplitter* splitter_ = nullptr;
  RGTreeWindow* tree_ = nullptr;
  RGPageHost* pageHost_ = nullptr;
  controls::RGTabHandler tabHandler_;
  bool setUpDone_ = false;
  bool widenQueued_ = false;  // a width check waits for the end of this burst of expansions
  bool helpMode_ = false;
  platform::WindowPlacement placement_;
  std::unique_ptr<controls::MdiFramePlacement> placementTracker_;
  // The creature branch's items point into the current creature: when it goes,
  // the branch is built again for the next one.
  std::unique_ptr<CurrentCreatureWatch> creatureWatch_;
  bool creatureRefillQueued_ = false;
  // The other editor windows that let go of their records while a command of
  // this one moves records of the rules.
  std::vector<QPointer<TCampaignMDIChild>> releasedEditors_;
};

// The window of a widget's editor (the widget itself or one of its parents); null when none.
TCampaignMDIChild* CampaignWindowOf(QWidget* widget);
