/*
 * Edits a bound race's name, favoured class, vision, creature type, sub-type and bonus feats and
 * skill points, with an ability modifier grid pointed at the same race. A text field is stored
 * only when the user leaves its edit after a change, cut to its record field's width. A new name
 * is first checked against the other records, then carried to references and the tree item. The
 * spinners write on every change, and closing the type list stores the type position and renames
 * the race's creature type affect. SetItem binds the race and reloads every control, rebuilding
 * the type list from the configured creature types.
 */
#include "editors/ui/race_edit_main.h"

#include <QPainter>

#include "campaign/ui/selected_item_label.h"
#include "controls/control_messages.h"
#include "controls/data_edit.h"
#include "controls/drop_down_box.h"
#include "controls/spinners.h"
#include "editors/record_names.h"
#include "editors/record_references.h"
#include "editors/ui/editor_page_support.h"
#include "editors/ui/stat_mod_grid.h"
#include "rules/config_data.h"
#include "rules/text_utils.h"

namespace {
// The edits take this many characters; the record keeps what its fields hold.
constexpr int kRaceNameEditLimit = 100;
// The favoured class, vision and sub-type edits accept this many characters.
constexpr int kRaceTextEditLimit = 128;
// The width the sub-type is cut to; the other text fields use widths from race_data.
constexpr std::size_t kRaceSubTypeWidth = 127;
}  // namespace

RGRaceEditMain::RGRaceEditMain(QWidget* parent, int id)
    : controls::RGCampaignControl(parent, id, QStringLiteral("Encounters"), 160, 0, 550, 300),
      nameEdit_(new controls::RGDataEdit(this, kNameId, QStringLiteral("None"), QString(), 105, 5, 155, 20,
                                         kRaceNameEditLimit)),
      favoredEdit_(new controls::RGDataEdit(this, kFavoredClassId, QStringLiteral("None"), QString(), 105, 30, 430,
                                            20, kRaceTextEditLimit)),
      visionEdit_(new controls::RGDataEdit(this, kVisionId, QStringLiteral("None"), QString(), 105, 55, 430, 20,
                                           kRaceTextEditLimit)),
      typeList_(new controls::RGDropDownBox(this, kTypeListId, 105, 75, 430, 100)),
      subTypeEdit_(new controls::RGDataEdit(this, kSubTypeId, QStringLiteral("None"), QString(), 105, 105, 430, 20,
                                            kRaceTextEditLimit)),
      grid_(new RGStatModGrid(this, kGridId, 10, 80, 150, 150)),
      featsSpin_(new controls::RGNumericSpinner(this, kBonusFeatsId, QString(), 280, 135, 0, 0)),
      skillSpin_(new controls::RGNumericSpinner(this, kBonusSkillPointsId, QString(), 280, 160, 0, 0)) {
  for (controls::RGNumericSpinner* spinner : {featsSpin_, skillSpin_}) {
    spinner->SetRange(0, 20);
    // Both start at 0 until SetItem loads the race's values.
    spinner->SetValueQuiet(0);
  }
  grid_->Create();
  Responses().OnMessage(controls::RGM_EDITCHANGED, [this](controls::WPARAM w, controls::LPARAM l) {
    return EvEditChanged(static_cast<int>(w), l);
  });
  Responses().OnMessage(controls::RGM_SPINCHANGED, [this](controls::WPARAM w, controls::LPARAM l) {
    return EvSpinChanged(static_cast<int>(w), controls::TaggedValue(l));
  });
  typeList_->onCloseUp = [this] { EvTypeClosed(); };

  AddTabStop(nameEdit_);
  AddTabStop(favoredEdit_);
  AddTabStop(visionEdit_);
  AddTabStop(typeList_);
  AddTabStop(subTypeEdit_);
  AddTreeTabStop();
  AddTooltip(featsSpin_, QStringLiteral("Number of bonus feats the race receives at first level."));
  AddTooltip(skillSpin_, QStringLiteral("Number of bonus skill points the race receives, x4 at first level."));
}

void RGRaceEditMain::SetItem(race_data* race) {
  race_ = race;
  if (!race_) return;
  // The grid gets the race before FillList, which fills from it.
  grid_->SetRace(race_);
  grid_->FillList();
  LoadEditQuietly(*nameEdit_, race_->Name);
  LoadEditQuietly(*favoredEdit_, race_->FavoredClass);
  LoadEditQuietly(*visionEdit_, race_->Vision);
  LoadEditQuietly(*subTypeEdit_, race_->SubType);
  featsSpin_->SetValue(race_->BonusFeats, false);
  skillSpin_->SetValue(race_->BonusSkillPoints, false);
  featsSpin_->update();
  skillSpin_->update();
  // Rebuilt on every SetItem, so the list follows the configured creature types; the race stores a
  // position in this list.
  typeList_->clear();
  for (const RGCreatureType& type : gConfigData->CreatureTypes.Rows) typeList_->AddString(QString::fromStdString(type.name));
  // A stored type outside the list shows no choice.
  typeList_->setCurrentIndex(race_->CreatureType >= 0 && race_->CreatureType < typeList_->count() ? race_->CreatureType
                                                                                                  : -1);
  update();
}

