/*
 * The page shared by a dungeon and an adventure encounter group: its name, its level from 1 to 30,
 * the choice of its encounter table, a treasure balance check and RTF export. It keeps only a mode
 * and an index into the campaign's dungeons or groups, and it looks the record up again on each
 * use through ShownDungeon or ShownGroup, which give null when the mode differs or the index is
 * out of range. SetData finds the index, and hideEvent can drop it, after which the page edits
 * nothing.
 */
#include "dungeons/ui/dungeon_page.h"

#include <QHideEvent>
#include <QPainter>
#include <optional>
#include <string>
#include <vector>

#include "campaign/campaign.h"
#include "campaign/tree_menus.h"
#include "campaign/ui/selected_item_label.h"
#include "controls/buttons.h"
#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "controls/spinners.h"
#include "creatures/encounter_tables.h"
#include "creatures/ui/creature_page_support.h"
#include "dungeons/dungeon.h"
#include "dungeons/treasure_balance.h"
#include "dungeons/ui/room_page.h"
#include "platform/folders.h"
#include "platform/ui_services.h"
#include "rules/config_data.h"
#include "rules/messages.h"
#include "rules/rtf.h"
#include "shell/mdi_client.h"
#include "shell/vellumar_app.h"

namespace {

// Name edits store at most this many characters.
constexpr int kDungeonPageNameRead = 59;
constexpr int kDungeonTablePick = 1003;
// InputBox answers with the picked position plus this offset; an answer outside the table range
// after subtracting it changes nothing.
constexpr int kDungeonPickOffset = 10;

constexpr const char* kDungeonNoTablesText =
    "You have no encounter tables.\r\n"
    "Please generate one.  You can generate one instantly,\r\n"
    "under encounter tables.\r\n"
    "25 Encounter tables are included.  You can load them with\r\n"
    "File Menu->Config->Import->Choose the file \"EncounterTables.VMC.\"";

}  // namespace

