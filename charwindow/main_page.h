#pragma once
// The first page of the character window: name, race, class, alignment, gender,
// age, height and weight; the abilities rolled, typed or set to their base; a
// level added or taken away; a creature race or a template; and the three small
// grids of abilities, saves and levels. Every change goes straight into the
// window's character through its own operations.
#include "charwindow/character_page.h"

class RGCharLevelShortGrid;
class RGCharSaveGrid;
class RGStatsGrid;
namespace controls {
class RGButton;
class RGDataEdit;
class RGDropDownBox;
class RGSpinner;
}  // namespace controls

class RGCharMain : public RGPage {
 public:
  // Control ids of the page.
  enum : int {
    kNameEdit = 277,
    kRaceBox = 108,
    kClassBox = 111,
    kAlignmentBox = 112,
    kGenderBox = 124,
    kStatsGrid = 203,
    kRerollButton = 200,
    kBaseButton = 38165,
    kRandomButton = 210,
    kCreatureButton = 27413,
    kTemplateButton = 27414,
    kAdvanceButton = 234,
    kReduceButton = 235,
    kEditLevelsButton = 37053,
    kAgeSpinner = 223,
    kHeightSpinner = 224,
    kWeightSpinner = 225,
  };
  // The longest name the name field takes.
  static constexpr int kNameLimit = 80;
  // Commands the page accepts besides its buttons'.
  static constexpr int kIgnoredCommand = 27412;

  RGCharMain(RGCharacterMDIChild* window, int id, const QString& title);

  // The window calls these once its pages exist and whenever it refreshes them.
  void SetupWindow();
  void FillLists();
  // The three grids read the character again (the level grid also recomputes the
  // hit points); each refresh of the saves and levels gives them the character first.
  void RefreshGrids();
  void RefreshSaveAndLevelGrids();
  // The spinners show the character's age, height and weight (without reports).
  void ShowVitals();
  // The name field's text (at most 100 characters) becomes the character's name
  // and the window's caption.
  void TakeName();
  // The class box shows the current class (or nothing).
  void SelectCurrentClass();

  // ---- Handlers ----
  void EvRaceChanged();
  void EvClassChanged();
  void EvAlignmentChanged();
  void EvGenderChanged();
  // A control reported a new value; -1 refuses it, 0 accepts.
  platform::qt::LRESULT EvValueChanged(platform::qt::WPARAM id, platform::qt::LPARAM value);
  platform::qt::LRESULT EvStatsSwapped(platform::qt::WPARAM id, platform::qt::LPARAM value);
  void CmRandomName();
  void CmReroll();
  void CmBaseStats();
  void CmAdvance();
  void CmReduce();
  void CmAddClassLevel();
  void CmRemoveClassLevel();
  void CmTemplate();
  void CmCreature();
  void CmEditLevels();
  void ResetNewSkillPoints();

  // ---- The controls (owned by the page as its children) ----
  controls::RGDataEdit* NameEdit = nullptr;
  controls::RGDropDownBox* RaceBox = nullptr;
  controls::RGDropDownBox* ClassBox = nullptr;
  controls::RGDropDownBox* AlignmentBox = nullptr;
  controls::RGDropDownBox* GenderBox = nullptr;
  RGCharSaveGrid* SaveGrid = nullptr;
  RGCharLevelShortGrid* LevelGrid = nullptr;
  RGStatsGrid* StatsGrid = nullptr;
  controls::RGButton* RerollButton = nullptr;
  controls::RGButton* BaseButton = nullptr;
  controls::RGButton* RandomButton = nullptr;
  controls::RGButton* CreatureButton = nullptr;
  controls::RGButton* TemplateButton = nullptr;
  controls::RGButton* AdvanceButton = nullptr;
  controls::RGButton* ReduceButton = nullptr;
  controls::RGButton* EditLevelsButton = nullptr;
  controls::RGSpinner* AgeSpinner = nullptr;
  controls::RGSpinner* HeightSpinner = nullptr;
  controls::RGSpinner* WeightSpinner = nullptr;
  bool Built = false;

  void EnterPage(PageEntry how) override;
  void ConfigurationChanged(bool shown) override;

 protected:
  void PaintPage(QPainter& painter) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void RegisterResponses();
  void CreateSpinners(bool roll);
  // Rolls age (when `withAge`), height and weight anew for the race, the class's age
  // group and the gender, and shows them.
  void RollVitals(bool withAge);
  // True when a level of the class (-1 current) may be added; otherwise the
  // user is told why not.
  bool MayAddLevel(int classIndex);
  // Adds or takes a level through the level grid's menu command.
  void ChangeClassLevel(void (RGCharLevelShortGrid::*change)());
  void SetSpinnerValue(controls::RGSpinner* spinner, int value);
  // The confirmation asked before a race change resets the skills of a character
  // past its first level; false when the user declined.
  bool ConfirmRaceChange();
  void LayOut();
};
