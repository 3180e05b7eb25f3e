/*
 * Shows two check-list pages for the current creature: one for its alignments with a
 * typically/usually/always choice, and one for the climates and terrains it is found in. The
 * shared base builds a sorted check list and turns each check message into a call to the
 * subclass's Apply, then marks the current creature changed. Each subclass holds a pointer into
 * one list of the creature, set by SetItem, and Refill lists every entry the configuration knows,
 * ticked when the creature's list has it. The binding is dropped when the page is hidden or when
 * its creature stops being current, and an unbound page ignores checks.
 */
#include "creatures/ui/creature_environment_pages.h"

#include <QHideEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

#include "controls/check_list.h"
#include "controls/control_messages.h"
#include "controls/drop_down_box.h"
#include "creatures/climate_terrain.h"
#include "creatures/creature.h"
#include "creatures/ui/creature_page_support.h"
#include "platform/case_fold.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"

using platform::qt::LPARAM;
using platform::qt::LRESULT;
using platform::qt::WPARAM;

RGCreatureCheckListPage::RGCreatureCheckListPage(QWidget* parent, int id, const QString& tip)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Page"), 0, 0, 550, 330),
      checks_(new controls::RGCheckList(this, kCheckListId, 5, 30, 215, 270)) {
  checks_->Sorted = true;
  AddTooltip(checks_, tip);
  Responses().OnMessage(controls::RGM_CHECKCHANGED,
                        [this](WPARAM w, LPARAM l) { return EvCheckChanged(static_cast<int>(w), l); });
}

// The low 16 bits of lParam are the item's index and the high 16 bits its new state; for example
// 0x00020004 names item 4 with state 2, which counts as ticked only if it equals kTicked.
LRESULT RGCreatureCheckListPage::EvCheckChanged(int id, LPARAM lParam) {
  // Nothing is bound before SetItem or after Unbind, so the message is ignored and the creature is
  // not marked changed.
  if (!Bound()) return 0;
  if (id != kCheckListId) {
    platform::Ui().MessageBox("No valid ID", "Vellumar", platform::MB_OK);
  } else {
    const std::optional<controls::CheckListItem> item = checks_->GetItem(static_cast<int>(lParam & 0xFFFF));
    if (!item) return 0;
    Apply(item->text, ((lParam >> 16) & 0xFFFF) == controls::kTicked);
  }
  MarkCurrentCreatureChanged();
  return 1;
}

void RGCreatureCheckListPage::resizeEvent(QResizeEvent* event) {
  controls::RGCampaignControl::resizeEvent(event);
  // The list takes half the width less 60 and the height less 60, never under 20; at 550 by 330
  // that is 215 by 270, the constructor's own size.
  checks_->setGeometry(5, 30, std::max(20, width() / 2 - 60), std::max(20, height() - 60));
  update();
}

void RGCreatureCheckListPage::hideEvent(QHideEvent* event) {
  // Hidden by the window: the creature's lists may be replaced before it shows again.
  if (isHidden()) Unbind();
  // After Unbind, checks do nothing until SetItem binds a list again.
  controls::RGCampaignControl::hideEvent(event);
}

RGCreatureAlignmentsPage::RGCreatureAlignmentsPage(QWidget* parent, int id)
    : RGCreatureCheckListPage(parent, id,
                              QStringLiteral("The alignments the creature typically, usually, or always has.")),
      frequency_(new controls::RGDropDownBox(this, kFrequencyId, 5, 5, 215)) {
  // The order fixes the indexes that SetItem and EvFrequencyCloseUp use: 0 Typically, 1 Usually, 2
  // Always.
  for (const char* choice : {"Typically", "Usually", "Always"}) frequency_->AddString(QString::fromUtf8(choice));
  frequency_->onCloseUp = [this] { EvFrequencyCloseUp(); };
  AddTooltip(frequency_, QStringLiteral("Set if the creature is usually or always of the given alignments."));
}

