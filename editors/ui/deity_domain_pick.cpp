/*
 * Lets the user pick a deity for a character and tick its domains. The deity list starts with
 * "Custom" and then shows each deity of the configuration, so row 0 stands for no configured
 * deity. Changing the row sets the character's deity at once and refills the domain list from
 * OfferedDomains, and each tick or untick adds the domain name to the character's picks or removes
 * it. Okay closes only when AcceptDomainCount accepts the number of picks against the character's
 * summed domain pick affects.
 */
#include "editors/ui/deity_domain_pick.h"

#include <QListWidget>
#include <string>

#include "character/affect_types.h"
#include "character/character.h"
#include "controls/check_list.h"
#include "controls/control_messages.h"
#include "editors/deities.h"
#include "rules/config_data.h"

RGDeityDomainPick::RGDeityDomainPick(QWidget* parent, character& who)
    : controls::RGFrameWindow(parent, 50, 50, 420, 375, QStringLiteral("Deity and Domain Selection")),
      character_(who),
      deities_(new QListWidget(this)),
      domains_(new controls::RGCheckList(this, kDomainListId, 208, 5, 200, 275)) {
  controls::SetControlId(deities_, kDeityListId);
  deities_->setGeometry(5, 5, 200, 275);
  domains_->Sorted = true;
  Responses().OnMessage(controls::RGM_CHECKCHANGED,
                        [this](controls::WPARAM w, controls::LPARAM l) { return EvCheckChanged(static_cast<int>(w), l); });
  FillDeities();
  // Row 0 is selected and the domains filled before the row signal is connected, so this first
  // fill runs exactly once.
  deities_->setCurrentRow(0);
  FillDomains();
  connect(deities_, &QListWidget::currentRowChanged, this, [this] { FillDomains(); });
}

void RGDeityDomainPick::FillDeities() {
  deities_->clear();
  deities_->addItem(QStringLiteral("Custom"));
  if (gConfigData)
    for (const RGDeity& deity : gConfigData->Deities) deities_->addItem(QString::fromStdString(deity.Name));
}

void RGDeityDomainPick::FillDomains() {
  domains_->DeleteAllItems();
  const int row = deities_->currentRow();
  if (row > 0 && gConfigData) {
    // Row 1 is the configuration's first deity, because "Custom" takes row 0.
    shown_ = gConfigData->DeityAt(row - 1);
    character_.Deity = shown_;
  } else {
    shown_ = nullptr;
    character_.SetDeity("Custom");
  }
  // The deity's allowed domains that exist, or every domain for "Custom".
  for (const DomainChoice& choice : OfferedDomains(shown_, character_.DomainPicks))
    domains_->AddItem(choice.Name, choice.Chosen ? controls::kTicked : controls::kUnticked, nullptr, 0);
}

platform::qt::LRESULT RGDeityDomainPick::EvCheckChanged(int listId, platform::qt::LPARAM lParam) {
  if (listId != kDomainListId) return 0;
  // The low 16 bits of lParam hold the item's position in the list, the high 16 bits its new tick
  // state.
  const auto item = domains_->GetItem(static_cast<int>(lParam & 0xFFFF));
  if (!item) return 1;
  // At most 128 characters of the item's text are stored as the pick.
  const std::string name = item->text.substr(0, 128);
  if (((lParam >> 16) & 0xFFFF) == controls::kTicked) character_.DomainPicks.AddUnique(name);
  else character_.DomainPicks.Remove(name);
  return 1;
}

void RGDeityDomainPick::CmOk() {
  const int allowed = character_.SumAffects(kAffectDomainPick, "Standard");
  // When the count is refused the window stays open, and the picks made so far stay on the
  // character.
  if (!AcceptDomainCount(allowed, character_.DomainPicks.Count())) return;
  controls::RGFrameWindow::CmOk();
}

// Runs the window modally on the stack and returns what Execute returns.
int RunDeityDomainPick(QWidget* parent, character& who) {
  RGDeityDomainPick window(parent, who);
  return window.Execute();
}
