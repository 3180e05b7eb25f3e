#pragma once
// Small modal windows that let the user tick any number of entries of a list:
// names chosen from candidates, the bits of a mask named by a list, and a mask
// over the configuration's alignments. Each works on its own copy and hands the
// caller's list or mask the ticks only on Okay, so Cancel changes nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "controls/frame_window.h"

namespace controls {

class RGButton;
class RGCheckList;

constexpr int kPickCheckList = 37006;
constexpr int CM_SELECTALL = 27521;
constexpr int CM_DESELECTALL = 27522;

// "Any" in a selection means that no name is chosen.
inline constexpr const char* kAnyName = "Any";

class RGListPick : public RGFrameWindow {
 public:
  RGListPick(QWidget* parent, const std::vector<std::string>& items, std::vector<std::string>& selection,
             const QString& title, bool sorted);

  RGCheckList* CheckList() const { return list_; }
  RGButton* SelectAllButton() const { return selectAll_; }
  RGButton* DeselectAllButton() const { return deselectAll_; }
  // The selection as the window now holds it.
  const std::vector<std::string>& Working() const { return working_; }

  void CmOk() override;
  void CmSelectAll();
  void CmDeselectAll();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FillList();
  const std::vector<std::string>& items_;
  std::vector<std::string>& selection_;
  std::vector<std::string> working_;
  RGCheckList* list_;
  RGButton* selectAll_;
  RGButton* deselectAll_;
};

// Bit i of the mask belongs to the name at position i (positions past 31 wrap).
class RGFlagPick : public RGFrameWindow {
 public:
  RGFlagPick(QWidget* parent, std::uint32_t* mask, const std::vector<std::string>& names);

  RGCheckList* CheckList() const { return list_; }
  std::uint32_t Working() const { return working_; }
  void CmOk() override;

 protected:
  RGFlagPick(QWidget* parent, std::uint32_t* mask, const std::vector<std::string>& names, const QString& title);
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FillList();
  platform::qt::LRESULT EvCheckChanged(platform::qt::WPARAM id, platform::qt::LPARAM packed);
  std::uint32_t* mask_;
  std::uint32_t working_;
  const std::vector<std::string>& names_;
  RGCheckList* list_;
};

// The same over the alignment names the configuration holds.
class RGAlignmentPick : public RGFlagPick {
 public:
  RGAlignmentPick(QWidget* parent, std::uint32_t* mask, const std::vector<std::string>& alignmentNames);
};

}  // namespace controls
