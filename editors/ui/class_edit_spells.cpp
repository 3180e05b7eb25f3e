/*
 * Edits a class's spell list one spell level at a time. The ten level boxes share one command id,
 * so CmLevel works out the shown level from which boxes are checked. The add, add-new and remove
 * handlers change the bound list inside a WatchedEdit and then call FillList, which rebuilds the
 * list box from the spells of the shown level. pendingSelection_ carries the row a handler wants
 * selected into the next FillList, and -2 means keep the current row. Each handler that opens a
 * dialog looks the bound list up again afterwards, since it may be gone by then.
 */
#include "editors/ui/class_edit_spells.h"

#include <algorithm>
#include <string>
#include <vector>

#include "controls/buttons.h"
#include "controls/drag_lists.h"
#include "editors/pick_spell.h"
#include "controls/control_messages.h"
#include "editors/ui/editor_page_support.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"

namespace {

constexpr int kSpellNameLimit = 2048;
constexpr int kSpellTextWidth = 127;

// Collects the names of the entries at exactly that level, in list order. The list box rows are
// built from this, so a row number here matches a row number there.
std::vector<std::string> SpellsOfLevel(const SpellList& spells, int level) {
  std::vector<std::string> names;
  for (const ClassSpellInfo& spell : spells)
    if (spell.Level == level) names.push_back(spell.SpellName);
  return names;
}

}  // namespace

