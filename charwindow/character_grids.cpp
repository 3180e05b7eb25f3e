/*
 * Fills and drives three small grids of the character window from the character pointer each one
 * is given and from the global configuration. The save grid lists each configured save with its
 * total. The level summary writes fixed summary rows and then class rows, and its popup menu adds
 * or removes a level of the selected row's class and refills the grid. The misc grid shows the
 * deity and the profession; a double click on either row runs the domain chooser or the installed
 * profession wizard and marks the window changed when something changed. The profession wizard
 * lives in a function-local static set through InstallProfessionWizard.
 */
#include "charwindow/character_grids.h"

#include <sstream>
#include <string>

#include "character/character.h"
#include "character/rule_choices.h"
#include "charwindow/character_window.h"
#include "controls/command_menu.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"
#include "rules/vocabulary.h"

namespace {

// The summary rows the level grid shows before its class rows.
constexpr int kLevelSummaryRows = 5;

// The runner is built on first use and shared by every misc grid; it stays empty until one is
// installed.
ProfessionWizardRunner& InstalledProfessionWizard() {
  static ProfessionWizardRunner runner;
  return runner;
}

// The character's domain picks as they are written, to tell whether a choice changed them.
std::string DomainPicksText(const character& who) {
  // Comparing this text from before and after a choice tells whether the picks changed.
  std::ostringstream out;
  who.DomainPicks.WriteText(out);
  return out.str();
}

void SetUpTwoColumns(controls::RGListWindow& list, const char* first, const char* second) {
  list.SetExtendedStyle(controls::LVS_EX_FULLROWSELECT | controls::LVS_EX_GRIDLINES);
  list.InsertColumn(0, first, 75);
  list.InsertColumn(1, second, 75);
}

void AddValueRow(controls::RGListWindow& list, const std::string& name, const std::string& value) {
  const int row = list.AddRow(name);
  list.SetCellText(1, row, value);
}

}  // namespace

// ---- Saves ----

RGCharSaveGrid::RGCharSaveGrid(QWidget* parent, int id, int x, int y, int w, int h)
    : controls::RGGridControl(parent, id, x, y, w, h) {}

void RGCharSaveGrid::SetupWindow() {
  SetUpTwoColumns(*List(), "Save", "Value");
  SetTooltip("Saving throws.");
}

void RGCharSaveGrid::FillList() {
  Create();
  List()->DeleteAllItems();
  // Without a character or a configuration the list stays empty.
  if (!character_ || !gConfigData) return;
  const RGStrings& names = gConfigData->SaveNames;
  const RGStrings& abbreviations = gConfigData->SaveAbbrevs;
  for (int i = 0; i < names.Count(); ++i) {
    const auto at = static_cast<std::size_t>(i);
    // A save with no abbreviation of its own uses its full name, so with three names and two
    // abbreviations the third row shows its name.
    AddValueRow(*List(), i < abbreviations.Count() ? abbreviations[at] : names[at],
                std::to_string(character_->GetSave(i)));
  }
}

// ---- Level summary ----

RGCharLevelShortGrid::RGCharLevelShortGrid(QWidget* parent, int id, int x, int y, int w, int h)
    : controls::RGGridControl(parent, id, x, y, w, h) {
  controls::AppendCommand(PopupMenu(), kAddClassLevelCommand, "Add a class level", this);
  controls::AppendCommand(PopupMenu(), kRemoveClassLevelCommand, "Remove a class level", this);
  // The remove command is registered with the grid as its remove action.
  SetRemoveCommand(kRemoveClassLevelCommand);
}

void RGCharLevelShortGrid::SetupWindow() {
  SetUpTwoColumns(*List(), "Class", "Level");
  SetTooltip("Character Levels.");
}

void RGCharLevelShortGrid::FillList() {
  Create();
  auto& list = *List();
  list.DeleteAllItems();
  if (!character_ || !gConfigData) return;
  character& c = *character_;
  // The level shown is LastLevel plus one, so a LastLevel of 4 reads 5.
  AddValueRow(list, "Level", std::to_string(c.LastLevel + 1));
  AddValueRow(list, "ECL", std::to_string(c.GetCharacterLevel(true)));
  const RGCreatureType* type = gConfigData->CreatureTypes.At(c.GetCreatureType());
  // With no creature type found, the row is labelled "Race".
  AddValueRow(list, type ? type->name : std::string("Race"), std::to_string(c.GetRaceHitDice()));
  AddValueRow(list, "Adjustment", std::to_string(c.GetLevelAdjustment()));
  // Filling the list also stores the recomputed hit points in the character, so every refresh
  // updates its HitPoints.
  c.HitPoints = c.CalcHitPoints(c.GetAbilityModifier(kConstitution, true));
  AddValueRow(list, "HP", std::to_string(c.HitPoints));
  const RGPointBuyTable& pointBuy = gConfigData->PointBuyTable;
  if (pointBuy.IsPointActivated())
    AddValueRow(list, "Stat Points", std::to_string(c.GetCustomPointValue(pointBuy.PointName)));
  for (int i = 0; i < gConfigData->ClassCount(); ++i) {
    const int levels = c.GetClassLevels(i);
    if (levels > 0) AddValueRow(list, gConfigData->ClassAt(i)->Name, std::to_string(levels));
  }
  // The current class is listed with "0" while it has no levels, so it can be selected to add its
  // first level.
  if (const class_data* current = gConfigData->ClassAt(c.CurrentClass); current && c.GetClassLevels(c.CurrentClass) == 0)
    AddValueRow(list, current->Name, "0");
}

