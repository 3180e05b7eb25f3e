/*
 * Edits the current creature of the creature database on one page: seven text fields, seven step
 * arrows, six drop-down lists, a stats grid and five buttons that move through the creatures.
 * SetItem makes sure a database and a current creature exist, then writes the creature's texts and
 * choices into the controls. Edits, list choices, arrow steps and ability spins write back into
 * the creature and re-show the figures that follow from them. The creature is held in shown_ and
 * used only while it is still the database's current creature with stats; LetGo drops it when it
 * goes. Moving commits the current creature first, then selects another and rebuilds its branch of
 * the editor tree. PlaceControls and Labels share one layout, so labels stay level with their
 * fields.
 */
#include "creatures/ui/creature_page.h"

#include <QPainter>
#include <QResizeEvent>
#include <string>

#include "campaign/tree_branches.h"
#include "character/character.h"
#include "charwindow/stats_grid.h"
#include "controls/buttons.h"
#include "controls/control_messages.h"
#include "creatures/creature_challenge_rating.h"
#include "controls/data_edit.h"
#include "controls/drop_down_box.h"
#include "controls/up_down.h"
#include "creatures/creature.h"
#include "creatures/creature_editing.h"
#include "creatures/creature_types.h"
#include "creatures/encounters.h"
#include "creatures/ui/creature_page_support.h"
#include "campaign/ui/selected_item_label.h"
#include "editors/record_names.h"
#include "editors/record_references.h"
#include "editors/ui/editor_page_support.h"
#include "rules/config_data.h"
#include "rules/messages.h"
#include "rules/text_utils.h"
#include "rules/vocabulary.h"
#include "xmldata/creature_database.h"
#include "xmldata/xml_globals.h"

using platform::qt::LPARAM;
using platform::qt::LRESULT;
using platform::qt::WPARAM;

