#pragma once
// The four class editor pages that each edit one list of names of a class: its
// class skills, its free feats, its weapons (free or to choose from) and the
// feats and feat categories it takes bonus feats from. They share one shape: a
// list, "&Add" and "&Remove", and a block entry on the skills and feats pages.
#include <string>
#include <vector>

#include "controls/campaign_control.h"

class class_data;
namespace controls {
class RGButton;
class RGDropDownBox;
class RGListClassFeatures;
}  // namespace controls

class RGClassNameListPage : public controls::RGCampaignControl {
 public:
  static constexpr int kPageId = 919;
  static constexpr int kListId = 934;
  static constexpr int kAddId = 214;
  static constexpr int kRemoveId = 215;
  static constexpr int kAddBlockId = 27520;

  // Binds the page to the class at that position of the configuration's classes.
  void SetItem(int index);
  class_data* BoundClass() const;

  virtual void CmAdd() = 0;
  void CmRemove();
  controls::RGListClassFeatures* List() const { return list_; }
  controls::RGButton* AddButton() const { return add_; }
  controls::RGButton* RemoveButton() const { return remove_; }
  // The texts the list shows, top to bottom.
  std::vector<std::string> ShownEntries() const;

 protected:
  // `blockCaption` empty: the page has no block button.
  RGClassNameListPage(QWidget* parent, int id, const QString& blockCaption);
  // The list's texts for the class.
  virtual std::vector<std::string> Entries(const class_data& cls) const = 0;
  // Removes the entry the shown row at the position stands for.
  virtual void RemoveShownRow(class_data& cls, int row) = 0;
  // Resets what the page shows besides the list when it is bound.
  virtual void OnBound() {}
  // Positions of the buttons after the list's own layout.
  struct Layout {
    int listY, listWidthLess, listHeightLess, removeX, blockX;
  };
  virtual Layout PageLayout() const = 0;

  // Puts the entries in the list, keeping the selected position.
  void FillList();
  // The position the next fill selects (-1 none).
  void SelectForFill(int position) { pendingSelection_ = position; }
  int SelectedRow() const;
  int RowCount() const;
  controls::RGButton* BlockButton() const { return block_; }
  // Asks for a comma-separated block of names and appends each part through `append`.
  void AddBlock(const char* caption, const char* prompt, void (*append)(class_data&, const std::string&));

  void resizeEvent(QResizeEvent* event) override;

 private:
  controls::RGListClassFeatures* list_;
  controls::RGButton* add_;
  controls::RGButton* remove_;
  controls::RGButton* block_ = nullptr;
  int index_ = -1;
  bool bound_ = false;
  int pendingSelection_ = -2;  // -2: keep what the list shows
};

class RGClassEditSkills : public RGClassNameListPage {
 public:
  RGClassEditSkills(QWidget* parent, int id);
  void CmAdd() override;
  void CmAddBlock();

 protected:
  std::vector<std::string> Entries(const class_data& cls) const override;
  void RemoveShownRow(class_data& cls, int row) override;
  Layout PageLayout() const override { return {5, 20, 80, 95, 195}; }
};

class RGClassEditFeats : public RGClassNameListPage {
 public:
  RGClassEditFeats(QWidget* parent, int id);
  void CmAdd() override;
  void CmAddBlock();

 protected:
  std::vector<std::string> Entries(const class_data& cls) const override;
  void RemoveShownRow(class_data& cls, int row) override;
  Layout PageLayout() const override { return {5, 20, 80, 95, 185}; }
};

class RGClassEditWeapons : public RGClassNameListPage {
 public:
  static constexpr int kModeId = 935;
  RGClassEditWeapons(QWidget* parent, int id);
  void CmAdd() override;
  void EvModeClosed();
  // 0 the free weapons, 1 the weapons to choose from.
  int Mode() const { return mode_; }
  controls::RGDropDownBox* ModeList() const { return modeList_; }

 protected:
  std::vector<std::string> Entries(const class_data& cls) const override;
  void RemoveShownRow(class_data& cls, int row) override;
  void OnBound() override;
  Layout PageLayout() const override { return {50, 60, 120, 90, 0}; }

 private:
  controls::RGDropDownBox* modeList_;
  int mode_ = 0;
};

class RGClassEditBonusFeats : public RGClassNameListPage {
 public:
  RGClassEditBonusFeats(QWidget* parent, int id);
  void CmAdd() override;

 protected:
  std::vector<std::string> Entries(const class_data& cls) const override;
  void RemoveShownRow(class_data& cls, int row) override;
  Layout PageLayout() const override { return {5, 20, 80, 105, 0}; }
};