void RGCreatureAlignmentsPage::SetItem(RGCreatureAlignments* alignments) {
  // A null list leaves the earlier binding and the shown ticks in place.
  if (!alignments) return;
  alignments_ = alignments;
  Refill();
  // When both flags are set, usually wins and index 1 is shown.
  frequency_->setCurrentIndex(alignments->usually ? 1 : alignments->always ? 2 : 0);
  update();
}

void RGCreatureAlignmentsPage::Refill() {
  CheckList()->DeleteAllItems();
  // The list is cleared first, so with no binding or no configuration it stays empty; names the
  // creature holds that the configuration lacks are never shown but are kept.
  if (!alignments_ || !gConfigData) return;
  for (const std::string& name : gConfigData->AlignmentNames.Items)
    CheckList()->AddItem(name, alignments_->texts.IndexOf(name) >= 0 ? controls::kTicked : controls::kUnticked,
                         nullptr, 0);
}

bool RGCreatureAlignmentsPage::Apply(const std::string& name, bool ticked) {
  RGStrings& texts = alignments_->texts;
  // Ticking adds the name only if IndexOf finds none, so a second tick makes no duplicate.
  if (ticked) {
    if (texts.IndexOf(name) < 0) texts.Add(name);
  } else {
    // Unticking removes every entry equal to the name ignoring case, so copies differing only in
    // case go too.
    auto& items = texts.Items;
    items.erase(std::remove_if(items.begin(), items.end(),
                               [&name](const std::string& text) { return platform::EqualsNoCase(text, name); }),
                items.end());
  }
  return true;
}

void RGCreatureAlignmentsPage::EvFrequencyCloseUp() {
  if (!alignments_) return;
  // Both flags are cleared first, so at most one is set afterwards; index 0 or no selection (-1)
  // leaves both clear, which reads as Typically.
  alignments_->usually = 0;
  alignments_->always = 0;
  const int choice = frequency_->currentIndex();
  if (choice == 1) alignments_->usually = 1;
  if (choice == 2) alignments_->always = 1;
  MarkCurrentCreatureChanged();
}

void RGCreatureAlignmentsPage::resizeEvent(QResizeEvent* event) {
  RGCreatureCheckListPage::resizeEvent(event);
  frequency_->setGeometry(5, 5, std::max(20, width() / 2 - 60), frequency_->height());
}

void RGCreatureAlignmentsPage::paintEvent(QPaintEvent* event) {
  RGCreatureCheckListPage::paintEvent(event);
  QPainter painter(this);
  DrawLabel(painter, width() / 2 - 50, 10, QStringLiteral("Typically/Usually/Always"));
}

RGClimateTerrainPage::RGClimateTerrainPage(QWidget* parent, int id)
    : RGCreatureCheckListPage(parent, id, QStringLiteral("The environment that the creature is usually found in.")) {}

void RGClimateTerrainPage::SetItem(RGClimateTerrains* climates) {
  if (!climates) return;
  climates_ = climates;
  Refill();
  update();
}

void RGClimateTerrainPage::Refill() {
  CheckList()->DeleteAllItems();
  if (!climates_ || !gConfigData) return;
  for (const RGClimateTerrain& entry : gConfigData->ClimateTerrains.Entries)
    CheckList()->AddItem(entry.name, climates_->Has(entry.name) ? controls::kTicked : controls::kUnticked, nullptr,
                         0);
}

bool RGClimateTerrainPage::Apply(const std::string& name, bool ticked) {
  climates_->SetSelected(name, ticked);
  return true;
}

// The addresses are compared, so the watch unbinds only when the creature that is going owns the
// bound list.
bool RGCreatureAlignmentsPage::BoundInside(const RGCreature& creature) const {
  return alignments_ == &creature.alignments;
}

bool RGClimateTerrainPage::BoundInside(const RGCreature& creature) const { return climates_ == &creature.climates; }
