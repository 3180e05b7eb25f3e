/*
 * Edits one encounter of an encounter table: its weight, encounter level, treasure modifier, role,
 * treasure choice and notes. SetEncounter copies the record into the controls while showing_ is
 * set, so the handlers that check it can tell a load from an edit. Spinner changes, combo
 * close-ups and note edits then write straight into the record. The treasure modifier is stored as
 * an absolute treasure level, so the page shows and takes it as the difference from the encounter
 * level. The page holds a plain pointer to the record and drops it when it is hidden.
 */
#include "creatures/ui/encounter_page.h"

#include <QHideEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <array>

#include "campaign/tree_branches.h"
#include "controls/control_messages.h"
#include "controls/drop_down_box.h"
#include "controls/plain_text_field.h"
#include "controls/spinners.h"
#include "creatures/encounters.h"
#include "creatures/ui/creature_page_support.h"
#include "editors/ui/editor_page_support.h"
#include "rules/config_data.h"

using platform::qt::LPARAM;
using platform::qt::LRESULT;
using platform::qt::WPARAM;

namespace {

// A role's position in this list is the number stored in the encounter.
constexpr std::array<const char*, 8> kEncounterRoleChoices = {"Critter", "Dragon", "Fiend", "Friend",
                                                              "NPC",     "Terror", "Tough", "Undead"};
constexpr std::array<const char*, 5> kEncounterTreasureChoices = {"None", "Gear", "20%", "50%", "80%"};
// Runs parallel to the treasure choices; -1 marks Gear, which has no percent.
constexpr std::array<int, 5> kEncounterTreasurePercents = {0, -1, 20, 50, 80};

}  // namespace

int TreasureChoiceOfPercent(int percent) {
  // Starts at 1, so a percent of 0 or any unlisted percent gives None (choice 0); for example, 50
  // gives choice 3 and -1 gives Gear.
  for (std::size_t i = 1; i < kEncounterTreasurePercents.size(); ++i)
    if (kEncounterTreasurePercents[i] == percent) return static_cast<int>(i);
  return 0;
}

int TreasurePercentOfChoice(int choice) {
  // A choice out of range, including the -1 of an empty box, gives 0 percent.
  if (choice < 0 || choice >= static_cast<int>(kEncounterTreasurePercents.size())) return 0;
  return kEncounterTreasurePercents[static_cast<std::size_t>(choice)];
}

