#pragma once
// Two small pages of the current creature: which alignments it has and how
// strictly (typically, usually, always), and the climates and terrains it is
// found in.
#include "controls/campaign_control.h"
#include "creatures/ui/creature_page_support.h"

class RGClimateTerrains;
class RGCreature;
struct RGCreatureAlignments;
namespace controls {
class RGCheckList;
class RGDropDownBox;
}  // namespace controls

// The base of both: a sorted check list over one of the configuration's lists.
class RGCreatureCheckListPage : public controls::RGCampaignControl {
 public:
  static constexpr int kCheckListId = 37335;

  RGCreatureCheckListPage(QWidget* parent, int id, const QString& tip);
  controls::RGCheckList* CheckList() const { return checks_; }
  // Rebuilds the check list.
  virtual void Refill() = 0;
  // Answers a check message as the page does (0 for an item that does not exist).
  platform::qt::LRESULT EvCheckChanged(int id, platform::qt::LPARAM lParam);

 protected:
  // The item's name ticked or cleared in the bound list; false while none is bound.
  virtual bool Apply(const std::string& name, bool ticked) = 0;
  virtual bool Bound() const = 0;
  virtual void Unbind() = 0;
  // Whether the list bound is a part of that creature.
  virtual bool BoundInside(const RGCreature& creature) const = 0;
  void resizeEvent(QResizeEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  controls::RGCheckList* checks_;
  CurrentCreatureWatch watch_{[this](const RGCreature& going) {
    if (BoundInside(going)) Unbind();
  }};
};

class RGCreatureAlignmentsPage : public RGCreatureCheckListPage {
 public:
  static constexpr int kFrequencyId = 37336;

  RGCreatureAlignmentsPage(QWidget* parent, int id);
  void SetItem(RGCreatureAlignments* alignments);
  RGCreatureAlignments* Alignments() const { return alignments_; }
  controls::RGDropDownBox* Frequency() const { return frequency_; }
  void Refill() override;
  void EvFrequencyCloseUp();

 protected:
  bool Apply(const std::string& name, bool ticked) override;
  bool Bound() const override { return alignments_ != nullptr; }
  void Unbind() override { alignments_ = nullptr; }
  bool BoundInside(const RGCreature& creature) const override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  controls::RGDropDownBox* frequency_;
  RGCreatureAlignments* alignments_ = nullptr;
};

class RGClimateTerrainPage : public RGCreatureCheckListPage {
 public:
  RGClimateTerrainPage(QWidget* parent, int id);
  void SetItem(RGClimateTerrains* climates);
  RGClimateTerrains* Climates() const { return climates_; }
  void Refill() override;

 protected:
  bool Apply(const std::string& name, bool ticked) override;
  bool Bound() const override { return climates_ != nullptr; }
  void Unbind() override { climates_ = nullptr; }
  bool BoundInside(const RGCreature& creature) const override;

 private:
  RGClimateTerrains* climates_ = nullptr;
};
