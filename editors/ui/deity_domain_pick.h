#pragma once
// "Deity and Domain Selection": the user gives a character a deity and ticks its
// domains; Okay closes only when as many domains are ticked as the character's
// "Domain Pick" affects allow. Deity and domains change on the character as the
// user acts, so Cancel keeps what was done so far.
#include "controls/frame_window.h"

class QListWidget;
class RGDeity;
class character;

namespace controls {
class RGCheckList;
}

class RGDeityDomainPick : public controls::RGFrameWindow {
 public:
  static constexpr int kDeityListId = 37005;
  static constexpr int kDomainListId = 37006;

  RGDeityDomainPick(QWidget* parent, character& who);

  QListWidget* DeityList() const { return deities_; }
  controls::RGCheckList* DomainList() const { return domains_; }
  RGDeity* ShownDeity() const { return shown_; }
  character& Character() const { return character_; }

  void CmOk() override;

 private:
  void FillDeities();
  void FillDomains();
  platform::qt::LRESULT EvCheckChanged(int listId, platform::qt::LPARAM lParam);

  character& character_;
  RGDeity* shown_ = nullptr;  // one of the configuration's deities, or null for "Custom"
  QListWidget* deities_;
  controls::RGCheckList* domains_;
};

// Runs the selection on the character with the parent as owner; IDOK or IDCANCEL.
int RunDeityDomainPick(QWidget* parent, character& who);
