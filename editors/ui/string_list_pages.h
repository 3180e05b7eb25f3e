#pragma once
// The two pages of the configuration's lists of texts: RGStringListEdit edits a
// free list (languages, damage categories, an object's proficiencies, a
// creature's feats and skills); RGStringListPick ticks a selection out of the
// configuration's languages.
#include "controls/campaign_control.h"
#include "editors/ui/pick_list_page.h"
#include "platform/qt/response_table.h"

class QListWidget;
class RGStrings;
namespace controls {
class RGButton;
class RGDataEdit;
}  // namespace controls

class RGStringListEdit : public controls::RGCampaignControl {
 public:
  static constexpr int kPageId = 37070;
  static constexpr int kTextId = 37071;
  static constexpr int kListId = 37072;
  static constexpr int kAddId = 37073;
  static constexpr int kRemoveId = 37074;
  static constexpr int kSetBlockId = 27520;

  RGStringListEdit(QWidget* parent, int id);

  // A null list keeps the list bound before.
  void SetItem(RGStrings* list);
  RGStrings* List() const { return list_; }

  controls::RGDataEdit* TextEdit() const { return textEdit_; }
  QListWidget* ListBox() const { return listBox_; }

  void FillList();
  void EvListSelChange();
  platform::qt::LRESULT EvEditChanged(int id, platform::qt::LPARAM lParam);
  void CmAdd();
  void CmRemove();
  void CmSetBlock();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Selects the position and shows its text in the edit (empty past the end).
  void SelectAndShow(int position);

  RGStrings* list_ = nullptr;
  controls::RGDataEdit* textEdit_;
  controls::RGButton* addButton_;
  controls::RGButton* removeButton_;
  controls::RGButton* blockButton_;
  QListWidget* listBox_;
};

class RGStringListPick : public RGPickListPage {
 public:
  static constexpr int kPageId = 37070;

  RGStringListPick(QWidget* parent, int id);

  // Nothing changes when either is null.
  void SetItem(RGStrings* selection, RGStrings* choices);
  RGStrings* Selection() const { return selection_; }

  void FillList() override;
  void CmAdd() override;
  void CmRemove() override;

 private:
  RGStrings* selection_ = nullptr;
  RGStrings* choices_ = nullptr;
};
