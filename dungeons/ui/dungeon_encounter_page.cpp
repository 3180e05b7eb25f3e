/*
 * Builds the encounter page on the room page, whose name edit it shows only for adventure
 * encounters, and wires the role box, the two buttons and the table's row messages to handlers.
 * Bind decides from the selected tree item's kind whether the record is an adventure encounter,
 * and SetEncounter then fills the controls with showing_ set, so the change handlers it sets off
 * write nothing back. Handlers that change monster lines report the edit to the owner and rebuild
 * the table from the list.
 */
#include "dungeons/ui/dungeon_encounter_page.h"

#include <cstddef>
#include <string_view>

#include "campaign/campaign.h"
#include "campaign/node_kinds.h"
#include "campaign/tree_model.h"
#include "controls/buttons.h"
#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "controls/drop_down_box.h"
#include "controls/table_item_list.h"
#include "creatures/encounters.h"
#include "creatures/missing_creatures.h"
#include "creatures/ui/creature_page_support.h"

using platform::qt::LPARAM;
using platform::qt::LRESULT;
using platform::qt::WPARAM;

namespace {

// The roles an encounter can play, "Critter" to "Undead"; "None" is no choice.
constexpr int kDungeonEncounterRoleCount = 8;

// Bind and name edits both depend on this check of the selected tree item's kind.
bool DungeonEncounterSelectsAdventure(QWidget* page) {
  return RGEditorTree::GetNodeKind(SelectedTreeItem(page)) == NK_ADVENTURE_ENCOUNTER;
}

}  // namespace

