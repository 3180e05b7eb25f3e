/*
 * Shows a dungeon room's four major and four minor feature slots as drop-down lists. Each list
 * holds the whole feature table, so a list position is the stored table entry. The constructor
 * lays the lists out in two columns, one row per slot, and ShowRoom fills them and selects the
 * room's entries. Closing any list writes all eight choices back to the room and tells the owner;
 * the Roll button rerolls the room and reselects. The room is looked up again by its indices on
 * each use, and each step does nothing when it is missing.
 */
#include "dungeons/ui/room_features_page.h"

#include <QGroupBox>
#include <QPainter>

#include "controls/buttons.h"
#include "controls/drop_down_box.h"
#include "dungeons/room.h"
#include "dungeons/ui/room_page.h"

namespace {

constexpr int kFeaturesListWidth = 180;
constexpr int kFeaturesListRows = 10;
// Row y for a slot is 120 + 30·slot, so slot 3 sits at 210.
constexpr int kFeaturesFirstRow = 120;
constexpr int kFeaturesRowStep = 30;

// The list shows the slot's entry; an empty slot or a value outside the table shows none.
void SelectFeatureEntry(controls::RGDropDownBox& combo, int entry) {
  // −1 leaves the list showing no choice. For example, entry 12 in a 10-item list shows nothing.
  combo.setCurrentIndex(entry >= 0 && entry < combo.count() ? entry : -1);
}

}  // namespace

RGDungeonFeaturesPage::RGDungeonFeaturesPage(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Page"), 0, 0, 550, 300),
      frame_(new QGroupBox(this)),
      roll_(new controls::RGTextureButton(this, kRollId, QStringLiteral("Roll"), 5, 260, 65, 29)) {
  frame_->setGeometry(3, 93, 380, 150);
  // Lowered so the frame sits behind the lists rather than over them.
  frame_->lower();
  for (int slot = 0; slot < kShownSlots; ++slot) {
    const int y = kFeaturesFirstRow + slot * kFeaturesRowStep;
    auto* major = new controls::RGDropDownBox(this, kFirstMajorId + slot, 5, y, kFeaturesListWidth);
    auto* minor = new controls::RGDropDownBox(this, kFirstMinorId + slot, 200, y, kFeaturesListWidth);
    for (controls::RGDropDownBox* combo : {major, minor}) {
      combo->setMaxVisibleItems(kFeaturesListRows);
      // Closing any one list stores every slot, not just its own.
      combo->onCloseUp = [this] { StoreFeatures(); };
    }
    major_[static_cast<std::size_t>(slot)] = major;
    minor_[static_cast<std::size_t>(slot)] = minor;
  }
  Responses().OnCommand(kRollId, [this] { CmRoll(); });
  AddTabStopWithTip(roll_, QStringLiteral("Randomly roll up features."));
  for (controls::RGDropDownBox* combo : major_) AddTabStopWithTip(combo, QStringLiteral("Major features found here."));
  for (controls::RGDropDownBox* combo : minor_) AddTabStopWithTip(combo, QStringLiteral("Minor features found here."));
  // The campaign tree's stop is added after the page's own controls.
  AddTreeTabStop();
  ShowRoom();
}

DungeonRoom* RGDungeonFeaturesPage::Room() { return CampaignRoomAt(this, dungeonIndex_, roomIndex_); }

void RGDungeonFeaturesPage::FillFeatureList(controls::RGDropDownBox& combo, bool major) {
  // Cleared first, so a repeated ShowRoom does not add the names twice.
  combo.clear();
  for (int entry = 0; entry < kFeatureNameCount; ++entry) {
    const std::string_view name = major ? MajorFeatureName(entry) : MinorFeatureName(entry);
    combo.AddString(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
  }
}

void RGDungeonFeaturesPage::ShowRoom() {
  for (controls::RGDropDownBox* combo : major_) FillFeatureList(*combo, true);
  for (controls::RGDropDownBox* combo : minor_) FillFeatureList(*combo, false);
  SelectRoomEntries();
}

void RGDungeonFeaturesPage::SelectRoomEntries() {
  const DungeonRoom* room = Room();
  if (!room) return;
  for (int slot = 0; slot < kShownSlots; ++slot) {
    const auto s = static_cast<std::size_t>(slot);
    SelectFeatureEntry(*major_[s], room->majorFeatures[s]);
    SelectFeatureEntry(*minor_[s], room->minorFeatures[s]);
  }
}

// Only reselects; the lists are expected to be filled already.
void RGDungeonFeaturesPage::SetRoom(int dungeonIndex, int roomIndex) {
  dungeonIndex_ = dungeonIndex;
  roomIndex_ = roomIndex;
  SelectRoomEntries();
}

void RGDungeonFeaturesPage::StoreFeatures() {
  DungeonRoom* room = Room();
  if (!room) return;
  for (int slot = 0; slot < kShownSlots; ++slot) {
    const auto s = static_cast<std::size_t>(slot);
    // A list with no choice stores −1.
    room->majorFeatures[s] = major_[s]->currentIndex();
    room->minorFeatures[s] = minor_[s]->currentIndex();
  }
  if (Owner()) Owner()->PageEdited();
}

void RGDungeonFeaturesPage::CmRoll() {
  DungeonRoom* room = Room();
  if (!room) return;
  room->RollFeatures(true);
  SelectRoomEntries();
  if (Owner()) Owner()->PageEdited();
}

void RGDungeonFeaturesPage::paintEvent(QPaintEvent* event) {
  controls::RGCampaignControl::paintEvent(event);
  QPainter painter(this);
  DrawLabel(painter, 5, 110, QStringLiteral("Major Features"));
  DrawLabel(painter, 200, 110, QStringLiteral("Minor Features"));
}