RGEncounterPage::RGEncounterPage(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Page"), 0, 0, 550, 330),
      weight_(new controls::RGNumericSpinner(this, kWeightId, QStringLiteral("Weight"), 10, 30, 0, 0)),
      treasurePlus_(new controls::RGNumericSpinner(this, kTreasurePlusId, QStringLiteral("Treasure Plus"), 170, 100,
                                                   0, 0)),
      encounterLevel_(new controls::RGNumericSpinner(this, kEncounterLevelId, QStringLiteral("Encounter Level"), 170,
                                                     75, 0, 0)),
      role_(new controls::RGDropDownBox(this, kRoleId, 10, 75, 150, 50)),
      treasure_(new controls::RGDropDownBox(this, kTreasureId, 10, 100, 150, 50)),
      notes_(new controls::RGPlainTextField(this)) {
  weight_->SetRange(1, 100);
  weight_->SetValueQuiet(1);
  treasurePlus_->SetRange(0, 10);
  treasurePlus_->SetValueQuiet(0);
  encounterLevel_->SetRange(1, 20);
  encounterLevel_->SetValueQuiet(1);
  controls::SetControlId(notes_, kNotesId);
  notes_->setGeometry(10, 130, 350, 330 - 140);
  for (const char* role : kEncounterRoleChoices) role_->AddString(QString::fromUtf8(role));
  for (const char* treasure : kEncounterTreasureChoices) treasure_->AddString(QString::fromUtf8(treasure));
  role_->onCloseUp = [this] { EvComboCloseUp(); };
  treasure_->onCloseUp = [this] { EvComboCloseUp(); };
  connect(notes_, &QPlainTextEdit::textChanged, this, [this] { EvNotesChanged(); });
  Responses().OnMessage(controls::RGM_SPINCHANGED, [this](WPARAM w, LPARAM l) {
    return EvSpinChanged(static_cast<int>(w), controls::TaggedValue(l));
  });
  AddTooltip(weight_, QStringLiteral("How often this encounter is rolled on the table."));
  AddTooltip(treasurePlus_, QStringLiteral("Add this much to the EL for rolling treasure."));
  AddTooltip(encounterLevel_, QStringLiteral("Average Encounter Level for this encounter."));
  AddTabStopWithTip(role_, QStringLiteral("The role that this encounter plays."));
  AddTabStopWithTip(treasure_, QStringLiteral("Treasure rolled."));
  AddTreeTabStop();
}

void RGEncounterPage::EnableTreasurePlus(int treasureChoice) {
  // Choices 2 to 4, the percent ones, enable the modifier; None and Gear disable it.
  if (treasureChoice >= 2) treasurePlus_->Enable();
  else treasurePlus_->Disable();
  treasurePlus_->update();
}

bool RGEncounterPage::SetEncounter(EncounterData* encounter, int index) {
  encounter_ = encounter;
  // A null record clears the pointer but leaves the controls showing their previous values.
  if (!encounter) return false;
  index_ = index;
  // Set for the length of the load, so the weight and notes handlers do not treat it as an edit.
  showing_ = true;
  const int weight = encounter->weight, level = encounter->encounterLevel;
  // The modifier is the treasure level minus the encounter level; for example, level 5 with
  // treasure level 7 shows 2.
  const int plus = encounter->treasureLevel - encounter->encounterLevel;
  weight_->SetValue(weight, true);
  // The level is set before the modifier, because a handled modifier change adds it to the
  // encounter level already stored.
  encounterLevel_->SetValue(level, true);
  treasurePlus_->SetValue(plus, true);
  // A stored role outside the list leaves the box empty.
  role_->setCurrentIndex(encounter->role >= 0 && encounter->role < role_->count() ? encounter->role : -1);
  notes_->setPlainText(QString::fromStdString(encounter->notes));
  const int choice = TreasureChoiceOfPercent(encounter->treasurePercent);
  treasure_->setCurrentIndex(choice);
  EnableTreasurePlus(choice);
  showing_ = false;
  weight_->update();
  encounterLevel_->update();
  update();
  return true;
}

LRESULT RGEncounterPage::EvSpinChanged(int id, int value) {
  if (!encounter_) return 0;
  // Showing an encounter stores its numbers again: only a new number counts.
  const WatchedEdit edit(this, encounter_->weight, encounter_->encounterLevel, encounter_->treasureLevel);
  if (id == kTreasurePlusId) {
    // Stored as an absolute level: at encounter level 5, a modifier of 2 stores 7.
    encounter_->treasureLevel = value + encounter_->encounterLevel;
  } else if (id == kEncounterLevelId) {
    // Only the level changes; the stored treasure level stays, so the modifier it implies shifts
    // by the same amount.
    encounter_->encounterLevel = value;
  } else if (id == kWeightId) {
    encounter_->weight = value;
    // During a load, the weight is stored but the tree is not relabelled.
    if (showing_) return 0;
    RGCampaignTree* tree = EditorTreeOf(this);
    RGTreeItem* entryItem = tree ? tree->Tree.Selected() : nullptr;
    // The selected tree item is the encounter's entry, and its parent holds the encounter nodes
    // relabelled from index_.
    if (entryItem && entryItem->Parent()) tree->RelabelEncounterNodes(index_, entryItem->Parent());
  }
  return 0;
}

void RGEncounterPage::EvComboCloseUp() {
  if (!encounter_) return;
  const WatchedEdit edit(this, encounter_->role, encounter_->treasurePercent);
  // An empty role box stores -1.
  encounter_->role = role_->currentIndex();
  const int choice = treasure_->currentIndex();
  // Without a treasure choice, the role is still stored but the percent is kept.
  if (choice < 0) return;
  encounter_->treasurePercent = TreasurePercentOfChoice(choice);
  EnableTreasurePlus(choice);
}

void RGEncounterPage::EvNotesChanged() {
  // Loads fill the text while showing_ is set, so setPlainText there does not count as an edit.
  if (!encounter_ || showing_) return;
  MarkConfigurationEdited(this);
  // Notes are cut to kNotesLimit characters when stored; the field itself keeps the full text.
  encounter_->notes = notes_->toPlainText().left(kNotesLimit).toStdString();
  notes_->document()->setModified(false);
}

void RGEncounterPage::resizeEvent(QResizeEvent* event) {
  controls::RGCampaignControl::resizeEvent(event);
  // The notes fill the height below the other controls, at least 20 pixels.
  notes_->setGeometry(10, 130, 350, std::max(20, height() - 140));
}

void RGEncounterPage::paintEvent(QPaintEvent* event) {
  controls::RGCampaignControl::paintEvent(event);
  QPainter painter(this);
  DrawLabel(painter, 70, 40, QStringLiteral("Table Weight"));
  DrawLabel(painter, 215, 85, QStringLiteral("Encounter Level"));
  DrawSmallLabel(painter, 215, 110, QStringLiteral("Treasure Level Modifier"));
}

void RGEncounterPage::hideEvent(QHideEvent* event) {
  // Hidden by the window: the record may go before the page is shown again.
  if (isHidden()) encounter_ = nullptr;
  controls::RGCampaignControl::hideEvent(event);
}