RGDungeonEncountersPage::RGDungeonEncountersPage(QWidget* parent, int id)
    : RGDungeonRoomPage(parent, id, 330, true),
      role_(new controls::RGDropDownBox(this, kRoleId, 5, 75, 150, 50)),
      number_(new controls::RGTextureButton(this, kNumberId, QStringLiteral("Number"), 15, 250, 65, 29)),
      add_(new controls::RGTextureButton(this, kAddId, QStringLiteral("Add"), 80, 250, 65, 29)),
      table_(new controls::RGTableControl(this, kTableId, QStringLiteral("Table"), 5, 100)) {
  // Eight visible rows, one per role, so the list opens without scrolling.
  role_->setMaxVisibleItems(8);
  // Filled in role order, so a box index equals the role number stored in the encounter.
  for (int role = 0; role < kDungeonEncounterRoleCount; ++role) {
    const std::string_view name = EncounterRoleName(role);
    role_->AddString(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
  }
  // The role is taken when the list closes, not while the user moves through it.
  role_->onCloseUp = [this] { CbRoleChanged(); };
  // The inherited edit names an adventure encounter here, whose name is longer than a room's.
  NameEdit()->Field()->setMaxLength(kNameLimit);
  NameEdit()->hide();
  Responses().OnCommand(kNumberId, [this] { CmNumber(); });
  Responses().OnCommand(kAddId, [this] { CmAdd(); });
  // A row message carries the row in the first parameter and the packed action in the second.
  Responses().OnMessage(controls::RGM_TABLEROW,
                        [this](WPARAM w, LPARAM l) { return EvTableRow(static_cast<int>(w), l); });
  AddTabStopWithTip(role_, QStringLiteral("Role played by the Encounter."));
  AddTabStopWithTip(number_, QStringLiteral("Randomly determine number appearing."));
  AddTabStopWithTip(add_, QStringLiteral("Add a creature to this Encounter."));
  AddTreeTabStop();
  AddTooltip(table_, QStringLiteral("Encounter listing."));
}

void RGDungeonEncountersPage::Bind(void* record) {
  // A null record takes the else branch, which clears the page's pointers.
  if (record && DungeonEncounterSelectsAdventure(this)) {
    auto* adventure = static_cast<AdventureEncounter*>(record);
    // The same object is passed as the page's encounter and as the adventure whose name is shown.
    SetEncounter(adventure, adventure);
  } else {
    SetEncounter(static_cast<EncounterData*>(record));
  }
}

void RGDungeonEncountersPage::SetEncounter(EncounterData* encounter, AdventureEncounter* adventure) {
  encounter_ = encounter;
  // With no encounter the adventure is dropped too, so the name edit is never tied to a record the
  // page does not show.
  adventure_ = encounter ? adventure : nullptr;
  if (!encounter) return;
  // showing_ makes CbRoleChanged and EvEditChanged ignore the changes made while the controls are
  // filled, so showing a record does not mark it edited.
  showing_ = true;
  // A role outside the box shows no selection (-1) rather than a wrong role.
  role_->setCurrentIndex(encounter->role >= 0 && encounter->role < role_->count() ? encounter->role : -1);
  RefreshList();
  if (adventure_) {
    NameEdit()->SetText(QString::fromStdString(adventure_->Name), false);
    NameEdit()->show();
  } else {
    NameEdit()->hide();
  }
  showing_ = false;
  // Repaints the name area, because the edit was just shown or hidden.
  InvalidateArea(5, 5, 180, 49);
}

void RGDungeonEncountersPage::RefreshList() {
  if (!encounter_) return;
  table_->Clear(true);
  const int lines = static_cast<int>(encounter_->monsters.size());
  // The table makes rows for every line, so that no monster is out of reach.
  table_->EnsureRows(lines);
  for (int i = 0; i < lines; ++i) {
    const MonsterData& line = encounter_->monsters[static_cast<std::size_t>(i)];
    table_->SetRow(i, line.number, QString::fromStdString(line.name));
  }
  // The last row index, which is -1 for an encounter without monsters.
  table_->SetLastRow(lines - 1);
  table_->UpdateScrollRange();
  table_->update();
}

void RGDungeonEncountersPage::Edited() {
  if (Owner()) Owner()->PageEdited();
}

void RGDungeonEncountersPage::CmNumber() {
  if (!encounter_) return;
  encounter_->RollMonsterNumbers(0, 0);
  Edited();
  RefreshList();
  TellUnrolledCreatures({encounter_});
}

void RGDungeonEncountersPage::CmAdd() {
  if (!encounter_) return;
  // Nothing is added when no monster is picked.
  MonsterData line = MonsterData::Unchosen();
  // The choice is unfiltered for an encounter without climates; the encounter
  // keeps none of its own, as the page's empty list dies with the page.
  const RGClimateTerrains* environment = encounter_->environment ? encounter_->environment : &noEnvironment_;
  if (!line.PickMonster(static_cast<QWidget*>(this), encounter_->encounterLevel, environment, false)) return;
  encounter_->monsters.push_back(line);
  // The level is recomputed after the push so it counts the new monster; rolled marks the
  // encounter as existing for the room that holds it.
  encounter_->UpdateEncounterLevel();
  encounter_->rolled = true;
  Edited();
  RefreshList();
}

void RGDungeonEncountersPage::CbRoleChanged() {
  // Skips the selection change that SetEncounter makes while showing.
  if (!encounter_ || showing_) return;
  encounter_->role = role_->currentIndex();
  Edited();
}

LRESULT RGDungeonEncountersPage::EvTableRow(int row, LPARAM action) {
  if (!encounter_) return 1;
  // The low 16 bits give the action kind and the high 16 bits its value, such as a new number
  // appearing.
  const int kind = static_cast<int>(action & 0xFFFF);
  const int value = static_cast<int>((action >> 16) & 0xFFFF);
  // A row past the list changes no line and is not refreshed, but the level is still recomputed
  // below.
  const bool onLine = row >= 0 && row < static_cast<int>(encounter_->monsters.size());
  if (onLine) {
    MonsterData& line = encounter_->monsters[static_cast<std::size_t>(row)];
    switch (kind) {
      case controls::kTableRowNumberChanged:
        line.SetNumber(value);
        break;
      case controls::kTableRowFirstButton:
        line.RollNumberAppearing(0, 0);
        break;
      case controls::kTableRowSecondButton:
        // Later lines move up one; RefreshList below rebuilds every row so the table matches.
        encounter_->RemoveMonster(row);
        break;
      case controls::kTableRowThirdButton: {
        MonsterData chosen = MonsterData::Unchosen();
        const RGClimateTerrains* environment =
            encounter_->environment ? encounter_->environment : &noEnvironment_;
        // An empty pick keeps the line and skips the level update and the refresh.
        if (!chosen.PickMonster(static_cast<QWidget*>(this), encounter_->encounterLevel, environment, false)) return 1;
        line = chosen;
        break;
      }
      default:
        break;
    }
  }
  encounter_->UpdateEncounterLevel();
  if (onLine) {
    Edited();
    RefreshList();
  }
  // The message is answered with 1 in every case.
  return 1;
}

void RGDungeonEncountersPage::EvEditChanged(int id) {
  // Only an adventure's name is stored; the tree check also stops writes once the selection has
  // moved to another kind of item.
  if (id != kNameId || showing_ || !adventure_ || !DungeonEncounterSelectsAdventure(this)) return;
  // Cut to kNameLimit characters before it is stored and before the tree item takes it.
  adventure_->Name = NameEdit()->GetText().left(kNameLimit).toStdString();
  if (Owner()) Owner()->RenameSelectedItem(adventure_->Name);
  Edited();
}

// Only the base control paints, so the room page's labels are left out.
void RGDungeonEncountersPage::paintEvent(QPaintEvent* event) { controls::RGCampaignControl::paintEvent(event); }
