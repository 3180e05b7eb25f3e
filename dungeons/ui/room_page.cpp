/*
 * Provides the lookups that room pages use to reach the campaign, a dungeon and a room through the
 * editor window around a widget. It also holds the base room page, which edits a room's name.
 * SetRoom stores the two indices and loads the name. Each edit writes the name back, renames the
 * selected tree item to match and tells the owner. paintEvent draws the dungeon's name and level
 * above the edit.
 */
#include "dungeons/ui/room_page.h"

#include <QPainter>
#include <string>

#include "campaign/campaign.h"
#include "campaign/ui/campaign_window.h"
#include "campaign/ui/selected_item_label.h"
#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "creatures/ui/creature_page_support.h"
#include "dungeons/dungeon.h"

namespace {

// The number of leading characters of the edit's text that are kept as the room's name.
constexpr int kRoomPageNameRead = 59;

// The edit's first text is the first dungeon's name, or empty outside a campaign window.
QString RoomPageFirstName(QWidget* page) {
  const Dungeon* first = CampaignDungeonAt(page, 0);
  return first ? QString::fromStdString(first->GetMapSettings().name) : QString();
}

}  // namespace

Campaign* CampaignOfPage(QWidget* page) {
  TCampaignMDIChild* window = CampaignWindowOf(page);
  return window ? window->EditedCampaign() : nullptr;
}

Dungeon* CampaignDungeonAt(QWidget* page, int dungeonIndex) {
  Campaign* campaign = CampaignOfPage(page);
  // A negative index or one past the end gives null instead of an out-of-range access.
  if (!campaign || dungeonIndex < 0 || dungeonIndex >= campaign->Dungeons.Count()) return nullptr;
  return &campaign->Dungeons.items[static_cast<std::size_t>(dungeonIndex)];
}

DungeonRoom* CampaignRoomAt(QWidget* page, int dungeonIndex, int roomIndex) {
  Dungeon* dungeon = CampaignDungeonAt(page, dungeonIndex);
  return dungeon ? dungeon->GetRoom(roomIndex) : nullptr;
}

// Full height 300, with the tree's tab stop added at once.
RGDungeonRoomPage::RGDungeonRoomPage(QWidget* parent, int id) : RGDungeonRoomPage(parent, id, 300, false) {}

RGDungeonRoomPage::RGDungeonRoomPage(QWidget* parent, int id, int height, bool treeStopLater)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Page"), 0, 0, 550, height),
      nameEdit_(new controls::RGDataEdit(this, kNameId, QStringLiteral("None"), RoomPageFirstName(parent), 5, 50, 180,
                                         20, kNameLimit)) {
  controls::AnswerTypedEdits(Responses(), [this](int edited) { EvEditChanged(edited); });
  AddTabStopWithTip(nameEdit_, QStringLiteral("Enter the Rooms Name"));
  if (!treeStopLater) AddTreeTabStop();
}

void RGDungeonRoomPage::SetRoom(int dungeonIndex, int roomIndex) {
  dungeonIndex_ = dungeonIndex;
  roomIndex_ = roomIndex;
  // When the room is missing, the edit keeps its previous text.
  if (const DungeonRoom* room = Room()) nameEdit_->SetText(QString::fromStdString(room->name), false);
  update();
}

void RGDungeonRoomPage::EvEditChanged(int id) {
  if (id != kNameId) return;
  DungeonRoom* room = Room();
  // Nothing is stored unless a room and a tree item both exist, so the tree label and the room's
  // name stay in step.
  if (!room || !SelectedTreeItem(this)) return;
  room->SetName(nameEdit_->GetText().left(kRoomPageNameRead).toStdString());
  RenameSelectedTreeItem(this, room->name);
  if (Owner()) Owner()->PageEdited();
}

void RGDungeonRoomPage::paintEvent(QPaintEvent* event) {
  controls::RGCampaignControl::paintEvent(event);
  // A negative dungeon index draws no header at all.
  const Dungeon* dungeon = dungeonIndex_ >= 0 ? CampaignDungeonAt(this, dungeonIndex_) : nullptr;
  if (!dungeon) return;
  QPainter painter(this);
  DrawLabel(painter, 5, 5, QString::fromStdString(dungeon->GetMapSettings().name));
  DrawLabel(painter, 5, 30, QStringLiteral("Dungeon Level:"));
  DrawLabel(painter, 155, 30, QString::number(dungeon->GetLevel()));
}
