/*
 * Runs the profession wizard. The user picks a profession, the level to build to and two gear
 * flags. OK checks the choices, applies the profession to the character and, if domain picks
 * remain, asks for them. While the build runs, its questions go to the parent window as
 * RGM_CHARACTERREQUEST messages. The Select button is enabled only while a profession is selected.
 */
#include "chargen/ui/profession_wizard.h"

#include <QListWidget>
#include <algorithm>
#include <string>

#include "character/character.h"
#include "character/rule_choices.h"
#include "chargen/character_wizard_build.h"
#include "controls/buttons.h"
#include "controls/control_messages.h"
#include "controls/drop_down_box.h"
#include "editors/professions.h"
#include "editors/ui/deity_domain_pick.h"
#include "platform/qt/command_router.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "shell/window_messages.h"

namespace {

// Number of entries in the level box; entry n shows level n + 1.
constexpr int kProfessionWizardLevels = 20;

}  // namespace

RGProfessionWizard::RGProfessionWizard(QWidget* parent, character& who, const QString& caption)
    : controls::RGFrameWindow(parent, 50, 50, 550, 375, caption),
      parent_(parent),
      character_(who),
      level_(new controls::RGDropDownBox(this, kLevelBoxId, 5, 5, 170)),
      professions_(new QListWidget(this)),
      onlyAddGear_(new controls::RGCheckBox(this, kOnlyAddGearId, QStringLiteral("Only add gear"), 260, 10, 100, 14)),
      removeGear_(
          new controls::RGCheckBox(this, kRemoveGearId, QStringLiteral("Remove existing gear"), 260, 35, 150, 14)) {
  controls::SetControlId(professions_, kProfessionListId);
  professions_->setGeometry(5, 35, 250, 260);
  OkayButton()->setText(QStringLiteral("&Select"));
  OkayButton()->SetMnemonic('S');
  if (gConfigData)
    for (const Profession& profession : gConfigData->Professions)
      professions_->addItem(QString::fromStdString(profession.Name));
  for (int level = 1; level <= kProfessionWizardLevels; ++level) level_->AddString(QString::number(level));
  // The box opens at the level after the character's own: the level the build ends at.
  const int present = who.LastLevel >= 0 ? who.GetCharacterLevel(false) : 0;
  // A character without levels gets index 0, which shows level 1. One at level 3 gets index 3,
  // which shows level 4. Level 20 and above is clipped to index 19.
  level_->setCurrentIndex(std::clamp(present, 0, kProfessionWizardLevels - 1));
  // The current item must also be selected, since a list can have a current item without a
  // selection.
  Responses().OnEnable(platform::IDOK, [this](platform::qt::CommandEnabler& ce) {
    ce.Enable(professions_->currentItem() && professions_->currentItem()->isSelected());
  });
  // Each selection change re-runs the enablers, and the call below sets the button's starting
  // state.
  connect(professions_, &QListWidget::itemSelectionChanged, this, [this] { RunButtonEnablers(); });
  RunButtonEnablers();
}

void RGProfessionWizard::CmOk() {
  ProfessionWizardChoices choices;
  const QListWidgetItem* selected = professions_->currentItem();
  if (selected && selected->isSelected()) choices.profession = selected->text().toStdString();
  // A failed check returns without closing, so the dialog stays open for another choice.
  if (!CheckProfessionWizardChoices(choices)) return;
  choices.levelBox = level_->currentIndex();
  // levelBox holds the box index, not the level, and is checked only after the profession check
  // passes.
  if (!CheckProfessionWizardLevel(character_, choices)) return;
  choices.onlyAddGear = onlyAddGear_->isChecked();
  choices.removeGear = removeGear_->isChecked();
  {
    // The character window behind the wizard answers the build's questions.
    ScopedRequestAnswerer answers(character_, [this](int kind, void* object) -> int {
      // The QPointer is null once the parent window is gone, and the answer is then 0.
      if (!parent_) return 0;
      return static_cast<int>(platform::qt::SendMessage(parent_, RGM_CHARACTERREQUEST,
                                                        static_cast<platform::qt::WPARAM>(kind),
                                                        reinterpret_cast<platform::qt::LPARAM>(object)));
    });
    // The answerer lives only inside this block, so it covers both the build and the domain pick.
    ApplyProfessionWizard(character_, choices);
    if (character_.HasDomainPicksLeft()) RunDeityDomainPick(this, character_);
  }
  controls::RGFrameWindow::CmOk();
}

int RunProfessionWizard(QWidget* parent, character& who) {
  RGProfessionWizard wizard(parent, who, QStringLiteral("Character Wizard"));
  // The wizard lives on the stack for the one Execute call, whose result is returned.
  return wizard.Execute();
}
