/*
 * Shows the character wizard over a character: race, class and profession lists filled from the
 * configuration, a gender box and a level box, with Select enabled only while all three lists hold
 * a selection. On Select the choices are read and checked, then built into the character while the
 * wizard answers the build's rules requests. Deity domains are picked before the window closes.
 */
#include "chargen/ui/character_wizard.h"

#include <QListWidget>
#include <string>

#include "character/character.h"
#include "character/rule_choices.h"
#include "chargen/character_wizard_build.h"
#include "controls/buttons.h"
#include "controls/control_messages.h"
#include "controls/drop_down_box.h"
#include "editors/professions.h"
#include "editors/ui/deity_domain_pick.h"
#include "platform/ui_services.h"
#include "rules/class_data.h"
#include "rules/config_data.h"
#include "rules/race_data.h"

namespace {

// Classes whose Kind equals this are left out of the class list.
constexpr int kPrestigeClassKind = 2;
// The level box offers levels 1 to this, so its index 0 is level 1.
constexpr int kWizardLevels = 20;

QListWidget* MakeWizardList(QWidget* parent, int id, int x, int y, int w, int h) {
  auto* list = new QListWidget(parent);
  controls::SetControlId(list, id);
  list->setGeometry(x, y, w, h);
  return list;
}

// Empty when no row is current or the current item is not selected, so a row that only has focus
// counts as no choice.
std::string SelectedWizardText(const QListWidget* list) {
  const QListWidgetItem* item = list->currentRow() >= 0 ? list->currentItem() : nullptr;
  return item && item->isSelected() ? item->text().toStdString() : std::string();
}

}  // namespace

RGCharacterWizard::RGCharacterWizard(QWidget* parent, character& who, const QString& caption)
    : controls::RGFrameWindow(parent, 50, 50, 550, 375, caption),
      character_(who),
      gender_(new controls::RGDropDownBox(this, kGenderBoxId, 5, 5, 170)),
      level_(new controls::RGDropDownBox(this, kLevelBoxId, 185, 5, 170)),
      races_(MakeWizardList(this, kRaceListId, 5, 35, 175, 265)),
      classes_(MakeWizardList(this, kClassListId, 185, 35, 175, 265)),
      professions_(MakeWizardList(this, kProfessionListId, 365, 5, 175, 295)) {
  OkayButton()->setText(QStringLiteral("&Select"));
  OkayButton()->SetMnemonic('S');
  // Gender and level play no part in enabling Select; only the three lists do.
  Responses().OnEnable(platform::IDOK, [this](platform::qt::CommandEnabler& ce) {
    ce.Enable(!SelectedWizardText(classes_).empty() && !SelectedWizardText(professions_).empty() &&
              !SelectedWizardText(races_).empty());
  });
  // Each selection change runs the enablers again, so Select follows the lists.
  for (QListWidget* list : {races_, classes_, professions_})
    connect(list, &QListWidget::itemSelectionChanged, this, [this] { RunButtonEnablers(); });
  FillLists();
  RunButtonEnablers();
}

void RGCharacterWizard::FillLists() {
  races_->clear();
  classes_->clear();
  professions_->clear();
  if (gConfigData) {
    for (const race_data& race : gConfigData->Races) races_->addItem(QString::fromStdString(race.Name));
    // Skipped classes leave gaps, so a class row is not a configuration index and the class is
    // read back by its name.
    for (int i = 0; i < gConfigData->ClassCount(); ++i)
      if (const class_data* c = gConfigData->ClassAt(i); c->Kind != kPrestigeClassKind)
        classes_->addItem(QString::fromStdString(c->Name));
    for (const Profession& profession : gConfigData->Professions)
      professions_->addItem(QString::fromStdString(profession.Name));
  }
  // The list opens on Human, selected as it is shown: a current row that is not
  // the choice would make a letter typed skip it.
  if (races_->count() > 0) {
    const QList<QListWidgetItem*> human = races_->findItems(QStringLiteral("Human"), Qt::MatchFixedString);
    races_->setCurrentItem(human.isEmpty() ? races_->item(0) : human.front());
  }
  gender_->AddString(QStringLiteral("Male"));
  gender_->AddString(QStringLiteral("Female"));
  // Gender starts with no choice at index -1, while level starts at index 0, which is level 1.
  gender_->setCurrentIndex(-1);
  for (int level = 1; level <= kWizardLevels; ++level) level_->AddString(QString::number(level));
  level_->setCurrentIndex(0);
}

CharacterWizardChoices RGCharacterWizard::ReadChoices() const {
  CharacterWizardChoices choices;
  // The race list holds every race in configuration order, so its row is the race's position.
  choices.race = SelectedWizardText(races_).empty() ? -1 : races_->currentRow();
  choices.className = SelectedWizardText(classes_);
  choices.profession = SelectedWizardText(professions_);
  // This is the box index, not the level number: index 0 stands for level 1.
  choices.levelBox = level_->currentIndex();
  choices.gender = gender_->currentIndex();
  return choices;
}

void RGCharacterWizard::CmOk() {
  const CharacterWizardChoices choices = ReadChoices();
  // Failed checks return before anything is built, and the window stays open.
  if (!CheckCharacterWizardChoices(choices)) return;
  {
    // The block limits the answerer to the build and the domain pick, so it is gone before the
    // base CmOk closes the window.
    ScopedRequestAnswerer answers(character_, [this](int kind, void* object) {
      return AnswerWizardRequest(character_, kind, object);
    });
    BuildWizardCharacter(character_, choices);
    // The domains are chosen with the wizard still open as their owner, and it closes once.
    if (character_.HasDomainPicksLeft()) RunDeityDomainPick(this, character_);
  }
  controls::RGFrameWindow::CmOk();
}

int RunCharacterWizard(QWidget* parent, character& who, const QString& caption) {
  // Modal: returns once the wizard closes, and the character is changed in place.
  RGCharacterWizard wizard(parent, who, caption);
  return wizard.Execute();
}