platform::qt::LRESULT RGRaceEditMain::EvEditChanged(int id, platform::qt::LPARAM lParam) {
  // Each keystroke is ignored: a field counts once it is left after a change.
  if ((lParam >> 16) == 0 || !race_) return 0;
  // Computed for every id, but used only by the name check and the name case.
  const std::string name = CutToField(nameEdit_->GetText().toStdString(), race_data::kNameWidth);
  // A refused name returns before the page is marked and before race_->Name changes; the old name
  // is handed to RefuseNameInField.
  if (id == kNameId && RefuseNameInField(*nameEdit_, RefuseRecordName(*gConfigData, *race_, name), race_->Name))
    return 0;
  MarkPageEdited(*this);
  switch (id) {
    case kNameId: {
      // FollowRename is given race_->Name while it still holds the old name, so this comes before
      // the assignment.
      FollowRename(ReferredRecordOf(*gConfigData, *race_), race_->Name, name);
      race_->Name = name;
      RenameSelectedTreeItem(this, race_->Name);
      break;
    }
    case kFavoredClassId:
      race_->FavoredClass = CutToField(favoredEdit_->GetText().toStdString(), race_data::kFavoredClassWidth);
      break;
    case kVisionId:
      race_->Vision = CutToField(visionEdit_->GetText().toStdString(), race_data::kVisionWidth);
      break;
    case kSubTypeId:
      race_->SubType = CutToField(subTypeEdit_->GetText().toStdString(), kRaceSubTypeWidth);
      break;
    default:
      break;
  }
  return 0;
}

platform::qt::LRESULT RGRaceEditMain::EvSpinChanged(int id, int value) {
  if (!race_) return 0;
  MarkPageEdited(*this);
  if (id == kBonusFeatsId) race_->BonusFeats = value;
  if (id == kBonusSkillPointsId) race_->BonusSkillPoints = value;
  return 0;
}

void RGRaceEditMain::EvTypeClosed() {
  if (!race_) return;
  const int position = typeList_->currentIndex();
  // Closing on the stored position marks nothing, but a blank list (-1) that differs from the
  // stored type is stored as -1.
  if (position == race_->CreatureType) return;
  MarkPageEdited(*this);
  race_->CreatureType = position;
  const RGCreatureType* type = gConfigData->CreatureTypes.At(position);
  // When At finds no row, for example at -1, the type position is still stored but the affect is
  // left as it was.
  if (!type) return;
  // The race's creature type affect takes the new type's name.
  race_->Affects.SetOrAddRenamed(1, type->name, "Any", kCreatureTypeAffect, "Any", true);
}

void RGRaceEditMain::resizeEvent(QResizeEvent* event) {
  controls::RGCampaignControl::resizeEvent(event);
  const int w = width();
  const int h = height();
  // The name edit takes half the width less 120 and the others the full width less 120: at w = 550
  // that gives 155 and 430, the sizes the constructor uses.
  nameEdit_->setGeometry(105, 5, w / 2 - 120, 20);
  favoredEdit_->setGeometry(105, 30, w - 120, 20);
  visionEdit_->setGeometry(105, 55, w - 120, 20);
  typeList_->setGeometry(105, 75, w - 120, typeList_->height());
  subTypeEdit_->setGeometry(105, 105, w - 120, 20);
  grid_->setGeometry(5, 135, 105, h - 140);
  // The spinners keep their size and follow the middle of the page; their labels in paintEvent sit
  // 45 pixels further right.
  featsSpin_->MoveTo(w / 2 + 5, 135, featsSpin_->width(), featsSpin_->height(), false);
  skillSpin_->MoveTo(w / 2 + 5, 160, skillSpin_->width(), skillSpin_->height(), false);
  update();
}

void RGRaceEditMain::paintEvent(QPaintEvent* event) {
  controls::RGCampaignControl::paintEvent(event);
  QPainter painter(this);
  const int w = width();
  DrawLabel(painter, 5, 10, QStringLiteral("Name"));
  DrawLabel(painter, 5, 35, QStringLiteral("Favored Class"));
  DrawLabel(painter, 5, 60, QStringLiteral("Vision"));
  DrawLabel(painter, 5, 85, QStringLiteral("Type"));
  DrawLabel(painter, 5, 110, QStringLiteral("Sub-Type"));
  DrawLabel(painter, w / 2 + 50, 140, QStringLiteral("Bonus Feats"));
  DrawLabel(painter, w / 2 + 50, 165, QStringLiteral("Bonus Skill Points"));
}
