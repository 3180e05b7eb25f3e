#pragma once
// The feats page of the character window: the feat categories that still offer
// the character something, the feats of the chosen category it may take now,
// the feats it has, and the feat slots it has left. A feat added fills the first
// open slot (general, race bonus, class bonus; free feats need none) after its
// choice is asked. The page also asks what a feat the rules take by themselves
// leaves open.
#include <QString>

#include "charwindow/character_page.h"

class QComboBox;
class QGroupBox;
class FeatPickedData;
namespace controls {
class RGDropDownBox;
class RGListCharFeats;
class TListFeats;
}  // namespace controls

class RGCharFeats : public RGPage {
 public:
  // Control and command ids of the page.
  enum : int {
    kAddFeat = 211,
    kReadAboutFeat = 217,
    kAvailableList = 288,
    kPickedList = 289,
    kRemoveFeat = 294,
    kCategoryBox = 37230,
  };

  RGCharFeats(RGCharacterMDIChild* window, int id, const QString& title);

  void FillCategoryBox();
  void FillFeatLists();
  // Whether some feat of the category is one the character may take now.
  bool CategoryHasFeats(const std::string& category) const;
  void CmAddSelectedFeat();
  // A request to take the named feat into the first open slot.
  void AddFeatByName(const std::string& featName);
  // A request to ask what a feat just taken leaves open.
  void ResolveFeatChoices(FeatPickedData& pick);
  void CmRemoveSelectedFeat();
  void CmReadAboutFeat();
  // The three counters as painted: general, race bonus and class bonus feats left.
  QString CounterText(int row) const;
  // The character's point pools spent below 0, one a line ("Ability Points: -2
  // (overspent)"), painted under the counters; empty when none is.
  QString OverspentText() const;

  controls::TListFeats* AvailableFeatsList = nullptr;
  controls::RGListCharFeats* PickedFeatsList = nullptr;
  controls::RGDropDownBox* FeatCategoryBox = nullptr;
  QGroupBox* FeatCounterFrame = nullptr;

  void EnterPage(PageEntry how) override;
  void ConfigurationChanged(bool shown) override;

 protected:
  void PaintPage(QPainter& painter) override;
  void resizeEvent(QResizeEvent* event) override;
};
