/*
 * Builds the two class level pages around the grids. The daily spell page only binds and refills
 * its grid. The progression page adds two buttons that overwrite a column with a standard
 * progression chosen by name. Both pages size the grid the same way on resize. Each button handler
 * checks for a bound class, runs its dialogs, then looks the class up again before writing and
 * redraws only the changed column.
 */
#include "editors/ui/class_level_pages.h"

#include <algorithm>
#include <string>
#include <vector>

#include "controls/buttons.h"
#include "controls/input_box.h"
#include "editors/class_editing.h"
#include "editors/ui/editor_page_support.h"
#include "editors/class_level_tables.h"
#include "editors/ui/class_level_grids.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/selection_pickers.h"

namespace {

// The standard progression the user picks from the names in their table order; -1 on Cancel.
template <std::size_t N>
int PickStandardProgression(const std::array<const char*, N>& names, const char* caption, const char* message) {
  const std::vector<std::string> items(names.begin(), names.end());
  // The input box returns 10 plus the position of the chosen item. Example: 12 gives position 2,
  // the third name. Any result outside the names gives -1.
  const int position = platform::Ui().InputBox(controls::kInputBoxTemplate, items, caption, message, false) - 10;
  return position >= 0 && position < static_cast<int>(items.size()) ? position : -1;
}

void LayOutClassLevelGrid(QWidget& grid, int w, int h) {
  // Example: a 550 by 330 page gives a 530 by 210 grid; both sides stay at least 40.
  grid.setGeometry(5, 5, std::max(40, w - 20), std::max(40, h - 120));
}

}  // namespace

// ---- Spells per day and spells known ----

RGDailySpellPage::RGDailySpellPage(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Page"), 0, 0, 550, 330),
      grid_(new RGSpellLevelGrid(this, -1, 5, 35, 350, 250)) {
  // The grid window is made here so that its list exists for the tooltip.
  grid_->Create();
  AddTooltip(grid_->List(), QStringLiteral("Daily Spells."));
  AddTreeTabStop();
}

void RGDailySpellPage::SetItem(class_data* cls, int mode) {
  // A null class keeps whatever the grid already shows.
  if (!cls) return;
  grid_->SetClass(cls, mode);
  // SetClass only binds, so the grid is refilled here.
  grid_->Fill();
}

void RGDailySpellPage::resizeEvent(QResizeEvent* event) {
  controls::RGCampaignControl::resizeEvent(event);
  LayOutClassLevelGrid(*grid_, width(), height());
}

// ---- Base attack and saves ----

RGProgressPage::RGProgressPage(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Page"), 0, 0, 550, 330),
      grid_(new RGProgressGrid(this, -1, 5, 35, 350, 250)),
      baseAttack_(new controls::RGTextureButton(this, kBaseAttackId, QStringLiteral("BAB"), 5, 270, 65, 30)),
      save_(new controls::RGTextureButton(this, kSaveId, QStringLiteral("Save"), 85, 270, 65, 30)) {
  grid_->Create();
  Responses().OnCommand(kBaseAttackId, [this] { CmBaseAttack(); });
  Responses().OnCommand(kSaveId, [this] { CmSave(); });
  AddTooltip(grid_->List(), QStringLiteral("Spells."));
  AddTabStopWithTip(baseAttack_, QStringLiteral("Choose a standard Base Attack Bonus progression."));
  AddTabStopWithTip(save_, QStringLiteral("Choose a standard Save progression."));
  AddTreeTabStop();
}

void RGProgressPage::SetItem(class_data* cls) {
  if (!cls) return;
  grid_->SetClass(cls);
  grid_->Fill();
}

void RGProgressPage::CmBaseAttack() {
  if (!grid_->BoundClass()) return;
  const int choice = PickStandardProgression(kBaseAttackRowNames, "Set Base Attack", "Choose Standard BAB:");
  // Fetched again because the class may be gone after the modal box.
  class_data* cls = grid_->BoundClass();
  if (choice < 0 || !cls || !ApplyStandardBaseAttack(*cls, choice)) return;
  // Grid column 1 is the base attack.
  grid_->RefreshColumn(1);
  MarkPageEdited(*this);
}

void RGProgressPage::CmSave() {
  if (!grid_->BoundClass()) return;
  const int save = PickSave();
  if (save < 0) return;
  // The question names the save that was picked first.
  const int choice = PickStandardProgression(kSaveRowNames, "Set Saving Throw", StandardSaveQuestion(save));
  class_data* cls = grid_->BoundClass();
  // A save the class holds no row for is left alone.
  if (choice < 0 || !cls || !ApplyStandardSave(*cls, save, choice)) return;
  // Save s sits in grid column s + 2, after the label and the base attack; save 0 is column 2.
  grid_->RefreshColumn(save + 2);
  MarkPageEdited(*this);
}

void RGProgressPage::resizeEvent(QResizeEvent* event) {
  controls::RGCampaignControl::resizeEvent(event);
  const int w = width();
  const int h = height();
  LayOutClassLevelGrid(*grid_, w, h);
  // The buttons sit just below the grid, whose bottom edge is at h - 115.
  baseAttack_->setGeometry(5, h - 100, 65, 30);
  save_->setGeometry(85, h - 100, 65, 30);
}
