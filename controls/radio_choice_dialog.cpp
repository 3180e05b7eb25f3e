/*
 * Builds a modal choice dialog from a list of optional labels. Each button is kept at the index of
 * its argument slot, so OK can report the slot instead of the row. Execute clears the choice and
 * then runs the dialog. OK and Cancel end it through done with the result code.
 */
#include "controls/radio_choice_dialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "platform/qt/dialog_units.h"
#include "platform/qt/modal_run.h"

namespace controls {

RGRadioDialog::RGRadioDialog(QWidget* parent, int, const std::string& groupTitle,
                             const std::vector<std::optional<std::string>>& choices)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setModal(true);
  const QFont font = platform::qt::DialogFont();
  setFont(font);
  const platform::qt::DialogUnits units = platform::qt::DialogUnitsOf(font);
  // The 240 by 120 dialog-unit size converted to pixels for the dialog's font; only the height can
  // grow further below.
  QSize size = units.ToPixels(0, 0, 240, 120).size();

  group_ = new QGroupBox(QString::fromStdString(groupTitle), this);
  group_->setGeometry(5, 5, 250, 200);
  buttons_ = new QButtonGroup(this);
  for (std::size_t slot = 0; slot < choices.size() && slot < slots_.size(); ++slot) {
    if (!choices[slot]) continue;
    auto* button = new QRadioButton(QString::fromStdString(*choices[slot]), this);
    // Rows follow count_, not the slot: for {"a", nullopt, "c"}, slot 0 sits at y 20 and slot 2 at
    // y 38.
    button->setGeometry(10, 20 + 18 * count_, 230, 19);
    // Each button's id in the group is its slot.
    buttons_->addButton(button, static_cast<int>(slot));
    slots_[slot] = button;
    ++count_;
  }
  group_->setGeometry(5, 0, 250, 18 * count_ + 30);
  group_->lower();
  // Ten choices reach below the template: the dialog grows so that all show.
  size.setHeight(std::max(size.height(), group_->geometry().bottom() + 6));
  setFixedSize(size);

  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setGeometry(units.ToPixels(184, 4, 50, 14));
  ok_->setDefault(true);
  cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  cancel_->setGeometry(units.ToPixels(184, 26, 50, 14));
  connect(ok_, &QPushButton::clicked, this, [this] { CmOk(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { CmCancel(); });
}

void RGRadioDialog::ClearChoice() {
  // An exclusive group always keeps one button checked, so exclusivity is lifted while all the
  // buttons are cleared.
  buttons_->setExclusive(false);
  for (QRadioButton* button : slots_)
    if (button) button->setChecked(false);
  buttons_->setExclusive(true);
}

int RGRadioDialog::Execute() {
  // Clearing first means a choice from an earlier run never carries over.
  ClearChoice();
  return platform::qt::RunModal(*this);
}

void RGRadioDialog::CmOk() {
  int result = 10;
  for (std::size_t slot = 0; slot < slots_.size(); ++slot)
    if (slots_[slot] && slots_[slot]->isChecked()) result = 10 + static_cast<int>(slot) + 1;
  done(result);
}

void RGRadioDialog::CmCancel() { done(2); }

}  // namespace controls
