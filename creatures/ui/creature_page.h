#pragma once
// The main page of the creature information: the current creature of the open
// creature database, its numbers, lists and texts and its ability scores, and
// the buttons that move through the database or pick a creature by name.
#include <array>
#include <vector>

#include "controls/campaign_control.h"
#include "creatures/ui/creature_page_support.h"

class RGCreature;
class RGStatsGrid;
class RGTreeItem;
namespace controls {
class RGButton;
class RGDataEdit;
class RGDropDownBox;
class RGUpDown;
}  // namespace controls
enum class CreatureStep;

class RGCreaturePage : public controls::RGCampaignControl {
 public:
  static constexpr int kNameId = 37305;
  static constexpr int kSubTypeId = 37337;
  static constexpr int kAttackId = 37338;
  static constexpr int kFullAttackId = 37339;
  static constexpr int kFaceReachId = 37340;
  static constexpr int kSpeedId = 37341;
  static constexpr int kSourceId = 37342;
  static constexpr int kStatsGridId = 203;
  static constexpr int kFirstId = 27350;
  static constexpr int kPreviousId = 27351;
  static constexpr int kPickId = 27352;
  static constexpr int kNextId = 27353;
  static constexpr int kLastId = 27354;
  static constexpr int kEditLimit = 256;
  static constexpr int kReadLimit = 512;

  // The arrows, in the order of CreatureStep.
  enum Arrow { kCRArrows, kLevelAdjustmentArrows, kHitDiceArrows, kHitDieArrows, kSameSizeArrows, kOneLargerArrows,
               kTwoLargerArrows, kArrowCount };
  // The drop-down lists.
  enum List { kSizeList, kTypeList, kRoleList, kCoinsList, kGoodsList, kItemsList, kListCount };

  RGCreaturePage(QWidget* parent, int id);

  // Shows the database's current creature (the first when there is none).
  void SetItem();
  // After the cursor moved: the creature's character, the page and the
  // creature's branch of the tree at `node` (the selected item when none).
  void ShowCurrentCreature(RGTreeItem* node);
  // The creature shown; null when none is.
  RGCreature* Creature() const;
  // "HD: 4d8+11 (29)" for the creature shown; empty when none is.
  QString HitDiceLabel() const;
  // Every text the page draws, where it draws it (the creature's numbers only
  // while a creature is shown).
  std::vector<controls::PageLabel> Labels() const;

  void CmFirst();
  void CmPrevious();
  void CmPick();
  void CmNext();
  void CmLast();
  // One click of an arrow pair: +1 up, -1 down; false when refused.
  bool StepArrow(Arrow arrow, int step);
  void EvListCloseUp(List list);

  controls::RGDataEdit* Edit(int id) const;
  controls::RGDropDownBox* ListBox(List list) const { return lists_[list]; }
  controls::RGUpDown* Arrows(Arrow arrow) const { return arrows_[arrow]; }
  RGStatsGrid* StatsGrid() const { return stats_; }
  controls::RGButton* Button(int id) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  platform::qt::LRESULT EvEditChanged(int id, platform::qt::LPARAM lParam);
  platform::qt::LRESULT EvSpinChanged(int id, int value);
  // The attack lines as the creature holds them now: its attacks follow an edit of its figures.
  void ShowAttackLines();
  // After its hit dice or size changed: the size, scores, space and reach and
  // attack lines the creature has now.
  void ShowFiguresThatFollow();
  // Steps 1 to 3 of SetItem: true when a creature with statistics is current.
  bool EnsureCreature();
  // The creature shown is going: nothing of it stays with the page.
  void LetGo(const RGCreature& going);
  void MoveCursor(int which);
  void PlaceControls();

  std::array<controls::RGDataEdit*, 7> edits_{};
  std::array<controls::RGUpDown*, kArrowCount> arrows_{};
  std::array<controls::RGDropDownBox*, kListCount> lists_{};
  std::array<controls::RGButton*, 5> buttons_{};
  RGStatsGrid* stats_;
  // The creature shown; the page edits it only while it is the database's current one.
  RGCreature* shown_ = nullptr;
  CurrentCreatureWatch watch_{[this](const RGCreature& going) { LetGo(going); }};
};