RGClassEditSpells::RGClassEditSpells(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Class Editor"), 160, 0, 550, 300),
      list_(new controls::RGListClassFeatures(this, kListId, 5, 50, 450, 200)),
      add_(new controls::RGButton(this, kAddId, controls::kNoKey, QStringLiteral("&Add"), 5, 250, 65, 30)),
      remove_(new controls::RGButton(this, kRemoveId, controls::kNoKey, QStringLiteral("&Remove"), 90, 250, 65, 30)),
      addNew_(new controls::RGButton(this, kAddNewId, controls::kNoKey, QStringLiteral("Add &New"), 160, 250, 65, 30)) {
  // All ten boxes take the same id, kLevelId, which is why CmLevel cannot tell from the command
  // which box was clicked.
  for (int level = 0; level < 10; ++level)
    levels_[static_cast<std::size_t>(level)] =
        new controls::RGCheckBox(this, kLevelId, QStringLiteral("Level %1").arg(level), 460, 40 + 20 * level, 75, 15);
  Responses().OnCommand(kAddId, [this] { CmAdd(); });
  Responses().OnCommand(kRemoveId, [this] { CmRemove(); });
  Responses().OnCommand(kAddNewId, [this] { CmAddNew(); });
  Responses().OnCommand(kLevelId, [this] { CmLevel(); });
  MarkOnUnusedNotifications(*this, {controls::RGM_EDITCHANGED, controls::RGM_SPINCHANGED});

  for (int level = 0; level < 10; ++level)
    AddTabStopWithTip(LevelBox(level), QStringLiteral("Show spells of level %1").arg(level));
  AddTabStopWithTip(add_, QStringLiteral("Add/Remove spells with a check list."));
  AddTabStopWithTip(remove_, QStringLiteral("Remove selected spell."));
  AddTabStopWithTip(addNew_, QStringLiteral("Add an orriginal spell."));
  AddTabStopWithTip(list_, QStringLiteral("List of class spells."));
  AddTreeTabStop();
}

void RGClassEditSpells::SetItem(SpellList* spells) {
  // The binding is made even for null, so BoundSpells then returns null and every handler stops
  // early.
  spells_.Bind(gConfigData, spells, &class_data::Spells);
  if (!spells) {
    ReportMissingClassData("spell list");
    return;
  }
  // -1 makes the refill start with no row selected.
  pendingSelection_ = -1;
  FillList();
}

void RGClassEditSpells::FillList() {
  // Example: with pendingSelection_ at 3 and only two rows at this level, no row is selected; -2
  // keeps the row that is selected now.
  const int position = pendingSelection_ == -2 ? (list_->currentItem() ? list_->currentRow() : -1) : pendingSelection_;
  pendingSelection_ = -2;
  list_->clear();
  const SpellList* spells = BoundSpells();
  if (spells && shownLevel_ >= 0)
    for (const std::string& name : SpellsOfLevel(*spells, shownLevel_)) list_->addItem(QString::fromStdString(name));
  list_->setCurrentRow(position >= 0 && position < list_->count() ? position : -1);
}

void RGClassEditSpells::SelectLast() { pendingSelection_ = list_->count() - 1; }

void RGClassEditSpells::CmLevel() {
  // setChecked below can raise the same level command again; the flag makes that nested call
  // return at once.
  if (inLevel_) return;
  inLevel_ = true;
  // Clearing the old level's box first leaves only the newly clicked box checked, so the scan
  // finds it. Example: with level 2 shown and box 6 clicked, box 2 is cleared and level 6 is
  // taken. Clicking the shown box unticks it, so nothing stays checked and level 0 is shown.
  if (shownLevel_ >= 0) LevelBox(shownLevel_)->setChecked(false);
  int level = 0;
  for (int i = 0; i < 10; ++i)
    if (LevelBox(i)->isChecked()) {
      level = i;
      break;
    }
  shownLevel_ = level;
  LevelBox(level)->setChecked(true);
  pendingSelection_ = -1;
  FillList();
  inLevel_ = false;
}

void RGClassEditSpells::CmAdd() {
  if (!BoundSpells() || shownLevel_ < 0) return;
  std::string chartName;
  std::vector<std::string> candidates;
  // When a chart is picked (result 1), that chart's first column is offered. Otherwise the offer
  // is the spell names of every class plus the first column of the chart named Spell Chart,
  // gathered through UniqueNames.
  if (PickSpellChart(*gConfigData, chartName) == 1) {
    candidates = SpellChartFirstColumn(*gConfigData, chartName);
  } else {
    UniqueNames names;
    for (const std::string& name : AllClassSpellNames(*gConfigData)) names.Add(name);
    for (const std::string& name : SpellChartFirstColumn(*gConfigData, "Spell Chart")) names.Add(name);
    candidates = names.Take();
  }
  if (candidates.empty()) return;
  // The pick list starts with the level's current spells ticked and returns the ticked names in
  // selection.
  std::vector<std::string> selection = SpellsOfLevel(*BoundSpells(), shownLevel_);
  const int answer = platform::Ui().ListPick(candidates, selection, "Spells", true);
  // The list may have gone while the dialog was open, so it is fetched again.
  SpellList* spells = BoundSpells();
  if (!spells) return;
  if (answer != platform::IDOK) {
    FillList();
    return;
  }
  const WatchedEdit edit(this, *spells);
  // Spells the class has at any level stay where they are; unticked ones stay too.
  for (const std::string& name : selection)
    if (spells->Find(name) < 0) spells->AddSpell(name, shownLevel_);
  // Selects the last row of the shown level after the refill.
  pendingSelection_ = static_cast<int>(SpellsOfLevel(*spells, shownLevel_).size()) - 1;
  FillList();
}

void RGClassEditSpells::CmAddNew() {
  if (!BoundSpells() || shownLevel_ < 0) return;
  std::string text;
  // Cancel leaves everything as it was; input is capped at kSpellNameLimit characters.
  if (!platform::Ui().InputText("New Spell", "Enter Spell Name:", text, kSpellNameLimit)) return;
  SpellList* spells = BoundSpells();
  if (!spells) return;
  // Taken before adding, so the pending row is the row count before the new names, minus one.
  SelectLast();
  const WatchedEdit edit(this, *spells);
  RGStrings parts;
  // Example: "Light,Daze" splits into two parts, each added at the shown level.
  parts.Split(text, ",");
  for (const std::string& part : parts) spells->AddSpell(part, shownLevel_);
  FillList();
}

void RGClassEditSpells::CmRemove() {
  SpellList* spells = BoundSpells();
  const int row = list_->currentItem() ? list_->currentRow() : -1;
  if (!spells || row < 0) return;
  const WatchedEdit edit(this, *spells);
  // The row text is cut to kSpellTextWidth characters before the lookup.
  const std::string name = list_->item(row)->text().left(kSpellTextWidth).toStdString();
  // The first entry of that name, whatever its level.
  if (const int found = spells->Find(name); found >= 0) spells->Items.erase(spells->Items.begin() + found);
  // Keeps the same row, or the new last row when the removed row was last. Example: removing row 4
  // of 5 gives min(4, 3) = 3.
  pendingSelection_ = std::min(row, static_cast<int>(SpellsOfLevel(*spells, shownLevel_).size()) - 1);
  FillList();
}

void RGClassEditSpells::resizeEvent(QResizeEvent* event) {
  controls::RGCampaignControl::resizeEvent(event);
  const int w = width();
  const int h = height();
  // The list takes all but 100 pixels each way and is never smaller than 20. The level boxes stay
  // 90 pixels from the right edge and the buttons 50 pixels above the bottom.
  list_->setGeometry(5, 50, std::max(20, w - 100), std::max(20, h - 100));
  for (int level = 0; level < 10; ++level) LevelBox(level)->setGeometry(w - 90, 40 + 20 * level, 75, 15);
  add_->setGeometry(5, h - 50, 65, 30);
  remove_->setGeometry(90, h - 50, 65, 30);
  addNew_->setGeometry(160, h - 50, 65, 30);
}
