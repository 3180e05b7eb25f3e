#pragma once
// The class editor page of a class's spell list: the spells of one spell level
// at a time, chosen with ten "Level" boxes, added from a spell chart or the
// spells of all classes, or typed.
#include <array>

#include "controls/campaign_control.h"
#include "editors/bound_records.h"
#include "editors/class_editing.h"

class SpellList;
namespace controls {
class RGButton;
class RGCheckBox;
class RGListClassFeatures;
}  // namespace controls

class RGClassEditSpells : public controls::RGCampaignControl {
 public:
  static constexpr int kPageId = 919;
  static constexpr int kListId = 934;
  static constexpr int kLevelId = 933;  // all ten boxes
  static constexpr int kAddId = 214;
  static constexpr int kRemoveId = 215;
  static constexpr int kAddNewId = 38138;

  RGClassEditSpells(QWidget* parent, int id);

  // Binds the page to a class's spell list; null gives the "Missing Data Entry" box.
  void SetItem(SpellList* spells);
  SpellList* BoundSpells() const { return spells_.Get(); }
  // -1 until a level box was clicked, else the spell level shown.
  int ShownLevel() const { return shownLevel_; }

  void CmLevel();
  void CmAdd();
  void CmAddNew();
  void CmRemove();

  controls::RGListClassFeatures* List() const { return list_; }
  controls::RGCheckBox* LevelBox(int level) const { return levels_[static_cast<std::size_t>(level)]; }
  controls::RGButton* AddButton() const { return add_; }
  controls::RGButton* RemoveButton() const { return remove_; }
  controls::RGButton* AddNewButton() const { return addNew_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FillList();
  void SelectLast();

  controls::RGListClassFeatures* list_;
  std::array<controls::RGCheckBox*, 10> levels_{};
  controls::RGButton* add_;
  controls::RGButton* remove_;
  controls::RGButton* addNew_;
  BoundRecordList<SpellList> spells_;
  int shownLevel_ = -1;
  int pendingSelection_ = -2;  // -2: keep what the list shows
  bool inLevel_ = false;
};