RGDungeonPage::RGDungeonPage(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Page"), 0, 0, 550, 300),
      nameEdit_(new controls::RGDataEdit(this, kNameId, QStringLiteral("None"), QStringLiteral("None"), 5, 5, 180, 20,
                                         kNameLimit)),
      level_(new controls::RGNumericSpinner(this, kLevelId, QStringLiteral("Spinner"), 150, 40, 0, 0)),
      select_(new controls::RGTextureButton(this, kSelectId, QStringLiteral("Select"), 10, 75, 65, 29)),
      balance_(new controls::RGTextureButton(this, kBalanceId, QStringLiteral("Balance"), 145, 200, 65, 29)) {
  level_->SetRange(1, 30);
  level_->SetValueQuiet(1);
  auto& r = Responses();
  controls::AnswerTypedEdits(r, [this](int id) { EvEditChanged(id); });
  controls::AnswerSpins(r, [this](int id, int value) { EvSpinChanged(id, value); });
  r.OnCommand(kSelectId, [this] { CmSelectTable(); });
  r.OnCommand(kBalanceId, [this] { CmBalance(); });
  r.OnCommand(CM_TREEEXPORTRTF, [this] { ExportRtf(); });
  AddTabStopWithTip(nameEdit_, QStringLiteral("Enter the Dungeons Name"));
  AddTabStopWithTip(select_, QStringLiteral("Select the Encounter Table to use instead of the default for EL."));
  AddTabStopWithTip(balance_, QStringLiteral("Check the treasure balance for this collection."));
  AddTooltip(level_, QStringLiteral("The Encounter Level - not physical level - of the dungeon."));
  AddTreeTabStop();
}

Dungeon* RGDungeonPage::ShownDungeon() const {
  Campaign* campaign = CampaignOfPage(const_cast<RGDungeonPage*>(this));
  // The index may have outlived records removed from the campaign, so it is checked against the
  // current count on every call.
  if (mode_ != kDungeonMode || !campaign || index_ < 0 || index_ >= campaign->Dungeons.Count()) return nullptr;
  return &campaign->Dungeons.items[static_cast<std::size_t>(index_)];
}

RGAdventureEncounters* RGDungeonPage::ShownGroup() const {
  Campaign* campaign = CampaignOfPage(const_cast<RGDungeonPage*>(this));
  return mode_ == kGroupMode && campaign ? campaign->EncounterGroups.At(index_) : nullptr;
}

std::string RGDungeonPage::ShownName() const {
  if (const Dungeon* dungeon = ShownDungeon()) return dungeon->GetMapSettings().name;
  if (const RGAdventureEncounters* group = ShownGroup()) return group->Name;
  return {};
}

void RGDungeonPage::SetData(int mode, void* object) {
  Campaign* campaign = CampaignOfPage(this);
  // A null object or a page without a campaign changes nothing.
  if (!object || !campaign) return;
  int found = -1;
  // The record is matched by address, so only an object held in the campaign's own list is
  // accepted; the loop stops at the first match.
  if (mode == kGroupMode) {
    for (int i = 0; i < campaign->EncounterGroups.Count() && found < 0; ++i)
      if (campaign->EncounterGroups.At(i) == object) found = i;
  } else {
    for (int i = 0; i < campaign->Dungeons.Count() && found < 0; ++i)
      if (&campaign->Dungeons.items[static_cast<std::size_t>(i)] == object) found = i;
  }
  // An object that is not found leaves the page on its previous record.
  if (found < 0) return;
  mode_ = mode == kGroupMode ? kGroupMode : kDungeonMode;
  index_ = found;
  nameEdit_->SetText(QString::fromStdString(ShownName()), false);
  const RGAdventureEncounters* group = ShownGroup();
  // ShownDungeon is not null here: in dungeon mode the index was just found in the dungeon list.
  level_->SetValueQuiet(group ? group->Level : ShownDungeon()->GetLevel());
  level_->update();
  if (mode_ == kGroupMode) InvalidateArea(5, 5, 180, 19);
  update();
}

void RGDungeonPage::EvEditChanged(int id) {
  // Edits with no tree selection are ignored.
  if (id != kNameId || !SelectedTreeItem(this)) return;
  const std::string name = nameEdit_->GetText().left(kDungeonPageNameRead).toStdString();
  // A dungeon stores the name in its map settings and a group in its Name; with neither shown, the
  // tree item is not renamed.
  if (Dungeon* dungeon = ShownDungeon()) dungeon->SetMapName(name);
  else if (RGAdventureEncounters* group = ShownGroup()) group->Name = name;
  else return;
  RenameSelectedTreeItem(this, name);
  if (Owner()) Owner()->PageEdited();
}

void RGDungeonPage::EvSpinChanged(int id, int value) {
  if (id != kLevelId) return;
  if (Dungeon* dungeon = ShownDungeon()) dungeon->SetLevel(value);
  else if (RGAdventureEncounters* group = ShownGroup()) group->SetLevel(value);
  else return;
  if (Owner()) Owner()->PageEdited();
  // The table shown may have followed the level.
  update();
}

void RGDungeonPage::CmSelectTable() {
  if (!gConfigData || gConfigData->EncounterTables.empty()) {
    platform::Ui().MessageBox(kDungeonNoTablesText, "No Encounter Tables", platform::MB_OK);
    return;
  }
  const auto& tables = gConfigData->EncounterTables;
  std::vector<std::string> names;
  names.reserve(tables.size());
  for (const RGEncounterTable& table : tables) names.push_back(table.name);
  // E.g. with five tables, picking the third answers 12, which gives index 2.
  const int index = platform::Ui().InputBox(kDungeonTablePick, names, "Selection", "Select one of the following:",
                                            false) -
                    kDungeonPickOffset;
  Dungeon* dungeon = ShownDungeon();
  RGAdventureEncounters* group = ShownGroup();
  // A table is applied only for an index in range and a shown record.
  if (index >= 0 && index < static_cast<int>(tables.size()) && (dungeon || group)) {
    const RGEncounterTable& table = tables[static_cast<std::size_t>(index)];
    if (dungeon) {
      // A dungeon keeps the table by its index in the configuration list and a group by a pointer
      // to it; either way the level then follows the table's encounter level, and the spinner is
      // set to match.
      dungeon->SetEncounterTableIndex(index);
      dungeon->SetLevel(table.encounterLevel);
    } else {
      group->SetTable(&table);
      group->SetLevel(table.encounterLevel);
    }
    level_->SetValueQuiet(table.encounterLevel);
    level_->update();
    if (Owner()) Owner()->PageEdited();
  }
  // Repaints in every case, so the labels show the current table.
  update();
}

void RGDungeonPage::CmBalance() {
  // With nothing shown the average stays 0, and the box reads "0 CP".
  int average = 0;
  if (const Dungeon* dungeon = ShownDungeon()) average = dungeon->AverageTreasure();
  else if (const RGAdventureEncounters* group = ShownGroup()) average = group->AverageTreasureValue();
  platform::Ui().MessageBox(TreasureBalanceText(average), "Average Treasure", platform::MB_OK);
}

void RGDungeonPage::ExportRtf() {
  Dungeon* dungeon = ShownDungeon();
  RGAdventureEncounters* group = ShownGroup();
  if (!dungeon && !group) return;
  RGVellumar* app = GetVellumarApp();
  // Suggests the record's name with ".rtf" in the last folder the dialog used.
  const std::optional<std::string> path =
      ChooseRtfExportFile(app ? app->OpenDialogData().folder : std::string(), ShownName() + ".rtf");
  if (!path) return;
  // Only the folder goes back: the next file dialog starts where this one ended.
  if (app) app->OpenDialogData().folder = platform::StoredFolderOf(*path);
  // Dungeons and groups write their own reports, and false from either means the file was not
  // written.
  const bool written = dungeon ? dungeon->WriteRtf(*path) : group->WriteRtfFile(*path);
  if (!written) {
    ErrorMessage("The file %s could not be written.", path->c_str());
    return;
  }
  OfferExportedRtfFile(*path);
}

std::vector<controls::PageLabel> RGDungeonPage::Labels() const {
  // The level label is always drawn; the table labels need a shown record.
  std::vector<controls::PageLabel> labels = {
      {mode_ == kGroupMode ? QStringLiteral("Group Level:") : QStringLiteral("Dungeon Level:"), 5, 40}};
  const Dungeon* dungeon = ShownDungeon();
  const RGAdventureEncounters* group = ShownGroup();
  if (!dungeon && !group) return labels;
  const RGEncounterTable* table = dungeon ? dungeon->EncounterTable() : group->Table();
  // A record without a table shows "None".
  const QString tableName = table ? QString::fromStdString(table->name) : QStringLiteral("None");
  labels.push_back({QStringLiteral("Table: %1").arg(tableName), 80, 80});
  // A table kept at another level, because none of its family has this one.
  const int level = dungeon ? dungeon->GetLevel() : group->Level;
  // E.g. a dungeon at level 7 whose table is EL 6 gets "Its encounters are EL 6, not EL 7."
  if (table && level >= 1 && table->encounterLevel != level)
    labels.push_back({QStringLiteral("Its encounters are EL %1, not EL %2.").arg(table->encounterLevel).arg(level),
                      80, 100});
  return labels;
}

void RGDungeonPage::paintEvent(QPaintEvent* event) {
  controls::RGCampaignControl::paintEvent(event);
  QPainter painter(this);
  DrawLabels(painter, Labels());
}

void RGDungeonPage::hideEvent(QHideEvent* event) {
  // Hidden by the window: the record may go before the page is shown again.
  if (isHidden()) index_ = -1;
  controls::RGCampaignControl::hideEvent(event);
}