namespace {

// The seven edits in the order of the page's Tab order.
constexpr std::array<int, 7> kCreatureEditIds = {RGCreaturePage::kNameId,      RGCreaturePage::kAttackId,
                                                 RGCreaturePage::kFullAttackId, RGCreaturePage::kSpeedId,
                                                 RGCreaturePage::kSubTypeId,    RGCreaturePage::kFaceReachId,
                                                 RGCreaturePage::kSourceId};
// Index i here, in arrows_, in kCreatureArrowFields and in PlaceControls' places all mean the same
// arrow, so the four tables must keep one order.
constexpr std::array<int, 7> kCreatureArrowIds = {37317, 37318, 37319, 37320, 37325, 37326, 37327};
// The i-th list box gets the i-th id, so this order follows the List indexes of lists_.
constexpr std::array<int, 6> kCreatureListIds = {37331, 37332, 37333, 37328, 37329, 37330};
constexpr std::array<CreatureStep, 7> kCreatureArrowFields = {
    CreatureStep::ChallengeRating, CreatureStep::LevelAdjustment,  CreatureStep::HitDiceCode,
    CreatureStep::HitDieSize,      CreatureStep::AdvanceSameSize, CreatureStep::AdvanceOneLarger,
    CreatureStep::AdvanceTwoLarger};

// MoveCursor treats any value other than the first three as kCursorLast.
enum CreatureCursorMove { kCursorFirst, kCursorPrevious, kCursorNext, kCursorLast };

QString FromText(const std::string& text) { return QString::fromStdString(text); }

void SelectIndex(controls::RGDropDownBox* box, int index) {
  // An index outside the list, such as -1 or a stored size beyond the entries, clears the
  // selection instead of leaving the previous creature's choice shown.
  box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

// An edit left with the text the creature holds is no edit: the page itself
// writes each creature's texts into its fields, the one with the focus too.
bool TakeText(std::string& field, const std::string& text) {
  if (field == text) return false;
  field = text;
  return true;
}

}  // namespace

RGCreaturePage::RGCreaturePage(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Page"), 0, 0, 550, 330),
      stats_(new RGStatsGrid(this, kStatsGridId, 10, 30, 250, 120)) {
  stats_->setWindowTitle(QStringLiteral("Stats"));
  for (std::size_t i = 0; i < edits_.size(); ++i)
    edits_[i] = new controls::RGDataEdit(this, kCreatureEditIds[i], QString(), QString(), 0, 0, 100, 20, kEditLimit);
  for (std::size_t i = 0; i < arrows_.size(); ++i) {
    arrows_[i] = new controls::RGUpDown(this, 0, 0, 15, 20);
    controls::SetControlId(arrows_[i], kCreatureArrowIds[i]);
    // The arrow's index is captured by value, so arrow i steps field kCreatureArrowFields[i].
    arrows_[i]->onDelta = [this, i](int step) { StepArrow(static_cast<Arrow>(i), step); };
  }
  for (std::size_t i = 0; i < lists_.size(); ++i) {
    lists_[i] = new controls::RGDropDownBox(this, kCreatureListIds[i], 0, 0, 150, 100);
    lists_[i]->onCloseUp = [this, i] { EvListCloseUp(static_cast<List>(i)); };
  }
  // These lists have fixed entries; the type list is refilled on each SetItem instead.
  for (std::string_view size : kSizeWords)
    lists_[kSizeList]->AddString(QString::fromUtf8(size.data(), static_cast<int>(size.size())));
  for (std::string_view role : kRoleNames) lists_[kRoleList]->AddString(QString::fromUtf8(role.data(), int(role.size())));
  for (std::string_view coins : kCoinsFactorNames)
    lists_[kCoinsList]->AddString(QString::fromUtf8(coins.data(), int(coins.size())));
  // Goods and items choose from the same factor names.
  for (List list : {kGoodsList, kItemsList})
    for (std::string_view goods : kGoodsFactorNames)
      lists_[list]->AddString(QString::fromUtf8(goods.data(), int(goods.size())));

  const std::array<std::pair<int, const char*>, 5> buttons = {
      {{kFirstId, "Firs&t"}, {kPreviousId, "&Prev"}, {kPickId, "P&ick"}, {kNextId, "&Next"}, {kLastId, "&Last"}}};
  // Buttons start 75 apart at x 10, 85, 160, 235 and 310; PlaceControls later moves their row with
  // the page's height.
  for (std::size_t i = 0; i < buttons.size(); ++i)
    buttons_[i] = new controls::RGButton(this, buttons[i].first, controls::kNoKey, QString::fromUtf8(buttons[i].second),
                                         10 + 75 * static_cast<int>(i), 280, 65, 29);
  Responses().OnCommand(kFirstId, [this] { CmFirst(); });
  Responses().OnCommand(kPreviousId, [this] { CmPrevious(); });
  Responses().OnCommand(kPickId, [this] { CmPick(); });
  Responses().OnCommand(kNextId, [this] { CmNext(); });
  Responses().OnCommand(kLastId, [this] { CmLast(); });
  Responses().OnMessage(controls::RGM_EDITCHANGED,
                        [this](WPARAM w, LPARAM l) { return EvEditChanged(static_cast<int>(w), l); });
  Responses().OnMessage(controls::RGM_SPINCHANGED,
                        [this](WPARAM w, LPARAM l) { return EvSpinChanged(static_cast<int>(w), static_cast<int>(l)); });
  // Tab goes through the edits in the order of kCreatureEditIds.
  for (controls::RGDataEdit* edit : edits_) AddTabStop(edit);
  PlaceControls();
}

// A linear search returns null for any id that is not one of the seven edits, which lets
// EvEditChanged ignore other senders.
controls::RGDataEdit* RGCreaturePage::Edit(int id) const {
  for (std::size_t i = 0; i < edits_.size(); ++i)
    if (kCreatureEditIds[i] == id) return edits_[i];
  return nullptr;
}

controls::RGButton* RGCreaturePage::Button(int id) const {
  for (controls::RGButton* button : buttons_)
    if (controls::ControlIdOf(button) == id) return button;
  return nullptr;
}

RGCreature* RGCreaturePage::Creature() const {
  // Once the database's current creature changes, a stale shown_ gives null, so every handler
  // below does nothing until SetItem runs again.
  return shown_ && shown_ == CurrentCreatureWithStats() ? shown_ : nullptr;
}

void RGCreaturePage::LetGo(const RGCreature& going) {
  // Only the shown creature matters; the grid's character is cleared with it, since it belongs to
  // that creature.
  if (&going != shown_) return;
  shown_ = nullptr;
  stats_->SetCharacter(nullptr);
  stats_->FillList();
  update();
}

QString RGCreaturePage::HitDiceLabel() const {
  const RGCreature* creature = Creature();
  if (!creature) return {};
  std::string dice;
  creature->HitDiceText(dice);
  // The hit dice text and the average hit points come from the creature itself, so the label
  // changes after each arrow step.
  return QStringLiteral("HD: %1 (%2)").arg(FromText(dice)).arg(creature->stats->AverageHitPoints());
}

namespace {

// Where the page's parts go for its size: labels left of their fields, the
// attack lines and the source across the page, the buttons below them all.
struct CreaturePageLayout {
  // The label column is as wide as the widest of the six texts plus 10.
  explicit CreaturePageLayout(const QWidget& page)
      : w(page.width()),
        h(page.height()),
        half(w / 2),
        labels(controls::RGCampaignControl::LabelWidth({QStringLiteral("Full-Attack"), QStringLiteral("Space/Reach"),
                                                        QStringLiteral("SubType"), QStringLiteral("Coins"),
                                                        QStringLiteral("Goods"), QStringLiteral("Items")}) +
               10) {}

  // Row(r) is 235 + 23r; for example, row 3, the subtype and space/reach row, is at 304.
  static constexpr int kListsTop = 155, kListStep = 25, kRowsTop = 235, kRowStep = 23, kRowHeight = 20;
  int Row(int row) const { return kRowsTop + kRowStep * row; }
  int Field() const { return 10 + labels; }              // left edge of a field after its label
  int RightLabel() const { return half + 10; }           // a label in the right half
  int RightField() const { return RightLabel() + labels; }
  // With w 550 and a label column of 70, Field is 80, Wide 460, LeftWide 185, RightField 355 and
  // RightWide 185; each width stays at least 20.
  int Wide() const { return std::max(20, w - 10 - Field()); }
  int LeftWide() const { return std::max(20, half - 10 - Field()); }
  int RightWide() const { return std::max(20, w - 10 - RightField()); }
  // Buttons sit 50 above the bottom but never above Row(5) + 10 = 360; at a height of 450 they sit
  // at 400.
  int Buttons() const { return std::max(h - 50, Row(5) + 10); }

  int w, h, half, labels;
};

}  // namespace

void RGCreaturePage::PlaceControls() {
  const CreaturePageLayout l(*this);
  const int half = l.half;
  Edit(kNameId)->setGeometry(45, 5, std::max(20, half - 60), 20);
  // The hit dice number and hit die size arrows share y 55, the die's 50 further right, matching
  // the "Num" and "Die" labels at half + 30 and half + 80.
  const std::array<QPoint, 7> arrowPlaces = {QPoint(half + 10, 5),  QPoint(half + 10, 30),  QPoint(half + 10, 55),
                                             QPoint(half + 60, 55), QPoint(half + 10, 80),  QPoint(half + 10, 105),
                                             QPoint(half + 10, 130)};
  for (std::size_t i = 0; i < arrows_.size(); ++i) arrows_[i]->setGeometry(QRect(arrowPlaces[i], QSize(15, 20)));
  // Size, type and role go in the right column and coins, goods and items in the left one, in rows
  // at y 155, 180 and 205.
  const List right[] = {kSizeList, kTypeList, kRoleList}, left[] = {kCoinsList, kGoodsList, kItemsList};
  for (int i = 0; i < 3; ++i) {
    const int y = CreaturePageLayout::kListsTop + CreaturePageLayout::kListStep * i;
    lists_[right[i]]->setGeometry(half + 10, y, 150, lists_[right[i]]->height());
    lists_[left[i]]->setGeometry(l.Field(), y, l.LeftWide(), lists_[left[i]]->height());
  }
  Edit(kAttackId)->setGeometry(l.Field(), l.Row(0), l.Wide(), CreaturePageLayout::kRowHeight);
  Edit(kFullAttackId)->setGeometry(l.Field(), l.Row(1), l.Wide(), CreaturePageLayout::kRowHeight);
  Edit(kSpeedId)->setGeometry(l.Field(), l.Row(2), l.Wide(), CreaturePageLayout::kRowHeight);
  Edit(kSubTypeId)->setGeometry(l.Field(), l.Row(3), l.LeftWide(), CreaturePageLayout::kRowHeight);
  Edit(kFaceReachId)->setGeometry(l.RightField(), l.Row(3), l.RightWide(), CreaturePageLayout::kRowHeight);
  Edit(kSourceId)->setGeometry(l.Field(), l.Row(4), l.Wide(), CreaturePageLayout::kRowHeight);
  stats_->setGeometry(10, 30, std::max(20, half - 25), 120);
  for (std::size_t i = 0; i < buttons_.size(); ++i)
    buttons_[i]->setGeometry(10 + 75 * static_cast<int>(i), l.Buttons(), 65, 29);
}

std::vector<controls::PageLabel> RGCreaturePage::Labels() const {
  const CreaturePageLayout l(*this);
  const int half = l.half;
  // A label level with its field: the text sits 7 below the field's top.
  auto beside = [](const QString& text, int x, const QWidget* field) {
    return controls::PageLabel{text, x, field->y() + 7, field};
  };
  std::vector<controls::PageLabel> labels = {
      beside(QStringLiteral("Name"), 0, Edit(kNameId)),
      beside(QStringLiteral("Coins"), 10, lists_[kCoinsList]),
      beside(QStringLiteral("Goods"), 10, lists_[kGoodsList]),
      beside(QStringLiteral("Items"), 10, lists_[kItemsList]),
      beside(QStringLiteral("Attack"), 10, Edit(kAttackId)),
      beside(QStringLiteral("Full-Attack"), 10, Edit(kFullAttackId)),
      beside(QStringLiteral("Speed"), 10, Edit(kSpeedId)),
      beside(QStringLiteral("SubType"), 10, Edit(kSubTypeId)),
      beside(QStringLiteral("Space/Reach"), l.RightLabel(), Edit(kFaceReachId)),
      beside(QStringLiteral("Source"), 10, Edit(kSourceId)),
  };
  // Without a creature only the field labels are drawn, with none of its figures.
  RGCreature* creature = Creature();
  if (!creature) return labels;
  const int armorClass = creature->ShownArmorClass();
  const int cr = CreatureChallengeRating(*creature);
  // The numbers the arrows step, each shown right of its arrows.
  labels.push_back({QStringLiteral("CR: %1").arg(FromText(ChallengeRatingText(cr))), half + 40, 10});
  labels.push_back({QStringLiteral("Equip AC: %1").arg(armorClass), half + 130, 10});
  labels.push_back({QStringLiteral("Num"), half + 30, 60});
  labels.push_back({QStringLiteral("Die"), half + 80, 60});  // the hit die's sides, which its arrows step
  labels.push_back({HitDiceLabel(), half + 120, 60});
  std::string text;
  creature->LevelAdjustmentText(text);
  labels.push_back({QStringLiteral("Level Adjustment: %1").arg(FromText(text)), half + 40, 35});
  // The three bands go at y 85, 110 and 135, beside the advancement arrows at 80, 105 and 130.
  for (int band = 0; band < 3; ++band) {
    creature->AdvancementText(band, text);
    labels.push_back({QStringLiteral("Advancement: %1").arg(FromText(text)), half + 40, 85 + 25 * band});
  }
  return labels;
}

void RGCreaturePage::resizeEvent(QResizeEvent* event) {
  controls::RGCampaignControl::resizeEvent(event);
  PlaceControls();
  update();
}

bool RGCreaturePage::EnsureCreature() {
  // With no database, shown_ is dropped first; the user may decline to load, and even a yes may
  // leave no database, so both cases return false.
  if (!CreatureDatabase) {
    shown_ = nullptr;
    if (RequireCreatureFile("No creature file loaded.  Load one now?") != platform::IDYES) return false;
    if (!CreatureDatabase) return false;
  }
  if (!CreatureDatabase->List()) CreatureDatabase->BuildList();
  RGCreature* current = CreatureDatabase->CurrentCreature();
  // A missing current creature, or one without a race, gives way to the first one.
  if (!current || !current->race) CreatureDatabase->SelectFirst(false);
  return CurrentCreatureWithStats() != nullptr;
}

void RGCreaturePage::SetItem() {
  // shown_ is set before the fields are filled, because ShowAttackLines reads it through
  // Creature().
  shown_ = EnsureCreature() ? CurrentCreatureWithStats() : nullptr;
  if (!shown_) {
    update();
    return;
  }
  RGCreature& creature = *shown_;
  RGMonsterStats& s = *creature.stats;
  // The character is built before characterPtr is handed to the stats grid below.
  creature.BuildCharacter(true);
  Edit(kNameId)->SetText(FromText(s.name), false);
  Edit(kSubTypeId)->SetText(FromText(creature.subType), false);
  ShowAttackLines();
  Edit(kFaceReachId)->SetText(FromText(s.faceReach), false);
  Edit(kSpeedId)->SetText(FromText(s.speed), false);
  Edit(kSourceId)->SetText(FromText(s.source), false);
  // Long texts show from their beginning.
  for (controls::RGDataEdit* edit : edits_) edit->Field()->setCursorPosition(0);
  // Showing settles the type the creature's own affects force.
  ReconcileCreatureType(creature);
  // Types may have been added in the configuration since the last creature.
  lists_[kTypeList]->clear();
  // The type list is refilled before SelectIndex; otherwise a new type's index would exceed the
  // count and the selection would be cleared.
  if (gConfigData)
    for (const RGCreatureType& type : gConfigData->CreatureTypes.Rows) lists_[kTypeList]->AddString(FromText(type.name));
  SelectIndex(lists_[kSizeList], s.size);
  SelectIndex(lists_[kTypeList], s.creatureType);
  SelectIndex(lists_[kRoleList], s.role);
  SelectIndex(lists_[kCoinsList], s.coinsFactor);
  SelectIndex(lists_[kGoodsList], s.goodsFactor);
  SelectIndex(lists_[kItemsList], s.itemsFactor);
  // The grid shows the character built above.
  stats_->SetCharacter(creature.characterPtr.get());
  stats_->FillList();
  creature.SyncNaturalAttacks();
  // Showing is no edit: the creature's record stays as read until the user changes it.
  update();
}

void RGCreaturePage::ShowCurrentCreature(RGTreeItem* node) {
  RGCampaignTree* tree = EditorTreeOf(this);
  // With no node given, the tree's selection is used.
  if (!node && tree) node = tree->Tree.Selected();
  SetItem();  // builds the creature's character
  // The creature's branch is rebuilt at its own item, wherever below it the selection was.
  RGTreeItem* creatureItem = node;
  while (creatureItem && RGEditorTree::GetNodeKind(creatureItem) != NK_CREATURES) creatureItem = creatureItem->Parent();
  // When no creature item lies on the path up from the node, the tree is left unchanged.
  if (tree && creatureItem) tree->FillCreature(creatureItem);
}

void RGCreaturePage::MoveCursor(int which) {
  if (!EnsureCreature()) return;
  // The creature being left is committed before the cursor moves, so its edits are not lost.
  CreatureDatabase->CommitCurrent();
  switch (which) {
    case kCursorFirst: CreatureDatabase->SelectFirst(false); break;
    case kCursorPrevious: CreatureDatabase->SelectPrevious(false); break;
    case kCursorNext: CreatureDatabase->SelectNext(false); break;
    default: CreatureDatabase->SelectLast(false); break;
  }
  ShowCurrentCreature(nullptr);
}

void RGCreaturePage::CmFirst() { MoveCursor(kCursorFirst); }
void RGCreaturePage::CmPrevious() { MoveCursor(kCursorPrevious); }
void RGCreaturePage::CmNext() { MoveCursor(kCursorNext); }
void RGCreaturePage::CmLast() { MoveCursor(kCursorLast); }

void RGCreaturePage::CmPick() {
  if (!EnsureCreature()) return;
  CreatureDatabase->CommitCurrent();
  MonsterData line = MonsterData::Unchosen();
  // An empty climate set is passed to the pick.
  RGClimateTerrains noFilter;
  // A pick only looks the creature up; the page moves to it.
  if (line.PickMonster(static_cast<QWidget*>(this), 0, &noFilter, false) && CreatureDatabase &&
      CreatureDatabase->SelectByName(line.name))
    ShowCurrentCreature(nullptr);
}

bool RGCreaturePage::StepArrow(Arrow arrow, int step) {
  RGCreature* creature = Creature();
  // False when no creature is shown or the step changed nothing; then nothing is re-shown.
  if (!creature || !StepCreatureNumber(*creature, kCreatureArrowFields[arrow], step)) return false;
  // A step can change the attack lines, size, space/reach and stats, so all of them are re-shown.
  ShowFiguresThatFollow();
  update();
  return true;
}

void RGCreaturePage::ShowFiguresThatFollow() {
  RGCreature* creature = Creature();
  if (!creature) return;
  ShowAttackLines();
  SelectIndex(lists_[kSizeList], creature->stats->size);
  Edit(kFaceReachId)->SetText(FromText(creature->stats->faceReach), false);
  // Feats must be on the character before the grid reads it.
  creature->EnsureCharacterWithFeats();
  stats_->SetCharacter(creature->characterPtr.get());
  stats_->FillList();
}

void RGCreaturePage::ShowAttackLines() {
  const RGCreature* creature = Creature();
  if (!creature) return;
  Edit(kAttackId)->SetText(FromText(creature->attackString), false);
  Edit(kFullAttackId)->SetText(FromText(creature->fullAttackString), false);
}

void RGCreaturePage::EvListCloseUp(List list) {
  RGCreature* creature = Creature();
  if (!creature) return;
  RGMonsterStats& s = *creature->stats;
  const int choice = lists_[list]->currentIndex();
  switch (list) {
    case kSizeList: SetCreatureSize(*creature, choice); break;
    // The type list shows the index ApplyCreatureType returns, which may differ from the one the
    // user chose.
    case kTypeList: SelectIndex(lists_[kTypeList], ApplyCreatureType(*creature, choice)); break;
    case kRoleList: s.role = choice; break;
    case kCoinsList: s.coinsFactor = choice; break;
    case kGoodsList: s.goodsFactor = choice; break;
    case kItemsList: s.itemsFactor = choice; break;
    default: break;
  }
  // The creature is marked edited even when the same entry was chosen again.
  creature->MarkEdited();
  ShowFiguresThatFollow();
  update();
}

LRESULT RGCreaturePage::EvEditChanged(int id, LPARAM lParam) {
  RGCreature* creature = Creature();
  // Only the message sent when the user leaves a changed field counts; other edit messages and a
  // missing creature are ignored.
  if (lParam != controls::kEditLeftAfterChange || !creature) return 0;
  controls::RGDataEdit* edit = Edit(id);
  if (!edit) return 0;
  // At most kReadLimit characters of the field are read.
  const std::string text = edit->GetText().left(kReadLimit).toStdString();
  RGMonsterStats& s = *creature->stats;
  switch (id) {
    case kNameId: {
      // A name that RefuseCreatureName rejects leaves the creature unrenamed and unmarked.
      if (CreatureDatabase && CreatureDatabase->List() &&
          RefuseNameInField(*edit, RefuseCreatureName(*CreatureDatabase->List(), s.name, text), s.name))
        return 0;
      // The old name is kept for the database's note and for renaming the configuration's
      // references.
      const std::string oldName = s.name;
      if (!RenameCreature(*creature, CreatureDatabase ? CreatureDatabase->List() : nullptr, text)) return 0;
      // The tables on disk name it as the creature file on disk does until that file is saved.
      if (CreatureDatabase) CreatureDatabase->NoteRename(oldName, s.name);
      RenameSelectedTreeItem(this, "Creature: " + s.name);
      // The encounter tables of the configuration name the creature by its new name.
      const std::size_t places =
          gConfigData && oldName != s.name ? RenameCreatureReferences(*gConfigData, oldName, s.name).size() : 0;
      if (places > 0) MarkConfigurationEdited(this);
      TellRenamedPlaces(places, oldName, s.name);
      break;
    }
    case kSubTypeId:
      if (!SetCreatureSubType(*creature, text)) return 0;
      break;
    case kAttackId:
      if (!TakeText(creature->attackString, text)) return 0;
      break;
    case kFullAttackId:
      if (!TakeText(creature->fullAttackString, text)) return 0;
      break;
    case kSpeedId:
      // Speed and space/reach are cut to 127 characters and the source to 1023 before comparing,
      // so a longer text that cuts to the stored one is no edit.
      if (!TakeText(s.speed, CutToField(text, 127))) return 0;
      break;
    case kFaceReachId:
      if (!TakeText(s.faceReach, CutToField(text, 127))) return 0;
      break;
    case kSourceId:
      if (!TakeText(s.source, CutToField(text, 1023))) return 0;
      break;
    default: return 0;
  }
  creature->MarkEdited();
  update();
  return 0;
}

// The ability index is the id less kFirstAbilityReportId; for example, kFirstAbilityReportId + 2
// sets ability 2.
LRESULT RGCreaturePage::EvSpinChanged(int id, int value) {
  RGCreature* creature = Creature();
  // Spins are ignored unless the stats grid is reporting, as well as when no creature is shown.
  if (!creature || !stats_->Reporting()) return 0;
  SetCreatureAbilityScore(*creature, id - kFirstAbilityReportId, value);
  // Ability scores feed the attack lines, so they are written into their fields again.
  ShowAttackLines();
  update();
  return 0;
}

void RGCreaturePage::paintEvent(QPaintEvent* event) {
  controls::RGCampaignControl::paintEvent(event);
  QPainter painter(this);
  // The same Labels list that names each field's place is drawn here, so the drawing follows
  // PlaceControls after every resize.
  DrawLabels(painter, Labels());
}
