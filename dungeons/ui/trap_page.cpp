/*
 * Edits one trap held elsewhere through nine text edits, three spinners for challenge rating and
 * the search and disable DCs, a list of the configuration's example traps and a Random button. A
 * table of text fields drives the edits' creation, tab order, display and storage through member
 * pointers into RGTrap, so adding a text needs one new row and id. ShowTrap points the page at a
 * trap and loads every control. Each later edit or spin writes straight into that trap and tells
 * the owner. Choosing an example or Random copies a configured trap over the shown one and reloads
 * the page.
 */
#include "dungeons/ui/trap_page.h"

#include <QHideEvent>
#include <QPainter>
#include <string>

#include "campaign/ui/selected_item_label.h"
#include "controls/buttons.h"
#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "controls/drop_down_box.h"
#include "controls/spinners.h"
#include "dungeons/trap.h"
#include "rules/config_data.h"

namespace {

// The longest stored length of each trap text, the note and the tree label.
constexpr int kTrapTextLimit = 255;
constexpr int kTrapNoteLimit = 999;
constexpr int kTrapNodeLabelLimit = 127;

// One text of a trap: its edit's id, place and tip, and the field it edits.
struct TrapTextField {
  int id;
  int x, y, w;
  int limit;
  const char* tip;
  // The RGTrap string that this row's edit shows and writes.
  std::string RGTrap::*field;
};

// In the page's Tab order.
const std::array<TrapTextField, RGDungeonTrapsPage::kTextCount> kTrapTextFields = {{
    {RGDungeonTrapsPage::kNameId, 5, 30, 180, kTrapTextLimit, "Name of the trap", &RGTrap::name},
    {RGDungeonTrapsPage::kTypeId, 185, 30, 180, kTrapTextLimit, "Type", &RGTrap::type},
    {RGDungeonTrapsPage::kAttackId, 5, 65, 180, kTrapTextLimit, "Trap To-hit", &RGTrap::attack},
    {RGDungeonTrapsPage::kDamageId, 185, 65, 180, kTrapTextLimit, "Trap To-hit", &RGTrap::damage},
    {RGDungeonTrapsPage::kTriggerId, 5, 100, 180, kTrapTextLimit, "Trap To-hit", &RGTrap::trigger},
    {RGDungeonTrapsPage::kResetId, 185, 100, 180, kTrapTextLimit, "Trap To-hit", &RGTrap::reset},
    {RGDungeonTrapsPage::kCostId, 5, 135, 180, kTrapTextLimit, "Trap To-hit", &RGTrap::cost},
    {RGDungeonTrapsPage::kSpecialId, 185, 135, 180, kTrapTextLimit, "Trap To-hit", &RGTrap::special},
    {RGDungeonTrapsPage::kNoteId, 45, 255, 300, kTrapNoteLimit, "Special note", &RGTrap::note},
}};

// Places a spinner at x 180 on row y, with its range set and its value quietly at the minimum.
controls::RGNumericSpinner* MakeTrapSpinner(QWidget* page, int id, int y, int minimum, int maximum) {
  auto* spinner = new controls::RGNumericSpinner(page, id, QStringLiteral("Spinner"), 180, y, 0, 0);
  spinner->SetRange(minimum, maximum);
  spinner->SetValueQuiet(minimum);
  return spinner;
}

}  // namespace

