/*
 * Edits one encounter table held by pointer, copying its fields into the controls in SetTable and
 * writing user changes back through the message handlers wired in the constructor, each of which
 * does nothing once the table pointer is null. Name edits also rename the campaign's held links
 * and the tree item, while spinner, track and checklist changes go straight into the table's
 * fields. Generate and Exclude both check that an environment is chosen, then ask about fitting
 * the die, rebuild the entries from the creature database, refill the selected tree item and
 * refresh the die size and missing-creature list. Once the pointer is dropped on hiding, SetTable
 * must run again before edits land.
 */
#include "creatures/ui/encounter_table_page.h"

#include <QHideEvent>
#include <QLabel>
#include <QPainter>
#include <string>
#include <vector>

#include "campaign/open_campaigns.h"
#include "campaign/tree_branches.h"
#include "campaign/ui/campaign_window.h"
#include "controls/buttons.h"
#include "controls/check_list.h"
#include "controls/control_look.h"
#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "controls/spinners.h"
#include "controls/track_bar.h"
#include "creatures/encounter_table_generation.h"
#include "creatures/encounter_tables.h"
#include "creatures/missing_creatures.h"
#include "creatures/ui/creature_page_support.h"
#include "editors/record_names.h"
#include "editors/ui/editor_page_support.h"
#include "campaign/ui/selected_item_label.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/messages.h"
#include "rules/text_utils.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_globals.h"

using platform::qt::LPARAM;
using platform::qt::LRESULT;
using platform::qt::WPARAM;

