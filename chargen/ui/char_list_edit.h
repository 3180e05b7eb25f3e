#pragma once
// The page of a character list: its name, the folder its characters are written
// to, and a grid of its characters (name, level, race, classes, hit points)
// loaded from their files. Buttons add characters (new, from a file, generated
// by a list generator), remove them and set the folder; the grid's menu opens a
// character in its own window. After a character is saved anywhere, the grid
// shows its characters as their files now hold them.
#include <string>

#include "controls/campaign_control.h"
#include "controls/grid_control.h"

class RGCharList;
class RGTreeItem;
namespace controls {
class RGDataEdit;
class RGTextureButton;
}  // namespace controls

class RGCharListGrid : public controls::RGGridControl {
 public:
  static constexpr int kEditCharacterCommand = 150;

  RGCharListGrid(QWidget* parent, int id, int x, int y, int w, int h);

  void SetList(RGCharList* list) { list_ = list; }
  // Loads every entry; entries whose files cannot be loaded leave the list.
  void Refresh();

  void SetupWindow() override;
  int GetCellEditor(int, int) override { return controls::kNoEditor; }
  void EvEndLabelEdit(const controls::NMLVDISPINFO&) override {}
  controls::LRESULT EvCellActivate(controls::WPARAM, controls::LPARAM) override { return 0; }
  void EvRButtonDown(const QPoint& point) override;
  // The row's entry: rows carry their entry's index, so two entries of one name
  // each keep their own row.
  int RowToIndex(int row) override;

 private:
  RGCharList* list_ = nullptr;  // not owned
};

class RGCharListEdit : public controls::RGCampaignControl {
 public:
  static constexpr int kNameId = 651;
  static constexpr int kSetPathId = 652;
  static constexpr int kGridId = 653;
  static constexpr int kFileId = 654;
  static constexpr int kWizardId = 655;
  static constexpr int kNewId = 656;
  static constexpr int kRemoveId = 657;
  static constexpr int kGenerateId = 37150;
  static constexpr int kNameLimit = 50;

  RGCharListEdit(QWidget* parent, int id);

  // Shows the list; null leaves the page without a list.
  void SetList(RGCharList* list);
  void Refresh();
  RGCharList* List() const { return list_; }
  RGCharListGrid* Grid() const { return grid_; }
  controls::RGDataEdit* NameEdit() const { return nameEdit_; }
  controls::RGTextureButton* WizardButton() const { return wizardButton_; }

  void CmSetPath();
  void CmNew();
  void CmWizard();
  void CmFile();
  void CmRemove();
  void CmGenerate();
  void CmEditCharacter();
  // Asks, then removes the list of the tree item from its collection.
  void DeleteList(RGTreeItem* listItem);
  // A character was saved somewhere: the entries take their characters' current
  // names and the grid is drawn again. No file is written, renamed or removed.
  void OnCharacterSaved();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  platform::qt::LRESULT EvEditChanged(int controlId);
  // The entry of the selected row; -1 without one.
  int SelectedEntry();
  void Edited();

  controls::RGDataEdit* nameEdit_;
  RGCharListGrid* grid_;
  controls::RGTextureButton* setPathButton_;
  controls::RGTextureButton* newButton_;
  controls::RGTextureButton* wizardButton_;
  controls::RGTextureButton* fileButton_;
  controls::RGTextureButton* removeButton_;
  controls::RGTextureButton* generateButton_;
  RGCharList* list_ = nullptr;  // not owned
};