int RGCharLevelShortGrid::SelectedClass() {
  const int row = GetSelectedIndex();
  // Selections above the class rows, and no selection at all, give -1.
  if (row < kLevelSummaryRows || !gConfigData) return -1;
  // The class is found by the name text in the row's first cell.
  return gConfigData->FindClass(List()->GetCellText(row, 0), false);
}

void RGCharLevelShortGrid::AddClassLevel() {
  const int chosen = SelectedClass();
  if (chosen < 0 || !character_) return;
  character_->AddLevel(chosen);
  FillList();
}

void RGCharLevelShortGrid::RemoveClassLevel() {
  const int chosen = SelectedClass();
  if (chosen < 0 || !character_) return;
  const int last = character_->ClassLevels.FindLastOfClass(chosen);
  // A class with no level of its own leaves the character unchanged.
  if (last < 0) return;
  character_->ClassLevels.RemoveLevel(*character_, last);
  FillList();
}

// The popup opens at the click, converted to screen coordinates.
void RGCharLevelShortGrid::EvRButtonDown(const QPoint& point) { ShowPopupMenu(mapToGlobal(point)); }

// ---- Deity and profession ----

void InstallProfessionWizard(ProfessionWizardRunner runner) { InstalledProfessionWizard() = std::move(runner); }

RGMiscGrid::RGMiscGrid(QWidget* parent, int id, int x, int y, int w, int h)
    : controls::RGGridControl(parent, id, x, y, w, h) {}

void RGMiscGrid::SetupWindow() {
  SetUpTwoColumns(*List(), "Field", "Value");
  SetTooltip("Misc Character Information.  Double-click to change.");
}

void RGMiscGrid::FillList() {
  Create();
  List()->DeleteAllItems();
  if (!character_) return;
  // Deity is row 0 and Profession row 1, the rows EvCellActivate dispatches on.
  AddValueRow(*List(), "Deity", character_->Deity.WrittenName());
  const std::string& profession = character_->ProfessionName;
  // An empty profession or one IsNone accepts is shown as "No Profession".
  AddValueRow(*List(), "Profession",
              profession.empty() || IsNone(profession) ? std::string("No Profession") : profession);
}

// Double clicks on rows other than 0 and 1 do nothing.
controls::LRESULT RGMiscGrid::EvCellActivate(controls::WPARAM, controls::LPARAM lParam) {
  const int row = controls::CellRow(lParam);
  if (row == 0) ChooseDeity();
  if (row == 1) ChooseProfession();
  return 0;
}

void RGMiscGrid::ChooseDeity() {
  // With no domains configured no chooser opens.
  if (!character_ || !gConfigData || gConfigData->Domains.Empty()) return;
  const std::string deityBefore = character_->Deity.Name();
  const std::string domainsBefore = DomainPicksText(*character_);
  // The deity and the picks are captured before the chooser runs so the change check can compare
  // them.
  ChooseDomains(*character_);
  // A new deity or other domains are unsaved work like any other edit.
  if (character_->Deity.Name() != deityBefore || DomainPicksText(*character_) != domainsBefore)
    if (RGCharacterMDIChild* window = CharacterWindowOf(this)) window->SetChanged(true);
  FillList();
}

void RGMiscGrid::ChooseProfession() {
  if (!character_ || !gConfigData) return;
  // Without professions the user is told and no wizard opens.
  if (gConfigData->Professions.Empty()) {
    platform::Ui().MessageBox("No Professions to choose from.", "", platform::MB_OK);
    return;
  }
  const ProfessionWizardRunner& wizard = InstalledProfessionWizard();
  // Without an installed wizard nothing happens and nothing is marked changed.
  if (!wizard) return;
  RGCharacterMDIChild* window = CharacterWindowOf(this);
  // The wizard is parented on the character window when one is found, otherwise on this grid; a
  // cancelled wizard changes nothing here.
  if (wizard(window ? static_cast<QWidget*>(window) : this, *character_) == platform::IDCANCEL) return;
  if (window) {
    // The profession's levels, gear and money are unsaved until the character is saved.
    window->SetChanged(true);
    window->RefreshMainPage();
  }
  FillList();
}