RGEncounterTablePage::RGEncounterTablePage(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Page"), 0, 0, 550, 330),
      name_(new controls::RGDataEdit(this, kNameId, QStringLiteral("None"), QString(), 5, 5, 180, 20, 50)),
      generate_(new controls::RGTextureButton(this, kGenerateId, QStringLiteral("Generate"), 5, 200, 65, 29, 441)),
      exclude_(new controls::RGTextureButton(this, kExcludeId, QStringLiteral("Exclude"), 75, 200, 65, 29, 441)),
      encounterLevel_(new controls::RGNumericSpinner(this, kEncounterLevelId, QStringLiteral("Challenge Rating"), 10,
                                                     30, 0, 0)),
      sizeOfRoll_(new controls::RGNumericSpinner(this, kSizeOfRollId, QStringLiteral("Number Of Sides"), 10, 60, 0,
                                                 0)),
      lowestCR_(new controls::RGTrackCR(this, kLowestCRId, QStringLiteral("Challenge Rating"), 10, 90)),
      highestCR_(new controls::RGTrackCR(this, kHighestCRId, QStringLiteral("Challenge Rating"), 150, 90)),
      environment_(new controls::RGCheckList(this, kEnvironmentId, 250, 80, 220, 280)),
      missing_(new QLabel(this)) {
  missing_->setGeometry(5, 240, 240, 80);
  missing_->setWordWrap(true);
  missing_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  missing_->setFont(controls::LabelFont(10));
  // The level spinner runs 1 to 20 and the die 1 to 200; both start at 1 until SetTable shows a
  // table's own numbers.
  encounterLevel_->SetRange(1, 20);
  encounterLevel_->SetValueQuiet(1);
  sizeOfRoll_->SetRange(1, 200);
  sizeOfRoll_->SetValueQuiet(1);
  // Each handler receives the sending control's id in the WPARAM; the spinner's LPARAM goes
  // through TaggedValue to get its number, while the others pass theirs on for the handler to
  // unpack.
  Responses().OnMessage(controls::RGM_EDITCHANGED,
                        [this](WPARAM w, LPARAM l) { return EvEditChanged(static_cast<int>(w), l); });
  Responses().OnMessage(controls::RGM_SPINCHANGED, [this](WPARAM w, LPARAM l) {
    return EvSpinChanged(static_cast<int>(w), controls::TaggedValue(l));
  });
  Responses().OnMessage(controls::RGM_TRACKCHANGED,
                        [this](WPARAM w, LPARAM l) { return EvTrackChanged(static_cast<int>(w), l); });
  Responses().OnMessage(controls::RGM_CHECKCHANGED,
                        [this](WPARAM w, LPARAM l) { return EvCheckChanged(static_cast<int>(w), l); });
  Responses().OnCommand(kGenerateId, [this] { CmGenerate(); });
  Responses().OnCommand(kExcludeId, [this] { CmExclude(); });

  // Tab stops are added in this order: name, environment, the two buttons, then the tree.
  AddTabStop(name_);
  AddTabStopWithTip(environment_, QStringLiteral("Climate and Terrain of the encounter table"));
  AddTabStopWithTip(generate_, QStringLiteral("Instantly generate a table based on selected climate/terrain"));
  AddTabStopWithTip(exclude_, QStringLiteral(
                                  "Instantly generate a table based on selected climate/terrain excluding some "
                                  "monster types"));
  AddTreeTabStop();
  AddTooltip(encounterLevel_, QStringLiteral("The average Encounter Level of this table."));
  AddTooltip(sizeOfRoll_, QStringLiteral("Roll 1 through this number on the table."));
  AddTooltip(highestCR_, QStringLiteral("The maximum Challenge Rating for creatures on this table"));
  AddTooltip(lowestCR_, QStringLiteral("The minimum Challenge Rating for creatures on this table"));
}

// The pointer is stored before the null check, so a null table also clears the page's table and
// later edits are dropped; nodeValue_ is kept only for a real table.
bool RGEncounterTablePage::SetTable(RGEncounterTable* table, int nodeValue) {
  table_ = table;
  if (!table) return false;
  nodeValue_ = nodeValue;
  // Both numbers are read before either spinner is set, because setting a spinner with its second
  // argument true can send its change back through EvSpinChanged into the table.
  const int dice = table->diceSize, level = table->encounterLevel;
  sizeOfRoll_->SetValue(dice, true);
  encounterLevel_->SetValue(level, true);
  name_->SetText(QString::fromStdString(table->name), false);
  typedName_.Bind(table->name);
  sizeOfRoll_->update();
  encounterLevel_->update();
  update();
  // The tracks are set with table_ already pointing at this table, so their change messages land
  // in it.
  lowestCR_->SetPosition(table->minCR);
  highestCR_->SetPosition(table->maxCR);
  // The environment list and missing-creature label are rebuilt last, from the table now held in
  // table_.
  FillEnvironmentList();
  ShowMissingCreatures();
  return true;
}

void RGEncounterTablePage::ShowMissingCreatures() {
  // The label's text colour is set again on every call; with no table the names stay empty and
  // MissingCreaturesText gets an empty vector.
  QPalette palette = missing_->palette();
  palette.setColor(QPalette::WindowText, controls::FontColor());
  missing_->setPalette(palette);
  std::vector<std::string> names;
  if (table_) AddMissingCreatures(*table_, names);
  missing_->setText(QString::fromStdString(MissingCreaturesText(names)));
}

void RGEncounterTablePage::FillEnvironmentList() {
  // The list is cleared first, so with no configuration or no table it is left empty; otherwise it
  // has one row per configured climate/terrain, in configuration order, ticked when the table's
  // environment has that name.
  environment_->DeleteAllItems();
  if (!gConfigData || !table_) return;
  for (const RGClimateTerrain& entry : gConfigData->ClimateTerrains.Entries)
    environment_->AddItem(entry.name, table_->environment.Has(entry.name) ? controls::kTicked : controls::kUnticked,
                          nullptr, 0);
}

void RGEncounterTablePage::hideEvent(QHideEvent* event) {
  // Hidden by the window (not with it): the table may go before the page is shown again.
  if (isHidden()) table_ = nullptr;
  controls::RGCampaignControl::hideEvent(event);
}

LRESULT RGEncounterTablePage::EvEditChanged(int id, LPARAM lParam) {
  if (!table_) return 0;
  // Any edit marks the configuration edited, even one whose name is later refused or not stored.
  MarkConfigurationEdited(this);
  // Names are stored only while a tree item is selected; the typed text is first cut to
  // kTableNameWidth (59) characters.
  if (id == kNameId && SelectedTreeItem(this)) {
    const std::string typed = CutToField(name_->GetText().toStdString(), kTableNameWidth);
    // NameToStore gets whether the user has left the edit after changing it and whether the
    // record-name rules refuse the cut text; no value means nothing is stored and the old name
    // stays.
    const std::optional<std::string> name = typedName_.NameToStore(
        *name_, typed, lParam == controls::kEditLeftAfterChange, RefuseRecordName(*gConfigData, *table_, typed));
    if (!name) return 0;
    // The old name is kept so the held links can be found by it.
    const std::string oldName = table_->name;
    table_->name = *name;
    // Campaigns hold their tables by name: their links follow the rename.
    RenameHeldEncounterTable(oldName, table_->name);
    RenameSelectedTreeItem(this, table_->name);
  }
  return 0;
}

LRESULT RGEncounterTablePage::EvSpinChanged(int id, int value) {
  if (!table_) return 0;
  // Showing a table stores its numbers again: only a new number counts.
  const WatchedEdit edit(this, table_->diceSize, table_->encounterLevel);
  // The WatchedEdit is built before these stores and lives until return; an id other than these
  // two leaves both fields unchanged.
  if (id == kSizeOfRollId) table_->diceSize = value;
  if (id == kEncounterLevelId) table_->encounterLevel = value;
  return 0;
}

LRESULT RGEncounterTablePage::EvTrackChanged(int id, LPARAM lParam) {
  if (!table_) return 0;
  const WatchedEdit edit(this, table_->minCR, table_->maxCR);
  // The track's position is in the high 16 bits of lParam: 0x00050000 gives 5.
  const int position = static_cast<int>((lParam >> 16) & 0xFFFF);
  if (id == kLowestCRId) table_->minCR = position;
  if (id == kHighestCRId) table_->maxCR = position;
  return 1;
}

LRESULT RGEncounterTablePage::EvCheckChanged(int id, LPARAM lParam) {
  // Other senders and a missing table return 1 with nothing changed.
  if (id != kEnvironmentId || !table_) return 1;
  // The low 16 bits are the row and the high 16 bits its tick state: a tick on row 3 arrives as
  // (kTicked << 16) | 3.
  const int index = static_cast<int>(lParam & 0xFFFF);
  const bool ticked = ((lParam >> 16) & 0xFFFF) == controls::kTicked;
  const std::optional<controls::CheckListItem> item = environment_->GetItem(index);
  if (!item) {
    platform::Ui().MessageBox("No checklist item", "Error", platform::MB_OK | platform::MB_ICONERROR);
    return 0;
  }
  // The environment is updated by the row's text, which is the climate/terrain name
  // FillEnvironmentList added.
  table_->environment.SetSelected(item->text, ticked);
  MarkConfigurationEdited(this);
  return 1;
}

bool RGEncounterTablePage::EnvironmentChosen() {
  // True only for a shown table with at least one environment; otherwise the user is told and
  // generation stops.
  if (table_ && !table_->environment.Empty()) return true;
  platform::Ui().MessageBox("Please specify the environment for this table.", "Vellumar", platform::MB_OK);
  return false;
}

void RGEncounterTablePage::CmGenerate() {
  if (!table_ || !EnvironmentChosen()) return;
  Generate(0);
}

void RGEncounterTablePage::CmExclude() {
  // Exclusion also needs the configuration, whose creature types are the ones offered.
  if (!table_ || !EnvironmentChosen() || !gConfigData) return;
  std::vector<std::string> names;
  std::uint32_t mask = 0;
  const RGCreatureTypes& types = gConfigData->CreatureTypes;
  // One name per creature type, in configuration order, with a bit set for each in the starting
  // mask; a cancelled pick stops before the die question and any generation.
  for (int i = 0; i < types.Count(); ++i) {
    names.push_back(types.At(i)->name);
    mask |= 1u << (i % 32);
  }
  if (platform::Ui().FlagPick(mask, names) == platform::IDCANCEL) return;
  Generate(mask);
}

void RGEncounterTablePage::Generate(std::uint32_t typeMask) {
  // Cancel at the die question stops with the table untouched; Yes asks GenerateTable to fit the
  // entries to the die, No does not.
  const int answer =
      platform::Ui().MessageBox("Make the table fit the size of the dice?", "Table Adjust", platform::MB_YESNOCANCEL);
  if (answer == platform::IDCANCEL) return;
  // A false return, which includes a missing creature database, shows the data-error message and
  // skips all the refreshing below.
  if (!GenerateTable(typeMask, answer == platform::IDYES)) {
    platform::Ui().MessageBox("Bad Monster Data found.", "Data Error", platform::MB_OK | platform::MB_ICONERROR);
    return;
  }
  TCampaignMDIChild* window = CampaignWindowOf(this);
  RGCampaignTree* tree = EditorTreeOf(this);
  // Only the selected tree item is refilled, and only when the page has a tree.
  if (RGTreeItem* tableItem = tree ? tree->Tree.Selected() : nullptr) tree->RefillEncounterTable(tableItem);
  const std::string status = "Encounter Table generated";
  // The status goes through the editor's callback when the window has one, else to the platform
  // status text.
  if (window && window->Editor().statusMessage) window->Editor().statusMessage(status);
  else platform::Ui().StatusText(status);
  MarkConfigurationEdited(this);
  // The die spinner shows the table's die size as it stands after generation, then the missing
  // list is rebuilt for the new entries.
  sizeOfRoll_->SetValue(table_->diceSize, true);
  sizeOfRoll_->update();
  ShowMissingCreatures();
}

bool RGEncounterTablePage::GenerateTable(std::uint32_t typeMask, bool fitToDice) {
  if (!table_) return false;
  // The database is asked for before the entries go, so a refusal keeps them.
  if (!CreatureDatabase) {
    if (RequireCreatureFile("No creature file loaded.  Load one now?") != platform::IDYES) return false;
    if (!CreatureDatabase) return false;
  }
  // The creature list is built on first use and reused afterwards; a list still missing after
  // building counts as failure.
  if (!CreatureDatabase->List()) CreatureDatabase->BuildList();
  RGCreatures* creatures = CreatureDatabase->List();
  if (!creatures) return false;
  GenerateEncounterEntries(*table_, *creatures, typeMask, fitToDice);
  return true;
}

void RGEncounterTablePage::paintEvent(QPaintEvent* event) {
  // The base paints first so the labels are drawn over it.
  controls::RGCampaignControl::paintEvent(event);
  QPainter painter(this);
  DrawLabel(painter, 70, 35, QStringLiteral("Encounter Level"));
  DrawLabel(painter, 70, 60, QStringLiteral("Size of Roll"));
}