RGDungeonTrapsPage::RGDungeonTrapsPage(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Page"), 0, 0, 550, 300),
      examples_(new controls::RGDropDownBox(this, kExampleListId, 5, 5, 180)),
      challengeRating_(MakeTrapSpinner(this, kChallengeRatingId, 175, 0, 20)),
      searchDc_(MakeTrapSpinner(this, kSearchDcId, 200, 10, 40)),
      disableDc_(MakeTrapSpinner(this, kDisableDcId, 225, 10, 40)),
      random_(new controls::RGTextureButton(this, kRandomId, QStringLiteral("Random"), 5, 285, 65, 29)) {
  // edits_[i] belongs to table row i; Edit, ShowTrap and EvEditChanged all rely on this.
  for (std::size_t i = 0; i < kTrapTextFields.size(); ++i) {
    const TrapTextField& f = kTrapTextFields[i];
    edits_[i] = new controls::RGDataEdit(this, f.id, QStringLiteral("None"), QString(), f.x, f.y, f.w, 20, f.limit);
  }
  // The chosen example is applied when the list closes up.
  examples_->onCloseUp = [this] { CmExampleTrap(); };
  auto& r = Responses();
  controls::AnswerTypedEdits(r, [this](int id) { EvEditChanged(id); });
  controls::AnswerSpins(r, [this](int id, int value) { EvSpinChanged(id, value); });
  r.OnCommand(kRandomId, [this] { CmRandom(); });
  AddTooltip(challengeRating_, QStringLiteral("Challenge Rating of the trap"));
  AddTooltip(searchDc_, QStringLiteral("Search check DC to find"));
  AddTooltip(disableDc_, QStringLiteral("Disable Device DC"));
  AddTabStopWithTip(examples_, QStringLiteral("Example traps"));
  AddTabStopWithTip(random_, QStringLiteral("Randomly pick a trap"));
  for (std::size_t i = 0; i < kTrapTextFields.size(); ++i)
    AddTabStopWithTip(edits_[i], QString::fromUtf8(kTrapTextFields[i].tip));
  AddTreeTabStop();
  FillExamples();
}

// With no configuration loaded, the list stays empty.
void RGDungeonTrapsPage::FillExamples() {
  examples_->clear();
  if (!gConfigData) return;
  for (const RGTrap& example : gConfigData->Traps.Items) examples_->AddString(QString::fromStdString(example.name));
}

// A linear search of the table by control id.
controls::RGDataEdit* RGDungeonTrapsPage::Edit(int id) const {
  for (std::size_t i = 0; i < kTrapTextFields.size(); ++i)
    if (kTrapTextFields[i].id == id) return edits_[i];
  return nullptr;
}

controls::RGNumericSpinner* RGDungeonTrapsPage::Spinner(int id) const {
  switch (id) {
    case kChallengeRatingId: return challengeRating_;
    case kSearchDcId: return searchDc_;
    case kDisableDcId: return disableDc_;
    default: return nullptr;
  }
}

void RGDungeonTrapsPage::ShowTrap(RGTrap* trap) {
  if (!trap) return;
  trap_ = trap;
  // The configuration's examples may have changed since the page was last shown.
  FillExamples();
  // Repaints the area where the example list sits, at (5, 5).
  InvalidateArea(5, 5, 180, 49);
  challengeRating_->SetValueQuiet(trap->challengeRating);
  searchDc_->SetValueQuiet(trap->searchDc);
  disableDc_->SetValueQuiet(trap->disableDc);
  // Each spinner is updated after its quiet set so it shows the new value.
  for (controls::RGNumericSpinner* spinner : {challengeRating_, searchDc_, disableDc_}) spinner->update();
  for (std::size_t i = 0; i < kTrapTextFields.size(); ++i)
    edits_[i]->SetText(QString::fromStdString(trap->*kTrapTextFields[i].field), false);
  // After a load, the list shows no example chosen.
  examples_->setCurrentIndex(-1);
}

void RGDungeonTrapsPage::EvEditChanged(int id) {
  if (!trap_) return;
  for (std::size_t i = 0; i < kTrapTextFields.size(); ++i) {
    if (kTrapTextFields[i].id != id) continue;
    // The text is cut to the field's limit, e.g. a 300-character name keeps 255.
    trap_->*kTrapTextFields[i].field = edits_[i]->GetText().left(kTrapTextFields[i].limit).toStdString();
    // The tree label is cut shorter, to 127 characters.
    if (id == kNameId) RenameSelectedTreeItem(this, trap_->name.substr(0, kTrapNodeLabelLimit));
    if (Owner()) Owner()->PageEdited();
    return;
  }
}

void RGDungeonTrapsPage::EvSpinChanged(int id, int value) {
  if (!trap_) return;
  switch (id) {
    case kChallengeRatingId: trap_->challengeRating = value; break;
    case kSearchDcId: trap_->searchDc = value; break;
    case kDisableDcId: trap_->disableDc = value; break;
    // An unknown id neither stores anything nor notifies the owner.
    default: return;
  }
  if (Owner()) Owner()->PageEdited();
}

void RGDungeonTrapsPage::CmExampleTrap() {
  if (!trap_ || !gConfigData || examples_->currentIndex() < 0) return;
  // The lookup goes by the shown name, not by the list position.
  const RGTrap* example = gConfigData->Traps.At(gConfigData->Traps.FindByName(examples_->SelectedText().toStdString()));
  if (!example) return;
  RenameSelectedTreeItem(this, example->name);
  // Copied before the list is filled again: the example may be the shown trap itself.
  trap_->CopyFrom(RGTrap(*example));
  ShowTrap(trap_);
  if (Owner()) Owner()->PageEdited();
}

// Does nothing without a trap, a configuration or a pick; the copy goes through a temporary, as in
// CmExampleTrap.
void RGDungeonTrapsPage::CmRandom() {
  if (!trap_ || !gConfigData) return;
  const RGTrap* picked = gConfigData->Traps.PickRandom();
  if (!picked) return;
  trap_->CopyFrom(RGTrap(*picked));
  ShowTrap(trap_);
  if (Owner()) Owner()->PageEdited();
}

void RGDungeonTrapsPage::paintEvent(QPaintEvent* event) {
  controls::RGCampaignControl::paintEvent(event);
  QPainter painter(this);
  // Each text's label sits under its edit.
  DrawSmallLabel(painter, 5, 52, QStringLiteral("Trap Name"));
  DrawSmallLabel(painter, 185, 52, QStringLiteral("Trap Type"));
  DrawSmallLabel(painter, 5, 87, QStringLiteral("Trap Attack"));
  DrawSmallLabel(painter, 185, 87, QStringLiteral("Trap Damage"));
  DrawSmallLabel(painter, 5, 122, QStringLiteral("Trap Trigger"));
  DrawSmallLabel(painter, 185, 122, QStringLiteral("Trap Reset"));
  DrawSmallLabel(painter, 5, 157, QStringLiteral("Trap Cost"));
  DrawLabel(painter, 40, 180, QStringLiteral("Trap CR:"));
  DrawLabel(painter, 40, 205, QStringLiteral("Search DC:"));
  DrawLabel(painter, 40, 230, QStringLiteral("Disable Device DC:"));
  DrawLabel(painter, 5, 265, QStringLiteral("Note:"));
}

// Qt reports isHidden only when the page itself was hidden, not when an ancestor was; only then is
// the trap let go.
void RGDungeonTrapsPage::hideEvent(QHideEvent* event) {
  // Hidden by the window: the trap may go before the page is shown again.
  if (isHidden()) trap_ = nullptr;
  controls::RGCampaignControl::hideEvent(event);
}
