#pragma once
// The skills and languages page of the character window: every skill of the
// configuration in a tree with the character's ranks, the breakdown of the
// selected skill, and its ranks set with a spinner, "Max" and "Remove". Ranks
// are bought with the points of a class the character has levels in, or with
// the race's skill points ("Racial Skill"). Below, the configuration's languages
// are ticked to learn them with the character's language points.
#include <QString>

#include "charwindow/character_page.h"

class QLineEdit;
class QTreeWidgetItem;
namespace controls {
class RGButton;
class RGCheckList;
class RGDropDownBox;
class RGNumericSpinner;
class RGSkillList;
}  // namespace controls

class RGCharSkills : public RGPage {
 public:
  // Control ids of the page.
  enum : int {
    kSkillList = 285,
    kRankSpinner = 286,
    kMaxButton = 287,
    kLanguageList = 297,
    kClassBox = 605,
    kRemoveButton = 27415,
  };

  RGCharSkills(RGCharacterMDIChild* window, int id, const QString& title);

  void SetupWindow();
  // Takes the class chosen in the class box as the current class and refills the skills.
  void FillSkillList(bool force);
  void FillClassBox();
  void FillLanguages();
  // The detail of the skill at that configuration position (-1: none).
  void ShowSkill(int skill);
  // Shows the selected skill again and refills the skills when the points changed.
  void RefreshSelection();
  // The skill of the tree item (its text up to " [Rank").
  void EvSkillSelected(QTreeWidgetItem* item);
  void EvClassBoxChanged();
  // A new rank value from the spinner; -1 refuses it.
  platform::qt::LRESULT EvRankChanged(platform::qt::WPARAM id, platform::qt::LPARAM value);
  void CmMaxRanks();
  void CmRemoveRanks();
  // A language ticked or unticked; 0 when the tick was taken back.
  platform::qt::LRESULT EvLanguageChecked(platform::qt::WPARAM id, platform::qt::LPARAM value);

  // True while ranks are bought with the race's skill points.
  bool RacialMode() const;
  int CurrentSkill() const { return currentSkill_; }
  // The breakdown line and the two remarks below it.
  const QString& DetailLine(int n) const { return detailLines_[n]; }
  // The points line as painted.
  QString PointsLine() const;

  controls::RGSkillList* SkillList = nullptr;
  controls::RGDropDownBox* SkillClassBox = nullptr;
  controls::RGNumericSpinner* RankSpinner = nullptr;
  controls::RGButton* MaxButton = nullptr;
  controls::RGButton* RemoveButton = nullptr;
  QLineEdit* LanguagePointsText = nullptr;
  controls::RGCheckList* LanguageList = nullptr;

  void EnterPage(PageEntry how) override;
  void ConfigurationChanged(bool shown) override;
  void CurrentClassChanged() override;
  void SkillPointsReset() override;

 protected:
  void PaintPage(QPainter& painter) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void RegisterResponses();
  // The skill of a tree item's text; -1 when the configuration has none of it.
  static int SkillOfItemText(QString text);
  // Selects the top-level item of the text again and answers its skill; without
  // a text, the current skill.
  int ReselectSkill(const QString& text);
  // The end every rank change shares: language points, the item's text and
  // picture, the detail, and the character marked changed.
  void UpdateSkill(int skill, float ranksBefore, bool plainNameWhenEmpty);
  void RepaintDetail();
  void ShowLanguagePoints();

  int currentSkill_ = 0;
  bool raceModeSeen_ = false;
  QString detailLines_[3];
};

// The skills the character's points buy; shared by the skills pages of every
// character window.
int& LastSkillPointsSeen();
