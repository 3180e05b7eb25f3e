#pragma once
// The pages of a class's per-level tables: spells per day or spells known, and
// the base attack and save progression with its standard choices.
#include "controls/campaign_control.h"

class class_data;
class RGProgressGrid;
class RGSpellLevelGrid;
namespace controls {
class RGTextureButton;
}

class RGDailySpellPage : public controls::RGCampaignControl {
 public:
  static constexpr int kPageId = 919;

  RGDailySpellPage(QWidget* parent, int id);
  // Shows the class's spells per day (mode 0) or spells known (mode 1); null is ignored.
  void SetItem(class_data* cls, int mode);
  RGSpellLevelGrid* Grid() const { return grid_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  RGSpellLevelGrid* grid_;
};

class RGProgressPage : public controls::RGCampaignControl {
 public:
  static constexpr int kPageId = 919;
  static constexpr int kBaseAttackId = 150;
  static constexpr int kSaveId = 151;

  RGProgressPage(QWidget* parent, int id);
  // Shows the class's progression; null is ignored.
  void SetItem(class_data* cls);
  RGProgressGrid* Grid() const { return grid_; }
  controls::RGTextureButton* BaseAttackButton() const { return baseAttack_; }
  controls::RGTextureButton* SaveButton() const { return save_; }

  void CmBaseAttack();
  void CmSave();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  RGProgressGrid* grid_;
  controls::RGTextureButton* baseAttack_;
  controls::RGTextureButton* save_;
};
