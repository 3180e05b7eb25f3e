#pragma once
// The "Monster Selection" window: the creatures of the open creature database
// narrowed by a part of their name, a challenge-rating range, their source and
// their climate and terrain; the user takes one by name.
#include <QPainter>
#include <optional>
#include <string>
#include <string_view>

#include "controls/frame_window.h"
#include "creatures/climate_terrain.h"

class QCheckBox;
class QListWidget;
namespace controls {
class RGCheckList;
class RGDataEdit;
class RGTrackCR;
}  // namespace controls

class RGMonsterPick : public controls::RGFrameWindow {
 public:
  static constexpr int kCreatureListId = 37080;
  static constexpr int kMinimumCRId = 37082;
  static constexpr int kMaximumCRId = 37083;
  static constexpr int kSearchId = 37084;
  static constexpr int kClimateListId = 37085;
  static constexpr int kTemplatesId = 37086;
  static constexpr int kSourcesId = 37087;
  static constexpr int kNameLimit = 255;

  // The filter starts as a copy of `environment` (none: empty), so the caller's
  // list is never changed by the window.
  RGMonsterPick(QWidget* parent, const RGClimateTerrains* environment, bool templates, const QString& caption);

  // Refills the creature list from the filters; asks for a creature file when none is open.
  void FillMonsterList();
  void FillClimateList();
  // The name taken by Select; empty until then.
  const std::string& PickedName() const { return picked_; }
  const RGClimateTerrains& Filter() const { return filter_; }

  void CmOk() override;
  // Up, Down and the page keys in the search text move the choice in the creature list.
  bool eventFilter(QObject* watched, QEvent* event) override;

  controls::RGDataEdit* SearchEdit() const { return search_; }
  controls::RGTrackCR* MinimumCR() const { return minimum_; }
  controls::RGTrackCR* MaximumCR() const { return maximum_; }
  QCheckBox* TemplatesBox() const { return templates_; }
  QListWidget* CreatureList() const { return creatures_; }
  QListWidget* SourceList() const { return sources_; }
  controls::RGCheckList* ClimateList() const { return climates_; }

 private:
  platform::qt::LRESULT EvCheckChanged(platform::qt::WPARAM id, platform::qt::LPARAM lParam);
  void EnableSelect();

  controls::RGDataEdit* search_;
  controls::RGTrackCR* minimum_;
  controls::RGTrackCR* maximum_;
  QCheckBox* templates_;
  QListWidget* creatures_;
  QListWidget* sources_;
  controls::RGCheckList* climates_;
  RGClimateTerrains filter_;
  std::string picked_;
};

// Runs the window modally over `parent` (a window, or null); the chosen name, or
// nothing on Cancel.
std::optional<std::string> RunMonsterPick(QWidget* parent, std::string_view caption,
                                          const RGClimateTerrains* environment, bool templates);
// Makes the window the creature database's monster picker (null parent pointers allowed).
void InstallMonsterPicker();
